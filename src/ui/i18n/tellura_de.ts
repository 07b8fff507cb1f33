<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="nl">
<context>
    <name>ActivityEmptyState</name>
    <message>
        <source>Geen activiteiten</source>
        <translation>Keine Aktivitäten</translation>
    </message>
    <message>
        <source>Er zijn nog geen wijzigingen vastgelegd.</source>
        <translation>Bisher wurden keine Änderungen erfasst.</translation>
    </message>
</context>
<context>
    <name>ActivityPage</name>
    <message>
        <source>Activiteiten</source>
        <translation>Aktivitäten</translation>
    </message>
</context>
<context>
    <name>CalendarMonthNames</name>
    <message>
        <source>Januari</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>Februari</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>Maart</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mei</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Augustus</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Welkom terug</source>
        <translation>Willkommen zurück</translation>
    </message>
    <message>
        <source>Log in op je Tellura account</source>
        <translation>Melde dich bei deinem Tellura-Konto an</translation>
    </message>
    <message>
        <source>E-mail of gebruikersnaam</source>
        <translation>E-Mail oder Benutzername</translation>
    </message>
    <message>
        <source>Gebruikersnaam of e-mail</source>
        <translation>Benutzername oder E-Mail</translation>
    </message>
    <message>
        <source>Wachtwoord</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Je wachtwoord</source>
        <translation>Dein Passwort</translation>
    </message>
    <message>
        <source>Inloggen...</source>
        <translation>Anmelden...</translation>
    </message>
    <message>
        <source>Inloggen →</source>
        <translation>Anmelden →</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Inkomsten</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>gem. {} / maand</source>
        <translation>Ø {} / Monat</translation>
    </message>
</context>
<context>
    <name>TwoFactorScreen</name>
    <message>
        <source>Verificatie vereist</source>
        <translation>Verifizierung erforderlich</translation>
    </message>
    <message>
        <source>Voer de code uit je authenticator app in</source>
        <translation>Gib den Code aus deiner Authenticator-App ein</translation>
    </message>
    <message>
        <source>Verifiëren...</source>
        <translation>Überprüfung läuft...</translation>
    </message>
    <message>
        <source>Verifiëren</source>
        <translation>Verifizieren</translation>
    </message>
</context>
<context>
    <name>YearOverviewTable</name>
    <message>
        <source>Maand</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Inkomsten</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Uitgaven</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Gespaard</source>
        <translation>Gespart</translation>
    </message>
    <message>
        <source>Netto</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Totaal</source>
        <translation>Gesamt</translation>
    </message>
</context>
</TS>

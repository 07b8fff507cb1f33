<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="nl">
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
</TS>

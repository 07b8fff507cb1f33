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
<context>
    <name>ReceiptsPage</name>
    <message>
        <source>Bonnetjes</source>
        <translation>Belege</translation>
    </message>
    <message>
        <source>+ Bonnetje uploaden</source>
        <translation>+ Beleg hochladen</translation>
    </message>
    <message>
        <source>Uploaden...</source>
        <translation>Wird hochgeladen...</translation>
    </message>
</context>
<context>
    <name>ReceiptsEmptyState</name>
    <message>
        <source>Nog geen bonnetjes</source>
        <translation>Noch keine Belege</translation>
    </message>
    <message>
        <source>Tik op + om je eerste bonnetje te uploaden</source>
        <translation>Tippe auf +, um deinen ersten Beleg hochzuladen</translation>
    </message>
    <message>
        <source>+ Bonnetje uploaden</source>
        <translation>+ Beleg hochladen</translation>
    </message>
</context>
<context>
    <name>ProfileSummaryCard</name>
    <message>
        <source>Mijn account</source>
        <translation>Mein Konto</translation>
    </message>
</context>
<context>
    <name>PeriodStartDayForm</name>
    <message>
        <source>Periodiciteit Startdag</source>
        <translation>Periodizitäts-Starttag</translation>
    </message>
    <message>
        <source>Stel in op welke dag van de maand uw budgetperiode begint (1-31)</source>
        <translation>Lege fest, an welchem Tag des Monats deine Budgetperiode beginnt (1–31)</translation>
    </message>
    <message>
        <source>Startdag (1-31)</source>
        <translation>Starttag (1–31)</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ChangeEmailForm</name>
    <message>
        <source>E-mailadres wijzigen</source>
        <translation>E-Mail-Adresse ändern</translation>
    </message>
    <message>
        <source>Nieuw e-mailadres</source>
        <translation>Neue E-Mail-Adresse</translation>
    </message>
    <message>
        <source>naam@voorbeeld.nl</source>
        <translation>name@beispiel.de</translation>
    </message>
    <message>
        <source>Huidig wachtwoord</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Voer je huidige wachtwoord in</source>
        <translation>Gib dein aktuelles Passwort ein</translation>
    </message>
    <message>
        <source>Wijzig e-mail</source>
        <translation>E-Mail ändern</translation>
    </message>
</context>
<context>
    <name>ChangePasswordForm</name>
    <message>
        <source>Wachtwoord wijzigen</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Huidig wachtwoord</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Nieuw wachtwoord</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Nieuw wachtwoord (min. 12 tekens)</source>
        <translation>Neues Passwort (mind. 12 Zeichen)</translation>
    </message>
    <message>
        <source>Je wachtwoord is gehasht met bcrypt — niemand bij ons kan het lezen. Wijzig regelmatig voor extra veiligheid.</source>
        <translation>Dein Passwort wird mit bcrypt gehasht — niemand bei uns kann es lesen. Ändere es regelmäßig für zusätzliche Sicherheit.</translation>
    </message>
    <message>
        <source>Wijzig wachtwoord</source>
        <translation>Passwort ändern</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Welkom terug</source>
        <translation>Welcome back</translation>
    </message>
    <message>
        <source>Log in op je Tellura account</source>
        <translation>Log in to your Tellura account</translation>
    </message>
    <message>
        <source>E-mail of gebruikersnaam</source>
        <translation>Email or username</translation>
    </message>
    <message>
        <source>Gebruikersnaam of e-mail</source>
        <translation>Username or email</translation>
    </message>
    <message>
        <source>Wachtwoord</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Je wachtwoord</source>
        <translation>Your password</translation>
    </message>
    <message>
        <source>Inloggen...</source>
        <translation>Logging in...</translation>
    </message>
    <message>
        <source>Inloggen →</source>
        <translation>Log in →</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Inkomsten</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>gem. {} / maand</source>
        <translation>avg. {} / month</translation>
    </message>
</context>
<context>
    <name>TwoFactorScreen</name>
    <message>
        <source>Verificatie vereist</source>
        <translation>Verification required</translation>
    </message>
    <message>
        <source>Voer de code uit je authenticator app in</source>
        <translation>Enter the code from your authenticator app</translation>
    </message>
    <message>
        <source>Verifiëren...</source>
        <translation>Verifying...</translation>
    </message>
    <message>
        <source>Verifiëren</source>
        <translation>Verify</translation>
    </message>
</context>
<context>
    <name>ReceiptsPage</name>
    <message>
        <source>Bonnetjes</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>+ Bonnetje uploaden</source>
        <translation>+ Upload receipt</translation>
    </message>
    <message>
        <source>Uploaden...</source>
        <translation>Uploading...</translation>
    </message>
</context>
<context>
    <name>ReceiptsEmptyState</name>
    <message>
        <source>Nog geen bonnetjes</source>
        <translation>No receipts yet</translation>
    </message>
    <message>
        <source>Tik op + om je eerste bonnetje te uploaden</source>
        <translation>Tap + to upload your first receipt</translation>
    </message>
    <message>
        <source>+ Bonnetje uploaden</source>
        <translation>+ Upload receipt</translation>
    </message>
</context>
<context>
    <name>ProfileSummaryCard</name>
    <message>
        <source>Mijn account</source>
        <translation>My account</translation>
    </message>
</context>
<context>
    <name>PeriodStartDayForm</name>
    <message>
        <source>Periodiciteit Startdag</source>
        <translation>Period Start Day</translation>
    </message>
    <message>
        <source>Stel in op welke dag van de maand uw budgetperiode begint (1-31)</source>
        <translation>Set which day of the month your budget period starts (1-31)</translation>
    </message>
    <message>
        <source>Startdag (1-31)</source>
        <translation>Start day (1-31)</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>ChangeEmailForm</name>
    <message>
        <source>E-mailadres wijzigen</source>
        <translation>Change email address</translation>
    </message>
    <message>
        <source>Nieuw e-mailadres</source>
        <translation>New email address</translation>
    </message>
    <message>
        <source>naam@voorbeeld.nl</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>Huidig wachtwoord</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>Voer je huidige wachtwoord in</source>
        <translation>Enter your current password</translation>
    </message>
    <message>
        <source>Wijzig e-mail</source>
        <translation>Change email</translation>
    </message>
</context>
<context>
    <name>ChangePasswordForm</name>
    <message>
        <source>Wachtwoord wijzigen</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Huidig wachtwoord</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>Nieuw wachtwoord</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Nieuw wachtwoord (min. 12 tekens)</source>
        <translation>New password (min. 12 characters)</translation>
    </message>
    <message>
        <source>Je wachtwoord is gehasht met bcrypt — niemand bij ons kan het lezen. Wijzig regelmatig voor extra veiligheid.</source>
        <translation>Your password is hashed with bcrypt — no one at our end can read it. Change it regularly for extra security.</translation>
    </message>
    <message>
        <source>Wijzig wachtwoord</source>
        <translation>Change password</translation>
    </message>
</context>
</TS>

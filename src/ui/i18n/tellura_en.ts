<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>ActivityEmptyState</name>
    <message>
        <source>Geen activiteiten</source>
        <translation>No activities</translation>
    </message>
    <message>
        <source>Er zijn nog geen wijzigingen vastgelegd.</source>
        <translation>No changes have been recorded yet.</translation>
    </message>
</context>
<context>
    <name>ActivityPage</name>
    <message>
        <source>Activiteiten</source>
        <translation>Activity</translation>
    </message>
</context>
<context>
    <name>CalendarMonthNames</name>
    <message>
        <source>Januari</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Februari</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Maart</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mei</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>July</translation>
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
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
</context>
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
    <name>YearOverviewTable</name>
    <message>
        <source>Maand</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Inkomsten</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Uitgaven</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Gespaard</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Netto</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Totaal</source>
        <translation>Total</translation>
    </message>
</context>
</TS>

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
</TS>

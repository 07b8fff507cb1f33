<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="nl">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Welkom terug</source>
        <translation>Bon retour</translation>
    </message>
    <message>
        <source>Log in op je Tellura account</source>
        <translation>Connectez-vous à votre compte Tellura</translation>
    </message>
    <message>
        <source>E-mail of gebruikersnaam</source>
        <translation>E-mail ou nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Gebruikersnaam of e-mail</source>
        <translation>Nom d&apos;utilisateur ou e-mail</translation>
    </message>
    <message>
        <source>Wachtwoord</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Je wachtwoord</source>
        <translation>Votre mot de passe</translation>
    </message>
    <message>
        <source>Inloggen...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Inloggen →</source>
        <translation>Se connecter →</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Inkomsten</source>
        <translation>Revenus</translation>
    </message>
    <message>
        <source>gem. {} / maand</source>
        <translation>moy. {} / mois</translation>
    </message>
</context>
<context>
    <name>TwoFactorScreen</name>
    <message>
        <source>Verificatie vereist</source>
        <translation>Vérification requise</translation>
    </message>
    <message>
        <source>Voer de code uit je authenticator app in</source>
        <translation>Saisissez le code de votre application d&apos;authentification</translation>
    </message>
    <message>
        <source>Verifiëren...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Verifiëren</source>
        <translation>Vérifier</translation>
    </message>
</context>
</TS>

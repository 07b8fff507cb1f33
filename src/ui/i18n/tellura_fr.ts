<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="nl">
<context>
    <name>ActivityEmptyState</name>
    <message>
        <source>Geen activiteiten</source>
        <translation>Aucune activité</translation>
    </message>
    <message>
        <source>Er zijn nog geen wijzigingen vastgelegd.</source>
        <translation>Aucun changement enregistré pour l&apos;instant.</translation>
    </message>
</context>
<context>
    <name>ActivityPage</name>
    <message>
        <source>Activiteiten</source>
        <translation>Activités</translation>
    </message>
</context>
<context>
    <name>CalendarMonthNames</name>
    <message>
        <source>Januari</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>Februari</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>Maart</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>Mei</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>Augustus</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
</context>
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
<context>
    <name>YearOverviewTable</name>
    <message>
        <source>Maand</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Inkomsten</source>
        <translation>Revenus</translation>
    </message>
    <message>
        <source>Uitgaven</source>
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>Gespaard</source>
        <translation>Épargné</translation>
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

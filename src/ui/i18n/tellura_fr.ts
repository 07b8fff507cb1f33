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
<context>
    <name>ReceiptsPage</name>
    <message>
        <source>Bonnetjes</source>
        <translation>Reçus</translation>
    </message>
    <message>
        <source>+ Bonnetje uploaden</source>
        <translation>+ Téléverser un reçu</translation>
    </message>
    <message>
        <source>Uploaden...</source>
        <translation>Téléversement...</translation>
    </message>
</context>
<context>
    <name>ReceiptsEmptyState</name>
    <message>
        <source>Nog geen bonnetjes</source>
        <translation>Aucun reçu pour l&apos;instant</translation>
    </message>
    <message>
        <source>Tik op + om je eerste bonnetje te uploaden</source>
        <translation>Appuyez sur + pour téléverser votre premier reçu</translation>
    </message>
    <message>
        <source>+ Bonnetje uploaden</source>
        <translation>+ Téléverser un reçu</translation>
    </message>
</context>
<context>
    <name>ProfileSummaryCard</name>
    <message>
        <source>Mijn account</source>
        <translation>Mon compte</translation>
    </message>
</context>
<context>
    <name>PeriodStartDayForm</name>
    <message>
        <source>Periodiciteit Startdag</source>
        <translation>Jour de début de période</translation>
    </message>
    <message>
        <source>Stel in op welke dag van de maand uw budgetperiode begint (1-31)</source>
        <translation>Définissez le jour du mois où votre période de budget commence (1-31)</translation>
    </message>
    <message>
        <source>Startdag (1-31)</source>
        <translation>Jour de début (1-31)</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ChangeEmailForm</name>
    <message>
        <source>E-mailadres wijzigen</source>
        <translation>Modifier l&apos;adresse e-mail</translation>
    </message>
    <message>
        <source>Nieuw e-mailadres</source>
        <translation>Nouvelle adresse e-mail</translation>
    </message>
    <message>
        <source>naam@voorbeeld.nl</source>
        <translation>nom@exemple.fr</translation>
    </message>
    <message>
        <source>Huidig wachtwoord</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Voer je huidige wachtwoord in</source>
        <translation>Entrez votre mot de passe actuel</translation>
    </message>
    <message>
        <source>Wijzig e-mail</source>
        <translation>Modifier l&apos;e-mail</translation>
    </message>
</context>
<context>
    <name>ChangePasswordForm</name>
    <message>
        <source>Wachtwoord wijzigen</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Huidig wachtwoord</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Nieuw wachtwoord</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Nieuw wachtwoord (min. 12 tekens)</source>
        <translation>Nouveau mot de passe (min. 12 caractères)</translation>
    </message>
    <message>
        <source>Je wachtwoord is gehasht met bcrypt — niemand bij ons kan het lezen. Wijzig regelmatig voor extra veiligheid.</source>
        <translation>Votre mot de passe est haché avec bcrypt — personne chez nous ne peut le lire. Changez-le régulièrement pour plus de sécurité.</translation>
    </message>
    <message>
        <source>Wijzig wachtwoord</source>
        <translation>Modifier le mot de passe</translation>
    </message>
</context>
</TS>

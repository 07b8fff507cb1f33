<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="nl">
<context>
    <name>ComingSoonPage</name>
    <message>
        <source>Deze pagina komt binnenkort.</source>
        <translation>Cette page arrive bientôt.</translation>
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
    <name>PageTitles</name>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Inkomsten</source>
        <translation>Revenus</translation>
    </message>
    <message>
        <source>Kosten</source>
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>Inzichten</source>
        <translation>Analyses</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Sparen</source>
        <translation>Épargne</translation>
    </message>
    <message>
        <source>Bonnetjes</source>
        <translation>Reçus</translation>
    </message>
    <message>
        <source>Jaaroverzicht</source>
        <translation>Bilan annuel</translation>
    </message>
    <message>
        <source>Activiteiten</source>
        <translation>Activités</translation>
    </message>
    <message>
        <source>Profiel</source>
        <translation>Profil</translation>
    </message>
</context>
<context>
    <name>SignOutRow</name>
    <message>
        <source>Uitloggen</source>
        <translation>Déconnexion</translation>
    </message>
</context>
</TS>

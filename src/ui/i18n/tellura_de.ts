<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="nl">
<context>
    <name>ComingSoonPage</name>
    <message>
        <source>Deze pagina komt binnenkort.</source>
        <translation>Diese Seite kommt bald.</translation>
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
    <name>PageTitles</name>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Inkomsten</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Kosten</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Inzichten</source>
        <translation>Einblicke</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Sparen</source>
        <translation>Sparen</translation>
    </message>
    <message>
        <source>Bonnetjes</source>
        <translation>Belege</translation>
    </message>
    <message>
        <source>Jaaroverzicht</source>
        <translation>Jahresübersicht</translation>
    </message>
    <message>
        <source>Activiteiten</source>
        <translation>Aktivitäten</translation>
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
        <translation>Abmelden</translation>
    </message>
</context>
</TS>

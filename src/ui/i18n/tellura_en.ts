<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>ComingSoonPage</name>
    <message>
        <source>Deze pagina komt binnenkort.</source>
        <translation>This page is coming soon.</translation>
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
    <name>PageTitles</name>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Inkomsten</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Kosten</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Inzichten</source>
        <translation>Insights</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Sparen</source>
        <translation>Savings</translation>
    </message>
    <message>
        <source>Bonnetjes</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>Jaaroverzicht</source>
        <translation>Year Overview</translation>
    </message>
    <message>
        <source>Activiteiten</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Profiel</source>
        <translation>Profile</translation>
    </message>
</context>
<context>
    <name>SignOutRow</name>
    <message>
        <source>Uitloggen</source>
        <translation>Log out</translation>
    </message>
</context>
</TS>

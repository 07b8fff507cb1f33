<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="nl">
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
</TS>

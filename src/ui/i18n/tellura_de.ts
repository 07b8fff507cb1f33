<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="nl">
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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="nl">
<context>
    <name>Main</name>
    <message>
        <source>Inkomsten</source>
        <translation>收入</translation>
    </message>
    <message>
        <source>gem. {} / maand</source>
        <translation>均值 {} / 月</translation>
    </message>
</context>
</TS>

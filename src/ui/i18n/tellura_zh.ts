<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="nl">
<context>
    <name>ActivityEmptyState</name>
    <message>
        <source>Geen activiteiten</source>
        <translation>暂无动态</translation>
    </message>
    <message>
        <source>Er zijn nog geen wijzigingen vastgelegd.</source>
        <translation>尚未记录任何变更。</translation>
    </message>
</context>
<context>
    <name>ActivityPage</name>
    <message>
        <source>Activiteiten</source>
        <translation>动态</translation>
    </message>
</context>
<context>
    <name>CalendarMonthNames</name>
    <message>
        <source>Januari</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>Februari</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>Maart</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>Mei</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>Augustus</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Welkom terug</source>
        <translation>欢迎回来</translation>
    </message>
    <message>
        <source>Log in op je Tellura account</source>
        <translation>登录您的 Tellura 账户</translation>
    </message>
    <message>
        <source>E-mail of gebruikersnaam</source>
        <translation>邮箱或用户名</translation>
    </message>
    <message>
        <source>Gebruikersnaam of e-mail</source>
        <translation>用户名或邮箱</translation>
    </message>
    <message>
        <source>Wachtwoord</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Je wachtwoord</source>
        <translation>您的密码</translation>
    </message>
    <message>
        <source>Inloggen...</source>
        <translation>正在登录...</translation>
    </message>
    <message>
        <source>Inloggen →</source>
        <translation>登录 →</translation>
    </message>
</context>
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
<context>
    <name>TwoFactorScreen</name>
    <message>
        <source>Verificatie vereist</source>
        <translation>需要验证</translation>
    </message>
    <message>
        <source>Voer de code uit je authenticator app in</source>
        <translation>请输入验证器应用中的验证码</translation>
    </message>
    <message>
        <source>Verifiëren...</source>
        <translation>正在验证...</translation>
    </message>
    <message>
        <source>Verifiëren</source>
        <translation>验证</translation>
    </message>
</context>
<context>
    <name>YearOverviewTable</name>
    <message>
        <source>Maand</source>
        <translation>月份</translation>
    </message>
    <message>
        <source>Inkomsten</source>
        <translation>收入</translation>
    </message>
    <message>
        <source>Uitgaven</source>
        <translation>支出</translation>
    </message>
    <message>
        <source>Gespaard</source>
        <translation>已储蓄</translation>
    </message>
    <message>
        <source>Netto</source>
        <translation>净额</translation>
    </message>
    <message>
        <source>Totaal</source>
        <translation>合计</translation>
    </message>
</context>
</TS>

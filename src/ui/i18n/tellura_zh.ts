<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="nl">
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
</TS>

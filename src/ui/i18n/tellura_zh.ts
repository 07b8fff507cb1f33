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
<context>
    <name>ReceiptsPage</name>
    <message>
        <source>Bonnetjes</source>
        <translation>收据</translation>
    </message>
    <message>
        <source>+ Bonnetje uploaden</source>
        <translation>+ 上传收据</translation>
    </message>
    <message>
        <source>Uploaden...</source>
        <translation>上传中...</translation>
    </message>
</context>
<context>
    <name>ReceiptsEmptyState</name>
    <message>
        <source>Nog geen bonnetjes</source>
        <translation>暂无收据</translation>
    </message>
    <message>
        <source>Tik op + om je eerste bonnetje te uploaden</source>
        <translation>点击 + 上传您的第一张收据</translation>
    </message>
    <message>
        <source>+ Bonnetje uploaden</source>
        <translation>+ 上传收据</translation>
    </message>
</context>
<context>
    <name>ProfileSummaryCard</name>
    <message>
        <source>Mijn account</source>
        <translation>我的账户</translation>
    </message>
</context>
<context>
    <name>PeriodStartDayForm</name>
    <message>
        <source>Periodiciteit Startdag</source>
        <translation>周期起始日</translation>
    </message>
    <message>
        <source>Stel in op welke dag van de maand uw budgetperiode begint (1-31)</source>
        <translation>设置您的预算周期从每月的哪一天开始（1-31）</translation>
    </message>
    <message>
        <source>Startdag (1-31)</source>
        <translation>起始日（1-31）</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>ChangeEmailForm</name>
    <message>
        <source>E-mailadres wijzigen</source>
        <translation>修改邮箱地址</translation>
    </message>
    <message>
        <source>Nieuw e-mailadres</source>
        <translation>新邮箱地址</translation>
    </message>
    <message>
        <source>naam@voorbeeld.nl</source>
        <translation>name@example.cn</translation>
    </message>
    <message>
        <source>Huidig wachtwoord</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>Voer je huidige wachtwoord in</source>
        <translation>输入您的当前密码</translation>
    </message>
    <message>
        <source>Wijzig e-mail</source>
        <translation>修改邮箱</translation>
    </message>
</context>
<context>
    <name>ChangePasswordForm</name>
    <message>
        <source>Wachtwoord wijzigen</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Huidig wachtwoord</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>Nieuw wachtwoord</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Nieuw wachtwoord (min. 12 tekens)</source>
        <translation>新密码（至少 12 个字符）</translation>
    </message>
    <message>
        <source>Je wachtwoord is gehasht met bcrypt — niemand bij ons kan het lezen. Wijzig regelmatig voor extra veiligheid.</source>
        <translation>您的密码使用 bcrypt 进行哈希处理——我们这边的任何人都无法读取。为了额外的安全，请定期更改。</translation>
    </message>
    <message>
        <source>Wijzig wachtwoord</source>
        <translation>修改密码</translation>
    </message>
</context>
</TS>

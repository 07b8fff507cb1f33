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
    <name>InsightsTotalsSection</name>
    <message>
        <source>Totale Inkomsten</source>
        <translation>总收入</translation>
    </message>
    <message>
        <source>Totale Uitgaven</source>
        <translation>总支出</translation>
    </message>
    <message>
        <source>Totaal Gespaard</source>
        <translation>总储蓄</translation>
    </message>
    <message>
        <source>Netto Balans</source>
        <translation>净余额</translation>
    </message>
    <message>
        <source>{}% vs {}</source>
        <translation>{}% 对比 {}</translation>
    </message>
    <message>
        <source>{}% Spaarquote</source>
        <translation>{}% 储蓄率</translation>
    </message>
    <message>
        <source>gem. {} / maand</source>
        <translation>均值 {} / 月</translation>
    </message>
</context>
<context>
    <name>BestWorstMonthSection</name>
    <message>
        <source>{} netto</source>
        <translation>{} 净额</translation>
    </message>
    <message>
        <source>Beste maand</source>
        <translation>最佳月份</translation>
    </message>
    <message>
        <source>Slechtste maand</source>
        <translation>最差月份</translation>
    </message>
</context>
<context>
    <name>FinancialHealthSection</name>
    <message>
        <source>Financiële Gezondheid</source>
        <translation>财务健康</translation>
    </message>
</context>
<context>
    <name>MonthlyOverviewSection</name>
    <message>
        <source>Per maand</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Inkomsten</source>
        <translation>收入</translation>
    </message>
    <message>
        <source>Kosten</source>
        <translation>支出</translation>
    </message>
    <message>
        <source>Spaarquote: {}%</source>
        <translation>储蓄率: {}%</translation>
    </message>
</context>
<context>
    <name>CategoryBreakdownSection</name>
    <message>
        <source>Uitgaven per categorie</source>
        <translation>按分类支出</translation>
    </message>
</context>
<context>
    <name>SmartInsightsSection</name>
    <message>
        <source>Slimme Inzichten</source>
        <translation>智能洞察</translation>
    </message>
</context>
<context>
    <name>ArchiveRestoreButton</name>
    <message>
        <source>Herstel</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Archiveer</source>
        <translation>归档</translation>
    </message>
</context>
<context>
    <name>DashboardMonthHeader</name>
    <message>
        <source>+ Nieuwe kost</source>
        <translation>+ 新支出</translation>
    </message>
</context>
<context>
    <name>DashboardSummaryCards</name>
    <message>
        <source>INKOMSTEN</source>
        <translation>收入</translation>
    </message>
    <message>
        <source>UITGEGEVEN</source>
        <translation>已支出</translation>
    </message>
    <message>
        <source>TE BETALEN</source>
        <translation>待付</translation>
    </message>
    <message>
        <source>BESCHIKBAAR</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>{} betalingen</source>
        <translation>{} 笔付款</translation>
    </message>
    <message>
        <source>Spaarquote: {}%</source>
        <translation>储蓄率: {}%</translation>
    </message>
</context>
<context>
    <name>DuePaymentsSection</name>
    <message>
        <source>Te voldoen</source>
        <translation>待付</translation>
    </message>
    <message>
        <source>Geen openstaande betalingen</source>
        <translation>没有待付款项</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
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
    <name>PaidPaymentsSection</name>
    <message>
        <source>Voldaan</source>
        <translation>已付</translation>
    </message>
    <message>
        <source>Nog geen betalingen voldaan</source>
        <translation>暂无已付款项</translation>
    </message>
</context>
<context>
    <name>PayRestoreButton</name>
    <message>
        <source>Herstellen</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Betalen</source>
        <translation>支付</translation>
    </message>
</context>
<context>
    <name>RecurrenceLabels</name>
    <message>
        <source>Wekelijks</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Tweewekelijks</source>
        <translation>每两周</translation>
    </message>
    <message>
        <source>4-Wekelijks</source>
        <translation>每四周</translation>
    </message>
    <message>
        <source>Maandelijks</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Per kwartaal</source>
        <translation>每季度</translation>
    </message>
    <message>
        <source>Halfjaarlijks</source>
        <translation>每半年</translation>
    </message>
    <message>
        <source>Jaarlijks</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Eenmalig</source>
        <translation>一次性</translation>
    </message>
</context>
<context>
    <name>TransactionReceiptBadge</name>
    <message>
        <source>Bonnetje</source>
        <translation>收据</translation>
    </message>
</context>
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
<context>
    <name>ComingSoonPage</name>
    <message>
        <source>Deze pagina komt binnenkort.</source>
        <translation>此页面即将推出。</translation>
    </message>
</context>
<context>
    <name>PageTitles</name>
    <message>
        <source>Dashboard</source>
        <translation>仪表板</translation>
    </message>
    <message>
        <source>Inkomsten</source>
        <translation>收入</translation>
    </message>
    <message>
        <source>Kosten</source>
        <translation>支出</translation>
    </message>
    <message>
        <source>Inzichten</source>
        <translation>洞察</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Sparen</source>
        <translation>储蓄</translation>
    </message>
    <message>
        <source>Bonnetjes</source>
        <translation>收据</translation>
    </message>
    <message>
        <source>Jaaroverzicht</source>
        <translation>年度概览</translation>
    </message>
    <message>
        <source>Activiteiten</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Profiel</source>
        <translation>个人资料</translation>
    </message>
</context>
<context>
    <name>SignOutRow</name>
    <message>
        <source>Uitloggen</source>
        <translation>退出登录</translation>
    </message>
</context>
<context>
    <name>SavingsPage</name>
    <message>
        <source>Sparen</source>
        <translation>储蓄</translation>
    </message>
    <message>
        <source>Beheer je spaardoelen en bekijk je voortgang</source>
        <translation>管理您的储蓄目标并追踪进度</translation>
    </message>
    <message>
        <source>+ Nieuw spaardoel</source>
        <translation>+ 新建储蓄目标</translation>
    </message>
    <message>
        <source>Totaal gespaard</source>
        <translation>总储蓄</translation>
    </message>
    <message>
        <source>Actieve doelen</source>
        <translation>进行中的目标</translation>
    </message>
    <message>
        <source>Voltooide doelen</source>
        <translation>已完成的目标</translation>
    </message>
    <message>
        <source>Spaardoelen</source>
        <translation>储蓄目标</translation>
    </message>
</context>
<context>
    <name>SavingsEmptyState</name>
    <message>
        <source>Nog geen spaardoelen</source>
        <translation>暂无储蓄目标</translation>
    </message>
    <message>
        <source>Maak je eerste spaardoel aan om te beginnen met sparen.</source>
        <translation>创建您的第一个储蓄目标，开始存钱吧。</translation>
    </message>
    <message>
        <source>+ Nieuw spaardoel</source>
        <translation>+ 新建储蓄目标</translation>
    </message>
</context>
<context>
    <name>SavingsGoalCard</name>
    <message>
        <source>+ Toevoegen</source>
        <translation>+ 存入</translation>
    </message>
    <message>
        <source>Opnemen</source>
        <translation>取出</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <source>Annuleren</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SavingsGoalDialog</name>
    <message>
        <source>Nieuw spaardoel</source>
        <translation>新建储蓄目标</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>bv. Vakantie</source>
        <translation>例如：度假</translation>
    </message>
    <message>
        <source>Doelbedrag (€)</source>
        <translation>目标金额（€）</translation>
    </message>
    <message>
        <source>Streefdatum (optioneel, JJJJ-MM-DD)</source>
        <translation>目标日期（可选，YYYY-MM-DD）</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Opslaan…</source>
        <translation>保存中…</translation>
    </message>
</context>
<context>
    <name>SavingsTransferDialog</name>
    <message>
        <source>Inleggen in {}</source>
        <translation>存入 {}</translation>
    </message>
    <message>
        <source>Opnemen van {}</source>
        <translation>从 {} 取出</translation>
    </message>
    <message>
        <source>Bedrag (€)</source>
        <translation>金额（€）</translation>
    </message>
    <message>
        <source>Inleggen</source>
        <translation>存入</translation>
    </message>
    <message>
        <source>Opnemen</source>
        <translation>取出</translation>
    </message>
    <message>
        <source>Bezig…</source>
        <translation>处理中…</translation>
    </message>
</context>
<context>
    <name>TransactionListPage</name>
    <message>
        <source>Herhalend</source>
        <translation>周期性</translation>
    </message>
    <message>
        <source>Eenmalig</source>
        <translation>一次性</translation>
    </message>
    <message>
        <source>Totaal</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Aantal</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Zoek kosten...</source>
        <translation>搜索支出...</translation>
    </message>
    <message>
        <source>Zoek inkomsten...</source>
        <translation>搜索收入...</translation>
    </message>
</context>
<context>
    <name>SearchLoadingState</name>
    <message>
        <source>Laden...</source>
        <translation>加载中...</translation>
    </message>
</context>
<context>
    <name>SearchNoResultsState</name>
    <message>
        <source>Geen resultaten gevonden</source>
        <translation>未找到结果</translation>
    </message>
    <message>
        <source>Probeer een andere zoekterm</source>
        <translation>尝试其他搜索词</translation>
    </message>
</context>
<context>
    <name>PaginationBar</name>
    <message>
        <source>Toon</source>
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>TransactionDialog</name>
    <message>
        <source>Kost toevoegen</source>
        <translation>添加支出</translation>
    </message>
    <message>
        <source>Inkomst toevoegen</source>
        <translation>添加收入</translation>
    </message>
    <message>
        <source>Kost bewerken</source>
        <translation>编辑支出</translation>
    </message>
    <message>
        <source>Inkomst bewerken</source>
        <translation>编辑收入</translation>
    </message>
    <message>
        <source>Omschrijving</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Bedrag</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Categorie</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Herhaling</source>
        <translation>重复周期</translation>
    </message>
    <message>
        <source>Bijv. Huur, Boodschappen</source>
        <translation>例如 房租、日用品</translation>
    </message>
    <message>
        <source>Bijv. Salaris, Freelance</source>
        <translation>例如 工资、自由职业</translation>
    </message>
    <message>
        <source>Toevoegen</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>TransactionDialogDeleteButton</name>
    <message>
        <source>Verwijderen</source>
        <translation>删除</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Welkom terug</source>
        <translation>Welcome back</translation>
    </message>
    <message>
        <source>Log in op je Tellura account</source>
        <translation>Log in to your Tellura account</translation>
    </message>
    <message>
        <source>E-mail of gebruikersnaam</source>
        <translation>Email or username</translation>
    </message>
    <message>
        <source>Gebruikersnaam of e-mail</source>
        <translation>Username or email</translation>
    </message>
    <message>
        <source>Wachtwoord</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Je wachtwoord</source>
        <translation>Your password</translation>
    </message>
    <message>
        <source>Inloggen...</source>
        <translation>Logging in...</translation>
    </message>
    <message>
        <source>Inloggen →</source>
        <translation>Log in →</translation>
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
    <name>TwoFactorScreen</name>
    <message>
        <source>Verificatie vereist</source>
        <translation>Verification required</translation>
    </message>
    <message>
        <source>Voer de code uit je authenticator app in</source>
        <translation>Enter the code from your authenticator app</translation>
    </message>
    <message>
        <source>Verifiëren...</source>
        <translation>Verifying...</translation>
    </message>
    <message>
        <source>Verifiëren</source>
        <translation>Verify</translation>
    </message>
</context>
<context>
    <name>InsightsTotalsSection</name>
    <message>
        <source>Totale Inkomsten</source>
        <translation>Total Income</translation>
    </message>
    <message>
        <source>Totale Uitgaven</source>
        <translation>Total Expenses</translation>
    </message>
    <message>
        <source>Totaal Gespaard</source>
        <translation>Total Saved</translation>
    </message>
    <message>
        <source>Netto Balans</source>
        <translation>Net Balance</translation>
    </message>
    <message>
        <source>{}% vs {}</source>
        <translation>{}% vs {}</translation>
    </message>
    <message>
        <source>{}% Spaarquote</source>
        <translation>{}% Savings Rate</translation>
    </message>
    <message>
        <source>gem. {} / maand</source>
        <translation>avg. {} / month</translation>
    </message>
</context>
<context>
    <name>BestWorstMonthSection</name>
    <message>
        <source>{} netto</source>
        <translation>{} net</translation>
    </message>
    <message>
        <source>Beste maand</source>
        <translation>Best month</translation>
    </message>
    <message>
        <source>Slechtste maand</source>
        <translation>Worst month</translation>
    </message>
</context>
<context>
    <name>FinancialHealthSection</name>
    <message>
        <source>Financiële Gezondheid</source>
        <translation>Financial Health</translation>
    </message>
</context>
<context>
    <name>MonthlyOverviewSection</name>
    <message>
        <source>Per maand</source>
        <translation>Per month</translation>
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
        <source>Spaarquote: {}%</source>
        <translation>Savings rate: {}%</translation>
    </message>
</context>
<context>
    <name>CategoryBreakdownSection</name>
    <message>
        <source>Uitgaven per categorie</source>
        <translation>Expenses by category</translation>
    </message>
</context>
<context>
    <name>SmartInsightsSection</name>
    <message>
        <source>Slimme Inzichten</source>
        <translation>Smart Insights</translation>
    </message>
</context>
<context>
    <name>ArchiveRestoreButton</name>
    <message>
        <source>Herstel</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Archiveer</source>
        <translation>Archive</translation>
    </message>
</context>
<context>
    <name>DashboardMonthHeader</name>
    <message>
        <source>+ Nieuwe kost</source>
        <translation>+ New expense</translation>
    </message>
</context>
<context>
    <name>DashboardSummaryCards</name>
    <message>
        <source>INKOMSTEN</source>
        <translation>INCOME</translation>
    </message>
    <message>
        <source>UITGEGEVEN</source>
        <translation>SPENT</translation>
    </message>
    <message>
        <source>TE BETALEN</source>
        <translation>DUE</translation>
    </message>
    <message>
        <source>BESCHIKBAAR</source>
        <translation>AVAILABLE</translation>
    </message>
    <message>
        <source>{} betalingen</source>
        <translation>{} payments</translation>
    </message>
    <message>
        <source>Spaarquote: {}%</source>
        <translation>Savings rate: {}%</translation>
    </message>
</context>
<context>
    <name>DuePaymentsSection</name>
    <message>
        <source>Te voldoen</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Geen openstaande betalingen</source>
        <translation>No outstanding payments</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Januari</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Februari</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Maart</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mei</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Augustus</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
</context>
<context>
    <name>PaidPaymentsSection</name>
    <message>
        <source>Voldaan</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Nog geen betalingen voldaan</source>
        <translation>No payments made yet</translation>
    </message>
</context>
<context>
    <name>PayRestoreButton</name>
    <message>
        <source>Herstellen</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Betalen</source>
        <translation>Pay</translation>
    </message>
</context>
<context>
    <name>RecurrenceLabels</name>
    <message>
        <source>Wekelijks</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Tweewekelijks</source>
        <translation>Biweekly</translation>
    </message>
    <message>
        <source>4-Wekelijks</source>
        <translation>4-Weekly</translation>
    </message>
    <message>
        <source>Maandelijks</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Per kwartaal</source>
        <translation>Quarterly</translation>
    </message>
    <message>
        <source>Halfjaarlijks</source>
        <translation>Half-yearly</translation>
    </message>
    <message>
        <source>Jaarlijks</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>Eenmalig</source>
        <translation>One-time</translation>
    </message>
</context>
<context>
    <name>TransactionReceiptBadge</name>
    <message>
        <source>Bonnetje</source>
        <translation>Receipt</translation>
    </message>
</context>
<context>
    <name>ActivityEmptyState</name>
    <message>
        <source>Geen activiteiten</source>
        <translation>No activities</translation>
    </message>
    <message>
        <source>Er zijn nog geen wijzigingen vastgelegd.</source>
        <translation>No changes have been recorded yet.</translation>
    </message>
</context>
<context>
    <name>ActivityPage</name>
    <message>
        <source>Activiteiten</source>
        <translation>Activity</translation>
    </message>
</context>
<context>
    <name>YearOverviewTable</name>
    <message>
        <source>Maand</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Inkomsten</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Uitgaven</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Gespaard</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Netto</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Totaal</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>ReceiptsPage</name>
    <message>
        <source>Bonnetjes</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>+ Bonnetje uploaden</source>
        <translation>+ Upload receipt</translation>
    </message>
    <message>
        <source>Uploaden...</source>
        <translation>Uploading...</translation>
    </message>
</context>
<context>
    <name>ReceiptsEmptyState</name>
    <message>
        <source>Nog geen bonnetjes</source>
        <translation>No receipts yet</translation>
    </message>
    <message>
        <source>Tik op + om je eerste bonnetje te uploaden</source>
        <translation>Tap + to upload your first receipt</translation>
    </message>
    <message>
        <source>+ Bonnetje uploaden</source>
        <translation>+ Upload receipt</translation>
    </message>
</context>
<context>
    <name>ProfileSummaryCard</name>
    <message>
        <source>Mijn account</source>
        <translation>My account</translation>
    </message>
</context>
<context>
    <name>PeriodStartDayForm</name>
    <message>
        <source>Periodiciteit Startdag</source>
        <translation>Period Start Day</translation>
    </message>
    <message>
        <source>Stel in op welke dag van de maand uw budgetperiode begint (1-31)</source>
        <translation>Set which day of the month your budget period starts (1-31)</translation>
    </message>
    <message>
        <source>Startdag (1-31)</source>
        <translation>Start day (1-31)</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>ChangeEmailForm</name>
    <message>
        <source>E-mailadres wijzigen</source>
        <translation>Change email address</translation>
    </message>
    <message>
        <source>Nieuw e-mailadres</source>
        <translation>New email address</translation>
    </message>
    <message>
        <source>naam@voorbeeld.nl</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>Huidig wachtwoord</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>Voer je huidige wachtwoord in</source>
        <translation>Enter your current password</translation>
    </message>
    <message>
        <source>Wijzig e-mail</source>
        <translation>Change email</translation>
    </message>
</context>
<context>
    <name>ChangePasswordForm</name>
    <message>
        <source>Wachtwoord wijzigen</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Huidig wachtwoord</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>Nieuw wachtwoord</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Nieuw wachtwoord (min. 12 tekens)</source>
        <translation>New password (min. 12 characters)</translation>
    </message>
    <message>
        <source>Je wachtwoord is gehasht met bcrypt — niemand bij ons kan het lezen. Wijzig regelmatig voor extra veiligheid.</source>
        <translation>Your password is hashed with bcrypt — no one at our end can read it. Change it regularly for extra security.</translation>
    </message>
    <message>
        <source>Wijzig wachtwoord</source>
        <translation>Change password</translation>
    </message>
</context>
<context>
    <name>ComingSoonPage</name>
    <message>
        <source>Deze pagina komt binnenkort.</source>
        <translation>This page is coming soon.</translation>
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
<context>
    <name>SavingsPage</name>
    <message>
        <source>Sparen</source>
        <translation>Savings</translation>
    </message>
    <message>
        <source>Beheer je spaardoelen en bekijk je voortgang</source>
        <translation>Manage your savings goals and track your progress</translation>
    </message>
    <message>
        <source>+ Nieuw spaardoel</source>
        <translation>+ New savings goal</translation>
    </message>
    <message>
        <source>Totaal gespaard</source>
        <translation>Total saved</translation>
    </message>
    <message>
        <source>Actieve doelen</source>
        <translation>Active goals</translation>
    </message>
    <message>
        <source>Voltooide doelen</source>
        <translation>Completed goals</translation>
    </message>
    <message>
        <source>Spaardoelen</source>
        <translation>Savings goals</translation>
    </message>
</context>
<context>
    <name>SavingsEmptyState</name>
    <message>
        <source>Nog geen spaardoelen</source>
        <translation>No savings goals yet</translation>
    </message>
    <message>
        <source>Maak je eerste spaardoel aan om te beginnen met sparen.</source>
        <translation>Create your first savings goal to start saving.</translation>
    </message>
    <message>
        <source>+ Nieuw spaardoel</source>
        <translation>+ New savings goal</translation>
    </message>
</context>
<context>
    <name>SavingsGoalCard</name>
    <message>
        <source>+ Toevoegen</source>
        <translation>+ Add funds</translation>
    </message>
    <message>
        <source>Opnemen</source>
        <translation>Withdraw</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SavingsGoalDialog</name>
    <message>
        <source>Nieuw spaardoel</source>
        <translation>New savings goal</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>bv. Vakantie</source>
        <translation>e.g. Holiday</translation>
    </message>
    <message>
        <source>Doelbedrag (€)</source>
        <translation>Target amount (€)</translation>
    </message>
    <message>
        <source>Streefdatum (optioneel, JJJJ-MM-DD)</source>
        <translation>Target date (optional, YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Opslaan…</source>
        <translation>Saving…</translation>
    </message>
</context>
<context>
    <name>SavingsTransferDialog</name>
    <message>
        <source>Inleggen in {}</source>
        <translation>Deposit into {}</translation>
    </message>
    <message>
        <source>Opnemen van {}</source>
        <translation>Withdraw from {}</translation>
    </message>
    <message>
        <source>Bedrag (€)</source>
        <translation>Amount (€)</translation>
    </message>
    <message>
        <source>Inleggen</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <source>Opnemen</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>Bezig…</source>
        <translation>Working…</translation>
    </message>
</context>
<context>
    <name>TransactionListPage</name>
    <message>
        <source>Herhalend</source>
        <translation>Recurring</translation>
    </message>
    <message>
        <source>Eenmalig</source>
        <translation>One-time</translation>
    </message>
    <message>
        <source>Totaal</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Aantal</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Zoek kosten...</source>
        <translation>Search expenses...</translation>
    </message>
    <message>
        <source>Zoek inkomsten...</source>
        <translation>Search income...</translation>
    </message>
</context>
<context>
    <name>SearchLoadingState</name>
    <message>
        <source>Laden...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>SearchNoResultsState</name>
    <message>
        <source>Geen resultaten gevonden</source>
        <translation>No results found</translation>
    </message>
    <message>
        <source>Probeer een andere zoekterm</source>
        <translation>Try a different search term</translation>
    </message>
</context>
<context>
    <name>PaginationBar</name>
    <message>
        <source>Toon</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>TransactionDialog</name>
    <message>
        <source>Kost toevoegen</source>
        <translation>Add expense</translation>
    </message>
    <message>
        <source>Inkomst toevoegen</source>
        <translation>Add income</translation>
    </message>
    <message>
        <source>Kost bewerken</source>
        <translation>Edit expense</translation>
    </message>
    <message>
        <source>Inkomst bewerken</source>
        <translation>Edit income</translation>
    </message>
    <message>
        <source>Omschrijving</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Bedrag</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Categorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Herhaling</source>
        <translation>Recurrence</translation>
    </message>
    <message>
        <source>Bijv. Huur, Boodschappen</source>
        <translation>E.g. Rent, Groceries</translation>
    </message>
    <message>
        <source>Bijv. Salaris, Freelance</source>
        <translation>E.g. Salary, Freelance</translation>
    </message>
    <message>
        <source>Toevoegen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>TransactionDialogDeleteButton</name>
    <message>
        <source>Verwijderen</source>
        <translation>Delete</translation>
    </message>
</context>
</TS>

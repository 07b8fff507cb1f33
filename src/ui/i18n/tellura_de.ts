<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="nl">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Welkom terug</source>
        <translation>Willkommen zurück</translation>
    </message>
    <message>
        <source>Log in op je Tellura account</source>
        <translation>Melde dich bei deinem Tellura-Konto an</translation>
    </message>
    <message>
        <source>E-mail of gebruikersnaam</source>
        <translation>E-Mail oder Benutzername</translation>
    </message>
    <message>
        <source>Gebruikersnaam of e-mail</source>
        <translation>Benutzername oder E-Mail</translation>
    </message>
    <message>
        <source>Wachtwoord</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Je wachtwoord</source>
        <translation>Dein Passwort</translation>
    </message>
    <message>
        <source>Inloggen...</source>
        <translation>Anmelden...</translation>
    </message>
    <message>
        <source>Inloggen →</source>
        <translation>Anmelden →</translation>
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
    <name>TwoFactorScreen</name>
    <message>
        <source>Verificatie vereist</source>
        <translation>Verifizierung erforderlich</translation>
    </message>
    <message>
        <source>Voer de code uit je authenticator app in</source>
        <translation>Gib den Code aus deiner Authenticator-App ein</translation>
    </message>
    <message>
        <source>Verifiëren...</source>
        <translation>Überprüfung läuft...</translation>
    </message>
    <message>
        <source>Verifiëren</source>
        <translation>Verifizieren</translation>
    </message>
</context>
<context>
    <name>InsightsTotalsSection</name>
    <message>
        <source>Totale Inkomsten</source>
        <translation>Gesamteinkommen</translation>
    </message>
    <message>
        <source>Totale Uitgaven</source>
        <translation>Gesamtausgaben</translation>
    </message>
    <message>
        <source>Totaal Gespaard</source>
        <translation>Gesamt gespart</translation>
    </message>
    <message>
        <source>Netto Balans</source>
        <translation>Nettosaldo</translation>
    </message>
    <message>
        <source>{}% vs {}</source>
        <translation>{}% vs {}</translation>
    </message>
    <message>
        <source>{}% Spaarquote</source>
        <translation>{}% Sparquote</translation>
    </message>
    <message>
        <source>gem. {} / maand</source>
        <translation>Ø {} / Monat</translation>
    </message>
</context>
<context>
    <name>BestWorstMonthSection</name>
    <message>
        <source>{} netto</source>
        <translation>{} netto</translation>
    </message>
    <message>
        <source>Beste maand</source>
        <translation>Bester Monat</translation>
    </message>
    <message>
        <source>Slechtste maand</source>
        <translation>Schlechtester Monat</translation>
    </message>
</context>
<context>
    <name>FinancialHealthSection</name>
    <message>
        <source>Financiële Gezondheid</source>
        <translation>Finanzielle Gesundheit</translation>
    </message>
</context>
<context>
    <name>MonthlyOverviewSection</name>
    <message>
        <source>Per maand</source>
        <translation>Pro Monat</translation>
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
        <source>Spaarquote: {}%</source>
        <translation>Sparquote: {}%</translation>
    </message>
</context>
<context>
    <name>CategoryBreakdownSection</name>
    <message>
        <source>Uitgaven per categorie</source>
        <translation>Ausgaben nach Kategorie</translation>
    </message>
</context>
<context>
    <name>SmartInsightsSection</name>
    <message>
        <source>Slimme Inzichten</source>
        <translation>Smarte Einblicke</translation>
    </message>
</context>
<context>
    <name>ArchiveRestoreButton</name>
    <message>
        <source>Herstel</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Archiveer</source>
        <translation>Archivieren</translation>
    </message>
</context>
<context>
    <name>DashboardMonthHeader</name>
    <message>
        <source>+ Nieuwe kost</source>
        <translation>+ Neue Ausgabe</translation>
    </message>
</context>
<context>
    <name>DashboardSummaryCards</name>
    <message>
        <source>INKOMSTEN</source>
        <translation>EINNAHMEN</translation>
    </message>
    <message>
        <source>UITGEGEVEN</source>
        <translation>AUSGEGEBEN</translation>
    </message>
    <message>
        <source>TE BETALEN</source>
        <translation>ZU ZAHLEN</translation>
    </message>
    <message>
        <source>BESCHIKBAAR</source>
        <translation>VERFÜGBAR</translation>
    </message>
    <message>
        <source>{} betalingen</source>
        <translation>{} Zahlungen</translation>
    </message>
    <message>
        <source>Spaarquote: {}%</source>
        <translation>Sparquote: {}%</translation>
    </message>
</context>
<context>
    <name>DuePaymentsSection</name>
    <message>
        <source>Te voldoen</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Geen openstaande betalingen</source>
        <translation>Keine offenen Zahlungen</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Januari</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>Februari</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>Maart</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mei</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>Juli</translation>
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
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>PaidPaymentsSection</name>
    <message>
        <source>Voldaan</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Nog geen betalingen voldaan</source>
        <translation>Noch keine Zahlungen bezahlt</translation>
    </message>
</context>
<context>
    <name>PayRestoreButton</name>
    <message>
        <source>Herstellen</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Betalen</source>
        <translation>Bezahlen</translation>
    </message>
</context>
<context>
    <name>RecurrenceLabels</name>
    <message>
        <source>Wekelijks</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Tweewekelijks</source>
        <translation>Zweiwöchentlich</translation>
    </message>
    <message>
        <source>4-Wekelijks</source>
        <translation>4-Wöchentlich</translation>
    </message>
    <message>
        <source>Maandelijks</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Per kwartaal</source>
        <translation>Quartalsweise</translation>
    </message>
    <message>
        <source>Halfjaarlijks</source>
        <translation>Halbjährlich</translation>
    </message>
    <message>
        <source>Jaarlijks</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Eenmalig</source>
        <translation>Einmalig</translation>
    </message>
</context>
<context>
    <name>TransactionReceiptBadge</name>
    <message>
        <source>Bonnetje</source>
        <translation>Beleg</translation>
    </message>
</context>
<context>
    <name>ActivityEmptyState</name>
    <message>
        <source>Geen activiteiten</source>
        <translation>Keine Aktivitäten</translation>
    </message>
    <message>
        <source>Er zijn nog geen wijzigingen vastgelegd.</source>
        <translation>Bisher wurden keine Änderungen erfasst.</translation>
    </message>
</context>
<context>
    <name>ActivityPage</name>
    <message>
        <source>Activiteiten</source>
        <translation>Aktivitäten</translation>
    </message>
</context>
<context>
    <name>YearOverviewTable</name>
    <message>
        <source>Maand</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Inkomsten</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Uitgaven</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Gespaard</source>
        <translation>Gespart</translation>
    </message>
    <message>
        <source>Netto</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Totaal</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>ReceiptsPage</name>
    <message>
        <source>Bonnetjes</source>
        <translation>Belege</translation>
    </message>
    <message>
        <source>+ Bonnetje uploaden</source>
        <translation>+ Beleg hochladen</translation>
    </message>
    <message>
        <source>Uploaden...</source>
        <translation>Wird hochgeladen...</translation>
    </message>
</context>
<context>
    <name>ReceiptsEmptyState</name>
    <message>
        <source>Nog geen bonnetjes</source>
        <translation>Noch keine Belege</translation>
    </message>
    <message>
        <source>Tik op + om je eerste bonnetje te uploaden</source>
        <translation>Tippe auf +, um deinen ersten Beleg hochzuladen</translation>
    </message>
    <message>
        <source>+ Bonnetje uploaden</source>
        <translation>+ Beleg hochladen</translation>
    </message>
</context>
<context>
    <name>ProfileSummaryCard</name>
    <message>
        <source>Mijn account</source>
        <translation>Mein Konto</translation>
    </message>
</context>
<context>
    <name>PeriodStartDayForm</name>
    <message>
        <source>Periodiciteit Startdag</source>
        <translation>Periodizitäts-Starttag</translation>
    </message>
    <message>
        <source>Stel in op welke dag van de maand uw budgetperiode begint (1-31)</source>
        <translation>Lege fest, an welchem Tag des Monats deine Budgetperiode beginnt (1–31)</translation>
    </message>
    <message>
        <source>Startdag (1-31)</source>
        <translation>Starttag (1–31)</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ChangeEmailForm</name>
    <message>
        <source>E-mailadres wijzigen</source>
        <translation>E-Mail-Adresse ändern</translation>
    </message>
    <message>
        <source>Nieuw e-mailadres</source>
        <translation>Neue E-Mail-Adresse</translation>
    </message>
    <message>
        <source>naam@voorbeeld.nl</source>
        <translation>name@beispiel.de</translation>
    </message>
    <message>
        <source>Huidig wachtwoord</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Voer je huidige wachtwoord in</source>
        <translation>Gib dein aktuelles Passwort ein</translation>
    </message>
    <message>
        <source>Wijzig e-mail</source>
        <translation>E-Mail ändern</translation>
    </message>
</context>
<context>
    <name>ChangePasswordForm</name>
    <message>
        <source>Wachtwoord wijzigen</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Huidig wachtwoord</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Nieuw wachtwoord</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Nieuw wachtwoord (min. 12 tekens)</source>
        <translation>Neues Passwort (mind. 12 Zeichen)</translation>
    </message>
    <message>
        <source>Je wachtwoord is gehasht met bcrypt — niemand bij ons kan het lezen. Wijzig regelmatig voor extra veiligheid.</source>
        <translation>Dein Passwort wird mit bcrypt gehasht — niemand bei uns kann es lesen. Ändere es regelmäßig für zusätzliche Sicherheit.</translation>
    </message>
    <message>
        <source>Wijzig wachtwoord</source>
        <translation>Passwort ändern</translation>
    </message>
</context>
<context>
    <name>ComingSoonPage</name>
    <message>
        <source>Deze pagina komt binnenkort.</source>
        <translation>Diese Seite kommt bald.</translation>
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
<context>
    <name>SavingsPage</name>
    <message>
        <source>Sparen</source>
        <translation>Sparen</translation>
    </message>
    <message>
        <source>Beheer je spaardoelen en bekijk je voortgang</source>
        <translation>Verwalte deine Sparziele und verfolge deinen Fortschritt</translation>
    </message>
    <message>
        <source>+ Nieuw spaardoel</source>
        <translation>+ Neues Sparziel</translation>
    </message>
    <message>
        <source>Totaal gespaard</source>
        <translation>Insgesamt gespart</translation>
    </message>
    <message>
        <source>Actieve doelen</source>
        <translation>Aktive Ziele</translation>
    </message>
    <message>
        <source>Voltooide doelen</source>
        <translation>Abgeschlossene Ziele</translation>
    </message>
    <message>
        <source>Spaardoelen</source>
        <translation>Sparziele</translation>
    </message>
</context>
<context>
    <name>SavingsEmptyState</name>
    <message>
        <source>Nog geen spaardoelen</source>
        <translation>Noch keine Sparziele</translation>
    </message>
    <message>
        <source>Maak je eerste spaardoel aan om te beginnen met sparen.</source>
        <translation>Erstelle dein erstes Sparziel, um loszulegen.</translation>
    </message>
    <message>
        <source>+ Nieuw spaardoel</source>
        <translation>+ Neues Sparziel</translation>
    </message>
</context>
<context>
    <name>SavingsGoalCard</name>
    <message>
        <source>+ Toevoegen</source>
        <translation>+ Hinzufügen</translation>
    </message>
    <message>
        <source>Opnemen</source>
        <translation>Abheben</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <source>Annuleren</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SavingsGoalDialog</name>
    <message>
        <source>Nieuw spaardoel</source>
        <translation>Neues Sparziel</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>bv. Vakantie</source>
        <translation>z. B. Urlaub</translation>
    </message>
    <message>
        <source>Doelbedrag (€)</source>
        <translation>Zielbetrag (€)</translation>
    </message>
    <message>
        <source>Streefdatum (optioneel, JJJJ-MM-DD)</source>
        <translation>Zieldatum (optional, JJJJ-MM-TT)</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Opslaan…</source>
        <translation>Speichern…</translation>
    </message>
</context>
<context>
    <name>SavingsTransferDialog</name>
    <message>
        <source>Inleggen in {}</source>
        <translation>Einzahlen in {}</translation>
    </message>
    <message>
        <source>Opnemen van {}</source>
        <translation>Abheben von {}</translation>
    </message>
    <message>
        <source>Bedrag (€)</source>
        <translation>Betrag (€)</translation>
    </message>
    <message>
        <source>Inleggen</source>
        <translation>Einzahlen</translation>
    </message>
    <message>
        <source>Opnemen</source>
        <translation>Abheben</translation>
    </message>
    <message>
        <source>Bezig…</source>
        <translation>Wird verarbeitet…</translation>
    </message>
</context>
<context>
    <name>TransactionListPage</name>
    <message>
        <source>Herhalend</source>
        <translation>Wiederkehrend</translation>
    </message>
    <message>
        <source>Eenmalig</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>Totaal</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Aantal</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Zoek kosten...</source>
        <translation>Ausgaben suchen...</translation>
    </message>
    <message>
        <source>Zoek inkomsten...</source>
        <translation>Einnahmen suchen...</translation>
    </message>
</context>
<context>
    <name>SearchLoadingState</name>
    <message>
        <source>Laden...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>SearchNoResultsState</name>
    <message>
        <source>Geen resultaten gevonden</source>
        <translation>Keine Ergebnisse gefunden</translation>
    </message>
    <message>
        <source>Probeer een andere zoekterm</source>
        <translation>Versuche einen anderen Suchbegriff</translation>
    </message>
</context>
<context>
    <name>PaginationBar</name>
    <message>
        <source>Toon</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>TransactionDialog</name>
    <message>
        <source>Kost toevoegen</source>
        <translation>Ausgabe hinzufügen</translation>
    </message>
    <message>
        <source>Inkomst toevoegen</source>
        <translation>Einnahme hinzufügen</translation>
    </message>
    <message>
        <source>Kost bewerken</source>
        <translation>Ausgabe bearbeiten</translation>
    </message>
    <message>
        <source>Inkomst bewerken</source>
        <translation>Einnahme bearbeiten</translation>
    </message>
    <message>
        <source>Omschrijving</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Bedrag</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Categorie</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Herhaling</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Bijv. Huur, Boodschappen</source>
        <translation>z. B. Miete, Einkäufe</translation>
    </message>
    <message>
        <source>Bijv. Salaris, Freelance</source>
        <translation>z. B. Gehalt, Freelance</translation>
    </message>
    <message>
        <source>Toevoegen</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>TransactionDialogDeleteButton</name>
    <message>
        <source>Verwijderen</source>
        <translation>Löschen</translation>
    </message>
</context>
</TS>

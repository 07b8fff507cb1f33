<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="nl">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Welkom terug</source>
        <translation>Bon retour</translation>
    </message>
    <message>
        <source>Log in op je Tellura account</source>
        <translation>Connectez-vous à votre compte Tellura</translation>
    </message>
    <message>
        <source>E-mail of gebruikersnaam</source>
        <translation>E-mail ou nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Gebruikersnaam of e-mail</source>
        <translation>Nom d&apos;utilisateur ou e-mail</translation>
    </message>
    <message>
        <source>Wachtwoord</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Je wachtwoord</source>
        <translation>Votre mot de passe</translation>
    </message>
    <message>
        <source>Inloggen...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Inloggen →</source>
        <translation>Se connecter →</translation>
    </message>
</context>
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
<context>
    <name>TwoFactorScreen</name>
    <message>
        <source>Verificatie vereist</source>
        <translation>Vérification requise</translation>
    </message>
    <message>
        <source>Voer de code uit je authenticator app in</source>
        <translation>Saisissez le code de votre application d&apos;authentification</translation>
    </message>
    <message>
        <source>Verifiëren...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Verifiëren</source>
        <translation>Vérifier</translation>
    </message>
</context>
<context>
    <name>InsightsTotalsSection</name>
    <message>
        <source>Totale Inkomsten</source>
        <translation>Revenus totaux</translation>
    </message>
    <message>
        <source>Totale Uitgaven</source>
        <translation>Dépenses totales</translation>
    </message>
    <message>
        <source>Totaal Gespaard</source>
        <translation>Total épargné</translation>
    </message>
    <message>
        <source>Netto Balans</source>
        <translation>Solde net</translation>
    </message>
    <message>
        <source>{}% vs {}</source>
        <translation>{}% vs {}</translation>
    </message>
    <message>
        <source>{}% Spaarquote</source>
        <translation>{}% Taux d&apos;épargne</translation>
    </message>
    <message>
        <source>gem. {} / maand</source>
        <translation>moy. {} / mois</translation>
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
        <translation>Meilleur mois</translation>
    </message>
    <message>
        <source>Slechtste maand</source>
        <translation>Pire mois</translation>
    </message>
</context>
<context>
    <name>FinancialHealthSection</name>
    <message>
        <source>Financiële Gezondheid</source>
        <translation>Santé financière</translation>
    </message>
</context>
<context>
    <name>MonthlyOverviewSection</name>
    <message>
        <source>Per maand</source>
        <translation>Par mois</translation>
    </message>
    <message>
        <source>Inkomsten</source>
        <translation>Revenus</translation>
    </message>
    <message>
        <source>Kosten</source>
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>Spaarquote: {}%</source>
        <translation>Taux d&apos;épargne: {}%</translation>
    </message>
</context>
<context>
    <name>CategoryBreakdownSection</name>
    <message>
        <source>Uitgaven per categorie</source>
        <translation>Dépenses par catégorie</translation>
    </message>
</context>
<context>
    <name>SmartInsightsSection</name>
    <message>
        <source>Slimme Inzichten</source>
        <translation>Analyses intelligentes</translation>
    </message>
</context>
<context>
    <name>ArchiveRestoreButton</name>
    <message>
        <source>Herstel</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Archiveer</source>
        <translation>Archiver</translation>
    </message>
</context>
<context>
    <name>DashboardMonthHeader</name>
    <message>
        <source>+ Nieuwe kost</source>
        <translation>+ Nouvelle dépense</translation>
    </message>
</context>
<context>
    <name>DashboardSummaryCards</name>
    <message>
        <source>INKOMSTEN</source>
        <translation>REVENUS</translation>
    </message>
    <message>
        <source>UITGEGEVEN</source>
        <translation>DÉPENSÉ</translation>
    </message>
    <message>
        <source>TE BETALEN</source>
        <translation>À PAYER</translation>
    </message>
    <message>
        <source>BESCHIKBAAR</source>
        <translation>DISPONIBLE</translation>
    </message>
    <message>
        <source>{} betalingen</source>
        <translation>{} paiements</translation>
    </message>
    <message>
        <source>Spaarquote: {}%</source>
        <translation>Taux d&apos;épargne: {}%</translation>
    </message>
</context>
<context>
    <name>DuePaymentsSection</name>
    <message>
        <source>Te voldoen</source>
        <translation>À régler</translation>
    </message>
    <message>
        <source>Geen openstaande betalingen</source>
        <translation>Aucun paiement en attente</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Januari</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>Februari</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>Maart</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>Mei</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>Augustus</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
</context>
<context>
    <name>PaidPaymentsSection</name>
    <message>
        <source>Voldaan</source>
        <translation>Réglé</translation>
    </message>
    <message>
        <source>Nog geen betalingen voldaan</source>
        <translation>Aucun paiement réglé pour l&apos;instant</translation>
    </message>
</context>
<context>
    <name>PayRestoreButton</name>
    <message>
        <source>Herstellen</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Betalen</source>
        <translation>Payer</translation>
    </message>
</context>
<context>
    <name>RecurrenceLabels</name>
    <message>
        <source>Wekelijks</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Tweewekelijks</source>
        <translation>Toutes les 2 semaines</translation>
    </message>
    <message>
        <source>4-Wekelijks</source>
        <translation>Toutes les 4 semaines</translation>
    </message>
    <message>
        <source>Maandelijks</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Per kwartaal</source>
        <translation>Trimestriel</translation>
    </message>
    <message>
        <source>Halfjaarlijks</source>
        <translation>Semestriel</translation>
    </message>
    <message>
        <source>Jaarlijks</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>Eenmalig</source>
        <translation>Ponctuel</translation>
    </message>
</context>
<context>
    <name>TransactionReceiptBadge</name>
    <message>
        <source>Bonnetje</source>
        <translation>Reçu</translation>
    </message>
</context>
<context>
    <name>ActivityEmptyState</name>
    <message>
        <source>Geen activiteiten</source>
        <translation>Aucune activité</translation>
    </message>
    <message>
        <source>Er zijn nog geen wijzigingen vastgelegd.</source>
        <translation>Aucun changement enregistré pour l&apos;instant.</translation>
    </message>
</context>
<context>
    <name>ActivityPage</name>
    <message>
        <source>Activiteiten</source>
        <translation>Activités</translation>
    </message>
</context>
<context>
    <name>YearOverviewTable</name>
    <message>
        <source>Maand</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Inkomsten</source>
        <translation>Revenus</translation>
    </message>
    <message>
        <source>Uitgaven</source>
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>Gespaard</source>
        <translation>Épargné</translation>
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
        <translation>Reçus</translation>
    </message>
    <message>
        <source>+ Bonnetje uploaden</source>
        <translation>+ Téléverser un reçu</translation>
    </message>
    <message>
        <source>Uploaden...</source>
        <translation>Téléversement...</translation>
    </message>
</context>
<context>
    <name>ReceiptsEmptyState</name>
    <message>
        <source>Nog geen bonnetjes</source>
        <translation>Aucun reçu pour l&apos;instant</translation>
    </message>
    <message>
        <source>Tik op + om je eerste bonnetje te uploaden</source>
        <translation>Appuyez sur + pour téléverser votre premier reçu</translation>
    </message>
    <message>
        <source>+ Bonnetje uploaden</source>
        <translation>+ Téléverser un reçu</translation>
    </message>
</context>
<context>
    <name>ProfileSummaryCard</name>
    <message>
        <source>Mijn account</source>
        <translation>Mon compte</translation>
    </message>
</context>
<context>
    <name>PeriodStartDayForm</name>
    <message>
        <source>Periodiciteit Startdag</source>
        <translation>Jour de début de période</translation>
    </message>
    <message>
        <source>Stel in op welke dag van de maand uw budgetperiode begint (1-31)</source>
        <translation>Définissez le jour du mois où votre période de budget commence (1-31)</translation>
    </message>
    <message>
        <source>Startdag (1-31)</source>
        <translation>Jour de début (1-31)</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ChangeEmailForm</name>
    <message>
        <source>E-mailadres wijzigen</source>
        <translation>Modifier l&apos;adresse e-mail</translation>
    </message>
    <message>
        <source>Nieuw e-mailadres</source>
        <translation>Nouvelle adresse e-mail</translation>
    </message>
    <message>
        <source>naam@voorbeeld.nl</source>
        <translation>nom@exemple.fr</translation>
    </message>
    <message>
        <source>Huidig wachtwoord</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Voer je huidige wachtwoord in</source>
        <translation>Entrez votre mot de passe actuel</translation>
    </message>
    <message>
        <source>Wijzig e-mail</source>
        <translation>Modifier l&apos;e-mail</translation>
    </message>
</context>
<context>
    <name>ChangePasswordForm</name>
    <message>
        <source>Wachtwoord wijzigen</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Huidig wachtwoord</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Nieuw wachtwoord</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Nieuw wachtwoord (min. 12 tekens)</source>
        <translation>Nouveau mot de passe (min. 12 caractères)</translation>
    </message>
    <message>
        <source>Je wachtwoord is gehasht met bcrypt — niemand bij ons kan het lezen. Wijzig regelmatig voor extra veiligheid.</source>
        <translation>Votre mot de passe est haché avec bcrypt — personne chez nous ne peut le lire. Changez-le régulièrement pour plus de sécurité.</translation>
    </message>
    <message>
        <source>Wijzig wachtwoord</source>
        <translation>Modifier le mot de passe</translation>
    </message>
</context>
<context>
    <name>ComingSoonPage</name>
    <message>
        <source>Deze pagina komt binnenkort.</source>
        <translation>Cette page arrive bientôt.</translation>
    </message>
</context>
<context>
    <name>PageTitles</name>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Inkomsten</source>
        <translation>Revenus</translation>
    </message>
    <message>
        <source>Kosten</source>
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>Inzichten</source>
        <translation>Analyses</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Sparen</source>
        <translation>Épargne</translation>
    </message>
    <message>
        <source>Bonnetjes</source>
        <translation>Reçus</translation>
    </message>
    <message>
        <source>Jaaroverzicht</source>
        <translation>Bilan annuel</translation>
    </message>
    <message>
        <source>Activiteiten</source>
        <translation>Activités</translation>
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
        <translation>Déconnexion</translation>
    </message>
</context>
<context>
    <name>SavingsPage</name>
    <message>
        <source>Sparen</source>
        <translation>Épargne</translation>
    </message>
    <message>
        <source>Beheer je spaardoelen en bekijk je voortgang</source>
        <translation>Gérez vos objectifs d&apos;épargne et suivez votre progression</translation>
    </message>
    <message>
        <source>+ Nieuw spaardoel</source>
        <translation>+ Nouvel objectif d&apos;épargne</translation>
    </message>
    <message>
        <source>Totaal gespaard</source>
        <translation>Total épargné</translation>
    </message>
    <message>
        <source>Actieve doelen</source>
        <translation>Objectifs actifs</translation>
    </message>
    <message>
        <source>Voltooide doelen</source>
        <translation>Objectifs terminés</translation>
    </message>
    <message>
        <source>Spaardoelen</source>
        <translation>Objectifs d&apos;épargne</translation>
    </message>
</context>
<context>
    <name>SavingsEmptyState</name>
    <message>
        <source>Nog geen spaardoelen</source>
        <translation>Aucun objectif d&apos;épargne pour l&apos;instant</translation>
    </message>
    <message>
        <source>Maak je eerste spaardoel aan om te beginnen met sparen.</source>
        <translation>Créez votre premier objectif d&apos;épargne pour commencer.</translation>
    </message>
    <message>
        <source>+ Nieuw spaardoel</source>
        <translation>+ Nouvel objectif d&apos;épargne</translation>
    </message>
</context>
<context>
    <name>SavingsGoalCard</name>
    <message>
        <source>+ Toevoegen</source>
        <translation>+ Ajouter</translation>
    </message>
    <message>
        <source>Opnemen</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <source>Annuleren</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SavingsGoalDialog</name>
    <message>
        <source>Nieuw spaardoel</source>
        <translation>Nouvel objectif d&apos;épargne</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>bv. Vakantie</source>
        <translation>ex. Vacances</translation>
    </message>
    <message>
        <source>Doelbedrag (€)</source>
        <translation>Montant cible (€)</translation>
    </message>
    <message>
        <source>Streefdatum (optioneel, JJJJ-MM-DD)</source>
        <translation>Date cible (optionnel, AAAA-MM-JJ)</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Opslaan…</source>
        <translation>Enregistrement…</translation>
    </message>
</context>
<context>
    <name>SavingsTransferDialog</name>
    <message>
        <source>Inleggen in {}</source>
        <translation>Déposer dans {}</translation>
    </message>
    <message>
        <source>Opnemen van {}</source>
        <translation>Retirer de {}</translation>
    </message>
    <message>
        <source>Bedrag (€)</source>
        <translation>Montant (€)</translation>
    </message>
    <message>
        <source>Inleggen</source>
        <translation>Déposer</translation>
    </message>
    <message>
        <source>Opnemen</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Bezig…</source>
        <translation>En cours…</translation>
    </message>
</context>
<context>
    <name>TransactionListPage</name>
    <message>
        <source>Herhalend</source>
        <translation>Récurrent</translation>
    </message>
    <message>
        <source>Eenmalig</source>
        <translation>Ponctuel</translation>
    </message>
    <message>
        <source>Totaal</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Aantal</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Zoek kosten...</source>
        <translation>Rechercher des dépenses...</translation>
    </message>
    <message>
        <source>Zoek inkomsten...</source>
        <translation>Rechercher des revenus...</translation>
    </message>
</context>
<context>
    <name>SearchLoadingState</name>
    <message>
        <source>Laden...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>SearchNoResultsState</name>
    <message>
        <source>Geen resultaten gevonden</source>
        <translation>Aucun résultat trouvé</translation>
    </message>
    <message>
        <source>Probeer een andere zoekterm</source>
        <translation>Essayez un autre terme de recherche</translation>
    </message>
</context>
<context>
    <name>PaginationBar</name>
    <message>
        <source>Toon</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>TransactionDialog</name>
    <message>
        <source>Kost toevoegen</source>
        <translation>Ajouter une dépense</translation>
    </message>
    <message>
        <source>Inkomst toevoegen</source>
        <translation>Ajouter un revenu</translation>
    </message>
    <message>
        <source>Kost bewerken</source>
        <translation>Modifier la dépense</translation>
    </message>
    <message>
        <source>Inkomst bewerken</source>
        <translation>Modifier le revenu</translation>
    </message>
    <message>
        <source>Omschrijving</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Bedrag</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Categorie</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Herhaling</source>
        <translation>Récurrence</translation>
    </message>
    <message>
        <source>Bijv. Huur, Boodschappen</source>
        <translation>ex. Loyer, Courses</translation>
    </message>
    <message>
        <source>Bijv. Salaris, Freelance</source>
        <translation>ex. Salaire, Freelance</translation>
    </message>
    <message>
        <source>Toevoegen</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TransactionDialogDeleteButton</name>
    <message>
        <source>Verwijderen</source>
        <translation>Supprimer</translation>
    </message>
</context>
</TS>

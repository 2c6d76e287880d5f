/*
 * Empties the local tables, alone or after a backup, and decides when to offer this. Both resets
 * ask the user first, then go through cleanAndSaveDataFromDatabase, which purges only once SaveDB
 * has produced a copy. The season reset relies on PARAMETRES being outside the purge list, since
 * it records the season there. The new-user reset ends with the callback held in
 * gOnNewUserDatabaseCleaned. An open connection is needed throughout, as iAccessDB is used here
 * without a test.
 */
#include "core/aPurgeDatabase.h"
#include "core/uResultatsChanges.h"

#include "core/DataModSGBD.h"
#include "core/aParametres.h"
#include "core/uCheckDatabase.h"
#include "core/uDialogService.h"
#include "core/uWaitBox.h"

#include <optional>

namespace {

std::function<void()> gOnNewUserDatabaseCleaned;

} // namespace

// Adds to the list without clearing it. The order matters because cleanDataFromDatabase deletes in
// list order: a new table must come before the tables its rows refer to.
void fillDatabaseTablesList(QStringList &list, enumFillTableList kind)
{
    list << QStringLiteral("ELEVES_CATEGORIES_SPORTS") << QStringLiteral("STRUCTURES_ELEVES")
         << QStringLiteral("ELEVES") << QStringLiteral("INSCRIPTIONS_JOURNEES") << QStringLiteral("JOURNEES")
         << QStringLiteral("INSCRIPTIONS") << QStringLiteral("EQUIPES") << QStringLiteral("RELAIS")
         << QStringLiteral("STRUCTURES_SOUS_CHAMPIONNATS") << QStringLiteral("SOUS_CHAMPIONNATS")
         << QStringLiteral("COMPETITIONS_EPREUVES_GENRE_CAT") << QStringLiteral("COMPETITIONS_PARAMETRES")
         << QStringLiteral("TOURS_SERIES_PARAMETRES") << QStringLiteral("STRUCTURES_COMPETITIONS")
         << QStringLiteral("COMPETITIONS") << QStringLiteral("CHAMPIONNATS_ASSOCIATIONS")
         << QStringLiteral("CHAMPIONNATS_NATATION_JURY") << QStringLiteral("CHAMPIONNATS_PARAMETRES")
         << QStringLiteral("STRUCTURES_CHAMPIONNATS") << QStringLiteral("CHAMPIONNATS")
         << QStringLiteral("SPORTS_EPREUVES_GROUPES") << QStringLiteral("GROUPES") << QStringLiteral("LOCALISATIONS")
         << QStringLiteral("SPORTS") << QStringLiteral("TYPE_SPORTS") << QStringLiteral("MODE_SPORTS")
         << QStringLiteral("EPREUVES") << QStringLiteral("JOURNEES_PARAMETRES") << QStringLiteral("NIVEAUX")
         << QStringLiteral("GENRE_CATEGORIES") << QStringLiteral("CATEGORIES") << QStringLiteral("GENRES")
         << QStringLiteral("STRUCTURES") << QStringLiteral("ETABLISSEMENTS") << QStringLiteral("ASSOCIATIONS")
         << QStringLiteral("LICENCES") << QStringLiteral("PROGRAMMES_PREVISIONNELS")
         << QStringLiteral("PPREVISIONNELS_MOMENTS") << QStringLiteral("COTATIONS") << QStringLiteral("TERRITOIRES")
         << QStringLiteral("CGU_UTILISATEURS");
    // Only eftl_Complete is told apart; the other three kinds get the same list. LOGS, PARAMETRES
    // and APPLICATION stay out of it, so the journal and the workstation settings survive a purge.
    if (kind == eftl_Complete)
        list << QStringLiteral("LOGS") << QStringLiteral("PARAMETRES") << QStringLiteral("RESULTATS")
             << QStringLiteral("APPLICATION");
    else
        list << QStringLiteral("RESULTATS");
}

void cleanDataFromDatabase(bool bDisplayWaiting)
{
    QStringList tables;
    fillDatabaseTablesList(tables, eftl_Purge);
    // Being optional, the box is created only on request, and it is destroyed when the function
    // ends, by an exception too.
    std::optional<TWaitBoxOpen> wait;
    if (bDisplayWaiting)
        wait.emplace(QStringLiteral("Suppression des données en base"),
                     QStringLiteral("Début de la suppression des données..."));
    auto tr = iAccessDB->startTransaction();
    for (const QString &table : tables) {
        if (bDisplayWaiting)
            waitBox().updateWaitingBox(QStringLiteral("Table \"") + table + QStringLiteral("\"..."));
        // table names are the constants above
        tr->execute(QStringLiteral("DELETE FROM ") + table);
    }
    tr->commit();
    // Comes after the commit, so a purge that throws announces no change.
    notifyResultatsChanged();
}

bool cleanAndSaveDataFromDatabase(const QString &reason)
{
    QString error;
    // An empty result from SaveDB is the sign of failure, with the reason in error.
    if (SaveDB(TFormDataModSGBD::DataModuleDatabaseName(), reason, &error).isEmpty()) {
        MessageDlg(backupFailedMessage(error), mtError, {mbOK});
        return false;
    }
    cleanDataFromDatabase(false);
    return true;
}

// For example 31 August 2024 belongs to season 2023 and 1 September 2024 to season 2024.
int seasonYear(const QDate &date)
{
    return date.month() >= 9 ? date.year() : date.year() - 1;
}

void cleanDataIfNecessaryFromNewSaison(const QDate &today)
{
    // The recorded season is 0 on a workstation that has none yet, so the checks below then run.
    // They compare for inequality, so a clock set back to an earlier season triggers them too.
    const int saison = seasonYear(today);
    if (saison == getLastYearDatabaseCleaned())
        return;
    // an empty database starts the season: what is downloaded into it later is of this season, and a
    // copy handed to a satellite carries the season with it
    if (iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(NUMEC_STRUCTURE) AS NB FROM STRUCTURES"), 0) == 0) {
        setIntParametre(PARAM_LAST_YEAR_DATABASE_CLEANED, saison);
        return;
    }
    const int first =
        MessageDlg(QStringLiteral("Il semble que vos données ne soient plus d'actualité.\n"
                                  "Souhaitez-vous repartir avec des données correctes ?\n\n"
                                  " - OUI : une sauvegarde sera effectuée ainsi que la suppression des données\n"
                                  " - NON : vous pourrez travailler avec vos données"),
                   mtWarning, {mbYes, mbNo}, mbNo);
    // Answering yes and then refusing the confirmation leaves the season unrecorded, so the
    // question returns at the next call.
    if (first == mrYes) {
        if (MessageDlg(QStringLiteral("Confirmez-vous la sauvegarde puis la suppression des données ?"), mtWarning,
                       {mbYes, mbNo}, mbNo) != mrYes)
            return;
        // without its backup nothing is emptied, and the question comes back at the next start
        if (!cleanAndSaveDataFromDatabase(QStringLiteral("remise_a_zero_annuelle")))
            return;
    }
    // Reached after a successful purge but also after a plain no, which silences the question
    // until the season changes.
    setIntParametre(PARAM_LAST_YEAR_DATABASE_CLEANED, saison);
}

bool cleanDatabaseForNewUserConnect()
{
    if (MessageDlg(QStringLiteral("Un utilisateur s'est déjà connecté sur ce poste.\r\n"
                                  "Votre connection supprimera les précédentes données de la base locale ?"),
                   mtConfirmation, {mbYes, mbNo}, mbNo) != mrYes)
        return false;
    if (!cleanAndSaveDataFromDatabase(QStringLiteral("cleanDatabaseForNewUserConnect")))
        return false;
    // The callback may not have been set, and calling an empty std::function throws. It runs last,
    // when the tables are already empty.
    if (gOnNewUserDatabaseCleaned)
        gOnNewUserDatabaseCleaned();
    return true;
}

// Keeps a single callback: a new one replaces the previous, and an empty one removes it.
void setOnNewUserDatabaseCleaned(std::function<void()> callback)
{
    gOnNewUserDatabaseCleaned = std::move(callback);
}

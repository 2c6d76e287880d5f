/*
 * Writes championships, answers small questions about one of them, and builds the SELECT behind
 * the championship list. The single-value readers answer 0 or an empty text when there is no
 * connection. The two list functions run nothing: they return SQL text with its parameters for the
 * caller to execute, and the one-championship form extends the text of the full list, so both give
 * the same columns.
 */
#include "core/aChampionnats.h"

#include "core/aCommon.h"
#include "core/uDateTools.h"

bool insertOrUpdateChampionnat(int nId, const QString &titre, int nSportId, int nModeSportId, int nNiveauId,
                               int nTypeSport)
{
    // MATCHING (ID) makes this an update when the identifier exists and an insert otherwise; an
    // update overwrites all five other columns, so the caller passes the complete championship,
    // not just what changed. A sport, mode or level written as NULL also takes the championship
    // out of championnatsListSelect, which inner-joins those three tables; a NULL type does not.
    return execWriterSQL(
        QStringLiteral("insertOrUpdateChampionnat"),
        QStringLiteral("UPDATE OR INSERT INTO CHAMPIONNATS (ID, LIBELLE, FK_SPORTS_ID, FK_MODE_SPORTS_ID,"
                       " FK_NIVEAUX_ID, FK_TYPE_SPORTS_ID) VALUES (?, ?, ?, ?, ?, ?) MATCHING (ID)"),
        {SqlInt(nId), SqlStr(titre), SqlIntOrNull(nSportId), SqlIntOrNull(nModeSportId), SqlIntOrNull(nNiveauId),
         SqlIntOrNull(nTypeSport)});
}

int getChampionnatSport(int nId)
{
    if (!iAccessDB)
        return 0;
    // The value read is the sport's identifier, whatever the column alias says.
    return iAccessDB->getQueryIntValue(
        QStringLiteral("SELECT FK_SPORTS_ID AS CHAMPIONNAT_ID FROM CHAMPIONNATS WHERE ID = ?"), 0, {SqlInt(nId)});
}

QString getTypeSportChampionnat(int nId)
{
    if (!iAccessDB)
        return {};
    // The outer join keeps the championship's row when it has no type, with a NULL label.
    return iAccessDB->getQueryStrValue(
        QStringLiteral("SELECT TYPE_SPORTS.LIBELLE FROM CHAMPIONNATS"
                       " LEFT OUTER JOIN TYPE_SPORTS ON TYPE_SPORTS.ID = CHAMPIONNATS.FK_TYPE_SPORTS_ID"
                       " WHERE CHAMPIONNATS.ID = ?"),
        {SqlInt(nId)});
}

QString getModeSportChampionnat(int nId)
{
    if (!iAccessDB)
        return {};
    return iAccessDB->getQueryStrValue(
        QStringLiteral("SELECT MODE_SPORTS.LIBELLE FROM CHAMPIONNATS"
                       " LEFT OUTER JOIN MODE_SPORTS ON MODE_SPORTS.ID = CHAMPIONNATS.FK_MODE_SPORTS_ID"
                       " WHERE CHAMPIONNATS.ID = ?"),
        {SqlInt(nId)});
}

QString getChampionnatEpreuveGroupe(int nSportId, int nEpreuveId)
{
    if (!iAccessDB)
        return {};
    // There is no ORDER BY: when the event belongs to several groups of the sport, the database
    // decides which name comes first.
    return iAccessDB->getQueryStrValue(
        QStringLiteral("SELECT GROUPES.NOM AS GROUPE_NOM FROM SPORTS_EPREUVES_GROUPES"
                       " JOIN GROUPES ON GROUPES.ID = SPORTS_EPREUVES_GROUPES.FK_GROUPES_ID"
                       " WHERE FK_SPORTS_ID = ? AND FK_EPREUVES_ID = ?"),
        {SqlInt(nSportId), SqlInt(nEpreuveId)});
}

QString getDateEtLieuChampionnatSiUnique(const QString &sStructureNumec, int nChampionnatId)
{
    if (!iAccessDB)
        return {};
    try {
        // GROUP BY folds days with the same date and place into one row, so the record count is
        // the number of distinct date and place pairs. Three days on one date in one pool give 1
        // row; the same pool on two dates gives 2. The inner join leaves out days without a known
        // place, which therefore do not prevent a single answer.
        auto ds = iAccessDB->getQueryDataset(
            QStringLiteral(
                "SELECT DATE_DEBUT, FK_LOCALISATIONS_ID, LOCALISATIONS.ADRESSE, LOCALISATIONS.CODE_POSTAL,"
                " LOCALISATIONS.VILLE FROM JOURNEES"
                " JOIN LOCALISATIONS ON LOCALISATIONS.ID = JOURNEES.FK_LOCALISATIONS_ID"
                " WHERE FK_STRUCTURES_NUMEC = ?"
                "   AND FK_COMPETITIONS_ID IN (SELECT ID FROM COMPETITIONS WHERE FK_CHAMPIONNATS_ID = ?)"
                " GROUP BY DATE_DEBUT, FK_LOCALISATIONS_ID, LOCALISATIONS.ADRESSE, LOCALISATIONS.CODE_POSTAL,"
                " LOCALISATIONS.VILLE"),
            {SqlStr(sStructureNumec), SqlInt(nChampionnatId)});
        // Covers both no day at all and several dates or places.
        if (ds->recordCount() != 1)
            return {};
        ds->first();
        const TDateTime date = TDateTime::fromDate(ds->value(QStringLiteral("DATE_DEBUT")).toDate());
        return QStringLiteral("Le ") + dateDisplay(date) + QStringLiteral(", ") +
               ds->value(QStringLiteral("ADRESSE")).toString() + QStringLiteral(", ") +
               ds->value(QStringLiteral("CODE_POSTAL")).toString() + QLatin1Char(' ') +
               ds->value(QStringLiteral("VILLE")).toString();
    } catch (const std::exception &e) {
        // After a failed read the caller gets the same empty text as for several dates; only the
        // log tells them apart.
        logSwallowedError(QStringLiteral("getDateEtLieuChampionnatSiUnique"), e);
        return {};
    }
}

QString getCompetitionIds(const QString &sStructureNumec, int nChampionnatId)
{
    if (!iAccessDB)
        return {};
    try {
        return iAccessDB->getQueryStrListValue(
            QStringLiteral("SELECT FK_COMPETITIONS_ID FROM STRUCTURES_COMPETITIONS"
                           " WHERE FK_STRUCTURES_NUMEC = ? AND FK_CHAMPIONNATS_ID = ?"),
            false, {SqlStr(sStructureNumec), SqlInt(nChampionnatId)});
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("getCompetitionIds"), e);
        return {};
    }
}

TSqlSelect championnatsListSelect()
{
    // Gives a row per championship and structure link. The final inner join on STRUCTURES and the
    // FLAG_ACTIF test both discard championships without a link, despite the outer join before
    // them. NB_COMPETITIONS counts active links only, while NB_INSCRITS adds the structure's
    // entries over every competition of the championship: entries of 12, 0 and 5 give 17. With no
    // competition SUM is NULL, which COALESCE turns into 0.
    return {
        QStringLiteral(
            "SELECT CHAMPIONNATS.*, STRUCTURES_CHAMPIONNATS.FK_STRUCTURES_NUMEC,"
            " STRUCTURES_CHAMPIONNATS.DATE_HEURE_DERNIER_IMPORT,"
            " (SELECT COUNT(*) FROM STRUCTURES_COMPETITIONS SCP"
            "   WHERE SCP.FK_STRUCTURES_NUMEC = STRUCTURES_CHAMPIONNATS.FK_STRUCTURES_NUMEC"
            "     AND SCP.FK_CHAMPIONNATS_ID = CHAMPIONNATS.ID AND SCP.FLAG_ACTIF = 1) AS NB_COMPETITIONS,"
            // counted competition by competition, each on the entries' (structure, competition) index: a join
            // of the two would be driven by the structure's entries, every one of them
            " COALESCE((SELECT SUM((SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES IJ"
            "   WHERE IJ.FK_STRUCTURES_NUMEC = STRUCTURES_CHAMPIONNATS.FK_STRUCTURES_NUMEC"
            "     AND IJ.FK_COMPETITIONS_ID = C.ID))"
            "   FROM COMPETITIONS C WHERE C.FK_CHAMPIONNATS_ID = CHAMPIONNATS.ID), 0)"
            "   AS NB_INSCRITS,"
            " SPORTS.LIBELLE AS SPORTS_LIBELLE, MODE_SPORTS.LIBELLE AS MODE_SPORTS_LIBELLE,"
            " TYPE_SPORTS.LIBELLE AS TYPE_SPORTS_LIBELLE, NIVEAUX.LIBELLE AS NIVEAUX_LIBELLE, STRUCTURES.NOM AS "
            "STRUCTURE_NOM"
            " FROM CHAMPIONNATS"
            " JOIN SPORTS ON SPORTS.ID = CHAMPIONNATS.FK_SPORTS_ID"
            " JOIN MODE_SPORTS ON MODE_SPORTS.ID = CHAMPIONNATS.FK_MODE_SPORTS_ID"
            " JOIN NIVEAUX ON NIVEAUX.ID = CHAMPIONNATS.FK_NIVEAUX_ID"
            " LEFT OUTER JOIN TYPE_SPORTS ON TYPE_SPORTS.ID = CHAMPIONNATS.FK_TYPE_SPORTS_ID"
            " LEFT OUTER JOIN STRUCTURES_CHAMPIONNATS ON STRUCTURES_CHAMPIONNATS.FK_CHAMPIONNATS_ID = CHAMPIONNATS.ID"
            " JOIN STRUCTURES ON STRUCTURES.NUMEC_STRUCTURE = STRUCTURES_CHAMPIONNATS.FK_STRUCTURES_NUMEC"
            " WHERE STRUCTURES_CHAMPIONNATS.FLAG_ACTIF = 1"),
        {}};
}

TSqlSelect championnatSelect(const QString &sStructureNumec, int nChampionnatId)
{
    TSqlSelect select = championnatsListSelect();
    // The list's text must end inside its WHERE clause for this AND to attach to it: an ORDER BY
    // added there would break this statement. addWhereClause does not fit here, since it would see
    // no parameters yet and write a second WHERE.
    select.sql += QStringLiteral(" AND CHAMPIONNATS.ID = ? AND STRUCTURES_CHAMPIONNATS.FK_STRUCTURES_NUMEC = ?");
    // Championship first, then structure, in the order of the placeholders and not of the
    // function's arguments.
    select.params = {SqlInt(nChampionnatId), SqlStr(sStructureNumec)};
    return select;
}

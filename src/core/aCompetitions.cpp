/*
 * Writes competitions and the sex-and-category pairs admitted in their events, reads them back as
 * labels, sets and lists, and builds the SELECTs of two lists without running them. The writers
 * keep one row of COMPETITIONS_EPREUVES_GENRE_CAT per competition, event and pair, so a query that
 * wants events or sexes rather than pairs has to remove the repeats itself. Both writers go
 * through execWriterSQL, which shows a database error and answers false. The joined-label readers
 * share listOf, which logs an error and answers an empty text; the other readers catch nothing, so
 * their callers must be ready for exceptions.
 */
#include "core/aCompetitions.h"

#include "core/aCommon.h"
#include "core/uConstantes.h"

namespace {

// Runs a query that gives one text column and joins its rows. The SQL must hold exactly two
// placeholders, the competition first and the event second, because the values are bound by
// position.
QString listOf(const QString &sql, int nCompetitionId, int nEpreuveId)
{
    if (!iAccessDB)
        return {};
    try {
        return iAccessDB->getQueryStrListValue(sql, false, {SqlInt(nCompetitionId), SqlInt(nEpreuveId)});
    } catch (const std::exception &e) {
        // An error ends here as an empty text, so a caller cannot tell a failed query from an
        // event that has no pair.
        logSwallowedError(QStringLiteral("aCompetitions"), e);
        return {};
    }
}

} // namespace

bool insertOrUpdateCompetition(int nId, const QString &nom, int nChampionnatId)
{
    // MATCHING (ID) makes the identifier decide: a known ID has its name and championship
    // overwritten, an unknown one is inserted. The answer is also false when no database is open.
    return execWriterSQL(
        QStringLiteral("insertOrUpdateCompetition"),
        QStringLiteral("UPDATE OR INSERT INTO COMPETITIONS (ID, NOM, FK_CHAMPIONNATS_ID) VALUES (?, ?, ?)"
                       " MATCHING (ID)"),
        {SqlInt(nId), SqlStr(nom), SqlIntOrNull(nChampionnatId)});
}

bool insertOrUpdateCompetitionEpreuveGenreCategorie(int nCompetitionId, int nEpreuveId, int nGenreCategorieId)
{
    // All three columns are in MATCHING, so writing the same triple again finds the existing row
    // and adds no duplicate; a caller can repeat an import without testing first.
    return execWriterSQL(
        QStringLiteral("insertOrUpdateCompetitionEpreuveGenreCategorie"),
        QStringLiteral("UPDATE OR INSERT INTO COMPETITIONS_EPREUVES_GENRE_CAT (FK_COMPETITIONS_ID, FK_EPREUVES_ID,"
                       " FK_GENRE_CATEGORIES_ID) VALUES (?, ?, ?)"
                       " MATCHING (FK_COMPETITIONS_ID, FK_EPREUVES_ID, FK_GENRE_CATEGORIES_ID)"),
        {SqlInt(nCompetitionId), SqlInt(nEpreuveId), SqlInt(nGenreCategorieId)});
}

bool existCompetitionEpreuve(int nCompetitionId, int nEpreuveid)
{
    if (!iAccessDB)
        return false;
    // Counts the pairs admitted in the event: with three sex-and-category pairs the count is 3 and
    // the answer true. The 0 is the value to use when the query gives none, which reads as "does
    // not exist".
    return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM COMPETITIONS_EPREUVES_GENRE_CAT"
                                                      " WHERE FK_COMPETITIONS_ID = ? AND FK_EPREUVES_ID = ?"),
                                       0, {SqlInt(nCompetitionId), SqlInt(nEpreuveid)}) > 0;
}

QSet<QPair<int, int>> getCompetitionsEpreuves(int nChampionnatId)
{
    QSet<QPair<int, int>> pairs;
    // DISTINCT because an event has one row per sex-and-category pair: competition 12 with event 5
    // open to four pairs would otherwise come back four times. The join is there only to reach the
    // championship, which the pairs table is not asked for.
    auto ds = connectedDB().getQueryDataset(
        QStringLiteral("SELECT DISTINCT CEGC.FK_COMPETITIONS_ID, CEGC.FK_EPREUVES_ID"
                       " FROM COMPETITIONS_EPREUVES_GENRE_CAT CEGC"
                       " JOIN COMPETITIONS C ON C.ID = CEGC.FK_COMPETITIONS_ID WHERE C.FK_CHAMPIONNATS_ID = ?"),
        {SqlInt(nChampionnatId)});
    for (const QVariantList row : ds->rows())
        pairs.insert({row.at(0).toInt(), row.at(1).toInt()});
    return pairs;
}

QString getCompetitionLibelle(int nCompetition)
{
    if (!iAccessDB)
        return {};
    return iAccessDB->getQueryStrValue(QStringLiteral("SELECT COMPETITIONS.NOM FROM COMPETITIONS WHERE ID = ?"),
                                       {SqlInt(nCompetition)});
}

QString getGenreCategoryCompetition(int nCompetitionId, int nEpreuveid)
{
    return listOf(QStringLiteral("SELECT GC.LIBELLE FROM COMPETITIONS_EPREUVES_GENRE_CAT CEGC"
                                 " JOIN GENRE_CATEGORIES GC ON GC.ID = CEGC.FK_GENRE_CATEGORIES_ID"
                                 " WHERE CEGC.FK_COMPETITIONS_ID = ? AND CEGC.FK_EPREUVES_ID = ?"),
                  nCompetitionId, nEpreuveid);
}

QString getCategoryCompetition(int nCompetitionId, int nEpreuveid)
{
    // No DISTINCT here: a category label comes once per pair, so an event open to two sexes of the
    // same category lists that label twice. Without an ORDER BY the order of the labels is not
    // fixed either.
    return listOf(QStringLiteral("SELECT C.LIBELLE_LONG FROM COMPETITIONS_EPREUVES_GENRE_CAT CEGC"
                                 " JOIN GENRE_CATEGORIES GC ON GC.ID = CEGC.FK_GENRE_CATEGORIES_ID"
                                 " JOIN CATEGORIES C ON C.ID = GC.FK_CATEGORIES_ID"
                                 " WHERE CEGC.FK_COMPETITIONS_ID = ? AND CEGC.FK_EPREUVES_ID = ?"),
                  nCompetitionId, nEpreuveid);
}

QString getGenresCompetition(int nCompetitionId, int nEpreuveid)
{
    // Several categories of one sex share the same short code, so DISTINCT is what keeps each code
    // to a single mention in the joined text.
    return listOf(QStringLiteral("SELECT DISTINCT G.LIBELLE_COURT FROM COMPETITIONS_EPREUVES_GENRE_CAT CEGC"
                                 " JOIN GENRE_CATEGORIES GC ON GC.ID = CEGC.FK_GENRE_CATEGORIES_ID"
                                 " JOIN GENRES G ON G.ID = GC.FK_GENRES_ID"
                                 " WHERE CEGC.FK_COMPETITIONS_ID = ? AND CEGC.FK_EPREUVES_ID = ?"),
                  nCompetitionId, nEpreuveid);
}

QHash<int, QString> getCompetitionsLibelles(int nChampionnatId)
{
    QHash<int, QString> names;
    if (!iAccessDB)
        return names;
    // A competition whose championship was written NULL matches no value of the WHERE, so it is
    // never among these names.
    const auto ds = iAccessDB->getQueryDataset(
        QStringLiteral("SELECT ID, NOM FROM COMPETITIONS WHERE FK_CHAMPIONNATS_ID = ?"), {SqlInt(nChampionnatId)});
    for (const QVariantList row : ds->rows())
        names.insert(row.at(0).toInt(), row.at(1).toString());
    return names;
}

QVector<QPair<QString, QString>> getGenresCategoriesCompetition(int nCompetitionId, int nEpreuveId)
{
    QVector<QPair<QString, QString>> pairs;
    // Keeps each sex tied to its category, which the separately joined texts of
    // getGenresCompetition and getCategoryCompetition cannot do. The sort is done by the database
    // on the stored labels, before the trimming below.
    const auto ds = connectedDB().getQueryDataset(
        QStringLiteral("SELECT G.LIBELLE_COURT, C.LIBELLE_LONG FROM COMPETITIONS_EPREUVES_GENRE_CAT CEGC"
                       " JOIN GENRE_CATEGORIES GC ON GC.ID = CEGC.FK_GENRE_CATEGORIES_ID"
                       " JOIN GENRES G ON G.ID = GC.FK_GENRES_ID"
                       " JOIN CATEGORIES C ON C.ID = GC.FK_CATEGORIES_ID"
                       " WHERE CEGC.FK_COMPETITIONS_ID = ? AND CEGC.FK_EPREUVES_ID = ?"
                       " ORDER BY G.LIBELLE_COURT, C.LIBELLE_LONG"),
        {SqlInt(nCompetitionId), SqlInt(nEpreuveId)});
    for (const QVariantList row : ds->rows())
        pairs.append({row.at(0).toString().trimmed(), row.at(1).toString().trimmed()});
    return pairs;
}

// Builds the text and its values together. The counts of days, entries and relays are taken per
// competition, event and structure, not per sex-and-category pair, so they repeat on each row of
// the event: 12 entries in an event with three pairs show 12 on three rows, and adding up the rows
// would give 36. When the structure has the competition in two sub-championships, HAVING leaves
// the subquery without a row, and the outer join then keeps the line with a null sub-championship.
TSqlSelect competitionsListSelect(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId)
{
    // The sub-championship is named only when it is the competition's one for the structure: a
    // competition shared by several names none of them rather than the first for every event.
    QString sql = QStringLiteral(
        "SELECT cegt.fk_competitions_id, c.nom, c.date_heure_debut, c.fk_championnats_id, ch.fk_sports_id,"
        " cegt.fk_epreuves_id, ep.nom AS ep_nom, cegt.fk_genre_categories_id, gc.libelle, gc.fk_categories_id,"
        " gc.fk_genres_id, gr.libelle_court AS genre_lib,"
        " (SELECT COUNT(numero) FROM journees WHERE journees.fk_competitions_id = cegt.fk_competitions_id"
        "    AND journees.fk_epreuves_id = cegt.fk_epreuves_id AND journees.fk_structures_numec = ?) AS nb_journees,"
        " (SELECT COUNT(*) FROM inscriptions_journees ij WHERE ij.fk_competitions_id = cegt.fk_competitions_id"
        "    AND ij.fk_epreuves_id = cegt.fk_epreuves_id AND ij.fk_structures_numec = ? AND ij.flag_actif = 1) AS "
        "nb_inscrits,"
        " (SELECT COUNT(*) FROM relais r WHERE r.competition_id = cegt.fk_competitions_id"
        "    AND r.epreuve_id = cegt.fk_epreuves_id AND r.structure_numec = ?) AS nb_relais,"
        " sc.id AS sschp_id, sc.nom AS sschp_nom"
        " FROM competitions_epreuves_genre_cat cegt"
        " JOIN competitions c ON c.id = cegt.fk_competitions_id"
        " JOIN championnats ch ON ch.id = c.fk_championnats_id"
        " JOIN genre_categories gc ON gc.id = cegt.fk_genre_categories_id"
        " JOIN genres gr ON gr.id = gc.fk_genres_id"
        " JOIN epreuves ep ON ep.id = cegt.fk_epreuves_id"
        " LEFT OUTER JOIN sous_championnats sc ON sc.id = (SELECT MIN(scc.fk_sous_championnats_id)"
        "    FROM sous_championnats_competitions scc WHERE scc.fk_competitions_id = c.id AND scc.fk_structures_numec = "
        "? HAVING COUNT(DISTINCT scc.fk_sous_championnats_id) = 1)");
    const QVariant numec = SqlStr(sStructureNumec);
    // Values are bound in the order of the question marks: the structure serves the three counts,
    // then the sub-championship subquery. A placeholder added to the SELECT above needs its value
    // at the same rank here.
    SqlParams params{numec, numec, numec, numec};
    if (nCompetitionId == EMPTY_INT_ID) {
        // Only this branch asks for an active link between the structure and the competition. It
        // adds two values, which makes six in all against five for a single competition.
        sql +=
            QStringLiteral(" WHERE cegt.fk_competitions_id IN (SELECT fk_competitions_id FROM structures_competitions"
                           "   WHERE fk_structures_numec = ? AND fk_championnats_id = ? AND flag_actif = 1)");
        params << numec << SqlInt(nChampionnatId);
    } else {
        // A competition asked for by its identifier is listed even when the structure's link to it
        // is switched off or absent.
        sql += QStringLiteral(" WHERE cegt.fk_competitions_id = ?");
        params << SqlInt(nCompetitionId);
    }
    // Must stay the last piece added. Since the text then ends with the sort, addWhereClause,
    // which appends at the end, cannot be used on the result.
    sql += QStringLiteral(" ORDER BY c.nom ASC, ep.nom ASC");
    return {sql, params};
}

TSqlSelect competitionsEpreuvesGenresListSelect()
{
    // No WHERE, no sort and no bound value, so addWhereClause can still narrow it: the first
    // condition added will open the WHERE.
    return {QStringLiteral(
                "SELECT GENRE_CATEGORIES.LIBELLE, COMPETITIONS_EPREUVES_GENRE_CAT.FK_COMPETITIONS_ID, "
                "COMPETITIONS_EPREUVES_GENRE_CAT.FK_EPREUVES_ID FROM COMPETITIONS_EPREUVES_GENRE_CAT JOIN "
                "GENRE_CATEGORIES ON GENRE_CATEGORIES.ID = COMPETITIONS_EPREUVES_GENRE_CAT.FK_GENRE_CATEGORIES_ID"),
            {}};
}

QVector<QPair<int, QString>> getSportEpreuvesGroupes(int nSportId)
{
    QVector<QPair<int, QString>> rows;
    if (!iAccessDB)
        return rows;
    // An event that belongs to two groups of the sport gives two entries, which is why the answer
    // is a list of pairs and not a table keyed by event.
    auto ds =
        iAccessDB->getQueryDataset(QStringLiteral("SELECT SEG.FK_EPREUVES_ID, G.NOM FROM SPORTS_EPREUVES_GROUPES SEG"
                                                  " JOIN GROUPES G ON G.ID = SEG.FK_GROUPES_ID"
                                                  " WHERE SEG.FK_SPORTS_ID = ?"),
                                   {SqlInt(nSportId)});
    for (ds->first(); !ds->eof(); ds->next())
        rows.append({ds->value(0).toInt(), ds->value(1).toString()});
    return rows;
}

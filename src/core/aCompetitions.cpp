#include "core/aCompetitions.h"

#include "core/aCommon.h"

namespace {

QString listOf(const QString &sql, int nCompetitionId, int nEpreuveId)
{
    if (!iAccessDB)
        return {};
    try {
        return iAccessDB->getQueryStrListValue(sql, false, {SqlInt(nCompetitionId), SqlInt(nEpreuveId)});
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("aCompetitions"), e);
        return {};
    }
}

} // namespace

bool insertOrUpdateCompetition(int nId, const QString &nom, int nChampionnatId)
{
    return execWriterSQL(
        QStringLiteral("insertOrUpdateCompetition"),
        QStringLiteral("UPDATE OR INSERT INTO COMPETITIONS (ID, NOM, FK_CHAMPIONNATS_ID) VALUES (?, ?, ?)"
                       " MATCHING (ID)"),
        {SqlInt(nId), SqlStr(nom), SqlIntOrNull(nChampionnatId)});
}

bool insertOrUpdateCompetitionEpreuveGenreCategorie(int nCompetitionId, int nEpreuveId, int nGenreCategorieId)
{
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
    return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM COMPETITIONS_EPREUVES_GENRE_CAT"
                                                      " WHERE FK_COMPETITIONS_ID = ? AND FK_EPREUVES_ID = ?"),
                                       0, {SqlInt(nCompetitionId), SqlInt(nEpreuveid)}) > 0;
}

QSet<QPair<int, int>> getCompetitionsEpreuves(int nChampionnatId)
{
    QSet<QPair<int, int>> pairs;
    auto ds = connectedDB().getQueryDataset(
        QStringLiteral("SELECT DISTINCT CEGC.FK_COMPETITIONS_ID, CEGC.FK_EPREUVES_ID"
                       " FROM COMPETITIONS_EPREUVES_GENRE_CAT CEGC"
                       " JOIN COMPETITIONS C ON C.ID = CEGC.FK_COMPETITIONS_ID WHERE C.FK_CHAMPIONNATS_ID = ?"),
        {SqlInt(nChampionnatId)});
    for (const QVariantList &row : ds->rows())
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
    return listOf(QStringLiteral("SELECT C.LIBELLE_LONG FROM COMPETITIONS_EPREUVES_GENRE_CAT CEGC"
                                 " JOIN GENRE_CATEGORIES GC ON GC.ID = CEGC.FK_GENRE_CATEGORIES_ID"
                                 " JOIN CATEGORIES C ON C.ID = GC.FK_CATEGORIES_ID"
                                 " WHERE CEGC.FK_COMPETITIONS_ID = ? AND CEGC.FK_EPREUVES_ID = ?"),
                  nCompetitionId, nEpreuveid);
}

QString getGenresCompetition(int nCompetitionId, int nEpreuveid)
{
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
    const auto ds = iAccessDB->getQueryDataset(
        QStringLiteral("SELECT ID, NOM FROM COMPETITIONS WHERE FK_CHAMPIONNATS_ID = ?"), {SqlInt(nChampionnatId)});
    for (const QVariantList &row : ds->rows())
        names.insert(row.at(0).toInt(), row.at(1).toString());
    return names;
}

QVector<QPair<QString, QString>> getGenresCategoriesCompetition(int nCompetitionId, int nEpreuveId)
{
    QVector<QPair<QString, QString>> pairs;
    const auto ds = connectedDB().getQueryDataset(
        QStringLiteral("SELECT G.LIBELLE_COURT, C.LIBELLE_LONG FROM COMPETITIONS_EPREUVES_GENRE_CAT CEGC"
                       " JOIN GENRE_CATEGORIES GC ON GC.ID = CEGC.FK_GENRE_CATEGORIES_ID"
                       " JOIN GENRES G ON G.ID = GC.FK_GENRES_ID"
                       " JOIN CATEGORIES C ON C.ID = GC.FK_CATEGORIES_ID"
                       " WHERE CEGC.FK_COMPETITIONS_ID = ? AND CEGC.FK_EPREUVES_ID = ?"
                       " ORDER BY G.LIBELLE_COURT, C.LIBELLE_LONG"),
        {SqlInt(nCompetitionId), SqlInt(nEpreuveId)});
    for (const QVariantList &row : ds->rows())
        pairs.append({row.at(0).toString().trimmed(), row.at(1).toString().trimmed()});
    return pairs;
}

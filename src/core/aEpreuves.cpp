/*
 * Writes events and reads their names and pair labels, either through the shared database access
 * or as select texts handed back to the caller. The direct readers first test iAccessDB and give
 * an empty result without a connection. The list functions run nothing themselves: they return the
 * SQL with an empty parameter list.
 */
#include "core/aEpreuves.h"

#include "core/aCommon.h"

#include <QRegularExpression>

bool insertOrUpdateEpreuve(int nId, const QString &nom)
{
    return execWriterSQL(QStringLiteral("insertOrUpdateEpreuve"),
                         QStringLiteral("UPDATE OR INSERT INTO EPREUVES (ID, NOM) VALUES (?, ?) MATCHING (ID)"),
                         {SqlInt(nId), SqlStr(nom)});
}

QString getEpreuveLibelle(int nEpreuve)
{
    if (!iAccessDB)
        return {};
    return iAccessDB->getQueryStrValue(QStringLiteral("SELECT EPREUVES.NOM FROM EPREUVES WHERE ID = ?"),
                                       {SqlInt(nEpreuve)});
}

QString getGenreCatForCompetitionEpreuve(int nCompetition, int nEpreuve)
{
    if (!iAccessDB)
        return {};
    try {
        // The inner join drops a link whose pair is absent from GENRE_CATEGORIES. Labels follow
        // the pair identifier, not the alphabet: pairs 2 "BG" and 5 "BF" give "BG,BF".
        QString s = iAccessDB->getQueryStrListValue(
            QStringLiteral(
                "SELECT GENRE_CATEGORIES.LIBELLE FROM COMPETITIONS_EPREUVES_GENRE_CAT"
                " JOIN GENRE_CATEGORIES ON GENRE_CATEGORIES.ID = COMPETITIONS_EPREUVES_GENRE_CAT.FK_GENRE_CATEGORIES_ID"
                " WHERE COMPETITIONS_EPREUVES_GENRE_CAT.FK_COMPETITIONS_ID = ?"
                "   AND COMPETITIONS_EPREUVES_GENRE_CAT.FK_EPREUVES_ID = ?"
                // one order whatever the transaction's plan: the same event reads alike in every upload
                " ORDER BY COMPETITIONS_EPREUVES_GENRE_CAT.FK_GENRE_CATEGORIES_ID"),
            true, {SqlInt(nCompetition), SqlInt(nEpreuve)});
        // Removes blanks inside labels as well as around them, so "B F, B G" becomes "BF,BG".
        s.remove(QRegularExpression(QStringLiteral("\\s")));
        return s;
    } catch (const std::exception &e) {
        // A failed read is logged and looks like an event without pairs to the caller.
        logSwallowedError(QStringLiteral("getGenreCatForCompetitionEpreuve"), e);
        return {};
    }
}

QHash<int, QString> getEpreuvesLibelles()
{
    QHash<int, QString> names;
    if (!iAccessDB)
        return names;
    const auto ds = iAccessDB->getQueryDataset(QStringLiteral("SELECT ID, NOM FROM EPREUVES"));
    // Columns are read by position, so ID must stay first and NOM second in the select.
    for (const QVariantList row : ds->rows())
        names.insert(row.at(0).toInt(), row.at(1).toString());
    return names;
}

TSqlSelect epreuvesListSelect()
{
    return {QStringLiteral("SELECT * FROM EPREUVES"), {}};
}

TSqlSelect epreuvesGroupesListSelect()
{
    return {QStringLiteral(
                "SELECT GROUPES.NOM  AS GROUPE_NOM, FK_SPORTS_ID, FK_EPREUVES_ID    FROM SPORTS_EPREUVES_GROUPES    "
                "JOIN GROUPES ON GROUPES.id = SPORTS_EPREUVES_GROUPES.FK_GROUPES_ID"),
            {}};
}

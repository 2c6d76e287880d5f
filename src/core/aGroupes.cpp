/*
 * Stores the groups of events and their links to the events of a sport, and reads the group names
 * back as text. A link joins a sport, an event and a group, so one event may belong to several
 * groups. The upserts add to that set without replacing it: to change an event's groups,
 * removeSportEpreuveGroupe comes first.
 */
#include "core/aGroupes.h"

#include "core/aCommon.h"

bool insertOrUpdateGroupe(int nGroupeId, const QString &sNom)
{
    return execWriterSQL(QStringLiteral("insertOrUpdateGroupe"),
                         QStringLiteral("UPDATE OR INSERT INTO GROUPES (ID, NOM) VALUES (?, ?) MATCHING (ID)"),
                         {SqlInt(nGroupeId), SqlStr(sNom)});
}

// All three columns form the key, so repeating the call leaves a single row.
bool insertOrUpdateSportEpreuveGroupe(int nSportId, int nEpreuveId, int nGroupeId)
{
    return execWriterSQL(
        QStringLiteral("insertOrUpdateSportEpreuveGroupe"),
        QStringLiteral("UPDATE OR INSERT INTO SPORTS_EPREUVES_GROUPES (FK_SPORTS_ID, FK_EPREUVES_ID, FK_GROUPES_ID)"
                       " VALUES (?, ?, ?) MATCHING (FK_SPORTS_ID, FK_EPREUVES_ID, FK_GROUPES_ID)"),
        {SqlInt(nSportId), SqlInt(nEpreuveId), SqlInt(nGroupeId)});
}

void removeSportEpreuveGroupe(int nSportId, int nEpreuveId)
{
    if (!iAccessDB)
        return;
    iAccessDB->execSQL(
        QStringLiteral("DELETE FROM SPORTS_EPREUVES_GROUPES WHERE FK_SPORTS_ID = ? AND FK_EPREUVES_ID = ?"),
        {SqlInt(nSportId), SqlInt(nEpreuveId)});
}

QString getGroupeEpreuveSport(int nSportId, int nEpreuveId)
{
    if (!iAccessDB)
        return {};
    try {
        return iAccessDB->getQueryStrListValue(
            QStringLiteral("SELECT GROUPES.NOM AS GROUPE_NOM FROM SPORTS_EPREUVES_GROUPES"
                           " JOIN GROUPES ON GROUPES.ID = SPORTS_EPREUVES_GROUPES.FK_GROUPES_ID"
                           " WHERE FK_SPORTS_ID = ? AND FK_EPREUVES_ID = ?"),
            true, {SqlInt(nSportId), SqlInt(nEpreuveId)});
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("getGroupeEpreuveSport"), e);
        return {};
    }
}

// An event without a group has no entry in the result.
QHash<int, QString> getGroupesEpreuvesSport(int nSportId)
{
    QHash<int, QString> groupes;
    if (!iAccessDB)
        return groupes;
    const auto ds =
        iAccessDB->getQueryDataset(QStringLiteral("SELECT SEG.FK_EPREUVES_ID, G.NOM FROM SPORTS_EPREUVES_GROUPES SEG"
                                                  " JOIN GROUPES G ON G.ID = SEG.FK_GROUPES_ID"
                                                  " WHERE SEG.FK_SPORTS_ID = ?"),
                                   {SqlInt(nSportId)});
    for (const QVariantList row : ds->rows()) {
        // The first access creates an empty string, which tells a first name from a later one: the
        // rows (7, COURSES) and (7, RELAIS) give "COURSES" and then "COURSES, RELAIS" for event 7.
        QString &g = groupes[row.at(0).toInt()];
        g = g.isEmpty() ? row.at(1).toString() : g + QStringLiteral(", ") + row.at(1).toString();
    }
    return groupes;
}

TSqlSelect groupesListSelect()
{
    return {QStringLiteral("SELECT * FROM GROUPES"), {}};
}

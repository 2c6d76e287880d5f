/*
 * Reads, writes and deletes the young officials stored for one structure and one championship,
 * through connectedDB(). The statements bind their values as parameters and select on structure
 * and championship, to which the write and the delete add the student's numec. Reading fills the
 * nested records by column position, then sorts the rows again for a human reader. Writing sends
 * the whole list through one batch.
 */
#include "sports/climbing/rules/aEscaladeJeunesOfficiels.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "platform/TextOrder.h"

#include <algorithm>

std::vector<rEscaladeJeuneOfficiel> getEscaladeJeunesOfficiels(const QString &sStructureNumec, int nChampionnatId)
{
    std::vector<rEscaladeJeuneOfficiel> l;
    // The positions 0 to 8 read below follow this column list: a column moved or inserted here
    // must move there too.
    const auto ds = connectedDB().getQueryDataset(
        QStringLiteral("SELECT ELEVE_NUMEC, ELEVE_NOM, ELEVE_PRENOM, SIGLE, ASSOCIATION, VILLE, EVAL_PRATIQUE,"
                       " EVAL_THEORIQUE, VALIDATION FROM ESCALADE_JEUNES_OFFICIELS"
                       " WHERE STRUCTURES_NUMEC = ? AND CHAMPIONNATS_ID = ?"
                       " ORDER BY ELEVE_NOM, ELEVE_PRENOM, ELEVE_NUMEC"),
        {SqlStr(sStructureNumec), SqlInt(nChampionnatId)});
    for (const QVariantList row : ds->rows()) {
        rEscaladeJeuneOfficiel j;
        j.eleve = {row.at(0).toString(), row.at(1).toString(), row.at(2).toString()};
        j.association = {row.at(3).toString(), row.at(4).toString(), row.at(5).toString()};
        j.evaluations = {row.at(6).toInt(), row.at(7).toInt(), row.at(8).toInt()};
        l.push_back(std::move(j));
    }
    // the query's order is the code points'; a reader's puts "BÉNARD" before "BOËDEC"
    std::stable_sort(l.begin(), l.end(), [](const rEscaladeJeuneOfficiel &a, const rEscaladeJeuneOfficiel &b) {
        // Two students with the same surname and first name compare as equal here; the stable sort
        // then leaves them in the query's order, by ELEVE_NUMEC.
        const int nom = compareTextOrder(a.eleve.nom, b.eleve.nom);
        return nom != 0 ? nom < 0 : compareTextOrder(a.eleve.prenom, b.eleve.prenom) < 0;
    });
    return l;
}

void updateOrInsertEscaladeJeunesOfficiels(const QString &sStructureNumec, int nChampionnatId,
                                           const std::vector<rEscaladeJeuneOfficiel> &jeunesOfficiels)
{
    // An empty list leaves before a batch is opened. It does not clear the championship: rows
    // already stored stay.
    if (jeunesOfficiels.empty())
        return;
    TSqlBatch batch(connectedDB());
    // Students missing from the list keep their stored row, since nothing is deleted first.
    for (const rEscaladeJeuneOfficiel &j : jeunesOfficiels)
        batch.exec(QStringLiteral("UPDATE OR INSERT INTO ESCALADE_JEUNES_OFFICIELS(STRUCTURES_NUMEC, CHAMPIONNATS_ID,"
                                  " ELEVE_NUMEC, ELEVE_NOM, ELEVE_PRENOM, SIGLE, ASSOCIATION, VILLE, EVAL_PRATIQUE,"
                                  " EVAL_THEORIQUE, VALIDATION) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                                  " MATCHING (STRUCTURES_NUMEC, CHAMPIONNATS_ID, ELEVE_NUMEC)"),
                   {SqlStr(sStructureNumec), SqlInt(nChampionnatId), SqlStr(j.eleve.numec), SqlStr(j.eleve.nom),
                    SqlStr(j.eleve.prenom), SqlStr(j.association.sigle), SqlStr(j.association.nom),
                    SqlStr(j.association.ville), SqlInt(j.evaluations.pratique), SqlInt(j.evaluations.theorique),
                    SqlInt(j.evaluations.validation)});
    batch.commit();
}

void deleteEscaladeJeuneOfficiel(const QString &sStructureNumec, int nChampionnatId, const QString &sEleveNumec)
{
    // These are the columns the write matches on, so the row removed is the one a new write would
    // have updated.
    connectedDB().execSQL(QStringLiteral("DELETE FROM ESCALADE_JEUNES_OFFICIELS WHERE STRUCTURES_NUMEC = ?"
                                         " AND CHAMPIONNATS_ID = ? AND ELEVE_NUMEC = ?"),
                          {SqlStr(sStructureNumec), SqlInt(nChampionnatId), SqlStr(sEleveNumec)});
}

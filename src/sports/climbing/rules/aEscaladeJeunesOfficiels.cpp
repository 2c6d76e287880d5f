#include "sports/climbing/rules/aEscaladeJeunesOfficiels.h"

#include "core/DataModSGBD.h"

std::vector<rEscaladeJeuneOfficiel> getEscaladeJeunesOfficiels(const QString &sStructureNumec, int nChampionnatId)
{
    std::vector<rEscaladeJeuneOfficiel> l;
    const auto ds = connectedDB().getQueryDataset(
        QStringLiteral("SELECT ELEVE_NUMEC, ELEVE_NOM, ELEVE_PRENOM, SIGLE, ASSOCIATION, VILLE, EVAL_PRATIQUE,"
                       " EVAL_THEORIQUE, VALIDATION FROM ESCALADE_JEUNES_OFFICIELS"
                       " WHERE STRUCTURES_NUMEC = ? AND CHAMPIONNATS_ID = ?"
                       " ORDER BY ELEVE_NOM, ELEVE_PRENOM, ELEVE_NUMEC"),
        {SqlStr(sStructureNumec), SqlInt(nChampionnatId)});
    for (const QVariantList &row : ds->rows()) {
        rEscaladeJeuneOfficiel j;
        j.eleve = {row.at(0).toString(), row.at(1).toString(), row.at(2).toString()};
        j.association = {row.at(3).toString(), row.at(4).toString(), row.at(5).toString()};
        j.evaluations = {row.at(6).toInt(), row.at(7).toInt(), row.at(8).toInt()};
        l.push_back(std::move(j));
    }
    return l;
}

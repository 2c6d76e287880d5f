/*
 * One query reads the heat and lane rows of a competition and event, and the loop folds them into
 * one slot per student.
 */
#include "sports/swimming/rules/aNatationAffectationAuto.h"

#include "core/DataModSGBD.h"

QHash<QString, recSlotUtilise> getSlotsUtilises(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                                int nCodeSerie, int nCodeCouloir)
{
    QHash<QString, recSlotUtilise> utilises;
    if (!iAccessDB)
        return utilises;
    auto q = iAccessDB->getQueryResult(
        QStringLiteral(
            "SELECT NUMEC_ELEVE, TYPE_RESULTAT, VALEUR_RESULTAT FROM RESULTATS"
            " WHERE STRUCTURE_NUMEC = ? AND COMPETITION_ID = ? AND EPREUVE_ID = ? AND TYPE_RESULTAT IN (?, ?)"),
        true,
        {SqlStr(sStructureNumec), SqlInt(nCompetitionId), SqlInt(nEpreuveId), SqlInt(nCodeSerie),
         SqlInt(nCodeCouloir)});
    for (; !q->eof(); q->next()) {
        // The first row of a student creates a 0/0 slot and the next completes it, so row order
        // does not matter: heat "2" and lane "5" give {2, 5}. A missing row or unreadable number
        // leaves 0.
        recSlotUtilise &s = utilises[q->value(0).toString()];
        const int valeur = q->value(2).toString().trimmed().toInt();
        (q->value(1).toInt() == nCodeSerie ? s.serie : s.couloir) = valeur;
    }
    iAccessDB->releaseQuery(q);
    return utilises;
}

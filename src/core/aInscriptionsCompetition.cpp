/*
 * Builds the query, without running it, that reads one competition's results together with the
 * championship-level ones.
 */
#include "core/aInscriptionsCompetition.h"

#include "core/DataModSGBD.h"
#include "core/aResultats.h"

TSqlSelect resultatsCompetitionSelect(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId)
{
    // Each OR branch ties a structure key to its own competition test; the second accepts -9999 or
    // a competition of the championship, under the key from resultatStructureChampionnat.
    return {
        QStringLiteral("SELECT RESULTATS.* FROM RESULTATS"
                       " WHERE (RESULTATS.STRUCTURE_NUMEC = ? AND RESULTATS.COMPETITION_ID = ?)"
                       "    OR (RESULTATS.STRUCTURE_NUMEC = ?"
                       "        AND ((COMPETITION_ID = -9999)"
                       "          OR (COMPETITION_ID IN (SELECT ID FROM COMPETITIONS WHERE FK_CHAMPIONNATS_ID = ?))))"
                       " ORDER BY NUMEC_ELEVE, STRUCTURE_NUMEC, COMPETITION_ID, EPREUVE_ID, TYPE_RESULTAT"),
        {SqlStr(sStructureNumec), SqlInt(nCompetitionId),
         SqlStr(resultatStructureChampionnat(sStructureNumec, nChampionnatId)), SqlInt(nChampionnatId)}};
}

#include "sports/racket/rules/aRaquettesTableau.h"

#include "core/DataModSGBD.h"
#include "core/aResultats.h"
#include "model/uChampionnats.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"

QStringList getTableauMatchsStockes(int nCompetition, int nEpreuve, int nJournee)
{
    const auto code = [nJournee](int nCode) { return SqlInt(raquettesCodeJournee(nCode, nJournee)); };
    return iAccessDB->getQueryList(
        QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS"
                       " WHERE STRUCTURE_NUMEC = ? AND COMPETITION_ID = ? AND EPREUVE_ID = ?"
                       "   AND (TYPE_RESULTAT BETWEEN ? AND ? OR TYPE_RESULTAT BETWEEN ? AND ?)"),
        {SqlStr(igCurrentChampionnat.data.structure.numec), SqlInt(nCompetition), SqlInt(nEpreuve),
         code(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MIN), code(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MAX),
         code(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11), code(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15)});
}

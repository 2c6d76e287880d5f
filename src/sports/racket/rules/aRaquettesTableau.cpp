/*
 * Reads and renumbers rows of RESULTATS whose type code carries the day: each day has its own
 * block of codes, and a value's block tells its day. The read asks for one day's two ranges of
 * draw-match codes, while the upgrade shifts day-1 codes in place and then announces the change.
 */
#include "sports/racket/rules/aRaquettesTableau.h"

#include "core/DataModSGBD.h"
#include "core/aResultats.h"
#include "core/uResultatsChanges.h"
#include "model/uChampionnats.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"

QStringList getTableauMatchsStockes(int nCompetition, int nEpreuve, int nJournee)
{
    // Both bounds of a range move to the day's block together, so BETWEEN keeps its width whatever
    // the day.
    const auto code = [nJournee](int nCode) { return SqlInt(codeJournee(nCode, nJournee)); };
    return iAccessDB->getQueryList(
        QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS"
                       " WHERE STRUCTURE_NUMEC = ? AND COMPETITION_ID = ? AND EPREUVE_ID = ?"
                       "   AND (TYPE_RESULTAT BETWEEN ? AND ? OR TYPE_RESULTAT BETWEEN ? AND ?)"),
        {SqlStr(igCurrentChampionnat.data.structure.numec), SqlInt(nCompetition), SqlInt(nEpreuve),
         code(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MIN), code(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MAX),
         code(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11), code(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15)});
}

void moveRaquettesResultatsVersJournee()
{
    // the student's lowest day of the row's structure, competition and event
    const QString premiereJournee = QStringLiteral("(SELECT MIN(IJ.FK_JOURNEES_NUMERO) FROM INSCRIPTIONS_JOURNEES IJ"
                                                   "   JOIN INSCRIPTIONS I ON I.ID = IJ.FK_INSCRIPTIONS_ID"
                                                   "   JOIN ELEVES E ON E.FK_LICENCES_ID = I.FK_LICENCES_ID"
                                                   "  WHERE E.NUMEC_ELEVE = RESULTATS.NUMEC_ELEVE"
                                                   "    AND IJ.FK_STRUCTURES_NUMEC = RESULTATS.STRUCTURE_NUMEC"
                                                   "    AND IJ.FK_COMPETITIONS_ID = RESULTATS.COMPETITION_ID"
                                                   "    AND IJ.FK_EPREUVES_ID = RESULTATS.EPREUVE_ID)");
    // The shift is one block per day after the first: a lowest day of 3 adds two blocks, a lowest
    // day of 1 fails the last test and leaves the row. A student without any matching entry gives
    // a NULL minimum, which fails it too.
    iAccessDB->execSQL(
        QStringLiteral("UPDATE RESULTATS SET TYPE_RESULTAT = TYPE_RESULTAT + CAST(? AS INTEGER) * (%1 - 1)"
                       " WHERE (TYPE_RESULTAT = ? OR TYPE_RESULTAT BETWEEN ? AND ?) AND %1 > 1")
            .arg(premiereJournee),
        {SqlInt(TYPE_RESULTAT_RAQUETTES_BLOC_JOURNEE), SqlInt(TYPE_RESULTAT_RAQUETTES_CONSOLANTE),
         SqlInt(TYPE_RESULTAT_RAQUETTES_POULES_NUMERO), SqlInt(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15)});
    notifyResultatsChanged();
}

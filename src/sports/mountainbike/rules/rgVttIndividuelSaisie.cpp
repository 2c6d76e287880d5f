/*
 * Changes one rider's mountain-bike results in the store and in memory, keeping the two in step.
 * Changes are gathered as pairs of result type and value; ecrire stores them in one transaction,
 * then copies them into the fields that champ finds for their types. setEtat and toggleMaillot
 * build such pairs and, once they are written, have the places of the whole competition and event
 * computed again.
 */
#include "sports/mountainbike/rules/rgVttIndividuelSaisie.h"

#include "core/aCommon.h"
#include "core/aResultats.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/mountainbike/rules/rgVttIndividuel.h"
#include "sports/mountainbike/rules/rgVttSelection.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttResultatCodes.h"

// Gate codes form two consecutive runs, gates 1 to 6 and gates 7 to 10, so gate 8 is the second
// run's start plus 1. The number is not checked, and callers here pass 1 to 10.
int TRgVttIndividuelSaisie::typeResultatPorte(int nPorte)
{
    return nPorte <= 6 ? TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_Z1S1 + nPorte - 1
                       : TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_Z2S1 + nPorte - 7;
}

int TRgVttIndividuelSaisie::typeResultatPassage(enumVttIndividuelTypeEpreuve type)
{
    switch (type) {
    case te_trial:
        return TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_PASSAGE;
    case te_speciale:
        return TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PASSAGE;
    case te_cross:
        return TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_PASSAGE;
    default:
        return EMPTY_INT_ID;
    }
}

// Gives the field itself, so that ecrire can assign through the pointer, or null for a type with
// no field here. Gate codes are computed, hence the loop before the switch.
int *TRgVttIndividuelSaisie::champ(recVttIndividuel &v, int nTypeResultat)
{
    for (int n = 1; n <= 10; ++n)
        if (nTypeResultat == typeResultatPorte(n))
            return &v.trial.portes.at(n);
    switch (nTypeResultat) {
    case TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_ETAT:
        return &v.trial.etat;
    case TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_PASSAGE:
        return &v.trial.ordre_de_passage;
    case TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_PENALITE:
        return &v.trial.penalite;
    case TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PERF:
        return &v.speciale.performance_en_ct;
    case TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_ETAT:
        return &v.speciale.etat;
    case TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PASSAGE:
        return &v.speciale.ordre_de_passage;
    case TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_TEMPS:
        return &v.cross.performance;
    case TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_ETAT:
        return &v.cross.etat;
    case TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_PASSAGE:
        return &v.cross.ordre_de_passage;
    case TYPE_RESULTAT_VTT_INDIVIDUEL_PENALITES_MAILLOT:
        return &v.penalites.maillot;
    case TYPE_RESULTAT_COMMON_EXAEQUO:
        return &v.exaequo_priorite;
    default:
        return nullptr;
    }
}

bool TRgVttIndividuelSaisie::ecrire(TInscription &inscription, const TVttValeurs &valeurs)
{
    const rInscription &d = inscription.data;
    // On failure the function returns before the entry is touched, so memory does not run ahead of
    // the store.
    if (!runWritesInTransaction(QStringLiteral("TFormVttIndividuelInput"), [&] {
            for (const auto &[type, valeur] : valeurs)
                mustWrite(TResultats::setIntInscriptionResultat(d, type, valeur));
        }))
        return false;
    // Reached after the transaction succeeded. A type unknown to champ is stored but changes
    // nothing in memory.
    for (const auto &[type, valeur] : valeurs)
        if (int *c = champ(vttIndividuelOf(inscription.data), type))
            *c = valeur;
    return true;
}

bool TRgVttIndividuelSaisie::setEtat(TInscription &inscription, enumVttIndividuelTypeEpreuve perimetre, int nEtat)
{
    const recVttIndividuel &v = vttIndividuelOf(inscription.data);
    const bool tous = perimetre == te_All;
    TVttValeurs valeurs;
    // A state already at the wanted value is not written again, whereas the gates and times in
    // scope are always emptied.
    const auto etat = [&](int nType, int nCourant) {
        if (nCourant != nEtat)
            valeurs.append({nType, nEtat});
    };
    if (tous || perimetre == te_trial) {
        // The gates are stored as EMPTY_INT_ID; the place calculation that follows turns them into
        // 0 in memory. The trial penalty is left alone.
        for (int n = 1; n <= 10; ++n)
            valeurs.append({typeResultatPorte(n), EMPTY_INT_ID});
        etat(TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_ETAT, v.trial.etat);
    }
    if (tous || perimetre == te_speciale) {
        valeurs.append({TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PERF, EMPTY_INT_ID});
        etat(TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_ETAT, v.speciale.etat);
    }
    if (tous || perimetre == te_cross) {
        valeurs.append({TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_TEMPS, EMPTY_INT_ID});
        etat(TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_ETAT, v.cross.etat);
    }
    // A scope such as te_None collects no value and ends here with false, as a failed write does.
    if (valeurs.isEmpty() || !ecrire(inscription, valeurs))
        return false;
    calculatePlaces(inscription.data.competition.id, inscription.data.epreuve.id);
    return true;
}

bool TRgVttIndividuelSaisie::toggleMaillot(TInscription &inscription)
{
    // A value other than 1, empty included, counts as off, so the first toggle sets 1.
    const int maillot = vttIndividuelOf(inscription.data).penalites.maillot == 1 ? 0 : 1;
    if (!ecrire(inscription, {{TYPE_RESULTAT_VTT_INDIVIDUEL_PENALITES_MAILLOT, maillot}}))
        return false;
    calculatePlaces(inscription.data.competition.id, inscription.data.epreuve.id);
    return true;
}

void TRgVttIndividuelSaisie::calculatePlaces(int nCompetitionId, int nEpreuveId, QStringList *feedback)
{
    // The whole event is ranked again, since one rider's change can move the others. The
    // parameters come from the set held by this object, not from a fresh one.
    vttIndividuel_CalculatePlacesAndPoints(FParametres.getParametres(nCompetitionId, nEpreuveId),
                                           vttInscriptionsOf(FInscriptions, nCompetitionId, nEpreuveId), feedback);
}

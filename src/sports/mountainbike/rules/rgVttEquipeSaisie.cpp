/*
 * Records what is entered for a team by copying it to each of its members' entries in the event,
 * since results are stored per entry and not per team. A write goes to the database first, then to
 * the entries in memory, then to the reduced time if the time changed, and ends with a new ranking
 * of the event. The other functions choose one entry to stand for each team and word its time for
 * display.
 */
#include "sports/mountainbike/rules/rgVttEquipeSaisie.h"

#include "core/aCommon.h"
#include "core/aResultats.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/mountainbike/rules/rgVttEquipe.h"
#include "sports/mountainbike/rules/rgVttSelection.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttResultatCodes.h"

#include <QSet>

namespace {

int typeResultat(enumUpdateVttEquipe kind)
{
    switch (kind) {
    case uve_Perf:
        return TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE;
    case uve_Etat:
        return TYPE_RESULTAT_COMMON_ETAT;
    case uve_Aexequo:
        return TYPE_RESULTAT_COMMON_EXAEQUO;
    case uve_Passage:
        return TYPE_RESULTAT_VTT_EQUIPE_PASSAGE;
    default:
        return EMPTY_INT_ID;
    }
}

// Handles the same kinds as typeResultat, which ecrire relies on: a kind without a result type is
// turned away before this pointer is dereferenced. A new kind must be added to both.
int *champ(recInscriptionTourValues &e, enumUpdateVttEquipe kind)
{
    switch (kind) {
    case uve_Perf:
        return &e.performance;
    case uve_Etat:
        return &e.etat;
    case uve_Aexequo:
        return &e.exaequo_priorite;
    case uve_Passage:
        return &e.ordre_de_passage;
    default:
        return nullptr;
    }
}

} // namespace

// Keeps the order of the entries given; the first one met stands for its team, and entries without
// a team are dropped.
QVector<TInscription *> TRgVttEquipeSaisie::premiersMembres(const QVector<TInscription *> &inscriptions)
{
    QVector<TInscription *> r;
    QSet<int> vues;
    for (TInscription *i : inscriptions) {
        const int equipe = i->data.equipe.id;
        if (equipe <= 0 || vues.contains(equipe))
            continue;
        vues.insert(equipe);
        r.append(i);
    }
    return r;
}

QString TRgVttEquipeSaisie::textePerformance(int nSaisie, int nBonifiee)
{
    const QString saisie = vttEquipe_GetDisplayPerformance(nSaisie, true).trimmed();
    // Equal values, two empty ones included, need a single text; 21523 reduced to 20170 shows
    // both.
    if (nBonifiee == nSaisie)
        return saisie;
    // the time that ranks first, each named: a reduced time is not the time ridden
    return QStringLiteral("Retenu : ") + vttEquipe_GetDisplayPerformance(nBonifiee, true).trimmed() +
           QStringLiteral("\r\nRéalisé : ") + saisie;
}

QVector<TInscription *> TRgVttEquipeSaisie::membres(int nEquipeId, int nCompetitionId, int nEpreuveId) const
{
    QVector<TInscription *> r;
    if (nEquipeId <= 0)
        return r;
    for (TInscription *i : vttInscriptionsOf(FInscriptions, nCompetitionId, nEpreuveId))
        if (i->data.equipe.id == nEquipeId)
            r.append(i);
    return r;
}

bool TRgVttEquipeSaisie::ecrire(int nEquipeId, int nCompetitionId, int nEpreuveId, enumUpdateVttEquipe kind,
                                int nValeur)
{
    const int type = typeResultat(kind);
    const QVector<TInscription *> equipe = membres(nEquipeId, nCompetitionId, nEpreuveId);
    // An unknown kind, or a team with no entry in this event, writes nothing.
    if (type == EMPTY_INT_ID || equipe.isEmpty())
        return false;
    // Only a time is normalised, 17523 becoming 21523; the other kinds are stored as given.
    const int valeur = kind == uve_Perf ? vttEquipe_ValidatePerformance(nValeur) : nValeur;
    // One transaction for the whole team, so its members can't end up with different values. On
    // failure the entries in memory stay as they were.
    if (!runWritesInTransaction(QStringLiteral("TFormVttEquipeInput"), [&] {
            for (const TInscription *i : equipe)
                mustWrite(TResultats::setIntInscriptionResultat(i->data, type, valeur));
        }))
        return false;
    for (TInscription *i : equipe)
        *champ(vttEquipeOf(i->data), kind) = valeur;
    if (kind == uve_Perf) {
        // Must come before the places, whose keys are built from performance_2.
        const int bonifiee =
            vttEquipe_BonifiePerformance(valeur, nEquipeId, nCompetitionId, nEpreuveId, FInscriptions, FParametres);
        for (TInscription *i : equipe)
            vttEquipeOf(i->data).performance_2 = bonifiee;
    }
    // The whole event is ranked again, because one team's change can move the others.
    calculatePlaces(nCompetitionId, nEpreuveId);
    return true;
}

void TRgVttEquipeSaisie::calculatePlaces(int nCompetitionId, int nEpreuveId)
{
    vttEquipe_CalculatePlacesAndPoints(nCompetitionId, nEpreuveId, FInscriptions);
}

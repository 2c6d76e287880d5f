/*
 * Declares to the set-up windows what each kind offers. A common base is filled first and copied
 * for the individual kind, then completed for the team kind; each version carries its own function
 * for listing round values.
 */
#include "sports/mountainbike/rules/rgVttKindSetup.h"

#include "model/uInscriptionRecord.h"
#include "model/uKindSetup.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttKinds.h"

namespace {

// One race: the other rounds' columns show nothing.
void vttEquipeValeursTours(const rInscription &r, QVector<TValeursTourLigne> &rows)
{
    // The bib comes from the entry's common part, the rest from the team record.
    const recInscriptionTourValues &v = vttEquipeOf(r);
    valeursTourNombres(rows, QStringLiteral("Dossard"), r.common.dossard, 0, 0);
    valeursTourNombres(rows, QStringLiteral("Performance"), v.performance, 0, 0);
    valeursTourNombres(rows, QStringLiteral("Performance (bonifié)"), v.performance_2, 0, 0);
    valeursTourNombres(rows, QStringLiteral("Place"), v.place, 0, 0);
    valeursTourNombres(rows, QStringLiteral("Reference"), v.reference, 0, 0);
    valeursTourNombres(rows, QStringLiteral("Points"), v.points, 0, 0);
    valeursTourNombres(rows, QStringLiteral("Etat"), v.etat, 0, 0);
}

// Its values are the race window's: nothing per round.
void vttIndividuelValeursTours(const rInscription &, QVector<TValeursTourLigne> &) {}

} // namespace

void registerVttKindSetup()
{
    TKindSetup setup;
    setup.participants.imprimerRelais = false;
    // Copied before the team fields are set, so equipeReferent stays at its default for
    // individuals and equipes = false does not reach teams.
    TKindSetup individuel = setup;
    individuel.participants.equipes = false;
    individuel.participants.valeursTours = vttIndividuelValeursTours;
    registerKindSetup(cs_Vtt_Individuel, individuel);
    // a new member's entries are the team's referent's
    setup.participants.equipeReferent = true;
    setup.participants.valeursTours = vttEquipeValeursTours;
    registerKindSetup(cs_Vtt_Equipe, setup);
}

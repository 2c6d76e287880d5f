/*
 * Registers the set-up options of cs_Cross together with a callback that turns a runner's rank,
 * state and arrival time into display rows. The callback is only stored at registration and works
 * later on the entry it is handed.
 */
#include "sports/cross/rules/rgCrossKindSetup.h"

#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "model/uInscriptionRecord.h"
#include "model/uKindSetup.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/cross/rules/uCrossKinds.h"

namespace {

// Appends three rows in display order. Each carries its value in the first slot and empties in the
// other two, as a race has a single result.
void crossValeursTours(const rInscription &r, QVector<TValeursTourLigne> &rows)
{
    valeursTourNombres(rows, QStringLiteral("Place"), crossOf(r).rang, EMPTY_INT_ID, EMPTY_INT_ID);
    valeursTourNombres(rows, QStringLiteral("Etat"), crossOf(r).etat, EMPTY_INT_ID, EMPTY_INT_ID);
    valeursTourTextes(rows, QStringLiteral("Date et heure d'arrivée"), dateTimeDisplay(crossOf(r).date_heure_arrivee),
                      EMPTY_VALUE, EMPTY_VALUE);
}

} // namespace

void registerCrossKindSetup()
{
    TKindSetup setup;
    // This is a reference into setup, so the lines below fill the structure that is registered at
    // the end.
    TKindParticipants &p = setup.participants;
    p.verifierIndividuelRelais = true;
    p.outilsEnDebugSeulement = true;
    p.ajoutMultiCompetition = true;
    // a relay's runners are not a team's members
    p.equipeSansRelayeur = true;
    p.equipeCocherTout = false;
    p.valeursTours = crossValeursTours;
    setup.competitions.groupes = false;
    setup.competitions.relaisEnGras = true;
    registerKindSetup(cs_Cross, setup);
}

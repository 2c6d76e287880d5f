/*
 * Registers climbing's set-up options under cs_Escalade, switching off relay printing and groups
 * and changing nothing else.
 */
#include "sports/climbing/rules/rgEscaladeKindSetup.h"

#include "model/uKindSetup.h"
#include "sports/climbing/rules/uEscaladeKinds.h"

void registerEscaladeKindSetup()
{
    TKindSetup setup;
    setup.participants.imprimerRelais = false;
    setup.competitions.groupes = false;
    registerKindSetup(cs_Escalade, setup);
}

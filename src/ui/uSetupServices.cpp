/*
 * The interface's own method bodies are the neutral answers, and setupServices falls back to a
 * plain instance of it, so callers need no null test. An installed service is kept as a bare
 * pointer and not deleted here: it must stay alive until it is replaced or cleared.
 */
#include "ui/uSetupServices.h"

#include "core/uConstantes.h"

rInscriptionIdentifiants ISetupServices::selectCompetition(const QString &, int, bool, bool,
                                                           const rInscriptionIdentifiants &originalIdentifiants,
                                                           TInscriptions *)
{
    // Gives the caller back its own selection, so applying the answer changes nothing.
    return originalIdentifiants;
}

recJourneeData ISetupServices::selectJournee(const QString &, int, int)
{
    recJourneeData r;
    r.numero = EMPTY_INT_ID;
    return r;
}

void ISetupServices::openParticipants(const rInscriptionIdentifiants &, bool, QString &) {}

void ISetupServices::displayTourValues(const TInscription &) {}

namespace {
ISetupServices gNeutral;
ISetupServices *gServices = nullptr;
} // namespace

ISetupServices &setupServices()
{
    return gServices ? *gServices : gNeutral;
}

void setSetupServices(ISetupServices *services)
{
    gServices = services;
}

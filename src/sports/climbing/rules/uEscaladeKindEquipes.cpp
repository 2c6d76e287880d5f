#include "sports/climbing/rules/uEscaladeKindEquipes.h"

#include "model/uKindEquipes.h"
#include "sports/climbing/rules/uEscaladeKinds.h"

void registerEscaladeKindEquipes()
{
    // a team of the configured size, of one school and one competition and event, of any genre
    TKindEquipes equipes;
    equipes.composition.multiGenre = true;
    equipes.composition.multiCompetitionEpreuve = false;
    equipes.composition.multiEtablissement = false;
    equipes.taille = tec_Exacte;
    equipes.hub = eh_Toujours;
    registerKindEquipes(cs_Escalade, equipes);
}

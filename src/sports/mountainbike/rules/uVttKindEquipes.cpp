#include "sports/mountainbike/rules/uVttKindEquipes.h"

#include "core/DataModSGBD.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/mountainbike/rules/uVttKinds.h"

recTailleEquipe tailleEquipeVtt(bool bBonifiable)
{
    const int size = bBonifiable ? 3 : 2;
    return {size, size, size};
}

namespace {

// The bounds of the team's competition and event.
recTailleEquipe tailleEquipeVttDe(int nCompetitionId, int nEpreuveId)
{
    bool bBonifiable = false;
    try {
        TEpreuvesParametres parametres;
        parametres.initialiseCurrentChampionnat();
        bBonifiable = parametres.getParametres(nCompetitionId, nEpreuveId).vtt.equipe.bonifiable == 1;
    } catch (const std::exception &e) {
        // the kind's defaults always classify: only the database fails here, which the logs keep
        logSwallowedError(QStringLiteral("tailleEquipeVttDe"), e);
        bBonifiable = false; // unreadable parameters: the plain competition's bounds
    }
    return tailleEquipeVtt(bBonifiable);
}

} // namespace

void registerVttKindEquipes()
{
    // a team of one competition, event and day, of any genre and category, whose members share its results
    TKindEquipes equipes;
    equipes.composition.multiJournee = false;
    equipes.composition.multiGenre = equipes.composition.multiCategorie = true;
    equipes.composition.multiCompetitionEpreuve = false;
    equipes.taille = tec_Competition;
    equipes.tailleEpreuve = tailleEquipeVttDe;
    equipes.hub = eh_Toujours;
    equipes.retrait = rr_ParEpreuve;
    equipes.resultatsPartages = true;
    equipes.valeurs = [](const rInscription &r) {
        const auto &v = r.vtt_equipe;
        recEquipeValeurs e;
        e.reference = v.reference;
        e.performance = v.performance;
        e.performance_2 = v.performance_2;
        e.place = v.place;
        e.etat = v.etat;
        e.exaequo = v.exaequo_priorite;
        e.ordre_de_passage = v.ordre_de_passage;
        return e;
    };
    registerKindEquipes(cs_Vtt_Equipe, equipes);
}

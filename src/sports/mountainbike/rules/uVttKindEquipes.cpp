/*
 * Describes mountain-bike teams to the shared team code: what a team may mix, how many members it
 * has, which values they share and how a joining student receives them. registerVttKindEquipes
 * gathers this in one TKindEquipes record and registers it for cs_Vtt_Equipe. The size and the
 * copying of results are given as functions, and both work on the current championship, so their
 * answer depends on which one is selected when they are called.
 */
#include "sports/mountainbike/rules/uVttKindEquipes.h"

#include "core/DataModSGBD.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/mountainbike/rules/uVttParametres.h"
#include "sports/mountainbike/rules/uVttResultatCodes.h"

recTailleEquipe tailleEquipeVtt(bool bBonifiable)
{
    const int size = bBonifiable ? 3 : 2;
    // The three fields get the same number, so the size is exact and not a range.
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
        bBonifiable = vttParametresOf(parametres.getParametres(nCompetitionId, nEpreuveId)).equipe.bonifiable == 1;
    } catch (const std::exception &e) {
        // the kind's defaults always classify: only the database fails here, which the logs keep
        logSwallowedError(QStringLiteral("tailleEquipeVttDe"), e);
        bBonifiable = false; // unreadable parameters: the plain competition's bounds
    }
    return tailleEquipeVtt(bBonifiable);
}

// The source entry's championship bib and team values, as the joining student's.
void copieResultatsVttEquipe(const rInscription &source, const QString &sDestinationNumec)
{
    // This test covers the whole copy: without team bibs in the championship, neither the bib nor
    // the team values below are written.
    if (!igCurrentChampionnat.useDossard_ChampionnatEquipe())
        return;
    // The bib belongs to the championship and not to one race, hence a structure key built from
    // the championship's identifier, with no competition or event.
    TResultats::setIntResultat(
        sDestinationNumec, resultatStructureChampionnat(source.structure.numec, igCurrentChampionnat.data.identifiant),
        EMPTY_INT_ID, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD, source.common.dossard);
    const recInscriptionTourValues &v = vttEquipeOf(source);
    // Only the student changes: structure, competition and event stay those of the source, so the
    // values land under the same race as the source's own.
    const auto set = [&](int nType, int nValue) {
        TResultats::setIntResultat(sDestinationNumec, source.structure.numec, source.competition.id, source.epreuve.id,
                                   nType, nValue);
    };
    set(TYPE_RESULTAT_COMMON_ETAT, v.etat);
    set(TYPE_RESULTAT_COMMON_EXAEQUO, v.exaequo_priorite);
    set(TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE, v.performance);
    set(TYPE_RESULTAT_VTT_EQUIPE_PERF_REFRERENCE, v.reference);
    set(TYPE_RESULTAT_VTT_EQUIPE_PASSAGE, v.ordre_de_passage);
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
    // Translates the sport's record into the shared one, so that common code can read team values
    // without knowing recVttEquipe. An entry on which no team record was written gives the default
    // values.
    equipes.valeurs = [](const rInscription &r) {
        const auto &v = vttEquipeOf(r);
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
    equipes.copieResultats = copieResultatsVttEquipe;
    registerKindEquipes(cs_Vtt_Equipe, equipes);
}

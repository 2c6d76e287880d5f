/*
 * Describes the swimming kinds to the shared print and programme code through two structures,
 * filled step by step and registered between the steps. Each kind therefore gets the fields set
 * before its own call, and moving a line across a registration changes what that kind offers. The
 * helpers above supply the swim and lane values that the callbacks return.
 */
#include "sports/swimming/rules/rgNatationKindImpressions.h"

#include "model/uInscriptionRecord.h"
#include "rules/uKindImpressions.h"
#include "rules/uProgrammePrevisionnel.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationKinds.h"

namespace {

// The swim of that round: 1 heats, 2 final A, 3 final B.
const rInscriptionSerie &natationTour(const rInscription &r, int nTour)
{
    // There is no range check: any number other than 1 or 2 gives final B.
    return nTour == 1 ? natationOf(r).serie : (nTour == 2 ? natationOf(r).finale_A : natationOf(r).finale_B);
}

TPPPlacement natationPlacement(const rInscription &d, int nIndex)
{
    const auto &n = natationOf(d);
    // This index is not the round number of natationTour: here 2 is final B and the default is
    // final A. The last value is the seeding time, the reference for the heats and the heat time
    // for the second attempt and both finals.
    switch (nIndex) {
    case 0:
        return {n.serie.serie, n.serie.ligne, n.reference.perf};
    case 1:
        return {n.serie.second_essai.serie, n.serie.second_essai.ligne, n.serie.perf};
    case 2:
        return {n.finale_B.serie, n.finale_B.ligne, n.serie.perf};
    default:
        return {n.finale_A.serie, n.finale_A.ligne, n.serie.perf};
    }
}

} // namespace

void registerNatationKindImpressions()
{
    TKindImpressions impressions;
    impressions.typePerformance = [](const QString &) { return tp_Chrono; };
    impressions.finaleBAvantFinaleA = true;
    impressions.perimetreToutesCompetitions = QStringLiteral("Pour toutes les compétitions de la nage en cours");
    // the teams the user forms keep their rounds as every kind does
    registerKindImpressions(cs_NatationPromotionnel, impressions);
    registerKindImpressions(cs_NatationElite, impressions);
    // Set after the Promotionnel and Elite registrations, so this reading of rounds goes to
    // Criterium and plain swimming.
    impressions.participationTour = [](const rInscription &r, int nTour) -> std::optional<TParticipationTour> {
        const rInscriptionSerie &v = natationTour(r, nTour);
        return TParticipationTour{v.etat, v.perf, v.serie, v.ligne, std::nullopt};
    };
    registerKindImpressions(cs_NatationCriterium, impressions);
    impressions.libelleCompetitionSeul = true;
    registerKindImpressions(cs_Natation, impressions);

    TKindProgramme programme;
    programme.placement = natationPlacement;
    programme.tourSansJournee = programme.rangTourSeul = programme.couloirToujours = true;
    // These three kinds are registered before secondEssai is set, which keeps the second attempt
    // out of their programme.
    for (const eChampionnatSports kind : {cs_Natation, cs_NatationCriterium, cs_NatationElite})
        registerKindProgramme(kind, programme);
    // a relay of the promotional kind swims its heats twice
    programme.secondEssai = [](const recPPCompetition &c) { return c.competition.is_relais; };
    registerKindProgramme(cs_NatationPromotionnel, programme);
}

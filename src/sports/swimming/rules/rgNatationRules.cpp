/*
 * Answers, for the swimming kinds, the questions the common layers ask through ISportRules. The
 * largest part checks whether the times of an event are complete: it goes day by day through the
 * entries, asks a qualification object who swims which final, and reports each missing time in the
 * result record and the feedback lines. The other methods are short answers that depend on the
 * kind or on the values of one round. registerNatationRules attaches one rules object to each kind
 * and then registers the re-ranking of rounds.
 */
#include "sports/swimming/rules/rgNatationRules.h"
#include "sports/swimming/rules/rgNatationReclassement.h"

#include "core/uConstantes.h"
#include "core/uDisplayValueTools.h"
#include "model/uChampionnats.h"
#include "rules/rgInscriptionsPerfsFilled.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"
#include "sports/swimming/rules/rgNatationCriteriumCotations.h"
#include "sports/swimming/rules/rgNatationGet.h"
#include "sports/swimming/rules/rgNatationPoints.h"
#include "sports/swimming/rules/rgNatationTourManager.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationKinds.h"

void natation_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                 recCompletelyPerformanceFilled &r, QStringList &feedback,
                                 const TNatationFinalesQualificationFactory &finales)
{
    perfsFilledInitialise(r);
    const int nMode = igCurrentChampionnat.getParamModeTour(nCompetitionId, nEpreuveId);
    perfsFilledEnableTours(r, nMode);
    int nA = 0;
    int nB = 0;
    // These two kinds read the size of each final from the parameters of the event; the others use
    // one championship number for both. The demi fields stand for final B throughout this
    // function, in the parameters as in the result record.
    if (l.kind() == cs_NatationPromotionnel || l.kind() == cs_NatationElite) {
        const recEpreuvesParametresCompetitionValues p = perfsFilledParametres(nCompetitionId, nEpreuveId);
        nA = p.qualifies.finale;
        nB = p.qualifies.demi;
    } else {
        nA = nB = igCurrentChampionnat.getParamNbQualifies();
    }
    feedback << perfsFilledNombreTours(nMode, nB, nA, QString(), QString());
    feedback << QStringLiteral("Nombre de qualifié pour le tour suivant - Finale A: ") + QString::number(nA);
    feedback << QStringLiteral("Nombre de qualifié pour le tour suivant - Finale B: ") + QString::number(nB);
    const bool bTours = nMode > 0;
    std::unique_ptr<TNatationFinalesQualification> manager;
    // In mode 0, or without a factory, the manager stays null and the check stops at the heats.
    if (bTours && finales)
        manager = finales();
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        // The finalists are worked out for one day at a time, so this has to come before the
        // entries of that day are read.
        if (manager)
            manager->manageForEpreuve(l, nA, nB, nCompetitionId, nEpreuveId, nJournee);
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            if (!perfsFilledIsActive(e))
                return;
            // A state explains the absence of a time. State 0 with time 0 is reported as missing;
            // any other state with time 0 is not.
            if (natationOf(e).serie.etat == 0 && natationOf(e).serie.perf <= 0)
                perfsFilledMissing(r.serie, feedback, inscription, PERFS_FILLED_QUALIF);
            if (!manager)
                return;
            // The level selects the one final to check: level 2 reports into r.finale, level 1
            // into r.demi, and level 0 asks for no final time.
            const int niveau = manager->estQualifie(inscription);
            if (niveau == 2 && natationOf(e).finale_A.etat == 0 && natationOf(e).finale_A.perf <= 0)
                perfsFilledMissing(r.finale, feedback, inscription, QStringLiteral("FINALE A"));
            if (niveau == 1 && natationOf(e).finale_B.etat == 0 && natationOf(e).finale_B.perf <= 0)
                perfsFilledMissing(r.demi, feedback, inscription, QStringLiteral("FINALE B"));
        });
    });
}

void natationCriterium_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                          recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    // Neither the rounds mode nor the number of qualifiers is read here, so a final time can never
    // be reported as missing.
    perfsFilledInitialise(r);
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            if (perfsFilledIsActive(e) && natationOf(e).serie.etat == 0 && natationOf(e).serie.perf <= 0)
                perfsFilledMissing(r.serie, feedback, inscription, PERFS_FILLED_QUALIF);
        });
    });
}

// An empty factory is replaced here, so perfsFilled can pass FFinales on without testing it.
TRgNatationRules::TRgNatationRules(eChampionnatSports kind, TNatationFinalesQualificationFactory finales)
    : FKind(kind), FFinales(finales ? std::move(finales) : makeNatationFinalesQualification)
{
}

bool TRgNatationRules::perfsFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                   recCompletelyPerformanceFilled &r, QStringList &feedback) const
{
    if (FKind == cs_NatationCriterium)
        natationCriterium_isCompletelyFilled(l, nCompetitionId, nEpreuveId, r, feedback);
    else
        natation_isCompletelyFilled(l, nCompetitionId, nEpreuveId, r, feedback, FFinales);
    // The value is true whatever was found; the missing times are in r and feedback, and callers
    // must look there.
    return true;
}

int TRgNatationRules::pointsApresEtat(int nEtat, int nPoints) const
{
    // an int: kinds and families are values a sport gives, not enumerators
    switch (int(FKind)) {
    case cs_NatationElite:
        return natationElite_getPoints(nEtat, nPoints);
    case cs_NatationPromotionnel:
    case cs_NatationCriterium:
        return natationPromotionnel_getPoints(nEtat, nPoints);
    default:
        return nPoints;
    }
}

TClassementProfil TRgNatationRules::classementProfil() const
{
    // Fields not named here keep the defaults of TClassementProfil.
    TClassementProfil p;
    p.records = true;
    p.qualifieEtMinima = true;
    p.listeSansPlace = true;
    p.rangParPerformance = true;
    return p;
}

TTourValues TRgNatationRules::tourValues(const rInscription &r, int nTour) const
{
    // Round 1 is the heats, 2 is final A and any other number gives final B. natationCodesTour
    // falls back to the heats instead, so an unknown number does not lead to the same round in
    // both.
    const rInscriptionSerie &s =
        nTour == 1 ? natationOf(r).serie : (nTour == 2 ? natationOf(r).finale_A : natationOf(r).finale_B);
    TTourValues v;
    v.place = s.place;
    v.priorite = s.priorite;
    v.perf = s.perf;
    v.etat = s.etat;
    v.motif = s.motif;
    v.points = s.cotation.points;
    v.qualifie = s.qualifie;
    return v;
}

TMarque TRgNatationRules::marque(const rInscription &) const
{
    return {nm_Temps, false}; // swims are timed electrically
}

QString TRgNatationRules::performanceText(const rInscription &, int nPerf, const QString &) const
{
    return convertIntegerToDisplayChrono(nPerf);
}

QString TRgNatationRules::etatMotif(int nEtat, int nMotif) const
{
    // Only state 2 carries a reason. State 2 with reason 0, or another state with a reason left
    // over, gives an empty text rather than empty brackets.
    if (nEtat != 2 || nMotif <= 0)
        return {};
    return QLatin1Char('(') + getNatationEtatMotif(nMotif, true) + QLatin1Char(')');
}

QString TRgNatationRules::libellesIncompris(const QVector<TContenuLibelle> &libelles) const
{
    // An empty answer means nothing to report, which is what the other kinds give.
    return FKind == cs_NatationCriterium ? natationCriteriumLibellesIncompris(libelles) : QString();
}

std::optional<bool> TRgNatationRules::programmeIsCorrectInscription(const rInscription &r, int nTour, int nNiveau) const
{
    return TRgNatationGet::isCorrectInscription(r, nTour, nNiveau);
}

std::optional<QString> TRgNatationRules::programmeRecordToDisplay(int nRecord) const
{
    return performancesBddToDisplay(nRecord);
}

void registerNatationRules(TSportHooks &hooks)
{
    // Each kind gets its own object, since the kind given at construction decides the points rule
    // and the completeness check.
    for (eChampionnatSports kind : {cs_Natation, cs_NatationCriterium, cs_NatationPromotionnel, cs_NatationElite})
        hooks.rules.set(kind, std::make_shared<const TRgNatationRules>(kind));
    // an import that changed times ranks their rounds as the entry window does
    registerNatationReclassement(hooks);
}

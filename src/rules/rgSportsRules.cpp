/*
 * Decides, sport by sport, whether the performances of an event have all been entered, and answers
 * questions of the ranking print for some of these sports. A check normally initialises a result
 * per round, walks the days of the event and the entries of each day, and reports the entries that
 * lack a value; the racket check walks nothing and sets fixed flags. The rule classes wrap one
 * check each, and in athletics the family kept in the object also picks the formatter, the points
 * and the mark. The registration at the end builds the rules of each kind and stores them in the
 * hooks, where a kind without rules here is left alone.
 */
#include "rules/rgSportsRules.h"

#include "core/aChampionnatsParametres.h"
#include "core/uConstantes.h"
#include "core/uDebugLog.h"
#include "core/uDisplayValueTools.h"
#include "model/uChampionnats.h"
#include "rules/rgAthleIndoor.h"
#include "rules/rgAthlePleinAir.h"
#include "rules/rgGymnastique.h"
#include "rules/rgTourManager.h"

#include <memory>

namespace {

// Outdoor and indoor athletics: the same walk; indoor counts every entry
// without a series state, and a missing semi-final leaves the final incomplete too.
template <class Manager> void athle_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                                       recCompletelyPerformanceFilled &r, QStringList &feedback,
                                                       bool bIndoor)
{
    // r is initialised before the rounds of the mode are enabled; the walk below then only adjusts
    // it.
    perfsFilledInitialise(r);
    // Declared at function level, not inside the walk, so that a manager it holds outlives both
    // lambdas, which use it by reference.
    std::unique_ptr<TTourManagerBase> own;
    Manager &manager = perfsFilledManager<Manager>(own);
    const TEpreuvesParametresCompetition &p = manager.getParametres(nCompetitionId, nEpreuveId);
    const int nMode = p.parametres.tour.mode;
    perfsFilledEnableTours(r, nMode, true);
    feedback << perfsFilledNombreTours(nMode, p.parametres.qualifies.demi, p.parametres.qualifies.finale,
                                       p.competition_lib, p.epreuve_lib);
    feedback << QStringLiteral("Nombre de qualifié pour la demi-finale : ") +
                    QString::number(p.parametres.qualifies.demi);
    feedback << QStringLiteral("Nombre de qualifié pour la finale      : ") +
                    QString::number(p.parametres.qualifies.finale);
    // The number of days is known only after the walk, but its line belongs to the header, so the
    // place is kept here. With 3 lines in the feedback at this point, nHeader is 3 and the indoor
    // line is inserted as the fourth, ahead of what the walk has appended.
    const int nHeader = feedback.size();
    const int nJournees = perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        // The manager has to process the day before it is asked who is qualified in it. With mode
        // 0 this is skipped, and the tests of the later rounds below never reach the qualification
        // question either.
        if (nMode > 0)
            manager.manageForEpreuve(l, nCompetitionId, nJournee, nEpreuveId);
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            // Outdoors, an inactive entry and a relay entry that has no relay yet are not expected
            // to have a performance. Indoors both are still examined.
            if (!bIndoor && (!perfsFilledIsActive(e) || (e.competition.is_relais && e.relais.id <= 0)))
                return;
            // A state in the series excuses the entry from every round, not just from the series:
            // the return also skips the semi-final and the final.
            if (e.tours.serie.etat != PARTICIPANT_ETAT_NONE)
                return;
            // There is no return after a missing series, so the same entry can be reported again
            // for a later round.
            if (e.tours.serie.performance < 1)
                perfsFilledMissing(r.serie, feedback, inscription, PERFS_FILLED_QUALIF);
            // indoor asks the window's own rule, so that the check and the entry grid agree
            const auto qualifie = [&](int nTour) {
                return bIndoor ? TRgAthleIndoor::isQualifieWith(l, inscription, nMode, p.parametres.qualifies.finale,
                                                                p.parametres.qualifies.demi, &manager, nTour)
                               : tourManagerEstQualifie(manager, inscription, nTour);
            };
            // The semi-final exists in mode 2 only, the final in modes 1 and 2. In mode 1, a
            // qualified entry with a series performance of 1250, no state and a final of 0 is
            // reported once, for the final. The mode is tested first, so the qualification is not
            // computed for a round that is not run.
            if (nMode == 2 && qualifie(COMMON_TOUR_DEMI) && e.tours.demi.etat == PARTICIPANT_ETAT_NONE &&
                e.tours.demi.performance < 1) {
                perfsFilledMissing(r.demi, feedback, inscription,
                                   bIndoor ? QStringLiteral("DEMI et FINALE") : QStringLiteral("DEMI"));
                // The label already names both rounds, so the final is marked by hand without a
                // second line. The test below may still add its own line when the entry also
                // counts as qualified for the final.
                if (bIndoor)
                    r.finale.complete = false;
            }
            if ((nMode == 1 || nMode == 2) && qualifie(COMMON_TOUR_FINALE) &&
                e.tours.finale.etat == PARTICIPANT_ETAT_NONE && e.tours.finale.performance < 1)
                perfsFilledMissing(r.finale, feedback, inscription, QStringLiteral("FINALE"));
        });
    });
    if (bIndoor)
        feedback.insert(nHeader, QStringLiteral("Nombre de journées : ") + QString::number(nJournees));
}

} // namespace

// A runner is complete with an arrival time or with a state other than 0; no performance value is
// read. There is a single round, so only the series is judged.
void cross_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId, recCompletelyPerformanceFilled &r,
                              QStringList &feedback)
{
    perfsFilledInitialise(r);
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            if (e.cross.etat == 0 && e.cross.date_heure_arrivee.isNull())
                perfsFilledMissing(r.serie, feedback, inscription, QString());
        });
    });
}

void athleIndoor_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                    recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    // The manager type and the last argument go together: true selects the indoor qualification
    // rule, which is given this manager.
    athle_isCompletelyFilled<TTourManager_AthleIndoor>(l, nCompetitionId, nEpreuveId, r, feedback, true);
}

void athlePleinAir_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                      recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    athle_isCompletelyFilled<TTourManager_AthlePleinAir>(l, nCompetitionId, nEpreuveId, r, feedback, false);
}

void athleIndoorTriathlon_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                             recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    // The triathlon has no later round: no tour mode is read and only the series can be reported.
    // A state other than 0 makes up for a missing performance.
    perfsFilledInitialise(r);
    feedback << QStringLiteral("Nombre de tours : UNIQUEMENT DES QUALIFICATION en triathlon");
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const recInscriptionTourValues &s = inscription.data.tours.serie;
            if (s.etat == 0 && s.performance <= 0)
                perfsFilledMissing(r.serie, feedback, inscription, PERFS_FILLED_QUALIF);
        });
    });
}

void escalade_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                 recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    perfsFilledInitialise(r);
    const recEpreuvesParametresCompetitionValues p = perfsFilledParametres(nCompetitionId, nEpreuveId);
    // Refers into the local copy p, which lives until the end of the walk.
    const auto &types = p.escalade.type_epreuve;
    feedback << QStringLiteral("Type d'épreuve : ") + TEpreuvesParametres::getEscaladeTypeToStr(types);
    feedback << QStringLiteral("Nb blocs    : ") + QString::number(p.escalade.nb_blocs);
    feedback << QStringLiteral("Nb voies    : ") + QString::number(p.escalade.nb_voies);
    feedback << QStringLiteral("Nb vitesses : 2");
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            // A state on the series excuses the climber from all the routes, blocks and speed runs
            // at once.
            if (e.tours.serie.etat != 0)
                return;
            const recEscaladePerformances &x = e.escalade;
            const recEscaladeVoie *voies[] = {&x.voie_1, &x.voie_2, &x.voie_3, &x.voie_4, &x.voie_5};
            const recEscaladeBloc *blocs[] = {&x.bloc_1, &x.bloc_2, &x.bloc_3, &x.bloc_4, &x.bloc_5};
            // The limit is the smaller of the configured number and the 5 routes an entry can
            // hold: with nb_voies at 3, routes 1 to 3 are checked, with 8 only 1 to 5. Without the
            // difficulty type the loop does not start. A negative value means not entered, so 0 is
            // a valid result here, unlike in the other sports.
            for (int k = 1; types.difficulte && k <= 5 && k <= p.escalade.nb_voies; ++k)
                if (voies[k - 1]->valeur < 0)
                    perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("DIFFICULTE - VOIE %1").arg(k),
                                       true);
            // Same bounds as for the routes. A block needs its two sections and its top; one
            // negative value among the three is enough to report it, and it is reported once
            // however many are missing.
            for (int k = 1; types.bloc && k <= 5 && k <= p.escalade.nb_blocs; ++k) {
                const recEscaladeBloc &b = *blocs[k - 1];
                if (b.section1 < 0 || b.section2 < 0 || b.top < 0)
                    perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("BLOC %1").arg(k), true);
            }
            // The two speed lanes are tested separately, so a climber can get one line for each.
            // As above, a performance of 0 counts as entered.
            if (types.vitesse && x.vitesse_1.performance < 0)
                perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("VITESSE : VOIE 1"), true);
            if (types.vitesse && x.vitesse_2.performance < 0)
                perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("VITESSE : VOIE 2"), true);
        });
    });
}

void gymnastiqueXXX_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                       recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    perfsFilledInitialise(r);
    const int nMode = igCurrentChampionnat.getParamModeTour(nCompetitionId, nEpreuveId);
    perfsFilledEnableTours(r, nMode, false);
    // The number of qualifiers is read without competition or event, whereas the mode is read for
    // this event. The same number is printed in the feedback and used for the qualification, so
    // the report and the check agree.
    const int nQualifies = igCurrentChampionnat.getParamNbQualifiesEx(CHP_PARAM_NOMBRE_QUALIFIES, 5);
    feedback << perfsFilledNombreTours(nMode, 0, nQualifies, QString(), QString());
    feedback << QStringLiteral("Nombre de qualifiés : ") + QString::number(nQualifies);
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            if (e.tours.serie.etat == 0 && e.tours.serie.performance <= 0)
                perfsFilledMissing(r.serie, feedback, inscription, PERFS_FILLED_QUALIF);
            // The final is examined in mode 1 only, and only for a gymnast who qualifies for it.
            // The series test above does not return, so both rounds can be reported for one entry.
            if (nMode == 1 && TRgGymnastique::estQualifiePourTour(inscription, nQualifies, COMMON_TOUR_FINALE, 1) &&
                e.tours.finale.etat == 0 && e.tours.finale.performance <= 0)
                perfsFilledMissing(r.finale, feedback, inscription, QStringLiteral("FINALE"));
        });
    });
}

void vttIndividuel_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                      recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    perfsFilledInitialise(r);
    const auto p = perfsFilledParametres(nCompetitionId, nEpreuveId).vtt.individuel;
    // Both counters run over all the days and are compared once, after the walk. With 3 riders
    // with points and 5 without, the series becomes incomplete; with 5 and 3, or 4 and 4, it stays
    // as it was; with 0 and 1 it becomes incomplete.
    int nTrialFilled = 0;
    int nTrialUnfilled = 0;
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const recVttIndividuel &v = inscription.data.vtt_individuel;
            // A rider without trial points gets a line but does not touch r.serie, since the
            // verdict on the trial depends on the totals. The feedback can therefore list riders
            // while the series is complete. A rider with a trial state enters neither counter.
            if (p.trial.actif && v.trial.etat == 0) {
                if (v.trial.points > 0) {
                    ++nTrialFilled;
                } else {
                    ++nTrialUnfilled;
                    feedback << perfsFilledEntryLine(inscription, QStringLiteral("Trial"), false);
                }
            }
            // Unlike the trial, one missing special stage or cross is reported against the series
            // directly. A discipline that is not active for the event is ignored.
            if (p.speciale.actif && v.speciale.etat == 0 && v.speciale.performance_en_ct <= 0)
                perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("Spéciale"));
            if (p.cross.actif && v.cross.etat == 0 && v.cross.performance <= 0)
                perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("Cross"));
        });
    });
    // a few riders without trial points are those who did not ride it;
    // most without points means the trial was not entered yet
    if (r.serie.complete &&
        ((nTrialFilled > 0 && nTrialFilled < nTrialUnfilled) || (nTrialFilled == 0 && nTrialUnfilled >= 1)))
        r.serie.complete = false;
}

void vttEquipe_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                  recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    perfsFilledInitialise(r);
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            // An entry without a team is listed for information and leaves the result unchanged; a
            // missing performance is only held against an entry that has a team.
            if (e.equipe.id <= 0)
                feedback << perfsFilledEntryLine(inscription, QStringLiteral("Aucune equipe"), false);
            else if (e.vtt_equipe.etat == 0 && e.vtt_equipe.performance <= 0)
                perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("Performance"), true);
        });
    });
}

void raquette_isCompletelyFilled(TInscriptions &, int nCompetitionId, int nEpreuveId, recCompletelyPerformanceFilled &r,
                                 QStringList &)
{
    // The three rounds are set by hand, since no entry is walked: only the series is in play, and
    // it is never declared complete.
    r.serie = {true, false};
    r.demi = {false, false};
    r.finale = {false, false};
    // the racket windows read the pair's values from the program's parameters
    igEpreuvesParametres.initialiseCurrentChampionnat();
    // The answer is not used; the call is made for its effect on the parameters, which have to be
    // initialised for the current championship first.
    igEpreuvesParametres.getCompetition(nCompetitionId, nEpreuveId);
}

// ---- Their rules

namespace {

// The athletics kinds: their check, and the ranking print's answers of the family's rules.
class TRgAthleRules : public TRgPerfsFilledRules {
public:
    TRgAthleRules(eKindFamily family, TPerfsFilledCheck check) : TRgPerfsFilledRules(std::move(check)), FFamily(family)
    {
    }

    TClassementProfil classementProfil() const override
    {
        // Indoor gets the records and qualifieEtMinima, outdoor these and the two fields below,
        // the triathlon the records alone. Fields not set here keep the defaults of
        // TClassementProfil.
        TClassementProfil p;
        p.records = true;
        p.qualifieEtMinima = FFamily != kf_AthleIndoorTriathlon;
        p.listeSansPlace = p.vent = FFamily == kf_AthlePleinAir;
        return p;
    }

    // The group says whether the mark is a time; the event whether a hand time is corrected.
    TMarque marque(const rInscription &r) const override
    {
        // The two questions are asked in separate try blocks, so that an unclassified group does
        // not lose the correction of a known event. When the first fails, nature keeps the default
        // of TMarque, because the assignment comes after the calls that can throw.
        TMarque m;
        try {
            const bool temps = typePerformance(r.groupes) == tp_Chrono;
            // A time is settled by the group alone. Otherwise the event is asked, and whatever is
            // not a height is taken as a distance.
            m.nature = temps ? nm_Temps : marqueEpreuve(r).nature == nm_Hauteur ? nm_Hauteur : nm_Distance;
        } catch (const std::exception &e) {
            // an event the rules do not classify is not timed
            logIgnoredError(QStringLiteral("TDataModuleClassement isChrono"),
                            QStringLiteral("épreuve non classée, performance non chronométrée"), e);
        }
        try {
            m.correctionManuelle = marqueEpreuve(r).correctionManuelle;
        } catch (const std::exception &e) {
            logIgnoredError(QStringLiteral("TDataModuleClassement corrected"),
                            QStringLiteral("épreuve inconnue des règles, performance sans correction"), e);
            m.correctionManuelle = false; // an event the rules do not know prints as entered
        }
        return m;
    }

    QString performanceText(const rInscription &r, int nPerf, const QString &sTypeMesure) const override
    {
        try {
            // The correction comes before the formatting, and each family's formatter needs its
            // own key: the competition and event labels outdoors, the groups in the two others. If
            // either step throws, the catch prints the number as received, not the corrected one:
            // 1234 gives "1234".
            const int nCorrigee = performanceElectrique(r, nPerf, sTypeMesure);
            switch (FFamily) {
            case kf_AthlePleinAir:
                return TRgAthlePleinAir::convertIntegerToDisplay(nCorrigee, r.competition.libelle, r.epreuve.libelle);
            case kf_AthleIndoorTriathlon:
                return convertIntegerToDisplayGroup(nCorrigee, emc_Screen, r.groupes);
            default:
                return TRgAthleIndoor::formatPerformance(nCorrigee, r.groupes);
            }
        } catch (const std::exception &e) {
            logIgnoredError(QStringLiteral("TDataModuleClassement performance"),
                            QStringLiteral("épreuve non classée, performance imprimée en nombre"), e);
            return QString::number(nPerf);
        }
    }

    int pointsApresEtat(int nEtat, int nPoints) const override
    {
        // The default branch stands for indoor athletics, here as in the other switches of this
        // class. A further athletics family would silently get the indoor rules unless it is given
        // its own case in each of them.
        switch (FFamily) {
        case kf_AthlePleinAir:
            return athlePleinAir_getPoints(nEtat, nPoints);
        case kf_AthleIndoorTriathlon:
            return athleIndoorTriathlon_getPoints(nEtat, nPoints);
        default:
            return athleIndoor_getPoints(nEtat, nPoints);
        }
    }

private:
    TMarque marqueEpreuve(const rInscription &r) const
    {
        // Indoor athletics shares the marks of the triathlon, which are found by the event label
        // alone; outdoors the competition label is needed too. An exception for an unknown event
        // is left to the callers.
        if (FFamily == kf_AthlePleinAir)
            return TRgAthlePleinAir::marque(r.competition.libelle, r.epreuve.libelle);
        return athleIndoorTriathlonMarque(r.epreuve.libelle);
    }

    enumTypePerformance typePerformance(const QString &sGroupes) const
    {
        // Classifies by the groups of the entry, not by its event label. It catches nothing
        // itself; marque handles the failure.
        switch (FFamily) {
        case kf_AthlePleinAir:
            return TRgAthlePleinAir::getTypePerformance(sGroupes);
        case kf_AthleIndoorTriathlon:
            return TRgAthleIndoorTriathlon::getTypePerformance(sGroupes);
        default:
            return TRgAthleIndoor::getTypePerformance(sGroupes);
        }
    }

    // Set once by the constructor; it has to match the check passed with it, as rulesOf does.
    eKindFamily FFamily;
};

class TRgCrossRules : public TRgPerfsFilledRules {
public:
    TRgCrossRules() : TRgPerfsFilledRules(cross_isCompletelyFilled) {}
    TClassementProfil classementProfil() const override
    {
        TClassementProfil p;
        // Cross is the one sport here that fills in this refusal text; the rest of the profile
        // keeps its defaults.
        p.refus = QStringLiteral("Impression non gérée pour le CROSS");
        return p;
    }
};

class TRgGymnastiqueRules : public TRgPerfsFilledRules {
public:
    TRgGymnastiqueRules() : TRgPerfsFilledRules(gymnastiqueXXX_isCompletelyFilled) {}
    QString performanceText(const rInscription &, int nPerf, const QString &) const override
    {
        // The text depends on the number alone: the entry and the measure type are ignored.
        return gymnastiqueFormatPerformance(nPerf, QString());
    }
};

// The rules of one kind whose sport has no folder yet.
std::shared_ptr<const ISportRules> rulesOf(eChampionnatSports kind)
{
    // The family chooses the class, so the kinds of one family get the same behaviour, each
    // through an object of its own. Only the mountain bike family also looks at the kind.
    switch (kindFamily(kind)) {
    case kf_Cross:
        return std::make_shared<const TRgCrossRules>();
    case kf_AthleIndoor:
        return std::make_shared<const TRgAthleRules>(kf_AthleIndoor, athleIndoor_isCompletelyFilled);
    case kf_AthlePleinAir:
        return std::make_shared<const TRgAthleRules>(kf_AthlePleinAir, athlePleinAir_isCompletelyFilled);
    case kf_AthleIndoorTriathlon:
        return std::make_shared<const TRgAthleRules>(kf_AthleIndoorTriathlon, athleIndoorTriathlon_isCompletelyFilled);
    case kf_Escalade:
        return std::make_shared<const TRgPerfsFilledRules>(escalade_isCompletelyFilled);
    case kf_Gymnastique:
        return std::make_shared<const TRgGymnastiqueRules>();
    case kf_Vtt:
        // The team kind has its own check; any other kind of this family falls back to the
        // individual one.
        return std::make_shared<const TRgPerfsFilledRules>(kind == cs_Vtt_Equipe ? vttEquipe_isCompletelyFilled
                                                                                 : vttIndividuel_isCompletelyFilled);
    case kf_Badminton:
    case kf_TennisTable:
        return std::make_shared<const TRgPerfsFilledRules>(raquette_isCompletelyFilled);
    default:
        // Tells the registration that this kind has no rules here.
        return nullptr;
    }
}

} // namespace

void registerPerfsFilledRules(TSportHooks &hooks)
{
    // Relies on the kinds being numbered from 0 to CHAMPIONNAT_KIND_COUNT - 1 without a gap.
    for (int i = 0; i < CHAMPIONNAT_KIND_COUNT; ++i) {
        const auto kind = eChampionnatSports(i);
        // A null answer is not stored, so the hooks of such a kind are left as they were.
        if (auto rules = rulesOf(kind))
            hooks.rules.set(kind, std::move(rules));
    }
}

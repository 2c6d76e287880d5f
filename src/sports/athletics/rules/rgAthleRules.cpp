/*
 * Checks that the marks of an athletics event are all entered, and gives the ranking print its
 * answers on units, hand-time correction, text and points. One templated walk serves outdoor and
 * indoor athletics, while the indoor triathlon has a shorter walk of its own. Each check is handed
 * to a rules object built for one family, and that family then selects the branch in the object's
 * methods. The walks write their findings into the caller's result and feedback list. Registration
 * ties the outdoor rules, the re-ranking grid and the round points to the two outdoor kinds.
 */
#include "sports/athletics/rules/rgAthleRules.h"

#include "core/uConstantes.h"
#include "core/uDebugLog.h"
#include "core/uDisplayValueTools.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsPerfsFilled.h"
#include "rules/uReclassementGrille.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirInput.h"
#include "sports/athletics/rules/rgAthlePleinAirLecture.h"
#include "sports/athletics/rules/rgAthleTourManager.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

namespace {

// Outdoor and indoor athletics: the same walk; indoor counts every entry
// without a series state, and a missing semi-final leaves the final incomplete too.
template <class Manager> void athle_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                                       recCompletelyPerformanceFilled &r, QStringList &feedback,
                                                       bool bIndoor)
{
    perfsFilledInitialise(r);
    std::unique_ptr<TTourManagerBase> own;
    // The reference is used by the lambdas below, so own must stay in scope until the walk ends:
    // it holds the manager if the helper has to create one.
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
    // Remembers where the header lines end, because the number of days is known only after the
    // walk has added its own lines; the indoor branch inserts its line here at the end.
    const int nHeader = feedback.size();
    const int nJournees = perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        // With later rounds in play, the manager is run for the day before any entry of that day
        // is asked whether it qualified. Mode 0 has the series only, so this is skipped.
        if (nMode > 0)
            manager.manageForEpreuve(l, nCompetitionId, nJournee, nEpreuveId);
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            if (!bIndoor && (!perfsFilledIsActive(e) || (e.competition.is_relais && e.relais.id <= 0)))
                return;
            // A state on the series ends the matter for this entry: neither the semi-final nor the
            // final is then asked of it.
            if (e.tours.serie.etat != PARTICIPANT_ETAT_NONE)
                return;
            // There is no return after this, so an entry without a series mark is still tested for
            // the later rounds and may be reported more than once.
            if (e.tours.serie.performance < 1)
                perfsFilledMissing(r.serie, feedback, inscription, PERFS_FILLED_QUALIF);
            // indoor asks the window's own rule, so that the check and the entry grid agree
            const auto qualifie = [&](int nTour) {
                return bIndoor ? athleIndoorIsQualifieWith(l, inscription, nMode, p.parametres.qualifies.finale,
                                                           p.parametres.qualifies.demi, &manager, nTour)
                               : tourManagerEstQualifie(manager, inscription, nTour);
            };
            // Only mode 2 has a semi-final. A round is missing when the entry qualified for it,
            // has no state there and its mark is below 1. For example, in mode 2 an indoor entry
            // with a series mark of 750, qualified for the semi-final but with 0 there, is
            // reported under the semi-final and also clears the final's complete flag, even if it
            // is not qualified for the final.
            if (nMode == 2 && qualifie(COMMON_TOUR_DEMI) && e.tours.demi.etat == PARTICIPANT_ETAT_NONE &&
                e.tours.demi.performance < 1) {
                perfsFilledMissing(r.demi, feedback, inscription,
                                   bIndoor ? QStringLiteral("DEMI et FINALE") : QStringLiteral("DEMI"));
                if (bIndoor)
                    r.finale.complete = false;
            }
            // The final exists in modes 1 and 2. It is tested independently of the semi-final, so
            // one entry can be reported for both.
            if ((nMode == 1 || nMode == 2) && qualifie(COMMON_TOUR_FINALE) &&
                e.tours.finale.etat == PARTICIPANT_ETAT_NONE && e.tours.finale.performance < 1)
                perfsFilledMissing(r.finale, feedback, inscription, QStringLiteral("FINALE"));
        });
    });
    // Inserted at the saved position, the line lands right after the header and before whatever
    // the walk reported.
    if (bIndoor)
        feedback.insert(nHeader, QStringLiteral("Nombre de journées : ") + QString::number(nJournees));
}

} // namespace

void athleIndoor_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                    recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    athle_isCompletelyFilled<TTourManager_AthleIndoor>(l, nCompetitionId, nEpreuveId, r, feedback, true);
}

void athlePleinAir_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                      recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    athle_isCompletelyFilled<TTourManager_AthlePleinAir>(l, nCompetitionId, nEpreuveId, r, feedback, false);
}

// Looks at the series alone, so neither a tour manager nor the event's parameters are needed. An
// entry is missing when its state is 0 and its mark is 0 or less; any other state excuses it.
void athleIndoorTriathlon_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                             recCompletelyPerformanceFilled &r, QStringList &feedback)
{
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

namespace {

// The athletics kinds: their check, and the ranking print's answers of the family's rules.
class TRgAthleRules : public TRgPerfsFilledRules {
public:
    TRgAthleRules(eKindFamily family, TPerfsFilledCheck check) : TRgPerfsFilledRules(std::move(check)), FFamily(family)
    {
    }

    // The three families differ by two tests: the triathlon is the one without qualifiers and
    // minima, and outdoor is the one with the list without places and the wind.
    TClassementProfil classementProfil() const override
    {
        TClassementProfil p;
        p.records = true;
        p.qualifieEtMinima = FFamily != kf_AthleIndoorTriathlon;
        p.listeSansPlace = p.vent = FFamily == kf_AthlePleinAir;
        return p;
    }

    // The group says whether the mark is a time; the event whether a hand time is corrected.
    TMarque marque(const rInscription &r) const override
    {
        TMarque m;
        // The nature and the correction are looked up in separate try blocks, so a failure on one
        // still leaves the other a chance. If this one fails, the nature keeps the default of
        // TMarque.
        try {
            const bool temps = typePerformance(r.groupes) == tp_Chrono;
            // A timed group settles the nature without consulting the event. Otherwise only a
            // height is kept as such, and anything else the event lookup returns becomes a
            // distance.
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

    // The mark first goes through performanceElectrique, then is formatted by the family's own
    // converter. Outdoor needs the competition and event labels, the other two the group.
    QString performanceText(const rInscription &r, int nPerf, const QString &sTypeMesure) const override
    {
        try {
            const int nCorrigee = performanceElectrique(r, nPerf, sTypeMesure);
            // an int: kinds and families are values a sport gives, not enumerators
            switch (int(FFamily)) {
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
            // Falls back to the mark as received, not the corrected one, since the correction
            // itself may be what failed.
            return QString::number(nPerf);
        }
    }

    // Lets the family's rules turn a state and the points already computed into the points that
    // count.
    int pointsApresEtat(int nEtat, int nPoints) const override
    {
        switch (int(FFamily)) {
        case kf_AthlePleinAir:
            return athlePleinAir_getPoints(nEtat, nPoints);
        case kf_AthleIndoorTriathlon:
            return athleIndoorTriathlon_getPoints(nEtat, nPoints);
        default:
            return athleIndoor_getPoints(nEtat, nPoints);
        }
    }

private:
    // Both indoor families share the triathlon's lookup, which takes the event label alone;
    // outdoor also needs the competition label. The lookup may throw on a label it does not know,
    // which marque() catches.
    TMarque marqueEpreuve(const rInscription &r) const
    {
        if (FFamily == kf_AthlePleinAir)
            return TRgAthlePleinAir::marque(r.competition.libelle, r.epreuve.libelle);
        return athleIndoorTriathlonMarque(r.epreuve.libelle);
    }

    // An outdoor event group the program cannot read would stop the teams, the places and the prints later on:
    // told at download, with the names expected.
    QString libellesIncompris(const QVector<TContenuLibelle> &libelles) const override
    {
        // An empty string means there is nothing to report, which is the answer for both indoor
        // families.
        if (FFamily != kf_AthlePleinAir)
            return {};
        QStringList lignes;
        QStringList vus;
        // Each unknown group is told once, with the first event that uses it: three events sharing
        // one unreadable group give a single line. Entries with an empty group are passed over.
        for (const TContenuLibelle &l : libelles)
            if (!l.groupe.isEmpty() && !vus.contains(l.groupe) && !TRgAthlePleinAir::findGroupe(l.groupe)) {
                vus << l.groupe;
                // The arg call binds to the last literal only, so a percent sign in the text from
                // groupeInconnu is left alone.
                lignes << QStringLiteral("- ") + TRgAthlePleinAir::groupeInconnu(l.groupe) +
                              QStringLiteral(" (épreuve « %1 » de « %2 »)").arg(l.epreuve, l.competition);
            }
        if (lignes.isEmpty())
            return {};
        return QStringLiteral("Ce championnat d'athlétisme nomme des groupes d'épreuves que le programme ne sait pas "
                              "lire :\r\n") +
               lignes.join(QStringLiteral("\r\n")) +
               QStringLiteral("\r\nLes places, les équipes et les impressions de ces épreuves ne pourront pas être "
                              "calculées.\r\nFaites corriger ces noms sur Tessor, puis « Mettre à jour le contenu du "
                              "championnat... » dans la liste des championnats.");
    }

    // May throw on a group the family's rules do not classify, so callers need to be ready for it,
    // as marque() is.
    enumTypePerformance typePerformance(const QString &sGroupes) const
    {
        switch (int(FFamily)) {
        case kf_AthlePleinAir:
            return TRgAthlePleinAir::getTypePerformance(sGroupes);
        case kf_AthleIndoorTriathlon:
            return TRgAthleIndoorTriathlon::getTypePerformance(sGroupes);
        default:
            return TRgAthleIndoor::getTypePerformance(sGroupes);
        }
    }

    // Set once by the constructor and never changed. It must match the check passed with it, which
    // makeAthleRules pairs up.
    eKindFamily FFamily;
};

} // namespace

// Pairs each family with its own check. Any value other than the two indoor families gets the
// outdoor rules.
std::shared_ptr<const ISportRules> makeAthleRules(eKindFamily family)
{
    switch (int(family)) {
    case kf_AthleIndoor:
        return std::make_shared<const TRgAthleRules>(kf_AthleIndoor, athleIndoor_isCompletelyFilled);
    case kf_AthleIndoorTriathlon:
        return std::make_shared<const TRgAthleRules>(kf_AthleIndoorTriathlon, athleIndoorTriathlon_isCompletelyFilled);
    default:
        return std::make_shared<const TRgAthleRules>(kf_AthlePleinAir, athlePleinAir_isCompletelyFilled);
    }
}

void registerAthlePleinAirSportRules(TSportHooks &hooks)
{
    const auto kinds = {cs_AthlePleinAir_BM, cs_AthlePleinAir_CJ};
    // Both outdoor kinds share this one rules object, which is possible because it is const and
    // keeps no state between calls.
    hooks.rules.set(kinds, makeAthleRules(kf_AthlePleinAir));
    // an import that changed marks ranks their rounds as the entry window does
    hooks.reclassements.set(kinds, std::make_shared<const TReclassementGrille>(
                                       [] {
                                           // Each call builds a fresh grid, prepared by
                                           // createPleinAir() before it is handed over, so the
                                           // caller owns it and no marks carry over from one
                                           // re-ranking to the next.
                                           auto grille = std::make_unique<TRgAthlePleinAirInput>();
                                           grille->createPleinAir();
                                           return grille;
                                       },
                                       athlePleinAirCodesTour));
    // the states give points even without tables
    registerAthlePleinAirTourCotations(hooks);
}

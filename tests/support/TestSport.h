#pragma once
// A whole small sport, joined to the program the way every sport is: its kind
// of championship and platform sport in the kind registry, and one registrar
// filling its entry window (r.dispatch), its results text and upload over the
// generic transport (r.exportResultats, r.dispatch), how its entries read and
// its rules, here the completeness check of performances (r.hooks). Nothing else of the program
// knows it: the tests that register it prove a sport needs its own files and
// one line.

#include "core/uKindRegistry.h"
#include "model/uInscriptions.h"
#include "model/uInscriptionsLecture.h"
#include "model/uInscriptionsPerfsFilled.h"
#include "rules/uEpreuvesParametres.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

#include <QWidget>

#include <memory>

namespace test_sport {

// Values no sport of the program gives: its kind, its family (its platform
// sport), the platform's identifier of that sport and its place in the
// requests' "sports" field, after the program's sports. Its badge takes the
// place the registry gives it.
constexpr eChampionnatSports kKind = eChampionnatSports(900);
constexpr eKindFamily kFamily = eKindFamily(900);
constexpr int kSportId = 9000;
constexpr int kRangRequetes = 90;
inline const QString kParametre = QStringLiteral("SPORT_ESSAI_ID");

// Its own event parameter, the number of tries, stored under its own key after the shared ones.
struct recParametres {
    int essais = 3;
    bool operator==(const recParametres &) const = default;
};
inline constexpr TParametresSport<recParametres> parametresOf;
inline const QString kCleEssais = QStringLiteral("SPORT_ESSAI_NB_ESSAIS");

inline void registerParametres()
{
    TKindParametres p;
    p.defaut = [](eChampionnatSports, const QString &, const QString &, recEpreuvesParametresCompetitionValues &r) {
        applyParametresDefaut(r, parametresDefautVides("Sport d'essai", 0, 0));
    };
    p.champs = {paramInt("SPORT_ESSAI_NB_ESSAIS",
                         [](recEpreuvesParametresCompetitionValues &r) { return &parametresOf(r).essais; })};
    registerKindParametres(kKind, p);
}

// Its kind, platform sport and event parameters; the first two taken out again by unregisterKinds().
inline void registerKinds()
{
    registerSportPlateforme({kFamily, QStringLiteral("Sport d'essai"), QStringLiteral("sport_essai_id"), kParametre,
                             kSportId, kSportId, kRangRequetes});
    TKindFacts facts;
    facts.dossard = true;
    registerKind(
        {kKind, kFamily, QStringLiteral("Sport d'essai"), {}, facts, {-1, QStringLiteral("ESSAI"), 0x6a1b9a}, {}});
    registerParametres();
}

inline void unregisterKinds()
{
    unregisterKind(kKind);
    unregisterSportPlateforme(kFamily);
}

// Every active entry of the pair needs a series performance.
class TRules : public ISportRules {
public:
    bool perfsFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId, recCompletelyPerformanceFilled &r,
                     QStringList &feedback) const override
    {
        perfsFilledInitialise(r);
        for (int i = 0; i < l.count(); ++i) {
            const TInscription &e = *l.item(i);
            const rInscription &d = e.data;
            if (d.competition.id != nCompetitionId || d.epreuve.id != nEpreuveId ||
                d.flag_actif != INSCRIPTION_ETAT_ACTIVE || d.tours.serie.performance > 0)
                continue;
            r.serie.complete = false;
            feedback << perfsFilledEntryLine(e, QStringLiteral("ESSAI"), false);
        }
        return true;
    }
};

// Its entries read no value of their own from the results store (the tests
// give them in memory).
class TLecture : public ISportLecture {
public:
    void readKindValues(const TInscriptionLecture &, const TLecteurResultats &, rInscription &) const override {}
};

// The entry window: a plain window the test finds by its name.
inline void openSaisie()
{
    auto *w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setObjectName(QStringLiteral("TestSportSaisie"));
    w->show();
}

// One request: the entered students of the current championship.
inline QVector<recEnvoiResultats> resultats(const recEnvoiDemande &)
{
    const auto l = TInscriptions::createForCurrentChampionnat();
    QStringList eleves;
    for (int i = 0; i < l->count(); ++i)
        eleves << QStringLiteral("{\"numec\": \"%1\"}").arg(l->item(i)->data.eleve.numec_eleve);
    if (eleves.isEmpty())
        return {};
    return {{QStringLiteral("Sport d'essai"), QLatin1Char('[') + eleves.join(QLatin1Char(',')) + QLatin1Char(']'),
             QString(), QStringLiteral("ESSAI"), igCurrentChampionnat.data.titre}};
}

inline void registerSport(TSportRegistration &r)
{
    registerKinds();
    r.dispatch.registerAction(kKind, cc_Saisie, openSaisie);
    // sent by the common upload, on the generic service
    r.exportResultats.set(kKind, resultats);
    r.hooks.rules.set(kKind, std::make_shared<const TRules>());
    r.hooks.lectures.set(kKind, std::make_shared<const TLecture>());
}

} // namespace test_sport

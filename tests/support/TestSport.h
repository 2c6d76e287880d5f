#pragma once
// A whole small sport, joined to the program the way every sport is: one
// registrar filling its entry window (r.dispatch), its results upload over the
// generic transport (r.exportResultats) and its rules, here the completeness
// check of performances (r.hooks). Nothing else of the program knows it: the
// test that registers it proves a sport needs its own files and one line.

#include "model/uInscriptions.h"
#include "model/uInscriptionsPerfsFilled.h"
#include "ui/uSportRegistration.h"

#include <QWidget>

#include <memory>

namespace test_sport {

// The kind the sport takes; no sport of the program claims it in these tests.
constexpr eChampionnatSports kKind = cs_Escalade;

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
    r.dispatch.registerAction(kKind, cc_Saisie, openSaisie);
    r.exportResultats.set(kKind, resultats);
    r.hooks.rules.set(kKind, std::make_shared<const TRules>());
}

} // namespace test_sport

/*
 * Recomputes the places of swimming rounds after values have been written. The changed codes are
 * turned into rounds, each competition concerned is reloaded, and one entry of each affected round
 * is used to run the same ranking as the entry grid. Place codes are reported as computed, so they
 * do not set off a ranking themselves.
 */
#include "sports/swimming/rules/rgNatationReclassement.h"

#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/rules/rgNatationSaisie.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

#include <QHash>
#include <QSet>

#include <map>
#include <tuple>

namespace {

// The round (heats, final A, final B) of each code a swimming grid writes but the places.
const QHash<int, int> &natationToursDesCodes()
{
    // Built on first use and shared afterwards. The place codes are left out on purpose: they are
    // what a ranking writes, not a reason to run one.
    static const QHash<int, int> tours = [] {
        QHash<int, int> t;
        for (const int tour : {NATATION_TOUR_SERIE, NATATION_TOUR_FINALE_A, NATATION_TOUR_FINALE_B}) {
            const rNatationCodesTour &c = natationCodesTour(tour);
            for (const int code : {c.ligne, c.serie, c.perfs, c.etat, c.motif, c.qualifie})
                t.insert(code, tour);
        }
        // a relay's second swim of the heats
        for (const int code : {TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE_2, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE_2,
                               TYPE_RESULTAT_NATATION_INT_SERIE_PERFS_2, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_2,
                               TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_MOTIF_2})
            t.insert(code, NATATION_TOUR_SERIE);
        return t;
    }();
    return tours;
}

// The grid of one round, listing the chosen event's rows as the window does.
class TNatationSaisieReclassement : public TRgNatationSaisie {
public:
    bool fillDataEpreuveCorrect(const TInscription &inscription) const override
    {
        return isEpreuveDuChoix(inscription);
    }
};

class TNatationReclassement : public IReclassementTours {
public:
    bool estCalcule(int nCode) const override
    {
        for (const int tour : {NATATION_TOUR_SERIE, NATATION_TOUR_FINALE_A, NATATION_TOUR_FINALE_B})
            if (natationCodesTour(tour).place == nCode)
                return true;
        return false;
    }

    // Unlike the table, this also answers for place codes, which are tried first. An unknown code
    // gives 0.
    int tourDuCode(int nCode) const override
    {
        for (const int tour : {NATATION_TOUR_SERIE, NATATION_TOUR_FINALE_A, NATATION_TOUR_FINALE_B})
            if (natationCodesTour(tour).place == nCode)
                return tour;
        return natationToursDesCodes().value(nCode);
    }

    // Returns the number of rounds whose ranking reported success. Values with no known round code
    // are skipped, so a batch of places alone loads nothing and returns 0.
    int reclasse(const QVector<TResultatTouche> &valeurs) const override
    {
        const auto cle = [](const QString &eleve, int competition, int epreuve) {
            // The separator keeps the parts apart: without it, student "1" in competition 23 and
            // student "12" in competition 3 would begin with the same text.
            return eleve + QLatin1Char('\x1f') + QString::number(competition) + QLatin1Char('\x1f') +
                   QString::number(epreuve);
        };
        QHash<QString, QSet<int>> tours;
        // a round's places come from its competition's entries alone
        QSet<int> competitions;
        for (const TResultatTouche &v : valeurs)
            if (const int tour = natationToursDesCodes().value(v.code); tour > 0) {
                tours[cle(v.eleve, v.competition, v.epreuve)].insert(tour);
                competitions.insert(v.competition);
            }
        TEpreuvesParametres parametres;
        // The event parameters are loaded once for all rounds, and only when there is something to
        // rank.
        if (!tours.isEmpty())
            parametres.initialiseCurrentChampionnat();
        const bool avecEpreuve = isCurrentChampionnatResultatWithEpreuve();
        int n = 0;
        for (const int competition : std::as_const(competitions)) {
            // the entries as the window loads them, of that competition
            const std::unique_ptr<TInscriptions> inscriptions = TInscriptions::createWithParams(
                igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant, competition,
                EMPTY_INT_ID, EMPTY_INT_ID, INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
            // Keyed by event, day and round, so several changed swimmers of one round lead to a
            // single ranking. The pointers refer to entries owned by inscriptions, which must live
            // until the loop below ends.
            std::map<std::tuple<int, int, int>, const rInscription *> rounds;
            for (int i = 0; i < inscriptions->count(); ++i) {
                const rInscription &d = inscriptions->item(i)->data;
                // plain swimming keeps its values per competition: its grid lists the competition's every event
                const int epreuve = avecEpreuve ? d.epreuve.id : EMPTY_INT_ID;
                const auto t = tours.constFind(cle(d.eleve.numec_eleve, d.competition.id, epreuve));
                if (t == tours.cend())
                    continue;
                for (const int tour : *t)
                    rounds.emplace(std::make_tuple(epreuve, d.journee.numero, tour), &d);
            }
            for (const auto &[round, d] : rounds) {
                // A new grid for each round, so no state passes from one ranking to the next; it
                // borrows the loaded entries.
                TNatationSaisieReclassement saisie;
                saisie.inscriptions = inscriptions.get();
                if (saisie.reclasseTour(*d, std::get<2>(round), parametres))
                    ++n;
            }
        }
        return n;
    }
};

} // namespace

void registerNatationReclassement(TSportHooks &hooks)
{
    // One object serves the four kinds. It has no fields, and the differences between kinds are
    // settled at call time from the current championship.
    hooks.reclassements.set({cs_Natation, cs_NatationCriterium, cs_NatationPromotionnel, cs_NatationElite},
                            std::make_shared<const TNatationReclassement>());
}

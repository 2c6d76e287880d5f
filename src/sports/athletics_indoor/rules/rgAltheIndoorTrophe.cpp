/*
 * Gathers the challenge teams by association, adds up the points of each association's best team
 * in the three families and ranks the associations. calculate sends every team with points through
 * addEquipe, which keeps each family's list sorted, so the best team is at the front. The total is
 * then stored before the sort key is built, since the key starts from it. The lists hold plain
 * pointers to the teams, so the challenge lists passed in must outlive the associations.
 */
#include "sports/athletics_indoor/rules/rgAltheIndoorTrophe.h"

#include "core/uSession.h"
#include "core/uSortKey.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"

#include <QHash>

#include <algorithm>
#include <stdexcept>

namespace {

using TTropheAssociation = TRgAltheIndoorTrophe_Association;

// The front is the best team only because addEquipe inserts in key order; an empty list gives
// null.
const TRgAthleIndoorResultatChallenge *meilleure(const TTropheAssociation::TEquipesTriees &l)
{
    return l.empty() ? nullptr : l.front().second;
}

// The challenge points of the n-th counted member (from 1) of the best team, else 0.
int membre(const TTropheAssociation::TEquipesTriees &l, int n)
{
    // A team with fewer counted members than n gives 0 for that rank instead of reading past the
    // end.
    const TRgAthleIndoorResultatChallenge *e = meilleure(l);
    if (!e || n < 1 || int(e->membres_calcul.size()) < n)
        return 0;
    return e->membres_calcul[size_t(n - 1)]->tours.challenge.points;
}

} // namespace

int TTropheAssociation::getPoints(eAthleIndoorChallenge eTypeChallenge) const
{
    const TRgAthleIndoorResultatChallenge *e = meilleure(equipes.of(eTypeChallenge));
    return e && e->getTotal() > 0 ? e->getTotal() : 0;
}

QString TTropheAssociation::getEquipe(eAthleIndoorChallenge eTypeChallenge) const
{
    const TRgAthleIndoorResultatChallenge *e = meilleure(equipes.of(eTypeChallenge));
    return e ? e->equipe.nom : QString();
}

bool TTropheAssociation::getEquipeBonus(eAthleIndoorChallenge eTypeChallenge) const
{
    const TRgAthleIndoorResultatChallenge *e = meilleure(equipes.of(eTypeChallenge));
    return e && e->equipe.bonus == 1;
}

QString TTropheAssociation::getIdentifiantSort() const
{
    // Points are taken from 99999 so that an ascending text sort puts the highest first: 120
    // points give 99879, which comes before the 99904 of 95 points.
    QStringList parts{athleSortInt(99999 - trophe.points, 5)};
    for (int n = 5; n >= 1; --n) {
        // Ties on points are settled by the 5th members first. Sums of 10, 8 and 0 over the three
        // families make 18, written as 99981, which beats a rival's 15, written as 99984.
        const int somme = membre(equipes.courses, n) + membre(equipes.sauts, n) + membre(equipes.lancers, n);
        QString part = athleSortInt(99999 - somme, 5);
        // The debug suffix repeats the sum in plain form. It depends only on the part before it,
        // so equal parts stay equal.
        if (igSession.mode_debug)
            part += QLatin1Char(':') + athleSortInt(somme, 3);
        parts << part;
    }
    return parts.join(QLatin1Char(';'));
}

void TRgAltheIndoorTrophe::addEquipe(TTropheAssociation &association, const TRgAthleIndoorResultatChallenge &equipe,
                                     int eTypeChallenge)
{
    // The value arrives as an int, so it is checked before the cast; the test relies on the three
    // families being consecutive in the enum.
    if (eTypeChallenge < aic_Courses || eTypeChallenge > aic_Lancers)
        throw std::logic_error("Note developpeur : type de challenge inconnu !");
    auto &l = association.equipes.of(eAthleIndoorChallenge(eTypeChallenge));
    const QString key = equipe.getIdentifiantSort();
    // upper_bound places a team after those with an equal key, so among equals the first one added
    // stays in front.
    const auto it = std::upper_bound(l.begin(), l.end(), key, [](const QString &k, const auto &e) {
        return k.compare(e.first, Qt::CaseInsensitive) < 0;
    });
    l.insert(it, {key, &equipe});
}

void TRgAltheIndoorTrophe::calculate(const TRgAthleIndoorChallengesList &sauts,
                                     const TRgAthleIndoorChallengesList &lancers,
                                     const TRgAthleIndoorChallengesList &courses)
{
    associations.clear();
    std::vector<std::unique_ptr<TTropheAssociation>> rencontrees;
    QHash<QString, TTropheAssociation *> parNumec;
    const auto add = [&](const TRgAthleIndoorChallengesList &l, eAthleIndoorChallenge famille) {
        for (const auto &e : l) {
            // a team without points, or a formed team that breaks the rules, brings nothing
            if (e->getTotal() <= 0)
                continue;
            // The reference is to the map's own slot, so setting a below also records the
            // association. The map's pointers stay valid when rencontrees grows, because the
            // vector moves the unique_ptrs and not the objects.
            TTropheAssociation *&a = parNumec[e->association.numec];
            if (!a) {
                auto r = std::make_unique<TTropheAssociation>();
                r->association = {e->association.numec, e->association.sigle, e->association.nom, e->association.ville};
                a = r.get();
                rencontrees.push_back(std::move(r));
            }
            addEquipe(*a, *e, famille);
        }
    };
    // This order, not that of the parameters, decides which association is met first, and so the
    // order of those with equal keys.
    add(courses, aic_Courses);
    add(sauts, aic_Sauts);
    add(lancers, aic_Lancers);
    TSortKeys cles(Qt::CaseInsensitive);
    std::vector<QString> textes;
    cles.reserve(rencontrees.size());
    for (auto &a : rencontrees) {
        a->trophe.points = a->getPoints(aic_Courses) + a->getPoints(aic_Lancers) + a->getPoints(aic_Sauts);
        // textes, cles and rencontrees are filled in step, so one index i names the same
        // association in all three.
        textes.push_back(a->getIdentifiantSort());
        cles.add(textes.back());
    }
    // equal keys, equal all through, share the place (the next one skipped), in the order met
    int place = 0;
    for (const size_t i : cles.stableOrder()) {
        // Keys A, A, B get the places 1, 1, 3: the place changes only with the key, and then
        // follows the number already ranked.
        if (associations.empty() || associations.back().first.compare(textes[i], Qt::CaseInsensitive) != 0)
            place = int(associations.size()) + 1;
        rencontrees[i]->trophe.place = place;
        associations.emplace_back(std::move(textes[i]), std::move(rencontrees[i]));
    }
}

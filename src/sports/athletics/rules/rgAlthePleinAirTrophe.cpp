/*
 * Ranks associations by the sum of the first challenge they hold in jumps, throws and runs plus
 * one medley relay. calculate feeds the challenges one by one to addEquipe, which finds or opens
 * the association's record and files a pointer in the list of that kind. It then totals the
 * points, builds the sort keys from them, sorts and gives the places, so the total must be set
 * before a key is asked for. The records point into the challenges passed in, which must outlive
 * them.
 */
#include "sports/athletics/rules/rgAlthePleinAirTrophe.h"

#include "core/uTools.h"
#include "model/uInscriptions.h"

#include <algorithm>
#include <stdexcept>

namespace {

using TTropheAssociation = TRgAlthePleinAirTrophe_Association;

// Keeps the list in identifiant order, so that front() is the challenge that counts. upper_bound
// puts an equal identifiant after those already there, so the first one added stays ahead. Only
// the address of the challenge is stored.
void insertTrie(TTropheAssociation::TChallengesTries &l, const TRgAthlePleinAirChallenge &c)
{
    const auto it = std::upper_bound(l.begin(), l.end(), c.identifiant,
                                     [](const QString &k, const auto &e) { return k < e.first; });
    l.insert(it, {c.identifiant, &c});
}

} // namespace

int athlePleinAirRelaisPoints(const TRgAthlePleinAirChallenge &challenge)
{
    if (challenge.participants.empty())
        return 0;
    return std::max(challenge.participants.front().second->data.challenge.points, 0);
}

// The switch leaves apac_Relai_medley to the final return, which also serves a value outside the
// enum.
const TTropheAssociation::TChallengesTries &TTropheAssociation::liste(enumAthlePleinAirChallenge eTypeChallenge) const
{
    switch (eTypeChallenge) {
    case apac_Sauts:
        return sauts;
    case apac_Lancers:
        return lancers;
    case apac_Courses:
        return courses;
    case apac_Relai_medley:
        break;
    }
    return relais;
}

// Only the front challenge of the list brings points; the others are kept but not summed. A relay
// is scored from its first entry, not from the points of the challenge itself.
int TTropheAssociation::getPoints(enumAthlePleinAirChallenge eTypeChallenge) const
{
    const auto &l = liste(eTypeChallenge);
    if (l.empty())
        return 0;
    const TRgAthlePleinAirChallenge &c = *l.front().second;
    if (eTypeChallenge != apac_Relai_medley)
        return c.points;
    if (c.participants.empty())
        return 0;
    // an incorrect relay still ran: one point
    if (!c.relais_correct)
        return 1;
    return athlePleinAirRelaisPoints(c);
}

QString TTropheAssociation::getEquipe(enumAthlePleinAirChallenge eTypeChallenge) const
{
    const auto &l = liste(eTypeChallenge);
    return l.empty() ? QString() : l.front().second->data.equipe.nom;
}

QString TTropheAssociation::getRelais(enumAthlePleinAirChallenge eTypeChallenge) const
{
    if (eTypeChallenge != apac_Relai_medley || relais.empty() || relais.front().second->participants.empty())
        return {};
    return relais.front().second->participants.front().second->data.relais.nom;
}

bool TTropheAssociation::getEquipeBonus(enumAthlePleinAirChallenge eTypeChallenge) const
{
    const auto &l = liste(eTypeChallenge);
    return !l.empty() && l.front().second->data.equipe.bonus == 1;
}

// zIndex counts from 1 while membres is indexed from 0. With three members, 3 reads membres[2] and
// 4 gives 0, so teams of different sizes can be compared.
int TTropheAssociation::getChallengeMembreValue(const TChallengesTries &zList, int zIndex)
{
    if (zList.empty() || zIndex < 1 || int(zList.front().second->membres.size()) < zIndex)
        return 0;
    return zList.front().second->membres[zIndex - 1].second->data.challenge.points;
}

QString TTropheAssociation::getIdentifiantSort(bool withSigle) const
{
    // Points are subtracted from 99999 so that an ascending text sort puts the highest first: 250
    // points give 99749, ahead of 99799 for 200. Equal totals are separated by the relay, then by
    // the members' points summed over the three kinds, from the fifth member down to the first.
    QString s = QStringLiteral("pts:") + athleSortInt(99999 - trophe.points, 5) + QStringLiteral(";relais:") +
                athleSortInt(99999 - getPoints(apac_Relai_medley), 5);
    for (int n = 5; n >= 1; --n)
        s += QLatin1Char(';') + QString::number(n) + QLatin1Char(':') +
             athleSortInt(99999 - (getChallengeMembreValue(courses, n) + getChallengeMembreValue(sauts, n) +
                                   getChallengeMembreValue(lancers, n)),
                          5);
    // The sigle only orders associations that are otherwise equal. The places come from the key
    // without it, so that they can still share one.
    if (withSigle)
        s += QLatin1Char(';') + association.sigle;
    return s;
}

void TRgAlthePleinAirTrophe::addEquipe(const TRgAthlePleinAirChallenge &iChallenge, int eTypeChallenge,
                                       std::vector<std::unique_ptr<TTropheAssociation>> &associationsCalculated)
{
    if (eTypeChallenge < apac_Sauts || eTypeChallenge > apac_Relai_medley)
        throw std::logic_error("Note developpeur : type de challenge inconnu !");
    // A relay passes whatever its own points, because its value is read from its first entry
    // further down.
    if (iChallenge.points <= 0 && eTypeChallenge != apac_Relai_medley)
        return;
    const auto &a = iChallenge.data.association;
    auto it = std::find_if(associationsCalculated.begin(), associationsCalculated.end(),
                           [&](const auto &r) { return r->association.numec == a.numec; });
    TTropheAssociation *association = nullptr;
    if (it == associationsCalculated.end()) {
        auto r = std::make_unique<TTropheAssociation>();
        r->association = {a.numec, a.sigle, a.nom, a.ville};
        // The raw pointer stays valid after the move into the vector, since only the ownership
        // moves and the record keeps its address.
        association = r.get();
        associationsCalculated.push_back(std::move(r));
    } else {
        association = it->get();
    }
    switch (eTypeChallenge) {
    case apac_Sauts:
        insertTrie(association->sauts, iChallenge);
        break;
    case apac_Lancers:
        insertTrie(association->lancers, iChallenge);
        break;
    case apac_Courses:
        insertTrie(association->courses, iChallenge);
        break;
    default: {
        // the first relay with the most points; one with none never counts
        const int nPoints = athlePleinAirRelaisPoints(iChallenge);
        // An empty list counts as 0 and the comparison is strict. Relays of 40, 60 and 60 points
        // leave the second one in place.
        const int nGarde =
            association->relais.empty() ? 0 : athlePleinAirRelaisPoints(*association->relais.front().second);
        if (nPoints > nGarde)
            association->relais = {{iChallenge.identifiant, &iChallenge}};
    }
    }
}

void TRgAlthePleinAirTrophe::calculate(const TAthlePleinAirChallenges &iChallengesSauts,
                                       const TAthlePleinAirChallenges &iChallengesLancers,
                                       const TAthlePleinAirChallenges &iChallengesCourses,
                                       const TAthlePleinAirChallenges &iRelais)
{
    associations.clear();
    std::vector<std::unique_ptr<TTropheAssociation>> calculees;
    const auto add = [&](const TAthlePleinAirChallenges &l, enumAthlePleinAirChallenge kind) {
        for (const auto &c : l)
            addEquipe(*c.second, kind, calculees);
    };
    add(iChallengesCourses, apac_Courses);
    add(iChallengesSauts, apac_Sauts);
    add(iChallengesLancers, apac_Lancers);
    add(iRelais, apac_Relai_medley);
    QStringList sansSigle;
    for (auto &r : calculees) {
        // a 0-point relay opens the record but brings nothing to rank
        if (r->courses.empty() && r->sauts.empty() && r->lancers.empty() && r->relais.empty())
            continue;
        // Must come before both keys, which read trophe.points.
        r->trophe.points = r->getPoints(apac_Courses) + r->getPoints(apac_Lancers) + r->getPoints(apac_Sauts) +
                           r->getPoints(apac_Relai_medley);
        sansSigle << r->getIdentifiantSort(false);
        QString key = r->getIdentifiantSort(true);
        associations.emplace_back(std::move(key), std::move(r));
    }
    std::stable_sort(associations.begin(), associations.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    sansSigle.sort();
    for (auto &a : associations) {
        const QString key = a.second->getIdentifiantSort(false);
        // The place is one more than the number of strictly smaller keys, so equal associations
        // share it and the next place is skipped: keys a, b, b, c give 1, 2, 2, 4.
        a.second->trophe.place =
            int(std::lower_bound(sansSigle.cbegin(), sansSigle.cend(), key) - sansSigle.cbegin()) + 1;
    }
}

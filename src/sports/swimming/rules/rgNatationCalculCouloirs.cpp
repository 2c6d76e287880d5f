/*
 * Splits a seeded field into heats and gives each rank a lane. ordreCouloirs holds the centre-out
 * lane order of a supported pool, initialise_couloirs cuts it down to the usable lanes, and
 * calculerAffectationsSeries turns the swimmer count into heat sizes, then walks them to fill
 * iList. isPossible applies the same lane filter, so both agree on how many lanes a heat has.
 * getNbSeries and getClassement read iList, so they follow a calculation.
 */
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"

#include "core/uDisplayValueTools.h"

#include <algorithm>

namespace {

QString ordreCouloirs(int nbCouloirs)
{
    switch (nbCouloirs) {
    case 4:
        return QStringLiteral("2;3;1;4");
    case 6:
        return QStringLiteral("3;4;2;5;1;6");
    case 8:
        return QStringLiteral("4;5;3;6;2;7;1;8");
    case 10:
        return QStringLiteral("4;5;3;6;2;7;1;8;0;9");
    default:
        return {};
    }
}

int minimumSeriePartielle(int nbCouloirs)
{
    return nbCouloirs == 4 ? 2 : 3;
}

} // namespace

// ---------------------------------------------------------------- calculator

void TNatationAffectations::initialise_couloirs(int nbCouloirs, int premierCouloir, int nbCouloirsUtilisables,
                                                QStringList &couloirs)
{
    couloirs.clear();
    const QString ordre = ordreCouloirs(nbCouloirs);
    if (ordre.isEmpty())
        return;
    couloirs = ordre.split(QLatin1Char(';'));
    // Goes backwards so that removeAt does not shift the entries still to be tested. With 8 lanes,
    // first lane 2 and 6 usable, 4;5;3;6;2;7 stays.
    for (qsizetype i = couloirs.size() - 1; i >= 0; --i) {
        const int couloir = couloirs.at(i).toInt();
        if (couloir < premierCouloir || couloir >= premierCouloir + nbCouloirsUtilisables)
            couloirs.removeAt(i);
    }
}

bool TNatationAffectations::isPossible(const rNatationAffectationsRequest &request)
{
    if (ordreCouloirs(request.nb_couloirs).isEmpty())
        return false;
    QStringList couloirs;
    initialise_couloirs(request.nb_couloirs, request.premier_couloir, request.nb_couloirs_utilisables, couloirs);
    const int u = int(couloirs.size());
    if (u == 0)
        return false;
    return request.nb_nageurs <= u || u >= minimumSeriePartielle(request.nb_couloirs);
}

void TNatationAffectations::calculerAffectationsSeries(const rNatationAffectationsRequest &request)
{
    iList.clear();
    iCouloirs.clear();
    // Ten-lane pools are numbered 0 to 9, the others from 1.
    const int premierDuBassin = request.nb_couloirs == 10 ? 0 : 1;
    for (int c = 0; c < request.nb_couloirs; ++c)
        iCouloirs.append(QString::number(premierDuBassin + c));

    const int n = request.nb_nageurs;
    if (n <= 0 || !isPossible(request))
        return;
    QStringList couloirs;
    initialise_couloirs(request.nb_couloirs, request.premier_couloir, request.nb_couloirs_utilisables, couloirs);
    const int u = int(couloirs.size());

    int full = 0;
    int p1 = 0;
    int p2 = 0;
    if (u >= n) {
        p1 = n;
    } else {
        full = n / u;
        const int reste = n % u;
        if (reste == 0) {
            // only full heats
        } else if (full == 1) {
            // One full heat plus a rest becomes two near halves: 9 swimmers on 8 lanes swim as 4
            // and 5, not 1 and 8.
            full = 0;
            p1 = n / 2;
            p2 = n - n / 2;
        } else {
            // A rest of 1 or 2 takes back one full heat: 17 swimmers on 8 lanes keep one full heat
            // and share b = 9 as 3 and 6.
            if (reste < 3)
                --full;
            const int b = n - full * u;
            if (b <= u) {
                p1 = b;
            } else {
                p1 = std::max(minimumSeriePartielle(request.nb_couloirs), b - u);
                p2 = b - p1;
            }
        }
    }
    // With few usable lanes the minimum can exceed what is left: 7 swimmers on 3 usable lanes of 6
    // give 3 and 1, swapped so that the smaller heat comes first.
    if (p2 != 0 && p1 > p2)
        std::swap(p1, p2);

    std::vector<int> tailles;
    if (p1 > 0)
        tailles.push_back(p1);
    if (p2 > 0)
        tailles.push_back(p2);
    for (int i = 0; i < full; ++i)
        tailles.push_back(u);

    const bool decroissant = request.ordre == TRI_ORDRE_DECROISSANT;
    iList.reserve(size_t(n));
    int classement = 0;
    for (size_t s = 0; s < tailles.size(); ++s) {
        const int k = tailles[s];
        for (int c = 1; c <= k; ++c) {
            // Descending order reverses the lanes inside the heat: 3 swimmers on 8 lanes get 3;5;4
            // instead of 4;5;3, which puts the heat's last rank in the centre.
            const QString &couloir = couloirs.at(decroissant ? k - c : c - 1);
            AddAffectation(++classement, int(s) + 1, couloir.toInt());
        }
    }
}

void TNatationAffectations::AddAffectation(int nClassement, int nSerie, int nCouloir)
{
    iList.push_back({nClassement, nSerie, nCouloir});
}

int TNatationAffectations::getNbSeries() const
{
    int n = 0;
    for (const TNatationAffectation &a : iList)
        n = std::max(n, a.numero_serie);
    return n;
}

int TNatationAffectations::getClassement(int nSerie, int nCouloir) const
{
    for (const TNatationAffectation &a : iList)
        if (a.numero_serie == nSerie && a.couloir == nCouloir)
            return a.classement;
    return 0;
}

QString performancesBddToDisplay(int nPerformance)
{
    return convertIntegerToDisplayChrono(nPerformance, emc_Screen);
}

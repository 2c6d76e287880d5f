/*
 * Works out what a swim brings to a team and which stroke or relay its event is. Points come from
 * the entry's stored table points adjusted by its state; strokes are decoded from the competition
 * and event labels and remembered per thread. The overloads without a bElite argument take the
 * rules from the current championship, so their answers change with it.
 */
#include "sports/swimming/rules/rgNatationPoints.h"

#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/swimming/rules/rgNatationEliteCotations.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationKinds.h"

#include <QHash>

#include <utility>

int natationElite_getPoints(int nEtat, int nPoints)
{
    if (nEtat == 0)
        return nPoints;
    // The table points are ignored here: an abandoned swim worth 25 in the table gives 1, and so
    // does one worth 0.
    if (nEtat == 1 || nEtat == 2)
        return 1;
    return 0;
}

int natationPromotionnel_getPoints(int nEtat, int nPoints)
{
    return natationElite_getPoints(nEtat, nPoints);
}

bool natationIsElite()
{
    return isNatationElite(igCurrentChampionnat);
}

namespace {

// Tries the individual events first and looks for a relay only when none matches. The cleaned
// label is tested for freestyle before medley, and an event that is neither gives nn_Aucune.
eNatationNage natationNageDecodee(bool bElite, const QString &sCompetition, const QString &sEpreuve)
{
    if (bElite) {
        switch (natationEliteEpreuveToEnum(sCompetition, sEpreuve)) {
        case nee_200m_NageLibreOpen:
            return nn_Open;
        case nee_100m_Papillon:
            return nn_Papillon;
        case nee_100m_Dos:
            return nn_Dos;
        case nee_100m_Brasse:
            return nn_Brasse;
        case nee_100m_NageLibre:
            return nn_NageLibre;
        case nee_200m_4Nages:
            return nn_4Nages;
        default:
            break;
        }
        const QString up = cleanStringToToken(sEpreuve);
        if (natationEliteEpreuveIsRelaisNL(up))
            return nn_RelaisNL;
        return natationEliteEpreuveIsRelais4N(up) ? nn_Relais4N : nn_Aucune;
    }
    switch (natationPromotionnelEpreuveToEnum(sCompetition, sEpreuve)) {
    case npe_25m_Papillon:
        return nn_Papillon;
    case npe_50m_Dos:
        return nn_Dos;
    case npe_50m_Brasse:
        return nn_Brasse;
    case npe_50m_NageLibre:
        return nn_NageLibre;
    case npe_100m_4Nages:
        return nn_4Nages;
    default:
        break;
    }
    const QString up = cleanStringToToken(sEpreuve);
    if (natationPromotionnelEpreuveIsRelaisNL(up))
        return nn_RelaisNL;
    return natationPromotionnelEpreuveIsRelais4N(up) ? nn_Relais4N : nn_Aucune;
}

} // namespace

eNatationNage natationNageOf(bool bElite, const QString &sCompetition, const QString &sEpreuve)
{
    // decoded once per thread: the teams ask it of every candidate entry, again and again
    static thread_local QHash<std::pair<QString, QString>, eNatationNage> decoded[2];
    // Elite and Promotionnel have separate tables, as the same pair of labels can decode
    // differently under each. Being per thread, they need no lock.
    QHash<std::pair<QString, QString>, eNatationNage> &cache = decoded[bElite ? 1 : 0];
    std::pair<QString, QString> key{sCompetition, sEpreuve};
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    // The table is emptied whole, not trimmed, so it holds at most 4097 entries; a cleared label
    // is simply decoded again.
    if (cache.size() > 4096) // labels of many championships over a long session
        cache.clear();
    const eNatationNage n = natationNageDecodee(bElite, sCompetition, sEpreuve); // may raise: nothing kept
    cache.insert(std::move(key), n);
    return n;
}

eNatationNage natationNageOf(const TInscription &inscription)
{
    return natationNageOf(natationIsElite(), inscription.data.competition.libelle, inscription.data.epreuve.libelle);
}

int natationSeriePoints(const TInscription &inscription)
{
    return natationSeriePoints(natationIsElite(), inscription);
}

int natationSeriePoints(bool bElite, const TInscription &inscription)
{
    // Only the heats' main swim counts here, not the second attempt or the finals.
    const auto &s = natationOf(inscription.data).serie;
    return bElite ? natationElite_getPoints(s.etat, s.cotation.points)
                  : natationPromotionnel_getPoints(s.etat, s.cotation.points);
}

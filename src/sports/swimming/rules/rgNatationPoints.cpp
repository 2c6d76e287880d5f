#include "sports/swimming/rules/rgNatationPoints.h"

#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/swimming/rules/rgNatationEliteCotations.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationKinds.h"

int natationElite_getPoints(int nEtat, int nPoints)
{
    if (nEtat == 0)
        return nPoints;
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

eNatationNage natationNageOf(bool bElite, const QString &sCompetition, const QString &sEpreuve)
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

eNatationNage natationNageOf(const TInscription &inscription)
{
    return natationNageOf(natationIsElite(), inscription.data.competition.libelle, inscription.data.epreuve.libelle);
}

int natationSeriePoints(const TInscription &inscription)
{
    const auto &s = natationOf(inscription.data).serie;
    return natationIsElite() ? natationElite_getPoints(s.etat, s.cotation.points)
                             : natationPromotionnel_getPoints(s.etat, s.cotation.points);
}

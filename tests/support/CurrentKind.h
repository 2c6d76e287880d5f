#pragma once
// Makes the current championship one of a given kind, without a database:
// the sport identifiers are the platform's defaults.

#include "core/uConstantes.h"
#include "core/uKindRegistry.h"
#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <QString>

struct TKindLabels {
    int sport;
    const char *type;
    const char *mode;
    const char *titre;
};

inline TKindLabels kindLabels(eChampionnatSports kind)
{
    // an int: kinds and families are values a sport gives, not enumerators
    switch (int(kind)) {
    case cs_Cross:
        return {SPORTS_CROSS_ID_DEFAULT, "", "Individuel", ""};
    case cs_AthleIndoor:
        return {SPORTS_ATHLE_INDOOR_ID_DEFAULT, "", "", ""};
    case cs_AthleIndoorTriathlon_CJ:
        return {SPORTS_ATHLE_INDOOR_TRIATHLON_ID_DEFAULT, "CJ", "", ""};
    case cs_AthleIndoorTriathlon_BM:
        return {SPORTS_ATHLE_INDOOR_TRIATHLON_ID_DEFAULT, "BM", "", ""};
    case cs_AthlePleinAir_CJ:
        return {SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT, "CJ", "", ""};
    case cs_AthlePleinAir_BM:
        return {SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT, "BM", "", ""};
    case cs_Natation:
        return {SPORTS_NATATION_ID_DEFAULT, "", "", ""};
    case cs_NatationCriterium:
        return {SPORTS_NATATION_ID_DEFAULT, "Critérium", "", ""};
    case cs_NatationPromotionnel:
        return {SPORTS_NATATION_ID_DEFAULT, "Promotionnel", "", ""};
    case cs_NatationElite:
        return {SPORTS_NATATION_ID_DEFAULT, "Elite", "", ""};
    case cs_GymnastiqueElite:
        return {SPORTS_GYMNASTIQUE_ID_DEFAULT, "Elite femme", "", ""};
    case cs_GymnastiquePromotionelHomme:
        return {SPORTS_GYMNASTIQUE_ID_DEFAULT, "Promotionnel G", "", ""};
    case cs_GymnastiquePromotionelFemme:
        return {SPORTS_GYMNASTIQUE_ID_DEFAULT, "Promotionnel F", "", ""};
    case cs_GymnastiquePromotionelMixte:
        return {SPORTS_GYMNASTIQUE_ID_DEFAULT, "Promotionnel mixte", "", ""};
    case cs_GymnastiqueEliteHomme:
        return {SPORTS_GYMNASTIQUE_ID_DEFAULT, "Elite homme", "", ""};
    case cs_GymnastiquePromotionelLycee:
        return {SPORTS_GYMNASTIQUE_ID_DEFAULT, "Promotionnel", "", "CJ GYM PROMO 2025"};
    case cs_Escalade:
        return {SPORTS_ESCALADE_ID_DEFAULT, "", "", ""};
    case cs_Vtt_Individuel:
        return {SPORTS_VTT_ID_DEFAULT, "", "Individuel", ""};
    case cs_Vtt_Equipe:
        return {SPORTS_VTT_ID_DEFAULT, "", "Ind. et équipe", ""};
    case cs_Raquette_Badminton:
        return {SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT, "", "Individuel", ""};
    case cs_Raquette_Badminton_Equipe:
        return {SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT, "", "Ind. et équipe", ""};
    case cs_Raquette_TennisTable:
        return {SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT, "", "Individuel", ""};
    case cs_Raquette_TennisTable_Equipe:
        return {SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT, "", "Ind. et équipe", ""};
    default: {
        // a kind of its own (a test's sport): its platform sport's default identifier; its
        // selection takes any type and mode
        const TSportPlateforme *sport = sportPlateforme(kindFamily(kind));
        return {sport ? sport->defaut : 0, "", "", ""};
    }
    }
}

// The current championship becomes one of that kind (identifier and
// structure as given); the sport identifiers are loaded first.
inline void setCurrentKind(eChampionnatSports kind, int nId = 1, const QString &sStructure = QStringLiteral("S0001"))
{
    igUtilisateur.loadSportIds();
    const TKindLabels l = kindLabels(kind);
    resetCurrentChampionnat();
    rChampionnat &d = igCurrentChampionnat.data;
    d.identifiant = nId;
    d.structure.numec = sStructure;
    d.sport.identifiant = l.sport;
    d.type_sport.value = QString::fromUtf8(l.type);
    d.mode_sport.value = QString::fromUtf8(l.mode);
    d.titre = QString::fromUtf8(l.titre);
}

// The text of an exception raised by a call; empty when none is raised.
template <class F> QString raisedText(F &&f)
{
    try {
        f();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

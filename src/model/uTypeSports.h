#pragma once
// The championship type and mode labels of the platform as enumerations.

#include <QString>

enum eTypeSport {
    ts_None,
    ts_Criterium,
    ts_EliteHomme,
    ts_EliteFemme,
    ts_Elite,
    ts_PromotionnelHomme,
    ts_PromotionnelFemme,
    ts_PromotionnelMixte,
    ts_Equipe,
    ts_Individuel,
    ts_Promotionnel,
    ts_BM,
    ts_CJ,
    ts_NonMixte,
    ts_Erreur
};

enum eModeSport { ms_None, ms_Individuel, ms_Equipe, ms_Erreur };

// Accents removed, upper case, trimmed, then compared whole. Empty gives
// ts_None / ms_None; a label not listed gives ts_Erreur / ms_Erreur.
eTypeSport geTypeSportStrToEnum(const QString &sTypeSport);
eModeSport geModeSportStrToEnum(const QString &sModeSport);

#include "sports/athletics/rules/rgAthlePleinAirKindTables.h"

#include "core/aCompetitions.h"
#include "core/aEpreuves.h"
#include "model/uKindMenus.h"
#include "rules/rgAthlePleinAir.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"

namespace {

TParametresDefaut parametresAthlePleinAirBM(enumAthlePleinAirEpreuve e, int heat)
{
    switch (e) {
    case apae_50m:
    case apae_80m:
    case apae_50mh:
        return {"AthlePleinAir_Param1", 4, 6, 8, 1, 8, 16, 8, 2, heat, 0, 8, 2, 0, false};
    case apae_120m:
        return {"AthlePleinAir_Param11", 4, 6, 8, 1, 8, 16, 8, 1, heat, 0, 8, 2, 0, false};
    case apae_80mh:
    case apae_100mh:
    case apae_200mh:
        return {"AthlePleinAir_Param2", 4, 6, 8, 1, 8, 16, 8, 1, heat, 0, 8, 2, 0, false};
    case apae_1000m:
    case apae_2000m:
        return {"AthlePleinAir_Param3", 4, 6, 999, 1, 10, 16, 8, 0, heat, 0, 8, 2, 1, true};
    case apae_perche:
        return {"AthlePleinAir_Param4", 4, 6, 8, 1, 8, 16, 8, 0, heat, 50, 10, 2, 1, true};
    case apae_hauteur:
        return {"AthlePleinAir_Param4", 4, 6, 8, 1, 8, 16, 8, 0, heat, 0, 10, 2, 1, true};
    case apae_relai:
    case apae_relai_mixte:
        return {"AthlePleinAir_Param4", 4, 6, 8, 1, 8, 16, 8, 2, heat, 0, 8, 2, 0, false};
    default:
        return {"AthlePleinAir_Param5", 4, 6, 8, 1, 8, 8, 8, 0, heat, 0, 10, 2, 1, true};
    }
}

TParametresDefaut parametresAthlePleinAirCJ(enumAthlePleinAirEpreuve e, int heat)
{
    switch (e) {
    case apae_100m:
        return {"AthlePleinAir_100M", 4, 6, 8, 1, 8, 16, 8, 2, heat, 0, 10, 2, 0, false};
    case apae_relai:
        return {"AthlePleinAir_RELAIS", 4, 6, 8, 1, 8, 16, 8, 2, heat, 0, 10, 2, 0, false};
    case apae_relai_mixte:
        return {"AthlePleinAir_RELAIS_MIXTE", 4, 6, 8, 1, 8, 16, 8, 0, heat, 0, 10, 2, 1, true};
    case apae_400m:
    case apae_100mh:
    case apae_200mh:
        return {"AthlePleinAir_COURSE", 4, 6, 8, 1, 8, 16, 8, 1, heat, 0, 10, 2, 0, false};
    case apae_800m:
        return {"AthlePleinAir_800m", 4, 6, 8, 1, 8, 16, 8, 1, heat, 0, 10, 2, 0, false};
    case apae_3000m:
        return {"AthlePleinAir_3000M", 4, 6, 999, 1, 10, 16, 8, 0, heat, 0, 10, 2, 1, true};
    case apae_perche:
        return {"AthlePleinAir_HAUTEUR", 4, 6, 8, 1, 8, 16, 8, 0, heat, 50, 10, 2, 1, true};
    case apae_hauteur:
        return {"AthlePleinAir_HAUTEUR", 4, 6, 8, 1, 8, 16, 8, 0, heat, 0, 10, 2, 1, true};
    case apae_longueur:
    case apae_triplesaut:
    case apae_poids:
    case apae_javelot:
    case apae_disque:
    case apae_marteau:
        return {"AthlePleinAir_AUTRES", 4, 6, 8, 1, 8, 8, 8, 1, heat, 0, 10, 2, 1, true};
    default:
        return {"AthlePleinAir", 4, 6, 8, 1, 8, 8, 8, 0, heat, 0, 10, 2, 0, false};
    }
}

void parametresAthlePleinAir(eChampionnatSports kind, const QString &sCompetition, const QString &sEpreuve,
                             recEpreuvesParametresCompetitionValues &r)
{
    const enumAthlePleinAirEpreuve e = TRgAthlePleinAir::getEpreuve(sCompetition, sEpreuve);
    const int heat = TRgAthlePleinAir::getPPTempsSerie(kind, sCompetition, e);
    applyParametresDefaut(r, kind == cs_AthlePleinAir_BM ? parametresAthlePleinAirBM(e, heat)
                                                         : parametresAthlePleinAirCJ(e, heat));
}

} // namespace

TChampionnatKindMenus athleKindMenus()
{
    TChampionnatKindMenus m;
    m.feuillesVisible = true;
    m.feuillesPrevues = true;
    m.feuillesCaption = QStringLiteral("Feuilles de saisies...");
    return m;
}

void registerAthlePleinAirKindTables()
{
    TChampionnatKindMenus menus = athleKindMenus();
    menus.associationsSportives = true;
    TKindSortWords words;
    words.competitions = {{"BFBG", 3},  {"BF BG", 3}, {"BGBF", 4},  {"BG BF", 4}, {"MFMG", 7},
                          {"MF MG", 7}, {"MGMF", 8},  {"MG MF", 8}, {"BF", 1},    {"BG", 2},
                          {"MF", 5},    {"MG", 6},    {"CJF", 9},   {"CJG", 10},  {"medley", 11}};
    words.epreuves = {{"4x60m mixte", 25}, {"4x60m non mixte", 26},
                      {"4x100m", 24},      {"50m Haies", 6},
                      {"80m Haies", 7},    {"100m Haies", 8},
                      {"110m Haies", 9},   {"200m Haies", 10},
                      {"50m", 1},          {"80m", 2},
                      {"100m", 3},         {"120m", 4},
                      {"400m", 5},         {"800m", 11},
                      {"1000m", 12},       {"2000m", 13},
                      {"3000m", 14},       {"hauteur", 15},
                      {"perche", 16},      {"longueur", 17},
                      {"triple", 18},      {"poids", 19},
                      {"disque", 20},      {"javelot", 21},
                      {"marteau", 22},     {"medley", 23}};
    TKindParametres parametres;
    parametres.defaut = parametresAthlePleinAir;
    parametres.performance = true;
    parametres.nombreToursDefaut = [](eChampionnatSports kind, int nCompetitionId, int nEpreuveId,
                                      const QString &sCompetitionLib, const QString &sEpreuveLib) {
        return TRgAthlePleinAir::getNombreTourDefaultWithKind(
            kind, sCompetitionLib.isEmpty() ? getCompetitionLibelle(nCompetitionId) : sCompetitionLib,
            sEpreuveLib.isEmpty() ? getEpreuveLibelle(nEpreuveId) : sEpreuveLib);
    };
    parametres.serieEnGroupes = athlePleinAir_getLibelleSerieIsGroupe;
    for (const eChampionnatSports kind : {cs_AthlePleinAir_CJ, cs_AthlePleinAir_BM}) {
        registerKindMenus(kind, menus);
        registerKindSortWords(kind, words);
        registerKindParametres(kind, parametres);
    }
}

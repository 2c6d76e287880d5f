/*
 * Registers the menus and the sort words of indoor athletics and of the two indoor triathlon
 * kinds. Both families start from athleKindMenus and share one table of event ranks, then differ
 * in their menu flags and competition words.
 */
#include "sports/athletics_indoor/rules/rgAthleIndoorKinds.h"

#include "model/uKindMenus.h"
#include "rules/rgSortCompetitions.h"
#include "sports/athletics/rules/rgAthlePleinAirKinds.h"

void registerAthleIndoorKinds()
{
    // indoor and triathlon events share their words
    const TSortWords epreuves = {{"50m Haies", 2},
                                 {"50m 4 Haies", 3},
                                 {"50m 5 Haies", 4},
                                 {"50m", 1},
                                 {"50m-60m", 1},
                                 {"50m - 60m", 1},
                                 {"50m Haies-60m Haies", 2},
                                 {"50m Haies - 60m Haies", 2},
                                 {"60m", 5},
                                 {"200m", 6},
                                 {"1000m", 7},
                                 {"hauteur", 8},
                                 {"longueur", 9},
                                 {"triple", 10},
                                 {"perche", 11},
                                 {"poids", 12}};

    // Each family takes its own copy of the common athletics menus, so resultatsPrevus is set for
    // indoor athletics without touching the triathlon.
    TChampionnatKindMenus indoor = athleKindMenus();
    indoor.resultatsPrevus = true;
    registerKindMenus(cs_AthleIndoor, indoor);
    // Eight competition words are listed here against four for the triathlon, which has none
    // beginning with C.
    registerKindSortWords(
        cs_AthleIndoor, {{{"BF "}, {"BG "}, {"CF "}, {"CG "}, {"CJF "}, {"CJG "}, {"MF "}, {"MG "}}, epreuves, false});

    TChampionnatKindMenus triathlon = athleKindMenus();
    triathlon.equipes = eg_SelonParametre;
    // its competition labels are stored without the space the words end with
    for (const eChampionnatSports kind : {cs_AthleIndoorTriathlon_CJ, cs_AthleIndoorTriathlon_BM}) {
        registerKindMenus(kind, triathlon);
        // Both triathlon kinds get identical words, so their competitions sort alike.
        registerKindSortWords(kind, {{{"BF "}, {"BG "}, {"MF "}, {"MG "}}, epreuves, true});
    }
}

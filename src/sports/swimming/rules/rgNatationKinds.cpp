/*
 * Registers the menu settings and label-sorting words of the four swimming kinds. One menu
 * description serves all of them, while each kind gets its own pair of word lists: the first for
 * competition labels, the second for event labels. Elite's competition list is built on
 * Promotionnel's, so a word added there reaches both kinds.
 */
#include "sports/swimming/rules/rgNatationKinds.h"

#include "model/uKindMenus.h"
#include "rules/rgSortCompetitions.h"

void registerNatationKinds()
{
    TChampionnatKindMenus menus;
    menus.feuillesVisible = true;
    menus.feuillesPrevues = true;
    menus.feuillesCaption = QStringLiteral("Feuilles de nage...");
    menus.calculAffectations = true;

    // The trailing blank matters: "BFBG Mixte " does not start with "BF ", so the two stay
    // distinct as prefixes.
    const TSortWords promotionnel = {{"BF "},  {"BG "},  {"B Mixte "}, {"BFBG Mixte "},   {"BGBF Mixte "},
                                     {"MF "},  {"MG "},  {"M Mixte "}, {"MFMG Mixte "},   {"MGMF Mixte "},
                                     {"CJF "}, {"CJG "}, {"CJ Mixte"}, {"Criterium BM "}, {"Criterium CJ "}};
    TSortWords elite = {{"200m Open Filles"}, {"200m Open Garçons"}};
    // The two Open words stay ahead of the copied Promotionnel words.
    elite.insert(elite.end(), promotionnel.begin(), promotionnel.end());
    const TSortWords nages = {{"25m Pap"},      {"50m Dos"},  {"50m Brasse"},   {"50m NL"},
                              {"100m 4 nages"}, {"4x25m NL"}, {"4x25m 4 Nages"}};

    for (const eChampionnatSports kind : {cs_Natation, cs_NatationCriterium, cs_NatationPromotionnel, cs_NatationElite})
        registerKindMenus(kind, menus);
    // the plain and Criterium competitions keep their labels' order
    registerKindSortWords(cs_Natation, {{}, nages, false});
    registerKindSortWords(cs_NatationCriterium, {{}, nages, false});
    registerKindSortWords(cs_NatationPromotionnel, {promotionnel, nages, false});
    // Elite swims other distances, so it brings its own event words instead of sharing nages.
    registerKindSortWords(cs_NatationElite, {elite,
                                             {{"200m Open"},
                                              {"100m Pap"},
                                              {"100m Dos"},
                                              {"100m Brasse"},
                                              {"100m NL"},
                                              {"200m 4 nages"},
                                              {"4x50m NL"},
                                              {"4x50m 4 Nages"}},
                                             false});
}

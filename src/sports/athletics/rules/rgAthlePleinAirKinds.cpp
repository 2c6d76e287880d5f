/*
 * Registers the menus and label sort words of the two outdoor athletics kinds. The menu comes from
 * athleKindMenus, is adjusted on a copy, and both kinds then receive the same menu and words, so
 * an edit here changes both at once.
 */
#include "sports/athletics/rules/rgAthlePleinAirKinds.h"

#include "model/uKindMenus.h"
#include "rules/rgSortCompetitions.h"

TChampionnatKindMenus athleKindMenus()
{
    TChampionnatKindMenus m;
    m.feuillesVisible = true;
    m.feuillesPrevues = true;
    m.feuillesCaption = QStringLiteral("Feuilles de saisies...");
    return m;
}

void registerAthlePleinAirKinds()
{
    TChampionnatKindMenus menus = athleKindMenus();
    menus.associationsSportives = true;
    TKindSortWords words;
    // A label that contains another stands ahead of it, "BFBG" before "BF" and "4x100m" before
    // "100m", so a search that stops at the first word found meets the longer one first. Keep that
    // order when adding a label; its number alone sets its rank.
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
    for (const eChampionnatSports kind : {cs_AthlePleinAir_CJ, cs_AthlePleinAir_BM}) {
        registerKindMenus(kind, menus);
        registerKindSortWords(kind, words);
    }
}

#include "rules/rgSortCompetitions.h"

#include "core/uTools.h"
#include "model/uChampionnats.h"

#include <vector>

namespace {

// A word and its rank; -1 for its position in the list.
struct TSortWord {
    const char *word;
    int rank = -1;
};
using TSortWords = std::vector<TSortWord>;

const TSortWords kNatationPromotionnel = {{"BF "},  {"BG "},  {"B Mixte "}, {"BFBG Mixte "},   {"BGBF Mixte "},
                                          {"MF "},  {"MG "},  {"M Mixte "}, {"MFMG Mixte "},   {"MGMF Mixte "},
                                          {"CJF "}, {"CJG "}, {"CJ Mixte"}, {"Criterium BM "}, {"Criterium CJ "}};

TSortWords natationElite()
{
    TSortWords words = {{"200m Open Filles"}, {"200m Open Garçons"}};
    words.insert(words.end(), kNatationPromotionnel.begin(), kNatationPromotionnel.end());
    return words;
}

const TSortWords kRaquettes = {{"Benjamines"},
                               {"Benjamin"},
                               {"Minimes Filles"},
                               {"Minimes Garçons"},
                               {"Minimes F et G"},
                               {"Cadettes"},
                               {"Cadets"},
                               {"BF"},
                               {"BG"},
                               {"MF"},
                               {"MG"},
                               {"CF"},
                               {"CG"},
                               {"JF"},
                               {"JG"}};

// The mixed promotional and high-school gymnastics keep their labels' order.
bool isGymnastiqueTriee(eChampionnatSports kind)
{
    return kind != cs_GymnastiquePromotionelMixte && kind != cs_GymnastiquePromotionelLycee;
}

TSortWords competitionWords(eChampionnatSports kind)
{
    switch (kindFamily(kind)) {
    case kf_Natation:
        if (kind == cs_NatationPromotionnel)
            return kNatationPromotionnel;
        if (kind == cs_NatationElite)
            return natationElite();
        return {};
    case kf_AthleIndoor:
        return {{"BF "}, {"BG "}, {"CF "}, {"CG "}, {"CJF "}, {"CJG "}, {"MF "}, {"MG "}};
    case kf_AthleIndoorTriathlon:
        return {{"BF "}, {"BG "}, {"MF "}, {"MG "}};
    case kf_Gymnastique:
        if (!isGymnastiqueTriee(kind))
            return {};
        return {{"BF"}, {"BG"}, {"MF"}, {"MG"}, {"CF"}, {"CG"}, {"JF"}, {"JG"}, {"CJF"}, {"CJG"}, {"CJ"}};
    case kf_Cross:
        return {{"BF1"}, {"BF2"}, {"BG1"}, {"BG2"}, {"MF1"}, {"MF2"}, {"MG1"}, {"MG2"}, {"CJF"}, {"CJG"}, {"CJ "}};
    case kf_Escalade:
        return {{"BFG"}, {"BF"}, {"BG"}, {"MF"}, {"MG"}, {"MFG"}, {"CF"}, {"CG"}, {"CFG"}, {"JFG"}, {"JF"}, {"JG"}};
    case kf_Badminton:
    case kf_TennisTable:
        return kRaquettes;
    case kf_AthlePleinAir:
        return {{"BFBG", 3},  {"BF BG", 3}, {"BGBF", 4},  {"BG BF", 4}, {"MFMG", 7},
                {"MF MG", 7}, {"MGMF", 8},  {"MG MF", 8}, {"BF", 1},    {"BG", 2},
                {"MF", 5},    {"MG", 6},    {"CJF", 9},   {"CJG", 10},  {"medley", 11}};
    default:
        return {};
    }
}

TSortWords epreuveWords(eChampionnatSports kind)
{
    switch (kindFamily(kind)) {
    case kf_Natation:
        if (kind != cs_NatationElite)
            return {{"25m Pap"},      {"50m Dos"},  {"50m Brasse"},   {"50m NL"},
                    {"100m 4 nages"}, {"4x25m NL"}, {"4x25m 4 Nages"}};
        return {{"200m Open"}, {"100m Pap"},     {"100m Dos"}, {"100m Brasse"},
                {"100m NL"},   {"200m 4 nages"}, {"4x50m NL"}, {"4x50m 4 Nages"}};
    case kf_Gymnastique:
        if (!isGymnastiqueTriee(kind))
            return {};
        return {{"asy"}, {"fixe"}, {"parallèles"}, {"poutre"}, {"saut"}, {"sol"}, {"trampo"}};
    case kf_Badminton:
    case kf_TennisTable:
        return {{"Matchs"}};
    case kf_AthleIndoor:
    case kf_AthleIndoorTriathlon:
        return {{"50m Haies", 2},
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
    case kf_AthlePleinAir:
        return {{"4x60m mixte", 25}, {"4x60m non mixte", 26},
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
    default:
        return {};
    }
}

QString sortKey(const TSortWords &words, const QString &sLabel, const QString &sSearched)
{
    if (words.empty())
        return QStringLiteral("---*****") + sLabel;
    const QString sToken = cleanStringToToken(sSearched);
    for (size_t i = 0; i < words.size(); ++i) {
        if (sToken.contains(cleanStringToToken(QString::fromUtf8(words[i].word)))) {
            const int nRank = words[i].rank >= 0 ? words[i].rank : int(i);
            return QStringLiteral("%1").arg(nRank, 3, 10, QLatin1Char('0'));
        }
    }
    return QStringLiteral("999*****") + sLabel;
}

} // namespace

QString getSortCompetitionString(const QString &sCompetition)
{
    return getSortCompetitionStringWithSport(sCompetition, igCurrentChampionnat.getChampionnatSport());
}

QString getSortEpreuveString(const QString &sEpreuve)
{
    return getSortEpreuveStringWithSport(sEpreuve, igCurrentChampionnat.getChampionnatSport());
}

QString getSortCompetitionStringWithSport(const QString &sCompetition, eChampionnatSports kind)
{
    const bool bSpace = igCurrentChampionnat.isAthleIndoorTriathlon();
    return sortKey(competitionWords(kind), sCompetition, bSpace ? sCompetition + QLatin1Char(' ') : sCompetition);
}

QString getSortEpreuveStringWithSport(const QString &sEpreuve, eChampionnatSports kind)
{
    return sortKey(epreuveWords(kind), sEpreuve, sEpreuve);
}

#include "rules/rgSortCompetitions.h"

#include "core/uTools.h"
#include "model/uChampionnats.h"

#include <map>

namespace {

std::map<eChampionnatSports, TKindSortWords> &registeredSortWords()
{
    static std::map<eChampionnatSports, TKindSortWords> words;
    return words;
}

const TKindSortWords &sortWordsOf(eChampionnatSports kind)
{
    static const TKindSortWords none;
    const auto &words = registeredSortWords();
    const auto it = words.find(kind);
    return it == words.end() ? none : it->second;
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

void registerKindSortWords(eChampionnatSports kind, TKindSortWords words)
{
    registeredSortWords()[kind] = std::move(words);
}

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
    const bool bSpace = sortWordsOf(igCurrentChampionnat.getChampionnatSport()).competitionEspace;
    return sortKey(sortWordsOf(kind).competitions, sCompetition,
                   bSpace ? sCompetition + QLatin1Char(' ') : sCompetition);
}

QString getSortEpreuveStringWithSport(const QString &sEpreuve, eChampionnatSports kind)
{
    return sortKey(sortWordsOf(kind).epreuves, sEpreuve, sEpreuve);
}

/*
 * Turns a competition or event label into a text key whose order follows the sport's own
 * programme. Registration stores, for one kind, its words and their tokens; the key functions look
 * the kind up, reduce the label to a token in the same way and search it for each word in turn. A
 * kind has to be registered before its first key is asked, or it counts as having no words.
 */
#include "rules/rgSortCompetitions.h"

#include "core/uTools.h"
#include "model/uChampionnats.h"

#include <map>

namespace {

// A kind's words, and each as a label's token is compared with it, made once.
struct TRegisteredSortWords {
    TKindSortWords words;
    // Each token has the same index as its word in words.competitions or words.epreuves; sortKey
    // reads both lists with one index.
    std::vector<QString> competitions, epreuves;
};

std::map<eChampionnatSports, TRegisteredSortWords> &registeredSortWords()
{
    static std::map<eChampionnatSports, TRegisteredSortWords> words;
    return words;
}

const TRegisteredSortWords &sortWordsOf(eChampionnatSports kind)
{
    // A kind that was never registered shares this empty entry, so a lookup adds nothing to the
    // table.
    static const TRegisteredSortWords none;
    const auto &words = registeredSortWords();
    const auto it = words.find(kind);
    return it == words.end() ? none : it->second;
}

std::vector<QString> sortTokens(const TSortWords &words)
{
    std::vector<QString> tokens;
    tokens.reserve(words.size());
    for (const TSortWord &w : words)
        tokens.push_back(cleanStringToToken(QString::fromUtf8(w.word)));
    return tokens;
}

QString sortKey(const TSortWords &words, const std::vector<QString> &tokens, const QString &sLabel,
                const QString &sSearched)
{
    if (words.empty())
        return QStringLiteral("---*****") + sLabel;
    const QString sToken = cleanStringToToken(sSearched);
    // The order of the list decides, not the place in the label, so a word that contains another
    // must stand before it. At index 4, a word of rank -1 gives "004" and one of rank 12 gives
    // "012".
    for (size_t i = 0; i < words.size(); ++i) {
        if (sToken.contains(tokens[i])) {
            const int nRank = words[i].rank >= 0 ? words[i].rank : int(i);
            return QStringLiteral("%1").arg(nRank, 3, 10, QLatin1Char('0'));
        }
    }
    return QStringLiteral("999*****") + sLabel;
}

} // namespace

void registerKindSortWords(eChampionnatSports kind, TKindSortWords words)
{
    // Registering a kind again replaces its entry. The tokens are made first, because words is
    // moved from at the end.
    TRegisteredSortWords &r = registeredSortWords()[kind];
    r.competitions = sortTokens(words.competitions);
    r.epreuves = sortTokens(words.epreuves);
    r.words = std::move(words);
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
    const bool bSpace = sortWordsOf(igCurrentChampionnat.getChampionnatSport()).words.competitionEspace;
    const TRegisteredSortWords &r = sortWordsOf(kind);
    return sortKey(r.words.competitions, r.competitions, sCompetition,
                   bSpace ? sCompetition + QLatin1Char(' ') : sCompetition);
}

QString getSortEpreuveStringWithSport(const QString &sEpreuve, eChampionnatSports kind)
{
    const TRegisteredSortWords &r = sortWordsOf(kind);
    return sortKey(r.words.epreuves, r.epreuves, sEpreuve, sEpreuve);
}

#include "rules/rgSortCompetitions.h"

#include "model/uChampionnats.h"

namespace {

const QString NO_LIST = QStringLiteral("---*****");

} // namespace

QString getSortCompetitionStringWithSport(const QString &sLabel, eChampionnatSports)
{
    return NO_LIST + sLabel;
}

QString getSortEpreuveStringWithSport(const QString &sLabel, eChampionnatSports)
{
    return NO_LIST + sLabel;
}

QString getSortCompetitionString(const QString &sLabel)
{
    return getSortCompetitionStringWithSport(sLabel, igCurrentChampionnat.getChampionnatSport());
}

QString getSortEpreuveString(const QString &sLabel)
{
    return getSortEpreuveStringWithSport(sLabel, igCurrentChampionnat.getChampionnatSport());
}

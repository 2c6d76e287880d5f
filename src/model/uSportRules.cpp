#include "model/uSportRules.h"

#include "model/uSportHooks.h"

bool ISportRules::perfsFilled(TInscriptions &, int, int, recCompletelyPerformanceFilled &, QStringList &) const
{
    return false;
}

int ISportRules::pointsApresEtat(int, int nPoints) const
{
    return nPoints;
}

std::optional<bool> ISportRules::programmeIsCorrectInscription(const rInscription &, int, int) const
{
    return std::nullopt;
}

std::optional<QString> ISportRules::programmeRecordToDisplay(int) const
{
    return std::nullopt;
}

TChampionnatKindMenus ISportRules::menus(eChampionnatSports kind) const
{
    return kindMenus(kind);
}

const ISportRules &sportRules(eChampionnatSports kind)
{
    static const ISportRules neutral;
    const auto *rules = sportHooks().rules.find(kind);
    return rules && *rules ? **rules : neutral;
}

/*
 * Stores each kind's set-up answers in a function-local map, read by kind or for the current
 * championship, and formats the rows and lines of the per-round values.
 */
#include "model/uKindSetup.h"

#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"

#include <map>

namespace {

std::map<eChampionnatSports, TKindSetup> &registeredKindSetups()
{
    static std::map<eChampionnatSports, TKindSetup> setups;
    return setups;
}

QString valeurTourNombre(int n)
{
    // Only the EMPTY_INT_ID marker turns into a dash; a real 0 is still printed as 0.
    return n == EMPTY_INT_ID ? QStringLiteral("-") : QString::number(n);
}

QString valeurTourTexte(const QString &s)
{
    return isEmptyValue(s) ? QStringLiteral("-") : s;
}

} // namespace

void valeursTourNombres(QVector<TValeursTourLigne> &rows, const QString &sLabel, int a, int b, int c)
{
    rows.append({sLabel, valeurTourNombre(a), valeurTourNombre(b), valeurTourNombre(c)});
}

void valeursTourTextes(QVector<TValeursTourLigne> &rows, const QString &sLabel, const QString &a, const QString &b,
                       const QString &c)
{
    rows.append({sLabel, valeurTourTexte(a), valeurTourTexte(b), valeurTourTexte(c)});
}

void performancesTourLigne(QStringList &lines, const QString &sLabel, int nPerf, int nEtat, const TMarque &marque)
{
    // The state wins over the performance: with a non-zero state, a mark of 1234 is not shown.
    // With state 0 and a mark of 0 or less, no line is added.
    if (nEtat != 0)
        lines << sLabel + QStringLiteral(" : ") +
                     getParticipantEtat(nEtat, true, igCurrentChampionnat.getChampionnatSport());
    else if (nPerf > 0)
        lines << sLabel + QStringLiteral(" : ") + marque.texte(nPerf);
}

void registerKindSetup(eChampionnatSports kind, const TKindSetup &setup)
{
    registeredKindSetups()[kind] = setup;
}

const TKindSetup &kindSetup(eChampionnatSports kind)
{
    static const TKindSetup none{};
    const auto &setups = registeredKindSetups();
    // A find, not operator[], so that asking about an unregistered kind adds no entry to the map.
    const auto it = setups.find(kind);
    return it == setups.end() ? none : it->second;
}

const TKindSetup &currentKindSetup()
{
    return kindSetup(igCurrentChampionnat.getChampionnatSport());
}

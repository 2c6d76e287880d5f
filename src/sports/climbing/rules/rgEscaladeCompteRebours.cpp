/*
 * Counts a rotation, then an interval, down in seconds, from durations asked in minutes. start()
 * opens the first rotation; each tick() then takes one second off, fixes the text to show and, at
 * zero, moves to the other phase. Both hand the sounds back to the caller in the order they are
 * due.
 */
#include "sports/climbing/rules/rgEscaladeCompteRebours.h"

#include <algorithm>

TEscaladeCompteRebours::TEscaladeCompteRebours(std::function<int()> rotationMinutes,
                                               std::function<int()> intervalleMinutes)
    : FRotation(std::move(rotationMinutes)), FIntervalle(std::move(intervalleMinutes))
{
}

void TEscaladeCompteRebours::startRotation(std::vector<enumEscaladeSon> &sons)
{
    FStep = cp_Rotation;
    // a rotation lasts one minute at least, or the clock would never stop ending it
    FCount = std::max(1, FRotation()) * 60;
    sons.push_back(es_DebutRotation);
}

std::vector<enumEscaladeSon> TEscaladeCompteRebours::start()
{
    std::vector<enumEscaladeSon> sons;
    startRotation(sons);
    FText = text(FCount);
    return sons;
}

std::vector<enumEscaladeSon> TEscaladeCompteRebours::tick()
{
    std::vector<enumEscaladeSon> sons;
    --FCount;
    // Taken before a phase change refills FCount: with an interval of 5 minutes, the tick ending
    // the rotation shows 00:00 while count() already gives 300.
    FText = text(FCount);
    if (FCount <= 0) {
        if (FStep == cp_Rotation) {
            sons.push_back(es_FinRotation);
            FStep = cp_Intervalle;
            FCount = std::max(0, FIntervalle()) * 60;
            // no interval: the next rotation starts at once instead of counting below zero
            if (FCount == 0)
                startRotation(sons);
        } else {
            startRotation(sons);
        }
    } else if (FCount == 60 && FStep == cp_Rotation) {
        // Tested after the decrement, so a one-minute rotation, which starts at 60, goes straight
        // to 59 and has no last-minute sound.
        sons.push_back(es_DerniereMinute);
    }
    return sons;
}

QString TEscaladeCompteRebours::text(int nSecondes)
{
    const int s = std::max(0, nSecondes);
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

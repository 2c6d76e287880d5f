#pragma once
// The rotation clock of the climbing wall: a rotation counted down, then the
// interval, and again without end. It only counts; the window shows the text
// and plays the sounds each tick answers.

#include <QString>

#include <functional>
#include <vector>

// The sounds of the clock, by number.
enum enumEscaladeSon { es_DebutRotation = 0, es_FinRotation = 1, es_DerniereMinute = 2 };

class TEscaladeCompteRebours {
public:
    enum enumPhase { cp_Rotation = 0, cp_Intervalle = 1 };

    // Both durations are asked each time a phase starts, so a change applies
    // from the next phase.
    TEscaladeCompteRebours(std::function<int()> rotationMinutes, std::function<int()> intervalleMinutes);

    // A rotation begins: the sounds to play.
    std::vector<enumEscaladeSon> start();
    // One second gone: the sounds to play.
    std::vector<enumEscaladeSon> tick();

    int count() const { return FCount; }
    enumPhase step() const { return FStep; }
    // "mm:ss" to show: the seconds left after the last tick, so the tick that
    // ends a phase shows "00:00"
    QString text() const { return FText; }
    static QString text(int nSecondes);

private:
    std::function<int()> FRotation, FIntervalle;
    int FCount = 0;
    enumPhase FStep = cp_Rotation;
    QString FText = text(0);
    void startRotation(std::vector<enumEscaladeSon> &sons);
};

#pragma once
// A gymnastics championship's settings without their window: team mode and
// sizes, the elite boys' minimum score for the final, and each competition's
// number of rounds.

#include <QString>

struct rGymnastiqueConfiguration {
    QString sTypeEquipe = QStringLiteral("NONE"); // "NONE", "FORMEE_ET_AUTO", "FORMEE" or "AUTO"
    int nMinParEquipe = 3;
    int nMaxParEquipe = 4;
    int nNoteMinimale = 500; // hundredths; elite boys only
};

class TRgGymnastiqueConfiguration {
public:
    TRgGymnastiqueConfiguration() = delete;

    // A stored whole number, the default when absent or not a number.
    static int getParam(const QString &sKey, int nDefault);
    // The current championship's settings; an unknown team mode reads "AUTO".
    static rGymnastiqueConfiguration load();
    // The refusal message, empty when the settings may be saved.
    static QString validate(const rGymnastiqueConfiguration &c);
    // The minimum score typed: a whole number of 0 or more, else -1.
    static int noteMinimaleFromText(const QString &sText);
    // Everything at once, all or none (the minimum score only when asked);
    // false, with its message, when refused or not stored.
    static bool save(const rGymnastiqueConfiguration &c, bool bNoteMinimale);
    // The competition's rounds after the first (0 or 1), written at once;
    // refused with its message once a final result exists there.
    static bool setNombreTours(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nNombreTours);
};

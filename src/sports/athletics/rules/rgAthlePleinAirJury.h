#pragma once
// The outdoor jury's roles: four sections (one page of the jury window each),
// their keys in print order; the field event roles each have an extra line.

#include <QList>
#include <QString>
#include <QStringList>

inline const QString ATHLE_PLEIN_AIR_JURY_EXTRA = QStringLiteral("_EXTRA");

struct TAthlePleinAirJurySection {
    QString code;  // the print's SECTION_X
    QString titre; // the print's SECTION
    QString page;  // the window's page
    QStringList keys;
    bool extra = false; // each key followed by its "_EXTRA" line
};

struct TAthlePleinAirJuryLigne {
    const TAthlePleinAirJurySection *section = nullptr;
    QString key; // the stored key ("_EXTRA" included for an extra line)
    bool extra = false;
};

const QList<TAthlePleinAirJurySection> &athlePleinAirJurySections();
// Every line of a section in order (key, then its extra line where it has one).
QList<TAthlePleinAirJuryLigne> athlePleinAirJuryLignes(const TAthlePleinAirJurySection &section);
// The 59 lines of every section.
QList<TAthlePleinAirJuryLigne> athlePleinAirJuryLignes();

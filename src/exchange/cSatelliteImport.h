#pragma once
// Reads a satellite results file into the local database: programme,
// moments, competition starts, round and heat parameters, results, the
// entries and students created on the satellite, and its activation changes.
// A result value is merged against what this post keeps of the export the
// file names (uEchangePostes): what the satellite sent last and what the last
// import settled. The satellite's change (a value it no longer holds
// included) is taken, this post's own change kept, and a value changed apart
// on both is asked, this post's by default; over an export this post does not
// know, replacing its values is asked once. What the kind's grids compute from
// marks and states (a round's places) is never taken: the rounds whose marks
// or states changed are ranked again by the kind's rules (uReclassementTours).
// Each element is checked as it is read; once the whole file is read without
// a refusal, the question is asked with no transaction held, then everything
// is written in one short transaction that checks the values it decided on
// have not changed meanwhile: a file is taken in whole or not at all.

#include <QString>

// What an import brought: the results taken, the students created on the satellite, and the entries'
// days (created or changed there); and what this post kept of its own.
struct TSatelliteImportBilan {
    QString fusion;             // which export the file was merged against, or why none
    int resultats = 0;          // values taken from the file
    int effacees = 0;           // cleared on the satellite since the last file, cleared here
    int correctionsGardees = 0; // changed here since the export, not on the satellite: kept
    int conflitsGardes = 0;     // changed apart on both posts, or over an unknown export: this post's kept
    int conflitsPris = 0;       // the same, the file's taken
    int eleves = 0;             // created on the satellite: new to this post
    int elevesConnus = 0;       // created on a post, already on this one (created here, or imported before)
    int inscriptions = 0;
    bool classement = false; // the kind's grids compute places from the marks and states
    int toursClasses = 0;    // rounds ranked again
};

class TSatelliteResultatsImportXML {
public:
    enum eLecture {
        sl_Importe,          // written
        sl_PasSatellite,     // not a satellite results file: nothing written
        sl_AutreChampionnat, // made for another championship or structure: nothing written
        sl_Erreur            // unreadable file, wrong value or database error: nothing written
    };
    // Backs the database up first (also when the choice is then cancelled),
    // asks for the file and reads it; false on cancel or failure (the user told).
    static bool import(TSatelliteImportBilan *bilan = nullptr);
    // Reads the file into the current championship; *error holds the French reason of a failure,
    // *bilan (when given) what was written.
    static eLecture importFile(const QString &fileName, QString *error, TSatelliteImportBilan *bilan = nullptr);
    // The end of an import, with its counts.
    static QString bilanMessage(const TSatelliteImportBilan &bilan);
};

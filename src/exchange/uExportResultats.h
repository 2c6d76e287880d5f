#pragma once
// The result texts of each kind of championship, as the upload transports ask
// for them: one builder per kind, filled by the sport that owns the kind when
// it registers. Kinds are independent: a sport filling its kinds never
// replaces another's. A kind without builder has nothing to send. Tests fill
// the table with builders of their own.
//
// Every text is a JSON array; "[]" (or an empty text) means nothing to send.

#include "core/uConstantes.h"
#include "core/uKindTable.h"

#include <QString>
#include <QVector>

#include <any>
#include <functional>

class TCompetition;

// One request's texts, and what the log lines call it.
struct recEnvoiResultats {
    QString description; // the generic transport's description
    QString individuel;
    QString equipe;
    QString sport;     // the label of the log lines, the sport and its level
    QString categorie; // the competition and event, the sub-championship, the level, the category...
};

// What a transport asks of a kind's builder.
struct recEnvoiDemande {
    // The competition of a transport that sends competition by competition; null otherwise.
    const TCompetition *competition = nullptr;
    // Narrows an upload to one competition; EMPTY_INT_ID for every one.
    int nCompetitionId = EMPTY_INT_ID;
    // The championship's measurement type.
    QString sTypeMesure;
};

// A kind's requests, in their sending order (for a per-competition transport,
// the first one holds the competition's texts).
using TExportResultatsBuilder = std::function<QVector<recEnvoiResultats>(const recEnvoiDemande &)>;
using TExportResultatsBuilders = TKindTable<TExportResultatsBuilder>;

// Open while a transport sends the competitions of one upload: a builder called
// once per competition keeps in `donnees` what serves them all (the
// championship read once), and it goes with the upload, so no later upload
// sees what it read. Outside an upload each call reads for itself.
class TExportResultatsEnvoi {
public:
    TExportResultatsEnvoi();
    ~TExportResultatsEnvoi();
    TExportResultatsEnvoi(const TExportResultatsEnvoi &) = delete;
    TExportResultatsEnvoi &operator=(const TExportResultatsEnvoi &) = delete;

    // The upload in progress, or null.
    static TExportResultatsEnvoi *courant();

    std::any donnees;

private:
    TExportResultatsEnvoi *FPrecedent;
};

// The program's builders.
TExportResultatsBuilders &exportResultatsBuilders();

// The requests a builder makes from a results computation; a computation that
// fails (an event its rules cannot classify...) is told to the user and gives
// nothing to send.
QVector<recEnvoiResultats> exportResultatsCalcules(const std::function<QVector<recEnvoiResultats>()> &build);

// The kind's texts for one competition of a per-competition transport: the
// first request its builder gives, or empty texts.
recEnvoiResultats exportResultatsCompetition(eChampionnatSports kind, const TCompetition &competition,
                                             const QString &sTypeMesure = QString());

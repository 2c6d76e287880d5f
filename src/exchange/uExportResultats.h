#pragma once
// The result texts of each kind of championship and the shape they are sent
// in: one builder per kind, filled by the sport that owns the kind when it
// registers; the client's one upload call (TdataModuleApiRest::envoyerResultats)
// sends them. Kinds are independent: a sport filling its kinds never
// replaces another's. A kind without builder has nothing to send. Tests fill
// the table with builders of their own.
//
// Every text is a JSON array; "[]" (or an empty text) means nothing to send.

#include "core/uConstantes.h"
#include "core/uKindTable.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <any>
#include <functional>
#include <initializer_list>

class TCompetition;

// One request's texts, and what the log lines call it.
struct recEnvoiResultats {
    QString description; // the generic transport's description
    QString individuel;
    QString equipe;
    QString sport;     // the label of the log lines, the sport and its level
    QString categorie; // the competition and event, the sub-championship, the level, the category...
    // What the builder left out and why, one line each: the upload's summary lists them.
    QStringList nonEnvoyes = {};
    // What the text holds, one line each (a day ranked...), for the upload's closing message; empty: it names
    // nothing.
    QStringList envoyes = {};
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

// A kind's texts, in their sending order (for a per-competition upload, the
// first one holds the competition's texts).
using TExportResultatsBuilder = std::function<QVector<recEnvoiResultats>(const recEnvoiDemande &)>;

// One request of an upload: the platform's service and its fields, and what
// the user and the log read of it.
struct recRequeteResultats {
    QString service;                       // "set_resultats_..."
    QList<QPair<QString, QString>> champs; // in their order
    QString message;                       // the wait box's line while it goes
    QString libelle;                       // what the summary of failures calls it
    QString journal;                       // the log line, its outcome appended
    QString suffixeSucces = QStringLiteral(" - succès");
    QString suffixeErreur = QStringLiteral(" - erreur : "); // the failure's text follows
    // Sent only when the request before it in its text went through.
    bool apresSucces = false;
};

// The requests of one text (for the competition of a per-competition upload,
// null otherwise); none when it holds nothing to send.
using TRequetesResultats = std::function<QVector<recRequeteResultats>(const recEnvoiResultats &, const TCompetition *)>;

// The platform's generic service, "set_resultats_generique": one request of
// the description and both texts, named by the sport and category of the text.
QVector<recRequeteResultats> requetesResultatsGeneriques(const recEnvoiResultats &texte, const TCompetition *);

enum eEnvoiParcours {
    ep_Championnat,        // the builder once, for the whole championship
    ep_CompetitionEpreuve, // once per competition and event of the championship
    ep_Competition         // once per competition
};

// How a kind's texts go to the platform, given with its builder.
struct TEnvoiForme {
    eEnvoiParcours parcours = ep_Championnat;
    TRequetesResultats requetes = requetesResultatsGeneriques;
    // The wait box's line of a whole-championship upload.
    QString attente = QStringLiteral("Envoi des résultats...");
    // Logged once something was sent, as it went: every request through, or
    // not (the last failure's text then follows); nothing when empty.
    QString journalSucces;
    QString journalErreur;
    // The builder is told the championship's measurement type.
    bool typeMesure = false;
    // Per competition: nothing sent unless one competition has results, and
    // then every competition, one without results too.
    bool toutSiUnResultat = false;
};

// The whole championship on the generic service, with its wait line and its
// closing log lines.
TEnvoiForme formeGenerique(const QString &sAttente, const QString &sJournalSucces = QString(),
                           const QString &sJournalErreur = QString());

// The program's texts and shapes by kind. A kind given a builder alone is
// sent in the generic shape.
class TExportResultatsBuilders {
public:
    void set(eChampionnatSports kind, TExportResultatsBuilder build, TEnvoiForme forme = {});
    void set(std::initializer_list<eChampionnatSports> kinds, const TExportResultatsBuilder &build,
             const TEnvoiForme &forme = {});
    void erase(eChampionnatSports kind) { FKinds.erase(kind); }
    // nullptr when the kind has none
    const TExportResultatsBuilder *find(eChampionnatSports kind) const;
    const TEnvoiForme *forme(eChampionnatSports kind) const;
    bool contains(eChampionnatSports kind) const { return FKinds.contains(kind); }
    void clear() { FKinds.clear(); }

private:
    struct TKind {
        TExportResultatsBuilder build;
        TEnvoiForme forme;
    };
    TKindTable<TKind> FKinds;
};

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

// The closing message's first lines of the last result upload that went through: what it sent and what it left out,
// as the builders named them ("Les résultats ont été envoyés." when they named nothing). Taken once: empty after,
// and before any upload went through. The upload notes it; whoever closes the upload (the main window) tells it.
QString prendreBilanEnvoi();
void noterBilanEnvoi(const QString &sBilan);

// The requests a builder makes from a results computation; a computation that
// fails (an event its rules cannot classify...) is told to the user and gives
// nothing to send.
QVector<recEnvoiResultats> exportResultatsCalcules(const std::function<QVector<recEnvoiResultats>()> &build);

// Both texts as the fields "resultats_individuel" and "resultats_equipe", "[]"
// for an empty one.
QList<QPair<QString, QString>> champsResultats(const QString &sIndividuel, const QString &sEquipe);

// The texts written to the debug folder (exportResultatsSaveToFile) in place of
// being sent, as "<categorie>_resultats_individuel" and "_resultats_equipe";
// false, and nothing written, when both are empty.
bool exportResultatsSauver(const recEnvoiResultats &texte);

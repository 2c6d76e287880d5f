#pragma once
// The FFNex files of a swimming championship, for the federation's meet
// software: the competitors (clubs and swimmers) and the competitions (one
// meet per competition, event and day, with its swimmers, heats and lanes).
// Written from the loaded entries only; each file whole or not at all.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

class TInscriptions;

// The fixed codes of the competitions file.
QString getCompetitions_Meet_TypeId();
QString getCompetitions_Meet_DisciplineId();
QString getCompetitions_Meet_TimingId();
QString getCompetitions_Swimmer_RaceId();
QString getCompetitions_Swimmer_RoundId();

// The FFNex folder (with its trailing separator), created when missing.
QString getFFNEXPath();
// Competition × 1,000,000 + event × 1,000 + day, on 64 bits.
QString getMeetId(int nCompetitionId, int nEpreuveId, int nJourneeNumero);

// The documents; the competitions one is refused (with the French message)
// when two meets would share one id.
QByteArray ffnexCompetiteursDocument(const TInscriptions &inscriptions);
std::optional<QByteArray> ffnexCompetitionsDocument(const TInscriptions &inscriptions, QString *error);

struct rFFNexExport {
    bool ok = false;
    QString fileName; // the file written
    QString error;    // French, when not written
};

// Saved in the FFNex folder under the time of the export ("YYYYMMDD_hhmm_..."):
// a second export in the same minute replaces the first.
rFFNexExport exportCurrentChampionnatNatationFFNex_Competiteurs(const TInscriptions &inscriptions,
                                                                const QDateTime &when);
rFFNexExport exportCurrentChampionnatNatationFFNex_Competitions(const TInscriptions &inscriptions,
                                                                const QDateTime &when);

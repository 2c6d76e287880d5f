#pragma once
// COMPETITIONS_PARAMETRES: one text value per structure, competition, event
// and key. A row whose event is NULL applies to every event of its
// competition; the event's own row wins over it. A stored empty value counts
// as missing.

#include "core/uDateTime.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

inline const QString COMP_PARAM_DATE_DEBUT = QStringLiteral("DATE_DEBUT");     // "YYYYMMDDHHmmss"
inline const QString COMP_PARAM_NOMBRE_TOURS = QStringLiteral("NOMBRE_TOURS"); // rounds mode of an event

// Rounds modes (the swimming names share the values).
constexpr int COMP_PARAM_NOMBRE_TOURS_SERIE = 0;
constexpr int COMP_PARAM_NOMBRE_TOURS_FINALE = 1;
constexpr int COMP_PARAM_NOMBRE_TOURS_FINALE_A = 1;
constexpr int COMP_PARAM_NOMBRE_TOURS_DEMI_ET_FINALE = 2;
constexpr int COMP_PARAM_NOMBRE_TOURS_FINALE_B = 2;

// The row of the event itself only (a row with no event never matches).
bool existCompetitionParametre(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, const QString &sKey);
// The event's row, else the competition's row with no event; when neither
// holds a value (or the query fails), getCompetitionParametreDefault, and
// the empty text when computing that default raises.
QString getCompetitionParametre(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                const QString &sKey);
// 0 when the value is empty or not a number.
int getIntCompetitionParametre(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, const QString &sKey);
// The value read as "YYYYMMDDHHmmss"; 0 when empty or not a date.
TDateTime getDateTimeCompetitionParametre(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                          const QString &sKey);
// Updates the event's row or inserts one; database errors reach the caller.
void setCompetitionParametre(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, const QString &sKey,
                             const QString &sValue);
// The same for several keys of one event, in one transaction: all or none.
void setCompetitionParametres(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                              const QVector<QPair<QString, QString>> &values);

// One value of one event, for the writer of many events.
struct recCompetitionParametreValeur {
    int competition_id = 0;
    int epreuve_id = 0;
    QString cle;
    QString valeur;
};
// Many events' values of a structure in one transaction: all or none.
// Database errors reach the caller.
void setCompetitionsParametres(const QString &sStructureNumec, const QVector<recCompetitionParametreValeur> &values);

// ---- Defaults computed by the rules

// The default of a key that has no stored value. Only the rules know them
// (the events' rounds mode); they install the provider. The
// names may be empty: the provider then reads them.
using TCompetitionParametreDefaultProvider =
    std::function<QString(int nCompetitionId, int nEpreuveId, const QString &sCompetitionLib,
                          const QString &sEpreuveLib, const QString &sKey)>;
void setCompetitionParametreDefaultProvider(TCompetitionParametreDefaultProvider provider);
// The empty text without a provider; the provider's exceptions go through.
QString getCompetitionParametreDefault(int nCompetitionId, int nEpreuveId, const QString &sKey);
QString getCompetitionParametreDefaultWithNames(int nCompetitionId, int nEpreuveId, const QString &sCompetitionLib,
                                                const QString &sEpreuveLib, const QString &sKey);

// ---- Many rows at once

struct recCompetitionParametreRow {
    int competition_id = 0;
    int epreuve_id = 0;        // 0 for a row with no event
    bool sans_epreuve = false; // EPREUVES_ID is NULL
    QString cle;
    QString valeur;
};

// The rows of the structure for the competitions of the structure's
// championship (every competition when the championship is -9999),
// optionally only the keys given. Database errors reach the caller.
QVector<recCompetitionParametreRow> getCompetitionParametresRows(const QString &sStructureNumec, int nChampionnatId,
                                                                 const QStringList &keys = {});

// Stored rows answered with the rules of getCompetitionParametre, without defaults.
class TCompetitionParametresIndex {
public:
    void add(const recCompetitionParametreRow &row);
    void add(const QVector<recCompetitionParametreRow> &rows);
    // The stored value (event row first); empty when neither holds one.
    QString value(int nCompetitionId, int nEpreuveId, const QString &sKey) const;

private:
    static QString keyOf(int nCompetitionId, int nEpreuveId, bool bSansEpreuve, const QString &sKey);
    QHash<QString, QString> FValues;
};

// ---- Rounds

// The round after the current one in that rounds mode: heats (1), then the
// semi-final (3) in mode 2, then the final (2); -9999 when there is none.
int competitionNextTour(int nModeTour, int nTour);

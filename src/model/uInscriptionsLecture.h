#pragma once
// How an entry list reads the values of its kind from the results store.
// Each kind's slice of the load is an ISportLecture that its sport registers
// in sportHooks().lectures; the load itself knows no sport. The result codes
// of a round (TCodesTour) are one table per kind: the load reads them and the
// kind's entry grid writes them.

#include "core/uChampionnatSports.h"
#include "core/uConstantes.h"
#include "core/uDateTime.h"
#include "model/uBusinessClass.h"
#include "model/uInscriptionRecord.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <exception>
#include <vector>

class TInscriptions;
class TInscriptionsSportHooks;
struct rResultat;

// Where a value is stored: under the entry's competition and event, under
// its competition whatever the event, or under the championship-level key.
enum eLectureScope { ls_Epreuve, ls_Competition, ls_Championnat };

// The values of one entry in its student's result rows (the first row that matches).
class TLecteurResultats {
public:
    TLecteurResultats(const QVector<const rResultat *> &rows, const rInscription &r, const QString &sChampionnatKey,
                      int nManquant);

    const rResultat *find(int code, eLectureScope scope) const;
    QString text(int code, eLectureScope scope) const;
    // Missing or not a number: 0 under the championship key, else the kind's marker.
    int integer(int code, eLectureScope scope) const;
    int etat(int code, eLectureScope scope) const { return std::max(integer(code, scope), 0); }
    // A damaged value reads as no date.
    TDateTime dateTime(int code, eLectureScope scope) const;

private:
    const QVector<const rResultat *> &FRows;
    const QString FStructure;
    const QString FChampionnatKey;
    const int FCompetition;
    const int FEpreuve;
    const int FManquant;
};

// The result codes of one round of a kind (1 heats, 2 final, 3 semi-final),
// in the order of the entry's round values; 0 for a value the kind does not store.
struct TCodesTour {
    int place = 0, performance = 0, reference = 0, etat = 0, serie = 0, couloir = 0, ordre_de_passage = 0,
        exaequo_priorite = 0, qualifie = 0;
    int performance_2 = 0, etat_2 = 0, serie_2 = 0, couloir_2 = 0, anemometrie = 0;

    // The code a grid writes a value under: -9999 (nothing written) for a value not stored.
    static int ecrit(int code) { return code ? code : EMPTY_INT_ID; }
};

// Reads the round's values stored under the entry's event (every code but the wind's, a text).
void readTour(const TLecteurResultats &v, recInscriptionTourValues &t, const TCodesTour &codes);

// What one load gives the slice of its kind.
class TInscriptionLecture {
public:
    TInscriptionLecture(TInscriptions &inscriptions, const TInscriptionsSportHooks &hooks, eChampionnatSports kind,
                        QStringList &cotationsErreurs)
        : inscriptions(inscriptions), hooks(hooks), kind(kind), FCotationsErreurs(cotationsErreurs)
    {
    }

    TInscriptions &inscriptions; // the list being loaded, its championship and measuring method
    const TInscriptionsSportHooks &hooks;
    const eChampionnatSports kind;

    // The row being read: its competition's start.
    void setRow(const TBusinessDataset *row, int nColumnDebutCompetition)
    {
        FRow = row;
        FColumnDebutCompetition = nColumnDebutCompetition;
    }
    TDateTime dateHeureDebutCompetition() const;

    // The points of one performance from the kind's tables. A label the
    // tables do not decode leaves the entry without points and a line in the
    // load's report: one mistyped competition does not stop the whole list.
    template <class F> auto cotation(const rInscription &r, const F &calcul) const -> decltype(calcul())
    {
        try {
            return calcul();
        } catch (const std::exception &e) {
            cotationImpossible(r, e);
            return decltype(calcul()){};
        }
    }
    // The points of a round from the kind's points table (the kinds that have one).
    int tourCotation(const rInscription &r, const QString &sCategorie, int nPerformance, int nEtat) const;

    // Shown only while the wait box is.
    static void waitMessage(const QString &text);

private:
    void cotationImpossible(const rInscription &r, const std::exception &e) const;

    QStringList &FCotationsErreurs;
    const TBusinessDataset *FRow = nullptr;
    int FColumnDebutCompetition = -1;
};

// The states an event's summary counts of one entry, and the identifier they
// count under (a team's members count once).
struct TEtatsInscription {
    int identifiant = 0;
    std::vector<int> etats;
};

// The slice of the entry load of one kind. A kind without one cannot be loaded.
class ISportLecture {
public:
    virtual ~ISportLecture() = default;

    // The result codes of a round (1 heats, 2 final, 3 semi-final): none by default.
    virtual TCodesTour codesTour(int nTour) const;
    // What a missing value reads as.
    virtual int valeurManquante() const { return 0; }
    // Whether the load reads the event groups' label, and the championship's measuring method.
    virtual bool litGroupes() const { return true; }
    virtual bool litTypeMesure() const { return false; }

    // The kind's values of one entry, its common values already read.
    virtual void readKindValues(const TInscriptionLecture &l, const TLecteurResultats &v, rInscription &r) const = 0;
    // Once every row is read: before the relay verdicts, then after them.
    virtual void apresLecture(TInscriptionLecture &) const {}
    virtual void apresVerificationRelais(TInscriptionLecture &) const {}

    // What the list's common code reads of a loaded entry, wherever its kind keeps it.
    // By default the rounds' values (heats, semi-final, final).
    virtual TEtatsInscription etatsInscription(const rInscription &r) const;
    // The values whose change marks the entry's results as changed, in order.
    virtual std::vector<int> valeursTours(const rInscription &r) const;
    // The mark the entry brings to its relay's seeding in a round (1 heats, 2 and 3
    // the later ones; nNbTours the event's rounds mode), 0 when none.
    virtual int relaisPerf(const rInscription &r, int nTour, int nNbTours, bool bSecondEssai) const;
    // What the entry lacks (", pas de performance ou d'état..."), empty when nothing;
    // incompletudeNonGeree not empty: the kind's entries are not checked, and it says so.
    virtual QString incompletude(const rInscription &r) const;
    virtual QString incompletudeNonGeree() const { return {}; }
    // The points shown after the entry's description.
    virtual int pointsDescription(const rInscription &r) const;
    // Whether a value is typed in one of the entry's rounds: a performance or a state.
    virtual bool resultatSaisi(const rInscription &r) const;
};

// The slice of that kind in sportHooks(), or nullptr.
const ISportLecture *sportLecture(eChampionnatSports kind);
// The slice of that kind, or one that reads nothing and gives the default answers.
const ISportLecture &sportLectureOuNeutre(eChampionnatSports kind);

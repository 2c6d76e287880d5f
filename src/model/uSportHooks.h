#pragma once
// The domain model's per-kind hooks, filled at start-up by each sport's rules
// library (src/sports/<sport>/rules) and read by the model's common code,
// which knows no sport. A kind without a hook gets the common behaviour.
//
// What the common layers ask of a kind's rules is one object per kind,
// rules (see uSportRules); the other members are the larger interfaces of
// one subsystem each. All are cleared by clear().

#include "core/uKindTable.h"
#include "model/uInscriptionsHooks.h"
#include "model/uInscriptionsLecture.h"
#include "model/uInscriptionsPerfsFilled.h"
#include "model/uParticipantsHooks.h"
#include "model/uReclassementTours.h"
#include "model/uSportRules.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <utility>

class TCotationsTablesSource;
class TInscriptions;
class TPresse;
struct rInscription;

// A sport's built-in points tables as the points-table store reads them.
struct TCotationsTablesEntry {
    const TCotationsTablesSource *tables = nullptr; // not owned; lives as long as the program
    QStringList epreuves;                           // the events the store keeps a table of
};

// Each sport's built-in points tables, by the store's sport identifier. Every change takes a new
// generation, never given to another registry, so that a look-up made at every performance can keep
// what it found until the registry changes, rather than search the texts each time.
class TCotationsTablesRegistry {
public:
    using TMap = std::map<QString, TCotationsTablesEntry>;

    TCotationsTablesRegistry() : FGeneration(nextGeneration()) {}
    TCotationsTablesRegistry(const TCotationsTablesRegistry &other)
        : FEntries(other.FEntries), FGeneration(nextGeneration())
    {
    }
    TCotationsTablesRegistry &operator=(const TCotationsTablesRegistry &other)
    {
        FEntries = other.FEntries;
        FGeneration = nextGeneration();
        return *this;
    }

    void set(const QString &sSport, TCotationsTablesEntry entry)
    {
        FEntries.insert_or_assign(sSport, std::move(entry));
        FGeneration = nextGeneration();
    }
    void erase(const QString &sSport)
    {
        FEntries.erase(sSport);
        FGeneration = nextGeneration();
    }
    void clear()
    {
        FEntries.clear();
        FGeneration = nextGeneration();
    }
    TMap::const_iterator find(const QString &sSport) const { return FEntries.find(sSport); }
    const TCotationsTablesEntry &at(const QString &sSport) const { return FEntries.at(sSport); }
    size_t size() const { return FEntries.size(); }
    bool empty() const { return FEntries.empty(); }
    TMap::const_iterator begin() const { return FEntries.begin(); }
    TMap::const_iterator end() const { return FEntries.end(); }
    quint64 generation() const { return FGeneration; }

private:
    static quint64 nextGeneration();

    TMap FEntries;
    quint64 FGeneration;
};

// The points of one round from the kind's points tables (the competition label and
// the state count only where the kind's tables say so).
using TTourCotation = std::function<int(const QString &sCategorie, const QString &sCompetition, const QString &sEpreuve,
                                        const QString &sTypeMesure, int nPerformance, int nEtat)>;

// The bib dialog of one entry, given the list's entries (whose bibs it checks):
// stores the bib, answers whether it was confirmed.
using TDossardDialog = std::function<bool(const rInscription &inscription, const TInscriptions &participants)>;

struct TSportHooks {
    // The rules of each kind (see uSportRules).
    TKindTable<std::shared_ptr<const ISportRules>> rules;
    // What loading an entry list asks of the rules of each kind (see uInscriptionsHooks).
    TKindTable<std::shared_ptr<const TInscriptionsSportHooks>> inscriptions;
    // How each kind's entries read from the results store (see uInscriptionsLecture). It is
    // the format of the stored values, not a behaviour a test replaces: clear() keeps it.
    TKindTable<std::shared_ptr<const ISportLecture>> lectures;

    // What the participants hub asks of each kind (see uParticipantsHooks).
    TParticipantsSportHooks participants;
    // The press rows of each kind: calculates the results of the entries and
    // appends the first places to the collector (rules/uPresse).
    TKindTable<std::function<void(TPresse &, TInscriptions &)>> presse;
    // The points of a round that the common entry-load rules ask for each kind with tables.
    TKindTable<TTourCotation> tourCotations;
    // Each sport's built-in points tables, by the store's sport identifier.
    TCotationsTablesRegistry cotations;
    // The participants list's bib dialog of one entry, whatever the kind; none: not available.
    TDossardDialog dossardDialog;
    // What each kind's grids compute from the marks and states, and their ranking (see uReclassementTours).
    TKindTable<std::shared_ptr<const IReclassementTours>> reclassements;

    // Back to no hook for any kind (tests).
    void clear()
    {
        rules.clear();
        inscriptions.clear();
        participants.clear();
        presse.clear();
        tourCotations.clear();
        cotations.clear();
        dossardDialog = nullptr;
        reclassements.clear();
    }
};

// The program's hooks.
TSportHooks &sportHooks();

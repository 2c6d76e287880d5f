#pragma once
// The consistency of every relay of an entry list: the members of a relay
// should share one sports team, one sub-championship and one reference
// performance. The check reports what differs; on request it repairs what
// has only one sound answer (a member without the relay's only team or
// sub-championship, a member whose reference differs from the relay's
// best), and leaves to the user what it cannot decide (members of several
// teams or sub-championships).

#include "model/uInscriptions.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

class TCheckRelais_Relais {
public:
    struct {
        struct {
            int id = EMPTY_INT_ID;
            QString nom;
        } relais;
        int perf_reference = EMPTY_INT_ID;
        struct {
            int id = EMPTY_INT_ID;
            QString nom;
            int tessor_id = 0; // the platform identifier of that sports team
            int bonus = 0;
            struct {
                int id = EMPTY_INT_ID;
                QString nom;
            } sous_championnat;
        } equipe;
        struct {
            int id = EMPTY_INT_ID;
            QString nom;
        } sous_championnat;
    } request;
    QVector<TInscription *> membres; // not owned

    // The relay's team, sub-championship and reference from its members.
    void CheckAndUpdate(eChampionnatSports kind);
};

class TCheckRelais_Competition {
public:
    struct {
        struct {
            int id = EMPTY_INT_ID;
            QString nom;
        } compet;
        struct {
            int id = 0;
            QString nom;
        } epreuve;
        struct {
            int numero = 0;
            QString nom;
        } journee;
    } request;
    std::vector<std::unique_ptr<TCheckRelais_Relais>> relais;
};

class TCheckRelais {
public:
    std::vector<std::unique_ptr<TCheckRelais_Competition>> competition;
    // Every entry of a relay competition with a relay goes into its relay of
    // its (competition, event, day) group, both in order of first appearance.
    void dispatch(const TInscriptions &inscriptions);
};

enum eRelaisCheckMode {
    rcm_Repair, // writes the repairs with one sound answer (database and list)
    rcm_Report  // changes nothing
};

// Checks every relay of the list; the full report goes to `feedback` when
// given. Answers one French line per conflict: with rcm_Repair those left
// to the user, with rcm_Report every difference found. The repairs are
// written in one transaction; a database error reaches the caller and then
// neither the database nor the list has changed.
QStringList checkRelais(TInscriptions &inscriptions, QStringList *feedback, eRelaisCheckMode mode = rcm_Repair);
// rcm_Report on a list that must not change.
QStringList relaisConflits(const TInscriptions &inscriptions);

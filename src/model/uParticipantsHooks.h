#pragma once
// What the participants hub asks of the sports: the automatic heat and lane
// of a new entry, the entry-count check, automatic teams, team checks and
// points, association results and the triathlon type. A kind without a hook
// gets the neutral answer of each caller (nothing proposed, nothing found).

#include "core/uDateTime.h"
#include "core/uKindTable.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class TInscription;
class TInscriptions;

// A new entry for which the sport proposes and stores a heat, lane and order of passage.
struct recAffectationAutoDemande {
    QString numec;
    int competitionId = 0;
    int relais = 0; // 1 in a relay competition
    int epreuveId = 0;
    TDateTime journeeDebut;
    QString libelle; // competition label, " - ", event label
    bool participantAjoute = true;
    const TInscriptions *inscriptions = nullptr; // the hub's entries, the new one included
};

struct recAffectationAuto {
    int serie = 0;
    int couloir = 0;
    int ordre_passage = 0;
};

// The lines of a results computation run for one association.
struct recParticipantsResultatsFeedback {
    QStringList current;
    QStringList success;
    QStringList errors;
    QStringList warnings;
};

struct TParticipantsSportHooks {
    // Log lines of the proposal go to `log` when given.
    TKindTable<std::function<recAffectationAuto(const recAffectationAutoDemande &, QStringList *log)>> affectationAuto;
    // The entry-count check of every participant of the list.
    TKindTable<std::function<void(TInscriptions &, QStringList &feedback)>> controleInscriptions;
    // Automatic teams of one association: its entries in list order; the
    // team summary goes to the feedback lines.
    TKindTable<std::function<void(TInscriptions &, const QVector<TInscription *> &association, QStringList &feedback)>>
        equipesAuto;
    // The results of one association (with its teams when asked).
    TKindTable<std::function<void(TInscriptions &, const QString &sAssociationNumec, bool bCalculEquipe,
                                  recParticipantsResultatsFeedback &)>>
        resultatsAssociation;
    // The composition of one formed team (-9999: all).
    TKindTable<std::function<void(TInscriptions &, int nEquipeId, QStringList &success, QStringList &errors)>>
        checkEquipes;
    // The points verification print of one team (-9999: all).
    TKindTable<std::function<void(TInscriptions &, int nEquipeId)>> printVerificationCotations;
    // The name of the student's triathlon type computed from his entries.
    TKindTable<std::function<QString(TInscriptions &, const QString &sEleveNumec)>> typeTriathlon;

    void clear()
    {
        affectationAuto.clear();
        controleInscriptions.clear();
        equipesAuto.clear();
        resultatsAssociation.clear();
        checkEquipes.clear();
        printVerificationCotations.clear();
        typeTriathlon.clear();
    }
};

#pragma once
// What the participants hub asks of the sports: the automatic heat and lane
// of a new entry, the entry-count check, automatic teams, team checks and
// points, association results, and the commands a sport adds to the
// participants window's menu. A kind without a hook gets the neutral answer
// of each caller (nothing proposed, nothing found, no command).

#include "core/uDateTime.h"
#include "core/uKindTable.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class TInscription;
class TInscriptions;
struct rInscription;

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
    QString prefixe; // what the lines are saved under
};

// What a sport's automatic teams came to.
struct recEquipesAuto {
    QStringList lignes;  // the summary of the teams formed; empty when none was
    QStringList raisons; // when none was: why, one line each (an association, an age group...); empty when unknown
};

// What a sport's command of the participants window reaches.
class IParticipantsCommande {
public:
    virtual ~IParticipantsCommande() = default;
    // The entry under the cursor; none without one.
    virtual const rInscription *entree() const = 0;
    // The window's entries, loaded when needed.
    virtual TInscriptions &inscriptions() = 0;
    // Lines shown in the feedback window (maximised), saved under that prefix.
    virtual void lignes(const QString &sPrefixe, const QStringList &lines) = 0;
    virtual void message(const QString &sMessage) = 0;
    // The entry's type (its level), for every entry of its student in its
    // competition; the list is read again when it changed.
    virtual void changerType(const rInscription &row, const QString &sType) = 0;
};

// A command a sport adds to the participants window's menu, after the check of
// incomplete entries: an item, or a submenu of its items.
struct TParticipantsCommande {
    QString caption;
    std::function<void(IParticipantsCommande &)> action; // an item's
    QVector<TParticipantsCommande> items;                // a submenu's
};

struct TParticipantsSportHooks {
    // Log lines of the proposal go to `log` when given.
    TKindTable<std::function<recAffectationAuto(const recAffectationAutoDemande &, QStringList *log)>> affectationAuto;
    // Automatic teams, each association's entries apart (a team never mixes associations), in list order: the
    // summary of the teams formed, or why none was.
    TKindTable<std::function<recEquipesAuto(TInscriptions &, const QVector<QVector<TInscription *>> &associations)>>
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
    // The kind's own commands of the participants window's menu, in their order.
    TKindTable<QVector<TParticipantsCommande>> commandes;

    void clear()
    {
        affectationAuto.clear();
        equipesAuto.clear();
        resultatsAssociation.clear();
        checkEquipes.clear();
        printVerificationCotations.clear();
        commandes.clear();
    }
};

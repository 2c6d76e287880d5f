#pragma once
// Who swims final A and final B: for every competition, event and day the
// swimmers (or relay teams) without a heat state are ranked by their heat
// time, final A takes the fastest, final B the next. Built afresh from the
// entries in memory for each question; writes nothing.

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TInscription;
class TInscriptions;
class TEpreuvesParametres;

enum enumNatationTour { nt_None = 0, nt_Finale_B = 1, nt_Finale_A = 2 };

class TNatationTourManagerParticipants {
public:
    QStringList qualifies;    // in ranking order
    QStringList non_partants; // reached the final but do not start in it
    void addQualifie(const QString &sIdentifiant);
    void addNonPartant(const QString &sIdentifiant);
    bool contains(const QString &sIdentifiant) const;
};

class TNatationTourManagerCompetition {
public:
    int competition_id = 0;
    int epreuve_id = 0;
    int journee_numero = 0;
    bool est_relais = false;
    TNatationTourManagerParticipants finale_B;
    TNatationTourManagerParticipants finale_A;
};

// The question asked of the manager.
struct rNatationQualifieRequest {
    QString identifiant; // the entry id as text, or the relay identifier
    int competition_id = 0;
    int epreuve_id = 0;
    int journee_numero = 0;
};

// Whether a relay passes its composition check; asked only for a relay
// whose verdict was never computed.
using TNatationRelaisVerdict = std::function<bool(const TInscription &)>;

class TNatationTourManager {
public:
    // In the order in which the ranking first meets them.
    std::vector<std::unique_ptr<TNatationTourManagerCompetition>> competitions;

    // Every competition, event and day of the entries (the parameters take no part).
    void manage(const TInscriptions &inscriptions, int nbFinalistes_A, int nbFinalistes_B,
                const TEpreuvesParametres *parametres = nullptr);
    // A competition of -9999: every one; otherwise that competition, event and day only.
    void manageForEpreuve(const TInscriptions &inscriptions, int nbFinalistes_A, int nbFinalistes_B, int nCompetitionId,
                          int nEpreuveId, int nJourneeNumero, const TEpreuvesParametres *parametres = nullptr);
    enumNatationTour estQualifie(const rNatationQualifieRequest &request) const;

    // The relay id on 5 digits (a longer id is not cut), the no-text marker
    // when there is no relay; the team takes no part.
    static QString getIdentifiantRelais(int nEquipeId, int nRelaisId);
    // The identifier of an entry in the finals: its relay's in a relay competition.
    static QString getIdentifiant(const TInscription &inscription);

private:
    QHash<QString, TNatationTourManagerCompetition *> FIndex;
    TNatationTourManagerCompetition *getOrCreate(const TInscription &inscription);
};

// The verdict of a relay for the seeding and the finals: the one computed at
// load time, or, for a relay never checked, the relay check of the list's
// championship with the event's member bounds (remembered per relay).
TNatationRelaisVerdict natationRelaisVerdict(const TInscriptions &inscriptions);
bool natationIsCorrectRelais(const TInscription &inscription, const TNatationRelaisVerdict &verdict);

// This manager as the finals qualification of the completeness check.
class TNatationFinalesQualification;
std::unique_ptr<TNatationFinalesQualification> makeNatationFinalesQualification();

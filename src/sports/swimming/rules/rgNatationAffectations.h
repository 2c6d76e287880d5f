#pragma once
// Heats and lanes of a swimming round, with the calculator of
// rules/rgNatationCalculCouloirs: TMultiAffectation selects the entries of a round, groups them by
// competition, event and day, orders each group by the assignment mode and
// gives each entry its heat and lane, in memory and in the results store.

#include "core/uSortedStringList.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"
#include "sports/swimming/rules/rgNatationTourManager.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class TInscription;
class TInscriptions;
class TEpreuvesParametres;

// The random numbers of the random assignment (0 to bound - 1); the tests
// install their own. nullptr restores the default generator.
using TNatationRandom = std::function<int(int nBound)>;
void setNatationRandom(TNatationRandom random);

// ---- The assignment run

// One heat and lane given to one entry, for one round and attempt.
struct recNatationAffectationEcriture {
    TInscription *inscription = nullptr;
    int tour = 0;
    bool second_essai = false;
    int serie = 0;
    int ligne = 0;
};

class TMultiAffectationCompetition {
public:
    int nCompetitionId = -9999;
    bool bIsRelai = false;
    int nEpreuveId = 0;
    int nJourneeNumero = 0;
    // One key per seeded swimmer or relay, with the entry it came from.
    TSortedStringList<TInscription *> lOrderInscriptions{TDuplicates::Ignore};
    // The entries (individuals) or relays already taken: one key each.
    QSet<int> lIdentifiants;

    // False when the mode is unknown (nothing added). The key waits until `ordonner`.
    bool addInscription(const TInscriptions &inscriptions, TInscription &inscription, const QString &sMode,
                        const QString &sOrdre, int nTour, bool bSecondEssai, const TNatationRandom &random);
    // Puts the waiting keys into lOrderInscriptions, sorted once.
    void ordonner();

private:
    std::vector<std::pair<QString, TInscription *>> FEnAttente;
};

// What a run seeds, and with which settings.
struct rMultiAffectationRequest {
    QString mode = QStringLiteral("TRI_COULOIRS_ALEATOIRE");
    QString ordre = TRI_ORDRE_CROISSANT;
    int tour = 0; // 1 heats, 2 final A, 3 final B
    int nb_couloirs = 0;
    int premier_couloir = 0;
    int nb_couloirs_utilisables = 0;
    int nb_finalistes_A = 0;
    int nb_finalistes_B = 0;
    int competition_id = -9999; // -9999 (or below 1): every entry
    int epreuve_id = -9999;     // -9999: every event of the competition
    int journee_numero = -9999;
    bool second_essai = false;
};

class TMultiAffectation {
public:
    std::vector<std::unique_ptr<TMultiAffectationCompetition>> iList;
    QString sModeAffectation;
    QString sOrdreAffectation;
    int nTour = 0;

    // Computes the heats and lanes of the filter into ecritures() (nothing
    // is changed yet). A group whose lane configuration cannot hold its
    // swimmers shows the configuration message and gets nothing.
    void addInscriptions(TInscriptions &inscriptions, const rMultiAffectationRequest &request);
    void addInscription(const TInscriptions &inscriptions, TInscription &inscription, bool bSecondEssai);
    const QVector<recNatationAffectationEcriture> &ecritures() const { return FEcritures; }

    // Writes the rows of the heats and lanes (heat before lane) in one
    // transaction, then gives the entries their values; nothing changes
    // when the write fails (false).
    static bool enregistrer(const QVector<recNatationAffectationEcriture> &ecritures);
    // The values given to the entries in memory only.
    static void appliquer(const QVector<recNatationAffectationEcriture> &ecritures);

    // The assignment of one round from the swimming windows: the settings of
    // the current championship (per competition and event in Promotionnel
    // and Elite, from `parametres`, the current championship's when none is
    // given); without a competition or day filter every competition, event
    // and day of the entries in turn. Shows "Affectation automatique
    // réalisée" and answers true when done.
    static bool setAffectations(TInscriptions &inscriptions, int nCompetitionIdFilter, int nEpreuveIdFilter,
                                int nJourneeNumeroFilter, int nTour, TEpreuvesParametres *parametres,
                                bool bSecondEssai);

private:
    QVector<recNatationAffectationEcriture> FEcritures;
    QString FMode;
    QString FOrdre;
    TNatationRandom FRandom;
    TMultiAffectationCompetition *groupOf(const TInscription &inscription, bool bCreate);
    QHash<QString, TMultiAffectationCompetition *> FIndex;
    void clearInscription(TInscription &inscription, int nTour, bool bSecondEssai);
    void affecterGroupe(TInscriptions &inscriptions, TMultiAffectationCompetition &groupe,
                        const rMultiAffectationRequest &request);
};

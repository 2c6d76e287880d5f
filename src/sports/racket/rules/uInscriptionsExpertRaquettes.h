#pragma once
// The racket-sports tree: only team entries in team championships, a pools
// manager per day, the match slots of an entry, the seeding values and the
// day-level stages (distribution, schedules) that store what they decide.

#include "core/aResultats.h"
#include "sports/racket/rules/rgRaquettesMatchs.h"
#include "sports/racket/rules/uInscriptionsExpert.h"
#include "sports/racket/rules/uRaquettesInscription.h"

class TRaquettesJourneeManager;

struct recTeteDeSerie {
    int coefficient = 0;
    int valeur = 0;
    int total = 0;
};

class TInscriptionsExpertRaquettes : public TInscriptionsExpert {
public:
    using TInscriptionsExpert::TInscriptionsExpert;
    // The current championship's active entries, filed.
    static std::unique_ptr<TInscriptionsExpertRaquettes> createForCurrentChampionnat();

    bool isChampionnatEquipe() const override;
    void displayFeedbacks() const;

    // ---- Stages. A stage checks every pool of a day, then writes the day's
    // values in one transaction: on a refusal (exception, French text) or a
    // refused write (false, the writer's message shown) the day stays as it was.
    // nCompetition 0 or less: every day of the tree.
    bool calculatePoulesRepartition(int nCompetition, int nEpreuve, bool bPartielle, int nJournee);
    bool calculatePoulesRencontres(int nCompetition, int nEpreuve, int nJournee);

    bool isJourneeWithPoules(const TInscriptionsExpertJournee &journee);
    bool hasTableau(const TInscriptionsExpertJournee &journee);
    bool isTableauWithRepechage(const TInscriptionsExpertJournee &journee);
    int getParametresMode(int nCompetition, int nEpreuve);
    int getParametresTableau(int nCompetition, int nEpreuve);
    bool completePoules(int nCompetition, int nEpreuve, int nJournee);
    TRaquettesJourneeManager *journeeManager(const TInscriptionsExpertJournee &journee) const;

    // ---- Results store: a value of the entry's day, under the day's code
    void setIntResultat(const rInscription &inscription, int nType, int nValue);
    void setStrResultat(const rInscription &inscription, int nType, const QString &sValue);
    static recResultatValeur valeurResultat(const rInscription &inscription, int nType, const QString &sValue);

    // ---- The match slots of an entry (in memory; the caller writes the
    // returned slot's text under its type_resultat). A missing match raises
    // "TInscriptionsExpertRaquettes.<operation>".
    static recInscriptionRaquetteMatch getPouleMatch(const rInscription &inscription, int nMatchNumero);
    static recInscriptionRaquetteMatch setPouleMatch(rInscription &inscription, int nMatchNumero,
                                                     const recInscriptionRaquetteMatch &recValues);
    static recInscriptionRaquetteMatch getPreTourMatch(const rInscription &inscription, int nMatchNumero);
    static recInscriptionRaquetteMatch setPreTourMatch(rInscription &inscription, int nMatchNumero,
                                                       const recInscriptionRaquetteMatch &recValues);
    // A draw match takes the first free slot the first time it is saved.
    static recInscriptionRaquetteMatch getTableauMatch(const rInscription &inscription, int nMatchNumero);
    // The draw match's slot, or the first free one; none when every slot holds another match.
    static const recInscriptionRaquetteMatch *findTableauMatch(const rInscription &inscription, int nMatchNumero);
    static recInscriptionRaquetteMatch setTableauMatch(rInscription &inscription, int nMatchNumero,
                                                       const recInscriptionRaquetteMatch &recValues);
    // The set rows of a match: one per meeting in team championships, else 1, 3, 5 or 7.
    int getParametresNombreDeSets(const recEpreuvesParametresCompetitionValues &params_epreuves) const;
    // How a match of the event is won: its sets as the sport counts them, the match by most of its set rows.
    recRaquetteRegleMatch regleMatch(int nCompetition, int nEpreuve);
    // The same for a day: the one its manager holds, else its event's.
    recRaquetteRegleMatch regleJournee(const TInscriptionsExpertJournee &journee);

    // ---- Edit guards: no result of the day in the stage's codes
    static bool canEditPoulesDispatche(int nCompetition, int nEpreuve, int nJournee);
    static bool canEditPoulesInput(int nCompetition, int nEpreuve, int nJournee);
    static bool canEditTableauDispatche(int nCompetition, int nEpreuve, int nJournee);
    static bool canEditTableauInput(int nCompetition, int nEpreuve, int nNiveau, int nJournee);
    // Every racket result of the current championship, in one statement.
    static void clearAllResultats();

    // ---- Seeding (current championship's sport); lines go to slFeedbacks when given
    static void getClassementTeteDeSerie(const QString &sNiveau, int nPerformance, recTeteDeSerie &result,
                                         QStringList *slFeedbacks);
    void getClassementEquipeTeteDeSerie(int nEquipeId, QStringList *slFeedbacks, recTeteDeSerie &result) const;

protected:
    bool initForCurrentChampionnatCorrect(const TInscription &inscription) const override;
    void initJourneeManager(TInscriptionsExpertJournee &journee) override;

private:
    QVector<TInscriptionsExpertJournee *> journeesTraitees(int nCompetition, int nEpreuve, int nJournee);
};

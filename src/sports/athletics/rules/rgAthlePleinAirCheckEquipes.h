#pragma once
// The composition check of outdoor formed teams (BM or CJ): members, one
// sub-championship, one relay whose members also compete individually,
// scoring entries per event and per group, total entries and, in BM, one
// entry per student in each group. Also the limits the team results and
// prints read. Nothing is written.

#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "rules/rgBaseCheckEquipe.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

class TAthlePleinAirCheckEquipeRelais {
public:
    int id = 0;
    QString nom;
    QVector<const TInscription *> membres; // not owned
};

class TAthlePleinAirCheckEquipe : public TBaseCheckEquipe {
public:
    // The individual entries of each event (field events and runs, not the relays); not owned.
    QVector<const TInscription *> epreuves[apae_marteau + 1];
    std::vector<std::unique_ptr<TAthlePleinAirCheckEquipeRelais>> relais;
    QStringList slSousChampionnats; // distinct, in order met

    bool dispatchInscription(const TInscription &inscription, QStringList *feedback) override;
    void check(TCheckEquipeFeedback &feedback) override;
    TAthlePleinAirCheckEquipeRelais *getRelais(int nId);
    // Entries of the individual events.
    int countInscriptions() const;
};

class TAthlePleinAirCheckEquipes : public TBaseCheckEquipes {
public:
    // Every formed team of the entries, or only team pEquipeId unless -9999.
    // An entry whose labels do not classify is left out, its reason one error line.
    void checkWith(const TInscriptions &inscriptions, int pEquipeId, TCheckEquipeFeedback &feedback);
    bool isEquipeToCheck(const TInscription &inscription) override;

    // Limits of the current championship (BM or CJ).
    static int getValuesAthle(int nValueBM, int nValueCJ);
    static int getInscriptionsMin() { return getValuesAthle(15, 12); }
    static int getInscriptionsMax() { return getValuesAthle(18, 12); }
    static int getMembreRelaisMin() { return 4; }
    static int getMembreRelaisMax() { return 6; }
    static int getCotationsMin() { return 0; }
    static int getCotationsMax() { return getValuesAthle(5, 3); }
    static int getCotationsGroupeMin() { return getValuesAthle(3, 4); }
    static int getCotationsGroupeMax() { return getValuesAthle(6, 4); }
    static int getCotationsEpreuvesMax() { return 3; }
    static int getParticipationsMax() { return 3; }
    static int getParticipationsGroupeMax() { return getValuesAthle(1, 2); }

    // Whether the sub-championship takes part in the team challenge (current championship).
    static bool isChallengePourEquipe(int nSousChampionnatId, const QString &sSousChampionnatNom);
    static bool isInscriptionRelaisMedley(const TInscription &inscription);

protected:
    std::unique_ptr<TBaseCheckEquipe> createNewEquipe() override;

private:
    int FEquipeId = -9999;
    QStringList FErreurs; // the labels that did not classify, each once
};

// The team check of the participants window for the outdoor kinds.
void registerAthlePleinAirParticipantsRules(TSportHooks &hooks);

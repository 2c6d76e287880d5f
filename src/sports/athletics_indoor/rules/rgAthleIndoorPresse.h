#pragma once
// The press rows of an indoor athletics championship: the podium of each
// event (its final when it has one), the first teams of each challenge and
// the first associations of the trophy.

#include "core/uSortedStringList.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorResultat.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

struct TSportHooks;

// One event, or one challenge team; its participants held, not owned.
class TRgAthleIndoorPresseCompetition {
public:
    struct {
        QString libelle;
        const TRgAthleIndoorResultatChallenge *equipe = nullptr;
        int place = 0;
        int point = 0;
        struct {
            QString nom, ville;
        } association;
    } challenge;
    struct {
        int id = -9999;
        QString libelle, groupes;
    } competition;
    struct {
        int id = 0;
        QString libelle;
    } epreuve;
    struct {
        TSortedStringList<const TRgAthleIndoorResultatParticipant *> serie{TDuplicates::Accept},
            finale{TDuplicates::Accept};
    } participants;
};

class TRgAthleIndoorPresse {
public:
    using TListe = std::vector<std::unique_ptr<TRgAthleIndoorPresseCompetition>>;

    TListe competitions;                         // per competition and event, in order of first appearance
    TRgAthleIndoorParFamille<TListe> challenges; // one per team the rows show, in place order

    void preparePrintPresse(const TRgAthleIndoorResultat &resultats, TPresse &presse);

private:
    QHash<quint64, TRgAthleIndoorPresseCompetition *> FParPaire; // by competition and event

    // Only the first `nMaxEquipes` teams of each family: the rows show no more.
    void preparePrintPresse_Initialize(const TRgAthleIndoorResultat &resultats, int nMaxEquipes);
    TRgAthleIndoorPresseCompetition &getCompetition(const TRgAthleIndoorResultatParticipant &participant);
};

// The label of a challenge's press rows: "CHALLENGES - COURSES"...
QString athleIndoorPresseChallengeLibelle(eAthleIndoorChallenge eTypeChallenge);

// The indoor athletics press rows in the model's per-kind press table.
void registerAthleIndoorRules(TSportHooks &hooks);

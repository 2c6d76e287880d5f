#pragma once
// Teams, relays and sub-championships of the participants hub, without a
// window: the commands that attach the hub's entries to them, the team
// details, the referent look-ups, relay membership and the copy of a relay
// referent's results. Each command writes in one transaction and changes the
// loaded entries only once its writes are committed. The windows it opens
// are reached through IParticipantsEquipesUi; the teams window through
// IEquipesPicker, which the teams window installs.

#include "model/uInscriptionRecord.h"

#include <QHash>
#include <QString>
#include <QStringList>

class TInscription;
class TParticipantsHub;

enum eEquipeType { eet_Standard, eet_Relais };

struct rTypeEquipe {
    bool available = false;
    int CompetitionId = -9999;
    eEquipeType typeEqp = eet_Standard;
};

struct recEquipeDetail {
    struct {
        int id = -9999;
        QString nom;
    } sous_championnat;
    struct {
        int nombre = 0;
        bool filles = false;
        bool garcons = false;
    } membres;
    struct {
        int nombre = 0;
        QString libelles;
    } competitions;
    struct {
        int nombre = 0;
    } inscriptions;
};

class TInscriptions;
// The details of every team met in the entries (identifier above 0), in one pass.
QHash<int, recEquipeDetail> getEquipesDetails(const TInscriptions &list);

struct rEquipeResult {
    int id = -9999;
    QString nom;
    int tessor_id = -9999;
};

// The answer of the sub-championship picker: modal 1 OK, 2 cancel, 5 ignore ("Aucun sous championnat").
struct recSousChampionnatResult {
    int modal = 2;
    int id = -9999;
    QString nom;
};
extern recSousChampionnatResult igSousChampionnatResult;

// The teams window: the whole list, or one team picked for an entry.
class IEquipesPicker {
public:
    virtual ~IEquipesPicker() = default;
    virtual void display(int nCompetitionId, eEquipeType type) = 0;
    // id above 0: a team; -9998: "Aucune"; -9999: cancelled.
    virtual rEquipeResult select(const QString &sAssociationNumec) = 0;
};
// Without a teams window installed, nothing opens and every choice is cancelled.
IEquipesPicker &equipesPicker();
void setEquipesPicker(IEquipesPicker *picker);

// The other windows the commands open.
class IParticipantsEquipesUi {
public:
    virtual ~IParticipantsEquipesUi() = default;
    virtual void displayRelais(int nCompetitionId, int nEpreuveId, const QString &sCompetition,
                               const QString &sEpreuve) = 0;
    virtual recSousChampionnatResult selectSousChampionnat(int nOriginalId, int nCompetitionId, bool bObligatoire,
                                                           const QString &sMessage) = 0;
};

// What the hub does after a command.
enum eParticipantsRefresh { pr_Rien, pr_Arbre, pr_Recharger };

class TParticipantsEquipes {
public:
    TParticipantsEquipes(TParticipantsHub &hub, IParticipantsEquipesUi *ui) : FHub(hub), FUi(ui) {}

    rTypeEquipe getTypeGestionEquipe() const;
    recEquipeDetail getEquipeDetailParticipantsInscriptions(int nEquipeId) const;
    TInscription *getReferentEquipe(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                    int nJourneeNumero, int nEquipeId) const;
    TInscription *getReferentRelais(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                    int nJourneeNumero, int nRelaisId) const;
    // Puts one entry into a relay; reports only through the feedback lines.
    void tryToAdd_Relais(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                         int nJourneeNumero, int nRelaisId, int nInscriptionId, const TInscription *referent,
                         const QString &sRelaisNom, int nRelaisTessorId, QStringList *feedback);
    // Writes the source entry's results as the destination student's (in the caller's transaction).
    static bool duplicateResultatsRelais(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                         int nEpreuveId, const rInscription &source);

    // ---- Commands
    eParticipantsRefresh gestionEquipes();
    eParticipantsRefresh choixEquipe(const rInscription *focused);
    eParticipantsRefresh supprimerDeLEquipe(rInscription *focused);
    eParticipantsRefresh gestionRelais();
    eParticipantsRefresh gestionSousChampionnats(const rInscription *focused);

private:
    TParticipantsHub &FHub;
    IParticipantsEquipesUi *FUi;

    TInscription *referent(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                           int nEquipeId, int nRelaisId) const;
    TInscription *listEntry(const rInscription &row) const;
};

#pragma once
// The verdict on a team's members by the composition rules its kind
// registered (model/uKindEquipes): what may differ between members, the size
// lines, and the banner. No widget: the members window shows what this answers.

#include "core/uChampionnatSports.h"
#include "model/uKindEquipes.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

recCompositionRegles compositionRegles(eChampionnatSports kind);

// Each for the current championship.
bool isMultiJourneeAutorised();
bool isMultiGenreAuthorized();
bool isMultiCategorieAuthorized();
bool isMultiCompetitionEpreuveAuthorized();
bool isMultiAssociationSportiveAuthorized();
bool isMultiEtablissementAuthorized();

// One member entry as the check needs it.
struct recMembreComposition {
    QString numec;
    int inscriptionId = 0;
    QString associationSigle;
    QString categorie; // the competition's category label
    QString genre;     // short genre label
    QString etablissementNumec;
    int competitionId = 0;
    int epreuveId = 0;
    int journeeNumero = 0;
};

enum eCompositionBanner { cb_Aucun, cb_Erreur, cb_Succes };

struct recCompositionVerdict {
    bool correct = true;
    QStringList problemes;
    QString information;
    int membres = 0;      // distinct students
    int inscriptions = 0; // distinct entries in an event and day
    bool filles = false;
    bool garcons = false;
    bool multiAssociations = false;
    bool multiCategories = false; // where not allowed
    bool multiGenres = false;     // where not allowed
    bool multiEtablissements = false;
    bool multiCompetitions = false;
    eCompositionBanner banner = cb_Aucun;
    QString bannerText;
};

// The competition key of a member: competition and event on 8 digits, and the day where days may not differ.
QString competitionKey(const recMembreComposition &membre, bool bMultiJournee);

// The sub-championship step, where the championship has sub-championships.
struct recCompositionSousChampionnat {
    bool actif = false;
    QString nom; // the team's sub-championship once settled
};

// bRefusee: a member entry is one the kind's teams may not hold.
recCompositionVerdict checkComposition(eChampionnatSports kind, const QVector<recMembreComposition> &membres,
                                       const recTailleEquipe &taille, bool bRefusee = false,
                                       const recCompositionSousChampionnat &sousChampionnat = {});
QString bannerText(const recCompositionVerdict &verdict);

// The refusal of "Ajouter des membres..." (empty when adding is allowed).
QString refusAjoutMembres(const recCompositionVerdict &verdict, eChampionnatSports kind);

// ---- The members of one team, taken from the loaded entries

#include "core/uDateTime.h"
#include "setup/uParticipantsEquipes.h"

#include <functional>

class TInscription;
class TInscriptions;

struct rMembreEquipe {
    QString numec;
    QString nom_prenom;
    QString genre_libelle_court;
    QString categories_libelle;
    struct {
        QString numec;
        QString sigle;
    } association;
    struct {
        int identifiant = 0;
        QString structure;
        struct {
            int id = 0;
            QString libelle;
            QString categorie;
            bool is_relais = false;
        } competition;
        struct {
            int id = 0;
            QString libelle;
        } epreuve;
        struct {
            int numero = 0;
            TDateTime date;
        } journee;
        struct {
            int id = -9999;
            QString nom;
        } sous_championnat;
    } inscription;
};

class TMembresEquipe {
public:
    struct {
        struct {
            int id = -9999;
            QString nom;
        } equipe;
        struct {
            int id = -9999;
            QString nom;
        } sous_championnat;
    } request;
    int nFilterMembreCompetitionId = -9999;
    int nFilterMembreEpreuveId = -9999;
    recTailleEquipe nb_eleves_par_equipe;
    int nCompetitionId = 0; // of the last member listed
    recCompositionVerdict verdict;
    QVector<rMembreEquipe> rows;
    QStringList sousChampionnats; // distinct "id|name" of the members
    // The hub's entries; without them the active entries of the current championship are loaded at each
    // fill and kept until the next one, for the removals to find their entries.
    TInscriptions *inscriptions = nullptr;
    // The hub's relay verdicts to drop after a relay changed (none without the hub).
    std::function<void()> relaisChanged;
    // The mandatory sub-championship choice; without it the team's sub-championship stays unsettled.
    std::function<recSousChampionnatResult(int nOriginalId, int nCompetitionId, bool bObligatoire,
                                           const QString &sMessage)>
        choisirSousChampionnat;

    void initParams();
    // Lists the members, settles the team's sub-championship (asking when it must) and checks the composition.
    void fillData();
    bool isCorrectTeam() const { return verdict.correct; }
    // Settles the team's sub-championship when the members hold exactly one;
    // otherwise answers the message of the mandatory choice (empty when settled or not used).
    QString resoudreSousChampionnat();
    void setSousChampionnat(int nId, const QString &sNom);
    // The team's sub-championship given to every member; false (nothing changed) when a write failed.
    bool affecterSousChampionnatATous();
    bool setBonusFlag(int nFlag);
    // Closing: the team's competition, and in the editing variant the bonus value where specific values apply.
    bool fermer(bool bEditing, int nValeurBonus);

    // Taking a member's entries out of the team. Every change of one action is written in one
    // transaction; the loaded entries change only once it is committed.
    enum eRetrait { rt_Fait, rt_Annule, rt_Echec };
    // "Retirer l'épreuve sélectionnée de l'équipe": in a relay competition the user chooses between
    // the student and the whole relay (cancellable).
    eRetrait retirerEpreuve(int row);
    // "Retirer toutes les épreuves pour l'élève de l'équipe...": every entry of the student in the team;
    // the relay choice is asked once, at the first entry in a relay.
    eRetrait retirerToutesEpreuves(int row);

private:
    enum eOperation {
        op_Equipe,      // the entry leaves the team, its relay stays (a whole relay leaving)
        op_EleveRelais, // the entry leaves its relay and the team, with the relay's results
        op_Tout         // team, relay and position cleared, with the results the kind keeps per team
    };
    struct TRetrait {
        TInscription *entry;
        eOperation operation;
    };

    std::unique_ptr<TInscriptions> FLoaded;
    TInscriptions *liste();
    TInscription *entreeDe(const rMembreEquipe &m) const;
    // The loaded entries of the entry's relay in this team (the entry alone when it has no relay).
    QVector<TInscription *> entreesDuRelais(TInscription *entry) const;
    void planRelais(QVector<TRetrait> &plan, TInscription *entry, bool bRelaisEntier) const;
    eRetrait executer(const QVector<TRetrait> &plan);
};

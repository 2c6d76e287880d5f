#pragma once
// The entries of one student in every competition, event and day of the
// current championship, without a window: the state of each row, the marks
// the user sets (to enter, to cancel, to update), the completion of a new
// or changed entry with its relay, team and sub-championship, and the
// validation that writes the marks with its report. The windows it opens
// are reached through IParticipantCompetitionUi; questions go through the
// dialog service.

#include "model/uEleves.h"
#include "setup/uParticipantsEquipes.h"
#include "setup/uRelais.h"

#include <QString>
#include <QStringList>
#include <QVector>

class TParticipantsHub;
struct rInscription;

// Entry states of a row.
constexpr int ETAT_NONE = 0;           // not entered (or entered but inactive)
constexpr int ETAT_NONE_INSCRIT = 1;   // to be entered
constexpr int ETAT_INSCRIT = 2;        // entered and active
constexpr int ETAT_INSCRIT_ANNULE = 3; // to be cancelled
constexpr int ETAT_INSCRIT_UPDATE = 4; // to be updated
constexpr int ETAT_DESACTIVE = 5;      // not available to this student

// A team, relay or sub-championship: a candidate of the completion chooser and its answer.
struct recCurrentAdd {
    int id = -9999;
    QString libelle;
    QString sub_libelle;
};

struct recIdLib {
    int id = -9999;
    QString lib;
};

// One competition, event and day.
struct rParticipantCompetition {
    QString structure;
    struct {
        int id = 0;
        QString lib;
        bool is_relais = false;
        recIdLib sous_championnat;
    } competition;
    recIdLib epreuve;
    struct {
        int numero = 0;
        TDateTime date_debut;
    } journee;
    QString groupes;
    recIdLib equipe;
    recIdLib relais;
    recIdLib sous_championnat;
    struct {
        int id = -9999;
        int etat = ETAT_NONE;
        QString etat_libelle;
        int flag_local = 1;
        int flag_actif = 1;
        struct {
            QString numec;
            QString nom;
            QString prenom;
        } eleve;
    } inscription;
};

// The windows the completion opens.
class IParticipantCompetitionUi {
public:
    virtual ~IParticipantCompetitionUi() = default;
    // The relays window in selection mode: an id above 0, -9998 for none, -9999 cancelled.
    virtual rRelaisResult selectRelais(int nCompetitionId, int nEpreuveId, const QString &sCompetition,
                                       const QString &sEpreuve, const QString &sAssociationNumec,
                                       const QString &sAssociationSigle) = 0;
    // The teams window in selection mode, with the same answers.
    virtual rEquipeResult selectEquipe(const QString &sAssociationNumec, const QString &sAssociationSigle) = 0;
    // The sub-championship picker, free choice among all of them.
    virtual recSousChampionnatResult selectSousChampionnat() = 0;
    // The completion chooser (mode 0 teams, 1 relays, 2 sub-championships).
    virtual recCurrentAdd completer(const QVector<recCurrentAdd> &candidats, int nMode,
                                    const rParticipantCompetition &row, const QString &sAssociationSigle,
                                    const QString &sAssociationNumec) = 0;
};

class TParticipantCompetition {
public:
    enum { COL_COMPETITION = 0, COL_GROUPE = 1, COL_JOURNEE = 2, COL_INSCRIPTION = 3, COL_EQUIPE = 4, COLUMNS = 5 };
    enum { MODE_EQUIPE = 0, MODE_RELAIS = 1, MODE_SOUS_CHAMPIONNAT = 2 };

    TParticipantCompetition(TParticipantsHub &hub, IParticipantCompetitionUi *ui) : FHub(hub), FUi(ui) {}

    struct {
        QString numec_eleve;
        int licence_id = -9999;
    } request;
    TEleve iEleve;
    struct {
        QVector<recCurrentAdd> equipes;
        QVector<recCurrentAdd> relais;
        QVector<recCurrentAdd> sous_championnats;
        recCurrentAdd current;
    } current_added;
    QVector<rParticipantCompetition> rows;
    // The rows refused to this student are listed only when asked.
    bool afficherNonDisponibles = false;

    // Loads the student, then one row per day of every event of the championship.
    void init(const QString &sNumec, int nLicenceId);
    void fillData();
    bool isVisible(int nRow) const;

    // The icon of the shared 16x16 list for a state; -1 for none.
    static int icon(int nEtat);
    // A double click on a row; true when its state changed.
    bool marquer(int nRow);
    // Asks what the row needs (relay, team, sub-championship); false when it cannot be entered.
    bool completeEpreuve(rParticipantCompetition &row);
    // A chosen value set on the row (mode 0 team, 1 relay, 2 sub-championship):
    // -9998 clears the field, -9999 changes nothing.
    void addCurrentDataToNode(rParticipantCompetition &row, int nMode, const recCurrentAdd &value);
    // Only an id above 0 with a label, once.
    static bool addInList(int nId, const QString &sLibelle, const QString &sSubLibelle, QVector<recCurrentAdd> &list);

    // Empty when the marks may be validated; otherwise the refusal to show.
    QString refusValidation() const;
    // Marks that closing the window would lose.
    bool modificationsEnAttente() const;
    // Writes the marks, rows in the order given, one transaction per row;
    // answers the report lines.
    QStringList valider(const QVector<int> &order);

    QString cellText(const rParticipantCompetition &r, int nColumn) const;
    static int compare(const rParticipantCompetition &a, const rParticipantCompetition &b, int nColumn);

private:
    TParticipantsHub &FHub;
    IParticipantCompetitionUi *FUi;

    QString associationSigle() const;
    QString associationNumec() const;
    bool askRelais(rParticipantCompetition &row);
    void askEquipe(rParticipantCompetition &row);
    bool askSousChampionnat(rParticipantCompetition &row);
    recIdLib sousChampionnatEquipe(int nEquipeId) const;

    void validerLigne(rParticipantCompetition &row, QStringList &report);
    QStringList detailLignes(const rParticipantCompetition &row) const;
    bool ajouter(const rParticipantCompetition &row, QStringList &report);
    bool mettreAJour(const rParticipantCompetition &row, bool bActivation);
    bool supprimer(const rParticipantCompetition &row);
    // The relay member whose results the student takes; false when there is none.
    bool sourceRelais(const rParticipantCompetition &row, rInscription &source) const;
};

#pragma once
// The participants hub without its window: the entries of the current
// championship, the selection context (competition, event, day) and the text
// filter that narrow them, the texts and sort keys of the list's cells,
// adding students as entries, removing, disabling and re-enabling them, and
// the checks and tools. The window (fParticipants) shows what this decides;
// what must be asked of the user goes through the dialog service or the
// small interface IParticipantsHubUi.

#include "model/uInscriptionRecord.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class TCompetitions;
class TEleve;
class TEpreuvesParametres;
class TInscription;
class TInscriptions;

// Columns of the list.
constexpr int COL_LOCALE = 0;
constexpr int COL_DOSSARD = 1;
constexpr int COL_ELEVE = 2;
constexpr int COL_GENRE = 3;
constexpr int COL_ASSOCIATION = 4;
constexpr int COL_CATEGORIE = 5;
constexpr int COL_COMPETITION = 6;
constexpr int COL_PERFORMANCES = 7;
constexpr int COL_EQUIPE = 8;
constexpr int PARTICIPANTS_COLUMNS = 9;

// Icons of the shared 16x16 image list drawn in the "Locale" column.
constexpr int PARTICIPANTS_ICON_MARQUEUR = 4;
constexpr int PARTICIPANTS_ICON_SANS_MARQUEUR = 35;

enum eAddOrPresentWithNumecResponse { aop_None = 0, aop_Add = 1, aop_Present = 2 };

struct rAddWithNumecResponse {
    int identifiant = 0;
    eAddOrPresentWithNumecResponse addedOrPresent = aop_None;
    QString comment;
};

struct recTryToAdd_Inscription {
    int journee = 0;
    int inscription = -9999;
    bool status = false;
};

// The colour a line of the team column is drawn in (dark red lines are bold).
enum eParticipantsLigneCouleur { plc_Noir, plc_Gris, plc_RougeFonce };

struct recParticipantsLigne {
    QString texte;
    eParticipantsLigneCouleur couleur = plc_Noir;
};

// What the hub asks of its window: the two choosers of the context.
class IParticipantsHubUi {
public:
    virtual ~IParticipantsHubUi() = default;
    virtual void chooseCompetition() {}
    virtual void chooseJournee() {}
};

// The text filter: parts separated by "+", all of which must match.
class TParticipantsFilter {
public:
    explicit TParticipantsFilter(const QString &sFilter);
    bool matches(const rInscription &r) const;
    // The field is refiltered when its trimmed text is empty or longer than one character.
    static bool refilters(const QString &sText);
    // The count label: line breaks around the count, then "  participants  ".
    static QString countLabel(int nCount);

private:
    bool partMatches(const rInscription &r, const QString &sPart) const;
    QStringList FParts;
    bool FDebug = false;
    bool FTerritoire = false;
    bool FDossard = false;
};

// The outcome of the automatic-teams command, for the window to show.
struct recParticipantsEquipesAuto {
    enum eVue { pea_Rien, pea_Message, pea_Feedbacks, pea_Triple, pea_Double } vue = pea_Rien;
    QString message;
    QStringList lignes;                   // pea_Feedbacks
    QStringList succes, erreurs, current; // pea_Triple, pea_Double
    int onglet = 0;                       // the tab shown first in pea_Triple
    QString prefixe;                      // pea_Double: what the sport's lines are saved under
};

class TParticipantsHub {
public:
    TParticipantsHub();
    ~TParticipantsHub();
    TParticipantsHub(const TParticipantsHub &) = delete;
    TParticipantsHub &operator=(const TParticipantsHub &) = delete;

    IParticipantsHubUi *ui = nullptr;
    rInscriptionIdentifiants selectIdentifiants;
    std::unique_ptr<TCompetitions> iCompetitions;
    std::unique_ptr<TEpreuvesParametres> parametres;
    bool display_date_naissance = true;

    // Every entry of the championship, whatever its active flag; null until loaded.
    TInscriptions *inscriptions() const { return iParticipantsInscriptions.get(); }
    // Full reload: the entries, the parameters, the entry markers; relay verdicts forgotten.
    void fillData();
    // Loads the entries when they are not loaded.
    void initInscriptions();

    // ---- Context
    bool isInContext(const rInscription &r) const;
    QString competitionCaption() const;
    QString journeeCaption() const;
    // The identifiers the competition chooser returned; false when they change nothing.
    bool applyCompetitionChoice(const rInscriptionIdentifiants &returned, TDateTime dtJourneeAvant);
    // A day chosen (numero -9999: all days).
    void applyJourneeChoice(int nNumero, TDateTime dtDebut, TDateTime dtFin);
    // Competition, day and current round back to all; the event stays.
    void resetContext();
    // Empty message: the no-text marker (only the feedback lines).
    bool isCorrectCompetitionAndJournee(const QString &sMessage, QStringList *feedback);

    // ---- Adding
    static bool canAddMultiCompetition();
    // Before the students are picked: a competition and a day must be chosen, unless the kind adds
    // a student to every competition at once; otherwise says so, opens the chooser, and false.
    bool isAjoutPossible();
    recTryToAdd_Inscription tryToAdd_Inscription(const QString &sNumec, QStringList *feedback);
    rAddWithNumecResponse addWithNumec(TEleve *eleve, const QString &sNumec,
                                       const rInscriptionIdentifiants &identifiants, QStringList *feedback);
    // Creates the entry, its entry-day (local, active) and its marker; appends
    // it to the loaded list and proposes its heat and lane. The entry id, or
    // 0 or less when nothing was created.
    int addInscriptionIdentifiant(const QString &sNumec, int nLicenceId, int nCompetitionId, int nEpreuveId,
                                  int nJourneeNumero, QStringList *feedback, int nSousChampionnatId, int nEquipeId,
                                  int nRelaisId);
    // The three steps of that creation, for a caller that writes more in the same transaction:
    // the entry of the licence, made when it has none (the id, or 0 or less);
    static int inscriptionOfLicence(int nLicenceId);
    // the entry-day and its marker, inside the caller's transaction (see runWritesInTransaction);
    static void writeInscriptionJournee(const QString &sNumec, int nInscriptionId, int nCompetitionId, int nEpreuveId,
                                        int nJourneeNumero, int nSousChampionnatId, int nEquipeId, int nRelaisId);
    // once committed, the entry joins the loaded list and its heat and lane are proposed.
    void inscriptionAjoutee(const QString &sNumec, int nInscriptionId, int nCompetitionId, int nEpreuveId,
                            int nJourneeNumero, QStringList *feedback);
    void setAutoAffectationWithParams(const QString &sNumec, int nCompetitionId, const QString &sCompetition,
                                      bool bRelais, int nEpreuveId, const QString &sEpreuve, TDateTime dtJournee,
                                      QStringList *feedback);

    // ---- Removing and re-enabling. Each answers whether the list changed.
    // A local entry is deleted after the confirmation; a platform one disabled after its warning.
    bool supprimeInscription(const rInscription &row);
    // After the warning question, every active row given.
    bool supprimeInscriptionsVisibles(const QVector<rInscription> &rows);
    // An inactive row re-enabled: the row and the list entry become active.
    bool reactiveInscription(rInscription &row);

    // ---- Checks and tools: the lines to show
    QStringList inscriptionsIncompletes() const;
    // Empty list: the message "Aucun participant..." is the only line.
    QStringList individuelsEtRelais() const;
    QStringList verifierRelais(const rInscription &row) const;
    QStringList checkRelaisTous();
    QStringList compterInscriptionsParEleve();
    static QString compterAssociations(const QVector<const rInscription *> &rows);
    // The entry markers of the local rows, rewritten in one transaction.
    void regenereMarqueurs(const QVector<const rInscription *> &rows);
    int purgeDoublons();
    recParticipantsEquipesAuto equipesAuto(const rInscription *focused);
    // The entry's type (its level) for every entry of its student in its
    // competition; false when nothing was to change (no list, the same type).
    bool setTypeInscription(const rInscription &row, const QString &sType);

    // ---- Cells and sorting
    QString cellText(const rInscription &r, int nColumn) const;
    // -1 (no icon), PARTICIPANTS_ICON_MARQUEUR or PARTICIPANTS_ICON_SANS_MARQUEUR.
    int localIcon(const rInscription &r) const;
    QVector<recParticipantsLigne> equipeLignes(const rInscription &r) const;
    bool isRelaisCorrect(const rInscription &r) const;
    // A relay changed: its verdicts are computed again.
    void relaisChanged() { FRelaisVerdicts.clear(); }
    static QString sortKey(const rInscription &r, int nColumn);
    static int compare(const rInscription &a, const rInscription &b, int nColumn);
    static QString performancesText(const rInscription &r);

private:
    std::unique_ptr<TInscriptions> iParticipantsInscriptions;
    QSet<QString> FMarqueurs; // the entry markers, read once per load
    mutable QHash<QString, bool> FRelaisVerdicts;

    void loadMarqueurs();
    rInscriptionIdentifiants pairContext(int nIndex) const;
    void tryMultiCompetition(TEleve &eleve, const QString &sNumec, recTryToAdd_Inscription &result,
                             QStringList *feedback);
};

// The hub of the participants window while it runs, for the pickers and the
// entries window of one student it opens (they read and add to its list);
// null when no participants window is open.
TParticipantsHub *openParticipantsHub();

// Makes a hub the open one for its lifetime; the one before comes back after.
class TOpenParticipantsHub {
public:
    explicit TOpenParticipantsHub(TParticipantsHub *hub);
    ~TOpenParticipantsHub();
    TOpenParticipantsHub(const TOpenParticipantsHub &) = delete;
    TOpenParticipantsHub &operator=(const TOpenParticipantsHub &) = delete;

private:
    TParticipantsHub *FPrevious;
};

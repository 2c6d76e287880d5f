#pragma once
// The window in which a climbing championship is run: the rope teams of a
// competition-event and day with their place, passage orders, completion
// and qualification, and the performance grid of the selected rope team.

#include "model/uAssociations.h"
#include "model/uInscriptionRecord.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/fEscaladeDisciplines.h"
#include "sports/climbing/frEscaladePerformances.h"
#include "sports/climbing/rules/rgEscaladeCordees.h"
#include "ui/fListBaseTools.h"

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TDataModuleEscalade;
class TInscriptions;

enum eColEscaladeInput {
    COL_PLACE = 0,
    COL_CORDEE,
    COL_ASSOS,
    COL_PASSAGE_D,
    COL_PERFS_D,
    COL_PASSAGE_V,
    COL_PERFS_V,
    COL_PASSAGE_B,
    COL_PERFS_B,
    COL_QUALIFIES
};

enum enumPerformanceComplete { epc_None = 0, epc_Partial = 1, epc_Complete = 2 };

// One rope team of the list.
struct recCordeeInput {
    int qualifie = 0;
    struct {
        int difficulte = 0, bloc = 0, vitesse = 0;
    } passages;
    struct {
        int valeur = 0;
        QString idenitifiant;
    } rang;
    struct {
        int global = 0, difficulte = 0;
    } priorite;
    int etat = 0;
    struct {
        int id = 0;
        QString nom;
        rAssociation association;
    } cordee;
    struct {
        recCordeeInscription g1, g2;
    } grimpeurs;
};

class TFormEscaladeInput : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormEscaladeInput(QWidget *parent = nullptr);
    ~TFormEscaladeInput() override;

    static void display();

    void FormCreate() override;
    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {8, 35, 22, 7, 3, 7, 3, 7, 3, 10}; }
    TVirtualStringTree *getCurrentVstListeWhenMultipleOnScreen() override { return vstListe; }

    // The competition, event and day shown (-9999: none), then the list refilled.
    void selectGroupe(int nCompetitionId, const QString &sCompetition, int nEpreuveId, const QString &sEpreuve,
                      int nJourneeNumero);
    void recalculateCurrentRangsAndPlaces(bool bShowTrace);
    void fillData();
    void adaptInterfaceAndButtonCaption();

    // Commands on the focused rope team.
    void setEtat(int nEtat);
    void toggleQualifie();
    void definirPriorite(bool bDifficulte);
    void compteARebours();
    // The competition and day choosers, then the header and the list.
    void choisirCompetition();
    void choisirJournee();
    // Prints; a cancelled scope, discipline or layout dialog prints nothing.
    void imprimerResultats();
    void imprimerFeuillesJuge();
    void imprimerOrdreDePassage();
    // The planned passage schedule of the boulders and routes chosen, computed and printed.
    void imprimerProgrammePrevisionnel();
    void printPerformancesDirecte(enumModeCordee mode, int nIndex);
    void presse(bool bPrint);
    // Passage orders given or removed for the disciplines chosen; a cancelled dialog changes nothing.
    void affecterOrdres(bool bRemove);
    bool FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
    // Debug only: the upload texts of the selected competition and event saved to files.
    void exportJSON();
    // The report module of a print (a recording one in tests).
    std::function<std::unique_ptr<TDataModuleEscalade>()> dataModuleFactory;
    // The last module that printed, kept until the next print.
    std::unique_ptr<TDataModuleEscalade> dataModule;
    // The climbers' completion of a discipline (first, second climber).
    std::pair<enumPerformanceComplete, enumPerformanceComplete> completion(const recCordeeInput &row,
                                                                           enumModeCordee mode) const;
    QString cellText(const recCordeeInput &row, int column) const;
    int compare(const recCordeeInput &a, const recCordeeInput &b, int column) const;
    // False (with its message) for a rope team with a state, or a column of a discipline the event lacks.
    bool canEditPassage(const recCordeeInput &row, int column) const;
    // The rope team's order in the column's discipline, written for both climbers (0: none).
    void setPassage(PVirtualNode node, int column, int nOrdre);
    TInscription *inscriptionOf(const recCordeeInscription &g) const;
    TEscaladeCordee *cordeeOf(const recCordeeInput &row) const;

    rInscriptionIdentifiants selectIdentifiants;
    int journeeNumero = -9999;
    std::unique_ptr<TEpreuvesParametres> parametres_epreuves;
    struct {
        int nb_voies = 0, nb_blocs = 0;
    } parametres;
    std::unique_ptr<TInscriptions> iInscriptions;
    std::unique_ptr<TEscaladeCordeesCompetitions> iCordees;
    TFrameEscaladePerformances *framePerformances = nullptr;

    QLineEdit *editFilter;
    QPushButton *btnCompetitions;
    QPushButton *btnJournees;
    QLabel *lblAffectation;
    QLabel *LblType;
    TVirtualStringTree *vstListe;
    QMenu *PopupMenuListe;
    QPushButton *btnClose;
    QPushButton *btnCompteRebours;
    QPushButton *btnPrint;
    QMenu *PopupMenuPrint;
    QPushButton *btnJSON;
    QPushButton *btnAffectations;
    QMenu *PopupMenuAffectation;
    QPushButton *btnParticipants;

private:
    void initInscriptions();
    void writeEach(const recCordeeInput &row, int nTypeResultat, int nValue);
    recEpreuvesParametresCompetitionValues *eventParametres() const;
    void showFrame(PVirtualNode node);
    // The selection, or -9999 for all after "all" or without a selection; false when cancelled.
    bool perimetre(int &nCompetitionId, int &nEpreuveId, int &nJournee) const;
    recEscaladeDisciplines disciplinesEpreuve() const;
    // The scope, then the disciplines (asked for all groups or a combining
    // event); false when cancelled or neither boulders nor routes are chosen.
    bool perimetreBlocsOuDifficultes(int &c, int &e, int &j, recEscaladeDisciplines &d);
    TDataModuleEscalade &module();
    TDateTime FJourneeDate;
};

// The open entry window, for its performance grid; none when closed.
extern TFormEscaladeInput *igFormEscaladeInput;

#pragma once
// The main window: who is connected, which championship is current, in which
// mode the workstation runs, and the main menu from which every other window
// is opened. The championship commands go through the table by kind of
// championship (uSportDispatch); the window knows no sport.
//
// The owners of the connected user, the current championship, the satellite
// flag and the database content call adaptStatusBarPanelsAndMenus when they
// change them; the window does not watch them.

#include "ui/fBase.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;
class TStatusBar;

class TFormMain : public TFormBase {
    Q_OBJECT
public:
    explicit TFormMain(QWidget *parent = nullptr);
    ~TFormMain() override;

    // whether the local results store held a value at the last refresh
    bool bExistResultats = false;

    void FormCreate() override;
    void adaptStatusBarPanelsAndMenus();
    void VerificationMiseAJour(bool bSilence);
    // True when a championship is current; otherwise says so.
    bool correctChampionnatConfig();
    void StatusBar1Resize();
    void TimerDateTimer();
    // The status bar's hint: panels 0 to 3.
    QString statusBarHint() const;

    // ---- Top band, client area, status bar
    QFrame *Panel1;
    QLabel *LabelSportLibelle;
    QLabel *ImageSport;
    QLabel *LabelChampionnatLibelle;
    QLabel *ImagePP;
    QLabel *LabelQuickParticipantsEquipes;
    QFrame *Panel2;
    QFrame *Shape1;
    QLabel *ImageLogo;
    TStatusBar *StatusBar1;
    QMenuBar *MainMenu;
    QTimer *TimerDate;

    // ---- "Fichiers"
    QMenu *MenuFichiers;
    QAction *MnuConnexion;
    QAction *Voirleprofilutilisateur1;
    QAction *Gestiondesstructures1;
    QMenu *Referentiel1;
    QAction *Associations1;
    QAction *Voirlalistedescatgories1;
    QAction *Voirlalistedeslves1;
    QAction *Voirlalistedespreuves1;
    QAction *MnuEtablissement;
    QAction *Genres1;
    QAction *Groupes1;
    QAction *Voirlalistedessports1;
    QAction *N2;
    QAction *MnuNewEleve;
    QMenu *Basededonnes1;
    QAction *ImportExportConsolidation1;
    QAction *MnuCopieCollerBaseDeDonnees;
    // ---- "Championnats"
    QMenu *MenuChampionnats;
    QAction *MnuChanmpionnatConfig;
    QAction *MnuJeuneOfficiel;
    QAction *MnuProgrammePrevisionnel;
    QAction *Listedescomptitions1;
    QAction *Enregistrerlesparticipants1;
    QAction *MnuListeAssosicationsSportives;
    QAction *MnuListedesEquipes;
    QAction *MnuFeuillesIndividuels;
    QAction *MnuSaisieDesResultats;
    QAction *MnuEditionResultats;
    QAction *MnuEnvoyerLesResultats;
    QMenu *Presse1;
    QAction *MnuPresseConfig;
    QAction *MnuPresseImpression;
    QAction *MnuPresseExport;
    QAction *MnuPoulesDispatches;
    QAction *MnuPoulesRencontres;
    QAction *MnuTableauxDispatches;
    QAction *MnuTableauxRencontres;
    // ---- "Outils" (debug)
    QMenu *MenuOutils;
    QAction *MnuEditionsCotations;
    QAction *Impressiondecotations1;
    QAction *Calculdesaffectations1;
    QAction *MnuImportMinimasRecords;
    // ---- "A propos"
    QMenu *MenuAPropos;
    QAction *Nouveautsdelaversion1;
    QAction *Misejour1;
    QAction *MnuCleanDatabase;
    QAction *MnuBddVierge;
    QMenu *MnuModeDebug;
    QAction *FenetredeLogs1;
    QAction *AfficherlafenetredeLogs1;
    QAction *Parametres1;
    QAction *MnuFileBddConfig;
    QAction *Basculersatelitteencentral1;
    QAction *esterunecran1;
    QMenu *BasculerlabaseenTEST1;
    QAction *EST1;
    QAction *DEV1;
    QAction *ChargementSSL1;
    QAction *Versiondulogiciel1;
    QAction *MnuListeDesValidationsCGU;

    // ---- Commands
    void MnuConnexionClick();
    void VoirleprofilutilisateurClick();
    void GestiondesstructuresClick();
    void VoirlalistedeslvesClick();
    void VoirlalistedessportsClick();
    void MnuNewEleveClick();
    void ImportExportConsolidationClick();
    void MnuChanmpionnatConfigClick();
    void MnuJeuneOfficielClick();
    void MnuProgrammePrevisionnelClick();
    void ListedescomptitionsClick();
    void EnregistrerlesparticipantsClick();
    void MnuListeAssosicationsSportivesClick();
    void MnuListedesEquipesClick();
    void MnuFeuillesIndividuelsClick();
    void MnuSaisieDesResultatsClick();
    void MnuEditionResultatsClick();
    void MnuEnvoyerLesResultatsClick();
    void MnuPoulesDispatchesClick();
    void CalculdesaffectationsClick();
    void MnuCleanDatabaseClick();
    void MnuBddViergeClick();
    void FenetredeLogsClick();
    void MnuFileBddConfigClick();
    void BasculersatelitteencentralClick();
    void ChargementSSLClick();
    // Top band
    void LabelSportLibelleDblClick(Qt::KeyboardModifiers shift);
    void LabelQuickParticipantsEquipesDblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void bindCommands();
    void refreshChampionnatMenus();
    QAction *addItem(QMenu *menu, const QString &caption, const char *name);
};

// The main window of the run (nullptr before and after).
extern TFormMain *FormMain;
// Refreshes the main window when there is one.
void refreshFormMain();

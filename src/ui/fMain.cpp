#include "ui/fMain.h"

#include "core/DataModSGBD.h"
#include "core/aApplication.h"
#include "core/aParametres.h"
#include "core/aPurgeDatabase.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uMutexTools.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "core/uWaitBox.h"
#include "exchange/uPlatformClient.h"
#include "model/uChampionnats.h"
#include "platform/widgets/StatusBar.h"
#include "ui/fAPropos.h"
#include "ui/fCGUContent.h"
#include "ui/fConnexion.h"
#include "ui/fCopieCollerBdd.h"
#include "ui/fDatabase.h"
#include "ui/fDebugMemo.h"
#include "ui/fDisplayLogs.h"
#include "ui/fParametres.h"
#include "ui/fSuiviVersions.h"
#include "ui/fUpdate.h"
#include "ui/fUtilisateur.h"
#include "ui/uSessionControls.h"
#include "ui/uShellPictures.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSslSocket>
#include <QTimer>
#include <QVBoxLayout>

TFormMain *FormMain = nullptr;

void refreshFormMain()
{
    if (FormMain)
        FormMain->adaptStatusBarPanelsAndMenus();
}

namespace {

const QString kAucunChampionnat = QStringLiteral("Aucun championnat sélectionné");
const QString kSaisiePerformances = QStringLiteral("Saisie des performances et édition des résultats...");
const QString kSaisieArrivees = QStringLiteral("Saisie des arrivées...");

// The online exchange of points tables is switched off in this version.
bool cotationOnlineIsEnabled()
{
    return false;
}

// No kind without a valid championship: emptying the database leaves the
// old record behind an identifier of -9999.
eChampionnatSports currentKind()
{
    if (isEmptyIntValue(igCurrentChampionnat.data.identifiant))
        return cs_None;
    return convertCurrentChampionnatSportToEnum();
}

// Shows the window again however the command it hid ends.
struct TShowAgain {
    QWidget *w;
    ~TShowAgain() { w->show(); }
};

struct TEnableAgain {
    QWidget *w;
    ~TEnableAgain() { w->setEnabled(true); }
};

// The installer downloaded into the update folder, in its progress window.
bool downloadUpdateFile(QWidget *owner, const QString &url)
{
    if (shellWindows().downloadUpdate)
        return shellWindows().downloadUpdate(url);
    auto form = TFormBase::createForm<TFormUpdate>(owner);
    form->URL = url;
    form->Destination = QStringLiteral("Setup.exe");
    form->show();
    return form->DownloadUpdate();
}

} // namespace

TFormMain::TFormMain(QWidget *parent) : TFormBase(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Gestion des compétitions"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    MainMenu = new QMenuBar(this);
    layout->setMenuBar(MainMenu);

    // ---- top band
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto *band = new QHBoxLayout(Panel1);
    band->setContentsMargins(8, 6, 8, 6);
    LabelSportLibelle = new QLabel(Panel1);
    LabelSportLibelle->setTextFormat(Qt::PlainText);
    LabelSportLibelle->setMinimumWidth(220);
    QFont bold = LabelSportLibelle->font();
    bold.setBold(true);
    LabelSportLibelle->setFont(bold);
    ImageSport = new QLabel(Panel1);
    ImageSport->setFixedSize(52, 52);
    ImageSport->setAlignment(Qt::AlignCenter);
    LabelChampionnatLibelle = new QLabel(Panel1);
    LabelChampionnatLibelle->setTextFormat(Qt::PlainText);
    LabelChampionnatLibelle->setWordWrap(true);
    QFont title = LabelChampionnatLibelle->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.4);
    LabelChampionnatLibelle->setFont(title);
    ImagePP = new QLabel(Panel1);
    ImagePP->setPixmap(imageProgrammePrevisionnel());
    ImagePP->setAlignment(Qt::AlignCenter);
    ImagePP->setToolTip(QStringLiteral("Programme prévisionnel..."));
    ImagePP->setCursor(Qt::PointingHandCursor);
    LabelQuickParticipantsEquipes = new QLabel(Panel1);
    LabelQuickParticipantsEquipes->setAlignment(Qt::AlignCenter);
    LabelQuickParticipantsEquipes->setMinimumWidth(170);
    band->addWidget(LabelSportLibelle);
    band->addWidget(ImageSport);
    band->addWidget(LabelChampionnatLibelle, 1);
    band->addWidget(ImagePP);
    band->addWidget(LabelQuickParticipantsEquipes);
    layout->addWidget(Panel1);

    // ---- client area
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::NoFrame);
    auto *client = new QVBoxLayout(Panel2);
    client->setContentsMargins(6, 6, 6, 6);
    Shape1 = new QFrame(Panel2);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { background-color: white; border: 1px solid white; }"));
    auto *shape = new QVBoxLayout(Shape1);
    ImageLogo = new QLabel(Shape1);
    ImageLogo->setPixmap(imageLogo());
    ImageLogo->setAlignment(Qt::AlignCenter);
    shape->addWidget(ImageLogo);
    client->addWidget(Shape1);
    layout->addWidget(Panel2, 1);

    // ---- status bar
    StatusBar1 = new TStatusBar(5, this);
    StatusBar1->setStyleSheet(QStringLiteral("TStatusBar { background-color: rgb(0, 74, 127); }"
                                             " QLabel { color: white; border: 1px solid rgb(0, 114, 198); }"));
    const int designed[] = {250, 400, 50, 50, 50};
    for (int i = 0; i < 5; ++i)
        StatusBar1->SetPanelWidth(i, designed[i]);
    StatusBar1->OnResize = [this](TStatusBar *) { StatusBar1Resize(); };
    layout->addWidget(StatusBar1);

    TimerDate = new QTimer(this);
    TimerDate->setInterval(1000);
    connect(TimerDate, &QTimer::timeout, this, [this] { TimerDateTimer(); });

    buildMenus();
    bindCommands();

    for (QWidget *w : {static_cast<QWidget *>(LabelSportLibelle), static_cast<QWidget *>(ImageSport),
                       static_cast<QWidget *>(LabelChampionnatLibelle), static_cast<QWidget *>(ImagePP),
                       static_cast<QWidget *>(LabelQuickParticipantsEquipes)})
        w->installEventFilter(this);

    FormMain = this;
}

TFormMain::~TFormMain()
{
    if (FormMain == this)
        FormMain = nullptr;
}

QAction *TFormMain::addItem(QMenu *menu, const QString &caption, const char *name)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

void TFormMain::buildMenus()
{
    // ---- "Fichiers"
    MenuFichiers = MainMenu->addMenu(QStringLiteral("Fichiers"));
    MnuConnexion = addItem(MenuFichiers, QStringLiteral("Connexion..."), "MnuConnexion");
    Voirleprofilutilisateur1 =
        addItem(MenuFichiers, QStringLiteral("Voir le profil utilisateur..."), "Voirleprofilutilisateur1");
    MenuFichiers->addSeparator();
    Gestiondesstructures1 =
        addItem(MenuFichiers, QStringLiteral("Sélection d'un championnat..."), "Gestiondesstructures1");
    MenuFichiers->addSeparator();
    Referentiel1 = MenuFichiers->addMenu(QStringLiteral("Données"));
    Associations1 = addItem(Referentiel1, QStringLiteral("Associations..."), "Associations1");
    Voirlalistedescatgories1 = addItem(Referentiel1, QStringLiteral("Catégories..."), "Voirlalistedescatgories1");
    Voirlalistedeslves1 = addItem(Referentiel1, QStringLiteral("Elèves..."), "Voirlalistedeslves1");
    Voirlalistedeslves1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    Voirlalistedespreuves1 = addItem(Referentiel1, QStringLiteral("Epreuves..."), "Voirlalistedespreuves1");
    MnuEtablissement = addItem(Referentiel1, QStringLiteral("Etablissements..."), "MnuEtablissement");
    Genres1 = addItem(Referentiel1, QStringLiteral("Genres..."), "Genres1");
    Groupes1 = addItem(Referentiel1, QStringLiteral("Groupes..."), "Groupes1");
    Voirlalistedessports1 = addItem(Referentiel1, QStringLiteral("Sports..."), "Voirlalistedessports1");
    Voirlalistedessports1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    N2 = Referentiel1->addSeparator();
    N2->setVisible(false);
    MnuNewEleve = addItem(Referentiel1, QStringLiteral("Nouvelle fiche élève..."), "MnuNewEleve");
    MenuFichiers->addSeparator();
    Basededonnes1 = MenuFichiers->addMenu(QStringLiteral("Base de données"));
    ImportExportConsolidation1 =
        addItem(Basededonnes1, QStringLiteral("Import/Export/Consolidation..."), "ImportExportConsolidation1");
    MnuCopieCollerBaseDeDonnees =
        addItem(Basededonnes1, QStringLiteral("Copier-Coller la base de données..."), "MnuCopieCollerBaseDeDonnees");

    // ---- "Championnats"
    MenuChampionnats = MainMenu->addMenu(QStringLiteral("Championnats"));
    MnuChanmpionnatConfig =
        addItem(MenuChampionnats, QStringLiteral("Configurer le championnat..."), "MnuChanmpionnatConfig");
    MnuJeuneOfficiel = addItem(MenuChampionnats, QStringLiteral("Jeunes Officiels..."), "MnuJeuneOfficiel");
    MnuProgrammePrevisionnel =
        addItem(MenuChampionnats, QStringLiteral("Programme prévisionnel..."), "MnuProgrammePrevisionnel");
    MenuChampionnats->addSeparator();
    Listedescomptitions1 =
        addItem(MenuChampionnats, QStringLiteral("Liste des compétitions du championnat..."), "Listedescomptitions1");
    Enregistrerlesparticipants1 = addItem(MenuChampionnats, QStringLiteral("Liste des participants du championnat..."),
                                          "Enregistrerlesparticipants1");
    MnuListeAssosicationsSportives = addItem(MenuChampionnats, QStringLiteral("Liste des associations sportives..."),
                                             "MnuListeAssosicationsSportives");
    MnuListedesEquipes = addItem(MenuChampionnats, QStringLiteral("Liste des équipes..."), "MnuListedesEquipes");
    MenuChampionnats->addSeparator();
    MnuFeuillesIndividuels =
        addItem(MenuChampionnats, QStringLiteral("Feuilles individuels..."), "MnuFeuillesIndividuels");
    MnuSaisieDesResultats =
        addItem(MenuChampionnats, QStringLiteral("Saisie des performances..."), "MnuSaisieDesResultats");
    MnuEditionResultats = addItem(MenuChampionnats, QStringLiteral("Edition des résultats..."), "MnuEditionResultats");
    MenuChampionnats->addSeparator();
    MnuEnvoyerLesResultats =
        addItem(MenuChampionnats, QStringLiteral("Envoyer les résultats sur Tessor..."), "MnuEnvoyerLesResultats");
    MenuChampionnats->addSeparator();
    Presse1 = MenuChampionnats->addMenu(QStringLiteral("Presse"));
    MnuPresseConfig = addItem(Presse1, QStringLiteral("Configuration..."), "MnuPresseConfig");
    MnuPresseImpression = addItem(Presse1, QStringLiteral("Impression..."), "MnuPresseImpression");
    MnuPresseExport = addItem(Presse1, QStringLiteral("Export..."), "MnuPresseExport");
    MenuChampionnats->addSeparator();
    MnuPoulesDispatches = addItem(MenuChampionnats, QStringLiteral("Gestion des poules..."), "MnuPoulesDispatches");
    MnuPoulesRencontres =
        addItem(MenuChampionnats, QStringLiteral("Saisie des rencontres des poules..."), "MnuPoulesRencontres");
    MnuTableauxDispatches =
        addItem(MenuChampionnats, QStringLiteral("Gestions des tableaux..."), "MnuTableauxDispatches");
    MnuTableauxRencontres =
        addItem(MenuChampionnats, QStringLiteral("Saisie des rencontres des tableaux..."), "MnuTableauxRencontres");

    // ---- "Outils"
    MenuOutils = MainMenu->addMenu(QStringLiteral("Outils"));
    MenuOutils->menuAction()->setObjectName(QStringLiteral("MenuOutils"));
    MnuEditionsCotations = addItem(MenuOutils, QStringLiteral("Editions des cotations..."), "MnuEditionsCotations");
    Impressiondecotations1 =
        addItem(MenuOutils, QStringLiteral("Impression de cotations..."), "Impressiondecotations1");
    MenuOutils->addSeparator();
    Calculdesaffectations1 =
        addItem(MenuOutils, QStringLiteral("Calcul des affectations..."), "Calculdesaffectations1");
    MenuOutils->addSeparator();
    MnuImportMinimasRecords =
        addItem(MenuOutils, QStringLiteral("Import des minimas et records..."), "MnuImportMinimasRecords");

    // ---- "A propos"
    MenuAPropos = MainMenu->addMenu(QStringLiteral("A propos"));
    Nouveautsdelaversion1 =
        addItem(MenuAPropos, QStringLiteral("Nouveautés de la version..."), "Nouveautsdelaversion1");
    Misejour1 = addItem(MenuAPropos, QStringLiteral("Vérifier les mises à jour du logiciel..."), "Misejour1");
    MenuAPropos->addSeparator();
    MnuCleanDatabase =
        addItem(MenuAPropos, QStringLiteral("Informations sur la base de données..."), "MnuCleanDatabase");
    MnuBddVierge =
        addItem(MenuAPropos, QStringLiteral("Mettre en place une base de données vierge..."), "MnuBddVierge");
    MnuModeDebug = MenuAPropos->addMenu(QStringLiteral("Mode debug"));
    MnuModeDebug->menuAction()->setObjectName(QStringLiteral("MnuModeDebug"));
    FenetredeLogs1 = addItem(MnuModeDebug, QStringLiteral("Afficher la fenetre de chargements..."), "FenetredeLogs1");
    AfficherlafenetredeLogs1 =
        addItem(MnuModeDebug, QStringLiteral("Afficher la fenetre de Logs..."), "AfficherlafenetredeLogs1");
    Parametres1 = addItem(MnuModeDebug, QStringLiteral("Parametres..."), "Parametres1");
    MnuFileBddConfig =
        addItem(MnuModeDebug, QStringLiteral("Fichier de configuration de la base de données..."), "MnuFileBddConfig");
    MnuModeDebug->addSeparator();
    Basculersatelitteencentral1 =
        addItem(MnuModeDebug, QStringLiteral("Basculer satelitte en central"), "Basculersatelitteencentral1");
    MnuModeDebug->addSeparator();
    esterunecran1 = addItem(MnuModeDebug, QStringLiteral("Tester un écran..."), "esterunecran1");
    BasculerlabaseenTEST1 = MnuModeDebug->addMenu(QStringLiteral("Basculer la base en...."));
    EST1 = addItem(BasculerlabaseenTEST1, QStringLiteral("TEST"), "EST1");
    DEV1 = addItem(BasculerlabaseenTEST1, QStringLiteral("DEV"), "DEV1");
    ChargementSSL1 = addItem(MnuModeDebug, QStringLiteral("Chargement SSL..."), "ChargementSSL1");
    MenuAPropos->addSeparator();
    Versiondulogiciel1 = addItem(MenuAPropos, QStringLiteral("A propos de Arenov..."), "Versiondulogiciel1");
    MnuListeDesValidationsCGU =
        addItem(MenuAPropos, QStringLiteral("Liste des validations CGU..."), "MnuListeDesValidationsCGU");
}

void TFormMain::bindCommands()
{
    auto on = [this](QAction *a, auto handler) { connect(a, &QAction::triggered, this, handler); };
    auto hook = [on](QAction *a, std::function<void()> TShellWindows::*entry) {
        on(a, [entry] { TShellWindows::run(shellWindows().*entry); });
    };

    on(MnuConnexion, [this] { MnuConnexionClick(); });
    on(Voirleprofilutilisateur1, [this] { VoirleprofilutilisateurClick(); });
    on(Gestiondesstructures1, [this] { GestiondesstructuresClick(); });
    hook(Associations1, &TShellWindows::associations);
    hook(Voirlalistedescatgories1, &TShellWindows::categories);
    on(Voirlalistedeslves1, [this] { VoirlalistedeslvesClick(); });
    hook(Voirlalistedespreuves1, &TShellWindows::epreuves);
    hook(MnuEtablissement, &TShellWindows::etablissements);
    hook(Genres1, &TShellWindows::genres);
    hook(Groupes1, &TShellWindows::groupes);
    on(Voirlalistedessports1, [this] { VoirlalistedessportsClick(); });
    on(MnuNewEleve, [this] { MnuNewEleveClick(); });
    on(ImportExportConsolidation1, [this] { ImportExportConsolidationClick(); });
    on(MnuCopieCollerBaseDeDonnees, [] { TFormCopieCollerBdd::display(); });

    on(MnuChanmpionnatConfig, [this] { MnuChanmpionnatConfigClick(); });
    on(MnuJeuneOfficiel, [this] { MnuJeuneOfficielClick(); });
    on(MnuProgrammePrevisionnel, [this] { MnuProgrammePrevisionnelClick(); });
    on(Listedescomptitions1, [this] { ListedescomptitionsClick(); });
    on(Enregistrerlesparticipants1, [this] { EnregistrerlesparticipantsClick(); });
    on(MnuListeAssosicationsSportives, [this] { MnuListeAssosicationsSportivesClick(); });
    on(MnuListedesEquipes, [this] { MnuListedesEquipesClick(); });
    on(MnuFeuillesIndividuels, [this] { MnuFeuillesIndividuelsClick(); });
    on(MnuSaisieDesResultats, [this] { MnuSaisieDesResultatsClick(); });
    on(MnuEditionResultats, [this] { MnuEditionResultatsClick(); });
    on(MnuEnvoyerLesResultats, [this] { MnuEnvoyerLesResultatsClick(); });
    hook(MnuPresseConfig, &TShellWindows::presseConfiguration);
    on(MnuPresseImpression, [] {
        TShellWindows::run(shellWindows().presse ? std::function<void()>([] { shellWindows().presse(true); })
                                                 : std::function<void()>());
    });
    on(MnuPresseExport, [] {
        TShellWindows::run(shellWindows().presse ? std::function<void()>([] { shellWindows().presse(false); })
                                                 : std::function<void()>());
    });
    on(MnuPoulesDispatches, [this] { MnuPoulesDispatchesClick(); });

    hook(MnuEditionsCotations, &TShellWindows::editionCotations);
    hook(Impressiondecotations1, &TShellWindows::impressionCotations);
    on(Calculdesaffectations1, [this] { CalculdesaffectationsClick(); });
    hook(MnuImportMinimasRecords, &TShellWindows::importMinimasRecords);

    on(Nouveautsdelaversion1, [] { TFormSuiviVersion::display(); });
    on(Misejour1, [this] { VerificationMiseAJour(false); });
    on(MnuCleanDatabase, [this] { MnuCleanDatabaseClick(); });
    on(MnuBddVierge, [this] { MnuBddViergeClick(); });
    on(FenetredeLogs1, [this] { FenetredeLogsClick(); });
    on(AfficherlafenetredeLogs1, [] { TFormListBaseTools1::display(); });
    on(Parametres1, [] { TFormParametres::display(); });
    on(MnuFileBddConfig, [this] { MnuFileBddConfigClick(); });
    on(Basculersatelitteencentral1, [this] { BasculersatelitteencentralClick(); });
    on(EST1, [] { setApplicationParametre(APP_SERVEUR_TESSOR, QStringLiteral("ts_test")); });
    on(DEV1, [] { setApplicationParametre(APP_SERVEUR_TESSOR, QStringLiteral("ts_dev")); });
    on(ChargementSSL1, [this] { ChargementSSLClick(); });
    on(Versiondulogiciel1, [] { TFormAPropos::display(); });
    on(MnuListeDesValidationsCGU, [] { TFormCGUContent::display(); });
}

// ---------------------------------------------------------------- creation and refresh

void TFormMain::FormCreate()
{
    if (isCreated())
        return;
    TFormBase::FormCreate();
    if (!igSession.mode_developpement)
        VerificationMiseAJour(true);
    configMenuModeDebug(MnuModeDebug->menuAction());
    configMenuModeDebug(MenuOutils->menuAction());
    configMenuModeDebug(MnuCleanDatabase);
    MnuEditionsCotations->setEnabled(cotationOnlineIsEnabled());
    adaptStatusBarPanelsAndMenus();
    if (!isOnlyProdServeurs(igSession.zt_serveur, igSession.ts_serveur))
        setCaption(Caption() + QStringLiteral(" - [Arenov : ") + getServeurTexte(igSession.zt_serveur) +
                   QStringLiteral(", Tessor : ") + getServeurTexte(igSession.ts_serveur) + QStringLiteral("]"));
    // decided once: a championship selected later does not change it
    MnuListeAssosicationsSportives->setVisible(TSportDispatch::menus(currentKind()).associationsSportives);
    TimerDateTimer();
    TimerDate->start();
}

void TFormMain::adaptStatusBarPanelsAndMenus()
{
    // ---- user
    QString user;
    if (igUtilisateur.userIsConnected(false)) {
        user = igUtilisateur.getDisplayName();
    } else {
        const QString local = getParametre(PARAM_LOCAL_DATA_USER_TEXT);
        user = isEmptyValue(local) ? QStringLiteral("Aucun utilisateur connecté")
                                   : QStringLiteral("Données locales de ") + local;
    }
    StatusBar1->SetPanelText(0, user);

    // ---- championship
    const rChampionnat &c = igCurrentChampionnat.data;
    if (isEmptyIntValue(c.identifiant)) {
        StatusBar1->SetPanelText(1, kAucunChampionnat);
        LabelSportLibelle->setText(kAucunChampionnat);
        LabelChampionnatLibelle->clear();
        ImageSport->clear();
    } else {
        QString sport = c.sport.nom;
        if (!c.type_sport.value.isEmpty())
            sport += QStringLiteral(" - ") + c.type_sport.value;
        LabelSportLibelle->setText(sport + QStringLiteral("\n") + c.structure.nom);
        LabelChampionnatLibelle->setText(c.titre);
        ImageSport->setPixmap(ImageListSportsFond().image(
            TChampionnat::getSportImageIndex(c.sport.identifiant, c.type_sport.value, c.mode_sport.value)));
        StatusBar1->SetPanelText(1,
                                 c.titre + QStringLiteral(" (structure : ") + c.structure.numec + QStringLiteral(")"));
    }

    // ---- local results
    bExistResultats = existResultats();
    StatusBar1->SetPanelText(2, bExistResultats ? QStringLiteral("Résultats présents en LOCAL")
                                                : QStringLiteral("Aucun résultat en local"));

    // ---- post
    StatusBar1->SetPanelText(
        3, (igSession.poste_satellite ? QStringLiteral("POSTE SATELLITE") : QStringLiteral("POSTE CENTRAL")) +
               QStringLiteral(" [") + mutexIndiceToStr() + QStringLiteral("]"));
    StatusBar1->setToolTip(statusBarHint());

    refreshChampionnatMenus();

    // ---- mode
    QString mode;
    if (igSession.mode_debug)
        mode += QStringLiteral(" DEBUG");
    if (igSession.mode_developpement)
        mode += QStringLiteral(" DEVELOPPEMENT");
    StatusBar1->SetPanelText(4, mode.isEmpty() ? QString() : QStringLiteral("MODE : ") + mode.trimmed());
}

void TFormMain::refreshChampionnatMenus()
{
    if (isEmptyIntValue(igCurrentChampionnat.data.identifiant)) {
        for (QAction *a : {MnuFeuillesIndividuels, MnuListedesEquipes, MnuEditionResultats, MnuJeuneOfficiel,
                           MnuPoulesDispatches, MnuPoulesRencontres, MnuTableauxDispatches, MnuTableauxRencontres})
            a->setVisible(false);
        return;
    }
    const TChampionnatKindMenus &k = TSportDispatch::menus(currentKind());
    const bool pp = igCurrentChampionnat.haveProgrammePrevisionnel();
    MnuProgrammePrevisionnel->setVisible(pp);
    ImagePP->setVisible(pp);
    MnuJeuneOfficiel->setVisible(k.jeunesOfficielsVisible);
    MnuFeuillesIndividuels->setVisible(k.feuillesVisible);
    if (!k.feuillesCaption.isEmpty())
        MnuFeuillesIndividuels->setText(k.feuillesCaption);
    MnuListedesEquipes->setVisible(k.equipesVisible);
    MnuEditionResultats->setVisible(k.resultatsVisible);
    MnuSaisieDesResultats->setText(k.saisieArrivees ? kSaisieArrivees : kSaisiePerformances);
    for (QAction *a : {MnuPoulesDispatches, MnuPoulesRencontres, MnuTableauxDispatches, MnuTableauxRencontres})
        a->setVisible(k.raquette);
}

QString TFormMain::statusBarHint() const
{
    return QStringList{StatusBar1->PanelText(0), StatusBar1->PanelText(1), StatusBar1->PanelText(2),
                       StatusBar1->PanelText(3)}
        .join(QStringLiteral("\n\r"));
}

void TFormMain::StatusBar1Resize()
{
    const int u = StatusBar1->width() / 11;
    const int widths[] = {2 * u, 3 * u, 2 * u, 2 * u, 2 * u};
    for (int i = 0; i < 5; ++i)
        StatusBar1->SetPanelWidth(i, widths[i]);
}

void TFormMain::TimerDateTimer()
{
    LabelQuickParticipantsEquipes->setText(
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
}

bool TFormMain::correctChampionnatConfig()
{
    if (!isEmptyIntValue(igCurrentChampionnat.data.identifiant))
        return true;
    MessageDlg(QStringLiteral("Vous devez sélectionner un championnat !"), mtWarning, {mbOK});
    return false;
}

// ---------------------------------------------------------------- version check

void TFormMain::VerificationMiseAJour(bool bSilence)
{
    QString url;
    // silent whatever is asked: a failure is told below, in our own words
    const eVersionCheck check = platformClient().sw_Get_AvailableVersionApplication(url, true);
    if (check == vc_NouvelleVersion && !url.isEmpty()) {
        if (MessageDlg(
                QStringLiteral(
                    "Une version plus récente est disponible.\r\n\r\nSouhaitez-vous faire la mise à jour maintenant ?"),
                mtConfirmation, {mbYes, mbNo}) != mrYes)
            return;
        if (!downloadUpdateFile(this, url))
            return;
        // the installer is a Windows program: it is kept for whoever installs Arenov, never run here
        MessageDlg(QStringLiteral("La nouvelle version a été téléchargée dans le fichier :\r\n") +
                       QDir::toNativeSeparators(GetCommonAppDataDirectoryUpdate() + QStringLiteral("Setup.exe")) +
                       QStringLiteral("\r\n\r\nElle ne s'installe pas automatiquement sur ce poste : confiez ce "
                                      "fichier à la personne qui installe Arenov."),
                   mtInformation, {mbOK});
        return;
    }
    if (bSilence)
        return;
    if (check == vc_AJour)
        MessageDlg(QStringLiteral("Votre logiciel est à jour !"), mtInformation, {mbOK});
    else
        MessageDlg(QStringLiteral(
                       "La vérification des mises à jour est impossible : le service en ligne n'a pas pu être joint.") +
                       (FGlobalErrorText.isEmpty() ? QString() : QStringLiteral("\r\n") + FGlobalErrorText),
                   mtWarning, {mbOK});
}

// ---------------------------------------------------------------- "Fichiers"

void TFormMain::MnuConnexionClick()
{
    if (igSession.poste_satellite) {
        MessageDlg(QStringLiteral("Connexion impossible depuis un poste satellite !"), mtWarning, {mbOK});
        return;
    }
    if (!mutexHaveAccess(maa_Connexion))
        return;
    if (!TFormConnexion::display())
        return;
    adaptStatusBarPanelsAndMenus();
    if (getParametre(PARAM_OPEN_STRUCTURE_ON_CONNECT) == QStringLiteral("1"))
        TShellWindows::run(shellWindows().structures);
}

void TFormMain::VoirleprofilutilisateurClick()
{
    if (igUtilisateur.userIsConnected(false))
        TFormUtilisateur::display();
    else
        MessageDlg(QStringLiteral("Aucun utilisateur n'est connecté !"), mtWarning, {mbOK});
}

void TFormMain::GestiondesstructuresClick()
{
    if (!shellWindows().structures) {
        TShellWindows::run({});
        return;
    }
    hide();
    TShowAgain again{this};
    shellWindows().structures();
}

void TFormMain::VoirlalistedeslvesClick()
{
    const QString numec = igCurrentChampionnat.data.structure.numec;
    if (isEmptyValue(numec)) {
        MessageDlg(QStringLiteral("Pour afficher la liste des élèves, vous devez sélectionner une structure\r\n"
                                  "par le menu \"sélection d'un championnat\" !"),
                   mtWarning, {mbOK});
        return;
    }
    const auto &entry = shellWindows().elevesListe;
    TShellWindows::run(entry ? std::function<void()>([entry, numec] { entry(numec); }) : std::function<void()>());
}

void TFormMain::VoirlalistedessportsClick()
{
    TEnableAgain again{this};
    TShellWindows::run(shellWindows().sports);
}

void TFormMain::MnuNewEleveClick()
{
    if (igCurrentChampionnat.data.identifiant == EMPTY_INT_ID) {
        MessageDlg(QStringLiteral("Vous devez sélectionner une structure pour créer un élève !"), mtWarning, {mbOK});
        return;
    }
    const auto &entry = shellWindows().nouvelEleve;
    const QString numec = igCurrentChampionnat.data.structure.numec;
    TShellWindows::run(entry ? std::function<void()>([entry, numec] { entry(numec); }) : std::function<void()>());
}

void TFormMain::ImportExportConsolidationClick()
{
    if (!mutexHaveAccess(maa_Import))
        return;
    TShellWindows::run(shellWindows().importExportConsolidation);
}

// ---------------------------------------------------------------- "Championnats"

void TFormMain::MnuChanmpionnatConfigClick()
{
    if (correctChampionnatConfig())
        sportDispatch().run(currentKind(), cc_Configuration);
}

void TFormMain::MnuJeuneOfficielClick()
{
    sportDispatch().run(currentKind(), cc_JeunesOfficiels);
}

void TFormMain::MnuProgrammePrevisionnelClick()
{
    const eChampionnatSports kind = currentKind();
    if (TSportDispatch::menus(kind).programmePrevisionnelPropre)
        sportDispatch().run(kind, cc_ProgrammePrevisionnel);
    else
        TShellWindows::run(shellWindows().programmePrevisionnel);
}

void TFormMain::ListedescomptitionsClick()
{
    if (!correctChampionnatConfig())
        return;
    const auto &entry = shellWindows().competitions;
    const QString numec = igCurrentChampionnat.data.structure.numec;
    const int id = igCurrentChampionnat.data.identifiant;
    TShellWindows::run(entry ? std::function<void()>([entry, numec, id] { entry(numec, id); })
                             : std::function<void()>());
}

void TFormMain::EnregistrerlesparticipantsClick()
{
    if (correctChampionnatConfig())
        TShellWindows::run(shellWindows().participants);
}

void TFormMain::MnuListeAssosicationsSportivesClick()
{
    if (!correctChampionnatConfig())
        return;
    const auto &entry = shellWindows().listeAssociationsSportives;
    const QString numec = igCurrentChampionnat.data.structure.numec;
    const int id = igCurrentChampionnat.data.identifiant;
    TShellWindows::run(entry ? std::function<void()>([entry, numec, id] { entry(numec, id); })
                             : std::function<void()>());
}

void TFormMain::MnuListedesEquipesClick()
{
    if (!correctChampionnatConfig())
        return;
    bool available = false;
    switch (TSportDispatch::menus(currentKind()).equipes) {
    case eg_Aucune:
        break;
    case eg_Toujours:
        available = true;
        break;
    case eg_SelonParametre:
        available = igCurrentChampionnat.getParamTypeEquipe() != QStringLiteral("NONE");
        break;
    }
    if (!available) {
        MessageDlg(QStringLiteral("Le championnat n'est pas configurer pour une gestion par équipe !"), mtWarning,
                   {mbOK});
        return;
    }
    TShellWindows::run(shellWindows().equipes);
}

void TFormMain::MnuFeuillesIndividuelsClick()
{
    if (correctChampionnatConfig())
        sportDispatch().run(currentKind(), cc_Feuilles);
}

void TFormMain::MnuSaisieDesResultatsClick()
{
    if (correctChampionnatConfig())
        sportDispatch().run(currentKind(), cc_Saisie);
}

void TFormMain::MnuEditionResultatsClick()
{
    if (!correctChampionnatConfig())
        return;
    if (MessageDlg(QStringLiteral("L'ensemble des résultats a-t-il été saisi ?"), mtConfirmation, {mbYes, mbNo}) !=
        mrYes)
        return;
    sportDispatch().run(currentKind(), cc_Resultats);
}

void TFormMain::MnuEnvoyerLesResultatsClick()
{
    if (!igUtilisateur.userIsConnected(false)) {
        MessageDlg(QStringLiteral("Un utilisateur doit être connecté pour utiliser cette fonctionnalité !"), mtWarning,
                   {mbOK});
        return;
    }
    if (!correctChampionnatConfig())
        return;
    if (MessageDlg(QStringLiteral("Confirmez-vous l'envoi vers TESSOR des résultats de \"") +
                       igCurrentChampionnat.data.titre + QStringLiteral("\" ?"),
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    if (sportDispatch().upload(currentKind()))
        MessageDlg(QStringLiteral(
                       "Les résultats ont été envoyés.\r\nSi vous avez des équipes dans votre championnat, faites un "
                       "nouvel envoi.\r\nVérifier ensuite sur TESSOR que tout est correct."),
                   mtInformation, {mbOK});
}

void TFormMain::MnuPoulesDispatchesClick()
{
    sportDispatch().run(currentKind(), cc_GestionPoules);
}

// ---------------------------------------------------------------- "Outils" and "A propos"

void TFormMain::CalculdesaffectationsClick()
{
    sportDispatch().run(currentKind(), cc_CalculAffectations);
}

void TFormMain::MnuCleanDatabaseClick()
{
    TFormDatabase::display();
    adaptStatusBarPanelsAndMenus();
}

void TFormMain::MnuBddViergeClick()
{
    if (MessageDlg(QStringLiteral(
                       "Cette action supprimera toutes les données de la base de données\n\rSouhaitez-vous continuer "
                       "?\n\rL'application se fermera, vous devrez la relancer."),
                   mtWarning, {mbYes, mbNo}, mbNo) != mrYes)
        return;
    try {
        // nothing is emptied when the backup copy could not be made (the user was told)
        if (!cleanAndSaveDataFromDatabase(QStringLiteral("BDDVIERGE")))
            return;
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("MnuBddViergeClick"), e);
        return;
    }
    shellTerminate();
}

void TFormMain::FenetredeLogsClick()
{
    TFormDebugLog *log = createFormDebugLog();
    log->show();
    log->move(0, 0);
}

void TFormMain::MnuFileBddConfigClick()
{
    shellOpenUrl(QUrl::fromLocalFile(bddIniFileName()));
}

void TFormMain::BasculersatelitteencentralClick()
{
    try {
        setParametre(PARAM_POSTE_SATELLITE, QStringLiteral("0"));
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("Basculersatelitteencentral1Click"), e);
    }
}

void TFormMain::ChargementSSLClick()
{
    if (QSslSocket::supportsSsl())
        MessageDlg(QStringLiteral("SSL chargement succès !!!"), mtInformation, {mbOK});
    else
        MessageDlg(QStringLiteral("SSL en erreur : DLL non chargées !!!"), mtError, {mbOK});
}

// ---------------------------------------------------------------- top band

void TFormMain::LabelSportLibelleDblClick(Qt::KeyboardModifiers shift)
{
    if (shift.testFlag(Qt::ShiftModifier) && MnuEditionResultats->isVisible())
        MnuEditionResultatsClick();
    else
        MnuSaisieDesResultatsClick();
}

void TFormMain::LabelQuickParticipantsEquipesDblClick()
{
    if (!correctChampionnatConfig())
        return;
    if (igCurrentChampionnat.isChampionnatRaquetteEquipe())
        MnuListedesEquipesClick();
    else
        EnregistrerlesparticipantsClick();
}

bool TFormMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched == ImageSport) {
            GestiondesstructuresClick();
            return true;
        }
        if (watched == LabelChampionnatLibelle) {
            MnuChanmpionnatConfigClick();
            return true;
        }
        if (watched == LabelSportLibelle) {
            LabelSportLibelleDblClick(mouse->modifiers());
            return true;
        }
        if (watched == LabelQuickParticipantsEquipes) {
            LabelQuickParticipantsEquipesDblClick();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == ImagePP) {
        MnuProgrammePrevisionnelClick();
        return true;
    }
    return TFormBase::eventFilter(watched, event);
}

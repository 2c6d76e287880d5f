/*
 * Builds the program's main window and links its menus to the windows and commands behind them.
 * One static table describes the whole menu bar; buildMenus turns it into actions, and a click
 * runs the entry's guard, then its handler, inside runCommand. Handlers open a window through
 * shellWindows() or run the command of the current championship's kind through sportDispatch().
 * The texts and the visible items follow the shared records igCurrentChampionnat, igSession and
 * igUtilisateur, which adaptStatusBarPanelsAndMenus reads again in full, so it has to be called
 * after they change. The constructor builds the widgets; FormCreate then fills them and starts the
 * clock.
 */
#include "ui/fMain.h"

#include "core/DataModSGBD.h"
#include "core/aApplication.h"
#include "core/aParametres.h"
#include "core/aPurgeDatabase.h"
#include "core/aStructures.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uMutexTools.h"
#include "core/uResultatsChanges.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "core/uWaitBox.h"
#include "exchange/uExportResultats.h"
#include "exchange/uPlatformClient.h"
#include "model/uChampionnats.h"
#include "model/uResultats.h"
#include "platform/widgets/StatusBar.h"
#include "rules/aCotations.h"
#include "rules/uKindImpressions.h"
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
#include "ui/fWaitBox.h"
#include "ui/uExceptionBoundary.h"
#include "ui/uSessionControls.h"
#include "ui/uShellPictures.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"

#include <QAction>
#include <QCloseEvent>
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

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Set at the end of the constructor and reset by the destructor, so it is null before the window
// exists and after it is gone; code that uses it has to test it.
TFormMain *FormMain = nullptr;

// Lets code that knows nothing of the window's life ask for a refresh; without a window the call
// does nothing.
void refreshFormMain()
{
    if (FormMain)
        FormMain->adaptStatusBarPanelsAndMenus();
}

namespace {

// Shown in two places while no championship is selected: the second status panel and the sport
// label of the top band.
const QString kAucunChampionnat = QStringLiteral("Aucun championnat sélectionné");
// This caption and the next belong to the same menu item, MnuSaisieDesResultats;
// refreshChampionnatMenus picks one according to the kind.
const QString kSaisiePerformances = QStringLiteral("Saisie des performances et édition des résultats...");
const QString kSaisieArrivees = QStringLiteral("Saisie des arrivées...");

// No kind without a valid championship: emptying the database leaves the
// old record behind an identifier of -9999.
eChampionnatSports currentKind()
{
    if (isEmptyIntValue(igCurrentChampionnat.data.identifiant))
        return cs_None;
    // The conversion reads the current championship record itself, so it means something only
    // after the identifier test above.
    return convertCurrentChampionnatSportToEnum();
}

// Shows the window again however the command it hid ends.
struct TShowAgain {
    // Borrowed, not owned: the widget has to outlive this object, which holds when it is a local
    // variable of one of the window's own methods.
    QWidget *w;
    // Runs on a normal return and also when an exception leaves the scope; without it a failing
    // command would leave the program running with its main window hidden.
    ~TShowAgain() { w->show(); }
};

// Leaves the window enabled once the command in its scope has ended, by return or by exception,
// whatever state the command left it in.
struct TEnableAgain {
    QWidget *w;
    ~TEnableAgain() { w->setEnabled(true); }
};

// The installer downloaded into the update folder, in its progress window.
bool downloadUpdateFile(QWidget *owner, const QString &url)
{
    // A registered downloadUpdate entry replaces the progress window altogether, and its answer is
    // returned unchanged.
    if (shellWindows().downloadUpdate)
        return shellWindows().downloadUpdate(url);
    // The address and the file name have to be set before DownloadUpdate starts, and the window is
    // shown first so that the progress can be seen. The name Setup.exe is repeated in the message
    // of VerificationMiseAJour that tells the user where the file is; change both together.
    auto form = TFormBase::createForm<TFormUpdate>(owner);
    form->URL = url;
    form->Destination = QStringLiteral("Setup.exe");
    form->show();
    return form->DownloadUpdate();
}

// A shell entry with its arguments; "not available" while nobody registered it.
template <class... Args, class... Values> void runEntry(const std::function<void(Args...)> &entry, Values... values)
{
    // An empty entry has to stay an empty function: wrapped in the lambda it would look
    // registered, and TShellWindows::run could no longer tell that nothing is there. The entry and
    // its arguments are captured by copy, so the call does not depend on the caller's variables.
    TShellWindows::run(entry ? std::function<void()>([entry, values...] { entry(values...); })
                             : std::function<void()>());
}

// The kind's command; "not available" while its sport is not built yet.
void runKindCommand(eChampionnatCommande commande)
{
    const eChampionnatSports kind = currentKind();
    // The dispatch is tried first. Only when it ran nothing is planned() asked, and a planned
    // command then gives the "not available" answer through an empty function; a command not
    // planned for this kind ends without a word from here.
    if (!sportDispatch().run(kind, commande) && TSportDispatch::planned(kind, commande))
        TShellWindows::run({});
}

// Takes a pointer to a member, not the function itself, so the entry is looked up at each click. A
// window registered after the menus were built is therefore found.
void runShell(std::function<void()> TShellWindows::*entry)
{
    TShellWindows::run(shellWindows().*entry);
}

// Read when the handler runs, not when the menu is built, so a command gets the structure selected
// at that moment.
QString currentNumec()
{
    return igCurrentChampionnat.data.structure.numec;
}

// Not checked here: without a championship it returns the empty or leftover identifier. The menu
// entries that pass it on are guarded by needsChampionnat.
int currentId()
{
    return igCurrentChampionnat.data.identifiant;
}

// The session flag and the status bar are left as they are: the workstation
// starts as the central post next time.
void setPosteCentralAtNextStart()
{
    // A failure to write the parameter is shown to the user here and goes no further.
    try {
        setParametre(PARAM_POSTE_SATELLITE, QStringLiteral("0"));
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("Basculersatelitteencentral1Click"), e);
    }
}

// A diagnostic of the debug menu: it asks Qt whether SSL can be used on this workstation and shows
// the answer, changing nothing.
void chargementSSL()
{
    if (QSslSocket::supportsSsl())
        MessageDlg(QStringLiteral("SSL chargement succès !!!"), mtInformation, {mbOK});
    else
        MessageDlg(QStringLiteral("SSL en erreur : DLL non chargées !!!"), mtError, {mbOK});
}

} // namespace

// Creates the widgets, the menus and the event filter, but leaves the championship, user and clock
// texts empty: those wait for FormCreate. The order matters at the end, where the menus come
// before the window is published in FormMain.
TFormMain::TFormMain(QWidget *parent) : TFormBase(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Gestion des compétitions"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Handed to the layout as its menu bar rather than added as a widget, which keeps it above the
    // top band and outside the layout's spacing.
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    layout->setMenuBar(MainMenu);

    // ---- top band
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto *band = new QHBoxLayout(Panel1);
    band->setContentsMargins(8, 6, 8, 6);
    LabelSportLibelle = new QLabel(Panel1);
    LabelSportLibelle->setObjectName(QStringLiteral("LabelSportLibelle"));
    // Plain text because sport and structure names come from the data: a name holding "<" or "&"
    // has to appear as written, not be read as rich text.
    LabelSportLibelle->setTextFormat(Qt::PlainText);
    LabelSportLibelle->setMinimumWidth(220);
    QFont bold = LabelSportLibelle->font();
    bold.setBold(true);
    LabelSportLibelle->setFont(bold);
    ImageSport = new QLabel(Panel1);
    ImageSport->setObjectName(QStringLiteral("ImageSport"));
    ImageSport->setFixedSize(52, 52);
    ImageSport->setAlignment(Qt::AlignCenter);
    LabelChampionnatLibelle = new QLabel(Panel1);
    LabelChampionnatLibelle->setObjectName(QStringLiteral("LabelChampionnatLibelle"));
    LabelChampionnatLibelle->setTextFormat(Qt::PlainText);
    LabelChampionnatLibelle->setWordWrap(true);
    QFont title = LabelChampionnatLibelle->font();
    title.setBold(true);
    // Relative to the default font, so the title follows the system's setting: a 10 point font
    // gives a 14 point title.
    title.setPointSizeF(title.pointSizeF() * 1.4);
    LabelChampionnatLibelle->setFont(title);
    ImagePP = new QLabel(Panel1);
    ImagePP->setObjectName(QStringLiteral("ImagePP"));
    ImagePP->setPixmap(imageProgrammePrevisionnel());
    ImagePP->setAlignment(Qt::AlignCenter);
    ImagePP->setToolTip(QStringLiteral("Programme prévisionnel..."));
    // The hand cursor announces a single click; the other labels of the band react to a
    // double-click instead. Both are handled in eventFilter.
    ImagePP->setCursor(Qt::PointingHandCursor);
    // Shows the date and time, which TimerDateTimer writes each second, so a text set here by
    // other code would last a second at most. A double-click on it opens the list of teams or of
    // participants.
    LabelQuickParticipantsEquipes = new QLabel(Panel1);
    LabelQuickParticipantsEquipes->setObjectName(QStringLiteral("LabelQuickParticipantsEquipes"));
    LabelQuickParticipantsEquipes->setAlignment(Qt::AlignCenter);
    LabelQuickParticipantsEquipes->setMinimumWidth(170);
    band->addWidget(LabelSportLibelle);
    band->addWidget(ImageSport);
    // The only widget of the band with a stretch factor: the title takes the width the others
    // leave and wraps when that is not enough.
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
    // The rule names the object because QLabel derives from QFrame: a plain QFrame rule would also
    // give the labels inside a white border.
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { background-color: white; border: 1px solid white; }"));
    auto *shape = new QVBoxLayout(Shape1);
    LabelPremierPas = new QLabel(Shape1);
    LabelPremierPas->setObjectName(QStringLiteral("LabelPremierPas"));
    LabelPremierPas->setTextFormat(Qt::PlainText);
    LabelPremierPas->setWordWrap(true);
    LabelPremierPas->setAlignment(Qt::AlignCenter);
    QFont premierPas = LabelPremierPas->font();
    premierPas.setPointSizeF(premierPas.pointSizeF() * 1.2);
    LabelPremierPas->setFont(premierPas);
    shape->addWidget(LabelPremierPas);
    ImageLogo = new QLabel(Shape1);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setPixmap(imageLogo());
    ImageLogo->setAlignment(Qt::AlignCenter);
    shape->addWidget(ImageLogo);
    client->addWidget(Shape1);
    // The stretch factor gives the extra height to this area, so the band and the status bar keep
    // theirs when the window grows.
    layout->addWidget(Panel2, 1);

    // ---- status bar
    StatusBar1 = new TStatusBar(5, this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setStyleSheet(QStringLiteral("TStatusBar { background-color: rgb(0, 74, 127); }"
                                             " QLabel { color: white; border: 1px solid rgb(0, 114, 198); }"));
    // Starting widths only. StatusBar1Resize replaces them as soon as the bar is resized or its
    // texts change.
    const int designed[] = {250, 400, 50, 50, 50};
    for (int i = 0; i < 5; ++i)
        StatusBar1->SetPanelWidth(i, designed[i]);
    StatusBar1->OnResize = [this](TStatusBar *) { StatusBar1Resize(); };
    layout->addWidget(StatusBar1);

    // Only prepared here; FormCreate starts it once the window has its first texts.
    TimerDate = new QTimer(this);
    TimerDate->setObjectName(QStringLiteral("TimerDate"));
    TimerDate->setInterval(1000);
    connect(TimerDate, &QTimer::timeout, this, [this] { TimerDateTimer(); });

    // Needs MainMenu to exist, and has to run before any refresh: item() throws for a name that is
    // not registered yet.
    buildMenus();

    // QLabel has no click or double-click signal, so the window watches the mouse events of these
    // five labels itself, in eventFilter.
    for (QWidget *w : {static_cast<QWidget *>(LabelSportLibelle), static_cast<QWidget *>(ImageSport),
                       static_cast<QWidget *>(LabelChampionnatLibelle), static_cast<QWidget *>(ImagePP),
                       static_cast<QWidget *>(LabelQuickParticipantsEquipes)})
        w->installEventFilter(this);

    // Published only now that the widgets and menu items exist, since refreshFormMain uses the
    // pointer with no test other than null.
    FormMain = this;
    setProperty(kFermeLeProgramme, true);
    // Keeps the local results panel up to date when results change. A change reported before
    // FormCreate is ignored, as FormCreate does a full refresh anyway. The function captures this
    // window, so the destructor has to remove it.
    setResultatsObserver([this] {
        if (isCreated())
            adaptStatusBarPanelsAndMenus();
    });
}

TFormMain::~TFormMain()
{
    // The pointer and the observer belong to the window built last. If another one has taken them
    // over, destroying this one must leave them alone.
    if (FormMain == this) {
        // Without this, the next change of results would call into a destroyed window.
        setResultatsObserver({});
        FormMain = nullptr;
    }
}

// ---------------------------------------------------------------- menu table

std::span<const TFormMain::TMenuEntry> TFormMain::menuTable()
{
    using F = TFormMain;
    // The order of the entries is the structure of the menus: me_Menu opens a level and me_End
    // closes it, so each me_Menu needs its own me_End. A name is the key by which item() finds the
    // action, so renaming an entry means changing the calls that use it. An entry with neither
    // guard nor handler does nothing when clicked.
    static const TMenuEntry table[] = {
        {me_Menu, "MenuFichiers", QStringLiteral("Fichiers")},
        {me_Item, "MnuConnexion", QStringLiteral("Connexion..."), needsCentralMainInstance,
         [](F &f) { f.MnuConnexionClick(); }},
        {me_Item, "Voirleprofilutilisateur1", QStringLiteral("Voir le profil utilisateur..."), needsUser,
         [](F &) { TFormUtilisateur::display(); }},
        {me_Separator},
        {me_Item, "Gestiondesstructures1", QStringLiteral("Sélection d'un championnat..."), nullptr,
         [](F &f) { f.GestiondesstructuresClick(); }},
        {me_Separator},
        {me_Menu, "Referentiel1", QStringLiteral("Données")},
        {me_Item, "Associations1", QStringLiteral("Associations..."), nullptr,
         [](F &) { runShell(&TShellWindows::associations); }},
        {me_Item, "Voirlalistedescatgories1", QStringLiteral("Catégories..."), nullptr,
         [](F &) { runShell(&TShellWindows::categories); }},
        {me_Item, "Voirlalistedeslves1", QStringLiteral("Elèves..."), needsStructure,
         [](F &) { runEntry(shellWindows().elevesListe, currentNumec()); }, Qt::CTRL | Qt::Key_E},
        {me_Item, "Voirlalistedespreuves1", QStringLiteral("Epreuves..."), nullptr,
         [](F &) { runShell(&TShellWindows::epreuves); }},
        {me_Item, "MnuEtablissement", QStringLiteral("Etablissements..."), nullptr,
         [](F &) { runShell(&TShellWindows::etablissements); }},
        {me_Item, "Genres1", QStringLiteral("Genres..."), nullptr, [](F &) { runShell(&TShellWindows::genres); }},
        {me_Item, "Groupes1", QStringLiteral("Groupes..."), nullptr, [](F &) { runShell(&TShellWindows::groupes); }},
        {me_Item, "Voirlalistedessports1", QStringLiteral("Sports..."), nullptr,
         [](F &f) {
             // Declared before the call so that it is destroyed after it, when the sports window
             // has finished.
             TEnableAgain again{&f};
             runShell(&TShellWindows::sports);
         },
         Qt::CTRL | Qt::Key_S},
        {me_Separator, "N2", {}, nullptr, nullptr, {}, false, true},
        {me_Item, "MnuNewEleve", QStringLiteral("Nouvelle fiche élève..."), needsStructureForNewEleve,
         [](F &) { runEntry(shellWindows().nouvelEleve, currentNumec()); }},
        {me_End},
        {me_Separator},
        {me_Menu, "Basededonnes1", QStringLiteral("Base de données")},
        {me_Item, "ImportExportConsolidation1", QStringLiteral("Import/Export/Consolidation..."),
         needsMainInstanceForImport, [](F &) { runShell(&TShellWindows::importExportConsolidation); }},
        {me_Item, "MnuCopieCollerBaseDeDonnees", QStringLiteral("Copier-Coller la base de données..."), nullptr,
         [](F &) { TFormCopieCollerBdd::display(); }},
        {me_End},
        {me_Separator},
        {me_Item, "MnuQuitter", QStringLiteral("Quitter"), nullptr, [](F &f) { f.close(); }},
        {me_End},

        {me_Menu, "MenuChampionnats", QStringLiteral("Championnats")},
        {me_Item, "MnuChanmpionnatConfig", QStringLiteral("Configurer le championnat..."), needsChampionnat,
         [](F &) { runKindCommand(cc_Configuration); }},
        {me_Item, "MnuJeuneOfficiel", QStringLiteral("Jeunes Officiels..."), nullptr,
         [](F &) { runKindCommand(cc_JeunesOfficiels); }},
        {me_Item, "MnuProgrammePrevisionnel", QStringLiteral("Programme prévisionnel..."), nullptr,
         [](F &f) { f.MnuProgrammePrevisionnelClick(); }},
        {me_Separator},
        {me_Item, "Listedescomptitions1", QStringLiteral("Liste des compétitions du championnat..."), needsChampionnat,
         [](F &) { runEntry(shellWindows().competitions, currentNumec(), currentId()); }},
        {me_Item, "Enregistrerlesparticipants1", QStringLiteral("Liste des participants du championnat..."),
         needsChampionnat, [](F &) { runShell(&TShellWindows::participants); }},
        {me_Item, "MnuListeAssosicationsSportives", QStringLiteral("Liste des associations sportives..."),
         needsChampionnat,
         [](F &) { runEntry(shellWindows().listeAssociationsSportives, currentNumec(), currentId()); }},
        {me_Item, "MnuListedesEquipes", QStringLiteral("Liste des équipes..."), needsChampionnat,
         [](F &f) { f.MnuListedesEquipesClick(); }},
        {me_Separator},
        {me_Item, "MnuFeuillesIndividuels", QStringLiteral("Feuilles individuels..."), needsChampionnat,
         [](F &) { runKindCommand(cc_Feuilles); }},
        {me_Item, "MnuSaisieDesResultats", QStringLiteral("Saisie des performances..."), needsChampionnat,
         [](F &) { runKindCommand(cc_Saisie); }},
        {me_Item, "MnuEditionResultats", QStringLiteral("Edition des résultats..."), needsChampionnat,
         [](F &f) { f.MnuEditionResultatsClick(); }},
        {me_Separator},
        {me_Item, "MnuEnvoyerLesResultats", QStringLiteral("Envoyer les résultats sur Tessor..."),
         needsUserThenChampionnat, [](F &f) { f.MnuEnvoyerLesResultatsClick(); }},
        {me_Separator},
        {me_Menu, "Presse1", QStringLiteral("Presse")},
        {me_Item, "MnuPresseConfig", QStringLiteral("Configuration..."), nullptr,
         [](F &) { runShell(&TShellWindows::presseConfiguration); }},
        {me_Item, "MnuPresseImpression", QStringLiteral("Impression..."), nullptr,
         [](F &) { runEntry(shellWindows().presse, true); }},
        {me_Item, "MnuPresseExport", QStringLiteral("Export..."), nullptr,
         [](F &) { runEntry(shellWindows().presse, false); }},
        {me_End},
        {me_Separator},
        {me_Item, "MnuPoulesDispatches", QStringLiteral("Gestion des poules..."), nullptr,
         [](F &) { runKindCommand(cc_GestionPoules); }},
        {me_Item, "MnuPoulesRencontres", QStringLiteral("Saisie des rencontres des poules...")},
        {me_Item, "MnuTableauxDispatches", QStringLiteral("Gestions des tableaux...")},
        {me_Item, "MnuTableauxRencontres", QStringLiteral("Saisie des rencontres des tableaux...")},
        {me_End},

        {me_Menu, "MenuOutils", QStringLiteral("Outils"), nullptr, nullptr, {}, true},
        {me_Item, "MnuEditionsCotations", QStringLiteral("Editions des cotations..."), nullptr,
         [](F &) { runShell(&TShellWindows::editionCotations); }},
        {me_Item, "Impressiondecotations1", QStringLiteral("Impression de cotations..."), nullptr,
         [](F &) { runShell(&TShellWindows::impressionCotations); }},
        {me_Separator},
        {me_Item, "Calculdesaffectations1", QStringLiteral("Calcul des affectations..."), nullptr,
         [](F &) { runKindCommand(cc_CalculAffectations); }},
        {me_Separator},
        {me_Item, "MnuImportMinimasRecords", QStringLiteral("Import des minimas et records..."), nullptr,
         [](F &) { runShell(&TShellWindows::importMinimasRecords); }},
        {me_End},

        {me_Menu, "MenuAPropos", QStringLiteral("A propos")},
        {me_Item, "Nouveautsdelaversion1", QStringLiteral("Nouveautés de la version..."), nullptr,
         [](F &) { TFormSuiviVersion::display(); }},
        {me_Item, "Misejour1", QStringLiteral("Vérifier les mises à jour du logiciel..."), nullptr,
         [](F &f) { f.VerificationMiseAJour(false); }},
        {me_Separator},
        {me_Item,
         "MnuCleanDatabase",
         QStringLiteral("Informations sur la base de données..."),
         nullptr,
         [](F &f) {
             TFormDatabase::display();
             // Work done in the database window can change what the panels show, so they are read
             // again once display() returns.
             f.adaptStatusBarPanelsAndMenus();
         },
         {},
         true},
        {me_Item, "MnuBddVierge", QStringLiteral("Mettre en place une base de données vierge..."), nullptr,
         [](F &f) { f.MnuBddViergeClick(); }},
        {me_Menu, "MnuModeDebug", QStringLiteral("Mode debug"), nullptr, nullptr, {}, true},
        {me_Item, "FenetredeLogs1", QStringLiteral("Afficher la fenetre de chargements..."), nullptr,
         [](F &) {
             TFormDebugLog *log = createFormDebugLog();
             log->show();
             log->move(0, 0);
         }},
        {me_Item, "AfficherlafenetredeLogs1", QStringLiteral("Afficher la fenetre de Logs..."), nullptr,
         [](F &) { TFormListBaseTools1::display(); }},
        {me_Item, "Parametres1", QStringLiteral("Parametres..."), nullptr, [](F &) { TFormParametres::display(); }},
        {me_Item, "MnuFileBddConfig", QStringLiteral("Fichier de configuration de la base de données..."), nullptr,
         [](F &) { shellOpenUrl(QUrl::fromLocalFile(bddIniFileName())); }},
        {me_Separator},
        {me_Item, "Basculersatelitteencentral1", QStringLiteral("Basculer satelitte en central"), nullptr,
         [](F &) { setPosteCentralAtNextStart(); }},
        {me_Separator},
        {me_Item, "esterunecran1", QStringLiteral("Tester un écran..."), nullptr, nullptr, {}, false, true},
        {me_Menu, "BasculerlabaseenTEST1", QStringLiteral("Basculer la base en....")},
        {me_Item, "EST1", QStringLiteral("TEST"), nullptr,
         [](F &) { setApplicationParametre(APP_SERVEUR_TESSOR, QStringLiteral("ts_test")); }},
        {me_Item, "DEV1", QStringLiteral("DEV"), nullptr,
         [](F &) { setApplicationParametre(APP_SERVEUR_TESSOR, QStringLiteral("ts_dev")); }},
        {me_End},
        {me_Item, "ChargementSSL1", QStringLiteral("Chargement SSL..."), nullptr, [](F &) { chargementSSL(); }},
        {me_End},
        {me_Separator},
        {me_Item, "Versiondulogiciel1", QStringLiteral("A propos de Arenov..."), nullptr,
         [](F &) { TFormAPropos::display(); }},
        {me_Item, "MnuListeDesValidationsCGU", QStringLiteral("Liste des validations CGU..."), nullptr,
         [](F &) { TFormCGUContent::display(); }},
        {me_End},
    };
    return table;
}

// Walks the table once, keeping a stack of the menus still open; a new entry goes into the
// innermost one. For "Données", the stack holds "Fichiers" then "Données" until the matching
// me_End, after which entries go into "Fichiers" again.
void TFormMain::buildMenus()
{
    std::vector<QMenu *> open; // the menus being filled, innermost last
    for (const TMenuEntry &e : menuTable()) {
        QAction *a = nullptr;
        switch (e.kind) {
        case me_Menu: {
            // With an empty stack the menu goes on the menu bar itself; otherwise it becomes a
            // submenu of the innermost open menu.
            QMenu *m = open.empty() ? MainMenu->addMenu(e.caption) : open.back()->addMenu(e.caption);
            m->setObjectName(QString::fromLatin1(e.name));
            // A menu is registered through its action, so hiding or showing that one action acts
            // on the whole submenu.
            a = m->menuAction();
            open.push_back(m);
            break;
        }
        case me_End:
            open.pop_back();
            break;
        case me_Separator:
            // Separators and items need an open menu: back() on an empty stack is undefined
            // behaviour, so the table cannot hold them at the top level.
            a = open.back()->addSeparator();
            break;
        case me_Item: {
            a = open.back()->addAction(e.caption);
            const TMenuEntry *entry = &e; // the table lives as long as the program
            connect(a, &QAction::triggered, this, [this, entry] {
                runCommand(entry->caption, [this, entry] {
                    // The guard is asked at each click, against the state of that moment, and no
                    // guard means no condition. The handler never runs after a refusal.
                    if (entry->guard && !entry->guard(*this))
                        return;
                    if (entry->handler)
                        entry->handler(*this);
                });
            });
            // A default key combination stands for no shortcut.
            if (e.shortcut != QKeyCombination())
                a->setShortcut(QKeySequence(e.shortcut));
            break;
        }
        }
        // me_End leaves the action null, and unnamed separators have nothing to be found by, so
        // neither is registered.
        if (a && e.name) {
            a->setObjectName(QString::fromLatin1(e.name));
            // Names have to be unique in the table: inserting one a second time would replace the
            // first action, which item() could then no longer reach.
            FItems.insert(e.name, a);
        }
        // Hidden but still created and registered, so later code can show it by name.
        if (a && e.hidden)
            a->setVisible(false);
    }
    // Catches a me_Menu without its me_End, in debug builds only.
    Q_ASSERT(open.empty());
}

// Never returns null: callers use the result straight away, and a mistyped name fails with the
// name in the message rather than through a null pointer.
QAction *TFormMain::item(const char *name) const
{
    QAction *a = FItems.value(QByteArray(name));
    if (!a)
        throw std::logic_error(std::string("main menu: no item ") + name);
    return a;
}

// ---------------------------------------------------------------- guards

bool TFormMain::needsChampionnat(TFormMain &f)
{
    return f.correctChampionnatConfig();
}

bool TFormMain::needsCentralMainInstance(TFormMain &)
{
    // The satellite test comes first, so a satellite post gets its own explanation and the access
    // to the connection is not even requested.
    if (igSession.poste_satellite) {
        MessageDlg(QStringLiteral("Connexion impossible depuis un poste satellite !"), mtWarning, {mbOK});
        return false;
    }
    return mutexHaveAccess(maa_Connexion);
}

bool TFormMain::needsMainInstanceForImport(TFormMain &)
{
    return mutexHaveAccess(maa_Import);
}

bool TFormMain::needsUser(TFormMain &)
{
    if (igUtilisateur.userIsConnected(false))
        return true;
    MessageDlg(QStringLiteral("Aucun utilisateur n'est connecté !"), mtWarning, {mbOK});
    return false;
}

bool TFormMain::needsStructure(TFormMain &)
{
    // A structure is enough for the list of pupils; no championship has to be selected.
    if (!isEmptyValue(igCurrentChampionnat.data.structure.numec))
        return true;
    MessageDlg(QStringLiteral("Pour afficher la liste des élèves, vous devez sélectionner une structure\r\n"
                              "par le menu \"sélection d'un championnat\" !"),
               mtWarning, {mbOK});
    return false;
}

bool TFormMain::needsStructureForNewEleve(TFormMain &)
{
    if (igCurrentChampionnat.data.identifiant != EMPTY_INT_ID)
        return true;
    MessageDlg(QStringLiteral("Vous devez sélectionner une structure pour créer un élève !"), mtWarning, {mbOK});
    return false;
}

bool TFormMain::needsUserThenChampionnat(TFormMain &f)
{
    // The user is tested before the championship, and the first refusal ends the guard, so at most
    // one of the two messages appears.
    if (!igUtilisateur.userIsConnected(false)) {
        MessageDlg(QStringLiteral("Un utilisateur doit être connecté pour utiliser cette fonctionnalité !"), mtWarning,
                   {mbOK});
        return false;
    }
    return f.correctChampionnatConfig();
}

// ---------------------------------------------------------------- creation and refresh

void TFormMain::FormCreate()
{
    // A second call does nothing, so the version check, the title suffix and the timer start are
    // not repeated.
    if (isCreated())
        return;
    TFormBase::FormCreate();
    // In silent mode the check speaks only when there is a newer version to download. It is
    // skipped in development mode.
    if (!igSession.mode_developpement)
        VerificationMiseAJour(true);
    // An entry flagged as a debug item needs a name, because this loop finds its action through
    // item().
    for (const TMenuEntry &e : menuTable())
        if (e.debugItem)
            configMenuModeDebug(item(e.name));
    // Disabled rather than hidden: the entry stays in its menu but cannot be chosen.
    item("MnuEditionsCotations")->setEnabled(cotation_online_is_enabled());
    adaptStatusBarPanelsAndMenus();
    // The title names both servers unless isOnlyProdServeurs accepts them, so a window working on
    // other servers can be told apart at a glance.
    if (!isOnlyProdServeurs(igSession.zt_serveur, igSession.ts_serveur))
        setCaption(Caption() + QStringLiteral(" - [Arenov : ") + getServeurTexte(igSession.zt_serveur) +
                   QStringLiteral(", Tessor : ") + getServeurTexte(igSession.ts_serveur) + QStringLiteral("]"));
    // The timer first fires after a full second; this call fills the clock at once.
    TimerDateTimer();
    TimerDate->start();
}

// Rewrites the panels, the band and the championship items from the shared records, without
// relying on what was shown before, so it can be called at any time once the menus exist. Two
// steps depend on the order: the tooltip reads panels 0 to 3, and the widths are computed from all
// five texts.
void TFormMain::adaptStatusBarPanelsAndMenus()
{
    // ---- user
    QString user;
    if (igUtilisateur.userIsConnected(false)) {
        user = igUtilisateur.getDisplayName();
    } else {
        // With nobody connected, the panel names the user whose data is held locally, when that
        // name was stored, so the two situations do not look alike.
        const QString local = getParametre(PARAM_LOCAL_DATA_USER_TEXT);
        user = isEmptyValue(local) ? QStringLiteral("Aucun utilisateur connecté")
                                   : QStringLiteral("Données locales de ") + local;
    }
    StatusBar1->SetPanelText(0, user);

    // ---- championship
    const rChampionnat &c = igCurrentChampionnat.data;
    // Without a championship the band is emptied, so nothing of the previous one stays on screen,
    // and the large label explains what to do first.
    if (isEmptyIntValue(c.identifiant)) {
        StatusBar1->SetPanelText(1, kAucunChampionnat);
        LabelSportLibelle->setText(kAucunChampionnat);
        LabelChampionnatLibelle->clear();
        ImageSport->clear();
        LabelPremierPas->setText(premierPasText(igSession.poste_satellite, countStructures()));
        LabelPremierPas->show();
    } else {
        LabelPremierPas->hide();
        QString sport = c.sport.nom;
        // The type is added only when there is one: sport S with type T shows "S - T", and S alone
        // otherwise. The structure's name goes on the second line.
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
    bExistResultats = existResultatsSaisis();
    // The same answer stays in bExistResultats, which is therefore as recent as the last refresh.
    StatusBar1->SetPanelText(2, bExistResultats ? QStringLiteral("Résultats présents en LOCAL")
                                                : QStringLiteral("Aucun résultat en local"));

    // ---- post
    StatusBar1->SetPanelText(
        3, (igSession.poste_satellite ? QStringLiteral("POSTE SATELLITE") : QStringLiteral("POSTE CENTRAL")) +
               QStringLiteral(" [") + mutexIndiceToStr() + QStringLiteral("]"));
    // Has to follow the four panels above, whose texts it joins. The mode panel is not part of the
    // hint and can be set later.
    StatusBar1->setToolTip(statusBarHint());

    refreshChampionnatMenus();

    // ---- mode
    QString mode;
    if (igSession.mode_debug)
        mode += QStringLiteral(" DEBUG");
    if (igSession.mode_developpement)
        mode += QStringLiteral(" DEVELOPPEMENT");
    // Each active mode adds its word with a leading space, and trimmed() removes the first one:
    // both modes give "MODE : DEBUG DEVELOPPEMENT". With none, the text is empty and the panel
    // gets no width.
    StatusBar1->SetPanelText(4, mode.isEmpty() ? QString() : QStringLiteral("MODE : ") + mode.trimmed());
    StatusBar1Resize(); // the panels' room follows their texts
}

QString TFormMain::premierPasText(bool bSatellite, int nStructures)
{
    // Tested first because a satellite post gets its data from the central one, not by connecting.
    // A satellite that already has structures falls through to the last text, like a central post.
    if (bSatellite && nStructures == 0)
        return QStringLiteral("Poste satellite : pour commencer, importez les données du poste central\n"
                              "(Fichiers > Base de données > Import/Export/Consolidation..., puis « Importer des "
                              "données depuis un poste Central... »).");
    if (nStructures == 0)
        return QStringLiteral("Pour commencer : connectez-vous (Fichiers > Connexion...),\n"
                              "puis choisissez votre structure et téléchargez ses championnats "
                              "(Fichiers > Sélection d'un championnat...).");
    return QStringLiteral("Choisissez le championnat à organiser : Fichiers > Sélection d'un championnat..., "
                          "puis la structure et le championnat.");
}

void TFormMain::refreshChampionnatMenus()
{
    // no command is bound to them: the pools' and draws' matches and the draws are
    // reached from "Saisie des performances..." of a racket championship
    for (const char *name : {"MnuPoulesRencontres", "MnuTableauxDispatches", "MnuTableauxRencontres"})
        item(name)->setVisible(false);
    // No kind can be asked for its menus here, so the items that depend on one are hidden. "Saisie
    // des performances..." is not among them; its guard answers the click.
    if (isEmptyIntValue(igCurrentChampionnat.data.identifiant)) {
        for (const char *name : {"MnuFeuillesIndividuels", "MnuListedesEquipes", "MnuEditionResultats",
                                 "MnuJeuneOfficiel", "MnuPoulesDispatches", "MnuListeAssosicationsSportives"})
            item(name)->setVisible(false);
        return;
    }
    // The kind decides most of what follows. Each item is set to visible or hidden explicitly, so
    // changing championship brings back what the previous kind had hidden.
    const TChampionnatKindMenus k = TSportDispatch::menus(currentKind());
    // Comes from the championship itself, not from its kind, and drives both the menu item and the
    // picture in the band so that they agree.
    const bool pp = igCurrentChampionnat.haveProgrammePrevisionnel();
    item("MnuProgrammePrevisionnel")->setVisible(pp);
    ImagePP->setVisible(pp);
    item("MnuJeuneOfficiel")->setVisible(k.jeunesOfficielsVisible);
    QAction *feuilles = item("MnuFeuillesIndividuels");
    feuilles->setVisible(k.feuillesVisible);
    if (!k.feuillesCaption.isEmpty())
        feuilles->setText(k.feuillesCaption);
    item("MnuListedesEquipes")->setVisible(k.equipesVisible);
    item("MnuEditionResultats")->setVisible(k.resultatsVisible);
    item("MnuSaisieDesResultats")->setText(k.saisieArrivees ? kSaisieArrivees : kSaisiePerformances);
    item("MnuPoulesDispatches")->setVisible(k.poulesEtTableaux);
    item("MnuListeAssosicationsSportives")->setVisible(k.associationsSportives);
}

QString TFormMain::statusBarHint() const
{
    // Panels can be narrower than their texts, so the tooltip gives the first four in full.
    return QStringList{StatusBar1->PanelText(0), StatusBar1->PanelText(1), StatusBar1->PanelText(2),
                       StatusBar1->PanelText(3)}
        .join(QStringLiteral("\n\r"));
}

void TFormMain::StatusBar1Resize()
{
    // each short text takes the room it needs, within its share of elevenths; the
    // championship's name, the longest, whatever they leave
    const int u = StatusBar1->width() / 11;
    // The shares add up to 11, the divisor above. In a bar 1100 pixels wide, u is 100: a first
    // text needing 130 pixels gets 130, and one needing 260 is held at 200.
    const int parts[] = {2, 3, 2, 2, 2};
    int widths[5];
    int used = 0;
    // Panel 1 is left out of the loop because its width depends on the total used by the other
    // four.
    for (int i : {0, 2, 3, 4}) {
        const QLabel *l = StatusBar1->Panel(i);
        const QMargins m = l->contentsMargins();
        // An empty text takes no room at all. Otherwise the margins, the frame on both sides and 4
        // spare pixels are added to the text's width, so that the last letters are not cut.
        const int texte = l->text().isEmpty() ? 0
                                              : l->fontMetrics().horizontalAdvance(l->text()) + m.left() + m.right() +
                                                    2 * l->frameWidth() + 4;
        widths[i] = std::min(parts[i] * u, texte);
        used += widths[i];
    }
    // The other panels take at most 8 u together, so at least 3 u remain. In a bar of 1100 pixels
    // where they use 130, 200, 150 and 0, this one gets 620. The pixels lost when dividing by 11
    // also end up here.
    widths[1] = std::max(parts[1] * u, StatusBar1->width() - used);
    for (int i = 0; i < 5; ++i)
        StatusBar1->SetPanelWidth(i, widths[i]);
}

void TFormMain::TimerDateTimer()
{
    LabelQuickParticipantsEquipes->setText(
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
}

// Checks only that a championship is selected, and tells the user when none is; the championship's
// settings are not looked at.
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
    // A newer version announced without an address cannot be downloaded: it goes on to the code
    // below, silent at startup, and told as a failed check when the user asked.
    if (check == vc_NouvelleVersion && !url.isEmpty()) {
        if (MessageDlg(
                QStringLiteral(
                    "Une version plus récente est disponible.\r\n\r\nSouhaitez-vous faire la mise à jour maintenant ?"),
                mtConfirmation, {mbYes, mbNo}) != mrYes)
            return;
        // A download that did not succeed ends the check here, without the message that says where
        // the file is.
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
    // From here on there is nothing to download. Only a check asked for from the menu gets an
    // answer, so starting without a network stays quiet.
    if (bSilence)
        return;
    // Any other result is told as an unreachable service, followed by the last error text when
    // there is one.
    if (check == vc_AJour)
        MessageDlg(QStringLiteral("Votre logiciel est à jour !"), mtInformation, {mbOK});
    else
        MessageDlg(QStringLiteral(
                       "La vérification des mises à jour est impossible : le service en ligne n'a pas pu être joint.") +
                       (FGlobalErrorText.isEmpty() ? QString() : QStringLiteral("\r\n") + FGlobalErrorText),
                   mtWarning, {mbOK});
}

// ---------------------------------------------------------------- commands

void TFormMain::MnuConnexionClick()
{
    // When the window reports no connection, nothing is refreshed and no other window is opened.
    if (!TFormConnexion::display())
        return;
    adaptStatusBarPanelsAndMenus();
    // Opened after the refresh, so the main window already shows the new user behind it. Only the
    // stored value "1" turns this on.
    if (getParametre(PARAM_OPEN_STRUCTURE_ON_CONNECT) == QStringLiteral("1"))
        TShellWindows::run(shellWindows().structures);
}

void TFormMain::GestiondesstructuresClick()
{
    // Tested before hiding, so the main window does not vanish for a command that cannot run.
    if (!shellWindows().structures) {
        TShellWindows::run({});
        return;
    }
    hide();
    // Created before the call, so the window comes back however the selection ends, even by an
    // exception.
    TShowAgain again{this};
    shellWindows().structures();
}

void TFormMain::MnuProgrammePrevisionnelClick()
{
    const eChampionnatSports kind = currentKind();
    // Some kinds have a schedule of their own and go through the dispatch; the others share one
    // common window.
    if (TSportDispatch::menus(kind).programmePrevisionnelPropre)
        runKindCommand(cc_ProgrammePrevisionnel);
    else
        TShellWindows::run(shellWindows().programmePrevisionnel);
}

void TFormMain::MnuListedesEquipesClick()
{
    bool available = false;
    // The kind decides alone in the first two cases. In the third the championship's own setting
    // does: any value but "NONE" opens the list. Starting from false, a kind without teams is
    // refused.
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
        MessageDlg(QStringLiteral("Le championnat n'est pas configuré pour une gestion par équipe !"), mtWarning,
                   {mbOK});
        return;
    }
    TShellWindows::run(shellWindows().equipes);
}

void TFormMain::MnuEditionResultatsClick()
{
    // Any answer but yes, closing the box included, stops before the kind's command is run.
    if (MessageDlg(QStringLiteral("L'ensemble des résultats a-t-il été saisi ?"), mtConfirmation, {mbYes, mbNo}) !=
        mrYes)
        return;
    runKindCommand(cc_Resultats);
}

void TFormMain::MnuEnvoyerLesResultatsClick()
{
    // said before the question: confirmed, it would do nothing
    const eChampionnatSports kind = currentKind();
    const rSport &sport = igCurrentChampionnat.data.sport;
    // This case would also be refused by the next test, but with a general message; here the user
    // learns that the profile is the cause and what to do about it.
    if (kind == cs_None && !isSportIdOf(igUtilisateur.data.sport_identifiants, sport.identifiant)) {
        MessageDlg(QStringLiteral("Votre profil de connexion n'a pas d'identifiant pour le sport de ce championnat "
                                  "(%1) : ses résultats ne peuvent pas être envoyés.\r\nVérifiez votre profil sur "
                                  "TESSOR, puis reconnectez-vous.")
                       .arg(sport.nom),
                   mtWarning, {mbOK});
        return;
    }
    if (!sportDispatch().hasUpload(kind)) {
        MessageDlg(QStringLiteral("L'envoi des résultats n'est pas disponible pour ce type de championnat."), mtWarning,
                   {mbOK});
        return;
    }
    if (MessageDlg(QStringLiteral("Confirmez-vous l'envoi vers TESSOR des résultats de \"") +
                       igCurrentChampionnat.data.titre + QStringLiteral("\" ?"),
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    // The returned text is dropped: taking the summary here keeps that of an earlier send out of
    // the closing message.
    prendreBilanEnvoi();
    // When the upload reports failure, no closing message is shown here, so the user is not told
    // that the results were sent.
    if (!sportDispatch().upload(currentKind()))
        return;
    // one closing message: what the upload sent and what it left out, when it named them; no second send is
    // suggested, since the texts are built from the store at each send
    QString bilan = prendreBilanEnvoi();
    // Used when the upload succeeded without leaving a summary.
    if (bilan.isEmpty())
        bilan = QStringLiteral("Les résultats ont été envoyés.");
    MessageDlg(bilan + QStringLiteral("\r\nVérifiez ensuite sur TESSOR que tout est correct."), mtInformation, {mbOK});
}

void TFormMain::MnuBddViergeClick()
{
    // "No" is the default button, so pressing Enter by reflex deletes nothing.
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
        // After an error the program stays open, as it does when the backup could not be made;
        // only a completed emptying closes it.
        showSqlError(QStringLiteral("MnuBddViergeClick"), e);
        return;
    }
    // The records in memory still describe the emptied data, such as the current championship, so
    // the program ends instead of carrying on with them.
    shellTerminate();
}

// ---------------------------------------------------------------- top band

void TFormMain::LabelSportLibelleDblClick(Qt::KeyboardModifiers shift)
{
    // Shift opens the results only when the kind offers them; otherwise the double-click falls
    // back to the entry of performances. Triggering the menu item rather than calling its handler
    // keeps the guard in force.
    if (shift.testFlag(Qt::ShiftModifier) && item("MnuEditionResultats")->isVisible())
        item("MnuEditionResultats")->trigger();
    else
        item("MnuSaisieDesResultats")->trigger();
}

void TFormMain::LabelQuickParticipantsEquipesDblClick()
{
    // Tested first because the choice below depends on the current kind. The guard of the
    // triggered item repeats the test, which passes without a message by then.
    if (!correctChampionnatConfig())
        return;
    // Kinds whose participants are teams open the list of teams; the others open the list of
    // participants.
    if (currentKindImpressions().participantsParEquipes)
        item("MnuListedesEquipes")->trigger();
    else
        item("Enregistrerlesparticipants1")->trigger();
}

void TFormMain::closeEvent(QCloseEvent *event)
{
    // The base class decides first whether the window may close. If it refuses, running work must
    // not be cancelled, hence the test that follows.
    TFormBase::closeEvent(event);
    if (!event->isAccepted())
        return;
    // a platform call (or any work that can be cancelled) does not outlive the program
    if (FormWaitBox)
        FormWaitBox->cancelWork();
    // Sent only for an accepted close, after running work has been told to stop.
    emit closed();
}

bool TFormMain::eventFilter(QObject *watched, QEvent *event)
{
    // Each double-click triggers a menu item or a method that does, so the band obeys the same
    // guards as the menus. Returning true ends the event there; the label does not receive it.
    if (event->type() == QEvent::MouseButtonDblClick) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched == ImageSport) {
            item("Gestiondesstructures1")->trigger();
            return true;
        }
        if (watched == LabelChampionnatLibelle) {
            item("MnuChanmpionnatConfig")->trigger();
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
    // A single click is enough for this picture. It reacts when the button is released, as a push
    // button does.
    if (event->type() == QEvent::MouseButtonRelease && watched == ImagePP) {
        item("MnuProgrammePrevisionnel")->trigger();
        return true;
    }
    // Events not handled above go to the base class, which decides whether the label receives
    // them.
    return TFormBase::eventFilter(watched, event);
}

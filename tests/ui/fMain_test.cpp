/*
 * Drives the main window through its named menu items, labels and status bar, and checks the
 * texts, visibility, messages and callbacks that result. A test puts global state in place
 * (current championship, session, user, parameters, database rows), builds the window with
 * create(), then triggers items by object name. A scripted dialog service records the messages and
 * hands out queued answers, a fake platform client answers the version check, and commands are
 * registered as lambdas that mostly count their calls. That state is often changed after creation:
 * commands take it into account when triggered, while menus built for another championship are
 * brought up to date with adaptStatusBarPanelsAndMenus().
 */
#include "support/MainWindowShell.h"
#include "support/TestDatabase.h"

#include "core/DataModSGBD.h"
#include "core/aApplication.h"
#include "core/aChampionnatsParametres.h"
#include "core/aParametres.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uMutexTools.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "exchange/uPlatformClient.h"
#include "model/uChampionnats.h"
#include "platform/widgets/StatusBar.h"
#include "sports/cross/rules/uCrossChampionnatParametres.h"
#include "support/SportKinds.h"
#include "ui/fMain.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uVisualStyle.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// A platform client that answers the version check from the test.
class TFakeMainClient : public IPlatformClient {
public:
    // Up to date by default, so that the check made while the window is created adds no message to
    // the lists the tests compare.
    eVersionCheck answer = vc_AJour;
    QString url;
    // Counts over the life of the fixture, not per window: a second window that makes no check
    // leaves it at 1.
    int versionChecks = 0;
    bool lastSilent = false;
    bool sw_GetProfil(const QString &, const QString &) override { return false; }
    eVersionCheck sw_Get_AvailableVersionApplication(QString &sUrl, bool bSilence) override
    {
        // The call is recorded before answering, and the address is handed back whatever the
        // answer is. A test that needs a file name in the address must therefore set url before it
        // triggers the check.
        ++versionChecks;
        lastSilent = bSilence;
        sUrl = url;
        return answer;
    }
};

// Holds the replaced services and the window under test. The services are members installed by
// pointer, so they have to be in place before the window is created and withdrawn before the
// fixture goes.
class MainWindowTest : public TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        // Both services are installed before any test body can call create(), because creating the
        // window already asks the client for the available version.
        setDialogService(&dialogs);
        setPlatformClient(&client);
        resetUtilisateur();
        // Loaded after the reset, so that sport_identifiants.of(...) gives the tests the
        // identifiers with which they build championships of a chosen kind.
        igUtilisateur.loadSportIds();
        shell = std::make_unique<TMainWindowShell>();
    }
    void TearDown() override
    {
        // The window goes first, while the shell, the client and the dialog service it may use
        // still exist. Left to the destructors, the order would be the reverse of the declarations
        // and the shell would go before the window. The two service pointers are then cleared,
        // since they point at members of this fixture.
        form.reset();
        shell.reset();
        resetUtilisateur();
        setPlatformClient(nullptr);
        setDialogService(nullptr);
        TDatabaseTest::TearDown();
    }

    TFormMain &create()
    {
        // Calling it again replaces the window: the new one is built completely before the
        // assignment destroys the old one, so both exist for a moment. A test that can't accept
        // that calls form.reset() first.
        form = TFormBase::createForm<TFormMain>();
        return *form;
    }
    void demo(int championnat)
    {
        // A failed ASSERT leaves only this helper, not the test that called it: the test then goes
        // on with whatever championship is current, and its later failures follow from this one.
        buildDemoDatabase(5);
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(championnat, demoDatabase().structureNumec));
    }
    // A current championship of the kind given by its sport, type and mode, without the database.
    static void setCurrent(int sportId, const QString &type, const QString &mode,
                           const QString &titre = QStringLiteral("Essai"))
    {
        // Writes straight into the global record. It is emptied first so that nothing from the
        // previous case, or from the demo database, stays behind the new values. Identifier 900
        // and structure S9 are fixed because other tests rely on them, to store a parameter for
        // this championship or to check what a callback receives. An open window is not told of
        // the change.
        rChampionnat &c = igCurrentChampionnat.data;
        c = rChampionnat();
        c.identifiant = 900;
        c.titre = titre;
        c.sport.identifiant = sportId;
        c.sport.nom = QStringLiteral("Sport");
        c.type_sport.value = type;
        c.mode_sport.value = mode;
        c.structure.numec = QStringLiteral("S9");
        c.structure.nom = QStringLiteral("Structure 9");
    }
    // The window's parts, found by the names the program gives them.
    QAction *item(const char *name) const
    {
        // Throws instead of returning null because the callers use the result at once: a renamed
        // item gives a failed test that names it, not a crash.
        auto *a = form->findChild<QAction *>(QString::fromLatin1(name));
        if (!a)
            throw std::runtime_error(std::string("no item ") + name);
        return a;
    }
    template <class W> W *widget(const char *name) const
    {
        // The type matters as well as the name: a submenu and the action that opens it carry the
        // same object name, so widget<QMenu>("MenuChampionnats") finds the menu while
        // item("MenuChampionnats") finds the action.
        auto *w = form->findChild<W *>(QString::fromLatin1(name));
        if (!w)
            throw std::runtime_error(std::string("no widget ") + name);
        return w;
    }
    // Panels by index: 0 is the user, 1 the championship, 2 the local results, 3 the kind of
    // workstation and instance, 4 the modes.
    QString panel(int i) const { return widget<TStatusBar>("StatusBar1")->PanelText(i); }

    // Answers are used up in the order they are queued, one per question; messages pile up until a
    // test clears them, so a test that compares the whole list has to clear it between steps.
    TScriptedDialogService dialogs;
    TFakeMainClient client;
    std::unique_ptr<TFormMain> form;
    std::unique_ptr<TMainWindowShell> shell;
    // Returned by reference from the shell, so a test reads the present count at each call. It
    // must not be used once the shell has been reset.
    int &terminated() { return shell->terminated; }
    QList<QUrl> &opened() { return shell->opened; }
};

// ---- Menu table

// Every menu, item and separator in menu order, with the names the program gives them.
TEST_F(MainWindowTest, MenuAsDesigned)
{
    create();
    QStringList shown;
    // A std::function, and captured by reference, because the lambda calls itself for each submenu
    // with an indent two spaces deeper.
    std::function<void(const QList<QAction *> &, const QString &)> walk = [&](const QList<QAction *> &actions,
                                                                              const QString &indent) {
        for (QAction *a : actions) {
            QString line = indent + (a->isSeparator() ? QStringLiteral("-") : a->text());
            if (!a->objectName().isEmpty())
                line += QStringLiteral(" | ") + a->objectName();
            if (!a->shortcut().isEmpty())
                line += QStringLiteral(" | ") + a->shortcut().toString();
            // Only hidden separators are marked. The visibility of ordinary items depends on the
            // championship and the mode, which other tests check, so it is left out of this table.
            if (a->isSeparator() && !a->isVisible())
                line += QStringLiteral(" (caché)");
            shown << line;
            if (a->menu()) {
                // widget<QMenu>(name) relies on this equality to find a menu by the name of its
                // action.
                EXPECT_EQ(a->menu()->objectName(), a->objectName());
                walk(a->menu()->actions(), indent + QStringLiteral("  "));
            }
        }
    };
    walk(widget<QMenuBar>("MainMenu")->actions(), QString());
    // A line is the indent, the text, the object name if there is one and the shortcut if there is
    // one. The item "Sports..." sits two levels down, hence four spaces, then "Sports... |
    // Voirlalistedessports1 | Ctrl+S". A separator shows as "-", with a name only when it has one.
    const QStringList expected = {
        QStringLiteral("Fichiers | MenuFichiers"),
        QStringLiteral("  Connexion... | MnuConnexion"),
        QStringLiteral("  Voir le profil utilisateur... | Voirleprofilutilisateur1"),
        QStringLiteral("  -"),
        QStringLiteral("  Sélection d'un championnat... | Gestiondesstructures1"),
        QStringLiteral("  -"),
        QStringLiteral("  Données | Referentiel1"),
        QStringLiteral("    Associations... | Associations1"),
        QStringLiteral("    Catégories... | Voirlalistedescatgories1"),
        QStringLiteral("    Elèves... | Voirlalistedeslves1 | Ctrl+E"),
        QStringLiteral("    Epreuves... | Voirlalistedespreuves1"),
        QStringLiteral("    Etablissements... | MnuEtablissement"),
        QStringLiteral("    Genres... | Genres1"),
        QStringLiteral("    Groupes... | Groupes1"),
        QStringLiteral("    Sports... | Voirlalistedessports1 | Ctrl+S"),
        QStringLiteral("    - | N2 (caché)"),
        QStringLiteral("    Nouvelle fiche élève... | MnuNewEleve"),
        QStringLiteral("  -"),
        QStringLiteral("  Base de données | Basededonnes1"),
        QStringLiteral("    Import/Export/Consolidation... | ImportExportConsolidation1"),
        QStringLiteral("    Copier-Coller la base de données... | MnuCopieCollerBaseDeDonnees"),
        QStringLiteral("  -"),
        QStringLiteral("  Quitter | MnuQuitter"),
        QStringLiteral("Championnats | MenuChampionnats"),
        QStringLiteral("  Configurer le championnat... | MnuChanmpionnatConfig"),
        QStringLiteral("  Jeunes Officiels... | MnuJeuneOfficiel"),
        QStringLiteral("  Programme prévisionnel... | MnuProgrammePrevisionnel"),
        QStringLiteral("  -"),
        QStringLiteral("  Liste des compétitions du championnat... | Listedescomptitions1"),
        QStringLiteral("  Liste des participants du championnat... | Enregistrerlesparticipants1"),
        QStringLiteral("  Liste des associations sportives... | MnuListeAssosicationsSportives"),
        QStringLiteral("  Liste des équipes... | MnuListedesEquipes"),
        QStringLiteral("  -"),
        QStringLiteral("  Feuilles individuels... | MnuFeuillesIndividuels"),
        QStringLiteral("  Saisie des performances... | MnuSaisieDesResultats"),
        QStringLiteral("  Edition des résultats... | MnuEditionResultats"),
        QStringLiteral("  -"),
        QStringLiteral("  Envoyer les résultats sur Tessor... | MnuEnvoyerLesResultats"),
        QStringLiteral("  -"),
        QStringLiteral("  Presse | Presse1"),
        QStringLiteral("    Configuration... | MnuPresseConfig"),
        QStringLiteral("    Impression... | MnuPresseImpression"),
        QStringLiteral("    Export... | MnuPresseExport"),
        QStringLiteral("  -"),
        QStringLiteral("  Gestion des poules... | MnuPoulesDispatches"),
        QStringLiteral("  Saisie des rencontres des poules... | MnuPoulesRencontres"),
        QStringLiteral("  Gestions des tableaux... | MnuTableauxDispatches"),
        QStringLiteral("  Saisie des rencontres des tableaux... | MnuTableauxRencontres"),
        QStringLiteral("[!Outils!] | MenuOutils"),
        QStringLiteral("  Editions des cotations... | MnuEditionsCotations"),
        QStringLiteral("  Impression de cotations... | Impressiondecotations1"),
        QStringLiteral("  -"),
        QStringLiteral("  Calcul des affectations... | Calculdesaffectations1"),
        QStringLiteral("  -"),
        QStringLiteral("  Import des minimas et records... | MnuImportMinimasRecords"),
        QStringLiteral("A propos | MenuAPropos"),
        QStringLiteral("  Nouveautés de la version... | Nouveautsdelaversion1"),
        QStringLiteral("  Vérifier les mises à jour du logiciel... | Misejour1"),
        QStringLiteral("  -"),
        QStringLiteral("  [!Informations sur la base de données...!] | MnuCleanDatabase"),
        QStringLiteral("  Mettre en place une base de données vierge... | MnuBddVierge"),
        QStringLiteral("  [!Mode debug!] | MnuModeDebug"),
        QStringLiteral("    Afficher la fenetre de chargements... | FenetredeLogs1"),
        QStringLiteral("    Afficher la fenetre de Logs... | AfficherlafenetredeLogs1"),
        QStringLiteral("    Parametres... | Parametres1"),
        QStringLiteral("    Fichier de configuration de la base de données... | MnuFileBddConfig"),
        QStringLiteral("    -"),
        QStringLiteral("    Basculer satelitte en central | Basculersatelitteencentral1"),
        QStringLiteral("    -"),
        QStringLiteral("    Tester un écran... | esterunecran1"),
        QStringLiteral("    Basculer la base en.... | BasculerlabaseenTEST1"),
        QStringLiteral("      TEST | EST1"),
        QStringLiteral("      DEV | DEV1"),
        QStringLiteral("    Chargement SSL... | ChargementSSL1"),
        QStringLiteral("  -"),
        QStringLiteral("  A propos de Arenov... | Versiondulogiciel1"),
        QStringLiteral("  Liste des validations CGU... | MnuListeDesValidationsCGU"),
    };
    // An EXPECT and not an ASSERT, so that the comparison below still runs and shows where the
    // lists part. Its bound is the shorter of the two, which keeps both indexes in range when the
    // sizes differ.
    EXPECT_EQ(shown.size(), expected.size());
    for (qsizetype i = 0; i < std::min(shown.size(), expected.size()); ++i)
        if (shown[i] != expected[i]) {
            ADD_FAILURE() << "first difference, line " << i << ": " << shown[i].toStdString() << " instead of "
                          << expected[i].toStdString();
            // One added or removed item shifts all the lines after it, so only the first
            // difference tells anything.
            break;
        }
}

// A racket championship shows the pools' management; the three items no command is
// bound to are never shown, and "Tester un écran..." does nothing and says nothing.
TEST_F(MainWindowTest, UnboundItemsAreHidden)
{
    // Set before the window is created, so the menus are built for a racket championship and need
    // no refresh.
    setCurrent(igUtilisateur.data.sport_identifiants.of(kf_Badminton), {}, QStringLiteral("Individuel"));
    create();
    EXPECT_TRUE(item("MnuPoulesDispatches")->isVisible());
    for (const char *name : {"MnuPoulesRencontres", "MnuTableauxDispatches", "MnuTableauxRencontres"})
        EXPECT_FALSE(item(name)->isVisible()) << name;
    item("esterunecran1")->trigger();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QStringLiteral(" | ")).toStdString();
}

// ---- Status bar and top band

TEST_F(MainWindowTest, StatusPanelsBySession)
{
    // The state is given as a function and not as values because it has to be applied inside the
    // loop, after the reset and before the window is created.
    struct Case {
        const char *name;
        std::function<void()> set;
        int panel;
        QString expected;
    };
    const Case cases[] = {
        {"nobody, no local data", [] {}, 0, QStringLiteral("Aucun utilisateur connecté")},
        {"local data of a user", [] { setParametre(PARAM_LOCAL_DATA_USER_TEXT, QStringLiteral("Jeanne Martin")); }, 0,
         QStringLiteral("Données locales de Jeanne Martin")},
        {"connected user",
         [] {
             // Both sources of a name are filled here: the connected user must win over the owner
             // of the local data, and is shown as surname then first name.
             setParametre(PARAM_LOCAL_DATA_USER_TEXT, QStringLiteral("Jeanne Martin"));
             igUtilisateur.data.numec = QStringLiteral("U1");
             igUtilisateur.data.nom = QStringLiteral("Durand");
             igUtilisateur.data.prenom = QStringLiteral("Paul");
         },
         0, QStringLiteral("Durand Paul")},
        {"no championship", [] {}, 1, QStringLiteral("Aucun championnat sélectionné")},
        {"no results", [] {}, 2, QStringLiteral("Aucun résultat en local")},
        // what a download brings with the entries, and the entry markers, are no results typed here
        {"level, performance and entry marker only",
         [] {
             // One row per code, alike except for the type. The value is '2' and not 0, so it is
             // the type alone that keeps these rows from counting as results.
             for (int code : {TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE, TYPE_RESULTAT_COMMON_PERFORMANCE_EPREUVE,
                              TYPE_RESULTAT_COMMON_INSCRIPTION})
                 iAccessDB->execSQL(QStringLiteral("INSERT INTO RESULTATS (NUMEC_ELEVE, STRUCTURE_NUMEC, "
                                                   "COMPETITION_ID, EPREUVE_ID, TYPE_RESULTAT, VALEUR_RESULTAT) "
                                                   "VALUES ('E1', 'S1', 1, 1, ?, '2')"),
                                    {code});
         },
         2, QStringLiteral("Aucun résultat en local")},
        {"results",
         [] {
             // The counterpart of the case above: a single row of type 1 with a value is enough to
             // turn the panel and bExistResultats.
             iAccessDB->execSQL(
                 QStringLiteral("INSERT INTO RESULTATS (NUMEC_ELEVE, STRUCTURE_NUMEC, COMPETITION_ID, EPREUVE_ID, "
                                "TYPE_RESULTAT, VALEUR_RESULTAT) VALUES ('E1', 'S1', 1, 1, 1, '12')"));
         },
         2, QStringLiteral("Résultats présents en LOCAL")},
        {"central, main instance", [] {}, 3, QStringLiteral("POSTE CENTRAL [PRINCIPAL]")},
        {"central, secondary instance", [] { igMutexForMultiLaunch.indice = 2; }, 3,
         QStringLiteral("POSTE CENTRAL [SECONDAIRE]")},
        {"satellite", [] { igSession.poste_satellite = true; }, 3, QStringLiteral("POSTE SATELLITE [PRINCIPAL]")},
        {"no mode", [] {}, 4, QString()},
        {"debug", [] { igSession.mode_debug = true; }, 4, QStringLiteral("MODE : DEBUG")},
        {"development", [] { igSession.mode_developpement = true; }, 4, QStringLiteral("MODE : DEVELOPPEMENT")},
        {"both modes",
         [] {
             // The prefix "MODE :" appears once and the two words follow it, debug first.
             igSession.mode_debug = true;
             igSession.mode_developpement = true;
         },
         4, QStringLiteral("MODE : DEBUG DEVELOPPEMENT")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Session, user, instance, parameters and results all go back to empty before each case,
        // since the cases run in one test and share them. With a fresh recMutex the window reads
        // as the main instance; the secondary case changes only indice.
        resetSession();
        resetUtilisateur();
        igMutexForMultiLaunch = recMutex();
        iAccessDB->execSQL(QStringLiteral("DELETE FROM PARAMETRES"));
        iAccessDB->execSQL(QStringLiteral("DELETE FROM RESULTATS"));
        c.set();
        create();
        EXPECT_EQ(panel(c.panel), c.expected);
        // The flag and the text of panel 2 must agree in every case, also in those that are about
        // another panel.
        EXPECT_EQ(form->bExistResultats, panel(2) == QStringLiteral("Résultats présents en LOCAL"));
        // The hint holds the first four panels only, one per line; the modes of panel 4 are not
        // part of it.
        EXPECT_EQ(form->statusBarHint(),
                  QStringList({panel(0), panel(1), panel(2), panel(3)}).join(QStringLiteral("\n\r")));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QStringLiteral(" | ")).toStdString();
}

// The empty program says what to do first, by what the workstation holds; once a championship is
// selected the hint goes.
TEST_F(MainWindowTest, TheFirstStepIsToldUntilAChampionshipIsSelected)
{
    const struct {
        const char *name;
        bool satellite;
        bool structure;
        const char *starts;
    } cases[] = {
        {"empty central", false, false, "Pour commencer : connectez-vous (Fichiers > Connexion...),"},
        {"empty satellite", true, false, "Poste satellite : pour commencer, importez les données du poste central"},
        {"structures downloaded", false, true, "Choisissez le championnat à organiser : Fichiers > Sélection"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        resetSession();
        // Emptied on each round, because the text depends on whether a structure is present and
        // the last case inserts one.
        iAccessDB->execSQL(QStringLiteral("DELETE FROM STRUCTURES"));
        if (c.structure)
            iAccessDB->execSQL(
                QStringLiteral("INSERT INTO STRUCTURES (NUMEC_STRUCTURE, NOM) VALUES ('S1', 'District')"));
        igSession.poste_satellite = c.satellite;
        create();
        auto *hint = widget<QLabel>("LabelPremierPas");
        // isHidden() and not isVisible(): the window itself is never shown here, so isVisible()
        // would be false for all its children, whereas isHidden() tells whether this label was
        // hidden itself.
        EXPECT_FALSE(hint->isHidden());
        EXPECT_TRUE(hint->text().startsWith(QString::fromUtf8(c.starts))) << hint->text().toStdString();
    }
    resetSession();
    // The row inserted by the last case is removed before the demo database is built over these
    // tables.
    iAccessDB->execSQL(QStringLiteral("DELETE FROM STRUCTURES"));
    demo(demoDatabase().championnatCourant);
    create();
    EXPECT_TRUE(widget<QLabel>("LabelPremierPas")->isHidden());
}

TEST_F(MainWindowTest, NoChampionshipHidesItsItems)
{
    create();
    // The sport label carries the sentence about the absent selection, while the championship
    // label stays empty.
    EXPECT_EQ(widget<QLabel>("LabelSportLibelle")->text(), QStringLiteral("Aucun championnat sélectionné"));
    EXPECT_TRUE(widget<QLabel>("LabelChampionnatLibelle")->text().isEmpty());
    EXPECT_TRUE(widget<QLabel>("ImageSport")->pixmap().isNull());
    for (QAction *a :
         {item("MnuFeuillesIndividuels"), item("MnuListedesEquipes"), item("MnuEditionResultats"),
          item("MnuJeuneOfficiel"), item("MnuPoulesDispatches"), item("MnuPoulesRencontres"),
          item("MnuTableauxDispatches"), item("MnuTableauxRencontres"), item("MnuListeAssosicationsSportives")})
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
}

TEST_F(MainWindowTest, DemoOutdoorAthleticsTopBandAndPanel)
{
    demo(demoDatabase().championnatCourant);
    create();
    const rChampionnat &c = igCurrentChampionnat.data;
    // The panel adds the structure's number to the title, whereas the top band shows the title
    // alone.
    EXPECT_EQ(panel(1), c.titre + QStringLiteral(" (structure : S0001)"));
    EXPECT_EQ(widget<QLabel>("LabelChampionnatLibelle")->text(), c.titre);
    // Two lines in one label: the sport followed by the championship's type, then the name of the
    // structure.
    EXPECT_EQ(widget<QLabel>("LabelSportLibelle")->text(), c.sport.nom + QStringLiteral(" - BM\n") + c.structure.nom);
    EXPECT_FALSE(widget<QLabel>("ImageSport")->pixmap().isNull());
    EXPECT_TRUE(item("MnuListeAssosicationsSportives")->isVisible()) << "outdoor athletics";
}

// The championship items follow the kind of the current championship.
TEST_F(MainWindowTest, ChampionshipItemsByKind)
{
    const rSportIds &ids = igUtilisateur.data.sport_identifiants;
    const QString equipe = QStringLiteral("Ind. et équipe");
    const QString indiv = QStringLiteral("Individuel");
    // One row per kind. The team list is expected where the mode includes teams and also for cross
    // in individual mode; the separate results item is expected for cross alone, and the pools for
    // the two racket sports.
    struct Case {
        const char *name;
        int sport;
        QString type, mode;
        QString saisie, feuilles; // feuilles: empty when the item is hidden
        bool equipes, resultats, jeunes, raquette, pp;
    };
    const QString perfs = QStringLiteral("Saisie des performances et édition des résultats...");
    const QString nage = QStringLiteral("Feuilles de nage...");
    const QString saisies = QStringLiteral("Feuilles de saisies...");
    const Case cases[] = {
        {"cross",
         ids.of(kf_Cross),
         {},
         indiv,
         QStringLiteral("Saisie des arrivées..."),
         {},
         true,
         true,
         false,
         false,
         false},
        {"swimming", ids.of(kf_Natation), {}, indiv, perfs, nage, false, false, false, false, true},
        {"swimming Critérium", ids.of(kf_Natation), QStringLiteral("Critérium"), indiv, perfs, nage, false, false,
         false, false, true},
        {"indoor athletics", ids.of(kf_AthleIndoor), {}, indiv, perfs, saisies, false, false, false, false, true},
        {"outdoor athletics", ids.of(kf_AthlePleinAir), QStringLiteral("CJ"), indiv, perfs, saisies, false, false,
         false, false, true},
        {"climbing", ids.of(kf_Escalade), {}, indiv, perfs, {}, false, false, true, false, true},
        {"team mountain bike", ids.of(kf_Vtt), {}, equipe, perfs, {}, true, false, false, false, true},
        {"badminton", ids.of(kf_Badminton), {}, indiv, perfs, {}, false, false, false, true, false},
        {"team table tennis", ids.of(kf_TennisTable), {}, equipe, perfs, {}, true, false, false, true, false},
        {"gymnastics Elite girls",
         ids.of(kf_Gymnastique),
         QStringLiteral("Elite Femme"),
         indiv,
         perfs,
         {},
         false,
         false,
         false,
         false,
         false},
    };
    create();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setCurrent(c.sport, c.type, c.mode);
        // Needed at each round: the window is created once before the loop, and setCurrent()
        // changes only the global record.
        form->adaptStatusBarPanelsAndMenus();
        EXPECT_EQ(item("MnuSaisieDesResultats")->text(), c.saisie);
        EXPECT_EQ(item("MnuFeuillesIndividuels")->isVisible(), !c.feuilles.isEmpty());
        // The text is compared only when the item should be visible; on a hidden item it is of no
        // consequence.
        if (!c.feuilles.isEmpty()) {
            EXPECT_EQ(item("MnuFeuillesIndividuels")->text(), c.feuilles);
        }
        EXPECT_EQ(item("MnuListedesEquipes")->isVisible(), c.equipes);
        EXPECT_EQ(item("MnuEditionResultats")->isVisible(), c.resultats);
        EXPECT_EQ(item("MnuJeuneOfficiel")->isVisible(), c.jeunes);
        EXPECT_EQ(item("MnuPoulesDispatches")->isVisible(), c.raquette);
        for (QAction *a : {item("MnuPoulesRencontres"), item("MnuTableauxDispatches"), item("MnuTableauxRencontres")})
            EXPECT_FALSE(a->isVisible());
        EXPECT_EQ(item("MnuProgrammePrevisionnel")->isVisible(), c.pp);
        // the championship current now decides, not the one current when the window was made
        EXPECT_EQ(item("MnuListeAssosicationsSportives")->isVisible(), QByteArray(c.name) == "outdoor athletics");
    }
}

// The panels' texts read whole, the championship's long name included: the short
// texts take their own room within their share of elevenths, the name what they leave.
TEST_F(MainWindowTest, TheStatusBarShowsTheChampionshipsNameWhole)
{
    demo(demoDatabase().championnatCourant);
    igCurrentChampionnat.data.titre =
        QStringLiteral("Championnat départemental d'athlétisme des collèges - Ille-et-Vilaine");
    // With the debug mode on, panel 4 has a text too and takes room from the championship's name,
    // which is the tighter case.
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        igSession.mode_debug = debug;
        create();
        form->show();
        form->resize(1366, 700);
        // The panels are shared out again for the new width, then the pending events are processed
        // so that the labels have their final geometry before they are measured.
        form->adaptStatusBarPanelsAndMenus();
        QApplication::processEvents();
        TStatusBar *bar = widget<TStatusBar>("StatusBar1");
        // The limits below are computed from this width, so the test stops here if the window did
        // not take the size asked for.
        ASSERT_EQ(bar->width(), 1366);
        int total = 0;
        for (int i = 0; i < bar->PanelCount(); ++i) {
            const QLabel *l = bar->Panel(i);
            const QMargins m = l->contentsMargins();
            if (!l->text().isEmpty()) {
                // The label must be at least as wide as its text drawn in its own font plus the
                // side margins; anything less would cut the text.
                EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()) + m.left() + m.right())
                    << i << " " << l->text().toStdString();
            }
            // Integer division: 1366 / 11 gives 124, so each panel but the championship's may take
            // at most 248 pixels. That panel is bounded only by the bar itself.
            EXPECT_LE(bar->PanelWidth(i), i == 1 ? bar->width() : 2 * (bar->width() / 11)) << i;
            total += bar->PanelWidth(i);
        }
        // The widths must fill the bar exactly. Eleven shares of 124 make 1364, so the two pixels
        // lost in the division have to end up in some panel.
        EXPECT_EQ(total, bar->width());
        EXPECT_TRUE(panel(1).startsWith(igCurrentChampionnat.data.titre));
        // The window on screen is destroyed before the next round builds its own; create() alone
        // would keep both until its assignment.
        form.reset();
    }
    // The session is global, so the mode is put back and not left on by the last round.
    igSession.mode_debug = false;
}

// ---- Creation

TEST_F(MainWindowTest, CreationByModeAndProfiles)
{
    create();
    EXPECT_FALSE(item("MenuOutils")->isVisible());
    EXPECT_FALSE(item("MnuModeDebug")->isVisible());
    EXPECT_FALSE(item("MnuCleanDatabase")->isVisible());
    EXPECT_FALSE(item("MnuEditionsCotations")->isEnabled()) << "the online points tables are off";
    EXPECT_FALSE(item("MnuListeAssosicationsSportives")->isVisible());
    EXPECT_FALSE(form->Caption().contains(QStringLiteral("[Arenov")));
    // This single call comes from creating the window, and it was made in silent mode.
    EXPECT_EQ(client.versionChecks, 1);
    EXPECT_TRUE(client.lastSilent);

    // The session is changed before the second window is created, because the debug items and the
    // caption are checked as creation leaves them. The server name "ts_test" is what turns into
    // "Tessor : TEST" in the caption.
    igSession.mode_debug = true;
    igSession.mode_developpement = true;
    igSession.ts_serveur = QStringLiteral("ts_test");
    create();
    EXPECT_EQ(client.versionChecks, 1) << "no version check in development mode";
    EXPECT_TRUE(item("MenuOutils")->isVisible());
    EXPECT_EQ(item("MenuOutils")->text(), QStringLiteral("[!Outils!]"));
    EXPECT_EQ(item("MnuModeDebug")->text(), QStringLiteral("[!Mode debug!]"));
    EXPECT_EQ(item("MnuCleanDatabase")->text(), QStringLiteral("[!Informations sur la base de données...!]"));
    EXPECT_TRUE(form->Caption().endsWith(QStringLiteral(" - [Arenov : PRODUCTION, Tessor : TEST]")));
}

// ---- Championship commands

TEST_F(MainWindowTest, DispatchByKindAndEmptyEntry)
{
    int config = 0;
    // One action serves two kinds. Only the BM kind is tried below; the counter shows whether the
    // command reached it.
    sportDispatch().registerAction({cs_AthlePleinAir_CJ, cs_AthlePleinAir_BM}, cc_Configuration, [&] { ++config; });
    create();

    item("MnuChanmpionnatConfig")->trigger();
    EXPECT_EQ(config, 0);
    ASSERT_EQ(dialogs.messages.size(), 1);
    // takeFirst() also empties the list, so the message is not found again by a later check.
    EXPECT_EQ(dialogs.messages.takeFirst(), QStringLiteral("Vous devez sélectionner un championnat !"));

    setCurrent(igUtilisateur.data.sport_identifiants.of(kf_AthlePleinAir), QStringLiteral("BM"),
               QStringLiteral("Individuel"));
    // The same window as before the championship was set, and without a refresh: the kind is
    // looked up when the command is triggered, not when the window is made.
    item("MnuChanmpionnatConfig")->trigger();
    EXPECT_EQ(config, 1);

    // a command the kind does not serve does nothing and says nothing; one its sport will serve
    // says that it is not available in this version
    const QString unavailable =
        QStringLiteral("Cette fonctionnalité n'est pas disponible dans cette version d'Arenov.");
    // The field told separates the two outcomes in which nothing opens: a message for a command
    // the sport is meant to have, silence for one it does not have. The identifier 99999 belongs
    // to no kind and so stays silent throughout.
    const struct {
        int sport;
        QString type;
        const char *item;
        bool told;
    } cases[] = {
        {igUtilisateur.data.sport_identifiants.of(kf_Cross), {}, "MnuChanmpionnatConfig", true},
        {igUtilisateur.data.sport_identifiants.of(kf_Cross), {}, "MnuSaisieDesResultats", true},
        {igUtilisateur.data.sport_identifiants.of(kf_Cross), {}, "MnuFeuillesIndividuels", false},
        {igUtilisateur.data.sport_identifiants.of(kf_Cross), {}, "MnuJeuneOfficiel", false},
        {igUtilisateur.data.sport_identifiants.of(kf_Cross), {}, "MnuPoulesDispatches", false},
        {igUtilisateur.data.sport_identifiants.of(kf_Cross), {}, "Calculdesaffectations1", false},
        {igUtilisateur.data.sport_identifiants.of(kf_Natation), QStringLiteral("Critérium"), "MnuFeuillesIndividuels",
         true},
        {igUtilisateur.data.sport_identifiants.of(kf_Natation), QStringLiteral("Critérium"), "Calculdesaffectations1",
         true},
        {igUtilisateur.data.sport_identifiants.of(kf_AthlePleinAir), QStringLiteral("BM"), "MnuSaisieDesResultats",
         true},
        {99999, {}, "MnuChanmpionnatConfig", false},
        {99999, {}, "MnuSaisieDesResultats", false},
        {99999, {}, "MnuFeuillesIndividuels", false},
    };
    for (const auto &c : cases) {
        setCurrent(c.sport, c.type, QStringLiteral("Individuel"));
        dialogs.messages.clear();
        item(c.item)->trigger();
        // Compares the whole list, so a second message would fail as well as a wrong one.
        EXPECT_EQ(dialogs.messages, c.told ? QStringList{unavailable} : QStringList()) << c.sport << " " << c.item;
    }
    // Still 1 after the loop: cross triggered the same configuration item and did not reach the
    // action registered for outdoor athletics.
    EXPECT_EQ(config, 1);
}

TEST_F(MainWindowTest, ResultsAskFirst)
{
    int resultats = 0;
    sportDispatch().registerAction(cs_Cross, cc_Resultats, [&] { ++resultats; });
    setCurrent(igUtilisateur.data.sport_identifiants.of(kf_Cross), {}, QStringLiteral("Individuel"));
    create();
    // One answer for each of the two triggers. After No the action is not called; after Yes it is,
    // and the question is the same both times.
    dialogs.answers = {mrNo, mrYes};
    item("MnuEditionResultats")->trigger();
    EXPECT_EQ(resultats, 0);
    item("MnuEditionResultats")->trigger();
    EXPECT_EQ(resultats, 1);
    EXPECT_EQ(dialogs.messages, QStringList(2, QStringLiteral("L'ensemble des résultats a-t-il été saisi ?")));
}

TEST_F(MainWindowTest, ResultUpload)
{
    bool answer = false;
    int uploads = 0;
    // Captures by reference, so each case below can choose what the upload returns and start its
    // count again. It is registered for cross only, which makes swimming the kind without upload
    // further down.
    sportDispatch().registerUpload(cs_Cross, [&] {
        ++uploads;
        return answer;
    });
    create();
    const QString noUser = QStringLiteral("Un utilisateur doit être connecté pour utiliser cette fonctionnalité !");
    // no second send suggested: it would send the same texts
    const QString sent =
        QStringLiteral("Les résultats ont été envoyés.\r\nVérifiez ensuite sur TESSOR que tout est correct.");

    // Neither a user nor a championship is set at this point, and only the first of the two
    // refusals is given.
    item("MnuEnvoyerLesResultats")->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{noUser}) << "the user comes before the championship";

    // The user's number alone is enough for the window to consider someone connected.
    igUtilisateur.data.numec = QStringLiteral("U1");
    dialogs.messages.clear();
    item("MnuEnvoyerLesResultats")->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Vous devez sélectionner un championnat !")});

    setCurrent(igUtilisateur.data.sport_identifiants.of(kf_Cross), {}, QStringLiteral("Individuel"),
               QStringLiteral("Cross départemental"));
    const QString confirm =
        QStringLiteral("Confirmez-vous l'envoi vers TESSOR des résultats de \"Cross départemental\" ?");
    struct Case {
        // The three ways through the command: refused at the question, so no upload; confirmed but
        // the upload returns false, so the window adds nothing after the question; confirmed and
        // true, so the closing message follows.
        int confirmation;
        bool uploadAnswer;
        int uploads;
        QStringList messages;
    };
    const Case cases[] = {
        {mrNo, true, 0, {confirm}},
        {mrYes, false, 1, {confirm}},
        {mrYes, true, 1, {confirm, sent}},
    };
    for (const Case &c : cases) {
        dialogs.messages.clear();
        dialogs.answers = {c.confirmation};
        uploads = 0;
        answer = c.uploadAnswer;
        item("MnuEnvoyerLesResultats")->trigger();
        EXPECT_EQ(uploads, c.uploads);
        EXPECT_EQ(dialogs.messages, c.messages);
    }

    // told before the question what a confirmation could not do: a sport the login profile has no
    // identifier for, a kind without upload
    const struct {
        int sportId;
        QString message;
    } refusals[] = {
        {4242, QStringLiteral("Votre profil de connexion n'a pas d'identifiant pour le sport de ce championnat (Sport) "
                              ": ses résultats ne peuvent pas être envoyés.\r\nVérifiez votre profil sur TESSOR, "
                              "puis reconnectez-vous.")},
        {igUtilisateur.data.sport_identifiants.of(kf_Natation),
         QStringLiteral("L'envoi des résultats n'est pas disponible pour ce type de championnat.")},
    };
    for (const auto &r : refusals) {
        // The "(Sport)" in the first expected message is the sport name that setCurrent() gives to
        // its championships.
        setCurrent(r.sportId, {}, QStringLiteral("Individuel"));
        dialogs.messages.clear();
        // A Yes is queued although no question should come: were one asked, it would be confirmed
        // and both the upload count and the message list would show it.
        dialogs.answers = {mrYes};
        uploads = 0;
        item("MnuEnvoyerLesResultats")->trigger();
        EXPECT_EQ(uploads, 0);
        EXPECT_EQ(dialogs.messages, QStringList{r.message});
    }
}

TEST_F(MainWindowTest, TeamListByKindAndParameter)
{
    int equipes = 0;
    shellWindows().equipes = [&] { ++equipes; };
    const rSportIds &ids = igUtilisateur.data.sport_identifiants;
    const QString refusal = QStringLiteral("Le championnat n'est pas configuré pour une gestion par équipe !");
    create();

    setCurrent(ids.of(kf_Cross), {}, QStringLiteral("Individuel"));
    item("MnuListedesEquipes")->trigger();
    EXPECT_EQ(equipes, 0) << "cross-country without a team type";
    EXPECT_EQ(dialogs.messages, QStringList{refusal});

    // Stored under S9 and 900, the structure and identifier setCurrent() uses, so it applies to
    // the current championship. With this parameter the command opens the list that it refused
    // just before, though the mode is still individual.
    setChampionnatParametre(QStringLiteral("S9"), 900, CHP_PARAM_CROSS_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
    item("MnuListedesEquipes")->trigger();
    EXPECT_EQ(equipes, 1);

    // Here the mode is enough, with no parameter of its own.
    setCurrent(ids.of(kf_TennisTable), {}, QStringLiteral("Ind. et équipe"));
    item("MnuListedesEquipes")->trigger();
    EXPECT_EQ(equipes, 2);
    // the clock of a team racket championship opens the team list too
    QTest::mouseDClick(widget<QLabel>("LabelQuickParticipantsEquipes"), Qt::LeftButton);
    EXPECT_EQ(equipes, 3);

    // The cross parameter stored above for championship 900 is still there, and it does not open
    // the list for another sport.
    setCurrent(ids.of(kf_Badminton), {}, QStringLiteral("Individuel"));
    dialogs.messages.clear();
    item("MnuListedesEquipes")->trigger();
    EXPECT_EQ(equipes, 3);
    EXPECT_EQ(dialogs.messages, QStringList{refusal});
}

TEST_F(MainWindowTest, ProvisionalProgrammeOfTheKindOrTheGeneralOne)
{
    int general = 0;
    int escalade = 0;
    // Two counters tell the paths apart: the general window of the shell, and the action
    // registered for one kind, which takes its place.
    shellWindows().programmePrevisionnel = [&] { ++general; };
    sportDispatch().registerAction(cs_Escalade, cc_ProgrammePrevisionnel, [&] { ++escalade; });
    create();
    item("MnuProgrammePrevisionnel")->trigger();
    EXPECT_EQ(general, 1) << "no championship";
    setCurrent(igUtilisateur.data.sport_identifiants.of(kf_Escalade), {}, QStringLiteral("Individuel"));
    item("MnuProgrammePrevisionnel")->trigger();
    EXPECT_EQ(escalade, 1);
    // mountain bike has its own window, not registered yet: the general one does not open in its place
    setCurrent(igUtilisateur.data.sport_identifiants.of(kf_Vtt), {}, QStringLiteral("Individuel"));
    item("MnuProgrammePrevisionnel")->trigger();
    EXPECT_EQ(general, 1);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Cette fonctionnalité n'est pas disponible dans cette version d'Arenov.")});
    dialogs.messages.clear();
    setCurrent(igUtilisateur.data.sport_identifiants.of(kf_AthlePleinAir), QStringLiteral("BM"),
               QStringLiteral("Individuel"));
    // Outdoor athletics has no action registered here either, but unlike mountain bike it falls
    // back on the general window, without a message.
    item("MnuProgrammePrevisionnel")->trigger();
    EXPECT_EQ(general, 2);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Emptying the database leaves the old record behind the identifier -9999: it is no kind any more.
TEST_F(MainWindowTest, NoKindBehindAnEmptyIdentifier)
{
    int jeunes = 0;
    int general = 0;
    sportDispatch().registerAction(cs_Escalade, cc_JeunesOfficiels, [&] { ++jeunes; });
    sportDispatch().registerAction(cs_Escalade, cc_ProgrammePrevisionnel, [&] { ++general; });
    // Adds 10 where the kind's own action adds 1, so the sum tells which one ran: 10 for the
    // general window, 1 for the kind's, 11 for both.
    shellWindows().programmePrevisionnel = [&] { general += 10; };
    setCurrent(igUtilisateur.data.sport_identifiants.of(kf_Escalade), {}, QStringLiteral("Individuel"));
    // Only the identifier is emptied; the sport still says climbing. The commands and the menus
    // must go by the identifier first.
    igCurrentChampionnat.data.identifiant = EMPTY_INT_ID;
    create();
    item("MnuJeuneOfficiel")->trigger();
    item("MnuProgrammePrevisionnel")->trigger();
    EXPECT_EQ(jeunes, 0);
    EXPECT_EQ(general, 10);
    EXPECT_FALSE(item("MnuJeuneOfficiel")->isVisible());
}

TEST_F(MainWindowTest, WindowsNotAvailableYetSaySo)
{
    setCurrent(igUtilisateur.data.sport_identifiants.of(kf_Cross), {}, QStringLiteral("Individuel"));
    create();
    item("Listedescomptitions1")->trigger();
    item("Associations1")->trigger();
    // Two triggers, two identical messages: both items go through the same refusal when no window
    // is registered for them.
    EXPECT_EQ(dialogs.messages, QStringList(2, featureUnavailableMessage()));

    QString numec;
    int id = 0;
    // Registered after the window was created, and still used by the next trigger. The callback
    // receives the structure and identifier of the current championship.
    shellWindows().competitions = [&](const QString &n, int i) {
        numec = n;
        id = i;
    };
    item("Listedescomptitions1")->trigger();
    EXPECT_EQ(numec, QStringLiteral("S9"));
    EXPECT_EQ(id, 900);
}

TEST_F(MainWindowTest, ConnectionRefusedOnSatelliteAndSecondaryInstance)
{
    create();
    // Set once the window is open: the refusal is decided at the moment of the command.
    igSession.poste_satellite = true;
    item("MnuConnexion")->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Connexion impossible depuis un poste satellite !")});

    igSession.poste_satellite = false;
    // An index of 1 is already a secondary instance here. The refusal covers both connecting and
    // import/export, and the registered import window must not open.
    igMutexForMultiLaunch.indice = 1;
    int imports = 0;
    shellWindows().importExportConsolidation = [&] { ++imports; };
    dialogs.messages.clear();
    item("MnuConnexion")->trigger();
    item("ImportExportConsolidation1")->trigger();
    EXPECT_EQ(imports, 0);
    // Checked with ASSERT first, since the loop would pass without testing anything on an empty
    // list.
    ASSERT_EQ(dialogs.messages.size(), 2);
    for (const QString &m : dialogs.messages)
        EXPECT_TRUE(m.contains(QStringLiteral("Vous devez être sur l'application PRINCIPALE"))) << m.toStdString();
}

TEST_F(MainWindowTest, VersionCheck)
{
    create();
    int downloads = 0;
    bool downloaded = true;
    // Captures the result by reference, so the same callback plays a failed download and then a
    // successful one.
    shellWindows().downloadUpdate = [&](const QString &) {
        ++downloads;
        return downloaded;
    };
    const QString upToDate = QStringLiteral("Votre logiciel est à jour !");
    const QString newer = QStringLiteral(
        "Une version plus récente est disponible.\r\n\r\nSouhaitez-vous faire la mise à jour maintenant ?");

    client.answer = vc_AJour;
    item("Misejour1")->trigger();
    // The list holds this message alone, which also shows that the check made at creation said
    // nothing.
    EXPECT_EQ(dialogs.messages, QStringList{upToDate});
    // Silent even for a check the user asked for: the window words the outcomes itself, including
    // the failure tested next.
    EXPECT_TRUE(client.lastSilent) << "the client never reports a failure itself";

    dialogs.messages.clear();
    client.answer = vc_Impossible;
    item("Misejour1")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("La vérification des mises à jour est impossible")));

    client.answer = vc_NouvelleVersion;
    // The last part of this address, Setup.exe, is the file name expected in the update folder
    // after the download.
    client.url = QStringLiteral("https://example.invalid/Setup.exe");
    dialogs.messages.clear();
    dialogs.answers = {mrNo};
    item("Misejour1")->trigger();
    EXPECT_EQ(downloads, 0);
    EXPECT_EQ(dialogs.messages, QStringList{newer});

    downloaded = false;
    dialogs.answers = {mrYes};
    item("Misejour1")->trigger();
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(terminated(), 0) << "a failed download leaves the program running";

    downloaded = true;
    dialogs.messages.clear();
    dialogs.answers = {mrYes};
    item("Misejour1")->trigger();
    // The question, then the message with the file's full path. The size is checked with ASSERT
    // because last() may not be called on an empty list.
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages.last().startsWith(
        QStringLiteral("La nouvelle version a été téléchargée dans le fichier :\r\n") +
        QDir::toNativeSeparators(GetCommonAppDataDirectoryUpdate() + QStringLiteral("Setup.exe"))));
    EXPECT_EQ(terminated(), 0) << "the program goes on";
    EXPECT_TRUE(opened().isEmpty()) << "the installer is not run";
}

TEST_F(MainWindowTest, BlankDatabase)
{
    demo(demoDatabase().championnatCourant);
    create();
    // Runs the query again at each call. The -1 satisfies neither the check for more than zero nor
    // the one for exactly zero, so it can't pass for an emptied table.
    const auto count = [] {
        return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM CHAMPIONNATS"), -1);
    };
    // The pattern ends in a wildcard, so the backup is found whatever follows the fixed part of
    // its name.
    const auto backups = [] {
        return QDir(GetCommonAppDataDirectoryBdd()).entryList({QStringLiteral("OBRIX.FDB-BDDVIERGE-*")}).size();
    };
    // Without a championship to begin with, the count of zero at the end would prove nothing.
    ASSERT_GT(count(), 0);
    dialogs.answers = {mrNo};
    // Cleared so that entry 0 is the default button of the question about to be asked; value(0)
    // also gives a plain default instead of failing if none was recorded.
    dialogs.defaultButtons.clear();
    item("MnuBddVierge")->trigger();
    EXPECT_EQ(dialogs.defaultButtons.value(0), mbNo) << "Enter answers No";
    EXPECT_GT(count(), 0);
    EXPECT_EQ(terminated(), 0);

    dialogs.answers = {mrYes};
    item("MnuBddVierge")->trigger();
    // After Yes the three effects are checked together: the championships are gone, one backup
    // exists and the program was asked to end once.
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(backups(), 1);
    EXPECT_EQ(terminated(), 1);
}

TEST_F(MainWindowTest, SatelliteBackToCentralTakesEffectAtNextStart)
{
    igSession.mode_debug = true;
    // A satellite is described twice, by the running session and by the stored parameter. Both are
    // set so that the test can see which one the command changes.
    igSession.poste_satellite = true;
    setParametre(PARAM_POSTE_SATELLITE, QStringLiteral("1"));
    create();
    item("Basculersatelitteencentral1")->trigger();
    // Only the stored parameter moves to "0". The session flag and panel 3 keep saying satellite
    // until the program is started again.
    EXPECT_EQ(getParametre(PARAM_POSTE_SATELLITE), QStringLiteral("0"));
    EXPECT_TRUE(igSession.poste_satellite);
    EXPECT_EQ(panel(3), QStringLiteral("POSTE SATELLITE [PRINCIPAL]"));
    item("EST1")->trigger();
    // The command writes the server name into the application's parameters, which are separate
    // from the database parameters read above.
    EXPECT_EQ(getApplicationParametre(APP_SERVEUR_TESSOR), QStringLiteral("ts_test"));
}

// The main window of an outdoor-athletics championship of the demo database,
// drawn offscreen into a picture ($ARENOV_SCREENSHOT names the file; the data folder otherwise).
TEST_F(MainWindowTest, ScreenshotOfTheDemoDatabase)
{
    demo(demoDatabase().championnatCourant);
    // in the program's own look, put back afterwards for the other tests
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    // Taken before the new look is applied. The style is kept by name and not by pointer, because
    // QApplication deletes the old style object when another is set.
    const QPalette palette = QApplication::palette();
    const QString styleName = QApplication::style()->name();
    applyVisualStyle(*app);
    // Puts the look back from its destructor, so that it also happens when an ASSERT below leaves
    // the test early.
    struct Restore {
        QApplication *app;
        QPalette palette;
        QString style;
        ~Restore()
        {
            app->setStyleSheet(QString());
            QApplication::setStyle(style);
            // Set after the style, because changing the application's style sets the palette
            // again.
            QApplication::setPalette(palette);
        }
    } restore{app, palette, styleName};
    create();
    form->resize(1100, 640);
    form->show();
    QApplication::processEvents();
    // Taken before the menu is opened, so this picture serves for the view without a menu and as
    // the base for the second one.
    QImage picture = form->grab().toImage();
    const QImage menu = [&] {
        // popup() returns at once, where exec() would wait for a choice. The events are processed
        // so that the menu is laid out before it is grabbed, and it is hidden again afterwards.
        widget<QMenu>("MenuChampionnats")->popup(form->mapToGlobal(QPoint(80, 30)));
        QApplication::processEvents();
        QImage m = widget<QMenu>("MenuChampionnats")->grab().toImage();
        widget<QMenu>("MenuChampionnats")->hide();
        return m;
    }();
    ASSERT_FALSE(picture.isNull());
    ASSERT_FALSE(menu.isNull());
    const QString target = qEnvironmentVariableIsSet("ARENOV_SCREENSHOT")
                               ? qEnvironmentVariable("ARENOV_SCREENSHOT")
                               : QDir(testDataFolder()).filePath(QStringLiteral("fMain.png"));
    // Saves the plain view beside the target: for a target of shots/fMain.png it writes
    // shots/fMain_sans_menu.png. completeBaseName() drops only the last extension, so dots inside
    // the name are kept.
    EXPECT_TRUE(picture.save(QFileInfo(target).path() + QStringLiteral("/") + QFileInfo(target).completeBaseName() +
                             QStringLiteral("_sans_menu.png")));
    // the open menu laid over the window, under its title
    {
        // The painter lives in a block of its own so that it has finished with the picture before
        // the picture is saved.
        QPainter p(&picture);
        // The left edge of the menu's title and the height of the bar place the menu where it
        // would drop down.
        const int x = widget<QMenuBar>("MainMenu")->actionGeometry(item("MenuChampionnats")).left();
        p.drawImage(QPoint(x, widget<QMenuBar>("MainMenu")->height()), menu);
    }
    EXPECT_TRUE(picture.save(target));
    EXPECT_EQ(panel(3), QStringLiteral("POSTE CENTRAL [PRINCIPAL]"));
    EXPECT_EQ(item("MnuFeuillesIndividuels")->text(), QStringLiteral("Feuilles de saisies..."));
}

} // namespace

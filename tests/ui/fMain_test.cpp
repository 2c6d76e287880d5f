#include "support/MainWindowShell.h"
#include "support/TestDatabase.h"

#include "core/DataModSGBD.h"
#include "core/aApplication.h"
#include "core/aChampionnatsParametres.h"
#include "core/aParametres.h"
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

namespace {

// A platform client that answers the version check from the test.
class TFakeClient : public IPlatformClient {
public:
    eVersionCheck answer = vc_AJour;
    QString url;
    int versionChecks = 0;
    bool lastSilent = false;
    bool sw_GetProfil(const QString &, const QString &) override { return false; }
    eVersionCheck sw_Get_AvailableVersionApplication(QString &sUrl, bool bSilence) override
    {
        ++versionChecks;
        lastSilent = bSilence;
        sUrl = url;
        return answer;
    }
};

class MainWindowTest : public TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        setDialogService(&dialogs);
        setPlatformClient(&client);
        resetUtilisateur();
        igUtilisateur.loadSportIds();
        shell = std::make_unique<TMainWindowShell>();
    }
    void TearDown() override
    {
        form.reset();
        shell.reset();
        resetUtilisateur();
        setPlatformClient(nullptr);
        setDialogService(nullptr);
        TDatabaseTest::TearDown();
    }

    TFormMain &create()
    {
        form = TFormBase::createForm<TFormMain>();
        return *form;
    }
    void demo(int championnat)
    {
        buildDemoDatabase(5);
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(championnat, demoDatabase().structureNumec));
    }
    // A current championship of the kind given by its sport, type and mode, without the database.
    static void setCurrent(int sportId, const QString &type, const QString &mode,
                           const QString &titre = QStringLiteral("Essai"))
    {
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
    QString panel(int i) const { return form->StatusBar1->PanelText(i); }

    TScriptedDialogService dialogs;
    TFakeClient client;
    std::unique_ptr<TFormMain> form;
    std::unique_ptr<TMainWindowShell> shell;
    int &terminated() { return shell->terminated; }
    QList<QUrl> &opened() { return shell->opened; }
};

// ---- Status bar and top band

TEST_F(MainWindowTest, StatusPanelsBySession)
{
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
             setParametre(PARAM_LOCAL_DATA_USER_TEXT, QStringLiteral("Jeanne Martin"));
             igUtilisateur.data.numec = QStringLiteral("U1");
             igUtilisateur.data.nom = QStringLiteral("Durand");
             igUtilisateur.data.prenom = QStringLiteral("Paul");
         },
         0, QStringLiteral("Durand Paul")},
        {"no championship", [] {}, 1, QStringLiteral("Aucun championnat sélectionné")},
        {"no results", [] {}, 2, QStringLiteral("Aucun résultat en local")},
        {"results",
         [] {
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
             igSession.mode_debug = true;
             igSession.mode_developpement = true;
         },
         4, QStringLiteral("MODE : DEBUG DEVELOPPEMENT")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        resetSession();
        resetUtilisateur();
        igMutexForMultiLaunch = recMutex();
        iAccessDB->execSQL(QStringLiteral("DELETE FROM PARAMETRES"));
        iAccessDB->execSQL(QStringLiteral("DELETE FROM RESULTATS"));
        c.set();
        create();
        EXPECT_EQ(panel(c.panel), c.expected);
        EXPECT_EQ(form->bExistResultats, panel(2) == QStringLiteral("Résultats présents en LOCAL"));
        EXPECT_EQ(form->statusBarHint(),
                  QStringList({panel(0), panel(1), panel(2), panel(3)}).join(QStringLiteral("\n\r")));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(MainWindowTest, NoChampionshipHidesItsItems)
{
    create();
    EXPECT_EQ(form->LabelSportLibelle->text(), QStringLiteral("Aucun championnat sélectionné"));
    EXPECT_TRUE(form->LabelChampionnatLibelle->text().isEmpty());
    EXPECT_TRUE(form->ImageSport->pixmap().isNull());
    for (QAction *a : {form->MnuFeuillesIndividuels, form->MnuListedesEquipes, form->MnuEditionResultats,
                       form->MnuJeuneOfficiel, form->MnuPoulesDispatches, form->MnuPoulesRencontres,
                       form->MnuTableauxDispatches, form->MnuTableauxRencontres})
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
}

TEST_F(MainWindowTest, DemoOutdoorAthleticsTopBandAndPanel)
{
    demo(demoDatabase().championnatCourant);
    create();
    const rChampionnat &c = igCurrentChampionnat.data;
    EXPECT_EQ(panel(1), c.titre + QStringLiteral(" (structure : S0001)"));
    EXPECT_EQ(form->LabelChampionnatLibelle->text(), c.titre);
    EXPECT_EQ(form->LabelSportLibelle->text(), c.sport.nom + QStringLiteral(" - BM\n") + c.structure.nom);
    EXPECT_FALSE(form->ImageSport->pixmap().isNull());
    EXPECT_TRUE(form->MnuListeAssosicationsSportives->isVisible()) << "decided at creation for outdoor athletics";
}

// The championship items follow the kind of the current championship.
TEST_F(MainWindowTest, ChampionshipItemsByKind)
{
    const rSportIds &ids = igUtilisateur.data.sport_identifiants;
    const QString equipe = QStringLiteral("Ind. et équipe");
    const QString indiv = QStringLiteral("Individuel");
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
        {"cross", ids.cross, {}, indiv, QStringLiteral("Saisie des arrivées..."), {}, true, true, false, false, false},
        {"swimming", ids.natation, {}, indiv, perfs, nage, false, false, false, false, true},
        {"swimming Critérium", ids.natation, QStringLiteral("Critérium"), indiv, perfs, nage, false, false, false,
         false, true},
        {"indoor athletics", ids.athletisme_salle, {}, indiv, perfs, saisies, false, false, false, false, true},
        {"outdoor athletics", ids.athletisme_plein_air, QStringLiteral("CJ"), indiv, perfs, saisies, false, false,
         false, false, true},
        {"climbing", ids.escalade, {}, indiv, perfs, {}, false, false, true, false, true},
        {"team mountain bike", ids.vtt, {}, equipe, perfs, {}, true, false, false, false, true},
        {"badminton", ids.badminton, {}, indiv, perfs, {}, false, false, false, true, false},
        {"team table tennis", ids.tennis_table, {}, equipe, perfs, {}, true, false, false, true, false},
        {"gymnastics Elite girls",
         ids.gymnastique,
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
        form->adaptStatusBarPanelsAndMenus();
        EXPECT_EQ(form->MnuSaisieDesResultats->text(), c.saisie);
        EXPECT_EQ(form->MnuFeuillesIndividuels->isVisible(), !c.feuilles.isEmpty());
        if (!c.feuilles.isEmpty()) {
            EXPECT_EQ(form->MnuFeuillesIndividuels->text(), c.feuilles);
        }
        EXPECT_EQ(form->MnuListedesEquipes->isVisible(), c.equipes);
        EXPECT_EQ(form->MnuEditionResultats->isVisible(), c.resultats);
        EXPECT_EQ(form->MnuJeuneOfficiel->isVisible(), c.jeunes);
        for (QAction *a : {form->MnuPoulesDispatches, form->MnuPoulesRencontres, form->MnuTableauxDispatches,
                           form->MnuTableauxRencontres})
            EXPECT_EQ(a->isVisible(), c.raquette);
        EXPECT_EQ(form->MnuProgrammePrevisionnel->isVisible(), c.pp);
    }
}

TEST_F(MainWindowTest, StatusBarWidthsInElevenths)
{
    create();
    form->show();
    form->resize(1100, 600);
    QApplication::processEvents();
    ASSERT_EQ(form->StatusBar1->width(), 1100);
    const int expected[] = {200, 300, 200, 200, 200};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(form->StatusBar1->PanelWidth(i), expected[i]) << i;
}

// ---- Creation

TEST_F(MainWindowTest, CreationByModeAndProfiles)
{
    create();
    EXPECT_FALSE(form->MenuOutils->menuAction()->isVisible());
    EXPECT_FALSE(form->MnuModeDebug->menuAction()->isVisible());
    EXPECT_FALSE(form->MnuCleanDatabase->isVisible());
    EXPECT_FALSE(form->MnuEditionsCotations->isEnabled()) << "the online points tables are off";
    EXPECT_FALSE(form->MnuListeAssosicationsSportives->isVisible());
    EXPECT_FALSE(form->Caption().contains(QStringLiteral("[Arenov")));
    EXPECT_EQ(client.versionChecks, 1);
    EXPECT_TRUE(client.lastSilent);

    igSession.mode_debug = true;
    igSession.mode_developpement = true;
    igSession.ts_serveur = QStringLiteral("ts_test");
    create();
    EXPECT_EQ(client.versionChecks, 1) << "no version check in development mode";
    EXPECT_TRUE(form->MenuOutils->menuAction()->isVisible());
    EXPECT_EQ(form->MenuOutils->menuAction()->text(), QStringLiteral("[!Outils!]"));
    EXPECT_EQ(form->MnuModeDebug->menuAction()->text(), QStringLiteral("[!Mode debug!]"));
    EXPECT_EQ(form->MnuCleanDatabase->text(), QStringLiteral("[!Informations sur la base de données...!]"));
    EXPECT_TRUE(form->Caption().endsWith(QStringLiteral(" - [Arenov : PRODUCTION, Tessor : TEST]")));
}

// ---- Championship commands

TEST_F(MainWindowTest, DispatchByKindAndEmptyEntry)
{
    int config = 0;
    sportDispatch().registerAction({cs_AthlePleinAir_CJ, cs_AthlePleinAir_BM}, cc_Configuration, [&] { ++config; });
    create();

    form->MnuChanmpionnatConfig->trigger();
    EXPECT_EQ(config, 0);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.takeFirst(), QStringLiteral("Vous devez sélectionner un championnat !"));

    setCurrent(igUtilisateur.data.sport_identifiants.athletisme_plein_air, QStringLiteral("BM"),
               QStringLiteral("Individuel"));
    form->MnuChanmpionnatConfig->trigger();
    EXPECT_EQ(config, 1);

    // a kind without an entry does nothing and says nothing
    for (int sport : {igUtilisateur.data.sport_identifiants.cross, 99999}) {
        setCurrent(sport, {}, QStringLiteral("Individuel"));
        for (QAction *a : {form->MnuChanmpionnatConfig, form->MnuSaisieDesResultats, form->MnuFeuillesIndividuels,
                           form->MnuJeuneOfficiel, form->MnuPoulesDispatches, form->Calculdesaffectations1})
            a->trigger();
    }
    EXPECT_EQ(config, 1);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(MainWindowTest, ResultsAskFirst)
{
    int resultats = 0;
    sportDispatch().registerAction(cs_Cross, cc_Resultats, [&] { ++resultats; });
    setCurrent(igUtilisateur.data.sport_identifiants.cross, {}, QStringLiteral("Individuel"));
    create();
    dialogs.answers = {mrNo, mrYes};
    form->MnuEditionResultats->trigger();
    EXPECT_EQ(resultats, 0);
    form->MnuEditionResultats->trigger();
    EXPECT_EQ(resultats, 1);
    EXPECT_EQ(dialogs.messages, QStringList(2, QStringLiteral("L'ensemble des résultats a-t-il été saisi ?")));
}

TEST_F(MainWindowTest, ResultUpload)
{
    bool answer = false;
    int uploads = 0;
    sportDispatch().registerUpload(cs_Cross, [&] {
        ++uploads;
        return answer;
    });
    create();
    const QString noUser = QStringLiteral("Un utilisateur doit être connecté pour utiliser cette fonctionnalité !");
    const QString sent =
        QStringLiteral("Les résultats ont été envoyés.\r\nSi vous avez des équipes dans votre championnat, faites un "
                       "nouvel envoi.\r\nVérifier ensuite sur TESSOR que tout est correct.");

    form->MnuEnvoyerLesResultats->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{noUser}) << "the user comes before the championship";

    igUtilisateur.data.numec = QStringLiteral("U1");
    dialogs.messages.clear();
    form->MnuEnvoyerLesResultats->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Vous devez sélectionner un championnat !")});

    setCurrent(igUtilisateur.data.sport_identifiants.cross, {}, QStringLiteral("Individuel"),
               QStringLiteral("Cross départemental"));
    const QString confirm =
        QStringLiteral("Confirmez-vous l'envoi vers TESSOR des résultats de \"Cross départemental\" ?");
    struct Case {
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
        form->MnuEnvoyerLesResultats->trigger();
        EXPECT_EQ(uploads, c.uploads);
        EXPECT_EQ(dialogs.messages, c.messages);
    }
}

TEST_F(MainWindowTest, TeamListByKindAndParameter)
{
    int equipes = 0;
    shellWindows().equipes = [&] { ++equipes; };
    const rSportIds &ids = igUtilisateur.data.sport_identifiants;
    const QString refusal = QStringLiteral("Le championnat n'est pas configurer pour une gestion par équipe !");
    create();

    setCurrent(ids.cross, {}, QStringLiteral("Individuel"));
    form->MnuListedesEquipes->trigger();
    EXPECT_EQ(equipes, 0) << "cross-country without a team type";
    EXPECT_EQ(dialogs.messages, QStringList{refusal});

    setChampionnatParametre(QStringLiteral("S9"), 900, CHP_PARAM_CROSS_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
    form->MnuListedesEquipes->trigger();
    EXPECT_EQ(equipes, 1);

    setCurrent(ids.tennis_table, {}, QStringLiteral("Ind. et équipe"));
    form->MnuListedesEquipes->trigger();
    EXPECT_EQ(equipes, 2);
    // the clock of a team racket championship opens the team list too
    QTest::mouseDClick(form->LabelQuickParticipantsEquipes, Qt::LeftButton);
    EXPECT_EQ(equipes, 3);

    setCurrent(ids.badminton, {}, QStringLiteral("Individuel"));
    dialogs.messages.clear();
    form->MnuListedesEquipes->trigger();
    EXPECT_EQ(equipes, 3);
    EXPECT_EQ(dialogs.messages, QStringList{refusal});
}

TEST_F(MainWindowTest, ProvisionalProgrammeOfTheKindOrTheGeneralOne)
{
    int general = 0;
    int escalade = 0;
    shellWindows().programmePrevisionnel = [&] { ++general; };
    sportDispatch().registerAction(cs_Escalade, cc_ProgrammePrevisionnel, [&] { ++escalade; });
    create();
    form->MnuProgrammePrevisionnel->trigger();
    EXPECT_EQ(general, 1) << "no championship";
    setCurrent(igUtilisateur.data.sport_identifiants.escalade, {}, QStringLiteral("Individuel"));
    form->MnuProgrammePrevisionnel->trigger();
    EXPECT_EQ(escalade, 1);
    // mountain bike has its own window, not registered yet: nothing opens
    setCurrent(igUtilisateur.data.sport_identifiants.vtt, {}, QStringLiteral("Individuel"));
    form->MnuProgrammePrevisionnel->trigger();
    EXPECT_EQ(general, 1);
    setCurrent(igUtilisateur.data.sport_identifiants.athletisme_plein_air, QStringLiteral("BM"),
               QStringLiteral("Individuel"));
    form->MnuProgrammePrevisionnel->trigger();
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
    shellWindows().programmePrevisionnel = [&] { general += 10; };
    setCurrent(igUtilisateur.data.sport_identifiants.escalade, {}, QStringLiteral("Individuel"));
    igCurrentChampionnat.data.identifiant = EMPTY_INT_ID;
    create();
    form->MnuJeuneOfficiel->trigger();
    form->MnuProgrammePrevisionnel->trigger();
    EXPECT_EQ(jeunes, 0);
    EXPECT_EQ(general, 10);
    EXPECT_FALSE(form->MnuJeuneOfficiel->isVisible());
}

TEST_F(MainWindowTest, WindowsNotAvailableYetSaySo)
{
    setCurrent(igUtilisateur.data.sport_identifiants.cross, {}, QStringLiteral("Individuel"));
    create();
    form->Listedescomptitions1->trigger();
    form->Associations1->trigger();
    EXPECT_EQ(dialogs.messages, QStringList(2, featureUnavailableMessage()));

    QString numec;
    int id = 0;
    shellWindows().competitions = [&](const QString &n, int i) {
        numec = n;
        id = i;
    };
    form->Listedescomptitions1->trigger();
    EXPECT_EQ(numec, QStringLiteral("S9"));
    EXPECT_EQ(id, 900);
}

TEST_F(MainWindowTest, ConnectionRefusedOnSatelliteAndSecondaryInstance)
{
    create();
    igSession.poste_satellite = true;
    form->MnuConnexion->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Connexion impossible depuis un poste satellite !")});

    igSession.poste_satellite = false;
    igMutexForMultiLaunch.indice = 1;
    int imports = 0;
    shellWindows().importExportConsolidation = [&] { ++imports; };
    dialogs.messages.clear();
    form->MnuConnexion->trigger();
    form->ImportExportConsolidation1->trigger();
    EXPECT_EQ(imports, 0);
    ASSERT_EQ(dialogs.messages.size(), 2);
    for (const QString &m : dialogs.messages)
        EXPECT_TRUE(m.contains(QStringLiteral("Vous devez être sur l'application PRINCIPALE"))) << m.toStdString();
}

TEST_F(MainWindowTest, VersionCheck)
{
    create();
    int downloads = 0;
    bool downloaded = true;
    shellWindows().downloadUpdate = [&](const QString &) {
        ++downloads;
        return downloaded;
    };
    const QString upToDate = QStringLiteral("Votre logiciel est à jour !");
    const QString newer = QStringLiteral(
        "Une version plus récente est disponible.\r\n\r\nSouhaitez-vous faire la mise à jour maintenant ?");

    client.answer = vc_AJour;
    form->Misejour1->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{upToDate});
    EXPECT_TRUE(client.lastSilent) << "the client never reports a failure itself";

    dialogs.messages.clear();
    client.answer = vc_Impossible;
    form->Misejour1->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("La vérification des mises à jour est impossible")));

    client.answer = vc_NouvelleVersion;
    client.url = QStringLiteral("https://example.invalid/Setup.exe");
    dialogs.messages.clear();
    dialogs.answers = {mrNo};
    form->Misejour1->trigger();
    EXPECT_EQ(downloads, 0);
    EXPECT_EQ(dialogs.messages, QStringList{newer});

    downloaded = false;
    dialogs.answers = {mrYes};
    form->Misejour1->trigger();
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(terminated(), 0) << "a failed download leaves the program running";

    downloaded = true;
    dialogs.messages.clear();
    dialogs.answers = {mrYes};
    form->Misejour1->trigger();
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
    const auto count = [] {
        return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM CHAMPIONNATS"), -1);
    };
    const auto backups = [] {
        return QDir(GetCommonAppDataDirectoryBdd()).entryList({QStringLiteral("OBRIX.FDB-BDDVIERGE-*")}).size();
    };
    ASSERT_GT(count(), 0);
    dialogs.answers = {mrNo};
    dialogs.defaultButtons.clear();
    form->MnuBddVierge->trigger();
    EXPECT_EQ(dialogs.defaultButtons.value(0), mbNo) << "Enter answers No";
    EXPECT_GT(count(), 0);
    EXPECT_EQ(terminated(), 0);

    dialogs.answers = {mrYes};
    form->MnuBddVierge->trigger();
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(backups(), 1);
    EXPECT_EQ(terminated(), 1);
}

TEST_F(MainWindowTest, SatelliteBackToCentralTakesEffectAtNextStart)
{
    igSession.mode_debug = true;
    igSession.poste_satellite = true;
    setParametre(PARAM_POSTE_SATELLITE, QStringLiteral("1"));
    create();
    form->Basculersatelitteencentral1->trigger();
    EXPECT_EQ(getParametre(PARAM_POSTE_SATELLITE), QStringLiteral("0"));
    EXPECT_TRUE(igSession.poste_satellite);
    EXPECT_EQ(panel(3), QStringLiteral("POSTE SATELLITE [PRINCIPAL]"));
    form->EST1->trigger();
    EXPECT_EQ(getApplicationParametre(APP_SERVEUR_TESSOR), QStringLiteral("ts_test"));
}

// The main window of an outdoor-athletics championship of the demo database,
// drawn offscreen into a picture ($ARENOV_SCREENSHOT names the file; the data folder otherwise).
TEST_F(MainWindowTest, ScreenshotOfTheDemoDatabase)
{
    demo(demoDatabase().championnatCourant);
    // in the program's own look, put back afterwards for the other tests
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    const QPalette palette = QApplication::palette();
    const QString styleName = QApplication::style()->name();
    applyVisualStyle(*app);
    struct Restore {
        QApplication *app;
        QPalette palette;
        QString style;
        ~Restore()
        {
            app->setStyleSheet(QString());
            QApplication::setStyle(style);
            QApplication::setPalette(palette);
        }
    } restore{app, palette, styleName};
    create();
    form->resize(1100, 640);
    form->show();
    QApplication::processEvents();
    QImage picture = form->grab().toImage();
    const QImage menu = [&] {
        form->MenuChampionnats->popup(form->mapToGlobal(QPoint(80, 30)));
        QApplication::processEvents();
        QImage m = form->MenuChampionnats->grab().toImage();
        form->MenuChampionnats->hide();
        return m;
    }();
    ASSERT_FALSE(picture.isNull());
    ASSERT_FALSE(menu.isNull());
    const QString target = qEnvironmentVariableIsSet("ARENOV_SCREENSHOT")
                               ? qEnvironmentVariable("ARENOV_SCREENSHOT")
                               : QDir(testDataFolder()).filePath(QStringLiteral("fMain.png"));
    EXPECT_TRUE(picture.save(QFileInfo(target).path() + QStringLiteral("/") + QFileInfo(target).completeBaseName() +
                             QStringLiteral("_sans_menu.png")));
    // the open menu laid over the window, under its title
    {
        QPainter p(&picture);
        const int x = form->MainMenu->actionGeometry(form->MenuChampionnats->menuAction()).left();
        p.drawImage(QPoint(x, form->MainMenu->height()), menu);
    }
    EXPECT_TRUE(picture.save(target));
    EXPECT_EQ(panel(3), QStringLiteral("POSTE CENTRAL [PRINCIPAL]"));
    EXPECT_EQ(form->MnuFeuillesIndividuels->text(), QStringLiteral("Feuilles de saisies..."));
}

} // namespace

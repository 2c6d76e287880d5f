// The outdoor entry and configuration windows offscreen: the commands'
// refusals and the heat calculator's failure on a small championship, then
// the demonstration championship end to end from the main window: configure,
// enter, assign heats, type a performance, print results and rankings after
// their questions, print for the press, write the workbook and, in debug
// mode, the platform's texts as files.

#include "sports/athletics/fAthlePleinAirInput.h"
#include "support/GridCheck.h"

#include "core/aChampionnatsParametres.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "exchange/uFileChoice.h"
#include "exchange/uPlatformClient.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "printing/dmTools.h"
#include "printing/engine/ReportPrepared.h"
#include "printing/engine/ReportPreview.h"
#include "rules/rgInscriptionsHooks.h"
#include "sports/athletics/fAthlePleinAirConfiguration.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "sports/athletics/rules/uAthlePleinAirDemo.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "sports/athletics/uExportResultatsAthlePleinAir.h"
#include "sports/athletics/uSportAthletisme.h"
#include "support/InscriptionsFixture.h"
#include "support/MainWindowShell.h"
#include "support/ModalScript.h"
#include "support/OfflineClient.h"
#include "support/PrintSteps.h"
#include "support/ScopeStep.h"
#include "support/SportKinds.h"
#include "support/SportsLectures.h"
#include "ui/cEditors.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fDisplayMemo.h"
#include "ui/fMain.h"
#include "ui/fModeImpression.h"
#include "ui/uSetupServices.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

ModalScript::Step impressionGlobale()
{
    return [](QWidget *w) {
        auto *f = modalWindow<TFormModeImpression>(w);
        ASSERT_TRUE(f);
        f->btnAll->click();
    };
}

// A heat calculator that fails.
class TFormEchec : public TFormAthlePleinAirInput {
public:
    using TFormAthlePleinAirInput::TFormAthlePleinAirInput;
    int appels = 0;
    void affectation_serie_et_couloir(int, int, int, bool) override
    {
        ++appels;
        EXPECT_FALSE(btnSerieCouloir->isEnabled());
        throw std::runtime_error("Calcul des séries impossible : 12 couloirs demandés");
    }
};

class AthlePleinAirInputFormTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TFormEchec> form;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        igEpreuvesParametres.clear();
        championnat(cs_AthlePleinAir_CJ);
        epreuve(1, QStringLiteral("CJG"), 1, QStringLiteral("100M"), QStringLiteral("VITESSE"));
        eleve(QStringLiteral("E1"), QStringLiteral("NOM1"), QStringLiteral("Léa"), GENRE_F);
        inscrire(QStringLiteral("E1"), 1, 1);
        form = TFormBase::createForm<TFormEchec>();
    }
    void TearDown() override
    {
        form.reset();
        igEpreuvesParametres.clear();
        TInscriptionsTest::TearDown();
    }
};

TEST_F(AthlePleinAirInputFormTest, RefusalsWithoutARoundAndACalculatorFailure)
{
    EXPECT_FALSE(form->btnJSON->isVisibleTo(form.get())) << "debug mode only";
    const struct {
        QAction *action;
        const char *message;
    } cases[] = {
        {form->MnuAffecterSeries, "Vous devez préciser le tour concerné pour l'affectation des séries !"},
        {form->BtnImpressionFeuillesSaisie,
         "Vous devez préciser le tour concerné pour l'impression des feuilles de performances !"},
        {form->btnPrintFeuillePerf, "Vous devez préciser le tour concerné par l'impression !"},
    };
    for (const auto &c : cases) {
        dialogs.messages.clear();
        c.action->trigger();
        EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(form->btnPrint->isEnabled());
    }
    EXPECT_EQ(form->appels, 0);

    // every competition of round 1: the calculator's text told, the button back
    form->saisie().selectHeaderIdentifiants.tour.current = TOUR_SERIE;
    dialogs.messages.clear();
    form->MnuAffecterSeries->trigger();
    EXPECT_EQ(form->appels, 1);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Calcul des séries impossible : 12 couloirs demandés")});
    EXPECT_TRUE(form->btnSerieCouloir->isEnabled());

    // the points verification: a row without team asks before printing every team
    QList<int> equipes;
    sportHooks().participants.printVerificationCotations.set(
        cs_AthlePleinAir_CJ, [&equipes](TInscriptions &, int nEquipeId) { equipes << nEquipeId; });
    auto &sel = form->saisie().selectHeaderIdentifiants;
    form->saisie().initInscriptions();
    form->saisie().selectInscription(form->saisie().iInscriptions->item(0)->data, TOUR_SERIE);
    form->onChangeCompetition();
    form->vstListe->SetFocusedNode(form->vstListe->GetFirst());
    for (int reponse : {mrNo, mrYes}) {
        dialogs.messages.clear();
        dialogs.answers = {reponse};
        form->MnuVerificationCotations->trigger();
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Aucune équipe pour le participant sélectionné !\r\n"
                                                               "Souhaitez-vous lancer l'impression de toutes les "
                                                               "équipes ?")});
        EXPECT_TRUE(form->btnPrint->isEnabled());
    }
    EXPECT_EQ(equipes, QList<int>{EMPTY_INT_ID});
    sportHooks().participants.printVerificationCotations.clear();

    // no bib column for relays, shown again for an individual event
    for (bool relais : {true, false}) {
        sel.competition.id = 1;
        sel.competition.is_relais = relais;
        form->onChangeCompetition();
        EXPECT_EQ(form->vstListe->ColumnVisible(apc_Dossard), !relais);
    }
}

TEST_F(AthlePleinAirInputFormTest, ResultsAndRankingsReachTheirPreviews)
{
    installShippedReports();
    registerInscriptionsRules(sportHooks()); // the ranking asks the kind's rules
    registerSportsRules(sportHooks());
    resultat(QStringLiteral("E1"), 1, getCurrentChampionnatResultatEpreuveField(1),
             TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, 1250);
    resultat(QStringLiteral("E1"), 1, getCurrentChampionnatResultatEpreuveField(1),
             TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PLACE, 1);
    form->saisie().initInscriptions();
    form->saisie().selectInscription(form->saisie().iInscriptions->item(0)->data, TOUR_SERIE);
    form->onChangeCompetition();
    {
        ModalScript script({impressionGlobale()});
        form->Imprimerlesrsultats1->trigger();
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_TRUE(previewPdfText().contains(QStringLiteral("NOM1")))
        << dialogs.messages.join(QLatin1Char('|')).toStdString();
    closePrintPreviews();
    // the round and the competition asked, the ranking of that round
    {
        ModalScript script({scope(pi_courante), scope(pi_courante)});
        form->MnuPrintClassement->trigger();
        EXPECT_EQ(script.remaining(), 0);
    }
    const QString classement = previewPdfText();
    EXPECT_TRUE(classement.contains(QStringLiteral("NOM1")))
        << classement.left(300).toStdString() << dialogs.messages.join(QLatin1Char('|')).toStdString();
    closePrintPreviews();
    EXPECT_TRUE(form->btnPrint->isEnabled());
    sportHooks().clear();
}

// ---------------------------------------------------------------- the demonstration championship

class AthlePleinAirDemoTest : public TDatabaseTest {
protected:
    TScriptedDialogService dialogs;
    TOfflineClient client;
    std::unique_ptr<TMainWindowShell> shell;
    std::unique_ptr<TFormMain> main;
    QString workbook;
    bool cadetsJuniors = false; // the demo with its CJ championship

    void SetUp() override
    {
        TDatabaseTest::SetUp();
        setDialogService(&dialogs);
        setPlatformClient(&client);
        resetUtilisateur();
        shell = std::make_unique<TMainWindowShell>(); // it forgets the current championship
        rDemoOptions options;
        options.eleves = 50; // enough of one association and category for the formed teams
        options.tousLesTypes = cadetsJuniors;
        options.cadetsJuniors = cadetsJuniors ? 24 : 0;
        buildDemoDatabase(options);
        igUtilisateur.loadSportIds();
        installShippedReports();
        TSportRegistration r{sportDispatch(), shellWindows(), sportHooks(), exportResultatsBuilders()};
        registerInscriptionsRules(sportHooks());
        registerSportsRules(sportHooks());
        registerSportAthletisme(r);
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(demoDatabase().championnatCourant,
                                                                demoDatabase().structureNumec));
        igEpreuvesParametres.initialiseCurrentChampionnat();
        workbook = QDir(testDataFolder()).filePath(QStringLiteral("athle.xls"));
        fileChoice().save = [this](const QString &, const QString &, const QString &) { return workbook; };
        igSession.mode_debug = true;
    }
    void TearDown() override
    {
        igSession.mode_debug = false;
        fileChoice().save = nullptr;
        closePrintPreviews();
        main.reset();
        shell.reset();
        sportDispatch().clear();
        sportHooks().clear();
        igEpreuvesParametres.clear();
        resetUtilisateur();
        setPlatformClient(nullptr);
        setDialogService(nullptr);
        TDatabaseTest::TearDown();
    }
    QAction *item(const char *name) const
    {
        auto *a = main->findChild<QAction *>(QString::fromLatin1(name));
        if (!a)
            throw std::runtime_error(std::string("no item ") + name);
        return a;
    }
    QStringList errors() const
    {
        QStringList out;
        for (const QString &m : dialogs.messages)
            if (m.startsWith(QStringLiteral("Erreur")) || m.startsWith(QStringLiteral("Impossible")))
                out << m;
        return out;
    }
    // The window on the first individual sprint, or the first relay, of the demo, in its heats.
    void choisir(TFormAthlePleinAirInput &f, bool bRelais = false)
    {
        TRgAthlePleinAirListHeaderInput &s = f.saisie();
        s.initInscriptions();
        for (int i = 0; i < s.iInscriptions->count(); ++i) {
            const rInscription &d = s.iInscriptions->item(i)->data;
            if (d.competition.is_relais != bRelais || (!bRelais && d.groupes != QStringLiteral("VITESSE")))
                continue;
            s.selectInscription(d, TOUR_SERIE);
            f.onChangeCompetition();
            return;
        }
        FAIL() << (bRelais ? "no relay in the demo" : "no sprint in the demo");
    }
};

TEST_F(AthlePleinAirDemoTest, ConfigureEnterPrintAndExportFromTheMainWindow)
{
    main = TFormBase::createForm<TFormMain>();

    // configure: the rows of the championship, saved as shown
    int lignes = 0;
    {
        ModalScript script({[&](QWidget *w) {
            auto *f = modalWindow<TFormAthlePleinAirConfiguration>(w);
            ASSERT_TRUE(f);
            lignes = f->vstListe->TotalCount();
            f->btnSave->click();
        }});
        item("MnuChanmpionnatConfig")->trigger();
        EXPECT_EQ(script.remaining(), 0) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_GT(lignes, 0);
    EXPECT_EQ(errors(), QStringList());

    // enter: heats, a performance, the prints, the press, the workbook and the texts
    QString resultats;
    QStringList fichiers;
    int textes = 0;
    {
        ModalScript script({[&](QWidget *w) {
            auto *f = modalWindow<TFormAthlePleinAirInput>(w);
            ASSERT_TRUE(f);
            EXPECT_TRUE(f->windowTitle().contains(QStringLiteral("Saisie des performances")));
            choisir(*f);
            ASSERT_GT(f->vstListe->TotalCount(), 0);
            {
                ModalScript scopes({scope(pi_courante)});
                f->MnuAffecterSeries->trigger();
            }
            PVirtualNode n = f->vstListe->GetFirst();
            EXPECT_GT(f->row(n)->tour.serie, 0);
            ASSERT_TRUE(f->vstListe->EditNode(n, apc_Performance));
            auto link = std::dynamic_pointer_cast<TPropertyEditLink>(f->vstListe->EditLink());
            ASSERT_TRUE(link && link->edit());
            link->edit()->setText(QStringLiteral("1111"));
            ASSERT_TRUE(f->vstListe->EndEditNode());
            EXPECT_EQ(f->row(n)->tour.performance, 1111);
            {
                ModalScript impression({impressionGlobale()});
                f->Imprimerlesrsultats1->trigger();
            }
            resultats = previewPdfText();
            closePrintPreviews();
            {
                ModalScript perimetres({scope(pi_courante), scope(pi_courante)});
                f->MnuPrintClassement->trigger();
                EXPECT_EQ(perimetres.remaining(), 0);
            }
            closePrintPreviews();
            f->MnuPresse->trigger();
            closePrintPreviews();
            f->MnuExportExcel->trigger();
            EXPECT_TRUE(f->btnJSON->isVisible());
            f->btnJSON->click();
            fichiers = QDir(GetCommonAppDataDirectoryLogs() + QStringLiteral("debug/"))
                           .entryList({QStringLiteral("*_getJSonExportResultats.txt")}, QDir::Files);
            TRgAthlePleinAirResultats calcul;
            TRgAthlePleinAirResultatsFeedback feedback;
            calcul.calculateResultats(*f->saisie().iInscriptions, &feedback);
            textes = int(athlePleinAirTextes(calcul).size());
            f->btnClose->click();
        }});
        item("MnuSaisieDesResultats")->trigger();
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_EQ(errors(), QStringList());
    // the results reach their preview (their pages are the print module's: its own tests read them)
    EXPECT_NE(resultats, QStringLiteral("<no preview>"));
    EXPECT_TRUE(dialogs.messages.contains(QStringLiteral("Export terminé")));
    QFile f(workbook);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int lignesClasseur = 0;
    QXmlStreamReader xml(f.readAll());
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Row"))
            ++lignesClasseur;
    EXPECT_FALSE(xml.hasError());
    EXPECT_GT(lignesClasseur, 1);
    // one file per round-1 ranking, per sub-championship, and the challenges
    EXPECT_GT(textes, 1);
    EXPECT_EQ(fichiers.size(), textes);
    EXPECT_EQ(fichiers.filter(QStringLiteral("_challenges_")).size(), 1)
        << fichiers.join(QLatin1Char(' ')).toStdString();

    // the sheets' command opens the same window in its own mode
    {
        QString titre;
        ModalScript script({[&](QWidget *w) {
            auto *f = modalWindow<TFormAthlePleinAirInput>(w);
            ASSERT_TRUE(f);
            titre = f->windowTitle();
            f->btnClose->click();
        }});
        item("MnuFeuillesIndividuels")->trigger();
        EXPECT_TRUE(titre.contains(QStringLiteral("Feuilles individuelles de performances"))) << titre.toStdString();
    }
}

// The demo's sprint heats as a user reads them on a 1366-pixel screen: every header
// whole, every row as tall as its three-line cells, and a state in the place cell whole
// in the bold it is painted in.
TEST_F(AthlePleinAirDemoTest, TheEntryGridReadsWhole)
{
    auto f = TFormBase::createForm<TFormAthlePleinAirInput>();
    choisir(*f);
    ASSERT_GT(f->vstListe->TotalCount(), 3);
    const TRgListHeaderInput::TRows rows = f->rows();
    const int etats[] = {ETAT_DISQUALIFIE, ETAT_ABANDON, ETAT_NON_PARTANT};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(f->saisie().setEtat(rows, *rows[i], etats[i], false));
    f->fillData();
    for (const int largeur : {1366, 1024}) {
        SCOPED_TRACE(largeur);
        f->resize(largeur, 740);
        f->show();
        EXPECT_EQ(gridReadingFaults(f->vstListe), QStringList());
        EXPECT_EQ(gridCutWords(f->vstListe), QStringList());
    }
    QStringList places;
    for (PVirtualNode n = f->vstListe->GetFirst(); n; n = f->vstListe->GetNext(n))
        places << f->vstListe->OnGetText(f->vstListe, n, apc_Place).section(QStringLiteral("\r\n"), 0, 0);
    for (const char *etat : {"Disqualifié", "Abandon", "Non partant"})
        EXPECT_TRUE(places.contains(QString::fromUtf8(etat))) << places.join(u'|').toStdString();
}

class AthlePleinAirDemoCJTest : public AthlePleinAirDemoTest {
protected:
    AthlePleinAirDemoCJTest() { cadetsJuniors = true; }
};

// The CJ championship's results as printed from its entry window: each block titled by its
// competition and its event (a competition alone, "CJF", would title every event the same),
// every entry of the window's event in it.
TEST_F(AthlePleinAirDemoCJTest, TheResultsPrintTitlesEachBlockByItsEvent)
{
    igSession.mode_debug = false; // debug mode marks the association texts
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_ATHLE_PLEIN_AIR_CHAMPIONNAT_CJ,
                                                            demoDatabase().structureNumec));
    ASSERT_EQ(igCurrentChampionnat.data.identifiant, DEMO_ATHLE_PLEIN_AIR_CHAMPIONNAT_CJ);
    igEpreuvesParametres.initialiseCurrentChampionnat();
    auto f = TFormBase::createForm<TFormAthlePleinAirInput>();
    choisir(*f);
    ASSERT_GT(f->vstListe->TotalCount(), 0);
    const rInscriptionIdentifiants &sel = f->saisie().selectHeaderIdentifiants;
    QStringList eleves;
    for (PVirtualNode n = f->vstListe->GetFirst(); n; n = f->vstListe->GetNext(n))
        eleves << f->row(n)->eleve.nom + QLatin1Char(' ') + f->row(n)->eleve.prenom;
    // the CJ formed teams are scored for the Critérium: its report follows the print
    QStringList pointages;
    {
        ModalScript impression({impressionGlobale(), [&](QWidget *w) {
                                    auto *memo = modalWindow<TFormDisplayMemo>(w);
                                    ASSERT_TRUE(memo);
                                    pointages = memo->currentLines();
                                    memo->btnClose->click();
                                }});
        f->Imprimerlesrsultats1->trigger();
    }
    EXPECT_FALSE(pointages.filter(QStringLiteral("Equipe")).isEmpty()) << pointages.join(u'\n').toStdString();
    const QString texte = previewPdfText();
    closePrintPreviews();
    const QString titre = sel.competition.nom + QStringLiteral(" - ") + sel.epreuve.nom;
    EXPECT_TRUE(texte.contains(titre)) << titre.toStdString() << "\n" << texte.toStdString();
    for (const QString &eleve : eleves)
        EXPECT_TRUE(texte.contains(eleve)) << eleve.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("[as]"))) << "association texts unmarked outside debug mode";
}

// A column the user sees has a caption: the second attempt's two columns show only in the
// heats of a relay run twice, under their own captions.
TEST_F(AthlePleinAirDemoTest, EveryColumnShownHasItsCaption)
{
    for (bool relais : {false, true}) {
        SCOPED_TRACE(relais ? "relay heats" : "sprint heats");
        auto f = TFormBase::createForm<TFormAthlePleinAirInput>();
        choisir(*f, relais);
        ASSERT_EQ(f->saisie().isDeuxEssais(), relais);
        QStringList shown;
        for (int c = 0; c < f->vstListe->ColumnCount(); ++c)
            if (f->vstListe->ColumnVisible(c))
                shown << f->vstListe->ColumnText(c);
        EXPECT_FALSE(shown.contains(QString())) << shown.join(u'|').toStdString();
        EXPECT_EQ(shown.contains(QStringLiteral("Série/Couloir P2")), relais) << shown.join(u'|').toStdString();
        EXPECT_EQ(shown.contains(QStringLiteral("Performance P2")), relais);
        EXPECT_EQ(shown.constLast(), QStringLiteral("Anémométrie"));
        // the columns shown share the whole width: no blank strip where the hidden ones were
        f->resize(1366, 740);
        f->show();
        QApplication::processEvents();
        int total = 0;
        for (int c = 0; c < f->vstListe->ColumnCount(); ++c)
            if (f->vstListe->ColumnVisible(c))
                total += f->vstListe->ColumnWidth(c);
        EXPECT_GE(total, f->vstListe->ClientWidth() - f->vstListe->ColumnCount());
        EXPECT_LE(total, f->vstListe->ClientWidth());
    }
}

// The grid's context menu on a sprint then on a relay: each command once, a relay's own commands on a relay only.
TEST_F(AthlePleinAirDemoTest, TheContextMenuOffersWhatTheRowsTake)
{
    auto f = TFormBase::createForm<TFormAthlePleinAirInput>();
    for (bool relais : {false, true}) {
        SCOPED_TRACE(relais ? "relay" : "sprint");
        choisir(*f, relais);
        emit f->PopupMenuEtat->aboutToShow();
        QStringList offerts;
        const std::function<void(QMenu *)> lire = [&](QMenu *menu) {
            for (QAction *a : menu->actions()) {
                if (a->menu())
                    lire(a->menu());
                else if (a->isVisible() && !a->isSeparator())
                    offerts << a->text();
            }
        };
        lire(f->PopupMenuEtat);
        for (const QString &t : offerts)
            EXPECT_EQ(offerts.count(t), 1) << t.toStdString();
        EXPECT_TRUE(offerts.contains(QStringLiteral("Supprimer les inscriptions sans performance...")));
        EXPECT_TRUE(offerts.contains(QStringLiteral("Performances du participant...")))
            << offerts.join(u'|').toStdString();
        EXPECT_EQ(offerts.contains(QStringLiteral("Vérifier le relais...")), relais);
        EXPECT_EQ(
            offerts.contains(QStringLiteral("Vider les données du second essai pour les qualifiés au tour suivant")),
            relais); // the demo's relays run a second attempt in their heats
    }
}

// The round menu offers the rounds the chosen event runs: after the final of a sprint, an event run in one round
// opens on its one round, its menu without the others, and no refusal shows.
TEST_F(AthlePleinAirDemoCJTest, TheRoundMenuFollowsTheChosenEvent)
{
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_ATHLE_PLEIN_AIR_CHAMPIONNAT_CJ,
                                                            demoDatabase().structureNumec));
    igEpreuvesParametres.initialiseCurrentChampionnat();
    auto f = TFormBase::createForm<TFormAthlePleinAirInput>();
    TRgAthlePleinAirListHeaderInput &s = f->saisie();
    s.initInscriptions();
    // an event with a final, and one of one round
    const rInscription *finale = nullptr, *seul = nullptr;
    for (int i = 0; i < s.iInscriptions->count(); ++i) {
        const rInscription &d = s.iInscriptions->item(i)->data;
        const int mode = igEpreuvesParametres.getParametres(d.competition.id, d.epreuve.id).tour.mode;
        if (d.competition.is_relais)
            continue;
        if (mode >= 1 && !finale)
            finale = &d;
        if (mode == 0 && !seul)
            seul = &d;
    }
    ASSERT_TRUE(finale && seul) << "the demo has an event with a final and one of one round";
    s.selectInscription(*finale, TOUR_SERIE);
    f->onChangeCompetition();
    EXPECT_TRUE(f->MnuFinale->isVisible());
    f->MnuFinale->trigger();
    ASSERT_EQ(f->btnCategories->text(), f->MnuFinale->text());
    dialogs.messages.clear();
    s.selectInscription(*seul, TOUR_FINALE); // the round carried over from the sprint
    f->onChangeCompetition();
    EXPECT_EQ(s.selectHeaderIdentifiants.tour.current, TOUR_SERIE);
    EXPECT_EQ(f->btnCategories->text(), f->MnuSerie->text());
    EXPECT_TRUE(f->MnuSerie->isVisible());
    EXPECT_FALSE(f->MnuFinale->isVisible());
    EXPECT_FALSE(f->MnuDemiFinale->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    EXPECT_GT(f->vstListe->TotalCount(), 0);
    // back on the event with a final, its final is offered again
    s.selectInscription(*finale, TOUR_SERIE);
    f->onChangeCompetition();
    EXPECT_TRUE(f->MnuFinale->isVisible());
}

// The organiser chooses a sprint with a final in the chooser, turns to its final and closes the window: opened
// again, it shows the same competition, event, day and round with the same rows, not an empty grid under "Tour".
TEST_F(AthlePleinAirDemoCJTest, TheEntryWindowOpensAgainOnItsCompetitionDayAndRound)
{
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_ATHLE_PLEIN_AIR_CHAMPIONNAT_CJ,
                                                            demoDatabase().structureNumec));
    igEpreuvesParametres.initialiseCurrentChampionnat();
    class TChoix : public ISetupServices {
    public:
        rInscriptionIdentifiants choix;
        rInscriptionIdentifiants selectCompetition(const QString &, int, bool, bool, const rInscriptionIdentifiants &,
                                                   TInscriptions *) override
        {
            return choix;
        }
    } chooser;
    {
        const auto l = TInscriptions::createForCurrentChampionnat();
        for (int i = 0; i < l->count() && chooser.choix.competition.id <= 0; ++i) {
            const rInscription &d = l->item(i)->data;
            if (!d.competition.is_relais &&
                igEpreuvesParametres.getParametres(d.competition.id, d.epreuve.id).tour.mode >= 1) {
                chooser.choix.structure_numec = d.structure.numec;
                chooser.choix.competition.id = d.competition.id;
                chooser.choix.competition.nom = d.competition.libelle;
                chooser.choix.competition.groupes = d.groupes;
                chooser.choix.competition.sous_championnat = d.sous_championnat.id;
                chooser.choix.epreuve.id = d.epreuve.id;
                chooser.choix.epreuve.nom = d.epreuve.libelle;
            }
        }
    }
    ASSERT_GT(chooser.choix.competition.id, 0) << "the demo has an event with a final";
    const auto lignes = [](TFormAthlePleinAirInput &f) {
        QStringList out;
        for (PVirtualNode n = f.vstListe->GetFirst(); n; n = f.vstListe->GetNext(n))
            out << f.row(n)->eleve.nom + QLatin1Char(' ') + f.vstListe->OnGetText(f.vstListe, n, apc_Place);
        return out;
    };
    const auto boutons = [](TFormAthlePleinAirInput &f) {
        return QStringList{f.btnCompetitions->text(), f.btnJournees->text(), f.btnCategories->text()};
    };
    QStringList avant, textes;
    {
        auto f = TFormBase::createForm<TFormAthlePleinAirInput>();
        setSetupServices(&chooser);
        f->btnCompetitionsClick();
        setSetupServices(nullptr);
        ASSERT_GT(f->saisie().selectHeaderIdentifiants.journee.numero, 0) << "its one day";
        f->MnuFinale->trigger();
        ASSERT_EQ(f->saisie().selectHeaderIdentifiants.tour.current, TOUR_FINALE);
        avant = lignes(*f);
        textes = boutons(*f);
        EXPECT_EQ(textes[2], f->MnuFinale->text());
    }
    ASSERT_FALSE(avant.isEmpty()) << "the demo's final has its finalists";

    auto f = TFormBase::createForm<TFormAthlePleinAirInput>();
    const rInscriptionIdentifiants &sel = f->saisie().selectHeaderIdentifiants;
    EXPECT_EQ(sel.competition.id, chooser.choix.competition.id);
    EXPECT_EQ(sel.epreuve.id, chooser.choix.epreuve.id);
    EXPECT_EQ(sel.tour.current, TOUR_FINALE);
    EXPECT_EQ(boutons(*f), textes);
    EXPECT_EQ(lignes(*f), avant);
    EXPECT_EQ(errors(), QStringList());
}

} // namespace

// The indoor entry window offscreen on the demonstration's indoor
// championship: the modes, typing a performance and a heat, the panel, the
// assignment refused without a round, and the prints' questions.

#include "sports/athletics_indoor/fAthleIndoorInput.h"
#include "support/GridCheck.h"

#include "core/DataModSGBD.h"
#include "core/aJournees.h"
#include "core/aResultats.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "demo/uDemoDatabase.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "printing/dmTools.h"
#include "rules/rgInscriptionsHooks.h"
#include "sports/athletics/fAthlePleinAirConfigurationCompet.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "support/ChampionnatTest.h"
#include "support/ModalScript.h"
#include "support/ScopeStep.h"
#include "ui/cEditors.h"
#include "ui/fModeImpression.h"

#include "IndoorChoix.h"
#include "IndoorPrintsSupport.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"
#include "support/SportsLectures.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Runs the entry window on the demonstration database with the sport rules registered, as a user
// would: an event is chosen, values are typed in the grid, and menus and buttons are triggered.
// Typed values go from the cell editor to the row in memory and to the RESULTATS table, and the
// tests look at both, or at the text of the print previews. Modal windows are answered by a script
// or by queued answers, which must be ready before the action that opens them. The debug flag and
// the feedback viewer are global, so tests that change them restore them through scope guards.
class AthleIndoorInputTest : public TChampionnatTest {
protected:
    std::unique_ptr<TFormAthleIndoorInput> form;

    void SetUp() override
    {
        TChampionnatTest::SetUp();
        installShippedReports();
        // The rules are registered first, so that both the building of the demonstration data and
        // the window run with them in place.
        registerInscriptionsRules(sportHooks());
        registerSportsRules(sportHooks());
        registerAthleIndoorCotationsTables(sportHooks());
        buildDemoDatabase(rDemoOptions());
        const rDemoDatabase &d = demoDatabase();
        // The championship must be selected before the window is created. A fatal failure here
        // makes GoogleTest skip the test body, though TearDown still runs.
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_ATHLE_INDOOR_CHAMPIONNAT, d.structureNumec));
        form = TFormBase::createForm<TFormAthleIndoorInput>();
        form->resize(1200, 700);
    }
    void TearDown() override
    {
        form.reset();
        // Closes the previews a test left open, so that none reaches the next one.
        closePreviews();
        TChampionnatTest::TearDown();
    }
    // The competition and event of the first entry of a run (group I to III), round 1.
    void choose()
    {
        TRgListHeaderInput &s = form->saisie();
        s.initInscriptions();
        const rInscription *found = nullptr;
        for (int i = 0; i < s.iInscriptions->count() && !found; ++i) {
            const rInscription &d = s.iInscriptions->item(i)->data;
            // "GROUPE IV" also begins with "GROUPE I", hence its explicit exclusion: the prefix
            // alone would let field events in with groups I, II and III.
            if (d.groupes.startsWith(QLatin1String("GROUPE I")) && d.groupes != QLatin1String("GROUPE IV") &&
                d.flag_actif == INSCRIPTION_ETAT_ACTIVE)
                found = &d;
        }
        // A failed assertion leaves only this helper, not the calling test, which is why callers
        // check the grid again before they use a row.
        ASSERT_TRUE(found);
        ASSERT_TRUE(choisirEpreuveIndoor(s, *found));
        // The round is set before the change is announced, then the captions and the grid are
        // rebuilt from the new selection.
        s.selectHeaderIdentifiants.tour.current = TOUR_SERIE;
        s.CompetitionHaveChanged();
        form->adaptButtonCaption();
        form->fillData(true);
    }
    // Goes through the grid's real editor, so the value meets the same parsing and checks as one
    // typed by hand. It is EndEditNode that commits the text; a cell that refuses to open, or has
    // no such editor, fails the assertion.
    void type(PVirtualNode node, int column, const QString &typed)
    {
        form->vstListe->SetFocusedNode(node);
        ASSERT_TRUE(form->vstListe->EditNode(node, column));
        auto link = std::dynamic_pointer_cast<TPropertyEditLink>(form->vstListe->EditLink());
        ASSERT_TRUE(link && link->edit());
        link->edit()->setText(typed);
        form->vstListe->EndEditNode();
    }
    // Asks the database rather than the row in memory, so a value that was displayed but never
    // written is caught.
    QString stored(const rInscriptionInput &r, int code)
    {
        return iAccessDB->getQueryStrValue(
            QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND COMPETITION_ID = ? AND "
                           "TYPE_RESULTAT = ?"),
            {SqlStr(r.eleve.numec), SqlInt(r.inscription.competition.id), SqlInt(code)});
    }
};

TEST_F(AthleIndoorInputTest, ModesTypingAndPanel)
{
    EXPECT_TRUE(form->Caption().endsWith(QStringLiteral(" - Athlétisme Indoor - Saisie des performances")));
    // No round has been chosen yet at this point, which is what the refusal below depends on.
    // Reading the message with value(0) gives an empty text, not a crash, if none was shown.
    EXPECT_EQ(form->vstListe->ColumnText(lhc_Serie), QStringLiteral("Série / Couloir"));
    // the assignment needs a round
    form->btnSerieCouloirClick();
    EXPECT_EQ(dialogs.messages.value(0),
              QStringLiteral("Vous devez préciser le tour concerné pour l'affectation des séries !"));
    form->initDisplayMode(dai_Resultats);
    // The window is never shown in this test, so isVisible() would be false for every button;
    // isVisibleTo() tells what would appear if it were shown.
    EXPECT_FALSE(form->btnPrint->isVisibleTo(form.get()));
    EXPECT_FALSE(form->btnSerieCouloir->isVisibleTo(form.get()));
    form->initDisplayMode(dai_Input);
    EXPECT_TRUE(form->btnPrint->isVisibleTo(form.get()));

    choose();
    // Watches the grid's model for the rest of the test and reports an inconsistency as a warning
    // instead of stopping the program.
    QAbstractItemModelTester tester(form->vstListe->treeModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    PVirtualNode first = form->vstListe->GetFirst();
    ASSERT_TRUE(first);
    // A reference to the row's own data, so the checks below see what typing changes without
    // fetching the row again.
    rInscriptionInput &r = *TFormListHeaderInputBase::row(first);
    // the demo's hurdles run a semi-final and a final: a heats mark typed again drops them, once agreed
    dialogs.messages.clear();
    // Queued before typing, because the question comes up while the edit is being committed.
    dialogs.answers = {mrYes};
    type(first, lhc_Performance, QStringLiteral("812"));
    EXPECT_TRUE(dialogs.messages.value(0).startsWith(QStringLiteral("Les résultats suivants vont être supprimés :")))
        << dialogs.messages.join(u'|').toStdString();
    // Marks are whole hundredths of a second: 812 is 8"12. The value is kept as typed, without the
    // hand-time correction the prints apply.
    EXPECT_EQ(r.tour.performance, 812);
    EXPECT_EQ(stored(r, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS), QStringLiteral("812"));
    EXPECT_GE(r.tour.place, 1);
    // One cell carries two values: "2-5" is heat 2, lane 5. It is shown again as "2 / 5", and the
    // lane is stored under a code of its own.
    type(first, lhc_Serie, QStringLiteral("2-5"));
    EXPECT_EQ(form->vstListe->OnGetText(form->vstListe, first, lhc_Serie), QStringLiteral("2 / 5"));
    EXPECT_EQ(stored(r, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_COULOIR), QStringLiteral("5"));

    // in the results mode nothing is typed
    form->initDisplayMode(dai_Resultats);
    EXPECT_FALSE(form->vstListe->EditNode(first, lhc_Performance));

    // The labels are read by position. Should one be missing, value() gives an empty text and the
    // check fails cleanly.
    QStringList panel;
    for (QLabel *l : form->lblPanel)
        panel << l->text();
    EXPECT_TRUE(panel.value(0).startsWith(QStringLiteral("MESURES "))) << panel.join(u'|').toStdString();
    EXPECT_TRUE(panel.value(1).startsWith(QStringLiteral("SÉRIES")));
    // Both possible texts have 15 characters, so the length accepts either pair of tables and
    // rejects an empty label.
    EXPECT_EQ(panel.value(6).size(), 15) << "50M / 50M HAIES or 60M / 60M HAIES";
}

TEST_F(AthleIndoorInputTest, PrintsAskTheirQuestionsAndACancelPrintsNothing)
{
    choose();
    // a cancelled print mode: no preview opens
    {
        // The scope is answered, then the print mode is cancelled. The third step is a trap that
        // must stay unused: it fails the test if any further window opens, so exactly one step has
        // to remain.
        ModalScript script({scope(pi_courante),
                            [](QWidget *w) { static_cast<TFormBase *>(w)->setModalResult(mrCancel); },
                            [](QWidget *w) {
                                ADD_FAILURE() << "unexpected " << w->metaObject()->className();
                                w->close();
                            }});
        form->MnuPrintResultatsClick();
        EXPECT_EQ(script.remaining(), 1);
    }
    // the ranking print gets the scope chosen
    const rInscriptionIdentifiants &sel = form->saisie().selectHeaderIdentifiants;
    std::tuple<int, int, int> asked{0, 0, 0};
    // Stands in for the real print and only records the ids it receives, so the scope can be
    // checked without a preview.
    form->printClassement = [&](TInscriptions &, int c, int e, int t) { asked = {c, e, t}; };
    {
        // The ranking asks for its scope twice, hence two answers. Keeping the current choice both
        // times must pass on the selected competition, event and round.
        ModalScript script({scope(pi_courante), scope(pi_courante)});
        form->MnuPrintClassementClick();
    }
    EXPECT_EQ(asked, std::tuple(sel.competition.id, sel.epreuve.id, TOUR_SERIE));
    {
        ModalScript script({scope(pi_toutes), scope(pi_toutes)});
        form->MnuPrintClassementClick();
    }
    // Choosing everything replaces the competition's id by the empty one.
    EXPECT_EQ(std::get<0>(asked), EMPTY_INT_ID);
}

TEST_F(AthleIndoorInputTest, TheResultsAndRankingPrintsReadBack)
{
    // the demo's semi-final and final of the event set aside: the ranking follows the marks typed here
    iAccessDB->execSQL(
        QStringLiteral("DELETE FROM RESULTATS WHERE COMPETITION_ID = ? AND EPREUVE_ID = ?"
                       " AND TYPE_RESULTAT BETWEEN ? AND ?"),
        {1041, 30, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_COULOIR});
    choose();
    PVirtualNode first = form->vstListe->GetFirst();
    ASSERT_TRUE(first);
    PVirtualNode second = form->vstListe->GetNext(first);
    ASSERT_TRUE(second);
    // The slower mark goes in first and on the second row, so the first row can only take place 1
    // through the comparison of 812 with 845.
    type(second, lhc_Performance, QStringLiteral("845"));
    type(first, lhc_Performance, QStringLiteral("812"));
    const rInscriptionInput &r = *TFormListHeaderInputBase::row(first);
    ASSERT_EQ(r.tour.place, 1);
    const QString epreuve = form->saisie().selectHeaderIdentifiants.epreuve.nom;
    // Picks the print mode for the whole competition, which is why another event is expected in
    // the results further down.
    const auto globale = [](QWidget *w) { modalWindow<TFormModeImpression>(w)->btnAll->click(); };
    {
        // The results ask for a scope and then a print mode, while the ranking below asks for a
        // scope twice. No step may remain, or a question was not asked.
        ModalScript script({scope(pi_courante), globale});
        form->MnuPrintResultats->trigger();
        EXPECT_EQ(script.remaining(), 0);
    }
    const QString resultats = previewPdfText(QStringLiteral("resultats"));
    // Closed before the ranking is printed, so that the next text read cannot be that of the
    // results.
    closePreviews();
    {
        ModalScript script({scope(pi_courante), scope(pi_courante)});
        form->MnuPrintClassement->trigger();
        EXPECT_EQ(script.remaining(), 0);
    }
    const QString classement = previewPdfText(QStringLiteral("classement"));

    // another event of the competition with a result: in the competition's results, not in the round's ranking
    QString autre;
    const TInscriptions &l = *form->saisie().iInscriptions;
    // Looks for another event of the same competition with a mark in its heats.
    for (int i = 0; i < l.count() && autre.isEmpty(); ++i) {
        const rInscription &d = l.item(i)->data;
        if (d.competition.id == r.inscription.competition.id && d.epreuve.libelle != epreuve &&
            d.tours.serie.performance > 0)
            autre = d.epreuve.libelle;
    }
    // An empty name would be found in any text, so the two checks that use it would mean nothing.
    ASSERT_FALSE(autre.isEmpty());
    // Names are escaped because they go into a pattern, where a dot or a bracket would take on
    // another meaning.
    const QString nom = QRegularExpression::escape(r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom);
    // The whole PDF comes as one string; the multiline option lets ^ match at the start of each
    // printed line.
    const auto line = [](const QString &pattern) {
        return QRegularExpression(pattern, QRegularExpression::MultilineOption);
    };
    EXPECT_TRUE(resultats.contains(QStringLiteral(" - ") + epreuve)) << resultats.toStdString();
    EXPECT_TRUE(resultats.contains(QStringLiteral(" - ") + autre));
    // place, bib, name; the hand time is printed corrected
    EXPECT_TRUE(resultats.contains(line(QStringLiteral("^ *1\\. +\\d+ +") + nom + QLatin1Char(' '))));
    // 812 typed by hand prints with 20 hundredths added: 832, shown as 8" 32.
    EXPECT_TRUE(resultats.contains(QStringLiteral("8\" 32")));
    EXPECT_TRUE(classement.contains(QStringLiteral(" - ") + epreuve)) << classement.toStdString();
    EXPECT_FALSE(classement.contains(autre));
    // Unlike the results, the ranking has no bib number between the place and the name.
    EXPECT_TRUE(classement.contains(line(QStringLiteral("^ *1\\. +") + nom + QStringLiteral(" .*8\" 32 "))));
    const rInscriptionInput &s = *TFormListHeaderInputBase::row(second);
    EXPECT_TRUE(classement.contains(line(QStringLiteral("^ *2\\. +") +
                                         QRegularExpression::escape(s.eleve.nom + QLatin1Char(' ') + s.eleve.prenom))));
}

TEST_F(AthleIndoorInputTest, InDebugModeAClickOnThePanelsImageShowsTheEventsParametersReadOnly)
{
    // Runs even when an assertion leaves the test early, so the global flag cannot leak into the
    // tests that follow.
    const auto restore = qScopeGuard([] { igSession.mode_debug = false; });
    QString titre;
    const auto parametres = [&titre](QWidget *w) {
        auto *f = modalWindow<TFormAthlePleinAirConfigurationCompet>(w);
        ASSERT_TRUE(f);
        titre = f->lblCompetition->text();
        EXPECT_FALSE(f->btnEnregistrer->isVisible()) << "read-only";
        f->setModalResult(mrCancel);
    };
    // The same click is tried in both modes, each on a window created after the flag was set.
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "normal");
        igSession.mode_debug = debug;
        form = TFormBase::createForm<TFormAthleIndoorInput>();
        form->resize(1200, 700);
        // The window has to be shown here: the image must be really visible and receive a mouse
        // click.
        form->show();
        choose();
        const rInscriptionIdentifiants &sel = form->saisie().selectHeaderIdentifiants;
        ASSERT_TRUE(form->imgPanel.value(0) && form->imgPanel[0]->isVisible());
        ModalScript script({parametres});
        QTest::mouseClick(form->imgPanel[0], Qt::LeftButton);
        // In normal mode the step stays unused because no window opened; in debug mode it is
        // consumed.
        EXPECT_EQ(script.remaining(), debug ? 0 : 1);
        if (debug) {
            EXPECT_EQ(titre, sel.competition.nom + QStringLiteral(" - ") + sel.epreuve.nom);
        }
        form->hide();
    }
}

TEST_F(AthleIndoorInputTest, TheJsonButtonShowsTheUploadTraceInDebugModeOnly)
{
    // SetUp created this window with the flag off. isHidden() reports the button's own state, even
    // though the window is not shown.
    EXPECT_TRUE(form->btnJSON->isHidden());
    igSession.mode_debug = true;
    QStringList prefixes, lines;
    // Captures the trace instead of opening a viewer. The prefixes pile up, so their number tells
    // how often the viewer was called, while the lines are those of the last call.
    setFeedbacksViewer([&](const QString &, const QString &prefix, const QStringList &shown) {
        prefixes << prefix;
        lines = shown;
    });
    // The viewer refers to local variables of this test, so it must be removed before they go out
    // of scope.
    const auto restore = qScopeGuard([] {
        igSession.mode_debug = false;
        setFeedbacksViewer({});
    });
    // The window from SetUp keeps its button hidden; a new one has to be created once the flag is
    // on.
    form = TFormBase::createForm<TFormAthleIndoorInput>();
    EXPECT_FALSE(form->btnJSON->isHidden());
    EXPECT_EQ(form->btnJSON->text(), QStringLiteral("[!JSON!]"));
    choose();
    PVirtualNode first = form->vstListe->GetFirst();
    ASSERT_TRUE(first);
    type(first, lhc_Performance, QStringLiteral("812"));
    const rInscriptionInput &r = *TFormListHeaderInputBase::row(first);
    const QString eleve =
        QStringLiteral("*** ") + r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom + QStringLiteral(" ***");

    // one computation per family: jumps, throws, runs
    form->btnJSON->click();
    EXPECT_EQ(prefixes, QStringList{QStringLiteral("athle_indoor_generate_json")});
    // count() looks for whole lines equal to the text, so the pupil's heading must appear exactly
    // once in each of the three computations.
    EXPECT_EQ(lines.count(eleve), 3) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.count(QStringLiteral("RECALCUL DES PLACES DE LA FINALES AVEC LES NOUVELLES VALEURS")), 3);

    // a computation that fails shows its reason, not a trace cut short
    form->saisie().iInscriptions->item(0)->data.groupes = QStringLiteral("GROUPE XX");
    form->saisie().iInscriptions->item(0)->data.tours.serie.performance = 812;
    dialogs.messages.clear();
    form->btnJSON->click();
    // Still the single call from the first click: the failed computation never reached the viewer,
    // and its reason came as one message.
    EXPECT_EQ(prefixes.size(), 1);
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(AthleIndoorInputTest, TheEntryGridReadsWhole)
{
    choose();
    // An empty grid would have no fault to report and the test would prove nothing.
    ASSERT_GT(form->vstListe->TotalCount(), 0);
    form->resize(1366, 740);
    form->show();
    // Compared with an empty list rather than by its size, so a failure prints the faults
    // themselves.
    EXPECT_EQ(gridReadingFaults(form->vstListe), QStringList());
}

// Points show under a mark only when the panel says a points table serves the competition: without
// one every mark would read the same floor point ("1 pts.").
TEST_F(AthleIndoorInputTest, AMarkShowsItsPointsOnlyWhenATableScoresIt)
{
    choose();
    // The fourth label says which points table applies. The test only makes sense without a table,
    // so a change in the demonstration data stops it here.
    const QString tables = form->lblPanel.value(3)->text();
    ASSERT_EQ(tables, QStringLiteral("AUCUNE TABLE DE COTATIONS")) << "the demo's first run has no points table";
    int marks = 0;
    for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n)) {
        const rInscriptionInput &r = *TFormListHeaderInputBase::row(n);
        // Rows with a state or without a mark have no points to show in any case, so they are
        // passed over and not counted.
        if (r.tour.etat != 0 || r.tour.performance <= 0)
            continue;
        ++marks;
        const QString cell = form->vstListe->OnGetText(form->vstListe, n, lhc_Performance);
        EXPECT_FALSE(cell.contains(QStringLiteral("pts"))) << cell.toStdString();
    }
    // Makes sure the loop has checked at least one cell.
    EXPECT_GT(marks, 0);
}

TEST_F(AthleIndoorInputTest, TheWindowAndItsWholePanelFitA1366PixelScreen)
{
    choose();
    QStringList shown;
    for (QLabel *l : form->lblPanel)
        if (l->isVisibleTo(form.get()))
            shown << l->text();
    // the demo's hurdles event fills most of the panel: enough to overflow one line
    ASSERT_GE(shown.size(), 6) << shown.join(u'|').toStdString();
    EXPECT_EQ(windowFitFaults(form.get(), QSize(1366, 740)), QStringList());
    // a narrower window wraps the panel instead of cutting it
    EXPECT_EQ(windowFitFaults(form.get(), QSize(1024, 740)), QStringList());
}

// The round menu offers the rounds the chosen event runs: after the final of an event run in rounds, an event of
// one round opens on its heats, its menu without the others, and no refusal shows.
TEST_F(AthleIndoorInputTest, TheRoundMenuFollowsTheChosenEvent)
{
    TRgListHeaderInput &s = form->saisie();
    s.initInscriptions();
    const rInscription *tours = nullptr, *seul = nullptr;
    for (int i = 0; i < s.iInscriptions->count(); ++i) {
        const rInscription &d = s.iInscriptions->item(i)->data;
        // Mode 0 is an event of one round and anything from 1 up has later rounds. The first entry
        // of each kind is kept.
        const int mode = igCurrentChampionnat.getParamModeTour(d.competition.id, d.epreuve.id);
        if (mode >= 1 && !tours)
            tours = &d;
        if (mode == 0 && !seul)
            seul = &d;
    }
    ASSERT_TRUE(tours && seul) << "the demo has an event run in rounds and one of one round";
    // Unlike choose(), this leaves the round alone: the window itself must settle on a round that
    // the new event runs.
    const auto choisir = [&](const rInscription &d) {
        ASSERT_TRUE(choisirEpreuveIndoor(s, d));
        s.CompetitionHaveChanged();
        form->adaptButtonCaption();
        form->fillData(true);
    };
    choisir(*tours);
    EXPECT_TRUE(form->MnuFinale->isVisible());
    // Puts the window on a round that the next event does not have, which is the situation under
    // test.
    form->MnuFinale->trigger();
    ASSERT_EQ(form->btnCategories->text(), QStringLiteral("Finale"));
    // Cleared so that the check for no message covers the change of event alone.
    dialogs.messages.clear();
    choisir(*seul);
    EXPECT_EQ(s.selectHeaderIdentifiants.tour.current, TOUR_SERIE);
    EXPECT_EQ(form->btnCategories->text(), QStringLiteral("Série"));
    EXPECT_FALSE(form->MnuFinale->isVisible());
    EXPECT_FALSE(form->MnuDemiFinale->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    // Falling back to the heats must also fill the grid, not just correct the caption and the
    // menu.
    EXPECT_GT(form->vstListe->TotalCount(), 0);
}

} // namespace

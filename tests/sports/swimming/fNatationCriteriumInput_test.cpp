// The Criterium swimming entry window offscreen on a real database: opened
// from the main window's command, one event listed at a time, the points of
// each time (relays by their girls), a label that names no level, and the
// prints, files and platform texts it gives.

#include "core/aRelais.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uSportHooks.h"
#include "printing/dmTools.h"
#include "sports/swimming/cNatationFFNex.h"
#include "sports/swimming/fNatationCriteriumInput.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"
#include "sports/swimming/rules/rgNatationInscriptionsHooks.h"
#include "sports/swimming/rules/rgNatationPresse.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "sports/swimming/uSportNatation.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/PrintSteps.h"
#include "support/SportKinds.h"
#include "support/TestDatabase.h"
#include "ui/cEditors.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fModeImpression.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Runs the Criterium entry window on a database with two individual events and one relay, then
// types times, reads cells and starts prints. choose stands in for the selection buttons and
// reloads the list; type enters a time through the cell's real editor, which makes the window work
// out the points and store them. Questions the window asks are answered by modal scripts or by
// prepared answers, and its messages collect in dialogs.messages. The debug flag and the hooks are
// shared by all tests, so they are reset at the end.
class NatationCriteriumFormTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TFormNatationCriteriumInput> form;
    int relais = 0;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_NatationCriterium);
        registerNatationCotationsRules(sportHooks());
        registerNatationPresse(sportHooks());
        installShippedReports();
        epreuve(1, QStringLiteral("Collège Elite"), 10, QStringLiteral("50m dos"));
        epreuve(1, QStringLiteral("Collège Elite"), 11, QStringLiteral("25m pap"));
        epreuve(2, QStringLiteral("Collège Elite"), 12, QStringLiteral("4x25m NL"), QStringLiteral("RELAIS"));
        // EMPTY_INT_ID asks for a new relay instead of updating one, and the id returned links the
        // four entries made below.
        relais = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("Les dauphins"), 0, S, CHAMPIONNAT, 2, 12);
        ASSERT_GT(relais, 0);
        // Three girls and one boy join the same relay. That mix decides the points table used in
        // the relay test.
        for (auto [numec, genre] : {std::pair{"A", GENRE_F}, {"B", GENRE_F}, {"C", GENRE_F}, {"D", GENRE_G}}) {
            eleve(QLatin1String(numec), QStringLiteral("NOM") + QLatin1String(numec), QStringLiteral("Léa"), genre);
            inscrire(QLatin1String(numec), 2, 12, 1, EMPTY_INT_ID, relais);
        }
        inscrire(QStringLiteral("A"), 1, 10);
        inscrire(QStringLiteral("B"), 1, 10);
        inscrire(QStringLiteral("C"), 1, 11); // another event of the same competition
        // Created last, because the window loads the championship's entries as it opens.
        form = TFormBase::createForm<TFormNatationCriteriumInput>();
    }
    void TearDown() override
    {
        // The window goes first, while the database and the hooks it uses are still there.
        form.reset();
        closePrintPreviews();
        igSession.mode_debug = false;
        sportHooks().inscriptions.clear();
        sportHooks().presse.clear();
        TInscriptionsTest::TearDown();
    }
    // Sets the selection directly, then calls the two steps that act on it: adaptButtonCaption
    // works out the level and event, and refreshData reloads the rows. Calling them before the ids
    // are set would leave the window on the former choice.
    void choose(int competition, const QString &competitionNom, int epreuve, const QString &epreuveNom)
    {
        rNatationSelection &sel = form->selectIdentifiants();
        sel.competition.id = competition;
        sel.competition.nom = competitionNom;
        // Competition 2 is the only relay competition in this fixture, so its id is enough to
        // decide.
        sel.competition.is_relais = competition == 2;
        sel.epreuve.id = epreuve;
        sel.epreuve.nom = epreuveNom;
        sel.journee.numero = 1;
        sel.journee.date_debut = TDateTime::fromDate(QDate(2025, 5, 14));
        form->adaptButtonCaption();
        form->refreshData();
    }
    // Walks the tree from the first row to the last, so the names come in the order displayed.
    QStringList listed()
    {
        QStringList out;
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            out << form->row(n)->description;
        return out;
    }
    // Reads the first row only; the tree must not be empty.
    QString text(int column) { return form->vstListe->OnGetText(form->vstListe, form->vstListe->GetFirst(), column); }
    // Edits the time cell of the first row as a user would: open the editor, set the text, end the
    // edit. A failed ASSERT leaves only this helper, and the calling test goes on.
    void type(const QString &value)
    {
        PVirtualNode n = form->vstListe->GetFirst();
        ASSERT_TRUE(n);
        ASSERT_TRUE(form->vstListe->EditNode(n, nc_Performance));
        // The tree hands out a general edit link; the text field is reachable only through the
        // property link, hence the cast and the check.
        auto link = std::dynamic_pointer_cast<TPropertyEditLink>(form->vstListe->EditLink());
        ASSERT_TRUE(link && link->edit());
        link->edit()->setText(value);
        ASSERT_TRUE(form->vstListe->EndEditNode());
    }
};

// The window loads the championship's entries as it opens: a database of its own.
class NatationCriteriumRegistration : public TInscriptionsTest {
protected:
    // Prepares the championship without opening a window, since the command under test must open
    // it.
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_NatationCriterium);
    }
};

// Goes through registration and dispatch instead of creating the window directly, then checks the
// title, the buttons, the starting round and the print menu.
TEST_F(NatationCriteriumRegistration, TheMainWindowCommandOpensTheWindow)
{
    TSportDispatch dispatch;
    TShellWindows shell;
    TSportHooks hooks;
    TExportResultatsBuilders builders;
    TSportRegistration r{dispatch, shell, hooks, builders};
    registerSportNatation(r);
    championnat(cs_NatationCriterium);
    ModalScript script({[](QWidget *w) {
        auto *f = qobject_cast<TFormNatationCriteriumInput *>(w);
        // This ASSERT leaves only the script step, not the test.
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" - Criterium Natation - Saisie des performances")))
            << f->windowTitle().toStdString();
        EXPECT_FALSE(f->btnCategories->isVisible());
        EXPECT_TRUE(f->btnCompetitions->isVisible());
        EXPECT_EQ(f->selectIdentifiants().tour.current, NATATION_TOUR_SERIE);
        QStringList items;
        // Separators are actions too and have no caption to compare, so they are skipped.
        for (QAction *a : f->PopupMenuPrint->actions())
            if (!a->isSeparator())
                items << a->text();
        EXPECT_EQ(items, (QStringList{"Impression des résultats...", "Impression des classements...",
                                      "Impression des performances...", "Impression des cotations...", "Export FFNEX",
                                      "Impression pour la Presse...", "Exporter pour la Presse..."}));
        f->setModalResult(mrCancel);
    }});
    EXPECT_TRUE(dispatch.run(cs_NatationCriterium, cc_Saisie));
    // Without this the test could pass with no window opened, as the checks above run only inside
    // the script.
    EXPECT_EQ(script.remaining(), 0);
}

// Follows one time from the cell to the points displayed, to the entries in memory and back after
// a reload.
TEST_F(NatationCriteriumFormTest, OneEventListedAndItsPointsAsTyped)
{
    choose(1, QStringLiteral("Collège Elite"), 10, QStringLiteral("50m dos"));
    // Watches the tree's model during the edit and the reload below. In Warning mode an
    // inconsistency is logged and does not stop the test.
    QAbstractItemModelTester tester(form->vstListe->treeModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    // C is missing because it is entered for event 11 of the same competition.
    EXPECT_EQ(listed(), (QStringList{"NOMA Léa", "NOMB Léa"}));
    // The mode is optional, so it must hold a value before the next line reads through it.
    ASSERT_TRUE(form->mode().has_value());
    EXPECT_EQ(form->mode()->epreuve, nce_50m_dos);
    EXPECT_TRUE(form->displayGenreIcon());
    // the first row of the table of the girls of category B: 35" 00 is worth 100 points
    type(QStringLiteral("3500"));
    EXPECT_EQ(text(nc_Performance),
              performancesBddToDisplay(3500) + QStringLiteral("\r\n(Benjamines 1 - Filles) \r\n100 pts"));
    // the entries count the points typed, and a fresh load reads the same
    EXPECT_EQ(natationOf(form->inscriptions()->item(0)->data).serie.cotation.points +
                  natationOf(form->inscriptions()->item(1)->data).serie.cotation.points,
              100);
    // Loads the rows again, so the text must now come from what was stored and not from the edit.
    form->refreshData();
    EXPECT_EQ(text(nc_Performance),
              performancesBddToDisplay(3500) + QStringLiteral("\r\n(Benjamines 1 - Filles) \r\n100 pts"));
}

// Formats a row built by hand, with no typing or database involved, to cover each shape the cell
// text can take.
TEST_F(NatationCriteriumFormTest, TimeCellTexts)
{
    choose(1, QStringLiteral("Collège Elite"), 10, QStringLiteral("50m dos"));
    rFeuilleNage r;
    // This short category name shows only in debug mode, in brackets ahead of the points category:
    // "[B] (Minimes)".
    r.categorie.libelle_court = QStringLiteral("B");
    const QString t = performancesBddToDisplay(4000);
    // The state is looked at before the time. Disqualified or abandoned gives "1 pts" even with 40
    // points set, and a non-starter gives a blank cell. With state 0, no time reads "Aucune
    // performance"; a time with 12 points but no category reads "Aucune correspondance"; and a
    // time with 0 points and no category leaves the second line empty.
    const struct {
        int etat, perf, points;
        const char *categorie;
        bool debug;
        QString expected;
    } cases[] = {
        {NATATION_ETAT_DISQUALIFIE, 4000, 40, "X", false, QStringLiteral("1 pts")},
        {NATATION_ETAT_ABANDON, 0, 0, "", false, QStringLiteral("1 pts")},
        {NATATION_ETAT_NON_PARTANT, 4000, 40, "X", false, QString()},
        {0, 0, 0, "", false, QStringLiteral("Aucune\r\nperformance")},
        {0, 4000, 12, "", false, t + QStringLiteral("\r\n(Aucune correspondance) \r\n12 pts")},
        {0, 4000, 12, "Minimes", false, t + QStringLiteral("\r\n(Minimes) \r\n12 pts")},
        {0, 4000, 12, "Minimes", true, t + QStringLiteral("\r\n[B] (Minimes) \r\n12 pts")},
        {0, 4000, 0, "", false, t + QStringLiteral("\r\n")},
    };
    for (const auto &k : cases) {
        r.tour.etat = k.etat;
        r.tour.performance = k.perf;
        r.tour.cotation.points = k.points;
        r.tour.cotation.categorie = QLatin1String(k.categorie);
        // The flag is global and set anew for each case; TearDown turns it off after the last one.
        igSession.mode_debug = k.debug;
        EXPECT_EQ(form->vstListeGetText_Performance(r), k.expected) << k.etat << " " << k.points;
    }
}

// The four entries of the relay collapse into one row carrying the relay's name. Its points depend
// on the number of girls, here 3 of 4.
TEST_F(NatationCriteriumFormTest, ARelayRowCountsItsGirls)
{
    choose(2, QStringLiteral("Collège Elite"), 12, QStringLiteral("4x25m NL"));
    ASSERT_EQ(listed(), QStringList{QStringLiteral("Les dauphins")});
    EXPECT_FALSE(form->displayGenreIcon());
    EXPECT_EQ(form->getNatationCriteriumRelaisNombreFilles(relais, 2, 12), 3);
    // The gender column gives the make-up of the team in place of a single gender.
    EXPECT_EQ(text(nc_Genre), QStringLiteral("3F - 1G"));
    // three girls: the relay table of three girls and one boy
    type(QStringLiteral("5120"));
    EXPECT_EQ(text(nc_Performance),
              performancesBddToDisplay(5120) + QStringLiteral("\r\n(3 Filles - 1 Garçon) \r\n100 pts"));
    for (int i = 0; i < form->inscriptions()->count(); ++i) {
        const rInscription &r = form->inscriptions()->item(i)->data;
        // The list also holds the individual entries of A, B and C, which must be left out. Each
        // of the four relay members gets the full 100 points, not a share of them.
        if (r.relais.id == relais) {
            EXPECT_EQ(natationOf(r).serie.cotation.points, 100) << r.eleve.numec_eleve.toStdString();
        }
    }
    // the relay's association as its members', and no empty category brackets in debug mode
    EXPECT_EQ(text(nc_Association), QStringLiteral("Association ASA\r\nASA"));
    igSession.mode_debug = true;
    EXPECT_EQ(text(nc_Performance),
              performancesBddToDisplay(5120) + QStringLiteral("\r\n(3 Filles - 1 Garçon) \r\n100 pts"));
}

// Takes a competition whose name matches no known level and checks that the window says so once,
// still accepts times, and stops the results print with a message.
TEST_F(NatationCriteriumFormTest, ALabelNamingNoLevelIsToldOnce)
{
    // Added after the window was opened; the reload inside choose brings the new entry in.
    epreuve(3, QStringLiteral("BENJAMINS"), 13, QStringLiteral("50m dos"));
    inscrire(QStringLiteral("A"), 3, 13);
    dialogs.messages.clear();
    choose(3, QStringLiteral("BENJAMINS"), 13, QStringLiteral("50m dos"));
    // Runs the level search a second time on the same selection, so a repeated message would make
    // the count below 2.
    form->adaptButtonCaption(); // a day chosen again
    // said in French, with the names expected and what to do; no function name
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(natationCriteriumNiveauInconnu(QStringLiteral("BENJAMINS"))))
        << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].endsWith(NATATION_CRITERIUM_CORRIGER_NOMS));
    EXPECT_FALSE(dialogs.messages[0].contains(QStringLiteral("getNatationCriteriumMode")));
    // With no level found the mode stays empty, which is why the time typed below gets no points.
    EXPECT_FALSE(form->mode().has_value());
    // the window stays usable: the row is there, its time is stored without points
    ASSERT_EQ(listed(), QStringList{QStringLiteral("NOMA Léa")});
    type(QStringLiteral("4000"));
    EXPECT_EQ(text(nc_Performance), performancesBddToDisplay(4000) + QStringLiteral("\r\n"));
    // the results of a team entered there stop at the rules' message; nothing opens
    for (int i = 0; i < form->inscriptions()->count(); ++i)
        form->inscriptions()->item(i)->data.equipe.id = 5;
    // The layout question still comes first, so it has to be answered before the calculation can
    // fail.
    ModalScript script({[](QWidget *w) {
        auto *m = qobject_cast<TFormModeImpression *>(w);
        ASSERT_TRUE(m);
        m->btnAll->click();
    }});
    form->printResultatsClick();
    EXPECT_EQ(openPrintPreviews(), 0);
    // The print button must be usable again after a print that failed, not only after one that
    // succeeded.
    EXPECT_TRUE(form->btnPrint->isEnabled());
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("Les résultats n'ont pas pu être calculés : ") +
                                                   natationCriteriumNiveauInconnu(QStringLiteral("BENJAMINS"))))
        << dialogs.messages.last().toStdString();
}

// Takes the window through its outputs in one run, so the number of open previews is cumulative:
// each successful print adds one and each cancelled or empty one leaves it unchanged. The order of
// the steps therefore matters to the expected counts.
TEST_F(NatationCriteriumFormTest, PrintsFilesAndPlatformTexts)
{
    choose(1, QStringLiteral("Collège Elite"), 10, QStringLiteral("50m dos"));
    // Gives the first swimmer a time worth 100 points, so there is a result to print.
    type(QStringLiteral("3500"));
    // a cancelled layout question prints nothing
    ModalScript cancel({[](QWidget *w) { qobject_cast<TFormModeImpression *>(w)->Button1->click(); }});
    form->printResultatsClick();
    EXPECT_EQ(openPrintPreviews(), 0);
    EXPECT_TRUE(form->btnPrint->isEnabled());

    // a swimmer of no team: no team to list, said with what to do rather than shown blank
    ModalScript print({[](QWidget *w) { qobject_cast<TFormModeImpression *>(w)->btnAll->click(); }});
    dialogs.messages.clear();
    form->printResultatsClick();
    EXPECT_EQ(openPrintPreviews(), 0);
    // Asserted, and not merely expected, because the next line reads the first message.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Aucune équipe à imprimer : ")))
        << dialogs.messages[0].toStdString();
    // of a team, even incomplete: its results print
    for (int i = 0; i < form->inscriptions()->count(); ++i)
        form->inscriptions()->item(i)->data.equipe.id = 5;
    // The earlier script had a single step and has used it, so another print needs a new one.
    ModalScript printAgain({[](QWidget *w) { qobject_cast<TFormModeImpression *>(w)->btnAll->click(); }});
    form->printResultatsClick();
    EXPECT_EQ(openPrintPreviews(), 1);
    form->printCotationsClick();
    EXPECT_EQ(openPrintPreviews(), 2);
    form->presseClick(true);
    EXPECT_EQ(openPrintPreviews(), 3);
    EXPECT_TRUE(form->btnPrint->isEnabled());

    // performances: a cancelled scope prints nothing, the current event prints
    ModalScript scope({[](QWidget *w) { qobject_cast<TFormCurrentOrAll *>(w)->Button1->click(); },
                       [](QWidget *w) {
                           auto *f = qobject_cast<TFormCurrentOrAll *>(w);
                           f->rbtnCurrent->setChecked(true);
                           f->btnSelectionner->click();
                       },
                       [](QWidget *w) { qobject_cast<TFormModeImpression *>(w)->btnAll->click(); }});
    // Uses the first step only: cancelling the scope means the layout is never asked for.
    form->printPerformancesClick();
    EXPECT_EQ(openPrintPreviews(), 3);
    // Uses the two remaining steps, the scope and then the layout, and brings the count from 3 to
    // 4.
    form->printPerformancesClick();
    EXPECT_EQ(openPrintPreviews(), 4);
    EXPECT_EQ(scope.remaining(), 0);

    // the ranking asks the competition only, the round being the heats
    ModalScript ranking({[](QWidget *w) {
        auto *f = qobject_cast<TFormCurrentOrAll *>(w);
        ASSERT_TRUE(f);
        f->rbtnCurrent->setChecked(true);
        f->btnSelectionner->click();
    }});
    form->MnuPrintClassements->trigger();
    // One step was enough, so no question about the round followed the one about the competition.
    EXPECT_EQ(ranking.remaining(), 0);
    // no place computed yet: nothing to rank, said
    EXPECT_EQ(openPrintPreviews(), 4);
    // The times typed have no places yet, so the ranking ends with the message for an empty
    // report.
    EXPECT_EQ(dialogs.messages.last(), REPORT_NOTHING_TO_PRINT_MESSAGE);

    // FFNex files, not opened
    dialogs.answers = {mrNo, mrNo};
    // Each export takes one of the two prepared "no" answers and leaves its file in the folder.
    form->MnuFFNexCompetiteurs->trigger();
    form->MnuFFNexCompetitions->trigger();
    EXPECT_EQ(QDir(getFFNEXPath()).entryList(QDir::Files).size(), 2) << getFFNEXPath().toStdString();

    // the platform texts of each level, teams then swimmers
    form->exportJSON();
    // File names are cut from the common prefix onwards, because what stands before it is not part
    // of the comparison.
    QStringList names;
    for (const QString &f : QDir(GetCommonAppDataDirectoryLogs() + QStringLiteral("debug/")).entryList(QDir::Files))
        if (f.contains(QStringLiteral("NAT_CRITERIUM_")))
            names << f.mid(f.indexOf(QStringLiteral("NAT_CRITERIUM_")));
    // Both lists are sorted, so the order in which the folder is read does not matter.
    names.sort();
    QStringList expected;
    // Four levels with two suffixes each give eight names, such as
    // NAT_CRITERIUM_LYCEE_ELITE_IND_getJSonExportResultats.txt. All eight are expected even though
    // only one level has entries.
    for (const char *n : {"COLLEGE_ELITE", "COLLEGE_PROMOTIONNEL", "LYCEE_ELITE", "LYCEE_PROMOTIONNEL"})
        for (const char *suffixe : {"", "_IND"})
            expected << QStringLiteral("NAT_CRITERIUM_") + QLatin1String(n) + QLatin1String(suffixe) +
                            QStringLiteral("_getJSonExportResultats.txt");
    expected.sort();
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(form->btnExporter->isEnabled() || !igSession.mode_debug);
}

} // namespace

// The draw match window on the real store: the levels the draw accepts, a
// score typed in the frame, its winner carried into the next level, the
// undecided sides, and the three prints.

#include "RaquettesWindowsFixture.h"
#include "sports/racket/fRaquetteTableauxInput.h"
#include "sports/racket/frRaquettePerformances.h"
#include "support/SportKinds.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class RaquetteTableauxInputTest : public TRaquettesWindowsTest {
protected:
    std::unique_ptr<TFormRaquettesTableauInput> f;

    void TearDown() override
    {
        igFormRaquettesTableauInput = nullptr;
        f.reset();
        TRaquettesWindowsTest::TearDown();
    }
    // Four table-tennis players straight into a 4-place direct draw.
    void tableau()
    {
        raquette(cs_Raquette_TennisTable);
        parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT);
        parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS);
        parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2);
        for (int s = 1; s <= 4; ++s)
            joueur(QStringLiteral("J%1").arg(s), QString::number(2000 - 10 * s), 0);
        auto tree = arbre();
        ASSERT_TRUE(tree->journeeManager(journee(*tree))->calculateTableauIndices(*tree, journee(*tree)));
    }
    void ouvrir()
    {
        f = TFormBase::createForm<TFormRaquettesTableauInput>();
        igFormRaquettesTableauInput = f.get();
        services.competitions << paire();
        f->btnCompetitionsClick();
    }
    QAction *niveau(int n)
    {
        for (QAction *a : std::as_const(f->mnuNiveaux))
            if (a->data().toInt() == n)
                return a;
        return nullptr;
    }
    // The popup of the "Tour" button, opened as a click opens it, its visible captions read
    // and the item of that level clicked.
    QStringList cliquerTour(int n)
    {
        QStringList captions;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            timer.stop();
            for (QAction *a : menu->actions())
                if (a->isVisible())
                    captions << a->text();
            QAction *a = niveau(n);
            if (a && a->isVisible())
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            else
                menu->close();
        });
        timer.start(5);
        f->btnNiveaux->showMenu();
        return captions;
    }
    void montrer(int row)
    {
        PVirtualNode n = ligne(f->vstListe, row);
        f->vstListe->SetFocusedNode(n);
        f->AdaptFrameData(n);
    }
};

TEST_F(RaquetteTableauxInputTest, LevelsScoresAndWinnersCarriedForward)
{
    tableau();
    ouvrir();
    QStringList visibles;
    for (QAction *a : std::as_const(f->mnuNiveaux))
        if (a->isVisible())
            visibles << a->text();
    ASSERT_EQ(visibles.size(), 2) << visibles.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(visibles.at(0).startsWith(QStringLiteral("N0-")));
    EXPECT_TRUE(visibles.at(1).startsWith(QStringLiteral("N1-")));
    // the last level of the menu opens: its sides wait for the semi-finals
    EXPECT_EQ(f->niveau, 1);
    ASSERT_EQ(f->vstListe->RootNodeCount(), 2);
    EXPECT_TRUE(cell(f->vstListe, 0, COL_MATCH_P1).startsWith(QStringLiteral("NOMJ1 Prénom")));
    EXPECT_TRUE(cell(f->vstListe, 0, COL_MATCH_P2).startsWith(QStringLiteral("NOMJ4 Prénom")));

    // the underdog takes match 1 in two sets
    montrer(0);
    EXPECT_FALSE(f->PanelPerformances->isHidden());
    TVirtualStringTree *sets = f->framePerformancesSets->vstListe;
    ASSERT_EQ(sets->RootNodeCount(), 3);
    for (int r = 0; r < 2; ++r) {
        ASSERT_TRUE(taper(sets, r, COL_RAQUETTE_PERF_P1, QStringLiteral("5")));
        ASSERT_TRUE(taper(sets, r, COL_RAQUETTE_PERF_P2, QStringLiteral("11")));
    }
    EXPECT_EQ(cell(f->vstListe, 0, COL_MATCH_VICTOIRE_P1), QStringLiteral("0"));
    EXPECT_EQ(cell(f->vstListe, 0, COL_MATCH_VICTOIRE_P2), QStringLiteral("1"));

    // leaving the level carries him into the final; the other side is not decided
    f->tourClick(niveau(0));
    ASSERT_EQ(f->vstListe->RootNodeCount(), 2);
    // the final takes the winner, the match for third place the loser
    QStringList cotes;
    for (int row = 0; row < 2; ++row)
        cotes << cell(f->vstListe, row, COL_MATCH_P1).section(QLatin1Char('\r'), 0, 0)
              << cell(f->vstListe, row, COL_MATCH_P2).section(QLatin1Char('\r'), 0, 0);
    EXPECT_EQ(cotes.count(QStringLiteral("NOMJ4 Prénom")), 1) << cotes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(cotes.count(QStringLiteral("NOMJ1 Prénom")), 1);
    EXPECT_EQ(cotes.count(QStringLiteral("Match précédent non joué")), 2);
    // a side not decided yet: nothing to type
    for (int row = 0; row < 2; ++row) {
        montrer(row);
        EXPECT_TRUE(f->PanelPerformances->isHidden()) << row;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(RaquetteTableauxInputTest, TheTourPopupShowsTheDrawsLevelsAndOpensTheOneClicked)
{
    tableau();
    ouvrir();
    ASSERT_EQ(f->niveau, 1);
    const QStringList captions = cliquerTour(0);
    ASSERT_EQ(captions.size(), 2) << captions.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(captions.at(0).startsWith(QStringLiteral("N0-")));
    EXPECT_TRUE(captions.at(1).startsWith(QStringLiteral("N1-")));
    EXPECT_EQ(f->niveau, 0);
    EXPECT_EQ(f->btnNiveaux->text(), captions.at(0));
    // the final and the match for third place, their sides not decided yet
    ASSERT_EQ(f->vstListe->RootNodeCount(), 2);
    EXPECT_EQ(cell(f->vstListe, 0, COL_MATCH_P1).section(QLatin1Char('\r'), 0, 0),
              QStringLiteral("Match précédent non joué"));

    // back to the semi-finals the same way
    cliquerTour(1);
    EXPECT_EQ(f->niveau, 1);
    EXPECT_TRUE(cell(f->vstListe, 0, COL_MATCH_P1).startsWith(QStringLiteral("NOMJ1 Prénom")));
}

TEST_F(RaquetteTableauxInputTest, ThePrintsReachTheirReportsAndAnUnprintableDrawSaysSo)
{
    installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
    tableau();
    ouvrir();
    EXPECT_EQ(f->MnuPrintTableaux->text(), QStringLiteral("Imprimer le tableau..."));
    // nobody is ranked before any result: the ranking has no row
    const struct {
        std::function<void()> imprimer;
        QString fichier;
        QString texte;
    } prints[] = {
        {[this] { f->Button1->click(); }, QStringLiteral("raquettes_tableau_direct_4p.fr3"), QStringLiteral("NOMJ4")},
        {[this] { f->MnuPrintFeuilleMatchClick(); }, QStringLiteral("raquettes_poules_feuilles_matchs_tt.fr3"),
         QStringLiteral("NOMJ4")},
        {[this] { f->MnuClassementFinalClick(); }, RAQUETTES_CLASSEMENT_FINAL_FILENAME, QString()},
    };
    for (const auto &p : prints) {
        SCOPED_TRACE(p.fichier.toStdString());
        f->dmPrint.reset();
        p.imprimer();
        ASSERT_TRUE(f->dmPrint);
        EXPECT_TRUE(f->dmPrint->sReportFile.endsWith(p.fichier));
        if (p.texte.isEmpty())
            EXPECT_EQ(f->dmPrint->ClientDataSetMain.recordCount(), 0);
        else
            EXPECT_TRUE(pdfText(*f->dmPrint, QStringLiteral("tableau")).contains(p.texte));
    }
    // the final ranking of a draw not played yet has no row: said, not shown
    EXPECT_EQ(dialogs.messages, QStringList{REPORT_NOTHING_TO_PRINT_MESSAGE});
    dialogs.messages.clear();

    // a 64-place double-elimination draw has no print
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION);
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS);
    ouvrir();
    f->MnuPrintTableauxClick();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Ce tableau ne peut pas être imprimé !")});
}

} // namespace

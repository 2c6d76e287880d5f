// The results desk offscreen: every entry of every race listed, a row
// dragged onto another, the renumbering of all races, the place check on
// opening and on demand, the debug files and the not-arrived list.

#include "core/uSession.h"
#include "core/uTools.h"
#include "platform/widgets/VirtualTreeModel.h"
#include "platform/widgets/VirtualTrees.h"
#include "sports/cross/fCrossNonArrivees.h"
#include "sports/cross/fCrossResultats.h"
#include "sports/cross/frCross.h"
#include "sports/cross/rules/CrossFixture.h"
#include "sports/cross/rules/uCrossResultatCodes.h"
#include "support/ModalScript.h"
#include "ui/fDisplayMemo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>

namespace {

// C1: "Benjamins": three arrived, one gave up
// C2: "Minimes": places 1 and 3, one not arrived

class CrossResultatsWindowTest : public TCrossTest {
protected:
    std::unique_ptr<TFormCrossResultats> form;

    void SetUp() override
    {
        TCrossTest::SetUp();
        course(C1, QStringLiteral("Benjamins"));
        course(C2, QStringLiteral("Minimes"));
        for (int genre : {GENRE_G, GENRE_F}) {
            paire(C1, EP, CAT_B, genre);
            paire(C2, EP, CAT_M, genre);
        }
        // B1, B2 and B3 hold places 1 to 3 without a gap.
        for (int i = 1; i <= 3; ++i)
            arrive(QStringLiteral("B%1").arg(i), C1, i);
        coureur(QStringLiteral("B4"), C1);
        // The state accounts for B4's lack of a place, so the place check has nothing to say about
        // this race.
        resultat(QStringLiteral("B4"), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_ETAT, PARTICIPANT_ETAT_ABANDON);
        arrive(QStringLiteral("M1"), C2, 1, {CAT_M});
        // Place 2 is held by nobody: this is the gap the check reports.
        arrive(QStringLiteral("M2"), C2, 3, {CAT_M});
        // M3 has no time, no place and no state, which the check reports on a line of its own.
        coureur(QStringLiteral("M3"), C2, {CAT_M});
    }
    void TearDown() override
    {
        form.reset();
        // The session is shared by all tests, so debug mode must not outlive the one that set it.
        igSession.mode_debug = false;
        TCrossTest::TearDown();
    }
    void arrive(const QString &numec, int competition, int rang, std::initializer_list<int> categories = {CAT_B})
    {
        coureur(numec, competition, categories);
        // The place is also the last digit of the seconds: place 1 arrives at 14:31:11, place 3 at
        // 14:31:13. This holds for places 1 to 9.
        resultat(numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE,
                 QStringLiteral("2026110514311%1000").arg(rang));
        resultat(numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_RANG, rang);
    }
    // The window shown; the lines of the place check it shows, if any.
    QStringList ouvrirFenetre()
    {
        // The window reads the database as it is now, so a test changes its rows before calling
        // this.
        form = TFormBase::createForm<TFormCrossResultats>();
        QStringList lignes;
        // Installed before the window is shown, since the check opens a modal list that would wait
        // for an answer. Whether the step ran is not verified: with nothing wrong no list opens,
        // and the result stays empty.
        ModalScript script({[&](QWidget *w) {
            auto *memo = modalWindow<TFormDisplayMemo>(w);
            ASSERT_TRUE(memo);
            lignes = memo->currentLines();
            memo->setModalResult(mrOk);
        }});
        form->show();
        // Gives what the window does on opening, the check included, time to happen while the
        // script is still alive.
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return lignes;
    }
    TFrameCross *cadre(int competition) const
    {
        for (TFrameCross *f : form->frames)
            if (f->arrivees.competitionId() == competition)
                return f;
        // Null when the race has no frame; colonne and places use the result directly, so they
        // need a race that has one.
        return nullptr;
    }
    QStringList colonne(int competition, int column) const
    {
        const QAbstractItemModel *m = cadre(competition)->vstListe->model();
        QStringList l;
        for (int i = 0; i < m->rowCount(); ++i)
            l << m->index(i, column).data().toString();
        return l;
    }
    QStringList places(int competition) const
    {
        // Read from the arrivals behind the grid and not from its text; a runner without a place
        // shows as 0.
        QStringList l;
        for (const auto &r : cadre(competition)->arrivees.rows())
            l << r->inscription->eleve.numec_eleve + QLatin1Char('=') + QString::number(r->cross.rang);
        return l;
    }
    QAction *action(const QString &texte) const
    {
        // Looks only at the menu's own entries, by exact caption.
        for (QAction *a : form->btnActions->menu()->actions())
            if (a->text() == texte)
                return a;
        ADD_FAILURE() << texte.toStdString();
        return nullptr;
    }
};

// Minimes has places 1 and 3 and a runner without one, hence two lines. Benjamins has 1, 2, 3 and
// a runner who gave up, hence none.
TEST_F(CrossResultatsWindowTest, EveryEntryIsListedAndTheCheckRunsOnOpening)
{
    // the race with a gap and a runner not arrived: its lines alone
    EXPECT_EQ(
        ouvrirFenetre(),
        (QStringList{
            QStringLiteral("Minimes :  Les rangs ne sont pas consécutifs (soit identiques, soit il en manque un) !"),
            QStringLiteral("Minimes :  Les rangs ne sont pas tous renseignés !")}));
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(" - Résultat du cross")));
    EXPECT_FALSE(form->pnlSaisie->isVisible());
    EXPECT_FALSE(form->btnSaveJson->isVisible());
    ASSERT_EQ(form->frames.size(), 2);
    // The first race is in front, which matters below: the renumbering must also reach Minimes,
    // whose tab is not shown.
    EXPECT_EQ(form->PageControl->currentWidget(), cadre(C1));
    EXPECT_EQ(colonne(C1, TFrameCross::COL_CLASSEMENT).size(), 4);
    EXPECT_EQ(colonne(C2, TFrameCross::COL_CLASSEMENT),
              (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("Aucun\r\nrang")}));
    // seven entries listed, five arrived: the total counts arrivals, as the entry window's
    EXPECT_EQ(form->lblTotal->text(), QStringLiteral(" Total d'arrivées : 5"));
    // no start to count from: the time of day of the arrival, not a date cut by the column
    EXPECT_EQ(colonne(C2, TFrameCross::COL_TEMPS), (QStringList{QStringLiteral("14:31:11\r\n05/11/2026"),
                                                                QStringLiteral("14:31:13\r\n05/11/2026"), QString()}));

    // every race renumbered, the one not shown too; the runner not arrived keeps no place
    action(QStringLiteral("Recalculer les rangs de TOUTES les compétitions"))->trigger();
    // M2 moves from 3 to 2, which closes the gap.
    EXPECT_EQ(places(C2), (QStringList{QStringLiteral("M1=1"), QStringLiteral("M2=2"), QStringLiteral("M3=0")}));
    EXPECT_EQ(stocke(QStringLiteral("M2"), C2, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("2"));
    QStringList lignes;
    {
        // The list opens within the click, so its answer is queued first.
        ModalScript script({[&](QWidget *w) {
            auto *memo = modalWindow<TFormDisplayMemo>(w);
            ASSERT_TRUE(memo);
            lignes = memo->currentLines();
            memo->setModalResult(mrOk);
        }});
        form->btnVerifier->click();
    }
    // The line about the gap is gone. The other stays, because renumbering gives no place to a
    // runner who has not arrived.
    EXPECT_EQ(lignes, QStringList{QStringLiteral("Minimes :  Les rangs ne sont pas tous renseignés !")});
    // Closed before the row below is written, so that the next window loads it on opening.
    form.reset();

    // nothing wrong: nothing shown on opening, and told when asked
    resultat(QStringLiteral("M3"), C2, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_ETAT, PARTICIPANT_ETAT_ABANDON);
    EXPECT_TRUE(ouvrirFenetre().isEmpty());
    // The answer is a plain message this time, so no script is needed.
    form->btnVerifier->click();
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Aucun incohérence détectée"));
}

TEST_F(CrossResultatsWindowTest, ARowDroppedOnAnotherTakesItsPlace)
{
    ouvrirFenetre();
    auto *m = static_cast<TVirtualTreeModel *>(cadre(C1)->vstListe->model());
    // mimeData hands its object to the caller, who has to delete it. Row 2 is B3, the third
    // arrived.
    std::unique_ptr<QMimeData> mime(m->mimeData({m->index(2, 0)}));
    ASSERT_TRUE(mime);
    // Row and column -1 with a parent index mean a drop onto that item, B1 here, and not between
    // two rows.
    ASSERT_TRUE(m->dropMimeData(mime.get(), Qt::MoveAction, -1, -1, m->index(0, 0)));
    // B3 takes place 1 and pushes B1 and B2 down by one. The fourth row, B4 without a place, is
    // left out.
    EXPECT_EQ(places(C1).mid(0, 3),
              (QStringList{QStringLiteral("B3=1"), QStringLiteral("B1=2"), QStringLiteral("B2=3")}));
    // Both the dragged runner and those pushed down must be written.
    EXPECT_EQ(stocke(QStringLiteral("B3"), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("1"));
    EXPECT_EQ(stocke(QStringLiteral("B2"), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("3"));
}

TEST_F(CrossResultatsWindowTest, DebugModeSavesTheActiveRaceTexts)
{
    // Set before the window is made, as the button is expected right from the opening.
    igSession.mode_debug = true;
    ouvrirFenetre();
    EXPECT_TRUE(form->btnSaveJson->isVisible());
    form->btnSaveJson->click();
    const QDir debug(GetCommonAppDataDirectoryLogs() + QStringLiteral("debug/"));
    for (const char *suffixe : {"_IND", "_EQP"}) {
        const QStringList fichiers =
            debug.entryList({QStringLiteral("*_Benjamins") + QLatin1String(suffixe) + QStringLiteral("_*")});
        // Exactly one file for each suffix, so a second one for this race in the folder would fail
        // the test.
        ASSERT_EQ(fichiers.size(), 1) << suffixe;
        QFile f(debug.filePath(fichiers.first()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The file is read as Latin-1 and turned into UTF-8, the only encoding the JSON parser
        // takes.
        EXPECT_TRUE(QJsonDocument::fromJson(QString::fromLatin1(f.readAll()).toUtf8()).isArray()) << suffixe;
    }
}

TEST_F(CrossResultatsWindowTest, TheNotArrivedListOpensForViewing)
{
    ouvrirFenetre();
    // Starts at true, and lignes at 0, so a step that never ran could not pass for a good result.
    bool selection = true;
    int lignes = 0;
    ModalScript script({[&](QWidget *w) {
        auto *f = modalWindow<TFormCrossNonArrivees>(w);
        ASSERT_TRUE(f);
        selection = f->btnSelectionner->isVisibleTo(f);
        lignes = f->vstListe->model()->rowCount();
        f->setModalResult(mrCancel);
    }});
    // The action is about the race in front. In Minimes only M3 has not arrived, hence one line.
    form->PageControl->setCurrentWidget(cadre(C2));
    action(QStringLiteral("Visualiser les participants non-arrivés..."))->trigger();
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_FALSE(selection);
    EXPECT_EQ(lignes, 1);
}

} // namespace

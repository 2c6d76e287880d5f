// The finish-line frame offscreen: arrivals become rows of the sorted list
// without a reset, and its commands go through their dialogs.

#include "core/aCompetitionsParametres.h"
#include "core/uTools.h"
#include "platform/widgets/VirtualTreeModel.h"
#include "platform/widgets/VirtualTrees.h"
#include "sports/cross/fDuree.h"
#include "sports/cross/frCross.h"
#include "sports/cross/rules/CrossFixture.h"
#include "sports/cross/rules/uCrossResultatCodes.h"
#include "support/ModalScript.h"
#include "ui/cEditors.h"
#include "ui/fDisplayMemo.h"
#include "ui/fInputInteger.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Each test follows the same path: the fixture's helpers set up a race and its runners, cadre()
// opens it and builds the frame, scan() feeds arrivals through the frame, and the grid is read
// back through its model as text. Time comes from the fixture's clock, which the tests move by
// hand, so expected times can be written out exactly.
class FrameCrossTest : public TCrossTest {
protected:
    // Created by cadre(), so a test must call that before scan(), texte(), colonne() or focus().
    std::unique_ptr<TFrameCross> frame;
    // Counts modelReset signals from the moment cadre() connects to the model; a test expecting 0
    // proves that rows were inserted and removed one by one instead of the grid being rebuilt.
    int resets = 0;

    void TearDown() override
    {
        // The frame was built on *finishers, which comes from the base fixture, so it is destroyed
        // before the base tears down. Left to the member's own destructor, it would outlive
        // TCrossTest::TearDown().
        frame.reset();
        TCrossTest::TearDown();
    }
    // With the default start the race counts as not started, and a test then sees times of day
    // instead of durations. Runners, and any results already stored, are put in place before this
    // call, since it opens the competition and fills the grid from the finishers list.
    void cadre(const QString &nom, TDateTime start = TDateTime())
    {
        ouvrir(C1, nom);
        frame = std::make_unique<TFrameCross>(*finishers, false);
        frame->initWith(S, CHAMPIONNAT, start, EP, nom, C1);
        // Finishers already in the list are shown before the reset counter is connected, so this
        // first filling cannot affect resets.
        for (const auto &f : finishers->list)
            frame->fillFinisher(*f);
        QObject::connect(frame->vstListe->model(), &QAbstractItemModel::modelReset, [this] { ++resets; });
        // The tester checks the model's signals and indexes at every change, so a bad row
        // insertion or removal is logged as a warning even when the final text is right. Its
        // parent is the frame, which deletes it.
        new QAbstractItemModelTester(frame->vstListe->model(), QAbstractItemModelTester::FailureReportingMode::Warning,
                                     frame.get());
    }
    eAddFinisherStatus scan(const QString &numec)
    {
        // One second passes before each scan, so successive arrivals get distinct, increasing
        // times: after three scans the clock is three seconds further on.
        clock.now += 1000;
        return frame->addFinisher(entree(numec, C1));
    }
    QString texte(int row, int column) const { return frame->vstListe->model()->index(row, column).data().toString(); }
    // Reads one column from top to bottom, so comparing the result checks the number of rows and
    // their order at once.
    QStringList colonne(int column) const
    {
        QStringList l;
        for (int i = 0; i < frame->vstListe->model()->rowCount(); ++i)
            l << texte(i, column);
        return l;
    }
    // The commands under test act on the focused row, so a test chooses its target here first.
    // Rows count from 0 in displayed order, which changes as places change.
    void focus(int row)
    {
        PVirtualNode node = frame->vstListe->GetFirst();
        for (int i = 0; i < row; ++i)
            node = frame->vstListe->GetNext(node);
        frame->vstListe->SetFocusedNode(node);
    }
};

TEST_F(FrameCrossTest, ArrivalsBecomeRowsWithoutReset)
{
    course(C1, QStringLiteral("Benjamins"));
    // E1 and E3 get numbers 101 and 103 while E2 gets 0, which the grid must show as "Aucun
    // dossard" and not as a number.
    for (int i = 1; i <= 3; ++i)
        coureur(QStringLiteral("E%1").arg(i), C1, {CAT_B}, EMPTY_INT_ID, i == 2 ? 0 : 100 + i);
    cadre(QStringLiteral("Benjamins"));
    EXPECT_EQ(frame->lblDebut->text(), QStringLiteral("La compétition n'a pas encore démarré"));
    EXPECT_FALSE(frame->btnStart->isHidden());
    for (int i = 1; i <= 3; ++i)
        ASSERT_EQ(scan(QStringLiteral("E%1").arg(i)), afs_Added);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(colonne(TFrameCross::COL_CLASSEMENT),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(colonne(TFrameCross::COL_DOSSARD),
              (QStringList{QStringLiteral("101"), QStringLiteral("Aucun dossard"), QStringLiteral("103")}));
    EXPECT_EQ(texte(0, TFrameCross::COL_ELEVE), QStringLiteral("NOME1 Prénom\r\nE1"));
    // not started: the time of day
    EXPECT_EQ(texte(0, TFrameCross::COL_TEMPS), QStringLiteral("14:30:01\r\n05/11/2026"));
    // The label announces the place the next arrival would take: 4 after three arrivals, then 3
    // once one of them is cancelled below.
    EXPECT_EQ(frame->lblNbArrivee->text(), QStringLiteral("Prochain classement : 4"));

    // cancelling the second: the third moves up
    focus(1);
    // The answer is queued before the command, because the confirmation is asked and answered
    // inside supprimerArrivee().
    dialogs.answers = {mrYes};
    frame->supprimerArrivee();
    EXPECT_EQ(colonne(TFrameCross::COL_CLASSEMENT), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // Places 1 and 2 alone would not tell who was removed; number 103 in the second row shows that
    // E2 left and E3 moved up.
    EXPECT_EQ(texte(1, TFrameCross::COL_DOSSARD), QStringLiteral("103"));
    EXPECT_EQ(frame->lblNbArrivee->text(), QStringLiteral("Prochain classement : 3"));
}

// Members of a relay have no place of their own. The first three scans each add a waiting row, and
// the fourth completes the team, so those rows are replaced by a single one carrying place 1.
TEST_F(FrameCrossTest, WaitingRowsGiveWayToTheRelayRow)
{
    course(C1, QStringLiteral("Relais INCLUSIF"));
    const int r = relais(C1, QStringLiteral("Relais A"));
    for (int i = 1; i <= 4; ++i)
        coureur(QStringLiteral("M%1").arg(i), C1, {CAT_B}, r);
    cadre(QStringLiteral("Relais INCLUSIF"));
    for (int i = 1; i <= 3; ++i)
        ASSERT_EQ(scan(QStringLiteral("M%1").arg(i)), afs_Added);
    EXPECT_EQ(colonne(TFrameCross::COL_CLASSEMENT), QStringList(3, QStringLiteral("En attente\r\nmembres")));
    EXPECT_EQ(texte(0, TFrameCross::COL_ELEVE), QStringLiteral("NOMM1 Prénom\r\nRelais : Relais A"));
    ASSERT_EQ(scan(QStringLiteral("M4")), afs_Added);
    EXPECT_EQ(colonne(TFrameCross::COL_CLASSEMENT), (QStringList{QStringLiteral("1")}));
    EXPECT_TRUE(texte(0, TFrameCross::COL_ELEVE).startsWith(QStringLiteral("Relais : Relais A\r\n")));
    // Participants are counted by runner, not by row: the grid now has one row but four people
    // have arrived.
    EXPECT_EQ(frame->getNbParticipants(), 4);
    EXPECT_EQ(resets, 0);
}

// The steps build on one another: the place change sets the row order used by later focus() calls,
// and the start stored midway is what the duration is then measured from.
TEST_F(FrameCrossTest, PlaceStartAndDurationThroughTheirDialogs)
{
    course(C1, QStringLiteral("Benjamins"));
    for (int i = 1; i <= 3; ++i)
        coureur(QStringLiteral("E%1").arg(i), C1);
    cadre(QStringLiteral("Benjamins"));
    for (int i = 1; i <= 3; ++i)
        ASSERT_EQ(scan(QStringLiteral("E%1").arg(i)), afs_Added);

    // "Attribuer la place...": the third to the first place, between 1 and 3
    focus(2);
    {
        // The script must exist before the command runs, because the modal dialog blocks inside
        // attribuerPlace() and the lambda acts on it from there.
        ModalScript script({[](QWidget *w) {
            auto *f = modalWindow<TFormInputInteger>(w);
            ASSERT_TRUE(f);
            // The upper bound is the number of finishers, three here.
            EXPECT_EQ(f->UpDown2->maximum(), 3);
            EXPECT_EQ(f->Label1->text(), QStringLiteral("Nouvelle place : "));
            f->UpDown2->setValue(1);
            f->btnEnregistrer->click();
        }});
        frame->attribuerPlace();
        // Zero remaining steps proves that the dialog did open. Otherwise the expectations inside
        // the lambda would simply never run and the test could still pass.
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_EQ(texte(0, TFrameCross::COL_ELEVE), QStringLiteral("NOME3 Prénom\r\nE3"));
    // Giving E3 the first place pushes the others down, and the stored rank is checked as well as
    // the grid: E1 goes from 1 to 2.
    EXPECT_EQ(stocke(QStringLiteral("E1"), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("2"));

    // no duration before the start
    frame->modifierDuree();
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("La compétition n'a pas encore démarré"));

    // "Immédiat": the start is now, stored for the competition
    clock.now += 60000;
    dialogs.answers = {mrYes};
    frame->definirDebut();
    // Read back from the competition's parameters rather than from the frame, to show that the
    // start was really stored. The clock began at 14:30:00, then three scans and one minute make
    // 14:31:03.
    const TDateTime start = getDateTimeCompetitionParametre(S, C1, EP, COMP_PARAM_DATE_DEBUT);
    EXPECT_EQ(start.toDateTime(), QDateTime(QDate(2026, 11, 5), QTime(14, 31, 3)));
    EXPECT_TRUE(frame->btnStart->isHidden());
    EXPECT_EQ(frame->lblDebut->text(), QStringLiteral("Début de la compétition : 05/11/2026 14:31:03"));

    // two minutes into the race, E2's arrival 70 s after the start: it becomes last by time
    clock.now += 120000;
    focus(2);
    // After the place change the rows are E3, E1, E2, so row 2 is E2. The assertion stops the test
    // here if that order is not met, before the wrong runner is edited.
    ASSERT_EQ(frame->focusedRow()->inscription->eleve.numec_eleve, QStringLiteral("E2"));
    {
        ModalScript script({[](QWidget *w) {
            auto *f = modalWindow<TFormDuree>(w);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->EditDuree->text(), QString()); // arrived before the start: no duration yet
            f->EditDuree->setText(QStringLiteral("1:10"));
            f->btnEnregistrer->click();
        }});
        frame->modifierDuree();
        EXPECT_EQ(script.remaining(), 0);
    }
    // What is stored is the time of arrival, not the duration: 14:31:03 plus 70 s gives 14:32:13.
    EXPECT_EQ(stocke(QStringLiteral("E2"), C1, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE),
              QStringLiteral("20261105143213000"));
    EXPECT_EQ(texte(0, TFrameCross::COL_ELEVE), QStringLiteral("NOME2 Prénom\r\nE2"));
    EXPECT_EQ(texte(0, TFrameCross::COL_TEMPS), formatSecondToChrono(70));
}

// A race's duration is read as the grids read a time to the second ("12:40" 12 min 40 s, "75:00" 75 min, "1:05:30"
// an hour, 5 min and 30 s); what they refuse, and a duration outside the race (none, or longer than the time since
// the start), is refused with their message, the dialog left open on the text, selected, and nothing stored.
TEST_F(FrameCrossTest, ADurationIsReadAsTheGridsReadATimeAndRefusedOutsideTheRace)
{
    course(C1, QStringLiteral("Benjamins"));
    coureur(QStringLiteral("E1"), C1);
    const QDateTime depart(QDate(2026, 11, 5), QTime(14, 30));
    cadre(QStringLiteral("Benjamins"), TDateTime::fromDateTime(depart));
    ASSERT_EQ(scan(QStringLiteral("E1")), afs_Added);
    clock.now += 2 * 3600000; // the race started 2 h 0 min 1 s ago
    const QString depuis = QStringLiteral("une arrivée, le temps écoulé depuis le départ de la course");
    const QString tapez = QStringLiteral(". Tapez un temps de 0'01 à 120'01, par exemple 12'30, 12:30 ou 1230 "
                                         "(minutes et secondes).");
    // The upper limit is the time elapsed, 120'01, so "2:00:02" misses it by a single second and
    // "0" falls just under the lower limit. "1275" has no separator, so its last two digits are
    // taken as seconds, giving 75.
    const struct {
        const char *tape;
        QString pourquoi;
    } refus[] = {
        {"1:60", QStringLiteral("n'est pas un temps : 60 secondes, les secondes vont de 00 à 59")},
        {"1275", QStringLiteral("se lirait 12'75 : 75 secondes, les secondes vont de 00 à 59")},
        {"125:00", QStringLiteral("se lirait 125'00 : dépasse 120'01, le maximum pour ") + depuis},
        {"2:00:02", QStringLiteral("se lirait 120'02 : dépasse 120'01, le maximum pour ") + depuis},
        {"0", QStringLiteral("(soit 0'00) est en dessous de 0'01, le minimum pour ") + depuis},
        {"12:40.5", QStringLiteral("a des centièmes : ce temps se saisit à la seconde")},
        {"12h40", QStringLiteral("n'est pas un temps")},
    };
    // Order matters: "1240" comes last, so the dialog reopened at the end of the test must show
    // 12'40.
    const struct {
        const char *tape;
        int secondes;
    } lus[] = {{"75:00", 75 * 60}, {"12:40", 12 * 60 + 40}, {"1:05:30", 3600 + 5 * 60 + 30}, {"1240", 12 * 60 + 40}};
    focus(0);
    for (const auto &l : lus) {
        SCOPED_TRACE(l.tape);
        // Taken again for each accepted value, since the previous round changed it; every refusal
        // must leave exactly this text in place.
        const QString arrivee = stocke(QStringLiteral("E1"), C1, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE);
        ModalScript script({[&](QWidget *w) {
            auto *f = modalWindow<TFormDuree>(w);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->focusWidget(), f->EditDuree);
            EXPECT_EQ(f->lblIndication->text(),
                      QStringLiteral("Temps : 12'30, 12:30 ou 1230 (minutes et secondes) — de 0'01 à 120'01"));
            for (const auto &r : refus) {
                SCOPED_TRACE(r.tape);
                // typed as a user does, then Enter
                f->EditDuree->selectAll();
                // Keys are sent one at a time because setText() would bypass any validator or
                // input filter on the field, and a character silently dropped would turn the entry
                // into another one.
                QTest::keyClicks(f->EditDuree, QLatin1String(r.tape));
                EXPECT_EQ(f->EditDuree->text(), QLatin1String(r.tape)) << "no character dropped";
                QTest::keyClick(f->EditDuree, Qt::Key_Return);
                // value() returns an empty string when no message was shown, so the comparison
                // fails cleanly where last() on an empty list would be invalid.
                EXPECT_EQ(dialogs.messages.value(dialogs.messages.size() - 1),
                          QStringLiteral("Valeur refusée : « %1 » ").arg(QLatin1String(r.tape)) + r.pourquoi + tapez);
                EXPECT_EQ(dialogs.types.value(dialogs.types.size() - 1), mtError) << "the grids' box";
                EXPECT_TRUE(f->isVisible());
                EXPECT_EQ(f->EditDuree->selectedText(), QLatin1String(r.tape)) << "left to be corrected";
                EXPECT_EQ(stocke(QStringLiteral("E1"), C1, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE), arrivee);
            }
            f->EditDuree->selectAll();
            QTest::keyClicks(f->EditDuree, QLatin1String(l.tape));
            QTest::keyClick(f->EditDuree, Qt::Key_Return);
        }});
        frame->modifierDuree();
        EXPECT_EQ(script.remaining(), 0);
        // The duration is added to the start and stored as an arrival: "1:05:30" after 14:30:00
        // becomes 15:35:30, with three zeros after the seconds.
        EXPECT_EQ(stocke(QStringLiteral("E1"), C1, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE),
                  depart.addSecs(l.secondes).toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("000"));
        EXPECT_EQ(texte(0, TFrameCross::COL_TEMPS), formatSecondToChrono(l.secondes));
    }
    // the dialog opens on the duration stored, as the grids write it
    ModalScript script({[](QWidget *w) {
        auto *f = modalWindow<TFormDuree>(w);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->EditDuree->text(), QStringLiteral("12'40"));
        EXPECT_EQ(f->EditDuree->selectedText(), QStringLiteral("12'40"));
        f->btnFermer->click();
    }});
    frame->modifierDuree();
    EXPECT_EQ(script.remaining(), 0);
}

// A start is set but lies ahead: the arrival is at 14:30:01 and the race starts at 14:40. The
// message must therefore give the planned start, unlike the one shown when no start exists. No
// dialog script is installed, as the command is expected to stop at the message.
TEST_F(FrameCrossTest, AStartStillToComeGivesNoDuration)
{
    course(C1, QStringLiteral("Benjamins"));
    coureur(QStringLiteral("E1"), C1);
    cadre(QStringLiteral("Benjamins"), TDateTime::fromDateTime(QDateTime(QDate(2026, 11, 5), QTime(14, 40))));
    ASSERT_EQ(scan(QStringLiteral("E1")), afs_Added);
    focus(0);
    frame->modifierDuree();
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("Le départ de la course, le 05/11/2026 14:40:00, n'est pas encore "
                             "passé : aucune arrivée n'a encore de durée."));
}

TEST_F(FrameCrossTest, ThePlaceCheckListsEachRaceThatFailsIt)
{
    course(C1, QStringLiteral("Benjamins"));
    for (int i = 1; i <= 4; ++i) {
        coureur(QStringLiteral("E%1").arg(i), C1);
        // All four runners share one arrival time, so the times give no order between them, and
        // recalculerRangs() must still produce four distinct places.
        resultat(QStringLiteral("E%1").arg(i), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE,
                 QStringLiteral("20261105143110000"));
        // The ranks stored are 1, 2, 2, 4: one duplicate and one gap, which the check reports in a
        // single line for the race.
        resultat(QStringLiteral("E%1").arg(i), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_RANG, i == 3 ? 2 : i);
    }
    cadre(QStringLiteral("Benjamins"));
    // Declared outside the script's block so that the lines copied from the dialog can still be
    // compared once it has closed.
    QStringList shown;
    {
        ModalScript script({[&](QWidget *w) {
            auto *f = modalWindow<TFormDisplayMemo>(w);
            ASSERT_TRUE(f);
            shown = f->currentLines();
            f->setModalResult(mrOk);
        }});
        EXPECT_FALSE(checkIncoherences({frame.get()}, true));
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral(
                         "Benjamins :  Les rangs ne sont pas consécutifs (soit identiques, soit il en manque un) !")}));
    frame->recalculerRangs();
    EXPECT_EQ(colonne(TFrameCross::COL_CLASSEMENT),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    // The same check now succeeds, and reports it with a plain message instead of the memo dialog,
    // so no script is needed.
    EXPECT_TRUE(checkIncoherences({frame.get()}, true));
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Aucun incohérence détectée"));
}

} // namespace

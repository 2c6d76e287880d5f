// The planner window on a small swimming championship: the rows and the
// configuration shown on opening, the rank toggled from the list, the jury
// typed through the input (upper case, 15 characters), the computation with
// its explanations in the viewer, the locks and the moments' panel.

#include "core/aChampionnatsParametres.h"
#include "core/aProgrammesPrevisionnels.h"
#include "core/uClock.h"
#include "model/uChampionnatsParametres.h"
#include "setup/fProgrammePrevisionnel.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"
#include "ui/fDisplayMemo.h"
#include "ui/fInputText.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Fixture of a swimming championship with two competitions, one student entered in each and one
// heat result per student. The list then holds two rows, which the tests reach through the
// window's own planner.
class PlannerWindowTest : public TInscriptionsTest {
protected:
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_Natation);
        epreuve(1, QStringLiteral("Benjamins"), 10, QStringLiteral("50 NL"));
        epreuve(2, QStringLiteral("Minimes"), 20, QStringLiteral("100 NL"));
        // The loop number is also the competition number, and ten times it the event number (1 and
        // 10, 2 and 20), so the entries match the two competitions created above.
        for (int c : {1, 2}) {
            const QString numec = QStringLiteral("E%1").arg(c);
            eleve(numec, QStringLiteral("Nom%1").arg(c), QStringLiteral("P"), GENRE_G);
            inscrire(numec, c, c * 10);
            resultat(numec, c, EMPTY_INT_ID, 11, 1); // heat 1
        }
        // Stored as 240 and expected as 4 in edtTempsSerie by the opening test, a factor of 60.
        setCurrentChampionnatParametre(CHP_PARAM_PP_TEMPS_SERIE, QStringLiteral("240"));
    }
    void TearDown() override
    {
        // A test may have installed a clock that is local to its body and already destroyed here,
        // so the global pointer has to be dropped.
        setClock(nullptr);
        TInscriptionsTest::TearDown();
    }
    // Returns a filled window owned by the caller. The check is an EXPECT because an ASSERT cannot
    // be used in a function that returns a value.
    std::unique_ptr<TFormProgrammePrevisionnel> window()
    {
        auto f = TFormBase::createForm<TFormProgrammePrevisionnel>();
        EXPECT_TRUE(f->fill());
        return f;
    }
};

TEST_F(PlannerWindowTest, OpeningShowsTheRoundsAndTheConfiguration)
{
    auto f = window();
    ASSERT_EQ(f->vstListe->TotalCount(), 2);
    EXPECT_EQ(f->edtTempsSerie->value(), 4);
    EXPECT_EQ(f->edtTempsCompet->value(), 3);
    EXPECT_TRUE(f->cbMomentsAvant->isChecked());
    // round by round: only the global computations are offered
    EXPECT_FALSE(f->actPrecis->isVisible());
    EXPECT_FALSE(f->actPrecisDetail->isVisible());
    EXPECT_TRUE(f->actGlobal->isVisible());
    EXPECT_FALSE(f->pnlMoment->isVisible());
}

TEST_F(PlannerWindowTest, RankJuryAndLocksFromTheList)
{
    auto f = window();
    PVirtualNode first = f->vstListe->GetFirst();
    const int row = f->rowOf(first);
    // Nothing is typed: editing the rank cell toggles it, so the first call gives rank 1 and the
    // second gives 0 again.
    f->editCell(first, TFormProgrammePrevisionnel::col_Rang);
    EXPECT_EQ(f->planner->rows[size_t(row)].rang, 1);
    f->editCell(first, TFormProgrammePrevisionnel::col_Rang);
    EXPECT_EQ(f->planner->rows[size_t(row)].rang, 0);

    // The script must exist before the key is pressed, since the input is modal and FormKeyDown
    // returns after it closes.
    ModalScript script({[](QWidget *w) {
        auto *input = qobject_cast<TFormInputText *>(w);
        ASSERT_TRUE(input);
        input->Edit1->setText(QStringLiteral("juges de la ligne d'arrivée"));
        input->btnEnregistrer->click();
    }});
    f->vstListe->SetFocusedNode(first);
    EXPECT_TRUE(f->FormKeyDown(Qt::Key_9, Qt::KeypadModifier));
    EXPECT_EQ(script.remaining(), 0);
    // The 27 typed characters are put in upper case and cut after the fifteenth, in the middle of
    // "LIGNE".
    EXPECT_EQ(f->planner->rows[size_t(row)].jury, QStringLiteral("JUGES DE LA LIG"));
    // The query has no filter, so a single answer also means that the other row of the list has
    // stored nothing.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT JURY FROM PROGRAMMES_PREVISIONNELS")),
              QStringList{QStringLiteral("JUGES DE LA LIG")});

    // A TDateTime counts in days, so adding 0.5 gives noon. The row must be locked before the
    // unlocked times are removed, otherwise its time would go too.
    f->planner->setDateHeureDebut(row, TDateTime::fromDate(QDate(2025, 5, 14)) + 0.5);
    f->verrouillerHoraire();
    f->supprimerHorairesNonVerrouilles();
    EXPECT_FALSE(f->planner->rows[size_t(row)].date_heure_debut.isNull());
}

TEST_F(PlannerWindowTest, TheComputationWithDetailShowsItsExplanations)
{
    auto f = window();
    f->planner->applyRang(0, 1);
    f->planner->setDateHeureDebut(0, TDateTime::fromDateTime(QDateTime(QDate(2025, 5, 14), QTime(9, 0))));
    // The second row gets a rank but no time: its start has to come from the computation.
    f->planner->applyRang(1, 2);
    QStringList vues;
    ModalScript script({[&vues](QWidget *w) {
        for (auto *memo : w->findChildren<QPlainTextEdit *>())
            vues << memo->toPlainText();
        // Closing the viewer is what lets calculer return, so its texts are collected first.
        qobject_cast<QDialog *>(w)->reject();
    }});
    f->calculer(TFormProgrammePrevisionnel::calc_GlobalDetail);
    EXPECT_EQ(script.remaining(), 0);
    ASSERT_FALSE(vues.isEmpty());
    EXPECT_TRUE(std::any_of(vues.begin(), vues.end(), [](const QString &v) {
        return v.startsWith(QStringLiteral("Calcul du planning prévisionnel\nParamètres :"));
    }));
    // the button alone explains nothing unless asked
    f->calculer(TFormProgrammePrevisionnel::calc_Bouton);
    EXPECT_TRUE(f->btnCalculer->isEnabled());
    // 30 December 1899 at midnight is the zero of a TDateTime, so the filter counts the rows that
    // have a start: the one set by hand and the computed one.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM PROGRAMMES_PREVISIONNELS"
                                       " WHERE DATE_HEURE_DEBUT <> '18991230000000'")),
              QStringList{QStringLiteral("2")});
}

TEST_F(PlannerWindowTest, ANewMomentOpensOnTheClockAndIsSavedCut)
{
    TFakeClock clock;
    // The clock is declared before the window and so outlives it. It is installed before
    // nouveauMoment, which takes 12:30:15 from it.
    clock.dateTime = QDateTime(QDate(2025, 5, 14), QTime(12, 30, 15));
    setClock(&clock);
    auto f = window();
    f->nouveauMoment();
    // isHidden reads the panel's own state, while isVisible would also need its parents to be
    // shown.
    EXPECT_FALSE(f->pnlMoment->isHidden());
    EXPECT_EQ(f->edtMomentRang->value(), 1);
    EXPECT_EQ(f->edtMomentHeure->value(), 12);
    EXPECT_EQ(f->edtMomentSeconde->value(), 15);
    f->memoDescription->setPlainText(QString(300, QLatin1Char('p')));
    f->btnMomentEnregistrer->click();
    EXPECT_TRUE(f->pnlMoment->isHidden());
    ASSERT_EQ(f->vstMoments->TotalCount(), 1);
    const auto moments = getPPrevisionnelsMoments(S, CHAMPIONNAT);
    ASSERT_EQ(moments.size(), 1);
    // Of the 300 characters typed, 250 are stored.
    EXPECT_EQ(moments[0].description.size(), 250);
    EXPECT_EQ(moments[0].date_heure_debut, QStringLiteral("20250514123015"));
}

} // namespace

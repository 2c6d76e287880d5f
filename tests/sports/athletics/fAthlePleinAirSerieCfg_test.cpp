// The heat parameters window: a value stored, replaced, stored empty and
// removed (after the question), in the list and in the table; a refused
// write leaves the list as the table is.

#include "core/uDialogService.h"
#include "rules/uTourSerieParametres.h"
#include "sports/athletics/fAthlePleinAirSerieCfg.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Drives the window through its own widgets and then compares two views of the result: rows()
// reads the list on screen, table() reads the database. A write that reaches only one of them
// makes a test fail.
class AthlePleinAirSerieCfgTest : public TInscriptionsTest {
protected:
    TTourSerieParametres parametres;
    std::unique_ptr<TFormAthlePleinAirSerieCfg> form;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_AthlePleinAir_CJ);
        // Needs the championship chosen on the line before, as it takes the current one.
        parametres.initialiseCurrentChampionnat();
        form = TFormBase::createForm<TFormAthlePleinAirSerieCfg>();
        // The 2 and the 10 come back in what the window shows and writes: J2 in its title,
        // JOURNEE_NUMERO 2 and EPREUVES_ID 10 in the stored rows.
        form->setup(parametres, 1, QStringLiteral("14/05/2025"), QStringLiteral("100M"), QStringLiteral("CJG"), 1, 2,
                    10);
    }
    void TearDown() override
    {
        // The window goes first, while the environment set up by the base class is still there.
        form.reset();
        TInscriptionsTest::TearDown();
    }
    QStringList table()
    {
        // Sorted by heat, so the result does not depend on the order of writing. The list on
        // screen keeps another order, which is why the two expectations differ.
        return queryRows(QStringLiteral("SELECT COMPETITIONS_ID, EPREUVES_ID, JOURNEE_NUMERO, TOUR, SERIE_NUMERO, CLE,"
                                        " VALEUR FROM TOURS_SERIES_PARAMETRES ORDER BY SERIE_NUMERO"));
    }
    // "heat key=value" of every row, in list order.
    QStringList rows()
    {
        QStringList out;
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n)) {
            const auto *r = TVirtualStringTree::GetNodeData<recTourSerieParametres>(n);
            out << QStringLiteral("%1 %2=%3").arg(r->serie).arg(r->key, r->value);
        }
        return out;
    }
    // Stores as a user does, with the editors filled and then the button clicked. The key is not
    // set, since VENT is the only choice.
    void store(int serie, const QString &value)
    {
        form->editNbMin->setValue(serie);
        form->edtValue->setText(value);
        form->btnMemoriser->click();
    }
    // The menu actions work on the focused row, so this comes before them. The index counts in
    // list order and must be within the list, as the steps do not check for its end.
    void focus(int index)
    {
        PVirtualNode n = form->vstListe->GetFirst();
        for (int i = 0; i < index; ++i)
            n = form->vstListe->GetNext(n);
        form->vstListe->SetFocusedNode(n);
    }
};

TEST_F(AthlePleinAirSerieCfgTest, StoreReplaceEmptyAndRemove)
{
    EXPECT_EQ(form->cbxKey->count(), 1);
    EXPECT_EQ(form->cbxKey->currentText(), QStringLiteral("VENT"));
    EXPECT_EQ(form->editNbMin->minimum(), 1);
    EXPECT_TRUE(form->lblCompetEpreuveTour->text().startsWith(QStringLiteral("CJG - 100M - J2 : 14/05/2025 - ")));

    store(2, QStringLiteral("+1,2"));
    store(1, QStringLiteral("-0,4"));
    store(2, QStringLiteral("+0,8")); // replaces
    store(3, QString());              // an empty value is kept as such
    // The list keeps the order of first storing, 2, 1, 3: the second value for heat 2 replaced the
    // first in its place and did not move to the end.
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("2 VENT=+0,8"), QStringLiteral("1 VENT=-0,4"), QStringLiteral("3 VENT=")}));
    EXPECT_EQ(table(), (QStringList{QStringLiteral("1|10|2|1|1|VENT|-0,4"), QStringLiteral("1|10|2|1|2|VENT|+0,8"),
                                    QStringLiteral("1|10|2|1|3|VENT|")}));

    // a row's values come back into the editors, nothing written
    focus(1);
    form->MnuModifier->trigger();
    EXPECT_EQ(form->editNbMin->value(), 1);
    EXPECT_EQ(form->edtValue->text(), QStringLiteral("-0,4"));

    // removing asks first: No keeps it, Yes removes it from the list and the table
    dialogs.answers = {mrNo, mrYes};
    // The prepared answers are used up in order, so this first removal gets No and the second one
    // Yes. The focus set earlier is still on heat 1, the row that goes.
    form->MnuSupprimer->trigger();
    EXPECT_EQ(dialogs.messages.value(0), QStringLiteral("Souhaitez-vous supprimer ce paramètre ?"));
    EXPECT_EQ(table().size(), 3);
    form->MnuSupprimer->trigger();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("2 VENT=+0,8"), QStringLiteral("3 VENT=")}));
    EXPECT_EQ(table().size(), 2);
}

TEST_F(AthlePleinAirSerieCfgTest, ARefusedWriteShowsItsErrorAndLeavesTheListAsTheTable)
{
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    // The trigger fires on updates only. The first store of heat 1 is an insert and passes; the
    // second finds the row there, has to update it, and is refused.
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR TOURS_SERIES_PARAMETRES BEFORE UPDATE AS BEGIN"
                                      " EXCEPTION E_REFUS; END"));
    store(1, QStringLiteral("+1,0"));
    store(1, QStringLiteral("+2,0"));
    // The refused +2,0 must not stay on screen: the list still shows the value that the table
    // holds.
    EXPECT_EQ(rows(), QStringList{QStringLiteral("1 VENT=+1,0")});
    ASSERT_FALSE(dialogs.messages.isEmpty());
    // Only the beginning is compared, as what follows is the text of the database error.
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("Erreur insertOrUpdate paramètre de série : ")));
}

} // namespace

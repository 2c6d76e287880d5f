// The prints of the participants list: only the visible active rows, the
// questions asked in their order and only when they apply, a cancel stops.

#include "setup/uParticipantsImpressions.h"

#include "model/uInscriptions.h"
#include "printing/dmParticipants.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "ui/fInputInteger.h"
#include "ui/fInputText.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Takes the place of the question windows. A call adds its own name to asked and returns the
// answer the test stored beforehand, so a test can check which questions came up, in what order,
// and which were never reached.
class ScriptedPrintQuestions : public IParticipantsImpressionsQuestions {
public:
    rModeImpression mode = mi_Global;
    enumPerimetreAction ordre = pi_courante;
    bool etiquette = true;
    int premiere = 1;
    QStringList asked;
    rModeImpression modeImpression() override
    {
        asked << QStringLiteral("mode");
        return mode;
    }
    enumPerimetreAction ordreDossards() override
    {
        asked << QStringLiteral("ordre");
        return ordre;
    }
    bool premiereEtiquette(int &nValue) override
    {
        asked << QStringLiteral("etiquette");
        // The number is written even when the answer is a refusal, so the caller has to go by the
        // returned value and not by an untouched nValue.
        nValue = premiere;
        return etiquette;
    }
};

class ParticipantsImpressionsTest : public TInscriptionsTest, public TInscriptionsMemory {
protected:
    ScriptedPrintQuestions q;
    TParticipantsImpressions::TRows rows;
    // The data module outlives a single print, so a test that expects zero rows clears its data
    // set first.
    TDataModuleParticipants &m = dataModuleParticipants();

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
    }
    void TearDown() override
    {
        // A print can leave a preview open as a top-level window. It is closed here, and the
        // pending events are run, before the base fixture takes down what the preview may still
        // use.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(w))
                w->close();
        QApplication::processEvents();
        TInscriptionsTest::TearDown();
    }
    // Four entries; rows are copies (the list's rows) of those given.
    void entries()
    {
        // Items 0 to 3 become N1 to N4 with bibs 11 to 14.
        for (int i = 1; i <= 4; ++i) {
            rInscription &r = add(QStringLiteral("N%1").arg(i), QStringLiteral("G"), 1, 1);
            r.common.dossard = 10 + i;
        }
        l->item(3)->data.flag_actif = 0; // disabled
    }
    // Owns what rows points to, so a further show() makes the earlier pointers invalid.
    std::vector<rInscription> copies;
    // Copies everything before taking an address: push_back may move the vector's storage, and
    // pointers taken during the first loop would then dangle.
    void show(std::initializer_list<int> indexes)
    {
        copies.clear();
        for (int i : indexes)
            copies.push_back(l->item(i)->data);
        rows.clear();
        for (const auto &c : copies)
            rows.append(&c);
    }
    int printedRows() const { return m.ClientDataSetIndividuel.recordCount(); }
};

TEST_F(ParticipantsImpressionsTest, OnlyVisibleActiveRowsAndTheBibOrderWhenBibsAreUsed)
{
    kind(cs_AthlePleinAir_CJ);
    entries();
    show({0, 2, 3});
    TParticipantsImpressions p(*l, &q);
    // Items 0, 2 and 3 are visible and 3 is disabled, so two remain. The pointer comparison below
    // shows that collect() returns the list's own entry, not the copy it was given.
    auto collected = p.collect(rows);
    ASSERT_EQ(collected->count(), 2);
    EXPECT_EQ(collected->item(1), l->item(2));

    q.ordre = pi_toutes;
    p.printParticipantsClick(rows, true, false, true);
    EXPECT_EQ(q.asked, (QStringList{"mode", "ordre"}));
    EXPECT_EQ(printedRows(), 2);
    EXPECT_TRUE(m.ClientDataSetIndividuel.asString(QStringLiteral("ELEVE_X")).startsWith(QStringLiteral("0000")));

    // without bibs the order is not asked
    kind(cs_Natation);
    // The answers pile up from one print to the next, so the list is emptied before the next
    // check.
    q.asked.clear();
    p.printParticipantsClick(rows, true, false, true);
    EXPECT_EQ(q.asked, QStringList{"mode"});
}

TEST_F(ParticipantsImpressionsTest, NothingCollectedNoQuestionAndCancelStops)
{
    kind(cs_AthlePleinAir_CJ);
    entries();
    TParticipantsImpressions p(*l, &q);
    // The four prints that follow share one check at the end: a question asked by any of them
    // would still be in asked.
    show({3}); // only a disabled row
    p.printParticipantsClick(rows, true, false, true);
    p.printParAssociations(rows);
    p.printAssociations(rows);
    show({});
    p.printParticipantsClick(rows, true, true, true);
    EXPECT_TRUE(q.asked.isEmpty());

    show({0, 1});
    // Emptied so that the zero counted below can only mean that the cancelled print wrote nothing.
    m.ClientDataSetIndividuel.clear();
    q.mode = mi_None; // a cancelled layout stops the print
    p.printParticipantsClick(rows, true, false, true);
    EXPECT_EQ(q.asked, QStringList{"mode"});
    EXPECT_EQ(printedRows(), 0);
    q.asked.clear();
    // This answer cancels both prints, yet each asks for itself, hence "ordre" twice.
    q.ordre = pi_aucune;
    p.printParEtablissements(rows);
    p.printParAssociations(rows);
    EXPECT_EQ(q.asked, (QStringList{"ordre", "ordre"}));
    EXPECT_EQ(printedRows(), 0);
}

TEST_F(ParticipantsImpressionsTest, AssociationLabelsFromTheLabelAsked)
{
    kind(cs_AthlePleinAir_CJ);
    entries();
    show({0, 1, 2});
    TParticipantsImpressions p(*l, &q);
    // The three entries share one association, so one label is printed. Label 28 with two labels
    // to a row is row 14, right-hand side, which is why 14 rows are expected and the name is read
    // from SIGLE_R of the last one.
    q.premiere = 28;
    p.printAssociations(rows);
    EXPECT_EQ(q.asked, QStringList{"etiquette"});
    // 27 labels left empty: the association goes on the last label of the sheet
    ASSERT_EQ(printedRows(), 14);
    EXPECT_EQ(m.ClientDataSetIndividuel.rows()
                  .at(m.ClientDataSetIndividuel.recordCount() - 1)
                  .at(m.ClientDataSetIndividuel.fieldIndex(QStringLiteral("SIGLE_R"))),
              QStringLiteral("ASA"));
    q.etiquette = false;
    m.ClientDataSetIndividuel.clear();
    p.printAssociations(rows);
    EXPECT_EQ(printedRows(), 0);
}

} // namespace

// ---- The questions as windows

namespace {

TEST(DossardsQuestions, ExceptionsTypedOrCancelled)
{
    // The script is prepared before the call because the window is modal: the call returns only
    // once a button has closed it.
    ModalScript typed({[](QWidget *w) {
        auto *f = qobject_cast<TFormInputText *>(w);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Label1->text(), QStringLiteral("Lister les exceptions de dossards :"));
        EXPECT_TRUE(f->Label2->text().contains(QStringLiteral("ex : 15;45:50;56")));
        EXPECT_TRUE(f->Edit1->text().isEmpty());
        f->Edit1->setText(QStringLiteral("15;45:50;56"));
        f->btnEnregistrer->click();
    }});
    QString text;
    EXPECT_TRUE(TDossardsQuestions::exceptions(text));
    EXPECT_EQ(text, QStringLiteral("15;45:50;56"));

    ModalScript cancelled({[](QWidget *w) { qobject_cast<TFormInputText *>(w)->Button1->click(); }});
    // A recognisable text is put in first, to show that a cancel leaves the caller's value alone.
    text = QStringLiteral("inchangé");
    EXPECT_FALSE(TDossardsQuestions::exceptions(text));
    EXPECT_EQ(text, QStringLiteral("inchangé"));
}

TEST(DossardsQuestions, FirstBibAndFirstLabelBounds)
{
    ModalScript bib({[](QWidget *w) {
        auto *f = qobject_cast<TFormInputInteger *>(w);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Label1->text(), QStringLiteral("Numéro du premier dossard : "));
        EXPECT_EQ(f->UpDown2->minimum(), 15);
        EXPECT_EQ(f->UpDown2->maximum(), DOSSARD_MAXIMUM);
        f->UpDown2->setValue(3); // below the next number: held at it
        f->btnEnregistrer->click();
    }});
    // The value passed in is also the lower bound of the window. Typing 3 is held at 15 by the
    // spin box, and 15 comes back.
    int value = 15;
    TDossardsQuestions questions;
    EXPECT_TRUE(questions.premierDossard(value));
    EXPECT_EQ(value, 15);

    ModalScript label({[](QWidget *w) {
        auto *f = qobject_cast<TFormInputInteger *>(w);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->UpDown2->minimum(), 1);
        EXPECT_EQ(f->UpDown2->maximum(), 28);
        f->Button1->click(); // cancelled
    }});
    TParticipantsImpressionsQuestions printQuestions;
    int first = 1;
    EXPECT_FALSE(printQuestions.premiereEtiquette(first));
}

} // namespace

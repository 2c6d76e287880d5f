// The planned programme windows on a real database: the overview's rows and
// texts, the editing window's moments (unique keys, refused inputs), what
// its save writes in one transaction, and what any other close leaves.

#include "core/DataModSGBD.h"
#include "core/aJourneesParametres.h"
#include "core/uClock.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/fEscaladeProgrammePrevisionel.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using TEditeur = TFormEscaladeProgrammePrevisionelParametres;

// Each test starts from two competitions and three events that differ in days and disciplines,
// with the overview already filled. Editing goes through the real modal window, and the results
// are read in three places: the window's list, the JOURNEES_PARAMETRES table and the overview's
// texts.
class EscaladeProgrammeTest : public TInscriptionsTest {
protected:
    // Moment keys are made from the current time, so the tests need a time they control. TearDown
    // takes the clock out before this member is destroyed.
    TFakeClock clock;
    std::unique_ptr<TFormEscaladeProgrammePrevisionel> overview;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        setClock(&clock);
        championnat(cs_Escalade);
        // C1/E1: every discipline on two days; C1/E2: speed only; C2/E3: none
        epreuve(1, QStringLiteral("C1"), 1, QStringLiteral("E1"), {}, 1, QDate(2026, 5, 14));
        // Should this fail, the test body is skipped but TearDown still runs, where resetting an
        // overview that was not created does no harm.
        ASSERT_TRUE(insertOrUpdateJournee(2, TDateTime::fromDate(QDate(2026, 5, 15)),
                                          TDateTime::fromDate(QDate(2026, 5, 15)), S, 1, 1, 1));
        epreuve(1, QStringLiteral("C1"), 2, QStringLiteral("E2"));
        epreuve(2, QStringLiteral("C2"), 3, QStringLiteral("E3"));
        // A discipline is switched off by storing 0. C1/E1 gets no entry here and still shows all
        // three, so a discipline without a stored 0 counts as present. Event 3 belongs to
        // competition 2, the others to competition 1.
        for (auto [epreuve, cle] : {std::pair{2, "ESCALADE_BLOC"},
                                    {2, "ESCALADE_DIFFICULTE"},
                                    {3, "ESCALADE_BLOC"},
                                    {3, "ESCALADE_DIFFICULTE"},
                                    {3, "ESCALADE_VITESSE"}})
            TEpreuvesParametres::updateParametre(S, epreuve == 3 ? 2 : 1, epreuve, QLatin1String(cle), 0);
        overview = TFormBase::createForm<TFormEscaladeProgrammePrevisionel>();
        // Filled once the events and their disciplines are stored. Whatever a test writes straight
        // to the database afterwards must be loaded again by that test.
        overview->fillData();
    }
    void TearDown() override
    {
        overview.reset();
        setClock(nullptr);
        TInscriptionsTest::TearDown();
    }
    // The texts of one column from top to bottom, so a comparison checks the order and number of
    // rows as well.
    QStringList rows(int column)
    {
        QStringList out;
        for (PVirtualNode n = overview->vstListe->GetFirst(); n; n = overview->vstListe->GetNext(n))
            out << overview->cellText(*TVirtualStringTree::GetNodeData<rEscaladeProgPrev>(n), column);
        return out;
    }
    // The index counts from 0 and must be below the number of rows.
    PVirtualNode row(int index)
    {
        PVirtualNode n = overview->vstListe->GetFirst();
        for (int i = 0; i < index; ++i)
            n = overview->vstListe->GetNext(n);
        return n;
    }
    // The stored keys and values of a day and mode of C1/E1, by key.
    QStringList stored(int journee, int mode)
    {
        QStringList out;
        // The order by key makes the expected lists fixed. A day and mode with nothing stored give
        // an empty list.
        const auto ds = iAccessDB->getQueryDataset(
            QStringLiteral("SELECT CLE || '=' || VALEUR FROM JOURNEES_PARAMETRES WHERE COMPETITIONS_ID = 1"
                           " AND EPREUVES_ID = 1 AND JOURNEES_NUMERO = ? AND MODE = ? ORDER BY CLE"),
            {journee, mode});
        for (const QVariantList r : ds->rows())
            out << r.at(0).toString();
        return out;
    }
    // Opens the editing window on an overview row and runs `edit` on it.
    void editer(int index, const std::function<void(TEditeur *)> &edit)
    {
        // The script must be ready before editRow, which opens a modal window and returns only
        // once that is closed.
        ModalScript script({[&](QWidget *w) { edit(modalWindow<TEditeur>(w)); }});
        overview->editRow(row(index));
        // If the window had not opened, the checks inside the edit would have been skipped in
        // silence; a step left over reveals it.
        EXPECT_EQ(script.remaining(), 0);
    }
    // Fills all three inputs and clicks the add button. The perimeter is an index in the combo
    // box, where 0 is Toutes and 3 is the third boulder or route.
    static void ajouter(TEditeur *f, int position, int perimetre, const QString &texte)
    {
        f->UpDownPosition->setValue(position);
        f->cbxPerimetre->setCurrentIndex(perimetre);
        f->edtTexte->setText(texte);
        f->btnAjouter->click();
    }
    // Returns copies, so a list taken earlier stays usable after rows are added or deleted.
    static QList<recMoment> moments(TEditeur *f)
    {
        QList<recMoment> out;
        for (PVirtualNode n = f->vstListe->GetFirst(); n; n = f->vstListe->GetNext(n))
            out << *TVirtualStringTree::GetNodeData<recMoment>(n);
        return out;
    }
};

TEST_F(EscaladeProgrammeTest, OneRowPerDayAndDisciplinePresent)
{
    const QString defaut = QStringLiteral("Horaire de début : 09:00\nNb passages avant suivante : 2\nPériodes : 0");
    // Three disciplines on each of two days, then one for C1/E2, make 7 rows; C2/E3 has none left
    // and does not appear. The tests below pick rows by this order: index 0 is the boulders of day
    // 1 and index 1 its difficulty.
    EXPECT_EQ(rows(0), (QStringList{"C1 - E1\nJournée 1 - 14/05/2026", "C1 - E1\nJournée 1 - 14/05/2026",
                                    "C1 - E1\nJournée 1 - 14/05/2026", "C1 - E1\nJournée 2 - 15/05/2026",
                                    "C1 - E1\nJournée 2 - 15/05/2026", "C1 - E1\nJournée 2 - 15/05/2026",
                                    "C1 - E2\nJournée 1 - 14/05/2025"}));
    EXPECT_EQ(rows(1), (QStringList{"BLOCS", "DIFFICULTÉS", "VITESSE", "BLOCS", "DIFFICULTÉS", "VITESSE", "VITESSE"}));
    // Nothing has been stored for these days, so every row shows the default start, gap and number
    // of periods.
    EXPECT_EQ(rows(2), QStringList(7, defaut));
}

TEST_F(EscaladeProgrammeTest, MomentsAreAddedEditedAndDeletedInTheWindow)
{
    editer(1, [this](TEditeur *f) {
        EXPECT_EQ(f->request.mode, JOURNEE_PARAM_ESCALADE_MODE_DIFFICULTE);
        // The text contains the bar that also separates the fields of a stored moment, and editing
        // must give it back whole.
        ajouter(f, 1, 3, QStringLiteral("Pause | repas"));
        // An accepted moment empties the inputs for the next one, whereas a refused one leaves
        // them, as the last test checks.
        EXPECT_EQ(f->edtTexte->text(), QString());
        EXPECT_EQ(f->UpDownPosition->value(), 0);
        EXPECT_EQ(f->cbxPerimetre->currentText(), QStringLiteral("Toutes"));
        // a second moment in the same second gets the next free second
        ajouter(f, 4, 0, QString());
        const auto m = moments(f);
        ASSERT_EQ(m.size(), 2);
        // The key ends with the year, month, day, hour, minute and second of the clock, here 5
        // November 2026 at 14:30:00.
        EXPECT_EQ(m[0].cle, QStringLiteral("PARAM_ESCALADE_PERIODES_20261105143000"));
        EXPECT_EQ(m[1].cle, QStringLiteral("PARAM_ESCALADE_PERIODES_20261105143001"));
        EXPECT_EQ(TEditeur::cellText(m[0], 1), QStringLiteral("Bloc/Voie : 3"));
        EXPECT_EQ(TEditeur::cellText(m[1], 1), QStringLiteral("Toutes"));
        // editing copies the row into the inputs and leaves the row alone
        f->vstListe->SetFocusedNode(f->vstListe->GetFirst());
        f->MnuEditer->trigger();
        EXPECT_EQ(f->UpDownPosition->value(), 1);
        EXPECT_EQ(f->cbxPerimetre->currentIndex(), 3);
        EXPECT_EQ(f->edtTexte->text(), QStringLiteral("Pause | repas"));
        EXPECT_EQ(moments(f).size(), 2);
        // a refused deletion keeps the row
        dialogs.answers = {mrNo, mrYes};
        // The first request is answered no and the second yes. The focus is not set again in
        // between, so it must survive the refusal.
        f->MnuSupprimer->trigger();
        EXPECT_EQ(moments(f).size(), 2);
        f->MnuSupprimer->trigger();
        EXPECT_EQ(moments(f).size(), 1);
        EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Confirmez-vous la suppression du moment ?"));
        f->btnClose->click();
    });
    // closed without saving: nothing stored, nothing shown
    EXPECT_TRUE(stored(1, JOURNEE_PARAM_ESCALADE_MODE_DIFFICULTE).isEmpty());
    // Row 1 is the one that was edited. It still counts no period, although a moment was left in
    // the window when it closed.
    EXPECT_TRUE(rows(2)[1].endsWith(QStringLiteral("Périodes : 0")));
}

TEST_F(EscaladeProgrammeTest, SavingReplacesTheStoredMomentsOfThatDayAndModeOnly)
{
    const int voie = JOURNEE_PARAM_ESCALADE_MODE_DIFFICULTE;
    // The same key is stored for two days and two modes, so a save that deleted by key alone would
    // also take the moments of the others. The value holds the position on three digits, the
    // perimeter on two, then the text: position 5, perimeter 0 for all, Ancien.
    for (auto [journee, mode] : {std::pair{1, voie}, {2, voie}, {1, JOURNEE_PARAM_ESCALADE_MODE_BLOC}})
        insertOrUpdateJourneeParametre(S, 1, 1, journee, mode, QStringLiteral("PARAM_ESCALADE_PERIODES_20250101000000"),
                                       QStringLiteral("005|00|Ancien"));
    // These moments went straight to the database after the overview was filled, so its parameters
    // are emptied and loaded again; otherwise the window would open without them.
    overview->journees_parametres.journees.clear();
    overview->journees_parametres.initialiseCurrentChampionnat();
    // Set to the very second in the stored key, so that the first key tried for a new moment is
    // already taken.
    clock.dateTime = QDateTime(QDate(2025, 1, 1), QTime(0, 0));
    dialogs.answers = {mrYes};
    editer(1, [](TEditeur *f) {
        ASSERT_EQ(moments(f).size(), 1);
        ajouter(f, 1, 3, QStringLiteral("Finale"));
        // the stored moment's key is taken: the new one moves on a second
        EXPECT_EQ(moments(f)[1].cle, QStringLiteral("PARAM_ESCALADE_PERIODES_20250101000001"));
        f->vstListe->SetFocusedNode(f->vstListe->GetFirst());
        // The old moment is removed after the new one took its key, and the new one keeps the
        // second it moved to.
        f->supprimerMoment();
        f->UpDownHeure->setValue(13);
        f->UpDownMinute->setValue(5);
        f->UpDownDecalage->setValue(3);
        f->btnSave->click();
    });
    // The complete list for that day and mode: the old moment is gone, the new one reads position
    // 1, perimeter 3, and the three settings stand beside it. Hour and minute are stored without
    // padding, 13 and 5, and shown below as 13:05.
    EXPECT_EQ(stored(1, voie),
              (QStringList{"PARAM_ESCALADE_HORAIRE_DEBUT_H=13", "PARAM_ESCALADE_HORAIRE_DEBUT_M=5",
                           "PARAM_ESCALADE_NB_DECALAGE=3", "PARAM_ESCALADE_PERIODES_20250101000001=001|03|Finale"}));
    // the other day and the other mode keep theirs
    EXPECT_EQ(stored(2, voie).size(), 1);
    EXPECT_EQ(stored(1, JOURNEE_PARAM_ESCALADE_MODE_BLOC).size(), 1);
    // No reload is asked for here, so the overview must have taken over the saved values by
    // itself.
    EXPECT_EQ(rows(2)[1], QStringLiteral("Horaire de début : 13:05\nNb passages avant suivante : 3\nPériodes : 1"));
}

TEST_F(EscaladeProgrammeTest, RefusedInputsAndARefusedSaveLoseNothing)
{
    editer(0, [this](TEditeur *f) {
        // three boulders by default: a fourth cannot be named
        EXPECT_EQ(f->request.nb_perimetres, 3);
        // Each entry breaks one rule by the smallest step: boulder 4 where there are 3, and 251
        // characters where 250 are allowed.
        const struct {
            int perimetre;
            QString texte;
            const char *message;
        } refus[] = {{4, QStringLiteral("Pause"), "L'épreuve ne compte que 3 bloc(s) ou voie(s)"},
                     {0, QString(251, QLatin1Char('x')), "ne peut dépasser 250 caractères (251 saisis)"}};
        for (const auto &r : refus) {
            ajouter(f, 2, r.perimetre, r.texte);
            EXPECT_EQ(moments(f).size(), 0);
            EXPECT_TRUE(dialogs.messages.last().contains(QString::fromUtf8(r.message))) << dialogs.messages.last();
            EXPECT_EQ(f->edtTexte->text(), r.texte) << "the input is kept to be corrected";
        }
        // Boulder 3 and 250 characters are both the last accepted values, so the limits themselves
        // must pass.
        ajouter(f, 2, 3, QString(250, QLatin1Char('y')));
        ASSERT_EQ(moments(f).size(), 1);
        // the store refuses the second key: nothing is written, the window stays open
        iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
        // Only the key of the minutes is refused, so other inserts of the same save can succeed
        // first. They must then be undone with it, which a trigger refusing every insert would not
        // show.
        iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR JOURNEES_PARAMETRES BEFORE INSERT AS BEGIN"
                                          " IF (NEW.CLE = 'PARAM_ESCALADE_HORAIRE_DEBUT_M') THEN EXCEPTION E_REFUS;"
                                          " END"));
        // Called directly because a click on the button would not give back the result.
        EXPECT_FALSE(f->btnSaveClick());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(moments(f).size(), 1);
        // The day's parameters in memory must not take the moment either, while the window's own
        // list keeps it for another try.
        EXPECT_EQ(f->journee->parametres.moments.count(), 0);
        f->btnClose->click();
    });
    // Finding no key at all, not even the hour, shows that the refused save was rolled back as a
    // whole.
    EXPECT_TRUE(stored(1, JOURNEE_PARAM_ESCALADE_MODE_BLOC).isEmpty());
}

} // namespace

// The completion chooser and the entries window of one student offscreen on
// the real database: the chooser's captions and answers, the window's rows
// and hints, marking, the refusal of two days, validation with its report,
// the cancel question, and the hub's command that opens the window.

#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uSportHooks.h"
#include "setup/ParticipantsDates.h"
#include "setup/fCompetitionParticipantsCompleteInscription.h"
#include "setup/fParticipantCompetition.h"
#include "setup/fParticipants.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using TChooser = TFormCompetitionParticipantsCompleteInscription;

// Builds the dialog without showing it, so the tests click its buttons and read result() directly.
// The fixed arguments return later in the callbacks: 1 and 11 as the two ids, then the two titles,
// then "ASA" and "AS1", which the callbacks receive in the opposite order.
std::unique_ptr<TChooser> chooser(const QVector<recCurrentAdd> &candidats, int mode)
{
    auto form = TFormBase::createForm<TChooser>();
    form->init(candidats, mode, 1, 11, QStringLiteral("Relais BG"), QStringLiteral("4x60m"), QStringLiteral("ASA"),
               QStringLiteral("AS1"));
    return form;
}

class TNoWindows : public IParticipantCompetitionUi {
public:
    rRelaisResult selectRelais(int, int, const QString &, const QString &, const QString &, const QString &) override
    {
        return {};
    }
    rEquipeResult selectEquipe(const QString &, const QString &) override { return {}; }
    recSousChampionnatResult selectSousChampionnat() override { return {}; }
    recCurrentAdd completer(const QVector<recCurrentAdd> &, int, const rParticipantCompetition &, const QString &,
                            const QString &) override
    {
        return {};
    }
};

TEST(CompleteInscriptionChooser, CaptionsByMode)
{
    // Modes 0 to 2 have their own captions, and 7 stands for a value outside that range, which
    // must give "Inconnu" on the title and on three buttons. The leading spaces belong to the
    // expected text. The cancel button is checked outside the table because its caption does not
    // depend on the mode.
    const struct {
        int mode;
        const char *caption, *autres, *aucun, *select;
    } cases[] = {
        {0, " Equipes", " Autres équipes", " Aucune équipe", " Sélectionner équipe"},
        {1, " Relais", " Autres relais", " Aucun relais", " Sélectionner relais"},
        {2, " Sous-Championnats", " Autres sous-Championnats", " Aucun sous-Championnat",
         " Sélectionner sous-Championnat"},
        {7, "Inconnu", "Inconnu", "Inconnu", "Inconnu"},
    };
    for (const auto &k : cases) {
        auto form = chooser({}, k.mode);
        EXPECT_EQ(form->LblCaption->text(), QString::fromUtf8(k.caption)) << k.mode;
        EXPECT_EQ(form->btnAutres->text(), QString::fromUtf8(k.autres)) << k.mode;
        EXPECT_EQ(form->btnAucun->text(), QString::fromUtf8(k.aucun)) << k.mode;
        EXPECT_EQ(form->btnSelect->text(), QString::fromUtf8(k.select)) << k.mode;
        EXPECT_EQ(form->btnCancel->text(), QStringLiteral("Annuler"));
    }
}

TEST(CompleteInscriptionChooser, AnswersOfTheButtons)
{
    // The fields are id, label and sub-label. The first candidate has a sub-label, so its row
    // reads "ASA 1 - Beta"; the second has none, which lets the last check of this pair see an
    // empty sub_libelle.
    const QVector<recCurrentAdd> deux{{4, QStringLiteral("ASA 1"), QStringLiteral("Beta")},
                                      {5, QStringLiteral("ASA 2"), QString()}};
    // none, cancel: the no-text marker with -9998 or -9999
    auto form = chooser(deux, 0);
    EXPECT_EQ(form->vstListe->TotalCount(), 2);
    EXPECT_EQ(form->vstListe->OnGetText(form->vstListe, form->vstListe->GetFirst(), 0), QStringLiteral("ASA 1 - Beta"));
    // The button stores a modal result and answer() turns that result into a record, so the pair
    // can be checked although the dialog never ran modally.
    form->btnAucun->click();
    EXPECT_EQ(form->result(), mrIgnore);
    EXPECT_EQ(form->answer(form->result()).id, CLEAR_INT_ID);
    EXPECT_EQ(form->answer(form->result()).libelle, EMPTY_VALUE);
    form->btnCancel->click();
    EXPECT_EQ(form->answer(form->result()).id, EMPTY_INT_ID);

    // two candidates and no focus: nothing happens; a focused one is chosen
    form->setResult(mrNone);
    form->btnSelect->click();
    EXPECT_EQ(form->result(), mrNone);
    // The node after the first is the candidate with id 5. Choosing the second row shows that the
    // answer follows the focus and does not fall back on the first row.
    form->vstListe->SetFocusedNode(form->vstListe->GetNext(form->vstListe->GetFirst()));
    form->btnSelect->click();
    ASSERT_EQ(form->result(), mrOk);
    EXPECT_EQ(form->answer(mrOk).id, 5);
    EXPECT_EQ(form->answer(mrOk).libelle, QStringLiteral("ASA 2"));
    EXPECT_TRUE(form->answer(mrOk).sub_libelle.isEmpty());

    // one candidate: chosen without a click; none at all: nothing to choose
    auto seul = chooser({{9, QStringLiteral("R - ASA 1"), QString()}}, 1);
    // No node is focused by the test here, unlike the two-candidate case above, where the same
    // click without a focus left the result at mrNone.
    seul->btnSelect->click();
    EXPECT_EQ(seul->result(), mrOk);
    EXPECT_EQ(seul->answer(seul->result()).id, 9);
    auto vide = chooser({}, 1);
    vide->btnSelect->click();
    EXPECT_EQ(vide->result(), mrNone);
}

TEST(CompleteInscriptionChooser, OthersOpensTheFullWindowOfItsMode)
{
    // cancelled in the teams window: the chooser stays open, and closing it then cancels
    auto form = chooser({}, 0);
    QStringList asked;
    rEquipeResult equipe;
    // Captures by reference, so the answer of the fake window can be changed between two clicks by
    // assigning to equipe, and asked collects the arguments of both calls. The default-constructed
    // value used for the first click counts as a cancelled window.
    form->choisirEquipe = [&](const QString &numec, const QString &sigle) {
        asked << numec + QLatin1Char(' ') + sigle;
        return equipe;
    };
    form->btnAutres->click();
    EXPECT_EQ(form->result(), mrNone);
    form->btnCancel->click();
    EXPECT_EQ(form->answer(form->result()).id, EMPTY_INT_ID);
    form->setResult(mrNone);
    // The earlier cancel click left its result on the form, hence the reset just before this. With
    // id 12 the same button now accepts the dialog and passes the team on as its answer.
    equipe = {12, QStringLiteral("ASB 3"), EMPTY_INT_ID};
    form->btnAutres->click();
    EXPECT_EQ(form->result(), mrOk);
    EXPECT_EQ(form->answer(mrOk).id, 12);
    EXPECT_EQ(form->answer(mrOk).libelle, QStringLiteral("ASB 3"));
    // Two entries show that the window was asked for on both clicks, and with the same arguments,
    // even though the first one came back without a team.
    EXPECT_EQ(asked, (QStringList{"AS1 ASA", "AS1 ASA"}));

    auto relais = chooser({}, 1);
    QString relaisAsked;
    relais->choisirRelais = [&](int c, int e, const QString &sc, const QString &se, const QString &n,
                                const QString &a) {
        // One string holds all six arguments, so a swapped pair shows up in the comparison below:
        // ids 1/11, then the two titles, then "AS1" before "ASA".
        relaisAsked = QStringLiteral("%1/%2 %3/%4 %5 %6").arg(c).arg(e).arg(sc, se, n, a);
        return rRelaisResult{7, QStringLiteral("R - ASA 1")};
    };
    relais->btnAutres->click();
    EXPECT_EQ(relaisAsked, QStringLiteral("1/11 Relais BG/4x60m AS1 ASA"));
    EXPECT_EQ(relais->answer(relais->result()).id, 7);

    // a sub-championship counts only when the picker says OK
    auto sous = chooser({}, 2);
    // The record carries a usable id, 3, together with mrCancel. The dialog must therefore look at
    // the modal field: a test on the id alone would accept this answer.
    recSousChampionnatResult s{mrCancel, 3, QStringLiteral("Gamma")};
    sous->choisirSousChampionnat = [&] { return s; };
    sous->btnAutres->click();
    EXPECT_EQ(sous->result(), mrNone);
    // The stored choice must stay empty too; checking result() alone would miss a cancelled pick
    // that was copied into currentAdd.
    EXPECT_EQ(sous->currentAdd.id, EMPTY_INT_ID);
    s.modal = mrOk;
    sous->btnAutres->click();
    EXPECT_EQ(sous->answer(sous->result()).libelle, QStringLiteral("Gamma"));
}

// Fixture with one student, A, already entered in event 11. Events 11 and 12 match his category
// and gender, event 21 belongs to the other category, and event 12 has a second day. That gives
// four rows: 11 day 1, 12 day 1, 12 day 2 and 21 day 1.
class FormParticipantCompetitionTest : public TInscriptionsTest {
protected:
    // The hub and the fake windows are members because init() receives them by reference and by
    // address, and the form returned by ouvrir() goes on being used after that helper has ended.
    std::unique_ptr<TParticipantsHub> hub;
    TNoWindows windows;
    QString memoPrefix;
    QStringList memo;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        // Replaces the report viewer, so a validation fills memoPrefix and memo instead of showing
        // its text. The lambda captures this, which is why TearDown must remove it before the
        // fixture goes away.
        setFeedbacksViewer([this](const QString &, const QString &prefix, const QStringList &lines) {
            memoPrefix = prefix;
            memo = lines;
        });
        championnat(cs_AthlePleinAir_BM);
        epreuve(1, QStringLiteral("Benjamins"), 11, QStringLiteral("60m"), QString(), 1, D1);
        epreuve(1, QStringLiteral("Benjamins"), 12, QStringLiteral("Hauteur"), QString(), 1, D1);
        epreuve(2, QStringLiteral("Minimes"), 21, QStringLiteral("60m"), QString(), 1, D1);
        paire(1, 11, CAT_B, GENRE_G);
        paire(1, 12, CAT_B, GENRE_G);
        paire(2, 21, CAT_M, GENRE_G);
        // Adds day 2 for event 12, which the refusal of two days depends on. If this fails, the
        // fatal assertion ends SetUp and googletest skips the test body.
        ASSERT_TRUE(insertOrUpdateJournee(2, dayOf(2025, 5, 15), dayOf(2025, 5, 15), S, 12, 1, 1));
        eleve(QStringLiteral("A"), QStringLiteral("NOMA"), QStringLiteral("P"), GENRE_G);
        inscrire(QStringLiteral("A"), 1, 11);
    }
    // The viewer, the hub and the participants hooks go first, while the base fixture is still set
    // up; the base TearDown comes last, mirroring SetUp.
    void TearDown() override
    {
        setFeedbacksViewer({});
        hub.reset();
        sportHooks().participants.clear();
        TInscriptionsTest::TearDown();
    }

    std::unique_ptr<TFormParticipantCompetition> ouvrir()
    {
        hub = std::make_unique<TParticipantsHub>();
        auto form = TFormBase::createForm<TFormParticipantCompetition>();
        form->init(QStringLiteral("A"), QStringLiteral("NOMA P"), licences.value(QStringLiteral("A")), *hub, &windows);
        return form;
    }

    // A tree node holds an index into logic->rows, not the row itself, so the lookup goes through
    // that index. Both event and day must match, since event 12 has two rows. Returns null when no
    // row fits.
    PVirtualNode node(TFormParticipantCompetition &form, int epreuve, int journee = 1)
    {
        for (PVirtualNode n = form.vstListe->GetFirst(); n; n = form.vstListe->GetNext(n)) {
            const rParticipantCompetition &r =
                form.logic->rows.at(TVirtualStringTree::GetNodeData<TFormParticipantCompetition::rNode>(n)->row);
            if (r.epreuve.id == epreuve && r.journee.numero == journee)
                return n;
        }
        return nullptr;
    }

    // Works as a toggle on the focused row: a first call on event 12 marks it for entry and a
    // second call takes the mark off, while on event 11, already entered, it marks the entry for
    // removal.
    void marquer(TFormParticipantCompetition &form, int epreuve, int journee = 1)
    {
        form.vstListe->SetFocusedNode(node(form, epreuve, journee));
        form.marquerFocused();
    }

    // Reads the table itself, not the form's rows, to tell pending marks from written entries. The
    // fixture's own entry makes the starting count 1.
    int journees() { return queryRows(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")).value(0).toInt(); }
};

TEST_F(FormParticipantCompetitionTest, RowsHintsAndTheUnavailableOnes)
{
    auto form = ouvrir();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Inscriptions dans des épreuves"));
    EXPECT_EQ(form->lblEleve->text(), QStringLiteral("NOMA P (A)"));
    EXPECT_EQ(form->btnValider->text(), QStringLiteral("Valider les inscriptions"));
    EXPECT_EQ(form->vstListe->TotalCount(), 4);
    EXPECT_EQ(form->vstListe->VisibleCount(), 3) << "the minimes' competition is not for this student";

    form->chkNonDisponibles->setChecked(true);
    EXPECT_EQ(form->vstListe->VisibleCount(), 4);
    // This pointer is used again after the box is unchecked, so the check relies on the filter
    // hiding nodes rather than rebuilding the tree.
    PVirtualNode refusee = node(*form, 21);
    ASSERT_TRUE(refusee);
    EXPECT_TRUE(form->vstListe->IsVisible(refusee));
    EXPECT_EQ(form->vstListe->OnGetHint(form->vstListe, refusee, TParticipantCompetition::COL_INSCRIPTION),
              QStringLiteral("Aucune correspondance genre/catégorie trouvée entre l'élève et la compétition !"));
    EXPECT_EQ(form->vstListe->OnGetHint(form->vstListe, node(*form, 11), TParticipantCompetition::COL_INSCRIPTION),
              QStringLiteral("Déjà inscrit"));
    form->chkNonDisponibles->setChecked(false);
    EXPECT_FALSE(form->vstListe->IsVisible(refusee));
}

// Each row's "Inscription" cell shows the mark of its state, and the states do not look alike.
TEST_F(FormParticipantCompetitionTest, TheEntryColumnShowsEachStateMark)
{
    auto form = ouvrir();
    // Calls the paint handler directly on a white image, so whatever is not white afterwards was
    // drawn by the handler. The painter is ended before the image is returned, as Qt requires a
    // device to outlive its active painter.
    const auto cell = [&](PVirtualNode n) {
        QImage image(100, 50, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        form->vstListe->OnAfterCellPaint(form->vstListe, painter, n, TParticipantCompetition::COL_INSCRIPTION,
                                         image.rect());
        painter.end();
        return image;
    };
    const auto painted = [](const QImage &image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    };
    // Taken before any marking, because marking row 11 below changes its state and this picture
    // would be lost.
    const QImage inscrit = cell(node(*form, 11));
    EXPECT_EQ(painted(cell(node(*form, 12))), 0) << "an event the student is not in carries no mark";
    marquer(*form, 12);
    const QImage aInscrire = cell(node(*form, 12));
    marquer(*form, 11);
    const QImage annulee = cell(node(*form, 11));
    // A minimum of 20 coloured pixels rules out a blank cell or a few stray dots without tying the
    // test to an exact drawing.
    for (const QImage *image : {&inscrit, &aInscrire, &annulee})
        EXPECT_GT(painted(*image), 20);
    EXPECT_NE(inscrit, aInscrire);
    EXPECT_NE(inscrit, annulee);
    EXPECT_NE(aInscrire, annulee);
}

TEST_F(FormParticipantCompetitionTest, TwoDaysAreRefusedAndValidationShowsItsReport)
{
    auto form = ouvrir();
    // Both days can be marked without complaint; the conflict is detected when the form is
    // validated.
    marquer(*form, 12, 1);
    marquer(*form, 12, 2);
    form->btnValiderClick();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0],
              QStringLiteral("Impossible de valider, car le participant est inscrit dans 2 "
                             "journées pour une même compétition/épreuve !\r\nBenjamins - Hauteur"));
    EXPECT_NE(form->result(), mrOk);
    EXPECT_EQ(journees(), 1) << "nothing written";
    EXPECT_TRUE(memo.isEmpty());

    // the marks stay: day 2 unmarked, then the validation goes through
    marquer(*form, 12, 2);
    // At this point day 1 of event 12 is still marked for entry, and this adds the removal of
    // event 11, so one validation has both an addition and a deletion to write and report.
    marquer(*form, 11);
    form->btnValiderClick();
    EXPECT_EQ(form->result(), mrOk);
    EXPECT_EQ(memoPrefix, QStringLiteral("ajout_participant_competitions"));
    // Sorting makes the comparison independent of the order in which the lines are reported.
    memo.sort();
    EXPECT_EQ(memo, (QStringList{"Ajout de l'inscription  de NOMA P : \"Benjamins/Hauteur\"",
                                 "Suppression de l'inscription : \"Benjamins/60m\""}));
    // Columns are joined with a bar, so "12|1" is event 12 on day 1. Being the sole row, it also
    // proves that the entry in event 11 was deleted.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT FK_EPREUVES_ID, FK_JOURNEES_NUMERO FROM INSCRIPTIONS_JOURNEES")),
              QStringList{"12|1"});
}

TEST_F(FormParticipantCompetitionTest, CancellingAsksOnlyWithPendingMarks)
{
    auto form = ouvrir();
    form->btnAnnulerClick();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(form->result(), mrCancel);

    form = ouvrir();
    marquer(*form, 11);
    // The answers are used up in order: No for the first click, Yes for the second. The message
    // list is compared between the two clicks, when it holds one question.
    dialogs.answers = {mrNo, mrYes};
    form->btnAnnulerClick();
    EXPECT_EQ(dialogs.messages, QStringList{"Souhaitez-vous annuler les modifications ?"});
    EXPECT_EQ(form->result(), mrNone) << "No keeps the window open";
    form->btnAnnulerClick();
    EXPECT_EQ(form->result(), mrCancel);
    EXPECT_EQ(journees(), 1) << "nothing written";
}

TEST_F(FormParticipantCompetitionTest, TheHubOpensItForTheFocusedStudent)
{
    QStringList seen;
    // The steps run one per modal window, in the order the windows open: first the hub, then the
    // entries window it launches.
    ModalScript script({[](QWidget *w) {
                            auto *hubForm = qobject_cast<TFormParticipants *>(w);
                            ASSERT_TRUE(hubForm);
                            hubForm->vstListe->SetFocusedNode(hubForm->vstListe->GetFirst());
                            // later, so that the script's next step runs in the entries window's own loop
                            QTimer::singleShot(0, hubForm, [hubForm] {
                                // The trigger returns once the entries window has closed, so the
                                // click on the close button then ends the hub's own loop and lets
                                // display() return.
                                hubForm->MnuMultiInscriptions->trigger();
                                hubForm->btnClose->click();
                            });
                        },
                        [&seen](QWidget *w) {
                            auto *f = qobject_cast<TFormParticipantCompetition *>(w);
                            ASSERT_TRUE(f);
                            seen << f->lblEleve->text();
                            // Nothing was marked, so this closes the window without a question
                            // that the script would have to answer.
                            f->btnAnnuler->click();
                        }});
    TFormParticipants::display(false);
    // A single entry shows that the window opened once, and its text that the focused student was
    // passed on.
    EXPECT_EQ(seen, QStringList{"NOMA P (A)"});
}

} // namespace

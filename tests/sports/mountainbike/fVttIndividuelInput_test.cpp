// The individual mountain-bike entry window on a real database: scans typed
// as key bursts on a fake clock, the selection checks and choosers, typed
// gates and times stored with the places computed again (a gate typed as
// neither passed nor missed refused on its row), states with their
// scope, the jersey penalty, passage orders, and what a refused write or a
// cancelled dialog leaves.

#include "core/aResultats.h"
#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "platform/widgets/VirtualTrees.h"
#include "sports/mountainbike/VttChoix.h"
#include "sports/mountainbike/VttDatabase.h"
#include "sports/mountainbike/fVttIndividuelInput.h"
#include "sports/mountainbike/rules/rgVttIndividuelSaisie.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttParametres.h"
#include "sports/mountainbike/rules/uVttResultatCodes.h"
#include "support/GridCheck.h"
#include "support/GridTyping.h"
#include "support/ModalScript.h"
#include "ui/cEditors.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/uSetupServices.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs the individual entry window with its clock and choosers replaced by members of the fixture.
// Both are declared after the window and would be destroyed before it, hence the explicit release
// in TearDown.
class VttInputTest : public VttDatabaseTest {
protected:
    std::unique_ptr<TFormVttIndividuelInput> form;
    TFakeClock clock;
    TVttChoix services;

    void SetUp() override
    {
        VttDatabaseTest::SetUp();
        setClock(&clock);
        // The clock stands still unless a test moves it, so the gaps between keys are exactly
        // those that scan adds, whatever the speed of the machine.
        clock.now = 100000;
        setSetupServices(&services);
        // A second event of the same competition, there for the tests that move away from the
        // first one.
        epreuve(C, QStringLiteral("Benjamins"), 35, QStringLiteral("VTT relais"));
        // The second argument is the speciality time, in digits: 25000 is 2 min 50 s 00 and 30000
        // is 3 min 00 s 00. A therefore leads B until a test changes a time.
        ajouterCoureur(QStringLiteral("A"), 25000, 7);
        ajouterCoureur(QStringLiteral("B"), 30000, 8);
        ajouterCoureur(QStringLiteral("Z"), 40000);
        form = TFormBase::createForm<TFormVttIndividuelInput>();
        form->show();
    }
    void TearDown() override
    {
        // The window is destroyed while the clock, the services and the database can still be
        // reached; the pointers to the fixture's members are withdrawn after that.
        form.reset();
        setSetupServices(nullptr);
        setClock(nullptr);
        VttDatabaseTest::TearDown();
    }
    // A scanner burst: Shift, the code 5 ms apart, Enter.
    void scan(const QString &code)
    {
        // The clock moves before the event is sent, so the window sees the new time when the key
        // arrives. sendEvent delivers at once, which means the whole scan has been handled when
        // the helper returns.
        auto send = [this](int key, const QString &text, int ms) {
            clock.now += ms;
            // Keys go to the widget that has the focus, as with a keyboard, or to the window
            // itself when nothing has it.
            QWidget *to = form->focusWidget() ? form->focusWidget() : form.get();
            QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_Shift ? Qt::ShiftModifier : Qt::NoModifier, text);
            QApplication::sendEvent(to, &press);
        };
        // The pause of 1000 ms sets this burst apart from keys sent before. A ten-digit code then
        // takes 10 x 5 ms plus 5 ms for Return, so the clock moves by 1055 ms in all.
        send(Qt::Key_Shift, QString(), 1000);
        for (QChar c : code)
            send(int(c.unicode()), QString(c), 5);
        send(Qt::Key_Return, QStringLiteral("\r"), 5);
    }
    // Matches the name given to a rider by the fixture, "NOM" followed by the number. It returns
    // null for a rider who is not listed, and data uses the result directly, so its callers need a
    // listed rider.
    PVirtualNode row(const QString &numec)
    {
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            if (TVirtualStringTree::GetNodeData<rNodeVttIndividuel>(n)->eleve.nom == QStringLiteral("NOM") + numec)
                return n;
        return nullptr;
    }
    // Looks the row up at each call instead of keeping a node, because a new selection or the
    // participants window loads the rows again.
    const rNodeVttIndividuel &data(const QString &numec)
    {
        return *TVirtualStringTree::GetNodeData<rNodeVttIndividuel>(row(numec));
    }
    // The overall place as the row holds it. A rider taken out of the ranking has a value of 0 or
    // less.
    int place(const QString &numec) { return data(numec).vtt.places.global.place; }
    // The scope dialog answered with that button.
    static ModalScript::Step perimetre(QRadioButton *TFormVttIndividuelPerimetre::*bouton)
    {
        // The button is passed as a pointer to member because the dialog does not exist yet when
        // the script is written. It is resolved on the dialog that opens, after a check that it is
        // of the expected class.
        return [bouton](QWidget *w) {
            auto *f = qobject_cast<TFormVttIndividuelPerimetre *>(w);
            ASSERT_TRUE(f) << w->metaObject()->className();
            (f->*bouton)->setChecked(true);
            f->btnSelectionner->click();
        };
    }
    static ModalScript::Step annuler()
    {
        // Sets the result through the common base class, so the same step can cancel whichever
        // dialog is open.
        return [](QWidget *w) { static_cast<TFormBase *>(w)->setModalResult(mrCancel); };
    }
    // The usual way into a test: one scan sets competition, event and day, and the three riders of
    // the fixture must be listed.
    void selectionParScan()
    {
        scan(QStringLiteral("0012003413"));
        ASSERT_EQ(form->vstListe->TotalCount(), 3);
    }
};

// A code is ten digits: four for the competition, four for the event, one for the day and one for
// the kind. So 0012003413 reads as 12, 34, day 1 and last digit 3.
TEST_F(VttInputTest, AScanSelectsCompetitionEventDayAndKind)
{
    scan(QStringLiteral("0012003413"));
    EXPECT_EQ(form->selectIdentifiants.competition.id, C);
    EXPECT_EQ(form->selectIdentifiants.epreuve.id, E);
    EXPECT_EQ(form->selectIdentifiants.journee.numero, 1);
    EXPECT_EQ(form->vstListe->TotalCount(), 3);
    EXPECT_EQ(form->btnCompetitions->text(), QStringLiteral("Benjamins - VTT"));
    EXPECT_EQ(form->btnJournees->text(), QStringLiteral("J1 : 14/05/2025"));
    // digit 3 keeps the kind: the speciality, the first the event runs
    EXPECT_EQ(form->typeEpreuve(), te_speciale);
    // The order matters. The final code ends in 3, which leaves the kind alone, so it must still
    // give the speciality that the code before it selected.
    const std::pair<const char *, enumVttIndividuelTypeEpreuve> kinds[] = {
        {"0012003411", te_trial}, {"0012003414", te_cross}, {"0012003412", te_speciale}, {"0012003413", te_speciale}};
    for (const auto &[code, kind] : kinds) {
        scan(QLatin1String(code));
        EXPECT_EQ(form->typeEpreuve(), kind) << code;
    }
    // unknown, short, or a known event without that day: nothing changes
    for (const char *code : {"0099003411", "12", "0012003421", "0012003511"}) {
        // Cleared for each code, so that every refused scan has to produce its own single message.
        dialogs.messages.clear();
        scan(QLatin1String(code));
        ASSERT_EQ(dialogs.messages.size(), 1) << code;
        EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Code barre inconnu : ") + QLatin1String(code));
        EXPECT_EQ(form->selectIdentifiants.epreuve.id, E);
        EXPECT_EQ(form->vstListe->TotalCount(), 3);
    }
}

TEST_F(VttInputTest, SelectionChecksChoosersRelaysAndFilter)
{
    // The competition is checked before the day, so with nothing selected the message is about the
    // competition. The argument says whether a day is required: further down, without a day, true
    // is refused and false is accepted.
    EXPECT_FALSE(form->isCorrectSelectIdentifiants(true));
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Vous devez sélectionner une compétition !"));
    EXPECT_EQ(form->btnCompetitions->text(), QStringLiteral("Sélectionner une compétition et son épreuve"));

    selectionParScan();
    // the same choice keeps the day and the rows
    services.choix = form->selectIdentifiants;
    form->btnCompetitionsClick();
    EXPECT_EQ(form->selectIdentifiants.journee.numero, 1);
    EXPECT_EQ(form->vstListe->TotalCount(), 3);
    // a cancelled day: no day, no rows
    services.journee = {};
    form->btnJourneesClick();
    EXPECT_EQ(form->vstListe->TotalCount(), 0);
    EXPECT_FALSE(form->isCorrectSelectIdentifiants(true));
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Vous devez sélectionner une journée !"));
    EXPECT_TRUE(form->isCorrectSelectIdentifiants(false));

    // another event chosen: its only day at once; a relay race shows nothing
    services.choix.epreuve.id = 35;
    services.choix.epreuve.nom = QStringLiteral("VTT relais");
    services.choix.competition.is_relais = true;
    form->btnCompetitionsClick();
    EXPECT_EQ(form->selectIdentifiants.journee.numero, 1);
    EXPECT_EQ(form->vstListe->TotalCount(), 0);

    // Scanning again leaves the relay event and brings back the three rows that the filter needs.
    selectionParScan();
    // The filter hides rows without removing them, so VisibleCount is what changes. Lower case
    // finds NOMB, "7" finds just the rider added with that number, and a text of blanks counts as
    // no filter.
    form->editFilter->setText(QStringLiteral("nomb"));
    EXPECT_EQ(form->vstListe->VisibleCount(), 1);
    form->editFilter->setText(QStringLiteral("7"));
    EXPECT_EQ(form->vstListe->VisibleCount(), 1);
    form->editFilter->setText(QStringLiteral("   "));
    EXPECT_EQ(form->vstListe->VisibleCount(), 3);
}

// Goes through the kinds in turn on the same rows. After each entry it compares the stored result
// with the row, since places and texts have to follow without a new selection.
TEST_F(VttInputTest, TypedGatesAndTimesAreStoredAndRankAtOnce)
{
    // Gate 5 is made worth 0 points for the check of locked gates further down. The window already
    // holds its parameters, so they are read again before the selection.
    parametre("VTT_INDIVIDUEL_TRIAL_POINTSZ15", 0);
    form->parametres_epreuves->initialiseCurrentChampionnat();
    selectionParScan();
    EXPECT_EQ(place(QStringLiteral("A")), 1);
    EXPECT_EQ(place(QStringLiteral("B")), 2);

    // 21523 reads as 2 min 15 s 23: B passes A
    ASSERT_TRUE(form->setCellValue(row(QStringLiteral("B")), COL_PERF_SPECIALE, QStringLiteral("21523")));
    EXPECT_EQ(stored(QStringLiteral("B"), TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PERF), QStringLiteral("21523"));
    EXPECT_EQ(place(QStringLiteral("B")), 1);
    EXPECT_EQ(place(QStringLiteral("A")), 2);
    EXPECT_EQ(form->cellText(data(QStringLiteral("B")), COL_PERF_SPECIALE), QStringLiteral("2 min 15 sec 23 ct"));
    // letters, and 75 seconds, are refused with a message; the stored time stays
    for (const char *texte : {"2m15", "17523"}) {
        dialogs.messages.clear();
        EXPECT_FALSE(form->setCellValue(row(QStringLiteral("B")), COL_PERF_SPECIALE, QLatin1String(texte))) << texte;
        EXPECT_EQ(dialogs.messages.size(), 1) << texte;
        EXPECT_EQ(stored(QStringLiteral("B"), TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PERF), QStringLiteral("21523"));
    }
    EXPECT_TRUE(dialogs.messages.last().startsWith(
        QStringLiteral("Valeur refusée : « 17523 » se lirait 1'75\"23 : 75 secondes, les secondes vont de 00 à 59.")))
        << dialogs.messages.last().toStdString();

    ASSERT_TRUE(form->setTypeEpreuve(te_trial));
    // Gate 3: the columns of the gates follow each other, so it is two after the first. Its
    // results are stored under the Z1S3 type.
    const int P3 = COL_PERF_TRIAL_Z1_1 + 2;
    struct Case {
        const char *texte, *stocke;
    };
    // Passed (V, v or 1) stores the gate's 10 points, and missed (0 or empty) stores 0, with
    // blanks around the text ignored. The cases alternate between the two, so each one has to
    // change the stored value and none can pass on what the one before left.
    for (const Case &c :
         {Case{"V", "10"}, Case{"0", "0"}, Case{"v", "10"}, Case{"", "0"}, Case{"1", "10"}, Case{" 0 ", "0"}}) {
        ASSERT_TRUE(form->setCellValue(row(QStringLiteral("A")), P3, QLatin1String(c.texte)));
        EXPECT_EQ(stored(QStringLiteral("A"), TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_Z1S3), QLatin1String(c.stocke))
            << c.texte;
    }
    // The last case left the gate missed, and a missed gate opens with an empty editor instead of
    // a 0.
    EXPECT_EQ(form->editText(data(QStringLiteral("A")), P3), QString());
    // any other text is refused on its row, never read as a missed gate; the correction is that rider's alone
    ASSERT_TRUE(typeInCell(form->vstListe, row(QStringLiteral("B")), P3, QStringLiteral("V")));
    // Takes the displayed text and the stored value of all three riders together, so a refused
    // entry that touched another row would show as well. It is a function because the state has to
    // be read again after each attempt.
    const auto portes = [this] {
        TEtatLignes l;
        for (const char *numec : {"A", "B", "Z"})
            l[QLatin1String(numec)] = form->cellText(data(QLatin1String(numec)), P3) + QLatin1Char('|') +
                                      stored(QLatin1String(numec), TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_Z1S3);
        return l;
    };
    // B's state is also the one expected for A once the entry is corrected to "v": same gate, same
    // points, therefore the same text and the same 10.
    const QString franchie = portes().at(QStringLiteral("B"));
    EXPECT_TRUE(franchie.endsWith(QStringLiteral("|10"))) << franchie.toStdString();
    const QString pasUnePorte = QStringLiteral("n'est pas une porte franchie. Tapez V (ou 1)");
    refuseesPuisCorrigee(dialogs, form->vstListe, row(QStringLiteral("A")), P3,
                         {{QStringLiteral("x"), pasUnePorte},
                          {QStringLiteral("b"), pasUnePorte},
                          {QStringLiteral("VV"), pasUnePorte},
                          {QStringLiteral("2"), pasUnePorte}},
                         QStringLiteral("v"), portes, QStringLiteral("A"), franchie);
    ASSERT_TRUE(form->setCellValue(row(QStringLiteral("A")), P3, QString()));
    // a gate worth 0 points, and those beyond the six, take nothing
    for (int column : {COL_PERF_TRIAL_Z1_1 + 4, int(COL_PERF_TRIAL_Z2_1)}) {
        // The window must refuse twice: the cell is not offered for editing, and a value set past
        // the editor is turned down too.
        EXPECT_FALSE(form->isEditable(data(QStringLiteral("A")), column)) << column;
        EXPECT_EQ(form->cellText(data(QStringLiteral("A")), column), QString());
        EXPECT_FALSE(form->setCellValue(row(QStringLiteral("A")), column, QStringLiteral("V")));
    }
    // Empty, not 0: a missed gate would have stored 0, so nothing at all was written for gate 5.
    EXPECT_EQ(stored(QStringLiteral("A"), TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_Z1S5), QString());
    // a tie priority
    ASSERT_TRUE(form->setCellValue(row(QStringLiteral("A")), COL_VTT_PLACE, QStringLiteral("2")));
    EXPECT_EQ(stored(QStringLiteral("A"), TYPE_RESULTAT_COMMON_EXAEQUO), QStringLiteral("2"));
    EXPECT_EQ(form->editText(data(QStringLiteral("A")), COL_VTT_PLACE), QStringLiteral("2"));
    // a passage order of the cross
    ASSERT_TRUE(form->setTypeEpreuve(te_cross));
    ASSERT_TRUE(form->setCellValue(row(QStringLiteral("Z")), COL_VTT_PASSAGE, QStringLiteral("3")));
    EXPECT_EQ(stored(QStringLiteral("Z"), TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_PASSAGE), QStringLiteral("3"));
    EXPECT_TRUE(form->cellText(data(QStringLiteral("Z")), COL_VTT_PASSAGE).contains(QLatin1Char('3')));

    // the participants window reloads the entries: edits go on over the new ones
    form->btnParticipantsClick();
    ASSERT_EQ(form->vstListe->TotalCount(), 3);
    ASSERT_TRUE(form->setCellValue(row(QStringLiteral("Z")), COL_PERF_CROSS, QStringLiteral("1315")));
    EXPECT_EQ(stored(QStringLiteral("Z"), TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_TEMPS), QStringLiteral("1315"));
    // Checks the entry object behind the row as well as the database: after a reload, edits must
    // reach the entries now in use.
    EXPECT_EQ(vttIndividuelOf(data(QStringLiteral("Z")).inscription->data).cross.performance, 1315);

    // a kind the event does not run
    parametre("VTT_INDIVIDUEL_DENIVELE_ENABLED", 0);
    form->parametres_epreuves->initialiseCurrentChampionnat();
    EXPECT_FALSE(form->setTypeEpreuve(te_speciale));
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("Ce type d'épreuve n'est pas configuré pour cette compétition !"));
    // The refused change leaves the window on the cross, the kind it was on before.
    EXPECT_EQ(form->typeEpreuve(), te_cross);
}

// The scope dialog names each kind as the window's own captions do.
TEST_F(VttInputTest, TheScopeDialogNamesTheKindsAsTheWindowDoes)
{
    TFormVttIndividuelPerimetre dialogue;
    // Pairs each choice of the dialog with the window button of the same kind, because the member
    // names do not show which belong together. The choice must read as the fixed opening followed
    // by that button's own caption.
    const std::pair<QRadioButton *, QPushButton *> paires[] = {{dialogue.chbxTrial, form->lblTypeMesure},
                                                               {dialogue.chbxDenivele, form->lblTypeTour},
                                                               {dialogue.chbxCross, form->lblAffectation}};
    for (const auto &[choix, type] : paires)
        EXPECT_EQ(choix->text(), QStringLiteral("Pour l'épreuve de ") + type->text()) << type->text().toStdString();
}

// Return stores the cell and then chooses the next one by the kind: down the column for a time,
// along the row for gates, and to the next row after the penalty.
TEST_F(VttInputTest, EnterMovesOnByTheKindEntered)
{
    selectionParScan();
    const auto taper = [this](const QString &texte) {
        auto link = std::dynamic_pointer_cast<TPropertyEditLink>(form->vstListe->EditLink());
        // A failure here leaves the lambda, not the test, so the checks that follow will fail as
        // well when no editor was open.
        ASSERT_TRUE(link && link->edit());
        link->edit()->setText(texte);
        QTest::keyClick(link->edit(), Qt::Key_Return);
    };
    // Gives the cell being edited as node and column, with a null node when no editor is open, so
    // one comparison covers both row and column.
    const auto editee = [this] {
        return std::pair{form->vstListe->IsEditing() ? form->vstListe->EditingNode() : nullptr,
                         form->vstListe->EditingColumn()};
    };
    // a time: the same column of the next row
    form->editNode(row(QStringLiteral("A")), COL_PERF_SPECIALE);
    taper(QStringLiteral("20000"));
    EXPECT_EQ(stored(QStringLiteral("A"), TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PERF), QStringLiteral("20000"));
    EXPECT_EQ(editee(), std::pair(row(QStringLiteral("B")), int(COL_PERF_SPECIALE)));
    // The editor that Return opened is closed before the next step, so that what is found open
    // later comes from that step.
    form->vstListe->CancelEditNode();

    // the trial: gate after gate, the penalty back to the first gate of the next row
    ASSERT_TRUE(form->setTypeEpreuve(te_trial));
    form->editNode(row(QStringLiteral("A")), COL_PERF_TRIAL_Z1_1);
    taper(QStringLiteral("V"));
    EXPECT_EQ(editee(), std::pair(row(QStringLiteral("A")), COL_PERF_TRIAL_Z1_1 + 1));
    form->vstListe->CancelEditNode();
    // after the last gate in use nothing opens
    form->editNode(row(QStringLiteral("A")), COL_PERF_TRIAL_Z1_1 + 5);
    taper(QStringLiteral("V"));
    EXPECT_FALSE(form->vstListe->IsEditing());
    form->editNode(row(QStringLiteral("A")), COL_VTT_PENALITE_TRIAL);
    taper(QStringLiteral("5"));
    EXPECT_EQ(stored(QStringLiteral("A"), TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_PENALITE), QStringLiteral("5"));
    EXPECT_EQ(editee(), std::pair(row(QStringLiteral("B")), int(COL_PERF_TRIAL_Z1_1)));
    form->vstListe->CancelEditNode();
}

TEST_F(VttInputTest, StatesWithTheirScopeAndTheJerseyPenalty)
{
    // Written before the selection, so that the rows load them. A then has a gate, a speciality
    // time and a cross time, which shows what each scope erases and what it spares.
    resultat(QStringLiteral("A"), C, E, TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_Z1S1, 10);
    resultat(QStringLiteral("A"), C, E, TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_TEMPS, 1200);
    selectionParScan();
    // Both setEtat and togglePenaliteMaillot act on the focused row, so the focus is set before
    // each of them is used.
    form->vstListe->SetFocusedNode(row(QStringLiteral("A")));

    // a cancelled scope changes nothing
    {
        ModalScript script({annuler()});
        form->setEtat(PARTICIPANT_ETAT_ABANDON);
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_EQ(stored(QStringLiteral("A"), TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_ETAT), QString());

    {
        ModalScript script({perimetre(&TFormVttIndividuelPerimetre::chbxTrial)});
        form->setEtat(PARTICIPANT_ETAT_ABANDON);
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_EQ(stored(QStringLiteral("A"), TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_ETAT), QStringLiteral("1"));
    // The trial's ten gate results are overwritten with -9999, including those beyond the six in
    // use. The speciality time is outside the scope and keeps its 25000.
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(stored(QStringLiteral("A"), TRgVttIndividuelSaisie::typeResultatPorte(n)), QStringLiteral("-9999"));
    EXPECT_EQ(stored(QStringLiteral("A"), TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PERF), QStringLiteral("25000"));
    const recVttIndividuel &a = data(QStringLiteral("A")).vtt;
    // Without a place in the trial A has no intermediate or overall place either, and B moves up
    // to first. The gates of A are locked as long as the state is there.
    EXPECT_LE(a.trial.place, 0);
    EXPECT_LE(a.places.intermediaire.place, 0);
    EXPECT_LE(a.places.global.place, 0);
    EXPECT_EQ(place(QStringLiteral("B")), 1);
    EXPECT_FALSE(form->isEditable(data(QStringLiteral("A")), COL_PERF_TRIAL_Z1_1));

    // the jersey penalty: stored 1 then 0, no place moves
    form->vstListe->SetFocusedNode(row(QStringLiteral("B")));
    // The places are noted after the state was set, so the comparison covers the penalty alone.
    const QList<int> avant = {place(QStringLiteral("A")), place(QStringLiteral("B")), place(QStringLiteral("Z"))};
    for (const char *attendu : {"1", "0"}) {
        form->togglePenaliteMaillot();
        EXPECT_EQ(stored(QStringLiteral("B"), TYPE_RESULTAT_VTT_INDIVIDUEL_PENALITES_MAILLOT), QLatin1String(attendu));
        EXPECT_EQ(QList<int>({place(QStringLiteral("A")), place(QStringLiteral("B")), place(QStringLiteral("Z"))}),
                  avant);
    }

    // no state for every event: the states go, and the times with them
    form->vstListe->SetFocusedNode(row(QStringLiteral("A")));
    {
        ModalScript script({perimetre(&TFormVttIndividuelPerimetre::chbxAll)});
        form->setEtat(0);
    }
    // Clearing a state does not undo it. With the scope on every kind, the speciality and cross
    // times that were still there are replaced by -9999 too.
    EXPECT_EQ(stored(QStringLiteral("A"), TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_ETAT), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("A"), TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PERF), QStringLiteral("-9999"));
    EXPECT_EQ(stored(QStringLiteral("A"), TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_TEMPS), QStringLiteral("-9999"));
    // The scope chosen last is kept in a global that outlives the dialog and this window, so a
    // test that depends on it has to set it first.
    EXPECT_EQ(igVttIndividuelPerimetre, te_All);
}

// Giving out orders is a chain of dialogs, and nothing may be stored before the last is answered.
// The test cancels at the first two, answers the whole chain, then takes the mode that needs a
// single answer.
TEST_F(VttInputTest, PassageOrdersAskModeScopeAndDay)
{
    // a second day of the event makes the day question come
    epreuve(C, QStringLiteral("Benjamins"), E, QStringLiteral("VTT"), QString(), 2, QDate(2025, 5, 15));
    eleve(QStringLiteral("J2"), QStringLiteral("NOMJ2"), QStringLiteral("P"), GENRE_G);
    // J2 is entered on day 2 alone, so an order on this rider would show that the choice of the
    // current day was not respected.
    inscrire(QStringLiteral("J2"), C, E, 2);
    selectionParScan();
    const auto ordre = [this](const char *numec) {
        return stored(QLatin1String(numec), TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_PASSAGE);
    };
    // cancelled at each question: nothing stored
    const QList<QList<ModalScript::Step>> annulations = {
        {annuler()},
        {[](QWidget *w) {
             qobject_cast<TFormSelectSortPassage *>(w)->rbtnAlphabetique->setChecked(true);
             static_cast<TFormBase *>(w)->setModalResult(mrOk);
         },
         annuler()},
    };
    for (const auto &steps : annulations) {
        ModalScript script(steps);
        form->affecterOrdres();
        EXPECT_EQ(script.remaining(), 0);
        EXPECT_EQ(ordre("A"), QString());
    }

    const auto alphabetique = [](QWidget *w) {
        auto *f = qobject_cast<TFormSelectSortPassage *>(w);
        ASSERT_TRUE(f);
        f->rbtnAlphabetique->setChecked(true);
        f->btnSelectionner->click();
    };
    const auto courante = [](QWidget *w) {
        auto *f = qobject_cast<TFormCurrentOrAll *>(w);
        ASSERT_TRUE(f) << w->metaObject()->className();
        f->rbtnCurrent->setChecked(true);
        f->btnSelectionner->click();
    };
    // Two of the questions use the same dialog class. The captions are collected to prove that the
    // last one asks about days and is not the earlier question again.
    QStringList questions;
    const auto journeeCourante = [&questions](QWidget *w) {
        auto *f = qobject_cast<TFormCurrentOrAll *>(w);
        ASSERT_TRUE(f);
        questions << f->rbtnCurrent->text() << f->rBtnAll->text();
        f->rbtnCurrent->setChecked(true);
        f->btnSelectionner->click();
    };
    {
        // The four steps follow the order of the questions: sort mode, current event or all, kind,
        // and day. A dialog out of order fails the class check in its step.
        ModalScript script(
            {alphabetique, courante, perimetre(&TFormVttIndividuelPerimetre::chbxTrial), journeeCourante});
        form->affecterOrdres();
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_EQ(questions, QStringList({QStringLiteral("La journée courante"), QStringLiteral("Toutes les journées")}));
    // Alphabetical order gives NOMA, NOMB and NOMZ the orders 1, 2 and 3. The row of B must show
    // its 2 without a new selection.
    EXPECT_EQ(QStringList({ordre("A"), ordre("B"), ordre("Z")}),
              QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(ordre("J2"), QString()); // the other day
    EXPECT_EQ(data(QStringLiteral("B")).vtt.trial.ordre_de_passage, 2);

    // balanced after a cancelled scope: every kind the event runs
    igVttIndividuelPerimetre = te_None;
    {
        // The balanced mode is given one step only: no question about event, kind or day is
        // expected after it.
        ModalScript script({[](QWidget *w) {
            auto *f = qobject_cast<TFormSelectSortPassage *>(w);
            f->rbtEquilibre->setChecked(true);
            f->btnSelectionner->click();
        }});
        form->affecterOrdres();
        EXPECT_EQ(script.remaining(), 0);
    }
    // The run before was limited to the trial, so orders for the speciality and the cross can only
    // come from this one.
    for (int type : {TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PASSAGE, TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_PASSAGE})
        EXPECT_FALSE(stored(QStringLiteral("A"), type).isEmpty()) << type;
}

// When the database refuses a write, the row and the entry must keep the old time. If they took
// the new one, the window would show and rank a result that was not stored.
TEST_F(VttInputTest, ARefusedWriteKeepsEntryAndRow)
{
    selectionParScan();
    // The exception has to exist before the trigger that names it. The trigger covers inserts and
    // updates, so it stops the write either way, but for the speciality time alone.
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT OR UPDATE AS BEGIN "
                                      "IF (NEW.TYPE_RESULTAT = %1) THEN EXCEPTION E_REFUS; END")
                           .arg(TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PERF));
    dialogs.messages.clear();
    EXPECT_FALSE(form->setCellValue(row(QStringLiteral("B")), COL_PERF_SPECIALE, QStringLiteral("10000")));
    EXPECT_FALSE(dialogs.messages.isEmpty());
    // The time is checked in the two places that hold it, the row's computed data and the entry
    // behind it. Had 10000 got through, B would have passed A's 25000; it stays second.
    EXPECT_EQ(data(QStringLiteral("B")).vtt.speciale.performance_en_ct, 30000);
    EXPECT_EQ(vttIndividuelOf(data(QStringLiteral("B")).inscription->data).speciale.performance_en_ct, 30000);
    EXPECT_EQ(place(QStringLiteral("B")), 2);
}

TEST_F(VttInputTest, TheEntryGridReadsWhole)
{
    selectionParScan();
    // An empty grid would have nothing to report and would pass the reading check without testing
    // it.
    ASSERT_GT(form->vstListe->TotalCount(), 0);
    // The size is set before the grid is read, because what fits in a column depends on the width
    // of the window.
    form->resize(1366, 740);
    form->show();
    EXPECT_EQ(gridReadingFaults(form->vstListe), QStringList());
    // each kind's columns within the window at 1366 pixels, the last ("Chrono") in view
    for (enumVttIndividuelTypeEpreuve type : {te_speciale, te_trial, te_cross}) {
        ASSERT_TRUE(form->setTypeEpreuve(type));
        // Adds up the visible columns only, since each kind shows its own set. A sum within the
        // client width means the last column can be seen without scrolling sideways.
        int largeur = 0;
        for (int c = 0; c < form->vstListe->ColumnCount(); ++c)
            largeur += form->vstListe->ColumnVisible(c) ? form->vstListe->ColumnWidth(c) : 0;
        EXPECT_LE(largeur, form->vstListe->ClientWidth()) << type;
        EXPECT_TRUE(form->vstListe->ColumnVisible(COL_VTT_CHRONO));
        EXPECT_EQ(gridReadingFaults(form->vstListe), QStringList()) << type;
    }
}

} // namespace

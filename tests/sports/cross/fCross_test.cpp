// The finish-line window offscreen on a small championship: typed bibs and
// surnames, the question of another race, scanner bursts sent as key events
// on a fake clock (during a question too), the commands and prints with their
// files and dialogs, and a write the database refuses.

#include "core/DataModSGBD.h"
#include "core/uDatamatrixClass.h"
#include "core/uTools.h"
#include "exchange/uFileChoice.h"
#include "platform/widgets/VirtualTrees.h"
#include "printing/dmPrintDossard.h"
#include "printing/engine/ReportPrepared.h"
#include "rules/rgAffectationDossards.h"
#include "sports/cross/fCross.h"
#include "sports/cross/fCrossNonArrivees.h"
#include "sports/cross/frCross.h"
#include "sports/cross/rules/CrossFixture.h"
#include "sports/cross/rules/rgCross.h"
#include "sports/cross/rules/uCrossResultatCodes.h"
#include "sports/cross/uSportCross.h"
#include "support/GridCheck.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fModeImpression.h"
#include "ui/uMessageDlgTools.h"
#include "ui/uSetupServices.h"
#include "ui/uShellWindows.h"
#include "ui/uSportRegistration.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// C1: "Benjamins", the first tab
// C2: "Minimes"
// C3: "Relais minimes"

class CountingSetupServices : public ISetupServices {
public:
    int opened = 0;
    rInscriptionIdentifiants ids;
    // Opens nothing: it counts the call, keeps the ids of the latest one and returns at once, so
    // the caller carries on as if the participants window had been closed.
    void openParticipants(const rInscriptionIdentifiants &selectHeaderIds, bool, QString &) override
    {
        ++opened;
        ids = selectHeaderIds;
    }
};

// Shows the finish-line window on three races and works it as an operator would: saisir types an
// entry and presses Return, scan sends a burst of keys, and banniere, onglet and arrives read the
// outcome. Runners are written before ouvrirFenetre; extra ones are added by the test ahead of
// that call.
class CrossWindowTest : public TCrossTest {
protected:
    std::unique_ptr<TFormCross> form;

    void SetUp() override
    {
        TCrossTest::SetUp();
        // In milliseconds. Time moves only when a test moves it, so gaps between keys are exact
        // whatever the machine's speed.
        clock.now = 100000;
        course(C1, QStringLiteral("Benjamins"));
        course(C2, QStringLiteral("Minimes"));
        course(C3, QStringLiteral("Relais minimes"));
        // the races the window shows are those with category pairs
        for (int genre : {GENRE_G, GENRE_F}) {
            paire(C1, EP, CAT_B, genre);
            paire(C2, EP, CAT_M, genre);
            paire(C3, EP, CAT_M, genre);
        }
        coureur(QStringLiteral("B1"), C1, {CAT_B}, EMPTY_INT_ID, 11);
        coureur(QStringLiteral("B2"), C1, {CAT_B}, EMPTY_INT_ID, 12);
        coureur(QStringLiteral("M1"), C2, {CAT_M}, EMPTY_INT_ID, 21);
        // the same bib in two races: the active race's runner is meant
        coureur(QStringLiteral("M2"), C2, {CAT_M}, EMPTY_INT_ID, 12);
        // These three have no bib and can be found by surname only. Dupré and DUPONT both answer
        // to "dup", while Élise is alone under "eli".
        eleve(QStringLiteral("DUP1"), QStringLiteral("Dupré"), QStringLiteral("Anne"), GENRE_F, {CAT_B});
        inscrire(QStringLiteral("DUP1"), C1, EP, 1);
        eleve(QStringLiteral("DUP2"), QStringLiteral("DUPONT"), QStringLiteral("Paul"), GENRE_G, {CAT_B});
        inscrire(QStringLiteral("DUP2"), C1, EP, 1);
        eleve(QStringLiteral("SEUL"), QStringLiteral("Élise"), QStringLiteral("Jo"), GENRE_F, {CAT_B});
        inscrire(QStringLiteral("SEUL"), C1, EP, 1);
        // The four members hold bibs 31 to 34, and any of them stands for the whole relay.
        const int r = relais(C3, QStringLiteral("Relais A"));
        for (int i = 1; i <= 4; ++i)
            coureur(QStringLiteral("R%1").arg(i), C3, {CAT_M}, r, 30 + i);
    }
    void TearDown() override
    {
        form.reset();
        // The services object is a local of the test and no longer exists here, so the pointer to
        // it is withdrawn.
        setSetupServices(nullptr);
        TCrossTest::TearDown();
    }
    void ouvrirFenetre()
    {
        form = TFormBase::createForm<TFormCross>();
        form->show();
        // scan sends its keys to the focused control, so the field needs the focus from the start.
        form->EditDossard->setFocus();
        QApplication::processEvents();
    }
    void saisir(const QString &text)
    {
        // The text is set in one go and only Return passes as a key. The clock does not move, so a
        // test that wants time between two entries adds it itself.
        form->EditDossard->setText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(form->EditDossard, &press);
    }
    // A hidden panel reads as an empty text, so "no banner" and "banner gone" look alike.
    QString banniere() const { return form->pnlMessage->isVisible() ? form->lblMessage->text() : QString(); }
    QString onglet() const { return form->PageControl->tabText(form->PageControl->currentIndex()); }
    TFrameCross *cadre(int competition) const
    {
        for (TFrameCross *f : form->frames)
            if (f->arrivees.competitionId() == competition)
                return f;
        // Null when the race has no tab; arrives dereferences the result without a check.
        return nullptr;
    }
    QStringList arrives(int competition) const
    {
        QStringList l;
        // Student numbers in the order of the frame's rows, which lets a test compare the places
        // along with the names.
        for (const auto &r : cadre(competition)->arrivees.rows())
            l << r->inscription->eleve.numec_eleve;
        return l;
    }
    // A scanner burst: Shift, the printed code 5 ms apart, Enter; sent to the window's focused control.
    void scan(const QString &code, int afterMs, QWidget *window = nullptr)
    {
        // The clock moves before the key is sent, so the window sees ms as the time since the
        // previous key.
        auto send = [this, window](int key, const QString &text, int ms) {
            clock.now += ms;
            QWidget *w = window ? window : form.get();
            // Falls back on the window itself when none of its controls has the focus.
            QWidget *to = w->focusWidget() ? w->focusWidget() : w;
            const Qt::KeyboardModifiers mods = key == Qt::Key_Shift ? Qt::ShiftModifier : Qt::NoModifier;
            QKeyEvent press(QEvent::KeyPress, key, mods, text);
            QApplication::sendEvent(to, &press);
        };
        // afterMs is the silence before the burst. With a code of n characters, the burst itself
        // then lasts 5 × (n + 1) ms, Enter included.
        send(Qt::Key_Shift, QString(), afterMs);
        // The character's own value serves as the key code, which agrees with Qt for digits and
        // capitals.
        for (QChar c : code)
            send(int(c.unicode()), QString(c), 5);
        send(Qt::Key_Return, QStringLiteral("\r"), 5);
    }
};

// The entries follow one another on the same window, so the totals add up: bib 12 makes 1, the
// repeat and the unknown bib leave it there, and relay bib 31 adds four to make 5. The refused
// texts change nothing.
TEST_F(CrossWindowTest, TypedBibsAndTheirBanners)
{
    ouvrirFenetre();
    ASSERT_EQ(form->frames.size(), 3);
    EXPECT_EQ(onglet(), QStringLiteral("Benjamins"));
    const struct {
        const char *input;
        const char *banner;
        const char *total;
    } cases[] = {
        {"12", "Ajout du dossard 12 correctement éffectué", " Total d'arrivées : 1"},
        {"12", "Le dossard 12 a déjà été enregistré, vérifier votre saisie !", " Total d'arrivées : 1"},
        {"999", "Le dossard 999 n'a pas été reconnu, vérifier votre saisie !", " Total d'arrivées : 1"},
        // a relay counts its four runners
        {"31", "Ajout du dossard 31 correctement éffectué", " Total d'arrivées : 5"},
        {"32", "Le relais Relais A a déjà été enregistré, vérifier votre saisie !", " Total d'arrivées : 5"},
        // a text that starts as a number is a bib: refused with what to type when it is none
        {"1000000",
         "Valeur refusée : « 1000000 » dépasse 999999, le maximum pour un dossard. Tapez un nombre entier de 1 à "
         "999999, ou le début du nom d'un élève.",
         " Total d'arrivées : 5"},
        {"0",
         "Valeur refusée : « 0 » est en dessous de 1, le minimum pour un dossard. Tapez un nombre entier de 1 à "
         "999999, ou le début du nom d'un élève.",
         " Total d'arrivées : 5"},
        {"1a2",
         "Valeur refusée : « 1a2 » n'est pas un nombre entier. Tapez un nombre entier de 1 à 999999, ou le début du "
         "nom d'un élève.",
         " Total d'arrivées : 5"},
        {"zz", "Aucun élève ne correspond à votre critère !", " Total d'arrivées : 5"},
    };
    // Bib 31 belongs to another race; with the box ticked it would raise a question instead of
    // being recorded.
    form->cbPrevenir->setChecked(false);
    for (const auto &c : cases) {
        // The relay's entry brings its own tab to the front, so each case starts again from
        // Benjamins.
        form->PageControl->setCurrentIndex(0);
        // Keeps each typed entry a full second away from the previous one on the fake clock.
        clock.now += 1000;
        saisir(QString::fromUtf8(c.input));
        EXPECT_EQ(banniere(), QString::fromUtf8(c.banner)) << c.input;
        EXPECT_EQ(form->lblTotal->text(), QString::fromUtf8(c.total)) << c.input;
    }
    // bib 12 of the active race, not the minime's; the relay's tab became active
    EXPECT_EQ(arrives(C1), QStringList{QStringLiteral("B2")});
    EXPECT_TRUE(arrives(C2).isEmpty());
    EXPECT_EQ(stocke(QStringLiteral("B2"), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("1"));

    // a success goes after its time; a warning (an empty input, an unknown bib) stays
    // to be read until the next entry's banner, even with a success's time running
    const auto attendre = [] {
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    // Cut to one millisecond so that the wait below, up to 20 rounds of 10 ms, outlasts it.
    form->TimerMessage->setInterval(1);
    saisir(QStringLiteral("11"));
    EXPECT_EQ(banniere(), QStringLiteral("Ajout du dossard 11 correctement éffectué"));
    attendre();
    EXPECT_FALSE(form->pnlMessage->isVisible());
    // This success starts the timer, and the unknown bib replaces its banner at once. When the
    // timer runs out, it must not take the warning away.
    saisir(QStringLiteral("21"));
    saisir(QStringLiteral("999"));
    attendre();
    EXPECT_EQ(banniere(), QStringLiteral("Le dossard 999 n'a pas été reconnu, vérifier votre saisie !"));
    // An empty entry has a warning of its own and is not treated as an unknown name.
    saisir(QString());
    attendre();
    EXPECT_EQ(banniere(), QStringLiteral("Saisissez un numéro de dossard ou le début d'un nom !"));
}

// An entry by surname is recorded at once when one student fits and opens a picker when several
// do. Both outcomes of the picker are played: closed, then used.
TEST_F(CrossWindowTest, SurnamesIgnoreCaseAndAccentsAndThePickerCanBeClosed)
{
    ouvrirFenetre();
    saisir(QStringLiteral("eli")); // "Élise": one entry, recorded at once
    EXPECT_EQ(banniere(), QStringLiteral("Ajout de l'élève \"Élise Jo\" correctement éffectué"));
    EXPECT_EQ(arrives(C1), QStringList{QStringLiteral("SEUL")});

    // Its single step is spent by the first picker, so the second script below is the one that
    // answers the next.
    ModalScript closePicker({[](QWidget *w) {
        auto *picker = modalWindow<TFormSelectEleveInList>(w);
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->windowTitle().endsWith(QStringLiteral(" - Sélection d'un élève")), true);
        // Dupré and DUPONT; Élise does not match.
        EXPECT_EQ(picker->vstListe->model()->rowCount(), 2);
        picker->btnFermer->click();
    }});
    saisir(QStringLiteral("DUP"));
    EXPECT_EQ(closePicker.remaining(), 0);
    // Closing the picker records nobody.
    EXPECT_EQ(arrives(C1), QStringList{QStringLiteral("SEUL")});

    ModalScript pick({[](QWidget *w) {
        auto *picker = modalWindow<TFormSelectEleveInList>(w);
        ASSERT_TRUE(picker);
        // The row is found by its text, so the test does not depend on how the picker sorts its
        // rows.
        PVirtualNode node = picker->vstListe->GetFirst();
        while (node && !picker->vstListe->OnGetText(picker->vstListe, node, TFormSelectEleveInList::COL_ELEVE)
                            .startsWith(QStringLiteral("DUPONT")))
            node = picker->vstListe->GetNext(node);
        ASSERT_TRUE(node);
        picker->vstListe->SetFocusedNode(node);
        // The double click's handler is called directly; the node was focused first, as a real
        // click would have done.
        picker->vstListe->OnNodeDblClick(picker->vstListe, node, 0);
    }});
    // In lower case this time, against a surname stored in capitals.
    saisir(QStringLiteral("dup"));
    EXPECT_EQ(pick.remaining(), 0);
    EXPECT_EQ(arrives(C1), (QStringList{QStringLiteral("SEUL"), QStringLiteral("DUP2")}));
    // the entry keeps its own row: still day 1, still active and the only one of the student
    auto again = TInscriptions::createWithParams(S, CHAMPIONNAT, C1, EP, 1, INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
    // Found with the filter on race, event, day 1 and active state, so recording the arrival did
    // not alter the entry.
    EXPECT_TRUE(again->getInscriptionDataByNumec(QStringLiteral("DUP2"), C1));
}

TEST_F(CrossWindowTest, AnotherRacesBibAsksWhenTheBoxIsTicked)
{
    ouvrirFenetre();
    // The scripted answer to the question: No.
    dialogs.answers = {mrNo};
    saisir(QStringLiteral("21"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first(),
              QStringLiteral("Le participant n'est pas dans la compétition active (Benjamins) !\r\nSouhaitez-vous "
                             "quand même effectuer l'enregistrement dans la compétition (Minimes) ?"));
    EXPECT_TRUE(arrives(C2).isEmpty());
    // Declining is neither a success nor an error, so no banner appears.
    EXPECT_TRUE(banniere().isEmpty());
    EXPECT_EQ(onglet(), QStringLiteral("Benjamins"));

    form->cbPrevenir->setChecked(false);
    saisir(QStringLiteral("21"));
    // The count is still one: with the box unticked, the second entry asked nothing.
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(arrives(C2), QStringList{QStringLiteral("M1")});
    // Recording in another race brings that race's tab to the front.
    EXPECT_EQ(onglet(), QStringLiteral("Minimes"));
}

TEST_F(CrossWindowTest, ScansAreRecordedOnceInOrderAtFiveAndTwentyPerSecond)
{
    QStringList numecs;
    for (int i = 0; i < 300; ++i) {
        // S000 to S299 with bibs 100 to 399, made in the order in which they are scanned below.
        const QString numec = QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
        coureur(numec, C1, {CAT_B}, EMPTY_INT_ID, 100 + i);
        numecs << numec;
    }
    ouvrirFenetre();
    // The first 150 bursts each follow 200 ms of silence and the other 150 only 50 ms, that is 5
    // and 20 a second, the burst's own keys not counted.
    for (int i = 0; i < 300; ++i)
        scan(EncodeDossardBarCode(numecs.at(i), 100 + i), i < 150 ? 200 : 50);
    // Comparing the whole list shows at once that no scan was lost, recorded twice or swapped with
    // its neighbour.
    EXPECT_EQ(arrives(C1), numecs);
    EXPECT_EQ(form->lblTotal->text(), QStringLiteral(" Total d'arrivées : 300"));
    // The characters of a burst must not pile up in the field, where they would mix with the next
    // entry.
    EXPECT_TRUE(form->EditDossard->text().isEmpty());

    scan(EncodeDossardBarCode(numecs.first(), 100), 200);
    EXPECT_EQ(banniere(), QStringLiteral("Le dossard 100 a déjà été enregistré, vérifier votre saisie !"));
    // neither letters nor a longer number are a bib: "00000003001extra" is not bib 300
    for (const QString &code : {QStringLiteral("ABCD"), QStringLiteral("00000003001extra")}) {
        scan(code, 200);
        EXPECT_EQ(banniere(), QStringLiteral("Scan du dossard incorrect !"));
    }
    // Neither the repeated scan nor the two incorrect codes added a row.
    EXPECT_EQ(arrives(C1).size(), 300);
}

TEST_F(CrossWindowTest, ABurstDuringTheQuestionIsRecordedAfterItAndIsNotItsAnswer)
{
    TMessageDlgService real;
    // The fixture's scripted service would answer without a window. The real one opens a message
    // box, which can receive the scanner's keys.
    setDialogService(&real);
    ouvrirFenetre();
    bool stillAsking = false;
    ModalScript script({[&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_TRUE(box);
        // the keys reach the question's own control, as a scanner's would
        scan(EncodeDossardBarCode(QStringLiteral("B1"), 11), 200, box);
        // Read before No is clicked: neither the letters nor the final Enter of the burst may have
        // answered the question.
        stillAsking = box->isVisible();
        // Bib 21 is declined, so B1, the runner scanned meanwhile, is the only arrival.
        FindDialogButton(box, mbNo)->click();
    }});
    saisir(QStringLiteral("21"));
    // Put back before real goes out of scope, and so that the teardown finds the fixture's service
    // again.
    setDialogService(&dialogs);
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_TRUE(stillAsking);
    EXPECT_TRUE(arrives(C2).isEmpty());
    EXPECT_EQ(arrives(C1), QStringList{QStringLiteral("B1")});
    EXPECT_EQ(banniere(), QStringLiteral("Ajout du dossard 11 correctement éffectué"));
}

TEST_F(CrossWindowTest, ParticipantsRefreshAndRenumber)
{
    CountingSetupServices services;
    setSetupServices(&services);
    ouvrirFenetre();
    // B1 takes place 1 and B2 place 2, until the row written below gives B1 place 5.
    saisir(QStringLiteral("11"));
    saisir(QStringLiteral("12"));
    // another window removes the first place meanwhile: the refresh renumbers
    resultat(QStringLiteral("B1"), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_RANG, 5);
    // The counting service returns at once and the window refreshes within this click. The stored
    // places are then 2 for B2 and 5 for B1, and become 1 and 2.
    form->btnParticipants->click();
    EXPECT_EQ(services.opened, 1);
    // The window asks for the race of the active tab, with its event.
    EXPECT_EQ(services.ids.competition.id, C1);
    EXPECT_EQ(services.ids.epreuve.id, EP);
    EXPECT_EQ(arrives(C1), (QStringList{QStringLiteral("B2"), QStringLiteral("B1")}));
    EXPECT_EQ(stocke(QStringLiteral("B2"), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("1"));
    EXPECT_EQ(stocke(QStringLiteral("B1"), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("2"));
}

TEST_F(CrossWindowTest, ArrivalsEntryOpensTheWindowForCrossCountryOnly)
{
    // Registered into local tables, so what cross-country adds can be looked up without touching
    // the program's own.
    TSportDispatch dispatch;
    TShellWindows shell;
    TSportHooks hooks;
    TExportResultatsBuilders builders;
    TSportRegistration r{dispatch, shell, hooks, builders};
    registerSportCross(r);
    EXPECT_FALSE(dispatch.hasAction(cs_Natation, cc_Saisie));
    const struct {
        eChampionnatCommande commande;
        const char *fenetre;
    } cases[] = {{cc_Saisie, "TFormCross"},
                 {cc_Configuration, "TFormCrossConfiguration"},
                 {cc_Resultats, "TFormCrossResultats"}};
    for (const auto &c : cases) {
        EXPECT_FALSE(dispatch.hasAction(cs_Natation, c.commande));
        // the results desk first shows its place check, for the runners not arrived
        QStringList opened;
        // Notes the class of each window and closes it. The cast relies on every window opened
        // here being a TFormBase.
        const auto close = [&](QWidget *w) {
            opened << QString::fromLatin1(w->metaObject()->className());
            static_cast<TFormBase *>(w)->setModalResult(mrOk);
        };
        // Two steps, for the command that opens two windows. The others use one, which is why the
        // steps left over are not checked.
        ModalScript script({close, close});
        EXPECT_TRUE(dispatch.run(cs_Cross, c.commande));
        // last() needs a list that is not empty, so the test stops here if no window opened.
        ASSERT_FALSE(opened.isEmpty());
        // The command's own window is the last to open; what came before it does not count.
        EXPECT_EQ(opened.last(), QLatin1String(c.fenetre));
    }
    // the result texts too, for cross-country alone
    EXPECT_TRUE(builders.find(cs_Cross));
    EXPECT_FALSE(builders.find(cs_Natation));
    // and the bib dialog the participants list opens
    EXPECT_TRUE(hooks.dossardDialog);
}

// Checks that a runner chosen in the not-arrived list is recorded as if the entry had been typed,
// first with a bib, then without one.
TEST_F(CrossWindowTest, TheRunnerPickedAmongTheNotArrivedIsRecorded)
{
    ouvrirFenetre();
    // the second row of the list: bibs in entry order, runner 12 after runner 11
    ModalScript pick({[](QWidget *w) {
        auto *list = modalWindow<TFormCrossNonArrivees>(w);
        ASSERT_TRUE(list);
        // The row is searched by its bib column, so another runner added to the race would not
        // shift the choice.
        PVirtualNode node = list->vstListe->GetFirst();
        while (node && list->vstListe->OnGetText(list->vstListe, node, TFormCrossNonArrivees::COL_DOSSARD) !=
                           QStringLiteral("12"))
            node = list->vstListe->GetNext(node);
        ASSERT_TRUE(node);
        list->vstListe->SetFocusedNode(node);
        list->btnSelectionner->click();
    }});
    form->btnNonArrivees->click();
    EXPECT_EQ(pick.remaining(), 0);
    EXPECT_EQ(arrives(C1), QStringList{QStringLiteral("B2")});

    // a runner without bib comes back by its student number, in the frame's race
    ModalScript pickSansDossard({[](QWidget *w) {
        auto *list = modalWindow<TFormCrossNonArrivees>(w);
        ASSERT_TRUE(list);
        PVirtualNode node = list->vstListe->GetFirst();
        while (node && !list->vstListe->OnGetText(list->vstListe, node, TFormCrossNonArrivees::COL_ELEVE)
                            .contains(QStringLiteral("Élise")))
            node = list->vstListe->GetNext(node);
        ASSERT_TRUE(node);
        list->vstListe->SetFocusedNode(node);
        list->btnSelectionner->click();
    }});
    form->btnNonArrivees->click();
    EXPECT_EQ(pickSansDossard.remaining(), 0);
    EXPECT_EQ(arrives(C1), (QStringList{QStringLiteral("B2"), QStringLiteral("SEUL")}));
    // With no bib to name, the banner names the student, as for an entry by surname.
    EXPECT_EQ(banniere(), QStringLiteral("Ajout de l'élève \"Élise Jo\" correctement éffectué"));
}

// An inclusive relay deleted from the not-arrived list takes its member
// already arrived with it: the lists are made again from what is left.
TEST_F(CrossWindowTest, DeletingAnArrivedRelayMemberAmongTheNotArrivedEmptiesItsRow)
{
    // A fourth race beside the fixture's three, made before the window opens so that it gets a
    // tab. As elsewhere, "inclusif" in its name makes the relay an inclusive one.
    const int inclusif = 4;
    course(inclusif, QStringLiteral("Relais inclusif minimes"));
    // A race without category pairs would have no tab, and the check on its frame below would stop
    // the test.
    for (int genre : {GENRE_G, GENRE_F})
        paire(inclusif, EP, CAT_M, genre);
    const int r = relais(inclusif, QStringLiteral("Relais I"));
    for (int i = 1; i <= 4; ++i)
        coureur(QStringLiteral("I%1").arg(i), inclusif, {CAT_M}, r, 40 + i);
    ouvrirFenetre();
    ASSERT_TRUE(cadre(inclusif));
    form->PageControl->setCurrentWidget(cadre(inclusif));
    saisir(QStringLiteral("41"));
    // Only I1 is recorded, whereas a bib of the ordinary relay brings in all four runners. This
    // leaves one member arrived and three waiting, the state the deletion needs.
    ASSERT_EQ(arrives(inclusif), QStringList{QStringLiteral("I1")}) << banniere().toStdString();

    // The scope is the focused row alone; the rest of the relay goes because it is one entry with
    // it.
    dialogs.perimetres = {pi_courante};
    ModalScript supprime({[](QWidget *w) {
        auto *list = modalWindow<TFormCrossNonArrivees>(w);
        ASSERT_TRUE(list);
        // The first row is a member still waiting, as I1 has arrived and is not listed.
        list->vstListe->SetFocusedNode(list->vstListe->GetFirst());
        for (QAction *a : list->PopupMenu->findChildren<QAction *>())
            if (a->text() == QStringLiteral("Supprimer les inscriptions sans performance..."))
                a->trigger();
        EXPECT_EQ(list->vstListe->model()->rowCount(), 0);
        list->btnFermer->click();
    }});
    form->btnNonArrivees->click();
    EXPECT_EQ(supprime.remaining(), 0);
    EXPECT_TRUE(arrives(inclusif).isEmpty());
    // The frame's count of participants must fall too, not only its rows.
    EXPECT_EQ(cadre(inclusif)->getNbParticipants(), 0);
    // the other races keep what they showed
    form->PageControl->setCurrentWidget(cadre(C1));
    saisir(QStringLiteral("11"));
    EXPECT_EQ(arrives(C1), QStringList{QStringLiteral("B1")});
}

TEST_F(CrossWindowTest, APrintedBibStickerReadByAScannerRecordsItsRunner)
{
    // The bib sheet is printed from one of the shipped reports, so they are installed first.
    installShippedReports();
    ouvrirFenetre();
    // only runner 21 has a sticker: its sheet, read back at 150 dpi as a hand scanner would
    auto une =
        TInscriptions::createWithParams(S, CHAMPIONNAT, C2, EP, EMPTY_INT_ID, INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
    // Goes backwards so that a deletion does not shift the rows still to be looked at. M2, bib 12,
    // goes and M1 stays.
    for (int i = une->count() - 1; i >= 0; --i)
        if (une->item(i)->data.common.dossard != 21)
            une->list.deleteAt(i);
    ASSERT_EQ(une->count(), 1);
    TdatamodPrintDossard &m = datamodPrintDossard();
    m.printParticipantsDossards(*une, DOSSARDS_PRINT_FILENAME_MODELE_X2, 0, pds_numero, false);
    // Printing opens a preview. It is not needed: the prepared pages are read from the report
    // itself further down.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w))
            w->close();
    const QString pdf = QDir(testDataFolder()).filePath(QStringLiteral("dossard.pdf"));
    const QString png = QDir(testDataFolder()).filePath(QStringLiteral("dossard"));
    ASSERT_TRUE(exportPreparedReportToPdf(m.report.preparedPages(), pdf));
    QProcess ppm;
    // Turns the PDF into an image. With -singlefile the name gets no page number, so the file is
    // dossard.png, as the next command expects.
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                           QStringLiteral("-singlefile"), pdf, png});
    // Also false when the program cannot be started, so this test needs pdftoppm, and zbarimg
    // below, on the machine.
    ASSERT_TRUE(ppm.waitForFinished(120000));
    QProcess zbar;
    // --raw prints the content of the code alone, without the name of its type in front.
    zbar.start(QStringLiteral("zbarimg"),
               {QStringLiteral("--quiet"), QStringLiteral("--raw"), png + QStringLiteral(".png")});
    ASSERT_TRUE(zbar.waitForFinished(60000));
    // The line break that ends the output would otherwise be scanned as part of the code.
    const QString code = QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
    ASSERT_FALSE(code.isEmpty());

    // M1 runs in Minimes while Benjamins is in front, and the question would stop the scan.
    form->cbPrevenir->setChecked(false);
    // The preview may have taken the focus, and the scanned keys go to whatever control has it.
    form->EditDossard->setFocus();
    scan(code, 200);
    EXPECT_EQ(arrives(C2), QStringList{QStringLiteral("M1")});
    EXPECT_EQ(banniere(), QStringLiteral("Ajout du dossard 21 correctement éffectué"));
}

// The commands of the buttons' menus, with their file choices and dialogs scripted.
class CrossWindowCommandsTest : public CrossWindowTest {
protected:
    QTemporaryDir dir;
    // The path returned by every file choice below. It is read when the choice is made, so a test
    // sets it just before each command.
    QString reponse;

    void SetUp() override
    {
        CrossWindowTest::SetUp();
        // The press command goes through the program's hooks, which the base fixture leaves
        // without it.
        registerCrossPresse(sportHooks());
        fileChoice().save = [this](const QString &, const QString &, const QString &) { return reponse; };
        fileChoice().openIn = [this](const QString &, const QString &, const QString &) { return reponse; };
        shellActions().getSaveFileName = [this](QWidget *, const QString &, const QString &, const QString &) {
            return reponse;
        };
        // Replaced by one that does nothing, so that no viewer opens and waits.
        setFeedbacksViewer([](const QString &, const QString &, const QStringList &) {});
    }
    void TearDown() override
    {
        fermerApercus();
        // These functions capture the fixture, so they must be gone before it is destroyed.
        fileChoice() = {};
        shellActions().getSaveFileName = nullptr;
        setFeedbacksViewer(nullptr);
        CrossWindowTest::TearDown();
    }
    QList<QPrintPreviewDialog *> apercus() const
    {
        QList<QPrintPreviewDialog *> l;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<QPrintPreviewDialog *>(w); p && p->isVisible())
                l << p;
        return l;
    }
    void fermerApercus()
    {
        // Works on the list apercus returns, so closing a window does not disturb the loop.
        for (QPrintPreviewDialog *p : apercus())
            p->close();
        QApplication::processEvents();
    }
    QByteArray lire(const QString &path) const
    {
        QFile f(path);
        // A file that cannot be opened reads as empty, so the search for an expected text then
        // fails by itself.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(CrossWindowCommandsTest, PressWorkbookAndChipCommandsReachTheirFiles)
{
    ouvrirFenetre();
    form->cbPrevenir->setChecked(false);
    // Bib 12 before bib 11: the order B2, B1 is what the import at the end must preserve.
    saisir(QStringLiteral("12"));
    saisir(QStringLiteral("11"));

    // each export writes where it was told, with the window's runners
    const struct {
        // The commands are called as methods, without going through the buttons' menus.
        void (TFormCross::*command)();
        const char *file;
        const char *expected;
    } exports[] = {
        {&TFormCross::exportExcel, "cross.xls", "NOMB1"},
        {&TFormCross::dossardsPucesExport, "puces.csv", ";11;NOMB1;"},
    };
    for (const auto &c : exports) {
        reponse = dir.filePath(QString::fromLatin1(c.file));
        (form.get()->*c.command)();
        EXPECT_TRUE(lire(reponse).contains(c.expected)) << c.file;
    }
    EXPECT_TRUE(form->btnImpressions->isEnabled());
    EXPECT_TRUE(form->btnDossardsPuces->isEnabled());

    // Emptied so that the end of the export is the only message compared.
    dialogs.messages.clear();
    reponse = dir.filePath(QStringLiteral("presse.xls"));
    // False writes a file, while true, further down, opens a preview.
    form->presse(false);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Export terminé")})
        << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lire(reponse).contains("Benjamins")) << lire(reponse).left(2000).toStdString();

    form->presse(true);
    EXPECT_EQ(apercus().size(), 1);
    fermerApercus();

    // the timing system's file gives M1 its place: the window shows it at once
    QByteArray puces = lire(dir.filePath(QStringLiteral("puces.csv")));
    // The exported file is used as the reply: every line goes back as it came, except M1's.
    QList<QByteArray> lignes = puces.split('\n');
    for (QByteArray &l : lignes)
        if (l.contains(";21;NOMM1;"))
            l.prepend("1");
    reponse = dir.filePath(QStringLiteral("retour.csv"));
    QFile retour(reponse);
    ASSERT_TRUE(retour.open(QIODevice::WriteOnly));
    retour.write(lignes.join('\n'));
    // Closed before the import so that everything written is on disk when the file is read.
    retour.close();
    form->dossardsPucesImport();
    EXPECT_EQ(arrives(C2), QStringList{QStringLiteral("M1")});
    // The lines of the two runners already in came back unchanged, and so do their places.
    EXPECT_EQ(arrives(C1), (QStringList{QStringLiteral("B2"), QStringLiteral("B1")}));
    EXPECT_EQ(form->lblTotal->text(), QStringLiteral(" Total d'arrivées : 3"));
}

TEST_F(CrossWindowCommandsTest, TheResultsPrintGoesThroughItsScopeAndLayout)
{
    installShippedReports();
    ouvrirFenetre();
    form->cbPrevenir->setChecked(false);
    // Two runners in Benjamins, one in Minimes and the relay, so that all three races have
    // something to print.
    for (const char *bib : {"11", "12", "21", "31"})
        saisir(QString::fromLatin1(bib));
    const ModalScript::Step annuler = [](QWidget *w) { static_cast<TFormBase *>(w)->setModalResult(mrCancel); };
    // Makes the step that answers the question of scope, the first of the two dialogs. disposition
    // does the same for the layout, the second.
    const auto perimetre = [](bool bCurrent) -> ModalScript::Step {
        return [bCurrent](QWidget *w) {
            auto *f = qobject_cast<TFormCurrentOrAll *>(w);
            ASSERT_TRUE(f);
            (bCurrent ? f->rbtnCurrent : f->rBtnAll)->setChecked(true);
            f->setModalResult(mrOk);
        };
    };
    const auto disposition = [](bool bAssociation) -> ModalScript::Step {
        return [bAssociation](QWidget *w) {
            auto *f = qobject_cast<TFormModeImpression *>(w);
            ASSERT_TRUE(f);
            (bAssociation ? f->rbtnEtablissement : f->rbtnGeneral)->setChecked(true);
            f->setModalResult(mrOk);
        };
    };
    const struct {
        const char *name;
        // The answers in the order in which the dialogs open. A cancelled scope must not lead to
        // the layout, so that case has one step.
        QList<ModalScript::Step> steps;
        int pages; // 0: no preview
    } cases[] = {
        {"scope cancelled", {annuler}, 0},
        {"layout cancelled", {perimetre(true), annuler}, 0},
        // the active tab's race alone
        {"current race", {perimetre(true), disposition(false)}, 1},
        // every race, each on its own page
        {"all races", {perimetre(false), disposition(false)}, 3},
    };
    for (const auto &c : cases) {
        // "Current race" means the tab in front, and the entries left the relay's there.
        form->PageControl->setCurrentIndex(0);
        ModalScript script(c.steps);
        form->imprimerResultats();
        // A step left over would mean that an expected dialog did not open.
        EXPECT_EQ(script.remaining(), 0) << c.name;
        const QList<QPrintPreviewDialog *> shown = apercus();
        ASSERT_EQ(shown.size(), c.pages ? 1 : 0) << c.name;
        if (c.pages) {
            auto *preview = shown.first()->findChild<QPrintPreviewWidget *>();
            ASSERT_TRUE(preview) << c.name;
            // Lets the preview lay out its pages before they are counted.
            QApplication::processEvents();
            EXPECT_EQ(preview->pageCount(), c.pages) << c.name;
        }
        // The next case counts the visible previews again and must start from none.
        fermerApercus();
    }
}

// For each way of entering a runner, the database refuses one row and the test compares everything
// the entry could have changed: banner, tab, frame, total and stored values.
TEST_F(CrossWindowTest, ARefusedWriteLeavesTheWindowTheFrameAndTheDatabaseAsTheyWere)
{
    // Created once for all cases; the trigger that raises it is made anew for each of them.
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    ouvrirFenetre();
    form->cbPrevenir->setChecked(false);
    const struct {
        const char *input;
        const char *refused; // the runner whose row the database refuses
        int competition;
        QStringList stored; // none of them gets a value
        const char *banner;
    } cases[] = {
        {"11", "B1", C1, {"B1"}, "L'arrivée du dossard 11 n'a pas pu être enregistrée, rien n'a été modifié !"},
        // another tab's runner: that tab does not become active
        {"21", "M1", C2, {"M1"}, "L'arrivée du dossard 21 n'a pas pu être enregistrée, rien n'a été modifié !"},
        // a relay is one write: the third runner's refusal keeps the other three out too
        {"31",
         "R3",
         C3,
         {"R1", "R2", "R3", "R4"},
         "L'arrivée du dossard 31 n'a pas pu être enregistrée, rien n'a été modifié !"},
        {"eli",
         "SEUL",
         C1,
         {"SEUL"},
         "L'arrivée de l'élève \"Élise Jo\" n'a pas pu être enregistrée, rien n'a été modifié !"},
    };
    for (const auto &c : cases) {
        // Only the named runner's rows are refused. For the relay that is R3, whose refusal must
        // also undo anything already written for the others.
        iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT OR UPDATE AS BEGIN "
                                          "IF (NEW.NUMEC_ELEVE = '") +
                           QString::fromLatin1(c.refused) + QStringLiteral("') THEN EXCEPTION E_REFUS; END"));
        form->PageControl->setCurrentIndex(0);
        // Taken before the entry, so the comparison needs no knowledge of the label's wording.
        const QString label = cadre(c.competition)->lblNbArrivee->text();
        dialogs.messages.clear();
        saisir(QString::fromUtf8(c.input));
        EXPECT_EQ(banniere(), QString::fromUtf8(c.banner)) << c.input;
        // The failure is told once in a dialog, besides the banner.
        EXPECT_EQ(dialogs.messages.size(), 1) << c.input;
        EXPECT_EQ(onglet(), QStringLiteral("Benjamins")) << c.input;
        EXPECT_TRUE(arrives(c.competition).isEmpty()) << c.input;
        EXPECT_EQ(cadre(c.competition)->lblNbArrivee->text(), label) << c.input;
        EXPECT_EQ(form->lblTotal->text(), QStringLiteral(" Total d'arrivées : 0")) << c.input;
        // Both the place and the time must be absent for every runner concerned: null, not zero.
        for (const QString &numec : c.stored)
            for (int code : {TYPE_RESULTAT_CROSS_INT_RANG, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE})
                EXPECT_TRUE(stocke(numec, c.competition, code).isNull()) << c.input << " " << numec.toStdString();
        // The name is used again by the next case. It also has to go before the exception it
        // refers to can be dropped.
        iAccessDB->execSQL(QStringLiteral("DROP TRIGGER T_REFUS"));
    }
    iAccessDB->execSQL(QStringLiteral("DROP EXCEPTION E_REFUS"));

    // accepted again: the same bib takes the first place, nothing was skipped
    saisir(QStringLiteral("11"));
    EXPECT_EQ(banniere(), QStringLiteral("Ajout du dossard 11 correctement éffectué"));
    EXPECT_EQ(arrives(C1), QStringList{QStringLiteral("B1")});
    // Place 1 and not 2: the refused attempt did not use up a place.
    EXPECT_EQ(stocke(QStringLiteral("B1"), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("1"));
}

// The arrivals as read at the finish line: the columns share the list's width (no
// empty third), every caption and every two-line cell whole.
TEST_F(CrossWindowTest, TheArrivalsGridReadsWhole)
{
    ouvrirFenetre();
    form->cbPrevenir->setChecked(false);
    for (const char *dossard : {"11", "12"})
        saisir(QString::fromLatin1(dossard));
    TVirtualStringTree *grid = cadre(C1)->vstListe;
    // The columns are measured at this size, so the checks below hold for a window 1366 wide.
    form->resize(1366, 740);
    form->show();
    EXPECT_EQ(gridReadingFaults(grid), QStringList());
    EXPECT_EQ(gridCutWords(grid), QStringList());
    // a runner without a sport category reads his category once, not twice
    for (PVirtualNode n = grid->GetFirst(); n; n = grid->GetNext(n)) {
        // A cell has one line for each category. An empty first line or a repeated one would show
        // here.
        QStringList lignes = grid->OnGetText(grid, n, TFrameCross::COL_CATEGORIE).split(QStringLiteral("\r\n"));
        EXPECT_FALSE(lignes.constFirst().isEmpty());
        // removeDuplicates returns how many lines it took out, so 0 means that all were different.
        EXPECT_EQ(lignes.removeDuplicates(), 0) << lignes.join(u'|').toStdString();
    }
    int total = 0;
    for (int c = 0; c < grid->ColumnCount(); ++c)
        total += grid->ColumnWidth(c);
    // One pixel per column is allowed for rounding: with ten columns, the widths may fall ten
    // pixels short of the visible width, no more.
    EXPECT_GE(total, grid->ClientWidth() - grid->ColumnCount());
}

} // namespace

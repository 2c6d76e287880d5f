// The plain swimming entry window offscreen on a real database: rows and
// texts through the list control's model, times and heats typed in their
// editors (a heat or lane that is none refused on its row), the finals warning, states with their reason, marks, relay
// rows and the registration of the window.

#include "core/aCompetitionsParametres.h"
#include "core/aRelais.h"
#include "core/aResultats.h"
#include "setup/fRelaisMembres.h"
#include "sports/swimming/NatationFormFixture.h"
#include "sports/swimming/fNatationMotifDisqualification.h"
#include "sports/swimming/fNatationResultats.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "sports/swimming/uSportNatation.h"
#include "support/GridCheck.h"
#include "support/InscriptionsFixture.h"
#include "support/ListClicks.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "ui/cEditors.h"
#include "ui/fEleve.h"
#include "ui/uSetupServices.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"
#include "ui/uThemes.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Three girls, A, B and C, are entered in one swim. choose() sets the swim and round shown, and
// stored() reads what reached the database, so a test can compare the grid with the store.
class NatationFormTest : public TNatationFormTest<TFormNatationResultats> {
protected:
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_Natation);
        epreuve(1, QStringLiteral("50 NL"), 10, QStringLiteral("Nage libre"));
        // With EMPTY_INT_ID in place of an event, the number of rounds is set for the competition
        // as a whole.
        setCompetitionParametre(S, 1, EMPTY_INT_ID, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("2"));
        for (const char *n : {"A", "B", "C"}) {
            eleve(QLatin1String(n), QStringLiteral("NOM") + QLatin1String(n), QStringLiteral("Léa"), GENRE_F);
            inscrire(QLatin1String(n), 1, 10);
        }
        // Created last, so that the window finds the championship, the rounds and the entries
        // already stored.
        form = TFormBase::createForm<TFormNatationResultats>();
    }
    // Writes the selection straight into the window and reads the rows again. The number of
    // finalists is used for the semi-finals too, and 1 by default. Nodes found before a call
    // should be looked up again after it.
    void choose(int tour, int finalistes = 1, int competition = 1, int epreuve = 10)
    {
        rNatationSelection &sel = form->selectIdentifiants();
        sel.competition.id = competition;
        // In these tests competition 2 is the relay one, so the flag follows from the id.
        sel.competition.is_relais = competition == 2;
        sel.competition.nom = QStringLiteral("50 NL");
        sel.epreuve.id = epreuve;
        sel.epreuve.nom = QStringLiteral("Nage libre");
        sel.journee.numero = 1;
        sel.journee.date_debut = TDateTime::fromDate(QDate(2025, 5, 14));
        sel.tour.current = tour;
        sel.tour.mode_tour = 2;
        sel.nbQualifieParTour.finale = finalistes;
        sel.nbQualifieParTour.demi = finalistes;
        form->refreshData();
    }
    // The query names the swimmer and the code but not the event, so it suits a swimmer with one
    // result of that kind. A missing or empty value gives "-", which keeps it apart from a stored
    // "0".
    QString stored(const char *numec, int code)
    {
        const QString v = iAccessDB->getQueryStrValue(
            QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND TYPE_RESULTAT = ?"),
            {SqlStr(QLatin1String(numec)), SqlInt(code)});
        return v.isEmpty() ? QStringLiteral("-") : v;
    }
};

TEST_F(NatationFormTest, TypedTimesAndHeatsReachTheRowsAndTheStore)
{
    choose(NATATION_TOUR_SERIE);
    // Watches the list's model during the whole test and reports any broken model rule as a
    // warning, without stopping the run.
    QAbstractItemModelTester tester(form->vstListe->treeModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(form->lblAffectation->text(), QStringLiteral("ALÉATOIRE"));
    EXPECT_EQ(text("A", nc_Eleve), QStringLiteral("NOMA Léa\r\nA"));
    EXPECT_EQ(text("A", nc_Place), QStringLiteral("Aucune\r\nPlace"));
    EXPECT_EQ(text("A", nc_SerieLigne), QStringLiteral("Aucune\r\naffectation"));
    // One typed text feeds two results: 3 goes under the heat's code and 5 under the lane's.
    type("A", nc_SerieLigne, QStringLiteral("3-5"));
    EXPECT_EQ(text("A", nc_SerieLigne), QStringLiteral("3 / 5"));
    EXPECT_EQ(stored("A", TYPE_RESULTAT_NATATION_INT_SERIE_SERIE), QStringLiteral("3"));
    EXPECT_EQ(stored("A", TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE), QStringLiteral("5"));
    // Times can be typed as digits alone: 3050 is 30.50 and 2990 is 29.90. B is typed after A but
    // is faster, so A's place must move to 2 when B is entered.
    type("A", nc_Performance, QStringLiteral("3050"));
    type("B", nc_Performance, QStringLiteral("2990"));
    type("C", nc_Performance, QStringLiteral("abc"), false); // no time: refused, nothing changes
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Valeur refusée : « abc » n'est pas un temps. Tapez ")));
    // Cleared here so that the last check of the test covers just what follows the refusal.
    dialogs.messages.clear();
    EXPECT_EQ(text("B", nc_Place), QStringLiteral("1"));
    EXPECT_EQ(text("A", nc_Place), QStringLiteral("2"));
    EXPECT_EQ(stored("A", TYPE_RESULTAT_NATATION_INT_SERIE_PERFS), QStringLiteral("3050"));
    EXPECT_EQ(stored("A", TYPE_RESULTAT_NATATION_INT_SERIE_PLACE), QStringLiteral("2"));
    EXPECT_EQ(stored("C", TYPE_RESULTAT_NATATION_INT_SERIE_PERFS), QStringLiteral("-"));
    // the finalists are coloured; a second look from scratch reads the same
    form->refreshData();
    // The rows have been read again from the database, so this time comes from the store and not
    // from the editor.
    EXPECT_EQ(text("A", nc_Performance), performancesBddToDisplay(3050));
    // choosing the same competition again changes nothing
    form->btnCompetitionsClick();
    EXPECT_EQ(form->selectIdentifiants().journee.numero, 1);
    EXPECT_EQ(form->selectIdentifiants().tour.current, NATATION_TOUR_SERIE);
    EXPECT_EQ(text("B", nc_Place), QStringLiteral("1"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

// A heat and lane the cell cannot hold are refused on their row, naming the part; no row's heat nor lane
// changes, in the grid or the store, until the correction, which is that swimmer's alone.
TEST_F(NatationFormTest, AHeatOrLaneThatIsNoneIsRefusedOnItsRow)
{
    choose(NATATION_TOUR_SERIE);
    // All three swimmers get a valid heat and lane first, so a change to any of them would be
    // noticed.
    type("A", nc_SerieLigne, QStringLiteral("1/1"));
    type("B", nc_SerieLigne, QStringLiteral("1/2"));
    type("C", nc_SerieLigne, QStringLiteral("1/3"));
    // Takes the state of every row as the text of its cell, then the stored heat and lane: B
    // starts as "1 / 2|1|2". Comparing these states shows a change in the grid as well as in the
    // store.
    const auto etat = [this] {
        TEtatLignes l;
        for (const char *numec : {"A", "B", "C"})
            l[QLatin1String(numec)] = text(numec, nc_SerieLigne) + QLatin1Char('|') +
                                      stored(numec, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE) + QLatin1Char('|') +
                                      stored(numec, TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE);
        return l;
    };
    // Each wrong text fails for its own reason: a heat that is no number, a lane that is no
    // number, a lane above 20, and three parts where two are expected. The correction "2-6" must
    // then give "2 / 6|2|6" for B alone.
    refuseesPuisCorrigee(dialogs, form->vstListe, node("B"), nc_SerieLigne,
                         {{QStringLiteral("abc"), QStringLiteral(": la série « abc » n'est pas un nombre entier")},
                          {QStringLiteral("2/x"), QStringLiteral(": la ligne « x » n'est pas un nombre entier")},
                          {QStringLiteral("2 / 25"), QStringLiteral(": la ligne « 25 » dépasse 20")},
                          {QStringLiteral("2/4/9"), QStringLiteral("a 3 parties, 2 attendues")}},
                         QStringLiteral("2-6"), etat, QStringLiteral("B"), QStringLiteral("2 / 6|2|6"));
}

// The competition chooser answering the fixture's swim.
class TChoixNageLibre : public ISetupServices {
public:
    rInscriptionIdentifiants selectCompetition(const QString &, int, bool, bool, const rInscriptionIdentifiants &,
                                               TInscriptions *) override
    {
        // Only the competition and the event are filled in. The day and the round stay at their
        // defaults, so the window has to settle them itself.
        rInscriptionIdentifiants r;
        r.competition.id = 1;
        r.competition.nom = QStringLiteral("50 NL");
        r.epreuve.id = 10;
        r.epreuve.nom = QStringLiteral("Nage libre");
        return r;
    }
};

// The swim chosen in the competition chooser of a window just opened: its heats show, not an empty list.
TEST_F(NatationFormTest, AFirstChoiceOfASwimShowsItsHeats)
{
    // Lives on the stack and is registered by address, so it is taken out again as soon as the
    // click is done.
    TChoixNageLibre choix;
    // Before any choice the button shows its plain caption, which makes the change to the heats
    // below meaningful.
    ASSERT_EQ(form->btnCategories->text(), QStringLiteral("Tour"));
    setSetupServices(&choix);
    form->btnCompetitionsClick();
    setSetupServices(nullptr);
    // The chooser gave no round, so the window must have gone to the heats by itself.
    EXPECT_EQ(form->btnCategories->text(), QStringLiteral("Séries"));
    EXPECT_EQ(form->btnCompetitions->text(), QStringLiteral("50 NL - Nage libre"));
    ASSERT_TRUE(node("A"));
    EXPECT_EQ(text("A", nc_Eleve), QStringLiteral("NOMA Léa\r\nA"));
}

// The organiser chooses a swim, types its heats, turns to final A and closes the window: opened again, it
// shows the same swim, day and round with the same rows; a round the competition no longer swims opens on
// its heats.
TEST_F(NatationFormTest, TheWindowOpensAgainOnItsSwimDayAndRound)
{
    // Set on the event itself, unlike the value in SetUp(), so that the later change to "0"
    // replaces this same setting.
    setCompetitionParametre(S, 1, 10, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("2"));
    TChoixNageLibre choix;
    setSetupServices(&choix);
    form->btnCompetitionsClick();
    setSetupServices(nullptr);
    // B is fastest with 29.90, then A with 30.50 and C with 31.00. These times give the
    // qualification something to rank before the window turns to final A.
    type("A", nc_Performance, QStringLiteral("30.50"));
    type("B", nc_Performance, QStringLiteral("29.90"));
    type("C", nc_Performance, QStringLiteral("31.00"));
    form->qualificationsFinalistesClick();
    form->MnuTourClick(form->MnuFinaleA);
    // Notes each visible row as the swimmer and the place shown, so both the choice of rows and
    // their order are compared after reopening.
    const auto vus = [this] {
        QStringList out;
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            if (form->vstListe->IsVisible(n))
                out << form->row(n)->eleve.numec + QLatin1Char(':') +
                           form->vstListe->OnGetText(form->vstListe, n, nc_Place);
        return out;
    };
    const QStringList lignes = vus();
    // An empty list would also equal an empty list after reopening and prove nothing, so the test
    // stops here in that case.
    ASSERT_FALSE(lignes.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    const QStringList boutons = {form->btnCompetitions->text(), form->btnJournees->text(), form->btnCategories->text()};
    EXPECT_EQ(boutons[2], QStringLiteral("Finale A"));
    // The first window is destroyed before the second is made, so the second can know the swim,
    // day and round only from what was kept outside the window.
    form.reset();

    form = TFormBase::createForm<TFormNatationResultats>();
    // choose() is deliberately not called: the selection must come back without help.
    form->refreshData();
    EXPECT_EQ((QStringList{form->btnCompetitions->text(), form->btnJournees->text(), form->btnCategories->text()}),
              boutons);
    EXPECT_EQ(form->selectIdentifiants().tour.current, NATATION_TOUR_FINALE_A);
    EXPECT_EQ(vus(), lignes);
    form.reset();

    // the competition now swims its heats only
    setCompetitionParametre(S, 1, 10, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("0"));
    form = TFormBase::createForm<TFormNatationResultats>();
    form->refreshData();
    // Final A was kept from the last window but is no longer swum, so the heats take its place
    // while the swim stays the same.
    EXPECT_EQ(form->btnCategories->text(), QStringLiteral("Séries"));
    EXPECT_EQ(form->btnCompetitions->text(), boutons[0]);
    // All three swimmers are in the heats, whatever the earlier qualification was.
    EXPECT_EQ(vus().size(), 3);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

// The grid of a competition lists each of its swims: a heat and lane is taken only within its own swim.
TEST_F(NatationFormTest, ALaneIsTakenOnlyWithinItsOwnSwim)
{
    // A second event in the same competition 1, with D as its single entry.
    epreuve(1, QStringLiteral("50 NL"), 11, QStringLiteral("Brasse"));
    eleve(QStringLiteral("D"), QStringLiteral("NOMD"), QStringLiteral("Léa"), GENRE_F);
    inscrire(QStringLiteral("D"), 1, 11);
    choose(NATATION_TOUR_SERIE);
    ASSERT_TRUE(node("D")) << "the other swim's entry listed with the others";
    // Paints the cell on a small white image and reads its centre. Two colours count as red,
    // because odd rows have a shade of their own.
    const auto rouge = [&](const char *numec) {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        form->paintCell(painter, node(numec), nc_SerieLigne, QRect(0, 0, 20, 20));
        // The painter must be finished before the image it draws on is read.
        painter.end();
        const QColor c = image.pixelColor(10, 10);
        return c == redColor() || c == redOddColor();
    };
    type("A", nc_SerieLigne, QStringLiteral("1-1"));
    // A and D now share heat 1, lane 1, but in different swims, so neither may turn red.
    type("D", nc_SerieLigne, QStringLiteral("1-1"));
    EXPECT_FALSE(rouge("A"));
    EXPECT_FALSE(rouge("D"));
    // B swims the same event as A, so this is a real clash. Both cells must turn red, not just the
    // one typed last.
    type("B", nc_SerieLigne, QStringLiteral("1-1"));
    EXPECT_TRUE(rouge("A"));
    EXPECT_TRUE(rouge("B"));
    EXPECT_FALSE(rouge("D"));
}

TEST_F(NatationFormTest, TheFinalsWarningsNoKeepsTheTime)
{
    choose(NATATION_TOUR_SERIE);
    // The heats rank A, B, C with 30.00, 31.00 and 32.00, which puts A in the final and leaves C
    // out.
    type("A", nc_Performance, QStringLiteral("3000"));
    type("B", nc_Performance, QStringLiteral("3100"));
    type("C", nc_Performance, QStringLiteral("3200"));
    // A swims final A
    choose(NATATION_TOUR_FINALE_A);
    ASSERT_TRUE(form->vstListe->IsVisible(node("A")));
    EXPECT_FALSE(form->vstListe->IsVisible(node("C")));
    type("A", nc_Performance, QStringLiteral("2900"));
    EXPECT_EQ(stored("A", TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS), QStringLiteral("2900"));
    // A slower than C in the heats would lose its final: No keeps everything
    choose(NATATION_TOUR_SERIE);
    // The answer is queued before typing, since the question is asked while the new time is being
    // entered.
    dialogs.answers = {mrNo};
    // 13000 is 1:30.00, slower than both others, so A would fall from first to last and out of the
    // final.
    type("A", nc_Performance, QStringLiteral("13000"));
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(text("A", nc_Performance), performancesBddToDisplay(3000));
    EXPECT_EQ(stored("A", TYPE_RESULTAT_NATATION_INT_SERIE_PERFS), QStringLiteral("3000"));
    // The final's time is checked as well, because accepting the change would have cost A that
    // result.
    EXPECT_EQ(stored("A", TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS), QStringLiteral("2900"));
}

TEST_F(NatationFormTest, StatesAskTheReasonAndMarksCycle)
{
    choose(NATATION_TOUR_SERIE);
    // The state commands act on the focused row, so the focus is set before the action is
    // triggered.
    form->vstListe->SetFocusedNode(node("A"));
    ModalScript script({[](QWidget *w) {
        auto *f = modalWindow<TFormNatationMotifDisqualification>(w);
        ASSERT_TRUE(f);
        // A double click on a reason picks it and closes the dialog at once, with no button to
        // press.
        QTest::mouseDClick(f->rbNageIncorrecte, Qt::LeftButton);
    }});
    form->MnuDisqualifie->trigger();
    EXPECT_EQ(script.remaining(), 0);
    // The state and its reason are stored under two codes: here 2 for disqualified and 3 for the
    // incorrect stroke.
    EXPECT_EQ(stored("A", TYPE_RESULTAT_NATATION_INT_SERIE_ETAT), QStringLiteral("2"));
    EXPECT_EQ(stored("A", TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_MOTIF), QStringLiteral("3"));
    EXPECT_EQ(text("A", nc_Place), QStringLiteral("Disqualifié\r\nNage incorrecte"));
    form->MnuAnnulerEtat->trigger();
    // Cancelling leaves a stored 0 and does not empty the result, which stored() would give as
    // "-".
    EXPECT_EQ(stored("A", TYPE_RESULTAT_NATATION_INT_SERIE_ETAT), QStringLiteral("0"));

    form->vstListe->SetFocusedNode(node("B"));
    // Each double click moves to the next mark: the fourth one reaches QFB, stored as 4.
    for (int i = 0; i < 4; ++i)
        form->vstListeNodeDblClick(node("B"), nc_Qualifie);
    EXPECT_TRUE(text("B", nc_Qualifie).startsWith(QStringLiteral("QFB")));
    EXPECT_EQ(stored("B", TYPE_RESULTAT_COMMON_QUALIFIE), QStringLiteral("4"));
    // C is the one swimmer with a time, so the automatic qualification must give it QFA.
    type("C", nc_Performance, QStringLiteral("3000"));
    form->MnuAjouterQualifications->trigger();
    EXPECT_TRUE(text("C", nc_Qualifie).startsWith(QStringLiteral("QFA")));
}

TEST_F(NatationFormTest, OneRowPerRelayAndABadlyMadeOneIsUnplaced)
{
    epreuve(2, QStringLiteral("4x50 NL"), 20, QStringLiteral("Relais"), QStringLiteral("RELAIS"));
    const int r7 = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("Relais X"), 0, S, CHAMPIONNAT, 2, 20);
    const int r8 = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("Relais Y"), 0, S, CHAMPIONNAT, 2, 20);
    ASSERT_GT(r7, 0);
    ASSERT_GT(r8, 0);
    // A and B share the first relay and C is alone in the second, so three entries must make two
    // rows.
    for (auto [numec, relais] : {std::pair{"A", r7}, {"B", r7}, {"C", r8}})
        inscrire(QLatin1String(numec), 2, 20, 1, EMPTY_INT_ID, relais);
    choose(NATATION_TOUR_SERIE, 1, 2, 20);
    std::vector<PVirtualNode> relays;
    for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
        relays.push_back(n);
    ASSERT_EQ(relays.size(), 2u);
    // The flag is changed on the window's entries in memory, not in the database. fillData() then
    // makes the rows from these entries.
    for (int i = 0; i < form->inscriptions()->count(); ++i)
        if (form->inscriptions()->item(i)->data.relais.id == r8)
            form->inscriptions()->item(i)->data.relais.is_correct_relais = RELAIS_INCORRECT;
    form->fillData();
    // Searched for after fillData(), because nodes kept from before may no longer be valid.
    PVirtualNode bad = nullptr;
    for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
        if (form->row(n)->inscription.relais.id == r8)
            bad = n;
    type(bad, nc_Performance, QStringLiteral("2000"));
    // This is a warning and not a refusal: the time is stored for C all the same, but the relay
    // gets place 0 although it is the only one with a time.
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral(
                                    "le relais est mal composé, il va apparaitre Non classé dans les résultats.")});
    EXPECT_EQ(form->row(bad)->tour.place, 0);
    EXPECT_EQ(stored("C", TYPE_RESULTAT_NATATION_INT_SERIE_PERFS), QStringLiteral("2000"));
}

TEST_F(NatationFormTest, ADoubleClickOnTheNameShowsTheStudentOrTheRelaysMembersReadOnly)
{
    epreuve(2, QStringLiteral("4x50 NL"), 20, QStringLiteral("Relais"), QStringLiteral("RELAIS"));
    const int relais = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("Relais X"), 0, S, CHAMPIONNAT, 2, 20);
    ASSERT_GT(relais, 0);
    for (const char *numec : {"A", "B"})
        inscrire(QLatin1String(numec), 2, 20, 1, EMPTY_INT_ID, relais);
    // The window is shown at a width that leaves the name column on screen for the double click.
    form->resize(1400, 700);
    form->show();

    choose(NATATION_TOUR_SERIE);
    {
        ModalScript script({[](QWidget *w) {
            auto *card = modalWindow<TFormEleve>(w);
            ASSERT_TRUE(card);
            EXPECT_EQ(card->LabelNumec->text(), QStringLiteral("B"));
            EXPECT_EQ(card->LabelNom->text(), QStringLiteral("NOMB"));
            // The edit button is hidden, so the card can be read but not changed from here.
            EXPECT_FALSE(card->btnEditer->isVisible());
            card->setModalResult(mrCancel);
        }});
        doubleClickCell(form->vstListe, node("B"), nc_Eleve);
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_FALSE(form->vstListe->IsEditing()) << "the time's editor stays closed";

    // The same column now holds a relay, so the same double click must open the members' window
    // instead of a student's card.
    choose(NATATION_TOUR_SERIE, 1, 2, 20);
    PVirtualNode row = form->vstListe->GetFirst();
    ASSERT_TRUE(row && form->row(row)->isRelais());
    {
        ModalScript script({[](QWidget *w) {
            auto *membres = modalWindow<TFormRelaisMembres>(w);
            ASSERT_TRUE(membres);
            EXPECT_TRUE(membres->bLectureSeule);
            EXPECT_FALSE(membres->btnAjouterMembres->isVisible());
            EXPECT_EQ(membres->lblRelais->text(), QStringLiteral("Relais X"));
            QStringList numecs;
            for (PVirtualNode n = membres->vstListe->GetFirst(); n; n = membres->vstListe->GetNext(n))
                numecs << TVirtualStringTree::GetNodeData<rMembreRelai>(n)->numec;
            // Sorted before comparing, since the order of the members is not what this test
            // checks.
            numecs.sort();
            EXPECT_EQ(numecs, (QStringList{"A", "B"}));
            membres->setModalResult(mrCancel);
        }});
        doubleClickCell(form->vstListe, row, nc_Eleve);
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_FALSE(form->vstListe->IsEditing());
    form->hide();
}

// The name and association columns sort names in reading order, accents and case aside.
TEST_F(NatationFormTest, NamesSortInReadingOrder)
{
    // The names hold accented letters written in UTF-8, so they are converted with fromUtf8 and
    // not read as Latin-1.
    for (auto [numec, nom] : {std::pair{"D", "BOËDEC"}, {"E", "BÉNARD"}, {"F", "ÇELIK"}}) {
        eleve(QLatin1String(numec), QString::fromUtf8(nom), QStringLiteral("Léa"), GENRE_F);
        inscrire(QLatin1String(numec), 1, 10);
    }
    choose(NATATION_TOUR_SERIE);
    const auto noms = [&] {
        QStringList out;
        // Keeps the first word of the description, which is the surname, so the lists compared
        // stay short.
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            out << form->row(n)->description.section(u' ', 0, 0);
        return out;
    };
    // By plain character codes, ÇELIK would come after NOMC and BÉNARD after BOËDEC. Here É counts
    // as E and Ç as C.
    const QStringList lecture{"BÉNARD", "BOËDEC", "ÇELIK", "NOMA", "NOMB", "NOMC"};
    // Both columns must end in the same order of names, so the association column has to fall back
    // on the name for equal associations.
    for (int column : {int(nc_Eleve), int(nc_Association)}) {
        form->vstListe->SortTree(column, sdAscending);
        EXPECT_EQ(noms(), lecture) << column;
    }
}

TEST_F(NatationFormTest, PerformancesPrintNeedsARound)
{
    // No choose() comes first, so the window has no round selected when the print is asked for.
    form->refreshData();
    form->printPerformancesClick();
    EXPECT_EQ(
        dialogs.messages,
        QStringList{QStringLiteral("Vous devez spécifier une catégorie de tour pour l'impression des performances !")});
}

// Needs neither database nor window: the registration fills local objects, and the test looks at
// what it put in the dispatch table.
TEST(NatationRegistration, PlainSwimmingOpensItsEntryWindow)
{
    TSportDispatch dispatch;
    TShellWindows shell;
    TSportHooks hooks;
    TExportResultatsBuilders builders;
    TSportRegistration r{dispatch, shell, hooks, builders};
    registerSportNatation(r);
    const TSportDispatch &d = dispatch;
    EXPECT_TRUE(d.hasAction(cs_Natation, cc_Saisie));
    EXPECT_TRUE(d.hasAction(cs_NatationCriterium, cc_Saisie));
    // A sport that was not registered must answer false, or the two checks above would prove
    // nothing.
    EXPECT_FALSE(d.hasAction(cs_Cross, cc_Saisie));
}

TEST_F(NatationFormTest, TheEntryGridReadsWhole)
{
    choose(NATATION_TOUR_SERIE);
    // One real time makes the performance and place cells hold text of normal length when the grid
    // is checked.
    type("A", nc_Performance, QStringLiteral("3050"));
    // On an empty list the reading check would have no cells to judge, so the test stops here.
    ASSERT_GT(form->vstListe->TotalCount(), 0);
    form->resize(1366, 740);
    form->show();
    EXPECT_EQ(gridReadingFaults(form->vstListe), QStringList());
    // The caption is the shortened one, and ColumnText() must give it as it stands in the header.
    EXPECT_EQ(form->vstListe->ColumnText(nc_Qualifie), QStringLiteral("Qualif."));
}

} // namespace

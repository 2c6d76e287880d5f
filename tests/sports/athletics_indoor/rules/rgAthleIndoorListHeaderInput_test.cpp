// The indoor results grid's rules on a real database: the codes of each
// round, places shared and skipped, states, the tie priority, who is shown as
// going on, the question before later-round values go, a refused write, the
// qualification without a manager and the texts.

#include "core/aChampionnatsParametres.h"
#include "core/aLogs.h"
#include "model/uChampionnatsParametres.h"
#include "rules/rgTourManager.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthleTourManager.h"
#include "sports/athletics_indoor/rules/IndoorSaisieFixture.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

namespace {

using IndoorSaisieTest = TIndoorSaisieTest;

TEST_F(IndoorSaisieTest, EveryValueOfEveryRoundUnderItsCodeAndReadBack)
{
    // Mode 2 gives the event a series, a semi-final and a final, so one entry can hold values for
    // all three.
    event(1, "Longueur", "GROUPE IV", 2, 1);
    struct Case {
        int tour;
        enumInputUpdateType type;
        int code;
    };
    // Performance to lane follow on from 50 for the series, 60 for the final and 70 for the
    // semi-final. The qualified mark and the tie priority have separate codes near 9999.
    const Case cases[] = {
        {TOUR_SERIE, iut_Performance, 50},  {TOUR_SERIE, iut_Reference, 51},
        {TOUR_SERIE, iut_Place, 52},        {TOUR_SERIE, iut_Etat, 53},
        {TOUR_SERIE, iut_Serie, 54},        {TOUR_SERIE, iut_Couloir, 55},
        {TOUR_SERIE, iut_Qualifie, 9995},   {TOUR_SERIE, iut_ExaequoPriorite, 9998},
        {TOUR_FINALE, iut_Performance, 60}, {TOUR_FINALE, iut_Reference, 61},
        {TOUR_FINALE, iut_Place, 62},       {TOUR_FINALE, iut_Etat, 63},
        {TOUR_FINALE, iut_Serie, 64},       {TOUR_FINALE, iut_Couloir, 65},
        {TOUR_FINALE, iut_Qualifie, 9993},  {TOUR_FINALE, iut_ExaequoPriorite, 9996},
        {TOUR_DEMI, iut_Performance, 70},   {TOUR_DEMI, iut_Reference, 71},
        {TOUR_DEMI, iut_Place, 72},         {TOUR_DEMI, iut_Etat, 73},
        {TOUR_DEMI, iut_Serie, 74},         {TOUR_DEMI, iut_Couloir, 75},
        {TOUR_DEMI, iut_Qualifie, 9994},    {TOUR_DEMI, iut_ExaequoPriorite, 9997},
    };
    open(1, TOUR_SERIE);
    // Each case gets its own number, from 101 to 124, so a value written under a neighbour's code
    // cannot pass unnoticed.
    int value = 100;
    for (const Case &c : cases) {
        // The code is chosen from the round currently selected as well as from the value type, so
        // the round is switched before each write.
        saisie.selectHeaderIdentifiants.tour.current = c.tour;
        TInscription &e = *saisie.getInscription(row(1));
        ASSERT_TRUE(saisie.vstListeEdited_UpdateValueResultat(c.type, ++value, e));
        EXPECT_EQ(stored(1, 1, c.code), QString::number(value)) << c.code;
    }
    // read back by a fresh load, each in its round
    open(1, TOUR_SERIE);
    // The expected values follow the position in the table: the final's performance is the ninth
    // case, hence 109, and the semi-final's qualified mark is the twenty-third, hence 123.
    const auto &t = saisie.getInscription(row(1))->data.tours;
    EXPECT_EQ(t.serie.performance, 101);
    EXPECT_EQ(t.serie.exaequo_priorite, 108);
    EXPECT_EQ(t.finale.performance, 109);
    EXPECT_EQ(t.finale.couloir, 114);
    EXPECT_EQ(t.demi.performance, 117);
    EXPECT_EQ(t.demi.qualifie, 123);
    // points are computed, never stored; a round the grid does not know stores nothing
    EXPECT_TRUE(saisie.vstListeEdited_UpdateValueResultat(iut_Points, 7, *saisie.getInscription(row(1))));
    // 4 is none of the three rounds, so no result code exists for it and the empty id comes back.
    saisie.selectHeaderIdentifiants.tour.current = 4;
    EXPECT_EQ(saisie.vstListeEdited_UpdateValueInscription(iut_Performance, 1, *saisie.getInscription(row(1))),
              EMPTY_INT_ID);
}

TEST_F(IndoorSaisieTest, PlacesStatesAndTheirPoints)
{
    // Mode 0 has the series alone, so no later round interferes with these edits.
    event(1, "60M", "GROUPE I", 0, 6);
    open(1, TOUR_SERIE);
    // equal times share a place, the next one is skipped
    for (auto [student, time] : {std::pair{1, 800}, {2, 800}, {3, 850}, {4, 900}})
        perf(student, time);
    // Two students at 800 share first place, so 850 has two people ahead of it and takes place 3.
    EXPECT_EQ(places(4), QStringLiteral("1 1 3 4"));
    // Places are written to the database along with the performance that changed them.
    EXPECT_EQ(stored(3, 1, 52), QStringLiteral("3"));
    EXPECT_EQ(row(1).tour.points, 1) << "a time the table does not reach is worth 1 point";

    // "Abandon" ranks after every performance; "Disqualifié" and "Non partant" take no place
    ASSERT_TRUE(saisie.MenuEtatAction(row(5), ETAT_ABANDON, ptrs));
    // Four performances are ranked before the "Abandon", which puts it fifth.
    EXPECT_EQ(row(5).tour.place, 5);
    EXPECT_EQ(row(5).tour.points, 1);
    EXPECT_EQ(saisie.getText(row(5), lhc_Performance), QStringLiteral("1 pts."));
    // Disqualification removes student 4 from the ranking, so the "Abandon" behind moves up from 5
    // to 4.
    ASSERT_TRUE(saisie.MenuEtatAction(row(4), ETAT_DISQUALIFIE, ptrs));
    EXPECT_EQ(row(4).tour.place, 0);
    EXPECT_EQ(row(5).tour.place, 4);
    EXPECT_EQ(row(4).tour.performance, 0);
    // The performance is overwritten with zero, not deleted: a deleted one would read "-".
    EXPECT_EQ(stored(4, 1, 50), QStringLiteral("0"));
    EXPECT_EQ(stored(4, 1, 53), QStringLiteral("2"));

    // a performance on a row with a state is accepted, the state kept
    EXPECT_TRUE(saisie.canEdit(row(4), lhc_Performance));
    // Unlike setting a state, which clears the performance, typing a performance leaves the state
    // alone.
    perf(4, 820);
    EXPECT_EQ(row(4).tour.etat, ETAT_DISQUALIFIE);
    EXPECT_EQ(stored(4, 1, 50), QStringLiteral("820"));

    // the place's double click: "Non partant" without performance, and back
    ASSERT_TRUE(saisie.editNodePlace(ptrs, row(6)));
    EXPECT_EQ(row(6).tour.etat, ETAT_NON_PARTANT);
    EXPECT_EQ(stored(6, 1, 53), QStringLiteral("3"));
    // The same action undoes itself: on a row already marked "Non partant" it takes the state
    // away.
    ASSERT_TRUE(saisie.editNodePlace(ptrs, row(6)));
    EXPECT_EQ(row(6).tour.etat, ETAT_AUCUN);
    EXPECT_EQ(row(6).tour.place, 0) << "cancelling a state leaves no point behind";
    // Student 1 still has 800, so the double click changes no state and returns false.
    EXPECT_FALSE(saisie.editNodePlace(ptrs, row(1))) << "a row with a performance edits it";
    // the heat and lane stay under a state
    row(3).tour.serie = 2;
    row(3).tour.couloir = 4;
    // The heat and lane are saved before the state is set, so the check below shows that the state
    // change leaves them in the database.
    ASSERT_TRUE(saisie.updateSerieCouloir(row(3)));
    ASSERT_TRUE(saisie.MenuEtatAction(row(3), ETAT_NON_PARTANT, ptrs));
    EXPECT_EQ(stored(3, 1, 54), QStringLiteral("2"));
    EXPECT_EQ(stored(3, 1, 55), QStringLiteral("4"));
}

TEST_F(IndoorSaisieTest, FiftyPointsRankFirstAndAPriorityOfOneHundredIsKept)
{
    event(1, "Longueur", "GROUPE IV", 0, 3);
    open(1, TOUR_SERIE);
    // Points are put straight into the rows, because typing a performance would recompute them
    // from the table and hide the 50-point case.
    row(1).tour.points = 45;
    row(1).tour.performance = 600;
    row(2).tour.points = 50;
    row(2).tour.performance = 700;
    row(3).tour.points = 46;
    row(3).tour.performance = 610;
    saisie.recalculatePlaceByPointsAndPerformances(ptrs);
    // Points decide first: 50 is first, 46 second and 45 third, which reads "3 1 2" by student
    // number.
    EXPECT_EQ(places(3), QStringLiteral("3 1 2"));

    // a tie on points and performance is broken by the priority, up to 100
    row(3).tour.points = 45;
    // Student 3 now equals student 1 on both 45 points and 600, so nothing but the priority can
    // separate them.
    row(3).tour.performance = 600;
    ASSERT_TRUE(saisie.editPriorite(ptrs, row(3), 100));
    EXPECT_EQ(stored(3, 1, 9998), QStringLiteral("100"));
    // Student 1 still has no priority and ranks second, so 100 sends student 3 to third place. The
    // priority is displayed under the place.
    EXPECT_EQ(saisie.getText(row(3), lhc_Place), QStringLiteral("3\r\n(priorité : 100)"));
    ASSERT_TRUE(saisie.editPriorite(ptrs, row(1), 99));
    // 99 is below 100, so student 1 stays ahead of student 3. Both remain behind the 50 points of
    // student 2.
    EXPECT_EQ(places(3), QStringLiteral("2 1 3")) << "the higher priority ranks after";
    // Emptied so that the comparison below sees the refusal alone.
    dialogs.messages.clear();
    EXPECT_FALSE(saisie.editPriorite(ptrs, row(1), 101));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("La priorité doit être comprise entre 0 et 100 !")});
    // The refused 101 has not replaced the earlier value.
    EXPECT_EQ(stored(1, 1, 9998), QStringLiteral("99"));
}

// Green, and said in "Qualifiés", for whoever the round manager sends on: the sprints by heat winners
// and times (as the results print shows them), ties both in; nobody in a round that leads nowhere.
TEST_F(IndoorSaisieTest, GreenForWhoGoesOn)
{
    // One event with its round settings, the results entered and the students expected to go on.
    // perfs and heats are read with the same index, so they must have the same length.
    struct Case {
        const char *epreuve, *groupe;
        int mode, demi, finale, tour;
        std::vector<int> perfs, heats; // of students 1 to n, in the round shown
        QString vert;                  // the students painted green, in order
    };
    // With two final places, the tie at 480 lets three jumpers in. In mode 0 the same marks lead
    // nowhere. With five final places, the sprint takes 1 and 2 from the first heat, 4 and 5 from
    // the second, then student 3, whose 820 beats 910. With four places the heat winners and
    // runners-up fill the final, and 820 is out although it is faster than 900.
    const Case cases[] = {
        {"Longueur", "GROUPE IV", 1, 8, 2, TOUR_SERIE, {500, 480, 480, 450}, {1, 1, 1, 1}, "1 2 3"},
        {"Longueur", "GROUPE IV", 0, 8, 2, TOUR_SERIE, {500, 480, 480, 450}, {1, 1, 1, 1}, ""},
        // two semi-final heats: their first two each, then the best other time
        {"60M", "GROUPE I", 2, 8, 5, TOUR_DEMI, {800, 810, 820, 900, 905, 910}, {1, 1, 1, 2, 2, 2}, "1 2 3 4 5"},
        {"60M", "GROUPE I", 2, 8, 4, TOUR_DEMI, {800, 810, 820, 900, 905, 910}, {1, 1, 1, 2, 2, 2}, "1 2 4 5"},
    };
    int id = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 mode %2 tour %3").arg(QLatin1String(c.epreuve)).arg(c.mode).arg(c.tour).toStdString());
        // A new id per case gives each its own competition, so results from an earlier case are
        // not mixed in.
        ++id;
        event(id, c.epreuve, c.groupe, c.mode, int(c.perfs.size()), c.demi, c.finale);
        // Performance and heat are stored under the codes of the round being shown: 70 and 74 for
        // the semi-final, 50 and 54 for the series.
        const int codePerf = c.tour == TOUR_DEMI ? 70 : 50, codeSerie = c.tour == TOUR_DEMI ? 74 : 54;
        for (size_t i = 0; i < c.perfs.size(); ++i) {
            // Written directly to the database, before the round is opened, so no place is stored
            // and the decision rests on performances and heats.
            resultat(numec(int(i) + 1), id, ev(id), codePerf, c.perfs[i]);
            resultat(numec(int(i) + 1), id, ev(id), codeSerie, c.heats[i]);
            if (c.tour == TOUR_DEMI)
                resultat(numec(int(i) + 1), id, ev(id), 50, 700); // every one through the series
        }
        open(id, c.tour);
        QStringList vert;
        // The colour and the text are checked for the same student, so one cannot announce a
        // finalist that the other leaves out.
        for (int i = 1; i <= int(c.perfs.size()); ++i)
            if (saisie.vstListeBeforeCellPaint_QualifieProchainTour(row(i), c.tour, c.mode)) {
                vert << QString::number(i);
                EXPECT_TRUE(saisie.vstListeGetText_Qualifie(row(i)).endsWith(QStringLiteral("→ Finale"))) << i;
            } else {
                EXPECT_FALSE(saisie.vstListeGetText_Qualifie(row(i)).contains(QStringLiteral("→"))) << i;
            }
        // Comparing the whole list also catches a student painted green by mistake.
        EXPECT_EQ(vert.join(QLatin1Char(' ')), c.vert);
    }
}

TEST_F(IndoorSaisieTest, LaterRoundsAskedThenDroppedInTheSameWrite)
{
    // Two semi-final places and one final place: students 1 and 2 go on from the series, student 3
    // does not.
    event(1, "Longueur", "GROUPE IV", 2, 3, 2, 1);
    // The marks already agree with the places 1, 2 and 3 stored beside them, so opening the grid
    // starts from a consistent ranking.
    const int perfs[] = {500, 450, 400};
    for (int i = 0; i < 3; ++i) {
        resultat(numec(i + 1), 1, ev(1), 50, perfs[i]);
        resultat(numec(i + 1), 1, ev(1), 52, i + 1);
    }
    // Student 2 has results in both later rounds, which are at stake once the series ranking
    // changes.
    resultat(numec(2), 1, ev(1), 70, 460);
    resultat(numec(2), 1, ev(1), 60, 470);
    open(1, TOUR_SERIE);
    ASSERT_EQ(rows.size(), 3u);

    // student 3 jumps past student 2, who loses the semi-final and the final: No writes nothing
    dialogs.answers = {mrNo};
    // 600 beats 500 and 450, so the order becomes 3, 1, 2. With two semi-final places, student 2
    // drops out.
    perf(3, 600);
    // Refusing produces two messages: the question itself, then the notice that the typed mark was
    // not kept.
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages.first(), QStringLiteral("Les résultats suivants vont être supprimés :\r\n"
                                                       "Suppression des résultats de NOM2 Prénom pour la DEMI\r\n"
                                                       "Suppression des résultats de NOM2 Prénom pour la FINALE\r\n"
                                                       "Souhaitez-vous continuer ?"));
    EXPECT_EQ(dialogs.messages.last(), LATER_ROUNDS_KEPT_MESSAGE); // the typed mark is not kept, and said so
    // The row returns to its earlier 400, and the places with it, so the grid matches the database
    // again.
    EXPECT_EQ(row(3).tour.performance, 400);
    EXPECT_EQ(places(3), QStringLiteral("1 2 3"));
    EXPECT_EQ(stored(3, 1, 50), QStringLiteral("400"));
    EXPECT_EQ(stored(2, 1, 70), QStringLiteral("460"));

    // Yes: the performance, its places and the removals together, each logged
    dialogs.answers = {mrYes};
    perf(3, 600);
    EXPECT_EQ(stored(3, 1, 50), QStringLiteral("600"));
    // By student number: student 1 is now second, student 2 third and student 3 first.
    EXPECT_EQ(places(3), QStringLiteral("2 3 1"));
    // The later results are deleted, not zeroed, hence "-".
    EXPECT_EQ(stored(2, 1, 70), QStringLiteral("-"));
    EXPECT_EQ(stored(2, 1, 60), QStringLiteral("-"));
    // The loaded entry is cleared as well, otherwise the grid would still count student 2 in the
    // semi-final until the next load.
    EXPECT_EQ(saisie.getInscription(row(2))->data.tours.demi.performance, 0);
    QStringList logs;
    for (const auto &l : getLogs())
        logs << l.description;
    // Looks for the line anywhere in the log, so other entries and their order do not matter.
    EXPECT_TRUE(logs.contains(QStringLiteral("Suppression des résultats de NOM2 Prénom pour la FINALE")));
}

TEST_F(IndoorSaisieTest, ARefusedWriteKeepsNothing)
{
    event(1, "60M", "GROUPE I", 0, 2);
    open(1, TOUR_SERIE);
    // One accepted write comes first, so there is an existing place that the refused write could
    // disturb.
    perf(1, 800);
    // The exception is created before the trigger, whose body names it. From then on any insert or
    // update in the results table fails.
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    iAccessDB->execSQL(
        QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT OR UPDATE AS BEGIN EXCEPTION E_REFUS; END"));
    dialogs.messages.clear();
    // 750 is faster than 800, so if it were accepted student 2 would take first place and student
    // 1 would fall to second.
    perf(2, 750);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("Erreur insertOrUpdateResultat : ")));
    EXPECT_EQ(row(2).tour.performance, 0);
    // The places are restored along with the performance: student 1 is still first.
    EXPECT_EQ(row(1).tour.place, 1);
    // Row, loaded entry and table are checked separately, since an edit touches all three.
    EXPECT_EQ(saisie.getInscription(row(2))->data.tours.serie.performance, 0);
    EXPECT_EQ(stored(2, 1, 50), QStringLiteral("-"));
    // Setting a state goes through a write too, so it is refused in the same way and the row keeps
    // no state.
    EXPECT_FALSE(saisie.MenuEtatAction(row(2), ETAT_ABANDON, ptrs));
    EXPECT_EQ(row(2).tour.etat, ETAT_AUCUN);
}

TEST_F(IndoorSaisieTest, BadSelectionsAndVanishedEntries)
{
    event(1, "60M", "GROUPE I", 0, 2);
    // "GROUPE VI" lies outside the groups the rules know, and is used further down to provoke the
    // error message.
    event(2, "Marche", "GROUPE VI", 0, 1);
    // a round the event does not hold
    open(1, TOUR_FINALE);
    // Mode 0 has no final, so asking for that round lists nobody even though two students are
    // entered.
    EXPECT_TRUE(rows.empty());
    rows = saisie.fillData(true);
    // value(0) returns an empty string when there is no message, so a silent refusal fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(dialogs.messages.value(0), QStringLiteral("La compétition n'est pas configurée pour gérer ce TOUR !"));
    // no day: nothing listed
    open(1, TOUR_SERIE);
    // The day is removed after opening, so the entries are loaded and the empty list comes from
    // the selection alone.
    saisie.selectHeaderIdentifiants.journee.numero = EMPTY_INT_ID;
    EXPECT_TRUE(saisie.fillData(true).empty());
    // an unknown group
    dialogs.messages.clear();
    open(2, TOUR_SERIE);
    EXPECT_EQ(dialogs.messages.value(0),
              QStringLiteral("Message d'erreur : athleIndoorGroupeStrToEnum Groupe inconnu \"GROUPE VI\""));
    // an entry gone since the list was filled
    open(1, TOUR_SERIE);
    // A copy, not a reference: changing its id leaves the grid's own row intact.
    rInscriptionInput orphan = row(1);
    orphan.inscription.identifiant = 999999;
    dialogs.messages.clear();
    // The entry is looked up by its id, and 999999 matches none, so the change is refused before
    // anything is written.
    EXPECT_FALSE(saisie.MenuEtatAction(orphan, ETAT_ABANDON, ptrs));
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Inscription non trouvée le changement d'état ne peut pas se faire !")});
    // The real student 1, from whom the copy was made, has received no state.
    EXPECT_EQ(stored(1, 1, 53), QStringLiteral("-"));
}

TEST_F(IndoorSaisieTest, WithoutManagerSprintsAskOneAndOthersTheirPlaces)
{
    // a 60 m with one final place: the manager's list, not the places typed
    event(1, "60M", "GROUPE I", 1, 3, 2, 1);
    // The places contradict the times on purpose: student 2 is the fastest with 750 but has place
    // 3, while student 1 has place 1 with 800. The answer shows which of the two was used.
    for (auto [student, time, place] : {std::tuple{1, 800, 1}, {2, 750, 3}, {3, 900, 2}}) {
        resultat(numec(student), 1, ev(1), 50, time);
        resultat(numec(student), 1, ev(1), 52, place);
    }
    // a long jump of the same shape goes by the places typed
    event(2, "Longueur", "GROUPE IV", 1, 3, 2, 1);
    // Student 2 has place 1 here, so it takes the single final place; student 3, placed second,
    // stays out.
    for (auto [student, dist, place] : {std::tuple{1, 500, 3}, {2, 550, 1}, {3, 450, 2}}) {
        resultat(numec(student), 2, ev(2), 50, dist);
        resultat(numec(student), 2, ev(2), 52, place);
    }
    open(1, TOUR_SERIE);
    TInscriptions &l = *saisie.iInscriptions;
    // Finds the student's entry in the given competition and asks whether it goes on to the final.
    // No round manager is passed.
    const auto qualifie = [&](int competition, int student) {
        for (int i = 0; i < l.count(); ++i) {
            const TInscription &e = *l.item(i);
            if (e.data.competition.id == competition && e.data.eleve.numec_eleve == numec(student))
                return athleIndoorIsQualifieWith(l, e, 1, 1, 2, nullptr, TOUR_FINALE);
        }
        // Throwing keeps a wrong lookup from passing as "not qualified", which is what several
        // checks below expect.
        throw std::runtime_error("no entry");
    };
    EXPECT_TRUE(qualifie(1, 2)) << "the fastest, whatever place was typed";
    EXPECT_FALSE(qualifie(1, 1));
    EXPECT_FALSE(qualifie(2, 1));
    EXPECT_TRUE(qualifie(2, 2));
    EXPECT_FALSE(qualifie(2, 3));

    // the completeness check names the same finalist
    QStringList feedback;
    const recCompletelyPerformanceFilled r = l.isCompletelyPerformanceFilled(1, 1, false, &feedback);
    // Nobody has a performance in the final yet, so that round cannot be complete.
    EXPECT_FALSE(r.finale.complete);
    // Keeps the lines that name a student and counts NOM2 in them: the expected finalist must be
    // named exactly once.
    EXPECT_EQ(feedback.filter(QStringLiteral("NOM")).join(QLatin1Char('|')).count(QStringLiteral("NOM2")), 1)
        << feedback.join(QLatin1Char('\n')).toStdString();
}

TEST_F(IndoorSaisieTest, TextsColumnsAndPanel)
{
    // Hand timing is what makes the electric equivalent appear beside the time.
    setCurrentChampionnatParametre(CHP_PARAM_METHODE_MESURE, CHP_PARAM_METHODE_MESURE_MANUELLE);
    setCurrentChampionnatParametre(CHP_PARAM_COTATIONS_EPREUVE, CHP_PARAM_COTATIONS_EPREUVE_50M);
    event(1, "60M", "GROUPE I", 1, 2, 8, 6);
    setCompetitionParametre(S, 1, 1, QStringLiteral("RECORDS_VALUE"), QStringLiteral("780"));
    open(1, TOUR_SERIE);
    // a hand time 20 hundredths under the record equals it once electric
    perf(1, 760);
    const QString text = saisie.getText(row(1), lhc_Performance);
    // Only the end of the text is compared, so what precedes the electric time is left open.
    EXPECT_TRUE(text.endsWith(QStringLiteral("(élec.: ") + saisie.vstListeGetText_formated(lhc_Performance, 780) +
                              QLatin1Char(')')))
        << text.toStdString();
    // 760 plus 20 equals 780 exactly: equalling the record is enough.
    EXPECT_TRUE(saisie.isRecord(row(1)));
    perf(2, 761);
    // 761 becomes 781, one hundredth over the record.
    EXPECT_FALSE(saisie.isRecord(row(2)));
    // value() gives an empty string when the panel has fewer lines, so a short panel fails the
    // check instead of crashing it.
    EXPECT_EQ(saisie.informationPanel().value(5),
              QStringLiteral("RECORD : ") + saisie.vstListeGetText_formated(lhc_Performance, 780));
    // a jump shows no electric time
    saisie.selectHeaderIdentifiants.competition.groupes = QStringLiteral("GROUPE IV");
    // The row is unchanged and only the header's group differs, which shows that the group decides
    // whether the electric time is displayed.
    EXPECT_FALSE(saisie.getText(row(1), lhc_Performance).contains(QStringLiteral("élec")));
    saisie.selectHeaderIdentifiants.competition.groupes = QStringLiteral("GROUPE I");
    EXPECT_EQ(saisie.getText(row(2), lhc_Serie), QStringLiteral("Aucune\r\naffectation"));

    // A copy of the panel in its present state, still used further down after the settings and the
    // header have changed.
    const QStringList panel = saisie.informationPanel();
    EXPECT_EQ(panel.value(0), QStringLiteral("MESURES MANUELLES"));
    // The bracket holds the 6 places of the final. The 8 set for a semi-final do not appear, since
    // this mode has none.
    EXPECT_EQ(panel.value(1), QStringLiteral("SÉRIES + FINALE  [6]"));
    EXPECT_EQ(panel.value(2), QStringLiteral("SANS CLASSEMENT PAR EQUIPES"));
    EXPECT_EQ(panel.value(3), QStringLiteral("COTATIONS"));
    // the tables that score the event: a 60 m's own whatever the setting, which chooses for an event named for both
    EXPECT_EQ(panel.value(6), QStringLiteral("60M / 60M HAIES"));
    // Kept so that the event name can be put back once other names have been tried.
    const QString sprint = saisie.selectHeaderIdentifiants.epreuve.nom;
    // The setting contradicts the event name in the first two rows and has no effect. In the other
    // rows the name covers both distances, so the setting decides.
    const struct {
        const char *epreuve, *reglage, *tables;
    } tables[] = {
        {"60M", "50M", "60M / 60M HAIES"},
        {"50M", "60M", "50M / 50M HAIES"},
        {"50M-60M", "50M", "50M / 50M HAIES"},
        {"50M-60M", "60M", "60M / 60M HAIES"},
        {"50M HAIES - 60M HAIES", "60M", "60M / 60M HAIES"},
    };
    for (const auto &t : tables) {
        setCurrentChampionnatParametre(CHP_PARAM_COTATIONS_EPREUVE, QLatin1String(t.reglage) == QLatin1String("50M")
                                                                        ? CHP_PARAM_COTATIONS_EPREUVE_50M
                                                                        : CHP_PARAM_COTATIONS_EPREUVE_60M);
        // Changing the name in the header is enough: the panel is worked out again on each call.
        saisie.selectHeaderIdentifiants.epreuve.nom = QLatin1String(t.epreuve);
        EXPECT_EQ(saisie.informationPanel().value(6), QLatin1String(t.tables)) << t.epreuve << " " << t.reglage;
    }
    // Back to the 50M setting, which would give "50M / 50M HAIES" if it were wrongly applied to
    // the high jump below.
    setCurrentChampionnatParametre(CHP_PARAM_COTATIONS_EPREUVE, CHP_PARAM_COTATIONS_EPREUVE_50M);
    // the sprint tables are not a jump's: its screen does not read "50M / 50M HAIES"
    saisie.selectHeaderIdentifiants.epreuve.nom = QStringLiteral("HAUTEUR");
    EXPECT_EQ(saisie.informationPanel().value(6), QString());
    saisie.selectHeaderIdentifiants.epreuve.nom = sprint;
    // each "none" says what there is none of; a list of several categories says so, the event's as stored
    EXPECT_EQ(panel.value(8), QString());
    ASSERT_TRUE(insertOrUpdateGenreCategorie(11, QStringLiteral("BG"), GENRE_G, CAT_B));
    ASSERT_TRUE(insertOrUpdateGenreCategorie(21, QStringLiteral("MG"), GENRE_G, CAT_M));
    // Two categories on one event make it a shared ranking.
    for (int paire : {11, 21})
        ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(1, 1, paire));
    // Makes the header read the categories again; "BG,MG" then replaces the "CG" set when the
    // round was opened.
    saisie.CompetitionHaveChanged();
    EXPECT_EQ(saisie.selectHeaderIdentifiants.competition.category, QStringLiteral("BG,MG"));
    // No points table carries the joined name "BG,MG", so the panel says there is none.
    EXPECT_EQ(saisie.informationPanel().value(3), QStringLiteral("AUCUNE TABLE DE COTATIONS"));
    EXPECT_EQ(saisie.informationPanel().value(8), QStringLiteral("CLASSEMENT COMMUN BG, MG"));
    // Without a competition in the header, the panel has to say so on its own line.
    saisie.selectHeaderIdentifiants.competition.id = EMPTY_INT_ID;
    EXPECT_EQ(saisie.informationPanel().value(4), QStringLiteral("AUCUNE AFFECTATION"));

    // the editable columns of each mode
    struct Case {
        eDisplayAthleIndoor mode;
        int tour;
        bool reference, serie, performance;
    };
    // The reference can be edited for the series alone, and the performance in input mode alone.
    // Heat and lane stay open on the sheets as well, while the results view allows none of the
    // three.
    const Case cases[] = {
        {dai_Input, TOUR_SERIE, true, true, true},
        {dai_Input, TOUR_FINALE, false, true, true},
        {dai_FeuillesIndividuels, TOUR_SERIE, true, true, false},
        {dai_FeuillesIndividuels, TOUR_DEMI, false, true, false},
        {dai_Resultats, TOUR_SERIE, false, false, false},
    };
    for (const Case &c : cases) {
        // Mode and round are both set before asking, since the answer depends on the two together.
        saisie.eDisplayMode = c.mode;
        saisie.selectHeaderIdentifiants.tour.current = c.tour;
        EXPECT_EQ(saisie.vstListeEditing_AuthorizedColumn(lhc_Reference), c.reference) << c.mode;
        EXPECT_EQ(saisie.vstListeEditing_AuthorizedColumn(lhc_Serie), c.serie) << c.mode;
        EXPECT_EQ(saisie.vstListeEditing_AuthorizedColumn(lhc_Performance), c.performance) << c.mode;
        // The qualified column stays closed in each of these modes and rounds.
        EXPECT_FALSE(saisie.vstListeEditing_AuthorizedColumn(lhc_Qualifie));
    }
}

TEST_F(IndoorSaisieTest, HeatAndLaneHeldTwiceCountedOnceAndKeptByEdits)
{
    event(1, "60M", "GROUPE I", 0, 3);
    open(1, TOUR_SERIE);
    // Students 1 and 3 both have lane 3 but run in heats 1 and 2, so this is not a clash.
    for (auto [student, serie, couloir] : {std::tuple{1, 1, 3}, {2, 1, 4}, {3, 2, 3}}) {
        row(student).tour.serie = serie;
        row(student).tour.couloir = couloir;
        ASSERT_TRUE(saisie.updateSerieCouloir(row(student)));
    }
    // The three rows have already been saved one by one. The count must start afresh, or each pair
    // would be counted twice and student 1 would wrongly look doubled.
    saisie.countSerieCouloir(ptrs);
    EXPECT_FALSE(saisie.isSerieCouloirDouble(row(1)));
    row(2).tour.couloir = 3;
    // The full count is not run again from here on: saving a row has to adjust the count by
    // itself.
    ASSERT_TRUE(saisie.updateSerieCouloir(row(2)));
    // Both holders of heat 1, lane 3 are flagged, not just the one edited last.
    EXPECT_TRUE(saisie.isSerieCouloirDouble(row(1)));
    EXPECT_TRUE(saisie.isSerieCouloirDouble(row(2)));
    // Lane 3 of heat 2 is a different slot, so student 3 is unaffected.
    EXPECT_FALSE(saisie.isSerieCouloirDouble(row(3)));
    row(2).tour.serie = 2;
    row(2).tour.couloir = 5;
    ASSERT_TRUE(saisie.updateSerieCouloir(row(2)));
    // Once student 2 has moved to heat 2, lane 5, the old slot has a single holder again, and the
    // flag on student 1 goes although that row was not touched.
    EXPECT_FALSE(saisie.isSerieCouloirDouble(row(1)));
    EXPECT_EQ(stored(2, 1, 54), QStringLiteral("2"));
    EXPECT_EQ(stored(2, 1, 55), QStringLiteral("5"));
}

} // namespace

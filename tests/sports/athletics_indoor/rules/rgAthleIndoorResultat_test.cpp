// The indoor results calculator: which entries it takes, the state and
// best-mark rules, the final places and their keys, the group labels and
// the feedback.

#include "IndoorResultatsFixture.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthlePleinAirResultatIndividuel.h"

#include <gtest/gtest.h>

namespace {

using AthleIndoorResultatTest = TIndoorResultatsTest;

// Searches the run, jump and throw lists in turn, matching both the student's number and the event
// id, since one student may hold several entries. The pointer returned belongs to the result
// object and dies with it; null means the calculation did not take the entry.
const TRgAthleIndoorResultatParticipant *find(const TRgAthleIndoorResultat &r, const QString &numec, int epreuve)
{
    for (const eAthleIndoorChallenge f : {aic_Courses, aic_Sauts, aic_Lancers})
        for (const auto &p : r.participants.of(f))
            if (p->participant.numec == numec && p->competition.epreuve.id == epreuve)
                return p.get();
    return nullptr;
}

// Gives each row of the table its own 60 m entry, runs one calculation without team challenges,
// then reads each entry back by its number.
TEST_F(AthleIndoorResultatTest, EntriesTakenAndStatesInQualification)
{
    // pris says whether the entry must be in the result at all. For a row with pris false the
    // expected points and label are not looked at.
    const struct {
        int performance, etat;
        bool pris;
        int points, pointsChallenge;
        const char *niveau;
    } cases[] = {
        {0, PARTICIPANT_ETAT_ABANDON, true, 1, 1, "Abandon"},
        {0, PARTICIPANT_ETAT_DISQUALIFIE, true, 1, 1, "Disqualifié"},
        {0, PARTICIPANT_ETAT_NON_CLASSE, true, 1, 1, "Non Classé"},
        // a state that leaves no point keeps the stored values
        {0, PARTICIPANT_ETAT_ABSENT, true, 7, 0, "QUALIF"},
        {0, 0, false, 0, 0, ""},
        // a disqualified mark counts for nothing
        {800, PARTICIPANT_ETAT_DISQUALIFIE, true, 1, 1, "Disqualifié"},
    };
    int n = 0;
    // The numbers E1, E2 and so on are the only link between a row and its entry, so both loops
    // must walk the table in the same order and n must restart at 0 between them.
    for (const auto &c : cases) {
        rInscription &r = entry(QStringLiteral("E%1").arg(++n), M60, c.performance);
        r.tours.serie.etat = c.etat;
        // Points 7 and priority 2 are planted before the calculation: finding them afterwards
        // shows a value left alone, finding 1 and 0 shows that the state rule rewrote it.
        r.tours.serie.points = 7;
        r.tours.serie.exaequo_priorite = 2;
    }
    mode("NONE");
    TRgAthleIndoorResultat resultat;
    resultat.calculateResultats(*l);
    n = 0;
    for (const auto &c : cases) {
        // The increment inside the trace also advances n for the look-up on the next line, so
        // removing the trace would make each row look for the wrong entry.
        SCOPED_TRACE(++n);
        const auto *p = find(resultat, QStringLiteral("E%1").arg(n), M60.id);
        ASSERT_EQ(p != nullptr, c.pris);
        if (!p)
            continue;
        EXPECT_EQ(p->tours.serie.points, c.points);
        // The challenge round is scored separately from the qualification: the absent student
        // keeps the stored 7 there but brings 0 to the challenge.
        EXPECT_EQ(p->tours.challenge.points, c.pointsChallenge);
        EXPECT_EQ(p->tours.serie.niveau_performance, QString::fromUtf8(c.niveau));
        // Only the absent row still shows the planted priority of 2; the withdrawn, disqualified
        // and unclassified rows come back with 0.
        EXPECT_EQ(p->tours.serie.exaequo_priorite, c.etat == PARTICIPANT_ETAT_ABSENT ? 2 : 0);
        // the challenge keeps the mark the state wiped
        EXPECT_EQ(p->tours.challenge.performance, c.performance);
        // With no team challenge run, the three flags stay open on each entry, whatever its own
        // family.
        EXPECT_TRUE(p->challenge.course && p->challenge.saut && p->challenge.lancer);
    }
    // Six rows go in and five come out, as the row with neither mark nor state is dropped.
    EXPECT_EQ(resultat.participants.courses.size(), 5u);
    EXPECT_TRUE(resultat.challenges.courses.empty());
}

// Each entry has a qualification and a final mark. For jumps and throws the better of the two
// becomes the final result before the places are worked out; for runs the final time stands.
TEST_F(AthleIndoorResultatTest, BestMarkOfJumpsAndThrowsInTheFinal)
{
    // attendue is the final mark expected after the calculation, and place is counted within the
    // row's own event, which is why three rows can expect place 1.
    const struct {
        TIndoorEpreuve epreuve;
        int serie, finale, attendue;
        const char *niveau;
        const char *famille;
        int place;
    } cases[] = {
        // the final is ranked on the better mark
        {LONGUEUR, 510, 495, 510, "SERIE (510) car meilleure perf. qu'en FINALE (495)", "sauts", 1},
        {LONGUEUR, 490, 500, 500, "FINALE", "sauts", 2},
        {POIDS, 1250, 1100, 1250, "SERIE (1250) car meilleure perf. qu'en FINALE (1100)", "lancers", 1},
        // runs keep their final time, even a slower one
        {M60, 790, 805, 805, "FINALE", "courses", 1},
        {M1000, 95000, 100500, 100500, "FINALE", "courses", 1},
    };
    int n = 0;
    for (const auto &c : cases) {
        rInscription &r = entry(QStringLiteral("E%1").arg(++n), c.epreuve, c.serie);
        // The two rounds get different points, 30 and 20, so that the points found in the final
        // tell which round they came from.
        r.tours.serie.points = 30;
        r.tours.finale.performance = c.finale;
        r.tours.finale.points = 20;
    }
    mode("NONE");
    TRgAthleIndoorResultat resultat;
    QStringList feedback;
    resultat.calculateResultats(*l, &feedback);
    n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(++n);
        const auto *p = find(resultat, QStringLiteral("E%1").arg(n), c.epreuve.id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->tours.finale.performance, c.attendue);
        // Points travel with the mark. The 510 jump brings its 30 points into the final, while the
        // 500 jump, already made in the final, keeps 20.
        EXPECT_EQ(p->tours.finale.points, c.attendue == c.finale ? 20 : 30);
        EXPECT_EQ(p->tours.finale.niveau_performance, QString::fromUtf8(c.niveau));
        // The places show that the copy comes before the ranking: on the finals alone 500 would
        // beat 495, but after the copy 510 beats 500 and the first jumper wins.
        EXPECT_EQ(p->tours.finale.place, c.place);
        // Any family text other than sauts or lancers falls through to the runs, so a misspelt one
        // in the table would be checked against the wrong list.
        const auto &famille = QLatin1String(c.famille) == QLatin1String("sauts")     ? resultat.participants.sauts
                              : QLatin1String(c.famille) == QLatin1String("lancers") ? resultat.participants.lancers
                                                                                     : resultat.participants.courses;
        // Compares addresses, not values: the entry found earlier must be the very object held by
        // the expected family's list.
        EXPECT_TRUE(std::any_of(famille.begin(), famille.end(), [&](const auto &q) { return q.get() == p; }));
    }
    // Two copies are reported, for the 510 jump and the 1250 throw. The 500 jump was already best
    // in the final and runs are not compared.
    EXPECT_EQ(feedback.filter(QStringLiteral("Copie des valeurs de SERIE en FINALE")).size(), 2);
    // Three messages for the two jumps and the throw; the two runs produce none.
    EXPECT_EQ(feedback.filter(QStringLiteral("Groupe 4 ou Groupe 5")).size(), 3);
}

// Ranks one long jump final and one 1000 m final in a single calculation, then takes one key apart
// to show what the order rests on.
TEST_F(AthleIndoorResultatTest, FinalPlacesFromTheFinalKey)
{
    // The rows are filled by position, so the order of these fields matters: performance,
    // priority, state, stored place, expected place.
    struct Finaliste {
        const char *numec, *association;
        TIndoorEpreuve epreuve;
        int performance, priorite, etat, placeStockee, place;
    };
    const Finaliste finalistes[] = {
        // equal marks share the place, whatever their associations; the jury's priority splits them
        {"A", "AS2", LONGUEUR, 500, 0, 0, 9, 1},
        {"B", "AS1", LONGUEUR, 500, 0, 0, 9, 1},
        {"C", "AS1", LONGUEUR, 480, 2, 0, 9, 4},
        {"D", "AS2", LONGUEUR, 480, 1, 0, 9, 3},
        // a state without a mark keeps the stored place
        {"E", "AS1", LONGUEUR, 0, PARTICIPANT_ETAT_ABANDON, 0, 7, 7},
        // ten minutes and more after a shorter time; a priority of 100 is not cut
        {"F", "AS1", M1000, 100500, 0, 0, 9, 2},
        {"G", "AS1", M1000, 95000, 0, 0, 9, 1},
        {"H", "AS1", M1000, 100500, 100, 0, 9, 3},
    };
    for (const auto &f : finalistes) {
        // The qualification mark of 400 gets the entry taken and stays below the 480 and 500
        // jumped in the final, so those final marks are not replaced.
        rInscription &r = entry(QLatin1String(f.numec), f.epreuve, 400, QLatin1String(f.association));
        r.tours.finale.performance = f.performance;
        r.tours.finale.exaequo_priorite = f.priorite;
        r.tours.finale.etat = f.etat;
        // No row expects place 9, so a 9 still present after the calculation betrays an entry that
        // should have been ranked and was not.
        r.tours.finale.place = f.placeStockee;
    }
    mode("NONE");
    TRgAthleIndoorResultat resultat;
    resultat.calculateResultats(*l);
    for (const auto &f : finalistes) {
        const auto *p = find(resultat, QLatin1String(f.numec), f.epreuve.id);
        ASSERT_NE(p, nullptr);
        // In the long jump, A and B share place 1, place 2 is skipped, and the two marks of 480
        // follow as D third with priority 1 and C fourth with priority 2.
        EXPECT_EQ(p->tours.finale.place, f.place) << f.numec;
    }
    // the key's parts: 8 digits of mark, 3 of priority, points twice, then the names
    auto &p = *resultat.participants.sauts.front();
    // The round is emptied first so that the key depends only on the three values set next and on
    // the participant's identity.
    p.tours.finale = {};
    p.tours.finale.performance = 500;
    p.tours.finale.exaequo_priorite = 1;
    p.tours.finale.points = 12;
    // A jump is stored as 99999999 - 500 = 99999499, so that the longer one sorts first as text.
    // Points 12 appear as 0000000012 and as 9999 - 12 = 9987. Texts are padded to fixed widths to
    // keep the parts aligned. Association and name are in the key too, yet A and B share a place,
    // so sharing cannot rest on the whole key.
    EXPECT_EQ(p.getIdentifiantFinale(), QStringLiteral("99999499") + QStringLiteral("001") +
                                            QStringLiteral("0000000012") + QStringLiteral("9987") +
                                            QStringLiteral("AS2") + QString(17, u'0') + QStringLiteral("6") +
                                            QString(9, u'0') + QStringLiteral("NomA") + QString(16, u' ') +
                                            QStringLiteral("A") + QString(19, u'0'));
}

// Checks labels on their own first, then through a calculation, and ends with a label that matches
// no group.
TEST_F(AthleIndoorResultatTest, GroupLabelsAndFeedback)
{
    const struct {
        const char *groupe;
        const char *famille;
    } cases[] = {{" groupe iv ", "SAUTS"}, {"Groupe v", "LANCERS"}, {"GROUPE III", "COURSES"}, {"groupe i", "COURSES"}};
    // Goes from label to family and back to text. Case and surrounding spaces do not matter, as
    // the row with both shows.
    for (const auto &c : cases)
        EXPECT_EQ(athleIndoorChallengeEnumToStr(athleIndoorGroupeStrToChallengeEnum(QLatin1String(c.groupe))),
                  QLatin1String(c.famille))
            << c.groupe;

    rInscription &r = entry(QStringLiteral("E1"), LONGUEUR, 450);
    // The label is written in lower case here as well, so the calculation itself must accept it to
    // place the entry among the jumps.
    r.groupes = QStringLiteral("groupe iv");
    r.eleve.nom = QStringLiteral("Durand");
    r.eleve.prenom = QStringLiteral("Léa");
    mode("NONE");
    TRgAthleIndoorResultat resultat;
    QStringList feedback;
    resultat.calculateResultats(*l, &feedback);
    EXPECT_EQ(resultat.participants.sauts.size(), 1u);
    // An assertion rather than an expectation, because the lines after it index into the list and
    // would read past the end of a shorter one.
    ASSERT_GE(feedback.size(), 6);
    EXPECT_EQ(feedback[0], QStringLiteral("*** Durand Léa ***"));
    EXPECT_EQ(feedback[1], QStringLiteral("     CJG/Longueur"));
    EXPECT_EQ(feedback[2], QStringLiteral("     Qualif : 450, pts = 0"));
    EXPECT_TRUE(feedback.contains(QStringLiteral("RECALCUL DES PLACES DE LA FINALES AVEC LES NOUVELLES VALEURS")));

    // an unknown group stops the calculation with the caller's message
    entry(QStringLiteral("E2"), M60, 800).groupes = QStringLiteral("Groupe 6");
    // The list now holds the valid E1 and the faulty E2: one bad label is enough to make the whole
    // calculation throw.
    TRgAthleIndoorResultat refuse;
    try {
        refuse.calculateResultats(*l);
        // Reached only when nothing was thrown, which turns a silent acceptance into a failure.
        FAIL() << "no error";
    } catch (const std::runtime_error &e) {
        // The label is quoted in the message as it was entered, and the text has to be read as
        // UTF-8.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Message d'erreur : athleIndoorGroupeStrToEnum Groupe inconnu \"Groupe 6\""));
    }
}

// Follows one high jump entry from the inscription into the participant, and from there into the
// export record.
TEST_F(AthleIndoorResultatTest, ParticipantFromTheEntryAndExport)
{
    rInscription &r = entry(QStringLiteral("E1"), HAUTEUR, 150, QStringLiteral("AS1"), 3);
    // The numbers planted here differ from one another, so a value copied into the wrong field
    // shows up.
    r.tessor_identifiant = 77;
    r.common.dossard = 312;
    r.sous_championnat.id = 4;
    r.tours.serie.place = 2;
    r.tours.serie.points = 9;
    mode("NONE");
    TRgAthleIndoorResultat resultat;
    resultat.calculateResultats(*l);
    // The sizes are asserted before front() is called, which is undefined on an empty list.
    ASSERT_EQ(resultat.associations.list.size(), 1u);
    ASSERT_EQ(resultat.equipes.list.size(), 1u);
    // The team entered as number 3 carries the separate TessorId 503, while the participant below
    // still refers to it by 3. The two are not interchangeable.
    EXPECT_EQ(resultat.equipes.list.front()->TessorId, 503);
    const auto &p = *resultat.participants.sauts.front();
    EXPECT_EQ(p.participant.inscription.tessor_identifiant, 77);
    EXPECT_EQ(p.competition.epreuve.dossard, 312);
    EXPECT_EQ(p.participant.equipe.id, 3);
    EXPECT_EQ(p.tours.challenge.performance, 150);
    // The conversion takes one round and no participant: rank, mark and points come from the
    // round, the level from the text passed in. Rank 2 is the stored place, which the calculation
    // left alone although this is the only entry.
    const recExportTessor e = TRgAthleIndoorResultatParticipant::convertTourToExport(p.tours.serie, "QUALIF");
    EXPECT_EQ(e.rang, 2);
    EXPECT_EQ(e.performance, 150);
    EXPECT_EQ(e.points, 9);
    EXPECT_EQ(e.niveau, QStringLiteral("QUALIF"));
}

} // namespace

// The outdoor challenges: the participant record's key, the automatic team
// search and its trace, the challenges of each kind with their keys and
// places, the trophy, and the calculation that drives them.

#include "core/aChampionnatsParametres.h"
#include "model/uChampionnatsParametres.h"
#include "sports/athletics/rules/rgAlthePleinAirTrophe.h"
#include "sports/athletics/rules/rgAthlePleinAirChallenges.h"
#include "sports/athletics/rules/rgAthlePleinAirChallengesArbre.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// One event as the tests enter it. The challenges read the label and the group, both of them text,
// while the id gives each event its own competition.
struct TEpreuve {
    int id;
    const char *libelle, *groupe;
};
// The group texts decide which kind of challenge an entry can join: Vitesse, Haies and Distance
// feed the races, Sauts the jumps, Lancers the throws. MEDLEY is the one event that entry() marks
// as a relay.
const TEpreuve M100{1, "100M", "Vitesse"}, H80{2, "80M Haies", "Haies"}, M1000{3, "1000M", "Distance"},
    HAUTEUR{4, "Hauteur", "Sauts"}, LONGUEUR{5, "Longueur", "Sauts"}, TRIPLE{6, "Triple saut", "Sauts"},
    PERCHE{7, "Perche", "Sauts"}, POIDS{8, "Poids", "Lancers"}, DISQUE{9, "Disque", "Lancers"},
    JAVELOT{10, "Javelot", "Lancers"}, MEDLEY{11, "Medley", "Relais"};

// Owns the list of entries and the state that successive calculations share: the challenges found,
// the set of entries already used and the next automatic team number. Challenges point at entries
// owned by l, and since l is declared first it is destroyed after them.
class AthlePleinAirChallengesTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TInscriptions> l = TBusinessClass::createEmpty<TInscriptions>();
    TRgAthlePleinAirResultatsFeedback feedback;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        // Challenges depend on the kind of the current championship: the CJ kind has them, while
        // NoChallengesTable shows the BM kind giving none.
        championnat(cs_AthlePleinAir_CJ);
    }
    // An entry with its series performance and points; team 0 for none.
    rInscription &entry(const QString &numec, const TEpreuve &e, int points, int equipe = 0,
                        const QString &association = QStringLiteral("AS1"), int performance = 0)
    {
        auto i = std::make_unique<TInscription>();
        rInscription &r = i->data;
        // Identifiers run from 1 in the order of insertion, so item(i) carries i + 1. A fresh list
        // starts again at 1.
        r.identifiant = l->count() + 1;
        r.eleve.numec_eleve = numec;
        r.eleve.nom = QStringLiteral("Nom") + numec;
        r.eleve.prenom = QStringLiteral("P");
        r.eleve.association.numec = association;
        r.eleve.association.sigle = QStringLiteral("S") + association;
        r.eleve.association.nom = QStringLiteral("Association ") + association;
        // Gives each event its own competition: 101 for the 100 m, 111 for the medley.
        r.competition.id = 100 + e.id;
        r.competition.libelle = QStringLiteral("CJG");
        r.competition.is_relais = e.id == MEDLEY.id;
        r.epreuve.id = e.id;
        r.epreuve.libelle = QString::fromUtf8(e.libelle);
        r.groupes = QString::fromUtf8(e.groupe);
        r.journee.numero = 1;
        r.sous_championnat = {1, QStringLiteral("Equipes"), {}};
        // Without a team the default equipe is left as it is, which makes the entry a candidate
        // for the automatic search instead of a formed team.
        if (equipe > 0)
            r.equipe = {equipe, 0, QStringLiteral("Equipe %1").arg(equipe), 0, {}};
        // When no performance is given it is derived from the points, 10 points giving 1010, so
        // that it is never 0, which would read as no performance.
        r.tours.serie.performance = performance > 0 ? performance : 1000 + points;
        r.tours.serie.points = points;
        // The list takes ownership and the caller gets a reference to the stored entry, so a test
        // can still set a state, a relay or a group after the call.
        return l->list.add(std::move(i))->data;
    }
    TAthlePleinAirChallenges challenges;
    // Filled by the calculation with what its ranked challenges have taken, and read again by
    // later runs. Clear it between independent cases.
    QSet<QString> used;
    // Next number for an automatic team name. It advances from one run to the next, and even for a
    // pool that yields no team.
    int nAuto = 1;
    // bAuto has to agree with the mode: false with "FORMEE", true with "AUTO". Results are added
    // to challenges and used, so two runs in a row accumulate unless the test clears both.
    void run(enumAthlePleinAirChallenge kind, const char *mode, bool bAuto, int nMax = 6, int nPourCalcul = 4)
    {
        calculateAthlePleinAirResultatsChallenge(*l, used, challenges, kind, QString::fromUtf8(mode), QString(), bAuto,
                                                 nAuto, nMax, nPourCalcul, &feedback);
    }
    // An unranked challenge starts its key with twenty nines, which sorts it after ranked ones.
    static QString nines(int n) { return QString(n, QLatin1Char('9')); }
};

// The participant key is a run of fixed-width fields: points, association, event, performance,
// name, student number. Comparing two keys as text therefore ranks by points first, then by each
// field in turn.
TEST_F(AthlePleinAirChallengesTest, ParticipantKeyAndText)
{
    TRgAthleIndoorResultatParticipant p;
    p.participant.numec = QStringLiteral("E1");
    p.participant.nom = QStringLiteral("Durand");
    p.participant.prenom = QStringLiteral("Léa");
    p.participant.association.numec = QStringLiteral("AS1");
    p.competition.epreuve.id = 12;
    p.tours.challenge.points = 15;
    // Sets the event and the performance on the shared participant, then cuts out the performance
    // field. As each call sets both, the order in which two calls in one expectation are evaluated
    // does not matter.
    const auto perfPart = [&](const char *epreuve, int performance) {
        p.competition.epreuve.libelle = QString::fromUtf8(epreuve);
        p.tours.challenge.performance = performance;
        // The eight performance digits follow 4 digits of points, 20 characters of association and
        // 10 of event, so they start at position 34.
        return p.getIdentifiantChallenge().mid(4 + 20 + 10, 8);
    };
    // Races keep their value, so the fastest sorts first. Jumps and the shot are complemented, so
    // the best sorts first: 99999999 - 185 = 99999814. A performance of 0 gives 99999999 in both
    // cases and sorts last.
    const struct {
        const char *epreuve;
        int performance;
        const char *part;
    } cases[] = {
        {"1000M", 0, "99999999"},      {"Hauteur", 0, "99999999"},   {"1000M", 95000, "00095000"},
        {"1000M", 100500, "00100500"}, {"Hauteur", 185, "99999814"}, {"Triple saut", 1210, "99998789"},
        {"Poids", 1000, "99998999"},   {"Disque", 3000, "00003000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(perfPart(c.epreuve, c.performance), QLatin1String(c.part)) << c.epreuve << " " << c.performance;
    // 10 min 05 s after 9 min 50 s, and a run without performance after both
    EXPECT_LT(perfPart("1000M", 95000), perfPart("1000M", 100500));
    EXPECT_LT(perfPart("1000M", 100500), perfPart("1000M", 0));

    // perfPart has left its last values in the participant, so the event and the performance are
    // set again before the whole key is compared.
    p.competition.epreuve.libelle = QStringLiteral("1000M");
    p.tours.challenge.performance = 95000;
    // 9984 is 9999 - 15 points, so more points give a smaller key. The association, the event and
    // the student number are padded on the right with zeros and the name with blanks, which keeps
    // each field at its width.
    EXPECT_EQ(p.getIdentifiantChallenge(), QStringLiteral("9984") + QStringLiteral("AS1") + QString(17, u'0') +
                                               QStringLiteral("1200000000") + QStringLiteral("00095000") +
                                               QStringLiteral("Durand") + QString(14, u' ') + QStringLiteral("E1") +
                                               QString(18, u'0'));
    // The text has a fixed length of 70 whatever the names. The expectation below covers its
    // start, where a participant without a team reads "Aucune".
    const QString text = p.getText();
    EXPECT_EQ(text.size(), 70);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Durand Léa Equipe : Aucune [0:/1000M => pts : 15] Groupe :")))
        << text.toStdString();
}

// The search on its own: the trace names each decision.
TEST_F(AthlePleinAirChallengesTest, TreeSearchTeamsAndTrace)
{
    // 12 runners, 4 per group: two teams of 6, at most 4 of a group each
    for (int i = 0; i < 12; ++i)
        entry(QStringLiteral("R%1").arg(i, 2, 10, QLatin1Char('0')), i < 4 ? M100 : i < 8 ? H80 : M1000, 50 - i);
    // a student in the 100 m and the hurdles is admitted once
    entry(QStringLiteral("R00"), H80, 49);
    // The search works on plain pointers; the entries stay owned by l, which has to outlive both
    // the pool and the tree.
    std::vector<TInscription *> pool;
    for (int i = 0; i < l->count(); ++i)
        pool.push_back(l->item(i));
    TRgAthlePleinAirResultatsChallengesModeArbre arbre;
    QStringList trace;
    arbre.calculate_ChallengeCourse(pool, 6, 4, &trace);
    // 13 entries but 12 different students, hence two teams of 6 with nobody left over.
    ASSERT_EQ(arbre.branches.classees.size(), 2u);
    // Filled across both teams, so it would reveal a student admitted twice in one team as well as
    // one admitted in each.
    QSet<QString> admitted;
    for (const auto &b : arbre.branches.classees) {
        EXPECT_EQ(b->membres_equipe.size(), 6u);
        // Of the six members, five go into the list used for the score; the team and its counted
        // members are separate lists.
        EXPECT_EQ(b->membres_calculs.size(), 5u);
        QHash<QString, int> perGroup;
        for (const auto *m : b->membres_equipe) {
            EXPECT_LE(++perGroup[m->competition.groupes], 4);
            EXPECT_FALSE(admitted.contains(m->participant.numec)) << m->participant.numec.toStdString();
            admitted.insert(m->participant.numec);
        }
    }
    // R00 has 50 points in the 100 m and 49 in the hurdles, so the hurdles entry is the one
    // refused. Exactly one line shows that the refusal is not repeated in the second pass.
    EXPECT_EQ(trace.filter(QStringLiteral("NON meilleure performance dans une autre epreuve : NomR00")).size(), 1);
    EXPECT_TRUE(trace.contains(QStringLiteral("*** Vérification de challenge possible ***")));

    // a team size of 0 admits nobody: the search ends instead of trying the same pass again
    TRgAthlePleinAirResultatsChallengesModeArbre vide;
    vide.calculate_ChallengeCourse(pool, 0, 4, nullptr);
    EXPECT_TRUE(vide.branches.classees.empty());
}

// Each case is a pool, the number of teams expected and a piece of the trace that names the
// decision, so a right count reached for a wrong reason still fails.
TEST_F(AthlePleinAirChallengesTest, TreeSearchRefusalsTable)
{
    const struct {
        const char *name;
        std::vector<std::pair<TEpreuve, int>> pool; // event and state (0, or disqualified)
        size_t teams;
        const char *line;
    } cases[] = {
        // a fifth high jumper among the best is refused, a long jumper comes in
        {"cinq hauteurs",
         {{HAUTEUR, 0}, {HAUTEUR, 0}, {HAUTEUR, 0}, {HAUTEUR, 0}, {HAUTEUR, 0}, {LONGUEUR, 0}},
         1,
         "          - Ajout dans le Groupe : NO : NON retenu car trop de monde dans ce groupe : NomJ4"},
        // five sprinters: four admitted, the pass is dropped, the search ends
        {"passe de quatre",
         {{M100, 0}, {M100, 0}, {M100, 0}, {M100, 0}, {M100, 0}},
         0,
         "     ************ Challenge non retenu, pas assez de membres"},
        // a disqualified entry counts 1 point and is still admitted
        {"disqualifié", {{POIDS, 0}, {POIDS, 0}, {DISQUE, 0}, {DISQUE, 0}, {JAVELOT, 2}}, 1, "pts : 1]"},
    };
    for (const auto &c : cases) {
        l = TBusinessClass::createEmpty<TInscriptions>();
        // Points fall by one per entry, 40, 39, 38 and so on, so the search meets the students in
        // the order of the table. In the first case J4 is thus the fifth high jumper and J5, with
        // 35 points, comes after him.
        for (size_t i = 0; i < c.pool.size(); ++i)
            entry(QStringLiteral("J%1").arg(i), c.pool[i].first, 40 - int(i)).tours.serie.etat = c.pool[i].second;
        std::vector<TInscription *> pool;
        for (int i = 0; i < l->count(); ++i)
            pool.push_back(l->item(i));
        TRgAthlePleinAirResultatsChallengesModeArbre arbre;
        QStringList trace;
        // The group of the first event picks the search method, so a case must not mix jumps,
        // throws and races. "Vitesse" goes to the last branch.
        const QString groupe = QString::fromUtf8(c.pool.front().first.groupe);
        if (groupe == QLatin1String("Sauts"))
            arbre.calculate_ChallengeSaut(pool, 6, 4, &trace);
        else if (groupe == QLatin1String("Lancers"))
            arbre.calculate_ChallengeLancer(pool, 6, 4, &trace);
        else
            arbre.calculate_ChallengeCourse(pool, 6, 4, &trace);
        EXPECT_EQ(arbre.branches.classees.size(), c.teams) << c.name;
        // The filter looks for a substring, so a table line can be a fragment. The closing bracket
        // in "pts : 1]" keeps it from matching a longer number that starts with 1.
        EXPECT_FALSE(trace.filter(QString::fromUtf8(c.line)).isEmpty()) << c.name << "\n"
                                                                        << trace.join(u'\n').toStdString();
    }
}

TEST_F(AthlePleinAirChallengesTest, FormedKeysAndPlaces)
{
    // teams 1 to 3 score alike, members included: one place whatever their names; team 4 after
    for (int equipe : {1, 2, 3})
        for (int i = 0; i < 4; ++i)
            entry(QStringLiteral("E%1%2").arg(equipe).arg(i), i < 2 ? M100 : H80, 10, equipe).equipe.nom =
                equipe == 3 ? QStringLiteral("Beta") : QStringLiteral("Alpha");
    // five sprinters of team 4: unranked, twenty nines and its name
    for (int i = 0; i < 5; ++i)
        entry(QStringLiteral("V%1").arg(i), M100, 30, 4);
    // Four members at 10 points make 40 for each of teams 1 to 3.
    run(apac_Courses, "FORMEE", false);
    ASSERT_EQ(challenges.size(), 4u);
    QStringList places;
    // The places are collected in list order, so the comparison below checks the sort as well as
    // the ranking.
    for (const auto &c : challenges)
        places << c.second->data.equipe.nom + QLatin1Char('=') + QString::number(c.second->place);
    // Equal scores share a place and the next one counts those ahead of it, hence 1, 1, 1, 4. The
    // two teams called Alpha remain two challenges although their keys are identical, so a key
    // must not be used as a unique identifier.
    EXPECT_EQ(places, QStringList({"Alpha=1", "Alpha=1", "Beta=1", "Equipe 4=4"}));
    EXPECT_EQ(challenges[0].second->points, 40);
    // 99999 - 40 = 99959 for the total, then 999, then 999 - 10 = 989 for each of the four
    // members: 20 digits in all, the same length as the nines of an unranked challenge. The name
    // comes after the score, so it orders ties without affecting places.
    EXPECT_EQ(challenges[0].first, QStringLiteral("99959") + QStringLiteral("999") + QStringLiteral("989").repeated(4) +
                                       QStringLiteral("Alpha"));
    EXPECT_TRUE(challenges[3].second->isNonClasse());
    EXPECT_EQ(challenges[3].first, nines(20) + QStringLiteral("Equipe 4"));
    // Three ranked teams of four. The five sprinters of the unranked team are not recorded, which
    // leaves them available to a later run.
    EXPECT_EQ(used.size(), 12);
}

// How many members a formed team needs depends on the kind: four are enough for races and throws,
// while jumps need five. It is students that count, not entries: one student in two jumps leaves
// four people for five entries, and the team is unranked.
TEST_F(AthlePleinAirChallengesTest, MembersRulesTable)
{
    const struct {
        const char *name;
        enumAthlePleinAirChallenge kind;
        std::vector<TEpreuve> epreuves;
        bool sameStudent; // the first two entries are one student
        bool ranked;
    } cases[] = {
        {"sauts de 4", apac_Sauts, {HAUTEUR, LONGUEUR, TRIPLE, PERCHE}, false, false},
        {"courses de 4", apac_Courses, {M100, M100, H80, M1000}, false, true},
        {"sauts de 5", apac_Sauts, {HAUTEUR, HAUTEUR, LONGUEUR, TRIPLE, PERCHE}, false, true},
        {"un élève en deux sauts", apac_Sauts, {HAUTEUR, LONGUEUR, TRIPLE, PERCHE, PERCHE}, true, false},
        {"lancers de 4", apac_Lancers, {POIDS, DISQUE, JAVELOT, JAVELOT}, false, true},
    };
    for (const auto &c : cases) {
        // Starts each case from empty lists, since the fixture keeps its challenges and used
        // entries from one run to the next.
        l = TBusinessClass::createEmpty<TInscriptions>();
        challenges.clear();
        used.clear();
        // With sameStudent set, the first two entries both get number M0 and the others keep their
        // own index.
        for (size_t i = 0; i < c.epreuves.size(); ++i)
            entry(c.sameStudent && i == 1 ? QStringLiteral("M0") : QStringLiteral("M%1").arg(i), c.epreuves[i], 10, 7);
        run(c.kind, "FORMEE", false);
        // A team that cannot be ranked is still listed. The assertion also protects the reads of
        // challenges[0] that follow.
        ASSERT_EQ(challenges.size(), 1u) << c.name;
        EXPECT_EQ(!challenges[0].second->isNonClasse(), c.ranked) << c.name;
        // An unranked challenge scores 0, not the sum of its members. Ranked ones give 10 per
        // entry, so 50 for five jumps and 40 for four races.
        EXPECT_EQ(challenges[0].second->points, c.ranked ? 10 * int(c.epreuves.size()) : 0) << c.name;
    }
}

TEST_F(AthlePleinAirChallengesTest, ThrowsOverTheLimitAreTraced)
{
    for (int i = 0; i < 4; ++i)
        entry(QStringLiteral("L%1").arg(i), i < 2 ? POIDS : DISQUE, 10, 7);
    // At most 3 members are allowed and the team has 4, so it is unranked although four throwers
    // are enough with the default limits.
    run(apac_Lancers, "FORMEE", false, 3, 3);
    ASSERT_EQ(challenges.size(), 1u);
    EXPECT_TRUE(challenges[0].second->isNonClasse());
    const QStringList &t = feedback.slCurrent;
    EXPECT_TRUE(t.contains(QStringLiteral("     Erreur : trop de membres")));
    // The excess does not cut the lists: four members and four participants are still traced. The
    // anchor and the number after the colon keep other lines that mention members out of the
    // count.
    EXPECT_EQ(t.filter(QRegularExpression(QStringLiteral("^membre : \\d+:"))).size(), 4);
    EXPECT_EQ(t.filter(QRegularExpression(QStringLiteral("^participant : \\d+:"))).size(), 4);
}

TEST_F(AthlePleinAirChallengesTest, AutomaticPoolsAndSecondRun)
{
    // AS1: four runners, a pool passed over; AS2: five runners, the last one
    // faster in the second attempt, one team of 5
    for (int i = 0; i < 4; ++i)
        entry(QStringLiteral("A%1").arg(i), M100, 10);
    // Three in the 100 m and two in the 1000 m, all five in AS2. Automatic teams are formed within
    // one association, so the four runners of AS1 cannot complete this one.
    for (int i = 0; i < 5; ++i)
        entry(QStringLiteral("B%1").arg(i), i < 3 ? M100 : M1000, 10, 0, QStringLiteral("AS2"));
    rInscription &faster = l->item(l->count() - 1)->data;
    // One hundredth below the first attempt, which is better for a race, and worth 25 points
    // instead of 10.
    faster.tours.serie.performance_2 = faster.tours.serie.performance - 1;
    faster.tours.serie.points_2 = 25;
    run(apac_Courses, "AUTO", true);
    ASSERT_EQ(challenges.size(), 1u);
    const auto &c = *challenges[0].second;
    EXPECT_EQ(c.data.association.numec, QStringLiteral("AS2"));
    // The name is the association's sigle, "_A" and the automatic number.
    EXPECT_EQ(c.data.equipe.nom, QStringLiteral("SAS2_A2")); // AS1's pool took number 1
    EXPECT_EQ(c.data.equipe.tessor_id, -9999);
    EXPECT_EQ(c.points, 10 * 4 + 25);
    // The calculation writes the points of the attempt it kept back into the entry, so the
    // caller's entries are modified.
    EXPECT_EQ(faster.challenge.points, 25);
    EXPECT_EQ(used.size(), 5);

    // an automatic challenge of 5 while 6 are counted is neither listed nor recorded
    challenges.clear();
    // Without this the five entries recorded by the first run would still be there and the last
    // expectation would fail.
    used.clear();
    run(apac_Courses, "AUTO", true, 6, 6);
    EXPECT_TRUE(challenges.empty());
    EXPECT_TRUE(used.isEmpty());
}

// A large random set of three associations, students in one to three
// events, equal points and disqualified entries among them: the automatic
// challenges of every kind, their keys, places, participants and the whole
// trace are those the search gave when it re-sorted every candidate at each
// pass (the digests below were taken from that search).
TEST_F(AthlePleinAirChallengesTest, AutomaticChallengesOfALargeRandomSetAreUnchanged)
{
    static const TEpreuve epreuves[] = {M100, H80, M1000, HAUTEUR, LONGUEUR, TRIPLE, PERCHE, POIDS, DISQUE, JAVELOT};
    quint32 seed = 12345;
    // A linear congruential generator on 32 bits, where the overflow is a defined wrap. The low
    // bits of such a generator repeat quickly, hence the shift before the modulo. The results are
    // 0 to n - 1 and the same on every platform, which the digests below rely on.
    const auto next = [&seed](quint32 n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    for (int eleve = 0; eleve < 500; ++eleve) {
        const QString association = QStringLiteral("AS%1").arg(eleve % 3);
        // One to three entries per student, and the same event may be drawn twice for one of them.
        const int n = 1 + int(next(3));
        for (int k = 0; k < n; ++k) {
            // drawn in a fixed order: the order in which a call's arguments are evaluated is the compiler's
            const int performance = 1000 + int(next(500));
            const int points = 1 + int(next(12));
            const TEpreuve epreuve = epreuves[next(10)];
            rInscription &r = entry(QStringLiteral("X%1").arg(eleve, 3, 10, QLatin1Char('0')), epreuve, points, 0,
                                    association, performance);
            // 40 names for 500 students, so many share one and the order cannot rest on the name.
            // It is drawn for each entry, so a student's entries may bear different names. Adding,
            // removing or moving a draw anywhere in this loop changes all that follows and with it
            // the digests.
            r.eleve.nom = QStringLiteral("Nom%1").arg(next(40));
            if (next(25) == 0)
                r.tours.serie.etat = 2;
        }
    }
    // One whole calculation from a clean start, returned as text. Resetting used and the team
    // number makes successive calls comparable.
    const auto calcul = [&](TRgAthlePleinAirResultatsFeedback *trace) {
        QStringList lignes;
        used.clear();
        nAuto = 1;
        // The three kinds share used and the team number, so their order shows in the results and
        // has to stay fixed.
        for (const auto kind : {apac_Sauts, apac_Lancers, apac_Courses}) {
            challenges.clear();
            calculateAthlePleinAirResultatsChallenge(*l, used, challenges, kind, QStringLiteral("AUTO"), QString(),
                                                     true, nAuto, 6, 4, trace);
            athlePleinAirChallengesPlaces(challenges);
            for (const auto &c : challenges) {
                QStringList p;
                for (const auto &e : c.second->participants)
                    p << QString::number(e.second->data.identifiant);
                // One line per challenge: key, place and the identifiers of the participants in
                // their order. It has to be built here because the list is cleared for the next
                // kind.
                lignes << c.first + QLatin1Char('@') + QString::number(c.second->place) + QLatin1Char(':') +
                              p.join(QLatin1Char(','));
            }
        }
        return lignes;
    };
    // without a trace the search decides the same
    EXPECT_EQ(calcul(nullptr), calcul(&feedback));
    const QStringList lignes = calcul(&feedback);
    // The earlier calls have already added to the trace. After this clear, the next call leaves
    // the trace of exactly one run, the one that is counted and hashed below.
    feedback.slCurrent.clear();
    EXPECT_EQ(calcul(&feedback), lignes);
    // Joins the lines and hashes them, so a change in one character, in the order or in the number
    // of lines gives another digest. It cannot tell which line differs; for that, compare the
    // lists themselves.
    const auto digest = [](const QStringList &l) {
        return QCryptographicHash::hash(l.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .toStdString();
    };
    // The sizes are checked apart from the digests and give a first hint when something moves. 300
    // used over 60 challenges makes five each on average.
    EXPECT_EQ(lignes.size(), 60);
    EXPECT_EQ(used.size(), 300);
    EXPECT_EQ(digest(lignes), "49a6b52ace0bfab339fad18be790f49df8a941d7");
    EXPECT_EQ(feedback.slCurrent.size(), 9302);
    EXPECT_EQ(digest(feedback.slCurrent), "72c43a044ec0a90f14d47bc931da9619b1418354");
    // the set meets both refusals of the search
    EXPECT_FALSE(feedback.slCurrent.filter(QStringLiteral("trop de monde dans ce groupe")).isEmpty());
    EXPECT_FALSE(feedback.slCurrent.filter(QStringLiteral("NON meilleure performance")).isEmpty());
}

// The challenge step of the calculation (entries already in their challenge
// sub-championships): formed then automatic challenges, the relays of both
// passes, and the trophy on the four lists.
TEST_F(AthlePleinAirChallengesTest, CalculationFormedThenAutomatic)
{
    setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("FORMEE_ET_AUTO"));
    // team 1 of AS1: four runners, F0 also in a jump without team
    for (int i = 0; i < 4; ++i)
        entry(QStringLiteral("F%1").arg(i), i < 2 ? M100 : M1000, 20, 1).equipe.bonus = 0;
    // The fifth entry, read back below as item(4). With the four jumpers of AS1 it makes the five
    // that a jumps challenge needs.
    entry(QStringLiteral("F0"), HAUTEUR, 30);
    // AS1 without team: five runners (F0 again, refused in the automatic runs) and four jumpers
    entry(QStringLiteral("F0"), H80, 40);
    for (int i = 0; i < 5; ++i)
        entry(QStringLiteral("G%1").arg(i), i < 3 ? H80 : M1000, 15);
    for (int i = 0; i < 4; ++i)
        entry(QStringLiteral("S%1").arg(i), i < 2 ? LONGUEUR : TRIPLE, 12);
    // a medley relay of team 1
    for (int i = 0; i < 4; ++i) {
        // The four rows share relay id 5 and so form one relay of four runners, not four relays.
        rInscription &r = entry(QStringLiteral("F%1").arg(i), MEDLEY, 9, 1);
        r.relais.id = 5;
        r.relais.nom = QStringLiteral("Relais A");
        r.relais.is_correct_relais = RELAIS_CORRECT;
    }
    TRgAthlePleinAirResultats r;
    r.calculateResultats_Challenges(*l, &feedback);

    // The formed team of four at 20 points makes 80 and the automatic one of five at 15 makes 75,
    // so the formed team is expected first.
    ASSERT_EQ(r.challenges.courses.size(), 2u) << feedback.slCurrent.join(u'\n').toStdString();
    EXPECT_EQ(r.challenges.courses[0].second->data.equipe.nom, QStringLiteral("Equipe 1"));
    const auto &autoCourses = *r.challenges.courses[1].second;
    EXPECT_TRUE(autoCourses.data.equipe.auto_);
    // F0 has already run for team 1, so his 40 points in the hurdles must not strengthen the
    // automatic team, although that entry has no team of its own.
    for (const auto &m : autoCourses.membres)
        EXPECT_NE(m.second->data.eleve.numec_eleve, QStringLiteral("F0"));
    ASSERT_EQ(r.challenges.sauts.size(), 1u);
    EXPECT_TRUE(r.challenges.sauts[0].second->isMembre(*l->item(4))); // F0's high jump
    EXPECT_EQ(r.challenges.relais.size(), 2u);                        // formed and automatic
    EXPECT_TRUE(r.challenges.lancers.empty());

    TRgAlthePleinAirTrophe trophe;
    // The four lists have the same type, so arguments in the wrong order would still compile. The
    // order is jumps, throws, races, relays.
    trophe.calculate(r.challenges.sauts, r.challenges.lancers, r.challenges.courses, r.challenges.relais);
    ASSERT_EQ(trophe.associations.size(), 1u);
    const auto &a = *trophe.associations[0].second;
    EXPECT_EQ(a.trophe.place, 1);
    // The relay appears in both passes but adds its 9 points once, and not once per runner. The
    // empty throws list adds nothing.
    EXPECT_EQ(a.trophe.points, a.getPoints(apac_Courses) + a.getPoints(apac_Sauts) + 9);
    EXPECT_EQ(a.getRelais(apac_Relai_medley), QStringLiteral("Relais A"));
}

TEST_F(AthlePleinAirChallengesTest, NoChallengesTable)
{
    const struct {
        const char *name;
        eChampionnatSports kind;
        const char *mode;
        bool errorLine;
    } cases[] = {
        {"BM", cs_AthlePleinAir_BM, "AUTO", false},
        {"NONE", cs_AthlePleinAir_CJ, "NONE", false},
        {"mode inconnu", cs_AthlePleinAir_CJ, "EQUIPES", true},
    };
    for (const auto &c : cases) {
        // The championship is chosen first because the parameter set on the next line belongs to
        // the current one.
        championnat(c.kind, CHAMPIONNAT + int(c.kind));
        setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_EQUIPE, QString::fromUtf8(c.mode));
        l = TBusinessClass::createEmpty<TInscriptions>();
        for (int i = 0; i < 6; ++i)
            entry(QStringLiteral("N%1").arg(i), M100, 10);
        // Errors accumulate in the feedback, so it is emptied for the count of error lines to
        // concern this case alone.
        feedback = {};
        TRgAthlePleinAirResultats r;
        r.trace_equipes = false;
        r.calculateResultats(*l, &feedback);
        EXPECT_TRUE(r.challenges.courses.empty()) << c.name;
        // An unknown mode does not stop the calculation with an exception: it ends as one line in
        // slError, with no challenges.
        EXPECT_EQ(feedback.slError.filter(QStringLiteral("Message d'erreur : sTypeChallenge inconnue EQUIPES")).size(),
                  c.errorLine ? 1 : 0)
            << c.name;
    }
}

TEST_F(AthlePleinAirChallengesTest, TrophyOrderAndRelays)
{
    // hand-made challenges: AS1 and AS2 tie, AS3 only unranked, AS4 two relays of 12
    const auto challenge = [&](const char *assoc, const char *sigle, enumAthlePleinAirChallenge kind, int points) {
        // Fills in what the trophy reads and nothing else, so its rules are tested without running
        // a calculation.
        auto c = std::make_unique<TRgAthlePleinAirChallenge>();
        c->data.association.numec = QString::fromUtf8(assoc);
        c->data.association.sigle = QString::fromUtf8(sigle);
        c->data.type_challenge = kind;
        c->points = points;
        // Starts like a real key, with 99999 - points in five digits: 70 points give 99929, which
        // sorts ahead of 99949 for 50.
        c->identifiant = QStringLiteral("%1").arg(99999 - points, 5, 10, QLatin1Char('0')) + QString::fromUtf8(sigle);
        return c;
    };
    TAthlePleinAirChallenges courses, sauts, lancers, relais;
    const auto add = [](TAthlePleinAirChallenges &list, std::unique_ptr<TRgAthlePleinAirChallenge> c) {
        // The key is copied before the challenge is moved into the list, since c can no longer be
        // read after the move.
        QString key = c->identifiant;
        list.emplace_back(std::move(key), std::move(c));
    };
    // Each association has its weaker result first and ZED is added before ABC, so keeping the
    // first one met, or the order of arrival, would give other rows than those expected.
    add(courses, challenge("AS2", "ZED", apac_Courses, 50));
    add(courses, challenge("AS1", "ABC", apac_Courses, 50));
    add(courses, challenge("AS1", "ABC", apac_Courses, 70)); // the better one counts
    add(courses, challenge("AS2", "ZED", apac_Courses, 70));
    add(sauts, challenge("AS3", "NUL", apac_Sauts, 0));
    const auto relay = [&](const char *assoc, const char *sigle, int points, int correct) {
        auto c = challenge(assoc, sigle, apac_Relai_medley, 0);
        rInscription &r = entry(QStringLiteral("R%1").arg(l->count()), MEDLEY, points);
        // For a relay the trophy takes the points from the participant's entry; the challenge
        // itself is built with 0.
        r.challenge.points = points;
        // The count is read after the entry was added, so the first relay is "Relais 1".
        r.relais.nom = QStringLiteral("Relais %1").arg(l->count());
        r.relais.is_correct_relais = correct;
        c->participants.emplace_back(QString(), l->item(l->count() - 1));
        c->relais_correct = correct == RELAIS_CORRECT;
        add(relais, std::move(c));
    };
    relay("AS4", "MID", 12, RELAIS_CORRECT);
    relay("AS4", "MID", 12, RELAIS_CORRECT); // the first of two equal relays is kept
    relay("AS5", "BAD", 8, RELAIS_INCORRECT);
    TRgAlthePleinAirTrophe trophe;
    trophe.calculate(sauts, lancers, courses, relais);
    QStringList rows;
    for (const auto &a : trophe.associations)
        rows << QStringLiteral("%1 %2 %3")
                    .arg(a.second->association.sigle)
                    .arg(a.second->trophe.place)
                    .arg(a.second->trophe.points);
    // Two firsts push the next association to place 3. AS3, whose one challenge scores 0, gets no
    // row, and the incorrect relay of BAD is worth 1 point instead of its 8.
    EXPECT_EQ(rows, QStringList({"ABC 1 70", "ZED 1 70", "MID 3 12", "BAD 4 1"}));
    EXPECT_EQ(trophe.associations[2].second->getRelais(apac_Relai_medley), QStringLiteral("Relais 1"));
    std::vector<std::unique_ptr<TRgAlthePleinAirTrophe_Association>> working;
    // 7 as second argument has to raise a logic_error.
    EXPECT_THROW(TRgAlthePleinAirTrophe::addEquipe(*courses[0].second, 7, working), std::logic_error);
}

TEST_F(AthlePleinAirChallengesTest, LabelsAreComparedAsTokens)
{
    // groups in another case, with a trailing blank or accents still count; a 4x100 m is no medley
    const char *groupes[] = {"vitesse", "Haies ", "DISTANCE", "Vitésse"};
    // All four run the same event and differ by the spelling of their group, so a spelling that
    // failed to match would leave fewer than the four members races need.
    for (int i = 0; i < 4; ++i)
        entry(QStringLiteral("T%1").arg(i), M100, 10, 3).groupes = QString::fromUtf8(groupes[i]);
    run(apac_Courses, "FORMEE", false);
    ASSERT_EQ(challenges.size(), 1u);
    EXPECT_EQ(challenges[0].second->membres.size(), 4u);
    EXPECT_EQ(challenges[0].second->points, 40);

    challenges.clear();
    for (const char *epreuve : {"Relais Medley", "4X100M"}) {
        // Both entries are marked as relays by entry(), so the label set below is the one thing
        // that tells the medley from the 4x100 m.
        rInscription &r = entry(QStringLiteral("X"), MEDLEY, 10, 3);
        r.epreuve.libelle = QString::fromUtf8(epreuve);
        // Separate relay ids, otherwise the two entries would be taken as runners of one relay.
        r.relais.id = r.identifiant;
    }
    run(apac_Relai_medley, "FORMEE", false);
    ASSERT_EQ(challenges.size(), 1u);
    EXPECT_EQ(challenges[0].second->participants.front().second->data.epreuve.libelle, QStringLiteral("Relais Medley"));
}

// Through the whole calculation (rankings, teams, then challenges) of a CJ
// championship of formed teams.
TEST_F(AthlePleinAirChallengesTest, CalculationFillsTheFourListsAndTheTrophy)
{
    setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
    // Five runners, five jumpers and four throwers, all in team 1: enough in each family for a
    // ranked challenge from the same team.
    const std::pair<const char *, TEpreuve> membres[] = {
        {"C0", M100},    {"C1", M100},     {"C2", H80},     {"C3", M1000},  {"C4", M1000},
        {"S0", HAUTEUR}, {"S1", LONGUEUR}, {"S2", TRIPLE},  {"S3", PERCHE}, {"S4", PERCHE},
        {"L0", POIDS},   {"L1", DISQUE},   {"L2", JAVELOT}, {"L3", POIDS}};
    for (const auto &[numec, epreuve] : membres)
        entry(QString::fromUtf8(numec), epreuve, 10, 1);
    for (int i = 0; i < 4; ++i) {
        // C0 to C3 also run the relay for the same team, which does not take them out of the races
        // challenge: it still scores 50.
        rInscription &r = entry(QStringLiteral("C%1").arg(i), MEDLEY, 12, 1);
        r.relais.id = 9;
        r.relais.nom = QStringLiteral("Medley 1");
        r.relais.is_correct_relais = RELAIS_INDEFINI; // checked by the challenge, not raised on by the trophy
    }
    TRgAthlePleinAirResultats r;
    r.trace_equipes = false;
    r.calculateResultats(*l, &feedback);
    // Checked before the lists, because the calculation reports failures here instead of raising
    // them, and the text tells why a list is empty.
    EXPECT_TRUE(feedback.slError.isEmpty()) << feedback.slError.join(u'\n').toStdString();
    // 10 points per member give 50, 50 and 40. The relay challenge itself stays at 0 although its
    // runners carry 12.
    const std::pair<const TAthlePleinAirChallenges *, int> listes[] = {
        {&r.challenges.courses, 50}, {&r.challenges.sauts, 50}, {&r.challenges.lancers, 40}, {&r.challenges.relais, 0}};
    for (const auto &[liste, points] : listes) {
        ASSERT_EQ(liste->size(), 1u);
        EXPECT_EQ(liste->front().second->points, points);
        EXPECT_EQ(liste->front().second->place, 1);
    }
    TRgAlthePleinAirTrophe trophe;
    trophe.calculate(r.challenges.sauts, r.challenges.lancers, r.challenges.courses, r.challenges.relais);
    ASSERT_EQ(trophe.associations.size(), 1u);
    // The relay's 12 points enter at this stage, once for the four runners, for a total of 152.
    EXPECT_EQ(trophe.associations[0].second->trophe.points, 50 + 50 + 40 + 12);
}

} // namespace

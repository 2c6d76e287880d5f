/*
 * Checks how runners are grouped into cross-country teams, how their places are added up and how
 * the teams of a race are ranked. EquipesRunner turns a small table of runners into entries in
 * memory and makes finishers from them; TFinishersEquipes builds the teams from these, and decrit
 * flattens the outcome to strings that are compared in order. A second, slower telling of the same
 * steps, litteral, is compared with the builder on random races. Both write an automatic team into
 * the finisher, so each needs finishers of its own.
 */
#include "sports/cross/rules/uFinishersEquipes.h"

#include "core/uTools.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/cross/rules/uFinishers.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>

namespace {

// The one event shared by the entries of these tests; races differ by their competition number
// only.
constexpr int EP = 10;

// One row of a test table, filled by position, so the field order matters. With the two defaults,
// {"A1", 1, "AS1", 7, 1} is a runner of team 7 who arrived first and has no state.
struct Coureur {
    const char *numec;
    int competition;
    const char *association; // "AS1" (ASA), "AS2" (ASB), "AS3" (ABC)
    int equipe;              // 0: none
    int place;
    int etat = 0;
    bool arrive = true;
};

// Every runner arrived or has a state unless told; relays are in race 9.
class EquipesRunner {
public:
    // Declared before the finishers, which are made from its list: members are destroyed in
    // reverse order, so the list outlives them.
    TInscriptionsMemory m;
    std::unique_ptr<TFinishers> finishers;

    explicit EquipesRunner(const std::vector<Coureur> &coureurs)
    {
        m.kind(cs_Cross);
        for (const Coureur &c : coureurs) {
            // A reference to the stored entry, so the assignments below change the list itself.
            // They must be done before the finishers are created from it.
            rInscription &r =
                m.add(QLatin1String(c.numec), QStringLiteral("G"), c.competition, EP, c.competition == 9 ? 1 : 0);
            const QString as = QLatin1String(c.association);
            r.eleve.association.numec = as;
            // The short name becomes the start of an automatic team's name, as in "ASA_A1". A code
            // other than AS1 and AS2 reads as ABC.
            r.eleve.association.sigle = as == QLatin1String("AS1")   ? QStringLiteral("ASA")
                                        : as == QLatin1String("AS2") ? QStringLiteral("ASB")
                                                                     : QStringLiteral("ABC");
            r.eleve.association.nom = QStringLiteral("Association ") + r.eleve.association.sigle;
            // Team 7 gets the name "EQ7" and the outside number 500007; with 0 the entry keeps the
            // team that add gave it.
            if (c.equipe > 0) {
                r.equipe.id = c.equipe;
                r.equipe.tessor_id = c.equipe + 500000;
                r.equipe.nom = QStringLiteral("EQ%1").arg(c.equipe);
            }
            // Place and state are set even for a runner who did not arrive, so a table can
            // describe a place without an arrival.
            crossOf(r).rang = c.place;
            crossOf(r).etat = c.etat;
            if (c.arrive)
                crossOf(r).date_heure_arrivee = TDateTime::fromDate(QDate(2026, 11, 5));
        }
        finishers =
            TFinishers::createWithParams(QStringLiteral("S1"), m.l.get(), EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
    }
};

// Writes the members in list order as "numec:points", for instance "A1:1 A2:2". An empty list
// gives an empty text, hence "[|A1:0 A2:0]" for a team nobody counts for.
QString membres(const std::vector<std::unique_ptr<TFinisherEquipeParticipant>> &l)
{
    QStringList s;
    for (const auto &p : l)
        s << p->inscription().eleve.numec_eleve + QLatin1Char(':') + QString::number(p->points);
    return s.join(QLatin1Char(' '));
}

// The one format for the builder's teams and for those of litteral, so that the two can be
// compared as text. A first team of places 1 to 4 with a fifth runner reads "C1 EQ7(7) #1 10/4
// [A1:1 A2:2 A3:3 A4:4|A5:0]".
QString decrit(int competition, int id, const QString &nom, int rang, int points, int dernier, const QString &calcul,
               const QString &hors)
{
    // The name is argument 2 and the number argument 3, the reverse of the parameters. The two
    // member lists go in with a single call, so text in the first is not searched for place
    // markers.
    return QStringLiteral("C%1 %2(%3) #%4 %5/%6 [%7|%8]")
        .arg(competition)
        .arg(nom)
        .arg(id)
        .arg(rang)
        .arg(points)
        .arg(dernier)
        .arg(calcul, hors);
}

QString decrit(const TFinisherEquipe &t)
{
    return decrit(t.competition.id, t.identifiant, t.nom, t.rang, t.points, t.points_dernier_membre,
                  membres(t.participants.calcul), membres(t.participants.hors_calcul));
}

// Ranked teams come first, then the unranked ones marked "NP ". The order inside both lists is
// part of what the tests check.
QStringList decrit(const TFinishersEquipes &e)
{
    QStringList l;
    for (const auto &t : e.equipes)
        l << decrit(*t);
    for (const auto &t : e.non_partantes)
        l << QStringLiteral("NP ") + decrit(*t);
    return l;
}

TEST(FinishersEquipesTest, TeamsAreFormedCountedAndRankedPerRace)
{
    const struct Case {
        const char *what;
        QString mode;
        // The most members a team takes while it is being formed, and how many of them give their
        // place as points.
        int taille, compte;
        std::vector<Coureur> coureurs;
        QStringList expected;
    } cases[] = {
        {"six arrived: four counted, the fifth out of calculation, the sixth left out",
         CROSS_EQUIPE_FORMEE,
         5,
         4,
         {{"A6", 1, "AS1", 7, 6},
          {"A1", 1, "AS1", 7, 1},
          {"A2", 1, "AS1", 7, 2},
          {"A3", 1, "AS1", 7, 3},
          {"A4", 1, "AS1", 7, 4},
          {"A5", 1, "AS1", 7, 5}},
         {QStringLiteral("C1 EQ7(7) #1 10/4 [A1:1 A2:2 A3:3 A4:4|A5:0]")}},
        {"20 points each: the smaller last counted place first, though made second",
         CROSS_EQUIPE_FORMEE,
         5,
         4,
         {{"Y1", 1, "AS2", 2, 1},
          {"Y2", 1, "AS2", 2, 2},
          {"X1", 1, "AS1", 1, 3},
          {"X2", 1, "AS1", 1, 4},
          {"X3", 1, "AS1", 1, 6},
          {"X4", 1, "AS1", 1, 7},
          {"Y3", 1, "AS2", 2, 8},
          {"Y4", 1, "AS2", 2, 9}},
         {QStringLiteral("C1 EQ1(1) #1 20/7 [X1:3 X2:4 X3:6 X4:7|]"),
          QStringLiteral("C1 EQ2(2) #2 20/9 [Y1:1 Y2:2 Y3:8 Y4:9|]")}},
        {"all equal: the team made first ranks first",
         CROSS_EQUIPE_FORMEE,
         5,
         4,
         {{"Y1", 1, "AS2", 2, 2},
          {"Y2", 1, "AS2", 2, 3},
          {"Y3", 1, "AS2", 2, 7},
          {"Y4", 1, "AS2", 2, 8},
          {"X1", 1, "AS1", 1, 1},
          {"X2", 1, "AS1", 1, 4},
          {"X3", 1, "AS1", 1, 7},
          {"X4", 1, "AS1", 1, 8}},
         {QStringLiteral("C1 EQ1(1) #1 20/8 [X1:1 X2:4 X3:7 X4:8|]"),
          QStringLiteral("C1 EQ2(2) #2 20/8 [Y1:2 Y2:3 Y3:7 Y4:8|]")}},
        {"three arrived of four counted: not ranked, listed with its members and its runner with a state",
         CROSS_EQUIPE_FORMEE,
         5,
         4,
         {{"A1", 1, "AS1", 7, 1},
          {"A2", 1, "AS1", 7, 2},
          {"A3", 1, "AS1", 7, 3},
          {"A4", 1, "AS1", 7, 0, PARTICIPANT_ETAT_ABANDON, false},
          {"A5", 1, "AS1", 7, 0, 0, false}},
         {QStringLiteral("NP C1 EQ7(7) #0 6/3 [A1:1 A2:2 A3:3|A5:0 A4:0]")}},
        {"a ranked team takes its runners without arrival out of calculation",
         CROSS_EQUIPE_FORMEE,
         5,
         2,
         {{"A1", 1, "AS1", 7, 1}, {"A2", 1, "AS1", 7, 2}, {"A3", 1, "AS1", 7, 0, 0, false}},
         {QStringLiteral("C1 EQ7(7) #1 3/2 [A1:1 A2:2|A3:0]")}},
        {"per association, cut at the team size, numbered by the one counter; a state makes no member",
         CROSS_EQUIPE_AUTO,
         2,
         1,
         {{"A1", 1, "AS1", 0, 1},
          {"A2", 1, "AS1", 0, 2},
          {"A3", 1, "AS1", 0, 3},
          {"C1", 1, "AS3", 9, 4},
          {"C2", 1, "AS3", 0, 5, PARTICIPANT_ETAT_DISQUALIFIE, false}},
         {QStringLiteral("C1 ASA_A1(1) #1 1/1 [A1:1|A2:0]"), QStringLiteral("C1 ASA_A2(2) #2 3/3 [A3:3|]"),
          QStringLiteral("C1 ABC_A3(3) #3 4/4 [C1:4|]")}},
        {"a runner without team fills its association's formed team before an automatic one is made",
         CROSS_EQUIPE_FORMEE_ET_AUTO,
         5,
         4,
         {{"A1", 1, "AS1", 7, 1},
          {"A2", 1, "AS1", 7, 2},
          {"A3", 1, "AS1", 7, 3},
          {"B1", 1, "AS2", 0, 4},
          {"A4", 1, "AS1", 0, 5},
          {"A5", 1, "AS1", 0, 6},
          {"A6", 1, "AS1", 0, 7}},
         {QStringLiteral("C1 EQ7(7) #1 11/5 [A1:1 A2:2 A3:3 A4:5|A5:0]")}},
        {"relay races make no team; each race ranks from 1",
         CROSS_EQUIPE_AUTO,
         5,
         1,
         {{"R1", 9, "AS1", 0, 1},
          {"R2", 9, "AS1", 0, 1},
          {"A1", 1, "AS1", 0, 2},
          {"B1", 1, "AS2", 0, 1},
          {"D1", 2, "AS1", 0, 3},
          {"E1", 2, "AS2", 0, 4}},
         {QStringLiteral("C1 ASB_A1(1) #1 1/1 [B1:1|]"), QStringLiteral("C1 ASA_A2(2) #2 2/2 [A1:2|]"),
          QStringLiteral("C2 ASA_A3(3) #1 3/3 [D1:3|]"), QStringLiteral("C2 ASB_A4(4) #2 4/4 [E1:4|]")}},
        {"a size and a counted number below 1 read as 5 and 4",
         CROSS_EQUIPE_FORMEE,
         0,
         -1,
         {{"A1", 1, "AS1", 7, 1},
          {"A2", 1, "AS1", 7, 2},
          {"A3", 1, "AS1", 7, 3},
          {"A4", 1, "AS1", 7, 4},
          {"A5", 1, "AS1", 7, 5},
          {"A6", 1, "AS1", 7, 6}},
         {QStringLiteral("C1 EQ7(7) #1 10/4 [A1:1 A2:2 A3:3 A4:4|A5:0]")}},
        {"an automatic team is never taken for the formed team of the same number",
         CROSS_EQUIPE_FORMEE_ET_AUTO,
         5,
         1,
         {{"B1", 1, "AS2", 0, 1}, {"A1", 1, "AS2", 1, 0, 0, false}, {"A2", 1, "AS2", 1, 0, 0, false}},
         {QStringLiteral("C1 ASB_A1(1) #1 1/1 [B1:1|]"), QStringLiteral("NP C1 EQ1(1) #0 0/0 [|A1:0 A2:0]")}},
    };
    // New finishers for each case, because a ranking leaves automatic teams in them.
    for (const Case &c : cases) {
        EquipesRunner run(c.coureurs);
        TFinishersEquipes e;
        e.initWith(*run.finishers, c.mode, c.taille, c.compte);
        EXPECT_EQ(decrit(e), c.expected) << c.what;
    }
}

// ---- The steps as they are told, one scan of every list per step.

struct LEquipe {
    // The last field is the place of the last counted member, which separates teams with equal
    // points.
    int competition = 0, id = 0, rang = 0, points = 0, dernier = 0;
    QString nom, association;
    bool automatique = false;
    QStringList calcul, hors;
    // Counted and uncounted members both fill a team, so a size of 5 with 4 counted leaves room
    // for one more.
    int membres() const { return int(calcul.size() + hors.size()); }
};

// The list is a copy that may be cut and sorted, but its pointers lead to the caller's finishers,
// whose team is written below. The finishers must not have been ranked before, or their automatic
// teams would be recorded as formed ones.
QStringList litteral(std::vector<TFinisher *> list, const QString &mode, int taille, int compte)
{
    // A state is enough without an arrival. A runner with neither is left aside until the teams
    // are ranked.
    const auto correct = [](const TFinisher *f) {
        return crossOf(*f->data.inscription).etat != 0 || !crossOf(*f->data.inscription).date_heure_arrivee.isNull();
    };
    std::erase_if(list, [](const TFinisher *f) { return f->data.inscription->competition.is_relais; });
    const auto key1 = [](int c, int t) { return leadPrefixeIntChar(c, 10) + leadPrefixeIntChar(t, 10); };
    QStringList keys;
    // The first finisher seen for the key at the same index. The two lists grow together, so an
    // entry of one must not be removed without the other.
    std::vector<TFinisher *> recorded;
    // Done before the sort and before any automatic team is given: only formed teams are recorded,
    // in the order of the incoming list, which is also the order of the "NP" lines.
    if (mode != CROSS_EQUIPE_AUTO)
        for (TFinisher *f : list) {
            const rInscription &e = *f->data.inscription;
            const int equipe = f->data.equipe.id;
            if (equipe > 0 && !keys.contains(key1(e.competition.id, equipe))) {
                keys << key1(e.competition.id, equipe);
                recorded.push_back(f);
            }
        }
    // Sorts by race, then state, place and student. Runners without a state come before those with
    // one, so they take the places in a team first.
    const auto key2 = [](const TFinisher *f) {
        const rInscription &e = *f->data.inscription;
        return leadPrefixeIntChar(e.competition.id, 8) + leadPrefixeIntChar(crossOf(e).etat, 2) +
               leadPrefixeIntChar(crossOf(e).rang, 6) + e.eleve.numec_eleve;
    };
    std::stable_sort(list.begin(), list.end(), [&](TFinisher *a, TFinisher *b) { return key2(a) < key2(b); });
    // Adds a runner to a team in one of three ways: counted with his place, beyond the counted
    // number with 0, or, without arrival or with a state, out of calculation with the place he
    // has. The last kind is dropped if he has no formed team or the mode is automatic.
    const auto join = [&](TFinisher *f, LEquipe &t) {
        const bool sans = f->data.cross.etat != 0 || f->data.cross.date_heure_arrivee.isNull();
        const QString n = f->data.inscription->eleve.numec_eleve;
        if (sans) {
            if (mode == CROSS_EQUIPE_AUTO || f->data.equipe.id <= 0)
                return;
            t.hors << n + QStringLiteral(":") + QString::number(f->data.cross.rang);
        } else if (t.calcul.size() < compte) {
            // Runners come in order of place, so the last one counted has the highest: 3, 4, 6 and
            // 7 give 20 points and a last place of 7.
            t.points += f->data.cross.rang;
            t.dernier = f->data.cross.rang;
            t.calcul << n + QStringLiteral(":") + QString::number(f->data.cross.rang);
        } else
            t.hors << n + QStringLiteral(":0");
    };
    std::vector<std::unique_ptr<LEquipe>> made;
    // One counter for all races, also advanced by formed teams. An automatic team made after one
    // formed team is therefore number 2.
    int counter = 1;
    for (TFinisher *f : list) {
        const rInscription &e = *f->data.inscription;
        auto &equipe = f->data.equipe; // the team the builder gives it, as the finisher's own
        // A runner with a state passes here. In automatic mode he may open a team that stays
        // without members; it uses up a number but is too small to be ranked.
        if (!correct(f) || (mode == CROSS_EQUIPE_FORMEE && equipe.id <= 0))
            continue;
        LEquipe *found = nullptr;
        bool room = true, take = false;
        for (auto &t : made) {
            if (t->competition != e.competition.id)
                continue;
            const bool asso = t->association == e.eleve.association.numec;
            // Looks for the first team of the same race and association with room. In the mixed
            // mode that may be a formed one: A4, fifth, joins EQ7 and brings it to 1+2+3+5 = 11
            // points.
            if (mode == CROSS_EQUIPE_AUTO || (mode == CROSS_EQUIPE_FORMEE_ET_AUTO && equipe.id <= 0)) {
                if (asso && t->membres() < taille) {
                    found = t.get();
                    take = true;
                    break;
                }
            } else if (t->id == equipe.id && (mode == CROSS_EQUIPE_FORMEE || asso)) {
                // A formed team is found by its number; the mixed mode also wants the same
                // association.
                found = t.get();
                room = t->membres() < taille;
                break;
            }
        }
        if (found) {
            if (room)
                join(f, *found);
            // The finisher keeps the team he was put in, which the later passes compare by number.
            if (take) {
                equipe.id = found->id;
                equipe.nom = found->nom;
            }
            // Also reached when the formed team is full: the extra runner is left out and makes no
            // second team.
            continue;
        }
        auto t = std::make_unique<LEquipe>();
        t->competition = e.competition.id;
        t->association = e.eleve.association.numec;
        if (mode != CROSS_EQUIPE_AUTO && equipe.id > 0) {
            t->id = equipe.id;
            t->nom = equipe.nom;
        } else {
            t->id = counter;
            t->nom = e.eleve.association.sigle + QStringLiteral("_A") + QString::number(counter);
            t->automatique = true;
            equipe.id = t->id;
            equipe.nom = t->nom;
        }
        ++counter;
        join(f, *t);
        made.push_back(std::move(t));
    }
    std::vector<LEquipe *> equipes;
    // An insertion sort over the teams in the order they were made. The comparison is strict, so
    // of two equal teams the one made first stays ahead.
    for (auto &t : made) {
        if (t->calcul.size() < compte)
            continue;
        auto at = std::find_if(equipes.begin(), equipes.end(), [&](LEquipe *x) {
            return x->competition == t->competition &&
                   (x->points > t->points || (x->points == t->points && x->dernier > t->dernier));
        });
        equipes.insert(at, t.get());
    }
    int rang = 0;
    for (size_t i = 0; i < equipes.size(); ++i) {
        // The key of a ranked team is emptied, not removed, to keep the indexes in step with
        // recorded. What remains are the formed teams without a rank.
        const qsizetype k = keys.indexOf(key1(equipes[i]->competition, equipes[i]->id));
        if (k >= 0)
            keys[k].clear();
        // Teams of a race follow each other here, so the rank restarts at 1 whenever the race
        // changes.
        rang = i > 0 && equipes[i - 1]->competition == equipes[i]->competition ? rang + 1 : 1;
        equipes[i]->rang = rang;
    }
    QStringList out;
    for (LEquipe *t : equipes) {
        // The team size is not checked for these late members, who were skipped while the teams
        // were formed.
        for (TFinisher *f : list)
            if (f->data.inscription->competition.id == t->competition && f->data.equipe.id == t->id && !correct(f))
                join(f, *t);
        out << decrit(t->competition, t->id, t->nom, t->rang, t->points, t->dernier, t->calcul.join(QLatin1Char(' ')),
                      t->hors.join(QLatin1Char(' ')));
    }
    // Builds each unranked team again from all its runners, whatever the size. Three arrivals out
    // of four needed give rank 0 and 6/3, with the others out of calculation.
    for (qsizetype k = 0; k < keys.size(); ++k) {
        if (keys.at(k).isEmpty())
            continue;
        const rInscription &r = *recorded[size_t(k)]->data.inscription;
        const auto &equipe = recorded[size_t(k)]->data.equipe;
        LEquipe t;
        t.competition = r.competition.id;
        for (TFinisher *f : list)
            if (f->data.inscription->competition.id == t.competition && f->data.equipe.id == equipe.id)
                join(f, t);
        out << QStringLiteral("NP ") + decrit(t.competition, equipe.id, equipe.nom, 0, t.points, t.dernier,
                                              t.calcul.join(QLatin1Char(' ')), t.hors.join(QLatin1Char(' ')));
    }
    return out;
}

// A finisher reads its entry where it is: the automatic team the ranking
// gives a runner is the finisher's, the caller's entry keeps its own, and a
// second ranking on the same finishers gives the same teams.
TEST(FinishersEquipesTest, AnAutomaticTeamStaysTheFinishersAndLeavesTheEntry)
{
    // With size 2, N1 and N2 fill ASA_A1. N3 is alone in formed team 1001, short of the two
    // counted members, so that team stays unranked.
    EquipesRunner a({{"N1", 1, "AS1", 0, 1}, {"N2", 1, "AS1", 0, 2}, {"N3", 1, "AS1", 1001, 3}});
    for (const auto &f : a.finishers->list)
        EXPECT_EQ(f->data.inscription, &f->inscription->data);
    TFinishersEquipes e;
    e.initWith(*a.finishers, CROSS_EQUIPE_FORMEE_ET_AUTO, 2, 2);
    const QStringList premier = decrit(e);
    QStringList equipes, entrees;
    for (const auto &f : a.finishers->list) {
        equipes << f->data.equipe.nom;
        entrees << f->inscription->data.equipe.nom;
    }
    EXPECT_EQ(equipes, (QStringList{"ASA_A1", "ASA_A1", "EQ1001"}));
    EXPECT_EQ(entrees, (QStringList{"", "", "EQ1001"}));
    // The finishers now carry ASA_A1; a ranking that took it for a formed team would give other
    // lines.
    TFinishersEquipes encore;
    encore.initWith(*a.finishers, CROSS_EQUIPE_FORMEE_ET_AUTO, 2, 2);
    EXPECT_EQ(decrit(encore), premier);
}

TEST(FinishersEquipesTest, AgreesWithTheStepsAsToldOnRandomRaces)
{
    // A fixed seed gives the same 300 races on every run, so a failing round can be found again.
    QRandomGenerator rnd(20261105);
    const char *associations[] = {"AS1", "AS2", "AS3"};
    for (int round = 0; round < 300; ++round) {
        // A Coureur only points to the characters of its numec; this list keeps them alive until
        // both runners below are built.
        std::vector<QByteArray> numecs;
        std::vector<Coureur> coureurs;
        const int n = 1 + int(rnd.bounded(40));
        numecs.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            numecs.push_back(QByteArray("N") + QByteArray::number(int(rnd.bounded(1000))) + QByteArray::number(i));
            // About one runner in ten is in the relay race, the others in races 1 to 3.
            const int competition = rnd.bounded(10) == 0 ? 9 : 1 + int(rnd.bounded(3));
            const bool equipe = rnd.bounded(3) != 0;
            const int etat = rnd.bounded(6) == 0 ? 1 + int(rnd.bounded(4)) : 0;
            // formed teams far above the automatic numbers
            coureurs.push_back({numecs.back().constData(), competition, associations[rnd.bounded(3)],
                                equipe ? 1000 + int(rnd.bounded(5)) : 0, int(rnd.bounded(30)), etat,
                                rnd.bounded(5) != 0});
        }
        const QString modes[] = {CROSS_EQUIPE_FORMEE, CROSS_EQUIPE_AUTO, CROSS_EQUIPE_FORMEE_ET_AUTO};
        const QString mode = modes[rnd.bounded(3)];
        const int taille = 1 + int(rnd.bounded(6));
        // Between 1 and the team size, so a full team can always reach the counted number.
        const int compte = 1 + int(rnd.bounded(taille));
        // Two equal sets of finishers, since each of the two rankings writes teams into its own.
        EquipesRunner a(coureurs), b(coureurs);
        TFinishersEquipes e;
        e.initWith(*a.finishers, mode, taille, compte);
        std::vector<TFinisher *> list;
        for (const auto &f : b.finishers->list)
            list.push_back(f.get());
        ASSERT_EQ(decrit(e), litteral(list, mode, taille, compte)) << "round " << round << " " << mode.toStdString();
    }
}

} // namespace

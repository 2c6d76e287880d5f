// The validity of an outdoor team scoring (one table of sets, status and
// text) and the best-team traversal: its tie rule, and the same answer as a
// plain traversal that judges every set again, on generated teams.

#include "sports/athletics/rules/rgAthlePleinAirEquipe.h"
#include "support/CurrentKind.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace {

// Builds teams in memory and checks two things on them: the status and text of a set, through
// athlePleinAir_getStatusPointage, and the best correct subset found by TAthlePleinAirRecherche.
// TEquipeMemoire turns TCot rows into participants that a TAthlePleinAirPointage judges by index.
// TPlain is the reference traversal: it walks the same sorted list over the same pointage, so both
// must meet the same improvements in the same order. Each test sets the current kind before
// anything is judged, since the rules applied depend on it.
struct TCot {
    const char *numec, *groupe, *epreuve;
    int points = 10;
    int ssChp = 1;
};

// Cotations and a relay of the students given, all of sub-championship 1 unless said.
class TEquipeMemoire {
public:
    // Owns what cotations points to. Holding unique_ptr keeps each participant at its address when
    // the vector grows, so the raw pointers stay valid as long as this object does.
    std::vector<std::unique_ptr<TAthlePleinAirParticipant>> owned;
    std::vector<const TAthlePleinAirParticipant *> cotations;
    TAthlePleinAirRelais relais;

    // Static, so the generated teams can build participants from computed strings without a TCot.
    // The competition name is CJG even in the BM cases: there the kind comes from setCurrentKind
    // alone.
    static std::unique_ptr<TAthlePleinAirParticipant> participant(const QString &numec, const QString &groupe,
                                                                  const QString &epreuve, int points, int ssChp)
    {
        auto p = std::make_unique<TAthlePleinAirParticipant>();
        p->eleve.numec = numec;
        p->eleve.nom = QStringLiteral("NOM") + numec;
        p->eleve.prenom = QStringLiteral("P") + numec;
        p->performance.groupe = groupe;
        p->performance.competition.nom = QStringLiteral("CJG");
        p->performance.epreuve.nom = epreuve;
        p->performance.points = points;
        p->sous_championnat_p.calcul_equipe.id = ssChp;
        p->sous_championnat_p.calcul_equipe.nom = QStringLiteral("SC%1").arg(ssChp);
        return p;
    }
    void add(const TCot &c)
    {
        owned.push_back(participant(QLatin1String(c.numec), QLatin1String(c.groupe), QString::fromUtf8(c.epreuve),
                                    c.points, c.ssChp));
        cotations.push_back(owned.back().get());
    }
    // A member is a separate participant with 0 points, in the group RELAIS. Only its numec ties
    // it to the student's cotations, so a member such as S7 can exist without having one.
    void membre(const QString &numec, int ssChp = 1)
    {
        relais.membres.emplace_back(numec,
                                    participant(numec, QStringLiteral("RELAIS"), QStringLiteral("4X100M"), 0, ssChp));
    }
};

// CJ, 6 students of 2 cotations, 4 in each family; runs all speed.
const TCot kCJ12[] = {
    {"S1", "VITESSE", "100M"},   {"S1", "SAUTS", "Longueur"}, {"S2", "VITESSE", "100M"},  {"S2", "SAUTS", "Hauteur"},
    {"S3", "VITESSE", "200M"},   {"S3", "LANCERS", "Poids"},  {"S4", "VITESSE", "200M"},  {"S4", "LANCERS", "Disque"},
    {"S5", "SAUTS", "Longueur"}, {"S5", "LANCERS", "Poids"},  {"S6", "SAUTS", "Hauteur"}, {"S6", "LANCERS", "Disque"},
};

// The first cotations given, then those of kCJ12 from `depuis` on.
std::vector<TCot> puisCJ12(std::initializer_list<TCot> debut, size_t depuis)
{
    // depuis is an index into kCJ12, so passing as many rows as are skipped keeps the total at 12.
    // With 4, the rows of S1 and S2 are replaced; with 7, the list resumes at S4's Disque.
    std::vector<TCot> v(debut);
    v.insert(v.end(), std::begin(kCJ12) + long(depuis), std::end(kCJ12));
    return v;
}

TEST(AthlePleinAirPointageTest, StatusAndTextOfEachKindOfSet)
{
    // The texts are compared whole, including line breaks and double spaces, so a change of
    // wording in the rules has to be made here too. Most cases alter one aspect of a team: the
    // first takes only 9 rows of kCJ12, one under the minimum of 10, and the last has four
    // distinct speed races (50M, 80M, 100M, 120M) where 3 are allowed.
    const struct {
        const char *nom;
        eChampionnatSports kind;
        std::vector<TCot> cotations;
        std::vector<std::pair<const char *, int>> relais; // numec, sub-championship
        eTypePointage status;
        const char *texte;
    } cases[] = {
        {"9 cotations",
         cs_AthlePleinAir_CJ,
         {kCJ12, kCJ12 + 9},
         {{"S1", 1}},
         tp_Incomplete,
         "trop peu de performance pour une équipe (moins de 10)"},
        {"CJ: 4 runs, all of the speed group",
         cs_AthlePleinAir_CJ,
         {std::begin(kCJ12), std::end(kCJ12)},
         {{"S1", 1}, {"S2", 1}, {"S3", 1}, {"S4", 1}},
         tp_Incomplete,
         "COURSES : le nombre de groupes différentes (1, minimum = 2) n'est pas suffisant avec les cotations\r\n"
         "    - Aucune cotation dans le groupe de haies\r\n    - Aucune cotation dans le groupe de distance"},
        {"CJ: a hurdles race makes it correct",
         cs_AthlePleinAir_CJ,
         puisCJ12({{"S1", "VITESSE", "100M"},
                   {"S1", "SAUTS", "Longueur"},
                   {"S2", "HAIES", "80M Haies"},
                   {"S2", "SAUTS", "Hauteur"}},
                  4),
         {{"S1", 1}, {"S2", 1}, {"S3", 1}, {"S4", 1}},
         tp_Correct,
         ""},
        {"a relay member without cotation",
         cs_AthlePleinAir_CJ,
         puisCJ12({{"S1", "VITESSE", "100M"},
                   {"S1", "SAUTS", "Longueur"},
                   {"S2", "HAIES", "80M Haies"},
                   {"S2", "SAUTS", "Hauteur"}},
                  4),
         {{"S1", 1}, {"S2", 1}, {"S3", 1}, {"S7", 1}},
         tp_Incomplete,
         "RELAIS : le membre du relais (numec = S7) n'a pas de cotations dans un autre groupe"},
        {"a student with 4 cotations",
         cs_AthlePleinAir_CJ,
         {{"S1", "VITESSE", "100M"},
          {"S1", "SAUTS", "Longueur"},
          {"S2", "HAIES", "80M Haies"},
          {"S2", "SAUTS", "Hauteur"},
          {"S3", "VITESSE", "200M"},
          {"S3", "LANCERS", "Poids"},
          {"S3", "LANCERS", "Disque"},
          {"S4", "VITESSE", "200M"},
          {"S5", "SAUTS", "Longueur"},
          {"S5", "LANCERS", "Poids"},
          {"S3", "SAUTS", "Hauteur"},
          {"S6", "LANCERS", "Disque"}},
         {{"S1", 1}},
         tp_Incorrecte,
         "PARTICIPANTS NOMS3 PS3 : trop  de cotations pour le membre NOMS3 PS3(S3)"},
        {"BM: a member with two jumps, group totals within 3 to 6",
         cs_AthlePleinAir_BM,
         {{"S1", "VITESSE", "50M"},
          {"S2", "VITESSE", "50M"},
          {"S3", "HAIES", "50M Haies"},
          {"S4", "SAUTS", "Longueur"},
          {"S6", "SAUTS", "Hauteur"},
          {"S6", "SAUTS", "Longueur"},
          {"S5", "LANCERS", "Poids"},
          {"S2", "LANCERS", "Disque"},
          {"S3", "LANCERS", "Poids"},
          {"S4", "LANCERS", "Disque"}},
         {{"S1", 1}, {"S2", 1}, {"S3", 1}, {"S4", 1}},
         tp_Incorrecte,
         "PARTICIPANTS NOMS6 PS6 (BM) : trop  de cotations en SAUTS pour le membre NOMS6 PS6(S6)"},
        {"relay members of two sub-championships: nothing counts, the relay says it last",
         cs_AthlePleinAir_CJ,
         {std::begin(kCJ12), std::end(kCJ12)},
         {{"S1", 1}, {"S2", 1}, {"S3", 1}, {"S4", 2}},
         tp_Incomplete,
         "RELAIS : le membre du relais (numec = S1) n'a pas de cotations dans un autre groupe"},
        {"CJ: four different speed races",
         cs_AthlePleinAir_CJ,
         puisCJ12({{"S1", "VITESSE", "50M"},
                   {"S1", "SAUTS", "Longueur"},
                   {"S2", "VITESSE", "80M"},
                   {"S2", "SAUTS", "Hauteur"},
                   {"S3", "VITESSE", "100M"},
                   {"S3", "LANCERS", "Poids"},
                   {"S4", "VITESSE", "120M"}},
                  7),
         {{"S1", 1}},
         tp_Incorrecte,
         "COURSES (vitesse ): plus de 3 epreuves par groupe"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nom);
        setCurrentKind(c.kind);
        // A fresh team for each case, so no cotation or relay member carries over to the next.
        TEquipeMemoire e;
        for (const TCot &cot : c.cotations)
            e.add(cot);
        for (const auto &[numec, ss] : c.relais)
            e.membre(QLatin1String(numec), ss);
        resultPointage r;
        athlePleinAir_getStatusPointage(e.cotations, &e.relais, r);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.description, QString::fromUtf8(c.texte));
    }
}

// The traversal as the rules write it: every set reached is judged, however often.
struct TPlain {
    const TAthlePleinAirPointage &pointage;
    // A best of 0 also means that no team has been found yet, so a correct set worth 0 points
    // would not be recorded.
    int iterations = 0, best = 0;
    bool coupee = false;
    std::vector<int> meilleur;
    // Every strict improvement with its total, in the order met; comparing this list checks the
    // path taken and not just the final answer.
    std::vector<std::pair<std::vector<int>, int>> ameliorations;
    // one set per depth, sized before the traversal: it allocates nothing on its way
    std::vector<std::vector<int>> sansParNiveau;

    void run(const std::vector<int> &liste, int total)
    {
        // One more level than there are cotations, as depth 0 is the full list. The outer vector
        // must not be resized during the traversal, because search holds references to its
        // elements. The capacity is reserved after the assign, on the vectors that will really be
        // used.
        sansParNiveau.assign(liste.size() + 1, {});
        for (std::vector<int> &sans : sansParNiveau)
            sans.reserve(liste.size());
        search(liste, total, 0);
    }

    // At depth niveau, set is the buffer of level niveau - 1 and the smaller sets are written to
    // level niveau, so a call never overwrites the set its caller is still looping over.
    void search(const std::vector<int> &set, int total, size_t niveau)
    {
        // Past the limit each call returns at once, but the callers' loops still run on; coupee
        // tells the test that the result is not a full traversal.
        if (++iterations > TAthlePleinAirRecherche::ITERATIONS_MAX) {
            coupee = true;
            return;
        }
        const eTypePointage s = pointage.status(set.data(), int(set.size()));
        if (s == tp_Correct) {
            // Strictly greater, so the first of several sets with equal totals is kept. A correct
            // set is not reduced further: with the positive points used here, a smaller set could
            // only be worth less.
            if (total > best) {
                best = total;
                meilleur = set;
                ameliorations.emplace_back(set, total);
            }
            return;
        }
        // Taking a cotation away can cure an excess but not a lack, so only tp_Incorrecte is
        // explored. A set of 7 is still reduced; the resulting 6 are judged but go no deeper.
        if (s != tp_Incorrecte || set.size() <= 6)
            return;
        for (size_t i = 0; i < set.size(); ++i) {
            if (iterations > TAthlePleinAirRecherche::ITERATIONS_SANS_EQUIPE && best == 0) {
                coupee = true;
                return;
            }
            // Tested again for each i, because best may have risen in the previous branch. No
            // subset can exceed total, so once best reaches it the remaining removals are
            // pointless.
            if (best < total) {
                std::vector<int> &sans = sansParNiveau[niveau];
                // Copied afresh for each i, since the erase and the deeper calls leave the buffer
                // changed or short. The points removed are read from set, which still holds the
                // erased index.
                sans.assign(set.begin(), set.end());
                sans.erase(sans.begin() + long(i));
                search(sans, total - pointage.points(set[i]), niveau + 1);
            }
        }
    }
};

// Generated CJ teams: 7 to 8 students, 14 to 16 cotations of random events and points.
TEST(AthlePleinAirRechercheTest, SameTeamAsThePlainTraversal)
{
    setCurrentKind(cs_AthlePleinAir_CJ);
    static const std::pair<const char *, const char *> epreuves[] = {
        {"VITESSE", "100M"},   {"VITESSE", "200M"},   {"HAIES", "80M Haies"}, {"DISTANCE", "1000M"},
        {"SAUTS", "Longueur"}, {"SAUTS", "Hauteur"},  {"SAUTS", "Perche"},    {"LANCERS", "Poids"},
        {"LANCERS", "Disque"}, {"LANCERS", "Javelot"}};
    // The fixed seed generates the same teams on every run, so an essai number in a failure can be
    // reproduced.
    QRandomGenerator rng(44);
    int comparees = 0, trouvees = 0;
    for (int essai = 0; essai < 60; ++essai) {
        SCOPED_TRACE(essai);
        TEquipeMemoire e;
        const int eleves = 7 + int(rng.bounded(2));
        const int n = 14 + int(rng.bounded(3));
        for (int i = 0; i < n; ++i) {
            const auto &ep = epreuves[rng.bounded(int(std::size(epreuves)))];
            // The first cotations go one to each student, the rest at random. Everyone therefore
            // has at least one, including E0 to E3, who form the relay.
            const QString numec = QStringLiteral("E%1").arg(i < eleves ? i : int(rng.bounded(eleves)));
            e.owned.push_back(TEquipeMemoire::participant(numec, QLatin1String(ep.first), QLatin1String(ep.second),
                                                          int(rng.bounded(5, 40)), 1));
            e.cotations.push_back(e.owned.back().get());
        }
        for (int m = 0; m < 4; ++m)
            e.membre(QStringLiteral("E%1").arg(m));
        const TAthlePleinAirPointage pointage(e.cotations, &e.relais, false);
        std::vector<int> liste(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            liste[size_t(i)] = i;
        // Highest points first. The stable sort keeps equal points in the order gathered, and both
        // traversals receive this same list, which makes their choice between ties comparable.
        std::stable_sort(liste.begin(), liste.end(),
                         [&](int a, int b) { return pointage.points(a) > pointage.points(b); });
        TPlain plain{pointage, 0, 0, false, {}, {}, {}};
        int total = 0;
        for (int i : liste)
            total += pointage.points(i);
        plain.run(liste, total);
        // A cut traversal stops at a point that depends on how many sets it judged. The two judge
        // different numbers, so their answers could rightly differ and the team is skipped.
        if (plain.coupee)
            continue;
        ++comparees;
        TAthlePleinAirRecherche recherche(pointage, liste);
        std::vector<std::pair<std::vector<int>, int>> ameliorations;
        // Must be set before run. The mask is turned back into cotation indexes, in list order, so
        // that it compares directly with the vectors TPlain records.
        recherche.onCorrect = [&](uint32_t masque, int t) {
            ameliorations.emplace_back(recherche.positions(masque), t);
        };
        recherche.run();
        EXPECT_FALSE(recherche.coupee);
        EXPECT_EQ(recherche.meilleurTotal, plain.best);
        // With no correct team there is no best set to compare; the zero total has already been
        // checked.
        if (plain.best > 0) {
            ++trouvees;
            EXPECT_EQ(recherche.positions(recherche.meilleur), plain.meilleur);
        }
        EXPECT_EQ(ameliorations, plain.ameliorations);
        EXPECT_LE(recherche.iterations, plain.iterations);
    }
    // Skipped teams check nothing, so these two minimums keep the test from passing with hardly
    // any comparison made or any team found.
    EXPECT_GE(comparees, 30);
    EXPECT_GE(trouvees, 5);
}

TEST(AthlePleinAirRechercheTest, AnEqualTotalNeverReplacesTheFirstSetFound)
{
    setCurrentKind(cs_AthlePleinAir_CJ);
    // a correct team and a fifth jump: of the two lowest jumps, of equal points, the first in the list goes
    TEquipeMemoire e;
    // The points add up to 329 over 13 cotations, five of them jumps. Positions 8 and 10 are the
    // two worth 12.
    const TCot cots[] = {
        {"S1", "VITESSE", "100M", 30},  {"S1", "SAUTS", "Longueur", 20}, {"S2", "HAIES", "80M Haies", 30},
        {"S2", "SAUTS", "Hauteur", 20}, {"S3", "VITESSE", "200M", 30},   {"S3", "LANCERS", "Poids", 30},
        {"S4", "VITESSE", "200M", 30},  {"S4", "LANCERS", "Disque", 30}, {"S5", "SAUTS", "Longueur", 12},
        {"S5", "LANCERS", "Poids", 30}, {"S6", "SAUTS", "Hauteur", 12},  {"S6", "LANCERS", "Disque", 30},
        {"S7", "SAUTS", "Perche", 25},
    };
    for (const TCot &c : cots)
        e.add(c);
    for (const char *m : {"S1", "S2", "S3", "S4"})
        e.membre(QLatin1String(m));
    const TAthlePleinAirPointage pointage(e.cotations, &e.relais, false);
    std::vector<int> liste(std::size(cots));
    for (size_t i = 0; i < liste.size(); ++i)
        liste[i] = int(i);
    // Stability matters here: 8 stays ahead of 10 at the end of the list, so the set without 8 is
    // reached first, and the one without 10, also worth 317, does not replace it.
    std::stable_sort(liste.begin(), liste.end(), [&](int a, int b) { return pointage.points(a) > pointage.points(b); });
    TAthlePleinAirRecherche recherche(pointage, liste);
    recherche.run();
    // These are indexes into cots, not ranks in the sorted list, which is why 8 and 10 can be
    // looked up directly.
    const std::vector<int> garde = recherche.positions(recherche.meilleur);
    EXPECT_EQ(recherche.meilleurTotal, 329 - 12);
    // S5's long jump (gathered first) is left out, S6's high jump kept
    EXPECT_EQ(std::count(garde.begin(), garde.end(), 8), 0);
    EXPECT_EQ(std::count(garde.begin(), garde.end(), 10), 1);
    // Counts improvements only: 329 - 25 = 304, then 309, then 317. The second set at 309 and the
    // second at 317 add nothing.
    EXPECT_EQ(recherche.correctes, 3); // without the pole vault, without a 20, then this one
}

} // namespace

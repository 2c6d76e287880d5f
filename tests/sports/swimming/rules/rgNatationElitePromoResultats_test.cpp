// Elite and Promotionnel results: which entries reach formed and automatic
// teams in each team mode, which swims of a team score, when a team is
// incorrect, how teams rank, the bonus, the export flags, and the faults of
// the input (unknown events, relays never checked).

#include "sports/swimming/rules/rgNatationElitePromoResultats.h"

#include "core/aEquipes.h"
#include "core/aInscriptions.h"
#include "core/uTools.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/rules/rgNatationCriteriumCotations.h"
#include "sports/swimming/rules/rgNatationEquipeAutoManager.h"

#include "NatationEquipesFixture.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Records what it is given; composes one team of every entry it receives
// when asked, for sub-championship 7.
class FakeManager : public TManagerNatationEquipeAutoBase {
public:
    // Static because the computation builds its own FakeManager through the registered factory, so
    // a test has no instance to question. The pointers lead into the test's entry list and hold
    // only as long as those entries exist.
    static inline QVector<TInscription *> received;
    static inline std::vector<recNatationSousChampionnat> sousChampionnats;
    static inline bool compose = false;
    // The manager owns its teams; equipe() hands out references into this vector, so they end with
    // the manager.
    std::vector<std::unique_ptr<TNatationCheckEquipe>> teams;

    void dispatche(const QVector<TInscription *> &inscriptions, const std::vector<recNatationSousChampionnat> &s,
                   QStringList *feedbacks) override
    {
        received = inscriptions;
        sousChampionnats = s;
        addFeedback(feedbacks, QStringLiteral("fake dispatche"));
        if (!compose || inscriptions.isEmpty())
            return;
        teams.push_back(std::make_unique<TNatationCheckEquipe>());
        // All entries go into a single team without any check of size or events; whatever the
        // manager composes is then judged by the computation under test.
        for (TInscription *i : inscriptions)
            teams.back()->dispatchInscription(*i, nullptr);
        teams.back()->sous_championnat = 7;
    }
    void feedbackEquipes(QStringList *feedbacks) const override { addFeedback(feedbacks, QStringLiteral("fake")); }
    void feedbackEquipesAssociations(QStringList *) const override {}
    QStringList raisonsSansEquipe() const override { return {}; }
    // Zero until a team is composed, so a caller that loops over associations has nothing to
    // visit. Afterwards the one association ASA holds every team, which is why the index arguments
    // are ignored.
    int countAssociations() const override { return teams.empty() ? 0 : 1; }
    QString associationSigle(int) const override { return QStringLiteral("ASA"); }
    int countEquipes(int) const override { return int(teams.size()); }
    TNatationCheckEquipe &equipe(int, int j) const override { return *teams[size_t(j)]; }
};

class NatationResultats : public NatationEquipesTest {
protected:
    // Trace of the latest computation; calculate() empties it before each run, so an expected line
    // cannot come from an earlier one.
    QStringList lines;

    void SetUp() override
    {
        NatationEquipesTest::SetUp();
        use(cs_NatationElite);
        // Static state outlives a test, so both the recorded entries and the compose switch are
        // reset here. A test that wants a team sets compose after SetUp.
        FakeManager::received.clear();
        FakeManager::compose = false;
    }
    void TearDown() override
    {
        // The registrations outlive the test object. Replacing both factories with empty ones
        // keeps a FakeManager from reaching the next test, whichever kind this one used.
        registerManagerNatationEquipeAuto(cs_NatationElite, {});
        registerManagerNatationEquipeAuto(cs_NatationPromotionnel, {});
        NatationEquipesTest::TearDown();
    }
    // The championship and the kind have to change together. A Promotionnel test calls this before
    // full() and calculate(), because both branch on elite.
    void use(eChampionnatSports k)
    {
        championnat(k);
        kind(k);
    }
    void fake()
    {
        // Registers a factory, not an object: every computation gets a new manager with no teams,
        // and only the static fields carry over.
        for (eChampionnatSports k : {cs_NatationElite, cs_NatationPromotionnel})
            registerManagerNatationEquipeAuto(k, [] { return std::make_unique<FakeManager>(); });
    }

    // A complete team: four swimmers in both relays; 1 swims butterfly (and
    // the open in Elite), 2 backstroke and medley, 3 breaststroke, 4 freestyle.
    void full(const QString &p, int equipe, int b = 10, int r = 20)
    {
        // The eight relay entries come first, alternating freestyle and medley for each swimmer,
        // so item 0 is the first swimmer's freestyle entry and item 2 the second swimmer's. Relay
        // identifiers derive from the team: team 1 gets 11 and 12. Tests that pick entries by
        // index or relay number depend on this.
        for (int i = 1; i <= 4; ++i) {
            relay(p + QString::number(i), equipe, equipe * 10 + 1, nn_RelaisNL, r);
            relay(p + QString::number(i), equipe, equipe * 10 + 2, nn_Relais4N, r);
        }
        swim(p + QStringLiteral("1"), equipe, nn_Papillon, b);
        // The open exists only in Elite. With the default points a full Elite team is therefore
        // worth 6 x 10 + 2 x 20 = 100, and a Promotionnel one 5 x 10 + 2 x 20 = 90.
        if (elite)
            swim(p + QStringLiteral("1"), equipe, nn_Open, b);
        swim(p + QStringLiteral("2"), equipe, nn_Dos, b);
        swim(p + QStringLiteral("2"), equipe, nn_4Nages, b);
        swim(p + QStringLiteral("3"), equipe, nn_Brasse, b);
        swim(p + QStringLiteral("4"), equipe, nn_NageLibre, b);
    }
    // Other swims of a fifth swimmer (up to four strokes).
    void extras(const QString &p, int equipe, std::initializer_list<int> points)
    {
        int n = 0;
        // Each value moves to the next stroke, so the fifth swimmer has one swim per event. These
        // swims normally score less than those of full() and become the team's other swims, not
        // its bests.
        for (int pts : points)
            swim(p + QStringLiteral("5"), equipe, eNatationNage(n++), pts);
    }
    std::unique_ptr<TRgNatationElitePromoResultats> calculate(const QString &mode = QStringLiteral("FORMEE"))
    {
        // The mode is read from a championship parameter, so it must be stored before
        // calculateResultats runs.
        parametre(CHP_PARAM_RESULTATS_EQUIPE, mode);
        std::unique_ptr<TRgNatationElitePromoResultats> r;
        if (elite)
            r = std::make_unique<TRgNatationEliteResultats>();
        else
            r = std::make_unique<TRgNatationPromotionnelResultats>();
        lines.clear();
        r->calculateResultats(*m.l, &lines);
        return r;
    }
    // Searches calculs, where incorrect teams are found as well as ranked ones, so a non-null
    // result does not mean that the team is correct. The pointer belongs to the results object,
    // which the caller must keep alive.
    static TRgNatationElitePromoResultats_Equipe *team(const TRgNatationElitePromoResultats &r, const QString &nom)
    {
        for (const auto &s : r.sous_championnats)
            for (const auto &c : s->equipes.calculs)
                if (c.second->nom == nom)
                    return c.second.get();
        return nullptr;
    }
    // Takes every swim of that stroke out of the list.
    void removeStroke(eNatationNage n)
    {
        // Runs backwards because deleteAt shifts the following items down; a forward loop would
        // skip the entry after each deletion.
        for (int i = m.l->count() - 1; i >= 0; --i)
            if (m.l->item(i)->data.epreuve.libelle == label(n))
                m.l->list.deleteAt(i);
    }
    // Compares whole lines, not fragments, so spacing and punctuation in the expected texts count.
    bool traced(const QString &line) const { return lines.contains(line); }
    std::string trace() const { return lines.join(QLatin1Char('\n')).toStdString(); }
};

TEST(NatationPoints, ByState)
{
    // State 0 keeps the points, states 1 and 2 give a flat 1 whatever the points (37 becomes 1,
    // and so does 0), and the other states tried give 0. Both kinds must agree on each row.
    struct Case {
        int etat, points, expected;
    } cases[] = {{0, 37, 37}, {1, 37, 1}, {2, 0, 1}, {3, 37, 0}, {99, 37, 0}, {-1, 37, 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(natationElite_getPoints(c.etat, c.points), c.expected) << c.etat;
        EXPECT_EQ(natationPromotionnel_getPoints(c.etat, c.points), c.expected) << c.etat;
    }
}

TEST_F(NatationResultats, TeamModesRouteTheEntries)
{
    fake();
    // The references are kept while more entries are added, because the test later compares
    // addresses to show that the manager received these very entries and not equal ones.
    rInscription &formee = swim(QStringLiteral("F1"), 1, nn_Dos);
    rInscription &sansEquipe = swim(QStringLiteral("S1"), 0, nn_Dos);
    // S1 has no team but does have a sub-championship; L1 below has neither. The pair shows that
    // an automatic candidate needs no sub-championship.
    sansEquipe.sous_championnat.id = 1;
    sansEquipe.sous_championnat.nom = QStringLiteral("SC BM");
    rInscription &libre = swim(QStringLiteral("L1"), 0, nn_Dos);
    for (int i = 0; i < 4; ++i) // too many individual swims: never an automatic candidate
        swim(QStringLiteral("T1"), 0, eNatationNage(i));
    // N1 belongs to team 1 like F1, but with neither time nor state it must drop out of the teams
    // and the individual results, leaving just a trace line.
    natationOf(swim(QStringLiteral("N1"), 1, nn_Dos)).serie.perf = 0; // no time, no state

    struct Case {
        const char *mode;
        // Entries the manager must receive, in list order. AUTO disregards the formed team, so F1
        // is a candidate too; FORMEE_ET_AUTO keeps F1 in its formed team and passes on only S1 and
        // L1.
        QVector<const rInscription *> autos;
        bool formee;
        bool sansSousChampionnat; // the trace of an entry without sub-championship
    } cases[] = {
        {"NONE", {}, false, false},
        {"FORMEE", {}, true, true},
        {"AUTO", {&formee, &sansEquipe, &libre}, false, false},
        {"FORMEE_ET_AUTO", {&sansEquipe, &libre}, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        // Cleared for each mode, since a mode that does not call the manager would otherwise show
        // the entries of the previous run.
        FakeManager::received.clear();
        const auto r = calculate(QLatin1String(c.mode));
        QVector<const rInscription *> received;
        for (const TInscription *i : std::as_const(FakeManager::received))
            received << &i->data;
        EXPECT_EQ(received, c.autos);
        EXPECT_EQ(team(*r, QStringLiteral("Equipe 1")) != nullptr, c.formee);
        EXPECT_EQ(
            traced(QStringLiteral("EQUIPE : CHAMPIONNAT : Pas de sous championnat pour : NOML1, C1 BF /100m dos")),
            c.sansSousChampionnat);
        // NONE skips team handling altogether: no sub-championship is created and the automatic
        // stage does not even write its heading.
        if (QLatin1String(c.mode) == QLatin1String("NONE")) {
            EXPECT_TRUE(r->sous_championnats.empty());
            EXPECT_FALSE(traced(QStringLiteral("GESTION DES EQUIPES AUTOMATIQUES")));
        } else {
            // the manager runs even on an empty list, and is told of the sub-championships
            EXPECT_TRUE(traced(QStringLiteral("fake dispatche"))) << trace();
            ASSERT_EQ(FakeManager::sousChampionnats.size(), 1u);
            EXPECT_EQ(FakeManager::sousChampionnats[0].nom, QStringLiteral("SC BM"));
            EXPECT_TRUE(traced(QStringLiteral("EQUIPE : CHAMPIONNAT : Pas de performance/ni  d'état pour : NOMN1, C1 "
                                              "BF /100m dos")));
        }
        // individual results whatever the mode
        ASSERT_EQ(r->individuels.size(), 4u);
        // The four strokes of T1 make four events. The first is the backstroke, with F1, S1, L1
        // and T1; N1 is absent for want of a time.
        EXPECT_EQ(r->individuels[0]->participants.size(), 4);
    }
}

TEST_F(NatationResultats, ScoringSwimsOfAnEliteTeam)
{
    // full() brings eight scoring swims and a team needs nine, so the first case fails. Beyond
    // that at most two others count: with 5, 7 and 3 the team scores 60 + 40 + 7 + 5 = 112 and the
    // 3 stays out.
    struct Case {
        std::initializer_list<int> others;
        bool correct;
        int scoring;
        int total;
    } cases[] = {
        {{}, false, 0, 0},
        {{5}, true, 9, 60 + 40 + 5},
        {{5, 7}, true, 10, 60 + 40 + 12},
        {{5, 7, 3}, true, 10, 60 + 40 + 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.others.size()));
        m.l->list.clear();
        full(QStringLiteral("A"), 1);
        extras(QStringLiteral("A"), 1, c.others);
        const auto r = calculate();
        TRgNatationElitePromoResultats_Equipe *e = team(*r, QStringLiteral("Equipe 1"));
        ASSERT_TRUE(e);
        // triees holds the correct, ranked teams; an incorrect one goes to incorrectes and keeps
        // an empty best_cotations.
        EXPECT_EQ(r->sous_championnats[0]->equipes.triees.count(), c.correct ? 1 : 0);
        EXPECT_EQ(r->haveEquipesIncorrectes(), !c.correct);
        EXPECT_EQ(e->best_cotations.size(), c.scoring);
        if (!c.correct) {
            EXPECT_TRUE(traced(QStringLiteral("Equipe incorrecte : Equipe 1 => Pas assez de cotations pour calculer "
                                              "les 9 cotations : ")))
                << trace();
            // The key joins the team's name to its identifier, which starts with F for a formed
            // team; the automatic team further down has one starting with A.
            EXPECT_EQ(r->sous_championnats[0]->equipes.incorrectes.at(0), QStringLiteral("Equipe 1;F1000000000"));
            continue;
        }
        EXPECT_EQ(e->total, c.total);
        EXPECT_EQ(e->place, 1);
        // bests in the order open, butterfly, backstroke, breaststroke, freestyle, medley, then the relays
        EXPECT_EQ(e->best_cotations[0].second->data.epreuve.libelle, QStringLiteral("200m open"));
        EXPECT_EQ(e->best_cotations[5].second->data.epreuve.libelle, QStringLiteral("200m 4 nages"));
        EXPECT_EQ(e->best_cotations[6].second->data.epreuve.libelle, QStringLiteral("4x50m NL"));
        EXPECT_EQ(e->best_cotations[7].second->data.epreuve.libelle, QStringLiteral("4x50m 4 nages"));
        // A relay is shown through its first entry in the list, here A1, although four swimmers
        // carry it.
        EXPECT_TRUE(traced(QStringLiteral("   c6 : NOMA1 PA1, C2 BF  / 4x50m NL = 20 pts **** RELAIS ****")))
            << trace();
        EXPECT_TRUE(traced(QStringLiteral("Resultat equipe #1 : C2 BF /4x50m NL : NOMA1")));
        // Swims taken into the score leave others, so only the third one, worth 3 points, is still
        // there.
        EXPECT_EQ(e->others.count(), int(c.others.size()) > 2 ? 1 : 0);
    }
}

TEST_F(NatationResultats, BestOfAnEventAndTheRelays)
{
    full(QStringLiteral("A"), 1);
    // two equal breaststrokes: the later one is the best; a better one of another swimmer wins
    swim(QStringLiteral("A4"), 1, nn_Brasse, 10);
    // 11 points beat A2's 10 in backstroke, while the 9 below loses to A1's 10 in butterfly, so
    // the best changes in one event and not in the other.
    swim(QStringLiteral("A5"), 1, nn_Dos, 11);
    swim(QStringLiteral("A5"), 1, nn_Papillon, 9);
    // a second freestyle relay, better: the first goes to the others
    relay(QStringLiteral("A3"), 1, 13, nn_RelaisNL, 30);
    // The second member of relay 13. A relay scores once, so this entry only produces the trace
    // line checked below.
    relay(QStringLiteral("A4"), 1, 13, nn_RelaisNL, 30);
    const auto r = calculate();
    TRgNatationElitePromoResultats_Equipe *e = team(*r, QStringLiteral("Equipe 1"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->competition(nn_Brasse).best->data.eleve.numec_eleve, QStringLiteral("A4"));
    EXPECT_EQ(e->competition(nn_Dos).best->data.eleve.numec_eleve, QStringLiteral("A5"));
    EXPECT_EQ(e->competition(nn_Papillon).best->data.eleve.numec_eleve, QStringLiteral("A1"));
    EXPECT_EQ(e->competition(nn_RelaisNL).best->data.relais.id, 13);
    EXPECT_EQ(e->competition(nn_RelaisNL).participants.size(), 2); // one swim per relay
    EXPECT_TRUE(traced(QStringLiteral("Le relais a déjà été pris en compte dans les cotations pour NOMA4 dans "
                                      "l'équipe Equipe 1 dans C2 BF /4x50m NL")));
    // three relays are too many; the scoring swims would take the weaker relay first
    EXPECT_TRUE(traced(QStringLiteral("Equipe incorrecte : Equipe 1 => Trop de relais : "))) << trace();
    // The others are ordered by points, so the beaten relay 11 with 20 points comes before the
    // individual swims worth 10 or less.
    EXPECT_EQ(e->others.object(0)->data.relais.id, 11);
    // Called by hand because the team was rejected for its three relays. Eight bests fill places 0
    // to 7, then the first two others, relay 11 and a 10-point backstroke, take places 8 and 9.
    e->CheckBestCotations(nullptr);
    ASSERT_EQ(e->best_cotations.size(), 10);
    EXPECT_EQ(e->best_cotations[8].second->data.relais.id, 11);
    EXPECT_EQ(e->best_cotations[9].second->data.eleve.numec_eleve, QStringLiteral("A2")); // the 10-point dos
}

TEST_F(NatationResultats, IncorrectTeams)
{
    struct Case {
        const char *name;
        std::function<void()> more;
        // The complete list of expected error lines, in order; an additional error fails the case
        // too. The relay swimmer case expects two, since full() alone stops at eight swims and A6
        // has no individual swim.
        QStringList erreurs;
    };
    const Case cases[] = {
        {"four butterflies",
         [&] {
             // Two extra swims bring the team to ten, which avoids the error about too few swims.
             // One of them is a butterfly, which with A1, B1 and B2 makes the four participants of
             // the message.
             extras(QStringLiteral("A"), 1, {5, 5});
             for (const char *n : {"B1", "B2"})
                 swim(QLatin1String(n), 1, nn_Papillon, 1);
         },
         {QStringLiteral("Equipe incorrecte : Equipe 1 => 100M Papillon : trop de participants = 4")}},
        {"a relay swimmer without individual swim, and no other swim",
         [&] { relay(QStringLiteral("A6"), 1, 11, nn_RelaisNL); },
         {QStringLiteral("Equipe incorrecte : Equipe 1 => Pas assez de cotations pour calculer les 9 cotations : "),
          QStringLiteral("Equipe incorrecte : Equipe 1 => Un nageur de relais \"A6\" ne participe pas à une "
                         "compétition individuelle : ")}},
        {"a swimmer in five events",
         [&] {
             // Four strokes plus the medley put A5 in five events, one more than the four that
             // extras() can give.
             extras(QStringLiteral("A"), 1, {5, 5, 5, 5});
             swim(QStringLiteral("A5"), 1, nn_4Nages, 5);
         },
         {QStringLiteral("Equipe incorrecte : Equipe 1 => Trop de participation pour un membre de l'equipe : ")}},
        {"a freestyle relay without points or state",
         [&] {
             extras(QStringLiteral("A"), 1, {5});
             // Each member's entry carries its own copy of the relay's points, so all entries of
             // relay 11 are set to zero. The extra swim above keeps the count at nine, leaving the
             // relay as the only error.
             for (int i = 0; i < m.l->count(); ++i)
                 if (m.l->item(i)->data.relais.id == 11)
                     natationOf(m.l->item(i)->data).serie.cotation.points = 0;
         },
         {QStringLiteral("Equipe incorrecte : Equipe 1 => Relais 4x50m Nage Libre - incorrect : ")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m.l->list.clear();
        full(QStringLiteral("A"), 1);
        c.more();
        const auto r = calculate();
        EXPECT_EQ(lines.filter(QStringLiteral("Equipe incorrecte")), c.erreurs) << trace();
        EXPECT_TRUE(r->haveEquipesIncorrectes());
        EXPECT_EQ(r->sous_championnats[0]->equipes.triees.count(), 0);
    }
    // a team without butterfly
    m.l->list.clear();
    full(QStringLiteral("A"), 1);
    extras(QStringLiteral("A"), 1, {5, 5});
    // Takes out the butterflies of both A1 and A5. Seven bests and one other remain, fewer than
    // nine, yet only the missing event is reported: that error comes before the count of swims.
    removeStroke(nn_Papillon);
    calculate();
    EXPECT_EQ(lines.filter(QStringLiteral("Equipe incorrecte")),
              QStringList{QStringLiteral("Equipe incorrecte : Equipe 1 => 100M Papillon : aucune meilleure cotation")});
}

TEST_F(NatationResultats, RankingAndTieBreaks)
{
    // A, B, C and D all total 110 and E has 114. The ties are settled by relay points (B has 50
    // against 40), then by the best individual swims (C has a 15), and finally by the team
    // identifier.
    full(QStringLiteral("A"), 1, 10, 20); // 60 + 40
    extras(QStringLiteral("A"), 1, {5, 5});
    full(QStringLiteral("B"), 2, 10, 25); // 60 - 10 + 50: the higher relay sum
    extras(QStringLiteral("B"), 2, {5, 5});
    // B3 loses the 10 points of the breaststroke while the relay entries stay at 25, so B gives up
    // in individual swims exactly what its relays gained and still totals 110.
    for (int i = 0; i < m.l->count(); ++i)
        if (m.l->item(i)->data.eleve.numec_eleve == QLatin1String("B3"))
            natationOf(m.l->item(i)->data).serie.cotation.points = m.l->item(i)->data.competition.is_relais ? 25 : 0;
    full(QStringLiteral("C"), 3, 10, 20); // the same relays as A, a better best swim
    extras(QStringLiteral("C"), 3, {5, 5});
    // Counted from the end of the list, so these two lines must stay directly after the extras of
    // team C: the last two entries are C5's swims, and those of C4 and C3 come just before. Moving
    // 5 points between them leaves the total unchanged.
    natationOf(m.l->item(m.l->count() - 3)->data).serie.cotation.points = 15; // C4 freestyle
    natationOf(m.l->item(m.l->count() - 4)->data).serie.cotation.points = 5;  // C3 breaststroke
    full(QStringLiteral("D"), 4, 10, 20); // exactly A: ranked after it on the identifier
    extras(QStringLiteral("D"), 4, {5, 5});
    full(QStringLiteral("E"), 5, 10, 20);
    extras(QStringLiteral("E"), 5, {5, 9});

    const auto r = calculate();
    const auto &triees = r->sous_championnats[0]->equipes.triees;
    ASSERT_EQ(triees.count(), 5) << trace();
    QStringList order;
    for (int i = 0; i < triees.count(); ++i) {
        order << triees.object(i)->nom;
        EXPECT_EQ(triees.object(i)->place, i + 1);
    }
    EXPECT_EQ(order, (QStringList{"Equipe 5", "Equipe 2", "Equipe 3", "Equipe 1", "Equipe 4"}));
    EXPECT_EQ(triees.object(1)->total, 110);
    EXPECT_EQ(triees.object(3)->total, 110);
    // The key is sorted as ascending text, so a higher score must give a smaller field: 110 points
    // give 01890 (2000 - 110), 40 relay points 00160 (200 - 40), a 10-point swim 090 and a 5-point
    // swim 095. The padded team identifier comes last and puts team 1 before team 4.
    EXPECT_EQ(triees.at(3), QStringLiteral("01890;00160;090;090;090;090;090;090;095;095;00000001;Equipe 1"));
    EXPECT_TRUE(traced(QStringLiteral("Classement équipe \"Equipe 1\" 110 pts, place = 4 : ") + triees.at(3)));
}

TEST_F(NatationResultats, JuryBonusAndPlatformIdentifier)
{
    // The three teams differ in their bonus: the first has it without a value of its own, the
    // second gets its own value of 30 below, and the third has none.
    const int bonus = insertOrUpdateEquipe(EMPTY_INT_ID, 700, QStringLiteral("Bonus"), S, CHAMPIONNAT, EMPTY_INT_ID, 1);
    const int valeur =
        insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Valeur"), S, CHAMPIONNAT, EMPTY_INT_ID, 1);
    const int sans =
        insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Sans"), S, CHAMPIONNAT, EMPTY_INT_ID, 0);
    ASSERT_TRUE(updateValeurBonusEquipe(S, CHAMPIONNAT, valeur, 30));
    for (int id : {bonus, valeur, sans}) {
        // The identifiers come from the database, so the swimmer prefix includes them to keep
        // members of different teams apart.
        full(QStringLiteral("T%1_").arg(id), id);
        extras(QStringLiteral("T%1_").arg(id), id, {5});
    }
    for (int i = 0; i < m.l->count(); ++i) {
        // The teams were stored under structure S, so the entries must carry the same number for
        // their bonus to be found.
        m.l->item(i)->data.structure.numec = S;
        m.l->item(i)->data.equipe.tessor_id = m.l->item(i)->data.equipe.id == bonus ? 700 : 0;
    }
    const auto r = calculate();
    struct Case {
        int id;
        int flag, points;
        bool championnat;
        int total;
        int tessor;
    } cases[] = {{bonus, 1, 50, true, 155, 700}, {valeur, 1, 30, false, 135, 0}, {sans, 0, 0, false, 105, 0}};
    for (const Case &c : cases) {
        TRgNatationElitePromoResultats_Equipe *e = team(*r, QStringLiteral("Equipe %1").arg(c.id));
        ASSERT_TRUE(e) << c.id;
        EXPECT_EQ(e->bonus.flag_bonus, c.flag) << c.id;
        EXPECT_EQ(e->bonus.points, c.points) << c.id;
        EXPECT_EQ(e->bonus.championnat, c.championnat) << c.id;
        EXPECT_EQ(e->total, c.total) << c.id;
        EXPECT_EQ(e->tessor_id, c.tessor) << c.id;
    }
}

TEST_F(NatationResultats, ExportFlagsAndMembers)
{
    full(QStringLiteral("A"), 1);
    extras(QStringLiteral("A"), 1, {5, 6, 2});
    rInscription &seul = swim(QStringLiteral("Z1"), 0, nn_Dos);
    rInscription &rien = swim(QStringLiteral("Z2"), 0, nn_Dos);
    natationOf(rien).serie.perf = 0;
    const auto r = calculate();
    TRgNatationElitePromoResultats_Equipe *e = team(*r, QStringLiteral("Equipe 1"));
    ASSERT_TRUE(e);
    // True marks an entry exported for its individual result only. Items 0 to 13 come from full(),
    // 14 to 16 from extras(), 17 is Z1 and 18 is Z2.
    const auto flag = [&](int i) { return m.l->item(i)->export_json.resultat_individuel; };
    EXPECT_FALSE(flag(0));                // the freestyle relay's first member: it scores
    EXPECT_TRUE(flag(2));                 // a relay's second member: individual results only
    // Being left out of the score does not make the swim individual-only: it still belongs to the
    // team through its others.
    EXPECT_FALSE(flag(m.l->count() - 3)); // the third other swim, left out of the score
    EXPECT_TRUE(m.l->item(m.l->count() - 2)->export_json.resultat_individuel);  // no team
    EXPECT_FALSE(m.l->item(m.l->count() - 1)->export_json.resultat_individuel); // no time: not shown
    // Confirms that the index used above really designates Z1, since the checks depend on the
    // order of insertion.
    EXPECT_EQ(&seul, &m.l->item(m.l->count() - 2)->data);
    // Every member is named once, although A1 to A4 each appear in several entries.
    EXPECT_EQ(e->getMembresStr(),
              QStringLiteral("NOMA1 PA1 (F) NOMA2 PA2 (F) NOMA3 PA3 (F) NOMA4 PA4 (F) NOMA5 PA5 (F)"));
    EXPECT_TRUE(traced(QStringLiteral("calculateResultats_Individuels -----------------------------------")));
    EXPECT_TRUE(traced(QStringLiteral("INDIVIDUEL : PERF : Pas de performance ou etat : NOMZ2, C1 BF /100m dos")));
    EXPECT_TRUE(traced(QStringLiteral("  -11")));
}

TEST_F(NatationResultats, MembersText)
{
    full(QStringLiteral("A"), 1);
    extras(QStringLiteral("A"), 1, {5});
    // Each entry has its own copy of the swimmer, so the change is made in all of them. G must be
    // printed as H, and XNOMA1 must appear beside NOMA1 although one name contains the other.
    for (int i = 0; i < m.l->count(); ++i) {
        rInscription &d = m.l->item(i)->data;
        if (d.eleve.numec_eleve == QLatin1String("A2"))
            d.eleve.genre.libelle_court = QStringLiteral("G");
        if (d.eleve.numec_eleve == QLatin1String("A3")) // a name that holds another
            d.eleve.nom = QStringLiteral("XNOMA1");
    }
    const auto r = calculate();
    EXPECT_EQ(team(*r, QStringLiteral("Equipe 1"))->getMembresStr(),
              QStringLiteral("NOMA1 PA1 (F) NOMA2 PA2 (H) XNOMA1 PA3 (F) NOMA4 PA4 (F) NOMA5 PA5 (F)"));
}

TEST_F(NatationResultats, AutomaticTeams)
{
    fake();
    FakeManager::compose = true;
    // Team 0 means no formed team, so these swims can reach a team only through the fake manager.
    full(QStringLiteral("A"), 0);
    extras(QStringLiteral("A"), 0, {5});
    const auto r = calculate(QStringLiteral("AUTO"));
    ASSERT_EQ(r->sous_championnats.size(), 1u) << trace();
    const auto &s = *r->sous_championnats[0];
    EXPECT_EQ(s.id, 7);
    // The manager supplies only the number 7, so the sub-championship's name is built from it.
    EXPECT_EQ(s.nom, QStringLiteral("sous_championnat_7"));
    ASSERT_EQ(s.equipes.calculs.size(), 1u);
    EXPECT_EQ(s.equipes.calculs[0].first, QStringLiteral("A1000000000"));
    const TRgNatationElitePromoResultats_Equipe &e = *s.equipes.calculs[0].second;
    EXPECT_TRUE(e.is_auto);
    // The name joins the association's ASA to the letter A and the team's number.
    EXPECT_EQ(e.nom, QStringLiteral("ASA_A1"));
    EXPECT_EQ(e.id, 1);
    EXPECT_EQ(e.tessor_id, 0);
    EXPECT_EQ(e.place, 1);
    for (const char *l : {"GESTION DES EQUIPES AUTOMATIQUES : ASA",
                          "GESTION DES EQUIPES AUTOMATIQUES : Sous-Championnat : 7 : A_1", "fake"})
        EXPECT_TRUE(traced(QString::fromUtf8(l))) << l;

    // with no manager registered, the kind composes no team
    registerManagerNatationEquipeAuto(cs_NatationElite, {});
    const auto none = calculate(QStringLiteral("AUTO"));
    EXPECT_TRUE(none->sous_championnats.empty());
    EXPECT_TRUE(traced(QStringLiteral("GESTION DES EQUIPES AUTOMATIQUES")));
}

TEST_F(NatationResultats, FaultsOfTheInput)
{
    // a relay never checked is checked now instead of stopping the computation
    full(QStringLiteral("A"), 1);
    extras(QStringLiteral("A"), 1, {5});
    // Set on every entry, so neither relay has a verdict when the computation starts.
    for (int i = 0; i < m.l->count(); ++i)
        m.l->item(i)->data.relais.is_correct_relais = RELAIS_INDEFINI;
    auto r = calculate();
    TRgNatationElitePromoResultats_Equipe *e = team(*r, QStringLiteral("Equipe 1"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->place, 1);
    // four members each, within the default bounds: correct, so the relays score their points
    EXPECT_EQ(e->total, 60 + 40 + 5);
    // a relay marked incorrect scores 1
    for (int i = 0; i < m.l->count(); ++i)
        if (m.l->item(i)->data.relais.id == 12)
            m.l->item(i)->data.relais.is_correct_relais = RELAIS_INCORRECT;
    r = calculate();
    // Relay 12 falls from 20 points to 1 while relay 11 keeps its 20, which gives 86.
    EXPECT_EQ(team(*r, QStringLiteral("Equipe 1"))->total, 60 + 20 + 1 + 5);

    // an event the kind does not hold stops the computation with its message
    swim(QStringLiteral("A5"), 1, nn_Dos).epreuve.libelle = QStringLiteral("800m NL");
    EXPECT_EQ(raisedText([&] { calculate(); }),
              QStringLiteral("Message d'erreur : Epreuve inconnue dans natationEliteEpreuveToEnum \"800m NL\""));
    // a formed-team entry without a sub-championship is only traced
    m.l->list.deleteAt(m.l->count() - 1);
    swim(QStringLiteral("A5"), 1, nn_Brasse).sous_championnat.id = 0;
    r = calculate();
    EXPECT_TRUE(
        traced(QStringLiteral("EQUIPE : CHAMPIONNAT : Pas de sous championnat pour : NOMA5, C1 BF /100m brasse")));
}

TEST_F(NatationResultats, StateOfARelayThatFailsItsCheck)
{
    // Sets a minimum of four swimmers for the freestyle relay, so that relay 31 with two fails and
    // relay 32 with four passes.
    TEpreuvesParametres::updateParametre(S, 2, 1 + nn_RelaisNL, QStringLiteral("RELAIS_MIN"), 4);
    for (const char *n : {"A1", "A2"}) // two swimmers where four are needed, no time
        natationOf(relay(QLatin1String(n), 0, 31, nn_RelaisNL)).serie.perf = 0;
    for (const char *n : {"B1", "B2", "B3", "B4"}) // a full relay, no time
        natationOf(relay(QLatin1String(n), 0, 32, nn_RelaisNL)).serie.perf = 0;
    TRgNatationEliteResultats r;
    // A relay that fails its check gets state 99, and this state lets an entry without a time be
    // accepted on the next line. The full relay keeps state 0 and, having no time either, is
    // refused.
    EXPECT_EQ(r.getEtat(*m.l, *m.l->item(0), false), 99);
    EXPECT_TRUE(r.isCorrectItm(*m.l, *m.l->item(1), true, nullptr));
    EXPECT_EQ(r.getEtat(*m.l, *m.l->item(2), false), 0);
    EXPECT_FALSE(r.isCorrectItm(*m.l, *m.l->item(2), false, nullptr));
    // An inactive entry is refused even though its relay still has a state.
    m.l->item(0)->data.flag_actif = 0;
    EXPECT_FALSE(r.isCorrectItm(*m.l, *m.l->item(0), false, nullptr));
}

// ---- Promotionnel

TEST_F(NatationResultats, PromotionnelTeams)
{
    use(cs_NatationPromotionnel);
    struct Case {
        std::initializer_list<int> others;
        int scoring;
    } cases[] = {{{5}, 8}, {{5, 6}, 9}, {{5, 6, 7}, 10}, {{5, 6, 7, 1}, 10}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.others.size()));
        m.l->list.clear();
        full(QStringLiteral("A"), 1);
        extras(QStringLiteral("A"), 1, c.others);
        const auto r = calculate();
        TRgNatationElitePromoResultats_Equipe *e = team(*r, QStringLiteral("Equipe 1"));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->best_cotations.size(), c.scoring) << trace();
        EXPECT_EQ(e->all_bests_cotations.count(), 5);
        // Elite writes this detail and the heading of the individual stage; Promotionnel must
        // write neither.
        EXPECT_FALSE(traced(QStringLiteral("Resultat equipe #1 : C1 BF /25m pap : NOMA1")));
    }
    EXPECT_FALSE(traced(QStringLiteral("calculateResultats_Individuels -----------------------------------")));
}

TEST_F(NatationResultats, PromotionnelRelaySecondAttempt)
{
    use(cs_NatationPromotionnel);
    full(QStringLiteral("A"), 1);
    extras(QStringLiteral("A"), 1, {5});
    // a second freestyle relay of only two swimmers, weaker in heat, better on its second attempt
    natationOf(relay(QStringLiteral("A5"), 1, 13, nn_RelaisNL, 15)).serie.second_essai.cotation.points = 35;
    const auto r = calculate();
    TRgNatationElitePromoResultats_Equipe *e = team(*r, QStringLiteral("Equipe 1"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->competition(nn_RelaisNL).best->data.relais.id, 13);
    // The scoring swims must be chosen before getIdentifiant, after which the total is read: five
    // bests at 10, relay 13 at 35, relay 12 at 20, then the others, A5's 5 and the beaten relay
    // 11's 20, make 130.
    e->CheckBestCotations(nullptr);
    e->getIdentifiant();
    EXPECT_EQ(e->total, 50 + 35 + 20 + 5 + 20);
}

TEST_F(NatationResultats, PromotionnelIncorrectTeams)
{
    use(cs_NatationPromotionnel);
    // four 50 m freestyles over two competitions
    full(QStringLiteral("A"), 1);
    extras(QStringLiteral("A"), 1, {5});
    // These three swims are in another competition than A4's from full(), yet participants are
    // counted per event, so together they exceed the limit.
    swim(QStringLiteral("A1"), 1, nn_NageLibre, 3, 3);
    swim(QStringLiteral("A3"), 1, nn_NageLibre, 3, 3);
    swim(QStringLiteral("A5"), 1, nn_NageLibre, 3, 3);
    auto r = calculate();
    EXPECT_EQ(lines.filter(QStringLiteral("Equipe incorrecte")),
              QStringList{QStringLiteral("Equipe incorrecte : Equipe 1 => 50M NL : trop de participants")})
        << trace();
    EXPECT_TRUE(r->haveEquipesIncorrectes());
    ASSERT_EQ(r->sous_championnats[0]->equipes.incorrectes.count(), 1);
    EXPECT_EQ(r->sous_championnats[0]->equipes.incorrectes.object(0)->nom, QStringLiteral("Equipe 1"));

    // no butterfly at all
    m.l->list.clear();
    full(QStringLiteral("A"), 1);
    extras(QStringLiteral("A"), 1, {5, 5});
    // Keeps the team at eight swims once the butterflies are gone: four individual bests, two
    // relays, one swim left from extras() and this one. The missing event is then the only error.
    swim(QStringLiteral("A1"), 1, nn_Dos, 4);
    removeStroke(nn_Papillon);
    r = calculate();
    EXPECT_EQ(lines.filter(QStringLiteral("Equipe incorrecte")),
              QStringList{QStringLiteral("Equipe incorrecte : Equipe 1 => 25M PAP : aucune meilleure cotation")});
}

} // namespace

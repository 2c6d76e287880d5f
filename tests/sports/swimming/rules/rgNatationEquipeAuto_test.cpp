// Automatic Elite and Promotionnel swimming teams: which associations and
// age groups get no team and why, the simple and complex cases of relay
// pairs, the second-year minimes between "BM" and "CJ", the composition's
// limits (eight members, the open in Elite only, outside swimmers of the
// check loop) and the pool after a team.

#include "sports/swimming/rules/rgNatationEquipeAuto.h"

#include "NatationEquipesFixture.h"
#include "model/uInscriptions.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Fixture for the automatic team builder. A test fills m.l through ind(), rel() or equipe(), calls
// run() to hand the entries to a fresh manager, then reads the teams from the manager and the
// steps of the builder from lines. The kind has to be chosen before the entries are added, because
// equipe() adds the open only while elite is set.
class NatationEquipeAuto : public NatationEquipesTest {
protected:
    // Log of the last run(): dispatche() and then feedbackEquipes() add to it.
    QStringList lines;
    // Null until the first run(), so equipes() and any direct read of a team need that call first.
    std::unique_ptr<TManagerNatationEquipeAuto> manager;

    // Promotionnel is the default kind here, so a team needs no open unless a test switches to
    // Elite.
    void SetUp() override
    {
        NatationEquipesTest::SetUp();
        kind(cs_NatationPromotionnel);
    }

    // Every slot is blanked first, otherwise a shorter list would leave earlier categories behind.
    // The first field follows the position: {"M", "M2"} gives 1 to "M" and 2 to "M2". The list has
    // to fit in the defaults array.
    static void categories(rInscription &r, std::initializer_list<const char *> cats)
    {
        for (rCategorie &c : r.eleve.categories.defaults)
            c = rCategorie{};
        int slot = 0;
        for (const char *c : cats) {
            r.eleve.categories.defaults[size_t(slot)] = {slot + 1, QLatin1String(c), QLatin1String(c), false};
            ++slot;
        }
    }
    // Returns the stored entry by reference, so a test can go on changing it, for instance its
    // active flag or its heat's state. Calling it again with the same numec adds another swim of
    // the same student.
    rInscription &ind(const QString &numec, eNatationNage n, int points, const QString &asso = QStringLiteral("ASA"),
                      std::initializer_list<const char *> cats = {"B"})
    {
        rInscription &r = swim(numec, 0, n, points);
        r.eleve.association.sigle = asso;
        categories(r, cats);
        return r;
    }
    // One call adds one member's entry, so a relay of four takes four calls with the same relais
    // number.
    rInscription &rel(const QString &numec, int relais, eNatationNage n, int points,
                      const QString &asso = QStringLiteral("ASA"), std::initializer_list<const char *> cats = {"B"})
    {
        rInscription &r = relay(numec, 0, relais, n, points);
        r.eleve.association.sigle = asso;
        categories(r, cats);
        return r;
    }
    // prefix1..4 in a medley and a freestyle relay, one stroke each, the
    // fourth swims the medley too (and the open in Elite).
    void equipe(const QString &prefix, int r4N, int rNL, int points = 10, const QString &asso = QStringLiteral("ASA"))
    {
        const eNatationNage nages[] = {nn_Papillon, nn_Dos, nn_Brasse, nn_NageLibre};
        // With points = 10 the four strokes get 10, 11, 12 and 13 points and each relay entry 20.
        // A relay number of 0 leaves that relay out. equipe("A", 1, 2) therefore adds 13 entries,
        // the medley swim below included, and 14 in Elite.
        for (int i = 0; i < 4; ++i) {
            const QString numec = prefix + QString::number(i + 1);
            if (r4N > 0)
                rel(numec, r4N, nn_Relais4N, points * 2, asso);
            if (rNL > 0)
                rel(numec, rNL, nn_RelaisNL, points * 2, asso);
            ind(numec, nages[i], points + i, asso);
        }
        ind(prefix + QStringLiteral("4"), nn_4Nages, points, asso);
        // The open has to stay the last entry added: tests remove it with deleteAt(count() - 1).
        if (elite)
            ind(prefix + QStringLiteral("4"), nn_Open, points, asso);
    }
    // A new manager and an empty log for each run, so nothing of an earlier one is counted. The
    // manager receives pointers to the entries of m.l, so that list has to stay as it is until the
    // last read of a team.
    void run(const std::vector<recNatationSousChampionnat> &sous = {{3, QStringLiteral("Elite BM")}})
    {
        lines.clear();
        manager = std::make_unique<TManagerNatationEquipeAuto>();
        QVector<TInscription *> inscriptions;
        for (int i = 0; i < m.l->count(); ++i)
            inscriptions << m.l->item(i);
        // The teams have to be formed before feedbackEquipes() can report them.
        manager->dispatche(inscriptions, sous, &lines);
        manager->feedbackEquipes(&lines);
    }
    int equipes() const
    {
        // The manager counts teams per association, so the total is summed here.
        int n = 0;
        for (int a = 0; a < manager->countAssociations(); ++a)
            n += manager->countEquipes(a);
        return n;
    }
    QString dump() const { return lines.join(QLatin1Char('\n')); }
    // Keeps the order of the list, so comparisons with it check the order inside a team as well as
    // its members.
    static QStringList numecs(const QVector<TInscription *> &list)
    {
        QStringList out;
        for (const TInscription *e : list)
            out << e->data.eleve.numec_eleve;
        return out;
    }
};

// The refusals come in steps: at least 4 entries with a time or a state, then at least 4 different
// students of the age group, then the relays, then a complete composition. Each case stops its
// association at one of these steps.
TEST_F(NatationEquipeAuto, AssociationsWithoutATeamAndWhy)
{
    const QString BM = QStringLiteral("BM : Association : ASA");
    const QString CJ = QStringLiteral("CJ : Association : ASA");
    const QString groupeBM = QStringLiteral("BM (benjamins, minimes) : ");
    struct Case {
        const char *name;
        // Called inside the loop and not while the table is built, because the entries are cleared
        // just before each case.
        std::function<void()> setup;
        QStringList expected;
        // Lines that would mean a stop at another step than the intended one.
        QStringList absent;
        QStringList raisons; // as the organiser reads them
    } cases[] = {
        {"three entries",
         [&] {
             ind(QStringLiteral("A1"), nn_Papillon, 10);
             ind(QStringLiteral("A2"), nn_Dos, 10);
             ind(QStringLiteral("A3"), nn_Brasse, 10);
         },
         {BM + QStringLiteral(" -> à moins de 4 élèves au total !"),
          CJ + QStringLiteral(" -> à moins de 4 élèves au total !")},
         {},
         {QStringLiteral("ASA : 3 nages avec un temps ou un état en série, il en faut au moins 4")}},
        {"an inactive entry and one with neither time nor state are no candidates",
         [&] {
             ind(QStringLiteral("A1"), nn_Papillon, 10);
             ind(QStringLiteral("A2"), nn_Dos, 10);
             ind(QStringLiteral("A3"), nn_Brasse, 10);
             ind(QStringLiteral("A4"), nn_NageLibre, 10).flag_actif = 0;
             natationOf(ind(QStringLiteral("A5"), nn_NageLibre, 10)).serie.perf = 0;
             rInscription &abandon = ind(QStringLiteral("A6"), nn_4Nages, 10);
             natationOf(abandon).serie.perf = 0;
             natationOf(abandon).serie.etat = NATATION_ETAT_ABANDON;
         },
         // three swims and a state: four candidates, so the relays are looked for
         {BM + QStringLiteral(" -> Pas de relais 4 Nages !")},
         {BM + QStringLiteral(" -> à moins de 4 élèves au total !"),
          BM + QStringLiteral(" -> à moins de 4 élèves dans la catégorie (BM) !")},
         {QStringLiteral("ASA : ") + groupeBM +
          QStringLiteral("aucun relais 4 nages ni nage libre de ces catégories avec un temps ou un état en série")}},
        {"four entries of two students",
         [&] {
             // Four entries pass the first count, but they share two numecs, so only 2 students
             // stand against the minimum of 4.
             ind(QStringLiteral("A1"), nn_Papillon, 10);
             ind(QStringLiteral("A1"), nn_Dos, 10);
             ind(QStringLiteral("A2"), nn_Brasse, 10);
             ind(QStringLiteral("A2"), nn_NageLibre, 10);
         },
         {BM + QStringLiteral(" -> à moins de 4 élèves dans la catégorie (BM) !"),
          CJ + QStringLiteral(" -> à moins de 4 élèves dans la catégorie (CJ) !")},
         {},
         {QStringLiteral("ASA : ") + groupeBM +
          QStringLiteral("2 élèves de ces catégories avec un temps ou un état en série, il en faut au moins 4")}},
        {"no medley relay",
         [&] { equipe(QStringLiteral("A"), 0, 2); },
         {BM + QStringLiteral(" -> Pas de relais 4 Nages !")},
         {BM + QStringLiteral(" -> Pas de relais Nages Libres !")},
         {QStringLiteral("ASA : ") + groupeBM +
          QStringLiteral("aucun relais 4 nages de ces catégories avec un temps ou un état en série")}},
        {"relay labels without the age group's tag",
         [&] {
             // A relay is assigned to an age group by its competition label. With both labels
             // replaced neither relay is found, although the entries and their points are
             // unchanged.
             equipe(QStringLiteral("A"), 1, 2);
             for (int i = 0; i < m.l->count(); ++i)
                 if (m.l->item(i)->data.competition.is_relais)
                     m.l->item(i)->data.competition.libelle = QStringLiteral("C2 BG");
         },
         {BM + QStringLiteral(" -> Pas de relais 4 Nages !"), BM + QStringLiteral(" -> Pas de relais Nages Libres !")},
         {},
         {QStringLiteral("ASA : ") + groupeBM +
          QStringLiteral("aucun relais 4 nages ni nage libre de ces catégories avec un temps ou un état en série")}},
        {"an Elite team without the open",
         [&] {
             // Elite has to be set before equipe(), which then adds A4's open as the last entry.
             kind(cs_NatationElite);
             equipe(QStringLiteral("A"), 1, 2);
             // Without that open both relays are still found, and the attempt fails only on the
             // composition: 0 swims in the 200 Open against a minimum of 1.
             m.l->list.deleteAt(m.l->count() - 1);
         },
         {},
         {},
         {QStringLiteral("ASA : ") + groupeBM +
          QStringLiteral("les relais « R1 » et « R2 » ne complètent pas une équipe (200 Open : pas assez de "
                         "cotations (0 < min = 1))")}},
    };
    for (const Case &c : cases) {
        // The cases share one fixture, so the entries of the previous case have to go, and its
        // kind as well, since a setup may have switched to Elite.
        m.l->list.clear();
        kind(cs_NatationPromotionnel);
        c.setup();
        run();
        SCOPED_TRACE(c.name);
        for (const QString &l : c.expected)
            EXPECT_TRUE(hasLine(lines, l)) << l.toStdString() << "\n" << dump().toStdString();
        for (const QString &l : c.absent)
            EXPECT_FALSE(hasLine(lines, l)) << l.toStdString();
        EXPECT_EQ(equipes(), 0);
        EXPECT_FALSE(lines.contains(QStringLiteral("RECAPITULATIFS DES EQUIPES AUTOMATIQUES")))
            << "no banner over nothing";
        // Compared as a whole, so an extra reason fails too. Age groups refused together give one
        // reason: for two students the log has a BM and a CJ line, the reasons only the BM one.
        EXPECT_EQ(manager->raisonsSansEquipe(), c.raisons);
    }
}

// A1 to A4 swim both relays and X joins through the backstroke, which makes five members.
TEST_F(NatationEquipeAuto, TheSimpleCaseBuildsOneTeamForTheLastBMSubChampionship)
{
    equipe(QStringLiteral("A"), 1, 2);
    ind(QStringLiteral("X"), nn_Dos, 5); // an outsider: the backstroke has room
    // Two labels contain "BM", with ids 3 and 7: the later one wins, so the team gets 7. Id 4
    // belongs to "CJ".
    run({{3, QStringLiteral("SC BM")}, {4, QStringLiteral("SC CJ")}, {7, QStringLiteral("Relais BM")}});
    ASSERT_EQ(equipes(), 1) << dump().toStdString();
    EXPECT_EQ(manager->associationSigle(0), QStringLiteral("ASA"));
    const TNatationCheckEquipe &e = manager->equipe(0, 0);
    EXPECT_EQ(e.sous_championnat, 7);
    EXPECT_EQ(e.nom, QString());
    EXPECT_EQ(e.countMembres(), 5);
    EXPECT_EQ(numecs(e.relais.r4Nages), (QStringList{"A1", "A2", "A3", "A4"}));
    EXPECT_EQ(numecs(e.relais.rNageLibre), (QStringList{"A1", "A2", "A3", "A4"}));
    EXPECT_EQ(numecs(e.individuel.vPapillon), QStringList{"A1"});
    EXPECT_EQ(numecs(e.individuel.vDos), (QStringList{"A2", "X"}));
    EXPECT_TRUE(hasLine(
        lines, QStringLiteral("            complète nage avec l'élève : X : NOMX PX : C1 BF /50m dos, pts : 5")));
    EXPECT_EQ(numecs(e.individuel.v4_Nages), QStringList{"A4"});
    // The 20 points of R1 are the value equipe() gives each relay entry (10 * 2), not a sum over
    // its four members.
    for (const QString &l :
         {QStringLiteral("BM : Association : ASA Cas simple : 1 relais de chaque"),
          QStringLiteral("BM : Association : ASA : Relais 4N :R1[1] -> 20 points, membres : 4"),
          QStringLiteral("BM : Association : ASA : Relais 4N : NOMA1 PA1, NOMA2 PA2, NOMA3 PA3, NOMA4 PA4"),
          QStringLiteral("Les relais apportent 4 membres dans l'équipe"),
          QStringLiteral("    + [4] A1 : NOMA1 PA1 : C1 BF /25m pap, pts : 10"),
          QStringLiteral("Ajout d'une équipe à l'association : ss championat : 7"),
          QStringLiteral("ASSOCIATION : ASA")})
        EXPECT_TRUE(hasLine(lines, l)) << l.toStdString() << "\n" << dump().toStdString();
    // the students' lines: numec, name on 40, event on 20, the kind's points
    EXPECT_TRUE(hasLine(lines, QStringLiteral("A1 : ") + QStringLiteral("NOMA1 PA1").leftJustified(40) +
                                   QStringLiteral(" : ") + QStringLiteral("25m pap").leftJustified(20) +
                                   QStringLiteral(" -> 10 pts")));
    // the summary comes last
    const int recap = int(lines.indexOf(QStringLiteral("RECAPITULATIFS DES EQUIPES AUTOMATIQUES")));
    // Stops on -1, no summary, and on 0, which would leave no line before it to compare.
    ASSERT_GT(recap, 0);
    EXPECT_EQ(lines.at(recap - 1), QString(64, QLatin1Char('*')));
    const auto &a = *manager->associations.front();
    // The label is matched with its case, so "bm" does not answer for "BM"; 0 means that no
    // sub-championship was found.
    EXPECT_EQ(TManagerNatationEquipeAuto::getSousChampionnatId({{1, QStringLiteral("bm")}}, QStringLiteral("BM")), 0);
    // the "CJ" pass rebuilt the pool: nobody is eligible there
    EXPECT_TRUE(
        hasLine(lines, QStringLiteral("CJ : Association : ASA -> à moins de 4 élèves dans la catégorie (CJ) !")));
    // The association's full list keeps all 14 entries, used or not. Only the pool for the
    // calculation shrinks when a team is made.
    EXPECT_EQ(a.eleves.count(), m.l->count());
}

// The freestyle swims are worth 30 (A2), 30 (A3), 13 (A4), 5 (X) and 1 (A1). The event takes
// three, so the first three fill it.
TEST_F(NatationEquipeAuto, AfterATeamItsMembersLeaveThePool)
{
    equipe(QStringLiteral("A"), 1, 2);
    // the freestyle is full with three better swims: neither of these two is used
    ind(QStringLiteral("A2"), nn_NageLibre, 30);
    ind(QStringLiteral("A3"), nn_NageLibre, 30);
    ind(QStringLiteral("A1"), nn_NageLibre, 1);
    ind(QStringLiteral("X"), nn_NageLibre, 5);
    // only the "BM" pass, read before "CJ" rebuilds the pool
    TNatationEquipeAuto_Association a;
    a.sigle = QStringLiteral("ASA");
    // The association is filled by hand, one item per entry and not per student, with the key that
    // getKey() makes from the entry.
    for (int i = 0; i < m.l->count(); ++i)
        a.eleves.add(TNatationEquipeAuto_Association::getKey(*m.l->item(i)), m.l->item(i));
    // True means that a team was built; 3 is the id that run() passes for "BM" by default.
    ASSERT_TRUE(a.creerEquipesAutomatiques(QStringLiteral("BM"), 3, &lines)) << dump().toStdString();
    ASSERT_EQ(a.equipes.size(), 1u);
    EXPECT_EQ(numecs(a.equipes.front()->individuel.vNage_Libre), (QStringList{"A2", "A3", "A4"}));
    // A1's unused freestyle left with him; the outsider stays
    ASSERT_EQ(a.eleves_for_calcul.count(), 1);
    EXPECT_EQ(a.eleves_for_calcul.object(0)->data.eleve.numec_eleve, QStringLiteral("X"));
}

// Relays 1 and 3 are medleys and relay 2 is the only freestyle one. The pairs are thus 1 with 2
// and 3 with 2, and at most one of them can give a team.
TEST_F(NatationEquipeAuto, TwoMedleyRelaysAndOneFreestyle)
{
    // the first pair succeeds: the second is skipped, its freestyle relay being used
    equipe(QStringLiteral("A"), 1, 2, 30);
    // Relay 3 has 10 points an entry against 60 for relay 1, and is added later, so the pair with
    // relay 1 is tried first.
    for (int i = 1; i <= 4; ++i)
        rel(QStringLiteral("B%1").arg(i), 3, nn_Relais4N, 10);
    for (int i = 1; i <= 4; ++i)
        ind(QStringLiteral("B%1").arg(i), nn_Dos, 5);
    run();
    EXPECT_EQ(equipes(), 1) << dump().toStdString();
    EXPECT_TRUE(hasLine(lines, QStringLiteral("BM : Association : ASA Cas complexe : 2 relais 4N, 1 relais NL")));
    // A skipped pair is announced as well, so two attempts go with one team.
    EXPECT_EQ(lines.filter(QStringLiteral(" : Tentative avec les relais suivants : ")).size(), 2);
    EXPECT_EQ(lines.filter(QStringLiteral("déjà dans une équipe !")),
              QStringList{QStringLiteral("BM : Association : ASA : Relais (R2 [id:2]) déjà dans une équipe !")});
    EXPECT_EQ(numecs(manager->equipe(0, 0).relais.r4Nages), (QStringList{"A1", "A2", "A3", "A4"}));

    // the first pair fails (its medley swimmers have no stroke of their own): the second is tried
    m.l->list.clear();
    // Relay 3 now comes first, with 90 points an entry against 20 for relay 1.
    for (int i = 1; i <= 4; ++i)
        rel(QStringLiteral("B%1").arg(i), 3, nn_Relais4N, 90);
    equipe(QStringLiteral("A"), 1, 2, 10);
    run();
    ASSERT_EQ(equipes(), 1) << dump().toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral(" : Tentative avec les relais suivants : ")).size(), 2);
    // A failed attempt must not mark relay 2 as used, or the second pair would be skipped as in
    // the first half of the test.
    EXPECT_TRUE(lines.filter(QStringLiteral("déjà dans une équipe !")).isEmpty());
    EXPECT_EQ(numecs(manager->equipe(0, 0).relais.r4Nages), (QStringList{"A1", "A2", "A3", "A4"}));
}

// The "BM" pass notes an "M2" student it has placed in eleves_m2_dans_equipes, and the "CJ" pass
// that follows turns away every entry of that student. Without this the same student could be
// counted in both age groups.
TEST_F(NatationEquipeAuto, ASecondYearMinimeInABMTeamIsNoCJCandidate)
{
    equipe(QStringLiteral("A"), 1, 2);
    // Categories are stored on each entry, so all three entries of A1 have to be rewritten, not
    // just one.
    for (int i = 0; i < m.l->count(); ++i)
        if (m.l->item(i)->data.eleve.numec_eleve == QLatin1String("A1"))
            categories(m.l->item(i)->data, {"M", "M2"});
    run();
    ASSERT_EQ(equipes(), 1) << dump().toStdString();
    // Noted once, although A1 is in the team through two relays and a stroke.
    EXPECT_EQ(lines.filter(QStringLiteral("M2 : ajout eleve dans liste NOMA1 PA1")).size(), 1);
    // once per entry of the student in the "CJ" pass (two relays, one stroke)
    EXPECT_EQ(lines.filter(QStringLiteral("M2 : NOMA1 PA1 déjà dans équipe !!!")).size(), 3) << dump().toStdString();
    EXPECT_EQ(manager->associations.front()->eleves_m2_dans_equipes, QStringList{"A1"});
}

// The two relays have no swimmer in common, so they bring eight members by themselves. The
// butterfly holds A1 (10 points) and A6 (5) and could take a third swim, yet N9 with 50 points
// stays out because he would be the ninth member.
TEST_F(NatationEquipeAuto, ANinthStudentIsNotTakenOnceTheTeamHasEight)
{
    const eNatationNage nages[] = {nn_Papillon, nn_Dos,      nn_Brasse, nn_NageLibre,
                                   nn_4Nages,   nn_Papillon, nn_Dos,    nn_Brasse};
    for (int i = 0; i < 8; ++i) {
        const QString numec = QStringLiteral("A%1").arg(i + 1);
        rel(numec, i < 4 ? 1 : 2, i < 4 ? nn_Relais4N : nn_RelaisNL, 20);
        ind(numec, nages[i], 10 - i);
    }
    ind(QStringLiteral("N9"), nn_Papillon, 50); // the association's best butterfly
    run();
    ASSERT_EQ(equipes(), 1) << dump().toStdString();
    const TNatationCheckEquipe &e = manager->equipe(0, 0);
    EXPECT_EQ(e.countMembres(), 8);
    EXPECT_EQ(numecs(e.individuel.vPapillon), (QStringList{"A1", "A6"}));
    EXPECT_FALSE(e.isMembre(QStringLiteral("N9")));
}

TEST_F(NatationEquipeAuto, TheOpenIsRequiredInEliteOnly)
{
    for (eChampionnatSports k : {cs_NatationElite, cs_NatationPromotionnel}) {
        // Has to come before equipe(), which reads elite to decide on the open.
        kind(k);
        m.l->list.clear();
        equipe(QStringLiteral("A"), 1, 2);
        if (elite) {
            // With A4's open removed, the one of X is the only open left, so the place can only be
            // filled from outside the relays.
            m.l->list.deleteAt(m.l->count() - 1); // no open among the relay swimmers
            ind(QStringLiteral("X"), nn_Open, 3);
        }
        run();
        SCOPED_TRACE(k);
        ASSERT_EQ(equipes(), 1) << dump().toStdString();
        const TNatationCheckEquipe &e = manager->equipe(0, 0);
        EXPECT_EQ(numecs(e.individuel.v200_Open), elite ? QStringList{"X"} : QStringList{});
        EXPECT_EQ(hasLine(lines, QStringLiteral("    Récupération de la meilleure cotation en open dans les "
                                                "participants hors-relais")),
                  elite);
        // Both filters have to match the same line, which keeps the outsiders actually added to
        // the composition and drops the lines that only mention one.
        EXPECT_EQ(lines.filter(QStringLiteral("(Hors-relais)")).filter(QStringLiteral("    + [")).size(),
                  elite ? 1 : 0);
    }
}

// The relays already give eight members and the butterfly is empty, so the check loop has to fetch
// O, the ninth. Whether that ends in a team depends on the maximum (9 > 8 fails, 9 <= 10 passes)
// and on the minimum, tested first (8 < 9 stops the loop).
TEST_F(NatationEquipeAuto, OutsideSwimmersOfTheCheckLoop)
{
    // eight relay swimmers, none swims butterfly; an outsider does
    const auto build = [this] {
        m.l->list.clear();
        const eNatationNage nages[] = {nn_Dos, nn_Brasse, nn_NageLibre, nn_4Nages};
        for (int i = 0; i < 8; ++i) {
            const QString numec = QStringLiteral("A%1").arg(i + 1);
            rel(numec, i < 4 ? 1 : 2, i < 4 ? nn_Relais4N : nn_RelaisNL, 20);
            ind(numec, nages[i % 4], 10);
        }
        ind(QStringLiteral("O"), nn_Papillon, 5);
    };
    const QString externe = QStringLiteral("+++ Ajout dans l'équipe, un membre externe : NOMO PO : 25m pap");
    struct {
        const char *name;
        QString key, value;
        bool externeAjoute;
        int equipes;
    } cases[] = {
        // the outsider makes nine: too many for the default maximum of 8
        {"maximum 8", QString(), QString(), true, 0},
        {"maximum 10", CHP_PARAM_NOMBRE_MAX_EQUIPE, QStringLiteral("10"), true, 1},
        // too few members: the loop stops before looking for anybody
        {"minimum 9", CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, QStringLiteral("9"), false, 0},
    };
    for (const auto &c : cases) {
        build();
        // The first case has no key and runs with the default parameters.
        if (!c.key.isEmpty())
            parametre(c.key, c.value);
        run();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hasLine(lines, externe), c.externeAjoute) << dump().toStdString();
        EXPECT_EQ(equipes(), c.equipes) << dump().toStdString();
        // refused in the composition itself, the team being full
        EXPECT_EQ(lines.filter(QStringLiteral("(Hors-relais)")).filter(QStringLiteral("    + [")).size(), 0);
        // Put back before the next case, which would otherwise run with this limit too.
        if (!c.key.isEmpty())
            parametre(c.key, QString());
    }
}

// The butterfly is filled by O1 (40), O2 (35) and A1 (30), so A2 with 5 points finds no place,
// although a relay member needs a stroke of his own. The builder then looks for a swim to take
// out: A4's is another event, A1's is the only stroke of a relay swimmer, and O2, the weaker of
// the two outsiders, gives way.
TEST_F(NatationEquipeAuto, ARelaySwimmerWithoutRoomReplacesTheWeakestOutsiderOfHisEvent)
{
    // A2's only swim is a butterfly; the butterfly fills up with better swims first
    for (int i = 1; i <= 4; ++i) {
        rel(QStringLiteral("A%1").arg(i), 1, nn_Relais4N, 20);
        rel(QStringLiteral("A%1").arg(i), 2, nn_RelaisNL, 20);
    }
    ind(QStringLiteral("A1"), nn_Papillon, 30);
    ind(QStringLiteral("A2"), nn_Papillon, 5);
    ind(QStringLiteral("A3"), nn_Brasse, 12);
    ind(QStringLiteral("A4"), nn_NageLibre, 13);
    ind(QStringLiteral("A4"), nn_4Nages, 10);
    ind(QStringLiteral("O1"), nn_Papillon, 40);
    ind(QStringLiteral("O2"), nn_Papillon, 35);
    ind(QStringLiteral("O3"), nn_Dos, 20);
    run();
    const QString a2 = QStringLiteral("A2 : NOMA2 PA2 : C1 BF /25m pap, pts : 5");
    const QString a1 = QStringLiteral("A1 : NOMA1 PA1 : C1 BF /25m pap, pts : 30");
    const QString o2 = QStringLiteral("O2 : NOMO2 PO2 : C1 BF /25m pap, pts : 35");
    const QStringList expected{
        QStringLiteral("    - Pas de nage individuelle pour le membre du relais : A2 : NOMA2 PA2"),
        QStringLiteral("    - Nage individuelle du membre à dispatcher : "),
        QStringLiteral("         * ") + a2,
        QStringLiteral("             ? nage individuelle de l'élève : ") + a2,
        QStringLiteral("                 ! dispatche non réalisable directement : ") + a2,
        QStringLiteral("               ! remplacement impossible (inscription différente) : A4 : NOMA4 PA4 : C1 BF "
                       "/100m 4 nages, pts : 10"),
        QStringLiteral("             ? remplacement potentiel : ") + a1,
        QStringLiteral("               ! remplacement impossible (dans relais, 1 seule nage individuelle) : ") + a1,
        QStringLiteral("             ? remplacement potentiel : ") + o2,
        QStringLiteral("               + remplacement réussi (hors-relais) : ") + o2};
    // Each search starts from the last match, so the lines have to appear in this order, with
    // others allowed between them. After a missing line (-1) from stays where it was, and the
    // remaining lines are still checked.
    int from = 0;
    for (const QString &l : expected) {
        const int at = int(lines.indexOf(l, from));
        EXPECT_GE(at, from) << l.toStdString() << "\n" << dump().toStdString();
        from = std::max(from, at);
    }
    ASSERT_EQ(equipes(), 1) << dump().toStdString();
    // A2 is added at the end in place of O2, so the list is no longer in order of points.
    EXPECT_EQ(numecs(manager->equipe(0, 0).individuel.vPapillon), (QStringList{"A1", "O1", "A2"}));
}

} // namespace

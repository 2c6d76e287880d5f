// Gymnastics results: apparatus of a label, the dispatch of entries into
// participants, all-around totals and places, and the elite and promotional
// boys' and girls' teams.

#include "sports/gymnastics/rules/GymnastiqueFixture.h"
#include "sports/gymnastics/rules/rgGymnastique.h"
#include "sports/gymnastics/rules/rgGymnastiqueRules.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Calcul = std::unique_ptr<TRgGymnastiqueBaseResultats>;

// Checks the gymnastics calculations from apparatus labels up to ranked teams. Most tests set a
// championship kind, enter scores in a list held in memory, run the calculation, then read the
// participants by category, the teams and the feedback lines. The kind must be set before
// calculating, and a test that loops over cases empties the list first so that entries do not pile
// up. Scores are whole hundredths of a point throughout. The last test works on stored results
// instead, to look for finals.
TEST(GymnastiqueAgres, LabelsNameTheirApparatusAndAnUnknownOneRaisesWithItsText)
{
    // Case does not matter, and the trampoline is accepted with or without its prefix. Other tests
    // here also write the uneven bars without accent and the mini-trampoline with a space.
    const struct {
        const char *label;
        enumGymnastiqueAgres agre;
    } cases[] = {{"Barres asymétriques", ga_BarresAsymetriques},
                 {"MINI-TRAMPOLINE", ga_MinTrampoline},
                 {"TRAMPOLINE", ga_MinTrampoline},
                 {"sol", ga_Sol},
                 {"Saut", ga_Saut},
                 {"Poutre", ga_Poutre},
                 {"Barre fixe", ga_BarresFixes},
                 {"Barres parallèles", ga_BarresParraleles}};
    for (const auto &c : cases)
        EXPECT_EQ(gymnastiqueEpreuveStrToAgresEnum(QString::fromUtf8(c.label)), c.agre) << c.label;
    try {
        // The singular "Barre fixe" is accepted above while this plural is not, so a near miss
        // raises instead of falling to the closest apparatus.
        gymnastiqueEpreuveStrToAgresEnum(QStringLiteral("Barres fixes"));
        // Reached only if the call returns normally; without it, a label that was silently
        // accepted would let the test pass.
        FAIL() << "no exception";
    } catch (const EGymnastique &e) {
        EXPECT_EQ(
            e.message(),
            QStringLiteral("Message d'erreur : gymnastiqueEpreuveStrToEnum -> épreuve inconnue \"BARRES FIXES\""));
    }
}

TEST(GymnastiqueAgres, ScoresDisplayInPointsWithTheirHundredths)
{
    // The small values guard the padding of the hundredths: 1405 must read 14.05 and 5 must read
    // 0.05, not 14.5 or 0.5. Zero gives the caller's replacement text instead of 0.00.
    const struct {
        int note;
        const char *texte;
    } cases[] = {{1450, "14.50"}, {1405, "14.05"}, {1000, "10.00"}, {50, "0.50"}, {25, "0.25"}, {5, "0.05"}, {0, "-"}};
    for (const auto &c : cases)
        EXPECT_EQ(gymnastiqueFormatPerformance(c.note, QStringLiteral("-")), QLatin1String(c.texte)) << c.note;
}

class GymnastiqueResultats : public GymnastiqueTest {};

// A participant is identified by numec and category list together. E1's entries on three apparatus
// meet in one participant, while E2, entered in two categories, becomes two.
TEST_F(GymnastiqueResultats, EntriesOfOneGymnastMakeOneParticipantPerCategoryList)
{
    kind(cs_GymnastiqueElite);
    note(u"E1"_s, u"BF"_s, u"SAUT"_s, 1300);
    note(u"E1"_s, u"BF"_s, u"SOL"_s, 1250);
    note(u"E1"_s, u"BF"_s, u"POUTRE"_s, 1200);
    note(u"E2"_s, u"BF"_s, u"SAUT"_s, 1000);
    note(u"E2"_s, u"MF"_s, u"SAUT"_s, 1100);
    // two codes: the earlier one decides
    note(u"E3"_s, u"BF MF"_s, u"SOL"_s, 900);
    // a later entry on the same apparatus wins
    note(u"E1"_s, u"BF"_s, u"SAUT"_s, 1350);
    const auto r = calcul<TRgGymnastiqueEliteFemmeResultats>();
    const auto &b = r->participants_par_categorie.filles.benjamines;
    // E1, E2 and E3. The size is asserted because the lines below index up to the third element.
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0]->participant.numec, u"E1"_s);
    EXPECT_EQ(b[0]->agres.saut.serie.note, 1350);
    EXPECT_EQ(b[0]->agres.poutre.serie.note, 1200);
    // A competition id of 0 marks an apparatus the gymnast did not enter, which differs from one
    // entered with a score of 0.
    EXPECT_EQ(b[0]->agres.barres_asymetriques.competition.id, 0);
    EXPECT_EQ(b[2]->participant.numec, u"E3"_s);
    ASSERT_EQ(r->participants_par_categorie.filles.minimes.size(), 1u);
    // E2's two vault scores stay apart: 1100 here, and 1000 with the benjamines.
    EXPECT_EQ(r->participants_par_categorie.filles.minimes[0]->agres.saut.serie.note, 1100);
    // Four creations: E1, E2 once for each category, and E3. Further entries of E1 add no line.
    EXPECT_EQ(r->feedbacks.filter(u"Création du participant : "_s).size(), 4);
    EXPECT_TRUE(r->feedbacks.contains(u"Création du participant : TE1 - NOME1"_s));
}

// The same junior girl is calculated under two programmes. The elite keeps her among the juniors;
// the promotional one groups her with the cadettes and leaves the juniors empty.
TEST_F(GymnastiqueResultats, JuniorsJoinTheCadetsOnlyWhereTheyAreGrouped)
{
    for (eChampionnatSports k : {cs_GymnastiqueElite, cs_GymnastiquePromotionelFemme}) {
        m.l->list.clear();
        kind(k);
        note(u"J1"_s, u"JF"_s, u"SAUT"_s, 1000);
        note(u"C1"_s, u"CG"_s, u"SAUT"_s, 1000);
        // The two calculations return pointers to different classes, so both are converted to the
        // base pointer to give the conditional expression a single type.
        const Calcul r = k == cs_GymnastiqueElite ? Calcul(calcul<TRgGymnastiqueEliteFemmeResultats>())
                                                  : Calcul(calcul<TRgGymnastiquePromoHFResultats>());
        const auto &f = r->participants_par_categorie.filles;
        const bool grouped = k != cs_GymnastiqueElite;
        EXPECT_EQ(f.cadettes.size(), grouped ? 1u : 0u);
        EXPECT_EQ(f.juniors.size(), grouped ? 0u : 1u);
        // The cadet boy is there for this line: his dispatch is reported under both kinds, even
        // though the elite calculation run here is the girls' one.
        EXPECT_TRUE(r->feedbacks.contains(u"       dans les cadets pour la compétition Compétition CG"_s));
    }
}

// The unknown category must neither create a gymnast in a list nor overwrite one already there. X1
// has 1200 as a junior and 1900 in the unknown category, and the junior score has to survive.
TEST_F(GymnastiqueResultats, AnEntryOfNoCategoryMakesNobodyAndLendsItsScoresToNobody)
{
    kind(cs_GymnastiqueEliteHomme);
    note(u"X1"_s, u"JG"_s, u"SAUT"_s, 1200);
    note(u"X1"_s, u"Open"_s, u"SAUT"_s, 1900);
    note(u"X2"_s, u"Open"_s, u"SOL"_s, 1500);
    const auto r = calcul<TRgGymnastiqueEliteHommeResultats>();
    const auto &j = r->participants_par_categorie.garcons.juniors;
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0]->agres.saut.serie.note, 1200);
    EXPECT_TRUE(r->feedbacks.contains(u"Création du participant : TX2 - NOMX2"_s));
    // The creation line is written even when no list takes the participant: X1 as a junior, X1
    // again in the unknown category, and X2 make three, although only one gymnast is listed.
    EXPECT_EQ(r->feedbacks.filter(u"Création du participant : "_s).size(), 3);
}

// The category is chosen in steps: the gymnast's own if the competition has it, otherwise the
// first code of the same sex, otherwise the first code of all. GB, a benjamin boy in CF,CG,JG,
// goes to the cadets through CG; GM finds no boys' code in BF,MF and lands among the benjamines.
// The promotional column differs only for juniors, who are grouped with the cadets.
TEST_F(GymnastiqueResultats, ACompetitionOfSeveralCategoriesRanksEachGymnastInHisOwn)
{
    // numec: sex and category letter; the list each programme puts the gymnast in
    const struct {
        const char *numec;
        const char *competition;
        eGymnastiqueCategorie elite, promo;
    } cases[] = {
        {"GC", "CF,CG,JF,JG", gc_Cadets, gc_Cadets},
        {"FC", "CF,CG,JF,JG", gc_Cadettes, gc_Cadettes},
        {"GJ", "CF,CG,JF,JG", gc_JuniorsGarcons, gc_Cadets},
        {"FJ", "CF,CG,JF,JG", gc_JuniorsFilles, gc_Cadettes},
        {"FM", "BF MF", gc_MinimesFilles, gc_MinimesFilles},
        // his own category is not among them: the first of his sex
        {"GB", "CF,CG,JG", gc_Cadets, gc_Cadets},
        // none of his sex: the first code, as a one-code competition does
        {"GM", "BF,MF", gc_Benjamines, gc_Benjamines},
    };
    for (const auto &c : cases) {
        rInscription &r = note(QLatin1String(c.numec), QLatin1String(c.competition), u"SOL"_s, 1000);
        // Sex and category are set on the gymnast by hand from the two letters of the numec, since
        // they are what decides between the codes of the competition.
        r.eleve.genre.libelle_court = QString(QLatin1Char(c.numec[0] == 'G' ? 'G' : 'F'));
        r.eleve.categories.defaults[0].libelle = QString(QLatin1Char(c.numec[1]));
    }
    // Turns the category lists round into numec to category. The names are copied into the hash,
    // so the result stays valid after the temporary calculation passed in below is destroyed.
    const auto lists = [](const TRgGymnastiqueBaseResultats &r) {
        QHash<QString, int> out;
        for (int c = gc_Benjamines; c <= gc_JuniorsGarcons; ++c)
            for (const auto *p : r.participants_par_categorie.liste(eGymnastiqueCategorie(c)))
                out.insert(p->participant.numec, c);
        return out;
    };
    kind(cs_GymnastiqueElite);
    const auto elite = lists(*calcul<TRgGymnastiqueEliteFemmeResultats>());
    // The entries stay as they are and only the programme changes, so any difference between the
    // two hashes comes from the rules.
    kind(cs_GymnastiquePromotionelLycee);
    const auto promo = lists(*calcul<TRgGymnastiquePromoHFResultats>());
    for (const auto &c : cases) {
        // The fallback of -1 makes a gymnast missing from all the lists stand out, where the
        // hash's default of 0 could be read as a category.
        EXPECT_EQ(elite.value(QLatin1String(c.numec), -1), c.elite) << c.numec;
        EXPECT_EQ(promo.value(QLatin1String(c.numec), -1), c.promo) << c.numec;
    }
}

TEST_F(GymnastiqueResultats, AnUnknownApparatusStopsTheCalculationWithItsText)
{
    kind(cs_GymnastiqueElite);
    note(u"E1"_s, u"BF"_s, u"Anneaux"_s, 1300);
    // Built here and not through the helper so that the calculation itself is the call inside the
    // try block.
    TRgGymnastiqueEliteFemmeResultats r;
    try {
        r.calculateResultats(*m.l);
        FAIL() << "no exception";
    } catch (const EGymnastique &e) {
        // Only the end of the message is compared: the label that was not recognised, in capitals.
        EXPECT_TRUE(e.message().endsWith(u"\"ANNEAUX\""_s));
    }
}

// Each case gives one gymnast a set of scores and checks two values: the all-around total, and
// that total less the lowest score among the apparatus entered. The second value is used to break
// ties between teams.
TEST_F(GymnastiqueResultats, AllAroundTotalsOfEachProgramme)
{
    struct Cas {
        eChampionnatSports kind;
        std::vector<std::tuple<const char *, int, int>> notes; // apparatus, score, state
        int total;
        int equipe; // the team tie-break value
    };
    // Traced for the first case: vault 1300 and floor 1250 always count, the best two of bars
    // 1100, beam 1200 and mini-trampoline 1150 add 2350, total 4900. The lowest score entered,
    // 1100, is then taken off even though it was never added, giving 3800. In the case of three
    // huge scores each is held at 10000000, so the sum is 30000000; two raw values of 2000000000
    // would already exceed a 32-bit integer.
    const std::vector<Cas> cases = {
        // vault and floor and the best two of the other three
        {cs_GymnastiqueElite,
         {{"SAUT", 1300, 0},
          {"SOL", 1250, 0},
          {"BARRES ASYMETRIQUES", 1100, 0},
          {"POUTRE", 1200, 0},
          {"MINI TRAMPOLINE", 1150, 0}},
         4900,
         4900 - 1100},
        // a beam with a state counts 0, is the lowest and is dropped; the tie-break reads its raw score
        {cs_GymnastiqueElite,
         {{"SAUT", 1300, 0},
          {"SOL", 1250, 0},
          {"BARRES ASYMETRIQUES", 1100, 0},
          {"POUTRE", 1200, 2},
          {"MINI TRAMPOLINE", 1150, 0}},
         4800,
         4800 - 1100},
        // the tie-break leaves out the lowest of the apparatus entered: none of the bars or beam here
        {cs_GymnastiqueEliteHomme, {{"SAUT", 1300, 0}, {"SOL", 1250, 0}}, 2550, 2550 - 1250},
        // promotional: the three best of the seven
        {cs_GymnastiquePromotionelFemme,
         {{"SOL", 1200, 0}, {"SAUT", 1100, 0}, {"POUTRE", 1000, 0}, {"BARRES ASYMETRIQUES", 900, 0}},
         3300,
         3300 - 900},
        // negative scores are no scores
        {cs_GymnastiquePromotionelFemme, {{"SOL", -500, 0}, {"SAUT", 1100, 0}}, 1100, 1100},
        // absurd ones are held where sums cannot overflow
        {cs_GymnastiquePromotionelFemme,
         {{"SOL", 2000000000, 0}, {"SAUT", 2000000000, 0}, {"POUTRE", 2000000000, 0}},
         30000000,
         20000000},
        // the high-school programme: vault, floor and mini-trampoline all count
        {cs_GymnastiquePromotionelLycee,
         {{"SAUT", 1300, 0}, {"SOL", 1200, 0}, {"MINI TRAMPOLINE", 1400, 0}},
         3900,
         3900 - 1200},
    };
    for (const Cas &c : cases) {
        m.l->list.clear();
        kind(c.kind);
        // The boys' programme needs a boys' code here, and the list read after the calculation has
        // to follow the same choice.
        const QString cat = c.kind == cs_GymnastiqueEliteHomme ? u"BG"_s : u"BF"_s;
        for (const auto &[agre, n, etat] : c.notes)
            note(u"G1"_s, cat, QLatin1String(agre), n, etat);
        const Calcul r = createGymnastiqueResultats(c.kind);
        r->calculateResultats(*m.l);
        const auto &l = r->participants_par_categorie.liste(cat == u"BG"_s ? gc_Benjamins : gc_Benjamines);
        // Stops before the first element is read if the gymnast reached no list.
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0]->calculated_data.concour_general.total, c.total) << c.kind;
        EXPECT_EQ(l[0]->calculated_data.equipe.total, c.equipe) << c.kind;
    }
}

TEST_F(GymnastiqueResultats, EqualTotalsShareAPlaceAndGymnastsWithoutScoreComeLast)
{
    kind(cs_GymnastiqueElite);
    const struct {
        const char *numec;
        int saut, sol, etat;
    } gymnastes[] = {{"A", 1500, 1500, 0}, {"B", 1400, 1400, 0}, {"C", 1600, 1400, 0}, {"D", 1500, 1500, 3}};
    for (const auto &g : gymnastes) {
        // The state goes on both apparatus, so D keeps no valid score although the raw values
        // equal those of A.
        note(QLatin1String(g.numec), u"MF"_s, u"SAUT"_s, g.saut, g.etat);
        note(QLatin1String(g.numec), u"MF"_s, u"SOL"_s, g.sol, g.etat);
    }
    const auto r = calcul<TRgGymnastiqueEliteFemmeResultats>();
    QStringList places;
    for (const auto *p : r->participants_par_categorie.filles.minimes)
        places << QStringLiteral("%1:%2:%3:%4")
                      .arg(p->participant.numec)
                      .arg(p->calculated_data.concour_general.total)
                      .arg(p->calculated_data.concour_general.place)
                      .arg(p->calculated_data.concour_general.etat);
    // A and C share place 1 with 3000, so B with 2800 is third and there is no second. D totals 0
    // and comes last; its all-around state is 4, not the 3 that was entered. The list itself is
    // not sorted by place: C follows B despite ranking ahead.
    EXPECT_EQ(places, QStringList({u"A:3000:1:0"_s, u"B:2800:3:0"_s, u"C:3000:1:0"_s, u"D:0:4:4"_s}));
}

// Adds a helper that enters a run of gymnasts for one association. Scores fall by 10 from 1500, so
// the order inside a run is fixed and team compositions can be predicted.
class GymnastiqueEquipes : public GymnastiqueTest {
protected:
    // n gymnasts of the association, the first the best.
    void gymnastes(const QString &prefix, const QString &categorie, int n, const QString &assoc = u"AS1"_s,
                   const QString &sigle = u"ASA"_s)
    {
        for (int i = 0; i < n; ++i) {
            rInscription &r = note(prefix + QString::number(i + 1), categorie, u"SAUT"_s, 1500 - 10 * i);
            association(r, assoc, sigle);
        }
    }
};

TEST_F(GymnastiqueEquipes, AutomaticTeamsBySizesAndTheirBounds)
{
    // Teams are filled to the maximum first, then the remainder is looked at. Seven candidates
    // with 3 and 4 give a team of 4 and one of 3; six leave two over, too few for another; nine
    // give two teams of 4 and one gymnast without a team.
    const struct {
        eChampionnatSports kind;
        const char *nMin;
        const char *nMax;
        int candidats;
        QStringList tailles;
    } cases[] = {
        {cs_GymnastiqueElite, "3", "4", 7, {u"4"_s, u"3"_s}},
        {cs_GymnastiqueElite, "3", "4", 6, {u"4"_s}},
        {cs_GymnastiqueElite, "3", "4", 9, {u"4"_s, u"4"_s}},
        {cs_GymnastiquePromotionelFemme, "3", "4", 7, {u"4"_s, u"3"_s}},
        {cs_GymnastiquePromotionelFemme, "3", "6", 9, {u"6"_s, u"3"_s}},
        // a remainder of 4 is not exactly the minimum
        {cs_GymnastiquePromotionelFemme, "3", "6", 10, {u"6"_s}},
        // missing or unreadable sizes read 3 and 4
        {cs_GymnastiqueElite, "", "", 7, {u"4"_s, u"3"_s}},
        {cs_GymnastiqueElite, "x", "x", 7, {u"4"_s, u"3"_s}},
        // sizes that cannot make a team make none, and end
        {cs_GymnastiqueElite, "0", "4", 7, {}},
        {cs_GymnastiqueElite, "3", "0", 7, {}},
        {cs_GymnastiqueElite, "-2", "-1", 7, {}},
        {cs_GymnastiqueElite, "5", "4", 7, {}},
        {cs_GymnastiquePromotionelFemme, "3", "-4", 7, {}},
    };
    for (const auto &c : cases) {
        m.l->list.clear();
        kind(c.kind);
        // The sizes are written as raw text parameters because several cases need values that are
        // empty or not numbers.
        parametre(CHP_PARAM_RESULTATS_EQUIPE, u"AUTO"_s);
        parametre(CHP_PARAM_NOMBRE_MIN_EQUIPE, QLatin1String(c.nMin));
        parametre(CHP_PARAM_NOMBRE_MAX_EQUIPE, QLatin1String(c.nMax));
        gymnastes(u"G"_s, u"BF"_s, c.candidats);
        const Calcul r = createGymnastiqueResultats(c.kind);
        r->calculateResultats(*m.l);
        QStringList tailles;
        // Sizes are collected in the order of the team list, so the full teams are expected ahead
        // of the smaller one.
        for (const auto *e : r->equipes.filles.benjamines)
            tailles << QString::number(e->membres.size());
        EXPECT_EQ(tailles, c.tailles) << c.kind << " " << c.nMin << "/" << c.nMax << " " << c.candidats;
    }
    // a team mode that is none of the three builds nothing
    for (const char *mode : {"NONE", "AUTOMATIQUE", ""}) {
        // The seven candidates of the last case are still entered, enough for a team. AUTOMATIQUE
        // shows that the mode must match as a whole word and not just begin with AUTO.
        equipes(mode);
        EXPECT_TRUE(calcul<TRgGymnastiqueEliteFemmeResultats>()->equipes.filles.benjamines.empty()) << mode;
    }
}

// Four gymnasts form a complete entry team. Two others form one that is below the minimum of
// three, and B3 has no entry team at all. Formed teams alone keep only the first; with automatic
// teams added, B1 and B2 are released and join B3 under their association.
TEST_F(GymnastiqueEquipes, FormedTeamsTooSmallGoToAnAssociationTeamNamedAfterTheFormedOnes)
{
    kind(cs_GymnastiqueElite);
    gymnastes(u"A"_s, u"MF"_s, 4);
    gymnastes(u"B"_s, u"MF"_s, 3);
    for (int i = 0; i < m.l->count(); ++i) {
        // A reference into the list, so the team is set on the stored entry; a copy would leave
        // the calculation without any entry team.
        rInscription &d = m.l->item(i)->data;
        if (d.eleve.numec_eleve.startsWith(u'A'))
            equipe(d, 50, u"Les As"_s, 777);
        else if (d.eleve.numec_eleve != u"B3"_s)
            equipe(d, 51, u"Les Bis"_s);
    }
    for (const char *mode : {"FORMEE", "FORMEE_ET_AUTO"}) {
        equipes(mode);
        const auto r = calcul<TRgGymnastiqueEliteFemmeResultats>();
        const auto &l = r->equipes.filles.minimes;
        // both teams total their three vault scores alike: which ranks first is not the point here
        QStringList noms;
        TRgGymnastiqueEliteFemmeResultatEquipe *auto_ = nullptr;
        for (auto *e : l) {
            noms << QStringLiteral("%1/%2/%3/%4")
                        .arg(e->equipe.nom, e->libelle())
                        .arg(e->equipe.id)
                        .arg(e->equipe.tessor_identifiant);
            if (e->automatique)
                auto_ = e;
        }
        // Sorted by text so that the check does not depend on which of two equal teams ranks
        // first.
        noms.sort();
        if (QLatin1String(mode) == QLatin1String("FORMEE")) {
            EXPECT_EQ(noms, QStringList({u"Les As/Les As/50/777"_s}));
        } else {
            // The number in ASA_A2 and the id 2 follow on from the one formed team, while the
            // label counts the association's own automatic teams and so starts at 1.
            EXPECT_EQ(noms, QStringList({u"ASA_A2/ASA - Équipe 1/2/-9999"_s, u"Les As/Les As/50/777"_s}));
            // Stops before the pointer is dereferenced in case no automatic team was built.
            ASSERT_TRUE(auto_);
            EXPECT_EQ(compositions({auto_}), QStringList{u"B1,B2,B3"_s});
            EXPECT_TRUE(auto_->membres[0]->participant.equipe.automatique);
            // The gymnast is marked as belonging to an automatic team but keeps the id of the
            // entry team, 51, so this id does not identify the team the gymnast ended up in.
            EXPECT_EQ(auto_->membres[0]->participant.equipe.id, 51);
        }
    }
}

// Teams with equal totals are separated by members who did not count towards the total. Every team
// still gets a place of its own, including one that has no such member.
TEST_F(GymnastiqueEquipes, EqualTotalsAreBrokenByTheLastMembersThenEveryTeamIsRanked)
{
    kind(cs_GymnastiqueElite);
    equipes("AUTO");
    // two associations with the same team total (three vault scores) but
    // their fourth members' tie-break values differ; the third has 3 members
    const struct {
        const char *numec;
        const char *assoc;
        int saut;
        int sol;
    } g[] = {{"A1", "AS1", 1500, 50}, {"A2", "AS1", 1400, 50}, {"A3", "AS1", 1300, 50}, {"A4", "AS1", 100, 50},
             {"B1", "AS2", 1500, 50}, {"B2", "AS2", 1400, 50}, {"B3", "AS2", 1300, 50}, {"B4", "AS2", 200, 50},
             {"C1", "AS3", 1500, 50}, {"C2", "AS3", 1400, 50}, {"C3", "AS3", 1300, 50}};
    for (const auto &x : g) {
        const QString a = QLatin1String(x.assoc);
        const QString sigle = a == u"AS1"_s ? u"ASA"_s : (a == u"AS2"_s ? u"ASB"_s : u"ASC"_s);
        // the same floor score everywhere: the tie-break value, total less the lowest, is the vault score
        association(note(QLatin1String(x.numec), u"BF"_s, u"SOL"_s, x.sol), a, sigle);
        association(note(QLatin1String(x.numec), u"BF"_s, u"SAUT"_s, x.saut), a, sigle);
    }
    const auto r = calcul<TRgGymnastiqueEliteFemmeResultats>();
    const auto &l = r->equipes.filles.benjamines;
    QStringList rang;
    for (const auto *e : l)
        rang << QStringLiteral("%1:%2:%3").arg(e->place).arg(e->equipe.nom).arg(e->total);
    // Each team totals 1500 + 1400 + 1300 plus three floor scores of 50, which is 4350. The fourth
    // members decide: B4 has 250 less 50, so 200, against 100 for A4. The third team has no fourth
    // member and comes last. The numbers in the names follow the order of creation, not the rank.
    EXPECT_EQ(rang, QStringList({u"1:ASB_A2:4350"_s, u"2:ASA_A1:4350"_s, u"3:ASC_A3:4350"_s}));
}

// Both teams have the same name, the same size and the same scores, so nothing in the ranking
// separates them. Neither may replace the other in the list.
TEST_F(GymnastiqueEquipes, TeamsWithTheSameKeyAreAllRankedInCreationOrder)
{
    kind(cs_GymnastiquePromotionelHomme);
    equipes("FORMEE");
    for (const char *p : {"A", "B"})
        for (int i = 1; i <= 3; ++i) {
            rInscription &r = note(QLatin1String(p) + QString::number(i), u"MG"_s, u"SOL"_s, 1000);
            equipe(r, QLatin1String(p) == QLatin1String("A") ? 60 : 61, u"Même nom"_s);
        }
    const auto r = calcul<TRgGymnastiquePromoHFResultats>();
    const auto &l = r->equipes.garcons.minimes;
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0]->equipe.id, 60);
    // Places stay distinct here, 1 then 2 in order of creation, unlike the all-around, where equal
    // totals share a place.
    EXPECT_EQ(l[0]->place, 1);
    EXPECT_EQ(l[1]->equipe.id, 61);
    EXPECT_EQ(l[1]->place, 2);
}

TEST_F(GymnastiqueEquipes, EliteTeamTotalsCountThreeFloorThreeVaultAndSixOthersAtMostThreePerApparatus)
{
    kind(cs_GymnastiqueElite);
    equipes("AUTO");
    // four gymnasts: floor 1000..1300, vault 900..1200, uneven bars 1400..1700, beam 100..400
    for (int i = 0; i < 4; ++i) {
        // G3 is the best on each apparatus and G0 the weakest, so the score left out of each group
        // of three is G0's.
        const QString n = u"G"_s + QString::number(i);
        note(n, u"CF"_s, u"SOL"_s, 1000 + 100 * i);
        note(n, u"CF"_s, u"SAUT"_s, 900 + 100 * i);
        note(n, u"CF"_s, u"BARRES ASYMETRIQUES"_s, 1400 + 100 * i);
        note(n, u"CF"_s, u"POUTRE"_s, 100 + 100 * i);
    }
    // Juniors with low vault scores only, 500 down to 300, so that they line up behind all the
    // cadettes when the teams are made.
    for (int i = 1; i <= 3; ++i)
        note(u"J"_s + QString::number(i), u"JF"_s, u"SAUT"_s, 600 - 100 * i);
    const auto r = calcul<TRgGymnastiqueEliteFemmeResultats>();
    // cadettes and juniors have their own all-around places but one team list
    const auto &juniors = r->participants_par_categorie.filles.juniors;
    ASSERT_EQ(juniors.size(), 3u);
    // First among the juniors although each cadette has a higher total, which shows that the
    // individual ranking does not mix the two categories.
    EXPECT_EQ(juniors[0]->calculated_data.concour_general.place, 1);
    EXPECT_TRUE(r->equipes.filles.juniors.empty());
    // Seven candidates in one common order: the first four fill a team and the remaining three
    // make the second. All the teams sit under the cadettes.
    EXPECT_EQ(compositions(r->equipes.filles.cadettes), QStringList({u"G3,G2,G1,G0"_s, u"J1,J2,J3"_s}));
    const auto &e = *r->equipes.filles.cadettes[0];
    // floor 1300+1200+1100, vault 1200+1100+1000, bars three best 1700+1600+1500, beam three best 400+300+200
    EXPECT_EQ(e.total, 3600 + 3300 + 4800 + 900);
    // Three scores from each of four apparatus. The limit per apparatus matters: the fourth bars
    // score, 1400, is higher than any beam score but is left out, and beam scores of 400, 300 and
    // 200 count in its place.
    EXPECT_EQ(e.total_performances.size(), 12);
    EXPECT_TRUE(e.isPerformanceTotal(1300, gae_Sol, u"G3"_s));
    // G0's floor score is the fourth of its group. The look-up needs score, apparatus and numec
    // together, as the same value can occur elsewhere in the team.
    EXPECT_FALSE(e.isPerformanceTotal(1000, gae_Sol, u"G0"_s));
}

TEST_F(GymnastiqueEquipes, PromotionalTeamTotalsAndTheOneMemberTeam)
{
    const struct {
        eChampionnatSports kind;
        int nMembres;
        int total;
    } cases[] = {
        // three floor, three mini-trampoline, the three best others (here three vaults)
        {cs_GymnastiquePromotionelFemme, 4, (1300 + 1200 + 1100) + (1300 + 1200 + 1100) + (1900 + 1800 + 1700)},
        // one member: floor and vault groups hold one text each and count nothing;
        // the other group counts bars, beam and mini-trampoline
        {cs_GymnastiqueElite, 1, 900 + 1000 + 1300},
    };
    for (const auto &c : cases) {
        m.l->list.clear();
        kind(c.kind);
        // The same number is used as minimum and maximum, so the calculation makes one team of
        // exactly that size.
        equipes("AUTO", c.nMembres, c.nMembres);
        for (int i = 0; i < c.nMembres; ++i) {
            const QString n = u"G"_s + QString::number(i + 1);
            // Runs from 3 downwards, so the first gymnast is the best: floor and mini-trampoline
            // 1300, vault 1900.
            const int k = 3 - i;
            note(n, u"BF"_s, u"SOL"_s, 1000 + 100 * k);
            note(n, u"BF"_s, u"MINI TRAMPOLINE"_s, 1000 + 100 * k);
            note(n, u"BF"_s, u"SAUT"_s, 1600 + 100 * k);
            // Bars and beam are kept below every vault score, so in the promotional case the three
            // best others are the vaults 1900, 1800 and 1700.
            note(n, u"BF"_s, u"BARRES ASYMETRIQUES"_s, 900);
            note(n, u"BF"_s, u"POUTRE"_s, 1000);
        }
        const Calcul r = createGymnastiqueResultats(c.kind);
        r->calculateResultats(*m.l);
        ASSERT_EQ(r->equipes.filles.benjamines.size(), 1u) << c.kind;
        EXPECT_EQ(r->equipes.filles.benjamines[0]->total, c.total) << c.kind;
    }
}

// The same six gymnasts are calculated under two promotional kinds by the same class, so the kind
// alone decides whether girls and boys are pooled.
TEST_F(GymnastiqueEquipes, TheUpperSecondaryRanksGirlsAndBoysInOneTeamList)
{
    for (eChampionnatSports k : {cs_GymnastiquePromotionelLycee, cs_GymnastiquePromotionelHomme}) {
        m.l->list.clear();
        kind(k);
        equipes("AUTO");
        gymnastes(u"F"_s, u"CF"_s, 3);
        // The boys are entered as juniors and appear among the cadets under the second kind,
        // through the promotional grouping of the two categories.
        gymnastes(u"G"_s, u"JG"_s, 3);
        const auto r = calcul<TRgGymnastiquePromoHFResultats>();
        // Pooled, the equal scores alternate girl and boy: F1, G1, F2, G2. F3 and G3 are left, one
        // short of the minimum of three, so there is no second team. The pooled team is stored in
        // the girls' list and the boys' list stays empty.
        const bool lycee = k == cs_GymnastiquePromotionelLycee;
        // the six gymnasts of one association: with the upper-secondary rule one team of 4 and no remainder
        EXPECT_EQ(compositions(r->equipes.filles.cadettes),
                  lycee ? QStringList({u"F1,G1,F2,G2"_s}) : QStringList({u"F1,F2,F3"_s}))
            << k;
        EXPECT_EQ(compositions(r->equipes.garcons.cadets), lycee ? QStringList() : QStringList({u"G1,G2,G3"_s})) << k;
    }
}

// A final counts as run only when a stored row has one of the two final codes and a value other
// than zero. Code 80 with 1450 has a score but not a final one, so it answers no.
TEST_F(GymnastiqueResultats, FinalResultsExistOnAStoredFinalScoreOrPlaceOtherThanZero)
{
    championnat(cs_GymnastiqueElite);
    epreuve(1, u"C1"_s, 11, u"SAUT"_s);
    epreuve(2, u"C2"_s, 12, u"SOL"_s);
    const struct {
        int code;
        const char *valeur;
        bool existe;
    } cases[] = {{90, "1450", true}, {92, "3", true}, {90, "0", false}, {92, "0", false}, {80, "1450", false}};
    for (const auto &c : cases) {
        // Stored results of the event are removed before the case as well as after it; a row from
        // the preceding case could otherwise answer yes for a value of zero.
        deleteResultatIntervalle(EMPTY_VALUE, S, 1, 11, 0, 100000);
        resultat(u"E1"_s, 1, 11, c.code, QLatin1String(c.valeur));
        EXPECT_EQ(TRgGymnastique::existResultatsForFinale(S, 1, 11), c.existe) << c.code << c.valeur;
        // The second competition never receives a result, so it must answer no even while the
        // first one has a final.
        EXPECT_FALSE(TRgGymnastique::existResultatsForFinale(S, 2, 12));
        // The look-up for the whole championship follows the first competition, the only one given
        // a result here.
        EXPECT_EQ(TRgGymnastique::existChampionnatResultatsForFinale(S, CHAMPIONNAT), c.existe);
        deleteResultatIntervalle(EMPTY_VALUE, S, 1, 11, 0, 100000);
    }
}

} // namespace

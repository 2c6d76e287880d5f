// Gymnastics press rows, reached through the press preparation of the
// current championship's kind: apparatus blocks (finalists first), the
// all-around and the teams.

#include "model/uSportHooks.h"
#include "rules/uPresse.h"
#include "sports/gymnastics/rules/GymnastiqueFixture.h"
#include "sports/gymnastics/rules/rgGymnastiqueRules.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Prepares press rows from entries held in memory and compares them as flat text. Each test sets
// the championship kind, enters scores, calls the press preparation, then reads the individual and
// team lists it filled. The preparation reaches gymnastics through the shared sport hooks, so the
// rules are registered before each test and the press hooks cleared after it. Rows are flattened
// in list order, which makes every comparison a check of the order as well as of the content.
class GymnastiquePresse : public GymnastiqueTest {
protected:
    TPresse presse;

    void SetUp() override
    {
        GymnastiqueTest::SetUp();
        registerGymnastiqueRules(sportHooks());
    }
    void TearDown() override
    {
        sportHooks().presse.clear();
        GymnastiqueTest::TearDown();
    }
    // "prefix|competition label|event label|place|name|score|members" of each row of the list.
    static QStringList lignes(const std::vector<std::unique_ptr<TPresseItem>> &items, const QString &prefixe = {})
    {
        // An empty prefix keeps every row. With a prefix only one block is compared, so a test
        // need not spell out the rows that the same entries produce in other blocks.
        QStringList out;
        for (const auto &i : items)
            if (prefixe.isEmpty() || i->inscription.competition.prefixe == prefixe)
                out << QStringList{i->inscription.competition.prefixe,
                                   i->inscription.competition.libelle,
                                   i->inscription.epreuve.libelle,
                                   QString::number(i->place),
                                   i->nom + u' ' + i->prenom,
                                   i->performance_formatee,
                                   i->membres}
                           .join(u'|');
        return out;
    }
};

TEST_F(GymnastiquePresse, ApparatusBlocksListFinalistsFirstByPlaceThenNumec)
{
    kind(cs_GymnastiqueElite);
    // eight beam finalists (two share the 4th place), and vault qualifiers only: the beam's block says it is its final
    for (int i = 1; i <= 8; ++i) {
        // Names and qualification places run against the final: the first turn enters P8, placed
        // 8th in qualification and 1st in the final with 1199. An order taken from the
        // qualification or from the order of the names would therefore show up at once.
        rInscription &r = note(u"P%1"_s.arg(9 - i), u"BF"_s, u"POUTRE"_s, 1000 + i);
        r.tours.serie.place = 9 - i;
        // The fifth turn enters P4, who shares place 4 with P5 from the turn before. P4 has the
        // lower score, 1195 against 1196, and is entered later, yet is expected first because the
        // numec settles a shared place.
        r.tours.finale.place = i == 5 ? 4 : i;
        r.tours.finale.performance = 1200 - i;
    }
    rInscription &v1 = note(u"V1"_s, u"BF"_s, u"SAUT"_s, 1450);
    v1.tours.serie.place = 2;
    // a state: listed with its raw score
    rInscription &v2 = note(u"V2"_s, u"BF"_s, u"SAUT"_s, 1500, 2);
    // V2 is entered after V1 but placed ahead of it, so the vault rows must follow the
    // qualification place and not the order of entry.
    v2.tours.serie.place = 1;
    presse_Preparer(presse, m.l.get());
    // Eight finalists give five beam rows: places 1, 2, 3 and the two who share 4. Those placed 6,
    // 7 and 8 leave no row.
    EXPECT_EQ(
        lignes(presse.list.individuel, u"01"_s),
        QStringList({u"01|Compétition BF|SAUT|1|NOMV2 PV2|15.00|"_s, u"01|Compétition BF|SAUT|2|NOMV1 PV1|14.50|"_s,
                     u"01|Compétition BF|POUTRE - Finale|1|NOMP8 PP8|11.99|"_s,
                     u"01|Compétition BF|POUTRE - Finale|2|NOMP7 PP7|11.98|"_s,
                     u"01|Compétition BF|POUTRE - Finale|3|NOMP6 PP6|11.97|"_s,
                     u"01|Compétition BF|POUTRE - Finale|4|NOMP4 PP4|11.95|"_s,
                     u"01|Compétition BF|POUTRE - Finale|4|NOMP5 PP5|11.96|"_s}));
    // The day's label is checked on its own because the flattened text leaves it out.
    EXPECT_EQ(presse.list.individuel.front()->inscription.journee.libelle, u"1"_s);
}

TEST_F(GymnastiquePresse, AllAroundAndTeamRowsOfTheComputedListsOnly)
{
    kind(cs_GymnastiqueElite);
    equipes("AUTO");
    // Girls and boys get the same scores, so only the programme can explain why block 12 is filled
    // and block 17 stays empty.
    for (int i = 1; i <= 3; ++i) {
        note(u"F%1"_s.arg(i), u"MF"_s, u"SAUT"_s, 1000 + i);
        note(u"G%1"_s.arg(i), u"MG"_s, u"SAUT"_s, 1000 + i);
    }
    presse_Preparer(presse, m.l.get());
    EXPECT_EQ(lignes(presse.list.individuel, u"12"_s),
              QStringList({u"12|Concours Général - MINIMES FILLES||1|NOMF3 PF3|10.03|"_s,
                           u"12|Concours Général - MINIMES FILLES||2|NOMF2 PF2|10.02|"_s,
                           u"12|Concours Général - MINIMES FILLES||3|NOMF1 PF1|10.01|"_s}));
    EXPECT_TRUE(lignes(presse.list.individuel, u"17"_s).isEmpty());
    // No prefix is given, so this is the whole team list: one girls' team and none for the boys.
    // Its total is 1003 + 1002 + 1001 = 3006, shown as 30.06, and the members are named best
    // first.
    EXPECT_EQ(
        lignes(presse.list.equipe),
        QStringList({u"22|Equipes - MINIMES FILLES||1|ASA - Équipe 1 |30.06|NOMF3 PF3 - NOMF2 PF2 - NOMF1 PF1"_s}));
}

TEST_F(GymnastiquePresse, MixedTeamsComeUnderTheirOwnBlock)
{
    kind(cs_GymnastiquePromotionelMixte);
    equipes("AUTO");
    for (const char *g : {"BF1", "BG1"}) {
        rInscription &r = note(QLatin1String(g), u"Mixte"_s, u"SOL"_s, 1000);
        // The second letter of the numec is the sex, F in BF1 and G in BG1. The team needs one of
        // each; its two floor scores of 1000 make the 20.00 expected below.
        r.eleve.genre.libelle_court = QString(QLatin1Char(g[1]));
    }
    presse_Preparer(presse, m.l.get());
    EXPECT_EQ(lignes(presse.list.equipe),
              QStringList({u"20|Equipes||1|ASA - Équipe 1 |20.00|NOMBF1 PBF1 - NOMBG1 PBG1"_s}));
}

// An upper-secondary promotional championship is told by its title, whatever
// its type says, and has no press results.
TEST_F(GymnastiquePresse, AnUpperSecondaryChampionshipIsRefusedWhateverItsType)
{
    for (eChampionnatSports typed :
         {cs_GymnastiquePromotionelMixte, cs_GymnastiqueElite, cs_GymnastiquePromotionelHomme}) {
        kind(cs_GymnastiquePromotionelLycee);
        // Only the type is overwritten, and after the kind is set, so that title and type
        // disagree. In the other order the type chosen here could be replaced again.
        igCurrentChampionnat.data.type_sport.value = QString::fromUtf8(kindLabels(typed).type);
        note(u"L1"_s, u"BF"_s, u"SOL"_s, 1000);
        EXPECT_EQ(raisedText([&] { presse_Preparer(presse, m.l.get()); }), PRESSE_KIND_REFUSE) << typed;
        // The refusal has to come before any row is added. The same press object serves all three
        // turns, so a row left by one of them would still be seen in the next.
        EXPECT_TRUE(presse.list.individuel.empty() && presse.list.equipe.empty()) << typed;
    }
}

} // namespace

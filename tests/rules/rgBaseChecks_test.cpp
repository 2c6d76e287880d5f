// The bases the sports build their team and points checks on: grouping of
// the active entries by team, members counted once, the findings' lines,
// the capped team bonus, the duplicate-free accumulators of the result
// exports and the points-table helpers.

#include "core/uConstantes.h"
#include "model/uInscriptions.h"
#include "rules/rgBaseCheckCotations.h"
#include "rules/rgBaseCheckEquipe.h"
#include "rules/rgBaseCotations.h"
#include "rules/rgCommonResultats.h"

#include <gtest/gtest.h>

namespace {

// Builds entries in memory, with no database behind them. The list owns them, and add() fills the
// fields that the team and points checks read.
class BaseChecksTest : public ::testing::Test {
protected:
    std::unique_ptr<TInscriptions> l = TBusinessClass::createEmpty<TInscriptions>();

    // Returns the entry inside the list, so a test can still set a field that has no parameter, as
    // is done with competition.is_relais.
    rInscription &add(const char *numec, int equipe, const char *equipeNom = "", int bonus = 0,
                      const char *association = "AS Rennes", bool actif = true)
    {
        auto i = std::make_unique<TInscription>();
        rInscription &r = i->data;
        // Counts from 1 and is taken before the entry is added, so the first entry gets 1.
        r.identifiant = l->count() + 1;
        r.eleve.numec_eleve = QString::fromUtf8(numec);
        r.eleve.nom = QStringLiteral("NOM") + r.eleve.numec_eleve;
        r.eleve.prenom = QStringLiteral("P") + r.eleve.numec_eleve;
        r.eleve.genre.libelle_court = QStringLiteral("F");
        r.eleve.etablissement.nom = QStringLiteral("Collège Brizeux");
        r.eleve.association.nom = QString::fromUtf8(association);
        r.eleve.association.ville = QStringLiteral("Rennes");
        r.eleve.categories.loaded = true;
        // The category is M2 here, while the points check is expected to show it as M.
        r.eleve.categories.defaults[0] = {1, QStringLiteral("M2"), QStringLiteral("M2"), false};
        r.equipe.id = equipe;
        r.equipe.nom = QString::fromUtf8(equipeNom);
        r.equipe.bonus = bonus;
        r.sous_championnat.nom = QStringLiteral("SC");
        r.flag_actif = actif ? INSCRIPTION_ETAT_ACTIVE : INSCRIPTION_ETAT_DESACTIVE;
        // Moving the unique_ptr hands over ownership without moving the entry itself, so
        // references to its data stay valid as long as the list keeps it.
        return l->list.add(std::move(i))->data;
    }
};

// A sport's check that records what the skeleton shows it.
class TRecordingEquipes : public TBaseCheckEquipes {
public:
    // Holds one text per hook call: the route, the team id and the student. Comparing this single
    // list checks the grouping, the order and the split between relay and individual entries.
    QStringList calls;

protected:
    void checkWithInscriptionRelais(TBaseCheckEquipe &e, const TInscription &i) override
    {
        calls << QStringLiteral("relais %1 %2").arg(e.id).arg(i.data.eleve.numec_eleve);
    }
    void checkWithInscriptionIndividuel(TBaseCheckEquipe &e, const TInscription &i) override
    {
        calls << QStringLiteral("individuel %1 %2").arg(e.id).arg(i.data.eleve.numec_eleve);
    }
};

TEST_F(BaseChecksTest, TeamCheckGroupsActiveEntriesByTeamInNameOrder)
{
    add("X", 1, "Bleus");
    add("X", 1, "Bleus"); // a second entry of the same student
    add("Y", 1, "Bleus").competition.is_relais = true;
    add("Z", 1, "Bleus", 0, "AS", false); // disabled
    add("W", 0);                          // no team
    add("V", 2, "Alpha");
    add("U", 3, "Bleus"); // another team of the same name
    TRecordingEquipes equipes;
    TCheckEquipeFeedback feedback;
    equipes.checkWith(*l, feedback);

    // W has team id 0 and opens no team. The two teams named Bleus stay apart because their ids, 1
    // and 3, differ.
    ASSERT_EQ(equipes.count(), 3);
    const TBaseCheckEquipe *bleus = equipes.getEquipe(1, QStringLiteral("Bleus"));
    // X has two entries but is one member, Y is the second, and the disabled Z is left out.
    EXPECT_EQ(bleus->countMembres(), 2);
    EXPECT_TRUE(bleus->isMembre(QStringLiteral("Y")));
    EXPECT_FALSE(bleus->isMembre(QStringLiteral("Z")));
    EXPECT_EQ(bleus->sous_championnat, QStringLiteral("SC"));
    EXPECT_EQ(equipes.getEquipe(3, QStringLiteral("Bleus"))->countMembres(), 1);
    // The hooks run per entry and not per member, so X appears twice. The calls follow the order
    // in which the teams were first met, 1, 2, 3, while the success lines below are sorted by name
    // with Alpha first.
    EXPECT_EQ(equipes.calls,
              (QStringList{"individuel 1 X", "individuel 1 X", "relais 1 Y", "individuel 2 V", "individuel 3 U"}));
    EXPECT_EQ(feedback.succes, (QStringList{"check equipe : Alpha", "check equipe : Bleus", "check equipe : Bleus"}));
    EXPECT_TRUE(feedback.isSucces());
}

TEST(CheckEquipeFeedback, LinesUnderTheirVerdict)
{
    // A heading is written only when its list has lines: empty feedback gives no output at all,
    // and the CORRECTE block comes before the INCORRECTE one. The leading blanks are part of the
    // expected text, and the second heading has one more than the first.
    const struct {
        QStringList succes, error, expected;
    } rows[] = {
        {{}, {}, {}},
        {{"a"}, {}, {"          Vérification de l'équipe : CORRECTE", "            a"}},
        {{"a"},
         {"b", "c"},
         {"          Vérification de l'équipe : CORRECTE", "            a",
          "           Vérification de l'équipe : INCORRECTE", "            b", "            c"}},
    };
    for (const auto &row : rows) {
        TCheckEquipeFeedback f;
        f.succes = row.succes;
        f.error = row.error;
        QStringList lines;
        f.toFeedbacks(&lines);
        EXPECT_EQ(lines, row.expected);
        // The verdict depends on the errors alone: the third row has a success line and still
        // fails, while the empty first row counts as a success.
        EXPECT_EQ(f.isSucces(), row.error.isEmpty());
        f.toFeedbacks(nullptr); // no list: nothing, no failure
    }
}

// Counts how many entries reach a member, which shows whether repeated entries of one student land
// on the same object.
class TCountingMembre : public TRgBaseCheckCotationsMembre {
public:
    void setPerformance(TRgBaseCheckCotationsEquipe &, const TInscription &) override { ++nombre_de_performance; }
};
// Counts calls of setTotaux(), so a test can tell a total made once per team from one made per
// entry.
class TCountingEquipe : public TRgBaseCheckCotationsEquipe {
public:
    int totaux = 0;
    void setTotaux() override { ++totaux; }

protected:
    // The base gets its members from this factory, which is how the counting type comes into the
    // teams without dispatch() knowing it.
    std::unique_ptr<TRgBaseCheckCotationsMembre> createNewMembre() override
    {
        return std::make_unique<TCountingMembre>();
    }
};
// Supplies the counting teams, which in turn supply the counting members, so one dispatch() call
// fills the whole chain.
class TCountingCotations : public TRgBaseCheckCotations {
protected:
    std::unique_ptr<TRgBaseCheckCotationsEquipe> createNewEquipe() override
    {
        return std::make_unique<TCountingEquipe>();
    }
};

TEST_F(BaseChecksTest, PointsCheckTeamsInOrderWithMembersAndCappedBonus)
{
    add("X", 5, "Rouges", 1, "AS Rennes");
    add("X", 5, "Rouges", 1, "AS Rennes"); // the same student again: one member, two performances
    add("Y", 5, "Rouges", 1, "AS Brest");  // a third bonus: still 1
    add("V", 2, "Verts", 0);
    add("Z", 2, "Verts", 0, "AS", false); // disabled
    add("W", 0);                          // no team

    TCountingCotations all;
    // With EMPTY_INT_ID the teams are all taken; an actual id, as in the call with 2 further down,
    // restricts the run to that team.
    all.dispatch(*l, EMPTY_INT_ID);
    ASSERT_EQ(all.equipes.size(), 2u);
    // The cast holds because createNewEquipe() makes nothing but TCountingEquipe.
    const auto &rouges = static_cast<TCountingEquipe &>(*all.equipes[0]);
    EXPECT_EQ(rouges.equipe.id, 5);
    // The index is a position that counts from 1, not the team's id: Rouges has id 5 and comes
    // first, Verts has id 2 and comes second.
    EXPECT_EQ(rouges.equipe.index, 1);
    EXPECT_EQ(all.equipes[1]->equipe.index, 2);
    // Three entries each bring a bonus of 1, but the team's bonus stops at 1 instead of reaching
    // 3.
    EXPECT_EQ(rouges.bonus, 1);
    EXPECT_EQ(all.equipes[1]->bonus, 0);
    // Names are sorted and listed once: AS Brest was added last and comes first, and AS Rennes
    // appears once for its two entries.
    EXPECT_EQ(rouges.associations_sportives.strings(), (QStringList{"AS Brest", "AS Rennes"}));
    EXPECT_EQ(rouges.associations_sportives_ville.strings(), QStringList{"Rennes"});
    EXPECT_EQ(rouges.totaux, 1);
    ASSERT_EQ(rouges.membres.size(), 2u);
    const TRgBaseCheckCotationsMembre &x = *rouges.membres[0];
    // Both entries of X went to the same member, so that member has two performances and the team
    // has two members, not three.
    EXPECT_EQ(x.nombre_de_performance, 2);
    EXPECT_EQ(x.eleve.numec, QStringLiteral("X"));
    EXPECT_EQ(x.eleve.nom, QStringLiteral("NOMX"));
    EXPECT_EQ(x.eleve.categorie, QStringLiteral("M"));
    EXPECT_EQ(x.eleve.sexe, QStringLiteral("F"));
    EXPECT_EQ(x.eleve.etablissement, QStringLiteral("Collège Brizeux"));
    EXPECT_EQ(all.equipes[1]->membres.size(), 1u);

    // one team only: its index is 1
    TCountingCotations one;
    // The index restarts at 1 for the selected team, although the same team had index 2 in the
    // full run.
    one.dispatch(*l, 2);
    ASSERT_EQ(one.equipes.size(), 1u);
    EXPECT_EQ(one.equipes[0]->equipe.id, 2);
    EXPECT_EQ(one.equipes[0]->equipe.index, 1);

    recCheckCotationsRelais relais;
    // Items 0 and 1 both belong to X, so item 2 is Y. V is in the list but not in this relay,
    // which makes the second answer false.
    relais.membres = {l->item(0), l->item(2)};
    EXPECT_TRUE(TRgBaseCheckCotationsEquipe::isMembreRelais(QStringLiteral("Y"), relais));
    EXPECT_FALSE(TRgBaseCheckCotationsEquipe::isMembreRelais(QStringLiteral("V"), relais));
}

TEST(CommonResultats, AccumulatorsListEachOnce)
{
    TRgCommonResultatAssociations associations;
    associations.addAssociation({QStringLiteral("AS1"), QStringLiteral("ASR"), QStringLiteral("Rennes"), {}});
    // Same first field as the entry before, so this one is dropped whole: neither its short name
    // nor its town replaces what AS1 already has.
    associations.addAssociation({QStringLiteral("AS1"), QStringLiteral("autre"), QStringLiteral("Brest"), {}});
    associations.addAssociation({QStringLiteral("AS2"), QStringLiteral("ASB"), QStringLiteral("Brest"), {}});
    ASSERT_EQ(associations.list.size(), 2u);
    EXPECT_EQ(associations.list[0]->sigle, QStringLiteral("ASR"));

    TRgCommonResultatEquipes equipes;
    // The two negative ids and 0 add nothing, and the repeated 4 adds one team, so this loop
    // leaves a single element.
    for (int id : {-9998, 0, -9999, 4, 4})
        equipes.addEquipeValues(id, QStringLiteral("E"), 1, 40);
    // The second way in, through a record, feeds the same list: team 7 becomes the second element
    // after team 4.
    recCommonResultatParticipantEquipe e;
    e.id = 7;
    e.nom = QStringLiteral("Sept");
    e.tessor_id = 70;
    equipes.addEquipe(e);
    ASSERT_EQ(equipes.list.size(), 2u);
    EXPECT_EQ(equipes.list[0]->TessorId, 40);
    EXPECT_EQ(equipes.list[1]->nom, QStringLiteral("Sept"));
}

TEST(BaseCotations, CategoriesLinesAndTypedTimes)
{
    // Labels are compared whole between commas, and one in common is enough: "MF,BF" matches "BF",
    // but "BF" does not match "BF2". An empty text on either side matches nothing.
    const struct {
        const char *eleve, *table;
        bool expected;
    } categories[] = {
        {"BF", "BF2,MF", false}, // never a longer label that begins with it
        {"BF2", "BF,BF2", true}, {"MF,BF", "BF", true}, {"", "BF", false}, {"BF", "", false},
    };
    for (const auto &c : categories)
        EXPECT_EQ(baseCotationContainsCategory(QLatin1String(c.eleve), QLatin1String(c.table)), c.expected)
            << c.eleve << " in " << c.table;

    // The commas are removed and nothing takes the place of the empty piece between two of them,
    // so its position is lost.
    EXPECT_EQ(baseCotationCleanLineOfPoints(QStringLiteral("1,2,,3")), QStringLiteral("123"));

    // Read as minutes, seconds and hundredths in pairs of digits. Seconds of 60 or more carry into
    // the minutes: 7530 is 75.30 s, so 1 min 15.30 and 11530; 19930 is 1 min 99.30, so 2 min 39.30
    // and 23930. 5959 and 12345 have seconds below 60 and stay, as does the negative value.
    const struct {
        int typed, expected;
    } times[] = {{-9999, -9999}, {0, 0}, {5959, 5959}, {6000, 10000}, {7530, 11530}, {19930, 23930}, {12345, 12345}};
    for (const auto &t : times)
        EXPECT_EQ(baseCotationConvertInputToCotationValue(t.typed), t.expected) << t.typed;
}

} // namespace

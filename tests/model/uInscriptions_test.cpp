// The entry list in memory: its lookups and counts, the texts of an entry,
// relays seen from their members, the participant states, the checks shown
// to the user, the team distribution, whether a student may be entered,
// and the racket match texts.

#include "core/DataModSGBD.h"
#include "model/uCompetitions.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "model/uSportRules.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------- racket match texts

TEST(RaquetteMatchTest, TextsAreDecoded)
{
    // X is the empty value that the parser leaves wherever a piece cannot be read. Each text has
    // the shape number, colon, sets parted by semicolons, colon, progress, and a set is its points
    // with an optional state after an exclamation mark. In "21!0" the state 0 comes out as X, like
    // a missing one.
    const int X = EMPTY_INT_ID;
    struct {
        const char *text;
        bool equipe;
        int numero, avancement, points;
        std::vector<std::pair<int, int>> sets; // points and state of s1, s2, ...; the rest -9999
    } cases[] = {
        {"1003:21!0;18!0;21!0;:2", false, 1003, 2, X, {{21, X}, {18, X}, {21, X}}},
        {"1003:21!0;18!0;21!0;:2", true, 1003, 2, 21, {{21, X}, {18, X}, {21, X}}},
        {"1004:1", false, 1004, 1, X, {}},
        {"1005:!3;-5;7;x;:y", false, 1005, 0, X, {{X, 3}, {X, X}, {7, X}, {X, X}}},
        {"1006:1;2;3;4;5;6;7;8;9;10:2",
         false,
         1006,
         2,
         X,
         {{1, X}, {2, X}, {3, X}, {4, X}, {5, X}, {6, X}, {7, X}, {8, X}, {9, X}}},
        {"abc:2", false, X, 2, X, {}},
        {"", true, X, 0, X, {}},
        {"-9999", true, X, 0, X, {}},
    };
    // Unreadable pieces do not stop the reading of the others. In "1005:!3;-5;7;x;:y" the first
    // set keeps only its state 3, "-5" and "x" give empty sets, 7 is still read as the third set,
    // and the progress "y" falls back to 0. With equipe true the entry also gets points: 21 for
    // number 1003, not the sum 60 of its sets.
    for (const auto &c : cases) {
        recInscriptionRaquetteMatch m;
        m.sets.s5 = {5, 5}; // everything is reset first
        raquette_initRaquettesNumeroEtPointsParSets(m, 211, QLatin1String(c.text), c.equipe);
        EXPECT_EQ(m.type_resultat, 211) << c.text;
        EXPECT_EQ(m.numero, c.numero) << c.text;
        EXPECT_EQ(m.avancement, c.avancement) << c.text;
        EXPECT_EQ(m.points, c.points) << c.text;
        for (int i = 1; i <= recInscriptionRaquetteMatchSets::COUNT; ++i) {
            // Sets past the row's own list must be empty. For "1004:1", which has no sets at all,
            // this is what catches the {5, 5} put in s5 beforehand.
            const auto expected = size_t(i) <= c.sets.size() ? c.sets[size_t(i - 1)] : std::pair{X, X};
            EXPECT_EQ(m.sets.at(i).points, expected.first) << c.text << " s" << i;
            EXPECT_EQ(m.sets.at(i).etat, expected.second) << c.text << " s" << i;
        }
    }
    // an empty set piece leaves the set as it was
    recInscriptionRaquetteMatchSetsData set{4, 2};
    raquette_SplitSetEtEtat(set, QString());
    EXPECT_EQ(set.points, 4);
    EXPECT_EQ(set.etat, 2);
}

// ---------------------------------------------------------------- an entry's own texts

TEST(InscriptionTest, RoundValuesAndTexts)
{
    // The two attempts hold different figures, so a copy that mixed them up would show in the
    // lists compared below.
    recInscriptionTourValues t;
    t.place = 3;
    t.performance = 1250;
    t.performance_2 = 1300;
    t.points = 12;
    t.points_2 = 13;
    t.etat = 0;
    t.etat_2 = 2;
    t.niveau = QStringLiteral("QUALIF");
    t.anemometrie = QStringLiteral("+1.0");
    t.tour = 1;
    const recInscriptionBestValues first = copyTourValuesToBest(t, false);
    EXPECT_EQ(QList<int>({first.place, first.performance, first.points, first.etat}), QList<int>({3, 1250, 12, 0}));
    EXPECT_EQ(first.niveau, "QUALIF");
    // The second attempt takes performance_2, points_2 and etat_2, but the place stays 3 because
    // both attempts share it. Only the suffix on the level tells the two copies apart by name.
    const recInscriptionBestValues second = copyTourValuesToBest(t, true);
    EXPECT_EQ(QList<int>({second.place, second.performance, second.points, second.etat}), QList<int>({3, 1300, 13, 2}));
    EXPECT_EQ(second.niveau, "QUALIF [SECOND ESSAI]");

    EXPECT_TRUE(TInscription::haveTourValues(t));
    recInscriptionTourValues kept = t;
    // setDefault empties the values that haveTourValues looks at, and the wind reading too, but
    // keeps the level and the round number, so the record still says which round it belongs to.
    // clearTourValues goes further and blanks the level as well.
    TInscription::setDefault(kept);
    EXPECT_FALSE(TInscription::haveTourValues(kept));
    EXPECT_EQ(kept.niveau, "QUALIF");
    EXPECT_EQ(kept.anemometrie, QString());
    EXPECT_EQ(kept.tour, 1);
    TInscription::clearTourValues(t);
    EXPECT_EQ(t.niveau, QString());

    for (auto [value, text] : {std::pair{0, "Aucune"}, {1, "Course A"}, {2, "Course B"}})
        EXPECT_EQ(inscriptionSpecialiteToStr(value), QLatin1String(text));
    // A value outside 0 to 2 gives back the text passed as second argument.
    EXPECT_EQ(inscriptionSpecialiteToStr(3, QStringLiteral("inchangé")), "inchangé");

    TInscription i;
    i.data.competition.id = 12;
    i.data.epreuve.id = 345;
    i.data.relais.id = 6;
    i.data.eleve.numec_eleve = QStringLiteral("E0042");
    // Competition and event are padded to five digits each, 12 to "00012" and 345 to "00345", so
    // that text order follows number order. The student's number is then added as it stands. The
    // relay key ends with the padded relay id instead.
    EXPECT_EQ(i.getSortIdentifiant(), "0001200345E0042");
    EXPECT_EQ(i.getIdentifiantRelais(), "000120034500006");
}

// ---------------------------------------------------------------- the list in memory

class InscriptionsMemoryTest : public TInscriptionsTest, public TInscriptionsMemory {
protected:
    // Changing the kind leaves the entries already in l where they are, so a test can read the
    // same entries again under another sport.
    void kind(eChampionnatSports k) { TInscriptionsMemory::kind(k, CHAMPIONNAT, S); }
};

TEST_F(InscriptionsMemoryTest, Lookups)
{
    kind(cs_AthlePleinAir_BM);
    // Entries get identifiers from 1 in the order they are added, while item() counts from 0: this
    // one is identifier 1 and item 0. It is disabled, which some lookups below respect and others
    // ignore.
    add("E1", "G", 1, 11).flag_actif = 0;
    add("E2", "G", 1, 11).common.dossard = 7;
    add("E1", "G", 1, 11, 0, {"B"}, 2);
    add("E1", "G", 1, 12);
    add("E3", "F", 2, 11);

    // the first active entry, whatever the student and bib
    EXPECT_EQ(l->getInscriptionDataByDossard(EMPTY_VALUE, EMPTY_INT_ID)->eleve.numec_eleve, "E2");
    EXPECT_EQ(l->getInscriptionDataByDossard(EMPTY_VALUE, 7)->identifiant, 2);
    // Student and bib must both match when both are given: bib 7 is E2's, so E1 with 7 finds
    // nothing.
    EXPECT_EQ(l->getInscriptionDataByDossard("E1", 7), nullptr);
    // a student entered on two days: the first for "exists", the last for the data
    EXPECT_EQ(l->existItemIdentifiant("E1", 1, 99), 1);
    EXPECT_TRUE(l->existItemEpreuve("E1", 1, 12, EMPTY_INT_ID));
    EXPECT_FALSE(l->existItem("E3", 1, 1));
    // With no day given the last matching entry wins, identifier 3 from day 2. With day 1 the
    // answer is identifier 1, although that entry is disabled: this lookup does not look at the
    // active flag.
    EXPECT_EQ(l->getInscriptionDataWithParams("E1", 1, 11, EMPTY_INT_ID)->identifiant, 3);
    EXPECT_EQ(l->getInscriptionDataWithParams("E1", 1, 11, 1)->identifiant, 1);
    EXPECT_EQ(l->getInscription(1, 2, 3)->data.eleve.numec_eleve, "E1");
    // outdoor athletics keeps its values per event
    EXPECT_EQ(l->getInscriptionEpreuve(1, 12, 4, EMPTY_INT_ID)->data.epreuve.id, 12);
    // Entry 4 was added on event 12, so asking for it on event 11 gives a null pointer. Callers
    // must test the result before using it.
    EXPECT_EQ(l->getInscriptionEpreuve(1, 11, 4, EMPTY_INT_ID), nullptr);
    EXPECT_EQ(l->getInscriptionByIdentifiant("0000100012E1"), l->item(3));
    // Three entries sit at competition 1, event 11, yet the count is 2: the disabled day 1 entry
    // of E1 adds nothing to it.
    EXPECT_EQ(l->countInscriptions(1, 11), 2);
    EXPECT_EQ(l->countInscriptionsNumecs(1, 11, "E1"), 1);
    QStringList sigles{QStringLiteral("ASA")};
    // The list is added to, not replaced, and a sigle it already holds is not repeated: "ASA"
    // stays there once.
    l->fillAssociationSigle(sigles);
    EXPECT_EQ(sigles, QStringList{"ASA"});

    // cross-country keeps none: the event is not compared
    kind(cs_Cross);
    EXPECT_EQ(l->getInscriptionEpreuve(1, 11, 4, 1), l->item(3));

    // No entry was added with 99, so student and competition are enough to find the one to delete.
    // Just the first match goes: E1 had three entries in competition 1, the count drops from 5 to
    // 4, and E2 moves up to index 0.
    EXPECT_TRUE(l->deleteItem("E1", 1, 99));
    EXPECT_EQ(l->count(), 4);
    EXPECT_EQ(l->item(0)->data.eleve.numec_eleve, "E2");
    EXPECT_FALSE(l->deleteItem("E9", 1, 1));
}

TEST_F(InscriptionsMemoryTest, RelayInformation)
{
    kind(cs_NatationPromotionnel);
    // Relay 8 gets three active members, two girls and a boy. Two have a heat time, while F2 has
    // only a reference time, which lets the seeding checks below tell the two sources apart.
    natationOf(add("F1", "F", 5, 51, 8, {"B2"})).serie.perf = 5230;
    natationOf(add("G1", "G", 5, 51, 8, {"M", "B"})).serie.perf = 5190;
    natationOf(add("F2", "F", 5, 51, 8, {"M2"})).reference.perf = 5400;
    add("F3", "F", 5, 51, 9).flag_actif = 0;
    add("X1", "F", 5, 52, 8); // another event

    const recRelaisInfos infos = l->getRelaisInformations(8, 5, 51);
    EXPECT_EQ(infos.nom, "Relais 8");
    EXPECT_EQ(infos.membres.description, "NOMF1 PF1 (F) NOMG1 PG1 (G) NOMF2 PF2 (F)");
    EXPECT_EQ(infos.membres.numecs, "F1;G1;F2");
    // Each gender is named once, the boys first, whatever the order and number of the members.
    EXPECT_EQ(infos.membres.genres, "GF");
    // Only categories with a year digit are counted here: "B2" of the girl F1 gives bf2 and "M2"
    // of the girl F2 gives mf2. The boy G1 has the letters "M" and "B" alone, so both boys' counts
    // stay 0.
    EXPECT_EQ(QList<int>({infos.categories.bf2, infos.categories.bg2, infos.categories.mf2, infos.categories.mg2}),
              QList<int>({1, 0, 1, 0}));
    EXPECT_EQ(infos.associations.nb, 1);
    EXPECT_EQ(l->getRelaisFormatedCategory(8, 5, 51), "2F1G");
    EXPECT_EQ(l->getRelaisMembres(8, 5, 51), infos.membres.description);
    // The last argument is a ceiling for each gender: the two girls are counted as 1, and the
    // single boy is not affected.
    const recRelaisInfos capped = l->getRelaisNbMembres(8, 5, 51, 1);
    EXPECT_EQ(capped.membres.filles, 1);
    EXPECT_EQ(capped.membres.garcons, 1);
    // the highest letter of each member, in letter order ("B2" is no letter)
    EXPECT_EQ(l->getRelaisCategories(8, 5, 51), "PPM");
    add("M1", "G", 5, 53, 10, {"M"});
    add("B1", "G", 5, 53, 10, {"P", "B"});
    add("M2", "G", 5, 53, 10, {"B", "M"});
    // The letters rank P, then B, then M, which is not alphabetical. B1 holds "P" and "B" and
    // counts as B, M2 holds "B" and "M" and counts as M, hence "BMM". In relay 8 above, the two
    // girls have no plain letter and count as P.
    EXPECT_EQ(l->getRelaisCategories(10, 5, 53), "BMM");
    l->getInscriptionsRelaisMembres(8, 5, 51);
    EXPECT_EQ(l->lMembresRelais.size(), 3);

    // seeding: the best mark as the kind's rules know it, the reference in round 1
    const auto *avant = sportHooks().rules.find(cs_NatationPromotionnel);
    // The rules are copied into a shared pointer of their own because find gives a pointer into
    // the registry, whose entry is about to be replaced. The copy keeps the earlier rules alive
    // until they are put back below. The registry outlives this test, so leaving TTemps in it
    // would change the tests that run afterwards.
    const std::shared_ptr<const ISportRules> precedentes = avant ? *avant : nullptr;
    struct TTemps : ISportRules {
        TMarque marque(const rInscription &) const override { return {nm_Temps, false}; }
    };
    sportHooks().rules.set(cs_NatationPromotionnel, std::make_shared<const TTemps>());
    // Marks are times here, so the lowest is the best: 5190 beats 5230. F2 has no heat time and is
    // passed over rather than taken as the smallest value.
    EXPECT_EQ(l->getRelaisBestPerf(5, 51, false, 2, 0, 8, TDateTime()), 5190);
    EXPECT_EQ(l->getRelaisBestPerf(5, 51, false, 1, 0, 8, TDateTime()), 5400);
    // With the third argument true, round 1 no longer reads the reference 5400 but the heat times,
    // and gives 5190 again.
    EXPECT_EQ(l->getRelaisBestPerf(5, 51, true, 1, 0, 8, TDateTime()), 5190);
    EXPECT_EQ(l->getRelaisBestPerf(5, 51, false, 4, 0, 8, TDateTime()), EMPTY_INT_ID);
    // An empty date leaves the day open. With a date given, no mark of the relay is found and the
    // answer is the empty value, not 0.
    EXPECT_EQ(l->getRelaisBestPerf(5, 51, false, 2, 0, 8, TDateTime::fromDate(QDate(2025, 5, 20))), EMPTY_INT_ID);
    sportHooks().rules.set(cs_NatationPromotionnel, precedentes);
    EXPECT_EQ(l->countRelais(5, 51), 1); // the disabled member's relay does not count

    // a kind without rules has marks of points: the highest seeds, with its priority
    kind(cs_AthlePleinAir_BM);
    l->item(0)->data.tours.serie.performance = 412;
    l->item(0)->data.tours.serie.exaequo_priorite = 2;
    l->item(1)->data.tours.serie.performance = 405;
    l->item(1)->data.tours.serie.exaequo_priorite = 1;
    EXPECT_EQ(l->getRelaisBestPerf(5, 51, false, 3, 1, 8, TDateTime()), 412);
    // The priority belongs to the mark that was kept: 412 carries priority 2, so the answer is 2
    // even though the other member has the lower priority 1.
    EXPECT_EQ(l->getRelaisBestPerfPriorite(5, 51, 3, 1, 8, TDateTime()), 2);
    EXPECT_EQ(l->getRelaisBestPerfPriorite(5, 51, 1, 1, 8, TDateTime()), 0);
}

TEST_F(InscriptionsMemoryTest, ParticipantStates)
{
    kind(cs_AthlePleinAir_BM);
    // The six entries give five states to count, since state 0 means nothing to report and is left
    // out of the text. State 99 reads as NC and 8 as FO in this sport.
    for (int etat : {1, 1, 2, 0, 99, 8})
        add(QStringLiteral("E%1").arg(l->count()), "G", 1, 11).tours.serie.etat = etat;
    add("Z", "G", 1, 12).tours.serie.etat = 5; // another event
    EXPECT_EQ(l->getEtatSerieStr(1, 11), "ABD=2, DSQ=1, NC=1, FO=1");

    // swimming reads its own state, and names state 8 otherwise
    kind(cs_Natation);
    // The heat states set above are still in these entries, but swimming does not read them. Only
    // this one swimming state is filled, so the text holds a single item.
    natationOf(l->item(0)->data).serie.etat = 8;
    EXPECT_EQ(l->getEtatSerieStr(1, 11), "NP=1");

    // a mountain-bike team counts once
    kind(cs_Vtt_Equipe);
    for (int i = 0; i < 3; ++i) {
        vttEquipeOf(l->item(i)->data).etat = 2;
        // The shared team id is what folds the three disqualified riders into one "DSQ=1". Counted
        // by entry they would give 3.
        l->item(i)->data.equipe.id = 40;
    }
    EXPECT_EQ(l->getEtatSerieStr(1, 11), "DSQ=1");
}

// Each sport's entries give their states where the sport keeps them: a rider's trial, special
// and cross-country, a climber's own state; the rounds' states of another sport are not theirs.
TEST_F(InscriptionsMemoryTest, ParticipantStatesWhereTheSportKeepsThem)
{
    kind(cs_Vtt_Individuel);
    rInscription &a = add("A", "G", 1, 11);
    vttIndividuelOf(a).trial.etat = PARTICIPANT_ETAT_ABANDON;
    vttIndividuelOf(a).cross.etat = PARTICIPANT_ETAT_DISQUALIFIE;
    rInscription &b = add("B", "G", 1, 11);
    vttIndividuelOf(b).speciale.etat = PARTICIPANT_ETAT_ABANDON;
    // This heat state must not show in the riders' text. It is also what the indoor check at the
    // end of the test reads.
    b.tours.serie.etat = PARTICIPANT_ETAT_ABSENT;
    EXPECT_EQ(l->getEtatSerieStr(1, 11), "ABD=2, DSQ=1");

    kind(cs_Escalade);
    EXPECT_EQ(l->getEtatSerieStr(1, 11), QString());
    // The state goes on the first entry, while the heat state "ABS" is on the second. The same
    // text "ABS=1" thus comes from a different entry for climbing than for athletics.
    escaladeOf(l->item(0)->data).etat = PARTICIPANT_ETAT_ABSENT;
    EXPECT_EQ(l->getEtatSerieStr(1, 11), "ABS=1");

    // an athletics entry reads its heat's state, whatever a rider's record holds
    kind(cs_AthleIndoor);
    EXPECT_EQ(l->getEtatSerieStr(1, 11), "ABS=1");
}

TEST_F(InscriptionsMemoryTest, Checks)
{
    kind(cs_AthlePleinAir_BM);
    add("E1", "G", 1, 11).tours.serie.performance = 1250;
    add("E1", "G", 3, 31, 5);
    add("E2", "G", 1, 11).tours.serie.etat = 3;
    add("E2", "G", 3, 31).competition.is_relais = true; // in the relay competition, in no relay yet
    add("E3", "G", 1, 11);

    QStringList lines;
    // E1 has an individual event and is a member of relay 5, so the relay is named. E2 is in the
    // relay competition without a relay and gets another message. E3 has only an individual entry
    // and is not listed.
    l->checkInscriptionsIndividuellesEtRelais(&lines);
    EXPECT_EQ(lines,
              (QStringList{"E1 : NOME1 PE1 : C1/E11", "       -> Inscription en individuel et en relais",
                           "       -> Nom du relais : Relais 5, C3/E31", "E2 : NOME2 PE2 : C1/E11",
                           "       -> Inscrit dans la compétition : C3/E31", "       -> Membre d'aucun relais"}));

    lines.clear();
    // An entry is complete with either a mark or a state. E1's 1250 and E2's state 3 settle their
    // individual entries, which leaves the two entries of competition 3 and E3's, three lines in
    // all.
    l->checkInscriptionsIncompletes(false, &lines);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0), QStringLiteral("C3/E31 (relais) ").leftJustified(50) +
                               QStringLiteral(" : NOME1 PE1").leftJustified(30) +
                               ", pas de performance ou d'état en qualification");
    EXPECT_TRUE(lines.at(1).endsWith(", aucun relais pour une compétition de relais, pas de performance ou d'état "
                                     "en qualification"));
    EXPECT_TRUE(lines.at(2).contains("NOME3 PE3"));

    for (auto [k, text] : {std::pair{cs_Escalade, "NON géré pour le sport Escalade !"},
                           {cs_Vtt_Individuel, "NON géré pour le sport VTT !"},
                           {cs_Raquette_TennisTable, "NON géré pour le sport raquettes !"}}) {
        // For these kinds the check gives one line saying the sport is not handled, however many
        // entries there are.
        kind(k);
        lines.clear();
        l->checkInscriptionsIncompletes(false, &lines);
        EXPECT_EQ(lines, QStringList{QString::fromUtf8(text)});
    }
    // cross-country: an arrival or a state
    kind(cs_Cross);
    lines.clear();
    // Cross-country reads its own record, so the athletics mark and state from above no longer
    // help. Two of the five entries are completed here, one by an arrival and one by a state, and
    // three lines remain.
    crossOf(l->item(0)->data).date_heure_arrivee = TDateTime::fromDate(QDate(2025, 5, 14));
    crossOf(l->item(2)->data).etat = 3;
    l->checkInscriptionsIncompletes(false, &lines);
    EXPECT_EQ(lines.size(), 3);
}

TEST_F(InscriptionsMemoryTest, TeamDistribution)
{
    kind(cs_NatationPromotionnel);
    QVector<TInscription *> equipe;
    for (int competition : {1, 2, 3}) {
        add("E1", "F", competition, 11);
        // The team is a list of pointers to entries that l owns, so it can be used only as long as
        // l keeps them.
        equipe << l->item(l->count() - 1);
    }
    add("E2", "F", 1, 11);
    equipe << l->item(l->count() - 1);
    QStringList lines;
    // What is compared with the limit is the highest number of entries held by one student. E1 has
    // three and E2 one, so a limit of 2 fails on 3 <= 2, and a limit of 3 passes. The report lines
    // are optional: null is accepted.
    EXPECT_FALSE(repartitionListInscriptionsEquipe(equipe, 2, &lines));
    EXPECT_EQ(lines.first(), "Create E1 : NOME1 PE1 : C1");
    EXPECT_EQ(lines.at(1), "Add E1 : NOME1 PE1 - 2 : C2");
    EXPECT_EQ(lines.last(), "Check  3 <= 2");
    EXPECT_TRUE(repartitionListInscriptionsEquipe(equipe, 3, nullptr));
}

TEST_F(InscriptionsMemoryTest, ResultsFingerprint)
{
    kind(cs_Cross);
    rInscription &r = add("E1", "G", 1, 11);
    crossOf(r).rang = 12;
    crossOf(r).etat = 3;
    // Each value is written on four digits, rank 12 as "0012" and state 3 as "0003", so the text
    // can be compared as a whole.
    EXPECT_EQ(l->item(0)->getValeursTours(), "00120003");
    kind(cs_AthlePleinAir_BM);
    r.tours.serie.place = 1;
    r.relais.id = EMPTY_INT_ID;
    const QString outdoor = l->item(0)->getValeursTours();
    // This makes 129 characters: 31 values of four, and the empty relay id that takes five. The
    // width is a minimum, so code that cuts the text every four characters would go wrong after
    // such a value.
    EXPECT_EQ(outdoor.size(), 30 * 4 + 5 + 4); // 32 values, the relay's -9999 not cut
    EXPECT_TRUE(outdoor.startsWith("000100000000"));
    kind(cs_NatationElite);
    EXPECT_EQ(l->item(0)->getValeursTours().size(), 22 * 4 + 5 + 4);
}

// ---------------------------------------------------------------- adding and removing

TEST_F(InscriptionsMemoryTest, CanAddEleveToCompetition)
{
    championnat(cs_AthlePleinAir_BM);
    epreuve(1, QStringLiteral("BF"), 11, QStringLiteral("100m"), QStringLiteral("VITESSE"));
    // Competition 1 takes category 3 for boys and category 7 for girls. Competition 2 below gets
    // an event but no pair, which is what its own refusal message needs.
    paire(1, 11, 3, GENRE_G);
    paire(1, 11, 7, GENRE_F);
    epreuve(2, QStringLiteral("Vide"), 11, QStringLiteral("100m"), QStringLiteral("VITESSE"));

    TEleve fille;
    fille.data.numec_eleve = QStringLiteral("E1");
    fille.data.genre.id = GENRE_F;
    fille.data.categories.loaded = true;
    fille.data.categories.defaults[0] = {3, QStringLiteral("C"), QString(), false};
    // The girl matches by her second default category, 7, since 3 is open to boys only. All the
    // categories must therefore be tried, not just the first.
    fille.data.categories.defaults[1] = {7, QStringLiteral("J"), QString(), false};
    TEleve sansGenre = fille;
    sansGenre.data.genre.id = 0;
    TEleve sansCategorie = fille;
    sansCategorie.data.categories.defaults = {};
    TEleve garcon = fille;
    garcon.data.genre.id = GENRE_G;
    // The boy has no default category and is accepted through his category for the sport. With
    // that category changed to 7 he is refused, because 7 exists only for girls: gender and
    // category are compared as a pair.
    garcon.data.categories.sports[0] = {3, QStringLiteral("C"), QString(), false};
    garcon.data.categories.defaults = {};
    TEleve mauvaiseCategorie = garcon;
    mauvaiseCategorie.data.categories.sports[0].id = 7;

    rInscriptionIdentifiants ids;
    ids.competition.id = 1;
    ids.competition.nom = QStringLiteral("BF");
    rInscriptionIdentifiants vide = ids;
    vide.competition.id = 2;
    vide.competition.nom = QStringLiteral("Vide");
    struct {
        TEleve *eleve;
        const char *numec;
        const rInscriptionIdentifiants *ids;
        bool status;
        const char *message;
    } cases[] = {
        {&fille, "E1", &ids, true, "Succès"},
        {&garcon, "E1", &ids, true, "Succès"},
        {&mauvaiseCategorie, "E1", &ids, false,
         "Aucune correspondance genre/catégorie trouvée entre l'élève et la compétition !"},
        {&fille, "E2", &ids, false, "Elève inconnu avec ce NUMEC : E2"},
        {&sansCategorie, "E1", &ids, false, "Aucune catégorie associée à l'élève"},
        {&sansGenre, "E1", &ids, false, "Aucun genre associé à l'élève"},
        {&fille, "E1", &vide, false, "Aucun genre/catégorie pour la compétition \"Vide\" !"},
    };
    // from the current championship's competitions, and from a given one
    auto competitions = TCompetitions::CreateForChampionnat();
    for (const auto &c : cases) {
        const rCanActionResult r = canAddEleveToCompetition(c.eleve, QLatin1String(c.numec), nullptr, *c.ids, nullptr);
        EXPECT_EQ(r.status, c.status) << c.message;
        EXPECT_EQ(r.message, QString::fromUtf8(c.message));
        const rCanActionResult withList =
            canAddEleveToCompetition(c.eleve, QLatin1String(c.numec), nullptr, *c.ids, competitions.get());
        EXPECT_EQ(withList.message, r.message);
    }
    TCompetition competition;
    // The text lists category and gender pairs, "7|2" being category 7 for girls. The competition
    // passed in decides, so the girl is accepted although the identifiers name the competition
    // without pairs.
    competition.data.genre_categorie_ids = QStringLiteral("3|1,7|2");
    EXPECT_TRUE(l->canAdd(&fille, "E1", vide, &competition).status);
    EXPECT_TRUE(l->canRemove("E1", ids).status);
}

TEST_F(InscriptionsMemoryTest, RemoveAndLevel)
{
    championnat(cs_AthlePleinAir_BM);
    epreuve(1, QStringLiteral("BF"), 11, QStringLiteral("100m"), QStringLiteral("VITESSE"));
    epreuve(1, QStringLiteral("BF"), 12, QStringLiteral("Longueur"), QStringLiteral("SAUTS"));
    eleve("E1", "NOM", "P", GENRE_F);
    const int id = inscrire("E1", 1, 11);
    inscrire("E1", 1, 12);
    // The list is loaded from the database, so it has to be created after the two entries are
    // written.
    l = TInscriptions::createForCurrentChampionnat();
    ASSERT_EQ(l->count(), 2);

    // The level is given to the student's entries in both events of the competition, in memory and
    // in the stored results. The read through TResultats below checks the stored side on event 12.
    l->updateCompetitionNiveauEleve("E1", 1, QStringLiteral("Excellence"));
    EXPECT_EQ(l->item(0)->data.common.niveau, "Excellence");
    EXPECT_EQ(l->item(1)->data.common.niveau, "Excellence");
    auto stored = TResultats::createWithParams(S, CHAMPIONNAT);
    EXPECT_EQ(stored->getResultat("E1", S, 1, 12, TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE), "Excellence");

    rInscriptionIdentifiants ids;
    ids.structure_numec = S;
    // This identifier was returned for event 11, yet the entry in event 12 is the one to go. The
    // event id and the day number are what single out the entry-day, so they must be filled before
    // the call.
    ids.inscriptionId = id;
    ids.competition.id = 1;
    ids.epreuve.id = 12;
    ids.journee.numero = 1;
    const rCanActionResult r = l->remove("E1", ids);
    EXPECT_TRUE(r.status);
    EXPECT_EQ(r.message, "record removed");
    EXPECT_EQ(l->count(), 1);
    // the entry-day of that event went, the other stays
    EXPECT_EQ(TInscriptions::createForCurrentChampionnat()->count(), 1);
    EXPECT_EQ(TInscriptions::createForCurrentChampionnat()->item(0)->data.epreuve.id, 11);
}

} // namespace

// The plain swimming result texts: which round gives the time and the place
// in each rounds mode, the individual and relay layouts byte for byte, and
// names that would break a hand-made JSON text.

#include "sports/swimming/uExportResultatsNatation.h"

#include "sports/swimming/rules/uNatationInscription.h"
#include "support/InscriptionsFixture.h"
#include "support/ResultatsJson.h"
#include "support/SportKinds.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Checks the texts sent for plain swimming, where a rounds mode decides which round ranks a
// swimmer. SetUp() prepares one championship and one race, and the tests add entries to the shared
// list m.l and fill their rounds by hand. The writers then take that list and the mode, and their
// output is compared as bytes or parsed back as JSON. The numbers for times read as minutes,
// seconds and hundredths, two digits each from the right: 10520 is 1'05"20, not 105.20 seconds.
class NatationTextes : public TInscriptionsTest {
protected:
    TInscriptionsMemory m;
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_Natation);
        // The writers receive the list and no championship, so the list has to carry it. This
        // comes after championnat(), which chooses the kind.
        m.l->iChampionnat.data = igCurrentChampionnat.data;
        epreuve(1, QStringLiteral("100 NL"), 1, QStringLiteral("100m NL"));
        // The race is open to two categories, which gives "P12,P22" in the texts. The list belongs
        // to the race and not to the swimmer: E2, entered as "G", gets the same one.
        paire(1, 1, CAT_B, GENRE_F);
        paire(1, 1, CAT_M, GENRE_F);
    }
    // Gives each swimmer a school number drawn from his own, such as ET-E1, so that a mixed-up
    // entry shows in the text. The date has different day and month numbers, and 04/03/2012 thus
    // proves the order. A relay of 0 means none.
    rInscription &add(const QString &numec, const QString &genre, int relais = 0)
    {
        rInscription &r = m.add(numec, genre, 1, 1, relais);
        r.eleve.date_naissance = TDateTime::fromDate(QDate(2012, 3, 4));
        r.eleve.etablissement.numec = QStringLiteral("ET-") + numec;
        return r;
    }
    // Leaves the state as it is; tests about states set that field themselves.
    static void tour(rInscriptionSerie &t, int perf, int place)
    {
        t.perf = perf;
        t.place = place;
    }
};

// The time is the fastest of all rounds whatever the mode, while the place comes from the round or
// rounds that the mode counts. The two may therefore come from different rounds, and the info text
// names each source.
TEST_F(NatationTextes, BestTimeOfAllRoundsAndPlaceOfTheRoundTheModeCounts)
{
    // The value getBestValues() returns for no time and for no place. Being larger than any time
    // used here, it loses each comparison for the fastest round.
    constexpr int N = 99999999;
    struct {
        // Mode 0 ranks by the heats and mode 1 by final A. Mode 2 ranks by the final that was
        // swum: final B gives place 1 to the swimmer who was ninth in the heats, final A gives
        // place 4 to the other.
        int mode;
        int serie[2], finaleA[2], finaleB[2];
        int place, temps;
        const char *info;
    } cases[] = {
        // heats only: the heat place, though final A was faster
        {0, {3000, 2}, {2900, 1}, {0, 0}, 2, 2900, "Perf : FINALE A Place : SERIE"},
        // final A not swum: no place
        {1, {3000, 2}, {0, 0}, {0, 0}, N, 3000, "Perf : SERIE"},
        // slower in final A: the heat time, the final A place
        {1, {3000, 5}, {3100, 3}, {0, 0}, 3, 3000, "Perf : SERIE Place : FINALE A"},
        {2, {3000, 9}, {0, 0}, {2950, 1}, 1, 2950, "Perf : FINALE B Place : FINALE B"},
        {2, {3000, 2}, {2900, 4}, {0, 0}, 4, 2900, "Perf : FINALE A Place : FINALE A"},
        // a place without a time is no place
        {0, {0, 3}, {0, 0}, {0, 0}, N, N, ""},
    };
    for (const auto &c : cases) {
        // The list is not emptied between cases, so each result is read from the last entry and
        // not from the first.
        rInscription &r = m.add(QStringLiteral("E1"), QStringLiteral("F"), 1, 1);
        tour(natationOf(r).serie, c.serie[0], c.serie[1]);
        tour(natationOf(r).finale_A, c.finaleA[0], c.finaleA[1]);
        tour(natationOf(r).finale_B, c.finaleB[0], c.finaleB[1]);
        const recNatationBestValues best = getBestValues(*m.l->item(m.l->count() - 1), c.mode);
        EXPECT_EQ(best.place, c.place) << c.info;
        EXPECT_EQ(best.temps, c.temps) << c.info;
        EXPECT_EQ(best.info, QString::fromUtf8(c.info));
    }
    // The value for no time prints as "0", which is what a relay member without a time sends
    // below.
    EXPECT_EQ(formatBestPerf(N), QStringLiteral("0"));
    EXPECT_EQ(formatBestPerf(10520), QStringLiteral("1'05\"20"));
}

TEST_F(NatationTextes, IndividualAndRelayTextsByteForByte)
{
    rInscription &a = add(QStringLiteral("E1"), QStringLiteral("F"));
    // With the platform's ids the swimmer is sent by number; E2, which has none, is sent with
    // name, sex and birth date in an "eleve" block.
    a.tessor_identifiant = 501;
    a.eleve.tessor_eleve_numec = QStringLiteral("T1");
    tour(natationOf(a).serie, 10520, 1);
    // a local student; one without a time is not sent
    tour(natationOf(add(QStringLiteral("E2"), QStringLiteral("G"))).serie, 11000, 2);
    // Keeps its zero time and so must be missing: three entries, two sent.
    add(QStringLiteral("E3"), QStringLiteral("G"));
    // Parsing comes first, so that a broken text or a missing swimmer is reported apart from a
    // mere change of layout.
    EXPECT_EQ(resultatsJsonArray(prepareResultatsNatationIndividuel(*m.l, 0)).size(), 2);
    EXPECT_EQ(
        prepareResultatsNatationIndividuel(*m.l, 0),
        QStringLiteral(
            R"([{   "inscription_id": "501",   "numec": "T1", "numec_structure": "S1",      "numec_etab": "ET-E1",     "numec_coord": "EMPTY","competitions": [{"id": "1","journee": "1","rang": "1","indiv": "1","equip": "0","type_resultat": "T","valeur": "1'05\"20","debug": "Perf : SERIE Place : SERIE","epreuves": [{"id": "1","type_resultat": "T","valeur": "1'05\"20","rang": "1","cat": "P12,P22","debug": "Perf : SERIE Place : SERIE","indiv": "1","equip": "0"}]}]},{"eleve" : {   "nom"           : "NOME2",   "prenom"        : "PE2",   "genre"         : "G",   "date_naissance": "04/03/2012",   "numec_etab"    : "ET-E2",   "numec_assos"   : "AS1"}, "numec_structure": "S1",      "numec_etab": "ET-E2",     "numec_coord": "EMPTY","competitions": [{"id": "1","journee": "1","rang": "2","indiv": "1","equip": "0","type_resultat": "T","valeur": "1'10\"00","debug": "Perf : SERIE Place : SERIE","epreuves": [{"id": "1","type_resultat": "T","valeur": "1'10\"00","rang": "2","cat": "P12,P22","debug": "Perf : SERIE Place : SERIE","indiv": "1","equip": "0"}]}]}])"));
}

// Entries are grouped by relay number even when they are not neighbours: A2, added last, joins A1
// under relay 7. The groups keep the order in which their first member was met, so 7 precedes 3.
TEST_F(NatationTextes, RelaysOfAPositiveIdWithTheirFirstMembersValues)
{
    // relay 7 of the platform, met first; relay 3 local; an entry without relay is not sent
    for (auto [numec, relais, perf] : {std::tuple{"A1", 7, 20000}, {"B1", 3, 21000}, {"X", 0, 1000}, {"A2", 7, 0}}) {
        rInscription &r = add(QLatin1String(numec), QStringLiteral("F"), relais);
        // A2 has a place but no time. Its own block then says rank 0 and value 0, while the
        // relay's block keeps A1's 2'00"00 and rank 1.
        tour(natationOf(r).serie, perf, relais == 7 ? 1 : 2);
    }
    // Set on the first member alone, it is enough to identify the relay. Relay 3 has no such id,
    // and its "equipe" goes out without the "id" key.
    m.l->item(0)->data.relais.tessor_id = 77;
    // A negative number must count as no relay just as 0 does; otherwise X would go out as a relay
    // of its own.
    m.l->item(2)->data.relais.id = -9999;
    EXPECT_EQ(
        prepareResultatsNatationRelais(*m.l, 0), QStringLiteral(
                                                     R"([{"ind": [{"eleve" : {   "nom"           : "NOMA1",   "prenom"        : "PA1",   "genre"         : "F",   "date_naissance": "04/03/2012",   "numec_etab"    : "ET-A1",   "numec_assos"   : "AS1"}, "numec_structure": "S1",      "numec_etab": "ET-A1",     "numec_coord": "EMPTY","competitions": [{"id": "1","journee": "1","rang": "1","type_resultat": "T","valeur": "2'00\"00","indiv": "1","equip": "1","debug": "Perf : SERIE Place : SERIE","epreuves": [{"id": "1","type_resultat": "T","valeur": "2'00\"00","rang": "1","cat": "P12,P22","debug": "Perf : SERIE Place : SERIE","indiv": "1","equip": "1"}]}]},{"eleve" : {   "nom"           : "NOMA2",   "prenom"        : "PA2",   "genre"         : "F",   "date_naissance": "04/03/2012",   "numec_etab"    : "ET-A2",   "numec_assos"   : "AS1"}, "numec_structure": "S1",      "numec_etab": "ET-A2",     "numec_coord": "EMPTY","competitions": [{"id": "1","journee": "1","rang": "0","type_resultat": "T","valeur": "0","indiv": "1","equip": "1","debug": "","epreuves": [{"id": "1","type_resultat": "T","valeur": "0","rang": "0","cat": "P12,P22","debug": "","indiv": "1","equip": "1"}]}]}], "equ": { "numec_structure": "S1",      "numec_etab": "ET-A1",     "numec_coord": "EMPTY","competitions": [{"id": "1","type_resultat": "T","valeur": "2'00\"00","rang": "1","journee": "1","type_equipe": "R","equipe": {"nom": "Relais 7","id": "77"}}]}},{"ind": [{"eleve" : {   "nom"           : "NOMB1",   "prenom"        : "PB1",   "genre"         : "F",   "date_naissance": "04/03/2012",   "numec_etab"    : "ET-B1",   "numec_assos"   : "AS1"}, "numec_structure": "S1",      "numec_etab": "ET-B1",     "numec_coord": "EMPTY","competitions": [{"id": "1","journee": "1","rang": "2","type_resultat": "T","valeur": "2'10\"00","indiv": "1","equip": "1","debug": "Perf : SERIE Place : SERIE","epreuves": [{"id": "1","type_resultat": "T","valeur": "2'10\"00","rang": "2","cat": "P12,P22","debug": "Perf : SERIE Place : SERIE","indiv": "1","equip": "1"}]}]}], "equ": { "numec_structure": "S1",      "numec_etab": "ET-B1",     "numec_coord": "EMPTY","competitions": [{"id": "1","type_resultat": "T","valeur": "2'10\"00","rang": "2","journee": "1","type_equipe": "R","equipe": {"nom": "Relais 3"}}]}}])"));
    // No entry gives an empty JSON array, not an empty string, so the text can still be parsed.
    EXPECT_EQ(prepareResultatsNatationRelais(*TBusinessClass::createEmpty<TInscriptions>(), 0), QStringLiteral("[]"));
}

// What the upload sends of swims without a time or with a state, as the results print shows them: a
// state prints without rank or time, no time and no state prints nothing; neither is ranked nor timed here.
TEST_F(NatationTextes, ASwimWithoutATimeOrWithAStateIsNeitherTimedNorRanked)
{
    // The last two columns are read for the row that is sent and stay empty in the others. A state
    // keeps the swimmer out even when a time was typed, and an old place without a time is not
    // enough to send him.
    struct {
        const char *cas;
        int perf, place, etat;
        bool envoye;
        const char *rang, *valeur;
    } cases[] = {
        {"timed and placed", 3050, 1, 0, true, "1", "30\"50"},
        {"time cleared", 0, 0, 0, false, "", ""},
        {"time cleared, its old place left", 0, 3, 0, false, "", ""},
        {"disqualified without a time", 0, 0, 2, false, "", ""},
        {"disqualified with his time typed", 3000, 0, 2, false, "", ""},
        {"abandon", 0, 0, 1, false, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cas);
        // Each case needs a list of one entry, since the number of swimmers sent is what is
        // checked.
        m.l->list.clear();
        rInscription &r = add(QStringLiteral("E1"), QStringLiteral("F"));
        natationOf(r).serie.perf = c.perf;
        natationOf(r).serie.place = c.place;
        natationOf(r).serie.etat = c.etat;
        const QJsonArray envois = resultatsJsonArray(prepareResultatsNatationIndividuel(*m.l, 0));
        // An assertion rather than an expectation, because the lines below read element 0.
        ASSERT_EQ(envois.size(), c.envoye ? 1 : 0);
        if (!c.envoye)
            continue;
        EXPECT_EQ(envois[0][QStringLiteral("competitions")][0][QStringLiteral("rang")].toString(),
                  QLatin1String(c.rang));
        EXPECT_EQ(envois[0][QStringLiteral("competitions")][0][QStringLiteral("valeur")].toString(),
                  QString::fromUtf8(c.valeur));
    }

    // a heat time stays the swimmer's when his final A has a state: the final ranks him no more
    m.l->list.clear();
    rInscription &r = add(QStringLiteral("E1"), QStringLiteral("F"));
    natationOf(r).serie = {};
    natationOf(r).serie.perf = 3050;
    natationOf(r).serie.place = 2;
    natationOf(r).finale_A.perf = 2950;
    natationOf(r).finale_A.place = 1;
    // The state cancels both the 29"50 and the first place of the final. Mode 1 does not fall back
    // on the heat's place 2 either: the swimmer keeps 30"50 and has no place.
    natationOf(r).finale_A.etat = 2;
    const recNatationBestValues best = getBestValues(*m.l->item(0), 1);
    EXPECT_EQ(best.temps, 3050);
    EXPECT_EQ(best.place, 99999999);
    EXPECT_EQ(best.info, QStringLiteral("Perf : SERIE"));

    // a relay none of whose members has a time sends nothing; one member's time sends the whole relay
    m.l->list.clear();
    for (const char *n : {"R1", "R2"})
        add(QLatin1String(n), QStringLiteral("F"), 4);
    EXPECT_EQ(prepareResultatsNatationRelais(*m.l, 0), QStringLiteral("[]"));
    // The time goes to the second member on purpose. The relay's 1'20"00 and rank 1 cannot then
    // come from the first member, who has neither.
    natationOf(m.l->item(1)->data).serie.perf = 12000;
    natationOf(m.l->item(1)->data).serie.place = 1;
    const QJsonArray relais = resultatsJsonArray(prepareResultatsNatationRelais(*m.l, 0));
    ASSERT_EQ(relais.size(), 1);
    // R1 is sent along although it has no time of its own.
    EXPECT_EQ(relais[0][QStringLiteral("ind")].toArray().size(), 2);
    const QJsonValue equ = relais[0][QStringLiteral("equ")][QStringLiteral("competitions")][0];
    EXPECT_EQ(equ[QStringLiteral("valeur")].toString(), QStringLiteral("1'20\"00"));
    EXPECT_EQ(equ[QStringLiteral("rang")].toString(), QStringLiteral("1"));
}

// Names are the writer's to escape: the text stays JSON and the names come back as typed.
TEST_F(NatationTextes, NamesThatWouldBreakTheTextComeBackAsTyped)
{
    // A quote, a backslash, and control characters, which JSON forbids unescaped inside strings,
    // then accented letters, which must survive the encoding.
    const QString noms[] = {QStringLiteral("O\"Neil"), QStringLiteral("C:\\dos"), QStringLiteral("Tab\tNul\x01"),
                            QStringLiteral("Zoé Ærø")};
    for (const QString &nom : noms) {
        // All share relay 5, so one set of entries feeds both writers. The numbers E0 to E3 come
        // from the count before each entry is added, which keeps them distinct.
        rInscription &r = add(QStringLiteral("E%1").arg(m.l->count()), QStringLiteral("F"), 5);
        r.eleve.nom = nom;
        r.relais.nom = nom;
        // Without a time the entries would be left out and no name would be tested.
        natationOf(r).serie.perf = 3000;
    }
    const QJsonArray individuels = resultatsJsonArray(prepareResultatsNatationIndividuel(*m.l, 0));
    // Belonging to a relay does not keep an entry out of the individual text.
    ASSERT_EQ(individuels.size(), 4);
    const QJsonArray relais = resultatsJsonArray(prepareResultatsNatationRelais(*m.l, 0));
    ASSERT_EQ(relais.size(), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(individuels[i].toObject()[QStringLiteral("eleve")].toObject()[QStringLiteral("nom")].toString(),
                  noms[i]);
    const QJsonObject equ = relais[0].toObject()[QStringLiteral("equ")].toObject();
    // Each member carries another relay name; the first member's is the one sent.
    EXPECT_EQ(equ[QStringLiteral("competitions")][0][QStringLiteral("equipe")][QStringLiteral("nom")].toString(),
              noms[0]);
}

} // namespace

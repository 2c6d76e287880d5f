// Heats, lanes and orders of passage of an outdoor round, run on a real
// database and read back from the stored result codes: serpentine and
// linear lanes, groups of field events, relays, states, the second attempt,
// the refusals, and a calculator overriding the hooks the indoor kinds use.

#include "core/aCompetitionsParametres.h"
#include "core/aRelais.h"
#include "model/uResultats.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthletismePleinAirAffectations.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Each test names only the settings it changes through designated initializers, which C++ requires
// in declaration order, so moving a field here breaks cases such as {.premier = 2, .mode = ...}.
// The defaults describe a track of 8 usable lanes numbered from 1.
struct TParams {
    int couloirs = 8, premier = 1, utilisables = 8;
    // In random mode the order comes from the draws, which run() replaces with a counter, so the
    // results can be predicted.
    int mode = EPREUVE_PARAM_AFFECTATION_MODE_ALEATOIRE;
    bool decroissant = false;
    int repartition = EPREUVE_PARAM_AFFECTATION_REPARTITION_EQUILIBRE;
    // Counts for field events only: 17 runners with this default of 4 still make 3 heats, a number
    // that follows from the 8 lanes.
    int parSerie = 4;
    int tours = 0;
};

class AthletismePleinAirAffectationsTest : public TInscriptionsTest {
protected:
    // Kept after run() returns, so that a test can compare the entries in memory with the stored
    // results.
    std::unique_ptr<TInscriptions> l;
    // A copy of the messages, needed because the calculator that run() creates is destroyed when
    // it returns.
    QStringList trace;

    // Seventeen students cover the largest case. Numbers in the names are padded to two digits, so
    // alphabetical order is also numeric order: NOM02 comes before NOM10.
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_AthlePleinAir_CJ);
        for (int i = 1; i <= 17; ++i)
            eleve(numec(i), QStringLiteral("NOM%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("P"), GENRE_G);
    }
    static QString numec(int i) { return QStringLiteral("E%1").arg(i, 2, 10, QLatin1Char('0')); }

    // Competition (and event) id with its labels and parameters; students 1 to n entered.
    void event(int id, const char *epreuveLib, const char *groupe, const TParams &p, int n)
    {
        // One number serves as both competition id and event id, which lets the helpers below take
        // a single id.
        epreuve(id, QStringLiteral("CJG"), id, QLatin1String(epreuveLib), QLatin1String(groupe));
        // Parameters are stored as text under their key, and the calculator reads them back from
        // the database, not from TParams.
        const auto set = [&](const char *key, int value) {
            setCompetitionParametre(S, id, id, QLatin1String(key), QString::number(value));
        };
        set("COULOIR_NOMBRE", p.couloirs);
        set("COULOIR_PREMIER", p.premier);
        set("UTILISABLE_COULOIR", p.utilisables);
        set("AFFECTATION_MODE", p.mode);
        set("AFFECTATION_DECROISSANT", p.decroissant ? 1 : 0);
        set("AFFECTATION_REPARTITION", p.repartition);
        set("NOMBRE_PAR_SERIE", p.parSerie);
        set("NOMBRE_TOURS", p.tours);
        // SetUp creates students 1 to 17 only, so n must not go above 17.
        for (int i = 1; i <= n; ++i)
            inscrire(numec(i), id, id);
    }
    // Results are stored under the event value this call returns, so seeding and reading must both
    // go through it to reach the same rows.
    int ev(int id) const { return getCurrentChampionnatResultatEpreuveField(id); }
    QString stored(const QString &n, int competition, int code)
    {
        // The four conditions pick out one result: the student, the competition, the event and the
        // kind of value asked for by its code.
        const QString v = iAccessDB->getQueryStrValue(
            QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND COMPETITION_ID = ?"
                           " AND EPREUVE_ID = ? AND TYPE_RESULTAT = ?"),
            {SqlStr(n), SqlInt(competition), SqlInt(ev(competition)), SqlInt(code)});
        // A dash marks a result that is missing or empty, which keeps it apart from a written 0.
        // Thus "-/-" means the calculation stored nothing, and "0/0" that it cleared the
        // placement.
        return v.isEmpty() ? QStringLiteral("-") : v;
    }
    // "heat/lane-or-order" of students 1 to n, as stored.
    QString placements(int competition, int n, int codeSerie, int codePlace)
    {
        QStringList out;
        for (int i = 1; i <= n; ++i)
            out << stored(numec(i), competition, codeSerie) + QLatin1Char('/') +
                       stored(numec(i), competition, codePlace);
        return out.join(QLatin1Char(' '));
    }
    // Reloads the entries, runs the calculation for one competition and round, and keeps its
    // trace. Seed results with resultat() before calling it, since the entries are read at the
    // start.
    bool run(int competition, int nTour = 1, bool secondEssai = false,
             TRgAthletismePleinAirAffectations *calcul = nullptr)
    {
        l = TInscriptions::createForCurrentChampionnat();
        TRgAthletismePleinAirAffectations own(true);
        TRgAthletismePleinAirAffectations &c = calcul ? *calcul : own;
        // Must be set before initialise, which uses it to choose between the codes of the first
        // and second attempt.
        c.second_essai = secondEssai;
        // the draws follow the entries, so the keys sort as the students: 1, 2, 3...
        c.random = [this](int) { return tirage++; };
        // True does not mean that placements were written: a refusal for lack of lanes also
        // returns true and shows only in the trace and the store. An unknown round returns false.
        const bool ok = c.initialise(*l, competition, competition, nTour);
        trace = c.iFeedbacks;
        return ok;
    }
    // Runs on from one run() to the next within a test. Its final value is also the number of
    // draws made, provided it started at 0.
    int tirage = 0;
    // Looks for a fragment anywhere in a line, so an expected text may leave out the indentation
    // and the rest of the line.
    bool traced(const QString &line) const
    {
        return std::any_of(trace.begin(), trace.end(), [&](const QString &t) { return t.contains(line); });
    }
};

// In the first case 17 runners on 8 lanes make 3 heats. Students 1 to 3 take lane 4 of heats 1, 2,
// 3, students 4 to 6 lane 5 of heats 3, 2, 1, and so on through the order 4;5;3;6;7;8;2;1, until
// students 16 and 17 get lane 8 of heats 3 and 2. By level, 10 runners fill heat 1 with students 1
// to 5 before heat 2. In linear mode the heats are dealt without turning back, and lanes go up
// from 1.
TEST_F(AthletismePleinAirAffectationsTest, HeatsAndLanesOfARun)
{
    struct Case {
        const char *name;
        const char *epreuve;
        TParams params;
        int n;
        const char *expected; // heat/lane of students 1 to n
        // A fragment that proves which path was taken, since two paths can give the same
        // placements: alphabetical mode and the 7-lane fallback both end in 1/1 to 1/5.
        const char *trace;
    } cases[] = {
        {"serpentine, balanced",
         "100M",
         {},
         17,
         "1/4 2/4 3/4 3/5 2/5 1/5 1/3 2/3 3/3 3/6 2/6 1/6 1/7 2/7 3/7 3/8 2/8",
         "Configuration de couloirs pour 8 : 4;5;3;6;7;8;2;1"},
        {"999 lanes read as the usable ones",
         "100M",
         {.couloirs = 999},
         17,
         "1/4 2/4 3/4 3/5 2/5 1/5 1/3 2/3 3/3 3/6 2/6 1/6 1/7 2/7 3/7 3/8 2/8",
         "Nb couloirs : 8, premier : 1"},
        {"by level: the first ones together",
         "100M",
         {.repartition = EPREUVE_PARAM_AFFECTATION_REPARTITION_NIVEAU},
         10,
         "1/4 1/5 1/3 1/6 1/7 2/4 2/5 2/3 2/6 2/7",
         "Méthode : Serpentin"},
        {"alphabetical: linear",
         "100M",
         {.mode = EPREUVE_PARAM_AFFECTATION_MODE_ALPHABETIQUE},
         5,
         "1/1 1/2 1/3 1/4 1/5",
         "Méthode : Linéaire"},
        {"1000 m: linear, dealt one heat each",
         "1000M",
         {.utilisables = 4},
         6,
         "1/1 2/1 1/2 2/2 1/3 2/3",
         "Serpentin   : non"},
        {"7 lanes: no serpentine order",
         "100M",
         {.couloirs = 7, .utilisables = 7},
         5,
         "1/1 1/2 1/3 1/4 1/5",
         "Aucune configuration serpentin, bascule en mode linéaire"},
        {"10 lanes keep 9",
         "100M",
         {.couloirs = 10, .utilisables = 10},
         9,
         "1/4 1/5 1/3 1/6 1/2 1/7 1/1 1/8 1/9",
         "après traitement couloirs : 4;5;3;6;2;7;1;8;9"},
        {"a heat of 10 on 10 lanes falls back to linear",
         "100M",
         {.couloirs = 10, .utilisables = 10},
         10,
         "1/1 1/2 1/3 1/4 1/5 1/6 1/7 1/8 1/9 1/10",
         "Pas assez de couloirs configurés (9) par rapport aux particpants dans les séries (10)"},
        {"a first lane above 1: nothing written",
         "100M",
         {.premier = 2, .mode = EPREUVE_PARAM_AFFECTATION_MODE_ALPHABETIQUE},
         8,
         "-/- -/- -/- -/- -/- -/- -/- -/-",
         "       !! Erreur !! : Pas assez de couloirs pour la série 1"},
        {"no usable lane",
         "100M",
         {.utilisables = 0},
         2,
         "-/- -/-",
         "impossible car le nombre de couloirs utilisables n'est pas correct"},
    };
    int id = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new competition per case keeps the rows of earlier cases out of the comparison, as
        // they all share one database.
        ++id;
        event(id, c.epreuve, qstrcmp(c.epreuve, "1000M") == 0 ? "DISTANCE" : "VITESSE", c.params, c.n);
        // Restarts the draws so that each case begins with the same keys.
        tirage = 0;
        // Expected true for the refused cases too; their refusal is checked through the dashes and
        // the trace.
        EXPECT_TRUE(run(id));
        EXPECT_EQ(placements(id, c.n, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE,
                             TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR),
                  QLatin1String(c.expected));
        // The expected texts hold accents, as in "Méthode", so they are decoded as UTF-8; the
        // placements are plain ASCII and Latin-1 is enough for them. On failure the whole trace is
        // printed.
        EXPECT_TRUE(traced(QString::fromUtf8(c.trace))) << trace.join(QLatin1Char('\n')).toStdString();
        // the entries hold what the store holds
        for (int i = 0; i < l->count(); ++i) {
            const rInscription &d = l->item(i)->data;
            // The list covers the whole championship, including the competitions of the earlier
            // cases.
            if (d.competition.id != id)
                continue;
            // An entry without a heat holds 0 while the store may have no row for it, so the dash
            // is turned into 0 before comparing.
            EXPECT_EQ(QString::number(d.tours.serie.serie),
                      stored(d.eleve.numec_eleve, id, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE)
                          .replace(QLatin1Char('-'), QLatin1Char('0')));
        }
    }
    // the whole trace goes to the memo viewer, once per run
    EXPECT_EQ(dialogs.messages.size(), int(std::size(cases)));
}

TEST_F(AthletismePleinAirAffectationsTest, GroupsAndOrdersOfPassageOfAFieldEvent)
{
    // Ten entries at 4 per group need 3 groups. They are balanced as 3, 3 and 4, not filled as 4,
    // 4 and 2, and consecutive students stay together.
    event(1, "Longueur", "SAUTS", {.mode = EPREUVE_PARAM_AFFECTATION_MODE_ALPHABETIQUE, .parSerie = 4}, 10);
    ASSERT_TRUE(run(1));
    EXPECT_EQ(placements(1, 10, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE,
                         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PASSAGE),
              QStringLiteral("1/1 1/2 1/3 2/1 2/2 2/3 3/1 3/2 3/3 3/4"));
    EXPECT_TRUE(traced(QStringLiteral("nombre de participant par serie : 4")));
    // A field event gets an order of passage in place of a lane, so the lane code must stay
    // unwritten.
    EXPECT_EQ(stored(numec(1), 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR), QStringLiteral("-"));

    // no group size: the message, nothing written
    event(2, "Longueur", "SAUTS", {.parSerie = 0}, 3);
    // The run still succeeds; only the message and the missing rows show that the group size of 0
    // was refused.
    ASSERT_TRUE(run(2));
    EXPECT_TRUE(traced(QStringLiteral("      Erreur : impossible car le nombre par série n'est pas correct !")));
    EXPECT_EQ(stored(numec(1), 2, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE), QStringLiteral("-"));
}

TEST_F(AthletismePleinAirAffectationsTest, StatesReferencesAndDescendingOrder)
{
    // Descending order shapes the listing, while lanes are dealt from its other end. The listing
    // is 3, 4, 1, 2, so student 2 with 1200 takes lane 4, student 1 lane 5, student 4 lane 3 and
    // student 3 lane 6.
    event(1, "100M", "VITESSE", {.mode = EPREUVE_PARAM_AFFECTATION_MODE_PERFORMANCE, .decroissant = true}, 5);
    // student 3 has no reference; student 5 does not start but held a heat
    const int references[] = {1250, 1200, 0, 1300, 1100};
    // Student 3 gets no row at all, which is how a missing reference is represented here.
    for (int i = 1; i <= 5; ++i)
        if (references[i - 1] > 0)
            resultat(numec(i), 1, ev(1), TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERF_REF, references[i - 1]);
    resultat(numec(5), 1, ev(1), TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_ETAT, 3);
    // An old heat and lane are seeded so that the 0/0 expected below proves they were overwritten,
    // not merely left out.
    resultat(numec(5), 1, ev(1), TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE, 2);
    resultat(numec(5), 1, ev(1), TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR, 6);
    ASSERT_TRUE(run(1));
    // the ordered list: no reference first, then the slowest
    const qsizetype listing = trace.indexOf(QStringLiteral("   Listing des 4 participants concernés et ordonnés :"));
    // Stops here when the heading is absent: with an index of -1 the loop would read the first
    // four lines of the trace instead.
    ASSERT_GE(listing, 0);
    QStringList ordre;
    for (qsizetype i = listing + 1; i <= listing + 4; ++i)
        ordre << trace.at(i).section(QStringLiteral("participant : "), 1);
    EXPECT_EQ(ordre, (QStringList{QStringLiteral("NOM03 P"), QStringLiteral("NOM04 P"), QStringLiteral("NOM01 P"),
                                  QStringLiteral("NOM02 P")}));
    // lanes in increasing key order: the fastest in lane 4
    EXPECT_EQ(placements(1, 5, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE,
                         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR),
              QStringLiteral("1/5 1/4 1/6 1/3 0/0"));
    // No order of passage was seeded for this student, so the 0 shows that clearing writes this
    // code as well.
    EXPECT_EQ(stored(numec(5), 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PASSAGE), QStringLiteral("0"));
    EXPECT_TRUE(traced(QStringLiteral("NOT ADDED - qualification :  - NOM05")));

    // an unknown round: nothing written, said in the trace
    EXPECT_FALSE(run(1, 4));
    // The trace is filled even when initialise returns false, because run() copies it before
    // returning.
    EXPECT_TRUE(traced(QStringLiteral("Tour inconnu (4)")));
}

class AthletismePleinAirRelaisTest : public AthletismePleinAirAffectationsTest {
protected:
    // Two relays of four on 100M... a relay event; students 9 and 10 in no relay.
    void relais(int id, const TParams &p)
    {
        // event() is not used because it enters students one by one without a relay, whereas here
        // each entry needs its relay's id.
        epreuve(id, QStringLiteral("CJG"), id, QStringLiteral("4X100M"), QStringLiteral("RELAIS"));
        // Only these five parameters are stored, so setting decroissant, repartition or parSerie
        // has no effect on a relay event.
        for (const auto &[key, value] : {std::pair{"COULOIR_NOMBRE", p.couloirs},
                                         {"COULOIR_PREMIER", p.premier},
                                         {"UTILISABLE_COULOIR", p.utilisables},
                                         {"AFFECTATION_MODE", p.mode},
                                         {"NOMBRE_TOURS", p.tours}})
            setCompetitionParametre(S, id, id, QLatin1String(key), QString::number(value));
        // Students 1 to 4 form R1 and 5 to 8 form R2: for r = 1 and m = 1 the number is 1 * 4 + 1
        // = 5.
        for (int r = 0; r < 2; ++r) {
            const int relaisId = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R%1").arg(r + 1), EMPTY_INT_ID, S,
                                                      CHAMPIONNAT, id, id);
            // A failed ASSERT leaves this helper only; the calling test carries on with whatever
            // was entered so far.
            ASSERT_GT(relaisId, 0);
            for (int m = 1; m <= 4; ++m)
                inscrire(numec(r * 4 + m), id, id, 1, EMPTY_INT_ID, relaisId);
        }
        // An individual in a relay event gives the calculation an entry it has to set aside.
        inscrire(numec(9), id, id);
    }
};

// A relay takes one lane as a single participant and its result is written for each member: R1 has
// lane 1, R2 lane 2. Student 9, without a relay, is written as 0/0.
TEST_F(AthletismePleinAirRelaisTest, MembersShareTheirRelaysHeatAndLane)
{
    relais(1, {.mode = EPREUVE_PARAM_AFFECTATION_MODE_ALPHABETIQUE});
    ASSERT_TRUE(run(1));
    EXPECT_EQ(placements(1, 9, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE,
                         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR),
              QStringLiteral("1/1 1/1 1/1 1/1 1/2 1/2 1/2 1/2 0/0"));
    EXPECT_TRUE(traced(QStringLiteral("NOT ADDED to inscriptions sorted :")));

    // the second attempt of every relay: its own codes, the first attempt kept
    for (int i = 1; i <= 4; ++i)
        resultat(numec(i), 1, ev(1), TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, 1500);
    // The state is given for the second attempt only, so R2 drops out of that attempt while its
    // first one stays valid.
    for (int i = 5; i <= 8; ++i)
        resultat(numec(i), 1, ev(1), TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_ETAT_2, 3);
    ASSERT_TRUE(run(1, 1, true));
    EXPECT_EQ(placements(1, 8, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE_2,
                         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR_2),
              QStringLiteral("1/1 1/1 1/1 1/1 0/0 0/0 0/0 0/0"));
    // R2's lane from the first run must survive the second, which writes to separate codes.
    EXPECT_EQ(stored(numec(5), 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR), QStringLiteral("2"));
}

TEST_F(AthletismePleinAirRelaisTest, OneDrawPerRelay)
{
    // The default random mode is needed here, as the number of draws is what is being tested.
    relais(1, {});
    // Drawing per member would leave the counter at 8 instead of 2. R1 draws 0 and R2 draws 1, so
    // they take the first two lanes of the serpentine order, 4 and 5.
    ASSERT_TRUE(run(1));
    // two draws only: one per relay, the individual without relay draws none
    EXPECT_EQ(tirage, 2);
    EXPECT_EQ(placements(1, 8, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE,
                         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR),
              QStringLiteral("1/4 1/4 1/4 1/4 1/5 1/5 1/5 1/5"));
}

// The hooks the indoor triathlon overrides: the speciality before the key,
// and the heats computed per speciality with a running offset.
class TCalculSpecialites : public TRgAthletismePleinAirAffectations {
public:
    using TRgAthletismePleinAirAffectations::TRgAthletismePleinAirAffectations;
    // Accepts the entry with the speciality it already carries; the test sets it on the entries
    // beforehand.
    bool getIdentifiant_Specialite(const TInscription &) override { return true; }
    // Replaces the single pass over all entries with one pass per speciality, in the order of the
    // list that fill builds from the sorted entries.
    void initialise_series_et_couloirs(TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour) override
    {
        TSpecialites specialites;
        specialites.fill(iCompet.inscriptions_ordered);
        // Each call returns how many heats it made, and the next speciality numbers its own after
        // them: the first makes one heat, so the second starts at heat 2.
        int offset = 0;
        for (const auto &s : specialites.list)
            offset += initialise_series_et_couloirs_Ex(iCompet, nTour, s->inscriptions_ordonnees, offset);
    }
    recCouloirs initialise_series_et_couloirs_nb_couloirs(TRgAthletismePleinAirAffectationsCompetition &, int, int, int,
                                                          int, int, int) override
    {
        // Overrides the 8 lanes stored for the competition. With 3 entries per speciality, 4 lanes
        // still give one heat each.
        return {4, 1, 4};
    }
};

// run() cannot serve here, because the specialities have to be set on the entries between loading
// them and calculating.
TEST_F(AthletismePleinAirAffectationsTest, IndoorHooksSpecialitiesAndOffsets)
{
    event(1, "100M", "VITESSE", {.mode = EPREUVE_PARAM_AFFECTATION_MODE_ALPHABETIQUE}, 6);
    TCalculSpecialites calcul(true);
    l = TInscriptions::createForCurrentChampionnat();
    // students 1, 3, 5 in speciality 2, the others in 1
    for (int i = 0; i < l->count(); ++i) {
        // Taken by reference so that the change reaches the entry the calculator will read.
        rInscription &d = l->item(i)->data;
        // Odd students get the higher speciality, so student 1, first by name, must come after
        // student 2. This proves that the speciality outranks the name in the key.
        d.competition.specialite = d.eleve.numec_eleve.right(1).toInt() % 2 == 1 ? 2 : 1;
    }
    calcul.random = [](int) { return 0; };
    ASSERT_TRUE(calcul.initialise(*l, 1, 1, 1));
    // speciality 1 first (2, 4, 6): heat 1; speciality 2 (1, 3, 5) after it: heat 2
    EXPECT_EQ(placements(1, 6, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE,
                         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR),
              QStringLiteral("2/1 1/1 2/2 1/2 2/3 1/3"));
    // The sort key joins the speciality on two digits, the name and the student number: 01, then
    // NOM02 P, then E02.
    EXPECT_TRUE(calcul.iFeedbacks.join(QLatin1Char('\n')).contains(QStringLiteral("01NOM02 PE02")));
}

// With both ids empty the calculation covers all competitions in the list. One that cannot be
// placed must neither stop the others nor make the call return false.
TEST_F(AthletismePleinAirAffectationsTest, EveryCompetitionAtOnceOneFailingAlone)
{
    event(1, "100M", "VITESSE", {.mode = EPREUVE_PARAM_AFFECTATION_MODE_ALPHABETIQUE}, 3);
    // Same setting as the refused case of the table: 8 runners with lanes starting at 2.
    event(2, "100M", "VITESSE", {.premier = 2, .mode = EPREUVE_PARAM_AFFECTATION_MODE_ALPHABETIQUE}, 8);
    l = TInscriptions::createForCurrentChampionnat();
    TRgAthletismePleinAirAffectations calcul(true);
    // No draw function is set, as both competitions sort alphabetically.
    ASSERT_TRUE(calcul.initialise(*l, EMPTY_INT_ID, EMPTY_INT_ID, 1));
    EXPECT_EQ(placements(1, 3, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE,
                         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR),
              QStringLiteral("1/1 1/2 1/3"));
    EXPECT_EQ(stored(numec(1), 2, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE), QStringLiteral("-"));
}

} // namespace

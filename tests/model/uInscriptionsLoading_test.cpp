// Loading an entry list: the filters of its SELECT, the values each
// championship kind reads from the results store (and from nowhere else),
// what the sports' hooks receive and give back, the computations after the
// load, and bad input: unknown students, unknown kinds, too many
// categories, values that are not numbers. A load never writes.

#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/aEquipes.h"
#include "core/aRelais.h"
#include "core/uWaitBox.h"
#include "demo/uDemoDatabase.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/cross/rules/uCrossDemo.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/swimming/rules/uNatationDemo.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Answers the sports will give, simple enough to recognise in a record.
class TFakeHooks : public TInscriptionsSportHooks {
public:
    // The result tells which arguments arrived: 850 with state 0 gives 8, 1300 with state 2 gives
    // 13 + 2000 = 2013, and 5230 for a relay of category "MG" gives 52 + 10000 = 10052.
    int tourCotation(eChampionnatSports, const QString &sCategorie, const QString &, const QString &,
                     const QString &sTypeMesure, int nPerformance, int nEtat) const override
    {
        // A load that did not hand over the championship's measuring method would show up as -1 in
        // the points the tests compare.
        if (sTypeMesure != QLatin1String("METHODE_MESURE_ELECTRIQUE"))
            return -1;
        // relay categories weigh 10000, states 1000
        return nPerformance / 100 + nEtat * 1000 + (sCategorie == QLatin1String("MG") ? 10000 : 0);
    }
    // Echoes the groups, gender and category in the text, so "NAGE LIBRE:F:B" proves that the
    // three came through in the right order. The points are a tenth of the performance: 3100 gives
    // 310.
    recInscriptionCotation cotationSelonGroupes(const QString &, const QString &, const QString &sGroupes,
                                                const QString &sGenre, const QString &sCategorie,
                                                int nPerformance) const override
    {
        return {nPerformance / 10, sGroupes + QLatin1Char(':') + sGenre + QLatin1Char(':') + sCategorie};
    }
    // Elite swimming divides by 20 and the other kinds by 10, so 3100 gives 155 or 310 and shows
    // which kind was passed. The "R:" prefix does the same for the relay flag.
    recInscriptionCotation cotationEpreuve(eChampionnatSports kind, const QString &, const QString &, bool bRelais,
                                           const QString &sCategorie, const QString &sGenre,
                                           int nPerformance) const override
    {
        return {nPerformance / (kind == cs_NatationElite ? 20 : 10),
                (bRelais ? QStringLiteral("R:") : QString()) + sGenre + QLatin1Char(':') + sCategorie};
    }
    // Stores the length of the text instead of decoding it: "B1;V2" has five characters, so the
    // first route reads 5. That is enough to show that the raw text reached the hook.
    void performancesFromText(const QString &sPerformance, rInscription &r) const override
    {
        escaladeOf(r).voie_1.valeur = int(sPerformance.size());
    }
    // Returns a function rather than placing the entries itself. The function captures nothing, so
    // it stays valid whatever happens to this object or to the list, and it numbers the entries it
    // is given from 1 in their order.
    TPlacesCalculation placesCalculation(const TInscriptions &) const override
    {
        return [](int, int, const QVector<TInscription *> &l) {
            for (int i = 0; i < l.size(); ++i)
                vttIndividuelOf(l[i]->data).places.global.place = i + 1;
        };
    }
    // Takes 100 off the time of an entry that has a team, so 10000 becomes 9900; without a team
    // (identifier 0 or below) the time is returned unchanged.
    TEquipeBonification equipeBonification(const TInscriptions &) const override
    {
        return [](int nTemps, int nEquipe, int, int) { return nEquipe > 0 ? nTemps - 100 : nTemps; };
    }
    // Unlike placesCalculation, this hook writes the places into the records directly, again from
    // 1 in list order.
    void calculateEquipePlacesAndPoints(int, int, const QVector<TInscription *> &l) const override
    {
        for (int i = 0; i < l.size(); ++i)
            vttEquipeOf(l[i]->data).place = i + 1;
    }
    // Every relay gets "MG" except identifier 99, which gets an empty category. "MG" is the value
    // that makes tourCotation add 10000, which ties the two hooks together in the relay tests.
    QString relaisCategorie(const TInscriptions &, int, int nRelaisId, int, int, int) const override
    {
        return nRelaisId == RELAIS_SANS_CATEGORIE ? QString() : QStringLiteral("MG");
    }
    // Correctness depends on the parity of the relay identifier alone: odd is correct with an
    // empty message, even is incorrect with a text. Tests that use it must therefore know, or
    // allow for, the parity of the identifiers the database hands out.
    TRelaisChecker relaisChecker(const TInscriptions &) const override
    {
        return [](int, int, const QString &, const QString &, int nRelaisId) {
            recRelaisCorrect r;
            r.status = nRelaisId % 2 == 1;
            r.message = r.status ? QString() : QStringLiteral(" pas assez de membres (min 4) !");
            return r;
        };
    }
    // Puts the size of the list into the text, so a test can tell that the hook saw the whole
    // loaded list and not an empty one.
    QStringList relaisConflits(const TInscriptions &l) const override
    {
        return {QStringLiteral("conflit de %1 entrées").arg(l.count())};
    }
    static constexpr int RELAIS_SANS_CATEGORIE = 99;
};

class InscriptionsLoadTest : public TInscriptionsTest {
protected:
    // The base fixture is set up first, then the hooks. One fake without state of its own is
    // shared by all the kinds and by cs_None.
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        const auto fake = std::make_shared<const TFakeHooks>();
        sportHooks().inscriptions.set(cs_None, fake);
        for (eChampionnatSports kind : programKinds())
            sportHooks().inscriptions.set(kind, fake);
    }
    // Undoes SetUp in reverse order. The hooks are global, so the fakes would otherwise still
    // answer in later tests.
    void TearDown() override
    {
        sportHooks().clear();
        TInscriptionsTest::TearDown();
    }
    // Restricts by structure, championship and active flag alone; the competition, event, day and
    // entry filters are left empty.
    std::unique_ptr<TInscriptions> load(int championnat = CHAMPIONNAT, int flagActif = INSCRIPTION_ETAT_ACTIVE)
    {
        return TInscriptions::createWithParams(S, championnat, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, flagActif,
                                               EMPTY_INT_ID);
    }
    static QDateTime at(TDateTime dt) { return dt.toDateTime(); }
};

// ---------------------------------------------------------------- the values of each kind

// A value of the store: E for the entry's event, A for its competition
// without event, C under the championship-level key.
struct Seed {
    int code;
    char scope;
    // Kept as text even for numbers, so that a case can store input such as "x7" or "abc". Seeds
    // of scope C are the exception: they pass through toInt before being stored, so they have to
    // be numeric.
    const char *value;
};

// One championship kind with the values to store and the check to run on the single entry loaded
// from them. The group is given to the event, and comes back in the record only for kinds that
// read groups.
struct KindCase {
    const char *name;
    eChampionnatSports kind;
    const char *groupe;
    std::vector<Seed> seeds;
    std::function<void(const rInscription &)> check;
};

// Each kind gets its own championship, competition, event and student, with one entry. The seeds
// are written to the store, the championship is loaded, and the check compares the record. The
// numbers within a case mostly differ, so that a value read into the wrong field is noticed.
TEST_F(InscriptionsLoadTest, EachKindReadsItsValues)
{
    const std::vector<KindCase> cases = {
        {"cross",
         cs_Cross,
         "COURSES",
         {{1, 'A', "12"},
          {4, 'A', "3"},
          {2, 'A', "20250514101530000"},
          {3, 'A', "7"},
          {5, 'A', "x7"},
          {9995, 'A', "1"}},
         [](const rInscription &r) {
             EXPECT_EQ(r.common.dossard, 12);
             EXPECT_EQ(crossOf(r).etat, 3);
             // The stored text is year, month, day, hour, minute, second and milliseconds run
             // together: 20250514 101530 000.
             EXPECT_EQ(at(crossOf(r).date_heure_arrivee), QDateTime(QDate(2025, 5, 14), QTime(10, 15, 30)));
             EXPECT_EQ(crossOf(r).rang, 7);
             EXPECT_EQ(crossOf(r).rang_classement_secondaire, 0); // not a number
             EXPECT_EQ(crossOf(r).qualifie, 1);
             // No seed holds this date; it comes from the DATE_HEURE_DEBUT that the loop below
             // writes on the competition.
             EXPECT_EQ(at(crossOf(r).date_debut_competition), QDateTime(QDate(2025, 5, 14), QTime(9, 30)));
             EXPECT_EQ(r.groupes, QString()); // cross-country has no event groups
         }},
        {"natation",
         cs_Natation,
         "",
         {{35, 'A', "5230"},
          {36, 'A', "4"},
          {12, 'A', "5190"},
          {13, 'A', "2"},
          {11, 'A', "3"},
          {10, 'A', "5"},
          {14, 'A', "1"},
          {15, 'A', "2"},
          {9995, 'A', "1"},
          {22, 'A', "5100"},
          {23, 'A', "1"},
          {21, 'A', "1"},
          {20, 'A', "4"},
          {9993, 'A', "1"},
          {32, 'A', "5300"},
          {34, 'A', "3"},
          {37, 'A', "4"},
          {9994, 'A', "1"}},
         [](const rInscription &r) {
             EXPECT_EQ(natationOf(r).reference.perf, 5230);
             EXPECT_EQ(natationOf(r).reference.place, 4);
             const auto &s = natationOf(r).serie;
             // Comparing the fields as one list makes a failure print them all at once. The order
             // of the right-hand list has to follow the left-hand one, not the order of the seeds.
             EXPECT_EQ(QList<int>({s.perf, s.place, s.serie, s.ligne, s.etat, s.motif, s.qualifie}),
                       QList<int>({5190, 2, 3, 5, 1, 2, 1}));
             const auto &a = natationOf(r).finale_A;
             EXPECT_EQ(QList<int>({a.perf, a.place, a.serie, a.ligne, a.qualifie}), QList<int>({5100, 1, 1, 4, 1}));
             const auto &b = natationOf(r).finale_B;
             EXPECT_EQ(QList<int>({b.perf, b.etat, b.motif, b.qualifie}), QList<int>({5300, 3, 4, 1}));
             // Not seeded either: the load itself names the round.
             EXPECT_EQ(natationOf(r).finale_A.niveau, "FINALE A");
             EXPECT_EQ(natationOf(r).serie.cotation.points, 0); // plain swimming has no points
         }},
        {"natation critérium",
         cs_NatationCriterium,
         "NAGE LIBRE",
         {{35, 'E', "3300"}, {12, 'E', "3100"}, {13, 'E', "1"}, {14, 'E', "0"}, {9995, 'E', "1"}},
         [](const rInscription &r) {
             EXPECT_EQ(natationOf(r).reference.perf, 3300);
             EXPECT_EQ(natationOf(r).serie.perf, 3100);
             EXPECT_EQ(natationOf(r).serie.qualifie, 1);
             // 3100 / 10 from cotationSelonGroupes. The next line shows that this kind is scored
             // by event group, while the promotional kind below gets a text without groups.
             EXPECT_EQ(natationOf(r).serie.cotation.points, 310);
             EXPECT_EQ(natationOf(r).serie.cotation.categorie, "NAGE LIBRE:F:B");
         }},
        {"natation promotionnelle",
         cs_NatationPromotionnel,
         "",
         {{12, 'E', "3100"},
          {18, 'E', "3200"},
          {17, 'E', "2"},
          {16, 'E', "4"},
          {26, 'E', "1"},
          {27, 'E', "3"},
          {22, 'E', "3000"}},
         [](const rInscription &r) {
             // The second try has its own codes: 18 for the performance, 17 and 16 for heat and
             // lane, 26 and 27 for state and motive. The first try's 3100 must not leak into it.
             const auto &e = natationOf(r).serie.second_essai;
             EXPECT_EQ(QList<int>({e.perf, e.serie, e.ligne, e.etat, e.motif}), QList<int>({3200, 2, 4, 1, 3}));
             EXPECT_EQ(natationOf(r).serie.cotation.points, 310);
             EXPECT_EQ(natationOf(r).serie.cotation.categorie, "F:B");
             // The final is scored from its own performance: 3000 / 10 = 300.
             EXPECT_EQ(natationOf(r).finale_A.cotation.points, 300);
             EXPECT_EQ(e.cotation.points, 0); // the second try gets no points here
         }},
        {"natation élite",
         cs_NatationElite,
         "",
         {{12, 'E', "3100"}},
         [](const rInscription &r) { EXPECT_EQ(natationOf(r).serie.cotation.points, 155); }},
        {"triathlon en salle",
         cs_AthleIndoorTriathlon_BM,
         "COURSES",
         {{1, 'C', "21"},
          {9899, 'E', "Niveau 2"},
          {40, 'E', "850"},
          {45, 'E', "900"},
          {41, 'E', "3"},
          {42, 'E', "0"},
          {43, 'E', "2"},
          {44, 'E', "5"},
          {9995, 'E', "1"},
          {9992, 'E', "2"}},
         [](const rInscription &r) {
             // The bib is stored once for the championship, not per event, and the load still has
             // to put it on the entry.
             EXPECT_EQ(r.common.dossard, 21);
             EXPECT_EQ(r.common.niveau, "Niveau 2");
             const auto &t = r.tours.serie;
             EXPECT_EQ(QList<int>({t.performance, t.reference, t.place, t.etat, t.serie, t.couloir, t.qualifie}),
                       QList<int>({850, 900, 3, 0, 2, 5, 1}));
             // 850 / 100 = 8 in whole numbers, and state 0 adds nothing.
             EXPECT_EQ(t.points, 8);
             EXPECT_EQ(r.competition.specialite, 2);
         }},
        {"athlétisme en salle",
         cs_AthleIndoor,
         "GROUPE I",
         {{1, 'C', "31"},
          {52, 'E', "2"},
          {50, 'E', "812"},
          {51, 'E', "830"},
          {53, 'E', "0"},
          {54, 'E', "1"},
          {55, 'E', "4"},
          {9998, 'E', "2"},
          {9995, 'E', "1"},
          {62, 'E', "1"},
          {60, 'E', "790"},
          {9996, 'E', "3"},
          {9993, 'E', "1"},
          {72, 'E', "2"},
          {70, 'E', "801"},
          {73, 'E', "1"},
          {9997, 'E', "4"},
          {9994, 'E', "1"}},
         [](const rInscription &r) {
             EXPECT_EQ(r.common.dossard, 31);
             const auto &s = r.tours.serie;
             // The points come last in the list and are the only value not seeded: 812 / 100 = 8.
             EXPECT_EQ(QList<int>({s.place, s.performance, s.reference, s.serie, s.couloir, s.exaequo_priorite,
                                   s.qualifie, s.points}),
                       QList<int>({2, 812, 830, 1, 4, 2, 1, 8}));
             // 790 / 100 = 7, so the final is scored from its own performance and not from the
             // heat's 812.
             const auto &f = r.tours.finale;
             EXPECT_EQ(QList<int>({f.place, f.performance, f.exaequo_priorite, f.qualifie, f.points}),
                       QList<int>({1, 790, 3, 1, 7}));
             const auto &d = r.tours.demi;
             EXPECT_EQ(QList<int>({d.place, d.performance, d.etat, d.exaequo_priorite, d.qualifie}),
                       QList<int>({2, 801, 1, 4, 1}));
             // The round carries its own tag, so code that is handed only this part of the record
             // can tell which round it is.
             EXPECT_EQ(d.tour, COMMON_TOUR_DEMI);
         }},
        {"gymnastique",
         cs_GymnastiqueElite,
         "",
         {{1, 'C', "41"},
          {80, 'E', "1450"},
          {81, 'E', "1400"},
          {82, 'E', "3"},
          {83, 'E', "0"},
          {84, 'E', "5"},
          {85, 'E', "2"},
          {9995, 'E', "1"},
          {90, 'E', "1500"},
          {92, 'E', "1"},
          {94, 'E', "2"},
          {9993, 'E', "1"}},
         [](const rInscription &r) {
             EXPECT_EQ(r.common.dossard, 0); // no bib in gymnastics
             const auto &s = r.tours.serie;
             // Lane and points have no seed in this case and must read 0.
             EXPECT_EQ(QList<int>({s.performance, s.reference, s.place, s.ordre_de_passage, s.serie, s.couloir,
                                   s.points, s.qualifie}),
                       QList<int>({1450, 1400, 3, 5, 2, 0, 0, 1}));
             const auto &f = r.tours.finale;
             // The heat number of the final is not seeded, hence the 0 between the running order
             // and the qualification.
             EXPECT_EQ(QList<int>({f.performance, f.place, f.ordre_de_passage, f.serie, f.qualifie}),
                       QList<int>({1500, 1, 2, 0, 1}));
         }},
        {"athlétisme de plein air",
         cs_AthlePleinAir_BM,
         "VITESSE",
         {{1, 'C', "51"},     {102, 'E', "1"}, {100, 'E', "1250"},  {107, 'E', "1300"}, {101, 'E', "1280"},
          {103, 'E', "0"},    {108, 'E', "2"}, {104, 'E', "3"},     {105, 'E', "6"},    {128, 'E', "4"},
          {129, 'E', "7"},    {106, 'E', "8"}, {9998, 'E', "1"},    {9995, 'E', "1"},   {9803, 'A', "+1.2"},
          {110, 'E', "1210"}, {113, 'E', "1"}, {9801, 'A', "-0.4"}, {120, 'E', "1230"}, {123, 'E', "1"},
          {9802, 'A', "+0.1"}},
         [](const rInscription &r) {
             EXPECT_EQ(r.common.dossard, 51);
             const auto &s = r.tours.serie;
             // The two performances of the round have separate states, heats and lanes: 1250 with
             // state 0, heat 3 and lane 6, then 1300 with state 2, heat 4 and lane 7. A mix-up
             // between the two sets changes this list.
             EXPECT_EQ(
                 QList<int>({s.place, s.performance, s.performance_2, s.reference, s.etat, s.etat_2, s.serie, s.couloir,
                             s.serie_2, s.couloir_2, s.ordre_de_passage, s.exaequo_priorite, s.qualifie}),
                 QList<int>({1, 1250, 1300, 1280, 0, 2, 3, 6, 4, 7, 8, 1, 1}));
             EXPECT_EQ(s.points, 12);
             // 1300 / 100 + 2 * 1000 = 2013, so the second performance is scored with the second
             // state; the first state would give 13.
             EXPECT_EQ(s.points_2, 2013);
             // Wind readings are seeded for the competition without an event, and are kept as text
             // so that the sign survives.
             EXPECT_EQ(s.anemometrie, "+1.2");
             // 1210 / 100 + 1 * 1000 = 1012, from the performance and state of the final.
             EXPECT_EQ(r.tours.finale.points, 1012);
             EXPECT_EQ(r.tours.finale.anemometrie, "-0.4");
             // the semi-final's points follow its own state
             EXPECT_EQ(r.tours.demi.points, 1012);
             EXPECT_EQ(r.tours.demi.anemometrie, "+0.1");
             EXPECT_EQ(r.tours.serie.niveau, "QUALIF");
         }},
        {"escalade",
         cs_Escalade,
         "",
         {{1, 'C', "61"},
          {9991, 'E', "5"},
          {9998, 'E', "2"},
          {134, 'E', "3"},
          {9995, 'E', "1"},
          {131, 'E', "4"},
          {132, 'E', "5"},
          {133, 'E', "6"},
          {130, 'E', "B1;V2"}},
         [](const rInscription &r) {
             const auto &e = escaladeOf(r);
             EXPECT_EQ(QList<int>({r.common.dossard, e.etat, e.exaequo_priorite.globale, e.exaequo_priorite.difficulte,
                                   e.qualifie, e.passages.difficulte, e.passages.bloc, e.passages.vitesse}),
                       QList<int>({61, 5, 2, 3, 1, 4, 5, 6}));
             EXPECT_EQ(e.voie_1.valeur, 5); // decoded by the climbing rules
         }},
        {"VTT individuel",
         cs_Vtt_Individuel,
         "",
         {{1, 'C', "71"},
          {175, 'E', "1"},
          {140, 'E', "3"},
          {145, 'E', "0"},
          {150, 'E', "5"},
          {156, 'E', "-9999"},
          {160, 'E', "12345"},
          {162, 'E', "2"},
          {171, 'E', "abc"},
          {172, 'E', "-3"},
          {9998, 'E', "1"}},
         [](const rInscription &r) {
             const auto &v = vttIndividuelOf(r);
             EXPECT_EQ(r.common.dossard, 71);
             EXPECT_EQ(v.penalites.maillot, 1);
             // A stored 0 and a missing row must stay distinct: gate 6 was stored as 0 and reads
             // 0, whereas gates 2 and 8 have no row and read EMPTY_INT_ID.
             EXPECT_EQ(QList<int>({v.trial.portes.p1, v.trial.portes.p2, v.trial.portes.p6, v.trial.portes.p7,
                                   v.trial.portes.p8}),
                       QList<int>({3, EMPTY_INT_ID, 0, 5, EMPTY_INT_ID}));
             EXPECT_EQ(v.trial.etat, 0);     // stored as -9999
             EXPECT_EQ(v.trial.penalite, 0); // never entered
             // Missing values do not all read alike: the running order gives EMPTY_INT_ID, while
             // the penalty above gives 0.
             EXPECT_EQ(v.trial.ordre_de_passage, EMPTY_INT_ID);
             EXPECT_EQ(v.speciale.performance_en_ct, 12345);
             EXPECT_EQ(v.speciale.etat, 2);
             EXPECT_EQ(v.cross.performance, EMPTY_INT_ID); // not a number
             // The state was stored as -3; a negative state reads as 0.
             EXPECT_EQ(v.cross.etat, 0);
             EXPECT_EQ(v.exaequo_priorite, 1);
             EXPECT_EQ(v.places.global.place, 1); // from the mountain-bike rules after the load
         }},
        {"VTT par équipes",
         cs_Vtt_Equipe,
         "",
         {{1, 'C', "81"}, {180, 'E', "10000"}, {9991, 'E', "2"}, {9998, 'E', "3"}, {181, 'E', "9000"}, {182, 'E', "4"}},
         [](const rInscription &r) {
             const auto &v = vttEquipeOf(r);
             EXPECT_EQ(QList<int>({r.common.dossard, v.performance, v.etat, v.exaequo_priorite, v.reference,
                                   v.ordre_de_passage}),
                       QList<int>({81, 10000, 2, 3, 9000, 4}));
             // 10000 - 100, because the entry was given a team when it was created; without one
             // the hook would leave 10000.
             EXPECT_EQ(v.performance_2, 9900); // the team bonus
             EXPECT_EQ(v.place, 1);
         }},
        {"badminton par équipes",
         cs_Raquette_Badminton_Equipe,
         "",
         {{1, 'C', "91"},
          {200, 'E', "120"},
          {201, 'E', "1"},
          {9899, 'E', "Excellence"},
          {205, 'E', "2"},
          {206, 'E', "3"},
          {211, 'A', "1003:21!0;18!0;21!0;:2"},
          {216, 'A', "1008:1"},
          {217, 'E', "1"},
          {220, 'E', "5"},
          {221, 'E', "6"},
          {225, 'A', "2001:11;!3;:2"},
          {240, 'A', "2011:2"},
          {218, 'E', "7"},
          {219, 'A', "3001:0"},
          {235, 'E', "8"},
          {236, 'E', "9"}},
         [](const rInscription &r) {
             const auto &q = raquettesOf(r);
             EXPECT_EQ(r.common.dossard, 0); // no bib in racket sports
             EXPECT_EQ(r.common.niveau, "Excellence");
             // Ten plain numbers from the event's rows. The calculated and the manual bracket
             // index, 5 and 6, are separate values and must not be exchanged.
             EXPECT_EQ(
                 QList<int>({q.performance, q.consolante, q.poule.numero, q.poule.ordre, q.poule.classement.priorite,
                             q.tableau.indice.calcule, q.tableau.indice.manuel, q.pre_tour.indice,
                             q.rang_classement_final.manuel, q.rang_classement_final.priorite}),
                 QList<int>({120, 1, 2, 3, 1, 5, 6, 7, 8, 9}));
             // The stored text "1003:21!0;18!0;21!0;:2" begins with the match number, then gives
             // the sets separated by semicolons, each with its points before the exclamation mark.
             EXPECT_EQ(q.poule.matchs.m1.numero, 1003);
             EXPECT_EQ(q.poule.matchs.m1.points, 21); // a team championship counts the first set
             // The match keeps the code its text was stored under, so 211 here and 240 for bracket
             // match 11 below.
             EXPECT_EQ(q.poule.matchs.m1.type_resultat, 211);
             EXPECT_EQ(q.poule.matchs.m6.avancement, 1);
             EXPECT_EQ(q.poule.matchs.m2.numero, EMPTY_INT_ID); // no text
             // In "2001:11;!3;:2" the second set is "!3": no points before the mark, state 3 after
             // it.
             EXPECT_EQ(q.tableau.matchs.m1.sets.s2.etat, 3);
             EXPECT_EQ(q.tableau.matchs.m11.numero, 2011);
             EXPECT_EQ(q.tableau.matchs.m11.type_resultat, 240);
             EXPECT_EQ(q.pre_tour.match.numero, 3001);
         }},
    };

    // All cases share one database, so identifiers are offset by the index: the second case uses
    // championship 21, competition 1001, event 2001 and student K1. Rows left by earlier cases
    // stay in the tables and must not show up in later loads.
    for (size_t i = 0; i < cases.size(); ++i) {
        const KindCase &c = cases[i];
        SCOPED_TRACE(c.name);
        const int champ = 20 + int(i);
        const int competition = 1000 + int(i);
        const int ep = 2000 + int(i);
        const QString numec = QStringLiteral("K%1").arg(i);
        championnat(c.kind, champ);
        epreuve(competition, QStringLiteral("Compétition"), ep, QStringLiteral("Epreuve"), QLatin1String(c.groupe), 1,
                QDate(2025, 5, 14), champ);
        // The epreuve helper is given a date without a time, so the start time is written straight
        // into the table.
        iAccessDB->execSQL("UPDATE COMPETITIONS SET DATE_HEURE_DEBUT = ? WHERE ID = ?",
                           {QDateTime(QDate(2025, 5, 14), QTime(9, 30)), competition});
        // Needed by every case that expects points from tourCotation, which answers -1 for any
        // other method.
        setChampionnatParametre(S, champ, CHP_PARAM_METHODE_MESURE, CHP_PARAM_METHODE_MESURE_ELECTRIQUE);
        // every round the cases store is one the event runs (athletics reads no other)
        setCompetitionParametre(S, competition, ep, COMP_PARAM_NOMBRE_TOURS,
                                QString::number(COMP_PARAM_NOMBRE_TOURS_DEMI_ET_FINALE));
        eleve(numec, QStringLiteral("NOM"), QStringLiteral("Prénom"), GENRE_F);
        // The entry always has a team, although only the team mountain-bike case depends on it.
        const int equipe =
            insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Equipe"), S, champ, competition, 0);
        inscrire(numec, competition, ep, 1, equipe);
        for (const Seed &seed : c.seeds) {
            // The scope decides the key of the row: the entry's event, the competition with an
            // empty event, or the championship. Scopes E and C also store a decoy of 777 for a
            // neighbouring event, so a reader that ignores the key is caught.
            switch (seed.scope) {
            case 'E':
                resultat(numec, competition, ep, seed.code, QLatin1String(seed.value));
                // a value of another event of the same competition, read first by mistake
                resultat(numec, competition, ep - 1, seed.code, QStringLiteral("777"));
                break;
            case 'A':
                resultat(numec, competition, EMPTY_INT_ID, seed.code, QLatin1String(seed.value));
                break;
            default:
                resultatChampionnat(numec, seed.code, QString::fromLatin1(seed.value).toInt(), champ);
                // a value of the structure under the same code is not the championship's
                resultat(numec, competition, ep - 1, seed.code, QStringLiteral("777"));
            }
        }
        auto l = load(champ);
        // Checked before item(0) is touched; it also shows that entries of the earlier cases were
        // not read.
        ASSERT_EQ(l->count(), 1);
        c.check(l->item(0)->data);
    }
}

// ---------------------------------------------------------------- the SELECT and its filters

class InscriptionsFiltersTest : public InscriptionsLoadTest {
protected:
    // E1 has three entry-days (event 11 on days 1 and 2, event 12 on day 1), E2 has one, and E3 is
    // disabled in competition 2. E4 is entered in championship 11 for an event that is also
    // numbered 11, so the event number alone cannot keep it out.
    void SetUp() override
    {
        InscriptionsLoadTest::SetUp();
        championnat(cs_AthlePleinAir_BM);
        epreuve(1, QStringLiteral("BG"), 11, QStringLiteral("100m"), QStringLiteral("VITESSE"));
        epreuve(1, QStringLiteral("BG"), 12, QStringLiteral("Longueur"), QStringLiteral("SAUTS"));
        epreuve(1, QStringLiteral("BG"), 11, QStringLiteral("100m"), QStringLiteral("VITESSE"), 2, QDate(2025, 5, 15));
        epreuve(2, QStringLiteral("BF"), 11, QStringLiteral("100m"), QStringLiteral("VITESSE"));
        // another championship's entries are never read
        championnat(cs_AthlePleinAir_BM, 11);
        epreuve(9, QStringLiteral("Autre"), 11, QStringLiteral("100m"), QStringLiteral("VITESSE"), 1,
                QDate(2025, 5, 14), 11);
        championnat(cs_AthlePleinAir_BM);
        for (const char *numec : {"E1", "E2", "E3", "E4"})
            eleve(QLatin1String(numec), QStringLiteral("NOM ") + QLatin1String(numec), QStringLiteral("P"), GENRE_G);
        e1 = inscrire("E1", 1, 11);
        inscrire("E1", 1, 12);
        inscrire("E1", 1, 11, 2);
        e2 = inscrire("E2", 1, 11);
        e3 = inscrire("E3", 2, 11, 1, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, INSCRIPTION_ETAT_DESACTIVE);
        e4 = inscrire("E4", 9, 11);
    }
    // e1 is the identifier from E1's first inscrire call. Its three entry-days belong to that one
    // entry, so loading e1 alone gives three rows.
    int e1 = 0, e2 = 0, e3 = 0, e4 = 0;
};

TEST_F(InscriptionsFiltersTest, FiltersRestrictTheRowsRead)
{
    // The expected strings fix the order as well: competition, event, day, then student. E2/1/11/1
    // therefore comes before E1/1/11/2.
    struct {
        const char *what;
        int competition, epreuve, journee, inscription, flagActif;
        const char *expected; // numec/competition/event/day of each entry, in list order
    } cases[] = {
        {"active entries of the championship", EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 1,
         "E1/1/11/1 E2/1/11/1 E1/1/11/2 E1/1/12/1"},
        {"disabled ones too", EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, INSCRIPTION_ETAT_NONE,
         "E1/1/11/1 E2/1/11/1 E1/1/11/2 E1/1/12/1 E3/2/11/1"},
        {"disabled ones only", EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 0, "E3/2/11/1"},
        {"a filter of 0 does not restrict", 0, 0, 0, 0, 1, "E1/1/11/1 E2/1/11/1 E1/1/11/2 E1/1/12/1"},
        {"competition", 2, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 99, "E3/2/11/1"},
        {"event", EMPTY_INT_ID, 12, EMPTY_INT_ID, EMPTY_INT_ID, 1, "E1/1/12/1"},
        {"day", 1, 11, 2, EMPTY_INT_ID, 1, "E1/1/11/2"},
    };
    for (const auto &c : cases) {
        // The competition row passes 99 as its flag and still expects the disabled E3: that value
        // does not filter on the state. EMPTY_INT_ID is different and raises an error, as BadInput
        // shows.
        auto l = TInscriptions::createWithParams(S, CHAMPIONNAT, c.competition, c.epreuve, c.journee, c.flagActif,
                                                 c.inscription);
        QStringList got;
        for (int i = 0; i < l->count(); ++i) {
            const rInscription &r = l->item(i)->data;
            got << QStringLiteral("%1/%2/%3/%4")
                       .arg(r.eleve.numec_eleve)
                       .arg(r.competition.id)
                       .arg(r.epreuve.id)
                       .arg(r.journee.numero);
        }
        EXPECT_EQ(got.join(QLatin1Char(' ')), QLatin1String(c.expected)) << c.what;
    }
}

// A load of one competition reads only its own students and results, yet every value as the whole load does.
TEST_F(InscriptionsFiltersTest, OneCompetitionReadsWhatTheWholeChampionshipReads)
{
    resultat(QStringLiteral("E1"), 1, 11, TYPE_RESULTAT_COMMON_PERFORMANCE_EPREUVE, 1234);
    resultat(QStringLiteral("E2"), 1, 11, TYPE_RESULTAT_COMMON_PERFORMANCE_EPREUVE, 987);
    // Writes the entries of one competition as text, or all of them when the number is 0 or less.
    // Applied to a full load and a restricted one, it makes the two comparable line by line,
    // including the student's name and the performance.
    const auto valeurs = [](const TInscriptions &l, int competition) {
        QStringList v;
        for (int i = 0; i < l.count(); ++i) {
            const rInscription &r = l.item(i)->data;
            if (competition <= 0 || r.competition.id == competition)
                v << QStringLiteral("%1/%2/%3/%4")
                         .arg(r.eleve.numec_eleve, r.eleve.nom)
                         .arg(r.epreuve.id)
                         .arg(r.tours.serie.perf_epreuve);
        }
        return v;
    };
    // Disabled entries are included because competition 2 holds only E3, which is disabled; with
    // active ones alone that comparison would be between two empty lists.
    const auto tout = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                      INSCRIPTION_ETAT_NONE, EMPTY_INT_ID);
    for (int competition : {1, 2, 0}) {
        const auto une = TInscriptions::createWithParams(S, CHAMPIONNAT, competition, EMPTY_INT_ID, EMPTY_INT_ID,
                                                         INSCRIPTION_ETAT_NONE, EMPTY_INT_ID);
        EXPECT_EQ(valeurs(*une, competition), valeurs(*tout, competition)) << competition;
        // A restricted load that left out a needed student would give the name UNKNOWN here.
        EXPECT_FALSE(valeurs(*une, competition).join(QLatin1Char(' ')).contains(QLatin1String("UNKNOWN")));
    }
    // Two loads that both lost the values would still be equal, so one real line is checked as
    // well.
    EXPECT_TRUE(valeurs(*tout, 1).contains(QStringLiteral("E1/NOM E1/11/1234")));
}

// The first item is E1 on event 11, day 1, by the order the filter test establishes.
TEST_F(InscriptionsFiltersTest, TheRecordOfARow)
{
    auto l = load();
    const rInscription &r = l->item(0)->data;
    EXPECT_EQ(r.identifiant, e1);
    EXPECT_EQ(r.structure.numec, S);
    EXPECT_EQ(r.competition.libelle, "BG");
    EXPECT_EQ(r.epreuve.libelle, "100m");
    EXPECT_EQ(r.groupes, "VITESSE");
    EXPECT_FALSE(r.competition.is_relais);
    EXPECT_EQ(r.journee.ville, "Rennes");
    EXPECT_EQ(r.journee.debut.toDate(), QDate(2025, 5, 14));
    EXPECT_EQ(r.flag_local, INSCRIPTION_LOCALE);
    EXPECT_EQ(r.flag_actif, INSCRIPTION_ETAT_ACTIVE);
    EXPECT_EQ(r.eleve.nom, "NOM E1");
    EXPECT_EQ(r.eleve.genre.libelle_court, "G");
    EXPECT_EQ(r.eleve.association.sigle, "ASA");
    EXPECT_TRUE(r.eleve.categories.loaded);
    EXPECT_EQ(r.eleve.categories.defaults[0].libelle, "B");
    // the competitions, events and days met, with the event held on two days
    EXPECT_EQ(l->competitionsEpreuvesCount(), 2);
    EXPECT_TRUE(l->isMultiJournee(1, 11));
    EXPECT_FALSE(l->isMultiJournee(1, 12));
    // Empty identifiers put the question to the whole list: one event on several days is enough
    // for true.
    EXPECT_TRUE(l->isMultiJournee(EMPTY_INT_ID, EMPTY_INT_ID));
    ASSERT_NE(l->getCompetitionEpreuve(1, 11), nullptr);
    EXPECT_EQ(l->getCompetitionEpreuve(1, 11)->journees.size(), 2u);
    // an entry read alone reads its student alone
    auto one = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 1, e2);
    ASSERT_EQ(one->count(), 1);
    EXPECT_EQ(one->item(0)->data.eleve.nom, "NOM E2");
    EXPECT_EQ(one->item(0)->data.eleve.categories.defaults[0].libelle, "B");
}

// The steps build on each other: the rows changed for E1 and E2 are still in place when the
// championship's kind is replaced, so that last step has to stay at the end.
TEST_F(InscriptionsFiltersTest, BadInput)
{
    // an invalid active flag builds nothing
    EXPECT_EQ(raisedText([&] {
                  TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                  EMPTY_INT_ID, EMPTY_INT_ID);
              }),
              "Message d'erreur : La valeur du flag ACTIF n'est pas correcte !!!");
    // no championship: nothing is read
    EXPECT_EQ(load(0)->count(), 0);

    // a student the structure does not know (the licence's student is gone)
    iAccessDB->execSQL("DELETE FROM ELEVES WHERE NUMEC_ELEVE = 'E2'");
    // a student with six default categories keeps five, and the list loads
    for (int c : {CAT_M, CAT_C, CAT_J, CAT_B2, CAT_M2})
        ASSERT_TRUE(insertOrUpdateEleveCategorieDefaut("E1", c));
    auto l = load();
    // E2's row is kept with a placeholder name; dropping it would give 3.
    ASSERT_EQ(l->count(), 4);
    const rInscription &unknown = l->item(1)->data;
    EXPECT_EQ(unknown.eleve.nom, "UNKNOWN");
    EXPECT_EQ(unknown.eleve.prenom, QString());
    EXPECT_TRUE(unknown.eleve.categories.loaded);
    const rEleveCategories &six = l->item(0)->data.eleve.categories;
    EXPECT_EQ(six.defaults[4].id, CAT_B2);
    EXPECT_EQ(six.defaults[5].id, 0);
    // the same when the entry (its three entry-days) is read alone
    auto one = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 1, e1);
    // Reading a single entry must apply the same limit of five categories as reading the list.
    ASSERT_EQ(one->count(), 3);
    EXPECT_EQ(one->item(0)->data.eleve.categories.defaults[4].id, CAT_B2);

    // a championship of a kind no reader knows stops the load
    ASSERT_TRUE(insertOrUpdateSport(999, QStringLiteral("Inconnu")));
    iAccessDB->execSQL("UPDATE CHAMPIONNATS SET FK_SPORTS_ID = 999 WHERE ID = ?", {CHAMPIONNAT});
    EXPECT_EQ(raisedText([&] { load(); }),
              "Message d'erreur :  TInscriptions.loading championnat inconnu pour la lecture des resultats !!!");
}

// A kind's values come from the reading its sport registered, whatever
// the other hooks; the steps after the rows run once, in order. Without a
// reading the load stops rather than give entries without their values.
TEST_F(InscriptionsFiltersTest, AKindReadsThroughItsRegisteredReading)
{
    class TFakeLecture : public ISportLecture {
    public:
        // Keeps a reference to the test's list, not a copy, so the list must live for as long as
        // this reading can be called. The reference also lets the const methods below append to
        // it.
        explicit TFakeLecture(QStringList &log) : FLog(log) {}
        // An unlikely number on purpose: a -5 in the record can only have come from the reading's
        // own answer for a missing value.
        int valeurManquante() const override { return -5; }
        // The event does have the group "VITESSE", so an empty r.groupes in the result shows that
        // this answer was followed.
        bool litGroupes() const override { return false; }
        void readKindValues(const TInscriptionLecture &, const TLecteurResultats &v, rInscription &r) const override
        {
            // 4242 is stored for E2 as 1234 and arrives unchanged; 4243 has no row, so the next
            // line yields -5.
            r.tours.serie.performance = v.integer(4242, ls_Epreuve);
            r.tours.serie.place = v.integer(4243, ls_Epreuve); // never stored
            FLog << QStringLiteral("ligne %1").arg(r.identifiant);
        }
        void apresLecture(TInscriptionLecture &l) const override
        {
            // The count is logged to show that the entries are already in the list when this step
            // runs.
            FLog << QStringLiteral("après %1").arg(l.inscriptions.count());
        }
        void apresVerificationRelais(TInscriptionLecture &) const override { FLog << QStringLiteral("relais"); }

    private:
        QStringList &FLog;
    };
    const eChampionnatSports k = cs_AthlePleinAir_BM;
    // Copying the shared pointer keeps the program's own reading alive while another one takes its
    // place in the registry.
    const std::shared_ptr<const ISportLecture> programme = *sportHooks().lectures.find(k);
    // Puts the reading back when the test ends, also when an ASSERT leaves it early. TearDown
    // cannot do that, since clear() does not touch the readings; later tests would find no
    // reading, or one that writes to a list already gone.
    struct TRestore {
        eChampionnatSports kind;
        std::shared_ptr<const ISportLecture> lecture;
        ~TRestore() { sportHooks().lectures.set(kind, lecture); }
    } restore{k, programme};

    QStringList log;
    sportHooks().lectures.set(k, std::make_shared<const TFakeLecture>(log));
    sportHooks().clear(); // the other hooks go, the reading stays
    resultat(QStringLiteral("E2"), 1, 11, 4242, 1234);
    // Loads E2's entry alone, which has one entry-day, so one "ligne" line is expected in the log.
    auto l = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 1, e2);
    ASSERT_EQ(l->count(), 1);
    const rInscription &r = l->item(0)->data;
    EXPECT_EQ(r.tours.serie.performance, 1234);
    EXPECT_EQ(r.tours.serie.place, -5);
    EXPECT_EQ(r.groupes, QString());
    // The exact list shows the order and that no step ran twice: the row, the step after reading,
    // then the step after the relay check.
    EXPECT_EQ(log,
              QStringList({QStringLiteral("ligne %1").arg(e2), QStringLiteral("après 1"), QStringLiteral("relais")}));

    // Removing the reading must give the same error as a sport that is not known, although
    // cs_AthlePleinAir_BM is an ordinary kind.
    sportHooks().lectures.erase(k);
    EXPECT_EQ(raisedText([&] { load(); }),
              "Message d'erreur :  TInscriptions.loading championnat inconnu pour la lecture des resultats !!!");
}

TEST_F(InscriptionsFiltersTest, TheWaitBoxIsServedEveryFiftyRows)
{
    for (int i = 0; i < 120; ++i) {
        // Padded to three digits, from M000 to M119.
        const QString numec = QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0'));
        eleve(numec, numec, QStringLiteral("P"), GENRE_G);
        inscrire(numec, 2, 11);
    }
    TNullWaitBox box;
    setWaitBox(&box);
    box.displayWaitingBox(QStringLiteral("Chargement"), QStringLiteral("..."));
    // Taken after the box is displayed, so that only the servings made during the load are
    // counted.
    const int before = box.processed;
    auto l = load();
    // The 120 new entries plus the four active entry-days of E1 and E2.
    EXPECT_EQ(l->count(), 124);
    // two servings for the rows (after 50 and 100), the others for the texts shown
    EXPECT_GE(box.processed - before, 2);
    EXPECT_EQ(box.message, "Suppression de la mémoire des données externes");
    // The box is a local variable; the global pointer to it must be cleared before the test
    // returns.
    setWaitBox(nullptr);
}

// ---------------------------------------------------------------- relays after the load

class InscriptionsRelaisLoadTest : public InscriptionsLoadTest {
protected:
    // One relay with times (R1 and R2), one without (R3), and R4 entered in the relay event with
    // no relay. Only R1 has a team.
    void SetUp() override
    {
        InscriptionsLoadTest::SetUp();
        championnat(cs_AthlePleinAir_BM);
        // Without this method the fake tourCotation would answer -1 and the relay points could not
        // be told apart.
        setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_METHODE_MESURE, CHP_PARAM_METHODE_MESURE_ELECTRIQUE);
        epreuve(3, QStringLiteral("Relais BG"), 31, QStringLiteral("4x60m"), QStringLiteral("RELAIS"));
        for (const char *numec : {"R1", "R2", "R3", "R4", "R5"})
            eleve(QLatin1String(numec), QLatin1String(numec), QStringLiteral("P"), GENRE_G);
        equipe = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Collège"), S, CHAMPIONNAT, 3, 1);
        timed = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("Relais chronométré"), EMPTY_INT_ID, S, CHAMPIONNAT,
                                     3, 31);
        idle = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("Relais sans temps"), EMPTY_INT_ID, S, CHAMPIONNAT, 3,
                                    31);
        // relay identifiers: the fake check finds odd ones correct
        ASSERT_EQ(timed % 2, 1);
        inscrire("R1", 3, 31, 1, equipe, timed);
        inscrire("R2", 3, 31, 1, EMPTY_INT_ID, timed);
        inscrire("R3", 3, 31, 1, EMPTY_INT_ID, idle);
        inscrire("R4", 3, 31);
        for (const char *numec : {"R1", "R2"})
            resultat(QLatin1String(numec), 3, 31, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, 5230);
        // Only R1 has a reference time, whereas the performance is stored for both members.
        resultat("R1", 3, 31, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERF_REF, 5300);
    }
    int equipe = 0, timed = 0, idle = 0;
};

// Every row of the tables a load could touch.
QStringList snapshot()
{
    QStringList rows;
    // These are the tables compared before and after a load. The name is put before each row, so
    // that equal rows of two tables remain distinct.
    for (const char *table : {"INSCRIPTIONS", "INSCRIPTIONS_JOURNEES", "RESULTATS", "EQUIPES", "RELAIS"})
        for (const QString &row : queryRows(QStringLiteral("SELECT * FROM ") + QLatin1String(table)))
            rows << QLatin1String(table) + QLatin1Char(':') + row;
    // The queries have no ORDER BY, so the rows are sorted to keep a mere change of order from
    // looking like a write.
    rows.sort();
    return rows;
}

TEST_F(InscriptionsRelaisLoadTest, PointsCorrectnessAndConflictsWithoutWriting)
{
    const QStringList before = snapshot();
    auto l = load();
    ASSERT_EQ(l->count(), 4);
    // Finds an entry by student and returns a reference into l. An unknown student throws, so a
    // missing entry ends the test with its name.
    const auto by = [&](const char *numec) -> const rInscription & {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data.eleve.numec_eleve == QLatin1String(numec))
                return l->item(i)->data;
        throw std::runtime_error(numec);
    };
    // points of the relay's category ("MG" weighs 10000) once every member is read
    EXPECT_EQ(by("R1").tours.serie.points, 10052);
    // 5230 / 100 = 52 with state 0, plus 10000 for "MG". Both members get the points of their
    // relay.
    EXPECT_EQ(by("R2").tours.serie.points, 10052);
    // Nothing is stored for the final, so performance and state add 0 and the category's 10000 is
    // all that remains. The relay is scored in this round too because it has a performance in
    // another one.
    EXPECT_EQ(by("R1").tours.finale.points, 10000);
    // a relay whose members have neither performance nor state keeps no points
    EXPECT_EQ(by("R3").tours.serie.points, EMPTY_INT_ID);
    EXPECT_EQ(by("R3").tours.serie.points_2, EMPTY_INT_ID);

    // correctness: by the relay check, and 0 without a relay
    EXPECT_EQ(by("R1").relais.is_correct_relais, RELAIS_CORRECT);
    // The parity of idle is not asserted in SetUp, so the expected value is worked out from it.
    EXPECT_EQ(by("R3").relais.is_correct_relais, idle % 2 ? RELAIS_CORRECT : RELAIS_INCORRECT);
    EXPECT_EQ(by("R4").relais.is_correct_relais, RELAIS_INCORRECT);
    EXPECT_TRUE(l->isCorrectRelaisWith(nullptr, timed, 3, 31, "Relais BG", "4x60m"));
    EXPECT_TRUE(igRecRelaisCorrect.status);

    // the conflicts are reported and nothing was written
    EXPECT_EQ(l->relaisConflits, QStringList{"conflit de 4 entrées"});
    // Compared last, after the load and the relay checks, so a write by either of them would be
    // seen.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(InscriptionsRelaisLoadTest, EveryKindVerifiesItsRelays)
{
    // indoor athletics relays are verified too: no entry is left unverified
    championnat(cs_AthleIndoor, 12);
    epreuve(4, QStringLiteral("Relais"), 41, QStringLiteral("4x200m"), QStringLiteral("RELAIS"), 1, QDate(2025, 2, 5),
            12);
    const int relais = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R"), EMPTY_INT_ID, S, 12, 4, 41);
    inscrire("R5", 4, 41, 1, EMPTY_INT_ID, relais);
    auto l = load(12);
    ASSERT_EQ(l->count(), 1);
    // The test does not say correct or incorrect, as that depends on the parity of the new
    // identifier; what counts is that a verdict was given.
    EXPECT_NE(l->item(0)->data.relais.is_correct_relais, RELAIS_INDEFINI);
    EXPECT_NO_THROW(l->item(0)->isCorrectRelais());

    // a record never verified is a programming error
    TInscription fresh;
    fresh.data.competition.is_relais = true;
    fresh.data.relais.is_correct_relais = RELAIS_INDEFINI;
    EXPECT_EQ(raisedText([&] { fresh.isCorrectRelais(); }),
              "NOTE DEVELOPPEUR : Mettre en place la gestion des relais (correct/incorrect) !!");
    // The state is still RELAIS_INDEFINI, but outside a relay competition it is not consulted and
    // the entry counts as correct.
    fresh.data.competition.is_relais = false;
    EXPECT_TRUE(fresh.isCorrectRelais());
}

TEST_F(InscriptionsRelaisLoadTest, SwimmingRelayPoints)
{
    championnat(cs_NatationPromotionnel, 13);
    epreuve(5, QStringLiteral("Relais promotionnel"), 51, QStringLiteral("4x50m"), QStringLiteral("RELAIS"), 1,
            QDate(2025, 3, 12), 13);
    // With R5, a boy from SetUp, this girl makes a mixed relay, which gives the "1F1G" checked
    // below.
    eleve("F1", "F1", "P", GENRE_F);
    const int relais = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R"), EMPTY_INT_ID, S, 13, 5, 51);
    for (const char *numec : {"R5", "F1"}) {
        inscrire(QLatin1String(numec), 5, 51, 1, EMPTY_INT_ID, relais);
        resultat(QLatin1String(numec), 5, 51, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, 12000);
        // A second try for the relay, which must be scored, unlike the second try of an individual
        // entry in the promotional case further up.
        resultat(QLatin1String(numec), 5, 51, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS_2, 11000);
    }
    auto l = load(13);
    ASSERT_EQ(l->count(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto &serie = natationOf(l->item(i)->data).serie;
        EXPECT_EQ(serie.cotation.points, 1200);
        // Built by cotationEpreuve as relay mark, gender, colon, category: "R:" and "1F1G:"
        // followed by an empty category.
        EXPECT_EQ(serie.cotation.categorie, "R:1F1G:");
        // 11000 / 10, from the second try's own time and not from the 12000 of the first.
        EXPECT_EQ(serie.second_essai.cotation.points, 1100);
    }
}

// ---------------------------------------------------------------- the demo's championships

using InscriptionsDemoTest = TChampionnatTest;

// The fixture does not derive from InscriptionsLoadTest, so the fake hooks are not installed for
// these loads.
TEST_F(InscriptionsDemoTest, EveryDemoChampionshipLoads)
{
    rDemoOptions options;
    options.eleves = 40;
    buildDemoDatabase(options);
    const rDemoDatabase &d = demoDatabase();
    for (int championnat : {d.championnatCourant, DEMO_CROSS_CHAMPIONNAT, DEMO_NATATION_CHAMPIONNAT,
                            DEMO_ATHLE_INDOOR_CHAMPIONNAT, DEMO_NATATION_CHAMPIONNAT_PROMOTIONNEL}) {
        SCOPED_TRACE(championnat);
        // The selection has to come first, because createForCurrentChampionnat takes no arguments
        // and depends on it.
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(championnat, d.structureNumec));
        auto l = TInscriptions::createForCurrentChampionnat();
        // Counts the entry-days in SQL, independently of the loader. It has no condition on the
        // active flag or the structure, so the two numbers agree only if the load leaves none of
        // the demo's rows out.
        const int expected = iAccessDB->getQueryIntValue(
            "SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES IJ JOIN COMPETITIONS C ON C.ID = IJ.FK_COMPETITIONS_ID"
            " WHERE C.FK_CHAMPIONNATS_ID = ?",
            -1, {championnat});
        // Keeps the comparison below from passing on an empty championship.
        ASSERT_GT(l->count(), 0);
        EXPECT_EQ(l->count(), expected);
        int places = 0;
        for (int i = 0; i < l->count(); ++i) {
            const rInscription &r = l->item(i)->data;
            EXPECT_NE(r.eleve.nom, "UNKNOWN");
            if (r.competition.is_relais) {
                EXPECT_NE(r.relais.is_correct_relais, RELAIS_INDEFINI);
            }
            // The sports keep their places in different parts of the record. Reading a part that
            // the entry does not use gives defaults, so the three tests can be joined without
            // looking at the kind; each entry adds at most 1.
            places += r.tours.serie.place > 0 || natationOf(r).serie.place > 0 || crossOf(r).rang > 0;
        }
        // the places computed by the demo: every performance has one (cross-country: every finisher)
        EXPECT_GT(places, l->count() / 2);
        EXPECT_TRUE(l->relaisConflits.isEmpty()) << l->relaisConflits.join('\n').toStdString();
    }
}

} // namespace

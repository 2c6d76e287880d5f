// Heats, lanes and orders of passage of an indoor round, run on a real
// database and read back from the stored result codes, and the indoor lane
// counts and orders the configuration window previews without a competition.

#include "core/aCompetitionsParametres.h"
#include "core/aResultats.h"
#include "model/uResultats.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "sports/athletics_indoor/rules/rgAthletismeIndoorAffectations.h"
#include "sports/athletics_indoor/rules/rgAthletismeIndoorTriathlonAffectations.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Creates competitions in a test database, lets the calculation assign heats and lanes, and
// compares what was stored with a short text per student. A case gives the event, the lane
// settings and the number of students; `check` gives it a competition of its own, `run` loads the
// entries and executes the qualification, and `placements` reads the result codes back. The
// triathlon fixture reuses this path after switching the championship kind, the calculation class
// and the codes. The last test calls the calculation's hooks directly and needs no database.
struct TParams {
    int couloirs = 8, premier = 1, utilisables = 8;
    int mode = EPREUVE_PARAM_AFFECTATION_MODE_ALPHABETIQUE;
    int parSerie = 4;
};

struct TCase {
    const char *name;
    const char *epreuve;
    const char *groupe;
    TParams params;
    int n;
    // Students are separated by spaces, and "-" stands for a code with no stored value.
    const char *expected; // heat/lane (or order) of students 1 to n
    // Must equal one whole line of the calculation's feedback, leading spaces included, because
    // the list is searched for an exact match.
    const char *trace;
};

class AthletismeIndoorAffectationsTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TInscriptions> l;
    QStringList trace;
    bool triathlon = false;
    int codeSerie = TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_SERIE;
    int codeCouloir = TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_COULOIR;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        // The championship kind is chosen from `triathlon`, so a derived fixture has to set that
        // flag before calling this method.
        championnat(triathlon ? cs_AthleIndoorTriathlon_CJ : cs_AthleIndoor);
        // The numbers are padded to two digits so that alphabetical order is also numerical order;
        // without it NOM10 would come before NOM2 and the expected texts would no longer read as
        // students 1 to n.
        for (int i = 1; i <= 17; ++i)
            eleve(numec(i), QStringLiteral("NOM%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("P"), GENRE_G);
    }
    static QString numec(int i) { return QStringLiteral("E%1").arg(i, 2, 10, QLatin1Char('0')); }

    void event(int id, const char *epreuveLib, const char *groupe, const TParams &p, int n)
    {
        // The one id serves as competition and event id, and the parameters and the entries below
        // use it too, so a case stays apart from the others in the same database.
        epreuve(id, QStringLiteral("CJG"), id, QLatin1String(epreuveLib), QLatin1String(groupe));
        const auto set = [&](const char *key, int value) {
            setCompetitionParametre(S, id, id, QLatin1String(key), QString::number(value));
        };
        set("COULOIR_NOMBRE", p.couloirs);
        set("COULOIR_PREMIER", p.premier);
        set("UTILISABLE_COULOIR", p.utilisables);
        set("AFFECTATION_MODE", p.mode);
        set("AFFECTATION_DECROISSANT", 0);
        set("AFFECTATION_REPARTITION", EPREUVE_PARAM_AFFECTATION_REPARTITION_EQUILIBRE);
        set("NOMBRE_PAR_SERIE", p.parSerie);
        for (int i = 1; i <= n; ++i)
            inscrire(numec(i), id, id);
    }
    // Results are filed under the event value the championship derives from the id, so reading a
    // code and writing a speciality both have to go through here.
    int ev(int id) const { return getCurrentChampionnatResultatEpreuveField(id); }
    QString stored(const QString &n, int competition, int code)
    {
        const QString v = iAccessDB->getQueryStrValue(
            QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND COMPETITION_ID = ?"
                           " AND EPREUVE_ID = ? AND TYPE_RESULTAT = ?"),
            {SqlStr(n), SqlInt(competition), SqlInt(ev(competition)), SqlInt(code)});
        // A missing row and an empty value read the same, so "-" proves that no usable value is
        // there, not that no row exists.
        return v.isEmpty() ? QStringLiteral("-") : v;
    }
    // "heat/lane" of students 1 to n in the qualification, as stored.
    QString placements(int competition, int n)
    {
        QStringList out;
        for (int i = 1; i <= n; ++i)
            out << stored(numec(i), competition, codeSerie) + QLatin1Char('/') +
                       stored(numec(i), competition, codeCouloir);
        return out.join(QLatin1Char(' '));
    }
    bool run(int competition)
    {
        // The list is reloaded on each run, so entries, parameters and results must be in the
        // database beforehand. It is kept in the fixture so that a test can also look at the
        // entries in memory after the run.
        l = TInscriptions::createForCurrentChampionnat();
        std::unique_ptr<TRgAthletismeIndoorAffectations> calcul;
        if (triathlon)
            calcul = std::make_unique<TRgAthletismeIndoorTriathlonAffectations>(true);
        else
            calcul = std::make_unique<TRgAthletismeIndoorAffectations>(true);
        TRgAthletismeIndoorAffectations &c = *calcul;
        // The last argument is the round, and 1 is the qualification, the round whose codes
        // `placements` reads.
        const bool ok = c.initialise(*l, competition, competition, 1);
        // The feedback is copied because the calculation object is destroyed when this method
        // returns.
        trace = c.iFeedbacks;
        return ok;
    }
    bool traced(const QString &line) const { return trace.contains(line); }
    // One competition per case, run in the qualification and read back.
    template <size_t N> void check(const TCase (&cases)[N])
    {
        int id = 0;
        for (const TCase &c : cases) {
            SCOPED_TRACE(c.name);
            ++id;
            event(id, c.epreuve, c.groupe, c.params, c.n);
            // True does not mean that places were given: the case without a usable lane also ends
            // normally, with only a message in the feedback and "-/-" for its students.
            EXPECT_TRUE(run(id));
            EXPECT_EQ(placements(id, c.n), QLatin1String(c.expected));
            EXPECT_TRUE(traced(QString::fromUtf8(c.trace))) << trace.join(QLatin1Char('\n')).toStdString();
            // nothing under the outdoor codes
            EXPECT_EQ(stored(numec(1), id, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE), QStringLiteral("-"));
        }
    }
};

TEST_F(AthletismeIndoorAffectationsTest, QualificationHeatsAndLanes)
{
    // Lanes follow an order of preference, cut down to those from the first lane up to first +
    // usable - 1. For 60 m on 8 lanes with 6 usable from lane 2, the order 5;4;6;3;7;2;8;1 loses 8
    // and 1, and student 1 gets lane 5. Heats are filled in two ways: five students at 1000 m on 3
    // lanes need two heats and are dealt alternately, while five jumpers in groups of 3 are cut
    // into consecutive blocks of two and three.
    const TCase cases[] = {
        {"200 m from lane 2, 5 usable: outermost first",
         "200M",
         "GROUPE II",
         {.couloirs = 6, .premier = 2, .utilisables = 5},
         5,
         "1/6 1/5 1/4 1/3 1/2",
         "       ** RG ** :Calcul spécifique du nombre de couloir pour le 200M : 6, premier couloir : 2"},
        {"60 m, 8 lanes, 6 usable from lane 2",
         "60M",
         "GROUPE I",
         {.premier = 2, .utilisables = 6},
         6,
         "1/5 1/4 1/6 1/3 1/7 1/2",
         "       Configuration de couloirs pour 8 : 5;4;6;3;7;2;8;1, après traitement couloirs : 5;4;6;3;7;2"},
        {"50 m hurdles, 10 lanes: lane 4 before lane 7",
         "50M HAIES",
         "GROUPE I",
         {.couloirs = 10, .utilisables = 10},
         9,
         "1/6 1/5 1/4 1/7 1/3 1/8 1/2 1/9 1/1",
         "       Configuration de couloirs pour 10 : 6;5;4;7;3;8;2;9;1;10, après traitement couloirs : "
         "6;5;4;7;3;8;2;9;1;10"},
        {"60 m on 5 lanes: linear",
         "60M",
         "GROUPE I",
         {.couloirs = 5, .utilisables = 5},
         4,
         "1/1 1/2 1/3 1/4",
         "Aucune configuration serpentin, bascule en mode linéaire"},
        {"1000 m: linear, heats dealt in turn",
         "1000M",
         "GROUPE III",
         {.utilisables = 3},
         5,
         "1/1 2/1 1/2 2/2 1/3",
         "       Méthode : Linéaire"},
        {"long jump: groups and orders in the lane's code",
         "LONGUEUR",
         "GROUPE IV",
         {.parSerie = 3},
         5,
         "1/1 1/2 2/1 2/2 2/3",
         "      Type : Séries et Passages"},
        {"no usable lane of 999: nothing written",
         "60M",
         "GROUPE I",
         {.couloirs = 999, .utilisables = 0},
         2,
         "-/- -/-",
         "      Erreur : impossible car le nombre de couloirs utilisables n'est pas correct !"},
    };
    check(cases);
}

TEST_F(AthletismeIndoorAffectationsTest, RefusedWriteLeavesNothingOfTheRun)
{
    event(1, "60M", "GROUPE I", {}, 4);
    // The exception has to exist before the trigger that raises it. Only the third of the four
    // students is refused, so writes for the others can succeed before or after the failure.
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT OR UPDATE AS BEGIN "
                                      "IF (NEW.NUMEC_ELEVE = 'E03') THEN EXCEPTION E_REFUS; END"));
    EXPECT_FALSE(run(1));
    // One refused row cancels the whole run: students 1, 2 and 4 have no stored place either.
    EXPECT_EQ(placements(1, 4), QStringLiteral("-/- -/- -/- -/-"));
    // The entries in memory have to agree with the database, so they must not keep a heat or lane
    // that was never stored.
    for (int i = 0; i < l->count(); ++i) {
        EXPECT_EQ(l->item(i)->data.tours.serie.serie, 0);
        EXPECT_EQ(l->item(i)->data.tours.serie.couloir, 0);
    }
    EXPECT_FALSE(dialogs.messages.isEmpty());
}

class AthletismeIndoorTriathlonAffectationsTest : public AthletismeIndoorAffectationsTest {
protected:
    void SetUp() override
    {
        // Set before the base method runs, since that is where the kind of championship is
        // decided.
        triathlon = true;
        codeSerie = TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_SERIE;
        codeCouloir = TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_COULOIR;
        AthletismeIndoorAffectationsTest::SetUp();
    }
};

TEST_F(AthletismeIndoorTriathlonAffectationsTest, TriathlonHeatsLanesAndOrders)
{
    // Linear does not mean lanes 1, 2, 3 here: at 1000 m the six students get 5, 4, 6, 3, 2, 1,
    // which is the order 5;4;6;3;7;2;8;1 without the unusable 7 and 8. On 10 lanes nine students
    // leave lane 1 empty, where the plain indoor order for hurdles leaves lane 10 empty.
    const TCase cases[] = {
        {"1000 m on 8 lanes, 6 usable",
         "1000M",
         "COURSES",
         {.utilisables = 6},
         6,
         "1/5 1/4 1/6 1/3 1/2 1/1",
         "       Méthode : Linéaire"},
        {"50 m on 10 lanes: the triathlon's own order",
         "50M",
         "COURSES",
         {.couloirs = 10, .utilisables = 10},
         9,
         "1/6 1/5 1/7 1/4 1/8 1/3 1/9 1/2 1/10",
         "       Configuration de couloirs pour 10 : 6;5;7;4;8;3;9;2;10;1, après traitement couloirs : "
         "6;5;7;4;8;3;9;2;10;1"},
        {"50 m on 5 lanes: linear, said",
         "50M",
         "COURSES",
         {.couloirs = 5, .utilisables = 5},
         3,
         "1/1 1/2 1/3",
         "       ** RG ** : Configuration de couloirs - Tous les tours"},
        {"shot put: the order under the lane's code",
         "POIDS",
         "LANCERS",
         {.parSerie = 3},
         3,
         "1/1 1/2 1/3",
         "      Type : Séries et Passages"},
    };
    check(cases);
}

TEST_F(AthletismeIndoorTriathlonAffectationsTest, HurdlesSpecialitiesNeverMixed)
{
    // 6 usable lanes: the 6 of speciality 1 fill heat 1, the 2 of speciality 2 run alone in heat 2
    event(1, "50M HAIES", "COURSES", {.couloirs = 6, .utilisables = 6}, 8);
    // Students 3 and 6 get speciality 2, the others speciality 1. This is stored before the run
    // because the run reads its data from the database.
    for (int i = 1; i <= 8; ++i)
        resultat(numec(i), 1, ev(1), TYPE_RESULTAT_COMMON_SPECIALITE, i % 3 == 0 ? 2 : 1);
    ASSERT_TRUE(run(1));
    // The lane order starts again in each heat: 4, 3, 5, 2, 6, 1 for students 1, 2, 4, 5, 7 and 8,
    // then 4 and 3 for students 3 and 6.
    EXPECT_EQ(placements(1, 8), QStringLiteral("1/4 1/3 2/4 1/5 1/2 2/3 1/6 1/1"));
}

// The hooks of the later rounds and the preview, without a competition.
TEST(AthletismeIndoorAffectationsHooks, LaneCountsOrdersModesAndCodes)
{
    TRgAthletismeIndoorAffectations c(false);
    TRgAthletismePleinAirAffectationsCompetition compet;
    // Changes the label of the one shared competition and returns it, so the last event named
    // stays in `compet` for the later calls that pass it directly.
    const auto on = [&](const char *epreuve) -> TRgAthletismePleinAirAffectationsCompetition & {
        compet.request.epreuve.libelle = QLatin1String(epreuve);
        return compet;
    };

    // 200 m final: from lane 1, 6 down to 1; other rounds keep the first lane
    recCouloirs r = c.initialise_series_et_couloirs_nb_couloirs(on("200M"), 2, 1, 6, 2, 6, 6);
    EXPECT_EQ(r.nb_couloirs, 6);
    EXPECT_EQ(r.premier_couloir, 1);
    QVector<int> couloirs;
    c.initialise_series_et_couloirs_serpentin_fill_couloirs(QStringLiteral("200M"), compet, 2, r.nb_couloirs,
                                                            r.premier_couloir, r.nb_couloirs_utilisables, couloirs);
    EXPECT_EQ(couloirs, (QVector<int>{6, 5, 4, 3, 2, 1}));
    EXPECT_TRUE(
        c.iFeedbacks.contains(QStringLiteral("       ** RG ** : Configuration de couloirs en 200M - Tous les tours")));
    EXPECT_EQ(c.initialise_series_et_couloirs_nb_couloirs(on("200M"), 1, 1, 999, 2, 5, 5).premier_couloir, 2);
    // With 999 lanes configured the usable count is taken instead, here 5, and 6 in the 1000 m
    // qualification below.
    EXPECT_EQ(c.initialise_series_et_couloirs_nb_couloirs(on("200M"), 3, 1, 999, 2, 5, 5).nb_couloirs, 5);

    // 1000 m final of 14 in 2 heats: 7 lanes each; other rounds and the heat count keep the configured count
    EXPECT_EQ(c.initialise_series_et_couloirs_nb_couloirs(on("1000M"), 2, 2, 8, 1, 8, 14).nb_couloirs, 7);
    // The number of heats is still empty while the heats themselves are being counted, so 14
    // students cannot be divided by it and the 8 configured lanes stand.
    EXPECT_EQ(c.initialise_series_et_couloirs_nb_couloirs(on("1000M"), 2, EMPTY_INT_ID, 8, 1, 8, 14).nb_couloirs, 8);
    EXPECT_EQ(c.initialise_series_et_couloirs_nb_couloirs(on("1000M"), 1, 2, 999, 1, 6, 14).nb_couloirs, 6);

    // the 50 m and 60 m serpentine, every round; 200 m too; not the 1000 m nor the jumps
    EXPECT_TRUE(c.isEpreuveSerpentin(on("50M HAIES"), 3));
    EXPECT_TRUE(c.isEpreuveSerpentin(on("200M"), 1));
    EXPECT_FALSE(c.isEpreuveSerpentin(on("1000M"), 2));
    EXPECT_FALSE(c.isEpreuveSerpentin(on("LONGUEUR"), 2));

    // ordering: the runs' qualification keeps its mode, everything else goes by performance
    const int alpha = EPREUVE_PARAM_AFFECTATION_MODE_ALPHABETIQUE, perf = EPREUVE_PARAM_AFFECTATION_MODE_PERFORMANCE;
    // Round 3 is the semi-final and round 2 the final, so the numbers do not follow the order in
    // which the rounds are run.
    EXPECT_EQ(c.initialiseWithAction_Mode(on("50M HAIES"), 3, alpha), perf);
    EXPECT_EQ(c.initialiseWithAction_Mode(on("50M HAIES"), 1, alpha), alpha);
    EXPECT_EQ(c.initialiseWithAction_Mode(on("1000M"), 2, alpha), perf);
    EXPECT_EQ(c.initialiseWithAction_Mode(on("LONGUEUR"), 2, alpha), perf);

    // the codes of each round; an order of passage shares the lane's
    EXPECT_EQ(athleIndoorAffectationsCodeSerie(1), TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_SERIE);
    EXPECT_EQ(athleIndoorAffectationsCodeSerie(3), TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_SERIE);
    EXPECT_EQ(athleIndoorAffectationsCodeSerie(2), TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_SERIE);
    EXPECT_EQ(athleIndoorAffectationsCodeCouloir(2), 65);
    EXPECT_EQ(athleIndoorAffectationsCodeCouloir(3), TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_COULOIR);

    // bad lane counts: no order, an empty list, the linear fallback follows
    for (const int n : {0, 5, 7, 999}) {
        // The list is filled beforehand to prove that the call empties it; an old lane left inside
        // would be taken for a valid order and prevent the linear fallback.
        couloirs = {1};
        c.initialise_series_et_couloirs_serpentin_fill_couloirs(QStringLiteral("60M"), compet, 1, n, 1, n, couloirs);
        EXPECT_TRUE(couloirs.isEmpty()) << n;
    }
    // first lane 0 and usable lanes beyond the count: only lanes of the order that exist
    c.initialise_series_et_couloirs_serpentin_fill_couloirs(QStringLiteral("60M"), compet, 1, 4, 0, 12, couloirs);
    // The window from 0 to 11 covers all four lanes, so the order for 4 stays whole. `compet`
    // still carries the long jump here, so the lanes follow the label passed as first argument.
    EXPECT_EQ(couloirs, (QVector<int>{3, 2, 4, 1}));
    c.initialise_series_et_couloirs_serpentin_fill_couloirs(QStringLiteral("200M"), compet, 1, 4, 0, 2, couloirs);
    // From lane 0 with 2 usable the window is 0 to 1, and of the descending order 4, 3, 2, 1 only
    // lane 1 falls inside it.
    EXPECT_EQ(couloirs, (QVector<int>{1}));
}

} // namespace

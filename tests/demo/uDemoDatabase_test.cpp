#include "core/DataModSGBD.h"
#include "core/aDatabaseTools.h"
#include "core/aParametres.h"
#include "core/aPurgeDatabase.h"
#include "core/uSchema.h"
#include "demo/uDemoDatabase.h"
#include "demo/uDemoSports.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using DemoDatabaseTest = TDatabaseTest;

int count(const char *sql)
{
    return iAccessDB->getQueryIntValue(QString::fromUtf8(sql), -1);
}

TEST_F(DemoDatabaseTest, WritesAConsistentDemoOnceOnly)
{
    QStringList progress;
    buildDemoDatabase(50, [&](const QString &l) { progress << l; });
    EXPECT_FALSE(progress.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM ELEVES"), 50);
    // every student has its licence, its structure link and a default category
    EXPECT_EQ(count("SELECT COUNT(*) FROM ELEVES E JOIN LICENCES L ON L.ID = E.FK_LICENCES_ID"), 50);
    EXPECT_EQ(count("SELECT COUNT(*) FROM STRUCTURES_ELEVES WHERE FLAG_ACTIF = 1 AND FK_STRUCTURES_NUMEC = 'S0001'"),
              50);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT FK_ELEVES_NUMEC) FROM ELEVES_CATEGORIES_SPORTS WHERE FK_SPORTS_ID IS NULL"),
              50);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT NOM || PRENOM) FROM ELEVES"), 50);
    EXPECT_GT(count("SELECT COUNT(*) FROM ELEVES WHERE PRENOM = 'Zoé' OR NOM = 'BÉNARD'"), 0);
    // licence identifiers come from the generator, so later licences do not collide
    EXPECT_GE(count("SELECT GEN_ID(GEN_LICENCES, 0) FROM RDB$DATABASE"), count("SELECT MAX(ID) FROM LICENCES"));
    // every championship the sports wrote is active for the structure, whichever sports the program has
    EXPECT_GT(count("SELECT COUNT(*) FROM CHAMPIONNATS"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM STRUCTURES_CHAMPIONNATS WHERE FLAG_ACTIF = 1"),
              count("SELECT COUNT(*) FROM CHAMPIONNATS"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM JOURNEES J LEFT JOIN LOCALISATIONS L ON L.ID = J.FK_LOCALISATIONS_ID"
                    " WHERE L.ID IS NULL"),
              0);
    EXPECT_EQ(getLastChampionnatSelected(), demoDatabase().championnatCourant);
    EXPECT_EQ(getLastStructureNumecSelected(), demoDatabase().structureNumec);
    // the start-up does not offer to empty it
    EXPECT_EQ(getLastYearDatabaseCleaned(), seasonYear(QDate::currentDate()));

    EXPECT_THROW(buildDemoDatabase(5), std::runtime_error);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ELEVES"), 50);
}

// Every row of every table, and the generators unless left out: what a refused demo must leave as it was (a demo
// given up leaves the generators it drew from, which nobody reads back).
QStringList contenu(bool generateurs = true)
{
    QStringList out;
    for (const TSchemaTable &t : schemaTables()) {
        QStringList colonnes;
        for (const TSchemaColumn &c : t.columns)
            colonnes << QStringLiteral("COALESCE(CAST(%1 AS VARCHAR(400)), '-')").arg(c.name);
        QStringList lignes = iAccessDB->getQueryList(
            QStringLiteral("SELECT %1 FROM %2").arg(colonnes.join(QStringLiteral(" || '|' || ")), t.name));
        lignes.sort();
        out << t.name + QLatin1Char(':') + lignes.join(QLatin1Char(';'));
    }
    for (const QString &g : generateurs ? schemaGenerators() : QStringList())
        out << g + QLatin1Char('=') +
                   QString::number(iAccessDB->getQueryIntValue(
                       QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(g), -1));
    return out;
}

// One row of a table, each column given a value of its type.
void uneLigne(const TSchemaTable &t, int n = 1)
{
    QStringList colonnes, marques;
    SqlParams valeurs;
    for (const TSchemaColumn &c : t.columns) {
        colonnes << c.name;
        marques << QStringLiteral("?");
        if (c.type == QLatin1String("INTEGER"))
            valeurs << n;
        else if (c.type == QLatin1String("DATE"))
            valeurs << QDate(2025, 9, n);
        else if (c.type == QLatin1String("TIMESTAMP"))
            valeurs << QDateTime(QDate(2025, 9, n), QTime(8, 0));
        else
            valeurs << QStringLiteral("valeur %1").arg(n);
    }
    iAccessDB->execSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(t.name, colonnes.join(QStringLiteral(", ")), marques.join(QStringLiteral(", "))),
                       valeurs);
}

// A row in any table of an organiser's (a team, a licence, a school, a terms acceptance, a setting as much as a
// structure or a student) makes the demo refuse the database, name what it holds and change nothing. Only the tables
// a new database is made with rows in and the program's journal are left out.
TEST_F(DemoDatabaseTest, RefusesADatabaseHoldingAnOrganisersData)
{
    struct TCas {
        QString what; // the words of the refusal
        std::function<void()> ecrire;
    };
    QVector<TCas> cases;
    for (const TSchemaTable &t : schemaTables())
        if (organiserTables().contains(t.name))
            cases.append({t.name + QStringLiteral(" : 1 ligne"), [t] { uneLigne(t); }});
    ASSERT_EQ(cases.size(), schemaTables().size() - 2) << "all but APPLICATION and LOGS";
    const auto table = [](const char *name) {
        for (const TSchemaTable &t : schemaTables())
            if (t.name == QLatin1String(name))
                return t;
        throw std::runtime_error(name);
    };
    cases.append({QStringLiteral("PARAMETRES : 2 lignes, CGU_UTILISATEURS : 1 ligne"), [&] {
                      uneLigne(table("CGU_UTILISATEURS"));
                      uneLigne(table("PARAMETRES"), 1);
                      uneLigne(table("PARAMETRES"), 2);
                  }});
    for (const TCas &c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        TearDown();
        SetUp();
        c.ecrire();
        const QStringList avant = contenu();
        try {
            buildDemoDatabase(programDemoOptions());
            ADD_FAILURE() << "written";
        } catch (const std::runtime_error &e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.contains(QStringLiteral("déjà des données (%1) :").arg(c.what)))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("Rien n'a été changé"))) << message.toStdString();
        }
        EXPECT_EQ(contenu(), avant);
    }
}

// The program's journal and the rows a new database is made with are nobody's data: the demo goes in.
TEST_F(DemoDatabaseTest, TheJournalIsNoOrganisersData)
{
    iAccessDB->execSQL(
        QStringLiteral("INSERT INTO LOGS (DATE_HEURE, DESCRIPTION) VALUES (CURRENT_TIMESTAMP, 'Ouverture')"));
    ASSERT_EQ(count("SELECT COUNT(*) FROM APPLICATION"), 1);
    buildDemoDatabase(10);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ELEVES"), 10);
}

// A demo that fails on the way, after its parts committed what the next ones read, leaves the database as it was:
// the next demo goes in.
TEST_F(DemoDatabaseTest, AFailureOnTheWayLeavesNothing)
{
    const struct TRestore {
        TDemoSports saved = demoSports();
        ~TRestore() { demoSports() = saved; }
    } restore;
    demoSports().add({QStringLiteral("Panne"), [](TDemoContexte &c) {
                          c.writer().commit();
                          if (count("SELECT COUNT(*) FROM CHAMPIONNATS") > 0)
                              throw std::runtime_error("panne après les championnats");
                      }});
    rDemoOptions options;
    options.eleves = 12;
    const QStringList avant = contenu(false);
    try {
        buildDemoDatabase(options);
        ADD_FAILURE() << "written";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "panne après les championnats");
    }
    EXPECT_EQ(contenu(false), avant);

    demoSports() = restore.saved;
    buildDemoDatabase(options);
    EXPECT_GT(count("SELECT COUNT(*) FROM RESULTATS"), 0);
}

TEST_F(DemoDatabaseTest, WithoutStudents)
{
    buildDemoDatabase(0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ELEVES"), 0);
    // the championships are written without students too
    EXPECT_GT(count("SELECT COUNT(*) FROM CHAMPIONNATS"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM STRUCTURES_CHAMPIONNATS WHERE FLAG_ACTIF = 1"),
              count("SELECT COUNT(*) FROM CHAMPIONNATS"));
}

TEST_F(DemoDatabaseTest, EntriesTeamsRelaysAndResults)
{
    rDemoOptions options;
    options.eleves = 40;
    buildDemoDatabase(options);
    // one entry row per student, entered in the championships of his category
    EXPECT_EQ(count("SELECT COUNT(*) FROM INSCRIPTIONS"), 40);
    EXPECT_EQ(count("SELECT COUNT(*) FROM INSCRIPTIONS I LEFT JOIN ELEVES E ON E.FK_LICENCES_ID = I.FK_LICENCES_ID"
                    " WHERE E.NUMEC_ELEVE IS NULL"),
              0);
    for (int championnat : {101, 102, 103, 104, 105, 111, 112})
        EXPECT_GT(count(qPrintable(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES IJ JOIN COMPETITIONS C"
                                                  " ON C.ID = IJ.FK_COMPETITIONS_ID WHERE C.FK_CHAMPIONNATS_ID = %1")
                                       .arg(championnat))),
                  0)
            << championnat;
    // every entry-day on a day of its event, every team and relay of the structure
    EXPECT_EQ(count("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES IJ LEFT JOIN JOURNEES J ON J.NUMERO ="
                    " IJ.FK_JOURNEES_NUMERO AND J.FK_STRUCTURES_NUMEC = IJ.FK_STRUCTURES_NUMEC AND J.FK_COMPETITIONS_ID"
                    " = IJ.FK_COMPETITIONS_ID AND J.FK_EPREUVES_ID = IJ.FK_EPREUVES_ID WHERE J.NUMERO IS NULL"),
              0);
    EXPECT_GT(count("SELECT COUNT(*) FROM EQUIPES WHERE STRUCTURE_NUMEC = 'S0001'"), 0);
    // relays of four, with their running positions
    EXPECT_GT(count("SELECT COUNT(*) FROM RELAIS"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT FK_RELAIS_ID FROM INSCRIPTIONS_JOURNEES WHERE FK_RELAIS_ID IS NOT"
                    " NULL GROUP BY FK_RELAIS_ID HAVING COUNT(*) <> 4 OR MAX(RELAIS_POSITION) <> 4)"),
              0);
    // results: places for every performance of outdoor athletics, ranks in cross-country
    EXPECT_EQ(count("SELECT COUNT(*) FROM RESULTATS WHERE TYPE_RESULTAT = 100"),
              count("SELECT COUNT(*) FROM RESULTATS WHERE TYPE_RESULTAT = 102"));
    EXPECT_GT(count("SELECT COUNT(*) FROM RESULTATS WHERE TYPE_RESULTAT = 3"), 0);
    // later entries and teams get identifiers of their own
    EXPECT_GE(count("SELECT GEN_ID(GEN_INSCRIPTIONS, 0) FROM RDB$DATABASE"), count("SELECT MAX(ID) FROM INSCRIPTIONS"));
    EXPECT_GE(count("SELECT GEN_ID(GEN_EQUIPES, 0) FROM RDB$DATABASE"), count("SELECT MAX(ID) FROM EQUIPES"));
    EXPECT_GE(count("SELECT GEN_ID(GEN_RELAIS, 0) FROM RDB$DATABASE"), count("SELECT MAX(ID) FROM RELAIS"));
}

TEST_F(DemoDatabaseTest, LargeVariant)
{
    rDemoOptions options;
    options.eleves = 10;
    options.inscriptionsCourant = 300;
    buildDemoDatabase(options);
    // students are added as needed, two or three events each
    EXPECT_EQ(count("SELECT COUNT(*) FROM ELEVES"), 150);
    const char *const individuels = "SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES WHERE FK_COMPETITIONS_ID IN (1011,"
                                    " 1012, 1013, 1014) AND FK_RELAIS_ID IS NULL";
    EXPECT_GE(count(individuels), 300);
    EXPECT_LE(count(individuels), 302);
    // every entry has its heat, reference, mark and place; the events of many runners run a semi-final and a
    // final, each of as many as their settings qualify
    for (int code : {100, 101, 102, 104})
        EXPECT_EQ(count(qPrintable(QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE COMPETITION_ID IN (1011, 1012,"
                                                  " 1013, 1014) AND EPREUVE_ID <> 4 AND TYPE_RESULTAT = %1")
                                       .arg(code))),
                  count(individuels))
            << code;
    EXPECT_GT(count("SELECT COUNT(*) FROM RESULTATS WHERE TYPE_RESULTAT = 120"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT COMPETITION_ID, EPREUVE_ID FROM RESULTATS WHERE TYPE_RESULTAT = 110"
                    " GROUP BY 1, 2 HAVING COUNT(*) <> 8)"),
              0);
}

// A sport's own demo options, as a sport's demo header declares them.
struct rEssaiDemoOptions {
    int inscriptions = 0;
    bool operator==(const rEssaiDemoOptions &) const = default;
};

// The demo layer knows a sport only by its registration: the students its options need and what the program's demo
// asks of it come from there, and its writer reads its own options.
TEST_F(DemoDatabaseTest, ASportsRegistrationGivesItsStudentsAndTheProgramDemosOptions)
{
    // the program's sports come back whatever happens here
    const struct TRestore {
        TDemoSports saved = demoSports();
        ~TRestore() { demoSports() = saved; }
    } restore;
    demoSports().clear();
    int lues = -1;
    demoSports().add({QStringLiteral("Essai"),
                      [&](TDemoContexte &c) { lues = demoOptions<rEssaiDemoOptions>(c.options()).inscriptions; },
                      [](const rDemoOptions &o) { return demoOptions<rEssaiDemoOptions>(o).inscriptions; },
                      [](rDemoOptions &o) { demoOptions<rEssaiDemoOptions>(o).inscriptions = 70; }});
    const rDemoOptions programme = programDemoOptions();
    EXPECT_EQ(demoOptions<rEssaiDemoOptions>(programme).inscriptions, 70);

    const struct {
        const char *what;
        bool inscriptions;
        int demandees; // by the sport's options
        int eleves;    // written
    } cases[] = {
        {"the sport needs more students", true, 70, 70},
        {"the options' own count is more", true, 5, 10},
        {"without entries the sport's count is not asked", false, 70, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        rDemoOptions options;
        options.eleves = 10;
        options.inscriptions = c.inscriptions;
        demoOptions<rEssaiDemoOptions>(options).inscriptions = c.demandees;
        buildDemoDatabase(options);
        EXPECT_EQ(count("SELECT COUNT(*) FROM ELEVES"), c.eleves);
        EXPECT_EQ(lues, c.demandees);
    }
}

// Two sports' demos share one identifier space: a second sport that wants an event, a competition or a championship
// another holds under another name is refused by name, before it writes; one event under one name is shared.
TEST_F(DemoDatabaseTest, AnIdentifierTakenByAnotherSportIsRefusedByName)
{
    const struct TRestore {
        TDemoSports saved = demoSports();
        ~TRestore() { demoSports() = saved; }
    } restore;
    struct TEcrit {
        int championnat;
        const char *titre;
        int competition;
        const char *nom;
        TDemoEpreuve epreuve;
    };
    auto ecrire = [](TDemoContexte &ctx, const TEcrit &w) {
        writeDemoChampionnat(
            ctx.structure(),
            TDemoChampionnat{
                w.championnat,
                w.titre,
                1,
                DEMO_MODE_INDIVIDUEL,
                DEMO_NIVEAU_DEPARTEMENTAL,
                0,
                {{w.competition, w.nom, {w.epreuve.id}, {demoPaire(DEMO_CAT_B, DEMO_GENRE_F)}, DEMO_LIEU_SALLE}},
                QDate(2025, 1, 22)},
            {w.epreuve});
    };
    const TEcrit premier{901, "Salle", 9011, "BF 50M", {81, "50M", 0}};
    const struct {
        const char *what;
        TEcrit second;
        const char *refus; // empty: accepted
    } cases[] = {
        {"the same event under its name is shared", {902, "Tir", 9021, "BF 50M", {81, "50M", 0}}, ""},
        {"an event under another name",
         {902, "Tir", 9021, "BF Tir", {81, "TIR 18 M", 0}},
         "L'épreuve 81 « TIR 18 M », voulue par Tir à l'arc, est déjà prise par Salle sous le nom « 50M »."},
        {"another championship's competition",
         {902, "Tir", 9011, "BF 50M", {81, "50M", 0}},
         "La compétition 9011 « BF 50M (championnat 902) », voulue par Tir à l'arc, est déjà prise par Salle sous le "
         "nom « BF 50M (championnat 901) »."},
        {"a championship under another title",
         {901, "Tir", 9021, "BF 50M", {81, "50M", 0}},
         "Le championnat 901 « Tir », voulu par Tir à l'arc, est déjà pris par Salle sous le nom « Salle »."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        demoSports().clear();
        demoSports().add(QStringLiteral("Salle"), [&](TDemoContexte &ctx) { ecrire(ctx, premier); });
        demoSports().add(QStringLiteral("Tir à l'arc"), [&](TDemoContexte &ctx) { ecrire(ctx, c.second); });
        rDemoOptions options;
        options.eleves = 0;
        options.inscriptions = false;
        if (!*c.refus) {
            EXPECT_NO_THROW(buildDemoDatabase(options));
            continue;
        }
        try {
            buildDemoDatabase(options);
            ADD_FAILURE() << "accepted";
        } catch (const std::exception &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.refus))) << e.what();
        }
        // nothing was renamed
        EXPECT_EQ(count("SELECT COUNT(*) FROM EPREUVES WHERE ID = 81 AND NOM <> '50M'"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM CHAMPIONNATS WHERE ID = 901 AND LIBELLE <> 'Salle'"), 0);
    }
}

} // namespace

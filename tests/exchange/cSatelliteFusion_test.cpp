// A venue's round trip: the central post hands its database to a satellite,
// both posts correct values, and the central reads the satellite's results
// file back. A value only one post changed is that post's; a value both
// changed apart is asked, the central's by default.

#include "core/aCommon.h"
#include "core/aSatelliteExports.h"
#include "core/uSession.h"
#include "exchange/cSatelliteExport.h"
#include "exchange/cSatelliteImport.h"
#include "exchange/uEchangePostes.h"
#include "platform/SaveFile.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/DiskFull.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <QDir>
#include <QFile>

namespace {

class SatelliteMergeTest : public TInscriptionsTest {
protected:
    struct TSport {
        const char *what;
        eChampionnatSports kind;
        int championnat;
        int competition;
        const char *competitionNom;
        int epreuve;
        const char *epreuveNom;
        int code;
    };

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        eleve(QStringLiteral("E1"), QStringLiteral("DUPONT"), QStringLiteral("Léa"), GENRE_F);
        eleve(QStringLiteral("E2"), QStringLiteral("MARTIN"), QStringLiteral("Tom"), GENRE_G);
        eleve(QStringLiteral("E3"), QStringLiteral("DURAND"), QStringLiteral("Inès"), GENRE_F);
    }
    void TearDown() override
    {
        useDatabase(databasePath());
        TInscriptionsTest::TearDown();
    }

    void sport(const TSport &s)
    {
        championnat(s.kind, s.championnat);
        epreuve(s.competition, QString::fromUtf8(s.competitionNom), s.epreuve, QString::fromUtf8(s.epreuveNom), {}, 1,
                QDate(2025, 5, 14), s.championnat);
    }
    void nageLibre()
    {
        championnat(cs_NatationElite);
        epreuve(1, QStringLiteral("100 NL"), 11, QStringLiteral("Nage libre"));
    }
    // Two swimmers' times on the central, before any hand-over.
    void nageLibreDeuxTemps(int code)
    {
        nageLibre();
        resultat(QStringLiteral("E1"), 1, 11, code, 3915);
        resultat(QStringLiteral("E2"), 1, 11, code, 3910);
    }
    static void useDatabase(const QString &path)
    {
        delete iAccessDB;
        iAccessDB = new TDB(path);
    }
    // The hand-over into a folder of its own; the satellite's database.
    static QString handOver(const QString &name)
    {
        const QString folder = QDir(testDataFolder()).filePath(name);
        EXPECT_TRUE(QDir().mkpath(folder));
        EXPECT_EQ(exporterBasePourSatellite(folder), QString());
        return QDir(folder).filePath(QStringLiteral("OBRIX.SDB"));
    }
    static QString writeSatelliteFile(const QString &satellite)
    {
        QString file = QFileInfo(satellite).dir().filePath(QStringLiteral("resultats.xml"));
        QString error;
        EXPECT_TRUE(TSatelliteResultatsExportXML::writeFile(file, &error)) << error.toStdString();
        return file;
    }
    TSatelliteImportBilan import(const QString &file)
    {
        QString error;
        TSatelliteImportBilan bilan;
        EXPECT_EQ(TSatelliteResultatsImportXML::importFile(file, &error, &bilan),
                  TSatelliteResultatsImportXML::sl_Importe)
            << error.toStdString();
        return bilan;
    }
    QStringList valeurs(int code)
    {
        return queryRows(QStringLiteral("SELECT NUMEC_ELEVE, VALEUR_RESULTAT FROM RESULTATS WHERE TYPE_RESULTAT = ?"
                                        " ORDER BY 1"),
                         {code});
    }
    // A student created on this post, entered here.
    void eleveLocal(const QString &numec, const QString &nom, int competition, int epreuve)
    {
        const int licence = insertOrUpdateLicence(EMPTY_INT_ID, 0, QStringLiteral("LOC-") + numec);
        ASSERT_TRUE(insertOrUpdateEleve(numec, EMPTY_VALUE, nom, EMPTY_VALUE, QStringLiteral("Zoé"), dayOf(2011, 2, 3),
                                        licence, QStringLiteral("ETB1"), QStringLiteral("AS1"), EMPTY_VALUE, GENRE_F,
                                        1));
        ASSERT_TRUE(insertOrUpdateEleveCategorieDefaut(numec, CAT_B));
        ASSERT_TRUE(insertOrUpdateStructureEleve(S, numec));
        licences.insert(numec, licence);
        inscrire(numec, competition, epreuve);
    }
};

// What the organiser does, on swimming and on outdoor athletics: E1's time is
// corrected on the satellite, E2's on the central, E3's on both, apart.
TEST_F(SatelliteMergeTest, ARoundTripKeepsEachPostsCorrectionsAndAsksWhatBothChanged)
{
    const TSport sports[] = {
        {"swimming", cs_NatationElite, 10, 1, "100 NL", 11, "Nage libre", TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS},
        {"outdoor athletics", cs_AthlePleinAir_BM, 20, 2, "Benjamins", 21, "50m",
         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS},
    };
    for (const TSport &s : sports) {
        SCOPED_TRACE(s.what);
        useDatabase(databasePath());
        sport(s);
        resultat(QStringLiteral("E1"), s.competition, s.epreuve, s.code, 3915);
        resultat(QStringLiteral("E2"), s.competition, s.epreuve, s.code, 3910);
        resultat(QStringLiteral("E3"), s.competition, s.epreuve, s.code, 4000);
        // a student created on the central, entered here: it travels to the satellite and back
        eleveLocal(QStringLiteral("C-") + QString::number(s.championnat), QStringLiteral("CENTRAL"), s.competition,
                   s.epreuve);
        const QString satellite = handOver(QString::fromUtf8(s.what));

        // ---- the satellite: E1 and E3, and a student created there
        useDatabase(satellite);
        resultat(QStringLiteral("E1"), s.competition, s.epreuve, s.code, 3800);
        resultat(QStringLiteral("E3"), s.competition, s.epreuve, s.code, 4100);
        eleveLocal(QStringLiteral("L-") + QString::number(s.championnat), QStringLiteral("SATELLITE"), s.competition,
                   s.epreuve);
        const QString file = writeSatelliteFile(satellite);
        ASSERT_TRUE(fileBytes(file).contains("<" + EXPORT_SATELLITE_CLE.toUtf8() + ">"));

        // ---- meanwhile the central: E2 and E3
        useDatabase(databasePath());
        resultat(QStringLiteral("E2"), s.competition, s.epreuve, s.code, 4050);
        resultat(QStringLiteral("E3"), s.competition, s.epreuve, s.code, 4200);

        // the question left unanswered keeps the central's value
        dialogs.messages.clear();
        dialogs.defaultButtons.clear();
        TSatelliteImportBilan bilan = import(file);
        ASSERT_EQ(dialogs.messages.size(), 1);
        const QString question = dialogs.messages.front();
        EXPECT_EQ(dialogs.defaultButtons.front(), mbNo);
        EXPECT_TRUE(question.startsWith(QStringLiteral("Depuis l'export de ce poste pour le poste satellite (le ")))
            << question.toStdString();
        EXPECT_TRUE(question.contains(QStringLiteral("1 valeur a été modifiée sur les deux postes, différemment")));
        EXPECT_TRUE(question.contains(QStringLiteral("\r\n• DURAND Inès — %1, %2 — ")
                                          .arg(QString::fromUtf8(s.competitionNom), QString::fromUtf8(s.epreuveNom))))
            << question.toStdString();
        EXPECT_TRUE(question.contains(QStringLiteral(" : poste central « 42\"00 », poste satellite « 41\"00 »")))
            << question.toStdString();
        for (const char *other : {"DUPONT", "MARTIN", "3800", "4050"})
            EXPECT_FALSE(question.contains(QLatin1String(other))) << other;
        EXPECT_EQ(valeurs(s.code),
                  (QStringList{QStringLiteral("E1|3800"), QStringLiteral("E2|4050"), QStringLiteral("E3|4200")}));
        EXPECT_EQ(bilan.resultats, 1);
        EXPECT_EQ(bilan.correctionsGardees, 1);
        EXPECT_EQ(bilan.conflitsGardes, 1);
        EXPECT_EQ(bilan.eleves, 1);
        EXPECT_EQ(bilan.elevesConnus, 1);
        const QString fin = TSatelliteResultatsImportXML::bilanMessage(bilan);
        EXPECT_EQ(fin, QStringLiteral("Import des données du poste satellite terminé :\r\n"
                                      " - 1 résultat pris du poste satellite\r\n"
                                      " - 1 correction du poste central gardée (valeur inchangée sur le poste "
                                      "satellite)\r\n"
                                      " - 1 valeur du poste central gardée plutôt que celle du fichier\r\n"
                                      " - 1 élève créé sur le poste satellite\r\n"
                                      " - 1 élève déjà présent sur le poste central (créé ici ou déjà importé)\r\n"
                                      " - 2 inscriptions"));

        // the same file again: the same question, answered for the satellite's value
        dialogs.messages.clear();
        dialogs.answers << mrYes;
        bilan = import(file);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(
            dialogs.messages.front().contains(QStringLiteral("poste central « 42\"00 », poste satellite « 41\"00 »")));
        EXPECT_EQ(valeurs(s.code),
                  (QStringList{QStringLiteral("E1|3800"), QStringLiteral("E2|4050"), QStringLiteral("E3|4100")}));
        EXPECT_EQ(bilan.resultats, 1);
        EXPECT_EQ(bilan.conflitsPris, 1);
        EXPECT_EQ(bilan.eleves, 0);
        EXPECT_EQ(bilan.elevesConnus, 2);

        // and once more: nothing left to ask, nothing changes
        dialogs.messages.clear();
        bilan = import(file);
        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_EQ(bilan.resultats, 0);
        EXPECT_EQ(valeurs(s.code),
                  (QStringList{QStringLiteral("E1|3800"), QStringLiteral("E2|4050"), QStringLiteral("E3|4100")}));
    }
}

// A value cleared on the central since the export is a correction too: the
// satellite's unchanged value does not bring it back, its changed one is asked.
TEST_F(SatelliteMergeTest, AValueClearedOnTheCentralStaysClearedUnlessTheSatelliteChangedIt)
{
    const int code = TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS;
    nageLibreDeuxTemps(code);
    const QString satellite = handOver(QStringLiteral("effacement"));
    useDatabase(satellite);
    resultat(QStringLiteral("E2"), 1, 11, code, 3700);
    const QString file = writeSatelliteFile(satellite);
    useDatabase(databasePath());
    deleteResultatTousEleves(S, 1, 11, code);

    const TSatelliteImportBilan bilan = import(file);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().contains(QStringLiteral("\r\n• MARTIN Tom — 100 NL, Nage libre — ")))
        << dialogs.messages.front().toStdString();
    EXPECT_TRUE(
        dialogs.messages.front().contains(QStringLiteral(" : poste central sans valeur, poste satellite « 37\"00 »")))
        << dialogs.messages.front().toStdString();
    EXPECT_EQ(valeurs(code), QStringList());
    EXPECT_EQ(bilan.correctionsGardees, 1);
    EXPECT_EQ(bilan.conflitsGardes, 1);
}

// A file whose export this post no longer knows (its kept copy gone, or made
// before exports were kept): what would replace a value here is asked once,
// and what is new here is taken without a word.
TEST_F(SatelliteMergeTest, AFileOfAnUnknownExportAsksOnceBeforeWritingOver)
{
    const int code = TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS;
    nageLibreDeuxTemps(code);
    const QString satellite = handOver(QStringLiteral("inconnu"));
    ASSERT_TRUE(QDir(dossierExportsSatellites()).removeRecursively());
    useDatabase(satellite);
    resultat(QStringLiteral("E1"), 1, 11, code, 3800);
    resultat(QStringLiteral("E2"), 1, 11, code, 3700);
    resultat(QStringLiteral("E3"), 1, 11, code, 4000);
    const QString file = writeSatelliteFile(satellite);
    useDatabase(databasePath());

    const struct {
        const char *what;
        QList<int> answers;
        QStringList after;
        int questions;
    } cases[] = {
        {"unanswered: the central's kept, the new value taken",
         {},
         {QStringLiteral("E1|3915"), QStringLiteral("E2|3910"), QStringLiteral("E3|4000")},
         1},
        {"answered yes: the file's written over",
         {mrYes},
         {QStringLiteral("E1|3800"), QStringLiteral("E2|3700"), QStringLiteral("E3|4000")},
         1},
        {"nothing left to write over: nothing asked",
         {},
         {QStringLiteral("E1|3800"), QStringLiteral("E2|3700"), QStringLiteral("E3|4000")},
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        dialogs.answers = c.answers;
        import(file);
        ASSERT_EQ(dialogs.messages.size(), c.questions);
        if (c.questions > 0) {
            const QString question = dialogs.messages.front();
            EXPECT_TRUE(question.startsWith(QStringLiteral("Ce fichier ne vient d'aucun export pour un poste satellite "
                                                           "que ce poste connaît")))
                << question.toStdString();
            EXPECT_TRUE(question.contains(QStringLiteral("Il remplacerait 2 valeurs de ce poste")));
            EXPECT_TRUE(question.contains(QStringLiteral("\r\n• DUPONT Léa — 100 NL, Nage libre — ")));
            EXPECT_TRUE(question.contains(QStringLiteral(" : poste central « 39\"10 », poste satellite « 37\"00 »")));
            EXPECT_FALSE(question.contains(QStringLiteral("DURAND")));
            EXPECT_EQ(dialogs.defaultButtons.last(), mbNo);
        }
        EXPECT_EQ(valeurs(code), c.after);
    }
}

// The question shows each value as its grid writes it: a time, a place, a state by
// its name; a code no sport gave a meaning to, as stored.
TEST_F(SatelliteMergeTest, TheQuestionShowsEachValueAsItsGridWritesIt)
{
    nageLibre();
    const struct {
        int code;
        int central, satellite;
        const char *ligne;
    } cases[] = {
        {TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, 11356, 10999,
         "poste central « 1'13\"56 », poste satellite « 1'09\"99 »"},
        {TYPE_RESULTAT_NATATION_INT_SERIE_PLACE, 3, 4, "poste central « place 3 », poste satellite « place 4 »"},
        {TYPE_RESULTAT_NATATION_INT_SERIE_ETAT, NATATION_ETAT_DISQUALIFIE, NATATION_ETAT_ABANDON,
         "poste central « Disqualifié », poste satellite « Abandon »"},
        {5000, 7, 8, "poste central « 7 », poste satellite « 8 »"},
    };
    for (const auto &c : cases)
        resultat(QStringLiteral("E1"), 1, 11, c.code, c.central);
    const QString satellite = handOver(QStringLiteral("lisible"));
    // a file of no export this post knows: every differing value is asked
    ASSERT_TRUE(QDir(dossierExportsSatellites()).removeRecursively());
    useDatabase(satellite);
    for (const auto &c : cases)
        resultat(QStringLiteral("E1"), 1, 11, c.code, c.satellite);
    const QString file = writeSatelliteFile(satellite);
    useDatabase(databasePath());

    import(file);
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QString question = dialogs.messages.front();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_TRUE(question.contains(QString::fromUtf8(c.ligne))) << question.toStdString();
    }
}

// A question the organiser can still read: past 500 values, it says how many more.
TEST_F(SatelliteMergeTest, AVeryLongListSaysHowManyMoreItLeavesOut)
{
    nageLibre();
    const auto valeurs = [this](const QString &valeur) {
        TSqlBatch batch(connectedDB());
        for (int code = 5000; code < 5600; ++code)
            insertOrUpdateResultat(batch, QStringLiteral("E1"), S, 1, 11, valeur, code);
        batch.commit();
    };
    valeurs(QStringLiteral("2"));
    // written here: a file of no export
    const QString file = QDir(testDataFolder()).filePath(QStringLiteral("long.xml"));
    QString error;
    ASSERT_TRUE(TSatelliteResultatsExportXML::writeFile(file, &error)) << error.toStdString();
    valeurs(QStringLiteral("1"));
    import(file);
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QString question = dialogs.messages.front();
    EXPECT_EQ(question.count(QStringLiteral("\r\n• ")), 500);
    EXPECT_TRUE(question.contains(QStringLiteral("Il remplacerait 600 valeurs de ce poste")));
    EXPECT_TRUE(question.contains(QStringLiteral("\r\n… et 100 de plus.\r\n"))) << question.right(300).toStdString();
    EXPECT_EQ(queryRows(QStringLiteral("SELECT DISTINCT VALEUR_RESULTAT FROM RESULTATS WHERE TYPE_RESULTAT >= 5000")),
              QStringList{QStringLiteral("1")});
}

// Without what it handed over kept, the central could not merge the satellite's
// file: a hand-over whose values cannot be kept hands nothing over, and says why.
TEST_F(SatelliteMergeTest, AHandOverWhoseValuesCannotBeKeptHandsNothingOver)
{
    nageLibre();
    resultat(QStringLiteral("E1"), 1, 11, TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS, 3915);
    const QString folder = QDir(testDataFolder()).filePath(QStringLiteral("plein"));
    ASSERT_TRUE(QDir().mkpath(folder));
    setSaveFileFactory([](const QString &name) -> std::unique_ptr<QFile> {
        if (name.endsWith(QStringLiteral(".json")))
            return std::make_unique<TDiskFullSaveFile>(16);
        return std::make_unique<QFile>();
    });
    const QString error = exporterBasePourSatellite(folder);
    setSaveFileFactory(nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("plus de place sur le disque"))) << error.toStdString();
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QDir(dossierExportsSatellites()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QDir(GetCommonAppDataDirectoryBdd()).entryList({QStringLiteral("*export_satellite*")}).isEmpty())
        << "the backup the copy was taken from is gone";
}

// An identifier read from a file names no file outside the kept exports.
TEST_F(SatelliteMergeTest, AnExportIdentifierIsNoPath)
{
    championnat(cs_NatationElite);
    handOver(QStringLiteral("chemin"));
    const QStringList kept = QDir(dossierExportsSatellites()).entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString id = QFileInfo(kept.front()).completeBaseName();
    EXPECT_TRUE(exportSatelliteConnu(id, S, CHAMPIONNAT).has_value());
    QFile::copy(QDir(dossierExportsSatellites()).filePath(kept.front()),
                QDir(testDataFolder()).filePath(QStringLiteral("dehors.json")));
    for (const QString &bad :
         {QStringLiteral("../../dehors"), QStringLiteral("/tmp/x"), QString(), id + QStringLiteral("/")})
        EXPECT_FALSE(exportSatelliteConnu(bad, S, CHAMPIONNAT).has_value()) << bad.toStdString();
}

} // namespace

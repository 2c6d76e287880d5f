// A venue's round trip: the central post hands its database to a satellite,
// both posts correct values, and the central reads the satellite's results
// file back. A value only one post changed is that post's (a value the
// satellite no longer holds included); a value both changed apart is asked,
// the central's by default; a file of an export the central cannot merge
// against says why.

#include "core/aCommon.h"
#include "core/aSatelliteExports.h"
#include "core/uClock.h"
#include "core/uSession.h"
#include "exchange/cSatelliteExport.h"
#include "exchange/cSatelliteImport.h"
#include "exchange/uEchangePostes.h"
#include "model/uSportHooks.h"
#include "platform/SaveFile.h"
#include "rules/rgInscriptionsHooks.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/DiskFull.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/SportsLectures.h"
#include "support/TestHelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <thread>
#include <utility>

#include <sys/stat.h>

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
        const char *tour; // the code's round, as its grid names it
    };

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        // as the program has them: what the grids compute is no value of the merge
        registerInscriptionsRules(sportHooks());
        registerSportsRules(sportHooks());
        eleve(QStringLiteral("E1"), QStringLiteral("DUPONT"), QStringLiteral("Léa"), GENRE_F);
        eleve(QStringLiteral("E2"), QStringLiteral("MARTIN"), QStringLiteral("Tom"), GENRE_G);
        eleve(QStringLiteral("E3"), QStringLiteral("DURAND"), QStringLiteral("Inès"), GENRE_F);
    }
    void TearDown() override
    {
        useDatabase(databasePath());
        sportHooks().clear();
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
        return writeSatelliteFileOf(satellite, QStringLiteral("resultats.xml"));
    }
    static QString writeSatelliteFileOf(const QString &satellite, const QString &name)
    {
        useDatabase(satellite);
        QString file = QFileInfo(satellite).dir().filePath(name);
        QString error;
        EXPECT_TRUE(TSatelliteResultatsExportXML::writeFile(file, &error)) << error.toStdString();
        return file;
    }
    // The identifier of the export a satellite's results file names.
    static QString exportDuFichier(const QString &file)
    {
        const QByteArray xml = fileBytes(file);
        const QByteArray debut = "<" + EXPORT_SATELLITE_CLE.toUtf8() + ">";
        const qsizetype i = xml.indexOf(debut) + debut.size();
        return QString::fromUtf8(xml.mid(i, xml.indexOf('<', i) - i));
    }
    // "le 14/05/2025 à 09:12" of that export.
    static QString quand(const QString &id)
    {
        return QDateTime::fromString(exportDate(id), Qt::ISODateWithMs).toString(QStringLiteral("dd/MM/yyyy à HH:mm"));
    }
    // The date the kept export of that identifier was made at, as its copy carries it.
    static QString exportDate(const QString &id)
    {
        QFile f(QDir(dossierExportsSatellites()).filePath(id + QStringLiteral(".json")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("date")).toString();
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
        {"swimming", cs_NatationElite, 10, 1, "100 NL", 11, "Nage libre", TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS,
         "Finale A"},
        {"outdoor athletics", cs_AthlePleinAir_BM, 20, 2, "Benjamins", 21, "50m",
         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, "Séries"},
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
        EXPECT_TRUE(question.contains(
            QStringLiteral("\r\n• DURAND Inès — %1, %2, %3 — performance : poste central : « 42\"00 », poste "
                           "satellite : « 41\"00 »\r\n")
                .arg(QString::fromUtf8(s.competitionNom), QString::fromUtf8(s.epreuveNom), QString::fromUtf8(s.tour))))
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
        EXPECT_EQ(fin,
                  QStringLiteral("Import des données du poste satellite terminé :\r\n"
                                 " - Fusion avec l'export de ce poste pour le poste satellite du ") +
                      quand(exportDuFichier(file)) +
                      QStringLiteral("\r\n - 1 résultat pris du poste satellite\r\n"
                                     " - 1 correction du poste central gardée (valeur inchangée sur le poste "
                                     "satellite)\r\n"
                                     " - 1 valeur du poste central gardée plutôt que celle du fichier\r\n"
                                     " - 0 tour classé à nouveau d'après les performances et les états fusionnés\r\n"
                                     " - 1 élève créé sur le poste satellite\r\n"
                                     " - 1 élève déjà présent sur le poste central (créé ici ou déjà importé)\r\n"
                                     " - 2 inscriptions"));

        // the same file again: what the first import settled is the base, nothing is asked again
        dialogs.messages.clear();
        bilan = import(file);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
        EXPECT_EQ(valeurs(s.code),
                  (QStringList{QStringLiteral("E1|3800"), QStringLiteral("E2|4050"), QStringLiteral("E3|4200")}));
        EXPECT_EQ(bilan.resultats, 0);
        EXPECT_EQ(bilan.conflitsGardes + bilan.conflitsPris, 0);
        EXPECT_EQ(bilan.eleves, 0);
        EXPECT_EQ(bilan.elevesConnus, 2);

        // the satellite changes E3 again, which only it changed since: taken; E2 on both posts: asked, taken
        useDatabase(satellite);
        resultat(QStringLiteral("E3"), s.competition, s.epreuve, s.code, 4150);
        resultat(QStringLiteral("E2"), s.competition, s.epreuve, s.code, 4070);
        const QString second = writeSatelliteFile(satellite);
        useDatabase(databasePath());
        resultat(QStringLiteral("E2"), s.competition, s.epreuve, s.code, 4060);
        dialogs.messages.clear();
        dialogs.answers << mrYes;
        bilan = import(second);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages.front().contains(
            QStringLiteral("• MARTIN Tom — %1, %2, %3 — performance : poste central : « 40\"60 », poste satellite : "
                           "« 40\"70 »\r\n")
                .arg(QString::fromUtf8(s.competitionNom), QString::fromUtf8(s.epreuveNom), QString::fromUtf8(s.tour))))
            << dialogs.messages.front().toStdString();
        EXPECT_FALSE(dialogs.messages.front().contains(QStringLiteral("DURAND")));
        EXPECT_EQ(valeurs(s.code),
                  (QStringList{QStringLiteral("E1|3800"), QStringLiteral("E2|4070"), QStringLiteral("E3|4150")}));
        EXPECT_EQ(bilan.resultats, 2);
        EXPECT_EQ(bilan.conflitsPris, 1);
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
    EXPECT_TRUE(dialogs.messages.front().contains(
        QStringLiteral("\r\n• MARTIN Tom — 100 NL, Nage libre, Finale A — performance : poste central : aucune valeur, "
                       "poste satellite : « 37\"00 »\r\n")))
        << dialogs.messages.front().toStdString();
    EXPECT_EQ(valeurs(code), QStringList());
    EXPECT_EQ(bilan.correctionsGardees, 1);
    EXPECT_EQ(bilan.conflitsGardes, 1);
}

// A value the satellite held and its new file no longer has (its later rounds dropped there) is the satellite's
// clearing: made here too when only the satellite changed it, asked when this post changed it as well.
TEST_F(SatelliteMergeTest, AValueTheSatelliteNoLongerHoldsIsClearedByTheSameRule)
{
    const int code = TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS;
    nageLibreDeuxTemps(code);
    resultat(QStringLiteral("E3"), 1, 11, code, 4000);
    const QString satellite = handOver(QStringLiteral("retrait"));
    useDatabase(satellite);
    ASSERT_TRUE(deleteResultat(QStringLiteral("E1"), S, 1, 11, code));
    ASSERT_TRUE(deleteResultat(QStringLiteral("E2"), S, 1, 11, code));
    const QString file = writeSatelliteFile(satellite);
    useDatabase(databasePath());
    resultat(QStringLiteral("E2"), 1, 11, code, 3950);

    TSatelliteImportBilan bilan = import(file);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().contains(
        QStringLiteral("\r\n• MARTIN Tom — 100 NL, Nage libre, Finale A — performance : poste central : « 39\"50 », "
                       "poste satellite : aucune valeur\r\n")))
        << dialogs.messages.front().toStdString();
    EXPECT_FALSE(dialogs.messages.front().contains(QStringLiteral("DUPONT")));
    EXPECT_EQ(valeurs(code), (QStringList{QStringLiteral("E2|3950"), QStringLiteral("E3|4000")}));
    EXPECT_EQ(bilan.effacees, 1);
    EXPECT_EQ(bilan.conflitsGardes, 1);
    EXPECT_TRUE(TSatelliteResultatsImportXML::bilanMessage(bilan).contains(
        QStringLiteral("\r\n - 1 valeur effacée comme sur le poste satellite\r\n")));

    // the same file again: settled, nothing asked
    dialogs.messages.clear();
    bilan = import(file);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(valeurs(code), (QStringList{QStringLiteral("E2|3950"), QStringLiteral("E3|4000")}));
}

// The files this post keeps of its exports and imports are read only when they are regular files (a pipe would
// hold the import for ever); one damaged or of another championship or date is merged against nothing, and said:
// every value the file would replace is asked, with the reason.
TEST_F(SatelliteMergeTest, AFileOfAnExportThisPostCannotMergeAgainstSaysWhy)
{
    const int code = TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS;
    nageLibreDeuxTemps(code);
    TFakeClock clock;
    setClock(&clock);
    const QString satellite = handOver(QStringLiteral("premier"));
    useDatabase(satellite);
    resultat(QStringLiteral("E1"), 1, 11, code, 3800);
    const QString file = writeSatelliteFile(satellite);
    const QString id = exportDuFichier(file);
    const QString garde = QDir(dossierExportsSatellites()).filePath(id + QStringLiteral(".json"));
    const QByteArray kept = fileBytes(garde);
    useDatabase(databasePath());
    // a later hand-over of the same championship, to another satellite
    clock.now += 3600 * 1000;
    const QString second = handOver(QStringLiteral("second"));
    const QString autreId = exportDuFichier(writeSatelliteFileOf(second, QStringLiteral("autre.xml")));
    useDatabase(databasePath());
    setClock(nullptr);

    const struct {
        const char *what;
        std::function<QString()> prepare; // the file to import
        const char *says;                 // in the question, or in the end's first line
        bool asked;
    } cases[] = {
        {"a file of the earlier export, merged against it", [&] { return file; },
         "Fusion avec l'export de ce poste pour le poste satellite du 05/11/2026 à 14:30", false},
        {"its kept file a pipe",
         [&] {
             QFile::remove(garde);
             EXPECT_EQ(mkfifo(QFile::encodeName(garde).constData(), 0600), 0);
             return file;
         },
         "n'est pas un fichier ordinaire", true},
        {"its kept file damaged",
         [&] {
             QFile::remove(garde);
             writeOldFile(garde);
             return file;
         },
         "est endommagé", true},
        {"another export's identifier with this one's date",
         [&] {
             QFile::remove(garde);
             QFile f(garde);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(kept);
             f.close();
             QByteArray xml = fileBytes(file);
             xml.replace(id.toUtf8(), autreId.toUtf8());
             const QString faux = QDir(testDataFolder()).filePath(QStringLiteral("faux.xml"));
             QFile out(faux);
             EXPECT_TRUE(out.open(QIODevice::WriteOnly));
             out.write(xml);
             return faux;
         },
         "il ne porte pas la date de l'export qu'il nomme (05/11/2026 à 15:30)", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // the central's own value, which only an asked question replaces
        resultat(QStringLiteral("E1"), 1, 11, code, 3915);
        dialogs.messages.clear();
        dialogs.answers.clear();
        const QString fichier = c.prepare();
        const TSatelliteImportBilan bilan = import(fichier);
        const QString fin = TSatelliteResultatsImportXML::bilanMessage(bilan);
        EXPECT_TRUE(fin.contains(QString::fromUtf8(c.says))) << fin.toStdString();
        ASSERT_EQ(dialogs.messages.size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_TRUE(dialogs.messages.front().contains(QString::fromUtf8(c.says)))
                << dialogs.messages.front().toStdString();
            EXPECT_EQ(valeurs(code), (QStringList{QStringLiteral("E1|3915"), QStringLiteral("E2|3910")}));
        } else {
            EXPECT_EQ(valeurs(code), (QStringList{QStringLiteral("E1|3800"), QStringLiteral("E2|3910")}));
        }
    }
    QFile::remove(garde);
}

// Another post types while the question is open: nothing of the import holds its write, and what it was told was
// written stays. A value the import would have taken from the file is then this post's change too: asked again,
// this post's by default, never written over.
TEST_F(SatelliteMergeTest, APostTypingWhileTheQuestionIsOpenKeepsWhatItWasToldWasWritten)
{
    const int code = TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS;
    nageLibreDeuxTemps(code);
    resultat(QStringLiteral("E3"), 1, 11, code, 4000);
    const QString satellite = handOver(QStringLiteral("pendant"));
    useDatabase(satellite);
    resultat(QStringLiteral("E1"), 1, 11, code, 3800); // the satellite's alone: taken
    resultat(QStringLiteral("E3"), 1, 11, code, 4100); // on both posts: asked
    const QString file = writeSatelliteFile(satellite);
    useDatabase(databasePath());
    resultat(QStringLiteral("E3"), 1, 11, code, 4200);

    class TAutrePoste : public TScriptedDialogService {
    public:
        std::function<void()> pendant;
        int messageDlg(const QString &message, TMsgDlgType type, const QList<TButtonInfo> &buttons) override
        {
            if (pendant)
                std::exchange(pendant, nullptr)();
            return TScriptedDialogService::messageDlg(message, type, buttons);
        }
    } questions;
    bool ecrit = false;
    const QString base = databasePath();
    questions.pendant = [&] {
        std::thread autrePoste([&] {
            TThreadAccessDB db(base);
            ecrit = insertOrUpdateResultat(QStringLiteral("E1"), S, 1, 11, QStringLiteral("3990"), code);
        });
        autrePoste.join();
    };
    setDialogService(&questions);
    const TSatelliteImportBilan bilan = import(file);
    setDialogService(&dialogs);
    EXPECT_TRUE(ecrit) << "the other post's write waited for nothing of the import";
    ASSERT_EQ(questions.messages.size(), 2) << questions.messages.join(u'|').toStdString();
    EXPECT_TRUE(questions.messages.at(0).contains(QStringLiteral("DURAND")));
    EXPECT_FALSE(questions.messages.at(0).contains(QStringLiteral("DUPONT")));
    EXPECT_TRUE(questions.messages.at(1).startsWith(
        QStringLiteral("Pendant la question précédente, ce poste a enregistré d'autres valeurs.\r\n")));
    EXPECT_TRUE(questions.messages.at(1).contains(
        QStringLiteral("\r\n• DUPONT Léa — 100 NL, Nage libre, Finale A — performance : poste central : « 39\"90 », "
                       "poste satellite : « 38\"00 »\r\n")))
        << questions.messages.at(1).toStdString();
    EXPECT_FALSE(questions.messages.at(1).contains(QStringLiteral("DURAND"))) << "answered already";
    EXPECT_EQ(valeurs(code),
              (QStringList{QStringLiteral("E1|3990"), QStringLiteral("E2|3910"), QStringLiteral("E3|4200")}));
    EXPECT_EQ(bilan.conflitsGardes, 2);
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
            EXPECT_TRUE(question.contains(
                QStringLiteral("\r\n• DUPONT Léa — 100 NL, Nage libre, Finale A — performance : poste central : "
                               "« 39\"15 », poste satellite : « 38\"00 »\r\n")))
                << question.toStdString();
            EXPECT_FALSE(question.contains(QStringLiteral("DURAND")));
            EXPECT_EQ(dialogs.defaultButtons.last(), mbNo);
        }
        EXPECT_EQ(valeurs(code), c.after);
    }
}

// The question names each value as its grid does, with its competition, event and round, and shows it as the grid
// writes it: a time, a state by its name, a code no sport gave a meaning to as stored. A place is no value of the
// merge: the grids compute it.
TEST_F(SatelliteMergeTest, TheQuestionNamesEachValueAsItsGridDoes)
{
    nageLibre();
    const struct {
        int code;
        int central, satellite;
        const char *ligne; // none: not asked
    } cases[] = {
        {TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, 11356, 10999,
         "• DUPONT Léa — 100 NL, Nage libre, Séries — performance : poste central : « 1'13\"56 », poste satellite : "
         "« 1'09\"99 »"},
        {TYPE_RESULTAT_NATATION_INT_SERIE_PLACE, 3, 4, nullptr},
        {TYPE_RESULTAT_NATATION_INT_SERIE_ETAT, NATATION_ETAT_DISQUALIFIE, NATATION_ETAT_ABANDON,
         "• DUPONT Léa — 100 NL, Nage libre, Séries — état : poste central : « Disqualifié », poste satellite : "
         "« Abandon »"},
        {TYPE_RESULTAT_NATATION_INT_FINALE_B_SERIE, 2, 3,
         "• DUPONT Léa — 100 NL, Nage libre, Finale B — série : poste central : « 2 », poste satellite : « 3 »"},
        {5000, 7, 8,
         "• DUPONT Léa — 100 NL, Nage libre — valeur de code 5000 : poste central : « 7 », poste "
         "satellite : « 8 »"},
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

    dialogs.answers << mrYes;
    import(file);
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QString question = dialogs.messages.front();
    EXPECT_TRUE(question.contains(QStringLiteral("Il remplacerait 4 valeurs de ce poste"))) << question.toStdString();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        if (c.ligne) {
            EXPECT_TRUE(question.contains(QStringLiteral("\r\n") + QString::fromUtf8(c.ligne) + QStringLiteral("\r\n")))
                << question.toStdString();
        }
        // every value taken but the place, which stays this post's
        EXPECT_EQ(valeurs(c.code), QStringList{QStringLiteral("E1|%1").arg(c.ligne ? c.satellite : c.central)});
    }
    EXPECT_FALSE(question.contains(QStringLiteral("— place"))) << question.toStdString();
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
    const QString date = exportDate(id);
    EXPECT_EQ(lireExportSatellite(id, date, S, CHAMPIONNAT).etat, el_Connu);
    QFile::copy(QDir(dossierExportsSatellites()).filePath(kept.front()),
                QDir(testDataFolder()).filePath(QStringLiteral("dehors.json")));
    for (const QString &bad : {QStringLiteral("../../dehors"), QStringLiteral("/tmp/x"), id + QStringLiteral("/")})
        EXPECT_EQ(lireExportSatellite(bad, date, S, CHAMPIONNAT).etat, el_Inconnu) << bad.toStdString();
    EXPECT_EQ(lireExportSatellite(QString(), date, S, CHAMPIONNAT).etat, el_SansIdentifiant);
}

} // namespace

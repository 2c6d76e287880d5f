// The satellite results file between two real databases: a satellite writes
// it, the central post reads it.

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/aProgrammesPrevisionnels.h"
#include "core/aRelais.h"
#include "core/aToursSeriesParametres.h"
#include "core/uWaitBox.h"
#include "exchange/cSatelliteExport.h"
#include "exchange/cSatelliteImport.h"
#include "exchange/uFileChoice.h"
#include "platform/FileRights.h"
#include "platform/InterruptionPoints.h"
#include "support/DiskFull.h"
#include "support/Fuzz.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <future>
#include <thread>

namespace {

// A file given to the import, and what the import answers.
struct TFileCase {
    // Shown through SCOPED_TRACE when a check of the case fails.
    // WhatComesLaterInTheFileStillDecides also searches it for the word "student" to choose the
    // number of rows it expects, so rewording a label there can change what is checked.
    const char *what;
    QByteArray xml;
    // The outcome expected exactly. sl_PasSatellite, sl_AutreChampionnat and sl_Erreur are all
    // refusals, so a case also fixes which of them wins when a file has more than one fault.
    TSatelliteResultatsImportXML::eLecture lecture;
    // A piece the answer must contain, not the whole message. An empty one is contained in any
    // text, so such a case checks the outcome alone.
    const char *message;
};

// Plays both posts in one process: iAccessDB is the connection the helpers work on, and a test
// changes post by pointing it at another database file. Each test starts with two students, two
// events of competition 1 and one entry, which the central post also gets when the test calls
// handOver() before adding anything.
class SatelliteTest : public TInscriptionsTest {
protected:
    // Kept because the entry's id is needed twice in the exchange test: to deactivate the entry on
    // the satellite, then to find the same row on the central post. The central database is a copy
    // of the file, so the id is the same in both.
    int inscriptionE2 = 0;

    // The base fixture comes first, since the rows below need its database. What is inserted here
    // stands for what both posts already know; what a test adds after handOver() exists on the
    // satellite only.
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_NatationElite);
        epreuve(1, QStringLiteral("100 NL"), 11, QStringLiteral("Nage libre"));
        epreuve(1, QStringLiteral("100 NL"), 12, QStringLiteral("Dos"));
        eleve(QStringLiteral("E1"), QStringLiteral("DUPONT"), QStringLiteral("Léa"), GENRE_F);
        eleve(QStringLiteral("E2"), QStringLiteral("MARTIN"), QStringLiteral("Tom"), GENRE_G);
        // a platform entry both posts hold
        inscriptionE2 = insertOrUpdateInscription(EMPTY_INT_ID, 7002, licences.value(QStringLiteral("E2")));
        ASSERT_TRUE(insertOrUpdateInscriptionJournee(S, inscriptionE2, 1, 1, 11, EMPTY_INT_ID, EMPTY_INT_ID,
                                                     EMPTY_INT_ID, EMPTY_INT_ID, 0, 1));
        // Neither QFile::copy nor QFile::open creates a missing folder, so both must exist before
        // handOver() copies the database and before writeFile() opens its file.
        QDir(testDataFolder()).mkpath(QStringLiteral("central"));
        QDir(testDataFolder()).mkpath(QStringLiteral("echange"));
    }
    void TearDown() override
    {
        // The hooks are global and some tests give them lambdas that capture their locals by
        // reference. Left in place, they would point at dead variables as soon as the next test
        // opened a file choice.
        fileChoice() = {};
        TInscriptionsTest::TearDown();
        // Removed after the base TearDown, because a test may end with iAccessDB still on the
        // central file, as the exchange test does.
        QFile::remove(centralPath());
        QDir(echange()).removeRecursively();
    }
    static QString centralPath() { return QDir(testDataFolder()).filePath(QStringLiteral("central/OBRIX.FDB")); }
    static QString echange() { return QDir(testDataFolder()).filePath(QStringLiteral("echange")); }

    // The central post gets a copy of this database, as a hand-over gives it.
    void handOver()
    {
        // The connection is closed before its file is copied, so that the copy is not taken from a
        // database in use. The pointer is nulled because a failed copy leaves this method at the
        // ASSERT, before a new connection exists, and a later delete must not meet the old
        // address.
        delete iAccessDB;
        iAccessDB = nullptr;
        // QFile::copy refuses to overwrite, so a central file left by an earlier run would make
        // the copy fail.
        QFile::remove(centralPath());
        ASSERT_TRUE(QFile::copy(databasePath(), centralPath()));
        // Opens the first database again, not the copy: after a hand-over the test goes on as the
        // satellite until it calls useDatabase().
        iAccessDB = new TDB(databasePath());
    }
    // The same helpers and queries serve both posts, since after this call they reach the other
    // file. Values needed from the post being left must be read before it.
    static void useDatabase(const QString &path)
    {
        delete iAccessDB;
        iAccessDB = new TDB(path);
    }
    // What the exchange writes, table by table.
    static QStringList dump()
    {
        // One flat list, so two states of the database compare with a single EXPECT_EQ. Each
        // query's text goes in before its rows and marks where a table begins: a row cannot pass
        // from one table to the next unnoticed.
        QStringList all;
        // SELECT * includes the ids, so a second import that deleted and recreated a row under a
        // new id would show as a difference. The ORDER BY is needed because SQL promises no order
        // without it, and equal tables could then compare unequal. Its numbers are column
        // positions: a column added in the middle of a table can change the sort.
        for (const char *sql :
             {"SELECT * FROM RESULTATS ORDER BY 1, 2, 3, 4, 5", "SELECT * FROM ELEVES ORDER BY 1",
              "SELECT * FROM LICENCES ORDER BY 1", "SELECT * FROM INSCRIPTIONS ORDER BY 1",
              "SELECT * FROM INSCRIPTIONS_JOURNEES ORDER BY 1, 2, 3, 4, 5", "SELECT * FROM EQUIPES ORDER BY 1",
              "SELECT * FROM RELAIS ORDER BY 1", "SELECT * FROM PROGRAMMES_PREVISIONNELS ORDER BY 3, 4, 5, 6, 10",
              "SELECT * FROM PPREVISIONNELS_MOMENTS ORDER BY 3", "SELECT * FROM TOURS_SERIES_PARAMETRES ORDER BY 8",
              "SELECT * FROM COMPETITIONS_PARAMETRES ORDER BY 2, 5, 3",
              "SELECT * FROM ELEVES_CATEGORIES_SPORTS ORDER BY 1, 2", "SELECT * FROM STRUCTURES_ELEVES ORDER BY 1, 2"})
            all << QString::fromLatin1(sql) << queryRows(QString::fromLatin1(sql));
        return all;
    }
    // A file whose line 5 holds that value: taken, the query then reading those rows, or refused at the value
    // for that reason, nothing written. The results are emptied for the next file.
    void expectValeurLue(const QByteArray &content, const char *valeur, const QString &faute, const QString &sql,
                         const QStringList &rows)
    {
        // Taken before the import because a refusal must leave all the dumped tables as they were,
        // not just the results. In the refused cases the file also holds a good row ahead of the
        // bad one, and that row must not stay either.
        const QStringList before = dump();
        QString error;
        const auto lecture = TSatelliteResultatsImportXML::importFile(writeFile(content), &error);
        if (faute.isEmpty()) {
            EXPECT_EQ(lecture, TSatelliteResultatsImportXML::sl_Importe) << error.toStdString();
            EXPECT_EQ(queryRows(sql), rows);
        } else {
            EXPECT_EQ(lecture, TSatelliteResultatsImportXML::sl_Erreur);
            // The message must open with the line and quote the value as the file wrote it, spaces
            // included; the reason is looked for separately, anywhere after.
            EXPECT_TRUE(error.startsWith(QStringLiteral("Ligne 5 : la valeur \"%1\"").arg(QString::fromUtf8(valeur))))
                << error.toStdString();
            EXPECT_TRUE(error.contains(faute)) << error.toStdString();
            EXPECT_EQ(dump(), before) << "nothing written";
        }
        // A row left here would be counted among the next case's rows. It could also differ from
        // the next file's value for the same result, and the import would then ask which of the
        // two to keep.
        iAccessDB->execSQL(QStringLiteral("DELETE FROM RESULTATS"));
    }
    // Exports whatever database iAccessDB is on, so it must be called before the switch to the
    // central post. A failed export is reported by the EXPECT and the path is still returned; the
    // caller then fails on reading it.
    QString writeSatelliteFile()
    {
        QString file = QDir(echange()).filePath(QStringLiteral("resultats.xml"));
        QString error;
        EXPECT_TRUE(TSatelliteResultatsExportXML::writeFile(file, &error)) << error.toStdString();
        return file;
    }
    // The name is fixed, so each call replaces the previous file. The content is bytes and not a
    // QString, which lets a test write text that is invalid in the encoding it declares. Leaving
    // the function destroys the QFile, which flushes and closes it before the import opens the
    // path.
    QString writeFile(const QByteArray &content)
    {
        QString file = QDir(echange()).filePath(QStringLiteral("essai.xml"));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return file;
    }
};

TEST_F(SatelliteTest, CentralReadsTheSatelliteFileTwiceWithTheSameResult)
{
    // Copied before the satellite records anything: the results, L1, the team, the relay and the
    // parameters below can then reach the central database only through the file.
    handOver();
    // ---- what the satellite records
    resultat(QStringLiteral("E1"), 1, 11, 22, 5012);
    resultat(QStringLiteral("E2"), 1, 12, 22, QStringLiteral("5800"));
    // Same student, event and code as the row above, under S9. The export must leave it out: the
    // central post is later checked to hold no S9 row, and the S rows there must equal the
    // satellite's.
    resultat(QStringLiteral("E2"), 1, 12, 22, QStringLiteral("1"), QStringLiteral("S9")); // another structure
    // a student created on the spot, entered in a platform team
    const int licence = insertOrUpdateLicence(EMPTY_INT_ID, 0, QStringLiteral("LOC-L1"));
    // The name gathers what could break on the way: quotes and a backslash for the SQL, <, & and >
    // for the XML, and the control character 01, which XML 1.0 cannot hold even as a reference.
    // The central post must find the same name with only that last character gone.
    ASSERT_TRUE(insertOrUpdateEleve(QStringLiteral("L1"), EMPTY_VALUE, QStringLiteral("N'OU\"V\\EAU\x01<&>"),
                                    EMPTY_VALUE, QStringLiteral("Zoé"), dayOf(2011, 2, 3), licence,
                                    QStringLiteral("ETB1"), QStringLiteral("AS1"), EMPTY_VALUE, GENRE_F, 1));
    ASSERT_TRUE(insertOrUpdateEleveCategorieDefaut(QStringLiteral("L1"), CAT_B));
    ASSERT_TRUE(insertOrUpdateStructureEleve(S, QStringLiteral("L1")));
    // L1 is not created through eleve(), so its licence is put by hand in the map where SetUp
    // looks up E2's.
    licences.insert(QStringLiteral("L1"), licence);
    // The local id is left to the database, which can give another one on each post. The
    // platform's id, 55, is what the central post's team is recognised by in the query on the
    // entries below; the relay has 77 for the same purpose.
    const int equipe =
        insertOrUpdateEquipe(EMPTY_INT_ID, 55, QStringLiteral("Equipe A"), S, CHAMPIONNAT, EMPTY_INT_ID, 1);
    inscrire(QStringLiteral("L1"), 1, 11, 1, equipe);
    // a platform student entered here in a platform relay; its name changed here stays here
    const int relais = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R - ASA 1"), 77, S, CHAMPIONNAT, 1, 12);
    inscrire(QStringLiteral("E1"), 1, 12, 1, EMPTY_INT_ID, relais);
    // The opposite of L1: E1 already exists on the central post, so the changed name must not
    // replace DUPONT there, while L1, unknown there, is created whole.
    ASSERT_TRUE(insertOrUpdateEleve(QStringLiteral("E1"), QStringLiteral("E1"), QStringLiteral("CHANGÉ"),
                                    QStringLiteral("CHANGÉ"), QStringLiteral("Léa"), dayOf(2012, 3, 4),
                                    licences.value(QStringLiteral("E1")), EMPTY_VALUE, QStringLiteral("AS1"),
                                    EMPTY_VALUE, GENRE_F, 0));
    diseableInscription(S, inscriptionE2, 1, 1, 11, 1);
    // each event of the competition keeps its own start
    setCompetitionParametre(S, 1, 11, QStringLiteral("DATE_DEBUT"), QStringLiteral("20250514090000"));
    // Same competition, same key, another event. If the exchange kept one value per competition,
    // one of the two starts would overwrite the other; the central post must hold 090000 for event
    // 11 and 140000 for event 12.
    setCompetitionParametre(S, 1, 12, QStringLiteral("DATE_DEBUT"), QStringLiteral("20250514140000"));
    // Serie 0, inserted with false, is the row without a series and is stored as NULL. The same
    // row is used again below with serie 2 and true, fifteen minutes later. Its comment, <b>&,
    // stays in both, so each must be escaped in the file and read back as plain text.
    recProgrammePrevisionnelRow row{1, 11, 1, 1, 0, QStringLiteral("20250514090000"), 1, QStringLiteral("<b>&"), {}};
    insertOrUpdateProgrammePrevisionnel(S, CHAMPIONNAT, row, false);
    row.serie = 2;
    row.date_heure_debut = QStringLiteral("20250514091500");
    insertOrUpdateProgrammePrevisionnel(S, CHAMPIONNAT, row, true);
    insertOrUpdatePPrevisionnelMoment({QStringLiteral("20250101120000"), CHAMPIONNAT, S, QStringLiteral("Repas"),
                                       QStringLiteral("non transmis"), QStringLiteral("20250514120000"), 3, 1});
    insertOrUpdateTourSerieParametre(S, CHAMPIONNAT, 1, 11, 1, 1, 2, QStringLiteral("VENT"), QStringLiteral("+1.2"));
    setChampionnatParametre(S, CHAMPIONNAT, QStringLiteral("LONGUEUR_BASSIN"), QStringLiteral("25"));
    // A parameter's key becomes the name of an XML element, as LONGUEUR_BASSIN does in the file.
    // This key holds a space and a <, which no element name may contain: writing it would make the
    // whole file unreadable, so the parameter is left out.
    setChampionnatParametre(S, CHAMPIONNAT, QStringLiteral("CLÉ <INVALIDE>"), QStringLiteral("x"));
    // Read while iAccessDB is still on the satellite; after the switch the same query answers for
    // the central post, and the two lists are compared.
    const QStringList resultatsSatellite =
        queryRows(QStringLiteral("SELECT * FROM RESULTATS WHERE STRUCTURE_NUMEC = ? ORDER BY 1, 2, 3, 4, 5"), {S});

    const QString file = writeSatelliteFile();
    EXPECT_EQ(QFile::permissions(file), kProgramFileRights) << "the backups' rights, whatever the umask";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray xml = f.readAll();
        EXPECT_TRUE(xml.contains("<LONGUEUR_BASSIN>25</LONGUEUR_BASSIN>"));
        EXPECT_FALSE(xml.contains("INVALIDE"));
        // The line break matters: it counts the elements that open a block, one for each of the
        // two events, and passes over those inside a result, where the number follows the tag as
        // in <COMPETITION>1</COMPETITION>.
        EXPECT_EQ(xml.count("<COMPETITION>\n"), 2) << xml.constData();
        // Day first in the file, while the database gives 2011-02-03. With 3 February a swap of
        // day and month would still make a valid date, 2 March, and only the comparison on the
        // central post would show it.
        EXPECT_TRUE(xml.contains("<DATE_NAISSANCE>03/02/2011</DATE_NAISSANCE>"));
        EXPECT_TRUE(xml.contains("<EQUIPE_TESSOR_ID>0</EQUIPE_TESSOR_ID>"));
        EXPECT_TRUE(xml.contains("<TYPE_STR>MARTIN Tom - "));
    }

    // ---- the central post
    useDatabase(centralPath());
    // Stored under the same student, event and code as the satellite's 5012, so the two posts
    // disagree on one result. E2's 5800 is absent from the central post and raises no question.
    resultat(QStringLiteral("E1"), 1, 11, 22, 9999); // replaced by the satellite's value
    // a file of no export this post knows: replacing its value is asked, and answered yes
    dialogs.answers << mrYes;
    QString error;
    TSatelliteImportBilan bilan;
    ASSERT_EQ(TSatelliteResultatsImportXML::importFile(file, &error, &bilan), TSatelliteResultatsImportXML::sl_Importe)
        << error.toStdString();
    ASSERT_EQ(dialogs.messages.size(), 1);
    // the satellite's time as its grid writes it; 9999 (99 seconds) is no time a grid writes: as stored
    EXPECT_TRUE(dialogs.messages.front().contains(
        QStringLiteral("• DUPONT Léa — 100 NL, Nage libre, Finale A — performance : poste central : « 9999 », poste "
                       "satellite : « 50\"12 »")))
        << dialogs.messages.front().toStdString();
    // the end counts what the file brought
    EXPECT_EQ(bilan.resultats, resultatsSatellite.size());
    // The message counts the replaced value inside the total, not beside it: with 9999 giving way
    // to 5012, one of the results taken is also the "1 valeur" in brackets.
    const QString fin = TSatelliteResultatsImportXML::bilanMessage(bilan);
    EXPECT_TRUE(
        fin.startsWith(QStringLiteral("Import des données du poste satellite terminé :\r\n - Ce fichier ne vient "
                                      "d'aucun export pour un poste satellite que ce poste connaît\r\n - %1 "
                                      "résultats pris du poste satellite (dont 1 valeur du fichier prise plutôt "
                                      "que celle du poste central)\r\n")
                           .arg(resultatsSatellite.size())))
        << fin.toStdString();
    EXPECT_GT(bilan.eleves, 0);
    EXPECT_GT(bilan.inscriptions, 0);
    const QStringList first = dump();
    // This time the stored values are already the file's, so there is nothing to replace and no
    // further answer is queued. The dump must be unchanged to the last id: the second reading
    // finds the rows of the first and adds no student, entry, team or relay.
    ASSERT_EQ(TSatelliteResultatsImportXML::importFile(file, &error), TSatelliteResultatsImportXML::sl_Importe);
    EXPECT_EQ(dump(), first);

    EXPECT_EQ(
        queryRows(QStringLiteral("SELECT * FROM RESULTATS WHERE STRUCTURE_NUMEC = ? ORDER BY 1, 2, 3, 4, 5"), {S}),
        resultatsSatellite);
    EXPECT_TRUE(queryRows(QStringLiteral("SELECT * FROM RESULTATS WHERE STRUCTURE_NUMEC = 'S9'")).isEmpty());
    EXPECT_EQ(queryRows(QStringLiteral("SELECT NOM, PRENOM, DATE_NAISSANCE, FLAG_EDIT, FK_GENRES_ID FROM ELEVES"
                                       " WHERE NUMEC_ELEVE = 'L1'")),
              QStringList{QStringLiteral("N'OU\"V\\EAU<&>|Zoé|2011-02-03|0|2")}); // no control character in XML
    // CAT_B, given on the satellite, is stored as category 1. Without this row L1 would exist on
    // the central post but belong to no category.
    EXPECT_EQ(
        queryRows(QStringLiteral("SELECT FK_CATEGORIES_ID FROM ELEVES_CATEGORIES_SPORTS WHERE FK_ELEVES_NUMEC = 'L1'")),
        QStringList{QStringLiteral("1")});
    EXPECT_EQ(queryRows(QStringLiteral("SELECT NOM FROM ELEVES WHERE NUMEC_ELEVE = 'E1'")),
              QStringList{QStringLiteral("DUPONT")});
    // the entries: L1 in the platform team, E1 in the platform relay, both local and active
    EXPECT_EQ(
        queryRows(QStringLiteral(
            "SELECT E.NUMEC_ELEVE, IJ.FK_EPREUVES_ID, EQ.TESSOR_EQUIPE_ID, R.TESSOR_RELAIS_ID, IJ.FLAG_LOCAL,"
            " IJ.FLAG_ACTIF FROM INSCRIPTIONS_JOURNEES IJ JOIN INSCRIPTIONS I ON I.ID = IJ.FK_INSCRIPTIONS_ID"
            " JOIN ELEVES E ON E.FK_LICENCES_ID = I.FK_LICENCES_ID LEFT JOIN EQUIPES EQ ON EQ.ID = IJ.FK_EQUIPES_ID"
            " LEFT JOIN RELAIS R ON R.ID = IJ.FK_RELAIS_ID WHERE IJ.FLAG_LOCAL = 1 ORDER BY 1")),
        (QStringList{QStringLiteral("E1|12|NULL|77|1|1"), QStringLiteral("L1|11|55|NULL|1|1")}));
    // the deactivation, without this post's own changed flag
    EXPECT_EQ(queryRows(QStringLiteral("SELECT FLAG_ACTIF, FLAG_ACTIF_UPDATED FROM INSCRIPTIONS_JOURNEES"
                                       " WHERE FK_INSCRIPTIONS_ID = ?"),
                        {inscriptionE2}),
              QStringList{QStringLiteral("0|NULL")});
    EXPECT_EQ(
        queryRows(QStringLiteral("SELECT EPREUVES_ID, VALEUR FROM COMPETITIONS_PARAMETRES WHERE CLE = 'DATE_DEBUT'"
                                 " ORDER BY 1")),
        (QStringList{QStringLiteral("11|20250514090000"), QStringLiteral("12|20250514140000")}));
    // NULLS FIRST fixes where the row without a series comes, so the comparison does not depend on
    // the engine's default order for NULL.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT SERIE, DATE_HEURE_DEBUT, COMMENTAIRE FROM PROGRAMMES_PREVISIONNELS"
                                       " ORDER BY SERIE NULLS FIRST")),
              (QStringList{QStringLiteral("NULL|20250514090000|<b>&"), QStringLiteral("2|20250514091500|<b>&")}));
    // The detail was "non transmis" on the satellite and is empty here: the file carries a
    // moment's description and rank, not its detail.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT DESCRIPTION, DETAIL, RANG FROM PPREVISIONNELS_MOMENTS")),
              QStringList{QStringLiteral("Repas||3")});
    EXPECT_EQ(queryRows(QStringLiteral("SELECT SERIE_NUMERO, CLE, VALEUR FROM TOURS_SERIES_PARAMETRES")),
              QStringList{QStringLiteral("2|VENT|+1.2")});
}

TEST_F(SatelliteTest, BadFilesImportNothing)
{
    // Hides the fixture's resultat(): inside this test the name gives a piece of XML and writes
    // nothing to the database.
    const auto resultat = [](const QByteArray &numec) {
        return "<RESULTAT><NUMEC_ELEVE>" + numec +
               "</NUMEC_ELEVE><STRUCTURE>S1</STRUCTURE><COMPETITION>1</COMPETITION><EPREUVE>11</EPREUVE>"
               "<TYPE>22</TYPE><VALEUR>4500</VALEUR></RESULTAT>";
    };
    // Each attribute has its own name, since a repeated one would already be an XML error and the
    // file would be refused for that. What must stop it is the length of the tag, far beyond 4096
    // characters.
    QByteArray manyAttributes = "<SATELLITE><CHAMPIONNAT";
    for (int i = 0; i < 1000000; ++i)
        manyAttributes += " a" + QByteArray::number(i) + "=\"1\"";
    manyAttributes += "><IDENTIFIANT>10</IDENTIFIANT></CHAMPIONNAT></SATELLITE>";
    // Left without its closing </SATELLITE> on purpose: used alone it is the file cut short, and
    // the other cases append their element and close the root themselves.
    const QByteArray valid = "<?xml version=\"1.0\"?><SATELLITE><CHAMPIONNAT><IDENTIFIANT>10</IDENTIFIANT>"
                             "<STRUCTURE>S1</STRUCTURE></CHAMPIONNAT>"
                             "<RESULTAT><NUMEC_ELEVE>E1</NUMEC_ELEVE><STRUCTURE>S1</STRUCTURE>"
                             "<COMPETITION>1</COMPETITION><EPREUVE>11</EPREUVE><TYPE>22</TYPE>"
                             "<VALEUR>4500</VALEUR></RESULTAT>";
    const TFileCase cases[] = {
        {"another root", "<?xml version=\"1.0\"?><CENTRAL><RESULTAT/></CENTRAL>",
         TSatelliteResultatsImportXML::sl_PasSatellite,
         "Le fichier choisi n'est pas un fichier de résultats de poste satellite !"},
        {"no root", "", TSatelliteResultatsImportXML::sl_PasSatellite, "n'est pas un fichier"},
        {"cut short", valid, TSatelliteResultatsImportXML::sl_Erreur, "illisible"},
        {"another championship", "<SATELLITE><CHAMPIONNAT><IDENTIFIANT>11</IDENTIFIANT></CHAMPIONNAT></SATELLITE>",
         TSatelliteResultatsImportXML::sl_AutreChampionnat, "autre championnat"},
        {"another structure", "<SATELLITE><CHAMPIONNAT><STRUCTURE>S2</STRUCTURE></CHAMPIONNAT></SATELLITE>",
         TSatelliteResultatsImportXML::sl_AutreChampionnat, "autre structure"},
        {"championship not a number", valid + "<CHAMPIONNAT><IDENTIFIANT>dix</IDENTIFIANT></CHAMPIONNAT></SATELLITE>",
         TSatelliteResultatsImportXML::sl_Erreur, "n'est pas un nombre"},
        {"local student without birth date",
         valid + "<ELEVE><NUMEC>L9</NUMEC><NOM>X</NOM><DATE_NAISSANCE/></ELEVE></SATELLITE>",
         TSatelliteResultatsImportXML::sl_Erreur, "date de naissance"},
        {"local student with another date form",
         valid + "<ELEVE><NUMEC>L9</NUMEC><DATE_NAISSANCE>2011-02-03</DATE_NAISSANCE></ELEVE></SATELLITE>",
         TSatelliteResultatsImportXML::sl_Erreur, "date de naissance"},
        {"a document type", "<!DOCTYPE SATELLITE [<!ENTITY x \"y\">]><SATELLITE>&x;</SATELLITE>",
         TSatelliteResultatsImportXML::sl_Erreur, "déclaration"},
        {"no championship element", "<SATELLITE>" + resultat("E1") + "</SATELLITE>",
         TSatelliteResultatsImportXML::sl_Erreur,
         "Le fichier ne désigne pas son championnat (élément CHAMPIONNAT et son IDENTIFIANT absents)"},
        {"a championship element without its identifier",
         "<SATELLITE><CHAMPIONNAT><STRUCTURE>S1</STRUCTURE></CHAMPIONNAT>" + resultat("E1") + "</SATELLITE>",
         TSatelliteResultatsImportXML::sl_Erreur, "ne désigne pas son championnat"},
        {"a result for a student unknown to the championship", valid + resultat("INCONNU9") + "</SATELLITE>",
         TSatelliteResultatsImportXML::sl_Erreur,
         "Le fichier contient un résultat pour l'élève \"INCONNU9\", inconnu du championnat courant"},
        {"Latin-1 bytes in a file declared UTF-8",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SATELLITE>\n<ELEVE><NUMEC>L9</NUMEC><NOM>H\xe9\"\"bert</NOM>"
         "<DATE_NAISSANCE>03/02/2011</DATE_NAISSANCE></ELEVE>" +
             valid.mid(valid.indexOf("<CHAMPIONNAT>")) + "</SATELLITE>",
         TSatelliteResultatsImportXML::sl_Erreur,
         "L'encodage du fichier est incorrect : il se déclare en UTF-8 mais contient des caractères d'un autre "
         "encodage (ligne 3)"},
        {"a million attributes on one element", manyAttributes, TSatelliteResultatsImportXML::sl_Erreur,
         "Le fichier contient un élément démesuré (ligne 1, plus de 4096 caractères dans une seule balise)"},
    };
    // No case may import anything, so the table needs no emptying between them: a row seen at the
    // end of one turn can only come from that turn's file.
    for (const TFileCase &c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        EXPECT_EQ(TSatelliteResultatsImportXML::importFile(writeFile(c.xml), &error), c.lecture);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << error.toStdString();
        EXPECT_TRUE(queryRows(QStringLiteral("SELECT * FROM RESULTATS")).isEmpty());
    }
    {
        // the system's reason, in French
        QString error;
        // Here the file itself is missing, so the XML reader has nothing to report. The outcome is
        // the general sl_Erreur, and the reason is compared whole just below.
        EXPECT_EQ(
            TSatelliteResultatsImportXML::importFile(QDir(echange()).filePath(QStringLiteral("absent.xml")), &error),
            TSatelliteResultatsImportXML::sl_Erreur);
        EXPECT_EQ(error, QStringLiteral("Le fichier ne peut pas être lu : fichier ou dossier introuvable"));
    }

    // missing children and values that are no numbers take their defaults; rows of another structure are skipped
    QString error;
    // The S2 row is skipped. The other E2 row has "un" as its competition and neither event nor
    // code, so all three become 0 and it is stored as E2|S1|0|0|0|7. The unknown element INCONNU
    // is passed over, and a DESACTIVATION that names only its structure does not refuse the file.
    EXPECT_EQ(
        TSatelliteResultatsImportXML::importFile(
            writeFile(valid + "<RESULTAT><NUMEC_ELEVE>E2</NUMEC_ELEVE><STRUCTURE>S2</STRUCTURE>"
                              "<VALEUR>1</VALEUR></RESULTAT><RESULTAT><NUMEC_ELEVE>E2</NUMEC_ELEVE>"
                              "<STRUCTURE>S1</STRUCTURE><COMPETITION>un</COMPETITION><VALEUR>7</VALEUR></RESULTAT>"
                              "<INCONNU><X>1</X></INCONNU><DESACTIVATION><STRUCTURE>S1</STRUCTURE></DESACTIVATION>"
                              "</SATELLITE>"),
            &error),
        TSatelliteResultatsImportXML::sl_Importe)
        << error.toStdString();
    EXPECT_EQ(queryRows(QStringLiteral("SELECT NUMEC_ELEVE, STRUCTURE_NUMEC, COMPETITION_ID, EPREUVE_ID, TYPE_RESULTAT,"
                                       " VALEUR_RESULTAT FROM RESULTATS ORDER BY 1")),
              (QStringList{QStringLiteral("E1|S1|1|11|22|4500"), QStringLiteral("E2|S1|0|0|0|7")}));
}

// A value is its element's own text, however the file writes it.
TEST_F(SatelliteTest, AValueIsItsElementsOwnText)
{
    // The code is 9899, which takes any text, so a value such as <4&500 is judged on how it was
    // read and not refused for its form. The encoding is only declared: the bytes of the value go
    // in as given. A prefix is passed with its colon, "s:", which chopped(1) removes to declare
    // xmlns:s.
    const auto file = [](const QByteArray &encoding, const QByteArray &valeur, const QByteArray &prefix = {}) {
        const QByteArray ns = prefix.isEmpty() ? QByteArray() : " xmlns:" + prefix.chopped(1) + "=\"urn:obrix\"";
        return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n<" + prefix + "SATELLITE" + ns + "><" + prefix +
               "CHAMPIONNAT><" + prefix + "IDENTIFIANT>10</" + prefix + "IDENTIFIANT><" + prefix + "STRUCTURE>S1</" +
               prefix + "STRUCTURE></" + prefix + "CHAMPIONNAT><" + prefix + "RESULTAT><" + prefix +
               "NUMEC_ELEVE>E1</" + prefix + "NUMEC_ELEVE><" + prefix + "STRUCTURE>S1</" + prefix + "STRUCTURE><" +
               prefix + "COMPETITION>1</" + prefix + "COMPETITION><" + prefix + "EPREUVE>11</" + prefix + "EPREUVE><" +
               prefix + "TYPE>9899</" + prefix + "TYPE>" + valeur + "</" + prefix + "RESULTAT></" + prefix +
               "SATELLITE>";
    };
    // In the first case the CDATA gives <4, &amp; gives &, then come 5, &#48; which is 0, and 0;
    // the line break at the end is trimmed, leaving <4&500. In the second, 45 and 00 are joined
    // around X, whose 99 and 1 are dropped. Byte 80 is the euro sign in Windows-1252 but not in
    // ISO-8859-1, so the two encodings must be told apart.
    const struct {
        const char *what;
        QByteArray xml;
        QString valeur;
    } cases[] = {
        {"in pieces", file("UTF-8", "<VALEUR><![CDATA[<4]]>&amp;5&#48;0\r\n</VALEUR>"), QStringLiteral("<4&500")},
        {"deeper elements left out", file("UTF-8", "<VALEUR>45<X>99<Y>1</Y></X>00</VALEUR>"), QStringLiteral("4500")},
        {"the first of two", file("UTF-8", "<VALEUR>1</VALEUR><VALEUR>2</VALEUR>"), QStringLiteral("1")},
        {"Latin-1", file("ISO-8859-1", "<VALEUR>4\xe9</VALEUR>"), QStringLiteral("4é")},
        {"Windows-1252", file("windows-1252", "<VALEUR>4\xe9\x80</VALEUR>"), QStringLiteral("4é€")},
        {"names in a namespace", file("UTF-8", "<s:VALEUR>4500</s:VALEUR>", "s:"), QStringLiteral("4500")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        // ASSERT rather than EXPECT: once a file is refused the query below has no row to compare.
        ASSERT_EQ(TSatelliteResultatsImportXML::importFile(writeFile(c.xml), &error),
                  TSatelliteResultatsImportXML::sl_Importe)
            << error.toStdString();
        EXPECT_EQ(queryRows(QStringLiteral("SELECT NUMEC_ELEVE, VALEUR_RESULTAT FROM RESULTATS")),
                  QStringList{QStringLiteral("E1|") + c.valeur});
        // All the cases write the same result of E1. Left in place, it would differ from the next
        // file's value and bring up the question about replacing it.
        iAccessDB->execSQL(QStringLiteral("DELETE FROM RESULTATS"));
    }
}

// A value is checked against the form its code's sport gave it: a text where a number is kept, or a clock's reading
// where a date and time is, refuses the file with its line, nothing written. A text code takes any text.
TEST_F(SatelliteTest, AValueOfAnotherFormThanItsCodeIsRefusedWithItsLine)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SATELLITE>\n"
                            "<CHAMPIONNAT><IDENTIFIANT>10</IDENTIFIANT><STRUCTURE>S1</STRUCTURE></CHAMPIONNAT>\n"
                            "<RESULTAT><NUMEC_ELEVE>E2</NUMEC_ELEVE><STRUCTURE>S1</STRUCTURE><COMPETITION>1"
                            "</COMPETITION><EPREUVE>12</EPREUVE><TYPE>22</TYPE><VALEUR>4500</VALEUR></RESULTAT>\n";
    // The structure can be changed so that the same bad value is tried again in a row of S9, which
    // is passed over before its value is looked at.
    const auto file = [&head](const char *type, const char *valeur, const char *structure = "S1") {
        return head + "<RESULTAT>\n<NUMEC_ELEVE>E1</NUMEC_ELEVE><STRUCTURE>" + structure +
               "</STRUCTURE><COMPETITION>1</COMPETITION><EPREUVE>11</EPREUVE><TYPE>" + type + "</TYPE><VALEUR>" +
               valeur + "</VALEUR></RESULTAT>\n</SATELLITE>";
    };
    const QString entier = QStringLiteral("n'est pas un nombre entier");
    const QString dateHeure = QStringLiteral("n'est pas une date et heure AAAAMMJJhhmmsszzz");
    // For code 22 the file holds bare digits: a time as the grid shows it, 1'05"00 or 45.00, is
    // refused. 99999999999 is made of digits too but does not fit a 32-bit integer. Empty is
    // taken, and spaces around a number are trimmed. For code 2, 20241120101000000 is 20 November
    // 2024 at 10:10, while 20241320101000000 has the right length and a month 13.
    const struct {
        const char *type;
        const char *valeur;
        QString faute; // empty: taken
    } cases[] = {
        {"22", "4500", {}},
        {"22", "", {}},
        {"22", " -9999 ", {}},
        {"22", "1'05\"00", entier},
        {"22", "45.00", entier},
        {"22", "99999999999", entier},
        {"12", "abc", entier},
        {"2", "20241120101000000", {}},
        {"2", "10:10", dateHeure},
        {"2", "20241320101000000", dateHeure},
        {"211", "1001:21!-9999;21!-9999;-9999!-9999;:2", {}},
        {"10211", "1001:21!-9999;21!-9999;-9999!-9999;:2", {}},
        {"10205", "A", entier},
        {"130", "3+;12;45", {}},
        {"9899", "SAUTS", {}},
        {"9993", "oui", entier},
        {"1", "12b", entier},
        {"0", "libre", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " / " + c.valeur);
        // Only E1's row is read back, since the head always brings one of E2. The expected text is
        // trimmed: " -9999 " is stored as -9999, and the empty value still gives a row, holding an
        // empty text.
        expectValeurLue(file(c.type, c.valeur), c.valeur, c.faute,
                        QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = 'E1'"),
                        {QString::fromUtf8(c.valeur).trimmed()});
    }
    QString error;
    EXPECT_EQ(TSatelliteResultatsImportXML::importFile(writeFile(file("22", "45.00")), &error),
              TSatelliteResultatsImportXML::sl_Erreur);
    EXPECT_EQ(error, QStringLiteral("Ligne 5 : la valeur \"45.00\" du résultat de code 22 (NATATION_FINALE_A_PERFS) de "
                                    "l'élève \"E1\" n'est pas un nombre entier. Le fichier n'est pas importé : "
                                    "exportez-le de nouveau depuis le poste satellite."));
    // a row of another structure is not taken, whatever it holds
    EXPECT_EQ(TSatelliteResultatsImportXML::importFile(writeFile(file("22", "45.00", "S9")), &error),
              TSatelliteResultatsImportXML::sl_Importe)
        << error.toStdString();
}

// A value is checked as strictly as its grid would take it: a time within the event's range, a place from 1, a state
// swimming knows. The first bad one refuses the file with its line, nothing written; a file of good values is taken.
TEST_F(SatelliteTest, AValueNoGridWouldTakeIsRefusedWithItsLine)
{
    // an event whose label gives its distance: 10'00"00 at most
    epreuve(2, QStringLiteral("50m NL"), 21, QStringLiteral("50m NL"));
    const auto file = [](const char *type, const char *valeur, const char *epreuve = "11") {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SATELLITE>\n"
                          "<CHAMPIONNAT><IDENTIFIANT>10</IDENTIFIANT><STRUCTURE>S1</STRUCTURE></CHAMPIONNAT>\n"
                          "<RESULTAT><NUMEC_ELEVE>E2</NUMEC_ELEVE><STRUCTURE>S1</STRUCTURE><COMPETITION>1"
                          "</COMPETITION><EPREUVE>12</EPREUVE><TYPE>12</TYPE><VALEUR>4500</VALEUR></RESULTAT>\n"
                          "<RESULTAT>\n<NUMEC_ELEVE>E1</NUMEC_ELEVE><STRUCTURE>S1</STRUCTURE><COMPETITION>") +
               (epreuve == QByteArray("11") ? "1" : "2") + "</COMPETITION><EPREUVE>" + epreuve + "</EPREUVE><TYPE>" +
               type + "</TYPE><VALEUR>" + valeur + "</VALEUR></RESULTAT>\n</SATELLITE>";
    };
    const QString perf = QStringLiteral("n'est pas une performance que la grille de saisie accepte");
    const QString place = QStringLiteral("n'est pas une place : une place est un nombre entier de 1 à 99999");
    const QString etat = QStringLiteral("n'est pas un état que ce sport connaît");
    // 12 the heat's time, 13 its place, 14 its state; 22, 23, 24 the final A's
    const struct {
        const char *type;
        const char *valeur;
        QString faute; // empty: taken
    } cases[] = {
        {"12", "4500", {}},        {"12", "5", {}},
        {"12", "0", {}},           {"12", "-9999", {}},
        {"12", "-5", perf},        {"12", "2147483647", perf},
        {"12", "+38", perf},       {"22", "-1", perf},
        {"12", "999999999", perf}, {"13", "1", {}},
        {"23", "42", {}},          {"13", "0", {}},
        {"13", "-3", place},       {"13", "999999999", place},
        {"36", "+2", place},       {"14", "2", {}},
        {"24", "8", {}},           {"14", "0", {}},
        {"14", "99", etat},        {"14", "-1", etat},
        {"24", "5", etat},         {"15", "3", {}}, // a state's reason is a number like any other
    };
    // Zero and -9999 pass as times though no clock gives them, while -5 and -1 do not. 2147483647
    // still fits a 32-bit integer, so its refusal comes from the range and not from an overflow.
    // "+38" and "+2" would convert to numbers, yet are refused because of the sign. For a state,
    // 1, 2, 3, 8 and 0 are known, so 5 is refused although it lies between them.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " / " + c.valeur);
        // a value taken: the whole file
        expectValeurLue(file(c.type, c.valeur), c.valeur, c.faute,
                        QStringLiteral("SELECT NUMEC_ELEVE, TYPE_RESULTAT, VALEUR_RESULTAT FROM RESULTATS ORDER BY 1"),
                        {QStringLiteral("E1|%1|%2").arg(QString::fromUtf8(c.type), QString::fromUtf8(c.valeur)),
                         QStringLiteral("E2|12|4500")});
    }
    QString error;
    EXPECT_EQ(TSatelliteResultatsImportXML::importFile(writeFile(file("14", "99")), &error),
              TSatelliteResultatsImportXML::sl_Erreur);
    // Compared whole because the list of states is part of the help given. Non partant appears
    // under two codes, 3 and 8, and both must be listed with their numbers.
    EXPECT_EQ(error, QStringLiteral("Ligne 5 : la valeur \"99\" du résultat de code 14 (NATATION_SERIE_ETAT) de "
                                    "l'élève \"E1\" n'est pas un état que ce sport connaît : Abandon (1), "
                                    "Disqualifié (2), Non partant (3), Non partant (8), ou 0 pour aucun état. Le "
                                    "fichier n'est pas importé : exportez-le de nouveau depuis le poste satellite."));
    // the event's range, as its grid's hint gives it
    EXPECT_EQ(TSatelliteResultatsImportXML::importFile(writeFile(file("12", "100001", "21")), &error),
              TSatelliteResultatsImportXML::sl_Erreur);
    // The digits read as minutes, seconds and hundredths, not as a count of hundredths: 100000 is
    // 10'00"00, the limit itself, and is taken below, while 100001 is 10'00"01 and is refused. The
    // pair fixes the limit as included.
    EXPECT_EQ(error, QStringLiteral("Ligne 5 : la valeur \"100001\" du résultat de code 12 (NATATION_SERIE_PERFS) de "
                                    "l'élève \"E1\" n'est pas une performance que la grille de saisie accepte pour "
                                    "50m NL (Temps : 38\"52, 38.52 ou 3852, 1'05\"30 ou 1:05.30 — de 0\"01 à "
                                    "10'00\"00, en chiffres seuls dans le fichier). Le fichier n'est pas importé : "
                                    "exportez-le de nouveau depuis le poste satellite."));
    EXPECT_EQ(TSatelliteResultatsImportXML::importFile(writeFile(file("12", "100000", "21")), &error),
              TSatelliteResultatsImportXML::sl_Importe)
        << error.toStdString();
}

// One result given twice with two values cannot say which to keep: the file is refused naming both lines. The same
// value twice is one result.
TEST_F(SatelliteTest, AResultGivenTwiceWithTwoValuesIsRefusedNamingBothLines)
{
    // The code is always 12, so two results are the same one when student and event match; the
    // competition does not change either.
    const auto resultat = [](const char *eleve, const char *epreuve, const char *valeur) {
        return QByteArray("<RESULTAT><NUMEC_ELEVE>") + eleve +
               "</NUMEC_ELEVE><STRUCTURE>S1</STRUCTURE><COMPETITION>1</COMPETITION><EPREUVE>" + epreuve +
               "</EPREUVE><TYPE>12</TYPE><VALEUR>" + valeur + "</VALEUR></RESULTAT>\n";
    };
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SATELLITE>\n"
                            "<CHAMPIONNAT><IDENTIFIANT>10</IDENTIFIANT><STRUCTURE>S1</STRUCTURE></CHAMPIONNAT>\n";
    const QStringList before = dump();
    QString error;
    EXPECT_EQ(TSatelliteResultatsImportXML::importFile(
                  writeFile(head + resultat("E1", "11", "761") + resultat("E2", "11", "4242") +
                            resultat("E1", "12", "4242") + resultat("E1", "11", "4242") + "</SATELLITE>"),
                  &error),
              TSatelliteResultatsImportXML::sl_Erreur);
    EXPECT_EQ(error, QStringLiteral("Lignes 4 et 7 : le résultat de code 12 (NATATION_SERIE_PERFS) de l'élève \"E1\" "
                                    "(compétition 1, épreuve 11) y est deux fois, avec deux valeurs, \"761\" puis "
                                    "\"4242\" : on ne peut savoir laquelle garder. Le fichier n'est pas importé : "
                                    "exportez-le de nouveau depuis le poste satellite."));
    EXPECT_EQ(dump(), before) << "nothing written";

    // The two values are compared once trimmed, so " 761 " repeats 761 and does not contradict it.
    // A single row must come out.
    EXPECT_EQ(
        TSatelliteResultatsImportXML::importFile(
            writeFile(head + resultat("E1", "11", "761") + resultat("E1", "11", " 761 ") + "</SATELLITE>"), &error),
        TSatelliteResultatsImportXML::sl_Importe)
        << error.toStdString();
    EXPECT_EQ(queryRows(QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS")), QStringList{QStringLiteral("761")});
}

// A file the XML reader cannot read is refused in French, saying what is wrong, where, and what to do.
TEST_F(SatelliteTest, AMalformedFileIsToldInFrench)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SATELLITE>\n"
                            "<CHAMPIONNAT><IDENTIFIANT>10</IDENTIFIANT><STRUCTURE>S1</STRUCTURE></CHAMPIONNAT>\n";
    const QByteArray resultat = "<RESULTAT><NUMEC_ELEVE>E1</NUMEC_ELEVE><STRUCTURE>S1</STRUCTURE><COMPETITION>1"
                                "</COMPETITION><EPREUVE>11</EPREUVE><TYPE>22</TYPE>";
    // <VALEUR> ends at column 136. Cut after 45, the file stops at 138, so the next column, 139,
    // is named. In 4<5 the same 139 is the 5, the first character that cannot follow a <. The two
    // references start at 138, after the 4. In </RESULTA>, column 150 is the first letter of the
    // wrong name.
    const struct {
        const char *what;
        QByteArray xml;
        const char *says; // after "Le fichier XML est illisible à la ligne "
    } cases[] = {
        {"cut short", head + resultat + "<VALEUR>45",
         "4, colonne 139 : il s'arrête au milieu d'un élément, comme un fichier coupé"},
        {"a stray <", head + resultat + "<VALEUR>4<5</VALEUR></RESULTAT>\n</SATELLITE>",
         "4, colonne 139 : une balise est mal écrite ou un caractère est interdit à cet endroit"},
        {"a tag closed by another", head + resultat + "<VALEUR>45</VALEUR></RESULTA>\n</SATELLITE>",
         "4, colonne 150 : une balise fermante ne correspond pas à la balise ouverte"},
        {"an entity of HTML", head + resultat + "<VALEUR>4&nbsp;5</VALEUR></RESULTAT>\n</SATELLITE>",
         "4, colonne 138 : une référence « &...; » ne désigne aucun caractère connu"},
        {"a control character", head + resultat + "<VALEUR>4&#1;5</VALEUR></RESULTAT>\n</SATELLITE>",
         "4, colonne 138 : une référence de caractère « &#...; » désigne un caractère interdit"},
        {"after the root", head + "</SATELLITE>\n<SATELLITE/>",
         "5, colonne 1 : du contenu suit la fin de l'élément SATELLITE"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = dump();
        QString error;
        EXPECT_EQ(TSatelliteResultatsImportXML::importFile(writeFile(c.xml), &error),
                  TSatelliteResultatsImportXML::sl_Erreur);
        // The whole sentence is compared, so no English text of the XML reader can slip in before
        // or after the French.
        EXPECT_EQ(error,
                  QStringLiteral("Le fichier XML est illisible à la ligne ") + QString::fromUtf8(c.says) +
                      QStringLiteral(". Il n'est pas importé : exportez-le de nouveau depuis le poste satellite."));
        EXPECT_EQ(dump(), before) << "nothing written";
    }
}

// The file is written as it is read: what decides comes from anywhere in it.
TEST_F(SatelliteTest, WhatComesLaterInTheFileStillDecides)
{
    // Two lines only, without the championship, so that each case can place it before or after the
    // results. The line numbers expected below are counted from here.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SATELLITE>\n";
    const QByteArray championnat =
        "<CHAMPIONNAT><IDENTIFIANT>10</IDENTIFIANT><STRUCTURE>S1</STRUCTURE></CHAMPIONNAT>\n";
    // Each result has its own code, from 1000 to 3999, so none repeats another and all 3000 must
    // be stored. Student and event alternate together: i = 0 gives E1, event 11, code 1000, and i
    // = 1 gives E2, event 12, code 1001.
    QByteArray results;
    for (int i = 0; i < 3000; ++i)
        results += "<RESULTAT><NUMEC_ELEVE>E" + QByteArray::number(1 + i % 2) +
                   "</NUMEC_ELEVE><STRUCTURE>S1</STRUCTURE><COMPETITION>1</COMPETITION><EPREUVE>" +
                   QByteArray::number(11 + i % 2) + "</EPREUVE><TYPE>" + QByteArray::number(1000 + i) +
                   "</TYPE><VALEUR>4500</VALEUR></RESULTAT>\n";
    // The result comes before the ELEVE that creates its student. An unknown student can therefore
    // not be refused where his result is read, only once the rest of the file is known.
    const QByteArray lateStudent = "<RESULTAT><NUMEC_ELEVE>L9</NUMEC_ELEVE><STRUCTURE>S1</STRUCTURE><COMPETITION>1"
                                   "</COMPETITION><EPREUVE>11</EPREUVE><TYPE>22</TYPE><VALEUR>61</VALEUR></RESULTAT>\n"
                                   "<ELEVE><NUMEC>L9</NUMEC><NOM>Hébert</NOM><DATE_NAISSANCE>03/02/2011"
                                   "</DATE_NAISSANCE><GENRE>2</GENRE></ELEVE>\n";
    // When a file has two faults, the order in the file does not decide alone: an unreadable XML
    // wins over the earlier "dix", and a tag too long wins over an earlier bad tag or bad
    // encoding. Lines: with the championship on 3 and the cut tag on 4, the results fill 5 to 3004
    // and the long tag is on 3005. Without the cut tag they end on 3003, and the bad encoding is
    // on 3004.
    const TFileCase cases[] = {
        {"the championship named after the results", head + results + championnat + "</SATELLITE>",
         TSatelliteResultatsImportXML::sl_Importe, ""},
        {"another championship named after the results",
         head + results + "<CHAMPIONNAT><IDENTIFIANT>11</IDENTIFIANT></CHAMPIONNAT></SATELLITE>",
         TSatelliteResultatsImportXML::sl_AutreChampionnat, ""},
        {"a student created after his result", head + championnat + results + lateStudent + "</SATELLITE>",
         TSatelliteResultatsImportXML::sl_Importe, ""},
        {"a wrong value after thousands of results, then a cut file",
         head + championnat + results + "<CHAMPIONNAT><IDENTIFIANT>dix</IDENTIFIANT></CHAMPIONNAT>",
         TSatelliteResultatsImportXML::sl_Erreur, "illisible"},
        {"a cut tag early, a tag too long late",
         head + championnat + "<RESULTAT><NUMEC_ELEVE>E1</NUMEC_ELEVE></RESULT>\n" + results + "<X" +
             QByteArray(5000, ' ') + "/></SATELLITE>",
         TSatelliteResultatsImportXML::sl_Erreur, "élément démesuré (ligne 3005"},
        {"a wrong encoding before a tag too long",
         head + championnat + "<ELEVE><NOM>H\xe9</NOM></ELEVE>\n" + results + "<X" + QByteArray(5000, ' ') +
             "/></SATELLITE>",
         TSatelliteResultatsImportXML::sl_Erreur, "élément démesuré"},
        {"a wrong encoding after thousands of results", head + championnat + results + "<ELEVE><NOM>H\xe9</NOM>",
         TSatelliteResultatsImportXML::sl_Erreur, "autre encodage (ligne 3004)"},
    };
    for (const TFileCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Taken again for each case: the student L9 created by one of them stays in the database,
        // since only the results are emptied at the end of a turn.
        const QStringList before = dump();
        QString error;
        const auto lecture = TSatelliteResultatsImportXML::importFile(writeFile(c.xml), &error);
        EXPECT_EQ(lecture, c.lecture) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << error.toStdString();
        // The late student adds his own result to the 3000. A refusal, on the other hand, must
        // undo everything, even when the reason comes after the last of them.
        if (lecture == TSatelliteResultatsImportXML::sl_Importe)
            EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM RESULTATS")).value(0).toInt(),
                      QString::fromUtf8(c.what).contains(QStringLiteral("student")) ? 3001 : 3000);
        else
            EXPECT_EQ(dump(), before) << "nothing written";
        iAccessDB->execSQL(QStringLiteral("DELETE FROM RESULTATS"));
    }
}

TEST_F(SatelliteTest, FuzzedFilesAreTakenWholeOrNotAtAll)
{
    // Small but complete: a championship, a student to create, and results for two known students
    // and for the new one, so a change can fall on each kind of element. The loops below give
    // three students in two events, six results.
    QByteArray valid = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SATELLITE>\n<CHAMPIONNAT><IDENTIFIANT>10"
                       "</IDENTIFIANT><STRUCTURE>S1</STRUCTURE></CHAMPIONNAT>\n"
                       "<ELEVE><NUMEC>L9</NUMEC><NOM>Hébert</NOM><PRENOM>Zoé</PRENOM><DATE_NAISSANCE>03/02/2011"
                       "</DATE_NAISSANCE><GENRE>2</GENRE></ELEVE>\n";
    for (const char *numec : {"E1", "E2", "L9"})
        for (const char *epreuve : {"11", "12"})
            valid += QByteArray("<RESULTAT><NUMEC_ELEVE>") + numec +
                     "</NUMEC_ELEVE><STRUCTURE>S1</STRUCTURE><COMPETITION>1</COMPETITION><EPREUVE>" + epreuve +
                     "</EPREUVE><TYPE>22</TYPE><VALEUR>4500</VALEUR></RESULTAT>\n";
    valid += "</SATELLITE>";
    // Each pair puts a wrong text in place of a right one, aimed at a given check: a number too
    // big or not a number, another date form, an unknown student, a tag of 9000 spaces. The left
    // side must match the valid file exactly, so a change to that file has to be carried over
    // here.
    TFuzz fuzz(valid, {
                          {"<VALEUR>4500", "<VALEUR>" + TFuzz::huge(5000)},
                          {"<NOM>Hébert", "<NOM>" + TFuzz::huge(200000, 'x')},
                          {"<COMPETITION>1<", "<COMPETITION>99999999999999999999<"},
                          {"<TYPE>22", "<TYPE>vingt-deux"},
                          {"<IDENTIFIANT>10", "<IDENTIFIANT>1e1"},
                          {"<DATE_NAISSANCE>03/02/2011", "<DATE_NAISSANCE>2011-02-03"},
                          {"<CHAMPIONNAT>", "<CHAMPIONNAT a=\"1\" " + QByteArray(9000, ' ') + ">"},
                          {"<NUMEC_ELEVE>E2", "<NUMEC_ELEVE>Z9"},
                          {"encoding=\"UTF-8\"", "encoding=\"UTF-8\" standalone=\"maybe\""},
                      });
    // the valid file itself is taken
    QString error;
    // If the starting file were refused, refusals of its variants would prove nothing. It also
    // fills the database, so the variants run against existing rows that a failed import could
    // damage.
    ASSERT_EQ(TSatelliteResultatsImportXML::importFile(writeFile(valid), &error),
              TSatelliteResultatsImportXML::sl_Importe)
        << error.toStdString();
    QStringList before = dump();
    int imported = 0;
    for (int i = 0; i < 300; ++i) {
        const TFuzz::TVariant v = fuzz.next();
        SCOPED_TRACE(QStringLiteral("variante %1 : ").arg(i).toStdString() + v.describe().toStdString());
        // A message left by an earlier variant would otherwise satisfy the check that a refusal
        // gives its reason.
        error.clear();
        const auto lecture = TSatelliteResultatsImportXML::importFile(writeFile(v.data), &error);
        if (lecture == TSatelliteResultatsImportXML::sl_Importe) {
            // only a whole file is taken: its root is closed
            EXPECT_NE(v.kind, TFuzz::fk_Tronque);
            // Trimmed first, because white space after the root is allowed in XML and a variant
            // may have added some.
            EXPECT_TRUE(v.data.trimmed().endsWith("</SATELLITE>"));
            ++imported;
            // A variant that is taken may have changed values, so the state the next refusal must
            // preserve is the one after it.
            before = dump();
        } else {
            EXPECT_FALSE(error.isEmpty());
            EXPECT_EQ(dump(), before) << "nothing written";
        }
    }
    // Without this the loop would also pass if the import refused all 300 variants.
    EXPECT_GT(imported, 0) << "some variants stay valid";
}

TEST_F(SatelliteTest, ALargeFileIsReadUnderAWaitBoxWithItsProgress)
{
    QByteArray big = "<SATELLITE><CHAMPIONNAT><IDENTIFIANT>10</IDENTIFIANT><STRUCTURE>S1</STRUCTURE></CHAMPIONNAT>";
    // Elements the import does not know: they give the reader more than 6 MB to go through without
    // writing a row, so the bar can only move with the reading.
    while (big.size() < 6 * 1024 * 1024)
        big += "<INCONNU><X>1</X></INCONNU>\n";
    big += "</SATELLITE>";
    TNullWaitBox box;
    setWaitBox(&box);
    QString error;
    const auto lecture = TSatelliteResultatsImportXML::importFile(writeFile(big), &error);
    // The box is a local of this test. It is taken away before the checks, so that nothing can
    // still use it once the test ends.
    setWaitBox(nullptr);
    EXPECT_EQ(lecture, TSatelliteResultatsImportXML::sl_Importe) << error.toStdString();
    EXPECT_EQ(box.title, QStringLiteral("Import satellite"));
    // The bar counts in percent, whatever the size of the file.
    EXPECT_EQ(box.maximum, 100);
    EXPECT_GT(box.position, 50) << "the bar moved with the reading";
    EXPECT_EQ(box.nShowCount, 0) << "and is gone at the end";
}

TEST_F(SatelliteTest, BackupEvenWhenTheChoiceIsCancelledAndNoPartialFile)
{
    // An empty path is how the choice tells that it was cancelled. The backup is made before the
    // file is asked for, so it exists even though the import goes no further.
    fileChoice().open = [](const QString &, const QString &) { return QString(); };
    EXPECT_FALSE(TSatelliteResultatsImportXML::import());
    const QStringList backups = QDir(QFileInfo(databasePath()).absolutePath())
                                    .entryList({QStringLiteral("OBRIX.FDB-avant_import_donnees-*.fdb")}, QDir::Files);
    EXPECT_EQ(backups.size(), 1);
    // The backups lie beside the test database. Left there, they would be counted by the next test
    // or run that expects exactly one.
    for (const QString &b : backups)
        QFile::remove(QFileInfo(databasePath()).absoluteDir().filePath(b));

    // no championship: a message and no file
    resetCurrentChampionnat();
    // The flag shows the order inside generate(): the missing championship must be reported before
    // the user is asked where to save. The path returned would be usable, so an export that did
    // ask would go on and be noticed.
    bool asked = false;
    fileChoice().save = [&](const QString &, const QString &, const QString &) {
        asked = true;
        return QDir(echange()).filePath(QStringLiteral("x.xml"));
    };
    EXPECT_FALSE(TSatelliteResultatsExportXML::generate());
    EXPECT_FALSE(asked);
    EXPECT_TRUE(dialogs.messages.contains(QStringLiteral("Aucun championnat n'est configuré sur le poste !")));

    // a write that fails leaves nothing behind
    championnat(cs_NatationElite);
    // The championship was set again just above, so the failure can only come from the folder
    // "absent", which does not exist. The export must neither create it nor leave a file.
    QString error;
    const QString folder = QDir(echange()).filePath(QStringLiteral("absent/x.xml"));
    EXPECT_FALSE(TSatelliteResultatsExportXML::writeFile(folder, &error));
    EXPECT_FALSE(QFile::exists(folder));
    EXPECT_TRUE(
        TSatelliteResultatsExportXML::defaultFileName().endsWith(QStringLiteral("_Resultats_Satellite_Arenov.xml")));
    // A name may not begin with a digit nor contain a space, and the XML standard reserves names
    // that begin with xml, which would otherwise look correct.
    EXPECT_FALSE(isXmlElementName(QStringLiteral("1A")));
    EXPECT_FALSE(isXmlElementName(QStringLiteral("A B")));
    EXPECT_FALSE(isXmlElementName(QStringLiteral("xmlA")));
    EXPECT_TRUE(isXmlElementName(QStringLiteral("NOMBRE_COULOIRS")));
}

// The export to a disk that fills: the old file stays, the message says why
// in French (never "Unknown error").
TEST_F(SatelliteTest, ExportToAFullDiskKeepsTheOldFileAndSaysWhy)
{
    const QString file = QDir(echange()).filePath(QStringLiteral("resultats.xml"));
    ASSERT_TRUE(writeOldFile(file));
    // The save choice answers with the path of the old file, so the export is asked to replace it;
    // another path would leave it intact whatever happened.
    fileChoice().save = [&](const QString &, const QString &, const QString &) { return file; };
    // Set up after the old file is written, or that write would meet the limit too. The message
    // expected below is built from the same 100, so the two must change together.
    TDiskFillsAfter disk(100);
    EXPECT_FALSE(TSatelliteResultatsExportXML::generate());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().startsWith(
        QStringLiteral("Erreur pendant l'export des résultats pour le poste CENTRAL !\r\n") +
        diskFullMessage(file, 100)))
        << dialogs.messages.front().toStdString();
    EXPECT_FALSE(dialogs.messages.front().contains(QStringLiteral("Unknown")));
    // Byte for byte the old content: the export may touch its target only once the new file is
    // complete. Opening it for writing straight away would have emptied it.
    EXPECT_EQ(fileBytes(file), kAncienFichier);
}

// Another post imports while this one exports: its commit comes between the
// export's reads (after the programme, before the results), and the file
// still holds one state of the database, here the one before the import.
TEST_F(SatelliteTest, AnExportDuringAnImportHoldsOneStateOfTheDatabase)
{
    recProgrammePrevisionnelRow row{1, 11, 1, 1, 0, QStringLiteral("20250514090000"), 1, QStringLiteral("avant"), {}};
    // Changes the programme and both results together. The export reads them at different moments,
    // so a file that mixed two states would show one state's programme with the other's values.
    const auto etat = [&](const QString &horaire, const QString &commentaire, int valeur) {
        row.date_heure_debut = horaire;
        row.commentaire = commentaire;
        insertOrUpdateProgrammePrevisionnel(S, CHAMPIONNAT, row, false);
        resultat(QStringLiteral("E1"), 1, 11, 22, valeur);
        resultat(QStringLiteral("E2"), 1, 11, 22, valeur + 1);
    };
    // The file's bytes are compared as they are, which relies on two exports of one state being
    // identical. Anything that varied from one export to the next, such as the time of writing,
    // would break the test.
    const auto contenu = [&](const QString &nom) {
        QString error;
        const QString file = QDir(echange()).filePath(nom);
        EXPECT_TRUE(TSatelliteResultatsExportXML::writeFile(file, &error)) << error.toStdString();
        return fileBytes(file);
    };
    // the file another post sends
    etat(QStringLiteral("20250514100000"), QStringLiteral("après"), 4200);
    // Only the file matters here, not the bytes returned. The database is then set back to the
    // earlier state, so importing this file later is a real change: 5100 becomes 4200 and "avant"
    // becomes "après".
    contenu(QStringLiteral("import.xml"));
    etat(QStringLiteral("20250514090000"), QStringLiteral("avant"), 5100);
    const QByteArray avant = contenu(QStringLiteral("avant.xml"));

    const QString base = databasePath();
    const QString import = QDir(echange()).filePath(QStringLiteral("import.xml"));
    QString importError;
    dialogs.answers << mrYes; // the file of no known export replaces this post's values
    // Starts as a failure, so a hook that was never reached cannot pass for an import that
    // succeeded.
    TSatelliteResultatsImportXML::eLecture lecture = TSatelliteResultatsImportXML::sl_Erreur;
    int imports = 0;
    // The counter goes up only at the named point, since the first condition ends the test for the
    // others. Later passages there return at once but are still counted, so the check for exactly
    // one import also shows that the point was met once.
    setInterruptionHook([&](const QString &point) {
        if (point != QLatin1String("export.satellite.programme") || imports++ > 0)
            return;
        // the other post: a connection of its own, its import committed before this export reads on
        std::thread autrePoste([&] {
            TThreadAccessDB db(base);
            lecture = TSatelliteResultatsImportXML::importFile(import, &importError);
        });
        // Joined inside the hook: the export stays stopped at its point until the other connection
        // has finished. Without the wait the commit could come after the results were read, and
        // the test would pass without testing anything.
        autrePoste.join();
    });
    const QByteArray pendant = contenu(QStringLiteral("pendant.xml"));
    // Removed before the next export, which must run undisturbed, and before the locals it
    // captures by reference go away.
    setInterruptionHook(nullptr);
    ASSERT_EQ(imports, 1);
    ASSERT_EQ(lecture, TSatelliteResultatsImportXML::sl_Importe) << importError.toStdString();
    // what the export reads once the import is committed: programme and results changed
    const QByteArray ensuite = contenu(QStringLiteral("ensuite.xml"));
    // Proves that the import really changed what an export writes. If the two were equal, the
    // comparison at the end would hold whichever state the interrupted export had read.
    ASSERT_NE(ensuite, avant);
    EXPECT_TRUE(ensuite.contains("<VALEUR>4200</VALEUR>") && ensuite.contains("après")) << ensuite.constData();
    // the export the commit came in the middle of holds the state before it, whole
    EXPECT_EQ(pendant, avant) << pendant.constData();
}

// Two posts import the same rows at once: the first holds them until the
// second has given up waiting for them (the engine's lock time-out). The
// second is refused whole, and told so in French; the first then commits.
TEST_F(SatelliteTest, TwoImportsOfTheSameRowsAtOnceRefuseTheSecondInFrench)
{
    // Three pairs of values tell who wrote last: 5100 and 5200 are in the file, 4100 and 4200 are
    // committed in the database, and the first post writes 6100 and 6200. The last pair must be
    // the one that remains.
    resultat(QStringLiteral("E1"), 1, 11, 22, 5100);
    resultat(QStringLiteral("E2"), 1, 11, 22, 5200);
    const QString file = writeSatelliteFile();
    resultat(QStringLiteral("E1"), 1, 11, 22, 4100);
    resultat(QStringLiteral("E2"), 1, 11, 22, 4200);
    const QString base = databasePath();
    // Two signals fix the order: tient says that the first post holds both rows, secondFini that
    // the import has given its answer. Waiting for a fixed time instead would make the result
    // depend on the machine's speed.
    std::promise<void> tient, secondFini;
    std::thread premier([&] {
        TThreadAccessDB db(base);
        auto tr = db.db().startTransaction();
        // Run by hand instead of through an import, because the transaction has to stay open
        // between the writes and the commit. Both rows are written before the signal, so whichever
        // the second post tries first is already held.
        fb::TFbStatement upsert(*tr, sqlInsertOrUpdateResultat());
        upsert.execute({QStringLiteral("E1"), S, 1, 11, 22, QStringLiteral("6100")});
        upsert.execute({QStringLiteral("E2"), S, 1, 11, 22, QStringLiteral("6200")});
        tient.set_value();
        secondFini.get_future().wait();
        tr->commit();
    });
    // Without this wait the import could reach the rows first and succeed, leaving the first post
    // to be the one that waits.
    tient.get_future().wait();
    QString error;
    dialogs.answers << mrYes; // the file of no known export replaces this post's values
    const auto lecture = TSatelliteResultatsImportXML::importFile(file, &error);
    // Given before any check. The first thread waits for it to commit, and a std::thread destroyed
    // before it is joined ends the whole program, so both steps come before anything that could
    // leave the test.
    secondFini.set_value();
    premier.join();
    EXPECT_EQ(lecture, TSatelliteResultatsImportXML::sl_Erreur);
    EXPECT_EQ(error, QStringLiteral("Un autre poste enregistre en ce moment les mêmes résultats : aucune donnée de ce "
                                    "fichier n'a été importée. Réessayez dans quelques instants."));
    // the first post's rows, nothing of the second
    EXPECT_EQ(queryRows(QStringLiteral("SELECT NUMEC_ELEVE, VALEUR_RESULTAT FROM RESULTATS WHERE TYPE_RESULTAT = 22"
                                       " ORDER BY 1")),
              (QStringList{QStringLiteral("E1|6100"), QStringLiteral("E2|6200")}));
}

} // namespace

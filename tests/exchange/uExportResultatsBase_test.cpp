/*
 * Checks the text pieces that build the JSON results export: ranks, entry ids, student blocks,
 * coordinator members, team rankings, and the file they can be saved to. Most pieces are compared
 * character by character with expected text, spacing included; others are read back by Qt's JSON
 * reader, where content matters more than layout. The fixture opens a cross championship and sets
 * the user number to U1 before each of its tests. Session, user and clock are global state, so a
 * test that changes them relies on the fixture or on its own reset.
 */
#include "exchange/uExportResultatsBase.h"

#include "core/uClock.h"
#include "core/uSession.h"
#include "platform/TIniFile.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Two adjacent raw literals joined into one string. The run of spaces inside is part of the
// expected output, and the closing comma lets another member follow.
const QString kBlocLea = QStringLiteral(R"("eleve" : {   "nom"           : "DUPONT",   "prenom"        : "Léa",)"
                                        R"(   "genre"         : "F",   "date_naissance": "05/03/2012",)"
                                        R"(   "numec_etab"    : "ETB1",   "numec_assos"   : "AS1"},)");

// The object a piece ending with a comma is part of, read back by Qt's JSON reader.
QJsonObject parsed(const QString &pieces)
{
    QJsonParseError error;
    // The pieces end with a comma, which JSON forbids before a closing brace, so a dummy last
    // member "fin" takes it up. The array brackets put the object at index 0.
    const QJsonDocument doc =
        QJsonDocument::fromJson((QStringLiteral("[{") + pieces + QStringLiteral("\"fin\": \"x\"}]")).toUtf8(), &error);
    // EXPECT rather than ASSERT, because a fatal assertion needs a void function. After a parse
    // error the document is null and the returned object is empty, so the caller's own checks fail
    // too.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n"
                                                     << pieces.toStdString();
    return doc.array().at(0).toObject();
}

TEST(JsonEscape, EveryValueAsQtsWriterEscapesIt)
{
    // Covers the null string, accents, quote, backslash, slash, line breaks, tab, control
    // characters, a surrogate pair and a high surrogate without its partner.
    const QString valeurs[] = {QString(),
                               QStringLiteral("Léa Dupont-Hervé"),
                               QStringLiteral("8\"05"),
                               QStringLiteral("a\\b/c"),
                               QStringLiteral("ligne\r\nsuite\ttab"),
                               QString(QChar(0x01)) + QChar(0x1f) + QChar(0x7f),
                               QStringLiteral("🏃 course"),
                               QString(QChar(0xd83c)) + QStringLiteral("seul")};
    for (const QString &v : valeurs) {
        // Qt serves as the reference. The compact form of a one-string array is ["..."], so
        // dropping two bytes at each end leaves the escaped text: for a null string, [""] has 4
        // bytes and mid(2, 0) is empty.
        const QByteArray doc = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
        EXPECT_EQ(jsonEscape(v), QString::fromUtf8(doc.mid(2, doc.size() - 4))) << v.toStdString();
    }
}

class ExportResultatsBaseTest : public TInscriptionsTest {
protected:
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_Cross);
        igUtilisateur.data.numec = QStringLiteral("U1");
    }
    // The fake clock is a local of the test body and is already destroyed when TearDown runs, so
    // its pointer has to be withdrawn here.
    void TearDown() override
    {
        setClock(nullptr);
        TInscriptionsTest::TearDown();
    }
    // Static, so the lambdas in the case table can call it without a capture. A null birth date is
    // replaced by 5 March 2012, the date in kBlocLea.
    static QString lea(const QString &numec, int flagEdit, int etat = 0, TDateTime naissance = {})
    {
        return resultatJsonEleve(numec, QStringLiteral("DUPONT"), QStringLiteral("Léa"), QStringLiteral("F"),
                                 QStringLiteral("ETB1"), QStringLiteral("AS1"),
                                 naissance.isNull() ? TDateTime::fromDate(QDate(2012, 3, 5)) : naissance, flagEdit,
                                 etat);
    }
};

TEST_F(ExportResultatsBaseTest, PiecesKeepTheirExactLayout)
{
    struct Case {
        const char *what;
        std::function<QString()> piece;
        QString expected;
    };
    // A student with a platform number yields only "numec" unless the edit flag is 1, which
    // appends the full block; an empty or blank number yields the block alone. Ranks 0 and -9999
    // yield nothing. QString() matches an empty result as well, since Qt compares null and empty
    // strings as equal.
    const Case cases[] = {
        {"rank", [] { return exportRang(3); }, QStringLiteral("3")},
        {"rank 0", [] { return exportRang(0); }, QString()},
        {"rank none", [] { return exportRang(-9999); }, QString()},
        {"platform entry", [] { return resultatIndividuelInscription(12, 0); },
         QStringLiteral(R"(   "inscription_id": "12",)")},
        {"local entry with a platform id", [] { return resultatIndividuelInscription(12, 1); }, QString()},
        {"entry without id", [] { return resultatIndividuelInscription(0, 0); }, QString()},
        {"sub-championship", [] { return resultatIndividuelSousChampionnat(7); },
         QStringLiteral(R"(   "sschampionnat_id": "7",)")},
        {"sub-championship explicitly none", [] { return resultatIndividuelSousChampionnat(-9998); }, QString()},
        {"sub-championship none", [] { return resultatIndividuelSousChampionnat(-9999); }, QString()},
        {"platform student not edited", [] { return lea(QStringLiteral("T1"), 0); },
         QStringLiteral(R"(   "numec": "T1",)")},
        {"platform student edited", [] { return lea(QStringLiteral("T1"), 1); },
         QStringLiteral(R"(   "numec": "T1",)") + kBlocLea},
        {"local student", [] { return lea(EMPTY_VALUE, 0); }, kBlocLea},
        {"blank numec", [] { return lea(QStringLiteral("  "), 0); }, kBlocLea},
        {"no birth date",
         [] {
             // Called directly because lea() would replace the null date. The date member stays,
             // with an empty value.
             return resultatJsonEleve(EMPTY_VALUE, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("G"),
                                      QString(), QString(), TDateTime(), 0, 0);
         },
         QStringLiteral(R"("eleve" : {   "nom"           : "A",   "prenom"        : "B",   "genre"         : "G",)"
                        R"(   "date_naissance": "",   "numec_etab"    : "",   "numec_assos"   : ""},)")},
        {"coordinator", [] { return resultatJSONCoordinator(QStringLiteral("ETB1")); },
         QStringLiteral(R"( "numec_structure": "S1",      "numec_etab": "ETB1",     "numec_coord": "U1",)")},
    };
    // The label names the failing row, and the remaining rows still run.
    for (const Case &c : cases)
        EXPECT_EQ(c.piece(), c.expected) << c.what;
}

TEST_F(ExportResultatsBaseTest, DebugMemberAndCoordinatorDefaults)
{
    // Global flag, put back below before the header checks.
    igSession.mode_debug = true;
    EXPECT_EQ(lea(QStringLiteral("T1"), 0), QStringLiteral(R"(   "numec": "T1",   "debug": "DUPONT Léa",)"));
    // State 2 adds the " - DSQ" suffix to the debug name.
    EXPECT_EQ(lea(QStringLiteral("T1"), 0, 2), QStringLiteral(R"(   "numec": "T1",   "debug": "DUPONT Léa - DSQ",)"));
    igSession.mode_debug = false;

    EXPECT_EQ(resultatHeader().coord_numec, QStringLiteral("U1"));
    EXPECT_EQ(resultatHeader().structure_numec, S);
    EXPECT_EQ(resultatHeader().championnat_id, CHAMPIONNAT);
    // With no user number the two functions fall back to different texts. The header is fetched
    // again because it must reflect the new value.
    igUtilisateur.data.numec = EMPTY_VALUE;
    EXPECT_EQ(resultatHeader().coord_numec, QStringLiteral("EMPTY_POUR_DEBUG_JSON"));
    EXPECT_EQ(resultatJSONCoordinatorNumec(), QStringLiteral("EMPTY"));
}

TEST_F(ExportResultatsBaseTest, TeamRankingObject)
{
    epreuve(1, QStringLiteral("Cross"), 2, QStringLiteral("Course"));
    // Fatal assertions, since the "cat" value expected below depends on these rows.
    ASSERT_TRUE(insertOrUpdateGenreCategorie(31, QStringLiteral("Benjamine F"), GENRE_F, CAT_B));
    ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(1, 2, 31));

    TInscription i;
    i.data.competition.id = 1;
    i.data.epreuve.id = 2;
    i.data.journee.numero = 1;
    i.data.equipe.nom = QStringLiteral("Collège Léo \"A\"");
    i.data.eleve.etablissement.numec = QStringLiteral("ETB1");
    // Rank 0 comes out as an empty "rang", as with exportRang(0).
    const QString body = resultatJSONEquipe_Rang(i, 0, QStringLiteral("EQ"));
    // The label "Benjamine F" loses its space, the quotes in the team name are escaped, and no
    // team id appears because none was set. The text closes its inner objects and array without a
    // trailing comma.
    EXPECT_EQ(body, QStringLiteral(
                        R"( "numec_structure": "S1",      "numec_etab": "ETB1",     "numec_coord": "U1",)"
                        R"(    "competitions": [{    "id": "1","type_resultat": "R",       "valeur": "0",)"
                        R"(         "rang": "",      "journee": "1",  "type_equipe": "EQ",     "epreuves": [{)"
                        R"(            "id": "2", "type_resultat": "R",        "valeur": "0",          "rang": "",)"
                        R"(           "cat":"BenjamineF",         "indiv": "0",         "equip": "1"}],)"
                        R"(       "equipe":  {"nom":"Collège Léo \"A\""}}])"));

    // with a platform team and a second category: the id follows the name, the labels a bare comma
    ASSERT_TRUE(insertOrUpdateGenreCategorie(32, QStringLiteral("Minime F"), GENRE_F, CAT_M));
    ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(1, 2, 32));
    i.data.equipe.tessor_id = 44;
    // Wrapped by hand instead of through parsed(), which expects a trailing comma.
    const QJsonDocument doc = QJsonDocument::fromJson(
        (QStringLiteral("[{") + resultatJSONEquipe_Rang(i, 3, QStringLiteral("EQ")) + QStringLiteral("}]")).toUtf8());
    const QJsonObject competition =
        doc.array().at(0).toObject().value(QStringLiteral("competitions")).toArray().at(0).toObject();
    EXPECT_EQ(competition.value(QStringLiteral("rang")).toString(), QStringLiteral("3"));
    const QJsonObject equipe = competition.value(QStringLiteral("equipe")).toObject();
    EXPECT_EQ(equipe.value(QStringLiteral("nom")).toString(), i.data.equipe.nom);
    EXPECT_EQ(equipe.value(QStringLiteral("id")).toString(), QStringLiteral("44"));
    const QString cat = competition.value(QStringLiteral("epreuves"))
                            .toArray()
                            .at(0)
                            .toObject()
                            .value(QStringLiteral("cat"))
                            .toString();
    // Either order of the two labels is accepted.
    EXPECT_TRUE(cat == QStringLiteral("BenjamineF,MinimeF") || cat == QStringLiteral("MinimeF,BenjamineF"))
        << cat.toStdString();
}

TEST_F(ExportResultatsBaseTest, NamesWithQuotesBackslashesAndControlsStayJson)
{
    const QString nom = QStringLiteral("O\"Neil \\ Tab\tFin\x01");
    const QString piece = resultatJsonEleve(EMPTY_VALUE, nom, QStringLiteral("Zoé"), QStringLiteral("F"),
                                            QStringLiteral("E\"1"), QStringLiteral("A\\1"), TDateTime(), 0, 0);
    const QJsonObject eleve = parsed(piece).value(QStringLiteral("eleve")).toObject();
    EXPECT_EQ(eleve.value(QStringLiteral("nom")).toString(), nom);
    EXPECT_EQ(eleve.value(QStringLiteral("numec_etab")).toString(), QStringLiteral("E\"1"));
    EXPECT_EQ(eleve.value(QStringLiteral("numec_assos")).toString(), QStringLiteral("A\\1"));
    // A successful read-back alone would not show how the tab was written, so the raw character is
    // ruled out here.
    EXPECT_FALSE(piece.contains(QLatin1Char('\t')));

    TJsonTableau t;
    EXPECT_EQ(t.text(), QStringLiteral("[]"));
    EXPECT_TRUE(isJsonResultatVide(t.text()));
    // Both "[]" and a null string count as an empty result.
    EXPECT_TRUE(isJsonResultatVide(QString()));
    t.add(QStringLiteral("{\"a\": \"1\"}"));
    t.add(QStringLiteral("{\"a\": \"2\"}"));
    // The comma goes between items only, so one item needs none.
    EXPECT_EQ(t.text(), QStringLiteral("[{\"a\": \"1\"},{\"a\": \"2\"}]"));
    EXPECT_FALSE(isJsonResultatVide(t.text()));
}

TEST_F(ExportResultatsBaseTest, SaveToFileWritesOneWindowsLineInTheDebugFolder)
{
    TFakeClock clock;
    setClock(&clock);
    const QString file = exportResultatsSaveToFile(QStringLiteral("../C:1/Léa*"), QStringLiteral("[{\"nom\": \"é\"}]"));
    ASSERT_FALSE(file.isEmpty());
    const QFileInfo info(file);
    // The slashes in the label must not lead out of the debug folder.
    EXPECT_EQ(info.absolutePath(), QDir(GetCommonAppDataDirectoryLogs() + QStringLiteral("debug")).absolutePath());
    // The stamp is the fake clock's time, 5 November 2026 at 14:30:00. Slash, colon and asterisk
    // each become an underscore while dots and accents stay; the last one meets the separator,
    // hence the double underscore.
    EXPECT_EQ(info.fileName(), QStringLiteral("20261105143000_.._C_1_Léa__getJSonExportResultats.txt"));
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The é is the single byte E9, not the two bytes of UTF-8, and the line ends with CR LF.
    EXPECT_EQ(f.readAll(), QByteArray("[{\"nom\": \"\xE9\"}]\r\n"));
    f.close();

    // the same label within the same second replaces the file
    EXPECT_EQ(exportResultatsSaveToFile(QStringLiteral("../C:1/Léa*"), QStringLiteral("[]")), file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The shorter text leaves no remainder of the first one.
    EXPECT_EQ(f.readAll(), QByteArray("[]\r\n"));
    EXPECT_EQ(QDir(info.absolutePath()).entryList(QDir::Files).size(), 1);
}

} // namespace

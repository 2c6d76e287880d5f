// The points-table store: its JSON text, what a received set of tables
// changes, the exchange with the web service and the seeding from the
// sports' built-in tables.

#include "core/DataModSGBD.h"
#include "core/aParametres.h"
#include "core/uClock.h"
#include "core/uTools.h"
#include "model/uSportHooks.h"
#include "rules/aCotations.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Stands in for the web service: it records what is posted and asked, and replies with the text a
// test puts in answer.
class FakeService : public ICotationsWebService {
public:
    QStringList posted;
    QStringList asked;
    QString answer;
    bool sw_Set_Cotations(const QString &sJson) override
    {
        posted << sJson;
        return true;
    }
    bool sw_Get_Cotations(const QString &sPreviousDate, QString &sJson, bool) override
    {
        // The date is kept so that a test can check from which moment the store asks for changes.
        asked << sPreviousDate;
        sJson = answer;
        return false; // callers rely on the text only
    }
};

// Built-in tables of one event: two categories of three lines.
class FakeSource : public TAthleCotationsTables {
public:
    // Mutable because freeCache is const; it counts how often the store tells the sports to drop
    // what they built.
    mutable int freed = 0;
    std::optional<int> getPoints(const QString &, const QString &, const QString &, const QString &, int) const override
    {
        return std::nullopt;
    }
    // Lines come as one flat list with the category on each, so the store has to sort out which
    // values belong to which table. Other events have no lines.
    QVector<TCotationLigne> getLignes(const QString &sEpreuve) const override
    {
        if (sEpreuve != QLatin1String("100M_H"))
            return {};
        return {{"BF", 1500}, {"BF", 1600}, {"BF", 1700}, {"MF", 1400}, {"MF", 1450}, {"MF", 1500}};
    }
    void freeCache() const override { ++freed; }
};

// Adds one table to the store, reusing the sport if it is already there but adding a new category
// entry at each call. The table is then known as sport_category_event, for example
// ATHLE_PLEIN_AIR_BF_100M_H.
void addTable(TCotationsManager &m, const QString &sport, const QString &categorie, const QString &epreuve,
              const QString &valeurs)
{
    // Only borrowed: the store owns the sport through a unique_ptr, so the pointer stays valid
    // when the vector grows.
    TCotationsSport *s = nullptr;
    for (auto &existing : m.sports)
        if (existing->sport.identifiant == sport)
            s = existing.get();
    if (!s) {
        m.sports.push_back(std::make_unique<TCotationsSport>());
        s = m.sports.back().get();
        s->sport = {sport, sport};
    }
    auto c = std::make_unique<TCotationsCategory>();
    c->sport = s->sport;
    c->categorie = {categorie, categorie};
    auto e = std::make_unique<TCotationsEpreuve>();
    e->sport = s->sport;
    e->categorie = c->categorie;
    e->epreuve = {epreuve, epreuve};
    e->valeurs = valeurs;
    // The event goes into its category before the category goes into the sport, because c is empty
    // once it has been moved.
    c->epreuves.push_back(std::move(e));
    s->categories.push_back(std::move(c));
}

// Puts a fake service, fake tables and a fake clock in place of the real ones, over a test
// database.
class CotationsTest : public TDialogDatabaseTest {
protected:
    FakeService service;
    FakeSource source;
    TFakeClock clock;
    void SetUp() override
    {
        TDialogDatabaseTest::SetUp();
        // The service, the tables and the clock are members of the fixture and are handed over by
        // address, so they must be unregistered before the fixture is destroyed.
        setCotationsWebService(&service);
        registerAthleCotationsTables(sportHooks(), acf_PleinAir, &source);
        setClock(&clock);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp, before the base class takes its part down, so that
        // no registration points to a destroyed member.
        setClock(nullptr);
        registerAthleCotationsTables(sportHooks(), acf_PleinAir, nullptr);
        setCotationsWebService(nullptr);
        TDialogDatabaseTest::TearDown();
    }
    // Gives the stored tables as "identifier=values", sorted by identifier so that the order of
    // insertion does not matter.
    static QStringList rows()
    {
        QStringList out;
        auto ds = iAccessDB->getQueryDataset(QStringLiteral("SELECT IDENTIFIANT, VALEURS FROM COTATIONS ORDER BY 1"));
        for (const QVariantList r : ds->rows())
            out << r.at(0).toString() + QLatin1Char('=') + r.at(1).toString();
        return out;
    }
};

// The expected text is compared character by character. The date and user of the header are the
// same fixed values in both texts, even for a store without tables.
TEST(CotationsJson, WriterSpacingByteForByte)
{
    TCotationsManager empty;
    EXPECT_EQ(empty.createJson(),
              QStringLiteral("{ \"informations\" : { \"date\" : \"201711081100\", \"utilisateur\" : \"tilvo\"}, "
                             "\"cotations\" : []}"));

    TCotationsManager m;
    // The first two tables share a sport and the third starts a new one. An empty table is still
    // written, and the quote in the last category has to be escaped.
    addTable(m, "ATHLE_PLEIN_AIR", "BF", "100M_H", "1500;1600");
    addTable(m, "ATHLE_PLEIN_AIR", "MF", "POIDS", "");
    addTable(m, "NATATION_CRIT", "C\"1", "50M_NL", "3000");
    const QString json = m.createJson();
    // The spacing is uneven and must stay so: spaces surround the colon after "id" but not the one
    // after "valeurs", and no space follows the comma between two tables.
    EXPECT_EQ(json,
              QStringLiteral("{ \"informations\" : { \"date\" : \"201711081100\", \"utilisateur\" : \"tilvo\"}, "
                             "\"cotations\" : [{ \"id\" : \"ATHLE_PLEIN_AIR_BF_100M_H\", \"valeurs\":\"1500;1600\"},"
                             "{ \"id\" : \"ATHLE_PLEIN_AIR_MF_POIDS\", \"valeurs\":\"\"},"
                             "{ \"id\" : \"NATATION_CRIT_C\\\"1_50M_NL\", \"valeurs\":\"3000\"}]}"));

    // a JSON reader finds what was written
    QJsonParseError error;
    // Parsing the text checks the escaping from the other side: the identifier must come back with
    // its plain quote.
    const QJsonObject root = QJsonDocument::fromJson(json.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString();
    EXPECT_EQ(root.value("informations").toObject().value("utilisateur").toString(), QStringLiteral("tilvo"));
    const QJsonArray cotations = root.value("cotations").toArray();
    ASSERT_EQ(cotations.size(), 3);
    EXPECT_EQ(cotations.at(2).toObject().value("id").toString(), QStringLiteral("NATATION_CRIT_C\"1_50M_NL"));
    EXPECT_FALSE(json.contains(QLatin1Char('\n')));
}

TEST_F(CotationsTest, ReceivedTables)
{
    // One identifier that the last store below holds, and one that no store in this test knows.
    const QString valid = QStringLiteral("{\"informations\":{\"date\":\"20240101120000\",\"utilisateur\":\"jury\"},"
                                         "\"cotations\":[{\"id\":\"ATHLE_PLEIN_AIR_BF_100M_H\",\"valeurs\":\"1;2;3\"},"
                                         "{\"id\":\"INCONNUE\",\"valeurs\":\"9\"}]}");
    // Text that is not JSON, or that has no "informations", is ignored without a word. Once that
    // block is there, a missing user, an empty date or absent tables each bring their own message,
    // and nothing is kept.
    const struct {
        QString text;
        const char *message; // nullptr: silent
        bool stored;         // author and date kept
    } cases[] = {
        {QStringLiteral("pas du JSON"), nullptr, false},
        {QStringLiteral("{\"cotations\":[]}"), nullptr, false},
        {QStringLiteral("{\"informations\":{\"date\":\"2024\"},\"cotations\":[]}"),
         "le contenu n'est pas correct !\r\nAucun utilisateur à  l'origine des cotations", false},
        {QStringLiteral("{\"informations\":{\"date\":\"\",\"utilisateur\":\"jury\"},\"cotations\":[]}"),
         "le contenu n'est pas correct !\r\nAucune date pour les cotations", false},
        {QStringLiteral("{\"informations\":{\"date\":\"2024\",\"utilisateur\":\"jury\"}}"),
         "le contenu n'est pas correct !\r\nAucune cotations à intégérer", false},
        {valid, nullptr, true},
    };
    for (const auto &c : cases) {
        // Messages and parameters are cleared for each case, so that one case cannot pass on what
        // another left behind.
        dialogs.messages.clear();
        iAccessDB->execSQL(QStringLiteral("DELETE FROM PARAMETRES"));
        // The store has no tables, yet the valid text must still record its author and date.
        TCotationsManager empty;
        empty.updateFromJson(c.text);
        EXPECT_EQ(dialogs.messages, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList()) << c.text;
        EXPECT_EQ(getParametre(PARAM_COTATIONS_UTILISATEUR), c.stored ? QStringLiteral("jury") : QString()) << c.text;
        EXPECT_EQ(getParametre(PARAM_COTATIONS_DATE), c.stored ? QStringLiteral("20240101120000") : QString())
            << c.text;
    }
    // tables the store does not hold are not written
    EXPECT_TRUE(rows().isEmpty());
    // No table was changed, so the sports had no reason to drop their caches.
    EXPECT_EQ(source.freed, 0);

    // a table it holds is, and the sports forget what they built
    TCotationsManager m;
    addTable(m, "ATHLE_PLEIN_AIR", "BF", "100M_H", "9;9");
    m.updateFromJson(valid);
    // The new values replace "9;9" both in the database and in memory, and the unknown identifier
    // leaves no row.
    EXPECT_EQ(rows(), QStringList{QStringLiteral("ATHLE_PLEIN_AIR_BF_100M_H=1;2;3")});
    EXPECT_EQ(m.getItem("ATHLE_PLEIN_AIR_BF_100M_H")->valeurs, QStringLiteral("1;2;3"));
    EXPECT_EQ(source.freed, 1);
}

// The first request has no stored stamp and starts from 19991231000000. Its answer stores
// 20240301000000, which the second request must send, even though that answer held no tables and
// the fake returned false.
TEST_F(CotationsTest, DownloadAsksSinceTheStoredStamp)
{
    service.answer = QStringLiteral("{\"informations\":{\"date\":\"20240301000000\",\"utilisateur\":\"jury\"},"
                                    "\"cotations\":[]}");
    TCotationsManager m;
    m.download(true);
    m.download(false);
    EXPECT_EQ(service.asked, QStringList({QStringLiteral("19991231000000"), QStringLiteral("20240301000000")}));

    // the switch is off: start-up asks nothing
    service.asked.clear();
    EXPECT_FALSE(cotation_online_is_enabled());
    check_and_upload_cotations_online();
    EXPECT_TRUE(service.asked.isEmpty());
}

TEST_F(CotationsTest, ExportPostsAndSavesTheText)
{
    TCotationsManager m;
    addTable(m, "ATHLE_PLEIN_AIR", "BF", "100M_H", "1500;1600");
    const QString file = m.createAndExportJson();
    // The file name starts with the time of the fake clock, year to seconds, which makes it
    // predictable: 14:30:00 on 5 November 2026.
    EXPECT_EQ(file, GetCommonAppDataDirectoryTempFiles() + QStringLiteral("20261105143000_cotations.json"));
    ASSERT_EQ(service.posted.size(), 1);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), service.posted.first());
    // Closed before the store opens the same file for itself.
    f.close();

    // the file read back gives the same tables
    TCotationsManager other;
    // The receiving store must already hold the table, if only empty, because tables it does not
    // know are not taken in.
    addTable(other, "ATHLE_PLEIN_AIR", "BF", "100M_H", "");
    other.updateFromJsonFile(file);
    EXPECT_EQ(other.getItem("ATHLE_PLEIN_AIR_BF_100M_H")->valeurs, QStringLiteral("1500;1600"));
    EXPECT_EQ(getParametre(PARAM_COTATIONS_UTILISATEUR), QStringLiteral("tilvo"));
}

TEST_F(CotationsTest, ExportThatCannotBeWrittenLeavesNoFile)
{
    // a folder where the file should go stops the write, whoever runs the test
    clock.now = 60 * 1000;
    // The clock was moved on by 60 * 1000 milliseconds, so the name carries 143100 and cannot meet
    // the 143000 file of the export test.
    const QString target = GetCommonAppDataDirectoryTempFiles() + QStringLiteral("20261105143100_cotations.json");
    ASSERT_TRUE(QDir().mkpath(target));
    TCotationsManager m;
    // An empty path is how a failed export shows itself to the caller, along with one message.
    EXPECT_TRUE(m.createAndExportJson().isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first(),
              QStringLiteral("Impossible d'écrire le fichier %1 : un dossier porte ce nom").arg(target));
    EXPECT_TRUE(QFileInfo(target).isDir());
    // Looks for the stamp anywhere in the names of the remaining files, so a leftover under a
    // slightly different name would be found too.
    EXPECT_FALSE(QDir(GetCommonAppDataDirectoryTempFiles()).entryList(QDir::Files).join(' ').contains("143100"));
    // Cleared away so that the folder does not block a later export with the same stamp.
    QDir(target).removeRecursively();
}

TEST_F(CotationsTest, SeededFromTheBuiltInTablesWhenNothingIsStored)
{
    TCotationsManager m;
    addTable(m, "ATHLE_PLEIN_AIR", "BF", "100M_H", "");
    addTable(m, "ATHLE_PLEIN_AIR", "MF", "100M_H", "");
    // The fake tables are registered for acf_PleinAir only, so this one finds no built-in values.
    addTable(m, "ATHLE_INDOOR", "BF", "60M", "");
    m.loadAndAssignedValues();
    // Each category gets its own lines joined by semicolons: the three BF values 1500, 1600 and
    // 1700 become "1500;1600;1700". The indoor table is stored as well, although it is empty.
    EXPECT_EQ(rows(), QStringList({QStringLiteral("ATHLE_INDOOR_BF_60M="),
                                   QStringLiteral("ATHLE_PLEIN_AIR_BF_100M_H=1500;1600;1700"),
                                   QStringLiteral("ATHLE_PLEIN_AIR_MF_100M_H=1400;1450;1500")}));

    // stored rows win over the built-in tables; unknown ones are skipped
    iAccessDB->execSQL(
        QStringLiteral("UPDATE COTATIONS SET VALEURS = '1;2' WHERE IDENTIFIANT = 'ATHLE_INDOOR_BF_60M'"));
    iAccessDB->execSQL(QStringLiteral("INSERT INTO COTATIONS VALUES ('AUTRE', '5')"));
    // A fresh store with empty values, so what it holds after loading comes from the database and
    // not from the seeding above.
    TCotationsManager again;
    addTable(again, "ATHLE_PLEIN_AIR", "BF", "100M_H", "");
    addTable(again, "ATHLE_INDOOR", "BF", "60M", "");
    again.loadAndAssignedValues();
    EXPECT_EQ(again.getItem("ATHLE_INDOOR_BF_60M")->valeurs, QStringLiteral("1;2"));
    EXPECT_EQ(again.getItem("ATHLE_PLEIN_AIR_BF_100M_H")->valeurs, QStringLiteral("1500;1600;1700"));
}

} // namespace

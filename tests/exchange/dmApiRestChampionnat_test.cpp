// A championship's content and entries brought from the stand-in platform
// into a fresh database.
#include "support/StandIn.h"
#include "support/TestHelpers.h"

#include "core/DataModSGBD.h"
#include "core/aStructures.h"
#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uUtilisateurs.h"
#include "core/uWaitBox.h"
#include "exchange/dmApiRest.h"
#include "model/uChampionnats.h"
#include "model/uSportHooks.h"
#include "model/uSportRules.h"
#include "platform/FbClient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "support/SportKinds.h"
#include <functional>
#include <set>

namespace {

const QString kContent = QStringLiteral("sw_get_championnat_content");

// A wait box that keeps every text it showed.
class TRecordingWaitBox : public TNullWaitBox {
public:
    // Texts in the order they appeared. Opening the box is kept as "title: message" and a later
    // update as the message alone, so a test can tell a newly shown box from a changed text.
    QStringList shown;
    void displayWaitingBox(const QString &t, const QString &m) override
    {
        // The base call keeps the state that tests read later, such as nShowCount and position;
        // recording comes on top of it and does not replace it.
        TNullWaitBox::displayWaitingBox(t, m);
        shown << t + QStringLiteral(": ") + m;
    }
    void updateWaitingBox(const QString &m) override
    {
        // Passed on as well, because TCancellingPageBox compares the base's current message with
        // the page text it waits for.
        TNullWaitBox::updateWaitingBox(m);
        shown << m;
    }
};
// The count of entries and their pages both go to this service. They differ by the "page" field,
// which the count request does not carry.
const QString kInscrits = QStringLiteral("sw_get_inscrit_list");

class ChampionnatTest : public TWebServiceTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first; the structure and the list written below need what it
        // prepares.
        TWebServiceTest::SetUp();
        setWaitBox(&box);
        // Starting from a blank user keeps anything a previous test left in this global out of the
        // requests.
        igUtilisateur = TUtilisateur();
        igUtilisateur.data.numec = QStringLiteral("U1");
        igUtilisateur.data.email = QStringLiteral("zoé@exemple.fr");
        igUtilisateur.data.password = QStringLiteral("secret");
        // The user holds an identifier for each sport: 58 for swimming, the sport of championship
        // 101, and 19 for cross. The group link test relies on these being two different sports.
        igUtilisateur.data.sport_identifiants.set(kf_Natation, 58);
        igUtilisateur.data.sport_identifiants.set(kf_Cross, 19);
        client.setTimeout(20000);
        // championship 101: swimming (58), type Criterium
        ASSERT_TRUE(insertOrUpdateStructure(QStringLiteral("S1"), QStringLiteral("Service régional"),
                                            QStringLiteral("DEPARTEMENTAL"), QString(), QStringLiteral("94000"),
                                            QStringLiteral("Créteil")));
        // The list has to be loaded before any content: stamp() and the tests that clear the
        // import date work on the row linking S1 to championship 101.
        ASSERT_TRUE(client.sw_GetChampionnat_List(QStringLiteral("S1")));
        // Forgets the list request, so the requests a test examines are its own.
        standIn().reset();
    }
    void TearDown() override
    {
        // The installed box is a member of this fixture and dies with it, so the global pointer is
        // cleared first. The connected user is global too and is reset for the next test.
        setWaitBox(nullptr);
        resetUtilisateur();
        TWebServiceTest::TearDown();
    }
    // Runs the whole import for S1 and championship 101. With bInscriptions false it stops after
    // the content and asks for no entries, which is how several tests prepare competitions and
    // events before scripting the entries themselves.
    bool download(bool bInscriptions = true)
    {
        return client.sw_GetChampionnat_Content(QStringLiteral("S1"), 101, bInscriptions);
    }
    // Reads the first row as a number. An empty result gives an empty string and therefore 0, so
    // the helper suits SELECT COUNT queries, which return one row.
    int count(const QString &sql) { return queryRows(sql).value(0).toInt(); }
    // The date of the last import as text. COALESCE turns a null date into an empty string, and a
    // missing row also gives one, so isEmpty() means "not stamped".
    QString stamp()
    {
        return queryRows(QStringLiteral("SELECT COALESCE(CAST(DATE_HEURE_DERNIER_IMPORT AS VARCHAR(30)), '')"
                                        " FROM STRUCTURES_CHAMPIONNATS"
                                        " WHERE FK_STRUCTURES_NUMEC = 'S1' AND FK_CHAMPIONNATS_ID = 101"))
            .value(0);
    }
    // The "page" field of each request to a service, "-" for a count.
    QStringList pagesAsked(const QString &service)
    {
        QStringList pages;
        // Requests are kept in the order they arrived and repeats are not merged, so a page tried
        // three times appears three times in the result.
        for (const QJsonValue r : standIn().requests()) {
            if (r.toObject().value(QStringLiteral("path")).toString() != QStringLiteral("/api/1.0/") + service)
                continue;
            // Stays "-" when no field is called "page", which marks the request that asks for the
            // total.
            QString page = QStringLiteral("-");
            for (const auto &[name, value] : wsFields(r))
                if (name == QLatin1String("page"))
                    page = value;
            pages << page;
        }
        return pages;
    }
    void generatedInscrits(int n, const QJsonObject &more = {})
    {
        QJsonObject paging{{QStringLiteral("member"), QStringLiteral("inscrits")},
                           {QStringLiteral("generate"), QStringLiteral("inscrits")},
                           {QStringLiteral("count"), n}};
        // insert() replaces a key that is already there, so a member given by the test wins over
        // the defaults above.
        for (auto it = more.begin(); it != more.end(); ++it)
            paging.insert(it.key(), it.value());
        standIn().pages(kInscrits, paging);
    }
    // One event of one competition with the given members, days given.
    static QJsonObject content(const QJsonObject &epreuve)
    {
        // Event 601 with its two basic members. Members given by the test are added to it or
        // replace them, so a case lists just what it is about.
        QJsonObject e{{QStringLiteral("id"), 601}, {QStringLiteral("nom"), QStringLiteral("50 m")}};
        for (auto it = epreuve.begin(); it != epreuve.end(); ++it)
            e.insert(it.key(), it.value());
        // With a single competition, 501, this answer also stands for a platform that has stopped
        // sending competition 502 of the default content.
        return wsStatus(0, QStringLiteral("OK"),
                        {{QStringLiteral("competitions"),
                          QJsonArray{QJsonObject{{QStringLiteral("competition_id"), 501},
                                                 {QStringLiteral("competition_nom"), QStringLiteral("Benjamins")},
                                                 {QStringLiteral("epreuves"), QJsonArray{e}}}}}});
    }
    // The day ends on the date it starts. The place id follows the number, 71 for day 1 and 72 for
    // day 2. The date is a free JSON value so that a case can send one that cannot be read, and
    // place false leaves the whole "localisation" member out.
    static QJsonObject journee(int numero, const QJsonValue &debut = QStringLiteral("20250115"), bool place = true)
    {
        QJsonObject j{{QStringLiteral("numero"), numero},
                      {QStringLiteral("date_debut"), debut},
                      {QStringLiteral("date_fin"), debut}};
        if (place)
            j.insert(QStringLiteral("localisation"),
                     QJsonObject{{QStringLiteral("id"), 70 + numero},
                                 {QStringLiteral("adresse"), QStringLiteral("Piscine")},
                                 {QStringLiteral("code_postal"), QStringLiteral("94000")},
                                 {QStringLiteral("ville"), QStringLiteral("Créteil")}});
        return j;
    }
    // A genre and category pair. Either half can be left out entirely, not sent as null, to check
    // that an incomplete pair is not linked.
    static QJsonObject pair(int id, bool genre = true, bool categorie = true)
    {
        QJsonObject p{{QStringLiteral("id"), id}, {QStringLiteral("libelle_court"), QStringLiteral("BF")}};
        if (genre)
            p.insert(QStringLiteral("genre"), QJsonObject{{QStringLiteral("id"), 2},
                                                          {QStringLiteral("libelle"), QStringLiteral("Fille")},
                                                          {QStringLiteral("libelle_court"), QStringLiteral("F")}});
        if (categorie)
            p.insert(QStringLiteral("categorie"),
                     QJsonObject{{QStringLiteral("id"), 1},
                                 {QStringLiteral("libelle"), QStringLiteral("BF")},
                                 {QStringLiteral("libelle_long"), QStringLiteral("Benjamine")}});
        return p;
    }
    // A page of entries of one event of competition 501 on day 1.
    static QJsonObject inscritsPage(int epreuve, const QJsonArray &inscrits, int total)
    {
        // The total sits beside the days, so one and the same answer can serve first as the count
        // and then as page 1. It is given separately from the entries and may announce more than
        // the page holds.
        return wsStatus(
            0, QStringLiteral("OK"),
            {{QStringLiteral("total"), total},
             {QStringLiteral("journees"),
              QJsonArray{QJsonObject{
                  {QStringLiteral("numero"), 1},
                  {QStringLiteral("competitions"),
                   QJsonArray{QJsonObject{{QStringLiteral("id"), 501},
                                          {QStringLiteral("epreuves"),
                                           QJsonArray{QJsonObject{{QStringLiteral("id"), epreuve},
                                                                  {QStringLiteral("inscrits"), inscrits}}}}}}}}}}});
    }
    // Every id derives from n: inscrit(1) is entry 5001, licence 4001 and L1, student E1. The
    // licence id is the same on the entry and inside the student, so the two can be matched.
    // Members in more go on the entry itself, not on the student.
    static QJsonObject inscrit(int n, const QJsonObject &more = {})
    {
        QJsonObject i{
            {QStringLiteral("inscription_id"), 5000 + n},
            {QStringLiteral("licence_id"), 4000 + n},
            {QStringLiteral("eleve"),
             QJsonObject{
                 {QStringLiteral("numec"), QStringLiteral("E%1").arg(n)},
                 {QStringLiteral("nom"), QStringLiteral("Noël")},
                 {QStringLiteral("prenom_usuel"), QStringLiteral("Zoé")},
                 {QStringLiteral("genre"), QJsonObject{{QStringLiteral("id"), 2},
                                                       {QStringLiteral("libelle"), QStringLiteral("Fille")},
                                                       {QStringLiteral("libelle_court"), QStringLiteral("F")}}},
                 {QStringLiteral("licence"), QJsonObject{{QStringLiteral("id"), 4000 + n},
                                                         {QStringLiteral("numero"), QStringLiteral("L%1").arg(n)}}}}}};
        // The same rule as for events: a member given by the test replaces the default one.
        for (auto it = more.begin(); it != more.end(); ++it)
            i.insert(it.key(), it.value());
        return i;
    }
    // The content, then one scripted page of entries (count, then page 1).
    bool downloadPage(const QJsonObject &page)
    {
        standIn().answers(kInscrits, {page, page});
        return download();
    }

    // Declared before the client, so it is destroyed after it.
    TRecordingWaitBox box;
    TdataModuleApiRest client;
};

TEST_F(ChampionnatTest, ContentAndEntriesWriteEveryTable)
{
    // Counts statements from here on, so it has to exist before the download it measures.
    fb::TStatementCounter statements;
    ASSERT_TRUE(download());
    // The sizes follow from the default content: 2 competitions with 3 events over 2 days give 12
    // rows in JOURNEES, and 120 entries with 30 to a team give 4 teams.
    const struct {
        const char *sql;
        int expected;
    } tables[] = {
        {"SELECT COUNT(*) FROM COMPETITIONS WHERE FK_CHAMPIONNATS_ID = 101", 2},
        {"SELECT COUNT(*) FROM STRUCTURES_COMPETITIONS WHERE FK_STRUCTURES_NUMEC = 'S1' AND FLAG_ACTIF = 1", 2},
        {"SELECT COUNT(*) FROM EPREUVES WHERE ID IN (601, 602, 603)", 3},
        {"SELECT COUNT(*) FROM GROUPES WHERE ID IN (1, 2, 3)", 3},
        {"SELECT COUNT(*) FROM SPORTS_EPREUVES_GROUPES WHERE FK_SPORTS_ID = 58", 3},
        {"SELECT COUNT(*) FROM GENRE_CATEGORIES WHERE ID IN (11, 12, 13, 14)", 4},
        {"SELECT COUNT(*) FROM COMPETITIONS_EPREUVES_GENRE_CAT", 12},
        {"SELECT COUNT(*) FROM LOCALISATIONS WHERE ID IN (71, 72)", 2},
        {"SELECT COUNT(*) FROM JOURNEES WHERE FK_STRUCTURES_NUMEC = 'S1'", 12},
        {"SELECT COUNT(*) FROM STRUCTURES_SOUS_CHAMPIONNATS WHERE FK_CHAMPIONNATS_ID = 101", 2},
        {"SELECT COUNT(*) FROM SOUS_CHAMPIONNATS_COMPETITIONS", 2},
        {"SELECT COUNT(*) FROM INSCRIPTIONS", 120},
        {"SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES WHERE FLAG_LOCAL = 0 AND FLAG_ACTIF = 1", 120},
        // every competition has one sub-championship: each entry gets one
        {"SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES WHERE FK_SOUS_CHAMPIONNATS_ID IS NULL", 0},
        {"SELECT COUNT(*) FROM EQUIPES WHERE STRUCTURE_NUMEC = 'S1' AND CHAMPIONNAT_ID = 101", 4},
    };
    for (const auto &t : tables) {
        // Adds the query to the failure message; otherwise a wrong count would not say which table
        // it belongs to.
        SCOPED_TRACE(t.sql);
        EXPECT_EQ(count(QString::fromLatin1(t.sql)), t.expected);
    }
    // Each day carries its own date and its own place, so this also catches days that all received
    // the first place.
    EXPECT_EQ(
        queryRows(QStringLiteral("SELECT NUMERO, CAST(DATE_DEBUT AS VARCHAR(10)), FK_LOCALISATIONS_ID FROM JOURNEES"
                                 " WHERE FK_COMPETITIONS_ID = 501 AND FK_EPREUVES_ID = 601 ORDER BY 1")),
        (QStringList{QStringLiteral("1|2025-01-15|71"), QStringLiteral("2|2025-01-16|72")}));
    // Row counts would not show sub-championships attached to the wrong competition; the pairs
    // themselves do.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT FK_SOUS_CHAMPIONNATS_ID, FK_COMPETITIONS_ID FROM "
                                       "SOUS_CHAMPIONNATS_COMPETITIONS ORDER BY 1")),
              (QStringList{QStringLiteral("81|501"), QStringLiteral("82|502")}));

    // the generated entries: a relay per four entries of event 603, teams 8000 + index / 30
    std::set<int> relais;
    int valeurs = 0, niveaux = 0;
    for (int i = 0; i < 120; ++i) {
        // Entries go to the three events in turn, and those with i % 3 == 2 belong to event 603.
        // The relay number is i / 4: entries 8 and 11 share relay 2. Each block of four holds at
        // least one such entry, which gives 30 relays for 120 entries.
        if (i % 3 == 2)
            relais.insert(i / 4);
        const bool obs = i % 5 == 0, perf = i % 11 == 0, niveau = i % 7 == 0;
        // An observation and a performance are separate rows, so entry 0, which has both, adds 2.
        // Over 120 entries that is 24 + 11 = 35.
        valeurs += int(obs) + int(perf);
        // One level row for each entry that has at least one of the three values. Multiples of 5,
        // 7 or 11 below 120, counted once each, make 45.
        niveaux += obs || perf || niveau ? 1 : 0; // "0" is stored only beside another value
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RELAIS WHERE STRUCTURE_NUMEC = 'S1'")), int(relais.size()));
    // One entry in three belongs to event 603, so 40 of the 120 have a relay.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES WHERE FK_RELAIS_ID IS NOT NULL")), 40);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE TYPE_RESULTAT = 9899")), niveaux);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE TYPE_RESULTAT IN (9990, 35)")), valeurs);
    // each team and relay written once for the whole download
    EXPECT_EQ(statements.count(QStringLiteral("INSERT INTO EQUIPES")), 4);
    // A team met again on a later entry of the same download causes no update either, although 30
    // entries name it.
    EXPECT_EQ(statements.count(QStringLiteral("UPDATE EQUIPES")), 0);
    EXPECT_EQ(statements.count(QStringLiteral("INSERT INTO RELAIS")), int(relais.size()));
    EXPECT_FALSE(stamp().isEmpty());
    // One request for the total and one for the page: 120 entries fit in a single page.
    EXPECT_EQ(pagesAsked(kInscrits), (QStringList{"-", "1"}));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    // Back to 0 means that every showing of the box was matched by a closing.
    EXPECT_EQ(box.nShowCount, 0);

    // a second download changes nothing and writes no team again
    fb::TStatementCounter again;
    // The database now holds all the rows, so this run goes through the paths for existing data.
    ASSERT_TRUE(download());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")), 120);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM EQUIPES")), 4);
    EXPECT_EQ(again.count(QStringLiteral("INSERT INTO EQUIPES")), 0);
    // Each known team gets one update for the whole download, not one for each of its 30 entries.
    EXPECT_EQ(again.count(QStringLiteral("UPDATE EQUIPES")), 4);
}

// Links between events and groups are held per sport. The test plants a link to the same event for
// two sports and checks that an import for sport 58 touches its own alone.
TEST_F(ChampionnatTest, GroupLinksAreReplacedForTheSportOnly)
{
    ASSERT_TRUE(client.sw_GetChampionnat_Content(QStringLiteral("S1"), 101, false));
    // Group 9 is not among the groups 1 to 3 of the default content, so a link to it found later
    // can only be one of the two planted here.
    iAccessDB->execSQL(QStringLiteral("INSERT INTO GROUPES (ID, NOM) VALUES (9, 'ANCIEN')"));
    iAccessDB->execSQL(
        QStringLiteral("INSERT INTO SPORTS_EPREUVES_GROUPES (FK_SPORTS_ID, FK_EPREUVES_ID, FK_GROUPES_ID)"
                       " VALUES (58, 601, 9)"));
    iAccessDB->execSQL(
        QStringLiteral("INSERT INTO SPORTS_EPREUVES_GROUPES (FK_SPORTS_ID, FK_EPREUVES_ID, FK_GROUPES_ID)"
                       " VALUES (19, 601, 9)"));
    // Id 0 with an empty name is how an event without a group arrives. The answer also lacks
    // competition 502, which the last check uses.
    standIn().answer(kContent, content({{QStringLiteral("groupe"),
                                         QJsonObject{{QStringLiteral("id"), 0}, {QStringLiteral("nom"), QString()}}}}));
    ASSERT_TRUE(client.sw_GetChampionnat_Content(QStringLiteral("S1"), 101, false));
    // group 0: the sport's links of the event go and none comes; another sport keeps its own
    EXPECT_EQ(queryRows(QStringLiteral("SELECT FK_SPORTS_ID, FK_GROUPES_ID FROM SPORTS_EPREUVES_GROUPES"
                                       " WHERE FK_EPREUVES_ID = 601 ORDER BY 1")),
              QStringList{QStringLiteral("19|9")});
    // the competition the platform no longer sends stays, inactive for the structure
    EXPECT_EQ(
        queryRows(QStringLiteral("SELECT FK_COMPETITIONS_ID, FLAG_ACTIF FROM STRUCTURES_COMPETITIONS ORDER BY 1")),
        (QStringList{QStringLiteral("501|1"), QStringLiteral("502|0")}));
}

// Once the content is written the kind's rules are handed every competition, event and event group it names, and
// what they cannot read is told at once.
TEST_F(ChampionnatTest, TheKindIsHandedTheNamesOfTheContentWithTheirGroups)
{
    // Stands in for the rules of the championship's kind. It notes each competition, event and
    // group it receives and returns a text, which the import is expected to show to the user.
    struct TRecordingRules : ISportRules {
        // Mutable because libellesIncompris() is const and the object is held through a pointer to
        // const.
        mutable QStringList vus;
        QString libellesIncompris(const QVector<TContenuLibelle> &libelles) const override
        {
            for (const TContenuLibelle &l : libelles)
                vus << l.competition + u'|' + l.epreuve + u'|' + l.groupe;
            return QStringLiteral("Groupe illisible");
        }
    };
    // A first import of the default content, made before the recording rules are in place, so its
    // names are not in the recorded list.
    ASSERT_TRUE(download(false));
    // Rules are registered per kind, so the kind is read from the stored championship; rules set
    // under another kind would not be called.
    const eChampionnatSports kind = TChampionnat::createWithParam(QStringLiteral("S1"), 101).getChampionnatSport();
    const auto *avant = sportHooks().rules.find(kind);
    // Copies the shared pointer, not its address: the entry it sits in is about to be overwritten,
    // and the copy keeps the former rules alive. It is null when the kind had none.
    const std::shared_ptr<const ISportRules> precedentes = avant ? *avant : nullptr;
    const auto rules = std::make_shared<const TRecordingRules>();
    sportHooks().rules.set(kind, rules);
    standIn().answer(
        kContent,
        content({{QStringLiteral("groupe"),
                  QJsonObject{{QStringLiteral("id"), 7}, {QStringLiteral("nom"), QStringLiteral("COURSES")}}}}));
    // Drops what the first import may have said, so the message found below comes from the second.
    dialogs.messages.clear();
    // The result is kept and checked after the former rules are back. A failing ASSERT leaves the
    // test at once and would leave the recording rules registered for the tests that follow.
    const bool ok = download(false);
    sportHooks().rules.set(kind, precedentes);
    ASSERT_TRUE(ok);
    // A single line for the single event, so each name is handed over once and together with its
    // own group.
    EXPECT_EQ(rules->vus, QStringList{QStringLiteral("Benjamins|50 m|COURSES")});
    EXPECT_TRUE(dialogs.messages.contains(QStringLiteral("Groupe illisible")))
        << dialogs.messages.join(u'|').toStdString();
}

// Pairs and days are read from the same event but under different conditions. Days need the
// genre_categories member to be present, even as an empty list, and a place; a pair needs both its
// genre and its category.
TEST_F(ChampionnatTest, PairsAndDaysFollowTheShapeOfTheEvent)
{
    const struct {
        const char *name;
        QJsonObject epreuve;
        int pairs;
        QStringList days; // numero|date_debut
    } cases[] = {
        {"pairs empty, two days",
         {{QStringLiteral("genre_categories"), QJsonArray()},
          {QStringLiteral("journees"), QJsonArray{journee(1), journee(2, QStringLiteral("20250116"))}}},
         0,
         {QStringLiteral("1|2025-01-15"), QStringLiteral("2|2025-01-16")}},
        {"no pairs member: no day", {{QStringLiteral("journees"), QJsonArray{journee(1)}}}, 0, {}},
        {"pairs without genre or category, a day without place",
         {{QStringLiteral("genre_categories"), QJsonArray{pair(11, false, true), pair(12, true, false), pair(13)}},
          {QStringLiteral("journees"), QJsonArray{journee(1, QStringLiteral("20250115"), false), journee(2)}}},
         1,
         {QStringLiteral("2|2025-01-15")}},
        // a date that cannot be read is the zero date, as for a missing one
        {"dates that are not dates",
         {{QStringLiteral("genre_categories"), QJsonArray{pair(11)}},
          {QStringLiteral("journees"),
           QJsonArray{journee(1, QStringLiteral("2024")), journee(2, QStringLiteral("202401321"))}}},
         1,
         {QStringLiteral("1|1899-12-30"), QStringLiteral("2|1899-12-30")}},
    };
    // Each case replaces the whole content and runs the real import. The unreadable dates have
    // four and nine digits, where the others have eight.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The tables are emptied so that rows of the previous case cannot be taken for rows of
        // this one.
        iAccessDB->execSQL(QStringLiteral("DELETE FROM JOURNEES"));
        iAccessDB->execSQL(QStringLiteral("DELETE FROM COMPETITIONS_EPREUVES_GENRE_CAT"));
        standIn().answer(kContent, content(c.epreuve));
        ASSERT_TRUE(client.sw_GetChampionnat_Content(QStringLiteral("S1"), 101, false));
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM COMPETITIONS_EPREUVES_GENRE_CAT")), c.pairs);
        EXPECT_EQ(queryRows(QStringLiteral("SELECT NUMERO, CAST(DATE_DEBUT AS VARCHAR(10)) FROM JOURNEES ORDER BY 1")),
                  c.days);
        // An incomplete pair or a day without a place is left out silently: the import succeeds
        // and the user is told nothing.
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

// Covers an answer without its list of competitions, one where the list has the wrong type, and a
// refusal by the server. In each case the links and the stamp must be what they were before.
TEST_F(ChampionnatTest, AFailedOrMalformedAnswerChangesNothing)
{
    // Gives the failed imports something to damage; on an empty database "nothing changed" would
    // prove little.
    ASSERT_TRUE(download(false));
    const QString stamped = stamp();
    const QStringList links =
        queryRows(QStringLiteral("SELECT FK_COMPETITIONS_ID, FLAG_ACTIF FROM STRUCTURES_COMPETITIONS ORDER BY 1"));
    // The message is the beginning of the expected dialog: the service name on the first line,
    // then either the format error or the server's own words.
    const struct {
        const char *name;
        QJsonObject answer;
        QString message;
    } cases[] = {
        {"no competitions", wsStatus(0, QStringLiteral("OK"), {{QStringLiteral("ss_championnats"), QJsonArray()}}),
         QStringLiteral("sw_get_championnat_content\r\nLa réponse de la plateforme n'est pas dans le format attendu : "
                        "réessayez plus tard ; si cela se reproduit, prévenez l'assistance.\r\n")},
        {"competitions not a list",
         wsStatus(0, QStringLiteral("OK"), {{QStringLiteral("competitions"), QStringLiteral("x")}}),
         QStringLiteral("sw_get_championnat_content\r\nLa réponse de la plateforme n'est pas dans le format attendu : "
                        "réessayez plus tard ; si cela se reproduit, prévenez l'assistance.\r\n")},
        {"server message", wsStatus(3, QStringLiteral("Championnat inconnu")),
         QStringLiteral("sw_get_championnat_content\r\nMessage du serveur : Championnat inconnu")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        standIn().answer(kContent, c.answer);
        // Entries are requested here, so the empty list of pages checked below shows that a bad
        // content stops the import before the count is asked.
        EXPECT_FALSE(download());
        // An ASSERT because the next line reads the first message; with none, at(0) would go out
        // of range.
        ASSERT_EQ(dialogs.messages.size(), 1);
        // Compares the start of the text and leaves open what may follow it.
        EXPECT_TRUE(dialogs.messages.at(0).startsWith(c.message)) << dialogs.messages.at(0).toStdString();
        EXPECT_EQ(queryRows(QStringLiteral("SELECT FK_COMPETITIONS_ID, FLAG_ACTIF FROM STRUCTURES_COMPETITIONS"
                                           " ORDER BY 1")),
                  links);
        EXPECT_EQ(stamp(), stamped);
        EXPECT_EQ(pagesAsked(kInscrits), QStringList());
    }
    // nobody connected: nothing is asked
    resetUtilisateur();
    // Clears the record of the cases above, so an empty list means that this call sent no request
    // at all.
    standIn().reset();
    EXPECT_FALSE(download());
    EXPECT_TRUE(standIn().requests().isEmpty());
}

// Fixes the texts of the wait box, their order, and how often they change while entries are being
// written.
TEST_F(ChampionnatTest, ProgressKeepsItsWordingAndItsPace)
{
    // The entries need their competitions, events and days in the database before they can be
    // linked.
    ASSERT_TRUE(download(false));
    // time stands still: the first entry shows its progress, and nothing after it until 100 ms have passed
    TFakeClock still;
    // Installed after the content is in, so the frozen time applies to the entries alone.
    setClock(&still);
    // 400 entries make two pages, 300 and then 100, so the test also sees whether the pace carries
    // over from one page to the next.
    generatedInscrits(400);
    box.shown.clear();
    const bool ok = client.sw_GetChampionnat_Competition_Inscriptions(QStringLiteral("S1"), 101, true);
    // The clock is a local object, so it is removed before the ASSERT, which could leave the test
    // early with the global still pointing to it.
    setClock(nullptr);
    ASSERT_TRUE(ok);
    // The 300 entries of page 1 spread over 2 competitions, 3 events and 2 days give 300 / 12 = 25
    // for each list, hence "1 sur 25". Page 2 adds its request text but no progress of its own,
    // since the clock has not moved.
    EXPECT_EQ(box.shown,
              (QStringList{QStringLiteral("Appel serveur: Récupération de la liste des inscrits..."),
                           QStringLiteral("Appel serveur: Récupération de la page 1/2"),
                           QStringLiteral("Traitement de la page 1\r\nIntégration de 1 inscrits  sur 25\r\nDe la "
                                          "compétition : 1/2\r\nde l'épreuve     : 1/3\r\nde la journée     : 1/2"),
                           QStringLiteral("Appel serveur: Récupération de la page 2/2")}));
    EXPECT_EQ(box.nShowCount, 0);
}

// Checks when the question about a large number of entries comes, what it says, and what each of
// the two answers leads to.
TEST_F(ChampionnatTest, ALargeDownloadAsksFirst)
{
    // the question sees whether a wait box is on screen when it is asked
    struct TBoxAwareDialogs : TScriptedDialogService {
        // Must be set before the first question, since messageDlg() reads through it without a
        // test.
        TNullWaitBox *box = nullptr;
        QList<bool> boxesShown;
        int messageDlg(const QString &m, TMsgDlgType t, const QList<TButtonInfo> &b) override
        {
            // Noted before the base answers, so it gives the state of the box at the moment of the
            // question.
            boxesShown << box->isShown();
            return TScriptedDialogService::messageDlg(m, t, b);
        }
    } asking;
    asking.box = &box;
    setDialogService(&asking);
    // 900 entries: total div 300 is 3; the question gives the entries, not the pages
    generatedInscrits(900);
    // One prepared answer for the one question expected.
    asking.answers = {mrYes};
    const bool downloaded = download();
    // The fixture's dialogs return before any ASSERT, because the asking object is local and must
    // not stay installed after the test leaves.
    setDialogService(&dialogs);
    ASSERT_TRUE(downloaded);
    ASSERT_EQ(asking.messages.size(), 1);
    EXPECT_EQ(
        asking.messages.at(0),
        QStringLiteral("ATTENTION, il semble que le nombre d'inscrits soit important/erroné (900)\n\rSouhaitez-vous "
                       "quand même lancer la récupération ?"));
    EXPECT_EQ(asking.boxesShown, QList<bool>{false}) << "never under the wait box";
    // After the yes, all three pages of 300 follow the count that was already asked.
    EXPECT_EQ(pagesAsked(kInscrits), (QStringList{"-", "1", "2", "3"}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")), 900);
    // the bar follows the pages: full only once the last one is in
    EXPECT_EQ(qMakePair(box.position, box.maximum), qMakePair(3, 3));

    // declined: a download without entries, stamped
    iAccessDB->execSQL(QStringLiteral("UPDATE STRUCTURES_CHAMPIONNATS SET DATE_HEURE_DERNIER_IMPORT = NULL"));
    // Forgets the four requests of the accepted download, so the list checked below belongs to the
    // declined one.
    standIn().reset();
    generatedInscrits(1000);
    dialogs.messages.clear();
    // 1000 / 300 also gives 3, so the question comes again. The 700 entries used in another test
    // give 2 and are downloaded without it.
    dialogs.answers = {mrNo};
    EXPECT_TRUE(download());
    // The total is asked, since the question depends on it, but no page follows a no.
    EXPECT_EQ(pagesAsked(kInscrits), QStringList{"-"});
    EXPECT_FALSE(stamp().isEmpty());
}

// One page mixes entries that can be stored with others that cannot. The import succeeds, keeps
// the first and passes over the rest.
TEST_F(ChampionnatTest, EntriesTakeOnlyWhatCanBeLinked)
{
    // The name is empty but the id is real. Two entries use this team, so the test can check that
    // it is created and created once.
    const QJsonObject equipe{{QStringLiteral("id"), 8100}, {QStringLiteral("nom"), QString()}};
    // Five entries are sent and three are kept: 5001, whose repeat is merged, 5002 and 5003. Entry
    // 6000 has an unknown licence and no student to create it from.
    const QJsonArray inscrits{
        // an entry sent twice
        inscrit(1, {{QStringLiteral("observation"), QStringLiteral("1234")},
                    {QStringLiteral("niveau"), QStringLiteral("0")}}),
        inscrit(1, {{QStringLiteral("observation"), QStringLiteral("1234")},
                    {QStringLiteral("niveau"), QStringLiteral("0")}}),
        // "0" alone stores nothing
        inscrit(2, {{QStringLiteral("niveau"), QStringLiteral("0")}, {QStringLiteral("equipe"), equipe}}),
        // a licence the database does not know, without its student
        QJsonObject{{QStringLiteral("inscription_id"), 6000}, {QStringLiteral("licence_id"), 99999}},
        // a team without a name
        inscrit(3, {{QStringLiteral("equipe"), equipe}}),
    };
    // Links event 601 to competition 501; without that link the entries would be ignored, as the
    // end of this test shows.
    ASSERT_TRUE(download(false));
    // The same answer twice: the first serves as the count, where the total is read, and the
    // second as page 1.
    standIn().answers(kInscrits, {inscritsPage(601, inscrits, 5), inscritsPage(601, inscrits, 5)});
    ASSERT_TRUE(client.sw_GetChampionnat_Competition_Inscriptions(QStringLiteral("S1"), 101, true));
    // The second column says whether a team is set. 5002 and 5003 have one although its name is
    // empty, and 5001 was sent without any.
    EXPECT_EQ(
        queryRows(QStringLiteral("SELECT I.TESSOR_INSCRIPTION_ID, CASE WHEN IJ.FK_EQUIPES_ID IS NULL THEN 0 ELSE 1 END"
                                 " FROM INSCRIPTIONS I JOIN INSCRIPTIONS_JOURNEES IJ ON IJ.FK_INSCRIPTIONS_ID = I.ID"
                                 " ORDER BY 1")),
        (QStringList{QStringLiteral("5001|0"), QStringLiteral("5002|1"), QStringLiteral("5003|1")}));
    // For student E1 the observation is stored under type 35 and the level "0" under 9899 beside
    // it. E2 sent the same "0" with nothing else and has no row.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT NUMEC_ELEVE, TYPE_RESULTAT, VALEUR_RESULTAT FROM RESULTATS"
                                       " WHERE TYPE_RESULTAT IN (35, 9899, 9990) ORDER BY 1, 2")),
              (QStringList{QStringLiteral("E1|35|1234"), QStringLiteral("E1|9899|0")}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM EQUIPES")), 1);

    // an event the content did not link to the competition: its entries are ignored
    standIn().answers(kInscrits, {inscritsPage(699, {inscrit(7)}, 1), inscritsPage(699, {inscrit(7)}, 1)});
    // Returns true all the same: entries for an unlinked event are not treated as a failure.
    ASSERT_TRUE(client.sw_GetChampionnat_Competition_Inscriptions(QStringLiteral("S1"), 101, true));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS WHERE TESSOR_INSCRIPTION_ID = 5007")), 0);
}

// Follows a single entry through four imports, each starting from the row the previous one left.
// The order of the steps therefore matters.
TEST_F(ChampionnatTest, ADownloadAgainWritesWhatChangedOnly)
{
    // Links event 603 and its days, which every step below uses.
    ASSERT_TRUE(download(false));
    // Each object is wrapped in its member name, so it can be passed as it is to inscrit().
    const QJsonObject equipe{{QStringLiteral("equipe"), QJsonObject{{QStringLiteral("id"), 8100},
                                                                    {QStringLiteral("nom"), QStringLiteral("ASC")}}}};
    const QJsonObject relais{
        {QStringLiteral("relais"),
         QJsonObject{{QStringLiteral("id"), 7100}, {QStringLiteral("nom"), QStringLiteral("R - ASC 1")}}}};
    // links is the row expected after the step, and writes the number of statements on the
    // entry-day table that it may cost.
    const struct {
        const char *name;
        QJsonObject more;
        QString links; // team and relay set, running position
        int writes;    // entry-day statements
    } steps[] = {
        {"new", {}, QStringLiteral("0|0|NULL"), 1}, // a row the download does not hold is inserted at once
        {"the same again", {}, QStringLiteral("0|0|NULL"), 0},
        {"a team and a relay come",
         [&] {
             // Works on a copy that already holds the team and adds the relay, so this entry
             // receives both in the same download.
             QJsonObject o = equipe;
             o.insert(QStringLiteral("relais"), relais.value(QStringLiteral("relais")));
             return o;
         }(),
         QStringLiteral("1|1|NULL"), 1},
        {"both go", {}, QStringLiteral("0|0|NULL"), 1},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        standIn().answers(
            kInscrits, {inscritsPage(603, {inscrit(1, step.more)}, 1), inscritsPage(603, {inscrit(1, step.more)}, 1)});
        // A new counter for each step, so writes of earlier steps are not added in.
        fb::TStatementCounter statements;
        ASSERT_TRUE(client.sw_GetChampionnat_Competition_Inscriptions(QStringLiteral("S1"), 101, true));
        // Compared with a list of one line, which also proves that a repeated import updates the
        // row and does not add a second one.
        EXPECT_EQ(queryRows(QStringLiteral("SELECT CASE WHEN FK_EQUIPES_ID IS NULL THEN 0 ELSE 1 END,"
                                           " CASE WHEN FK_RELAIS_ID IS NULL THEN 0 ELSE 1 END, RELAIS_POSITION"
                                           " FROM INSCRIPTIONS_JOURNEES")),
                  QStringList{step.links});
        // Updates and inserts are added up, so the step fixes how many writes happen: 1 when the
        // entry is new or its links change, 0 when nothing differs.
        EXPECT_EQ(statements.count(QStringLiteral("UPDATE INSCRIPTIONS_JOURNEES")) +
                      statements.count(QStringLiteral("INSERT INTO INSCRIPTIONS_JOURNEES")),
                  step.writes);
    }
}

// A championship whose entries are not open yet: its competitions are there, it counts as
// downloaded (stamped), and nothing is said as if it had failed.
TEST_F(ChampionnatTest, AChampionshipWithoutEntriesYetIsDownloadedAsSuch)
{
    // A total of 0 is a valid answer. A missing, negative or non-numeric total is an error, as the
    // next test shows.
    standIn().answer(kInscrits, wsStatus(0, QStringLiteral("OK"), {{QStringLiteral("total"), 0}}));
    EXPECT_TRUE(download());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    // The stamp is what sets this case apart from a failed count, which leaves it empty.
    EXPECT_FALSE(stamp().isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM COMPETITIONS WHERE FK_CHAMPIONNATS_ID = 101")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")), 0);
    EXPECT_EQ(pagesAsked(kInscrits), QStringList{QStringLiteral("-")}) << "no page asked after a count of 0";
    EXPECT_EQ(box.nShowCount, 0);
}

// The stamp marks a complete import. It must stay empty when the total cannot be read or a page is
// lost, while entries of pages already received are kept.
TEST_F(ChampionnatTest, ACountOrAPageThatFailsLeavesTheImportUnstamped)
{
    // The common beginning of the count errors; the reason in brackets tells an unusable total
    // from no answer at all.
    const QString first = QStringLiteral("Erreur : impossible de déterminer le nombre d'inscrits.\r\nSi vous importez "
                                         "des données de Tessor, vérifier que les inscriptions à votre journée sont "
                                         "bien closes.\r\n");
    const struct {
        const char *name;
        QJsonObject count;
        QString message;
    } cases[] = {
        {"no total", wsStatus(0, QStringLiteral("OK")),
         first + QStringLiteral("(le serveur n'a pas renseigné le total)")},
        {"total x", wsStatus(0, QStringLiteral("OK"), {{QStringLiteral("total"), QStringLiteral("x")}}),
         first + QStringLiteral("(le serveur n'a pas renseigné le total)")},
        {"total -1", wsStatus(0, QStringLiteral("OK"), {{QStringLiteral("total"), -1}}),
         first + QStringLiteral("(le serveur n'a pas renseigné le total)")},
        {"no answer", wsStatus(1, QString(), {}, 502), first + QStringLiteral("(aucun retour du serveur)")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the stamp before each case, so that finding it empty says something about this
        // download.
        iAccessDB->execSQL(QStringLiteral("UPDATE STRUCTURES_CHAMPIONNATS SET DATE_HEURE_DERNIER_IMPORT = NULL"));
        dialogs.messages.clear();
        standIn().answer(kInscrits, c.count);
        EXPECT_FALSE(download());
        // Compares the whole list, so the failure must be told once and without a second message.
        EXPECT_EQ(dialogs.messages, QStringList{c.message});
        EXPECT_TRUE(stamp().isEmpty());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS")), 0);
    }

    // page 2 of 3 fails three times: page 1 stays, no page 3, no stamp
    const struct {
        // How many times page 2 fails before it is served. A page is tried three times in all, so
        // 2 failures are overcome and 3 end the download.
        int failures;
        bool complete;
        QStringList pages;
    } pages[] = {
        {2, true, {"-", "1", "2", "2", "2", "3"}},
        {3, false, {"-", "1", "2", "2", "2"}},
    };
    for (const auto &p : pages) {
        SCOPED_TRACE(p.failures);
        // Together with the cleared stamp this starts each case afresh, so the 700 or 300 rows
        // counted below come from it alone.
        iAccessDB->execSQL(QStringLiteral("DELETE FROM INSCRIPTIONS_JOURNEES"));
        iAccessDB->execSQL(QStringLiteral("UPDATE STRUCTURES_CHAMPIONNATS SET DATE_HEURE_DERNIER_IMPORT = NULL"));
        standIn().reset();
        // 700 entries make pages of 300, 300 and 100, and the failing one sits in the middle: page
        // 1 is already written and page 3 shows whether the import goes on.
        generatedInscrits(700, {{QStringLiteral("fail_page"), 2}, {QStringLiteral("fail_times"), p.failures}});
        dialogs.messages.clear();
        EXPECT_EQ(download(), p.complete);
        EXPECT_EQ(pagesAsked(kInscrits), p.pages);
        // 300 is page 1 by itself, which stays in the database when page 2 is given up.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")), p.complete ? 700 : 300);
        EXPECT_EQ(stamp().isEmpty(), !p.complete);
        // Retries that succeed in the end are not mentioned to the user; giving up is told once,
        // with the page and the number of pages.
        EXPECT_EQ(dialogs.messages, p.complete ? QStringList()
                                               : QStringList{QStringLiteral("Erreur : la page 2/3 des inscrits n'a pas "
                                                                            "pu être récupérée.")});
    }

    // a page the total announces, said empty: page 1 stays, no stamp
    iAccessDB->execSQL(QStringLiteral("DELETE FROM INSCRIPTIONS_JOURNEES"));
    iAccessDB->execSQL(QStringLiteral("UPDATE STRUCTURES_CHAMPIONNATS SET DATE_HEURE_DERNIER_IMPORT = NULL"));
    standIn().reset();
    // Answers are used in order: the count, page 1, then page 2. The total of 600 calls for two
    // pages, although page 1 holds two entries here, which is why two rows are expected below.
    standIn().answers(kInscrits, {wsStatus(0, QStringLiteral("OK"), {{QStringLiteral("total"), 600}}),
                                  inscritsPage(601, QJsonArray{inscrit(1), inscrit(2)}, 600),
                                  wsStatus(-2, QStringLiteral("Aucun résultat"))});
    dialogs.messages.clear();
    EXPECT_FALSE(download());
    // Page 2 appears once: a status saying there is no result is an answer and is not tried again,
    // unlike the failures above.
    EXPECT_EQ(pagesAsked(kInscrits), (QStringList{"-", "1", "2"}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")), 2);
    EXPECT_TRUE(stamp().isEmpty());
    // Reads the last message. value() gives an empty string if there is none, so the comparison
    // would fail without a crash.
    EXPECT_EQ(dialogs.messages.value(dialogs.messages.size() - 1),
              QStringLiteral("Erreur : la page 2/2 des inscrits n'a pas pu être récupérée.\r\nLe serveur la dit vide "
                             "alors que son total annonce des inscrits sur cette page."));
}

// The box's "Annuler" pressed while the answer of a page the stand-in holds is awaited: the box serves
// its messages once when it shows, then again only while the client waits for the answer; pressed once
// the stand-in has the page, however long a slow machine takes to send it.
class TCancellingPageBox : public TRecordingWaitBox {
public:
    // The text to wait for. It fits a download of a single page, such as the 40 entries used
    // below.
    QString page = QStringLiteral("Récupération de la page 1/1");
    std::function<bool()> held; // the stand-in has the page
    // Counts the servings that met every other condition since the box was last shown.
    int served = 0;
    bool cancelled = false;
    void displayWaitingBox(const QString &t, const QString &m) override
    {
        // Set to 0 before the base shows the box, so a serving made during the showing is counted
        // as the first and not wiped afterwards.
        served = 0;
        TRecordingWaitBox::displayWaitingBox(t, m);
    }
    void processMessages() override
    {
        TRecordingWaitBox::processMessages();
        // The count comes last, so it grows only when the text matches, the button is visible with
        // a handler, and the page has been asked. The first such serving makes 1 and returns; the
        // second makes 2 and presses the button.
        if (message != page || !cancelVisible || !onCancel || cancelled || (held && !held()) || ++served < 2)
            return;
        // Set before the handler runs, so messages served from inside it cannot press the button a
        // second time.
        cancelled = true;
        onCancel(QStringLiteral("Annulation par l'utilisateur"));
    }
};

// "Mettre à jour le contenu du championnat..." against a platform that holds a page of entries, cancelled
// from the box: no second try, nothing of the content nor of the entries written, whether or not the
// championship was downloaded before, and the organiser is told so.
TEST_F(ChampionnatTest, ACancelledDownloadLeavesTheDatabaseAsItWas)
{
    // COMPETITIONS stays first, because the check on the starting state reads the first line of
    // the list.
    const QString tables[] = {QStringLiteral("COMPETITIONS"),
                              QStringLiteral("EPREUVES"),
                              QStringLiteral("STRUCTURES_COMPETITIONS"),
                              QStringLiteral("INSCRIPTIONS"),
                              QStringLiteral("INSCRIPTIONS_JOURNEES"),
                              QStringLiteral("ELEVES")};
    // Takes the row count of each table, such as "ELEVES=40", and the stamp, so before and after
    // can be compared as one list.
    const auto state = [&] {
        QStringList counts;
        for (const QString &t : tables)
            counts << t + QLatin1Char('=') + QString::number(count(QStringLiteral("SELECT COUNT(*) FROM ") + t));
        return counts << QStringLiteral("stamp=") + stamp();
    };
    // The order matters: the first pass needs a database without content, and the second fills it
    // before its own cancelled run.
    for (const bool before : {false, true}) {
        SCOPED_TRACE(before ? "downloaded before" : "never downloaded");
        if (before) {
            generatedInscrits(40);
            ASSERT_TRUE(download());
            standIn().reset();
        }
        // Taken after the preparation and before the cancelled download; it is the state that must
        // come back.
        const QStringList held = state();
        // Confirms the starting point of each pass, so the comparison below does not rest on a
        // wrong one.
        EXPECT_EQ(held.first(), before ? QStringLiteral("COMPETITIONS=2") : QStringLiteral("COMPETITIONS=0"));
        // the content changed since: competition 503 is new
        standIn().answer(
            kContent,
            wsStatus(0, QStringLiteral("OK"),
                     {{QStringLiteral("competitions"),
                       QJsonArray{QJsonObject{{QStringLiteral("competition_id"), 503},
                                              {QStringLiteral("competition_nom"), QStringLiteral("Minimes")},
                                              {QStringLiteral("epreuves"),
                                               QJsonArray{QJsonObject{{QStringLiteral("id"), 604},
                                                                      {QStringLiteral("nom"), "200 m"}}}}}}}}));
        generatedInscrits(40, {{QStringLiteral("held_page"), 1}});
        TCancellingPageBox cancelling;
        // True once the request for page 1 is on record, so the cancel cannot fall before the page
        // is asked.
        cancelling.held = [&] { return pagesAsked(kInscrits).contains(QStringLiteral("1")); };
        setWaitBox(&cancelling);
        dialogs.messages.clear();
        EXPECT_FALSE(download());
        // Puts the fixture's box back before the local one is destroyed at the end of the pass.
        // The check above is an EXPECT, so this line is reached even if it fails.
        setWaitBox(&box);
        // Without this, a download that failed for some other reason could pass for a cancelled
        // one.
        EXPECT_TRUE(cancelling.cancelled);
        EXPECT_EQ(pagesAsked(kInscrits), (QStringList{"-", "1"})) << "a cancelled page is not asked again";
        // Covers both sides at once: the content already received, the entries still awaited, and
        // the stamp, empty in the first pass and kept in the second.
        EXPECT_EQ(state(), held);
        EXPECT_EQ(dialogs.messages,
                  QStringList{QStringLiteral("Mise à jour du championnat annulée : rien n'a été modifié dans la base "
                                             "de données, le championnat et ses inscriptions sont tels qu'ils "
                                             "étaient.")});
        EXPECT_EQ(cancelling.nShowCount, 0);
        EXPECT_FALSE(static_cast<bool>(cancelling.onCancel)) << "the cancel goes with the download";
        // Drops the scripted content, the held page and the recorded requests; the second pass
        // begins with a normal download of the default content.
        standIn().reset();
    }
}

} // namespace

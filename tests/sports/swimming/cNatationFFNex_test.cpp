// The FFNex files read back with an XML reader: swimmers once, meets grouped,
// relay meets without results, texts kept, ids on 64 bits, saved whole.

#include "core/uTools.h"
#include "sports/swimming/cNatationFFNex.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "support/DiskFull.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// One element as read back: its name, attributes in order, and its path.
struct Element {
    QString path;
    QStringList names;
    QStringList values;
    // An unknown name gives index -1, for which value() returns an empty string. An absent
    // attribute thus reads like an empty one; where the difference matters, the tests look at
    // names as well.
    QString attr(const QString &n) const { return values.value(names.indexOf(n)); }
};

// Flattens the document into a list by keeping a stack of the open element names: CONTACT inside
// ORIGIN inside FFNEX is stored under "FFNEX/ORIGIN/CONTACT". Elements come out in document order,
// parents before children, which the grouping by meet relies on. Text between tags is not kept.
std::vector<Element> readBack(const QByteArray &document)
{
    std::vector<Element> out;
    QXmlStreamReader xml(document);
    QStringList stack;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            stack << xml.name().toString();
            Element e{stack.join(QLatin1Char('/')), {}, {}};
            for (const QXmlStreamAttribute &a : xml.attributes()) {
                e.names << a.name().toString();
                e.values << a.value().toString();
            }
            out.push_back(e);
        } else if (xml.isEndElement()) {
            // The reader reports an end for self-closed elements too, so pushes and pops stay
            // balanced and the next sibling gets the right parent path.
            stack.removeLast();
        }
    }
    // An EXPECT rather than an ASSERT, because a fatal assertion needs a void function. Malformed
    // XML ends the loop, so the elements read up to the error are still returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

// Matches the whole path, not a prefix: asking for "FFNEX/MEETS" gives that element without the
// MEET elements beneath it.
std::vector<Element> select(const std::vector<Element> &all, const QString &path)
{
    std::vector<Element> out;
    for (const Element &e : all)
        if (e.path == path)
            out.push_back(e);
    return out;
}

// Inheriting from TInscriptionsMemory makes add(), kind() and the list l direct members of each
// test. The swimming kind is set before a test adds its first entry.
class NatationFFNex : public ::testing::Test, public TInscriptionsMemory {
protected:
    void SetUp() override { kind(cs_Natation); }
};

TEST_F(NatationFFNex, CompetitorsOnceClubsAndHead)
{
    rInscription &a = add(QStringLiteral("N1"), QStringLiteral("F"), 1, 1);
    // Accents, quotes and the characters XML must escape; the same text has to come back through
    // the reader unchanged.
    a.eleve.nom = QStringLiteral("L'Éà & <Co> \"Q\"");
    a.eleve.date_naissance = TDateTime::fromDate(QDate(2011, 2, 3));
    a.eleve.association.nom = QStringLiteral("AS Brûlon & Co");
    // N1 now has entries in two events and two competitions, three in all, but must give a single
    // SWIMMER.
    add(QStringLiteral("N1"), QStringLiteral("F"), 1, 2);
    add(QStringLiteral("N1"), QStringLiteral("F"), 2, 1);
    rInscription &b = add(QStringLiteral("N2"), QStringLiteral("G"), 1, 1);
    // Another club number is enough to make a second club; N1 keeps the fixture's AS1.
    b.eleve.association.numec = QStringLiteral("AS2");
    add(QStringLiteral("N3"), QStringLiteral("G"), 1, 1).flag_actif = 0;

    const auto doc = readBack(ffnexCompetiteursDocument(*l));
    ASSERT_FALSE(doc.empty());
    EXPECT_EQ(doc[0].path, QStringLiteral("FFNEX"));
    EXPECT_EQ(doc[0].names, (QStringList{QStringLiteral("type"), QStringLiteral("version")}));
    EXPECT_EQ(doc[0].attr(QStringLiteral("type")), QStringLiteral("reference"));
    const auto contact = select(doc, QStringLiteral("FFNEX/ORIGIN/CONTACT"));
    ASSERT_EQ(contact.size(), 1u);
    EXPECT_EQ(contact[0].values, QStringList(8, QStringLiteral("NC")));
    EXPECT_EQ(select(doc, QStringLiteral("FFNEX/ORIGIN"))[0].attr(QStringLiteral("name")), QStringLiteral("ARENOV"));

    const auto clubs = select(doc, QStringLiteral("FFNEX/REFRENCE/CLUBS/CLUB"));
    ASSERT_EQ(clubs.size(), 2u);
    EXPECT_EQ(clubs[0].values, (QStringList{QStringLiteral("-1"), QStringLiteral("AS Brûlon & Co"),
                                            QStringLiteral("AS1"), QStringLiteral("FRA"), QStringLiteral("10")}));
    const auto swimmers = select(doc, QStringLiteral("FFNEX/REFRENCE/SWIMMERS/SWIMMER"));
    ASSERT_EQ(swimmers.size(), 2u); // N1 once, N3 disabled
    EXPECT_EQ(swimmers[0].names,
              (QStringList{QStringLiteral("id"), QStringLiteral("firstname"), QStringLiteral("lastname"),
                           QStringLiteral("gender"), QStringLiteral("birthdate"), QStringLiteral("nation"),
                           QStringLiteral("clubid")}));
    EXPECT_EQ(swimmers[0].attr(QStringLiteral("lastname")), QStringLiteral("L'Éà & <Co> \"Q\""));
    EXPECT_EQ(swimmers[0].attr(QStringLiteral("birthdate")), QStringLiteral("2011-02-03"));
    EXPECT_EQ(swimmers[1].attr(QStringLiteral("id")), QStringLiteral("N2"));
}

TEST_F(NatationFFNex, MeetsGroupedWithSwimmersAndResults)
{
    // The six entries below give four meets, one for each distinct competition, event and day. N1
    // and N4 share competition 12, event 3, day 1, and that meet has two swimmers.
    rInscription &a = add(QStringLiteral("N1"), QStringLiteral("F"), 12, 3);
    natationOf(a).serie.serie = 2;
    natationOf(a).serie.ligne = 5;
    // The fifth argument is the relay: N2 and N3 both swim in relay 7, which makes competition 4
    // the relay meet.
    add(QStringLiteral("N2"), QStringLiteral("G"), 4, 1, 7);
    add(QStringLiteral("N1"), QStringLiteral("F"), 2, 1);
    // Same student, competition and event as the first entry, but on day 2: a separate meet,
    // 12003002.
    add(QStringLiteral("N1"), QStringLiteral("F"), 12, 3, 0, {"B"}, 2);
    add(QStringLiteral("N3"), QStringLiteral("G"), 4, 1, 7);
    add(QStringLiteral("N4"), QStringLiteral("G"), 12, 3);

    QString error;
    const auto document = ffnexCompetitionsDocument(*l, &error);
    ASSERT_TRUE(document) << error.toStdString();
    const auto doc = readBack(*document);
    EXPECT_EQ(doc[0].attr(QStringLiteral("type")), QStringLiteral("competition"));
    const auto meets = select(doc, QStringLiteral("FFNEX/MEETS/MEET"));
    QStringList ids;
    for (const Element &m : meets)
        ids << m.attr(QStringLiteral("id"));
    // keys in text order: "12|3|1", "12|3|2", "2|1|1", "4|1|1"
    EXPECT_EQ(ids, (QStringList{QStringLiteral("12003001"), QStringLiteral("12003002"), QStringLiteral("2001001"),
                                QStringLiteral("4001001")}));
    EXPECT_EQ(meets[0].values, (QStringList{QStringLiteral("12003001"), QStringLiteral("C12 - E3 - journée : 1"),
                                            QString(), QStringLiteral("FRA"), QStringLiteral("0"), QStringLiteral("1"),
                                            QStringLiteral("1"), QString(), QString()}));

    // the elements of each meet in document order
    std::vector<std::vector<Element>> perMeet;
    // An element belongs to the last MEET seen before it. The head, which precedes the first MEET,
    // is left out, and the MEET element itself only opens a new group.
    for (const Element &e : doc) {
        if (e.path == QStringLiteral("FFNEX/MEETS/MEET"))
            perMeet.emplace_back();
        else if (!perMeet.empty())
            perMeet.back().push_back(e);
    }
    ASSERT_EQ(perMeet.size(), 4u);
    const auto swimmers0 = select(perMeet[0], QStringLiteral("FFNEX/MEETS/MEET/SWIMMERS/SWIMMER"));
    ASSERT_EQ(swimmers0.size(), 2u);
    EXPECT_EQ(swimmers0[0].attr(QStringLiteral("id")), QStringLiteral("N1"));
    EXPECT_EQ(swimmers0[1].attr(QStringLiteral("id")), QStringLiteral("N4"));
    // The name is checked before the value, because attr() would also return an empty string if
    // the attribute were missing.
    EXPECT_EQ(swimmers0[0].names.last(), QStringLiteral("disqualificationid"));
    EXPECT_EQ(swimmers0[0].attr(QStringLiteral("disqualificationid")), QString());
    const auto results0 = select(perMeet[0], QStringLiteral("FFNEX/MEETS/MEET/RESULTS/RESULT"));
    ASSERT_EQ(results0.size(), 2u);
    EXPECT_EQ(results0[0].names,
              (QStringList{QStringLiteral("id"), QStringLiteral("heat"), QStringLiteral("lane"),
                           QStringLiteral("raceid"), QStringLiteral("roundid"), QStringLiteral("agegroupid"),
                           QStringLiteral("qualifyingplace"), QStringLiteral("qualifyingtime"),
                           QStringLiteral("qualifyingdate"), QStringLiteral("swimdate"), QStringLiteral("swimtime"),
                           QStringLiteral("place"), QStringLiteral("points"), QStringLiteral("reactiontime"),
                           QStringLiteral("comment"), QStringLiteral("clubid"), QStringLiteral("team")}));
    EXPECT_EQ(results0[0].values.mid(0, 5), (QStringList{QStringLiteral("N1"), QStringLiteral("2"), QStringLiteral("5"),
                                                         QStringLiteral("1"), QStringLiteral("60")}));
    // Seventeen attributes less the five checked above leave twelve, all written but empty.
    EXPECT_EQ(results0[0].values.mid(5), QStringList(12, QString()));

    // the relay meet: its members, no result
    const auto relay = select(perMeet[3], QStringLiteral("FFNEX/MEETS/MEET/SWIMMERS/SWIMMER"));
    ASSERT_EQ(relay.size(), 2u);
    EXPECT_FALSE(relay[0].names.contains(QStringLiteral("disqualificationid")));
    // The RESULTS element is written even for a relay meet; it just has no RESULT inside.
    EXPECT_EQ(select(perMeet[3], QStringLiteral("FFNEX/MEETS/MEET/RESULTS")).size(), 1u);
    EXPECT_TRUE(select(perMeet[3], QStringLiteral("FFNEX/MEETS/MEET/RESULTS/RESULT")).empty());
}

TEST_F(NatationFFNex, MeetIds)
{
    // These ids fit competition × 1000000 + event × 1000 + day: 12, 3 and 1 give 12003001. An
    // event number of 1000 or more therefore spills into the competition's digits.
    EXPECT_EQ(getMeetId(12, 3, 1), QStringLiteral("12003001"));
    EXPECT_EQ(getMeetId(5000, 1500, 2), QStringLiteral("5001500002")); // past 32 bits
    // event 1500 of competition 5000 and event 500 of competition 5001 meet on one id: refused
    add(QStringLiteral("N1"), QStringLiteral("F"), 5000, 1500);
    // 5000 × 1000000 + 1500 × 1000 + 1 and 5001 × 1000000 + 500 × 1000 + 1 both make 5001500001.
    // No document is returned, and the message names the shared id.
    add(QStringLiteral("N2"), QStringLiteral("F"), 5001, 500);
    QString error;
    EXPECT_FALSE(ffnexCompetitionsDocument(*l, &error));
    EXPECT_EQ(error, QStringLiteral("Export FFNEX impossible : identifiant de rencontre en double (5001500001) !"));
}

TEST_F(NatationFFNex, NoEntryGivesHeadsAndEmptyLists)
{
    const auto competitors = readBack(ffnexCompetiteursDocument(*l));
    QStringList paths;
    for (const Element &e : competitors)
        paths << e.path;
    EXPECT_EQ(paths, (QStringList{QStringLiteral("FFNEX"), QStringLiteral("FFNEX/ORIGIN"),
                                  QStringLiteral("FFNEX/ORIGIN/CONTACT"), QStringLiteral("FFNEX/REFRENCE"),
                                  QStringLiteral("FFNEX/REFRENCE/CLUBS"), QStringLiteral("FFNEX/REFRENCE/SWIMMERS")}));
    QString error;
    const auto competitions = ffnexCompetitionsDocument(*l, &error);
    ASSERT_TRUE(competitions);
    // With MEETS as the last element, the empty list is present and holds no MEET.
    EXPECT_EQ(readBack(*competitions).back().path, QStringLiteral("FFNEX/MEETS"));
}

TEST_F(NatationFFNex, SavedWholeUnderTheMinute)
{
    testDataFolder();
    const QDateTime when(QDate(2026, 3, 7), QTime(9, 5, 10));
    add(QStringLiteral("N1"), QStringLiteral("F"), 1, 1);
    const rFFNexExport first = exportCurrentChampionnatNatationFFNex_Competitions(*l, when);
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_EQ(first.fileName,
              GetCommonAppDataDirectoryFFNex() + QStringLiteral("20260307_0905_Competitions_FFNEX.xml"));
    add(QStringLiteral("N2"), QStringLiteral("F"), 1, 1);
    // 40 seconds after 09:05:10 is 09:05:50, still the same minute, so the second export gets the
    // same file name and has to replace the first.
    const rFFNexExport second = exportCurrentChampionnatNatationFFNex_Competitions(*l, when.addSecs(40));
    ASSERT_EQ(second.fileName, first.fileName);
    QFile f(second.fileName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    // The list now holds N1 and N2. Comparing with a freshly made document would catch both a file
    // left from the first export and one appended to.
    EXPECT_EQ(written, *ffnexCompetitionsDocument(*l, nullptr)); // replaced whole
    EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\""));
    EXPECT_TRUE(written.contains("\n    <ORIGIN")); // indented

    // The kind of export is part of the name, so this one in the same minute does not touch the
    // competitions file.
    const rFFNexExport competitors = exportCurrentChampionnatNatationFFNex_Competiteurs(*l, when);
    EXPECT_TRUE(competitors.ok);
    EXPECT_TRUE(competitors.fileName.endsWith(QStringLiteral("20260307_0905_Competiteurs_FFNEX.xml")));

    // a folder in the way of the file: refused with a message, the old file kept
    add(QStringLiteral("N3"), QStringLiteral("F"), 1, 1);
    const QString blocked = GetCommonAppDataDirectoryFFNex() + QStringLiteral("20260307_0906_Competitions_FFNEX.xml");
    ASSERT_TRUE(QDir().mkpath(blocked));
    // 09:06 gives a name of its own, so the obstacle stands apart from the file written at 09:05.
    const rFFNexExport refused =
        exportCurrentChampionnatNatationFFNex_Competitions(*l, QDateTime(QDate(2026, 3, 7), QTime(9, 6)));
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.startsWith(QStringLiteral("Export FFNEX impossible"))) << refused.error.toStdString();
    f.seek(0);
    EXPECT_EQ(f.readAll(), written);

    // a disk that fills: refused with its cause, the old file kept; written 0640 like every export
    {
        // The export goes to the 09:05 name again, so a half-written file would damage existing
        // content. The same 50 is expected in the message.
        TDiskFillsAfter disk(50);
        const rFFNexExport full = exportCurrentChampionnatNatationFFNex_Competitions(*l, when);
        EXPECT_FALSE(full.ok);
        EXPECT_TRUE(
            full.error.startsWith(QStringLiteral("Export FFNEX impossible : ") + diskFullMessage(first.fileName, 50)))
            << full.error.toStdString();
    }
    f.seek(0);
    EXPECT_EQ(f.readAll(), written);
    // Qt gives each class of users one hex digit. The mask drops the owner digit and keeps user,
    // group and others: 6 is read and write, 4 is read, 0 is nothing.
    EXPECT_EQ(QFile::permissions(first.fileName) & 0x0fff, 0x0640);
}

} // namespace

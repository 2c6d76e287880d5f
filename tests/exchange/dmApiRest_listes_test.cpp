// The structures, associations and championship lists brought from the
// stand-in platform into a fresh database.
#include "support/StandIn.h"
#include "support/TestHelpers.h"

#include "core/DataModSGBD.h"
#include "core/aParametres.h"
#include "core/uConstantes.h"
#include "core/uUtilisateurs.h"
#include "core/uWaitBox.h"
#include "exchange/dmApiRest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "support/SportKinds.h"
#include <cmath>

namespace {

class ListesTest : public TWebServiceTest {
protected:
    void SetUp() override
    {
        TWebServiceTest::SetUp();
        // Hands out a pointer to a member of this fixture, so it has to be withdrawn before the
        // fixture is destroyed; TearDown does that.
        setWaitBox(&box);
        // Assigning a whole new object first means no field left by an earlier test survives under
        // the ones set below.
        igUtilisateur = TUtilisateur();
        igUtilisateur.data.numec = QStringLiteral("U1");
        igUtilisateur.data.email = QStringLiteral("zoé@exemple.fr");
        igUtilisateur.data.password = QStringLiteral("secret");
        igUtilisateur.data.nom = QStringLiteral("Martin");
        igUtilisateur.data.prenom = QStringLiteral("Zoé");
        igUtilisateur.data.sport_identifiants.set(kf_Natation, 58);
        igUtilisateur.data.sport_identifiants.set(kf_Cross, 19);
        igUtilisateur.data.sport_identifiants.set(kf_AthlePleinAir, 6);
        client.setTimeout(10000);
    }
    void TearDown() override
    {
        // The global pointer is cleared while box still exists, since GoogleTest destroys the
        // fixture's members only after TearDown returns.
        setWaitBox(nullptr);
        resetUtilisateur();
        TWebServiceTest::TearDown();
    }
    // The "page" field of each request to a service, "-" for a count.
    QStringList pagesAsked(const QString &service)
    {
        // Keeps the order in which the requests were made, so a comparison checks the sequence of
        // calls as well as their number. A count followed by two pages reads "-", "1", "2".
        QStringList pages;
        for (const QJsonValue r : standIn().requests()) {
            // Other services are skipped because one call to sw_GetStructure_List also asks for
            // the associations, and both kinds of request land in the same log.
            if (r.toObject().value(QStringLiteral("path")).toString() != QStringLiteral("/api/1.0/") + service)
                continue;
            // A count request is recognised by having no "page" field at all; the dash stays in
            // place when the loop below finds none.
            QString page = QStringLiteral("-");
            for (const auto &[name, value] : wsFields(r))
                if (name == QLatin1String("page"))
                    page = value;
            pages << page;
        }
        return pages;
    }
    static QJsonObject structure(const QString &numec, const QString &nom = QStringLiteral("Structure"))
    {
        // A complete row by default, with an empty address. Callers vary only the key and the
        // name, so a row that is refused or cut owes it to one of those two.
        return {{QStringLiteral("numec_structure"), numec},
                {QStringLiteral("nom"), nom},
                {QStringLiteral("type_structure"), QStringLiteral("DEPARTEMENTAL")},
                {QStringLiteral("adresse"), QString()},
                {QStringLiteral("code_postal"), QStringLiteral("94000")},
                {QStringLiteral("ville"), QStringLiteral("Créteil")}};
    }
    static QJsonArray structures(int n)
    {
        // Keys run from S1 to Sn without repeats, so the row count in STRUCTURES equals the number
        // of items that got through. With n = 0 the array is empty.
        QJsonArray a;
        for (int i = 1; i <= n; ++i)
            a.append(structure(QStringLiteral("S%1").arg(i)));
        return a;
    }
    void noAssociations()
    {
        // Gives the second half of sw_GetStructure_List an empty list to read, so that the result,
        // the stored rows and the dialogs of a test depend on the structures alone.
        standIn().pages(QStringLiteral("sw_get_structure_gestionnaire_list"),
                        {{QStringLiteral("member"), QStringLiteral("structures")},
                         {QStringLiteral("items"), QJsonArray()},
                         {QStringLiteral("past_end"), QStringLiteral("code-2")}});
    }

    TNullWaitBox box;
    TdataModuleApiRest client;
};

TEST_F(ListesTest, StructuresTheirAssociationsAndSchoolsAreStored)
{
    ASSERT_TRUE(client.sw_GetStructure_List());
    // Apostrophes, accents and the degree sign in the expected text check both the quoting and the
    // character set on the way from JSON to the database.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT NUMEC_STRUCTURE, NOM, TYPE_STRUCTURE, ADRESSE, CODE_POSTAL, VILLE"
                                       " FROM STRUCTURES ORDER BY 1")),
              (QStringList{QStringLiteral("S1|Service régional n°1 de l'Académie|DEPARTEMENTAL|1 rue de "
                                          "l'Église|94001|Évry"),
                           QStringLiteral("S2|Service régional n°2 de l'Académie|national|2 rue de "
                                          "l'Église|94002|Saint-Étienne")}));
    EXPECT_EQ(
        queryRows(QStringLiteral("SELECT NUMEC_ASSOCIATION, NOM, SIGLE, VILLE FROM ASSOCIATIONS ORDER BY 1")).size(),
        6);
    EXPECT_EQ(queryRows(QStringLiteral("SELECT NOM, VILLE, CODE_RNE FROM ETABLISSEMENTS WHERE NUMEC_ETABLISSEMENT = "
                                       "'ETB011'")),
              QStringList{QStringLiteral("Collège Évariste-Galois n°11|Orléans|0940011X")});
    // The call also leaves the user's name in the parameters, family name first.
    EXPECT_EQ(getParametre(PARAM_LOCAL_DATA_USER_TEXT), QStringLiteral("Martin Zoé"));
    // each list: its count, then its one page, with the catalogue's fields
    EXPECT_EQ(pagesAsked(QStringLiteral("sw_get_structure_list")), (QStringList{"-", "1"}));
    EXPECT_EQ(pagesAsked(QStringLiteral("sw_get_structure_gestionnaire_list")), (QStringList{"-", "1"}));
    const QJsonArray requests = standIn().requests();
    // Index 0 is the count, so index 1 is the first page. The list comparison covers the order of
    // the fields too. The page size of 300 seen here is what the boundary cases of the next test
    // are built around.
    EXPECT_EQ(wsFields(requests.at(1)), (QList<QPair<QString, QString>>{{"login", "zoé@exemple.fr"},
                                                                        {"password", "secret"},
                                                                        {"tessor_serveur", "prod"},
                                                                        {"page", "1"},
                                                                        {"per_page", "300"}}));
    EXPECT_EQ(box.nShowCount, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ListesTest, PagesFollowTheTotalAndOnlyAFullRunSucceeds)
{
    noAssociations();
    struct Case {
        const char *name;
        int items;
        QJsonValue total; // undefined: absent
        QString pastEnd;
        int failPage, failTimes;
        bool result;
        QStringList pages;
        int stored;
    };
    // Undefined is distinct from JSON null and marks a count answer with no "total" member at all,
    // which the client is expected to read as 0.
    const QJsonValue absent(QJsonValue::Undefined);
    // The page count is the total divided by 300, rounded up, and at least 1: 0, 299 and 300 give
    // one page, 301 gives two. A total of 900 promises three, but with 300 items page 2 comes back
    // empty and page 3 is not asked for. With 600 items and page 1 failing, page 2 is still
    // fetched, so 300 rows are stored while the result is false. A negative, fractional or
    // non-numeric total stops after the count.
    const Case cases[] = {
        {"total 0: page 1 all the same", 0, 0, "code-2", 0, 0, true, {"-", "1"}, 0},
        {"total absent reads 0", 0, absent, "vide", 0, 0, true, {"-", "1"}, 0},
        {"299", 299, 299, "vide", 0, 0, true, {"-", "1"}, 299},
        {"300: one page", 300, 300, "code-2", 0, 0, true, {"-", "1"}, 300},
        {"301", 301, 301, "vide", 0, 0, true, {"-", "1", "2"}, 301},
        {"a total as text", 301, "301", "vide", 0, 0, true, {"-", "1", "2"}, 301},
        {"an empty page ends the list", 300, 900, "vide", 0, 0, true, {"-", "1", "2"}, 300},
        {"10^9 with empty pages", 0, 1e9, "code-2", 0, 0, true, {"-", "1"}, 0},
        {"a failed page fails the list, later pages still come", 600, 600, "vide", 1, 1, false, {"-", "1", "2"}, 300},
        {"negative total", 3, -4, "vide", 0, 0, false, {"-"}, 0},
        {"total not a number", 3, "abc", "vide", 0, 0, false, {"-"}, 0},
        {"fractional total", 3, 2.5, "vide", 0, 0, false, {"-"}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the request log, without which the pages of earlier cases would be counted again.
        // The scripted answers go too, hence the second call to noAssociations.
        standIn().reset();
        noAssociations();
        // Each case reuses the keys S1, S2 and so on, so rows left from the previous one would
        // distort the stored count.
        iAccessDB->execSQL(QStringLiteral("DELETE FROM STRUCTURES"));
        dialogs.messages.clear();
        QJsonObject paging{{QStringLiteral("member"), QStringLiteral("structures")},
                           {QStringLiteral("items"), structures(c.items)},
                           {QStringLiteral("past_end"), c.pastEnd},
                           {QStringLiteral("fail_page"), c.failPage},
                           {QStringLiteral("fail_times"), c.failTimes}};
        // An absent total is left out of the paging settings; the count answer scripted further
        // down then carries none either.
        if (!c.total.isUndefined())
            paging.insert(QStringLiteral("total"), c.total);
        standIn().pages(QStringLiteral("sw_get_structure_list"), paging);
        // the count's total as the case gives it, not as the stand-in would read it
        if (c.total.isUndefined() || c.total.isString() || c.total.toDouble() != std::floor(c.total.toDouble()))
            standIn().answer(QStringLiteral("sw_get_structure_list"),
                             c.total.isUndefined() ? wsStatus(0) : wsStatus(0, {}, {{"total", c.total}}));
        EXPECT_EQ(client.sw_GetStructure_List(), c.result);
        EXPECT_EQ(pagesAsked(QStringLiteral("sw_get_structure_list")), c.pages);
        EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM STRUCTURES")).value(0).toInt(), c.stored);
        // a page past the data says nothing; a failure is told
        EXPECT_EQ(dialogs.messages.size(), c.result ? 0 : 1) << dialogs.messages.join(" / ");
    }
}

TEST_F(ListesTest, NothingIsAskedWithoutAConnectedUser)
{
    // Undoes the login made by SetUp; everything else stays ready, so the missing user is the only
    // reason for the refusals.
    resetUtilisateur();
    EXPECT_FALSE(client.sw_GetStructure_List());
    EXPECT_FALSE(client.sw_GetAssociations_ListPage(true));
    EXPECT_FALSE(client.sw_GetChampionnat_List(QStringLiteral("S1")));
    // The count reports failure as -1, because 0 is a valid count for an empty list.
    EXPECT_EQ(client.sw_GetStructure_ListCount(false), -1);
    EXPECT_EQ(FGlobalErrorText, QStringLiteral("Un utilisateur doit être connecté !"));
    // The refusal comes before any network traffic: not even a count leaves the client.
    EXPECT_TRUE(standIn().requests().isEmpty());
}

TEST_F(ListesTest, BadStructureAndAssociationRowsAreSkippedOrCut)
{
    // 300 characters against the 255 that are kept. The accented letter takes two bytes in UTF-8,
    // so a cut made by bytes would give a different length from one made by characters.
    const QString longName(300, QChar(0x00e9)); // é
    // The first row has an empty key and is dropped. The second key holds an apostrophe, which
    // would end an SQL literal pasted together by hand, and "%1", which QString::arg would replace
    // if the key were used inside a pattern; it must come through unchanged.
    QJsonArray items{structure(QString()), structure(QStringLiteral("S'%1"), longName)};
    // Here the key is missing altogether rather than empty; the outcome is the same, the row is
    // skipped.
    items.append(QJsonObject{{QStringLiteral("nom"), QStringLiteral("sans numec")}});
    standIn().pages(QStringLiteral("sw_get_structure_list"),
                    {{QStringLiteral("member"), QStringLiteral("structures")}, {QStringLiteral("items"), items}});
    // Four irregular shapes in one answer: an association with no numec is skipped, a numeric
    // numec of 42 is stored as the text "42", a string where the schools' array belongs does not
    // stop its association, and a structure with no associations member adds nothing.
    standIn().pages(
        QStringLiteral("sw_get_structure_gestionnaire_list"),
        {{QStringLiteral("member"), QStringLiteral("structures")},
         {QStringLiteral("items"),
          QJsonArray{QJsonObject{{QStringLiteral("numec_structure"), QStringLiteral("S'%1")},
                                 {QStringLiteral("associations"),
                                  QJsonArray{QJsonObject{{QStringLiteral("nom"), QStringLiteral("sans numec")}},
                                             QJsonObject{{QStringLiteral("numec"), 42},
                                                         {QStringLiteral("nom"), longName},
                                                         {QStringLiteral("etablissements"), QStringLiteral("?")}}}}},
                     QJsonObject{{QStringLiteral("numec_structure"), QStringLiteral("S2")}}}}});
    ASSERT_TRUE(client.sw_GetStructure_List());
    // CHAR_LENGTH counts characters, not bytes, so 255 shows that the name was cut between
    // letters.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT NUMEC_STRUCTURE, CHAR_LENGTH(NOM) FROM STRUCTURES")),
              QStringList{QStringLiteral("S'%1|255")});
    EXPECT_EQ(queryRows(QStringLiteral("SELECT NUMEC_ASSOCIATION, CHAR_LENGTH(NOM) FROM ASSOCIATIONS")),
              QStringList{QStringLiteral("42|255")});
    // Skipped and shortened rows are not failures: the call returns true and the user sees no
    // dialog.
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(" / ");
}

// ---- Championships of a structure

QJsonObject reference(int id, const QString &label, const char *member = "libelle")
{
    // The member holding the label is a parameter because sports carry it under "nom" while the
    // other references use "libelle".
    return {{QStringLiteral("id"), id}, {QString::fromLatin1(member), label}};
}

TEST_F(ListesTest, ChampionshipsOfTheUsersSportsAreStoredAndLinked)
{
    // The structure has to be there beforehand: the championships are linked to it, and its own
    // row receives the DHDI_CHAMPIONNATS stamp.
    iAccessDB->execSQL(QStringLiteral("INSERT INTO STRUCTURES (NUMEC_STRUCTURE, NOM) VALUES ('S1', 'S')"));
    ASSERT_TRUE(client.sw_GetChampionnat_List(QStringLiteral("S1")));
    // the rugby championship (sport 77) is not the user's: its references only are stored
    EXPECT_EQ(queryRows(QStringLiteral("SELECT ID, LIBELLE, FK_SPORTS_ID, FK_MODE_SPORTS_ID, FK_NIVEAUX_ID,"
                                       " FK_TYPE_SPORTS_ID FROM CHAMPIONNATS ORDER BY ID")),
              (QStringList{QStringLiteral("101|Championnat départemental de natation|58|1|1|1"),
                           QStringLiteral("102|Cross académique|19|1|2|NULL"),
                           QStringLiteral("104|Athlétisme estival|6|1|3|3")}));
    // Type 2 is used by none of the three stored championships: it comes from the rugby one, whose
    // references are kept although the championship itself is not. Sport 77 and mode 2 below
    // appear for the same reason.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT ID FROM TYPE_SPORTS ORDER BY ID")), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(queryRows(QStringLiteral("SELECT ID, LIBELLE FROM SPORTS ORDER BY ID")),
              (QStringList{"6|Athlétisme", "19|Cross-country", "58|Natation", "77|Rugby"}));
    EXPECT_EQ(queryRows(QStringLiteral("SELECT ID FROM MODE_SPORTS ORDER BY ID")), (QStringList{"1", "2"}));
    EXPECT_EQ(queryRows(QStringLiteral("SELECT ID FROM NIVEAUX ORDER BY ID")), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(queryRows(QStringLiteral("SELECT FK_CHAMPIONNATS_ID, FLAG_ACTIF FROM STRUCTURES_CHAMPIONNATS"
                                       " WHERE FK_STRUCTURES_NUMEC = 'S1' ORDER BY 1")),
              (QStringList{"101|1", "102|1", "104|1"}));
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM STRUCTURES WHERE DHDI_CHAMPIONNATS IS NOT NULL")),
              QStringList{"1"});
    const QJsonArray requests = standIn().requests();
    // Unlike the structures, this list is fetched in a single request, with no count and no pages.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(wsFields(requests.at(0)), (QList<QPair<QString, QString>>{{"login", "zoé@exemple.fr"},
                                                                        {"password", "secret"},
                                                                        {"sports", "19,58,6"},
                                                                        {"structure_numec", "S1"},
                                                                        {"tessor_serveur", "prod"}}));

    // next time the cross is gone, and elements lacking a reference are left out
    const auto championnat = [](int id, QJsonObject changes) {
        // Starts from an element that would be accepted and applies the changes to it, so each
        // variant below differs from a valid one in a single point. A null among the changes
        // removes the member; another value replaces it or adds it.
        QJsonObject c{{QStringLiteral("id"), id},
                      {QStringLiteral("titre"), QStringLiteral("Titre %1").arg(id)},
                      {QStringLiteral("mode_sport"), reference(1, QStringLiteral("Individuel"))},
                      {QStringLiteral("sport"), reference(58, QStringLiteral("Natation"), "nom")},
                      {QStringLiteral("niveau"), reference(1, QStringLiteral("Départemental"))}};
        for (auto it = changes.begin(); it != changes.end(); ++it)
            if (it.value().isNull())
                c.remove(it.key());
            else
                c.insert(it.key(), it.value());
        return c;
    };
    // 101 and 104 are accepted again. 105 has no mode, 106 gives its sport as text and 107 has an
    // empty level, so these three are left out. 108 has its id as text and is accepted all the
    // same. 109 and 110 have a title that is not a string and are refused with a log line.
    standIn().answer(
        QStringLiteral("sw_get_championnat_list"),
        wsStatus(0, {},
                 {{QStringLiteral("championnats"),
                   QJsonArray{championnat(101, {}), championnat(104, {{"sport", reference(6, "A", "nom")}}),
                              championnat(105, {{"mode_sport", QJsonValue()}}),
                              championnat(106, {{"sport", QStringLiteral("natation")}}),
                              championnat(107, {{"niveau", QJsonObject()}}),
                              championnat(108, {{"id", QStringLiteral("108")}}), championnat(109, {{"titre", 42}}),
                              championnat(110, {{"titre", QJsonArray{}}})}}}));
    ASSERT_TRUE(client.sw_GetChampionnat_List(QStringLiteral("S1")));
    // A link is switched off rather than deleted: 102, missing from the new answer, keeps its row
    // with FLAG_ACTIF 0, while 108 gains a new one.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT FK_CHAMPIONNATS_ID, FLAG_ACTIF FROM STRUCTURES_CHAMPIONNATS"
                                       " WHERE FK_STRUCTURES_NUMEC = 'S1' ORDER BY 1")),
              (QStringList{"101|1", "102|0", "104|1", "108|1"}));
    // a title of the wrong type: the championship left out and said, never stored with an empty or made-up title
    EXPECT_EQ(queryRows(QStringLiteral("SELECT DESCRIPTION FROM LOGS WHERE DESCRIPTION STARTING WITH 'Championnat 1'"
                                       " ORDER BY ID")),
              (QStringList{R"(Championnat 109 non enregistré : Le champ "titre" n'est pas un texte (42))",
                           R"(Championnat 110 non enregistré : Le champ "titre" n'est pas un texte ([]))"}));
    // A championship already stored is overwritten as a whole. 101 had type 1 after the first
    // call; the new element names no type, so the column returns to NULL instead of keeping the
    // old value.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT LIBELLE, FK_TYPE_SPORTS_ID FROM CHAMPIONNATS WHERE ID = 101")),
              QStringList{"Titre 101|NULL"});
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(" / ");
}

TEST_F(ListesTest, AFailedChampionshipCallChangesNothingAndAnEmptyListUnlinksAll)
{
    iAccessDB->execSQL(QStringLiteral("INSERT INTO STRUCTURES (NUMEC_STRUCTURE, NOM) VALUES ('S1', 'S')"));
    ASSERT_TRUE(client.sw_GetChampionnat_List(QStringLiteral("S1")));
    // Three active links are needed as a starting point, otherwise "unchanged" and "all off" could
    // not be told apart further down.
    const QStringList before =
        queryRows(QStringLiteral("SELECT FK_CHAMPIONNATS_ID, FLAG_ACTIF FROM STRUCTURES_CHAMPIONNATS"
                                 " ORDER BY 1"));
    ASSERT_EQ(before, (QStringList{"101|1", "102|1", "104|1"}));

    // A status other than success, with a server message: the call returns false, one dialog shows
    // the service name and that message, and the links stay as they were.
    standIn().answer(QStringLiteral("sw_get_championnat_list"), wsStatus(12, QStringLiteral("Structure inconnue")));
    EXPECT_FALSE(client.sw_GetChampionnat_List(QStringLiteral("S1")));
    EXPECT_EQ(dialogs.messages, QStringList{"sw_get_championnat_list\r\nMessage du serveur : Structure inconnue"});
    EXPECT_EQ(
        queryRows(QStringLiteral("SELECT FK_CHAMPIONNATS_ID, FLAG_ACTIF FROM STRUCTURES_CHAMPIONNATS ORDER BY 1")),
        before);

    // no "championnats": every link off, no stamp; the empty-list status: every link off
    iAccessDB->execSQL(QStringLiteral("UPDATE STRUCTURES SET DHDI_CHAMPIONNATS = NULL"));
    dialogs.messages.clear();
    standIn().answer(QStringLiteral("sw_get_championnat_list"), wsStatus(0));
    EXPECT_TRUE(client.sw_GetChampionnat_List(QStringLiteral("S1")));
    // The sum also proves that the link rows still exist: over an empty table SUM would give NULL,
    // not 0.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT SUM(FLAG_ACTIF) FROM STRUCTURES_CHAMPIONNATS")), QStringList{"0"});
    // COUNT on a column ignores NULL, so 0 means that no structure was stamped by this call.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(DHDI_CHAMPIONNATS) FROM STRUCTURES")), QStringList{"0"});
    ASSERT_TRUE(client.sw_GetChampionnat_List(QStringLiteral("S1")));
    standIn().answer(QStringLiteral("sw_get_championnat_list"), wsStatus(-2));
    EXPECT_TRUE(client.sw_GetChampionnat_List(QStringLiteral("S1")));
    EXPECT_EQ(queryRows(QStringLiteral("SELECT SUM(FLAG_ACTIF) FROM STRUCTURES_CHAMPIONNATS")), QStringList{"0"});
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(" / ");
}

} // namespace

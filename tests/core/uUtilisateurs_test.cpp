/*
 * Checks the user's connection state, displayed name and sport identifiers, then the records of
 * accepted terms of use. The first test works on the program's global user and on a scripted
 * dialog service, so it resets the user before and after and removes the service at the end. The
 * others use the database fixture: one writes parameters and loads them into a user of its own,
 * the other inserts records and queries them back.
 */
#include "core/DataModSGBD.h"
#include "core/aCguUtilisateurs.h"
#include "core/aParametres.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uUtilisateurs.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "support/TestDatabase.h"

#include "support/SportKinds.h"
#include <gtest/gtest.h>

namespace {

TEST(Utilisateur, ConnectionAndDisplayName)
{
    TScriptedDialogService dialogs;
    setDialogService(&dialogs);
    resetUtilisateur();
    EXPECT_EQ(igUtilisateur.data.numec, EMPTY_VALUE);
    // The argument says whether a missing user is announced: false only asks, true also raises the
    // message.
    EXPECT_FALSE(igUtilisateur.userIsConnected(false));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_FALSE(igUtilisateur.userIsConnected(true));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Un utilisateur doit être connecté !")});

    // Filling numec is what makes the user connected; there is no separate call to log in.
    igUtilisateur.data.numec = QStringLiteral("U1");
    igUtilisateur.data.email = QStringLiteral("a@b.fr");
    EXPECT_TRUE(igUtilisateur.userIsConnected(true));
    struct {
        const char *nom;
        const char *prenom;
        const char *expected;
    } cases[] = {{"", "", "a@b.fr"}, {"Martin", "Léa", "Martin Léa"}, {"", "Léa", "Léa"}, {" ", " ", "a@b.fr"}};
    // Blank parts are dropped, so a first name alone has no leading space, and two blank names
    // fall back to the e-mail.
    for (const auto &c : cases) {
        igUtilisateur.data.nom = QString::fromUtf8(c.nom);
        igUtilisateur.data.prenom = QString::fromUtf8(c.prenom);
        EXPECT_EQ(igUtilisateur.getDisplayName(), QString::fromUtf8(c.expected));
    }
    igUtilisateur.disconnect();
    // Drops the earlier message, or the silent query below would seem to have raised one.
    dialogs.messages.clear();
    EXPECT_FALSE(igUtilisateur.userIsConnected(false));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(igUtilisateur.getDisplayName(), QStringLiteral("a@b.fr")) << "the last user's name stays";
    EXPECT_EQ(cryptPassword(QStringLiteral("p@ss")), QStringLiteral("p@ss"));
    resetUtilisateur();
    setDialogService(nullptr);
}

using UtilisateurDatabaseTest = TDatabaseTest;

TEST_F(UtilisateurDatabaseTest, SportIdentifiersWithDefaults)
{
    // A stored "0" and a text that is not a number both give way to the built-in identifier, 60
    // and 25 below; a valid 77 is kept.
    setParametre(PARAM_SPORT_VTT_ID, QStringLiteral("0"));
    setParametre(PARAM_SPORT_CROSS_ID, QStringLiteral("77"));
    setParametre(PARAM_SPORT_ESCALADE_ID, QStringLiteral("abc"));
    TUtilisateur u;
    u.loadSportIds();
    const rSportIds &s = u.data.sport_identifiants;
    EXPECT_EQ(s.of(kf_Vtt), 60);
    EXPECT_EQ(s.of(kf_Cross), 77);
    EXPECT_EQ(s.of(kf_Escalade), 25);
    EXPECT_EQ(s.of(kf_Natation), 58);
    EXPECT_EQ(s.of(kf_AthleIndoor), 59);
    EXPECT_EQ(s.of(kf_AthleIndoorTriathlon), 5);
    EXPECT_EQ(s.of(kf_Gymnastique), 31);
    EXPECT_EQ(s.of(kf_AthlePleinAir), 6);
    EXPECT_EQ(s.of(kf_Badminton), 8);
    EXPECT_EQ(s.of(kf_TennisTable), 2);
}

TEST_F(UtilisateurDatabaseTest, TermsOfUseRecords)
{
    EXPECT_FALSE(existCguEntriesForVersion(QStringLiteral("1.0.0.1")));
    insertCguEntriesForVersion(QStringLiteral("1.0.0.1"));
    EXPECT_TRUE(existCguEntriesForVersion(QStringLiteral("1.0.0.1")));
    // Inserted without a user, the record is filed under the application's own name, so a real
    // user is not found by it.
    EXPECT_TRUE(existCguEntriesForUserAndVersion(CGU_UTILISATEUR_APPLICATION, QStringLiteral("1.0.0.1")));
    EXPECT_FALSE(existCguEntriesForUserAndVersion(QStringLiteral("a@b.fr"), QStringLiteral("1.0.0.1")));
    EXPECT_FALSE(existCguEntriesForVersion(QStringLiteral("1.0.0.2")));

    // a quote in the user name is a value, not SQL
    const QString user = QStringLiteral("o'brien@b.fr");
    EXPECT_TRUE(insertCguEntriesForUserAndVersion(user, QStringLiteral(" 1.0.0.2 ")));
    // The same user and version are accepted again and make a second row; the version above was
    // stored without its blanks, so the count below finds 2.
    EXPECT_TRUE(insertCguEntriesForUserAndVersion(user, QStringLiteral("1.0.0.2")));
    EXPECT_TRUE(existCguEntriesForUserAndVersion(user, QStringLiteral("1.0.0.2")));
    EXPECT_EQ(iAccessDB->getQueryIntValue(
                  QStringLiteral("SELECT COUNT(*) FROM CGU_UTILISATEURS WHERE VERSION_CGU = '1.0.0.2'"), -1),
              2);
}

} // namespace

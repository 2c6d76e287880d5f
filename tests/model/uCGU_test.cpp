/*
 * Records two acceptances, one for a version alone and one for a user and a version, then loads
 * the list and checks its texts and time stamp.
 */
#include "core/DataModSGBD.h"
#include "core/aCguUtilisateurs.h"
#include "model/uCGU.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using CguListTest = TDatabaseTest;

TEST_F(CguListTest, EveryAcceptanceWithItsTimeStamp)
{
    insertCguEntriesForVersion(QStringLiteral("1.0.0.1"));
    insertCguEntriesForUserAndVersion(QString(250, QLatin1Char('u')), QString(60, QLatin1Char('9')));
    auto l = TBusinessClass::create<TCguUtilisateurList>();
    ASSERT_EQ(l->list.count(), 2);
    const rCguUtilisateur &app = l->item(0)->data;
    EXPECT_EQ(app.utilisateur, QStringLiteral("Application"));
    EXPECT_EQ(app.version, QStringLiteral("1.0.0.1"));
    // 19 characters are dd/MM/yyyy followed by the time; only the date part can be compared with
    // today's.
    EXPECT_EQ(app.date_validation.size(), 19);
    EXPECT_EQ(app.date_validation.left(10), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(l->item(1)->data.utilisateur.size(), 200) << "cut to the field's width";
    EXPECT_EQ(l->item(1)->data.version.size(), 50);
}

} // namespace

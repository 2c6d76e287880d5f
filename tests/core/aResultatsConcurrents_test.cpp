// Two posts saving the same results at once: the one the engine refuses is
// told in French that another post is saving them, that nothing of its change
// was written and to retry; the other post's values stay.

#include "core/DataModSGBD.h"
#include "core/aResultats.h"
#include "platform/FbClient.h"
#include "support/AutrePosteResultats.h"
#include "support/TestDatabase.h"

#include <ibase.h>

#include <functional>

#include <gtest/gtest.h>

namespace {

using ResultatsConcurrentsTest = TDialogDatabaseTest;

const QString kRefus = QStringLiteral("Un autre poste enregistre en ce moment les mêmes résultats : aucune donnée de "
                                      "cette saisie n'a été enregistrée. Réessayez dans quelques instants.");

QString valeur(const QString &numec)
{
    return iAccessDB->getQueryStrValue(QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? "
                                                      "AND TYPE_RESULTAT = 1"),
                                       {numec});
}

TEST_F(ResultatsConcurrentsTest, TheRefusedPostIsToldInFrenchAndWritesNothing)
{
    for (const char *numec : {"E1", "E2"})
        iAccessDB->execSQL(QStringLiteral("INSERT INTO ELEVES (NUMEC_ELEVE, NOM) VALUES (?, 'Nom')"),
                           {QString::fromLatin1(numec)});
    const struct {
        const char *writer;
        std::function<bool()> write; // this post's change: E1 (and E2) to 30
    } writers[] = {
        {"one value",
         [] {
             return insertOrUpdateResultat(QStringLiteral("E1"), QStringLiteral("S1"), 1, 1, QStringLiteral("30"), 1);
         }},
        {"several values",
         [] {
             return insertOrUpdateResultats(
                 {{QStringLiteral("E2"), QStringLiteral("S1"), 1, 1, 1, QStringLiteral("30")},
                  {QStringLiteral("E1"), QStringLiteral("S1"), 1, 1, 1, QStringLiteral("30")}});
         }},
    };
    for (const auto &w : writers)
        for (bool stored : {true, false}) { // an update conflict, or both adding the row
            SCOPED_TRACE(QStringLiteral("%1, %2")
                             .arg(QLatin1String(w.writer), stored ? u"stored row" : u"new row")
                             .toStdString());
            iAccessDB->execSQL(QStringLiteral("DELETE FROM RESULTATS"));
            if (stored) {
                ASSERT_TRUE(
                    insertOrUpdateResultat(QStringLiteral("E1"), QStringLiteral("S1"), 1, 1, QStringLiteral("10"), 1));
            }
            dialogs.messages.clear();
            TAutrePosteResultats autre(databasePath(),
                                       {{QStringLiteral("E1"), QStringLiteral("S1"), 1, 1, 1, QStringLiteral("20")}});
            EXPECT_FALSE(w.write());
            ASSERT_TRUE(autre.aAttenduUnEcrivain()) << "this post's write did not wait for the other's row";
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_EQ(dialogs.messages.first(), kRefus);
            // the other post's value, nothing of this one's
            EXPECT_EQ(valeur(QStringLiteral("E1")), QStringLiteral("20"));
            EXPECT_EQ(valeur(QStringLiteral("E2")), QString());
        }
}

// Any other write the engine refuses: another post's lock is said in French alone; any other refusal says in French
// what happened and what to do before the engine's own words.
TEST_F(ResultatsConcurrentsTest, EveryRefusedWriteIsToldInFrench)
{
    const struct {
        const char *what;
        fb::EFbError error;
        QString message;
    } cases[] = {
        {"a lock", fb::EFbError(QStringLiteral("lock conflict on no wait transaction"), -913, isc_lock_conflict),
         QStringLiteral("Un autre poste enregistre en ce moment les mêmes données : cette opération n'a pas abouti. "
                        "Réessayez dans quelques instants.")},
        {"a deadlock",
         fb::EFbError(QStringLiteral("deadlock"), -913, isc_deadlock, {isc_deadlock, isc_update_conflict}),
         QStringLiteral("Un autre poste enregistre en ce moment les mêmes données : cette opération n'a pas abouti. "
                        "Réessayez dans quelques instants.")},
        {"anything else", fb::EFbError(QStringLiteral("violation of FOREIGN KEY constraint"), -530, isc_foreign_key),
         QStringLiteral("Erreur insertOrUpdateEquipe : la base de données a refusé l'opération, qui n'a pas abouti. "
                        "Réessayez ; si l'erreur revient, notez ce message pour l'assistance.\nDétail technique : "
                        "violation of FOREIGN KEY constraint")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        showSqlError(QStringLiteral("insertOrUpdateEquipe"), c.error);
        EXPECT_EQ(dialogs.messages, QStringList{c.message});
    }
}

} // namespace

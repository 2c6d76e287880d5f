// Why a database file cannot be made or read, in French with what to do: the
// engine's English never reaches the user for the causes the program knows.

#include "core/uConnexionFailure.h"

#include "platform/FbClient.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <ibase.h>

#include <gtest/gtest.h>

namespace {

// The errors are built by hand, so no read-only or full disk is needed. The engine's code and the
// system's errno choose the sentence, and the folder is just inserted into it.
TEST(ConnexionFailureTest, AFolderThatTakesNoNewFileIsToldWithWhatToDo)
{
    const QString folder = QStringLiteral("/media/cle");
    const struct {
        const char *what;
        long code;
        // The errno that came with the engine's error; 0 when the system reported none.
        int os;
        const char *reason; // empty: not the folder's, the engine's words stay
    } cases[] = {
        {"read-only medium", isc_io_error, EROFS,
         "le dossier /media/cle est sur un support en lecture seule : aucun fichier ne peut y être créé. Donnez un "
         "fichier dans un dossier où vous pouvez écrire."},
        {"no right", isc_io_error, EACCES,
         "le programme n'a pas le droit d'écrire dans le dossier /media/cle (droits du dossier). Donnez un fichier "
         "dans un dossier où vous pouvez écrire."},
        {"immutable", isc_io_error, EPERM, "le programme n'a pas le droit d'écrire dans le dossier /media/cle"},
        {"full disk", isc_io_error, ENOSPC,
         "le disque du dossier /media/cle est plein. Libérez de la place, ou donnez un fichier sur un autre disque."},
        {"the engine's own right", isc_no_priv, 0, "le programme n'a pas le droit d'écrire dans le dossier"},
        {"another cause", isc_bad_db_format, 0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The English message is the same in each case, so the reason cannot be drawn from its
        // wording.
        const fb::EFbError e(QStringLiteral("I/O error during \"open O_CREAT\" operation"), 0, c.code, {c.code}, c.os);
        const QString reason = creationFailureReason(e, folder);
        // An empty expected reason demands an empty result. Otherwise the start is compared, which
        // lets the EPERM case give just the first part of the sentence it shares with EACCES.
        if (*c.reason == 0)
            EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
        else
            EXPECT_TRUE(reason.startsWith(QString::fromUtf8(c.reason))) << reason.toStdString();
    }
    // An exception that is not an engine error carries no code to go by, so the result is empty.
    EXPECT_TRUE(creationFailureReason(std::runtime_error("x"), folder).isEmpty());
}

// The same engine error is used for both files. What differs is the disk: the empty file exists
// and is called invalid, while the absent one is reported as not existing.
TEST(ConnexionFailureTest, AFileThatIsNoDatabaseIsToldInFrench)
{
    const QString dir = testDataFolder() + QStringLiteral("/connexion/");
    QDir().mkpath(dir);
    const QString vide = dir + QStringLiteral("vide.fdb");
    // Opening for writing creates an empty file, and the temporary object closes it at the end of
    // the statement.
    QFile(vide).open(QIODevice::WriteOnly);
    const fb::EFbError lu(QStringLiteral("I/O error during \"read\" operation\nFile size is less than expected"), 0,
                          isc_io_error, {isc_io_error}, 0);
    EXPECT_EQ(databaseFileErrorText(lu, vide),
              QStringLiteral("La base de données %1 ne peut pas être lue : ce fichier n'est pas une base de données "
                             "valide : il est vide, tronqué ou endommagé.\r\nRemettez en place une copie de sauvegarde "
                             "de la base de données.")
                  .arg(vide));
    const QString absent = dir + QStringLiteral("absent.fdb");
    EXPECT_EQ(
        databaseFileErrorText(lu, absent),
        QStringLiteral("La base de données %1 n'existe pas : vérifiez le nom et le dossier du fichier.").arg(absent));
    QDir(dir).removeRecursively();
}

} // namespace

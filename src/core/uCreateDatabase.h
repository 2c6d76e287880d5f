#pragma once
// Creation of a new, empty database file at the current version, and the
// description of a database file. The schema itself is uSchema's.

#include <QString>

#include <functional>

// Creates the file at the current version. The database is built in a
// temporary file of the same folder, renamed into place only once its schema
// and version are complete: an interrupted creation never leaves a
// half-built file under the final name. Fails when the file exists (also
// when another process created it meanwhile). Errors are raised as fb::EFbError.
// `fill`, when given, writes into the new database (by the temporary file's
// name, attached by none but itself, which it leaves detached) before it takes
// its place: what it writes comes whole with the file or not at all, and
// what it raises leaves no file.
void createDatabaseFile(const QString &path, const std::function<void(const QString &file)> &fill = {});
// The temporary file of a creation of `path` ("<path>.creation.part").
QString creationTemporaryFile(const QString &path);
// Switches forced writes on in the header of the file when they are off: a
// commit is then on the disk before it counts, and a power cut or a killed
// program leaves every committed row and a sound file. Raises fb::EFbError
// when the file cannot be attached.
void ensureForcedWrites(const QString &path);
// Removes the temporary file an interrupted creation of `path` left, unless a
// creation is running in that folder. True when one was removed.
bool removeInterruptedCreation(const QString &path);

struct TDatabaseInfo {
    QString version; // APPLICATION.BDD_VERSION
    int userTables = 0;
};
// Reads the version and counts the user tables; raises on a file that is not a database.
TDatabaseInfo readDatabaseInfo(const QString &path);

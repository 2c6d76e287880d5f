#pragma once
// File operations that leave either the old state or the complete new one:
// copies created exclusively with limited rights and flushed to the disk,
// renames that never replace by surprise, and system errors in French.

#include "platform/SaveFile.h"

#include <QFile>
#include <QString>

// The rights of a copy of a database file: the file's own, never wider than
// read-write for the owner and read for the group (0640); 0600 when the file
// cannot be read.
QFile::Permissions databaseCopyPermissions(const QString &databaseFile);

// Copies source into target, which must not exist yet (taken exclusively, so
// two copies never share a name), created with `permissions` and flushed to
// the disk. A failed copy leaves nothing behind. False with a French *error.
bool copyToNewFile(const QString &source, const QString &target, QFile::Permissions permissions, QString *error);

enum class eSizeRounding {
    Up,  // a file's size: one above a limit never reads as within it
    Down // a limit
};
// A size in megabytes as the messages give it: "16 Mo" when whole, else with
// one decimal ("16,1 Mo"), rounded the way given.
QString megabytesText(qint64 bytes, eSizeRounding rounding);

// Reads whole a file that came from outside when it is at most maxBytes, the
// most its kind can need; a larger one is not read. False with a French
// *error naming the file ("trop volumineux", "illisible").
bool readOutsideFile(const QString &fileName, qint64 maxBytes, QByteArray *data, QString *error);

// Writes the content of a file, and the entries of a folder, to the disk.
bool syncFile(const QString &path);
bool syncFolder(const QString &folder);

// Renames in one step; fails when `to` exists.
bool renameNoReplace(const QString &from, const QString &to, QString *error);
// Renames in one step, replacing `to`: it is either the old or the new file.
bool renameReplace(const QString &from, const QString &to, QString *error);

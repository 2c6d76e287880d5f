#pragma once
// Writing a file whole or not at all, and system errors in French.

#include "platform/FileRights.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The French text of a system error number (errno).
QString systemErrorText(int errnum);

// The one way the program writes a file: the bytes go to a temporary file of
// the same folder, every write is checked for its full length, and the file
// replaces the old one in one rename only once all of it is on the disk;
// otherwise the old file is left as it was. The temporary has no name while it
// is written; it takes one, "<file>.arenov-XXXXXX", only for the rename. The
// rights are the program's (0640) unless given. False with a French *error
// naming the file and the cause ("plus de place sur le disque").
bool saveFile(const QString &fileName, const QByteArray &data, QString *error);
bool saveFile(const QString &fileName, const QByteArray &data, QFile::Permissions permissions, QString *error);
// "Impossible d'écrire le fichier <name> : <cause>": the message of a failed saveFile.
QString saveFileErrorText(const QString &fileName, const QString &cause);

// The temporaries that saves stopped at their rename (a killed program, a
// power cut) left in the folder and its sub-folders, removed unless a save
// still writes them; the paths removed. A save removes those of its own file.
QStringList removeSaveFileLeftovers(const QString &folder);

// The device the program writes a file's bytes through (saveFile, copies),
// opened by the writer; tests put one that fails part way in its place.
// nullptr restores a plain QFile.
using TSaveFileFactory = std::function<std::unique_ptr<QFile>(const QString &fileName)>;
void setSaveFileFactory(TSaveFileFactory factory);
std::unique_ptr<QFile> saveFileDevice(const QString &fileName);
// Why not every byte reached the file: the system's error `err` when there is
// one, else a disk found full, else the counts alone ("plus de place sur le
// disque (8192 octets écrits sur 84973)").
QString shortWriteCause(const QString &fileName, int err, qint64 written, qint64 expected);

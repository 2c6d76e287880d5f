#pragma once
// Writing a file whole or not at all, and system errors in French.

#include "platform/FileRights.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <functional>
#include <memory>

// The French text of a system error number (errno).
QString systemErrorText(int errnum);

// The one way the program writes a file: the bytes go to a QSaveFile, every
// write is checked for its full length, and the file replaces the old one only
// once all of it is written and committed; otherwise the old file is left as
// it was. The rights are the program's (0640) unless given. False with a
// French *error naming the file and the cause ("plus de place sur le disque").
bool saveFile(const QString &fileName, const QByteArray &data, QString *error);
bool saveFile(const QString &fileName, const QByteArray &data, QFile::Permissions permissions, QString *error);
// "Impossible d'écrire le fichier <name> : <cause>": the message of a failed saveFile.
QString saveFileErrorText(const QString &fileName, const QString &cause);

// The device saveFile writes through (a QSaveFile on the name); tests put one
// that fails part way in its place. nullptr restores the QSaveFile.
using TSaveFileFactory = std::function<std::unique_ptr<QSaveFile>(const QString &fileName)>;
void setSaveFileFactory(TSaveFileFactory factory);

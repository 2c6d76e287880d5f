#pragma once
// APPLICATION: settings about the database itself.

#include <QString>

inline const QString APP_BDD_VERSION = QStringLiteral("BDD_VERSION");
inline const QString APP_SERVEUR_ZENTHA = QStringLiteral("SERVEUR_ZENTHA");
inline const QString APP_SERVEUR_TESSOR = QStringLiteral("SERVEUR_TESSOR");

bool existApplicationParametre(const QString &key);
QString getApplicationParametre(const QString &key);
// The same, database errors reaching the caller: a damaged file is not an empty setting.
QString readApplicationParametre(const QString &key);
// Updates the key or inserts it; database errors reach the caller.
void writeApplicationParametre(const QString &key, const QString &value);
// The same inside a batch.
class TSqlBatch;
void writeApplicationParametre(TSqlBatch &batch, const QString &key, const QString &value);
// The same; a database error is logged (logSwallowedError) and otherwise ignored.
void setApplicationParametre(const QString &key, const QString &value);
QString getApplicationServeurZenthaParametre();
QString getApplicationServeurTessorParametre();

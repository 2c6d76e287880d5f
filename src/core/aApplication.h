#pragma once
// APPLICATION: settings about the database itself.

#include <QString>

inline const QString APP_BDD_VERSION = QStringLiteral("BDD_VERSION");
inline const QString APP_SERVEUR_ZENTHA = QStringLiteral("SERVEUR_ZENTHA");
inline const QString APP_SERVEUR_TESSOR = QStringLiteral("SERVEUR_TESSOR");

bool existApplicationParametre(const QString &key);
QString getApplicationParametre(const QString &key);
void setApplicationParametre(const QString &key, const QString &value); // swallows errors
QString getApplicationServeurZenthaParametre();
QString getApplicationServeurTessorParametre();

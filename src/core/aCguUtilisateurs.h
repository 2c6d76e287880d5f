#pragma once
// CGU_UTILISATEURS: who accepted which version of the terms of use. The user
// "Application" stands for the program itself on this workstation.

#include <QString>

struct TSqlSelect;

inline const QString CGU_UTILISATEUR_APPLICATION = QStringLiteral("Application");

struct rCguUtilisateur {
    QString utilisateur;     // 200 characters
    QString version;         // 50
    QString date_validation; // 20: the acceptance time stamp as text
};

bool existCguEntriesForVersion(const QString &version);
bool existCguEntriesForUserAndVersion(const QString &user, const QString &version);
// Records an acceptance now; database errors propagate.
bool insertCguEntriesForUserAndVersion(const QString &user, const QString &version);
void insertCguEntriesForVersion(const QString &version);

// The list of every acceptance of the terms of use.
TSqlSelect cguUtilisateursListSelect();

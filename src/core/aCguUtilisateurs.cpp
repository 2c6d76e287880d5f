/*
 * Checks and records who accepted the terms of use, through the shared database connection, which
 * must be open before any call here. The program's own acceptance is an ordinary row under a
 * reserved user name, so it also satisfies the check made by version alone.
 */
#include "core/aCguUtilisateurs.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/uDateTime.h"

bool existCguEntriesForVersion(const QString &version)
{
    return iAccessDB->getQueryIntValue(
               QStringLiteral("SELECT COUNT(*) AS NB_ENTRIES FROM CGU_UTILISATEURS WHERE VERSION_CGU = ?"), 0,
               {SqlStr(version)}) != 0;
}

bool existCguEntriesForUserAndVersion(const QString &user, const QString &version)
{
    return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) AS NB_ENTRIES FROM CGU_UTILISATEURS "
                                                      "WHERE VERSION_CGU = ? AND UTILISATEUR = ?"),
                                       0, {SqlStr(version), SqlStr(user)}) != 0;
}

bool insertCguEntriesForUserAndVersion(const QString &user, const QString &version)
{
    // A plain INSERT that looks for no earlier row: existCguEntriesForUserAndVersion answers that
    // question beforehand. Failure leaves as an exception, so the result is never false.
    iAccessDB->execSQL(QStringLiteral("INSERT INTO CGU_UTILISATEURS (VERSION_CGU, UTILISATEUR, DATE_HEURE_ACCEPTATION) "
                                      "VALUES (?, ?, ?)"),
                       {SqlStr(version), SqlStr(user), SqlDatetime(TDateTime::now())});
    return true;
}

void insertCguEntriesForVersion(const QString &version)
{
    insertCguEntriesForUserAndVersion(CGU_UTILISATEUR_APPLICATION, version);
}

TSqlSelect cguUtilisateursListSelect()
{
    return {QStringLiteral("SELECT * FROM CGU_UTILISATEURS"), {}};
}

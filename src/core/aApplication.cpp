/*
 * Stores and looks up key/value settings in the APPLICATION table, through the calling thread's
 * iAccessDB or a batch given by the caller. Keys and written values pass through SqlStr, so reads
 * and writes meet on the same trimmed key. Without an access object, reads answer empty or false
 * and writes outside a batch do nothing.
 */
#include "core/aApplication.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"

bool existApplicationParametre(const QString &key)
{
    if (!iAccessDB)
        return false;
    // The answer is compared with the trimmed key, not the raw argument: " BDD_VERSION" is
    // searched and matched as "BDD_VERSION".
    const QString k = SqlStr(key).toString();
    return iAccessDB->getQueryStrValue(QStringLiteral("SELECT CLE FROM APPLICATION WHERE CLE = ?"), {k}) == k;
}

QString getApplicationParametre(const QString &key)
{
    if (!iAccessDB)
        return {};
    return iAccessDB->getQueryStrValue(QStringLiteral("SELECT VALEUR FROM APPLICATION WHERE CLE = ?"), {SqlStr(key)});
}

QString readApplicationParametre(const QString &key)
{
    if (!iAccessDB)
        return {};
    auto q =
        iAccessDB->getQueryResult(QStringLiteral("SELECT VALEUR FROM APPLICATION WHERE CLE = ?"), true, {SqlStr(key)});
    // The item already stands on its first row, so eof() here means the key has no row.
    QString value = q->eof() ? QString() : q->value(0).toString();
    iAccessDB->releaseQuery(q);
    return value;
}

void writeApplicationParametre(const QString &key, const QString &value)
{
    if (!iAccessDB)
        return;
    iAccessDB->execSQL(QStringLiteral("UPDATE OR INSERT INTO APPLICATION (CLE, VALEUR) VALUES (?, ?) MATCHING (CLE)"),
                       {SqlStr(key), SqlStr(value)});
}

void writeApplicationParametre(TSqlBatch &batch, const QString &key, const QString &value)
{
    batch.exec(QStringLiteral("UPDATE OR INSERT INTO APPLICATION (CLE, VALEUR) VALUES (?, ?) MATCHING (CLE)"),
               {SqlStr(key), SqlStr(value)});
}

void setApplicationParametre(const QString &key, const QString &value)
{
    if (!iAccessDB)
        return;
    try {
        writeApplicationParametre(key, value);
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("setApplicationParametre"), e);
    }
}

QString getApplicationServeurZenthaParametre()
{
    // No connection, no row and an empty value all end in the same default.
    const QString v = getApplicationParametre(APP_SERVEUR_ZENTHA);
    return v.isEmpty() ? QStringLiteral("zt_prod") : v;
}

QString getApplicationServeurTessorParametre()
{
    const QString v = getApplicationParametre(APP_SERVEUR_TESSOR);
    return v.isEmpty() ? QStringLiteral("ts_prod") : v;
}

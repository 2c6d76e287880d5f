#include "core/aApplication.h"

#include "core/DataModSGBD.h"

bool existApplicationParametre(const QString &key)
{
    if (!iAccessDB)
        return false;
    const QString k = SqlStr(key).toString();
    return iAccessDB->getQueryStrValue(QStringLiteral("SELECT CLE FROM APPLICATION WHERE CLE = ?"), {k}) == k;
}

QString getApplicationParametre(const QString &key)
{
    if (!iAccessDB)
        return {};
    return iAccessDB->getQueryStrValue(QStringLiteral("SELECT VALEUR FROM APPLICATION WHERE CLE = ?"), {SqlStr(key)});
}

void setApplicationParametre(const QString &key, const QString &value)
{
    if (!iAccessDB)
        return;
    try {
        if (existApplicationParametre(key))
            iAccessDB->execSQL(QStringLiteral("UPDATE APPLICATION SET VALEUR = ? WHERE CLE = ?"),
                               {SqlStr(value), SqlStr(key)});
        else
            iAccessDB->execSQL(QStringLiteral("INSERT INTO APPLICATION VALUES (?, ?)"), {SqlStr(key), SqlStr(value)});
    } catch (...) {
    }
}

QString getApplicationServeurZenthaParametre()
{
    const QString v = getApplicationParametre(APP_SERVEUR_ZENTHA);
    return v.isEmpty() ? QStringLiteral("zt_prod") : v;
}

QString getApplicationServeurTessorParametre()
{
    const QString v = getApplicationParametre(APP_SERVEUR_TESSOR);
    return v.isEmpty() ? QStringLiteral("ts_prod") : v;
}

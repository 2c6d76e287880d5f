#include "core/aCommon.h"

#include <stdexcept>

bool execWriterSQL(const QString &functionName, const QString &sql, const SqlParams &params)
{
    if (!iAccessDB)
        return false;
    try {
        iAccessDB->insertOrUpdateSQL(sql, params);
        return true;
    } catch (const std::exception &e) {
        showSqlError(functionName, e);
        return false;
    }
}

bool execSilentSQL(const QString &sql, const SqlParams &params)
{
    if (!iAccessDB)
        return false;
    try {
        iAccessDB->execSQL(sql, params);
        return true;
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("execSilentSQL"), e);
        return false;
    }
}

void setFlagActif(const QString &sStructureNumec, const QString &sTable, int nFlag)
{
    const QString table = sTable.trimmed().toUpper();
    // The table name is part of the statement text: only the link tables are allowed.
    if (table != QLatin1String("STRUCTURES_CHAMPIONNATS") && table != QLatin1String("STRUCTURES_COMPETITIONS") &&
        table != QLatin1String("STRUCTURES_ELEVES"))
        throw std::invalid_argument(QStringLiteral("setFlagActif : table inconnue %1").arg(sTable).toStdString());
    if (!iAccessDB)
        return;
    QString sql = QStringLiteral("UPDATE %1 SET FLAG_ACTIF = ? WHERE FK_STRUCTURES_NUMEC = ?").arg(table);
    SqlParams params{SqlInt(nFlag), SqlStr(sStructureNumec)};
    if (table == QLatin1String("STRUCTURES_ELEVES") && nFlag == 0) {
        // students created on the workstation keep their link
        sql += QStringLiteral(
            " AND STRUCTURES_ELEVES.FK_ELEVES_NUMEC = (SELECT ELEVES.NUMEC_ELEVE"
            "   FROM ELEVES"
            "  WHERE ELEVES.TESSOR_ELEVE_NUMEC <> ? AND ELEVES.NUMEC_ELEVE = STRUCTURES_ELEVES.FK_ELEVES_NUMEC)");
        params << SqlStr(QString());
    }
    iAccessDB->execSQL(sql, params);
}

QString likeContainsPattern(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    t.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + t + QLatin1Char('%');
}

/*
 * Writes a row of an identifier and two labels into a table chosen by name at run time. A table
 * name cannot be a bound parameter, so both overloads trim and upper-case it, then check it
 * against the schema before it enters the SQL text.
 */
#include "core/aIdLibelle.h"

#include "core/aCommon.h"
#include "core/uDialogService.h"
#include "core/uSchema.h"

#include <stdexcept>

namespace {

// The table name goes into the statement text: it must name a table of that shape.
bool isIdDoubleLibellesTable(const QString &table)
{
    // The comparison is exact, so callers pass the normalised name: " genres " must arrive as
    // "GENRES".
    for (const TSchemaTable &t : schemaTables())
        if (t.name == table)
            return t.columns.size() == 3 && t.columns.first().name == QLatin1String("ID");
    return false;
}

} // namespace

void insertOrUpdateIdDoubleLibelles(TSqlBatch &batch, int nId, const QString &sLibelle1, const QString &sLibelle2,
                                    const QString &sTable)
{
    const QString table = sTable.trimmed().toUpper();
    if (!isIdDoubleLibellesTable(table))
        throw std::invalid_argument(QStringLiteral("Table inconnue : %1").arg(sTable).toStdString());
    // The statement names no columns, so values go by position; this is why the check requires
    // exactly three columns with ID first.
    batch.exec(QStringLiteral("UPDATE OR INSERT INTO %1 VALUES (?, ?, ?) MATCHING (ID)").arg(table),
               {SqlInt(nId), SqlStr(sLibelle1), SqlStr(sLibelle2)});
}

bool insertOrUpdateIdDoubleLibelles(const QString &sMethodeName, int nId, const QString &sLibelle1,
                                    const QString &sLibelle2, const QString &sTable)
{
    const QString table = sTable.trimmed().toUpper();
    if (!isIdDoubleLibellesTable(table)) {
        ShowError(QStringLiteral("Erreur ") + sMethodeName + QStringLiteral(" :\nTable inconnue : ") + sTable);
        return false;
    }
    return execWriterSQL(sMethodeName,
                         QStringLiteral("UPDATE OR INSERT INTO %1 VALUES (?, ?, ?) MATCHING (ID)").arg(table),
                         {SqlInt(nId), SqlStr(sLibelle1), SqlStr(sLibelle2)});
}

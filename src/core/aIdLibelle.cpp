#include "core/aIdLibelle.h"

#include "core/aCommon.h"
#include "core/uDialogService.h"
#include "core/uSchema.h"

namespace {

// The table name goes into the statement text: it must name a table of that shape.
bool isIdDoubleLibellesTable(const QString &table)
{
    for (const TSchemaTable &t : schemaTables())
        if (t.name == table)
            return t.columns.size() == 3 && t.columns.first().name == QLatin1String("ID");
    return false;
}

} // namespace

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

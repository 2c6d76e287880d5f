/*
 * Appends dated lines to LOGS and reads them back; without a database connection the write is
 * skipped and the list comes back empty.
 */
#include "core/aLogs.h"

#include "core/DataModSGBD.h"
#include "core/uTools.h"

void addLogs(const QString &description)
{
    if (!iAccessDB)
        return;
    // Trimming comes before the cut, so blanks at the start do not use up the 250 characters.
    const QString text = DelphiTrim(description).left(LOGS_DESCRIPTION_MAX);
    iAccessDB->execSQL(QStringLiteral("INSERT INTO LOGS (DATE_HEURE, DESCRIPTION) VALUES (?, ?)"),
                       {SqlDatetime(TDateTime::now()), SqlStr(text)});
}

QVector<recLogLine> getLogs()
{
    QVector<recLogLine> lines;
    if (!iAccessDB)
        return lines;
    const auto ds =
        iAccessDB->getQueryDataset(QStringLiteral("SELECT DATE_HEURE, DESCRIPTION FROM LOGS ORDER BY DATE_HEURE DESC"));
    lines.reserve(ds->recordCount());
    for (const QVariantList row : ds->rows())
        lines.append({TDateTime::fromDateTime(row.at(0).toDateTime()), row.at(1).toString()});
    return lines;
}

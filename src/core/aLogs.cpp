#include "core/aLogs.h"

#include "core/DataModSGBD.h"
#include "core/uTools.h"

void addLogs(const QString &description)
{
    if (!iAccessDB)
        return;
    const QString text = DelphiTrim(description).left(LOGS_DESCRIPTION_MAX);
    iAccessDB->execSQL(QStringLiteral("INSERT INTO LOGS (DATE_HEURE, DESCRIPTION) VALUES (?, ?)"),
                       {SqlDatetime(TDateTime::now()), SqlStr(text)});
}

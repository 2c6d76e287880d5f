#include "exchange/uFileChoice.h"

#include "core/uWaitBox.h"

TFileChoice &fileChoice()
{
    static TFileChoice choice;
    return choice;
}

// Each choice is made with the wait box out of the way: a dialog under it could not be seen.
QString chooseOpenFile(const QString &caption, const QString &filter)
{
    const TWaitBoxAside aside;
    return fileChoice().open ? fileChoice().open(caption, filter) : QString();
}

QString chooseOpenFileIn(const QString &caption, const QString &sDir, const QString &filter)
{
    const TWaitBoxAside aside;
    return fileChoice().openIn ? fileChoice().openIn(caption, sDir, filter) : chooseOpenFile(caption, filter);
}

QString chooseSaveFile(const QString &caption, const QString &sFileName, const QString &filter)
{
    const TWaitBoxAside aside;
    return fileChoice().save ? fileChoice().save(caption, sFileName, filter) : QString();
}

QString chooseFolder(const QString &caption)
{
    const TWaitBoxAside aside;
    return fileChoice().folder ? fileChoice().folder(caption) : QString();
}

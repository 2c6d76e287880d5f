#include "exchange/uFileChoice.h"

TFileChoice &fileChoice()
{
    static TFileChoice choice;
    return choice;
}

QString chooseOpenFile(const QString &caption, const QString &filter)
{
    return fileChoice().open ? fileChoice().open(caption, filter) : QString();
}

QString chooseOpenFileIn(const QString &caption, const QString &sDir, const QString &filter)
{
    return fileChoice().openIn ? fileChoice().openIn(caption, sDir, filter) : chooseOpenFile(caption, filter);
}

QString chooseSaveFile(const QString &caption, const QString &sFileName, const QString &filter)
{
    return fileChoice().save ? fileChoice().save(caption, sFileName, filter) : QString();
}

QString chooseFolder(const QString &caption)
{
    return fileChoice().folder ? fileChoice().folder(caption) : QString();
}

#pragma once
// A workbook of the XML spreadsheet format as a spreadsheet program reads it:
// its rows, each the texts of its cells.

#include <QList>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

inline QList<QStringList> spreadsheetRows(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    QList<QStringList> out;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Row"))
            out.append(QStringList());
        else if (xml.isStartElement() && xml.name() == QLatin1String("Data") && !out.isEmpty())
            out.last() << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

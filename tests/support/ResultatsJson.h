#pragma once
// Reading back the result texts sent to the platform: a JSON parser that did
// not write them, and the keys of each object in the order written.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The text parsed as a JSON array; a failure says where.
inline QJsonArray resultatsJsonArray(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << error.errorString().toStdString() << " at " << error.offset << " in " << text.toStdString();
    EXPECT_TRUE(doc.isArray()) << text.toStdString();
    return doc.array();
}

// Every key of the text in the order written (a string followed by a colon).
inline QStringList resultatsJsonKeys(const QString &text)
{
    static const QRegularExpression key(QStringLiteral(R"re("((?:[^"\\]|\\.)*)"\s*:)re"));
    QStringList keys;
    for (auto it = key.globalMatch(text); it.hasNext();)
        keys << it.next().captured(1);
    return keys;
}

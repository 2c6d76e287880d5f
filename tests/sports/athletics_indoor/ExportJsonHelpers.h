/*
 * Parses an export's text, failing the calling test when it is not valid JSON, and reaches an
 * entry's first competition, an empty object when there is none.
 */
#pragma once
// Reading back what the indoor exports wrote.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

inline QJsonArray parsed(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument d = QJsonDocument::fromJson(text.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
    return d.array();
}

inline QJsonObject competition(const QJsonObject &o)
{
    return o[QStringLiteral("competitions")].toArray()[0].toObject();
}

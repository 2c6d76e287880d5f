#pragma once
// Reading back the result texts sent to the platform with a JSON parser that
// did not write them.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>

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

// The first competition of a result object ("competitions": [{...}]).
inline QJsonObject resultatPremiereCompetition(const QJsonObject &o)
{
    return o.value(QStringLiteral("competitions")).toArray().at(0).toObject();
}

// The first event of the first competition of a result object ("competitions": [{"epreuves": [{...}]}]).
inline QJsonObject resultatPremiereEpreuve(const QJsonObject &o)
{
    return o.value(QStringLiteral("competitions"))
        .toArray()
        .at(0)
        .toObject()
        .value(QStringLiteral("epreuves"))
        .toArray()
        .at(0)
        .toObject();
}

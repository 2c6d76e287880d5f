#pragma once
// Reading back the result texts sent to the platform with a JSON parser that
// did not write them.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>

#include <gtest/gtest.h>

#include <map>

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

// Every entry object of a result text, however deep inside its teams, of that competition and event: its rank
// ("rang" of its event) by its student's platform numec.
inline void resultatsRangsParNumec(const QJsonArray &a, int nCompetitionId, int nEpreuveId,
                                   std::map<QString, QString> &rangs)
{
    for (const QJsonValue v : a) {
        const QJsonObject o = v.toObject();
        const QJsonObject c = o.value(QStringLiteral("competitions")).toArray().at(0).toObject();
        const QJsonObject e = resultatPremiereEpreuve(o);
        if (o.contains(QStringLiteral("numec")) && c.value(QStringLiteral("id")).toString().toInt() == nCompetitionId &&
            e.value(QStringLiteral("id")).toString().toInt() == nEpreuveId)
            rangs[o.value(QStringLiteral("numec")).toString()] = e.value(QStringLiteral("rang")).toString();
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (it->isArray())
                resultatsRangsParNumec(it->toArray(), nCompetitionId, nEpreuveId, rangs);
            else if (it->isObject())
                resultatsRangsParNumec(QJsonArray{*it}, nCompetitionId, nEpreuveId, rangs);
        }
    }
}

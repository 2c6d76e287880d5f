#pragma once
// The services the stand-in platform answers: the web service's catalogue,
// one row per service. A service not scripted by the test gets its default
// answer. A new service is one more row (and, when a plain success is not
// enough, its default answer).

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <vector>

// The fields of one request, in the order they came.
using TStandInFields = QList<QPair<QString, QString>>;

QString standInField(const TStandInFields &fields, const QString &name);

struct TStandInService {
    QString name;   // the last part of the address: base + name
    QString method; // "GET" or "POST"
    // The answer when nothing is scripted; empty: a plain success.
    std::function<QJsonObject(const TStandInFields &fields)> defaultAnswer;
};

const std::vector<TStandInService> &standInServices();
const TStandInService *findStandInService(const QString &name);

// {"status": {"code": code, "message": message}} and the members given.
QJsonObject standInStatus(int code, const QString &message, const QJsonObject &members = {});

// One page of a list as the platform answers it: "total" and the slice of
// `member` that "page" and "per_page" (300 when absent) ask for; a request
// without "page" is a count and gets the total alone. Past the data the
// slice is empty, or with pastEndCode2 the answer is the empty-list status.
QJsonObject standInPage(const TStandInFields &fields, const QString &member, qint64 total, qint64 count,
                        const std::function<QJsonValue(qint64 index)> &item, bool pastEndCode2 = false);

// Generated data, the same for the same arguments.
// Student `index` of a list whose numecs begin with `prefix`: accented names,
// a school, an association (`association`, or one of six) and a territory
// among a few, a licence, one to three categories; every 97th has no
// gender, every 23rd no licence and every 17th no school.
QJsonObject standInEleve(qint64 index, const QString &prefix, const QString &association = {});
// Structures "S1".. with their associations "S<n>-A<m>" and schools; championships
// of several sports, some of sports no user handles.
QJsonObject standInStructure(int index);
QJsonObject standInStructureGestionnaire(int index);
QJsonArray standInChampionnats();

#pragma once
// The services the stand-in platform answers: the web service's catalogue,
// one row per service. A service not scripted by the test gets its default
// answer. A new service is one more row (and, when a plain success is not
// enough, its default answer).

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

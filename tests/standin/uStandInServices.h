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
// The content of a generated championship: competitions 501 and 502, each
// with events 601 (group 1), 602 (group 2) and 603 (a relay, group 3), two
// genre and category pairs and days 1 and 2 per event, places 71 and 72;
// sub-championships 81 (competition 501) and 82 (competition 502).
QJsonObject standInChampionnatContent();
// Entry `index` of the generated championship, as
// {"journee", "competition", "epreuve", "inscrit"}: day 1 + index % 2,
// competition 501 + (index / 2) % 2, event 601 + index % 3; its student
// standInEleve(index, "INS") always has a gender and a licence; a team
// (8000 + index / 30) for every third entry not in the relay event and a
// relay (7000 + index / 4) with its team in event 603; sub-championship 81
// for every fourth entry; an observation "1234" every fifth, a level "2"
// every seventh ("0" otherwise), an event performance "567" every eleventh.
QJsonObject standInInscrit(qint64 index);
// A page of the generated entries (or the total alone without "page"),
// grouped by day, then competition, then event, in order of appearance.
QJsonObject standInInscritsPage(const TStandInFields &fields, qint64 total, qint64 count);

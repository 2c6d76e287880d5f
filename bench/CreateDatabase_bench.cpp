// The creation of a new database file as `arenov-db create` makes it (the
// whole schema and the version, the file flushed and renamed into place),
// against the engine's bare creation of a file with the same page size and
// writes, followed by the same schema in one transaction, in the same run
// (aim: at most 1.2 times as long).
#include "core/DataModSGBD.h"
#include "core/uCreateDatabase.h"
#include "core/uSchema.h"
#include "core/uTools.h"
#include "platform/FbClient.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include <ibase.h>

namespace {

void check(const ISC_STATUS *status)
{
    if (status[0] != 1 || status[1] == 0)
        return;
    char text[512];
    const ISC_STATUS *p = status;
    fb_interpret(text, sizeof text, &p);
    throw std::runtime_error(text);
}

void addText(QByteArray &dpb, char tag, const QByteArray &value)
{
    dpb.append(tag);
    dpb.append(char(value.size()));
    dpb.append(value);
}

void addInt(QByteArray &dpb, char tag, int value)
{
    dpb.append(tag);
    dpb.append(char(4));
    for (int i = 0; i < 4; ++i)
        dpb.append(char((value >> (8 * i)) & 0xff));
}

// The bare engine: the file created attached, every statement of the schema
// executed in one transaction, detached.
void bareCreation(const QString &file, const QStringList &ddl)
{
    QByteArray dpb(1, char(isc_dpb_version1));
    addText(dpb, char(isc_dpb_user_name), "SYSDBA");
    addText(dpb, char(isc_dpb_password), databaseAdminPassword().toUtf8());
    addText(dpb, char(isc_dpb_lc_ctype), "UTF8");
    addText(dpb, char(isc_dpb_set_db_charset), "UTF8");
    addInt(dpb, char(isc_dpb_page_size), 16384);
    addInt(dpb, char(isc_dpb_sql_dialect), 3);
    addInt(dpb, char(isc_dpb_force_write), 0);
    const QByteArray path = QFile::encodeName(file);
    ISC_STATUS_ARRAY st;
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    isc_create_database(st, 0, path.constData(), &db, short(dpb.size()), dpb.constData(), 0);
    check(st);
    isc_start_transaction(st, &tr, 1, &db, 0, nullptr);
    check(st);
    for (const QString &statement : ddl) {
        isc_dsql_execute_immediate(st, &db, &tr, 0, statement.toUtf8().constData(), 3, nullptr);
        check(st);
    }
    isc_commit_transaction(st, &tr);
    check(st);
    isc_detach_database(st, &db);
    check(st);
}

struct TFigures {
    double min = 0, median = 0;
};

TFigures figures(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2]};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 9;
    QTemporaryDir data(QDir::tempPath() + QStringLiteral("/arenov-bench-XXXXXX"));
    qputenv("ARENOV_DATA", QFile::encodeName(data.path()));
    fb::setupEmbeddedEnvironment(GetCommonAppDataDirectory());

    const QStringList ddl = schemaDdl();
    const QString bare = data.filePath(QStringLiteral("brute.fdb"));
    const QString created = data.filePath(QStringLiteral("OBRIX.FDB"));
    bareCreation(bare, ddl); // the engine's first start is not counted
    QFile::remove(bare);

    std::vector<double> bareTimes, createdTimes;
    QElapsedTimer t;
    for (int run = 0; run < runs; ++run) {
        t.start();
        bareCreation(bare, ddl);
        bareTimes.push_back(msSince(t));
        t.start();
        createDatabaseFile(created);
        createdTimes.push_back(msSince(t));
        QFile::remove(bare);
        QFile::remove(created);
    }
    const TFigures b = figures(bareTimes), c = figures(createdTimes);
    std::printf("Création brute (fichier et %d instructions en une transaction) : %.1f ms (min), %.1f ms (médiane)\n",
                int(ddl.size()), b.min, b.median);
    std::printf("Création d'une base (arenov-db create) : %.1f ms (min), %.1f ms (médiane) ; rapport %.2f (min), "
                "%.2f (médiane), objectif <= 1.2\n",
                c.min, c.median, c.min / b.min, c.median / b.median);
    return 0;
}

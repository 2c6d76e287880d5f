// A second process on the same database file: inserts a row into SPORTS and
// prints the number of rows it then sees.
#include "core/DataModSGBD.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    try {
        TDB db(QString::fromLocal8Bit(argv[1]));
        db.execSQL(QStringLiteral("INSERT INTO SPORTS (ID, LIBELLE) VALUES (?, 'peer')"),
                   {QString::fromLatin1(argv[2]).toInt()});
        std::printf("%d\n", db.getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM SPORTS"), -1));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", qPrintable(sqlErrorText(e)));
        return 1;
    }
    return 0;
}

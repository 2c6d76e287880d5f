// Creates the empty database that the test programs copy (see make_template.cmake), through core's own
// creation: the sanitizer build, which leaves the windows out, need not build the program for it.
//   arenov_template_db FILE
#include "core/DataModSGBD.h"
#include "core/uCreateDatabase.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        std::fprintf(stderr, "Usage : arenov_template_db FICHIER\n");
        return 2;
    }
    try {
        createDatabaseFile(args.at(0));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Erreur : %s\n", qPrintable(sqlErrorText(e)));
        return 1;
    }
    return 0;
}

#pragma once
// The program's demonstration database, written once for a whole test suite: a copy of the empty
// template with `iAccessDB` open on it, as the program's start leaves it.
//
// Several suites and shards of one test program open the same demo: the first to need it writes it
// and leaves a copy beside the template, named after the program and its build; the others copy that
// file. Each CTest run makes the template anew and the copies with it (support/make_template.cmake).

#include "core/DataModSGBD.h"
#include "core/uSession.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <stdexcept>

inline QString programDemoCopyPath()
{
    const QFileInfo programme(QCoreApplication::applicationFilePath());
    return QFileInfo(templateDatabasePath()).absolutePath() + QStringLiteral("/DEMO-%1-%2.FDB")
                                                                  .arg(programme.fileName())
                                                                  .arg(programme.lastModified().toMSecsSinceEpoch());
}

inline void openProgramDemoDatabase()
{
    testDataFolder();
    resetSession();
    const QString base = TFormDataModSGBD::getDatabasePathAndFileName();
    delete iAccessDB;
    iAccessDB = nullptr;
    copyTemplateDatabase(base);
    iAccessDB = new TDB(base);
    resetUtilisateur();
    igUtilisateur.loadSportIds();

    const QString copie = programDemoCopyPath();
    QLockFile verrou(copie + QStringLiteral(".lock"));
    verrou.setStaleLockTime(0);
    if (!verrou.lock())
        throw std::runtime_error("verrou de la démonstration impossible : " + copie.toStdString());
    const bool dejaEcrite = QFile::exists(copie);
    if (!dejaEcrite)
        buildDemoDatabase(programDemoOptions());
    // a file is copied closed
    delete iAccessDB;
    iAccessDB = nullptr;
    if (dejaEcrite) {
        copyDatabaseFile(copie, base);
    } else {
        const QString partielle = copie + QStringLiteral(".partielle");
        copyDatabaseFile(base, partielle);
        if (!QFile::rename(partielle, copie))
            throw std::runtime_error("copie de la démonstration impossible : " + copie.toStdString());
    }
    iAccessDB = new TDB(base);
}

inline void closeProgramDemoDatabase()
{
    delete iAccessDB;
    iAccessDB = nullptr;
}

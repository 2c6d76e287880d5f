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
#include "demo/uDemoSports.h"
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

// The championships of the program's demo, each with the sport that wrote it, in order: kept beside the copy,
// since a program that copies the demo did not write it.
inline QVector<QPair<QString, int>> &programDemoChampionnats()
{
    static QVector<QPair<QString, int>> championnats;
    return championnats;
}

inline void saveProgramDemoChampionnats(const QString &fichier)
{
    QByteArray texte;
    for (const auto &[sport, id] : std::as_const(programDemoChampionnats()))
        texte += QByteArray::number(id) + ';' + sport.toUtf8() + '\n';
    QFile f(fichier);
    if (!f.open(QIODevice::WriteOnly) || f.write(texte) != texte.size())
        throw std::runtime_error("liste des championnats de la démonstration impossible : " + fichier.toStdString());
}

inline void loadProgramDemoChampionnats(const QString &fichier)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("liste des championnats de la démonstration illisible : " + fichier.toStdString());
    programDemoChampionnats().clear();
    for (const QByteArray &ligne : f.readAll().split('\n'))
        if (const int sep = ligne.indexOf(';'); sep > 0)
            programDemoChampionnats().append({QString::fromUtf8(ligne.mid(sep + 1)), ligne.left(sep).toInt()});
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
    const QString liste = copie + QStringLiteral(".championnats");
    if (!dejaEcrite) {
        buildDemoDatabase(programDemoOptions());
        programDemoChampionnats() = demoChampionnatsEcrits();
    }
    // a file is copied closed
    delete iAccessDB;
    iAccessDB = nullptr;
    if (dejaEcrite) {
        copyDatabaseFile(copie, base);
        loadProgramDemoChampionnats(liste);
    } else {
        // the list first: the copy's name says both are there
        saveProgramDemoChampionnats(liste);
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

#pragma once
// Test support: every test program runs in a temporary data folder, and each
// database test starts from a fresh copy of an empty database made once.

#include "core/uDialogService.h"

#include <QString>
#include <gtest/gtest.h>

// The temporary data folder ($ARENOV_DATA), made on first use.
QString testDataFolder();
// Called first by every test program: the data folder made, and Qt's own user settings (a file dialog's
// state) kept in it rather than in the user's.
void installTestDataFolder();
// Path of the empty database made once per test program.
QString templateDatabasePath();
// Copies a closed database file to `to` (replacing it), readable and writable by its owner and group.
void copyDatabaseFile(const QString &from, const QString &to);
// Copies the template to `path` (replacing it).
void copyTemplateDatabase(const QString &path);

// A fixture with a fresh OBRIX.FDB in the data folder and iAccessDB open on it.
class TDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString databasePath() const;
    // Drops a table on a fresh attachment (prepared statements keep a table in use).
    void dropTable(const QString &table);
};

// The same, with messages answered from a script (dialogs.messages keeps them).
class TDialogDatabaseTest : public TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        setDialogService(&dialogs);
    }
    void TearDown() override
    {
        setDialogService(nullptr);
        TDatabaseTest::TearDown();
    }
    TScriptedDialogService dialogs;
};

// The tests' source folder (tests/ of the checkout), from the paths file beside the test programs.
QString testSourceDir();
// One entry of that file ("standin", "standin_ca", "standin_ca_script").
QString testPath(const QString &key);

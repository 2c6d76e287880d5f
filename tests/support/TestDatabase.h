#pragma once
// Test support: every test program runs in a temporary data folder, and each
// database test starts from a fresh copy of an empty database made once.

#include <QString>
#include <gtest/gtest.h>

// The temporary data folder ($ARENOV_DATA), made on first use.
QString testDataFolder();
// Path of the empty database made once per test program.
QString templateDatabasePath();
// Copies the template to `path` (replacing it).
void copyTemplateDatabase(const QString &path);

// A fixture with a fresh OBRIX.FDB in the data folder and iAccessDB open on it.
class TDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString databasePath() const;
};

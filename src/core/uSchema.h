#pragma once
// The local database schema at version 37: tables with their columns in
// table order (positional inserts rely on it), keys, indexes, generators.

#include <QString>
#include <QStringList>
#include <QVector>

constexpr int BDD_VERSION_COURANTE = 37;

struct TSchemaColumn {
    QString name;
    QString type; // SQL type as declared
    bool notNull = false;
};

struct TSchemaTable {
    QString name;
    QVector<TSchemaColumn> columns;
    QStringList primaryKey;
    QVector<QStringList> uniqueIndexes;
    QVector<QStringList> indexes;
    QString generator; // fills a missing ID before insert
};

const QVector<TSchemaTable> &schemaTables();
QStringList schemaGenerators();
bool isSchemaTable(const QString &name);
bool isSchemaColumn(const QString &table, const QString &column);
bool isSchemaGenerator(const QString &name);
// Every DDL statement that builds an empty database, in order.
QStringList schemaDdl();

// Creates a new, empty database file at the current version. Fails when the
// file exists. Errors are raised as fb::EFbError.
void createDatabaseFile(const QString &path);

struct TDatabaseInfo {
    QString version; // APPLICATION.BDD_VERSION
    int userTables = 0;
};
// Reads the version and counts the user tables; raises on a file that is not a database.
TDatabaseInfo readDatabaseInfo(const QString &path);

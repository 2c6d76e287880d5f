#pragma once
// The local database schema at version 38: tables with their columns in
// table order (positional inserts rely on it), keys, indexes, generators.

#include <QString>
#include <QStringList>
#include <QVector>

constexpr int BDD_VERSION_COURANTE = 38;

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

// A row a new database is made with.
struct TSchemaRow {
    QString table;
    QStringList columns;
    QStringList values;
};

const QVector<TSchemaTable> &schemaTables();
// The rows of a new database (its version): an unused database holds rows in
// their tables only.
QVector<TSchemaRow> schemaRows();
QStringList schemaGenerators();
bool isSchemaTable(const QString &name);
bool isSchemaColumn(const QString &table, const QString &column);
bool isSchemaGenerator(const QString &name);
// Every DDL statement that builds an empty database, in order.
QStringList schemaDdl();
// The descending index on ID of a table with a generator: reading the
// largest identifier (generator realignment at every start) then costs one
// index step instead of a scan of the whole table.
QString generatorIndexName(const QString &table);
QString generatorIndexDdl(const QString &table);

#pragma once
// What the database tools windows read and run: the rows of a table, the
// columns of a table, and the statements typed in the SQL console.

#include "core/DataModSGBD.h"

#include <QString>
#include <QVariantList>
#include <QVector>

#include <memory>

// The number of rows of a table of the schema; 0 when the read fails (logged).
// Another name raises std::invalid_argument: it becomes part of the statement.
int countTableRecords(const QString &table);

struct recTableRows {
    QString table;
    int rows = 0;
};
// The tables an organiser's work writes to: every table of the schema but
// those a new database is made with rows in (schemaRows) and the program's
// journal (LOGS), which it writes into any database it opens.
QStringList organiserTables();
// Those of them that hold rows, each with its count, in schema order.
// Database errors reach the caller.
QVector<recTableRows> getOrganiserRows();

struct recTableColumn {
    QString name;
    int textLength = 0; // in characters for a text column, 0 for the others
};
// The columns of a table of the schema, in table order. Another name raises
// std::invalid_argument; database errors reach the caller.
QVector<recTableColumn> getTableColumns(const QString &table);

// Whether the file the connection is attached to writes every page to the
// disk before a commit ends (forced writes), as its header says.
bool readForcedWrites(const std::shared_ptr<fb::TFbConnection> &conn);

// The SQL console. A statement that gives rows answers them; any other runs
// and commits and answers none. Database errors reach the caller.
QVector<QVariantList> execConsoleSQL(const QString &sql);

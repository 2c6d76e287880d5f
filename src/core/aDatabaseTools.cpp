/*
 * Runs the table counts, column reads and console statements of the database tools. An SQL
 * identifier cannot be a bound parameter, so table names are joined into the text: a caller's name
 * first passes checkedTable, while getOrganiserRows takes its names from the schema lists. Reads
 * of one table and the console use the shared iAccessDB, readForcedWrites the connection it is
 * given. The console prepares a statement first, to choose between the query and the execute path.
 */
#include "core/aDatabaseTools.h"

#include "core/aParametres.h"
#include "core/uSchema.h"

#include <stdexcept>

namespace {

QString checkedTable(const QString &table)
{
    // The name is normalised before the lookup, so " eleves " is looked up as ELEVES; the error
    // quotes the text as received.
    QString name = table.trimmed().toUpper();
    if (!isSchemaTable(name))
        throw std::invalid_argument(QStringLiteral("Table inconnue : %1").arg(table).toStdString());
    return name;
}

// Bytes per character of a text column's character set (UTF8 is 4, UNICODE_FSS 3).
int bytesPerChar(short charset)
{
    // The low byte is the character set, the high byte the collation: 0x0104 masks to 4, hence 4
    // bytes.
    switch (charset & 0xFF) {
    case 4:
        return 4;
    case 3:
        return 3;
    default:
        return 1;
    }
}

constexpr short kSqlText = 452;
constexpr short kSqlVarying = 448;

} // namespace

int countTableRecords(const QString &table)
{
    const QString name = checkedTable(table);
    if (!iAccessDB)
        return 0;
    return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) AS NB_RECORD FROM ") + name, 0);
}

QStringList organiserTables()
{
    QStringList notOrganisers{QStringLiteral("LOGS")};
    for (const TSchemaRow &row : schemaRows())
        notOrganisers << row.table;
    QStringList tables;
    for (const TSchemaTable &t : schemaTables())
        if (!notOrganisers.contains(t.name))
            tables << t.name;
    return tables;
}

QVector<recTableRows> getOrganiserRows()
{
    QStringList counts;
    for (const QString &table : organiserTables())
        counts << QStringLiteral("SELECT CAST('%1' AS VARCHAR(63)), COUNT(*) FROM %1").arg(table)
                      // the season the program records on its first start is its own, not the organiser's
                      + (table == QLatin1String("PARAMETRES") ? QStringLiteral(" WHERE CLE <> ?") : QString());
    QVector<recTableRows> out;
    // The one bound value fills the one placeholder, which the PARAMETRES branch adds; the two
    // must stay paired.
    const auto ds = connectedDB().getQueryDataset(counts.join(QStringLiteral(" UNION ALL ")),
                                                  {PARAM_LAST_YEAR_DATABASE_CLEANED});
    for (const TMemRow row : ds->rows())
        if (row.at(1).toInt() > 0)
            out.append({row.at(0).toString().trimmed(), row.at(1).toInt()});
    return out;
}

QVector<recTableColumn> getTableColumns(const QString &table)
{
    const QString name = checkedTable(table);
    QVector<recTableColumn> columns;
    if (!iAccessDB)
        return columns;
    // The column descriptions belong to the prepared statement, so an empty table gives them too.
    auto result = iAccessDB->getQueryResult(QStringLiteral("SELECT FIRST 1 * FROM ") + name);
    for (const fb::Column &c : result->columns()) {
        recTableColumn col;
        col.name = c.name;
        // The length is in bytes: a UTF8 column of 252 bytes gives 252 / 4 = 63 characters.
        if (c.type == kSqlVarying || c.type == kSqlText)
            col.textLength = c.length / bytesPerChar(c.subType);
        columns.append(col);
    }
    return columns;
}

QVector<QVariantList> execConsoleSQL(const QString &sql)
{
    QVector<QVariantList> rows;
    if (!iAccessDB)
        return rows;
    bool query = false;
    {
        // the engine tells, once the statement is prepared, whether it gives rows
        iAccessDB->openDB();
        // The statement is prepared but not executed here, and the block ends it and its
        // transaction before the real run.
        fb::TFbTransaction tr(iAccessDB->connection(), true);
        fb::TFbStatement statement(tr, sql);
        query = statement.isSelect();
    }
    if (!query) {
        iAccessDB->execSQL(sql);
        return rows;
    }
    const auto ds = iAccessDB->getQueryDataset(sql);
    for (const QVariantList row : ds->rows())
        rows.append(row);
    return rows;
}

bool readForcedWrites(const std::shared_ptr<fb::TFbConnection> &conn)
{
    conn->open();
    fb::TFbTransaction tr(conn, true);
    fb::TFbStatement st(tr, QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE"));
    st.execute();
    const bool on = st.fetch() && st.value(0).toInt() == 1;
    st.close();
    tr.commit();
    return on;
}

/*
 * Runs the SQL typed in a memo and writes the resulting rows back under it. The memo is thus both
 * input and output: its text is read once, executed, then each row is turned into a line and
 * appended.
 */
#include "ui/fExecQuery.h"

#include "core/aDatabaseTools.h"
#include "core/uDialogService.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormExecQuery::TFormExecQuery(QWidget *parent) : TFormBaseNoResize(parent)
{
    // no caption marker: in debug mode the base says so, as for any such window
    setWindowTitle(QStringLiteral("FormExecQuery"));
    auto *layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(QStringLiteral("Memo"), this);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(Memo1, 1);
    btnExecute = new QPushButton(QStringLiteral("Executer la requête"), this);
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    addButtonBar(layout, {}, {btnExecute, btnClose});
    resize(700, 480);
    connect(btnExecute, &QPushButton::clicked, this, [this] { btnExecuteClick(); });
}

void TFormExecQuery::display()
{
    auto form = createForm<TFormExecQuery>();
    form->ShowModal();
}

QString TFormExecQuery::rowLine(const QVariantList &row)
{
    QString line;
    // The separator precedes every value, the first included: a row of 1 and Paul gives ", 1,
    // Paul", and a row without values gives an empty line.
    for (const QVariant &v : row)
        line += QStringLiteral(", ") + v.toString();
    return line;
}

void TFormExecQuery::btnExecuteClick()
{
    const QString sql = Memo1->toPlainText();
    // Nothing runs on a blank text or while iAccessDB is unset.
    if (sql.trimmed().isEmpty() || !iAccessDB)
        return;
    try {
        for (const QVariantList &row : execConsoleSQL(sql))
            Memo1->appendPlainText(rowLine(row));
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("TFormExecQuery"), e);
    }
}

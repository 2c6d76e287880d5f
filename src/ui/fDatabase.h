#pragma once
// The content of the database (record counts per table) with its
// maintenance tools: emptying, the Firebird tools, the SQL console.

#include "ui/fListBaseTools.h"

class QLabel;
class QMenu;
class QPushButton;

struct rDatabase {
    QString table;
    int records = 0;
};

class TFormDatabase : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormDatabase(QWidget *parent = nullptr);

    static void display();
    void FormCreate() override;
    void FormShow() override;
    void fillData();

    void vstListeNodeDblClick();
    void LabelDataPathDblClick();
    void btnEmptyDatabaseClick();
    void btnGStatClick();
    void btnGFixClick(bool bAsync);

    static int compareDatabase(const rDatabase &a, const rDatabase &b, int column);
    // The lines written to the debug log for one table: its columns.
    static QStringList tableColumnsLines(const QString &table);

    QFrame *PanelPath;
    QLabel *LabelDataPath;
    TVirtualStringTree *vstListe;
    QPushButton *btnCancel;
    QPushButton *btnEmptyDatabase;
    QPushButton *btnActions;
    QMenu *PopupActions;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

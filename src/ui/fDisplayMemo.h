#pragma once
// One to three lists of text lines on tabs (calculation feedback, checks,
// summaries), which the user can save or open in the text editor.

#include "ui/fBaseNoResize.h"

#include <QStringList>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TFormDisplayMemo : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormDisplayMemo(QWidget *parent = nullptr);

    // Each shows the window modally; an empty list shows nothing.
    static void display(const QString &sPrefixeSave, const QStringList &sStringList, bool bMaximized);
    static void displayWithTitle(const QString &sPrefixeSave, const QString &sTitle, const QStringList &sStringList,
                                 bool bMaximized);
    // Shown even for empty lists.
    static void displayDouble(const QString &sPrefixeSave, const QStringList &sStringList1,
                              const QStringList &sStringList2, const QString &sCaption1, const QString &sCaption2);
    // nActivePageIndex counts from 1.
    static void displayTriple(const QString &sPrefixeSave, const QStringList &sStringList1,
                              const QStringList &sStringList2, const QStringList &sStringList3,
                              const QString &sCaption1, const QString &sCaption2, const QString &sCaption3,
                              int nActivePageIndex, bool bMaximized);

    // Fills the tabs; the tabs without a caption are hidden.
    void setTabs(const QList<QPair<QString, QStringList>> &tabs, int activeIndex);
    // The lines of the tab shown.
    QStringList currentLines() const;
    // "YYYYMMDDHHmmss" + prefixe + "_display_memo.txt" in the log folder.
    QString proposedSaveFileName() const;
    // Writes the lines of the tab shown, whole or not at all; false with a
    // message when the file cannot be written.
    bool saveCurrentLinesTo(const QString &fileName);

    void btnAddNumecClick(); // "Ouvrir dans l'éditeur de texte..."
    void btnSaveClick();     // "Sauvegarder..."

    QString prefixe;
    QPushButton *btnClose;
    QPushButton *btnAddNumec;
    QPushButton *btnSave;
    QTabWidget *PageControl1;
    QWidget *tsFirst;
    QWidget *tsSecond;
    QWidget *tsThird;
    QPlainTextEdit *Memo1;
    QPlainTextEdit *Memo2;
    QPlainTextEdit *Memo3;
};

// Makes the memo viewer the one that shows the feedback lines of the lower layers.
void installDisplayMemoAsFeedbacksViewer();

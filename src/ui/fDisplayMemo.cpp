/*
 * Shows up to three lists of text lines on tabs and lets the user save the current one or open it
 * in the text editor. The static display functions create the window, set the file prefix, fill
 * the tabs through setTabs() and run it modally. Both buttons take the text back from the visible
 * memo with currentLines() and write it through the same path. The viewer function at the end
 * connects the general feedback mechanism to this window.
 */
#include "ui/fDisplayMemo.h"

#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uFileTools.h"
#include "core/uSession.h"
#include "core/uTools.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Adds a page filled entirely by one memo. The page is handed back through tab and the memo as the
// result; Qt parents own both. Without wrapping, each source line stays on one row and long ones
// are scrolled.
QPlainTextEdit *addMemoTab(QTabWidget *pages, QWidget *&tab, const QString &name)
{
    tab = new QWidget(pages);
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *memo = new QPlainTextEdit(tab);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(memo);
    pages->addTab(tab, name);
    return memo;
}

bool writeLines(const QString &fileName, const QStringList &lines, QString *error)
{
    // The whole content is built first and handed to saveFile() in one call. Each line ends with a
    // newline, the last included: "a", "b" gives "a\nb\n". An empty list gives an empty file.
    QByteArray data;
    for (const QString &l : lines)
        data += l.toUtf8() + '\n';
    return saveFile(fileName, data, error);
}

} // namespace

TFormDisplayMemo::TFormDisplayMemo(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Détails"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto *layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    // The memos are left editable, so changes typed by the user are part of what is saved or
    // opened. The names given here are placeholders that setTabs() replaces on the tabs it shows.
    Memo1 = addMemoTab(PageControl1, tsFirst, QStringLiteral("tsFirst"));
    Memo2 = addMemoTab(PageControl1, tsSecond, QStringLiteral("tsSecond"));
    Memo3 = addMemoTab(PageControl1, tsThird, QStringLiteral("tsThird"));
    layout->addWidget(PageControl1, 1);
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnAddNumec = new QPushButton(QStringLiteral("Ouvrir dans l'éditeur de texte..."), this);
    btnSave = new QPushButton(QStringLiteral("Sauvegarder..."), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnAddNumec);
    buttons->addWidget(btnSave);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    resize(800, 560);
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
    connect(btnAddNumec, &QPushButton::clicked, this, [this] { btnAddNumecClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
}

void TFormDisplayMemo::setTabs(const QList<QPair<QString, QStringList>> &tabs, int activeIndex)
{
    QPlainTextEdit *memos[] = {Memo1, Memo2, Memo3};
    for (int i = 0; i < 3; ++i) {
        // Pages without an entry are hidden rather than removed, so page i keeps matching
        // memos[i]. With two entries, pages 0 and 1 are filled and page 2 is hidden; entries after
        // the third are ignored.
        const bool used = i < tabs.size();
        PageControl1->setTabVisible(i, used);
        if (used) {
            PageControl1->setTabText(i, tabs[i].first);
            memos[i]->setPlainText(tabs[i].second.join(QLatin1Char('\n')));
        }
    }
    // An index outside the given tabs leaves the current page unchanged.
    if (activeIndex >= 0 && activeIndex < tabs.size())
        PageControl1->setCurrentIndex(activeIndex);
}

QStringList TFormDisplayMemo::currentLines() const
{
    const QPlainTextEdit *memos[] = {Memo1, Memo2, Memo3};
    const int i = PageControl1->currentIndex();
    if (i < 0 || i > 2)
        return {};
    const QString text = memos[i]->toPlainText();
    // Splitting an empty text would give one empty string, and the file would then hold a lone
    // newline; the test gives an empty list instead. Blank lines inside the text are kept:
    // "a\n\nb" gives three lines.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QString TFormDisplayMemo::proposedSaveFileName() const
{
    // No separator is inserted, so the folder string has to end with one. The time stamp comes
    // first, which makes the files sort by date.
    return GetCommonAppDataDirectoryLogs() + NowToYYYYMMDDHHmmss() + prefixe + QStringLiteral("_display_memo.txt");
}

bool TFormDisplayMemo::saveCurrentLinesTo(const QString &fileName)
{
    QString error;
    if (writeLines(fileName, currentLines(), &error))
        return true;
    ShowError(error);
    return false;
}

void TFormDisplayMemo::btnAddNumecClick()
{
    // The name is fixed, so each opening overwrites the previous temporary file. The editor is
    // started only if the writing succeeded, to avoid showing an older content.
    const QString fileName = GetCommonAppDataDirectoryTempFiles() + QStringLiteral("display_memo.txt");
    if (saveCurrentLinesTo(fileName))
        QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

void TFormDisplayMemo::btnSaveClick()
{
    const QString fileName =
        QFileDialog::getSaveFileName(this, QStringLiteral("Sauvegarder..."), proposedSaveFileName(),
                                     QStringLiteral("Fichiers texte (*.txt);;Tous les fichiers (*)"));
    // An empty name means that the user cancelled the dialog.
    if (!fileName.isEmpty())
        saveCurrentLinesTo(fileName);
}

void TFormDisplayMemo::displayWithTitle(const QString &sPrefixeSave, const QString &sTitle,
                                        const QStringList &sStringList, bool bMaximized)
{
    if (sStringList.isEmpty())
        return;
    auto form = createForm<TFormDisplayMemo>();
    form->prefixe = sPrefixeSave;
    form->setTabs({{sTitle, sStringList}}, 0);
    // The state is set before ShowModal(), which returns only after the window is closed.
    if (bMaximized)
        form->setWindowState(Qt::WindowMaximized);
    form->ShowModal();
}

void TFormDisplayMemo::display(const QString &sPrefixeSave, const QStringList &sStringList, bool bMaximized)
{
    displayWithTitle(sPrefixeSave, QStringLiteral("Informations"), sStringList, bMaximized);
}

void TFormDisplayMemo::displayDouble(const QString &sPrefixeSave, const QStringList &sStringList1,
                                     const QStringList &sStringList2, const QString &sCaption1,
                                     const QString &sCaption2)
{
    auto form = createForm<TFormDisplayMemo>();
    form->prefixe = sPrefixeSave;
    form->setTabs({{sCaption1, sStringList1}, {sCaption2, sStringList2}}, 0);
    form->ShowModal();
}

void TFormDisplayMemo::displayTriple(const QString &sPrefixeSave, const QStringList &sStringList1,
                                     const QStringList &sStringList2, const QStringList &sStringList3,
                                     const QString &sCaption1, const QString &sCaption2, const QString &sCaption3,
                                     int nActivePageIndex, bool bMaximized)
{
    auto form = createForm<TFormDisplayMemo>();
    form->prefixe = sPrefixeSave;
    // The caller counts pages from 1 and setTabs() from 0: 2 becomes index 1, the second tab. A
    // value of 0 becomes -1, which setTabs() ignores.
    form->setTabs({{sCaption1, sStringList1}, {sCaption2, sStringList2}, {sCaption3, sStringList3}},
                  nActivePageIndex - 1);
    if (bMaximized)
        form->setWindowState(Qt::WindowMaximized);
    form->ShowModal();
}

void installDisplayMemoAsFeedbacksViewer()
{
    // The first argument is not used, so the tab always bears the title "Informations". As
    // display() does nothing for an empty list, feedback without lines opens no window.
    setFeedbacksViewer([](const QString &, const QString &filePrefix, const QStringList &lines) {
        TFormDisplayMemo::display(filePrefix, lines, false);
    });
}

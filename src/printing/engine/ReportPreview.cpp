#include "printing/engine/ReportPreview.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QTranslator>

#include <algorithm>

bool installFrenchTranslation()
{
    static bool installed = false;
    if (installed)
        return true;
    auto *app = QCoreApplication::instance();
    if (!app)
        return false;
    auto *translator = new QTranslator(app);
    if (!translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = true;
    return true;
}

namespace {

void addPdfExport(QPrintPreviewDialog *dlg, std::shared_ptr<const TPreparedReport> pages, const QString &sNomFichier)
{
    auto *bar = dlg->findChild<QToolBar *>();
    if (!bar)
        return;
    bar->addSeparator();
    // an icon like its neighbours: a caption would push the last buttons off a small screen
    QAction *pdf =
        bar->addAction(dlg->style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Exporter en PDF..."));
    pdf->setObjectName(QStringLiteral("actionExportPdf"));
    pdf->setToolTip(QStringLiteral("Exporter en PDF"));
    QObject::connect(pdf, &QAction::triggered, dlg, [dlg, pages = std::move(pages), sNomFichier] {
        // a file name proposed in the folder, not the folder's own name as the file's
        const QDir dir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        const QString nom =
            (sNomFichier.isEmpty() ? QStringLiteral("impression") : sNomFichier) + QStringLiteral(".pdf");
        QString name = QFileDialog::getSaveFileName(dlg, QStringLiteral("Exporter en PDF"), dir.filePath(nom),
                                                    QStringLiteral("Documents PDF (*.pdf)"));
        if (name.isEmpty())
            return;
        if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            name += QStringLiteral(".pdf");
        QString error;
        if (!exportPreparedReportToPdf(*pages, name, &error))
            QMessageBox::critical(dlg, QStringLiteral("Exporter en PDF"), error);
    });
}

// Wide enough for every button of the tool bar (the print and export ones come last), within the screen.
QSize previewSize(QPrintPreviewDialog *dlg)
{
    QSize size(900, 700);
    if (auto *bar = dlg->findChild<QToolBar *>()) {
        bar->adjustSize();
        const QMargins m = dlg->contentsMargins();
        size.setWidth(std::max(size.width(), bar->sizeHint().width() + m.left() + m.right() + 24));
    }
    if (const QScreen *screen = dlg->screen() ? dlg->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    return size;
}

} // namespace

QPrintPreviewDialog *showReportPreview(const TPreparedReport &prepared, const QString &caption, QWidget *parent,
                                       const QString &sNomFichier)
{
    installFrenchTranslation();
    auto pages = std::make_shared<const TPreparedReport>(prepared);
    // the printer lays the texts out at the resolution they were measured at: at another, a line could come
    // out wider than its box and be cut
    auto printer = std::make_shared<QPrinter>();
    printer->setResolution(REPORT_TEXT_DPI);
    printer->setFullPage(true);
    if (pages->pageCount() > 0)
        printer->setPageLayout(
            QPageLayout(QPageSize(pages->pages.front().size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // in front of the window that opened it: a modal window would otherwise keep it out of reach
    if (!parent)
        parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    auto *dlg = new QPrintPreviewDialog(printer.get(), parent,
                                        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                            Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    dlg->setObjectName(QStringLiteral("ReportPreview"));
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setModal(false);
    dlg->setSizeGripEnabled(true);
    dlg->setWindowTitle(caption);
    new TReportPreviewPages(pages, dlg);
    // the page total beside the page number: in the window's text colour, whatever the tool bar's style gives
    if (auto *bar = dlg->findChild<QToolBar *>())
        for (QLabel *label : bar->findChildren<QLabel *>())
            label->setStyleSheet(
                QStringLiteral("QLabel { color: %1; }").arg(dlg->palette().color(QPalette::WindowText).name()));
    // The printer lives as long as the connection, that is as long as the window.
    QObject::connect(dlg, &QPrintPreviewDialog::paintRequested, dlg,
                     [pages, printer](QPrinter *p) { paintPreparedReport(*p, *pages, p->fromPage(), p->toPage()); });
    addPdfExport(dlg, pages, sNomFichier);
    dlg->resize(previewSize(dlg));
    dlg->show();
    dlg->raise();
    dlg->activateWindow();
    return dlg;
}

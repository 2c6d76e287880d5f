#pragma once
// The print preview of prepared pages: a non-modal, sizeable window that
// prints them or saves them as PDF, with Qt's standard dialogs in French.

#include "printing/engine/ReportPrepared.h"

#include <QObject>
#include <QString>

#include <memory>

class QPrintPreviewDialog;
class QWidget;

// Installs Qt's own French texts (preview, print and file dialogs) once; false when they cannot be found.
bool installFrenchTranslation();

// The pages a preview shows (a child of the preview window).
class TReportPreviewPages : public QObject {
    Q_OBJECT
public:
    explicit TReportPreviewPages(std::shared_ptr<const TPreparedReport> pages, QObject *parent)
        : QObject(parent), FPages(std::move(pages))
    {
    }
    const TPreparedReport &pages() const { return *FPages; }

private:
    std::shared_ptr<const TPreparedReport> FPages;
};

// Opens a preview of a copy of the pages, under the caption; the window frees itself when closed. Its
// PDF export proposes sNomFichier (without ".pdf"; "impression" when empty) in the documents folder.
QPrintPreviewDialog *showReportPreview(const TPreparedReport &pages, const QString &caption, QWidget *parent = nullptr,
                                       const QString &sNomFichier = QString());

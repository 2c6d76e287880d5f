#pragma once
// What a test answers to a print's questions, and the previews it leaves open:
// the scope (support/ScopeStep.h), the layout, global or by association.

#include "printing/engine/ReportPreview.h"
#include "support/ModalScript.h"
#include "support/PdfText.h"
#include "support/ScopeStep.h"
#include "ui/fModeImpression.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QRadioButton>

inline ModalScript::Step layout(rModeImpression mode)
{
    return [mode](QWidget *w) {
        auto *f = modalWindow<TFormModeImpression>(w);
        ASSERT_TRUE(f);
        (mode == mi_Association ? f->rbtnEtablissement : f->rbtnGeneral)->setChecked(true);
        f->setModalResult(mrOk);
    };
}

// Closes the print previews a test opened.
inline void closePrintPreviews()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w))
            w->close();
    QApplication::processEvents();
}

// The print previews open and shown.
inline int openPrintPreviews()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += qobject_cast<QPrintPreviewDialog *>(w) && w->isVisible() ? 1 : 0;
    return n;
}

// The text of the print preview shown, read from its pages as its export writes them; "<no preview>" when none.
inline QString previewPdfText()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w) && w->isVisible())
            if (const auto *pages = w->findChild<TReportPreviewPages *>())
                return pdfTextOf(pages->pages(), QStringLiteral("apercu"));
    return QStringLiteral("<no preview>");
}

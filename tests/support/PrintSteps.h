#pragma once
// What a test answers to a print's questions, and the previews it leaves open:
// the scope (support/ScopeStep.h), the layout, global or by association.

#include "support/ModalScript.h"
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

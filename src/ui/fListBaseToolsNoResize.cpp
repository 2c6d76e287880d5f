/*
 * Passes its parent to TFormListBaseTools and sets the window title.
 */
#include "ui/fListBaseToolsNoResize.h"

TFormListBaseToolsNoResize::TFormListBaseToolsNoResize(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("FormListBaseToolsNoResize"));
}

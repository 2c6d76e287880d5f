/*
 * Passes the parent on and sets a default window title.
 */
#include "ui/fBaseNoResize.h"

TFormBaseNoResize::TFormBaseNoResize(QWidget *parent) : TFormBase(parent)
{
    setWindowTitle(QStringLiteral("FormBaseNoResize"));
}

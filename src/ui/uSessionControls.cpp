/*
 * Ties debug controls to igSession.mode_debug, which is read at the time of the call, so a later
 * change of mode shows only after calling again. Null controls are ignored.
 */
#include "ui/uSessionControls.h"

#include "core/uSession.h"

#include <QAbstractButton>
#include <QAction>

void configButtonModeDebug(QAbstractButton *button)
{
    if (!button)
        return;
    button->setText(debugCaption(button->text()));
    button->setVisible(igSession.mode_debug);
}

void configMenuModeDebug(QAction *item)
{
    if (!item)
        return;
    item->setText(debugCaption(item->text()));
    item->setVisible(igSession.mode_debug);
}

void configMenuModeDebugOrHide(QAction *item, bool bDebugOnly)
{
    if (!bDebugOnly || !item)
        return;
    // Outside debug mode the item is only hidden and its caption stays unframed.
    if (igSession.mode_debug)
        configMenuModeDebug(item);
    else
        item->setVisible(false);
}

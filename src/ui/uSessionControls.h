#pragma once
// The debug-mode decorations of buttons and menu items: a debug control is
// visible only in debug mode and its caption is framed by "[!" and "!]".

class QAbstractButton;
class QAction;

void configButtonModeDebug(QAbstractButton *button);
void configMenuModeDebug(QAction *item);
// Nothing when bDebugOnly is false; otherwise a debug item in debug mode, hidden elsewhere.
void configMenuModeDebugOrHide(QAction *item, bool bDebugOnly);

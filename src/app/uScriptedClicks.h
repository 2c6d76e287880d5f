#pragma once
// For the screenshot script (scripts/screenshot): the program clicks, one
// after the other, the buttons and menu items named in $ARENOV_CLICKS
// (captions as shown, or object names, separated by ">"), each as soon as
// it is on screen, so that a window deep in the program can be opened under
// a virtual display and looked at (and the real program driven by the tests).
// A step "dblclick:TEXT" double-clicks the row of a list that shows TEXT (a
// competition in the chooser, say), "ligne:TEXT" only makes it the focused
// row, "saisir:TEXT" types TEXT in the open dialog's text box and presses
// Enter (a folder chooser), "fermer:TEXT" closes the window whose title holds
// TEXT as its title-bar button does. While the wait box is on screen the
// steps wait, as a user's clicks would not reach the windows; but a title
// bar is reached while the box offers its cancel button. The steps after
// "||" are left to the program that a restart starts.

#include <QString>

// Starts the clicks when $ARENOV_CLICKS is set; does nothing otherwise.
void startScriptedClicksFromEnvironment();
// The steps of a path ("Liste des participants du championnat...>Fermer").
void startScriptedClicks(const QString &path);

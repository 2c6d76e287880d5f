#pragma once
// For the screenshot script (scripts/screenshot): the program clicks, one
// after the other, the buttons and menu items named in $ARENOV_CLICKS
// (captions as shown, or object names, separated by ">"), each as soon as
// it is on screen, so that a window deep in the program can be opened under
// a virtual display and looked at. A step "dblclick:TEXT" double-clicks the
// row of a list that shows TEXT (a competition in the chooser, say).

#include <QString>

// Starts the clicks when $ARENOV_CLICKS is set; does nothing otherwise.
void startScriptedClicksFromEnvironment();
// The steps of a path ("Liste des participants du championnat...>Fermer").
void startScriptedClicks(const QString &path);

#pragma once
// The one look of the program, "Metropolis UI Blue": flat, blue, large
// enough to read at a venue. Applied to the whole application at start-up.

#include <QString>

class QApplication;

inline const QString VISUAL_STYLE_NAME = QStringLiteral("Metropolis UI Blue");

QString visualStyleSheet();
void applyVisualStyle(QApplication &app);

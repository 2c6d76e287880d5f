#pragma once
// The one look of the program, "Metropolis UI Blue": flat, blue, large
// enough to read at a venue. Applied to the whole application at start-up.

#include <QString>

class QApplication;
class QColor;

inline const QString VISUAL_STYLE_NAME = QStringLiteral("Metropolis UI Blue");

// A colour as a style sheet writes it: "rgb(r, g, b)".
QString styleSheetColor(const QColor &c);
QString visualStyleSheet();
void applyVisualStyle(QApplication &app);

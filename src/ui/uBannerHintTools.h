#pragma once
// The coloured banner of the entry windows: a panel with a label that shows
// a short status message; the window's timer hides it again.

#include <QColor>
#include <QString>

class QTimer;
class QWidget;

// Shows the text on the panel in those colours; restarts the timer when given
// (without one the banner stays visible).
void setBannerHint(const QString &text, QWidget *panel, const QColor &textColor, QTimer *timer,
                   const QColor &bannerColor);
void setBannerHintWarning(const QString &text, QWidget *panel, QTimer *timer);
void setBannerHintSuccess(const QString &text, QWidget *panel, QTimer *timer);
void setBannerHintError(const QString &text, QWidget *panel, QTimer *timer); // also beeps

QColor bannerWarningColor();
QColor bannerSuccessColor();
QColor bannerErrorColor();

/*
 * Turns a panel and its labels into a coloured message banner. The warning, success and error
 * functions each pick a background and pass white text to setBannerHint, which does the work.
 */
#include "ui/uBannerHintTools.h"

#include "ui/uVisualStyle.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

QColor bannerWarningColor()
{
    return QColor(255, 163, 48);
}
QColor bannerSuccessColor()
{
    return QColor(55, 183, 0);
}
QColor bannerErrorColor()
{
    return QColor(194, 59, 34);
}

void setBannerHint(const QString &text, QWidget *panel, const QColor &textColor, QTimer *timer,
                   const QColor &bannerColor)
{
    // Stopped even when there is no panel, and in that case not started again.
    if (timer)
        timer->stop();
    if (!panel)
        return;
    // Style sheets on the widgets themselves, so that the application's style
    // sheet cannot override the banner's colours.
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("bannerHint"));
    // Without this attribute a plain QWidget may not paint the background its style sheet gives.
    panel->setAttribute(Qt::WA_StyledBackground, true);
    // Selecting by object name keeps the border and background off the child widgets, hence the
    // name given above to an unnamed panel. The border takes the text colour.
    panel->setStyleSheet(QStringLiteral("#%1 { background-color: %2; border: 1px solid %3; }")
                             .arg(panel->objectName(), styleSheetColor(bannerColor), styleSheetColor(textColor)));
    panel->setVisible(true);
    // Every direct child label gets the same text; labels nested deeper are untouched.
    const auto labels = panel->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (QLabel *label : labels) {
        label->setText(text);
        label->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; border: none; }")
                                 .arg(styleSheetColor(textColor)));
    }
    // Started last, so each message gets the timer's full interval, whatever remained from the one
    // before.
    if (timer)
        timer->start();
}

void setBannerHintWarning(const QString &text, QWidget *panel, QTimer *timer)
{
    setBannerHint(text, panel, Qt::white, timer, bannerWarningColor());
}

void setBannerHintSuccess(const QString &text, QWidget *panel, QTimer *timer)
{
    setBannerHint(text, panel, Qt::white, timer, bannerSuccessColor());
}

void setBannerHintError(const QString &text, QWidget *panel, QTimer *timer)
{
    setBannerHint(text, panel, Qt::white, timer, bannerErrorColor());
    // Only errors beep, and they do so even when the panel is null.
    QApplication::beep();
}

/*
 * Lays a row of labels by hand from a parallel list of widths, 50 pixels each at first. The labels
 * are placed again whenever a width or the bar's size changes. Both lists are filled together in
 * the constructor and keep the same length, so one index serves for both.
 */
#include "platform/widgets/StatusBar.h"

#include <QLabel>

TStatusBar::TStatusBar(int panelCount, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("TStatusBar"));
    setAutoFillBackground(true);
    for (int i = 0; i < panelCount; ++i) {
        auto *label = new QLabel(this);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(4, 0, 4, 0);
        label->setTextFormat(Qt::PlainText);
        FPanels.append(label);
        FWidths.append(50);
    }
    setMinimumHeight(fontMetrics().height() + 10);
    placePanels();
}

QString TStatusBar::PanelText(int i) const
{
    return i >= 0 && i < FPanels.size() ? FPanels[i]->text() : QString();
}

void TStatusBar::SetPanelText(int i, const QString &text)
{
    if (i >= 0 && i < FPanels.size())
        FPanels[i]->setText(text);
}

int TStatusBar::PanelWidth(int i) const
{
    // QList::value() gives 0 for an index out of range.
    return FWidths.value(i);
}

void TStatusBar::SetPanelWidth(int i, int width)
{
    if (i < 0 || i >= FWidths.size())
        return;
    FWidths[i] = std::max(0, width);
    placePanels();
}

void TStatusBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Called before the final placing, so widths the callback sets count for the new size.
    if (OnResize)
        OnResize(this);
    placePanels();
}

void TStatusBar::placePanels()
{
    int x = 0;
    for (int i = 0; i < FPanels.size(); ++i) {
        const bool last = i == FPanels.size() - 1;
        // In a bar 300 wide with three panels of 50, the last starts at 100 and gets 200. In a bar
        // 120 wide it keeps its own 50 and is cut off at the edge.
        const int w = last ? std::max(FWidths[i], width() - x) : FWidths[i];
        FPanels[i]->setGeometry(x, 0, w, height());
        x += w;
    }
}

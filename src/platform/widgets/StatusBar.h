#pragma once
// A status bar of side-by-side text panels with widths set by the window,
// the last one running to the right edge; the bar's hint is its tool tip.

#include <QFrame>
#include <QList>

#include <functional>

class QLabel;

class TStatusBar : public QFrame {
    Q_OBJECT
public:
    explicit TStatusBar(int panelCount, QWidget *parent = nullptr);

    int PanelCount() const { return int(FPanels.size()); }
    QString PanelText(int i) const;
    void SetPanelText(int i, const QString &text);
    int PanelWidth(int i) const;
    void SetPanelWidth(int i, int width);
    QLabel *Panel(int i) const { return FPanels.value(i); }

    // Called after each change of the bar's size.
    std::function<void(TStatusBar *)> OnResize;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placePanels();
    QList<QLabel *> FPanels;
    QList<int> FWidths;
};

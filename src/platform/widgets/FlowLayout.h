#pragma once
// A layout that places its items left to right and starts a new line when the
// next item does not fit the width: a strip of labels stays within a narrow
// screen instead of widening its window.

#include <QLayout>
#include <QList>

class TFlowLayout : public QLayout {
public:
    // `horizontal`: pixels between two items of a line; `vertical`: between two lines.
    explicit TFlowLayout(int horizontal, int vertical, QWidget *parent = nullptr);
    ~TFlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(FItems.size()); }
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the visible items in `rect` (only measures when `apply` is false); the height used.
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> FItems;
    int FHorizontal;
    int FVertical;
};

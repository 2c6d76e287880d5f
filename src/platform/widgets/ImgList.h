#pragma once
// A list of same-sized pictures picked by index, as the list cells draw them.

#include <QList>
#include <QPixmap>

class QPainter;

class TImageList {
public:
    TImageList(int width = 16, int height = 16) : FWidth(width), FHeight(height) {}
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Count() const { return int(FImages.size()); }
    // Scaled to the list's size; answers the new index.
    int Add(const QPixmap &image);
    QPixmap image(int index) const;
    // Draws picture `index` with its top left corner at (x, y); nothing for an unknown index.
    void Draw(QPainter &painter, int x, int y, int index) const;

private:
    int FWidth;
    int FHeight;
    QList<QPixmap> FImages;
};

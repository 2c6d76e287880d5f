/*
 * Keeps pixmaps fitted to one cell size and answers an unknown index with an empty pixmap or no
 * drawing.
 */
#include "platform/widgets/ImgList.h"

#include <QPainter>

int TImageList::Add(const QPixmap &image)
{
    // The proportions are kept, so a picture may stay smaller than the cell: 32x16 in a 16x16 list
    // becomes 16x8.
    FImages.append(image.size() == QSize(FWidth, FHeight)
                       ? image
                       : image.scaled(FWidth, FHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return int(FImages.size()) - 1;
}

QPixmap TImageList::image(int index) const
{
    return index >= 0 && index < FImages.size() ? FImages[index] : QPixmap();
}

void TImageList::Draw(QPainter &painter, int x, int y, int index) const
{
    if (index >= 0 && index < FImages.size())
        painter.drawPixmap(x, y, FImages[index]);
}

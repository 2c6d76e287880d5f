/*
 * Paints the program's pictures at run time with QPainter, on pixmaps first made transparent. The
 * build functions add pictures to an image list in index order, so a picture's position in the
 * list is the index callers use, and blanks keep unused positions occupied. The two icon lists are
 * built on first use and kept, while the sports list is built again whenever the kind registry's
 * generation has changed. The programme picture and the logo are painted anew at each call.
 * QPixmap needs the GUI application object, so the first call must come after its creation.
 */
#include "ui/uShellPictures.h"

#include "core/uKindRegistry.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <iterator>

namespace {

QPixmap badge(const QString &text, const QColor &colour, int size)
{
    QPixmap p(size, size);
    // A new pixmap's content is undefined until filled, and the corners outside the rounded square
    // must let the background through.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(colour);
    // The one-pixel inset keeps the smoothed edge inside the pixmap. At size 48 the square runs
    // from 1 to 47 with corners of radius 8.
    g.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
    QFont f;
    f.setBold(true);
    // Longer texts get a smaller font to fit the width: at size 48, one or two characters are set
    // at 16 pixels, three or more at 12.
    f.setPixelSize(text.size() > 2 ? size / 4 : size / 3);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, size, size), Qt::AlignCenter, text);
    return p;
}

QPixmap blank(int size)
{
    QPixmap p(size, size);
    p.fill(Qt::transparent);
    return p;
}

// One picture per badge index the registered kinds use, the error badge at
// its own; an index no kind uses stays blank.
TImageList buildSports()
{
    const TKindBadge erreur = sportOf(cs_None).badge;
    // Indexes start at 0, so the list needs the highest index plus one. With the error badge at 0
    // and kinds at 1 and 5, count is 6 and positions 2 to 4 stay blank.
    int count = erreur.index + 1;
    for (const TKindDescription &d : registeredKinds())
        count = std::max(count, d.badge.index + 1);
    TImageList list(48, 48);
    for (int i = 0; i < count; ++i) {
        const auto &kinds = registeredKinds();
        // Kinds may share an index: the first one registered with it gives the text and colour.
        // The error badge is drawn at its index only when no kind claims it.
        const auto found =
            std::find_if(kinds.begin(), kinds.end(), [i](const TKindDescription &d) { return d.badge.index == i; });
        const TKindBadge *b = found != kinds.end() ? &found->badge : (i == erreur.index ? &erreur : nullptr);
        list.Add(b ? badge(b->text, QColor::fromRgb(QRgb(b->rgb)), 48) : blank(48));
    }
    return list;
}

// A sex sign: a ring with a cross below (girl) or an arrow up-right (boy).
void drawSexSign(QPainter &g, const QRectF &box, bool fille, const QColor &colour)
{
    // Pen and ring scale with the box: for a 14-pixel box the stroke is 1.75 wide and the radius
    // 3.64.
    g.setPen(QPen(colour, box.width() / 8.0, Qt::SolidLine, Qt::RoundCap));
    g.setBrush(Qt::NoBrush);
    const qreal r = box.width() * 0.26;
    if (fille) {
        // One radius plus one pixel below the top, so that half the stroke's width still fits
        // inside the box.
        const QPointF c(box.center().x(), box.top() + r + 1);
        g.drawEllipse(c, r, r);
        g.drawLine(QPointF(c.x(), c.y() + r), QPointF(c.x(), box.bottom() - 0.5));
        g.drawLine(QPointF(c.x() - r * 0.7, box.bottom() - r * 0.8), QPointF(c.x() + r * 0.7, box.bottom() - r * 0.8));
    } else {
        const QPointF c(box.left() + r + 1, box.bottom() - r - 1);
        g.drawEllipse(c, r, r);
        const QPointF tip(box.right() - 0.5, box.top() + 0.5);
        // 0.7 is close to the cosine of 45 degrees, so the shaft starts on the ring's edge instead
        // of crossing the ring.
        g.drawLine(QPointF(c.x() + r * 0.7, c.y() - r * 0.7), tip);
        // The two barbs run left and down from the tip, each one radius long.
        g.drawLine(tip, QPointF(tip.x() - r, tip.y()));
        g.drawLine(tip, QPointF(tip.x(), tip.y() + r));
    }
}

// With both flags the signs share the square, the girl's at the lower left and the boy's at the
// upper right. At size 16 each box is 9.6 wide and the offset 6.4, so the boxes overlap by 3.2 in
// the middle. Without fille the boy's sign is drawn, whatever garcon says.
QPixmap sexIcon(int size, bool fille, bool garcon)
{
    QPixmap p = blank(size);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor rose(214, 51, 132);
    const QColor bleu(21, 101, 192);
    if (fille && garcon) {
        drawSexSign(g, QRectF(0, 0, size * 0.6, size * 0.6).translated(0, size * 0.4), true, rose);
        drawSexSign(g, QRectF(0, 0, size * 0.6, size * 0.6).translated(size * 0.4, 0), false, bleu);
    } else {
        drawSexSign(g, QRectF(1, 1, size - 2, size - 2), fille, fille ? rose : bleu);
    }
    return p;
}

QPixmap checkBoxIcon(int size, bool ticked)
{
    QPixmap p = blank(size);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF box(4, 4, size - 8, size - 8);
    g.setPen(QPen(ticked ? QColor(46, 125, 50) : QColor(117, 117, 117), 2));
    g.setBrush(Qt::white);
    g.drawRoundedRect(box, 3, 3);
    if (ticked) {
        g.setPen(QPen(QColor(46, 125, 50), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        // The tick's points are shares of the box, so it follows the icon's size: at 32 the box
        // runs from 4 to 28 and the stroke starts at (8.8, 17.2).
        tick.moveTo(box.left() + box.width() * 0.2, box.top() + box.height() * 0.55);
        tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.78);
        tick.lineTo(box.left() + box.width() * 0.82, box.top() + box.height() * 0.25);
        g.drawPath(tick);
    }
    return p;
}

// The marks of an entry's state in the lists of entries.
enum eEntryMark { em_Modifiee, em_NonInscrit, em_Desactivee, em_Annulee, em_Inscrit };

QPixmap entryMark(int size, eEntryMark mark)
{
    QPixmap p = blank(size);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // At size 16 the box runs from 1.5 to 14.5, which leaves a margin for the strokes and smoothed
    // edges.
    const QRectF box(1.5, 1.5, size - 3, size - 3);
    const auto pen = [&](const QColor &c, qreal w) {
        g.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };
    switch (mark) {
    case em_Inscrit: { // a green tick in a green disc
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(46, 125, 50));
        g.drawEllipse(box);
        pen(Qt::white, size / 8.0);
        QPainterPath tick;
        tick.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.52);
        tick.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.72);
        tick.lineTo(box.left() + box.width() * 0.77, box.top() + box.height() * 0.3);
        // drawPath also fills the open tick with the current brush; that is still the disc's
        // green, so the fill does not show.
        g.drawPath(tick);
        break;
    }
    case em_NonInscrit: // an empty grey ring
        pen(QColor(117, 117, 117), size / 10.0);
        g.setBrush(Qt::white);
        // The stroke is centred on the outline, so the ring is drawn one pixel further in to keep
        // its outer half within the pixmap.
        g.drawEllipse(box.adjusted(1, 1, -1, -1));
        break;
    case em_Annulee: // a red cross
        pen(QColor(198, 40, 40), size / 7.0);
        g.drawLine(box.topLeft() + QPointF(2, 2), box.bottomRight() - QPointF(2, 2));
        g.drawLine(box.topRight() + QPointF(-2, 2), box.bottomLeft() + QPointF(2, -2));
        break;
    case em_Modifiee: // an orange disc with a plus: entered here, not yet sent
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(239, 108, 0));
        g.drawEllipse(box);
        pen(Qt::white, size / 8.0);
        // The 3.5 inset is fixed, not scaled: at size 16 both bars run from 5 to 11.
        g.drawLine(QPointF(box.center().x(), box.top() + 3.5), QPointF(box.center().x(), box.bottom() - 3.5));
        g.drawLine(QPointF(box.left() + 3.5, box.center().y()), QPointF(box.right() - 3.5, box.center().y()));
        break;
    case em_Desactivee: // a grey disc with a bar
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(158, 158, 158));
        g.drawEllipse(box);
        pen(Qt::white, size / 8.0);
        g.drawLine(QPointF(box.left() + 3.5, box.center().y()), QPointF(box.right() - 3.5, box.center().y()));
        break;
    }
    return p;
}

TImageList buildIcons16()
{
    const struct {
        int index;
        eEntryMark mark;
    } marks[] = {{4, em_Modifiee}, {7, em_NonInscrit}, {35, em_Desactivee}, {36, em_Annulee}, {37, em_Inscrit}};
    TImageList list(16, 16);
    // Each pass must add exactly one picture: leaving one out would shift every later icon to a
    // lower index.
    for (int i = 0; i <= 38; ++i) {
        const auto *m = std::find_if(std::begin(marks), std::end(marks), [i](const auto &k) { return k.index == i; });
        if (m != std::end(marks))
            list.Add(entryMark(16, m->mark));
        else if (i == 9)
            list.Add(sexIcon(16, true, false));
        else if (i == 10)
            list.Add(sexIcon(16, false, true));
        else if (i == 38)
            list.Add(sexIcon(16, true, true));
        else
            list.Add(blank(16));
    }
    return list;
}

TImageList buildIcons32()
{
    TImageList list(32, 32);
    // Ten blanks come first, so that the ticked box lands at 10 and the empty one at 11.
    for (int i = 0; i <= 11; ++i)
        list.Add(i == 10 || i == 11 ? checkBoxIcon(32, i == 10) : blank(32));
    return list;
}

} // namespace

const TImageList &ImageList_Icon_16x16()
{
    static const TImageList list = buildIcons16();
    return list;
}

const TImageList &ImageList_Icon_32x32()
{
    static const TImageList list = buildIcons32();
    return list;
}

const TImageList &ImageListSportsFond()
{
    // built again when a sport registers a kind after the first use
    static TImageList list(48, 48);
    static int generation = -1;
    // The returned reference stays the same across rebuilds, but the list behind it is replaced,
    // so a picture taken earlier may be out of date.
    if (generation != kindRegistryGeneration()) {
        list = buildSports();
        generation = kindRegistryGeneration();
    }
    return list;
}

QPixmap imageProgrammePrevisionnel()
{
    const int size = 40;
    QPixmap p(size, size);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 74, 127), 2));
    g.setBrush(Qt::white);
    g.drawRoundedRect(QRectF(3, 6, size - 6, size - 9), 3, 3);
    // Painted after the sheet and starting where its two-pixel border ends at the top (y = 7), so
    // the band does not cover the top border.
    g.fillRect(QRectF(4, 7, size - 8, 7), QColor(0, 114, 198));
    g.setPen(QPen(QColor(0, 74, 127), 1.5));
    for (int row = 0; row < 3; ++row)
        g.drawLine(QPointF(9, 19 + row * 6), QPointF(size - 9, 19 + row * 6));
    return p;
}

QPixmap imageLogo()
{
    const int w = 420;
    const int h = 160;
    QPixmap p(w, h);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // a running track bend under the name
    QPainterPath track;
    track.moveTo(20, h - 30);
    track.cubicTo(w * 0.3, h - 5, w * 0.7, h - 5, w - 20, h - 50);
    // Each lane is the same curve 10 pixels higher and fainter, with alpha 200, 150 and 100.
    for (int lane = 0; lane < 3; ++lane) {
        g.setPen(QPen(QColor(216, 67, 21, 200 - lane * 50), 6));
        g.drawPath(track.translated(0, -lane * 10));
    }
    QFont f;
    f.setBold(true);
    f.setPixelSize(84);
    g.setFont(f);
    g.setPen(QColor(0, 74, 127));
    // The name is centred in the upper 120 pixels, which leaves the bottom of the picture to the
    // track.
    g.drawText(QRect(0, 0, w, h - 40), Qt::AlignCenter, QStringLiteral("Arenov"));
    return p;
}

/*
 * Paints prepared pages on a printer, a PDF writer or an image, and reads their texts back as
 * plain strings. paintPreparedPage does the drawing for all three: it turns the items' millimetres
 * into dots of the device its painter stands on. paintPreparedReport adds the sheet handling for
 * paged devices, and the PDF export goes through it with a writer over a memory buffer. Page
 * numbers are put in while reading or painting, so the stored items keep their tokens and pages
 * may still be appended afterwards.
 */
#include "printing/engine/ReportPrepared.h"

#include "platform/SaveFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// Works on a copy of the text. The page token, a slash and the total token come out as "2/5" on
// the second page of five; the item is unchanged, so once more pages are appended the same text
// gives the new total.
QString itemText(const TPreparedItem &item, int pageNumber, int totalPages)
{
    if (!item.withPageNumbers)
        return item.text;
    QString s = item.text;
    s.replace(REPORT_PAGE_TOKEN, QString::number(pageNumber));
    return s.replace(REPORT_TOTAL_PAGES_TOKEN, QString::number(totalPages));
}

// Portrait here means that the size is taken as it is: a 297 x 210 mm page stays wide, whereas
// Landscape would swap its sides.
QPageLayout layoutOf(const TPreparedPage &page)
{
    const QPageSize size(page.size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The sheet takes the page's size (and no margin) when it differs.
void fitSheet(QPagedPaintDevice &device, const TPreparedPage &page)
{
    const QPageLayout now = device.pageLayout();
    // The size comes back in whole points, so A4 reads 595 points, or 209.9 mm, instead of 210.
    // The half-millimetre tolerance below absorbs that rounding.
    const QSizeF mm = now.fullRectPoints().size() * (25.4 / 72.0);
    const bool same = qAbs(mm.width() - page.size.width()) < 0.5 && qAbs(mm.height() - page.size.height()) < 0.5 &&
                      now.margins(QPageLayout::Millimeter).isNull();
    if (!same)
        device.setPageLayout(layoutOf(page));
}

constexpr double OVERLAP_TOLERANCE = 0.2; // mm two texts' lines may share (rounding of the metrics)

} // namespace

QStringList overlappingTexts(const TPreparedPage &page)
{
    std::vector<const TPreparedItem *> texts;
    for (const TPreparedItem &i : page.items)
        if (i.type == TPreparedItem::piText && !i.inked.isEmpty())
            texts.push_back(&i);
    // by their top, each compared with those that start above its bottom
    std::sort(texts.begin(), texts.end(),
              [](const TPreparedItem *a, const TPreparedItem *b) { return a->inked.top() < b->inked.top(); });
    QStringList out;
    const auto label = [](const TPreparedItem &i) {
        return i.source + QStringLiteral(" « ") + QString(i.text).replace(QLatin1Char('\n'), QLatin1Char(' ')) +
               QStringLiteral(" »");
    };
    for (size_t a = 0; a < texts.size(); ++a)
        for (size_t b = a + 1; b < texts.size(); ++b) {
            const QRectF &ra = texts[a]->inked;
            const QRectF &rb = texts[b]->inked;
            // With the texts sorted by top, the first one starting below this bottom ends the
            // search, since those after it start no higher.
            if (rb.top() >= ra.bottom() - OVERLAP_TOLERANCE)
                break;
            const QRectF common = ra.intersected(rb);
            if (common.width() > OVERLAP_TOLERANCE && common.height() > OVERLAP_TOLERANCE)
                out << label(*texts[a]) + QStringLiteral(" / ") + label(*texts[b]);
        }
    return out;
}

QStringList TPreparedReport::pageTexts(int pageIndex) const
{
    QStringList out;
    if (pageIndex < 0 || pageIndex >= pageCount())
        return out;
    for (const TPreparedItem &i : pages[size_t(pageIndex)].items)
        if (i.type == TPreparedItem::piText)
            out.append(itemText(i, pageIndex + 1, pageCount()));
    return out;
}

QStringList TPreparedReport::texts() const
{
    QStringList out;
    for (int p = 0; p < pageCount(); ++p)
        out += pageTexts(p);
    return out;
}

void paintPreparedPage(QPainter &painter, const TPreparedPage &page, int pageNumber, int totalPages)
{
    // At 600 dpi k is about 23.6, so a 10 mm box spans some 236 dots. The horizontal resolution
    // serves both axes.
    const double k = painter.device()->logicalDpiX() / 25.4; // device dots per millimetre
    const auto dev = [k](const QRectF &r) { return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QFont currentFont;
    bool fontSet = false;
    for (const TPreparedItem &item : page.items) {
        switch (item.type) {
        case TPreparedItem::piRect:
            painter.fillRect(dev(item.rect), item.color);
            break;
        case TPreparedItem::piLine: {
            QPen pen(item.color);
            pen.setWidthF(item.penWidth * k);
            pen.setCapStyle(Qt::SquareCap);
            painter.setPen(pen);
            painter.drawLine(dev(item.rect).topLeft(), dev(item.rect).bottomRight());
            break;
        }
        case TPreparedItem::piText: {
            // The font is set only when it differs from the last text's; fontSet makes the first
            // text set it even when it equals a default QFont.
            if (!fontSet || !(item.font == currentFont)) {
                painter.setFont(item.font);
                currentFont = item.font;
                fontSet = true;
            }
            painter.setPen(item.color);
            painter.drawText(dev(item.rect), item.flags, itemText(item, pageNumber, totalPages));
            break;
        }
        case TPreparedItem::piImage: {
            if (item.image.isNull())
                break;
            QRectF target = dev(item.rect);
            if (item.keepAspect) {
                // A 40 x 20 picture in a 30 x 30 target becomes 30 x 15, and centring moves it
                // down by 7.5.
                QSizeF s = QSizeF(item.image.size()).scaled(target.size(), Qt::KeepAspectRatio);
                const QPointF at =
                    item.center ? target.center() - QPointF(s.width() / 2, s.height() / 2) : target.topLeft();
                target = QRectF(at, s);
            }
            painter.drawImage(target, item.image);
            break;
        }
        case TPreparedItem::piBars: {
            const QRectF r = dev(item.rect);
            for (const QRectF &b : item.bars)
                painter.fillRect(QRectF(r.x() + b.x() * k, r.y() + b.y() * k, b.width() * k, b.height() * k),
                                 item.color);
            break;
        }
        }
    }
    painter.restore();
}

void paintPreparedReport(QPagedPaintDevice &device, const TPreparedReport &report, int fromPage, int toPage)
{
    const int n = report.pageCount();
    // Pages count from 1 outside and from 0 here: 3 to 9 of a five-page report gives 2 to 4. An
    // empty report gives 0 and -1, so the device is never started.
    const int first = fromPage > 0 ? fromPage - 1 : 0;
    const int last = toPage > 0 ? qMin(toPage, n) - 1 : n - 1;
    if (first > last)
        return;
    fitSheet(device, report.pages[size_t(first)]);
    QPainter painter;
    if (!painter.begin(&device))
        return;
    for (int i = first; i <= last; ++i) {
        const TPreparedPage &page = report.pages[size_t(i)];
        if (i > first) {
            // The size must be set before newPage(), because it applies to the sheet started next;
            // the first sheet gets its size before begin() for the same reason.
            fitSheet(device, page);
            device.newPage();
        }
        paintPreparedPage(painter, page, i + 1, n);
    }
    painter.end();
}

bool exportPreparedReportToPdf(const TPreparedReport &report, const QString &fileName, QString *error)
{
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        writer.setResolution(REPORT_TEXT_DPI);
        writer.setCreator(QStringLiteral("Arenov"));
        writer.setTitle(QFileInfo(fileName).completeBaseName());
        // paintPreparedReport starts no painter for an empty report, so one is begun and ended
        // here to make the writer produce its document.
        if (report.pageCount() == 0) {
            // a valid file with one blank page
            QPainter p(&writer);
        } else {
            paintPreparedReport(writer, report);
        }
    }
    // Read only after the block above has destroyed the writer, so the buffer holds the whole
    // document.
    return saveFile(fileName, document.data(), error);
}

QImage renderPreparedPage(const TPreparedReport &report, int pageIndex, double dpi)
{
    if (pageIndex < 0 || pageIndex >= report.pageCount())
        return {};
    const TPreparedPage &page = report.pages[size_t(pageIndex)];
    const double k = dpi / 25.4;
    QImage img(qRound(page.size.width() * k), qRound(page.size.height() * k), QImage::Format_RGB32);
    // The painter takes its scale from these values. Without them the page would be drawn at the
    // image's default resolution and would not fill the pixels computed above.
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter painter(&img);
    paintPreparedPage(painter, page, pageIndex + 1, report.pageCount());
    return img;
}

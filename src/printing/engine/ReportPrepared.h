#pragma once
// A prepared report: pages of positioned texts, rectangles, lines, pictures
// and bars (millimetres from the paper's top-left corner), painted the same
// way on the preview, a printer, a PDF file or an image.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <vector>

class QPainter;
class QPagedPaintDevice;

// Stand for the page's number and the number of pages in a text until the
// report is complete (a band may still move to the next page, another
// template may still append pages).
inline const QString REPORT_PAGE_TOKEN = QStringLiteral("\uE000Page\uE000");
inline const QString REPORT_TOTAL_PAGES_TOKEN = QStringLiteral("\uE000TotalPages\uE000");

// The resolution (dots per inch) the report lays its texts out at, the PDF's and the printer's: the
// letters' advances follow the font's size in whole pixels of the device, so a text measured at another
// resolution could be drawn wider than measured and cut at its box's edge.
constexpr int REPORT_TEXT_DPI = 600;

struct TPreparedItem {
    enum TType { piText, piRect, piLine, piImage, piBars };
    TType type = piText;
    QRectF rect; // mm; a line runs from topLeft to bottomRight
    // text
    QString text;
    QFont font;                   // its size in points
    int flags = 0;                // Qt alignment and word-wrap flags
    bool withPageNumbers = false; // holds one of the two tokens
    QRectF inked;                 // mm: where its lines stand within (or beyond) rect
    QString source;               // the template's object that printed it
    // pen of lines and text, fill of rectangles and bars
    QColor color = Qt::black;
    double penWidth = 0.2; // mm
    // picture
    QImage image;
    bool keepAspect = true;
    bool center = true;
    // bars, relative to rect
    QVector<QRectF> bars;
};

struct TPreparedPage {
    QSizeF size{210, 297}; // mm
    std::vector<TPreparedItem> items;
};

class TPreparedReport {
public:
    std::vector<TPreparedPage> pages;
    // The texts that did not fit their box, one line each (template, memo, text).
    QStringList overflows;
    // The texts printed over one another, one line per pair (template, page, memos, texts).
    QStringList overlaps;
    // The sheets a group runs onto without the heading it started under, one line per heading (template, page,
    // group header).
    QStringList unheaded;
    // The rows the data bands printed: none, and the pages hold only their titles.
    int dataRows = 0;

    int pageCount() const { return int(pages.size()); }
    void clear()
    {
        pages.clear();
        overflows.clear();
        overlaps.clear();
        unheaded.clear();
        dataRows = 0;
    }
    // Every text of the report, page after page (page numbers filled in).
    QStringList texts() const;
    QStringList pageTexts(int pageIndex) const;
};

// The pairs of texts of the page whose lines cover one another, as "memo « text » / memo « text »".
QStringList overlappingTexts(const TPreparedPage &page);

// Paints one page; the painter's device gives the resolution, (0, 0) is the paper's corner.
void paintPreparedPage(QPainter &painter, const TPreparedPage &page, int pageNumber, int totalPages);
// Paints the pages from..to (from 1; 0 for all) on a printer or PDF writer, one sheet each.
void paintPreparedReport(QPagedPaintDevice &device, const TPreparedReport &report, int fromPage = 0, int toPage = 0);
// Writes the whole report into a PDF file (replaced only once complete). False with a French error.
bool exportPreparedReportToPdf(const TPreparedReport &report, const QString &fileName, QString *error = nullptr);
// One page as a picture at the given resolution (dots per inch).
QImage renderPreparedPage(const TPreparedReport &report, int pageIndex, double dpi);

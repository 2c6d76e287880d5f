#include "printing/engine/ReportEngine.h"

#include "platform/MemDataset.h"
#include "printing/engine/ReportBarcode.h"

#include <QDate>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

constexpr double GAP_X = 0.5;  // mm between a memo's edge and its text
constexpr double GAP_Y = 0.25; // mm
constexpr double MEASURE_DPI = REPORT_TEXT_DPI;
constexpr int MAX_CHILDREN = 8;           // child bands printed one after the other
constexpr double LAYOUT_TOLERANCE = 0.01; // mm: bands that fill a sheet exactly still fit it
constexpr double FIT_TOLERANCE = 0.1;     // mm a text may pass its box by (rounding of the metrics)
constexpr double MIN_FONT_SIZE = 3;       // points: below, a text no longer reads

// ---------------------------------------------------------------- texts

bool isDirectionControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F || u == 0x061C;
}

// A text without the direction controls (embeddings, overrides, isolates,
// marks) that a name from outside may carry: printed, a right-to-left
// override would turn around the fields laid out after it.
QString withoutDirectionControls(const QString &text)
{
    if (std::none_of(text.begin(), text.end(), isDirectionControl))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!isDirectionControl(c))
            out.append(c);
    return out;
}

struct TExprPart {
    enum TType { Literal, Field, PageNo, TotalPages, Date, Time };
    TType type = Literal;
    QString text; // the literal, or the reference as written
    QString set;
    QString field;
};

struct TExpr {
    QVector<TExprPart> parts;
    bool literalOnly = true;
};

// "[set."FIELD"]", "[set.FIELD]", "[Page#]", "[TotalPages#]", "[Date]", "[Time]";
// any other bracket stays as written.
TExpr compileExpr(const QString &s)
{
    static const QRegularExpression fieldRef(
        QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*\\.\\s*\"?([^\"\\]]+?)\"?\\s*$"));
    TExpr e;
    QString literal;
    const auto flush = [&] {
        if (!literal.isEmpty()) {
            e.parts.append({TExprPart::Literal, literal, {}, {}});
            literal.clear();
        }
    };
    int i = 0;
    while (i < s.size()) {
        const int open = s.indexOf(QLatin1Char('['), i);
        if (open < 0) {
            literal += s.mid(i);
            break;
        }
        literal += s.mid(i, open - i);
        const int close = s.indexOf(QLatin1Char(']'), open + 1);
        if (close < 0) {
            literal += s.mid(open);
            break;
        }
        const QString inner = s.mid(open + 1, close - open - 1);
        const QString word = inner.trimmed();
        TExprPart p;
        p.text = s.mid(open, close - open + 1);
        bool known = true;
        if (word.compare(QLatin1String("Page#"), Qt::CaseInsensitive) == 0 ||
            word.compare(QLatin1String("Page"), Qt::CaseInsensitive) == 0)
            p.type = TExprPart::PageNo;
        else if (word.compare(QLatin1String("TotalPages#"), Qt::CaseInsensitive) == 0 ||
                 word.compare(QLatin1String("TotalPages"), Qt::CaseInsensitive) == 0)
            p.type = TExprPart::TotalPages;
        else if (word.compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0)
            p.type = TExprPart::Date;
        else if (word.compare(QLatin1String("Time"), Qt::CaseInsensitive) == 0)
            p.type = TExprPart::Time;
        else if (const auto m = fieldRef.match(inner); m.hasMatch()) {
            p.type = TExprPart::Field;
            p.set = m.captured(1);
            p.field = m.captured(2).trimmed();
        } else
            known = false;
        if (known) {
            flush();
            e.parts.append(p);
            e.literalOnly = false;
        } else {
            literal += p.text;
        }
        i = close + 1;
    }
    flush();
    return e;
}

// ---------------------------------------------------------------- layout

struct TChain {
    std::vector<const TReportBand *> headers; // outer first
    const TReportBand *master = nullptr;
    std::vector<const TReportBand *> footers; // parallel to headers; may hold none
};

struct TBandOutput {
    double height = 0;
    bool startNewPage = false;
    std::vector<TPreparedItem> items; // relative to the band's top-left
};

class TReportBuilder {
public:
    TReportBuilder(TfrxReport &report, const TReportTemplate &t, TPreparedReport &out)
        : FReport(report), FTemplate(t), FOut(out), FMeasure(1, 1, QImage::Format_RGB32)
    {
        FMeasure.setDotsPerMeterX(qRound(MEASURE_DPI / 0.0254));
        FMeasure.setDotsPerMeterY(qRound(MEASURE_DPI / 0.0254));
    }

    void run()
    {
        for (const auto &p : FTemplate.pages)
            runPage(*p);
    }

private:
    // ---- pages

    void runPage(const TReportPage &page)
    {
        FPage = &page;
        FTitle = FPageHeader = FPageFooter = FSummary = nullptr;
        std::vector<TChain> chains;
        std::vector<const TReportBand *> pending;
        for (const auto &b : page.bands) {
            switch (b->bandKind) {
            case TReportBandKind::ReportTitle:
                FTitle = b.get();
                break;
            case TReportBandKind::PageHeader:
                FPageHeader = b.get();
                break;
            case TReportBandKind::PageFooter:
                FPageFooter = b.get();
                break;
            case TReportBandKind::ReportSummary:
                FSummary = b.get();
                break;
            case TReportBandKind::GroupHeader:
                pending.push_back(b.get());
                break;
            case TReportBandKind::MasterData:
                chains.push_back({pending, b.get(), std::vector<const TReportBand *>(pending.size(), nullptr)});
                pending.clear();
                break;
            case TReportBandKind::GroupFooter:
                attachFooter(chains, b.get());
                break;
            case TReportBandKind::Child:
                break;
            }
        }
        FPagesOfThisPage = 0;
        newPage();
        for (const TChain &c : chains)
            runChain(c);
        if (FSummary)
            printDataBand(*FSummary);
        finishPage();
    }

    static void attachFooter(std::vector<TChain> &chains, const TReportBand *footer)
    {
        for (TChain &c : chains)
            for (size_t g = 0; g < c.headers.size(); ++g)
                if (!footer->group.isEmpty() && c.headers[g]->name.compare(footer->group, Qt::CaseInsensitive) == 0) {
                    c.footers[g] = footer;
                    return;
                }
        if (!footer->group.isEmpty() || chains.empty())
            return;
        // without a name: the innermost group of the last data band still without footer
        TChain &c = chains.back();
        for (size_t g = c.headers.size(); g-- > 0;)
            if (!c.footers[g]) {
                c.footers[g] = footer;
                return;
            }
    }

    double bodyBottom() const
    {
        double bottom = FPage->size.height() - FPage->margins.bottom();
        if (FPageFooter && (FPagesOfThisPage > 1 || FPageFooter->printOnFirstPage))
            bottom -= FPageFooter->height;
        return bottom;
    }

    void newPage()
    {
        if (FPageOpen)
            finishPage();
        FOut.pages.push_back({FPage->size, {}});
        FPageOpen = true;
        ++FPagesOfThisPage;
        FY = FPage->margins.top();
        if (FPagesOfThisPage == 1 && FTitle)
            printPageBand(*FTitle);
        if (FPageHeader && (FPagesOfThisPage > 1 || FPageHeader->printOnFirstPage))
            printPageBand(*FPageHeader);
        FBodyUsed = false;
        FRowsOnPage = false;
    }

    void finishPage()
    {
        if (!FPageOpen)
            return;
        FPageOpen = false; // a footer never opens another page
        if (FPageFooter && (FPagesOfThisPage > 1 || FPageFooter->printOnFirstPage)) {
            TBandOutput o;
            if (renderBand(*FPageFooter, o))
                place(o, FPage->size.height() - FPage->margins.bottom() - o.height);
        }
        const QString page =
            QFileInfo(FTemplate.fileName).fileName() + QStringLiteral(", page %1 : ").arg(FOut.pageCount());
        for (const QString &pair : overlappingTexts(FOut.pages.back())) {
            FOut.overlaps.append(page + pair);
            log(QStringLiteral("textes superposés : ") + pair);
        }
    }

    // Title and page header: where the page stands, never breaking it.
    void printPageBand(const TReportBand &band)
    {
        TBandOutput o;
        if (!renderBand(band, o))
            return;
        place(o, FY);
        FY += o.height;
    }

    // `level`: in the chain being printed, how many of its group headers stand above the band. Whether the band
    // printed a text (false when it is hidden).
    bool printDataBand(const TReportBand &band, size_t level = 0, int depth = 0)
    {
        TBandOutput o;
        if (!renderBand(band, o))
            return false;
        const bool texte = std::any_of(o.items.cbegin(), o.items.cend(), [](const TPreparedItem &i) {
            return i.type == TPreparedItem::piText && !i.text.trimmed().isEmpty();
        });
        // on a fresh page a band too tall is printed all the same, cut at the page's end; a group
        // that starts a page keeps the headers of its outer groups when no row came after them
        if ((o.startNewPage && FRowsOnPage) || (FBodyUsed && FY + o.height > bodyBottom() + LAYOUT_TOLERANCE)) {
            newPage();
            reprintHeaders(level);
        }
        place(o, FY);
        FY += o.height;
        FBodyUsed = true;
        FRowsOnPage = FRowsOnPage || band.bandKind != TReportBandKind::GroupHeader;
        if (band.bandKind == TReportBandKind::MasterData)
            ++FOut.dataRows;
        // children of children, but never round in circles
        if (!band.child.isEmpty() && depth < MAX_CHILDREN)
            if (const TReportBand *child = FPage->findBand(band.child);
                child && child->bandKind == TReportBandKind::Child)
                printDataBand(*child, level, depth + 1);
        return texte;
    }

    // A group running onto a new page: the headers above it that say so are printed again at its top. A header
    // whose text showed where its group started and does not show again leaves the sheet without its heading:
    // reported.
    void reprintHeaders(size_t level)
    {
        if (!FChain)
            return;
        for (size_t g = 0; g < level && g < FChain->headers.size(); ++g) {
            const TReportBand &header = *FChain->headers[g];
            TBandOutput o;
            if (header.reprint && renderBand(header, o)) {
                place(o, FY);
                FY += o.height;
                FBodyUsed = true;
            } else if (FHeaderShown[g] && !FMesure) {
                FOut.unheaded.append(QFileInfo(FTemplate.fileName).fileName() +
                                     QStringLiteral(", page %1 : « %2 » n'est pas répété en haut de la feuille")
                                         .arg(FOut.pageCount())
                                         .arg(header.name));
                log(QStringLiteral("en-tête non répété : ") + header.name);
            }
        }
    }

    void runChain(const TChain &c)
    {
        TMemDataset *ds = dataSetOf(c.master->dataSet, c.master->name);
        if (!ds || ds->recordCount() == 0)
            return;
        const size_t levels = c.headers.size();
        std::vector<QString> current(levels);
        const int n = ds->recordCount();
        const std::vector<int> fins = c.master->widows > 1 ? groupEnds(c, *ds) : std::vector<int>();
        FChain = &c;
        FHeaderShown.assign(levels, false);
        for (int i = 0; i < n; ++i) {
            ds->setRecNo(i);
            std::vector<QString> keys(levels);
            size_t level = levels;
            for (size_t g = 0; g < levels; ++g) {
                keys[g] = conditionText(*c.headers[g]);
                if (level == levels && (i == 0 || keys[g] != current[g]))
                    level = g;
            }
            if (i > 0 && level < levels) {
                ds->setRecNo(i - 1);
                for (size_t g = levels; g-- > level;)
                    if (c.footers[g])
                        printDataBand(*c.footers[g], g + 1);
                ds->setRecNo(i);
            }
            // the rows after this one that stay with it: the last of its group, fewer than the widows
            const int nAfter = fins.empty() ? 0 : fins[size_t(i)] - i;
            const int nWith = nAfter < c.master->widows ? nAfter : 0;
            if (level < levels)
                keepHeadersWithRow(c, level, nWith);
            for (size_t g = level; g < levels; ++g) {
                current[g] = keys[g];
                FHeaderShown[g] = printDataBand(*c.headers[g], g);
            }
            if (level == levels)
                keepLastRowsTogether(*c.master, nWith);
            printDataBand(*c.master, levels);
        }
        ds->setRecNo(n - 1);
        for (size_t g = levels; g-- > 0;)
            if (c.footers[g])
                printDataBand(*c.footers[g], g + 1);
        FChain = nullptr;
    }

    // For each row, the last row of its innermost group (of the data set without groups).
    std::vector<int> groupEnds(const TChain &c, TMemDataset &ds)
    {
        const int n = ds.recordCount();
        std::vector<QString> keys(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            ds.setRecNo(i);
            for (const TReportBand *h : c.headers)
                keys[size_t(i)] += conditionText(*h) + QChar(0x1F);
        }
        ds.setRecNo(0);
        std::vector<int> fins(static_cast<size_t>(n), n - 1);
        for (int i = n - 1; i-- > 0;)
            fins[size_t(i)] = keys[size_t(i)] == keys[size_t(i) + 1] ? fins[size_t(i) + 1] : i;
        return fins;
    }

    // The last rows of a group never start a sheet fewer than the band's
    // widows: when this row fits and the nAfter rows after it would not, it
    // goes to the next sheet with them (at the band's own height).
    void keepLastRowsTogether(const TReportBand &master, int nAfter)
    {
        if (nAfter <= 0 || !FBodyUsed)
            return;
        const double bottom = bodyBottom() + LAYOUT_TOLERANCE;
        if (FY + master.height <= bottom && FY + master.height * (nAfter + 1) > bottom) {
            newPage();
            reprintHeaders(FChain ? FChain->headers.size() : 0);
        }
    }

    // Group headers never stay alone at the foot of a page: when they and
    // the first row of their group (as tall as its text makes it, with the
    // last rows kept with it) do not fit, they start the next page.
    void keepHeadersWithRow(const TChain &c, size_t level, int nRowsAfter)
    {
        double needed = std::max(c.master->height, measuredHeight(*c.master)) + c.master->height * nRowsAfter;
        for (size_t g = level; g < c.headers.size(); ++g)
            needed += c.headers[g]->height;
        if (FBodyUsed && FY + needed > bodyBottom() + LAYOUT_TOLERANCE) {
            newPage();
            reprintHeaders(level);
        }
    }

    // The band's height as the current row lays it out, its memos grown to their text. The hook is left out, and
    // so is the overflow of a text the hook would have given room: this only measures, and a hook that records
    // the rows it sees must see each once.
    double measuredHeight(const TReportBand &band)
    {
        const std::function<void(TReportComponent &)> hook = std::exchange(FReport.onBeforePrint, nullptr);
        FMesure = true;
        TBandOutput o;
        const double height = renderBand(band, o) ? o.height : 0.0;
        FMesure = false;
        FReport.onBeforePrint = hook;
        return height;
    }

    QString conditionText(const TReportBand &header)
    {
        QString cond = header.condition;
        if (!cond.contains(QLatin1Char('[')))
            cond = QLatin1Char('[') + cond + QLatin1Char(']');
        bool pages = false;
        return evaluate(cond, pages);
    }

    // ---- one band

    // Runs the hook over the band and its objects and lays them out; false when the band is hidden.
    bool renderBand(const TReportBand &tpl, TBandOutput &out)
    {
        std::unique_ptr<TReportBand> hooked;
        const TReportBand *band = &tpl;
        if (FReport.onBeforePrint) {
            hooked = tpl.cloneSettings();
            FReport.onBeforePrint(*hooked);
            band = hooked.get();
        }
        if (!band->visible)
            return false;
        out.height = band->height;
        out.startNewPage = band->bandKind == TReportBandKind::GroupHeader && band->startNewPage;
        // A memo that grows pushes down what stands below it, across the band so that its rows stay
        // together, by as much as it grew: the objects are laid out from the top, their items kept in the
        // template's order.
        struct TGrowth {
            double bottom, shift;
        };
        std::vector<TGrowth> growths;
        // the hook sees the objects in the template's order
        std::vector<std::unique_ptr<TReportObject>> copies(tpl.objects.size());
        std::vector<const TReportObject *> objects(tpl.objects.size());
        for (size_t i = 0; i < objects.size(); ++i) {
            objects[i] = tpl.objects[i].get();
            if (FReport.onBeforePrint) {
                copies[i] = tpl.objects[i]->clone();
                FReport.onBeforePrint(*copies[i]);
                objects[i] = copies[i].get();
            }
        }
        std::vector<size_t> order(objects.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return objects[a]->rect.top() < objects[b]->rect.top(); });
        std::vector<std::vector<TPreparedItem>> items(objects.size());
        for (size_t i : order) {
            const TReportObject *o = objects[i];
            if (!o->visible)
                continue;
            double shift = 0;
            for (const TGrowth &g : growths)
                if (o->rect.top() >= g.bottom - LAYOUT_TOLERANCE)
                    shift = qMax(shift, g.shift);
            TBandOutput one;
            double grown = 0;
            switch (o->kind()) {
            case TReportComponent::ckMemo:
                grown = renderMemo(*static_cast<const TReportMemo *>(o), one);
                break;
            case TReportComponent::ckPicture:
                renderPicture(*static_cast<const TReportPicture *>(o), one);
                break;
            case TReportComponent::ckBarcode:
                renderBarcode(*static_cast<const TReportBarcode *>(o), one);
                break;
            case TReportComponent::ckLine:
                renderLine(*static_cast<const TReportLine *>(o), one);
                break;
            case TReportComponent::ckBand:
                break;
            }
            for (TPreparedItem &item : one.items) {
                item.rect.translate(0, shift);
                item.inked.translate(0, shift);
            }
            items[i] = std::move(one.items);
            if (grown > 0) {
                growths.push_back({o->rect.bottom(), shift + grown});
                out.height = qMax(out.height, o->rect.bottom() + shift + grown);
            } else if (shift > 0) {
                out.height = qMax(out.height, o->rect.bottom() + shift);
            }
        }
        for (auto &list : items)
            for (TPreparedItem &item : list)
                out.items.push_back(std::move(item));
        return true;
    }

    // Lays the memo out; returns how much it grew (a memo that stretches to hold its text).
    double renderMemo(const TReportMemo &m, TBandOutput &out)
    {
        bool pages = false;
        QString text = evaluate(m.text, pages);
        if (text.contains(QLatin1Char('\r')))
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // a closing line break would only add an empty line below the text
        while (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        QFont font = fontOf(m.font);
        int flags = int(m.alignment) | (m.wordWrap ? int(Qt::TextWordWrap) : 0);
        QRectF r = m.rect;
        if (m.stretch && !text.isEmpty()) {
            // the lines are cut here, as measured: a finer device (the PDF, a printer) rounds the letters'
            // advances otherwise and could wrap a line that just fits, below a row grown for fewer lines
            if (m.wordWrap) {
                text = wrappedLines(font, text, r.width() - 2 * GAP_X);
                flags &= ~int(Qt::TextWordWrap);
            }
            const QSizeF size = textSize(font, flags, text, r.width() - 2 * GAP_X);
            // the room the box leaves under the lines it holds stays under the last one: a row grown by its
            // text keeps its distance from the next, rather than its last line touching it
            const double ligne = textSize(font, flags, QStringLiteral("X"), r.width() - 2 * GAP_X).height();
            const double place = r.height() - 2 * GAP_Y;
            const double marge = ligne > 0 && place > ligne ? place - std::floor(place / ligne) * ligne : 0.0;
            if (size.height() + 2 * GAP_Y > r.height())
                r.setHeight(size.height() + 2 * GAP_Y + marge);
            // a word longer than the line stays whole, past the box
            if (size.width() > r.width() - 2 * GAP_X + FIT_TOLERANCE)
                overflow(m, text);
        } else if (!text.isEmpty() && !fitText(m, text, flags, font))
            overflow(m, text);
        if (m.fill.isValid() && m.fill.alpha() > 0) {
            TPreparedItem fill;
            fill.type = TPreparedItem::piRect;
            fill.rect = r;
            fill.color = m.fill;
            out.items.push_back(std::move(fill));
        }
        if (!text.isEmpty()) {
            TPreparedItem t;
            t.type = TPreparedItem::piText;
            t.rect = r.adjusted(GAP_X, GAP_Y, -GAP_X, -GAP_Y);
            t.text = text;
            t.font = font;
            t.flags = flags;
            t.color = m.font.color;
            t.withPageNumbers = pages;
            t.inked = inkedRect(t);
            t.source = m.name;
            out.items.push_back(std::move(t));
        }
        const auto side = [&](bool on, QPointF a, QPointF b) {
            if (!on)
                return;
            TPreparedItem l;
            l.type = TPreparedItem::piLine;
            l.rect = QRectF(a, b);
            l.color = m.frame.color;
            l.penWidth = m.frame.width;
            out.items.push_back(std::move(l));
        };
        side(m.frame.top, r.topLeft(), r.topRight());
        side(m.frame.bottom, r.bottomLeft(), r.bottomRight());
        side(m.frame.left, r.topLeft(), r.bottomLeft());
        side(m.frame.right, r.topRight(), r.bottomRight());
        return r.height() - m.rect.height();
    }

    // The text cut into the lines it takes at that width, at word boundaries (a word longer than the
    // line stays whole), each paragraph on its own lines.
    QString wrappedLines(const QFont &font, const QString &text, double widthMm) const
    {
        const double width = qMax(0.0, widthMm) * MEASURE_DPI / 25.4;
        QStringList lines;
        for (const QString &paragraphe : text.split(QLatin1Char('\n'))) {
            QTextLayout layout(paragraphe, font, const_cast<QImage *>(&FMeasure));
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            bool vide = true;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                QString ligne = paragraphe.mid(line.textStart(), line.textLength());
                while (ligne.endsWith(QLatin1Char(' ')))
                    ligne.chop(1);
                lines << ligne;
                vide = false;
            }
            layout.endLayout();
            if (vide)
                lines << QString();
        }
        return lines.join(QLatin1Char('\n'));
    }

    // The size in mm a text takes at that width, lines wrapped as the flags say.
    QSizeF textSize(const QFont &font, int flags, const QString &text, double widthMm) const
    {
        const double k = MEASURE_DPI / 25.4;
        const QFontMetricsF fm(font, &FMeasure);
        const QRectF b = fm.boundingRect(QRectF(0, 0, qMax(0.0, widthMm) * k, 1e7), flags, text);
        return {b.width() / k, b.height() / k};
    }

    // Where the text's lines stand, in mm, as the painter lays them out in its box (a page
    // number counted as three digits).
    QRectF inkedRect(const TPreparedItem &t) const
    {
        const double k = MEASURE_DPI / 25.4;
        QString text = t.text;
        if (t.withPageNumbers)
            text.replace(REPORT_PAGE_TOKEN, QStringLiteral("999"))
                .replace(REPORT_TOTAL_PAGES_TOKEN, QStringLiteral("999"));
        const QFontMetricsF fm(t.font, &FMeasure);
        const QRectF box(t.rect.x() * k, t.rect.y() * k, t.rect.width() * k, t.rect.height() * k);
        const QRectF b = fm.boundingRect(box, t.flags, text);
        return {b.x() / k, b.y() / k, b.width() / k, b.height() / k};
    }

    // Whether the text fits the memo; a memo kept on one line (a bib number,
    // a name) takes a smaller font rather than losing its ends.
    bool fitText(const TReportMemo &m, const QString &text, int flags, QFont &font) const
    {
        const QSizeF box(m.rect.width() - 2 * GAP_X, m.rect.height() - 2 * GAP_Y);
        const auto fits = [&](const QSizeF &s) {
            return s.width() <= box.width() + FIT_TOLERANCE && s.height() <= box.height() + FIT_TOLERANCE;
        };
        QSizeF s = textSize(font, flags, text, box.width());
        if (fits(s))
            return true;
        if (m.wordWrap)
            return false;
        double size = font.pointSizeF();
        for (int tries = 0; tries < 8 && !fits(s) && size > MIN_FONT_SIZE; ++tries) {
            const double scale = qMin(box.width() / qMax(s.width(), 0.01), box.height() / qMax(s.height(), 0.01));
            size = qMax(MIN_FONT_SIZE, std::floor(size * qMin(scale, 0.98) * 10) / 10);
            font.setPointSizeF(size);
            s = textSize(font, flags, text, box.width());
        }
        return fits(s);
    }

    void overflow(const TReportMemo &m, const QString &text)
    {
        if (FMesure)
            return;
        const QString what = QStringLiteral("le texte ne tient pas dans \"%1\" : \"%2\"").arg(m.name, text);
        const QString line = QFileInfo(FTemplate.fileName).fileName() + QStringLiteral(" : ") + what;
        if (!FOut.overflows.contains(line))
            FOut.overflows.append(line);
        log(what);
    }

    void renderPicture(const TReportPicture &p, TBandOutput &out)
    {
        QImage img = p.image;
        if (!p.dataField.isEmpty()) {
            const QVariant v = fieldValue(p.dataField);
            if (v.canConvert<QImage>() && v.typeId() == QMetaType::QImage)
                img = v.value<QImage>();
            else if (v.typeId() == QMetaType::QByteArray && !v.toByteArray().isEmpty())
                img = QImage::fromData(v.toByteArray());
        }
        if (img.isNull())
            return;
        TPreparedItem i;
        i.type = TPreparedItem::piImage;
        i.rect = p.rect;
        i.image = img;
        i.keepAspect = p.keepAspect;
        i.center = p.center;
        out.items.push_back(std::move(i));
    }

    void renderBarcode(const TReportBarcode &b, TBandOutput &out)
    {
        bool pages = false;
        const QString text = evaluate(b.text, pages).trimmed();
        if (text.isEmpty())
            return;
        const QFont &font = fontOf(b.font);
        double textH = 0;
        if (b.showText) {
            const QFontMetricsF fm(font, &FMeasure);
            textH = fm.height() / (MEASURE_DPI / 25.4) + GAP_Y;
        }
        const QSizeF barsSize(b.rect.width(), qMax(0.0, b.rect.height() - textH));
        const TBarcodeBars bars = code39ExtendedBars(text, barsSize);
        if (!bars.ok) {
            log(QStringLiteral("code à barres \"%1\" impossible pour \"%2\" : %3").arg(b.name, text, bars.error));
            return;
        }
        TPreparedItem i;
        i.type = TPreparedItem::piBars;
        i.rect = QRectF(b.rect.topLeft(), barsSize);
        i.bars = bars.bars;
        i.color = b.color;
        out.items.push_back(std::move(i));
        if (b.showText) {
            TPreparedItem t;
            t.type = TPreparedItem::piText;
            t.rect = QRectF(b.rect.left(), b.rect.top() + barsSize.height(), b.rect.width(), textH);
            t.text = text;
            t.font = font;
            t.flags = int(Qt::AlignHCenter | Qt::AlignTop);
            t.color = b.color;
            t.inked = inkedRect(t);
            t.source = b.name;
            out.items.push_back(std::move(t));
        }
    }

    static void renderLine(const TReportLine &l, TBandOutput &out)
    {
        TPreparedItem i;
        i.type = TPreparedItem::piLine;
        i.rect = l.rect;
        i.color = l.color;
        i.penWidth = l.width;
        out.items.push_back(std::move(i));
    }

    void place(TBandOutput &o, double y)
    {
        const QPointF at(FPage->margins.left(), y);
        auto &items = FOut.pages.back().items;
        for (TPreparedItem &i : o.items) {
            i.rect.translate(at);
            i.inked.translate(at);
            items.push_back(std::move(i));
        }
    }

    // ---- values

    const QFont &fontOf(const TReportFont &f)
    {
        const QString key = f.family + QLatin1Char('|') + QString::number(f.size) + QLatin1Char('|') +
                            QLatin1Char(f.bold ? 'b' : '-') + QLatin1Char(f.italic ? 'i' : '-') +
                            QLatin1Char(f.underline ? 'u' : '-');
        auto it = FFonts.find(key);
        if (it == FFonts.end()) {
            QFont font(f.family);
            font.setPointSizeF(f.size);
            font.setBold(f.bold);
            font.setItalic(f.italic);
            font.setUnderline(f.underline);
            font.setHintingPreference(QFont::PreferNoHinting);
            // no ligature: "fi" stays two letters a search or a text extraction finds
            font.setStyleStrategy(QFont::PreferNoShaping);
            it = FFonts.insert(key, font);
        }
        return it.value();
    }

    const TExpr &compiled(const QString &text)
    {
        auto it = FExprs.find(text);
        if (it == FExprs.end())
            it = FExprs.insert(text, compileExpr(text));
        return it.value();
    }

    QString evaluate(const QString &text, bool &pages)
    {
        const TExpr &e = compiled(text);
        if (e.literalOnly)
            return withoutDirectionControls(text);
        QString s;
        for (const TExprPart &p : e.parts) {
            switch (p.type) {
            case TExprPart::Literal:
                s += p.text;
                break;
            case TExprPart::Field:
                s += fieldValue(p).toString();
                break;
            case TExprPart::PageNo:
                s += REPORT_PAGE_TOKEN;
                pages = true;
                break;
            case TExprPart::TotalPages:
                s += REPORT_TOTAL_PAGES_TOKEN;
                pages = true;
                break;
            case TExprPart::Date:
                s += QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
                break;
            case TExprPart::Time:
                s += QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
                break;
            }
        }
        return withoutDirectionControls(s);
    }

    QVariant fieldValue(const QString &reference)
    {
        const TExpr &e = compiled(
            reference.contains(QLatin1Char('[')) ? reference : QLatin1Char('[') + reference + QLatin1Char(']'));
        for (const TExprPart &p : e.parts)
            if (p.type == TExprPart::Field)
                return fieldValue(p);
        return {};
    }

    QVariant fieldValue(const TExprPart &p)
    {
        const QString key = p.set + QLatin1Char('\x1f') + p.field;
        auto it = FRefs.find(key);
        if (it == FRefs.end()) {
            TFieldRef r;
            r.ds = FReport.dataSet(p.set);
            if (!r.ds)
                log(QStringLiteral("jeu de données inconnu dans %1").arg(p.text));
            else if ((r.field = r.ds->fieldIndex(p.field)) < 0)
                log(QStringLiteral("champ inconnu dans %1").arg(p.text));
            it = FRefs.insert(key, r);
        }
        if (!it->ds || it->field < 0)
            return {};
        return it->ds->value(it->field);
    }

    TMemDataset *dataSetOf(const QString &name, const QString &band)
    {
        TMemDataset *ds = FReport.dataSet(name);
        if (!ds)
            log(QStringLiteral("jeu de données \"%1\" inconnu pour la bande \"%2\"").arg(name, band));
        return ds;
    }

    void log(const QString &what)
    {
        if (FLogged.contains(what))
            return;
        FLogged.insert(what);
        if (FReport.onDebugLog)
            FReport.onDebugLog(QStringLiteral("Impression %1 : %2").arg(FTemplate.fileName, what));
    }

    struct TFieldRef {
        TMemDataset *ds = nullptr;
        int field = -1;
    };

    TfrxReport &FReport;
    const TReportTemplate &FTemplate;
    TPreparedReport &FOut;
    QImage FMeasure; // the resolution texts are measured at
    const TReportPage *FPage = nullptr;
    const TReportBand *FTitle = nullptr;
    const TReportBand *FPageHeader = nullptr;
    const TReportBand *FPageFooter = nullptr;
    const TReportBand *FSummary = nullptr;
    bool FPageOpen = false;
    bool FBodyUsed = false;
    bool FRowsOnPage = false;       // a band other than a group header printed on the page
    bool FMesure = false;           // a band laid out only to measure it: no overflow reported
    const TChain *FChain = nullptr; // the chain of groups being printed
    std::vector<bool> FHeaderShown; // by level of the chain: the header showed where its group started
    int FPagesOfThisPage = 0;
    double FY = 0;
    QHash<QString, TExpr> FExprs;
    QHash<QString, TFieldRef> FRefs;
    QHash<QString, QFont> FFonts;
    QSet<QString> FLogged;
};

} // namespace

TfrxReport::TfrxReport() = default;
TfrxReport::~TfrxReport() = default;

void TfrxReport::registerDataSet(const QString &name, TMemDataset *dataSet)
{
    if (dataSet)
        FDataSets.insert(name.toUpper(), dataSet);
    else
        FDataSets.remove(name.toUpper());
}

TMemDataset *TfrxReport::dataSet(const QString &name) const
{
    return FDataSets.value(name.toUpper(), nullptr);
}

bool TfrxReport::loadFromFile(const QString &fileName)
{
    FTemplate = TReportTemplate::load(fileName, &FLastError);
    if (FTemplate)
        FLastError.clear();
    return FTemplate != nullptr;
}

QString TfrxReport::fileName() const
{
    return FTemplate ? FTemplate->fileName : QString();
}

void TfrxReport::clear()
{
    FTemplate.reset();
}

TReportComponent *TfrxReport::findComponent(const QString &name) const
{
    return FTemplate ? FTemplate->findComponent(name) : nullptr;
}

void TfrxReport::forEachComponent(const std::function<void(TReportComponent &)> &f) const
{
    if (FTemplate && f)
        FTemplate->forEachComponent(f);
}

bool TfrxReport::prepareReport(bool clearLastReport)
{
    if (clearLastReport)
        FPrepared.clear();
    if (!FTemplate)
        return true;
    TReportBuilder builder(*this, *FTemplate, FPrepared);
    builder.run();
    return true;
}

/*
 * Encodes a text with zint and stretches the resulting vector rectangles to the size asked; a
 * failure comes back as ok false with a text in error.
 */
#include "printing/engine/ReportBarcode.h"

#include <QSizeF>

#include <memory>
#include <zint.h>

TBarcodeBars code39ExtendedBars(const QString &text, const QSizeF &size)
{
    TBarcodeBars r;
    if (text.isEmpty() || size.width() <= 0 || size.height() <= 0) {
        r.error = QStringLiteral("aucun texte");
        return r;
    }
    // ZBarcode_Delete runs on every return path, so the vector must be read before the function
    // ends.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol *)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (!symbol) {
        r.error = QStringLiteral("mémoire insuffisante");
        return r;
    }
    symbol->symbology = BARCODE_EXCODE39;
    symbol->option_2 = 0; // no check digit
    symbol->show_hrt = 0; // the text is drawn by the report, in its own font
    symbol->whitespace_width = 10;
    const QByteArray data = text.toLatin1();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()), 0);
    // Codes below ZINT_ERROR are warnings: the symbol exists and is still drawn.
    if (rc >= ZINT_ERROR || !symbol->vector || symbol->vector->width <= 0) {
        r.error = QString::fromLatin1(symbol->errtxt);
        return r;
    }
    // A symbol 200 units wide over 50 mm gives 0.25: a bar at 20, 2 wide, lands at 5 mm, 0.5 mm
    // wide.
    const double sx = size.width() / symbol->vector->width;
    // the bars run the whole height asked for
    for (const zint_vector_rect *v = symbol->vector->rectangles; v; v = v->next)
        r.bars.append(QRectF(v->x * sx, 0, v->width * sx, size.height()));
    r.ok = !r.bars.isEmpty();
    return r;
}

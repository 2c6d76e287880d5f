// The print preview under the program's visual style: what its tool bar
// says reads against its background.

#include "printing/engine/ReportPreview.h"
#include "ui/uVisualStyle.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QStyle>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

double luminance(QRgb c)
{
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

TEST(VisualStylePreview, ThePageTotalReadsAgainstTheToolBar)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    applyVisualStyle(*app);
    TPreparedReport pages;
    pages.pages.resize(2);
    QPrintPreviewDialog *preview = showReportPreview(pages, QStringLiteral("Prévisualisation"));
    ASSERT_NE(preview, nullptr);
    QApplication::processEvents();
    QLabel *total = nullptr;
    for (QLabel *l : preview->findChild<QToolBar *>()->findChildren<QLabel *>())
        if (l->text().contains(QStringLiteral("2")))
            total = l;
    ASSERT_NE(total, nullptr);
    // the text's darkest (or lightest) pixel stands well apart from the background at the label's corner
    const QImage image = total->grab().toImage();
    const double background = luminance(image.pixel(0, 0));
    double contrast = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            contrast = std::max(contrast, std::abs(luminance(image.pixel(x, y)) - background));
    EXPECT_GT(contrast, 120) << "text " << total->text().toStdString();
    preview->close();
    app->setStyleSheet(QString());
    app->setPalette(QApplication::style()->standardPalette());
}

} // namespace

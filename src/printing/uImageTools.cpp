/*
 * Makes reduced copies of pictures and decides when a copy must be made again. resizeImageSponsor
 * creates the folder for copies, asks fileNeedResize and only then calls resizeImage, which picks
 * the output format by extension. Both formats end in resizeImageAs, which decodes, scales and
 * writes. Nothing is remembered between calls; the files on disk and their dates decide.
 */
#include "printing/uImageTools.h"

#include "platform/SaveFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cmath>

namespace {

enum class TImageKind { None, Png, Jpeg };

TImageKind kindOf(const QString &path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("png"))
        return TImageKind::Png;
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return TImageKind::Jpeg;
    return TImageKind::None;
}

bool sourceIsNewer(const QString &source, const QString &destination)
{
    // Both files must exist, and equal dates count as up to date.
    const QFileInfo s(source), d(destination);
    return s.exists() && d.exists() && s.lastModified() > d.lastModified();
}

// Half to even, as the sizes of the copies are fixed.
int roundHalfEven(double v)
{
    // nearbyint follows the current rounding mode, by default to nearest even: 2.5 gives 2 and 3.5
    // gives 4.
    return int(std::nearbyint(v));
}

bool resizeImageAs(const QString &source, const QString &destination, int largest, const char *format)
{
    QImageReader reader(source);
    // Decoding goes by content, so a JPEG named .png is still read; a scaled copy is encoded in
    // the format the caller names.
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    // Past this test both sides are at least 1 pixel, so the division for the scale below is
    // defined.
    if (img.isNull() || largest <= 0)
        return false;
    const int longer = img.width() < img.height() ? img.height() : img.width();
    if (longer <= largest) {
        // small enough: the file itself, once (again when it changed)
        if (QFile::exists(destination)) {
            if (!sourceIsNewer(source, destination))
                return true;
            // QFile::copy does not overwrite, so the outdated copy has to go first.
            if (!QFile::remove(destination))
                return false;
        }
        return QFile::copy(source, destination);
    }
    // For 600 x 450 and a largest side of 300 the scale is 0.5, giving 300 x 225. Both sides are
    // computed here, so scaled need not keep the ratio itself.
    const double scale = double(largest) / longer;
    const QImage scaled = img.scaled(roundHalfEven(img.width() * scale), roundHalfEven(img.height() * scale),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Encoding goes to memory first, so a failure there leaves the destination untouched.
    QBuffer image;
    image.open(QIODevice::WriteOnly);
    if (!scaled.save(&image, format))
        return false;
    return saveFile(destination, image.data(), nullptr);
}

} // namespace

bool fileNeedResize(const QString &sDestination, const QString &sSource)
{
    const QFileInfo d(sDestination);
    if (!d.exists())
        return true;
    const QDateTime at = d.lastModified();
    if (!at.isValid())
        return true;
    // A copy aged exactly the maximum is still kept, and one dated in the future gives a negative
    // age and passes.
    if (at.secsTo(QDateTime::currentDateTime()) > PRINT_COPY_MAX_AGE)
        return true;
    return !sSource.isEmpty() && sourceIsNewer(sSource, sDestination);
}

bool resizeImage_png(const QString &sSource, const QString &sDestination, int nLargestSize)
{
    return resizeImageAs(sSource, sDestination, nLargestSize, "PNG");
}

bool resizeImage_jpg(const QString &sSource, const QString &sDestination, int nLargestSize)
{
    return resizeImageAs(sSource, sDestination, nLargestSize, "JPG");
}

bool resizeImage(const QString &sSource, const QString &sDestination, int nLargestSize)
{
    switch (kindOf(sSource)) {
    case TImageKind::Png:
        return resizeImage_png(sSource, sDestination, nLargestSize);
    case TImageKind::Jpeg:
        return resizeImage_jpg(sSource, sDestination, nLargestSize);
    case TImageKind::None:
        break;
    }
    return false;
}

bool resizeImageSponsor(const QString &sFolder, const QString &sFileName)
{
    // cleanPath drops a trailing slash, so "logos" and "logos/" both become "logos/".
    const QString folder = QDir::cleanPath(sFolder) + QLatin1Char('/');
    const QString source = folder + sFileName;
    if (sFileName.isEmpty() || !QFileInfo(source).isFile())
        return true;
    const QString resized = folder + QStringLiteral("resized/");
    if (!QDir().mkpath(resized))
        return false;
    const QString destination = resized + sFileName;
    if (!fileNeedResize(destination, source))
        return true;
    return resizeImage(source, destination, SPONSOR_PRINT_SIZE);
}

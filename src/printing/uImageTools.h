#pragma once
// Print copies of logos: a picture reduced so that its longer side is at
// most a given number of pixels, in the format of its source.

#include <QString>

constexpr int SPONSOR_PRINT_SIZE = 300;        // pixels of the longer side
constexpr qint64 PRINT_COPY_MAX_AGE = 2592000; // seconds (30 days)

// The print copy of folder/file in folder/resized/file, made or renewed
// when needed. True when there is nothing to do (no source, copy up to
// date) or the copy was made; false for a file that is neither PNG nor
// JPEG (the extension in any case) or that cannot be read or written.
bool resizeImageSponsor(const QString &sFolder, const QString &sFileName);
// By the source's extension; false for any other.
bool resizeImage(const QString &sSource, const QString &sDestination, int nLargestSize);
bool resizeImage_png(const QString &sSource, const QString &sDestination, int nLargestSize);
bool resizeImage_jpg(const QString &sSource, const QString &sDestination, int nLargestSize);
// The copy is missing, its date unreadable, older than 30 days, or older than its source (when given).
bool fileNeedResize(const QString &sDestination, const QString &sSource = QString());

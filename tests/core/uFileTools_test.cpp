#include "core/uFileTools.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file from outside is read whole only within the size its kind can need; a
// larger one (here sparse: nothing reaches the disk) is not read at all.
TEST(ReadOutsideFile, WithinItsLimitOnly)
{
    QTemporaryDir dir;
    const QString petit = dir.filePath(QStringLiteral("petit.csv"));
    const QString gros = dir.filePath(QStringLiteral("gros.csv"));
    {
        QFile f(petit);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1234");
        QFile g(gros);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        ASSERT_TRUE(g.resize(qint64(1) << 30));
    }
    QByteArray data;
    QString error;
    ASSERT_TRUE(readOutsideFile(petit, 4, &data, &error)) << error.toStdString();
    EXPECT_EQ(data, QByteArray("1234"));
    EXPECT_FALSE(readOutsideFile(petit, 3, &data, &error));
    EXPECT_FALSE(readOutsideFile(gros, 1024 * 1024, &data, &error));
    EXPECT_EQ(error, QStringLiteral("Le fichier %1 est trop volumineux (1024 Mo, 1 Mo au plus) : il n'a pas été lu.")
                         .arg(QDir::toNativeSeparators(gros)));
    EXPECT_FALSE(readOutsideFile(dir.filePath(QStringLiteral("absent.csv")), 10, &data, &error));
    EXPECT_TRUE(error.endsWith(QStringLiteral(" ne peut pas être lu : fichier ou dossier introuvable")))
        << error.toStdString();
    EXPECT_FALSE(readOutsideFile(gros, (qint64(1) << 30) - 1, &data, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("(1024 Mo, 1023,9 Mo au plus)"))) << error.toStdString();
}

// A size told in a message: one byte above a limit never reads as the limit.
TEST(MegabytesText, AFileAboveItsLimitNeverReadsAsWithinIt)
{
    constexpr qint64 Mo = 1024 * 1024;
    const struct {
        qint64 bytes;
        eSizeRounding rounding;
        const char *text;
    } cases[] = {
        {16 * Mo, eSizeRounding::Up, "16 Mo"},
        {16 * Mo + 1, eSizeRounding::Up, "16,1 Mo"},
        {16 * Mo + 1, eSizeRounding::Down, "16 Mo"},
        {Mo + 1, eSizeRounding::Up, "1,1 Mo"},
        {Mo * 3 / 2, eSizeRounding::Up, "1,5 Mo"},
        {Mo * 3 / 2 + 1, eSizeRounding::Up, "1,6 Mo"},
        {Mo * 3 / 2 + 1, eSizeRounding::Down, "1,5 Mo"},
        {1, eSizeRounding::Up, "0,1 Mo"},
        {1, eSizeRounding::Down, "0 Mo"},
        {1024 * Mo, eSizeRounding::Up, "1024 Mo"},
        {0, eSizeRounding::Up, "0 Mo"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(megabytesText(c.bytes, c.rounding), QString::fromUtf8(c.text)) << c.bytes;
}

} // namespace

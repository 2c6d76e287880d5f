// Sponsor and bib logos: the places they fill, their print copies, the cache
// of the current championship, and the two frames that pick and save them.

#include "core/aChampionnatsParametres.h"
#include "core/uTools.h"
#include "printing/dmTools.h"
#include "printing/frSponsors.h"
#include "printing/frSponsorsDossards.h"
#include "printing/uImageTools.h"
#include "printing/uSponsors.h"
#include "support/ChampionnatTest.h"
#include "support/CurrentKind.h"
#include "support/SportKinds.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString S = QStringLiteral("S0001");
// The fixture keeps its files and settings under this number, and the cache test uses CHP + 1 as a
// second championship for which no logo is set.
constexpr int CHP = 7;

// A file that cannot be opened reads as empty, so a comparison with a real picture fails instead
// of stopping the test.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Moves the modification time back by the given number of seconds. A failed ASSERT leaves only
// this helper; the calling test carries on.
void setAge(const QString &path, qint64 seconds)
{
    QFile f(path);
    // ReadWrite opens the file without truncating it, so only its date changes, not its bytes.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

// A null format lets Qt choose the encoder from the extension. The check on the save is an EXPECT
// because ASSERT needs a function that returns void.
QString makeImage(const QString &folder, const QString &name, int w, int h, const char *format = nullptr)
{
    QDir().mkpath(folder);
    // This format has an alpha channel even though the fill colour is opaque; the test of the wide
    // PNG relies on it.
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(QColor(10, 120, 200));
    QString path = QDir(folder).filePath(name);
    EXPECT_TRUE(img.save(path, format));
    return path;
}

// Each test starts with no cache, championship CHP current and no logo files. The helpers go
// through the same settings and folders as the code under test.
class SponsorsTest : public TChampionnatTest {
protected:
    void SetUp() override
    {
        TChampionnatTest::SetUp();
        // The cache is global and outlives a test; if it were kept, the next load for the same
        // championship could be skipped.
        igSponsors.reset();
        setCurrentKind(cs_Cross, CHP, S);
        QDir(logos()).removeRecursively();
    }
    void TearDown() override
    {
        igSponsors.reset();
        TChampionnatTest::TearDown();
    }
    // The closing slash lets tests append a file name directly, and it is part of what the frames'
    // getDirectory() must return.
    static QString logos() { return GetCommonAppDataDirectoryReportLogosFor(S, CHP) + QLatin1Char('/'); }
    static QString bibs() { return GetCommonAppDataDirectoryReportLogosDossardsFor(S, CHP) + QLatin1Char('/'); }
    // Writes nine keys whatever the length of the list, so a shorter list also blanks the names of
    // an earlier call. With {"a.png", "", "c.png"}, keys 1 and 3 get a name and keys 2 and 4 to 9
    // an empty string.
    static void setLogos(const QString &prefix, const QStringList &names)
    {
        for (int n = 1; n <= 9; ++n)
            setChampionnatParametre(S, CHP, prefix + QString::number(n), n <= names.size() ? names[n - 1] : QString());
    }
    // The default cannot be mistaken for a logo's file name, so an assertion can tell that no name
    // came back.
    static QString key(const QString &k) { return getChampionnatParametre(S, CHP, k, QStringLiteral("<vide>")); }
};

} // namespace

TEST(SponsorPlaces, TheLogosAreCentredOverTheSevenFooterPlaces)
{
    QTemporaryDir dir;
    // Empty files are enough, since the lookup returns names and needs the files only to exist.
    for (const char *f : {"a.png", "b.png", "c.png", "d.png", "e.png", "f.png", "g.png"})
        QFile(dir.filePath(QString::fromLatin1(f))).open(QIODevice::WriteOnly);
    const QStringList all = {"a.png", "b.png", "c.png", "d.png", "e.png", "f.png", "g.png"};
    // The first place used is 4 - count / 2 in whole numbers: 3 logos start at 4 - 1 = 3, and 4
    // logos at 4 - 2 = 2. An even count leaves one more free place on the right than on the left.
    const struct {
        int count;
        const char *places; // what "logo1" to "logo7" receive, "-" for nothing
    } cases[] = {
        {0, "-------"}, {1, "---a---"}, {2, "--ab---"}, {3, "--abc--"},
        {4, "-abcd--"}, {5, "-abcde-"}, {6, "abcdef-"}, {7, "abcdefg"},
    };
    for (const auto &c : cases) {
        const QStringList list = all.mid(0, c.count);
        // Collects the first letter of each answer, which is why the file names all start
        // differently. Three logos give "--abc--".
        QString got;
        for (int n = 1; n <= 7; ++n) {
            const QString f = getSponsorFilename(list, QStringLiteral("logo%1").arg(n), dir.path());
            got += f.isEmpty() ? QLatin1Char('-') : f.at(0);
        }
        EXPECT_EQ(got, QString::fromLatin1(c.places)) << c.count;
    }
    const QStringList three = all.mid(0, 3);
    EXPECT_EQ(getSponsorFilename(three, QStringLiteral("PictureLogo4"), dir.path()),
              QString()); // "logo" in lower case only
    // Text before "logo" does not matter, only the number after it: three logos start at place 3,
    // so place 4 holds the second one.
    EXPECT_EQ(getSponsorFilename(three, QStringLiteral("Picturelogo4"), dir.path()), QStringLiteral("b.png"));
    EXPECT_EQ(getSponsorFilename(three, QStringLiteral("logo"), dir.path()), QString());
    // A single logo belongs at place 4, so the empty answer comes from the missing file and not
    // from a free place.
    EXPECT_EQ(getSponsorFilename({"absent.png"}, QStringLiteral("logo4"), dir.path()), QString());

    const QStringList bibs = {"a.png", "b.png"};
    // Bib logos are not centred. In these names the last digit chooses the logo: 1, 11 and 21 take
    // the first, 2, 12 and 22 the second. With one logo, "logo12" stays empty and does not fall
    // back on the first.
    const struct {
        const char *name;
        QStringList list;
        const char *expected;
    } bibCases[] = {
        {"logo1", bibs, "a.png"},  {"logo11", bibs, "a.png"},      {"logo21", bibs, "a.png"}, {"logo2", bibs, "b.png"},
        {"logo12", bibs, "b.png"}, {"logo22", bibs, "b.png"},      {"logo3", bibs, ""},       {"logo12", {"a.png"}, ""},
        {"logo11", {}, ""},        {"logo11", {"absent.png"}, ""},
    };
    for (const auto &c : bibCases)
        EXPECT_EQ(getSponsorDossardsFilename(c.list, QString::fromLatin1(c.name), dir.path()),
                  QString::fromLatin1(c.expected))
            << c.name;
}

// The steps share one folder and build on each other: large.png and petit.jpg come back later with
// changed dates, so their order matters.
TEST(SponsorCopies, PrintCopiesOfLogos)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/logos");
    const QString resized = folder + QStringLiteral("/resized/");
    // a wide PNG is reduced to 300 pixels, its transparency kept
    makeImage(folder, QStringLiteral("large.png"), 600, 200);
    // The longer side becomes 300 and the other follows in proportion: 600 x 200 is halved to 300
    // x 100.
    ASSERT_TRUE(resizeImageSponsor(folder, QStringLiteral("large.png")));
    QImageReader large(resized + QStringLiteral("large.png"));
    EXPECT_EQ(large.size(), QSize(300, 100));
    EXPECT_EQ(large.format(), QByteArray("png"));
    EXPECT_TRUE(large.read().hasAlphaChannel());
    // sizes round half to even: 600 x 201 and 600 x 203 halve to 100.5 and 101.5
    makeImage(folder, QStringLiteral("impair.png"), 600, 201);
    // 100.5 must become 100; rounding halves up would give 101.
    ASSERT_TRUE(resizeImageSponsor(folder, QStringLiteral("impair.png")));
    EXPECT_EQ(QImageReader(resized + QStringLiteral("impair.png")).size(), QSize(300, 100));
    makeImage(folder, QStringLiteral("impair2.png"), 203, 600);
    // In this upright picture the height is the side brought to 300. The width of 101.5 goes to
    // the even 102, where cutting off the fraction would give 101.
    ASSERT_TRUE(resizeImageSponsor(folder, QStringLiteral("impair2.png")));
    EXPECT_EQ(QImageReader(resized + QStringLiteral("impair2.png")).size(), QSize(102, 300));

    // a small JPEG is copied as it is, once
    const QString small = makeImage(folder, QStringLiteral("petit.jpg"), 200, 150, "JPG");
    setAge(small, 2 * 86400);
    ASSERT_TRUE(resizeImageSponsor(folder, QStringLiteral("petit.jpg")));
    const QString copy = resized + QStringLiteral("petit.jpg");
    // Equal bytes show that the file was copied and not encoded a second time, which would cost a
    // JPEG quality.
    EXPECT_EQ(bytesOf(copy), bytesOf(small));
    // The copy is now one day old and its source two, so the copy is the newer of the two and well
    // under 30 days: the next call must leave it alone.
    setAge(copy, 86400);
    // Read back from the disk and not computed, so the precision of the file system's dates cannot
    // upset the comparison.
    const QDateTime stamp = QFileInfo(copy).lastModified();
    ASSERT_TRUE(resizeImageSponsor(folder, QStringLiteral("petit.jpg")));
    EXPECT_EQ(QFileInfo(copy).lastModified(), stamp);
    // ... and again when its source changed
    makeImage(folder, QStringLiteral("petit.jpg"), 120, 100, "JPG");
    // Writing the source again gave it today's date, later than that of the copy. The new size
    // tells a fresh copy from the former 200 x 150 one.
    ASSERT_TRUE(resizeImageSponsor(folder, QStringLiteral("petit.jpg")));
    EXPECT_EQ(QImageReader(copy).size(), QSize(120, 100));

    // a copy older than 30 days is made again
    const QString old = resized + QStringLiteral("large.png");
    // A 10 x 10 picture takes the place of the copy, so a size of 300 x 100 afterwards proves that
    // it was made again.
    QImage(10, 10, QImage::Format_RGB32).save(old);
    // The source is made older than its copy, 40 days against 31, so that only the age limit can
    // call for a new copy and not a changed source.
    setAge(folder + QStringLiteral("/large.png"), 40 * 86400);
    setAge(old, 31 * 86400);
    EXPECT_TRUE(fileNeedResize(old));
    ASSERT_TRUE(resizeImageSponsor(folder, QStringLiteral("large.png")));
    EXPECT_EQ(QImageReader(old).size(), QSize(300, 100));
    EXPECT_FALSE(fileNeedResize(old));

    // an extension in capitals is a picture all the same
    makeImage(folder, QStringLiteral("MAJ.PNG"), 400, 400, "PNG");
    ASSERT_TRUE(resizeImageSponsor(folder, QStringLiteral("MAJ.PNG")));
    EXPECT_EQ(QImageReader(resized + QStringLiteral("MAJ.PNG")).size(), QSize(300, 300));

    // failures: no copy, no message
    QFile gif(folder + QStringLiteral("/anim.gif"));
    ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
    gif.close();
    EXPECT_FALSE(resizeImageSponsor(folder, QStringLiteral("anim.gif")));
    QFile bad(folder + QStringLiteral("/casse.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The content starts like a PNG but holds no picture. The call must return false and leave no
    // partial copy behind.
    bad.write("\x89PNG rien");
    bad.close();
    EXPECT_FALSE(resizeImageSponsor(folder, QStringLiteral("casse.png")));
    EXPECT_FALSE(QFile::exists(resized + QStringLiteral("casse.png")));
    // A missing source counts as success, unlike an unreadable one, so a true result does not
    // prove that a print copy exists.
    EXPECT_TRUE(resizeImageSponsor(folder, QStringLiteral("absent.png"))); // nothing to do
    EXPECT_FALSE(QFile::exists(resized + QStringLiteral("absent.png")));
}

// Deleted print copies serve as the probe here: a copy that comes back shows that the load ran
// again, and one that stays away shows that it was skipped.
TEST_F(SponsorsTest, TheCacheLoadsOncePerChampionshipAndAfterASave)
{
    makeImage(logos(), QStringLiteral("a.png"), 600, 200);
    makeImage(logos(), QStringLiteral("c.png"), 100, 100);
    makeImage(bibs(), QStringLiteral("d.png"), 100, 100);
    setLogos(QStringLiteral("LOGO_"), {"a.png", "", "c.png"}); // a gap closes up
    setLogos(QStringLiteral("LOGO_DOSSARDS"), {"d.png"});
    initialiseSponsorsListCurrentChampionnat();
    ASSERT_TRUE(igSponsors);
    EXPECT_EQ(igSponsors->championnatId, CHP);
    EXPECT_EQ(igSponsors->list, QStringList({"a.png", "c.png"}));
    EXPECT_EQ(igSponsors->dossards, QStringList({"d.png"}));
    // Loading the lists also makes the print copies, for sponsors and bibs alike.
    EXPECT_TRUE(QFile::exists(logos() + QStringLiteral("resized/a.png")));
    EXPECT_TRUE(QFile::exists(bibs() + QStringLiteral("resized/d.png")));
    // Two logos start at place 4 - 2 / 2 = 3. The empty key 2 takes no place, so c.png comes right
    // after a.png.
    EXPECT_EQ(getSponsorsListFilename(QStringLiteral("logo3")), QStringLiteral("a.png"));
    EXPECT_EQ(getSponsorsListFilename(QStringLiteral("logo4")), QStringLiteral("c.png"));
    EXPECT_EQ(getSponsorsDossardsListFilename(QStringLiteral("logo11")), QStringLiteral("d.png"));

    // the same championship again: the files are not touched
    QFile::remove(logos() + QStringLiteral("resized/a.png"));
    initialiseSponsorsListCurrentChampionnat();
    EXPECT_FALSE(QFile::exists(logos() + QStringLiteral("resized/a.png")));
    // The cached list still names a.png, but the lookup also wants its print copy on disk and
    // answers with an empty name.
    EXPECT_EQ(getSponsorsListFilename(QStringLiteral("logo3")), QString()); // its copy is gone
    // after a save the next print reloads
    setSponsorsConfigurationHaveBeenSaved();
    initialiseSponsorsListCurrentChampionnat();
    EXPECT_TRUE(QFile::exists(logos() + QStringLiteral("resized/a.png")));

    // a swimming championship prints no bib logo of the championship before
    setCurrentKind(cs_Natation, CHP + 1, S);
    // The other number forces a reload. Both lists must be replaced even though this championship
    // has nothing to put in them.
    initialiseSponsorsListCurrentChampionnat();
    EXPECT_EQ(igSponsors->championnatId, CHP + 1);
    EXPECT_TRUE(igSponsors->list.isEmpty());
    EXPECT_TRUE(igSponsors->dossards.isEmpty());
}

TEST_F(SponsorsTest, PicturesOfATemplateReceiveTheirLogos)
{
    const QStringList names = {"a.png", "b.png", "c.png"};
    for (const QString &n : names)
        makeImage(logos(), n, 50, 50);
    makeImage(bibs(), QStringLiteral("d1.png"), 50, 50);
    makeImage(bibs(), QStringLiteral("d2.png"), 50, 50);
    setLogos(QStringLiteral("LOGO_"), names);
    setLogos(QStringLiteral("LOGO_DOSSARDS"), {"d1.png", "d2.png"});
    initialiseSponsorsListCurrentChampionnat();
    // The mark is 4 x 4 and the logos 50 x 50, so the size alone tells whether a picture was
    // replaced.
    QImage mark(4, 4, QImage::Format_RGB32);
    mark.fill(Qt::green);
    for (int n = 1; n <= 12; ++n) {
        TReportPicture picture;
        picture.name = QStringLiteral("logo%1").arg(n);
        picture.image = mark; // what the template holds
        // Copied before the first fill, so that both pictures start from the template's mark.
        TReportPicture bib = picture;
        fillSponsorPicture(picture);
        fillSponsorDossardPicture(bib);
        // Three logos start at 4 - 3 / 2 = 3 and fill places 3 to 5. The other names, those above
        // 7 included, keep the template's image.
        const bool report = n >= 3 && n <= 5;
        EXPECT_EQ(picture.image.size(), report ? QSize(50, 50) : QSize(4, 4)) << n;
        const bool bibLogo = n == 1 || n == 2 || n == 11 || n == 12;
        EXPECT_EQ(bib.image.size(), bibLogo ? QSize(50, 50) : QSize(4, 4)) << n;
    }
    // The name would receive a logo if this were a picture, so the type of the object is checked
    // as well as its name.
    TReportMemo memo;
    memo.name = QStringLiteral("logo3");
    fillSponsorPicture(memo); // not a picture: nothing happens
    EXPECT_TRUE(memo.text.isEmpty());
}

TEST_F(SponsorsTest, TheFramesPickCopyRemoveAndSave)
{
    TFrameSponsors frame;
    EXPECT_EQ(frame.getDirectory(), logos());
    EXPECT_EQ(frame.getPrefixeParametre(), QStringLiteral("LOGO_"));
    EXPECT_EQ(frame.GroupBoxLogos->title(), QStringLiteral(" Logos des sponsors : "));
    setLogos(QStringLiteral("LOGO_"), {"deja.png"});
    // Blank keys add no line to the list. The file deja.png is never created, so the list follows
    // the settings and not the folder.
    frame.init();
    EXPECT_EQ(frame.ListBoxLogos->count(), 1);

    QTemporaryDir source;
    QStringList answers;
    // Replaces the file dialog and hands out the prepared paths in order, an empty one standing
    // for a cancelled choice. The capture by reference lets later steps refill the answers.
    frame.pickFile = [&](QWidget *, const QString &filter) {
        EXPECT_TRUE(filter.startsWith(QStringLiteral("Images (")));
        return answers.isEmpty() ? QString() : answers.takeFirst();
    };
    const QString un = makeImage(source.path(), QStringLiteral("un.png"), 20, 20);
    const QString deux = makeImage(source.path(), QStringLiteral("deux.jpg"), 20, 20, "JPG");
    answers = {un, deux, QString() /* cancelled */, source.filePath(QStringLiteral("absent.png"))};
    for (int i = 0; i < 4; ++i)
        frame.btnLogoClick();
    EXPECT_EQ(bytesOf(logos() + QStringLiteral("un.png")), bytesOf(un));
    EXPECT_TRUE(QFile::exists(logos() + QStringLiteral("deux.jpg")));
    // the failed copy says so and adds nothing
    ASSERT_EQ(dialogs.messages.size(), 1);
    // One message for four clicks: the cancelled choice stays silent, and only the missing file is
    // reported.
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Impossible de copier le logo :")));
    QStringList lines;
    for (int i = 0; i < frame.ListBoxLogos->count(); ++i)
        lines << frame.ListBoxLogos->item(i)->text();
    EXPECT_EQ(lines, QStringList({"deja.png", "un.png", "deux.jpg"}));
    // the folder's own copy picked again: kept whole, listed twice
    answers = {logos() + QStringLiteral("un.png")};
    // Source and target are the same file here, so a copy that first removed its target would lose
    // the picture.
    frame.btnLogoClick();
    EXPECT_EQ(bytesOf(logos() + QStringLiteral("un.png")), bytesOf(un));
    ASSERT_EQ(frame.ListBoxLogos->count(), 4);
    // takeItem hands the item over to the caller, who must delete it. The list is back to three
    // lines for the next step.
    delete frame.ListBoxLogos->takeItem(3);

    // removing the second of three and saving moves the third to key 2
    frame.ListBoxLogos->setCurrentRow(1);
    // Rows count from 0, so row 1 is un.png.
    frame.MnuDeleteClick();
    // Loads the cache for CHP first, so the -9999 checked below can only come from the save.
    initialiseSponsorsListCurrentChampionnat();
    ASSERT_TRUE(frame.save());
    EXPECT_EQ(igSponsors->championnatId, -9999); // the next print reloads
    EXPECT_EQ(key(QStringLiteral("LOGO_1")), QStringLiteral("deja.png"));
    EXPECT_EQ(key(QStringLiteral("LOGO_2")), QStringLiteral("deux.jpg"));
    EXPECT_EQ(key(QStringLiteral("LOGO_3")), QStringLiteral("<vide>"));
    EXPECT_TRUE(QFile::exists(logos() + QStringLiteral("un.png"))); // the file stays on disk
    // nothing selected: nothing removed
    frame.ListBoxLogos->clearSelection();
    // clearSelection leaves the list's current item as it is, so removal has to go by the
    // selection.
    frame.MnuDeleteClick();
    EXPECT_EQ(frame.ListBoxLogos->count(), 2);

    // nine lines write nine keys
    TFrameSponsorsDossards bibsFrame;
    // The bib frame works like the sponsor frame but on its own folder and with the key prefix
    // LOGO_DOSSARDS.
    EXPECT_EQ(bibsFrame.getDirectory(), bibs());
    for (int i = 1; i <= 9; ++i)
        bibsFrame.ListBoxLogos->addItem(QStringLiteral("b%1.png").arg(i));
    ASSERT_TRUE(bibsFrame.save());
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(key(QStringLiteral("LOGO_DOSSARDS%1").arg(i)), QStringLiteral("b%1.png").arg(i));
    QStringList loaded;
    initSponsorsDossardsFilelist(loaded, S, CHP);
    // Keys 8 and 9 are saved, yet reading stops at seven, so their names do not reach the list.
    EXPECT_EQ(loaded.size(), 7); // only seven are read
}

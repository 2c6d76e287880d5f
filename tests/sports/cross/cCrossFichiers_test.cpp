// The cross-country workbook read back by an XML reader, and the chip-timing
// file's commands with their file choices scripted.

#include "core/aParametres.h"
#include "core/uClock.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "exchange/uFileChoice.h"
#include "model/uCompetitions.h"
#include "sports/cross/cCrossDossardsPuces.h"
#include "sports/cross/cCrossExcel.h"
#include "sports/cross/rules/rgCrossDossardsPuces.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "support/DiskFull.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/SpreadsheetRows.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A fixed moment instead of the clock, so whatever depends on the export time can be compared
// exactly: 5 November 2026 at 14:30:05 becomes 20261105143005 in the file name checked below.
const QDateTime NOW(QDate(2026, 11, 5), QTime(14, 30, 5));

// The workbook is built in memory from a hand-made list, then parsed back into rows of text.
// Comparing parsed cells rather than raw XML tests the content and its escaping together.
TEST(CrossExcel, EntriesWithTheirRankAndStateAsTextCells)
{
    TInscriptionsMemory m;
    m.kind(cs_Cross);
    rInscription &a = m.add(QStringLiteral("A"), QStringLiteral("G"), 1, 10);
    // The apostrophe, ampersand, angle brackets and, in the first name, double quotes all have a
    // meaning in XML. They must come back unchanged in the parsed row, which fails if one is
    // written without escaping.
    a.eleve.nom = QStringLiteral("D'ARC & <FILS>");
    a.eleve.prenom = QStringLiteral("Jeanne \"la\"");
    a.eleve.licence.numero = QStringLiteral("L-1");
    a.eleve.date_naissance = TDateTime::fromDate(QDate(2012, 3, 4));
    a.eleve.etablissement = {QStringLiteral("0350001A"), QStringLiteral("Collège"), QStringLiteral("Rennes"), {}, 0};
    crossOf(a).etat = PARTICIPANT_ETAT_ABANDON;
    // Two categories for one entry: the Cat cell must give them joined by a comma, "B,M", in a
    // single column.
    rInscription &b = m.add(QStringLiteral("B"), QStringLiteral("F"), 1, 10, 0, {"B", "M"});
    crossOf(b).rang = 3;
    // race 1 started at 10:00:00, B arrived at 10:12:50.4: a race time of 12'50"
    const QDateTime depart(QDate(2024, 11, 20), QTime(10, 0, 0));
    // Only race 1 of event 10 is in the list, with the same two numbers as the entries A and B.
    // Entry C belongs to race 2, which the list does not hold, so no start can be found for it.
    auto courses = TBusinessClass::createEmpty<TCompetitions>();
    auto course = std::make_unique<TCompetition>();
    course->data.identifiant = 1;
    course->data.epreuve.id = 10;
    course->data.date_heure_debut = TDateTime::fromDateTime(depart);
    courses->list.add(std::move(course));
    // 770,400 ms is 12 min 50.4 s after the start. The Perf cell must read 12'50", the tenths
    // being dropped.
    crossOf(b).date_heure_arrivee = TDateTime::fromDateTime(depart.addMSecs(770400));
    // arrived, but its race has no start: no time to give
    rInscription &c = m.add(QStringLiteral("C"), QStringLiteral("F"), 2, 10);
    crossOf(c).rang = 4;
    crossOf(c).date_heure_arrivee = TDateTime::fromDateTime(depart.addSecs(900));

    const QByteArray bytes = crossExcelWorkbook(*m.l, *courses, NOW);
    // The three bytes are the UTF-8 byte order mark, which has to come before the XML declaration.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml"));
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    EXPECT_TRUE(bytes.contains("<Author>OBRIX - ARENOV - CROSS</Author>"));
    EXPECT_TRUE(bytes.contains("ss:StyleID=\"sHeader\""));
    // With the optional table size left out, no declared count can disagree with the cells really
    // written.
    EXPECT_FALSE(bytes.contains("ExpandedColumnCount"));
    const QList<QStringList> rows = spreadsheetRows(bytes);
    // The header and the three entries, in the order they were added. It is an ASSERT because the
    // indexes below would run past a shorter list.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.at(0), (QStringList{"Licence", "Nom", "Prénom", "Né(e)", "Etab", "Nom Etab", "Ville", "Cat", "Genre",
                                       "Compet/Epreuve", "Rang", "Perf", "Obs"}));
    // a width for each of the 13 columns, under the attribute spreadsheet programs read
    EXPECT_EQ(bytes.count("<Column ss:Width=\""), rows.at(0).size());
    // XML attribute names are case-sensitive, so a lower-case "width" would be another attribute
    // and the widths would be lost.
    EXPECT_FALSE(bytes.contains("ss:width"));
    // The race and the event share one cell, "C1/E10". A has neither rank nor time, so those two
    // cells are empty, but they must still be present to keep "Abandon" under Obs.
    EXPECT_EQ(rows.at(1), (QStringList{"L-1", "D'ARC & <FILS>", "Jeanne \"la\"", "04/03/2012", "0350001A", "Collège",
                                       "Rennes", "B", "G", "C1/E10", "", "", "Abandon"}));
    EXPECT_EQ(rows.at(2).at(7), QStringLiteral("B,M"));
    EXPECT_EQ(rows.at(2).at(10), QStringLiteral("3"));
    EXPECT_EQ(rows.at(2).at(11), QStringLiteral("12'50\""));
    EXPECT_EQ(rows.at(2).at(12), QString());
    // From column 10 on: Rang, Perf and Obs. The rank is kept even though no time can be computed.
    EXPECT_EQ(rows.at(3).mid(10), (QStringList{"4", "", ""}));

    // an empty list: the header row alone
    TInscriptionsMemory vide;
    vide.kind(cs_Cross);
    EXPECT_EQ(spreadsheetRows(crossExcelWorkbook(*vide.l, *courses, NOW)).size(), 1);
    EXPECT_EQ(crossExcelFileName(NOW), QStringLiteral("CROSS_EXPORT_20261105143005.XLS"));
}

// One championship with one boy, NOMA, entered with bib 7 in the Benjamins race. The file dialogs
// and the feedback window are replaced by functions that record what they are given, so the
// commands run without a user.
class CrossFichiersCommandes : public TInscriptionsTest {
protected:
    QTemporaryDir dir;
    // A save dialog adds one entry, the proposed file name; an open dialog adds two, the folder
    // then the filter. The counts and positions checked in the tests depend on this.
    QStringList proposes;
    // The path both dialogs answer. Left empty, it plays the user who cancels.
    QString reponse;
    // Each call adds the prefix, then its lines, so entry 0 is the prefix after a clear.
    QStringList feedback;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_Cross);
        epreuve(12, QStringLiteral("Benjamins"), 34, QStringLiteral("Cross"));
        paire(12, 34, CAT_B, GENRE_G);
        eleve(QStringLiteral("A"), QStringLiteral("NOMA"), QStringLiteral("Prénom"), GENRE_G);
        inscrire(QStringLiteral("A"), 12, 34);
        // The bib is stored as a result of its own type on race 12, and not as a field of the
        // entry; the chip file must find it there.
        resultat(QStringLiteral("A"), 12, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD, 7);
        fileChoice().save = [this](const QString &, const QString &sFileName, const QString &) {
            proposes << sFileName;
            return reponse;
        };
        fileChoice().openIn = [this](const QString &, const QString &sDir, const QString &filter) {
            proposes << sDir << filter;
            return reponse;
        };
        setFeedbacksViewer(
            [this](const QString &, const QString &prefix, const QStringList &l) { feedback << prefix << l; });
    }
    // The replaced functions capture this fixture, which is destroyed after its test. They are
    // removed first, or a later test could call into an object that is gone.
    void TearDown() override
    {
        fileChoice() = {};
        setFeedbacksViewer(nullptr);
        TInscriptionsTest::TearDown();
    }
};

// A round trip: the exported file is altered as the timing system would do it, then imported with
// the same lists.
TEST_F(CrossFichiersCommandes, TheChipFileIsWrittenWhereChosenThenReadBackWithItsFeedback)
{
    auto inscriptions = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                        INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
    auto competitions = TCompetitions::CreateForChampionnat();
    // cancelled: nothing written, nothing remembered
    EXPECT_FALSE(dossardsPuces_Export(*inscriptions, *competitions));
    ASSERT_EQ(proposes.size(), 1);
    EXPECT_TRUE(proposes.at(0).startsWith(
        QDir(GetCommonAppDataDirectoryTempFiles()).filePath(QStringLiteral("cross_export_dossard_puces_"))))
        << proposes.at(0).toStdString();

    reponse = dir.filePath(QStringLiteral("puces.csv"));
    ASSERT_TRUE(dossardsPuces_Export(*inscriptions, *competitions));
    QFile f(reponse);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray data = f.readAll();
    // The é is the single byte E9, so the file is in a one-byte Latin encoding and not in UTF-8,
    // where it would take two. The escape ends at the "n", which is no hexadecimal digit.
    EXPECT_TRUE(data.contains(";7;NOMA;Pr\xE9nom;"));
    // the next file is proposed in the folder of this one
    EXPECT_EQ(getCrossDossardPuceDirectory(), QFileInfo(reponse).absolutePath());

    // the timing system fills the place in
    QFile back(dir.filePath(QStringLiteral("retour.csv")));
    ASSERT_TRUE(back.open(QIODevice::WriteOnly));
    // The first column, the place, is exported empty, so the runner's row begins with ";" right
    // after the header's line end. Putting 1 before that ";" gives place 1 to bib 7 and leaves the
    // rest of the bytes as exported.
    back.write(data.replace("\r\n;Benjamins", "\r\n1;Benjamins"));
    // Closed before the import, so that the buffered bytes are in the file when it is read.
    back.close();
    reponse = back.fileName();
    EXPECT_TRUE(dossardsPuces_Import(*inscriptions, *competitions));
    // opened in the folder of the last file chosen
    EXPECT_EQ(proposes.mid(proposes.size() - 2),
              (QStringList{QFileInfo(back.fileName()).absolutePath(),
                           "Resultats Dossards Pucés CSV (*.csv);;Tout fichier (*)"}));
    ASSERT_EQ(feedback.size(), 3);
    EXPECT_EQ(feedback.at(0), CROSS_PUCES_FEEDBACK_PREFIX);
    EXPECT_TRUE(feedback.at(1).startsWith(QStringLiteral("Ligne 2[SUCCES]"))) << feedback.at(1).toStdString();

    // An empty answer cancels the choice. The import then returns false and says so through the
    // feedback, whereas a cancelled export only returns false.
    feedback.clear();
    reponse.clear();
    EXPECT_FALSE(dossardsPuces_Import(*inscriptions, *competitions));
    EXPECT_EQ(feedback, (QStringList{CROSS_PUCES_FEEDBACK_PREFIX, "Aucun fichier d'import sélectionné ! "}));
}

// The disk fills part way (the trials' 8,192 of 84,973 bytes, here 100 of a
// small championship's): neither export says it is done, the message names the
// file and the cause, and the file already there is kept whole.
TEST_F(CrossFichiersCommandes, ADiskThatFillsKeepsTheOldFileAndSaysSo)
{
    auto inscriptions = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                        INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
    auto competitions = TCompetitions::CreateForChampionnat();
    // Both exports are wrapped as functions without parameters, so the same checks run on each.
    // The name is both the file to write and the trace shown on failure.
    const std::pair<const char *, std::function<bool()>> exports[] = {
        {"cross.xls", [&] { return exportCrossExcel(*inscriptions, *competitions); }},
        {"puces.csv", [&] { return dossardsPuces_Export(*inscriptions, *competitions); }},
    };
    for (const auto &[name, exporte] : exports) {
        SCOPED_TRACE(name);
        reponse = dir.filePath(QLatin1String(name));
        // The file must exist beforehand: the test is about what remains of it after the failed
        // export.
        ASSERT_TRUE(writeOldFile(reponse));
        dialogs.messages.clear();
        // Declared inside the loop, after the old file is written: the limit of 100 bytes must
        // bear on the export, not on the preparation, and each pass gets a limit of its own.
        TDiskFillsAfter disk(100);
        EXPECT_FALSE(exporte());
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages.front().startsWith(diskFullMessage(reponse, 100)))
            << dialogs.messages.front().toStdString();
        EXPECT_EQ(fileBytes(reponse), kAncienFichier);
    }
}

// A chip file without results, or far larger than a championship's, is
// refused with its message: no feedback, no success.
TEST_F(CrossFichiersCommandes, AnEmptyOrOutsizedChipFileIsRefusedWithItsMessage)
{
    auto inscriptions = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                        INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
    auto competitions = TCompetitions::CreateForChampionnat();
    // Each case gives a file's content and the words that end up in the middle of the refusal. A
    // file of carriage returns alone counts as empty, while a header without rows has a message of
    // its own.
    const struct {
        const char *name;
        QByteArray data;
        qint64 sparse; // the size of a sparse file instead
        const char *message;
    } cases[] = {
        {"vide.csv", "", 0, "est vide"},
        {"cr.csv", "\r\r\r", 0, "est vide"},
        {"entete.csv", CROSS_PUCES_ENTETE.toUtf8() + "\r\n", 0, "ne contient que sa ligne d'en-tête"},
        {"gros.csv", "", qint64(1) << 30,
         "est trop volumineux pour un fichier de dossards pucés (1024 Mo, 16 Mo au plus)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reponse = dir.filePath(QLatin1String(c.name));
        QFile f(reponse);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.data);
        // 1 << 30 bytes is 1,024 times 1,048,576, hence the "1024 Mo" in the expected message,
        // against the 16 Mo accepted.
        if (c.sparse > 0) {
            ASSERT_TRUE(f.resize(c.sparse)); // sparse: no gigabyte reaches the disk
        }
        f.close();
        dialogs.messages.clear();
        feedback.clear();
        EXPECT_FALSE(dossardsPuces_Import(*inscriptions, *competitions));
        // Both texts are given to one arg call, which replaces the two markers in a single pass; a
        // "%" followed by a digit in the path would not be taken for a marker.
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Le fichier %1 %2 : aucun résultat n'a été importé.")
                                                    .arg(reponse, QString::fromUtf8(c.message))});
        // The refusal comes by message box alone; the feedback window is for a cancelled choice or
        // for lines really read.
        EXPECT_TRUE(feedback.isEmpty());
    }
    // a file that cannot be read: the system's reason, in French
    reponse = dir.filePath(QStringLiteral("absent.csv"));
    dialogs.messages.clear();
    EXPECT_FALSE(dossardsPuces_Import(*inscriptions, *competitions));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Impossible de lire le fichier %1 : fichier ou dossier "
                                                           "introuvable")
                                                .arg(reponse)});
}

// Three outcomes in turn: the choice cancelled, the file written, the file impossible to create.
TEST_F(CrossFichiersCommandes, TheWorkbookIsSavedWholeOrNotAtAll)
{
    auto inscriptions = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                        INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
    auto competitions = TCompetitions::CreateForChampionnat();
    // The answer is still empty here, so this is a cancel: false, but without any message, since
    // nothing went wrong.
    EXPECT_FALSE(exportCrossExcel(*inscriptions, *competitions));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    reponse = dir.filePath(QStringLiteral("cross.xls"));
    ASSERT_TRUE(exportCrossExcel(*inscriptions, *competitions));
    EXPECT_EQ(dialogs.messages, QStringList{"Export terminé"});
    QFile f(reponse);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = spreadsheetRows(f.readAll());
    // The header and the only pupil entered by SetUp.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(1).at(1), QStringLiteral("NOMA"));
    // a folder that cannot take the file: told, nothing left
    reponse = dir.filePath(QStringLiteral("absent/cross.xls"));
    dialogs.messages.clear();
    EXPECT_FALSE(exportCrossExcel(*inscriptions, *competitions));
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_FALSE(QFile::exists(reponse));
}

} // namespace

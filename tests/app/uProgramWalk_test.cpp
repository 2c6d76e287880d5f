// The assembled program on the demonstration database, walked as a new user would: for every demo
// championship, every command of the main window and every command of the windows it opens (the
// participants hub's menus, the teams and relays windows), each print exported to PDF from its
// preview; then the sport's entry window, on the competition of most entries, with each of its prints
// (a results print must list that competition's entries). The walk fails on an error message, on a
// failure that reaches the event loop, on a window that opens out of reach behind a modal one or closes
// the window it came from, and on the end of the program. Every championship of the program's demo is
// walked, under the sport whose demo wrote it: a sport's demo is walked as soon as it is registered.

#include "support/OfflineClient.h"
#include "support/ProgramDemo.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"

#include "app/uSports.h"
#include "core/DataModSGBD.h"
#include "core/uSession.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "demo/uDemoSports.h"
#include "exchange/uPlatformClient.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "platform/widgets/GuardedApplication.h"
#include "platform/widgets/VirtualTrees.h"
#include "printing/dmTools.h"
#include "printing/engine/ReportPreview.h"
#include "setup/fCompetitions.h"
#include "ui/fMain.h"
#include "ui/uExceptionBoundary.h"
#include "ui/uShellWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>

namespace {

// Refusals shown as errors by design, with their reason.
const std::set<QString> kRefusals = {
    // the press results of a kind come with its sport
    QStringLiteral("Le championnat ne peut pas exporter les résultats pour la presse !"),
};

// Every message with its kind; questions get the cautious answer (No, Cancel).
class TRecordingDialogs : public IDialogService {
public:
    QStringList errors;
    int count = 0;
    int messageDlg(const QString &message, TMsgDlgType type, const QList<TButtonInfo> &buttons) override
    {
        ++count;
        if (type == mtError && !kRefusals.count(message))
            errors << context + QStringLiteral(" → ") + message;
        for (TMsgDlgBtn cautious : {mbNo, mbCancel, mbOK, mbClose})
            for (const TButtonInfo &b : buttons)
                if (b.MsgDlgBtn == cautious)
                    return modalResultOf(cautious);
        return buttons.isEmpty() ? mrOk : modalResultOf(buttons.first().MsgDlgBtn);
    }
    QString context; // the command being walked
};

// The commands the walk leaves out, with their reason.
const std::set<QString> kMainLeftOut = {
    QStringLiteral("MnuConnexion"),               // the online platform's login
    QStringLiteral("Gestiondesstructures1"),      // downloads from the online platform
    QStringLiteral("ImportExportConsolidation1"), // file exchanges between workstations
    QStringLiteral("MnuBddVierge"),               // empties the database and ends the program
    QStringLiteral("MnuQuitter"),                 // ends the program (tests/app/uProgramEnd_test)
};

// Print-option windows answered so that the print reaches its preview: class and button.
const struct {
    const char *className;
    const char *button;
} kProceed[] = {
    {"TFormModeImpression", "Imprimer..."},
    {"TFormImpressionDossardCfg", "Lancer l'impression"},
    {"TFormInputInteger", "OK"},
};

// In an entry window, the print options answered as they come: the current item, every discipline.
const struct {
    const char *className;
    const char *button;
} kProceedInEntry[] = {
    {"TFormCurrentOrAll", "Sélectionner"},
    {"TFormEscaladeBoxCheck", "Sélectionner"},
    {"TFormVttIndividuelPerimetre", "Sélectionner"},
};

// Windows a print command of an entry window opens to hold the prints themselves: walked as the entry window.
const std::set<QString> kEntryResultsWindows = {QStringLiteral("TFormAthleIndoorTriathlonResultats")};

// An entry window that opens the sport's own windows: the buttons whose windows hold its prints.
const std::map<QString, QStringList> kEntryHubs = {
    {QStringLiteral("TFormRaquetteActions"), {QStringLiteral("Rencontres"), QStringLiteral("Classement")}},
};

// Windows whose own menus are walked in turn.
const std::set<QString> kWalkedInto = {QStringLiteral("TFormParticipants"), QStringLiteral("TFormEquipes"),
                                       QStringLiteral("TFormRelais")};

QString caption(const QAction *a)
{
    return commandCaption(a->text());
}

class TWalker {
public:
    TWalker(TRecordingDialogs &dialogs, const QString &pdfFolder) : FDialogs(dialogs), FPdfFolder(pdfFolder)
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] { tick(); });
        FTimer.start(10);
    }
    QStringList failures;
    int commands = 0;
    int pdfs = 0;
    QStringList exported; // "file<TAB>command" of each PDF written
    QStringList walked;   // the classes of the windows whose commands were walked
    int resultsPdfs = 0;  // results prints of the entry windows, their entries read back

    // The sport's entry window, opened by `action`, walked for its prints: its competition chooser answered
    // with the pair of most entries, each command and button of its print menus run, and the windows of its
    // hub opened in turn. A results print must list entries of the pair chosen.
    void runEntry(const QString &path, QAction *action)
    {
        FEntries = TInscriptions::createForCurrentChampionnat();
        FEntryNames = namesOf(-1, -1);
        FEntry = true;
        FNextEntryWindow = true;
        run(path, action, nullptr);
        FNextEntryWindow = false;
        FEntry = false;
    }

    void run(const QString &path, QAction *action, QWidget *owner)
    {
        run(
            path, [action] { action->trigger(); }, owner);
    }
    void run(const QString &path, const std::function<void()> &command, QWidget *owner)
    {
        ++commands;
        if (qEnvironmentVariableIsSet("ARENOV_WALK_TRACE"))
            std::fprintf(stderr, "%s\n", qPrintable(path));
        const QString previous = FDialogs.context;
        FDialogs.context = path;
        // a failure that escapes the command is the walk's finding; the walk goes on
        try {
            command();
        } catch (const std::exception &e) {
            failures << path + QStringLiteral(" : exception ") + QString::fromUtf8(e.what());
        } catch (...) {
            failures << path + QStringLiteral(" : exception");
        }
        QApplication::processEvents();
        FDialogs.context = previous;
        lookAtNewWindows(path);
        if (owner && !owner->isVisible())
            failures << path + QStringLiteral(" : la fenêtre « ") + owner->windowTitle() +
                            QStringLiteral(" » s'est fermée");
    }

    // The commands of the window's menus, in menu order.
    static QList<QAction *> commandsOf(QWidget *w, Qt::FindChildOptions menus = Qt::FindDirectChildrenOnly)
    {
        QList<QAction *> out;
        std::function<void(QMenu *)> add = [&](QMenu *menu) {
            for (QAction *a : menu->actions()) {
                if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
                    continue;
                if (a->menu())
                    add(a->menu());
                else
                    out << a;
            }
        };
        for (QMenu *menu : w->findChildren<QMenu *>(menus))
            add(menu);
        for (QMenuBar *bar : w->findChildren<QMenuBar *>())
            for (QAction *a : bar->actions())
                if (a->menu() && a->isVisible())
                    add(a->menu());
        // a menu reached twice (a button's menu inside the list's menu) runs once
        QList<QAction *> unique;
        for (QAction *a : out)
            if (!unique.contains(a))
                unique << a;
        return unique;
    }

private:
    void tick()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || FHandling.contains(w))
            return;
        if (seen(w)) {
            // handled and still there: it did not close when asked
            failures << QStringLiteral("« ") + w->windowTitle() + QStringLiteral(" » ne se ferme pas");
            w->hide();
            return;
        }
        FSeen << w;
        FHandling << w;
        // handled from a timer of its own: a timer does not fire again inside its own handler, and the
        // windows this one opens must still be handled meanwhile
        QTimer::singleShot(0, &FTimer, [this, w, alive = QPointer<QWidget>(w)] {
            if (alive)
                handle(w);
            FHandling.removeAll(w);
        });
    }

    // By live pointer: a freed window's address may come back as a new window's.
    bool seen(QWidget *w) const
    {
        for (const QPointer<QWidget> &p : FSeen)
            if (p.data() == w)
                return true;
        return false;
    }

    void handle(QWidget *w)
    {
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        if (auto *files = qobject_cast<QFileDialog *>(w)) {
            files->selectFile(QDir(FPdfFolder).filePath(QStringLiteral("impression_%1.pdf").arg(++FPdfNumber)));
            QMetaObject::invokeMethod(files, "accept"); // its own checks, as the button would
            // on a busy machine its file model may still be loading and the accept not taken yet:
            // the name chosen is the answer all the same
            if (files->isVisible())
                static_cast<QDialog *>(files)->done(QDialog::Accepted);
            return;
        }
        for (const auto &p : kProceed) {
            if (cls != QLatin1String(p.className))
                continue;
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
                if (b->isVisible() && b->text() == QString::fromUtf8(p.button)) {
                    b->click();
                    return;
                }
        }
        if (FEntry && handleInEntry(w, cls))
            return;
        if (kWalkedInto.count(cls) && FDepth < 2) {
            ++FDepth;
            if (!walked.contains(cls))
                walked << cls;
            const QString title = w->windowTitle();
            for (QAction *a : commandsOf(w)) {
                selectFirstRow(w);
                run(title + QStringLiteral(" > ") + caption(a), a, w);
                if (!w->isVisible())
                    break;
            }
            --FDepth;
        }
        if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible()) {
            dialog->reject();
            // a window that asks before it closes got the cautious answer and stays: it is left as cancelled
            if (dialog->isVisible())
                dialog->done(QDialog::Rejected);
        } else {
            w->close();
        }
    }

    static bool clickButton(QWidget *w, const QString &text)
    {
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->isEnabled() && b->text() == text) {
                b->click();
                return true;
            }
        return false;
    }

    // True when the window was answered; an entry window is walked, then closed as any other.
    bool handleInEntry(QWidget *w, const QString &cls)
    {
        if (auto *picker = qobject_cast<TFormCompetitions *>(w); picker && picker->btnSelectionner->isVisible())
            return choosePair(*picker);
        for (const auto &p : kProceedInEntry)
            if (cls == QLatin1String(p.className) && clickButton(w, QString::fromUtf8(p.button)))
                return true;
        if (kEntryResultsWindows.count(cls) && !walked.contains(cls)) {
            walkEntryWindow(w, cls);
            return false;
        }
        if (!FNextEntryWindow) {
            if (qEnvironmentVariableIsSet("ARENOV_WALK_TRACE"))
                std::fprintf(stderr, "  fermée : %s « %s »\n", qPrintable(cls), qPrintable(w->windowTitle()));
            return false;
        }
        FNextEntryWindow = false;
        walkEntryWindow(w, cls);
        return false;
    }

    void walkEntryWindow(QWidget *w, const QString &cls)
    {
        ++FDepth;
        if (!walked.contains(cls))
            walked << cls;
        const QString title = w->windowTitle();
        const auto path = [&](const QString &command) { return title + QStringLiteral(" > ") + command; };
        const auto visibleButtons = [w] {
            QList<QPushButton *> out;
            for (QPushButton *b : w->findChildren<QPushButton *>())
                if (b->isVisible() && b->isEnabled())
                    out << b;
            return out;
        };
        if (auto *b = w->findChild<QPushButton *>(QStringLiteral("btnCompetitions")); b && b->isVisible())
            run(
                path(b->text()), [b] { b->click(); }, w);
        for (QAction *a : commandsOf(w, Qt::FindChildrenRecursively))
            if (w->isVisible() && caption(a).startsWith(QLatin1String("Impr")))
                run(path(caption(a)), a, w);
        for (QPushButton *b : visibleButtons())
            if (w->isVisible() && !b->menu() && b->text().startsWith(QLatin1String("Imprimer")))
                run(
                    path(b->text()), [b] { b->click(); }, w);
        if (auto hub = kEntryHubs.find(cls); hub != kEntryHubs.end())
            for (const QString &text : hub->second)
                for (QPushButton *b : visibleButtons()) {
                    if (b->text() != text || !w->isVisible())
                        continue;
                    const auto *group = qobject_cast<QGroupBox *>(b->parentWidget());
                    FNextEntryWindow = true;
                    run(
                        path((group ? group->title().trimmed() + QLatin1Char(' ') : QString()) + text),
                        [b] { b->click(); }, w);
                    FNextEntryWindow = false;
                }
        --FDepth;
    }

    // The chooser's pair of most entries, as a user picks one with results to print.
    bool choosePair(TFormCompetitions &picker)
    {
        PVirtualNode best = nullptr;
        int most = -1;
        for (PVirtualNode n = picker.vstListe->GetFirst(); n; n = picker.vstListe->GetNext(n))
            if (const rCompetition &r = picker.liste.rows[size_t(picker.rowOf(n))]; r.nb_inscrits > most) {
                most = r.nb_inscrits;
                best = n;
            }
        if (!best)
            return false;
        picker.vstListe->SetFocusedNode(best);
        const rCompetition &r = picker.liste.rows[size_t(picker.rowOf(best))];
        FEntryNames = namesOf(r.identifiant, r.epreuve.id);
        picker.btnSelectionnerClick();
        return true;
    }

    // The surnames and team names of the active entries of a pair (-1: every one), lower case, without blanks.
    QStringList namesOf(int competition, int epreuve) const
    {
        QStringList out;
        for (int i = 0; FEntries && i < FEntries->count(); ++i) {
            const rInscription &e = FEntries->item(i)->data;
            if (e.flag_actif != INSCRIPTION_ETAT_ACTIVE || (competition > 0 && e.competition.id != competition) ||
                (epreuve > 0 && e.epreuve.id != epreuve))
                continue;
            for (const QString &name : {e.eleve.nom, e.equipe.nom})
                if (const QString n = withoutSpaces(name).toLower(); !n.isEmpty() && !out.contains(n))
                    out << n;
        }
        return out;
    }

    static void selectFirstRow(QWidget *w)
    {
        for (auto *tree : w->findChildren<TVirtualStringTree *>())
            if (tree->isVisible() && tree->GetFirst())
                tree->SetFocusedNode(tree->GetFirst());
    }

    // A print's preview: it must be reachable, and its pages go to a PDF file.
    void lookAtNewWindows(const QString &path)
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w == FormMain || seen(w) || w->isModal())
                continue;
            FSeen << w;
            if (isBlockedByModalWindow(w))
                failures << path + QStringLiteral(" : « ") + w->windowTitle() +
                                QStringLiteral(" » s'ouvre derrière la fenêtre modale");
            if (auto *preview = qobject_cast<QPrintPreviewDialog *>(w))
                exportPdf(path, preview);
            w->close();
        }
        QApplication::processEvents();
    }

    // The preview's pages written as its export button writes them, and read as a user reads them: at
    // least one page, no text over another nor out of its box, every sheet a group runs onto headed as where it
    // started, and the PDF's text holds every text laid out.
    void exportPdf(const QString &path, QPrintPreviewDialog *preview)
    {
        auto *pages = preview->findChild<TReportPreviewPages *>();
        if (!pages || !preview->findChild<QAction *>(QStringLiteral("actionExportPdf"))) {
            failures << path + QStringLiteral(" : aperçu sans export PDF");
            return;
        }
        const TPreparedReport &report = pages->pages();
        const QString file = QDir(FPdfFolder).filePath(QStringLiteral("impression_%1.pdf").arg(++FPdfNumber));
        QString error;
        if (report.pageCount() == 0 || !exportPreparedReportToPdf(report, file, &error) ||
            QFileInfo(file).size() == 0) {
            failures << path + QStringLiteral(" : aucun PDF écrit ") + error;
            return;
        }
        ++pdfs;
        exported << QFileInfo(file).fileName() + QLatin1Char('\t') + path;
        for (const QString &o : report.overflows)
            failures << path + QStringLiteral(" : texte hors de son cadre, ") + o;
        for (const QString &o : report.overlaps)
            failures << path + QStringLiteral(" : textes superposés, ") + o;
        for (const QString &o : report.unheaded)
            failures << path + QStringLiteral(" : feuille sans ses en-têtes, ") + o;
        const QString text = pdfText(file);
        if (text.isEmpty()) {
            failures << path + QStringLiteral(" : PDF sans texte");
            return;
        }
        QStringList missing;
        for (const QString &t : report.texts())
            if (!text.contains(withoutSpaces(t)))
                missing << t;
        if (!missing.isEmpty())
            failures << path + QStringLiteral(" : absent du texte du PDF : ") +
                            missing.mid(0, 5).join(QStringLiteral(" | "));
        const QString command = path.section(QStringLiteral(" > "), -1).toLower();
        if (FEntry &&
            (command.contains(QStringLiteral("résultat")) || command.contains(QStringLiteral("classement")))) {
            ++resultsPdfs;
            const QString lower = text.toLower();
            if (std::none_of(FEntryNames.cbegin(), FEntryNames.cend(),
                             [&](const QString &n) { return lower.contains(n); }))
                failures << path + QStringLiteral(" : aucun inscrit de la compétition choisie dans le PDF");
        }
    }

    // The PDF's text in drawing order (each text's lines together), without blanks.
    static QString pdfText(const QString &file)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
        if (!p.waitForFinished(60000))
            return {};
        return withoutSpaces(QString::fromUtf8(p.readAllStandardOutput()));
    }
    static QString withoutSpaces(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s+"))); }

    TRecordingDialogs &FDialogs;
    QString FPdfFolder;
    QTimer FTimer;
    QList<QPointer<QWidget>> FSeen;
    QList<QWidget *> FHandling; // the windows being walked, innermost last
    int FDepth = 0;
    int FPdfNumber = 0;
    bool FEntry = false;           // walking an entry window's prints
    bool FNextEntryWindow = false; // the next window is an entry window to walk
    std::unique_ptr<TInscriptions> FEntries;
    QStringList FEntryNames; // of the pair chosen last
};

// The sports whose demos the program writes, by the names they registered them under.
std::vector<QString> walkedSports()
{
    std::vector<QString> sports;
    for (const TDemoSports::TSport &s : demoSports().sports())
        sports.push_back(s.nom);
    return sports;
}

// A walked championship: its identifier and title.
struct TWalkedChampionnat {
    int championnat;
    QString name;
};

// The championships the sport's demo wrote into the program's demo.
std::vector<TWalkedChampionnat> championnatsOf(const QString &sport)
{
    std::vector<TWalkedChampionnat> out;
    for (const auto &[s, id] : std::as_const(programDemoChampionnats()))
        if (s == sport)
            out.push_back({id, iAccessDB->getQueryStrValue(
                                   QStringLiteral("SELECT LIBELLE FROM CHAMPIONNATS WHERE ID = ?"), {id})});
    return out;
}

// With $ARENOV_WALK_KEEP set, the PDFs of a walk are copied to a folder of that one named after the
// championship, with index.txt naming the command that printed each: to look at them afterwards.
void keepPdfs(const QString &pdfFolder, const QStringList &exported, const QString &name)
{
    const QString keep = qEnvironmentVariable("ARENOV_WALK_KEEP");
    if (keep.isEmpty())
        return;
    QDir target(QDir(keep).filePath(QString(name).replace(
        QRegularExpression(QStringLiteral("[^\\w]+"), QRegularExpression::UseUnicodePropertiesOption),
        QStringLiteral("_"))));
    target.mkpath(QStringLiteral("."));
    for (const QString &line : exported) {
        const QString file = line.section(QLatin1Char('\t'), 0, 0);
        QFile::remove(target.filePath(file));
        QFile::copy(QDir(pdfFolder).filePath(file), target.filePath(file));
    }
    QFile index(target.filePath(QStringLiteral("index.txt")));
    if (index.open(QIODevice::WriteOnly | QIODevice::Text))
        index.write((exported.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

// The demo is written once per program, and the championships of a program are walked on it one
// after the other, as one user would: the walks spread over the test's shards.
class ProgramWalkTest : public ::testing::TestWithParam<QString> {
protected:
    static void SetUpTestSuite() { openProgramDemoDatabase(); }
    static void TearDownTestSuite() { closeProgramDemoDatabase(); }
    void SetUp() override
    {
        ASSERT_NE(dynamic_cast<TGuardedApplication *>(QCoreApplication::instance()), nullptr);
        static bool registered = false;
        if (!registered) {
            registerProgram();
            registered = true;
        }
        setDialogService(&dialogs);
        setPlatformClient(&client);
        installUiExceptionBoundary();
        shellActions().terminate = [this] { ++terminated; };
        shellActions().openUrl = [](const QUrl &) { return true; };
        installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
        // and the templates the sports keep in their folders, shipped inside the program
        installShippedReports();
    }
    void TearDown() override
    {
        shellActions() = TShellActions();
        removeUiExceptionBoundary();
        setPlatformClient(nullptr);
        setDialogService(nullptr);
        resetCurrentChampionnat();
    }
    TRecordingDialogs dialogs;
    TOfflineClient client;
    int terminated = 0;
};

TEST_P(ProgramWalkTest, EveryCommandOfTheDemoChampionship)
{
    const rDemoDatabase &d = demoDatabase();
    const std::vector<TWalkedChampionnat> championnats = championnatsOf(GetParam());
    EXPECT_FALSE(championnats.empty()) << "the sport's demo wrote no championship";
    for (const TWalkedChampionnat &c : championnats) {
        SCOPED_TRACE(c.name.toStdString());
        const QString pdfFolder = QDir(testDataFolder()).filePath(QStringLiteral("walk"));
        ASSERT_TRUE(QDir().mkpath(pdfFolder));
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(c.championnat, d.structureNumec));
        auto form = TFormBase::createForm<TFormMain>();
        form->show();
        TWalker walker(dialogs, pdfFolder);
        for (QAction *a : TWalker::commandsOf(form.get())) {
            if (kMainLeftOut.count(a->objectName()))
                continue;
            walker.run(c.name + QStringLiteral(" : ") + caption(a), a, form.get());
            if (FormMain != form.get())
                break;
        }
        form->adaptStatusBarPanelsAndMenus();
        keepPdfs(pdfFolder, walker.exported, c.name);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal state is left behind";
        EXPECT_TRUE(walker.failures.isEmpty()) << walker.failures.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
        dialogs.errors.clear();
        EXPECT_TRUE(walker.walked.contains(QStringLiteral("TFormParticipants")))
            << walker.walked.join(QLatin1Char(' ')).toStdString();
        EXPECT_GT(walker.pdfs, 0);
        EXPECT_EQ(terminated, 0) << "the program was ended";
    }
}

// The results prints an organiser reaches from the sport's entry window, on the competition with most entries.
TEST_P(ProgramWalkTest, ResultsPrintsOfTheEntryWindow)
{
    const rDemoDatabase &d = demoDatabase();
    const std::vector<TWalkedChampionnat> championnats = championnatsOf(GetParam());
    EXPECT_FALSE(championnats.empty()) << "the sport's demo wrote no championship";
    for (const TWalkedChampionnat &c : championnats) {
        SCOPED_TRACE(c.name.toStdString());
        const QString pdfFolder = QDir(testDataFolder()).filePath(QStringLiteral("walk-saisie"));
        ASSERT_TRUE(QDir().mkpath(pdfFolder));
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(c.championnat, d.structureNumec));
        auto form = TFormBase::createForm<TFormMain>();
        form->show();
        auto *saisie = form->findChild<QAction *>(QStringLiteral("MnuSaisieDesResultats"));
        ASSERT_TRUE(saisie && saisie->isEnabled());
        TWalker walker(dialogs, pdfFolder);
        walker.runEntry(c.name + QStringLiteral(" : ") + caption(saisie), saisie);
        keepPdfs(pdfFolder, walker.exported, c.name + QStringLiteral("_saisie"));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal state is left behind";
        EXPECT_TRUE(walker.failures.isEmpty()) << walker.failures.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
        dialogs.errors.clear();
        EXPECT_GT(walker.resultsPdfs, 0) << walker.exported.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(terminated, 0) << "the program was ended";
    }
}

INSTANTIATE_TEST_SUITE_P(DemoSports, ProgramWalkTest, ::testing::ValuesIn(walkedSports()),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             // a test name of letters and digits
                             QString name = info.param.normalized(QString::NormalizationForm_D);
                             name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
                             return name.toStdString() + std::to_string(info.index);
                         });

} // namespace

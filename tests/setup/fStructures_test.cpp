// The structures window against the stand-in platform: its cells, hints
// and colours, the NATIONAL question, the whole-structure command cancelled
// during the students, the resumed import, the import by associations, the
// double-click rules and the commands without a connected user.

#include "support/ModalScript.h"
#include "support/StandIn.h"
#include "support/TestHelpers.h"
#include "support/WaitForEvents.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aStructures.h"
#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uUtilisateurs.h"
#include "core/uWaitBox.h"
#include "setup/fChampionnats.h"
#include "setup/fStructures.h"
#include "ui/fAssociations.h"
#include "ui/fEleveListe.h"
#include "ui/uThemes.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QPushButton>

#include "support/SportKinds.h"
#include <gtest/gtest.h>

namespace {

// A wait box that can press "Annuler" on the first text beginning so.
class TCancellingWaitBox : public TNullWaitBox {
public:
    // The beginning of the text to cancel on. Left empty, the box never cancels.
    QString cancelOn;
    void updateWaitingBox(const QString &m) override
    {
        TNullWaitBox::updateWaitingBox(m);
        // The cancellation is sent from inside the update, so it arrives while the work is under
        // way, as a click on the button would. onCancel is tested first because it may not be set.
        if (!cancelOn.isEmpty() && m.startsWith(cancelOn) && onCancel) {
            // Emptied before the callback runs: the cancellation fires once, even if the callback
            // updates the box again or more texts begin the same way.
            cancelOn.clear();
            onCancel(QStringLiteral("Annulation par l'utilisateur"));
        }
    }
};

// Real time, for a worker that runs against a real server; a sleep ends at its next signal.
class TRealClock : public IClock {
public:
    // Milliseconds of the system clock, so delays measured by the code under test are real ones.
    qint64 tickCount() override { return QDateTime::currentMSecsSinceEpoch(); }
    void sleep(int ms) override { serveEventsWithin(ms); }
    void processMessages() override { QCoreApplication::processEvents(); }
};

class StructuresTest : public TWebServiceTest {
protected:
    void SetUp() override
    {
        TWebServiceTest::SetUp();
        // These calls keep pointers to members of the fixture, which is why TearDown has to
        // withdraw them before the members are destroyed.
        setWaitBox(&box);
        setClock(&clock);
        igUtilisateur = TUtilisateur();
        igUtilisateur.data.numec = QStringLiteral("U1");
        igUtilisateur.data.email = QStringLiteral("zoé@exemple.fr");
        igUtilisateur.data.password = QStringLiteral("secret");
        // The user's sport decides which championships are imported: further down, one is kept
        // because of this swimming entry.
        igUtilisateur.data.sport_identifiants.set(kf_Natation, 58);
        addStructure(QStringLiteral("S1"), QStringLiteral("DEPARTEMENTAL"));
        // Written in lower case on purpose, so that the NATIONAL question is shown to ignore case.
        addStructure(QStringLiteral("S2"), QStringLiteral("national"));
        form = TFormBase::createForm<TFormStructures>();
        // Filled after the inserts, otherwise the list would not show the two structures.
        form->fillData();
    }
    void TearDown() override
    {
        // The window is destroyed first, while the clock, the wait box and the user it works with
        // are still in place.
        form.reset();
        setClock(nullptr);
        setWaitBox(nullptr);
        resetUtilisateur();
        TWebServiceTest::TearDown();
    }
    // The ASSERT leaves this helper alone, not the test that called it.
    static void addStructure(const QString &numec, const QString &type)
    {
        ASSERT_TRUE(insertOrUpdateStructure(numec, QStringLiteral("Structure ") + numec, type,
                                            QStringLiteral("1 rue de l'Église"), QStringLiteral("94000"),
                                            QStringLiteral("Créteil")));
    }
    // Looks the row up by numec at each call. An import refills the list, so a node kept from
    // before it must not be used again. Gives nullptr when the structure is not listed.
    PVirtualNode node(const QString &numec)
    {
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            if (TVirtualStringTree::GetNodeData<rStructure>(n)->numec == numec)
                return n;
        return nullptr;
    }
    void focus(const QString &numec) { form->vstListe->SetFocusedNode(node(numec)); }
    // The services asked, each with its "page" field or "-" and the numec asked for.
    QStringList asked()
    {
        // Each request becomes "service:numec:page". A first call for the students of S1 reads
        // "sw_get_eleve_list:S1:-", and the call for their first page "sw_get_eleve_list:S1:1".
        // The order is that of the requests, so tests can compare whole sequences.
        QStringList out;
        for (const QJsonValue r : standIn().requests()) {
            QString page = QStringLiteral("-"), numec;
            for (const auto &[name, value] : wsFields(r)) {
                if (name == QLatin1String("page"))
                    page = value;
                // The services do not share one field name for the structure or association, so
                // both forms are accepted.
                if (name.startsWith(QLatin1String("numec_")) || name == QLatin1String("structure_numec"))
                    numec = value;
            }
            out << r.toObject().value(QStringLiteral("path")).toString().section(QLatin1Char('/'), -1) +
                       QLatin1Char(':') + numec + QLatin1Char(':') + page;
        }
        return out;
    }
    // Prepares n generated students for the student service. The caller may pass further paging
    // settings, but the four keys set here replace any of the same name.
    void generated(const QString &numec, int n, QJsonObject paging = {})
    {
        paging.insert(QStringLiteral("member"), QStringLiteral("eleves"));
        paging.insert(QStringLiteral("generate"), QStringLiteral("eleves"));
        paging.insert(QStringLiteral("count"), n);
        paging.insert(QStringLiteral("prefix"), numec);
        standIn().pages(QStringLiteral("sw_get_eleve_list"), paging);
    }

    TCancellingWaitBox box;
    TRealClock clock;
    std::unique_ptr<TFormStructures> form;
};

// Goes through the states of an import for both columns: never done, done with no result, one
// item, several. The text, the hint and the colour are checked together, since they come from the
// same counts and dates.
TEST_F(StructuresTest, CellsTellWhatWasImportedAndWhen)
{
    rStructure s;
    s.numec = QStringLiteral("S9");
    s.nom = QStringLiteral("Service");
    s.type_structure = QStringLiteral("ACADEMIQUE");
    s.code_postal = QStringLiteral("94000");
    s.ville = QStringLiteral("Créteil");
    const TDateTime when = TDateTime::fromDateTime(QDateTime(QDate(2025, 1, 15), QTime(14, 5)));
    // The two columns differ in one case: after an import that brought nothing, the championships
    // cell still shows the date while the students cell says just "Aucun". The hint gives the date
    // for both. Red stands for never imported, orange for imported without result, green for a
    // count above zero.
    const struct {
        const char *name;
        int eleves;
        bool elevesImported;
        int championnats;
        bool championnatsImported;
        QString elevesText, championnatsText, elevesHint, championnatsHint;
        QColor elevesCell, championnatsCell;
    } cases[] = {
        {"never", 0, false, 0, false, QStringLiteral("Aucun"), QStringLiteral("Aucun"),
         QStringLiteral("Aucun import pour la liste des élèves de la structure !"),
         QStringLiteral("Aucun import pour la liste des championnats de la structure !"), redColor(), redColor()},
        {"one of each", 1, true, 1, true, QStringLiteral("1 élève\r\n15/01/2025 14:05:00"),
         QStringLiteral("1 championnat\r\n15/01/2025 14:05:00"),
         QStringLiteral("Le dernier import de la liste des élèves a eu lieu le 15/01/2025 14:05:00"),
         QStringLiteral("Le dernier import de la liste des championnats a eu lieu le 15/01/2025 14:05:00"),
         greenColor(), greenColor()},
        {"imported, nothing came", 0, true, 0, true, QStringLiteral("Aucun"),
         QStringLiteral("Aucun\r\n15/01/2025 14:05:00"),
         QStringLiteral("Le dernier import de la liste des élèves a eu lieu le 15/01/2025 14:05:00"),
         QStringLiteral("Le dernier import de la liste des championnats a eu lieu le 15/01/2025 14:05:00"),
         orangeColor(), orangeColor()},
        {"several", 2, true, 2, true, QStringLiteral("2 élèves\r\n15/01/2025 14:05:00"),
         QStringLiteral("2 championnats\r\n15/01/2025 14:05:00"),
         QStringLiteral("Le dernier import de la liste des élèves a eu lieu le 15/01/2025 14:05:00"),
         QStringLiteral("Le dernier import de la liste des championnats a eu lieu le 15/01/2025 14:05:00"),
         greenColor(), greenColor()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        s.nb_eleves = c.eleves;
        s.nb_championnats = c.championnats;
        // A default TDateTime means that no import took place. The count alone could not tell this
        // from an import that brought nothing.
        s.date_heure_dernier_import_eleves = c.elevesImported ? when : TDateTime();
        s.date_heure_dernier_import_championnats = c.championnatsImported ? when : TDateTime();
        EXPECT_EQ(TFormStructures::cellText(s, TFormStructures::COL_DHDI_ELEVES), c.elevesText);
        EXPECT_EQ(TFormStructures::cellText(s, TFormStructures::COL_DHDI_CHAMPIONNATS), c.championnatsText);
        EXPECT_EQ(TFormStructures::cellHint(s, TFormStructures::COL_DHDI_ELEVES), c.elevesHint);
        EXPECT_EQ(TFormStructures::cellHint(s, TFormStructures::COL_DHDI_CHAMPIONNATS), c.championnatsHint);
        // the cell's colour, painted on the first row
        *TVirtualStringTree::GetNodeData<rStructure>(form->vstListe->GetFirst()) = s;
        // The handler reads the structure from the node, whose data has just been replaced by the
        // case. It is called directly, once per column, so the window need not be drawn.
        for (const auto &[column, colour] :
             {std::pair{int(TFormStructures::COL_DHDI_ELEVES), c.elevesCell},
              std::pair{int(TFormStructures::COL_DHDI_CHAMPIONNATS), c.championnatsCell}}) {
            // The image starts white, which is none of the expected colours, so a handler that
            // paints nothing fails the check.
            QImage image(20, 20, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            form->vstListe->OnBeforeCellPaint(form->vstListe, painter, form->vstListe->GetFirst(), column,
                                              QRect(0, 0, 20, 20));
            // The painter must be ended before the image is read, so that the drawing is complete.
            painter.end();
            const QColor painted = image.pixelColor(10, 10);
            // The shade used for odd rows is accepted too, so the check does not depend on the
            // position of the row.
            EXPECT_TRUE(painted == colour || painted == (colour == redColor()     ? redOddColor()
                                                         : colour == greenColor() ? greenOddColor()
                                                                                  : orangeOddColor()))
                << column << " " << painted.name().toStdString();
        }
    }
    // s still holds the last case here, but these columns use fields that the loop does not
    // change.
    EXPECT_EQ(TFormStructures::cellText(s, TFormStructures::COL_NOM), QStringLiteral("Service\r\nACADEMIQUE"));
    // Without a street the cell has a single line. With a street but no postal code, the town
    // follows on the second line without a leading space.
    EXPECT_EQ(TFormStructures::cellText(s, TFormStructures::COL_ADRESSE), QStringLiteral("94000 Créteil"));
    s.adresse = QStringLiteral("1 rue");
    s.code_postal.clear();
    EXPECT_EQ(TFormStructures::cellText(s, TFormStructures::COL_ADRESSE), QStringLiteral("1 rue\r\nCréteil"));
}

// Answers No to the question in both commands that import students, then shows that a structure of
// another type goes straight to the server.
TEST_F(StructuresTest, ANationalStructureAsksBeforeItsStudents)
{
    // "national" in lower case asks too; No imports nothing
    dialogs.answers = {mrNo, mrNo};
    focus(QStringLiteral("S2"));
    form->importElevesStructure();
    form->updateStructure();
    // One question per command, and none left over: the whole-structure command asks as well
    // before it starts on the students.
    EXPECT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages.value(0).startsWith(
        QStringLiteral("Il est déconseillé pour une structure de type NATIONAL de faire un import des élèves.\r\n")));
    EXPECT_TRUE(asked().isEmpty());
    // another type does not ask
    dialogs.messages.clear();
    generated(QStringLiteral("S1"), 10);
    focus(QStringLiteral("S1"));
    form->importElevesStructure();
    EXPECT_TRUE(dialogs.messages.filter(QStringLiteral("déconseillé")).isEmpty());
    // The first call has no page number, and the numbered pages come after it. Ten students fit on
    // page 1, so there is no second numbered call.
    EXPECT_EQ(asked(), (QStringList{"sw_get_eleve_list:S1:-", "sw_get_eleve_list:S1:1"}));
    // the first generated student has no gender and is not written
    EXPECT_EQ(TVirtualStringTree::GetNodeData<rStructure>(node(QStringLiteral("S1")))->nb_eleves, 9)
        << "refilled after the import";
}

// Runs the whole-structure command twice, cancelled and then complete. The championships come
// after the students, so a cancellation during the students must also stop what follows.
TEST_F(StructuresTest, TheWholeStructureCancelledDuringItsStudentsGetsNoChampionship)
{
    generated(QStringLiteral("S1"), 900, {{QStringLiteral("held_page"), 2}});
    // The text announces 300 students out of 900, so the cancellation comes when part of them is
    // still to be fetched.
    box.cancelOn = QStringLiteral("Récupération de 300 sur 900");
    focus(QStringLiteral("S1"));
    form->updateStructure();
    const QStringList services = asked();
    EXPECT_FALSE(services.contains(QStringLiteral("sw_get_championnat_list:S1:-"))) << services.join(' ').toStdString();
    // The students received before the cancellation are kept and counted. Just a lower bound is
    // checked, because the exact number depends on how far the run got.
    EXPECT_GT(TVirtualStringTree::GetNodeData<rStructure>(node(QStringLiteral("S1")))->nb_eleves, 0)
        << "refilled in every case";

    // not cancelled: the championship list follows
    standIn().reset();
    generated(QStringLiteral("S1"), 10);
    focus(QStringLiteral("S1"));
    form->updateStructure();
    EXPECT_TRUE(asked().contains(QStringLiteral("sw_get_championnat_list:S1:-")));
    // of the stand-in's championships, the one of the user's sport (swimming)
    EXPECT_EQ(TVirtualStringTree::GetNodeData<rStructure>(node(QStringLiteral("S1")))->nb_championnats, 1);
}

// Checks the start page for several recorded values, then a full resumed run. The resume point
// comes from the record of the run, whatever number of students the structure already has.
TEST_F(StructuresTest, AResumedImportStartsFromWhatItsRunRecordedNeverFromTheLinkCount)
{
    // Clears before it writes, so each case starts without the record of the one before. A
    // negative value stops after the clearing. The record goes through a batch, which has to be
    // committed to be readable.
    const auto record = [](int nextPage) {
        clearImportElevesReprise(QStringLiteral("S1"));
        if (nextPage < 0)
            return;
        TSqlBatch batch(*iAccessDB);
        setImportElevesReprise(batch, QStringLiteral("S1"), nextPage);
        batch.commit();
    };
    // the last page recorded as written is fetched again
    const struct {
        int recorded; // -1: nothing recorded
        int start;
    } cases[] = {{-1, 0}, {0, 0}, {1, 0}, {9, 8}, {10, 9}};
    // The start is one less than the recorded page and never below 0: 9 gives 8, while 0, 1 and no
    // record all give 0.
    for (const auto &c : cases) {
        record(c.recorded);
        EXPECT_EQ(TFormStructures::resumeStartPage(QStringLiteral("S1")), c.start) << c.recorded;
    }

    // a structure holding many students of other runs: the count says nothing of this run
    generated(QStringLiteral("S1"), 3000);
    record(8);
    // A misleading count is put in the row. With 300 students per page, 32362 would point past
    // page 100, far beyond the ten pages that exist here.
    TVirtualStringTree::GetNodeData<rStructure>(node(QStringLiteral("S1")))->nb_eleves = 32362;
    focus(QStringLiteral("S1"));
    form->reprendreImport();
    // The record of 8 gives start page 7, and the first page fetched is the one after it, 8. The
    // 3000 students make ten pages of 300, so the run ends with page 10.
    EXPECT_EQ(asked(), (QStringList{"sw_get_eleve_list:S1:-", "sw_get_eleve_list:S1:8", "sw_get_eleve_list:S1:9",
                                    "sw_get_eleve_list:S1:10"}));
    EXPECT_EQ(getImportElevesReprise(QStringLiteral("S1")), -1) << "a complete run leaves no resume point";
}

// Imports the students of several associations chosen in a modal list. The requests show which
// associations were taken and in what order.
TEST_F(StructuresTest, StudentsByAssociationsJoinTheChoice)
{
    for (const char *a : {"A1", "A2", "A3"})
        iAccessDB->execSQL(
            QStringLiteral("INSERT INTO ASSOCIATIONS (NUMEC_ASSOCIATION, NOM, SIGLE) VALUES (?, ?, ?)"),
            {QString::fromLatin1(a), QStringLiteral("AS ") + QString::fromLatin1(a), QString::fromLatin1(a)});
    // Marks A1 and A3, then puts the focus on the first row before confirming. Both marked
    // associations must be imported, not just the focused one.
    ModalScript choose({[](QWidget *w) {
        auto *f = modalWindow<TFormAssociations>(w);
        for (PVirtualNode n = f->vstListe->GetFirst(); n; n = f->vstListe->GetNext(n))
            if (TVirtualStringTree::GetNodeData<rAssociation>(n)->numec != QLatin1String("A2"))
                f->toggleMark(n);
        f->vstListe->SetFocusedNode(f->vstListe->GetFirst());
        f->btnSelectionner->click();
    }});
    focus(QStringLiteral("S1"));
    form->importElevesAssociations();
    EXPECT_EQ(choose.remaining(), 0);
    // The associations are handled one after the other: A1 is finished, with its unnumbered call
    // and its two pages, before A3 begins. A2 was not marked and does not appear.
    EXPECT_EQ(asked(), (QStringList{"sw_get_eleve_list:A1:-", "sw_get_eleve_list:A1:1", "sw_get_eleve_list:A1:2",
                                    "sw_get_eleve_list:A3:-", "sw_get_eleve_list:A3:1", "sw_get_eleve_list:A3:2"}));
}

// The two import columns open their own window on a plain double-click and import when Shift is
// held. The other columns tried open the championships, and Shift changes nothing for COL_NUMEC.
TEST_F(StructuresTest, DoubleClickOpensOrImportsByColumn)
{
    const QString eleves = QStringLiteral("TFormEleveListe"), championnats = QStringLiteral("TFormChampionnats");
    const struct {
        int column;
        bool shift;
        QString window;     // the window that opens, empty for none
        QString firstAsked; // the first service asked, empty for none
    } cases[] = {
        {TFormStructures::COL_DHDI_ELEVES, false, eleves, {}},
        {TFormStructures::COL_DHDI_ELEVES, true, {}, QStringLiteral("sw_get_eleve_list:S1:-")},
        {TFormStructures::COL_DHDI_CHAMPIONNATS, false, championnats, {}},
        {TFormStructures::COL_DHDI_CHAMPIONNATS, true, {}, QStringLiteral("sw_get_championnat_list:S1:-")},
        {TFormStructures::COL_NOM, false, championnats, {}},
        {TFormStructures::COL_NUMEC, true, championnats, {}},
    };
    generated(QStringLiteral("S1"), 5);
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.column).arg(c.shift).toStdString());
        // Each case starts from an empty request list, so the first entry of asked() belongs to
        // this double-click. The reset also drops the prepared students, which are given again.
        standIn().reset();
        generated(QStringLiteral("S1"), 5);
        QString opened;
        // Records the class of the window that opens and cancels it, so that the double-click can
        // return. In the import cases no window comes and the name stays empty.
        ModalScript script({[&](QWidget *w) {
            opened = QString::fromLatin1(w->metaObject()->className());
            qobject_cast<TFormBase *>(w)->setModalResult(mrCancel);
        }});
        form->nodeDoubleClick(node(QStringLiteral("S1")), c.column, c.shift);
        // Lets events that are still waiting run before the result is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(opened, c.window);
        // value(0) gives an empty string when nothing was asked, which matches the cases that only
        // open a window.
        EXPECT_EQ(asked().value(0), c.firstAsked);
    }
}

TEST_F(StructuresTest, PlatformCommandsNeedAConnectedUser)
{
    resetUtilisateur();
    // A structure is focused, so the refusal can come only from the missing user and not from an
    // empty selection.
    focus(QStringLiteral("S1"));
    // The commands share one signature, so a loop over member pointers holds them all to the same
    // rule.
    for (void (TFormStructures::*command)() :
         {&TFormStructures::updateStructures, &TFormStructures::importElevesStructure,
          &TFormStructures::updateStructure, &TFormStructures::reprendreImport,
          &TFormStructures::importElevesAssociations, &TFormStructures::importChampionnats}) {
        // Emptied for each command, so the comparison demands exactly one message from each.
        dialogs.messages.clear();
        (form.get()->*command)();
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Un utilisateur doit être connecté !")});
    }
    EXPECT_TRUE(asked().isEmpty());
}

TEST_F(StructuresTest, ChampionshipsOfAnUnknownStructureOpenNoWindow)
{
    QString opened;
    // Acts as a guard: if a window did open, it would be recorded and closed instead of blocking
    // the test.
    ModalScript script({[&](QWidget *w) {
        opened = QString::fromLatin1(w->metaObject()->className());
        qobject_cast<TFormBase *>(w)->setModalResult(mrCancel);
    }});
    // The unknown numec is refused with false and a message that quotes it, before any window is
    // created.
    EXPECT_FALSE(TFormChampionnats::displayForStructure(QStringLiteral("X")));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Aucune structure trouvée avec le numec \"X\" !")});
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace

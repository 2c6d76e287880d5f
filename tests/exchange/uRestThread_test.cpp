// The student import against the stand-in platform: the worker's pages,
// progress and results, and the run the structures window starts.
#include "support/Fuzz.h"
#include "support/StandIn.h"
#include "support/TestHelpers.h"
#include "support/WaitForEvents.h"

#include "core/DataModSGBD.h"
#include "core/aStructures.h"
#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "core/uWaitBox.h"
#include "exchange/dmApiRest.h"
#include "exchange/uIdentifiants.h"
#include "exchange/uRestThread.h"
#include "platform/FbClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>

namespace {

// The first row read as a number. A query without rows gives 0, since value(0) of an empty list is
// an empty text.
int count(const QString &sql)
{
    return queryRows(sql).value(0).toInt();
}

// Each reading of the time moves it one second on: the worker's estimates
// come out the same in every run. A sleep ends at the worker's next signal.
class TStepClock : public IClock {
public:
    // Atomic because the worker reads the clock on its own thread while the test's thread may read
    // it too.
    std::atomic<qint64> now{0};
    // The step is added before the value is returned: 1000, 2000, 3000 and so on. A duration
    // expected in these tests therefore counts clock readings, and a reading added to the import
    // code would shift it.
    qint64 tickCount() override { return now += 1000; }
    void sleep(int ms) override { serveEventsWithin(ms); }
    void processMessages() override { QCoreApplication::processEvents(); }
};

// A wait box that keeps what it showed and can press "Annuler".
class TCancellingWaitBox : public TNullWaitBox {
public:
    QStringList shown;
    QString cancelOn;           // the first text beginning so presses "Annuler"
    std::function<bool()> held; // when given, pressed only once it holds: the stand-in has the page it holds
    // Remembers that the box was locked at some update; by the time a test looks, the run has
    // unlocked it again.
    bool lockedWhileShown = false;
    void updateWaitingBox(const QString &m) override
    {
        TNullWaitBox::updateWaitingBox(m);
        shown << m;
        lockedWhileShown = lockedWhileShown || isLocked;
        // Forgetting the text at its first match keeps a later label from arming a second press.
        // Arming is kept apart from pressing because the page the test waits for may not have been
        // asked yet.
        if (!cancelOn.isEmpty() && m.startsWith(cancelOn)) {
            cancelOn.clear();
            armed = true;
        }
        cancelWhenDue();
    }
    // the worker's wait serves the box until the page held is asked, however long a slow machine takes
    void processMessages() override
    {
        TNullWaitBox::processMessages();
        cancelWhenDue();
    }

private:
    // Called from both updateWaitingBox and processMessages, since the condition may come true
    // after the last label. It needs an armed press, an installed handler and, when `held` is
    // given, its agreement; without `held` the press follows the label at once.
    void cancelWhenDue()
    {
        if (!armed || !onCancel || (held && !held()))
            return;
        // Cleared before the handler runs: a handler that updates the box or serves events comes
        // back here and must not press twice.
        armed = false;
        onCancel(QStringLiteral("Annulation par l'utilisateur"));
    }
    bool armed = false;
};

// What one worker run gave, copied so that a test can read it after the worker is gone. The two
// lists of lists hold one inner list for a structure's run and one per association otherwise.
struct TRun {
    int result = 0;
    bool stopped = false;
    QStringList labels;
    QList<QPair<int, int>> progress;
    QString time;
    QList<QStringList> sansGenre, erreurs;
};

class ImportTest : public TWebServiceTest {
protected:
    void SetUp() override
    {
        TWebServiceTest::SetUp();
        setClock(&clock);
        setWaitBox(&box);
        igUtilisateur = TUtilisateur();
        igUtilisateur.data.numec = QStringLiteral("U1");
        // The accent is deliberate: the first test compares the login field as received, so a
        // wrong encoding of the request would show.
        igUtilisateur.data.email = QStringLiteral("zoé@exemple.fr");
        igUtilisateur.data.password = QStringLiteral("secret");
        // The sole structure row; stamped() counts on there being no other.
        iAccessDB->execSQL(QStringLiteral("INSERT INTO STRUCTURES (NUMEC_STRUCTURE, NOM) VALUES ('S1', 'Structure')"));
    }
    void TearDown() override
    {
        // The globals point at members of this fixture, so they are released while those members
        // still exist.
        setWaitBox(nullptr);
        setClock(nullptr);
        resetUtilisateur();
        TWebServiceTest::TearDown();
    }
    // `n` generated students for the requests carrying field = value.
    void generated(const QString &field, const QString &value, int n, QJsonObject paging = {})
    {
        // `paging` arrives with a test's extra settings, such as held_page or fail_times. The keys
        // inserted here come after and win over equal ones.
        paging.insert(QStringLiteral("member"), QStringLiteral("eleves"));
        paging.insert(QStringLiteral("generate"), QStringLiteral("eleves"));
        paging.insert(QStringLiteral("count"), n);
        paging.insert(QStringLiteral("prefix"), value);
        // Students listed for an association must also carry it, or the rows written could not be
        // told apart by FK_ASSOCIATIONS_NUMEC.
        if (field == QLatin1String("numec_association"))
            paging.insert(QStringLiteral("association"), value);
        // Limits these students to requests carrying the given value, so that A1 and A2 can be set
        // up side by side with different totals.
        paging.insert(QStringLiteral("when"), QJsonObject{{field, value}});
        standIn().pages(QStringLiteral("sw_get_eleve_list"), paging);
    }
    // Serves the given students as they are. There is no "when" here, so the list is not tied to
    // one structure or association.
    void students(const QJsonArray &items, QJsonObject paging = {})
    {
        paging.insert(QStringLiteral("member"), QStringLiteral("eleves"));
        paging.insert(QStringLiteral("items"), items);
        standIn().pages(QStringLiteral("sw_get_eleve_list"), paging);
    }
    // startPage is an index from 0: 9 asks for page 10 first. Several associations are given in
    // one text, separated by commas.
    static TParamThread param(int startPage = 0, const QString &associations = {})
    {
        TParamThread p;
        p.sStructureNumec = QStringLiteral("S1");
        p.sAssociationNumec = associations;
        p.nStartPage = startPage;
        return p;
    }
    // The worker alone, its signals recorded on its own thread; timeoutMs 0 keeps the setting's.
    TRun runWorker(const TParamThread &p, int timeoutMs = 0)
    {
        TRun run;
        std::mutex m;
        // The list of associations decides the service: empty, the whole structure is asked;
        // otherwise each association in turn.
        TRestThread worker(
            p, p.sAssociationNumec.isEmpty() ? TRestThread::serviceStructure() : TRestThread::serviceAssociation(),
            iAccessDB->localDB());
        worker.setRequestTimeout(timeoutMs);
        // The direct connection runs the lambda at once on the emitting thread. A queued one would
        // need this thread's event loop, which stands still during wait() below.
        QObject::connect(
            &worker, &TRestThread::DisplayLabel, &worker,
            [&](const QString &l) {
                std::lock_guard g(m);
                run.labels << l;
            },
            Qt::DirectConnection);
        QObject::connect(
            &worker, &TRestThread::SetProgressBar, &worker,
            [&](int position, int maximum) {
                std::lock_guard g(m);
                run.progress << qMakePair(position, maximum);
            },
            Qt::DirectConnection);
        worker.start();
        // Once wait() returns the worker no longer runs, so the results and lists are read below
        // without the mutex.
        worker.wait();
        EXPECT_TRUE(worker.Terminated());
        run.result = worker.Result();
        run.stopped = worker.DoStop();
        run.time = worker.getExecutionTime();
        run.sansGenre = worker.elevesSansGenre();
        run.erreurs = worker.elevesErreurs();
        return run;
    }
    // The "page" field of each student-list request, "-" for a count, with the numec asked.
    QStringList asked()
    {
        QStringList out;
        for (const QJsonValue r : standIn().requests()) {
            QString page = QStringLiteral("-"), who;
            for (const auto &[name, value] : wsFields(r)) {
                if (name == QLatin1String("page"))
                    page = value;
                // Takes numec_structure as well as numec_association, so one format serves both
                // kinds of run.
                if (name.startsWith(QLatin1String("numec_")))
                    who = value;
            }
            out << who + QLatin1Char(':') + page;
        }
        return out;
    }
    void linkOldStudent()
    {
        iAccessDB->execSQL(QStringLiteral("INSERT INTO STRUCTURES_ELEVES (FK_STRUCTURES_NUMEC, FK_ELEVES_NUMEC, "
                                          "FLAG_ACTIF) VALUES ('S1', 'PARTI', 1)"));
    }
    bool oldStudentLinked()
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM STRUCTURES_ELEVES WHERE FK_ELEVES_NUMEC = 'PARTI'")) == 1;
    }
    // COUNT on a column skips NULL, so with one structure the result is 1 as soon as the date is
    // set and 0 before.
    bool stamped() { return count(QStringLiteral("SELECT COUNT(DHDI_ELEVES) FROM STRUCTURES")) == 1; }

    TStepClock clock;
    TCancellingWaitBox box;
};

// Students 0 to n-1 of the generator without a gender (every 97th).
int sansGenre(int n)
{
    // Rounds n / 97 up, because index 0 already has no gender: for 300 students the indexes 0, 97,
    // 194 and 291 give 4, and (300 + 96) / 97 is 4. The same formula gives 7 for 600 and 31 for
    // 3000.
    return (n + 96) / 97;
}

TEST_F(ImportTest, ThreeThousandStudentsInTenPagesOnTheWorker)
{
    // 3000 students at 300 a page make the ten pages expected below.
    generated(QStringLiteral("numec_structure"), QStringLiteral("S1"), 3000);
    const TRun run = runWorker(param());
    ASSERT_EQ(run.result, 0) << FGlobalErrorText;
    // One label for the count and one per page. An ASSERT, because the lines below index into the
    // list.
    ASSERT_EQ(run.labels.size(), 11);
    EXPECT_EQ(run.labels.first(), QStringLiteral("Récupération de 3000 élève(s)"));
    // one second per page, nine pages to go
    EXPECT_EQ(run.labels.at(1),
              QStringLiteral("Récupération de 300 sur 3000 élève(s)\r\nTemps restant estimé : 00:00:09"));
    // After page 5, five pages remain at one step of the clock each, hence five seconds.
    EXPECT_EQ(run.labels.at(5),
              QStringLiteral("Récupération de 1500 sur 3000 élève(s)\r\nTemps restant estimé : 00:00:05"));
    EXPECT_EQ(run.labels.last(),
              QStringLiteral("Récupération de 3000 sur 3000 élève(s)\r\nTemps restant estimé : 00:00:00"));
    // the bar runs a page ahead, within its maximum
    EXPECT_EQ(run.progress.first(), qMakePair(0, 3000));
    // The maximum comes with the first signal and the later ones carry -1. After page 1 the
    // position is already 600, the end of page 2; after the last page it stays at 3000 instead of
    // running on to 3300.
    EXPECT_EQ(run.progress.at(1), qMakePair(600, -1));
    EXPECT_EQ(run.progress.last(), qMakePair(3000, -1));
    // Twenty-one steps of the step clock lie between the start and the end of the run.
    EXPECT_EQ(run.time, QStringLiteral("00:00:21"));

    // The count comes first, then each page once and in order: a retry or a skipped page would
    // show.
    QStringList pages{QStringLiteral("S1:-")};
    for (int p = 1; p <= 10; ++p)
        pages << QStringLiteral("S1:%1").arg(p);
    EXPECT_EQ(asked(), pages);
    // Request 0 is the count, so request 1 is the first page. Names, values and order of the
    // fields are all compared.
    EXPECT_EQ(wsFields(standIn().requests().at(1)), (QList<QPair<QString, QString>>{{"login", "zoé@exemple.fr"},
                                                                                    {"password", "secret"},
                                                                                    {"numec_structure", "S1"},
                                                                                    {"tessor_serveur", "prod"},
                                                                                    {"page", "1"},
                                                                                    {"per_page", "300"}}));

    // 3000 less the 31 without a gender: 2969 students, each with one active link to S1.
    const int written = 3000 - sansGenre(3000);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ELEVES")), written);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STRUCTURES_ELEVES WHERE FK_STRUCTURES_NUMEC = 'S1'"
                                   " AND FLAG_ACTIF = 1")),
              written);
    // Every 23rd student has no licence: 3000 / 23 + 1 = 131, counting index 0. Two of them,
    // indexes 0 and 2231 (23 x 97), have no gender either and were not written, which leaves 129.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ELEVES WHERE FK_LICENCES_ID IS NULL")), 3000 / 23 + 1 - 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LICENCES")), written - (3000 / 23 + 1 - 2));
    // The students share their schools, associations and territories, so the counts show that each
    // of these is written once however many students name it.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ETABLISSEMENTS")), 20);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ASSOCIATIONS")), 6);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TERRITOIRES")), 5);
    EXPECT_EQ(queryRows(QStringLiteral("SELECT ID, LIBELLE, LIBELLE_COURT FROM GENRES ORDER BY ID")),
              (QStringList{QStringLiteral("1|Garçon|G"), QStringLiteral("2|Fille|F")}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CATEGORIES")), 8);
    EXPECT_TRUE(stamped());
    // student 1 (index 1): every member
    EXPECT_EQ(queryRows(QStringLiteral(
                  "SELECT NOM, NOM_PATRO, PRENOM, DATE_NAISSANCE, FK_ETABLISSEMENTS_NUMEC, FK_ASSOCIATIONS_NUMEC,"
                  " FK_TERRITOIRES_NUMEC, FK_GENRES_ID, TESSOR_ELEVE_NUMEC, FLAG_EDIT FROM ELEVES"
                  " WHERE NUMEC_ELEVE = 'S1E000002'")),
              QStringList{QStringLiteral("Gérard||Zoé|2009-02-02|ETB002|S1-A2|T2|2|S1E000002|0")});
    // A student may hold several categories, one row each; sorting by the sport makes the order
    // certain.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT FK_CATEGORIES_ID, FK_SPORTS_ID FROM ELEVES_CATEGORIES_SPORTS"
                                       " WHERE FK_ELEVES_NUMEC = 'S1E000003' ORDER BY 2")),
              (QStringList{QStringLiteral("2|6"), QStringLiteral("1|19"), QStringLiteral("3|58")}));
    // One inner list, for the one structure. The ASSERT protects the first() calls that follow.
    ASSERT_EQ(run.sansGenre.size(), 1);
    EXPECT_EQ(run.sansGenre.first().size(), sansGenre(3000));
    EXPECT_EQ(run.sansGenre.first().first(), QStringLiteral("Elève sans genre, non importé : S1E000001 - Lefèvre Zoé"));
    EXPECT_TRUE(run.erreurs.value(0).isEmpty()) << run.erreurs.value(0).join("\n");
}

TEST_F(ImportTest, UnchangedStudentsAreNotWrittenAgain)
{
    generated(QStringLiteral("numec_structure"), QStringLiteral("S1"), 700);
    ASSERT_EQ(runWorker(param()).result, 0);
    // RDB$RECORD_VERSION is Firebird's mark of the transaction that last wrote a row. It changes
    // even when the same values are written again, which comparing the columns would miss.
    const QStringList before =
        queryRows(QStringLiteral("SELECT NUMEC_ELEVE, RDB$RECORD_VERSION FROM ELEVES ORDER BY 1"));
    {
        // Created after the first run, and confined to its own block, so that it counts the second
        // run alone.
        fb::TStatementCounter statements;
        ASSERT_EQ(runWorker(param()).result, 0);
        // The trailing space keeps "ELEVES " from also matching ELEVES_CATEGORIES_SPORTS.
        for (const char *table : {"ELEVES ", "LICENCES ", "STRUCTURES_ELEVES ", "ELEVES_CATEGORIES_SPORTS "}) {
            SCOPED_TRACE(table);
            EXPECT_EQ(statements.count(QStringLiteral("UPDATE OR INSERT INTO ") + QString::fromLatin1(table)), 0);
            EXPECT_EQ(statements.count(QStringLiteral("INSERT INTO ") + QString::fromLatin1(table)), 0);
        }
        // All links were seen again, so there is nothing to remove and no deletion is sent.
        EXPECT_EQ(statements.count(QStringLiteral("DELETE FROM STRUCTURES_ELEVES")), 0);
    }
    EXPECT_EQ(queryRows(QStringLiteral("SELECT NUMEC_ELEVE, RDB$RECORD_VERSION FROM ELEVES ORDER BY 1")), before);

    // a changed student is written, and only him
    iAccessDB->execSQL(QStringLiteral("UPDATE ELEVES SET PRENOM = 'Ancien' WHERE NUMEC_ELEVE = 'S1E000005'"));
    fb::TStatementCounter statements;
    ASSERT_EQ(runWorker(param()).result, 0);
    // One write for 700 students: the run compares each with what the database holds, and only
    // this first name differs.
    EXPECT_EQ(statements.count(QStringLiteral("UPDATE OR INSERT INTO ELEVES ")), 1);
    EXPECT_EQ(queryRows(QStringLiteral("SELECT PRENOM FROM ELEVES WHERE NUMEC_ELEVE = 'S1E000005'")),
              QStringList{QStringLiteral("Zoé")});
}

TEST_F(ImportTest, CancelDuringThePageKeepsThePagesWritten)
{
    generated(QStringLiteral("numec_structure"), QStringLiteral("S1"), 3000, {{QStringLiteral("held_page"), 3}});
    linkOldStudent();
    // 600 students are two pages, so this label arms the press and `held` then delays it until
    // page 3 has been asked. Without that wait the cancel could come before the request, and
    // asked() would end at page 2.
    box.cancelOn = QStringLiteral("Récupération de 600 sur 3000");
    box.held = [this] { return asked().contains(QStringLiteral("S1:3")); };
    QList<bool> enabled;
    bool refilled = false;
    QStringList memo;
    // Keeps the prefix, the number of lines and the first line of each list shown, enough to check
    // below that one list of seven students came.
    setFeedbacksViewer([&](const QString &, const QString &prefix, const QStringList &lines) {
        memo << prefix + QLatin1Char(':') + QString::number(lines.size()) + QLatin1Char(':') + lines.value(0);
    });
    // The first callback receives the enabling and disabling of the caller, the second its refill.
    // The result false means cancelled; a run that failed gives true, as the next test shows.
    const bool result = ImportEleves(param(), true, {[&](bool e) { enabled << e; }, [&] { refilled = true; }});
    // The viewer captures `memo`, a local of this test, so it is taken away before anything else
    // can call it.
    setFeedbacksViewer({});
    EXPECT_FALSE(result);
    EXPECT_TRUE(refilled) << "the pages written show";
    EXPECT_EQ(asked(), (QStringList{"S1:-", "S1:1", "S1:2", "S1:3"}));
    // the page in flight is abandoned at once: the two pages written before stay
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ELEVES")), 600 - sansGenre(600));
    // Two pages were written, and that is recorded as the point to resume from; page 3, asked but
    // abandoned, does not count.
    EXPECT_EQ(getImportElevesReprise(QStringLiteral("S1")), 2);
    // A cancelled run did not see the whole list, so it neither stamps the structure nor removes
    // the link of the student who left.
    EXPECT_FALSE(stamped());
    EXPECT_TRUE(oldStudentLinked());
    // Disabled once at the start and enabled once at the end, on the cancelled path too.
    EXPECT_EQ(enabled, (QList<bool>{false, true}));
    // the box: its title, locked, with its cancel button, gone at the end
    EXPECT_EQ(box.title, QStringLiteral("Appel Tessor"));
    EXPECT_EQ(box.original, QStringLiteral("Récupération des informations des élèves..."));
    EXPECT_TRUE(box.lockedWhileShown);
    EXPECT_TRUE(box.cancelVisible);
    EXPECT_FALSE(box.isLocked);
    EXPECT_EQ(box.nShowCount, 0);
    EXPECT_FALSE(box.onCancel);
    // the students without a gender of the pages kept, then the time used
    EXPECT_EQ(memo,
              QStringList{QStringLiteral("eleve_sans_genre:%1:Elève sans genre, non importé : S1E000001 - Lefèvre Zoé")
                              .arg(sansGenre(600))});
    // said cancelled, never "terminé"
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(" / ");
    // The seconds are left out of the comparison: with the step clock they count the readings made
    // up to the cancel.
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("Import annulé après 00:00:")))
        << dialogs.messages.last();
    EXPECT_TRUE(dialogs.messages.last().endsWith(QStringLiteral(" : les élèves déjà reçus sont conservés.")));
}

TEST_F(ImportTest, APageIsTriedThreeTimes)
{
    struct Case {
        int failTimes;
        bool completes;
    };
    // Two failures leave the third try to succeed; three use up the tries and fail the run.
    for (const Case c : {Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.failTimes);
        // Drops the previous case's requests and settings, since asked() compares the whole log.
        standIn().reset();
        dialogs.messages.clear();
        iAccessDB->execSQL(QStringLiteral("DELETE FROM ELEVES"));
        // The first case stamps the structure; without this the second would find it stamped.
        iAccessDB->execSQL(QStringLiteral("UPDATE STRUCTURES SET DHDI_ELEVES = NULL"));
        generated(QStringLiteral("numec_structure"), QStringLiteral("S1"), 900,
                  {{QStringLiteral("fail_page"), 2}, {QStringLiteral("fail_times"), c.failTimes}});
        bool refilled = false;
        EXPECT_TRUE(ImportEleves(param(), true, {{}, [&] { refilled = true; }})) << "not cancelled";
        // ImportEleves returns true in both cases, so the refill, the stamp and the message are
        // what tell success from failure.
        EXPECT_EQ(refilled, c.completes);
        EXPECT_EQ(stamped(), c.completes);
        if (c.completes) {
            EXPECT_EQ(asked(), (QStringList{"S1:-", "S1:1", "S1:2", "S1:2", "S1:2", "S1:3"}));
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ELEVES")), 900 - sansGenre(900));
            // the end says how many came, how many were kept, and why the others were not
            const QString last = dialogs.messages.last();
            EXPECT_TRUE(last.startsWith(QStringLiteral("Import terminé en : "))) << last.toStdString();
            // Skips the first line, which holds the duration. The rest follows from sansGenre(900)
            // = 10: 900 received, 890 imported, 10 left out.
            EXPECT_EQ(last.section(QStringLiteral("\r\n"), 1),
                      QStringLiteral("900 élèves reçus, %1 importés.\r\n%2 élèves sans genre non importés (liste "
                                     "affichée) : complétez leur genre sur la plateforme, puis mettez à jour les "
                                     "élèves.")
                          .arg(900 - sansGenre(900))
                          .arg(sansGenre(900)));
        } else {
            // the first page stays, for a resumed run
            EXPECT_EQ(asked(), (QStringList{"S1:-", "S1:1", "S1:2", "S1:2", "S1:2"}));
            // Page 1 was committed by itself before page 2 failed: 300 less 4 without a gender,
            // 296 students.
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ELEVES")), 300 - sansGenre(300));
            EXPECT_EQ(dialogs.messages.last(),
                      QStringLiteral("La page 2 sur 3 de la liste des élèves n'a pas pu être lue :\r\n"
                                     "sw_get_eleve_list\r\nMessage du serveur : Erreur du serveur pour la page 2"));
        }
    }
}

TEST_F(ImportTest, OnlyACompleteRunFromTheStartRemovesTheLinksItDidNotSee)
{
    generated(QStringLiteral("numec_structure"), QStringLiteral("S1"), 3000);
    struct Case {
        const char *name;
        int startPage;
        QStringList pages; // after the count
        bool oldLinked;
    };
    // Starting at -1 fetches the same ten pages as starting at 0, yet it counts as a resumed run
    // and keeps the old link. The case from 0 comes last because the link count after the loop
    // needs the old link gone.
    const Case cases[] = {
        {"resumed from index 9", 9, {"S1:10"}, true},
        {"resumed from -1: page 1 on",
         -1,
         {"S1:1", "S1:2", "S1:3", "S1:4", "S1:5", "S1:6", "S1:7", "S1:8", "S1:9", "S1:10"},
         true},
        {"from the start", 0, {"S1:1", "S1:2", "S1:3", "S1:4", "S1:5", "S1:6", "S1:7", "S1:8", "S1:9", "S1:10"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        standIn().reset();
        generated(QStringLiteral("numec_structure"), QStringLiteral("S1"), 3000);
        // Clears the links of the previous case, then puts back the one under test, so each case
        // starts from that single link.
        iAccessDB->execSQL(QStringLiteral("DELETE FROM STRUCTURES_ELEVES"));
        linkOldStudent();
        const TRun run = runWorker(param(c.startPage));
        EXPECT_EQ(run.result, 0);
        EXPECT_EQ(asked(), QStringList{"S1:-"} + c.pages);
        EXPECT_EQ(oldStudentLinked(), c.oldLinked);
    }
    // Exactly the 2969 students imported: the run from the start removed the extra link.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STRUCTURES_ELEVES")), 3000 - sansGenre(3000));
}

TEST_F(ImportTest, EachAssociationIsCountedAndPagedFromItsFirstPage)
{
    generated(QStringLiteral("numec_association"), QStringLiteral("A1"), 400);
    generated(QStringLiteral("numec_association"), QStringLiteral("A2"), 250);
    linkOldStudent();
    // The start index 5 is given on purpose: it has no effect on associations, both of which begin
    // at page 1. 400 students take two pages and 250 take one.
    const TRun run = runWorker(param(5, QStringLiteral("A1,A2")));
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(asked(), (QStringList{"A1:-", "A1:1", "A1:2", "A2:-", "A2:1"}));
    EXPECT_EQ(run.labels.first(), QStringLiteral("Récupération de 400 élève(s) de A1"));
    EXPECT_TRUE(run.labels.contains(QStringLiteral("Récupération de 250 élève(s) de A2")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ELEVES WHERE FK_ASSOCIATIONS_NUMEC = 'A2'")),
              250 - sansGenre(250));
    // 395 of A1, 247 of A2, and the old link still there: 643.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STRUCTURES_ELEVES WHERE FK_STRUCTURES_NUMEC = 'S1'")),
              400 - sansGenre(400) + 250 - sansGenre(250) + 1);
    EXPECT_TRUE(oldStudentLinked()) << "an association's run removes no link";
    EXPECT_TRUE(stamped());
    EXPECT_EQ(run.sansGenre.size(), 2);

    // a failing association fails the run, whatever comes after it
    standIn().reset();
    iAccessDB->execSQL(QStringLiteral("UPDATE STRUCTURES SET DHDI_ELEVES = NULL"));
    // The refusal meets the first request, A1's count, so A1 is not paged. A2 is still imported,
    // but the run's result remains -1 and the structure is not stamped.
    standIn().answer(QStringLiteral("sw_get_eleve_list"), wsStatus(7, QStringLiteral("Association inconnue")));
    generated(QStringLiteral("numec_association"), QStringLiteral("A2"), 250);
    const TRun failed = runWorker(param(0, QStringLiteral("A1,A2")));
    EXPECT_EQ(failed.result, -1);
    EXPECT_EQ(asked(), (QStringList{"A1:-", "A2:-", "A2:1"}));
    EXPECT_FALSE(stamped());
}

TEST_F(ImportTest, CountsThatGiveNothingToImport)
{
    struct Case {
        const char *name;
        QJsonObject count; // the count's answer
        int result;
        QString message; // FGlobalErrorText after a failure
        bool complete;   // stamped, links not seen removed
    };
    // An absent total, a total of 0 and the status -2 all mean an empty list and complete the run,
    // removing the old link. A negative or non-numeric total is a malformed answer and fails it:
    // reading it as 0 would empty the structure by mistake.
    const Case cases[] = {
        {"total absent", wsStatus(0), 0, {}, true},
        {"total 0", wsStatus(0, {}, {{"total", 0}}), 0, {}, true},
        {"the empty-list status", wsStatus(-2), 0, {}, true},
        {"negative total", wsStatus(0, {}, {{"total", -3}}), -1,
         "La réponse de la plateforme n'est pas dans le format attendu : réessayez plus tard", false},
        {"total abc", wsStatus(0, {}, {{"total", "abc"}}), -1,
         "La réponse de la plateforme n'est pas dans le format attendu : réessayez plus tard", false},
        {"server message", wsStatus(4, QStringLiteral("Refusé")), -1, "Message du serveur : Refusé", false},
        {"an error page of the platform", wsRaw(QStringLiteral("Bad Gateway"), 502), -1,
         "a répondu par une erreur (HTTP 502 Bad Gateway) : rien n'a été enregistré pour cette requête.", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        standIn().reset();
        iAccessDB->execSQL(QStringLiteral("UPDATE STRUCTURES SET DHDI_ELEVES = NULL"));
        iAccessDB->execSQL(QStringLiteral("DELETE FROM STRUCTURES_ELEVES"));
        linkOldStudent();
        standIn().answer(QStringLiteral("sw_get_eleve_list"), c.count);
        const TRun run = runWorker(param());
        EXPECT_EQ(run.result, c.result);
        // A count that fails is not asked again, unlike a page, and no page follows it.
        EXPECT_EQ(asked(), QStringList{"S1:-"});
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(FGlobalErrorText.contains(c.message)) << FGlobalErrorText;
        }
        EXPECT_EQ(stamped(), c.complete);
        // The link goes exactly when the run is complete, together with the stamp.
        EXPECT_EQ(oldStudentLinked(), !c.complete);
    }
    // a total far above what comes: the first empty page fails the run
    standIn().reset();
    // An empty page ends the run at its first occurrence: page 1 is asked once, not three times,
    // and the billion announced sets off no long series of requests.
    students({}, {{QStringLiteral("total"), 1e9}});
    const TRun run = runWorker(param());
    EXPECT_EQ(run.result, -1);
    EXPECT_EQ(asked(), (QStringList{"S1:-", "S1:1"}));
    // The total travels as 1e9 in JSON and must be shown in full digits, not as an exponent.
    EXPECT_EQ(run.labels.first(), QStringLiteral("Récupération de 1000000000 élève(s)"));
}

// ---- Bad input: each case on an empty set of students

QJsonObject baseEleve(const QList<QPair<QString, QJsonValue>> &changes = {})
{
    // A complete and valid student, from which each case changes as little as it needs. The genre
    // is 2 and the licence is given by its platform id, 5001.
    QJsonObject e{
        {QStringLiteral("numec"), QStringLiteral("B1")},
        {QStringLiteral("nom"), QStringLiteral("Durand")},
        {QStringLiteral("prenom_usuel"), QStringLiteral("Léa")},
        {QStringLiteral("nom_patro"), QString()},
        {QStringLiteral("date_naissance"), QStringLiteral("20100304")},
        {QStringLiteral("etablissement"),
         QJsonObject{{"numec", "ETB1"}, {"nom", "Collège"}, {"ville", "Créteil"}, {"code_rne", "0941X"}}},
        {QStringLiteral("association"),
         QJsonObject{{"numec", "AS1"}, {"nom", "AS"}, {"ville", "Créteil"}, {"sigle", "ASC"}}},
        {QStringLiteral("territoire"), QJsonObject{{"numec", "T1"}, {"nom", "Val-de-Marne"}}},
        {QStringLiteral("genre"), QJsonObject{{"id", 2}, {"libelle", "Fille"}, {"libelle_court", "F"}}},
        {QStringLiteral("licence"), QJsonObject{{"id", 5001}, {"numero", "L5001"}}},
        {QStringLiteral("categories"),
         QJsonArray{QJsonObject{{"id", 3}, {"sport_id", 58}, {"libelle", "MF"}, {"libelle_long", "Minime fille"}}}},
    };
    // An undefined value removes the member and any other replaces it whole: a sub-object given
    // here is not merged with the default one. A JSON null is not undefined, so it stays in the
    // object as null.
    for (const auto &[member, value] : changes)
        if (value.isUndefined())
            e.remove(member);
        else
            e.insert(member, value);
    return e;
}

// Given as a change to baseEleve, it removes the member; the tests use it for an absent field, as
// opposed to a null one.
const QJsonValue kAbsentMember(QJsonValue::Undefined);

TEST_F(ImportTest, BadStudentsGiveTheirOutcomeNeverACrash)
{
    // An accented letter takes two bytes in UTF-8, so the expected length of 255 shows that the
    // cut counts characters, not bytes.
    const QString longText(300, QChar(0x00e9));
    const QString longNumec(150, QLatin1Char('N'));
    // The licence is shown by its number through a sub-select, because its ID comes from a
    // generator and cannot be predicted from one case to the next.
    const QString eleve = QStringLiteral("SELECT NUMEC_ELEVE, NOM, PRENOM, DATE_NAISSANCE, FK_ETABLISSEMENTS_NUMEC,"
                                         " FK_ASSOCIATIONS_NUMEC, FK_TERRITOIRES_NUMEC, FK_GENRES_ID,"
                                         " (SELECT NUMERO FROM LICENCES WHERE ID = FK_LICENCES_ID) FROM ELEVES");
    // The three counts are joined as text: "111" means one school, one association and one
    // territory.
    const QString refs = QStringLiteral("SELECT (SELECT COUNT(*) FROM ETABLISSEMENTS) || (SELECT COUNT(*) FROM "
                                        "ASSOCIATIONS) || (SELECT COUNT(*) FROM TERRITOIRES) FROM RDB$DATABASE");
    const QString links = QStringLiteral("SELECT FK_ELEVES_NUMEC FROM STRUCTURES_ELEVES");
    const QString categories = QStringLiteral("SELECT FK_ELEVES_NUMEC, FK_CATEGORIES_ID, FK_SPORTS_ID"
                                              " FROM ELEVES_CATEGORIES_SPORTS");
    struct Check {
        QString sql;
        QStringList rows;
    };
    // `before` is imported by a run of its own, so that a case can show what a second import does
    // to values already held. An empty `sansGenre` or `erreur` means that the list must be empty.
    struct Case {
        const char *name;
        QJsonArray before; // imported first
        QJsonArray eleves;
        QList<Check> checks;
        QString sansGenre, erreur; // the first line of each list, if any
        QString setup = {};        // run before the import
    };
    const QString full = QStringLiteral("B1|Durand|Léa|2010-03-04|ETB1|AS1|T1|2|L5001");
    // What the cases fix: a student without a gender is not written, but his school, association
    // and territory are. A licence id of 0 gives no licence and does not take away the one held. A
    // changed licence number updates the row in place. An invalid date refuses the student,
    // whereas texts that are too long are cut and malformed sub-objects read as absent.
    const QList<Case> cases = {
        {"a student twice in a page",
         {},
         {baseEleve(), baseEleve()},
         {{eleve, {full}}, {links, {"B1"}}, {categories, {"B1|3|58"}}, {"SELECT COUNT(*) FROM LICENCES", {"1"}}},
         {},
         {}},
        {"gender 0: listed, its school, association and territory written",
         {},
         {baseEleve({{"genre", QJsonObject{{"id", 0}}}})},
         {{eleve, {}}, {refs, {"111"}}, {links, {}}, {"SELECT COUNT(*) FROM LICENCES", {"0"}}},
         "Elève sans genre, non importé : B1 - Durand Léa",
         {}},
        {"gender absent",
         {},
         {baseEleve({{"genre", kAbsentMember}})},
         {{eleve, {}}, {refs, {"111"}}},
         "Elève sans genre, non importé : B1 - Durand Léa",
         {}},
        {"licence id 0 and no licence held: none",
         {},
         {baseEleve({{"licence", QJsonObject{{"id", 0}, {"numero", "L0"}}}})},
         {{eleve, {"B1|Durand|Léa|2010-03-04|ETB1|AS1|T1|2|NULL"}}, {"SELECT COUNT(*) FROM LICENCES", {"0"}}},
         {},
         {}},
        {"licence id 0: the licence held stays",
         {baseEleve()},
         {baseEleve({{"licence", QJsonObject{{"id", 0}, {"numero", "L0"}}}})},
         {{eleve, {full}}},
         {},
         {}},
        {"a licence whose number changed",
         {baseEleve()},
         {baseEleve({{"licence", QJsonObject{{"id", 5001}, {"numero", "L5001-B"}}}})},
         {{eleve, {"B1|Durand|Léa|2010-03-04|ETB1|AS1|T1|2|L5001-B"}}, {"SELECT COUNT(*) FROM LICENCES", {"1"}}},
         {},
         {}},
        {"birth date 20231345: the student refused, not stored born on 30/12/1899",
         {},
         {baseEleve({{"date_naissance", "20231345"}})},
         {{"SELECT DATE_NAISSANCE FROM ELEVES", {}}},
         {},
         "Elève B1 refusé : Le champ \"date_naissance\" n'est pas une date AAAAMMJJ (\"20231345\")"},
        {"birth date of nine digits: the student refused, not stored born on 30/12/1899",
         {},
         {baseEleve({{"date_naissance", "201003041"}})},
         {{"SELECT DATE_NAISSANCE FROM ELEVES", {}}},
         {},
         "Elève B1 refusé : Le champ \"date_naissance\" n'est pas une date AAAAMMJJ (\"201003041\")"},
        {"missing sub-objects",
         {},
         {baseEleve({{"etablissement", kAbsentMember},
                     {"association", QJsonObject()},
                     {"territoire", "T1"},
                     {"licence", kAbsentMember},
                     {"categories", QJsonObject()}})},
         {{eleve, {"B1|Durand|Léa|2010-03-04|NULL|NULL|NULL|2|NULL"}}, {links, {"B1"}}, {categories, {}}},
         {},
         {}},
        {"names of 300 characters cut to their column",
         {},
         {baseEleve({{"nom", longText}, {"prenom_usuel", longText}})},
         {{"SELECT CHAR_LENGTH(NOM), CHAR_LENGTH(PRENOM) FROM ELEVES", {"255|255"}}},
         {},
         {}},
        {"quotes and % in numecs",
         {},
         {baseEleve({{"numec", "O'Brien%_1"}, {"etablissement", QJsonObject{{"numec", "E'1%"}}}})},
         {{"SELECT NUMEC_ELEVE, FK_ETABLISSEMENTS_NUMEC FROM ELEVES", {"O'Brien%_1|E'1%"}}, {links, {"O'Brien%_1"}}},
         {},
         {}},
        {"numbers sent as strings, and a numec as a number",
         {},
         {baseEleve({{"numec", 12345},
                     {"genre", QJsonObject{{"id", "2"}}},
                     {"licence", QJsonObject{{"id", "5001"}, {"numero", 5001}}},
                     {"categories", QJsonArray{QJsonObject{{"id", "3"}, {"sport_id", "58"}}}}})},
         {{eleve, {"12345|Durand|Léa|2010-03-04|ETB1|AS1|T1|2|5001"}}, {categories, {"12345|3|58"}}},
         {},
         {}},
        {"categories that are not",
         {},
         {baseEleve({{"categories", QJsonArray{QJsonObject{{"id", 0}}, QJsonObject{{"sport_id", 58}},
                                               QJsonValue(QStringLiteral("x"))}}})},
         {{eleve, {full}}, {categories, {}}},
         {},
         {}},
        {"no numec: listed, nothing written",
         {},
         {baseEleve({{"numec", kAbsentMember}})},
         {{eleve, {}}, {links, {}}},
         {},
         "Elève sans numec : Durand Léa"},
        {"a numec longer than its column is cut to it",
         {},
         {baseEleve({{"numec", longNumec}}), baseEleve({{"numec", "B2"}})},
         {{"SELECT NUMEC_ELEVE FROM ELEVES ORDER BY 1", {"B2", longNumec.left(100)}}},
         {},
         {}},
        {"a row the database refuses: listed, the page goes on",
         {},
         {baseEleve(), baseEleve({{"numec", "B2"}})},
         {{"SELECT NUMEC_ELEVE FROM ELEVES", {"B2"}}, {links, {"B2"}}},
         {},
         "Erreur insertOrUpdateLicence (élève B1) : ",
         // a licence where the generator's next value points
         "INSERT INTO LICENCES (ID, NUMERO) VALUES (GEN_ID(GEN_LICENCES, 0) + 1, 'occupé')"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // STRUCTURES is not in the list: S1 must remain for the next run.
        for (const char *table : {"STRUCTURES_ELEVES", "ELEVES_CATEGORIES_SPORTS", "ELEVES", "LICENCES",
                                  "ETABLISSEMENTS", "ASSOCIATIONS", "TERRITOIRES", "GENRES", "CATEGORIES"})
            iAccessDB->execSQL(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        // After the clean-up, which would wipe it, and before the import. GEN_ID with a step of 0
        // reads the generator without advancing it, so the row occupies the next id: B1's licence
        // collides with it, and B2's takes the one after.
        if (!c.setup.isEmpty())
            iAccessDB->execSQL(c.setup);
        if (!c.before.isEmpty()) {
            students(c.before);
            // A run of its own with its own memory of the database, so the second run below reads
            // these rows back rather than remembering them.
            ASSERT_EQ(runWorker(param()).result, 0);
        }
        students(c.eleves);
        const TRun run = runWorker(param());
        // No bad student fails the run: what cannot be imported goes to a list, and the result
        // stays 0 in each case.
        EXPECT_EQ(run.result, 0) << FGlobalErrorText;
        for (const Check &check : c.checks)
            EXPECT_EQ(queryRows(check.sql), check.rows) << check.sql;
        // value(0) on an empty list gives an empty text, which matches the cases that expect no
        // such student.
        EXPECT_EQ(run.sansGenre.value(0).value(0), c.sansGenre);
        // Any text starts with an empty one, so the second condition is needed: it fails a case
        // that expects no error but got one.
        EXPECT_TRUE(run.erreurs.value(0).value(0).startsWith(c.erreur) &&
                    (c.erreur.isEmpty() == run.erreurs.value(0).isEmpty()))
            << run.erreurs.value(0).join(" / ");
    }
}

// Rows already held that the run's identifiers do not find by the platform's
// numec are updated in place, never inserted a second time nor refused.
TEST_F(ImportTest, RowsHeldUnderTheSameKeysAreUpdatedNotRefused)
{
    struct Case {
        const char *name;
        QString before; // the row the database holds
        QString check;
        QString after;
    };
    // The first row has no platform numec, so a search by that numec misses it although its own
    // key is B1. The import must take it over: names replaced, platform numec filled in, FLAG_EDIT
    // back from 1 to 0. The second link is switched from inactive to active.
    const Case cases[] = {
        {"a student made on this workstation",
         "INSERT INTO ELEVES (NUMEC_ELEVE, NOM, PRENOM, FLAG_EDIT) VALUES ('B1', 'Ancien', 'Nom', 1)",
         "SELECT NOM, PRENOM, TESSOR_ELEVE_NUMEC, FLAG_EDIT FROM ELEVES", "Durand|Léa|B1|0"},
        {"an inactive link",
         "INSERT INTO STRUCTURES_ELEVES (FK_STRUCTURES_NUMEC, FK_ELEVES_NUMEC, FLAG_ACTIF) VALUES ('S1', 'B1', 0)",
         "SELECT FK_ELEVES_NUMEC, FLAG_ACTIF FROM STRUCTURES_ELEVES", "B1|1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        standIn().reset();
        for (const char *table : {"STRUCTURES_ELEVES", "ELEVES_CATEGORIES_SPORTS", "ELEVES", "LICENCES"})
            iAccessDB->execSQL(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        iAccessDB->execSQL(c.before);
        students({baseEleve()});
        const TRun run = runWorker(param());
        EXPECT_EQ(run.result, 0) << FGlobalErrorText;
        EXPECT_TRUE(run.erreurs.value(0).isEmpty()) << run.erreurs.value(0).join(" / ");
        // Comparing with a list of one row also proves that no second row was inserted beside the
        // held one.
        EXPECT_EQ(queryRows(c.check), QStringList{c.after});
    }
}

TEST_F(ImportTest, APageTheDatabaseCannotTakeLeavesNothingBehind)
{
    students({baseEleve(), baseEleve({{"numec", "B2"}})});
    // A missing table is a fault of the database, not of one student. It fails the page and the
    // run, where a single refused row would be listed and passed over.
    dropTable(QStringLiteral("ELEVES_CATEGORIES_SPORTS"));
    const TRun run = runWorker(param());
    EXPECT_EQ(run.result, -1);
    EXPECT_TRUE(FGlobalErrorText.contains(QStringLiteral("ELEVES_CATEGORIES_SPORTS"))) << FGlobalErrorText;
    // The school and the students share the page's transaction, so none of them may remain, even
    // those written before the fault.
    for (const char *table : {"ELEVES", "ETABLISSEMENTS", "STRUCTURES_ELEVES", "LICENCES"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(table)), 0) << table;
    EXPECT_FALSE(stamped());
}

TEST_F(ImportTest, PagesThatDoNotHoldTheAnnouncedStudentsFailTheRunAndRemoveNothing)
{
    // The answer to the count: two students announced, hence one page.
    const QJsonObject total2 = wsStatus(0, {}, {{"total", 2}});
    // An undefined argument leaves the "eleves" member out altogether; a null one is sent as null.
    // The two cases must end alike.
    const auto page = [](const QJsonValue &eleves) {
        return eleves.isUndefined() ? wsStatus(0, {}, {{"total", 2}})
                                    : wsStatus(0, {}, {{"total", 2}, {"eleves", eleves}});
    };
    const QString malformed = QStringLiteral("La page 1 sur 1 de la liste des élèves n'a pas pu être lue :\r\nLa "
                                             "réponse n'est pas dans le format attendu");
    struct Case {
        const char *name;
        QList<QJsonObject> answers; // the count, then pages
        QJsonObject paging;         // the pages after the answers, if any
        QString message;            // the start of the message
        int written;                // students written (the pages before the fault stay)
    };
    // A malformed page is tried three times, hence three copies after the count. An empty page
    // stops the run at once. In the last case each page is good, but 300 + 150 makes 450 for 600
    // announced: the shortfall shows in the sum at the end, after both pages were written.
    const QList<Case> cases = {
        {"an empty page",
         {},
         {{"total", 600}, {"items", QJsonArray()}},
         "La mise à jour des élèves est interrompue : la page 1 sur 2 ne contient aucun élève alors que la "
         "plateforme en annonce 600.",
         0},
        {"the empty-list status on a page",
         {},
         {{"total", 2}, {"items", QJsonArray()}, {"past_end", "code-2"}},
         "La mise à jour des élèves est interrompue : la page 1 sur 1 ne contient aucun élève",
         0},
        {"no student member",
         {total2, page(kAbsentMember), page(kAbsentMember), page(kAbsentMember)},
         {},
         malformed,
         0},
        {"a null student member",
         {total2, page(QJsonValue()), page(QJsonValue()), page(QJsonValue())},
         {},
         malformed,
         0},
        {"an object for the students",
         {total2, page(QJsonObject{{"B1", baseEleve()}}), page(QJsonObject{{"B1", baseEleve()}}),
          page(QJsonObject{{"B1", baseEleve()}})},
         {},
         malformed,
         0},
        {"the second page of three empty",
         {},
         {{"total", 900}, {"generate", "eleves"}, {"count", 300}, {"prefix", "S1"}},
         "La mise à jour des élèves est interrompue : la page 2 sur 3 ne contient aucun élève alors que la "
         "plateforme en annonce 900.",
         300 - sansGenre(300)},
        {"a last page shorter than announced",
         {},
         {{"total", 600}, {"generate", "eleves"}, {"count", 450}, {"prefix", "S1"}},
         "La mise à jour des élèves est incomplète : la plateforme en annonçait 600, 450 ont été reçus.",
         450 - sansGenre(450)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        standIn().reset();
        for (const char *table : {"STRUCTURES_ELEVES", "ELEVES_CATEGORIES_SPORTS", "ELEVES"})
            iAccessDB->execSQL(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        linkOldStudent();
        if (!c.answers.isEmpty())
            standIn().answers(QStringLiteral("sw_get_eleve_list"), c.answers);
        if (!c.paging.isEmpty()) {
            // The case is const, so the member name is added to a copy.
            QJsonObject paging = c.paging;
            paging.insert(QStringLiteral("member"), QStringLiteral("eleves"));
            standIn().pages(QStringLiteral("sw_get_eleve_list"), paging);
        }
        dialogs.messages.clear();
        bool refilled = false;
        // True because the run failed without being cancelled; the caller is not refilled, and the
        // message carries the reason.
        EXPECT_TRUE(ImportEleves(param(), true, {{}, [&] { refilled = true; }}));
        EXPECT_FALSE(refilled);
        ASSERT_FALSE(dialogs.messages.isEmpty());
        EXPECT_TRUE(dialogs.messages.last().startsWith(c.message)) << dialogs.messages.last();
        EXPECT_FALSE(stamped());
        EXPECT_TRUE(oldStudentLinked());
        // Pages before the fault stay written: 296 students after one good page, 445 after the
        // short run.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ELEVES")), c.written);
    }
}

TEST_F(ImportTest, AResumeGoesOnFromWhatTheInterruptedRunWroteAndStampsOnlyAtTheLastPage)
{
    // other runs' students in the structure: they must not move the resume point
    for (int i = 0; i < 700; ++i)
        iAccessDB->execSQL(QStringLiteral("INSERT INTO STRUCTURES_ELEVES (FK_STRUCTURES_NUMEC, FK_ELEVES_NUMEC, "
                                          "FLAG_ACTIF) VALUES ('S1', ?, 1)"),
                           {QStringLiteral("AUTRE%1").arg(i)});
    // With page 4 held and the cancel set for the label at 900, exactly three pages are written
    // when the run stops.
    generated(QStringLiteral("numec_structure"), QStringLiteral("S1"), 3000, {{QStringLiteral("held_page"), 4}});
    box.cancelOn = QStringLiteral("Récupération de 900 sur 3000");
    box.held = [this] { return asked().contains(QStringLiteral("S1:4")); };
    EXPECT_FALSE(ImportEleves(param(), true));
    EXPECT_FALSE(stamped());
    // The point comes from the pages written, not from the number of links: the 700 links added
    // above would have given another figure.
    const int recorded = getImportElevesReprise(QStringLiteral("S1"));
    EXPECT_EQ(recorded, 3) << "three pages written";

    struct Case {
        const char *name;
        int start;
        QStringList pages; // after the count
        int result;
        bool stamped;
    };
    // A start index of 10 would mean page 11 of 10: only the count is asked and the run fails
    // instead of passing for complete. Starting at recorded - 1 = 2 asks page 3 again, the last
    // one written, then goes on to page 10 and stamps.
    const Case cases[] = {
        // past the last page: nothing fetched, nothing complete
        {"past the last page", 10, {}, -1, false},
        {"from the recorded page",
         recorded - 1,
         {"S1:3", "S1:4", "S1:5", "S1:6", "S1:7", "S1:8", "S1:9", "S1:10"},
         0,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        standIn().reset();
        generated(QStringLiteral("numec_structure"), QStringLiteral("S1"), 3000);
        const TRun run = runWorker(param(c.start));
        EXPECT_EQ(run.result, c.result) << FGlobalErrorText;
        EXPECT_EQ(asked(), QStringList{"S1:-"} + c.pages);
        EXPECT_EQ(stamped(), c.stamped);
    }
    // The first two pages date from the interrupted run and the others from the resumed one; page
    // 3 came twice without doubling its students.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ELEVES")), 3000 - sansGenre(3000));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STRUCTURES_ELEVES WHERE FK_ELEVES_NUMEC STARTING 'AUTRE'")),
              700)
        << "a resumed run removes no link";
    // A completed import leaves no point to resume from, which reads as -1.
    EXPECT_EQ(getImportElevesReprise(QStringLiteral("S1")), -1);
}

// Answers of the platform as they may come: a page is written only when it is
// a whole list, and a run removes and stamps only when it got what it announced.
TEST_F(ImportTest, FuzzedPagesAreWrittenOnlyWholeAndNeverRemoveNorStampOtherwise)
{
    QJsonObject page{{"status", QJsonObject{{"code", 0}, {"message", "OK"}}},
                     {"total", 3},
                     {"eleves", QJsonArray{baseEleve(), baseEleve({{"numec", "B2"}, {"licence", kAbsentMember}}),
                                           baseEleve({{"numec", "B3"}, {"licence", kAbsentMember}})}}};
    // Compact output matters: the replacements below look for texts such as "total":3 without any
    // space.
    const QByteArray valid = QJsonDocument(page).toJson(QJsonDocument::Compact);
    // Replacements aimed at what the import checks: the total's type and range, the shape of the
    // list, a name of 200000 characters, the status code and a date of the wrong type. A total of
    // 301 announces a second page that the served body cannot match.
    TFuzz fuzz(valid, {
                          {"\"total\":3", "\"total\":1e15"},
                          {"\"total\":3", "\"total\":\"abc\""},
                          {"\"total\":3", "\"total\":-1"},
                          {"\"total\":3", "\"total\":301"},
                          {"\"eleves\":[", "\"eleves\":null,\"x\":["},
                          {"\"eleves\":[", "\"eleves\":{\"a\":["},
                          {"\"nom\":\"Durand\"", "\"nom\":\"" + TFuzz::huge(200000, 'x') + "\""},
                          {"\"id\":2", "\"id\":\"deux\""},
                          {"\"code\":0", "\"code\":-2"},
                          {"\"date_naissance\":\"20100304\"", "\"date_naissance\":[]"},
                      });
    const auto served = [](const QByteArray &body) { return wsRaw(QString::fromUtf8(body)); };
    const auto eleves = [] { return count(QStringLiteral("SELECT COUNT(*) FROM ELEVES")); };
    // the database as before the first variant, put back only when a variant changed it
    const auto reset = [&] {
        // Skips the deletions when the last variant changed nothing.
        if (eleves() == 0 && oldStudentLinked() && !stamped())
            return;
        for (const char *table : {"STRUCTURES_ELEVES", "ELEVES_CATEGORIES_SPORTS", "ELEVES"})
            iAccessDB->execSQL(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        iAccessDB->execSQL(QStringLiteral("UPDATE STRUCTURES SET DHDI_ELEVES = NULL"));
        linkOldStudent();
    };
    linkOldStudent();
    // Most variants go straight to the client, a count and one page, which avoids starting a
    // worker for each. It uses the same user as the worker would.
    TdataModuleApiRest client;
    client.setTimeout(10000);
    client.setUtilisateur(igUtilisateur.data);
    client.sw_GetEleves_List_Start();
    // 208 variants, of which each sixteenth gets a whole run: 13 runs.
    for (int i = 0; i < 208; ++i) {
        const TFuzz::TVariant v = fuzz.next();
        SCOPED_TRACE(QStringLiteral("variante %1 : ").arg(i).toStdString() + v.describe().toStdString());
        reset();
        // what the client receives: the stand-in serves text
        const QJsonDocument doc = QJsonDocument::fromJson(QString::fromUtf8(v.data).toUtf8());
        // The expectations are worked out from the body itself, so no variant needs a prepared
        // outcome: whether it holds a list, and whether it announces at least one student.
        const bool aList = doc.isObject() && doc.object().value(QStringLiteral("eleves")).isArray();
        const bool announced = doc.isObject() && doc.object().value(QStringLiteral("total")).toDouble() >= 1;
        const bool wholeRun = i % 16 == 0;
        if (wholeRun) {
            // answers left by a run that asked fewer pages go
            standIn().reset();
            // One answer for the count and three for the tries of a page.
            standIn().answers(QStringLiteral("sw_get_eleve_list"),
                              {served(v.data), served(v.data), served(v.data), served(v.data)});
        } else {
            standIn().answers(QStringLiteral("sw_get_eleve_list"), {served(v.data), served(v.data)});
        }
        if (wholeRun) {
            // the whole run, now and then: no stamp nor removal unless complete
            const TRun run = runWorker(param());
            // Answers left in the queue would otherwise be served to the next variant and shift
            // all that follow.
            standIn().reset(); // the answers it did not ask for
            // A run may succeed without a list only when no student was announced, which is an
            // empty but complete import. In each other case the stamp and the old link must be as
            // before.
            if (run.result == 0 && stamped()) {
                EXPECT_TRUE(aList || !announced) << "students announced, none given";
                EXPECT_FALSE(oldStudentLinked());
            } else {
                EXPECT_FALSE(stamped());
                EXPECT_TRUE(oldStudentLinked()) << "nothing removed";
            }
        } else {
            EXPECT_GE(client.sw_GetEleves_ListCount(QStringLiteral("S1"), QString(), false, 0), -1);
            // A new memory for each variant, because reset() may have deleted the rows an older
            // one would still remember.
            TIdentifiants cache(*iAccessDB);
            int n = 0;
            const bool ok = client.sw_GetEleves_ListPage(QStringLiteral("S1"), QString(), 1, false, cache, false, &n);
            // A page reported as read without holding a list may not have counted any student.
            EXPECT_TRUE(!ok || aList || n == 0);
        }
        if (!aList) {
            EXPECT_EQ(eleves(), 0) << "nothing written";
        }
        // The body holds three students, so more rows would mean that a damaged one was written
        // under several keys.
        EXPECT_LE(eleves(), 3);
        // The huge name must be cut to its column like any other.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ELEVES WHERE CHAR_LENGTH(NOM) > 255")), 0);
    }
}

TEST_F(ImportTest, APageThatNeverAnswersFailsAfterTheTimeOutAndSaysSo)
{
    // the time-out runs on the held page alone: the count and the first page come however slow the machine
    TStandIn::timeOutOnly([](const QString &service, const QList<QPair<QString, QString>> &fields) {
        // The predicate picks the one request whose time-out may run out: a student list with page
        // = 2.
        return service == QLatin1String("sw_get_eleve_list") &&
               fields.contains(qMakePair(QStringLiteral("page"), QStringLiteral("2")));
    });
    // Short enough for a test, and a whole second, so that the message reads "1 s".
    constexpr int timeOutMs = 1000;
    generated(QStringLiteral("numec_structure"), QStringLiteral("S1"), 600, {{QStringLiteral("held_page"), 2}});
    linkOldStudent();
    const TRun run = runWorker(param(), timeOutMs);
    EXPECT_EQ(run.result, -1);
    EXPECT_EQ(FGlobalErrorText, QStringLiteral("La page 2 sur 2 de la liste des élèves n'a pas pu être lue :\r\n"
                                               "Le serveur 127.0.0.1 n'a pas répondu dans le délai de 1 s : la "
                                               "requête a été abandonnée."));
    // A time-out counts as a failed try like a server error, so page 2 is asked three times before
    // the run gives up.
    EXPECT_EQ(asked(), (QStringList{"S1:-", "S1:1", "S1:2", "S1:2", "S1:2"})) << "the page tried three times";
    EXPECT_FALSE(stamped());
    EXPECT_TRUE(oldStudentLinked());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ELEVES")), 300 - sansGenre(300)) << "the first page stays";
}

TEST_F(ImportTest, DebugModeWritesThePageTimingsForTheOwnerOnly)
{
    // Switched on for this one run and off before the file is read, so that later tests write no
    // timings.
    igSession.mode_debug = true;
    generated(QStringLiteral("numec_structure"), QStringLiteral("S1"), 450);
    ASSERT_EQ(runWorker(param()).result, 0);
    igSession.mode_debug = false;
    QFile f(GetCommonAppDataDirectoryLogs() + QStringLiteral("debug/sw_get_eleve_tick_count.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Masks the rights of the group and of others and expects none of them: the owner alone may
    // read or write the file.
    EXPECT_EQ(f.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Four lines of headings, then one line per page: 450 students make two pages, so the last
    // line starts with "2;". SkipEmptyParts drops the empty text after the final line end.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.at(0), QStringLiteral(";IDENTIFIANTS;Eleves;Licences;Catégories;Globale;"));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral(";;")));
    EXPECT_TRUE(lines.at(3).startsWith(QStringLiteral("PAGE;time_format_output_after_call_ws;")));
    EXPECT_EQ(lines.at(4).split(QLatin1Char(';')).size(), 14);
    EXPECT_TRUE(lines.at(5).startsWith(QStringLiteral("2;")));
}

} // namespace

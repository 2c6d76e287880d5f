/*
 * Imports the platform's student list into the local database, page by page, on two threads.
 * ImportEleves starts a TRestThread worker and stays on the calling thread, where it feeds the
 * wait box until the worker ends. The worker asks for the count, then loops in GetEleves, writing
 * one page while a TPlatformThread fetches the next. Both threads share FGlobalErrorText, so
 * GetEleves uses it only once the pending fetch is over. Each step calls begin, then fetch, then
 * written after each stored page; unseen links are removed only after a complete run from the
 * first page.
 */
#include "exchange/uRestThread.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aEleves.h"
#include "core/aStructures.h"
#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uGetTextTools.h"
#include "core/uWaitBox.h"
#include "exchange/dmApiRest.h"
#include "exchange/uIdentifiants.h"

#include <QScopeGuard>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <stdexcept>
#include <type_traits>

// Negative durations count as 0, fractions of a second are dropped and hours do not wrap at 24:
// 90061000 ms gives "25:01:01".
QString msecToHHMMSS(qint64 ms)
{
    const qint64 s = std::max<qint64>(ms, 0) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

const QString &TRestThread::serviceStructure()
{
    static const QString s = QStringLiteral("sw_GetEleves_List");
    return s;
}

const QString &TRestThread::serviceAssociation()
{
    static const QString s = QStringLiteral("sw_GetEleves_List_Association");
    return s;
}

namespace {

// Outcome of one fetch: ok false is a failed request, ok with no student a page past the data;
// page is filled only when students came.
struct TFetchedPage {
    bool ok = false;
    int eleves = 0; // 0 past the data
    TElevesPage page;
};

} // namespace

// The pages of the student list fetched and read on a thread of its own while
// the worker writes the page before. The requests leave as the worker alone
// would send them: page p + 1 once page p came with students and page p - 1
// is written. The thread never touches the database; what a fetch leaves in
// FGlobalErrorText is read once it is over.
class TPlatformThread : public QThread {
public:
    // The base address, platform environment and time-out as the worker has them.
    TPlatformThread(const rUtilisateur &utilisateur, const QString &sBaseUrl, const QString &sTessorServeur,
                    int timeoutMs, const std::atomic<bool> *stop, const std::atomic<bool> *abort)
        : FUtilisateur(utilisateur), FBaseUrl(sBaseUrl), FTessorServeur(sTessorServeur), FTimeoutMs(timeoutMs),
          FStop(stop), FAbort(abort)
    {
        start();
    }
    ~TPlatformThread() override
    {
        {
            // FEnd changes under the lock so that the thread cannot miss it between its test and
            // its sleep. Jobs already queued still run before wait() returns, and the members they
            // use are destroyed only afterwards.
            const std::lock_guard<std::mutex> lock(FMutex);
            FEnd = true;
        }
        FWake.notify_all();
        wait();
    }
    TPlatformThread(const TPlatformThread &) = delete;
    TPlatformThread &operator=(const TPlatformThread &) = delete;

    // A structure's or an association's pages, of which nFirst comes first.
    void begin(const QString &sStructureNumec, const QString &sAssociationNumec, qint64 nPages, qint64 nFirst)
    {
        // Posted like a fetch, so it takes effect before the fetches that follow. A request sent
        // ahead for the previous list is dropped, as it would answer for another association.
        post([=, this] {
            FNext.reset();
            FStructure = sStructureNumec;
            FAssociation = sAssociationNumec;
            FPages = nPages;
            FReceived = -1;
        });
        // Makes the first page count as having its predecessor written: with nFirst 0 this is -1,
        // and fetchPage(0) may send page 1 at once.
        FWritten = nFirst - 1;
    }
    std::future<TFetchedPage> fetch(qint64 nIndex)
    {
        // std::function needs a copyable callable and a packaged_task can only be moved, hence the
        // shared pointer. An exception in fetchPage goes into the future and is rethrown by get()
        // on the worker.
        auto task = std::make_shared<std::packaged_task<TFetchedPage()>>([this, nIndex] { return fetchPage(nIndex); });
        std::future<TFetchedPage> future = task->get_future();
        post([task] { (*task)(); });
        return future;
    }
    // Freed there, off the worker's time.
    void dispose(TElevesPage page)
    {
        post([done = std::make_shared<TElevesPage>(std::move(page))]() mutable { done.reset(); });
    }
    // Page nIndex is written: the one after the next may be asked.
    void written(qint64 nIndex)
    {
        // Stored before the job is posted, so that no timing loses a request. When page 0 is
        // written, fetchPage(1) may still see FWritten at 0 and send page 2 itself; if it looked
        // too early, this job finds FReceived at 1 and sends it. When both try, sendNext keeps the
        // first.
        FWritten = nIndex;
        post([this, nIndex] {
            if (FReceived == nIndex + 1)
                sendNext(nIndex + 2);
        });
    }

protected:
    void run() override
    {
        // The client lives and dies on this thread; the jobs reach it through FClient, valid only
        // while the loop runs.
        TdataModuleApiRest client;
        client.setUtilisateur(FUtilisateur);
        client.setServeur(FBaseUrl, FTessorServeur);
        client.setTimeout(FTimeoutMs);
        client.setCancelFlag(FAbort);
        FClient = &client;
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(FMutex);
                FWake.wait(lock, [this] { return FEnd || !FJobs.empty(); });
                if (FJobs.empty())
                    break;
                job = std::move(FJobs.front());
                FJobs.pop_front();
            }
            job();
        }
        FNext.reset(); // a request no one will read, before its client goes
        FClient = nullptr;
    }

private:
    void post(std::function<void()> job)
    {
        {
            const std::lock_guard<std::mutex> lock(FMutex);
            FJobs.push_back(std::move(job));
        }
        FWake.notify_all();
    }
    // Uses the request sent ahead when it is for this page, else drops it and sends a new one, as
    // for a page tried again. The requests number pages from 1, nIndex counts from 0.
    TFetchedPage fetchPage(qint64 nIndex)
    {
        TdataModuleApiRest::TSentRequestPtr sent;
        if (FNext && FNextIndex == nIndex)
            sent = std::move(FNext);
        FNext.reset();
        if (!sent)
            sent = FClient->sendElevesPage(FStructure, FAssociation, int(nIndex + 1));
        TFetchedPage fetched;
        fetched.ok = FClient->receiveElevesPage(*sent, fetched.eleves);
        // -1 after a failed or empty page, so that a later written() asks for nothing beyond it.
        FReceived = fetched.ok && fetched.eleves > 0 ? nIndex : -1;
        if (FReceived == nIndex) {
            if (FWritten >= nIndex - 1)
                sendNext(nIndex + 1); // while this page is read
            fetched.page = FClient->readElevesPage();
        }
        return fetched;
    }
    // At most one request waits ahead, and none leaves past the last page or once a stop is asked.
    void sendNext(qint64 nIndex)
    {
        if (FNext || nIndex >= FPages || *FStop)
            return;
        FNext = FClient->sendElevesPage(FStructure, FAssociation, int(nIndex + 1));
        FNextIndex = nIndex;
    }

    const rUtilisateur FUtilisateur;
    const QString FBaseUrl, FTessorServeur;
    const int FTimeoutMs;
    const std::atomic<bool> *FStop;
    // The client's cancel flag: raised on a user's cancel, and by GetEleves for a single page it
    // gives up, whereas FStop only ever concerns the whole run.
    const std::atomic<bool> *FAbort;
    std::mutex FMutex;
    std::condition_variable FWake;
    std::deque<std::function<void()>> FJobs;
    bool FEnd = false;
    // Last page stored; the worker sets it while fetchPage reads it on the other thread, hence
    // atomic.
    std::atomic<qint64> FWritten{-1};
    // the thread's own
    TdataModuleApiRest *FClient = nullptr;
    QString FStructure, FAssociation;
    qint64 FPages = 0;
    qint64 FReceived = -1; // the page fetched last when it came with students
    TdataModuleApiRest::TSentRequestPtr FNext;
    qint64 FNextIndex = -1;
};

TRestThread::TRestThread(const TParamThread &param, const QString &sServiceToCall, const QString &sDatabasePath,
                         QObject *parent)
    : QThread(parent), FParam(param), FServiceToCall(sServiceToCall.left(255)), FDatabasePath(sDatabasePath),
      FUtilisateur(igUtilisateur.data)
{
}

TRestThread::~TRestThread()
{
    FDoStop = true;
    wait();
}

// Called from another thread than the worker's. FDoStop ends the loops, while FPageAbort reaches
// the platform thread's client, for the page being fetched.
void TRestThread::OnCancelStopApi(const QString &sReason)
{
    Q_UNUSED(sReason);
    FDoStop = true;
    FPageAbort = true;
}

QString TRestThread::getExecutionTime() const
{
    return msecToHHMMSS(FEndTime - FStartTime);
}

// An FResult of 0 means no error, which includes a cancel between pages; -1 goes with a text in
// FGlobalErrorText. Exceptions are caught inside, because one leaving a thread's run() would end
// the program.
void TRestThread::run()
{
    FStartTime = appClock().tickCount();
    try {
        // an attachment and a client of this thread's own
        TThreadAccessDB access(FDatabasePath);
        TdataModuleApiRest client;
        client.setUtilisateur(FUtilisateur);
        client.setCancelFlag(&FDoStop);
        if (FTimeoutMs > 0)
            client.setTimeout(FTimeoutMs);
        // Declared after the database access, so destroyed before it: its thread is over before
        // the access goes and before the handler below writes FGlobalErrorText.
        TPlatformThread platform(FUtilisateur, getUrlZenthaServeur(), getOBRIXServeur(), client.timeout(), &FDoStop,
                                 &FPageAbort);
        const bool byAssociation = FServiceToCall == serviceAssociation();
        if (byAssociation || FServiceToCall == serviceStructure()) {
            FResult = 0;
            bool complete = true;
            if (byAssociation) {
                // each association from its first page, whatever the start page
                for (const QString &numec : FParam.sAssociationNumec.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                    // A failed association does not keep the others from being tried, but it
                    // leaves the run incomplete; after a stop the rest are skipped.
                    if (FDoStop || !importStep(client, platform, numec.trimmed(), 0))
                        complete = false;
                }
            } else {
                const int start = std::max(FParam.nStartPage, 0);
                complete = importStep(client, platform, QString(), start);
                // a resumed run has not seen the students of the pages it skipped
                if (complete && FParam.nStartPage == 0)
                    removeLinksNotSeen();
                // After a failure or a cancel the resume mark stays, so that a later run can start
                // from it.
                if (complete)
                    clearImportElevesReprise(FParam.sStructureNumec);
            }
            if (complete && FResult == 0)
                setStructureDernierImportDateTime(FParam.sStructureNumec, TDateTime::now(), STRUCTURE_DHDI_ELEVES);
        }
    } catch (const std::exception &e) {
        FGlobalErrorText = QString::fromUtf8(e.what());
        FResult = -1;
    }
    FEndTime = appClock().tickCount();
    // Set last, because ImportEleves polls it; the thread may still be finishing at that moment,
    // which is why wait() follows there.
    FTerminated = true;
}

// Runs one list, the structure's or an association's, and returns true when all of it was received
// or nothing was announced. Errors end in FResult, not in an exception from GetEleves, so that
// run() can go on to the next association.
bool TRestThread::importStep(TdataModuleApiRest &client, TPlatformThread &platform, const QString &sAssociationNumec,
                             int nStartPage)
{
    if (FDoStop)
        return false;
    const int total = client.sw_GetEleves_ListCount(FParam.sStructureNumec, sAssociationNumec, false, nStartPage);
    if (total < 0) {
        FResult = -1;
        return false;
    }
    if (total == 0)
        return true;
    QString message = QStringLiteral("Récupération de %1 élève(s)").arg(total);
    if (!sAssociationNumec.isEmpty())
        message += QStringLiteral(" de ") + sAssociationNumec;
    emit DisplayLabel(message);
    emit SetProgressBar(0, total);
    bool complete = false;
    try {
        if (GetEleves(platform, total, nStartPage, sAssociationNumec, complete) != 0)
            FResult = -1;
    } catch (const std::exception &e) {
        FGlobalErrorText = QString::fromUtf8(e.what());
        FResult = -1;
        // GetEleves sets complete before it reads the linked students, so an exception there would
        // leave it true.
        complete = false;
    }
    return complete;
}

// Returns -1 on an error and 0 otherwise; a cancel gives 0 with bComplete false, which keeps run()
// from removing links or dating the import.
int TRestThread::GetEleves(TPlatformThread &platform, int nTotal, int nStartPage, const QString &sAssociationNumec,
                           bool &bComplete)
{
    bComplete = false;
    // Rounded up: were the page size 100, 250 students would give (250 + 99) / 100 = 3 pages.
    const qint64 pages = (qint64(nTotal) + API_REST_PAGE_SIZE - 1) / API_REST_PAGE_SIZE;
    if (nStartPage >= pages) {
        FGlobalErrorText = QStringLiteral("La reprise devait commencer à la page %1, mais la plateforme n'annonce "
                                          "plus que %2 page(s) (%3 élève(s)) : relancez la mise à jour complète "
                                          "des élèves de la structure.")
                               .arg(nStartPage + 1)
                               .arg(pages)
                               .arg(nTotal);
        return -1;
    }
    // Only the structure's list can resume, as run() starts each association at its first page.
    const bool recordResume = sAssociationNumec.isEmpty();
    qint64 page = nStartPage;
    int failures = 0;
    qint64 accumulated = 0;
    qint64 received = 0;
    emit ActiveCancel();
    platform.begin(FParam.sStructureNumec, sAssociationNumec, pages, page);
    std::future<TFetchedPage> pending;
    // the platform's thread is idle again before anything here reads or writes FGlobalErrorText
    const auto abandon = [&] {
        // get() leaves pending invalid, so there may be nothing to give up. Afterwards the flag
        // takes FDoStop's value rather than false: the next fetch can run, unless the user has
        // cancelled meanwhile.
        if (!pending.valid())
            return;
        FPageAbort = true;
        pending.wait();
        pending = {};
        FPageAbort = FDoStop.load();
    };
    // Covers the early returns and exceptions too; a second call finds pending invalid and does
    // nothing.
    const auto idle = qScopeGuard(abandon);
    // the first page comes while the identifiers are read
    if (!FDoStop)
        pending = platform.fetch(page);
    TIdentifiants cache(*iAccessDB);
    cache.reserve(nTotal - qint64(nStartPage) * API_REST_PAGE_SIZE);
    QStringList sansGenre, erreurs;
    const TElevesListes listes{&sansGenre, &erreurs, &FImportes};
    // Appends each list whole, one per step, so that ImportEleves shows each association's
    // students separately.
    const auto keepLists = [&] {
        FSansGenre.append(sansGenre);
        FErreurs.append(erreurs);
    };
    // Three failures in a row end the loop; a page written resets the count.
    while (failures < 3 && page < pages && !FDoStop) {
        const qint64 begin = appClock().tickCount();
        if (!pending.valid())
            pending = platform.fetch(page);
        TFetchedPage fetched = pending.get();
        bool ok = fetched.ok;
        if (ok && fetched.eleves == 0) {
            // the announced total says this page holds students: nothing after it can be trusted
            keepLists();
            FGlobalErrorText = QStringLiteral("La mise à jour des élèves est interrompue : la page %1 sur %2 ne "
                                              "contient aucun élève alors que la plateforme en annonce %3.\r\n"
                                              "Aucun élève n'a été retiré de la structure.")
                                   .arg(page + 1)
                                   .arg(pages)
                                   .arg(nTotal);
            return -1;
        }
        if (ok) {
            // the next page comes while this one is written
            if (page + 1 < pages && !FDoStop)
                pending = platform.fetch(page + 1);
            // Goes through the cache's batch, the cache that writeElevesPage works with too. With
            // page 0 in hand it records 1, the following page in nStartPage's count from 0.
            if (recordResume)
                setImportElevesReprise(cache.batch(), FParam.sStructureNumec, int(page + 1));
            // The text stays local while the next page is being fetched, since that fetch may
            // write FGlobalErrorText; it is copied once abandon() has returned.
            QString error;
            ok = writeElevesPage(fetched.page, FParam.sStructureNumec, int(page + 1), cache, listes, error);
            platform.dispose(std::move(fetched.page));
            if (ok) {
                platform.written(page);
            } else {
                abandon(); // this page again first
                FGlobalErrorText = error;
            }
        }
        const qint64 duration = appClock().tickCount() - begin;
        if (!ok) {
            ++failures; // the same page again
            continue;
        }
        failures = 0;
        received += fetched.eleves;
        FRecus += fetched.eleves;
        ++page;
        // Failed attempts are left out of the time. With 4 of 10 pages done in 8000 ms, the
        // estimate is 8000 / 4 * 6 = 12000 ms; page is at least 1 here, so the division holds.
        accumulated += duration;
        // the pages skipped by a resumed run count as done
        const qint64 remaining = accumulated / page * (pages - page);
        // The bar includes the page now starting, the label only those written: with pages of 100
        // and 250 students, the first page gives 200 and 100. -1 leaves the maximum unchanged.
        emit SetProgressBar(int(std::min<qint64>(API_REST_PAGE_SIZE * (page + 1), nTotal)), -1);
        emit DisplayLabel(QStringLiteral("Récupération de %1 sur %2 élève(s)")
                              .arg(std::min<qint64>(API_REST_PAGE_SIZE * page, nTotal))
                              .arg(nTotal) +
                          QStringLiteral("\r\n") + QStringLiteral("Temps restant estimé : ") + msecToHHMMSS(remaining));
    }
    abandon();
    keepLists();
    if (failures >= 3) {
        FGlobalErrorText = QStringLiteral("La page %1 sur %2 de la liste des élèves n'a pas pu être lue :\r\n")
                               .arg(page + 1)
                               .arg(pages) +
                           FGlobalErrorText;
        return -1;
    }
    if (page < pages)
        return 0; // cancelled: the pages written stay, for a resumed run
    // Pages skipped by a resumed run are not expected: of 250 students in pages of 100, a start at
    // page 1 expects 150. Receiving more than announced is accepted.
    const qint64 expected = nTotal - qint64(nStartPage) * API_REST_PAGE_SIZE;
    if (received < expected) {
        FGlobalErrorText = QStringLiteral("La mise à jour des élèves est incomplète : la plateforme en annonçait "
                                          "%1, %2 ont été reçus.\r\nAucun élève n'a été retiré de la structure.")
                               .arg(expected)
                               .arg(received);
        return -1;
    }
    bComplete = true;
    if (sAssociationNumec.isEmpty())
        FSeen = cache.elevesLinked(FParam.sStructureNumec);
    return 0;
}

// Removes the structure's links to students absent from FSeen, in a single batch. FSeen must come
// from a complete run from the first page: after a partial one, students merely not received would
// lose their link.
void TRestThread::removeLinksNotSeen()
{
    TDB &db = *iAccessDB;
    QStringList gone;
    const QHash<QString, int> links = getStructureElevesLinks(db, FParam.sStructureNumec);
    for (auto it = links.cbegin(); it != links.cend(); ++it)
        if (!FSeen.contains(it.key()))
            gone << it.key();
    if (gone.isEmpty())
        return;
    TSqlBatch batch(db);
    removeStructureEleves(batch, FParam.sStructureNumec, gone);
    batch.commit();
}

// ---------------------------------------------------------------- running an import

namespace {

// The latest texts the worker sent, shown at most every 100 ms.
struct TPendingDisplay {
    QString label;
    bool labelChanged = false;
    int position = 0;
    // -1 stands for no change; showIn goes back to it so that a later position does not send an
    // old maximum again.
    int maximum = -1;
    bool progressChanged = false;

    void showIn(IWaitBox &box)
    {
        if (labelChanged)
            box.updateWaitingBox(label);
        if (progressChanged)
            box.setProgress(position, maximum);
        labelChanged = progressChanged = false;
        maximum = -1;
    }
};

} // namespace

QString finImportElevesMessage(const QString &executionTime, qint64 recus, qint64 importes,
                               const QList<QStringList> &sansGenre)
{
    qint64 nSansGenre = 0;
    for (const QStringList &lines : sansGenre)
        nSansGenre += lines.size();
    QString message = QStringLiteral("Import terminé en : ") + executionTime + QStringLiteral("\r\n") +
                      getTextTools_Nombre(int(recus), QStringLiteral("élève")) + QStringLiteral(" reçu") +
                      (recus > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(", ") + QString::number(importes) +
                      QStringLiteral(" importé") + (importes > 1 ? QStringLiteral("s") : QString()) +
                      QStringLiteral(".");
    if (nSansGenre > 0)
        message += QStringLiteral("\r\n") + getTextTools_Nombre(int(nSansGenre), QStringLiteral("élève")) +
                   QStringLiteral(" sans genre non importé") + (nSansGenre > 1 ? QStringLiteral("s") : QString()) +
                   QStringLiteral(" (liste affichée) : complétez leur genre sur la plateforme, puis mettez à jour "
                                  "les élèves.");
    // With 120 received, 3 without gender and 115 imported, 117 exceeds 115: two students were
    // refused for another reason, and the line is added.
    if (recus - nSansGenre > importes)
        message += QStringLiteral("\r\nLes autres élèves non importés sont dans la liste des refus affichée.");
    return message;
}

// Returns false without a database or after a cancel, and true otherwise, even when the import
// failed: the error is shown here, not returned. The calling thread is held until the worker ends,
// with processMessages delivering its signals and the cancel button.
bool ImportEleves(const TParamThread &param, bool bShowEndMessage, const TImportElevesWindow &window)
{
    if (!iAccessDB)
        return false;
    IWaitBox &box = waitBox();
    box.displayWaitingBox(QStringLiteral("Appel Tessor"),
                          QStringLiteral("Récupération des informations des élèves..."));
    box.setLocked(true);
    box.processMessages();
    if (window.setEnabled)
        window.setEnabled(false);

    int result = -1;
    bool cancelled = false;
    QString executionTime;
    QList<QStringList> sansGenre, erreurs;
    qint64 recus = 0, importes = 0;
    try {
        const QString service =
            param.sAssociationNumec.isEmpty() ? TRestThread::serviceStructure() : TRestThread::serviceAssociation();
        TRestThread worker(param, service, iAccessDB->localDB());
        TPendingDisplay pending;
        QObject context; // the queued signals run on this thread
        QObject::connect(
            &worker, &TRestThread::DisplayLabel, &context,
            [&pending](const QString &m) {
                pending.label = m;
                pending.labelChanged = true;
            },
            Qt::QueuedConnection);
        QObject::connect(
            &worker, &TRestThread::SetProgressBar, &context,
            [&pending](int position, int maximum) {
                pending.position = position;
                // Keeps a maximum not yet shown: (0, 250) then (200, -1) within one interval shows
                // 200 of 250.
                if (maximum != -1)
                    pending.maximum = maximum;
                pending.progressChanged = true;
            },
            Qt::QueuedConnection);
        QObject::connect(
            &worker, &TRestThread::ActiveCancel, &context,
            [&box, &worker] {
                // The callback holds a reference to worker, so it is cleared on both ways out of
                // the try block.
                box.setOnCancelCallback([&worker](const QString &reason) { worker.OnCancelStopApi(reason); });
                box.activateCancelButton();
            },
            Qt::QueuedConnection);
        worker.start();
        while (!worker.Terminated()) {
            appClock().sleep(100);
            box.processMessages(); // the queued signals and the cancel button
            pending.showIn(box);
        }
        worker.wait();
        box.setOnCancelCallback({});
        result = worker.Result();
        cancelled = worker.DoStop();
        executionTime = worker.getExecutionTime();
        sansGenre = worker.elevesSansGenre();
        erreurs = worker.elevesErreurs();
        recus = worker.elevesRecus();
        importes = worker.elevesImportes();
    } catch (const std::exception &e) {
        box.setOnCancelCallback({});
        FGlobalErrorText = QString::fromUtf8(e.what());
        result = -1;
    }
    box.setLocked(false);
    box.hideWaitingBox();
    if (window.setEnabled)
        window.setEnabled(true);

    // Shown after a failure or a cancel too, as the pages before it were already processed.
    for (const QStringList &lines : sansGenre)
        displayElevesSansGenre(lines);
    for (const QStringList &lines : erreurs)
        displayElevesErreurs(lines);
    if (result != 0) {
        ShowMessage(FGlobalErrorText);
    } else {
        if (window.refill)
            window.refill();
        if (bShowEndMessage && cancelled)
            ShowMessage(QStringLiteral("Import annulé après ") + executionTime +
                        QStringLiteral(" : les élèves déjà reçus sont conservés."));
        else if (bShowEndMessage)
            ShowMessage(finImportElevesMessage(executionTime, recus, importes, sansGenre));
    }
    return !cancelled;
}

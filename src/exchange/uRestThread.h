#pragma once
// The student import: its worker thread TRestThread (the program's only
// worker) and ImportEleves, the run the structures window starts.
//
// The worker owns its web-service client and its own attachment to the
// database, and writes each page in one transaction: a failure or a cancel
// keeps the pages written, for "Reprendre la mise à jour...". Meanwhile the
// user-interface thread only serves messages: it shows the wait box, which
// the worker's signals (queued) update, and keeps its window disabled; it
// opens no transaction and uses neither its client nor its access object.

#include "core/uUtilisateurs.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>

class TdataModuleApiRest;
class TPlatformThread;

struct TParamThread {
    QString sStructureNumec;    // the structure whose students come, and which gets the links and the stamp
    QString sAssociationNumec;  // empty for the whole structure, otherwise association numecs joined by ","
    int nStartPage = 0;         // index of the first page (0 from the start; below 0 counts as 0)
    bool bOnlyNewEleve = false; // carried to the page call, where it changes nothing
};

class TRestThread : public QThread {
    Q_OBJECT
public:
    // Copies the arguments; start() runs the import. The service is
    // "sw_GetEleves_List" (the structure) or "sw_GetEleves_List_Association"
    // (each association of the list in turn); any other does nothing. The
    // worker attaches to the database file sDatabasePath and calls the
    // platform as the user connected now.
    TRestThread(const TParamThread &param, const QString &sServiceToCall, const QString &sDatabasePath,
                QObject *parent = nullptr);
    ~TRestThread() override; // waits for the end

    // Any thread.
    bool Terminated() const { return FTerminated; }
    // 0 when the import ran through (or was cancelled), -1 when a count, three
    // tries of a page in a row or the database failed (FGlobalErrorText says why).
    int Result() const { return FResult; }
    bool DoStop() const { return FDoStop; }
    // Stops the import before its next page (the wait box's cancel).
    void OnCancelStopApi(const QString &sReason);
    // Before start(): the time-out of each request in milliseconds, instead of the setting
    // (apiRestTimeout()).
    void setRequestTimeout(int ms) { FTimeoutMs = ms; }

    // Once terminated: the run's duration ("hh:mm:ss"), and the lines of the
    // students without a gender and of the rows refused, one list per step.
    QString getExecutionTime() const;
    const QList<QStringList> &elevesSansGenre() const { return FSansGenre; }
    const QList<QStringList> &elevesErreurs() const { return FErreurs; }
    // The students the platform sent, and those written (the pages kept).
    qint64 elevesRecus() const { return FRecus; }
    qint64 elevesImportes() const { return FImportes; }

    static const QString &serviceStructure();
    static const QString &serviceAssociation();

signals:
    void DisplayLabel(const QString &sMessage);
    // nMaximum -1 leaves the maximum as it is.
    void SetProgressBar(int nPosition, int nMaximum);
    void ActiveCancel();

protected:
    void run() override;

private:
    // One structure or association: the count, then the pages. False when the
    // run is not complete (cancelled or failed) after it.
    // The count goes through `client`, the pages through `platform`.
    bool importStep(TdataModuleApiRest &client, TPlatformThread &platform, const QString &sAssociationNumec,
                    int nStartPage);
    int GetEleves(TPlatformThread &platform, int nTotal, int nStartPage, const QString &sAssociationNumec,
                  bool &bComplete);
    // After a complete structure-wide run from the start: the structure's
    // links of the students it did not see go, in one transaction.
    void removeLinksNotSeen();

    const TParamThread FParam;
    const QString FServiceToCall;
    const QString FDatabasePath;
    const rUtilisateur FUtilisateur;
    int FTimeoutMs = 0; // 0: the setting
    std::atomic<bool> FDoStop{false};
    std::atomic<bool> FPageAbort{false}; // stops the page request in flight: a cancel, or a page abandoned
    std::atomic<bool> FTerminated{false};
    std::atomic<int> FResult{0};
    qint64 FStartTime = 0;
    qint64 FEndTime = 0;
    QSet<QString> FSeen; // students linked during a structure-wide run
    QList<QStringList> FSansGenre;
    QList<QStringList> FErreurs;
    qint64 FRecus = 0;
    qint64 FImportes = 0;
};

// The duration as "hh:mm:ss".
QString msecToHHMMSS(qint64 ms);

// What the window running an import lends it.
struct TImportElevesWindow {
    std::function<void(bool enabled)> setEnabled; // disabled while the worker runs
    std::function<void()> refill;                 // after a run without failure; none: no refill
};

// The end of a student import: its time, the students received and imported, those without a
// gender left out and what to do about them.
QString finImportElevesMessage(const QString &executionTime, qint64 recus, qint64 importes,
                               const QList<QStringList> &sansGenre);

// Runs a student import as the structures window asks for it: the wait box
// "Appel Tessor" (locked, with progress, time left and cancel, refreshed at
// most every 100 ms), the window disabled, the worker; then the students
// without a gender and the refused rows in the memo viewer, and either
// FGlobalErrorText after a failure or, when asked, "Import terminé en : ",
// the time used and the counts (finImportElevesMessage; "Import annulé
// après " when the user cancelled). True unless the user cancelled.
bool ImportEleves(const TParamThread &param, bool bShowEndMessage, const TImportElevesWindow &window = {});

#include "exchange/uRestThread.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aEleves.h"
#include "core/aStructures.h"
#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uWaitBox.h"
#include "exchange/dmApiRest.h"
#include "exchange/uIdentifiants.h"

#include <algorithm>
#include <stdexcept>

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

void TRestThread::OnCancelStopApi(const QString &sReason)
{
    Q_UNUSED(sReason);
    FDoStop = true;
}

QString TRestThread::getExecutionTime() const
{
    return msecToHHMMSS(FEndTime - FStartTime);
}

void TRestThread::run()
{
    FStartTime = appClock().tickCount();
    try {
        // an attachment and a client of this thread's own
        TThreadAccessDB access(FDatabasePath);
        TdataModuleApiRest client;
        client.setUtilisateur(FUtilisateur);
        client.setCancelFlag(&FDoStop);
        const bool byAssociation = FServiceToCall == serviceAssociation();
        if (byAssociation || FServiceToCall == serviceStructure()) {
            FResult = 0;
            bool complete = true;
            if (byAssociation) {
                // each association from its first page, whatever the start page
                for (const QString &numec : FParam.sAssociationNumec.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                    if (FDoStop || !importStep(client, numec.trimmed(), 0))
                        complete = false;
                }
            } else {
                const int start = std::max(FParam.nStartPage, 0);
                complete = importStep(client, QString(), start);
                // a resumed run has not seen the students of the pages it skipped
                if (complete && FParam.nStartPage == 0)
                    removeLinksNotSeen();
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
    FTerminated = true;
}

bool TRestThread::importStep(TdataModuleApiRest &client, const QString &sAssociationNumec, int nStartPage)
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
        if (GetEleves(client, total, nStartPage, sAssociationNumec, complete) != 0)
            FResult = -1;
    } catch (const std::exception &e) {
        FGlobalErrorText = QString::fromUtf8(e.what());
        FResult = -1;
        complete = false;
    }
    return complete;
}

int TRestThread::GetEleves(TdataModuleApiRest &client, int nTotal, int nStartPage, const QString &sAssociationNumec,
                           bool &bComplete)
{
    bComplete = false;
    TIdentifiants cache(*iAccessDB);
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
    const bool recordResume = sAssociationNumec.isEmpty();
    qint64 page = nStartPage;
    int failures = 0;
    qint64 accumulated = 0;
    qint64 received = 0;
    emit ActiveCancel();
    client.sw_GetEleves_List_Start();
    const auto send = [&](qint64 index) {
        return client.sendElevesPage(FParam.sStructureNumec, sAssociationNumec, int(index + 1));
    };
    const auto keepLists = [&] {
        FSansGenre.append(*client.liste_eleve_sans_genre);
        FErreurs.append(*client.liste_eleve_erreurs);
    };
    TdataModuleApiRest::TSentRequestPtr sent;
    while (failures < 3 && page < pages && !FDoStop) {
        const qint64 begin = appClock().tickCount();
        if (!sent)
            sent = send(page);
        int eleves = 0;
        bool ok = client.receiveElevesPage(*sent, eleves);
        sent.reset();
        if (ok && eleves == 0) {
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
                sent = send(page + 1);
            if (recordResume)
                setImportElevesReprise(cache.batch(), FParam.sStructureNumec, int(page + 1));
            ok = client.integrateElevesPage(FParam.sStructureNumec, int(page + 1), cache);
            if (!ok)
                sent.reset(); // this page again first
        }
        const qint64 duration = appClock().tickCount() - begin;
        if (!ok) {
            ++failures; // the same page again
            continue;
        }
        failures = 0;
        received += eleves;
        ++page;
        accumulated += duration;
        // the pages skipped by a resumed run count as done
        const qint64 remaining = accumulated / page * (pages - page);
        emit SetProgressBar(int(std::min<qint64>(API_REST_PAGE_SIZE * (page + 1), nTotal)), -1);
        emit DisplayLabel(QStringLiteral("Récupération de %1 sur %2 élève(s)")
                              .arg(std::min<qint64>(API_REST_PAGE_SIZE * page, nTotal))
                              .arg(nTotal) +
                          QStringLiteral("\r\n") + QStringLiteral("Temps restant estimé : ") + msecToHHMMSS(remaining));
    }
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
                if (maximum != -1)
                    pending.maximum = maximum;
                pending.progressChanged = true;
            },
            Qt::QueuedConnection);
        QObject::connect(
            &worker, &TRestThread::ActiveCancel, &context,
            [&box, &worker] {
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
    } catch (const std::exception &e) {
        box.setOnCancelCallback({});
        FGlobalErrorText = QString::fromUtf8(e.what());
        result = -1;
    }
    box.setLocked(false);
    box.hideWaitingBox();
    if (window.setEnabled)
        window.setEnabled(true);

    for (const QStringList &lines : sansGenre)
        displayElevesSansGenre(lines);
    for (const QStringList &lines : erreurs)
        displayElevesErreurs(lines);
    if (result != 0) {
        ShowMessage(FGlobalErrorText);
    } else {
        if (window.refill)
            window.refill();
        if (bShowEndMessage)
            ShowMessage(QStringLiteral("Import terminé en : ") + executionTime);
    }
    return !cancelled;
}

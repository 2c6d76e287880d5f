/*
 * Runs the export and the import of the chip-timing file as user commands: ask for a file,
 * remember its folder, pass the content on and show what went wrong. dossardsPucesExportData and
 * dossardsPucesImport do the work on the format. Both commands share one folder parameter, so a
 * file chosen for one decides where the next dialog of the other opens.
 */
#include "sports/cross/cCrossDossardsPuces.h"

#include "core/DataModSGBD.h"
#include "core/aParametres.h"
#include "core/uClock.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uFileTools.h"
#include "core/uTools.h"
#include "exchange/uFileChoice.h"
#include "platform/SaveFile.h"
#include "sports/cross/rules/rgCrossDossardsPuces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

// The chosen file's folder is the next one proposed.
void retientDossier(const QString &sFileName)
{
    // Remembering the folder is a convenience: a failure to store it is logged and the command
    // goes on.
    try {
        setParametre(PARAM_CROSS_DOSSARD_PUCE_DIRECTORY, QFileInfo(sFileName).absolutePath());
    } catch (const std::exception &e) {
        logIgnoredError(QStringLiteral("retientDossier"), QStringLiteral("dossier non retenu"), e);
    }
}

QString fichierDans(const QString &sFileName)
{
    return QDir(getCrossDossardPuceDirectory()).filePath(sFileName);
}

} // namespace

bool dossardsPuces_Export(const TInscriptions &inscriptions, const TCompetitions &competitions)
{
    const QString fileName = chooseSaveFile(QStringLiteral("Exporter les dossards pucés"),
                                            fichierDans(crossDossardsPucesFileName(appClock().currentDateTime())),
                                            QStringLiteral("Resultats Dossards Pucés CSV (*.csv);;Tout fichier (*)"));
    if (fileName.isEmpty())
        return false;
    retientDossier(fileName);
    QByteArray data;
    {
        // The snapshot covers the building of the data and ends with this block, so the database
        // read is not held while the file is written.
        const TSnapshotRead snapshot(iAccessDB);
        data = dossardsPucesExportData(inscriptions, competitions);
    }
    QString error;
    if (!saveFile(fileName, data, &error)) {
        ShowError(error);
        return false;
    }
    return true;
}

bool dossardsPuces_Import(TInscriptions &inscriptions, const TCompetitions &competitions)
{
    QStringList feedback;
    const QString fileName =
        chooseOpenFileIn(QStringLiteral("Importer les dossards pucés"), getCrossDossardPuceDirectory(),
                         QStringLiteral("Resultats Dossards Pucés CSV (*.csv);;Tout fichier (*)"));
    bool bLu = false;
    if (fileName.isEmpty()) {
        // A cancelled dialog goes through the same feedback display as a real import, but bLu
        // stays false.
        feedback << QStringLiteral("Aucun fichier d'import sélectionné ! ");
    } else {
        retientDossier(fileName);
        QFile file(fileName);
        // Cleared first, so that the system text shown after a failed open does not come from an
        // earlier, unrelated error.
        errno = 0;
        if (!file.open(QIODevice::ReadOnly)) {
            ShowError(QStringLiteral("Impossible de lire le fichier ") + QDir::toNativeSeparators(fileName) +
                      QStringLiteral(" : ") + systemErrorText(errno));
            return false;
        }
        const rCrossPucesImport r = dossardsPucesImport(file, fileName, inscriptions, competitions);
        // A refusal gives an error box and false; the feedback of an accepted file is shown
        // further down and the answer is still true.
        if (!r.refus.isEmpty()) {
            ShowError(r.refus);
            return false;
        }
        feedback = r.feedback;
        bLu = true;
    }
    if (!feedback.isEmpty())
        displayFeedbacks(CROSS_PUCES_FEEDBACK_PREFIX, &feedback);
    return bLu;
}

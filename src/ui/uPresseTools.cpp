/*
 * Fills a TPresse collector while a wait box is shown, then prints it or exports it to a workbook.
 * presse_PrintOrExport only supplies the standard filler; the work and the error handling are in
 * presse_PrintOrExportWith, where a std::exception from any step becomes an error dialog.
 */
#include "ui/uPresseTools.h"

#include "core/uDialogService.h"
#include "core/uWaitBox.h"
#include "exchange/uPresseExport.h"
#include "printing/dmPresse.h"
#include "rules/uPresse.h"
#include "ui/fPresseConfiguration.h"
#include "ui/uShellWindows.h"

void presse_PrintOrExport(TInscriptions *inscriptions, bool bPrint)
{
    presse_PrintOrExportWith([inscriptions](TPresse &presse) { presse_Preparer(presse, inscriptions); }, bPrint);
}

void presse_PrintOrExportWith(const std::function<void(TPresse &)> &preparer, bool bPrint)
{
    try {
        std::unique_ptr<TPresse> presse;
        {
            // The guard's scope ends the wait box, on an exception too, while the collector is
            // declared outside so that it outlives the block.
            TWaitBoxOpen guard(QStringLiteral("Presse"), QStringLiteral("Impression ou Export pour la presse..."));
            presse = std::make_unique<TPresse>();
            preparer(*presse);
            waitBox().updateWaitingBox(QStringLiteral("Impression ou export..."));
        }
        // the preview and the save dialog come once the wait box is gone
        if (bPrint) {
            TDataModulePresse module;
            module.print(*presse);
        } else {
            // The exporter proposes a path and calls back for the final one, so the save dialog
            // opens from inside the export.
            exportResultatsPresseExcelWithXml(*presse, [](const QString &sProposedPath) {
                return shellGetSaveFileName(nullptr, QStringLiteral("Export pour la presse"), sProposedPath,
                                            QStringLiteral("Classeur XML (*.XLS *.xls *.xml)"));
            });
        }
    } catch (const std::exception &e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}

void registerPresseWindows()
{
    TShellWindows &w = shellWindows();
    w.presseConfiguration = &TFormPresseConfiguration::display;
    // The main window has no entries of its own to pass, hence the null.
    w.presse = [](bool bPrint) { presse_PrintOrExport(nullptr, bPrint); };
}

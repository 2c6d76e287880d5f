#pragma once
// The press print: the lines of a press collector, individuals and relays
// by competition and event, then the teams, through "cc_presse.fr3".

#include "printing/dmTools.h"

class TPresse;
class QPrintPreviewDialog;

class TDataModulePresse : public TReportDataModule {
public:
    // Characters of a members text printed on one line.
    static constexpr int nb_char_by_line = 95;

    TDataModulePresse();

    // Lays the report out; false (the user told) when the template is
    // missing or unreadable, and nothing is prepared.
    bool prepare(const TPresse &presse);
    // Prepares and shows the preview; none when the template could not be read.
    QPrintPreviewDialog *print(const TPresse &presse);

    TMemDataset ClientDataSetMain; // "frxDBDatasetData"

    // Printed lines of a members text (none when empty).
    static int lignesMembres(const QString &sMembres);

protected:
    void reportBeforePrint(TReportComponent &component) override;

private:
    void fillData(const TPresse &presse);
};

#pragma once
// The days of one competition and event of a structure, with their dates,
// entries, place and start time; a picker or a list to consult.

#include "core/aJournees.h"
#include "model/uJournees.h"
#include "ui/fListBaseTools.h"

class QPushButton;

class TFormJournees : public TFormListBaseTools {
    Q_OBJECT
public:
    enum { col_Numero, col_Debut, col_Fin, col_Inscriptions, col_Localisation, col_Horaire };

    explicit TFormJournees(QWidget *parent = nullptr);

    // The chosen day's number and dates; number -9999 when closed without choosing.
    static recJourneeData select(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId);
    static recJourneeData selectCurrentChampionnat(int nCompetitionId, int nEpreuveId);
    static void display(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId);

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {10, 15, 15, 10, 35, 15}; }

    void setup(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, bool bSelect);
    void fill();
    QString cellText(PVirtualNode node, int column) const;
    void btnSelectionnerClick();
    void vstListeDblClick(PVirtualNode node, int column);

    TVirtualStringTree *vstListe;
    QPushButton *btnFermer;
    QPushButton *btnSelectionner;
    recJourneeData result;
    bool bJourneeUnique = false;

private:
    QString FStructureNumec;
    int FCompetitionId = -9999;
    int FEpreuveId = -9999;
    bool FSelect = false;
};

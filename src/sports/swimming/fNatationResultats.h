#pragma once
// The results entry and prints of a plain swimming championship: the entry
// window as it is, with its print menu.

#include "sports/swimming/fNatation.h"

class TFormNatationResultats : public TFormNatation {
    Q_OBJECT
public:
    explicit TFormNatationResultats(QWidget *parent = nullptr);

    static void display();

    virtual void printResultatsClick();
    void printClassementsClick();
    // The round the ranking print offers to keep to; -9999 asks no round.
    virtual int classementTour() { return selectIdentifiants().tour.current; }
    void printPerformancesClick();
    // The performances of a competition and event (-9999: all), once the questions are answered.
    virtual void printPerformances(int nCompetitionId, int nEpreuveId, bool bGroupByAssos);
    virtual void exportFFNexCompetiteursClick();
    void presseClick(bool bPrint);

    QPushButton *btnPrint;
    QMenu *PopupMenuPrint;
    QAction *MnuPrintResultats;
    QAction *MnuPrintClassements;
    QAction *MnuPrintPerformances;
    QAction *MnuExportFFNex;
    QAction *MnuFFNexCompetiteurs;
    QAction *MnuPresseImprimer;
    QAction *MnuPresseExporter;
};

#pragma once
// The indoor triathlon entry window the main window opens: the triathlon grid
// with its state menu, heats and lanes, participants, the prints, the press,
// the workbook and, in debug mode, the platform's texts and random performances.

#include "sports/athletics_indoor/fAthleIndoorTriathlonBase.h"
#include "ui/fBase.h"

#include <functional>

class QAction;

class TFormAthleIndoorTriathlonInput : public TFormAthleIndoorTriathlonBase {
    Q_OBJECT
public:
    explicit TFormAthleIndoorTriathlonInput(QWidget *parent = nullptr);
    ~TFormAthleIndoorTriathlonInput() override;

    static void display(enumDisplayMode mode);
    // The results window, opened by the results and press items (set by the registration).
    static inline std::function<void()> displayResultats;

    enumDisplayMode eDisplayMode = dm_Input;
    QPushButton *btnSerieEtCouloir;
    QPushButton *btnParticipants;
    QPushButton *btnJSON;
    QMenu *PopupMenuPrint;
    QAction *MnuPrintResultats;
    QAction *MnuPrintClassement;
    QAction *MnuPrintPerformances;
    QAction *MnuPrintFeuillesSaisie;
    QAction *MnuPrintFeuillesPerformances;
    QAction *MnuPrintCotations;
    QAction *MnuPresse;
    QAction *MnuExportExcel;
    QAction *MnuAbandon;
    QAction *MnuDisqualifie;
    QAction *MnuNonClasse;
    QAction *MnuNonPartant;
    QAction *MnuAnnulerEtat;
    QAction *MnuViderSeries;
    QAction *MnuTypeTriathlon;
    QAction *MnuSupprimerInscriptions;
    QAction *MnuPerformancesAutomatiques;

    void FormCreate() override;

    void MenuEtatClick(int nEtat);
    void MnuViderSeriesClick();
    void MnuTypeTriathlonClick();
    void MnuSupprimerInscriptionsClick();
    void MnuPerformancesAutomatiquesClick();
    void btnSerieEtCouloirClick();
    void btnParticipantsClick();
    void btnJSONClick();
    void MnuPrintClassementClick();
    void MnuPrintPerformancesClick();
    void MnuPrintFeuillesSaisieClick();
    void MnuPrintFeuillesPerformancesClick();
    void MnuExportExcelClick();

private:
    // The current-or-all question when a competition is chosen; false when cancelled.
    bool perimetreCompetition(int &nCompetitionId, int &nEpreuveId) const;
    void withPrintDisabled(const std::function<void()> &print);
};

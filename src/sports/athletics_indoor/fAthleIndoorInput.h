#pragma once
// The indoor athletics entry window the main window opens: performances and
// states round by round, who goes on, heats and lanes, and every print and
// export of the championship. What it decides lives in
// TRgAthleIndoorListHeaderInput.

#include "sports/athletics_indoor/rules/rgAthleIndoorListHeaderInput.h"
#include "ui/fListHeaderInputBase.h"

#include <QIcon>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TInscriptions;

class TFormAthleIndoorInput : public TFormListHeaderInputBase {
    Q_OBJECT
public:
    explicit TFormAthleIndoorInput(QWidget *parent = nullptr);
    ~TFormAthleIndoorInput() override;

    static void display(eDisplayAthleIndoor mode);

    TRgAthleIndoorListHeaderInput &indoor() const { return static_cast<TRgAthleIndoorListHeaderInput &>(saisie()); }

    QPushButton *btnPrint;
    QMenu *PopupMenuPrint;
    QAction *MnuPrintResultats;
    QAction *MnuPrintClassement;
    QAction *MnuPrintPerformances;
    QAction *MnuPrintFeuillesSaisie;
    QAction *MnuPrintFeuillesPerformances;
    QAction *MnuPrintCotations;
    QAction *MnuPrintPresse;
    QAction *MnuExportPresse;
    QAction *MnuExportExcel;
    QPushButton *btnJSON;
    QPushButton *btnParticipants;
    QAction *MnuSupprimerInscriptionsEtat;
    QAction *MnuSupprimerInscriptions;
    QAction *MnuNonClasse;
    QAction *MnuPriorite;
    // The information panel, left to right: each text after its image.
    QList<QLabel *> imgPanel;
    QList<QLabel *> lblPanel;

    // The ranking print of a competition, event and round (-9999: all); tests record theirs.
    std::function<void(TInscriptions &, int nCompetitionId, int nEpreuveId, int nTour)> printClassement;
    // Asks the tie priority (value in and out); false when cancelled. Tests answer it.
    std::function<bool(int &nValue)> inputPriorite;

    void FormCreate() override;
    void initDisplayMode(eDisplayAthleIndoor mode);

    IVTEditLinkPtr vstListeCreateEditor_Serie() override;
    void initMenuCaptions() override;
    void adaptButtonCaption() override;
    bool vstListeEditNodePlace() override;
    void vstListeEdited_UpdatedSerieOrOrdrePassage(PVirtualNode node) override;
    void fillData_Done() override;
    void paintCell(QPainter &painter, PVirtualNode node, int column, const QRect &rect) override;
    void paintText(QPainter &painter, PVirtualNode node, int column) override;

    // ---- Commands
    void btnSerieCouloirClick();
    void btnParticipantsClick();
    void MnuSupprimerInscriptionsClick();
    void MnuPrioriteClick();
    void MnuPrintResultatsClick();
    void MnuPrintClassementClick();
    void MnuPrintPerformancesClick();
    void MnuPrintFeuillesSaisieClick();
    void MnuPrintFeuillesPerformancesClick();
    void MnuPresseClick(bool bExport);
    void MnuExportExcelClick();
    // Debug mode: the trace of the upload texts' computations in the memo viewer.
    void btnJSONClick();
    // Debug mode: the selected event's parameters, read-only.
    void imgPanelClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QIcon FRecordIcon;
    rInscriptionInput *focusedRow() const;
    void loadInscriptions();
    // The current-or-all choice when a competition is chosen: -9999 for all; false when cancelled.
    bool perimetreCompetition(int &nCompetitionId, int &nEpreuveId) const;
    // Runs a print with "Impression..." disabled meanwhile.
    void withPrintDisabled(const std::function<void()> &print);
};

#pragma once
// The indoor triathlon entry grid: its header (competition and event, day,
// reset, filter), the information strip, ten columns with their editors, the
// states painted red and the record in bold with its icon. What the grid
// decides is TRgAthleIndoorTriathlonSaisie's; the entry window adds its menus.

#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonSaisie.h"
#include "ui/fListBaseTools.h"

#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QHBoxLayout;

class TFormAthleIndoorTriathlonBase : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormAthleIndoorTriathlonBase(QWidget *parent = nullptr);
    ~TFormAthleIndoorTriathlonBase() override;

    TRgAthleIndoorTriathlonSaisie &saisie() const { return *FSaisie; }

    QLineEdit *editFilter;
    QPushButton *btnCompetitions;
    QPushButton *btnJournees;
    QToolButton *btnRevert;
    QPushButton *btnClose;
    QPushButton *btnPrint;
    QLabel *lblTypeMesure;
    QLabel *lblTeam;
    QLabel *lblAffectation;
    QLabel *lblCotations;
    QLabel *LblRecords;
    QMenu *PopupMenuEtat;
    TVirtualStringTree *vstListe;
    QLabel *lblIndication; // how the event's marks are typed

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {7, 7, 22, 7, 7, 15, 7, 7, 7, 14}; }
    void FormCreate() override;

    void adaptInterfaceAndButtonCaption();
    // The hint under the grid: how the selected event's marks are typed.
    void updateIndication();
    void defaultValues();
    void fillData();
    void filterData();
    TRgListHeaderInput::TRows rows() const;
    TRgListHeaderInput::TRows hiddenRows() const;
    rInscriptionInput *focusedRow() const;
    static rInscriptionInput *row(PVirtualNode node)
    {
        return TVirtualStringTree::GetNodeData<rInscriptionInput>(node);
    }

    void btnCompetitionsClick();
    void btnJourneesClick();
    void btnRevertClick();

    IVTEditLinkPtr vstListeCreateEditor(PVirtualNode node, int column);
    void vstListeEdited(PVirtualNode node, int column);
    void vstListeNodeDblClick(PVirtualNode node, int column);
    void paintCell(QPainter &painter, PVirtualNode node, int column, const QRect &rect);
    void paintText(QPainter &painter, PVirtualNode node, int column);

protected:
    QHBoxLayout *buttonBar = nullptr;
    // After a refused write: the entries reloaded, the rows refilled.
    void afterAction(bool bStored);

private:
    std::unique_ptr<TRgAthleIndoorTriathlonSaisie> FSaisie;
    recInscriptionTourValues FEditStart; // the row's values when its editor opened
};

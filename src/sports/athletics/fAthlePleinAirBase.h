#pragma once
// The results grid of an outdoor round: its header (competition and event,
// day, round, filter), its thirteen columns and their editors, and the state
// and tie-priority menus. What it shows and writes is decided by the
// TRgAthlePleinAirListHeaderInput given at creation.

#include "sports/athletics/rules/rgAthlePleinAirListHeaderInput.h"
#include "ui/fListBaseTools.h"

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class TFormAthlePleinAirBase : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormAthlePleinAirBase(std::unique_ptr<TRgAthlePleinAirListHeaderInput> saisie, QWidget *parent = nullptr);
    ~TFormAthlePleinAirBase() override;

    TRgAthlePleinAirListHeaderInput &saisie() const { return *FSaisie; }

    QLineEdit *editFilter;
    QPushButton *btnCompetitions;
    QPushButton *btnJournees;
    QPushButton *btnCategories;
    QPushButton *btnClose;
    QMenu *popupMenuTour;
    QAction *MnuSerie;
    QAction *MnuDemiFinale;
    QAction *MnuFinale;
    QMenu *PopupMenuEtat;
    QAction *MnuAbandon;
    QAction *MnuDisqualifie;
    QAction *MnuNonPartant;
    QAction *MnuNonclasse;
    QAction *MnuAucunEtat;
    QAction *Editerlapriorit1;
    TVirtualStringTree *vstListe;
    QLabel *lblIndication; // how the event's marks are typed

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override;
    void FormCreate() override;

    // The header texts and the rows of the selection.
    void onChangeCompetition();
    void fillData();
    void filterData();
    TRgListHeaderInput::TRows rows() const;
    static rInscriptionInput *row(PVirtualNode node)
    {
        return TVirtualStringTree::GetNodeData<rInscriptionInput>(node);
    }

    void btnCompetitionsClick();
    void btnJourneesClick();
    void MnuTourClick(QAction *item);
    void MenuEtatClick(int nEtat);
    void EditerlaprioritClick();

    void vstListeEdited(PVirtualNode node, int column);
    void vstListeNodeDblClick(PVirtualNode node, int column);
    IVTEditLinkPtr vstListeCreateEditor(PVirtualNode node, int column);
    void paintCell(QPainter &painter, PVirtualNode node, int column, const QRect &rect);
    void paintText(QPainter &painter, PVirtualNode node, int column);

private:
    std::unique_ptr<TRgAthlePleinAirListHeaderInput> FSaisie;
    recInscriptionTourValues FEditStart; // the row's values when its editor opened
};

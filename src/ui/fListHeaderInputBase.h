#pragma once
// The window in which the results of a round are typed: a header choosing
// competition and event, day and round, and one row per entry of that
// round. What a sport decides (who is listed, which codes are written,
// points) is answered by the TRgListHeaderInput it gives the window; the
// window shows, edits and sorts the rows.

#include "rules/rgListHeaderInput.h"
#include "ui/fListBaseTools.h"

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;

class TFormListHeaderInputBase : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormListHeaderInputBase(std::unique_ptr<TRgListHeaderInput> saisie, QWidget *parent = nullptr);
    ~TFormListHeaderInputBase() override;

    TRgListHeaderInput &saisie() const { return *FSaisie; }

    // ---- Widgets
    QLineEdit *editFilter;
    QPushButton *btnCompetitions;
    QPushButton *btnJournees;
    QPushButton *btnCategories;
    QPushButton *btnClose;
    QPushButton *btnSerieCouloir;
    QMenu *popupMenuCategorie;
    QAction *MnuSerie;
    QAction *MnuDemiFinale;
    QAction *MnuFinale;
    QMenu *PopupMenuEtat;
    QAction *MnuAbandon;
    QAction *MnuDisqualifie;
    QAction *MnuNonPartant;
    QAction *MnuAnnulerEtat;
    QAction *MnuViderSerieCouloirOrdrePassage;
    QAction *Voirlesdonnesdellve1;
    TVirtualStringTree *vstListe;
    QLabel *lblIndication; // how the event's marks are typed

    // ---- Virtual operations of the window
    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override;
    virtual IVTEditLinkPtr vstListeCreateEditor_Serie();
    virtual void initMenuCaptions();
    virtual void adaptButtonCaption();
    virtual void vstListeEditNodeSerie() { vstListeEditNodeSerieDefault(); }
    // True when the double click on the place was handled.
    virtual bool vstListeEditNodePlace() { return false; }
    virtual void vstListeEdited_UpdatedSerieOrOrdrePassage(PVirtualNode node);
    // After each fill, before the filter.
    virtual void fillData_Done() {}

    // ---- Operations
    void FormCreate() override;
    void fillData(bool bFilterData);
    void filterData();
    // The rows in tree order.
    TRgListHeaderInput::TRows rows() const;
    static rInscriptionInput *row(PVirtualNode node)
    {
        return TVirtualStringTree::GetNodeData<rInscriptionInput>(node);
    }
    void vstListeEditNodeSerieDefault();
    void MenuEtatAction(int nEtat);
    void vstListeToogleQualifies();

    // ---- Event handlers
    void btnCloseClick();
    void btnCompetitionsClick();
    void btnJourneesClick();
    void MnuSerieClick(QAction *item);
    void editFilterChange();
    void MnuViderSerieCouloirOrdrePassageClick();
    void VoirlesdonnesdellveClick();
    void btnParticipantsClick();
    void vstListeEditing(PVirtualNode node, int column, bool &allowed);
    virtual IVTEditLinkPtr vstListeCreateEditor(PVirtualNode node, int column);
    void vstListeEdited(PVirtualNode node, int column);
    // The hint under the grid: how the selected event's marks are typed.
    void updateIndication();
    void vstListeNodeDblClick(PVirtualNode node, int column);

    virtual void paintCell(QPainter &painter, PVirtualNode node, int column, const QRect &rect);
    virtual void paintText(QPainter &painter, PVirtualNode node, int column);

protected:
    // The editor of the sport's own column nColonne (TRgListHeaderInput::colonnesSport), none when it types nothing.
    std::shared_ptr<TPropertyEditLink> colonneSportEditLink(PVirtualNode node, int nColonne);

private:
    std::unique_ptr<TRgListHeaderInput> FSaisie;
    QVector<TRgListHeaderInput::TColonneSport> FColonnesSport; // after the common columns
    std::optional<int> FColonneSportValeur;                    // read by an own column's editor, not yet written
    recInscriptionTourValues FEditStart;                       // the row's values when the cell's editor opened
};

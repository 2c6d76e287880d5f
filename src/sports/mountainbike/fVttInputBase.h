#pragma once
// The base of the mountain-bike entry windows: the selected competition,
// event and day, the entries of the current championship loaded once, the
// grid of the selection with its filter, and the selection read from a
// scanned sheet code. With the two small dialogs of those windows: the
// event scope of an action and the mode of a passage order.

#include "core/uDialogService.h"
#include "model/uInscriptionRecord.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/mountainbike/rules/uVttJournees.h"
#include "sports/mountainbike/rules/uVttSaisie.h"
#include "ui/cEditors.h"
#include "ui/fBaseDatamatrix.h"
#include "ui/fBaseNoResize.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class TInscription;
class TInscriptions;

// The last answer of the scope dialog; the balanced passage order reads it.
extern enumVttIndividuelTypeEpreuve igVttIndividuelPerimetre;

class TFormVttInputBase : public TFormBaseDatamatrix {
    Q_OBJECT
public:
    explicit TFormVttInputBase(QWidget *parent = nullptr);
    ~TFormVttInputBase() override;

    void FormCreate() override;
    TVirtualStringTree *getCurrentVstListeWhenMultipleOnScreen() override { return vstListe; }

    TInscriptions &getInscriptions();
    // With "Vous devez sélectionner une compétition !" or "... une journée !".
    bool isCorrectSelectIdentifiants(bool bJourneeRequise);
    void addDebug(const QString &sText) const;

    void btnCompetitionsClick();
    void btnJourneesClick();
    void btnParticipantsClick();
    void fillData();
    void filterRecords();
    // A scanned sheet code: competition, event, day and kind digit.
    void OnScanData(const QString &sText);

    rInscriptionIdentifiants selectIdentifiants;
    std::unique_ptr<TInscriptions> iInscriptions;
    std::unique_ptr<TEpreuvesParametres> parametres_epreuves;

    QPushButton *btnClose;
    QPushButton *btnSerieCouloir;
    QPushButton *btnPrint;
    QPushButton *btnJSON;
    QPushButton *btnParticipants;
    QLineEdit *editFilter;
    QPushButton *btnCompetitions;
    QPushButton *btnJournees;
    TVirtualStringTree *vstListe;
    QMenu *PopupMenuPrint;
    QMenu *PopupMenuListe;
    QAction *mnuImprimerResultats;
    QAction *mnuImprimerClassements;
    QAction *mnuImprimerPerformances;
    QAction *mnuImprimerSaisie;
    QLabel *lblIndication; // how the shown cells are typed

protected:
    virtual void OnScanDataSetTour(int) {}
    virtual void fillDataBegin() {}
    virtual void fillDataEnd() {}
    virtual bool filterIsVisibleNodeRecord(PVirtualNode, const QString &) { return true; }
    virtual void initProperties();
    virtual void initInscriptions();
    virtual void adaptInterfaceAndButtonCaption();
    virtual void onChangeCompetition() {}
    virtual void fillDataNode(TInscription &) {}
    // The competition (-9999 for all) of a print or an order; false when cancelled.
    bool competitionPerimetre(int &nCompetitionId);
    // The competition and the layout (grouped by association or not) of a results print; false when cancelled.
    bool resultatsPerimetre(int &nCompetitionId, bool &bGroupByAssos);
    // The day: the selected one, or -9999 for all when asked; false when cancelled.
    bool journeePerimetre(int nCompetitionId, int &nJournee);
    // The layout the derived window fills: the bar above the grid.
    QWidget *panelHaut;
};

class TFormVttIndividuelPerimetre : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormVttIndividuelPerimetre(QWidget *parent = nullptr);
    // te_None when cancelled; the answer is kept in igVttIndividuelPerimetre.
    static enumVttIndividuelTypeEpreuve display(enumVttIndividuelTypeEpreuve type);
    enumVttIndividuelTypeEpreuve answer(int modalResult) const;

    QRadioButton *chbxTrial;
    QRadioButton *chbxDenivele;
    QRadioButton *chbxCross;
    QRadioButton *chbxAll;
    QPushButton *btnAnnuler;
    QPushButton *btnSelectionner;
};

class TFormSelectSortPassage : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormSelectSortPassage(QWidget *parent = nullptr);
    // 0 random, 1 alphabetical, 2 balanced, 3 by bib; -9999 when cancelled.
    static int select();
    int answer(int modalResult) const;

    QRadioButton *rbtnAleatoire;
    QRadioButton *rbtnAlphabetique;
    QRadioButton *rbtEquilibre;
    QRadioButton *rbtnDossard;
    QPushButton *btnAnnuler;
    QPushButton *btnSelectionner;
};

// The cell editor of the two entry windows: the window's text of the cell; a
// value read through the shared reading of marks in the column's range
// (saisieCellule), a trial gate in the columns `porte` names.
template <class TForm, class TRow> class TVttEditLink : public TCommonEditIntLink {
public:
    TForm *form = nullptr;
    std::function<bool(int column)> porte;
    QString getValue() override
    {
        const TRow *row = TVirtualStringTree::GetNodeData<TRow>(node());
        return row ? form->editText(*row, column()) : QString();
    }
    bool isValidValue(const QString &s) override
    {
        if (!isPorte())
            return !lireSaisieOuRefuser(form->saisieCellule(column()), s).refusee;
        const TPorteLue lu = vttLirePorte(s);
        if (lu.refusee)
            ShowSaisieRefusee(lu.message);
        return !lu.refusee;
    }
    void setValue(const QString &s) override { form->setCellValue(node(), column(), s); }
    bool PrepareEdit(TVirtualStringTree *tree, PVirtualNode node, int column) override
    {
        if (!TCommonEditIntLink::PrepareEdit(tree, node, column))
            return false;
        if (!isPorte())
            indiquerSaisieMarque(edit(), form->saisieCellule(column));
        return true;
    }

private:
    bool isPorte() const { return porte && porte(column()); }
};

#pragma once
// The organising structures of the connected user held locally, with what
// was imported for each; from here the structures, a structure's students
// (whole, resumed or by association) and its championship list are brought
// from the platform, and its students and championships are opened.

#include "model/uStructures.h"
#include "ui/fListBaseTools.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

class TFormStructures : public TFormListBaseTools {
    Q_OBJECT
public:
    enum eColumn { COL_NUMEC, COL_NOM, COL_ADRESSE, COL_DHDI_ELEVES, COL_DHDI_CHAMPIONNATS };

    explicit TFormStructures(QWidget *parent = nullptr);

    static void display();

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {14, 35, 25, 13, 13}; }

    // The student import of a structure (sAssociations empty) or of
    // associations (numecs joined by ","), the window disabled meanwhile and
    // refilled after it when bRefill. True unless the user cancelled.
    bool ImportEleves(const QString &sStructureNumec, const QString &sAssociations, bool bRefill, bool bShowEndMessage,
                      bool bOnlyNewEleve, int nStartPage);
    // The structure's championship list; refilled after it when it came and bRefill.
    void ImportChampionnats(const QString &sStructureNumec, bool bRefill);
    void fillData();
    void refreshStructureInformations();
    // The structure of the focused row; nullptr when none.
    const rStructure *selected() const;

    // ---- Commands
    void updateStructures();
    void importElevesStructure();
    void updateStructure();
    void reprendreImport();
    void importElevesAssociations();
    void importChampionnats();
    void displayEleves();
    void displayChampionnats();
    void nodeDoubleClick(PVirtualNode node, int column, bool bShift);

    // The first page index of a resumed import: the last page the interrupted
    // run recorded as written is fetched again; from the start when none is recorded.
    static int resumeStartPage(const QString &sStructureNumec);
    static QString cellText(const rStructure &s, int column);
    static QString cellHint(const rStructure &s, int column);
    static int compare(const rStructure &a, const rStructure &b, int column);

    TVirtualStringTree *vstListe;
    QLabel *lblAssociations;
    QLabel *lblEtablissements;
    QPushButton *Button1;
    QPushButton *btnActions;
    QPushButton *btnCancel;
    QMenu *PopupMenuStructure;
    QAction *MnuUpdateStructure;
    QAction *MnuImportEleves;
    QAction *Reprendrelamisejour1;
    QAction *MnuDisplayEleves;
    QAction *ElevesAssociation;
    QAction *MnuImportChampionnats;
    QAction *MnuDisplayChampionnats;
    QAction *Mettrejourlesstructures1;

private:
    // A structure of type NATIONAL (any case) asks first; true to go on.
    static bool confirmNational(const rStructure &s);
};

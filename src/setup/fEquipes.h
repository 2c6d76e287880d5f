#pragma once
// The teams of the current championship: local teams created for an
// association, empty teams deleted, the members opened, the jury and bonus
// values of one or of the visible teams, and a team picked for an entry.

#include "setup/uEquipesListe.h"
#include "ui/fListBaseTools.h"

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;

class TFormEquipes : public TFormListBaseTools {
    Q_OBJECT
public:
    enum { COL_EQUIPE = 0, COL_JURY = 1, COL_COMPETITION = 2, COL_MEMBRES = 3, COL_SEXES = 4 };
    struct rNode {
        int row = 0;
    };

    explicit TFormEquipes(QWidget *parent = nullptr);
    ~TFormEquipes() override;

    static void display(int nCompetitionId, eEquipeType type);
    static rEquipeResult select(const QString &sAssosNumec, const QString &sAssosSigle);

    TEquipesListe liste;

    void init(int nCompetitionId, eEquipeType type, bool bSelect);
    void InitAssociationEquipe(const QString &sNumec, const QString &sSigle);
    void FillData();
    void FilterRecords();
    int focusedRow() const;
    void btnAjouterClick();
    void btnAssociationClick();
    void supprimerClick();
    void membresClick();
    void btnSelectionnerClick();
    // -9999 leaves a field unchanged; bAsk asks the scope, else every visible team.
    void setJuryValues(int nFlag, int nValeur, bool bAsk);
    rEquipeResult answer(int nModal) const;

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override;

    TVirtualStringTree *vstListe;
    QLineEdit *EditFilter;
    QSpinBox *edtNumero;
    QPushButton *btnFermer, *btnSelectionner, *btnAucun, *btnAssociation, *btnAjouter;
    QMenu *PopupMenu, *MnuJury;
    QAction *MnuMembres, *MnuCopier, *MnuSupprimer, *MnuValider, *MnuInvalider, *MnuValeurDefaut,
        *MnuValeurConfiguration, *MnuAppliquerATous;
};

// Installs the window as the hub's team picker and the main window's "Liste des équipes...".
void registerEquipesWindows();

#pragma once
// The members of one team with the verdict on its composition in a banner:
// members added through the member picker, the team's sub-championship
// given to every member, the jury bonus; a read-only variant for the input
// windows.

#include "setup/uMembresEquipe.h"
#include "setup/uParticipantsEquipes.h"
#include "ui/fListBaseTools.h"

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;

class TFormMembresEquipe : public TFormListBaseTools {
    Q_OBJECT
public:
    enum { COL_GENRE = 0, COL_ELEVE = 1, COL_ASSOS = 2, COL_COMPET = 3 };
    struct rNode {
        int row = 0;
    };

    explicit TFormMembresEquipe(QWidget *parent = nullptr);

    static void fillMembers(int nEquipeId, const QString &sEquipeNom, int nSousChampionnatId,
                            const QString &sSousChampionnatNom, int nCompetitionId, int nEpreuveId, int nFlagBonus,
                            int nValeurBonus);
    static void display(int nEquipeId, const QString &sEquipeNom, int nCompetitionId, int nEpreuveId, int nFlagBonus);

    TMembresEquipe membres;
    bool bEditing = true;
    // The mandatory sub-championship choice (the picker window unless replaced).
    std::function<recSousChampionnatResult(int nOriginalId, int nCompetitionId, bool bObligatoire,
                                           const QString &sMessage)>
        choisirSousChampionnat;

    void init(int nEquipeId, const QString &sEquipeNom, int nSousChampionnatId, const QString &sSousChampionnatNom,
              int nCompetitionId, int nEpreuveId, int nFlagBonus, int nValeurBonus, bool bEdit);
    void fillData();
    void FilterRecords();
    void btnAjouterClick();
    void btnAffecterClick();
    int focusedRow() const;
    // The two pop-up items; the list refills after a change.
    void retirerEpreuveClick();
    void retirerToutesEpreuvesClick();
    // The closing writes and warning; never refuses.
    void fermer();

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {10, 35, 35, 20}; }

    TVirtualStringTree *vstListe;
    QLabel *lblEquipe, *lblSousChampionnat, *lblBonus, *lblBanner;
    QWidget *pnlBanner;
    QLineEdit *EditFilter;
    QComboBox *cbxBonus;
    QSpinBox *edtValeurBonus;
    QPushButton *btnFermer, *btnAjouter, *btnAffecter;
    QMenu *PopupMenu;
    QAction *MnuRetirerEpreuve, *MnuRetirerToutes;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool FClosed = false;
    int FFlagBonus = 0; // the flag stored, put back in the combo when a write fails
    void afterRetrait(TMembresEquipe::eRetrait result);
};

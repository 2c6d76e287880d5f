#pragma once
// The results entry of Promotionnel and Elite swimming championships: the
// swimming entry window with the points of each time (each attempt of a
// Promotionnel relay), the reference column, the heats and lanes drawn or
// emptied, and the prints of the kind (results with team challenges,
// rankings, performances, points tables, press). Elite differs only by its
// points rule, tables, prints and platform texts.

#include "sports/swimming/fNatation.h"
#include "sports/swimming/rules/rgNatationElitePromoSaisie.h"

class TDataModulePrintNatationElitePromo;
class TRgNatationElitePromoResultats;

class TFormNatationPromotionnelInput : public TFormNatation {
    Q_OBJECT
public:
    explicit TFormNatationPromotionnelInput(QWidget *parent = nullptr) : TFormNatationPromotionnelInput(false, parent)
    {
    }

    static void display();

    // The scope of the next print.
    struct recPrintParams {
        bool groupByAssociation = false;
        int competition = -9999;
        int epreuve = -9999;
    } print_params;

    const TRgNatationElitePromoSaisie &cotations() const { return FCotations; }

    void exportJSON() override;
    void onChangeCompetition() override;
    void fillData_ExtraData(rFeuilleNage &row, const TInscription &e) override;
    void updateValues_Inscription(int column, const rFeuilleNage &row, TInscription &e) override;
    bool recalculatePlacesByPerformance() override { return true; }
    QString vstListeGetText_Performance(const rFeuilleNage &row) override;
    QString vstListeGetText_Performance2(const rFeuilleNage &row) override;
    void vstListeEdited_CalculateOtherFields(rFeuilleNage &row) override;
    bool vstListeNodeDblClick_Serie() override { return true; }
    void vstListeGetText_addText(const rFeuilleNage &row, int column, QString &text) override;
    QString getAffectationCaption() override;
    bool displayColumnReference() override { return true; }

    // Index 0 points tables, 1 results, 2 performances, 3 rankings, 4 press print, 5 press export.
    void prints(int nIndex);
    void printClassements();
    void printCotations();
    void printResultatsAsk();
    void printResultats();
    void printPerformancesAsk();
    void printOrExportPresse(bool bPrint);

    void affectationAutoClick();
    void viderSeriesLignesClick();
    void feuillesNageClick();
    void voirCalculClick();
    void supprimerSansPerformanceClick();
    void lblTypeTourClick();

    QPushButton *btnPrint;
    QMenu *PopupMenuPrint;
    QPushButton *btnSerieCouloir;
    QMenu *PopupMenuSerieCouloir;
    QAction *MnuAffectationAutomatique;
    QAction *MnuViderSeriesLignes;
    QAction *MnuFeuillesNage;
    QAction *MnuVoirCalcul;
    QAction *MnuSupprimerSansPerformance;

protected:
    TFormNatationPromotionnelInput(bool bElite, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TRgNatationElitePromoSaisie FCotations;

    TDataModulePrintNatationElitePromo &module() const;
    std::unique_ptr<TRgNatationElitePromoResultats> calculeResultats();
    QString relaisComposition(const rFeuilleNage &row) const;
    // "Pour le premier essai" / "Pour le second essai" when the competition has two; -1 when cancelled.
    int demandeEssai();
};

class TFormNatationEliteInput : public TFormNatationPromotionnelInput {
    Q_OBJECT
public:
    explicit TFormNatationEliteInput(QWidget *parent = nullptr) : TFormNatationPromotionnelInput(true, parent) {}

    static void display();
};

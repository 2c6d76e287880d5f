#pragma once
// The ranking of every participant (or team) within its pool for one racket
// day: tie-break priorities, consolation values and, for an event that ends
// with its pools, the final rank set by hand; the ranking prints.

#include "sports/racket/fSportsRaquettesBase.h"

class QMenu;
class QAction;

enum {
    COL_POULE_CLASSEMENT_FINAL = 0,
    COL_POULE_CLASSEMENT_PRIORITE,
    COL_POULE_CLASSEMENT_POULE,
    COL_POULE_CLASSEMENT_ORDRE,
    COL_POULE_CLASSEMENT_POINTS,
    COL_POULE_CLASSEMENT_PARTICIPANTS,
    COL_POULE_CLASSEMENT_ASSOCIATION,
    COL_CONSOLANTE
};

struct recRaquettePouleClassement {
    struct {
        int numero = 0;
        int ordre = 0;
        int victoires = 0;
        int ecart_sets = 0;
        int ecart_points = 0;
        int priorite = 0;
        int consolante = 0;
        struct {
            int poule = -9999;
            struct {
                int calcule = 0;
                int manuel = 0;
            } final;
        } classement;
    } poule;
    recRaquetteListeParticipant participant;
};

class TFormRaquettesPoulesClassement : public TFormRaquettesBase {
    Q_OBJECT
public:
    explicit TFormRaquettesPoulesClassement(QWidget *parent = nullptr);
    static void display();

    TVirtualStringTree *vstListe;
    QMenu *PopupMenuListe;
    QAction *itmMnuPriorite;
    QAction *MnuConsolante;
    QAction *mnuModifierRangFinal;
    QPushButton *btnPrint;
    QMenu *PopupMenuPrint;
    QAction *mnuPrintPoulesClassement;
    QAction *MnuPrintSortants;
    QPushButton *btnPrintClassementFinal;

    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {8, 8, 6, 6, 14, 24, 24, 10}; }
    void FormShow() override;
    void btnCompetitionsChanged() override;
    bool canSelectCompetition_needPoules() override { return true; }
    bool canSelectCompetition_needPoulesCompleted() override { return true; }
    bool canEditDataFromResultats() override;
    QString refusEdition() override;
    recIntervalleResultats cleanResultatsIntervalle() override { return cleanIntervalleResultats_PouleClassement(); }
    void fillParticipants() override;

    void btnPrintClassementFinalClick();
    void mnuPrintPoulesClassementClick();
    void MnuPrintSortantsClick();
    // Opens the editor of that column on the focused row.
    void editerLigneCourante(int column);
    // Writes the value of column 0, 1 or 7 for the row's entries (a team's members on the day) in one
    // transaction, memory changed after it (0: none); false, nothing changed, when refused.
    bool ecrireValeur(PVirtualNode node, int column, int n);

    QString cellText(const recRaquettePouleClassement &row, int column) const;
    static int compare(const recRaquettePouleClassement &a, const recRaquettePouleClassement &b, int column);

private:
    // The selected event ends with its pools.
    bool isPoulesUniquement() const;
};

#pragma once
// The final ranking of one racket day's draw: the computed places, a place
// or a tie-break priority set by hand, and the final ranking print.

#include "sports/racket/fSportsRaquettesBase.h"

class QAction;
class QMenu;

enum {
    COL_TABLEAU_CLASSEMENT_PLACE = 0,
    COL_TABLEAU_CLASSEMENT_PARTICIPANTS,
    COL_TABLEAU_CLASSEMENT_ASSOCIATION,
    COL_TABLEAU_CLASSEMENT_VILLE,
    COL_TABLEAU_CLASSEMENT_TERRITOIRE
};

struct recRaquetteTableauClassement {
    struct {
        int calcule = 0;
        int manuel = 0;
        int priorite = 0;
    } classement;
    recRaquetteListeParticipant participant;
    struct {
        QString nom;
        QString ville;
    } etablissement;
    struct {
        QString sigle;
        QString nom;
    } territoire;
};

class TFormRaquettesTableauClassement : public TFormRaquettesBase {
    Q_OBJECT
public:
    explicit TFormRaquettesTableauClassement(QWidget *parent = nullptr);
    static void display();

    TVirtualStringTree *vstListe;
    QPushButton *btnPrintClassementFinal;
    QMenu *PopupMenu1;
    QAction *mnuPriorite;
    bool edit_priorite = false; // the next edit of column 0 is the priority

    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {10, 40, 20, 20, 10}; }
    void FormCreate() override;
    void btnCompetitionsChanged() override;
    bool canSelectCompetition_needTableau() override { return true; }
    recIntervalleResultats cleanResultatsIntervalle() override { return cleanIntervalleResultats_TableauClassement(); }
    void fillParticipants() override;

    void mnuPrioriteClick();
    void btnPrintClassementFinalClick();
    // Writes a place (or priority) on the row's entry, or every member of its team on the day, in one
    // transaction (0: none). False, nothing changed, when refused.
    bool ecrireValeur(PVirtualNode node, int n);

    static QString cellText(const recRaquetteTableauClassement &row, int column);
    static int compare(const recRaquetteTableauClassement &a, const recRaquetteTableauClassement &b, int column);
};

#pragma once
// The elimination draw of one racket day, level by level: the matches of the
// level shown with the set-score frame of the focused match, the winners of a
// level left carried forward, and the draw, sheet and final-ranking prints.

#include "sports/racket/fSportsRaquettesBase.h"

class QLabel;
class QMenu;
class TFrameRaquettePerformances;

enum { COL_MATCH_NUMERO = 0, COL_MATCH_P1, COL_MATCH_VICTOIRE_P1, COL_MATCH_VICTOIRE_P2, COL_MATCH_P2 };

struct recNodeRaquetteTableauMatchParticipant {
    int victoire = 0;
    int etat = 0;
    QString identifiant;
    QString description;
    QString resume;
    struct {
        QString sigle;
        QString nom;
        QString ville;
    } association;
};

struct recNodeRaquetteTableauMatch {
    int match = 0;
    QString description;
    int avancement = 0;
    struct {
        recNodeRaquetteTableauMatchParticipant p1;
        recNodeRaquetteTableauMatchParticipant p2;
    } participants;
};

class TFormRaquettesTableauInput : public TFormRaquettesBase {
    Q_OBJECT
public:
    explicit TFormRaquettesTableauInput(QWidget *parent = nullptr);
    ~TFormRaquettesTableauInput() override;
    static void display();

    TVirtualStringTree *vstListe;
    QWidget *PanelListe;
    QWidget *PanelPerformances;
    TFrameRaquettePerformances *framePerformancesSets;
    QLabel *lblTableau;
    QPushButton *btnNiveaux;
    int niveau = -9999; // the level shown (the button's tag)
    // The row's hint: why its match has no winner though every set typed has one (empty otherwise).
    QString hintMatch(const recNodeRaquetteTableauMatch &row);
    QMenu *popupMenuNiveaux;
    QList<QAction *> mnuNiveaux; // levels Nc, Nb, Na, then 0 to 9
    QPushButton *btnPrint;
    QMenu *PopupMenuPrint;
    QAction *MnuPrintTableaux;
    QAction *MnuPrintFeuilleMatch;
    QAction *MnuClassementFinal;
    QPushButton *Button1;

    TVirtualStringTree *getCurrentVstListeWhenMultipleOnScreen() override { return vstListe; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {10, 35, 10, 10, 35}; }
    void FormCreate() override;
    void btnCompetitionsChanged() override;
    bool canSelectCompetition_needTableau() override { return true; }
    recIntervalleResultats cleanResultatsIntervalle() override { return cleanIntervalleResultats_TableauInput(); }
    void fillParticipants() override;
    void focusNextNode() override;
    void recalculateCurrentNiveauMatchsPoints(TInscription *p1, TInscription *p2) override;

    // Shows that level after carrying forward the results of the level left.
    void tourClick(QAction *item);
    void fillParticipantsEx(int nNiveauPrecedent);
    void setNodePoints(PVirtualNode node, TInscription *p1, TInscription *p2);
    void AdaptFrameData(PVirtualNode node);

    void MnuPrintTableauxClick();
    void MnuPrintFeuilleMatchClick();
    void MnuClassementFinalClick();

    QString cellText(const recNodeRaquetteTableauMatch &row, int column) const;
};

extern TFormRaquettesTableauInput *igFormRaquettesTableauInput;

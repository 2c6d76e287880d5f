#pragma once
// The round-robin matches of every pool of one racket day, one row per
// match, with the set-score frame of the focused match: generation of the
// matches, the match progress, and the pool prints.

#include "sports/racket/fSportsRaquettesBase.h"

class QMenu;
class TFrameRaquettePerformances;
class TRaquettesManagerPouleMatch;

enum {
    COL_POULE_MATCH_POULE = 0,
    COL_POULE_MATCH_ORDRE,
    COL_POULE_MATCH_P1,
    COL_POULE_MATCH_VICTOIRE_P1,
    COL_POULE_MATCH_VICTOIRE_P2,
    COL_POULE_MATCH_P2,
    COL_POULE_MATCH_AVANCEMENT
};

struct recRaquettePouleMatchParticipant {
    int ordre = 0;
    struct {
        QString sigle;
        QString nom;
        QString ville;
    } association;
    int victoire = 0;
    int etat = 0;
    int performance = 0;
    struct {
        int identifiant = 0;
        QString nom;
    } equipe;
    QString description;
    QString identifiant;
};

struct recRaquettePouleMatch {
    int poule = 0;
    int match = 0;
    int avancement = 0;
    struct {
        recRaquettePouleMatchParticipant p1;
        recRaquettePouleMatchParticipant p2;
    } participants;
};

class TFormRaquettePouleInput : public TFormRaquettesBase {
    Q_OBJECT
public:
    explicit TFormRaquettePouleInput(QWidget *parent = nullptr);
    ~TFormRaquettePouleInput() override;
    // Shown modally; the set-score frame reaches it while it is open.
    static void display();

    TVirtualStringTree *vstListe;
    QWidget *PanelListe;
    QWidget *PanelPerformances;
    TFrameRaquettePerformances *framePerformancesSets;
    QPushButton *btnDispatche;
    QPushButton *btnPrint;
    QMenu *PopupMenuPrint;
    QAction *MnuPrintPoules;
    QAction *mnuPrintPoulesMatchs;
    QAction *MnuPrintEcheancier;
    QAction *MnuPrintFeuilleMatch;

    TVirtualStringTree *getCurrentVstListeWhenMultipleOnScreen() override { return vstListe; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {8, 6, 30, 8, 8, 30, 10}; }
    void FormCreate() override;
    void btnCompetitionsChanged() override;
    bool canSelectCompetition_needPoules() override { return true; }
    bool canSelectCompetition_needPoulesCompleted() override { return true; }
    recIntervalleResultats cleanResultatsIntervalle() override { return cleanIntervalleResultats_PouleInput(); }
    void fillParticipants() override;
    void focusNextNode() override;

    void calculatePoulesRencontres(int nCompetition);
    void btnDispatcheClick();
    // Called by the frame after every stored score.
    void recalculateCurrentNiveauMatchsPoints(TInscription *p1, TInscription *p2) override;
    void AdaptFrameData(PVirtualNode node);
    // The row's hint: why its match has no winner though every set typed has one (empty otherwise).
    QString hintMatch(const recRaquettePouleMatch &row);
    // The progress of the row steps on; the shown score is stored with it.
    void avancerMatch(PVirtualNode node);

    void MnuPrintPoulesClick();
    void mnuPrintPoulesMatchsClick();
    void MnuPrintEcheancierClick();
    void MnuPrintFeuilleMatchClick();

    QString cellText(const recRaquettePouleMatch &row, int column) const;
    static int compare(const recRaquettePouleMatch &a, const recRaquettePouleMatch &b, int column);

protected:
    // The match as an entry of a side holds it.
    virtual recInscriptionRaquetteMatch matchInscription(const rInscription &d, int nMatch) const;
    // Shows the row's match in the set-score frame.
    virtual void fillFrame(const recRaquettePouleMatch &row, TInscription *p1, TInscription *p2);
    // A side's entry on the selected day; null for none.
    TInscription *entreeCote(const QString &sIdentifiant) const;
    // The sides of a row from the match and the day's entries; the error text when one is not on the day.
    static QString remplirCotes(recRaquettePouleMatch &row, const TRaquettesManagerPouleMatch &m,
                                const TInscriptionsExpertJournee &journee);

    bool FProposerGeneration = true;
};

extern TFormRaquettePouleInput *igFormRaquettesPoulesMatchs;

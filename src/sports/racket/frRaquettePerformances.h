#pragma once
// The score of one racket match typed set by set (encounter by encounter in
// team championships) for both sides; every typed value is stored at once as
// the match text of each side's entries, then the match window recomputes
// the row it shows.

#include "model/uInscriptionRecord.h"
#include "platform/widgets/VirtualTrees.h"
#include "sports/racket/rules/rgRaquettesMatchs.h"
#include "ui/cEditors.h"

#include <QFrame>

class QLabel;
class TInscription;
class TInscriptionsExpertRaquettes;
class TFrameRaquettePerformances;
class TFormRaquettesBase;

enum { COL_RAQUETTE_PERF_P1 = 0, COL_RAQUETTE_PERF_SET = 1, COL_RAQUETTE_PERF_P2 = 2 };

struct recRaquettePerformance {
    int index = 0; // set number from 1
    int poule = -9999;
    int match = 0;
    recInscriptionRaquetteMatchSetsData joueur_1{-9999, -9999};
    recInscriptionRaquetteMatchSetsData joueur_2{-9999, -9999};
};

class TRaquettePerformanceEditLink : public TCommonEditIntLink {
public:
    TFrameRaquettePerformances *frame = nullptr;
    int joueur = 1;
    QString getValue() override;
    void setValue(const QString &s) override;
    // A whole number 0 to 99, A, D or F in any case, or nothing to clear.
    bool isValidValue(const QString &s) override;
};

class TFrameRaquettePerformances : public QFrame {
    Q_OBJECT
public:
    explicit TFrameRaquettePerformances(QWidget *parent = nullptr);

    bool editNodeValidated = false;
    TInscriptionsExpertRaquettes *currentInscriptionRaquettes = nullptr;
    int currentPouleNumero = -9999;
    int currentTableauNiveau = -9999;
    int currentMatchNumero = 0;
    int currentMatchAvancement = 0;
    bool can_edit = false;
    int currentCompetition = -9999;
    int currentEpreuve = -9999;
    int currentJournee = -9999;
    TInscription *joueur1 = nullptr;
    TInscription *joueur2 = nullptr;

    QWidget *PanelTop;
    QLabel *lblG1;
    QLabel *lblG2;
    TVirtualStringTree *vstListe;
    QWidget *Panel1;
    QLabel *Label2;

    void initialize();
    void clear();
    void fillPoule(TInscriptionsExpertRaquettes &tree, int nCompetition, int nEpreuve, int nJournee, int nPoule,
                   int nMatch, int nAvancement, TInscription *p1, TInscription *p2);
    void fillPreTour(TInscriptionsExpertRaquettes &tree, int nCompetition, int nEpreuve, int nJournee, int nMatch,
                     int nAvancement, TInscription *p1, TInscription *p2);
    void fillTableau(TInscriptionsExpertRaquettes &tree, int nCompetition, int nEpreuve, int nJournee, int nNiveau,
                     int nMatch, int nAvancement, TInscription *p1, TInscription *p2);
    // Stores the shown score with that progress for every entry of both
    // sides in one transaction; false (nothing changed) when refused, "Terminé"
    // for a match without a winner among them (told).
    bool savePerformances(int nAvancement);
    void recalculatePouleMatchPoints();

    QString cellText(const recRaquettePerformance &row, int column) const;
    static QString editText(const recInscriptionRaquetteMatchSetsData &d);
    // The side's set after typing sText.
    static recInscriptionRaquetteMatchSetsData parseSaisie(const QString &sText);
    static bool isSaisieValide(const QString &sText);
    // Why the set a to b (first side, second side) cannot be stored for the shown match's event; empty when it can.
    QString refusSet(const recInscriptionRaquetteMatchSetsData &a, const recInscriptionRaquetteMatchSetsData &b) const;
    // Why a value typed in set nSet (from 1) is refused because the shown match was already won by an earlier set;
    // empty when it may be typed (clearing a set always may).
    QString refusSetApresDecision(int nSet, const recInscriptionRaquetteMatchSetsData &saisi) const;
    // How the shown match's event wins its sets and matches.
    recRaquetteRegleMatch regle() const;

    // Debug aids: a made-up score, or every set emptied.
    void remplirAleatoire();
    void viderSets();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The window of the shown match, while it is open.
    TFormRaquettesBase *fenetreMatchs() const;
    // The shown match as the entry holds it.
    recInscriptionRaquetteMatch matchOf(const TInscription &inscription) const;
    void fillMatch(TInscriptionsExpertRaquettes &tree, int nCompetition, int nEpreuve, int nPoule, int nNiveau,
                   int nMatch, int nAvancement, bool bCanEdit, TInscription *p1, TInscription *p2);
    // The rows of the two sides' matches (a draw match's only when both hold it, each on its side).
    void fillSets(recInscriptionRaquetteMatch m1, recInscriptionRaquetteMatch m2, int nCompetition, int nEpreuve);
    void remplirSets(const recInscriptionRaquetteMatch &m1, const recInscriptionRaquetteMatch &m2, int nCompetition,
                     int nEpreuve);
    // Why the shown pool match cannot be typed, and what clears the way.
    QString refusSaisie() const;
    void afterEdit(PVirtualNode node, int column);
    // The match of each side as the grid shows it, with the progress given.
    void matchsSaisis(recInscriptionRaquetteMatch (&match)[2], int nAvancement) const;
};

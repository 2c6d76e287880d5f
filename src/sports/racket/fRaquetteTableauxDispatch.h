#pragma once
// The place of every participant of one racket day in its elimination draw:
// computed from the pools, the pre-round or the seeding, or typed by hand.

#include "sports/racket/fSportsRaquettesBase.h"
#include "sports/racket/rules/uRaquettesInscription.h"

enum {
    COL_TABLEAU_CLASSEMENT = 0,
    COL_TABLEAU_PARTICIPANTS,
    COL_TABLEAU_ASSOCIATION,
    COL_TABLEAU_POULE_PERFORMANCE,
    COL_TABLEAU_CLASSEMENT_NIVEAU,
    COL_TABLEAU_ORDRE_COEFFICIENT
};

struct recRaquetteTableauDispatch {
    int indice = 0;
    struct {
        int numero = -9999;
        int ordre = -9999;
        int classement = -9999;
    } poule;
    recRaquetteListeParticipant participant;
    QString niveau;
    int performance = 0;
};

class TFormRaquetteTableauxDispatch : public TFormRaquettesBase {
    Q_OBJECT
public:
    explicit TFormRaquetteTableauxDispatch(QWidget *parent = nullptr);
    static void display();

    TVirtualStringTree *vstListe;
    QPushButton *btnDispatche;
    QPushButton *btnParticipants;
    bool is_journee_with_poules = false;
    bool is_tableau_direct = false;

    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {10, 30, 30, 10, 10, 10}; }
    void FormCreate() override;
    void FormShow() override;
    void btnCompetitionsChanged() override;
    bool canSelectCompetition_needTableau() override { return true; }
    bool canEditDataFromResultats() override;
    QString refusEdition() override;
    recIntervalleResultats cleanResultatsIntervalle() override { return cleanIntervalleResultats_TableauDispatch(); }
    void fillParticipants() override;

    // Asks before replacing the day's places, then clears the day's draw codes and computes them again.
    void btnDispatcheClick();
    void btnParticipantsClick();
    void refreshData();
    // Writes a typed place on the row's entry, or every member of its team on the day, in
    // one transaction; false, nothing changed, when refused.
    bool ecrireIndice(PVirtualNode node, int nIndice);

    QString cellText(const recRaquetteTableauDispatch &row, int column);
    int compare(const recRaquetteTableauDispatch &a, const recRaquetteTableauDispatch &b, int column);
    recTeteDeSerie getTeteDeSerie(const recRaquetteTableauDispatch &row, QStringList *slFeedbacks);

protected:
    // The index a row shows and whether the entry has a row.
    virtual int indiceLigne(const rInscription &d) const { return raquettesOf(d).tableau.indice.calcule; }
    virtual bool isLigne(const rInscription &) const { return true; }
    // Columns 3 to 5: the pools, else the seeding.
    virtual bool isColonnesPoules() const { return is_journee_with_poules; }
    bool association_nom_premier = false; // the association's name above its sigle
    bool edition_indice = true;
    bool resume_avec_nombres = true; // a team's members after their count by sex
};

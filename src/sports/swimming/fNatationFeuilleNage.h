#pragma once
// The swim sheets of one round of one competition, event and day: the
// swimmers (or relays) with their reference time, heat and lane and state,
// set by hand or automatically, and the swim sheets and entries prints.
// Every change is stored at once.

#include "core/aJournees.h"
#include "model/uInscriptionRecord.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/rules/rgNatationFeuilleNage.h"
#include "ui/fListBaseTools.h"

#include <memory>

class QLabel;
class QMenu;
class QPushButton;

class TFormNatationFeuilleNage : public TFormListBaseTools {
    Q_OBJECT
public:
    enum {
        COL_ELEVE = 0,
        COL_GENRE,
        COL_ASSOC,
        COL_PERF_REFERENCE,
        COL_SERIE_LIGNE,
        COL_PERFORMANCE,
        COL_ETAT,
        COL_SERIE_LIGNE_2,
        COL_ETAT_2
    };

    explicit TFormNatationFeuilleNage(QWidget *parent = nullptr);
    ~TFormNatationFeuilleNage() override;

    static void display();

    std::unique_ptr<TInscriptions> iInscriptions;
    rInscriptionIdentifiants selectIdentifiants;
    TRgNatationFeuilleNage saisie;
    std::unique_ptr<TEpreuvesParametres> parametres_epreuves;
    QString sModeTri;
    QString sOrdreTri;
    int nNbCouloirs = 0;
    int nPremierCouloir = 0;
    int nbUtilisablesCouloirs = 0;
    int nNbNageurs = 0;

    TVirtualStringTree *vstListe;
    QPushButton *btnCompetitions;
    QPushButton *btnJournees;
    QPushButton *btnCategories;
    QPushButton *btnRevert;
    QPushButton *btnSerieCouloir;
    QPushButton *btnParticipants;
    QPushButton *btnInscriptions;
    QPushButton *btnClose;
    QMenu *popupMenuCategorie;
    QMenu *PopupMenuOrdre;
    QMenu *PopupMenuEtats;
    QLabel *lblAffectation;
    QLabel *lblNbNageurs;

    void FormCreate() override;
    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override;
    void loadInscriptions();
    // The selection, as the competition and day choosers give it.
    void setCompetition(const rInscriptionIdentifiants &r);
    void setJournee(const recJourneeData &j);
    void setTour(int nTour);
    void fillData();
    void refreshCaptions();
    QString cellText(const rFeuilleNage &row, int column) const;
    bool withSecondEssai() const { return saisie.competitionWithSecondEssai(); }
    // The shown rows' records.
    TRgNatationSaisie::TRows rows() const;
    rFeuilleNage *focusedRow() const;

    // ---- Actions; each false when refused, cancelled or not stored
    // The attempt asked when relays swim twice; false when cancelled.
    bool askEssai(bool &bSecond);
    bool setReference(rFeuilleNage &row, int nValue);
    bool inputSerieCouloir(rFeuilleNage &row, bool bSecond);
    bool setEtat(int nEtat);
    bool affectationAutomatique(bool bSecond);
    bool affectationAutomatiqueClick();
    bool viderSeriesLignes();
    bool imprimerFeuillesNage();
    bool imprimerInscriptions();
    void voirCalcul();

private:
    void btnCompetitionsClick();
    void btnJourneesClick();
    void setupList();
};

#pragma once
// The participants of one racket day with their pool, order in the pool,
// reference performance, level and seed value: set by hand or by the
// automatic distribution, printed, and summed up pool by pool.

#include "sports/racket/fSportsRaquettesBase.h"

class QLabel;

enum {
    COL_POULE_NUMERO = 0,
    COL_POULE_ORDRE,
    COL_POULE_PARTICIPANTS,
    COL_POULE_ASSOCIATION,
    COL_POULE_PERFORMANCE,
    COL_POULE_NIVEAU,
    COL_POULE_COEFFICIENT
};

struct recRaquettePouleDispatch {
    int poule = -9999;
    int ordre = -9999;
    struct {
        int identifiant = 0;
        QString nom;
    } equipe;
    struct {
        QString description;
        QString numec;
        struct {
            QString sigle;
            QString nom;
        } association;
        struct {
            QString sigle;
            QString nom;
            QString numec;
        } territoire;
        int performance = 0;
        QString niveau;
    } participants;
};

class TFormRaquettePoulesDispatch : public TFormRaquettesBase {
    Q_OBJECT
public:
    explicit TFormRaquettePoulesDispatch(QWidget *parent = nullptr);
    static void display();

    TVirtualStringTree *vstListe;
    QWidget *Panel1;
    QLabel *lblNbParticipants;
    QLabel *lblNbParticipantsAutorise;
    QPushButton *btnDispatche;
    QPushButton *btnPrint;
    QPushButton *btnDetailPoules;
    QPushButton *btnParticipants;

    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {10, 10, 25, 25, 10, 10, 10}; }
    void FormCreate() override;
    void FormShow() override;
    void btnCompetitionsChanged() override;
    bool canSelectCompetition_needPoules() override { return true; }
    bool canEditDataFromResultats() override;
    QString refusEdition() override;
    recIntervalleResultats cleanResultatsIntervalle() override { return cleanIntervalleResultats_PouleDispatch(); }
    void fillParticipants() override;

    void btnDispatcheClick();
    void btnDetailPoulesClick();
    void btnParticipantsClick();
    void refreshData();
    // The lines of the pool details, rows in display order.
    QStringList detailPoulesLignes() const;
    // The seed value of a row, with its explanation lines when asked.
    recTeteDeSerie getTeteDeSerie(const recRaquettePouleDispatch &row, QStringList *slFeedbacks);
    // Writes the typed value of that column for the row's entries (a team's
    // members on the day) in one transaction; false, nothing changed, when refused.
    bool ecrireValeur(PVirtualNode node, int column, const QString &sText);

    QString cellText(const recRaquettePouleDispatch &row, int column);
    static int compare(const recRaquettePouleDispatch &a, const recRaquettePouleDispatch &b, int column);
};

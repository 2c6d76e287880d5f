#pragma once
// The performances of the selected rope team, typed in a grid: one row per
// route, speed run and boulder of the event, one column per climber. Every
// accepted edit saves both climbers' texts and asks for the ranks again.

#include "sports/climbing/rules/rgEscaladeSaisie.h"
#include "ui/cEditors.h"

#include <QFrame>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class TEscaladeCordee;
class TEpreuvesParametres;
class TEscaladeCordeesCompetitions;
class TInscription;
class TVirtualStringTree;

enum eColEscaladePerformances { COL_G1 = 0, COL_DESC = 1, COL_G2 = 2 };

// A climber as the entry window knows it; an id of 0 or below: no climber.
struct recCordeeInscription {
    struct {
        QString numec, nom, prenom;
    } eleve;
    struct {
        int identifiant = -9999, dossard = -9999;
    } inscription;
};

// One grid row: its values and the rope team's rank for it.
struct recCordeePerformance {
    recEscaladeSaisieLigne ligne;
    struct {
        int valeur = 0;
        QString identifiant;
    } rang;
};

class TFrameEscaladePerformances;

// The editor of a climber's cell (grimpeur 1 or 2).
class TEscaladePerformanceEditLink : public TCommonEditIntLink {
public:
    int grimpeur = 1;
    TFrameEscaladePerformances *frame = nullptr;
    QString getValue() override;
    bool isValidValue(const QString &s) override;
    void setValue(const QString &s) override;
    bool PrepareEdit(TVirtualStringTree *tree, PVirtualNode node, int column) override;
};

class TFrameEscaladePerformances : public QFrame {
    Q_OBJECT
public:
    explicit TFrameEscaladePerformances(QWidget *parent = nullptr);

    QLabel *lblG1;
    QLabel *lblG2;
    TVirtualStringTree *vstListe;
    QLabel *lblIndication; // how the cells of the event's rows are typed
    QMenu *PopupMenu1;
    QAction *MnuPrintPerformances;
    QAction *Voirlespoints1;

    struct TGrimpeur {
        recCordeeInscription valeurs;
        TInscription *inscription = nullptr;
    };
    struct {
        TGrimpeur g1, g2;
    } grimpeurs;
    bool editNodeValidated = false;
    struct {
        int competId = -9999, epreuveId = -9999, journeeNumero = -9999, cordeeId = -9999;
    } request;

    // The window's answers: ranks and places again, and the performance sheet of a row.
    std::function<void()> onRecalculatePlaces;
    std::function<void(enumModeCordee, int)> onPrintPerformances;

    void initialize();
    void releaseMemory() {}
    void clear();
    void fill(int nCordeeId, const recCordeeInscription &g1, const recCordeeInscription &g2,
              TEpreuvesParametres &parametres, const TEscaladeCordeesCompetitions &cordees, TInscription *inscription2,
              TInscription *inscription1, int nJourneeNumero, int nEpreuveId, int nCompetitionId);
    void updateWith(const TEscaladeCordee *cordee);
    // False when the store refused the texts: the grid shows the entries again.
    bool savePerformances();
    // The value of one climber's cell (nGrimpeur 1 or 2), written alone.
    bool savePerformance(const recEscaladeSaisieLigne &ligne, int nGrimpeur);
    void recalculatePlaces();
    void printPerformances();
    // The message of "Voir les points", empty on a row that is not a boulder.
    QString pointsText() const;
    bool grimpeur_1_is_enabled() const { return grimpeurs.g1.valeurs.inscription.identifiant > 0; }
    bool grimpeur_2_is_enabled() const { return grimpeurs.g2.valeurs.inscription.identifiant > 0; }

    QString cellText(const recCordeePerformance &row, int column) const;
    std::vector<recEscaladeSaisieLigne> lignes() const;

private:
    // The ranks asked again after a write, or the grid read again from the entries after a refused one.
    bool saved(bool bWritten);
    void setLabel(QLabel *label, const recCordeeInscription &g);
    void refill();
    void afterEdit(PVirtualNode node, int column);
    const TEscaladeCordee *FCordee = nullptr;
};

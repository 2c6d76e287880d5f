#pragma once
// The performance-entry window of an individual mountain-bike championship:
// one row per rider of the selected competition, event and day, the trial
// gates and penalty, the speciality or the cross time of one event kind at a
// time, states, tie priorities, passage orders and the jersey penalty, each
// value stored at once and the places computed again in memory.

#include "model/uAssociations.h"
#include "sports/mountainbike/fVttInputBase.h"
#include "sports/mountainbike/rules/rgVttIndividuelSaisie.h"
#include "sports/mountainbike/rules/uVttInscription.h"

#include <functional>
#include <memory>

class QAction;
class TDataModuleVttIndividuel;

enum eColVttIndividuel {
    COL_VTT_PLACE = 0,
    COL_VTT_DOSSARD,
    COL_VTT_ELEVE,
    COL_VTT_ASSOC,
    COL_VTT_VILLE,
    COL_VTT_PASSAGE,
    COL_PERF_TRIAL_Z1_1,                           // to COL_PERF_TRIAL_Z1_6
    COL_PERF_TRIAL_Z2_1 = COL_PERF_TRIAL_Z1_1 + 6, // to COL_PERF_TRIAL_Z2_4
    COL_PERF_SPECIALE = COL_PERF_TRIAL_Z2_1 + 4,
    COL_PERF_CROSS,
    COL_VTT_POINT_SPECIALE,
    COL_VTT_POINT_TRIAL,
    COL_VTT_PENALITE_TRIAL,
    COL_VTT_TPS_CUMUL,
    COL_VTT_ECART_TPS,
    COL_VTT_POINT_CROSS,
    COL_VTT_CHRONO,
    COL_VTT_COUNT
};

// One rider of the grid.
struct rNodeVttIndividuel {
    TInscription *inscription = nullptr; // not owned; the entries live as long as the rows
    int identifiant = 0;
    int dossard = 0;
    struct {
        QString nom, prenom;
    } eleve;
    rAssociation association;
    QString ville; // the school's town
    recVttIndividuel vtt;
};

class TFormVttIndividuelInput : public TFormVttInputBase {
    Q_OBJECT
public:
    explicit TFormVttIndividuelInput(QWidget *parent = nullptr);
    ~TFormVttIndividuelInput() override;

    static void display();

    void FormCreate() override;
    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override;

    // The kind entered; false, with its message, for a kind the event does not run.
    bool setTypeEpreuve(enumVttIndividuelTypeEpreuve type);
    enumVttIndividuelTypeEpreuve typeEpreuve() const { return type_epreuve; }
    // 1 to 10 for a gate column, else 0.
    static int porteOf(int column);
    // The points of gate n of the selected event; 0 when not in use.
    int portePoints(int nPorte) const { return nPorte >= 1 && nPorte <= 10 ? FPortes[nPorte - 1] : 0; }
    bool isEditable(const rNodeVttIndividuel &row, int column) const;
    QString cellText(const rNodeVttIndividuel &row, int column) const;
    // The text an editor opens with: the value as the cell writes it.
    QString editText(const rNodeVttIndividuel &row, int column) const;
    // What a column's values are typed in (its bounds and forms); the gates take V, 1 or nothing.
    static TSaisieMarque saisieCellule(int column);
    int compare(const rNodeVttIndividuel &a, const rNodeVttIndividuel &b, int column) const;
    // A typed text: stored, places computed again, rows refreshed; false when refused.
    bool setCellValue(PVirtualNode node, int column, const QString &sText);

    // Commands on the focused row; a cancelled dialog changes nothing.
    void setEtat(int nEtat);
    void togglePenaliteMaillot();
    void definirPriorite();
    void voirPointsEtIdentifiants();
    void affecterOrdres();
    void annulerOrdres();
    void imprimerResultats();
    void imprimerClassements();
    void imprimerClassementIntermediaire();
    void imprimerFeuillesSaisie();
    void exportJSON();

    // The report module of a print (a recording one in tests), and the last one that printed.
    std::function<std::unique_ptr<TDataModuleVttIndividuel>()> dataModuleFactory;
    std::unique_ptr<TDataModuleVttIndividuel> dataModule;

    QPushButton *lblTypeMesure;  // "Trial"
    QPushButton *lblTypeTour;    // "Spéciale"
    QPushButton *lblAffectation; // "Cross"
    QMenu *PopupMenuOrdre;

protected:
    void OnScanDataSetTour(int nTour) override;
    bool filterIsVisibleNodeRecord(PVirtualNode node, const QString &sText) override;
    void onChangeCompetition() override;
    void fillDataNode(TInscription &inscription) override;

private:
    void adaptColumns();
    void refreshRows();
    void recalculatePlaces();
    // Over the entries loaded now: the participants window may have replaced them.
    TRgVttIndividuelSaisie saisie();
    recEpreuvesParametresCompetitionValues parametresSelection();
    void openNextEditor(PVirtualNode node, int column);
    TDataModuleVttIndividuel &module();

    enumVttIndividuelTypeEpreuve type_epreuve = te_None;
    int FPortes[10] = {};
    int FPlafondEcart = 0; // the capped gap as mmsscc, read once per selection
};

#pragma once
// The performance-entry window of a team mountain-bike championship: one row
// per team of the selection, from its first member met; a time, state, tie
// priority or passage order typed for a team is stored for its members of
// the row's competition and event, and the team places computed again.

#include "model/uAssociations.h"
#include "sports/mountainbike/fVttInputBase.h"
#include "sports/mountainbike/rules/rgVttEquipeSaisie.h"

#include <QSet>

#include <functional>
#include <memory>

class TDataModulePrintVttEquipe;

// One team of the grid.
struct recNodeVttEquipe {
    TInscription *inscription = nullptr; // the first member met; not owned
    int equipe_id = 0;
    QString equipe_nom;
    int competition_id = 0;
    int epreuve_id = 0;
    int dossard = 0;
    rAssociation association;
    QString ville;
    int reference = 0;
    int saisie = 0;
    int bonifiee = 0;
    int etat = 0;
    int exaequo_priorite = 0;
    int place = 0;
    int ordre_de_passage = 0;
};

class TFormVttEquipeInput : public TFormVttInputBase {
    Q_OBJECT
public:
    enum {
        COL_VTT_PLACE = 0,
        COL_VTT_DOSSARD,
        COL_VTT_EQUIPE,
        COL_VTT_ASSOS,
        COL_VTT_VILLE,
        COL_VTT_PASSAGE,
        COL_VTT_REFRENCE,
        COL_VTT_PERFORMANCE,
        COL_VTT_COUNT
    };

    explicit TFormVttEquipeInput(QWidget *parent = nullptr);
    ~TFormVttEquipeInput() override;

    static void display();

    bool AutoResizeVstListeColumns() override { return true; }
    // the time column holds the time that ranks and the time ridden, each named
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {7, 7, 20, 15, 12, 10, 10, 19}; }

    // Only the place (priority), order and time columns take a value.
    static bool isEditable(int column);
    QString cellText(const recNodeVttEquipe &row, int column) const;
    // The text an editor opens with: the value as the cell writes it.
    QString editText(const recNodeVttEquipe &row, int column) const;
    // What a column's values are typed in: a tie priority, an order, the team's time.
    static TSaisieMarque saisieCellule(int column);
    int compare(const recNodeVttEquipe &a, const recNodeVttEquipe &b, int column) const;
    // A typed text stored for the team's members, places computed again; false when refused.
    bool setCellValue(PVirtualNode node, int column, const QString &sText);

    // Commands on the focused row; a cancelled dialog changes nothing.
    void setEtat(int nEtat);
    void definirPriorite();
    void affecterOrdres();
    void annulerOrdres();
    void voirMembres(PVirtualNode node);
    void imprimerResultats();
    void imprimerFeuillesSaisie();

    QMenu *PopupMenuOrdre;
    // Each print gets a module of its own (tests record its rows).
    std::function<std::unique_ptr<TDataModulePrintVttEquipe>()> dataModuleFactory;
    std::unique_ptr<TDataModulePrintVttEquipe> dataModule;

protected:
    void fillDataBegin() override { slEquipes.clear(); }
    void fillDataNode(TInscription &inscription) override;
    void fillDataEnd() override { recalculatePlaces(); }
    bool filterIsVisibleNodeRecord(PVirtualNode node, const QString &sText) override;

private:
    TDataModulePrintVttEquipe &module();
    TRgVttEquipeSaisie saisie();
    void recalculatePlaces();
    // The rows take their team's values from their first member.
    void refreshRows();

    QSet<int> slEquipes;
};

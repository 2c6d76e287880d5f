/*
 * Declares a modal chooser whose static select() is the full round trip, while CanCancelForm()
 * guards both closeEvent() and done().
 */
#pragma once
// One sub-championship of the current championship chosen, freely (with a
// "none" answer) or as a mandatory choice explained by a message.

#include "setup/uMembres.h"
#include "ui/fListBaseTools.h"

class QCloseEvent;
class QLabel;
class QPushButton;

class TFormSousChampionnat : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormSousChampionnat(QWidget *parent = nullptr);

    static recSousChampionnatResult select(int nOriginalId, int nCompetitionId, bool bObligatoire,
                                           const QString &sMessage);

    // Written by init(); until then both ids hold -9999. original_id picks the bold row,
    // competition_id is handed to the list query, and obligatoire controls the buttons and the
    // closing rule.
    struct {
        int original_id = -9999;
        bool obligatoire = false;
        int competition_id = -9999;
    } request;

    void init(int nOriginalId, int nCompetitionId, bool bObligatoire, const QString &sMessage);
    void fillData();
    // Null without a focused row; the pointer is valid only until the next fillData().
    const rSousChampionnat *focusedRow() const;
    recSousChampionnatResult answer(int nModal) const;

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {100}; }
    bool CanCancelForm() override;

    TVirtualStringTree *vstListe;
    QLabel *lblMessage;
    QPushButton *btnFermer, *btnSelectionner, *btnAucun;

protected:
    void closeEvent(QCloseEvent *event) override;
    void done(int r) override;
};

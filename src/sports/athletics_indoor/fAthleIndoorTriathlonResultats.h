#pragma once
// The indoor triathlon results window: the championship's competitions, the
// results of one (or of the first four listed) printed, and the press rows
// of every listed competition printed or exported in list order.

#include "ui/fListBaseTools.h"

#include <memory>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QToolButton;
class TInscriptions;
class TPresse;
class TRgAthleIndoorTriathlonTableResultat;

class TFormAthleIndoorTriathlonResultats : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormAthleIndoorTriathlonResultats(QWidget *parent = nullptr);
    ~TFormAthleIndoorTriathlonResultats() override;

    static void display();

    std::unique_ptr<TInscriptions> iInscriptions; // loaded at the first need

    TVirtualStringTree *vstListe;
    QToolButton *btnPrint;
    QMenu *PopupMenuPrint;
    QAction *MnuPrintResultats;
    QAction *MnuPrintTous;
    QAction *MnuPresse;
    QAction *MnuExportPresse;
    QPushButton *btnJSONResultats;
    QPushButton *btnClose;

    void FormCreate() override;
    // One row per competition id, in the championship's order.
    void fillCompetitions();
    // The competition ids in list order.
    std::vector<int> competitions() const;
    void initInscriptions();

    void printResultats(int nCompetitionId);
    // The first four listed competitions, each computed by its own calculator.
    void printTousResultats();
    // The press rows of every listed competition, in list order.
    void preparerPresse(TPresse &presse);
    void presse(bool bPrint);
    void exportJSON();

protected:
    // The prints themselves (tests record them instead).
    virtual void imprimer(const TRgAthleIndoorTriathlonTableResultat &calcul, bool bGroupByAssociation);
    virtual void imprimerTous(const std::vector<const TRgAthleIndoorTriathlonTableResultat *> &calculs,
                              bool bGroupByAssociation);

private:
    int focusedCompetition() const;
};

#pragma once
// The members of one relay with their leg order typed in place, the relay's
// composition verdict, members added from the entries or from the students
// of the relay's association, a member removed, and the later-round results
// an incorrect relay puts in doubt.

#include "setup/uRelais.h"
#include "ui/cEditors.h"
#include "ui/fListBaseTools.h"

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

// The in-place editor of the "Rang" cell: the member's position, a whole number; 0 or nothing clears it.
class TMembreRelaisRangEditLink : public TMarqueEditLink {
public:
    TMembreRelaisRangEditLink();
    class TFormRelaisMembres *form = nullptr;

protected:
    int marque() override;
    void setMarque(int nRang) override;
};

class TFormRelaisMembres : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormRelaisMembres(QWidget *parent = nullptr);
    ~TFormRelaisMembres() override;

    // Editing variant, from the relays window.
    static void input(int nCompetitionId, int nEpreuveId, int nRelaisId, int nRelaisTessorId, const QString &sRelaisNom,
                      const QString &sCompetition, const QString &sEpreuve);
    // Read-only variant, from the entry windows.
    static void display(int nCompetitionId, int nEpreuveId, int nEquipeId, int nRelaisId, int nRelaisTessorId,
                        const QString &sRelaisNom, const QString &sCompetition, const QString &sEpreuve);
    // The entry's dependent results, relay and team cleared; false when nothing was changed.
    static bool clearResultats(TInscription &inscription) { return TRelaisMembres::clearResultats(inscription); }

    std::unique_ptr<TRelaisMembres> membres;
    bool bLectureSeule = false;

    void init(int nCompetitionId, int nEpreuveId, int nEquipeId, int nRelaisId, int nRelaisTessorId,
              const QString &sRelaisNom, const QString &sCompetition, const QString &sEpreuve, bool bReadOnly);
    void fillData();
    rMembreRelai *focusedRow() const;
    void ajouterMembresClick();
    void ajouterElevesClick();
    void supprimerClick();
    void valeursToursClick();
    void checkValeursClick();
    // The closing warning (a question in the editing variant).
    void closing();

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {10, 10, 40, 20, 20}; }
    void FormShow() override;

    TVirtualStringTree *vstListe;
    QLabel *lblRelais, *lblMinMax, *lblBanner;
    QWidget *PanelBanner;
    QPushButton *btnFermer, *btnAjouterMembres, *btnAjouterEleves;
    QMenu *PopupMenu;
    QAction *MnuSupprimer, *MnuValeursTours, *MnuCheckValeurs;

protected:
    void done(int r) override;

private:
    bool FClosing = false;
};

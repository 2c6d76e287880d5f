#pragma once
// The athletics configuration tools: a tool menu grouped by kind of event
// (sprints, hurdles and relays; distance races; jumps and throws) whose
// commands the athletics configuration windows fill in.

#include "setup/fBaseCompetitionConfigTools.h"

class QAction;
class QMenu;
class QPushButton;

class TFormAthleCompetitionConfigTools : public TFormBaseCompetitionConfigTools {
    Q_OBJECT
public:
    explicit TFormAthleCompetitionConfigTools(QWidget *parent = nullptr);
    void FormCreate() override;

    bool needInscriptions() override { return false; }
    virtual void DefinirCouloirs(int) {}
    virtual void DefinirFinalistes(int) {}
    virtual void DefinirAffectations(int) {}
    virtual void DefinirMembresRelais(int) {}
    virtual void DefinirMembresParGroupe(int) {}
    virtual void PrintCotationClick() {}
    // The outdoor athletics jury.
    virtual void RenseignerJuryClick();
    virtual void AfficherAffectationsClick() {}

    QPushButton *btnOutils;
    QMenu *PopupMenuOutils;
    QMenu *PopupMenuListe;
    QAction *G1Finalistes;
    QAction *G2Finalistes;
    QAction *G3Finalistes;
    QAction *MnuConfigurationAffectations;
};

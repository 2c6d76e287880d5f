#pragma once
// The racket championship's configuration: every competition and event with
// a summary of its racket parameters (a double-click on it opens the event
// window), the explanation switch of the distributions and the sponsor logos.

#include "model/uCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "ui/fListBaseTools.h"
#include "ui/uCompetitionsConfiguration.h"

class QCheckBox;
class QPushButton;
class QTabWidget;
class TFrameSponsors;

class TFormRaquetteConfiguration : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormRaquetteConfiguration(QWidget *parent = nullptr);

    using rLigne = rLigneCompetitionConfiguration;

    TEpreuvesParametres params_epreuves;
    QTabWidget *PageControl;
    QCheckBox *CheckBoxDisplayMemo;
    TVirtualStringTree *vstListe;
    TFrameSponsors *FrameSponsors;
    QPushButton *btnEnregistrer;
    QPushButton *btnFermer;
    QPushButton *btnComposerEquipe;

    void FormCreate() override;
    void load();
    void fillCompetitions();
    // False when nothing was stored (the error is shown).
    bool btnEnregistrerClick();
    void editParametres(PVirtualNode node);

    static void display();

    // The "Paramètres" column of a pair: three lines, draws left out when only pools are played.
    static QString getParametresText(const recEpreuvesParametresCompetitionValues &values, bool bEquipe);
    QString cellText(const rLigne &ligne, int column);
};

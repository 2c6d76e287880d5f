#pragma once
// The relays of one competition and event: their members counted, their
// composition shown by the colour of their name; local relays created for
// an association, empty ones deleted; a relay picked for an entry.

#include "setup/uRelais.h"
#include "ui/fListBaseTools.h"

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;

class TFormRelais : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormRelais(QWidget *parent = nullptr);
    ~TFormRelais() override;

    static void display(int nCompetitionId, int nEpreuveId, const QString &sCompetition, const QString &sEpreuve);
    static rRelaisResult select(int nCompetitionId, int nEpreuveId, const QString &sCompetition,
                                const QString &sEpreuve, const QString &sAssociationNumec,
                                const QString &sAssociationSigle);

    std::unique_ptr<TRelaisListe> liste;
    QString associationNumec;
    QString associationSigle;

    void init(int nCompetitionId, int nEpreuveId, const QString &sCompetition, const QString &sEpreuve, bool bSelect);
    void InitAssociationRelais(const QString &sNumec, const QString &sSigle);
    void fillData();
    void FilterRecords();
    const rRelaisLigne *focusedRow() const;
    void btnAjouterClick();
    void btnAssociationClick();
    void supprimerClick();
    void membresClick();
    void btnSelectionnerClick();
    rRelaisResult answer(int nModal) const;

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {50, 25, 25}; }

    TVirtualStringTree *vstListe;
    QLabel *lblTitre;
    QLineEdit *EditFilter;
    QSpinBox *edtNumero;
    QPushButton *btnFermer, *btnSelectionner, *btnAucun, *btnAssociation, *btnAjouter;
    QMenu *PopupMenu;
    QAction *MnuMembres, *MnuCopier, *MnuSupprimer;
};

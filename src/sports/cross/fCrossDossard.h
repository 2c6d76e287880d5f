#pragma once
// One participant's bib, from the participants list's "Affectation d'un dossard...".

#include "core/uConstantes.h"
#include "ui/fBaseNoResize.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TInscriptions;

class TFormCrossDossard : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormCrossDossard(const TInscriptions &participants, QWidget *parent = nullptr);

    // True when the bib was stored. The event takes no part.
    static bool displayForm(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId, int nDossard, int nEquipeId,
                            const TInscriptions &participants);

    // The student of the current structure; an unknown one empties the NUMEC and changes nothing else.
    void InitWithNumec(const QString &sEleveNumec, int nDossard, int nEquipeId);
    void FormShow() override;

    QLineEdit *EditNumec;
    QPushButton *btnChoisir;
    QLabel *lblNom;
    QSpinBox *EditDossard;
    QPushButton *btnFermer;
    QPushButton *btnEnregistrer;

    QString sEleveNumec;
    int nEquipeId = EMPTY_INT_ID;
    int nCompetitionId = EMPTY_INT_ID;

private:
    void enregistrer();
    const TInscriptions &FParticipants;
};

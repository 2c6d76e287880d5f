#pragma once
// The small chooser that completes an entry: one of the teams, relays or
// sub-championships met so far, none, another one picked in the full
// window, or nothing (cancelled).

#include "setup/uParticipantCompetition.h"
#include "ui/fBaseNoResize.h"

#include <functional>

class QLabel;
class QPushButton;
class TVirtualStringTree;

class TFormCompetitionParticipantsCompleteInscription : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormCompetitionParticipantsCompleteInscription(QWidget *parent = nullptr);

    // A choice (id above 0), -9998 for none, -9999 when cancelled or closed.
    static recCurrentAdd display(const QVector<recCurrentAdd> &candidats, int nMode, int nCompetitionId, int nEpreuveId,
                                 const QString &sCompetition, const QString &sEpreuve, const QString &sAssociation,
                                 const QString &sAssociationNumec);

    void init(const QVector<recCurrentAdd> &candidats, int nMode, int nCompetitionId, int nEpreuveId,
              const QString &sCompetition, const QString &sEpreuve, const QString &sAssociation,
              const QString &sAssociationNumec);
    void fillData(const QVector<recCurrentAdd> &candidats);
    void btnSelectClick();
    void btnAutresClick();
    recCurrentAdd answer(int nModal) const;

    // The full windows "Autres..." opens (tests put their own answers there).
    std::function<rEquipeResult(const QString &sAssociationNumec, const QString &sAssociation)> choisirEquipe;
    std::function<rRelaisResult(int nCompetitionId, int nEpreuveId, const QString &sCompetition,
                                const QString &sEpreuve, const QString &sAssociationNumec, const QString &sAssociation)>
        choisirRelais;
    std::function<recSousChampionnatResult()> choisirSousChampionnat;

    int mode = 0;
    QString association;
    QString associationNumec;
    int competId = -9999;
    QString competLib;
    int epreuveId = -9999;
    QString epreuveLib;
    recCurrentAdd currentAdd;

    QLabel *LblCaption;
    QPushButton *btnAutres, *btnCancel, *btnSelect, *btnAucun;
    TVirtualStringTree *vstListe;
};

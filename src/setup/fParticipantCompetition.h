#pragma once
// The entries of one student: every competition, event and day of the
// championship with the student's state in it; double clicks mark days to
// enter, to cancel or to update, and the validation writes the marks and
// shows what was done.

#include "setup/uParticipantCompetition.h"
#include "ui/fListBaseTools.h"

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;

class TFormParticipantCompetition : public TFormListBaseTools, public IParticipantCompetitionUi {
    Q_OBJECT
public:
    struct rNode {
        int row = 0;
    };

    explicit TFormParticipantCompetition(QWidget *parent = nullptr);
    ~TFormParticipantCompetition() override;

    // True when the marks were validated.
    static bool selectInscription(const QString &sNumec, const QString &sEleve, int nLicenceId, TParticipantsHub &hub);

    std::unique_ptr<TParticipantCompetition> logic;
    // The windows the completion opens are this window's unless others are given.
    void init(const QString &sNumec, const QString &sEleve, int nLicenceId, TParticipantsHub &hub,
              IParticipantCompetitionUi *windows = nullptr);
    void fillData();
    void FilterRecords();
    int focusedRow() const;
    void marquerFocused();
    void btnValiderClick();
    void btnAnnulerClick();

    // IParticipantCompetitionUi: the real windows
    rRelaisResult selectRelais(int nCompetitionId, int nEpreuveId, const QString &sCompetition, const QString &sEpreuve,
                               const QString &sAssociationNumec, const QString &sAssociationSigle) override;
    rEquipeResult selectEquipe(const QString &sAssociationNumec, const QString &sAssociationSigle) override;
    recSousChampionnatResult selectSousChampionnat() override;
    recCurrentAdd completer(const QVector<recCurrentAdd> &candidats, int nMode, const rParticipantCompetition &row,
                            const QString &sAssociationSigle, const QString &sAssociationNumec) override;

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {45, 10, 10, 10, 25}; }

    TVirtualStringTree *vstListe;
    QLabel *lblEleve;
    QCheckBox *chkNonDisponibles;
    QPushButton *btnAnnuler, *btnValider;

protected:
    void done(int r) override;

private:
    bool FAnnulationConfirmee = false;
    // Leaving without the marks: asked when some are pending.
    bool confirmeAnnulation();
};

#pragma once
// Every qualification score of one gymnast in one dialog: a row per
// competition, apparatus and day. It writes nothing: "Fermer" hands the
// changed scores back to its caller, any other close hands back none.

#include "sports/gymnastics/rules/rgGymnastiqueSaisie.h"
#include "ui/cEditors.h"
#include "ui/fListBaseTools.h"

#include <vector>

class QLabel;
class QPushButton;
class TInscriptions;

// The score cell of the dialog; its row's edited score, in its apparatus's range.
class TInputAllPerformanceEditLink : public TMarqueEditLink {
protected:
    int marque() override;
    void setMarque(int nValeur) override;
};

class TFormInputAllEpreuves : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormInputAllEpreuves(QWidget *parent = nullptr);

    // The changed scores when closed with "Fermer", else none.
    static std::vector<rInputAllEpreuves> display(const TInscriptions &inscriptions, const QString &sEleveNumec,
                                                  const QString &sLabel);

    TRgInputAllEpreuves model;
    QString eleveNumec;
    QLabel *lblEleve;
    TVirtualStringTree *vstListe;
    QPushButton *btnClose;

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {60, 40}; }
    void fill(const TInscriptions &inscriptions, const QString &sEleveNumec, const QString &sLabel);
    // The changes once "Fermer" closed the dialog, else none.
    std::vector<rInputAllEpreuves> result() const;
    // Red for a state, orange where semi-final or final scores exist; invalid for none.
    QColor rowBackground(const rInputAllEpreuves &row) const;
    void btnCloseClick();

private:
    bool FClosedWithFermer = false;
};

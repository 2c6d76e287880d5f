#pragma once
// The small dialogs that ask which disciplines a climbing command concerns.

#include "sports/climbing/rules/rgEscaladeAffectations.h"
#include "ui/fBaseNoResize.h"

class QCheckBox;
class QLabel;
class QPushButton;

class TFormEscaladeBlocOrDifficulte : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormEscaladeBlocOrDifficulte(QWidget *parent = nullptr);

    // The boxes preset with the flags given; all unset when cancelled.
    static recEscaladeDisciplines select(recEscaladeDisciplines preset);
    static recEscaladeDisciplines choose(recEscaladeDisciplines preset) { return select(preset); }
    recEscaladeDisciplines run(recEscaladeDisciplines preset);

    QLabel *lblMessage;
    QCheckBox *chbxBlocs;
    QCheckBox *chbxDifficultes;
    QCheckBox *chbxVitesses;
    QPushButton *btnAnnuler;
    QPushButton *btnSelectionner;

protected:
    // the other dialog shows the same boxes under its own names
    void setCaptions(const QString &sBlocs, const QString &sDifficultes, const QString &sVitesses);
};

// The same dialog, all three ticked at first, for the results print.
class TFormEscaladeBoxCheck : public TFormEscaladeBlocOrDifficulte {
    Q_OBJECT
public:
    explicit TFormEscaladeBoxCheck(QWidget *parent = nullptr);
    static recEscaladeDisciplines choose();
};

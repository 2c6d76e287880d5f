/*
 * Asks which scope an action covers and returns the answer as a value. The static display calls
 * all end in displayWithPlusEx, which builds a new window, has setup adapt its texts and buttons,
 * runs it modally and turns the modal result into a scope through answer. Texts given for one
 * question therefore do not carry over to the next. selectEquipe builds on the same question to
 * choose between one team and every team.
 */
#include "ui/fBoxCurrentOrAll.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormCurrentOrAll::TFormCurrentOrAll(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Sélection... "));
    auto *layout = new QVBoxLayout(this);
    LabelTitle = new QLabel(QStringLiteral("Veuillez sélectionner le périmètre de l'action"), this);
    LabelTitle->setWordWrap(true);
    rBtnAll = new QRadioButton(QStringLiteral("Pour TOUTES les compétitions"), this);
    rbtnCurrent = new QRadioButton(QStringLiteral("UNIQUEMENT pour la compétition"), this);
    rBtnPlus = new QRadioButton(QStringLiteral("Pour PLUS de compétitions"), this);
    // The current item is preselected and the default button accepts it, so confirming straight
    // away answers pi_courante.
    rbtnCurrent->setChecked(true);
    Button1 = new QPushButton(QStringLiteral("Annuler"), this);
    btnSelectionner = new QPushButton(QStringLiteral("Sélectionner"), this);
    btnSelectionner->setDefault(true);
    layout->addWidget(LabelTitle);
    layout->addWidget(rbtnCurrent);
    layout->addWidget(rBtnPlus);
    layout->addWidget(rBtnAll);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(btnSelectionner);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnSelectionner, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
}

void TFormCurrentOrAll::setup(const QString &sTitle, const QString &sTitleCurrent, const QString &sTitlePlus,
                              const QString &sTitleToutes, bool bCancelable)
{
    if (!sTitle.isEmpty())
        LabelTitle->setText(sTitle);
    if (!sTitleCurrent.isEmpty())
        rbtnCurrent->setText(sTitleCurrent);
    if (!sTitleToutes.isEmpty())
        rBtnAll->setText(sTitleToutes);
    // Unlike the other texts, an empty one here does not keep the designed wording but hides the
    // choice, so the user cannot pick pi_plus.
    rBtnPlus->setVisible(!sTitlePlus.isEmpty());
    if (!sTitlePlus.isEmpty())
        rBtnPlus->setText(sTitlePlus);
    FCancelable = bCancelable;
    Button1->setVisible(bCancelable);
}

enumPerimetreAction TFormCurrentOrAll::checkedChoice() const
{
    // The radio buttons share one parent and so exclude each other; with neither of the first two
    // checked, the answer is all.
    if (rbtnCurrent->isChecked())
        return pi_courante;
    if (rBtnPlus->isChecked())
        return pi_plus;
    return pi_toutes;
}

enumPerimetreAction TFormCurrentOrAll::answer(int modalResult) const
{
    // a question that cannot be cancelled answers the choice however it closes
    if (modalResult == mrOk || !FCancelable)
        return checkedChoice();
    return pi_aucune;
}

enumPerimetreAction TFormCurrentOrAll::displayWithPlusEx(const QString &sTitle, const QString &sTitleCurrent,
                                                         const QString &sTitlePlus, const QString &sTitleToutes,
                                                         bool bCancelable)
{
    auto form = createForm<TFormCurrentOrAll>();
    form->setup(sTitle, sTitleCurrent, sTitlePlus, sTitleToutes, bCancelable);
    const int result = form->ShowModal();
    return form->answer(result);
}

enumPerimetreAction TFormCurrentOrAll::display()
{
    return displayWithPlusEx(QString(), QString(), QString(), QString(), true);
}

enumPerimetreAction TFormCurrentOrAll::displayWith(const QString &sTitleCurrent, const QString &sTitleToutes,
                                                   bool bCancelable)
{
    return displayWithPlusEx(QString(), sTitleCurrent, QString(), sTitleToutes, bCancelable);
}

enumPerimetreAction TFormCurrentOrAll::displayWithEx(const QString &sTitle, const QString &sTitleCurrent,
                                                     const QString &sTitleToutes, bool bCancelable)
{
    return displayWithPlusEx(sTitle, sTitleCurrent, QString(), sTitleToutes, bCancelable);
}

bool TFormCurrentOrAll::selectEquipe(bool bRow, int nEquipeId, const QString &sEquipeNom, int &nResult)
{
    // Set before any return, so a cancelled or refused question also leaves EMPTY_INT_ID, the
    // value that stands for every team: the caller must test the returned bool before using
    // nResult.
    nResult = EMPTY_INT_ID;
    if (!bRow)
        return true;
    // Without a usable team id only all teams can be covered: Yes returns true with nResult still
    // EMPTY_INT_ID, another answer returns false.
    if (nEquipeId <= 0)
        return MessageDlg(QStringLiteral("Aucune équipe pour le participant sélectionné !\r\nSouhaitez-vous lancer "
                                         "l'impression de toutes les équipes ?"),
                          mtWarning, {mbYes, mbNo}) == mrYes;
    const enumPerimetreAction p =
        displayWith(QStringLiteral("UNIQUEMENT l'équipe \"") + sEquipeNom + QStringLiteral("\""),
                    QStringLiteral("TOUTES les équipes"), true);
    if (p == pi_aucune)
        return false;
    // For team 12, the current choice gives nResult 12 and the all choice leaves EMPTY_INT_ID;
    // both return true. pi_plus cannot come back, as displayWith passes no text for it.
    if (p == pi_courante)
        nResult = nEquipeId;
    return true;
}

/*
 * Asks for one line of text in a modal dialog and returns either that text or a replacement chosen
 * by the caller. input is a shorthand for inputEx, which creates the form, fills it through setup
 * and shows it. The default text is kept in the form so that closing with the button can tell
 * whether anything was typed.
 */
#include "ui/fInputText.h"

#include "core/uDialogService.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormInputText::TFormInputText(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Saisie de texte"));
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Texte :"), this);
    Label2 = new QLabel(QStringLiteral("Texte :"), this);
    Label2->setWordWrap(true);
    Edit1 = new QLineEdit(this);
    Edit1->setPlaceholderText(QStringLiteral("Saisissez votre texte..."));
    Button1 = new QPushButton(QStringLiteral("Fermer"), this);
    btnEnregistrer = new QPushButton(QStringLiteral("Valider"), this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Edit1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(btnEnregistrer);
    layout->addLayout(buttons);
    setMinimumWidth(420);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
    // Return in the edit validates exactly as the button does.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { setModalResult(mrOk); });
}

void TFormInputText::setup(const QString &sTitre, const QString &sComment, const QString &sDefault, int nMaxChar)
{
    Label1->setText(sTitre);
    Label2->setText(sComment);
    // without a comment the window loses that line
    Label2->setVisible(!sComment.isEmpty());
    // Zero or a negative limit means no limit of our own: the edit keeps Qt's default maximum.
    if (nMaxChar > 0)
        Edit1->setMaxLength(nMaxChar);
    // Kept for the comparison in Button1Click.
    sDefaultText = sDefault;
    Edit1->setText(sDefault);
    // Done last, as the size depends on the texts and on whether the comment line is shown.
    adjustSize();
}

void TFormInputText::FormShow()
{
    TFormBaseNoResize::FormShow();
    Edit1->setFocus();
}

void TFormInputText::Button1Click()
{
    // Unchanged text closes without a question. Otherwise an answer other than mrYes keeps the
    // dialog open with the text intact.
    if (Edit1->text() != sDefaultText &&
        MessageDlg(QStringLiteral("Le texte a été modifié. Souhaitez-vous quand même annuler la saisie ?"),
                   mtInformation, {mbYes, mbNo}) != mrYes)
        return;
    setModalResult(mrCancel);
}

QString TFormInputText::inputEx(const QString &sTitre, const QString &sComment, const QString &sDefaultText,
                                const QString &sReturnCancelText, int nMaxChar)
{
    auto form = createForm<TFormInputText>();
    form->setup(sTitre, sComment, sDefaultText, nMaxChar);
    return form->ShowModal() == mrOk ? form->Edit1->text() : sReturnCancelText;
}

QString TFormInputText::input(const QString &sDefaultText, int nMaxChar)
{
    // The default is passed a second time as the cancel text, so the caller cannot tell a cancel
    // from an unchanged text that was validated.
    return inputEx(QStringLiteral("Texte :"), QString(), sDefaultText, sDefaultText, nMaxChar);
}

#pragma once
// One line of text typed by the user.

#include "ui/fBaseNoResize.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFormInputText : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormInputText(QWidget *parent = nullptr);

    // The edit's text when validated, otherwise sReturnCancelText.
    static QString inputEx(const QString &sTitre, const QString &sComment, const QString &sDefaultText,
                           const QString &sReturnCancelText, int nMaxChar);
    // Title "Texte :", no comment; cancelled, the default text comes back.
    static QString input(const QString &sDefaultText, int nMaxChar);

    void setup(const QString &sTitre, const QString &sComment, const QString &sDefaultText, int nMaxChar);
    void FormShow() override;
    // "Fermer": asks first when the text was changed.
    void Button1Click();

    QString sDefaultText;
    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QPushButton *btnEnregistrer;
};

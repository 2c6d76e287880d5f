#pragma once
// A student created or edited: names, birth date, sex, school, association
// and categories, checked before the save.

#include "model/uEleves.h"
#include "ui/fBaseNoResize.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormEleveInput : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormEleveInput(QWidget *parent = nullptr);

    // Creates (numec empty or the no-text marker) or edits a student of the
    // structure; true when he was saved.
    static bool displayInput(const QString &sStructureNumec, const QString &sEleveNumec);

    struct {
        QString sStructureNumec;
        QString sEleveNumec;
        QString sEleveTessorNumec;
        QString sTerritoireNumec;
    } request;
    QString sEtbNumec;
    QString sAssosNumec;
    int nOriginalLicenceId = 0;
    QString sOriginalNomPatro;
    rEleveCategories recEleveCategories;
    // What each chooser holds: -1 nothing chosen; the sex's identifier; 1 once
    // a school or association is chosen.
    int btnGenreTag = -1;
    int btnEtablissementTag = -1;
    int btnAssociationTag = -1;

    void LoadEleveData();
    void setBtnCategorieCaption();
    // The first missing value, told to the user; true when none is missing.
    bool isValidForm();
    // Writes the student; true when the row was written.
    bool save();
    void btnEnregistrerClick();
    void btnFermerClick();
    void btnAssociationClick();
    void btnEtablissementClick();
    void btnGenreClick();
    void btnCategoriesClick();

    QLabel *LabelTitre;
    QLineEdit *EditNom;
    QLineEdit *EditPrenom;
    QDateEdit *dtpDateNaissance;
    QPushButton *btnEtablissement;
    QPushButton *btnGenre;
    QPushButton *btnAssociation;
    QPushButton *btnTerritoire;
    QPushButton *btnCategories;
    QPushButton *btnFermer;
    QPushButton *btnEnregistrer;

    void reject() override;
};

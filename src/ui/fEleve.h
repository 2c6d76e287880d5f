#pragma once
// A student's card: his data read-only, his photo, and the way to his input window.

#include "ui/fBaseNoResize.h"

class QLabel;
class QPushButton;

class TFormEleve : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormEleve(QWidget *parent = nullptr);

    // Shows the card of a student of the structure; false, after a message,
    // when there is none; otherwise whether the student was changed through it.
    static bool displayFormEleve(const QString &sStructureNumec, const QString &sNumec, bool bEditable);

    struct {
        QString sEleveNumec;
        QString sStructureNumec;
    } request;
    bool edited = false;

    // Fills the card; false when no student of that structure has this numec.
    bool loadDataFromNumec(const QString &sStructureNumec, const QString &sNumec);
    void btnEditerClick();
    void ImageEleveDblClick();

    QLabel *LabelNumec;
    QLabel *LabelNom;
    QLabel *LabelPrenom;
    QLabel *LabelEtablissement;
    QLabel *LabelVille;
    QLabel *LabelDateNaissance;
    QLabel *LabelCategories;
    QLabel *LabelAssociation;
    QLabel *LabelGenre;
    QLabel *LabelTerritoire;
    QLabel *ImageEleve;
    QPushButton *btnFermer;
    QPushButton *btnEditer;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#pragma once
// The students of the local database: those of a structure, an association,
// a school, or all of them; browsed, filtered, picked, given a temporary
// licence, and imported from a students file.

#include "model/uEleves.h"
#include "ui/fBaseDatamatrix.h"

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

enum eModeEleveListe { mdl_Liste = 0, mdl_Participant = 1, mdl_ParticipantAlone = 2, mdl_Dossard = 3 };

class TFormEleveListe : public TFormBaseDatamatrix {
    Q_OBJECT
public:
    explicit TFormEleveListe(QWidget *parent = nullptr);

    // ---- Entries
    // The students of a structure, or of every structure for the no-text
    // marker. The selection list (the caller's) is emptied unless the window
    // is closed with OK.
    static void displayListe(const QString &sStructureNumec, bool bSelectForm, QStringList *iNumecSelectedList,
                             eModeEleveListe eMode);
    // The same with a fixed search text; no creation, no import, no selection column.
    static void selectSearchListe(const QString &sStructureNumec, bool bSelectForm, QStringList *iNumecSelectedList,
                                  const QString &sSearchtext, eModeEleveListe eMode);
    static void displayForStructure(const QString &sStructureNumec);
    static void displayForAssociation(const QString &sAssociationNumec);
    static void displayForEtablissement(const QString &sEtbNumec, const QString &sEtbLibelle);

    // ---- Filtering, without the window
    // The filter text without accents, cut at every "+".
    static QStringList filterTerms(const QString &sFilter);
    // The seven texts a term is searched in.
    static QStringList searchTexts(const rEleve &e);
    static bool termPasses(const rEleve &e, const QString &sTerm);
    static bool searchTextPasses(const rEleve &e, const QString &sSearch);
    static bool nodePasses(const rEleve &e, const QStringList &terms, bool bLicenciesOnly,
                           const QString &sGlobalFilter);

    // ---- Cells
    static QString cellText(const rEleve &e, int column);
    static int compare(const rEleve &a, const rEleve &b, int column);

    QString sStructureNumec;
    QString sAssociationNumec;
    QString sEtablissementNumec;
    QString sGlobalFilterEleve;
    QStringList *selectedNumecs = nullptr;
    eModeEleveListe eMode = mdl_Liste;

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override;
    void FormShow() override;
    void AddClic() override;

    void FillData();
    void EditFilterChange();
    void TimerSearchTimer();
    void applyFilter();
    void toggleSelection(PVirtualNode node);
    void vstListeNodeDblClick(PVirtualNode node);
    void btnSelectionnerClick();
    void btnAddClick();
    void btnImportEleveClick();
    void MnuVoirFicheClick();
    void MnuEditerFicheClick();
    void MnuLicenceClick();
    void MnuCopierNumecClick();
    void MnuCopierLicenceClick();
    void MnuCompterClick();
    // Imports a students file into the structure. The file read and checked whole, then, when it holds students,
    // `creerLicences` asked whether to make their licences, then imported; false after the message that says why it was
    // refused.
    bool importElevesFile(const QString &fileName, const std::function<bool()> &creerLicences);

    QLabel *LblNumec;
    QLineEdit *EditFilter;
    QCheckBox *chbxLicencies;
    TVirtualStringTree *vstListe;
    QPushButton *Button1;
    QPushButton *btnAdd;
    QPushButton *btnSelectionner;
    QPushButton *btnImportEleve;
    QTimer *TimerSearch;
    QMenu *PopupMenu;
    QAction *MnuVoirFiche;
    QAction *MnuEditerFiche;
    QAction *MnuLicence;
    QAction *MnuCopierNumec;
    QAction *MnuCopierLicence;
    QAction *MnuCompter;

private:
    rEleve *focusedEleve() const;
    bool selectionColumnShown() const;
};

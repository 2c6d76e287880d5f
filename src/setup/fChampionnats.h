#pragma once
// The championships of one structure held in the local database: their
// content brought from the platform (with or without the entries), viewed,
// made the current championship, or deleted locally; and a summary of those
// that have entries, to copy.

#include "model/uChampionnats.h"
#include "ui/fListBaseTools.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

class TFormChampionnats : public TFormListBaseTools {
    Q_OBJECT
public:
    enum eColumn {
        COL_SPORT_ICON,
        COL_CHAMPIONNAT,
        COL_NIVEAU,
        COL_TYPE_SPORT,
        COL_SPORT,
        COL_NB_INSCRITS,
        COL_DHDI_CONTENT
    };

    explicit TFormChampionnats(QWidget *parent = nullptr);

    // The window for a structure; name and town are read from the database
    // unless both are given. "Aucune structure trouvée..." and false when no
    // structure has that numec; otherwise true when a championship was chosen
    // by double-click.
    static bool displayForStructure(const QString &sStructureNumec, const QString &sStructureNom = {},
                                    const QString &sStructureVille = {});

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {5, 30, 15, 15, 15, 10, 10}; }

    QString sStructureNumec;
    bool closeOnDoubleClick = false;

    void fillData();
    // The championship of the focused row; nullptr when none.
    const rChampionnat *selected() const;
    void updateContent(bool bWithInscriptions);
    void voirContenu();
    void selectionner();
    void supprimer();
    void listeChampionnats();
    // The double-click rules, Shift given.
    void nodeDoubleClick(PVirtualNode node, int column, bool bShift);

    static QString cellText(const rChampionnat &c, int column, bool bDebug);
    static int compare(const rChampionnat &a, const rChampionnat &b, int column);
    // "Sport(Type), ..." of the championships with entries, in list order.
    QString summaryText() const;

    QLabel *LblNumec;
    TVirtualStringTree *vstListe;
    QPushButton *btnActions;
    QPushButton *btnCancel;
    QMenu *PopupMenuChampionnat;
    QAction *MnuMettreAJour;
    QAction *Mettrejourlecontenuduchampionnatsansleslves1;
    QAction *MnuVoirContenu;
    QAction *MnuSelectionner;
    QAction *MnuDeleteChampionnat;
    QAction *Listedeschampionats1;
};

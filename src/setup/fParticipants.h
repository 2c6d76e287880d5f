#pragma once
// The participants hub: every entry of the current championship in one list,
// narrowed to a competition, event and day, filtered with a small language;
// students added, entries removed, disabled and re-enabled; the checks and
// tools; the bib, team, print and multi-entry commands open from it.

#include "setup/uParticipants.h"
#include "setup/uParticipantsImpressions.h"
#include "ui/fListBaseTools.h"

#include <functional>
#include <memory>

class IParticipantsCommande;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

class TFormParticipants : public TFormListBaseTools, public IParticipantsHubUi {
    Q_OBJECT
public:
    explicit TFormParticipants(QWidget *parent = nullptr);
    ~TFormParticipants() override;

    // Without context; the chosen student's numec in selection mode (empty when closed otherwise).
    static QString display(bool bSelect);
    static QString open(const rInscriptionIdentifiants &context, bool bSelect);

    std::unique_ptr<TParticipantsHub> hub;
    bool bSelectMode = false;
    QString selectNumec;

    // ---- Operations the pickers and the entries window of one student call
    recTryToAdd_Inscription tryToAdd_Inscription(const QString &sNumec, QStringList *feedback);
    void setAutoAffectationWithParams(const QString &sNumec, int nCompetitionId, const QString &sCompetition,
                                      bool bRelais, int nEpreuveId, const QString &sEpreuve, TDateTime dtJournee,
                                      QStringList *feedback);

    // ---- The list
    void FillData();
    void RefreshData();
    void FilterRecords();
    void adaptButtonCaption();
    rInscription *focusedRow() const;
    QVector<const rInscription *> allRows() const;
    QVector<rInscription> visibleRows() const;

    // ---- Commands
    void btnAddClick();
    void btnAddNumecClick();
    void btnSelectionnerClick();
    void btnCompetitionsClick();
    void btnJourneesClick();
    void btnRevertClick();
    void supprimeInscriptionClick();
    void supprimeInscriptionsVisiblesClick();
    void reactiveInscriptionClick();
    void reactiveInscriptionsVisiblesClick();
    void verifierIncompletesClick();
    // A command the kind's sport added to the menu.
    void commandeClick(const std::function<void(IParticipantsCommande &)> &action);
    void verifierIndividuelRelaisClick();
    void verifierRelaisClick();
    void checkRelaisClick();
    void compterParEleveClick();
    void compterAssociationsClick();
    void regenereClick();
    void doublonsClick();
    void equipesAutoClick();
    void verifierEquipesClick();
    void verifierCotationsClick();
    void valeursParTourClick();
    void copierNumecClick();
    // The entries of the focused student in every competition; a full reload after a validation.
    void displayParticipantCompetition();
    void dblClick(int column);
    // Bibs: numbering (with its numbers to skip), cancelling, one entry's bib, stickers.
    void affecterDossardsClick(bool bExceptions);
    void annulerDossardsClick();
    void affecterDossardClick();
    void supprimerDossardClick();
    void imprimerDossardClick();
    void imprimerDossardsClick();
    // Prints of the visible rows.
    void
    imprimerClick(const std::function<void(TParticipantsImpressions &, const QVector<const rInscription *> &)> &print);

    // IParticipantsHubUi
    void chooseCompetition() override { btnCompetitionsClick(); }
    void chooseJournee() override { btnJourneesClick(); }

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override;
    void FormCreate() override;
    void FormShow() override;
    void AddClic() override { btnAddClick(); }

    // ---- Controls
    TVirtualStringTree *vstListe;
    QPushButton *btnClose, *btnAdd, *btnSelectionner, *btnAddNumec;
    QPushButton *btnCompetitions, *btnJournees, *btnRevert;
    QPushButton *btnDossards2, *btnComposerEquipe, *btnPrints2;
    QLineEdit *edtNumec, *EditFilter;
    QLabel *Label2;
    QWidget *PanelDebugConfig;
    QLabel *lblMultiCompet, *lblDossard;
    QMenu *PopupMenu, *MenuDossards, *MenuEquipes, *MenuPrints, *MenuListeEquipes, *MenuOutils;
    // Items of the bib, team and print commands (connected by their own windows) and the multi-entry one.
    QAction *MnuAffecterDossard, *MnuSupprimerDossard, *MnuImprimerDossard, *MnuMultiInscriptions;
    QAction *MnuGestionEquipes, *MnuGestionRelais, *MnuGestionSousChampionnats, *MnuSupprimerEquipe;
    QAction *MnuListeGestionEquipes, *MnuListeGestionRelais, *MnuListeGestionSousChampionnats, *MnuListeSupprimerEquipe,
        *MnuVerifierRelais;
    QAction *MnuVerifierEquipes, *MnuVerifierCotations, *MnuVerifierIndividuelRelais, *MnuEquipesAuto;
    QAction *MnuImprimerRelais, *MnuImprimerCompetitions;
    QAction *MnuSupprimerInscription, *MnuSupprimerVisibles, *MnuReactiver, *MnuReactiverVisibles;
    QAction *MnuIncompletes, *MnuCompterParEleve;
    QList<QAction *> MnuCommandesSport; // the kind's own commands (an item, or a submenu's action)
    QAction *MnuCopierNumec, *MnuRegenerer, *MnuDoublons, *MnuValeursTours, *MnuCheckRelais, *MnuAssociations;

private:
    // The list's rows in tree order (the visible ones only when asked).
    QVector<rInscription *> treeRows(bool bVisibleOnly) const;
    void showFeedbacks(const QString &sPrefix, const QStringList &lines, bool bMaximized = false);
    // -9999 for all teams, the team id, or false when the command stops.
    bool selectEquipe(int &nEquipeId);
    void configureMenus();
    void setupTree();
};

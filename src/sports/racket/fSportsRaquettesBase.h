#pragma once
// The base of the racket windows: one competition, event and day of the
// current championship at a time, the racket tree every list is filled from,
// the cached edit permission, the pool colours, the window's clear command
// and the developer's JSON export and expert view.

#include "model/uInscriptionRecord.h"
#include "sports/racket/rules/rgRaquettesClassementFinal.h"
#include "sports/racket/rules/rgRaquettesMatchs.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "ui/fListBaseTools.h"

#include <QColor>
#include <QScopeGuard>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class TDataModulePrintRaquettes;
class TFrameRaquettePerformances;
class TRaquettesJourneeManager;
class TRgRaquetteTableau_Base;
struct recJourneeData;

// The participant of a list row: the team on the day (its members as resume)
// in team championships, else the student (its identifier as resume).
struct recRaquetteListeParticipant {
    int identifiant = 0; // the team
    QString numec;
    QString description;
    QString resume;
    struct {
        QString sigle;
        QString nom;
        QString ville;
    } association;

    // bNbMembres: the team's members after their count by sex.
    void fill(const rInscription &d, const TInscriptionsExpertJournee &journee, bool bEquipe, bool bNbMembres = false);
    static int compareDescription(const recRaquetteListeParticipant &a, const recRaquetteListeParticipant &b);
    // By sigle, then name.
    static int compareAssociation(const recRaquetteListeParticipant &a, const recRaquetteListeParticipant &b);
};

class TFormRaquettesBase : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormRaquettesBase(QWidget *parent = nullptr);
    ~TFormRaquettesBase() override;

    rInscriptionIdentifiants selectIdentifiants;
    std::unique_ptr<TInscriptionsExpertRaquettes> iInscriptionsRaquettes;
    int can_edit_data = -9999; // -9999 not asked yet, 1 allowed, 0 refused
    QString can_select_competition_error;
    bool display_memo_parametre = false;

    QWidget *PanelTop;
    QPushButton *btnCompetitions;
    QPushButton *btnJournees;
    QWidget *Panel2;
    QLabel *LabelChampionnat;
    QWidget *PanelBottom;
    QPushButton *btnClose;
    QPushButton *btnDeveloppeur;
    QPushButton *btnCleanResultats;
    QMenu *PopupMenuDebug;
    QAction *MnuExportJSON;
    QAction *MnuAffichageExpert;

    bool AutoResizeVstListeColumns() override { return true; }
    void FormCreate() override;

    // ---- What each window answers
    virtual void btnCompetitionsChanged();
    virtual bool canSelectCompetition_needPoules() { return false; }
    virtual bool canSelectCompetition_needPoulesCompleted() { return false; }
    virtual bool canSelectCompetition_needTableau() { return false; }
    virtual bool canSelectCompetition_needRepechage() { return false; }
    // Leaves the reason of a refusal in can_select_competition_error.
    virtual bool canSelectCompetition(const rInscriptionIdentifiants &identifiants, int nJournee);
    virtual bool canEditDataFromResultats() { return true; }
    // What a refusal of canEditDataFromResultats says: what is refused, why and what clears the way.
    virtual QString refusEdition() { return QStringLiteral("Vous ne pouvez pas effectuer cette action !"); }
    // A refusal the day's values from code nCodeMin on make: each later stage they hold and the window that
    // clears them.
    QString refusEditionJournee(const QString &sRefus, int nCodeMin);
    virtual recIntervalleResultats cleanResultatsIntervalle() { return {-9999, -9999}; }
    virtual void reloadScreen();
    virtual void export_json();
    virtual void fillParticipants() {}
    virtual void focusNextNode() {}
    // The set-score frame's call after every stored score of the focused match.
    virtual void recalculateCurrentNiveauMatchsPoints(TInscription *, TInscription *) {}
    // The win cells of a match row: green for the side ahead, red otherwise; a side's
    // state in dark red bold.
    static QColor couleurVictoire(TVirtualStringTree *tree, PVirtualNode node, bool bDevant);
    // A final place: the computed one, or the one set by hand above "(calc. n)".
    static QString placeFinaleTexte(int nCalcule, int nManuel);
    // The final place cell: orange when set by hand, else green.
    static QColor couleurPlaceFinale(TVirtualStringTree *tree, PVirtualNode node, bool bManuel);
    // A side's win cell: its state in short form when set, else its win count.
    static QString etatOuVictoire(int nEtat, int nVictoire);
    // "SIGLE - Nom\r\nVille" under a side's name.
    static QString associationLignes(const QString &sSigle, const QString &sNom, const QString &sVille);
    // The match windows: the list beside the set-score frame, in the window's centre.
    // The event's rule stands above the list (lblRegle).
    void creerListeMatchs(QWidget *&panelListe, TVirtualStringTree *&liste, QWidget *&panelPerformances,
                          TFrameRaquettePerformances *&frame, const QStringList &colonnes);
    QLabel *lblRegle = nullptr;
    // The rule of the selected event above the matches ("2 sets gagnants, sets de 21 points"); hidden without one.
    void afficherRegle();
    // A match row's hint: why the match of those sides' sets has no winner though every set typed has one; empty
    // otherwise.
    QString hintSansVainqueur(const recInscriptionRaquetteMatch &m1, const recInscriptionRaquetteMatch &m2);
    // The next visible row of a match list focused and selected (the first when none is).
    static void focusNextNodeOf(TVirtualStringTree *liste);

    // ---- Selection
    void btnCompetitionsClick();
    void btnJourneesClick();
    void selectJournee(const rInscriptionIdentifiants &identifiants);
    void updateButtonsCaption();
    bool isCorrectSelectIdentifiants() const;

    // Asks canEditDataFromResultats once per selection; a refusal is told (refusEdition) when asked.
    bool canEditData(bool bShowDialog);
    void initInscriptionsRaquettes();
    // The tree's day of the selection (made empty when missing).
    TInscriptionsExpertJournee *currentJournee();
    // The selected day made the tree's current day, and its manager (null: nothing selected).
    TRaquettesJourneeManager *currentJourneeManager(TInscriptionsExpertJournee *&journee);
    // The selected day's draw with its final ranking computed from the stored results (its lines
    // shown in debug mode); null without a selection or a draw.
    TRgRaquetteTableau_Base *calculerClassementFinal(TInscriptionsExpertJournee *&journee);
    // What the selected day's final ranking waits for; waiting ("aucune journée choisie") without a selection.
    recRaquettesClassementAttente attenteClassement();
    // Shows above the list what the day's final ranking (or what sTitre names) waits for, or nothing once it can be
    // given.
    void afficherAttente(const recRaquettesClassementAttente &attente, const QString &sTitre = QString());
    // Before a final ranking print: false, with what the day waits for told, while it has no final ranking.
    bool classementImprimable();
    // Before a computation from the pools (sAction: what is refused): false, with the pool matches that remain
    // told, while a pool of the selected day is not finished; true for a day without pools.
    bool poulesTerminees(const QString &sAction);
    QPlainTextEdit *memoAttente = nullptr;

    // ---- Clearing the window's codes, for the selected day only
    bool cleanResultats();
    // What the window's clearing takes from the selected day, stage by stage with its values.
    QVector<recRaquettesEffacement> effacementJournee();
    // The question before a clearing: the competition, event and day, each stage it takes with its number of
    // values, and their total.
    QString questionEffacement(const QVector<recRaquettesEffacement> &effacement) const;
    // Why a clearing that would take nothing is not asked.
    QString rienAEffacer() const;
    void cleanResultatsAndReload();
    void btnCleanResultatsClick();

    // The seeding value of a team (its identifier) or of a student (level and reference
    // performance), with its explanation lines when asked.
    recTeteDeSerie teteDeSerie(int nEquipeId, const QString &sNiveau, int nPerformance, QStringList *slFeedbacks);
    // The seeding value as a cell shows it; empty when it is 0 or less.
    static QString teteDeSerieTexte(const recTeteDeSerie &t);

    static QColor getRaquetteColor(int nPoule);
    static QColor getRaquetteOddColor(int nPoule);
    // The pool colour of a row, by its line parity.
    QColor raquetteColor(TVirtualStringTree *tree, PVirtualNode node, int nPoule) const;
    static bool isChampionnatEquipe();

    void displayMemo(const QStringList &lines);
    // Only in debug mode, or when the championship asks for the feedbacks.
    void displayMemoDebug(const QStringList &lines);

    // The scope of a command: the selection, or every competition (-9999) when
    // nothing is selected or the user says so; false when cancelled.
    bool perimetreCompetition(int &nCompetition) const;

    // Before a computation the draw's results forbid: refused (told) once the day's draw
    // holds a result; asked first when bDonnees (data would be replaced), bConfirme the yes.
    bool accepterCalculAvantTableau(bool bDonnees, bool &bConfirme);
    // Runs a computation of the selected day guarded as above, its lines shown after;
    // false when refused before it ran.
    bool calculerJournee(bool bDonnees,
                         const std::function<bool(TRaquettesJourneeManager &, TInscriptionsExpertRaquettes &,
                                                  TInscriptionsExpertJournee &, bool bConfirme)> &calcul);
    // Shows a window modally, the global pointing at it while it is shown (and only then).
    template <class F> static void showModalWithGlobal(F *&global)
    {
        auto form = createForm<F>();
        global = form.get();
        const auto vider = qScopeGuard([&global] { global = nullptr; });
        form->ShowModal();
    }
    // Writes one code's value on a row's entry (its student) or on every member of its team
    // on the day, in one transaction; the entries in memory follow through appliquer once it
    // is written. False, nothing changed, when no entry is found or the write is refused.
    bool ecrireResultatLigne(int nEquipeId, const QString &sNumec, int nType, const QString &sValeur,
                             const std::function<void(rInscription &)> &appliquer);
    // Runs a calculation of the tree: a refusal it raises is told in French.
    static bool runCalcul(const std::function<bool()> &calcul);

    // ---- Prints
    // The print module each print uses (tests replace it to keep the preview closed).
    std::function<std::unique_ptr<TDataModulePrintRaquettes>()> dataModuleFactory;
    // The module of the last print, kept while its preview may show.
    std::unique_ptr<TDataModulePrintRaquettes> dmPrint;
    // A fresh module for a print, the tree ready.
    TDataModulePrintRaquettes &nouveauModule();
    // The pools of the selected event and day, of the selected competition or all.
    void printPoules();

    // ---- Developer commands
    // The files written, empty with a message when nothing could be.
    QStringList exportJsonFichiers();
    // The lines of the expert view: which result groups each day holds.
    QStringList levelResultatsLignes();
    void levelResultats();

protected:
    // Where a window puts its list, and its own buttons at the foot's left.
    QVBoxLayout *layoutCentre;
    QHBoxLayout *layoutBoutons;

private:
    void storeSelection(const rInscriptionIdentifiants &identifiants, const recJourneeData &journee);
    void refusSelection();
};

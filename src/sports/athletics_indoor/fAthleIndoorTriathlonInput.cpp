/*
 * Adds the commands of the entry window to the triathlon grid: states, heats and lanes,
 * participants, prints and exports. The constructor builds the buttons and menus and connects them
 * to their handlers; FormCreate then hides those that do not suit the debug mode or the
 * championship's sport. The handlers leave the decisions to saisie() and the print modules. Those
 * that edit the grid in place pass the result of the write to afterAction, while those that change
 * the set of entries call fillData. Commands that hand the entries to a calculation, print or
 * export call initInscriptions before they use iInscriptions.
 */
#include "sports/athletics_indoor/fAthleIndoorTriathlonInput.h"
#include "platform/widgets/MenuPopup.h"

#include "core/uDialogService.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "printing/dmClassement.h"
#include "sports/athletics/cAthlePleinAirExcel.h"
#include "sports/athletics_indoor/dmAthleIndoorCotations.h"
#include "sports/athletics_indoor/dmPrintAthleIndoorTriaResultats.h"
#include "sports/athletics_indoor/dmPrintAthleIndoorTriathlonParticipants.h"
#include "sports/athletics_indoor/rules/rgAthletismeIndoorTriathlonAffectations.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"
#include "sports/athletics_indoor/uExportResultatsAthleIndoorTriathlon.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fModeImpression.h"
#include "ui/uSetupServices.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>

namespace {

// Shared title of the wait boxes opened for assignments and performance sheets.
const QString TITRE_TRIATHLON = QStringLiteral("Athlétisme Indoor Triathlon");

} // namespace

TFormAthleIndoorTriathlonInput::TFormAthleIndoorTriathlonInput(QWidget *parent) : TFormAthleIndoorTriathlonBase(parent)
{
    setObjectName(QStringLiteral("FormAthleIndoorTriathlonInput"));
    setCaption(QStringLiteral("<APP_NAME> - Championnat d'athlétisme indoor triathlon - Saisie des résultats"));
    const auto button = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    btnSerieEtCouloir = button("btnSerieEtCouloir", QStringLiteral("Affectation séries, couloirs et groupes..."));
    btnParticipants = button("btnParticipants", QStringLiteral("Participants..."));
    btnJSON = button("btnJSON", QStringLiteral("JSON..."));
    // Position 0 keeps the bar's existing first item; the three buttons take positions 1, 2 and 3
    // in the order listed.
    int at = 1;
    for (QPushButton *b : {btnSerieEtCouloir, btnParticipants, btnJSON})
        buttonBar->insertWidget(at++, b);

    // The parent given here is what frees the menu, because setMenu does not take ownership of it.
    PopupMenuPrint = new QMenu(btnPrint);
    MnuPrintResultats =
        addNamedAction(PopupMenuPrint, "MnuPrintResultats", QStringLiteral("Imprimer les résultats..."));
    MnuPrintClassement =
        addNamedAction(PopupMenuPrint, "MnuPrintClassement", QStringLiteral("Imprimer les classements..."));
    MnuPrintPerformances =
        addNamedAction(PopupMenuPrint, "MnuPrintPerformances", QStringLiteral("Imprimer les performances..."));
    PopupMenuPrint->addSeparator();
    MnuPrintFeuillesSaisie =
        addNamedAction(PopupMenuPrint, "MnuPrintFeuillesSaisie", QStringLiteral("Imprimer les feuilles de saisie..."));
    MnuPrintFeuillesPerformances = addNamedAction(PopupMenuPrint, "MnuPrintFeuillesPerformances",
                                                  QStringLiteral("Impression des feuilles de performances..."));
    MnuPrintCotations =
        addNamedAction(PopupMenuPrint, "MnuPrintCotations", QStringLiteral("Impression des tables de cotations..."));
    PopupMenuPrint->addSeparator();
    MnuPresse = addNamedAction(PopupMenuPrint, "MnuPresse", QStringLiteral("Impression pour la Presse..."));
    MnuExportExcel = addNamedAction(PopupMenuPrint, "MnuExportExcel", QStringLiteral("Export Excel..."));
    // With a menu attached, a click on the button opens the menu, so the print commands are
    // connected through their actions.
    btnPrint->setMenu(PopupMenuPrint);

    // The four states go into a submenu, while cancelling a state sits one level up in
    // PopupMenuEtat.
    QMenu *etats = PopupMenuEtat->addMenu(QStringLiteral("Définir l'état"));
    MnuAbandon = addNamedAction(etats, "MnuAbandon", QStringLiteral("Abandon"));
    MnuDisqualifie = addNamedAction(etats, "MnuDisqualifie", QStringLiteral("Disqualifié"));
    MnuNonClasse = addNamedAction(etats, "MnuNonClasse", QStringLiteral("Non classé"));
    MnuNonPartant = addNamedAction(etats, "MnuNonPartant", QStringLiteral("Non partant..."));
    MnuAnnulerEtat = addNamedAction(PopupMenuEtat, "MnuAnnulerEtat", QStringLiteral("Annuler l'état"));
    PopupMenuEtat->addSeparator();
    MnuViderSeries = addNamedAction(PopupMenuEtat, "MnuViderSeries", QStringLiteral("Vider les séries et couloirs"));
    MnuTypeTriathlon =
        addNamedAction(PopupMenuEtat, "MnuTypeTriathlon", QStringLiteral("Calculer le type de triathlon..."));
    MnuSupprimerInscriptions = addNamedAction(PopupMenuEtat, "MnuSupprimerInscriptions",
                                              QStringLiteral("Supprimer les inscriptions sans performance..."));
    MnuPerformancesAutomatiques =
        addNamedAction(PopupMenuEtat, "MnuPerformancesAutomatiques", QStringLiteral("[!Performances automatiques!]"));

    // Connects a menu action or a push button to a member function without arguments. A sender of
    // another type is ignored silently, with no connection made.
    const auto on = [this](QObject *sender, void (TFormAthleIndoorTriathlonInput::*slot)()) {
        if (auto *a = qobject_cast<QAction *>(sender))
            connect(a, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
        else if (auto *b = qobject_cast<QPushButton *>(sender))
            connect(b, &QPushButton::clicked, this, [this, slot] { (this->*slot)(); });
    };
    // Cancelling is treated as setting ETAT_AUCUN, so it follows the same path as the other
    // states. The lambda copies etat under its own name because a structured binding cannot be
    // captured directly before C++20.
    for (auto [action, etat] : {std::pair{MnuAbandon, ETAT_ABANDON},
                                {MnuDisqualifie, ETAT_DISQUALIFIE},
                                {MnuNonClasse, ETAT_NON_CLASSE},
                                {MnuNonPartant, ETAT_NON_PARTANT},
                                {MnuAnnulerEtat, ETAT_AUCUN}})
        connect(action, &QAction::triggered, this, [this, etat = etat] { MenuEtatClick(etat); });
    on(MnuViderSeries, &TFormAthleIndoorTriathlonInput::MnuViderSeriesClick);
    on(MnuTypeTriathlon, &TFormAthleIndoorTriathlonInput::MnuTypeTriathlonClick);
    on(MnuSupprimerInscriptions, &TFormAthleIndoorTriathlonInput::MnuSupprimerInscriptionsClick);
    on(MnuPerformancesAutomatiques, &TFormAthleIndoorTriathlonInput::MnuPerformancesAutomatiquesClick);
    on(btnSerieEtCouloir, &TFormAthleIndoorTriathlonInput::btnSerieEtCouloirClick);
    on(btnParticipants, &TFormAthleIndoorTriathlonInput::btnParticipantsClick);
    on(btnJSON, &TFormAthleIndoorTriathlonInput::btnJSONClick);
    // Both items open the same results window. The callback is tested at the click, not here, so
    // it may be registered after this window is built; until then the items do nothing.
    for (QAction *a : {MnuPrintResultats, MnuPresse})
        connect(a, &QAction::triggered, this, [] {
            if (displayResultats)
                displayResultats();
        });
    on(MnuPrintClassement, &TFormAthleIndoorTriathlonInput::MnuPrintClassementClick);
    on(MnuPrintPerformances, &TFormAthleIndoorTriathlonInput::MnuPrintPerformancesClick);
    on(MnuPrintFeuillesSaisie, &TFormAthleIndoorTriathlonInput::MnuPrintFeuillesSaisieClick);
    on(MnuPrintFeuillesPerformances, &TFormAthleIndoorTriathlonInput::MnuPrintFeuillesPerformancesClick);
    connect(MnuPrintCotations, &QAction::triggered, this, [this] {
        withPrintDisabled([] {
            DataModuleAthleIndoorTriaCotations().printCotations(igCurrentChampionnat.data.structure.numec,
                                                                igCurrentChampionnat.data.identifiant);
        });
    });
    on(MnuExportExcel, &TFormAthleIndoorTriathlonInput::MnuExportExcelClick);
    resize(1200, 720);
}

TFormAthleIndoorTriathlonInput::~TFormAthleIndoorTriathlonInput() = default;

void TFormAthleIndoorTriathlonInput::display(enumDisplayMode mode)
{
    auto form = createForm<TFormAthleIndoorTriathlonInput>();
    // Set after construction, so the constructor still sees the default dm_Input.
    form->eDisplayMode = mode;
    form->ShowModal();
}

void TFormAthleIndoorTriathlonInput::FormCreate()
{
    TFormAthleIndoorTriathlonBase::FormCreate();
    const bool debug = mode_debug_enabled();
    btnJSON->setVisible(debug);
    if (debug)
        btnJSON->setText(QStringLiteral("[!JSON...!]"));
    MnuPerformancesAutomatiques->setVisible(debug);
    // The type of triathlon is offered for this one sport; in others the menu item is hidden.
    MnuTypeTriathlon->setVisible(igCurrentChampionnat.getChampionnatSport() == cs_AthleIndoorTriathlon_BM);
}

// ---------------------------------------------------------------- the list's commands

void TFormAthleIndoorTriathlonInput::MenuEtatClick(int nEtat)
{
    // Without a focused row there is nothing to apply the state to, and nothing is written.
    rInscriptionInput *r = focusedRow();
    if (!r)
        return;
    // Repainting is held back while the rows change, and resumes before afterAction, which may
    // refill the list after a refused write. For that reason r should not be used after
    // afterAction.
    vstListe->BeginUpdate();
    const bool stored = saisie().setEtat(rows(), *r, nEtat);
    vstListe->EndUpdate();
    afterAction(stored);
}

void TFormAthleIndoorTriathlonInput::MnuViderSeriesClick()
{
    vstListe->BeginUpdate();
    const bool stored = saisie().viderSeriesCouloirs(rows());
    vstListe->EndUpdate();
    afterAction(stored);
}

void TFormAthleIndoorTriathlonInput::MnuTypeTriathlonClick()
{
    if (const rInscriptionInput *r = focusedRow()) {
        // Only reads the row, so there is no update bracket and no afterAction. An empty answer
        // shows no message.
        const QString type = saisie().typeTriathlon(*r);
        if (!type.isEmpty())
            ShowMessage(type);
    }
}

void TFormAthleIndoorTriathlonInput::MnuSupprimerInscriptionsClick()
{
    // The hidden rows are passed apart from the shown ones, so the rule can tell which entries the
    // filter conceals. The grid is refilled only when the call reports true.
    if (saisie().supprimerInscriptionsSansPerformance(rows(), hiddenRows(), focusedRow()))
        fillData();
}

void TFormAthleIndoorTriathlonInput::MnuPerformancesAutomatiquesClick()
{
    vstListe->BeginUpdate();
    // The upper bound is excluded, so each draw gives a value from 1 to 48. The generator is
    // passed as a function, which lets the rule draw again whenever it needs another number.
    const bool stored =
        saisie().performancesAutomatiques(rows(), [] { return QRandomGenerator::global()->bounded(1, 49); });
    vstListe->EndUpdate();
    afterAction(stored);
}

bool TFormAthleIndoorTriathlonInput::perimetreCompetition(int &nCompetitionId, int &nEpreuveId) const
{
    const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
    // Both ids start empty, and empty means no restriction to one competition. They stay so when
    // no competition is chosen, when the user picks all, and on a cancel, where the caller must
    // stop on false.
    nCompetitionId = nEpreuveId = EMPTY_INT_ID;
    if (sel.competition.id <= 0)
        return true;
    const enumPerimetreAction p = TFormCurrentOrAll::display();
    if (p == pi_aucune)
        return false;
    // Competition and event are set together, so a caller never gets one without the other from
    // this branch.
    if (p == pi_courante) {
        nCompetitionId = sel.competition.id;
        nEpreuveId = sel.epreuve.id;
    }
    return true;
}

void TFormAthleIndoorTriathlonInput::btnSerieEtCouloirClick()
{
    // Loaded before the question so that the entries exist when the calculation dereferences them
    // below.
    saisie().initInscriptions();
    int c = EMPTY_INT_ID, e = EMPTY_INT_ID;
    if (!perimetreCompetition(c, e))
        return;
    btnSerieEtCouloir->setEnabled(false);
    try {
        // The wait box belongs to the try block, so it is destroyed before the handler shows its
        // message.
        TWaitBoxOpen wait(TITRE_TRIATHLON, QStringLiteral("Calcul des affectations..."));
        TRgAthletismeIndoorTriathlonAffectations calcul(true);
        // Works on the heats round, whichever round the header shows.
        calcul.initialise(*saisie().iInscriptions, c, e, TOUR_SERIE);
    } catch (const std::exception &ex) {
        ShowMessage(QString::fromUtf8(ex.what()));
    }
    // Reached after success and after a reported error alike. The grid is then refilled in both
    // cases, so it shows what is stored rather than what was on screen before.
    btnSerieEtCouloir->setEnabled(true);
    fillData();
}

void TFormAthleIndoorTriathlonInput::btnParticipantsClick()
{
    QString text;
    setupServices().openParticipants(saisie().selectHeaderIdentifiants, false, text);
    // Entries loaded before the participants window opened may be out of date, so they are dropped
    // and the grid refilled. If none were loaded, there is nothing to drop.
    if (saisie().iInscriptions) {
        saisie().resetInscriptions();
        fillData();
    }
}

void TFormAthleIndoorTriathlonInput::btnJSONClick()
{
    const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
    // The texts are prepared for one competition, so the command does nothing while none is
    // chosen.
    if (sel.competition.id <= 0)
        return;
    saisie().initInscriptions();
    QString equipes, individuel;
    prepareResultatsAthleIndoorTriathlon(saisie().iInscriptions.get(), saisie().sTypeMesure, sel.competition.id,
                                         equipes, individuel);
}

// ---------------------------------------------------------------- prints and exports

void TFormAthleIndoorTriathlonInput::withPrintDisabled(const std::function<void()> &print)
{
    // Keeps a second print from being started from this button while the first one runs. A return
    // inside print leaves the function alone, so the button is enabled again below.
    btnPrint->setEnabled(false);
    try {
        print();
    } catch (...) {
        // Restores the button before passing the exception on, otherwise it would stay disabled
        // after a failed print.
        btnPrint->setEnabled(true);
        throw;
    }
    btnPrint->setEnabled(true);
}

void TFormAthleIndoorTriathlonInput::MnuPrintClassementClick()
{
    const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
    int c = EMPTY_INT_ID, e = EMPTY_INT_ID, t = EMPTY_INT_ID;
    // Fills the scope in c, e and t from the header's selection. When it returns false the command
    // ends before any entries are loaded.
    if (!printClassementPerimetre(sel.competition.id, sel.epreuve.id, sel.tour.current, c, e, t))
        return;
    saisie().initInscriptions();
    dataModuleClassement().printClassement(*saisie().iInscriptions, c, e, t, &saisie().parametres_epreuves);
}

void TFormAthleIndoorTriathlonInput::MnuPrintPerformancesClick()
{
    // Asked first, so that a cancel costs no loading.
    const rModeImpression mode = TFormModeImpression::select();
    if (mode == mi_None)
        return;
    saisie().initInscriptions();
    const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
    // Without a chosen competition the print receives EMPTY_INT_ID. The mode is reduced to a yes
    // or no: mi_Association gives true, another accepted mode false.
    DataModulePrintAthleIndoorTriaResultats().printPerformanceEpreuve(
        *saisie().iInscriptions, sel.competition.id > 0 ? sel.competition.id : EMPTY_INT_ID, mode == mi_Association,
        saisie().parametres_epreuves, sel.journee.numero, sel.epreuve.id);
}

void TFormAthleIndoorTriathlonInput::MnuPrintFeuillesSaisieClick()
{
    saisie().initInscriptions();
    const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
    // One test governs both ids, so the event is left empty whenever the competition is.
    const bool choisie = sel.competition.id > 0;
    // When no day is chosen, a default date is passed instead of the day's start.
    const TDateTime jour = sel.journee.numero == EMPTY_INT_ID ? TDateTime() : sel.journee.date_debut;
    DataModulePrintAthleIndoorTriathlonParticipants().printFeuillesSaisie(
        *saisie().iInscriptions, choisie ? sel.competition.id : EMPTY_INT_ID, saisie().parametres_epreuves, jour,
        sel.tour.current, choisie ? sel.epreuve.id : EMPTY_INT_ID);
}

void TFormAthleIndoorTriathlonInput::MnuPrintFeuillesPerformancesClick()
{
    withPrintDisabled([this] {
        int c = EMPTY_INT_ID, e = EMPTY_INT_ID;
        // These returns leave the lambda, not the method, so withPrintDisabled still enables the
        // button after a cancel.
        if (!perimetreCompetition(c, e))
            return;
        if (TFormModeImpression::select() == mi_None)
            return;
        {
            // The inner block destroys this wait box before the next one opens, so the two
            // messages follow each other instead of overlapping.
            TWaitBoxOpen wait(TITRE_TRIATHLON, QStringLiteral("Chargement des données"));
            saisie().initInscriptions();
        }
        TWaitBoxOpen wait(TITRE_TRIATHLON, QStringLiteral("Calcul des performances"));
        // The event comes before the competition here, the reverse of perimetreCompetition. Both
        // are int, so a swap would compile.
        DataModulePrintAthleIndoorTriathlonParticipants().printFeuillePerformance(
            *saisie().iInscriptions, saisie().parametres_epreuves, TOUR_SERIE, TDateTime(), e, c);
    });
}

void TFormAthleIndoorTriathlonInput::MnuExportExcelClick()
{
    withPrintDisabled([this] {
        // The export takes the entries by reference, so they must be loaded first. It receives no
        // scope from the header's selection.
        saisie().initInscriptions();
        exportAthleTriathlonExcelWithXml(*saisie().iInscriptions);
    });
}

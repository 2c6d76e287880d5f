/*
 * Runs the window where outdoor athletics results are entered, adding to the base form the menus
 * and buttons for heats and lanes, prints, exports and cleaning of entries. A typical command
 * reads the selection in saisie().selectHeaderIdentifiants, asks for the scope, reloads the
 * entries and hands saisie().iInscriptions to a calculation, print or export. The rules themselves
 * live behind input() and saisie(); the form deals with questions, wait boxes and refreshing the
 * list. Reloading has to come before the entries are used, and the print menu's commands run
 * inside withPrintDisabled so that they do not overlap.
 */
#include "sports/athletics/fAthlePleinAirInput.h"
#include "platform/widgets/MenuPopup.h"

#include "core/uDialogService.h"
#include "core/uWaitBox.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "model/uParticipantsHooks.h"
#include "model/uSportHooks.h"
#include "printing/dmClassement.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/cAthlePleinAirExcel.h"
#include "sports/athletics/dmPrintAthlePleinAir.h"
#include "sports/athletics/fAthlePleinAirSerieCfg.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "sports/athletics/rules/rgAthletismePleinAirAffectations.h"
#include "sports/athletics/uExportResultatsAthlePleinAir.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fDisplayMemo.h"
#include "ui/fModeImpression.h"
#include "ui/uPresseTools.h"
#include "ui/uSetupServices.h"
#include "ui/uShellWindows.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString TITRE = QStringLiteral("Athlétisme Plein Air");

} // namespace

// The rules object is created here and its ownership passes to the base form. The base constructor
// runs first, and the code below relies on it for the button bar and for PopupMenuEtat, which it
// extends.
TFormAthlePleinAirInput::TFormAthlePleinAirInput(QWidget *parent)
    : TFormAthlePleinAirBase(std::make_unique<TRgAthlePleinAirInput>(), parent)
{
    setObjectName(QStringLiteral("FormAthlePleinAirInput"));
    const auto button = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    btnSerieCouloir = button("btnSerieCouloir", QStringLiteral("Affectations..."));
    PopupMenuAffectation = new QMenu(btnSerieCouloir);
    MnuAffecterSeries = addNamedAction(PopupMenuAffectation, "MnuAffecterSeries",
                                       QStringLiteral("Affecter séries, couloirs et groupes..."));
    MnuSupprimerSeries = addNamedAction(PopupMenuAffectation, "MnuSupprimerSeries",
                                        QStringLiteral("Supprimer séries, couloirs et groupes..."));
    // With a menu set, a press on the button opens it, so the button itself needs no click
    // handler; the same goes for btnPrint.
    btnSerieCouloir->setMenu(PopupMenuAffectation);

    btnPrint = button("btnPrint", QStringLiteral("Impressions..."));
    PopupMenuPrint = new QMenu(btnPrint);
    Imprimerlesrsultats1 =
        addNamedAction(PopupMenuPrint, "Imprimerlesrsultats1", QStringLiteral("Imprimer les résultats..."));
    QMenu *partiel = PopupMenuPrint->addMenu(QStringLiteral("Imprimer partiellement les résultats..."));
    Impressiondesrsultatsindividuels1 = addNamedAction(partiel, "Impressiondesrsultatsindividuels1",
                                                       QStringLiteral("Imprimer les résultats individuels..."));
    Imprimerlesrsultatsquipes1 =
        addNamedAction(partiel, "Imprimerlesrsultatsquipes1", QStringLiteral("Imprimer les résultats équipes..."));
    MnuPrintClassement =
        addNamedAction(PopupMenuPrint, "MnuPrintClassement", QStringLiteral("Imprimer les classements..."));
    Imprimerlesperformances1 =
        addNamedAction(PopupMenuPrint, "Imprimerlesperformances1", QStringLiteral("Imprimer les performances..."));
    PopupMenuPrint->addSeparator();
    BtnImpressionFeuillesSaisie = addNamedAction(PopupMenuPrint, "BtnImpressionFeuillesSaisie",
                                                 QStringLiteral("Impression des feuilles de saisie..."));
    btnPrintFeuillePerf = addNamedAction(PopupMenuPrint, "btnPrintFeuillePerf",
                                         QStringLiteral("Impression des feuilles de performances..."));
    Impressiondestablesdecotations1 = addNamedAction(PopupMenuPrint, "Impressiondestablesdecotations1",
                                                     QStringLiteral("Impression des tables de cotations..."));
    MnuVerificationCotations =
        addNamedAction(PopupMenuPrint, "MnuVerificationCotations", QStringLiteral("Vérification des cotations..."));
    PopupMenuPrint->addSeparator();
    MnuExportExcel = addNamedAction(PopupMenuPrint, "MnuExportExcel", QStringLiteral("Export Excel..."));
    PopupMenuPrint->addSeparator();
    MnuPresse = addNamedAction(PopupMenuPrint, "MnuPresse", QStringLiteral("Impression pour la Presse..."));
    MnuExportPresse = addNamedAction(PopupMenuPrint, "MnuExportPresse", QStringLiteral("Exporter pour la Presse..."));
    btnPrint->setMenu(PopupMenuPrint);

    btnJSON = button("btnJSON", QStringLiteral("Export JSON..."));
    btnVent = button("btnVent", QStringLiteral("Configurer Anémométrie..."));
    btnParticipants = button("btnParticipants", QStringLiteral("Participants..."));
    // The button bar is found by position, as the last item of the base form's vertical layout,
    // which must therefore hold at least one item. If the last item is not a horizontal layout,
    // the buttons are not placed in it. Insertion starts at 0, so the new buttons come before
    // those of the base, in the order of the list.
    if (auto *v = qobject_cast<QVBoxLayout *>(layout()))
        if (auto *bar = qobject_cast<QHBoxLayout *>(v->itemAt(v->count() - 1)->layout())) {
            int at = 0;
            for (QPushButton *b : {btnSerieCouloir, btnPrint, btnJSON, btnVent, btnParticipants})
                bar->insertWidget(at++, b);
        }

    // the removal of entries is not a state: the list menu holds it once
    PopupMenuEtat->addSeparator();
    MnuSupprimerInscriptions = addNamedAction(PopupMenuEtat, "MnuSupprimerInscriptions",
                                              QStringLiteral("Supprimer les inscriptions sans performance..."));
    MnuValues = addNamedAction(PopupMenuEtat, "MnuValues", QStringLiteral("Performances du participant..."));
    MnuViderlesdonneesdusecondessaipourlesqualifisautoursuivant1 =
        addNamedAction(PopupMenuEtat, "MnuViderlesdonneesdusecondessaipourlesqualifisautoursuivant1",
                       QStringLiteral("Vider les données du second essai pour les qualifiés au tour suivant"));
    Vrifierlerelais1 = addNamedAction(PopupMenuEtat, "Vrifierlerelais1", QStringLiteral("Vérifier le relais..."));

    // Adapts a member function without arguments to triggered, which carries a checked flag.
    // Commands that need an argument are connected with their own lambda instead.
    const auto on = [this](QAction *a, void (TFormAthlePleinAirInput::*slot)()) {
        connect(a, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
    };
    on(MnuAffecterSeries, &TFormAthlePleinAirInput::MnuAffecterSeriesClick);
    on(MnuSupprimerSeries, &TFormAthlePleinAirInput::MnuSupprimerSeriesClick);
    // The first flag asks for the individual results and the other three for the team side. The
    // full print sets all four, and the two partial prints split them one and three, so together
    // they cover the same content.
    connect(Imprimerlesrsultats1, &QAction::triggered, this, [this] { printResultatsClick({true, true, true, true}); });
    connect(Impressiondesrsultatsindividuels1, &QAction::triggered, this, [this] {
        printResultatsClick({true, false, false, false});
    });
    connect(Imprimerlesrsultatsquipes1, &QAction::triggered, this, [this] {
        printResultatsClick({false, true, true, true});
    });
    on(MnuPrintClassement, &TFormAthlePleinAirInput::MnuPrintClassementClick);
    on(Imprimerlesperformances1, &TFormAthlePleinAirInput::ImprimerlesperformancesClick);
    on(BtnImpressionFeuillesSaisie, &TFormAthlePleinAirInput::BtnImpressionFeuillesSaisieClick);
    on(btnPrintFeuillePerf, &TFormAthlePleinAirInput::btnPrintFeuillePerfClick);
    // The scoring tables do not depend on the entries, so this is run without reloading them.
    connect(Impressiondestablesdecotations1, &QAction::triggered, this,
            [this] { withPrintDisabled([] { TShellWindows::run(shellWindows().impressionCotations); }); });
    on(MnuVerificationCotations, &TFormAthlePleinAirInput::MnuVerificationCotationsClick);
    on(MnuExportExcel, &TFormAthlePleinAirInput::MnuExportExcelClick);
    // The two press commands share one method: false prints and true exports.
    connect(MnuPresse, &QAction::triggered, this, [this] { MnuPresseClick(false); });
    connect(MnuExportPresse, &QAction::triggered, this, [this] { MnuPresseClick(true); });
    connect(btnJSON, &QPushButton::clicked, this, [this] { btnJSONClick(); });
    connect(btnVent, &QPushButton::clicked, this, [this] { btnVentClick(); });
    connect(btnParticipants, &QPushButton::clicked, this, [this] { btnParticipantsClick(); });
    on(MnuSupprimerInscriptions, &TFormAthlePleinAirInput::MnuSupprimerInscriptionsClick);
    on(MnuValues, &TFormAthlePleinAirInput::MnuValuesClick);
    on(MnuViderlesdonneesdusecondessaipourlesqualifisautoursuivant1,
       &TFormAthlePleinAirInput::MnuViderSecondEssaiClick);
    on(Vrifierlerelais1, &TFormAthlePleinAirInput::VrifierlerelaisClick);
    // a relay's commands are offered on a relay's rows only
    connect(PopupMenuEtat, &QMenu::aboutToShow, this, [this] {
        // Decided at each opening of the menu, because the selected competition may have changed
        // since the last one. The second command makes sense only where two attempts exist.
        Vrifierlerelais1->setVisible(saisie().selectHeaderIdentifiants.competition.is_relais);
        MnuViderlesdonneesdusecondessaipourlesqualifisautoursuivant1->setVisible(saisie().isDeuxEssais());
    });
    resize(1200, 720);
}

TFormAthlePleinAirInput::~TFormAthlePleinAirInput() = default;

// Opens the window modally in the given mode. The mode is set before ShowModal, so the caption is
// right from the start.
void TFormAthlePleinAirInput::display(enumDisplayMode mode)
{
    auto form = createForm<TFormAthlePleinAirInput>();
    form->initDisplayMode(mode);
    form->ShowModal();
}

// The JSON export is offered in debug mode only, with a caption that sets it apart. The last line
// applies the mode held in eDisplayMode, so the caption agrees with it after the base class has
// finished.
void TFormAthlePleinAirInput::FormCreate()
{
    TFormAthlePleinAirBase::FormCreate();
    btnJSON->setVisible(mode_debug_enabled());
    if (mode_debug_enabled())
        btnJSON->setText(QStringLiteral("[!Export JSON...!]"));
    initDisplayMode(eDisplayMode);
}

// Keeps the mode as well as showing it, because FormCreate applies it again from eDisplayMode.
void TFormAthlePleinAirInput::initDisplayMode(enumDisplayMode mode)
{
    eDisplayMode = mode;
    setCaption(displayModeCaption(QStringLiteral("<APP_NAME> - Athlétisme Plein Air - <INPUT_MODE>"), mode));
}

// Null when no row has the focus, which callers have to test.
rInscriptionInput *TFormAthlePleinAirInput::focusedRow() const
{
    PVirtualNode n = vstListe->FocusedNode();
    return n ? row(n) : nullptr;
}

// Reloads the entries under the first message. The inner block ends that wait box before the
// second one opens, so the two are not stacked.
void TFormAthlePleinAirInput::loadInscriptions(const QString &sFirst, const QString &sSecond)
{
    {
        TWaitBoxOpen wait(TITRE, sFirst);
        saisie().initInscriptions();
    }
    TWaitBoxOpen wait(TITRE, sSecond);
}

// Keeps the print button disabled while a print runs, so that a second one cannot be started from
// it. A return inside the given function leaves just that function, so a cancelled dialog still
// gets the button back. An exception also restores it before travelling on to the caller.
void TFormAthlePleinAirInput::withPrintDisabled(const std::function<void()> &print)
{
    btnPrint->setEnabled(false);
    try {
        print();
    } catch (...) {
        btnPrint->setEnabled(true);
        throw;
    }
    btnPrint->setEnabled(true);
}

// Returns false only when the user gives up. Ids left at EMPTY_INT_ID stand for the whole
// championship. With competition 12 and event 3 selected, the current scope gives 12, 3 and
// bCourante true, while the wide scope gives two empty ids and false. Without a selected
// competition there is nothing to choose between, so no question is asked and the wide scope
// applies.
bool TFormAthlePleinAirInput::perimetreCompetition(int &nCompetitionId, int &nEpreuveId, bool &bCourante) const
{
    const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
    nCompetitionId = nEpreuveId = EMPTY_INT_ID;
    bCourante = false;
    if (sel.competition.id <= 0)
        return true;
    const enumPerimetreAction p = TFormCurrentOrAll::display();
    if (p == pi_aucune)
        return false;
    if (p == pi_courante) {
        nCompetitionId = sel.competition.id;
        nEpreuveId = sel.epreuve.id;
        bCourante = true;
    }
    return true;
}

// ---------------------------------------------------------------- heats and lanes

void TFormAthlePleinAirInput::MnuAffecterSeriesClick()
{
    // The heats are assigned for one round, so a round must be selected. The entries are reloaded
    // before the calculation, and the list is filled again afterwards, even when the calculation
    // failed, so that it shows the present state.
    const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
    if (sel.tour.current <= 0) {
        ShowMessage(QStringLiteral("Vous devez préciser le tour concerné pour l'affectation des séries !"));
        return;
    }
    saisie().initInscriptions();
    int c = EMPTY_INT_ID, e = EMPTY_INT_ID;
    bool courante = false;
    if (!perimetreCompetition(c, e, courante))
        return;
    bool second = false;
    // The attempt is asked for when the scope is the current event and that event has two
    // attempts. For the wide scope, second stays false. An answer of 0 abandons the command and 2
    // means the second attempt.
    if (courante && input().isDeuxEssais()) {
        const int essai = input().choisirEssai();
        if (essai == 0)
            return;
        second = essai == 2;
    }
    btnSerieCouloir->setEnabled(false);
    // The error is shown here and goes no further, so the button is enabled again and the list
    // refreshed in both cases.
    try {
        affectation_serie_et_couloir(c, e, sel.tour.current, second);
    } catch (const std::exception &ex) {
        ShowMessage(QString::fromUtf8(ex.what()));
    }
    btnSerieCouloir->setEnabled(true);
    fillData();
}

// Works on the entries already loaded, so the caller reloads them first. The attempt must be set
// on the calculation before initialise, which does the work. Empty ids extend it beyond one event.
void TFormAthlePleinAirInput::affectation_serie_et_couloir(int nCompetitionId, int nEpreuveId, int nTour,
                                                           bool bSecondEssai)
{
    TWaitBoxOpen wait(TITRE, QStringLiteral("Calcul des affectations..."));
    TRgAthletismePleinAirAffectations calcul(true);
    calcul.second_essai = bSecondEssai;
    calcul.initialise(*saisie().iInscriptions, nCompetitionId, nEpreuveId, nTour);
}

void TFormAthlePleinAirInput::MnuSupprimerSeriesClick()
{
    // The removal works on the rows of the list, so they are repainted without a reload. Each
    // BeginUpdate needs its EndUpdate, or the list would stay frozen.
    vstListe->BeginUpdate();
    input().supprimerSeriesCouloirs(rows());
    vstListe->EndUpdate();
}

void TFormAthlePleinAirInput::MnuViderSecondEssaiClick()
{
    // Handled like the removal of heats: the rules object changes the listed rows, and the list
    // repaints once at the end.
    vstListe->BeginUpdate();
    input().viderSecondEssaiQualifies(rows());
    vstListe->EndUpdate();
}

// ---------------------------------------------------------------- the list's commands

void TFormAthlePleinAirInput::VrifierlerelaisClick()
{
    // Nothing happens without a focused row, and the memo opens only if the check returned lines.
    if (const rInscriptionInput *r = focusedRow()) {
        const QStringList lines = input().verifierRelais(*r);
        if (!lines.isEmpty())
            TFormDisplayMemo::display(QStringLiteral("CheckRelais"), lines, false);
    }
}

void TFormAthlePleinAirInput::MnuValuesClick()
{
    // A relay row is answered with a text of its performances. For an individual, the entry behind
    // the row is looked up and its values are displayed if it is found.
    const rInscriptionInput *r = focusedRow();
    if (!r)
        return;
    if (saisie().selectHeaderIdentifiants.competition.is_relais) {
        ShowMessage(input().performancesRelais(*r));
        return;
    }
    if (const TInscription *e = saisie().getInscription(*r))
        setupServices().displayTourValues(*e);
}

void TFormAthlePleinAirInput::MnuSupprimerInscriptionsClick()
{
    // The whole list goes to the rules together with the focused row, which may be null. The list
    // is refilled only when the call returns true, so a refusal costs no reload.
    if (input().supprimerInscriptionsSansPerformance(rows(), focusedRow()))
        fillData();
}

// The wind settings are opened for one competition, event, day and round, so the command does
// nothing until all four are selected. The window receives parametres_tours_series, and the list
// is then redrawn without reloading the entries.
void TFormAthlePleinAirInput::btnVentClick()
{
    const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
    if (sel.competition.id <= 0 || sel.epreuve.id <= 0 || sel.journee.numero == EMPTY_INT_ID || sel.tour.current <= 0)
        return;
    TFormAthlePleinAirSerieCfg::input(saisie().parametres_tours_series, sel.competition.id,
                                      dateDisplay(sel.journee.date_debut), sel.epreuve.nom, sel.competition.nom,
                                      sel.tour.current, sel.journee.numero, sel.epreuve.id);
    vstListe->Invalidate();
}

// Entries may have changed in the participants window, so the order matters: the loaded entries
// are dropped, the list is filled anew, and the places are worked out on the new rows.
// Recalculating earlier would work on rows about to be replaced. The text argument is required by
// the call but not read afterwards.
void TFormAthlePleinAirInput::btnParticipantsClick()
{
    QString text;
    setupServices().openParticipants(saisie().selectHeaderIdentifiants, false, text);
    saisie().resetInscriptions();
    fillData();
    vstListe->BeginUpdate();
    saisie().recalculatePlaces(rows());
    vstListe->EndUpdate();
}

// ---------------------------------------------------------------- prints and exports

void TFormAthlePleinAirInput::printResultatsClick(const TAthlePleinAirPartiesResultats &parties)
{
    // The print mode is asked for before the entries are loaded, so cancelling costs no
    // calculation. mi_Association groups the results by association; the other accepted modes do
    // not.
    withPrintDisabled([&] {
        const rModeImpression mode = TFormModeImpression::select();
        if (mode == mi_None)
            return;
        loadInscriptions(QStringLiteral("Calcul des résultats"), QStringLiteral("Calcul des équipes"));
        print_resultats(mode == mi_Association, parties);
    });
}

// Expects the entries to be loaded already, as printResultatsClick does, and spreads the chosen
// parts over the arguments of the print module.
void TFormAthlePleinAirInput::print_resultats(bool bGroupByAssociation, const TAthlePleinAirPartiesResultats &parties)
{
    DataModulePrintAthlePleinAir().printResultatsEx(*saisie().iInscriptions, saisie().parametres_tours_series,
                                                    igEpreuvesParametres, bGroupByAssociation, parties.individuel,
                                                    parties.equipe, parties.challenge, parties.trophe);
}

// The scope dialog comes first and fills the competition, event and round. Refusing it ends the
// command before anything is loaded.
void TFormAthlePleinAirInput::MnuPrintClassementClick()
{
    withPrintDisabled([this] {
        const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
        int c = EMPTY_INT_ID, e = EMPTY_INT_ID, t = EMPTY_INT_ID;
        if (!printClassementPerimetre(sel.competition.id, sel.epreuve.id, sel.tour.current, c, e, t))
            return;
        loadInscriptions(QStringLiteral("Chargement des données"), QStringLiteral("Calcul des classements"));
        dataModuleClassement().printClassement(*saisie().iInscriptions, c, e, t, &igEpreuvesParametres);
    });
}

// Asks up to three questions, for the round, the competition and the print mode, and giving up on
// one ends the command before the load. The round is asked for only if one is selected. With round
// 2 selected, the narrow answer passes 2 and the wide one leaves EMPTY_INT_ID, as when no round is
// selected.
void TFormAthlePleinAirInput::ImprimerlesperformancesClick()
{
    withPrintDisabled([this] {
        const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
        int tour = EMPTY_INT_ID;
        if (sel.tour.current > 0) {
            const enumPerimetreAction p =
                TFormCurrentOrAll::displayWith(QStringLiteral("UNIQUEMENT pour le tour \"") +
                                                   getCurrentChampionnatTour(sel.tour.current) + QLatin1Char('"'),
                                               QStringLiteral("Pour tous les tours"), true);
            if (p == pi_aucune)
                return;
            if (p == pi_courante)
                tour = sel.tour.current;
        }
        int c = EMPTY_INT_ID, e = EMPTY_INT_ID;
        bool courante = false;
        if (!perimetreCompetition(c, e, courante))
            return;
        const rModeImpression mode = TFormModeImpression::select();
        if (mode == mi_None)
            return;
        loadInscriptions(QStringLiteral("Chargement des données"), QStringLiteral("Calcul des performances"));
        DataModulePrintAthlePleinAir().printPerformances(*saisie().iInscriptions, saisie().parametres_tours_series, c,
                                                         e, tour, igEpreuvesParametres, mode == mi_Association);
    });
}

// Common preparation of the two kinds of sheets. Both are made for one round, so without a round
// it shows the caller's message and returns false, as it does when a dialog is cancelled. The
// attempt is asked for only when the current event has two of them; otherwise bSecondEssai stays
// false.
bool TFormAthlePleinAirInput::feuillesPerimetre(const QString &sSansTour, int &nCompetitionId, int &nEpreuveId,
                                                bool &bSecondEssai)
{
    bSecondEssai = false;
    if (saisie().selectHeaderIdentifiants.tour.current <= 0) {
        ShowMessage(sSansTour);
        return false;
    }
    bool courante = false;
    if (!perimetreCompetition(nCompetitionId, nEpreuveId, courante))
        return false;
    if (courante && input().isDeuxEssais()) {
        const int essai = input().choisirEssai();
        if (essai == 0)
            return false;
        bSecondEssai = essai == 2;
    }
    return true;
}

void TFormAthlePleinAirInput::BtnImpressionFeuillesSaisieClick()
{
    withPrintDisabled([this] {
        int c = EMPTY_INT_ID, e = EMPTY_INT_ID;
        bool second = false;
        if (!feuillesPerimetre(
                QStringLiteral("Vous devez préciser le tour concerné pour l'impression des feuilles de performances !"),
                c, e, second))
            return;
        // Reloaded once the questions are answered, so the sheets reflect the entries as they
        // stand now.
        saisie().initInscriptions();
        const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
        TWaitBoxOpen wait(QStringLiteral("Impression"), QStringLiteral("Préparation de l'impression..."));
        DataModulePrintAthlePleinAir().printFeuillesSaisies(*saisie().iInscriptions, c, e, sel.journee.date_debut,
                                                            sel.tour.current, igEpreuvesParametres, second);
    });
}

// Follows the same steps as the entry sheets, but treats the day as optional.
void TFormAthlePleinAirInput::btnPrintFeuillePerfClick()
{
    withPrintDisabled([this] {
        int c = EMPTY_INT_ID, e = EMPTY_INT_ID;
        bool second = false;
        if (!feuillesPerimetre(QStringLiteral("Vous devez préciser le tour concerné par l'impression !"), c, e, second))
            return;
        saisie().initInscriptions();
        const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
        // Without a selected day an empty date is passed, so that the header's start date is not
        // taken for a chosen day.
        const TDateTime jour = sel.journee.numero == EMPTY_INT_ID ? TDateTime() : sel.journee.date_debut;
        TWaitBoxOpen wait(QStringLiteral("Impression"), QStringLiteral("Préparation de l'impression..."));
        DataModulePrintAthlePleinAir().printFeuillesPerformances(*saisie().iInscriptions, c, e, sel.tour.current, jour,
                                                                 second);
    });
}

// Offers the focused row's team as the current one, or no current team when no row has the focus.
// Only the team's id is used after the reload, so nothing here depends on the focused row staying
// in place.
void TFormAthlePleinAirInput::MnuVerificationCotationsClick()
{
    withPrintDisabled([this] {
        const rInscriptionInput *r = focusedRow();
        int equipe = EMPTY_INT_ID;
        if (!TFormCurrentOrAll::selectEquipe(r != nullptr, r ? r->inscription.equipe.id : EMPTY_INT_ID,
                                             r ? r->inscription.equipe.nom : QString(), equipe))
            return;
        loadInscriptions(QStringLiteral("Chargement des données"), QStringLiteral("Calcul des performances"));
        // The print is looked up by the sport of the current championship, so this form does not
        // name a particular one. When none is registered, the shell is run with an empty entry
        // instead.
        const auto *print =
            sportHooks().participants.printVerificationCotations.find(igCurrentChampionnat.getChampionnatSport());
        if (!print)
            return TShellWindows::run({});
        (*print)(*saisie().iInscriptions, equipe);
    });
}

// Reloads before exporting, so the workbook is built from the current entries and not from what
// the list last loaded.
void TFormAthlePleinAirInput::MnuExportExcelClick()
{
    withPrintDisabled([this] {
        saisie().initInscriptions();
        export_excel();
    });
}

void TFormAthlePleinAirInput::export_excel()
{
    exportAthlePleinAirExcelWithXml(*saisie().iInscriptions, saisie().parametres_tours_series);
}

// One path for the press print and the press export; both start from freshly loaded entries.
void TFormAthlePleinAirInput::MnuPresseClick(bool bExcel)
{
    withPrintDisabled([this, bExcel] {
        saisie().initInscriptions();
        print_presse(bExcel);
    });
}

void TFormAthlePleinAirInput::print_presse(bool bExcel)
{
    // The call takes the opposite sense, true for printing, hence the negation.
    presse_PrintOrExport(saisie().iInscriptions.get(), !bExcel);
}

// The button is disabled while the entries are reloaded and the files written, so a second export
// cannot be started from it meanwhile.
void TFormAthlePleinAirInput::btnJSONClick()
{
    btnJSON->setEnabled(false);
    saisie().initInscriptions();
    export_json();
    btnJSON->setEnabled(true);
}

// Calculates the results from the loaded entries, turns them into texts and saves each text under
// its own file name. The feedback object is there for the calculation to report to and is not read
// here.
void TFormAthlePleinAirInput::export_json()
{
    TRgAthlePleinAirResultats resultats;
    TRgAthlePleinAirResultatsFeedback feedback;
    resultats.calculateResultats(*saisie().iInscriptions, &feedback);
    for (const TAthlePleinAirTexte &t : athlePleinAirTextes(resultats))
        exportResultatsSaveToFile(t.fichier, t.texte);
}

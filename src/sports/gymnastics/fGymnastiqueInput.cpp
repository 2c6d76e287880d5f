/*
 * Adds the gymnastics part to the shared entry window: groups and orders of passage, qualification
 * scores, removal of final results, prints and exports. The commands share one state, the
 * competition, event and round held in saisie().selectHeaderIdentifiants, and most of them reload
 * the entries with initInscriptions before using them. Results follow one path: calculate runs the
 * calculator for the current championship, then the print module or the JSON export consumes it.
 * Commands that change data refill or repaint the list afterwards, so the screen follows what was
 * stored.
 */
#include "sports/gymnastics/fGymnastiqueInput.h"

#include "core/aChampionnatsParametres.h"
#include "core/uDialogService.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "printing/dmClassement.h"
#include "rules/rgCompetitionsParametres.h"
#include "sports/gymnastics/cGymnastiqueExportResultats.h"
#include "sports/gymnastics/dmPrintGymnastique.h"
#include "sports/gymnastics/fInputAllEpreuves.h"
#include "sports/gymnastics/rules/rgGymnastique.h"
#include "sports/gymnastics/rules/rgGymnastiquePromo.h"
#include "sports/gymnastics/rules/rgGymnastiqueRules.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fModeImpression.h"
#include "ui/uPresseTools.h"
#include "ui/uThemes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

// The base constructor receives the gymnastics rules object and builds the common layout; this one
// inserts its own controls into it, so the positions used below depend on what the base has
// created.
TFormGymnastiqueInput::TFormGymnastiqueInput(QWidget *parent)
    : TFormListHeaderInputBase(std::make_unique<TRgGymnastiqueSaisie>(), parent)
{
    setObjectName(QStringLiteral("FormGymnastiqueInput"));
    auto *v = qobject_cast<QVBoxLayout *>(layout());

    auto *panel3 = new QHBoxLayout;
    lblTeam = new QLabel(this);
    lblTeam->setObjectName(QStringLiteral("lblTeam"));
    lblTypeTour = new QLabel(this);
    lblTypeTour->setObjectName(QStringLiteral("lblTypeTour"));
    for (QLabel *l : {lblTeam, lblTypeTour}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    panel3->addWidget(lblTeam);
    panel3->addStretch(1);
    panel3->addWidget(lblTypeTour);
    v->insertLayout(0, panel3);

    btnPrint = new QPushButton(QStringLiteral("Impressions..."), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    PopupMenuPrint = new QMenu(btnPrint);
    Imprimerlesrsultats1 = PopupMenuPrint->addAction(QStringLiteral("Imprimer les résultats..."));
    MnuPrintClassement = PopupMenuPrint->addAction(QStringLiteral("Imprimer les classements..."));
    Imprimerlesperformances1 = PopupMenuPrint->addAction(QStringLiteral("Imprimer les performances..."));
    PopupMenuPrint->addSeparator();
    MnuFeuilleSaisie = PopupMenuPrint->addAction(QStringLiteral("Imprimer les feuilles de saisie..."));
    PopupMenuPrint->addSeparator();
    btnPrintPresse = PopupMenuPrint->addAction(QStringLiteral("Impression pour la Presse..."));
    MnuExportPresse = PopupMenuPrint->addAction(QStringLiteral("Exporter pour la Presse..."));
    btnPrint->setMenu(PopupMenuPrint);
    btnJSON = new QPushButton(QStringLiteral("Export JSON..."), this);
    btnJSON->setObjectName(QStringLiteral("btnJSON"));
    btnParticipants = new QPushButton(QStringLiteral("Participants..."), this);
    btnParticipants->setObjectName(QStringLiteral("btnParticipants"));
    // The last item of the layout is taken to be the button bar. Positions 1 to 3 place the new
    // buttons just after its first item, in this order.
    if (auto *bar = qobject_cast<QHBoxLayout *>(v->itemAt(v->count() - 1)->layout())) {
        bar->insertWidget(1, btnPrint);
        bar->insertWidget(2, btnJSON);
        bar->insertWidget(3, btnParticipants);
    }

    PopupMenuEtat->addSeparator();
    MnuAllPerfQualification =
        PopupMenuEtat->addAction(QStringLiteral("Saisie de toutes les performances de qualification..."));
    MnuSupprimerFinales = PopupMenuEtat->addAction(QStringLiteral("Supprimer les résultats des finales..."));

    connect(btnSerieCouloir, &QPushButton::clicked, this, [this] { btnSerieCouloirClick(); });
    connect(btnParticipants, &QPushButton::clicked, this, [this] { btnParticipantsClick(); });
    connect(btnJSON, &QPushButton::clicked, this, [this] { btnJSONClick(); });
    connect(Imprimerlesrsultats1, &QAction::triggered, this, [this] { btnPrintClick(); });
    connect(MnuPrintClassement, &QAction::triggered, this, [this] { MnuPrintClassementClick(); });
    connect(Imprimerlesperformances1, &QAction::triggered, this, [this] { Button1Click(); });
    connect(MnuFeuilleSaisie, &QAction::triggered, this, [this] { MnuFeuilleSaisieClick(); });
    // Print and export share one handler: false prints, true exports.
    connect(btnPrintPresse, &QAction::triggered, this, [this] { btnPrintPresseClick(false); });
    connect(MnuExportPresse, &QAction::triggered, this, [this] { btnPrintPresseClick(true); });
    connect(MnuAllPerfQualification, &QAction::triggered, this, [this] { MnuAllPerfQualificationClick(); });
    connect(MnuSupprimerFinales, &QAction::triggered, this, [this] { MnuSupprimerFinalesClick(); });

    // The commands reach the all-events window, the print module and the ranking print only
    // through these callables, so each can be replaced without touching the command that uses it.
    inputAllEpreuves = [](const TInscriptions &inscriptions, const QString &sNumec, const QString &sLabel) {
        return TFormInputAllEpreuves::display(inscriptions, sNumec, sLabel);
    };
    dataModuleFactory = [] { return std::make_unique<TDataModulePrintGymnastique>(); };
    printClassement = [](const TInscriptions &l, int nCompetitionId, int nEpreuveId, int nTour) {
        dataModuleClassement().printClassement(l, nCompetitionId, nEpreuveId, nTour, nullptr);
    };
    resize(1100, 700);
}

TFormGymnastiqueInput::~TFormGymnastiqueInput() = default;

// The mode has to be set before ShowModal, which does not return until the window is closed.
template <class TForm> static void displayForm(enumDisplayMode mode, bool bWithMode)
{
    auto form = TFormBase::createForm<TForm>();
    if (bWithMode)
        form->initDisplayMode(mode);
    form->ShowModal();
}

void TFormGymnastiqueInput::display(enumDisplayMode mode)
{
    displayForm<TFormGymnastiqueInput>(mode, true);
}

void TFormGymnastiqueEliteHommeInput::display(enumDisplayMode mode)
{
    displayForm<TFormGymnastiqueEliteHommeInput>(mode, true);
}

void TFormGymnastiquePromoHFInput::display(enumDisplayMode mode)
{
    displayForm<TFormGymnastiquePromoHFInput>(mode, true);
}

// Takes no mode: the window opens with the one eDisplayMode holds by default, which FormCreate
// applies.
void TFormGymnastiquePromoMixteInput::display()
{
    auto form = createForm<TFormGymnastiquePromoMixteInput>();
    form->ShowModal();
}

// Keeps the mode as well as showing it in the caption, because FormCreate applies the kept value
// again after the base class has done its own creation.
void TFormGymnastiqueInput::initDisplayMode(enumDisplayMode mode)
{
    eDisplayMode = mode;
    setCaption(displayModeCaption(designedCaption(), mode));
}

// ---------------------------------------------------------------- the framework's answers

IVTEditLinkPtr TFormGymnastiqueInput::vstListeCreateEditor_Serie()
{
    // One editor handles group and order together, as the two share a single column, which
    // initMenuCaptions renames to match.
    return std::make_shared<TInputGroupeEtOrdreEditLink>();
}

// The base class sets its captions first; the lines after it replace those that read differently
// in gymnastics. The JSON button is shown in debug mode only.
void TFormGymnastiqueInput::initMenuCaptions()
{
    TFormListHeaderInputBase::initMenuCaptions();
    btnCategories->setVisible(false); // the qualification only
    vstListe->SetColumnText(lhc_Serie, QStringLiteral("Groupe et Passage"));
    btnSerieCouloir->setText(QStringLiteral("Affecter ordre de passage..."));
    MnuViderSerieCouloirOrdrePassage->setText(QStringLiteral("Supprimer les ordres de passage..."));
    btnJSON->setVisible(mode_debug_enabled());
    if (mode_debug_enabled())
        btnJSON->setText(QStringLiteral("[!Export JSON...!]"));
}

void TFormGymnastiqueInput::FormCreate()
{
    TFormListHeaderInputBase::FormCreate();
    initDisplayMode(eDisplayMode);
}

// The round label needs a selected competition and is emptied when the identifier is 0 or less.
// The team label depends on the championship alone, so it is set in both cases.
void TFormGymnastiqueInput::adaptButtonCaption()
{
    TFormListHeaderInputBase::adaptButtonCaption();
    const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
    lblTypeTour->setText(sel.competition.id > 0
                             ? competitionNombreTourToStr(sel.tour.mode_tour, sel.nbQualifieParTour.demi,
                                                          sel.nbQualifieParTour.finale, sel.competition.nom,
                                                          sel.epreuve.nom)
                                   .toUpper()
                             : QString());
    lblTeam->setText(getChampionnatModeEquipeStr(igCurrentChampionnat.getParamTypeEquipe()));
}

// The edited row already holds the new group and order; this passes the pair on to the rules
// object. A node without a row is ignored.
void TFormGymnastiqueInput::vstListeEdited_UpdatedSerieOrOrdrePassage(PVirtualNode node)
{
    if (rInscriptionInput *r = row(node))
        gymnastique().updateGroupeEtOrdre(*r);
}

// The first matching rule wins. An entry with a state is red in every column, even if it also
// qualifies; then a group and order held twice turns its own cell red; then a place that leads to
// the next round turns green. An invalid colour means that the cell keeps its normal background.
QColor TFormGymnastiqueInput::cellBackground(const rInscriptionInput &r, int column)
{
    if (r.tour.etat != ETAT_AUCUN)
        return redColor();
    if (column == lhc_Serie && TRgGymnastiqueSaisie::isGroupeOrdreDouble(r, rows()))
        return redColor();
    const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
    if (column == lhc_Place &&
        gymnastique().vstListeBeforeCellPaint_QualifieProchainTour(r, sel.tour.current, sel.tour.mode_tour))
        return greenDarkColor();
    return {};
}

// The colour from cellBackground serves as a key to choose the pair for even and odd rows. The
// invalid colour equals neither key, so nothing is painted.
void TFormGymnastiqueInput::paintCell(QPainter &painter, PVirtualNode node, int column, const QRect &rect)
{
    const rInscriptionInput *r = row(node);
    if (!r)
        return;
    const QColor c = cellBackground(*r, column);
    if (c == redColor())
        fillCellWithColor(vstListe, node, painter, redColor(), redOddColor(), rect);
    else if (c == greenDarkColor())
        fillCellWithColor(vstListe, node, painter, greenDarkColor(), greenDarkOddColor(), rect);
}

// ---------------------------------------------------------------- commands

void TFormGymnastiqueInput::initInscriptions()
{
    saisie().initInscriptions();
}

// Gives both identifiers or neither: with competition 12 but no event, the result is the empty
// pair. That is why callers need to test only the first value.
std::pair<int, int> TFormGymnastiqueInput::selection() const
{
    const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
    if (sel.competition.id <= 0 || sel.epreuve.id <= 0)
        return {EMPTY_INT_ID, EMPTY_INT_ID};
    return {sel.competition.id, sel.epreuve.id};
}

// Assigns the orders of passage, either to the rows on screen or to each competition and event in
// turn. The second case borrows the header selection: it saves it, overwrites it for each pair,
// reloads the rows, and puts it back at the end.
void TFormGymnastiqueInput::btnSerieCouloirClick()
{
    if (!editFilter->text().isEmpty()) {
        ShowMessage(QStringLiteral("Impossible d'affecter les ordres de passage  !\r\nIl ne doit pas y avoir de filtre "
                                   "sur les participants."));
        return;
    }
    igPerimetreAction = TFormCurrentOrAll::display();
    if (igPerimetreAction == pi_aucune)
        return;
    // A reference, not a copy: writing to it changes the selection that the rest of the window
    // reads. A selected competition is required even when all are to be treated, because the date
    // of its day is used to find the day of the others.
    rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
    if (sel.competition.id <= 0 || sel.epreuve.id <= 0) {
        ShowMessage(QStringLiteral("Impossible d'affecter les ordres de passage !\r\nVous devez sélectionner une "
                                   "compétition."));
        return;
    }
    // The rows are already loaded, so they are numbered in place, with a single repaint at the end
    // of the update.
    if (igPerimetreAction == pi_courante) {
        vstListe->BeginUpdate();
        gymnastique().affecterOrdresDePassage(rows());
        vstListe->EndUpdate();
        return;
    }
    // This copy must be taken before the loop writes through sel; it also supplies the reference
    // date for each search of a day.
    const rInscriptionIdentifiants saved = sel;
    initInscriptions();
    {
        TWaitBoxOpen wait(QStringLiteral("Gymnastique"), QString());
        // each competition-and-event once, in the entries' order
        QSet<QPair<int, int>> done;
        const TInscriptions &l = *saisie().iInscriptions;
        for (int i = 0; i < l.count(); ++i) {
            const rInscription &d = l.item(i)->data;
            if (done.contains({d.competition.id, d.epreuve.id}))
                continue;
            // Marked before the day is looked up, so a pair without a usable day is not tried
            // again for its later entries. Entries (12,3), (12,4), (12,3) give two passes.
            done.insert({d.competition.id, d.epreuve.id});
            waitBox().updateWaitingBox(QStringLiteral("Affectation ordre de passage pour la compétition \"") +
                                       d.competition.libelle + QStringLiteral(" - ") + d.epreuve.libelle +
                                       QLatin1Char('"'));
            const recJourneeData j = getJourneeSiUniqueOrSameDate(getCurrentStructure(), d.competition.id, d.epreuve.id,
                                                                  saved.journee.date_debut);
            // Without a day that can be settled on its own, the pair is skipped and its orders are
            // left as they were.
            if (j.numero == EMPTY_INT_ID)
                continue;
            // Fills in by hand what the user's choice in the header would have set. The day is
            // applied next and the rows refilled before the assignment, since
            // affecterOrdresDePassage works on rows() as it stands at that moment.
            sel.competition.id = d.competition.id;
            sel.competition.nom = d.competition.libelle;
            sel.competition.groupes = d.groupes;
            sel.competition.is_relais = false;
            sel.epreuve.id = d.epreuve.id;
            sel.epreuve.nom = d.epreuve.libelle;
            sel.tour.mode_tour = igCurrentChampionnat.getParamModeTour(d.competition.id, d.epreuve.id);
            saisie().applyJourneeChoice(j);
            fillData(false);
            gymnastique().affecterOrdresDePassage(rows());
        }
    }
    // Writes the user's selection back through the reference; the refill then shows that
    // competition again, with its new orders.
    sel = saved;
    fillData(true);
}

// Three conditions come before the deletion: a selected competition and event, existing final
// results, and an explicit yes. Any other answer, closing the box included, leaves everything in
// place.
void TFormGymnastiqueInput::MnuSupprimerFinalesClick()
{
    const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
    if (sel.competition.id <= 0 || sel.epreuve.id <= 0) {
        ShowMessage(QStringLiteral("Vous devez sélectionner une compétition."));
        return;
    }
    const QString epreuve = sel.competition.nom + QStringLiteral(" - ") + sel.epreuve.nom;
    if (!TRgGymnastique::existResultatsForFinale(getCurrentStructure(), sel.competition.id, sel.epreuve.id)) {
        ShowMessage(QStringLiteral("Aucun résultat de finale pour \"%1\".").arg(epreuve));
        return;
    }
    if (MessageDlg(QStringLiteral("Supprimer les notes, places et états des finales de \"%1\" ?\r\nLes notes des "
                                  "finales ne se saisissent dans aucune fenêtre : elles ne pourront pas être "
                                  "retapées. La qualification pourra de nouveau être corrigée.")
                       .arg(epreuve),
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    gymnastique().supprimerResultatsFinales();
    // The refill makes the list show the state after the deletion, since the rows still hold what
    // was loaded before it.
    fillData(true);
}

// Opens the entry of all qualification scores for the pupil of the focused row, whichever event is
// selected in the header.
void TFormGymnastiqueInput::MnuAllPerfQualificationClick()
{
    PVirtualNode n = vstListe->FocusedNode();
    const rInscriptionInput *r = n ? row(n) : nullptr;
    if (!r)
        return;
    initInscriptions();
    const QString numec = r->eleve.numec;
    const std::vector<rInputAllEpreuves> changes =
        inputAllEpreuves(*saisie().iInscriptions, numec, r->eleve.nom + QLatin1Char(' ') + r->eleve.prenom);
    // An empty list means there is nothing to store, so neither the places nor the display are
    // touched.
    if (changes.empty())
        return;
    {
        // The inner block ends the wait box before the list is refilled.
        TWaitBoxOpen wait(QStringLiteral("Mise à jour des données"),
                          QStringLiteral("Affectation des performances et calcul des places..."));
        gymnastique().applyPerformances(changes, numec);
    }
    fillData(true);
}

// Gives back a null pointer when the championship has no calculator, which both callers test.
// EGymnastique is not caught here: printResultats and exportJSONClick show its message.
std::unique_ptr<TRgGymnastiqueBaseResultats> TFormGymnastiqueInput::calculate()
{
    initInscriptions();
    // the kind that opened this window, the title included: a high-school championship's type names another
    auto resultats = createGymnastiqueResultats(convertCurrentChampionnatSportToEnum());
    if (resultats)
        resultats->calculateResultats(*saisie().iInscriptions);
    return resultats;
}

// Makes a new module on each call and drops the one before, so the reference returned is good only
// until the next call. The entries are reloaded first, for the print that follows.
TDataModulePrintGymnastique &TFormGymnastiqueInput::module()
{
    initInscriptions();
    dataModule = dataModuleFactory();
    return *dataModule;
}

void TFormGymnastiqueInput::btnPrintClick()
{
    initInscriptions();
    const rModeImpression mode = TFormModeImpression::select();
    if (mode == mi_None)
        return;
    printResultats(mode == mi_Association);
}

void TFormGymnastiqueInput::printResultats(bool bGroupByAssociation)
{
    // The block covers both calculation and printing, so an EGymnastique from either ends in a
    // message and not outside the command.
    try {
        const auto resultats = calculate();
        if (resultats)
            module().printResultats(*resultats, bGroupByAssociation);
    } catch (const EGymnastique &e) {
        ShowMessage(e.message());
    }
}

// The three values start empty and are filled by printClassementPerimetre from the current
// selection and the user's choice; false ends the command without printing.
void TFormGymnastiqueInput::MnuPrintClassementClick()
{
    const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
    int c = EMPTY_INT_ID, e = EMPTY_INT_ID, t = EMPTY_INT_ID;
    if (!printClassementPerimetre(sel.competition.id, sel.epreuve.id, sel.tour.current, c, e, t))
        return;
    initInscriptions();
    printClassement(*saisie().iInscriptions, c, e, t);
}

// The choice between current and all is offered only when a competition and event are selected;
// otherwise all entries are printed. With 12 and 3 selected, the current scope keeps 12 and 3,
// while the wider one resets both to EMPTY_INT_ID.
void TFormGymnastiqueInput::Button1Click()
{
    const rModeImpression mode = TFormModeImpression::select();
    if (mode == mi_None)
        return;
    auto [c, e] = selection();
    if (c != EMPTY_INT_ID) {
        const enumPerimetreAction p = TFormCurrentOrAll::display();
        if (p == pi_aucune)
            return;
        if (p != pi_courante)
            c = e = EMPTY_INT_ID;
    }
    // module() is evaluated before the arguments, as C++17 guarantees, so the entries passed here
    // are those it has just reloaded.
    module().printPerformances(*saisie().iInscriptions, c, e, mode == mi_Association);
}

// Same choice of scope as in Button1Click, but the sheets are asked for the qualification round
// only.
void TFormGymnastiqueInput::MnuFeuilleSaisieClick()
{
    auto [c, e] = selection();
    if (c != EMPTY_INT_ID) {
        const enumPerimetreAction p = TFormCurrentOrAll::display();
        if (p == pi_aucune)
            return;
        if (p != pi_courante)
            c = e = EMPTY_INT_ID;
    }
    // Disabled while the print runs, so the command cannot be started a second time from the menu.
    MnuFeuilleSaisie->setEnabled(false);
    module().printFeuilleDeSaisie(*saisie().iInscriptions, c, e, TOUR_SERIE, EMPTY_INT_ID,
                                  saisie().selectHeaderIdentifiants.tour.mode_tour);
    MnuFeuilleSaisie->setEnabled(true);
}

void TFormGymnastiqueInput::btnPrintPresseClick(bool bExport)
{
    {
        // This first box lives in its own block and is gone before the one for the teams opens.
        TWaitBoxOpen wait(QStringLiteral("Gymnastique"), QStringLiteral("Calcul des résultats"));
        initInscriptions();
    }
    TWaitBoxOpen wait(QStringLiteral("Gymnastique"), QStringLiteral("Calcul des équipes"));
    print_presse(bExport);
}

void TFormGymnastiqueInput::print_presse(bool bExport)
{
    // The flag is reversed here: presse_PrintOrExport expects true for printing, whereas bExport
    // is true for exporting.
    presse_PrintOrExport(saisie().iInscriptions.get(), !bExport);
}

void TFormGymnastiqueInput::btnJSONClick()
{
    btnJSON->setEnabled(false);
    exportJSONClick();
    btnJSON->setEnabled(true);
}

// Runs the same calculation as the prints, then prepares the data category by category. Without a
// calculator it ends silently.
void TFormGymnastiqueInput::exportJSONClick()
{
    try {
        const auto resultats = calculate();
        if (!resultats)
            return;
        QString individuel, equipe;
        // The mixed championship is tested first because its data is a single set of mixed teams,
        // passed without a calculator; the loop over girls' and boys' categories does not apply to
        // it.
        if (const auto *mixte = dynamic_cast<const TRgGymnastiquePromoMixteResultats *>(resultats.get())) {
            prepareResultatsGymnastiqueCategorie(nullptr, mixte->equipes_mixtes, individuel, equipe);
            return;
        }
        // Relies on the enumeration being continuous, with all the girls' categories before the
        // boys'. A category is prepared only when the calculator handles its gender, so a boys'
        // championship skips every value up to gefc_Filles_CadettesJuniors.
        for (int c = gefc_Filles_Benjamines; c <= gefc_Garcons_CadetsJuniors; ++c) {
            const bool filles = c <= gefc_Filles_CadettesJuniors;
            if ((filles && resultats->calculateResultats_Filles()) ||
                (!filles && resultats->calculateResultats_Garcons()))
                prepareResultatsGymnastique(*resultats, eGymnastiqueCategories(c), individuel, equipe);
        }
    } catch (const EGymnastique &e) {
        ShowMessage(e.message());
    }
}

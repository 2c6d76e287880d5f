/*
 * Shows the competitions of a championship in a filtered, sortable tree, either to pick one or
 * just to consult them. The data lives in liste; a node holds only the index of its row in
 * liste.rows, so the tree has to be refilled whenever the rows are reloaded, as initWith does.
 * Sorting and filtering act on the nodes and leave the rows in place. select and display prepare
 * the form, load the rows, run the computation if the setting asks for it, and open the window.
 * For select, the buttons record the choice in FChoix and FChoisie, and answer merges it into the
 * caller's identifiers.
 */
#include "setup/fCompetitions.h"

#include "core/aParametres.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uKindSetup.h"
#include "printing/dmPrintCompetitions.h"
#include "setup/fCompetitionGenreCategorie.h"
#include "setup/fDebutDateHeure.h"
#include "setup/fJournees.h"
#include "ui/uShellPictures.h"
#include "ui/uThemes.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using L = TCompetitionsListe;

// The setup of the championship's kind decides whether groups exist; both the hidden column and
// the width ratios depend on this test.
bool sansGroupes(eChampionnatSports kind)
{
    return !kindSetup(kind).competitions.groupes;
}

} // namespace

TFormCompetitions::TFormCompetitions(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Liste des compétitions"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    lblCompteur = new QLabel(this);
    editFilter = new QLineEdit(this);
    editFilter->setPlaceholderText(QStringLiteral("Filtrer (termes séparés par +)"));
    lblInscriptions = new QLabel(this);
    top->addWidget(lblCompteur);
    top->addWidget(editFilter, 1);
    top->addWidget(lblInscriptions);
    layout->addLayout(top);

    vstListe = new TVirtualStringTree(this);
    for (const char *h :
         {"Compétition", "Genre", "Groupes", "Inscriptions", "Catégories", "Journées", "Horaire", "Etats des élèves"})
        vstListe->AddColumn(QString::fromUtf8(h), 100);
    vstListe->SetDefaultNodeHeight(40);
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        return liste.texte(rowOf(node), column);
    };
    // The two count columns compare the numbers themselves, because as text 10 would come before
    // 9. The other columns compare the sort key that liste provides, which may differ from the
    // text shown.
    vstListe->OnCompareNodes = [this](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        if (column == L::col_Inscriptions || column == L::col_Journees) {
            const rCompetition &ra = liste.rows[size_t(rowOf(a))];
            const rCompetition &rb = liste.rows[size_t(rowOf(b))];
            return column == L::col_Inscriptions ? CompareInt(ra.nb_inscrits, rb.nb_inscrits)
                                                 : CompareInt(ra.nb_journees, rb.nb_journees);
        }
        return QString::compare(liste.cleTri(rowOf(a), column), liste.cleTri(rowOf(b), column));
    };
    // The colour belongs to the row, not the column, so each cell gets the same background;
    // cc_Normale leaves the tree's own.
    vstListe->OnBeforeCellPaint = [this](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int,
                                         const QRect &rect) {
        switch (liste.couleur(rowOf(node))) {
        case cc_Verte:
            fillCellWithColor(tree, node, painter, greenColor(), greenOddColor(), rect);
            break;
        case cc_Orange:
            fillCellWithColor(tree, node, painter, orangeColor(), orangeOddColor(), rect);
            break;
        case cc_Normale:
            break;
        }
    };
    vstListe->OnPaintText = [this](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        const int row = rowOf(node);
        const rCompetition &r = liste.rows[size_t(row)];
        // A relay's name is bold only for kinds whose setup asks for it, while its groups cell
        // just below is bold for any relay.
        if (column == L::col_Competition && kindSetup(liste.kind).competitions.relaisEnGras && r.is_relais)
            fontCellWithColorAndStyle(painter, Qt::black, fsBold);
        if (column == L::col_Groupes && r.is_relais)
            fontCellWithColorAndStyle(painter, Qt::black, fsBold);
        // Comes last so that the grey replaces the black set for bold cells.
        if (liste.texteGris(row, column))
            painter.setPen(QColor(128, 128, 128));
    };
    vstListe->OnAfterCellPaint = [this](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                        const QRect &rect) {
        if (column == L::col_Genre)
            DrawCenterGenreIcon(ImageList_Icon_16x16(), liste.rows[size_t(rowOf(node))].genres_lib, painter, rect);
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        vstListeDblClick(node, column);
    };
    vstListe->OnHeaderClick = [this](TVirtualStringTree *, int column, Qt::MouseButton) { headerClick(column); };
    layout->addWidget(vstListe, 1);

    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnImprimer = new QPushButton(QStringLiteral("Imprimer..."), this);
    btnActions = new QPushButton(QStringLiteral("Actions disponibles"), this);
    btnToutes = new QPushButton(QStringLiteral("Toutes les compétitions"), this);
    btnSelectionner = new QPushButton(QStringLiteral("Sélectionner la compétition"), this);
    addButtonBar(layout, {btnFermer, btnImprimer, btnActions}, {btnToutes, btnSelectionner});

    pmActions = new QMenu(this);
    pmActions->addAction(QStringLiteral("Définir l'heure de début..."), this, [this] { definirHeureDebut(); });
    pmActions->addAction(QStringLiteral("Annuler l'heure de début"), this, [this] { annulerHeureDebut(); });
    pmActions->addSeparator();
    actVerifier =
        pmActions->addAction(QStringLiteral("Vérifier les saisies manquantes..."), this, [this] { verifierSaisies(); });
    pmActions->addAction(QStringLiteral("Calculer les données des compétitions"), this, [this] { calculerDonnees(); });
    QMenu *donnees = pmActions->addMenu(QStringLiteral("Données des compétitions"));
    actManuel = donnees->addAction(QStringLiteral("Manuel"), this, [this] { setEtatAutomatique(false); });
    actAutomatique = donnees->addAction(QStringLiteral("Automatique"), this, [this] { setEtatAutomatique(true); });
    // The two entries aren't in an exclusive group, and clicking a checkable action toggles it.
    // setEtatAutomatique therefore sets both marks each time, which also restores the mark when
    // the active entry is clicked again.
    actManuel->setCheckable(true);
    actAutomatique->setCheckable(true);
    pmDeveloppement = pmActions->addMenu(QStringLiteral("Menu développement"));
    pmDeveloppement->addAction(QStringLiteral("Supprimer les résultats - DEMI"), this,
                               [this] { supprimerResultats(false); });
    pmDeveloppement->addAction(QStringLiteral("Supprimer les résultats - FINALE"), this,
                               [this] { supprimerResultats(true); });
    // The click handler below passes only the button, so the menu is attached to it as a property,
    // stored as a QObject pointer.
    btnActions->setProperty("DropDownMenu", QVariant::fromValue(static_cast<QObject *>(pmActions)));

    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnSelectionner, &QPushButton::clicked, this, [this] { btnSelectionnerClick(); });
    connect(btnToutes, &QPushButton::clicked, this, [this] { btnToutesClick(); });
    connect(btnActions, &QPushButton::clicked, this, [this] { showPopupMenuActionOnButton(btnActions); });
    connect(btnImprimer, &QPushButton::clicked, this, [this] {
        TdatamodPrintCompetititons dm;
        dm.printCompetitions(liste.structureNumec, liste.championnatId, liste.inscriptions(), liste.horaires());
    });
    connect(editFilter, &QLineEdit::textChanged, this, [this] { editFilterChange(); });

    // opening: the timetable's starts, the last filter, the computation setting
    liste.debug = mode_debug_enabled();
    // The entries that delete results exist in every session but are visible only in debug mode.
    pmDeveloppement->menuAction()->setVisible(liste.debug);
    liste.loadHoraires();
    const bool bAutomatique = getCompetitionsEtatAutomatique();
    // The saved setting is read once per form; select and display look at this flag after loading
    // to decide whether to compute before showing.
    liste.donneesCalculees = bAutomatique;
    actAutomatique->setChecked(bAutomatique);
    actManuel->setChecked(!bAutomatique);
    {
        // The textChanged connection already exists, so without the blocker restoring the text
        // would save it again and filter a tree that has no rows yet. fill applies the restored
        // filter later.
        const QSignalBlocker block(editFilter);
        editFilter->setText(getParametre(PARAM_COMPETITION_FILTER));
    }
    resize(1100, 600);
}

// Gives one ratio per column, in column order, with a total of 100. Without groups, the 16 of that
// column goes as 4 each to the four columns that have 8, which become 12.
TIntegerArray TFormCompetitions::AutoResizeVstListeColumnsRatios()
{
    if (sansGroupes(liste.kind))
        return {30, 10, 0, 12, 12, 12, 12, 12};
    return {30, 10, 16, 8, 8, 8, 8, 12};
}

// Gives -1 when the node has no data. Most callers index liste.rows with the result straight away,
// so they must pass a node created by fill.
int TFormCompetitions::rowOf(PVirtualNode node) const
{
    const int *row = TVirtualStringTree::GetNodeData<int>(node);
    return row ? *row : -1;
}

void TFormCompetitions::initWith(const QString &sStructureNumec, int nChampionnatId)
{
    // Must come first: the kind tested on the next line and the rows read by fill are those of the
    // championship loaded here.
    liste.initWith(sStructureNumec, nChampionnatId);
    if (sansGroupes(liste.kind))
        hideColumns(vstListe, L::col_Groupes);
    fill();
}

// Recreates one node per row in the order of liste.rows. The index stored in a node stays valid
// only until the rows are reloaded.
void TFormCompetitions::fill()
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    for (int i = 0; i < int(liste.rows.size()); ++i) {
        PVirtualNode n = vstListe->AddChild(nullptr, i);
        // the competition above its event, the counts above their relays: each on its line
        vstListe->SetMultiLine(n, true);
        // Starting hidden brings the visible count to zero, which makes applyFilter evaluate the
        // new rows even when the filter text gives no terms.
        vstListe->SetVisible(n, false);
    }
    vstListe->EndUpdate();
    applyFilter();
    lblInscriptions->setText(QStringLiteral("%1 inscriptions  ").arg(liste.totalInscriptions()));
}

// Sets the visibility of each node from the filter text and refreshes the counter. Nodes are
// hidden rather than removed, so a later, wider filter can bring them back without a reload.
void TFormCompetitions::applyFilter()
{
    const std::optional<QStringList> termes = competitionsFiltreTermes(editFilter->text());
    // one character alone leaves the rows as they are (shown at least once)
    const QStringList t = termes.value_or(QStringList());
    // When the text gives no terms, the rows are evaluated only if none is visible, as just after
    // fill, and then with an empty term list.
    const bool bApplique = termes.has_value() || vstListe->VisibleCount() == 0;
    vstListe->BeginUpdate();
    int nVisibles = 0;
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n)) {
        if (bApplique)
            vstListe->SetVisible(n, competitionCorrespondAuFiltre(liste.rows[size_t(rowOf(n))], t));
        // Counted outside the test above, so the counter is right even when the filter was not
        // applied.
        if (vstListe->IsVisible(n))
            ++nVisibles;
    }
    vstListe->EndUpdate();
    lblCompteur->setText(competitionsCompteurLibelle(nVisibles, int(liste.rows.size())));
}

// Text that gives no terms is neither saved nor applied, so the last usable filter stays in force
// while the user is typing. If saving fails, the error is shown and the filter is still applied.
void TFormCompetitions::editFilterChange()
{
    if (!competitionsFiltreTermes(editFilter->text()))
        return;
    try {
        setParametre(PARAM_COMPETITION_FILTER, editFilter->text());
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("Erreur TFormCompetitions.editFilterChange :") + QString::fromUtf8(e.what()));
    }
    applyFilter();
}

void TFormCompetitions::restoreSort()
{
    // The sign of the stored column is dropped, so -2 restores column 2. A value past the last
    // column, or the states column, which can't be sorted, leaves the rows in loading order.
    const int column = std::abs(getCompetSortList());
    if (column >= L::col_Count || column == L::col_Etats)
        return;
    const TSortDirection direction = getCompetSortDirectionList() == 1 ? sdDescending : sdAscending;
    vstListe->SetSortColumn(column);
    vstListe->SetSortDirection(direction);
    vstListe->SortTree(column, direction);
}

// The visibility is set here and not in the constructor because select and display assign
// completudeAffichee after the form is created.
void TFormCompetitions::FormShow()
{
    TFormListBaseTools::FormShow();
    actVerifier->setVisible(liste.completudeAffichee);
    restoreSort();
}

void TFormCompetitions::headerClick(int column)
{
    if (column == L::col_Etats)
        return;
    // Only a column already sorted upwards turns downwards. Successive clicks on one column give
    // ascending, descending, ascending, and a click on another column starts again with ascending.
    const TSortDirection direction =
        vstListe->SortColumn() == column && vstListe->SortDirection() == sdAscending ? sdDescending : sdAscending;
    vstListe->SetSortColumn(column);
    vstListe->SetSortDirection(direction);
    vstListe->SortTree(column, direction);
    try {
        // Saved in the form restoreSort reads back: the column number, and 1 for descending. The
        // tree is already sorted by then, so a failed save costs only the memory of the choice.
        setParametres({{PARAM_COMPET_SORT_LIST, QString::number(column)},
                       {PARAM_COMPET_SORT_DIRECTION_LIST,
                        direction == sdDescending ? QStringLiteral("1") : QStringLiteral("0")}});
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("Erreur TFormCompetitions.headerClick :") + QString::fromUtf8(e.what()));
    }
}

// Also reached by double-click, so the FPicker test is what keeps a consultation window from
// closing as if a choice had been made.
void TFormCompetitions::btnSelectionnerClick()
{
    if (!FPicker || !haveFocusedNode(vstListe))
        return;
    FChoix = ch_Paire;
    // Keeps the whole record, so answer doesn't need the focused node once the window is closed.
    FChoisie = liste.rows[size_t(rowOf(vstListe->FocusedNode()))];
    setModalResult(mrOk);
}

void TFormCompetitions::btnToutesClick()
{
    FChoix = ch_Toutes;
    setModalResult(mrOk);
}

// Starts from the caller's identifiers and changes only what the outcome requires; closing without
// mrOk returns them untouched.
rInscriptionIdentifiants TFormCompetitions::answer(int nModal, const rInscriptionIdentifiants &identifiants) const
{
    rInscriptionIdentifiants r = identifiants;
    if (nModal != mrOk)
        return r;
    // "All" is expressed by empty identifiers for competition, sub-championship, event and day.
    // The structure code and the names keep the caller's values, so readers must test the
    // identifiers and not the names.
    if (FChoix == ch_Toutes) {
        r.competition.id = EMPTY_INT_ID;
        r.competition.is_relais = false;
        r.competition.sous_championnat = EMPTY_INT_ID;
        r.epreuve.id = EMPTY_INT_ID;
        r.journee.numero = EMPTY_INT_ID;
        return r;
    }
    // mrOk without a recorded choice clears the competition identifier alone.
    if (FChoix != ch_Paire) {
        r.competition.id = EMPTY_INT_ID;
        return r;
    }
    // Competition and event are copied together, since a row stands for the pair of them. The day
    // number isn't part of a row and stays as the caller gave it.
    r.structure_numec = FChoisie.structure_numec;
    r.competition.id = FChoisie.identifiant;
    r.competition.nom = FChoisie.libelle;
    r.competition.groupes = FChoisie.groupes;
    r.competition.sous_championnat = FChoisie.sous_championnat.id;
    r.competition.is_relais = FChoisie.is_relais;
    r.epreuve.id = FChoisie.epreuve.id;
    r.epreuve.nom = FChoisie.epreuve.value;
    return r;
}

void TFormCompetitions::definirHeureDebut()
{
    if (!haveFocusedNode(vstListe))
        return;
    const int row = rowOf(vstListe->FocusedNode());
    rCompetition &r = liste.rows[size_t(row)];
    const resultFormDebutDateHeure res =
        TFormDebutDateHeure::inputCompetition(liste.structureNumec, r.identifiant, r.epreuve.id, r.date_heure_debut);
    if (res.modalResult == mrOk) {
        // Writes through a reference into liste.rows, so repainting this one node shows the new
        // time without reloading the list or losing the focus.
        r.date_heure_debut = res.dtDateHeure;
        vstListe->InvalidateNode(vstListe->FocusedNode());
    }
}

void TFormCompetitions::annulerHeureDebut()
{
    if (!haveFocusedNode(vstListe))
        return;
    const rCompetition &r = liste.rows[size_t(rowOf(vstListe->FocusedNode()))];
    try {
        // A default-constructed TDateTime stands for no start time.
        TCompetitions::setDateDebutBdd(liste.structureNumec, r.identifiant, r.epreuve.id, TDateTime());
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("Erreur TFormCompetitions.annulerHeureDebut :") + QString::fromUtf8(e.what()));
    }
    // Reloads the rows whether or not the update succeeded, so the list matches the database. It
    // replaces the rows, so r must not be used beyond this point.
    initWith(liste.structureNumec, liste.championnatId);
}

// Needs the entries as well as a focused row; when the form was opened without them, nothing
// happens.
void TFormCompetitions::verifierSaisies()
{
    if (!haveFocusedNode(vstListe) || !liste.inscriptions())
        return;
    const rCompetition &r = liste.rows[size_t(rowOf(vstListe->FocusedNode()))];
    liste.inscriptions()->isCompletelyPerformanceFilled(r.identifiant, r.epreuve.id, true);
}

void TFormCompetitions::calculerDonnees()
{
    liste.calculerDonnees();
    // The cells ask liste for their text and colour while painting, so a repaint shows the
    // computed values. The nodes and the sort order stay as they are.
    vstListe->Invalidate();
}

// Saves the setting for the next forms. liste.donneesCalculees isn't touched, so the choice
// neither starts nor cancels a computation in the window already open.
void TFormCompetitions::setEtatAutomatique(bool bAutomatique)
{
    try {
        setIntParametre(PARAM_COMPETITIONS_ETAT_AUTOMATIQUE, bAutomatique ? 1 : 0);
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("Erreur TFormCompetitions.setEtatAutomatique :") + QString::fromUtf8(e.what()));
    }
    actAutomatique->setChecked(bAutomatique);
    actManuel->setChecked(!bAutomatique);
}

void TFormCompetitions::supprimerResultats(bool bFinale)
{
    // The deletion comes from the setup of the championship's kind; a kind that provides none
    // makes the command do nothing, without asking.
    const auto supprimer = kindSetup(liste.kind).competitions.supprimerResultatsTour;
    if (!haveFocusedNode(vstListe) || !supprimer)
        return;
    const rCompetition &r = liste.rows[size_t(rowOf(vstListe->FocusedNode()))];
    const QString question = QStringLiteral("Confirmez-vous la suppression des résultats ") +
                             (bFinale ? QStringLiteral("de la finale") : QStringLiteral("de la demi-finale")) +
                             QStringLiteral(" de tous les élèves de ") + r.libelle + QStringLiteral(" / ") +
                             r.epreuve.value + QStringLiteral(" ?");
    // No is the default answer, because the deletion covers all the pupils of this competition and
    // event.
    if (MessageDlg(question, mtConfirmation, {mbYes, mbNo}, mbNo) != mrYes)
        return;
    try {
        supprimer(liste.structureNumec, r.epreuve.id, r.identifiant, bFinale);
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("Erreur TFormCompetitions.supprimerResultats :") + QString::fromUtf8(e.what()));
    }
}

// The time, day and category columns open their own window, and any other column counts as
// choosing the row. The start time and the choice work on the focused row, while the other two use
// the node received.
void TFormCompetitions::vstListeDblClick(PVirtualNode node, int column)
{
    if (!node)
        return;
    const rCompetition &r = liste.rows[size_t(rowOf(node))];
    switch (column) {
    case L::col_Horaire:
        definirHeureDebut();
        break;
    case L::col_Journees:
        TFormJournees::display(liste.structureNumec, r.identifiant, r.epreuve.id);
        break;
    case L::col_Categories:
        TFormCompetitionGenreCategorie::display(r.libelle + QStringLiteral("\r\n") + r.epreuve.value,
                                                liste.structureNumec, r.epreuve.id, r.identifiant, liste.championnatId);
        break;
    default:
        btnSelectionnerClick();
    }
}

// Opens the list for picking and returns the caller's identifiers updated by answer. Entries
// supplied by the caller take precedence over loading them, which is done only when completeness
// is wanted.
rInscriptionIdentifiants TFormCompetitions::select(const QString &sStructureNumec, int nChampionnatId,
                                                   const rInscriptionIdentifiants &identifiants, bool bCompletude,
                                                   bool bCanSelectAll, TInscriptions *inscriptions)
{
    auto form = createForm<TFormCompetitions>();
    form->FPicker = true;
    form->btnSelectionner->setDefault(true); // Enter chooses the focused row
    form->btnToutes->setVisible(bCanSelectAll);
    form->liste.completudeAffichee = bCompletude;
    try {
        if (inscriptions)
            form->liste.setInscriptions(inscriptions);
        else if (bCompletude)
            form->liste.loadInscriptionsCurrentChampionnat();
        // Without a championship nothing is loaded here, and the tree is filled from the rows
        // liste already holds.
        if (nChampionnatId != EMPTY_INT_ID)
            form->initWith(sStructureNumec, nChampionnatId);
        else
            form->fill();
    } catch (const std::exception &e) {
        ShowError(QString::fromUtf8(e.what()));
        // After a loading error no window opens, and the caller gets its own identifiers back as
        // if the user had cancelled.
        return identifiants;
    }
    // Runs after the rows and entries are in place and before the window opens, so the first
    // painting already has the results.
    if (form->liste.donneesCalculees)
        form->liste.calculerDonnees();
    const int modal = form->ShowModal();
    return form->answer(modal, identifiants);
}

// Opens the same list for consultation: both choice buttons are hidden and FPicker is not set, so
// a double-click on a name doesn't close the window. Here the entries are attached after the rows
// are loaded, and a loading error ends the call before anything is shown.
void TFormCompetitions::display(const QString &sStructureNumec, int nChampionnatId, bool bCompletude,
                                TInscriptions *inscriptions)
{
    auto form = createForm<TFormCompetitions>();
    form->btnToutes->setVisible(false);
    form->btnSelectionner->setVisible(false);
    form->liste.completudeAffichee = bCompletude;
    try {
        form->initWith(sStructureNumec, nChampionnatId);
        if (inscriptions)
            form->liste.setInscriptions(inscriptions);
        else if (bCompletude)
            form->liste.loadInscriptionsCurrentChampionnat();
    } catch (const std::exception &e) {
        ShowError(QString::fromUtf8(e.what()));
        return;
    }
    if (form->liste.donneesCalculees)
        form->liste.calculerDonnees();
    form->ShowModal();
}

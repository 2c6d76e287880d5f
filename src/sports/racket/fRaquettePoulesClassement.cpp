/*
 * Lists the pool ranking of a racket day and lets some of its values be typed in place.
 * fillParticipants has the day's manager compute the ranks, then copies what is needed into one
 * row record per tree node, from which cellText, compare and the paint callbacks work. A typed
 * value goes from the cell editor to ecrireValeur, which stores it and then updates the row.
 * Whether the event has a draw decides if the final rank column and its print are available. The
 * constructor ties the tree's callbacks to these methods.
 */
#include "sports/racket/fRaquettePoulesClassement.h"

#include "core/aResultats.h"
#include "core/uDialogService.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/racket/dmPrintRaquettes.h"
#include "sports/racket/rules/rgRaquettesMatchs.h"
#include "sports/racket/rules/rgRaquettesPoules.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "ui/cEditors.h"
#include "ui/uThemes.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The record is the node's own data, so a write through this pointer changes what the cell shows
// at its next repaint.
recRaquettePouleClassement *rowOfPouleClassement(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<recRaquettePouleClassement>(node);
}

// The helpers below and ecrireValeur take a column that is neither the final rank nor the priority
// for the consolation. Another editable column therefore has to be added in each of those choices,
// not just here.
bool isEditable(int column)
{
    return column == COL_POULE_CLASSEMENT_FINAL || column == COL_POULE_CLASSEMENT_PRIORITE || column == COL_CONSOLANTE;
}

// Gives a reference so that the editor can read the field and ecrireValeur can set it through the
// same choice. The column must have passed isEditable.
int &valeurLigne(recRaquettePouleClassement &row, int column)
{
    return column == COL_POULE_CLASSEMENT_FINAL      ? row.poule.classement.final.manuel
           : column == COL_POULE_CLASSEMENT_PRIORITE ? row.poule.priorite
                                                     : row.poule.consolante;
}

// What a column's cell types: a whole number, 0 or nothing clearing it.
TSaisieMarque saisiePouleClassement(int column)
{
    return saisieNombre(0, 999,
                        column == COL_POULE_CLASSEMENT_FINAL      ? QStringLiteral("le classement final")
                        : column == COL_POULE_CLASSEMENT_PRIORITE ? QStringLiteral("la priorité d'ex aequo")
                                                                  : QStringLiteral("la consolante"));
}

} // namespace

// Builds the tree, the menus and the print buttons, then installs the callbacks. The rows come
// later, from fillParticipants.
TFormRaquettesPoulesClassement::TFormRaquettesPoulesClassement(QWidget *parent) : TFormRaquettesBase(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Raquettes - Classements des poules"));
    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    // The headings follow the COL_ enum, whose values are the column indexes: "Classement final"
    // is 0 and "Consolante" is 7. A column added or moved here must be moved in the enum and in
    // AutoResizeVstListeColumnsRatios as well.
    for (const char *c : {"Classement final", "Classement/Priorité", "Poule", "Ordre",
                          "Vict. / Écart sets / Écart points", "Participants / Equipes", "Association", "Consolante"})
        vstListe->AddColumn(QString::fromUtf8(c), 60, Qt::AlignCenter);
    vstListe->SetColumnAlignment(COL_POULE_CLASSEMENT_PARTICIPANTS, Qt::AlignLeft);
    vstListe->SetColumnAlignment(COL_POULE_CLASSEMENT_ASSOCIATION, Qt::AlignLeft);
    // Room for three lines of text, as the points and association cells need, plus 6 pixels: a
    // font height of 16 gives 54.
    vstListe->SetDefaultNodeHeight(3 * fontMetrics().height() + 6);
    vstListe->SetHeaderClickSorts(true);
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    layoutCentre->addWidget(vstListe, 1);

    PopupMenuListe = new QMenu(this);
    itmMnuPriorite = PopupMenuListe->addAction(QStringLiteral("Ex-aequo - définir priorité..."));
    MnuConsolante = PopupMenuListe->addAction(QStringLiteral("Définir la valeur de la consolante..."));
    PopupMenuListe->addSeparator();
    // the final rank is typed in its cell: the item has no command and is not offered
    mnuModifierRangFinal = PopupMenuListe->addAction(QStringLiteral("Modifier le rang final..."));
    mnuModifierRangFinal->setVisible(false);
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenuListe->popup(vstListe->mapToGlobal(p)); });
    connect(itmMnuPriorite, &QAction::triggered, this, [this] { editerLigneCourante(COL_POULE_CLASSEMENT_PRIORITE); });
    connect(MnuConsolante, &QAction::triggered, this, [this] { editerLigneCourante(COL_CONSOLANTE); });

    btnPrint = new QPushButton(QStringLiteral("Impressions..."), PanelBottom);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    PopupMenuPrint = new QMenu(this);
    mnuPrintPoulesClassement = PopupMenuPrint->addAction(QStringLiteral("Imprimer le classement des poules..."));
    MnuPrintSortants = PopupMenuPrint->addAction(QStringLiteral("Imprimer les éliminés..."));
    btnPrint->setMenu(PopupMenuPrint);
    btnPrintClassementFinal = new QPushButton(QStringLiteral("Imprimer le classement final"), PanelBottom);
    btnPrintClassementFinal->setObjectName(QStringLiteral("btnPrintClassementFinal"));
    layoutBoutons->addWidget(btnPrint);
    layoutBoutons->addWidget(btnPrintClassementFinal);
    connect(mnuPrintPoulesClassement, &QAction::triggered, this, [this] { mnuPrintPoulesClassementClick(); });
    connect(MnuPrintSortants, &QAction::triggered, this, [this] { MnuPrintSortantsClick(); });
    connect(btnPrintClassementFinal, &QPushButton::clicked, this, [this] { btnPrintClassementFinalClick(); });

    // The text is worked out from the row at each request, so a changed row needs a repaint and no
    // text to refresh.
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        const recRaquettePouleClassement *row = rowOfPouleClassement(node);
        return row ? cellText(*row, column) : QString();
    };
    // Both rows are dereferenced without a test: fillParticipants, which adds the nodes, gives
    // each one a row.
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compare(*rowOfPouleClassement(a), *rowOfPouleClassement(b), column);
    };
    vstListe->OnBeforeCellPaint = [this](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int column,
                                         const QRect &rect) {
        const recRaquettePouleClassement *row = rowOfPouleClassement(node);
        if (!row)
            return;
        // The final rank's background depends on whether a rank was set by hand; an entry without
        // a pool number gets no pool colour.
        if (column == COL_POULE_CLASSEMENT_FINAL)
            painter.fillRect(rect, couleurPlaceFinale(tree, node, row->poule.classement.final.manuel > 0));
        else if (column == COL_POULE_CLASSEMENT_POULE && row->poule.numero > 0)
            painter.fillRect(rect, raquetteColor(tree, node, row->poule.numero));
    };
    // Greys the text that stands for a missing consolation, so that it does not read as a value.
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        const recRaquettePouleClassement *row = rowOfPouleClassement(node);
        if (row && column == COL_CONSOLANTE && row->poule.consolante <= 0)
            fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
    };
    // The priority opens only if canEditData agrees. The final rank and the consolation are not
    // subject to that test at this point.
    vstListe->OnEditing = [this](TVirtualStringTree *, PVirtualNode, int column, bool &allowed) {
        allowed = isEditable(column) && (column != COL_POULE_CLASSEMENT_PRIORITE || canEditData(true));
    };
    vstListe->OnCreateEditor = [this](TVirtualStringTree *, PVirtualNode, int column) -> IVTEditLinkPtr {
        if (!isEditable(column))
            return {};
        // The link carries the input rule of the column and the two functions that read and write
        // its value, so one editor class serves the three columns.
        auto link = std::make_shared<TValeurEditLink>();
        link->saisie = saisiePouleClassement(column);
        link->lire = [](PVirtualNode n, int c) {
            recRaquettePouleClassement *row = rowOfPouleClassement(n);
            return row ? valeurLigne(*row, c) : 0;
        };
        // Saving goes through ecrireValeur and not straight to the row, so that the database is
        // written before the display changes.
        link->ecrire = [this](PVirtualNode n, int c, int nValeur) { ecrireValeur(n, c, nValeur); };
        initEditLink(link.get());
        return link;
    };
    // A single click opens the editor. The edit in progress is cancelled first, and the flag is
    // lowered so that a validation left over from an earlier cell cannot make OnEdited move on.
    vstListe->OnNodeClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        vstListe->CancelEditNode();
        if (isEditable(column)) {
            editNodeValidated = false;
            vstListe->EditNode(node, column);
        }
    };
    // After a validated entry, opens the same column on the next visible row, so that a whole
    // column can be typed downwards. It stops at the last row, and an edit that was not validated
    // moves nothing.
    vstListe->OnEdited = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (!editNodeValidated)
            return;
        // Lowered before the next editor opens, which then needs its own validation to go further.
        editNodeValidated = false;
        if (PVirtualNode next = vstListe->GetNextVisible(node)) {
            vstListe->SetFocusedNode(next);
            vstListe->EditNode(next, column);
        }
    };
}

void TFormRaquettesPoulesClassement::display()
{
    auto form = createForm<TFormRaquettesPoulesClassement>();
    form->ShowModal();
}

void TFormRaquettesPoulesClassement::FormShow()
{
    TFormRaquettesBase::FormShow();
    fillParticipants();
}

// Means something only for a valid selection; btnCompetitionsChanged and fillParticipants check
// that before asking.
bool TFormRaquettesPoulesClassement::isPoulesUniquement() const
{
    return !selectIdentifiants.competition.raquette.have_tableau;
}

// Without a draw the answer is yes at once. With one, it depends on the selected competition,
// event and day.
bool TFormRaquettesPoulesClassement::canEditDataFromResultats()
{
    if (isPoulesUniquement())
        return true;
    return TInscriptionsExpertRaquettes::canEditPoulesInput(
        selectIdentifiants.competition.id, selectIdentifiants.epreuve.id, selectIdentifiants.journee.numero);
}

QString TFormRaquettesPoulesClassement::refusEdition()
{
    return refusEditionJournee(
        QStringLiteral("Les priorités de classement des poules de cette journée ne peuvent plus être modifiées"),
        TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE);
}

void TFormRaquettesPoulesClassement::btnCompetitionsChanged()
{
    TFormRaquettesBase::btnCompetitionsChanged();
    // The selection is tested first, so an incomplete one hides both the final rank column and its
    // print button.
    const bool bPoulesUniquement = isCorrectSelectIdentifiants() && isPoulesUniquement();
    btnPrintClassementFinal->setVisible(bPoulesUniquement);
    vstListe->SetColumnVisible(COL_POULE_CLASSEMENT_FINAL, bPoulesUniquement);
    fillParticipants();
}

// Rebuilds the whole list from freshly computed rankings. When the selection is incomplete or the
// day has no manager, the list stays empty.
void TFormRaquettesPoulesClassement::fillParticipants()
{
    // Cancelled before Clear, since the editor is attached to a node that is about to disappear.
    vstListe->CancelEditNode();
    vstListe->Clear();
    if (!isCorrectSelectIdentifiants())
        return;
    initInscriptionsRaquettes();
    TInscriptionsExpertRaquettes &tree = *iInscriptionsRaquettes;
    TInscriptionsExpertJournee *journee = currentJournee();
    TRaquettesJourneeManager *manager = tree.journeeManager(*journee);
    if (!manager)
        return;
    const bool bPoulesUniquement = isPoulesUniquement();
    // the final places of a day of pools alone once every pool match is decided, else what the day waits for; a
    // day with a draw: the pool matches that remain
    const recRaquettesClassementAttente attente =
        bPoulesUniquement ? raquettesClassementAttente(tree, *journee) : raquettesPoulesAttente(tree, *journee);
    afficherAttente(attente, bPoulesUniquement ? QString() : QStringLiteral("Pas encore de classement des poules"));
    // Must run before the rows are built, because getPouleClassementData below reads its result,
    // and before the final places, as in the final ranking print.
    manager->calculatePoulesMatchsClassement(tree, *journee);
    // Final places are computed only when nothing is awaited any more. The outcome is not tested
    // here, so the rows are listed even if this calculation fails.
    if (bPoulesUniquement && attente.possible())
        runCalcul([&] { return manager->calculateTableauIndices(tree, *journee); });
    displayMemoDebug(tree.feedbacks);

    const bool equipe = isChampionnatEquipe();
    // Done before the loop below goes through the day's teams and fills their rows.
    if (equipe)
        journee->initIdentifiantsEquipes();
    vstListe->BeginUpdate();
    for (const TInscription *i : equipe ? journee->equipes : journee->inscriptions) {
        const rInscription &d = i->data;
        recRaquettePouleClassement row;
        row.participant.fill(d, *journee, equipe);
        // From here on the row holds copies of the entry's values. This is why ecrireValeur has to
        // update the entry and the row separately.
        row.poule.numero = raquettesOf(d).poule.numero;
        row.poule.ordre = raquettesOf(d).poule.ordre;
        row.poule.priorite = raquettesOf(d).poule.classement.priorite;
        row.poule.consolante = raquettesOf(d).consolante;
        // Three cases result. Without ranking data the row keeps its initial -9999, shown as
        // "Aucun classement"; with data but no place yet it gets 0, shown as "Poule non terminée";
        // a place of 2 stays 2.
        if (const TRaquettesManagerPouleMatchClassement *c = manager->getPouleClassementData(d)) {
            // no place while its pool has a match to play
            row.poule.classement.poule = c->data.classement > 0 ? c->data.classement : 0;
            // what the pool ranks on, as its print gives it: the matches won, then the set and point differences
            row.poule.victoires = c->victoires;
            // Won minus lost, so the value can be negative: 2 sets won and 5 lost give -3.
            row.poule.ecart_sets = c->data.sets.gagnes - c->data.sets.perdus;
            row.poule.ecart_points = c->data.points.gagnes - c->data.points.perdus;
        }
        // While the day waits, both final ranks stay 0 and the cell is blank, even if a rank set
        // by hand is already held by the entry.
        if (bPoulesUniquement && attente.possible()) {
            row.poule.classement.final.calcule = raquettesOf(d).tableau.indice.calcule;
            row.poule.classement.final.manuel = raquettesOf(d).tableau.indice.manuel;
        }
        // The cells contain line breaks, so the node is marked multi-line. The row is moved into
        // the tree and must not be used after this.
        vstListe->SetMultiLine(vstListe->AddChild(nullptr, std::move(row)), true);
    }
    vstListe->EndUpdate();
    // Keeps the column the user sorted on. A negative SortColumn means none was chosen, and the
    // list is then sorted by pool and by rank within the pool.
    vstListe->SortTree(vstListe->SortColumn() >= 0 ? vstListe->SortColumn() : COL_POULE_CLASSEMENT_POULE,
                       vstListe->SortDirection());
}

QString TFormRaquettesPoulesClassement::cellText(const recRaquettePouleClassement &row, int column) const
{
    const auto &p = row.poule;
    switch (column) {
    case COL_POULE_CLASSEMENT_FINAL:
        // no place while the day waits
        if (p.classement.final.calcule <= 0 && p.classement.final.manuel <= 0)
            return {};
        return placeFinaleTexte(p.classement.final.calcule, p.classement.final.manuel);
    case COL_POULE_CLASSEMENT_PRIORITE:
        // The rank or the reason it is missing, then the priority on a second line if there is
        // one. Rank 2 with priority 1 reads "2" above "Priorité:1".
        return (p.classement.poule == -9999 ? QStringLiteral("Aucun\r\nclassement")
                : p.classement.poule <= 0   ? QStringLiteral("Poule non\r\nterminée")
                                            : QString::number(p.classement.poule)) +
               (p.priorite > 0 ? QStringLiteral("\r\nPriorité:") + QString::number(p.priorite) : QString());
    case COL_POULE_CLASSEMENT_POULE:
        return QString::number(p.numero);
    case COL_POULE_CLASSEMENT_ORDRE:
        return QString::number(p.ordre);
    case COL_POULE_CLASSEMENT_POINTS:
        return QStringLiteral("%1\r\n%2\r\n%3").arg(p.victoires).arg(p.ecart_sets).arg(p.ecart_points);
    case COL_POULE_CLASSEMENT_PARTICIPANTS:
        return row.participant.description + QStringLiteral("\r\n") + row.participant.resume;
    case COL_POULE_CLASSEMENT_ASSOCIATION: {
        const auto &a = row.participant.association;
        return a.sigle + QStringLiteral("\r\n") + a.nom + QStringLiteral("\r\n") + a.ville;
    }
    case COL_CONSOLANTE:
        return p.consolante > 0 ? QString::number(p.consolante) : QStringLiteral("Aucune\r\nconsolante");
    default:
        return {};
    }
}

// Orders two rows for one column, in ascending order. Several columns pack two numbers into one
// key, the first times 100 plus the second, which keeps them apart as long as the second stays
// between 0 and 99.
int TFormRaquettesPoulesClassement::compare(const recRaquettePouleClassement &a, const recRaquettePouleClassement &b,
                                            int column)
{
    // A rank set by hand takes the place of the computed one, which then settles ties. A computed
    // 3 set to 1 gives 103: after the computed 1 at 101, before the computed 2 at 202.
    const auto finale = [](const recRaquettePouleClassement &r) {
        const auto &f = r.poule.classement.final;
        return (f.manuel > 0 ? f.manuel : f.calcule) * 100 + f.calcule;
    };
    const auto &pa = a.poule;
    const auto &pb = b.poule;
    switch (column) {
    case COL_POULE_CLASSEMENT_FINAL:
        return CompareInt(finale(a), finale(b));
    case COL_POULE_CLASSEMENT_PRIORITE:
        // By rank, then by pool: rank 2 in pool 5 gives 205 and in pool 6 gives 206. Entries
        // without ranking data have a large negative key and come first.
        return CompareInt(pa.classement.poule * 100 + pa.numero, pb.classement.poule * 100 + pb.numero);
    case COL_POULE_CLASSEMENT_POULE:
        // By pool, then by rank: pool 3 and rank 2 give 302, after 300 for an entry with no place
        // yet. Without ranking data the key is 300 - 9999 = -9699, ahead of the ranked entries of
        // pool 1.
        return CompareInt(pa.numero * 100 + pa.classement.poule, pb.numero * 100 + pb.classement.poule);
    case COL_POULE_CLASSEMENT_ORDRE:
        return CompareInt(pa.ordre * 100 + pa.numero, pb.ordre * 100 + pb.numero);
    case COL_POULE_CLASSEMENT_POINTS:
        // The first pair that differs decides: matches won, then sets, then points, with the pool
        // number as the last resort. The fields are compared one by one because the differences
        // can be negative, which a packed key would not order properly.
        for (const auto &[x, y] : {std::pair{pa.victoires, pb.victoires}, std::pair{pa.ecart_sets, pb.ecart_sets},
                                   std::pair{pa.ecart_points, pb.ecart_points}, std::pair{pa.numero, pb.numero}})
            if (const int c = CompareInt(x, y))
                return c;
        return 0;
    case COL_POULE_CLASSEMENT_PARTICIPANTS:
        return recRaquetteListeParticipant::compareDescription(a.participant, b.participant);
    case COL_POULE_CLASSEMENT_ASSOCIATION:
        return recRaquetteListeParticipant::compareAssociation(a.participant, b.participant);
    case COL_CONSOLANTE:
        return CompareInt(pa.consolante, pb.consolante);
    default:
        return 0;
    }
}

// Serves the two context menu commands and does nothing without a focused row. It follows the same
// steps as a click on the cell, including lowering the flag before the editor opens.
void TFormRaquettesPoulesClassement::editerLigneCourante(int column)
{
    PVirtualNode node = vstListe->FocusedNode();
    if (!node)
        return;
    vstListe->CancelEditNode();
    editNodeValidated = false;
    vstListe->EditNode(node, column);
}

// Stores the value first and changes the row only afterwards, so that a refused write leaves the
// cell as it was.
bool TFormRaquettesPoulesClassement::ecrireValeur(PVirtualNode node, int column, int n)
{
    recRaquettePouleClassement *row = rowOfPouleClassement(node);
    if (!row || !isCorrectSelectIdentifiants() || !isEditable(column))
        return false;
    // The rank set by hand has its own result type, apart from the computed one, so typing it does
    // not overwrite the computed place.
    const int type = column == COL_POULE_CLASSEMENT_FINAL      ? TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE_MANUEL
                     : column == COL_POULE_CLASSEMENT_PRIORITE ? TYPE_RESULTAT_RAQUETTES_POULES_PRIORITE_CLASSEMENT
                                                               : TYPE_RESULTAT_RAQUETTES_CONSOLANTE;
    // The function passed in sets the value on the entry itself. The field it picks must match
    // both the result type chosen above and the field valeurLigne returns for the row.
    if (!ecrireResultatLigne(row->participant.identifiant, row->participant.numec, type, QString::number(n),
                             [&](rInscription &d) {
                                 recInscriptionRaquetteData &r = raquettesOf(d);
                                 (column == COL_POULE_CLASSEMENT_FINAL      ? r.tableau.indice.manuel
                                  : column == COL_POULE_CLASSEMENT_PRIORITE ? r.poule.classement.priorite
                                                                            : r.consolante) = n;
                             }))
        return false;
    // Brings the row's copy in line with the entry. This method neither sorts the list again nor
    // recomputes ranks: a new priority appears beside the rank already shown, and the next
    // fillParticipants takes it into account.
    valeurLigne(*row, column) = n;
    vstListe->InvalidateNode(node);
    return true;
}

// Prints from the shared tree as it stands; nothing is recomputed here, in contrast to the final
// ranking print.
void TFormRaquettesPoulesClassement::mnuPrintPoulesClassementClick()
{
    nouveauModule().printPoulesClassement(*iInscriptionsRaquettes);
}

void TFormRaquettesPoulesClassement::MnuPrintSortantsClick()
{
    nouveauModule().printPoulesSortants(*iInscriptionsRaquettes);
}

// Recomputes everything before printing, so that priorities and ranks typed since the list was
// filled are taken into account.
void TFormRaquettesPoulesClassement::btnPrintClassementFinalClick()
{
    if (!isCorrectSelectIdentifiants())
        return;
    initInscriptionsRaquettes();
    TInscriptionsExpertRaquettes &tree = *iInscriptionsRaquettes;
    TInscriptionsExpertJournee *journee = currentJournee();
    // The final ranking by pools exists only for a day without a draw. This is tested on the
    // loaded day itself, in addition to the button being hidden.
    if (tree.hasTableau(*journee) || !classementImprimable())
        return;
    TRaquettesJourneeManager *manager = tree.journeeManager(*journee);
    if (!manager)
        return;
    manager->calculatePoulesMatchsClassement(tree, *journee);
    // The places build on the pool ranks computed just above, hence the order. If the calculation
    // fails nothing is printed, whereas fillParticipants goes on and lists the rows.
    if (!runCalcul([&] { return manager->calculateTableauIndices(tree, *journee); }))
        return;
    nouveauModule().printPoulesClassementFinal(tree, selectIdentifiants.competition.id, selectIdentifiants.epreuve.id);
}

/*
 * Window showing the final ranking of a racket day's draws, where a place can be set by hand and a
 * tie priority given. fillParticipants takes the computed ranking and copies it into rows, which
 * then serve display, sorting and painting. Clicking the place cell edits the manual place, while
 * the context menu edits the priority in the same cell; edit_priorite tells the two apart, for the
 * editor as well as for ecrireValeur. A typed value is stored as a result first and reaches the
 * row only if that worked.
 */
#include "sports/racket/fRaquetteTableauxClassement.h"

#include "core/aResultats.h"
#include "platform/TextOrder.h"
#include "sports/racket/dmPrintRaquettes.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "ui/cEditors.h"

#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

recRaquetteTableauClassement *rowOfTableauClassement(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<recRaquetteTableauClassement>(node);
}

// The place set by hand or the tie priority, a whole number; 0 or nothing clears it.
class TRaquetteClassementFinalEditLink : public TMarqueEditLink {
public:
    // The link keeps a plain pointer to the form and writes through it. priorite is fixed when the
    // link is created and chooses the value shown, whereas ecrireValeur reads the form's
    // edit_priorite when storing, so that flag must not change while an editor is open.
    TFormRaquettesTableauClassement *form = nullptr;
    bool priorite = false;
    TRaquetteClassementFinalEditLink(TFormRaquettesTableauClassement *f, bool bPriorite) : form(f), priorite(bPriorite)
    {
        saisie =
            saisieNombre(0, 999, bPriorite ? QStringLiteral("la priorité d'ex aequo") : QStringLiteral("la place"));
    }

protected:
    int marque() override
    {
        const recRaquetteTableauClassement *row = rowOfTableauClassement(node());
        return !row ? 0 : priorite ? row->classement.priorite : row->classement.manuel;
    }
    void setMarque(int nValeur) override { form->ecrireValeur(node(), nValeur); }
};

} // namespace

TFormRaquettesTableauClassement::TFormRaquettesTableauClassement(QWidget *parent) : TFormRaquettesBase(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Raquettes - Classement de tableaux"));
    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    for (const char *c : {"Classement/Priorité", "Participants / Equipes", "Association", "Ville", "Territoire"})
        vstListe->AddColumn(QString::fromUtf8(c), 60, Qt::AlignCenter);
    vstListe->SetColumnAlignment(COL_TABLEAU_CLASSEMENT_PARTICIPANTS, Qt::AlignLeft);
    vstListe->SetColumnAlignment(COL_TABLEAU_CLASSEMENT_ASSOCIATION, Qt::AlignLeft);
    // Room for three lines of text plus a margin, as cells join several values with line breaks.
    vstListe->SetDefaultNodeHeight(3 * fontMetrics().height() + 6);
    vstListe->SetHeaderClickSorts(true);
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    layoutCentre->addWidget(vstListe, 1);
    PopupMenu1 = new QMenu(this);
    mnuPriorite = PopupMenu1->addAction(QStringLiteral("Ex-aequo - définir priorité..."));
    connect(mnuPriorite, &QAction::triggered, this, [this] { mnuPrioriteClick(); });
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(vstListe->viewport()->mapToGlobal(p)); });

    btnPrintClassementFinal = new QPushButton(QStringLiteral("Imprimer le classement final"), PanelBottom);
    btnPrintClassementFinal->setObjectName(QStringLiteral("btnPrintClassementFinal"));
    layoutBoutons->addWidget(btnPrintClassementFinal);
    connect(btnPrintClassementFinal, &QPushButton::clicked, this, [this] { btnPrintClassementFinalClick(); });

    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        const recRaquetteTableauClassement *row = rowOfTableauClassement(node);
        return row ? cellText(*row, column) : QString();
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compare(*rowOfTableauClassement(a), *rowOfTableauClassement(b), column);
    };
    // The background depends on whether a manual place is set (manuel above 0), so the colour
    // follows as soon as ecrireValeur changes the row and repaints it.
    vstListe->OnBeforeCellPaint = [](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int,
                                     const QRect &rect) {
        if (const recRaquetteTableauClassement *row = rowOfTableauClassement(node))
            painter.fillRect(rect, couleurPlaceFinale(tree, node, row->classement.manuel > 0));
    };
    vstListe->OnEditing = [](TVirtualStringTree *, PVirtualNode, int column, bool &allowed) {
        allowed = column == COL_TABLEAU_CLASSEMENT_PLACE;
    };
    vstListe->OnCreateEditor = [this](TVirtualStringTree *, PVirtualNode, int column) -> IVTEditLinkPtr {
        if (column != COL_TABLEAU_CLASSEMENT_PLACE)
            return {};
        auto link = std::make_shared<TRaquetteClassementFinalEditLink>(this, edit_priorite);
        initEditLink(link.get());
        return link;
    };
    // A plain click always returns to editing places, even after the menu had switched to
    // priorities. The flag is reset before EditNode because OnCreateEditor reads it to choose the
    // kind of editor.
    vstListe->OnNodeClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        edit_priorite = false;
        vstListe->CancelEditNode();
        if (column == COL_TABLEAU_CLASSEMENT_PLACE) {
            editNodeValidated = false;
            vstListe->EditNode(node, column);
        }
    };
    // Editing moves on to the next row only after a validated entry. The flag is lowered first, so
    // that the next editor starts unvalidated. edit_priorite is not touched here, so a run of
    // priorities goes on as priorities.
    vstListe->OnEdited = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (!editNodeValidated)
            return;
        editNodeValidated = false;
        editNextListeNode(vstListe, node, column);
    };
}

void TFormRaquettesTableauClassement::display()
{
    auto form = createForm<TFormRaquettesTableauClassement>();
    form->ShowModal();
}

// Sorting by place once the base has set up the window gives the list its starting order;
// fillParticipants later reuses the list's current sort column and direction.
void TFormRaquettesTableauClassement::FormCreate()
{
    TFormRaquettesBase::FormCreate();
    vstListe->SortTree(COL_TABLEAU_CLASSEMENT_PLACE, sdAscending);
}

void TFormRaquettesTableauClassement::btnCompetitionsChanged()
{
    TFormRaquettesBase::btnCompetitionsChanged();
    fillParticipants();
}

void TFormRaquettesTableauClassement::fillParticipants()
{
    // An open editor works on a node of this list, so it is closed before Clear removes the nodes.
    vstListe->CancelEditNode();
    vstListe->Clear();
    // a day still playing has no final ranking: the window says what it waits for
    afficherAttente(attenteClassement());
    TInscriptionsExpertJournee *journee = nullptr;
    TRgRaquetteTableau_Base *tableau = calculerClassementFinal(journee);
    if (!tableau)
        return;
    const bool equipe = isChampionnatEquipe();
    int place = 0;
    vstListe->BeginUpdate();
    for (const auto &[key, item] : tableau->classement_final.classement) {
        // The place is counted before the test for a missing entry, so an empty slot still uses up
        // its number. If the third item has no inscription, the rows show 1, 2 and 4.
        ++place;
        if (!item->inscription)
            continue;
        const rInscription &d = item->inscription->data;
        recRaquetteTableauClassement row;
        row.classement.calcule = place;
        row.classement.manuel = raquettesOf(d).rang_classement_final.manuel;
        row.classement.priorite = item->valeurs.priorite;
        row.participant.fill(d, *journee, equipe);
        // The summary is kept for team championships only; otherwise the second line of the
        // participant cell stays blank.
        if (!equipe)
            row.participant.resume.clear();
        row.etablissement.nom = d.eleve.etablissement.nom;
        row.etablissement.ville = d.eleve.etablissement.ville;
        row.territoire.sigle = d.eleve.territoire.sigle;
        row.territoire.nom = d.eleve.territoire.nom;
        vstListe->SetMultiLine(vstListe->AddChild(nullptr, std::move(row)), true);
    }
    vstListe->EndUpdate();
    vstListe->SortTree(vstListe->SortColumn() >= 0 ? vstListe->SortColumn() : COL_TABLEAU_CLASSEMENT_PLACE,
                       vstListe->SortDirection());
}

// Works on the focused row and sets the priority mode before EditNode, which needs it when the
// editor is created. The place column is used since it is the only one OnEditing allows.
void TFormRaquettesTableauClassement::mnuPrioriteClick()
{
    PVirtualNode node = vstListe->FocusedNode();
    if (!node)
        return;
    edit_priorite = true;
    editNodeValidated = false;
    vstListe->EditNode(node, COL_TABLEAU_CLASSEMENT_PLACE);
}

// Stores a manual place or a priority, depending on edit_priorite, both as a result and in the
// entry's own data. On failure it returns false with the row unchanged, so the list does not show
// a value that was not stored. On success only this row is repainted; the rows are not sorted
// again here.
bool TFormRaquettesTableauClassement::ecrireValeur(PVirtualNode node, int n)
{
    recRaquetteTableauClassement *row = rowOfTableauClassement(node);
    if (!row)
        return false;
    const bool priorite = edit_priorite;
    if (!ecrireResultatLigne(row->participant.identifiant, row->participant.numec,
                             priorite ? TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_PRIORITE
                                      : TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_MANUEL,
                             QString::number(n), [&](rInscription &d) {
                                 (priorite ? raquettesOf(d).rang_classement_final.priorite
                                           : raquettesOf(d).rang_classement_final.manuel) = n;
                             }))
        return false;
    (priorite ? row->classement.priorite : row->classement.manuel) = n;
    vstListe->InvalidateNode(node);
    return true;
}

void TFormRaquettesTableauClassement::btnPrintClassementFinalClick()
{
    if (!classementImprimable())
        return;
    TInscriptionsExpertJournee *journee = nullptr;
    TRaquettesJourneeManager *manager = currentJourneeManager(journee);
    if (!manager || !manager->tableaux)
        return;
    // The print receives the ranking held by the day's manager, not the rows, so the sort chosen
    // in the list has no effect on it.
    nouveauModule().printClassementFinal(*iInscriptionsRaquettes, *journee,
                                         manager->tableaux->classement_final.classement);
}

QString TFormRaquettesTableauClassement::cellText(const recRaquetteTableauClassement &row, int column)
{
    const QString ligne = QStringLiteral("\r\n");
    switch (column) {
    case COL_TABLEAU_CLASSEMENT_PLACE:
        // The priority adds a second line only when above 0. A row with priority 2 gets "(prio.
        // 2)" under its place text.
        return placeFinaleTexte(row.classement.calcule, row.classement.manuel) +
               (row.classement.priorite > 0
                    ? QStringLiteral("\r\n(prio. ") + QString::number(row.classement.priorite) + QLatin1Char(')')
                    : QString());
    case COL_TABLEAU_CLASSEMENT_PARTICIPANTS:
        return row.participant.description + ligne + row.participant.resume;
    case COL_TABLEAU_CLASSEMENT_ASSOCIATION:
        return row.participant.association.sigle + ligne + row.participant.association.nom;
    case COL_TABLEAU_CLASSEMENT_VILLE:
        return row.etablissement.ville;
    case COL_TABLEAU_CLASSEMENT_TERRITOIRE:
        return row.territoire.sigle + ligne + row.territoire.nom;
    default:
        return {};
    }
}

int TFormRaquettesTableauClassement::compare(const recRaquetteTableauClassement &a,
                                             const recRaquetteTableauClassement &b, int column)
{
    // A manual place takes precedence over the computed one, and the computed place settles equal
    // values. A row computed 5th but set to 2 gives 2 * 100 + 5 = 205, just after the row computed
    // 2nd (202) and before the one computed 3rd (303).
    const auto cle = [](const recRaquetteTableauClassement &r) {
        const int effective = r.classement.manuel > 0 ? r.classement.manuel : r.classement.calcule;
        return effective * 100 + r.classement.calcule;
    };
    switch (column) {
    case COL_TABLEAU_CLASSEMENT_PLACE:
        return CompareInt(cle(a), cle(b));
    case COL_TABLEAU_CLASSEMENT_PARTICIPANTS:
        return recRaquetteListeParticipant::compareDescription(a.participant, b.participant);
    case COL_TABLEAU_CLASSEMENT_ASSOCIATION:
        return recRaquetteListeParticipant::compareAssociation(a.participant, b.participant);
    case COL_TABLEAU_CLASSEMENT_VILLE:
        return compareTextOrder(a.etablissement.ville, b.etablissement.ville);
    case COL_TABLEAU_CLASSEMENT_TERRITOIRE:
        // Only the sigle counts for the order, although the cell also shows the nom.
        return a.territoire.sigle.compare(b.territoire.sigle);
    default:
        return 0;
    }
}

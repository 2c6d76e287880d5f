/*
 * Fills the grid of the team time-entry window, draws it, and turns what the user types or picks
 * into writes on the team members' inscriptions. A fill empties the set of teams seen, adds a row
 * for each new team id, then computes the places and copies the results into the rows. An edit
 * travels from the cell through saisieCellule, which sets how the text is read, to ecrire, which
 * stores it. The rows are display copies: after a write, refreshRows reads them again from the
 * inscriptions, so a value set on a row alone would be lost.
 */
#include "sports/mountainbike/fVttEquipeInput.h"

#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uGetTextTools.h"
#include "core/uTools.h"
#include "model/uInscriptions.h"
#include "platform/TextOrder.h"
#include "platform/widgets/VirtualTrees.h"
#include "setup/fMembresEquipe.h"
#include "sports/mountainbike/dmVttEquipe.h"
#include "sports/mountainbike/rules/rgVttEquipe.h"
#include "sports/mountainbike/rules/rgVttPassages.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/mountainbike/rules/uVttSaisie.h"
#include "sports/mountainbike/uExportVtt.h"
#include "ui/cEditors.h"
#include "ui/fListBaseTools.h"
#include "ui/uListHeaderInputTools.h"
#include "ui/uThemes.h"

#include <QMenu>
#include <QPainter>
#include <QPushButton>

namespace {

// Null when the node carries no record, which the painting, editing and command code tests before
// using the row.
recNodeVttEquipe *equipeRow(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<recNodeVttEquipe>(node);
}

using TVttEquipePerformanceEditLink = TVttEditLink<TFormVttEquipeInput, recNodeVttEquipe>;

} // namespace

TFormVttEquipeInput::TFormVttEquipeInput(QWidget *parent) : TFormVttInputBase(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Saisie des performances du VTT par équipes"));
    // The captions must stay in the order of the COL_VTT_ enum, as the handlers below know a
    // column only by its index. A column added here also needs its enum value and its share in
    // AutoResizeVstListeColumnsRatios.
    for (const char *c :
         {"Place", "Dossard", "Equipe", "Association", "Ville", "Ordre de passage", "Perf. référence", "Performance"})
        vstListe->AddColumn(QString::fromUtf8(c), 50, Qt::AlignCenter);
    for (int c : {int(COL_VTT_EQUIPE), int(COL_VTT_ASSOS), int(COL_VTT_VILLE)})
        vstListe->SetColumnAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);

    mnuImprimerClassements->setVisible(false);
    mnuImprimerPerformances->setVisible(false);
    dataModuleFactory = [] { return std::make_unique<TDataModulePrintVttEquipe>(); };
    // The hint comes from the same vttSaisieEquipe() that reads the performance cells, so it
    // follows any change to the accepted format.
    setSaisieIndication(lblIndication, indicationSaisieMarque(vttSaisieEquipe()));
    connect(mnuImprimerResultats, &QAction::triggered, this, [this] { imprimerResultats(); });
    connect(mnuImprimerClassements, &QAction::triggered, this, [this] { imprimerResultats(); });
    connect(mnuImprimerSaisie, &QAction::triggered, this, [this] { imprimerFeuillesSaisie(); });

    QMenu *etats = PopupMenuListe->addMenu(QStringLiteral("Définir l'état"));
    // The numbers are the state values stored for the team, so changing one here would no longer
    // match the inscriptions already saved. The init-capture copies the state because C++17 does
    // not let a lambda capture a structured binding by name.
    for (auto [caption, etat] : {std::pair{"Abandon", 1}, {"Disqualifié", 2}, {"Tenue non règlementaire", 6}})
        connect(etats->addAction(QString::fromUtf8(caption)), &QAction::triggered, this,
                [this, etat = etat] { setEtat(etat); });
    // 0 is the absence of a state: the painting handlers mark a row only when its state differs
    // from 0.
    connect(PopupMenuListe->addAction(QStringLiteral("Aucun état")), &QAction::triggered, this, [this] { setEtat(0); });
    PopupMenuListe->addSeparator();
    connect(PopupMenuListe->addAction(QStringLiteral("Ex-aequo - définir priorité...")), &QAction::triggered, this,
            [this] { definirPriorite(); });

    // The form is the parent and so frees the menu; setMenu does not give the button ownership of
    // it.
    PopupMenuOrdre = new QMenu(this);
    btnSerieCouloir->setMenu(PopupMenuOrdre);
    connect(PopupMenuOrdre->addAction(QStringLiteral("Affectation des ordres de passage...")), &QAction::triggered,
            this, [this] { affecterOrdres(); });
    connect(PopupMenuOrdre->addAction(QStringLiteral("Annulation des affectations...")), &QAction::triggered, this,
            [this] { annulerOrdres(); });
    connect(btnJSON, &QPushButton::clicked, this, [this] {
        if (isCorrectSelectIdentifiants(false))
            prepareResultatsVttEquipes(getInscriptions(), selectIdentifiants.competition.id);
    });

    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        const recNodeVttEquipe *row = equipeRow(node);
        return row ? cellText(*row, column) : QString();
    };
    vstListe->OnCompareNodes = [this](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compare(*equipeRow(a), *equipeRow(b), column);
    };
    // The column is ignored, so a team with a state has its whole row filled, not just the place
    // cell.
    vstListe->OnBeforeCellPaint = [](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int,
                                     const QRect &rect) {
        if (const recNodeVttEquipe *row = equipeRow(node); row && row->etat != 0)
            TFormListBaseTools::fillCellWithColor(tree, node, painter, redColor(), redOddColor(), rect);
    };
    vstListe->OnPaintText = [](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int column) {
        const recNodeVttEquipe *row = equipeRow(node);
        if (!row)
            return;
        // The state is tested before the empty values: a team with state 2 and place 0 gets the
        // bold state style, not the grey of a missing place. On the focused row the text turns
        // white instead of dark red.
        if (column == COL_VTT_PLACE && row->etat != 0)
            fontCellWithColorAndStyle(painter, tree->FocusedNode() == node ? Qt::white : redDarkColor(), fsBold);
        else if ((column == COL_VTT_PLACE && row->place <= 0) || (column == COL_VTT_DOSSARD && row->dossard <= 0) ||
                 (column == COL_VTT_PASSAGE && row->ordre_de_passage <= 0) ||
                 (column == COL_VTT_REFRENCE && isEmptyIntValue(row->reference)) ||
                 (column == COL_VTT_PERFORMANCE && isEmptyIntValue(row->saisie)))
            fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
    };
    // Returning an empty pointer refuses the edit, which keeps the columns outside isEditable
    // read-only.
    vstListe->OnCreateEditor = [this](TVirtualStringTree *, PVirtualNode node, int column) -> IVTEditLinkPtr {
        if (!equipeRow(node) || !isEditable(column))
            return {};
        auto link = std::make_shared<TVttEquipePerformanceEditLink>();
        link->form = this;
        initEditLink(link.get());
        return link;
    };
    // The editor moves on only after a validated entry, so a rejected text does not carry the user
    // to another cell.
    vstListe->OnEdited = [this](TVirtualStringTree *tree, PVirtualNode node, int column) {
        if (editNodeValidated)
            editNextListeNode(tree, node, column);
    };
    // The place and order columns open their own editor. A double-click elsewhere, on the town for
    // example, opens the performance, except on the team name, which shows the members.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (column == COL_VTT_EQUIPE)
            voirMembres(node);
        else
            editNode(node, column == COL_VTT_PASSAGE || column == COL_VTT_PLACE ? column : int(COL_VTT_PERFORMANCE));
    };
}

// Defined here because the header only forward-declares TDataModulePrintVttEquipe, and unique_ptr
// needs the complete type to delete it.
TFormVttEquipeInput::~TFormVttEquipeInput() = default;

void TFormVttEquipeInput::display()
{
    auto form = createForm<TFormVttEquipeInput>();
    form->ShowModal();
}

bool TFormVttEquipeInput::isEditable(int column)
{
    return column == COL_VTT_PLACE || column == COL_VTT_PASSAGE || column == COL_VTT_PERFORMANCE;
}

// Called once per inscription. Members of teams 4, 4 and 7 give two rows, the second member of 4
// being skipped; an inscription without a team gives none. Number, association, town and reference
// come from that first member, while times, state, place and order stay 0 until fillDataEnd leads
// to refreshRows.
void TFormVttEquipeInput::fillDataNode(TInscription &inscription)
{
    const rInscription &d = inscription.data;
    if (d.equipe.id <= 0 || slEquipes.contains(d.equipe.id))
        return;
    slEquipes.insert(d.equipe.id);
    recNodeVttEquipe r;
    // The row keeps the address, not a copy, since refreshRows reads the current values through
    // it; the inscription must outlive the row.
    r.inscription = &inscription;
    r.equipe_id = d.equipe.id;
    r.equipe_nom = d.equipe.nom;
    r.competition_id = d.competition.id;
    r.epreuve_id = d.epreuve.id;
    r.dossard = d.common.dossard;
    r.association = d.eleve.association;
    r.ville = d.eleve.etablissement.ville;
    r.reference = vttEquipeOf(d).reference;
    PVirtualNode n = vstListe->AddChild(nullptr, std::move(r));
    vstListe->SetMultiLine(n, true);
}

QString TFormVttEquipeInput::cellText(const recNodeVttEquipe &row, int column) const
{
    switch (column) {
    case COL_VTT_PLACE:
        return getTextTools_Place(row.etat, row.place, row.exaequo_priorite, false, cs_Vtt_Equipe);
    case COL_VTT_DOSSARD:
        return getTextTools_Dossard(row.dossard);
    case COL_VTT_EQUIPE:
        return getTextTools_Equipe(row.equipe_id, row.equipe_nom);
    case COL_VTT_ASSOS:
        return TFormListBaseTools::getAssociationText(row.association);
    case COL_VTT_VILLE:
        return row.ville;
    case COL_VTT_PASSAGE:
        return getTextTools_OrdreDePassage(row.ordre_de_passage, false);
    case COL_VTT_REFRENCE:
        return vttEquipe_GetDisplayPerformance(row.reference, false);
    case COL_VTT_PERFORMANCE:
        // Both times are passed because the cell shows the two, whereas sorting uses only
        // bonifiee.
        return TRgVttEquipeSaisie::textePerformance(row.saisie, row.bonifiee);
    default:
        return {};
    }
}

// The place column edits the tie priority, not the place: a team placed 3 with priority 2 opens on
// 2. A negative value opens an empty editor, whereas 0 is written out.
QString TFormVttEquipeInput::editText(const recNodeVttEquipe &row, int column) const
{
    const int n = column == COL_VTT_PLACE     ? row.exaequo_priorite
                  : column == COL_VTT_PASSAGE ? row.ordre_de_passage
                                              : row.saisie;
    return n < 0 ? QString() : texteSaisieMarque(saisieCellule(column), n);
}

// Shared by editText and setCellValue, so that the text an editor opens with is read back in the
// format it was written in.
TSaisieMarque TFormVttEquipeInput::saisieCellule(int column)
{
    return column == COL_VTT_PLACE     ? vttSaisiePriorite()
           : column == COL_VTT_PASSAGE ? vttSaisieOrdre()
                                       : vttSaisieEquipe();
}

int TFormVttEquipeInput::compare(const recNodeVttEquipe &a, const recNodeVttEquipe &b, int column) const
{
    switch (column) {
    case COL_VTT_EQUIPE:
    case COL_VTT_VILLE:
        return compareTextOrder(cellText(a, column), cellText(b, column));
    case COL_VTT_ASSOS:
        return compareTextOrder(TFormListBaseTools::getAssociationCompareText(a.association, a.equipe_nom),
                                TFormListBaseTools::getAssociationCompareText(b.association, b.equipe_nom));
    case COL_VTT_REFRENCE:
        return CompareInt(a.reference, b.reference);
    case COL_VTT_PERFORMANCE:
        // Sorts on the time that ranks, so two teams may appear in the opposite order of their
        // ridden times.
        return CompareInt(a.bonifiee, b.bonifiee);
    default: {
        // The key comes from the displayed text, so place, number and order sort by what their
        // cells show. Nine characters at most are kept because 999999999 still fits an int, while
        // toInt gives 0 on overflow, as it does on an empty text.
        const auto key = [this, column](const recNodeVttEquipe &r) {
            return leadPrefixeIntChar(clearForNumericCharacters(cellText(r, column)).left(9).toInt(), 10);
        };
        // The keys are compared as text, which follows numeric order only while they all have the
        // same width.
        return QString::compare(key(a), key(b));
    }
    }
}

// Matches part of the team name or of the number: "12" keeps 12, 112 and 120. Accents are removed
// from the name only, so sText has to arrive without them, and a number of 0 or less is not
// searched.
bool TFormVttEquipeInput::filterIsVisibleNodeRecord(PVirtualNode node, const QString &sText)
{
    const recNodeVttEquipe *row = equipeRow(node);
    if (!row)
        return false;
    return SupprimeAccents(row->equipe_nom).contains(sText, Qt::CaseInsensitive) ||
           (row->dossard > 0 && QString::number(row->dossard).contains(sText, Qt::CaseInsensitive));
}

// Built anew at each call, so it works on the current inscriptions and parameters;
// parametres_epreuves must be set before the first call.
TRgVttEquipeSaisie TFormVttEquipeInput::saisie()
{
    return {getInscriptions(), *parametres_epreuves};
}

// Only copies stored values into the rows and repaints; it computes and saves nothing, so it has
// to run after the write or calculation it is meant to show.
void TFormVttEquipeInput::refreshRows()
{
    // every member holds the team's values: the first one met speaks for the row
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n)) {
        recNodeVttEquipe *row = equipeRow(n);
        if (!row || !row->inscription)
            continue;
        const recInscriptionTourValues &e = vttEquipeOf(row->inscription->data);
        row->saisie = e.performance;
        row->bonifiee = e.performance_2;
        row->etat = e.etat;
        row->exaequo_priorite = e.exaequo_priorite;
        row->place = e.place;
        row->ordre_de_passage = e.ordre_de_passage;
    }
    vstListe->Invalidate();
}

// Without a selected competition the places are left as stored, but the rows are still read, since
// fillDataNode leaves those fields at 0.
void TFormVttEquipeInput::recalculatePlaces()
{
    if (selectIdentifiants.competition.id > 0)
        saisie().calculatePlaces(selectIdentifiants.competition.id, selectIdentifiants.epreuve.id);
    refreshRows();
}

bool TFormVttEquipeInput::setCellValue(PVirtualNode node, int column, const QString &sText)
{
    recNodeVttEquipe *row = equipeRow(node);
    if (!row || !isEditable(column))
        return false;
    // A refused text stops here, before anything is written, and the row keeps its values.
    const TMarqueLue lu = lireSaisieOuRefuser(saisieCellule(column), sText);
    if (lu.refusee)
        return false;
    // Erasing the cell is a valid entry: it stores EMPTY_INT_ID, which clears the value, and not
    // 0.
    const int valeur = lu.vide ? EMPTY_INT_ID : lu.valeur;
    const enumUpdateVttEquipe kind = column == COL_VTT_PERFORMANCE ? uve_Perf
                                     : column == COL_VTT_PASSAGE   ? uve_Passage
                                                                   : uve_Aexequo;
    // The competition and event come from the row rather than the selection, which may have no
    // competition chosen.
    const bool ok = saisie().ecrire(row->equipe_id, row->competition_id, row->epreuve_id, kind, valeur);
    // Runs even when ecrire fails, so that the grid shows what is stored and not what was typed.
    refreshRows();
    return ok;
}

void TFormVttEquipeInput::setEtat(int nEtat)
{
    const recNodeVttEquipe *row = equipeRow(vstListe->FocusedNode());
    if (!row)
        return;
    saisie().ecrire(row->equipe_id, row->competition_id, row->epreuve_id, uve_Etat, nEtat);
    refreshRows();
}

void TFormVttEquipeInput::definirPriorite()
{
    if (PVirtualNode n = vstListe->FocusedNode())
        editNode(n, COL_VTT_PLACE);
}

void TFormVttEquipeInput::voirMembres(PVirtualNode node)
{
    if (const recNodeVttEquipe *row = equipeRow(node))
        TFormMembresEquipe::display(row->equipe_id, row->equipe_nom, selectIdentifiants.competition.id,
                                    selectIdentifiants.epreuve.id, EMPTY_INT_ID);
}

// The sort mode, the competition and the day are asked in turn, the day needing the competition
// just obtained. Orders are calculated only after all three answers, so leaving at any step keeps
// the existing ones.
void TFormVttEquipeInput::affecterOrdres()
{
    const int mode = TFormSelectSortPassage::select();
    if (mode == EMPTY_INT_ID)
        return;
    int competition = EMPTY_INT_ID, journee = EMPTY_INT_ID;
    if (!competitionPerimetre(competition) || !journeePerimetre(competition, journee))
        return;
    vttEquipe_CalculatePassageOrder(competition, selectIdentifiants.epreuve.id, journee, getInscriptions(), mode);
    refreshRows();
}

void TFormVttEquipeInput::annulerOrdres()
{
    int competition = EMPTY_INT_ID, journee = EMPTY_INT_ID;
    // With no competition selected, a confirmation replaces the choice and competition stays
    // EMPTY_INT_ID, the value then handed to the day choice and to the cancellation. Otherwise
    // competitionPerimetre sets it.
    if (selectIdentifiants.competition.id <= 0) {
        if (MessageDlg(QStringLiteral("Souhaitez-vous annuler TOUS les ordres de passage ?"), mtConfirmation,
                       {mbYes, mbNo}) != mrYes)
            return;
    } else if (!competitionPerimetre(competition))
        return;
    if (!journeePerimetre(competition, journee))
        return;
    vttEquipe_AnnulationPassageOrder(competition, selectIdentifiants.epreuve.id, journee, getInscriptions());
    refreshRows();
}

// Each call destroys the previous module, so the returned reference holds only until the next
// print.
TDataModulePrintVttEquipe &TFormVttEquipeInput::module()
{
    getInscriptions();
    dataModule = dataModuleFactory();
    return *dataModule;
}

// The scope is settled before module() is called, so a cancelled print leaves the last module in
// place.
void TFormVttEquipeInput::imprimerResultats()
{
    int competition = EMPTY_INT_ID;
    bool assos = false;
    if (!resultatsPerimetre(competition, assos))
        return;
    module().printVttEquipeResultats(getInscriptions(), competition, assos, selectIdentifiants.epreuve.id);
}

// Unlike the results, the entry sheets are printed for a day, hence the second question.
void TFormVttEquipeInput::imprimerFeuillesSaisie()
{
    int competition = EMPTY_INT_ID, journee = EMPTY_INT_ID;
    if (!competitionPerimetre(competition) || !journeePerimetre(competition, journee))
        return;
    module().printVttEquipeSaisie(getInscriptions(), competition, selectIdentifiants.epreuve.id, journee);
}

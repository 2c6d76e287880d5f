/*
 * Lets the user mark competition days for one student and writes the marks on validation. The
 * window holds no entry data itself: each tree node carries an index into logic->rows, and the
 * callbacks read the text, icon and sort order through it. init() must run before fillData() or
 * FilterRecords(), because it creates logic. A double click marks a row, "Valider" sends the rows
 * to logic, and every other way out passes through done(), which asks before pending marks are
 * dropped. The window also serves as the interface through which logic opens its pickers, unless
 * init() is given another one.
 */
#include "setup/fParticipantCompetition.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "setup/fCompetitionParticipantsCompleteInscription.h"
#include "setup/fEquipes.h"
#include "setup/fRelais.h"
#include "setup/fSousChampionnat.h"
#include "ui/uShellPictures.h"
#include "ui/uThemes.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Nodes store a position in logic->rows, not a display position, so sorting the tree leaves the
// rows untouched. The result is -1 when the node has no data, for instance when nothing is
// focused.
int rowOf(PVirtualNode node)
{
    const auto *n = TVirtualStringTree::GetNodeData<TFormParticipantCompetition::rNode>(node);
    return n ? n->row : -1;
}

} // namespace

// Builds the widgets and callbacks only. logic is still null here and stays so until init(), which
// is why the text, hint, paint and checkbox callbacks test it first.
TFormParticipantCompetition::TFormParticipantCompetition(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("Inscriptions dans des épreuves"));
    auto *layout = new QVBoxLayout(this);
    lblEleve = new QLabel(this);
    QFont f = lblEleve->font();
    f.setBold(true);
    lblEleve->setFont(f);
    layout->addWidget(lblEleve);
    vstListe = new TVirtualStringTree(this);
    using T = TParticipantCompetition;
    vstListe->AddColumn(QStringLiteral("Compétition"), 100);
    vstListe->AddColumn(QStringLiteral("Groupe"), 100, Qt::AlignCenter);
    vstListe->AddColumn(QStringLiteral("Journée"), 100, Qt::AlignCenter);
    vstListe->AddColumn(QStringLiteral("Inscription"), 100, Qt::AlignCenter);
    vstListe->AddColumn(QStringLiteral("Equipe, Relais, Sous-championnat"), 100);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->SetHeaderClickSorts(true);
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        const int r = rowOf(node);
        return logic && r >= 0 ? logic->cellText(logic->rows.at(r), column) : QString();
    };
    vstListe->OnGetHint = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        const int r = rowOf(node);
        if (!logic || r < 0 || column != T::COL_INSCRIPTION)
            return QString();
        return logic->rows.at(r).inscription.etat_libelle;
    };
    vstListe->OnCompareNodes = [this](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return T::compare(logic->rows.at(rowOf(a)), logic->rows.at(rowOf(b)), column);
    };
    // Grey wins over bold: a row without groups is grey even when its competition is a relay, and
    // only relays that have groups get the bold black font.
    vstListe->OnPaintText = [this](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        if (column != T::COL_GROUPE || !logic)
            return;
        const rParticipantCompetition &r = logic->rows.at(rowOf(node));
        if (r.groupes.isEmpty())
            painter.setPen(ligthGrayColor());
        else if (r.competition.is_relais)
            fontCellWithColorAndStyle(painter, Qt::black, fsBold);
    };
    vstListe->OnAfterCellPaint = [this](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                        const QRect &rect) {
        if (column != T::COL_INSCRIPTION || !logic)
            return;
        // A negative icon means the state has no picture, and the cell is then left as it is.
        const int icon = T::icon(logic->rows.at(rowOf(node)).inscription.etat);
        if (icon >= 0)
            DrawCenterIcon(ImageList_Icon_16x16(), 16, icon, rect, painter);
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode, int) { marquerFocused(); };
    layout->addWidget(vstListe, 1);

    chkNonDisponibles = new QCheckBox(QStringLiteral("Afficher les compétitions non disponibles en inscription"), this);
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    btnValider = new QPushButton(QStringLiteral("Valider les inscriptions"), this);
    addButtonBar(layout, {chkNonDisponibles}, {btnValider, btnAnnuler});
    connect(chkNonDisponibles, &QCheckBox::toggled, this, [this](bool checked) {
        if (!logic)
            return;
        logic->afficherNonDisponibles = checked;
        FilterRecords();
    });
    connect(btnAnnuler, &QPushButton::clicked, this, [this] { btnAnnulerClick(); });
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValiderClick(); });
}

TFormParticipantCompetition::~TFormParticipantCompetition() = default;

// Replaces any earlier logic with a new one, so marks from a previous call are gone. The hub is
// taken by reference and has to outlive the use of this window.
void TFormParticipantCompetition::init(const QString &sNumec, const QString &sEleve, int nLicenceId,
                                       TParticipantsHub &hub, IParticipantCompetitionUi *windows)
{
    lblEleve->setText(sEleve + QStringLiteral(" (") + sNumec + QLatin1Char(')'));
    logic = std::make_unique<TParticipantCompetition>(hub, windows ? windows : this);
    // A toggle made before logic existed was ignored by the checkbox handler, so the box is read
    // here.
    logic->afficherNonDisponibles = chkNonDisponibles->isChecked();
    logic->init(sNumec, nLicenceId);
    vstListe->SetSortColumn(TParticipantCompetition::COL_COMPETITION);
    fillData();
}

void TFormParticipantCompetition::fillData()
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    // The index is fixed when the node is added. If logic->rows changed size or order later, the
    // nodes would point at the wrong rows until the next fillData().
    for (int i = 0; i < logic->rows.size(); ++i)
        vstListe->SetMultiLine(vstListe->AddChild(nullptr, rNode{i}), true);
    vstListe->EndUpdate();
    // Sorting comes after the nodes are added and keeps the direction already chosen. The column
    // goes back to the competition, whichever one was sorted before.
    vstListe->SortTree(TParticipantCompetition::COL_COMPETITION, vstListe->SortDirection());
    FilterRecords();
}

// Hides nodes instead of removing them. A row that becomes hidden keeps its index and its mark,
// and btnValiderClick() still includes it.
void TFormParticipantCompetition::FilterRecords()
{
    vstListe->BeginUpdate();
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node))
        vstListe->SetVisible(node, logic->isVisible(rowOf(node)));
    vstListe->EndUpdate();
}

int TFormParticipantCompetition::focusedRow() const
{
    return rowOf(vstListe->FocusedNode());
}

// marquer() tells whether the row took the mark; the list is repainted only then, since texts and
// icons are read from logic at paint time.
void TFormParticipantCompetition::marquerFocused()
{
    const int r = focusedRow();
    if (r >= 0 && logic->marquer(r))
        vstListe->Invalidate();
}

void TFormParticipantCompetition::btnValiderClick()
{
    // A non-empty text is the reason for the refusal. The window stays open with its marks, so the
    // user can correct them.
    const QString refus = logic->refusValidation();
    if (!refus.isEmpty()) {
        ShowError(refus);
        return;
    }
    // the rows are written in the order the list shows them
    QVector<int> order;
    // The walk covers hidden nodes too. If the tree shows rows 2, 0 and 1 in that order, order
    // becomes {2, 0, 1}.
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node))
        order << rowOf(node);
    const QStringList report = logic->valider(order);
    if (!report.isEmpty())
        displayFeedbacks(QStringLiteral("ajout_participant_competitions"), &report);
    // The window closes with mrOk even when the report has lines, so selectInscription() then
    // returns true and its caller reloads.
    setModalResult(mrOk);
}

// Returns true when leaving is allowed: nothing loaded, nothing pending, or the user answered yes.
// "No" is the default button, so a hasty Enter keeps the marks.
bool TFormParticipantCompetition::confirmeAnnulation()
{
    return !logic || !logic->modificationsEnAttente() ||
           MessageDlg(QStringLiteral("Souhaitez-vous annuler les modifications ?"), mtConfirmation, {mbYes, mbNo},
                      mbNo) == mrYes;
}

void TFormParticipantCompetition::btnAnnulerClick()
{
    if (!confirmeAnnulation())
        return;
    // Tells done() that the question has been answered; without it the user would be asked twice.
    FAnnulationConfirmee = true;
    setModalResult(mrCancel);
}

// Returning without calling the base method keeps the window open. A result of mrOk is not
// questioned, because the marks were written just before.
void TFormParticipantCompetition::done(int r)
{
    // Esc and the title bar's close button ask like "Annuler"
    if (r != mrOk && !FAnnulationConfirmee && !confirmeAnnulation())
        return;
    // Cleared so that the agreement counts for one closing only; if the window were shown again,
    // it would ask again.
    FAnnulationConfirmee = false;
    TFormListBaseTools::done(r);
}

rRelaisResult TFormParticipantCompetition::selectRelais(int nCompetitionId, int nEpreuveId, const QString &sCompetition,
                                                        const QString &sEpreuve, const QString &sAssociationNumec,
                                                        const QString &sAssociationSigle)
{
    return TFormRelais::select(nCompetitionId, nEpreuveId, sCompetition, sEpreuve, sAssociationNumec,
                               sAssociationSigle);
}

rEquipeResult TFormParticipantCompetition::selectEquipe(const QString &sAssociationNumec,
                                                        const QString &sAssociationSigle)
{
    return TFormEquipes::select(sAssociationNumec, sAssociationSigle);
}

recSousChampionnatResult TFormParticipantCompetition::selectSousChampionnat()
{
    return TFormSousChampionnat::select(EMPTY_INT_ID, EMPTY_INT_ID, false, QString());
}

recCurrentAdd TFormParticipantCompetition::completer(const QVector<recCurrentAdd> &candidats, int nMode,
                                                     const rParticipantCompetition &row,
                                                     const QString &sAssociationSigle, const QString &sAssociationNumec)
{
    return TFormCompetitionParticipantsCompleteInscription::display(
        candidats, nMode, row.competition.id, row.epreuve.id, row.competition.lib, row.epreuve.lib, sAssociationSigle,
        sAssociationNumec);
}

// Runs the whole dialog modally. False means the user left without validating, and the caller then
// has nothing to reload.
bool TFormParticipantCompetition::selectInscription(const QString &sNumec, const QString &sEleve, int nLicenceId,
                                                    TParticipantsHub &hub)
{
    auto form = createForm<TFormParticipantCompetition>();
    form->init(sNumec, sEleve, nLicenceId, hub);
    return form->ShowModal() == mrOk;
}

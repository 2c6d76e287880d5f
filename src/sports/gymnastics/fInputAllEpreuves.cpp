/*
 * Shows one gymnast's qualification scores as editable rows and gives the changed ones back to the
 * caller. The rows go from the model into the list's nodes when the dialog is filled. From then on
 * the cell editor reads and writes the node's record, so the result is gathered from the nodes and
 * not from the model's rows. The model still decides which rows may be edited, why one is refused
 * and which have later-round scores. Filling comes before the modal run, and the result is read
 * after it.
 */
#include "sports/gymnastics/fInputAllEpreuves.h"

#include "core/uDialogService.h"
#include "ui/uThemes.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

int TInputAllPerformanceEditLink::marque()
{
    // A node without a record reads as 0, the same value as a score of 0.
    const auto *r = TVirtualStringTree::GetNodeData<rInputAllEpreuves>(FNode);
    return r ? r->performances.updated : 0;
}

void TInputAllPerformanceEditLink::setMarque(int nValeur)
{
    // Writes straight into the record held by the node; model.rows is left as it was filled.
    if (auto *r = TVirtualStringTree::GetNodeData<rInputAllEpreuves>(FNode))
        r->performances.updated = nValeur;
}

TFormInputAllEpreuves::TFormInputAllEpreuves(QWidget *parent) : TFormListBaseTools(parent)
{
    setObjectName(QStringLiteral("FormInputAllEpreuves"));
    setWindowTitle(replaceCaptionMarker(
        QStringLiteral("<APP_NAME> - Saisie de performance de QUALIFICATION pour l'ensemble des épreuves de l'élève"),
        false, QString()));
    auto *layout = new QVBoxLayout(this);
    lblEleve = new QLabel(this);
    lblEleve->setObjectName(QStringLiteral("lblEleve"));
    QFont f = lblEleve->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    lblEleve->setFont(f);
    layout->addWidget(lblEleve);

    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    vstListe->AddColumn(QStringLiteral("Compétition"));
    vstListe->AddColumn(QStringLiteral("Performance du tour de qualification"));
    vstListe->SetHeaderVisible(true);
    vstListe->SetDefaultNodeHeight(34);
    layout->addWidget(vstListe, 1);

    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    addButtonBar(layout, {}, {btnClose});
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });

    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) -> QString {
        const auto *r = TVirtualStringTree::GetNodeData<rInputAllEpreuves>(node);
        return r ? TRgInputAllEpreuves::text(*r, column) : QString();
    };
    // The column is ignored, so a row has one background across its whole width. The colour from
    // rowBackground also selects its odd-row partner; an invalid colour matches neither test and
    // leaves the cell unpainted.
    vstListe->OnBeforeCellPaint = [this](TVirtualStringTree *, QPainter &p, PVirtualNode node, int, const QRect &rect) {
        const auto *r = TVirtualStringTree::GetNodeData<rInputAllEpreuves>(node);
        const QColor c = r ? rowBackground(*r) : QColor();
        if (c == redColor())
            fillCellWithColor(vstListe, node, p, redColor(), redOddColor(), rect);
        else if (c == orangeColor())
            fillCellWithColor(vstListe, node, p, orangeColor(), orangeOddColor(), rect);
    };
    // Only the score text turns bold dark red for a state; the competition column keeps its normal
    // font.
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &p, PVirtualNode node, int column) {
        const auto *r = TVirtualStringTree::GetNodeData<rInputAllEpreuves>(node);
        if (r && r->etat != 0 && column == 1)
            fontCellWithColorAndStyle(p, redDarkColor(), fsBold);
    };
    // Column 0 is never editable, whatever the model allows for the row.
    vstListe->OnEditing = [this](TVirtualStringTree *, PVirtualNode node, int column, bool &allowed) {
        const auto *r = TVirtualStringTree::GetNodeData<rInputAllEpreuves>(node);
        allowed = r && column == 1 && model.canEdit(*r);
    };
    // Each edit gets its own link, given the score entry of that row's apparatus before it is
    // handed to the list.
    vstListe->OnCreateEditor = [this](TVirtualStringTree *, PVirtualNode node, int) -> IVTEditLinkPtr {
        auto link = std::make_shared<TInputAllPerformanceEditLink>();
        if (const auto *r = TVirtualStringTree::GetNodeData<rInputAllEpreuves>(node))
            link->saisie = gymnastiqueSaisieNote(r->epreuve.nom);
        initEditLink(link.get());
        return link;
    };
    vstListe->OnEdited = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        vstListe->InvalidateNode(node);
        editNextNode(node, column);
    };
    // A double-click on either column opens the score in column 1; one that hits no node does
    // nothing.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int) {
        const auto *r = node ? TVirtualStringTree::GetNodeData<rInputAllEpreuves>(node) : nullptr;
        if (!r)
            return;
        // a cell that cannot be typed in says why rather than stay still
        if (const QString refus = model.refus(*r); !refus.isEmpty())
            ShowMessage(refus);
        else
            editNode(node, 1);
    };
    resize(700, 450);
}

std::vector<rInputAllEpreuves> TFormInputAllEpreuves::display(const TInscriptions &inscriptions,
                                                              const QString &sEleveNumec, const QString &sLabel)
{
    // ShowModal returns only once the dialog is closed, so result() sees the final records while
    // the form still exists.
    auto form = createForm<TFormInputAllEpreuves>();
    form->fill(inscriptions, sEleveNumec, sLabel);
    form->ShowModal();
    return form->result();
}

void TFormInputAllEpreuves::fill(const TInscriptions &inscriptions, const QString &sEleveNumec, const QString &sLabel)
{
    eleveNumec = sEleveNumec;
    lblEleve->setText(sLabel);
    model.fill(inscriptions, sEleveNumec);
    // The old nodes are cleared inside the update block, so a second fill replaces the rows
    // instead of adding to them.
    vstListe->BeginUpdate();
    vstListe->Clear();
    for (const rInputAllEpreuves &r : model.rows)
        vstListe->SetMultiLine(vstListe->AddChild(nullptr, r), true);
    vstListe->EndUpdate();
}

// The state is tested first: a row with both a state and later-round scores is red, not orange.
QColor TFormInputAllEpreuves::rowBackground(const rInputAllEpreuves &row) const
{
    if (row.etat != 0)
        return redColor();
    if (model.hasFinalePerformances(row))
        return orangeColor();
    return {};
}

std::vector<rInputAllEpreuves> TFormInputAllEpreuves::result() const
{
    if (!FClosedWithFermer)
        return {};
    // the edited scores live in the list's records
    TRgInputAllEpreuves edited;
    // Copies each node's record into a temporary model so that its changed() can pick the rows to
    // return; the form's own model is not touched.
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        edited.rows.push_back(*TVirtualStringTree::GetNodeData<rInputAllEpreuves>(n));
    return edited.changed();
}

void TFormInputAllEpreuves::btnCloseClick()
{
    cancelEditNode();
    // Must be set before the dialog closes, because result() tests it as soon as the modal run
    // ends. Closing the window another way does not pass here and leaves it false.
    FClosedWithFermer = true;
    setModalResult(mrOk);
    close();
}

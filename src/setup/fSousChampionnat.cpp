/*
 * Lets the user pick one sub-championship from a list and turns the way the window was left into a
 * result. select() runs the whole sequence: init() stores the request and fills the list,
 * ShowModal() waits, and answer() combines the modal result with the focused row. When the choice
 * is mandatory, the "none" and close buttons are hidden, and closeEvent() and done() both consult
 * CanCancelForm() before letting the window go.
 */
#include "setup/fSousChampionnat.h"

#include "core/uDialogService.h"
#include "core/uSession.h"
#include "platform/TextOrder.h"
#include "ui/uThemes.h"
#include "ui/uVirtualTreeSink.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

TFormSousChampionnat::TFormSousChampionnat(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Gestion des sous-championnats"));
    auto *layout = new QVBoxLayout(this);
    lblMessage = new QLabel(this);
    lblMessage->setWordWrap(true);
    layout->addWidget(lblMessage);
    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Nom"), 100);
    vstListe->SetHeaderClickSorts(true);
    // In debug mode the identifier follows the name: a row named "Nord" with identifier 12 reads
    // "Nord[!12!]". Sorting uses the bare name in both modes.
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int) {
        const rSousChampionnat *s = TVirtualStringTree::GetNodeData<rSousChampionnat>(node);
        return igSession.mode_debug ? s->nom + QStringLiteral("[!%1!]").arg(s->identifiant) : s->nom;
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int) {
        return compareTextOrder(TVirtualStringTree::GetNodeData<rSousChampionnat>(a)->nom,
                                TVirtualStringTree::GetNodeData<rSousChampionnat>(b)->nom);
    };
    // Bold marks the sub-championship the caller started from; nothing is marked if its id is not
    // in the list.
    vstListe->OnPaintText = [this](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int) {
        if (TVirtualStringTree::GetNodeData<rSousChampionnat>(node)->identifiant == request.original_id)
            fontCellWithColorAndStyle(painter, blackColor(), fsBold);
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode, int) { setModalResult(mrOk); };
    layout->addWidget(vstListe, 1);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnAucun = new QPushButton(QStringLiteral("Aucun sous championnat"), this);
    btnSelectionner = new QPushButton(QStringLiteral("Sélectionner"), this);
    addButtonBar(layout, {btnAucun}, {btnSelectionner, btnFermer});
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnAucun, &QPushButton::clicked, this, [this] { setModalResult(mrIgnore); });
    // Without a focused row the click is ignored, so this button cannot produce mrOk with nothing
    // chosen.
    connect(btnSelectionner, &QPushButton::clicked, this, [this] {
        if (focusedRow())
            setModalResult(mrOk);
    });
}

// Must run before the window is shown: painting, closing and the answer all read the request
// stored here. An empty message hides its label.
void TFormSousChampionnat::init(int nOriginalId, int nCompetitionId, bool bObligatoire, const QString &sMessage)
{
    request.original_id = nOriginalId;
    request.competition_id = nCompetitionId;
    request.obligatoire = bObligatoire;
    btnAucun->setVisible(!bObligatoire);
    btnFermer->setVisible(!bObligatoire);
    lblMessage->setText(sMessage);
    lblMessage->setVisible(!sMessage.isEmpty());
    fillData();
}

void TFormSousChampionnat::fillData()
{
    vstListe->Clear();
    TVirtualTreeSink<rSousChampionnat> sink(*vstListe);
    sink.beginUpdate();
    for (const rSousChampionnat &s : sousChampionnatsListe(request.competition_id))
        sink.addNode(s);
    sink.endUpdate();
}

const rSousChampionnat *TFormSousChampionnat::focusedRow() const
{
    PVirtualNode node = vstListe->FocusedNode();
    return node ? TVirtualStringTree::GetNodeData<rSousChampionnat>(node) : nullptr;
}

// Reads the focused row, so it must be called while the form and its tree still exist, as select()
// does.
recSousChampionnatResult TFormSousChampionnat::answer(int nModal) const
{
    return sousChampionnatReponse(nModal, focusedRow(), request.obligatoire);
}

bool TFormSousChampionnat::CanCancelForm()
{
    // a mandatory choice is left only with a row, unless there is nothing to choose
    return !request.obligatoire || focusedRow() || !vstListe->GetFirst();
}

// Ignoring the event keeps the window open when a mandatory choice has no row yet.
void TFormSousChampionnat::closeEvent(QCloseEvent *event)
{
    if (!CanCancelForm()) {
        event->ignore();
        return;
    }
    TFormListBaseTools::closeEvent(event);
}

// Applies the same rule to results that arrive without a close event. mrOk passes untested; any
// other result is dropped while CanCancelForm() refuses.
void TFormSousChampionnat::done(int r)
{
    if (r != mrOk && !CanCancelForm())
        return;
    TFormListBaseTools::done(r);
}

recSousChampionnatResult TFormSousChampionnat::select(int nOriginalId, int nCompetitionId, bool bObligatoire,
                                                      const QString &sMessage)
{
    auto form = createForm<TFormSousChampionnat>();
    form->init(nOriginalId, nCompetitionId, bObligatoire, sMessage);
    const int modal = form->ShowModal();
    return form->answer(modal);
}

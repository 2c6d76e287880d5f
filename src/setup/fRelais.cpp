/*
 * Runs the window that lists the relays of one event, either to manage them or to let the caller
 * choose one. Both entry points create the form, call init() and run it modally; init() creates
 * the list object that every command relies on. Adding, deleting and editing members go through
 * that object or a further window, after which fillData() reads everything again and rebuilds the
 * nodes. In selection mode, answer() turns the modal result and the focused row into the value
 * returned.
 */
#include "setup/fRelais.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "setup/fRelaisMembres.h"
#include "setup/uBarreSelectionNouveau.h"
#include "setup/uParticipants.h"
#include "ui/fAssociations.h"
#include "ui/uThemes.h"
#include "ui/uVirtualTreeSink.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormRelais::TFormRelais(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Gestion des relais"));
    auto *layout = new QVBoxLayout(this);
    lblTitre = new QLabel(this);
    layout->addWidget(lblTitre);
    EditFilter = new QLineEdit(this);
    EditFilter->setPlaceholderText(QStringLiteral("Filtrer les données"));
    EditFilter->setClearButtonEnabled(true);
    layout->addWidget(EditFilter);
    vstListe = new TVirtualStringTree(this);
    // The positions of these headers must match the COL_ constants and the column numbers that
    // TRelaisListe handles in cellText() and compare().
    for (const char *header : {"Nom", "Nombre de membres", "Genre"})
        vstListe->AddColumn(QString::fromUtf8(header), 100);
    vstListe->SetColumnAlignment(COL_MEMBRES, Qt::AlignCenter);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->SetHeaderClickSorts(true);
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        return TRelaisListe::cellText(*TVirtualStringTree::GetNodeData<rRelaisLigne>(node), column);
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return TRelaisListe::compare(*TVirtualStringTree::GetNodeData<rRelaisLigne>(a),
                                     *TVirtualStringTree::GetNodeData<rRelaisLigne>(b), column);
    };
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        // the verdict was made by the fill, not by the paint
        if (column == COL_RELAIS && !TVirtualStringTree::GetNodeData<rRelaisLigne>(node)->correct)
            fontCellWithColorAndStyle(painter, redDarkColor(), fsBold);
    };
    // A double click opens the members in both modes; it does not choose the relay, even when the
    // window was opened for a selection.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode, int) { membresClick(); };
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(vstListe, 1);

    PopupMenu = new QMenu(this);
    MnuMembres = PopupMenu->addAction(QStringLiteral("Voir les membres du relais..."));
    MnuCopier = PopupMenu->addAction(QStringLiteral("Copier le nom du relais dans le presse papier"));
    MnuCopier->setVisible(false); // no command behind it
    MnuSupprimer = PopupMenu->addAction(QStringLiteral("Supprimer le relais..."));
    connect(MnuMembres, &QAction::triggered, this, [this] { membresClick(); });
    connect(MnuSupprimer, &QAction::triggered, this, [this] { supprimerClick(); });
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu->popup(vstListe->viewport()->mapToGlobal(pos)); });

    addBarreSelectionNouveau(this, layout, QStringLiteral("Nouveau relais :"), QStringLiteral("Aucun"),
                             QStringLiteral("Sélectionner le relais"));
    connect(EditFilter, &QLineEdit::textChanged, this, [this] { FilterRecords(); });
}

TFormRelais::~TFormRelais() = default;

// Must run before any command, since it creates liste. The selection buttons are shown only when
// the caller expects an answer.
void TFormRelais::init(int nCompetitionId, int nEpreuveId, const QString &sCompetition, const QString &sEpreuve,
                       bool bSelect)
{
    // The window can be opened without the participants hub; the list object then receives a null
    // pointer in place of the inscriptions.
    TInscriptions *inscriptions = openParticipantsHub() ? openParticipantsHub()->inscriptions() : nullptr;
    liste = std::make_unique<TRelaisListe>(inscriptions, nCompetitionId, nEpreuveId, sCompetition, sEpreuve);
    lblTitre->setText(sCompetition + QStringLiteral(" - ") + sEpreuve);
    btnSelectionner->setVisible(bSelect);
    btnAucun->setVisible(bSelect);
    fillData();
}

void TFormRelais::InitAssociationRelais(const QString &sNumec, const QString &sSigle)
{
    // An empty number leaves the current association as it was, so a selection that returns
    // nothing does not erase an earlier choice.
    if (sNumec.isEmpty() || isEmptyValue(sNumec))
        return;
    associationNumec = sNumec;
    associationSigle = sSigle;
    btnAssociation->setText(sSigle);
    btnAssociation->setProperty("tag", 1);
}

// Reads the relays again and replaces all nodes, so pointers obtained from focusedRow() must not
// be used after it. The filter is applied last because new nodes start unfiltered.
void TFormRelais::fillData()
{
    liste->fillData();
    vstListe->Clear();
    TVirtualTreeSink<rRelaisLigne> sink(*vstListe, [this](PVirtualNode n) { vstListe->SetMultiLine(n, true); });
    sink.beginUpdate();
    for (const rRelaisLigne &row : liste->rows)
        sink.addNode(row);
    sink.endUpdate();
    FilterRecords();
}

void TFormRelais::FilterRecords()
{
    // Accents are removed from the typed text before the search in the relay's name. An empty text
    // shows every row.
    const QString text = SupprimeAccents(EditFilter->text().trimmed());
    vstListe->BeginUpdate();
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node))
        vstListe->SetVisible(
            node, text.isEmpty() ||
                      filterRecordsContainsText(TVirtualStringTree::GetNodeData<rRelaisLigne>(node)->relai.nom, text));
    vstListe->EndUpdate();
}

// Points into the data of the focused node, or is null without focus. It holds only until the list
// is next cleared.
const rRelaisLigne *TFormRelais::focusedRow() const
{
    PVirtualNode node = vstListe->FocusedNode();
    return node ? TVirtualStringTree::GetNodeData<rRelaisLigne>(node) : nullptr;
}

void TFormRelais::btnAjouterClick()
{
    // An empty message means success. On failure the text is shown and the list is left as it is,
    // with the number and association still in place for another try.
    const QString message = liste->ajouterRelais(associationNumec, associationSigle, edtNumero->value());
    if (!message.isEmpty()) {
        ShowMessage(message);
        return;
    }
    fillData();
}

void TFormRelais::btnAssociationClick()
{
    const rNumecValue a = TFormAssociations::select();
    InitAssociationRelais(a.numec, a.value2);
}

void TFormRelais::supprimerClick()
{
    const rRelaisLigne *row = focusedRow();
    if (!row)
        return;
    // As for adding, an empty message means that the relay is gone. row is not used after
    // fillData(), which destroys its node.
    const QString message = liste->supprimerRelais(*row);
    if (!message.isEmpty()) {
        ShowMessage(message);
        return;
    }
    fillData();
}

void TFormRelais::membresClick()
{
    const rRelaisLigne *row = focusedRow();
    if (!row)
        return;
    // The copy keeps the values usable for the whole time the members window is open, whatever
    // happens to the node.
    const rRelai r = row->relai;
    TFormRelaisMembres::input(r.inscription.competition.id, r.inscription.epreuve.id, r.identifiant,
                              r.tessor_identifiant, r.nom, r.inscription.competition.lib, r.inscription.epreuve.lib);
    // The list is refilled however the window was closed, since the number of members and the
    // verdict that colours the name may have changed.
    fillData();
}

void TFormRelais::btnSelectionnerClick()
{
    // Without a focused row the window stays open, so mrOk set here always comes with a relay to
    // return.
    if (haveFocusedNode(vstListe))
        setModalResult(mrOk);
}

// Gives the chosen relay for mrOk, the "none" value for mrIgnore and the "cancelled" value for the
// rest, including mrOk when no row has the focus. Callers can thus tell a wish for no relay from a
// closed window.
rRelaisResult TFormRelais::answer(int nModal) const
{
    if (nModal == mrOk)
        if (const rRelaisLigne *row = focusedRow())
            return {row->relai.identifiant, row->relai.nom};
    return nModal == mrIgnore ? TRelaisListe::aucun() : TRelaisListe::annule();
}

void TFormRelais::display(int nCompetitionId, int nEpreuveId, const QString &sCompetition, const QString &sEpreuve)
{
    auto form = createForm<TFormRelais>();
    form->init(nCompetitionId, nEpreuveId, sCompetition, sEpreuve, false);
    form->ShowModal();
}

rRelaisResult TFormRelais::select(int nCompetitionId, int nEpreuveId, const QString &sCompetition,
                                  const QString &sEpreuve, const QString &sAssociationNumec,
                                  const QString &sAssociationSigle)
{
    auto form = createForm<TFormRelais>();
    form->init(nCompetitionId, nEpreuveId, sCompetition, sEpreuve, true);
    // The filter starts on the association's short name, so its relays come up first; the user can
    // clear it to see the others. Setting the text runs FilterRecords() through textChanged, on
    // the rows that init() has just loaded.
    form->EditFilter->setText(sAssociationSigle);
    form->InitAssociationRelais(sAssociationNumec, sAssociationSigle);
    // The answer is read while the form still exists, because it comes from the focused node of
    // its list.
    return form->answer(form->ShowModal());
}

/*
 * Lists the entries that may be added to a team or a relay and lets the user tick them. The
 * display call writes the target and the filters into the picker, fillData asks the picker for its
 * rows and makes one node for each, and the clicks change the picker's selection. The button then
 * has the picker apply that selection through the hub. The ticks live in the picker and not in the
 * nodes, so the grid has to be repainted after a change.
 */
#include "setup/fMembres.h"

#include "core/uDialogService.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uKindSetup.h"
#include "setup/uParticipants.h"
#include "ui/uShellPictures.h"
#include "ui/uVirtualTreeSink.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

TFormMembres::TFormMembres(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Liste des participants"));
    auto *layout = new QVBoxLayout(this);
    EditFilter = new QLineEdit(this);
    EditFilter->setPlaceholderText(QStringLiteral("Filtrer les données"));
    EditFilter->setClearButtonEnabled(true);
    layout->addWidget(EditFilter);
    vstListe = new TVirtualStringTree(this);
    // Read once and captured by the text callback, so the column title and the cell contents agree
    // for the life of the window.
    const bool sousChampionnats = igCurrentChampionnat.haveSousChampionnatAccess();
    for (const QString &header :
         {QStringLiteral("Dossard"), QStringLiteral("Genre"), QStringLiteral("Elève"),
          sousChampionnats ? QStringLiteral("Association / Sous-Championnat") : QStringLiteral("Association"),
          QStringLiteral("Compétition"), QStringLiteral("Sélection")})
        vstListe->AddColumn(header, 100);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->SetHeaderClickSorts(true);
    vstListe->OnGetText = [sousChampionnats](TVirtualStringTree *, PVirtualNode node, int column) {
        return TMembresPicker::cellText(*TVirtualStringTree::GetNodeData<rMembre>(node), column, sousChampionnats);
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return TMembresPicker::compare(*TVirtualStringTree::GetNodeData<rMembre>(a),
                                       *TVirtualStringTree::GetNodeData<rMembre>(b), column);
    };
    // Draws what is not text: the gender icon, where any short label other than "G" gets the "F"
    // picture, and the tick box, whose state is asked from the picker at each paint.
    vstListe->OnAfterCellPaint = [this](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                        const QRect &rect) {
        const rMembre *m = TVirtualStringTree::GetNodeData<rMembre>(node);
        if (column == COL_MEMBRE_GENRE)
            DrawCenterGenreIcon(ImageList_Icon_16x16(),
                                m->genre_libelle_court == QStringLiteral("G") ? QStringLiteral("G")
                                                                              : QStringLiteral("F"),
                                painter, rect);
        else if (column == COL_MEMBRE_SELECT)
            painter.drawText(rect, Qt::AlignCenter,
                             picker.isSelected(*m) ? QStringLiteral("\u2611") : QStringLiteral("\u2610"));
    };
    vstListe->OnNodeClick = [this](TVirtualStringTree *, PVirtualNode, int column) {
        if (column == COL_MEMBRE_SELECT)
            toggleFocused();
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode, int) { toggleFocused(); };
    layout->addWidget(vstListe, 1);
    chkCocherTout = new QCheckBox(QStringLiteral("Cocher toutes les compétitions/épreuves du membre"), this);
    chkDecocherTout = new QCheckBox(QStringLiteral("Décocher toutes les compétitions/épreuves du membre"), this);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnSelectionner = new QPushButton(QStringLiteral("Sélectionner les membres"), this);
    addButtonBar(layout, {chkCocherTout, chkDecocherTout}, {btnSelectionner, btnFermer});
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnSelectionner, &QPushButton::clicked, this, [this] { btnSelectionnerClick(); });
    connect(EditFilter, &QLineEdit::textChanged, this, [this](const QString &text) {
        const QString t = text.trimmed();
        // A single character is ignored and the previous filter stays: typing "Du" filters at the
        // second letter, and going back to "D" leaves the "Du" result. Clearing the field runs the
        // filter again.
        if (t.isEmpty() || t.size() > 1)
            FilterRecords();
    });
}

void TFormMembres::fillData()
{
    // Cleared before the hub is tested, so that without a hub or its entries the list is left
    // empty and not stale.
    vstListe->Clear();
    TParticipantsHub *hub = openParticipantsHub();
    if (!hub || !hub->inscriptions())
        return;
    picker.fillData(*hub->inscriptions());
    // Multi-line is set on each node as it is added, because the cells hold more than one line of
    // text.
    TVirtualTreeSink<rMembre> sink(*vstListe, [this](PVirtualNode n) { vstListe->SetMultiLine(n, true); });
    sink.beginUpdate();
    for (const rMembre &m : picker.rows)
        sink.addNode(m);
    sink.endUpdate();
    // The two "all events" boxes are offered for a team only, and only when the configuration
    // allows it. In relay mode they stay hidden.
    const bool equipe = picker.request.mode == mm_Equipe && currentKindSetup().participants.equipeCocherTout;
    chkCocherTout->setVisible(equipe);
    chkDecocherTout->setVisible(equipe);
}

void TFormMembres::FilterRecords()
{
    vstListe->BeginUpdate();
    // Nodes are hidden, not removed, so the picker's rows and ticks are untouched by the filter
    // and a ticked member can be out of sight.
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node))
        vstListe->SetVisible(
            node, TMembresPicker::matchesFilter(*TVirtualStringTree::GetNodeData<rMembre>(node), EditFilter->text()));
    vstListe->EndUpdate();
}

void TFormMembres::toggleFocused()
{
    PVirtualNode node = vstListe->FocusedNode();
    if (!node)
        return;
    // A hidden box counts as unticked, whatever its stored state, so these options cannot act
    // where they are not offered.
    picker.toggle(*TVirtualStringTree::GetNodeData<rMembre>(node),
                  chkCocherTout->isVisible() && chkCocherTout->isChecked(),
                  chkDecocherTout->isVisible() && chkDecocherTout->isChecked());
    // The whole grid is repainted, not just the focused row, since ticking with "all events" can
    // change other rows of the same member.
    vstListe->Invalidate();
}

void TFormMembres::btnSelectionnerClick()
{
    TParticipantsHub *hub = openParticipantsHub();
    if (!hub)
        return;
    // In team mode a row must have the focus, even if members are already ticked; otherwise the
    // click does nothing and the window stays open.
    if (picker.request.mode == mm_Equipe && !vstListe->FocusedNode())
        return;
    QStringList feedback;
    // Feedback is collected in all modes but shown for relays only. It does not hold back the
    // closing: the result is mrOk in either case.
    picker.valider(*hub, &feedback);
    if (picker.request.mode == mm_Relais && !feedback.isEmpty())
        displayFeedbacks(QStringLiteral("ajout_membres_relais"), &feedback);
    setModalResult(mrOk);
}

bool TFormMembres::display(int nEquipeId, int nEquipeTessorId, const QString &sEquipeNom, int nRelaisId,
                           int nRelaisTessorId, const QString &sRelaisNom, int nSousChampionnatId,
                           const QString &sSousChampionnatNom, int nFilterCompetitionId, int nFilterEpreuveId,
                           const QString &, enumModeMembre mode)
{
    auto form = createForm<TFormMembres>();
    // The request and both filters must be set before fillData, which reads the mode and builds
    // the rows from the picker.
    auto &r = form->picker.request;
    r.mode = mode;
    r.equipe = {nEquipeId, sEquipeNom, nEquipeTessorId};
    r.relais = {nRelaisId, sRelaisNom, nRelaisTessorId};
    r.sous_championnat = {nSousChampionnatId, sSousChampionnatNom};
    form->picker.nFilterCompetitionId = nFilterCompetitionId;
    form->picker.nFilterEpreuveId = nFilterEpreuveId;
    form->fillData();
    return form->ShowModal() == mrOk;
}

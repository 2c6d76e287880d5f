/*
 * Shows the days of one event in a grid, either to pick one or to consult them, and lets the start
 * time of a day be edited from its cell. The static calls create the form, setup stores the keys
 * and the mode and then fills the grid, and the modal result decides what goes back to the caller.
 * Painting, cell text and double clicks all read the rJournee held by the node, and
 * bJourneeUnique, set by each fill, changes how the time column reads and reacts.
 */
#include "setup/fJournees.h"

#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uGetTextTools.h"
#include "setup/fDebutDateHeure.h"
#include "ui/uThemes.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

TFormJournees::TFormJournees(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Liste des journées de l'épreuve pour la compétition"));
    auto *layout = new QVBoxLayout(this);
    vstListe = new TVirtualStringTree(this);
    for (const char *h : {"Numéro", "Début", "Fin", "Inscriptions", "Localisation", "Horaire"})
        vstListe->AddColumn(QString::fromUtf8(h), 100);
    vstListe->SetDefaultNodeHeight(40);
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        return cellText(node, column);
    };
    // Greys the "Aucun inscrit" text of a day that has no entries.
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        const rJournee *j = TVirtualStringTree::GetNodeData<rJournee>(node);
        if (column == col_Inscriptions && j->nb_inscrits == 0)
            painter.setPen(QColor(128, 128, 128));
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        vstListeDblClick(node, column);
    };
    layout->addWidget(vstListe, 1);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnSelectionner = new QPushButton(QStringLiteral("Sélectionner la journée"), this);
    addButtonBar(layout, {btnFermer}, {btnSelectionner});
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnSelectionner, &QPushButton::clicked, this, [this] { btnSelectionnerClick(); });
    resize(900, 400);
}

void TFormJournees::setup(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, bool bSelect)
{
    FStructureNumec = sStructureNumec;
    FCompetitionId = nCompetitionId;
    FEpreuveId = nEpreuveId;
    FSelect = bSelect;
    // The button is hidden when consulting, but a double click still reaches btnSelectionnerClick,
    // which is why that method tests FSelect too.
    btnSelectionner->setVisible(bSelect);
    fill();
}

void TFormJournees::fill()
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    auto journees = TJournees::createWithParams(FStructureNumec, FCompetitionId, FEpreuveId);
    for (int i = 0; i < journees->list.count(); ++i)
        vstListe->AddChild(nullptr, journees->item(i)->data);
    // Set while repainting is held back, because cellText and the double click depend on it. With
    // one day the time column reads "Horaire de la compétition"; with three days, those without a
    // time read "Aucun horaire".
    bJourneeUnique = journees->list.count() == 1;
    vstListe->EndUpdate();
}

QString TFormJournees::cellText(PVirtualNode node, int column) const
{
    const rJournee *j = TVirtualStringTree::GetNodeData<rJournee>(node);
    if (!j)
        return {};
    // A null date gives an empty cell instead of a formatted null value.
    const auto date = [](TDateTime d) { return d.isNull() ? QString() : dateDisplay(d); };
    switch (column) {
    case col_Numero:
        return QString::number(j->numero);
    case col_Debut:
        return date(j->date_debut);
    case col_Fin:
        return date(j->date_fin);
    case col_Inscriptions:
        return j->nb_inscrits == 0 ? QStringLiteral("Aucun\r\ninscrit")
                                   : getTextTools_Nombre(j->nb_inscrits, QStringLiteral("inscrit"));
    case col_Localisation:
        // Without this test a day with no place would show a line break and a lone space.
        if (j->localisation.id == EMPTY_INT_ID)
            return {};
        return j->localisation.adresse + QStringLiteral("\r\n") + j->localisation.code_postal + QLatin1Char(' ') +
               j->localisation.ville;
    case col_Horaire:
        // A time stored on the day wins, even when the day is the only one; the two fallback texts
        // serve a null time.
        if (!j->horaire.isNull())
            return dateTimeDisplay(j->horaire);
        return bJourneeUnique ? QStringLiteral("Horaire de la compétition") : QStringLiteral("Aucun\r\nhoraire");
    default:
        return {};
    }
}

void TFormJournees::btnSelectionnerClick()
{
    // Covers both the button and the double click: nothing happens in consult mode or without a
    // focused row, and the window stays open.
    if (!FSelect || !haveFocusedNode(vstListe))
        return;
    const rJournee *j = TVirtualStringTree::GetNodeData<rJournee>(vstListe->FocusedNode());
    // The choice is copied into the form's own record before closing, since select reads it after
    // ShowModal returns.
    result.numero = j->numero;
    result.date_debut = j->date_debut;
    result.date_fin = j->date_fin;
    setModalResult(mrOk);
}

void TFormJournees::vstListeDblClick(PVirtualNode node, int column)
{
    // The time column opens the time editor instead of choosing the day, in both modes. Double
    // clicks on the other columns go on to the selection.
    if (column == col_Horaire) {
        // a single day takes the competition's time
        if (bJourneeUnique || !node)
            return;
        rJournee *j = TVirtualStringTree::GetNodeData<rJournee>(node);
        const resultFormDebutDateHeure r =
            TFormDebutDateHeure::inputJournee(FStructureNumec, FCompetitionId, FEpreuveId, j->numero, j->horaire);
        if (r.modalResult == mrOk) {
            // The node's record is updated in place and its row repainted, so the new time shows
            // without reading the days again and the focus is kept.
            j->horaire = r.dtDateHeure;
            vstListe->InvalidateNode(node);
        }
        return;
    }
    btnSelectionnerClick();
}

recJourneeData TFormJournees::select(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId)
{
    auto form = createForm<TFormJournees>();
    form->setup(sStructureNumec, nCompetitionId, nEpreuveId, true);
    // Any result other than mrOk returns a default record, so callers must test its number before
    // using the dates.
    if (form->ShowModal() != mrOk)
        return recJourneeData{};
    return form->result;
}

recJourneeData TFormJournees::selectCurrentChampionnat(int nCompetitionId, int nEpreuveId)
{
    return select(getCurrentStructure(), nCompetitionId, nEpreuveId);
}

void TFormJournees::display(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId)
{
    auto form = createForm<TFormJournees>();
    form->setup(sStructureNumec, nCompetitionId, nEpreuveId, false);
    form->ShowModal();
}

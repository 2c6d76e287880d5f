/*
 * Edits the parameters of the heats for one competition, event, day and round, in a modal form
 * over a parameter store owned by the caller. The entry line writes a value, the list shows what
 * the store holds, and the context menu or a double click acts on the focused row. Every write or
 * removal goes to the store first and then rebuilds the list from it, so the rows are only a copy
 * for display. setup must run before any of this, since it supplies the store and the four
 * identifiers.
 */
#include "sports/athletics/fAthlePleinAirSerieCfg.h"

#include "core/uDialogService.h"
#include "model/uCurrentChampionnatTools.h"
#include "rules/uTourSerieParametres.h"
#include "ui/uVirtualTreeSink.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Must match the order of the AddColumn calls, as the text and sort callbacks switch on these
// numbers.
enum { COL_SERIE = 0, COL_KEY = 1, COL_VALUE = 2 };

// Refers to the data inside the node, so the reference is good only until the list is next
// cleared. The node must not be null.
const recTourSerieParametres &serieRowOf(PVirtualNode node)
{
    return *TVirtualStringTree::GetNodeData<recTourSerieParametres>(node);
}

} // namespace

TFormAthlePleinAirSerieCfg::TFormAthlePleinAirSerieCfg(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Paramètres des séries"));
    auto *layout = new QVBoxLayout(this);
    lblCompetEpreuveTour = new QLabel(this);
    layout->addWidget(lblCompetEpreuveTour);

    auto *saisie = new QHBoxLayout;
    editNbMin = new QSpinBox(this);
    editNbMin->setRange(1, 9999);
    editNbMin->setValue(1);
    editNbMin->setPrefix(QStringLiteral("Série "));
    cbxKey = new QComboBox(this);
    edtValue = new QLineEdit(this);
    edtValue->setMaxLength(250);
    edtValue->setToolTip(QStringLiteral("Valeur du paramètre"));
    btnMemoriser = new QPushButton(QStringLiteral("Mémoriser"), this);
    saisie->addWidget(editNbMin);
    saisie->addWidget(cbxKey);
    saisie->addWidget(edtValue, 1);
    saisie->addWidget(btnMemoriser);
    layout->addLayout(saisie);
    // The button and the Enter key in the value field share one path, so a series of values can be
    // typed without the mouse.
    connect(btnMemoriser, &QPushButton::clicked, this, [this] { memoriser(); });
    connect(edtValue, &QLineEdit::returnPressed, this, [this] { memoriser(); });

    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Série"), 100);
    vstListe->AddColumn(QStringLiteral("Paramètre"), 200);
    vstListe->AddColumn(QStringLiteral("Valeur"), 200);
    vstListe->SetHeaderClickSorts(true);
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        const recTourSerieParametres &r = serieRowOf(node);
        switch (column) {
        case COL_SERIE:
            return QString::number(r.serie);
        case COL_KEY:
            return r.key;
        default:
            return r.value;
        }
    };
    // Heats compare as numbers, so 9 comes before 10. Keys and values compare as text, where "10"
    // comes before "9".
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        const recTourSerieParametres &ra = serieRowOf(a);
        const recTourSerieParametres &rb = serieRowOf(b);
        switch (column) {
        case COL_SERIE:
            return ra.serie < rb.serie ? -1 : (rb.serie < ra.serie ? 1 : 0);
        case COL_KEY:
            return QString::compare(ra.key, rb.key);
        default:
            return QString::compare(ra.value, rb.value);
        }
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode, int) { modifier(); };
    // Without this policy Qt does not emit customContextMenuRequested, and the menu connected
    // below would not open.
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(vstListe, 1);

    PopupMenu = new QMenu(this);
    MnuSupprimer = PopupMenu->addAction(QStringLiteral("Supprimer le paramètre..."));
    MnuModifier = PopupMenu->addAction(QStringLiteral("Modifier la valeur"));
    connect(MnuSupprimer, &QAction::triggered, this, [this] { supprimer(); });
    connect(MnuModifier, &QAction::triggered, this, [this] { modifier(); });
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu->popup(vstListe->viewport()->mapToGlobal(pos)); });

    Button1 = new QPushButton(QStringLiteral("Fermer"), this);
    addButtonBar(layout, {}, {Button1});
    connect(Button1, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
}

// Keeps the address of the store, not a copy, so the caller's object must outlive the form. The
// identifiers are set before fill because fill queries with them. A day number of 2 shows as "J2"
// in the title line.
void TFormAthlePleinAirSerieCfg::setup(TTourSerieParametres &parametres, int nCompetitionId,
                                       const QString &sJourneeDate, const QString &sEpreuve,
                                       const QString &sCompetition, int nTour, int nJourneeNumero, int nEpreuveId)
{
    FParametres = &parametres;
    FCompetitionId = nCompetitionId;
    FEpreuveId = nEpreuveId;
    FJourneeNumero = nJourneeNumero;
    FTour = nTour;
    lblCompetEpreuveTour->setText(sCompetition + QStringLiteral(" - ") + sEpreuve + QStringLiteral(" - J") +
                                  QString::number(nJourneeNumero) + QStringLiteral(" : ") + sJourneeDate +
                                  QStringLiteral(" - ") + getCurrentChampionnatTour(nTour));
    fill();
}

// Rebuilds both the key choice and the rows. Clearing the list ends the life of every row, so a
// pointer from focusedRow must not be used after this call. The heat number and the typed value
// are left alone.
void TFormAthlePleinAirSerieCfg::fill()
{
    cbxKey->clear();
    cbxKey->addItem(TSP_KEY_VENT);
    cbxKey->setCurrentIndex(0);
    vstListe->Clear();
    TVirtualTreeSink<recTourSerieParametres> sink(*vstListe);
    sink.beginUpdate();
    // One row for each key of each heat: a heat with two keys gives two rows, a heat without
    // values none. The round's identifiers are copied into each row so that supprimer can work
    // from the row alone.
    for (const auto &serie : FParametres->getKeysValues(FCompetitionId, FEpreuveId, FJourneeNumero, FTour))
        for (const auto &v : serie->values)
            sink.addNode({FCompetitionId, FEpreuveId, FJourneeNumero, FTour, serie->serie, v->key, v->value});
    sink.endUpdate();
}

// The heat number and key in the editors decide what is written, not the focused row. After
// modifier, changing the heat from 2 to 3 before storing therefore writes to heat 3 and removes
// nothing from heat 2.
void TFormAthlePleinAirSerieCfg::memoriser()
{
    try {
        FParametres->insertOrUpdate(FCompetitionId, FEpreuveId, FJourneeNumero, FTour, editNbMin->value(),
                                    cbxKey->currentText(), edtValue->text());
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("Erreur insertOrUpdate paramètre de série : ") + QString::fromUtf8(e.what()));
    }
    // Runs after a failure too, so the list shows what the store really holds and not what was
    // typed.
    fill();
}

// Null when no row has the focus; both callers test for it. The pointer leads into the tree and
// lasts until the next fill.
const recTourSerieParametres *TFormAthlePleinAirSerieCfg::focusedRow() const
{
    PVirtualNode node = vstListe->FocusedNode();
    return node ? &serieRowOf(node) : nullptr;
}

void TFormAthlePleinAirSerieCfg::modifier()
{
    const recTourSerieParametres *r = focusedRow();
    if (!r)
        return;
    editNbMin->setValue(r->serie);
    // findText gives -1 for a key that is not in the list; max turns that into 0, the first entry,
    // so the box is never left without a selection.
    cbxKey->setCurrentIndex(std::max(0, cbxKey->findText(r->key)));
    edtValue->setText(r->value);
}

void TFormAthlePleinAirSerieCfg::supprimer()
{
    const recTourSerieParametres *r = focusedRow();
    // The row is tested first, so no question appears without one. No is the default button, and
    // any answer other than Yes leaves the store untouched.
    if (!r || MessageDlg(QStringLiteral("Souhaitez-vous supprimer ce paramètre ?"), mtConfirmation, {mbYes, mbNo},
                         mbNo) != mrYes)
        return;
    try {
        FParametres->remove(r->competition_id, r->epreuve_id, r->journee_numero, r->tour, r->serie, r->key);
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("Erreur suppression paramètre de série : ") + QString::fromUtf8(e.what()));
    }
    fill();
}

// Blocks until the form is closed. Nothing is returned, because changes have already gone into
// parametres by then.
void TFormAthlePleinAirSerieCfg::input(TTourSerieParametres &parametres, int nCompetitionId,
                                       const QString &sJourneeDate, const QString &sEpreuve,
                                       const QString &sCompetition, int nTour, int nJourneeNumero, int nEpreuveId)
{
    auto form = createForm<TFormAthlePleinAirSerieCfg>();
    form->setup(parametres, nCompetitionId, sJourneeDate, sEpreuve, sCompetition, nTour, nJourneeNumero, nEpreuveId);
    form->ShowModal();
}

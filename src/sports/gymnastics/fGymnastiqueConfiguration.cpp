/*
 * Builds and runs the settings window of a gymnastics championship. FormCreate fills the
 * competition list, then the stored settings, then the limits a given kind of championship puts on
 * them; btnSaveClick goes the other way, reading the controls through screenConfiguration before
 * it saves the sponsors. The derived windows change this path by overriding virtual methods that
 * the shared code calls in a fixed order. The number of rounds stays outside it: MnuTourClick
 * stores it at once, so closing the window without saving does not undo it.
 */
#include "sports/gymnastics/fGymnastiqueConfiguration.h"

#include "core/aChampionnatsParametres.h"
#include "core/uDialogService.h"
#include "printing/frSponsors.h"
#include "rules/rgSortCompetitions.h"
#include "sports/gymnastics/rules/rgGymnastique.h"
#include "ui/uShellPictures.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// These numbers must follow the order of the AddColumn calls in the constructor, since texts,
// icons and sorting all pick their column by them.
enum { COL_COMPETITION = 0, COL_GENRE = 1, COL_CATEGORIES = 2 };

// The spin box brings a value outside 0 to 100 back to the nearest limit, so a stored 120 would
// show as 100.
QSpinBox *upDown(QWidget *parent, const char *name)
{
    auto *s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(0, 100);
    return s;
}

} // namespace

// Only builds and connects the controls. Loading is left to FormCreate, because a virtual call
// made from this constructor would run the base version and miss the derived window's override.
TFormGymnastiqueConfiguration::TFormGymnastiqueConfiguration(QWidget *parent) : TFormListBaseTools(parent)
{
    setObjectName(QStringLiteral("FormGymnastiqueConfiguration"));
    auto *layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    auto *page = new QWidget(PageControl);
    auto *pageLayout = new QVBoxLayout(page);

    auto *equipes = new QGroupBox(QStringLiteral(" Gestion des équipes : "), page);
    auto *equipesLayout = new QVBoxLayout(equipes);
    // The four buttons share the group box as parent, which makes Qt treat them as one exclusive
    // group: checking one unchecks the others, and loadParams relies on it.
    rbtnAuto = new QRadioButton(QStringLiteral("Equipes Automatiques en fonction des résultats"), equipes);
    rbtnEquipe = new QRadioButton(QStringLiteral("Equipes formées"), equipes);
    rbtnEquipeAuto = new QRadioButton(QStringLiteral("Equipes formées et Automatiques"), equipes);
    rbtnEquipeNone = new QRadioButton(QStringLiteral("Championnat INDIVIDUEL UNIQUEMENT"), equipes);
    for (QRadioButton *b : {rbtnAuto, rbtnEquipe, rbtnEquipeAuto, rbtnEquipeNone})
        equipesLayout->addWidget(b);
    auto *tailles = new QFormLayout;
    UpDownNbParEquipeMin = upDown(equipes, "UpDownNbParEquipeMin");
    UpDownNbParEquipeMax = upDown(equipes, "UpDownNbParEquipeMax");
    tailles->addRow(QStringLiteral("Nombre d'élèves minimum par équipe :"), UpDownNbParEquipeMin);
    tailles->addRow(QStringLiteral("Nombre d'élèves maximum par équipes :"), UpDownNbParEquipeMax);
    equipesLayout->addLayout(tailles);
    pageLayout->addWidget(equipes);

    vstListe = new TVirtualStringTree(page);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    vstListe->AddColumn(QStringLiteral("Compétition"), 420);
    vstListe->AddColumn(QStringLiteral("Genre"), 60);
    vstListe->AddColumn(QStringLiteral("Categories"), 200);
    vstListe->SetHeaderVisible(true);
    vstListe->SetHeaderClickSorts(true);
    // The rows are high because cellText puts the identifiers on a second line.
    vstListe->SetDefaultNodeHeight(34);
    pageLayout->addWidget(vstListe, 1);
    PopupMnuTours = new QMenu(this);
    MnuSerie = PopupMnuTours->addAction(QStringLiteral("Séries"));
    MnuFinale = PopupMnuTours->addAction(QStringLiteral("Séries + Finale"));
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMnuTours->popup(vstListe->viewport()->mapToGlobal(p)); });
    // The argument is the number of rounds as it is stored: 0 for the series alone, 1 for series
    // and final.
    connect(MnuSerie, &QAction::triggered, this, [this] { MnuTourClick(0); });
    connect(MnuFinale, &QAction::triggered, this, [this] { MnuTourClick(1); });
    PageControl->addTab(page, QStringLiteral("Configuration"));

    FrameSponsors = new TFrameSponsors(PageControl);
    PageControl->addTab(FrameSponsors, QStringLiteral("Sponsors"));
    layout->addWidget(PageControl, 1);

    btnSave = new QPushButton(QStringLiteral("Enregistrer la configuration"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    addButtonBar(layout, {}, {btnClose, btnSave});
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });

    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) -> QString {
        const auto *l = TVirtualStringTree::GetNodeData<rLigne>(node);
        return l ? cellText(*l, column) : QString();
    };
    // cellText returns nothing for the genre column; its icon is drawn here, once the cell itself
    // has been painted.
    vstListe->OnAfterCellPaint = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                    const QRect &rect) {
        const auto *l = TVirtualStringTree::GetNodeData<rLigne>(node);
        if (l && column == COL_GENRE)
            DrawCenterGenreIcon(ImageList_Icon_16x16(), l->competition.genres_lib, painter, rect);
    };
    // The competition column sorts on the row's sort key, not on the text displayed, so its order
    // can differ from the alphabetical one.
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        const auto *x = TVirtualStringTree::GetNodeData<rLigne>(a);
        const auto *y = TVirtualStringTree::GetNodeData<rLigne>(b);
        switch (column) {
        case COL_GENRE:
            return QString::compare(x->competition.genres_lib, y->competition.genres_lib);
        case COL_CATEGORIES:
            return QString::compare(x->competition.groupes, y->competition.groupes);
        default:
            return QString::compare(x->sort, y->sort);
        }
    };
    resize(800, 600);
}

// The order matters. loadParams must come before setDefinePropertiesControls, whose new minimums
// correct the values just loaded, and the list is sorted once it has its rows.
void TFormGymnastiqueConfiguration::FormCreate()
{
    TFormListBaseTools::FormCreate();
    setWindowTitle(replaceCaptionMarker(designedCaption(), false, QString()));
    PageControl->setCurrentIndex(0);
    fillCompetitions();
    loadParams();
    FrameSponsors->init();
    setStateControls();
    setDefinePropertiesControls();
    vstListe->SetSortColumn(COL_COMPETITION);
}

// ShowModal returns only when the window is closed; the form is then released on leaving this
// function.
template <class TForm> static void displayConfiguration()
{
    auto form = TFormBase::createForm<TForm>();
    form->ShowModal();
}

void TFormGymnastiqueConfiguration::display()
{
    displayConfiguration<TFormGymnastiqueConfiguration>();
}

void TFormGymnastiquePromoHFConfiguration::display()
{
    displayConfiguration<TFormGymnastiquePromoHFConfiguration>();
}

void TFormGymnastiquePromoMixteConfiguration::display()
{
    displayConfiguration<TFormGymnastiquePromoMixteConfiguration>();
}

void TFormGymnastiqueEliteHommeConfiguration::display()
{
    displayConfiguration<TFormGymnastiqueEliteHommeConfiguration>();
}

void TFormGymnastiqueConfiguration::fillCompetitions()
{
    fillCompetitionsConfiguration(vstListe);
}

// For competition 12 and event 3 the first line is the two labels joined by a dash and the second
// is [12/3]. The genre column falls into the default case and stays empty, as it holds an icon.
QString TFormGymnastiqueConfiguration::cellText(const rLigne &ligne, int column) const
{
    const rCompetition &c = ligne.competition;
    switch (column) {
    case COL_COMPETITION:
        return c.libelle + QStringLiteral(" - ") + c.epreuve.value + QStringLiteral("\r\n [") +
               QString::number(c.identifiant) + QLatin1Char('/') + QString::number(c.epreuve.id) + QLatin1Char(']');
    case COL_CATEGORIES:
        return c.groupes;
    default:
        return {};
    }
}

// A team mode that matches none of the three tested values selects the automatic teams, so one
// button ends up checked whatever was stored.
void TFormGymnastiqueConfiguration::loadParams()
{
    const rGymnastiqueConfiguration c = TRgGymnastiqueConfiguration::load();
    UpDownNbParEquipeMin->setValue(c.nMinParEquipe);
    UpDownNbParEquipeMax->setValue(c.nMaxParEquipe);
    QRadioButton *b = c.sTypeEquipe == CHP_PARAM_EQUIPE_NONE             ? rbtnEquipeNone
                      : c.sTypeEquipe == CHP_PARAM_EQUIPE_FORMEE_ET_AUTO ? rbtnEquipeAuto
                      : c.sTypeEquipe == CHP_PARAM_EQUIPE_FORMEE         ? rbtnEquipe
                                                                         : rbtnAuto;
    b->setChecked(true);
}

// Mirror of loadParams, with the same fallback to automatic teams. The minimum score keeps the
// structure's default here; the elite boys' override fills it in.
rGymnastiqueConfiguration TFormGymnastiqueConfiguration::screenConfiguration() const
{
    rGymnastiqueConfiguration c;
    c.nMinParEquipe = UpDownNbParEquipeMin->value();
    c.nMaxParEquipe = UpDownNbParEquipeMax->value();
    c.sTypeEquipe = rbtnEquipeNone->isChecked()   ? CHP_PARAM_EQUIPE_NONE
                    : rbtnEquipeAuto->isChecked() ? CHP_PARAM_EQUIPE_FORMEE_ET_AUTO
                    : rbtnEquipe->isChecked()     ? CHP_PARAM_EQUIPE_FORMEE
                                                  : CHP_PARAM_EQUIPE_AUTO;
    return c;
}

// Looks up whether the championship already has final results and hands the answer to the virtual
// setStateControl, which does nothing unless a derived window overrides it.
void TFormGymnastiqueConfiguration::setStateControls()
{
    setStateControl(TRgGymnastique::existChampionnatResultatsForFinale(getCurrentStructure(), getCurrentChampionat()));
}

// The settings go first and the sponsors second. When only the sponsors fail, the settings are
// already stored and the window stays open; pressing the button again saves both once more.
bool TFormGymnastiqueConfiguration::btnSaveClick()
{
    if (!TRgGymnastiqueConfiguration::save(screenConfiguration(), withNoteMinimale()))
        return false;
    if (!FrameSponsors->save())
        return false;
    setModalResult(mrOk);
    return true;
}

// Acts on the focused row and does nothing without one. The choice is written at once, without
// waiting for btnSaveClick.
void TFormGymnastiqueConfiguration::MnuTourClick(int nNombreTours)
{
    PVirtualNode n = vstListe->FocusedNode();
    auto *l = n ? TVirtualStringTree::GetNodeData<rLigne>(n) : nullptr;
    if (!l)
        return;
    // A reference into the row's own data, so the new number of rounds stays in the list. It is
    // changed only after the store has accepted it, which keeps the row and the stored value
    // alike.
    rCompetition &c = l->competition;
    // A competition that carries no structure code is stored under the current structure.
    if (TRgGymnastiqueConfiguration::setNombreTours(c.structure_numec.isEmpty() ? getCurrentStructure()
                                                                                : c.structure_numec,
                                                    c.identifiant, c.epreuve.id, nNombreTours))
        c.nombre_tour = nNombreTours;
}

// ---------------------------------------------------------------- promotional mixed

void TFormGymnastiquePromoMixteConfiguration::setDefinePropertiesControls()
{
    // Raising the minimum of a spin box also lifts its present value. As this runs after
    // loadParams, a stored pair of 0 and 0 shows as 3 and 4, and saving then writes 3 and 4.
    UpDownNbParEquipeMin->setMinimum(3);
    UpDownNbParEquipeMax->setMinimum(4);
}

// ---------------------------------------------------------------- elite boys

TFormGymnastiqueEliteHommeConfiguration::TFormGymnastiqueEliteHommeConfiguration(QWidget *parent)
    : TFormGymnastiqueConfiguration(parent)
{
    PanelNoteMinimale = new QWidget(this);
    auto *row = new QHBoxLayout(PanelNoteMinimale);
    row->addWidget(new QLabel(QStringLiteral("Note minimale pour la finale :"), PanelNoteMinimale));
    EditNoteMinimale = new QLineEdit(PanelNoteMinimale);
    EditNoteMinimale->setObjectName(QStringLiteral("EditNoteMinimale"));
    LabelNoteFormatee = new QLabel(PanelNoteMinimale);
    LabelNoteFormatee->setObjectName(QStringLiteral("LabelNoteFormatee"));
    row->addWidget(EditNoteMinimale);
    row->addWidget(LabelNoteFormatee);
    // The tab widget is item 0 and the button bar comes after it, so index 1 puts the panel
    // between them. The cast relies on the base constructor having set a vertical layout.
    qobject_cast<QVBoxLayout *>(layout())->insertWidget(1, PanelNoteMinimale);
    PanelNoteMinimale->setVisible(false); // kept out of the organisers' hands
    // Connected before loadParams runs, so that filling the field also refreshes the formatted
    // label.
    connect(EditNoteMinimale, &QLineEdit::textChanged, this, [this] { EditNoteMinimaleChange(); });
}

// The field is filled even though its panel is hidden, because screenConfiguration reads the score
// back from it when saving.
void TFormGymnastiqueEliteHommeConfiguration::loadParams()
{
    TFormGymnastiqueConfiguration::loadParams();
    EditNoteMinimale->setText(QString::number(TRgGymnastiqueConfiguration::load().nNoteMinimale));
}

rGymnastiqueConfiguration TFormGymnastiqueEliteHommeConfiguration::screenConfiguration() const
{
    rGymnastiqueConfiguration c = TFormGymnastiqueConfiguration::screenConfiguration();
    c.nNoteMinimale = TRgGymnastiqueConfiguration::noteMinimaleFromText(EditNoteMinimale->text());
    return c;
}

// Once final results exist, the minimum score can no longer be edited.
void TFormGymnastiqueEliteHommeConfiguration::setStateControl(bool bFinaleResults)
{
    EditNoteMinimale->setEnabled(!bFinaleResults);
}

// A negative result from the text is shown as 0 in the label only; screenConfiguration passes the
// value on as it was read.
void TFormGymnastiqueEliteHommeConfiguration::EditNoteMinimaleChange()
{
    const int n = std::max(0, TRgGymnastiqueConfiguration::noteMinimaleFromText(EditNoteMinimale->text()));
    LabelNoteFormatee->setText(gymnastiqueFormatPerformance(n, QStringLiteral("-")) + QStringLiteral("/ 10.00"));
}

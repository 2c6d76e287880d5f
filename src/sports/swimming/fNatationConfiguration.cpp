/*
 * Edits the settings of a swimming championship in one window, with the pool values and
 * competitions on one page and the sponsors on another. The constructor builds the widgets and
 * FormCreate() loads them; btnSaveClick() gathers the pool values and sponsors and stores them
 * together. Rounds and records take another path: setNombreTours() and editRecord() hand them over
 * as soon as they are chosen, without waiting for the save button. The Criterium window reuses all
 * of this and differs through withTours() and its caption.
 */
#include "sports/swimming/fNatationConfiguration.h"

#include "core/aCompetitionsParametres.h"
#include "core/uDialogService.h"
#include "core/uDisplayValueTools.h"
#include "printing/frSponsors.h"
#include "printing/uSponsors.h"
#include "rules/rgCompetitionsParametres.h"
#include "sports/swimming/fNatationConfigurationCompet.h"
#include "sports/swimming/fNatationJury.h"
#include "sports/swimming/uNatationOutils.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using natation::upDown;

// These values are the column indexes of vstListe, so they must follow the order of the AddColumn
// calls in the constructor.
enum { COL_COMPETITION = 0, COL_PARAMETRES = 1 };

} // namespace

// Only widgets and handlers are set up here. What depends on withTours() is read later, in
// FormCreate() or when a handler runs, because a virtual call made during construction would get
// the answer of this class even for the Criterium window.
TFormNatationConfiguration::TFormNatationConfiguration(QWidget *parent) : TFormListBaseTools(parent)
{
    setObjectName(QStringLiteral("FormNatationConfiguration"));
    auto *layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    auto *page = new QWidget(PageControl);
    auto *pageLayout = new QVBoxLayout(page);

    auto *form = new QFormLayout;
    UpDownLongueurBassin = upDown(page, "UpDownLongueurBassin", 500, 25);
    UpDownNbCouloirs = upDown(page, "UpDownNbCouloirs", 25);
    UpDownNbQualifies = upDown(page, "UpDownNbQualifies", 25);
    CbxTriCouloirs = new QComboBox(page);
    CbxTriCouloirs->setObjectName(QStringLiteral("CbxTriCouloirs"));
    // The position in this list is the stored value: 0 for A, 1 for B, 2 for X. Inserting or
    // reordering entries would change what saved configurations mean.
    CbxTriCouloirs->addItems({QStringLiteral("A - Groupes Aléatoires"), QStringLiteral("B - Groupes Equilibrés"),
                              QStringLiteral("X - Groupes Alphabétiques")});
    form->addRow(QStringLiteral("Longueur du bassin :"), UpDownLongueurBassin);
    form->addRow(QStringLiteral("Nombre de couloirs :"), UpDownNbCouloirs);
    LabelNbQualifies = new QLabel(QStringLiteral("Nombre de qualifiés pour les tours de finale :"), page);
    form->addRow(LabelNbQualifies, UpDownNbQualifies);
    form->addRow(QStringLiteral("Tri des couloirs :"), CbxTriCouloirs);
    pageLayout->addLayout(form);

    vstListe = new TVirtualStringTree(page);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    vstListe->AddColumn(QStringLiteral("Compétition / Nombre de tours"), 380);
    vstListe->AddColumn(QStringLiteral("Paramètres"), 260);
    vstListe->SetHeaderVisible(true);
    vstListe->SetDefaultNodeHeight(34);
    pageLayout->addWidget(vstListe, 1);
    PopupMnuTours = new QMenu(this);
    // The index of a label is the number of rounds passed on: "Séries" gives 0, "Séries + Finale
    // A" gives 1 and the last one 2. The order here must therefore match the stored values. The
    // lambda copies n, as the loop variable is gone when the action fires.
    const char *tours[] = {"Séries", "Séries + Finale A", "Séries + Finale B + Finale A"};
    for (int n = 0; n < 3; ++n)
        connect(PopupMnuTours->addAction(QString::fromUtf8(tours[n])), &QAction::triggered, this,
                [this, n] { setNombreTours(n); });
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position serves to place the menu; the action itself applies to the focused row.
    connect(vstListe, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        if (withTours())
            PopupMnuTours->popup(vstListe->viewport()->mapToGlobal(p));
    });
    PageControl->addTab(page, QStringLiteral("Configuration"));
    auto *jury = new QPushButton(QStringLiteral("Définir les informations sur le jury..."), this);
    jury->setObjectName(QStringLiteral("btnJury"));
    connect(jury, &QPushButton::clicked, this, [] { TFormNatationJury::display(); });
    // Called after the configuration page was added, so that page is tab 0, the one FormCreate()
    // opens on. The call also sets btnSave and btnClose, which have no value before it.
    FrameSponsors = addSponsorsEtBoutons(
        this, PageControl, layout, btnSave, btnClose, [this] { btnSaveClick(); }, jury);

    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) -> QString {
        const auto *l = TVirtualStringTree::GetNodeData<rLigne>(node);
        return l ? cellText(*l, column) : QString();
    };
    // A double click on the parameters opens the record dialog; elsewhere on the row it moves to
    // the next number of rounds, and does nothing when the championship has no rounds to choose.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (column == COL_PARAMETRES)
            editRecord(node);
        else if (withTours())
            setNombreTours(-1);
    };
    resize(720, 600);
}

void TFormNatationConfiguration::FormCreate()
{
    TFormListBaseTools::FormCreate();
    setWindowTitle(replaceCaptionMarker(designedCaption(), false, QString()));
    // Created and initialised before the list is filled, since cellText() looks the records up in
    // this object. The record dialog works on the same object.
    parametres = std::make_unique<TEpreuvesParametres>();
    parametres->initialiseCurrentChampionnat();
    PageControl->setCurrentIndex(0);
    const rNatationConfiguration c = TRgNatationConfiguration::load();
    UpDownLongueurBassin->setValue(c.longueur_bassin);
    UpDownNbCouloirs->setValue(c.nb_couloirs);
    UpDownNbQualifies->setValue(c.nb_qualifies);
    CbxTriCouloirs->setCurrentIndex(c.tri_couloirs);
    // The qualifiers have a meaning only with final rounds, so the label and its box are hidden
    // together.
    LabelNbQualifies->setVisible(withTours());
    UpDownNbQualifies->setVisible(withTours());
    FrameSponsors->init();
    fillCompetitionsConfiguration(vstListe);
    // the heats already swum were drawn with these settings
    if (withTours() && TRgNatationConfiguration::existeResultatsFinalePourChampionnat())
        for (QWidget *w : std::initializer_list<QWidget *>{UpDownLongueurBassin, UpDownNbCouloirs, UpDownNbQualifies,
                                                           CbxTriCouloirs})
            w->setEnabled(false);
}

// The first column holds two lines: the competition, then its rounds or, without rounds, the name
// of the event. The second holds the record, where 0 stands for none; a missing parameters object
// is read as 0 too.
QString TFormNatationConfiguration::cellText(const rLigne &ligne, int column) const
{
    const rCompetition &c = ligne.competition;
    if (column == COL_COMPETITION)
        return c.libelle + QStringLiteral("\r\n") +
               (withTours() ? competitionNombreTourToStr(c.nombre_tour, 0, 0, c.libelle, c.epreuve.value)
                            : c.epreuve.value);
    const int record = parametres ? parametres->getParametres(c.identifiant, c.epreuve.id).records.value : 0;
    // an empty cell would not say that a double click sets the record
    return record > 0 ? QStringLiteral("Record : ") + convertIntegerToDisplayChrono(record)
                      : QStringLiteral("Aucun record");
}

// Values are read from the widgets even when these are hidden or disabled, so settings locked by
// FormCreate() go back as they were loaded. The sponsors are marked as saved and the window closed
// only after the store succeeded.
bool TFormNatationConfiguration::btnSaveClick()
{
    rNatationConfiguration c;
    c.longueur_bassin = UpDownLongueurBassin->value();
    c.nb_couloirs = UpDownNbCouloirs->value();
    c.nb_qualifies = UpDownNbQualifies->value();
    c.tri_couloirs = CbxTriCouloirs->currentIndex();
    if (!TRgNatationConfiguration::save(c, withTours(), FrameSponsors->parametres()))
        return false;
    setSponsorsConfigurationHaveBeenSaved();
    setModalResult(mrOk);
    return true;
}

void TFormNatationConfiguration::setNombreTours(int nNombreTours)
{
    PVirtualNode n = vstListe->FocusedNode();
    auto *l = n ? TVirtualStringTree::GetNodeData<rLigne>(n) : nullptr;
    if (!l)
        return;
    rCompetition &c = l->competition;
    // A negative argument asks for the value following the current one; 0 is a real choice, heats
    // without a final.
    const int tours = nNombreTours < 0 ? TRgNatationConfiguration::nombreToursSuivant(c.nombre_tour) : nNombreTours;
    // A competition without a structure of its own is stored under the current one.
    const QString structure = c.structure_numec.isEmpty() ? getCurrentStructure() : c.structure_numec;
    // The row's copy changes only once the store has accepted the value, so the list does not show
    // a number of rounds that was refused.
    if (TRgNatationConfiguration::setNombreTours(structure, c.identifiant, c.epreuve.id, tours)) {
        c.nombre_tour = tours;
        vstListe->InvalidateNode(n);
    }
}

void TFormNatationConfiguration::editRecord(PVirtualNode node)
{
    const auto *l = node ? TVirtualStringTree::GetNodeData<rLigne>(node) : nullptr;
    if (!l)
        return;
    const rCompetition &c = l->competition;
    // The dialog borrows the parameters object and is modal, so the object outlives it. As
    // cellText() reads the record from that same object, redrawing the row is enough to show the
    // new value; nothing is reloaded.
    if (TFormNatationConfigurationCompet::display(c.identifiant, c.epreuve.id, parametres.get(), c.groupes,
                                                  c.epreuve.value, c.libelle))
        vstListe->InvalidateNode(node);
}

// Callers must add their own pages first, because the sponsors come last. save and close are
// references to the caller's members and are filled here. The save button just runs onSave, which
// has to close the window itself on success; the close button ends the dialog with mrCancel.
// gauche may be null, which leaves the left of the bar empty.
TFrameSponsors *TFormNatationConfiguration::addSponsorsEtBoutons(TFormBase *form, QTabWidget *pages, QBoxLayout *layout,
                                                                 QPushButton *&save, QPushButton *&close,
                                                                 const std::function<void()> &onSave,
                                                                 QPushButton *gauche)
{
    auto *sponsors = new TFrameSponsors(pages);
    pages->addTab(sponsors, QStringLiteral("Sponsors"));
    layout->addWidget(pages, 1);
    save = new QPushButton(QStringLiteral("Enregistrer la configuration"), form);
    save->setObjectName(QStringLiteral("btnSave"));
    close = new QPushButton(QStringLiteral("Fermer"), form);
    close->setObjectName(QStringLiteral("btnClose"));
    addButtonBar(layout, gauche ? QList<QWidget *>{gauche} : QList<QWidget *>{}, {close, save});
    QObject::connect(close, &QPushButton::clicked, form, [form] { form->setModalResult(mrCancel); });
    QObject::connect(save, &QPushButton::clicked, form, onSave);
    return sponsors;
}

// The form is created with its final type, so the caption and withTours() of the Criterium window
// already apply when its content is loaded.
template <class TForm> static void displayConfiguration()
{
    auto form = TFormBase::createForm<TForm>();
    form->ShowModal();
}

void TFormNatationConfiguration::display()
{
    displayConfiguration<TFormNatationConfiguration>();
}

void TFormNatationCriteriumConfiguration::display()
{
    displayConfiguration<TFormNatationCriteriumConfiguration>();
}

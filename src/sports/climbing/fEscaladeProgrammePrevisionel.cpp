/*
 * Shows the planned programme of the climbing events and lets the user edit one day and discipline
 * at a time. The first window lists the rows of getEscaladeProgPrevRows and computes their cells
 * on demand from two parameter sets it owns; a double-click opens the second window on the same
 * journees_parametres. The second keeps a working copy of the day's moments in its tree, so
 * additions and deletions stay there until btnSaveClick writes the whole list. Its display must
 * set journee before calling load, which reads the day through that pointer. A refused write
 * leaves the window open with its rows.
 */
#include "sports/climbing/fEscaladeProgrammePrevisionel.h"

#include "core/DataModSGBD.h"
#include "core/uClock.h"
#include "core/uDialogService.h"
#include "sports/climbing/rules/uEscaladeParametres.h"
#include "sports/climbing/uEscaladeOutils.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using escalade::upDown;

const QString CAPTION = QStringLiteral("<APP_NAME> - Escalade - Programme Prévisionnel");
// Column numbers follow the order of the AddColumn calls in the constructor; changing one without
// the other would put texts under the wrong heading.
constexpr int COL_DESCRIPTION = 0;
constexpr int COL_MODE = 1;
constexpr int COL_PASSAGE = 2;
// The same rule holds for the list of moments in the editing window, counted from 0 again.
constexpr int COL_MOMENT_PASSAGE = 0;
constexpr int COL_MOMENT_PERIMETRE = 1;
constexpr int COL_MOMENT_DESCRIPTION = 2;
// Longest text btnAjouterClick accepts: 250 characters pass, 251 are refused with a message.
constexpr int MAX_TEXTE = 250;

// The boulders, routes or speed lanes of the event a moment may name.
int nbPerimetres(const recEpreuvesParametresCompetitionValues &p, enumModeCordee mode)
{
    // The result becomes request.nb_perimetres, the highest number btnAjouterClick lets a moment
    // name. Speed has a fixed 2, while boulders and routes follow the event's own settings.
    switch (mode) {
    case mcp_Bloc:
        return escaladeParametresOf(p).nb_blocs;
    case mcp_Voie:
        return escaladeParametresOf(p).nb_voies;
    case mcp_Vitesse:
        return 2;
    }
    // With 0, btnAjouterClick accepts only index 0 of the box, "Toutes".
    return 0;
}

} // namespace

// ---------------------------------------------------------------- overview

TFormEscaladeProgrammePrevisionel::TFormEscaladeProgrammePrevisionel(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(CAPTION);
    auto *layout = new QVBoxLayout(this);
    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Description"), 400);
    vstListe->AddColumn(QStringLiteral("Mode"), 120);
    vstListe->AddColumn(QStringLiteral("Passage"), 300);
    vstListe->SetDefaultNodeHeight(54);
    // The nodes hold the rows, not their texts, which are asked of cellText when needed. That is
    // why editRow can settle for a repaint.
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        return cellText(*TVirtualStringTree::GetNodeData<rEscaladeProgPrev>(node), column);
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int) { editRow(node); };
    layout->addWidget(vstListe, 1);
    btnClose = addCloseButton(layout, mrCancel);
    resize(900, 600);
}

void TFormEscaladeProgrammePrevisionel::FormCreate()
{
    // Both parameter sets are read by fillData and cellText, so they have to be initialised here
    // before either runs.
    TFormListBaseTools::FormCreate();
    journees_parametres.initialiseCurrentChampionnat();
    parametres_epreuves.initialiseCurrentChampionnat();
}

void TFormEscaladeProgrammePrevisionel::fillData()
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    // The container returned by the call lives as long as the loop, so its rows can be moved into
    // the nodes; r must not be read after the move.
    for (rEscaladeProgPrev &r : getEscaladeProgPrevRows(parametres_epreuves))
        vstListe->SetMultiLine(vstListe->AddChild(nullptr, std::move(r)), true);
    vstListe->EndUpdate();
}

QString TFormEscaladeProgrammePrevisionel::cellText(const rEscaladeProgPrev &row, int column)
{
    switch (column) {
    case COL_DESCRIPTION:
        return escaladeProgPrevDescription(row);
    case COL_MODE:
        return escaladeProgPrevMode(row.mode_cordee);
    case COL_PASSAGE:
        // This text comes from the day's parameters, not from the row, so it follows what the
        // editing window saved. The row's discipline goes through escaladeTypeToMode before the
        // lookup; editRow converts it the same way, and must, to open the same day.
        return escaladeProgPrevPassage(*journees_parametres.getJourneeParametres(
            row.competition.id, row.epreuve.id, row.journee.numero, escaladeTypeToMode(row.mode_cordee)));
    default:
        return {};
    }
}

void TFormEscaladeProgrammePrevisionel::editRow(PVirtualNode node)
{
    const auto *r = TVirtualStringTree::GetNodeData<rEscaladeProgPrev>(node);
    if (!r)
        return;
    // The limit is read from the event when the window opens: with nb_voies at 3, a row in
    // mcp_Voie gives 3 and a moment may name routes 1 to 3.
    const int perimetres =
        nbPerimetres(parametres_epreuves.getParametres(r->competition.id, r->epreuve.id), r->mode_cordee);
    // Mode comes before day here, the reverse of getJourneeParametres, and as both parameters are
    // int a swap would compile. The window works on this form's own journees_parametres, so after
    // a save the cells only need painting again, without fillData.
    if (TFormEscaladeProgrammePrevisionelParametres::display(r->competition.id, r->epreuve.id, &journees_parametres,
                                                             escaladeTypeToMode(r->mode_cordee), r->journee.numero,
                                                             perimetres))
        vstListe->viewport()->update();
}

void TFormEscaladeProgrammePrevisionel::display()
{
    auto form = createForm<TFormEscaladeProgrammePrevisionel>();
    form->fillData();
    form->ShowModal();
}

// ---------------------------------------------------------------- one day and discipline

TFormEscaladeProgrammePrevisionelParametres::TFormEscaladeProgrammePrevisionelParametres(QWidget *parent)
    : TFormListBaseTools(parent)
{
    setWindowTitle(CAPTION);
    auto *layout = new QVBoxLayout(this);
    auto *horaire = new QFormLayout;
    UpDownHeure = upDown(this, 0, 23);
    UpDownMinute = upDown(this, 0, 59);
    auto *debut = new QHBoxLayout;
    debut->addWidget(UpDownHeure);
    debut->addWidget(new QLabel(QStringLiteral(":"), this));
    debut->addWidget(UpDownMinute);
    debut->addStretch(1);
    horaire->addRow(QStringLiteral("Horaire de début :"), debut);
    UpDownDecalage = upDown(this, 0, 100);
    horaire->addRow(QStringLiteral("Nb de passages  décalages:"), UpDownDecalage);
    layout->addLayout(horaire);

    auto *moment = new QHBoxLayout;
    UpDownPosition = upDown(this, 0, 100);
    // The index in this box is the perimeter number itself: 0 is "Toutes", 3 is "Bloc/Voie 3".
    // btnAjouterClick stores it and editerMoment selects by it, so inserting or reordering items
    // would change the meaning of stored moments. The box offers the same items for any event; the
    // event's limit is applied when adding.
    cbxPerimetre = new QComboBox(this);
    cbxPerimetre->addItem(QStringLiteral("Toutes"));
    for (int i = 1; i <= 5; ++i)
        cbxPerimetre->addItem(QStringLiteral("Bloc/Voie %1").arg(i));
    edtTexte = new QLineEdit(this);
    edtTexte->setPlaceholderText(QStringLiteral("Texte du moment"));
    btnAjouter = new QPushButton(QStringLiteral("Ajouter"), this);
    moment->addWidget(new QLabel(QStringLiteral("Passage : "), this));
    moment->addWidget(UpDownPosition);
    moment->addWidget(new QLabel(QStringLiteral("Périmètre :"), this));
    moment->addWidget(cbxPerimetre);
    moment->addWidget(edtTexte, 1);
    moment->addWidget(btnAjouter);
    layout->addLayout(moment);

    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Passage"), 80);
    vstListe->AddColumn(QStringLiteral("Périmètre"), 100);
    vstListe->AddColumn(QStringLiteral("Description"), 400);
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        return cellText(*TVirtualStringTree::GetNodeData<recMoment>(node), column);
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode, int) { editerMoment(); };
    auto *popup = new QMenu(vstListe);
    MnuEditer = popup->addAction(QStringLiteral("Editer le moment..."));
    MnuSupprimer = popup->addAction(QStringLiteral("Supprimer le moment..."));
    connect(MnuEditer, &QAction::triggered, this, [this] { editerMoment(); });
    connect(MnuSupprimer, &QAction::triggered, this, [this] { supprimerMoment(); });
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    // Qt gives the position in viewport coordinates for a scrolling view, hence the mapping
    // through viewport() rather than the window.
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint &pos) { popup->popup(vstListe->viewport()->mapToGlobal(pos)); });
    layout->addWidget(vstListe, 1);

    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnSave = new QPushButton(QStringLiteral("Enregistrer et Fermer"), this);
    addButtonBar(layout, {}, {btnClose, btnSave});
    connect(btnAjouter, &QPushButton::clicked, this, [this] { btnAjouterClick(); });
    // Leaves without writing: moments added or deleted since load are dropped with the window.
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    resize(800, 500);
}

QString TFormEscaladeProgrammePrevisionelParametres::cellText(const recMoment &m, int column)
{
    switch (column) {
    case COL_MOMENT_PASSAGE:
        return QString::number(m.position);
    case COL_MOMENT_PERIMETRE:
        return escaladePerimetreStr(m.perimetre);
    case COL_MOMENT_DESCRIPTION:
        return m.description;
    default:
        return {};
    }
}

// Needs journee to be set. Rows already in the tree are replaced, not completed.
void TFormEscaladeProgrammePrevisionelParametres::load()
{
    const auto &p = journee->parametres;
    UpDownHeure->setValue(p.horaire.debut.heure);
    UpDownMinute->setValue(p.horaire.debut.minute);
    UpDownDecalage->setValue(p.nb_decalage_passage_suivante);
    vstListe->BeginUpdate();
    vstListe->Clear();
    for (int i = 0; i < p.moments.count(); ++i) {
        const auto &m = p.moments.object(i);
        // A stored moment is a key and one string that packs position, description and perimeter.
        // The key travels unchanged through the row, so btnSaveClick writes the moment back under
        // the key it came with.
        const recEscaladeMoment r = escaladeStrMomentToRec(m->valeur);
        vstListe->AddChild(nullptr, recMoment{m->cle, r.position, r.description, r.perimetre});
    }
    vstListe->EndUpdate();
}

// Both checks come before any change. The new row goes into the tree alone and reaches the store
// with btnSaveClick.
bool TFormEscaladeProgrammePrevisionelParametres::btnAjouterClick()
{
    const QString texte = edtTexte->text();
    if (texte.size() > MAX_TEXTE) {
        ShowError(QStringLiteral("Le texte du moment ne peut dépasser %1 caractères (%2 saisis) : raccourcissez-le.")
                      .arg(MAX_TEXTE)
                      .arg(texte.size()));
        return false;
    }
    const int perimetre = cbxPerimetre->currentIndex();
    // With a limit of 2, as for speed, "Bloc/Voie 3" gives 3 > 2 and is refused while "Bloc/Voie
    // 2" passes. "Toutes" is index 0 and passes even when the limit is 0.
    if (perimetre > request.nb_perimetres) {
        // One arg call fills both %1 markers, since QString::arg replaces all occurrences of the
        // lowest numbered one.
        ShowError(QStringLiteral("L'épreuve ne compte que %1 bloc(s) ou voie(s) : choisissez \"Toutes\" ou un "
                                 "numéro de 1 à %1.")
                      .arg(request.nb_perimetres));
        return false;
    }
    // a key of the window or of the stored day, even one deleted here, stays taken until the save
    QSet<QString> prises;
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        prises.insert(TVirtualStringTree::GetNodeData<recMoment>(n)->cle);
    for (int i = 0; i < journee->parametres.moments.count(); ++i)
        prises.insert(journee->parametres.moments.object(i)->cle);
    vstListe->AddChild(nullptr, recMoment{escaladeNouvelleCleMoment(appClock().currentDateTime(), prises),
                                          UpDownPosition->value(), texte, perimetre});
    // Reached only once the row is in the tree, so the inputs are emptied for the next moment
    // without losing a refused one.
    edtTexte->clear();
    UpDownPosition->setValue(0);
    cbxPerimetre->setCurrentIndex(0);
    return true;
}

// Copies the focused row into the inputs and leaves the row itself as it is. m points into the
// node's data and is valid only while that node exists.
void TFormEscaladeProgrammePrevisionelParametres::editerMoment()
{
    const auto *m = TVirtualStringTree::GetNodeData<recMoment>(vstListe->FocusedNode());
    if (!m)
        return;
    UpDownPosition->setValue(m->position);
    cbxPerimetre->setCurrentIndex(m->perimetre);
    edtTexte->setText(m->description);
}

// Takes the row out of the tree only. The stored day keeps the moment until btnSaveClick replaces
// the list without it.
void TFormEscaladeProgrammePrevisionelParametres::supprimerMoment()
{
    const PVirtualNode node = vstListe->FocusedNode();
    if (!node)
        return;
    if (MessageDlg(QStringLiteral("Confirmez-vous la suppression du moment ?"), mtConfirmation, {mbYes, mbNo}, mbNo) ==
        mrYes)
        vstListe->DeleteNode(node);
}

bool TFormEscaladeProgrammePrevisionelParametres::btnSaveClick()
{
    QVector<QPair<QString, QString>> moments;
    // The full list replaces the stored one, so a deleted moment goes away by being absent.
    // escaladeMomentToStr takes the description before the position, unlike the field order of
    // recMoment.
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n)) {
        const recMoment &m = *TVirtualStringTree::GetNodeData<recMoment>(n);
        moments.append({m.cle, escaladeMomentToStr(m.description, m.position, m.perimetre)});
    }
    // An exception from the write ends in a message and a return before setModalResult, so the
    // rows remain and the user can try again.
    try {
        journee->replaceMoments(UpDownHeure->value(), UpDownMinute->value(), UpDownDecalage->value(),
                                PARAM_ESCALADE_PERIODES_, moments);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("Programme prévisionnel"), e);
        return false;
    }
    // Set only after the write went through: display turns mrOk into true, and editRow repaints on
    // it.
    setModalResult(mrOk);
    return true;
}

bool TFormEscaladeProgrammePrevisionelParametres::display(int nCompet, int nEpreuve, TJourneesParametres *journees,
                                                          int nMode, int nJournee, int nNbPerimetres)
{
    auto form = createForm<TFormEscaladeProgrammePrevisionelParametres>();
    // The fields are competition, event, day, mode and limit, so day and mode are crossed over
    // against the parameter list.
    form->request = {nCompet, nEpreuve, nJournee, nMode, nNbPerimetres};
    // The pointer is borrowed from the caller's journees, which must outlive this modal window.
    form->journee = journees->getJourneeParametres(nCompet, nEpreuve, nJournee, nMode);
    form->load();
    return form->ShowModal() == mrOk;
}

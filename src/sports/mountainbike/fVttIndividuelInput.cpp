/*
 * Builds the window where the times, gates and penalties of individual mountain bike riders are
 * entered, ranked and printed. One event kind at a time, held in type_epreuve, decides which entry
 * columns are visible, which order of passage is shown and where the cursor goes after an entry.
 * The grid rows hold copies of the riders' values: an edit is parsed in setCellValue, written to
 * the inscription through saisie(), ranked again where needed, and copied back into the rows by
 * refreshRows. The gate points and the time gap limit come from the competition's parameters and
 * are reloaded by onChangeCompetition. The print commands ask for their scope first, then go
 * through module(), which prepares the inscriptions and a new data module.
 */
#include "sports/mountainbike/fVttIndividuelInput.h"

#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uGetTextTools.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uInscriptions.h"
#include "platform/TextOrder.h"
#include "platform/widgets/VirtualTrees.h"
#include "sports/mountainbike/dmVttIndividuel.h"
#include "sports/mountainbike/rules/rgVttIndividuel.h"
#include "sports/mountainbike/rules/rgVttIndividuelSaisie.h"
#include "sports/mountainbike/rules/rgVttPassages.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/mountainbike/rules/uVttParametres.h"
#include "sports/mountainbike/rules/uVttResultatCodes.h"
#include "sports/mountainbike/rules/uVttSaisie.h"
#include "sports/mountainbike/uExportVtt.h"
#include "ui/cEditors.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fDisplayMemo.h"
#include "ui/uListHeaderInputTools.h"
#include "ui/uThemes.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

namespace {

// Last gate column, used as an inclusive bound. The gate columns must stay contiguous from
// COL_PERF_TRIAL_Z1_1 up to here, because porteOf turns a column into a gate number by plain
// subtraction.
constexpr int COL_PORTE_DERNIERE = COL_PERF_TRIAL_Z2_1 + 3;

rNodeVttIndividuel *rowOf(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<rNodeVttIndividuel>(node);
}

// State 0 means that the rider has no special state, so it gives an empty text instead of a label.
QString etatCourt(int nEtat)
{
    return nEtat == 0 ? QString() : getParticipantEtat(nEtat, true, cs_Vtt_Individuel);
}

QString perf(int nKind, int nValue)
{
    return vttIndividuel_GetDisplayPerformance(nKind, nValue, true);
}

// Order of passage for one event kind, as a rider has a separate one in each of the three. Another
// kind, such as te_None, gives EMPTY_INT_ID.
int ordreOf(const recVttIndividuel &v, enumVttIndividuelTypeEpreuve type)
{
    return type == te_trial      ? v.trial.ordre_de_passage
           : type == te_speciale ? v.speciale.ordre_de_passage
           : type == te_cross    ? v.cross.ordre_de_passage
                                 : EMPTY_INT_ID;
}

// nPorte is the gate number counted from 1, as porteOf returns it, not a column index.
int porteValeur(recVttPortes portes, int nPorte)
{
    return portes.at(nPorte);
}

QColor couleur(int nColor)
{
    const recVttCouleur c = vttIndividuel_ColorEpreuve(nColor);
    return {c.rouge, c.vert, c.bleu};
}

using TVttIndividuelPerformanceEditLink = TVttEditLink<TFormVttIndividuelInput, rNodeVttIndividuel>;

} // namespace

TFormVttIndividuelInput::TFormVttIndividuelInput(QWidget *parent) : TFormVttInputBase(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Saisie des performances du VTT individuel"));
    auto *panel = new QHBoxLayout(panelHaut);
    panel->setContentsMargins(0, 0, 0, 0);
    // The three buttons pick the event kind, and their names do not tell which: lblTypeTour is the
    // Spéciale, lblTypeMesure the Trial and lblAffectation the Cross. adaptColumns and
    // onChangeCompetition rely on the same pairing.
    lblTypeTour = new QPushButton(QStringLiteral("Spéciale"), panelHaut);
    lblTypeMesure = new QPushButton(QStringLiteral("Trial"), panelHaut);
    lblAffectation = new QPushButton(QStringLiteral("Cross"), panelHaut);
    for (auto [b, type] :
         {std::pair{lblTypeTour, te_speciale}, {lblTypeMesure, te_trial}, {lblAffectation, te_cross}}) {
        b->setFlat(true);
        b->setMinimumWidth(120);
        panel->addWidget(b);
        // The type = type capture makes a copy under a new name, since C++17 does not let a lambda
        // capture a structured binding directly.
        connect(b, &QPushButton::clicked, this, [this, type = type] { setTypeEpreuve(type); });
    }
    panel->addStretch();

    // A caption's position is its column index, so this list must follow the order of the COL_
    // constants. "Spéciale" and "Cross" appear twice on purpose: first as the entry columns,
    // hidden unless their event is current, then as the result columns.
    const QStringList captions = {
        QStringLiteral("Place"),        QStringLiteral("Dossard"),     QStringLiteral("Elève"),
        QStringLiteral("Association"),  QStringLiteral("Ville"),       QStringLiteral("Passage"),
        QStringLiteral("P1"),           QStringLiteral("P2"),          QStringLiteral("P3"),
        QStringLiteral("P4"),           QStringLiteral("P5"),          QStringLiteral("P6"),
        QStringLiteral("P7"),           QStringLiteral("P8"),          QStringLiteral("P9"),
        QStringLiteral("P10"),          QStringLiteral("Spéciale"),    QStringLiteral("Cross"),
        QStringLiteral("Spéciale"),     QStringLiteral("Trial"),       QStringLiteral("Pénalité"),
        QStringLiteral("Temps cumulé"), QStringLiteral("Ecart temps"), QStringLiteral("Cross"),
        QStringLiteral("Chrono")};
    for (const QString &c : captions)
        vstListe->AddColumn(c, 50, Qt::AlignCenter);
    for (int c : {int(COL_VTT_ELEVE), int(COL_VTT_ASSOC), int(COL_VTT_VILLE)})
        vstListe->SetColumnAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);

    mnuImprimerClassements->setText(QStringLiteral("Imprimer les classements par épreuves..."));
    auto *intermediaire = new QAction(QStringLiteral("Imprimer le classement intermédiaire..."), PopupMenuPrint);
    // insertAction places the new entry before mnuImprimerPerformances. That action is then
    // hidden, so the intermediate ranking appears in its place in the menu.
    PopupMenuPrint->insertAction(mnuImprimerPerformances, intermediaire);
    mnuImprimerPerformances->setVisible(false);
    connect(mnuImprimerResultats, &QAction::triggered, this, [this] { imprimerResultats(); });
    connect(mnuImprimerClassements, &QAction::triggered, this, [this] { imprimerClassements(); });
    connect(intermediaire, &QAction::triggered, this, [this] { imprimerClassementIntermediaire(); });
    connect(mnuImprimerSaisie, &QAction::triggered, this, [this] { imprimerFeuillesSaisie(); });

    QMenu *etats = PopupMenuListe->addMenu(QStringLiteral("Définir l'état"));
    // The numbers are the state codes handed to setEtat and stored with the rider. Code 0, offered
    // separately below as "Aucun état", removes the state and makes the event's cells editable
    // again.
    for (auto [caption, etat] : {std::pair{"Absent", 5}, {"Abandon", 1}, {"Disqualifié", 2}, {"Non partant...", 3}})
        connect(etats->addAction(QString::fromUtf8(caption)), &QAction::triggered, this,
                [this, etat = etat] { setEtat(etat); });
    connect(PopupMenuListe->addAction(QStringLiteral("Aucun état")), &QAction::triggered, this, [this] { setEtat(0); });
    PopupMenuListe->addSeparator();
    connect(PopupMenuListe->addAction(QStringLiteral("Ex-aequo - définir priorité...")), &QAction::triggered, this,
            [this] { definirPriorite(); });
    PopupMenuListe->addSeparator();
    connect(PopupMenuListe->addAction(QStringLiteral("Voir les points et identifiants...")), &QAction::triggered, this,
            [this] { voirPointsEtIdentifiants(); });
    PopupMenuListe->addSeparator();
    connect(PopupMenuListe->addAction(QStringLiteral("Pénalité - Tenue non règlementaire")), &QAction::triggered, this,
            [this] { togglePenaliteMaillot(); });

    PopupMenuOrdre = new QMenu(this);
    // With a menu attached, a click on the button opens that menu, so no clicked handler is needed
    // for it.
    btnSerieCouloir->setMenu(PopupMenuOrdre);
    connect(PopupMenuOrdre->addAction(QStringLiteral("Affectation des ordres de passage...")), &QAction::triggered,
            this, [this] { affecterOrdres(); });
    connect(PopupMenuOrdre->addAction(QStringLiteral("Annulation des affectations...")), &QAction::triggered, this,
            [this] { annulerOrdres(); });
    connect(btnJSON, &QPushButton::clicked, this, [this] { exportJSON(); });

    // Cell texts are computed on demand from the row's copy of the values, so a changed copy shows
    // as soon as the grid is repainted.
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        const rNodeVttIndividuel *row = rowOf(node);
        return row ? cellText(*row, column) : QString();
    };
    vstListe->OnCompareNodes = [this](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compare(*rowOf(a), *rowOf(b), column);
    };
    // Paints the cell background before the text. The tests run from strongest to weakest: a
    // result column of the current event, a gate not in use, the state of the event, then the
    // extra trial columns.
    vstListe->OnBeforeCellPaint = [this](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                         const QRect &rect) {
        const rNodeVttIndividuel *row = rowOf(node);
        if (!row)
            return;
        const recVttIndividuel &v = row->vtt;
        // Light cells: the order of passage and the result column of the current event. The result
        // columns of the other two events keep the default background.
        const bool clair = column == COL_VTT_PASSAGE || (type_epreuve == te_trial && column == COL_VTT_POINT_TRIAL) ||
                           (type_epreuve == te_speciale && column == COL_VTT_POINT_SPECIALE) ||
                           (type_epreuve == te_cross && column == COL_VTT_POINT_CROSS);
        const int porte = porteOf(column);
        // the entry cells by the state of their event; a gate not in use is grey
        const int etat = porte > 0                     ? v.trial.etat
                         : column == COL_PERF_SPECIALE ? v.speciale.etat
                         : column == COL_PERF_CROSS    ? v.cross.etat
                                                       : -1;
        // 0 stands for no fill here, so a column that matches none of the cases keeps the grid's
        // own background.
        int c = 0;
        if (clair)
            c = VTT_COLOR_INPUT_LIGTH;
        else if (porte > 0 && portePoints(porte) <= 0)
            c = VTT_COLOR_GRAY;
        else if (etat >= 0)
            c = etat != 0 ? VTT_COLOR_INPUT_STATE : VTT_COLOR_INPUT_DARK;
        else if (type_epreuve == te_trial && (column == COL_VTT_PENALITE_TRIAL || column == COL_VTT_ECART_TPS))
            c = VTT_COLOR_INPUT_DARK;
        if (c)
            painter.fillRect(rect, couleur(c));
    };
    // Chooses the font of a cell. The first matching branch wins, and a cell that matches none
    // keeps the default font.
    vstListe->OnPaintText = [this](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int column) {
        const rNodeVttIndividuel *row = rowOf(node);
        if (!row)
            return;
        const recVttIndividuel &v = row->vtt;
        const bool focus = tree->FocusedNode() == node;
        // Dark red would be hard to tell apart on the focused row, so state texts turn white
        // there.
        const auto etatStyle = [&] { fontCellWithColorAndStyle(painter, focus ? Qt::white : redDarkColor(), fsBold); };
        const QColor gris(0xC0, 0xC0, 0xC0);
        // A place, bib number or order of passage of 0 or less is not set yet, so its text is
        // greyed.
        if ((column == COL_VTT_PLACE && v.places.global.place <= 0) ||
            (column == COL_VTT_DOSSARD && row->dossard <= 0) ||
            (column == COL_VTT_PASSAGE && ordreOf(v, type_epreuve) <= 0))
            fontCellWithColorAndStyle(painter, gris, 0);
        else if (const int porte = porteOf(column); (porte > 0 && porteValeur(v.trial.portes, porte) == 0) ||
                                                    (column == COL_VTT_POINT_TRIAL && v.trial.etat != 0))
            fontCellWithColorAndStyle(painter, redDarkColor(), fsBold);
        else if (((column == COL_PERF_SPECIALE || column == COL_VTT_POINT_SPECIALE) && v.speciale.etat != 0) ||
                 ((column == COL_PERF_CROSS || column == COL_VTT_POINT_CROSS) && v.cross.etat != 0) ||
                 (column == COL_VTT_TPS_CUMUL && v.places.intermediaire.etat != 0))
            etatStyle();
        else if (column == COL_VTT_PENALITE_TRIAL) {
            // The penalty is highlighted when it is above 0, but also when the rider has a state
            // in the overall ranking, even with no penalty.
            if (v.places.global.etat != 0 || v.trial.penalite > 0)
                etatStyle();
            else
                fontCellWithColorAndStyle(painter, blackColor(), fsBold);
        } else if (column == COL_VTT_ECART_TPS) {
            // The comparison is strict: a gap equal to the limit keeps the normal font, and one
            // unit more turns it red.
            if (v.cross.ecart_temps > FPlafondEcart)
                fontCellWithColorAndStyle(painter, redDarkColor(), fsBold);
        } else if (column == COL_VTT_CHRONO) {
            // The total time is highlighted for a state in the overall ranking and also for the
            // outfit penalty that togglePenaliteMaillot switches, so that penalty can be seen in
            // the list.
            if (v.places.global.etat != 0 || v.penalites.maillot == 1)
                etatStyle();
            else
                fontCellWithColorAndStyle(painter, blackColor(), fsBold);
        }
    };
    vstListe->OnEditing = [this](TVirtualStringTree *, PVirtualNode node, int column, bool &allowed) {
        const rNodeVttIndividuel *row = rowOf(node);
        allowed = row && isEditable(*row, column);
    };
    // Applies the same isEditable test as OnEditing. An empty link means that no editor opens,
    // which also covers calls to editNode made by the code rather than by the user.
    vstListe->OnCreateEditor = [this](TVirtualStringTree *, PVirtualNode node, int column) -> IVTEditLinkPtr {
        const rNodeVttIndividuel *row = rowOf(node);
        if (!row || !isEditable(*row, column))
            return {};
        auto link = std::make_shared<TVttIndividuelPerformanceEditLink>();
        link->form = this;
        // the gates take their own texts, checked by the window
        link->porte = [](int c) { return porteOf(c) > 0; };
        initEditLink(link.get());
        addDebug(QStringLiteral("vstListeEditing - Column %1").arg(column));
        return link;
    };
    // Moves on only when editNodeValidated is set, so an edit that was not validated leaves the
    // cursor where it was.
    vstListe->OnEdited = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        addDebug(QStringLiteral("vstListeEdited - Column %1").arg(column));
        if (editNodeValidated)
            openNextEditor(node, column);
    };
    // A double click on a result column switches to that event instead of editing, since results
    // are entered in the event's own column. Elsewhere it opens the editor if the cell accepts
    // one.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (column == COL_VTT_POINT_TRIAL)
            setTypeEpreuve(te_trial);
        else if (column == COL_VTT_POINT_SPECIALE)
            setTypeEpreuve(te_speciale);
        else if (column == COL_VTT_POINT_CROSS)
            setTypeEpreuve(te_cross);
        else if (const rNodeVttIndividuel *row = rowOf(node); row && isEditable(*row, column))
            editNode(node, column);
    };
    // module() calls this factory on each print, so replacing it changes the data module that all
    // the print commands use.
    dataModuleFactory = [] { return std::make_unique<TDataModuleVttIndividuel>(); };
}

// Defaulted here rather than in the header, because this file includes dmVttIndividuel.h and so
// knows the complete type of the data module to be destroyed.
TFormVttIndividuelInput::~TFormVttIndividuelInput() = default;

void TFormVttIndividuelInput::display()
{
    auto form = createForm<TFormVttIndividuelInput>();
    form->ShowModal();
}

void TFormVttIndividuelInput::FormCreate()
{
    TFormVttInputBase::FormCreate();
    adaptColumns();
}

// The shown kind's columns only share the width (a hidden one takes none): the grid fits its window.
TIntegerArray TFormVttIndividuelInput::AutoResizeVstListeColumnsRatios()
{
    // The ratios follow the column order: six fixed columns, ten gates, the two entry columns,
    // then the results. The entry part adds up to 20 for each kind (10 gates of 2, or one column
    // of 20), so the total stays 45 + 20 + 35 = 100 and the other columns keep their width when
    // the event changes.
    TIntegerArray r = {4, 4, 13, 10, 10, 4};
    for (int i = 0; i < 10; ++i)
        r.append(type_epreuve == te_trial ? 2 : 0);
    r.append(type_epreuve == te_speciale ? 20 : 0);
    r.append(type_epreuve == te_cross ? 20 : 0);
    for (int i = COL_VTT_POINT_SPECIALE; i < COL_VTT_COUNT; ++i)
        r.append(5);
    return r;
}

// Gate number from 1 for a gate column, and 0 for another column, so callers can use the result
// directly as a condition. The column two places after COL_PERF_TRIAL_Z1_1 gives 2 + 1 = 3.
int TFormVttIndividuelInput::porteOf(int column)
{
    return column >= COL_PERF_TRIAL_Z1_1 && column <= COL_PORTE_DERNIERE ? column - COL_PERF_TRIAL_Z1_1 + 1 : 0;
}

// With no competition selected or no parameters loaded, the result is a default value, so callers
// can read it without testing for those cases themselves.
recEpreuvesParametresCompetitionValues TFormVttIndividuelInput::parametresSelection()
{
    if (selectIdentifiants.competition.id <= 0 || !parametres_epreuves)
        return {};
    return parametres_epreuves->getParametres(selectIdentifiants.competition.id, selectIdentifiants.epreuve.id);
}

// Builds a new entry object on each call, bound to the current inscriptions and parameters.
// parametres_epreuves must be loaded beforehand, as it is dereferenced without a test.
TRgVttIndividuelSaisie TFormVttIndividuelInput::saisie()
{
    return {getInscriptions(), *parametres_epreuves};
}

// Reloads what depends on the competition's parameters and moves to another event kind if the
// current one is not run. It must happen before cells are painted or edited, because both use the
// gate points and the gap limit set here.
void TFormVttIndividuelInput::onChangeCompetition()
{
    if (!parametres_epreuves)
        return;
    const recEpreuvesParametresCompetitionValues p = parametresSelection();
    const auto &pi = vttParametresOf(p).individuel;
    // FPortes is indexed from 0 while gates count from 1. Points of 0 or less mark a gate that is
    // not in use: its cell stays blank, grey and closed to entry.
    for (int n = 1; n <= 10; ++n)
        FPortes[n - 1] = vttIndividuel_PortePointsEnService(pi.trial, n);
    // The limit is a number of minutes brought to the scale of cross.ecart_temps, against which
    // OnPaintText compares it: 5 minutes give 50000.
    FPlafondEcart = pi.cross.minutes_ecarts * 10000;
    // The two tests form a chain and their order matters. If the current kind is the trial and
    // neither trial nor spéciale is run, the first test moves to te_speciale and the second moves
    // on to te_cross.
    if (type_epreuve == te_None || (type_epreuve == te_trial && !pi.trial.actif))
        type_epreuve = te_speciale;
    if (type_epreuve == te_speciale && !pi.speciale.actif)
        type_epreuve = te_cross;
    lblTypeTour->setVisible(pi.speciale.actif);
    lblTypeMesure->setVisible(pi.trial.actif);
    lblAffectation->setVisible(pi.cross.actif);
    adaptColumns();
}

// Brings the window in line with type_epreuve: the highlighted button, the visible entry columns
// and the input hint. It must be called after a change of type_epreuve, which does not update the
// display by itself.
void TFormVttIndividuelInput::adaptColumns()
{
    for (auto [b, type] :
         {std::pair{lblTypeTour, te_speciale}, {lblTypeMesure, te_trial}, {lblAffectation, te_cross}}) {
        QFont f = b->font();
        f.setBold(type == type_epreuve);
        f.setUnderline(type == type_epreuve);
        b->setFont(f);
    }
    for (int c = COL_PERF_TRIAL_Z1_1; c <= COL_PORTE_DERNIERE; ++c)
        vstListe->SetColumnVisible(c, type_epreuve == te_trial);
    vstListe->SetColumnVisible(COL_PERF_SPECIALE, type_epreuve == te_speciale);
    vstListe->SetColumnVisible(COL_PERF_CROSS, type_epreuve == te_cross);
    // The hints are derived from the same entry rules that saisieCellule gives to the parser, so
    // the displayed format follows a change of those rules. The gate text is written by hand, as
    // gates have their own parser.
    setSaisieIndication(
        lblIndication, type_epreuve == te_speciale ? indicationSaisieMarque(vttSaisieSpeciale())
                       : type_epreuve == te_cross  ? indicationSaisieMarque(vttSaisieCross())
                       : type_epreuve == te_trial
                           ? QStringLiteral("Portes : V ou 1 pour une porte passée, rien pour l'effacer. Pénalité — ") +
                                 indicationSaisieMarque(vttSaisiePenalite())
                           : QString());
    // The widths are shared out after the visibility changes, since the column ratios depend on
    // the current event kind.
    FormResize();
    vstListe->Invalidate();
}

// Switches the event on a user's request. It returns false and leaves the current kind untouched
// when the competition does not run the requested one.
bool TFormVttIndividuelInput::setTypeEpreuve(enumVttIndividuelTypeEpreuve type)
{
    // An open editor may belong to a column that is about to be hidden, so it is cancelled first,
    // and text not yet validated is dropped.
    vstListe->CancelEditNode();
    const auto &pi = vttParametresOf(parametresSelection()).individuel;
    const bool actif = type == te_trial ? pi.trial.actif : type == te_speciale ? pi.speciale.actif : pi.cross.actif;
    if (!actif) {
        ShowMessage(QStringLiteral("Ce type d'épreuve n'est pas configuré pour cette compétition !"));
        return false;
    }
    type_epreuve = type;
    adaptColumns();
    return true;
}

// Translates a stored round number into the event kind. An unknown number keeps the current kind,
// and the columns are not adapted here.
void TFormVttIndividuelInput::OnScanDataSetTour(int nTour)
{
    if (nTour == VTT_INDIVIDUEL_TOUR_TRIAL)
        type_epreuve = te_trial;
    else if (nTour == VTT_INDIVIDUEL_TOUR_SLALOM)
        type_epreuve = te_speciale;
    else if (nTour == VTT_INDIVIDUEL_TOUR_CROSS)
        type_epreuve = te_cross;
}

// Keeps a row when the text occurs anywhere in the last name, first name or bib number: "12" finds
// bib 112. The names go through SupprimeAccents but sText is used as it comes, so the caller has
// to pass it in the same form.
bool TFormVttIndividuelInput::filterIsVisibleNodeRecord(PVirtualNode node, const QString &sText)
{
    const rNodeVttIndividuel *row = rowOf(node);
    if (!row)
        return false;
    for (const QString &s : {SupprimeAccents(row->eleve.nom), SupprimeAccents(row->eleve.prenom),
                             row->dossard > 0 ? QString::number(row->dossard) : QString()})
        if (s.contains(sText, Qt::CaseInsensitive))
            return true;
    return false;
}

// Adds one grid row for an inscription. The row keeps a pointer to the inscription for later
// writes, so the inscription must outlive the row, and a copy of its values for display, which
// refreshRows renews.
void TFormVttIndividuelInput::fillDataNode(TInscription &inscription)
{
    const rInscription &d = inscription.data;
    rNodeVttIndividuel r;
    r.inscription = &inscription;
    r.identifiant = d.identifiant;
    r.dossard = d.common.dossard;
    r.eleve = {d.eleve.nom, d.eleve.prenom};
    r.association = d.eleve.association;
    r.ville = d.eleve.etablissement.ville;
    r.vtt = vttIndividuelOf(d);
    PVirtualNode n = vstListe->AddChild(nullptr, std::move(r));
    vstListe->SetMultiLine(n, true);
}

// Single rule for what may be typed, shared by the grid events, setCellValue and openNextEditor. A
// state on an event closes that event's cells until the state is removed, and a gate must also be
// in use. The place and the order of passage stay open whatever the state.
bool TFormVttIndividuelInput::isEditable(const rNodeVttIndividuel &row, int column) const
{
    const recVttIndividuel &v = row.vtt;
    if (column == COL_VTT_PLACE || column == COL_VTT_PASSAGE)
        return true;
    if (const int porte = porteOf(column))
        return v.trial.etat == 0 && portePoints(porte) > 0;
    if (column == COL_PERF_SPECIALE)
        return v.speciale.etat == 0;
    if (column == COL_PERF_CROSS)
        return v.cross.etat == 0;
    if (column == COL_VTT_PENALITE_TRIAL)
        return v.trial.etat == 0;
    return false;
}

// Displayed text of a cell, where a state label takes the place of the performance. The default
// branch of compare sorts on this text, so a change of format here can also change the sort order.
QString TFormVttIndividuelInput::cellText(const rNodeVttIndividuel &row, int column) const
{
    const recVttIndividuel &v = row.vtt;
    if (const int porte = porteOf(column))
        return portePoints(porte) > 0 ? perf(VTT_PERFORMANCE_POINTS, porteValeur(v.trial.portes, porte)) : QString();
    switch (column) {
    case COL_VTT_PLACE:
        return getTextTools_Place_Intermediaire(v.places.global.etat, v.places.global.place,
                                                v.places.intermediaire.place, true, v.exaequo_priorite,
                                                cs_Vtt_Individuel);
    case COL_VTT_DOSSARD:
        return getTextTools_Dossard(row.dossard);
    case COL_VTT_ELEVE:
        return row.eleve.nom + QLatin1Char(' ') + row.eleve.prenom;
    case COL_VTT_ASSOC:
        return getAssociationText(row.association);
    case COL_VTT_VILLE:
        return row.ville;
    case COL_VTT_PASSAGE:
        return getTextTools_OrdreDePassage(ordreOf(v, type_epreuve), true);
    // The entry column and the result column of an event show the same value. They differ in
    // visibility and in that the result column cannot be edited.
    case COL_PERF_SPECIALE:
    case COL_VTT_POINT_SPECIALE:
        return v.speciale.etat != 0 ? etatCourt(v.speciale.etat)
                                    : perf(VTT_PERFORMANCE_CENTIEMES, v.speciale.performance_en_ct);
    case COL_PERF_CROSS:
    case COL_VTT_POINT_CROSS:
        return v.cross.etat != 0 ? etatCourt(v.cross.etat) : perf(VTT_PERFORMANCE_SECONDES, v.cross.performance);
    case COL_VTT_POINT_TRIAL:
        return v.trial.etat != 0 ? etatCourt(v.trial.etat) : perf(VTT_PERFORMANCE_POINTS_STR, v.trial.points);
    case COL_VTT_PENALITE_TRIAL:
        return v.trial.etat != 0 ? etatCourt(v.trial.etat) : perf(VTT_PERFORMANCE_POINTS_POSITIF_STR, v.trial.penalite);
    case COL_VTT_TPS_CUMUL:
        return v.places.intermediaire.etat != 0 ? etatCourt(v.places.intermediaire.etat)
                                                : perf(VTT_PERFORMANCE_CENTIEMES, v.places.intermediaire.temps);
    case COL_VTT_ECART_TPS:
        return perf(VTT_PERFORMANCE_CENTIEMES, v.cross.ecart_temps);
    case COL_VTT_CHRONO:
        return v.places.global.etat != 0 ? etatCourt(v.places.global.etat)
                                         : perf(VTT_PERFORMANCE_CENTIEMES, v.places.global.temps);
    default:
        return {};
    }
}

// Text put into the editor when it opens, in the form that setCellValue can read back rather than
// in display form. A value below 0 counts as not entered and gives an empty editor.
QString TFormVttIndividuelInput::editText(const rNodeVttIndividuel &row, int column) const
{
    const recVttIndividuel &v = row.vtt;
    if (const int porte = porteOf(column))
        return porteValeur(v.trial.portes, porte) > 0 ? QStringLiteral("V") : QString();
    // The place itself is calculated and cannot be typed: editing that column changes the priority
    // between tied riders.
    const int n = column == COL_VTT_PLACE            ? v.exaequo_priorite
                  : column == COL_VTT_PASSAGE        ? ordreOf(v, type_epreuve)
                  : column == COL_PERF_SPECIALE      ? v.speciale.performance_en_ct
                  : column == COL_PERF_CROSS         ? v.cross.performance
                  : column == COL_VTT_PENALITE_TRIAL ? v.trial.penalite
                                                     : EMPTY_INT_ID;
    return n < 0 ? QString() : texteSaisieMarque(saisieCellule(column), n);
}

// Gives the entry rule of a column. editText formats with it and setCellValue parses with it, so
// both sides stay in step. Gate columns must be handled before calling it, as they would fall into
// the default case.
TSaisieMarque TFormVttIndividuelInput::saisieCellule(int column)
{
    switch (column) {
    case COL_PERF_SPECIALE:
        return vttSaisieSpeciale();
    case COL_PERF_CROSS:
        return vttSaisieCross();
    case COL_VTT_PENALITE_TRIAL:
        return vttSaisiePenalite();
    case COL_VTT_PASSAGE:
        return vttSaisieOrdre();
    default:
        return vttSaisiePriorite(); // the place column's tie priority
    }
}

int TFormVttIndividuelInput::compare(const rNodeVttIndividuel &a, const rNodeVttIndividuel &b, int column) const
{
    switch (column) {
    case COL_VTT_PLACE: {
        // Place and tie priority are merged into one number: place 3 with priority 2 gives 3002,
        // after 3001 and before 4000. Riders without a place count as 9999 and go last, and a
        // negative priority counts as 0. The priority has to stay below 1000 or it would spill
        // into the next place.
        const auto key = [](const recVttIndividuel &v) {
            return (v.places.global.place > 0 ? v.places.global.place : 9999) * 1000 + std::max(0, v.exaequo_priorite);
        };
        return CompareInt(key(a.vtt), key(b.vtt));
    }
    case COL_VTT_ELEVE:
    case COL_VTT_VILLE:
        return compareTextOrder(cellText(a, column), cellText(b, column));
    case COL_VTT_ASSOC:
        // The rider's name is passed along with the association, so that it can take part in the
        // comparison key.
        return compareTextOrder(getAssociationCompareText(a.association, cellText(a, COL_VTT_ELEVE)),
                                getAssociationCompareText(b.association, cellText(b, COL_VTT_ELEVE)));
    case COL_PERF_SPECIALE:
    case COL_VTT_POINT_SPECIALE:
        return CompareInt(a.vtt.speciale.performance_en_ct, b.vtt.speciale.performance_en_ct);
    case COL_PERF_CROSS:
        return CompareInt(a.vtt.cross.performance, b.vtt.cross.performance);
    default: {
        // Sorts the remaining columns on the digits of their displayed text. The number is padded
        // to a width of 10, so that comparing the keys as text follows the numeric order, with 9
        // before 12.
        const auto key = [this, column](const rNodeVttIndividuel &r) {
            const QString chiffres = clearForNumericCharacters(cellText(r, column));
            // Nine digits at most keep toInt within the range of an int. A text without digits
            // counts as 0 and goes first, except for a gate, where 99999 sends it after the gates
            // that have points.
            const int n = chiffres.isEmpty() && porteOf(column) > 0 ? 99999 : chiffres.left(9).toInt();
            return leadPrefixeIntChar(n, 10);
        };
        return QString::compare(key(a), key(b));
    }
    }
}

// Copies the values of the inscriptions into the rows again. The rows do not follow the
// inscriptions by themselves, so this has to come after each operation that changes them.
void TFormVttIndividuelInput::refreshRows()
{
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        if (rNodeVttIndividuel *row = rowOf(n); row && row->inscription)
            row->vtt = vttIndividuelOf(row->inscription->data);
    vstListe->Invalidate();
}

// Ranks the whole event again, since one new result can move other riders too, which is why all
// the rows are then refreshed. The calculation log is collected and shown in debug mode only.
void TFormVttIndividuelInput::recalculatePlaces()
{
    QStringList feedback;
    saisie().calculatePlaces(selectIdentifiants.competition.id, selectIdentifiants.epreuve.id,
                             igSession.mode_debug ? &feedback : nullptr);
    refreshRows();
    if (igSession.mode_debug)
        TFormDisplayMemo::display(QStringLiteral("vttIndividuel_CalculatePlacesAndPoints"), feedback, false);
}

// Validates and stores the text typed in a cell. It parses the text, picks the result code of the
// column, writes the value and then ranks again if the column calls for it. True means that the
// entry was accepted, including when nothing had to be written, and false means that it was
// refused or not saved.
bool TFormVttIndividuelInput::setCellValue(PVirtualNode node, int column, const QString &sText)
{
    rNodeVttIndividuel *row = rowOf(node);
    if (!row || !row->inscription) {
        addDebug(QStringLiteral("saveBddPerformancesAndUpdateInscriptions - No inscription found"));
        return false;
    }
    // a gate not in use, or a value of an event the rider left, takes nothing
    if (!isEditable(*row, column))
        return false;
    TInscription &inscription = *row->inscription;
    // Read from the inscription rather than from the row's copy, so the tests for an unchanged
    // value below compare with what is really held.
    const recVttIndividuel &v = vttIndividuelOf(inscription.data);
    int valeur = 0;
    if (const int porte = porteOf(column)) {
        const TPorteLue lu = vttLirePorte(sText);
        if (lu.refusee) {
            ShowSaisieRefusee(lu.message);
            return false;
        }
        // A passed gate stores the points that the gate is worth, and a gate not passed stores 0:
        // with a gate worth 10, "V" writes 10.
        valeur = lu.franchie ? portePoints(porte) : 0;
    } else {
        const TMarqueLue lu = lireSaisieOuRefuser(saisieCellule(column), sText);
        if (lu.refusee)
            return false;
        // An emptied cell is written as EMPTY_INT_ID, which keeps "no value" distinct from a real
        // 0.
        valeur = lu.vide ? EMPTY_INT_ID : lu.valeur;
    }
    // Stays at EMPTY_INT_ID if no branch recognises the column, in which case nothing is written.
    int type = EMPTY_INT_ID;
    if (const int porte = porteOf(column))
        type = TRgVttIndividuelSaisie::typeResultatPorte(porte);
    else if (column == COL_VTT_PLACE) {
        // An unchanged priority is accepted at once, without a write or a new ranking. The order
        // of passage gets the same shortcut.
        if (valeur == v.exaequo_priorite)
            return true;
        type = TYPE_RESULTAT_COMMON_EXAEQUO;
    } else if (column == COL_VTT_PASSAGE) {
        if (valeur == ordreOf(v, type_epreuve))
            return true;
        type = TRgVttIndividuelSaisie::typeResultatPassage(type_epreuve);
    } else if (column == COL_PERF_SPECIALE) {
        // The validation can replace the typed value, so it has to run before the write. The cross
        // time below is treated the same way.
        valeur = vttIndividuel_ValidateSpecialePerformance(valeur);
        type = TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PERF;
    } else if (column == COL_PERF_CROSS) {
        valeur = vttIndividuel_ValidateCrossCountryPerformance(valeur);
        type = TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_TEMPS;
    } else if (column == COL_VTT_PENALITE_TRIAL)
        type = TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_PENALITE;
    if (type == EMPTY_INT_ID)
        return false;
    // When the write fails, the rows are reloaded so that the grid shows what the inscription
    // holds and not the text that was typed.
    if (!saisie().ecrire(inscription, {{type, valeur}})) {
        addDebug(QStringLiteral("saveBddPerformancesAndUpdateInscriptions - savePerformance (%1) error !!!").arg(type));
        refreshRows();
        return false;
    }
    // An order of passage is not followed by a new ranking, so refreshing the rows is enough.
    if (column == COL_VTT_PASSAGE) {
        refreshRows();
        return true;
    }
    recalculatePlaces();
    return true;
}

// Chains the entries after a validated edit. For the spéciale and the cross it goes down the same
// column. For the trial it goes from gate to gate along the row, then to the first gate of the
// next visible rider. On the last row there is no next node and the chain ends.
void TFormVttIndividuelInput::openNextEditor(PVirtualNode node, int column)
{
    PVirtualNode next = vstListe->GetNextVisible(node);
    if (type_epreuve == te_speciale || type_epreuve == te_cross) {
        if (next && (column == COL_PERF_SPECIALE || column == COL_PERF_CROSS))
            editNode(next, column);
        return;
    }
    if (type_epreuve != te_trial)
        return;
    // The last gate is tested before the general gate case, so column + 1 below is still a gate
    // column.
    if (column == COL_PORTE_DERNIERE || column == COL_VTT_PENALITE_TRIAL) {
        if (next)
            editNode(next, COL_PERF_TRIAL_Z1_1);
    } else if (porteOf(column) > 0) {
        const rNodeVttIndividuel *row = rowOf(node);
        // The chain stops at the first gate that cannot be edited: with gates 1 to 6 in use,
        // validating P6 opens nothing, and the penalty or the next rider has to be opened by hand.
        if (row && isEditable(*row, column + 1))
            editNode(node, column + 1);
    }
}

void TFormVttIndividuelInput::setEtat(int nEtat)
{
    rNodeVttIndividuel *row = rowOf(vstListe->FocusedNode());
    if (!row || !row->inscription)
        return;
    // The state can apply to another scope than the event on screen, so the user is asked, with
    // the current event as the starting choice. te_None means that the question was cancelled, and
    // nothing is changed.
    const enumVttIndividuelTypeEpreuve perimetre = TFormVttIndividuelPerimetre::display(type_epreuve);
    if (perimetre == te_None)
        return;
    saisie().setEtat(*row->inscription, perimetre, nEtat);
    refreshRows();
}

void TFormVttIndividuelInput::togglePenaliteMaillot()
{
    rNodeVttIndividuel *row = rowOf(vstListe->FocusedNode());
    if (!row || !row->inscription) {
        addDebug(QStringLiteral("MnuPenaliteMaillotNonReglementaireClick - No inscription found"));
        return;
    }
    // The same menu entry sets and removes the penalty, so there is no separate command to undo
    // it.
    saisie().toggleMaillot(*row->inscription);
    refreshRows();
}

// Opens the editor of the place column, because the tie priority is what that cell edits.
void TFormVttIndividuelInput::definirPriorite()
{
    if (PVirtualNode n = vstListe->FocusedNode())
        editNode(n, COL_VTT_PLACE);
}

void TFormVttIndividuelInput::voirPointsEtIdentifiants()
{
    if (!isCorrectSelectIdentifiants(true))
        return;
    const rNodeVttIndividuel *row = rowOf(vstListe->FocusedNode());
    QStringList lignes;
    // With no row focused, EMPTY_INT_ID is passed as the rider's identifier.
    vttIndividuel_DisplayPointsAndIdentifiants(selectIdentifiants.competition.id, selectIdentifiants.epreuve.id,
                                               row ? row->identifiant : EMPTY_INT_ID, lignes, getInscriptions());
    TFormDisplayMemo::display(QStringLiteral("VTT_INDIVIDUEL"), lignes, false);
}

// Assigns the orders of passage after asking for the sorting mode. The VTT_PASSAGE_EQUILIBRE mode
// works on the competition and day already selected and on the scope kept in
// igVttIndividuelPerimetre, while the other modes ask for the competition, the event kind and the
// day in turn.
void TFormVttIndividuelInput::affecterOrdres()
{
    const int mode = TFormSelectSortPassage::select();
    if (mode == EMPTY_INT_ID)
        return;
    int competition = EMPTY_INT_ID, journee = EMPTY_INT_ID;
    enumVttIndividuelTypeEpreuve type = te_All;
    if (mode == VTT_PASSAGE_EQUILIBRE) {
        if (!isCorrectSelectIdentifiants(true))
            return;
        competition = selectIdentifiants.competition.id;
        journee = selectIdentifiants.journee.numero;
        // after a cancelled scope question, every kind the event runs
        type = igVttIndividuelPerimetre == te_None ? te_All : igVttIndividuelPerimetre;
    } else {
        if (!competitionPerimetre(competition))
            return;
        type = TFormVttIndividuelPerimetre::display(type_epreuve);
        // The day is asked for only when the scope was not cancelled, and giving up either
        // question leaves the existing orders untouched.
        if (type == te_None || !journeePerimetre(competition, journee))
            return;
    }
    QStringList feedback;
    vttIndividuel_CalculatePassageOrder(competition, selectIdentifiants.epreuve.id, journee, getInscriptions(), type,
                                        mode, *parametres_epreuves, &feedback);
    if (igSession.mode_debug)
        TFormDisplayMemo::display(QStringLiteral("VTT_INDIVIDUEL"), feedback, false);
    refreshRows();
}

void TFormVttIndividuelInput::annulerOrdres()
{
    int competition = EMPTY_INT_ID, journee = EMPTY_INT_ID;
    // With no competition selected, competition stays at EMPTY_INT_ID and the cancellation covers
    // all the orders, hence the explicit confirmation. Otherwise the user picks the competition.
    // Both ways still go through the scope and day questions.
    if (selectIdentifiants.competition.id <= 0) {
        if (MessageDlg(QStringLiteral("Souhaitez-vous annuler TOUS les ordres de passage ?"), mtConfirmation,
                       {mbYes, mbNo}) != mrYes)
            return;
    } else if (!competitionPerimetre(competition))
        return;
    const enumVttIndividuelTypeEpreuve type = TFormVttIndividuelPerimetre::display(type_epreuve);
    if (type == te_None || !journeePerimetre(competition, journee))
        return;
    QStringList feedback;
    vttIndividuel_AnnulerPassageOrder(competition, selectIdentifiants.epreuve.id, journee, getInscriptions(), type,
                                      *parametres_epreuves, &feedback);
    if (igSession.mode_debug)
        TFormDisplayMemo::display(QStringLiteral("VTT_INDIVIDUEL"), feedback, false);
    refreshRows();
}

// Prepares a print. getInscriptions() is called for its effect on iInscriptions, which the print
// methods dereference, and its result is not needed here. The returned reference holds until the
// next call, which replaces the data module.
TDataModuleVttIndividuel &TFormVttIndividuelInput::module()
{
    getInscriptions();
    dataModule = dataModuleFactory();
    return *dataModule;
}

void TFormVttIndividuelInput::imprimerResultats()
{
    int competition = EMPTY_INT_ID;
    bool assos = false;
    if (!resultatsPerimetre(competition, assos))
        return;
    // module() has to run before *iInscriptions is read. C++17 ensures it, since the object
    // expression of a call is evaluated before the arguments. The other print methods depend on
    // the same order.
    module().printVttIndividuelResultats(*iInscriptions, competition, assos, *parametres_epreuves,
                                         selectIdentifiants.epreuve.id);
}

// Asks for the same scope as imprimerResultats, but prints the rankings by event.
void TFormVttIndividuelInput::imprimerClassements()
{
    int competition = EMPTY_INT_ID;
    bool assos = false;
    if (!resultatsPerimetre(competition, assos))
        return;
    module().printVttIndividuelClassement(*iInscriptions, competition, assos, *parametres_epreuves,
                                          selectIdentifiants.epreuve.id);
}

void TFormVttIndividuelInput::imprimerClassementIntermediaire()
{
    int competition = EMPTY_INT_ID;
    if (!competitionPerimetre(competition))
        return;
    module().printVttIndividuelClassementIntermediaire(*iInscriptions, competition, *parametres_epreuves,
                                                       selectIdentifiants.epreuve.id);
}

void TFormVttIndividuelInput::imprimerFeuillesSaisie()
{
    int competition = EMPTY_INT_ID, journee = EMPTY_INT_ID;
    // The day question takes the competition chosen just before, so the two cannot be swapped, and
    // a cancelled first question skips the second.
    if (!competitionPerimetre(competition) || !journeePerimetre(competition, journee))
        return;
    const enumVttIndividuelTypeEpreuve type = TFormVttIndividuelPerimetre::display(type_epreuve);
    if (type == te_None)
        return;
    module().printVttIndividuelSaisie(*iInscriptions, competition, selectIdentifiants.epreuve.id, journee, type,
                                      *parametres_epreuves);
}

void TFormVttIndividuelInput::exportJSON()
{
    if (!isCorrectSelectIdentifiants(false))
        return;
    // The export is given the competition alone, so the selected epreuve and day do not narrow it.
    prepareResultatsVttIndividuels(getInscriptions(), selectIdentifiants.competition.id);
}

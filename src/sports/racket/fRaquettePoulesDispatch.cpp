/*
 * Shows the entries of one racket day in a tree list, one row per participant or per team, and
 * lets their pool, order, reference performance and level be changed. fillParticipants() copies
 * the current day into records held by the nodes, and painting, sorting and the pool details read
 * those copies. A typed value goes from the edit link to ecrireValeur(), which stores the result
 * first and then corrects the row's copy. The automatic distribution works on
 * iInscriptionsRaquettes instead, so the list is refilled after it. refreshData() drops that
 * shared tree when entries may have changed elsewhere.
 */
#include "sports/racket/fRaquettePoulesDispatch.h"

#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "platform/TextOrder.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/racket/rules/rgRaquettesPoulesDetail.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "ui/cEditors.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fDisplayMemo.h"
#include "ui/uSetupServices.h"
#include "ui/uThemes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Gives the record held by the node itself, so a write through the pointer changes what the list
// shows. The pointer must not be kept across fillParticipants(), which clears the nodes.
recRaquettePouleDispatch *rowOfPouleDispatch(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<recRaquettePouleDispatch>(node);
}

// Every column other than pool and order falls through to the performance, so the level has to be
// sorted out before the call, as getValue() does.
int valeurEntiere(const recRaquettePouleDispatch &row, int column)
{
    return column == COL_POULE_NUMERO  ? row.poule
           : column == COL_POULE_ORDRE ? row.ordre
                                       : row.participants.performance;
}

// What a number column types: a whole number from 0, nothing typed clearing it.
TSaisieMarque saisiePouleDispatch(int column)
{
    // 0 is accepted in the three ranges because it is the stored form of "none": a pool or order
    // of 0 is shown as a placeholder and a performance of 0 as a blank.
    if (column == COL_POULE_NUMERO)
        return saisieNombre(0, 999, QStringLiteral("la poule"));
    // The limit of 99 also serves compare(), which gives the order two decimal digits next to the
    // pool number.
    if (column == COL_POULE_ORDRE)
        return saisieNombre(0, 99, QStringLiteral("l'ordre dans la poule"));
    return saisieNombre(0, 999999, QStringLiteral("la performance de référence"));
}

// The level, kept as typed, or a number column read in its range (a text that is no such number refused, the
// edit left open on it).
class TRaquetteDispatcheEditLink : public TCommonEditIntLink {
public:
    // Set by OnCreateEditor before the link is handed to the list. The link does not own the form,
    // and setValue() uses the pointer without testing it.
    TFormRaquettePoulesDispatch *form = nullptr;
    QString getValue() override
    {
        const recRaquettePouleDispatch *row = rowOfPouleDispatch(node());
        if (!row)
            return {};
        // Numbers go through the same range description as the reading side, so the text offered
        // for editing is in the form that isValidValue() and setValue() read back.
        return niveau() ? row->participants.niveau
                        : texteSaisieMarque(saisiePouleDispatch(column()), valeurEntiere(*row, column()));
    }
    bool isValidValue(const QString &s) override
    {
        // Any text is accepted as a level; only the number columns can be refused here.
        return niveau() || !lireSaisieOuRefuser(saisiePouleDispatch(column()), s).refusee;
    }
    void setValue(const QString &s) override
    {
        // The level is passed on exactly as typed; ecrireValeur() trims it before storing.
        if (niveau()) {
            form->ecrireValeur(node(), column(), s);
            return;
        }
        // The text is parsed a second time because the link receives only the string, not the
        // number found during validation. A refused text writes nothing.
        const TMarqueLue lu = lireSaisieMarque(saisiePouleDispatch(column()), s);
        // An emptied cell is written as 0, not skipped: clearing the pool of a participant in pool
        // 4 stores "0" and takes the participant out of the pool.
        if (!lu.refusee)
            form->ecrireValeur(node(), column(), QString::number(lu.vide ? 0 : lu.valeur));
    }

private:
    bool niveau() const { return column() == COL_POULE_NIVEAU; }
};

} // namespace

TFormRaquettePoulesDispatch::TFormRaquettePoulesDispatch(QWidget *parent) : TFormRaquettesBase(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Raquettes - Affectations des poules aux participants"));
    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    // The titles must stay in the order of the COL_POULE_ values, since columns are addressed by
    // index everywhere: "Poule" is 0 and "Coefficient" is 6. fromUtf8 is needed for the accented
    // titles held in plain char strings.
    for (const char *c : {"Poule", "Ordre", "Participants", "Association", "Perf. référence", "Niveau", "Coefficient"})
        vstListe->AddColumn(QString::fromUtf8(c), 60, Qt::AlignCenter);
    vstListe->SetColumnAlignment(COL_POULE_PARTICIPANTS, Qt::AlignLeft);
    vstListe->SetColumnAlignment(COL_POULE_ASSOCIATION, Qt::AlignLeft);
    // Leaves room for three lines of text plus 6 pixels, as cells hold line breaks. With a font 15
    // pixels high, a row is 51 pixels.
    vstListe->SetDefaultNodeHeight(3 * fontMetrics().height() + 6);
    vstListe->SetHeaderClickSorts(true);
    layoutCentre->addWidget(vstListe, 1);
    // The two labels of this strip stay empty until btnCompetitionsChanged() finds a complete
    // selection.
    Panel1 = new QWidget(this);
    auto *infos = new QHBoxLayout(Panel1);
    infos->setContentsMargins(0, 0, 0, 0);
    lblNbParticipants = new QLabel(Panel1);
    lblNbParticipantsAutorise = new QLabel(Panel1);
    infos->addWidget(lblNbParticipants);
    infos->addWidget(lblNbParticipantsAutorise);
    infos->addStretch();
    layoutCentre->addWidget(Panel1);

    btnDispatche = new QPushButton(QStringLiteral("Répartir les participants..."), PanelBottom);
    btnDispatche->setObjectName(QStringLiteral("btnDispatche"));
    btnPrint = new QPushButton(QStringLiteral("Imprimer les poules..."), PanelBottom);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnDetailPoules = new QPushButton(QStringLiteral("Détails des poules..."), PanelBottom);
    btnDetailPoules->setObjectName(QStringLiteral("btnDetailPoules"));
    btnParticipants = new QPushButton(QStringLiteral("Participants..."), PanelBottom);
    btnParticipants->setObjectName(QStringLiteral("btnParticipants"));
    for (QPushButton *b : {btnDispatche, btnPrint, btnDetailPoules, btnParticipants})
        layoutBoutons->addWidget(b);
    connect(btnDispatche, &QPushButton::clicked, this, [this] { btnDispatcheClick(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { printPoules(); });
    connect(btnDetailPoules, &QPushButton::clicked, this, [this] { btnDetailPoulesClick(); });
    connect(btnParticipants, &QPushButton::clicked, this, [this] { btnParticipantsClick(); });

    // Text is worked out from the record on request and not stored in the tree, so changing the
    // record and invalidating the node is enough to refresh a row.
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        const recRaquettePouleDispatch *row = rowOfPouleDispatch(node);
        return row ? cellText(*row, column) : QString();
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compare(*rowOfPouleDispatch(a), *rowOfPouleDispatch(b), column);
    };
    vstListe->OnBeforeCellPaint = [this](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int column,
                                         const QRect &rect) {
        const recRaquettePouleDispatch *row = rowOfPouleDispatch(node);
        // Only entries with a real pool get a coloured cell; the colour depends on the pool
        // number, which makes the members of a pool stand out together.
        if (row && column == COL_POULE_NUMERO && row->poule > 0)
            painter.fillRect(rect, raquetteColor(tree, node, row->poule));
    };
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        const recRaquettePouleDispatch *row = rowOfPouleDispatch(node);
        // Greys the placeholder texts that cellText() gives for a missing pool or order, using the
        // same limit of 0 as that method.
        if (row && ((column == COL_POULE_NUMERO && row->poule <= 0) || (column == COL_POULE_ORDRE && row->ordre <= 0)))
            fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
    };
    vstListe->OnEditing = [this](TVirtualStringTree *, PVirtualNode, int column, bool &allowed) {
        // The single gate for editing: clicks and the Enter walk both call EditNode() without
        // checking rights. The level is closed in a team championship, where its cell holds a
        // fixed sentence and no value of the row.
        allowed = canEditData(true) &&
                  (column == COL_POULE_NUMERO || column == COL_POULE_ORDRE || column == COL_POULE_PERFORMANCE ||
                   (column == COL_POULE_NIVEAU && !isChampionnatEquipe()));
    };
    vstListe->OnCreateEditor = [this](TVirtualStringTree *, PVirtualNode, int column) -> IVTEditLinkPtr {
        // An empty link means no editor. The level is let through here even for teams, as
        // OnEditing has already ruled on that case.
        if (column != COL_POULE_NUMERO && column != COL_POULE_ORDRE && column != COL_POULE_PERFORMANCE &&
            column != COL_POULE_NIVEAU)
            return {};
        auto link = std::make_shared<TRaquetteDispatcheEditLink>();
        link->form = this;
        initEditLink(link.get());
        return link;
    };
    vstListe->OnNodeClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        // Leaves an edit still open on another cell before a new one starts.
        vstListe->CancelEditNode();
        if (column == COL_POULE_NUMERO || column == COL_POULE_ORDRE || column == COL_POULE_PERFORMANCE ||
            column == COL_POULE_NIVEAU) {
            // Lowered before the editor opens, so that a flag left from an earlier edit cannot
            // make OnEdited jump to the next cell.
            editNodeValidated = false;
            vstListe->EditNode(node, column);
        }
    };
    vstListe->OnEdited = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        // Without a validated edit the handler stops here and no further cell is opened.
        if (!editNodeValidated)
            return;
        // Must be lowered before the EditNode() calls below, because each of them starts a new
        // edit that has to earn its own validation.
        editNodeValidated = false;
        // Enter walks pool, order, next row; performance, level, next row
        PVirtualNode next = vstListe->GetNextVisible(node);
        // The next row is the next one in display order, hence dependent on the current sort; it
        // is null on the last row, where the walk ends. From pool 2 of one row, Enter opens its
        // order, then the pool of the row below.
        switch (column) {
        case COL_POULE_NUMERO:
            vstListe->EditNode(node, COL_POULE_ORDRE);
            break;
        case COL_POULE_ORDRE:
            if (next) {
                vstListe->SetFocusedNode(next);
                vstListe->EditNode(next, COL_POULE_NUMERO);
            }
            break;
        case COL_POULE_PERFORMANCE:
            // In a team championship OnEditing turns this request down, so the walk stops at the
            // performance.
            vstListe->EditNode(node, COL_POULE_NIVEAU);
            break;
        case COL_POULE_NIVEAU:
            if (next) {
                vstListe->SetFocusedNode(next);
                vstListe->EditNode(next, COL_POULE_PERFORMANCE);
            }
            break;
        default:
            break;
        }
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int) {
        const recRaquettePouleDispatch *row = rowOfPouleDispatch(node);
        if (!row)
            return;
        QStringList lignes;
        // Called only for the explanation lines it adds to the list; the seed value it returns is
        // already shown in the coefficient column.
        getTeteDeSerie(*row, &lignes);
        TFormDisplayMemo::display(QStringLiteral("RAQUETTE_COEF"), lignes, true);
    };
}

void TFormRaquettePoulesDispatch::display()
{
    auto form = createForm<TFormRaquettePoulesDispatch>();
    form->ShowModal();
}

void TFormRaquettePoulesDispatch::FormCreate()
{
    TFormRaquettesBase::FormCreate();
    // Done after the base creation step, and only for teams: the title set by the constructor
    // suits individual entries.
    if (isChampionnatEquipe())
        vstListe->SetColumnText(COL_POULE_PARTICIPANTS, QStringLiteral("Équipes"));
    // Gives the list a sort column from the start, which fillParticipants() reads back each time
    // it sorts.
    vstListe->SortTree(COL_POULE_NUMERO, sdAscending);
}

void TFormRaquettePoulesDispatch::FormShow()
{
    TFormRaquettesBase::FormShow();
    fillParticipants();
}

bool TFormRaquettePoulesDispatch::canEditDataFromResultats()
{
    // A static rule asked with identifiers alone, so it does not depend on iInscriptionsRaquettes
    // being loaded.
    return TInscriptionsExpertRaquettes::canEditPoulesDispatche(
        selectIdentifiants.competition.id, selectIdentifiants.epreuve.id, selectIdentifiants.journee.numero);
}

QString TFormRaquettePoulesDispatch::refusEdition()
{
    return refusEditionJournee(QStringLiteral("Les poules de cette journée ne peuvent plus être modifiées"),
                               TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1);
}

// The tree is prepared before the labels because the parameters are read through it. Labels are
// cleared first, so an incomplete selection leaves them blank, and the list is refilled in either
// case, which then empties it.
void TFormRaquettePoulesDispatch::btnCompetitionsChanged()
{
    TFormRaquettesBase::btnCompetitionsChanged();
    initInscriptionsRaquettes();
    lblNbParticipants->clear();
    lblNbParticipantsAutorise->clear();
    if (isCorrectSelectIdentifiants()) {
        const recEpreuvesParametresCompetitionValues p =
            iInscriptionsRaquettes->getParametres(selectIdentifiants.competition.id, selectIdentifiants.epreuve.id);
        lblNbParticipants->setText(
            QStringLiteral("Nb participants par poule : %1").arg(raquettesParametresOf(p).nb_participants_par_poule));
        lblNbParticipantsAutorise->setText(
            getRaquettesPouleAccepteToStr(raquettesParametresOf(p).poule_accepte_participants));
    }
    fillParticipants();
}

void TFormRaquettePoulesDispatch::fillParticipants()
{
    // The open editor is closed before its node disappears with the clearing of the list.
    vstListe->CancelEditNode();
    vstListe->Clear();
    // The list has already been cleared, so an incomplete selection shows no rows instead of those
    // of the former selection.
    if (!isCorrectSelectIdentifiants())
        return;
    TInscriptionsExpertJournee *journee = currentJournee();
    const bool equipe = isChampionnatEquipe();
    // Has to run before the loop, which walks journee->equipes in team mode.
    if (equipe)
        journee->initIdentifiantsEquipes();
    vstListe->BeginUpdate();
    for (const TInscription *i : equipe ? journee->equipes : journee->inscriptions) {
        const rInscription &d = i->data;
        // A fresh record for each entry keeps the unused key at its default: a team row has an
        // empty numec, an individual row has team identifier 0. ecrireValeur() passes both keys on
        // to designate the entries to write.
        recRaquettePouleDispatch row;
        row.poule = raquettesOf(d).poule.numero;
        row.ordre = raquettesOf(d).poule.ordre;
        if (equipe) {
            row.equipe.identifiant = d.equipe.id;
            row.equipe.nom = d.equipe.nom;
            row.participants.description = journee->getMembresEquipe(d.equipe.id, true, true);
        } else {
            row.participants.description = d.eleve.nom + QLatin1Char(' ') + d.eleve.prenom;
            row.participants.numec = d.eleve.numec_eleve;
        }
        row.participants.association.sigle = d.eleve.association.sigle;
        row.participants.association.nom = d.eleve.association.nom;
        row.participants.territoire.sigle = d.eleve.territoire.sigle;
        row.participants.territoire.nom = d.eleve.territoire.nom;
        row.participants.territoire.numec = d.eleve.territoire.numec;
        row.participants.niveau = d.common.niveau;
        row.participants.performance = raquettesOf(d).performance;
        // The record is moved into the node, so row must not be read after this line. Multi-line
        // display is set node by node because the cells contain line breaks.
        vstListe->SetMultiLine(vstListe->AddChild(nullptr, std::move(row)), true);
    }
    vstListe->EndUpdate();
    // Keeps the column and direction the user last chose across a refill; a negative column means
    // no sort yet, and the pool is taken.
    vstListe->SortTree(vstListe->SortColumn() >= 0 ? vstListe->SortColumn() : COL_POULE_NUMERO,
                       vstListe->SortDirection());
}

recTeteDeSerie TFormRaquettePoulesDispatch::getTeteDeSerie(const recRaquettePouleDispatch &row,
                                                           QStringList *slFeedbacks)
{
    // The team identifier is 0 for an individual entry. slFeedbacks may be null: cellText() wants
    // the value alone, the double click wants the lines too.
    return teteDeSerie(row.equipe.identifiant, row.participants.niveau, row.participants.performance, slFeedbacks);
}

QString TFormRaquettePoulesDispatch::cellText(const recRaquettePouleDispatch &row, int column)
{
    switch (column) {
    case COL_POULE_NUMERO:
        // Covers 0 as well as the -9999 a record starts with. The break makes the placeholder fit
        // a narrow column.
        return row.poule > 0 ? QString::number(row.poule) : QStringLiteral("Aucune\r\npoule");
    case COL_POULE_ORDRE:
        return row.ordre > 0 ? QString::number(row.ordre) : QStringLiteral("Aucun\r\nordre");
    case COL_POULE_PARTICIPANTS:
        // The team's name comes first and its members, already gathered by fillParticipants(),
        // start on the next line.
        return isChampionnatEquipe() ? row.equipe.nom + debugInt(row.equipe.identifiant) + QStringLiteral("\r\n") +
                                           row.participants.description
                                     : row.participants.description;
    case COL_POULE_ASSOCIATION:
        // Name on the first line, initials on the second, followed by the territory only when
        // there is one: "AB" with territory "T1" gives "AB - T1", without territory just "AB".
        return row.participants.association.nom + QStringLiteral("\r\n") + row.participants.association.sigle +
               (row.participants.territoire.sigle.isEmpty()
                    ? QString()
                    : QStringLiteral(" - ") + row.participants.territoire.sigle);
    case COL_POULE_PERFORMANCE:
        return row.participants.performance > 0 ? QString::number(row.participants.performance) : QString();
    case COL_POULE_NIVEAU:
        return isChampionnatEquipe() ? QStringLiteral("Information non disponible en équipe") : row.participants.niveau;
    case COL_POULE_COEFFICIENT:
        // Worked out from the row at each request and never stored, so a new performance or level
        // shows in this column as soon as the row is repainted.
        return teteDeSerieTexte(getTeteDeSerie(row, nullptr));
    default:
        return {};
    }
}

int TFormRaquettePoulesDispatch::compare(const recRaquettePouleDispatch &a, const recRaquettePouleDispatch &b,
                                         int column)
{
    switch (column) {
    case COL_POULE_NUMERO:
        // Sorts by pool, then by order inside the pool: pool 3 order 12 gives 312 and comes before
        // pool 4 order 1, which gives 401.
        return CompareInt(a.poule * 100 + a.ordre, b.poule * 100 + b.ordre);
    case COL_POULE_ORDRE:
        return CompareInt(a.ordre * 100 + a.poule, b.ordre * 100 + b.poule);
    case COL_POULE_PARTICIPANTS:
        return compareTextOrder(a.participants.description, b.participants.description);
    case COL_POULE_ASSOCIATION:
        // The initials lead the sort key although the cell shows the name first; the name only
        // separates equal initials.
        return compareTextOrder(a.participants.association.sigle + QLatin1Char(' ') + a.participants.association.nom,
                                b.participants.association.sigle + QLatin1Char(' ') + b.participants.association.nom);
    case COL_POULE_PERFORMANCE:
        return CompareInt(a.participants.performance, b.participants.performance);
    default:
        return 0;
    }
}

// Stored results, entries in memory and the row's copy are three separate places, and the row is
// touched last, once the write has succeeded. The row is neither moved nor the list refilled, so
// the node stays valid for the Enter walk in OnEdited.
bool TFormRaquettePoulesDispatch::ecrireValeur(PVirtualNode node, int column, const QString &sText)
{
    recRaquettePouleDispatch *row = rowOfPouleDispatch(node);
    if (!row || !isCorrectSelectIdentifiants())
        return false;
    const bool niveau = column == COL_POULE_NIVEAU;
    // Negative numbers are raised to 0. For the level n is not used and simply stays 0.
    const int n = niveau ? 0 : std::max(0, TCommonEditIntLink::convertStrToInt(sText));
    // Expects one of the four editable columns. The last branch here stands for the performance,
    // while the default of the switches below stands for the level, so another column would mix
    // the two; a new editable column needs its own case in all three places.
    const int type = column == COL_POULE_NUMERO  ? TYPE_RESULTAT_RAQUETTES_POULES_NUMERO
                     : column == COL_POULE_ORDRE ? TYPE_RESULTAT_RAQUETTES_POULES_ORDRE
                     : niveau                    ? TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE
                                                 : TYPE_RESULTAT_RAQUETTES_PERF_REF;
    // The number is rebuilt from n, so "007" is stored as "7"; a level only loses its outer
    // spaces.
    const QString valeur = niveau ? sText.trimmed() : QString::number(n);

    // The lambda carries the same value into the entry held in memory, which keeps a later
    // fillParticipants() in step with the stored result. A refusal returns before the row is
    // changed.
    if (!ecrireResultatLigne(row->equipe.identifiant, row->participants.numec, type, valeur, [&](rInscription &d) {
            switch (column) {
            case COL_POULE_NUMERO:
                raquettesOf(d).poule.numero = n;
                break;
            case COL_POULE_ORDRE:
                raquettesOf(d).poule.ordre = n;
                break;
            case COL_POULE_PERFORMANCE:
                raquettesOf(d).performance = n;
                break;
            default:
                d.common.niveau = valeur;
                break;
            }
        }))
        return false;
    switch (column) {
    case COL_POULE_NUMERO:
        row->poule = n;
        break;
    case COL_POULE_ORDRE:
        row->ordre = n;
        break;
    case COL_POULE_PERFORMANCE:
        row->participants.performance = n;
        break;
    default:
        row->participants.niveau = valeur;
        break;
    }
    vstListe->InvalidateNode(node);
    return true;
}

void TFormRaquettePoulesDispatch::btnDispatcheClick()
{
    if (!canEditData(true))
        return;
    // Filled by perimetreCompetition(), whose false answer ends the action before anything is
    // calculated.
    int nCompetition = EMPTY_INT_ID;
    if (!perimetreCompetition(nCompetition))
        return;
    bool bPartielle = false;
    // The partial choice is considered only for a scope of one competition, since it is judged
    // from the rows of this list.
    if (nCompetition > 0) {
        bool bPlaces = false, bNonPlaces = false;
        for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n)) {
            // An entry counts as placed only with both numbers: pool 3 with order 0 is still to be
            // placed.
            const recRaquettePouleDispatch *row = rowOfPouleDispatch(n);
            (row->poule > 0 && row->ordre > 0 ? bPlaces : bNonPlaces) = true;
        }
        // The question makes sense only for a mixture. When all rows or no rows are placed,
        // bPartielle stays false and the whole distribution is done.
        if (bPlaces && bNonPlaces) {
            const enumPerimetreAction p =
                TFormCurrentOrAll::displayWithEx(QStringLiteral("Souhaitez-vous effectuer la répartition ?"),
                                                 QStringLiteral("Partielle : uniquement les nouveaux"),
                                                 QStringLiteral("Complète : refaire toute la répartition"), true);
            if (p == pi_aucune)
                return;
            bPartielle = p == pi_courante;
        }
    }
    // Comes before the calculation because the lambda dereferences iInscriptionsRaquettes.
    initInscriptionsRaquettes();
    runCalcul([&] {
        return iInscriptionsRaquettes->calculatePoulesRepartition(nCompetition, selectIdentifiants.epreuve.id,
                                                                  bPartielle, selectIdentifiants.journee.numero);
    });
    // The rows are copies made before the calculation, so the new pools appear only after a
    // refill.
    fillParticipants();
    displayMemoDebug(iInscriptionsRaquettes->feedbacks);
}

QStringList TFormRaquettePoulesDispatch::detailPoulesLignes() const
{
    TRaquettesPoulesDetails details;
    // Follows the visible nodes, so the current sort decides the order in which entries are added.
    // Rows without a pool are handed over too, with their number as it stands.
    for (PVirtualNode n = vstListe->GetFirstVisible(); n; n = vstListe->GetNextVisible(n)) {
        const recRaquettePouleDispatch *row = rowOfPouleDispatch(n);
        details.add(row->poule, row->participants.association.sigle, row->participants.association.nom,
                    row->participants.territoire.sigle, row->participants.territoire.nom);
    }
    QStringList lignes;
    details.fillFeedbacks(lignes);
    return lignes;
}

void TFormRaquettePoulesDispatch::btnDetailPoulesClick()
{
    displayMemo(detailPoulesLignes());
}

void TFormRaquettePoulesDispatch::btnParticipantsClick()
{
    if (!canEditData(true))
        return;
    QString text;
    setupServices().openParticipants(selectIdentifiants, false, text);
    // Entries may have been changed in the participants window, so the loaded tree is dropped and
    // not merely displayed again.
    refreshData();
}

void TFormRaquettePoulesDispatch::refreshData()
{
    // The rows hold copies and no pointers into the tree, so the list stays readable between this
    // line and the refill.
    iInscriptionsRaquettes.reset();
    // Puts the remembered right to edit back to "unknown", so that it is worked out again for the
    // reloaded data.
    can_edit_data = EMPTY_INT_ID;
    fillParticipants();
}

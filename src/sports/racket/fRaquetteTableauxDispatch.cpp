/*
 * Lists one racket day's entries with their place in the elimination draw, and lets the user
 * compute these places or type them one by one. Choosing a day sets the titles of the last three
 * columns and refills the list, where each row is a copy of the entry's values: a typed place goes
 * to the stored result first, then to the row. Computing goes through clearing, reloading,
 * calculating and refilling in that order, and a refusal before the calculation ends it there. The
 * shared inscriptions tree is dropped when stored results may have changed behind it, and is
 * loaded again by the next access to the day.
 */
#include "sports/racket/fRaquetteTableauxDispatch.h"

#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "model/uChampionnats.h"
#include "sports/racket/rules/rgRaquettesPoules.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "ui/cEditors.h"
#include "ui/fDisplayMemo.h"
#include "ui/uSetupServices.h"
#include "ui/uThemes.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Sorts a participant without place after every placed one.
constexpr int SANS_INDICE = 9999;

recRaquetteTableauDispatch *rowOfTableauDispatch(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<recRaquetteTableauDispatch>(node);
}

// Zero and negative numbers count as missing: 3 gives "3", while the -9999 that a row's pool
// fields start with gives sAucun.
QString nombreOu(int n, const QString &sAucun)
{
    return n > 0 ? QString::number(n) : sAucun;
}

} // namespace

TFormRaquetteTableauxDispatch::TFormRaquetteTableauxDispatch(QWidget *parent) : TFormRaquettesBase(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Raquettes - Affectation dans les tableaux"));
    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    // A column is addressed by its index, so the titles must keep the order of the COL_TABLEAU_
    // constants. The last three are the pool titles; btnCompetitionsChanged sets them again for
    // the chosen day.
    for (const char *c : {"Classement", "Participants / Equipes", "Association", "Poule", "Classement", "Ordre"})
        vstListe->AddColumn(QString::fromUtf8(c), 60, Qt::AlignCenter);
    vstListe->SetColumnAlignment(COL_TABLEAU_PARTICIPANTS, Qt::AlignLeft);
    vstListe->SetColumnAlignment(COL_TABLEAU_ASSOCIATION, Qt::AlignLeft);
    vstListe->SetDefaultNodeHeight(3 * fontMetrics().height() + 6);
    vstListe->SetHeaderClickSorts(true);
    layoutCentre->addWidget(vstListe, 1);

    btnDispatche = new QPushButton(QStringLiteral("Calculer les entrées du tableau..."), PanelBottom);
    btnDispatche->setObjectName(QStringLiteral("btnDispatche"));
    btnParticipants = new QPushButton(QStringLiteral("Participants..."), PanelBottom);
    btnParticipants->setObjectName(QStringLiteral("btnParticipants"));
    layoutBoutons->addWidget(btnDispatche);
    layoutBoutons->addWidget(btnParticipants);
    connect(btnDispatche, &QPushButton::clicked, this, [this] { btnDispatcheClick(); });
    connect(btnParticipants, &QPushButton::clicked, this, [this] { btnParticipantsClick(); });

    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        const recRaquetteTableauDispatch *row = rowOfTableauDispatch(node);
        return row ? cellText(*row, column) : QString();
    };
    vstListe->OnCompareNodes = [this](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compare(*rowOfTableauDispatch(a), *rowOfTableauDispatch(b), column);
    };
    // The column argument is ignored, so a row without a place is greyed from end to end.
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int) {
        const recRaquetteTableauDispatch *row = rowOfTableauDispatch(node);
        if (row && row->indice <= 0)
            fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
    };
    vstListe->OnEditing = [this](TVirtualStringTree *, PVirtualNode, int column, bool &allowed) {
        // canEditData comes last, so it is asked only for a cell of the place column while places
        // can be typed at all.
        allowed = edition_indice && column == COL_TABLEAU_CLASSEMENT && canEditData(true);
    };
    vstListe->OnCreateEditor = [this](TVirtualStringTree *, PVirtualNode, int column) -> IVTEditLinkPtr {
        if (column != COL_TABLEAU_CLASSEMENT)
            return {};
        // a whole number; nothing typed: no place
        auto link = std::make_shared<TValeurEditLink>();
        link->saisie = saisieNombre(0, 999, QStringLiteral("la place dans le tableau"));
        link->vide = EMPTY_INT_ID;
        // Reads the row's copy of the place, the same value the cell shows.
        link->lire = [](PVirtualNode n, int) {
            const recRaquetteTableauDispatch *row = rowOfTableauDispatch(n);
            return row ? row->indice : EMPTY_INT_ID;
        };
        link->ecrire = [this](PVirtualNode n, int, int nIndice) { ecrireIndice(n, nIndice); };
        initEditLink(link.get());
        return link;
    };
    // A single click opens the editor. Any edit in progress is cancelled first, and the validation
    // flag is lowered so that a value confirmed earlier cannot make this new edit jump to the next
    // row.
    vstListe->OnNodeClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        vstListe->CancelEditNode();
        if (edition_indice && column == COL_TABLEAU_CLASSEMENT) {
            editNodeValidated = false;
            vstListe->EditNode(node, column);
        }
    };
    // Moves on to the next row only after a confirmed value; a cancelled edit stays where it is.
    // The flag is lowered before the move, because the next edit has to earn its own validation.
    vstListe->OnEdited = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (!editNodeValidated)
            return;
        editNodeValidated = false;
        editNextListeNode(vstListe, node, column);
    };
    // Explains the coefficient of the row. This only makes sense when the last column shows the
    // seeding, so pool days are left out. The lines come from the feedback list that
    // getTeteDeSerie fills; its result is not needed here.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        const recRaquetteTableauDispatch *row = rowOfTableauDispatch(node);
        if (!row || column != COL_TABLEAU_ORDRE_COEFFICIENT || isColonnesPoules())
            return;
        QStringList lignes;
        getTeteDeSerie(*row, &lignes);
        TFormDisplayMemo::display(QStringLiteral("RAQUETTE_COEF"), lignes, false);
    };
}

void TFormRaquetteTableauxDispatch::display()
{
    auto form = createForm<TFormRaquetteTableauxDispatch>();
    form->ShowModal();
}

// Sets the first sort, by place. Later fills keep whichever column and direction the user has
// chosen since.
void TFormRaquetteTableauxDispatch::FormCreate()
{
    TFormRaquettesBase::FormCreate();
    vstListe->SortTree(COL_TABLEAU_CLASSEMENT, sdAscending);
}

void TFormRaquetteTableauxDispatch::FormShow()
{
    TFormRaquettesBase::FormShow();
    fillParticipants();
}

bool TFormRaquetteTableauxDispatch::canEditDataFromResultats()
{
    return TInscriptionsExpertRaquettes::canEditTableauDispatche(
        selectIdentifiants.competition.id, selectIdentifiants.epreuve.id, selectIdentifiants.journee.numero);
}

QString TFormRaquetteTableauxDispatch::refusEdition()
{
    return refusEditionJournee(
        QStringLiteral("Les entrées du tableau de cette journée ne peuvent plus être calculées ni modifiées"),
        TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MIN);
}

// The base class goes first, since the selection it handles is read just below. The fill at the
// end runs even without a correct selection: it clears the list before looking for a day, so no
// rows of the former choice remain.
void TFormRaquetteTableauxDispatch::btnCompetitionsChanged()
{
    TFormRaquettesBase::btnCompetitionsChanged();
    if (isCorrectSelectIdentifiants()) {
        initInscriptionsRaquettes();
        is_journee_with_poules = iInscriptionsRaquettes->isJourneeWithPoules(*currentJournee());
        is_tableau_direct = !is_journee_with_poules;
        // By default isColonnesPoules reads is_journee_with_poules, so the flag has to be set
        // before this call. Subclasses may answer otherwise, which is why the titles follow this
        // method and not the flag.
        const bool p = isColonnesPoules();
        vstListe->SetColumnText(COL_TABLEAU_POULE_PERFORMANCE,
                                p ? QStringLiteral("Poule") : QStringLiteral("Perf. de ref."));
        vstListe->SetColumnText(COL_TABLEAU_CLASSEMENT_NIVEAU,
                                p ? QStringLiteral("Classement") : QStringLiteral("Niveau"));
        vstListe->SetColumnText(COL_TABLEAU_ORDRE_COEFFICIENT,
                                p ? QStringLiteral("Ordre") : QStringLiteral("Coefficient"));
    }
    fillParticipants();
}

// Rebuilds the list from the day's entries, one row per team in a team championship and one per
// participant otherwise. When no day can be reached, the list stays empty.
void TFormRaquetteTableauxDispatch::fillParticipants()
{
    // The editor is closed before the rows go, as it works on one of the nodes about to be
    // deleted.
    vstListe->CancelEditNode();
    vstListe->Clear();
    TInscriptionsExpertJournee *journee = nullptr;
    TRaquettesJourneeManager *manager = currentJourneeManager(journee);
    if (!manager)
        return;
    TInscriptionsExpertRaquettes &tree = *iInscriptionsRaquettes;
    const bool poules = tree.isJourneeWithPoules(*journee);
    // Pool rankings are worked out here, before the loop asks getPouleClassement for each entry's
    // rank.
    if (poules)
        manager->calculatePoulesMatchsClassement(tree, *journee);
    const bool equipe = isChampionnatEquipe();
    // The team identifiers are set up before journee->equipes is walked and the rows are filled
    // from it.
    if (equipe)
        journee->initIdentifiantsEquipes();
    vstListe->BeginUpdate();
    for (const TInscription *i : equipe ? journee->equipes : journee->inscriptions) {
        const rInscription &d = i->data;
        if (!isLigne(d))
            continue;
        recRaquetteTableauDispatch row;
        row.indice = indiceLigne(d);
        // Without pools the three pool fields keep their -9999 on every row.
        if (poules) {
            row.poule.numero = raquettesOf(d).poule.numero;
            row.poule.ordre = raquettesOf(d).poule.ordre;
            row.poule.classement = manager->getPouleClassement(d);
        }
        row.participant.fill(d, *journee, equipe, resume_avec_nombres);
        // A team row has no level of its own: the field stays empty, and cellText shows a notice
        // in its place.
        if (!equipe)
            row.niveau = d.common.niveau;
        row.performance = raquettesOf(d).performance;
        // The row is moved into the node, so it must not be read after this line. Multi-line
        // display is needed for the line breaks that cellText puts in the cells.
        vstListe->SetMultiLine(vstListe->AddChild(nullptr, std::move(row)), true);
    }
    vstListe->EndUpdate();
    // A negative sort column means that none is chosen yet; the list then falls back on the place.
    vstListe->SortTree(vstListe->SortColumn() >= 0 ? vstListe->SortColumn() : COL_TABLEAU_CLASSEMENT,
                       vstListe->SortDirection());
}

// Replaces the day's places by computed ones. Each check that can refuse comes before
// cleanResultats, so stopping at one of them leaves the stored places as they were.
void TFormRaquetteTableauxDispatch::btnDispatcheClick()
{
    if (!isCorrectSelectIdentifiants()) {
        ShowMessage(
            QStringLiteral("Sélectionnez une compétition et sa journée pour calculer les entrées du tableau !"));
        return;
    }
    initInscriptionsRaquettes();
    if (!canEditData(true))
        return;
    // the positions come from finished pools: asked before anything is cleared
    if (!poulesTerminees(QStringLiteral("Les positions du tableau ne peuvent pas être calculées")))
        return;
    // Looks for at least one place among the rows shown, and stops at the first. The question
    // about erasing is put only when there is something to lose.
    bool bIndices = false;
    for (PVirtualNode n = vstListe->GetFirst(); n && !bIndices; n = vstListe->GetNext(n))
        bIndices = rowOfTableauDispatch(n)->indice > 0;
    // The default button is No, and an answer other than Yes ends here with nothing erased.
    if (bIndices && MessageDlg(questionEffacement(effacementJournee()), mtConfirmation, {mbYes, mbNo}, mbNo) != mrYes)
        return;
    if (!cleanResultats())
        return;
    // The tree in memory still holds the places just cleared. Dropping it makes
    // currentJourneeManager load the day again, so the calculation starts from what is stored now.
    iInscriptionsRaquettes.reset();
    TInscriptionsExpertJournee *journee = nullptr;
    TRaquettesJourneeManager *manager = currentJourneeManager(journee);
    if (!manager)
        return;
    TInscriptionsExpertRaquettes &tree = *iInscriptionsRaquettes;
    // Emptied so that the debug display below shows the messages of this calculation alone.
    tree.feedbacks.clear();
    const bool poules = tree.isJourneeWithPoules(*journee);
    const bool calcule = runCalcul([&] { return manager->calculateTableauIndices(tree, *journee); });
    displayMemoDebug(tree.feedbacks);
    // Refilled before the result is tested: the old places are already cleared, so the list has to
    // change even when the calculation fails.
    fillParticipants();
    if (!calcule)
        return;
    // a computation that places nobody says why, rather than leaving the list as it was
    bool place = false;
    for (PVirtualNode n = vstListe->GetFirst(); n && !place; n = vstListe->GetNext(n))
        place = rowOfTableauDispatch(n)->indice > 0;
    if (!place)
        ShowMessage(poules ? QStringLiteral("Aucune entrée du tableau n'a pu être calculée : les participants ne sont "
                                            "pas encore répartis dans les poules.\r\nRépartissez-les et générez "
                                            "leurs rencontres (Poules : Répartitions, Rencontres) !")
                           : QStringLiteral("Aucune entrée du tableau n'a pu être calculée : la journée n'a aucun "
                                            "participant !"));
}

// Opens the choice of participants, only for a day without pools: otherwise the entries of the
// draw come from the pools and none can be added here.
void TFormRaquetteTableauxDispatch::btnParticipantsClick()
{
    if (!isCorrectSelectIdentifiants())
        return;
    initInscriptionsRaquettes();
    if (!canEditData(true))
        return;
    if (iInscriptionsRaquettes->isJourneeWithPoules(*currentJournee())) {
        ShowMessage(
            QStringLiteral("Les participants sont issues des poules. Impossible d'en rajouter à cette étape !"));
        return;
    }
    QString text;
    setupServices().openParticipants(selectIdentifiants, false, text);
    // The participants may have changed in the other window, so the whole day is read again.
    refreshData();
}

// Drops the tree and puts can_edit_data back to its empty value, so that neither outlives the
// change of participants.
void TFormRaquetteTableauxDispatch::refreshData()
{
    iInscriptionsRaquettes.reset();
    can_edit_data = EMPTY_INT_ID;
    fillParticipants();
}

// Stores the typed place, then brings the row's own copy in line with it. The list is not sorted
// again, so rows keep their position while the user types down the column.
bool TFormRaquetteTableauxDispatch::ecrireIndice(PVirtualNode node, int nIndice)
{
    recRaquetteTableauDispatch *row = rowOfTableauDispatch(node);
    if (!row)
        return false;
    // The place is stored as text under its result code, and the function passed last sets the
    // same number in the entry in memory. On a refusal the row is left untouched and keeps showing
    // the former place.
    if (!ecrireResultatLigne(row->participant.identifiant, row->participant.numec,
                             TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, QString::number(nIndice),
                             [nIndice](rInscription &d) { raquettesOf(d).tableau.indice.calcule = nIndice; }))
        return false;
    row->indice = nIndice;
    vstListe->InvalidateNode(node);
    return true;
}

// Nothing is kept between calls: the seeding is worked out again for each cell text and comparison
// that needs it. Pass null for slFeedbacks when the explanation lines are not wanted.
recTeteDeSerie TFormRaquetteTableauxDispatch::getTeteDeSerie(const recRaquetteTableauDispatch &row,
                                                             QStringList *slFeedbacks)
{
    return teteDeSerie(row.participant.identifiant, row.niveau, row.performance, slFeedbacks);
}

// The first three columns read the same on every day. The others leave the first switch and are
// read as pool or seeding values, depending on isColonnesPoules.
QString TFormRaquetteTableauxDispatch::cellText(const recRaquetteTableauDispatch &row, int column)
{
    const QString ligne = QStringLiteral("\r\n");
    switch (column) {
    case COL_TABLEAU_CLASSEMENT:
        return nombreOu(row.indice, QStringLiteral("Aucun\r\nclassement"));
    case COL_TABLEAU_PARTICIPANTS:
        return row.participant.description + ligne + row.participant.resume;
    case COL_TABLEAU_ASSOCIATION:
        return association_nom_premier ? row.participant.association.nom + ligne + row.participant.association.sigle
                                       : row.participant.association.sigle + ligne + row.participant.association.nom;
    default:
        break;
    }
    if (isColonnesPoules()) {
        switch (column) {
        case COL_TABLEAU_POULE_PERFORMANCE:
            return nombreOu(row.poule.numero, QStringLiteral("Aucun\r\nnuméro"));
        case COL_TABLEAU_CLASSEMENT_NIVEAU:
            return nombreOu(row.poule.classement, QStringLiteral("Aucun\r\nclassement"));
        default:
            return nombreOu(row.poule.ordre, QStringLiteral("Aucun\r\nordre"));
        }
    }
    // without pools, the seeding; nothing when it is worth nothing
    const recTeteDeSerie t = getTeteDeSerie(row, nullptr);
    // This test comes before the three seeding columns, so a row without seeding leaves them all
    // blank, even if it has a performance or a level.
    if (t.total <= 0)
        return {};
    switch (column) {
    case COL_TABLEAU_POULE_PERFORMANCE:
        return row.performance > 0 ? QString::number(row.performance) : QString();
    case COL_TABLEAU_CLASSEMENT_NIVEAU:
        return isChampionnatEquipe() ? QStringLiteral("Information non disponible en équipe") : row.niveau;
    default:
        return teteDeSerieTexte(t);
    }
}

// Compares two rows by the column clicked. Pairs of numbers are packed into a single key, so that
// the second number only decides when the first is equal.
int TFormRaquetteTableauxDispatch::compare(const recRaquetteTableauDispatch &a, const recRaquetteTableauDispatch &b,
                                           int column)
{
    // The second number must stay below 100 to keep the order: place 3 from pool 2 gives 302 and
    // place 3 from pool 4 gives 304, both before place 4 from pool 1 at 401.
    const auto cle = [](int n, int poule) { return n * 100 + poule; };
    switch (column) {
    case COL_TABLEAU_CLASSEMENT:
        // The pool number separates equal places. Without pools it is -9999 on every row, which
        // shifts the keys of all placed rows alike and leaves their order unchanged.
        return CompareInt(a.indice > 0 ? cle(a.indice, a.poule.numero) : SANS_INDICE,
                          b.indice > 0 ? cle(b.indice, b.poule.numero) : SANS_INDICE);
    case COL_TABLEAU_PARTICIPANTS:
        return recRaquetteListeParticipant::compareDescription(a.participant, b.participant);
    case COL_TABLEAU_ASSOCIATION:
        return recRaquetteListeParticipant::compareAssociation(a.participant, b.participant);
    default:
        break;
    }
    if (isColonnesPoules()) {
        switch (column) {
        case COL_TABLEAU_POULE_PERFORMANCE:
            // Keeps each pool together, in order of rank: pool 2 rank 3 gives 203, before pool 3
            // rank 1 at 301.
            return CompareInt(cle(a.poule.numero, a.poule.classement), cle(b.poule.numero, b.poule.classement));
        case COL_TABLEAU_CLASSEMENT_NIVEAU:
            // The same pair the other way round, which groups the pools' winners, then their
            // seconds: rank 1 of pool 4 gives 104, before rank 2 of pool 1 at 201.
            return CompareInt(cle(a.poule.classement, a.poule.numero), cle(b.poule.classement, b.poule.numero));
        case COL_TABLEAU_ORDRE_COEFFICIENT:
            return CompareInt(cle(a.poule.ordre, a.poule.numero), cle(b.poule.ordre, b.poule.numero));
        default:
            return 0;
        }
    }
    switch (column) {
    case COL_TABLEAU_POULE_PERFORMANCE:
        return CompareInt(a.performance, b.performance);
    case COL_TABLEAU_CLASSEMENT_NIVEAU:
        // Levels are text, so they sort by character and not by numeric value.
        return a.niveau.compare(b.niveau);
    case COL_TABLEAU_ORDRE_COEFFICIENT: {
        const recTeteDeSerie ta = getTeteDeSerie(a, nullptr), tb = getTeteDeSerie(b, nullptr);
        // The value leads and the total decides between equal values, as long as the total stays
        // below 100000: value 2 with total 350 gives 200350, before value 3 with total 10 at
        // 300010.
        return CompareInt(ta.valeur * 100000 + ta.total, tb.valeur * 100000 + tb.total);
    }
    default:
        return 0;
    }
}

/*
 * Shows one racket match as a grid of sets, one row for each set, and stores what is typed in it.
 * A fill method records the match's context and its two entries, then loads the rows from the
 * pool, draw or pre-round slot that context selects. An accepted cell edit changes its row only;
 * afterEdit then reads the whole grid back, works out the match's progress and has
 * savePerformances write both sides. After a successful write the matching match window
 * recalculates its points. The context fields choose both the slot read and the slot written, so
 * they must be set before the grid is filled.
 */
#include "sports/racket/frRaquettePerformances.h"

#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/racket/fRaquettePoulesInput.h"
#include "sports/racket/fRaquettePreTourInput.h"
#include "sports/racket/fRaquetteTableauxInput.h"
#include "sports/racket/rules/rgRaquettesCorrection.h"
#include "sports/racket/rules/rgRaquettesMatchs.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "ui/fListBaseTools.h"
#include "ui/uThemes.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

// State codes a side can hold in a set instead of points. parseSaisie and editText turn them from
// and into the letters A, D and F, so a code added here needs its letter in both.
constexpr int ETAT_ABANDON = 1;
constexpr int ETAT_DISQUALIFIE = 2;
constexpr int ETAT_FORFAIT = 7;

// May give null, which the paint, text and editor code tests for. The loops over the grid use the
// row directly, since remplirSets adds each node with one.
recRaquettePerformance *rowOfPerformance(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<recRaquettePerformance>(node);
}

// A side as the frame names it: the team, or the player's name and first name.
QString nomCotePerformance(const TInscription &inscription)
{
    return TFormRaquettesBase::isChampionnatEquipe()
               ? inscription.data.equipe.nom
               : inscription.data.eleve.nom + QLatin1Char(' ') + inscription.data.eleve.prenom;
}

// Returns a reference into the node's own row, so assigning to it changes the grid. Any number
// other than 1 means side 2.
recInscriptionRaquetteMatchSetsData &sideOf(recRaquettePerformance &row, int joueur)
{
    return joueur == 1 ? row.joueur_1 : row.joueur_2;
}

const QString MATCH_SANS_VAINQUEUR = QStringLiteral(
    "Ce match n'a pas encore de vainqueur : il ne peut pas être « Terminé ». Saisissez ses sets jusqu'à "
    "ce qu'un côté en gagne la majorité, ou A, F ou D pour le côté qui abandonne, déclare forfait ou est "
    "disqualifié.");

// Why a set's text is refused: a number as the shared reading says it, anything else as neither points nor a state.
QString saisieSetRefusee(const QString &sTexte)
{
    // The reason given by the shared reading is kept only for a refused whole number, where a
    // range explains the refusal. Text such as "X" gets the general wording, because a message
    // about numbers would not tell the user that letters are possible.
    const QString texte = sTexte.trimmed();
    const TMarqueLue lu = lireSaisieMarque(saisiePoints(0, 99), texte);
    const QString pourquoi = lu.refusee && TCommonEditIntLink::isIntText(texte)
                                 ? lu.pourquoi
                                 : QStringLiteral("n'est ni des points ni A, F ou D");
    return QStringLiteral("Valeur refusée : « %1 » %2. Tapez les points du set (0 à 99), A (abandon), F (forfait) ou D "
                          "(disqualifié), ou rien pour effacer.")
        .arg(texte, pourquoi);
}

} // namespace

// ---------------------------------------------------------------- editor

QString TRaquettePerformanceEditLink::getValue()
{
    // The editor opens on the typed form of the side (editText), not on the cell's text: an empty
    // set shows "-" in the grid but must open as an empty field.
    const recRaquettePerformance *row = rowOfPerformance(node());
    return row ? TFrameRaquettePerformances::editText(joueur == 1 ? row->joueur_1 : row->joueur_2) : QString();
}

// Changes the row in memory and stores nothing. parseSaisie turns unreadable text into an empty
// set, so the text has to pass isValidValue first or a typing mistake would erase the score.
void TRaquettePerformanceEditLink::setValue(const QString &s)
{
    if (recRaquettePerformance *row = rowOfPerformance(node()))
        sideOf(*row, joueur) = TFrameRaquettePerformances::parseSaisie(s);
}

bool TRaquettePerformanceEditLink::isValidValue(const QString &s)
{
    // Three checks in order, the first refusal winning: the form of the text, a set typed after
    // the match is decided, then the score of the set itself. The last two need a readable value,
    // hence the test on refus before them.
    QString refus = TFrameRaquettePerformances::isSaisieValide(s) ? QString() : saisieSetRefusee(s);
    // a set more once the match is won is refused; the set the side makes with the other one's score must be
    // won as the sport counts it
    if (const recRaquettePerformance *row = rowOfPerformance(node()); refus.isEmpty() && row && frame) {
        // The typed side comes from the text and the other side from the row, so the pair is
        // judged as it would stand once the edit is accepted.
        const recInscriptionRaquetteMatchSetsData saisi = TFrameRaquettePerformances::parseSaisie(s);
        refus = frame->refusSetApresDecision(row->index, saisi);
        if (refus.isEmpty())
            refus = frame->refusSet(joueur == 1 ? saisi : row->joueur_1, joueur == 1 ? row->joueur_2 : saisi);
    }
    if (refus.isEmpty())
        return true;
    // The reason is shown here, before false is returned, so the caller has nothing left to tell.
    ShowSaisieRefusee(refus);
    return false;
}

// ---------------------------------------------------------------- frame

TFrameRaquettePerformances::TFrameRaquettePerformances(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("framePerformancesSets"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PanelTop = new QWidget(this);
    auto *top = new QHBoxLayout(PanelTop);
    lblG1 = new QLabel(PanelTop);
    lblG2 = new QLabel(PanelTop);
    // students' names shown as typed, never as markup
    for (QLabel *l : {lblG1, lblG2})
        l->setTextFormat(Qt::PlainText);
    for (QLabel *l : {lblG1, lblG2}) {
        l->setAlignment(Qt::AlignCenter);
        // Without it a label does not paint its own background, and the dark Window colour set
        // below would not show behind the light text.
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
        l->setPalette(p);
        top->addWidget(l, 1);
    }
    layout->addWidget(PanelTop);
    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListePerformances"));
    vstListe->AddColumn(QStringLiteral("Joueur 1"), 100, Qt::AlignCenter);
    vstListe->AddColumn(QStringLiteral("Set"), 80, Qt::AlignCenter);
    vstListe->AddColumn(QStringLiteral("Joueur 2"), 100, Qt::AlignCenter);
    layout->addWidget(vstListe, 1);
    Panel1 = new QWidget(this);
    auto *legende = new QHBoxLayout(Panel1);
    Label2 = new QLabel(QStringLiteral("(A)bandon, (F)orfait, (D)isqualifié"), Panel1);
    legende->addWidget(Label2);
    layout->addWidget(Panel1);

    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        const recRaquettePerformance *row = rowOfPerformance(node);
        return row ? cellText(*row, column) : QString();
    };
    vstListe->OnBeforeCellPaint = [](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int column,
                                     const QRect &rect) {
        const recRaquettePerformance *row = rowOfPerformance(node);
        if (!row || column == COL_RAQUETTE_PERF_SET)
            return;
        // Only strictly more points give green. At 21-15 the first side is green and the second
        // red; at equal points, or with both sides empty, both cells are red. A state plays no
        // part in the background.
        const int moi = column == COL_RAQUETTE_PERF_P1 ? row->joueur_1.points : row->joueur_2.points;
        const int autre = column == COL_RAQUETTE_PERF_P1 ? row->joueur_2.points : row->joueur_1.points;
        const bool odd = TFormBase::isVstListOddLine(tree, node);
        painter.fillRect(rect,
                         autre < moi ? (odd ? greenOddColor() : greenColor()) : (odd ? redOddColor() : redColor()));
    };
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        const recRaquettePerformance *row = rowOfPerformance(node);
        if (!row || column == COL_RAQUETTE_PERF_SET)
            return;
        // A side holding a state is written in dark red bold, whatever the background chosen from
        // the points.
        const int etat = column == COL_RAQUETTE_PERF_P1 ? row->joueur_1.etat : row->joueur_2.etat;
        if (etat > 0)
            TFormListBaseTools::fontCellWithColorAndStyle(painter, redDarkColor(), fsBold);
    };
    vstListe->OnEditing = [this](TVirtualStringTree *, PVirtualNode, int column, bool &allowed) {
        // A locked match answers each attempt with the reason. The middle column of a match open
        // to typing is refused silently, since it only names the set.
        if (!can_edit) {
            ShowMessage(refusSaisie());
            allowed = false;
            return;
        }
        allowed = column == COL_RAQUETTE_PERF_P1 || column == COL_RAQUETTE_PERF_P2;
    };
    vstListe->OnCreateEditor = [this](TVirtualStringTree *, PVirtualNode, int column) -> IVTEditLinkPtr {
        if (column == COL_RAQUETTE_PERF_SET)
            return {};
        auto link = std::make_shared<TRaquettePerformanceEditLink>();
        // The link must know its side to read and write the right half of the row, and the frame
        // to reach the match's rule: with no frame, isValidValue checks only the form of the text.
        link->joueur = column == COL_RAQUETTE_PERF_P1 ? 1 : 2;
        link->frame = this;
        // Marks the edit as validated by the user. afterEdit moves on to the next cell only when
        // this is set.
        link->onValidateEditLink = [this](TPropertyEditLink *) { editNodeValidated = true; };
        return link;
    };
    vstListe->OnNodeClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        // An editor still open is cancelled before another cell is opened, and the flag is lowered
        // so that an earlier validation cannot make the new edit jump to the next cell.
        vstListe->CancelEditNode();
        if (column == COL_RAQUETTE_PERF_SET)
            return;
        editNodeValidated = false;
        vstListe->EditNode(node, column);
    };
    vstListe->OnEdited = [this](TVirtualStringTree *, PVirtualNode node, int column) { afterEdit(node, column); };
    // The two name labels act as buttons in debug mode, which eventFilter handles.
    lblG1->installEventFilter(this);
    lblG2->installEventFilter(this);
    // Comes last because it writes to the labels and the list created above.
    initialize();
}

void TFrameRaquettePerformances::initialize()
{
    clear();
    editNodeValidated = false;
    // Only the team headings are set here; the player headings come from the constructor and are
    // not put back by a later call.
    if (TFormRaquettesBase::isChampionnatEquipe()) {
        vstListe->SetColumnText(COL_RAQUETTE_PERF_P1, QStringLiteral("Équipe 1"));
        vstListe->SetColumnText(COL_RAQUETTE_PERF_SET, QStringLiteral("Rencontre"));
        vstListe->SetColumnText(COL_RAQUETTE_PERF_P2, QStringLiteral("Équipe 2"));
    }
}

void TFrameRaquettePerformances::clear()
{
    // Both labels return to the grey "no player" text; remplirSets turns them white again when a
    // match is shown.
    for (QLabel *l : {lblG1, lblG2}) {
        l->setText(QStringLiteral("AUCUN\r\nJOUEUR"));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
        l->setPalette(p);
    }
    // With no entries, savePerformances and refusSetApresDecision return at once. The competition,
    // pool, level and match numbers are left as they were.
    joueur1 = joueur2 = nullptr;
    vstListe->Clear();
}

void TFrameRaquettePerformances::fillPoule(TInscriptionsExpertRaquettes &tree, int nCompetition, int nEpreuve,
                                           int nJournee, int nPoule, int nMatch, int nAvancement, TInscription *p1,
                                           TInscription *p2)
{
    // the pool scores make the draw's positions: typed until these are computed; a day of pools alone
    // only ranks them again
    const bool tableau = tree.hasTableau(*tree.getJournee(nCompetition, nEpreuve, nJournee));
    // The empty level marks the match as one outside the draw; together with the pool number it
    // makes matchOf use the pool slot.
    fillMatch(tree, nCompetition, nEpreuve, nPoule, EMPTY_INT_ID, nMatch, nAvancement,
              !tableau || TInscriptionsExpertRaquettes::canEditPoulesInput(nCompetition, nEpreuve, nJournee), p1, p2);
    // fillMatch does not take the day, so each fill method records it afterwards. refusSaisie
    // needs it to explain why typing is locked.
    currentJournee = nJournee;
}

void TFrameRaquettePerformances::fillPreTour(TInscriptionsExpertRaquettes &tree, int nCompetition, int nEpreuve,
                                             int nJournee, int nMatch, int nAvancement, TInscription *p1,
                                             TInscription *p2)
{
    // a corrected pre-round result hands its draw position over, asking before it clears a draw match
    fillMatch(tree, nCompetition, nEpreuve, EMPTY_INT_ID, EMPTY_INT_ID, nMatch, nAvancement, true, p1, p2);
    currentJournee = nJournee;
}

QString TFrameRaquettePerformances::refusSaisie() const
{
    // Reads the competition, event and day last given to a fill method, so the answer concerns the
    // match on screen.
    return raquettesRefusEdition(QStringLiteral("Les scores des poules de cette journée ne peuvent plus être modifiés"),
                                 currentCompetition, currentEpreuve, currentJournee,
                                 TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, true);
}

void TFrameRaquettePerformances::fillTableau(TInscriptionsExpertRaquettes &tree, int nCompetition, int nEpreuve,
                                             int nJournee, int nNiveau, int nMatch, int nAvancement, TInscription *p1,
                                             TInscription *p2)
{
    // The empty pool number and the given level make this a draw match. Whether it can be typed is
    // decided for its own level, not for the whole draw.
    fillMatch(tree, nCompetition, nEpreuve, EMPTY_INT_ID, nNiveau, nMatch, nAvancement,
              TInscriptionsExpertRaquettes::canEditTableauInput(nCompetition, nEpreuve, nNiveau, nJournee), p1, p2);
    currentJournee = nJournee;
}

void TFrameRaquettePerformances::fillMatch(TInscriptionsExpertRaquettes &tree, int nCompetition, int nEpreuve,
                                           int nPoule, int nNiveau, int nMatch, int nAvancement, bool bCanEdit,
                                           TInscription *p1, TInscription *p2)
{
    // The context is stored before anything is read, because matchOf picks the slot from these
    // fields. The tree and the entries are kept as plain pointers that the frame does not own:
    // they must stay valid as long as the match is shown.
    currentInscriptionRaquettes = &tree;
    currentCompetition = nCompetition;
    currentEpreuve = nEpreuve;
    can_edit = bCanEdit;
    currentPouleNumero = nPoule;
    currentTableauNiveau = nNiveau;
    currentMatchNumero = nMatch;
    currentMatchAvancement = nAvancement;
    // A match with a side still unknown shows an empty grid rather than half a match, and nothing
    // can be saved from it.
    if (!p1 || !p2) {
        clear();
        return;
    }
    joueur1 = p1;
    joueur2 = p2;
    fillSets(matchOf(*p1), matchOf(*p2), nCompetition, nEpreuve);
}

// The two matches are taken by value because the sets may be blanked below, which must change what
// is shown and not what the entries hold.
void TFrameRaquettePerformances::fillSets(recInscriptionRaquetteMatch m1, recInscriptionRaquetteMatch m2,
                                          int nCompetition, int nEpreuve)
{
    // a draw score one side holds against somebody else is not this match's: both show empty
    if (currentTableauNiveau != EMPTY_INT_ID &&
        !(isTableauMatchDuCote(m1, currentMatchNumero, 1) && isTableauMatchDuCote(m2, currentMatchNumero, 2)))
        for (recInscriptionRaquetteMatch *m : {&m1, &m2})
            for (int i = 1; i <= recInscriptionRaquetteMatchSets::COUNT; ++i)
                m->sets.at(i) = {EMPTY_INT_ID, EMPTY_INT_ID};
    remplirSets(m1, m2, nCompetition, nEpreuve);
}

void TFrameRaquettePerformances::remplirSets(const recInscriptionRaquetteMatch &m1,
                                             const recInscriptionRaquetteMatch &m2, int nCompetition, int nEpreuve)
{
    // Uses joueur1 and joueur2 without a test, so both must be set before this is called.
    for (auto [label, joueur] : {std::pair{lblG1, joueur1}, {lblG2, joueur2}}) {
        label->setText(nomCotePerformance(*joueur));
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(p);
    }
    // The event's parameters fix the number of rows, not the sets stored. A stored set beyond that
    // number is not shown, and matchsSaisis then reads it back as empty.
    const int nbSets = currentInscriptionRaquettes->getParametresNombreDeSets(
        currentInscriptionRaquettes->getParametres(nCompetition, nEpreuve));
    vstListe->BeginUpdate();
    vstListe->Clear();
    for (int i = 1; i <= nbSets; ++i) {
        recRaquettePerformance row;
        // Numbered from 1 like the sets themselves; matchsSaisis uses this index to put the row
        // back in its set.
        row.index = i;
        row.poule = currentPouleNumero;
        row.match = currentMatchNumero;
        row.joueur_1 = m1.sets.at(i);
        row.joueur_2 = m2.sets.at(i);
        vstListe->AddChild(nullptr, row);
    }
    vstListe->EndUpdate();
}

QString TFrameRaquettePerformances::cellText(const recRaquettePerformance &row, int column) const
{
    // Set 2 of pool 3 reads "P3-S2". Without a pool the match number is used, so the first meeting
    // of match 5 between teams reads "M5-R1".
    if (column == COL_RAQUETTE_PERF_SET)
        return (row.poule > 0 ? QStringLiteral("P%1").arg(row.poule) : QStringLiteral("M%1").arg(row.match)) +
               (TFormRaquettesBase::isChampionnatEquipe() ? QStringLiteral("-R") : QStringLiteral("-S")) +
               QString::number(row.index);
    const QString texte = raquetteSetTexte(column == COL_RAQUETTE_PERF_P1 ? row.joueur_1 : row.joueur_2);
    return texte.isEmpty() ? QStringLiteral("-") : texte;
}

QString TFrameRaquettePerformances::editText(const recInscriptionRaquetteMatchSetsData &d)
{
    // The state is looked at before the points, so a side with a state never opens on a number. A
    // positive state without a letter opens empty, as do negative points, which mean no score.
    switch (d.etat) {
    case ETAT_ABANDON:
        return QStringLiteral("A");
    case ETAT_DISQUALIFIE:
        return QStringLiteral("D");
    case ETAT_FORFAIT:
        return QStringLiteral("F");
    default:
        break;
    }
    if (d.etat > 0)
        return {};
    return d.points < 0 ? QString() : QString::number(d.points);
}

bool TFrameRaquettePerformances::isSaisieValide(const QString &sText)
{
    // One or two digits or a single state letter, with spaces allowed around them. The group is
    // optional, so an empty text is valid and clears the set; "100", "-5" and "AF" are refused.
    static const QRegularExpression valide(QStringLiteral("^\\s*([0-9]{1,2}|[aAdDfF])?\\s*$"));
    return valide.match(sText).hasMatch();
}

recInscriptionRaquetteMatchSetsData TFrameRaquettePerformances::parseSaisie(const QString &sText)
{
    // At most one of points and state is filled, the other staying EMPTY_INT_ID: "21" gives 21
    // points and no state, "f" a forfeit and no points. Empty and invalid texts both give an empty
    // set, so a caller that must tell them apart asks isSaisieValide.
    recInscriptionRaquetteMatchSetsData d{EMPTY_INT_ID, EMPTY_INT_ID};
    const QString s = sText.trimmed().toUpper();
    // The letters are compared first because they also pass isSaisieValide; reaching toInt, they
    // would become 0 points.
    if (s == QLatin1String("A"))
        d.etat = ETAT_ABANDON;
    else if (s == QLatin1String("D"))
        d.etat = ETAT_DISQUALIFIE;
    else if (s == QLatin1String("F"))
        d.etat = ETAT_FORFAIT;
    else if (!s.isEmpty() && isSaisieValide(s))
        d.points = s.toInt();
    return d;
}

recInscriptionRaquetteMatch TFrameRaquettePerformances::matchOf(const TInscription &inscription) const
{
    // Pool first, then draw level, else pre-round. savePerformances chooses in the same order, and
    // the two must agree or a match would be read from one slot and written to another.
    if (currentPouleNumero > 0)
        return TInscriptionsExpertRaquettes::getPouleMatch(inscription.data, currentMatchNumero);
    if (currentTableauNiveau != EMPTY_INT_ID)
        return TInscriptionsExpertRaquettes::getTableauMatch(inscription.data, currentMatchNumero);
    return TInscriptionsExpertRaquettes::getPreTourMatch(inscription.data, currentMatchNumero);
}

recRaquetteRegleMatch TFrameRaquettePerformances::regle() const
{
    // Before the first fill there is no tree to ask, and a default rule is returned.
    if (!currentInscriptionRaquettes)
        return {};
    return currentInscriptionRaquettes->regleMatch(currentCompetition, currentEpreuve);
}

QString TFrameRaquettePerformances::refusSet(const recInscriptionRaquetteMatchSetsData &a,
                                             const recInscriptionRaquetteMatchSetsData &b) const
{
    // The sides are given in their order, side 1 then side 2. Without a tree there is no rule to
    // judge by and nothing is refused.
    if (!currentInscriptionRaquettes)
        return {};
    return raquetteSetRefus(a, b, regle().set);
}

QString TFrameRaquettePerformances::refusSetApresDecision(int nSet,
                                                          const recInscriptionRaquetteMatchSetsData &saisi) const
{
    // An empty value is never refused here, so a set typed by mistake after the decision can still
    // be cleared.
    if (!currentInscriptionRaquettes || !joueur1 || !joueur2 || (saisi.points < 0 && saisi.etat <= 0))
        return {};
    // The sets judged are those of the grid; the typed value serves only for the test above, and
    // nSet says which set is being typed.
    recInscriptionRaquetteMatch match[2];
    matchsSaisis(match, currentMatchAvancement);
    return raquetteRefusSetApresDecision(match[0].sets, match[1].sets, nSet, regle(), nomCotePerformance(*joueur1),
                                         nomCotePerformance(*joueur2));
}

void TFrameRaquettePerformances::afterEdit(PVirtualNode node, int column)
{
    recInscriptionRaquetteMatch saisi[2];
    // Read a first time with the present progress, only to work out the new one. savePerformances
    // reads the grid again and stamps that new progress on both sides.
    matchsSaisis(saisi, currentMatchAvancement);
    // a typed score plays the match: the match list must not say "Non joué"
    const int avancement = raquetteAvancementApresSaisie(currentMatchAvancement, saisi[0], saisi[1], regle());
    if (!savePerformances(avancement)) {
        // the grid shows again what the entries hold
        editNodeValidated = false;
        // The row already holds the refused value, so the grid is rebuilt from the entries. Going
        // through fillSets also applies the check that a draw score belongs to this match.
        fillSets(matchOf(*joueur1), matchOf(*joueur2), joueur1->data.competition.id, joueur1->data.epreuve.id);
        return;
    }
    if (!editNodeValidated)
        return;
    // Lowered before the next editor opens, which has to raise it again by its own validation.
    editNodeValidated = false;
    // Typing runs from side 1 to side 2 of a set, then to side 1 of the next set, and stops after
    // side 2 of the last one.
    if (column == COL_RAQUETTE_PERF_P1) {
        vstListe->EditNode(node, COL_RAQUETTE_PERF_P2);
    } else if (PVirtualNode next = vstListe->GetNextVisible(node)) {
        vstListe->SetFocusedNode(next);
        vstListe->EditNode(next, COL_RAQUETTE_PERF_P1);
    }
}

// Returns true only once the match is stored. The checks and the search for slots come before the
// write, so a refusal among them leaves the store and the entries untouched.
bool TFrameRaquettePerformances::savePerformances(int nAvancement)
{
    if (!currentInscriptionRaquettes || !joueur1 || !joueur2)
        return false;
    const bool equipe = TFormRaquettesBase::isChampionnatEquipe();
    const int nbSets = vstListe->RootNodeCount();
    recInscriptionRaquetteMatch match[2];
    matchsSaisis(match, nAvancement);
    // A match may be marked finished only if its sets, under the event's rule, give a winner.
    if (nAvancement == TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_TERMINE &&
        !raquetteMatchDecide(match[0], match[1], regle())) {
        ShowMessage(MATCH_SANS_VAINQUEUR);
        return false;
    }
    // Each side's text covers as many sets as the grid has rows.
    const QString texte[2] = {raquette_MatchToStr(match[0], nbSets), raquette_MatchToStr(match[1], nbSets)};

    // every entry of each side: the team's members on the side's day, else the entry
    QVector<QPair<TInscription *, int>> cibles;
    // In team championships the score is written on each member, looked up on the side's own
    // competition, event and day. The side's number is kept with the entry so that it receives the
    // right text.
    for (int s = 0; s < 2; ++s) {
        TInscription *j = s == 0 ? joueur1 : joueur2;
        QVector<TInscription *> membres;
        if (equipe)
            currentInscriptionRaquettes->getJournee(j->data.competition.id, j->data.epreuve.id, j->data.journee.numero)
                ->getMembresInscriptionsEquipe(j->data.equipe.id, membres);
        else
            membres << j;
        for (TInscription *m : membres)
            cibles.append({m, s});
    }
    QVector<recRaquettesMatchSaisi> saisies;
    try {
        for (const auto &[inscription, s] : cibles) {
            // The match is set on a copy, merely to learn which result code its slot is stored
            // under. The entry in memory is not changed by this loop.
            rInscription copie = inscription->data;
            const recInscriptionRaquetteMatch slot =
                currentPouleNumero > 0
                    ? TInscriptionsExpertRaquettes::setPouleMatch(copie, currentMatchNumero, match[s])
                : currentTableauNiveau != EMPTY_INT_ID
                    ? TInscriptionsExpertRaquettes::setTableauMatch(copie, currentMatchNumero, match[s])
                    : TInscriptionsExpertRaquettes::setPreTourMatch(copie, currentMatchNumero, match[s]);
            // a slot never read from the store has no code to write under
            if (!raquetteMatchSlot(copie, slot.type_resultat))
                throw std::runtime_error("TInscriptionsExpertRaquettes.type_resultat");
            // The whole list is built before anything is written, so one member without a usable
            // slot stops the save for both sides.
            saisies.append({inscription, slot.type_resultat, texte[s]});
        }
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("Le match n'a pas été enregistré : ") + QString::fromStdString(e.what()));
        return false;
    }
    // a result that changes who plays later draw matches already entered asks before clearing them
    if (!enregistrerMatchsRaquettes(*currentInscriptionRaquettes,
                                    *currentInscriptionRaquettes->getJournee(joueur1->data.competition.id,
                                                                             joueur1->data.epreuve.id,
                                                                             joueur1->data.journee.numero),
                                    saisies))
        return false;
    // The new progress is kept only after the write succeeded; a refused save leaves the frame
    // with the earlier one for the next edit.
    currentMatchAvancement = nAvancement;
    recalculatePouleMatchPoints();
    return true;
}

void TFrameRaquettePerformances::matchsSaisis(recInscriptionRaquetteMatch (&match)[2], int nAvancement) const
{
    for (int s = 0; s < 2; ++s) {
        // Each set is first emptied, including those with no row. With a grid of three rows, sets
        // 1 to 3 are filled below and any later one stays empty.
        match[s] = {};
        match[s].numero =
            (s == 0 ? RAQUETTE_POULE_MATCH_PARTICIPANT_1 : RAQUETTE_POULE_MATCH_PARTICIPANT_2) + currentMatchNumero;
        match[s].avancement = nAvancement;
        for (int i = 1; i <= recInscriptionRaquetteMatchSets::COUNT; ++i)
            match[s].sets.at(i) = {EMPTY_INT_ID, EMPTY_INT_ID};
    }
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n)) {
        const recRaquettePerformance *row = rowOfPerformance(n);
        match[0].sets.at(row->index) = row->joueur_1;
        match[1].sets.at(row->index) = row->joueur_2;
    }
}

TFormRaquettesBase *TFrameRaquettePerformances::fenetreMatchs() const
{
    // The level is tested before the pool, since a draw match has no pool number either and would
    // otherwise be taken for a pre-round match. The result can be null, which callers test.
    if (currentTableauNiveau != EMPTY_INT_ID)
        return igFormRaquettesTableauInput;
    // a match of no pool and no level is a pre-round match
    if (currentPouleNumero == EMPTY_INT_ID)
        return igFormRaquettesPreTourInput;
    return igFormRaquettesPoulesMatchs;
}

void TFrameRaquettePerformances::recalculatePouleMatchPoints()
{
    // Despite its name this serves draw and pre-round matches too: the window found by
    // fenetreMatchs recalculates its own kind of match.
    if (TFormRaquettesBase *f = fenetreMatchs())
        f->recalculateCurrentNiveauMatchsPoints(joueur1, joueur2);
}

bool TFrameRaquettePerformances::eventFilter(QObject *watched, QEvent *event)
{
    // In debug mode, pressing the first name fills the match with random sets and pressing the
    // second empties it. The event still goes on to the base class.
    if (event->type() == QEvent::MouseButtonPress && igSession.mode_debug) {
        if (watched == lblG1)
            remplirAleatoire();
        else if (watched == lblG2)
            viderSets();
    }
    return QFrame::eventFilter(watched, event);
}

void TFrameRaquettePerformances::remplirAleatoire()
{
    if (vstListe->RootNodeCount() == 0)
        return;
    QRandomGenerator *g = QRandomGenerator::global();
    // With no rule for the number of sets, only the first row is filled. With 3 sets, one win
    // gives 2 > 3, not decided, and two wins give 4 > 3, so a third set is left empty.
    const recRaquetteRegleMatch r = regle();
    // sets won as the sport counts them until the match is decided; the sets after it stay empty
    const int gagne = r.set.rencontre ? 75 : r.set.points;
    int gagnes[2] = {0, 0};
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n)) {
        recRaquettePerformance *row = rowOfPerformance(n);
        const bool decide = r.sets > 0 ? 2 * std::max(gagnes[0], gagnes[1]) > r.sets : n != vstListe->GetFirst();
        if (decide) {
            row->joueur_1 = row->joueur_2 = {EMPTY_INT_ID, EMPTY_INT_ID};
            continue;
        }
        const bool premier = g->bounded(2) == 0;
        // The upper bound is excluded: for a set won at 21 the loser gets 0 to 19, at least two
        // points behind. The minimum of 1 keeps the range from being empty when the winning score
        // is very low.
        const int perdant = int(g->bounded(std::max(1, gagne - 1)));
        row->joueur_1 = {premier ? gagne : perdant, EMPTY_INT_ID};
        row->joueur_2 = {premier ? perdant : gagne, EMPTY_INT_ID};
        ++gagnes[premier ? 0 : 1];
    }
    // The rows were changed directly through their pointers, so the list has to be told to
    // repaint.
    vstListe->Invalidate();
    TFormRaquettesBase *f = fenetreMatchs();
    // The window moves to the next match only when this one was stored.
    if (savePerformances(2) && f)
        f->focusNextNode();
}

void TFrameRaquettePerformances::viderSets()
{
    if (vstListe->RootNodeCount() == 0)
        return;
    // The rows stay and only their values are emptied, so the save below still covers each set and
    // writes the cleared match for both sides.
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n)) {
        recRaquettePerformance *row = rowOfPerformance(n);
        row->joueur_1 = row->joueur_2 = {EMPTY_INT_ID, EMPTY_INT_ID};
    }
    vstListe->Invalidate();
    // The progress is given directly as 0 instead of being worked out from the sets, as afterEdit
    // does after a typed score.
    savePerformances(0);
}

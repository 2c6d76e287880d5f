/*
 * Shows the heat sheet of one event: who swims, in which heat and lane, with reference time,
 * result and state, and lets the user change these, draw the heats and print. The choice of
 * competition, day and round lives in selectIdentifiants; a change to it goes through
 * refreshCaptions, then fillData, in that order, because the captions step also loads settings
 * that the fill copies. fillData hands the choice and the loaded entries to saisie, which builds
 * the rows held by the list nodes. Edits go back through saisie with the rows on show, and a
 * refused edit of a time or slot rebuilds the list from the stored data. Row pointers therefore
 * last only until the next fillData.
 */
#include "sports/swimming/fNatationFeuilleNage.h"

#include "core/aJournees.h"
#include "core/aResultats.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "platform/TextOrder.h"
#include "setup/fInputSerieCouloir.h"
#include "sports/swimming/cNatationEditors.h"
#include "sports/swimming/dmNatationFeuilleNage.h"
#include "sports/swimming/dmNatationFicheInscriptions.h"
#include "sports/swimming/fNatation.h"
#include "sports/swimming/fNatationCalculCouloirs.h"
#include "sports/swimming/fNatationMotifDisqualification.h"
#include "sports/swimming/rules/rgNatationAffectations.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"
#include "sports/swimming/rules/rgNatationGet.h"
#include "sports/swimming/rules/rgNatationSaisieMarque.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/uSetupServices.h"
#include "ui/uShellPictures.h"
#include "ui/uThemes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Marks "nothing chosen" for a competition, event, day or round. Tests against it are exact, so a
// zero is not the same as no choice.
constexpr int NONE = -9999;

// The two words go on two lines to fit a narrow column; fillData makes each node multi-line so
// that the break shows.
QString aucun(const QString &sFirst, const QString &sSecond)
{
    return sFirst + QStringLiteral("\r\n") + sSecond;
}

// A heat of zero or less means no slot, whatever the lane says. Heat 3, lane 5 gives "3 / 5"; heat
// 0, lane 5 gives the "Aucune affectation" text.
QString serieLigne(int nSerie, int nLigne)
{
    return nSerie <= 0 ? aucun(QStringLiteral("Aucune"), QStringLiteral("affectation"))
                       : QStringLiteral("%1 / %2").arg(nSerie).arg(nLigne);
}

// The second line, the reason, appears only for a disqualification that has one; a reason left on
// another state is not shown.
QString etatTexte(int nEtat, int nMotif)
{
    if (nEtat == NATATION_ETAT_NONE)
        return aucun(QStringLiteral("Aucun"), QStringLiteral("état"));
    QString s = getNatationEtat(nEtat, false);
    if (nEtat == NATATION_ETAT_DISQUALIFIE && nMotif != NATATION_ETAT_MOTIF_AUCUN)
        s += QStringLiteral("\r\n") + getNatationEtatMotif(nMotif, false);
    return s;
}

// Serves both the entries of the round menu and the caption of its button, which reads "Tour"
// while no round is chosen. An unknown code is shown with its number rather than hidden.
QString tourLibelle(int nTour)
{
    switch (nTour) {
    case NATATION_TOUR_SERIE:
        return QStringLiteral("Série");
    case NATATION_TOUR_FINALE_A:
        return QStringLiteral("Finale A");
    case NATATION_TOUR_FINALE_B:
        return QStringLiteral("Finale B");
    case NONE:
        return QStringLiteral("Tour");
    default:
        return QStringLiteral("Erreur [%1]").arg(nTour);
    }
}

} // namespace

// Builds the widgets and their connections without reading any championship setting; FormCreate
// does that. The list must exist before setupList runs, since that call puts the columns and
// callbacks on it.
TFormNatationFeuilleNage::TFormNatationFeuilleNage(QWidget *parent) : TFormListBaseTools(parent)
{
    setObjectName(QStringLiteral("FormNatationFeuilleNage"));
    auto *layout = new QVBoxLayout(this);
    auto *haut = new QHBoxLayout;
    const auto bouton = [this](const QString &caption, const char *name) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    btnCompetitions = bouton(QStringLiteral("Sélectionner une compétition"), "btnCompetitions");
    btnJournees = bouton(QStringLiteral("Journée"), "btnJournees");
    btnCategories = bouton(QStringLiteral("Tour"), "btnCategories");
    btnRevert = bouton(QStringLiteral("X"), "btnRevert");
    popupMenuCategorie = new QMenu(this);
    // The round is captured by value because the loop variable is gone by the time an action
    // fires.
    for (int t : {NATATION_TOUR_SERIE, NATATION_TOUR_FINALE_A, NATATION_TOUR_FINALE_B})
        connect(popupMenuCategorie->addAction(tourLibelle(t)), &QAction::triggered, this, [this, t] { setTour(t); });
    btnCategories->setMenu(popupMenuCategorie);
    haut->addWidget(btnCompetitions, 3);
    haut->addWidget(btnJournees, 1);
    haut->addWidget(btnCategories, 1);
    haut->addWidget(btnRevert);
    layout->addLayout(haut);

    auto *outils = new QHBoxLayout;
    btnSerieCouloir = bouton(QStringLiteral("Affectation des séries/lignes..."), "btnSerieCouloir");
    PopupMenuOrdre = new QMenu(this);
    connect(PopupMenuOrdre->addAction(QStringLiteral("Affectation automatique...")), &QAction::triggered, this,
            [this] { affectationAutomatiqueClick(); });
    connect(PopupMenuOrdre->addAction(QStringLiteral("Vider les Séries/Lignes...")), &QAction::triggered, this,
            [this] { viderSeriesLignes(); });
    connect(PopupMenuOrdre->addAction(QStringLiteral("Imprimer les feuilles de nages...")), &QAction::triggered, this,
            [this] { imprimerFeuillesNage(); });
    connect(PopupMenuOrdre->addAction(QStringLiteral("Voir le calcul...")), &QAction::triggered, this,
            [this] { voirCalcul(); });
    btnSerieCouloir->setMenu(PopupMenuOrdre);
    btnParticipants = bouton(QStringLiteral("Participants..."), "btnParticipants");
    btnInscriptions = bouton(QStringLiteral("Les inscriptions"), "btnInscriptions");
    lblAffectation = new QLabel(this);
    lblAffectation->setObjectName(QStringLiteral("lblAffectation"));
    lblNbNageurs = new QLabel(this);
    lblNbNageurs->setObjectName(QStringLiteral("lblNbNageurs"));
    outils->addWidget(btnSerieCouloir);
    outils->addWidget(btnParticipants);
    outils->addWidget(btnInscriptions);
    outils->addWidget(lblAffectation, 1);
    outils->addWidget(lblNbNageurs);
    layout->addLayout(outils);

    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    layout->addWidget(vstListe, 1);
    btnClose = bouton(QStringLiteral("Fermer"), "btnClose");
    addButtonBar(layout, {}, {btnClose});

    PopupMenuEtats = new QMenu(this);
    // The last entry removes a state: it goes through the same setEtat path with
    // NATATION_ETAT_NONE.
    const std::pair<const char *, int> etats[] = {{"Abandon", NATATION_ETAT_ABANDON},
                                                  {"Disqualifié(e)", NATATION_ETAT_DISQUALIFIE},
                                                  {"Non partant", NATATION_ETAT_NON_PARTANT},
                                                  {"Annuler l'état", NATATION_ETAT_NONE}};
    // The init-capture makes a plain copy of the structured binding, which C++17 does not let a
    // lambda capture by name.
    for (const auto &[caption, etat] : etats)
        connect(PopupMenuEtats->addAction(QString::fromUtf8(caption)), &QAction::triggered, this,
                [this, e = etat] { setEtat(e); });
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    // A cell editor still open is cancelled first, so that its pending text does not compete with
    // the state about to be set on the row.
    connect(vstListe, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        cancelEditNode();
        PopupMenuEtats->popup(vstListe->viewport()->mapToGlobal(p));
    });

    connect(btnCompetitions, &QPushButton::clicked, this, [this] { btnCompetitionsClick(); });
    connect(btnJournees, &QPushButton::clicked, this, [this] { btnJourneesClick(); });
    // Starts the choice afresh. Plain swimming goes back to no round, while the other
    // championships return to the heats; with no competition left, fillData then empties the list.
    connect(btnRevert, &QPushButton::clicked, this, [this] {
        selectIdentifiants = rInscriptionIdentifiants();
        selectIdentifiants.competition.id = NONE;
        selectIdentifiants.journee.numero = NONE;
        selectIdentifiants.tour.current = isNatation(igCurrentChampionnat) ? NONE : NATATION_TOUR_SERIE;
        refreshCaptions();
        fillData();
    });
    connect(btnInscriptions, &QPushButton::clicked, this, [this] { imprimerInscriptions(); });
    // The entries are dropped after the participants dialog, so the next fill that has a full
    // choice loads them again instead of showing the list as it was before the dialog.
    connect(btnParticipants, &QPushButton::clicked, this, [this] {
        QString texte;
        setupServices().openParticipants(selectIdentifiants, true, texte);
        iInscriptions.reset();
        fillData();
    });
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    setupList();
    resize(1000, 650);
}

TFormNatationFeuilleNage::~TFormNatationFeuilleNage() = default;

// The callbacks read the rFeuilleNage stored in each node, so the list keeps no text of its own: a
// changed row needs just a repaint. Those that edit hand over to saisie through the methods below.
void TFormNatationFeuilleNage::setupList()
{
    // The order of these captions must match the COL_ constants, which the callbacks compare with
    // the column index, and the nine ratios of AutoResizeVstListeColumnsRatios.
    for (const char *h : {"Elève", "Genre", "Association", "Perf. de référence", "Série / Ligne dans le tour",
                          "Performance", "Etat pour le tour", "Série / Ligne 2", "Etat 2"})
        vstListe->AddColumn(QString::fromUtf8(h), 100);
    vstListe->SetHeaderVisible(true);
    vstListe->SetHeaderClickSorts(true);
    vstListe->SetDefaultNodeHeight(34);
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) -> QString {
        const auto *r = TVirtualStringTree::GetNodeData<rFeuilleNage>(node);
        return r ? cellText(*r, column) : QString();
    };
    // The icon is the whole content of the genre cell, as cellText returns an empty string for
    // that column.
    vstListe->OnAfterCellPaint = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                    const QRect &rect) {
        const auto *r = TVirtualStringTree::GetNodeData<rFeuilleNage>(node);
        if (r && column == COL_GENRE)
            DrawCenterGenreIcon(ImageList_Icon_16x16(), r->genre.libelle_court, painter, rect);
    };
    vstListe->OnBeforeCellPaint = [this](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int column,
                                         const QRect &rect) {
        const auto *r = TVirtualStringTree::GetNodeData<rFeuilleNage>(node);
        if (!r)
            return;
        // a slot held twice is looked for only in the two slot columns
        const bool rouge =
            (column == COL_ETAT && r->tour.etat != 0) || (column == COL_ETAT_2 && r->tour.second_essai.etat != 0) ||
            (column == COL_SERIE_LIGNE && TRgNatationFeuilleNage::countSerieCouloir(rows(), *r, false) > 0) ||
            (column == COL_SERIE_LIGNE_2 && withSecondEssai() &&
             TRgNatationFeuilleNage::countSerieCouloir(rows(), *r, true) > 0);
        if (rouge)
            fillCellWithColor(tree, node, painter, redColor(), redOddColor(), rect);
    };
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        const auto *r = TVirtualStringTree::GetNodeData<rFeuilleNage>(node);
        if (!r)
            return;
        // A state is written in bold dark red. A state column that reaches the next branch has no
        // state, so its placeholder is greyed like that of a missing reference or slot.
        if ((column == COL_ETAT && r->tour.etat != 0) || (column == COL_ETAT_2 && r->tour.second_essai.etat != 0))
            fontCellWithColorAndStyle(painter, redDarkColor(), fsBold);
        else if ((column == COL_PERF_REFERENCE && r->reference.performance <= 0) ||
                 (column == COL_SERIE_LIGNE && r->tour.serie <= 0) || column == COL_ETAT || column == COL_ETAT_2)
            fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
    };
    // The state columns have no case of their own and sort by name, as the first column does.
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        const auto *x = TVirtualStringTree::GetNodeData<rFeuilleNage>(a);
        const auto *y = TVirtualStringTree::GetNodeData<rFeuilleNage>(b);
        switch (column) {
        case COL_GENRE:
            return x->genre.id - y->genre.id;
        case COL_ASSOC:
            return compareTextOrder(x->association.nom, y->association.nom);
        case COL_PERF_REFERENCE:
            return x->reference.performance - y->reference.performance;
        case COL_SERIE_LIGNE:
            // Heat and lane are joined into one number, so rows sort by heat, then lane: 1 / 8
            // gives 1008 and comes before 2 / 3, which gives 2003. This holds while lanes stay
            // under 1000. Rows with heat and lane at 0 come first.
            return (x->tour.serie * 1000 + x->tour.ligne) - (y->tour.serie * 1000 + y->tour.ligne);
        case COL_PERFORMANCE:
            return x->tour.performance - y->tour.performance;
        case COL_SERIE_LIGNE_2:
            return (x->tour.second_essai.serie * 1000 + x->tour.second_essai.ligne) -
                   (y->tour.second_essai.serie * 1000 + y->tour.second_essai.ligne);
        default:
            return compareTextOrder(x->description, y->description);
        }
    };
    // Reference times are open to typing in the heats only; in a final the cell is read-only.
    vstListe->OnEditing = [this](TVirtualStringTree *, PVirtualNode, int column, bool &allowed) {
        allowed = column == COL_PERF_REFERENCE && selectIdentifiants.tour.current == NATATION_TOUR_SERIE;
    };
    vstListe->OnCreateEditor = [](TVirtualStringTree *, PVirtualNode node, int column) -> IVTEditLinkPtr {
        if (column != COL_PERF_REFERENCE)
            return {};
        // The way a time is typed depends on the event and competition labels of the row, so it is
        // set on each new editor.
        auto link = std::make_shared<TPerformanceReferenceEditLink>();
        if (const auto *r = TVirtualStringTree::GetNodeData<rFeuilleNage>(node))
            link->saisie = natationSaisieMarque(r->inscription.epreuve.lib, r->inscription.competition.lib);
        return link;
    };
    vstListe->OnEdited = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        // The next row is edited only after a successful save. When setReference fails it has
        // rebuilt the list, and both node and r point to data that is gone, so nothing may use
        // them after that.
        if (auto *r = TVirtualStringTree::GetNodeData<rFeuilleNage>(node); r && column == COL_PERF_REFERENCE)
            if (setReference(*r, r->reference.performance))
                editNextNode(node, column);
    };
    vstListe->OnNodeClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (column == COL_PERF_REFERENCE)
            editNode(node, column);
    };
    // A double click on a slot opens the slot dialog, and on a relay's name its members. Any other
    // cell, including a single swimmer's name, leads to the reference time of that row.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        auto *r = TVirtualStringTree::GetNodeData<rFeuilleNage>(node);
        if (!r)
            return;
        vstListe->SetFocusedNode(node);
        if (column == COL_SERIE_LIGNE)
            inputSerieCouloir(*r, false);
        else if (column == COL_SERIE_LIGNE_2 && withSecondEssai())
            inputSerieCouloir(*r, true);
        else if (column == COL_ELEVE && r->isRelais())
            TFormNatation::displayRelaisMembres(*r);
        else
            editNode(node, COL_PERF_REFERENCE);
    };
}

// Reads the championship's settings and sets the starting choice. It must run before a competition
// is chosen, because refreshCaptions uses parametres_epreuves without a null check.
void TFormNatationFeuilleNage::FormCreate()
{
    TFormListBaseTools::FormCreate();
    setWindowTitle(replaceCaptionMarker(QStringLiteral("<APP_NAME> - Natation : Feuilles de nage"), false, QString()));
    parametres_epreuves = std::make_unique<TEpreuvesParametres>();
    parametres_epreuves->initialiseCurrentChampionnat();
    selectIdentifiants.structure_numec = getCurrentStructure();
    selectIdentifiants.competition.id = NONE;
    selectIdentifiants.epreuve.id = NONE;
    selectIdentifiants.journee.numero = NONE;
    selectIdentifiants.tour.current = NONE;
    selectIdentifiants.nbQualifieParTour.finale = igCurrentChampionnat.getParamNbQualifies();
    selectIdentifiants.nbQualifieParTour.demi = igCurrentChampionnat.getParamNbQualifies();
    // These two championships keep their lane settings per event, so refreshCaptions reads them
    // once a competition is chosen. For the others the settings are the same for every event and
    // are read here once.
    if (isNatationPromotionnel(igCurrentChampionnat) || isNatationElite(igCurrentChampionnat)) {
        lblAffectation->setText(QStringLiteral("MODE D'AFFECTATION : En fonction de l'épreuve"));
    } else {
        sModeTri = igCurrentChampionnat.getParamTriAffectation();
        sOrdreTri = igCurrentChampionnat.getParamTriAffectationOrdre();
        nNbCouloirs = igCurrentChampionnat.getParamNbCouloirs();
        nPremierCouloir = igCurrentChampionnat.getParamPremierCouloir();
        nbUtilisablesCouloirs = igCurrentChampionnat.getParamNbCouloirsUtilisables();
        lblAffectation->setText(QStringLiteral("MODE D'AFFECTATION : ") + getChampionnatTriCouloirStr(sModeTri, false));
    }
    // The Criterium has a single round. Its button is hidden and the heats are set here, since
    // fillData lists nothing while no round is chosen.
    if (isNatationCriterium(igCurrentChampionnat)) {
        btnCategories->setVisible(false);
        selectIdentifiants.tour.current = NATATION_TOUR_SERIE;
    }
    // Must be set before refreshCaptions, which uses it to show or hide the two columns of the
    // second try.
    saisie.secondEssaiChampionnat = igCurrentChampionnat.isChampionnatWithRelaisSecondEssai();
    refreshCaptions();
}

// Shares of the width, one per column in COL_ order. The last two are 0 without a second try,
// where those columns are hidden, and their room goes to the others.
TIntegerArray TFormNatationFeuilleNage::AutoResizeVstListeColumnsRatios()
{
    if (saisie.secondEssaiChampionnat)
        return {18, 7, 18, 16, 8, 8, 8, 8, 8};
    return {22, 7, 22, 16, 11, 11, 11, 0, 0};
}

// Loads the entries on first need and keeps them for later fills. To force a fresh load, reset
// iInscriptions first; calling this again is not enough.
void TFormNatationFeuilleNage::loadInscriptions()
{
    if (iInscriptions)
        return;
    TWaitBoxOpen wait(QStringLiteral("Natation"), QStringLiteral("Chargement des isncriptions..."));
    iInscriptions = TInscriptions::createForCurrentChampionnat();
}

void TFormNatationFeuilleNage::btnCompetitionsClick()
{
    loadInscriptions();
    const rInscriptionIdentifiants r = setupServices().selectCompetition(
        getCurrentStructure(), getCurrentChampionat(), false, false, selectIdentifiants, iInscriptions.get());
    setCompetition(r);
}

// Choosing the same competition, event and categories again returns at once, which keeps the
// chosen day and avoids a needless refill. Otherwise the old day is cleared, as its number belongs
// to the former event.
void TFormNatationFeuilleNage::setCompetition(const rInscriptionIdentifiants &r)
{
    if (r.competition.id == selectIdentifiants.competition.id && r.epreuve.id == selectIdentifiants.epreuve.id &&
        r.genre_categorie_id_list == selectIdentifiants.genre_categorie_id_list)
        return;
    const TDateTime avant = selectIdentifiants.journee.date_debut;
    selectIdentifiants.competition = r.competition;
    selectIdentifiants.epreuve = r.epreuve;
    selectIdentifiants.genre_categorie_id_list = r.genre_categorie_id_list;
    selectIdentifiants.journee.numero = NONE;
    if (r.competition.id > 0) {
        // The start date of the day shown until now is passed along to help find the matching day
        // of the new event. If no day comes back, numero stays at NONE and the list is empty until
        // the user picks one.
        const recJourneeData j =
            getJourneeSiUniqueOrSameDate(getCurrentStructure(), r.competition.id, r.epreuve.id, avant);
        if (j.numero > 0)
            setJournee(j);
    }
    refreshCaptions();
    fillData();
}

// Days belong to a competition, so without one the user is sent to that choice instead, and must
// press the button again if a day is still missing.
void TFormNatationFeuilleNage::btnJourneesClick()
{
    if (selectIdentifiants.competition.id <= 0) {
        ShowMessage(QStringLiteral("Sélectionner une compétition pour visualiser les journées associées !"));
        btnCompetitionsClick();
        return;
    }
    setJournee(setupServices().selectJournee(getCurrentStructure(), selectIdentifiants.competition.id,
                                             selectIdentifiants.epreuve.id));
    refreshCaptions();
    fillData();
}

// Turns any number of zero or less into NONE. fillData tests the day against NONE alone, so a
// plain 0 would pass as a chosen day.
void TFormNatationFeuilleNage::setJournee(const recJourneeData &j)
{
    selectIdentifiants.journee.numero = j.numero > 0 ? j.numero : NONE;
    selectIdentifiants.journee.date_debut = j.date_debut;
    selectIdentifiants.journee.date_fin = j.date_fin;
}

// Takes the round as it is; whether the event has such a round is checked in fillData, which shows
// a message and leaves the list empty if not.
void TFormNatationFeuilleNage::setTour(int nTour)
{
    selectIdentifiants.tour.current = nTour;
    refreshCaptions();
    fillData();
}

// Does more than captions: for championships with settings per event it also loads the lane
// settings and the numbers of qualifiers. Call it before fillData, which copies those numbers into
// saisie.
void TFormNatationFeuilleNage::refreshCaptions()
{
    const rInscriptionIdentifiants &s = selectIdentifiants;
    btnCompetitions->setText(s.competition.id > 0 ? s.competition.nom + QStringLiteral(" - ") + s.epreuve.nom
                                                  : QStringLiteral("Sélectionner une compétition"));
    btnJournees->setText(s.journee.numero > 0
                             ? QStringLiteral("J%1 : ").arg(s.journee.numero) + dateDisplay(s.journee.date_debut)
                             : QStringLiteral("Journée"));
    btnCategories->setText(tourLibelle(s.tour.current));
    if (s.competition.id > 0 &&
        (isNatationPromotionnel(igCurrentChampionnat) || isNatationElite(igCurrentChampionnat))) {
        const recEpreuvesParametresCompetitionValues v =
            parametres_epreuves->getParametres(s.competition.id, s.epreuve.id);
        // The event's mode and sort direction use other codes than the championship's. They are
        // converted here so that the label and voirCalcul can treat both sources alike.
        sModeTri = getAffectationModeCompetitionToChampionnatParam(v.affectations.mode);
        sOrdreTri = getAffectationSortCompetitionToChampionnatParam(v.affectations.decroissant);
        nNbCouloirs = v.couloir.nombre;
        nPremierCouloir = v.couloir.numero_premier;
        nbUtilisablesCouloirs = v.couloir.utilisables;
        lblAffectation->setText(QStringLiteral("MODE D'AFFECTATION : ") +
                                getChampionnatTriCouloirWithOrdreTriStr(sModeTri, sOrdreTri, false));
        // s refers to selectIdentifiants itself, so these values are what fillData reads next.
        selectIdentifiants.nbQualifieParTour.demi = v.qualifies.demi;
        selectIdentifiants.nbQualifieParTour.finale = v.qualifies.finale;
    }
    const bool choisie = s.competition.id > 0;
    // Two tries exist only for a relay in the heats of a championship that allows them. In that
    // case the first slot and state columns are marked P1 to tell them from P2.
    const bool second =
        choisie && saisie.secondEssaiChampionnat && s.competition.is_relais && s.tour.current == NATATION_TOUR_SERIE;
    const auto titre = [this](int column, const QString &t) { vstListe->SetColumnText(column, t); };
    titre(COL_ELEVE, s.competition.is_relais ? QStringLiteral("Equipe") : QStringLiteral("Elève"));
    titre(COL_SERIE_LIGNE, !choisie ? QStringLiteral("Série / Ligne dans le tour")
                           : second ? QStringLiteral("Série/Couloir P1")
                                    : QStringLiteral("Série/Couloir"));
    titre(COL_ETAT, !choisie ? QStringLiteral("Etat pour le tour")
                    : second ? QStringLiteral("État P1")
                             : QStringLiteral("État"));
    titre(COL_SERIE_LIGNE_2, second ? QStringLiteral("Série/Couloir P2") : QString());
    titre(COL_ETAT_2, second ? QStringLiteral("État P2") : QString());
    // Visibility follows the championship, not the event chosen. For a single-swimmer event in a
    // championship with second tries the columns stay in place, with blank headers.
    if (saisie.secondEssaiChampionnat) {
        showColumns(vstListe, COL_SERIE_LIGNE_2);
        showColumns(vstListe, COL_ETAT_2);
    } else {
        hideColumns(vstListe, COL_SERIE_LIGNE_2);
        hideColumns(vstListe, COL_ETAT_2);
    }
    // the columns are sized again for their new captions
    FormResize();
}

// Rebuilds the list from the current choice. Competition, day and round must all be set, or the
// list stays empty and the count is 0. Clearing frees the row data, so callers must not use a row
// or node they held before.
void TFormNatationFeuilleNage::fillData()
{
    // Every path must reach the EndUpdate below, or the list stays frozen; do not add an early
    // return in between.
    vstListe->BeginUpdate();
    vstListe->Clear();
    nNbNageurs = 0;
    const rInscriptionIdentifiants &s = selectIdentifiants;
    if (s.competition.id > 0 && s.journee.numero != NONE && s.tour.current != NONE) {
        loadInscriptions();
        if (!TRgNatationGet::canOpenTour(s.tour.current, getCurrentStructure(), s.competition.id, s.epreuve.id)) {
            ShowMessage(QStringLiteral("La compétition n'est pas configuré pour gérer ce TOUR !"));
        } else {
            rNatationSelection &sel = saisie.select;
            // saisie has its own selection type, filled field by field. It must be complete before
            // fillRows, which takes no arguments and works from it.
            sel.structure_numec = getCurrentStructure();
            sel.competition.id = s.competition.id;
            sel.competition.nom = s.competition.nom;
            sel.competition.is_relais = s.competition.is_relais;
            sel.epreuve.id = s.epreuve.id;
            sel.epreuve.nom = s.epreuve.nom;
            sel.journee.numero = s.journee.numero;
            sel.journee.date_debut = s.journee.date_debut;
            sel.tour.current = s.tour.current;
            sel.nbQualifieParTour.finale = s.nbQualifieParTour.finale;
            sel.nbQualifieParTour.demi = s.nbQualifieParTour.demi;
            // A borrowed pointer: iInscriptions keeps ownership, so this must be set again after
            // each reload of the entries.
            saisie.inscriptions = iInscriptions.get();
            saisie.epreuveField = getCurrentChampionnatResultatEpreuveField(s.epreuve.id);
            for (rFeuilleNage &row : saisie.fillRows()) {
                PVirtualNode n = vstListe->AddChild(nullptr, row);
                vstListe->SetMultiLine(n, true);
                // a row of another round stays, hidden: opening a final deletes nothing
                vstListe->SetVisible(n, row.est_qualifie_dans_la_categorie);
                // Counts who will really swim. With 20 rows, 2 of them hidden and 1 shown as a
                // non-starter, the count is 17.
                if (row.est_qualifie_dans_la_categorie && row.tour.etat == 0)
                    ++nNbNageurs;
            }
            // Places compare rows with each other, so they are worked out once all nodes are in
            // the tree, from which rows() collects them.
            TRgNatationFeuilleNage::computeReferencePlaces(rows());
        }
    }
    vstListe->EndUpdate();
    lblNbNageurs->setText((s.competition.is_relais ? QStringLiteral("Nb relais : ") : QStringLiteral("Nb nageurs : ")) +
                          QString::number(nNbNageurs));
}

// Returns pointers into the node data, without the hidden rows of other rounds, so edits and
// duplicate checks do not touch those. The pointers are valid until the list is next cleared; take
// a new set after fillData.
TRgNatationSaisie::TRows TFormNatationFeuilleNage::rows() const
{
    TRgNatationSaisie::TRows out;
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        if (auto *r = TVirtualStringTree::GetNodeData<rFeuilleNage>(n); r && r->est_qualifie_dans_la_categorie)
            out.push_back(r);
    return out;
}

rFeuilleNage *TFormNatationFeuilleNage::focusedRow() const
{
    PVirtualNode n = vstListe->FocusedNode();
    return n ? TVirtualStringTree::GetNodeData<rFeuilleNage>(n) : nullptr;
}

// A time of zero or less means none was entered and gives a placeholder. The second-try columns
// give an empty string when no second try applies, and so does the genre column, where an icon is
// painted.
QString TFormNatationFeuilleNage::cellText(const rFeuilleNage &r, int column) const
{
    switch (column) {
    case COL_ELEVE:
        return r.isRelais() ? r.description : r.description + QStringLiteral("\r\n") + r.sub_description;
    case COL_ASSOC:
        return r.association.nom + QStringLiteral("\r\n") + r.association.sigle;
    case COL_PERF_REFERENCE:
        return r.reference.performance > 0 ? performancesBddToDisplay(r.reference.performance)
                                           : aucun(QStringLiteral("Aucune"), QStringLiteral("référence"));
    case COL_SERIE_LIGNE:
        return serieLigne(r.tour.serie, r.tour.ligne);
    case COL_PERFORMANCE:
        return r.tour.performance > 0 ? performancesBddToDisplay(r.tour.performance)
                                      : aucun(QStringLiteral("Aucune"), QStringLiteral("performance"));
    case COL_ETAT:
        return etatTexte(r.tour.etat, r.tour.motif);
    case COL_SERIE_LIGNE_2:
        return withSecondEssai() ? serieLigne(r.tour.second_essai.serie, r.tour.second_essai.ligne) : QString();
    case COL_ETAT_2:
        return withSecondEssai() ? etatTexte(r.tour.second_essai.etat, r.tour.second_essai.motif) : QString();
    default:
        return {};
    }
}

// Returns false only when the user cancels, and the caller must then stop. Without a second try it
// asks nothing and answers "first".
bool TFormNatationFeuilleNage::askEssai(bool &bSecond)
{
    bSecond = false;
    if (!withSecondEssai())
        return true;
    const enumPerimetreAction a = TFormCurrentOrAll::displayWith(QStringLiteral("Pour le premier essai"),
                                                                 QStringLiteral("Pour le second essai"), true);
    if (a == pi_aucune)
        return false;
    // The dialog is a general one for "current or all", given other captions here: its "all"
    // answer stands for the second try.
    bSecond = a == pi_toutes;
    return true;
}

// On success a repaint is enough and row stays valid. On failure the list is rebuilt, so the
// caller must not touch row again.
bool TFormNatationFeuilleNage::setReference(rFeuilleNage &row, int nValue)
{
    if (saisie.setReference(rows(), row, nValue)) {
        vstListe->Invalidate();
        return true;
    }
    fillData(); // shows what the store holds
    return false;
}

bool TFormNatationFeuilleNage::inputSerieCouloir(rFeuilleNage &row, bool bSecond)
{
    // References into the row itself, so one body serves both tries and the dialog opens on the
    // present slot.
    int &serie = bSecond ? row.tour.second_essai.serie : row.tour.serie;
    int &ligne = bSecond ? row.tour.second_essai.ligne : row.tour.ligne;
    const recInputSerieCouloir r = TFormInputSerieCouloir::input(serie, ligne);
    if (r.modalResult != mrOk)
        return false;
    serie = r.serie;
    ligne = r.couloir;
    // The new slot is already in the row at this point: the call passes a field code to say which
    // slot changed, not the slot. If it is refused, the refill replaces the values written above.
    if (!saisie.updateValues(rows(), row, bSecond ? nc_SerieLigne2 : nc_SerieLigne, 0)) {
        fillData();
        return false;
    }
    vstListe->Invalidate();
    return true;
}

// Applies to the focused row. It returns true once the state is stored, even if the user then
// declines the new draw or the draw fails.
bool TFormNatationFeuilleNage::setEtat(int nEtat)
{
    rFeuilleNage *row = focusedRow();
    bool bSecond = false;
    if (!row || !askEssai(bSecond))
        return false;
    // The reason is asked for a disqualification only; other states are stored with 0.
    const int motif = nEtat == NATATION_ETAT_DISQUALIFIE ? TFormNatationMotifDisqualification::display() : 0;
    bool bReload = false;
    if (!saisie.setEtat(rows(), *row, nEtat, motif, bSecond, &bReload)) {
        // A refusal without a message is passed over in silence; the row is not repainted.
        if (!saisie.lastError.isEmpty())
            ShowMessage(saisie.lastError);
        return false;
    }
    // A reload makes row invalid, which is why the count below takes a new set from rows(). That
    // count looks at the first try's state, so a state on the second try does not lower it.
    if (bReload)
        fillData();
    const TRgNatationSaisie::TRows shown = rows();
    nNbNageurs =
        int(std::count_if(shown.begin(), shown.end(), [](const rFeuilleNage *r) { return r->tour.etat == 0; }));
    lblNbNageurs->setText(
        (selectIdentifiants.competition.is_relais ? QStringLiteral("Nb relais : ") : QStringLiteral("Nb nageurs : ")) +
        QString::number(nNbNageurs));
    vstListe->Invalidate();
    // the heats already drawn stay unless the user asks
    if (MessageDlg(QStringLiteral("Relancer l'affectation automatique des séries/lignes ?"), mtConfirmation,
                   {mbYes, mbNo}, mbNo) == mrYes)
        affectationAutomatique(bSecond);
    return true;
}

bool TFormNatationFeuilleNage::affectationAutomatiqueClick()
{
    bool bSecond = false;
    return askEssai(bSecond) && affectationAutomatique(bSecond);
}

// The draw works on the loaded entries, not on the rows of the list, so the list is refilled
// afterwards to show the new slots. Returns false, changing nothing on screen, when the choice is
// incomplete or the draw does not go through.
bool TFormNatationFeuilleNage::affectationAutomatique(bool bSecond)
{
    const rInscriptionIdentifiants &s = selectIdentifiants;
    if (s.competition.id <= 0 || s.journee.numero == NONE || s.tour.current == NONE)
        return false;
    loadInscriptions();
    // plain swimming seeds every event of the competition it lists together
    const int epreuve = isNatation(igCurrentChampionnat) ? NONE : s.epreuve.id;
    if (!TMultiAffectation::setAffectations(*iInscriptions, s.competition.id, epreuve, s.journee.numero, s.tour.current,
                                            parametres_epreuves.get(), bSecond))
        return false;
    fillData();
    return true;
}

// Empties the slots of one try, for the rows on show; hidden rows of other rounds are not passed
// on and keep theirs. Both the confirmation and the choice of try can stop it before anything
// changes.
bool TFormNatationFeuilleNage::viderSeriesLignes()
{
    if (selectIdentifiants.competition.id <= 0 || vstListe->TotalCount() == 0)
        return false;
    if (MessageDlg(QStringLiteral("Vider les séries/lignes du tour affiché ?"), mtConfirmation, {mbYes, mbNo}, mbNo) !=
        mrYes)
        return false;
    bool bSecond = false;
    if (!askEssai(bSecond))
        return false;
    const bool ok = saisie.viderSeriesLignes(rows(), bSecond);
    vstListe->Invalidate();
    return ok;
}

bool TFormNatationFeuilleNage::imprimerFeuillesNage()
{
    bool bSecond = false;
    if (!askEssai(bSecond))
        return false;
    loadInscriptions();
    const rInscriptionIdentifiants &s = selectIdentifiants;
    return DataModuleFeuilleNage().printFeuilleNage(*iInscriptions, s.tour.current, bSecond, s.epreuve.id,
                                                    s.competition.id);
}

// A round is required, but competition and day are optional, unlike in the list itself.
bool TFormNatationFeuilleNage::imprimerInscriptions()
{
    const rInscriptionIdentifiants &s = selectIdentifiants;
    if (s.tour.current == NONE) {
        ShowMessage(QStringLiteral("Veuillez renseigner correctement les informations pour l'impression !"));
        return false;
    }
    loadInscriptions();
    // Competition, event and day narrow the print together or not at all: a competition chosen
    // without a day still prints the entries of all of them.
    const bool tout = s.competition.id <= 0 || s.journee.numero == NONE;
    return DataModuleNatationFicheInscriptions().printFicheInscriptions(
        getCurrentStructure(), getCurrentChampionat(), tout ? NONE : s.competition.id, tout ? NONE : s.epreuve.id,
        tout ? NONE : s.journee.numero, s.tour.current, *iInscriptions);
}

// With a full choice the calculation is shown for the number of swimmers counted in the list;
// otherwise 20 serves as a sample size, so the window can be opened before anything is chosen.
void TFormNatationFeuilleNage::voirCalcul()
{
    const rInscriptionIdentifiants &s = selectIdentifiants;
    const bool complet = s.competition.id > 0 && s.journee.numero != NONE && s.tour.current != NONE;
    TFormNatationCalculCouloirs::display(complet ? nNbNageurs : 20, nNbCouloirs, nPremierCouloir, nbUtilisablesCouloirs,
                                         sOrdreTri);
}

// The fill before showing writes the starting count. A new form has no competition chosen, so the
// list opens empty.
void TFormNatationFeuilleNage::display()
{
    auto form = createForm<TFormNatationFeuilleNage>();
    form->fillData();
    form->ShowModal();
}

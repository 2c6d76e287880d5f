/*
 * Runs the window where swimming times, heats, lanes, states and qualifications are typed. The
 * buttons change the selection held by FSaisie; fillData then asks FSaisie for the rows, hands
 * them to the tree, and computes places and shared lanes. An edit goes through canEditCell, a copy
 * in FEditStart, the editor and vstListeEdited, and ends in updateValues, where the rules accept
 * or refuse it. Entries are loaded once and shared with the rules by pointer, so they must be
 * loaded before rows are built or changed.
 */
#include "sports/swimming/fNatation.h"
#include "core/DataModSGBD.h"
#include "platform/widgets/MenuPopup.h"

#include "core/aJournees.h"
#include "core/uClock.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uWaitBox.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "platform/TextOrder.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/uEpreuvesParametres.h"
#include "setup/fInputSerieCouloir.h"
#include "setup/fRelaisMembres.h"
#include "sports/swimming/cNatationEditors.h"
#include "sports/swimming/cNatationFFNex.h"
#include "sports/swimming/fNatationMotifDisqualification.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"
#include "sports/swimming/rules/rgNatationGet.h"
#include "sports/swimming/rules/rgNatationSaisieMarque.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "sports/swimming/uExportResultatsNatation.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fDisplayMemo.h"
#include "ui/fEleve.h"
#include "ui/uListHeaderInputTools.h"
#include "ui/uSessionControls.h"
#include "ui/uSetupServices.h"
#include "ui/uShellPictures.h"
#include "ui/uShellWindows.h"
#include "ui/uThemes.h"

#include <QClipboard>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString AUCUNE_PLACE = QStringLiteral("Aucune\r\nPlace");
const QString AUCUNE_AFFECTATION = QStringLiteral("Aucune\r\naffectation");

// Blank only when both numbers are missing: heat 3 and lane 4 give "3 / 4", while heat 2 without a
// lane still gives "2 / 0".
QString serieLigneText(int nSerie, int nLigne)
{
    if (nSerie + nLigne <= 0)
        return AUCUNE_AFFECTATION;
    return QString::number(nSerie) + QStringLiteral(" / ") + QString::number(nLigne);
}

// A heat and lane of one swim: the grid of a competition may list several swims, each with its own heats.
qint64 serieCouloirKey(bool bSecond, int nEpreuve, int nSerie, int nLigne)
{
    // Packs four values into one integer: lane in bits 0 to 21, heat in 22 to 43, event in 44 to
    // 61, attempt in bit 62. Event 1, heat 2, lane 3 of the first attempt give 2^44 + 2 x 2^22 +
    // 3. The masks stop a value from spilling into its neighbour, so an event id is distinct only
    // up to 262143.
    return (qint64(bSecond) << 62) | (qint64(nEpreuve & 0x3FFFF) << 44) | (qint64(nSerie & 0x3FFFFF) << 22) |
           qint64(nLigne & 0x3FFFFF);
}

// A missing time is replaced by a very large one, so that swimmers without a time come after the
// others in ascending order instead of leading with 0.
int timeSortValue(int nTime)
{
    return nTime > 0 ? nTime : 99999999;
}

} // namespace

// The rules ask the window's operations for what a kind decides.
class TFormNatation::TSaisie : public TRgNatationSaisie {
public:
    // Created while the window itself is still being constructed, so it may keep the reference but
    // must not call the window yet.
    explicit TSaisie(TFormNatation &form) : FForm(form) {}
    bool fillDataEpreuveCorrect(const TInscription &e) const override { return FForm.fillDataEpreuveCorrect(e); }
    void fillData_ExtraData(rFeuilleNage &row, const TInscription &e) const override
    {
        FForm.fillData_ExtraData(row, e);
    }

private:
    // Not owned: the window owns this object, and therefore outlives its use.
    TFormNatation &FForm;
};

// Builds the widgets and connects the events without reading any entry; the selection is restored
// in FormCreate and the rows come from fillData.
TFormNatation::TFormNatation(QWidget *parent) : TFormListBaseTools(parent), FSaisie(std::make_unique<TSaisie>(*this))
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Natation"));
    auto *layout = new QVBoxLayout(this);
    const TListHeaderInputHeader header = addListHeaderInputHeader(this, layout);
    editFilter = header.editFilter;
    editFilter->setPlaceholderText(QStringLiteral("Filtrer les données"));
    btnCompetitions = header.btnCompetitions;
    btnJournees = header.btnJournees;
    btnCategories = header.btnCategories;

    auto *labels = new QHBoxLayout;
    lblTypeTour = new QLabel(this);
    lblAffectation = new QLabel(this);
    LblRecords = new QLabel(this);
    LblMinimas = new QLabel(this);
    for (QLabel *l : {lblTypeTour, lblAffectation, LblRecords, LblMinimas}) {
        labels->addWidget(l);
        labels->addSpacing(10);
    }
    labels->addStretch();
    layout->addLayout(labels);

    popupMenuTour = new QMenu(this);
    MnuSerie = popupMenuTour->addAction(QStringLiteral("Séries"));
    // The round travels with the menu action, and MnuTourClick reads it back from there; an action
    // without this value would select round 0.
    MnuSerie->setData(NATATION_TOUR_SERIE);
    MnuFinaleB = popupMenuTour->addAction(QStringLiteral("Finale B"));
    MnuFinaleB->setData(NATATION_TOUR_FINALE_B);
    MnuFinaleA = popupMenuTour->addAction(QStringLiteral("Finale A"));
    MnuFinaleA->setData(NATATION_TOUR_FINALE_A);

    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    // The order must match the nc_ column numbers used for texts, sorting, painting and editing,
    // and the ten ratios of AutoResizeVstListeColumnsRatios. The two columns of the second attempt
    // exist in any case and are shown or hidden by fillData.
    for (const char *title : {"Place", "Elève / Equipe", "Genre", "Association", "Référence", "Qualif.",
                              "Série / Ligne", "Performance", "Série / Ligne 2", "Performance 2"})
        vstListe->AddColumn(QString::fromUtf8(title));
    vstListe->SetHeaderVisible(true);
    vstListe->SetHeaderClickSorts(true);
    vstListe->SetDefaultNodeHeight(34);
    layout->addWidget(vstListe, 1);

    PopupMenuListe = new QMenu(this);
    QMenu *etats = PopupMenuListe->addMenu(QStringLiteral("Définir l'état"));
    MnuAbandon = etats->addAction(QStringLiteral("Abandon"));
    MnuDisqualifie = etats->addAction(QStringLiteral("Disqualifié"));
    MnuForfait = etats->addAction(QStringLiteral("Forfait..."));
    MnuForfaitSansRepechage = etats->addAction(QStringLiteral("Forfait sans repéchage"));
    MnuAnnulerEtat = PopupMenuListe->addAction(QStringLiteral("Annuler l'état"));
    MnuAffectationAuto = PopupMenuListe->addAction(QStringLiteral("Affectation auto..."));
    // no command behind it: the heats and lanes are given from the assignment button
    MnuAffectationAuto->setVisible(false);
    MnuVerifierRelais = PopupMenuListe->addAction(QStringLiteral("Vérifier le relais..."));
    QMenu *qualifications = PopupMenuListe->addMenu(QStringLiteral("Qualifications"));
    MnuAjouterQualifications =
        qualifications->addAction(QStringLiteral("Ajouter les qualifications en fonction des finalistes..."));
    MnuSupprimerQualifications = qualifications->addAction(QStringLiteral("Supprimer les qualifications"));
    // the genre icon is drawn by the window itself (its rows are not the athletics rows)
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenuListe->popup(vstListe->viewport()->mapToGlobal(pos)); });

    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnExporter = new QPushButton(QStringLiteral("Save JSON Resultats"), this);
    configButtonModeDebug(btnExporter);
    btnParticipants = new QPushButton(QStringLiteral("Participants..."), this);
    lblIndication = addSaisieIndication(this, layout);
    layoutButtons = addButtonBar(layout, {btnParticipants, btnExporter}, {btnClose});

    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnExporter, &QPushButton::clicked, this, [this] { exportJSON(); });
    connect(btnParticipants, &QPushButton::clicked, this, [this] { btnParticipantsClick(); });
    connect(btnCompetitions, &QPushButton::clicked, this, [this] { btnCompetitionsClick(); });
    connect(btnJournees, &QPushButton::clicked, this, [this] { btnJourneesClick(); });
    connect(btnCategories, &QPushButton::clicked, this, [this] { popupMenuAtButton(popupMenuTour, btnCategories); });
    connect(popupMenuTour, &QMenu::triggered, this, [this](QAction *a) { MnuTourClick(a); });
    // A single character does not filter, as it would match nearly everything; emptying the field
    // does call the filter, since that is what brings the hidden rows back.
    connect(editFilter, &QLineEdit::textChanged, this, [this] {
        const QString t = editFilter->text().trimmed();
        if (t.isEmpty() || t.size() > 1)
            filterData();
    });
    // The five commands differ only by their state. It is copied into the handler, because the
    // loop variable no longer exists when the menu is used.
    for (auto [action, etat] : {std::pair{MnuAbandon, NATATION_ETAT_ABANDON},
                                {MnuDisqualifie, NATATION_ETAT_DISQUALIFIE},
                                {MnuForfait, NATATION_ETAT_NON_PARTANT},
                                {MnuForfaitSansRepechage, NATATION_ETAT_FORFAIT_SANS_REPECHAGE},
                                {MnuAnnulerEtat, NATATION_ETAT_NONE}})
        connect(action, &QAction::triggered, this, [this, etat = etat] { MenuEtatClick(etat); });
    connect(MnuVerifierRelais, &QAction::triggered, this, [this] { verifierRelaisClick(); });
    connect(MnuAjouterQualifications, &QAction::triggered, this, [this] { qualificationsFinalistesClick(); });
    connect(MnuSupprimerQualifications, &QAction::triggered, this, [this] { supprimerQualificationsClick(); });
    // Decided each time the menu opens, because the round can change while the window stays open:
    // the command is hidden in the heats and offered in the finals.
    connect(PopupMenuListe, &QMenu::aboutToShow, this,
            [this] { MnuForfaitSansRepechage->setVisible(!FSaisie->isSerie()); });

    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) -> QString {
        const rFeuilleNage *r = row(node);
        return r ? getText(*r, column) : QString();
    };
    // Compares the values of the rows, not the displayed texts, so that times and places sort as
    // numbers. Columns without a case of their own sort by description.
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        const rFeuilleNage &x = *row(a);
        const rFeuilleNage &y = *row(b);
        const auto cmp = [](auto u, auto v) { return u < v ? -1 : (v < u ? 1 : 0); };
        switch (column) {
        case nc_Place:
            // A place of 0 means none and is moved behind the real ones; otherwise the unranked
            // would head the list.
            return cmp(x.tour.place > 0 ? x.tour.place : 99999999, y.tour.place > 0 ? y.tour.place : 99999999);
        case nc_Genre:
            return cmp(x.genre.id, y.genre.id);
        case nc_Association:
            return compareTextOrder(getAssociationCompareText(x.association, x.description),
                                    getAssociationCompareText(y.association, y.description));
        case nc_Reference:
            return cmp(timeSortValue(x.reference.performance), timeSortValue(y.reference.performance));
        case nc_Performance:
            return cmp(timeSortValue(x.tour.performance), timeSortValue(y.tour.performance));
        case nc_Performance2:
            return cmp(timeSortValue(x.tour.second_essai.performance), timeSortValue(y.tour.second_essai.performance));
        // Heat first, then lane: heat 1 lane 8 gives 1008 and heat 2 lane 3 gives 2003. The order
        // holds as long as a lane stays below 1000.
        case nc_SerieLigne:
            return cmp(x.tour.serie * 1000 + x.tour.ligne, y.tour.serie * 1000 + y.tour.ligne);
        case nc_SerieLigne2:
            return cmp(x.tour.second_essai.serie * 1000 + x.tour.second_essai.ligne,
                       y.tour.second_essai.serie * 1000 + y.tour.second_essai.ligne);
        default:
            return compareTextOrder(x.description, y.description);
        }
    };
    // Last step before an editor opens. The row is copied once the edit is allowed, because the
    // editor writes into the row itself and vstListeEdited needs the earlier values to detect a
    // change and to undo it.
    vstListe->OnEditing = [this](TVirtualStringTree *, PVirtualNode node, int column, bool &allowed) {
        const rFeuilleNage *r = row(node);
        allowed = r && canEditCell(*r, column);
        if (allowed)
            FEditStart = *r;
    };
    // getText returns an empty text for this column when the icon is displayed, so the two do not
    // overlap.
    vstListe->OnAfterCellPaint = [this](TVirtualStringTree *, QPainter &p, PVirtualNode node, int column,
                                        const QRect &rect) {
        const rFeuilleNage *r = row(node);
        if (r && column == nc_Genre && displayGenreIcon())
            DrawCenterGenreIcon(ImageList_Icon_16x16(), r->genre.libelle_court, p, rect);
    };
    connectListHeaderInputEvents(this, vstListe);

    // The rules do not open dialogs themselves; they get this question as a function. An answer
    // other than Yes counts as a refusal.
    FSaisie->confirmFinales = [] {
        return MessageDlg(QStringLiteral("La modification des performances dans la série peut avoir des répercutions "
                                         "sur les Finales A et B. Souhaitez-vous continuer ?"),
                          mtConfirmation, {mbYes, mbNo}, mbNo) == mrYes;
    };
}

// Defined here and not in the header, because destroying FSaisie needs the complete TSaisie type,
// which only this source knows.
TFormNatation::~TFormNatation() = default;

void TFormNatation::FormCreate()
{
    TFormListBaseTools::FormCreate();
    // Must exist before adaptButtonCaption is called below, which hands these parameters to the
    // rules; adaptInterfaceAndButtonCaption skips that step while the pointer is null.
    parametres_epreuves = std::make_unique<TEpreuvesParametres>();
    parametres_epreuves->initialiseCurrentChampionnat();
    rNatationSelection &sel = FSaisie->select;
    sel.structure_numec = igCurrentChampionnat.data.structure.numec;
    sel.nbQualifieParTour.finale = igCurrentChampionnat.getParamNbQualifies();
    // Both limits get the same number. With 8 qualifiers, paintCell colours places 1 to 8 in green
    // and, when nNbTour is 2, places 9 to 16 in orange.
    sel.nbQualifieParTour.demi = sel.nbQualifieParTour.finale;
    FSaisie->secondEssaiChampionnat = igCurrentChampionnat.isChampionnatWithRelaisSecondEssai();
    for (QLabel *l : {lblTypeTour, lblAffectation, LblRecords, LblMinimas})
        l->clear();
    // the organiser comes back to the grid he was typing
    const bool restored = FSaisie->restoreDernierChoix();
    // The restored selection is already in sel; what remains is to bring the window in line with
    // it, as btnCompetitionsClick does after a new choice.
    if (restored) {
        nNbTour = sel.tour.mode_tour;
        btnCompetitions->setText(sel.competition.nom + QStringLiteral(" - ") + sel.epreuve.nom);
        onChangeCompetition();
    }
    // Called with or without a restored choice, so that the buttons and labels cleared above get a
    // text in both cases.
    adaptButtonCaption();
    // with its rows at once, not an empty list under its buttons
    if (restored)
        fillData();
}

// One ratio per column, in the order of the constructor; each variant adds up to 100. When the
// reference column is hidden, its 8 go to the name and the association, 4 each (22 to 26 and 14 to
// 18). A hidden column has ratio 0.
TIntegerArray TFormNatation::AutoResizeVstListeColumnsRatios()
{
    const bool ref = displayColumnReference();
    if (igCurrentChampionnat.isChampionnatWithRelaisSecondEssai())
        return {6, ref ? 22 : 26, 6, ref ? 14 : 18, ref ? 8 : 0, 8, 8, 10, 8, 10};
    return {10, ref ? 22 : 26, 10, ref ? 14 : 18, ref ? 8 : 0, 11, 11, 14, 0, 0};
}

// Gathers pointers to the rows held by the tree, including those hidden by the filter, so rankings
// cover the whole round. The pointers are good until the tree is cleared, so take them again after
// fillData.
TRgNatationSaisie::TRows TFormNatation::rows() const
{
    TRgNatationSaisie::TRows out;
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        out.push_back(row(n));
    return out;
}

// ---------------------------------------------------------------- virtual operations

void TFormNatation::exportJSON()
{
    if (FSaisie->select.competition.id <= 0)
        return;
    const auto competitions = TCompetitions::CreateWithParams(EMPTY_VALUE, -9999, FSaisie->select.competition.id);
    // The export needs one competition; if the id yields none, or more than one, nothing is
    // written.
    if (competitions->list.count() != 1)
        return;
    const TCompetition &c = *competitions->item(0);
    exportResultatsSaveToFile(c.data.libelle, prepareResultatsNatation(c));
}

// Writes the button texts from the selection, then refreshes the labels. It can also change the
// selection, through the default case below.
void TFormNatation::adaptButtonCaption()
{
    rNatationSelection &sel = FSaisie->select;
    btnJournees->setText(sel.journee.numero == -9999 ? QStringLiteral("Journée")
                                                     : QStringLiteral("J") + QString::number(sel.journee.numero) +
                                                           QStringLiteral(" : ") + dateDisplay(sel.journee.date_debut));
    switch (sel.tour.current) {
    case -9999:
        btnCategories->setText(QStringLiteral("Tour"));
        break;
    case NATATION_TOUR_FINALE_A:
        btnCategories->setText(QStringLiteral("Finale A"));
        break;
    case NATATION_TOUR_FINALE_B:
        btnCategories->setText(QStringLiteral("Finale B"));
        break;
    // A round that is neither unset nor one of the finals is turned into the heats in the
    // selection itself, so the rows loaded afterwards agree with the button.
    default:
        sel.tour.current = NATATION_TOUR_SERIE;
        btnCategories->setText(QStringLiteral("Séries"));
        break;
    }
    adaptInterfaceAndButtonCaption();
}

bool TFormNatation::fillDataEpreuveCorrect(const TInscription &inscription)
{
    // a row of another event would take its values under the chosen one
    return FSaisie->isEpreuveDuChoix(inscription);
}

int TFormNatation::updateValues_Epreuve()
{
    return getCurrentChampionnatResultatEpreuveField(FSaisie->select.epreuve.id);
}

QString TFormNatation::vstListeGetText_Performance(const rFeuilleNage &r)
{
    return r.tour.performance > 0 ? performancesBddToDisplay(r.tour.performance)
                                  : QStringLiteral("Aucune\r\nperformance");
}

QString TFormNatation::vstListeGetText_Performance2(const rFeuilleNage &r)
{
    return r.tour.second_essai.performance > 0 ? performancesBddToDisplay(r.tour.second_essai.performance)
                                               : QStringLiteral("Aucune\r\nperformance");
}

QString TFormNatation::getAffectationCaption()
{
    return getChampionnatTriCouloirStr(igCurrentChampionnat.getParamTriAffectation(), false);
}

void TFormNatation::adaptInterfaceAndButtonCaption()
{
    rNatationSelection &sel = FSaisie->select;
    // Comes first because the labels below read the selection: its number of rounds, its record
    // and its minimum times.
    if (parametres_epreuves)
        FSaisie->prendParametresEpreuve(*parametres_epreuves);
    lblTypeTour->setText(competitionNombreTourToStr(sel.tour.mode_tour, sel.nbQualifieParTour.demi,
                                                    sel.nbQualifieParTour.finale, sel.competition.nom, sel.epreuve.nom)
                             .toUpper());
    lblAffectation->setText(getAffectationCaption().toUpper());
    LblRecords->setText(sel.record < 1 ? QStringLiteral("AUCUN RECORD")
                                       : QStringLiteral("RECORD : ") + performancesBddToDisplay(sel.record));
    const auto &m = sel.minima;
    // The label disappears when the three minimum times are all 0; otherwise those above 0 are
    // listed, each behind its own mark.
    LblMinimas->setVisible(m.territoire + m.susceptible_national + m.national >= 1);
    QString minimas = QStringLiteral("MINIMAS :");
    for (auto [label, value] :
         {std::pair{" QT : ", m.territoire}, {" SQN : ", m.susceptible_national}, {" QN : ", m.national}})
        if (value > 0)
            minimas += QLatin1String(label) + performancesBddToDisplay(value);
    LblMinimas->setText(minimas);
}

bool TFormNatation::competitionWithSecondEssai()
{
    return FSaisie->competitionWithSecondEssai();
}

// ---------------------------------------------------------------- loading

void TFormNatation::display()
{
    auto form = createForm<TFormNatation>();
    // The rows are loaded before the modal call, which does not return until the window is closed.
    form->refreshData();
    form->ShowModal();
}

void TFormNatation::refreshData()
{
    // Dropping the list first is what forces a new read: initInscriptions returns at once when one
    // is already there.
    iInscriptions.reset();
    initInscriptions();
    fillData();
}

void TFormNatation::initInscriptions()
{
    // Entries are read once and kept, so callers can invoke this before each use at no cost.
    // Changes made elsewhere show up only after refreshData.
    if (iInscriptions)
        return;
    TWaitBoxOpen wait(QStringLiteral("Natation"), QStringLiteral("Chargement des inscriptions"));
    iInscriptions = TInscriptions::createWithParams(igCurrentChampionnat.data.structure.numec,
                                                    igCurrentChampionnat.data.identifiant, -9999, -9999, -9999,
                                                    INSCRIPTION_ETAT_ACTIVE, -9999);
    // The rules get a plain pointer to a list owned by the window, so it has to be handed over
    // again after each load.
    FSaisie->inscriptions = iInscriptions.get();
}

// Tells whether the choice is sufficient to show rows. bSilent leaves out the message, which
// fillData wants since it also runs while the choice is still incomplete.
bool TFormNatation::isCorrectSelectIndentifiants(bool bSilent)
{
    if (FSaisie->isSelectionComplete())
        return true;
    if (!bSilent)
        ShowMessage(
            QStringLiteral("Veuillez renseigner correctement les informations pour accéder à la fonctionnalité !"));
    return false;
}

// Rebuilds the list from the selection. It is called after any change of competition, day or
// round, and after a state change that asks for a reload. Row pointers and nodes obtained before
// it must not be used afterwards.
void TFormNatation::fillData()
{
    // An incomplete choice leaves the list exactly as it is, without a message.
    if (!isCorrectSelectIndentifiants(true))
        return;
    initInscriptions();
    rNatationSelection &sel = FSaisie->select;
    nNbTour = sel.tour.mode_tour;
    // This field and the next one configure the rules and so must be set before fillRows and
    // recalculatePlaces.
    FSaisie->epreuveField = updateValues_Epreuve();
    FSaisie->placesByTime = recalculatePlacesByPerformance();
    vstListe->BeginUpdate();
    vstListe->Clear();
    // The list has already been cleared, so a round the competition does not have shows no rows.
    // The update is closed before the message; otherwise the tree would stay locked behind the
    // dialog and after the return.
    if (!TRgNatationGet::canOpenTourWithMode(sel.tour.current, nNbTour)) {
        vstListe->EndUpdate();
        ShowMessage(QStringLiteral("La compétition n'est pas configurée pour gérer ce TOUR !"));
        return;
    }
    // the swim chosen, or the first row's when the grid lists every swim of its competition
    setSaisieIndication(lblIndication,
                        indicationSaisieMarque(natationSaisieMarque(sel.epreuve.nom, sel.competition.nom)));
    // Rows are moved into the nodes, and from here on the tree holds the data. Multi-line is set
    // per node because many cells contain two lines.
    for (rFeuilleNage &r : FSaisie->fillRows()) {
        PVirtualNode n = vstListe->AddChild(nullptr, std::move(r));
        vstListe->SetMultiLine(n, true);
    }
    // Places depend on all the rows together, so they are computed once the tree is complete, and
    // the lane counts follow for the same rows.
    FSaisie->recalculatePlaces(rows());
    countSerieCouloir();
    vstListe->EndUpdate();
    const bool second = competitionWithSecondEssai();
    vstListe->SetColumnVisible(nc_SerieLigne2, second);
    vstListe->SetColumnVisible(nc_Performance2, second);
    vstListe->SetColumnVisible(nc_Reference, displayColumnReference());
    // New nodes do not know the filter text, so it is applied again after each rebuild.
    filterData();
}

void TFormNatation::filterData()
{
    // The search text and the fields go through the same accent removal, and the comparison
    // ignores case, so what is typed without accents still matches.
    const QString search = SupprimeAccents(editFilter->text().trimmed());
    vstListe->BeginUpdate();
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n)) {
        const rFeuilleNage &r = *row(n);
        const auto has = [&search](const QString &field) {
            return SupprimeAccents(field).contains(search, Qt::CaseInsensitive);
        };
        const bool match = search.isEmpty() || has(r.description) || has(r.sub_description) || has(r.etablissement.nom);
        // A row outside the chosen category stays hidden whatever is typed; the search can only
        // narrow the remaining ones.
        vstListe->SetVisible(n, r.est_qualifie_dans_la_categorie && match);
    }
    vstListe->EndUpdate();
}

// A heat and lane held by two rows of the round (rows are one per relay, so
// a relay's own members never count against it); counted once per change.
void TFormNatation::countSerieCouloir()
{
    // Starts from nothing on each call, so a lane that was left does not keep its old count.
    FSerieCouloirCount.clear();
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n)) {
        const rFeuilleNage &r = *row(n);
        // Rows hidden because of their category do not make a lane look occupied; those hidden by
        // the text filter still count.
        if (!r.est_qualifie_dans_la_categorie)
            continue;
        const int epreuve = r.inscription.epreuve.id;
        if (r.tour.serie + r.tour.ligne > 0)
            ++FSerieCouloirCount[serieCouloirKey(false, epreuve, r.tour.serie, r.tour.ligne)];
        // The second attempt has its own keys: the same heat and lane in both attempts is not a
        // conflict.
        if (r.tour.second_essai.serie + r.tour.second_essai.ligne > 0)
            ++FSerieCouloirCount[serieCouloirKey(true, epreuve, r.tour.second_essai.serie, r.tour.second_essai.ligne)];
    }
}

// A row counts itself, hence "more than 1": with two rows in heat 2 lane 4 the count is 2 and both
// are reported. A row without heat and lane is never reported.
bool TFormNatation::serieCouloirTaken(const rFeuilleNage &r, bool bSecond) const
{
    const int s = bSecond ? r.tour.second_essai.serie : r.tour.serie;
    const int l = bSecond ? r.tour.second_essai.ligne : r.tour.ligne;
    return s + l > 0 && FSerieCouloirCount.value(serieCouloirKey(bSecond, r.inscription.epreuve.id, s, l)) > 1;
}

// ---------------------------------------------------------------- context

void TFormNatation::btnCompetitionsClick()
{
    // The entries are passed to the selection dialog below, so they must be loaded first.
    initInscriptions();
    rNatationSelection &sel = FSaisie->select;
    rInscriptionIdentifiants current;
    current.structure_numec = sel.structure_numec;
    current.competition.id = sel.competition.id;
    current.epreuve.id = sel.epreuve.id;
    current.genre_categorie_id_list = sel.genre_categorie_id_list;
    const rInscriptionIdentifiants answer =
        setupServices().selectCompetition(igCurrentChampionnat.data.structure.numec,
                                          igCurrentChampionnat.data.identifiant, true, false, current, inscriptions());
    // cancelled, or the same choice again: nothing changes
    if (answer.competition.id == sel.competition.id && answer.epreuve.id == sel.epreuve.id &&
        answer.genre_categorie_id_list == sel.genre_categorie_id_list)
        return;
    // Kept before the day is reset further down: it lets the lookup find the day of the new
    // competition that has the same date.
    const TDateTime dtJournee = sel.journee.date_debut;
    sel.competition.id = answer.competition.id;
    sel.competition.nom = answer.competition.nom;
    sel.competition.is_relais = answer.competition.is_relais;
    sel.epreuve.id = answer.epreuve.id;
    sel.epreuve.nom = answer.epreuve.nom;
    sel.genre_categorie_id_list = answer.genre_categorie_id_list;
    nNbTour = igCurrentChampionnat.getParamModeTour(sel.competition.id, sel.epreuve.id);
    sel.tour.mode_tour = nNbTour;
    // a first choice shows the heats, the round every swim has, rather than an empty list under "Tour"
    if (sel.tour.current == -9999 && sel.competition.id > 0)
        sel.tour.current = NATATION_TOUR_SERIE;
    // The day belongs to the former competition and must not survive the change; it is set again
    // only if the lookup below finds one.
    sel.journee = {};
    btnCompetitions->setText(sel.competition.id > 0 ? sel.competition.nom + QStringLiteral(" - ") + sel.epreuve.nom
                                                    : QStringLiteral("Sélectionner une compétition"));
    const recJourneeData j =
        getJourneeSiUniqueOrSameDate(sel.structure_numec, sel.competition.id, sel.epreuve.id, dtJournee);
    // -9999 means no day was found: the day stays unset, the button shows "Journée" and the user
    // has to choose.
    if (j.numero != -9999) {
        sel.journee.numero = j.numero;
        sel.journee.date_debut = j.date_debut;
        sel.journee.date_fin = j.date_fin;
    }
    // Stored once the whole choice is settled, day included, so that FormCreate can restore it the
    // next time.
    FSaisie->rememberChoix();
    onChangeCompetition();
    adaptButtonCaption();
    fillData();
}

void TFormNatation::btnJourneesClick()
{
    rNatationSelection &sel = FSaisie->select;
    // Days depend on a competition. Without one, its selection is opened instead, and that path
    // fills the list by itself, so nothing is left to do here.
    if (sel.competition.id <= 0) {
        ShowMessage(QStringLiteral("Sélectionner une compétition pour visualiser les journées associées !"));
        btnCompetitionsClick();
        return;
    }
    const recJourneeData j = setupServices().selectJournee(sel.structure_numec, sel.competition.id, sel.epreuve.id);
    // The answer is taken as it comes. If its number is -9999, adaptButtonCaption shows the button
    // without a day.
    sel.journee.numero = j.numero;
    sel.journee.date_debut = j.date_debut;
    sel.journee.date_fin = j.date_fin;
    FSaisie->rememberChoix();
    adaptButtonCaption();
    fillData();
}

void TFormNatation::MnuTourClick(QAction *item)
{
    if (!item)
        return;
    btnCategories->setText(item->text());
    // The value was attached to the action in the constructor. It is set before the choice is
    // stored and the rows are read, since both use it.
    FSaisie->select.tour.current = item->data().toInt();
    FSaisie->rememberChoix();
    onChangeCompetition();
    fillData();
}

// ---------------------------------------------------------------- actions

void TFormNatation::MenuEtatClick(int nEtat)
{
    PVirtualNode n = vstListe->FocusedNode();
    rFeuilleNage *r = n ? row(n) : nullptr;
    if (!r)
        return;
    // With two attempts the user says which one the state concerns. The dialog's answers are
    // reused with other captions: pi_toutes stands for the second attempt, pi_aucune cancels, and
    // the remaining one means the first.
    bool bSecond = false;
    if (competitionWithSecondEssai()) {
        const enumPerimetreAction a = TFormCurrentOrAll::displayWith(QStringLiteral("Pour le premier essai"),
                                                                     QStringLiteral("Pour le second essai"), true);
        if (a == pi_aucune)
            return;
        bSecond = a == pi_toutes;
    }
    // A reason is asked only for a disqualification; the other states pass 0.
    const int nMotif = nEtat == NATATION_ETAT_DISQUALIFIE ? TFormNatationMotifDisqualification::display() : 0;
    bool bReload = false;
    vstListe->BeginUpdate();
    // All the rows are passed along with the focused one, so that the rules can work on the round
    // as a whole and not just on this swimmer.
    const bool ok = FSaisie->setEtat(rows(), *r, nEtat, nMotif, bSecond, &bReload);
    vstListe->EndUpdate();
    // The update is already closed, so the tree is usable behind the message. A refusal with an
    // empty lastError stays silent.
    if (!ok && !FSaisie->lastError.isEmpty())
        ShowMessage(FSaisie->lastError);
    // The rules say whether the set of rows may have changed; if not, repainting is enough and the
    // focus and scroll position are kept.
    if (bReload)
        fillData();
    else
        vstListe->Invalidate();
}

void TFormNatation::toogleQualifie()
{
    if (PVirtualNode n = vstListe->FocusedNode()) {
        // Acts on the focused row and repaints just that one, since no other row is passed to the
        // rules.
        FSaisie->toggleQualifie(*row(n));
        vstListe->InvalidateNode(n);
    }
}

void TFormNatation::qualificationsFinalistesClick()
{
    // Works on all the rows of the list, including those the text filter hides, as does the
    // removal below.
    FSaisie->addQualificationsFinalistes(rows());
    vstListe->Invalidate();
}

void TFormNatation::supprimerQualificationsClick()
{
    FSaisie->supprimerQualifications(rows());
    vstListe->Invalidate();
}

void TFormNatation::verifierRelaisClick()
{
    PVirtualNode n = vstListe->FocusedNode();
    const rFeuilleNage *r = n ? row(n) : nullptr;
    // The check makes sense only for a row that belongs to a relay, in a relay competition, with
    // the entries loaded; otherwise the command does nothing.
    if (!r || !FSaisie->select.competition.is_relais || r->inscription.relais.id <= 0 || !iInscriptions)
        return;
    iInscriptions->isCorrectRelaisWith(nullptr, r->inscription.relais.id, r->inscription.competition.id,
                                       r->inscription.epreuve.id, r->inscription.competition.lib,
                                       r->inscription.epreuve.lib);
    // The outcome is read from the global igRecRelaisCorrect that the call above leaves behind, so
    // nothing may run between the two. An empty message opens no window.
    if (!igRecRelaisCorrect.message.isEmpty())
        TFormDisplayMemo::display(QStringLiteral("CheckRelais"), {igRecRelaisCorrect.message}, false);
}

void TFormNatation::btnParticipantsClick()
{
    QString text;
    setupServices().openParticipants(natationIdentifiants(FSaisie->select), false, text);
    // Participants may have been added or removed in the dialog, so entries already loaded are
    // read again, without waiting for an explicit refresh.
    if (iInscriptions)
        refreshData();
}

void TFormNatation::exportFFNEX(int nKind, QPushButton *button)
{
    // Prevents a second click while the export runs; the button is optional, so null is accepted
    // here and when it is enabled again.
    if (button)
        button->setEnabled(false);
    rFFNexExport result;
    {
        // The block limits the life of the wait box and the snapshot: both are released before the
        // messages below, which would otherwise appear with the wait box still open.
        TWaitBoxOpen wait(QStringLiteral("Export FFNEX"), QStringLiteral("Création du fichier d'export..."));
        // the file holds one state of the database, whatever another post imports meanwhile
        const TSnapshotRead snapshot(connectedDB());
        initInscriptions();
        const QDateTime when = appClock().currentDateTime();
        // 0 exports the competitors; any other value exports the competitions.
        result = nKind == 0 ? exportCurrentChampionnatNatationFFNex_Competiteurs(*iInscriptions, when)
                            : exportCurrentChampionnatNatationFFNex_Competitions(*iInscriptions, when);
    }
    if (button)
        button->setEnabled(true);
    // On failure the error is shown and the offer to open the folder is skipped.
    if (!result.ok) {
        ShowMessage(result.error);
        return;
    }
    if (MessageDlg(QStringLiteral("Souhaitez-vous ouvrir le répertoire cible ?"), mtConfirmation, {mbYes, mbNo}) ==
        mrYes)
        shellActions().openUrl(QUrl::fromLocalFile(getFFNEXPath()));
}

// ---------------------------------------------------------------- list

QString TFormNatation::getText(const rFeuilleNage &r, int column)
{
    const bool second = competitionWithSecondEssai();
    switch (column) {
    case nc_Place:
        // With two attempts the place disappears only when both have a state, since one valid
        // attempt is enough to be ranked. With a single attempt the state replaces the place,
        // followed on a second line by the reason of a disqualification.
        if (second) {
            if (r.tour.etat != 0 && r.tour.second_essai.etat != 0)
                return AUCUNE_PLACE;
        } else if (r.tour.etat != 0) {
            QString s = getNatationEtat(r.tour.etat, false);
            if (r.tour.etat == NATATION_ETAT_DISQUALIFIE && r.tour.motif > 0)
                s += QStringLiteral("\r\n") + getNatationEtatMotif(r.tour.motif, false);
            return s;
        }
        return r.tour.place > 0 ? QString::number(r.tour.place) : AUCUNE_PLACE;
    case nc_Eleve: {
        QString s = r.description + QStringLiteral("\r\n");
        // A row stands for a whole relay, so the second line gives its size instead of a swimmer's
        // details: 2 girls and 2 boys give "4 2F2G" after the label.
        if (r.inscription.relais.id > 0) {
            const auto &m = r.inscription.relais.informations.membres;
            s += QStringLiteral("Nbre de membres : %1 %2F%3G").arg(m.filles + m.garcons).arg(m.filles).arg(m.garcons);
        } else {
            s += r.sub_description;
        }
        vstListeGetText_addText(r, column, s);
        return s;
    }
    case nc_Genre:
        // Left empty when the icon is drawn by OnAfterCellPaint.
        return displayGenreIcon() ? QString() : getColumnGenreText(r);
    case nc_Association:
        return getAssociationText(r.association);
    case nc_Reference:
        return r.reference.performance > 0 ? performancesBddToDisplay(r.reference.performance)
                                           : QStringLiteral("Aucune\r\nréférence");
    case nc_Qualifie: {
        QString s = qualifiedFinalesToStr(r.tour.qualifie);
        // The minimum reached is added to the qualification only when the swim has no state: a
        // disqualified swimmer's time does not count for it.
        if (r.tour.etat == 0) {
            const auto &m = FSaisie->select.minima;
            const QString suffix = minimaPerformanceToStr(
                isMinimaPerformance(r.tour.performance, m.territoire, m.susceptible_national, m.national, true));
            if (!suffix.isEmpty())
                s += QLatin1Char(' ') + suffix;
        }
        return s;
    }
    case nc_SerieLigne:
        return serieLigneText(r.tour.serie, r.tour.ligne);
    case nc_Performance:
        return vstListeGetText_Performance(r);
    case nc_SerieLigne2:
        // Without a second attempt the column is hidden, and its text stays empty as well.
        return second ? serieLigneText(r.tour.second_essai.serie, r.tour.second_essai.ligne) : QString();
    case nc_Performance2:
        return second ? vstListeGetText_Performance2(r) : QString();
    default:
        return {};
    }
}

IVTEditLinkPtr TFormNatation::vstListeCreateEditor(PVirtualNode node, int column)
{
    std::shared_ptr<TPropertyEditLink> link;
    // a time in the range of the row's swim
    const auto temps = [node](auto link) {
        // Sets the limits from the event and competition of the row rather than from the
        // selection, since the grid may list several events. Without a row the editor keeps its
        // own defaults.
        if (const rFeuilleNage *r = row(node))
            link->saisie = natationSaisieMarque(r->inscription.epreuve.lib, r->inscription.competition.lib);
        return link;
    };
    switch (column) {
    case nc_Reference:
        link = temps(std::make_shared<TPerformanceReferenceEditLink>());
        break;
    case nc_SerieLigne:
        link = std::make_shared<TSerieEtCouloirEditLink>();
        break;
    case nc_SerieLigne2:
        link = std::make_shared<TSerieEtCouloir2EditLink>();
        break;
    case nc_Performance2:
        link = temps(std::make_shared<TPerformance2EditLink>());
        break;
    // Every remaining column edits the time of the first attempt, in line with the default case of
    // vstListeEdited.
    default:
        link = temps(std::make_shared<TPerformanceEditLink>());
        break;
    }
    initEditLink(link.get());
    return link;
}

// Passes one typed value to the rules and brings the row, the entries and the lane counts into
// agreement. FEditStart must hold the row as it was before the edit, because a refusal restores
// from it. Heat and lane arrive as one number: heat 3 lane 5 is 3005.
void TFormNatation::updateValues(PVirtualNode node, int column, int nValue)
{
    rFeuilleNage *r = row(node);
    vstListe->BeginUpdate();
    const bool ok = FSaisie->updateValues(rows(), *r, column, nValue);
    if (ok) {
        // the fields that follow from the value now written (a kind's points)
        vstListeEdited_CalculateOtherFields(*r);
        // A relay row covers several entries, so the value is carried to each entry the rules find
        // for the row.
        for (TInscription *e : FSaisie->inscriptionsOf(*r))
            updateValues_Inscription(column, *r, *e);
    } else {
        r->tour = FEditStart.tour; // the heat and lane typed are not kept either
    }
    // Done on success and on refusal alike: in both cases the row may hold another lane than
    // before, and paintCell relies on these counts.
    countSerieCouloir();
    vstListe->EndUpdate();
    vstListe->Invalidate();
}

void TFormNatation::vstListeEdited(PVirtualNode node, int column)
{
    rFeuilleNage *r = row(node);
    if (!r)
        return;
    // the editor wrote into the row: the rules write from the row as it was
    const rFeuilleNage typed = *r;
    *r = FEditStart;
    // The row has just gone back to its earlier values, so the fields derived from them are
    // computed again before a change is written.
    vstListeEdited_CalculateOtherFields(*r);
    switch (column) {
    // An unchanged value is not sent, so leaving an editor without typing neither writes nor
    // triggers the rules' questions.
    case nc_Reference:
        if (typed.reference.performance != FEditStart.reference.performance)
            updateValues(node, column, typed.reference.performance);
        break;
    case nc_SerieLigne:
        if (typed.tour.serie != FEditStart.tour.serie || typed.tour.ligne != FEditStart.tour.ligne) {
            // Unlike a time, the heat and lane are put back into the row before the call;
            // updateValues takes them out again if the rules refuse.
            r->tour.serie = typed.tour.serie;
            r->tour.ligne = typed.tour.ligne;
            updateValues(node, column, typed.tour.serie * 1000 + typed.tour.ligne);
        }
        break;
    case nc_SerieLigne2:
        if (typed.tour.second_essai.serie != FEditStart.tour.second_essai.serie ||
            typed.tour.second_essai.ligne != FEditStart.tour.second_essai.ligne) {
            r->tour.second_essai.serie = typed.tour.second_essai.serie;
            r->tour.second_essai.ligne = typed.tour.second_essai.ligne;
            updateValues(node, column, typed.tour.second_essai.serie * 1000 + typed.tour.second_essai.ligne);
        }
        break;
    case nc_Performance2:
        if (typed.tour.second_essai.performance != FEditStart.tour.second_essai.performance)
            updateValues(node, column, typed.tour.second_essai.performance);
        break;
    default:
        if (typed.tour.performance != FEditStart.tour.performance) {
            // Only a warning: the time is recorded all the same.
            if (r->inscription.relais.id > 0 && !r->inscription.relais.is_correct)
                ShowMessage(
                    QStringLiteral("le relais est mal composé, il va apparaitre Non classé dans les résultats."));
            // The column is named explicitly because this branch also receives columns that have
            // no value of their own.
            updateValues(node, nc_Performance, typed.tour.performance);
        }
        break;
    }
    // Reached for a changed or an unchanged value, so typing can continue down the list.
    editNextNode(node, column);
}

bool TFormNatation::canEditCell(const rFeuilleNage &r, int column)
{
    // When typing is closed altogether, the refusal is silent.
    if (!bInputValueAvailable)
        return false;
    // The answer has three forms: empty allows the edit, a single character refuses without a
    // word, and anything longer is a message to show.
    const QString refus = FSaisie->canEdit(r, column);
    if (refus.size() > 1)
        ShowMessage(refus);
    return refus.isEmpty();
}

// Types a heat and lane in a dialog instead of a cell editor. OnEditing is therefore not involved,
// and this method does the check and the copy into FEditStart itself.
void TFormNatation::inputSerieCouloir(PVirtualNode node, int column)
{
    rFeuilleNage *r = row(node);
    if (!canEditCell(*r, column))
        return;
    const bool b2 = column == nc_SerieLigne2;
    // References into the row itself: writing to them below changes the row directly.
    int &serie = b2 ? r->tour.second_essai.serie : r->tour.serie;
    int &ligne = b2 ? r->tour.second_essai.ligne : r->tour.ligne;
    const recInputSerieCouloir typed = TFormInputSerieCouloir::input(serie, ligne);
    // Cancelling, or confirming the same numbers, leaves the row and the database untouched.
    if (typed.modalResult != mrOk || (typed.serie == serie && typed.couloir == ligne))
        return;
    // The copy must be taken before the two assignments; afterwards it would already contain the
    // new heat and lane, and a refusal could not undo them.
    FEditStart = *r;
    serie = typed.serie;
    ligne = typed.couloir;
    updateValues(node, column, serie * 1000 + ligne);
}

void TFormNatation::displayRelaisMembres(const rFeuilleNage &r)
{
    TFormRelaisMembres::display(r.inscription.competition.id, r.inscription.epreuve.id, r.inscription.equipe.id,
                                r.inscription.relais.id, r.inscription.relais.tessor_id, r.inscription.relais.nom,
                                r.inscription.competition.lib, r.inscription.epreuve.lib);
}

void TFormNatation::vstListeNodeDblClick(PVirtualNode node, int column)
{
    rFeuilleNage *r = node ? row(node) : nullptr;
    if (!r)
        return;
    // A branch that has done its work returns; one that leaves by break falls back to editing the
    // first time at the end. A double click on a column without its own action thus opens the
    // time.
    switch (column) {
    case nc_Qualifie:
        toogleQualifie();
        return;
    case nc_Eleve:
        // The same column opens the members for a relay and the personal form for a single
        // swimmer.
        if (r->isRelais())
            displayRelaisMembres(*r);
        else
            TFormEleve::displayFormEleve(FSaisie->select.structure_numec, r->eleve.numec, false);
        return;
    case nc_Reference:
        if (displayColumnReference()) {
            editNode(node, column);
            return;
        }
        break;
    case nc_SerieLigne:
    case nc_SerieLigne2:
        // The second column also needs a competition with two attempts; otherwise the click falls
        // back to the time.
        if (vstListeNodeDblClick_Serie() && (column == nc_SerieLigne || competitionWithSecondEssai())) {
            inputSerieCouloir(node, column);
            return;
        }
        break;
    case nc_Performance2:
        if (vstListeNodeDblClick_Serie()) {
            editNode(node, column);
            return;
        }
        break;
    default:
        break;
    }
    editNode(node, nc_Performance);
}

void TFormNatation::paintCell(QPainter &painter, PVirtualNode node, int column, const QRect &rect)
{
    const rFeuilleNage *r = row(node);
    if (!r)
        return;
    const bool second = competitionWithSecondEssai();
    // Red marks a state or a lane held twice, and the return gives it priority over the
    // qualification colours. The place turns red only when both attempts have a state, in keeping
    // with getText.
    if ((column == nc_Place && second && r->tour.etat != 0 && r->tour.second_essai.etat != 0) ||
        (column == nc_SerieLigne && serieCouloirTaken(*r, false)) ||
        (column == nc_SerieLigne2 && second && serieCouloirTaken(*r, true)) ||
        (column == nc_Performance && r->tour.etat != 0) ||
        (column == nc_Performance2 && second && r->tour.second_essai.etat != 0)) {
        fillCellWithColor(vstListe, node, painter, redColor(), redOddColor(), rect);
        return;
    }
    const rNatationSelection &sel = FSaisie->select;
    // Qualification colours make sense only in the heats, for a ranked row, when the competition
    // has further rounds. With limits of 8 and 8 and nNbTour at 2, place 8 is green, place 9
    // orange and place 17 plain.
    if (FSaisie->isSerie() && r->tour.place > 0 && nNbTour != 0) {
        if (r->tour.place <= sel.nbQualifieParTour.finale)
            fillCellWithColor(vstListe, node, painter, greenColor(), greenOddColor(), rect);
        else if (nNbTour == 2 && r->tour.place <= sel.nbQualifieParTour.finale + sel.nbQualifieParTour.demi)
            fillCellWithColor(vstListe, node, painter, orangeColor(), orangeOddColor(), rect);
    }
}

void TFormNatation::paintText(QPainter &painter, PVirtualNode node, int column)
{
    const rFeuilleNage *r = row(node);
    if (!r)
        return;
    const bool second = competitionWithSecondEssai();
    // A relay the entries mark as badly composed is shown in dark red, on its name and on its
    // times.
    const bool incorrect = r->inscription.relais.id > 0 && !r->inscription.relais.is_correct;
    switch (column) {
    case nc_Place:
        if (r->tour.etat != 0 && !second)
            fontCellWithColorAndStyle(painter, redDarkColor(), 0);
        else if (r->tour.place <= 0)
            fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
        break;
    case nc_Eleve:
        if (incorrect)
            fontCellWithColorAndStyle(painter, redDarkColor(), fsBold);
        break;
    case nc_Reference:
        if (r->reference.performance <= 0)
            fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
        break;
    case nc_SerieLigne:
    case nc_SerieLigne2: {
        const bool b2 = column == nc_SerieLigne2;
        // Light grey marks the replacement texts, here the one serieLigneText returns for the same
        // condition.
        if ((b2 ? r->tour.second_essai.serie + r->tour.second_essai.ligne : r->tour.serie + r->tour.ligne) <= 0)
            fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
        break;
    }
    case nc_Qualifie:
        fontCellWithColorAndStyle(painter, blackColor(), fsBold);
        break;
    case nc_Performance:
    case nc_Performance2: {
        const bool b2 = column == nc_Performance2;
        const int perf = b2 ? r->tour.second_essai.performance : r->tour.performance;
        const int etat = b2 ? r->tour.second_essai.etat : r->tour.etat;
        // The order matters: a state or a bad relay comes before a missing time, and bold for a
        // record is tried last, on a time without a state.
        if ((second && etat != 0) || incorrect)
            fontCellWithColorAndStyle(painter, redDarkColor(), 0);
        else if (perf <= 0)
            fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
        else if (etat == 0 && isBestRecord(perf, FSaisie->select.record, true))
            fontCellWithColorAndStyle(painter, blackColor(), fsBold);
        break;
    }
    default:
        break;
    }
}

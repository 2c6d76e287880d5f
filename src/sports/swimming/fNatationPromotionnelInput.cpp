/*
 * Runs the performance entry window of the Promotionnel and Elite championships on top of
 * TFormNatation. The choice between the two is held by FCotations, which gives the points and also
 * decides the results class and the print module. When a time is edited, the row's points are
 * recalculated, then copied into the inscription in memory. The menus lead to handlers that ask
 * for a scope, work on the shared inscriptions and, where heats are assigned or entries removed,
 * reload the list. Results are calculated afresh for each print or export that needs them.
 */
#include "sports/swimming/fNatationPromotionnelInput.h"

#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uWaitBox.h"
#include "exchange/uExportResultatsBase.h"
#include "model/rgInscriptions.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "printing/dmClassement.h"
#include "rules/rgBaseCheckEquipe.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/dmNatationFeuilleNage.h"
#include "sports/swimming/dmPrintNatationElitePromo.h"
#include "sports/swimming/fNatationCalculCouloirs.h"
#include "sports/swimming/rules/rgNatationAffectations.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"
#include "sports/swimming/rules/rgNatationCheckEquipes.h"
#include "sports/swimming/rules/rgNatationCriteriumCotations.h"
#include "sports/swimming/rules/rgNatationElitePromoResultats.h"
#include "sports/swimming/rules/rgNatationGet.h"
#include "sports/swimming/rules/rgNatationSaisie.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/uExportResultatsNatationElitePromo.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fDisplayMemo.h"
#include "ui/fModeImpression.h"
#include "ui/uPresseTools.h"
#include "ui/uSessionControls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

// The button stays disabled while its action runs, whatever happens.
class TDisabled {
public:
    explicit TDisabled(QWidget *w) : FWidget(w) { FWidget->setEnabled(false); }
    // Enables the widget without looking at its earlier state, so the guard suits a button that
    // was enabled when the action began.
    ~TDisabled() { FWidget->setEnabled(true); }
    // A copy would enable the widget as soon as it was destroyed, while the first guard was still
    // meant to hold it disabled.
    TDisabled(const TDisabled &) = delete;
    TDisabled &operator=(const TDisabled &) = delete;

private:
    QWidget *FWidget;
};

} // namespace

// Adds to what the base constructor has already built: layoutButtons, MnuAbandon, PopupMenuListe
// and lblTypeTour must exist by the time this body runs.
TFormNatationPromotionnelInput::TFormNatationPromotionnelInput(bool bElite, QWidget *parent)
    : TFormNatation(parent), FCotations(bElite)
{
    setWindowTitle(bElite ? QStringLiteral("<APP_NAME> - Natation Elite - Saisie des performances")
                          : QStringLiteral("<APP_NAME> - Natation Promotionnel - Saisie des performances"));
    btnPrint = new QPushButton(QStringLiteral("Impressions"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    PopupMenuPrint = new QMenu(this);
    // The position of a caption is the number prints() switches on, for example 1 for the results
    // and 3 for the classements. To change the menu's order, change the loop's list and leave this
    // array alone.
    const char *const impressions[] = {"Impression des cotations...",    "Impression des résultats...",
                                       "Impression des performances...", "Impression des classements...",
                                       "Impression pour la Presse...",   "Exporter pour la Presse..."};
    // the menu's order, the index of prints()
    for (int i : {1, 3, 2, 0, 4, 5}) {
        QAction *a = PopupMenuPrint->addAction(QString::fromUtf8(impressions[i]));
        // The index is captured by value because the action fires long after the loop variable has
        // gone.
        connect(a, &QAction::triggered, this, [this, i] { prints(i); });
    }
    btnPrint->setMenu(PopupMenuPrint);

    btnSerieCouloir = new QPushButton(QStringLiteral("Affectation des séries/lignes..."), this);
    btnSerieCouloir->setObjectName(QStringLiteral("btnSerieCouloir"));
    PopupMenuSerieCouloir = new QMenu(this);
    MnuAffectationAutomatique = PopupMenuSerieCouloir->addAction(QStringLiteral("Affectation automatique..."));
    MnuViderSeriesLignes = PopupMenuSerieCouloir->addAction(QStringLiteral("Vider les Séries/Lignes..."));
    MnuFeuillesNage = PopupMenuSerieCouloir->addAction(QStringLiteral("Imprimer les feuilles de nages..."));
    MnuVoirCalcul = PopupMenuSerieCouloir->addAction(QStringLiteral("Voir le calcul..."));
    btnSerieCouloir->setMenu(PopupMenuSerieCouloir);
    connect(MnuAffectationAutomatique, &QAction::triggered, this, [this] { affectationAutoClick(); });
    connect(MnuViderSeriesLignes, &QAction::triggered, this, [this] { viderSeriesLignesClick(); });
    connect(MnuFeuillesNage, &QAction::triggered, this, [this] { feuillesNageClick(); });
    connect(MnuVoirCalcul, &QAction::triggered, this, [this] { voirCalculClick(); });
    // Positions 0 and 1 place these two buttons ahead of those the base window put in the layout.
    layoutButtons->insertWidget(0, btnPrint);
    layoutButtons->insertWidget(1, btnSerieCouloir);

    // twice: under the states of "Définir l'état", and on its own after a separator
    const QString supprimer = QStringLiteral("Supprimer les inscriptions sans performance...");
    // An action created by a menu has that menu as its parent, which is how the state submenu is
    // found. If the parent is not a menu, the cast gives null and just the entry in the list's own
    // menu is added.
    if (auto *etats = qobject_cast<QMenu *>(MnuAbandon->parent())) {
        etats->addSeparator();
        QAction *a = etats->addAction(supprimer);
        connect(a, &QAction::triggered, this, [this] { supprimerSansPerformanceClick(); });
    }
    PopupMenuListe->addSeparator();
    MnuSupprimerSansPerformance = PopupMenuListe->addAction(supprimer);
    connect(MnuSupprimerSansPerformance, &QAction::triggered, this, [this] { supprimerSansPerformanceClick(); });
    // A label has no clicked signal, so its mouse events are watched through eventFilter.
    lblTypeTour->installEventFilter(this);
}

bool TFormNatationPromotionnelInput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblTypeTour && event->type() == QEvent::MouseButtonRelease)
        lblTypeTourClick();
    // The event still goes to the base filter after the click is handled, so the label and the
    // base window keep their normal behaviour.
    return TFormNatation::eventFilter(watched, event);
}

void TFormNatationPromotionnelInput::display()
{
    auto form = createForm<TFormNatationPromotionnelInput>();
    form->ShowModal();
}

void TFormNatationEliteInput::display()
{
    auto form = createForm<TFormNatationEliteInput>();
    form->ShowModal();
}

// Looked up at each call from the Elite flag, so printing follows the same choice as the scoring.
TDataModulePrintNatationElitePromo &TFormNatationPromotionnelInput::module() const
{
    return DataModulePrintNatationElitePromo(FCotations.isElite());
}

// Returns null, after telling the user, when a cotation error prevents the calculation, so callers
// must test the result before using it. Exceptions of other types pass through to the caller.
std::unique_ptr<TRgNatationElitePromoResultats> TFormNatationPromotionnelInput::calculeResultats()
{
    std::unique_ptr<TRgNatationElitePromoResultats> r;
    if (FCotations.isElite())
        r = std::make_unique<TRgNatationEliteResultats>();
    else
        r = std::make_unique<TRgNatationPromotionnelResultats>();
    try {
        r->calculateResultats(*inscriptions(), nullptr);
    } catch (const ENatationCotation &e) {
        ShowMessage(QStringLiteral("Le calcul des résultats est impossible :\r\n") + e.message());
        return nullptr;
    }
    return r;
}

// Gives an empty text for an individual swim or when no inscriptions are loaded. A relay is looked
// up by its id together with its competition and event.
QString TFormNatationPromotionnelInput::relaisComposition(const rFeuilleNage &row) const
{
    if (!row.isRelais() || !inscriptions())
        return {};
    return inscriptions()->getRelaisFormatedCategory(row.inscription.relais.id, row.inscription.competition.id,
                                                     row.inscription.epreuve.id);
}

// ---------------------------------------------------------------- rows

void TFormNatationPromotionnelInput::onChangeCompetition()
{
    const QStringList t = TRgNatationElitePromoSaisie::enTetesEssais(competitionWithSecondEssai());
    // The captions go into consecutive columns starting at nc_SerieLigne, so those columns must
    // stay adjacent and in the order enTetesEssais returns them.
    for (int i = 0; i < t.size(); ++i)
        vstListe->SetColumnText(nc_SerieLigne + i, t.at(i));
    // the columns are sized again for their new captions
    FormResize();
}

void TFormNatationPromotionnelInput::fillData_ExtraData(rFeuilleNage &row, const TInscription &e)
{
    FCotations.fillCotations(row, e, *inscriptions());
}

// Recalculates from the row as just edited, whereas fillData_ExtraData starts from the inscription
// when a row is loaded. A relay also needs its composition, which is empty for a single swimmer.
void TFormNatationPromotionnelInput::vstListeEdited_CalculateOtherFields(rFeuilleNage &row)
{
    FCotations.calculateCotations(row, relaisComposition(row));
}

void TFormNatationPromotionnelInput::updateValues_Inscription(int column, const rFeuilleNage &row, TInscription &e)
{
    // the row's points (computed once its time was written) are kept in memory only
    rInscriptionSerie &s = TRgNatationSaisie::serieOf(e, selectIdentifiants().tour.current);
    // Points are copied just for the attempt whose time column was edited: a change in the first
    // performance leaves second_essai as it was, and an edit of a heat or lane touches neither.
    // The second attempt also requires a round of series.
    if (column == nc_Performance) {
        s.cotation.points = row.tour.cotation.points;
        s.cotation.categorie = row.tour.cotation.categorie;
    } else if (column == nc_Performance2 && saisie().isSerie()) {
        s.second_essai.cotation.points = row.tour.second_essai.cotation.points;
        s.second_essai.cotation.categorie = row.tour.second_essai.cotation.categorie;
    }
}

QString TFormNatationPromotionnelInput::vstListeGetText_Performance(const rFeuilleNage &row)
{
    const auto &t = row.tour;
    return FCotations.performanceText(t.performance, t.cotation.points, t.cotation.categorie, t.etat, t.motif,
                                      competitionWithSecondEssai(),
                                      row.isRelais() && !row.inscription.relais.is_correct, igSession.mode_debug);
}

QString TFormNatationPromotionnelInput::vstListeGetText_Performance2(const rFeuilleNage &row)
{
    const auto &t = row.tour.second_essai;
    // The time, points and state come from the second attempt, but the relay's correctness belongs
    // to the inscription, so both columns report the same incorrect relay.
    return FCotations.performanceText(t.performance, t.cotation.points, t.cotation.categorie, t.etat, t.motif,
                                      competitionWithSecondEssai(),
                                      row.isRelais() && !row.inscription.relais.is_correct, igSession.mode_debug);
}

void TFormNatationPromotionnelInput::vstListeGetText_addText(const rFeuilleNage &row, int, QString &text)
{
    // Replaces the text received instead of adding to it, and ignores the column number.
    text = TRgNatationElitePromoSaisie::descriptionText(row);
}

QString TFormNatationPromotionnelInput::getAffectationCaption()
{
    const rNatationSelection &sel = selectIdentifiants();
    if (!parametres_epreuves || sel.competition.id <= 0)
        return {};
    // Reached with a real competition selected and the parameters loaded; otherwise the caption is
    // empty. The result joins the sort mode and its direction with a space.
    const auto p = parametres_epreuves->getParametres(sel.competition.id, sel.epreuve.id);
    return TEpreuvesParametres::getAffectationModeStr(p.affectations.mode) + QLatin1Char(' ') +
           TEpreuvesParametres::getAffectationSortStr(p.affectations.decroissant);
}

// ---------------------------------------------------------------- prints

void TFormNatationPromotionnelInput::prints(int nIndex)
{
    // Held until the function returns, so the button stays disabled through the questions asked by
    // the chosen print as well.
    TDisabled disabled(btnPrint);
    // Must come before the switch, because the print functions dereference inscriptions().
    initInscriptions();
    switch (nIndex) {
    case 0:
        printCotations();
        break;
    case 1:
        printResultatsAsk();
        break;
    case 2:
        printPerformancesAsk();
        break;
    case 3:
        printClassements();
        break;
    default:
        // The two remaining entries share one path: 4 passes true and prints, 5 passes false and
        // exports.
        printOrExportPresse(nIndex == 4);
        break;
    }
}

void TFormNatationPromotionnelInput::printClassements()
{
    const rNatationSelection &sel = selectIdentifiants();
    int nCompet = -9999, nEpreuve = -9999, nTour = -9999;
    // Fills the three values with the scope chosen; a false answer ends here, before the wait box
    // opens and anything is calculated.
    if (!printClassementPerimetre(sel.competition.id, sel.epreuve.id, -9999, nCompet, nEpreuve, nTour))
        return;
    TWaitBoxOpen wait(QStringLiteral("Classements"), QStringLiteral("Calcul des classements"));
    dataModuleClassement().printClassement(*inscriptions(), nCompet, nEpreuve, nTour, parametres_epreuves.get());
}

void TFormNatationPromotionnelInput::printCotations()
{
    module().printCotations();
}

void TFormNatationPromotionnelInput::printResultatsAsk()
{
    const rModeImpression mode = TFormModeImpression::select();
    if (mode == mi_None)
        return;
    // The grouping is kept in print_params, where printResultats reads it. printPerformancesAsk
    // writes the same field, so it must be set again before each print, as here.
    print_params.groupByAssociation = mode == mi_Association;
    printResultats();
}

void TFormNatationPromotionnelInput::printResultats()
{
    // Calculated before the scope is asked, so a cotation error is reported at once and the user
    // is not questioned for nothing.
    const auto resultats = calculeResultats();
    if (!resultats)
        return;
    // the team part is named as its pages are headed
    const enumPerimetreAction a = TFormCurrentOrAll::displayWithPlusEx(
        QStringLiteral("Impression des résultats"), QStringLiteral("Individuels et Challenges par équipes"),
        QStringLiteral("UNIQUEMENT les Individuels"), QStringLiteral("UNIQUEMENT les Challenges par équipes"), true);
    if (a == pi_aucune)
        return;
    // Done for Promotionnel alone, and only when the calculation found incorrect teams. The report
    // informs the user without stopping the print, which follows once the memo returns.
    if (!FCotations.isElite() && resultats->haveEquipesIncorrectes()) {
        TNatationCheckEquipes check;
        TCheckEquipeFeedback feedback;
        check.checkWith(*inscriptions(), feedback);
        if (!feedback.error.isEmpty() || !feedback.succes.isEmpty())
            TFormDisplayMemo::displayDouble(QStringLiteral("Check equipes"), feedback.error, feedback.succes,
                                            QStringLiteral("Equipes incorrectes"),
                                            QStringLiteral("Equipes POTENTIELLEMENTS correctes"));
    }
    // The last two arguments switch on the team part and the individual part. The first choice,
    // pi_courante, gives true and true, so both; pi_toutes gives false and true, so the
    // individuals; pi_plus gives true and false, so the teams.
    module().printResultats(*resultats, *inscriptions(), print_params.groupByAssociation, *parametres_epreuves,
                            a != pi_toutes, a != pi_plus);
}

void TFormNatationPromotionnelInput::printPerformancesAsk()
{
    const rNatationSelection &sel = selectIdentifiants();
    // Starts from the value meaning every competition of the current event, and is narrowed only
    // if the user picks the current one. With competition 12 selected, pi_courante sets 12 and
    // pi_toutes leaves -9999. With no competition selected, the question is skipped and the wide
    // scope stands.
    print_params.competition = -9999;
    print_params.epreuve = sel.epreuve.id;
    if (sel.competition.id > 0) {
        const enumPerimetreAction a = TFormCurrentOrAll::displayWithPlusEx(
            QString(), QString(), QStringLiteral("Pour toutes les compétitions de la nage en cours"), QString(), true);
        if (a == pi_aucune)
            return;
        if (a == pi_courante)
            print_params.competition = sel.competition.id;
    }
    const rModeImpression mode = TFormModeImpression::select();
    if (mode == mi_None)
        return;
    print_params.groupByAssociation = mode == mi_Association;
    module().printPerformances(*inscriptions(), print_params.competition, print_params.epreuve, *parametres_epreuves,
                               print_params.groupByAssociation);
}

void TFormNatationPromotionnelInput::printOrExportPresse(bool bPrint)
{
    presse_PrintOrExport(inscriptions(), bPrint);
}

// ---------------------------------------------------------------- heats and lanes

int TFormNatationPromotionnelInput::demandeEssai()
{
    // A competition with a single attempt needs no question and counts as the first attempt.
    if (!competitionWithSecondEssai())
        return 0;
    const enumPerimetreAction a = TFormCurrentOrAll::displayWith(QStringLiteral("Pour le premier essai"),
                                                                 QStringLiteral("Pour le second essai"), true);
    // Gives -1 when the user cancels, 0 for the first attempt and 1 for the second. Callers must
    // test for a negative value before comparing with 1.
    return a == pi_aucune ? -1 : a == pi_toutes ? 1 : 0;
}

void TFormNatationPromotionnelInput::affectationAutoClick()
{
    initInscriptions();
    const int essai = demandeEssai();
    if (essai < 0)
        return;
    const rNatationSelection &sel = selectIdentifiants();
    bool done = false;
    {
        // The block limits the wait box to the calculation, so it is destroyed before the list is
        // reloaded. The question about the attempt comes earlier, while no wait box is open.
        TWaitBoxOpen wait(QStringLiteral("Natation"), QStringLiteral("Calcul des affectations"));
        done =
            TMultiAffectation::setAffectations(*inscriptions(), sel.competition.id, sel.epreuve.id, sel.journee.numero,
                                               sel.tour.current, parametres_epreuves.get(), essai == 1);
    }
    // The list is reloaded only if assignments were made; otherwise the rows shown still match the
    // inscriptions.
    if (done)
        refreshData();
}

void TFormNatationPromotionnelInput::viderSeriesLignesClick()
{
    if (!isCorrectSelectIndentifiants(false))
        return;
    const int essai = demandeEssai();
    if (essai < 0)
        return;
    // only the round shown: its rows are the list's
    if (MessageDlg(QStringLiteral("Vider les séries/lignes du tour affiché ?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    // The column tells updateValues which attempt's heat and lane to write, so it must agree with
    // the fields zeroed in the loop.
    const int column = essai == 1 ? nc_SerieLigne2 : nc_SerieLigne;
    // Paired with EndUpdate below, so that the list is redrawn once at the end and not after each
    // row.
    vstListe->BeginUpdate();
    // The row is zeroed first, then passed to updateValues, which takes its values from it. A
    // swimmer in heat 3, lane 4 ends at 0 and 0 for the chosen attempt, while the other attempt
    // keeps its own heat and lane.
    for (rFeuilleNage *r : rows()) {
        if (essai == 1) {
            r->tour.second_essai.serie = 0;
            r->tour.second_essai.ligne = 0;
        } else {
            r->tour.serie = 0;
            r->tour.ligne = 0;
        }
        saisie().updateValues(rows(), *r, column, 0);
    }
    vstListe->EndUpdate();
    vstListe->Invalidate();
}

void TFormNatationPromotionnelInput::feuillesNageClick()
{
    TDisabled disabled(btnSerieCouloir);
    MnuFeuillesNage->setEnabled(false);
    const int essai = demandeEssai();
    // A cancelled question skips the printing without leaving the function, so the menu entry
    // disabled above is enabled again at the end.
    if (essai >= 0) {
        TWaitBoxOpen wait(QStringLiteral("Feuilles de nage"), QStringLiteral("Préparation de données"));
        initInscriptions();
        const rNatationSelection &sel = selectIdentifiants();
        DataModuleFeuilleNage().printFeuilleNage(*inscriptions(), sel.tour.current, essai == 1, sel.epreuve.id,
                                                 sel.competition.id);
    }
    MnuFeuillesNage->setEnabled(true);
}

void TFormNatationPromotionnelInput::voirCalculClick()
{
    const rNatationSelection &sel = selectIdentifiants();
    // Stands in as the number of swimmers when the selection is not complete enough to count rows.
    int nageurs = 20;
    if (isCorrectSelectIndentifiants(true)) {
        nageurs = 0;
        // Counts visible rows only, so swimmers hidden in the list are left out of the simulation.
        for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
            nageurs += vstListe->IsVisible(n) ? 1 : 0;
    }
    // These zeros and the ascending order are what the calculation window receives when no
    // competition is selected or no parameters are loaded.
    int nombre = 0, utilisables = 0, premier = 0;
    QString ordre = TRI_ORDRE_CROISSANT;
    if (parametres_epreuves && sel.competition.id > 0) {
        const auto p = parametres_epreuves->getParametres(sel.competition.id, sel.epreuve.id);
        nombre = p.couloir.nombre;
        utilisables = p.couloir.utilisables;
        premier = p.couloir.numero_premier;
        if (p.affectations.decroissant)
            ordre = TRI_ORDRE_DECROISSANT;
    }
    TFormNatationCalculCouloirs::display(nageurs, nombre, premier, utilisables, ordre);
}

void TFormNatationPromotionnelInput::supprimerSansPerformanceClick()
{
    PVirtualNode focused = vstListe->FocusedNode();
    // Needs a round of series, a focused row and loaded inscriptions, since the focused row
    // supplies the competition, event and day used below.
    if (!saisie().isSerie() || !focused || !inscriptions())
        return;
    // A reference into the list's own row, used again after the question, so the list must not be
    // reloaded before the last use of f.
    const rFeuilleNage &f = *row(focused);
    TSuppressionsInscriptions suppressions(f.inscription.competition.id, f.inscription.epreuve.id,
                                           f.inscription.journee);
    if (!suppressions.demandePerimetre())
        return;
    // Collects one row for removal with the state and time of both attempts. An individual row
    // gives one swimmer; a relay row gives its members and then the relay's id, so that the relay
    // is handled along with its swimmers.
    const auto ajoute = [&](const rFeuilleNage &r) {
        const auto &t = r.tour;
        if (!r.isRelais()) {
            suppressions.ajouteInscription(r.eleve.numec, t.etat, t.performance, t.second_essai.etat,
                                           t.second_essai.performance);
            return;
        }
        const auto &i = r.inscription;
        suppressions.ajouteInscriptions(
            inscriptions()->getRelaisNumecMembres(i.relais.id, i.competition.id, i.epreuve.id), t.etat, t.performance,
            t.second_essai.etat, t.second_essai.performance);
        suppressions.ajouteRelais(i.relais.id);
    };
    if (suppressions.perimetre == pi_courante)
        ajoute(f);
    else
        for (const rFeuilleNage *r : rows())
            ajoute(*r);
    // Reloading comes last and only after a removal, because it may replace the rows that the code
    // above refers to.
    if (suppressions.supprimeInscriptions(*inscriptions()))
        refreshData();
}

// ---------------------------------------------------------------- debug aids

void TFormNatationPromotionnelInput::exportJSON()
{
    initInscriptions();
    const auto resultats = calculeResultats();
    if (!resultats)
        return;
    // Writes one file per event, named from the competition and the event, with a separate
    // preparation for relays. An event whose result is the empty array "[]" gets no file.
    for (const auto &c : resultats->individuels) {
        const QString json = c->is_relais ? prepareNatationElitePromo_Individuels_Relais(*resultats, *c)
                                          : prepareNatationElitePromo_Individuels(*resultats, *c);
        if (json != QLatin1String("[]"))
            exportResultatsSaveToFile(c->competition.nom + QLatin1Char('-') + c->epreuve.nom, json);
    }
    // Team results go to one file per sous_championnat, named by its id: id 7 gives
    // sous_championnat_7.
    for (const auto &sc : resultats->sous_championnats)
        exportResultatsSaveToFile(QStringLiteral("sous_championnat_") + QString::number(sc->id),
                                  prepareNatationElitePromo_Equipes(*resultats, *sc));
}

void TFormNatationPromotionnelInput::lblTypeTourClick()
{
    // Outside debug mode the click does nothing, and a complete selection is required because the
    // check below uses its competition and event.
    if (!igSession.mode_debug || !isCorrectSelectIndentifiants(true))
        return;
    initInscriptions();
    const rNatationSelection &sel = selectIdentifiants();
    QStringList feedbacks;
    // The returned answer is not used here; the call is made for the messages it gathers in
    // feedbacks, which are then displayed.
    inscriptions()->isCompletelyPerformanceFilled(sel.competition.id, sel.epreuve.id, false, &feedbacks);
    TFormDisplayMemo::display(QStringLiteral("CheckPerformances"), feedbacks, false);
}

/*
 * Enters the times of the Criterium, turns them into points, and prints or exports the results.
 * Choosing a competition makes adaptButtonCaption() look up the points table in modeNatation;
 * loading or editing a row then runs calculatePoints() with it, and updateValues_Inscription()
 * copies the points into the entry. Relays are rated by their number of girls, kept in
 * FRelaisFilles as rows are filled. Prints and exports call initInscriptions() first, and the
 * results are calculated from those entries.
 */
#include "sports/swimming/fNatationCriteriumInput.h"

#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uWaitBox.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/dmNatationCriterium.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"
#include "sports/swimming/rules/rgNatationCriteriumResultats.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "sports/swimming/uExportResultatsNatationCriterium.h"
#include "ui/fModeImpression.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

// The button is off while its command runs, and on again however it ends.
class TButtonOff {
public:
    // The button is held by pointer and used again in the destructor, so it must outlive this
    // object.
    explicit TButtonOff(QPushButton *button) : FButton(button) { FButton->setEnabled(false); }
    ~TButtonOff() { FButton->setEnabled(true); }
    // Copying is forbidden because the first copy destroyed would switch the button on while the
    // command is still running.
    TButtonOff(const TButtonOff &) = delete;
    TButtonOff &operator=(const TButtonOff &) = delete;

private:
    QPushButton *FButton;
};

// The platform texts of each level, in the order they are written.
std::pair<TRgNatationCriteriumResultatNiveau &, QString> niveauFichier(TRgNatationCriteriumResultats &r, int n)
{
    // Callers count from 0 to 3, and the default branch serves 3. The pair holds a reference into
    // r, so it must not be kept longer than the results.
    switch (n) {
    case 0:
        return {r.niveaux.college_elite, QStringLiteral("NAT_CRITERIUM_COLLEGE_ELITE")};
    case 1:
        return {r.niveaux.college_promotionnel, QStringLiteral("NAT_CRITERIUM_COLLEGE_PROMOTIONNEL")};
    case 2:
        return {r.niveaux.lycee_elite, QStringLiteral("NAT_CRITERIUM_LYCEE_ELITE")};
    default:
        return {r.niveaux.lycee_promotionnel, QStringLiteral("NAT_CRITERIUM_LYCEE_PROMOTIONNEL")};
    }
}

} // namespace

TFormNatationCriteriumInput::TFormNatationCriteriumInput(QWidget *parent) : TFormNatationResultats(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Criterium Natation - Saisie des performances"));
    // one round: the competition button takes the round button's room
    btnCategories->hide();
    // a time shows its points table and points under it
    vstListe->SetDefaultNodeHeight(50);
    btnPrint->setText(QStringLiteral("Impressions"));
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    MnuPrintCotations = new QAction(QStringLiteral("Impression des cotations..."), PopupMenuPrint);
    // Inserted before the FFNex entry, which the base window has already put in this menu.
    PopupMenuPrint->insertAction(MnuExportFFNex, MnuPrintCotations);
    // the FFNex files are the Criterium's own prints, not a debugging aid
    MnuExportFFNex->setVisible(true);
    MnuFFNexCompetitions = MnuExportFFNex->menu()->addAction(QStringLiteral("Compétitions..."));
    connect(MnuPrintCotations, &QAction::triggered, this, [this] { printCotationsClick(); });
    connect(MnuFFNexCompetitions, &QAction::triggered, this, [this] { exportFFNEX(1, btnPrint); });
}

void TFormNatationCriteriumInput::display()
{
    auto form = createForm<TFormNatationCriteriumInput>();
    form->bInputValueAvailable = true;
    form->ShowModal();
}

// ---------------------------------------------------------------- the kind's answers

bool TFormNatationCriteriumInput::displayGenreIcon()
{
    // A relay has no single gender: its row shows the text of getColumnGenreText() instead of an
    // icon.
    return !selectIdentifiants().competition.is_relais;
}

int TFormNatationCriteriumInput::getNatationCriteriumRelaisNombreFilles(int nRelaisId, int nCompetitionId,
                                                                        int nEpreuveId) const
{
    // Without loaded entries there is nobody to count and the answer is 0.
    return inscriptions() ? natationCriterium_getNbFilles(*inscriptions(), nRelaisId, nCompetitionId, nEpreuveId) : 0;
}

QString TFormNatationCriteriumInput::getColumnGenreText(const rFeuilleNage &row)
{
    if (row.inscription.relais.id <= 0)
        return {};
    // The count comes from the table filled by fillData_ExtraData(); a relay not in it counts as
    // 0.
    const int filles = FRelaisFilles.value(row.inscription.relais.id);
    // A relay has four swimmers, so the boys are the remainder: 3 girls give "3F - 1G".
    return QString::number(filles) + QStringLiteral("F - ") + QString::number(4 - filles) + QLatin1Char('G');
}

void TFormNatationCriteriumInput::fillData_ExtraData(rFeuilleNage &row, const TInscription &)
{
    // an individual row keeps the points its entry was loaded with
    if (row.inscription.relais.id <= 0)
        return;
    // Stored before calculatePoints(), which needs the count to choose the relay's rating. Filling
    // the row again replaces the old count, so a changed team is followed.
    FRelaisFilles.insert(row.inscription.relais.id,
                         getNatationCriteriumRelaisNombreFilles(
                             row.inscription.relais.id, row.inscription.competition.id, row.inscription.epreuve.id));
    calculatePoints(row);
}

// Works on the row alone; the entry is updated separately. Without a points table the row gets the
// values of a default point record, which also removes points left from an earlier calculation.
void TFormNatationCriteriumInput::calculatePoints(rFeuilleNage &row) const
{
    recNatationCriteriumPoint p;
    if (modeNatation) {
        // A relay is looked up with an empty gender and its number of girls as category, "2F" for
        // two girls. A swimmer is looked up with the short labels of gender and category.
        if (row.inscription.relais.id > 0)
            p = getNatationCriteriumCotations(*modeNatation, QString(),
                                              QString::number(FRelaisFilles.value(row.inscription.relais.id)) +
                                                  QLatin1Char('F'),
                                              row.tour.performance);
        else
            p = getNatationCriteriumCotations(*modeNatation, row.genre.libelle_court, row.categorie.libelle_court,
                                              row.tour.performance);
    }
    row.tour.cotation.points = p.points;
    row.tour.cotation.categorie = p.category;
}

void TFormNatationCriteriumInput::vstListeEdited_CalculateOtherFields(rFeuilleNage &row)
{
    // The new time makes the old points wrong. This has to run before updateValues_Inscription(),
    // which copies the points from the row as they stand.
    calculatePoints(row);
}

void TFormNatationCriteriumInput::updateValues_Inscription(int column, const rFeuilleNage &row,
                                                           TInscription &inscription)
{
    // the entries hold the points the results and prints count
    if (column == nc_Performance) {
        // A reference into the entry, so the assignments below change the entry itself. The
        // Criterium has one round, hence the fixed heat round. Edits in other columns leave the
        // stored points alone.
        recInscriptionCotation &c = TRgNatationSaisie::serieOf(inscription, NATATION_TOUR_SERIE).cotation;
        c.points = row.tour.cotation.points;
        c.categorie = row.tour.cotation.categorie;
    }
}

void TFormNatationCriteriumInput::adaptButtonCaption()
{
    rNatationSelection &sel = selectIdentifiants();
    // The round is set before the base class builds its captions from the selection.
    sel.tour.current = NATATION_TOUR_SERIE;
    TFormNatation::adaptButtonCaption();
    // Dropped before the early return and the lookup, so that neither an empty choice nor a failed
    // lookup leaves the table of the previous event in use.
    modeNatation.reset();
    if (sel.competition.id <= 0)
        return;
    try {
        modeNatation = getNatationCriteriumMode(sel.competition.nom, sel.epreuve.nom);
        // A success forgets the last error, so coming back to a faulty choice later shows its
        // message again.
        FModeErreurVue.clear();
    } catch (const ENatationCotation &e) {
        // told once per choice, not at every day chosen
        const QString vue = QString::number(sel.competition.id) + QLatin1Char('|') + QString::number(sel.epreuve.id);
        if (vue != FModeErreurVue) {
            FModeErreurVue = vue;
            ShowMessage(e.message());
        }
    }
}

QString TFormNatationCriteriumInput::vstListeGetText_Performance(const rFeuilleNage &row)
{
    const int points = row.tour.cotation.points;
    // A row with a state shows no time. The points depend on the state and on those already held,
    // and the cell is empty when they come to 0 or less.
    if (row.tour.etat != 0) {
        const int n = natationCriterium_getPoints(row.tour.etat, points);
        return n > 0 ? QString::number(n) + QStringLiteral(" pts") : QString();
    }
    if (row.tour.performance <= 0)
        return QStringLiteral("Aucune\r\nperformance");
    QString s = performancesBddToDisplay(row.tour.performance) + QStringLiteral("\r\n");
    // A time that earns nothing stops here, with the time alone. With 25 points in category X, the
    // next lines add "(X) " and then "25 pts" below it.
    if (points > 0) {
        if (!row.tour.cotation.categorie.isEmpty()) {
            // a relay row has no category of its own
            if (igSession.mode_debug && !row.categorie.libelle_court.isEmpty())
                s += QLatin1Char('[') + row.categorie.libelle_court + QStringLiteral("] ");
            s += QLatin1Char('(') + row.tour.cotation.categorie + QStringLiteral(") ");
        } else {
            s += QStringLiteral("(Aucune correspondance) ");
        }
        s += QStringLiteral("\r\n") + QString::number(points) + QStringLiteral(" pts");
    }
    return s;
}

// ---------------------------------------------------------------- results, prints and exports

std::unique_ptr<TRgNatationCriteriumResultats> TFormNatationCriteriumInput::calculateResultats(QString &sErreur)
{
    // Must come first: the entries are dereferenced just below, and results have to rest on
    // freshly prepared ones.
    initInscriptions();
    auto resultats = std::make_unique<TRgNatationCriteriumResultats>();
    try {
        resultats->calculateResultats(*inscriptions());
    } catch (const ENatationCotation &e) {
        // Failure is reported by a null result together with this text; on success sErreur is left
        // as it was. Just the rating errors are caught here, others pass to the caller.
        sErreur = QStringLiteral("Les résultats n'ont pas pu être calculés : ") + e.message();
        resultats.reset();
    }
    return resultats;
}

void TFormNatationCriteriumInput::exportJSON()
{
    TFormNatation::exportJSON();
    TButtonOff off(btnExporter);
    QString erreur;
    {
        // The inner block closes the wait box before the error message is shown, so the two are
        // not on screen together.
        TWaitBoxOpen wait(QStringLiteral("Generation JSON"), QStringLiteral("CALCULS DES RESULTATS"));
        auto resultats = calculateResultats(erreur);
        if (resultats) {
            // Two passes over the four levels write eight files, teams first and then individuals,
            // the latter with a suffix: "NAT_CRITERIUM_LYCEE_ELITE" and later
            // "NAT_CRITERIUM_LYCEE_ELITE_IND".
            for (const bool bIndividuel : {false, true})
                for (int n = 0; n < 4; ++n) {
                    const auto [niveau, nom] = niveauFichier(*resultats, n);
                    const QString fichier = bIndividuel ? nom + QStringLiteral("_IND") : nom;
                    waitBox().updateWaitingBox(fichier);
                    exportResultatsSaveToFile(fichier, bIndividuel
                                                           ? prepareResultatsNatationCriterium_Individuel(niveau)
                                                           : prepareResultatsNatationCriterium_Equipe(niveau));
                }
        }
    }
    if (!erreur.isEmpty())
        ShowMessage(erreur);
}

void TFormNatationCriteriumInput::printResultatsClick()
{
    const rModeImpression mode = TFormModeImpression::select();
    // Giving up the choice returns before the button is switched off or anything is calculated.
    if (mode == mi_None)
        return;
    TButtonOff off(btnPrint);
    QString erreur;
    // Declared outside the block so that the results survive the wait box, which is closed before
    // the message or the print.
    std::unique_ptr<TRgNatationCriteriumResultats> resultats;
    {
        TWaitBoxOpen wait(QStringLiteral("Résultats"), QStringLiteral("Calcul des résultats"));
        resultats = calculateResultats(erreur);
    }
    if (!resultats) {
        ShowMessage(erreur);
        return;
    }
    DataModuleNatationCriterium().printResultats(*inscriptions(), *resultats, mode == mi_Association);
}

void TFormNatationCriteriumInput::printPerformances(int nCompetitionId, int nEpreuveId, bool bGroupByAssos)
{
    // The guard covers both the loading and the print, while the wait box lasts for the loading
    // alone.
    TButtonOff off(btnPrint);
    {
        TWaitBoxOpen wait(QStringLiteral("Performances"), QStringLiteral("Impressions des performances"));
        initInscriptions();
    }
    DataModuleNatationCriterium().printPerformances(*inscriptions(), nCompetitionId, nEpreuveId, *parametres_epreuves,
                                                    bGroupByAssos);
}

void TFormNatationCriteriumInput::printCotationsClick()
{
    TButtonOff off(btnPrint);
    // Prints without loading the entries, so no wait box is needed.
    DataModuleNatationCriterium().printCotations();
}

void TFormNatationCriteriumInput::exportFFNexCompetiteursClick()
{
    // The print button is passed because the command starts from its menu.
    exportFFNEX(0, btnPrint);
}

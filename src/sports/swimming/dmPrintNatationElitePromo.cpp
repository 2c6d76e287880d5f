/*
 * Prints the points tables, the results by round, the performances by heat and the team challenges
 * for two kinds of championship. What differs between them sits in FKind, built once by printKind,
 * and in a few tests of its elite flag. A print loads its template, fills the header and
 * ClientDataSetsData, then prepares the pages, during which reportBeforePrint adjusts components
 * from the current row. printResultats joins the individual results and the challenges in one set
 * of pages. bGroupDataByAssociation has to be set before the rows are filled, as both the rows and
 * the group header depend on it.
 */
#include "sports/swimming/dmPrintNatationElitePromo.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uDisplayValueTools.h"
#include "core/uGetTextTools.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "printing/uCotationsImpression.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/rules/rgNatationEliteCotations.h"
#include "sports/swimming/rules/rgNatationElitePromoResultats.h"
#include "sports/swimming/rules/rgNatationPoints.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "sports/swimming/uNatationOutils.h"

#include <QSet>

#include <algorithm>

namespace {

using natation::pad;
using natation::pts;

// The table is printed in two halves side by side: 100 down to 51 points take 50 lines on the
// left, 50 down to 0 take 51 on the right, and the longer half sets the count.
constexpr int COTATIONS_LIGNES = 51;
// The number of time columns the dataset has fields for; fillCotations drops columns of a layout
// beyond it.
constexpr int COTATIONS_COLONNES = 7;

// State 0 means a normal swim and gives an empty text without a lookup.
QString etatCourt(int nEtat)
{
    return nEtat != 0 ? getParticipantEtat(nEtat, true) : QString();
}

QString chrono(int nTemps)
{
    return convertIntegerToDisplayChrono(nTemps, emc_Screen);
}

// A relay the participants' check found incorrect; one never checked counts as correct here.
bool relaisIncorrect(const TInscription &e)
{
    return e.data.competition.is_relais && e.data.relais.is_correct_relais == RELAIS_INCORRECT;
}

const QString CHAMPS_INDIVIDUELS = QStringLiteral(
    "ASSOCIATION_X;ASSOCIATION;ASSOCIATION_SIGLE;ASSOCIATION_VILLE;COMPETITION_X;COMPETITION;EPREUVE_X;EPREUVE;"
    "JOURNEE_X;JOURNEE;TOUR_X;TOUR;RELAIS_X;RELAIS_PLACE;RELAIS;RELAIS_ASSOCIATION;RELAIS_ASSOCIATION_SIGLE;"
    "RELAIS_ASSOCIATION_VILLE;RELAIS_PERFORMANCE;RELAIS_POINTS;RELAIS_IS_RECORD;RELAIS_QUALIF;RELAIS_MEMBRES;PLACE_X;"
    "PLACE;ELEVE;ELEVE_CATEGORIES;VILLE;PERFORMANCE;PERFORMANCE_X;POINTS;ETAT;ETAT_X;IS_RECORD;QUALIF");
// ETAT_X stands before PLACE_X, so within a round the swims with state "0000" come first, by
// place, and those with a state follow.
const QString INDEX_INDIVIDUELS =
    QStringLiteral("ASSOCIATION_X;COMPETITION_X;EPREUVE_X;TOUR_X;ETAT_X;PLACE_X;PERFORMANCE_X;RELAIS_X");
const QString CHAMPS_PERFORMANCES = QStringLiteral(
    "ASSOCIATION_X;ASSOCIATION;ASSOCIATION_SIGLE;ASSOCIATION_VILLE;COMPETITION_X;COMPETITION;EPREUVE_X;EPREUVE;"
    "JOURNEE_X;JOURNEE;TOUR_X;TOUR;SERIE_X;SERIE;RELAIS_X;RELAIS_PLACE;RELAIS;RELAIS_ASSOCIATION;"
    "RELAIS_ASSOCIATION_VILLE;RELAIS_ASSOCIATION_SIGLE;RELAIS_PERFORMANCE;RELAIS_POINTS;RELAIS_IS_RECORD;RELAIS_QUALIF;"
    "RELAIS_MEMBRES;PLACE_X;PLACE;ELEVE;ELEVE_CATEGORIES;VILLE;PERFORMANCE;PERFORMANCE_X;POINTS;ETAT;ETAT_X;IS_RECORD;"
    "QUALIF");
// The heat comes right after the round here, and PLACE_X holds the lane, as addTour writes it for
// this listing.
const QString INDEX_PERFORMANCES =
    QStringLiteral("ASSOCIATION_X;COMPETITION_X;EPREUVE_X;TOUR_X;SERIE_X;ETAT_X;PLACE_X;PERFORMANCE_X;RELAIS_X");
const QString INDEX_CHALLENGES = QStringLiteral("ASSOCIATION_X;CHALLENGE_X;EQUIPE_X;PLACE_X;RELAIS_X");

// The challenge fields come in two pieces because the two between them are ordered differently for
// each kind; printKind joins them.
const QString CHAMPS_CHALLENGES_DEBUT =
    QStringLiteral("ASSOCIATION_X;ASSOCIATION;ASSOCIATION_SIGLE;ASSOCIATION_VILLE;CHALLENGE_X;CHALLENGE;EQUIPE_X;"
                   "EQUIPE_PLACE;EQUIPE;EQUIPE_ASSOCIATION;");
const QString CHAMPS_CHALLENGES_FIN = QStringLiteral(
    "EQUIPE_POINTS;EQUIPE_CALCUL;EQUIPE_BONUS;EQUIPE_BONUS_VALEUR;RELAIS_X;RELAIS;RELAIS_PERFORMANCE;RELAIS_POINTS;"
    "RELAIS_COMPETITION;RELAIS_MEMBRES;PLACE_X;ELEVE;ELEVE_CATEGORIES;ELEVE_COMPETITION;PERFORMANCE;PERFORMANCE_X;"
    "POINTS;ETAT;ETAT_X;");

// A round other than the two finals falls back to the heats. The result refers into the entry
// itself, so it is valid as long as the entry is.
const rInscriptionSerie &serieOf(const TInscription &e, int nTour)
{
    const auto &n = natationOf(e.data);
    return nTour == NATATION_TOUR_FINALE_A ? n.finale_A : nTour == NATATION_TOUR_FINALE_B ? n.finale_B : n.serie;
}

// The text and points of one swim: the time or the short state, an
// incorrect relay's time wrapped with its one point.
struct TNage {
    QString texte;
    int points = 0;
};

// A state replaces the time, and the kind's own rule turns state and points into the points shown.
// The suffix is added before the wrapping, so the mark of an incorrect relay encloses it too, and
// the single point overrides whatever getPoints returned.
TNage nage(const TDataModulePrintNatationElitePromo &m, int nTemps, int nEtat, int nPoints, bool bIncorrect,
           const char *sSuffixe = "")
{
    TNage n{nEtat != 0 ? etatCourt(nEtat) : chrono(nTemps), m.getPoints(nEtat, nPoints)};
    n.texte += QLatin1String(sSuffixe);
    if (bIncorrect) {
        n.texte = getTextTools_formatRelaisIncorrect(n.texte);
        n.points = 1;
    }
    return n;
}

// Empty parts are dropped, so the closing semicolon of the title lists does not create an extra
// column.
QStringList items(const QString &s)
{
    return s.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// "MemoC1" to "MemoC7": a time of the points table's left half.
bool pointsTableLeftTime(const QString &sName)
{
    // The exact length matters: "MemoC3" is accepted, while a longer name that starts the same
    // way, such as "MemoC3L", is not.
    return sName.size() == 6 && sName.startsWith(QLatin1String("MemoC")) && sName.at(5) >= QLatin1Char('1') &&
           sName.at(5) <= QLatin1Char('7');
}

bool aucuneEquipeClassee(const TRgNatationElitePromoResultats &r)
{
    // Teams in the incorrect list count as content too. With no sub-championship at all the test
    // is true, since all_of holds on an empty range.
    return std::all_of(r.sous_championnats.begin(), r.sous_championnats.end(), [](const auto &sc) {
        return sc->equipes.triees.count() == 0 && sc->equipes.incorrectes.count() == 0;
    });
}

} // namespace

// The flag changes just the middle of the message, which tells the reader whether something is
// printed all the same.
QString natationAucuneEquipeClassee(bool bIndividuels)
{
    return QStringLiteral("Aucune équipe n'est classée dans un challenge : ") +
           (bIndividuels ? QStringLiteral("seuls les résultats individuels sont imprimés.")
                         : QStringLiteral("il n'y a pas de challenge par équipes à imprimer.")) +
           QStringLiteral("\r\nUne équipe est classée dans le challenge de son sous-championnat : donnez un "
                          "sous-championnat aux inscriptions de ses membres dans « Liste des participants du "
                          "championnat... » (« Equipes, sous-championnat, relais... » › « Gestion des "
                          "sous-championnats... »), puis imprimez de nouveau.");
}

QString natationSansChallenge()
{
    return QStringLiteral("Ce championnat est configuré en « Championnat INDIVIDUEL UNIQUEMENT » : il n'a pas de "
                          "challenge par équipes à imprimer.\r\n« Configurer le championnat... » choisit sa gestion "
                          "des équipes.");
}

TDataModulePrintNatationElitePromo::TDataModulePrintNatationElitePromo(const TNatationElitePromoPrintKind &kind)
    : FKind(kind)
{
    report.registerDataSet(QStringLiteral("frxDBDatasetData"), &ClientDataSetsData);
    report.registerDataSet(QStringLiteral("ClientDataSetHeader"), &ClientDataSetHeader);
    report.registerDataSet(QStringLiteral("frxDBDatasetEquipes"), &ClientDataSetEquipes);
}

// Callers pass the raw state and points of a swim and leave the scoring rule to the kind.
int TDataModulePrintNatationElitePromo::getPoints(int nEtat, int nPoints) const
{
    return FKind.elite ? natationElite_getPoints(nEtat, nPoints) : natationPromotionnel_getPoints(nEtat, nPoints);
}

// The path is remembered before loading because reportBeforePrint compares its ending with the
// challenges template to know which report is running.
bool TDataModulePrintNatationElitePromo::loadTemplate(const QString &sFileName, bool bRefreshSponsors)
{
    sReportFile = GetCommonAppDataDirectoryReport() + sFileName;
    return loadPrintTemplate(sFileName, true, bRefreshSponsors);
}

// ---------------------------------------------------------------- points tables

void TDataModulePrintNatationElitePromo::fillCotations(const TNatationCotationsTables &tables)
{
    // Five fields describe the line, and each of the seven columns has five more: the left time, a
    // title in two parts (L, L2) or in one (L3), and the right time (_R), which makes 40.
    QVector<TFieldDef> defs = {{QStringLiteral("SECTION"), fkString, 100}};
    for (const char *n : {"SECTION_X", "POINT_X", "POINT", "POINT_R"})
        defs.append({QLatin1String(n), fkString, 250});
    for (int n = 1; n <= COTATIONS_COLONNES; ++n)
        for (const char *s : {"", "L", "L2", "L3", "_R"})
            defs.append({QLatin1Char('C') + QString::number(n) + QLatin1String(s), fkString, 250});
    TMemDataset &ds = ClientDataSetsData;
    ds.setFieldDefs(defs);
    ds.setIndexFieldNames(QStringLiteral("SECTION_X;POINT_X;"));
    for (const auto &t : tables.list) {
        const TNatationCotation_Table &table = *t;
        const TNatationCotationsLayout *layout = nullptr;
        // The identifiers are split before the comparison, so a table matches on a whole name and
        // not on part of one. The loop does not stop at a match, so the last layout naming the
        // table would win; printKind gives each identifier to one layout.
        for (const TNatationCotationsLayout &l : FKind.layouts)
            if (items(l.identifiants).contains(table.category.identifiant))
                layout = &l;
        // A table without a layout is left out for Elite; for Promotionnel it still prints its
        // points, with no time columns.
        if (!layout && !FKind.sansLayoutImprimee)
            continue;
        const QStringList colonnes = layout ? items(layout->colonnes) : QStringList();
        const QStringList titres = layout ? items(layout->titres) : QStringList();
        // each line reads the row of its own points: a table that lacks some
        // (a replacement one, or one only partly known) leaves those lines empty
        QHash<int, int> rangs;
        // Maps points to their row in the table. If two rows have the same points, the later one
        // replaces the earlier.
        for (int r = 0; r < table.rowCount(); ++r)
            rangs.insert(table.points[size_t(r)], r);
        // Finds the time for a number of points in one column. A relay column has four parts, such
        // as "BF,4X50M NL,BM,A", of which the first three are passed on; an individual one such as
        // "100M PAP" has a single part, the event. Points missing from the table give an empty
        // text.
        const auto temps = [&](int nPoints, const QStringList &c) {
            const int r = rangs.value(nPoints, -1);
            if (r < 0)
                return QString();
            const int t = c.size() == 4 ? tables.getEpreuvePerformance(table, r, c[0], c[1], c[2])
                                        : tables.getEpreuvePerformance(table, r, QString(), c.value(0), QString());
            // A time of zero or less means there is none to show, so the cell stays blank.
            return t > 0 ? chrono(t) : QString();
        };
        for (int k = 0; k < COTATIONS_LIGNES; ++k) {
            // the right half starts at 50 points: the left one stops at 51, beside the closing lines
            const bool gauche = k < COTATIONS_LIGNES - 1;
            ds.append();
            ds.setValue(QStringLiteral("SECTION"), table.category.libelle);
            ds.setValue(QStringLiteral("SECTION_X"), pad(table.category.print_order, 2));
            // The line number is the sort key because the points would not do as text: "100" sorts
            // before "51", and the lines run from high to low.
            ds.setValue(QStringLiteral("POINT_X"), pad(k, 2));
            ds.setValue(QStringLiteral("POINT"), gauche ? QString::number(100 - k) : QString());
            ds.setValue(QStringLiteral("POINT_R"), QString::number(50 - k));
            for (int n = 0; n < colonnes.size() && n < COTATIONS_COLONNES; ++n) {
                const QString c = QLatin1Char('C') + QString::number(n + 1);
                // A title with one comma fills two lines: "Relais,Benjamines F" gives "Relais"
                // above "Benjamines F". One without a comma, such as "100M PAP", goes whole into
                // L3.
                const QStringList titre = titres.value(n).split(QLatin1Char(','));
                if (titre.size() == 2) {
                    ds.setValue(c + QLatin1Char('L'), titre[0]);
                    ds.setValue(c + QStringLiteral("L2"), titre[1]);
                } else {
                    ds.setValue(c + QStringLiteral("L3"), titres.value(n));
                }
                const QStringList colonne = colonnes[n].split(QLatin1Char(','));
                if (gauche)
                    ds.setValue(c, temps(100 - k, colonne));
                // The last time on the right is for 2 points (50 - 48). The lines for 1 and 0
                // points leave their times empty for the closing sentences that reportBeforePrint
                // puts there.
                if (k <= 48)
                    ds.setValue(c + QStringLiteral("_R"), temps(50 - k, colonne));
            }
            ds.post();
        }
    }
}

QPrintPreviewDialog *TDataModulePrintNatationElitePromo::printCotations()
{
    if (!loadTemplate(FKind.cotations, false))
        return nullptr;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    if (FKind.elite)
        fillCotations(natationEliteCotations());
    else
        fillCotations(natationPromotionnelCotations());
    return displayReport(report);
}

// ---------------------------------------------------------------- rounds

void TDataModulePrintNatationElitePromo::addTour(const TInscriptions &iInscriptions, const TInscription &e, int nTour,
                                                 TEpreuvesParametres &params_epreuves, bool bPerformances)
{
    const rInscription &r = e.data;
    // From here on, the time, place, state and points are those of the requested round and not of
    // the entry as a whole.
    const rInscriptionSerie &s = serieOf(e, nTour);
    TMemDataset &ds = ClientDataSetsData;
    ds.append();
    fillStandardFields(ds, e, bGroupDataByAssociation, true);
    // The day number follows the round's key, so a round swum on two days gives two groups in day
    // order.
    ds.setValue(QStringLiteral("TOUR_X"), printTourX(nTour) + pad(r.journee.numero, 4));
    ds.setValue(QStringLiteral("TOUR"), getCurrentChampionnatTour(nTour));
    // A swim without a place gets the highest key and sorts behind the placed ones of the same
    // state.
    ds.setValue(QStringLiteral("PLACE_X"), s.place > 0 ? pad(s.place, 5) : QStringLiteral("99999"));
    // The printed place needs state 0 as well, so a swim with a state shows none even if a place
    // was stored.
    ds.setValue(QStringLiteral("PLACE"),
                s.etat == 0 && s.place > 0 ? QString::number(s.place) + QLatin1Char('.') : QString());
    ds.setValue(QStringLiteral("PERFORMANCE_X"),
                s.etat != 0 ? QStringLiteral("000000000") : pad(999999999 - qint64(s.perf), 9));
    // The incorrect relay's rule applies to a swim with state 0; otherwise the state keeps its own
    // text and points.
    const TNage n = nage(*this, s.perf, s.etat, s.cotation.points, s.etat == 0 && relaisIncorrect(e));
    ds.setValue(QStringLiteral("PERFORMANCE"), n.texte);
    ds.setValue(QStringLiteral("POINTS"), pts(n.points));
    ds.setValue(QStringLiteral("ETAT_X"), pad(s.etat, 4));
    ds.setValue(QStringLiteral("ETAT"), etatCourt(s.etat));
    ds.setValue(QStringLiteral("IS_RECORD"),
                isRecords(r.competition.id, r.epreuve.id, s.perf, s.etat, true, params_epreuves));
    ds.setValue(QStringLiteral("QUALIF"), printQualifieAndMinima(r.competition.id, r.epreuve.id, s.perf, s.etat,
                                                                 s.motif, s.qualifie, params_epreuves));
    // For the performances listing, these writes replace the place set above: the lane becomes
    // both sort key and printed text, for example "L4". Swims without a heat get "999" and come
    // after the numbered heats.
    if (bPerformances) {
        ds.setValue(QStringLiteral("SERIE_X"), s.serie < 1 ? QStringLiteral("999") : pad(s.serie, 3));
        ds.setValue(QStringLiteral("SERIE"),
                    s.serie < 1 ? QStringLiteral("Aucune série") : QStringLiteral("Série ") + QString::number(s.serie));
        ds.setValue(QStringLiteral("PLACE_X"), pad(s.ligne, 3));
        // A lane of 0 inside a heat still prints, as "L0"; the field is blank when neither heat
        // nor lane is known.
        ds.setValue(QStringLiteral("PLACE"),
                    s.ligne > 0 || s.serie > 0 ? QLatin1Char('L') + QString::number(s.ligne) : QString());
    }
    fillStandardFieldsRelais(ds, e, iInscriptions);
    ds.post();
}

// Walks the entries once and gives each accepted one up to three rows, one per round that holds
// something. The caller prepares the dataset's fields beforehand and decides through accept which
// entries take part.
void TDataModulePrintNatationElitePromo::fillTours(const TInscriptions &iInscriptions,
                                                   TEpreuvesParametres &params_epreuves, bool bPerformances,
                                                   const std::function<bool(const TInscription &)> &accept)
{
    QSet<QString> relais; // each relay gives its rows once
    for (int i = 0; i < iInscriptions.count(); ++i) {
        const TInscription &e = *iInscriptions.item(i);
        if (!accept(e))
            continue;
        if (e.data.competition.is_relais) {
            // The first accepted member stands for the whole relay. The filter runs before this
            // test, so a rejected member does not use up the relay's key.
            const QString key = e.getIdentifiantRelais();
            if (relais.contains(key))
                continue;
            relais.insert(key);
        }
        for (int t : {NATATION_TOUR_SERIE, NATATION_TOUR_FINALE_A, NATATION_TOUR_FINALE_B}) {
            const rInscriptionSerie &s = serieOf(e, t);
            // A round counts as swum when it has a time, a place or a state; a swim with a state
            // but no time therefore still gets its row.
            bool imprime = s.perf > 0 || s.place > 0 || s.etat != 0;
            // a Promotionnel round may hold only its second attempt
            if (!FKind.elite && !bPerformances)
                imprime = imprime || s.second_essai.perf > 0 || s.second_essai.etat != 0;
            if (imprime)
                addTour(iInscriptions, e, t, params_epreuves, bPerformances);
        }
    }
}

void TDataModulePrintNatationElitePromo::fillResultats_Individuels(const TInscriptions &iInscriptions,
                                                                   TEpreuvesParametres &params_epreuves)
{
    initClientDatasetFieldDefs(ClientDataSetsData, CHAMPS_INDIVIDUELS, INDEX_INDIVIDUELS);
    fillTours(iInscriptions, params_epreuves, false, [](const TInscription &) { return true; });
}

// Prepares the first part of the results and starts a new set of pages, so it has to run before
// the challenges are appended. False means that the template did not load or that the preparation
// failed.
bool TDataModulePrintNatationElitePromo::printResultats_Individuels(const TInscriptions &iInscriptions,
                                                                    TEpreuvesParametres &params_epreuves)
{
    if (!loadTemplate(FKind.resultats, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    fillResultats_Individuels(iInscriptions, params_epreuves);
    return report.prepareReport(true);
}

void TDataModulePrintNatationElitePromo::fillPerformances(const TInscriptions &iInscriptions, int nCompetitionId,
                                                          int nEpreuveId, TEpreuvesParametres &params_epreuves)
{
    initClientDatasetFieldDefs(ClientDataSetsData, CHAMPS_PERFORMANCES, INDEX_PERFORMANCES);
    fillTours(iInscriptions, params_epreuves, true, [&](const TInscription &e) {
        const rInscription &r = e.data;
        // Without a competition, the event alone decides, and -9999 accepts every event. Once a
        // competition is given, both ids must match, and -9999 is no longer a wildcard for the
        // event.
        if (nCompetitionId == -9999)
            return nEpreuveId == -9999 || r.epreuve.id == nEpreuveId;
        return r.competition.id == nCompetitionId && r.epreuve.id == nEpreuveId;
    });
}

QPrintPreviewDialog *TDataModulePrintNatationElitePromo::printPerformances(const TInscriptions &iInscriptions,
                                                                           int nCompetitionId, int nEpreuveId,
                                                                           TEpreuvesParametres &params_epreuves,
                                                                           bool bGroupByAssos)
{
    // Set before the rows are filled, because fillStandardFields takes it for the association's
    // fields and the group header reads it while printing.
    bGroupDataByAssociation = bGroupByAssos;
    params_epreuves.initialiseCurrentChampionnat();
    if (!loadTemplate(FKind.performances, true))
        return nullptr;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    fillPerformances(iInscriptions, nCompetitionId, nEpreuveId, params_epreuves);
    return displayReport(report);
}

// ---------------------------------------------------------------- challenges

void TDataModulePrintNatationElitePromo::setEquipeFields(const TRgNatationElitePromoResultats_Equipe &equipe,
                                                         const QString &sChallenge, const QString &sEquipeX,
                                                         const TInscription &e)
{
    TMemDataset &ds = ClientDataSetsData;
    // The association is that of the swimmer whose entry makes this row, not one stored with the
    // team.
    const rAssociation &a = e.data.eleve.association;
    fillStandardFields(ds, e, bGroupDataByAssociation, false);
    // The challenge's name is both its sort key and its heading, so the challenges print in the
    // order of their names.
    ds.setValue(QStringLiteral("CHALLENGE_X"), sChallenge);
    ds.setValue(QStringLiteral("CHALLENGE"), sChallenge);
    ds.setValue(QStringLiteral("EQUIPE_X"), sEquipeX);
    // A team without a place prints a blank one.
    ds.setValue(QStringLiteral("EQUIPE_PLACE"),
                equipe.place > 0 ? QString::number(equipe.place) + QLatin1Char('.') : QString());
    ds.setValue(QStringLiteral("EQUIPE"), equipe.nom);
    ds.setValue(QStringLiteral("EQUIPE_ASSOCIATION"), a.nom);
    ds.setValue(QStringLiteral("EQUIPE_ASSOCIATION_SIGLE"), a.sigle);
    ds.setValue(QStringLiteral("EQUIPE_ASSOCIATION_VILLE"), a.ville);
    ds.setValue(QStringLiteral("EQUIPE_POINTS"), pts(equipe.total));
}

void TDataModulePrintNatationElitePromo::setRelaisEssais(TRgNatationElitePromoResultats &iResultats,
                                                         const TInscription &e, bool bCompte)
{
    TMemDataset &ds = ClientDataSetsData;
    // The team challenge takes its relay swims from the heats; the finals play no part in it.
    const rInscriptionSerie &s = natationOf(e.data).serie;
    // The correctness comes from the results object here, not from the participants' check that
    // addTour uses. A state on the first attempt already explains the swim, so the incorrect mark
    // is then left off.
    const bool incorrect = s.etat == 0 && !iResultats.isRelaisCorrect(e);
    // The star marks the points that enter the team's total.
    const QString etoile = bCompte ? QStringLiteral(" *") : QString();
    // Elite shows a single attempt, so the comparison below concerns Promotionnel.
    if (FKind.elite) {
        const TNage n = nage(*this, s.perf, s.etat, s.cotation.points, incorrect);
        ds.setValue(QStringLiteral("RELAIS_PERFORMANCE"), n.texte);
        ds.setValue(QStringLiteral("RELAIS_POINTS"), pts(n.points) + etoile);
        return;
    }
    struct TEssai {
        int perf, etat, points;
        const char *nom;
    };
    const auto &s2 = s.second_essai;
    // The label travels with its attempt, so after a swap the reader still sees which of the two
    // swims gave the better points.
    TEssai premier{s.perf, s.etat, s.cotation.points, "(P1)"};
    TEssai second{s2.perf, s2.etat, s2.cotation.points, "(P2)"};
    // the better attempt counts; on equal points the first, as the platform text has it
    if (getPoints(second.etat, second.points) > getPoints(premier.etat, premier.points))
        std::swap(premier, second);
    // An attempt with neither time nor state was not swum, and its fields stay unset.
    const auto ecrire = [&](const TEssai &a, const QString &prefixe, const QString &suffixe) {
        if (a.perf <= 0 && a.etat == 0)
            return;
        const TNage n = nage(*this, a.perf, a.etat, a.points, incorrect, a.nom);
        ds.setValue(prefixe + QStringLiteral("PERFORMANCE"), n.texte);
        ds.setValue(prefixe + QStringLiteral("POINTS"), pts(n.points) + suffixe);
    };
    // The counted attempt takes the RELAIS_ fields and the star. With 12 points on the first swim
    // and 15 on the second, the two are swapped: "(P2)" is written here and "(P1)" by the next
    // call.
    ecrire(premier, QStringLiteral("RELAIS_"), etoile);
    // The empty prefix sends the other attempt to PERFORMANCE and POINTS, which hold a swimmer's
    // result on an individual row and are free on a relay's.
    ecrire(second, QString(), QString());
}

void TDataModulePrintNatationElitePromo::addMembre(TRgNatationElitePromoResultats &iResultats,
                                                   const TInscriptions &iInscriptions,
                                                   const TRgNatationElitePromoResultats_Equipe &equipe,
                                                   const QString &sChallenge, const QString &sEquipeX,
                                                   const TInscription &e, bool bCompte, int nPlace)
{
    TMemDataset &ds = ClientDataSetsData;
    const rInscription &r = e.data;
    const rInscriptionSerie &s = natationOf(r).serie;
    ds.append();
    setEquipeFields(equipe, sChallenge, sEquipeX, e);
    // The row's role, read back by reportBeforePrint: "1" counts for the team, "0" does not and is
    // greyed, and "3", set by addBonus, is the jury bonus.
    ds.setValue(QStringLiteral("EQUIPE_CALCUL"), bCompte ? QStringLiteral("1") : QStringLiteral("0"));
    // nPlace is the position fillChallenges gives the entry inside its team, not a place in the
    // race.
    ds.setValue(QStringLiteral("PLACE_X"), pad(nPlace, 3));
    const QString competition = r.competition.libelle + QStringLiteral(" / ") + r.epreuve.libelle;
    if (r.competition.is_relais) {
        setRelaisEssais(iResultats, e, bCompte);
        ds.setValue(QStringLiteral("RELAIS_X"), pad(r.relais.id, 8));
        ds.setValue(QStringLiteral("RELAIS"), r.relais.nom);
        ds.setValue(QStringLiteral("RELAIS_COMPETITION"), competition);
        ds.setValue(QStringLiteral("RELAIS_MEMBRES"),
                    iInscriptions.getRelaisMembres(r.relais.id, r.competition.id, r.epreuve.id));
        // The row stands for the whole relay and shows its list of members, so the single
        // swimmer's fields are emptied, after setEquipeFields has run on that swimmer's entry.
        ds.setValue(QStringLiteral("ELEVE"), QString());
        ds.setValue(QStringLiteral("ELEVE_CATEGORIES"), QString());
    } else {
        const TNage n = nage(*this, s.perf, s.etat, s.cotation.points, false);
        ds.setValue(QStringLiteral("ELEVE_COMPETITION"), competition);
        ds.setValue(QStringLiteral("PERFORMANCE"), n.texte);
        ds.setValue(QStringLiteral("POINTS"), pts(n.points) + (bCompte ? QStringLiteral(" *") : QString()));
        ds.setValue(QStringLiteral("ETAT_X"), pad(s.etat, 4));
        ds.setValue(QStringLiteral("ETAT"), etatCourt(s.etat));
    }
    ds.post();
}

// Adds the jury bonus as a row of its own inside the team's group. The entry serves to fill the
// team and association fields, which must match the team's other rows for the group to hold
// together.
void TDataModulePrintNatationElitePromo::addBonus(const TRgNatationElitePromoResultats_Equipe &equipe,
                                                  const QString &sChallenge, const QString &sEquipeX,
                                                  const TInscription &e)
{
    TMemDataset &ds = ClientDataSetsData;
    ds.append();
    setEquipeFields(equipe, sChallenge, sEquipeX, e);
    // The swimmer's texts are emptied, since the entry passed in is there for the team's fields.
    for (const char *f : {"ELEVE", "ELEVE_CATEGORIES", "ELEVE_COMPETITION", "POINTS"})
        ds.setValue(QLatin1String(f), QString());
    ds.setValue(QStringLiteral("EQUIPE_BONUS"), printBonusJury());
    // The points count when the flag is 1; with another value the row still prints, with 0.
    ds.setValue(QStringLiteral("EQUIPE_BONUS_VALEUR"), pts(equipe.bonus.flag_bonus == 1 ? equipe.bonus.points : 0));
    ds.setValue(QStringLiteral("EQUIPE_CALCUL"), QStringLiteral("3"));
    // Sorts the bonus behind the team's swims: the best ones are numbered from 0 and the others
    // from 20, so it stays last while a team has no more than 80 others.
    ds.setValue(QStringLiteral("PLACE_X"), QStringLiteral("100"));
    ds.post();
}

void TDataModulePrintNatationElitePromo::fillChallenges(TRgNatationElitePromoResultats &iResultats,
                                                        const TInscriptions &iInscriptions)
{
    initClientDatasetFieldDefs(ClientDataSetsData, FKind.champsChallenges, INDEX_CHALLENGES);
    for (const auto &sc : iResultats.sous_championnats) {
        const QString challenge = sc->nom;
        // Writes one list of teams. The prefix opens the team's sort key: in Promotionnel, a team
        // in place 2 formed with id 15 gets "0002F00000015", and the incorrect teams, which start
        // with "1", come after the classed ones.
        const auto equipes = [&](const TSortedStringList<TRgNatationElitePromoResultats_Equipe *> &liste,
                                 const QString &sIncorrecte) {
            for (int i = 0; i < liste.count(); ++i) {
                const TRgNatationElitePromoResultats_Equipe &equipe = *liste.object(i);
                // the team's own key after its place: tied teams keep their own groups
                const QString equipeX = sIncorrecte + pad(equipe.place, 3) +
                                        (equipe.is_auto ? QLatin1Char('A') : QLatin1Char('F')) + pad(equipe.id, 8);
                // One bonus row per team, added with its first individual swim; relay entries are
                // passed over for this.
                bool bonus = false;
                const auto membre = [&](const TInscription *e, bool bCompte, int nPlace) {
                    addMembre(iResultats, iInscriptions, equipe, challenge, equipeX, *e, bCompte, nPlace);
                    if (!bonus && !e->data.competition.is_relais) {
                        addBonus(equipe, challenge, equipeX, *e);
                        bonus = true;
                    }
                };
                for (int b = 0; b < equipe.best_cotations.size(); ++b) {
                    const TInscription *e = equipe.best_cotations[b].second;
                    // An entry among the best ones that the team also marks as one of its others
                    // is printed in its rank but without the star, as it does not count.
                    membre(e, !equipe.isOthers(e), b);
                }
                for (int o = 0; o < equipe.others.count(); ++o) {
                    const TInscription *e = equipe.others.object(o);
                    // Entries already written with the best ones are skipped, so that no swim
                    // appears twice. The offset of 20 puts the rest after them.
                    if (!equipe.isBest(e))
                        membre(e, false, o + 20);
                }
            }
        };
        equipes(sc->equipes.triees, FKind.elite ? QString() : QStringLiteral("0"));
        // Incorrect teams are listed for Promotionnel and left out for Elite.
        if (!FKind.elite)
            equipes(sc->equipes.incorrectes, QStringLiteral("1"));
    }
}

// With bAppend, the pages already prepared are kept and the challenges follow them; without it, a
// new set is started. This refills ClientDataSetsData, so the individual part must have been
// prepared before.
bool TDataModulePrintNatationElitePromo::printResultats_Challenges(TRgNatationElitePromoResultats &iResultats,
                                                                   const TInscriptions &iInscriptions, bool bAppend)
{
    if (!loadTemplate(FKind.challenges, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    fillChallenges(iResultats, iInscriptions);
    return report.prepareReport(!bAppend);
}

// Prepares the requested parts in one set of pages and returns whether there is something to show,
// without opening the preview. A missing challenge does not cancel the individual results.
bool TDataModulePrintNatationElitePromo::prepareResultats(TRgNatationElitePromoResultats &iResultats,
                                                          TInscriptions &iInscriptions, bool bGroupByAssos,
                                                          TEpreuvesParametres &params_epreuves, bool bIndividuel,
                                                          bool bChallenge)
{
    // The event parameters are read while the rows are filled, for records and qualifying marks,
    // so they are brought to the current championship first.
    params_epreuves.initialiseCurrentChampionnat();
    bGroupDataByAssociation = bGroupByAssos;
    // no page of an earlier print stays in this one
    report.preparedPages().clear();
    bool prepared = false;
    if (bIndividuel)
        prepared = printResultats_Individuels(iInscriptions, params_epreuves);
    if (!bChallenge)
        return prepared;
    // the reader is told why the challenges are missing, whatever else prints
    if (igCurrentChampionnat.getParamTypeEquipe() == QLatin1String("NONE")) {
        // The message appears when the challenges were the one thing asked for; if the individual
        // results were asked for too, the challenges are left out without a word.
        if (!bIndividuel)
            ShowMessage(natationSansChallenge());
    } else if (aucuneEquipeClassee(iResultats)) {
        // no page headed with challenges that hold nothing
        ShowMessage(natationAucuneEquipeClassee(bIndividuel));
    } else {
        // The old value of prepared tells the call whether to append. It is combined after the
        // call, so the challenges are tried in both cases, and a failure there still leaves the
        // individual pages to show.
        prepared = printResultats_Challenges(iResultats, iInscriptions, prepared) || prepared;
    }
    return prepared;
}

QPrintPreviewDialog *TDataModulePrintNatationElitePromo::printResultats(TRgNatationElitePromoResultats &iResultats,
                                                                        TInscriptions &iInscriptions,
                                                                        bool bGroupByAssos,
                                                                        TEpreuvesParametres &params_epreuves,
                                                                        bool bIndividuel, bool bChallenge)
{
    if (!prepareResultats(iResultats, iInscriptions, bGroupByAssos, params_epreuves, bIndividuel, bChallenge))
        return nullptr;
    // The pages are already complete, so the preview takes them as prepared: preparing again would
    // start from the last template loaded and lose the part before it.
    return displayPreparedReport(report);
}

// ---------------------------------------------------------------- before print

void TDataModulePrintNatationElitePromo::reportBeforePrint(TReportComponent &component)
{
    const QString &name = component.name;
    const TMemDataset &data = ClientDataSetsData;
    // Compares a field of the dataset's current row as text, so the answers hold for the row being
    // printed at that moment.
    const auto is = [&](const char *field, const char *value) {
        return data.asString(QLatin1String(field)) == QLatin1String(value);
    };
    TReportMemo *memo = component.asMemo();
    if (name == QLatin1String("GroupHeaderAssociation")) {
        component.visible = bGroupDataByAssociation;
    } else if (name == QLatin1String("MemoPoint") || pointsTableLeftTime(name)) {
        // the closing lines' row has nothing on the left
        component.visible = !data.asString(QStringLiteral("POINT")).isEmpty();
    } else if (name == QLatin1String("MemoPointR")) {
        // the closing lines' text takes the whole right half, points included
        component.visible = !is("POINT_R", "1") && !is("POINT_R", "0");
    } else if (name == QLatin1String("MemoFinCotation")) {
        component.visible = is("POINT_R", "1") || is("POINT_R", "0");
        // One memo serves both closing lines and gets its sentence from the row: the line for 1
        // point, then the line for 0.
        if (memo && is("POINT_R", "1"))
            memo->text =
                QStringLiteral("Toute autre performance (y compris disqualification et abandon) est cotée 1 point");
        else if (memo && is("POINT_R", "0"))
            memo->text = QStringLiteral("Tout forfait est coté 0 point");
    } else if (name == QLatin1String("PictureRecord")) {
        component.visible = is("IS_RECORD", "1");
    } else if (name == QLatin1String("PictureRelaisRecord")) {
        component.visible = is("RELAIS_IS_RECORD", "1");
    } else if (name == QLatin1String("GroupHeaderRelais")) {
        // Individual events have no relay key, so the relay heading is hidden for them.
        component.visible = !data.asString(QStringLiteral("RELAIS_X")).isEmpty();
    } else if (name == QLatin1String("MemoDataBackground")) {
        // The file is checked because this module also prints reports whose rows have no
        // EQUIPE_CALCUL field.
        if (memo && sReportFile.endsWith(FKind.challenges)) {
            // The same memo is drawn again for row after row, so white and normal weight have to
            // be set back explicitly; otherwise a grey or bold row would mark the ones after it.
            memo->fill = is("EQUIPE_CALCUL", "0") ? QColor(240, 240, 240) : QColor(Qt::white);
            if (FKind.elite)
                memo->font.bold = is("EQUIPE_CALCUL", "3");
        }
    } else if (name == QLatin1String("MemoFiveLine") || name == QLatin1String("MemoFiveLine2")) {
        // The colour follows the points of the left half. On the last line POINT is empty, which
        // toInt reads as 0.
        if (memo)
            memo->fill = cotationLineColor(data.asString(QStringLiteral("POINT")).toInt());
    } else if (name != QLatin1String("PictureObrix")) {
        // Names not handled above go on to the base class, except PictureObrix, which is left as
        // the template has it.
        TReportDataModule::reportBeforePrint(component);
    }
}

// ---------------------------------------------------------------- the two kinds

namespace {

// The columns of the four relay tables: girls', boys' and mixed relays of
// each age group; sRelais the relay's distance ("4X50M").
QVector<TNatationCotationsLayout> relaisLayouts(const QString &sRelais, const QString &sMixteCJ)
{
    // Titles and columns are matched by position, so these six must keep the order of the six
    // columns in bm below.
    const QString titresBM = QStringLiteral("Relais,Benjamines F;Relais,Benjamins G;Relais,B Mixte 2F2G;Relais,Minimes "
                                            "F;Relais,Minimes G;Relais,M Mixte 2F2G;");
    // sMixteCJ ends the last title, with its semicolon: ";" leaves "Cad./Junior Mixte" and "
    // 2F2G;" adds the make-up of the team.
    const QString titresCJ =
        QStringLiteral("Relais,Cad./Juniors F;Relais,Cad./Juniors G;Relais,Cad./Junior Mixte") + sMixteCJ;
    // Each column gives the parts that the time lookup in fillCotations takes apart at the commas.
    // arg replaces every %1 at once, so one call with "4X50M NL" turns the first column into
    // "BF,4X50M NL,BM,A" and the other five likewise.
    const QString bm = QStringLiteral("BF,%1,BM,A;BG,%1,BM,A;MIXTE B,%1,BM,A;MF,%1,MIN,A;MG,%1,MIN,A;MIXTE M,%1,MIN,A");
    const QString cj = QStringLiteral("CJF,%1,A,A;CJG,%1,A,A;CJ MIXTE,%1,A,A");
    const QString nl = sRelais + QStringLiteral(" NL");
    const QString n4 = sRelais + QStringLiteral(" 4 NAGES");
    return {{QStringLiteral("NL_BM"), bm.arg(nl), titresBM},
            {QStringLiteral("4N_BM"), bm.arg(n4), titresBM},
            {QStringLiteral("NL_CJ"), cj.arg(nl), titresCJ},
            {QStringLiteral("4N_CJ"), cj.arg(n4), titresCJ}};
}

// Gathers what separates the two championships, so that the shared class needs few tests of its
// own. A new difference in template, columns or layout belongs here.
TNatationElitePromoPrintKind printKind(bool bElite)
{
    TNatationElitePromoPrintKind k;
    k.elite = bElite;
    k.cotations = bElite ? NATATION_ELITE_COTATIONS_PRINT_FILENAME : NATATION_PROMOTIONNEL_COTATIONS_PRINT_FILENAME;
    k.resultats = bElite ? NATATION_ELITE_RESULTATS_PRINT_FILENAME : NATATION_PROMOTIONNEL_RESULTATS_PRINT_FILENAME;
    k.challenges = bElite ? NATATION_ELITE_CHALLENGES_PRINT_FILENAME : NATATION_PROMOTIONNEL_CHALLENGES_PRINT_FILENAME;
    k.performances =
        bElite ? NATATION_ELITE_PERFORMANCES_PRINT_FILENAME : NATATION_PROMOTIONNEL_PERFORMANCES_PRINT_FILENAME;
    // Both kinds have the same fields; the order of the two association columns is what changes.
    k.champsChallenges = CHAMPS_CHALLENGES_DEBUT +
                         (bElite ? QStringLiteral("EQUIPE_ASSOCIATION_SIGLE;EQUIPE_ASSOCIATION_VILLE;")
                                 : QStringLiteral("EQUIPE_ASSOCIATION_VILLE;EQUIPE_ASSOCIATION_SIGLE;")) +
                         CHAMPS_CHALLENGES_FIN;
    k.sansLayoutImprimee = !bElite;
    const QString individuels = bElite ? QStringLiteral("100M PAP;100M DOS;100M BRASSE;100M NL;200M OPEN;200M 4 NAGES")
                                       : QStringLiteral("25M PAP;50M DOS;50M BRASSE;50M NL;100M 4 NAGES");
    // One layout serves the six individual categories, and the event names double as column
    // titles. Having no comma, they print as one-line titles.
    k.layouts = {{QStringLiteral("BF;BG;MF;MG;CJF;CJG"), individuels, individuels}};
    k.layouts += bElite ? relaisLayouts(QStringLiteral("4X50M"), QStringLiteral(";"))
                        : relaisLayouts(QStringLiteral("4X25M"), QStringLiteral(" 2F2G;"));
    return k;
}

} // namespace

TDataModulePrintNatationElite::TDataModulePrintNatationElite() : TDataModulePrintNatationElitePromo(printKind(true)) {}

TDataModulePrintNatationPromotionnel::TDataModulePrintNatationPromotionnel()
    : TDataModulePrintNatationElitePromo(printKind(false))
{
}

TDataModulePrintNatationElite &DataModulePrintNatationElite()
{
    // Built on the first call. Its constructor reads this file's text constants through printKind,
    // so that call must not come from the start-up initialisation of another file, when they may
    // not be filled yet.
    static TDataModulePrintNatationElite module;
    return module;
}

TDataModulePrintNatationPromotionnel &DataModulePrintNatationPromotionnel()
{
    static TDataModulePrintNatationPromotionnel module;
    return module;
}

// Gives callers the shared interface for either kind. The two modules are separate objects with
// their own datasets and report, so filling one leaves the other's rows alone.
TDataModulePrintNatationElitePromo &DataModulePrintNatationElitePromo(bool bElite)
{
    if (bElite)
        return DataModulePrintNatationElite();
    return DataModulePrintNatationPromotionnel();
}

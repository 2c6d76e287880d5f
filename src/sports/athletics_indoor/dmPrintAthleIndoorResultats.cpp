/*
 * Fills in-memory datasets with the rows of the indoor results, team challenges, association
 * trophies and performance lists, then has the report lay them out as pages. For results, a first
 * layout starts the page set, and the challenges and trophies are appended to it when no single
 * competition was asked for. Rows are written in any order with padded sort texts beside the
 * printed ones, and an index on those texts puts them in print order. During layout the
 * before-print handler reads the current dataset row and the module's flags to style or hide
 * components, so flags and rows must be set before the report is prepared.
 */
#include "sports/athletics_indoor/dmPrintAthleIndoorResultats.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "printing/uSponsors.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthleNomsEquipes.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics/uAthlePleinAirImpression.h"
#include "sports/athletics_indoor/rules/rgAltheIndoorTrophe.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorResultat.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "sports/athletics_indoor/uAthleIndoorImpression.h"
#include "ui/uThemes.h"

#include <QColor>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

using athleIndoor::CHALLENGES_DATASET_NAME;
using athleIndoor::DATA_DATASET_NAME;
using athleIndoor::f;
using athleIndoor::lead;

// Used for the results and challenges datasets, whose headings and team texts can be long; the two
// other datasets are defined without it.
constexpr int RESULTATS_FIELD_SIZE = 150;

// Only the trophies use this name, so it is kept here while the two other dataset names come from
// the shared indoor printing code.
const QString TROPHES_DATASET_NAME = QStringLiteral("frxDBDatasetTrophes");

// The names are joined in array order, so the position of a name in the array is also the column
// number that the matching enum value stands for.
template <size_t N> QString fieldList(const char *const (&names)[N])
{
    QStringList list;
    for (const char *n : names)
        list << QLatin1String(n);
    return list.join(QLatin1Char(';'));
}

// The columns in the order of the list, so that each value is set by position.
enum eResultats {
    RES_ASSOS,
    // Columns ending in _X hold sort text. This one stays empty when the print is not grouped by
    // association, which makes all rows equal on it and leaves the order to the next column.
    RES_ASSOS_X,
    RES_COMPETITION,
    RES_COMPETITION_X,
    RES_TOUR,
    RES_TOUR_X,
    RES_MODE_TOUR,
    RES_NUMEC,
    RES_DOSSARD,
    RES_ELEVE,
    RES_ASSOCIATION,
    RES_ASSOCIATION_VILLE,
    RES_ASSOCIATION_SIGLE,
    RES_PLACE_X,
    RES_PLACE,
    RES_PERF,
    RES_POINT,
    RES_ETAT_X,
    RES_ETAT,
    RES_QUALIFIE,
    RES_IS_RECORDS,
    // Must stay last: its value is the number of columns, checked against the list of names below.
    RES_COUNT
};
// A name must sit at the same position as its enum value. The assertion below compares only the
// counts, so two swapped names would compile and send values to each other's columns.
const char *const RESULTATS_CHAMPS[] = {"ASSOS",
                                        "ASSOS_X",
                                        "COMPETITION",
                                        "COMPETITION_X",
                                        "TOUR",
                                        "TOUR_X",
                                        "MODE_TOUR",
                                        "NUMEC",
                                        "DOSSARD",
                                        "ELEVE",
                                        "ASSOCIATION",
                                        "ASSOCIATION_VILLE",
                                        "ASSOCIATION_SIGLE",
                                        "PLACE_X",
                                        "PLACE",
                                        "PERF",
                                        "POINT",
                                        "ETAT_X",
                                        "ETAT",
                                        "QUALIFIE",
                                        "IS_RECORDS"};
static_assert(std::size(RESULTATS_CHAMPS) == RES_COUNT);
const QString RESULTATS_FIELDS = fieldList(RESULTATS_CHAMPS);
// State comes before place, so within a round the rows with a valid result are listed first and
// those with a state such as non-starter after them.
const QString RESULTATS_INDEX = QStringLiteral("ASSOS_X;COMPETITION_X;TOUR_X;ETAT_X;PLACE_X");

// The columns in the order of the list, so that each value is set by position.
enum eChallenges {
    CHA_ASSOS_X,
    CHA_ASSOS,
    CHA_CHALLENGE_X,
    CHA_CHALLENGE,
    CHA_EQUIPE_X,
    CHA_EQUIPE,
    CHA_EQUIPE_PLACE,
    CHA_EQUIPE_PLACE_X,
    CHA_EQUIPE_POINTS,
    CHA_ASSOCIATION,
    CHA_ELEVE,
    CHA_NUMEC,
    CHA_DOSSARD,
    CHA_EPREUVE,
    CHA_GROUPE,
    CHA_PERF,
    CHA_POINT,
    CHA_POINT_X,
    // Written as 0 for a member counted in the team total and 2 for one left out; the before-print
    // handler chooses the text colour from it.
    CHA_LEVEL,
    // 1 on the jury bonus row and 0 on member rows, which both sorts the bonus after the members
    // and lets the handler recognise it.
    CHA_BONUS_X,
    CHA_DEPARTAGE,
    CHA_CHALLENGE_INFO,
    CHA_LEGENDE,
    CHA_COUNT
};
// Same rule as for the results: the order must follow the enum, since the assertion sees only a
// missing or extra name.
const char *const CHALLENGES_CHAMPS[] = {
    "ASSOS_X",      "ASSOS",          "CHALLENGE_X",   "CHALLENGE",      "EQUIPE_X", "EQUIPE",
    "EQUIPE_PLACE", "EQUIPE_PLACE_X", "EQUIPE_POINTS", "ASSOCIATION",    "ELEVE",    "NUMEC",
    "DOSSARD",      "EPREUVE",        "GROUPE",        "PERF",           "POINT",    "POINT_X",
    "LEVEL",        "BONUS_X",        "DEPARTAGE",     "CHALLENGE_INFO", "LEGENDE"};
static_assert(std::size(CHALLENGES_CHAMPS) == CHA_COUNT);
const QString CHALLENGES_FIELDS = fieldList(CHALLENGES_CHAMPS);
// Place orders the teams, then EQUIPE_X keeps the rows of teams sharing a place from mixing.
// Inside a team the bonus flag comes before the points, so the bonus row closes the team whatever
// it is worth.
const QString CHALLENGES_INDEX = QStringLiteral("ASSOS_X;CHALLENGE_X;EQUIPE_PLACE_X;EQUIPE_X;BONUS_X;POINT_X");

// These columns are set by name rather than by position, because many names are built at run time
// from a family name or a letter and a number.
const QString TROPHES_FIELDS = QStringLiteral(
    "PLACE_X;PLACE;ASSOS_SIGLE;ASSOS_NOM;ASSOS_VILLE;IDENTIFIANT_SORT;EQUIPE_COURSES;EQUIPE_LANCERS;EQUIPE_SAUTS;"
    "EQUIPE_COURSES_BONUS;EQUIPE_LANCERS_BONUS;EQUIPE_SAUTS_BONUS;C1;C2;C3;C4;C5;S1;S2;S3;S4;S5;L1;L2;L3;L4;L5;T1;T2;"
    "T3;T4;T5;POINTS_COURSES;POINTS_LANCERS;POINTS_SAUTS;POINTS;DEPARTAGE");
const QString TROPHES_INDEX = QStringLiteral("PLACE_X");

// The columns in the order of the list, so that each value is set by position.
enum ePerformances {
    PER_ASSOS_X,
    PER_ASSOS,
    PER_COMPET_X,
    PER_COMPET,
    PER_JOURNEE,
    PER_TOUR_X,
    PER_TOUR,
    PER_SERIE,
    PER_COULOIR,
    PER_SERIE_X,
    PER_SORT_X,
    PER_DOSSARD,
    PER_ELEVE,
    PER_ELEVE_ID,
    PER_ASSOCIATION,
    PER_PERFORMANCE,
    PER_POINTS,
    PER_ETAT,
    PER_IS_RECORDS,
    PER_COUNT
};
// The order must follow ePerformances, as each value is written by its position.
const char *const PERFORMANCES_CHAMPS[] = {"ASSOS_X",     "ASSOS",   "COMPET_X", "COMPET",    "JOURNEE",
                                           "TOUR_X",      "TOUR",    "SERIE",    "COULOIR",   "SERIE_X",
                                           "SORT_X",      "DOSSARD", "ELEVE",    "ELEVE_ID",  "ASSOCIATION",
                                           "PERFORMANCE", "POINTS",  "ETAT",     "IS_RECORDS"};
static_assert(std::size(PERFORMANCES_CHAMPS) == PER_COUNT);
const QString PERFORMANCES_FIELDS = fieldList(PERFORMANCES_CHAMPS);
// The heat comes before SORT_X, so performances are ranked inside each heat or group and not over
// the whole round.
const QString PERFORMANCES_INDEX = QStringLiteral("ASSOS_X;COMPET_X;TOUR_X;SERIE_X;SORT_X");

// Flags are stored as text because the before-print handler compares them with the string 1.
QString un(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// True when the entry is run in heats rather than groups. Callers take it to mean a timed event,
// where the smaller performance is the better one.
bool isChrono(const QString &sGroupe)
{
    return !athleIndoor_getLibelleSerieIsGroupe(sGroupe);
}

// The round's label in indoor athletics: the first round is heats or groups by its event.
QString tourLibelle(int nTour, const QString &sEpreuve)
{
    if (nTour == ATHLEINDOOR_TOUR_FINALE)
        return QStringLiteral("Finale");
    if (nTour == ATHLEINDOOR_TOUR_DEMI_FINALE)
        return QStringLiteral("Demi-Finale");
    // Any round code other than the final and the semi-final ends here and is labelled as the
    // first round.
    return TRgAthleIndoor::isEpreuveSerieEtCouloir(sEpreuve) ? QStringLiteral("Séries") : QStringLiteral("Groupes");
}

// The print position of a round: qualification, semi-final, final.
int tourPosition(int nTour)
{
    // Gives 0, 1 and 2 in order of play, so the sort does not depend on the numeric values of the
    // round codes. An unknown code sorts with the first round.
    return nTour == ATHLEINDOOR_TOUR_DEMI_FINALE ? 1 : nTour == ATHLEINDOOR_TOUR_FINALE ? 2 : 0;
}

// The sort text of each competition and event, worked out once per print rather than once per row.
class TCompetitionsX {
public:
    // The key is the pair of ids alone: the texts passed on the first call for a pair decide its
    // sort text, and later calls with other texts get the same one back.
    const QString &of(int nCompetitionId, int nEpreuveId, const QString &sCompetition, const QString &sEpreuve)
    {
        auto it = FTextes.constFind({nCompetitionId, nEpreuveId});
        if (it == FTextes.constEnd())
            it = FTextes.insert({nCompetitionId, nEpreuveId},
                                getSortCompetitionString(sCompetition) + getSortEpreuveString(sEpreuve));
        // The reference points into the hash, and a later insertion may move its contents. Callers
        // must use or copy the text before calling again, as both fill loops do.
        return *it;
    }

private:
    QHash<QPair<int, int>, QString> FTextes;
};

} // namespace

TDataModulePrintAthleIndoorResultats::TDataModulePrintAthleIndoorResultats()
{
    // The report is given the addresses of the module's own datasets, so a later print refills the
    // same objects and needs no new registration.
    report.registerDataSet(DATA_DATASET_NAME, &ClientDataSetData);
    report.registerDataSet(CHALLENGES_DATASET_NAME, &ClientDataSetChallenges);
    report.registerDataSet(TROPHES_DATASET_NAME, &ClientDataSetTrophes);
}

QString athleIndoorJourneeTexte(int nNumero, const TDateTime &debut)
{
    // A day without a date keeps its number and the separator: day 2 reads "J2 : " with nothing
    // after it.
    return QStringLiteral("J") + QString::number(nNumero) + QStringLiteral(" : ") +
           (debut.isNull() ? QString() : debut.toDate().toString(QStringLiteral("dd/MM/yyyy")));
}

TDataModulePrintAthleIndoorResultats &DataModulePrintAthleIndoorResultats()
{
    // Built on the first call and then shared, so the datasets, the flags and the prepared pages
    // carry over from one print to the next.
    static TDataModulePrintAthleIndoorResultats module;
    return module;
}

QString TDataModulePrintAthleIndoorResultats::formatPerformance(const QString &sGroupe, int nPerformance)
{
    // no mark reads empty, never "0,00 m"
    if (nPerformance <= 0)
        return {};
    // The library call takes the mark first and the groups second, the reverse of this method's
    // own parameters.
    return TRgAthleIndoor::formatPerformance(nPerformance, sGroupe);
}

QString TDataModulePrintAthleIndoorResultats::getLibelleSerieOrGroupe(const QString &sGroupe)
{
    return athleIndoor_getLibelleSerieIsGroupe(sGroupe) ? QStringLiteral("Groupe") : QStringLiteral("Série");
}

// ---------------------------------------------------------------- results, challenges, trophy

void TDataModulePrintAthleIndoorResultats::printResultatsAndChallenges(const TRgAthleIndoorResultat &resultats,
                                                                       TEpreuvesParametres &parametres,
                                                                       int nCompetitionId, bool bGroupByAssociation)
{
    // The preview opens only after a successful preparation; a missing results template leaves
    // nothing to show.
    if (prepareResultatsAndChallenges(resultats, parametres, nCompetitionId, bGroupByAssociation))
        displayPreparedReport(report);
}

bool TDataModulePrintAthleIndoorResultats::prepareResultatsAndChallenges(const TRgAthleIndoorResultat &resultats,
                                                                         TEpreuvesParametres &parametres,
                                                                         int nCompetitionId, bool bGroupByAssociation)
{
    // Set before any layout because the before-print handler reads it while the pages are being
    // built.
    printGroupByAssociation = bGroupByAssociation;
    initialiseSponsorsListCurrentChampionnat();
    // The results pages must not go through the challenge styling, which reads the challenges
    // dataset.
    printChallenge = false;
    // Cleared before the template is loaded, so that a failed load does not leave the pages of an
    // earlier print behind.
    report.preparedPages().clear();
    // without its template the results print stops here: no other template's pages, no preview
    if (!loadPrintTemplate(ATHLE_INDOOR_RESULTATS_PRINT_FILENAME, true, false))
        return false;
    // The return value is not used here: with no row to print, the results pages are still laid
    // out, with the championship header filled.
    printResultats(resultats, parametres, nCompetitionId, bGroupByAssociation);
    // True starts the page set. The calls below pass false so that their pages are added after
    // these instead of replacing them.
    report.prepareReport(true);
    // Challenges and trophies span all competitions, so they are left out when a single one was
    // asked for. Zero or any negative id means all of them.
    if (nCompetitionId <= 0) {
        printChallenge = true;
        // False means no member row or no template, and then no empty challenge page is added. The
        // trophies are tried in either case.
        if (printChallenges(resultats, bGroupByAssociation))
            report.prepareReport(false);
        if (printTrophes(resultats, bGroupByAssociation))
            report.prepareReport(false);
    }
    // Put back because the performance print does not set this flag itself and would otherwise
    // have its components handled as challenge ones.
    printChallenge = false;
    return true;
}

bool TDataModulePrintAthleIndoorResultats::printResultats(const TRgAthleIndoorResultat &resultats,
                                                          TEpreuvesParametres &parametres, int nCompetitionId,
                                                          bool bGroupByAssociation)
{
    // Set here too, so that the rows and the flag agree when this method is called without the
    // preparation above.
    printGroupByAssociation = bGroupByAssociation;
    // Needed before the rows are built: the conversion of each mark below depends on the
    // championship's measuring type.
    FTypeMesure = igCurrentChampionnat.getParamTypeMesure();
    if (!loadPrintTemplate(ATHLE_INDOOR_RESULTATS_PRINT_FILENAME, true, false))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    TMemDataset &ds = ClientDataSetData;
    // the rows are put in order once all are written: placing each as it comes shifts the rows after it
    initClientDatasetFieldDefs(ds, RESULTATS_FIELDS, QString(), RESULTATS_FIELD_SIZE);
    const bool debug = igSession.mode_debug;
    bool ajout = false;
    TCompetitionsX competitionsX;

    // without a points table for its categories every row would read "1 pts.": no points then, as in the window
    QHash<QString, bool> cotees;
    // Remembers the answer for each categories text, so the points table is looked up once per
    // text and not for every row.
    const auto cotee = [&cotees](const QString &sCategories) {
        auto it = cotees.constFind(sCategories);
        if (it == cotees.cend())
            it = cotees.insert(sCategories, TRgAthleIndoorTableCotations::existCotation(sCategories));
        return *it;
    };
    for (const auto *liste :
         {&resultats.participants.courses, &resultats.participants.sauts, &resultats.participants.lancers}) {
        // One settings object serves a whole family list and starts afresh for the next.
        TRgAthleIndoorClassementCompetitions reglages;
        for (const auto &pp : *liste) {
            const TRgAthleIndoorResultatParticipant &p = *pp;
            const auto &c = p.competition;
            // Zero or a negative id lets every competition through.
            if (nCompetitionId > 0 && c.id != nCompetitionId)
                continue;
            const auto &a = p.participant.association;
            const bool isTime = isChrono(c.groupes);
            for (const int tour : {ATHLEINDOOR_TOUR_SERIE, ATHLEINDOOR_TOUR_FINALE, ATHLEINDOOR_TOUR_DEMI_FINALE}) {
                const recAthleIndoorResultatParticipantTourValues &t = tour == ATHLEINDOOR_TOUR_SERIE ? p.tours.serie
                                                                       : tour == ATHLEINDOOR_TOUR_DEMI_FINALE
                                                                           ? p.tours.demi
                                                                           : p.tours.finale;
                // A round leaves no row when it has neither a mark nor a state. An athlete with
                // only a state, such as a non-starter, does get a row.
                if (t.etat == 0 && t.performance <= 0)
                    continue;
                // The converted value, not the stored one, is used for the printed mark and also
                // for the record and minima checks, so all three agree.
                const int perf =
                    athleIndoorTriathlonPerformanceElectrique(t.performance, c.epreuve.libelle, FTypeMesure);
                // Opens a row that stays current until the post at the end of the loop. A column
                // not set in between, such as the rank of a row with a state, prints empty.
                ds.append();
                ds.setValue(RES_COMPETITION_X, competitionsX.of(c.id, c.epreuve.id, c.libelle, c.epreuve.libelle));
                // several categories in one list: the heading says so
                const QString commun = athleClassementCommun(c.categories);
                // Non-starters get their own heading text, while the competition sort text is
                // unchanged, so they stay with their event and round.
                ds.setValue(
                    RES_COMPETITION,
                    c.libelle + QStringLiteral(" - ") + c.epreuve.libelle +
                        (commun.isEmpty() ? QString() : QStringLiteral(" (") + commun + QLatin1Char(')')) +
                        (t.etat == PARTICIPANT_ETAT_NON_PARTANT ? QStringLiteral(" - NON PARTANTS") : QString()));
                if (bGroupByAssociation) {
                    ds.setValue(RES_ASSOS_X, a.sigle);
                    ds.setValue(RES_ASSOS, printGroupAssociationSportive(a.sigle, a.nom, a.ville));
                }
                ds.setValue(RES_TOUR_X, QString::number(tourPosition(tour)));
                ds.setValue(RES_TOUR, tourLibelle(tour, c.epreuve.libelle));
                ds.setValue(RES_DOSSARD, printDossard(c.epreuve.dossard));
                ds.setValue(RES_NUMEC, printEleveIdentifiant(p.participant.numec, p.participant.licence_numero));
                QString eleve = p.participant.nom + QLatin1Char(' ') + p.participant.prenom;
                // In debug mode a non-zero tie priority is shown after the name, to let the order
                // of tied athletes be checked.
                if (debug && t.exaequo_priorite != 0)
                    eleve += QLatin1Char('[') + QString::number(t.exaequo_priorite) + QLatin1Char(']');
                ds.setValue(RES_ELEVE, eleve);
                // whole: its box wraps it, a name cut at 27 letters no longer names the association
                ds.setValue(RES_ASSOCIATION, a.nom);
                ds.setValue(RES_ASSOCIATION_VILLE, a.ville);
                ds.setValue(RES_ASSOCIATION_SIGLE, a.sigle);
                ds.setValue(RES_IS_RECORDS, isRecords(c.id, c.epreuve.id, perf, t.etat, isTime, parametres));
                // The place argument is given as TOUS, so no actual rank is passed to this call;
                // the qualification comes in through the qualifie field.
                QString etat = printQualifieAndMinima(c.id, c.epreuve.id, perf, t.etat, TOUS, t.qualifie, parametres);
                if (debug && p.type_resultat == etr_Equipe)
                    etat += QStringLiteral(" *");
                ds.setValue(RES_ETAT, etat);
                // Default for finals, unplaced rows and rows with a state; it is replaced below
                // for a placed athlete of an earlier round.
                ds.setValue(RES_QUALIFIE, QStringLiteral("0"));
                if (t.etat != 0) {
                    // The leading 1 puts the row after the valid results, whose text starts with
                    // 0. Points are subtracted from 999 so that more points come first: 12 points
                    // in state 3 give 1, 987 and 03, hence 198703.
                    ds.setValue(RES_ETAT_X, QStringLiteral("1") + lead(999 - t.points, 3) + lead(t.etat, 2));
                    // Nine digits in both cases, so that text order equals number order: state 3
                    // gives 100000002 and a non-starter 100000099. It only matters between rows
                    // with the same state sort text.
                    ds.setValue(RES_PLACE_X,
                                QString::number(99999999LL + (t.etat == PARTICIPANT_ETAT_NON_PARTANT ? 100 : t.etat)));
                    // The points of a row with a state come from the state itself, with 0 as the
                    // value passed for earned points.
                    if (cotee(c.categories))
                        ds.setValue(RES_POINT,
                                    QString::number(athleIndoor_getPoints(t.etat, 0)) + QStringLiteral(" pts."));
                } else {
                    // Six characters like the text built for rows with a state, and lower than any
                    // of them because of its first digit.
                    ds.setValue(RES_ETAT_X, QStringLiteral("000000"));
                    // Padded so that text order follows number order: place 10 becomes 00010 and
                    // comes after 00009.
                    ds.setValue(RES_PLACE_X, lead(t.place, 5));
                    // An unplaced athlete keeps the row and the mark but prints no rank.
                    ds.setValue(RES_PLACE, t.place > 0 ? QString::number(t.place) + QLatin1Char('.') : QString());
                    ds.setValue(RES_PERF, formatPerformance(c.groupes, perf));
                    if (cotee(c.categories))
                        ds.setValue(RES_POINT, QString::number(t.points) + QStringLiteral(" pts."));
                }
                // Only a placed athlete in a round that leads to another has a way of qualifying
                // to show; a final has no next round.
                if (t.place > 0 && tour != ATHLEINDOOR_TOUR_FINALE) {
                    // The settings are looked up by competition and event, and supply the mode
                    // that the qualification text is made from.
                    const TRgAthleIndoorClassementCompetition &r =
                        reglages.getCompetition(c.id, c.epreuve.id, parametres, c.groupes, c.epreuve.libelle);
                    ds.setValue(RES_MODE_TOUR,
                                competitionNombreTourToStr(r.mode_tour, 0, 0, c.libelle, c.epreuve.libelle));
                    // who goes on by the round manager, as the entry window shows it: the sprints by heat
                    // winners and times, ties both in
                    ds.setValue(RES_QUALIFIE, un(t.tour_suivant));
                }
                ds.post();
                ajout = true;
            }
        }
    }
    // Setting the index here sorts the finished rows once; the report must not be prepared before
    // this, or it would read them in writing order.
    ds.setIndexFieldNames(RESULTATS_INDEX);
    return ajout;
}

namespace {

// The challenge teams as the prints call them, in place order, each family after the other.
TAthleNomsEquipes nomsEquipesChallenges(const TRgAthleIndoorResultat &resultats)
{
    // Names are stored under the address of each team, so the same results object must be used for
    // building and for looking up. Challenges and trophies both build their names here and so call
    // a team alike.
    TAthleNomsEquipes noms;
    for (const eAthleIndoorChallenge famille : {aic_Courses, aic_Sauts, aic_Lancers})
        for (const auto &e : resultats.challenges.of(famille))
            noms.add(e.get(), e->equipe.nom, e->equipe.automatique, e->association.sigle,
                     e->membres_equipe.empty() ? QString() : e->membres_equipe.front()->competition.libelle);
    return noms;
}

// Whether a family's teams are made of categories no points table scores, each entry bringing its one point:
// a team's total is then the count of its counted entries, which "1 pts." on every row does not say.
bool challengesSansTable(const TRgAthleIndoorChallengesList &equipes)
{
    QHash<QString, bool> cotees;
    for (const auto &e : equipes)
        for (const TRgAthleIndoorResultatParticipant *m : e->membres_equipe) {
            // Tested first because it needs no table lookup.
            if (m->tours.challenge.points > 1)
                return false;
            const QString &categories = m->participant.categories;
            auto it = cotees.constFind(categories);
            if (it == cotees.cend())
                it = cotees.insert(categories, TRgAthleIndoorTableCotations::existCotation(categories));
            if (*it)
                return false;
        }
    return true;
}

// A team placed apart from another of the same total: what split them, said on its row.
QString challengeDepartage(const TRgAthleIndoorResultatChallenge &e, const TRgAthleIndoorChallengesList &equipes)
{
    // Only valid teams count as rivals, and the team never matches itself since its place is its
    // own. Two teams on 40 points placed 2 and 3 both get the text; if both are placed 2, neither
    // does.
    const bool departagee = std::any_of(equipes.begin(), equipes.end(), [&](const auto &autre) {
        return autre->points_2 != TRgAthleIndoorResultatChallenge::POINTS_NON_VALIDE &&
               autre->getTotal() == e.getTotal() && autre->place != e.place;
    });
    if (!departagee)
        return {};
    return athleDepartageTexte(e.getTotal(), e.pointsDepartage());
}

} // namespace

bool TDataModulePrintAthleIndoorResultats::printChallenges(const TRgAthleIndoorResultat &resultats,
                                                           bool bGroupByAssociation)
{
    // this one message has no full stop after "impression"
    const QString path = GetCommonAppDataDirectoryReport() + ATHLE_INDOOR_RESULTATS_CHALLENGES_PRINT_FILENAME;
    // Checked ahead of the load so that a missing file gives this method's own message; the loader
    // below is then called directly with the full path.
    if (!QFileInfo(path).isFile()) {
        MessageDlg(QStringLiteral("Impossible de charger le rapport d'impression\r\n") +
                       ATHLE_INDOOR_RESULTATS_CHALLENGES_PRINT_FILENAME + QStringLiteral("\r\nOpération annulée"),
                   mtError, {mbOK});
        return false;
    }
    if (!loadReportTemplate(report, path))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    TMemDataset &ds = ClientDataSetChallenges;
    initClientDatasetFieldDefs(ds, CHALLENGES_FIELDS, QString(), RESULTATS_FIELD_SIZE);
    const bool debug = igSession.mode_debug;
    // Built once for all families, before the loop, so that the naming sees every team.
    const TAthleNomsEquipes noms = nomsEquipesChallenges(resultats);
    bool membres = false;
    // The key is the sort text that fixes the order of the families on paper, and the title is
    // what is printed for them.
    const struct {
        eAthleIndoorChallenge famille;
        const char *cle, *titre;
    } familles[] = {{aic_Courses, "0", "CHALLENGES - COURSES"},
                    {aic_Sauts, "1", "CHALLENGES - SAUTS"},
                    {aic_Lancers, "2", "CHALLENGES - LANCERS"}};
    for (const auto &fa : familles) {
        const TRgAthleIndoorChallengesList &equipes = resultats.challenges.of(fa.famille);
        // Worked out per family and repeated on each of its rows, because the line that prints it
        // reads the current row.
        const QString info =
            challengesSansTable(equipes)
                ? QStringLiteral(
                      "Sans table de cotations pour ces catégories : chaque épreuve comptée vaut 1 point (total : "
                      "épreuves comptées + bonus jury).")
                : QString();
        // A single uncounted member anywhere in the family brings the legend to all its rows;
        // without one there is nothing printed in grey to explain.
        bool gris = false;
        for (const auto &pe : equipes)
            for (const TRgAthleIndoorResultatParticipant *m : pe->membres_equipe)
                gris = gris || !pe->isMembreCalculs(*m);
        const QString legende = gris ? athleLegendeGris(QStringLiteral("épreuves"), true) : QString();
        for (const auto &pe : equipes) {
            const TRgAthleIndoorResultatChallenge &e = *pe;
            const QString nomEquipe = noms.nom(&e, e.equipe.nom);
            // The marker is held in the second points value. Such a team prints N.C in place of
            // its rank, no total and no tie text, but still sorts by its place field.
            const bool nonValide = e.points_2 == TRgAthleIndoorResultatChallenge::POINTS_NON_VALIDE;
            const QString departage = nonValide ? QString() : challengeDepartage(e, equipes);
            // Opens a row and fills the columns that the bonus row and the member rows share, so
            // both fall into the same groups. It does not post: the caller adds its own columns
            // and must then post.
            const auto commun = [&](const TRgAthleIndoorResultatParticipant &m) {
                ds.append();
                if (bGroupByAssociation) {
                    // Grouping follows the member's association, not one stored on the team.
                    const auto &a = m.participant.association;
                    ds.setValue(CHA_ASSOS_X, a.sigle);
                    ds.setValue(CHA_ASSOS, printGroupAssociationSportive(a.sigle, a.nom, a.ville));
                }
                ds.setValue(CHA_CHALLENGE_X, QLatin1String(fa.cle));
                ds.setValue(CHA_CHALLENGE, QLatin1String(fa.titre));
                // The id in front of the name keeps two teams with the same name and the same
                // place apart.
                ds.setValue(CHA_EQUIPE_X, QString::number(e.equipe.id) + e.equipe.nom);
                ds.setValue(CHA_EQUIPE,
                            debug ? nomEquipe + QStringLiteral(" [") + QString::number(e.equipe.id) + QLatin1Char(']')
                                  : nomEquipe);
                ds.setValue(CHA_EQUIPE_PLACE_X, lead(e.place, 5));
                ds.setValue(CHA_EQUIPE_PLACE, nonValide ? QStringLiteral("N.C") : QString::number(e.place));
                ds.setValue(CHA_EQUIPE_POINTS,
                            nonValide ? QString() : QString::number(e.getTotal()) + QStringLiteral(" Pts."));
                ds.setValue(CHA_DEPARTAGE, departage);
                ds.setValue(CHA_CHALLENGE_INFO, info);
                ds.setValue(CHA_LEGENDE, legende);
            };
            // All rows of a team are written from its members, so a team without any is left off
            // the page, bonus included.
            for (size_t i = 0; i < e.membres_equipe.size(); ++i) {
                const TRgAthleIndoorResultatParticipant &m = *e.membres_equipe[i];
                // The bonus row is written once per team and borrows the first member for its
                // association. Though written first, it is sorted after the members.
                if (i == 0) {
                    commun(m);
                    ds.setValue(CHA_GROUPE, printBonusJury());
                    ds.setValue(CHA_LEVEL, QStringLiteral("0"));
                    // The amount is worked out from the id, the bonus and the automatic flag of
                    // the team, and is printed even when it is zero.
                    ds.setValue(CHA_POINT, QString::number(
                                               athleChallengeBonus(e.equipe.id, e.equipe.bonus, e.equipe.automatique)) +
                                               QStringLiteral(" pts"));
                    ds.setValue(CHA_BONUS_X, QStringLiteral("1"));
                    ds.post();
                }
                commun(m);
                const auto &pa = m.participant.association;
                const auto &c = m.competition;
                ds.setValue(CHA_DOSSARD, printDossard(c.epreuve.dossard));
                ds.setValue(CHA_ASSOCIATION, debug ? pa.nom + QStringLiteral(" [") + e.identifiant + QLatin1Char(']')
                                                   : firstChars(pa.nom + QStringLiteral(", ") + pa.ville, 70));
                ds.setValue(CHA_ELEVE, m.participant.nom + QLatin1Char(' ') + m.participant.prenom);
                ds.setValue(CHA_NUMEC, printEleveIdentifiant(m.participant.numec, m.participant.licence_numero));
                ds.setValue(CHA_GROUPE, c.groupes);
                ds.setValue(CHA_EPREUVE, firstChars(c.libelle + QLatin1Char(' ') + c.epreuve.libelle, 35));
                const int points = m.tours.challenge.points;
                // The state is read from the first round, while the mark and points come from the
                // values kept for the challenge.
                const int etat = m.tours.serie.etat;
                // A state takes the place of the mark, as a row with a state has no result to
                // show.
                ds.setValue(CHA_PERF, etat != 0 ? getParticipantEtat(etat, true)
                                                : formatPerformance(c.groupes, m.tours.challenge.performance));
                ds.setValue(CHA_POINT, QString::number(etat != 0 ? athleIndoor_getPoints(etat, points) : points) +
                                           QStringLiteral(" pts."));
                // Turns the highest points into the lowest text: 45 points give 954 and 7 points
                // give 992, so the 45 is listed first. This holds for points from 0 to 999.
                ds.setValue(CHA_POINT_X, lead(999 - points, 3));
                // Members left out of the total stay listed under their team and are greyed in
                // print.
                ds.setValue(CHA_LEVEL, e.isMembreCalculs(m) ? QStringLiteral("0") : QStringLiteral("2"));
                ds.setValue(CHA_BONUS_X, QStringLiteral("0"));
                ds.post();
                membres = true;
            }
        }
    }
    // Applied after the last post, and needed for the bonus rows to move behind the members.
    ds.setIndexFieldNames(CHALLENGES_INDEX);
    // Without a member row the caller adds no challenge pages.
    return membres;
}

bool TDataModulePrintAthleIndoorResultats::printTrophes(const TRgAthleIndoorResultat &resultats, bool)
{
    if (!loadPrintTemplate(ATHLE_INDOOR_RESULTATS_TROPHES_PRINT_FILENAME, true, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    TMemDataset &ds = ClientDataSetTrophes;
    // The index is given at once here, so the rows need no sort after the loop.
    initClientDatasetFieldDefs(ds, TROPHES_FIELDS, TROPHES_INDEX);
    TRgAltheIndoorTrophe trophe;
    // The order of the arguments is jumps, throws, races, unlike the printing order. The three
    // lists have the same type, so a swap would compile and credit points to the wrong family.
    trophe.calculate(resultats.challenges.sauts, resultats.challenges.lancers, resultats.challenges.courses);
    const TAthleNomsEquipes noms = nomsEquipesChallenges(resultats);
    // Zero or less gives an empty text, which keeps cells without points blank.
    const auto pts = [](int n) { return n > 0 ? QString::number(n) + QStringLiteral(" pts") : QString(); };
    // the points of the counted member of that rank in the family's best team; none without one
    const auto niveau = [](const TRgAltheIndoorTrophe_Association::TEquipesTriees &equipes, int n) {
        if (equipes.empty() || int(equipes.front().second->membres_calcul.size()) < n)
            return 0;
        return equipes.front().second->membres_calcul[n - 1]->tours.challenge.points;
    };
    // The loop runs in the order of the container's keys; the place column is what orders the
    // printed rows.
    for (const auto &[cle, pa] : trophe.associations) {
        const TRgAltheIndoorTrophe_Association &a = *pa;
        // equal points placed apart: the level totals beside it split them, and the row says so
        const bool departage =
            std::any_of(trophe.associations.begin(), trophe.associations.end(), [&](const auto &autre) {
                return autre.second->trophe.points == a.trophe.points && autre.second->trophe.place != a.trophe.place;
            });
        ds.append();
        if (departage)
            ds.setValue(
                f("DEPARTAGE"),
                QStringLiteral("Égalité à %1 pts départagée par les totaux des niveaux 5 à 1").arg(a.trophe.points));
        ds.setValue(f("PLACE_X"), lead(a.trophe.place, 3));
        ds.setValue(f("PLACE"), QString::number(a.trophe.place) + QLatin1Char('.'));
        ds.setValue(f("ASSOS_SIGLE"), a.association.sigle);
        ds.setValue(f("ASSOS_NOM"), a.association.nom);
        ds.setValue(f("ASSOS_VILLE"), a.association.ville);
        if (igSession.mode_debug)
            ds.setValue(f("IDENTIFIANT_SORT"), a.getIdentifiantSort());
        ds.setValue(f("POINTS"), pts(a.trophe.points) + QStringLiteral("  "));
        // The name completes the EQUIPE_ and POINTS_ columns, and the letter starts the five level
        // columns. Both must match the trophy field list.
        const struct {
            eAthleIndoorChallenge famille;
            const char *nom;
            QChar lettre;
        } familles[] = {{aic_Courses, "COURSES", u'C'}, {aic_Sauts, "SAUTS", u'S'}, {aic_Lancers, "LANCERS", u'L'}};
        for (const auto &fa : familles) {
            const QString nom = QLatin1String(fa.nom);
            const auto &equipes = a.equipes.of(fa.famille);
            // The front team is the association's best in that family; its name goes through the
            // shared names so that it reads as in the challenges.
            ds.setValue(QStringLiteral("EQUIPE_") + nom,
                        equipes.empty() ? QString() : noms.nom(equipes.front().second, a.getEquipe(fa.famille)));
            ds.setValue(QStringLiteral("EQUIPE_") + nom + QStringLiteral("_BONUS"),
                        a.getEquipeBonus(fa.famille) ? QStringLiteral("B") : QString());
            ds.setValue(QStringLiteral("POINTS_") + nom, pts(a.getPoints(fa.famille)));
            // Level 5 goes to the first column and level 1 to the fifth: for the races, n = 5
            // fills C1 and n = 1 fills C5.
            for (int n = 5; n >= 1; --n) {
                const int points = niveau(a.equipes.of(fa.famille), n);
                ds.setValue(fa.lettre + QString::number(6 - n),
                            points > 0 ? QString::number(n) + QStringLiteral(" : ") + pts(points) : QString());
            }
        }
        // Adds the same level over the three families. Points of 12, 0 and 9 at level 5 put "5: 21
        // pts" in T1.
        for (int n = 5; n >= 1; --n) {
            int somme = 0;
            for (const eAthleIndoorChallenge fa : {aic_Courses, aic_Sauts, aic_Lancers})
                somme += std::max(niveau(a.equipes.of(fa), n), 0);
            // Unlike the family cells, a level total is written even when nothing was scored, with
            // dashes in place of the points.
            ds.setValue(QStringLiteral("T") + QString::number(6 - n),
                        QString::number(n) + QStringLiteral(": ") +
                            (somme > 0 ? pts(somme) : QStringLiteral("-- pts")));
        }
        ds.post();
    }
    return !ds.isEmpty();
}

// ---------------------------------------------------------------- performances

void TDataModulePrintAthleIndoorResultats::printPerformances(TInscriptions &inscriptions, int nCompetitionId,
                                                             int nEpreuveId, int nTour, TEpreuvesParametres &parametres,
                                                             bool bGroupByAssociation)
{
    // The pages are already laid out when this returns true, so only the preview remains to be
    // opened.
    if (preparePerformances(inscriptions, nCompetitionId, nEpreuveId, nTour, parametres, bGroupByAssociation))
        displayPreparedReport(report);
}

bool TDataModulePrintAthleIndoorResultats::preparePerformances(TInscriptions &inscriptions, int nCompetitionId,
                                                               int nEpreuveId, int nTour,
                                                               TEpreuvesParametres &parametres,
                                                               bool bGroupByAssociation)
{
    FTypeMesure = igCurrentChampionnat.getParamTypeMesure();
    printGroupByAssociation = bGroupByAssociation;
    if (!loadPrintTemplate(ATHLE_INDOOR_PERFORMANCES_PRINT_FILENAME, true, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    TMemDataset &ds = ClientDataSetData;
    // This is the dataset the results also use. It is redefined here with other columns, so
    // results rows do not survive a performance print, and the column numbers of one list must not
    // be used with the other.
    initClientDatasetFieldDefs(ds, PERFORMANCES_FIELDS, QString());
    TCompetitionsX competitionsX;

    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &r = inscriptions.item(i)->data;
        // TOUS as the competition id lifts the event filter as well; otherwise both ids must
        // match. Zero does not mean all here, unlike in the results print.
        if (nCompetitionId != TOUS && (r.competition.id != nCompetitionId || r.epreuve.id != nEpreuveId))
            continue;
        const auto &a = r.eleve.association;
        const bool isTime = isChrono(r.groupes);
        for (const int tour : {ATHLEINDOOR_TOUR_SERIE, ATHLEINDOOR_TOUR_DEMI_FINALE, ATHLEINDOOR_TOUR_FINALE}) {
            if (nTour != TOUS && nTour != tour)
                continue;
            const recInscriptionTourValues &t = tour == ATHLEINDOOR_TOUR_SERIE         ? r.tours.serie
                                                : tour == ATHLEINDOOR_TOUR_DEMI_FINALE ? r.tours.demi
                                                                                       : r.tours.finale;
            // An entry without a mark or a state in this round is not listed for it, so one entry
            // gives from zero to three rows.
            if (t.performance <= 0 && t.etat == 0)
                continue;
            const int perf = athleIndoorTriathlonPerformanceElectrique(t.performance, r.epreuve.libelle, FTypeMesure);
            ds.append();
            if (bGroupByAssociation) {
                // The second part keeps two associations with the same short name in separate
                // groups.
                ds.setValue(PER_ASSOS_X, a.sigle + QLatin1Char('|') + a.numec);
                ds.setValue(PER_ASSOS, printGroupAssociationSportive(a.sigle, a.nom, a.ville));
            }
            // The day number is added after the event, so an event held over several days is
            // listed day by day.
            ds.setValue(PER_COMPET_X,
                        competitionsX.of(r.competition.id, r.epreuve.id, r.competition.libelle, r.epreuve.libelle) +
                            lead(r.journee.numero, 3));
            ds.setValue(PER_COMPET, r.competition.libelle + QStringLiteral(" - ") + r.epreuve.libelle);
            ds.setValue(PER_JOURNEE, athleIndoorJourneeTexte(r.journee.numero, r.journee.debut));
            // The position is used instead of the round code, which puts the semi-final ahead of
            // the final.
            ds.setValue(PER_TOUR_X, lead(tourPosition(tour), 2));
            ds.setValue(PER_TOUR, getCurrentChampionnatTour(tour));
            ds.setValue(PER_SERIE_X, lead(t.serie, 3));
            ds.setValue(PER_SERIE, athleSerieImprimee(getLibelleSerieOrGroupe(r.groupes), t.serie));
            ds.setValue(PER_COULOIR, athleCouloirImprime(t.couloir));
            ds.setValue(PER_ELEVE, r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom);
            ds.setValue(PER_ELEVE_ID, printEleveIdentifiant(r.eleve.numec_eleve, r.eleve.licence.numero));
            ds.setValue(PER_ASSOCIATION, printAssociationSportive(a.sigle, a.nom, a.ville, false, false));
            ds.setValue(PER_DOSSARD, printDossard(r.common.dossard));
            // Uses the converted mark; a row that has only a state prints nothing in this column.
            ds.setValue(PER_PERFORMANCE, formatPerformance(r.groupes, perf));
            ds.setValue(PER_POINTS, QString::number(athleIndoor_getPoints(t.etat, t.points)) + QStringLiteral(" pts"));
            ds.setValue(PER_ETAT, printQualifieAndMinima(r.competition.id, r.epreuve.id, perf, t.etat, TOUS, t.qualifie,
                                                         parametres));
            // the priority on 3 digits, so that 100 sorts after 99
            ds.setValue(PER_SORT_X, lead(t.etat, 2) + lead(isTime ? perf : 999999 - perf, 6) +
                                        lead(t.exaequo_priorite, 3) + r.relais.nom + QLatin1Char(' ') + r.eleve.nom +
                                        QLatin1Char(' ') + r.eleve.prenom);
            ds.setValue(PER_IS_RECORDS, isRecords(r.competition.id, r.epreuve.id, perf, t.etat, isTime, parametres));
            ds.post();
        }
    }
    // The sort has to be in place before the layout on the next line, which reads the rows in this
    // order.
    ds.setIndexFieldNames(PERFORMANCES_INDEX);
    report.prepareReport(true);
    // True even when no entry matched: only a missing template makes the preparation fail.
    return true;
}

// ---------------------------------------------------------------- before print

void TDataModulePrintAthleIndoorResultats::reportBeforePrint(TReportComponent &component)
{
    // Components are recognised by name alone, so renaming one in a template silently drops its
    // handling here.
    const QString &name = component.name;
    TReportMemo *memo = component.asMemo();
    if (printChallenge) {
        if (memo &&
            isNameOneOf(name, {"Memo30", "Memo5", "Memo24", "Memo12", "Memo23", "Memo14", "Memo11", "MemoEleve"})) {
            const TMemDataset &c = ClientDataSetChallenges;
            // The bonus row also has level 0, so its own flag is tested first. Level 0 then puts
            // only Memo30 in the stronger style, and a level other than 0 or 1 prints in light
            // grey.
            const QString level = c.asString(QStringLiteral("LEVEL"));
            if (c.asString(QStringLiteral("BONUS_X")) == QLatin1String("1"))
                setMemoStyle(*memo, blackColor(), true, false);
            else if (level == QLatin1String("0"))
                setMemoStyle(*memo, blackColor(), name == QLatin1String("Memo30"), false);
            else if (level == QLatin1String("1"))
                setMemoStyle(*memo, blackColor(), false, false);
            else
                setMemoStyle(*memo, ligthGrayColor(), false, true);
        }
        // When grouped by association, the challenge header does not force a page of its own, so
        // the challenges of one association can follow each other.
        if (name == QLatin1String("GroupHeaderChallenges") && printGroupByAssociation)
            if (TReportBand *band = component.asBand())
                band->startNewPage = false;
    }
    // the challenges are grouped by association only when asked
    if (printChallenge && name == QLatin1String("GroupHeaderAssos"))
        component.visible = !ClientDataSetChallenges.asString(QStringLiteral("ASSOS_X")).isEmpty();
    // the lines that explain a ranking print only where there is something to explain
    if (name == QLatin1String("ChildDepartage"))
        component.visible = !ClientDataSetChallenges.asString(QStringLiteral("DEPARTAGE")).isEmpty();
    else if (name == QLatin1String("ChildChallengeInfo"))
        component.visible = !ClientDataSetChallenges.asString(QStringLiteral("CHALLENGE_INFO")).isEmpty();
    else if (name == QLatin1String("ChildLegende"))
        component.visible = !ClientDataSetChallenges.asString(QStringLiteral("LEGENDE")).isEmpty();
    // Holds either results or performance rows, depending on the last preparation; the names
    // tested below decide which of its columns is read.
    const TMemDataset &data = ClientDataSetData;
    if (name == QLatin1String("GroupHeaderAssosPerformances"))
        component.visible = printGroupByAssociation;
    else if (name == QLatin1String("PictureRecords") || name == QLatin1String("PictureRecordsRelais"))
        component.visible = data.asString(QStringLiteral("IS_RECORDS")) == QLatin1String("1");
    else if (name == QLatin1String("MemoRang") && memo) {
        // Set to 1 only for a placed athlete who goes on to the next round, so ranks in a final
        // stay plain.
        const bool qualifie = data.asString(QStringLiteral("QUALIFIE")) == QLatin1String("1");
        // Written in both cases, so that the green of one row does not remain on the memo for the
        // next.
        memo->fill = qualifie ? greenColor() : whiteColor();
        setMemoStyle(*memo, blackColor(), qualifie, false);
    }
    // The shared handling of the base class runs last, on the component as left by the settings
    // above.
    TReportDataModule::reportBeforePrint(component);
}

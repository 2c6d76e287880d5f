/*
 * Turns the calculated results of an outdoor athletics championship into report pages: individual
 * results, team rankings, challenges and the association trophy. printResultatsEx runs the
 * calculation, and prepareResultats builds a context for that one print and runs the requested
 * parts in turn. Each part loads its template, refills an in-memory dataset whose index puts the
 * rows in reading order, and adds its pages to the same report. The parts share the context, the
 * name of the current template and the flag telling whether the next pages start a new document,
 * so a part must be prepared before the next one is loaded. While the pages are being made,
 * reportBeforePrint reads the current row and the current template name to hide, colour or reword
 * the components.
 */
#include "sports/athletics/dmPrintAthlePleinAir.h"

#include "core/aGroupes.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uGetTextTools.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "printing/uCotationsImpression.h"
#include "printing/uSponsors.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/rgRelais.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uTourSerieParametres.h"
#include "sports/athletics/rules/rgAlthePleinAirTrophe.h"
#include "sports/athletics/rules/rgAthleNomsEquipes.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirCheckEquipes.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "sports/athletics/rules/rgAthleTourManager.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics/uAthlePleinAirImpression.h"
#include "ui/fDisplayMemo.h"

#include <QColor>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

namespace {

using athlePleinAir::f;
using athlePleinAir::lead;
using athlePleinAir::rangTri;

// Stands for no particular round: texteTour prints no round name for it, and
// addResultatsSecondEssai passes it for the three numeric arguments of manageForEpreuve.
constexpr int TOUS = -9999;

// The constructor registers the three datasets with the report under these names.
const QString DATA_DATASET_NAME = QStringLiteral("frxDBDatasetData");
const QString CHALLENGE_DATASET_NAME = QStringLiteral("frxDBDatasetChallenge");
const QString TROPHE_DATASET_NAME = QStringLiteral("frxDBDatasetTrophe");

// The fields ending in _X are sort and group keys, the others hold what is shown. RELAIS_X is left
// empty on a single competitor's row; reportBeforePrint relies on that to tell such a row from a
// relay's.
const QString RESULTATS_FIELDS = QStringLiteral(
    "ASSOS_X;ASSOS;COMPETITION_X;COMPETITION;TOUR_X;TOUR;MODE_TOUR;SORT_X;RELAIS_X;RELAIS;RELAIS_PLACE;"
    "RELAIS_PERFORMANCE;RELAIS_ELEVES;RELAIS_POINTS;RELAIS_ETAT;RELAIS_VENT;RELAIS_ASSOS;PLACE;DOSSARD;NUMEC;ELEVE;"
    "ASSOCIATION_SIGLE;ASSOCIATION;ASSOCIATION_VILLE;PERF;POINT;ETAT;VENT;IS_RECORDS;IS_RECORDS1;IS_RECORDS2");
// Association first, then competition with its event, then round, then rank. Rows may therefore be
// appended in any order, which lets the second attempts be added after the main loop and still
// fall in their own competition.
const QString RESULTATS_INDEX = QStringLiteral("ASSOS_X;COMPETITION_X;TOUR_X;SORT_X;RELAIS_X");

// The individual and the team parts fill the same dataset with different fields. EQUIPE_CALCUL and
// EQUIPE_CALCUL_OBLIGATOIRE hold "1" or "0" and drive the style of the row in reportBeforePrint.
const QString EQUIPES_FIELDS = QStringLiteral(
    "ASSOS_X;ASSOS;SS_CHP_X;SS_CHP;EQUIPE_X;EQUIPE;EQUIPE_PLACE;EQUIPE_VILLE;EQUIPE_ETB;EQUIPE_CALCUL;"
    "EQUIPE_CALCUL_OBLIGATOIRE;EQUIPE_DEBUG;SORT_X;MEMBRES;COMPET;EPREUVE;PLACE;DOSSARD;NUMEC;ELEVE;ASSOCIATION;"
    "ASSOCIATION_VILLE;PERF;POINT;TOTAL;ETAT;VENT;IS_RECORDS;DEPARTAGE;LEGENDE");
// EQUIPE_X starts with 0 for a ranked team and 1 for an unranked one, so the unranked teams close
// their sub-championship. SORT_X then orders the rows inside a team.
const QString EQUIPES_INDEX = QStringLiteral("ASSOS_X;SS_CHP_X;EQUIPE_X;SORT_X");

// LEVEL and BONUS_X decide the style of a row: BONUS_X is 1 on the jury bonus row, and LEVEL is 2
// on an entry that isMembre refuses.
const QString CHALLENGES_FIELDS =
    QStringLiteral("ASSOS_X;ASSOS;CHALLENGE_X;CHALLENGE;EQUIPE_X;EQUIPE;EQUIPE_PLACE_X;EQUIPE_PLACE;EQUIPE_POINTS;"
                   "ASSOCIATION;ELEVE;NUMEC;DOSSARD;EPREUVE;GROUPE;PERF;POINT;POINT_X;LEVEL;BONUS_X;DEPARTAGE;LEGENDE");
// Inside a team BONUS_X comes before POINT_X: the entries (0) are listed first by falling points
// and the bonus row (1) closes the team, although it is appended first.
const QString CHALLENGES_INDEX = QStringLiteral("ASSOS_X;CHALLENGE_X;EQUIPE_PLACE_X;EQUIPE_X;BONUS_X;POINT_X");

// C, S and L with a digit are the members' columns for runs, jumps and throws, and T their sums.
// The digit is 6 minus the member's rank, so C5 holds the best runner and C1 the fifth.
const QString TROPHES_FIELDS = QStringLiteral(
    "PLACE_X;PLACE;ASSOS_SIGLE;ASSOS_NOM;ASSOS_VILLE;IDENTIFIANT_SORT;EQUIPE_COURSES;EQUIPE_LANCERS;EQUIPE_SAUTS;"
    "EQUIPE_COURSES_BONUS;EQUIPE_LANCERS_BONUS;EQUIPE_SAUTS_BONUS;EQUIPE_RELAIS;POINTS_RELAIS;R1;C1;C2;C3;C4;C5;S1;"
    "S2;S3;S4;S5;L1;L2;L3;L4;L5;T1;T2;T3;T4;T5;POINTS_COURSES;POINTS_LANCERS;POINTS_SAUTS;POINTS");
const QString TROPHES_INDEX = QStringLiteral("PLACE_X");

// Grey marks what does not count in a total, red the cells that verificationRouge finds outside
// their limits.
const QColor COLOR_GRIS(128, 128, 128);
const QColor COLOR_ROUGE(255, 0, 0);

// The leading number of a field's text ("25 pts." is 25); 0 when it has none.
int valeurEntiere(const TMemDataset &ds, const QString &sField)
{
    // Static, so the expression is compiled once although this runs for many components of a page.
    // Leading blanks and a minus sign are accepted; "N.C" or an empty text gives 0, and so does a
    // number too large for an int, since toInt returns 0 when it fails.
    static const QRegularExpression nombre(QStringLiteral("^\\s*(-?\\d+)"));
    const QRegularExpressionMatch m = nombre.match(ds.asString(sField));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool isConcours(const QString &sGroupe)
{
    // Not initialised on purpose of the test below: it is read only after
    // athlePleinAirChallengeGroupe has returned true, so the order of the two conditions matters.
    // A group that function does not recognise is not a field event here.
    enumAthlePleinAirGroupe groupe;
    return athlePleinAirChallengeGroupe(sGroupe, groupe) && (groupe == apag_Sauts || groupe == apag_Lancers);
}

QString texteTour(const TRgAthlePleinAirResultatIndividuelCompetition &c)
{
    // Jumps and throws are titled as one ranking whatever their round, so this test has to come
    // before the one on the round.
    if (isConcours(c.request.groupe))
        return QStringLiteral("Classement");
    if (c.request.tours.tour == TOUS)
        return {};
    return getCurrentChampionnatTourWithEpreuve(c.request.tours.tour, c.request.competition.nom, c.request.epreuve.nom);
}

QString competitionX(const QString &sCompetition, const QString &sEpreuve)
{
    // The competition's key comes before the event's, which keeps the events of one competition
    // next to each other. The main loop and the second attempts both build COMPETITION_X here: a
    // key made differently would split the block in two.
    return getSortCompetitionString(sCompetition) + getSortEpreuveString(sEpreuve);
}

// A results block's title: the competition alone ("BF") would read the same over every event of it.
QString competitionEtEpreuve(const QString &sCompetition, const QString &sEpreuve)
{
    // "BF" with the event "50M" gives "BF - 50M"; without an event the competition's name stands
    // alone, with no trailing dash.
    return sEpreuve.isEmpty() ? sCompetition : sCompetition + QStringLiteral(" - ") + sEpreuve;
}

QString relaisX(int nEquipeId, int nRelaisId)
{
    // The team comes first, so relays of one team that tie on the earlier keys stay together. The
    // result is never empty, which is what marks the row as a relay's for reportBeforePrint.
    return lead(nEquipeId, 5) + lead(nRelaisId, 5);
}

QString relaisAssos(const recCommonResultatParticipantAssociation &a)
{
    return printAssociationSportive(a.sigle, a.nom, a.ville, false, false);
}

// The red of a points-verification cell of that name, when the row breaks its limit.
std::optional<bool> verificationRouge(const QString &name, const TMemDataset &ds)
{
    using C = TAthlePleinAirCheckEquipes;
    // Reads a number out of the current row; a missing or non-numeric text counts as 0.
    const auto v = [&](const QString &field) { return valeurEntiere(ds, field); };
    // True, so red, when the family's total is outside its limits or, in a BM championship, when
    // fewer than two of its events have points. With STV at 25 and STH and STD at 0, remplis is 1
    // and the cell is red even if the total itself is within the limits.
    const auto famille = [&](const QString &total, std::initializer_list<const char *> sousTotaux) {
        const int t = v(total);
        int remplis = 0;
        for (const char *s : sousTotaux)
            remplis += v(QString::fromLatin1(s)) > 0 ? 1 : 0;
        return t < C::getCotationsGroupeMin() || t > C::getCotationsGroupeMax() ||
               (isAthlePleinAir_BM(igCurrentChampionnat) && remplis < 2);
    };
    // The field has the memo's name without its first five characters: "Memo_ENS" reads ENS. A new
    // cell of this kind needs a field named the same way.
    if (isNameOneOf(name, {"Memo_ENS", "Memo_ENL", "Memo_ENC"}))
        return v(name.mid(5)) > C::getParticipationsGroupeMax();
    if (name == QLatin1String("Memo_ENE")) {
        // No participation at all is marked too, not just too many.
        const int n = v(QStringLiteral("ENE"));
        return n > C::getParticipationsMax() || n == 0;
    }
    // Red unless there is exactly one relay and it has at least four members.
    if (name == QLatin1String("Memo_Membre_Relais"))
        return v(QStringLiteral("NB_RELAIS")) != 1 || v(QStringLiteral("NB_MEMBRE_RELAIS")) < 4;
    if (name == QLatin1String("Memo_TENE")) {
        const int n = v(QStringLiteral("TENE"));
        return n < C::getInscriptionsMin() || n > C::getInscriptionsMax();
    }
    // Same naming rule as above: "Memo_STHT" reads STHT. Here there is an upper limit alone, so an
    // event without points is not marked.
    if (isNameOneOf(name, {"Memo_STV", "Memo_STH", "Memo_STD", "Memo_STHT", "Memo_STPE", "Memo_STLG", "Memo_STTS",
                           "Memo_STPD", "Memo_STDS", "Memo_STJA", "Memo_STMA"}))
        return v(name.mid(5)) > C::getCotationsEpreuvesMax();
    if (name == QLatin1String("Memo_TTC"))
        return famille(QStringLiteral("TTC"), {"STV", "STH", "STD"});
    if (name == QLatin1String("Memo_TTS"))
        return famille(QStringLiteral("TTS"), {"STHT", "STPE", "STLG", "STTS"});
    if (name == QLatin1String("Memo_TTL"))
        return famille(QStringLiteral("TTL"), {"STPD", "STDS", "STJA", "STMA"});
    // Not the same as false: no value means the memo is not a verification cell and keeps its
    // fill, while false makes reportBeforePrint reset the fill.
    return std::nullopt;
}

} // namespace

// ---------------------------------------------------------------- free helpers

bool athlePleinAirLibelleHasCategorie(const QString &sLibelle, const QString &sCategorie1, const QString &sCategorie2)
{
    // No category asked for means no filter. The sub-championship test below differs: with two
    // empty categories it accepts nothing.
    if (sCategorie1.isEmpty() && sCategorie2.isEmpty())
        return true;
    // a word of the label, so "4X60M BF" passes as well as "BF 50M"
    const QStringList mots = sLibelle.split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts);
    // Whole words are compared, so "BFBG" matches neither BF nor BG here, whereas the
    // sub-championship test accepts it for both.
    return (!sCategorie1.isEmpty() && mots.contains(sCategorie1)) ||
           (!sCategorie2.isEmpty() && mots.contains(sCategorie2));
}

// The tests on empty categories are needed: QString::contains is true for an empty string, so a
// single empty category would otherwise accept any name.
bool athlePleinAirSousChampionnatHasCategorie(const QString &sNom, const QString &sCategorie1,
                                              const QString &sCategorie2)
{
    // within a word too: "BFBG" names both
    return (!sCategorie1.isEmpty() && sNom.contains(sCategorie1)) ||
           (!sCategorie2.isEmpty() && sNom.contains(sCategorie2));
}

QString athlePleinAirIdentifiantSousChampionnat(int nId, const QString &sNom)
{
    // True when the name contains at least one of the given texts, anywhere in it.
    const auto has = [&](std::initializer_list<const char *> names) {
        return std::any_of(names.begin(), names.end(), [&](const char *n) { return sNom.contains(QLatin1String(n)); });
    };
    QString code = QStringLiteral("000");
    // The names holding both categories have to be tested first. "BGBF" also contains "BF", so
    // with the single tests in front it would get 001 instead of 003. A pair is recognised when
    // its two codes touch or are separated by one space.
    if (has({"BG BF", "BGBF", "BFBG", "BF BG"}))
        code = QStringLiteral("003");
    else if (has({"BF"}))
        code = QStringLiteral("001");
    else if (has({"BG"}))
        code = QStringLiteral("002");
    else if (has({"MGMF", "MG MF", "MFMG", "MF MG"}))
        code = QStringLiteral("006");
    else if (has({"MF"}))
        code = QStringLiteral("004");
    else if (has({"MG"}))
        code = QStringLiteral("005");
    // The category code leads, so sub-championships sort BF, BG, both, then MF, MG, both, with
    // unrecognised names (000) ahead of them. The id follows to keep two sub-championships of the
    // same category in separate groups.
    return code + lead(nId, 8);
}

QString athlePleinAirTourX(int nTour, int nEssai)
{
    // Any round other than the semi-final and the final keeps 00 and sorts first. The attempt is
    // added behind the round, so a second attempt (2) comes after the heats' own results (0) and
    // still before the semi-finals, whose key starts with 01.
    QString tour = QStringLiteral("00");
    if (nTour == COMMON_TOUR_DEMI)
        tour = QStringLiteral("01");
    else if (nTour == COMMON_TOUR_FINALE)
        tour = QStringLiteral("02");
    return tour + lead(nEssai, 2);
}

// ---------------------------------------------------------------- module

struct TDataModulePrintAthlePleinAir::TContexte {
    // These four references are borrowed from the caller of prepareResultats, which releases the
    // context before it returns. Nothing that outlives the print may keep them.
    const TRgAthlePleinAirResultats &calcul;
    TInscriptions &inscriptions;
    TTourSerieParametres &serie;
    TEpreuvesParametres &epreuves;
    // Read once when the print starts, then used for each time correction, so one document cannot
    // mix two settings.
    QString typeMesure;
    // Also holds the already_print marks. They last as long as the context, so a relay printed in
    // one category pass is not printed again for the same round in a later pass, and a new print
    // starts without marks.
    TRgRelaisEtMembres relais;
    std::unique_ptr<TTourManager_AthlePleinAir> tourManager; // made for the second attempts only
    // The pointers lead into the caller's entries, which must not be changed or freed while the
    // print runs.
    QHash<QString, const rAssociation *> associations;       // by numec, the first entry's
    QHash<int, QString> groupes;                             // the events' group names, by event
    // Set by printResultats_Equipe before it writes any row of a sub-championship; setEquipeFields
    // reads it, together with the two texts below, instead of receiving them as arguments.
    recSsChpCalculated sousChampionnat;                      // of the team rows being written
    QString departageEquipe;                                 // what split that team from another of its total
    QString legende;                                         // what the grey rows of that sub-championship are
    // Filled in prepareResultats with the addresses of the calculated teams and challenges, and
    // asked again later with those same addresses. A copy of a team would not be the same key.
    TAthleNomsEquipes nomsEquipes;                           // as the team, challenge and trophy rows call them

    // Null when no entry carries that number, so callers have to test the result before using it.
    const rAssociation *association(const QString &sNumec) const { return associations.value(sNumec, nullptr); }
};

TDataModulePrintAthlePleinAir::TDataModulePrintAthlePleinAir()
{
    // The report gets the addresses of member datasets, so they are registered once and refilled
    // in place for each part rather than replaced.
    report.registerDataSet(DATA_DATASET_NAME, &ClientDataSetData);
    report.registerDataSet(CHALLENGE_DATASET_NAME, &ClientDataSetChallenge);
    report.registerDataSet(TROPHE_DATASET_NAME, &ClientDataSetTrophe);
}

// Defined here and not in the class because TContexte is complete only in this file, and
// destroying the pointer that owns it needs the full type.
TDataModulePrintAthlePleinAir::~TDataModulePrintAthlePleinAir() = default;

TDataModulePrintAthlePleinAir &DataModulePrintAthlePleinAir()
{
    // One instance, made at the first call and shared by all callers. A new print overwrites its
    // datasets, pages and flags, so nothing read from it should be expected to survive the next
    // one.
    static TDataModulePrintAthlePleinAir module;
    return module;
}

QString TDataModulePrintAthlePleinAir::getLibelleSerieOrGroupe(const QString &sCompetition, const QString &sEpreuve)
{
    return athlePleinAir_getLibelleSerieIsGroupe(sCompetition, sEpreuve) ? QStringLiteral("Groupe")
                                                                         : QStringLiteral("Série");
}

QString TDataModulePrintAthlePleinAir::formatPoint(int nPoints, bool bForce)
{
    // Zero is left blank unless forced: (0, false) gives an empty text, (0, true) gives "0 pts."
    // and (25, false) gives "25 pts.". The row builders force it for a non-starter, so that the 0
    // is seen. valeurEntiere reads the number back from this text when a component needs it.
    if (nPoints <= 0 && !bForce)
        return {};
    return QString::number(nPoints) + QStringLiteral(" pts.");
}

bool TDataModulePrintAthlePleinAir::loadPart(const QString &sFileName, bool bRefreshSponsors)
{
    // Recorded before anything is printed, because reportBeforePrint picks its rules by this name:
    // several templates use the same component names, such as "Memo5", for different cells.
    sCurrentFileName = sFileName;
    if (!loadPrintTemplate(sFileName, true, bRefreshSponsors))
        return false;
    // The header is filled again for each part, and before the legend is appended to its
    // FOOTER_LINE. In the opposite order the legend would be written to a header about to be
    // refilled.
    createAndFillChampionnatHeader(ClientDataSetHeader);
    // the results mark a jump or a throw of a final "(F)": the legend says what it means
    if (sFileName == ATHLE_PLEIN_AIR_RESULTATS_PRINT_FILENAME ||
        sFileName == ATHLE_PLEIN_AIR_RESULTATS_EQUIPES_PRINT_FILENAME) {
        TMemDataset &h = ClientDataSetHeader;
        // Moves to the first row, and the eof test then skips a header that has none, where there
        // would be no row to write to.
        h.first();
        if (!h.eof())
            h.setValue(QStringLiteral("FOOTER_LINE"),
                       h.asString(QStringLiteral("FOOTER_LINE")) + ATHLE_PLEIN_AIR_LEGENDE_FINALE);
    }
    return true;
}

void TDataModulePrintAthlePleinAir::preparePart(const TMemDataset &ds)
{
    // A part without rows adds no page and leaves FClear as it is. If the individual part is empty
    // and the team part is not, the team part is therefore the one that starts the document.
    if (ds.isEmpty())
        return;
    // The first part with rows passes true; the following ones pass false, so their pages are
    // added behind instead of replacing the earlier ones. The rows must be complete by now,
    // because the next part refills the dataset.
    report.prepareReport(FClear);
    FClear = false;
}

QString TDataModulePrintAthlePleinAir::texteVent(int nCompetitionId, int nEpreuveId, int nJournee, int nTour,
                                                 int nSerie, const QString &sAnemometrie) const
{
    // The stored wind is handed over as a function, not as a value: the lookup in the heat's
    // parameters runs only if athleVentDuTour calls it. The context must exist, so this is usable
    // during a print only.
    return athleVentDuTour(sAnemometrie, [&] {
        return FContexte->serie.getValue(nCompetitionId, nEpreuveId, nJournee, nTour, nSerie, QStringLiteral("VENT"));
    });
}

QString TDataModulePrintAthlePleinAir::textePerformance(int nPerformance, const QString &sCompetition,
                                                        const QString &sEpreuve) const
{
    // No performance gives an empty text rather than a zero time or distance.
    if (nPerformance <= 0)
        return {};
    // The correction for the way of timing is made here, so callers pass the raw value. Passing
    // one that has already been corrected would apply it twice.
    return TRgAthlePleinAir::convertIntegerToDisplay(
        TRgAthlePleinAir::adjustToPerformanceElectrique(nPerformance, sCompetition, FContexte->typeMesure, sEpreuve),
        sCompetition, sEpreuve);
}

void TDataModulePrintAthlePleinAir::setAssosFields(TMemDataset &ds, const QString &sSigle, const QString &sNumec,
                                                   const QString &sNom, const QString &sVille)
{
    // Without grouping the key is empty on the rows, which puts them in a single group and makes
    // reportBeforePrint hide the association's header. ASSOS is filled in both cases, since it is
    // the key that decides.
    ds.setValue(f("ASSOS_X"), bGroupByAssociationSportive ? printAssociationSportiveX(sSigle, sNumec) : QString());
    ds.setValue(f("ASSOS"), printGroupAssociationSportive(sSigle, sNom, sVille));
}

// ---------------------------------------------------------------- the results print

void TDataModulePrintAthlePleinAir::printResultats(TInscriptions &iInscriptions, TTourSerieParametres &params_serie,
                                                   TEpreuvesParametres &params_epreuve, bool bGroupByAssosciation)
{
    printResultatsEx(iInscriptions, params_serie, params_epreuve, bGroupByAssosciation, true, true, true, true);
}

void TDataModulePrintAthlePleinAir::printResultatsEx(TInscriptions &iInscriptions, TTourSerieParametres &params_serie,
                                                     TEpreuvesParametres &params_epreuve, bool bGroupByAssosciation,
                                                     bool bPrintindividuel, bool bPrintEquipe, bool bPrintChallenge,
                                                     bool bPrintTrophe)
{
    // The individual part looks up qualifiers, minima and records in these parameters, so they are
    // made ready before the calculation and the parts run.
    params_epreuve.initialiseCurrentChampionnat();
    TRgAthlePleinAirResultatsFeedback feedback;
    TRgAthlePleinAirResultats calcul;
    // The calculation is local: it outlives prepareResultats, which holds a reference to it, and
    // ends with this method. The feedback gathered here is shown last, once the report or the
    // message has been dealt with.
    calcul.calculateResultatsForAssociation(iInscriptions, QString(), &feedback, bPrintEquipe);
    prepareResultats(calcul, iInscriptions, params_serie, params_epreuve, bGroupByAssosciation,
                     {bPrintindividuel, bPrintEquipe, bPrintChallenge, bPrintTrophe});
    // Applies to a team print without the individual results. Challenge or trophy rows in the
    // prepared pages are enough to make dataRows non-zero, and then the report is displayed as
    // usual.
    if (bPrintEquipe && !bPrintindividuel && report.preparedPages().dataRows == 0) {
        // an empty team print says why there is no team, not only that there is nothing to print
        QVector<const TInscription *> entries;
        for (int i = 0; i < iInscriptions.count(); ++i)
            entries << iInscriptions.item(i);
        MessageDlg(aucuneEquipeFormeeMessage(entries, associationsText(entries), QStringLiteral("imprimez à nouveau")),
                   mtInformation, {mbOK});
    } else {
        displayPreparedReport(report);
    }
    displayFeedback(feedback, isAthlePleinAir_BM(igCurrentChampionnat));
}

void TDataModulePrintAthlePleinAir::prepareResultats(const TRgAthlePleinAirResultats &calcul,
                                                     TInscriptions &iInscriptions, TTourSerieParametres &params_serie,
                                                     TEpreuvesParametres &params_epreuve, bool bGroupByAssosciation,
                                                     const TAthlePleinAirPartiesResultats &parties)
{
    // Builds the pages without displaying them; the caller does that. The flag is kept in the
    // module because reportBeforePrint needs it too, while the pages are being made.
    bGroupByAssociationSportive = bGroupByAssosciation;
    // The values follow the order of TContexte's fields. A field added or moved there must be
    // added or moved here, or a value would initialise the wrong one.
    FContexte.reset(new TContexte{calcul,
                                  iInscriptions,
                                  params_serie,
                                  params_epreuve,
                                  igCurrentChampionnat.getParamTypeMesure(),
                                  {},
                                  nullptr,
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {}});
    // the context points to the caller's objects: never kept past this print, even when a part raises
    const auto fin = qScopeGuard([this] { FContexte.reset(); });
    // Has to run before the first part: both the relay results and the second attempts fetch their
    // members' lists from this object.
    FContexte->relais.dispatchInscriptions(iInscriptions);
    for (const auto &ps : calcul.equipes.sous_championnats) {
        // Ranked and unranked teams are both registered, because setEquipeFields asks for the name
        // of either kind.
        for (const auto *liste : {&ps->equipes.list, &ps->non_classees})
            for (int i = 0; i < liste->count(); ++i) {
                const TRgAthlePleinAirResultatEquipe &e = *liste->object(i);
                // The association found by the calculation comes first, the one declared on the
                // team serves when the former has no sigle. addEquipeRelais makes the same choice
                // with the number.
                const QString sigle = e.association.sigle.isEmpty() ? e.equipe.association.sigle : e.association.sigle;
                FContexte->nomsEquipes.add(&e, e.equipe.nom, e.equipe.is_auto, sigle, ps->request.nom);
            }
    }
    // The challenge teams are registered under their own addresses, separately from the ranked
    // teams, even when both have the same name. The challenge rows look them up by that address.
    for (const auto *liste : {&calcul.challenges.courses, &calcul.challenges.sauts, &calcul.challenges.lancers})
        for (const auto &[cle, c] : *liste)
            FContexte->nomsEquipes.add(c.get(), c->data.equipe.nom, c->data.equipe.auto_, c->data.association.sigle);
    for (int i = 0; i < iInscriptions.count(); ++i) {
        const rAssociation &a = iInscriptions.item(i)->data.eleve.association;
        // The first entry met for a number wins; later ones are ignored even if their name or town
        // is written differently, so an association reads the same throughout the team rows that
        // use this lookup.
        if (!FContexte->associations.contains(a.numec))
            FContexte->associations.insert(a.numec, &a);
    }
    initialiseSponsorsListCurrentChampionnat();
    // The pages of the previous print are dropped now rather than left to the first preparePart:
    // if no part has rows, prepareReport is not called and those old pages would be displayed, and
    // counted in dataRows.
    report.preparedPages().clear();
    FClear = true;

    if (isAthlePleinAir_BM(igCurrentChampionnat)) {
        // Each pair gets its individual results followed by its teams, so the document reads BF
        // and BG completely before MF and MG.
        const std::pair<QString, QString> passes[] = {{QStringLiteral("BF"), QStringLiteral("BG")},
                                                      {QStringLiteral("MF"), QStringLiteral("MG")}};
        for (const auto &[c1, c2] : passes) {
            if (parties.individuel)
                printResultats_Individuel(
                    [&](const QString &sLibelle) { return athlePleinAirLibelleHasCategorie(sLibelle, c1, c2); });
            if (parties.equipe)
                printResultats_Equipe(
                    [&](const QString &sNom) { return athlePleinAirSousChampionnatHasCategorie(sNom, c1, c2); });
        }
        // a competition or a sub-championship whose name names none of the four categories (an organiser
        // names them freely) is printed after them, never left out
        const auto autre = [&](const auto &hasCategorie) {
            // Makes the opposite filter from either category test: a name passes when neither pair
            // accepts it. The same wrapper serves competitions, matched by whole words, and
            // sub-championships, matched inside words.
            return [&](const QString &sNom) {
                return std::none_of(std::begin(passes), std::end(passes),
                                    [&](const auto &c) { return hasCategorie(sNom, c.first, c.second); });
            };
        };
        // Each of the two keeps the matching rule of the passes above. With the wrong one, "BFBG"
        // would count as unnamed although its teams have already been printed.
        const auto autreCompetition = autre(athlePleinAirLibelleHasCategorie);
        const auto autreSousChampionnat = autre(athlePleinAirSousChampionnatHasCategorie);
        const auto &competitions = calcul.individuels.competitions;
        // Checked first, so that the template is not loaded and the dataset not rebuilt when no
        // calculated competition is left over.
        if (parties.individuel && std::any_of(competitions.begin(), competitions.end(), [&](const auto &c) {
                return autreCompetition(c->request.competition.nom);
            }))
            printResultats_Individuel(autreCompetition);
        const auto &sousChampionnats = calcul.equipes.sous_championnats;
        if (parties.equipe && std::any_of(sousChampionnats.begin(), sousChampionnats.end(),
                                          [&](const auto &s) { return autreSousChampionnat(s->request.nom); }))
            printResultats_Equipe(autreSousChampionnat);
    } else {
        // Other championships are not split by category: one pass accepts whatever was calculated.
        if (parties.individuel)
            printResultats_Individuel([](const QString &) { return true; });
        if (parties.equipe)
            printResultats_Equipe([](const QString &) { return true; });
    }
    // Challenges and trophy come after the categories and are run once, not once per pair. They
    // are independent of each other: the trophy works from the calculation, not from the challenge
    // rows.
    if (AthlePleinAirHaveChallenges()) {
        if (parties.challenge)
            printResultats_Challenge();
        if (parties.trophe)
            printTrophes();
    }
}

void TDataModulePrintAthlePleinAir::displayFeedback(TRgAthlePleinAirResultatsFeedback &feedback, bool bBM)
{
    if (!feedback.haveLogs())
        return;
    if (!feedback.slWarning.isEmpty()) {
        // The warnings are appended to the error list itself, under a line of 75 dashes and a
        // title, because no window below has a place for them. The feedback is changed by this, so
        // showing it a second time would repeat them.
        feedback.slError << QString(75, QLatin1Char('-'))
                         << QStringLiteral("Liste des cotations non utilisé dans les équipes : ");
        feedback.slError << feedback.slWarning;
    }
    // A BM championship shows the error list alone; the others also get the successes and the
    // challenge list.
    if (bBM)
        TFormDisplayMemo::displayWithTitle(ATHLE_PLEIN_AIR_FEEDBACK_PREFIX, QStringLiteral("Pointages erreurs"),
                                           feedback.slError, true);
    else
        TFormDisplayMemo::displayTriple(ATHLE_PLEIN_AIR_FEEDBACK_PREFIX, feedback.slSuccess, feedback.slError,
                                        feedback.slCurrent, QStringLiteral("Pointages succès Critérium"),
                                        QStringLiteral("Pointages erreurs Critérium"),
                                        QStringLiteral("Pointages challenges"), 1, false);
}

// ---------------------------------------------------------------- individual results

void TDataModulePrintAthlePleinAir::printResultats_Individuel(const TFiltreCompetition &filtre)
{
    // A template that cannot be loaded skips this part; the other parts of the print still run.
    if (!loadPart(ATHLE_PLEIN_AIR_RESULTATS_PRINT_FILENAME, false))
        return;
    TMemDataset &ds = ClientDataSetData;
    // Gives the shared dataset this part's fields and index. The rows of the part before must have
    // gone through preparePart already.
    initClientDatasetFieldDefs(ds, RESULTATS_FIELDS, RESULTATS_INDEX);
    TContexte &x = *FContexte;
    const bool debug = igSession.mode_debug;

    for (const auto &pc : x.calcul.individuels.competitions) {
        const TRgAthlePleinAirResultatIndividuelCompetition &c = *pc;
        const auto &rq = c.request;
        if (!filtre(rq.competition.nom))
            continue;
        const bool isTime = TRgAthlePleinAir::getTypePerformance(rq.groupe) == tp_Chrono;
        // May be null when the event has no parameters; the numbers of qualifiers then count as 0
        // in the round's description.
        const auto *pe = x.epreuves.getCompetition(rq.competition.id, rq.epreuve.id);
        const QString modeTour =
            competitionNombreTourToStr(rq.tours.mode, pe ? pe->parametres.qualifies.demi : 0,
                                       pe ? pe->parametres.qualifies.finale : 0, rq.competition.nom, rq.epreuve.nom);
        // Opens a row and fills what relays and single competitors have in common. The caller
        // completes the row and must post it.
        const auto commun = [&] {
            ds.append();
            ds.setValue(f("COMPETITION_X"), competitionX(rq.competition.nom, rq.epreuve.nom));
            ds.setValue(f("COMPETITION"), competitionEtEpreuve(rq.competition.nom, rq.epreuve.nom));
            ds.setValue(f("TOUR_X"), athlePleinAirTourX(rq.tours.tour, 0));
            ds.setValue(f("TOUR"), texteTour(c));
            ds.setValue(f("MODE_TOUR"), modeTour);
        };
        // The corrected value is for comparing with minima and records. The printed text starts
        // from the raw value instead, as textePerformance makes the same correction itself.
        const auto corrigee = [&](int nPerformance) {
            return TRgAthlePleinAir::adjustToPerformanceElectrique(nPerformance, rq.competition.nom, x.typeMesure,
                                                                   rq.epreuve.nom);
        };
        if (rq.competition.is_relais) {
            for (int i = 0; i < c.relais.count(); ++i) {
                const TRgAthlePleinAirResultatIndividuelCompetitionRelais &r = *c.relais.object(i);
                // An id below 1 is no actual relay, so there would be no members' list to fetch.
                if (r.relais.id < 1)
                    continue;
                // The round and the day are part of the lookup, so a relay that ran a heat and a
                // final gets a row in each.
                TRgMembresPourUnRelais *liste = x.relais.getRelaisWithData(
                    rq.competition.id, rq.epreuve.id, r.relais.id, rq.tours.tour, rq.journee.numero);
                if (liste->already_print)
                    continue;
                // Marked before the test on the members, so a relay found empty is not examined
                // again either.
                liste->already_print = true;
                if (r.membres.empty())
                    continue;
                // The first member stands for the whole relay: the association, the place in the
                // sort key and the heat used for the wind come from that entry. The test above
                // guarantees that there is one.
                const auto &m = *r.membres.front().second;
                // A relay with a state, such as a non-starter, is treated as correct, so its state
                // is shown instead of a faulty line-up. An incorrect one sorts last, shows no
                // place and gets 1 point in place of its calculated points.
                const bool correct = r.etat != 0 || r.is_correct;
                const int perf = corrigee(r.performance.value);
                commun();
                setAssosFields(ds, m.association.sigle, m.association.numec, m.association.nom, m.association.ville);
                // The first digit outweighs the place: an incorrect relay placed 1 still comes
                // after a correct one placed 8.
                ds.setValue(f("SORT_X"), (correct ? QStringLiteral("0") : QStringLiteral("1")) +
                                             lead(rangTri(r.place), 3) + lead(m.relais.position, 3));
                ds.setValue(f("RELAIS_X"), relaisX(r.equipe.id, r.relais.id));
                ds.setValue(f("RELAIS"), r.relais.nom);
                ds.setValue(f("RELAIS_ELEVES"), liste->getMembresText());
                QString texte = textePerformance(r.performance.value, rq.competition.nom, rq.epreuve.nom);
                if (r.performance.finale)
                    texte += QStringLiteral(" (F)");
                texte += QLatin1Char(' ') + r.performance.tentative;
                ds.setValue(f("RELAIS_PERFORMANCE"), correct ? texte : getTextTools_formatRelaisIncorrect(texte));
                // A non-starter always has a state, hence counts as correct: the calculated points
                // are shown, even when they are 0. An incorrect relay reads "1 pts.".
                ds.setValue(f("RELAIS_POINTS"),
                            formatPoint(correct ? r.performance.points : 1, r.etat == PARTICIPANT_ETAT_NON_PARTANT));
                ds.setValue(f("RELAIS_ETAT"), printQualifieAndMinima(rq.competition.id, rq.epreuve.id, perf, r.etat, 0,
                                                                     r.performance.qualifie, x.epreuves));
                ds.setValue(f("RELAIS_PLACE"), correct ? printNullValue(r.place) : QString());
                ds.setValue(f("RELAIS_VENT"),
                            texteVent(rq.competition.id, rq.epreuve.id, rq.journee.numero, m.performance.tour,
                                      m.performance.serie, m.performance.anemometrie));
                ds.setValue(f("RELAIS_ASSOS"), relaisAssos(m.association));
                // Debug sessions only: tags a relay whose first member has no individual result.
                if (debug && !m.resultat_individuel)
                    ds.setValue(f("ETAT"), QStringLiteral("(Eqp)"));
                ds.setValue(f("IS_RECORDS"),
                            isRecords(rq.competition.id, rq.epreuve.id, perf, r.etat, isTime, x.epreuves));
                ds.post();
            }
        } else {
            for (int i = 0; i < c.participants.count(); ++i) {
                const TRgAthlePleinAirResultatIndividuelCompetitionParticipant &p = *c.participants.object(i);
                const int perf = corrigee(p.performance.value);
                const int points = p.performance.points;
                commun();
                setAssosFields(ds, p.association.sigle, p.association.numec, p.association.nom, p.association.ville);
                // Place first, then 999 minus the points so that more points come first, then the
                // state. At the same place, 60 points give 939 and come before 50 points, which
                // give 949. Points above 999 would break the three-character width this order
                // depends on.
                ds.setValue(f("SORT_X"), lead(rangTri(p.place), 3) + lead(999 - points, 3) + lead(p.etat, 3));
                ds.setValue(f("PLACE"), printNullValue(p.place));
                ds.setValue(f("DOSSARD"), printDossard(p.dossard));
                ds.setValue(f("NUMEC"), p.eleve.numec);
                ds.setValue(f("ELEVE"), p.eleve.nom + QLatin1Char(' ') + p.eleve.prenom);
                ds.setValue(f("ASSOCIATION_SIGLE"), p.association.sigle);
                ds.setValue(f("ASSOCIATION"), p.association.nom + QLatin1Char(' ') + p.association.ville);
                QString texte = textePerformance(p.performance.value, rq.competition.nom, rq.epreuve.nom);
                if (p.performance.finale)
                    texte += QStringLiteral(" (F)");
                ds.setValue(f("PERF"), texte);
                // Forced for a non-starter, who reads "0 pts." where another competitor without
                // points has a blank.
                ds.setValue(f("POINT"), formatPoint(points, p.etat == PARTICIPANT_ETAT_NON_PARTANT));
                ds.setValue(f("VENT"), texteVent(rq.competition.id, rq.epreuve.id, rq.journee.numero,
                                                 p.performance.tour, p.performance.serie, p.performance.anemometrie));
                QString etat = printQualifieAndMinima(rq.competition.id, rq.epreuve.id, perf, p.etat, 0,
                                                      p.performance.qualifie, x.epreuves);
                // Debug sessions only: added behind the real state, which stays readable.
                if (debug && !p.resultat_individuel)
                    etat += QStringLiteral("[Eqp]");
                ds.setValue(f("ETAT"), etat);
                ds.setValue(f("IS_RECORDS"),
                            isRecords(rq.competition.id, rq.epreuve.id, perf, p.etat, isTime, x.epreuves));
                ds.post();
            }
        }
    }
    // Must come before preparePart: the second attempts go into the same dataset, and the index
    // files them under their competition, just after the heats. It takes the same filter, so they
    // follow the right category pass.
    addResultatsSecondEssai(filtre);
    preparePart(ds);
}

void TDataModulePrintAthlePleinAir::addResultatsSecondEssai(const TFiltreCompetition &filtre)
{
    TContexte &x = *FContexte;
    TMemDataset &ds = ClientDataSetData;
    // A relay has one entry per member. The first entry met stands for the relay and the others
    // are skipped. The set belongs to this call, so each category pass starts with an empty one.
    QSet<int> vus;
    for (int i = 0; i < x.inscriptions.count(); ++i) {
        const TInscription &inscription = *x.inscriptions.item(i);
        const rInscription &d = inscription.data;
        if (!d.competition.is_relais || d.relais.id < 1 || vus.contains(d.relais.id))
            continue;
        vus.insert(d.relais.id);
        if (!filtre(d.competition.libelle))
            continue;
        const recInscriptionTourValues &serie = d.tours.serie;
        // Leaves out a non-starter of the second attempt, a second attempt with neither a
        // performance nor a state, and a relay that has a performance in a later round. A second
        // attempt with no performance but another state still gets its row.
        if (serie.etat_2 == PARTICIPANT_ETAT_NON_PARTANT || (serie.performance_2 <= 0 && serie.etat_2 == 0) ||
            d.tours.demi.performance > 0 || d.tours.finale.performance > 0)
            continue;
        // the calculation's qualified lists serve when it made them
        TTourManager_AthlePleinAir *manager = x.calcul.tour_manager.get();
        // Building one goes through the entries, so it is done when a relay first needs it and
        // kept in the context: the second category pass finds it there.
        if (!manager) {
            if (!x.tourManager) {
                x.tourManager = std::make_unique<TTourManager_AthlePleinAir>();
                x.tourManager->manageForEpreuve(x.inscriptions, TOUS, TOUS, TOUS);
            }
            manager = x.tourManager.get();
        }
        // A qualified relay is left out even if its semi-final or final has not been run yet,
        // which the performances tested above cannot tell.
        const enumTourManager niveau = manager->getNiveauQualification(
            TTourManagerBase::getIdentifiantInscription(inscription), d.competition.id, d.journee.numero, d.epreuve.id);
        if (niveau == tm_demi || niveau == tm_finale)
            continue;
        // Same rule as for the first results: a state makes the relay count as correct, otherwise
        // its line-up is checked.
        const bool correct = serie.etat_2 != 0 || athlePleinAirIsCorrectRelais(x.inscriptions, inscription);
        const QString &comp = d.competition.libelle;
        const QString &ep = d.epreuve.libelle;
        const rAssociation &a = d.eleve.association;
        TRgMembresPourUnRelais *liste = x.relais.getRelaisWithData(d.competition.id, d.epreuve.id, d.relais.id,
                                                                   COMMON_TOUR_SERIE, d.journee.numero);
        ds.append();
        setAssosFields(ds, a.sigle, a.numec, a.nom, a.ville);
        ds.setValue(f("COMPETITION_X"), competitionX(comp, ep));
        ds.setValue(f("COMPETITION"), competitionEtEpreuve(comp, ep));
        // Attempt 2 of the heats gives this block its own key between the heats and the
        // semi-finals, and so its own title.
        ds.setValue(f("TOUR_X"), athlePleinAirTourX(COMMON_TOUR_SERIE, 2));
        ds.setValue(f("TOUR"), QStringLiteral("2ème essai"));
        ds.setValue(f("RELAIS_X"), relaisX(d.equipe.id, d.relais.id));
        // The team's name is added when there is one, with no dangling dash otherwise.
        ds.setValue(f("RELAIS"),
                    d.relais.nom + (d.equipe.nom.isEmpty() ? QString() : QStringLiteral(" - ") + d.equipe.nom));
        ds.setValue(f("RELAIS_ELEVES"), liste->getMembresText());
        const QString texte = textePerformance(serie.performance_2, comp, ep);
        ds.setValue(f("RELAIS_PERFORMANCE"), correct ? texte : getTextTools_formatRelaisIncorrect(texte));
        ds.setValue(f("RELAIS_POINTS"),
                    formatPoint(correct ? serie.points_2 : 1, serie.etat_2 == PARTICIPANT_ETAT_NON_PARTANT));
        const int perf = TRgAthlePleinAir::adjustToPerformanceElectrique(serie.performance_2, comp, x.typeMesure, ep);
        ds.setValue(f("RELAIS_ETAT"), printQualifieAndMinima(d.competition.id, d.epreuve.id, perf, serie.etat_2, 0,
                                                             serie.qualifie, x.epreuves));
        // Second attempts are listed for information and carry no place; the sort key below orders
        // them by performance.
        ds.setValue(f("RELAIS_PLACE"), QStringLiteral("N.C"));
        ds.setValue(f("RELAIS_ASSOS"), printAssociationSportive(a.sigle, a.nom, a.ville, false, false));
        // State first, then the raw performance with the smallest first. Without a performance the
        // key ends in 99999999, so the relay closes the list of its state. With the same state,
        // 5210 comes before 5300, and both come before a missing one.
        ds.setValue(f("SORT_X"),
                    QStringLiteral("0") + lead(serie.etat_2, 1) +
                        (serie.performance_2 > 0 ? lead(serie.performance_2, 8) : QStringLiteral("99999999")));
        const bool isTime = TRgAthlePleinAir::getTypePerformance(d.groupes) == tp_Chrono;
        ds.setValue(f("IS_RECORDS"),
                    isRecords(d.competition.id, d.epreuve.id, serie.performance_2, serie.etat_2, isTime, x.epreuves));
        ds.post();
    }
}

// ---------------------------------------------------------------- team results

void TDataModulePrintAthlePleinAir::setEquipeFields(const TRgAthlePleinAirResultatEquipe &e, bool bNonClassee,
                                                    bool bComplet)
{
    TMemDataset &ds = ClientDataSetData;
    // The leading digit sends unranked teams behind the ranked ones of their sub-championship,
    // whatever their identifier.
    ds.setValue(f("EQUIPE_X"), (bNonClassee ? QStringLiteral("1") : QStringLiteral("0")) + e.getIdentifiant());
    ds.setValue(f("EQUIPE"), FContexte->nomsEquipes.nom(&e, e.equipe.nom));
    ds.setValue(f("EQUIPE_PLACE"), bNonClassee ? QStringLiteral("N.C") : QString::number(e.place));
    // Taken from the context, so printResultats_Equipe must have set the sub-championship before
    // the first row. Both the id and the name go into the key.
    const recSsChpCalculated ss = FContexte->sousChampionnat;
    ds.setValue(f("SS_CHP_X"), athlePleinAirIdentifiantSousChampionnat(ss.id, ss.nom));
    ds.setValue(f("DEPARTAGE"), bNonClassee ? QString() : FContexte->departageEquipe);
    ds.setValue(f("LEGENDE"), FContexte->legende);
    // The relay members' line and the bonus row stop here: they belong to the team's group through
    // the keys above but do not repeat its association or total.
    if (!bComplet)
        return;
    ds.setValue(f("SS_CHP"), ss.nom);
    ds.setValue(f("EQUIPE_ETB"), e.getAssociationNom(true));
    ds.setValue(f("EQUIPE_VILLE"), e.getAssociationVille(true));
    // An unranked team shows no total, as its rows are listed without adding up to a ranking.
    ds.setValue(f("TOTAL"), bNonClassee ? QString() : formatPoint(e.getTotal(), false));
}

void TDataModulePrintAthlePleinAir::addEquipeParticipant(
    const TRgAthlePleinAirResultatEquipe &e, const TRgAthlePleinAirResultatIndividuelCompetitionParticipant &p,
    bool bNonClassee)
{
    TContexte &x = *FContexte;
    TMemDataset &ds = ClientDataSetData;
    const auto &perf = p.performance;
    ds.append();
    setAssosFields(ds, p.association.sigle, p.association.numec, p.association.nom, p.association.ville);
    setEquipeFields(e, bNonClassee, true);
    // Debug sessions only. Written after setEquipeFields, which has just set the plain name, so
    // the order of the two matters.
    if (igSession.mode_debug && e.equipe.flag_bonus == 1)
        ds.setValue(f("EQUIPE"),
                    QStringLiteral("***") + FContexte->nomsEquipes.nom(&e, e.equipe.nom) + QStringLiteral("***"));
    // Compulsory results first, then those counted in the total, then by falling points: 45 points
    // give 100 - 45 = 55 and come before 30 points, which give 70. The key assumes at most 100
    // points. The last 0 gives it the same shape as a relay's key.
    ds.setValue(f("SORT_X"), (p.cotation_obligatoire ? QStringLiteral("0") : QStringLiteral("1")) +
                                 (p.used_to_calcul_equipe ? QStringLiteral("0") : QStringLiteral("1")) +
                                 lead(100 - perf.points, 3) + QStringLiteral("0"));
    ds.setValue(f("COMPET"), perf.competition.nom);
    ds.setValue(f("EPREUVE"), perf.competition.nom + QStringLiteral(" (") + perf.groupe + QLatin1Char(')'));
    ds.setValue(f("PLACE"), printNullValue(p.place));
    ds.setValue(f("DOSSARD"), printDossard(p.dossard));
    ds.setValue(f("NUMEC"), p.eleve.numec);
    ds.setValue(f("ELEVE"), p.eleve.nom + QLatin1Char(' ') + p.eleve.prenom);
    ds.setValue(f("ASSOCIATION"), p.association.sigle);
    ds.setValue(f("ASSOCIATION_VILLE"), p.association.ville);
    QString texte = textePerformance(perf.value, perf.competition.nom, perf.epreuve.nom);
    if (perf.finale)
        texte += QStringLiteral(" (F)");
    ds.setValue(f("PERF"), texte);
    ds.setValue(f("POINT"), formatPoint(perf.points, p.etat == PARTICIPANT_ETAT_NON_PARTANT));
    // The qualification comes first and the state is added behind a dash when there is one, so a
    // qualified competitor with a state shows both.
    QString etat = isQualified(perf.qualifie, QString());
    if (p.etat != 0)
        etat += QStringLiteral(" - ") + getParticipantEtat(p.etat, true);
    ds.setValue(f("ETAT"), etat);
    ds.setValue(f("VENT"), texteVent(perf.competition.id, perf.epreuve.id, perf.journee.numero, perf.tour, perf.serie,
                                     perf.anemometrie));
    const bool isTime = TRgAthlePleinAir::getTypePerformance(perf.groupe) == tp_Chrono;
    ds.setValue(f("IS_RECORDS"),
                isRecords(perf.competition.id, perf.epreuve.id, perf.value, p.etat, isTime, x.epreuves));
    // A "0" here is what makes reportBeforePrint draw the row in grey, as a performance left out
    // of the total.
    ds.setValue(f("EQUIPE_CALCUL"), p.used_to_calcul_equipe ? QStringLiteral("1") : QStringLiteral("0"));
    ds.setValue(f("EQUIPE_CALCUL_OBLIGATOIRE"), p.cotation_obligatoire ? QStringLiteral("1") : QStringLiteral("0"));
    ds.post();
}

void TDataModulePrintAthlePleinAir::addEquipeRelais(const TRgAthlePleinAirResultatEquipe &e,
                                                    const TRgAthlePleinAirResultatIndividuelCompetitionRelais &r,
                                                    bool bNonClassee)
{
    TContexte &x = *FContexte;
    TMemDataset &ds = ClientDataSetData;
    const auto &perf = r.performance;
    // A relay's two rows share one flag: a ranked team's relay is shown as counted and compulsory,
    // an unranked team's is greyed.
    const QString calcul = bNonClassee ? QStringLiteral("0") : QStringLiteral("1");
    const QString numec = e.association.numec.isEmpty() ? e.equipe.association.numec : e.association.numec;
    // Null when no entry has that number: the association's fields then stay empty, and the relay
    // is still printed.
    const rAssociation *a = x.association(numec);
    const auto assos = [&] {
        if (a)
            setAssosFields(ds, a->sigle, a->numec, a->nom, a->ville);
    };
    // A relay takes two rows, its result and then its members, both built from the same keys.
    ds.append();
    assos();
    setEquipeFields(e, bNonClassee, true);
    // The last digit is 0 here and 1 on the members' row, which places the result above the names.
    // The leading 00 puts the relay among the compulsory, counted rows.
    ds.setValue(f("SORT_X"), QStringLiteral("00") + lead(perf.points, 3) + QStringLiteral("0"));
    ds.setValue(f("COMPET"), perf.competition.nom);
    ds.setValue(f("EPREUVE"), perf.competition.nom + QStringLiteral(" (") + perf.groupe + QLatin1Char(')'));
    ds.setValue(f("PLACE"), printNullValue(r.place));
    ds.setValue(f("ELEVE"), r.relais.nom);
    ds.setValue(f("ASSOCIATION"), r.association.sigle);
    ds.setValue(f("ASSOCIATION_VILLE"), r.association.ville);
    QString texte = textePerformance(perf.value, perf.competition.nom, perf.epreuve.nom);
    if (perf.finale)
        texte += QStringLiteral(" (F)");
    if (!perf.tentative.isEmpty())
        texte += QStringLiteral(" (") + perf.tentative + QLatin1Char(')');
    ds.setValue(f("PERF"), texte);
    ds.setValue(f("POINT"), formatPoint(perf.points, r.etat == PARTICIPANT_ETAT_NON_PARTANT));
    ds.setValue(f("ETAT"), printEtat(r.etat));
    ds.setValue(f("VENT"),
                texteVent(perf.competition.id, perf.epreuve.id, perf.journee.numero, perf.tour, perf.serie, QString()));
    const bool isTime = TRgAthlePleinAir::getTypePerformance(perf.groupe) == tp_Chrono;
    ds.setValue(f("IS_RECORDS"),
                isRecords(perf.competition.id, perf.epreuve.id, perf.value, r.etat, isTime, x.epreuves));
    ds.setValue(f("EQUIPE_CALCUL"), calcul);
    ds.setValue(f("EQUIPE_CALCUL_OBLIGATOIRE"), calcul);
    ds.post();

    ds.append();
    // The key has to equal that of the row above, or the members would land in another
    // association's group. The displayed name is not repeated.
    if (a)
        ds.setValue(f("ASSOS_X"),
                    bGroupByAssociationSportive ? printAssociationSportiveX(a->sigle, a->numec) : QString());
    setEquipeFields(e, bNonClassee, false);
    ds.setValue(f("SORT_X"), QStringLiteral("00") + lead(perf.points, 3) + QStringLiteral("1"));
    // The names go into MEMBRES, a field no other row of this part fills.
    ds.setValue(f("MEMBRES"), r.getMembres());
    ds.setValue(f("EQUIPE_CALCUL"), calcul);
    ds.setValue(f("EQUIPE_CALCUL_OBLIGATOIRE"), calcul);
    ds.post();
}

void TDataModulePrintAthlePleinAir::addEquipeBonus(const TRgAthlePleinAirResultatEquipe &e, bool bNonClassee)
{
    TMemDataset &ds = ClientDataSetData;
    ds.append();
    if (const rAssociation *a = FContexte->association(e.equipe.association.numec))
        setAssosFields(ds, a->sigle, a->numec, a->nom, a->ville);
    setEquipeFields(e, bNonClassee, false);
    // Set by hand because setEquipeFields, called without its complete part, does not write the
    // sub-championship's name.
    ds.setValue(f("SS_CHP"), FContexte->sousChampionnat.nom);
    // Blanks the name and the place that setEquipeFields has just written, so these lines must
    // stay after that call. The keys remain, which keeps the row in its team.
    ds.setValue(f("EQUIPE"), QString());
    ds.setValue(f("EQUIPE_PLACE"), QString());
    // The other rows of a team start with 0 or 1, so 9999 puts the bonus at the end whenever it is
    // appended.
    ds.setValue(f("SORT_X"), QStringLiteral("9999"));
    ds.setValue(f("EPREUVE"), printBonusJury());
    if (igSession.mode_debug)
        ds.setValue(f("EQUIPE_DEBUG"), e.getIdentifiantPlace());
    // the bonus the calculation started the team's total from, 0 included
    ds.setValue(f("POINT"), formatPoint(e.bonus, true));
    ds.setValue(f("IS_RECORDS"), QStringLiteral("0"));
    // The bonus is part of the total, so the row is not greyed, even under an unranked team; it is
    // not compulsory either.
    ds.setValue(f("EQUIPE_CALCUL"), QStringLiteral("1"));
    ds.setValue(f("EQUIPE_CALCUL_OBLIGATOIRE"), QStringLiteral("0"));
    ds.post();
}

void TDataModulePrintAthlePleinAir::printResultats_Equipe(const TFiltreCompetition &filtreSousChampionnat)
{
    if (!loadPart(ATHLE_PLEIN_AIR_RESULTATS_EQUIPES_PRINT_FILENAME, false))
        return;
    TMemDataset &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds, EQUIPES_FIELDS, EQUIPES_INDEX);
    // A ranked team with no jump, throw, run or relay kept has nothing to list and is skipped
    // altogether, bonus included.
    const auto aDesMembres = [](const TRgAthlePleinAirResultatEquipe &e) {
        const auto &m = e.membres;
        return !m.sauts.empty() || !m.lancers.empty() || !m.courses.empty() || !m.relais.empty();
    };
    for (const auto &ps : FContexte->calcul.equipes.sous_championnats) {
        const TRgAthlePleinAirResultatSousChampionnat &s = *ps;
        const QString &nom = s.request.nom;
        if (!filtreSousChampionnat(nom))
            continue;
        // Must precede the rows: setEquipeFields and addEquipeBonus read it from the context.
        FContexte->sousChampionnat = {s.request.id, nom};
        // grey rows (a performance left out of its team's total, an unranked team) are said to be so
        bool gris = s.non_classees.count() > 0;
        for (int i = 0; i < s.equipes.list.count() && !gris; ++i)
            for (const auto *liste :
                 {&s.equipes.list.object(i)->membres.sauts, &s.equipes.list.object(i)->membres.lancers,
                  &s.equipes.list.object(i)->membres.courses})
                for (const auto *p : *liste)
                    gris = gris || !p->used_to_calcul_equipe;
        FContexte->legende = gris ? athleLegendeGris(QStringLiteral("performances"), true) : QString();
        for (int i = 0; i < s.equipes.list.count(); ++i) {
            const TRgAthlePleinAirResultatEquipe &e = *s.equipes.list.object(i);
            if (!aDesMembres(e))
                continue;
            // equal totals share the place; a relay's points alone split them, and the team says so
            bool departagee = false;
            for (int j = 0; j < s.equipes.list.count(); ++j) {
                const TRgAthlePleinAirResultatEquipe &autre = *s.equipes.list.object(j);
                departagee = departagee || (autre.getTotal() == e.getTotal() && autre.place != e.place);
            }
            FContexte->departageEquipe =
                departagee ? athleDepartageTexte(e.getTotal(), {e.pointsRelaisDepartage()}, QStringLiteral("du relais"))
                           : QString();
            // Counts single competitors' rows, not relays, to decide on the bonus row below.
            int participants = 0;
            for (const auto *liste : {&e.membres.sauts, &e.membres.lancers, &e.membres.courses})
                for (const auto *p : *liste) {
                    addEquipeParticipant(e, *p, false);
                    ++participants;
                }
            for (const auto *r : e.membres.relais)
                addEquipeRelais(e, *r, false);
            // a team counted on its relays alone has no bonus row
            if (participants > 0)
                addEquipeBonus(e, false);
        }
        FContexte->departageEquipe.clear();
        for (int i = 0; i < s.non_classees.count(); ++i) {
            const TRgAthlePleinAirResultatEquipe &e = *s.non_classees.object(i);
            // listed with every entry, as the results sent online list it, whether or not its
            // search kept any of them
            if (e.membres.inscriptions.empty())
                continue;
            // Appended first but printed last, thanks to its sort key. Unlike a ranked team, an
            // unranked one gets this row without the test on single competitors.
            addEquipeBonus(e, true);
            // This list mixes competitors and relays behind a common base type, so the actual type
            // decides which row is built. An entry of another type would be passed over.
            for (const auto *m : e.membres.inscriptions) {
                if (const auto *p = dynamic_cast<const TRgAthlePleinAirResultatIndividuelCompetitionParticipant *>(m))
                    addEquipeParticipant(e, *p, true);
                else if (const auto *r = dynamic_cast<const TRgAthlePleinAirResultatIndividuelCompetitionRelais *>(m))
                    addEquipeRelais(e, *r, true);
            }
        }
    }
    preparePart(ds);
}

// ---------------------------------------------------------------- challenges and trophy

void TDataModulePrintAthlePleinAir::printResultats_Challenge()
{
    if (!loadPart(ATHLE_PLEIN_AIR_RESULTATS_CHALLENGES_PRINT_FILENAME, false))
        return;
    TContexte &x = *FContexte;
    TMemDataset &ds = ClientDataSetChallenge;
    initClientDatasetFieldDefs(ds, CHALLENGES_FIELDS, CHALLENGES_INDEX);
    // Fetched for the first challenge part of the print and kept in the context; the rows look up
    // the group's name by event id.
    if (x.groupes.isEmpty())
        x.groupes = getGroupesEpreuvesSport(igCurrentChampionnat.data.sport.identifiant);
    const bool grouper = bGroupByAssociationSportive;
    // Counts the entries without the bonus rows: a print holding nothing but bonuses is not worth
    // a page.
    int participants = 0;
    // The digit is the sort key that fixes the order runs, jumps, throws, since the titles sorted
    // by themselves would put throws second.
    const struct {
        const TAthlePleinAirChallenges &liste;
        const char *cle, *titre;
    } passes[] = {{x.calcul.challenges.courses, "0", "CHALLENGES - COURSES"},
                  {x.calcul.challenges.sauts, "1", "CHALLENGES - SAUTS"},
                  {x.calcul.challenges.lancers, "2", "CHALLENGES - LANCERS"}};
    for (const auto &passe : passes) {
        // Looks through the whole discipline before writing a row, because the same legend goes on
        // each of its rows, including those that come before the first grey one.
        bool gris = false;
        for (const auto &[cle, pc] : passe.liste)
            for (const auto &[k, pi] : pc->participants)
                gris = gris || !pc->isMembre(*pi);
        const QString legende = gris ? athleLegendeGris(QStringLiteral("épreuves"), true) : QString();
        for (const auto &[cle, pc] : passe.liste) {
            const TRgAthlePleinAirChallenge &c = *pc;
            // Without entries there would be a bonus row standing alone under the team's name.
            if (c.participants.empty())
                continue;
            const bool nonClasse = c.isNonClasse();
            // placed apart from another of its points: what split them, on its row
            const bool departage =
                !nonClasse && std::any_of(passe.liste.begin(), passe.liste.end(), [&](const auto &autre) {
                    return !autre.second->isNonClasse() && autre.second->points == c.points &&
                           autre.second->place != c.place;
                });
            const QString departageTexte = departage ? athleDepartageTexte(c.points, c.pointsDepartage()) : QString();
            // Ranked teams (0) by place, then the unranked ones (1), whatever place these carry.
            const QString placeX = (nonClasse ? QStringLiteral("1") : QStringLiteral("0")) + lead(c.place, 4);
            const QString points = QString::number(c.points) + QStringLiteral(" pts");
            // Opens a row and fills the team's keys, which must be identical on the bonus row and
            // on the entries or the team would be split. The caller posts the row.
            const auto commun = [&] {
                ds.append();
                ds.setValue(f("CHALLENGE_X"), QLatin1String(passe.cle));
                ds.setValue(f("CHALLENGE"), QLatin1String(passe.titre));
                ds.setValue(f("EQUIPE_X"), c.data.equipe.nom);
                ds.setValue(f("EQUIPE"), x.nomsEquipes.nom(&c, c.data.equipe.nom));
                ds.setValue(f("EQUIPE_PLACE_X"), placeX);
                ds.setValue(f("DEPARTAGE"), departageTexte);
                ds.setValue(f("LEGENDE"), legende);
            };
            const auto &a = c.data.association;
            const int bonus = athlePleinAirChallengeBonus(c);
            commun();
            // The bonus belongs to the team, so the team's association is used, while an entry
            // below uses the competitor's own. Without grouping the key is not set, and the
            // association's header stays hidden.
            if (grouper)
                setAssosFields(ds, a.sigle, a.numec, a.nom, a.ville);
            ds.setValue(f("EQUIPE_PLACE"), QString::number(c.place));
            ds.setValue(f("EQUIPE_POINTS"), points);
            ds.setValue(f("ASSOCIATION"), a.nom);
            ds.setValue(f("GROUPE"), QStringLiteral("Bonus Jury ***"));
            ds.setValue(f("POINT"), QString::number(bonus) + QStringLiteral(" pts"));
            // The difference with 999 turns an ascending sort into falling points: 45 points give
            // 954, ahead of 30 points, which give 969.
            ds.setValue(f("POINT_X"), lead(999 - bonus, 4));
            ds.setValue(f("LEVEL"), QStringLiteral("0"));
            // Puts this row behind the entries of its team, although it is appended before them.
            ds.setValue(f("BONUS_X"), QStringLiteral("1"));
            ds.post();
            for (const auto &[k, pi] : c.participants) {
                const rInscription &d = pi->data;
                const rAssociation &pa = d.eleve.association;
                commun();
                if (grouper)
                    setAssosFields(ds, pa.sigle, pa.numec, pa.nom, pa.ville);
                ds.setValue(f("EQUIPE_PLACE"), nonClasse ? QStringLiteral("N.C") : QString::number(c.place));
                ds.setValue(f("EQUIPE_POINTS"), nonClasse ? QString() : points);
                ds.setValue(f("ASSOCIATION"), pa.nom + QStringLiteral(", ") + pa.ville);
                ds.setValue(f("ELEVE"), d.eleve.nom + QLatin1Char(' ') + d.eleve.prenom);
                ds.setValue(f("NUMEC"), d.eleve.numec_eleve);
                ds.setValue(f("DOSSARD"), printDossard(d.common.dossard));
                // Limited to 35 characters, competition included, so a long title loses its end
                // rather than the category in front.
                ds.setValue(f("EPREUVE"), firstChars(d.competition.libelle + QLatin1Char(' ') + d.epreuve.libelle, 35));
                // An event missing from the table gives an empty group name.
                ds.setValue(f("GROUPE"), x.groupes.value(d.epreuve.id));
                ds.setValue(f("PERF"),
                            textePerformance(d.challenge.performance, d.competition.libelle, d.epreuve.libelle));
                const int pts = d.challenge.points;
                QString point = QString::number(pts) + QStringLiteral(" pts");
                // The state replaces the points, and the points follow it when there are some: a
                // state with 12 points reads as the state and then "12 pts", while with 0 points
                // the state stands alone.
                if (d.challenge.etat != 0)
                    point =
                        getParticipantEtat(d.challenge.etat, true) + (pts > 0 ? QLatin1Char(' ') + point : QString());
                ds.setValue(f("POINT"), point);
                ds.setValue(f("POINT_X"), lead(999 - pts, 4));
                // 0 for an entry the team counts, 2 for the others, which reportBeforePrint turns
                // grey. This is the same test as the one that decides on the legend.
                ds.setValue(f("LEVEL"), c.isMembre(*pi) ? QStringLiteral("0") : QStringLiteral("2"));
                ds.setValue(f("BONUS_X"), QStringLiteral("0"));
                ds.post();
                ++participants;
            }
        }
    }
    // The pages are made only if an entry was written; otherwise the part leaves the document and
    // FClear untouched.
    if (participants > 0)
        preparePart(ds);
}

bool TDataModulePrintAthlePleinAir::printTrophes()
{
    // False means that the trophy added nothing, either because its template could not be loaded
    // or, at the end, because no association has a row.
    if (!loadPart(ATHLE_PLEIN_AIR_RESULTATS_CHALLENGES_TROPHE_PRINT_FILENAME, true))
        return false;
    const TRgAthlePleinAirResultats &calcul = FContexte->calcul;
    TMemDataset &ds = ClientDataSetTrophe;
    initClientDatasetFieldDefs(ds, TROPHES_FIELDS, TROPHES_INDEX);
    TRgAlthePleinAirTrophe trophe;
    // Jumps, throws, then runs: not the order used elsewhere in this file. The three lists have
    // the same type, so swapping two of them would compile and give wrong trophies.
    trophe.calculate(calcul.challenges.sauts, calcul.challenges.lancers, calcul.challenges.courses,
                     calcul.challenges.relais);
    const auto pts = [](int n) { return n > 0 ? QString::number(n) + QStringLiteral(" pts") : QString(); };
    // Rank and points of one member, blank without points: (2, 35) gives "2 : 35 pts" and (2, 0)
    // an empty cell.
    const auto membre = [](int n, int points) {
        return points > 0
                   ? QString::number(n) + QStringLiteral(" : ") + QString::number(points) + QStringLiteral(" pts")
                   : QString();
    };
    for (const auto &[cle, pa] : trophe.associations) {
        const TRgAlthePleinAirTrophe_Association &a = *pa;
        ds.append();
        ds.setValue(f("PLACE_X"), lead(a.trophe.place, 3));
        ds.setValue(f("PLACE"), QString::number(a.trophe.place) + QLatin1Char('.'));
        ds.setValue(f("ASSOS_SIGLE"), a.association.sigle);
        ds.setValue(f("ASSOS_NOM"), a.association.nom);
        ds.setValue(f("ASSOS_VILLE"), a.association.ville);
        // Filled in debug sessions only; the column is empty otherwise.
        if (igSession.mode_debug)
            ds.setValue(f("IDENTIFIANT_SORT"), a.getIdentifiantSort(true));
        ds.setValue(f("POINTS"), pts(a.trophe.points) + QStringLiteral("  "));
        // The name completes the field names EQUIPE_, POINTS_ and the one ending in _BONUS, and
        // the letter starts those of the member columns. Both must therefore agree with
        // TROPHES_FIELDS.
        const struct {
            enumAthlePleinAirChallenge type;
            const char *nom;
            const TRgAlthePleinAirTrophe_Association::TChallengesTries &liste;
            QChar lettre;
        } familles[] = {{apac_Courses, "COURSES", a.courses, u'C'},
                        {apac_Sauts, "SAUTS", a.sauts, u'S'},
                        {apac_Lancers, "LANCERS", a.lancers, u'L'}};
        for (const auto &fa : familles) {
            const QString nom = QLatin1String(fa.nom);
            // Goes through the names registered in prepareResultats, so a team is called here as
            // it is in the challenge rows.
            ds.setValue(QStringLiteral("EQUIPE_") + nom, FContexte->nomsEquipes.nomDe(a.getEquipe(fa.type)));
            ds.setValue(QStringLiteral("EQUIPE_") + nom + QStringLiteral("_BONUS"),
                        a.getEquipeBonus(fa.type) ? QStringLiteral("B") : QString());
            ds.setValue(QStringLiteral("POINTS_") + nom, pts(a.getPoints(fa.type)));
            // the fifth member in the first column, the best in the last
            for (int n = 5; n >= 1; --n)
                ds.setValue(fa.lettre + QString::number(6 - n),
                            membre(n, TRgAlthePleinAirTrophe_Association::getChallengeMembreValue(fa.liste, n)));
        }
        ds.setValue(f("EQUIPE_RELAIS"), a.getRelais(apac_Relai_medley));
        ds.setValue(f("POINTS_RELAIS"), pts(a.getPoints(apac_Relai_medley)));
        // The relay counts as a single result, hence one column where the other families have
        // five.
        ds.setValue(f("R1"), membre(1, TRgAlthePleinAirTrophe_Association::getChallengeMembreValue(a.relais, 1)));
        // Adds the members of the same rank across the three families. With best members at 40, 35
        // and 30 points, n = 1 writes "1: 105 pts" in T5; with no points at that rank it writes
        // "1: -- pts". The relay is not included.
        for (int n = 5; n >= 1; --n) {
            int somme = 0;
            for (const auto *liste : {&a.courses, &a.sauts, &a.lancers})
                somme += TRgAlthePleinAirTrophe_Association::getChallengeMembreValue(*liste, n);
            ds.setValue(QStringLiteral("T") + QString::number(6 - n),
                        QString::number(n) + QStringLiteral(": ") +
                            (somme > 0 ? QString::number(somme) + QStringLiteral(" pts") : QStringLiteral("-- pts")));
        }
        ds.post();
    }
    preparePart(ds);
    return !ds.isEmpty();
}

// ---------------------------------------------------------------- before print

void TDataModulePrintAthlePleinAir::reportBeforePrint(TReportComponent &component)
{
    // the trophy keeps its template as drawn, logos included
    if (sCurrentFileName == ATHLE_PLEIN_AIR_RESULTATS_CHALLENGES_TROPHE_PRINT_FILENAME)
        return;
    // From here on a component is recognised by its name, usually together with the current
    // template. memo is null for a component that is not a text, so it is tested before use.
    const QString &name = component.name;
    const TMemDataset &data = ClientDataSetData;
    TReportMemo *memo = component.asMemo();

    if (memo && sCurrentFileName == ATHLE_PLEIN_AIR_RESULTATS_CHALLENGES_PRINT_FILENAME &&
        isNameOneOf(name, {"Memo14", "Memo5", "Memo30", "Memo24", "Memo12", "Memo23", "Memo11"})) {
        const TMemDataset &c = ClientDataSetChallenge;
        // Read from the challenge dataset, the one this part fills; the other may still be on a
        // row of an earlier part. The bonus row is styled first because its LEVEL is also 0.
        const int level = valeurEntiere(c, QStringLiteral("LEVEL"));
        if (valeurEntiere(c, QStringLiteral("BONUS_X")) == 1)
            setMemoStyle(*memo, Qt::black, true, false);
        else if (level == 0)
            setMemoStyle(*memo, Qt::black, name == QLatin1String("Memo30"), false);
        else if (level == 1)
            setMemoStyle(*memo, Qt::black, false, false);
        else
            setMemoStyle(*memo, COLOR_GRIS, false, true);
    }
    if (name == QLatin1String("GroupHeaderChallenges") &&
        sCurrentFileName == ATHLE_PLEIN_AIR_RESULTATS_CHALLENGES_PRINT_FILENAME) {
        // Each challenge starts a page of its own, except when the print is grouped by
        // association, where the challenges of an association follow one another.
        if (TReportBand *band = component.asBand())
            band->startNewPage = !bGroupByAssociationSportive;
    }
    if (memo && sCurrentFileName == ATHLE_PLEIN_AIR_RESULTATS_EQUIPES_PRINT_FILENAME &&
        isNameOneOf(name, {"Memo11", "Memo13", "Memo4", "Memo23", "Memo3", "Memo14", "Memo12", "Memo25", "Memo5"})) {
        // Anything other than "0" counts, an empty field included, so a row that never set the
        // flag stays black.
        const bool compte = data.asString(QStringLiteral("EQUIPE_CALCUL")) != QLatin1String("0");
        setMemoStyle(*memo, compte ? QColor(Qt::black) : COLOR_GRIS, false, !compte);
        // Has to follow the call above: it keeps the colour just chosen and changes the rest of
        // the style, so a compulsory result stands out from the other counted ones.
        if (data.asString(QStringLiteral("EQUIPE_CALCUL_OBLIGATOIRE")) == QLatin1String("1"))
            setMemoStyle(*memo, memo->font.color, true, false);
    }

    // an odd last card stands alone: no empty frame beside it
    if (sCurrentFileName == ATHLE_PLEIN_AIR_FEUILLE_INDIVIDUELLE_PRINT_FILENAME && memo &&
        name.endsWith(QLatin1Char('R')))
        component.visible = !data.asString(QStringLiteral("NOM_R")).isEmpty();
    // a run's or a relay's card: its time, its place and remarks where a jump's has its three attempts
    if (sCurrentFileName == ATHLE_PLEIN_AIR_FEUILLE_INDIVIDUELLE_PRINT_FILENAME && memo &&
        (name.startsWith(QLatin1String("MemoEssai")) || name.startsWith(QLatin1String("MemoPerf"))) &&
        data.asString(QStringLiteral("COURSE_") + name.right(1)) == QLatin1String("1")) {
        // The keys are the memo names without their last letter, which tells the side of the
        // sheet. "MemoEssai1R" reads COURSE_R to know whether its card is a run's and, if so,
        // shows "Temps :".
        static const QHash<QString, QString> course{{QStringLiteral("MemoEssai1"), QStringLiteral("Temps :")},
                                                    {QStringLiteral("MemoEssai2"), QStringLiteral("Place :")},
                                                    {QStringLiteral("MemoEssai3"), QStringLiteral("Observations :")}};
        // A MemoPerf has no entry in the table, so it gives an empty text and is hidden below.
        const QString texte = course.value(name.chopped(1));
        if (texte.isEmpty())
            component.visible = false; // "Performance retenue": the time is the one
        else
            memo->text = texte;
    }

    // True on a row that is not a relay's. The chain below then applies at most one rule per
    // component name, and a name found in none of them keeps its visibility.
    const bool sansRelais = data.asString(QStringLiteral("RELAIS_X")).isEmpty();
    if (name == QLatin1String("MemoPlace") || name == QLatin1String("MemoPerf"))
        component.visible = sansRelais;
    else if (name == QLatin1String("MemoJuryValue")) {
        if (memo) {
            // STATE at "1" greys the value; any other text, or none, leaves it black.
            const bool gris = data.asString(QStringLiteral("STATE")) == QLatin1String("1");
            setMemoStyle(*memo, gris ? COLOR_GRIS : QColor(Qt::black), false, gris);
        }
    } else if (name == QLatin1String("MemoFiveLine")) {
        if (memo)
            memo->fill = cotationLineColor(valeurEntiere(data, QStringLiteral("POINT")));
    } else if (name == QLatin1String("PictureRecords"))
        component.visible = sansRelais && valeurEntiere(data, QStringLiteral("IS_RECORDS")) == 1;
    else if (name == QLatin1String("PictureRecordsRelais"))
        component.visible = valeurEntiere(data, QStringLiteral("IS_RECORDS")) == 1;
    else if (name == QLatin1String("PictureRecordsRelais1"))
        component.visible = valeurEntiere(data, QStringLiteral("IS_RECORDS1")) == 1;
    else if (name == QLatin1String("PictureRecordsRelais2"))
        component.visible = valeurEntiere(data, QStringLiteral("IS_RECORDS2")) == 1;
    else if (name.startsWith(QLatin1String("MemoEntete")) &&
             sCurrentFileName == ATHLE_PLEIN_AIR_PERFORMANCES_PRINT_FILENAME)
        component.visible = sansRelais; // a relay's rows say what they hold
    else if (name == QLatin1String("ChildLegende"))
        component.visible =
            !(sCurrentFileName == ATHLE_PLEIN_AIR_RESULTATS_CHALLENGES_PRINT_FILENAME ? ClientDataSetChallenge : data)
                 .asString(QStringLiteral("LEGENDE"))
                 .isEmpty();
    else if (name == QLatin1String("ChildDepartage"))
        component.visible =
            !(sCurrentFileName == ATHLE_PLEIN_AIR_RESULTATS_CHALLENGES_PRINT_FILENAME ? ClientDataSetChallenge : data)
                 .asString(QStringLiteral("DEPARTAGE"))
                 .isEmpty();
    else if (name == QLatin1String("GroupHeaderAssosPerformances"))
        component.visible = bGroupByAssociationSportive;
    // a heat and a wind nobody gave are left out, not printed as empty headings
    else if (name == QLatin1String("GroupHeaderSerie") &&
             sCurrentFileName == ATHLE_PLEIN_AIR_PERFORMANCES_PRINT_FILENAME)
        component.visible = !data.asString(QStringLiteral("SERIE")).isEmpty();
    else if (name == QLatin1String("MemoRelaisVent") && sCurrentFileName == ATHLE_PLEIN_AIR_PERFORMANCES_PRINT_FILENAME)
        component.visible = !data.asString(QStringLiteral("RELAIS_VENT")).isEmpty();

    // The trophy does not get this far, as it returned at the top.
    fillSponsorPicture(component);

    if (name == QLatin1String("GroupHeaderRelaisPerformances") || name == QLatin1String("GroupHeaderRelaisResultats") ||
        name == QLatin1String("ChildRelais"))
        component.visible = !sansRelais;
    else if (name == QLatin1String("GroupHeaderAssos")) {
        // the challenges print their own rows: the other set still stands on a row of an earlier part
        const TMemDataset &rows =
            sCurrentFileName == ATHLE_PLEIN_AIR_RESULTATS_CHALLENGES_PRINT_FILENAME ? ClientDataSetChallenge : data;
        // The key is empty when the print is not grouped by association, and the header then
        // disappears.
        component.visible = !rows.asString(QStringLiteral("ASSOS_X")).isEmpty();
    }

    // Comes last, so that its fill prevails over one set above. A verification cell within its
    // limits gets an empty colour, which removes a red left by the row before; a memo that is no
    // such cell is not touched.
    if (memo)
        if (const std::optional<bool> rouge = verificationRouge(name, data))
            memo->fill = *rouge ? COLOR_ROUGE : QColor();
}

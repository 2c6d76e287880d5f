/*
 * Fills one in-memory dataset with riders' entries or the planned programme and shows it through a
 * report template. The usual path is startPrint, which clears the report and loads the template
 * and header, then the field definitions and the rows, then prepareAndShow. The input sheets and
 * the jury list do these steps themselves. Values are stored as text, and GROUP_X and SORT_X are
 * joined from padded parts so that text order gives the print order. FModele and
 * bGroupByAssosSportive are kept during a print for reportBeforePrint, which adapts the template's
 * components as they are printed.
 */
#include "sports/mountainbike/dmVttIndividuel.h"

#include "core/uDateTools.h"
#include "core/uDisplayValueTools.h"
#include "core/uTools.h"
#include "model/uInscriptions.h"
#include "printing/uSponsors.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/mountainbike/rules/rgVttIndividuel.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/mountainbike/rules/uVttParametres.h"
#include "sports/mountainbike/rules/uVttProgrammePrevisionnel.h"
#include "sports/mountainbike/uVttOutils.h"
#include "ui/uThemes.h"

#include <QFileInfo>
#include <QHash>
#include <QPair>

namespace {

using vtt::f;

QString lead(int n, int length)
{
    return leadPrefixeIntChar(n, length);
}

// State 0 means nothing to report and gives an empty text; bShort chooses between the short and
// the long wording.
QString etat(int nEtat, bool bShort)
{
    return nEtat == 0 ? QString() : getParticipantEtat(nEtat, bShort, cs_Vtt_Individuel);
}

QString eleve(const rInscription &d)
{
    return d.eleve.nom + QLatin1Char(' ') + d.eleve.prenom;
}

// Zero and negative values print as blank, so a missing bib, order or place leaves its cell empty.
QString positif(int n)
{
    return n > 0 ? QString::number(n) : QString();
}

QString placeText(int nPlace)
{
    return nPlace > 0 ? QString::number(nPlace) + QLatin1Char('.') : QString();
}

// A place or order on n digits for a sort key; a missing one after every other.
QString placeX(int nPlace, int length)
{
    // On 5 characters a missing place becomes 99999, which sorts after any smaller place padded to
    // the same width.
    return nPlace > 0 ? lead(nPlace, length) : QString(length, QLatin1Char('9'));
}

QString display(int nKind, int nValue, bool bLong)
{
    return vttIndividuel_GetDisplayPerformance(nKind, nValue, bLong);
}

// An empty competition id lets every entry through, whatever the event. Otherwise both ids must
// match.
bool dansImpression(const rInscription &d, int nCompetitionId, int nEpreuveId)
{
    return nCompetitionId == EMPTY_INT_ID || (d.competition.id == nCompetitionId && d.epreuve.id == nEpreuveId);
}

// Competitions 12 and 120 must never share a group: ids padded before they join.
QString groupCompetitionEpreuve(const rInscription &d)
{
    return leadPrefixeIntChar(d.competition.id, 8) + leadPrefixeIntChar(d.epreuve.id, 8);
}

// Fills the two association fields, empty when the print is not grouped. ASSOS_X holds the short
// name used as a key and ASSOCIATION the text to read. It writes to the row already appended, so
// it must come after append and before post.
void setAssociation(TMemDataset &ds, const rInscription &d, bool bGroup)
{
    const rAssociation &a = d.eleve.association;
    ds.setValue(f("ASSOS_X"), bGroup ? a.sigle : QString());
    ds.setValue(f("ASSOCIATION"), bGroup ? a.sigle + QStringLiteral(" - ") + a.nom : QString());
}

// The best global time of each competition and event, in hundredths: the
// results give every rider's gap to it.
QHash<QPair<int, int>, int> meilleursTempsGlobaux(const TInscriptions &inscriptions)
{
    // Keyed by competition and event together. It reads all the entries, not just those being
    // printed, so a gap does not depend on the selection.
    QHash<QPair<int, int>, int> meilleurs;
    for (int k = 0; k < inscriptions.count(); ++k) {
        const rInscription &d = inscriptions.item(k)->data;
        const auto &g = vttIndividuelOf(d).places.global;
        // A rider without place, with a state or without a time must not set the best: a time of 0
        // would beat everyone.
        if (g.place <= 0 || g.etat != 0 || g.temps <= 0)
            continue;
        const QPair<int, int> cle(d.competition.id, d.epreuve.id);
        // Chrono values are converted to a plain count first, so that they can be compared here
        // and subtracted by the results.
        const int centiemes = convertResultatMsChronoToMs(g.temps);
        // The contains test is needed because value() gives 0 for a missing key, and no positive
        // time is below 0.
        if (!meilleurs.contains(cle) || centiemes < meilleurs.value(cle))
            meilleurs.insert(cle, centiemes);
    }
    return meilleurs;
}

// Field suffixes in gate order, read at gate - 1: gate 6 gives Z1_6 and gate 7 gives Z2_1. The
// results loop asks for gates 1 to 10, so the ten entries must stay.
const QStringList kPortes = {QStringLiteral("Z1_1"), QStringLiteral("Z1_2"), QStringLiteral("Z1_3"),
                             QStringLiteral("Z1_4"), QStringLiteral("Z1_5"), QStringLiteral("Z1_6"),
                             QStringLiteral("Z2_1"), QStringLiteral("Z2_2"), QStringLiteral("Z2_3"),
                             QStringLiteral("Z2_4")};

// Name of a gate's field on the input sheet, without the underscore of the results. The first six
// gates are in zone 1 and the rest restart in zone 2: gate 6 gives Z16, gate 7 gives Z21 and gate
// 10 gives Z24.
QString zSaisie(int nPorte)
{
    return nPorte <= 6 ? QStringLiteral("Z1%1").arg(nPorte) : QStringLiteral("Z2%1").arg(nPorte - 6);
}

// The fields are the same for the three kinds of sheet, though the points and gate fields are
// filled for the trial only.
const QString kSaisieChamps = QStringLiteral("GROUP_X;SORT_X;COMPETITION;EPREUVE;JOURNEE;ORDRE;DOSSARD;ELEVE;"
                                             "ETABLISSEMENT;NB_POINTS;NB_POINTS_2;Z11;Z12;Z13;Z14;Z15;Z16;Z21;Z22;"
                                             "Z23;Z24;Z25;Z26");

// What distinguishes one input sheet from another: its template, and how to read a rider's state
// and passage order in that event. Plain function pointers are enough because the lambdas below
// capture nothing.
struct TFeuille {
    QString modele;
    int (*etat)(const recVttIndividuel &);
    int (*ordre)(const recVttIndividuel &);
};

// Picks the sheet for a programme item, provided it is the type asked for or all types are. Asking
// for te_cross on a trial item, for instance, falls through to the empty sheet.
TFeuille feuilleDe(enumVttIndividuelTypeEpreuve item, enumVttIndividuelTypeEpreuve demande)
{
    const bool tous = demande == te_All;
    if (item == te_trial && (tous || demande == te_trial))
        return {QStringLiteral("vtt_individuel_trial_saisie_liste.fr3"),
                [](const recVttIndividuel &v) { return v.trial.etat; },
                [](const recVttIndividuel &v) { return v.trial.ordre_de_passage; }};
    if (item == te_speciale && (tous || demande == te_speciale))
        return {QStringLiteral("vtt_individuel_montee_saisie.fr3"),
                [](const recVttIndividuel &v) { return v.speciale.etat; },
                [](const recVttIndividuel &v) { return v.speciale.ordre_de_passage; }};
    if (item == te_cross && (tous || demande == te_cross))
        return {QStringLiteral("vtt_individuel_cross_saisie.fr3"),
                [](const recVttIndividuel &v) { return v.cross.etat; },
                [](const recVttIndividuel &v) { return v.cross.ordre_de_passage; }};
    // The empty sheet has no template and null function pointers, so a caller must test modele
    // before it calls etat or ordre.
    return {};
}

} // namespace

// The report is given the address of the member dataset, under the name the templates use to find
// it. One registration serves every print, since the prints refill this same dataset.
TDataModuleVtt::TDataModuleVtt()
{
    report.registerDataSet(VTT_DATASET_NAME, &ClientDataSetData);
}

// Built at the first call and then shared, so a new print replaces the rows and pages of the one
// before.
TDataModuleVttIndividuel &DataModuleVttIndividuel()
{
    static TDataModuleVttIndividuel module;
    return module;
}

// Common start of the prints that use a single template. On false the caller must return at once:
// the template was not found or not loaded, and the header has not been filled.
bool TDataModuleVtt::startPrint(const QString &sFileName)
{
    // Both the template and the pages already prepared are dropped, so nothing of the previous
    // print remains even if this one stops early.
    report.clear();
    report.preparedPages().clear();
    // Remembered for reportBeforePrint, where some changes apply to certain templates only.
    FModele = sFileName;
    QString path;
    if (!isCorrectPrintFilename(sFileName, path))
        return false;
    initialiseSponsorsListCurrentChampionnat();
    if (!loadReportTemplate(report, path))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    return true;
}

void TDataModuleVtt::prepareAndShow()
{
    displayReport(report);
}

// Prints the input sheets of several events in one go. For each programme item that matches the
// competition, day and type, it loads that item's template, fills the dataset with the riders
// still to be entered and adds the pages to those already prepared. The display comes once, at the
// end.
void TDataModuleVttIndividuel::printVttIndividuelSaisie(const TInscriptions &inscriptions, int nCompetitionId, int,
                                                        int nJournee, enumVttIndividuelTypeEpreuve type,
                                                        TEpreuvesParametres &parametres)
{
    // The clearing is done here once and not through startPrint, which would drop the pages of the
    // previous items each time a template is loaded.
    report.clear();
    report.preparedPages().clear();
    initialiseSponsorsListCurrentChampionnat();
    const auto programme = TVttIndividuelProgrammePrevisionnel::create();
    // Stays true until an item has really given pages, so that the first one prepared, and not
    // merely the first one visited, starts the report.
    bool bFirst = true;
    for (int i = 0; i < programme->epreuves.count(); ++i) {
        const auto &item = *programme->epreuves.object(i);
        // An empty competition or day id puts no limit on that criterion; the two are tested
        // separately.
        if ((nCompetitionId != EMPTY_INT_ID && item.competition.id != nCompetitionId) ||
            (nJournee != EMPTY_INT_ID && item.journee.numero != nJournee))
            continue;
        const recEpreuvesParametresCompetitionValues p = parametres.getParametres(item.competition.id, item.epreuve.id);
        const TFeuille feuille = feuilleDe(item.type_epreuve, type);
        // This must come before the sheet's functions are used, as they are null when the type was
        // not asked for.
        if (feuille.modele.isEmpty())
            continue;
        const auto &h = item.horaires;
        const QString journee = dateDisplay(item.journee.date_debut) + QStringLiteral(" - ") +
                                vttHoraireText(h.debut.heure, h.debut.minute, QStringLiteral("AUCUN HORAIRE")) +
                                QStringLiteral(" - ") +
                                vttHoraireText(h.fin.heure, h.fin.minute, QStringLiteral("AUCUN HORAIRE"));
        const bool bTrial = item.type_epreuve == te_trial;
        const auto &trial = vttParametresOf(p).individuel.trial;
        // the most the gates in use give, as the results count them; the time sheets have no points
        const int nMax = vttIndividuel_TrialPointsMaxi(trial);
        QString path;
        // A template that is missing or does not load skips this item only; the other sheets are
        // still printed.
        if (!isCorrectPrintFilename(feuille.modele, path) || !loadReportTemplate(report, path))
            continue;
        FModele = feuille.modele;
        createAndFillChampionnatHeader(ClientDataSetHeader);
        auto &ds = ClientDataSetData;
        // Defined again for each item, before its own rows are filled in.
        initClientDatasetFieldDefs(ds, kSaisieChamps, QStringLiteral("GROUP_X;SORT_X"));
        for (int k = 0; k < inscriptions.count(); ++k) {
            const rInscription &d = inscriptions.item(k)->data;
            // Keeps the riders of exactly this competition, event and day. Those with a state in
            // this event are left out: they have nothing to enter.
            if (d.competition.id != item.competition.id || d.epreuve.id != item.epreuve.id ||
                d.journee.numero != item.journee.numero || feuille.etat(vttIndividuelOf(d)) != 0)
                continue;
            const int ordre = feuille.ordre(vttIndividuelOf(d));
            ds.append();
            ds.setValue(f("GROUP_X"), lead(d.competition.id, 5) + lead(d.epreuve.id, 5) + lead(d.journee.numero, 5));
            ds.setValue(f("COMPETITION"), d.competition.libelle);
            ds.setValue(f("EPREUVE"), d.epreuve.libelle);
            ds.setValue(f("JOURNEE"), journee);
            ds.setValue(f("DOSSARD"), positif(d.common.dossard));
            ds.setValue(f("ELEVE"), eleve(d));
            ds.setValue(f("ETABLISSEMENT"), d.eleve.etablissement.nom + QLatin1Char('-') + d.eleve.etablissement.ville);
            ds.setValue(f("ORDRE"), positif(ordre));
            // Riders print in passage order, then by name. One without an order gets 99999 and
            // goes to the end of the sheet.
            ds.setValue(f("SORT_X"), placeX(ordre, 5) + d.eleve.nom);
            if (bTrial) {
                // The maximum is repeated on every row, once as the short suffix beside the score
                // and once as the full heading.
                ds.setValue(f("NB_POINTS"), QStringLiteral("/ %1 pts").arg(nMax));
                ds.setValue(f("NB_POINTS_2"), QStringLiteral("POINTS TRIAL : %1 POINTS MAXI").arg(nMax));
                // a gate not in use (beyond the count, or worth nothing) is crossed out, as the window leaves it
                for (int n = 1; n <= 10; ++n) {
                    const int points = vttIndividuel_PortePointsEnService(trial, n);
                    ds.setValue(zSaisie(n), points > 0 ? QStringLiteral("%1 pts").arg(points) : QStringLiteral("X"));
                }
            }
            ds.post();
        }
        // An item without riders adds no pages and leaves bFirst as it was.
        if (ds.recordCount() > 0) {
            report.prepareReport(bFirst);
            bFirst = false;
        }
    }
    // The pages were prepared one item at a time above, so they are shown as they stand instead of
    // going through prepareAndShow.
    displayPreparedReport(report);
}

// Prints the full results, one row per rider with a global place: gates, the three events, the
// intermediate time, the gaps and the global time. The individual parts show a state's short text
// in place of a value when the rider has one.
void TDataModuleVttIndividuel::printVttIndividuelResultats(const TInscriptions &inscriptions, int nCompetitionId,
                                                           bool bGroupByAssos, TEpreuvesParametres &parametres,
                                                           int nEpreuveId)
{
    // Set before the report is prepared, because reportBeforePrint chooses the headers and page
    // breaks from it.
    bGroupByAssosSportive = bGroupByAssos;
    if (!startPrint(QStringLiteral("vtt_individuel_resultats.fr3")))
        return;
    auto &ds = ClientDataSetData;
    initClientDatasetFieldDefs(
        ds,
        QStringLiteral("ASSOS_X;GROUP_X;SORT_X;ASSOCIATION;VILLE;COMPETITION;EPREUVE;JOURNEE;PLACE;DOSSARD;ELEVE;"
                       "ASSOS;POINTS;T_Z1_1;T_Z1_2;T_Z1_3;T_Z1_4;T_Z1_5;T_Z1_6;T_Z2_1;T_Z2_2;T_Z2_3;T_Z2_4;T_Z2_5;"
                       "T_Z2_6;T_POINTS;S_TEMPS;I_PENALITE;I_TEMPS;C_CHRONO;C_ECART;C_POINTS;C_RANG;C_BONUS;"
                       "PENALITE_MAILLOT;C_TOTAL;"),
        QStringLiteral("GROUP_X;SORT_X"));
    // Computed before the loop, since each rider's gap needs the best time of the whole event.
    const QHash<QPair<int, int>, int> meilleurs = meilleursTempsGlobaux(inscriptions);
    for (int k = 0; k < inscriptions.count(); ++k) {
        const rInscription &d = inscriptions.item(k)->data;
        const recVttIndividuel &v = vttIndividuelOf(d);
        // A global place of 0 means the rider has not been ranked, and gives no row.
        if (!dansImpression(d, nCompetitionId, nEpreuveId) || v.places.global.place == 0)
            continue;
        const recEpreuvesParametresCompetitionValues p = parametres.getParametres(d.competition.id, d.epreuve.id);
        ds.append();
        setAssociation(ds, d, bGroupByAssos);
        // Reads back the ASSOS_X that setAssociation has just written, so the two lines must keep
        // this order. Without grouping it is empty and the key starts at the competition.
        ds.setValue(f("GROUP_X"), ds.asString(f("ASSOS_X")) + lead(d.competition.id, 5) + lead(d.epreuve.id, 5));
        ds.setValue(f("COMPETITION"), d.competition.libelle);
        ds.setValue(f("EPREUVE"), d.epreuve.libelle);
        ds.setValue(f("JOURNEE"), dateDisplay(d.journee.debut));
        ds.setValue(f("PLACE"), placeText(v.places.global.place));
        ds.setValue(f("DOSSARD"), positif(d.common.dossard));
        ds.setValue(f("ELEVE"), eleve(d));
        ds.setValue(f("ASSOS"), d.eleve.association.nom);
        ds.setValue(f("VILLE"), d.eleve.etablissement.ville);
        // Read back as text by reportBeforePrint, which colours the total of a rider with this
        // penalty.
        ds.setValue(f("PENALITE_MAILLOT"), v.penalites.maillot == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        recVttPortes portes = v.trial.portes;
        for (int n = 1; n <= 10; ++n) {
            QString t;
            // With 8 gates in use, gates 9 and 10 show x. A gate in use stays blank when it gave
            // no points or when the rider has a state in the trial.
            if (n > vttParametresOf(p).individuel.trial.nombre_de_portes)
                t = QStringLiteral("x");
            else if (v.trial.etat == 0 && portes.at(n) > 0)
                t = QString::number(portes.at(n));
            ds.setValue(QStringLiteral("T_") + kPortes.at(n - 1), t);
        }
        ds.setValue(f("T_POINTS"), v.trial.etat != 0 ? etat(v.trial.etat, true) : positif(v.trial.points));
        const QString speciale = etat(v.speciale.etat, true);
        // The state of this event fills both its own time and the intermediate time below, which
        // is not shown for a rider without a valid ride here.
        ds.setValue(f("S_TEMPS"), v.speciale.etat != 0
                                      ? speciale
                                      : display(VTT_PERFORMANCE_CENTIEMES, v.speciale.performance_en_ct, false));
        ds.setValue(f("I_TEMPS"), v.speciale.etat != 0
                                      ? speciale
                                      : display(VTT_PERFORMANCE_CENTIEMES, v.places.intermediaire.temps, false));
        ds.setValue(f("I_PENALITE"),
                    v.trial.penalite > 0 ? QString::number(v.trial.penalite) + QStringLiteral("pts.") : QString());
        // the global time is the intermediate time plus the cross less the gap deducted:
        // that gap, then the gap to the best global time of the event
        const bool classe = v.places.global.etat == 0 && v.places.global.temps > 0;
        // The deduction is shown only to a rider with a global time, when the cross is in use and
        // the gap is above 0; otherwise the field is left unset.
        if (classe && vttParametresOf(p).individuel.cross.actif && v.cross.ecart_temps_calcul > 0)
            ds.setValue(f("C_BONUS"),
                        QStringLiteral("- ") + display(VTT_PERFORMANCE_CENTIEMES, v.cross.ecart_temps_calcul, false));
        // Both times are subtracted as hundredths: 12500 against a best of 12350 gives 150. A
        // rider with a positive place and a global time was counted in the best times too, so the
        // key exists and the gap cannot be negative.
        const int ecart = classe ? convertResultatMsChronoToMs(v.places.global.temps) -
                                       meilleurs.value({d.competition.id, d.epreuve.id})
                                 : 0;
        // The best rider has a gap of 0 and shows none. The difference goes back to the chrono
        // form before it is displayed.
        if (ecart > 0)
            ds.setValue(f("C_ECART"), QStringLiteral("+ ") + display(VTT_PERFORMANCE_CENTIEMES,
                                                                     convertResultatMsToMsChrono(ecart), false));
        ds.setValue(f("C_CHRONO"), v.cross.etat != 0 ? etat(v.cross.etat, true)
                                                     : display(VTT_PERFORMANCE_SECONDES, v.cross.performance, false));
        // Holds the global time, not points, or the state when there is one. The exclamation mark
        // flags a maillot penalty.
        ds.setValue(f("POINTS"), v.places.global.etat != 0
                                     ? etat(v.places.global.etat, true)
                                     : display(VTT_PERFORMANCE_CENTIEMES, v.places.global.temps, false) +
                                           (v.penalites.maillot == 1 ? QStringLiteral(" !") : QString()));
        // Sorts on the place first; the state only separates riders who have the same place.
        ds.setValue(f("SORT_X"), placeX(v.places.global.place, 5) + lead(v.places.global.etat, 2));
        ds.post();
    }
    prepareAndShow();
}

// The ranking: rows ordered by place within each event, with states shown in the place column.
void TDataModuleVttIndividuel::printVttIndividuelClassement(const TInscriptions &inscriptions, int nCompetitionId,
                                                            bool bGroupByAssos, TEpreuvesParametres &parametres,
                                                            int nEpreuveId)
{
    classementOuPerformances(inscriptions, nCompetitionId, bGroupByAssos, parametres, nEpreuveId, true);
}

// The performances: the same rows ordered by bib, without a place column.
void TDataModuleVttIndividuel::printVttIndividuelPerformances(const TInscriptions &inscriptions, int nCompetitionId,
                                                              bool bGroupByAssos, TEpreuvesParametres &parametres,
                                                              int nEpreuveId)
{
    classementOuPerformances(inscriptions, nCompetitionId, bGroupByAssos, parametres, nEpreuveId, false);
}

// Shared body of the two prints above. Each rider gives up to three rows, one for each event in
// use in the parameters of the competition. bClassement chooses the template, the fields, the
// order and where a state is written.
void TDataModuleVttIndividuel::classementOuPerformances(const TInscriptions &inscriptions, int nCompetitionId,
                                                        bool bGroupByAssos, TEpreuvesParametres &parametres,
                                                        int nEpreuveId, bool bClassement)
{
    bGroupByAssosSportive = bGroupByAssos;
    if (!startPrint(bClassement ? QStringLiteral("vtt_individuel_classement.fr3")
                                : QStringLiteral("vtt_individuel_performances.fr3")))
        return;
    auto &ds = ClientDataSetData;
    // The four keys nest the print: association, then competition and event, then kind of event,
    // then the riders.
    initClientDatasetFieldDefs(ds,
                               bClassement ? QStringLiteral("ASSOS_X;GROUP_X;GROUP_Y;SORT_X;ASSOCIATION;COMPETITION;"
                                                            "EPREUVE;PLACE;ELEVE;ETABLISSEMENT;DOSSARD;PERFORMANCE;"
                                                            "POINTS")
                                           : QStringLiteral("ASSOS_X;GROUP_X;GROUP_Y;SORT_X;ASSOCIATION;COMPETITION;"
                                                            "EPREUVE;ELEVE;ETABLISSEMENT;DOSSARD;PERFORMANCE;POINTS"),
                               QStringLiteral("ASSOS_X;GROUP_X;GROUP_Y;SORT_X"));
    for (int k = 0; k < inscriptions.count(); ++k) {
        const rInscription &d = inscriptions.item(k)->data;
        // No test on the place here: riders not yet ranked are printed too.
        if (!dansImpression(d, nCompetitionId, nEpreuveId))
            continue;
        const recVttIndividuel &v = vttIndividuelOf(d);
        const recEpreuvesParametresCompetitionValues p = parametres.getParametres(d.competition.id, d.epreuve.id);
        const auto &pi = vttParametresOf(p).individuel;
        // One possible row of a rider. groupe orders the events in the print and libelle is the
        // name shown for it.
        struct TLigne {
            bool actif;
            const char *groupe, *libelle;
            int etat, place;
            QString performance, points;
        };
        // The three rows are built in full, then those of events not in use are skipped. The codes
        // 10, 20 and 30 print the speciale first, then the trial, then the cross.
        const TLigne lignes[] = {
            {pi.speciale.actif, "10", "Spéciale", v.speciale.etat, v.speciale.place,
             display(VTT_PERFORMANCE_CENTIEMES, v.speciale.performance_en_ct, true), QString()},
            {pi.trial.actif, "20", "Trial", v.trial.etat, v.trial.place,
             display(VTT_PERFORMANCE_POINTS_STR, vttIndividuel_GetPerformanceTrial(v, pi.trial.nombre_de_portes), true),
             positif(v.trial.points)},
            {pi.cross.actif, "30", "Cross", v.cross.etat, v.cross.place,
             display(VTT_PERFORMANCE_SECONDES, v.cross.performance, true), QString()},
        };
        for (const TLigne &l : lignes) {
            if (!l.actif)
                continue;
            ds.append();
            setAssociation(ds, d, bGroupByAssos);
            ds.setValue(f("GROUP_X"), groupCompetitionEpreuve(d));
            ds.setValue(f("GROUP_Y"), QString::fromLatin1(l.groupe));
            // the kind takes the event's field: the event is named with its competition, as each group is one
            ds.setValue(f("COMPETITION"), d.competition.libelle + QStringLiteral(" - ") + d.epreuve.libelle);
            // Decoded as UTF-8 because of the accent in Spéciale; the group codes above are plain
            // digits and need no such care.
            ds.setValue(f("EPREUVE"), QString::fromUtf8(l.libelle));
            ds.setValue(f("ELEVE"), eleve(d));
            ds.setValue(f("DOSSARD"), positif(d.common.dossard));
            ds.setValue(f("ETABLISSEMENT"), d.eleve.etablissement.nom);
            ds.setValue(f("POINTS"), l.points);
            if (bClassement) {
                ds.setValue(f("PERFORMANCE"), l.etat != 0 ? QString() : l.performance);
                // A state takes the cell of the place, and the performance is left blank on the
                // line above.
                ds.setValue(f("PLACE"), l.etat != 0 ? etat(l.etat, true) : positif(l.place));
                // Riders without a state start with 0 and those with one with 1, so the latter
                // always come last. Within each part the place decides, 99 standing for a missing
                // one, then the name.
                ds.setValue(f("SORT_X"), (l.etat == 0 ? QStringLiteral("0") : QStringLiteral("1")) +
                                             placeX(l.place, 2) + d.eleve.nom);
            } else {
                // Without a place column, the state is written in long form where the performance
                // would be.
                ds.setValue(f("PERFORMANCE"), l.etat != 0 ? etat(l.etat, false) : l.performance);
                // Ordered by bib, then name; a rider without a bib gets 99999 and goes last.
                ds.setValue(f("SORT_X"), placeX(d.common.dossard, 5) + d.eleve.nom);
            }
            ds.post();
        }
    }
    prepareAndShow();
}

// Prints the standing before the cross: the speciale and trial results, the intermediate time they
// lead to, and the gap recorded for the cross.
void TDataModuleVttIndividuel::printVttIndividuelClassementIntermediaire(const TInscriptions &inscriptions,
                                                                         int nCompetitionId, TEpreuvesParametres &,
                                                                         int nEpreuveId)
{
    if (!startPrint(QStringLiteral("vtt_individuel_classement_intermediaire.fr3")))
        return;
    auto &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds,
                               QStringLiteral("ASSOS_X;GROUP_X;SORT_X;ASSOCIATION;COMPETITION;EPREUVE;PLACE;ELEVE;"
                                              "ETABLISSEMENT;DOSSARD;SPECIALE;TRIAL;TEMPS;ECART"),
                               QStringLiteral("ASSOS_X;GROUP_X;SORT_X"));
    for (int k = 0; k < inscriptions.count(); ++k) {
        const rInscription &d = inscriptions.item(k)->data;
        if (!dansImpression(d, nCompetitionId, nEpreuveId))
            continue;
        const recVttIndividuel &v = vttIndividuelOf(d);
        ds.append();
        ds.setValue(f("GROUP_X"), groupCompetitionEpreuve(d));
        ds.setValue(f("COMPETITION"), d.competition.libelle);
        ds.setValue(f("EPREUVE"), d.epreuve.libelle);
        ds.setValue(f("ELEVE"), eleve(d));
        ds.setValue(f("DOSSARD"), positif(d.common.dossard));
        ds.setValue(f("ETABLISSEMENT"),
                    d.eleve.etablissement.nom + QStringLiteral(" - ") + d.eleve.etablissement.ville);
        // A state replaces the performance in its own column only; the trial, the time and the gap
        // are filled independently.
        ds.setValue(f("SPECIALE"), v.speciale.etat != 0
                                       ? etat(v.speciale.etat, true)
                                       : display(VTT_PERFORMANCE_CENTIEMES, v.speciale.performance_en_ct, true));
        ds.setValue(f("TRIAL"), v.trial.etat != 0 ? etat(v.trial.etat, true)
                                                  : display(VTT_PERFORMANCE_POINTS_STR, v.trial.points, true));
        ds.setValue(f("TEMPS"), display(VTT_PERFORMANCE_CENTIEMES, v.places.intermediaire.temps, true));
        ds.setValue(f("ECART"), display(VTT_PERFORMANCE_CENTIEMES, v.cross.ecart_temps, true));
        ds.setValue(f("PLACE"), positif(v.places.intermediaire.place));
        // The leading 0 is the same for every rider, so the place decides and then the name. A
        // rider without an intermediate place gets 99 and goes after places 1 to 98.
        ds.setValue(f("SORT_X"), QStringLiteral("0") + placeX(v.places.intermediaire.place, 2) + d.eleve.nom);
        ds.post();
    }
    prepareAndShow();
}

// The true adds the EPREUVE column, because an individual programme has to tell its kinds of event
// apart.
void TDataModuleVttIndividuel::printVttIndividuelProgrammePrevisionnel()
{
    printProgramme(QStringLiteral("vtt_individuel_programme_previsionnel.fr3"),
                   *TVttIndividuelProgrammePrevisionnel::create(), true);
}

// Prints a planned programme for both the individual and the team championships. Events and other
// moments go into the same dataset and are mixed by the sort key, so each day reads in order of
// time.
void TDataModuleVtt::printProgramme(const QString &sFileName, const TVttIndividuelProgrammePrevisionnel &programme,
                                    bool bEpreuve)
{
    if (!startPrint(sFileName))
        return;
    auto &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds,
                               bEpreuve
                                   ? QStringLiteral("GROUP_X;SORT_X;DATE;DESCRIPTION;SUB_DESCRIPTION;EPREUVE;DEBUT;"
                                                    "FIN;TYPE;MOMENT")
                                   : QStringLiteral("GROUP_X;SORT_X;DATE;DESCRIPTION;SUB_DESCRIPTION;DEBUT;FIN;TYPE;"
                                                    "MOMENT"),
                               QStringLiteral("GROUP_X;SORT_X"));
    // Appends a row and fills what events and moments have in common. The row is left open: the
    // caller adds its own fields and must post it.
    const auto commun = [&ds](TDateTime date, const recVttIndividuelProgrammePrevisionnelHoraires &h,
                              const QString &sType) {
        ds.append();
        // One group per day, written year first so that text order is date order.
        ds.setValue(f("GROUP_X"), convertDateToYYYYMMDD(date));
        ds.setValue(f("DATE"), QStringLiteral("JOURNÉE DU ") + dateDisplay(date));
        ds.setValue(f("DEBUT"), vttHoraireText(h.debut.heure, h.debut.minute));
        ds.setValue(f("FIN"), vttHoraireText(h.fin.heure, h.fin.minute));
        ds.setValue(f("TYPE"), sType);
        // Date, start and end, each hour and minute on two characters: an item from 9:05 to 10:30
        // comes before one from 9:05 to 11:00, and both before one at 10:00.
        ds.setValue(f("SORT_X"), convertDateToYYYYMMDD(date) + lead(h.debut.heure, 2) + lead(h.debut.minute, 2) +
                                     lead(h.fin.heure, 2) + lead(h.fin.minute, 2));
    };
    for (int i = 0; i < programme.epreuves.count(); ++i) {
        const auto &item = *programme.epreuves.object(i);
        // Type 0 marks an event and type 1, below, another moment of the day. reportBeforePrint
        // reads it to choose the background.
        commun(item.journee.date_debut, item.horaires, QStringLiteral("0"));
        ds.setValue(f("DESCRIPTION"), item.competition.nom);
        ds.setValue(f("SUB_DESCRIPTION"), item.epreuve.nom);
        if (bEpreuve)
            ds.setValue(f("EPREUVE"), vttIndividuel_TypeEpreuveToStr(item.type_epreuve));
        ds.post();
    }
    // Moments have no competition or event: only their description is added to the common fields.
    for (int i = 0; i < programme.moments.count(); ++i) {
        const auto &moment = *programme.moments.object(i);
        commun(moment.horaires.date, moment.horaires, QStringLiteral("1"));
        ds.setValue(f("MOMENT"), moment.description);
        ds.post();
    }
    prepareAndShow();
}

// Prints the jury from lines of the form key=value, in the order of the list. It does the steps of
// startPrint itself, with the rows filled before the template is loaded.
void TDataModuleVttIndividuel::printVttIndividuelJury(const QStringList &jury)
{
    report.clear();
    report.preparedPages().clear();
    FModele = QStringLiteral("vtt_individuel_jury.fr3");
    initialiseSponsorsListCurrentChampionnat();
    createAndFillChampionnatHeader(ClientDataSetHeader);
    auto &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds, QStringLiteral("SORT_X;CLE;VALEUR;"), QStringLiteral("SORT_X"));
    QString path;
    // Without a usable template file nothing is filled or shown.
    if (!isCorrectPrintFilename(FModele, path))
        return;
    int n = 0;
    for (const QString &ligne : jury) {
        // Only the first equals sign separates, so A=B=C gives the key A and the value B=C. A line
        // without one is all key, with an empty value.
        const qsizetype egal = ligne.indexOf(QLatin1Char('='));
        QString cle = egal < 0 ? ligne : ligne.left(egal);
        // The first space and dash of the key become a line break: Zone - Nord is split into Zone
        // and, on the next line, Nord preceded by the space that followed the dash.
        if (const qsizetype tiret = cle.indexOf(QStringLiteral(" -")); tiret >= 0)
            cle.replace(tiret, 2, QLatin1Char('\n'));
        ds.append();
        // The space put in front lines up the first line with a second one that kept its own space
        // after the dash.
        ds.setValue(f("CLE"), QLatin1Char(' ') + cle);
        ds.setValue(f("VALEUR"), egal < 0 ? QString() : ligne.mid(egal + 1));
        // The line's rank, padded to three characters, keeps the jury in the order received.
        ds.setValue(f("SORT_X"), lead(n++, 3));
        ds.post();
    }
    if (!loadReportTemplate(report, path))
        return;
    prepareAndShow();
}

// Adapts the template's components just before they are printed, recognising them by name.
// Templates must therefore keep these names for the grouping and the colours to work.
void TDataModuleVtt::reportBeforePrint(TReportComponent &component)
{
    // The base treatment runs first, so the settings below have the last word.
    TReportDataModule::reportBeforePrint(component);
    const QString &name = component.name;
    if (name == QLatin1String("GroupHeaderAssos"))
        component.visible = bGroupByAssosSportive;
    else if (name == QLatin1String("GroupHeaderData")) {
        // Without association groups each data group starts a page; with them the groups follow
        // one another under their association.
        if (TReportBand *b = component.asBand())
            b->startNewPage = !bGroupByAssosSportive;
    } else if (name == QLatin1String("MemoBackground") &&
               FModele.endsWith(QLatin1String("_programme_previsionnel.fr3"))) {
        // Moments (type 1) get a coloured background. The other rows are explicitly given an empty
        // colour, so that the fill of one row does not stay for the next.
        if (TReportMemo *m = component.asMemo())
            m->fill = ClientDataSetData.asString(f("TYPE")) == QLatin1String("1") ? QColor(255, 233, 125) : QColor();
    }
}

// Adds to the common treatment the colour of the total, which only the individual results have.
void TDataModuleVttIndividuel::reportBeforePrint(TReportComponent &component)
{
    TDataModuleVtt::reportBeforePrint(component);
    // The template is checked as well as the name, since PENALITE_MAILLOT is a field of the
    // results dataset only.
    if (component.name == QLatin1String("MemoTotal") && FModele == QLatin1String("vtt_individuel_resultats.fr3")) {
        // Black is set explicitly for riders without the penalty, so that the red of one row does
        // not carry over to the next.
        if (TReportMemo *m = component.asMemo())
            m->font.color = ClientDataSetData.asString(f("PENALITE_MAILLOT")) == QLatin1String("1") ? redDarkColor()
                                                                                                    : QColor(Qt::black);
    }
}

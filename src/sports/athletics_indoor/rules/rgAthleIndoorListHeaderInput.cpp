/*
 * Runs the results grid of an indoor athletics round: it fills rows from the entries, says who
 * goes on, builds the texts and carries out the user's edits. The current choice lives in
 * selectHeaderIdentifiants, and CompetitionHaveChanged refreshes its qualifier counts and record
 * before the other methods use them. An edit opens a TWriteGroup, updates the entry and its row,
 * and, where ranking is concerned, recomputes the places and deals with later rounds before
 * committing. Three caches back the painting: who goes on, the sort direction by event label, and
 * the number of rows per heat and lane.
 */
#include "sports/athletics_indoor/rules/rgAthleIndoorListHeaderInput.h"
#include "sports/athletics/rules/rgAthleCotations.h"

#include "core/aChampionnatsParametres.h"
#include "core/aEpreuves.h"
#include "core/aResultats.h"
#include "core/uDialogService.h"
#include "model/rgInscriptions.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthleTourManager.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"

#include <stdexcept>

namespace {

const QString INSCRIPTION_NON_TROUVEE =
    QStringLiteral("Inscription non trouvée le changement d'état ne peut pas se faire !");

} // namespace

// ---------------------------------------------------------------- the sport's answers

void TRgAthleIndoorListHeaderInput::fillData_CreateTourManager()
{
    // The manager is fed the entries before it is handed over, so the fill finds it ready to
    // answer.
    auto manager = std::make_unique<TTourManager_AthleIndoor>();
    manager->manage(*iInscriptions);
    fillDataTourManager = std::move(manager);
}

bool TRgAthleIndoorListHeaderInput::isGroupeSerieEtCouloir()
{
    // an unknown group was told when the competition was chosen
    return TRgAthleIndoor::findGroupeSerieEtCouloir(selectHeaderIdentifiants.competition.groupes).value_or(false);
}

void TRgAthleIndoorListHeaderInput::fillData_DonneesTour(rInscriptionInput &row, const TInscription &inscription)
{
    // Copies the values of the round on display into the row. The actions below also call it to
    // put back what the entry holds when an edit is not kept.
    copyRoundValues(row, inscription, selectHeaderIdentifiants.tour.current, selectHeaderIdentifiants.tour.mode_tour);
}

bool TRgAthleIndoorListHeaderInput::isQualifie(const TInscription &inscription, int nTour, TTourManagerBase *manager)
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    // The final's quota is passed before the semi-final's. Both are plain numbers, so swapping
    // them would compile and give wrong qualifiers.
    return athleIndoorIsQualifieWith(*iInscriptions, inscription, sel.tour.mode_tour, sel.nbQualifieParTour.finale,
                                     sel.nbQualifieParTour.demi, manager, nTour);
}

void TRgAthleIndoorListHeaderInput::CompetitionHaveChanged()
{
    rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    // Emptied before the early returns, so sort directions learnt under the former choice do not
    // outlive it, even when no competition is selected.
    FSortDesc.clear();
    if (sel.competition.id <= 0)
        return;
    // An unknown group stops here, before the base class works on it. The minima are cleared first
    // so that those of the former competition are not shown beside the error.
    if (!findAthleIndoorGroupe(sel.competition.groupes)) {
        sel.minima = {};
        ShowError(athleIndoorGroupeInconnu(sel.competition.groupes));
        return;
    }
    TRgListHeaderInput::CompetitionHaveChanged();
    // Nobody qualifies for the heats, so they have no quota. informationPanel tests for this
    // marker and prints no bracket.
    sel.nbQualifieParTour.serie = EMPTY_INT_ID;
    if (sel.epreuve.id <= 0)
        return;
    // Quotas and record belong to the pair of competition and event, hence the return just above
    // when no event is chosen.
    const auto p = igEpreuvesParametres.getParametres(sel.competition.id, sel.epreuve.id);
    sel.nbQualifieParTour.demi = p.qualifies.demi;
    sel.nbQualifieParTour.finale = p.qualifies.finale;
    sel.records.value = p.records.value;
    // the event's categories, which the panel's points tables and common ranking are told of
    if (const QString categories = getGenreCatForCompetitionEpreuve(sel.competition.id, sel.epreuve.id);
        !categories.isEmpty())
        sel.competition.category = categories;
}

bool TRgAthleIndoorListHeaderInput::isCourse() const
{
    // An unknown group has no performance type, so the comparison is false and it counts as a
    // field event.
    return TRgAthleIndoor::findTypePerformance(selectHeaderIdentifiants.competition.groupes) == tp_Chrono;
}

bool TRgAthleIndoorListHeaderInput::CompetitionIsChrono()
{
    return isCourse();
}

// Tells whether the row goes on to the next round. It is asked while painting, so the answer for
// the whole event is kept in FTourSuivant and worked out again only when a text fingerprint of the
// values it depends on has changed.
bool TRgAthleIndoorListHeaderInput::vaAuTourSuivant(const rInscriptionInput &row)
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    // The cheap refusals come first: a row with a state, a round with no next one, or no list
    // loaded. None of them touches the cache.
    if (row.tour.etat != ETAT_AUCUN || athleTourSuivant(sel.tour.current, sel.tour.mode_tour) == 0 || !iInscriptions)
        return false;
    const TInscription *inscription = getInscription(row);
    if (!inscription)
        return false;
    // the round's values as they stand: an edit since the last look computes the lists again
    QString empreinte;
    QVector<const TInscription *> epreuve;
    for (int i = 0; i < iInscriptions->count(); ++i) {
        const TInscription &e = *iInscriptions->item(i);
        const rInscription &d = e.data;
        // Only the entries on display are fingerprinted, and the same ones are tested below, so an
        // entry that appears or disappears changes the text too.
        if (!estAffichee(d))
            continue;
        epreuve << &e;
        empreinte +=
            QString::number(quintptr(&e)) + QLatin1Char('/') + QString::number(d.identifiant) + QLatin1Char(':');
        // A performance of 812 without state or priority, in heat 2 with the active flag at 1,
        // adds "812,0,0,2,1;". Places, lanes and the final's values are left out, so changing
        // those alone keeps the cached answer. A new value that influences who goes on has to be
        // added here.
        for (const recInscriptionTourValues *v : {&d.tours.serie, &d.tours.demi})
            empreinte += QStringLiteral("%1,%2,%3,%4,%5;")
                             .arg(v->performance)
                             .arg(v->etat)
                             .arg(v->exaequo_priorite)
                             .arg(v->serie)
                             .arg(d.flag_actif);
    }
    // the entries by address and identifier: a list loaded again holds others, whatever their values
    empreinte += QStringLiteral("|%1|%2").arg(sel.tour.current).arg(sel.tour.mode_tour);
    // The set holds bare pointers to entries. It is emptied before being refilled, and the
    // addresses in the fingerprint force this step when the list has been replaced.
    if (empreinte != FTourSuivantEmpreinte) {
        FTourSuivantEmpreinte = empreinte;
        FTourSuivant.clear();
        // One manager is built for the whole event and asked about each entry in turn, instead of
        // one per painted row.
        const std::unique_ptr<TTourManagerBase> manager = createEpreuveTourManager();
        for (const TInscription *e : std::as_const(epreuve))
            if (athleVaAuTourSuivant(*manager, *e, sel.tour.current, sel.tour.mode_tour))
                FTourSuivant.insert(e);
    }
    return FTourSuivant.contains(inscription);
}

bool TRgAthleIndoorListHeaderInput::vstListeBeforeCellPaint_QualifieProchainTour(const rInscriptionInput &row,
                                                                                 int /*nTour*/, int /*nModeTour*/)
{
    return vaAuTourSuivant(row);
}

QString TRgAthleIndoorListHeaderInput::vstListeGetText_Qualifie(const rInscriptionInput &row)
{
    QString s = TRgListHeaderInput::vstListeGetText_Qualifie(row).trimmed();
    // The next round goes on a line of its own under the marks of the base class, or stands alone
    // when there are none, without a leading line break.
    if (vaAuTourSuivant(row)) {
        const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
        s += (s.isEmpty() ? QString() : QStringLiteral("\r\n")) +
             athleTexteTourSuivant(sel.tour.current, sel.tour.mode_tour);
    }
    return s;
}

bool TRgAthleIndoorListHeaderInput::vstListeEditing_AuthorizedColumn(int column)
{
    // The results display is in neither test, so nothing can be edited there. Individual sheets
    // open the heat and the reference but not the performance.
    const bool saisie = eDisplayMode == dai_Input || eDisplayMode == dai_FeuillesIndividuels;
    switch (column) {
    case lhc_Performance:
        return eDisplayMode == dai_Input;
    case lhc_Serie:
        return saisie;
    case lhc_Reference:
        // The reference can be typed in the heats alone; later rounds show it without editing.
        return saisie && selectHeaderIdentifiants.tour.current == TOUR_SERIE;
    default:
        return false;
    }
}

bool TRgAthleIndoorListHeaderInput::vstListeEditing_ExistFinalPerfs(const rInscriptionInput &row)
{
    return TRgAthleIndoor::existResultatsForFinale(row.inscription.structure.numec, row.inscription.competition.id,
                                                   row.inscription.epreuve.id);
}

bool TRgAthleIndoorListHeaderInput::vstListeEditing_ExistDemiFinalPerfs(const rInscriptionInput &row)
{
    return TRgAthleIndoor::existResultatsForDemiFinale(row.inscription.structure.numec, row.inscription.competition.id,
                                                       row.inscription.epreuve.id);
}

// Picks the values and result codes of the round on display and lets the shared method apply the
// update. The codes are passed by position, in the same order for the three rounds, so a swapped
// pair would store a value under another's code.
int TRgAthleIndoorListHeaderInput::vstListeEdited_UpdateValueInscription(enumInputUpdateType updateType, int nValue,
                                                                         TInscription &inscription)
{
    auto &t = inscription.data.tours;
    switch (selectHeaderIdentifiants.tour.current) {
    case TOUR_SERIE:
        return vstListeEdited_UpdateValueInscriptionType(
            updateType, t.serie, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERF_REF,
            TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PLACE,
            TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_ETAT, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_SERIE,
            TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_COULOIR, EMPTY_INT_ID, TYPE_RESULTAT_COMMON_EXAEQUO_SERIE,
            TYPE_RESULTAT_COMMON_QUALIFIE_SERIE, nValue);
    case TOUR_FINALE:
        return vstListeEdited_UpdateValueInscriptionType(
            updateType, t.finale, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERF_REF,
            TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PLACE,
            TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_ETAT, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_SERIE,
            TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_COULOIR, EMPTY_INT_ID, TYPE_RESULTAT_COMMON_EXAEQUO_FINALE,
            TYPE_RESULTAT_COMMON_QUALIFIE_FINALE, nValue);
    case TOUR_DEMI:
        return vstListeEdited_UpdateValueInscriptionType(
            updateType, t.demi, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERF_REF, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERFS,
            TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PLACE, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_ETAT,
            TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_SERIE, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_COULOIR, EMPTY_INT_ID,
            TYPE_RESULTAT_COMMON_EXAEQUO_DEMI, TYPE_RESULTAT_COMMON_QUALIFIE_DEMI, nValue);
    default:
        // An unknown round changes nothing and returns the empty identifier in place of a result
        // code.
        return EMPTY_INT_ID;
    }
}

int TRgAthleIndoorListHeaderInput::vstListeEdited_CalculatePerformancePoints(const rInscriptionInput &row,
                                                                             const QString &sMesure)
{
    return TRgAthleIndoorTableCotations::getCotation(row.inscription.competition.category,
                                                     row.inscription.epreuve.libelle, sMesure, row.tour.performance);
}

// Without a points table for the competition's category every mark gets the floor point: "1 pts."
// under each time would read as a score. The mark alone then; a state keeps its points.
QString TRgAthleIndoorListHeaderInput::vstListeGetText_Performance(const rInscriptionInput &row)
{
    if (row.tour.etat != ETAT_AUCUN ||
        TRgAthleIndoorTableCotations::existCotation(selectHeaderIdentifiants.competition.category))
        return TRgListHeaderInput::vstListeGetText_Performance(row);
    // Works on a copy, so the row keeps its real points and only this text is built with 0.
    rInscriptionInput sansPoints = row;
    sansPoints.tour.points = 0;
    return TRgListHeaderInput::vstListeGetText_Performance(sansPoints);
}

QString TRgAthleIndoorListHeaderInput::vstListeGetText_formated(int, int nValue)
{
    // When no format is known for the group, the stored number is shown as it is.
    return TRgAthleIndoor::findFormatPerformance(nValue, selectHeaderIdentifiants.competition.groupes)
        .value_or(QString::number(nValue));
}

int TRgAthleIndoorListHeaderInput::MenuEtatActionWithNode_getCotation(int nEtat)
{
    return TRgAthleIndoorTableCotations::getCotationEtat(nEtat);
}

bool TRgAthleIndoorListHeaderInput::recalculatePlaceByPointsAndPerformances_SortCotation(const rInscriptionInput &row)
{
    // asked for every row of every place computation: the event's label is read once
    const QString &epreuve = row.inscription.epreuve.libelle;
    // The direction is looked up on the first request for a label and then served from the hash
    // until CompetitionHaveChanged empties it.
    auto it = FSortDesc.constFind(epreuve);
    if (it == FSortDesc.constEnd())
        it = FSortDesc.insert(epreuve, TRgAthleIndoorTableCotations::getSortCotationEpreuve(epreuve) == esc_Desc);
    return *it;
}

bool TRgAthleIndoorListHeaderInput::isPerformanceElectriqueConvertie(const rInscriptionInput &)
{
    // Two conditions have to meet: the championship is timed by hand and the event is a race. A
    // hand-measured jump has no electric equivalent.
    return sTypeMesure == QLatin1String("METHODE_MESURE_MANUELLE") && isCourse();
}

int TRgAthleIndoorListHeaderInput::performanceElectrique(const rInscriptionInput &row, int nPerformance)
{
    return athleIndoorTriathlonPerformanceElectrique(nPerformance, row.inscription.epreuve.libelle, sTypeMesure);
}

bool TRgAthleIndoorListHeaderInput::isRecord(const rInscriptionInput &row)
{
    const int record = selectHeaderIdentifiants.records.value;
    int perf = row.tour.performance;
    // No record set, no mark, or a state on the row: nothing to compare. Without the test on the
    // performance, an empty race row at 0 would beat every time.
    if (record <= 0 || perf <= 0 || row.tour.etat != ETAT_AUCUN)
        return false;
    // The conversion comes before the comparison, so a hand time is judged by its electric
    // equivalent.
    if (isPerformanceElectriqueConvertie(row))
        perf = performanceElectrique(row, perf);
    // Low wins in a race, high elsewhere, and a tie counts. Against a record of 700, a race at 700
    // or 690 passes and one at 710 does not; for a jump 710 passes and 690 does not.
    return isCourse() ? perf <= record : perf >= record;
}

// ---------------------------------------------------------------- later rounds

std::unique_ptr<TTourManagerBase> TRgAthleIndoorListHeaderInput::createEpreuveTourManager()
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    auto manager = std::make_unique<TTourManager_AthleIndoor>();
    // Limited to the competition, day and event on display, unlike fillData_CreateTourManager,
    // which hands over the whole list.
    manager->manageForEpreuve(*iInscriptions, sel.competition.id, sel.journee.numero, sel.epreuve.id);
    return manager;
}

void TRgAthleIndoorListHeaderInput::clearLaterRound(TSqlBatch &batch, const rInscription &d, bool bFinale)
{
    // The batch is passed along so that the deletion joins the statements of the action under way
    // instead of being written by itself.
    if (bFinale)
        TRgAthleIndoor::clearFullResultats_Finale(d.eleve.numec_eleve, d.structure.numec, d.epreuve.id,
                                                  d.competition.id, &batch);
    else
        TRgAthleIndoor::clearFullResultats_Demi(d.eleve.numec_eleve, d.structure.numec, d.epreuve.id, d.competition.id,
                                                &batch);
}

// ---------------------------------------------------------------- actions

void TRgAthleIndoorListHeaderInput::vstListeEdited_UpdatePerformance(rInscriptionInput &row, const TRows &rows)
{
    TInscription *e = getInscription(row);
    if (!e) {
        ShowMessage(QStringLiteral("Inscription non trouvée la performance ne peut pas être enregistrée !"));
        // The row already holds the typed value; it is reset so that the grid does not show a mark
        // that has no entry behind it.
        row.tour.performance = 0;
        return;
    }
    TWriteGroup group(*this, rows);
    vstListeEdited_UpdateValueResultat(iut_Performance, row.tour.performance, *e);
    // The order matters: the points are scored from the new performance, and the places are then
    // ranked on both.
    row.tour.points = vstListeEdited_CalculatePerformancePoints(row, sTypeMesure);
    vstListeEdited_UpdateValueResultat(iut_Points, row.tour.points, *e);
    recalculatePlaceByPointsAndPerformances(rows);
    QStringList lines;
    // the typed value was in the row before the group began: the entry tells what is stored
    if (!removeLaterRounds(group, lines) || !commitAction(group, lines))
        fillData_DonneesTour(row, *e);
}

// Sets or cancels a state on the row. A state and a performance exclude each other, so setting one
// wipes the mark and gives the state's points, while cancelling scores the row again from the
// performance it holds.
bool TRgAthleIndoorListHeaderInput::MenuEtatAction(rInscriptionInput &row, int nEtat, const TRows &rows)
{
    TInscription *e = getInscription(row);
    if (!e) {
        ShowMessage(INSCRIPTION_NON_TROUVEE);
        return false;
    }
    TWriteGroup group(*this, rows);
    row.tour.etat = nEtat;
    vstListeEdited_UpdateValueResultat(iut_Etat, nEtat, *e);
    if (nEtat != ETAT_AUCUN) {
        row.tour.performance = 0;
        vstListeEdited_UpdateValueResultat(iut_Performance, 0, *e);
        row.tour.points = MenuEtatActionWithNode_getCotation(nEtat);
    } else {
        // the state's point goes with it
        row.tour.points = vstListeEdited_CalculatePerformancePoints(row, sTypeMesure);
    }
    vstListeEdited_UpdateValueResultat(iut_Points, row.tour.points, *e);
    recalculatePlaceByPointsAndPerformances(rows);
    QStringList lines;
    // Only setting a state can take the athlete out of later rounds, so cancelling one skips this
    // step. If it answers false, the action ends without a commit.
    if (nEtat != ETAT_AUCUN && !removeLaterRounds(group, lines))
        return false;
    return commitAction(group, lines);
}

bool TRgAthleIndoorListHeaderInput::editPriorite(const TRows &rows, rInscriptionInput &row, int nPriorite)
{
    // Both bounds are accepted: 0 and 100 pass, -1 and 101 are refused before anything is written.
    if (nPriorite < 0 || nPriorite > 100) {
        ShowMessage(QStringLiteral("La priorité doit être comprise entre 0 et 100 !"));
        return false;
    }
    // An unchanged priority returns here, which spares a transaction and any question about later
    // rounds.
    if (nPriorite == row.tour.exaequo_priorite)
        return false;
    TInscription *e = getInscription(row);
    if (!e) {
        ShowMessage(QStringLiteral("Inscription non trouvée la priorité ne peut pas être enregistrée !"));
        return false;
    }
    TWriteGroup group(*this, rows);
    row.tour.exaequo_priorite = nPriorite;
    vstListeEdited_UpdateValueResultat(iut_ExaequoPriorite, nPriorite, *e);
    recalculatePlaceByPointsAndPerformances(rows);
    QStringList lines;
    // The commit is reached only when the later rounds have been dealt with; a refusal there
    // leaves the group uncommitted.
    return removeLaterRounds(group, lines) && commitAction(group, lines);
}

bool TRgAthleIndoorListHeaderInput::editNodePlace(const TRows &rows, rInscriptionInput &row)
{
    // A row with a mark is left alone, since setting a state would wipe it. Otherwise no state
    // becomes "Non partant", and any state, "Non partant" or another, goes back to none.
    if (row.tour.performance > 0)
        return false;
    MenuEtatAction(row, row.tour.etat == ETAT_AUCUN ? ETAT_NON_PARTANT : ETAT_AUCUN, rows);
    return true;
}

bool TRgAthleIndoorListHeaderInput::updateSerieCouloir(const rInscriptionInput &row)
{
    TInscription *e = getInscription(row);
    if (!e) {
        ShowMessage(QStringLiteral("Inscription non trouvée la série et le couloir ne peuvent pas être enregistrés !"));
        return false;
    }
    // The row already carries the new heat and lane, so the old key is read from the entry through
    // a copy of the row. This has to happen before the updates below change the entry.
    const qint64 avant = [&] {
        rInscriptionInput stored = row;
        fillData_DonneesTour(stored, *e);
        return serieCouloirKey(stored);
    }();
    bool stored = false;
    {
        // The inner block ends the group before the counts are touched. The row list is empty
        // because a heat or lane does not alter the places.
        TWriteGroup group(*this, {});
        vstListeEdited_UpdateValueResultat(iut_Serie, row.tour.serie, *e);
        vstListeEdited_UpdateValueResultat(iut_Couloir, row.tour.couloir, *e);
        stored = group.commit();
    }
    // The counts move only once the write has succeeded and the key differs. Going from heat 2
    // lane 3 to heat 2 lane 4 takes one from key 200003 and adds one to 200004.
    if (stored && avant != serieCouloirKey(row)) {
        if (avant != 0)
            FSerieCouloirCount[avant] -= 1;
        countSerieCouloir(row, 1);
    }
    return stored;
}

bool TRgAthleIndoorListHeaderInput::supprimerInscriptionsSansPerformance(
    const TRows &rows, const rInscriptionInput *focused, const std::function<bool(const rInscriptionInput &)> &isHidden)
{
    // Removal is offered from the first round alone and needs a focused row, which supplies the
    // competition, event and day.
    if (selectHeaderIdentifiants.tour.current != TOUR_SERIE || !focused || !iInscriptions)
        return false;
    const auto &f = focused->inscription;
    TSuppressionsInscriptions suppressions(f.competition.id, f.epreuve.id, f.journee.numero);
    if (!suppressions.demandePerimetre())
        return false;
    QStringList masquees;
    const auto ajoute = [&](const rInscriptionInput &r) {
        const auto &t = r.tour;
        // ajouteInscription decides by itself whether the entry qualifies for removal. Comparing
        // the size before and after shows whether it was taken, so only hidden rows that will
        // really go are named.
        const qsizetype avant = suppressions.inscriptions.size();
        suppressions.ajouteInscription(r.eleve.numec, t.etat, t.performance, t.etat_2, t.performance_2);
        if (suppressions.inscriptions.size() > avant && isHidden && isHidden(r))
            masquees << r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom;
    };
    // The current scope looks at the focused row; any other goes through all rows, those hidden by
    // the filter included, which is why the question lists them.
    if (suppressions.perimetre == pi_courante)
        ajoute(*focused);
    else
        for (const rInscriptionInput *r : rows)
            ajoute(*r);
    const qsizetype n = suppressions.inscriptions.size();
    if (n == 0) {
        ShowMessage(QStringLiteral("Aucune inscription sans performance à supprimer."));
        return false;
    }
    QString question = QString::number(n) + QStringLiteral(" inscription(s) sans performance vont être supprimées");
    if (!masquees.isEmpty())
        question += QStringLiteral(", dont ") + QString::number(masquees.size()) +
                    QStringLiteral(" masquée(s) par le filtre :\r\n") + masquees.join(QStringLiteral("\r\n"));
    question += QStringLiteral("\r\nSouhaitez-vous continuer ?");
    // No is the default button, so a hasty Enter removes nothing.
    if (MessageDlg(question, mtConfirmation, {mbYes, mbNo}, mbNo) != mrYes)
        return false;
    const bool removed = suppressions.supprimeInscriptions(*iInscriptions);
    // the entries left the list: the next fill reads them again
    resetInscriptions();
    return removed;
}

// ---------------------------------------------------------------- heats and lanes held twice

qint64 TRgAthleIndoorListHeaderInput::serieCouloirKey(const rInscriptionInput &row)
{
    // Key 0 means that no lane is assigned. Such rows are not counted, otherwise all athletes
    // without a lane would appear to share one.
    if (row.tour.couloir < 1)
        return 0;
    // Heat 2 lane 4 gives 200004. Two pairs cannot collide as long as lanes stay below 100000.
    return qint64(row.tour.serie) * 100000 + row.tour.couloir;
}

void TRgAthleIndoorListHeaderInput::countSerieCouloir(const rInscriptionInput &row, int nDelta)
{
    if (const qint64 k = serieCouloirKey(row))
        FSerieCouloirCount[k] += nDelta;
}

void TRgAthleIndoorListHeaderInput::countSerieCouloir(const TRows &rows)
{
    // Starts from nothing, so calling it again after a fill does not add the same rows twice.
    FSerieCouloirCount.clear();
    for (const rInscriptionInput *r : rows)
        countSerieCouloir(*r, 1);
}

bool TRgAthleIndoorListHeaderInput::isSerieCouloirDouble(const rInscriptionInput &row) const
{
    const qint64 k = serieCouloirKey(row);
    // The row itself is in the count, so a lane held once gives 1 and a clash starts at 2. An
    // unknown key reads as 0.
    return k != 0 && FSerieCouloirCount.value(k) > 1;
}

// ---------------------------------------------------------------- information panel

QStringList TRgAthleIndoorListHeaderInput::informationPanel()
{
    // Texts are read by position, so a subject with nothing to say still adds its entry, empty if
    // need be.
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    QStringList texts;
    texts << getChampionnatTypeMesureStr(sTypeMesure);
    const auto qualifies = [](int n) {
        return n != 0 ? QStringLiteral(" [") + QString::number(n) + QLatin1Char(']') : QString();
    };
    QString tours = QStringLiteral("Séries") +
                    qualifies(sel.nbQualifieParTour.serie == EMPTY_INT_ID ? 0 : sel.nbQualifieParTour.serie);
    // Mode 0 shows the heats alone, 1 adds the final, 2 the semi-final as well. Mode 2 with quotas
    // of 16 and 8 reads "SÉRIES + DEMI-F  [16] + FINALE  [8]"; a quota of 0 has no bracket.
    if (sel.tour.mode_tour == 2)
        tours += QStringLiteral(" + Demi-F ") + qualifies(sel.nbQualifieParTour.demi);
    if (sel.tour.mode_tour > 0)
        tours += QStringLiteral(" + Finale ") + qualifies(sel.nbQualifieParTour.finale);
    texts << tours.toUpper();
    texts << getChampionnatModeEquipeStr(sTypeEquipe);
    // each "none" says what there is none of
    texts << (TRgAthleIndoorTableCotations::existCotation(sel.competition.category)
                  ? QStringLiteral("COTATIONS")
                  : QStringLiteral("AUCUNE TABLE DE COTATIONS"));
    // Assignment settings exist for a competition and event together, so without both there is
    // nothing to look up.
    if (sel.competition.id <= 0 || sel.epreuve.id <= 0) {
        texts << QStringLiteral("AUCUNE AFFECTATION");
    } else {
        const auto p = igEpreuvesParametres.getParametres(sel.competition.id, sel.epreuve.id);
        texts << getAffectationModeToStr(p.affectations.mode).toUpper() + QStringLiteral(", ") +
                     getAffectationSensToStr(p.affectations.decroissant) + QStringLiteral(", répartition : ") +
                     getAffectationRepartitionToStr(p.affectations.repartition);
    }
    texts << (sel.records.value < 1
                  ? QStringLiteral("AUCUN RECORD")
                  : QStringLiteral("RECORD : ") + vstListeGetText_formated(lhc_Performance, sel.records.value));
    // which sprint tables score the sprints: said of a sprint (or before any event is chosen, the championship's
    // setting), not of a jump or a throw, where it read as the screen's title; of a sprint, the tables that score
    // that event (a 60 m by the 60 m tables whatever the setting, which only chooses for an event named for both)
    const bool cotations50M = igCurrentChampionnat.getParamCotationsEpreuve() == CHP_PARAM_COTATIONS_EPREUVE_50M;
    const eAthleIndoorTriathlonEpreuve epreuve = athleIndoorTriathlonEpreuveToEnum(sel.epreuve.nom, cotations50M);
    const bool tables50M = sel.epreuve.id <= 0 ? cotations50M : epreuve == aite_50m || epreuve == aite_50mh;
    const bool sprint = sel.epreuve.id <= 0 || epreuve == aite_50m || epreuve == aite_50mh || epreuve == aite_60m ||
                        epreuve == aite_60mh;
    texts << (!sprint ? QString() : tables50M ? QStringLiteral("50M / 50M HAIES") : QStringLiteral("60M / 60M HAIES"));
    const auto &m = sel.minima;
    QString minima;
    // The heading appears once at least one minimum is set, and add skips those at 0. With the
    // national one alone, the text is "MINIMAS : QN : " followed by the formatted mark.
    if (m.teritoire + m.susceptible_national + m.national >= 1) {
        minima = QStringLiteral("MINIMAS :");
        const auto add = [&](int n, const char *label) {
            if (n > 0)
                minima += QLatin1String(label) + vstListeGetText_formated(lhc_Performance, n);
        };
        add(m.teritoire, " QT : ");
        add(m.susceptible_national, " SQN : ");
        add(m.national, " QN : ");
    }
    texts << minima;
    // several categories ranked in one list: said, not left to guess
    texts << athleClassementCommun(sel.competition.category).toUpper();
    return texts;
}

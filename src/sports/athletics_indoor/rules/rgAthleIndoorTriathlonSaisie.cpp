/*
 * Backs the entry grid for the series round of the indoor triathlon: it builds the rows from the
 * inscriptions, gives their texts and sort order, and carries out the edits. Choosing a
 * competition first reloads the record and the heat allocation settings that the texts and
 * captions then read. An edit changes the grid row, copies the value to the matching inscription
 * through store(), and runs inside a TWriteGroup whose commit() gives the result handed back.
 * Edits that can move the ranking recompute the places before that commit, and edits of heats and
 * lanes recount the shared pairs after it.
 */
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonSaisie.h"
#include "sports/athletics/rules/rgAthleCotations.h"

#include "core/aCompetitions.h"
#include "core/aResultats.h"
#include "core/uDialogService.h"
#include "core/uDisplayValueTools.h"
#include "core/uGetTextTools.h"
#include "model/rgInscriptions.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

#include <algorithm>

namespace {

const QString CRLF_TEXT = QStringLiteral("\r\n");

QString pts(int nPoints)
{
    return QString::number(nPoints) + QStringLiteral(" pts");
}

// Three-way comparison built on operator< alone: -1, 0 or 1, with 0 when neither value is below
// the other.
template <class T> int cmp(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

void TRgAthleIndoorTriathlonSaisie::createTriathlon()
{
    // the last choice, restored by create(), reads its event's parameters
    parametres_epreuves.initialiseCurrentChampionnat();
    create();
}

// A refused choice returns before anything here is touched. Once accepted, the round is set to the
// series before the dependent values are reloaded, so no earlier round stays selected.
bool TRgAthleIndoorTriathlonSaisie::applyCompetition(const rInscriptionIdentifiants &answer)
{
    if (!applyCompetitionChoice(answer))
        return false;
    selectHeaderIdentifiants.tour.current = TOUR_SERIE;
    CompetitionHaveChanged();
    return true;
}

void TRgAthleIndoorTriathlonSaisie::CompetitionHaveChanged()
{
    rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    // Cleared before the test below, so that an incomplete selection shows no record or allocation
    // left over from the previous event.
    sel.records.value = 0;
    sel.affectations = {};
    if (sel.competition.id <= 0 || sel.epreuve.id <= 0)
        return;
    const recEpreuvesParametresCompetitionValues p =
        parametres_epreuves.getParametres(sel.competition.id, sel.epreuve.id);
    sel.records.value = p.records.value;
    sel.affectations.mode = p.affectations.mode;
    sel.affectations.decroissant = p.affectations.decroissant;
    sel.affectations.repartition = p.affectations.repartition;
    // The performance type is taken from the competition's groups, and isRecord() relies on it to
    // know whether a lower or a higher value is better.
    sel.epreuve.eTypePerformance = TRgAthleIndoorTriathlon::getTypePerformance(sel.competition.groupes);
}

void TRgAthleIndoorTriathlonSaisie::fillData_DonneesTour(rInscriptionInput &row, const TInscription &inscription)
{
    row.tour = inscription.data.tours.serie;
    // Kept by competition id because the row itself does not receive the speciality; the heat
    // column's text and its sort both read it back from here.
    FSpecialites.insert(inscription.data.competition.id, inscription.data.competition.specialite);
}

// Counts how many rows hold the same heat and lane while the list is built. A row whose heat and
// lane are both 0 has no allocation and stays out, otherwise all unallocated rows would look like
// duplicates of one another.
std::vector<rInscriptionInput> TRgAthleIndoorTriathlonSaisie::fillRows()
{
    std::vector<rInscriptionInput> rows = fillData(true);
    FSerieCouloirCount.clear();
    for (const rInscriptionInput &r : rows)
        if (r.tour.serie + r.tour.couloir != 0)
            ++FSerieCouloirCount[serieCouloirKey(r)];
    return rows;
}

// Rebuilds the same counts from rows already loaded, after an edit. Only the rows passed in are
// counted, so the caller has to give the whole list for duplicates to be found.
void TRgAthleIndoorTriathlonSaisie::countSerieCouloir(const TRows &rows)
{
    FSerieCouloirCount.clear();
    for (const rInscriptionInput *r : rows)
        if (r->tour.serie + r->tour.couloir != 0)
            ++FSerieCouloirCount[serieCouloirKey(*r)];
}

// True when at least two rows share this heat and lane. The answer comes from the last count, not
// from the current rows, hence the recount after heats or lanes change. A pair that was not
// counted reads as 0.
bool TRgAthleIndoorTriathlonSaisie::isSerieCouloirMultiple(const rInscriptionInput &row) const
{
    return row.tour.serie + row.tour.couloir != 0 && FSerieCouloirCount.value(serieCouloirKey(row)) >= 2;
}

// ---------------------------------------------------------------- texts and order

QString TRgAthleIndoorTriathlonSaisie::formatted(const rInscriptionInput &row, int nValue) const
{
    return convertIntegerToDisplayGroup(nValue, emc_Screen, row.inscription.groupes);
}

// Takes both the manual measuring method and an event that
// athleIndoorTriathlonIsPerformanceElectrique() accepts; in other cases the performance is shown
// and compared as entered.
bool TRgAthleIndoorTriathlonSaisie::isHandTimed(const rInscriptionInput &row) const
{
    return sTypeMesure == QLatin1String("METHODE_MESURE_MANUELLE") &&
           athleIndoorTriathlonIsPerformanceElectrique(row.inscription.epreuve.libelle);
}

bool TRgAthleIndoorTriathlonSaisie::isRecord(const rInscriptionInput &row) const
{
    const int record = selectHeaderIdentifiants.records.value;
    // A record of 0 means that none is set, and a performance of 0 that none is entered; neither
    // may reach the comparison, where 0 would pass for an excellent time.
    if (record <= 0 || row.tour.performance <= 0)
        return false;
    // A hand-timed run is converted to its electronic equivalent first, so that it is compared on
    // the same scale as the record.
    const int perf = isHandTimed(row) ? athleIndoorTriathlonPerformanceElectrique(
                                            row.tour.performance, row.inscription.epreuve.libelle, sTypeMesure)
                                      : row.tour.performance;
    return isBestRecord(perf, record, selectHeaderIdentifiants.epreuve.eTypePerformance == tp_Chrono);
}

QString TRgAthleIndoorTriathlonSaisie::specialite(int nCompetitionId) const
{
    const int s = FSpecialites.value(nCompetitionId);
    return s == 0 ? QString() : inscriptionSpecialiteToStr(s);
}

QString TRgAthleIndoorTriathlonSaisie::getText(const rInscriptionInput &row, int column)
{
    const recInscriptionTourValues &t = row.tour;
    switch (column) {
    case lhc_Place:
        return getTextTools_Place(t.etat, t.place, 0, false);
    case lhc_Dossard:
        return row.inscription.common.dossard == 0 ? QStringLiteral("AUCUN")
                                                   : QString::number(row.inscription.common.dossard);
    case lhc_Eleve:
        return row.eleve.nom + QLatin1Char(' ') + row.eleve.prenom + CRLF_TEXT + row.eleve.numec;
    case lhc_Equipe:
        return getTextTools_Equipe(row.inscription.equipe.id, row.inscription.equipe.nom);
    case lhc_Reference: {
        // The performance and the reference points are independent: either may be missing, and the
        // line break is added only when both are there.
        QString s = t.perf_epreuve > 0 ? formatted(row, t.perf_epreuve) : QString();
        if (t.reference > 0)
            s += (s.isEmpty() ? QString() : CRLF_TEXT) + pts(t.reference);
        return s;
    }
    case lhc_Serie: {
        // The sum is 0 only when neither heat nor lane is set, so heat 3 without a lane still
        // shows, as "3 / 0".
        if (t.serie + t.couloir == 0)
            return QStringLiteral("AUCUNE");
        const QString spe = specialite(row.inscription.competition.id);
        return (spe.isEmpty() ? QString() : spe + CRLF_TEXT) + QString::number(t.serie) + QStringLiteral(" / ") +
               QString::number(t.couloir);
    }
    case lhc_Qualifie:
        return qualifiedToStr(t.qualifie);
    case lhc_Performance: {
        // A state takes precedence over the performance: only points are shown, worked out from
        // the state by athleIndoorTriathlon_getPoints().
        if (t.etat != ETAT_AUCUN)
            return pts(athleIndoorTriathlon_getPoints(t.etat, t.points));
        // Points can exist without a performance and are then shown alone; with neither, the cell
        // stays empty.
        if (t.performance <= 0)
            return t.points > 0 ? pts(t.points) : QString();
        QString s = formatted(row, t.performance);
        if (t.points > 0)
            s += CRLF_TEXT + pts(t.points);
        // The stored value remains the hand time; the electronic equivalent is computed for
        // display only and added on its own line.
        if (isHandTimed(row))
            s += CRLF_TEXT + QStringLiteral("(élec.: ") +
                 formatted(row, athleIndoorTriathlonPerformanceElectrique(
                                    t.performance, row.inscription.epreuve.libelle, sTypeMesure)) +
                 QLatin1Char(')');
        return s;
    }
    default:
        return QString();
    }
}

int TRgAthleIndoorTriathlonSaisie::compareRows(const rInscriptionInput &a, const rInscriptionInput &b, int column,
                                               bool bDescending) const
{
    switch (column) {
    case lhc_Genre:
        // Rows compare as equal on this column, so it never separates two of them.
        return 0;
    case lhc_Reference:
        return cmp(a.tour.perf_epreuve, b.tour.perf_epreuve);
    case lhc_Serie: {
        const auto key = [this](const rInscriptionInput &r) {
            // One number orders by speciality, then heat, then lane: speciality 2, heat 3, lane 4
            // gives 20304. This holds as long as heat and lane stay below 100; beyond that they
            // would spill into the next field.
            return qint64(FSpecialites.value(r.inscription.competition.id)) * 10000 + r.tour.serie * 100 +
                   r.tour.couloir;
        };
        return cmp(key(a), key(b));
    }
    case lhc_Qualifie:
        return cmp(a.tour.qualifie, b.tour.qualifie);
    case lhc_Performance:
        return cmp(a.tour.performance, b.tour.performance);
    default:
        // The direction matters only to the inherited comparison; the columns handled above return
        // the ascending order whatever bDescending says.
        return TRgListHeaderInput::compareRows(a, b, column, bDescending);
    }
}

QString TRgAthleIndoorTriathlonSaisie::recordCaption() const
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    if (sel.records.value <= 0)
        return QStringLiteral("AUCUN RECORD");
    return QStringLiteral("RECORD : ") +
           convertIntegerToDisplayGroup(sel.records.value, emc_Screen, sel.competition.groupes);
}

QString TRgAthleIndoorTriathlonSaisie::affectationCaption() const
{
    const auto &a = selectHeaderIdentifiants.affectations;
    return TEpreuvesParametres::getAffectationModeStr(a.mode).toUpper() + QStringLiteral(", ") +
           getAffectationSensToStr(a.decroissant) + QStringLiteral(", répartition : ") +
           getAffectationRepartitionToStr(a.repartition);
}

QString TRgAthleIndoorTriathlonSaisie::cotationsCaption() const
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    // The competition id is tested first, so the category is looked up only for a selected
    // competition.
    if (sel.competition.id > 0 && TRgAthleIndoorTriathlonTableCotations::existCotation(
                                      getGenreCategoryCompetition(sel.competition.id, sel.epreuve.id)))
        return QStringLiteral("COTATIONS");
    return QStringLiteral("AUCUNE");
}

// ---------------------------------------------------------------- actions

int TRgAthleIndoorTriathlonSaisie::vstListeEdited_UpdateValueInscription(enumInputUpdateType updateType, int nValue,
                                                                         TInscription &inscription)
{
    recInscriptionTourValues &rec = inscription.data.tours.serie;
    // The reference column shows both a performance and points, but its edit touches only the
    // performance, which has its own result code. The other edits go through the shared helper
    // with the triathlon's codes, EMPTY_INT_ID filling the positions for which none is given.
    if (updateType == iut_Reference) {
        rec.perf_epreuve = nValue;
        return TYPE_RESULTAT_COMMON_PERFORMANCE_EPREUVE;
    }
    return vstListeEdited_UpdateValueInscriptionType(
        updateType, rec, EMPTY_INT_ID, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PERFS,
        TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PLACE, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_ETAT,
        TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_SERIE, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_COULOIR,
        EMPTY_INT_ID, EMPTY_INT_ID, TYPE_RESULTAT_COMMON_QUALIFIE_SERIE, nValue);
}

// Updates the inscription only; callers set the row's own field themselves, and both must carry
// the same value. A row without a matching inscription is skipped silently.
void TRgAthleIndoorTriathlonSaisie::store(const rInscriptionInput &row, enumInputUpdateType updateType, int nValue)
{
    if (TInscription *e = getInscription(row))
        vstListeEdited_UpdateValueResultat(updateType, nValue, *e);
}

// Ranks by points, equal points sharing a place and the next place being skipped. Points 30, 25,
// 25 and 10 give the keys 9969, 9974, 9974 and 9989, hence places 1, 2, 2 and 4. It stores without
// committing, so the caller must have a write group open on the same rows, with their points
// already up to date.
void TRgAthleIndoorTriathlonSaisie::placesInGroup(const TRows &rows)
{
    const auto ranked = [](const rInscriptionInput &r) { return r.tour.etat == ETAT_AUCUN && r.tour.performance > 0; };
    // more points first: the key 9999 - points, ascending
    std::vector<int> keys;
    keys.reserve(size_t(rows.size()));
    for (const rInscriptionInput *r : rows)
        if (ranked(*r))
            keys.push_back(9999 - r->tour.points);
    std::sort(keys.begin(), keys.end());
    for (rInscriptionInput *r : rows) {
        // Rows with a state or without a performance get place 0, which also clears a place they
        // held before.
        int place = 0;
        if (ranked(*r))
            place = int(std::lower_bound(keys.begin(), keys.end(), 9999 - r->tour.points) - keys.begin()) + 1;
        // Unchanged places are not stored again, which limits the writes to the rows whose rank
        // moved.
        if (place == r->tour.place)
            continue;
        r->tour.place = place;
        store(*r, iut_Place, place);
    }
}

bool TRgAthleIndoorTriathlonSaisie::recalculatePlaces(const TRows &rows)
{
    TWriteGroup group(*this, rows);
    placesInGroup(rows);
    return group.commit();
}

bool TRgAthleIndoorTriathlonSaisie::editPerformance(const TRows &rows, rInscriptionInput &row, int nPerformance)
{
    // The group spans all the rows, not just the edited one, because a new performance can shift
    // the place of any of them.
    TWriteGroup group(*this, rows);
    row.tour.performance = nPerformance;
    // The points must be set on the row before placesInGroup(), which ranks on them. The state is
    // left alone: a row that has one stays unranked even with a performance.
    row.tour.points = TRgAthleIndoorTriathlonTableCotations::getCotation(
        row.inscription.competition.category, row.inscription.epreuve.libelle, sTypeMesure, nPerformance);
    store(row, iut_Performance, nPerformance);
    store(row, iut_Points, row.tour.points);
    placesInGroup(rows);
    return group.commit();
}

bool TRgAthleIndoorTriathlonSaisie::editReference(rInscriptionInput &row, int nPerfEpreuve)
{
    // One row is enough here: the reference performance plays no part in the places.
    TWriteGroup group(*this, {&row});
    row.tour.perf_epreuve = nPerfEpreuve;
    store(row, iut_Reference, nPerfEpreuve);
    return group.commit();
}

bool TRgAthleIndoorTriathlonSaisie::editSerieCouloir(const TRows &rows, rInscriptionInput &row, int nSerie,
                                                     int nCouloir)
{
    bool stored = false;
    {
        // The block ends the group before the recount, and the counts are redone whatever commit()
        // returned.
        TWriteGroup group(*this, {&row});
        row.tour.serie = nSerie;
        row.tour.couloir = nCouloir;
        store(row, iut_Serie, nSerie);
        store(row, iut_Couloir, nCouloir);
        stored = group.commit();
    }
    countSerieCouloir(rows);
    return stored;
}

bool TRgAthleIndoorTriathlonSaisie::toggleQualifie(rInscriptionInput &row)
{
    TWriteGroup group(*this, {&row});
    row.tour.qualifie = ::toggleQualified(row.tour.qualifie);
    store(row, iut_Qualifie, row.tour.qualifie);
    return group.commit();
}

bool TRgAthleIndoorTriathlonSaisie::setEtat(const TRows &rows, rInscriptionInput &row, int nEtat)
{
    TWriteGroup group(*this, rows);
    row.tour.etat = nEtat;
    store(row, iut_Etat, nEtat);
    // A state excludes a performance, so the performance is reset to 0 and the points are replaced
    // by what the state is worth. Going back to ETAT_AUCUN writes only the state, then the places.
    if (nEtat != ETAT_AUCUN) {
        row.tour.performance = 0;
        store(row, iut_Performance, 0);
        row.tour.points = athleIndoorTriathlon_getPoints(nEtat, row.tour.points);
        store(row, iut_Points, row.tour.points);
    }
    placesInGroup(rows);
    return group.commit();
}

// Toggles the state from the place column: a row with a state loses it, and a row with neither
// state nor performance becomes ETAT_NON_PARTANT. The return value tells whether the action
// applied, while bStored carries the outcome of the write; a row with a performance gives false,
// with bStored still true and nothing changed.
bool TRgAthleIndoorTriathlonSaisie::editPlace(const TRows &rows, rInscriptionInput &row, bool &bStored)
{
    bStored = true;
    if (row.tour.etat != ETAT_AUCUN) {
        bStored = setEtat(rows, row, ETAT_AUCUN);
        return true;
    }
    if (row.tour.performance > 0)
        return false;
    bStored = setEtat(rows, row, ETAT_NON_PARTANT);
    return true;
}

bool TRgAthleIndoorTriathlonSaisie::viderSeriesCouloirs(const TRows &rows)
{
    // Without a selected competition there is nothing to empty, which counts as success.
    if (selectHeaderIdentifiants.competition.id <= 0)
        return true;
    bool stored = false;
    {
        TWriteGroup group(*this, rows);
        for (rInscriptionInput *r : rows)
            if (TInscription *e = getInscription(*r))
                ViderSerieCouloirOrdrePassageNode(*r, *e);
        stored = group.commit();
    }
    countSerieCouloir(rows);
    return stored;
}

bool TRgAthleIndoorTriathlonSaisie::performancesAutomatiques(const TRows &rows, const std::function<int()> &random)
{
    // a category without points table has no performance worth any points: its rows are left alone
    TRows remplacees;
    for (rInscriptionInput *r : rows)
        if (TRgAthleIndoorTriathlonTableCotations::existCotation(r->inscription.competition.category))
            remplacees.append(r);
    if (remplacees.isEmpty()) {
        if (!rows.isEmpty())
            ShowMessage(QStringLiteral("Aucune table de cotation pour ces participants."));
        // Returns true here and on a declined question: nothing was to be written, so nothing
        // failed.
        return true;
    }
    if (MessageDlg(QStringLiteral("Les performances de %1 participant(s) vont être remplacées par des performances "
                                  "aléatoires. Continuer ?")
                       .arg(remplacees.size()),
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
        return true;
    // Opened after the confirmation, so a refusal starts no group. It covers all the rows,
    // including those without a points table, since their places are recomputed too.
    TWriteGroup group(*this, rows);
    for (rInscriptionInput *r : std::as_const(remplacees)) {
        // Works backwards from the usual edit: the points are drawn first and the performance is
        // looked up from them. The drawn points are stored as they are, not recalculated from that
        // performance.
        r->tour.points = random();
        r->tour.performance = TRgAthleIndoorTriathlonTableCotations::getPerformanceCotationByPoints(
            r->inscription.competition.category, r->inscription.epreuve.libelle, r->tour.points);
        store(*r, iut_Performance, r->tour.performance);
        store(*r, iut_Points, r->tour.points);
    }
    placesInGroup(rows);
    return group.commit();
}

// Removes the inscriptions that have neither a performance nor a state, for the focused row or for
// the whole list, depending on the scope the user picks. False does not always mean a failure: it
// also covers a missing focus, a cancelled scope, an empty selection and a declined question.
bool TRgAthleIndoorTriathlonSaisie::supprimerInscriptionsSansPerformance(const TRows &rows, const TRows &hidden,
                                                                         const rInscriptionInput *focused)
{
    if (!focused || !iInscriptions)
        return false;
    const auto &f = focused->inscription;
    TSuppressionsInscriptions suppressions(f.competition.id, f.epreuve.id, f.journee.numero);
    if (!suppressions.demandePerimetre())
        return false;
    const auto sansPerformance = [](const rInscriptionInput &r) {
        return r.tour.etat == ETAT_AUCUN && r.tour.performance <= 0;
    };
    TRows offered;
    // The cast is needed because TRows holds non-const pointers; the row is only read here.
    if (suppressions.perimetre == pi_courante)
        offered.append(const_cast<rInscriptionInput *>(focused));
    else
        offered = rows;
    int count = 0;
    int masquees = 0;
    for (const rInscriptionInput *r : offered) {
        if (!sansPerformance(*r))
            continue;
        ++count;
        // Rows hidden by the filter are deleted as well, so they are counted apart and announced
        // in the question.
        if (hidden.contains(r))
            ++masquees;
        suppressions.ajouteInscription(r->eleve.numec, r->tour.etat, r->tour.performance, ETAT_AUCUN, 0);
    }
    if (count == 0) {
        ShowMessage(QStringLiteral("Aucune inscription sans performance à supprimer."));
        return false;
    }
    QString question = QStringLiteral("%1 inscription(s) sans performance vont être supprimées").arg(count);
    if (masquees > 0)
        question += QStringLiteral(", dont %1 masquée(s) par le filtre").arg(masquees);
    question += QStringLiteral(". Continuer ?");
    if (MessageDlg(question, mtConfirmation, {mbYes, mbNo}) != mrYes)
        return false;
    return suppressions.supprimeInscriptions(*iInscriptions);
}

QString TRgAthleIndoorTriathlonSaisie::typeTriathlon(const rInscriptionInput &row)
{
    if (igCurrentChampionnat.getChampionnatSport() != cs_AthleIndoorTriathlon_BM)
        return QString();
    // Has to come before iInscriptions is dereferenced. The type is then derived from the pupil's
    // inscriptions, not from this row alone, since it depends on several events.
    initInscriptions();
    return TRgAthleIndoorTriathlonTableResultat::calculateTypeTriathlonStr(*iInscriptions, row.eleve.numec);
}

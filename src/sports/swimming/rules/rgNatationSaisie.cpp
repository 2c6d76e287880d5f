/*
 * Holds the logic behind the swimming entry grid: it builds the rows of a round from the entries,
 * applies the user's edits, ranks the round again and keeps the finals in step with the heats. An
 * edit opens a TAction, changes rows and entries in memory, recomputes places, and then commits
 * all queued values together or puts the old ones back. The selection (competition, event, day,
 * round) steers every step and must be set first. Rows are copies while entries are the shared
 * data, so both have to be changed in the same action.
 */
#include "sports/swimming/rules/rgNatationSaisie.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uEleves.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "rules/uDernierChoixSaisie.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/rules/rgNatationGet.h"
#include "sports/swimming/rules/rgNatationTourManager.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

#include <QScopeGuard>
#include <QSet>

#include <algorithm>

namespace {

const QString MSG_ETAT_FINALES =
    QStringLiteral("Changement d'état impossible, car il existe des résultats pour la/les finale(s) !");
const QString MSG_ETAT_SAISIE =
    QStringLiteral("Impossible de saisir une performance car un état pour non participation est renseigné !");

// A place, a heat or a lane alone does not count as a result. cleanFinales relies on this to tell
// a final really swum, or closed by a state, from one that was only prepared.
bool isHeld(const rInscriptionSerie &s)
{
    return s.perf > 0 || s.etat != 0;
}

// What ranks a row among its event's: its relay's state, its points (unless by time), then its time. The
// points go as 999 - points written on 10 digits once were: a value below 0 by its text.
struct TNatationPlaceCle {
    int epreuve;
    int statut;
    // Filled with 999 - points, so a smaller value ranks first, or with 0 for every row when time
    // alone decides.
    int points;
    int temps;
    // Position in the caller's rows, used to hand the place back after the sort. It takes no part
    // in the comparisons, otherwise no two rows could be equal.
    size_t row;

    static bool pointsAvant(int a, int b)
    {
        if (a >= 0 && b >= 0)
            return a < b;
        // The minus sign sorts before the digits: -5 becomes "00000000-5" and comes before
        // "0000000003". Two negative values of the same length compare digit by digit, so -12
        // comes before -15.
        return QString::number(a).rightJustified(10, QLatin1Char('0')) <
               QString::number(b).rightJustified(10, QLatin1Char('0'));
    }
    bool memeRang(const TNatationPlaceCle &o) const
    {
        // Must test the same fields as operator<. computePlaces compares only neighbours, so rows
        // of equal rank have to end up side by side after the sort.
        return epreuve == o.epreuve && statut == o.statut && points == o.points && temps == o.temps;
    }
    bool operator<(const TNatationPlaceCle &o) const
    {
        // The event comes first, so the rows of one event form one block; computePlaces needs that
        // to restart its count at each event.
        if (epreuve != o.epreuve)
            return epreuve < o.epreuve;
        if (statut != o.statut)
            return statut < o.statut;
        if (points != o.points)
            return pointsAvant(points, o.points);
        return temps < o.temps;
    }
};

} // namespace

// Gives the result codes under which a round is stored. The initialisers are positional, so each
// table keeps the same order: lane, heat, time, place, state, reason, qualification. The tables
// are static, which lets callers hold the reference. An unknown round gives the heats, as in
// serieOf; the two must agree, or a value read from one round would be stored under the code of
// another.
const rNatationCodesTour &natationCodesTour(int nTour)
{
    static const rNatationCodesTour serie{
        TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE,
        TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, TYPE_RESULTAT_NATATION_INT_SERIE_PLACE,
        TYPE_RESULTAT_NATATION_INT_SERIE_ETAT,  TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_MOTIF,
        TYPE_RESULTAT_COMMON_QUALIFIE};
    static const rNatationCodesTour finaleA{
        TYPE_RESULTAT_NATATION_INT_FINALE_A_LIGNE, TYPE_RESULTAT_NATATION_INT_FINALE_A_SERIE,
        TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS, TYPE_RESULTAT_NATATION_INT_FINALE_A_PLACE,
        TYPE_RESULTAT_NATATION_INT_FINALE_A_ETAT,  TYPE_RESULTAT_NATATION_INT_FINALE_A_ETAT_MOTIF,
        TYPE_RESULTAT_COMMON_QUALIFIE_FINALE};
    static const rNatationCodesTour finaleB{
        TYPE_RESULTAT_NATATION_INT_FINALE_B_LIGNE, TYPE_RESULTAT_NATATION_INT_FINALE_B_SERIE,
        TYPE_RESULTAT_NATATION_INT_FINALE_B_PERFS, TYPE_RESULTAT_NATATION_INT_FINALE_B_PLACE,
        TYPE_RESULTAT_NATATION_INT_FINALE_B_ETAT,  TYPE_RESULTAT_NATATION_INT_FINALE_B_ETAT_MOTIF,
        TYPE_RESULTAT_COMMON_QUALIFIE_DEMI};
    return nTour == NATATION_TOUR_FINALE_A ? finaleA : nTour == NATATION_TOUR_FINALE_B ? finaleB : serie;
}

// One user action: the values to write, and what to put back when they are
// not. Only what the action touches is kept (the places of every row, the
// values of the rows and entries changed), so that a large round stays cheap.
class TRgNatationSaisie::TAction {
public:
    TAction(TRgNatationSaisie &saisie, const TRows &rows) : FSaisie(saisie)
    {
        FPlaces.reserve(rows.size());
        // One new time can shift the place of every row, so all places are saved at once, before
        // anything is computed. The rows are kept by address and must not move while the action
        // lives.
        for (rFeuilleNage *r : rows)
            FPlaces.push_back({r, r->tour.place});
    }

    // Each before the row or the entry changes.
    void touch(rFeuilleNage &row)
    {
        // Only the first call saves. A later call in the same action would find values already
        // changed, and restore would then bring back a half-made edit.
        if (!FRows.contains(&row))
            FRows.insert(&row, {row.tour, row.reference});
    }
    void touch(TInscription &inscription)
    {
        if (!FEntries.contains(&inscription))
            FEntries.insert(&inscription, natationOf(inscription.data));
    }

    // Only queues the value; the database is not reached before commit. The event field comes from
    // the current selection, not from the entry, so the selection must already match the entries
    // being written.
    void write(const TInscription &inscription, int nCode, int nValue)
    {
        const rInscription &d = inscription.data;
        recResultatValeur v;
        v.eleve_numec = d.eleve.numec_eleve;
        v.structure_numec = d.structure.numec;
        v.competition_id = d.competition.id;
        v.epreuve_id = FSaisie.epreuveField;
        v.type_resultat = nCode;
        v.valeur = QString::number(nValue);
        FValues.push_back(v);
    }
    // Writes and sets a value of the entry when it changes.
    void set(TInscription &inscription, int &nField, int nValue, int nCode)
    {
        // An unchanged value costs neither a copy nor a write, so ranking a large round again
        // stores only the places that moved. nField refers to a value inside the entry, which is
        // why touch comes before the assignment.
        if (nField == nValue)
            return;
        touch(inscription);
        nField = nValue;
        write(inscription, nCode, nValue);
    }

    void restore()
    {
        // Puts memory back and nothing else. The queued values stay in FValues, so an action that
        // was restored must be dropped, never committed.
        for (auto [row, place] : FPlaces)
            row->tour.place = place;
        for (auto it = FRows.cbegin(); it != FRows.cend(); ++it) {
            it.key()->tour = it.value().tour;
            it.key()->reference = it.value().reference;
        }
        for (auto it = FEntries.cbegin(); it != FEntries.cend(); ++it)
            natationOf(it.key()->data) = it.value();
    }
    bool commit()
    {
        // An action that changed nothing succeeds without opening the database.
        if (FValues.isEmpty())
            return true;
        // There are two ways to report a failure, and memory is put back in both. With the flag
        // set, the exception goes on to the caller; otherwise the caller gets false.
        if (FSaisie.FErreursAuxAppelants) {
            try {
                TSqlBatch batch(connectedDB());
                insertOrUpdateResultats(batch, FValues);
                batch.commit();
                return true;
            } catch (...) {
                restore();
                throw;
            }
        }
        if (insertOrUpdateResultats(FValues))
            return true;
        restore();
        return false;
    }

private:
    struct TRowValues {
        decltype(rFeuilleNage::tour) tour;
        decltype(rFeuilleNage::reference) reference;
    };
    TRgNatationSaisie &FSaisie;
    std::vector<std::pair<rFeuilleNage *, int>> FPlaces;
    QHash<rFeuilleNage *, TRowValues> FRows;
    // The whole swimming record is kept, all rounds and the reference time, so a result moved from
    // one final to the other comes back on both sides.
    QHash<TInscription *, recNatationInscription> FEntries;
    QVector<recResultatValeur> FValues;
};

rInscriptionSerie &TRgNatationSaisie::serieOf(TInscription &inscription, int nTour)
{
    auto &n = natationOf(inscription.data);
    return nTour == NATATION_TOUR_FINALE_A ? n.finale_A : nTour == NATATION_TOUR_FINALE_B ? n.finale_B : n.serie;
}

bool TRgNatationSaisie::isSelectionComplete() const
{
    // -9999 marks a day or round not chosen yet. The event is not part of the test.
    return select.competition.id > 0 && select.journee.numero != -9999 && select.tour.current != -9999;
}

rInscriptionIdentifiants natationIdentifiants(const rNatationSelection &sel)
{
    rInscriptionIdentifiants ids;
    ids.structure_numec = sel.structure_numec;
    ids.competition.id = sel.competition.id;
    ids.competition.nom = sel.competition.nom;
    ids.competition.is_relais = sel.competition.is_relais;
    ids.epreuve.id = sel.epreuve.id;
    ids.epreuve.nom = sel.epreuve.nom;
    ids.journee.numero = sel.journee.numero;
    return ids;
}

void TRgNatationSaisie::rememberChoix() const
{
    rInscriptionIdentifiants choix = natationIdentifiants(select);
    // natationIdentifiants carries only what identifies the entries; the category filter, the
    // dates and the round are added here so that restoreDernierChoix can reopen the same view.
    choix.genre_categorie_id_list = select.genre_categorie_id_list;
    choix.journee.date_debut = select.journee.date_debut;
    choix.journee.date_fin = select.journee.date_fin;
    choix.tour.current = select.tour.current;
    choix.tour.mode_tour = select.tour.mode_tour;
    memoriserDernierChoixSaisie(choix);
}

bool TRgNatationSaisie::restoreDernierChoix()
{
    const rInscriptionIdentifiants *dernier = dernierChoixSaisie();
    if (!dernier)
        return false;
    select.competition.id = dernier->competition.id;
    select.competition.nom = dernier->competition.nom;
    select.competition.is_relais = dernier->competition.is_relais;
    select.epreuve.id = dernier->epreuve.id;
    select.epreuve.nom = dernier->epreuve.nom;
    select.genre_categorie_id_list = dernier->genre_categorie_id_list;
    select.journee.numero = dernier->journee.numero;
    select.journee.date_debut = dernier->journee.date_debut;
    select.journee.date_fin = dernier->journee.date_fin;
    // the rounds the competition runs now: its settings may have changed since
    select.tour.mode_tour = igCurrentChampionnat.getParamModeTour(select.competition.id, select.epreuve.id);
    // A remembered final is reopened only if the present mode still has it. If the event has since
    // gone back to heats only, the choice falls back to the heats instead of a round that cannot
    // be opened.
    select.tour.current =
        dernier->tour.current > 0 && TRgNatationGet::canOpenTourWithMode(dernier->tour.current, select.tour.mode_tour)
            ? dernier->tour.current
            : NATATION_TOUR_SERIE;
    return true;
}

void TRgNatationSaisie::prendParametresEpreuve(TEpreuvesParametres &parametres)
{
    if (select.competition.id <= 0)
        return;
    const auto p = parametres.getParametres(select.competition.id, select.epreuve.id);
    select.record = p.records.value;
    select.minima.territoire = p.minima.territoire;
    select.minima.susceptible_national = p.minima.susceptible_national;
    select.minima.national = p.minima.national;
    // The event's own numbers apply only when the championship has no general one. Otherwise the
    // values already in the selection stay, so callers set those beforehand.
    if (!igCurrentChampionnat.haveParamNbQualifies()) {
        select.nbQualifieParTour.demi = p.qualifies.demi;
        select.nbQualifieParTour.finale = p.qualifies.finale;
    }
}

// Ranks one round again without the grid. It overwrites the selection with that of the given
// entry, builds the rows and runs the same calculation as an edit. It returns false when the
// event's mode does not have that round; a failed write reaches the caller as an exception, not as
// false.
bool TRgNatationSaisie::reclasseTour(const rInscription &inscription, int nTour, TEpreuvesParametres &parametres)
{
    select.structure_numec = inscription.structure.numec;
    select.competition.id = inscription.competition.id;
    select.competition.nom = inscription.competition.libelle;
    select.competition.is_relais = inscription.competition.is_relais;
    select.epreuve.id = inscription.epreuve.id;
    select.epreuve.nom = inscription.epreuve.libelle;
    select.journee.numero = inscription.journee.numero;
    select.journee.date_debut = inscription.journee.debut;
    select.tour.current = nTour;
    select.tour.mode_tour = igCurrentChampionnat.getParamModeTour(select.competition.id, select.epreuve.id);
    select.nbQualifieParTour.finale = igCurrentChampionnat.getParamNbQualifies();
    select.nbQualifieParTour.demi = select.nbQualifieParTour.finale;
    prendParametresEpreuve(parametres);
    secondEssaiChampionnat = igCurrentChampionnat.isChampionnatWithRelaisSecondEssai();
    epreuveField = getCurrentChampionnatResultatEpreuveField(select.epreuve.id);
    if (!TRgNatationGet::canOpenTourWithMode(nTour, select.tour.mode_tour))
        return false;
    std::vector<rFeuilleNage> rows = fillRows();
    TRows ptrs;
    ptrs.reserve(rows.size());
    // The addresses are taken once the vector is complete. Adding a row afterwards could move the
    // others and leave these pointers dangling.
    for (rFeuilleNage &r : rows)
        ptrs.push_back(&r);
    FErreursAuxAppelants = true;
    // The guard resets the flag even when the calculation throws; left set, it would make later
    // edits throw instead of returning false.
    const auto fin = qScopeGuard([this] { FErreursAuxAppelants = false; });
    recalculatePlaces(ptrs);
    return true;
}

bool TRgNatationSaisie::competitionWithSecondEssai() const
{
    // A second attempt needs all three: a championship that allows it, a relay competition and the
    // heats. canEdit and setEtat both depend on this.
    return secondEssaiChampionnat && select.competition.is_relais && isSerie();
}

bool TRgNatationSaisie::isEpreuveDuChoix(const TInscription &inscription) const
{
    // When results are not kept per event, entries of any event belong to the choice.
    return !isCurrentChampionnatResultatWithEpreuve() || inscription.data.epreuve.id == select.epreuve.id;
}

std::vector<rFeuilleNage> TRgNatationSaisie::fillRows() const
{
    std::vector<rFeuilleNage> rows;
    if (!inscriptions || !isSelectionComplete())
        return rows;
    const int t = select.tour.current;
    TNatationTourManager manager;
    // The finalists must be known before the loop, which asks for each entry whether it belongs to
    // the round shown.
    manager.manageForEpreuve(*inscriptions, select.nbQualifieParTour.finale, select.nbQualifieParTour.demi,
                             select.competition.id, select.epreuve.id, select.journee.numero);
    const TNatationRelaisVerdict verdict = natationRelaisVerdict(*inscriptions);
    QSet<int> relais;
    for (int i = 0; i < inscriptions->count(); ++i) {
        TInscription &e = *inscriptions->item(i);
        rInscription &d = e.data;
        if (d.flag_actif != INSCRIPTION_ETAT_ACTIVE || d.competition.id != select.competition.id ||
            d.journee.numero != select.journee.numero || !fillDataEpreuveCorrect(e))
            continue;
        rFeuilleNage row;
        if (d.competition.is_relais) {
            // one row per relay id: two relays of one name stay two rows
            if (d.relais.id <= 0 || relais.contains(d.relais.id))
                continue;
            relais.insert(d.relais.id);
            row.description = d.relais.nom;
            row.tour.second_essai.performance = TRgNatationGet::getInscriptionPerformance2For(t, e);
            row.tour.second_essai.serie = TRgNatationGet::getInscriptionSerie2For(t, e);
            row.tour.second_essai.ligne = TRgNatationGet::getInscriptionLigne2For(t, e);
            row.tour.second_essai.etat = TRgNatationGet::getInscriptionEtat2For(t, e);
            row.tour.second_essai.motif = TRgNatationGet::getInscriptionMotif2For(t, e);
            row.inscription.equipe.id = d.equipe.id;
            row.inscription.equipe.nom = d.equipe.nom;
            row.inscription.equipe.flag_bonus = d.equipe.bonus != 0;
            row.inscription.relais.id = d.relais.id;
            row.inscription.relais.tessor_id = d.relais.tessor_id;
            row.inscription.relais.nom = d.relais.nom;
            row.inscription.relais.is_correct = natationIsCorrectRelais(e, verdict);
            row.inscription.relais.informations =
                inscriptions->getRelaisInformations(d.relais.id, d.competition.id, d.epreuve.id);
            // a relay swims for its members' association, under their genre (both for a mixed one)
            const QString &genres = row.inscription.relais.informations.membres.genres;
            row.genre.libelle_court = genres;
            // The genre id is kept only when the whole relay has the genre of this member; a mixed
            // relay gets 0.
            row.genre.id = genres == d.eleve.genre.libelle_court ? d.eleve.genre.id : 0;
            row.association = d.eleve.association;
        } else {
            row.description = e.getEleveDescription();
            row.sub_description = d.eleve.numec_eleve;
            row.eleve.numec = d.eleve.numec_eleve;
            row.categorie.libelle_court = getEleveCategories(d.eleve.numec_eleve, d.eleve.categories);
            row.genre.id = d.eleve.genre.id;
            row.genre.libelle_court = d.eleve.genre.libelle_court;
            row.etablissement.nom = d.eleve.etablissement.nom;
            row.etablissement.ville = d.eleve.etablissement.ville;
            row.association = d.eleve.association;
        }
        row.tour.performance = TRgNatationGet::getInscriptionPerformanceFor(t, e);
        row.tour.serie = TRgNatationGet::getInscriptionSerieFor(t, e);
        row.tour.ligne = TRgNatationGet::getInscriptionLigneFor(t, e);
        row.tour.place = TRgNatationGet::getInscriptionPlaceFor(t, e);
        row.tour.etat = TRgNatationGet::getInscriptionEtatFor(t, e);
        row.tour.motif = TRgNatationGet::getInscriptionMotifFor(t, e);
        row.tour.qualifie = TRgNatationGet::getInscriptionQualifie(t, e);
        row.tour.cotation.points = serieOf(e, t).cotation.points;
        row.tour.cotation.categorie = serieOf(e, t).cotation.categorie;
        row.reference.performance = natationOf(d).reference.perf;
        row.reference.place = natationOf(d).reference.place;
        row.inscription.identifiant = d.identifiant;
        row.inscription.competition.id = d.competition.id;
        row.inscription.competition.lib = d.competition.libelle;
        row.inscription.epreuve.id = d.epreuve.id;
        row.inscription.epreuve.lib = d.epreuve.libelle;
        row.inscription.journee = d.journee.numero;
        fillData_ExtraData(row, e);
        // displaying never deletes: a row of another round is only hidden
        const enumNatationTour q = manager.estQualifie(
            {TNatationTourManager::getIdentifiant(e), d.competition.id, d.epreuve.id, d.journee.numero});
        // In the heats every row qualifies; in a final only those the manager names for that final
        // do. The other rows are still returned with false, and computePlaces and writePlaces then
        // leave their places alone.
        row.est_qualifie_dans_la_categorie = t == NATATION_TOUR_SERIE ||
                                             (t == NATATION_TOUR_FINALE_A && q == nt_Finale_A) ||
                                             (t == NATATION_TOUR_FINALE_B && q == nt_Finale_B);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Packs the event into the upper 32 bits and the relay or entry id into the lower 32: event 7 with
// id 42 gives 7 * 4294967296 + 42 = 30064771114. The cast to quint32 keeps a negative id from
// spilling into the event half. indexInscriptions builds its keys the same way, and a change in
// one must be made in the other.
qint64 TRgNatationSaisie::rowKey(const rFeuilleNage &row)
{
    const int nId = row.inscription.relais.id > 0 ? row.inscription.relais.id : row.inscription.identifiant;
    return (qint64(row.inscription.epreuve.id) << 32) | quint32(nId);
}

// Groups the entries of the selected competition and day under the key of their row, in one pass,
// so that actions over a whole round need not scan all entries for each row. A relay key holds all
// its members.
TRgNatationSaisie::TIndex TRgNatationSaisie::indexInscriptions() const
{
    TIndex index;
    if (!inscriptions)
        return index;
    const bool bRelais = select.competition.is_relais;
    for (int i = 0; i < inscriptions->count(); ++i) {
        TInscription *e = inscriptions->item(i);
        const rInscription &d = e->data;
        if (d.competition.id != select.competition.id || d.journee.numero != select.journee.numero)
            continue;
        if (bRelais && d.relais.id <= 0)
            continue;
        index[(qint64(d.epreuve.id) << 32) | quint32(bRelais ? d.relais.id : d.identifiant)].push_back(e);
    }
    return index;
}

// Finds the entries behind a single row by a full scan, which is enough for one edit. It compares
// with the row's own competition, day and event rather than the selected ones. A relay row gives
// every member, and a relay row without an id gives none.
QVector<TInscription *> TRgNatationSaisie::inscriptionsOf(const rFeuilleNage &row) const
{
    QVector<TInscription *> out;
    if (!inscriptions)
        return out;
    const bool bRelais = select.competition.is_relais;
    if (bRelais && row.inscription.relais.id <= 0)
        return out;
    for (int i = 0; i < inscriptions->count(); ++i) {
        TInscription *e = inscriptions->item(i);
        const rInscription &d = e->data;
        if (d.competition.id != row.inscription.competition.id || d.journee.numero != row.inscription.journee ||
            d.epreuve.id != row.inscription.epreuve.id)
            continue;
        if (bRelais ? d.relais.id == row.inscription.relais.id : d.identifiant == row.inscription.identifiant)
            out.push_back(e);
    }
    return out;
}

// Ranks the rows in memory only; writePlaces carries the result to the entries. Equal rows share a
// place and the next place is skipped: in one event, ranked by time, 6000, 6100, 6100 and 6200
// give 1, 2, 2 and 4.
void TRgNatationSaisie::computePlaces(const TRows &rows, bool bByTime)
{
    std::vector<TNatationPlaceCle> cles;
    cles.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const rFeuilleNage &r = *rows[i];
        const bool bCorrect = r.inscription.relais.id <= 0 || r.inscription.relais.is_correct;
        // A row of the round with a state, without a time or with an incorrect relay takes no
        // place and is set to 0. A row that does not belong to the round keeps the place it had.
        if (r.est_qualifie_dans_la_categorie && r.tour.etat == 0 && bCorrect && r.tour.performance > 0)
            cles.push_back({r.inscription.epreuve.id, r.inscription.relais.id > 0 && !r.inscription.relais.is_correct,
                            bByTime ? 0 : 999 - r.tour.cotation.points, r.tour.performance, i});
        else if (r.est_qualifie_dans_la_categorie)
            rows[i]->tour.place = 0;
    }
    // std::sort may swap equal keys, which is harmless here since equal keys receive the same
    // place.
    std::sort(cles.begin(), cles.end());
    // equal keys share the place of the first; places count within the row's event
    size_t debutEpreuve = 0;
    int place = 0;
    for (size_t k = 0; k < cles.size(); ++k) {
        if (k == 0 || cles[k].epreuve != cles[k - 1].epreuve)
            debutEpreuve = k;
        // The first row of an event always opens a new place, even if its values equal those of
        // the row before.
        if (k == debutEpreuve || !cles[k].memeRang(cles[k - 1]))
            place = int(k - debutEpreuve) + 1;
        rows[cles[k].row]->tour.place = place;
    }
}

void TRgNatationSaisie::writePlaces(const TRows &rows, TAction &action)
{
    const int t = select.tour.current;
    const int nCode = natationCodesTour(t).place;
    // Built once for all rows. A row without entries gets an empty list from index.value and
    // writes nothing.
    const TIndex index = indexInscriptions();
    for (rFeuilleNage *r : rows) {
        if (!r->est_qualifie_dans_la_categorie)
            continue;
        for (TInscription *e : index.value(rowKey(*r)))
            action.set(*e, serieOf(*e, t).place, r->tour.place, nCode);
    }
}

bool TRgNatationSaisie::recalculatePlaces(const TRows &rows)
{
    // The action has to exist before computePlaces runs, because its constructor saves the places
    // a failed write must bring back.
    TAction action(*this, rows);
    computePlaces(rows, placesByTime);
    writePlaces(rows, action);
    return action.commit();
}

// Brings the finals into line with the new places in the heats and tells whether a held result was
// moved or erased, so the caller can ask for confirmation. It reads places from the entries, so
// writePlaces must come first. With 8 places in each final, place 5 belongs to final A, 12 to
// final B, and 17 loses both.
bool TRgNatationSaisie::cleanFinales(TAction &action)
{
    if (!isSelectionComplete() || !isSerie())
        return false;
    const int A = select.nbQualifieParTour.finale;
    const int B = select.nbQualifieParTour.demi;
    bool bHeldTouched = false;
    const auto erase = [&](TInscription &e, int nTour) {
        rInscriptionSerie &s = serieOf(e, nTour);
        // a final already empty (most entries) is left untouched, nothing kept to put back
        if (s.perf == 0 && s.place == 0 && s.serie == 0 && s.ligne == 0 && s.etat == 0 && s.motif == 0 &&
            s.qualifie == 0 && s.priorite == 0)
            return;
        // The priority is cleared directly, without a queued write, so the entry must be saved
        // here and not left to action.set.
        action.touch(e);
        const rNatationCodesTour &c = natationCodesTour(nTour);
        // Must be read before the values are cleared, or a held result would look empty and no
        // confirmation would be asked.
        bHeldTouched = bHeldTouched || isHeld(s);
        action.set(e, s.perf, 0, c.perfs);
        action.set(e, s.place, 0, c.place);
        action.set(e, s.serie, 0, c.serie);
        action.set(e, s.ligne, 0, c.ligne);
        action.set(e, s.etat, 0, c.etat);
        action.set(e, s.motif, 0, c.motif);
        action.set(e, s.qualifie, 0, c.qualifie);
        s.priorite = 0;
    };
    // the held values go to the other final, unplaced, then the first is emptied
    const auto move = [&](TInscription &e, int nFrom, int nTo) {
        action.touch(e);
        rInscriptionSerie &from = serieOf(e, nFrom);
        rInscriptionSerie &to = serieOf(e, nTo);
        const rNatationCodesTour &c = natationCodesTour(nTo);
        bHeldTouched = true;
        // Priority and points change in memory only and no value is queued for them; the touch
        // above is what lets restore bring them back.
        to.priorite = from.priorite;
        action.set(e, to.perf, from.perf, c.perfs);
        action.set(e, to.etat, from.etat, c.etat);
        action.set(e, to.motif, from.motif, c.motif);
        action.set(e, to.qualifie, from.qualifie, c.qualifie);
        to.cotation = from.cotation;
        action.set(e, to.place, -9999, c.place);
        action.set(e, to.serie, -9999, c.serie);
        action.set(e, to.ligne, -9999, c.ligne);
        // Comes last, since from refers to the live values that were just copied.
        erase(e, nFrom);
    };
    for (int i = 0; i < inscriptions->count(); ++i) {
        TInscription &e = *inscriptions->item(i);
        if (!e.isSameInscription(select.competition.id, select.epreuve.id, select.journee.date_debut))
            continue;
        const int P = natationOf(e.data).serie.place;
        if (P <= 0)
            continue; // no place in the heats: the finals are left as they are
        const bool bHeldA = isHeld(natationOf(e.data).finale_A);
        const bool bHeldB = isHeld(natationOf(e.data).finale_B);
        // When both finals are held, the one matching the place stays and the other is erased.
        // When only the wrong one is held, its result moves across. When neither is held, both are
        // left as they are.
        if (P <= A) {
            if (bHeldA)
                erase(e, NATATION_TOUR_FINALE_B);
            else if (bHeldB)
                move(e, NATATION_TOUR_FINALE_B, NATATION_TOUR_FINALE_A);
        } else if (P <= A + B) {
            if (bHeldB)
                erase(e, NATATION_TOUR_FINALE_A);
            else if (bHeldA)
                move(e, NATATION_TOUR_FINALE_A, NATATION_TOUR_FINALE_B);
        } else {
            erase(e, NATATION_TOUR_FINALE_A);
            erase(e, NATATION_TOUR_FINALE_B);
        }
    }
    return bHeldTouched;
}

// An empty answer means the cell can be edited. "-" refuses without an explanation, any other text
// is the message for the user. updateValues asks again itself, so a refused edit changes nothing.
QString TRgNatationSaisie::canEdit(const rFeuilleNage &row, int column) const
{
    switch (column) {
    case nc_SerieLigne2:
    case nc_Performance2:
        if (!competitionWithSecondEssai())
            return QStringLiteral("-");
        if (column == nc_Performance2 && row.tour.second_essai.etat != 0)
            return MSG_ETAT_SAISIE;
        return {};
    case nc_Reference:
        if (row.tour.etat != 0)
            return MSG_ETAT_SAISIE;
        return isSerie() ? QString() : QStringLiteral("-");
    case nc_Performance:
        // A state blocks the time in the heats only; in a final the time can still be entered.
        return isSerie() && row.tour.etat != 0 ? MSG_ETAT_SAISIE : QString();
    case nc_SerieLigne:
        return {};
    default:
        return QStringLiteral("-");
    }
}

// Applies one edited cell to the row and to every entry behind it. For the heat and lane columns
// the values are taken from the row and nValue is not used.
bool TRgNatationSaisie::updateValues(const TRows &rows, rFeuilleNage &row, int column, int nValue)
{
    lastError.clear();
    if (!canEdit(row, column).isEmpty())
        return false;
    const int t = select.tour.current;
    const rNatationCodesTour &c = natationCodesTour(t);
    TAction action(*this, rows);
    action.touch(row);
    const QVector<TInscription *> entries = inscriptionsOf(row);
    for (TInscription *e : entries) {
        action.touch(*e);
        rInscriptionSerie &s = serieOf(*e, t);
        switch (column) {
        case nc_Performance:
            s.perf = nValue;
            action.write(*e, c.perfs, nValue);
            break;
        case nc_Performance2:
            s.second_essai.perf = nValue;
            action.write(*e, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS_2, nValue);
            break;
        case nc_Reference:
            natationOf(e->data).reference.perf = nValue;
            action.write(*e, TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS, nValue);
            break;
        case nc_SerieLigne:
            s.serie = row.tour.serie;
            s.ligne = row.tour.ligne;
            action.write(*e, c.serie, s.serie);
            action.write(*e, c.ligne, s.ligne);
            break;
        case nc_SerieLigne2:
            s.second_essai.serie = row.tour.second_essai.serie;
            s.second_essai.ligne = row.tour.second_essai.ligne;
            action.write(*e, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE_2, s.second_essai.serie);
            action.write(*e, TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE_2, s.second_essai.ligne);
            break;
        default:
            break;
        }
    }
    // computePlaces ranks from the rows, not the entries, so the new time has to be in the row
    // before the ranking below.
    if (column == nc_Performance)
        row.tour.performance = nValue;
    else if (column == nc_Performance2)
        row.tour.second_essai.performance = nValue;
    else if (column == nc_Reference)
        row.reference.performance = nValue;
    // Only a time can change the ranking. A reference time, a heat or a lane goes straight to the
    // commit.
    if (column == nc_Performance || column == nc_Performance2) {
        computePlaces(rows, placesByTime);
        writePlaces(rows, action);
        // The user is asked only when a held final result would be touched and a question was
        // provided; without one the change goes through. A refusal undoes the edit as well as its
        // effect on the finals, before anything is written.
        if (cleanFinales(action) && confirmFinales && !confirmFinales()) {
            action.restore();
            return false;
        }
    }
    return action.commit();
}

bool TRgNatationSaisie::setEtat(const TRows &rows, rFeuilleNage &row, int nEtat, int nMotif, bool bSecond,
                                bool *bReload)
{
    lastError.clear();
    if (bReload)
        *bReload = false;
    // Tested before the action starts, so a refusal leaves rows and entries untouched and only
    // sets lastError.
    if (isSerie() && TRgNatationGet::existResultatsForFinale(select.structure_numec, select.competition.id)) {
        lastError = MSG_ETAT_FINALES;
        return false;
    }
    // Where no second attempt exists, the state is applied to the first one instead of being
    // refused.
    bSecond = bSecond && competitionWithSecondEssai();
    const int t = select.tour.current;
    const rNatationCodesTour &c = natationCodesTour(t);
    TAction action(*this, rows);
    action.touch(row);
    // Read before the new state overwrites it, because bReload below also depends on the state
    // being left.
    const int nPrevious = bSecond ? row.tour.second_essai.etat : row.tour.etat;
    if (bSecond) {
        row.tour.second_essai.etat = nEtat;
        row.tour.second_essai.motif = nMotif;
    } else {
        row.tour.etat = nEtat;
        row.tour.motif = nMotif;
    }
    for (TInscription *e : inscriptionsOf(row)) {
        action.touch(*e);
        rInscriptionSerie &s = serieOf(*e, t);
        if (bSecond) {
            s.second_essai.etat = nEtat;
            s.second_essai.motif = nMotif;
            action.write(*e, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_2, nEtat);
            action.write(*e, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_MOTIF_2, nMotif);
        } else {
            s.etat = nEtat;
            s.motif = nMotif;
            action.write(*e, c.etat, nEtat);
            action.write(*e, c.motif, nMotif);
        }
    }
    computePlaces(rows, placesByTime);
    writePlaces(rows, action);
    if (cleanFinales(action) && confirmFinales && !confirmFinales()) {
        action.restore();
        return false;
    }
    if (!action.commit())
        return false;
    // Reached only after a successful write. In a final, setting or removing the non-starter state
    // asks for a reload; in the heats it never does.
    if (bReload)
        *bReload = !isSerie() && (nEtat == NATATION_ETAT_NON_PARTANT || nPrevious == NATATION_ETAT_NON_PARTANT);
    return true;
}

bool TRgNatationSaisie::toggleQualifie(rFeuilleNage &row)
{
    // No places change here, so no rows are given to the action; touch alone saves the edited row.
    TAction action(*this, {});
    action.touch(row);
    row.tour.qualifie = toggleQualifiedFinales(row.tour.qualifie);
    const int t = select.tour.current;
    for (TInscription *e : inscriptionsOf(row)) {
        action.touch(*e);
        serieOf(*e, t).qualifie = row.tour.qualifie;
        action.write(*e, natationCodesTour(t).qualifie, row.tour.qualifie);
    }
    return action.commit();
}

bool TRgNatationSaisie::addQualificationsFinalistes(const TRows &rows)
{
    if (!isSerie())
        return false;
    // Mode 0 names no finalist, mode 1 those of final A, mode 2 those of both finals. With 8 and 8
    // in mode 2, places 1 to 8 receive 3 and 9 to 16 receive 4. Two rows sharing place 8 both
    // receive 3, so a tie can name more finalists than the number set.
    const int A = select.tour.mode_tour >= 1 ? select.nbQualifieParTour.finale : 0;
    const int B = select.tour.mode_tour == 2 ? select.nbQualifieParTour.demi : 0;
    TAction action(*this, rows);
    const TIndex index = indexInscriptions();
    for (rFeuilleNage *r : rows) {
        action.touch(*r);
        const int P = r->tour.place;
        if (P <= 0)
            continue;
        if (P <= A)
            r->tour.qualifie = 3;
        else if (P <= A + B)
            r->tour.qualifie = 4;
        // A row placed beyond the finals keeps the mark it had, and that mark is written again; a
        // row without a place was skipped above.
        for (TInscription *e : index.value(rowKey(*r))) {
            action.touch(*e);
            natationOf(e->data).serie.qualifie = r->tour.qualifie;
            action.write(*e, TYPE_RESULTAT_COMMON_QUALIFIE, r->tour.qualifie);
        }
    }
    return action.commit();
}

// Clears the marks of the round on display, finals included, whereas addQualificationsFinalistes
// works on the heats only. Each row given is cleared, whatever its place or its mark.
bool TRgNatationSaisie::supprimerQualifications(const TRows &rows)
{
    const int t = select.tour.current;
    TAction action(*this, rows);
    const TIndex index = indexInscriptions();
    for (rFeuilleNage *r : rows) {
        action.touch(*r);
        r->tour.qualifie = 0;
        for (TInscription *e : index.value(rowKey(*r))) {
            action.touch(*e);
            serieOf(*e, t).qualifie = 0;
            action.write(*e, natationCodesTour(t).qualifie, 0);
        }
    }
    return action.commit();
}

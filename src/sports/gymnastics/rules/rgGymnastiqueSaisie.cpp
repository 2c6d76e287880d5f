/*
 * Holds the qualification entry of a gymnastics apparatus without any window, in two parts. The
 * all-apparatus dialog class copies one gymnast's entries into rows, refuses those that are
 * locked, and returns the rows whose score changed. The grid class then replays these changes list
 * by list, pointing the shared header selection at each list in turn so that places are recomputed
 * as for a typed score. Grid edits change both the displayed row and the entry behind it, inside a
 * write group whose commit tells whether the store accepted them.
 */
#include "sports/gymnastics/rules/rgGymnastiqueSaisie.h"

#include "core/aCommon.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/gymnastics/rules/rgGymnastique.h"
#include "sports/gymnastics/rules/rgGymnastiqueLecture.h"
#include "sports/gymnastics/rules/uGymnastiqueResultatCodes.h"

TSaisieMarque gymnastiqueSaisieNote(const QString &sAgres)
{
    return saisieNote(GYMNASTIQUE_NOTE_MAX, sAgres);
}

// ---------------------------------------------------------------- all-apparatus dialog

QString TRgInputAllEpreuves::getIdentifiantCompetEpreuveJournee(int nCompetitionId, int nEpreuveId, int nJourneeNumero)
{
    // The fixed width keeps joined numbers from running into each other: without it, 1 and 23
    // would give the same key as 12 and 3. Competition 1091, event 43, day 1 gives
    // 000000109100000000430000000001.
    const auto ten = [](int n) { return leadChar(QString::number(n), 10, QLatin1Char('0'), LEAD_CHAR_PREFIX); };
    return ten(nCompetitionId) + ten(nEpreuveId) + ten(nJourneeNumero);
}

void TRgInputAllEpreuves::fill(const TInscriptions &inscriptions, const QString &sEleveNumec)
{
    // Both containers are emptied first, so the same object can be filled again for another
    // gymnast.
    rows.clear();
    competitionEpreuveWithPerformancesEnDemiOuFinale.clear();
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &d = inscriptions.item(i)->data;
        if (d.eleve.numec_eleve == sEleveNumec) {
            rInputAllEpreuves r;
            r.competition.id = d.competition.id;
            r.competition.nom = d.competition.libelle;
            r.competition.groupes = d.groupes;
            r.epreuve.id = d.epreuve.id;
            r.epreuve.nom = d.epreuve.libelle;
            r.journee.numero = d.journee.numero;
            r.journee.date = d.journee.debut;
            r.etat = d.tours.serie.etat;
            r.performances.orgine = d.tours.serie.performance;
            // Both values start equal, so changed() returns nothing until a score is edited.
            r.performances.updated = r.performances.orgine;
            rows.push_back(r);
        }
        // This test sits outside the gymnast filter on purpose of the lock: a semi-final or final
        // score of any gymnast locks that competition, event and day for the one shown in the
        // dialog.
        if (d.tours.demi.performance > 0 || d.tours.finale.performance > 0)
            competitionEpreuveWithPerformancesEnDemiOuFinale.insert(
                getIdentifiantCompetEpreuveJournee(d.competition.id, d.epreuve.id, d.journee.numero));
    }
}

bool TRgInputAllEpreuves::hasFinalePerformances(const rInputAllEpreuves &row) const
{
    // The key must be built exactly as in fill(), day included, or the lookup would miss the lock.
    return competitionEpreuveWithPerformancesEnDemiOuFinale.contains(
        getIdentifiantCompetEpreuveJournee(row.competition.id, row.epreuve.id, row.journee.numero));
}

QString gymnastiqueConseilFinales()
{
    return QStringLiteral("Les notes des finales ne se saisissent dans aucune fenêtre : pour corriger la "
                          "qualification, supprimez-les d'abord (clic droit sur la liste de la saisie, « Supprimer "
                          "les résultats des finales... »).");
}

QString TRgInputAllEpreuves::refus(const rInputAllEpreuves &row) const
{
    // The state is tested before the finals, so a row with both gets the message about the state.
    if (row.etat != 0)
        return QStringLiteral("Impossible de saisir une performance car un état pour non participation est "
                              "renseigné !");
    if (hasFinalePerformances(row))
        return QStringLiteral("Impossible de modifier les résultats, car il existe des résultats pour les finales !"
                              "\r\n") +
               gymnastiqueConseilFinales();
    return {};
}

QString TRgInputAllEpreuves::text(const rInputAllEpreuves &row, int column)
{
    // Any column other than 0 falls through to the state or score below. A null date leaves the
    // text after the last dash empty.
    if (column == 0)
        return row.competition.nom + QStringLiteral(" - ") + row.epreuve.nom + QStringLiteral("\r\nJournée : ") +
               QString::number(row.journee.numero) + QStringLiteral(" - ") +
               (row.journee.date.isNull() ? QString() : dateDisplay(row.journee.date));
    // A state takes precedence over a score: the score is not shown even if one is stored.
    if (row.etat != 0)
        return getParticipantEtat(row.etat, false, igCurrentChampionnat.getChampionnatSport());
    return gymnastiqueFormatPerformance(row.performances.updated, QStringLiteral("-"));
}

std::vector<rInputAllEpreuves> TRgInputAllEpreuves::changed() const
{
    std::vector<rInputAllEpreuves> out;
    // The comparison is with the opening value, not with a record of edits: a score changed from
    // 1550 to 1600 and back to 1550 is not returned.
    for (const rInputAllEpreuves &r : rows)
        if (r.performances.updated != r.performances.orgine)
            out.push_back(r);
    return out;
}

// ---------------------------------------------------------------- the entry grid

void TRgGymnastiqueSaisie::fillData_DonneesTour(rInscriptionInput &row, const TInscription &inscription)
{
    // The row takes a copy of the qualification round, so changing row.tour alone leaves the entry
    // as it was; the methods below write both.
    row.tour = inscription.data.tours.serie;
}

bool TRgGymnastiqueSaisie::isQualifie(const TInscription &inscription, int nTour, TTourManagerBase *)
{
    return TRgGymnastique::estQualifiePourTour(inscription, getNbQualifiesPourTour(nTour), nTour,
                                               selectHeaderIdentifiants.tour.mode_tour);
}

bool TRgGymnastiqueSaisie::vstListeBeforeCellPaint_QualifieProchainTour(const rInscriptionInput &row, int,
                                                                        int nModeTour)
{
    // Mode 1 is the one with a final after the qualification; in other modes there is no next
    // round to mark a gymnast for.
    if (nModeTour != 1)
        return false;
    const TInscription *e = getInscription(row);
    return e && TRgGymnastique::estQualifiePourTour(*e, selectHeaderIdentifiants.nbQualifieParTour.finale, TOUR_FINALE,
                                                    nModeTour);
}

bool TRgGymnastiqueSaisie::vstListeEditing_AuthorizedColumn(int column)
{
    return column == lhc_Reference || column == lhc_Serie || column == lhc_Performance;
}

bool TRgGymnastiqueSaisie::vstListeEditing_ExistFinalPerfs(const rInscriptionInput &row)
{
    // The day is not part of this question, unlike in the all-apparatus dialog, whose lock is kept
    // per competition, event and day.
    return TRgGymnastique::existResultatsForFinale(row.inscription.structure.numec, row.inscription.competition.id,
                                                   row.inscription.epreuve.id);
}

QString TRgGymnastiqueSaisie::vstListeGetText_SerieCouloir(const rInscriptionInput &row)
{
    const auto &t = row.tour;
    // The "no assignment" text needs both values to be unset. With just one set, the other is
    // shown as a dash, so a group without an order ends in "/-".
    if (t.serie <= 0 && t.ordre_de_passage <= 0)
        return QStringLiteral("Aucune\r\naffectation");
    return groupeIntToStr(t.serie, QStringLiteral("-")) + QLatin1Char('/') +
           (t.ordre_de_passage <= 0 ? QStringLiteral("-") : QString::number(t.ordre_de_passage));
}

int TRgGymnastiqueSaisie::vstListeEdited_UpdateValueInscription(enumInputUpdateType updateType, int nValue,
                                                                TInscription &inscription)
{
    // The memory structure and the result codes must name the same round, since the value goes to
    // both; here both are the qualification.
    return vstListeEdited_UpdateValueInscriptionType(updateType, inscription.data.tours.serie, gymnastiqueCodesTour(1),
                                                     nValue);
}

QString TRgGymnastiqueSaisie::vstListeGetText_formated(int, int nValue)
{
    return gymnastiqueFormatPerformance(nValue, QStringLiteral("-"));
}

QString TRgGymnastiqueSaisie::vstListeGetText_Performance(const rInscriptionInput &row)
{
    return gymnastiqueFormatPerformance(row.tour.performance, QStringLiteral("-"));
}

void TRgGymnastiqueSaisie::ViderSerieCouloirOrdrePassageNode(rInscriptionInput &row, TInscription &inscription)
{
    // The row and the entry are cleared together, so the list shows the empty assignment without
    // being filled again.
    row.tour.serie = 0;
    row.tour.ordre_de_passage = 0;
    vstListeEdited_UpdateValueResultat(iut_Serie, 0, inscription);
    vstListeEdited_UpdateValueResultat(iut_OrdrePassage, 0, inscription);
}

QString TRgGymnastiqueSaisie::getSortIdentifiant(const rInscriptionInput &, int, int nPerf, int)
{
    // Subtracting reverses the order, so an ascending text sort puts the best score first: 1550
    // gives 98450 and 1545 gives 98455. Points and priority play no part, so equal scores get
    // equal keys.
    return leadChar(QString::number(100000 - nPerf), 5, QLatin1Char('0'), LEAD_CHAR_PREFIX);
}

bool TRgGymnastiqueSaisie::updateGroupeEtOrdre(rInscriptionInput &row)
{
    TInscription *e = getInscription(row);
    if (!e)
        return false;
    // The caller has already put the new group and order in the row. The group opens before the
    // first write so that the gymnast's entries on the other apparatus succeed or fail with this
    // one.
    TWriteGroup group(*this, {&row});
    vstListeEdited_UpdateValueResultat(iut_Serie, row.tour.serie, *e);
    vstListeEdited_UpdateValueResultat(iut_OrdrePassage, row.tour.ordre_de_passage, *e);
    const rInscription &d = e->data;
    for (int i = 0; i < iInscriptions->count(); ++i) {
        TInscription &other = *iInscriptions->item(i);
        const rInscription &o = other.data;
        // Entries on the same apparatus are skipped, so another day of it keeps its own group and
        // order. The day is not compared for the other apparatus, which take the new values
        // whatever their day.
        if (&other == e || o.competition.id != d.competition.id || o.epreuve.id == d.epreuve.id ||
            o.eleve.numec_eleve != d.eleve.numec_eleve)
            continue;
        vstListeEdited_UpdateValueResultat(iut_OrdrePassage, row.tour.ordre_de_passage, other);
        vstListeEdited_UpdateValueResultat(iut_Serie, row.tour.serie, other);
    }
    if (group.commit())
        return true;
    row.tour = e->data.tours.serie; // the entry was put back: the row shows what is stored
    return false;
}

bool TRgGymnastiqueSaisie::isGroupeOrdreDouble(const rInscriptionInput &row, const TRows &rows)
{
    const auto &t = row.tour;
    // Unassigned rows do not clash with each other. A row with just one of the two values set is
    // still compared: two rows in group 2 with order 0 count as a double.
    if (t.serie == 0 && t.ordre_de_passage == 0)
        return false;
    // The row is told from the others by its address, so it must be an element of the list itself;
    // a copy would match its own original.
    for (const rInscriptionInput *r : rows)
        if (r != &row && r->tour.serie == t.serie && r->tour.ordre_de_passage == t.ordre_de_passage &&
            r->inscription.competition.id == row.inscription.competition.id &&
            r->inscription.epreuve.id == row.inscription.epreuve.id &&
            r->inscription.journee.numero == row.inscription.journee.numero)
            return true;
    return false;
}

bool TRgGymnastiqueSaisie::affecterOrdresDePassage(const TRows &rows)
{
    TWriteGroup group(*this, rows);
    int n = 1;
    for (rInscriptionInput *r : rows) {
        // A row with a state takes 0 without using up a number: no state, disqualified, no state
        // gives 1, 0, 2. The counter moves before the shortcut below, so rows already right still
        // count.
        const int ordre = r->tour.etat != ETAT_AUCUN ? 0 : n++;
        if (ordre == r->tour.ordre_de_passage)
            continue; // already stored
        r->tour.ordre_de_passage = ordre;
        if (TInscription *e = getInscription(*r))
            vstListeEdited_UpdateValueResultat(iut_OrdrePassage, ordre, *e);
    }
    return group.commit();
}

bool TRgGymnastiqueSaisie::supprimerResultatsFinales()
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    // One call removes the range of final codes and the finalist mark, which lies outside that
    // range and is therefore listed separately.
    const bool ok = runWritesInTransaction(QStringLiteral("suppression des résultats des finales"), [&sel] {
        deleteResultatIntervalleEtCodes(EMPTY_VALUE, igCurrentChampionnat.data.structure.numec, sel.competition.id,
                                        sel.epreuve.id, TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PERFS,
                                        TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_ORDRE_PASSAGE,
                                        {TYPE_RESULTAT_COMMON_QUALIFIE_FINALE});
    });
    // the entries in memory hold the final values: read them again from the store
    resetInscriptions();
    return ok;
}

bool TRgGymnastiqueSaisie::applyPerformances(const std::vector<rInputAllEpreuves> &changes, const QString &sEleveNumec)
{
    // With nothing to write, the selection and the store are left untouched and the result counts
    // as a success.
    if (changes.empty())
        return true;
    // This is a copy, while sel below is a reference to the live selection that the loop
    // overwrites.
    const rInscriptionIdentifiants saved = selectHeaderIdentifiants;
    rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    // the rows of each list live only for its step: the group puts the entries back
    TWriteGroup group(*this, {});
    for (const rInputAllEpreuves &c : changes) {
        sel.competition.id = c.competition.id;
        sel.competition.groupes = c.competition.groupes;
        sel.competition.is_relais = false;
        sel.epreuve.id = c.epreuve.id;
        sel.journee.numero = c.journee.numero;
        sel.tour.current = TOUR_SERIE;
        sel.tour.mode_tour = igCurrentChampionnat.getParamModeTour(c.competition.id, c.epreuve.id);
        // fillData() reads the selection, so the fields above must be set first. The row pointers
        // taken next point into this vector, which must not grow or move while they are in use.
        std::vector<rInscriptionInput> data = fillData(false);
        TRows rows;
        rows.reserve(qsizetype(data.size()));
        for (rInscriptionInput &r : data)
            rows.append(&r);
        // The whole list goes along with the changed row because places are computed against the
        // other gymnasts of the list.
        for (rInscriptionInput *r : rows)
            if (r->eleve.numec == sEleveNumec) {
                r->tour.performance = c.performances.updated;
                vstListeEdited_UpdatePerformance(*r, rows);
                break;
            }
    }
    // The selection is put back before the commit, so it is restored whether or not the store
    // accepts the writes.
    selectHeaderIdentifiants = saved;
    return group.commit();
}

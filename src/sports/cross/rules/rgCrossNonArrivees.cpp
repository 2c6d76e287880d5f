/*
 * Keeps the list of active entries of one race that have no arrival time, and lets the user give
 * them a state or delete them. fill() copies the matching entries into rows, and the text and
 * compare functions work on those copies. A change therefore has to reach the results store, the
 * finishers, the entries and the rows. Row numbers passed in refer to the current rows and stop
 * being valid after the next fill().
 */
#include "sports/cross/rules/rgCrossNonArrivees.h"

#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/rgInscriptions.h"
#include "model/uCompetitions.h"
#include "model/uEleves.h"
#include "model/uInscriptions.h"
#include "platform/TextOrder.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/cross/rules/uCrossResultat.h"
#include "sports/cross/rules/uCrossResultatCodes.h"

#include <QSet>

// Only stores its arguments; rows stays empty until fill() is called.
TRgCrossNonArrivees::TRgCrossNonArrivees(TInscriptions &inscriptions, TFinishers &finishers, int nCompetitionId,
                                         int nEpreuveId, int nJourneeNumero)
    : FInscriptions(inscriptions), FFinishers(finishers), FCompetitionId(nCompetitionId), FEpreuveId(nEpreuveId),
      FJourneeNumero(nJourneeNumero)
{
}

// Rebuilds the list from nothing. An ordinary relay gives one row, built from its first waiting
// member, while an inclusive relay gives one row per waiting member.
void TRgCrossNonArrivees::fill()
{
    rows.clear();
    QSet<QString> relaisVus;
    for (int i = 0; i < FInscriptions.count(); ++i) {
        const rInscription &e = FInscriptions.item(i)->data;
        if (e.flag_actif != INSCRIPTION_ETAT_ACTIVE || !crossOf(e).date_heure_arrivee.isNull() ||
            e.competition.id != FCompetitionId || e.epreuve.id != FEpreuveId)
            continue;
        // Every entry that gets this far belongs to the same competition, so setting these two
        // again on each pass gives the same values.
        FRelais = e.competition.is_relais;
        FInclusif = isCompetitionRelaisCrossInclusif(e.competition.libelle);
        rCrossNonArrivee row{e, false};
        if (FRelais && !FInclusif && e.relais.id > 0) {
            // Joining id and name into the key keeps two relays with the same name apart.
            const QString key = leadPrefixeIntChar(e.relais.id, 8) + e.relais.nom;
            if (relaisVus.contains(key))
                continue;
            relaisVus.insert(key);
            row.relais = true;
            // The row's own copy receives the member list, cut to 250 characters; the entry itself
            // is not changed.
            row.inscription.relais.membres =
                FInscriptions.getRelaisInformations(e.relais.id, e.competition.id, e.epreuve.id)
                    .membres.description.left(250);
        }
        rows.push_back(std::move(row));
    }
}

QString TRgCrossNonArrivees::dossardText(const rCrossNonArrivee &row)
{
    return QString::number(row.inscription.common.dossard);
}

// Gives two lines: relay label and members for a relay's row, runner and relay label for a single
// member of a relay, runner and numec_eleve otherwise.
QString TRgCrossNonArrivees::eleveText(const rCrossNonArrivee &row)
{
    const rInscription &e = row.inscription;
    if (row.relais)
        return crossRelaisLibelle(e.relais.nom) + QStringLiteral("\r\n") + e.relais.membres;
    const QString nom = e.eleve.nom + QLatin1Char(' ') + e.eleve.prenom + QStringLiteral("\r\n");
    if (e.relais.id > 0 && e.competition.is_relais)
        return nom + crossRelaisLibelle(e.relais.nom);
    return nom + e.eleve.numec_eleve;
}

QString TRgCrossNonArrivees::categoriesText(const rCrossNonArrivee &row)
{
    rEleveCategories categories = row.inscription.eleve.categories;
    const QString &numec = row.inscription.eleve.numec_eleve;
    return getEleveCategoriesDeuxLignes(numec, categories);
}

// State 0 means none was given and shows as empty text.
QString TRgCrossNonArrivees::etatText(const rCrossNonArrivee &row)
{
    return crossOf(row.inscription).etat != 0 ? getParticipantEtat(crossOf(row.inscription).etat, false, cs_Cross)
                                              : QString();
}

// Returns -1, 0 or 1. Bibs compare as numbers, so 7 comes before 12. Columns without a case
// compare equal.
int TRgCrossNonArrivees::compare(const rCrossNonArrivee &a, const rCrossNonArrivee &b, int column)
{
    const auto cmp = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    const rInscription &x = a.inscription, &y = b.inscription;
    switch (column) {
    case 0:
        return cmp(x.common.dossard, y.common.dossard);
    case 1: {
        const auto nom = [](const rInscription &e) {
            // The numec_eleve at the end separates runners who share both names.
            return e.eleve.nom + QLatin1Char(' ') + e.eleve.prenom + e.eleve.numec_eleve;
        };
        return compareTextOrder(nom(x), nom(y));
    }
    case 4:
        return cmp(crossOf(x).etat, crossOf(y).etat);
    default:
        return 0;
    }
}

// Finds the rows a state must be applied to together. If the relay ids of the rows are 7, 9 and 7,
// row 0 gives rows 0 and 2. Outside a relay the row stands alone. at() throws on a bad index, so
// callers check it first.
std::vector<size_t> TRgCrossNonArrivees::rowsOfRelais(size_t nRow) const
{
    const rInscription &e = rows.at(nRow).inscription;
    if (!FRelais || e.relais.id <= 0)
        return {nRow};
    std::vector<size_t> v;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].inscription.relais.id == e.relais.id)
            v.push_back(i);
    return v;
}

// Applies one state to the row and to the other waiting rows of its relay. The values for the
// store are gathered first and written in a single call.
bool TRgCrossNonArrivees::setEtat(size_t nRow, int nEtat)
{
    if (nRow >= rows.size())
        return false;
    const std::vector<size_t> traitees = rowsOfRelais(nRow);
    QVector<recResultatValeur> valeurs;
    for (size_t i : traitees) {
        const rInscription &e = rows[i].inscription;
        // an ordinary relay's state is every member's; an inclusive relay's waiting member's its own
        valeurs +=
            FFinishers.valeurs(e.eleve.numec_eleve, e.structure.numec, rows[i].relais ? e.relais.id : EMPTY_INT_ID,
                               e.competition.id, TYPE_RESULTAT_CROSS_INT_ETAT, QString::number(nEtat));
    }
    // The store is written before memory, so a failed write leaves finishers, entries and rows as
    // they were.
    if (!insertOrUpdateResultats(valeurs))
        return false;
    // Runners are taken from the values written rather than from the rows, because an ordinary
    // relay's single row stands for several members.
    QSet<QString> eleves;
    for (const recResultatValeur &v : std::as_const(valeurs))
        eleves.insert(v.eleve_numec);
    for (const auto &f : FFinishers.list) {
        const rInscription &e = *f->data.inscription;
        if (e.competition.id != FCompetitionId || !eleves.contains(e.eleve.numec_eleve))
            continue;
        // The finisher holds its own state beside that of the linked entry, so both are set; a
        // finisher may have no linked entry.
        f->data.cross.etat = nEtat;
        if (f->inscription)
            crossOf(f->inscription->data).etat = nEtat;
    }
    // The rows are copies and would show the old state without this.
    for (size_t i : traitees)
        crossOf(rows[i].inscription).etat = nEtat;
    return true;
}

// Deletes waiting entries without a state, either the given row or the whole list as the user
// chooses. Returns false if the row is out of range, the question is declined or the deletion
// fails.
bool TRgCrossNonArrivees::supprimeSansPerformance(size_t nRow)
{
    if (nRow >= rows.size())
        return false;
    TSuppressionsInscriptions suppressions(FCompetitionId, FEpreuveId, EMPTY_INT_ID);
    if (!suppressions.demandePerimetre())
        return false;
    std::vector<size_t> offertes;
    if (suppressions.perimetre == pi_courante)
        offertes.push_back(nRow);
    else
        for (size_t i = 0; i < rows.size(); ++i)
            offertes.push_back(i);
    for (size_t i : offertes) {
        const rInscription &e = rows[i].inscription;
        // A state counts as a result, so such a row is kept even when it is the one selected.
        if (crossOf(e).etat != 0)
            continue;
        // A relay goes as a whole: all its members' entries are queued, then the relay itself.
        if (FRelais && e.relais.id > 0) {
            suppressions.ajouteInscriptions(
                FInscriptions.getRelaisNumecMembres(e.relais.id, e.competition.id, e.epreuve.id), 0, EMPTY_INT_ID, 0,
                EMPTY_INT_ID);
            suppressions.ajouteRelais(e.relais.id);
        } else {
            suppressions.ajouteInscription(e.eleve.numec_eleve, 0, EMPTY_INT_ID, 0, EMPTY_INT_ID);
        }
    }
    // Deletion happens once, after the loop, so the rows are not rebuilt while they are being
    // read.
    if (!suppressions.supprimeInscriptions(FInscriptions))
        return false;
    // the finishers point into the entries, some of which are gone
    const recFinishersRequest r = FFinishers.request;
    // The finishers are reloaded with their previous request, then the rows are rebuilt so that
    // deleted entries leave the list.
    FFinishers.reloadWithParams(r.sStructureNumec, r.nJourneeNumero, r.nEpreuveId, r.nCompetitionId);
    fill();
    return true;
}

/*
 * Compares the members of each relay with what the relay as a whole should carry: one reference
 * performance, one team and one sub-championship. Entries are first grouped by competition, event
 * and day, then by relay; the common values are derived from the members, and only then is each
 * member compared with them. Differences go to the feedback and, in report mode, to the returned
 * conflicts. In the other mode they become rows that are written in one call and afterwards copied
 * into the entries in memory. Members who belong to different teams or sub-championships are
 * reported, not repaired.
 */
#include "rules/rgRelaisCheck.h"

#include "core/aInscriptions.h"
#include "core/aResultats.h"
#include "core/uTools.h"
#include "model/uKindEquipes.h"

namespace {

// These texts replace the name in the relay's request when its members disagree, so the report
// shows them in the place of the team or sub-championship.
const QString kMultipleEquipe = QStringLiteral("MULTIPLE EQUIPE DANS LE RELAIS");
const QString kMultipleSousChampionnat = QStringLiteral("MULTIPLE SOUS-CHAMPIONNAT DANS LE RELAIS");

// Where a kind keeps an entry's reference performance: the field of the
// record and the result code it is stored under (0: the kind keeps none).
struct TReference {
    // With 0 the values are still compared and shown, but no repair is prepared, as there is no
    // code to store it under.
    int code = 0;
    // Gives a reference to the field, so one accessor both reads the value and writes the repaired
    // one. Where the kind sets no function, field falls back on the serie reference.
    std::function<int &(rInscription &)> champ;
    int &field(rInscription &r) const { return champ ? champ(r) : r.tours.serie.reference; }
};

TReference referenceOf(eChampionnatSports kind)
{
    const TKindRelais &relais = kindRelais(kind);
    return {relais.referenceCode, relais.reference};
}

// Two values can differ and still both mean that nothing is set; without this test such a pair
// would count as a difference.
bool bothEmpty(int a, int b)
{
    return isEmptyIntValue(a) && isEmptyIntValue(b);
}

QString arrow(int from, int to)
{
    return QStringLiteral("           MISE A JOUR NECESSAIRE : %1 -> %2").arg(from).arg(to);
}

} // namespace

// ---------------------------------------------------------------- grouping

void TCheckRelais_Relais::CheckAndUpdate(eChampionnatSports kind)
{
    // Derives the common values from the members that dispatch has attached. The results build up
    // in request, so the order of the members matters for the team details, which come from the
    // first member with a team.
    const TReference reference = referenceOf(kind);
    for (TInscription *membre : std::as_const(membres)) {
        rInscription &d = membre->data;
        auto &equipe = request.equipe;
        // The first positive id is taken, members without a team are passed over, and a different
        // positive id turns the relay's id into CLEAR_INT_ID. The marker is final because it is
        // tested first: ids 7, 0, 7 give 7, while 7, 9, 7 give the marker and the third member
        // cannot bring 7 back.
        if (d.equipe.id > 0 && equipe.id != CLEAR_INT_ID) {
            if (equipe.id <= 0) {
                equipe.id = d.equipe.id;
                equipe.nom = d.equipe.nom;
                equipe.tessor_id = d.equipe.tessor_id;
                equipe.bonus = d.equipe.bonus;
                equipe.sous_championnat.id = d.equipe.sous_championnat.id;
                equipe.sous_championnat.nom = d.equipe.sous_championnat.nom;
            } else if (d.equipe.id != equipe.id) {
                equipe.id = CLEAR_INT_ID;
                equipe.nom = kMultipleEquipe;
            }
        }
        // Same rule for the sub-championship of the entry itself, which is held apart from the one
        // inside its team and can conflict on its own.
        auto &sousChampionnat = request.sous_championnat;
        if (d.sous_championnat.id > 0 && sousChampionnat.id != CLEAR_INT_ID) {
            if (sousChampionnat.id <= 0) {
                sousChampionnat.id = d.sous_championnat.id;
                sousChampionnat.nom = d.sous_championnat.nom;
            } else if (d.sous_championnat.id != sousChampionnat.id) {
                sousChampionnat.id = CLEAR_INT_ID;
                sousChampionnat.nom = kMultipleSousChampionnat;
            }
        }
        // The lowest positive reference wins. Starting from none, members with 0, 5230 and 5110
        // give 5110: 0 is skipped, 5230 is taken, then 5110 replaces it.
        const int ref = reference.field(d);
        if (ref > 0 && (request.perf_reference <= 0 || ref < request.perf_reference))
            request.perf_reference = ref;
    }
}

void TCheckRelais::dispatch(const TInscriptions &inscriptions)
{
    // Starts from nothing, which also frees the relays of an earlier dispatch and the values
    // derived for them.
    competition.clear();
    for (int i = 0; i < inscriptions.count(); ++i) {
        TInscription *inscription = inscriptions.item(i);
        const rInscription &d = inscription->data;
        // Without a relay id there are no fellow members to compare with.
        if (!d.competition.is_relais || d.relais.id <= 0)
            continue;
        // The day is part of the group's key, so the same relay id on another day is a separate
        // relay with its own common values. Groups and relays keep the order in which the entries
        // first name them, and the report follows it.
        TCheckRelais_Competition *group = nullptr;
        for (const auto &g : competition)
            if (g->request.compet.id == d.competition.id && g->request.epreuve.id == d.epreuve.id &&
                g->request.journee.numero == d.journee.numero)
                group = g.get();
        if (!group) {
            competition.push_back(std::make_unique<TCheckRelais_Competition>());
            group = competition.back().get();
            group->request.compet.id = d.competition.id;
            group->request.compet.nom = d.competition.libelle;
            group->request.epreuve.id = d.epreuve.id;
            group->request.epreuve.nom = d.epreuve.libelle;
            group->request.journee.numero = d.journee.numero;
        }
        TCheckRelais_Relais *relais = nullptr;
        for (const auto &r : group->relais)
            if (r->request.relais.id == d.relais.id)
                relais = r.get();
        if (!relais) {
            group->relais.push_back(std::make_unique<TCheckRelais_Relais>());
            relais = group->relais.back().get();
            relais->request.relais.id = d.relais.id;
            relais->request.relais.nom = d.relais.nom;
        }
        // Holds the list's own entry, not a copy; this is how a repair later reaches the entries
        // in memory.
        relais->membres.append(inscription);
    }
}

// ---------------------------------------------------------------- check, report and repair

namespace {

// What one member takes from its relay once the repairs are written.
struct TMembreRepair {
    // Both pointers are borrowed: the entry from the list, the relay from the TCheckRelais local
    // to run, so a repair must not be kept beyond that call.
    TInscription *membre;
    const TCheckRelais_Relais *relais;
    recRelaisMembreRepair row;
};

// The list is const, but its entries can still be changed through the pointers that item returns;
// this happens when the mode is not rcm_Report.
QStringList run(const TInscriptions &inscriptions, QStringList *feedback, eRelaisCheckMode mode)
{
    const eChampionnatSports kind = inscriptions.kind();
    const TReference reference = referenceOf(kind);
    // the kinds without events keep their values under event -9999
    const bool referenceParEpreuve = isChampionnatResultatWithEpreuve(kind);
    TCheckRelais check;
    check.dispatch(inscriptions);
    QStringList conflits;
    QVector<TMembreRepair> repairs;

    for (const auto &group : check.competition) {
        addFeedback(feedback, QStringLiteral(" "));
        addFeedback(feedback, QString(66, QLatin1Char('*')));
        addFeedback(feedback, QStringLiteral("Compétition : ") + group->request.compet.nom);
        addFeedback(feedback, QStringLiteral("Epreuve     : ") + group->request.epreuve.nom);
        for (const auto &relais : group->relais) {
            // Has to come before the lines below, which print and compare the values it derives.
            relais->CheckAndUpdate(kind);
            const auto &rq = relais->request;
            const QString where = QStringLiteral("Relais ") + rq.relais.nom + QStringLiteral(" (") +
                                  group->request.compet.nom + QLatin1Char('/') + group->request.epreuve.nom +
                                  QStringLiteral(") : ");
            addFeedback(feedback, QStringLiteral(" "));
            addFeedback(feedback, QStringLiteral("  ") + QString(64, QLatin1Char('-')));
            addFeedback(feedback, QStringLiteral("  Relais : ") + rq.relais.nom);
            addFeedback(feedback, QStringLiteral("    Perf.Ref.: ") + QString::number(rq.perf_reference));
            addFeedback(feedback, QStringLiteral("    Equipe   : ") + rq.equipe.nom);
            addFeedback(feedback, QStringLiteral("    Ss Chp   : ") + rq.sous_championnat.nom);
            // which member takes which team is for the user to say
            if (rq.equipe.id == CLEAR_INT_ID)
                conflits << where + QStringLiteral("ses membres sont dans plusieurs équipes");
            if (rq.sous_championnat.id == CLEAR_INT_ID)
                conflits << where + QStringLiteral("ses membres sont dans plusieurs sous-championnats");

            for (TInscription *membre : relais->membres) {
                rInscription &d = membre->data;
                const QString nom = membre->getEleveDescription();
                TMembreRepair repair{membre, relais.get(), {}};
                recRelaisMembreRepair &row = repair.row;
                addFeedback(feedback, QStringLiteral("     ") + nom);

                const int ref = reference.field(d);
                addFeedback(feedback, QStringLiteral("       Perf.Ref. : ") + QString::number(ref));
                // With a relay value of 5110, a member at 5230 differs and a member at 5110 does
                // not. Two empty values count as equal even when their numbers differ.
                if (ref != rq.perf_reference && !bothEmpty(ref, rq.perf_reference)) {
                    addFeedback(feedback, arrow(rq.perf_reference, ref));
                    if (mode == rcm_Report)
                        conflits << where + nom +
                                        QStringLiteral(" : performance de référence %1 au lieu de %2")
                                            .arg(ref)
                                            .arg(rq.perf_reference);
                    // A repair needs both a code to store the value under and a real value to
                    // store; otherwise the difference is shown without a row.
                    if (reference.code > 0 && rq.perf_reference > 0) {
                        row.reference_type_resultat = reference.code;
                        row.reference = rq.perf_reference;
                        row.reference_epreuve_id = referenceParEpreuve ? d.epreuve.id : EMPTY_INT_ID;
                    }
                }

                addFeedback(feedback, QStringLiteral("       Equipe    : ") + d.equipe.nom);
                // When the relay has a team and no conflict, a member that differs is one without
                // a team, since a second positive id would have set the marker. A relay where
                // nobody has a team proposes nothing.
                if (d.equipe.id != rq.equipe.id && !bothEmpty(d.equipe.id, rq.equipe.id) && rq.equipe.id > 0) {
                    addFeedback(feedback, arrow(rq.equipe.id, d.equipe.id));
                    if (mode == rcm_Report)
                        conflits << where + nom + QStringLiteral(" : sans l'équipe du relais (") + rq.equipe.nom +
                                        QLatin1Char(')');
                    row.equipe_id = rq.equipe.id;
                }

                addFeedback(feedback, QStringLiteral("       Ss Chp     : ") + d.sous_championnat.nom);
                if (d.sous_championnat.id != rq.sous_championnat.id &&
                    !bothEmpty(d.sous_championnat.id, rq.sous_championnat.id) && rq.sous_championnat.id > 0) {
                    addFeedback(feedback, arrow(rq.sous_championnat.id, d.sous_championnat.id));
                    if (mode == rcm_Report)
                        conflits << where + nom + QStringLiteral(" : sans le sous-championnat du relais (") +
                                        rq.sous_championnat.nom + QLatin1Char(')');
                    row.sous_championnat_id = rq.sous_championnat.id;
                }

                // Zero in the three fields means there is nothing to write for this member. The
                // loop after the write reads them the same way, so a field left at 0 leaves its
                // part of the entry alone.
                if (row.reference_type_resultat == 0 && row.equipe_id == 0 && row.sous_championnat_id == 0)
                    continue;
                row.structure_numec = d.structure.numec;
                row.inscription_id = d.identifiant;
                row.journee_numero = d.journee.numero;
                row.competition_id = d.competition.id;
                row.epreuve_id = d.epreuve.id;
                row.eleve_numec = d.eleve.numec_eleve;
                repairs.append(repair);
            }
        }
    }
    // Up to here no entry has been changed. Report mode drops the collected rows, and without rows
    // there is nothing to write.
    if (mode == rcm_Report || repairs.isEmpty())
        return conflits;

    QVector<recRelaisMembreRepair> rows;
    rows.reserve(repairs.size());
    for (const TMembreRepair &r : std::as_const(repairs))
        rows.append(r.row);
    applyRelaisMembresRepairs(rows); // all or nothing: the list changes only once it is written
    // Brings the entries in memory into line with the rows just written. A row holds ids and the
    // reference; the names and the other team fields come from the relay's request.
    for (const TMembreRepair &r : std::as_const(repairs)) {
        rInscription &d = r.membre->data;
        const auto &rq = r.relais->request;
        if (r.row.reference_type_resultat > 0)
            reference.field(d) = r.row.reference;
        // The whole team is copied, with the sub-championship inside it, so that the entry does
        // not mix details of two teams. Names are cut to 250 characters.
        if (r.row.equipe_id > 0) {
            d.equipe.id = rq.equipe.id;
            d.equipe.nom = rq.equipe.nom.left(250);
            d.equipe.tessor_id = rq.equipe.tessor_id;
            d.equipe.bonus = rq.equipe.bonus;
            d.equipe.sous_championnat.id = rq.equipe.sous_championnat.id;
            d.equipe.sous_championnat.nom = rq.equipe.sous_championnat.nom;
        }
        if (r.row.sous_championnat_id > 0) {
            d.sous_championnat.id = rq.sous_championnat.id;
            d.sous_championnat.nom = rq.sous_championnat.nom.left(250);
        }
    }
    // Gathered before the write, so they describe the entries as they were found.
    return conflits;
}

} // namespace

// Takes a modifiable list because the entries themselves change when repairs are written.
QStringList checkRelais(TInscriptions &inscriptions, QStringList *feedback, eRelaisCheckMode mode)
{
    return run(inscriptions, feedback, mode);
}

// Report mode returns before the write, so the entries stay as they are; the caller gets the
// conflicts without a feedback list.
QStringList relaisConflits(const TInscriptions &inscriptions)
{
    return run(inscriptions, nullptr, rcm_Report);
}

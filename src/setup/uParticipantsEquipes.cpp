/*
 * Keeps the team, relay and sub-championship of participants' entries in step between the database
 * and the hub's loaded list. Look-ups scan that list to summarise a team or to find the entry
 * whose results a new member takes over. Commands check what the championship and its sport allow,
 * ask the user, write inside one transaction, and only after success touch the loaded entries or
 * ask for a reload through the eParticipantsRefresh they return. The team picker is a replaceable
 * global, while the relay and sub-championship windows are reached through FUi, which may be null.
 */
#include "setup/uParticipantsEquipes.h"

#include "core/aCommon.h"
#include "core/aEquipes.h"
#include "core/aInscriptions.h"
#include "core/aRelais.h"
#include "core/aSousChampionnats.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uKindEquipes.h"
#include "model/uResultats.h"
#include "setup/uParticipants.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

// Holds the last answer of the sub-championship window, cancelled answers included;
// gestionSousChampionnats overwrites it on each call that opens the window.
recSousChampionnatResult igSousChampionnatResult;

namespace {

// Stands in when no picker is installed, so callers can use equipesPicker() without a null test:
// display does nothing and select returns a default result.
class TNoEquipesPicker : public IEquipesPicker {
public:
    void display(int, eEquipeType) override {}
    rEquipeResult select(const QString &) override { return {}; }
};

TNoEquipesPicker gNoEquipesPicker;
// Not owned: whoever installs a picker must keep it alive until it is replaced or set back to
// null.
IEquipesPicker *gEquipesPicker = nullptr;

bool isYes(int answer)
{
    return answer == mrYes;
}

} // namespace

IEquipesPicker &equipesPicker()
{
    return gEquipesPicker ? *gEquipesPicker : gNoEquipesPicker;
}

// Passing null is allowed and brings back the picker that does nothing.
void setEquipesPicker(IEquipesPicker *picker)
{
    gEquipesPicker = picker;
}

// ---- Look-ups

rTypeEquipe TParticipantsEquipes::getTypeGestionEquipe() const
{
    const TChampionnat &c = igCurrentChampionnat;
    // The championship's own setting counts only for sports whose hub is eh_SelonParametre; with
    // eh_Toujours teams are available even when it reads NONE, and with other values they are
    // unavailable even when it is set.
    const bool teamsResults = c.getParamTypeEquipe() != QStringLiteral("NONE");
    const TKindEquipes &equipes = kindEquipes(c.getChampionnatSport());
    rTypeEquipe r;
    r.available = equipes.hub == eh_Toujours || (equipes.hub == eh_SelonParametre && teamsResults);
    // The competition is filled in only for sports that manage teams per competition; otherwise
    // the default stays, whatever competition is selected in the hub.
    if (equipes.hubCompetition)
        r.CompetitionId = FHub.selectIdentifiants.competition.id;
    return r;
}

namespace {

// The details of one team from its entries, in list order. The scratch
// vectors are the caller's, so that a pass over every team allocates once.
struct TEquipeDetailScratch {
    // Both vectors hold pointers into the entries being summarised, so the entries must outlive
    // the call; each call clears them but keeps their capacity.
    std::vector<const QString *> numecs;
    std::vector<const rInscription *> libelles;
};

// Entries and members are counted apart, because one student may have several entries in a team.
// An empty span gives a default detail. The order of the entries matters twice: for the order of
// the competition labels and for which sub-championship is kept.
recEquipeDetail equipeDetail(std::span<const rInscription *const> entries, TEquipeDetailScratch &scratch)
{
    recEquipeDetail d;
    scratch.numecs.clear();
    scratch.libelles.clear();
    for (const rInscription *r : entries) {
        scratch.numecs.push_back(&r->eleve.numec_eleve);
        // one competition has one label: its identifier answers most of the comparisons
        const bool known = std::any_of(scratch.libelles.cbegin(), scratch.libelles.cend(), [r](const rInscription *o) {
            // Two identifiers sharing one label count as a single competition: ids 4 and 9 both
            // labelled "Relais" add one label and one to the count.
            return o->competition.id == r->competition.id || o->competition.libelle == r->competition.libelle;
        });
        if (!known)
            scratch.libelles.push_back(r);
        // Any label other than "F", an empty one included, marks the team as having boys.
        if (r->eleve.genre.libelle_court == QLatin1String("F"))
            d.membres.filles = true;
        else
            d.membres.garcons = true;
    }
    // This return must stay ahead of the back() calls below, which are undefined on an empty span.
    if (entries.empty())
        return d;
    // the last entry's sub-championship wins
    d.sous_championnat.id = entries.back()->sous_championnat.id;
    d.sous_championnat.nom = entries.back()->sous_championnat.nom;
    d.inscriptions.nombre = int(entries.size());
    auto &numecs = scratch.numecs;
    // Sorting by the pointed text puts equal numbers side by side, which std::unique needs.
    // Entries of students B, A, B become A, B, B, and the unique part ends after two: three
    // entries, two members. Comparing the pointers themselves would find no duplicates.
    std::sort(numecs.begin(), numecs.end(), [](const QString *a, const QString *b) { return *a < *b; });
    d.membres.nombre =
        int(std::unique(numecs.begin(), numecs.end(), [](const QString *a, const QString *b) { return *a == *b; }) -
            numecs.begin());
    d.competitions.nombre = int(scratch.libelles.size());
    QStringList libelles;
    libelles.reserve(d.competitions.nombre);
    for (const rInscription *r : scratch.libelles)
        libelles << r->competition.libelle;
    d.competitions.libelles = libelles.join(QStringLiteral(", "));
    return d;
}

} // namespace

// Groups the entries with a counting sort: a first pass numbers the teams and counts their
// entries, the counts become offsets into one array, and a second pass places the entries. This
// avoids scanning the whole list again for each team. Entries without a team are left out, so a
// team with no entry has no key in the result.
QHash<int, recEquipeDetail> getEquipesDetails(const TInscriptions &list)
{
    // the entries of each team, in list order, laid out team after team in one array
    QHash<int, int> equipeSlots;
    // Slot of each entry by its list index; -1 marks an entry without a team, which the second
    // pass skips.
    std::vector<int> slotOf(size_t(list.count()), -1);
    std::vector<int> starts;
    for (int i = 0; i < list.count(); ++i) {
        const int equipe = list.item(i)->data.equipe.id;
        if (equipe <= 0)
            continue;
        auto it = equipeSlots.constFind(equipe);
        if (it == equipeSlots.constEnd()) {
            // A slot is the rank in which a team first appears, so slots stay dense and can index
            // the vectors whatever the team ids are.
            it = equipeSlots.insert(equipe, int(starts.size()));
            starts.push_back(0);
        }
        slotOf[size_t(i)] = *it;
        ++starts[size_t(*it)];
    }
    // Turns counts into start offsets in place: exchange hands back the count while storing the
    // running total. Counts 3, 2, 4 become starts 0, 3, 5, with a total of 9.
    int total = 0;
    for (int &start : starts)
        total += std::exchange(start, total);
    std::vector<const rInscription *> entries(static_cast<size_t>(total));
    // Begins as a copy of the starts and serves as the write position of each team. Once the
    // entries are placed it is one past the team's last entry: a team starting at 3 with two
    // entries ends at 5, hence the span lengths below.
    std::vector<int> ends = starts;
    for (int i = 0; i < list.count(); ++i)
        if (slotOf[size_t(i)] >= 0)
            entries[size_t(ends[size_t(slotOf[size_t(i)])]++)] = &list.item(i)->data;

    QHash<int, recEquipeDetail> details;
    details.reserve(equipeSlots.size());
    TEquipeDetailScratch scratch;
    for (auto it = equipeSlots.cbegin(); it != equipeSlots.cend(); ++it) {
        const size_t slot = size_t(it.value());
        const std::span<const rInscription *const> equipe(entries.data() + starts[slot],
                                                          size_t(ends[slot] - starts[slot]));
        details.insert(it.key(), equipeDetail(equipe, scratch));
    }
    return details;
}

recEquipeDetail TParticipantsEquipes::getEquipeDetailParticipantsInscriptions(int nEquipeId) const
{
    // Gives the same detail as getEquipesDetails for one team, at the cost of one pass over the
    // list. A list not yet loaded and a team without entries both give an empty detail.
    const TInscriptions *list = FHub.inscriptions();
    if (!list)
        return {};
    std::vector<const rInscription *> entries;
    for (int i = 0; i < list->count(); ++i) {
        const rInscription &r = list->item(i)->data;
        if (r.equipe.id == nEquipeId)
            entries.push_back(&r);
    }
    TEquipeDetailScratch scratch;
    return equipeDetail(entries, scratch);
}

TInscription *TParticipantsEquipes::referent(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                             int nJourneeNumero, int nEquipeId, int nRelaisId) const
{
    // Returns the first match in list order, so the result depends on how the list is sorted.
    // EMPTY_INT_ID for the team or the relay means that criterion is not tested; the other four
    // must match exactly.
    const TInscriptions *list = FHub.inscriptions();
    if (!list)
        return nullptr;
    for (int i = 0; i < list->count(); ++i) {
        const rInscription &r = list->item(i)->data;
        if (r.structure.numec == sStructureNumec && r.journee.numero == nJourneeNumero &&
            r.competition.id == nCompetitionId && r.epreuve.id == nEpreuveId &&
            (nEquipeId == EMPTY_INT_ID || r.equipe.id == nEquipeId) &&
            (nRelaisId == EMPTY_INT_ID || r.relais.id == nRelaisId))
            return list->item(i);
    }
    return nullptr;
}

TInscription *TParticipantsEquipes::getReferentEquipe(const QString &sStructureNumec, int nCompetitionId,
                                                      int nEpreuveId, int nJourneeNumero, int nEquipeId) const
{
    // An id of zero or less names no team. Passed on, it could match entries that have no team, or
    // any entry at all if it were EMPTY_INT_ID.
    if (nEquipeId <= 0)
        return nullptr;
    return referent(sStructureNumec, nCompetitionId, nEpreuveId, nJourneeNumero, nEquipeId, EMPTY_INT_ID);
}

TInscription *TParticipantsEquipes::getReferentRelais(const QString &sStructureNumec, int nCompetitionId,
                                                      int nEpreuveId, int nJourneeNumero, int nRelaisId) const
{
    // Same guard as for teams: without a real relay there is no referent, and the caller gets
    // null.
    if (nRelaisId <= 0)
        return nullptr;
    return referent(sStructureNumec, nCompetitionId, nEpreuveId, nJourneeNumero, EMPTY_INT_ID, nRelaisId);
}

TInscription *TParticipantsEquipes::listEntry(const rInscription &row) const
{
    // Finds the hub's own entry behind a row that may be a copy, so that changes reach the loaded
    // list. The match is on student, competition, day and event, not on the entry's identifier.
    const TInscriptions *list = FHub.inscriptions();
    if (!list)
        return nullptr;
    for (int i = 0; i < list->count(); ++i) {
        const rInscription &r = list->item(i)->data;
        if (r.eleve.numec_eleve == row.eleve.numec_eleve && r.competition.id == row.competition.id &&
            r.journee.numero == row.journee.numero && r.epreuve.id == row.epreuve.id)
            return list->item(i);
    }
    return nullptr;
}

// ---- Relay membership

bool TParticipantsEquipes::duplicateResultatsRelais(const QString &sEleveNumec, const QString &sStructureNumec,
                                                    int nCompetitionId, int nEpreuveId, const rInscription &source)
{
    // A sport with no copy function counts as a success, since there is nothing to write;
    // returning false would make the caller's mustWrite fail the whole transaction.
    const auto &ecrire = kindRelais(igCurrentChampionnat.getChampionnatSport()).copie.ecrire;
    if (!ecrire)
        return true;
    return ecrire(sEleveNumec, sStructureNumec, nCompetitionId, getCurrentChampionnatResultatEpreuveField(nEpreuveId),
                  source);
}

void TParticipantsEquipes::tryToAdd_Relais(const QString &sEleveNumec, const QString &sStructureNumec,
                                           int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nRelaisId,
                                           int nInscriptionId, const TInscription *referent, const QString &sRelaisNom,
                                           int nRelaisTessorId, QStringList *feedback)
{
    addFeedback(feedback, QStringLiteral(" "));
    addFeedback(feedback, QStringLiteral(" GESTION DES RELAIS / EQUIPE"));
    addFeedback(feedback, QStringLiteral(" "));
    TInscriptions *list = FHub.inscriptions();
    if (!list)
        return;
    // The entry must already be in the loaded list: a student just added has to go through
    // inscriptionAjoutee first, otherwise nothing is written and only the feedback tells.
    TInscription *entry = list->getInscriptionEpreuve(nCompetitionId, nEpreuveId, nInscriptionId, nJourneeNumero);
    if (!entry) {
        addFeedback(feedback, QStringLiteral("L'inscription n'a pas été trouvé pour ajouter le membre (") +
                                  sEleveNumec + QStringLiteral(") au relais !"));
        return;
    }
    addFeedback(feedback,
                QStringLiteral("Ajout du membre (") + sEleveNumec + QStringLiteral(") au relais ") + sRelaisNom);

    const TChampionnat &c = igCurrentChampionnat;
    const auto &copie = kindRelais(c.getChampionnatSport()).copie;
    // Performances are copied only when there is a referent, the championship has relays and the
    // sport defines a copy line. In the other cases the student still joins the relay, and the
    // feedback line says why nothing was copied.
    bool bCopie = false;
    QString ligne;
    if (!referent) {
        ligne = QStringLiteral("Il n'existe pas de référent pour les performances du relais !");
    } else if (!c.haveRelaisAccess()) {
        ligne = QStringLiteral("Aucun accès aux relais pour ce championnat !");
    } else if (copie.ligne.isEmpty()) {
        ligne = QStringLiteral("Pas de copie des performances pour ce sport !");
    } else {
        bCopie = true;
        ligne = copie.ligne + referent->data.eleve.nom + QLatin1Char(' ') + referent->data.eleve.prenom;
    }
    // team and sub-championship follow the referent where the kind says so
    const bool suitEquipe = bCopie && copie.suitEquipe && referent->data.equipe.id > 0;
    // Depends on suitEquipe, so a sub-championship is followed only together with the team. A
    // referent with a sub-championship but no team passes on neither.
    const bool suitSousChampionnat = suitEquipe && referent->data.sous_championnat.id > 0;
    // A copy, so the writes and the updates below work from the same values; without a referent it
    // is an empty entry that the flags keep from being used.
    const rInscription source = referent ? referent->data : rInscription();

    // Relay, results, team and sub-championship go in one transaction, so a refused write cannot
    // leave a member in the relay without the rest.
    const bool written = runWritesInTransaction(QStringLiteral("tryToAdd_Relais"), [&] {
        mustWrite(updateInscriptionRelais(sStructureNumec, nCompetitionId, nEpreuveId, nJourneeNumero, nInscriptionId,
                                          nRelaisId));
        if (bCopie)
            mustWrite(duplicateResultatsRelais(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, source));
        if (suitEquipe)
            updateEquipeInscriptionJournee(sStructureNumec, nCompetitionId, nEpreuveId, nJourneeNumero, nInscriptionId,
                                           source.equipe.id);
        if (suitSousChampionnat)
            mustWrite(updateSousChampionnatEquipe(sStructureNumec, igCurrentChampionnat.data.identifiant,
                                                  source.equipe.id, source.sous_championnat.id));
    });
    if (!written) {
        addFeedback(feedback, QStringLiteral("Erreur : le membre (") + sEleveNumec +
                                  QStringLiteral(") n'a pas pu être ajouté au relais, rien n'a été modifié !"));
        return;
    }

    // From here the database has accepted everything, so the loaded entry is brought to the same
    // state. Doing this earlier would show a membership that a failed write had undone.
    rInscription &d = entry->data;
    d.relais.id = nRelaisId;
    d.relais.nom = sRelaisNom.left(250);
    d.relais.tessor_id = nRelaisTessorId;
    // Drops the cached relay verdicts, which were computed with the former members.
    FHub.relaisChanged();
    addFeedback(feedback, ligne);
    if (bCopie && copie.copier)
        copie.copier(d, source);
    if (suitEquipe) {
        d.equipe = source.equipe;
        addFeedback(feedback, QStringLiteral("Le relais étant dans une équipe ") + source.equipe.nom +
                                  QStringLiteral(", l'élève a été ajouté à l'équipe. "));
    }
    if (suitSousChampionnat) {
        d.sous_championnat = source.sous_championnat;
        addFeedback(feedback, QStringLiteral("Le relais étant dans un sous-championnat ") + source.equipe.nom +
                                  QStringLiteral(", l'élève a été ajouté au sous-championnat ") +
                                  source.sous_championnat.nom + QStringLiteral(". "));
    }
    // Without a referent there is no heat and lane to take over from another member, so they are
    // proposed for this entry as for a newly added one.
    if (!referent)
        FHub.setAutoAffectationWithParams(sEleveNumec, d.competition.id, d.competition.libelle, d.competition.is_relais,
                                          d.epreuve.id, d.epreuve.libelle, d.journee.debut, feedback);
}

// ---- Commands

eParticipantsRefresh TParticipantsEquipes::gestionEquipes()
{
    const rTypeEquipe type = getTypeGestionEquipe();
    if (!type.available) {
        ShowMessage(QStringLiteral("La gestion des équipes n'est pas possible avec cette sélection !"));
        return pr_Rien;
    }
    // The picker may have changed teams that the loaded list knows nothing about, so a reload is
    // asked for whatever the user did there.
    equipesPicker().display(type.CompetitionId, type.typeEqp);
    return pr_Recharger;
}

eParticipantsRefresh TParticipantsEquipes::choixEquipe(const rInscription *focused)
{
    if (!getTypeGestionEquipe().available) {
        ShowMessage(QStringLiteral("Le championnat n'est pas configuré pour une gestion par équipe !"));
        return pr_Rien;
    }
    if (!focused)
        return pr_Rien;
    const rInscription row = *focused; // the tree may be rebuilt meanwhile
    const TChampionnat &c = igCurrentChampionnat;
    const bool resultatsPartages = kindEquipes(c.getChampionnatSport()).resultatsPartages;
    const rEquipeResult choix = equipesPicker().select(QString());
    if (choix.id <= 0) {
        // An answer of zero or less is a cancel, except CLEAR_INT_ID, which means "no team" and is
        // honoured only for sports whose team members share their results.
        if (choix.id != CLEAR_INT_ID || !resultatsPartages)
            return pr_Rien;
        // CLEAR_INT_ID erases the team, the relay and the position, while EMPTY_INT_ID leaves a
        // field as it is. The results go in the same transaction, because they were the team's and
        // must not stay with a student who has left it.
        const bool written = runWritesInTransaction(QStringLiteral("choixEquipe"), [&] {
            mustWrite(insertOrUpdateInscriptionJournee(row.structure.numec, row.identifiant, row.journee.numero,
                                                       row.competition.id, row.epreuve.id, CLEAR_INT_ID, CLEAR_INT_ID,
                                                       CLEAR_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 1));
            mustWrite(TResultats::removeResultats(row.eleve.numec_eleve, row.structure.numec, row.competition.id,
                                                  row.epreuve.id, c.data.sport.identifiant, c.data.type_sport.value,
                                                  c.data.mode_sport.value));
        });
        return written ? pr_Recharger : pr_Rien;
    }

    // EMPTY_INT_ID keeps the present relay and position. They are cleared only when the student
    // has a relay and the answer is anything but yes, closing the question included.
    int relais = EMPTY_INT_ID;
    int position = EMPTY_INT_ID;
    if (row.relais.id > 0 && !isYes(MessageDlg(QStringLiteral("Souhaitez-vous conserver le relais du membre ?"),
                                               mtConfirmation, {mbYes, mbNo}))) {
        relais = CLEAR_INT_ID;
        position = CLEAR_INT_ID;
    }
    const bool sousChampionnats = c.haveSousChampionnatAccess();
    // With sub-championships, choosing the same team again still goes on, because the entry may
    // have to be aligned with the team's sub-championship.
    if (choix.id == row.equipe.id && !sousChampionnats)
        return pr_Rien;
    int sousChampionnat = EMPTY_INT_ID;
    if (sousChampionnats) {
        // The team's sub-championship is read from its loaded entries and written only when it
        // differs. If the team has 12 and the entry 5, 12 is written; if the team has none, the
        // entry keeps 5.
        const recEquipeDetail detail = getEquipeDetailParticipantsInscriptions(choix.id);
        if (detail.sous_championnat.id > 0 && detail.sous_championnat.id != row.sous_championnat.id)
            sousChampionnat = detail.sous_championnat.id;
    }
    // Looked up only where results are shared: the first entry of the chosen team with the same
    // structure, competition, event and day. Null, as for a team's first member, means there are
    // no results to copy.
    const TInscription *referentEquipe =
        resultatsPartages
            ? getReferentEquipe(row.structure.numec, row.competition.id, row.epreuve.id, row.journee.numero, choix.id)
            : nullptr;
    const bool written = runWritesInTransaction(QStringLiteral("choixEquipe"), [&] {
        if (referentEquipe)
            TResultats::duplicateResultats(referentEquipe->data, row.eleve.numec_eleve);
        mustWrite(insertOrUpdateInscriptionJournee(row.structure.numec, row.identifiant, row.journee.numero,
                                                   row.competition.id, row.epreuve.id, choix.id, relais, position,
                                                   sousChampionnat, EMPTY_INT_ID, 1));
    });
    // The loaded list is not touched here, so a successful write needs a reload to become visible.
    return written ? pr_Recharger : pr_Rien;
}

eParticipantsRefresh TParticipantsEquipes::supprimerDeLEquipe(rInscription *focused)
{
    if (!focused || focused->equipe.id <= 0)
        return pr_Rien;
    // the entry stays: only its team goes, which the question says
    if (!isYes(MessageDlg(QStringLiteral("Souhaitez-vous retirer l'élève ") + focused->eleve.nom + QLatin1Char(' ') +
                              focused->eleve.prenom + QStringLiteral(" de l'équipe ") + focused->equipe.nom +
                              QStringLiteral(" en ") + focused->epreuve.libelle +
                              QStringLiteral(" ? Son inscription à cette épreuve est conservée, sans équipe."),
                          mtConfirmation, {mbYes, mbNo}, mbNo)))
        return pr_Rien;
    const rInscription row = *focused;
    // On failure the method leaves before clearing anything, so the row keeps showing the team
    // still stored.
    if (!runWritesInTransaction(QStringLiteral("removeEquipeFromInscriptionJournee"), [&] {
            removeEquipeFromInscriptionJournee(row.structure.numec, row.identifiant, row.journee.numero,
                                               row.competition.id, row.epreuve.id);
        }))
        return pr_Rien;
    // Clears the team only; the relay and the sub-championship of the entry are left as they are.
    auto clear = [](rInscription &r) {
        r.equipe.id = EMPTY_INT_ID;
        r.equipe.tessor_id = EMPTY_INT_ID;
        r.equipe.nom.clear();
    };
    if (TInscription *entry = listEntry(row))
        clear(entry->data);
    // The focused row may be a copy distinct from the list entry, so both are cleared. With both
    // up to date, pr_Rien is enough and no reload is asked for.
    clear(*focused);
    return pr_Rien;
}

eParticipantsRefresh TParticipantsEquipes::gestionRelais()
{
    // The checks run from the widest to the narrowest, championship, then chosen competition, then
    // whether it is a relay, so the user is told the first thing that is missing.
    const rInscriptionIdentifiants &ctx = FHub.selectIdentifiants;
    if (!igCurrentChampionnat.haveRelaisAccess()) {
        ShowMessage(QStringLiteral("Ce championnat ne gère pas les relais pour l'instant !"));
        return pr_Rien;
    }
    if (ctx.competition.id <= 0) {
        ShowMessage(QStringLiteral("Vous devez sélectionner une compétition/épreuve pour gérer les relais !"));
        return pr_Rien;
    }
    if (!ctx.competition.is_relais) {
        ShowMessage(QStringLiteral("La compétition/épreuve ne gère pas les relais !"));
        return pr_Rien;
    }
    if (FUi)
        FUi->displayRelais(ctx.competition.id, ctx.epreuve.id, ctx.competition.nom, ctx.epreuve.nom);
    return pr_Arbre;
}

eParticipantsRefresh TParticipantsEquipes::gestionSousChampionnats(const rInscription *focused)
{
    const TChampionnat &c = igCurrentChampionnat;
    if (!c.haveSousChampionnatAccess()) {
        ShowMessage(QStringLiteral("Ce championnat ne gère pas les sous-championnats !"));
        return pr_Rien;
    }
    if (!focused) {
        ShowMessage(QStringLiteral("Vous devez selectionner une inscription !"));
        return pr_Rien;
    }
    // Without a window to ask there is no answer to apply, so nothing changes.
    if (!FUi)
        return pr_Rien;
    // Copied before the window opens, since the focused row may not survive what happens while it
    // is shown.
    const rInscription row = *focused;
    igSousChampionnatResult = FUi->selectSousChampionnat(row.sous_championnat.id, row.competition.id, false, {});
    const recSousChampionnatResult answer = igSousChampionnatResult;
    if (answer.modal == mrCancel)
        return pr_Rien;
    // Three outcomes: cancel has already left, mrOk brings an id and a name, and any other button
    // keeps EMPTY_INT_ID with an empty name, which stands for "none".
    int id = EMPTY_INT_ID;
    QString nom;
    if (answer.modal == mrOk) {
        id = answer.id;
        nom = answer.nom;
    }
    TInscriptions *list = FHub.inscriptions();
    if (!list)
        return pr_Rien;
    QVector<TInscription *> scope;
    bool tous = false;
    // Sports that set the sub-championship entry by entry skip the question, so only the focused
    // entry is concerned. For the others, a yes widens the change to every loaded entry of the
    // student.
    if (!kindEquipes(c.getChampionnatSport()).sousChampionnatParInscription)
        tous = isYes(MessageDlg(QStringLiteral("Souhaitez-vous affecter cette valeur à toutes les inscriptions de "
                                               "l'élèves ?"),
                                mtConfirmation, {mbYes, mbNo}));
    if (tous) {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->data.eleve.numec_eleve == row.eleve.numec_eleve)
                scope << list->item(i);
    } else if (TInscription *entry = listEntry(row)) {
        scope << entry;
    }
    // "none" never takes an entry out of its team's sub-championship
    if (id <= 0)
        scope.erase(
            std::remove_if(scope.begin(), scope.end(), [](const TInscription *i) { return i->data.equipe.id > 0; }),
            scope.end());
    // Reached with nothing left when the entry is not in the list or when "none" was chosen and
    // all the entries belong to teams. For a student with three entries, one of them in a team,
    // "none" changes the other two.
    if (scope.isEmpty())
        return pr_Rien;
    // One transaction for the whole scope, so a student's entries do not end up with different
    // sub-championships after a failure halfway.
    if (!runWritesInTransaction(QStringLiteral("updateSousChampionnatInscriptionJournee"), [&] {
            for (const TInscription *i : scope)
                updateSousChampionnatInscriptionJournee(i->data.structure.numec, i->data.competition.id,
                                                        i->data.epreuve.id, i->data.journee.numero, i->data.identifiant,
                                                        id);
        }))
        return pr_Rien;
    // The pointers lead to the hub's own entries, so the list now matches the database and
    // pr_Arbre replaces the full reload that choixEquipe asks for.
    for (TInscription *i : scope) {
        i->data.sous_championnat.id = id;
        i->data.sous_championnat.nom = nom;
    }
    return pr_Arbre;
}

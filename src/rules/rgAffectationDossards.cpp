/*
 * Gives bib numbers to the rows of a participants list, takes them back and picks the entries to
 * print. Two flags read at construction decide whether a number belongs to a student in one
 * competition, to a student in the whole championship or to a team, and both the registry keys and
 * the stored rows follow from them. Numbering, cancelling and removing queue their database work
 * in one batch and change the bibs in memory after its commit. Lookups by row or by bib go through
 * FIndex, which indexInscriptions has to rebuild first.
 */
#include "rules/rgAffectationDossards.h"

#include "core/aCommon.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "rules/uKindImpressions.h"

#include <QElapsedTimer>
#include <QSet>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// The store's key of a bib: per championship the championship-level row, else the competition's.
struct TDossardRow {
    QString structure;
    int competition;
};

// Writing and deleting both take their row from here; if they differed, a deletion would miss the
// bib that numbering stored. In championship mode nothing of r is read, so the result is the same
// for each entry.
TDossardRow dossardRow(const rInscription &r, bool bParChampionnat)
{
    const QString structure = igCurrentChampionnat.data.structure.numec;
    if (bParChampionnat)
        return {resultatStructureChampionnat(structure, igCurrentChampionnat.data.identifiant), EMPTY_INT_ID};
    return {structure, r.competition.id};
}

// The separators keep neighbouring numbers apart: 1 and 23 give "1|23|...", 12 and 3 give
// "12|3|...".
QString indexKey(int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nInscriptionId)
{
    return QStringLiteral("%1|%2|%3|%4").arg(nCompetitionId).arg(nEpreuveId).arg(nJourneeNumero).arg(nInscriptionId);
}

// Shares FIndex with indexKey. One separator here against three there keeps the two kinds of key
// from meeting, as long as the student's number holds no "|".
QString dossardKey(const QString &sEleveNumec, int nDossard)
{
    return sEleveNumec + QLatin1Char('|') + QString::number(nDossard);
}

} // namespace

// ---------------------------------------------------------------- exceptions

void TDossardsExceptions::fill(const QString &sText)
{
    // A second call replaces the earlier exceptions and does not add to them.
    FIntervals.clear();
    QStringList parts;
    Split(QLatin1Char(';'), sText, parts);
    std::vector<std::pair<int, int>> found;
    for (const QString &part : parts) {
        QStringList pieces;
        Split(QLatin1Char(':'), part, pieces);
        if (pieces.size() == 1) {
            const int n = strToIntForced(pieces.at(0));
            if (n > 0)
                found.emplace_back(n, n);
        } else if (pieces.size() == 2) {
            const int start = strToIntForced(pieces.at(0));
            const int end = strToIntForced(pieces.at(1));
            // A range needs two different ends: "45:50" is kept, while "50:45" and "45:45" add
            // nothing.
            if (start > 0 && end > 0 && start < end)
                found.emplace_back(start, end);
        }
    }
    // Once sorted by start, an interval can only join the last one kept. "45:50;15;48:52" sorts to
    // 15-15, 45-50, 48-52 and ends as 15-15 and 45-52; "5;6" touches and becomes 5-6.
    std::sort(found.begin(), found.end());
    for (const auto &interval : found) {
        // merge what overlaps or touches, so firstFreeFrom needs one step
        if (!FIntervals.empty() && interval.first <= FIntervals.back().second + 1 &&
            FIntervals.back().second < std::numeric_limits<int>::max())
            FIntervals.back().second = std::max(FIntervals.back().second, interval.second);
        else
            FIntervals.push_back(interval);
    }
}

bool TDossardsExceptions::contains(int nDossard) const
{
    // Finds the first interval starting above nDossard; the one before it is the sole candidate,
    // as the intervals are sorted and disjoint. With 15-15, 45-50 and 56-56, both 48 and 52 step
    // back to 45-50: 48 is inside, 52 is not.
    auto it = std::upper_bound(FIntervals.begin(), FIntervals.end(), nDossard,
                               [](int n, const std::pair<int, int> &i) { return n < i.first; });
    if (it == FIntervals.begin())
        return false;
    --it;
    return nDossard <= it->second;
}

int TDossardsExceptions::firstFreeFrom(int nDossard) const
{
    auto it = std::upper_bound(FIntervals.begin(), FIntervals.end(), nDossard,
                               [](int n, const std::pair<int, int> &i) { return n < i.first; });
    if (it == FIntervals.begin())
        return nDossard;
    --it;
    if (nDossard > it->second)
        return nDossard;
    // One past the end is free because no interval touches the next: with 45-50, asking from 47
    // gives 51. At the largest int there is no next number, so the excluded number itself comes
    // back and the caller has to test it with contains.
    return it->second == std::numeric_limits<int>::max() ? it->second : it->second + 1;
}

// ---------------------------------------------------------------- numbering

TRgAffectationDossards::TRgAffectationDossards(TInscriptions &inscriptions, IDossardsQuestions *questions)
    : FInscriptions(inscriptions), FQuestions(questions),
      FParChampionnat(igCurrentChampionnat.useDossard_Championnat()),
      FParEquipe(igCurrentChampionnat.useDossard_ChampionnatEquipe())
{
}

// Rows with the same key share one number. By team, all members get the team's bib; by
// championship, a student keeps one bib across competitions; otherwise the competition id is part
// of the key and he may hold a different bib in each.
QString TRgAffectationDossards::registryKey(const rInscription &r) const
{
    if (FParEquipe)
        return QString::number(r.equipe.id);
    // per competition a student keeps one bib in it (its one stored row), whatever his events
    return FParChampionnat ? r.eleve.numec_eleve
                           : r.eleve.numec_eleve + QLatin1Char('|') + QString::number(r.competition.id);
}

void TRgAffectationDossards::indexInscriptions() const
{
    // The index holds plain pointers and bibs as they are now, so it is rebuilt before each use
    // and not kept up to date when entries or bibs change.
    FIndex.clear();
    const bool withEpreuve = isCurrentChampionnatResultatWithEpreuve();
    for (int i = 0; i < FInscriptions.count(); ++i) {
        TInscription *item = FInscriptions.item(i);
        const rInscription &d = item->data;
        // When results are not kept per event, the event is replaced by EMPTY_INT_ID.
        // findInscription must make the same choice or its key would match nothing.
        const QString key =
            indexKey(d.competition.id, withEpreuve ? d.epreuve.id : EMPTY_INT_ID, d.journee.numero, d.identifiant);
        // The first entry in list order keeps the key; a later duplicate is ignored.
        if (!FIndex.contains(key))
            FIndex.insert(key, item);
        const QString bib = dossardKey(d.eleve.numec_eleve, d.common.dossard);
        // Inactive entries can be found by row but not by bib, which keeps them out of the prints.
        if (d.flag_actif == INSCRIPTION_ETAT_ACTIVE && !FIndex.contains(bib))
            FIndex.insert(bib, item);
    }
}

TInscription *TRgAffectationDossards::findInscription(const rInscription &node) const
{
    const bool withEpreuve = isCurrentChampionnatResultatWithEpreuve();
    return FIndex.value(indexKey(node.competition.id, withEpreuve ? node.epreuve.id : EMPTY_INT_ID, node.journee.numero,
                                 node.identifiant),
                        nullptr);
}

TInscription *TRgAffectationDossards::findByDossard(const QString &sEleveNumec, int nDossard) const
{
    return FIndex.value(dossardKey(sEleveNumec, nDossard), nullptr);
}

bool TRgAffectationDossards::writeDossards(const std::vector<TPlanned> &planned)
{
    // a student met several times under one championship-level row is written once
    QSet<QString> written;
    try {
        // Thrown inside the try so that a closed database ends in the same message and the same
        // false as a failed write.
        if (!iAccessDB)
            throw std::runtime_error("aucune base de données ouverte");
        TSqlBatch batch(*iAccessDB);
        for (const TPlanned &p : planned) {
            const TDossardRow row = dossardRow(*p.node, FParChampionnat);
            const QString key = p.node->eleve.numec_eleve + QLatin1Char('|') + row.structure + QLatin1Char('|') +
                                QString::number(row.competition);
            if (written.contains(key))
                continue;
            written.insert(key);
            insertOrUpdateResultat(batch, p.node->eleve.numec_eleve, row.structure, row.competition, EMPTY_INT_ID,
                                   QString::number(p.dossard), TYPE_RESULTAT_CROSS_STR_DOSSARD);
        }
        batch.commit();
        return true;
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("L'enregistrement des dossards a échoué, aucun dossard n'a été modifié.\r\n") +
                  QString::fromUtf8(e.what()));
        return false;
    }
}

bool TRgAffectationDossards::affectationDossards(const TNodes &nodes, const QString &sFiltre,
                                                 const QString &sExceptions)
{
    // Reset before the first exit, so a refused run reports zero and not the count of the previous
    // one.
    FAffectes = 0;
    if (!sFiltre.isEmpty()) {
        ShowMessage(QStringLiteral("Un filtre est actif, l'affectation des dossards ne peut pas s'éffectuer !"));
        return false;
    }
    TDossardsExceptions exceptions;
    exceptions.fill(sExceptions);

    // the highest bib of the whole championship, and the bibs already held per key (first entry wins)
    TDossards registre;
    int nMax = 0;
    // Goes through the whole entries list, inactive entries included, and not just the rows
    // received, so a new number is above each bib already held.
    for (int i = 0; i < FInscriptions.count(); ++i) {
        const rInscription &d = FInscriptions.item(i)->data;
        nMax = std::max(nMax, d.common.dossard);
        // By team, an entry without a team is left out: its key would be shared with the other
        // teamless entries and would hand them its bib.
        if (d.common.dossard != 0 && (!FParEquipe || d.equipe.id > 0))
            registre.addDossardIfNotExist(registryKey(d), d.common.dossard);
    }
    // the numbers run out only at the top of the integers (a bib or an exception reaching it)
    const auto following = [&](int n) -> std::optional<int> {
        if (n == std::numeric_limits<int>::max())
            return std::nullopt;
        // With 45 to 50 excluded, following(44) asks from 45 and gives 51. If the exceptions reach
        // the largest int, firstFreeFrom returns a number still excluded, and the contains test
        // turns it into "none left".
        const int f = exceptions.firstFreeFrom(n + 1);
        return exceptions.contains(f) ? std::nullopt : std::optional<int>(f);
    };
    // Stays empty when no number is left. That is an error only once a row needs a new one; rows
    // whose key already has a bib can still be served.
    std::optional<int> nNext;
    if (nMax < std::numeric_limits<int>::max()) {
        int nFirst = nMax + 1;
        // where the organiser gives the first number, never below the next one
        int nValue = nFirst;
        // With 120 as the highest bib, nFirst is 121: an answer of 200 starts at 200, an answer of
        // 50 stays at 121.
        if (currentKindImpressions().dossards.premierDossardDemande && FQuestions && FQuestions->premierDossard(nValue))
            nFirst = std::max(nFirst, nValue);
        // One is taken off because following starts at n + 1; this way the first number itself is
        // also checked against the exceptions.
        nNext = following(nFirst - 1);
    }

    TWaitBoxOpen wait(QStringLiteral("DOSSARDS"), QStringLiteral("Affectation des numéros de dossard..."));
    indexInscriptions();
    std::vector<TPlanned> planned;
    planned.reserve(size_t(nodes.size()));
    QElapsedTimer served;
    served.start();
    for (rInscription *node : nodes) {
        if (!node || node->common.dossard != 0 || node->flag_actif != INSCRIPTION_ETAT_ACTIVE)
            continue;
        if (FParEquipe && node->equipe.id <= 0)
            continue;
        const QString key = registryKey(*node);
        // Zero means the key has no bib yet. With 121 next and rows of keys A, B, A, the plan is
        // 121, 122, 121: three rows are planned but FAffectes counts two numbers.
        int nDossard = registre.getDossard(key);
        if (nDossard == 0) {
            // Nothing has been written or changed yet, so leaving here drops the whole plan,
            // including rows that had already received a number.
            if (!nNext) {
                FAffectes = 0;
                ShowError(QStringLiteral("Plus aucun numéro de dossard disponible : aucun dossard n'a été affecté."));
                return false;
            }
            nDossard = *nNext;
            registre.addDossard(key, nDossard);
            nNext = following(nDossard);
            ++FAffectes;
        }
        planned.push_back({node, findInscription(*node), nDossard});
        // Pending messages are handled at most about every 100 ms, so a long list keeps the window
        // alive without paying for it at each row.
        if (served.elapsed() >= 100) {
            waitBox().processMessages();
            served.restart();
        }
    }
    // Nothing to number counts as success: true is returned without opening a batch.
    if (planned.empty())
        return true;
    if (!writeDossards(planned)) {
        FAffectes = 0;
        return false;
    }
    for (const TPlanned &p : planned) {
        // The row and the entry found for it are both set, so the list on screen and the entries
        // agree; without a matching entry only the row changes.
        p.node->common.dossard = p.dossard;
        if (p.inscription)
            p.inscription->data.common.dossard = p.dossard;
    }
    return true;
}

// ---------------------------------------------------------------- cancel and remove

bool TRgAffectationDossards::annulationDossards(const TNodes &nodes, const QString &sFiltre)
{
    if (!sFiltre.isEmpty()) {
        ShowMessage(QStringLiteral(
            "Un filtre est actif, la suppression des affectations des dossards ne peut pas s'éffectuer !"));
        return false;
    }
    if (MessageDlg(QStringLiteral("Merci de confirmer que les numéros de dossards déjà affectés seront supprimer pour "
                                  "effectuer une nouvelle numérotation ?"),
                   mtWarning, {mbYes, mbNo}, mbNo) != mrYes)
        return false;

    // the entries of each student and bib in list order: each row takes the next one
    QHash<QString, QVector<TInscription *>> carriers;
    for (int i = 0; i < FInscriptions.count(); ++i) {
        TInscription *item = FInscriptions.item(i);
        const rInscription &d = item->data;
        if (d.flag_actif == INSCRIPTION_ETAT_ACTIVE && d.common.dossard > 0)
            carriers[dossardKey(d.eleve.numec_eleve, d.common.dossard)].append(item);
    }
    std::vector<std::pair<rInscription *, TInscription *>> cancelled;
    try {
        if (!iAccessDB)
            throw std::runtime_error("aucune base de données ouverte");
        TSqlBatch batch(*iAccessDB);
        for (rInscription *node : nodes) {
            if (!node || node->common.dossard <= 0)
                continue;
            TInscription *entry = nullptr;
            auto it = carriers.find(dossardKey(node->eleve.numec_eleve, node->common.dossard));
            // Taking the entry out of the queue pairs rows and entries one to one. If a student
            // has two entries with bib 12, his first row takes the first and his second row the
            // other; a further row gets nullptr and only its own bib is cleared.
            if (it != carriers.end() && !it->isEmpty())
                entry = it->takeFirst();
            const TDossardRow row = dossardRow(*node, FParChampionnat);
            deleteResultat(batch, node->eleve.numec_eleve, row.structure, row.competition, EMPTY_INT_ID,
                           TYPE_RESULTAT_CROSS_STR_DOSSARD);
            cancelled.emplace_back(node, entry);
        }
        batch.commit();
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("La suppression des dossards a échoué, aucun dossard n'a été modifié.\r\n") +
                  QString::fromUtf8(e.what()));
        return false;
    }
    // Runs after the commit. An exception returns earlier, so the pairs collected so far are
    // dropped and the bibs in memory stay.
    for (auto &[node, entry] : cancelled) {
        node->common.dossard = 0;
        if (entry)
            entry->data.common.dossard = 0;
    }
    return true;
}

bool TRgAffectationDossards::supprimerDossard(const rInscription *focused)
{
    if (!focused) {
        ShowMessage(QStringLiteral("Vous devez selectionner une inscription !"));
        return false;
    }
    if (MessageDlg(QStringLiteral("Confirmez-vous la suppression du numéro de dossard ?"), mtConfirmation,
                   {mbYes, mbNo}, mbNo) != mrYes)
        return true; // the list reloads whatever the answer
    const int nDossard = focused->common.dossard;
    std::vector<TInscription *> changed;
    try {
        if (!iAccessDB)
            throw std::runtime_error("aucune base de données ouverte");
        TSqlBatch batch(*iAccessDB);
        if (FParChampionnat) {
            // every member carrying a team's number loses it
            const TDossardRow row = dossardRow(*focused, true);
            QSet<QString> done;
            // A focused row without a bib skips the loop; otherwise each entry with the number 0
            // would be taken for a carrier.
            for (int i = 0; nDossard != 0 && i < FInscriptions.count(); ++i) {
                TInscription *item = FInscriptions.item(i);
                if (item->data.common.dossard != nDossard)
                    continue;
                // Noted before the duplicate test: a student entered in several events has his
                // stored row deleted once, but each of his entries must lose the number.
                changed.push_back(item);
                if (done.contains(item->data.eleve.numec_eleve))
                    continue;
                done.insert(item->data.eleve.numec_eleve);
                deleteResultat(batch, item->data.eleve.numec_eleve, row.structure, row.competition, EMPTY_INT_ID,
                               TYPE_RESULTAT_CROSS_STR_DOSSARD);
            }
        } else {
            const TDossardRow row = dossardRow(*focused, false);
            deleteResultat(batch, focused->eleve.numec_eleve, row.structure, row.competition, EMPTY_INT_ID,
                           TYPE_RESULTAT_CROSS_STR_DOSSARD);
            // The deleted row stands for the student in this competition, so his entries there are
            // all cleared, whatever their event.
            for (int i = 0; i < FInscriptions.count(); ++i) {
                TInscription *item = FInscriptions.item(i);
                if (item->data.eleve.numec_eleve == focused->eleve.numec_eleve &&
                    item->data.competition.id == focused->competition.id)
                    changed.push_back(item);
            }
        }
        batch.commit();
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("La suppression du dossard a échoué.\r\n") + QString::fromUtf8(e.what()));
        // True although the deletion failed, so the list still reloads; the entries in changed
        // keep their bibs.
        return true;
    }
    for (TInscription *item : changed)
        item->data.common.dossard = 0;
    return true;
}

bool TRgAffectationDossards::affectationDossard(const rInscription *focused)
{
    if (!focused)
        return false;
    // Whether a team is needed depends on the current kind of prints, not on FParEquipe.
    if (currentKindImpressions().dossards.equipeRequise && focused->equipe.id <= 0) {
        ShowMessage(QStringLiteral("Affectation impossible car le participant n'est pas dans une équipe !"));
        return false;
    }
    // the bib dialog is a sport's window, registered with its hooks
    const TDossardDialog &dialog = sportHooks().dossardDialog;
    if (!dialog) {
        ShowMessage(QStringLiteral("L'affectation d'un dossard n'est pas disponible dans cette version."));
        return false;
    }
    return dialog(*focused, FInscriptions);
}

// ---------------------------------------------------------------- prints

std::unique_ptr<TInscriptions> TRgAffectationDossards::dossardsAImprimer(const TNodes &nodes) const
{
    auto list = TBusinessClass::createEmpty<TInscriptions>();
    // The entries still belong to FInscriptions. Without this the returned list would delete them
    // with itself; it must therefore not be used after they are gone.
    list->list.setOwnsObjects(false);
    indexInscriptions();
    QSet<QString> taken;
    for (const rInscription *node : nodes) {
        if (!node || node->common.dossard <= 0)
            continue;
        QString key;
        if (FParChampionnat) {
            // Bib 57 gives "00000057". The fixed width keeps bib and student apart once the latter
            // is appended: bib 5 with student 12 and bib 51 with student 2 would both read "512"
            // without the zeros.
            key = QStringLiteral("%1").arg(node->common.dossard, 8, 10, QLatin1Char('0'));
            if (FParEquipe)
                key += node->eleve.numec_eleve;
            if (taken.contains(key))
                continue;
        }
        TInscription *entry = findByDossard(node->eleve.numec_eleve, node->common.dossard);
        if (!entry)
            continue; // its key stays free
        // Marked after the entry is found, so a row that has no active entry does not stop a later
        // row with the same bib from being printed.
        if (FParChampionnat)
            taken.insert(key);
        list->list.addRef(entry);
    }
    return list;
}

std::unique_ptr<TInscriptions> TRgAffectationDossards::dossardAImprimer(const rInscription *focused) const
{
    auto list = TBusinessClass::createEmpty<TInscriptions>();
    list->list.setOwnsObjects(false);
    // No row or no bib gives an empty list, not a null pointer.
    if (!focused || focused->common.dossard == 0)
        return list;
    // Rebuilt even for one entry, as the index may date from before the last change of bibs.
    indexInscriptions();
    if (TInscription *entry = findByDossard(focused->eleve.numec_eleve, focused->common.dossard))
        list->list.addRef(entry);
    return list;
}

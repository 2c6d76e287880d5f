/*
 * Works out which entries go on to the semi-final and the final, and answers questions about the
 * outcome. A pass for one round filters the entries, gives each a text key whose order is the
 * ranking, sorts them, then fills the lists of each (competition, event, day) up to the limit set
 * in the parameters. The semi-final pass has to run before the final pass, because a three-round
 * event takes its finalists from the semi-final list. Both passes and the later queries share the
 * records in `competitions`. The key, sort and dispatch steps are virtual, so a subclass can
 * replace one and keep the others.
 */
#include "rules/rgTourManager.h"

#include "core/aCompetitionsParametres.h"
#include "core/uConstantes.h"
#include "core/uTools.h"
#include "core/uZeroPadded.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/uEpreuvesParametres.h"

#include <QHash>

#include <utility>
#include <vector>

namespace {

// An entry's key in the sorted list without its student: what ranks it, equal for a tie. It
// points into the list's text: no copy per entry.
template <class TList> QStringView cleDeRang(const TList &sorted, int i)
{
    // The full key ends with the student's number, so cutting that length leaves the rank part:
    // "000012340002" followed by "E7" gives back "000012340002". The view is valid only while the
    // list is alive and unchanged.
    const QString &sSorted = sorted.at(i);
    return QStringView(sSorted).left(sSorted.size() - sorted.object(i)->data.eleve.numec_eleve.size());
}

// The values a round is decided on: the semi-final's for the final of a
// three-round event, the series' otherwise.
const recInscriptionTourValues &valuesFor(const TInscription &inscription, enumTourManager tour, int nModeTour)
{
    const rInscription &r = inscription.data;
    return tour == tm_finale && nModeTour == COMP_PARAM_NOMBRE_TOURS_DEMI_ET_FINALE ? r.tours.demi : r.tours.serie;
}

} // namespace

// ---------------------------------------------------------------- lists

bool TTourManagerParticipantsOrRelais::add(const QString &sIdentifiant)
{
    // Entries of the same relay share one identifier, so this test is what makes a relay take a
    // single place however many of its entries are ranked.
    if (qualifies.contains(sIdentifiant))
        return false;
    qualifies.append(sIdentifiant);
    return true;
}

// ---------------------------------------------------------------- base

TTourManagerBase::TTourManagerBase() : FParametres(std::make_unique<TEpreuvesParametres>())
{
    FParametres->initialiseCurrentChampionnat();
}

// Defined here because the header only declares TEpreuvesParametres, and unique_ptr needs the
// complete type to delete it.
TTourManagerBase::~TTourManagerBase() = default;

void TTourManagerBase::manage(TInscriptions &inscriptions)
{
    manageForEpreuve(inscriptions, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
}

void TTourManagerBase::manageForEpreuve(TInscriptions &inscriptions, int nCompetitionId, int nJourneeNumero,
                                        int nEpreuveId)
{
    // The records of the previous run are destroyed here: a pointer obtained earlier from
    // getCompetition or getCompetitionWith must not be used after this call.
    competitions.clear();
    manageForTour(inscriptions, nCompetitionId, tm_demi, nJourneeNumero, nEpreuveId);
    manageForTour(inscriptions, nCompetitionId, tm_finale, nJourneeNumero, nEpreuveId);
}

void TTourManagerBase::manageForTour(TInscriptions &inscriptions, int nCompetitionId, enumTourManager tour,
                                     int nJourneeNumero, int nEpreuveId)
{
    manageForTour_Initialization(inscriptions, nCompetitionId, tour, nJourneeNumero, nEpreuveId);
    // Duplicates are kept because a student with the same performance in two events gives two
    // identical keys, and both entries have to be ranked.
    TSortList sorted(TDuplicates::Accept);
    manageForTour_SortIdentifiants(inscriptions, tour, nJourneeNumero, nEpreuveId, nCompetitionId, sorted);
    manageForTour_Dispatch(sorted, tour);
}

bool TTourManagerBase::isSelected(const TInscription &inscription, int nCompetitionId, int nJourneeNumero,
                                  int nEpreuveId)
{
    // The competition alone decides that everything is taken; the day and the event are then not
    // looked at.
    if (nCompetitionId == EMPTY_INT_ID)
        return true;
    const rInscription &r = inscription.data;
    return r.competition.id == nCompetitionId && r.epreuve.id == nEpreuveId && r.journee.numero == nJourneeNumero;
}

const recEpreuvesParametresCompetitionValues &TTourManagerBase::parametresOf(const TInscription &inscription)
{
    // getCompetition makes the pair from the defaults when it has none, so the pointer is never
    // null. Each pair is allocated on its own, which keeps the reference valid when others are
    // added.
    return FParametres->getCompetition(inscription.data.competition.id, inscription.data.epreuve.id)->parametres;
}

const TEpreuvesParametresCompetition &TTourManagerBase::getParametres(int nCompetitionId, int nEpreuveId)
{
    return *FParametres->getCompetition(nCompetitionId, nEpreuveId);
}

int TTourManagerBase::modeTourOf(const TInscription &inscription)
{
    return parametresOf(inscription).tour.mode;
}

void TTourManagerBase::manageForTour_Initialization(TInscriptions &, int, enumTourManager, int, int) {}

void TTourManagerBase::manageForTour_SortIdentifiants(TInscriptions &inscriptions, enumTourManager tour,
                                                      int nJourneeNumero, int nEpreuveId, int nCompetitionId,
                                                      TSortList &sorted)
{
    // sorted once at the end: an insertion per entry would move the whole list every time
    std::vector<std::pair<QString, TInscription *>> keys;
    for (int i = 0; i < inscriptions.count(); ++i) {
        TInscription *inscription = inscriptions.item(i);
        if (inscription->data.flag_actif != INSCRIPTION_ETAT_ACTIVE ||
            !isSelected(*inscription, nCompetitionId, nJourneeNumero, nEpreuveId))
            continue;
        // The mode is read per entry, since one run over all competitions can mix events with two
        // and three rounds.
        const int nMode = modeTourOf(*inscription);
        // a mode outside 0 to 2 opens no later round
        if (tour == tm_demi && nMode != COMP_PARAM_NOMBRE_TOURS_DEMI_ET_FINALE)
            continue;
        if (tour == tm_finale && nMode != COMP_PARAM_NOMBRE_TOURS_FINALE &&
            nMode != COMP_PARAM_NOMBRE_TOURS_DEMI_ET_FINALE)
            continue;
        const recInscriptionTourValues &values = valuesFor(*inscription, tour, nMode);
        // Only an entry without a special state and with a performance of at least 1 is ranked.
        // The values tested are those of the round that decides: the series for the semi-final and
        // for a two-round final, the semi-final for a three-round final.
        if (values.etat != PARTICIPANT_ETAT_NONE || values.performance < 1)
            continue;
        if (inscription->isCompetitionRelais() && !inscription->isCorrectRelais())
            continue;
        // A semi-final performance is not enough for the final: the entry must also be in the list
        // filled by the semi-final pass. If the final is computed alone on a new manager, that
        // list is empty and no three-round event gets a finalist.
        if (tour == tm_finale && nMode == COMP_PARAM_NOMBRE_TOURS_DEMI_ET_FINALE &&
            !getCompetition(*inscription)->demi_finale.contains(getIdentifiantInscription(*inscription)))
            continue;
        // The student's number comes last so that it only orders entries that are otherwise tied;
        // cleDeRang takes it off again before ties are compared.
        keys.emplace_back(manageIdentifiantSortInscription(*inscription, values, tour) +
                              inscription->data.eleve.numec_eleve,
                          inscription);
    }
    sorted.addAll(std::move(keys));
}

QString TTourManagerBase::manageIdentifiantSortInscription(const TInscription &, const recInscriptionTourValues &values,
                                                           enumTourManager)
{
    // The zeros make text order agree with number order. A performance of 1234 with priority 2
    // gives "00001234" and "0002", which sorts before a performance of 1235 with priority 0. Two
    // equal performances with different priorities have different keys and so are no longer tied.
    // Negative values count as 0.
    return zeroPadded(std::max(values.performance, 0), 8) + zeroPadded(std::max(values.exaequo_priorite, 0), 4);
}

// Goes through the ranking once for all events together: each entry is sent to the list of its own
// event, and the size of that list tells how many places are taken.
void TTourManagerBase::manageForTour_Dispatch(TSortList &sorted, enumTourManager tour)
{
    // The key of the last entry let in, per list: an entry with the same key
    // shares its place and goes in too, as two tied runners share a place.
    QHash<const TTourManagerParticipantsOrRelais *, QStringView> lastKey;
    for (int i = 0; i < sorted.count(); ++i) {
        const TInscription &inscription = *sorted.object(i);
        const recEpreuvesParametresCompetitionValues &p = parametresOf(inscription);
        const int nMode = p.tour.mode;
        if (nMode != COMP_PARAM_NOMBRE_TOURS_FINALE && nMode != COMP_PARAM_NOMBRE_TOURS_DEMI_ET_FINALE)
            continue;
        if (tour == tm_demi && nMode != COMP_PARAM_NOMBRE_TOURS_DEMI_ET_FINALE)
            continue;
        // Keeping the address of a list in lastKey works because each record is allocated on its
        // own: creating another one does not move it.
        TTourManagerCompetition *item = getCompetition(inscription);
        TTourManagerParticipantsOrRelais &list = tour == tm_finale ? item->finale : item->demi_finale;
        const int nLimit = tour == tm_finale ? p.qualifies.finale : p.qualifies.demi;
        const QStringView sKey = cleDeRang(sorted, i);
        const auto last = lastKey.constFind(&list);
        // With a limit of 8, if the 8th and 9th have the same key, the 9th goes in as well and the
        // list holds 9; a 10th with another key stays out. With a limit of 0 nothing has gone in,
        // so there is no last key to be tied with.
        if (list.count() < nLimit || (last != lastKey.constEnd() && *last == sKey)) {
            list.add(getIdentifiantInscription(inscription));
            lastKey[&list] = sKey;
        }
    }
}

QString TTourManagerBase::heatKey(const TInscription &inscription, int nHeat)
{
    // The separators keep neighbouring numbers apart: competition 1 with event 23 gives
    // "1|23|...", competition 12 with event 3 gives "12|3|...".
    const rInscription &r = inscription.data;
    return QStringLiteral("%1|%2|%3|%4").arg(r.competition.id).arg(r.epreuve.id).arg(r.journee.numero).arg(nHeat);
}

// Places are counted per heat, not per list. With nParHeat at 2 and a heat whose keys come as A,
// B, B, C, the first three go on, the third because it is tied with the second, and C does not.
void TTourManagerBase::dispatchHeatLeaders(TSortList &sorted, enumTourManager tour, int nParHeat,
                                           const std::function<bool(const TInscription &)> &accept,
                                           const std::function<int(const TInscription &)> &heatOf)
{
    struct TVus {
        int n = 0;
        QStringView derniere; // the key of the last one let in, in the sorted list's text
    };
    QHash<QString, TVus> seen; // by heat
    for (int i = 0; i < sorted.count(); ++i) {
        const TInscription &inscription = *sorted.object(i);
        if (!accept(inscription))
            continue;
        TVus &vus = seen[heatKey(inscription, heatOf(inscription))];
        const QStringView cle = cleDeRang(sorted, i);
        // tied with the last one of the heat let in, it shares that place and goes on too
        if (vus.n >= nParHeat && cle != vus.derniere)
            continue;
        // Counts the entries let in for the heat, including one whose identifier was already in
        // the list and which add therefore ignores.
        ++vus.n;
        vus.derniere = cle;
        TTourManagerCompetition *item = getCompetition(inscription);
        (tour == tm_finale ? item->finale : item->demi_finale).add(getIdentifiantInscription(inscription));
    }
}

// The base removes nothing itself: clearResultats decides which rounds go, and a subclass
// overrides these two to do the removal.
void TTourManagerBase::clearResultats_Demi(TInscription &) {}
void TTourManagerBase::clearResultats_Finale(TInscription &) {}

void TTourManagerBase::clearResultats(TInscription &inscription, enumTourManager niveau)
{
    switch (niveau) {
    case tm_finale:
        break;
    case tm_demi:
        clearResultats_Finale(inscription);
        break;
    case tm_None:
        clearResultats_Finale(inscription);
        clearResultats_Demi(inscription);
        break;
    }
}

enumTourManager TTourManagerBase::getNiveauQualification(const QString &sIdentifiant, int nCompetitionId,
                                                         int nJourneeNumero, int nEpreuveId)
{
    const TTourManagerCompetition *item = getCompetitionWith(nCompetitionId, nEpreuveId, false, nJourneeNumero);
    // The final is tested first because a finalist of a three-round event is in both lists and
    // must get the higher level.
    if (item->finale.contains(sIdentifiant))
        return tm_finale;
    if (item->demi_finale.contains(sIdentifiant))
        return tm_demi;
    return tm_None;
}

QString TTourManagerBase::getIdentifiantRelais(int nEquipeId, int nRelaisId)
{
    // Without a relay there is no identifier to build. Otherwise team 12 with relay 3 gives
    // "0001200003", where the fixed width keeps the two numbers apart.
    if (nRelaisId <= 0)
        return EMPTY_VALUE;
    return zeroPadded(nEquipeId, 5) + zeroPadded(nRelaisId, 5);
}

QString TTourManagerBase::getIdentifiantInscription(const TInscription &inscription)
{
    const rInscription &r = inscription.data;
    if (r.competition.is_relais)
        return getIdentifiantRelais(r.equipe.id, r.relais.id);
    return QString::number(r.identifiant);
}

// Finds the record or creates an empty one, so it never returns null, and a mere query can add a
// record to `competitions`. bRelais is not part of the search: it is only stored when the record
// is created. The pointer stays valid as more records are added.
TTourManagerCompetition *TTourManagerBase::getCompetitionWith(int nCompetitionId, int nEpreuveId, bool bRelais,
                                                              int nJourneeNumero)
{
    for (const auto &c : competitions)
        if (c->competition_id == nCompetitionId && c->epreuve_id == nEpreuveId && c->journee_numero == nJourneeNumero)
            return c.get();
    auto item = std::make_unique<TTourManagerCompetition>();
    item->competition_id = nCompetitionId;
    item->epreuve_id = nEpreuveId;
    item->journee_numero = nJourneeNumero;
    item->est_relais = bRelais;
    competitions.push_back(std::move(item));
    return competitions.back().get();
}

TTourManagerCompetition *TTourManagerBase::getCompetition(const TInscription &inscription)
{
    const rInscription &r = inscription.data;
    return getCompetitionWith(r.competition.id, r.epreuve.id, r.competition.is_relais, r.journee.numero);
}

QStringList TTourManagerBase::displayManagment()
{
    QStringList lines;
    // A record gives at least four lines even when both its lists are empty, so there is nothing
    // to show only when no record exists.
    for (const auto &c : competitions) {
        const TEpreuvesParametresCompetition *pair = FParametres->getCompetition(c->competition_id, c->epreuve_id);
        const recEpreuvesParametresCompetitionValues &p = pair->parametres;
        lines << QStringLiteral("%1 - %2").arg(c->competition_id).arg(c->epreuve_id);
        lines << QStringLiteral("Configuration : ") +
                     competitionNombreTourToStr(p.tour.mode, p.qualifies.demi, p.qualifies.finale,
                                                pair->competition_lib, pair->epreuve_lib);
        lines << QStringLiteral("Demi");
        for (const QString &s : c->demi_finale.qualifies)
            lines << QStringLiteral("  ") + s;
        lines << QStringLiteral("Finale");
        for (const QString &s : c->finale.qualifies)
            lines << QStringLiteral("  ") + s;
    }
    if (!lines.isEmpty())
        displayFeedbacks(QStringLiteral("TOUR"), &lines);
    return lines;
}

// ---------------------------------------------------------------- qualification tests

bool tourManagerEstQualifie(TTourManagerBase &manager, const TInscription &inscription, int nTour)
{
    if (nTour == COMMON_TOUR_SERIE)
        return true;
    const rInscription &r = inscription.data;
    const enumTourManager niveau = manager.getNiveauQualification(
        TTourManagerBase::getIdentifiantInscription(inscription), r.competition.id, r.journee.numero, r.epreuve.id);
    if (nTour == COMMON_TOUR_FINALE)
        return niveau == tm_finale;
    // getNiveauQualification reports only the highest level, so a semi-finalist who reached the
    // final comes back as tm_finale and must be accepted here too.
    if (nTour == COMMON_TOUR_DEMI)
        return niveau == tm_demi || niveau == tm_finale;
    return false;
}

/*
 * Turns the entries of a swimming round into heats and lanes, first as a list of pending writes,
 * then as stored rows and values in memory. setAffectations settles the settings and starts one
 * run for a filter, or one per competition, event and day met. A run sorts the entries of each
 * group by a text key and pairs the sorted list, index by index, with the slots of the calculator.
 * Entries keep their old heats and lanes until enregistrer has stored the rows of all the runs, so
 * selection reads the state from before the assignment. The random source is shared by the whole
 * process, and each run works with its own copy.
 */
#include "sports/swimming/rules/rgNatationAffectations.h"

#include "core/aChampionnatsParametres.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uDisplayValueTools.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/rules/rgNatationGet.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

#include <QRandomGenerator>

#include <algorithm>
#include <utility>

namespace {

// Nine digits, so it fits the 12-character time key and sorts after any smaller time in ascending
// order.
constexpr int TEMPS_ABSENT = 999999999; // a swimmer without a time seeds last

// Built at the first call, which avoids any dependence on static initialisation order. The
// reference lets setNatationRandom replace the function; an empty one stands for the default
// generator.
TNatationRandom &randomSource()
{
    static TNatationRandom random;
    return random;
}

// Returns a copy, so a run keeps the source it started with even if another one is installed
// meanwhile.
TNatationRandom currentRandom()
{
    if (randomSource())
        return randomSource();
    // bounded excludes its upper limit: a bound of 1000 gives 0 to 999, which fits the four
    // characters of the random key.
    return [](int nBound) { return int(QRandomGenerator::global()->bounded(nBound)); };
}

// Must be checked before a key is built: the last branch of addInscription treats whatever is
// neither random nor alphabetical as the balanced mode.
bool isModeConnu(const QString &sMode)
{
    return sMode == CHP_PARAM_TRI_COULOIRS_ALEATOIRE || sMode == CHP_PARAM_TRI_COULOIRS_ALPHABETIQUE ||
           sMode == CHP_PARAM_TRI_COULOIRS_EQUILIBRE;
}

// The separators keep different ids from giving the same text: 1, 23, 4 gives "1|23|4" and 12, 3,
// 4 gives "12|3|4", where bare digits would both read "1234".
QString groupKey(int nCompetitionId, int nEpreuveId, int nJourneeNumero)
{
    return QString::number(nCompetitionId) + QLatin1Char('|') + QString::number(nEpreuveId) + QLatin1Char('|') +
           QString::number(nJourneeNumero);
}

// Leaves the day out on purpose of the lookup in affecterGroupe: legs entered on different days
// meet under one key.
QString relaisKey(int nCompetitionId, int nEpreuveId, int nRelaisId)
{
    return QString::number(nCompetitionId) + QLatin1Char('|') + QString::number(nEpreuveId) + QLatin1Char('#') +
           QString::number(nRelaisId);
}

// The heat and lane fields of an entry for a round and attempt.
struct TChamps {
    // Points into the entry itself, so writing through it changes the entry. Null means the round
    // has no heat and lane fields.
    int *serie = nullptr;
    int *ligne = nullptr;
    // A copy taken when champsOf was called, unlike the two pointers.
    int etat = 0;
    // Result type under which the heat is stored; codeLigne is its counterpart for the lane.
    int codeSerie = 0;
    int codeLigne = 0;
};

// Single place that ties a round and attempt to its memory fields and result codes, so that both
// are written consistently. The pointers hold only as long as the entry lives.
TChamps champsOf(rInscription &d, int nTour, bool bSecondEssai)
{
    auto &n = natationOf(d);
    switch (nTour) {
    case NATATION_TOUR_SERIE:
        // Only the heats have a second attempt; for the finals the flag has no effect.
        if (bSecondEssai)
            return {&n.serie.second_essai.serie, &n.serie.second_essai.ligne, n.serie.second_essai.etat,
                    TYPE_RESULTAT_NATATION_INT_SERIE_SERIE_2, TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE_2};
        return {&n.serie.serie, &n.serie.ligne, n.serie.etat, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE,
                TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE};
    case NATATION_TOUR_FINALE_A:
        return {&n.finale_A.serie, &n.finale_A.ligne, n.finale_A.etat, TYPE_RESULTAT_NATATION_INT_FINALE_A_SERIE,
                TYPE_RESULTAT_NATATION_INT_FINALE_A_LIGNE};
    case NATATION_TOUR_FINALE_B:
        return {&n.finale_B.serie, &n.finale_B.ligne, n.finale_B.etat, TYPE_RESULTAT_NATATION_INT_FINALE_B_SERIE,
                TYPE_RESULTAT_NATATION_INT_FINALE_B_LIGNE};
    default:
        // Null pointers and state 0: callers that write must test serie before using it.
        return {};
    }
}

// The settings of one run that the championship or the event gives.
struct TReglages {
    // Starts with the championship's values and is overwritten as events with their own settings
    // are met.
    QString mode;
    QString ordre;
    int nb_couloirs = 0;
    int premier_couloir = 0;
    int nb_couloirs_utilisables = 0;
    int nb_finalistes_A = 0;
    int nb_finalistes_B = 0;
};

} // namespace

// Takes effect for runs started afterwards, since a run under way holds its own copy.
void setNatationRandom(TNatationRandom random)
{
    randomSource() = std::move(random);
}

// ---------------------------------------------------------------- one group

bool TMultiAffectationCompetition::addInscription(const TInscriptions &inscriptions, TInscription &inscription,
                                                  const QString &sMode, const QString &sOrdre, int nTour,
                                                  bool bSecondEssai, const TNatationRandom &random)
{
    if (!isModeConnu(sMode))
        return false;
    rInscription &d = inscription.data;
    const bool relais = bIsRelai;
    // All legs of a relay share the relay's id, which is how the later legs are recognised as
    // already taken.
    const int identifiant = relais ? d.relais.id : d.identifiant;
    // A leg not yet attached to a relay is passed over; true because only an unknown mode counts
    // as a refusal.
    if (relais && identifiant <= 0)
        return true;
    // An entry whose state for this round is already set takes no slot and is not counted among
    // the swimmers to seed.
    if (champsOf(d, nTour, bSecondEssai).etat != NATATION_ETAT_NONE)
        return true;
    // a relay once, from its first leg; an entry once: homonyms are both seeded
    if (lIdentifiants.contains(identifiant))
        return true;

    const bool decroissant = sOrdre == TRI_ORDRE_DECROISSANT;
    const QString description = relais ? d.relais.nom : inscription.getEleveDescription();
    QString ordre;
    // The draw leads the key and the name settles equal draws; sOrdre plays no part in this mode.
    if (sMode == CHP_PARAM_TRI_COULOIRS_ALEATOIRE) {
        // relays stay ordered by name
        ordre = relais ? description : leadPrefixeIntChar(random(1000), 4) + QLatin1Char('_') + description;
    } else if (sMode == CHP_PARAM_TRI_COULOIRS_ALPHABETIQUE) {
        // Descending order comes from transforming the key, because the list itself is sorted in
        // one direction only.
        ordre = decroissant ? AlphanumericDecroissant(description) : description;
    } else {
        // Relays are timed by their best performance, individuals by the reference performance for
        // the round.
        int temps = 0;
        if (relais)
            temps = inscriptions.getRelaisBestPerf(d.competition.id, d.epreuve.id, bSecondEssai, nTour, 0, d.relais.id,
                                                   d.journee.debut);
        else
            temps = TRgNatationGet::getInscriptionPerformanceReferenceFor(nTour, inscription, inscriptions);
        // Zero or less means no time; left as it is, it would sort ahead of the real times in
        // ascending order.
        if (temps <= 0)
            temps = TEMPS_ABSENT;
        // Keys compare as text, so the width must be fixed: unpadded, "10000" would come before
        // "9500", whereas "000000009500" comes before "000000010000".
        QString t = leadPrefixeIntChar(temps, 12);
        if (decroissant)
            t = AlphanumericDecroissant(t);
        // The name decides between equal times and stays ascending even when the times are
        // descending.
        ordre = t + QLatin1Char('_') + description;
    }
    // The identifier makes the key unique: the list ignores duplicates, so two homonyms with the
    // same time would otherwise lose one of them. With ids 12 and 15 the keys end in "|12" and
    // "|15". The entry's address is kept, so the entries must outlive the run.
    FEnAttente.emplace_back(ordre + QLatin1Char('|') + QString::number(identifiant), &inscription);
    lIdentifiants.insert(identifiant);
    return true;
}

void TMultiAffectationCompetition::ordonner()
{
    // The exchange empties the waiting list, so a second call does not add the same keys again.
    lOrderInscriptions.addAll(std::exchange(FEnAttente, {}));
}

// ---------------------------------------------------------------- the run

TMultiAffectationCompetition *TMultiAffectation::groupOf(const TInscription &inscription, bool bCreate)
{
    const rInscription &d = inscription.data;
    const QString key = groupKey(d.competition.id, d.epreuve.id, d.journee.numero);
    // A missing key gives a null pointer, which leads to creation below or to a null answer.
    if (TMultiAffectationCompetition *g = FIndex.value(key))
        return g;
    if (!bCreate)
        return nullptr;
    auto g = std::make_unique<TMultiAffectationCompetition>();
    g->nCompetitionId = d.competition.id;
    // Taken from the first entry of the group and then applied to all its entries.
    g->bIsRelai = d.competition.is_relais;
    g->nEpreuveId = d.epreuve.id;
    g->nJourneeNumero = d.journee.numero;
    iList.push_back(std::move(g));
    // The raw pointer stays valid when iList grows: the vector moves the unique_ptr, not the group
    // it owns.
    FIndex.insert(key, iList.back().get());
    return iList.back().get();
}

// Mode, order and round are those set by addInscriptions; only the random source is filled in here
// when missing.
void TMultiAffectation::addInscription(const TInscriptions &inscriptions, TInscription &inscription, bool bSecondEssai)
{
    if (!FRandom)
        FRandom = currentRandom();
    groupOf(inscription, true)->addInscription(inscriptions, inscription, FMode, FOrdre, nTour, bSecondEssai, FRandom);
}

void TMultiAffectation::clearInscription(TInscription &inscription, int nTour, bool bSecondEssai)
{
    const TChamps c = champsOf(inscription.data, nTour, bSecondEssai);
    // Queues heat 0 and lane 0 only for an entry that has a state and still holds a heat, so those
    // already at zero cost no rows. The pointer test comes first because an unknown round has
    // none.
    if (c.serie && c.etat != NATATION_ETAT_NONE && *c.serie != 0)
        FEcritures.append({&inscription, nTour, bSecondEssai, 0, 0});
}

void TMultiAffectation::addInscriptions(TInscriptions &inscriptions, const rMultiAffectationRequest &request)
{
    sModeAffectation = request.mode;
    sOrdreAffectation = request.ordre;
    nTour = request.tour;
    FMode = request.mode;
    FOrdre = request.ordre;
    // One source for the whole run, fixed before the first entry is seeded.
    FRandom = currentRandom();
    if (!isModeConnu(FMode)) {
        MessageDlg(QStringLiteral("TMultiAffectationCompetition : mode d'affectation inconnu !"), mtError, {mbOK});
        return;
    }

    const bool finales = nTour == NATATION_TOUR_FINALE_A || nTour == NATATION_TOUR_FINALE_B;
    TNatationTourManager manager;
    // The qualified swimmers must be worked out before the loop, which asks estQualifie about each
    // entry.
    if (finales)
        manager.manage(inscriptions, request.nb_finalistes_A, request.nb_finalistes_B);
    QHash<QString, bool> toursOuverts; // the rounds mode, read once per event

    for (int i = 0; i < inscriptions.count(); ++i) {
        TInscription &inscription = *inscriptions.item(i);
        const rInscription &d = inscription.data;
        // Without a competition the event and day are not filtered either. With one, the day must
        // match and the event is optional: competition 12, day 1 and no event takes every event of
        // 12 on that day.
        if (request.competition_id > 0 && request.competition_id != EMPTY_INT_ID) {
            if (d.competition.id != request.competition_id || d.journee.numero != request.journee_numero)
                continue;
            if (request.epreuve_id != EMPTY_INT_ID && d.epreuve.id != request.epreuve_id)
                continue;
        }
        if (nTour == NATATION_TOUR_SERIE) {
            // Entries with a state give up their slot, the others compete for a new one; the
            // calculator then counts only the latter.
            if (champsOf(inscription.data, nTour, request.second_essai).etat != NATATION_ETAT_NONE)
                clearInscription(inscription, nTour, request.second_essai);
            else
                addInscription(inscriptions, inscription, request.second_essai);
            continue;
        }
        if (!finales)
            continue;
        const QString evenement = QString::number(d.competition.id) + QLatin1Char('|') + QString::number(d.epreuve.id);
        auto ouvert = toursOuverts.constFind(evenement);
        if (ouvert == toursOuverts.constEnd())
            ouvert = toursOuverts.insert(
                evenement, TRgNatationGet::canOpenTour(nTour, d.structure.numec, d.competition.id, d.epreuve.id));
        // When the round cannot be opened, the entry is neither seeded nor cleared and keeps what
        // it has.
        if (!*ouvert)
            continue;
        const enumNatationTour finale = manager.estQualifie(
            {TNatationTourManager::getIdentifiant(inscription), d.competition.id, d.epreuve.id, d.journee.numero});
        // Being qualified is not enough: it must be for the final being drawn, with no state
        // recorded there yet. Everyone else goes through clearInscription.
        if ((nTour == NATATION_TOUR_FINALE_A && finale == nt_Finale_A && natationOf(d).finale_A.etat == 0) ||
            (nTour == NATATION_TOUR_FINALE_B && finale == nt_Finale_B && natationOf(d).finale_B.etat == 0))
            addInscription(inscriptions, inscription, false);
        else
            clearInscription(inscription, nTour, false);
    }

    // Runs after the loop because the slots depend on the final size and order of each group.
    for (const auto &groupe : iList) {
        groupe->ordonner();
        affecterGroupe(inscriptions, *groupe, request);
    }
}

void TMultiAffectation::affecterGroupe(TInscriptions &inscriptions, TMultiAffectationCompetition &groupe,
                                       const rMultiAffectationRequest &request)
{
    // Counts relays, not legs: four relays of four swimmers need four lanes.
    const int n = groupe.lOrderInscriptions.count();
    if (n == 0)
        return;
    const rNatationAffectationsRequest calcul{request.nb_couloirs, request.premier_couloir,
                                              request.nb_couloirs_utilisables, n, FOrdre};
    // Leaves this group only; the caller carries on with the next ones.
    if (!TNatationAffectations::isPossible(calcul)) {
        MessageDlg(MSG_AFFECTATION_CONFIGURATION_IMPOSSIBLE, mtError, {mbOK});
        return;
    }
    TNatationAffectations affectations;
    affectations.calculerAffectationsSeries(calcul);
    // Forces the flag off for the finals, in line with champsOf.
    const bool second = nTour == NATATION_TOUR_SERIE && request.second_essai;

    // Gathered in one pass, so the entries are not scanned again for each relay.
    QHash<QString, QVector<TInscription *>> relais; // the legs of each relay of the group, any day
    if (groupe.bIsRelai)
        for (int i = 0; i < inscriptions.count(); ++i) {
            TInscription *inscription = inscriptions.item(i);
            const rInscription &d = inscription->data;
            if (d.competition.id == groupe.nCompetitionId && d.epreuve.id == groupe.nEpreuveId && d.relais.id > 0)
                relais[relaisKey(d.competition.id, d.epreuve.id, d.relais.id)].append(inscription);
        }

    // The j-th key takes the j-th slot, so the calculator's slot order decides which lane the
    // first in the list receives. Both sizes bound the loop.
    for (int j = 0; j < n && size_t(j) < affectations.iList.size(); ++j) {
        const TNatationAffectation &slot = affectations.iList[size_t(j)];
        TInscription *inscription = groupe.lOrderInscriptions.object(j);
        if (groupe.bIsRelai) {
            const QVector<TInscription *> membres =
                relais.value(relaisKey(groupe.nCompetitionId, groupe.nEpreuveId, inscription->data.relais.id));
            // The sorted list holds a single leg per relay; each of its legs must receive the same
            // heat and lane.
            for (TInscription *membre : membres)
                FEcritures.append({membre, nTour, second, slot.numero_serie, slot.couloir});
        } else {
            FEcritures.append({inscription, nTour, second, slot.numero_serie, slot.couloir});
        }
    }
}

// Applies the writes in list order, so if an entry appears twice the last values stay.
void TMultiAffectation::appliquer(const QVector<recNatationAffectationEcriture> &ecritures)
{
    for (const recNatationAffectationEcriture &e : ecritures) {
        const TChamps c = champsOf(e.inscription->data, e.tour, e.second_essai);
        if (!c.serie)
            continue;
        *c.serie = e.serie;
        *c.ligne = e.ligne;
    }
}

bool TMultiAffectation::enregistrer(const QVector<recNatationAffectationEcriture> &ecritures)
{
    // Decides whether rows carry the event id or EMPTY_INT_ID, in the form the championship's
    // results are kept.
    const bool parEpreuve = isChampionnatResultatWithEpreuve(igCurrentChampionnat.getChampionnatSport());
    QVector<recResultatValeur> lignes;
    // Two rows per write, one for the heat and one for the lane.
    lignes.reserve(ecritures.size() * 2);
    for (const recNatationAffectationEcriture &e : ecritures) {
        const rInscription &d = e.inscription->data;
        const TChamps c = champsOf(e.inscription->data, e.tour, e.second_essai);
        // Rows are keyed by the student's number, so without one there is nothing to store.
        if (!c.serie || isEmptyValue(d.eleve.numec_eleve))
            continue;
        const int epreuve = parEpreuve ? d.epreuve.id : EMPTY_INT_ID;
        lignes.append(
            {d.eleve.numec_eleve, d.structure.numec, d.competition.id, epreuve, c.codeSerie, QString::number(e.serie)});
        lignes.append(
            {d.eleve.numec_eleve, d.structure.numec, d.competition.id, epreuve, c.codeLigne, QString::number(e.ligne)});
    }
    if (!insertOrUpdateResultats(lignes))
        return false;
    appliquer(ecritures);
    return true;
}

// ---------------------------------------------------------------- starting a run

bool TMultiAffectation::setAffectations(TInscriptions &inscriptions, int nCompetitionIdFilter, int nEpreuveIdFilter,
                                        int nJourneeNumeroFilter, int nTour, TEpreuvesParametres *parametres,
                                        bool bSecondEssai)
{
    if (nTour <= 0) {
        MessageDlg(QStringLiteral("Veuillez renseigner les informations de \"tour\" pour l'affectation !"), mtWarning,
                   {mbOK});
        return false;
    }
    const TChampionnat &championnat = igCurrentChampionnat;
    TReglages reglages;
    reglages.mode = championnat.getParamTriAffectation();
    reglages.ordre = championnat.getParamTriAffectationOrdre();
    reglages.nb_couloirs = championnat.getParamNbCouloirs();
    reglages.premier_couloir = championnat.getParamPremierCouloir();
    reglages.nb_couloirs_utilisables = championnat.getParamNbCouloirsUtilisables();
    reglages.nb_finalistes_A = championnat.getParamNbQualifies();
    // Both finals take the same number until an event supplies its own two values.
    reglages.nb_finalistes_B = reglages.nb_finalistes_A;

    const bool parEpreuve = isNatationPromotionnel(championnat) || isNatationElite(championnat);
    // Declared at function level because parametres may point to it until the last run is over.
    std::unique_ptr<TEpreuvesParametres> propres;
    if (parEpreuve && !parametres) {
        propres = std::make_unique<TEpreuvesParametres>();
        propres->initialiseCurrentChampionnat();
        parametres = propres.get();
    }
    // the values of the event when it has some; the last ones taken otherwise
    const auto reglagesPour = [&](int nCompetitionId, int nEpreuveId) {
        if (!parEpreuve || nCompetitionId <= 0 || nEpreuveId == EMPTY_INT_ID)
            return;
        try {
            // Read completely into p before any setting changes, so a failure of this call leaves
            // the settings in force whole.
            const recEpreuvesParametresCompetitionValues p = parametres->getParametres(nCompetitionId, nEpreuveId);
            reglages.nb_couloirs = p.couloir.nombre;
            reglages.premier_couloir = p.couloir.numero_premier;
            reglages.nb_couloirs_utilisables = p.couloir.utilisables;
            reglages.mode = getAffectationModeCompetitionToChampionnatParam(p.affectations.mode);
            reglages.ordre = p.affectations.decroissant ? TRI_ORDRE_DECROISSANT : TRI_ORDRE_CROISSANT;
            reglages.nb_finalistes_A = p.qualifies.finale;
            reglages.nb_finalistes_B = p.qualifies.demi;
        } catch (const std::exception &e) {
            // no record for that event: the values in force stay
            logIgnoredError(QStringLiteral("natationAffectations"),
                            QStringLiteral("paramètres de l'épreuve illisibles, réglages en vigueur gardés"), e);
        }
    };
    // Reads reglages at the moment of the call, so reglagesPour has to run first for the same
    // event.
    const auto requete = [&](int nCompetitionId, int nEpreuveId, int nJourneeNumero) {
        rMultiAffectationRequest r;
        r.mode = reglages.mode;
        r.ordre = reglages.ordre;
        r.tour = nTour;
        r.nb_couloirs = reglages.nb_couloirs;
        r.premier_couloir = reglages.premier_couloir;
        r.nb_couloirs_utilisables = reglages.nb_couloirs_utilisables;
        r.nb_finalistes_A = reglages.nb_finalistes_A;
        r.nb_finalistes_B = reglages.nb_finalistes_B;
        r.competition_id = nCompetitionId;
        r.epreuve_id = nEpreuveId;
        r.journee_numero = nJourneeNumero;
        r.second_essai = bSecondEssai;
        return r;
    };

    QVector<recNatationAffectationEcriture> ecritures;
    if (nCompetitionIdFilter <= 0 || nJourneeNumeroFilter <= 0) {
        // every competition, event and day of the entries, in the order met
        QSet<QString> vus;
        for (int i = 0; i < inscriptions.count(); ++i) {
            const rInscription &d = inscriptions.item(i)->data;
            // Uses the same key as the groups: entries giving 4|7|1, 4|7|1 and 4|8|1 start two
            // runs.
            if (vus.contains(groupKey(d.competition.id, d.epreuve.id, d.journee.numero)))
                continue;
            vus.insert(groupKey(d.competition.id, d.epreuve.id, d.journee.numero));
            reglagesPour(d.competition.id, d.epreuve.id);
            // A new object each time, since groups and writes accumulate in a run and a reused one
            // would assign the earlier groups again.
            TMultiAffectation run;
            run.addInscriptions(inscriptions, requete(d.competition.id, d.epreuve.id, d.journee.numero));
            // Pooled so that a single call to enregistrer stores all the runs, rather than some of
            // them when one write fails.
            ecritures += run.ecritures();
        }
    } else {
        reglagesPour(nCompetitionIdFilter, nEpreuveIdFilter);
        TMultiAffectation run;
        run.addInscriptions(inscriptions, requete(nCompetitionIdFilter, nEpreuveIdFilter, nJourneeNumeroFilter));
        ecritures = run.ecritures();
    }
    if (!enregistrer(ecritures))
        return false;
    MessageDlg(QStringLiteral("Affectation automatique réalisée"), mtInformation, {mbOK});
    return true;
}

/*
 * Turns outdoor athletics entries into individual rankings, one per competition, event and round.
 * getCompetition finds or creates the ranking, then addParticipant or addRelais feeds it one entry
 * at a time. Both go through createParticipant, which picks the performance to keep, fills the
 * export record and turns down an entry with no round that counts. Entries sit under text keys
 * computed when they are added, so everything a key is made of must be set before that.
 * calculatePlaces compares the entries with one another and therefore has to run after the last
 * one is added.
 */
#include "sports/athletics/rules/rgAthlePleinAirResultatIndividuel.h"
#include "sports/athletics/rules/rgAthleCotations.h"

#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"

#include <algorithm>

namespace {

bool isEtatIndividuelCompte(int etat)
{
    return etat == PARTICIPANT_ETAT_ABANDON || etat == PARTICIPANT_ETAT_DISQUALIFIE ||
           etat == PARTICIPANT_ETAT_NON_PARTANT || etat == PARTICIPANT_ETAT_NON_CLASSE;
}

// A round counts for the platform: a performance without state, or a state that ranks.
bool isTourCompte(const recInscriptionTourValues &v, bool bRelais)
{
    // The state is tested on its own, so an abandon or a non-starter counts even with a
    // performance of 0, while a performance carrying some other non-zero state does not.
    if ((v.performance >= 1 && v.etat == 0) || isEtatIndividuelCompte(v.etat))
        return true;
    // The second attempt is looked at for relays only; its state is separate from that of the
    // first attempt.
    return bRelais && ((v.performance_2 > 0 && v.etat_2 == 0) || isEtatIndividuelCompte(v.etat_2));
}

// The entry's best values among its rounds.
recInscriptionBestValues bestValues(const rInscription &r, bool bDesc)
{
    // The final is the starting point, then the semi-final and the series replace it only when
    // strictly better, so an equal performance keeps the later round. With times, final 0,
    // semi-final 1130 and series 1125: the semi-final replaces the 0, then 1125 beats 1130 and the
    // series is kept.
    const auto &t = r.tours;
    const bool relais = r.competition.is_relais;
    recInscriptionBestValues best = copyTourValuesToBest(t.finale, false);
    for (const recInscriptionTourValues *v : {&t.demi, &t.serie}) {
        // When lower is better, 0 means no time, not an excellent one, hence the test above 0.
        const bool better =
            bDesc ? v->performance > best.performance : v->performance > 0 && v->performance < best.performance;
        // A best of 0 gives way to whatever comes next, even an empty round, so an entry without
        // any performance ends up with the values and state of the series.
        if (best.performance == 0 || better)
            best = copyTourValuesToBest(*v, false);
    }
    const int second = t.serie.performance_2;
    if (bDesc) {
        // When higher is better, a non-relay uses the second value only if no round gave a
        // performance; a relay uses it as soon as it is greater.
        if ((best.performance == 0 || relais) && second > best.performance)
            best = copyTourValuesToBest(t.serie, true);
    } else if (relais && second > 0 && (best.performance == 0 || best.performance > second)) {
        best = copyTourValuesToBest(t.serie, true);
    }
    return best;
}

// Points together with the label of the attempt they come from, so that the export text names the
// right one.
struct TPointsNiveau {
    int points = 0;
    QString niveau;
};

// A relay's points: its best attempt of the series, or its final (semi-final) by the rounds mode.
TPointsNiveau relaisPoints(const rInscription &r, int nModeTour)
{
    const auto &t = r.tours;
    // Each later candidate must be strictly greater, so equal points keep the earlier label. Mode
    // 1 with 30 and 34 in the series and 34 in the final gives 34 under "SERIE E2". Mode 1 admits
    // the final, mode 2 the semi-final, and any other mode leaves the series alone.
    TPointsNiveau p{t.serie.points, QStringLiteral("SERIE E1")};
    if (t.serie.points_2 > p.points)
        p = {t.serie.points_2, QStringLiteral("SERIE E2")};
    if (nModeTour == 1 && t.finale.points > p.points)
        p = {t.finale.points, QStringLiteral("FINALE")};
    else if (nModeTour == 2 && t.demi.points > p.points)
        p = {t.demi.points, QStringLiteral("DEMI")};
    return p;
}

} // namespace

// Tells whether the relay of an entry is correct. An entry outside a relay competition is correct
// by definition, a relay not yet judged is checked against the inscriptions, and otherwise the
// result already stored on the entry is used.
bool athlePleinAirIsCorrectRelais(const TInscriptions &inscriptions, const TInscription &inscription)
{
    const rInscription &r = inscription.data;
    if (!r.competition.is_relais)
        return true;
    if (r.relais.is_correct_relais == RELAIS_INDEFINI)
        return inscriptions.isCorrectRelaisWith(nullptr, r.relais.id, r.competition.id, r.epreuve.id,
                                                r.competition.libelle, r.epreuve.libelle);
    return inscription.isCorrectRelais();
}

// ---------------------------------------------------------------- participant or relay

QString TRgAthlePleinAirResultatIndividuelCompetitionParticipantOrRelais::performanceBySort() const
{
    // The best performance must give the smallest number, since the keys are sorted in ascending
    // order. Where higher is better, 1300 becomes 999998699 and comes before 1250, which becomes
    // 999998749; times are used as they are.
    return leadPrefixeIntChar(performance.sort == esc_Desc ? 999999999 - performance.value : performance.value, 9);
}

QString TRgAthlePleinAirResultatIndividuelCompetitionParticipantOrRelais::pointsBySort() const
{
    // Subtracting from 50 puts the highest points first: 40 points give 10, 35 points give 15.
    // Points have to stay at 50 or below for the number not to turn negative.
    return leadPrefixeIntChar(50 - performance.points, 9);
}

QString TRgAthlePleinAirResultatIndividuelCompetitionParticipantOrRelais::getIdentifiantPlace() const
{
    // Unlike getIdentifiant, this key carries no numec, team or relay id, so two entries with
    // equal results get equal keys and share a place in calculatePlaces.
    return TRgAthlePleinAir::getIdentifiantSort(performance.value, performance.priorite, false, performance.sort,
                                                performance.points, etat);
}

// Copies what participants and relays have in common: event, school, association, team, relay and
// sub-championship. Performance values, points and states are left alone, because the callers
// choose them by their own rules.
void TRgAthlePleinAirResultatIndividuelCompetitionParticipantOrRelais::fillFromInscription(
    const TInscription &inscription, bool bRelaisCorrect)
{
    const rInscription &r = inscription.data;
    performance.competition = {r.competition.id, r.competition.libelle};
    performance.epreuve = {r.epreuve.id, r.epreuve.libelle};
    performance.journee.numero = r.journee.numero;
    performance.groupe = r.groupes;
    etablissement = {r.eleve.etablissement.numec, r.eleve.etablissement.nom, r.eleve.etablissement.ville};
    association = {r.eleve.association.numec, r.eleve.association.sigle, r.eleve.association.ville,
                   r.eleve.association.nom};
    equipe.id = r.equipe.id;
    equipe.nom = r.equipe.nom;
    equipe.tessor_id = r.equipe.tessor_id;
    equipe.flag_bonus = r.equipe.bonus;
    relais.id = r.relais.id;
    relais.tessor_id = r.relais.tessor_id;
    relais.nom = r.relais.nom;
    relais.position = r.relais.rang;
    relais.is_correct = bRelaisCorrect;
    sous_championnat_p.id = r.sous_championnat.id;
    sous_championnat_p.nom = r.sous_championnat.nom;
    // The sub-championship used for the team calculation starts out as the entry's own.
    sous_championnat_p.calcul_equipe = {r.sous_championnat.id, r.sous_championnat.nom, false};
}

// Fills the export record from the furthest round that counts: final, then semi-final, then
// series. bCorrect is only ever set to false here, so the caller must pass it in as true. The
// participant may be null.
void TRgAthlePleinAirResultatIndividuelCompetitionParticipantOrRelais::getExportTessorWithInscription(
    const TInscription &inscription, bool &bCorrect, recExportTessor &e,
    TRgAthlePleinAirResultatIndividuelCompetitionParticipant *participant, int nModeTour)
{
    const rInscription &r = inscription.data;
    const auto &t = r.tours;
    const bool relais = r.competition.is_relais;
    const bool desc = TRgAthlePleinAirCotations::getSortCotation(r.competition.libelle, r.epreuve.libelle);
    const recInscriptionBestValues best = bestValues(r, desc);
    const TPointsNiveau pointsRelais = relaisPoints(r, nModeTour);
    e = recExportTessor();
    const auto etatCourt = [](int etat) { return getParticipantEtat(etat, true); };
    // For an entry that went past the series, the record mixes rounds: best performance of all,
    // points of the series (or relaisPoints for a relay), rank of the round reached. With times,
    // series 1120 for 30 points and final 1125 in place 2 give performance 1120, points 30, rang 2
    // and performance_rang 1125.
    const auto tourSuivant = [&](const recInscriptionTourValues &v, const char *niveau) {
        e.performance = best.performance;
        e.points = relais ? pointsRelais.points : t.serie.points;
        e.rang = v.place;
        e.niveau = QStringLiteral("PERF : ") + best.niveau +
                   (relais ? QStringLiteral(", PTS : ") + pointsRelais.niveau : QStringLiteral(", PTS : SERIE")) +
                   QStringLiteral(", RANG : ") + QLatin1String(niveau);
        // The state of the round reached is told in the text only; the etat field takes the state
        // that goes with the best performance.
        if (v.etat != 0)
            e.niveau += QStringLiteral(" - ETAT(%1) : ").arg(QLatin1String(niveau)) + etatCourt(v.etat);
        e.etat = best.etat;
        e.performance_rang = v.performance;
    };
    // A later round is considered only if the series has no state. Its second attempt is ignored
    // even for a relay, hence the false.
    if (t.serie.etat == 0 && isTourCompte(t.finale, false)) {
        tourSuivant(t.finale, "FINALE");
    } else if (t.serie.etat == 0 && isTourCompte(t.demi, false)) {
        tourSuivant(t.demi, "DEMI");
    } else if (isTourCompte(t.serie, relais)) {
        // Only the series ranks here. A relay takes its points from the best attempt and not from
        // relaisPoints, so that performance, points and rank describe the same attempt.
        e.performance = best.performance;
        e.points = relais ? best.points : t.serie.points;
        e.rang = best.place;
        e.niveau = QStringLiteral("PERF : ") + best.niveau + QStringLiteral(", PTS : ") +
                   (relais ? best.niveau : QStringLiteral("SERIE")) + QStringLiteral(", RANG : ") + best.niveau;
        if (best.etat != 0)
            e.niveau += QStringLiteral(" - ETAT(") + best.niveau + QStringLiteral(") : ") + etatCourt(t.serie.etat);
        e.etat = best.etat;
        e.performance_rang = best.performance;
    } else {
        // No round counts: the raw series values are still exported with a text saying so, and
        // clearing bCorrect makes createParticipant return nothing.
        e.performance = t.serie.performance;
        e.performance_rang = t.serie.performance;
        e.points = t.serie.points;
        e.rang = t.serie.place;
        e.niveau = QStringLiteral("AUCUNE SERIE CORRECTE");
        e.etat = t.serie.etat;
        bCorrect = false;
        if (participant && relais && isBestPerformanceChrono(t.serie.performance_2, t.serie.performance)) {
            participant->performance.value = t.serie.performance_2;
            participant->performance.tour = COMMON_TOUR_SERIE;
            participant->performance.points = t.serie.points_2;
        }
    }
}

// ---------------------------------------------------------------- participant

QString TRgAthlePleinAirResultatIndividuelCompetitionParticipant::getIdentifiant() const
{
    // The parts are compared from left to right: finalists first, then state, points, group order,
    // performance and priority. The event id and the numec come last and only separate entries
    // equal on all the rest. Moving a part changes the order of the list.
    return QLatin1String(performance.finale ? "0" : "1") + leadPrefixeIntChar(etat, 2) + pointsBySort() +
           QString::number(groupe_ordre) + performanceBySort() + leadPrefixeIntChar(performance.priorite, 3) +
           leadPrefixeIntChar(performance.epreuve.id, 5) + eleve.numec;
}

QString TRgAthlePleinAirResultatIndividuelCompetitionParticipant::getEleveDescriptionAndCompetition() const
{
    QString s;
    // The team name is put in front only when the entry has a team, that is an id above 0.
    if (equipe.id > 0)
        s = QLatin1Char('(') + equipe.nom + QStringLiteral(") ");
    return s + eleve.nom + QStringLiteral("  ") + eleve.prenom + QLatin1Char('(') + eleve.numec +
           QStringLiteral(") : ") + performance.competition.nom + QLatin1Char('/') + performance.epreuve.nom +
           QStringLiteral(" => ") + QString::number(performance.points) + QStringLiteral(" pts");
}

bool TRgAthlePleinAirResultatIndividuelCompetitionParticipant::isSame(
    const TRgAthlePleinAirResultatIndividuelCompetitionParticipant &other) const
{
    // The competition is not compared: the same pupil in the same event is the same participant
    // even under two competitions.
    return eleve.numec == other.eleve.numec && performance.epreuve.id == other.performance.epreuve.id;
}

// ---------------------------------------------------------------- relay

QString TRgAthlePleinAirResultatIndividuelCompetitionRelais::getIdentifiant() const
{
    // Same order as a participant's key but without the group order; the team and relay ids at the
    // end keep two relays with equal results apart.
    return QLatin1String(performance.finale ? "0" : "1") + leadPrefixeIntChar(etat, 2) + pointsBySort() +
           performanceBySort() + leadPrefixeIntChar(performance.priorite, 3) + leadPrefixeIntChar(equipe.id, 8) +
           leadPrefixeIntChar(relais.id, 8);
}

QString TRgAthlePleinAirResultatIndividuelCompetitionRelais::getMembres() const
{
    // The names follow the order in which addRelais appended the members, not their position in
    // the relay.
    QStringList noms;
    for (const auto &[cle, membre] : membres)
        noms << membre->eleve.nom + QLatin1Char(' ') + membre->eleve.prenom;
    return noms.join(QStringLiteral(", "));
}

// ---------------------------------------------------------------- one ranking

std::unique_ptr<TRgAthlePleinAirResultatIndividuelCompetitionParticipant>
TRgAthlePleinAirResultatIndividuelCompetition::createParticipant(const TAthlePleinAirCalculContexte &contexte,
                                                                 const TInscription &inscription,
                                                                 const recInscriptionTourValues &values, bool bFinale,
                                                                 int nModeTour)
{
    // Builds a participant from one entry: identity first, then the values of the requested round,
    // then the relay rules that may override them, and the export record last. Returns null when
    // no round of the entry counts, so callers must test the result.
    const rInscription &r = inscription.data;
    auto p = std::make_unique<TRgAthlePleinAirResultatIndividuelCompetitionParticipant>();
    p->eleve.nom = r.eleve.nom;
    p->eleve.prenom = r.eleve.prenom;
    p->eleve.numec = r.eleve.numec_eleve;
    p->eleve.tessor_numec = r.eleve.tessor_eleve_numec;
    p->eleve.date_naissance = r.eleve.date_naissance;
    p->eleve.flag_edit_eleve = r.eleve.flag_edit;
    p->eleve.genre_libelle_court = r.eleve.genre.libelle_court;
    p->inscription = {r.tessor_identifiant, r.flag_local};
    p->dossard = r.common.dossard;
    const bool relaisCorrect = athlePleinAirIsCorrectRelais(contexte.inscriptions, inscription);
    p->fillFromInscription(inscription, relaisCorrect);

    auto &perf = p->performance;
    perf.value = values.performance;
    perf.tour = values.tour;
    perf.points = values.points;
    perf.anemometrie = values.anemometrie;
    p->etat = values.etat;
    perf.priorite = values.exaequo_priorite;
    perf.qualifie = values.qualifie;
    perf.serie = values.serie;
    perf.sort =
        TRgAthlePleinAirCotations::getSortCotation(r.competition.libelle, r.epreuve.libelle) ? esc_Desc : esc_Asc;
    perf.finale = bFinale;
    // The group order separates entries with equal points in getIdentifiant. With bCJ it is throws
    // 1, jumps 2, races 3; otherwise races 1, jumps 2, throws 3. Entries of other groups keep the
    // default.
    const enumAthlePleinAirGroupe groupe = TRgAthlePleinAir::getGroupe(r.groupes);
    if (groupe == apag_Sauts)
        p->groupe_ordre = 2;
    else if (groupe == apag_Lancers)
        p->groupe_ordre = contexte.bCJ ? 1 : 3;
    else if (TRgAthlePleinAir::isGroupeCourse(groupe))
        p->groupe_ordre = contexte.bCJ ? 3 : 1;

    if (r.competition.is_relais) {
        // the member's best attempt: times, lower is better
        const auto take = [&](const recInscriptionTourValues &v, bool second, int tour, const char *tentative,
                              bool bSiMeilleure = true) {
            // Replaces value, round, points, wind reading, state and label together, so that they
            // describe one attempt. Priority, qualification and series number stay those of the
            // requested round.
            const int value = second ? v.performance_2 : v.performance;
            if (bSiMeilleure && !isBestPerformanceChrono(value, perf.value))
                return;
            perf.value = value;
            perf.tour = tour;
            perf.points = second ? v.points_2 : v.points;
            perf.anemometrie = v.anemometrie;
            p->etat = second ? v.etat_2 : v.etat;
            perf.tentative = QString::fromUtf8(tentative);
        };
        const auto &t = r.tours;
        // The first attempt is taken without comparison, which discards the values of the
        // requested round; the next attempts then have to beat it. With 4850 then 4790, "P2" is
        // kept.
        take(t.serie, false, COMMON_TOUR_SERIE, "P1", false);
        take(t.serie, true, COMMON_TOUR_SERIE, "P2");
        // Later rounds enter the choice for the team calculation only; otherwise a member keeps
        // the better of the two series attempts.
        if (contexte.calculate_equipe) {
            // kept as the rules have it: with a semi-final the final is not looked at
            if (t.demi.performance > 0)
                take(t.demi, false, COMMON_TOUR_DEMI, "½F");
            else
                take(t.finale, false, COMMON_TOUR_FINALE, "F");
        }
        // An incorrect relay is worth 1 point with no performance, whatever it ran. This has to
        // follow the choice above, which would otherwise put the real values back. An entry
        // without a relay id is not concerned.
        if (r.relais.id > 0 && !relaisCorrect) {
            perf.value = 0;
            perf.points = 1;
            perf.tentative = QStringLiteral("N.C");
        }
    }

    // Starts as true because the call below can only clear it. The export reads the inscription
    // and not the participant, so an incorrect relay still exports the performance and points of
    // its rounds.
    bool correct = true;
    TRgAthlePleinAirResultatIndividuelCompetitionParticipantOrRelais::getExportTessorWithInscription(
        inscription, correct, p->export_tessor, p.get(), nModeTour);
    if (!correct)
        return nullptr;
    return p;
}

void TRgAthlePleinAirResultatIndividuelCompetition::addParticipant(const TAthlePleinAirCalculContexte &contexte,
                                                                   const TInscription &inscription,
                                                                   const recInscriptionTourValues &values, bool bFinale)
{
    auto p = createParticipant(contexte, inscription, values, bFinale, request.tours.mode);
    // An entry without any round that counts is left out of the ranking silently.
    if (!p)
        return;
    // The key has to be taken before the move, which leaves p empty.
    const QString key = p->getIdentifiant();
    participants.add(key, std::move(p));
}

TRgAthlePleinAirResultatIndividuelCompetitionRelais *
TRgAthlePleinAirResultatIndividuelCompetition::getRelais(const TAthlePleinAirCalculContexte &contexte,
                                                         const TInscription &inscription,
                                                         const recInscriptionTourValues &values, bool bFinale)
{
    const rInscription &r = inscription.data;
    // A relay is recognised by team id and relay id together. Its first entry creates it and sets
    // its performance, place and state; the values passed with the following members are ignored.
    for (int i = 0; i < relais.count(); ++i)
        if (relais.object(i)->isSame(r.equipe.id, r.relais.id))
            return relais.object(i).get();
    auto relai = std::make_unique<TRgAthlePleinAirResultatIndividuelCompetitionRelais>();
    auto &perf = relai->performance;
    perf.value = values.performance;
    perf.tour = values.tour;
    perf.points = values.points;
    perf.priorite = values.exaequo_priorite;
    perf.qualifie = values.qualifie;
    relai->etat = values.etat;
    relai->place = values.place;
    perf.sort =
        TRgAthlePleinAirCotations::getSortCotation(r.competition.libelle, r.epreuve.libelle) ? esc_Desc : esc_Asc;
    perf.finale = bFinale;
    const bool correct = athlePleinAirIsCorrectRelais(contexte.inscriptions, inscription);
    relai->fillFromInscription(inscription, correct);
    relai->tessor_id = r.relais.tessor_id;
    relai->is_correct = correct;
    // The key contains the team and relay ids, so it can only be computed after
    // fillFromInscription has set them.
    const QString key = relai->getIdentifiant();
    // The list owns the relay through a unique_ptr, so the returned pointer is borrowed and stays
    // valid when other relays are inserted.
    return relais.object(relais.add(key, std::move(relai))).get();
}

void TRgAthlePleinAirResultatIndividuelCompetition::addRelais(const TAthlePleinAirCalculContexte &contexte,
                                                              const TInscription &inscription,
                                                              const recInscriptionTourValues &values, bool bFinale)
{
    // The relay is found or created before its member is built, so it stays in the list even if
    // that member is then turned down.
    TRgAthlePleinAirResultatIndividuelCompetitionRelais *relai = getRelais(contexte, inscription, values, bFinale);
    auto membre = createParticipant(contexte, inscription, values, bFinale, request.tours.mode);
    if (!membre)
        return;
    QString key = membre->getIdentifiant();
    relai->membres.emplace_back(std::move(key), std::move(membre));
}

// Clears the individual result flag on every entry of this pupil in the ranking. Nothing is
// removed, so places and relay members are unaffected.
void TRgAthlePleinAirResultatIndividuelCompetition::checkSameParticipantNumec(const QString &sNumec)
{
    if (request.competition.is_relais) {
        for (int i = 0; i < relais.count(); ++i)
            for (auto &[cle, membre] : relais.object(i)->membres)
                if (membre->eleve.numec == sNumec)
                    membre->resultat_individuel = false;
        return;
    }
    for (int i = 0; i < participants.count(); ++i)
        if (participants.object(i)->eleve.numec == sNumec)
            participants.object(i)->resultat_individuel = false;
}

void TRgAthlePleinAirResultatIndividuelCompetition::calculatePlaces()
{
    // An entry's place is 1 plus the number of ranked keys strictly smaller than its own. Equal
    // keys share a place and the next one skips: keys A, B, B, C give 1, 2, 2, 4.
    std::vector<std::pair<QString, TRgAthlePleinAirResultatIndividuelCompetitionParticipantOrRelais *>> items;
    items.reserve(size_t(participants.count()) + size_t(relais.count()));
    for (int i = 0; i < participants.count(); ++i)
        items.emplace_back(participants.object(i)->getIdentifiantPlace(), participants.object(i).get());
    for (int i = 0; i < relais.count(); ++i)
        items.emplace_back(relais.object(i)->getIdentifiantPlace(), relais.object(i).get());
    // an abandon, a disqualification, a non-starter is listed without a rank
    std::vector<QString> keys;
    keys.reserve(items.size());
    // Entries with a state are kept out of the keys, so they do not push back those ranked after
    // them; their own place is 0.
    for (const auto &item : items)
        if (item.second->etat == 0)
            keys.push_back(item.first);
    // The binary search below needs sorted keys, and duplicates must stay for the places after a
    // tie to be skipped.
    std::sort(keys.begin(), keys.end());
    for (auto &[key, item] : items)
        item->place = item->etat == 0 ? int(std::lower_bound(keys.begin(), keys.end(), key) - keys.begin()) + 1 : 0;
}

// ---------------------------------------------------------------- the rankings

TRgAthlePleinAirResultatIndividuelCompetition *
TRgAthlePleinAirResultatIndividuel::getCompetition(const TInscription &inscription, int nTour)
{
    // Returns the ranking of this competition, event and round, creating it from the first entry
    // that asks for it. Later entries do not change its description or its rounds mode.
    const rInscription &r = inscription.data;
    if (TRgAthlePleinAirResultatIndividuelCompetition *c = getCompetitionEx(r.competition.id, r.epreuve.id, nTour))
        return c;
    auto c = std::make_unique<TRgAthlePleinAirResultatIndividuelCompetition>();
    auto &q = c->request;
    q.competition = {r.competition.id, r.competition.libelle, r.competition.categorie, r.competition.is_relais};
    q.epreuve = {r.epreuve.id, r.epreuve.libelle};
    q.groupe = r.groupes;
    q.journee = {r.journee.numero, r.journee.debut};
    q.tours.tour = nTour;
    q.tours.mode = igCurrentChampionnat.getParamModeTour(r.competition.id, r.epreuve.id);
    // The vector owns the rankings and the index only borrows them. The pointers survive the
    // growth of the vector because it holds unique_ptr, but a ranking taken out of it must leave
    // the index too.
    competitions.push_back(std::move(c));
    FIndex[{r.competition.id, r.epreuve.id, nTour}] = competitions.back().get();
    return competitions.back().get();
}

TRgAthlePleinAirResultatIndividuelCompetition *
TRgAthlePleinAirResultatIndividuel::getCompetitionEx(int nCompetitionId, int nEpreuveId, int nTour) const
{
    // Looks up without creating: null means that no entry has opened this ranking yet.
    const auto it = FIndex.find({nCompetitionId, nEpreuveId, nTour});
    return it == FIndex.end() ? nullptr : it->second;
}

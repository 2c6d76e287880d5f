/*
 * Computes the individual results and the team ranking of an Elite or Promotionnel swimming
 * championship from its list of entries. Entries with a time or a state are first grouped by
 * competition and event; if the championship has teams, they then go into formed or automatic
 * teams inside sub-championships. A team splits what it receives into one best entry per stroke
 * and a list of others; once all teams are filled, each sub-championship validates them, picks
 * their scoring entries and ranks them by a text key. The individual pass raises a flag on entries
 * that the team pass lowers, so it comes first. Results hold plain pointers to the entries, so the
 * TInscriptions list must outlive them.
 */
#include "sports/swimming/rules/rgNatationElitePromoResultats.h"

#include "core/aChampionnatsParametres.h"
#include "core/aEquipes.h"
#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/rgRelais.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/rules/rgNatationEliteCotations.h"
#include "sports/swimming/rules/rgNatationEquipeAutoManager.h"
#include "sports/swimming/rules/rgNatationInscriptions.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationKinds.h"

#include <QSet>

namespace {

// Text for trace lines; grouping goes by ids, since two events may share their labels.
QString competitionEpreuve(const rInscription &r)
{
    return r.competition.libelle + QLatin1Char('/') + r.epreuve.libelle;
}

// Key of the relay status cache. The separators keep ids apart: competition 1 with event 23 gives
// "1|23|...", competition 12 with event 3 gives "12|3|...".
QString relaisKey(const rInscription &r)
{
    return QStringLiteral("%1|%2|%3").arg(r.competition.id).arg(r.epreuve.id).arg(r.relais.id);
}

// The name of each team competition in the validity check, in its order, by kind.
struct TCompetitionCheck {
    // Selects the team's slot to test; the two names beside it serve only for the error text.
    eNatationNage nage;
    const char *elite;
    const char *promotionnel; // none: not checked
};
// The row order decides which fault is reported, because isCorrect stops at the first row that
// fails. Both relays have a name for both kinds, and isCorrect relies on that to use their best
// entries after the loop.
constexpr TCompetitionCheck COMPETITIONS_CHECK[] = {
    {nn_Papillon, "100M Papillon", "25M PAP"},
    {nn_Dos, "100M Dos", "50M DOS"},
    {nn_Brasse, "100M Brasse", "50M BRASSE"},
    {nn_NageLibre, "100M Nage Libre", "50M NL"},
    {nn_4Nages, "200M 4 Nages", "100M 4 NAGES"},
    {nn_Open, "200M Nage Libre Open", nullptr},
    {nn_RelaisNL, "Relais 4x50m Nage Libre", "Relais 4x25m Nage Libre"},
    {nn_Relais4N, "Relais 4x50m 4Nages", "Relais 4x25m 4Nages"},
};

// The strokes whose bests score, in their order, by kind.
constexpr eNatationNage BESTS_ELITE[] = {nn_Open, nn_Papillon, nn_Dos, nn_Brasse, nn_NageLibre, nn_4Nages};
// One stroke fewer than Elite, as there is no open event. CheckBestCotations makes up for it with
// three other entries instead of two, so both kinds can reach ten: 6 + 2 relays + 2, or 5 + 2
// relays + 3.
constexpr eNatationNage BESTS_PROMOTIONNEL[] = {nn_Papillon, nn_Dos, nn_Brasse, nn_NageLibre, nn_4Nages};

} // namespace

// ---------------------------------------------------------------- competition of a team

bool TRgNatationElitePromoResultats_Competition::maxParticipants() const
{
    // Entries are summed over all the competition and event groups of the stroke, not tested group
    // by group: two groups of 2 give 4, which is too many.
    qsizetype n = 0;
    for (const auto &g : participants_par_competitions)
        n += g->participants.size();
    // Three entries are still accepted; true means the limit is exceeded.
    return n > 3;
}

// ---------------------------------------------------------------- team

QString TRgNatationElitePromoResultats_Equipe::getIdentifiantInscription(const TInscription &inscription) const
{
    // Sort key that puts the highest points first in ascending text order: 85 points give "914",
    // 60 points give "939". The entry's own sort identifier follows and settles equal points.
    const auto &s = natationOf(inscription.data).serie;
    return leadPrefixeIntChar(999 - FResultats.getPoints(s.etat, s.cotation.points), 3) +
           inscription.getSortIdentifiant();
}

// Identifies a relay inside a team by competition, event and relay id together, each padded to six
// characters, so the same relay id in another event makes another relay.
QString TRgNatationElitePromoResultats_Equipe::getIdentifiantRelais(const TInscription &inscription)
{
    const rInscription &r = inscription.data;
    return leadPrefixeIntChar(r.competition.id, 6) + leadPrefixeIntChar(r.epreuve.id, 6) +
           leadPrefixeIntChar(r.relais.id, 6);
}

// Finds the entry's relay or creates it. A plain scan is enough because a valid team has at most
// two relays. The returned pointer stays good when the list grows, since each relay is owned
// through its own unique_ptr.
TRgNatationElitePromoResultats_Relais *TRgNatationElitePromoResultats_Equipe::relaisOf(const TInscription &inscription)
{
    const QString key = getIdentifiantRelais(inscription);
    for (auto &[k, r] : relais)
        if (k == key)
            return r.get();
    auto r = std::make_unique<TRgNatationElitePromoResultats_Relais>();
    // Name and ids come from the first entry met; later members of the same relay do not change
    // them.
    r->id = inscription.data.relais.id;
    r->nom = inscription.data.relais.nom;
    r->tessor_id = inscription.data.relais.tessor_id;
    relais.emplace_back(key, std::move(r));
    return relais.back().second.get();
}

// Records the entry as a member, then places it in its stroke's slot as the best or among the
// others. The order of calls matters: it decides which relay member stands for the swim and which
// of two equal entries ends up best.
void TRgNatationElitePromoResultats_Equipe::add(TInscription &inscription, QStringList *feedbacks)
{
    const rInscription &r = inscription.data;
    // Kept for every entry, even one that scores nothing below: isCorrect spreads the full list
    // over the members, and getMembresStr names them from it.
    membres.append({inscription.getSortIdentifiant(), &inscription});
    if (!r.competition.is_relais) {
        // A student counts once per list however many events they swim. isCorrect later compares
        // the two lists to find relay swimmers without an individual event.
        if (!participants.individuel.contains(r.eleve.numec_eleve))
            participants.individuel << r.eleve.numec_eleve;
    } else {
        if (!participants.relais.contains(r.eleve.numec_eleve))
            participants.relais << r.eleve.numec_eleve;
        TRgNatationElitePromoResultats_Relais *rel = relaisOf(inscription);
        rel->membres.append({inscription.getSortIdentifiant(), &inscription});
        // The size is tested after the append, so the first member passes with size 1 and goes on
        // to score, while the second and later ones stop here. Without this a relay of four would
        // bring its points four times.
        if (rel->membres.size() > 1) {
            // only the relay's first member stands for its swim
            addFeedback(feedbacks, QStringLiteral("Le relais a déjà été pris en compte dans les cotations pour ") +
                                       r.eleve.nom + QStringLiteral(" dans l'équipe ") + nom +
                                       QStringLiteral(" dans ") + competitionEpreuve(r));
            return;
        }
    }

    // raises for an event the kind does not hold
    eNatationNage n = nn_Aucune;
    // True for the enumerator that follows the mixed relay, the relay without a sex: 9 against 8
    // for Elite, 8 against 7 for Promotionnel. Such an entry stays a member of the team but gets
    // no slot and no points.
    bool bHorsRelais = false;
    if (FResultats.isElite()) {
        const eNatationEliteEpreuve e = natationEliteEpreuveToEnum(r.competition.libelle, r.epreuve.libelle);
        bHorsRelais = e > nee_Relais_4x50m_Mixte;
    } else {
        const eNatationPromotionnelEpreuve e =
            natationPromotionnelEpreuveToEnum(r.competition.libelle, r.epreuve.libelle);
        bHorsRelais = e > npe_Relais_4x25m_Mixte;
    }
    if (bHorsRelais)
        addFeedback(feedbacks, QStringLiteral("On ne gère pas ce type de compet/epreuve : ") + competitionEpreuve(r));
    else
        n = natationNageOf(FResultats.isElite(), r.competition.libelle, r.epreuve.libelle);

    bool bMeilleure = false;
    // One stroke can be swum under several competition and event ids, hence the groups inside the
    // slot. Elite checks the plain participants list, Promotionnel goes through the groups.
    if (n != nn_Aucune) {
        TRgNatationElitePromoResultats_Competition &c = competition(n);
        c.participants << &inscription;
        TRgNatationElitePromoResultats_CompetitionParticipants *groupe = nullptr;
        for (const auto &g : c.participants_par_competitions)
            if (g->competition == r.competition.id && g->epreuve == r.epreuve.id)
                groupe = g.get();
        if (!groupe) {
            c.participants_par_competitions.push_back(
                std::make_unique<TRgNatationElitePromoResultats_CompetitionParticipants>());
            groupe = c.participants_par_competitions.back().get();
            groupe->competition = r.competition.id;
            groupe->epreuve = r.epreuve.id;
        }
        groupe->participants << &inscription;

        // A Promotionnel relay has two tries and is compared on the better one: 40 then 55 points
        // count as 55. Elite relays and individual swims are compared on the first try alone.
        const bool bRelaisPromo = r.competition.is_relais && !FResultats.isElite();
        const auto value = [&](const TInscription &i) {
            if (bRelaisPromo)
                return std::max(natationOf(i.data).serie.cotation.points,
                                natationOf(i.data).serie.second_essai.cotation.points);
            return natationOf(i.data).serie.cotation.points;
        };
        // equal points: the later entry becomes the best
        bMeilleure = !c.best || value(*c.best) <= value(inscription);
        // The replaced best moves to the others instead of being dropped, so each scored entry is
        // in exactly one of the two places. With 60, 75 and 70 points in that order, 75 ends as
        // best and the others hold 60 and 70.
        if (bMeilleure) {
            if (c.best)
                others.add(getIdentifiantInscription(*c.best), c.best);
            c.best = &inscription;
        } else
            others.add(getIdentifiantInscription(inscription), &inscription);
    }
    addFeedback(feedbacks,
                QStringLiteral("Ajout ") + r.eleve.nom + QStringLiteral(" dans l'équipe ") + nom +
                    QStringLiteral(" pour ") + competitionEpreuve(r) + QStringLiteral(", ") +
                    (bMeilleure ? QStringLiteral("en tant meilleure cotation") : QStringLiteral("dans les cotations")));
}

// An entry is usable with points or with a nonzero state, so a swim that earned 0 points but
// carries a state still fills its place in the team. Promotionnel relays use the better of their
// two tries.
bool TRgNatationElitePromoResultats_Equipe::havePointsOuEtat(const TInscription &inscription) const
{
    const auto &s = natationOf(inscription.data).serie;
    if (inscription.data.competition.is_relais && !FResultats.isElite())
        return FResultats.getPointsRelais(inscription) > 0 || s.etat != 0;
    return FResultats.getPoints(s.etat, s.cotation.points) > 0 || s.etat != 0;
}

// Decides whether the team can be ranked. The lambda of checks gives at most one error, the first
// found; the relay swimmers are then tested whatever it returned, with one error for each swimmer
// at fault.
bool TRgNatationElitePromoResultats_Equipe::isCorrect(QStringList *feedbacks)
{
    bool bCorrect = true;
    // Shared by the two lambdas: checks fills in the detail and erreur adds it to the message.
    QString sDetail;
    // Reporting an error is also what makes the team incorrect, so no path can do one without the
    // other.
    const auto erreur = [&](const QString &sErreur) {
        bCorrect = false;
        addFeedback(feedbacks, QStringLiteral("Equipe incorrecte : ") + nom + QStringLiteral(" => ") + sErreur +
                                   QStringLiteral(" : ") + sDetail);
    };
    const bool bElite = FResultats.isElite();
    const auto checks = [&]() -> QString {
        // Counts distinct relays by their key, not relay entries: two relays of four swimmers give
        // 2 and pass.
        if (relais.size() > 2)
            return QStringLiteral("Trop de relais");
        for (const TCompetitionCheck &k : COMPETITIONS_CHECK) {
            const char *name = bElite ? k.elite : k.promotionnel;
            if (!name)
                continue;
            const TRgNatationElitePromoResultats_Competition &c = competition(k.nage);
            // Tested first because the code after the loop dereferences the best of both relays; a
            // slot without one must end the checks here.
            if (!c.best)
                sDetail = QStringLiteral("aucune meilleure cotation");
            else if (bElite ? c.participants.isEmpty() : c.minParticipants())
                sDetail = QStringLiteral("aucun participant");
            else if (bElite ? c.participants.size() > 3 : c.maxParticipants())
                sDetail = bElite ? QStringLiteral("trop de participants = ") + QString::number(c.participants.size())
                                 : QStringLiteral("trop de participants");
            else {
                // Emptied for the next row and for the errors after the loop, which carry their
                // own text.
                sDetail.clear();
                continue;
            }
            return QString::fromUtf8(name);
        }
        const QString relaisNL = QString::fromUtf8(bElite ? "Relais 4x50m Nage Libre" : "Relais 4x25m Nage Libre");
        const QString relais4N = QString::fromUtf8(bElite ? "Relais 4x50m 4Nages" : "Relais 4x25m 4Nages");
        // Having an entry is not enough for a relay: it needs points or a state. The same holds
        // for the medley relay below.
        if (!havePointsOuEtat(*competition(nn_RelaisNL).best))
            return relaisNL + QStringLiteral(" - incorrect");
        if (!havePointsOuEtat(*competition(nn_Relais4N).best))
            return relais4N + QStringLiteral(" - incorrect");
        // At least one entry beyond the bests must be usable; the scan stops at the first one
        // found.
        bool bOther = false;
        for (int i = 0; i < others.count() && !bOther; ++i)
            bOther = havePointsOuEtat(*others.object(i));
        if (!bOther)
            return QStringLiteral("Pas assez de cotations pour calculer les 9 cotations");
        // All members' entries are passed, including the relay members that add set aside for
        // scoring, because taking part in a relay counts as a participation too.
        QVector<TInscription *> entries;
        for (const auto &m : membres)
            entries << m.second;
        if (!repartitionListInscriptionsEquipe(entries, 4, nullptr))
            return QStringLiteral("Trop de participation pour un membre de l'equipe");
        return {};
    };
    const QString sErreur = checks();
    if (!sErreur.isEmpty())
        erreur(sErreur);
    // A relay swimmer must also swim an individual event for the team. Runs even after an earlier
    // error, so that the trace shows all swimmers concerned.
    for (const QString &numec : std::as_const(participants.relais))
        if (!participants.individuel.contains(numec))
            erreur(QStringLiteral("Un nageur de relais \"") + numec +
                   QStringLiteral("\" ne participe pas à une compétition individuelle"));
    return bCorrect;
}

// Fills best_cotations with the scoring entries: the best of each stroke, then the relays, then
// the top of the others. It takes entries out of others, so it is meant to run once per team,
// after isCorrect has read that list and before getIdentifiant.
void TRgNatationElitePromoResultats_Equipe::CheckBestCotations(QStringList *feedbacks)
{
    const bool bElite = FResultats.isElite();
    best_cotations.clear();
    // Duplicates are accepted so that two entries with the same key both count; otherwise the size
    // test below could refuse a complete team.
    TSortedStringList<TInscription *> travail{TDuplicates::Accept};
    // Elite needs the sorted bests only for the count and uses a local list; Promotionnel keeps
    // them in the team.
    TSortedStringList<TInscription *> &bests = bElite ? travail : all_bests_cotations;
    const QVector<eNatationNage> nages =
        bElite ? QVector<eNatationNage>(std::begin(BESTS_ELITE), std::end(BESTS_ELITE))
               : QVector<eNatationNage>(std::begin(BESTS_PROMOTIONNEL), std::end(BESTS_PROMOTIONNEL));
    for (eNatationNage n : std::as_const(nages))
        if (TInscription *best = competition(n).best)
            bests.add(getIdentifiantInscription(*best), best);
    // Fewer bests than strokes means that a stroke has no entry. Leaving here keeps best_cotations
    // empty, and it also guarantees that no best is null in the loop that fills it.
    if (bests.count() < nages.size()) {
        addFeedback(feedbacks, QStringLiteral("CheckBestCotations : erreur, pas assez de cotations pour ") + nom);
        return;
    }
    TInscription *relaisNL = competition(nn_RelaisNL).best;
    TInscription *relais4N = competition(nn_Relais4N).best;
    // Promotionnel demands both relays, each with points or a state, and otherwise scores nothing.
    // Elite goes on and just passes over a relay that is absent.
    if (!bElite && !(relaisNL && relais4N && havePointsOuEtat(*relaisNL) && havePointsOuEtat(*relais4N))) {
        addFeedback(feedbacks, QStringLiteral("CheckBestCotations : erreur, relais incorrect ") + nom);
        return;
    }
    // Filled in stroke order, not by points; the trace numbers c0, c1 and so on follow this order,
    // and getIdentifiant does its own sorting.
    for (eNatationNage n : std::as_const(nages))
        best_cotations.append({getIdentifiantInscription(*competition(n).best), competition(n).best});
    for (TInscription *r : {relaisNL, relais4N})
        if (r)
            best_cotations.append({getIdentifiantInscription(*r), r});
    // Takes the head of the others at each turn, which is the highest because their keys start
    // with 999 minus the points. For Elite, others of 70, 60 and 40 points give 70 and 60 to the
    // team and leave 40. A shorter list simply gives fewer.
    for (int i = 0, nAutres = bElite ? 2 : 3; i < nAutres && others.count() > 0; ++i) {
        TInscription *other = others.object(0);
        if (!isBest(other))
            best_cotations.append({others.at(0), other});
        // The entry must leave the list, since getIdentifiant skips whatever is still among the
        // others; it also brings the next one to index 0.
        others.removeAt(0);
    }
    for (int i = 0; i < best_cotations.size(); ++i) {
        TInscription *e = best_cotations[i].second;
        const rInscription &r = e->data;
        addFeedback(feedbacks, QStringLiteral("   c") + QString::number(i) + QStringLiteral(" : ") +
                                   e->getEleveDescription() + QStringLiteral(", ") + r.competition.libelle +
                                   QStringLiteral(" / ") + r.epreuve.libelle + QStringLiteral(" = ") +
                                   QString::number(natationOf(r).serie.cotation.points) + QStringLiteral(" pts") +
                                   (r.competition.is_relais ? QStringLiteral(" **** RELAIS ****") : QString()));
        // Lowers the flag that calculateResultats_Individuels raised, so running the individual
        // pass after the teams would undo it.
        e->export_json.resultat_individuel = false;
        if (bElite)
            addFeedback(feedbacks, QStringLiteral("Resultat equipe #1 : ") + competitionEpreuve(r) +
                                       QStringLiteral(" : ") + r.eleve.nom);
    }
    // Entries left over after the scoring ones lose their individual flag as well, though they
    // bring the team no points.
    for (int i = 0; i < others.count(); ++i) {
        TInscription *e = others.object(i);
        e->export_json.resultat_individuel = false;
        if (bElite)
            addFeedback(feedbacks, QStringLiteral("Resultat equipe #2 : ") + competitionEpreuve(e->data) +
                                       QStringLiteral(" : ") + e->data.eleve.nom);
    }
}

// Builds the ranking key and, on the way, stores the team's total, which the caller's trace reads.
// Numbers are subtracted from a constant and padded, so ascending text order means best first: by
// total, then relay points, then the individual scores from the highest down, then id. A total of
// 575 with 155 relay points starts with 1425, then 45.
QString TRgNatationElitePromoResultats_Equipe::getIdentifiant()
{
    int nTotal = 0;
    int nRelais = 0;
    // Two swims worth the same points must both stay in the key, hence the accepted duplicates.
    TSortedStringList<> individuels{TDuplicates::Accept};
    for (const auto &[key, e] : std::as_const(best_cotations)) {
        // An entry still among the others does not score, even if it is listed as a best.
        if (isOthers(e))
            continue;
        const auto &s = natationOf(e->data).serie;
        if (e->data.competition.is_relais) {
            // A relay whose make-up is not correct brings 1 point instead of its own, to the total
            // and to the relay tie-break alike.
            const int n = FResultats.isRelaisCorrect(*e) ? FResultats.getPointsRelais(*e) : 1;
            nRelais += n;
            nTotal += n;
        } else {
            const int n = FResultats.getPoints(s.etat, s.cotation.points);
            // Sorted as 100 minus the points, so 95 points come before 80 and ties are settled on
            // the strongest swims first.
            individuels.add(leadPrefixeIntChar(100 - n, 3));
            nTotal += n;
        }
    }
    // The bonus raises the total but not the relay points or the individual scores, so it has no
    // part in the tie-breaks. It must be added before the total is stored.
    if (bonus.flag_bonus == 1)
        nTotal += bonus.points;
    total = nTotal;
    QString key = leadPrefixeIntChar(2000 - total, 5) + QLatin1Char(';') + leadPrefixeIntChar(200 - nRelais, 5);
    for (int i = 0; i < individuels.count(); ++i)
        key += QLatin1Char(';') + individuels.at(i);
    return key + QLatin1Char(';') + leadPrefixeIntChar(id, 8) + QLatin1Char(';') + nom;
}

// Compares addresses: it looks for the same entry object, not for one with equal contents.
bool TRgNatationElitePromoResultats_Equipe::isBest(const TInscription *item) const
{
    for (const auto &b : best_cotations)
        if (b.second == item)
            return true;
    return false;
}

// Same test by address, on the entries that have not been taken into the scoring ones.
bool TRgNatationElitePromoResultats_Equipe::isOthers(const TInscription *item) const
{
    for (int i = 0; i < others.count(); ++i)
        if (others.object(i) == item)
            return true;
    return false;
}

QString TRgNatationElitePromoResultats_Equipe::getMembresStr() const
{
    // each name once (compared whole: one name inside another is another swimmer)
    QSet<QString> seen;
    // Holds the names in the order of membres; the set beside it only tells which ones were seen,
    // as a QSet has no order of its own.
    QStringList parts;
    for (const auto &m : membres) {
        const QString text = m.second->getEleveDescription() + QStringLiteral(" (") +
                             (m.second->isFeminine() ? QLatin1Char('F') : QLatin1Char('H')) + QLatin1Char(')');
        if (seen.contains(text))
            continue;
        seen.insert(text);
        parts << text;
    }
    return parts.join(QLatin1Char(' '));
}

// ---------------------------------------------------------------- sub-championship

TRgNatationElitePromoResultats_Equipe *TRgNatationElitePromoResultats_SousChampionnat::findEquipe(qint32 nId,
                                                                                                  bool bAuto) const
{
    // The id alone is not enough: automatic teams are numbered from 1 and may carry the same
    // number as a formed team.
    for (const auto &c : equipes.calculs)
        if (c.second->id == nId && c.second->is_auto == bAuto)
            return c.second.get();
    return nullptr;
}

// Adds an entry to its formed team, created at the first entry that names it. An entry without a
// team id is traced and ignored.
void TRgNatationElitePromoResultats_SousChampionnat::addEquipe(TInscription &inscription, QStringList *feedbacks)
{
    const rInscription &r = inscription.data;
    if (isEmptyIntValue(r.equipe.id)) {
        addFeedback(feedbacks, QStringLiteral("Pas d'équipe pour : ") + r.eleve.nom + QStringLiteral(", ") +
                                   competitionEpreuve(r));
        return;
    }
    TRgNatationElitePromoResultats_Equipe *equipe = findEquipe(r.equipe.id, false);
    if (!equipe) {
        // School and association are those of the first entry received; entries added later leave
        // them as they are.
        auto e = std::make_unique<TRgNatationElitePromoResultats_Equipe>(FResultats);
        e->id = r.equipe.id;
        e->nom = r.equipe.nom;
        e->tessor_id = r.equipe.tessor_id;
        e->etablissement.numec = r.eleve.etablissement.numec;
        e->association.nom = r.eleve.association.nom;
        e->association.ville = r.eleve.association.ville;
        const recEquipeBonus b = FResultats.bonusEquipe(r.structure.numec, r.equipe.id);
        e->bonus.flag_bonus = b.flag_bonus;
        // A bonus is granted only with the flag at 1. A value of 0 then means that the team has
        // none of its own, so the championship's jury bonus applies and is marked as such: a value
        // of 15 gives 15, a value of 0 gives bonusJury().
        if (b.flag_bonus == 1) {
            if (b.valeur != 0)
                e->bonus.points = b.valeur;
            else {
                e->bonus.points = FResultats.bonusJury();
                e->bonus.championnat = true;
            }
        }
        // The raw pointer is taken before ownership moves into the list and stays valid there, so
        // the entry can be added through it below.
        equipe = e.get();
        // The prefix "F" keeps formed teams apart from automatic ones ("A") that have the same
        // number.
        equipes.calculs.emplace_back(QStringLiteral("F") + leadSuffixeIntChar(e->id, 10), std::move(e));
    }
    equipe->add(inscription, feedbacks);
}

// Same find-or-create as addEquipe, but the caller gives the number and no bonus is looked up. The
// number is returned unchanged.
qint32 TRgNatationElitePromoResultats_SousChampionnat::addEquipeAuto(TInscription &inscription, qint32 iIndexEquipe,
                                                                     QStringList *feedbacks)
{
    const rInscription &r = inscription.data;
    TRgNatationElitePromoResultats_Equipe *equipe = findEquipe(iIndexEquipe, true);
    if (!equipe) {
        auto e = std::make_unique<TRgNatationElitePromoResultats_Equipe>(FResultats);
        e->id = iIndexEquipe;
        // Only the part before the number is cut to 32 characters, so the number always shows in
        // full: sigle "ABC" and index 3 give "ABC_A3".
        e->nom = (r.eleve.association.sigle + QStringLiteral("_A")).left(32) + QString::number(iIndexEquipe);
        e->is_auto = true;
        e->etablissement.numec = r.eleve.etablissement.numec;
        e->association.nom = r.eleve.association.nom;
        e->association.ville = r.eleve.association.ville;
        equipe = e.get();
        equipes.calculs.emplace_back(QStringLiteral("A") + leadSuffixeIntChar(iIndexEquipe, 10), std::move(e));
    }
    equipe->add(inscription, feedbacks);
    return iIndexEquipe;
}

// Splits the teams into ranked and incorrect ones, then numbers the ranked. Both lists hold plain
// pointers; calculs keeps ownership.
void TRgNatationElitePromoResultats_SousChampionnat::checkEquipes(QStringList *feedbacks)
{
    const QChar dq = QLatin1Char('"');
    addFeedback(feedbacks, QStringLiteral("Sous-championnat : ") + dq + nom + dq);
    equipes.triees.clear();
    equipes.incorrectes.clear();
    for (auto &[key, equipe] : equipes.calculs) {
        if (!equipe->isCorrect(feedbacks)) {
            // The team's key follows its name, so two teams of the same name keep distinct
            // entries. An incorrect team gets no place.
            equipes.incorrectes.add(equipe->nom + QLatin1Char(';') + key, equipe.get());
            continue;
        }
        addFeedback(feedbacks, QStringLiteral("Equipe ") + dq + equipe->nom + dq + QStringLiteral(" est correcte"));
        // Must come before getIdentifiant, which adds up the entries picked here; the other way
        // round the total would lack them.
        equipe->CheckBestCotations(feedbacks);
        equipes.triees.add(equipe->getIdentifiant(), equipe.get());
    }
    for (int i = 0; i < equipes.triees.count(); ++i) {
        TRgNatationElitePromoResultats_Equipe *equipe = equipes.triees.object(i);
        // The place is the position in the sorted list. Equal totals do not share a place, because
        // the rest of the key separates the teams.
        equipe->place = i + 1;
        addFeedback(feedbacks, QStringLiteral("Classement équipe ") + dq + equipe->nom + dq + QLatin1Char(' ') +
                                   QString::number(equipe->total) + QStringLiteral(" pts, place = ") +
                                   QString::number(equipe->place) + QStringLiteral(" : ") + equipes.triees.at(i));
    }
}

// ---------------------------------------------------------------- computation

TRgNatationElitePromoResultats::TRgNatationElitePromoResultats(eNatationResultatsKind kind) : FKind(kind) {}

TRgNatationElitePromoResultats::~TRgNatationElitePromoResultats() = default;

// Turns a state and raw points into the points that count under the rules of the kind. The choice
// of a best entry in add compares the raw points instead.
int TRgNatationElitePromoResultats::getPoints(int nEtat, int nPoints) const
{
    return isElite() ? natationElite_getPoints(nEtat, nPoints) : natationPromotionnel_getPoints(nEtat, nPoints);
}

// For Promotionnel each try is converted with its own state before the better one is kept, so a
// state on one try does not affect the other. Elite has a single try to consider.
int TRgNatationElitePromoResultats::getPointsRelais(const TInscription &inscription) const
{
    const auto &s = natationOf(inscription.data).serie;
    const int n = getPoints(s.etat, s.cotation.points);
    if (isElite())
        return n;
    return std::max(n, getPoints(s.second_essai.etat, s.second_essai.cotation.points));
}

// Bonuses are read once per structure and then served from the hash for all its teams. A team
// without one gets a default-constructed record. calculateResultats_Equipes empties the hash at
// its start.
recEquipeBonus TRgNatationElitePromoResultats::bonusEquipe(const QString &sStructureNumec, int nEquipeId)
{
    auto found = FBonusEquipes.constFind(sStructureNumec);
    if (found == FBonusEquipes.constEnd())
        found = FBonusEquipes.insert(sStructureNumec,
                                     getBonusEquipes(sStructureNumec, igCurrentChampionnat.data.identifiant));
    return found->value(nEquipeId);
}

// Tests whether the value was read, not the value itself, so a bonus of 0 is not fetched again.
int TRgNatationElitePromoResultats::bonusJury()
{
    if (!FBonusJury)
        FBonusJury = igCurrentChampionnat.getParamValeurBonusJuryEquipe();
    return *FBonusJury;
}

// Loads the event parameters at the first need and keeps them; unlike the bonuses, they are not
// read again for a new computation.
void TRgNatationElitePromoResultats::initialiseParametres()
{
    if (FParametres)
        return;
    FParametres = std::make_unique<TEpreuvesParametres>();
    FParametres->initialiseCurrentChampionnat();
}

// Checks a relay's make-up against the member bounds of its event. The answer is kept by relay, so
// the entries of its four swimmers cost one check.
bool TRgNatationElitePromoResultats::relaisStatus(const TInscriptions &iInscriptions, const TInscription &itm)
{
    const rInscription &r = itm.data;
    const QString key = relaisKey(r);
    const auto found = FRelaisCorrects.constFind(key);
    if (found != FRelaisCorrects.constEnd())
        return *found;
    initialiseParametres();
    const TEpreuvesParametresCompetition *p = FParametres->getCompetition(r.competition.id, r.epreuve.id);
    const bool bCorrect =
        TRgRelais::isCorrectStatus(&iInscriptions, r.competition.id, r.relais.id, p->parametres.relais.max,
                                   p->parametres.relais.min, r.epreuve.libelle, r.competition.libelle, r.epreuve.id);
    FRelaisCorrects.insert(key, bCorrect);
    return bCorrect;
}

// An entry outside relays passes at once, and a status already recorded on the entry wins over a
// new check. For an undefined status the list of entries is needed, which the calculation methods
// store; without it, or without a relay id, the answer is false.
bool TRgNatationElitePromoResultats::isRelaisCorrect(const TInscription &inscription)
{
    const rInscription &r = inscription.data;
    if (!r.competition.is_relais)
        return true;
    if (r.relais.is_correct_relais != RELAIS_INDEFINI)
        return r.relais.is_correct_relais == RELAIS_CORRECT;
    // never checked: checked now with the event's member bounds
    return FInscriptions && r.relais.id > 0 && relaisStatus(*FInscriptions, inscription);
}

// A relay that fails its check gets 99 in place of its own state. As that is nonzero, isCorrectItm
// keeps such a relay rather than dropping it for want of a time.
int TRgNatationElitePromoResultats::getEtat(const TInscriptions &iInscriptions, const TInscription &itm, bool)
{
    const rInscription &r = itm.data;
    if (r.competition.is_relais && r.relais.id > 0 && !relaisStatus(iInscriptions, itm))
        return 99;
    return natationOf(r).serie.etat;
}

// An entry takes part in the results if it is active and has either a time or a state. The state
// is asked for only when there is no time, which spares the relay check for the entries that were
// swum.
bool TRgNatationElitePromoResultats::isCorrectItm(const TInscriptions &iInscriptions, const TInscription &itm,
                                                  bool bEquipe, QStringList *)
{
    return itm.data.flag_actif == INSCRIPTION_ETAT_ACTIVE &&
           (natationOf(itm.data).serie.perf > 0 || getEtat(iInscriptions, itm, bEquipe) != 0);
}

// Builds an index of all entries for a single question. In a loop, build the index once and call
// the other overload, as calculateResultats_Equipes does.
bool TRgNatationElitePromoResultats::isCorrectItmEquipeAuto(const TInscriptions &iInscriptions, const TInscription &itm)
{
    const TRgNatationInscriptionsIndex index(iInscriptions);
    return isCorrectItmEquipeAuto(index, itm);
}

// A relay entry qualifies for an automatic team only if all the relay's swimmers do: one who fails
// excludes the entries of the others as well.
bool TRgNatationElitePromoResultats::isCorrectItmEquipeAuto(const TRgNatationInscriptionsIndex &index,
                                                            const TInscription &itm)
{
    const rInscription &r = itm.data;
    if (!index.isCorrect(r.eleve.numec_eleve))
        return false;
    if (!r.competition.is_relais)
        return true;
    // The entry's own student was tested above and is skipped.
    for (const QString &numec : index.relaisNumecMembres(r.relais.id, r.competition.id, r.epreuve.id))
        if (numec != r.eleve.numec_eleve && !index.isCorrect(numec))
            return false;
    return true;
}

bool TRgNatationElitePromoResultats::haveEquipesIncorrectes() const
{
    for (const auto &s : sous_championnats)
        if (!s->equipes.incorrectes.isEmpty())
            return true;
    return false;
}

// Finds by id or creates; the name serves only on creation, so the first caller's name stays.
// Creation order is also the order in which calculateResultats_Equipes checks them.
TRgNatationElitePromoResultats_SousChampionnat *TRgNatationElitePromoResultats::getSousChampionnat(qint32 nId,
                                                                                                   const QString &sNom)
{
    for (const auto &s : sous_championnats)
        if (s->id == nId)
            return s.get();
    sous_championnats.push_back(std::make_unique<TRgNatationElitePromoResultats_SousChampionnat>(*this));
    sous_championnats.back()->id = nId;
    sous_championnats.back()->nom = sNom;
    return sous_championnats.back().get();
}

// Individual results come first because they set resultat_individuel to true on the entries, and
// the teams then set it back to false on those they use.
void TRgNatationElitePromoResultats::calculateResultats(TInscriptions &iInscriptions, QStringList *feedbacks)
{
    FInscriptions = &iInscriptions;
    calculateResultats_Individuels(iInscriptions, feedbacks);
    const QString sEquipe = igCurrentChampionnat.getParamTypeEquipe();
    if (sEquipe != CHP_PARAM_EQUIPE_NONE)
        calculateResultats_Equipes(iInscriptions, sEquipe, feedbacks);
}

void TRgNatationElitePromoResultats::calculateResultats_Individuels(TInscriptions &iInscriptions,
                                                                    QStringList *feedbacks)
{
    // isRelaisCorrect reads this pointer when a relay's status is undefined, so each public
    // calculation sets it for itself.
    FInscriptions = &iInscriptions;
    const bool bElite = isElite();
    if (bElite)
        addFeedback(feedbacks, QStringLiteral("calculateResultats_Individuels -----------------------------------"));
    initialiseParametres();
    for (int i = 0; i < iInscriptions.count(); ++i) {
        TInscription &itm = *iInscriptions.item(i);
        const rInscription &r = itm.data;
        if (!isCorrectItm(iInscriptions, itm, false, feedbacks)) {
            if (bElite && r.competition.is_relais)
                addFeedback(feedbacks, QStringLiteral("INDIVIDUEL : RELAIS : PERF : Pas de performance ou etat : ") +
                                           r.relais.nom + QStringLiteral(", ") + competitionEpreuve(r));
            else
                addFeedback(feedbacks, QStringLiteral("INDIVIDUEL : PERF : Pas de performance ou etat : ") +
                                           r.eleve.nom + QStringLiteral(", ") + competitionEpreuve(r));
            continue;
        }
        const QString key = QStringLiteral("%1|%2").arg(r.competition.id).arg(r.epreuve.id);
        // QHash::value gives a null pointer for an unknown key, which is the sign to create the
        // group. The vector owns the groups and the hash only points to them.
        TRgNatationElitePromoResultats_IndividuelCompetition *c = FIndividuelsIndex.value(key);
        if (!c) {
            individuels.push_back(std::make_unique<TRgNatationElitePromoResultats_IndividuelCompetition>());
            c = individuels.back().get();
            c->is_relais = r.competition.is_relais;
            c->competition.id = r.competition.id;
            c->competition.nom = r.competition.libelle;
            c->epreuve.id = r.epreuve.id;
            c->epreuve.nom = r.epreuve.libelle;
            FIndividuelsIndex.insert(key, c);
        }
        itm.export_json.resultat_individuel = true;
        // Each swimmer of a relay is listed as a participant, while the relay's id goes in once.
        c->participants.append({itm.getSortIdentifiant(), &itm});
        if (r.competition.is_relais && r.relais.id > 0 && !c->relais.contains(QString::number(r.relais.id)))
            c->relais << QString::number(r.relais.id);
    }
    // What follows only writes traces, and for Elite alone.
    if (!bElite || !feedbacks)
        return;
    for (const auto &c : individuels) {
        addFeedback(feedbacks, c->competition.nom + QStringLiteral(" / ") + c->epreuve.nom);
        if (!c->is_relais)
            continue;
        addFeedback(feedbacks, QStringLiteral("  RELAIS"));
        for (const QString &id : std::as_const(c->relais))
            addFeedback(feedbacks, QStringLiteral("  -") + id);
    }
}

// Sorts the entries into formed and automatic candidates, builds both sorts of teams, then ranks
// them. Sub-championships are created during the first loop, so they all exist when the automatic
// dispatch receives their list.
void TRgNatationElitePromoResultats::calculateResultats_Equipes(TInscriptions &iInscriptions, const QString &sEquipe,
                                                                QStringList *feedbacks)
{
    FInscriptions = &iInscriptions;
    // each computation reads the bonuses as they stand
    FBonusEquipes.clear();
    FBonusJury.reset();
    addFeedback(feedbacks, QStringLiteral("Calcul des résultats en équipes"));
    initialiseParametres();
    // The combined setting turns both flags on, so an entry's own team id then decides where it
    // goes.
    const bool bAuto = sEquipe == CHP_PARAM_EQUIPE_AUTO || sEquipe == CHP_PARAM_EQUIPE_FORMEE_ET_AUTO;
    const bool bFormee = sEquipe == CHP_PARAM_EQUIPE_FORMEE || sEquipe == CHP_PARAM_EQUIPE_FORMEE_ET_AUTO;
    // the entry counts of every student, read once for all the candidates
    std::unique_ptr<TRgNatationInscriptionsIndex> index;
    // The index is built at the first candidate, so a championship with formed teams alone does
    // not pay for it.
    const auto autoCorrect = [&](const TInscription &itm) {
        if (!index)
            index = std::make_unique<TRgNatationInscriptionsIndex>(iInscriptions);
        return isCorrectItmEquipeAuto(*index, itm);
    };
    QVector<TInscription *> formees;
    QVector<TInscription *> autos;
    int nDernier = EMPTY_INT_ID;
    for (int i = 0; i < iInscriptions.count(); ++i) {
        TInscription &itm = *iInscriptions.item(i);
        const rInscription &r = itm.data;
        if (!isCorrectItm(iInscriptions, itm, true, feedbacks)) {
            addFeedback(feedbacks, QStringLiteral("EQUIPE : CHAMPIONNAT : Pas de performance/ni  d'état pour : ") +
                                       r.eleve.nom + QStringLiteral(", ") + competitionEpreuve(r));
            continue;
        }
        const bool bSousChampionnat = !isEmptyIntValue(r.sous_championnat.id);
        // Entries of the same sub-championship often follow one another; remembering the last id
        // saves a search for each. The empty id is a good start value, as the test before it
        // excludes empty ids.
        if (bSousChampionnat && r.sous_championnat.id != nDernier) {
            getSousChampionnat(r.sous_championnat.id, r.sous_championnat.nom);
            nDernier = r.sous_championnat.id;
        }
        // Without a sub-championship an entry can only join an automatic team, which the dispatch
        // will place; if the setting has none, it is traced and dropped.
        if (!bSousChampionnat) {
            if (bAuto) {
                if (autoCorrect(itm))
                    autos << &itm;
            } else
                addFeedback(feedbacks, QStringLiteral("EQUIPE : CHAMPIONNAT : Pas de sous championnat pour : ") +
                                           r.eleve.nom + QStringLiteral(", ") + competitionEpreuve(r));
        } else if (isEmptyIntValue(r.equipe.id)) {
            // Has a sub-championship but no team: a candidate for automatic teams, and otherwise
            // left out. In the branches below, an entry with a team goes to that team when formed
            // teams are in use; under the purely automatic setting its team is ignored and it
            // becomes a candidate.
            if (bAuto && autoCorrect(itm))
                autos << &itm;
        } else if (bFormee)
            formees << &itm;
        else if (sEquipe == CHP_PARAM_EQUIPE_AUTO && autoCorrect(itm))
            autos << &itm;
    }
    // Formed teams are filled after the loop, in entry order.
    for (TInscription *itm : std::as_const(formees))
        getSousChampionnat(itm->data.sous_championnat.id, itm->data.sous_championnat.nom)->addEquipe(*itm, feedbacks);

    equipesAutomatiques(autos, feedbacks);

    // Runs once both sorts of teams are complete, because formed and automatic teams share one
    // ranking and a team's scoring entries are picked only once.
    for (const auto &s : sous_championnats)
        s->checkEquipes(feedbacks);
}

// Lets the manager of the kind share the candidates out, then copies its teams into the
// sub-championships. The teams keep pointers to the caller's entries, so nothing depends on the
// manager after it is destroyed here.
void TRgNatationElitePromoResultats::equipesAutomatiques(const QVector<TInscription *> &autos, QStringList *feedbacks)
{
    addFeedback(feedbacks, QStringLiteral("GESTION DES EQUIPES AUTOMATIQUES"));
    std::unique_ptr<TManagerNatationEquipeAutoBase> manager =
        createManagerNatationEquipeAuto(isElite() ? cs_NatationElite : cs_NatationPromotionnel);
    std::vector<recNatationSousChampionnat> sousChampionnats;
    for (const auto &s : sous_championnats)
        sousChampionnats.push_back({s->id, s->nom});
    manager->dispatche(autos, sousChampionnats, feedbacks);
    // Runs across all associations and sub-championships without restarting, so no two automatic
    // teams of the computation get the same number.
    qint32 nCompteur = 1;
    for (int a = 0; a < manager->countAssociations(); ++a) {
        for (int e = 0; e < manager->countEquipes(a); ++e) {
            const TNatationCheckEquipe &equipe = manager->equipe(a, e);
            addFeedback(feedbacks,
                        QStringLiteral("GESTION DES EQUIPES AUTOMATIQUES : ") + manager->associationSigle(a));
            // Normally finds an existing sub-championship; an id that is not yet known gets a new
            // one with a name made from it, such as "sous_championnat_7".
            TRgNatationElitePromoResultats_SousChampionnat *s =
                getSousChampionnat(equipe.sous_championnat,
                                   QStringLiteral("sous_championnat_") + QString::number(equipe.sous_championnat));
            addFeedback(feedbacks, QStringLiteral("GESTION DES EQUIPES AUTOMATIQUES : Sous-Championnat : ") +
                                       QString::number(s->id) + QStringLiteral(" : A_") + QString::number(nCompteur));
            // Relays go in before the individual swims. Within a list the order matters to add: a
            // relay's first member scores for it, and of two equal swims the later one becomes the
            // best.
            for (const QVector<TInscription *> *list :
                 {&equipe.relais.rNageLibre, &equipe.relais.r4Nages, &equipe.individuel.vPapillon,
                  &equipe.individuel.vDos, &equipe.individuel.vBrasse, &equipe.individuel.vNage_Libre,
                  &equipe.individuel.v4_Nages, &equipe.individuel.v200_Open})
                for (TInscription *inscription : *list)
                    s->addEquipeAuto(*inscription, nCompteur, feedbacks);
            ++nCompteur;
        }
    }
    manager->feedbackEquipes(feedbacks);
}

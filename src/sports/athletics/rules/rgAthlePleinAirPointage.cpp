/*
 * Judges whether a set of outdoor performances and a relay form a valid team scoring, and explains
 * a refusal in French. The constructor turns the pointers it receives into compact records with
 * event, family, label group and member index already resolved, and takes from the relay the
 * sub-championship that counts. A judgement tallies the positions it is given, runs the event,
 * member and relay checks on those tallies, then merges the three verdicts. The member tallies
 * live in mutable vectors shared by successive judgements, so they are cleared at the end and
 * calls on one object must not overlap.
 */
#include "sports/athletics/rules/rgAthlePleinAirPointage.h"

#include "model/uChampionnats.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirCheckEquipes.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"

#include <QHash>

namespace {

// Slot 5 follows the five group indexes 0 to 4 in a member's six counters. It also takes cotations
// whose label gives no group, so it can exceed the sum of the other five.
constexpr int TOTAL = 5; // the member's count of every group
constexpr int SANS_SOUS_CHAMPIONNAT = -9999;

// Indexed by group minus GROUPE_VITESSE, so the order must stay that of the enum: vitesse, haies,
// distance.
const char *const kGroupesCourse[] = {"vitesse", "haies", "distance"};

struct TEpreuveConcours {
    enumAthlePleinAirEpreuve epreuve;
    const char *nom;
    const char *absente;
};
const TEpreuveConcours kSauts[] = {
    {apae_longueur, "longueur", "    - Aucune cotation pour l'épreuve de longueur"},
    {apae_hauteur, "hauteur", "    - Aucune cotation dans l'épreuve de hauteur"},
    {apae_triplesaut, "triple sauts", "    - Aucune cotation dans l'épreuve de triple sauts"},
    {apae_perche, "perche", "    - Aucune cotation dans l'épreuve de perche"},
};
const TEpreuveConcours kLancers[] = {
    {apae_poids, "poids", "    - Aucune cotation pour l'épreuve de poids"},
    {apae_marteau, "marteau", "    - Aucune cotation dans l'épreuve de marteau"},
    {apae_disque, "disque", "    - Aucune cotation dans l'épreuve de triple disque"},
    {apae_javelot, "javelot", "    - Aucune cotation dans l'épreuve de javelot"},
};

void setDescription(QString *description, const QString &text)
{
    if (description)
        *description = text;
}

// Steps of one field-event family: too many in an event, too few events, the family's total.
int checkConcours(const std::array<int, 24> &epreuves, const TEpreuveConcours (&liste)[4], const char *famille,
                  int nMin, int nMax, QString *description)
{
    QString trop;
    int distinctes = 0, total = 0;
    for (const TEpreuveConcours &e : liste) {
        const int n = epreuves[size_t(e.epreuve)];
        total += n;
        // Counts the events used, not the performances: 3 in longueur and 2 in perche give
        // distinctes = 2 and total = 5.
        distinctes += n > 0;
        if (n > TAthlePleinAirCheckEquipes::getCotationsEpreuvesMax())
            trop += QString::fromUtf8(e.nom) + QLatin1Char(' ');
    }
    const QString nom = QString::fromUtf8(famille);
    if (!trop.isEmpty()) {
        setDescription(description,
                       nom + QStringLiteral(" (") + trop + QStringLiteral(") : trop de cotations dans les épreuves"));
        return tp_Incorrecte;
    }
    // Tested before the total, so a family with a single event is reported incomplete even when
    // its total is out of range too. The path without a description in checkGroupeEpreuve tests in
    // the same order, and both must change together to give the same verdict.
    if (distinctes < 2) {
        if (description) {
            QString s = nom + QStringLiteral(" : le nombre d'épreuves différentes (") + QString::number(distinctes) +
                        QStringLiteral(", minimum = 2) n'est pas suffisant avec les cotations du groupe");
            for (const TEpreuveConcours &e : liste)
                if (epreuves[size_t(e.epreuve)] == 0)
                    s += QStringLiteral("\r\n") + QString::fromUtf8(e.absente);
            *description = s;
        }
        return tp_Incomplete;
    }
    if (total < nMin || total > nMax) {
        setDescription(description, nom + QStringLiteral(" : le nombre de cotations (") + QString::number(total) +
                                        QStringLiteral(") dans le groupe n'est pas correct !"));
        return tp_Incorrecte;
    }
    return tp_Correct;
}

} // namespace

TAthlePleinAirPointage::TAthlePleinAirPointage(
    const std::vector<const TRgAthlePleinAirResultatIndividuelCompetitionParticipant *> &cotations,
    const TRgAthlePleinAirResultatIndividuelCompetitionRelais *relais, bool bBM)
    : FBM(bBM), FGroupeMin(TAthlePleinAirCheckEquipes::getCotationsGroupeMin()),
      FGroupeMax(TAthlePleinAirCheckEquipes::getCotationsGroupeMax())
{
    // Students are matched by numec, so one who appears in the relay and in several cotations has
    // one entry and one set of counters.
    QHash<QString, int> membres;
    const auto membre = [&](const TRgAthlePleinAirResultatIndividuelCompetitionParticipant &p) {
        const auto it = membres.constFind(p.eleve.numec);
        if (it != membres.constEnd())
            return it.value();
        FMembres.push_back({p.eleve.numec, p.eleve.nom, p.eleve.prenom});
        membres.insert(p.eleve.numec, int(FMembres.size()) - 1);
        return int(FMembres.size()) - 1;
    };
    // the relay's sub-championship: the one its members share, as they come
    int ssChp = SANS_SOUS_CHAMPIONNAT;
    // The relay's members are entered first and in their order. Ids 5, 5, 5 leave ssChp at 5; ids
    // 5, 5, 8 put it back to SANS_SOUS_CHAMPIONNAT, as does an id of 0 after a 5.
    if (relais)
        for (const auto &[cle, m] : relais->membres) {
            FRelaisMembres.push_back(membre(*m));
            const int id = m->sous_championnat_p.calcul_equipe.id;
            if (ssChp == SANS_SOUS_CHAMPIONNAT) {
                if (id > 0)
                    ssChp = id;
            } else if (id <= 0 || id != ssChp) {
                ssChp = SANS_SOUS_CHAMPIONNAT;
            }
        }
    FCotations.reserve(cotations.size());
    for (const auto *p : cotations) {
        TCotation c;
        c.membre = membre(*p);
        c.points = p->performance.points;
        // When ssChp is still -9999, as it is without a relay, a cotation counts only if its own
        // id is -9999 too.
        c.compte = p->sous_championnat_p.calcul_equipe.id == ssChp;
        const enumAthlePleinAirEpreuve e =
            TRgAthlePleinAir::getEpreuve(p->performance.competition.nom, p->performance.epreuve.nom);
        // The tests rely on the order of the enum: sprints, distance, hurdles, jumps, throws, with
        // apae_marteau as the last counted event. That value must stay under 24, the size of the
        // event tally. A later event keeps epreuve and famille at -1 and enters no family check.
        if (e <= apae_marteau) {
            c.epreuve = e;
            if (e <= apae_400m)
                c.famille = GROUPE_VITESSE;
            else if (e <= apae_3000m)
                c.famille = GROUPE_DISTANCE;
            else if (e <= apae_400mh)
                c.famille = GROUPE_HAIES;
            else
                c.famille = e <= apae_perche ? GROUPE_SAUTS : GROUPE_LANCERS;
        }
        // The label decides what the member limits count, the event decides what the family checks
        // count; the two are read from different fields of the performance.
        switch (TRgAthlePleinAir::getGroupe(p->performance.groupe)) {
        case apag_Sauts:
            c.groupe = GROUPE_SAUTS;
            break;
        case apag_Lancers:
            c.groupe = GROUPE_LANCERS;
            break;
        case apag_Vitesse:
            c.groupe = GROUPE_VITESSE;
            break;
        case apag_Haies:
            c.groupe = GROUPE_HAIES;
            break;
        case apag_Distance:
            c.groupe = GROUPE_DISTANCE;
            break;
        default:
            break;
        }
        FCotations.push_back(c);
    }
    // resize leaves the new counters at zero, which status() takes for granted when it meets a
    // member. The reserve lets FOrdreMembres grow to one entry per member without allocating.
    FParGroupe.resize(FMembres.size());
    FOrdreMembres.reserve(FMembres.size());
}

// positions must hold n indexes from 0 to count() - 1. With a null description the checks skip
// composing their variable texts, which keeps repeated trials cheap.
eTypePointage TAthlePleinAirPointage::status(const int *positions, int n, QString *description) const
{
    if (description)
        description->clear();
    // This counts positions before the sub-championship filter, so ten positions pass here even if
    // some are skipped below.
    if (n < 10) {
        setDescription(description, QStringLiteral("trop peu de performance pour une équipe (moins de 10)"));
        return tp_Incomplete;
    }
    TComptes comptes;
    FOrdreMembres.clear();
    for (int i = 0; i < n; ++i) {
        const TCotation &c = FCotations[size_t(positions[i])];
        // A cotation of another sub-championship stays out of every tally, including the member's
        // total that the relay check reads.
        if (!c.compte)
            continue;
        if (c.epreuve >= 0) {
            // nb is the tally after this cotation: 1 means the event is new to its family, and a
            // value above the limit marks the family for the rest of the judgement. With a limit
            // of 3, a fourth longueur sets plusDe3 for the jumps.
            const int nb = ++comptes.epreuves[size_t(c.epreuve)];
            comptes.distinctes[size_t(c.famille)] += nb == 1;
            comptes.plusDe3[size_t(c.famille)] =
                comptes.plusDe3[size_t(c.famille)] || nb > TAthlePleinAirCheckEquipes::getCotationsEpreuvesMax();
            ++comptes.totaux[size_t(c.famille)];
        }
        auto &m = FParGroupe[size_t(c.membre)];
        // A zero total means the member is met for the first time in this set. The list then gives
        // the checks their order and tells the clean-up which counters to clear.
        if (m[TOTAL] == 0)
            FOrdreMembres.push_back(c.membre);
        if (c.groupe != GROUPE_AUCUN)
            ++m[size_t(c.groupe)];
        ++m[TOTAL];
    }
    // each check that fails replaces the explanation of the one before
    const int resultats[] = {checkGroupeEpreuve(comptes, description), checkParticipants(description),
                             checkRelais(description)};
    // The checks above read these counters, so they are cleared only now. Clearing just the
    // members met ties the cost to the set rather than to FMembres.
    for (int m : FOrdreMembres)
        FParGroupe[size_t(m)].fill(0);
    int status = tp_Correct;
    // Incomplete outranks incorrect, whatever the order: results 1, 2, 0 give 2, and 2, 1, 0 give
    // 2 as well.
    for (int r : resultats)
        if (r == tp_Incomplete || (r == tp_Incorrecte && status == tp_Correct))
            status = r;
    return eTypePointage(status);
}

resultPointage TAthlePleinAirPointage::statusAll() const
{
    std::vector<int> positions(FCotations.size());
    for (size_t i = 0; i < positions.size(); ++i)
        positions[i] = int(i);
    resultPointage r;
    r.status = status(positions.data(), int(positions.size()), &r.description);
    return r;
}

// Races, then jumps, then throws: the first failing test returns, so later ones are not reported.
// The three race families share one total, while jumps and throws have one each, all held against
// the same minimum and maximum.
int TAthlePleinAirPointage::checkGroupeEpreuve(const TComptes &c, QString *description) const
{
    const int maxEpreuve = TAthlePleinAirCheckEquipes::getCotationsEpreuvesMax();
    const int courses[] = {GROUPE_VITESSE, GROUPE_HAIES, GROUPE_DISTANCE};
    if (c.plusDe3[GROUPE_VITESSE] || c.plusDe3[GROUPE_HAIES] || c.plusDe3[GROUPE_DISTANCE]) {
        setDescription(description, QStringLiteral("COURSES : plus de 3 inscriptions dans une épreuve"));
        return tp_Incorrecte;
    }
    int total = 0, groupes = 0;
    bool tropDansGroupe = false;
    // The limit of cotations per event serves here as the limit of different events per race
    // group. With a limit of 3, four sprint events with one cotation each fail, though no single
    // event is overused.
    for (int g : courses) {
        // more than three different events of one group
        tropDansGroupe = tropDansGroupe || c.distinctes[size_t(g)] > maxEpreuve;
        total += c.totaux[size_t(g)];
        groupes += c.totaux[size_t(g)] > 0;
    }
    if (tropDansGroupe) {
        if (description) {
            QString noms;
            for (int g : courses)
                if (c.distinctes[size_t(g)] > maxEpreuve)
                    noms += QString::fromUtf8(kGroupesCourse[g - GROUPE_VITESSE]) + QLatin1Char(' ');
            *description = QStringLiteral("COURSES (") + noms + QStringLiteral("): plus de 3 epreuves par groupe");
        }
        return tp_Incorrecte;
    }
    if (total < FGroupeMin || total > FGroupeMax) {
        if (description)
            *description = QStringLiteral("COURSES : le nombre de cotations (") + QString::number(total) +
                           QStringLiteral(") dans le groupe n'est pas correct !");
        return tp_Incorrecte;
    }
    // At least two of the three race families must be used: a total within range but made of
    // sprints alone is incomplete, not incorrect.
    if (groupes < 2) {
        if (description) {
            QString s = QStringLiteral("COURSES : le nombre de groupes différentes (") + QString::number(groupes) +
                        QStringLiteral(", minimum = 2) n'est pas suffisant avec les cotations");
            for (int g : courses)
                if (c.totaux[size_t(g)] == 0)
                    s += QStringLiteral("\r\n    - Aucune cotation dans le groupe de ") +
                         QString::fromUtf8(kGroupesCourse[g - GROUPE_VITESSE]);
            *description = s;
        }
        return tp_Incomplete;
    }
    // the field events: their own limits, and the texts name their events
    if (!description) {
        for (int f : {GROUPE_SAUTS, GROUPE_LANCERS}) {
            if (c.plusDe3[size_t(f)])
                return tp_Incorrecte;
            if (c.distinctes[size_t(f)] < 2)
                return tp_Incomplete;
            if (c.totaux[size_t(f)] < FGroupeMin || c.totaux[size_t(f)] > FGroupeMax)
                return tp_Incorrecte;
        }
        return tp_Correct;
    }
    // tp_Correct is 0, so another verdict on the jumps returns at once and the throws are judged
    // only after correct jumps.
    if (const int r = checkConcours(c.epreuves, kSauts, "SAUTS", FGroupeMin, FGroupeMax, description))
        return r;
    return checkConcours(c.epreuves, kLancers, "LANCERS", FGroupeMin, FGroupeMax, description);
}

// Goes through the members in the order met and stops at the first one over a limit, so the text
// names that one alone.
int TAthlePleinAirPointage::checkParticipants(QString *description) const
{
    // The limit applies to jumps, to throws and to the three race groups added together. Outside
    // BM, one sprint, one hurdles and one distance make courses = 3, above 2, hence incorrect.
    const int maxGroupe = FBM ? 1 : 2;
    for (int m : FOrdreMembres) {
        const auto &c = FParGroupe[size_t(m)];
        const int courses = c[GROUPE_VITESSE] + c[GROUPE_HAIES] + c[GROUPE_DISTANCE];
        const bool trop = c[TOTAL] > TAthlePleinAirCheckEquipes::getParticipationsMax();
        const bool tropGroupe = c[GROUPE_SAUTS] > maxGroupe || c[GROUPE_LANCERS] > maxGroupe || courses > maxGroupe;
        if (!trop && !tropGroupe)
            continue;
        if (description) {
            const TMembre &membre = FMembres[size_t(m)];
            const QString n = membre.nom + QLatin1Char(' ') + membre.prenom;
            const QString qui = n + QLatin1Char('(') + membre.numec + QLatin1Char(')');
            const QString debut = QStringLiteral("PARTICIPANTS ") + n;
            if (trop)
                *description = debut + QStringLiteral(" : trop  de cotations pour le membre ") + qui;
            else if (!FBM)
                *description = debut + QStringLiteral(" (CJ) : trop  de cotations dans un groupe");
            else if (c[GROUPE_SAUTS] > maxGroupe)
                *description = debut + QStringLiteral(" (BM) : trop  de cotations en SAUTS pour le membre ") + qui;
            else if (c[GROUPE_LANCERS] > maxGroupe)
                *description = debut + QStringLiteral(" (BM) : trop  de cotations EN LANCERS pour le membre ") + qui;
            else
                *description = debut + QStringLiteral(" (BM) : trop  de cotations en COURSES pour le membre ") + qui;
        }
        return tp_Incorrecte;
    }
    return tp_Correct;
}

// A relay member without any cotation in the judged set shows a zero total, since the constructor
// gave the relay's members counters too. Without a relay FRelaisMembres is empty and the check
// passes.
int TAthlePleinAirPointage::checkRelais(QString *description) const
{
    for (int m : FRelaisMembres)
        if (FParGroupe[size_t(m)][TOTAL] == 0) {
            if (description)
                *description = QStringLiteral("RELAIS : le membre du relais (numec = ") + FMembres[size_t(m)].numec +
                               QStringLiteral(") n'a pas de cotations dans un autre groupe");
            return tp_Incomplete;
        }
    return tp_Correct;
}

void athlePleinAir_getStatusPointage(
    const std::vector<const TRgAthlePleinAirResultatIndividuelCompetitionParticipant *> &cotations,
    const TRgAthlePleinAirResultatIndividuelCompetitionRelais *relais, resultPointage &result)
{
    // The size is tested before anything is built; the result is the one status() gives for a
    // short set.
    if (cotations.size() < 10) {
        result = {tp_Incomplete, QStringLiteral("trop peu de performance pour une équipe (moins de 10)")};
        return;
    }
    result = TAthlePleinAirPointage(cotations, relais, isAthlePleinAir_BM(igCurrentChampionnat)).statusAll();
}

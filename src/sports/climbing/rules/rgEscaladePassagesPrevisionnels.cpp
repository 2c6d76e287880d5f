/*
 * Turns the passage orders of rope teams into timed schedules, one per group, day and discipline.
 * For each selected group, initWith creates the schedules, books the special moments, places the
 * teams around them and then sets the clock times. That order matters: placing counts the specials
 * already booked, and the clock counts the periods that exist by then. conflits reads the finished
 * schedules for teams booked twice at once, and escaladeConflitsMessage words the warning. The
 * competitions vector owns the schedules, which own their periods.
 */
#include "sports/climbing/rules/rgEscaladePassagesPrevisionnels.h"

#include "core/uConstantes.h"
#include "core/uTools.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/rules/rgEscaladeProgrammePrevisionnel.h"
#include "sports/climbing/rules/uEscaladeJournees.h"
#include "sports/climbing/rules/uEscaladeParametres.h"

#include <algorithm>

// ---- One period

TRgEscaladePassagesPrevisionnelsPeriodes::TRgEscaladePassagesPrevisionnelsPeriodes(int nOrdre) : ordre_passage(nOrdre)
{
    for (int k = 1; k <= 5; ++k)
        p(k).numero = k;
}

recEscaladePassagesPrevisionnelsPeriode &TRgEscaladePassagesPrevisionnelsPeriodes::p(int k)
{
    // k must be 1 to 5, since it indexes the array directly as k - 1; callers bound it first, as
    // place does with std::min.
    recEscaladePassagesPrevisionnelsPeriode *all[] = {&p1, &p2, &p3, &p4, &p5};
    return *all[k - 1];
}

const recEscaladePassagesPrevisionnelsPeriode &TRgEscaladePassagesPrevisionnelsPeriodes::p(int k) const
{
    const recEscaladePassagesPrevisionnelsPeriode *all[] = {&p1, &p2, &p3, &p4, &p5};
    return *all[k - 1];
}

// A slot is occupied when it holds a special moment or some bib or name text. The team id is not
// looked at, so a team without a correct climber leaves its slot unoccupied here, while conflits,
// which goes by the id, still sees it.
bool TRgEscaladePassagesPrevisionnelsPeriodes::isValid(int k) const
{
    const recEscaladePassagesPrevisionnelsPeriode &s = p(k);
    return s.special.state || !s.d1.isEmpty() || !s.e1.isEmpty() || !s.d2.isEmpty() || !s.e2.isEmpty();
}

// ---- One discipline of one group

TRgEscaladePassagesPrevisionnelsPeriodes &TRgEscaladePassagesPrevisionnelsCompetitions::getPeriodes(int nOrdre)
{
    // A new order number first yields a null pointer, filled at once because the loops over
    // periodes dereference each entry. The new period brings all five slots, still empty.
    auto &slot = periodes[nOrdre];
    if (!slot)
        slot = std::make_unique<TRgEscaladePassagesPrevisionnelsPeriodes>(nOrdre);
    return *slot;
}

// Counts how many periods later a team due at nIndex must go to clear the special moments of slot
// k. Specials are met in ascending order, and each one at or before the current position pushes it
// on by one, which may bring the next into reach. With specials at 2 and 3, index 2 moves to 3,
// then 4, giving 2; index 1 gives 0.
int TRgEscaladePassagesPrevisionnelsCompetitions::getNbSpecials(int nIndex, int k) const
{
    int a = nIndex;
    for (const auto &[n, periode] : periodes)
        if (n <= a && periode->p(k).special.state)
            ++a;
    return a - nIndex;
}

void TRgEscaladePassagesPrevisionnelsCompetitions::ajouterMomentsSpeciaux(const TJourneeParametres &journee,
                                                                          int nDecalage, int nCount)
{
    for (int i = 0; i < journee.parametres.moments.count(); ++i) {
        const recEscaladeMoment m = escaladeStrMomentToRec(journee.parametres.moments.object(i)->valeur);
        for (int k = 1; k <= std::min(nCount, 5); ++k) {
            // A perimetre of 0 puts the moment in each slot, another value in that slot only.
            if (m.perimetre != 0 && m.perimetre != k)
                continue;
            // Moments are offset per slot just as teams are: with nDecalage 5 and position 2, slot
            // 1 gets it in period 2 and slot 3 in period 12.
            recEscaladePassagesPrevisionnelsPeriode &s = getPeriodes(nDecalage * (k - 1) + m.position).p(k);
            s.passage = {0, 0};
            // Moments that fall on the same slot share it, one text per line, so state must be
            // read before it is set below.
            s.special.texte =
                s.special.state ? s.special.texte + QStringLiteral("\r\n") + m.description : m.description;
            s.special.state = true;
        }
    }
}

// Times follow a period's rank in the map, not its order number, so a missing number takes no
// time. From 9:30 with 8 minutes a period, orders 0, 1 and 5 start at 570, 578 and 586 minutes,
// the last shown as 09:46. A period created after this call would keep its xx:xx text.
void TRgEscaladePassagesPrevisionnelsCompetitions::calculateHoraire(int nHeure, int nMinute, int nMinutesParPeriode)
{
    minutes_par_periode = nMinutesParPeriode;
    int p = 0;
    for (auto &[n, periode] : periodes) {
        const int minutes = nHeure * 60 + nMinute + p++ * nMinutesParPeriode;
        periode->debut = minutes;
        // past midnight the hours go on (24, 25...) rather than wrap to an earlier time
        periode->horaire.start = QStringLiteral("%1:%2")
                                     .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                                     .arg(minutes % 60, 2, 10, QLatin1Char('0'));
        periode->horaire.finish = periode->horaire.start;
    }
}

QString TRgEscaladePassagesPrevisionnelsCompetitions::startHoraire(int k) const
{
    // The range check comes first because isValid would index with k; the map is ascending, so the
    // first occupied period is the earliest.
    if (k >= 1 && k <= 5)
        for (const auto &[n, periode] : periodes)
            if (periode->isValid(k))
                return periode->horaire.start;
    return EMPTY_VALUE;
}

QString TRgEscaladePassagesPrevisionnelsCompetitions::endHoraire(int k) const
{
    if (k >= 1 && k <= 5)
        for (auto it = periodes.rbegin(); it != periodes.rend(); ++it)
            if (it->second->isValid(k))
                return it->second->horaire.finish;
    return EMPTY_VALUE;
}

// ---- The calculation

namespace {

QString journeeLibelle(const TEscaladeCordees &g)
{
    const QString date = g.journee.debut.isNull() ? QString() : g.journee.debut.toDate().toString(u"dd/MM/yyyy");
    return QStringLiteral("J%1 - %2").arg(g.journee.numero).arg(date);
}

QString competitionLigne(const TEscaladeCordees &g)
{
    return QStringLiteral("  COMPETITION : %1 - %2 - J%3")
        .arg(g.competition.libelle, g.epreuve.libelle)
        .arg(g.journee.numero);
}

// The rope teams in passage order of one discipline: order on 4 digits (9999
// for none), then the id (written whole above 9999), compared as texts.
std::vector<const TEscaladeCordee *> ordres(const TEscaladeCordees &g, int (*passage)(const TEscaladeCordee &))
{
    std::vector<std::pair<QString, const TEscaladeCordee *>> cles;
    for (const auto &[nom, c] : g.cordees) {
        const int n = passage(*c);
        // Padding makes the text comparison follow the numbers: order 3 with id 12 gives 00030012,
        // and order 0 gives 99990012, which sorts behind the teams that have an order below 9999.
        // Equal orders fall back on the id.
        cles.emplace_back(
            QStringLiteral("%1%2").arg(n == 0 ? 9999 : n, 4, 10, QLatin1Char('0')).arg(c->id, 4, 10, QLatin1Char('0')),
            c.get());
    }
    std::stable_sort(cles.begin(), cles.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<const TEscaladeCordee *> l;
    for (const auto &[cle, c] : cles)
        l.push_back(c);
    return l;
}

} // namespace

// Finds the schedule of this group, day and discipline or creates it, so initWith can ask again in
// each pass. The reference outlives later additions, because growing the vector moves only the
// pointers.
TRgEscaladePassagesPrevisionnelsCompetitions &
TRgEscaladePassagesPrevisionnels::getCompetitions(const TEscaladeCordees &g, enumModeCordee mode)
{
    for (const auto &c : competitions)
        if (c->competition == g.competition.id && c->epreuve == g.epreuve.id && c->journee == g.journee.numero &&
            c->mode == mode)
            return *c;
    auto c = std::make_unique<TRgEscaladePassagesPrevisionnelsCompetitions>();
    c->competition = g.competition.id;
    c->epreuve = g.epreuve.id;
    c->journee = g.journee.numero;
    c->sCompetition = g.competition.libelle;
    c->sEpreuve = g.epreuve.libelle;
    c->sJournee = journeeLibelle(g);
    c->mode = mode;
    feedbacks << QStringLiteral("Creation de la compétition %1 - %2 - J%3 - %4")
                     .arg(g.competition.libelle, g.epreuve.libelle)
                     .arg(g.journee.numero)
                     .arg(enumModeCordeeToStr(mode, false));
    competitions.push_back(std::move(c));
    return *competitions.back();
}

// Books the team once per slot, each slot nDecalage periods after the previous one, then shifted
// past the specials. With nIndex 1 and nDecalage 5, slots 1 and 2 fall in periods 1 and 6; a
// special in period 6 of slot 2 moves the second to 7. Counts above 5 stop at the five slots a
// period has.
void TRgEscaladePassagesPrevisionnels::place(TRgEscaladePassagesPrevisionnelsCompetitions &g, const TEscaladeCordee &c,
                                             int nIndex, int nOriginal, int nDecalage, int nCount,
                                             const QString &sLigne)
{
    for (int k = 1; k <= std::min(nCount, 5); ++k) {
        feedbacks << sLigne.arg(k);
        const int n = nDecalage * (k - 1) + nIndex;
        const int s = g.getNbSpecials(n, k);
        feedbacks << QStringLiteral("            Passage : %1, discipline : %2, offset : %3").arg(n).arg(k).arg(s);
        recEscaladePassagesPrevisionnelsPeriode &slot = g.getPeriodes(n + s).p(k);
        feedbacks << QStringLiteral("     SET PERIODE N°%1").arg(k);
        slot.passage.calcule = nIndex;
        slot.passage.original = nOriginal;
        slot.cordee = c.id;
        slot.nom_cordee = c.nom;
        if (TEscaladeCordee::isCorrectGrimpeur(c.grimpeurs.g1)) {
            slot.d1 = QString::number(c.grimpeurs.g1.inscription.dossard);
            slot.e1 = c.grimpeurs.g1.nom + QLatin1Char(' ') + c.grimpeurs.g1.prenom;
            feedbacks << QStringLiteral("       g1 : %1 = %2").arg(slot.d1, slot.e1);
        }
        if (TEscaladeCordee::isCorrectGrimpeur(c.grimpeurs.g2)) {
            slot.d2 = QString::number(c.grimpeurs.g2.inscription.dossard);
            slot.e2 = c.grimpeurs.g2.nom + QLatin1Char(' ') + c.grimpeurs.g2.prenom;
            feedbacks << QStringLiteral("       g2 : %1 = %2").arg(slot.d2, slot.e2);
        }
    }
}

void TRgEscaladePassagesPrevisionnels::initWith(const TEscaladeCordeesCompetitions &iAllCordees, int nCompet,
                                                int nEpreuve, int nJournee, bool bDisplayFeedbacks,
                                                TEpreuvesParametres &iParametresEpreuves, bool bBlocs,
                                                bool bDifficultes, bool bVitesses, TJourneesParametres *journees)
{
    feedbacks << QStringLiteral("Début du calcul des passages prévisionnels...");
    TJourneesParametres propres;
    if (!journees) {
        propres.initialiseCurrentChampionnat();
        journees = &propres;
    }
    for (const auto &[key, g] : iAllCordees.competitions) {
        if (nCompet != EMPTY_INT_ID && !g->isSame(nCompet, nEpreuve, nJournee))
            continue;
        feedbacks << competitionLigne(*g);
        const recEpreuvesParametresCompetitionValues p =
            iParametresEpreuves.getParametres(g->competition.id, g->epreuve.id);
        const auto &e = escaladeParametresOf(p);
        const auto jour = [&, cordees = g.get()](enumModeCordee mode) {
            return journees->getJourneeParametres(cordees->competition.id, cordees->epreuve.id, cordees->journee.numero,
                                                  escaladeTypeToMode(mode));
        };
        // One row per discipline, calculated only if both the caller and the event's settings ask
        // for it. A route or boulder period lasts realisation plus rotation, say 6 + 2 = 8
        // minutes; a speed period lasts the attempt alone and has two slots.
        const struct {
            enumModeCordee mode;
            bool bCalcule;
            int nCount;
            int nMinutes;
            const char *decalage;
            const char *ligne;
            int (*passage)(const TEscaladeCordee &);
        } disciplines[] = {
            {mcp_Voie, bDifficultes && e.type_epreuve.difficulte, e.nb_voies,
             e.temps.voie_realisation + e.temps.voie_rotation, "difficultes", "    VOIE : %1",
             [](const TEscaladeCordee &c) { return c.passages.difficulte; }},
            {mcp_Bloc, bBlocs && e.type_epreuve.bloc, e.nb_blocs, e.temps.bloc_realisation + e.temps.bloc_rotation,
             "blocs", "    BLOC : %1", [](const TEscaladeCordee &c) { return c.passages.bloc; }},
            {mcp_Vitesse, bVitesses && e.type_epreuve.vitesse, 2, e.temps.vitesse_tentative, "vitesse",
             "    TENTATIVE : %1", [](const TEscaladeCordee &c) { return c.passages.vitesse; }},
        };
        for (const auto &d : disciplines)
            feedbacks << QStringLiteral("  PARAMETRES : Décalage %1 = %2")
                             .arg(QLatin1String(d.decalage))
                             .arg(jour(d.mode)->parametres.nb_decalage_passage_suivante);
        // All three schedules are created even if a discipline is not calculated; a skipped one is
        // present but gets no periods here.
        for (const auto &d : disciplines)
            getCompetitions(*g, d.mode);
        // Specials go in before the teams, since getNbSpecials can step over only those already
        // booked.
        for (const auto &d : disciplines)
            if (d.bCalcule) {
                const TJourneeParametres &j = *jour(d.mode);
                getCompetitions(*g, d.mode)
                    .ajouterMomentsSpeciaux(j, j.parametres.nb_decalage_passage_suivante, d.nCount);
            }
        for (const auto &d : disciplines) {
            if (!d.bCalcule)
                continue;
            TRgEscaladePassagesPrevisionnelsCompetitions &sg = getCompetitions(*g, d.mode);
            const TJourneeParametres &j = *jour(d.mode);
            const std::vector<const TEscaladeCordee *> liste = ordres(*g, d.passage);
            if (d.mode != mcp_Voie)
                feedbacks << competitionLigne(*g);
            for (const auto &[nom, c] : g->cordees) {
                feedbacks << QStringLiteral("    CORDEE : ") + c->nom;
                // The rank in the sorted list is used, not the stored order, so gaps close up:
                // orders 1, 4 and 0 give 0, 1 and 2. The team is always found, as liste was built
                // from the same cordees.
                const int index = int(std::find(liste.begin(), liste.end(), c.get()) - liste.begin());
                place(sg, *c, index, d.passage(*c), j.parametres.nb_decalage_passage_suivante, d.nCount,
                      QLatin1String(d.ligne));
            }
            sg.calculateHoraire(j.parametres.horaire.debut.heure, j.parametres.horaire.debut.minute, d.nMinutes);
        }
    }
    if (bDisplayFeedbacks && !feedbacks.isEmpty())
        displayFeedbacks(QStringLiteral("ESCALADE_PASSAGE_PREVISIONNEL"), &feedbacks);
}

// ---- Conflicts

QString escaladePassageSlot(enumModeCordee mode, int k)
{
    return (mode == mcp_Bloc ? QStringLiteral("BLOC ") : QStringLiteral("VOIE ")) + QString::number(k);
}

int TRgEscaladePassagesPrevisionnels::fin(const TRgEscaladePassagesPrevisionnelsCompetitions &g, int nDebut)
{
    // Starting from nDebut means the result is never earlier than it. A length of 0 counts as 1
    // minute, the same floor as in conflits.
    int fin = nDebut;
    for (const auto &[n, periode] : g.periodes)
        fin = std::max(fin, periode->debut + std::max(g.minutes_par_periode, 1));
    return fin;
}

std::vector<recEscaladeConflitPassage> TRgEscaladePassagesPrevisionnels::conflits() const
{
    struct TReservation {
        const TRgEscaladePassagesPrevisionnelsCompetitions *g;
        const TRgEscaladePassagesPrevisionnelsPeriodes *periode;
        const recEscaladePassagesPrevisionnelsPeriode *slot;
        int debut, fin;
    };
    std::vector<TReservation> reservations;
    for (const auto &g : competitions)
        for (const auto &[n, periode] : g->periodes)
            for (int k = 1; k <= 5; ++k) {
                const recEscaladePassagesPrevisionnelsPeriode &slot = periode->p(k);
                if (slot.cordee != 0 && !slot.special.state)
                    reservations.push_back({g.get(), periode.get(), &slot, periode->debut,
                                            periode->debut + std::max(g->minutes_par_periode, 1)});
            }
    std::stable_sort(reservations.begin(), reservations.end(),
                     [](const TReservation &a, const TReservation &b) { return a.debut < b.debut; });
    const auto lieu = [](const TReservation &r) {
        return escaladeProgPrevMode(r.g->mode) + QStringLiteral(" - ") + escaladePassageSlot(r.g->mode, r.slot->numero);
    };
    std::vector<recEscaladeConflitPassage> out;
    for (size_t a = 0; a < reservations.size(); ++a)
        for (size_t b = a + 1; b < reservations.size(); ++b) {
            const TReservation &x = reservations[a], &y = reservations[b];
            // Ends are exclusive: with 8-minute periods, bookings at 570 and 576 overlap, but one
            // at 578 starts just as the first ends.
            if (y.debut >= x.fin)
                break; // sorted by start: none after overlaps x
            // Start minutes carry no date, so the day has to match as well as the team,
            // competition and event.
            if (x.slot->cordee != y.slot->cordee || x.g->journee != y.g->journee ||
                x.g->competition != y.g->competition || x.g->epreuve != y.g->epreuve)
                continue;
            QStringList grimpeurs;
            for (const QString &e : {x.slot->e1, x.slot->e2})
                if (!e.isEmpty())
                    grimpeurs << e;
            // The two slot pointers lead into periods owned by this object and are valid only
            // while those periods live.
            out.push_back({x.slot->nom_cordee, grimpeurs.join(QStringLiteral(" / ")), x.periode->horaire.start, lieu(x),
                           y.periode->horaire.start, lieu(y), x.slot, y.slot});
        }
    return out;
}

QString escaladeConflitsMessage(const std::vector<recEscaladeConflitPassage> &conflits)
{
    if (conflits.empty())
        return {};
    // Ten conflicts are spelled out and the rest only counted: 13 give ten lines, then one for the
    // 3 others.
    constexpr size_t MAX_LIGNES = 10;
    QStringList lignes;
    for (size_t i = 0; i < conflits.size() && i < MAX_LIGNES; ++i) {
        const recEscaladeConflitPassage &c = conflits[i];
        // All six texts go in through one arg call, so a percent sign in a name is not taken for a
        // placeholder.
        lignes << QStringLiteral("- %1 (%2) : %3 en %4 et %5 en %6")
                      .arg(c.cordee, c.grimpeurs, c.debut1, c.lieu1, c.debut2, c.lieu2);
    }
    if (conflits.size() > MAX_LIGNES)
        lignes << QStringLiteral("- et %1 autres.").arg(conflits.size() - MAX_LIGNES);
    return QStringLiteral("Le programme prévisionnel place une cordée à deux endroits en même temps :\n%1\n\n"
                          "Décalez l'horaire de début d'une discipline (Programme prévisionnel de la journée) pour "
                          "que les disciplines ne se chevauchent pas, puis imprimez à nouveau.")
        .arg(lignes.join(QLatin1Char('\n')));
}

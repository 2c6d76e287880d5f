/*
 * Fills the press lists of an indoor championship from its computed results. The hook registered
 * at the end computes the results, which then run preparePrintPresse on a temporary object of this
 * class. That method groups the placed entries by competition and event, keeps the first teams of
 * each family, then writes individual, team and trophy rows in that order. The grouped records
 * only point into the results, so these must stay alive until the last row is written.
 */
#include "sports/athletics_indoor/rules/rgAthleIndoorPresse.h"

#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "rules/uPresse.h"
#include "sports/athletics_indoor/rules/rgAltheIndoorTrophe.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

#include <QHash>

namespace {

using TParticipant = TRgAthleIndoorResultatParticipant;

// The place leads, the tie priority splits equal places, and the student number settles what is
// left.
QString cle(const recAthleIndoorResultatParticipantTourValues &tour, const TParticipant &p)
{
    return athleSortInt(tour.place, 3) + athleSortInt(tour.exaequo_priorite, 3) + p.participant.numec;
}

// Each row is allocated on its own, so the reference returned stays valid when the list grows.
TPresseItem &ajouter(std::vector<std::unique_ptr<TPresseItem>> &list)
{
    list.push_back(std::make_unique<TPresseItem>());
    return *list.back();
}

void ligneIndividuelle(TPresse &presse, const TRgAthleIndoorPresseCompetition &c, const TParticipant &p,
                       const recAthleIndoorResultatParticipantTourValues &tour)
{
    TPresseItem &item = ajouter(presse.list.individuel);
    item.nom = p.participant.nom;
    item.prenom = p.participant.prenom;
    item.place = tour.place;
    item.performance_formatee = TRgAthleIndoor::formatPerformance(tour.performance, c.competition.groupes);
    item.nom_as = p.participant.association.nom;
    item.ville = p.participant.association.ville;
    item.inscription.competition.id = c.competition.id;
    item.inscription.competition.libelle = c.competition.libelle;
    item.inscription.epreuve.id = c.epreuve.id;
    item.inscription.epreuve.libelle = c.epreuve.libelle;
}

// Needs a record made from a team: those made by getCompetition leave challenge.equipe null, and
// it is followed here.
void ligneEquipe(TPresse &presse, const TRgAthleIndoorPresseCompetition &c, const QString &prefixe)
{
    TPresseItem &item = ajouter(presse.list.equipe);
    // -9999 marks a team that breaks the rules; it gets an empty score and the non_classee flag,
    // where 120 points would read "120 pts".
    const bool bNonClassee = c.challenge.point == TRgAthleIndoorResultatChallenge::POINTS_NON_VALIDE;
    item.nom = c.challenge.equipe->equipe.nom;
    item.place = c.challenge.place;
    item.performance_formatee = bNonClassee ? QString() : QString::number(c.challenge.point) + QStringLiteral(" pts");
    item.non_classee = bNonClassee;
    item.nom_as = c.challenge.association.nom;
    item.ville = c.challenge.association.ville;
    item.inscription.competition.prefixe = prefixe;
    item.inscription.competition.libelle = c.challenge.libelle;
    QStringList membres;
    // In a team's record the serie list holds its members, added under their student number, not a
    // round's entrants.
    for (int i = 0; i < c.participants.serie.count(); ++i) {
        const TParticipant *m = c.participants.serie.object(i);
        membres << m->participant.nom + QLatin1Char(' ') + m->participant.prenom;
    }
    item.membres = membres.join(QStringLiteral(" - "));
}

void ligneTrophee(TPresse &presse, const TRgAltheIndoorTrophe_Association &a)
{
    TPresseItem &item = ajouter(presse.list.equipe);
    item.nom = a.association.sigle;
    item.place = a.trophe.place;
    item.nom_as = a.association.nom;
    item.ville = a.association.ville;
    item.performance_formatee = QString::number(a.trophe.points) + QStringLiteral(" pts.");
    item.inscription.competition.prefixe = QStringLiteral("6");
    item.inscription.competition.libelle = QStringLiteral("Trophée des challenges");
}

} // namespace

QString athleIndoorPresseChallengeLibelle(eAthleIndoorChallenge eTypeChallenge)
{
    return QStringLiteral("CHALLENGES - ") + athleIndoorChallengeEnumToStr(eTypeChallenge);
}

// The records are held by pointer, so neither the reference returned nor the addresses in
// FParPaire change as competitions grows.
TRgAthleIndoorPresseCompetition &TRgAthleIndoorPresse::getCompetition(const TParticipant &p)
{
    const quint64 cle = athleIndoorPaire(p);
    if (TRgAthleIndoorPresseCompetition *c = FParPaire.value(cle))
        return *c;
    auto c = std::make_unique<TRgAthleIndoorPresseCompetition>();
    c->competition.id = p.competition.id;
    c->competition.libelle = p.competition.libelle;
    c->competition.groupes = p.competition.groupes;
    c->epreuve.id = p.competition.epreuve.id;
    c->epreuve.libelle = p.competition.epreuve.libelle;
    FParPaire.insert(cle, c.get());
    competitions.push_back(std::move(c));
    return *competitions.back();
}

// Adds to both lists without emptying them, so one object serves one run.
void TRgAthleIndoorPresse::preparePrintPresse_Initialize(const TRgAthleIndoorResultat &resultats, int nMaxEquipes)
{
    // each event's lists sorted once: thousands of entries in one event stay linear
    using TEntrees = std::vector<std::pair<QString, const TParticipant *>>;
    // The hash has no set order, which does not matter: it only gathers keys, and the rows follow
    // the order of competitions.
    QHash<TRgAthleIndoorPresseCompetition *, std::pair<TEntrees, TEntrees>> entrees;
    for (const eAthleIndoorChallenge famille : {aic_Courses, aic_Sauts, aic_Lancers})
        for (const auto &p : resultats.participants.of(famille)) {
            // a competition's place in the rows is its first entry's, placed or not
            TRgAthleIndoorPresseCompetition &c = getCompetition(*p);
            const auto &serie = p->tours.serie;
            // An entry needs a series place above zero and state 0; one that fails here is not
            // looked at for the final either.
            if (serie.place <= 0 || serie.etat != 0)
                continue;
            auto &[series, finales] = entrees[&c];
            series.emplace_back(cle(serie, *p), p.get());
            const auto &finale = p->tours.finale;
            if (finale.place > 0 && finale.etat == 0)
                finales.emplace_back(cle(finale, *p), p.get());
        }
    for (auto it = entrees.begin(); it != entrees.end(); ++it) {
        it.key()->participants.serie.addAll(std::move(it.value().first));
        it.key()->participants.finale.addAll(std::move(it.value().second));
    }
    // one entry per team: an automatic number may equal a registered team's id
    for (const eAthleIndoorChallenge famille : {aic_Courses, aic_Sauts, aic_Lancers}) {
        const QString libelle = athleIndoorPresseChallengeLibelle(famille);
        TListe &liste = challenges.of(famille);
        for (const auto &e : resultats.challenges.of(famille)) {
            // The limit counts teams kept, so a team without members uses up no slot; at zero or
            // less none is kept.
            if (int(liste.size()) >= nMaxEquipes)
                break;
            if (e->membres_equipe.empty())
                continue;
            auto c = std::make_unique<TRgAthleIndoorPresseCompetition>();
            // The team's association is read from its first member, which is why teams without
            // members were skipped above.
            const TParticipant &premier = *e->membres_equipe.front();
            c->challenge.libelle = libelle;
            c->challenge.equipe = e.get();
            c->challenge.place = e->place;
            c->challenge.point = e->getTotal();
            c->challenge.association = {premier.participant.association.nom, premier.participant.association.ville};
            for (const TParticipant *m : e->membres_equipe)
                c->participants.serie.add(m->participant.numec, m);
            liste.push_back(std::move(c));
        }
    }
}

void TRgAthleIndoorPresse::preparePrintPresse(const TRgAthleIndoorResultat &resultats, TPresse &presse)
{
    preparePrintPresse_Initialize(resultats, presse.config.max_equipe);
    for (const auto &c : competitions) {
        // One placed finalist is enough to show the final alone: with two finalists and a limit of
        // three, two rows come out and the series fills no gap.
        const bool bFinale = !c->participants.finale.isEmpty();
        const auto &liste = bFinale ? c->participants.finale : c->participants.serie;
        for (int i = 0; i < liste.count() && i < presse.config.max_individuel; ++i) {
            const TParticipant &p = *liste.object(i);
            ligneIndividuelle(presse, *c, p, bFinale ? p.tours.finale : p.tours.serie);
        }
    }
    // Rank is the outer loop, so the first team of each family comes out before any second one; a
    // family with fewer teams is passed over.
    for (int i = 0; i < presse.config.max_equipe; ++i) {
        // Indexed by the enum's value, so the three families must stay numbered 0 to 2.
        static const char *const prefixes[] = {"1", "2", "3"};
        for (const eAthleIndoorChallenge famille : {aic_Courses, aic_Sauts, aic_Lancers}) {
            const TListe &l = challenges.of(famille);
            if (i < int(l.size()))
                ligneEquipe(presse, *l[size_t(i)], QLatin1String(prefixes[famille]));
        }
    }
    TRgAltheIndoorTrophe trophe;
    // Works on the complete challenge lists, not on the teams cut to max_equipe, and takes jumps,
    // throws, then runs.
    trophe.calculate(resultats.challenges.sauts, resultats.challenges.lancers, resultats.challenges.courses);
    int n = 0;
    for (const auto &a : trophe.associations) {
        // Zero or less lifts the limit here, whereas it leaves out the challenge teams above.
        if (presse.config.max_equipe > 0 && n >= presse.config.max_equipe)
            break;
        ligneTrophee(presse, *a.second);
        ++n;
    }
}

void registerAthleIndoorRules(TSportHooks &hooks)
{
    hooks.presse.set(cs_AthleIndoor, [](TPresse &presse, TInscriptions &inscriptions) {
        TRgAthleIndoorResultat resultats;
        resultats.calculateResultats(inscriptions);
        resultats.preparePrintPresse(presse);
    });
}

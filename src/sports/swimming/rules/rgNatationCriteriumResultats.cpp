/*
 * Builds the Criterium team results from the registrations and prepares them for printing. Each
 * registration that counts is copied into a result and filed by level and event; once all are
 * filed, each level's teams pick their swims from those lists, are totalled, and are ranked if
 * complete. Results are owned by their level, and the event lists and teams only point to them.
 * The type_resultat mark shows whether a swim is still free or taken by a team, so the order of
 * picking matters. The remaining functions explain in French what a team lacks or why there is no
 * team to print.
 */
#include "sports/swimming/rules/rgNatationCriteriumResultats.h"

#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/uPresse.h"
#include "sports/swimming/rules/uNatationInscription.h"

#include <QSet>

#include <algorithm>

// Decides which registrations enter the results: calculateResultats() skips the rest entirely, so
// they make no team and no swimmer is counted for them.
bool natationCriterium_correctEtat(int nEtat)
{
    return nEtat >= 0 && nEtat <= 2;
}

// Only state 0 earns the table's points. States 1 and 2 are worth a flat 1 whatever nPoints holds:
// with nPoints at 35, state 0 gives 35, state 1 gives 1 and state 3 gives 0.
int natationCriterium_getPoints(int nEtat, int nPoints)
{
    if (nEtat == 0)
        return nPoints;
    return nEtat == 1 || nEtat == 2 ? 1 : 0;
}

// Capped at 4, the size of the relay, so the result does not go past the last of the relay tables
// by number of girls.
int natationCriterium_getNbFilles(const TInscriptions &inscriptions, int nRelaisId, int nCompetitionId, int nEpreuveId)
{
    return std::min(inscriptions.getRelaisNbMembres(nRelaisId, nCompetitionId, nEpreuveId, 4).membres.filles, 4);
}

// The key that ties a swim to its team. The list of teams and the searches in calculateEquipe()
// both use it, so any change must be made here for them to keep matching. The name is part of it:
// one id under two names makes two teams.
QString getEquipeIndentifiant(const TRgNatationCriteriumResultat &resultat)
{
    return QString::number(resultat.equipe.id) + QLatin1Char('|') + resultat.equipe.nom;
}

namespace {

// Turns a number round so that more points sort first as text: 1250 gives "98749" and 900 gives
// "99099". The zero padding keeps the widths equal, which holds for values from 0 to 99999.
QString cinqChiffres(int n)
{
    return QStringLiteral("%1").arg(99999 - n, 5, 10, QLatin1Char('0'));
}

QString nomPrenom(const TRgNatationCriteriumResultat &r)
{
    return r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom;
}

} // namespace

// Orders teams by total, then by the medley relay's points, then by the freestyle relay's, then by
// name. As the name is in the key, two teams share a place only if their names are equal too.
QString TRgNatationCriteriumResultatEquipe::getSortedIdentifiant() const
{
    return cinqChiffres(points) + QLatin1Char('|') + cinqChiffres(groupe_3.gBest_relais_4x25m_4_nages.points) +
           QLatin1Char('|') + cinqChiffres(groupe_3.gBest_relais_4x25m_nage_libre.points) + QLatin1Char('|') + nom;
}

// Eight entries in a fixed order, with a null for each swim the team lacks. calculateEquipe()
// needs those nulls to tell that a team is incomplete.
std::vector<TRgNatationCriteriumResultat *> TRgNatationCriteriumResultatEquipe::individuels() const
{
    return {groupe_1.g25m_pap, groupe_1.g50m_dos, groupe_1.g50m_brasse, groupe_1.g50m_ou_200m_nage_libre,
            groupe_2.gBest_1,  groupe_2.gBest_2,  groupe_2.gBest_3,     groupe_2.gBest_4};
}

// Every swim the team holds, without the nulls: the individual ones first, then all the entries of
// both relays. The pointers belong to the level's FResultats.
std::vector<TRgNatationCriteriumResultat *> TRgNatationCriteriumResultatEquipe::nages() const
{
    std::vector<TRgNatationCriteriumResultat *> out;
    for (TRgNatationCriteriumResultat *r : individuels())
        if (r)
            out.push_back(r);
    for (const auto *list : {&groupe_3.gBest_relais_4x25m_4_nages.list, &groupe_3.gBest_relais_4x25m_nage_libre.list})
        out.insert(out.end(), list->begin(), list->end());
    return out;
}

TRgNatationCriteriumResultatNiveauEpreuve &
TRgNatationCriteriumResultatNiveauEpreuves::of(eNatationCriteriumEpreuve epreuve)
{
    switch (epreuve) {
    case nce_25m_pap:
        return e25m_pap;
    case nce_50m_dos:
        return e50m_dos;
    case nce_50m_brasse:
        return e50m_brasse;
    case nce_50m_nage_libre:
        return e50m_nage_libre;
    case nce_100m_4_nages:
        return e100m_4_nages;
    case nce_200m_nage_libre:
        return e200m_nage_libre;
    case nce_relais_4x25m_4_nages:
        return eRelais_4x25m_4_nages;
    case nce_relais_4x25m_nage_libre:
        break;
    }
    return eRelais_4x25m_nage_libre;
}

// Copies what is needed from the registration, so the result does not depend on it afterwards.
void TRgNatationCriteriumResultatNiveau::addParticipant(const rInscription &d, recNatationCriteriumMode mode)
{
    auto r = std::make_unique<TRgNatationCriteriumResultat>();
    r->equipe = {d.equipe.id, d.equipe.nom, d.equipe.tessor_id};
    r->relais = {d.relais.id, d.relais.nom, d.relais.tessor_id};
    auto &e = r->eleve;
    e.nom = d.eleve.nom;
    e.prenom = d.eleve.prenom;
    e.numec = d.eleve.numec_eleve;
    e.licence_numero = d.eleve.licence.numero;
    e.tessor_eleve_numec = d.eleve.tessor_eleve_numec;
    e.genre = d.eleve.genre.libelle_court;
    e.date_naissance = d.eleve.date_naissance;
    e.flag_edit = d.eleve.flag_edit;
    e.association.numec = d.eleve.association.numec;
    e.association.sigle = d.eleve.association.sigle;
    e.association.nom = d.eleve.association.nom;
    e.association.ville = d.eleve.association.ville;
    e.association.etablissement.numec = d.eleve.etablissement.numec;
    e.association.etablissement.nom = d.eleve.etablissement.nom;
    e.association.etablissement.ville = d.eleve.etablissement.ville;
    auto &i = r->inscription;
    i.identifiant = d.identifiant;
    i.tessor_identifiant = d.tessor_identifiant;
    i.flag_local = d.flag_local;
    i.competition = {d.competition.id, d.competition.libelle};
    i.epreuve = {d.epreuve.id, d.epreuve.libelle};
    i.journee.numero = d.journee.numero;
    const rInscriptionSerie &serie = natationOf(d).serie;
    r->performance.value = serie.perf;
    r->performance.etat.valeur = serie.etat;
    r->performance.etat.motif = serie.motif;
    r->performance.rang = serie.place;
    // The points are settled here from the state, so the team calculation can compare and add them
    // without looking at the state again.
    r->performance.cotation_points = natationCriterium_getPoints(serie.etat, serie.cotation.points);
    // Every swim starts as individual, which getBest() and the relay search read as not yet taken
    // by a team.
    r->type_resultat = etr_Individuel;

    // a swim of no team is still the swimmer's result; it makes no team
    if (d.equipe.id > 0)
        equipe_identifiants.add(getEquipeIndentifiant(*r));
    // The event list keeps a plain pointer, taken before the move just below. It stays valid when
    // FResultats grows, because only the owning pointers move and not the results themselves.
    epreuves.of(mode.epreuve).participants.push_back(r.get());
    FResultats.push_back(std::move(r));
}

bool TRgNatationCriteriumResultatNiveau::sansEquipe() const
{
    return equipes.empty() && incompletes.empty();
}

// Counts swimmers, not swims: three swims without a team under one numec count as 1, even when
// they are in different levels.
int TRgNatationCriteriumResultats::nageursSansEquipe() const
{
    QSet<QString> numecs;
    for (const TRgNatationCriteriumResultatNiveau *n :
         {&niveaux.college_elite, &niveaux.college_promotionnel, &niveaux.lycee_elite, &niveaux.lycee_promotionnel})
        for (const auto &r : n->FResultats)
            if (r->equipe.id <= 0)
                numecs.insert(r->eleve.numec);
    return int(numecs.size());
}

// Meaningful only after calculateResultats(), since the team lists are empty until then. An
// incomplete team is enough to make it false.
bool TRgNatationCriteriumResultats::sansEquipe() const
{
    return niveaux.college_elite.sansEquipe() && niveaux.college_promotionnel.sansEquipe() &&
           niveaux.lycee_elite.sansEquipe() && niveaux.lycee_promotionnel.sansEquipe();
}

// Gives the missing swims in the order the team slots are filled, separated by commas. The text is
// empty for a complete team, as it checks the same slots and relay lists as calculateEquipe().
QString natationCriteriumManques(const TRgNatationCriteriumResultatEquipe &equipe)
{
    QStringList manques;
    const auto &g1 = equipe.groupe_1;
    const std::pair<const TRgNatationCriteriumResultat *, const char *> nages[] = {
        {g1.g25m_pap, "le 25m pap"},
        {g1.g50m_dos, "le 50m dos"},
        {g1.g50m_brasse, "le 50m brasse"},
        {g1.g50m_ou_200m_nage_libre, "le 50m ou le 200m NL"}};
    for (const auto &[nage, libelle] : nages)
        if (!nage)
            manques << QString::fromUtf8(libelle);
    const auto &g2 = equipe.groupe_2;
    // The four free slots have no stroke of their own, so only their number is told: one filled
    // slot gives "3 autres nages".
    int autres = 0;
    for (const TRgNatationCriteriumResultat *r : {g2.gBest_1, g2.gBest_2, g2.gBest_3, g2.gBest_4})
        autres += r ? 0 : 1;
    if (autres > 0)
        manques << (autres == 1 ? QStringLiteral("1 autre nage") : QStringLiteral("%1 autres nages").arg(autres));
    const auto &g3 = equipe.groupe_3;
    if (g3.gBest_relais_4x25m_4_nages.list.empty())
        manques << QStringLiteral("le relais 4x25m 4 nages");
    if (g3.gBest_relais_4x25m_nage_libre.list.empty())
        manques << QStringLiteral("le relais 4x25m NL");
    return manques.join(QStringLiteral(", "));
}

QString natationCriteriumSansEquipe(const TRgNatationCriteriumResultats &resultats)
{
    if (!resultats.sansEquipe())
        return {};
    const int n = resultats.nageursSansEquipe();
    // With no team at all, each result kept has no team id, so zero swimmers here means that no
    // registration counted.
    if (n == 0)
        return QStringLiteral("Aucune équipe à imprimer : aucune inscription du championnat ne compte pour le "
                              "Critérium (les non-partants, absents et hors-concours n'y comptent pas).");
    const QString qui = n == 1 ? QStringLiteral("le nageur inscrit n'a pas d'équipe")
                               : QStringLiteral("les %1 nageurs inscrits n'ont pas d'équipe").arg(n);
    return QStringLiteral("Aucune équipe à imprimer : les résultats du Critérium classent les équipes des "
                          "associations, et ") +
           qui +
           QStringLiteral(".\r\nDonnez une équipe à chaque inscription dans « Liste des participants du "
                          "championnat... » : « Equipes, relais... » › « Gestion des équipes... » crée l'équipe de "
                          "l'association, puis un double-clic dans la colonne « Equipes, relais » d'une inscription "
                          "la lui donne.\r\nUne équipe est classée quand elle a nagé le 25m pap, le 50m dos, le 50m "
                          "brasse, le 50m ou le 200m NL, quatre autres nages et les deux relais 4x25m (4 nages et "
                          "NL).\r\nLe temps et les points de chaque nageur s'impriment par « Impression des "
                          "performances... ».");
}

TRgNatationCriteriumResultatNiveau &TRgNatationCriteriumResultats::niveau(eNatationCriteriumNiveau n)
{
    switch (n) {
    case ncn_college_elite:
        return niveaux.college_elite;
    case ncn_college_promotion:
        return niveaux.college_promotionnel;
    case ncn_lycee_elite:
        return niveaux.lycee_elite;
    case ncn_lycee_promotion:
        break;
    }
    return niveaux.lycee_promotionnel;
}

// Nothing is cleared first, so it must run once on a fresh object; a second run would add every
// swim and team again. A label that does not decode raises ENatationCotation from here and stops
// the calculation before any team is made.
void TRgNatationCriteriumResultats::calculateResultats(const TInscriptions &inscriptions)
{
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &d = inscriptions.item(i)->data;
        // Tested before the labels are read, so a registration that does not count cannot raise
        // the exception.
        if (!natationCriterium_correctEtat(natationOf(d).serie.etat))
            continue;
        const recNatationCriteriumMode mode =
            getNatationCriteriumMode(d.competition.libelle, d.epreuve.libelle, d.groupes);
        niveau(mode.niveau).addParticipant(d, mode);
    }
    // Runs only after the last registration is filed, because a team must choose among all its
    // swims.
    for (eNatationCriteriumNiveau n : {ncn_college_elite, ncn_college_promotion, ncn_lycee_elite, ncn_lycee_promotion})
        calculateEquipe(niveau(n));
}

// Finds the team's free swim with the most points in the lists given and takes it, or returns null
// when none is left. With equal points the first one met wins, in the order of the lists and then
// of registration.
TRgNatationCriteriumResultat *
TRgNatationCriteriumResultats::getBest(const QString &sEquipeIdentifiant,
                                       std::initializer_list<TRgNatationCriteriumResultatNiveauEpreuve *> lists)
{
    TRgNatationCriteriumResultat *best = nullptr;
    for (const TRgNatationCriteriumResultatNiveauEpreuve *list : lists)
        for (TRgNatationCriteriumResultat *r : list->participants)
            if (r->type_resultat == etr_Individuel && getEquipeIndentifiant(*r) == sEquipeIdentifiant &&
                (!best || r->performance.cotation_points > best->performance.cotation_points))
                best = r;
    // Marks the swim as taken, so that later calls pass over it and no swim counts twice.
    if (best)
        best->type_resultat = etr_Equipe;
    return best;
}

// Fills each team's slots, totals the points, sorts the teams into complete and incomplete, and
// places the complete ones.
void TRgNatationCriteriumResultats::calculateEquipe(TRgNatationCriteriumResultatNiveau &niveau)
{
    auto &e = niveau.epreuves;
    // Takes all the team's free entries of the relay event that have a relay id, not only the best
    // one, so the list can hold one entry per member or several relays.
    const auto relais = [](const QString &id, TRgNatationCriteriumResultatNiveauEpreuve &list,
                           TRgNatationCriteriumResultatEquipe::TRelais &into) {
        for (TRgNatationCriteriumResultat *r : list.participants)
            if (r->type_resultat == etr_Individuel && r->relais.id > 0 && getEquipeIndentifiant(*r) == id) {
                into.list.push_back(r);
                r->type_resultat = etr_Equipe;
            }
    };
    for (int i = 0; i < niveau.equipe_identifiants.count(); ++i) {
        const QString id = niveau.equipe_identifiants.at(i);
        auto equipe = std::make_unique<TRgNatationCriteriumResultatEquipe>();
        // The required strokes are served before the free slots. With two 25m pap at 30 and 28
        // points and a 50m dos at 25, the 30 and the 25 go here, and the 28 is left for the first
        // free slot.
        auto &g1 = equipe->groupe_1;
        g1.g25m_pap = getBest(id, {&e.e25m_pap});
        g1.g50m_dos = getBest(id, {&e.e50m_dos});
        g1.g50m_brasse = getBest(id, {&e.e50m_brasse});
        // One slot for two events: the better of the 50m and 200m freestyle fills it, the 50m if
        // they are equal. The other stays free for the next group.
        g1.g50m_ou_200m_nage_libre = getBest(id, {&e.e50m_nage_libre, &e.e200m_nage_libre});
        auto &g2 = equipe->groupe_2;
        // Each call takes the best swim still left over the six individual events, so the slots
        // come out in falling order of points. The loop goes through the slots' addresses in order
        // to write into the team itself.
        for (TRgNatationCriteriumResultat **slot : {&g2.gBest_1, &g2.gBest_2, &g2.gBest_3, &g2.gBest_4})
            *slot = getBest(id, {&e.e25m_pap, &e.e50m_dos, &e.e50m_brasse, &e.e50m_nage_libre, &e.e200m_nage_libre,
                                 &e.e100m_4_nages});
        auto &g3 = equipe->groupe_3;
        relais(id, e.eRelais_4x25m_4_nages, g3.gBest_relais_4x25m_4_nages);
        relais(id, e.eRelais_4x25m_nage_libre, g3.gBest_relais_4x25m_nage_libre);

        const auto individuels = equipe->individuels();
        // All eight swims and at least one entry in each relay are needed. The predicate returns
        // the pointer itself, and a null counts as false.
        const bool complete = std::all_of(individuels.begin(), individuels.end(), [](auto *r) { return r; }) &&
                              !g3.gBest_relais_4x25m_4_nages.list.empty() &&
                              !g3.gBest_relais_4x25m_nage_libre.list.empty();
        // A relay's points are counted once, from the first entry of its list: four entries of 20
        // points each add 20 to the team and not 80.
        for (TRgNatationCriteriumResultatEquipe::TRelais *r :
             {&g3.gBest_relais_4x25m_4_nages, &g3.gBest_relais_4x25m_nage_libre})
            r->points = r->list.empty() ? 0 : r->list.front()->performance.cotation_points;
        equipe->points = g3.gBest_relais_4x25m_4_nages.points + g3.gBest_relais_4x25m_nage_libre.points;
        for (const TRgNatationCriteriumResultat *r : individuels)
            if (r)
                equipe->points += r->performance.cotation_points;
        // the team's identity from its first swim: the medley's, or any other an incomplete team has
        const TRgNatationCriteriumResultat *tete = g1.g25m_pap;
        for (const TRgNatationCriteriumResultat *r : individuels)
            tete = tete ? tete : r;
        // Reads as (tete or an empty list) ? tete : front, so front() is never called on an empty
        // list.
        for (const auto *list : {&g3.gBest_relais_4x25m_4_nages.list, &g3.gBest_relais_4x25m_nage_libre.list})
            tete = tete || list->empty() ? tete : list->front();
        // A team whose only entries are relay swims without a relay id has no first swim; its name
        // and association are then left unset.
        if (tete) {
            equipe->nom = tete->equipe.nom;
            const auto &a = tete->eleve.association;
            equipe->association = {
                a.numec, a.sigle, a.nom, a.ville, {a.etablissement.numec, a.etablissement.nom, a.etablissement.ville}};
            equipe->structure_numec = igCurrentChampionnat.data.structure.numec;
            equipe->competition.id = tete->inscription.competition.id;
            equipe->competition.journee.numero = tete->inscription.journee.numero;
            equipe->tessor_id = tete->equipe.tessor_id;
        }
        // The team keeps its pointers and its total after this, so it can still be printed and its
        // missing swims listed.
        if (!complete) {
            // a team not ranked sends its swims as the swimmers' own results
            for (TRgNatationCriteriumResultat *r : equipe->nages())
                r->type_resultat = etr_Individuel;
        }
        (complete ? niveau.equipes : niveau.incompletes).push_back(std::move(equipe));
    }

    // Only complete teams enter the ranking; the incomplete ones are given no place. Equal keys
    // are stored once, so such teams share a place and the next one follows without a gap: 1, 2,
    // 2, 3.
    TSortedStringList<> keys(TDuplicates::Ignore);
    for (const auto &equipe : niveau.equipes)
        keys.add(equipe->getSortedIdentifiant());
    // The place is the key's position in the sorted list plus one, which is why all the keys must
    // be in before the first place is read.
    for (const auto &equipe : niveau.equipes)
        equipe->place = keys.indexOf(equipe->getSortedIdentifiant()) + 1;
}

// Needs calculateResultats() to have run. It adds one item per team to the press list, level by
// level in the order of the codes.
void TRgNatationCriteriumResultats::preparePrintPresse(TPresse &presse)
{
    struct TSection {
        const TRgNatationCriteriumResultatNiveau *niveau;
        const char *code;
        const char *titre;
    };
    const TSection sections[] = {{&niveaux.college_elite, "01", "COLLEGE ELITE"},
                                 {&niveaux.college_promotionnel, "02", "COLLEGE PROMOTIONNEL"},
                                 {&niveaux.lycee_elite, "03", "LYCEE ELITE"},
                                 {&niveaux.lycee_promotionnel, "04", "LYCEE PROMOTIONNEL"}};
    for (const TSection &s : sections) {
        // most points first, equal points keeping the teams' order; the incomplete teams after, unranked
        std::vector<const TRgNatationCriteriumResultatEquipe *> ordre;
        // The start of each group is noted so that only that group is sorted. An incomplete team
        // therefore stays behind every complete one, even with more points.
        for (const auto *liste : {&s.niveau->equipes, &s.niveau->incompletes}) {
            const auto debut = ordre.size();
            for (const auto &equipe : *liste)
                ordre.push_back(equipe.get());
            std::stable_sort(ordre.begin() + std::ptrdiff_t(debut), ordre.end(),
                             [](auto *a, auto *b) { return a->points > b->points; });
        }
        // The limit applies to each level separately: with 3, the four levels can print up to 12
        // teams. Incomplete teams are the first to be cut, and a negative limit counts as 0.
        const int n = std::min(int(ordre.size()), std::max(presse.config.max_equipe, 0));
        for (int i = 0; i < n; ++i) {
            const TRgNatationCriteriumResultatEquipe &equipe = *ordre[size_t(i)];
            auto item = std::make_unique<TPresseItem>();
            item->nom = equipe.nom;
            item->place = equipe.place;
            item->non_classee = equipe.place <= 0;
            item->nom_as = equipe.association.nom;
            item->ville = equipe.association.ville;
            item->performance_formatee = QString::number(equipe.points) + QStringLiteral(" pts");
            item->inscription.competition.prefixe = QLatin1String(s.code);
            item->inscription.competition.libelle = QLatin1String(s.titre);
            // A swimmer often has several of the team's swims, so each name is listed once, in the
            // order of nages(). The comparison is on the text, so two members with the same full
            // name appear as one.
            QStringList noms;
            for (const TRgNatationCriteriumResultat *r : equipe.nages())
                if (!noms.contains(nomPrenom(*r)))
                    noms << nomPrenom(*r);
            item->membres = noms.join(QStringLiteral(" - "));
            presse.list.equipe.push_back(std::move(item));
        }
    }
}

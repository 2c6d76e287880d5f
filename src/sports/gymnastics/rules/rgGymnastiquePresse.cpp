/*
 * Turns a finished gymnastics calculation into press rows. preparePrintPresse goes through the
 * categories three times, for the apparatus, the all-around and the teams, and each block gets a
 * two-digit prefix that fixes its position. Apparatus rows come from a TAgreDispatcheur, which
 * splits a list by apparatus and round and sorts each part by place. Places and totals are read
 * here and not computed, so the calculation must have run before.
 */
#include "sports/gymnastics/rules/rgGymnastiquePresse.h"

#include "core/uSortedStringList.h"
#include "rules/uPresse.h"
#include "sports/gymnastics/rules/rgGymnastique.h"

#include <algorithm>

namespace {

// By place, then numec; one row per gymnast and place.
void trier(TRgGymnastiqueParticipants &liste,
           const std::function<int(const TRgGymnastiqueResultatParticipant &)> &place)
{
    // Places can be shared, so the numec decides between equal ones and keeps the order the same
    // from one run to the next.
    std::stable_sort(liste.begin(), liste.end(), [&](const auto *a, const auto *b) {
        if (place(*a) != place(*b))
            return place(*a) < place(*b);
        return compareSortedText(a->participant.numec, b->participant.numec) < 0;
    });
    // std::unique drops only neighbours, so this must follow the sort, which brings equal place
    // and numec together. A gymnast present twice with two different places keeps both rows.
    liste.erase(std::unique(liste.begin(), liste.end(),
                            [&](const auto *a, const auto *b) {
                                return place(*a) == place(*b) && a->participant.numec == b->participant.numec;
                            }),
                liste.end());
}

// Fills only what the individual rows have in common; the callers add the score and the
// competition.
std::unique_ptr<TPresseItem> ligneIndividuelle(const TRgGymnastiqueResultatParticipant &p, int nPlace,
                                               const QString &sPrefixe)
{
    auto item = std::make_unique<TPresseItem>();
    item->nom = p.participant.nom;
    item->prenom = p.participant.prenom;
    item->place = nPlace;
    item->nom_as = p.participant.association.nom;
    item->ville = p.participant.association.ville;
    item->inscription.competition.prefixe = sPrefixe;
    return item;
}

void dispatche(TPresse &presse, const TRgGymnastiqueParticipants &liste, const QString &sPrefixe)
{
    TAgreDispatcheur tri(liste);
    for (enumGymnastiqueAgres a : kAgresOrdre) {
        const auto &listes = tri.of(a);
        // One ranked finalist is enough for the whole apparatus to be shown from its final. With 8
        // finalists, 30 gymnasts ranked in qualification and a limit of 10, 8 rows come out: the
        // qualification does not fill the rest.
        const bool finale = !listes.finale.empty();
        const TRgGymnastiqueParticipants &gymnastes = finale ? listes.finale : listes.serie;
        // The limit counts rows for each apparatus, not places, so a tie may be cut in the middle.
        // A negative limit gives no row.
        const int n = std::min<int>(int(gymnastes.size()), std::max(0, presse.config.max_individuel));
        for (int i = 0; i < n; ++i) {
            const TRgGymnastiqueResultatParticipant &p = *gymnastes[size_t(i)];
            const TRgGymnastiqueEliteFemmeResultatParticipantAgres &agre = p.agre(a);
            // Place and score must come from the same round as the list chosen above, since the
            // gymnast carries both rounds.
            const auto &tour = finale ? agre.finale : agre.serie;
            auto item = ligneIndividuelle(p, tour.place, sPrefixe);
            item->performance_formatee = gymnastiqueFormatPerformance(tour.note, QStringLiteral("-"));
            item->inscription.competition.id = agre.competition.id;
            item->inscription.competition.libelle = agre.competition.libelle;
            item->inscription.epreuve.id = agre.competition.epreuve.id;
            // the all-around ranks the qualification: a final's block says it is one
            item->inscription.epreuve.libelle =
                agre.competition.epreuve.libelle + (finale ? QStringLiteral(" - Finale") : QString());
            // The sort label leaves out the " - Finale" suffix, so the final is sorted under the
            // plain event name.
            if (finale)
                item->inscription.epreuve.libelle_to_sort = agre.competition.epreuve.libelle;
            item->inscription.journee.numero = agre.competition.journee_numero;
            item->inscription.journee.libelle = QString::number(agre.competition.journee_numero);
            presse.list.individuel.push_back(std::move(item));
        }
    }
}

void dispatcheConcours(TPresse &presse, const TRgGymnastiqueParticipants &liste, const QString &sLibelle,
                       const QString &sPrefixe)
{
    TRgGymnastiqueParticipants classes;
    // A place alone does not prove a result: setPlaces also numbers gymnasts whose total is 0, so
    // the total is tested too.
    for (auto *p : liste)
        if (p->calculated_data.concour_general.place != 0 && p->calculated_data.concour_general.total > 0)
            classes.push_back(p);
    trier(classes, [](const auto &p) { return p.calculated_data.concour_general.place; });
    const int n = std::min<int>(int(classes.size()), std::max(0, presse.config.max_individuel));
    for (int i = 0; i < n; ++i) {
        const auto &cg = classes[size_t(i)]->calculated_data.concour_general;
        auto item = ligneIndividuelle(*classes[size_t(i)], cg.place, sPrefixe);
        item->performance_formatee = gymnastiqueFormatPerformance(cg.total, QStringLiteral("-"));
        item->inscription.competition.libelle = sLibelle;
        presse.list.individuel.push_back(std::move(item));
    }
}

void dispatcheEquipe(TPresse &presse, const TRgGymnastiqueEquipes &equipes, const QString &sLibelle,
                     const QString &sPrefixe)
{
    // The teams are taken in the order received, which is already their ranking since
    // sortAndFillEquipes appends them by place.
    const int n = std::min<int>(int(equipes.size()), std::max(0, presse.config.max_equipe));
    for (int i = 0; i < n; ++i) {
        const TRgGymnastiqueEliteFemmeResultatEquipe &e = *equipes[size_t(i)];
        auto item = std::make_unique<TPresseItem>();
        item->nom = e.libelle();
        item->place = e.place;
        item->nom_as = e.association.nom;
        item->ville = e.association.ville;
        item->performance_formatee = gymnastiqueFormatPerformance(e.total, QStringLiteral("-"));
        item->inscription.competition.prefixe = sPrefixe;
        item->inscription.competition.libelle = sLibelle;
        QStringList membres;
        for (const auto *m : e.membres)
            membres << m->participant.nom + QLatin1Char(' ') + m->participant.prenom;
        item->membres = membres.join(QStringLiteral(" - "));
        presse.list.equipe.push_back(std::move(item));
    }
}

} // namespace

TAgreDispatcheur::TAgreDispatcheur(const TRgGymnastiqueParticipants &liste)
{
    // Place 0 means unranked in that round. A gymnast ranked in both rounds enters both lists, and
    // dispatche chooses between them later.
    for (auto *p : liste)
        for (enumGymnastiqueAgres a : kAgresOrdre) {
            const auto &agre = p->agre(a);
            if (agre.finale.place != 0)
                of(a).finale.push_back(p);
            if (agre.serie.place != 0)
                of(a).serie.push_back(p);
        }
    for (enumGymnastiqueAgres a : kAgresOrdre) {
        // Sorted only once the lists are full, each by the place of its own apparatus and round.
        trier(of(a).finale, [a](const auto &p) { return p.agre(a).finale.place; });
        trier(of(a).serie, [a](const auto &p) { return p.agre(a).serie.place; });
    }
}

TAgreDispatcheur::recAgreDispatcheur &TAgreDispatcheur::of(enumGymnastiqueAgres a)
{
    // The mini-trampoline leaves the switch and is returned after it, so a value with no case of
    // its own gets that list too.
    switch (a) {
    case ga_Saut:
        return saut;
    case ga_Poutre:
        return poutre;
    case ga_Sol:
        return sol;
    case ga_BarresAsymetriques:
        return barres_asymetriques;
    case ga_BarresFixes:
        return barres_fixes;
    case ga_BarresParraleles:
        return barres_paralleles;
    case ga_MinTrampoline:
        break;
    }
    return mini_trampoline;
}

void TRgGymnastiqueBaseResultats::preparePrintPresse(TPresse &presse) const
{
    struct recBloc {
        eGymnastiqueCategorie categorie;
        int rang; // the apparatus block's; the all-around adds 10, the teams 20
    };
    // Rank 5 is not used: girls have 1 to 4 and boys 6 to 9. Cadets, at 8, thus give "08" for the
    // apparatus, "18" for the all-around and "28" for the teams.
    static const recBloc kBlocs[] = {{gc_Benjamines, 1},    {gc_MinimesFilles, 2}, {gc_Cadettes, 3},
                                     {gc_JuniorsFilles, 4}, {gc_Benjamins, 6},     {gc_MinimesGarcons, 7},
                                     {gc_Cadets, 8},        {gc_JuniorsGarcons, 9}};
    // Padding to two digits makes text order agree with numeric order: "09" comes before "11",
    // where "9" would come after it.
    const auto prefixe = [](int rang) { return QStringLiteral("%1").arg(rang, 2, 10, QLatin1Char('0')); };
    const auto &p = participants_par_categorie;
    if (gymnastiqueDispatchByCompetitionCategories()) {
        for (const recBloc &b : kBlocs)
            dispatche(presse, p.liste(b.categorie), prefixe(b.rang));
    } else {
        // Without dispatch by competition category, benjamins and minimes of both sexes share one
        // apparatus block, "01". The list is a copy, so the category lists keep their content.
        TRgGymnastiqueParticipants tous = p.filles.benjamines;
        for (const auto *l : {&p.garcons.benjamins, &p.filles.minimes, &p.garcons.minimes})
            tous.insert(tous.end(), l->begin(), l->end());
        dispatche(presse, tous, prefixe(1));
    }
    // each block named with its category as the results print heads it, never its code
    for (const recBloc &b : kBlocs)
        dispatcheConcours(presse, p.liste(b.categorie),
                          QStringLiteral("Concours Général - ") + gymnastiqueCategorieLibelle(b.categorie),
                          prefixe(10 + b.rang));
    for (const recBloc &b : kBlocs)
        dispatcheEquipe(presse, equipes.liste(b.categorie),
                        QStringLiteral("Equipes - ") + gymnastiqueCategorieLibelle(b.categorie), prefixe(20 + b.rang));
    // Teams outside the eight category lists, such as the mixed ones, use "20", just ahead of the
    // first category's "21". A null pointer means there are none.
    if (const TRgGymnastiqueEquipes *autres = preparePrintPresse_OthersEquipes())
        dispatcheEquipe(presse, *autres, QStringLiteral("Equipes"), prefixe(20));
}

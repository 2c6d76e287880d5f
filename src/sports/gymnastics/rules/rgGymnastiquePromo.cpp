/*
 * Calculates the two promotional programmes on top of the base calculator. Both first sort the
 * entries into categories, then rank the all-around, then build teams, and each step uses what the
 * previous one stored in the participants. The mixed programme builds its teams pick by pick from
 * four candidate lists, marking each gymnast taken through type_resultat so that nobody is used
 * twice. The boys' and girls' programme hands its category lists to the shared calculateEquipe and
 * supplies only the way a team is totalled.
 */
#include "sports/gymnastics/rules/rgGymnastiquePromo.h"

#include "model/uChampionnats.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"

#include <algorithm>

namespace {

// These are indexes into FCandidats, so they must stay within 0 to 3; addBest uses -1 for no list.
enum { cBenjamines, cBenjamins, cMinimesFilles, cMinimesGarcons };

// Joins the lists in the order given. That order matters later, because the stable sort of
// candidates keeps it between equal totals.
TRgGymnastiqueParticipants joined(std::initializer_list<const TRgGymnastiqueParticipants *> listes)
{
    TRgGymnastiqueParticipants r;
    for (const auto *l : listes)
        r.insert(r.end(), l->begin(), l->end());
    return r;
}

std::vector<eGymnastiqueCategorie> toutesCategories()
{
    return {gc_Benjamines, gc_MinimesFilles,  gc_Cadettes, gc_JuniorsFilles,
            gc_Benjamins,  gc_MinimesGarcons, gc_Cadets,   gc_JuniorsGarcons};
}

} // namespace

// ---- Promotional mixed

struct TRgGymnastiquePromoMixteResultats::TSource {
    // Exactly one of the two pointers must be set: contient reads equipe without a test as soon as
    // association is null.
    const TRgCommonResultatAssociation *association = nullptr; // a team per association
    const TRgCommonResultatEquipe *equipe = nullptr;           // or per entry team

    bool contient(const TRgGymnastiqueResultatParticipant &p) const
    {
        return association ? p.participant.association.numec == association->numec
                           : p.participant.equipe.id == equipe->id;
    }
};

void TRgGymnastiquePromoMixteResultats::calculateResultats(const TInscriptions &iInscriptions)
{
    // The order is fixed: calculateEquipes replaces the all-around total with the sum of all
    // apparatus, so the places must already have been given from the floor and mini-trampoline
    // total.
    gymnastiqueDispatchInscriptionInCategories(iInscriptions, grpm_EliteFemme);
    calculateConcoursGenerals();
    calculateEquipes();
}

TRgGymnastiqueBaseResultats::TAgres
TRgGymnastiquePromoMixteResultats::agresConcoursGeneral(const TRgGymnastiqueResultatParticipant &) const
{
    return {ga_Sol, ga_MinTrampoline};
}

void TRgGymnastiquePromoMixteResultats::calculateConcoursGenerals()
{
    // With a minimum of 0, the figure that separates equal teams is the whole all-around total.
    calculateConcoursGeneralListes(
        toutesCategories(), [this](const auto &p) { return totalConcoursGeneral(p); }, [](const auto &) { return 0; });
}

TRgGymnastiqueResultatParticipant *TRgGymnastiquePromoMixteResultats::getBest(int nListe, const TSource &source) const
{
    // The lists are sorted best first, so the first free gymnast of the source is the best one.
    // Nothing is marked here: the caller decides whether to take him.
    for (auto *p : FCandidats[size_t(nListe)])
        if (p->type_resultat == etr_Individuel && source.contient(*p))
            return p;
    return nullptr;
}

int TRgGymnastiquePromoMixteResultats::addBest(int nPremiere, int nSeconde, const TSource &source,
                                               TRgGymnastiqueParticipants &equipe) const
{
    auto *a = getBest(nPremiere, source);
    auto *b = getBest(nSeconde, source);
    // Dropping a leaves b as the choice. With 2800 against 2700 the first list wins; with 2700 on
    // both sides the second does. If only one list has a free gymnast, he is taken without
    // comparison.
    if (a && b && a->getTotalQualificationAgres() <= b->getTotalQualificationAgres())
        a = nullptr;
    auto *pris = a ? a : b;
    if (!pris)
        return -1;
    // The mark makes getBest pass over this gymnast from now on, for this source and the following
    // ones.
    pris->type_resultat = etr_Equipe;
    equipe.push_back(pris);
    return a ? nPremiere : nSeconde;
}

void TRgGymnastiquePromoMixteResultats::addBestFull(const TSource &source, TRgGymnastiqueParticipants &equipe) const
{
    TRgGymnastiqueResultatParticipant *best = nullptr;
    for (int l : {cBenjamines, cBenjamins, cMinimesFilles, cMinimesGarcons}) {
        auto *p = getBest(l, source);
        // Strictly greater, so between equal totals the earlier list in the loop wins, benjamines
        // first. The total compared is the one calculateEquipes wrote before filling the lists.
        if (p && (!best || p->calculated_data.concour_general.total > best->calculated_data.concour_general.total))
            best = p;
    }
    if (best) {
        best->type_resultat = etr_Equipe;
        equipe.push_back(best);
    }
}

void TRgGymnastiquePromoMixteResultats::calculateEquipesSource(const TSource &source, int &nCompteur,
                                                               TRgGymnastiqueEquipes &faites)
{
    // gymnasts of a team that is not made go back to the free ones, so that
    // another source may still take them
    const auto rendre = [](TRgGymnastiqueParticipants &equipe) {
        for (auto *p : equipe)
            p->type_resultat = etr_Individuel;
    };
    // Each round makes one team and takes at least two gymnasts out of the free ones, so the loop
    // ends when no valid team is left.
    for (;;) {
        TRgGymnastiqueParticipants equipe;
        int nBenjamins = 0, nMinimes = 0;
        // Counts a pick by the list it came from; -1, when nobody was found, counts for neither
        // side.
        const auto compter = [&](int liste) {
            if (liste == cBenjamines || liste == cBenjamins)
                ++nBenjamins;
            else if (liste >= 0)
                ++nMinimes;
        };
        // Every team starts with the best girl and then the best boy. Without both, the source can
        // make no further team.
        compter(addBest(cBenjamines, cMinimesFilles, source, equipe));
        compter(addBest(cBenjamins, cMinimesGarcons, source, equipe));
        if (equipe.size() != 2) {
            rendre(equipe);
            return;
        }
        // Brings the team to two minimes and two benjamins. If the first picks were a benjamine
        // and a minime boy, one more of each is sought. The counters advance even when nobody is
        // found, so the loops end.
        for (; nMinimes < 2; ++nMinimes)
            addBest(cMinimesFilles, cMinimesGarcons, source, equipe);
        for (; nBenjamins < 2; ++nBenjamins)
            addBest(cBenjamines, cBenjamins, source, equipe);
        // Remaining seats go to the best free gymnasts of any of the four lists.
        for (int n = nNbParticipantsMaxParEquipe - int(equipe.size()); n > 0; --n)
            addBestFull(source, equipe);
        // One gymnast below the configured minimum is accepted here: with a minimum of 4, a team
        // of 3 stands.
        if (int(equipe.size()) < nNbParticipantsMinParEquipe - 1) {
            rendre(equipe);
            return;
        }
        // An entry team carries no association of its own here, so that of its first gymnast is
        // used.
        const recCommonResultatParticipantAssociation association =
            source.association
                ? recCommonResultatParticipantAssociation{source.association->numec, source.association->sigle,
                                                          source.association->ville, source.association->nom}
                : equipe.front()->participant.association;
        auto &e = createEquipe(equipe, association, source.equipe, nCompteur, faites);
        // Each apparatus is a group by itself, so up to three scores count on each of the five.
        calculateTotalGroupes(e, {{{gae_Sol}, 3, 3},
                                  {{gae_Saut}, 3, 3},
                                  {{gae_MiniTrampoline}, 3, 3},
                                  {{gae_BarreFixe}, 3, 3},
                                  {{gae_BarresParalleles}, 3, 3}});
    }
}

void TRgGymnastiquePromoMixteResultats::calculateEquipes()
{
    TRgCommonResultatAssociations associations;
    TRgCommonResultatEquipes met;
    auto &p = participants_par_categorie;
    // the candidates' order is their qualification total, which becomes their all-around total
    for (auto [liste, candidats] : {std::pair{&p.filles.benjamines, cBenjamines},
                                    {&p.filles.minimes, cMinimesFilles},
                                    {&p.garcons.benjamins, cBenjamins},
                                    {&p.garcons.minimes, cMinimesGarcons}}) {
        // Must come before sortParticipants, which orders by this total.
        for (auto *g : *liste)
            g->calculated_data.concour_general.total = g->getTotalQualificationAgres();
        // The four calls add to the same associations and teams, so a source met in any of the
        // lists is tried once for all of them.
        FCandidats[size_t(candidats)] = sortParticipants(*liste, associations, met);
    }
    if (!equipesPossibles())
        return;
    int nCompteur = 1;
    TRgGymnastiqueEquipes faites;
    // Entry teams are served first; automatic teams then draw on the gymnasts still free. Both
    // share the counter and the list of teams made, which createEquipe uses for numbering.
    if (isTypeEquipe("FORMEE") || isTypeEquipe("FORMEE_ET_AUTO"))
        for (const auto &e : met.list)
            calculateEquipesSource({nullptr, e.get()}, nCompteur, faites);
    if (isTypeEquipe("AUTO") || isTypeEquipe("FORMEE_ET_AUTO"))
        for (const auto &a : associations.list)
            calculateEquipesSource({a.get(), nullptr}, nCompteur, faites);
    // All teams go into one ranking, whatever the categories of their members.
    sortAndFillEquipes(faites, equipes_mixtes);
}

// ---- Promotional boys and girls

void TRgGymnastiquePromoHFResultats::calculateResultats(const TInscriptions &iInscriptions)
{
    gymnastiqueDispatchInscriptionInCategories(iInscriptions, grpm_PromotionnelHF);
    calculateConcoursGenerals();
    calculateEquipes();
}

void TRgGymnastiquePromoHFResultats::calculateConcoursGenerals()
{
    calculateConcoursGeneralListes(
        toutesCategories(), [this](const auto &p) { return totalConcoursGeneral(p); }, gymnastiqueMinimumAgrees);
}

TRgGymnastiqueBaseResultats::TAgres
TRgGymnastiquePromoHFResultats::agresConcoursGeneral(const TRgGymnastiqueResultatParticipant &p) const
{
    // The choice depends on the gymnast's qualification scores, so two gymnasts of one category
    // may be ranked on different apparatus.
    return meilleursAgres(p, TAgres(kAgresOrdre.begin(), kAgresOrdre.end()), 3);
}

void TRgGymnastiquePromoHFResultats::calculateTotalEquipes(TRgGymnastiqueEliteFemmeResultatEquipe &pEquipe,
                                                           const QString &)
{
    // The third group pools five apparatus: its three scores may all come from one of them or be
    // spread over several.
    calculateTotalGroupes(
        pEquipe, {{{gae_Sol}, 3, 3},
                  {{gae_MiniTrampoline}, 3, 3},
                  {{gae_Saut, gae_BarreFixe, gae_BarresParalleles, gae_BarresAsymetriques, gae_Poutre}, 3, 3}});
}

void TRgGymnastiquePromoHFResultats::calculateEquipes()
{
    if (!equipesPossibles())
        return;
    const auto totalDe = [](const char *genre) -> TTotalEquipe {
        const QString g = QLatin1String(genre);
        // The lambda keeps its own copy of the letter, so it stays valid after totalDe returns.
        return [g](TRgGymnastiqueEliteFemmeResultatEquipe &e) { calculateTotalEquipes(e, g); };
    };
    const TTotalEquipe filles = totalDe("F"), garcons = totalDe("G");
    auto &p = participants_par_categorie;
    calculateEquipe(p.filles.benjamines, equipes.filles.benjamines, ra_ExactementMin, filles);
    calculateEquipe(p.filles.minimes, equipes.filles.minimes, ra_ExactementMin, filles);
    // Cadets and juniors form their teams together, and the result is stored under the cadets. In
    // the lycée variant this step is skipped for both sexes: one list joins girls and boys and is
    // stored under the cadettes, leaving the boys' list empty.
    if (!isGymnastiquePromotionnelLycee())
        calculateEquipe(joined({&p.filles.cadettes, &p.filles.juniors}), equipes.filles.cadettes, ra_ExactementMin,
                        filles);
    calculateEquipe(p.garcons.benjamins, equipes.garcons.benjamins, ra_ExactementMin, garcons);
    calculateEquipe(p.garcons.minimes, equipes.garcons.minimes, ra_ExactementMin, garcons);
    if (!isGymnastiquePromotionnelLycee())
        calculateEquipe(joined({&p.garcons.cadets, &p.garcons.juniors}), equipes.garcons.cadets, ra_ExactementMin,
                        garcons);
    else
        calculateEquipe(joined({&p.filles.cadettes, &p.filles.juniors, &p.garcons.cadets, &p.garcons.juniors}),
                        equipes.filles.cadettes, ra_ExactementMin, filles);
}

#pragma once
// The promotional gymnastics programmes: the mixed one (teams of benjamins
// and minimes of both sexes, gymnasts placed by their own category) and the
// boys' and girls' one (with its upper-secondary variant).

#include "sports/gymnastics/rules/rgGymnastiqueResultats.h"

class TRgGymnastiquePromoMixteResultats : public TRgGymnastiqueBaseResultats {
public:
    // The ranked mixed teams; the eight team lists stay empty.
    TRgGymnastiqueEquipes equipes_mixtes;

    bool gymnastiqueDispatchByCompetitionCategories() const override { return false; }
    const TRgGymnastiqueEquipes *preparePrintPresse_OthersEquipes() const override { return &equipes_mixtes; }
    // Floor and mini-trampoline.
    TAgres agresConcoursGeneral(const TRgGymnastiqueResultatParticipant &p) const override;
    void calculateResultats(const TInscriptions &iInscriptions) override;

private:
    struct TSource; // an association or an entry team, and how a gymnast belongs to it
    std::array<TRgGymnastiqueParticipants, 4> FCandidats; // benjamines, benjamins, minimes filles, minimes garçons

    void calculateConcoursGenerals();
    void calculateEquipes();
    void calculateEquipesSource(const TSource &source, int &nCompteur, TRgGymnastiqueEquipes &faites);
    TRgGymnastiqueResultatParticipant *getBest(int nListe, const TSource &source) const;
    // Takes the better of two lists (ties to the second); the list taken from, or -1.
    int addBest(int nPremiere, int nSeconde, const TSource &source, TRgGymnastiqueParticipants &equipe) const;
    void addBestFull(const TSource &source, TRgGymnastiqueParticipants &equipe) const;
};

class TRgGymnastiquePromoHFResultats : public TRgGymnastiqueBaseResultats {
public:
    bool CadetAndJuniorAreGrouped() const override { return true; }
    bool calculateResultats_Filles() const override { return true; }
    bool calculateResultats_Garcons() const override { return true; }
    void calculateResultats(const TInscriptions &iInscriptions) override;
    // The three best of the seven apparatus.
    TAgres agresConcoursGeneral(const TRgGymnastiqueResultatParticipant &p) const override;

    // The same total for both sexes: three floor, three mini-trampoline and
    // the three best of the other apparatus.
    static void calculateTotalEquipes(TRgGymnastiqueEliteFemmeResultatEquipe &pEquipe, const QString &sGenre);

private:
    void calculateConcoursGenerals();
    void calculateEquipes();
};

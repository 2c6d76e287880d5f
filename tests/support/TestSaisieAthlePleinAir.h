#pragma once
// The outdoor results grid's rules with the outdoor result codes (points not
// stored) and a points rule of its own: 20 points for a performance, 1 for an
// abandon, a disqualification or not ranked, 0 otherwise; it records the
// categories it was asked.

#include "core/aResultats.h"
#include "sports/athletics/rules/rgAthlePleinAirListHeaderInput.h"

class TTestSaisieAthlePleinAir : public TRgAthlePleinAirListHeaderInput {
public:
    bool finaleExiste = false;
    bool demiExiste = false;
    QStringList categories;

    void initIdentifiantsResultats() override
    {
        const auto tour = [](int base, int exaequo, int qualifie, int anemometrie) {
            recIdentifiantsTour t;
            t.performance = base;
            t.reference = base + 1;
            t.place = base + 2;
            t.etat = base + 3;
            t.serie = base + 4;
            t.couloir = base + 5;
            t.ordre_de_passage = base + 6;
            t.performance_2 = t.etat_2 = t.serie_2 = t.couloir_2 = EMPTY_INT_ID;
            t.points = t.points_2 = EMPTY_INT_ID;
            t.exeaquo_priorite = exaequo;
            t.qualifie = qualifie;
            t.anemometrie = anemometrie;
            return t;
        };
        rIdentifiantsResultats.serie =
            tour(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, TYPE_RESULTAT_COMMON_EXAEQUO_SERIE,
                 TYPE_RESULTAT_COMMON_QUALIFIE_SERIE, TYPE_RESULTAT_COMMON_ANEMOMETRIE_SERIE);
        rIdentifiantsResultats.serie.performance_2 = TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS_2;
        rIdentifiantsResultats.serie.etat_2 = TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_ETAT_2;
        rIdentifiantsResultats.serie.serie_2 = TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE_2;
        rIdentifiantsResultats.serie.couloir_2 = TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR_2;
        rIdentifiantsResultats.demi =
            tour(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS, TYPE_RESULTAT_COMMON_EXAEQUO_DEMI,
                 TYPE_RESULTAT_COMMON_QUALIFIE_DEMI, TYPE_RESULTAT_COMMON_ANEMOMETRIE_DEMI);
        rIdentifiantsResultats.finale =
            tour(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS, TYPE_RESULTAT_COMMON_EXAEQUO_FINALE,
                 TYPE_RESULTAT_COMMON_QUALIFIE_FINALE, TYPE_RESULTAT_COMMON_ANEMOMETRIE_FINALE);
    }
    bool existResultatsFinale() override { return finaleExiste; }
    bool existResultatsDemi() override { return demiExiste; }
    int getCotation(const QString &sCategorie, const rInscriptionInput &, int nPerformance, int nEtat) override
    {
        categories << sCategorie;
        if (nEtat == 1 || nEtat == 2 || nEtat == 99)
            return 1;
        return nEtat == 0 && nPerformance > 0 ? 20 : 0;
    }
};

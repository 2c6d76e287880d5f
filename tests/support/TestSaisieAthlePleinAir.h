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

    void initIdentifiantsResultats() override { rIdentifiantsResultats = athlePleinAirIdentifiantsResultats(); }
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

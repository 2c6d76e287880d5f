/*
 * Adds climbers to an entry list in memory and builds rope teams from it. Each climber gets its
 * team, state and decoded performance text before cordees() hands the list to initWith(). Entries
 * accumulate, so a second call builds teams from the earlier climbers too.
 */
#pragma once
// Climbers in memory: each entry one climber of a rope team (the entries'
// team) in competition 1, event 1.

#include "sports/climbing/rules/rgEscaladeCordees.h"
#include "sports/climbing/rules/rgEscaladePerformances.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "support/InscriptionsFixture.h"

struct TGrimpeur {
    const char *numec;
    const char *genre;
    int cordee;
    const char *performances = "";
    int etat = 0;
    int journee = 1;
};

class TEscaladeMemory : public TInscriptionsMemory {
public:
    rInscription &grimpeur(const TGrimpeur &g)
    {
        rInscription &r = add(QLatin1String(g.numec), QLatin1String(g.genre), 1, 1, 0, {"B"}, g.journee);
        r.equipe.id = g.cordee;
        // The letter follows the id: 1 gives "Cordée A", 2 gives "Cordée B".
        r.equipe.nom = QStringLiteral("Cordée %1").arg(QChar(u'A' + g.cordee - 1));
        escaladeOf(r).etat = g.etat;
        TRgEscaladePerformances::convertStrToRec(QString::fromUtf8(g.performances), escaladeOf(r));
        return r;
    }
    TEscaladeCordeesCompetitions &cordees(std::initializer_list<TGrimpeur> grimpeurs)
    {
        for (const TGrimpeur &g : grimpeurs)
            grimpeur(g);
        c.initWith(*l);
        return c;
    }
    TEscaladeCordeesCompetitions c;
};

#pragma once
// Mountain-bike riders and team members in memory, values as the entry load
// leaves them (an empty value -9999, no state 0), and the event parameters
// with the defaults of the kind.

#include "rules/uEpreuvesParametres.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttParametres.h"
#include "support/InscriptionsFixture.h"

class TVttMemory : public TInscriptionsMemory {
public:
    // A rider of competition 1, event 1 (or those given) with nothing entered yet.
    rInscription &coureur(const QString &nom, int competition = 1, int epreuve = 1,
                          const QString &genre = QStringLiteral("G"))
    {
        rInscription &r = add(nom, genre, competition, epreuve);
        r.eleve.nom = nom;
        recVttIndividuel &v = vttIndividuelOf(r);
        v.speciale.performance_en_ct = EMPTY_INT_ID;
        v.cross.performance = EMPTY_INT_ID;
        v.exaequo_priorite = EMPTY_INT_ID;
        v.perf_reference = EMPTY_INT_ID;
        return r;
    }
    // A member of a team of competition 1, event 1 (or those given), its time as typed.
    rInscription &membre(const QString &numec, int equipe, int temps, const QString &genre = QStringLiteral("G"),
                         int competition = 1, int epreuve = 1)
    {
        rInscription &r = add(numec, genre, competition, epreuve);
        r.equipe.id = equipe;
        r.equipe.nom = QStringLiteral("Equipe %1").arg(equipe);
        vttEquipeOf(r).performance = temps;
        vttEquipeOf(r).performance_2 = temps;
        return r;
    }
};

// The defaults of the individual kind: the three events on, five gates, a cap of 2 minutes.
inline recEpreuvesParametresCompetitionValues vttParametres(bool trial = true, bool speciale = true, bool cross = true,
                                                            int nbPortes = 5, int minutesEcart = 2)
{
    recEpreuvesParametresCompetitionValues p;
    auto &i = vttParametresOf(p).individuel;
    i.trial.actif = trial;
    i.trial.nombre_de_portes = nbPortes;
    i.trial.points.total = 0;
    i.speciale.actif = speciale;
    i.cross.actif = cross;
    i.cross.minutes_ecarts = minutesEcart;
    vttParametresOf(p).equipe.bonifiable = 1;
    return p;
}

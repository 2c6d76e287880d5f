#pragma once
// Promotionnel and Elite swimming entries in memory, with a fresh database
// for the championship's parameters: swimmers of teams, their individual
// swims and their relays, each labelled with the kind's event names.

#include "core/aChampionnatsParametres.h"
#include "sports/swimming/rules/rgNatationPoints.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "support/ChampionnatTest.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <QStringList>

#include <initializer_list>

class NatationEquipesTest : public TInscriptionsTest {
protected:
    TInscriptionsMemory m;
    bool elite = false;

    void kind(eChampionnatSports k)
    {
        m.kind(k);
        elite = k == cs_NatationElite;
    }
    void parametre(const QString &key, const QString &value)
    {
        setChampionnatParametre(QStringLiteral("S1"), 10, key, value);
    }

    // The kind's label of a stroke or relay.
    QString label(eNatationNage n) const
    {
        static const char *const promo[] = {"25m pap",      "50m dos", "50m brasse", "50m NL",
                                            "100m 4 nages", "",        "4x25m NL",   "4x25m 4 nages"};
        static const char *const eli[] = {"100m pap",     "100m dos",  "100m brasse", "100m NL",
                                          "200m 4 nages", "200m open", "4x50m NL",    "4x50m 4 nages"};
        return QString::fromUtf8((elite ? eli : promo)[n]);
    }

    // An individual swim of a team's student (team 0: none); event ids are 1 + stroke.
    rInscription &swim(const QString &numec, int equipe, eNatationNage n, int points = 10, int competition = 1,
                       int etat = 0)
    {
        rInscription &r = m.add(numec, "F", competition, 1 + int(n));
        fill(r, equipe, n, points, etat);
        return r;
    }
    // A relay swim of the student in that relay (competition 2 unless given).
    rInscription &relay(const QString &numec, int equipe, int relais, eNatationNage n, int points = 20,
                        int competition = 2)
    {
        rInscription &r = m.add(numec, "F", competition, 1 + int(n), relais);
        fill(r, equipe, n, points, 0);
        r.relais.nom = QStringLiteral("R%1").arg(relais);
        r.relais.is_correct_relais = RELAIS_CORRECT;
        return r;
    }
    // Four swimmers (prefix + 1..4) in both relays of the team, each with one
    // individual swim; the medley swimmer (4) swims the open too in Elite.
    void team(const QString &prefix, int equipe, int points = 10)
    {
        const eNatationNage nages[] = {nn_Papillon, nn_Dos, nn_Brasse, nn_NageLibre};
        for (int i = 0; i < 4; ++i) {
            const QString numec = prefix + QString::number(i + 1);
            relay(numec, equipe, equipe * 10 + 1, nn_RelaisNL, points * 2);
            relay(numec, equipe, equipe * 10 + 2, nn_Relais4N, points * 2);
            swim(numec, equipe, nages[i], points + i);
        }
        swim(prefix + QStringLiteral("4"), equipe, nn_4Nages, points);
        if (elite)
            swim(prefix + QStringLiteral("4"), equipe, nn_Open, points);
    }

private:
    void fill(rInscription &r, int equipe, eNatationNage n, int points, int etat)
    {
        r.epreuve.libelle = label(n);
        r.competition.libelle = QStringLiteral("C%1 BF ").arg(r.competition.id);
        r.eleve.association.nom = QStringLiteral("Association A");
        r.eleve.nom = QStringLiteral("NOM") + r.eleve.numec_eleve;
        r.equipe.id = equipe;
        r.equipe.nom = equipe > 0 ? QStringLiteral("Equipe %1").arg(equipe) : QString();
        if (equipe > 0) {
            r.sous_championnat.id = 1;
            r.sous_championnat.nom = QStringLiteral("SC BM");
        }
        natationOf(r).serie.cotation.points = points;
        natationOf(r).serie.perf = 5000;
        natationOf(r).serie.etat = etat;
    }
};

// Whether the lines hold that one.
inline bool hasLine(const QStringList &lines, const QString &line)
{
    return lines.contains(line);
}

#pragma once
// Indoor triathlon pupils in memory: one entry per result, in the values the
// entry load leaves (points, performance, state, the configured type).

#include "support/InscriptionsFixture.h"

struct TResultatTriathlon {
    const char *epreuve;
    int points;
    int etat = 0;
};

class TTriathlonMemory : public TInscriptionsMemory {
public:
    // One entry per result of the pupil, in competition 1 (or the one given).
    void triathlete(const QString &numec, std::initializer_list<TResultatTriathlon> resultats,
                    const QString &conf = QString(), int equipe = 0, const QString &association = QStringLiteral("AS1"),
                    int competition = 1)
    {
        int epreuve = 0;
        for (const TResultatTriathlon &res : resultats) {
            rInscription &r = add(numec, QStringLiteral("G"), competition, ++epreuve);
            r.epreuve.libelle = QLatin1String(res.epreuve);
            r.groupes = groupeOf(r.epreuve.libelle);
            r.tours.serie.points = res.points;
            r.tours.serie.performance = res.points * 10;
            r.tours.serie.etat = res.etat;
            r.common.niveau = conf;
            r.competition.libelle = QStringLiteral("Benjamins Garçons");
            r.competition.categorie = QStringLiteral("BG");
            r.equipe.id = equipe;
            r.equipe.nom = QStringLiteral("Equipe %1").arg(equipe);
            r.eleve.association.numec = association;
            r.eleve.association.sigle = association == QLatin1String("AS1") ? QStringLiteral("ASA") : association;
        }
    }
    static QString groupeOf(const QString &epreuve)
    {
        if (epreuve == QLatin1String("POIDS"))
            return QStringLiteral("LANCERS");
        if (epreuve == QLatin1String("HAUTEUR") || epreuve == QLatin1String("LONGUEUR"))
            return QStringLiteral("SAUTS");
        return QStringLiteral("COURSES");
    }
};

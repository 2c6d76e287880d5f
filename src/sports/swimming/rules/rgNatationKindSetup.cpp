/*
 * Gives the set-up windows swimming's options and two readings of a swimmer's record: one text
 * with a line per swim, and a table with a column per swim. Both take the swims from natationOf,
 * while the relay and team names come from the entry itself. The registration hangs them on one
 * setup object, registers three kinds, then adds an option for plain swimming.
 */
#include "sports/swimming/rules/rgNatationKindSetup.h"

#include "core/uConstantes.h"
#include "model/uInscriptionRecord.h"
#include "model/uKindSetup.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationKinds.h"

namespace {

QString natationPerformances(const rInscription &r)
{
    const TMarque temps{nm_Temps};
    QStringList lines;
    // Only the first pair spells out its type, and the list's element type is deduced from it.
    // Pointers avoid copying the three records. The text runs heats, final A, final B, unlike the
    // table below.
    for (const auto &[label, s] : {std::pair<const char *, const rInscriptionSerie *>{"Série", &natationOf(r).serie},
                                   {"Finale A", &natationOf(r).finale_A},
                                   {"Finale B", &natationOf(r).finale_B}})
        performancesTourLigne(lines, QString::fromUtf8(label), s->perf, s->etat, temps);
    return lines.join(QStringLiteral("\r\n"));
}

// The heats, final B and final A.
void natationValeursTours(const rInscription &r, QVector<TValeursTourLigne> &rows)
{
    // Each row passes its values as s, b, a, so final B comes before final A; a row written in
    // another order would show a time or lane under the wrong final.
    const rInscriptionSerie &s = natationOf(r).serie, &b = natationOf(r).finale_B, &a = natationOf(r).finale_A;
    valeursTourNombres(rows, QStringLiteral("Place"), s.place, b.place, a.place);
    valeursTourNombres(rows, QStringLiteral("Exaequo (priorité)"), s.priorite, b.priorite, a.priorite);
    valeursTourNombres(rows, QStringLiteral("Performance"), s.perf, b.perf, a.perf);
    valeursTourNombres(rows, QStringLiteral("Etat"), s.etat, b.etat, a.etat);
    valeursTourNombres(rows, QStringLiteral("Points"), s.cotation.points, b.cotation.points, a.cotation.points);
    valeursTourNombres(rows, QStringLiteral("Série"), s.serie, b.serie, a.serie);
    valeursTourNombres(rows, QStringLiteral("Couloir"), s.ligne, b.ligne, a.ligne);
    // The reference time, the relay and the team exist once per entry, so they fill the first
    // column and the EMPTY constants fill the two finals.
    valeursTourNombres(rows, QStringLiteral("Perf. référence"), natationOf(r).reference.perf, EMPTY_INT_ID,
                       EMPTY_INT_ID);
    valeursTourTextes(rows, QStringLiteral("Relais (id)"), r.relais.nom, EMPTY_VALUE, EMPTY_VALUE);
    valeursTourTextes(rows, QStringLiteral("Equipe (id)"), r.equipe.nom, EMPTY_VALUE, EMPTY_VALUE);
}

} // namespace

void registerNatationKindSetup()
{
    TKindSetup setup;
    // A reference into setup, so whatever is written through p, even after the loop, is part of
    // the object registered next.
    TKindParticipants &p = setup.participants;
    p.equipesAuto = eqa_Equipes;
    p.performances = natationPerformances;
    p.valeursTours = natationValeursTours;
    setup.couloirs.bassin = true;
    setup.couloirs.finalesAetB = true;
    setup.couloirs.repartition = false;
    // Plain cs_Natation is left out here because it needs one more option, set after this loop.
    for (const eChampionnatSports kind : {cs_NatationCriterium, cs_NatationPromotionnel, cs_NatationElite})
        registerKindSetup(kind, setup);
    // a student is added to several of a plain championship's competitions at once
    p.ajoutMultiCompetition = true;
    registerKindSetup(cs_Natation, setup);
}

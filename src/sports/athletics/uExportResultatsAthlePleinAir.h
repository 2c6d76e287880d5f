#pragma once
// The platform's result texts of an outdoor championship, from a finished
// results computation: one text per round-1 ranking (individuals or relays),
// one per team sub-championship and one for the challenges.

#include "exchange/uExportResultats.h"

#include <QString>
#include <QVector>

class TInscriptions;
class TRgAthlePleinAirResultats;
class TRgAthlePleinAirResultatIndividuelCompetition;
class TRgAthlePleinAirResultatSousChampionnat;

// A ranking of another round raises "NOTE DEVELOPPEUR, on n'exporte que les compétitions de type SERIE !!!!".
QString prepareResultatsAthlePleinAir_Individuels(const TRgAthlePleinAirResultats &resultats,
                                                  const TRgAthlePleinAirResultatIndividuelCompetition &competition);
QString
prepareResultatsAthlePleinAir_Individuels_Relais(const TRgAthlePleinAirResultats &resultats,
                                                 const TRgAthlePleinAirResultatIndividuelCompetition &competition);
QString prepareResultatsAthlePleinAir_Equipes(const TRgAthlePleinAirResultats &resultats,
                                              const TRgAthlePleinAirResultatSousChampionnat &sousChampionnat);
QString prepareResultatsAthlePleinAir_Challenges(const TRgAthlePleinAirResultats &resultats);

// One text of a computed championship: its description, the name of its
// debug file, the text and whether it is a team text.
struct TAthlePleinAirTexte {
    QString description;
    QString fichier;
    QString texte;
    bool equipe = false;
};
// Every text of a computed championship, in the sending order: each round-1
// ranking, each team sub-championship, the challenges.
QVector<TAthlePleinAirTexte> athlePleinAirTextes(const TRgAthlePleinAirResultats &resultats);
// Every request of a computed championship, in the sending order.
QVector<recEnvoiResultats> athlePleinAirEnvois(const TRgAthlePleinAirResultats &resultats);
// The kind's builder: computes the current championship's results, then its requests.
QVector<recEnvoiResultats> buildResultatsAthlePleinAir(const recEnvoiDemande &demande);
// Its shape: the whole championship on the generic service.
TEnvoiForme envoiResultatsAthlePleinAir();

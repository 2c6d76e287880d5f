#pragma once
// The result builders of each kind of championship, as the upload transport
// asks for them. Each sport fills the builders of its kinds at registration;
// a kind whose builder is not filled has nothing to send. Tests fill them
// with builders of their own.
//
// Every text is a JSON array; "[]" (or an empty text) means nothing to send.

#include "core/uChampionnatSports.h"

#include <QString>
#include <QVector>

#include <functional>

class TCompetition;

// One request of the generic transport ("set_resultats_generique").
struct recEnvoiGenerique {
    QString description;
    QString individuel;
    QString equipe;
    QString sport;     // the label of the log lines, e.g. "Natation Elite"
    QString categorie; // the competition and event, the sub-championship, the level...
};

// One category of a gymnastics upload.
struct recEnvoiCategorie {
    QString libelle;
    QString individuel;
    QString equipe;
};

// The three challenge families of indoor athletics.
enum eAthleIndoorChallenge { aic_Courses, aic_Sauts, aic_Lancers };

struct TExportResultatsBuilders {
    // Cross-country: one competition's individual and team texts.
    std::function<void(int nCompetitionId, QString &sIndividuel, QString &sEquipe)> cross;
    // Plain swimming: one competition's text, relay or individual by its relay flag.
    std::function<QString(const TCompetition &competition)> natation;
    // Indoor triathlon: one competition's texts, with the championship's measurement type.
    std::function<void(int nCompetitionId, const QString &sTypeMesure, QString &sIndividuel, QString &sEquipe)>
        athleIndoorTriathlon;
    // Indoor athletics: one challenge family's texts.
    std::function<void(eAthleIndoorChallenge challenge, const QString &sTypeMesure, QString &sIndividuel,
                       QString &sEquipe)>
        athleIndoor;
    // Gymnastics: the categories of the kind, in their sending order.
    std::function<QVector<recEnvoiCategorie>(eChampionnatSports kind)> gymnastique;
    // The kinds sent through the generic transport (outdoor athletics,
    // Promotionnel, Elite and Criterium swimming, racket sports, climbing,
    // mountain bike): their requests in order. nCompetitionId narrows a racket
    // upload to one competition (-9999 for all).
    std::function<QVector<recEnvoiGenerique>(eChampionnatSports kind, int nCompetitionId)> generique;
};

// The program's builders.
TExportResultatsBuilders &exportResultatsBuilders();

// Cross-country's texts of one competition, through its builder.
class TExportResultatsCross {
public:
    void prepareResultats(int nCompetitionId);
    const QString &getJSonIndivuel() const { return FIndividuel; }
    const QString &getJSonEquipe() const { return FEquipe; }

private:
    QString FIndividuel;
    QString FEquipe;
};

// Plain swimming's text of one competition, through its builder.
class TExportResultatsNatation {
public:
    void prepareResultats(const TCompetition &competition);
    const QString &getJSon() const { return FJson; }

private:
    QString FJson;
};

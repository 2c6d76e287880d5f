#pragma once
// The values of a satellite results file checked before anything of it is
// written: each result as strictly as its entry grid would take it (its
// code's form, then what its sport registered of it: a mark within its
// event's range, a place from 1, a state the sport knows), and no result
// given twice with two values. Each refusal names the line(s) of the file.

#include "core/uChampionnatSports.h"

#include <QHash>
#include <QString>

#include <memory>

struct rInscription;

// One result as the file gives it.
struct TSatelliteResultatLu {
    int ligne = 0;
    QString eleve;
    QString structure;
    int competition = 0;
    int epreuve = 0;
    int type = 0;
    QString valeur;
};

class TSatelliteControle {
public:
    // The current championship's kind, its sport's identifier and the championship.
    TSatelliteControle(eChampionnatSports kind, int sport, int championnat);
    ~TSatelliteControle();
    TSatelliteControle(const TSatelliteControle &) = delete;
    TSatelliteControle &operator=(const TSatelliteControle &) = delete;

    // Why the file is refused at this result, in French with its line(s); empty when it is taken.
    QString refus(const TSatelliteResultatLu &r);
    // Whether the competition is one of the championship's.
    bool estDuChampionnat(int nCompetitionId);
    // The entry a result is for, as far as its labels give its marks' form, as the grid has them.
    rInscription inscription(const TSatelliteResultatLu &r);

private:
    QString refusValeur(const TSatelliteResultatLu &r);
    QString refusDouble(const TSatelliteResultatLu &r);

    // The competitions', events' and groups' labels, read on the first value that needs them.
    struct TLibelles {
        QHash<int, QString> competitions, epreuves, groupes;
    };
    TLibelles lireLibelles() const;

    const eChampionnatSports FKind;
    const int FSport;
    const int FChampionnat;
    std::unique_ptr<TLibelles> FLibelles;
    struct TVu {
        int ligne = 0;
        QString valeur;
    };
    QHash<QString, TVu> FVus; // each result's key -> where and what it was first
};

#pragma once
// Climbing points and ranks: boulder and speed points tables, and the
// ranking of rope teams per boulder, route, speed run, discipline and
// overall, with a French trace. Nothing is written to the database.

#include "model/uChampionnats.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/climbing/rules/uEscaladeParametres.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

class TEscaladeCordee;
class TEscaladeCordeesCompetitions;
class TEpreuvesParametres;
class TInscriptions;
class TPresse;

// The girls' speed coefficient of a non-mixed championship: 9000 is 0.9.
constexpr int ESCALADE_VITESSE_FILLE_COEFFICIENT = 9000;
// A run without time, and an empty climber slot, in speed sums.
constexpr int ESCALADE_VITESSE_SANS_TEMPS = 99999;

struct recEscaladeBlocPoints {
    int section1 = 0, section2 = 0, top = 0, best = 0;
};

int getEscaladeBlocSection1Points(int nEssais);
int getEscaladeBlocSection2Points(int nEssais);
int getEscaladeBlocTopPoints(int nEssais);
recEscaladeBlocPoints getEscaladeBlocPoints(int nSection1, int nSection2, int nTop);
int getEscaladeVitessePoints(int nRang);
// A run's time weighted by the girls' coefficient in hundredths, as the ranks
// weigh it, back as a time; 0 for a run without time.
int getEscaladeVitesseCoefficiente(int nPerformance);
// Two runs' times added in hundredths, back as a time; a time not above 0 adds nothing.
int getEscaladeVitesseSomme(int nPerformance1, int nPerformance2);

// The most points the keys hold (8 digits); points are summed in 64 bits and
// a sum beyond is kept at it, never wrapped to a negative number.
constexpr int ESCALADE_POINTS_MAX = 99999999;
int escaladePointsBornes(qint64 nPoints);

// Keys of 11 digits compared as texts: more points first, a set lead
// priority before none, a smaller time first.
QString escaladeKeyPoints(int nPoints);
QString escaladeKeyPointsPriorite(int nPoints, int nPriorite);
QString escaladeKeyTemps(int nTemps);

// One sorted list of keys that accepts equal keys: filled, then ranked.
template <typename Key> class TEscaladeRangsListeDe {
public:
    void add(const Key &key)
    {
        FKeys.push_back(key);
        FSorted = false;
    }
    // The position of the first equal key plus 1 (1, 1, 3); 0 when absent.
    int rang(const Key &key)
    {
        if (!FSorted) {
            std::sort(FKeys.begin(), FKeys.end());
            FSorted = true;
        }
        const auto it = std::lower_bound(FKeys.begin(), FKeys.end(), key);
        return it != FKeys.end() && *it == key ? int(it - FKeys.begin()) + 1 : 0;
    }
    void reserve(std::size_t n) { FKeys.reserve(n); }

private:
    std::vector<Key> FKeys;
    bool FSorted = true;
};
using TEscaladeRangsListe = TEscaladeRangsListeDe<QString>;

// The ranks use the keys as numbers, in the same order as their texts.
class TEscalageRangsIdentifiants {
public:
    using Liste = TEscaladeRangsListeDe<qint64>;
    struct {
        Liste bloc, vitesse, difficulte;
    } grimpeur;
    struct {
        Liste bloc, vitesse, difficulte;
        Liste bloc1, bloc2, bloc3, bloc4, bloc5;
        Liste difficulte1, difficulte2, difficulte3, difficulte4, difficulte5;
        Liste vitesse1, vitesse2;
    } cordee;
    Liste global;

    Liste &blocN(int n);
    Liste &difficulteN(int n);
    Liste &vitesseN(int n);
};

// The boulders and routes an event counts: those its configuration runs (none of a discipline it does not have), at
// most the 5 stored. A value stored beyond them (the count lowered after typing, an older file) is neither ranked,
// counted nor printed, and stays stored.
struct recEscaladeComptes {
    int blocs = 5;
    int voies = 5;
};
recEscaladeComptes escaladeComptes(const recEscaladeParametres &parametres);
using TEscaladeComptes = std::function<recEscaladeComptes(int nCompetitionId, int nEpreuveId)>;
// The counts of the events of those parameters (kept by the caller).
TEscaladeComptes escaladeComptesDe(TEpreuvesParametres &parametres);

class TEscaladeRangs {
public:
    // bTrace: fill iFeedbacks; about fifteen lines per rope team, left out where nobody reads them. Each event's
    // counts come from `comptes`, by default from the current championship's parameters, read at the first event.
    explicit TEscaladeRangs(bool bNonMixte = isEscaladeNonMixte(igCurrentChampionnat), bool bTrace = true,
                            TEscaladeComptes comptes = {})
        : FNonMixte(bNonMixte), FTrace(bTrace), FComptes(std::move(comptes))
    {
    }

    QStringList iFeedbacks;

    // Every competition and event of the container, each once over its days.
    void calculateForAllCompetitions(TEscaladeCordeesCompetitions &cordees, const TInscriptions &inscriptions);
    void calculateForCompetition(TEscaladeCordeesCompetitions &cordees, const TInscriptions &inscriptions,
                                 int nCompetitionId, int nEpreuveId);
    static int getBestPerformanceVitesse(int nPerformance) { return nPerformance > 0 ? nPerformance : 0; }
    // Rope teams ranked 1 to the press limit.
    void preparePrintPresse(const TEscaladeCordeesCompetitions &cordees, TEpreuvesParametres &parametres,
                            TPresse &presse) const;

private:
    bool FNonMixte;
    bool FTrace;
    TEscaladeComptes FComptes;
    recEscaladeComptes comptes(int nCompetitionId, int nEpreuveId);
    void calculateForCompetitionEx(TEscaladeCordeesCompetitions &cordees, const TInscriptions &inscriptions,
                                   int nCompetitionId, int nEpreuveId);
    void trace(const std::vector<TEscaladeCordee *> &classees);
};

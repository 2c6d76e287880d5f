#pragma once
// What badminton and table tennis keep of an entry: its pool and its pool's
// matches, its pre-round match, its draw and the draw's matches, set by set, and
// its final place. The sport's own record, held in the entry's extension
// (model/uInscriptionExtension), and how a match is written as a result's text.

#include "model/uInscriptionRecord.h"

#include <QString>

struct recInscriptionRaquetteMatchSetsData {
    int points = 0;
    int etat = 0;
    bool operator==(const recInscriptionRaquetteMatchSetsData &) const = default;
};

struct recInscriptionRaquetteMatchSets {
    recInscriptionRaquetteMatchSetsData s1, s2, s3, s4, s5, s6, s7, s8, s9;
    static constexpr int COUNT = 9;
    // s1 to s9 by number (1 to 9)
    recInscriptionRaquetteMatchSetsData &at(int n);
    const recInscriptionRaquetteMatchSetsData &at(int n) const;
    bool operator==(const recInscriptionRaquetteMatchSets &) const = default;
};

struct recInscriptionRaquetteMatch {
    int numero = 0;
    int type_resultat = 0; // the result code the match was read from
    int points = 0;
    int avancement = 0; // match progress
    recInscriptionRaquetteMatchSets sets;
    bool operator==(const recInscriptionRaquetteMatch &) const = default;
};

struct recInscriptionRaquettePouleMatchs {
    recInscriptionRaquetteMatch m1, m2, m3, m4, m5, m6;
    static constexpr int COUNT = 6;
    recInscriptionRaquetteMatch &at(int n); // m1 to m6 by number (1 to 6)
    const recInscriptionRaquetteMatch &at(int n) const;
};

struct recInscriptionRaquetteTableauMatchs {
    recInscriptionRaquetteMatch m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15;
    static constexpr int COUNT = 15;
    recInscriptionRaquetteMatch &at(int n); // m1 to m15 by number (1 to 15)
    const recInscriptionRaquetteMatch &at(int n) const;
};

struct recInscriptionRaquetteData {
    struct {
        int numero = 0;
        int ordre = 0;
        recInscriptionRaquettePouleMatchs matchs;
        struct {
            int priorite = 0;
        } classement;
    } poule;
    struct {
        int indice = 0;
        recInscriptionRaquetteMatch match;
    } pre_tour;
    struct {
        struct {
            int calcule = 0;
            int manuel = 0;
        } indice;
        recInscriptionRaquetteTableauMatchs matchs;
    } tableau;
    int performance = 0;
    int consolante = 0;
    struct {
        int manuel = 0;
        int priorite = 0;
    } rang_classement_final;
};

inline recInscriptionRaquetteData &raquettesOf(rInscription &r)
{
    return r.extension.get<recInscriptionRaquetteData>();
}
inline const recInscriptionRaquetteData &raquettesOf(const rInscription &r)
{
    return r.extension.get<recInscriptionRaquetteData>();
}

// Match texts: "number:set;set;...:progress" or "number:progress",
// a set being "points" or "points!state".
void raquette_initRaquettesNumeroEtPointsParSets(recInscriptionRaquetteMatch &match, int nTypeResultat,
                                                 const QString &sMatch, bool bRaquetteEquipe);
void raquette_SplitSetEtEtat(recInscriptionRaquetteMatchSetsData &set, const QString &sSet);
// The text the reader above reads back as the same match: the number alone
// ("-9999" without one) for a match neither scored nor started, else the full
// form with at least nNbSets set items (every scored set kept).
QString raquette_MatchToStr(const recInscriptionRaquetteMatch &match, int nNbSets = 0);

#pragma once
// What swimming keeps of an entry: its reference time, and for the heats and
// each final its heat, lane, time, state, place and points. The sport's own
// record, held in the entry's extension (model/uInscriptionExtension).

#include "model/uInscriptionRecord.h"

#include <QString>

struct rInscriptionSerie {
    int place = 0;
    int priorite = 0;
    int perf = 0;
    int serie = 0;
    int ligne = 0; // lane
    int etat = 0;
    int motif = 0;  // reason of the state
    QString niveau; // 20
    recInscriptionCotation cotation;
    struct {
        int perf = 0;
        int serie = 0;
        int ligne = 0;
        int etat = 0;
        int motif = 0;
        recInscriptionCotation cotation;
    } second_essai;
    int qualifie = 0;
};

struct recNatationInscription {
    struct {
        int perfs = 0;
    } currentEditValues;
    struct {
        int perf = 0;
        int place = 0;
    } reference;
    rInscriptionSerie serie;
    rInscriptionSerie finale_A;
    rInscriptionSerie finale_B;
};

// The swimmer's record on the entry (default values until one is written; each
// round's label set as the entry is read).
inline recNatationInscription &natationOf(rInscription &r)
{
    return r.extension.get<recNatationInscription>();
}
inline const recNatationInscription &natationOf(const rInscription &r)
{
    return r.extension.get<recNatationInscription>();
}

#pragma once
// What climbing keeps of an entry: its state, qualification, passing orders and
// the performances of its routes, boulders and speed runs. Every climbing reader
// reaches it through escaladeOf; the record itself still sits in the shared entry
// record's `escalade` member until its last reader outside this folder goes.

#include "model/uInscriptionRecord.h"

inline recEscaladePerformances &escaladeOf(rInscription &r)
{
    return r.escalade;
}
inline const recEscaladePerformances &escaladeOf(const rInscription &r)
{
    return r.escalade;
}

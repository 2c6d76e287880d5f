#pragma once
// What orienteering keeps of a runner's entry: its one race (time, place, state, tie priority), the
// sport's own record on the entry's extension slot (model/uInscriptionExtension).

#include "model/uInscriptionRecord.h"

struct recOrientationInscription {
    recInscriptionTourValues course;
    bool operator==(const recOrientationInscription &) const = default;
};

inline recOrientationInscription &orientationOf(rInscription &r)
{
    return r.extension.get<recOrientationInscription>();
}
inline const recOrientationInscription &orientationOf(const rInscription &r)
{
    return r.extension.get<recOrientationInscription>();
}

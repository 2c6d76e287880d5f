#pragma once
// How orienteering entries read from the results store: each runner's race into the sport's own record.

#include "model/uInscriptionsLecture.h"

struct TSportHooks;

class TOrientationLecture : public ISportLecture {
public:
    // The race's codes, under the heats; no other round.
    TCodesTour codesTour(int nTour) const override;
    void readKindValues(const TInscriptionLecture &l, const TLecteurResultats &v, rInscription &r) const override;
    TEtatsInscription etatsInscription(const rInscription &r) const override;
    std::vector<int> valeursTours(const rInscription &r) const override;
    int relaisPerf(const rInscription &, int, int, bool) const override { return 0; }
    QString incompletude(const rInscription &r) const override;
};

void registerOrientationLecture(TSportHooks &hooks);

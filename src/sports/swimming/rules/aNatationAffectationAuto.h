#pragma once
// The heats and lanes already held in one swimming competition (and event),
// read in one bound query for the late-entry slot.

#include <QHash>
#include <QString>

struct recSlotUtilise {
    int serie = 0;
    int couloir = 0;
};

// By student: the heat and lane stored under the two codes given for that
// structure, competition and event (-9999: the kinds without events).
QHash<QString, recSlotUtilise> getSlotsUtilises(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                                int nCodeSerie, int nCodeCouloir);

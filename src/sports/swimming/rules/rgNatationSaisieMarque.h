#pragma once
// What a swim's times are typed in: a time up to twelve seconds a metre of the
// distance its label names (no 50 m swum in more than 10 minutes), an hour for a
// label without one. The kinds register it (registerKindSaisie) with their tables.

#include "model/uSaisieMarque.h"

struct rInscription;

TSaisieMarque natationSaisieMarque(const QString &sEpreuve, const QString &sCompetition);
// The same for an entry's swim.
TSaisieMarque natationSaisieMarqueInscription(const rInscription &r);

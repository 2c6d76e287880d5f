#pragma once
// What the marks of an athletics event are typed in, outdoors, indoors and in
// the triathlon: a jump or a throw known by its name, up to a school-sport
// bound (no long jump over 10 m); any other event timed, up to two seconds a
// metre of the distance its label names. The kinds register it
// (registerKindSaisie) from their tables.

#include "model/uSaisieMarque.h"

struct rInscription;

TSaisieMarque athleSaisieMarque(const QString &sEpreuve, const QString &sCompetition, const QString &sGroupes);
// The same for an entry's event.
TSaisieMarque athleSaisieMarqueInscription(const rInscription &r);

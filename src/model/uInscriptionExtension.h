#pragma once
// A sport's own values on an entry: the slot of rInscription that holds the sport's records,
// so that a sport keeps what only it knows of an entry without a field of its own in the
// shared record. The sport reaches them through typed accessors in its folder (for instance
// `recXxx &xxxOf(rInscription &r) { return r.extension.get<recXxx>(); }`).

#include "core/uRecordExtension.h"

using TInscriptionExtension = TRecordExtension;

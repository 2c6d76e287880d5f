#pragma once
// The kinds of championship. The current championship computes its kind;
// the tools that answer differently by kind take it as an argument.
//
// Kinds and families are open: a sport registers each of its kinds, with the
// value it gives it, in the kind registry (core/uKindRegistry), which is what
// kindFamily() and the classification read. Each sport declares the values
// of its kinds and families in its u<Sport>Kinds.h: cs_None and kf_None,
// no kind and no sport, are the only ones here.

// The sport a kind belongs to, which is also the platform's sport: what the
// common code asks when every kind of one sport answers alike, so that it
// names none of them. Its value is the sport's own; where its identifier goes
// in the "sports" field of the web-service requests is registered with it
// (TSportPlateforme::rangRequetes).
enum eKindFamily : int { kf_None = 0 };

enum eChampionnatSports : int { cs_None = 0 };

// The family its sport registered; kf_None for a kind no sport registered.
eKindFamily kindFamily(eChampionnatSports kind);

#pragma once
// What swimming answers to the participants hub: the entry-count check of
// every swimmer, and the automatic teams of one association in Elite and
// Promotionnel swimming, with the managers that make them.

struct TSportHooks;

void registerNatationParticipantsRules(TSportHooks &hooks);

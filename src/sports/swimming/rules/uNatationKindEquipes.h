#pragma once
// How swimming's teams and relays are composed and checked, and what their
// members' results become (model/uKindEquipes), registered with its kinds.

void registerNatationKindEquipes();

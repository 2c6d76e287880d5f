#pragma once
// How climbing's teams are composed and checked (model/uKindEquipes),
// registered with its kind.

void registerEscaladeKindEquipes();

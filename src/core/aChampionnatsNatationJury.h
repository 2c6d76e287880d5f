#pragma once
// Kept only while ui/uJuryTools.cpp still includes this name: the store is core/aChampionnatsJury.
#include "core/aChampionnatsJury.h"

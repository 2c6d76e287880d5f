#pragma once
// Every sport's kinds of championship and the predicates each sport gives for
// them, for the tests that name kinds of several sports: the kinds headers of
// src/sports/, listed by CMake (support/SportsKindsHeaders.h).

#include "support/SportsKindsHeaders.h"
#include "support/SportsLectures.h"

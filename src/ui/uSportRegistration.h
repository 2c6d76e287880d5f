#pragma once
// How a sport joins the program. Each sport lives in src/sports/<sport>/ and
// gives one function that the program's start-up calls once (its folder's CMakeLists.txt
// names it, and CMake lists it for src/app/uSports.cpp):
//
//   void registerSportXxx(TSportRegistration &r);
//
// It fills, for its kinds of championship, the main window's commands and the
// result upload (r.dispatch), the texts its kinds' uploads send
// (r.exportResultats), the shell entries it provides (r.shell), and the model
// hooks of its rules (r.hooks, through its rules library's own function, so
// that the rules never see a window). Nothing below the sports names one of
// them.

#include "exchange/uExportResultats.h"
#include "model/uSportHooks.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"

#include <initializer_list>
#include <span>

struct TSportRegistration {
    TSportDispatch &dispatch;
    TShellWindows &shell;
    TSportHooks &hooks;
    TExportResultatsBuilders &exportResultats;
};

using TSportRegistrar = void (*)(TSportRegistration &);

// On the program's tables: the common rules and result uploads of every kind,
// then each registrar in order, which replaces them for its kinds.
void registerSports(std::span<const TSportRegistrar> sports);
// The same on the tables given (tests).
void registerSports(TSportRegistration &tables, std::span<const TSportRegistrar> sports);
void registerSports(TSportRegistration &tables, std::initializer_list<TSportRegistrar> sports);

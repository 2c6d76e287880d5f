#pragma once
// The press results of the current championship, printed or written as a
// workbook: the main window's press commands and the entry windows that
// give their own entries.

#include <functional>

class TInscriptions;
class TPresse;

// Builds the collector from the entries given (none: every active entry of
// the current championship) and prints it (bPrint) or exports it. An
// unsupported kind or a failure is told in French; nothing is left behind.
void presse_PrintOrExport(TInscriptions *inscriptions, bool bPrint);
// The same with the collector filled by the caller.
void presse_PrintOrExportWith(const std::function<void(TPresse &)> &preparer, bool bPrint);
// Makes the press commands the main window's entries.
void registerPresseWindows();

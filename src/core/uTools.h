#pragma once
// General tools: value predicates, the folder tree, system information.

#include <QString>

// ---- Value predicates
bool isEmptyValue(const QString &s);
bool isEmptyIntValue(int n);
bool isNegativeIntValue(int n);
bool isCorrectIdInt(int n);
bool IsCorrectMandatoryString(const QString &s);
int TernaireIntEmpty(int value, int replacement);
// Delphi's Trim: removes leading and trailing blanks and control characters.
QString DelphiTrim(const QString &s);

// ---- Folder tree. Every path ends with "/" unless said otherwise.
QString GetCommonAppDataDirectory();
QString GetCommonProgramFileDirectory();
QString GetCommonAppDataDirectoryBdd();
QString GetCommonAppDataDirectoryBddIni(); // always "BDD/", whatever the sub-folder
QString GetCommonAppDataDirectoryLogs();
QString GetCommonAppDataDirectoryRessources();
QString GetCommonAppDataDirectoryReport();
QString GetCommonAppDataDirectoryTempFiles();
QString GetCommonAppDataDirectoryReportLogos();
QString GetCommonAppDataDirectoryReportLogosFor(const QString &structureNumec, int championnatId);
QString GetCommonAppDataDirectoryReportLogosDossardsFor(const QString &structureNumec, int championnatId);
QString GetCommonAppDataDirectoryScriptUpdateDatabase();
QString GetCommonAppDataDirectoryUpdate();
QString GetCommonAppDataDirectoryFFNex();
// The source tree used in development mode.
QString GetSourceTreeDirectory();

// ---- System
QString GetAppVersionStr();
QString getLocalComputerName();
QString getLocalComputerUserName();
QString GetMacAddress();
// Copies a file; an existing destination is left as it is (returns false).
bool copieFichier(const QString &source, const QString &destination);

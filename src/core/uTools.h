#pragma once
// General tools: value predicates, the folder tree, system information,
// and the small text, number and performance tools used everywhere.

#include "core/uChampionnatSports.h"
#include "core/uDateTime.h"
#include "core/uSortedStringList.h"

#include <QString>
#include <QStringList>

#include <functional>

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
// The folders that follow the session (the database sub-folder of "bdd.ini",
// the source tree in development mode) are in core/uSession.h.
QString GetCommonAppDataDirectory();
QString GetCommonProgramFileDirectory();
QString GetCommonAppDataDirectoryBddIni(); // always "BDD/", whatever the sub-folder
QString GetCommonAppDataDirectoryTempFiles();
QString GetCommonAppDataDirectoryUpdate();
QString GetCommonAppDataDirectoryFFNex();
// The students' photos, one "<NUMEC>.jpg" each.
QString GetCommonAppDataDirectoryElevesPhotos();
// ASCII letters, digits, "_", "-" and "." only, not beginning with ".": a
// name that can go into a path without leaving its folder.
bool isPlainFileName(const QString &s);
// The source tree used in development mode.
QString GetSourceTreeDirectory();

// ---- System
QString GetAppVersionStr();
QString getLocalComputerName();
QString getLocalComputerUserName();
QString GetMacAddress();
// Copies a file; an existing destination is left as it is (returns false).
bool copieFichier(const QString &source, const QString &destination);

// ---- General tools: numbers in texts, choices, delimited texts, filling,
// accent tokens, labels, performances against records and qualifying marks.

struct recMinimaPerformance {
    bool territorial = false;
    bool susceptible_national = false;
    bool national = false;
};

enum enumImportState { eis_Recent = 0, eis_Normal = 1, eis_TooLate = 2 };

constexpr int LEAD_CHAR_SUFFIX = 0;
constexpr int LEAD_CHAR_CENTER = 1;
constexpr int LEAD_CHAR_PREFIX = 2;

// Numbers in texts (decimal digits are '0' to '9' only)
bool onlyNumber(const QString &s); // true for an empty text
QString StrIntCleaned(const QString &s);
int StrCleanedToIntDef(const QString &s, int defaultValue); // default also when too large for an int
int stringToNumber(const QString &s);
int strToIntForced(const QString &s); // value * 10 + digit over every digit, wrapping like a 32-bit int
QString ValueToString(int n);

// Conditional choices
QString TernaireStr(bool condition, const QString &ifTrue, const QString &ifFalse);
int TernaireInt(bool condition, int ifTrue, int ifFalse);
QString IntToString(int n, const QString &s1, const QString &s2, const QString &s3);

// Delimited texts. Split cuts on the delimiter only; an item that begins with
// a double quotation mark runs to the closing one (a doubled mark inside
// stands for one), so it may hold the delimiter.
void Split(QChar delimiter, const QString &text, QStringList &list);
int SplitCount(QChar delimiter, const QString &text);
QString SplitX(QChar delimiter, const QString &text, int n); // n from 1; empty when missing
int SplitXInt(QChar delimiter, const QString &text, int n);  // 0 when missing or not a number
QString implode(const QStringList &list, const QString &separator);
QString stringListToString(const QStringList &list, const QString &separator);
QString addString(const QString &text, const QString &added, const QString &separator);
void inverseStringList(const QStringList &source, QStringList &destination);
void addFeedback(QStringList *list, const QString &line); // nothing when there is no list
// Shows the lines in the memo viewer (save-file names begin with the prefix).
void displayFeedbacks(const QString &filePrefix, const QStringList *list);
// The window layer installs the memo viewer; until then (and with none)
// the lines go to the message service as one message.
using TFeedbacksViewer =
    std::function<void(const QString &caption, const QString &filePrefix, const QStringList &lines)>;
// Answers the viewer it replaces.
TFeedbacksViewer setFeedbacksViewer(TFeedbacksViewer viewer);

// Filling
QString leadChar(const QString &text, int length, QChar c, int position);
QString leadPrefixeChar(const QString &text, int length, QChar c);
QString leadSuffixeSpaceChar(const QString &text, int length);
QString leadPrefixeIntChar(int n, int length);
QString leadSuffixeIntChar(int n, int length);
QString leadSpaceCenter(const QString &text, int length); // starts before, unlike LEAD_CHAR_CENTER

// Texts and labels
QString SupprimeAccents(const QString &s);
QString cleanStringToToken(const QString &s);
bool ansiContains(const QString &text, const QString &part);
bool contains(const QString &text, const QString &part);
bool containsToken(const QString &text, const QString &part); // part already a token
QString AlphanumericDecroissant(const QString &s);
QString plurialize(int count, const QString &word);
bool isNational(const QString &niveau);
bool isMasculin(const QString &label);
bool isFeminin(const QString &label);
bool isPair(int n);
QString groupeIntToStr(int n, const QString &defaultText);
int groupeStrToInt(const QString &s);
QString formatSecondToChrono(int seconds);
enumImportState getImportStateByDate(int recordCount, TDateTime lastImport);

// Performances: times are HHMMSSCC integers, other performances centimetres.
// Where the kind says so (registerKindResultats), an equal mark beats the record.
bool isBestRecord(int performance, int record, bool isTime, eChampionnatSports kind);
recMinimaPerformance isMinimaPerformance(int performance, int territorial, int susceptibleNational, int national,
                                         bool isTime);
QString minimaPerformanceToStr(const recMinimaPerformance &r);
bool isBestPerformanceChrono(int candidate, int reference);
// Qualification marks: 1 Q, 2 SQ, and in swimming 3 QFA, 4 QFB.
int toggleQualified(int code, eChampionnatSports kind);
int toggleQualifiedFinales(int code);
QString qualifiedToStr(int code, eChampionnatSports kind);
QString qualifiedFinalesToStr(int code);
QString isQualified(int code, const QString &etat, eChampionnatSports kind);
QString nonPartantPrefixe(int etat);
QString nonPartantSuffixe(int etat);

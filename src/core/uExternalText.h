#pragma once
// Texts read from outside (platform answers, student and satellite files)
// before they reach the database.

#include <QString>

// Longer than any real name, town or label: a value past it is refused, not cut.
constexpr qsizetype EXTERNAL_TEXT_MAX = 1000;

// The name without control or format characters (line breaks, tabulations,
// right-to-left overrides, zero-width marks), which only disguise it, and
// without the blanks around it.
QString cleanExternalName(const QString &s);

// The refusal of a value too long to be real, naming its field ("Nom"...);
// empty when the value is acceptable.
QString externalTextRefusal(const QString &sField, const QString &sValue);

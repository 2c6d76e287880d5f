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

// The characters of a text as a reader counts them: a letter with its accents, an emoji with its modifiers, one each.
qsizetype nombreCaracteres(const QString &s);
// Why the value is longer than a text column of that width keeps, its length counted as a reader counts it
// ("Le champ \"Nom\" est trop long (256 caractères, la base en garde au plus 255)"); empty when it fits.
QString texteTropLongPourLaBase(const QString &sField, const QString &sValue, qsizetype nMax);

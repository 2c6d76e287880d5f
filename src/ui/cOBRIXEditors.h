#pragma once
// The row record of the performance-entry lists and the cell editors that
// read and write one of its round values.
//
// Number cells take a whole number (empty gives 0); a text that is not one
// leaves the value as it was. Two-part cells read "3 5", "3-5", "3.5" or
// "3/5" as 3 and 5.

#include "core/uDateTime.h"
#include "model/uInscriptionInput.h"
#include "ui/cEditors.h"

// The common part: the node's record, and the reading of typed texts.
class TInscriptionInputEditLink : public TCommonEditIntLink {
public:
    rInscriptionInput *record() const;
    // Spaces, ";", ",", ".", ":" and "-" become "/".
    static QString normaliseSeparators(const QString &s);
    // Part n (from 1) of the normalised text; empty when missing.
    static QString part(const QString &s, int n);
    // Empty or a whole number.
    static bool isIntOrEmpty(const QString &s);
    // Both parts of a two-part text are empty or whole numbers.
    static bool isTwoIntParts(const QString &s);
};

class TInputPerformanceEditLink : public TInscriptionInputEditLink {
public:
    QString getValue() override;
    void setValue(const QString &value) override;
    bool isValidValue(const QString &value) override { return isIntOrEmpty(value); }
};

class TInputPerformance2EditLink : public TInscriptionInputEditLink {
public:
    QString getValue() override;
    void setValue(const QString &value) override;
    bool isValidValue(const QString &value) override { return isIntOrEmpty(value); }
};

class TInputPerfReferenceEditLink : public TInscriptionInputEditLink {
public:
    QString getValue() override;
    void setValue(const QString &value) override;
    bool isValidValue(const QString &value) override { return isIntOrEmpty(value); }
};

class TInputOrdreDePassageEditLink : public TInscriptionInputEditLink {
public:
    QString getValue() override;
    void setValue(const QString &value) override;
    bool isValidValue(const QString &value) override { return isIntOrEmpty(value); }
};

// The wind reading, kept as typed.
class TInputAnemomentrieEditLink : public TInscriptionInputEditLink {
public:
    QString getValue() override;
    void setValue(const QString &value) override;
};

// The heat; a second part sets the lane only when it is a whole number.
class TInputSerieEditLink : public TInscriptionInputEditLink {
public:
    QString getValue() override;
    void setValue(const QString &value) override;
    bool isValidValue(const QString &value) override;
};

class TInputSerieCouloirEditLink : public TInscriptionInputEditLink {
public:
    QString getValue() override;
    void setValue(const QString &value) override;
    bool isValidValue(const QString &value) override { return isTwoIntParts(value); }
};

class TInputSerieCouloir2EditLink : public TInscriptionInputEditLink {
public:
    QString getValue() override;
    void setValue(const QString &value) override;
    bool isValidValue(const QString &value) override { return isTwoIntParts(value); }
};

class TInputSeriePassageEditLink : public TInscriptionInputEditLink {
public:
    QString getValue() override;
    void setValue(const QString &value) override;
    bool isValidValue(const QString &value) override { return isTwoIntParts(value); }
};

// Group letter and order of passage: "B/12", "B 12" or "B12" is group 2, order 12.
class TInputGroupeEtOrdreEditLink : public TInscriptionInputEditLink {
public:
    QString getValue() override;
    void setValue(const QString &value) override;
    bool isValidValue(const QString &value) override;
    // The group and order texts of a typed value.
    static void splitGroupeOrdre(const QString &value, QString &groupe, QString &ordre);
};

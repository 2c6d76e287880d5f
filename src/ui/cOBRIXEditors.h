#pragma once
// The row record of the performance-entry lists and the cell editors that
// read and write one of its round values.
//
// Number cells take a whole number (empty gives 0), mark cells a mark as the
// shared reading reads it; a text that is not one leaves the value as it was. Two-part cells read "3 5", "3-5", "3.5"
// or "3/5" as 3 and 5.

#include "core/uDateTime.h"
#include "model/uInscriptionInput.h"
#include "rules/rgListHeaderInput.h"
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

// The marks of the row: read through the shared reading of marks, in the
// `saisie` its window gives (the row's event's).
class TInscriptionInputMarqueEditLink : public TMarqueEditLink {
public:
    rInscriptionInput *record() const;
};

class TInputPerformanceEditLink : public TInscriptionInputMarqueEditLink {
protected:
    int marque() override;
    void setMarque(int nValeur) override;
};

class TInputPerformance2EditLink : public TInscriptionInputMarqueEditLink {
protected:
    int marque() override;
    void setMarque(int nValeur) override;
};

class TInputPerfReferenceEditLink : public TInscriptionInputMarqueEditLink {
protected:
    int marque() override;
    void setMarque(int nValeur) override;
};

// A mark editor of the node's row, in the range of the row's event as the grid's rules give it.
template <class TLink> std::shared_ptr<TLink> inputMarqueEditLink(TRgListHeaderInput &saisie, PVirtualNode node)
{
    auto link = std::make_shared<TLink>();
    link->saisie = saisie.marqueSaisie(TVirtualStringTree::GetNodeData<rInscriptionInput>(node));
    return link;
}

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

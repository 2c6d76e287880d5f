#pragma once
// The row record of the performance-entry lists and the cell editors that
// read and write one of its round values.
//
// Number cells take a whole number in its range (empty gives 0), mark cells a
// mark as the shared reading reads it; a text that is not one is refused with
// its message and leaves the value as it was. Two-part cells read "3 5",
// "3-5", "3.5" or "3/5" as 3 and 5.

#include "core/uDateTime.h"
#include "model/uInscriptionInput.h"
#include "rules/rgListHeaderInput.h"
#include "ui/cEditors.h"

#include <optional>
#include <vector>

// A round's heat, lane and order of passage as the grids type them: whole numbers, 0 for none (the heat and lane
// within the heat-and-lane dialog's bounds, the order within the prints' sort keys).
TSaisieMarque saisieSerie();
TSaisieMarque saisieCouloir();
TSaisieMarque saisieOrdreDePassage();

// The parts of a cell typed as several values ("3/5"): split at blanks, "/", ";", ",", ".", ":" and "-", a
// separator with blanks around it counting once; "/6" has an empty first part. Nothing typed has none.
QStringList partiesSaisies(const QString &sTexte);

// One part of such a cell: its name in the messages ("la série"), its range, and how its form is told when not by
// its range ("une lettre de A à Z") with what a text that is no number is then ("n'est pas une lettre de A à Z").
struct TPartieSaisie {
    QString nom;
    TSaisieMarque saisie;
    QString forme = {};
    QString pasUnNombre = {};
};
TPartieSaisie partieSerie();
TPartieSaisie partieCouloir(const QString &sNom = QStringLiteral("le couloir"));
TPartieSaisie partieOrdreDePassage();

// What the parts of a typed text give: each part read in its range, an empty or missing one `vide`.
struct TPartiesLues {
    bool refusee = false;
    QString message; // naming the typed text and the part refused, and what to type (`sExemple`: "3/5")
    std::vector<TMarqueLue> parties;
    // part i's value, 0 when empty
    int valeur(size_t i) const { return parties[i].vide ? 0 : parties[i].valeur; }
};
TPartiesLues lireParties(const QString &sTexte, const QStringList &textes, const std::vector<TPartieSaisie> &parties,
                         const QString &sExemple);
// A heat and a second value typed "3/5".
TPartiesLues lireSerieEt(const QString &sTexte, const TPartieSaisie &seconde);
// The reading shown when refused; true when read.
bool accepterParties(const TPartiesLues &lu);

// The common part: the node's record.
class TInscriptionInputEditLink : public TCommonEditIntLink {
public:
    rInscriptionInput *record() const;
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

class TInputOrdreDePassageEditLink : public TInscriptionInputMarqueEditLink {
public:
    TInputOrdreDePassageEditLink() { saisie = saisieOrdreDePassage(); }

protected:
    int marque() override;
    void setMarque(int nValeur) override;
};

// The wind reading, kept as typed.
class TInputAnemomentrieEditLink : public TInscriptionInputEditLink {
public:
    QString getValue() override;
    void setValue(const QString &value) override;
};

// A heat and a second value of the row, typed "heat/value", each part in its range.
class TInputSerieEtValeurEditLink : public TInscriptionInputEditLink {
public:
    QString getValue() override;
    void setValue(const QString &value) override;
    bool isValidValue(const QString &value) override { return accepterParties(lireSerieEt(value, partieValeur())); }

protected:
    virtual int &serie(rInscriptionInput &r) const { return r.tour.serie; }
    virtual int &valeur(rInscriptionInput &r) const = 0;
    virtual TPartieSaisie partieValeur() const { return partieCouloir(); }
    // a heat typed alone keeps the second value (else it clears it)
    virtual bool gardeValeurSansSecondePartie() const { return false; }
};

// The heat; a second part sets the lane only when it is typed.
class TInputSerieEditLink : public TInputSerieEtValeurEditLink {
public:
    QString getValue() override;

protected:
    int &valeur(rInscriptionInput &r) const override { return r.tour.couloir; }
    bool gardeValeurSansSecondePartie() const override { return true; }
};

class TInputSerieCouloirEditLink : public TInputSerieEtValeurEditLink {
protected:
    int &valeur(rInscriptionInput &r) const override { return r.tour.couloir; }
};

class TInputSerieCouloir2EditLink : public TInputSerieEtValeurEditLink {
protected:
    int &serie(rInscriptionInput &r) const override { return r.tour.serie_2; }
    int &valeur(rInscriptionInput &r) const override { return r.tour.couloir_2; }
};

class TInputSeriePassageEditLink : public TInputSerieEtValeurEditLink {
protected:
    int &valeur(rInscriptionInput &r) const override { return r.tour.ordre_de_passage; }
    TPartieSaisie partieValeur() const override { return partieOrdreDePassage(); }
};

// Group letter and order of passage: "B/12", "B 12" or "B12" is group 2, order 12; a group is a letter from A to Z
// or its rank, 1 to 26.
class TInputGroupeEtOrdreEditLink : public TInscriptionInputEditLink {
public:
    QString getValue() override;
    void setValue(const QString &value) override;
    bool isValidValue(const QString &value) override { return accepterParties(lire(value)); }
    // The group (its rank) and the order a typed value gives.
    static TPartiesLues lire(const QString &value);
};

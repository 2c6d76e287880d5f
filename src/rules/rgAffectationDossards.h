#pragma once
// Bib numbering of the current championship, as the participants list asks
// for it: automatic numbering with numbers to skip, cancelling, removing the
// bib of one entry, and the entries whose stickers are printed.
//
// The list hands its rows in tree order (each a record it shows, changed in
// place) and its entries list. One numbering or one cancel writes in one
// transaction; the bibs in memory change only after it commits, so a failed
// write leaves every bib as it was.

#include "core/uDossardTools.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TInscription;
class TInscriptions;
struct rInscription;

// The numbers numbering never gives: "15;45:50;56" skips 15, 45 to 50 and 56.
// Kept as intervals, so a wide range costs nothing.
class TDossardsExceptions {
public:
    // Parts split on ";"; a part of one piece gives the number of its digits
    // (when above 0), a part "start:end" every number from start to end when
    // both are above 0 and start is lower than end; anything else adds nothing.
    void fill(const QString &sText);
    bool contains(int nDossard) const;
    // nDossard itself, or the first number above it that no exception holds.
    int firstFreeFrom(int nDossard) const;
    bool isEmpty() const { return FIntervals.empty(); }
    const std::vector<std::pair<int, int>> &intervals() const { return FIntervals; }

private:
    std::vector<std::pair<int, int>> FIntervals; // sorted, disjoint, not touching
};

// The questions numbering asks; the window layer answers them, tests script them.
class IDossardsQuestions {
public:
    virtual ~IDossardsQuestions() = default;
    // Climbing: "Numéro du premier dossard : " from nValue (also the minimum) to 99999.
    // False when cancelled; nValue is then left as it was.
    virtual bool premierDossard(int &nValue) = 0;
};

constexpr int DOSSARD_MAXIMUM = 99999;

class TRgAffectationDossards {
public:
    // The rows of the list in tree order; each is changed in place.
    using TNodes = QVector<rInscription *>;

    TRgAffectationDossards(TInscriptions &inscriptions, IDossardsQuestions *questions = nullptr);

    // "Affecter AUTOMATIQUEMENT les dossards": numbers the active rows without
    // a bib (with a team, when bibs belong to teams). Refused while the list is
    // filtered. True when bibs were stored; the list then rebuilds its tree.
    bool affectationDossards(const TNodes &nodes, const QString &sFiltre, const QString &sExceptions);
    // "Annulation des affectations...": after its question, the bibs of the rows go.
    bool annulationDossards(const TNodes &nodes, const QString &sFiltre);
    // "Supprimer le dossard...": after its question, the bib of the focused
    // row goes (per championship, from every entry carrying that number).
    // True when the list must reload.
    bool supprimerDossard(const rInscription *focused);
    // "Affectation d'un dossard...": the bib dialog of the focused row; true when
    // it was confirmed (the list then reloads).
    bool affectationDossard(const rInscription *focused);

    // "Imprimer les dossards...": the entries of the visible rows with a bib,
    // one per individual bib (per member for team bibs; every row when bibs
    // are per competition), in row order. The list does not own them.
    std::unique_ptr<TInscriptions> dossardsAImprimer(const TNodes &nodes) const;
    // "Impression du dossard...": the entry of the focused row alone; empty without a bib.
    std::unique_ptr<TInscriptions> dossardAImprimer(const rInscription *focused) const;

    // The numbers given by the last numbering (tests, bench).
    int nombreAffectes() const { return FAffectes; }

private:
    struct TPlanned {
        rInscription *node;
        TInscription *inscription;
        int dossard;
    };

    QString registryKey(const rInscription &r) const;
    // The entries list's entry of a row.
    TInscription *findInscription(const rInscription &node) const;
    void indexInscriptions() const;
    // The first active entry carrying that student and bib.
    TInscription *findByDossard(const QString &sEleveNumec, int nDossard) const;
    bool writeDossards(const std::vector<TPlanned> &planned);

    TInscriptions &FInscriptions;
    IDossardsQuestions *FQuestions;
    bool FParChampionnat;
    bool FParEquipe;
    int FAffectes = 0;
    mutable QHash<QString, TInscription *> FIndex;
};

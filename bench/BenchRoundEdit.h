#pragma once
// A round of n entries of one event in an entry grid, for the benches of one
// performance typed that moves its entry up 100 places.

#include "model/uInscriptions.h"
#include "rules/rgListHeaderInput.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// The first entry of the largest round of the list (one event on one day),
// relays left out; nullptr for a list without such entries.
inline const TInscription *benchLargestRound(const TInscriptions &inscriptions)
{
    QHash<QString, int> counts;
    const TInscription *largest = nullptr;
    int best = 0;
    for (int i = 0; i < inscriptions.count(); ++i) {
        const TInscription *e = inscriptions.item(i);
        const rInscription &d = e->data;
        if (d.competition.is_relais)
            continue;
        const int n =
            ++counts[QStringLiteral("%1|%2|%3").arg(d.competition.id).arg(d.epreuve.id).arg(d.journee.numero)];
        if (n > best) {
            best = n;
            largest = e;
        }
    }
    return largest;
}

// Entries 0 to n-1 of the grid's list run `modele`'s event on its day, active,
// with round-1 times 10.00 s, 10.10 s... and no later-round value in that
// event; a shorter list is completed with copies of `modele` for new
// students. The entries' index is rebuilt from the changed list.
inline void benchRoundEntries(TRgListHeaderInput &saisie, const rInscription &modele, int n)
{
    TInscriptions &l = *saisie.iInscriptions;
    int identifiant = 0;
    for (int i = 0; i < l.count(); ++i)
        identifiant = std::max(identifiant, l.item(i)->data.identifiant);
    for (int i = l.count(); i < n; ++i) {
        auto item = std::make_unique<TInscription>();
        item->data = modele;
        item->data.identifiant = ++identifiant;
        item->data.eleve.numec_eleve = QStringLiteral("B%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        l.list.add(std::move(item));
    }
    for (int i = 0; i < n; ++i) {
        rInscription &d = l.item(i)->data;
        d.competition = modele.competition;
        d.epreuve = modele.epreuve;
        d.groupes = modele.groupes;
        d.journee = modele.journee;
        d.flag_actif = INSCRIPTION_ETAT_ACTIVE;
        d.tours.serie = {};
        d.tours.serie.performance = 1000 + 10 * i;
    }
    // no later round in the way: the edit asks nothing
    for (int i = 0; i < l.count(); ++i) {
        rInscription &d = l.item(i)->data;
        if (d.competition.id == modele.competition.id && d.epreuve.id == modele.epreuve.id) {
            d.tours.demi = {};
            d.tours.finale = {};
        }
    }
    auto liste = std::move(saisie.iInscriptions);
    saisie.resetInscriptions();
    saisie.iInscriptions = std::move(liste);
}

// The round's rows with their places, and the row of place 501 (null when the
// round is not n rows long): the edits move it to 401 and back.
struct TBenchRound {
    std::vector<rInscriptionInput> rows;
    TRgListHeaderInput::TRows ptrs;
    rInscriptionInput *moved = nullptr;
};
inline bool benchRoundPlaces(std::vector<rInscriptionInput> rows, int n,
                             const std::function<void(const TRgListHeaderInput::TRows &)> &places, TBenchRound &round)
{
    round.rows = std::move(rows);
    round.ptrs.clear();
    for (auto &r : round.rows)
        round.ptrs.append(&r);
    places(round.ptrs);
    round.moved = nullptr;
    for (auto &r : round.rows)
        if (r.tour.place == 501)
            round.moved = &r;
    return int(round.rows.size()) == n && round.moved;
}

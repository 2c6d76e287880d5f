/*
 * Edits the swim sheets in memory and stores the same values as results. Both setReference and
 * viderSeriesLignes collect the entries behind the rows, then hand ecrire a function that changes
 * rows and entries and returns the values to save. Since ecrire takes its copies before calling
 * that function, every change has to be made inside it, or a failed save could not be undone. The
 * ranking and the count of shared lanes work on the rows alone.
 */
#include "sports/swimming/rules/rgNatationFeuilleNage.h"

#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "model/uInscriptions.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

#include <algorithm>

namespace {

recResultatValeur valeur(const TInscription &e, int nEpreuve, int nCode, int nValue)
{
    const rInscription &d = e.data;
    return {d.eleve.numec_eleve, d.structure.numec, d.competition.id, nEpreuve, nCode, QString::number(nValue)};
}

} // namespace

bool TRgNatationFeuilleNage::fillDataEpreuveCorrect(const TInscription &inscription) const
{
    return isEpreuveDuChoix(inscription);
}

void TRgNatationFeuilleNage::computeReferencePlaces(const TRows &rows)
{
    std::vector<std::pair<QString, rFeuilleNage *>> keys;
    for (rFeuilleNage *r : rows) {
        r->reference.place = 0;
        // Padding to ten digits makes text order match numeric order: 6512 becomes "0000006512"
        // and sorts before "0000010020". Ten digits hold any positive 32-bit int. The description
        // behind it settles equal times.
        if (r->reference.performance > 0)
            keys.emplace_back(
                QString::number(r->reference.performance).rightJustified(10, QLatin1Char('0')) + r->description, r);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // Places run 1, 2, 3 without sharing: two rows with the same time still get different places.
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i].second->reference.place = int(i) + 1;
}

bool TRgNatationFeuilleNage::ecrire(const TRows &rows, const QVector<TInscription *> &entries,
                                    const std::function<QVector<recResultatValeur>()> &modifier)
{
    // Full copies, taken in the order of rows and entries because the restore below matches them
    // by index.
    std::vector<rFeuilleNage> avantRows;
    for (const rFeuilleNage *r : rows)
        avantRows.push_back(*r);
    std::vector<recNatationInscription> avantEntries;
    for (const TInscription *e : entries)
        avantEntries.push_back(natationOf(e->data));
    const QVector<recResultatValeur> valeurs = modifier();
    // Nothing to store counts as success, and the changes made in memory are kept.
    if (valeurs.isEmpty() || insertOrUpdateResultats(valeurs))
        return true;
    for (size_t i = 0; i < rows.size(); ++i)
        *rows[i] = avantRows[i];
    for (int i = 0; i < entries.size(); ++i)
        natationOf(entries[i]->data) = avantEntries[size_t(i)];
    return false;
}

bool TRgNatationFeuilleNage::setReference(const TRows &rows, rFeuilleNage &row, int nValue)
{
    TRows tous = rows;
    // The edited row may be missing from the given list; it is added so that it is both ranked and
    // covered by the restore.
    if (std::find(tous.begin(), tous.end(), &row) == tous.end())
        tous.push_back(&row);
    QVector<TInscription *> entries;
    for (const rFeuilleNage *r : tous)
        entries << inscriptionsOf(*r);
    return ecrire(tous, entries, [&] {
        QVector<recResultatValeur> valeurs;
        row.reference.performance = nValue;
        computeReferencePlaces(tous);
        for (const rFeuilleNage *r : tous)
            for (TInscription *e : inscriptionsOf(*r)) {
                // The time belongs to the edited row alone, but it can shift everybody's place,
                // hence the walk over all rows.
                if (r == &row) {
                    natationOf(e->data).reference.perf = nValue;
                    valeurs << valeur(*e, epreuveField, TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS, nValue);
                }
                // Outside the heats the places are recomputed in the rows only; entries and stored
                // results keep theirs.
                if (isSerie()) {
                    natationOf(e->data).reference.place = r->reference.place;
                    valeurs << valeur(*e, epreuveField, TYPE_RESULTAT_NATATION_INT_REFERENCE_PLACE, r->reference.place);
                }
            }
        return valeurs;
    });
}

bool TRgNatationFeuilleNage::viderSeriesLignes(const TRows &rows, bool bSecond)
{
    // Where the competition has no second attempt, the request falls back to the first one.
    bSecond = bSecond && competitionWithSecondEssai();
    const int t = select.tour.current;
    const rNatationCodesTour &c = natationCodesTour(t);
    const int codeSerie = bSecond ? TYPE_RESULTAT_NATATION_INT_SERIE_SERIE_2 : c.serie;
    const int codeLigne = bSecond ? TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE_2 : c.ligne;
    QVector<TInscription *> entries;
    for (const rFeuilleNage *r : rows)
        entries << inscriptionsOf(*r);
    return ecrire(rows, entries, [&] {
        QVector<recResultatValeur> valeurs;
        for (rFeuilleNage *r : rows) {
            (bSecond ? r->tour.second_essai.serie : r->tour.serie) = 0;
            (bSecond ? r->tour.second_essai.ligne : r->tour.ligne) = 0;
        }
        for (TInscription *e : entries) {
            rInscriptionSerie &s = serieOf(*e, t);
            (bSecond ? s.second_essai.serie : s.serie) = 0;
            (bSecond ? s.second_essai.ligne : s.ligne) = 0;
            valeurs << valeur(*e, epreuveField, codeSerie, 0) << valeur(*e, epreuveField, codeLigne, 0);
        }
        return valeurs;
    });
}

int TRgNatationFeuilleNage::countSerieCouloir(const TRows &rows, const rFeuilleNage &row, bool bSecond)
{
    const auto slot = [bSecond](const rFeuilleNage &r) {
        return bSecond ? std::pair{r.tour.second_essai.serie, r.tour.second_essai.ligne}
                       : std::pair{r.tour.serie, r.tour.ligne};
    };
    const auto s = slot(row);
    // Rows without a heat all share heat 0, and would otherwise count as clashing with each other.
    if (s.first <= 0)
        return 0;
    // Compares heat and lane together: with the row at heat 2, lane 4, another qualified row at
    // 2/4 counts, one at 2/5 does not.
    return int(std::count_if(rows.begin(), rows.end(), [&](const rFeuilleNage *r) {
        return r != &row && r->est_qualifie_dans_la_categorie && slot(*r) == s;
    }));
}

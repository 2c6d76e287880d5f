/*
 * Turns computed Elite and Promotionnel results into press rows for swimmers, relays and teams.
 * Swims are sorted again here by a text key built from the time, so the order of the rows does not
 * come from the stored place, which is only printed. For each competition and event two lists are
 * built, heats and final A, and one of them is printed. Teams arrive already sorted and are only
 * cut to the configured number. Rows are appended to the lists of the TPresse given, which are not
 * emptied first.
 */
#include "sports/swimming/rules/rgNatationResultatsPresse.h"

#include "core/uDisplayValueTools.h"
#include "core/uSortedStringList.h"
#include "core/uTools.h"
#include "model/uInscriptions.h"
#include "rules/uPresse.h"
#include "sports/swimming/rules/rgNatationElitePromoResultats.h"
#include "sports/swimming/rules/uNatationInscription.h"

namespace {

using TPresseListe = TSortedStringList<const TInscription *>;

// Fastest first (eight digits, so ten minutes and more sort after shorter
// swims; none last), then more points, then the name, then the entry, so
// that swims tied on everything are all kept.
QString presseKey(const rInscriptionSerie &valeurs, const QString &sNom, int nIdentifiant)
{
    const int temps = valeurs.perf > 0 ? valeurs.perf : 99999999;
    // Points are taken from 999 so that more points give a smaller text. A time of 6512 with 845
    // points starts with "00006512" then "154", ahead of the same time with 800 points, which
    // gives "199".
    return leadPrefixeIntChar(temps, 8) + leadPrefixeIntChar(999 - valeurs.cotation.points, 3) + sNom +
           leadPrefixeIntChar(nIdentifiant, 10);
}

void addSwim(TPresseListe &serie, TPresseListe &finaleA, const TInscription &e, const QString &sNom)
{
    const rInscription &d = e.data;
    // A swimmer timed in both rounds goes into both lists; the caller picks the list once all are
    // in.
    if (natationOf(d).finale_A.perf > 0)
        finaleA.add(presseKey(natationOf(d).finale_A, sNom, d.identifiant), &e);
    if (natationOf(d).serie.perf > 0)
        serie.add(presseKey(natationOf(d).serie, sNom, d.identifiant), &e);
}

void addRow(TPresse &presse, const TRgNatationElitePromoResultats_IndividuelCompetition &c, const TInscription &e,
            bool bFinale, const TInscriptions &inscriptions)
{
    const rInscription &d = e.data;
    // The round read here must be the one whose list was chosen, since the label, the place and
    // the time all follow bFinale.
    const rInscriptionSerie &v = bFinale ? natationOf(d).finale_A : natationOf(d).serie;
    auto item = std::make_unique<TPresseItem>();
    item->nom = c.is_relais ? d.relais.nom : d.eleve.nom;
    item->prenom = c.is_relais ? QString() : d.eleve.prenom;
    item->place = v.place;
    item->performance_formatee = convertIntegerToDisplayChrono(v.perf);
    item->nom_as = d.eleve.association.nom;
    item->ville = d.eleve.association.ville;
    auto &competition = item->inscription.competition;
    competition.suffixe = bFinale ? QStringLiteral("A") : QStringLiteral("S");
    competition.id = c.competition.id;
    competition.libelle = c.competition.nom + (bFinale ? QStringLiteral(" - FINALE A") : QStringLiteral(" - SÉRIES"));
    item->inscription.epreuve.id = c.epreuve.id;
    item->inscription.epreuve.libelle = c.epreuve.nom;
    // The members are looked up among all the entries, because the row was built from one member
    // only.
    if (c.is_relais)
        item->membres = inscriptions.getRelaisMembres(d.relais.id, c.competition.id, c.epreuve.id);
    (c.is_relais ? presse.list.relais : presse.list.individuel).push_back(std::move(item));
}

void prepareIndividuels(const TRgNatationElitePromoResultats &resultats, TPresse &presse,
                        const TInscriptions &inscriptions)
{
    for (const auto &c : resultats.individuels) {
        // The key ends with the entry id, so what is ignored is the same entry added twice, not
        // two swimmers with equal times.
        TPresseListe serie(TDuplicates::Ignore);
        TPresseListe finaleA(TDuplicates::Ignore);
        if (c->is_relais) {
            for (const QString &sRelais : c->relais) {
                // The relays are listed as text, while the entries carry a numeric id.
                const int nRelais = stringToNumber(sRelais);
                // the first member in entry order stands for the relay
                for (const auto &p : c->participants)
                    if (p.second->data.relais.id == nRelais) {
                        addSwim(serie, finaleA, *p.second, p.second->data.relais.nom);
                        break;
                    }
            }
        } else {
            for (const auto &p : c->participants)
                addSwim(serie, finaleA, *p.second, p.second->data.eleve.nom);
        }
        const int nMax = c->is_relais ? presse.config.max_relais : presse.config.max_individuel;
        // One timed swim in final A switches the whole event to that final: those timed only in
        // the heats are then not printed.
        const bool bFinale = !finaleA.isEmpty();
        const TPresseListe &liste = bFinale ? finaleA : serie;
        for (int j = 0; j < nMax && j < liste.count(); ++j)
            addRow(presse, *c, *liste.object(j), bFinale, inscriptions);
    }
}

void prepareEquipes(const TRgNatationElitePromoResultats &resultats, TPresse &presse)
{
    for (const auto &s : resultats.sous_championnats) {
        const auto &triees = s->equipes.triees;
        // The limit counts per sub-championship, so with a limit of 3 two sub-championships can
        // give six rows. A total of 1250 prints as "1250pts".
        for (int j = 0; j < presse.config.max_equipe && j < triees.count(); ++j) {
            const TRgNatationElitePromoResultats_Equipe &equipe = *triees.object(j);
            auto item = std::make_unique<TPresseItem>();
            item->nom = equipe.nom;
            item->place = equipe.place;
            item->performance_formatee = QString::number(equipe.total) + QStringLiteral("pts");
            item->nom_as = equipe.association.nom;
            item->ville = equipe.association.ville;
            item->inscription.competition.id = s->id;
            item->inscription.competition.libelle = s->nom;
            item->membres = equipe.getMembresStr();
            presse.list.equipe.push_back(std::move(item));
        }
    }
}

} // namespace

void natationPreparePrintPresse(const TRgNatationElitePromoResultats &resultats, TPresse &presse,
                                const TInscriptions &inscriptions)
{
    prepareIndividuels(resultats, presse, inscriptions);
    prepareEquipes(resultats, presse);
}

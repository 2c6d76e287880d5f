/*
 * Ranks the swims held in memory and turns the ranking into press rows. calculateResultats asks
 * the tour manager which final an entry belongs to, then files the entry under its competition,
 * event and day, in the list of the heats, final A or final B. Each list is ordered by the text
 * key of rankingKey, and the entries of one relay share a single item. preparePrintPresse reads
 * those lists, so it comes second. The items point to the caller's entries without owning them, so
 * the entries must live as long as the results are used.
 */
#include "sports/swimming/rules/rgNatationResultats.h"

#include "core/uDisplayValueTools.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/uPresse.h"
#include "sports/swimming/rules/rgNatationTourManager.h"
#include "sports/swimming/rules/uNatationInscription.h"

#include <QHash>

namespace {

using TTourList = TSortedStringList<TRgNatationResultatsItem>;

void addIndividuel(TTourList &list, const TInscription &inscription, const rInscriptionSerie &valeurs)
{
    // The relay pointer stays null; addPresseItem tells an individual item from a relay one by
    // that alone.
    list.add(TRgNatationResultats::rankingKey(valeurs, inscription.data.identifiant),
             TRgNatationResultatsItem{&inscription, nullptr});
}

std::unique_ptr<TPresseItem> newItem(const TRgNatationResultatsCompetition &c, const QString &sLettre)
{
    auto item = std::make_unique<TPresseItem>();
    auto &competition = item->inscription.competition;
    competition.suffixe = sLettre;
    competition.id = c.competition.id;
    competition.libelle =
        c.competition.libelle +
        (sLettre == QLatin1String("S") ? QStringLiteral(" - SÉRIES") : QStringLiteral(" - FINALE ") + sLettre);
    item->inscription.epreuve.id = c.epreuve.id;
    item->inscription.epreuve.libelle = c.epreuve.libelle;
    return item;
}

// The letter has to match the list the item came from, or the row would show the place and time of
// another round. Anything but "A" or "B" gives the heats.
const rInscriptionSerie &valeursOf(const rInscription &d, const QString &sLettre)
{
    if (sLettre == QLatin1String("A"))
        return natationOf(d).finale_A;
    if (sLettre == QLatin1String("B"))
        return natationOf(d).finale_B;
    return natationOf(d).serie;
}

void addPresseItem(TPresse &presse, const TRgNatationResultatsCompetition &c, const TRgNatationResultatsItem &it,
                   const QString &sLettre)
{
    auto item = newItem(c, sLettre);
    // A relay prints the values copied when its item was created, so the letter changes only the
    // label here. For an individual it also selects the round that is read.
    if (it.relais) {
        const auto &r = it.relais->relais;
        item->nom = r.nom;
        item->place = r.place;
        item->priorite = r.priorite;
        item->performance_formatee = convertIntegerToDisplayChrono(r.performance);
        item->nom_as = r.association.nom;
        item->ville = r.association.ville;
        QStringList membres;
        for (const TInscription *m : it.relais->membres)
            membres << m->getEleveDescription();
        item->membres = membres.join(QStringLiteral(" - "));
        presse.list.relais.push_back(std::move(item));
        return;
    }
    const rInscription &d = it.inscription->data;
    const rInscriptionSerie &v = valeursOf(d, sLettre);
    item->nom = d.eleve.nom;
    item->prenom = d.eleve.prenom;
    item->place = v.place;
    item->performance_formatee = convertIntegerToDisplayChrono(v.perf);
    item->nom_as = d.eleve.association.nom;
    item->ville = d.eleve.association.ville;
    presse.list.individuel.push_back(std::move(item));
}

} // namespace

QString TRgNatationResultats::rankingKey(const rInscriptionSerie &valeurs, int nTieBreak)
{
    // The fixed widths make text order agree with numeric order: unpadded, place "10" would sort
    // before "9". Without a state, place 3, priority 0 and tie-break 152 give "0", "0003", "0000",
    // "0000000152". The leading digit puts entries with a state after those without one, whatever
    // their place.
    return QLatin1String(valeurs.etat == 0 ? "0" : "1") + leadPrefixeIntChar(valeurs.place, 4) +
           leadPrefixeIntChar(valeurs.priorite, 4) + leadPrefixeIntChar(nTieBreak, 10);
}

TRgNatationResultatsCompetitionRelais *
TRgNatationResultatsCompetition::getCompetitionRelais(const TInscription &inscription, TTourList &list,
                                                      const rInscriptionSerie &valeurs)
{
    const rInscription &d = inscription.data;
    // The search covers this one list, so a relay can have one item per round. Individual items
    // have no relay and fail the first test.
    for (int i = 0; i < list.count(); ++i)
        if (TRgNatationResultatsCompetitionRelais *r = list.object(i).relais; r && r->relais.id == d.relais.id)
            return r;
    auto relais = std::make_unique<TRgNatationResultatsCompetitionRelais>();
    auto &r = relais->relais;
    r.id = d.relais.id;
    r.nom = d.relais.nom;
    // Place, priority and time come from the first member met; later members only join the member
    // list.
    r.place = valeurs.place;
    r.priorite = valeurs.priorite;
    r.performance = valeurs.perf;
    r.competition = {d.competition.id, d.competition.libelle};
    r.epreuve = {d.epreuve.id, d.epreuve.libelle};
    r.association = {d.eleve.association.nom, d.eleve.association.ville};
    // The relay is held through a unique_ptr, so the address given to the list stays good when
    // FRelais grows.
    FRelais.push_back(std::move(relais));
    list.add(TRgNatationResultats::rankingKey(valeurs, d.relais.id),
             TRgNatationResultatsItem{nullptr, FRelais.back().get()});
    return FRelais.back().get();
}

TRgNatationResultatsCompetition *TRgNatationResultats::getCompetition(const TInscription &inscription)
{
    const rInscription &d = inscription.data;
    // The day is part of the identity: one event swum on two days gives two separate rankings.
    for (const auto &c : competitions)
        if (c->competition.id == d.competition.id && c->epreuve.id == d.epreuve.id &&
            c->journee.numero == d.journee.numero)
            return c.get();
    auto c = std::make_unique<TRgNatationResultatsCompetition>();
    c->competition.id = d.competition.id;
    c->competition.libelle = d.competition.libelle;
    c->competition.is_relais = d.competition.is_relais;
    c->epreuve.id = d.epreuve.id;
    c->epreuve.libelle = d.epreuve.libelle;
    c->journee.numero = d.journee.numero;
    competitions.push_back(std::move(c));
    return competitions.back().get();
}

void TRgNatationResultats::calculateResultats(const TInscriptions &inscriptions)
{
    const int nQualifies = igCurrentChampionnat.getParamNbQualifies();
    TNatationTourManager manager;
    // The same number serves for final A and final B. This must run before the loop, whose
    // estQualifie calls rely on it.
    manager.manage(inscriptions, nQualifies, nQualifies);

    // the rounds mode is a parameter read once per competition and event
    QHash<QPair<int, int>, int> modes;
    auto modeTour = [&modes](const rInscription &d) {
        const QPair<int, int> key(d.competition.id, d.epreuve.id);
        auto it = modes.constFind(key);
        if (it == modes.constEnd())
            it = modes.insert(key, igCurrentChampionnat.getParamModeTour(d.competition.id, d.epreuve.id));
        return *it;
    };

    for (int i = 0; i < inscriptions.count(); ++i) {
        const TInscription &inscription = *inscriptions.item(i);
        const rInscription &d = inscription.data;
        enumNatationTour finale = nt_None;
        // In mode 0 the manager is not asked: finale stays nt_None and the entry is ranked with
        // the heats.
        if (modeTour(d) != 0)
            finale = manager.estQualifie(
                {TNatationTourManager::getIdentifiant(inscription), d.competition.id, d.epreuve.id, d.journee.numero});
        const rInscriptionSerie *valeurs = &natationOf(d).serie;
        TTourList *list = nullptr;
        TRgNatationResultatsCompetition *c = nullptr;
        if (finale == nt_Finale_B || finale == nt_Finale_A) {
            valeurs = finale == nt_Finale_B ? &natationOf(d).finale_B : &natationOf(d).finale_A;
            if (valeurs->perf <= 0)
                continue; // a finalist without a final time is listed nowhere
            c = getCompetition(inscription);
            list = finale == nt_Finale_B ? &c->tour.finale_B : &c->tour.finale_A;
        } else {
            if (valeurs->perf <= 0)
                continue;
            // The group is looked up only after the time test, so an event where nobody has a time
            // creates no empty group.
            c = getCompetition(inscription);
            list = &c->tour.serie;
        }
        if (d.competition.is_relais)
            c->getCompetitionRelais(inscription, *list, *valeurs)->membres.push_back(&inscription);
        else
            addIndividuel(*list, inscription, *valeurs);
    }
}

void TRgNatationResultats::preparePrintPresse(TPresse &presse) const
{
    for (const auto &c : competitions) {
        const int nMax = c->competition.is_relais ? presse.config.max_relais : presse.config.max_individuel;
        const bool finales = !c->tour.finale_A.isEmpty() || !c->tour.finale_B.isEmpty();
        // The limit applies to each final separately and the rows alternate. With a limit of 3,
        // two swimmers in A and three in B, the order is A1, B1, A2, B2, B3. One filled final is
        // enough to leave the heats out.
        for (int j = 0; j < nMax; ++j) {
            if (finales) {
                if (j < c->tour.finale_A.count())
                    addPresseItem(presse, *c, c->tour.finale_A.object(j), QStringLiteral("A"));
                if (j < c->tour.finale_B.count())
                    addPresseItem(presse, *c, c->tour.finale_B.object(j), QStringLiteral("B"));
            } else if (j < c->tour.serie.count()) {
                addPresseItem(presse, *c, c->tour.serie.object(j), QStringLiteral("S"));
            }
        }
    }
}

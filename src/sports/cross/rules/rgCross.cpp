/*
 * Groups the finishers of the current championship per race and event, then turns those groups
 * into press rows. calculateResultats loads the finishers, files each one in the group that
 * getCompetition finds or creates and, unless the team mode is none, adds the team rankings.
 * preparePrintPresse only reads these groups, so it must run second. The groups hold plain
 * pointers into iFinishers and iEquipes, which therefore have to outlive them. registerCrossPresse
 * runs both steps on a local object.
 */
#include "sports/cross/rules/rgCross.h"

#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/rgRelais.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uPresse.h"
#include "sports/cross/rules/uCrossKinds.h"

namespace {

// Zero padding makes the text order of the sorted lists equal to the place order: 9 gives 00000009
// and sorts before 00000010, whereas a plain 9 would come after 10.
QString placeKey(int nPlace)
{
    return leadPrefixeIntChar(nPlace, 8);
}

void fillCompetition(TPresseItem &item, const rInscription &e)
{
    item.inscription.competition.id = e.competition.id;
    item.inscription.competition.libelle = e.competition.libelle;
    item.inscription.epreuve.id = e.epreuve.id;
    item.inscription.epreuve.libelle = e.epreuve.libelle;
}

// Walks the list in place order, adding the rows `make` gives, up to `limit`.
template <typename T, typename F>
void presseItems(const TSortedStringList<T> &list, int limit, std::vector<std::unique_ptr<TPresseItem>> &out, F make)
{
    // The limit counts rows produced, not entries read: an entry for which make returns null is
    // passed over and uses up nothing. The count starts again at each call, so with a limit of 3
    // two races can give up to 6 rows.
    int added = 0;
    for (int n = 0; n < list.count() && added < limit; ++n) {
        auto item = make(list.object(n));
        if (!item)
            continue;
        out.push_back(std::move(item));
        ++added;
    }
}

std::unique_ptr<TPresseItem> coureurItem(const TFinisher &f)
{
    // No place means no press row; presseItems skips the null.
    if (f.data.cross.rang <= 0)
        return nullptr;
    const rInscription &e = *f.data.inscription;
    auto item = std::make_unique<TPresseItem>();
    item->nom = e.eleve.nom;
    item->prenom = e.eleve.prenom;
    item->place = f.data.cross.rang;
    item->nom_as = e.eleve.association.nom;
    item->ville = e.eleve.association.ville;
    fillCompetition(*item, e);
    return item;
}

} // namespace

TRgCrossResultats::TRgCrossResultats() = default;
TRgCrossResultats::~TRgCrossResultats() = default;

TRgCrossResultatsCompetition *TRgCrossResultats::find(int nCompetitionId, int nEpreuveId) const
{
    for (const auto &c : competitions)
        if (c->competition.id == nCompetitionId && c->epreuve.id == nEpreuveId)
            return c.get();
    return nullptr;
}

TRgCrossResultatsCompetition &TRgCrossResultats::getCompetition(const TFinisher &finisher)
{
    const rInscription &e = *finisher.data.inscription;
    if (TRgCrossResultatsCompetition *c = find(e.competition.id, e.epreuve.id))
        return *c;
    // The group lives behind a unique_ptr, so the reference returned stays valid when the vector
    // grows with later races.
    auto c = std::make_unique<TRgCrossResultatsCompetition>();
    c->competition.id = e.competition.id;
    c->competition.libelle = e.competition.libelle;
    c->competition.is_relais = e.competition.is_relais;
    c->epreuve.id = e.epreuve.id;
    c->epreuve.libelle = e.epreuve.libelle;
    competitions.push_back(std::move(c));
    return *competitions.back();
}

// A team knows its race only, not the event: its group is one of its own.
TRgCrossResultatsCompetition &TRgCrossResultats::getCompetitionWithEquipe(const TFinisherEquipe &equipe)
{
    // Event id 0 is the default of a new group, so a group created below is found again by the
    // next team of the same race.
    if (TRgCrossResultatsCompetition *c = find(equipe.competition.id, 0))
        return *c;
    auto c = std::make_unique<TRgCrossResultatsCompetition>();
    c->competition.id = equipe.competition.id;
    c->competition.libelle = equipe.competition.libelle;
    competitions.push_back(std::move(c));
    return *competitions.back();
}

// Tells whether a relay's composition meets the limits of its race, asking TRgRelais once per
// race, event and relay and answering from FRelaisCorrects afterwards. The finisher's
// data.relais.id must be filled in first, as calculateResultats does.
bool TRgCrossResultats::isCorrectRelais(const TInscriptions &inscriptions, const TFinisher &finisher)
{
    const rInscription &e = *finisher.data.inscription;
    const int relais = finisher.data.relais.id;
    // The bars keep the ids apart: race 1, event 23 and race 12, event 3 would otherwise both
    // begin with 123.
    const QString key = QString::number(e.competition.id) + QLatin1Char('|') + QString::number(e.epreuve.id) +
                        QLatin1Char('|') + QString::number(relais);
    const auto found = FRelaisCorrects.constFind(key);
    if (found != FRelaisCorrects.constEnd())
        return *found;
    // The parameters are loaded for the first relay that needs them, then kept for the others.
    if (!FParametres) {
        FParametres = std::make_unique<TEpreuvesParametres>();
        FParametres->initialiseCurrentChampionnat();
    }
    const TEpreuvesParametresCompetition *p = FParametres->getCompetition(e.competition.id, e.epreuve.id);
    const bool bCorrect =
        TRgRelais::isCorrectStatus(&inscriptions, e.competition.id, relais, p->parametres.relais.max,
                                   p->parametres.relais.min, e.epreuve.libelle, e.competition.libelle, e.epreuve.id);
    FRelaisCorrects.insert(key, bCorrect);
    return bCorrect;
}

void TRgCrossResultats::calculateResultats(TInscriptions &inscriptions)
{
    const QString sTypeEquipe = igCurrentChampionnat.getParamTypeEquipe();
    const bool bEquipes = sTypeEquipe != CROSS_EQUIPE_NONE;
    // The groups point into both objects replaced below, so they go first.
    competitions.clear();
    iEquipes.reset();
    iFinishers = TFinishers::createWithParams(igCurrentChampionnat.data.structure.numec, &inscriptions, EMPTY_INT_ID,
                                              EMPTY_INT_ID, EMPTY_INT_ID);
    for (const auto &p : iFinishers->list) {
        TFinisher &f = *p;
        const QString key = placeKey(f.data.cross.rang);
        TRgCrossResultatsCompetition &c = getCompetition(f);
        // Members of a correct relay share one place, so the first of them stands for the team and
        // the rest stop here.
        if (c.participants.indexOf(key) >= 0)
            continue;
        const rInscription &e = *f.data.inscription;
        if (c.competition.is_relais) {
            const recRelaisInfos infos =
                inscriptions.getRelaisInformations(e.relais.id, e.competition.id, e.epreuve.id);
            // Must precede isCorrectRelais, which reads the relay id from the finisher, not from
            // its entry.
            f.data.relais.id = e.relais.id;
            f.data.relais.nom = infos.nom;
            f.data.relais.numecs = infos.membres.numecs;
            f.data.relais.membres = infos.membres.description;
            if (isCorrectRelais(inscriptions, f))
                c.participants.add(key, &f);
            else
                c.participants_non_classes.add(key, &f);
            continue;
        }
        // Without team rankings the runners are the classified participants; finishers receives
        // them in both modes and is the list the press reads.
        if (!bEquipes)
            c.participants.add(key, &f);
        c.finishers.add(key, &f);
    }
    if (!bEquipes)
        return;
    iEquipes = std::make_unique<TFinishersEquipes>();
    iEquipes->initWith(*iFinishers, sTypeEquipe, igCurrentChampionnat.getParamNbEleveParEquipe(),
                       igCurrentChampionnat.getParamNbEleveParEquipePourCalcul());
    for (const auto &t : iEquipes->equipes)
        getCompetitionWithEquipe(*t).equipes.add(placeKey(t->rang), t.get());
}

void TRgCrossResultats::preparePrintPresse(TPresse &presse) const
{
    for (const auto &c : competitions) {
        if (c->competition.is_relais) {
            presseItems(c->participants, presse.config.max_relais, presse.list.relais, [](const TFinisher *f) {
                // Built like a runner's row for the place, association and race, then renamed
                // after the relay.
                auto item = coureurItem(*f);
                if (item) {
                    item->nom = f->data.relais.nom;
                    item->prenom.clear();
                    item->membres = f->data.relais.membres;
                }
                return item;
            });
        } else {
            presseItems(c->finishers, presse.config.max_individuel, presse.list.individuel,
                        [](const TFinisher *f) { return coureurItem(*f); });
        }
        presseItems(c->equipes, presse.config.max_equipe, presse.list.equipe, [](const TFinisherEquipe *t) {
            std::unique_ptr<TPresseItem> item;
            if (t->rang <= 0)
                return item;
            item = std::make_unique<TPresseItem>();
            item->nom = t->nom;
            item->place = t->rang;
            item->performance_formatee = QString::number(t->points) + QStringLiteral(" pts");
            item->nom_as = t->association.nom;
            item->ville = t->association.ville;
            item->inscription.competition.id = t->competition.id;
            item->inscription.competition.libelle = t->competition.libelle;
            QStringList membres;
            for (const auto &m : t->participants.calcul)
                membres << m->inscription().eleve.nom + QLatin1Char(' ') + m->inscription().eleve.prenom;
            item->membres = membres.join(QStringLiteral(" - "));
            return item;
        });
    }
}

void registerCrossPresse(TSportHooks &hooks)
{
    hooks.presse.set(cs_Cross, [](TPresse &presse, TInscriptions &inscriptions) {
        // The results are computed afresh at each call and dropped once the rows are in presse.
        TRgCrossResultats resultats;
        resultats.calculateResultats(inscriptions);
        resultats.preparePrintPresse(presse);
    });
}

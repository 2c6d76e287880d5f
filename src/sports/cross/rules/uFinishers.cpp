/*
 * Keeps one finisher for each entry of a list and answers the finish line's lookups by student,
 * relay and bib. load() builds the finishers, then index() fills hash tables of raw pointers to
 * finishers and entries, so index() has to run again whenever the list changes. The setters for
 * place, state and qualified mark write to the store and leave memory alone; setArrivee() and
 * clearArrivee() then bring a finisher and its entry up to date together. That pairing matters
 * because the arrival counts read the finisher's values while the inclusive relay time reads the
 * entry's.
 */
#include "sports/cross/rules/uFinishers.h"

#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/cross/rules/uCrossResultatCodes.h"

namespace {

// The separator keeps neighbouring parts apart: without it student "12" in structure "3" and
// student "1" in structure "23" would share a key.
QString eleveKey(const QString &sNumecEleve, const QString &sStructureNumec, int nCompetitionId)
{
    return sNumecEleve + QLatin1Char('|') + sStructureNumec + QLatin1Char('|') + QString::number(nCompetitionId);
}

QString relaisKey(int nRelaisId, const QString &sStructureNumec, int nCompetitionId)
{
    return QString::number(nRelaisId) + QLatin1Char('|') + sStructureNumec + QLatin1Char('|') +
           QString::number(nCompetitionId);
}

QString relaisToutesKey(int nRelaisId, int nCompetitionId)
{
    return QString::number(nRelaisId) + QLatin1Char('|') + QString::number(nCompetitionId);
}

bool arrive(const TFinisher *f)
{
    return !f->data.cross.date_heure_arrivee.isNull();
}

} // namespace

void TFinisher::assignedToRecord(rFinisher &r) const
{
    // The assignment below replaces the whole row, so the two values that belong to the row are
    // set aside first.
    const QString nom = r.relais.nom;
    const int nb = r.nb_finishers;
    r = data;
    r.relais.nom = nom;
    r.nb_finishers = nb;
    // The copy brings the finisher's own mark along; a row starts unmarked even when its finisher
    // already sits in a team.
    r.is_membre_equipe_finale = false;
}

std::unique_ptr<TFinishers> TFinishers::createWithParams(const QString &sStructureNumec, TInscriptions *pInscriptions,
                                                         int nEpreuveId, int nCompetitionId, int nJourneeNumero)
{
    std::unique_ptr<TFinishers> f(new TFinishers);
    // Must be set before the reload, which loads a list of its own when it finds none here.
    f->FInscriptionsAlreadyLoaded = pInscriptions;
    f->reloadWithParams(sStructureNumec, nJourneeNumero, nEpreuveId, nCompetitionId);
    return f;
}

// Defined here and not in the header, where TInscriptions is only declared: destroying the
// unique_ptr to the local list needs the complete type.
TFinishers::~TFinishers() = default;

// nJourneeNumero comes second here but last in createWithParams(). The three numbers are all int,
// so a swapped call compiles without a word.
void TFinishers::reloadWithParams(const QString &sStructureNumec, int nJourneeNumero, int nEpreuveId,
                                  int nCompetitionId)
{
    request = {sStructureNumec, nCompetitionId, nEpreuveId, nJourneeNumero};
    ++FGeneration;
    // The finishers point into the entries, so they go before a local list is replaced. The hash
    // tables keep their old pointers until load() ends with index(); no lookup may run in between.
    list.clear();
    if (!FInscriptionsAlreadyLoaded)
        FInscriptionsLocal =
            TInscriptions::createWithParams(sStructureNumec, igCurrentChampionnat.data.identifiant, nCompetitionId,
                                            nEpreuveId, nJourneeNumero, INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
    load();
}

TInscriptions &TFinishers::inscriptions() const
{
    return FInscriptionsAlreadyLoaded ? *FInscriptionsAlreadyLoaded : *FInscriptionsLocal;
}

// The entries' own values were read from the store with them: no second read.
void TFinishers::load()
{
    // A borrowed list is taken whole: the scope kept in request does not filter it.
    const TInscriptions &l = inscriptions();
    list.reserve(size_t(l.count()));
    for (int i = 0; i < l.count(); ++i) {
        auto f = std::make_unique<TFinisher>();
        TInscription *inscription = l.item(i);
        const rInscription &e = inscription->data;
        f->inscription = inscription;
        f->data.inscription = &e;
        f->data.equipe = {e.equipe.id, e.equipe.nom};
        // The qualified mark is copied whatever the arrival or state. An entry with place 12 but
        // neither of those gives a finisher with place 0, while the entry itself keeps its 12.
        f->data.cross.qualifie = crossOf(e).qualifie;
        // the place counts only for an entry that arrived or has a state
        if (!crossOf(e).date_heure_arrivee.isNull() || crossOf(e).etat != 0) {
            f->data.cross.date_heure_arrivee = crossOf(e).date_heure_arrivee;
            f->data.cross.etat = crossOf(e).etat;
            f->data.cross.rang = crossOf(e).rang;
            f->data.cross.rang_secondaire = crossOf(e).rang_classement_secondaire;
        }
        list.push_back(std::move(f));
    }
    index();
}

void TFinishers::index()
{
    FByEleve.clear();
    FByRelais.clear();
    FByRelaisToutes.clear();
    FByDossard.clear();
    for (const auto &p : list) {
        TFinisher *f = p.get();
        const rInscription &e = *f->data.inscription;
        const QString key = eleveKey(e.eleve.numec_eleve, e.structure.numec, e.competition.id);
        // Of two entries with the same student, structure and competition the first answers the
        // lookups; the second stays in the list only.
        if (!FByEleve.contains(key))
            FByEleve.insert(key, f);
        if (e.relais.id > 0) {
            FByRelais[relaisKey(e.relais.id, e.structure.numec, e.competition.id)].append(f);
            FByRelaisToutes[relaisToutesKey(e.relais.id, e.competition.id)].append(f);
        }
    }
    // Bibs are read from the entries, not from the finishers, so a bib still finds its entry after
    // remove() has dropped the finisher. The state is tested here because a borrowed list may also
    // hold entries that are not active.
    const TInscriptions &l = inscriptions();
    for (int i = 0; i < l.count(); ++i) {
        TInscription *inscription = l.item(i);
        const rInscription &e = inscription->data;
        if (e.flag_actif == INSCRIPTION_ETAT_ACTIVE && e.common.dossard > 0 && !FByDossard.contains(e.common.dossard))
            FByDossard.insert(e.common.dossard, inscription);
    }
}

TFinisher *TFinishers::getItem(const QString &sNumecEleve, const QString &sStructureNumec, int nCompetitionId) const
{
    return FByEleve.value(eleveKey(sNumecEleve, sStructureNumec, nCompetitionId), nullptr);
}

bool TFinishers::existItem(const QString &sNumecEleve, const QString &sStructureNumec, int nCompetitionId) const
{
    const TFinisher *f = getItem(sNumecEleve, sStructureNumec, nCompetitionId);
    return f && arrive(f);
}

bool TFinishers::existItemRelais(int nRelaisId, const QString &sStructureNumec, int nCompetitionId) const
{
    return countArrivesRelais(nRelaisId, sStructureNumec, nCompetitionId) > 0;
}

// The member is searched within the relay's own finishers, so a student who arrived for another
// relay does not count.
bool TFinishers::existItemRelaisInclusif(int nRelaisId, const QString &sStructureNumec, const QString &sNumecEleve,
                                         int nCompetitionId) const
{
    for (const TFinisher *f : FByRelais.value(relaisKey(nRelaisId, sStructureNumec, nCompetitionId)))
        if (f->data.inscription->eleve.numec_eleve == sNumecEleve && arrive(f))
            return true;
    return false;
}

int TFinishers::countItemInclusif(int nCompetitionId, int nRelaisId) const
{
    int n = 0;
    for (const TFinisher *f : FByRelaisToutes.value(relaisToutesKey(nRelaisId, nCompetitionId)))
        n += arrive(f) ? 1 : 0;
    return n;
}

int TFinishers::countArrivesRelais(int nRelaisId, const QString &sStructureNumec, int nCompetitionId) const
{
    int n = 0;
    for (const TFinisher *f : FByRelais.value(relaisKey(nRelaisId, sStructureNumec, nCompetitionId)))
        n += arrive(f) ? 1 : 0;
    return n;
}

// Arrivals at 10:01, 10:03, 10:02 and 10:05 give 10:05; with three arrivals, or with five, the
// result is null. The times come from the entries, so an arrival set on the finisher alone would
// not be seen.
TDateTime TFinishers::getDateHeureArriveInclusif(const TFinisher &finisher) const
{
    const rInscription &e = *finisher.data.inscription;
    if (e.relais.id == EMPTY_INT_ID || e.relais.id <= 0)
        return TDateTime();
    int n = 0;
    TDateTime latest;
    for (const TFinisher *f : FByRelais.value(relaisKey(e.relais.id, e.structure.numec, e.competition.id))) {
        const TDateTime dt = crossOf(*f->data.inscription).date_heure_arrivee;
        if (dt.isNull())
            continue;
        ++n;
        if (dt.value > latest.value)
            latest = dt;
    }
    return n == 4 ? latest : TDateTime();
}

QVector<TFinisher *> TFinishers::relaisMembres(int nRelaisId, const QString &sStructureNumec, int nCompetitionId) const
{
    return FByRelais.value(relaisKey(nRelaisId, sStructureNumec, nCompetitionId));
}

TInscription *TFinishers::inscriptionByDossard(int nDossard) const
{
    return FByDossard.value(nDossard, nullptr);
}

// With a relay, sNumecEleve is ignored and each member gets a row with the same value: four
// members make four rows.
QVector<recResultatValeur> TFinishers::valeurs(const QString &sNumecEleve, const QString &sStructureNumec, int nRelais,
                                               int nCompetitionId, int nTypeResultat, const QString &sValeur) const
{
    QVector<recResultatValeur> v;
    // Only EMPTY_INT_ID means "no relay". Another number without members in that structure and
    // competition gives an empty list, not the student's row.
    if (nRelais == EMPTY_INT_ID) {
        v.append({sNumecEleve, sStructureNumec, nCompetitionId, EMPTY_INT_ID, nTypeResultat, sValeur});
        return v;
    }
    for (const TFinisher *f : relaisMembres(nRelais, sStructureNumec, nCompetitionId))
        v.append({f->data.inscription->eleve.numec_eleve, sStructureNumec, nCompetitionId, EMPTY_INT_ID, nTypeResultat,
                  sValeur});
    return v;
}

bool TFinishers::writeValeurs(const QVector<recResultatValeur> &v) const
{
    return insertOrUpdateResultats(v);
}

// Every member of a relay receives the same place. The finishers still show the old one until the
// caller hands the new values to setArrivee().
bool TFinishers::setRang(const QString &sNumecEleve, const QString &sStructureNumec, int nRang, int nRelais,
                         int nCompetitionId) const
{
    return writeValeurs(valeurs(sNumecEleve, sStructureNumec, nRelais, nCompetitionId, TYPE_RESULTAT_CROSS_INT_RANG,
                                QString::number(nRang)));
}

bool TFinishers::setRangSecondaire(const QString &sNumecEleve, const QString &sStructureNumec, int nRang, int nRelais,
                                   int nCompetitionId) const
{
    return writeValeurs(valeurs(sNumecEleve, sStructureNumec, nRelais, nCompetitionId,
                                TYPE_RESULTAT_CROSS_INT_RANG_SECONDAIRE, QString::number(nRang)));
}

bool TFinishers::setEtat(const QString &sNumecEleve, const QString &sStructureNumec, int nEtat, int nRelais,
                         int nCompetitionId) const
{
    return writeValeurs(valeurs(sNumecEleve, sStructureNumec, nRelais, nCompetitionId, TYPE_RESULTAT_CROSS_INT_ETAT,
                                QString::number(nEtat)));
}

bool TFinishers::setQualifies(const QString &sNumecEleve, const QString &sStructureNumec, int nQualifie, int nRelais,
                              int nCompetitionId) const
{
    return writeValeurs(valeurs(sNumecEleve, sStructureNumec, nRelais, nCompetitionId, TYPE_RESULTAT_COMMON_QUALIFIE,
                                QString::number(nQualifie)));
}

// Call it after the write has succeeded. All five values are replaced, so the caller fills the
// ones it does not change from the finisher's current values, or they fall back to their defaults.
void TFinishers::setArrivee(TFinisher &f, const rFinisherCross &values)
{
    f.data.cross = values;
    if (!f.inscription)
        return;
    // The entry is kept in step because the team ranking and the inclusive relay time read it
    // directly.
    auto &c = crossOf(f.inscription->data);
    c.etat = values.etat;
    c.date_heure_arrivee = values.date_heure_arrivee;
    c.rang = values.rang;
    c.rang_classement_secondaire = values.rang_secondaire;
    c.qualifie = values.qualifie;
}

void TFinishers::clearArrivee(TFinisher &f)
{
    // Starting from default values resets the arrival, the state and both places at once; the
    // qualified mark is carried over, as it does not depend on the arrival.
    rFinisherCross values;
    values.qualifie = f.data.cross.qualifie;
    setArrivee(f, values);
}

void TFinishers::remove(const QString &sNumecEleve, const QString &sStructureNumec, int nRelais, int nCompetitionId)
{
    Q_UNUSED(nRelais); // a relay member is removed by student too, not the relay's first finisher
    TFinisher *f = getItem(sNumecEleve, sStructureNumec, nCompetitionId);
    if (!f)
        return;
    // Erasing destroys the finisher: pointers to it held elsewhere become invalid, and
    // generation() does not change to tell of it.
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == f) {
            list.erase(it);
            break;
        }
    // The tables still point to the destroyed finisher, so they are rebuilt at once. If the list
    // holds a second finisher of the same key, it now becomes the one found.
    index();
}

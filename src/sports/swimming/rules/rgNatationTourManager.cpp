/*
 * Decides who swims final A and final B from the heat times. The entries that have a time, no heat
 * state and, for a relay, a correct composition are sorted by a text key, then dealt out in that
 * order to the finals of their competition, event and day. A relay comes as one entry per swimmer,
 * so its entries share one identifier and count once. The finals stay in the manager and questions
 * about an entry are answered from them, so they must be filled first. The small class at the end
 * offers this through the qualification interface.
 */
#include "sports/swimming/rules/rgNatationTourManager.h"

#include "core/uConstantes.h"
#include "core/uSortedStringList.h"
#include "core/uTools.h"
#include "model/uInscriptions.h"
#include "rules/rgInscriptionsHooks.h"
#include "sports/swimming/rules/rgNatationRules.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

#include <QSet>

namespace {

QString competitionKey(int nCompetitionId, int nEpreuveId, int nJourneeNumero)
{
    return QString::number(nCompetitionId) + QLatin1Char('|') + QString::number(nEpreuveId) + QLatin1Char('|') +
           QString::number(nJourneeNumero);
}

// Eight digits for the time: a time of ten minutes or more (HHMMSSCC) must
// sort after the shorter ones.
QString rankingKey(const rInscription &d)
{
    // The text order of the keys is the ranking: heat time first, then the lower priority, then
    // the student number. A heat of 9:59.99 gives 00095999 and one of 10:00.00 gives 00100000, so
    // the shorter time still comes first.
    return QStringLiteral("0") + leadPrefixeIntChar(natationOf(d).serie.perf, 8) +
           leadPrefixeIntChar(natationOf(d).serie.priorite, 4) + QStringLiteral("0") + d.eleve.numec_eleve;
}

} // namespace

void TNatationTourManagerParticipants::addQualifie(const QString &sIdentifiant)
{
    if (!qualifies.contains(sIdentifiant))
        qualifies.append(sIdentifiant);
}

void TNatationTourManagerParticipants::addNonPartant(const QString &sIdentifiant)
{
    if (!non_partants.contains(sIdentifiant))
        non_partants.append(sIdentifiant);
}

bool TNatationTourManagerParticipants::contains(const QString &sIdentifiant) const
{
    return qualifies.contains(sIdentifiant) || non_partants.contains(sIdentifiant);
}

QString TNatationTourManager::getIdentifiantRelais(int nEquipeId, int nRelaisId)
{
    (void)nEquipeId;
    if (nRelaisId <= 0)
        return EMPTY_VALUE;
    return leadPrefixeIntChar(nRelaisId, 5);
}

QString TNatationTourManager::getIdentifiant(const TInscription &inscription)
{
    const rInscription &d = inscription.data;
    // A swimmer's entry 42 gives "42", while the swimmers of relay 42 share "00042".
    if (d.competition.is_relais)
        return getIdentifiantRelais(d.equipe.id, d.relais.id);
    return QString::number(d.identifiant);
}

TNatationTourManagerCompetition *TNatationTourManager::getOrCreate(const TInscription &inscription)
{
    const rInscription &d = inscription.data;
    const QString key = competitionKey(d.competition.id, d.epreuve.id, d.journee.numero);
    if (TNatationTourManagerCompetition *c = FIndex.value(key))
        return c;
    auto c = std::make_unique<TNatationTourManagerCompetition>();
    c->competition_id = d.competition.id;
    c->epreuve_id = d.epreuve.id;
    c->journee_numero = d.journee.numero;
    c->est_relais = d.competition.is_relais;
    // The vector owns the object and the index only points to it; as the object lives on the heap,
    // its address holds when the vector grows.
    competitions.push_back(std::move(c));
    FIndex.insert(key, competitions.back().get());
    return competitions.back().get();
}

void TNatationTourManager::manage(const TInscriptions &inscriptions, int nbFinalistes_A, int nbFinalistes_B,
                                  const TEpreuvesParametres *parametres)
{
    manageForEpreuve(inscriptions, nbFinalistes_A, nbFinalistes_B, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                     parametres);
}

void TNatationTourManager::manageForEpreuve(const TInscriptions &inscriptions, int nbFinalistes_A, int nbFinalistes_B,
                                            int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                                            const TEpreuvesParametres *parametres)
{
    (void)parametres;
    const TNatationRelaisVerdict verdict = natationRelaisVerdict(inscriptions);
    // Keys may be equal, for instance for one student with the same time and priority in two
    // events, and both entries must be ranked.
    TSortedStringList<const TInscription *> ranking(TDuplicates::Accept);
    for (int i = 0; i < inscriptions.count(); ++i) {
        const TInscription *inscription = inscriptions.item(i);
        const rInscription &d = inscription->data;
        if (d.flag_actif != INSCRIPTION_ETAT_ACTIVE)
            continue;
        if (nCompetitionId != EMPTY_INT_ID &&
            (d.competition.id != nCompetitionId || d.epreuve.id != nEpreuveId || d.journee.numero != nJourneeNumero))
            continue;
        // Without the test on the time, a swimmer with none would sort ahead of the fastest.
        if (natationOf(d).serie.etat != NATATION_ETAT_NONE || natationOf(d).serie.perf <= 0)
            continue;
        if (!natationIsCorrectRelais(*inscription, verdict))
            continue;
        ranking.add(rankingKey(d), inscription);
    }

    QSet<QString> relaisTraites; // a relay is placed once per group, at its best-ranked leg
    for (int i = 0; i < ranking.count(); ++i) {
        const TInscription &inscription = *ranking.object(i);
        const rInscription &d = inscription.data;
        TNatationTourManagerCompetition *c = getOrCreate(inscription);
        const QString sIdentifiant = getIdentifiant(inscription);
        if (d.competition.is_relais) {
            const QString sRelais =
                competitionKey(d.competition.id, d.epreuve.id, d.journee.numero) + QLatin1Char('#') + sIdentifiant;
            // The other legs must be skipped: if the relay took the last place of final A, its
            // next leg would find A full and put the same relay in final B, which estQualifie
            // looks at first.
            if (relaisTraites.contains(sRelais))
                continue;
            relaisTraites.insert(sRelais);
        }
        // Only qualifies is counted, so a non-starter leaves its place to the next. With two
        // places and the ranking X, Y, Z where X does not start, X goes to non_partants and Y and
        // Z fill final A; the one after them is tried for final B.
        if (c->finale_A.qualifies.count() < nbFinalistes_A) {
            if (natationOf(d).finale_A.etat == NATATION_ETAT_NON_PARTANT)
                c->finale_A.addNonPartant(sIdentifiant);
            else
                c->finale_A.addQualifie(sIdentifiant);
        } else if (c->finale_B.qualifies.count() < nbFinalistes_B) {
            if (natationOf(d).finale_B.etat == NATATION_ETAT_NON_PARTANT)
                c->finale_B.addNonPartant(sIdentifiant);
            else
                c->finale_B.addQualifie(sIdentifiant);
        }
    }
}

enumNatationTour TNatationTourManager::estQualifie(const rNatationQualifieRequest &request) const
{
    const TNatationTourManagerCompetition *c =
        FIndex.value(competitionKey(request.competition_id, request.epreuve_id, request.journee_numero));
    if (!c)
        return nt_None;
    // A non-starter counts as being in the final too, since contains looks in both lists.
    if (c->finale_B.contains(request.identifiant))
        return nt_Finale_B;
    if (c->finale_A.contains(request.identifiant))
        return nt_Finale_A;
    return nt_None;
}

TNatationRelaisVerdict natationRelaisVerdict(const TInscriptions &inscriptions)
{
    auto checker = std::make_shared<TRelaisChecker>();
    auto verdicts = std::make_shared<QHash<QString, bool>>();
    // Only the address of the list is kept, so the list must outlive the returned function. Copies
    // of that function share the checker and the verdicts.
    const TInscriptions *list = &inscriptions;
    return [checker, verdicts, list](const TInscription &inscription) {
        const rInscription &d = inscription.data;
        const QString key = QString::number(d.competition.id) + QLatin1Char('|') + QString::number(d.epreuve.id) +
                            QLatin1Char('|') + QString::number(d.relais.id);
        auto found = verdicts->constFind(key);
        if (found != verdicts->constEnd())
            return *found;
        // Built at the first relay that needs it, so a list whose relays already have a verdict
        // does without it.
        if (!*checker)
            *checker = TRgInscriptionsHooks().relaisChecker(*list);
        const bool ok =
            (*checker)(d.competition.id, d.epreuve.id, d.competition.libelle, d.epreuve.libelle, d.relais.id).status;
        verdicts->insert(key, ok);
        return ok;
    };
}

bool natationIsCorrectRelais(const TInscription &inscription, const TNatationRelaisVerdict &verdict)
{
    const rInscription &d = inscription.data;
    if (!d.competition.is_relais)
        return true;
    if (d.relais.id <= 0)
        return false;
    // An empty function counts as a refusal, so an unchecked relay is then left out of the
    // ranking.
    if (d.relais.is_correct_relais == RELAIS_INDEFINI)
        return verdict ? verdict(inscription) : false;
    return d.relais.is_correct_relais == RELAIS_CORRECT;
}

namespace {

class TNatationFinalesQualificationManager : public TNatationFinalesQualification {
public:
    void manageForEpreuve(TInscriptions &inscriptions, int nFinalistesA, int nFinalistesB, int nCompetitionId,
                          int nEpreuveId, int nJourneeNumero) override
    {
        // manageForEpreuve adds to the finals it finds, so the work starts from an empty manager;
        // otherwise the earlier finalists would stay and fill the places.
        manager = TNatationTourManager();
        manager.manageForEpreuve(inscriptions, nFinalistesA, nFinalistesB, nCompetitionId, nEpreuveId, nJourneeNumero);
    }
    int estQualifie(const TInscription &inscription) override
    {
        // Only what the last manageForEpreuve covered is known here: an entry outside it gives 0,
        // one in final B gives 1 and one in final A gives 2.
        const rInscription &d = inscription.data;
        return manager.estQualifie(
            {TNatationTourManager::getIdentifiant(inscription), d.competition.id, d.epreuve.id, d.journee.numero});
    }

private:
    TNatationTourManager manager;
};

} // namespace

std::unique_ptr<TNatationFinalesQualification> makeNatationFinalesQualification()
{
    return std::make_unique<TNatationFinalesQualificationManager>();
}

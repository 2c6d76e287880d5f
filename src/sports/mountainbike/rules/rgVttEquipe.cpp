/*
 * Turns a team's ridden time into the reduced time that ranks it, ranks the teams of an event, and
 * builds press rows for riders and teams. Times travel as mmsscc integers and become hundredths
 * only while the reduction is computed. The ranking reads performance_2, so the reduced time must
 * already be on the entries when places are calculated. Places are written back to the entries,
 * one per member and day, and the press functions later pick rows by place.
 */
#include "sports/mountainbike/rules/rgVttEquipe.h"

#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uEquipes.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uPresse.h"
#include "sports/mountainbike/rules/rgVttClassement.h"
#include "sports/mountainbike/rules/rgVttIndividuel.h"
#include "sports/mountainbike/rules/rgVttSelection.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttParametres.h"

#include <QSet>

#include <algorithm>

namespace {

// An entry ranks only with a state of 0 and a real team; the others get place 0 and an empty key.
bool hasEquipe(const rInscription &r)
{
    return vttEquipeOf(r).etat == 0 && r.equipe.id > 0;
}

void setCompetition(TPresseItem &item, int nCompetitionId, const QString &sCompetition, int nEpreuveId,
                    const QString &sEpreuve)
{
    item.inscription.competition.id = nCompetitionId;
    item.inscription.competition.libelle = sCompetition;
    item.inscription.epreuve.id = nEpreuveId;
    item.inscription.epreuve.libelle = sEpreuve;
    // Day 0, because the row stands for the event as a whole, not one of its days.
    item.inscription.journee.numero = 0;
}

} // namespace

QString vttEquipe_GetDisplayPerformance(int nValue, bool bEmptyWhenNone)
{
    if (isEmptyIntValue(nValue))
        return bEmptyWhenNone ? QString() : QStringLiteral("Aucune\r\nperformance");
    return vttIndividuel_GetDisplayPerformance(VTT_PERFORMANCE_CENTIEMES, nValue, true);
}

int vttEquipe_ValidatePerformance(int nValue)
{
    return vttIndividuel_ValidateSpecialePerformance(nValue);
}

// Example: 21523 (2 min 15.23) is 13523 hundredths; two girls leave 90 %, so 12170 after the
// division drops the fraction, given back as 20170 (2 min 01.70).
int vttEquipe_Bonifie(int nTemps, int nFilles, bool bBonifiable)
{
    if (isEmptyIntValue(nTemps))
        return nTemps;
    // Percentages can't be taken on mmsscc directly, since its seconds roll over at 60. The 64-bit
    // total keeps the later product by up to 100 from overflowing.
    qint64 centiemes = nTemps % 100 + ((nTemps % 10000) / 100) * 100 + qint64(nTemps / 10000) * 6000;
    // The max stops the factor at 0 from 20 girls on, where it would otherwise turn negative.
    if (bBonifiable)
        centiemes = centiemes * std::max(100 - 5 * nFilles, 0) / 100;
    return int(centiemes / 6000 * 10000 + (centiemes / 100) % 60 * 100 + centiemes % 100);
}

int vttEquipe_NbFilles(const QVector<TInscription *> &membres)
{
    // A student may have several entries in the event, one per day for instance, so the set counts
    // student numbers rather than entries.
    QSet<QString> filles;
    for (const TInscription *i : membres)
        if (i->data.eleve.genre.libelle_court == QLatin1String("F"))
            filles.insert(i->data.eleve.numec_eleve);
    return int(filles.size());
}

int vttEquipe_BonifiePerformance(int nTemps, int nEquipeId, int nCompetitionId, int nEpreuveId,
                                 const TInscriptions &inscriptions, TEpreuvesParametres &parametres)
{
    if (isEmptyIntValue(nTemps) || nEquipeId <= 0)
        return nTemps;
    QVector<TInscription *> membres;
    // Members are gathered over the whole event, so the reduction doesn't depend on which day's
    // entry is being handled.
    for (TInscription *i : vttInscriptionsOf(inscriptions, nCompetitionId, nEpreuveId))
        if (i->data.equipe.id == nEquipeId)
            membres.append(i);
    return vttEquipe_Bonifie(nTemps, vttEquipe_NbFilles(membres),
                             vttParametresOf(parametres.getParametres(nCompetitionId, nEpreuveId)).equipe.bonifiable ==
                                 1);
}

// Two passes are needed: a place is known only once all keys are in. Members of one team carry the
// same values, hence the same key, and count as a single rank.
void vttEquipe_CalculatePlacesAndPoints(const QVector<TInscription *> &inscriptions)
{
    TVttClassement classement;
    for (TInscription *i : inscriptions) {
        recInscriptionTourValues &e = vttEquipeOf(i->data);
        e.identifiant.clear();
        if (!hasEquipe(i->data))
            continue;
        // no priority (never entered, or -9999) after every real one of the same time
        e.identifiant = leadPrefixeIntChar(e.performance_2 > 0 ? e.performance_2 : IDENTIFIANT_PLACE, 8) +
                        leadPrefixeIntChar(e.exaequo_priorite > 0 ? e.exaequo_priorite : 9999, 4);
        classement.add(e.identifiant);
    }
    for (TInscription *i : inscriptions) {
        recInscriptionTourValues &e = vttEquipeOf(i->data);
        e.place = hasEquipe(i->data) ? classement.place(e.identifiant) : 0;
    }
}

void vttEquipe_CalculatePlacesAndPoints(int nCompetitionId, int nEpreuveId, TInscriptions &inscriptions)
{
    vttEquipe_CalculatePlacesAndPoints(vttInscriptionsOf(inscriptions, nCompetitionId, nEpreuveId));
}

void vttIndividuel_PreparePrintPresse(const TInscriptions &inscriptions, TPresse &presse)
{
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &r = inscriptions.item(i)->data;
        const int place = vttIndividuelOf(r).places.global.place;
        // Place 0 means unranked. The limit applies to the place, not to the number of rows, so
        // riders tied on the last place allowed all appear.
        if (place < 1 || place > presse.config.max_individuel)
            continue;
        auto item = std::make_unique<TPresseItem>();
        item->nom = r.eleve.nom;
        item->prenom = r.eleve.prenom;
        item->place = place;
        item->nom_as = r.eleve.association.nom;
        item->ville = r.eleve.association.ville;
        setCompetition(*item, r.competition.id, r.competition.libelle, r.epreuve.id, r.epreuve.libelle);
        presse.list.individuel.push_back(std::move(item));
    }
}

void vttEquipe_PreparePrintPresse(const TInscriptions &inscriptions, TPresse &presse)
{
    const auto equipes = TInscriptionsEquipes::createWith(inscriptions, EMPTY_INT_ID, EMPTY_INT_ID);
    for (const auto &e : equipes->list) {
        if (e->place < 1 || e->place > presse.config.max_equipe)
            continue;
        // A team row fills membres and leaves prenom unset, and goes into the same list as the
        // riders.
        auto item = std::make_unique<TPresseItem>();
        item->nom = e->nom;
        item->place = e->place;
        item->nom_as = e->getAssociations(false, true, false);
        item->ville = e->getAssociations(false, false, true);
        item->membres = e->getMembres();
        setCompetition(*item, e->competition.id, e->competition.nom, e->epreuve.id, e->epreuve.nom);
        presse.list.individuel.push_back(std::move(item));
    }
}

/*
 * Builds the JSON texts that carry the race results, one request per competition and event.
 * buildResultatsOrientation loads the entries once and finds the distinct races; for each,
 * prepareResultatsOrientation goes through the same list again and keeps the placed runners, and
 * coureur writes one object for each of them.
 */
#include "sports/orientation/uExportResultatsOrientation.h"

#include "exchange/uExportResultatsBase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/orientation/rules/uOrientationInscription.h"

#include <QSet>

namespace {

// The brackets are written by hand and must balance: the closing run ends the event, its list, the
// competition, its list and the runner, in that order. The category is the last member before it
// and passes false, unlike the members above; a member added after it would have to take over that
// role.
QString coureur(const rInscription &d, const QString &sCat)
{
    const recInscriptionTourValues &c = orientationOf(d).course;
    const QString rang = exportRang(c.place);
    TJsonTexte t;
    t.raw(QStringLiteral("{"))
        .raw(resultatIndividuelInscription(d.tessor_identifiant, d.flag_local))
        .raw(resultatJsonEleveWithEleve(d.eleve, 0))
        .raw(resultatJSONCoordinator(d.eleve.etablissement.numec))
        .raw(QStringLiteral(" \"competitions\": [{"))
        .member(0, QStringLiteral("id"), QString::number(d.competition.id))
        .member(0, QStringLiteral("journee"), QString::number(d.journee.numero))
        .raw(QStringLiteral(" \"epreuves\": [{"))
        .member(0, QStringLiteral("id"), QString::number(d.epreuve.id))
        .member(0, QStringLiteral("type_resultat"), QStringLiteral("T"))
        .member(0, QStringLiteral("valeur"), exportTempsTexte(c.performance))
        .member(0, QStringLiteral("rang"), rang)
        .member(0, QStringLiteral("cat"), sCat, false)
        .raw(QStringLiteral("}]}]}"));
    return t.text();
}

} // namespace

QString prepareResultatsOrientation(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId)
{
    // Worked out once for the race, then repeated in each runner's object.
    const QString cat = resultatGenreCatForCompetitionEpreuve(nCompetitionId, nEpreuveId);
    TJsonTableau tableau;
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &d = inscriptions.item(i)->data;
        const recInscriptionTourValues &c = orientationOf(d).course;
        // a runner with a state, or not yet timed, has no place to send
        if (d.competition.id == nCompetitionId && d.epreuve.id == nEpreuveId && d.flag_actif != 0 && c.etat == 0 &&
            c.place > 0)
            tableau.add(coureur(d, cat));
    }
    return tableau.text();
}

QVector<recEnvoiResultats> buildResultatsOrientation(const recEnvoiDemande &)
{
    // The request's details are not used: the whole current championship is sent, whatever was
    // asked for.
    const auto inscriptions = TInscriptions::createForCurrentChampionnat();
    QVector<recEnvoiResultats> requests;
    // Entries come one per runner, so the pairs already handled are remembered: three runners in
    // competition 1910, event 91 give one request, made at the first of them. Requests follow the
    // order in which races first appear.
    QSet<QPair<int, int>> vues;
    for (int i = 0; i < inscriptions->count(); ++i) {
        const rInscription &d = inscriptions->item(i)->data;
        if (vues.contains({d.competition.id, d.epreuve.id}))
            continue;
        vues.insert({d.competition.id, d.epreuve.id});
        recEnvoiResultats e;
        // Inactive and unplaced runners count when races are collected, so a race with nobody
        // placed still gives a request, with an empty list as its text.
        e.individuel = prepareResultatsOrientation(*inscriptions, d.competition.id, d.epreuve.id);
        e.description = d.competition.libelle + QStringLiteral(" - ") + d.epreuve.libelle;
        e.sport = QStringLiteral("Course d'orientation");
        e.categorie = e.description;
        requests.append(e);
    }
    return requests;
}

TEnvoiForme envoiResultatsOrientation()
{
    return formeGenerique(QStringLiteral("Envoi des résultats de la course d'orientation..."),
                          QStringLiteral("Résultats de course d'orientation envoyés - succès"),
                          QStringLiteral("Résultats de course d'orientation envoyés - erreur : "));
}

/*
 * Prepares what each swimming kind sends to the platform and registers how it is sent. Plain
 * swimming writes the text of the one competition asked for; the other kinds load the entries of
 * the current championship, calculate the results and turn them into a list of texts. Teams left
 * out of a ranking are named, with the reason, in nonEnvoyes of the last item added, so each item
 * must be appended before its refused teams are listed. Registration pairs each builder with the
 * form that turns its texts into requests.
 */
#include "sports/swimming/uNatationEnvois.h"

#include "core/uSession.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uCompetitions.h"
#include "model/uInscriptions.h"
#include "sports/swimming/rules/rgNatationCriteriumResultats.h"
#include "sports/swimming/rules/rgNatationElitePromoResultats.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "sports/swimming/uExportResultatsNatation.h"
#include "sports/swimming/uExportResultatsNatationCriterium.h"
#include "sports/swimming/uExportResultatsNatationElitePromo.h"

namespace {

// The fields are filled by position, so this order must follow the declaration of
// recEnvoiResultats; the description goes in twice. An empty QString stands for a side, individual
// or team, that has no text.
recEnvoiResultats envoi(const QString &sSport, const QString &sDescription, const QString &sIndividuel,
                        const QString &sEquipe)
{
    return {sDescription, sIndividuel, sEquipe, sSport, sDescription};
}

// The type given at registration selects the rules, and the rest is common to both kinds. Entries
// and results are local to the lambda and live until the texts are built, so the list returned
// must not depend on them.
template <class TResultats> QVector<recEnvoiResultats> elitePromo()
{
    return exportResultatsCalcules([] {
        const auto inscriptions = TInscriptions::createForCurrentChampionnat();
        TResultats resultats;
        QStringList feedbacks;
        resultats.calculateResultats(*inscriptions, &feedbacks);
        return natationElitePromoEnvois(resultats);
    });
}

} // namespace

QVector<recEnvoiResultats> buildResultatsNatation(const recEnvoiDemande &demande)
{
    // No competition gives an empty list, not an item with an empty text.
    if (!demande.competition)
        return {};
    // The text goes in the individual side even for a relay; envoiResultatsNatation() chooses the
    // field of the request later.
    return {envoi(QStringLiteral("Natation"), demande.competition->data.libelle,
                  prepareResultatsNatation(*demande.competition), QString())};
}

// Competitions come first, with an individual text only, then the sub-championships, with a team
// text only. The results must already be calculated.
QVector<recEnvoiResultats> natationElitePromoEnvois(TRgNatationElitePromoResultats &resultats)
{
    const QString sport =
        resultats.isElite() ? QStringLiteral("Natation Elite") : QStringLiteral("Natation Promotionnel");
    QVector<recEnvoiResultats> envois;
    for (const auto &c : resultats.individuels) {
        const QString texte = c->is_relais ? prepareNatationElitePromo_Individuels_Relais(resultats, *c)
                                           : prepareNatationElitePromo_Individuels(resultats, *c);
        envois << envoi(sport, c->competition.nom + QStringLiteral(" - ") + c->epreuve.nom, texte, QString());
    }
    for (const auto &s : resultats.sous_championnats) {
        envois << envoi(sport, s->nom, QString(), prepareNatationElitePromo_Equipes(resultats, *s));
        // a team the checks refused is not ranked: named with what they found
        for (int i = 0; i < s->equipes.incorrectes.count(); ++i) {
            // isCorrect() is called again only to collect its reasons; the team is already known
            // to be refused, so the return value is not used.
            TRgNatationElitePromoResultats_Equipe &equipe = *s->equipes.incorrectes.object(i);
            QStringList raisons;
            equipe.isCorrect(&raisons);
            const QString prefixe = QStringLiteral("Equipe incorrecte : ") + equipe.nom + QStringLiteral(" => ");
            // The message below already names the team, so the prefix that repeats it is removed.
            // Example for a team A: "Equipe incorrecte : A => motif :" becomes "motif :", then
            // "motif". Trimming comes before the colon test, as a trailing space would hide the
            // colon.
            for (QString &raison : raisons) {
                if (raison.startsWith(prefixe))
                    raison = raison.mid(prefixe.size());
                raison = raison.trimmed();
                if (raison.endsWith(QLatin1Char(':')))
                    raison = raison.chopped(1).trimmed();
            }
            // Passing the three texts in one arg() call replaces the markers in a single pass, so
            // a "%2" inside a name is not taken for a marker.
            envois.last().nonEnvoyes << QStringLiteral("%1 : le classement de l'équipe « %2 », refusée : %3.")
                                            .arg(s->nom, equipe.nom, raisons.join(QStringLiteral(" ; ")));
        }
    }
    return envois;
}

QVector<recEnvoiResultats> natationCriteriumEnvois(const TRgNatationCriteriumResultats &resultats)
{
    const auto &n = resultats.niveaux;
    // Points into the results without copying the levels. The order of this table is the order of
    // the items, and each level gives one even when it has no results.
    const std::pair<const TRgNatationCriteriumResultatNiveau *, QString> niveaux[] = {
        {&n.college_elite, QStringLiteral("COLLEGE ELITE")},
        {&n.college_promotionnel, QStringLiteral("COLLEGE PROMOTIONNEL")},
        {&n.lycee_elite, QStringLiteral("LYCEE ELITE")},
        {&n.lycee_promotionnel, QStringLiteral("LYCEE PROMOTIONNEL")}};
    QVector<recEnvoiResultats> envois;
    for (const auto &[niveau, libelle] : niveaux) {
        envois << envoi(QStringLiteral("Natation Criterium"), libelle,
                        prepareResultatsNatationCriterium_Individuel(*niveau),
                        prepareResultatsNatationCriterium_Equipe(*niveau));
        // an incomplete team is not ranked: its swims go as the swimmers' own results
        for (const auto &equipe : niveau->incompletes)
            envois.last().nonEnvoyes
                << QStringLiteral("%1 : le classement de l'équipe « %2 »%3, incomplète : il lui manque %4 (ses nages "
                                  "sont envoyées en résultats individuels).")
                       .arg(libelle, equipe->nom,
                            equipe->association.sigle.isEmpty()
                                ? QString()
                                : QStringLiteral(" (") + equipe->association.sigle + QLatin1Char(')'),
                            natationCriteriumManques(*equipe));
    }
    return envois;
}

TEnvoiForme envoiResultatsNatation()
{
    TEnvoiForme forme;
    // a competition's text holds all its events: sent once per competition
    forme.parcours = ep_Competition;
    forme.toutSiUnResultat = true;
    // Both returns spell out the vector type because a lambda's return type is deduced and must be
    // the same on each path.
    forme.requetes = [](const recEnvoiResultats &textes, const TCompetition *c) {
        if (!c)
            return QVector<recRequeteResultats>{};
        const QString &texte = textes.individuel;
        // In debug mode the file receives the text as it was built, before a blank one is replaced
        // by "[]".
        if (igSession.mode_debug)
            exportResultatsSaveToFile(c->data.libelle, texte);
        const QString libelle = QLatin1Char('"') + c->data.libelle + QLatin1Char('"');
        // One request with a single field. A text of only spaces counts as blank and becomes "[]";
        // any other is sent untrimmed.
        recRequeteResultats r;
        r.service = QStringLiteral("set_resultats_natation");
        // a relay's results go in the team field
        r.champs = {{c->data.is_relais ? QStringLiteral("resultats_equipe") : QStringLiteral("resultats_individuel"),
                     texte.trimmed().isEmpty() ? QStringLiteral("[]") : texte}};
        r.message = QStringLiteral("Enregistrement des résultats de la NATATION pour la compétition ") +
                    c->data.libelle + QStringLiteral(" en cours...");
        r.libelle = libelle;
        r.journal = QStringLiteral("Resultats NATATION envoyés pour la compétition : ") + libelle;
        return QVector<recRequeteResultats>{r};
    };
    return forme;
}

void registerNatationEnvois(TExportResultatsBuilders &builders)
{
    // Plain swimming has its own form, competition by competition; the three other kinds use the
    // generic one. Their builders ignore the request received, because they calculate the whole
    // championship.
    builders.set(cs_Natation, buildResultatsNatation, envoiResultatsNatation());
    builders.set(
        cs_NatationElite, [](const recEnvoiDemande &) { return elitePromo<TRgNatationEliteResultats>(); },
        formeGenerique(QStringLiteral("Envoi des résultats de la NATATION ELITE...")));
    builders.set(
        cs_NatationPromotionnel, [](const recEnvoiDemande &) { return elitePromo<TRgNatationPromotionnelResultats>(); },
        formeGenerique(QStringLiteral("Envoi des résultats de la NATATION PROMOTIONNEL...")));
    builders.set(
        cs_NatationCriterium,
        [](const recEnvoiDemande &) {
            // Does the same steps as elitePromo(), written apart because this calculation takes no
            // feedback list and its results have their own writer.
            return exportResultatsCalcules([] {
                const auto inscriptions = TInscriptions::createForCurrentChampionnat();
                TRgNatationCriteriumResultats resultats;
                resultats.calculateResultats(*inscriptions);
                return natationCriteriumEnvois(resultats);
            });
        },
        formeGenerique(QStringLiteral("Envoi des résultats de la NATATION CRITERIUM..."),
                       QStringLiteral("Resultats de Natation Criterium envoyés - succès"),
                       QStringLiteral("Resultats de Natation Criterium envoyés - erreur : ")));
}

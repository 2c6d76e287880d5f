#include "sports/swimming/uNatationEnvois.h"

#include "model/uInscriptions.h"
#include "sports/swimming/rules/rgNatationCriteriumResultats.h"
#include "sports/swimming/rules/rgNatationElitePromoResultats.h"
#include "sports/swimming/uExportResultatsNatation.h"
#include "sports/swimming/uExportResultatsNatationCriterium.h"
#include "sports/swimming/uExportResultatsNatationElitePromo.h"

namespace {

recEnvoiResultats envoi(const QString &sSport, const QString &sDescription, const QString &sIndividuel,
                        const QString &sEquipe)
{
    return {sDescription, sIndividuel, sEquipe, sSport, sDescription};
}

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
    if (!demande.competition)
        return {};
    return {envoi(QStringLiteral("Natation"), demande.competition->data.libelle,
                  prepareResultatsNatation(*demande.competition), QString())};
}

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
    for (const auto &s : resultats.sous_championnats)
        envois << envoi(sport, s->nom, QString(), prepareNatationElitePromo_Equipes(resultats, *s));
    return envois;
}

QVector<recEnvoiResultats> natationCriteriumEnvois(const TRgNatationCriteriumResultats &resultats)
{
    const auto &n = resultats.niveaux;
    const std::pair<const TRgNatationCriteriumResultatNiveau *, QString> niveaux[] = {
        {&n.college_elite, QStringLiteral("COLLEGE ELITE")},
        {&n.college_promotionnel, QStringLiteral("COLLEGE PROMOTIONNEL")},
        {&n.lycee_elite, QStringLiteral("LYCEE ELITE")},
        {&n.lycee_promotionnel, QStringLiteral("LYCEE PROMOTIONNEL")}};
    QVector<recEnvoiResultats> envois;
    for (const auto &[niveau, libelle] : niveaux)
        envois << envoi(QStringLiteral("Natation Criterium"), libelle,
                        prepareResultatsNatationCriterium_Individuel(*niveau),
                        prepareResultatsNatationCriterium_Equipe(*niveau));
    return envois;
}

void registerNatationEnvois(TExportResultatsBuilders &builders)
{
    builders.set(cs_Natation, buildResultatsNatation);
    builders.set(cs_NatationElite, [](const recEnvoiDemande &) { return elitePromo<TRgNatationEliteResultats>(); });
    builders.set(cs_NatationPromotionnel,
                 [](const recEnvoiDemande &) { return elitePromo<TRgNatationPromotionnelResultats>(); });
    builders.set(cs_NatationCriterium, [](const recEnvoiDemande &) {
        return exportResultatsCalcules([] {
            const auto inscriptions = TInscriptions::createForCurrentChampionnat();
            TRgNatationCriteriumResultats resultats;
            resultats.calculateResultats(*inscriptions);
            return natationCriteriumEnvois(resultats);
        });
    });
}

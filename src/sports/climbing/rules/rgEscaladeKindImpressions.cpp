#include "sports/climbing/rules/rgEscaladeKindImpressions.h"

#include "rules/uJourneesParametres.h"
#include "rules/uKindImpressions.h"
#include "sports/climbing/rules/uEscaladeKinds.h"

void registerEscaladeKindImpressions()
{
    TKindImpressions impressions;
    impressions.typePerformance = [](const QString &) { return tp_Lancer; };
    // the rope team stands where the licence would, on the three large models, without bar code by default
    impressions.dossards.equipeCommeLicence = true;
    impressions.dossards.grandsModelesSeuls = true;
    impressions.dossards.sansCodeBarre = true;
    impressions.dossards.logosSponsors = true;
    impressions.dossards.premierDossardDemande = true;
    impressions.presse = {false, true, false};
    registerKindImpressions(cs_Escalade, impressions);

    registerKindJourneeParametres(cs_Escalade, [](const TJourneeParametres &j) {
        const auto &h = j.parametres.horaire;
        QVector<QPair<QString, QString>> r = {
            {PARAM_ESCALADE_HORAIRE_DEBUT_H, QString::number(h.debut.heure)},
            {PARAM_ESCALADE_HORAIRE_DEBUT_M, QString::number(h.debut.minute)},
            {PARAM_ESCALADE_NB_DECALAGE, QString::number(j.parametres.nb_decalage_passage_suivante)}};
        for (int i = 0; i < j.parametres.moments.count(); ++i) {
            const auto &m = j.parametres.moments.object(i);
            r.append({m->cle, m->valeur});
        }
        return r;
    });
}

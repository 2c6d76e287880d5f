#include "sports/mountainbike/rules/rgVttKindImpressions.h"

#include "rules/uJourneesParametres.h"
#include "rules/uKindImpressions.h"
#include "sports/mountainbike/rules/uVttKinds.h"

void registerVttKindImpressions()
{
    TKindImpressions impressions;
    impressions.typePerformance = [](const QString &) { return tp_Lancer; };
    impressions.dossards.categorie = dc_TitreEtCompetition;
    impressions.dossards.sansCodeBarre = true;
    impressions.presse = {true, false, false};
    registerKindImpressions(cs_Vtt_Individuel, impressions);
    impressions.dossards.equipeRequise = true;
    impressions.equipeEpreuveCompetition = true;
    impressions.presse = {false, true, false};
    registerKindImpressions(cs_Vtt_Equipe, impressions);

    registerKindJourneeParametres(cs_Vtt_Individuel, [](const TJourneeParametres &j) {
        const auto &h = j.parametres.horaire;
        return QVector<QPair<QString, QString>>{{PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_H, QString::number(h.debut.heure)},
                                                {PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_M, QString::number(h.debut.minute)},
                                                {PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_H, QString::number(h.fin.heure)},
                                                {PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_M, QString::number(h.fin.minute)}};
    });
}

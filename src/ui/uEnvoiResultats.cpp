#include "ui/uEnvoiResultats.h"

#include "exchange/dmApiRest.h"
#include "model/uChampionnats.h"
#include "ui/fSelectCompetition.h"
#include "ui/uSportDispatch.h"

namespace {

using TEnvoi = bool (TdataModuleApiRest::*)(const QString &, int);

TChampionnatUpload envoi(TEnvoi f)
{
    return [f] {
        return (dataModuleApiRest().*f)(igCurrentChampionnat.data.structure.numec,
                                        igCurrentChampionnat.data.identifiant);
    };
}

} // namespace

void registerResultatsUploads(TSportDispatch &d)
{
    using A = TdataModuleApiRest;
    d.registerUpload(kf_Cross, envoi(&A::sw_Set_Resultats_Cross));
    d.registerUpload(cs_Natation, envoi(&A::sw_Set_Resultats_Natation));
    d.registerUpload(kf_AthleIndoorTriathlon, envoi(&A::sw_Set_Resultats_AthleIndoorTriathlon));
    d.registerUpload(kf_AthleIndoor, envoi(&A::sw_Set_Resultats_AthleIndoor));
    d.registerUpload(cs_GymnastiqueElite, envoi(&A::sw_Set_Resultats_GymnastiqueEliteFemme));
    d.registerUpload(cs_GymnastiqueEliteHomme, envoi(&A::sw_Set_Resultats_GymnastiqueEliteHomme));
    d.registerUpload({cs_GymnastiquePromotionelHomme, cs_GymnastiquePromotionelFemme},
                     envoi(&A::sw_Set_Resultats_GymnastiquePromotionnelHommeEtFemme));
    d.registerUpload(cs_GymnastiquePromotionelMixte, envoi(&A::sw_Set_Resultats_GymnastiquePromoMixte));
    d.registerUpload(kf_AthlePleinAir, envoi(&A::sw_Set_Resultats_AthletismePleinAir));
    d.registerUpload(cs_NatationPromotionnel, envoi(&A::sw_Set_Resultats_Natation_Promotionnel));
    d.registerUpload(cs_NatationElite, envoi(&A::sw_Set_Resultats_Natation_Elite));
    d.registerUpload(cs_NatationCriterium, envoi(&A::sw_Set_Resultats_Natation_Criterium));
    const TChampionnatUpload raquettes = [] {
        const int competition = TFormSelectCompetition::SelectCompetition();
        return competition != 0 && dataModuleApiRest().sw_Set_Resultats_Raquettes(competition);
    };
    d.registerUpload(kf_Badminton, raquettes);
    d.registerUpload(kf_TennisTable, raquettes);
    d.registerUpload(kf_Escalade, [] { return dataModuleApiRest().sw_Set_Resultats_Escalade(); });
    d.registerUpload(cs_Vtt_Individuel, [] { return dataModuleApiRest().sw_Set_Resultats_VTT_Individuel(); });
    d.registerUpload(cs_Vtt_Equipe, [] { return dataModuleApiRest().sw_Set_Resultats_VTT_Equipes(); });
}

#include "sports/gymnastics/rules/rgGymnastiqueKindTables.h"

#include "core/uConstantes.h"
#include "model/uInscriptionRecord.h"
#include "model/uKindMenus.h"
#include "model/uResultatsSens.h"
#include "model/uSaisieMarque.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/gymnastics/rules/rgGymnastiqueKindSetup.h"
#include "sports/gymnastics/rules/rgGymnastiqueLecture.h"
#include "sports/gymnastics/rules/rgGymnastiqueSaisie.h"
#include "sports/gymnastics/rules/uGymnastiqueKindEquipes.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"

namespace {

// The set name of a kind; the high-school kind shares the promotional programme's.
const char *gymnastiqueParametresNom(eChampionnatSports kind)
{
    // an int: kinds and families are values a sport gives, not enumerators
    switch (int(kind)) {
    case cs_GymnastiqueElite:
        return "Gymnastique Elite Femme";
    case cs_GymnastiqueEliteHomme:
        return "Gymnastique Elite Homme";
    case cs_GymnastiquePromotionelMixte:
        return "Gymnastique Promotionnelle Mixte";
    default:
        return "Gymnastique Promotionnelle";
    }
}

} // namespace

void registerGymnastiqueKindTables()
{
    const TKindSortWords triees = {
        {{"BF"}, {"BG"}, {"MF"}, {"MG"}, {"CF"}, {"CG"}, {"JF"}, {"JG"}, {"CJF"}, {"CJG"}, {"CJ"}},
        {{"asy"}, {"fixe"}, {"parallèles"}, {"poutre"}, {"saut"}, {"sol"}, {"trampo"}},
        false};
    for (const eChampionnatSports kind : {cs_GymnastiqueElite, cs_GymnastiquePromotionelHomme,
                                          cs_GymnastiquePromotionelFemme, cs_GymnastiqueEliteHomme})
        registerKindSortWords(kind, triees);
    // the mixed promotional and high-school kinds keep their labels' order
    for (const eChampionnatSports kind : {cs_GymnastiquePromotionelMixte, cs_GymnastiquePromotionelLycee})
        registerKindSortWords(kind, {});

    TChampionnatKindMenus menus;
    for (const eChampionnatSports kind :
         {cs_GymnastiquePromotionelHomme, cs_GymnastiquePromotionelFemme, cs_GymnastiquePromotionelMixte,
          cs_GymnastiqueEliteHomme, cs_GymnastiquePromotionelLycee})
        registerKindMenus(kind, menus);
    // only the female elite has its sheets and results yet
    menus.feuillesPrevues = menus.resultatsPrevus = true;
    registerKindMenus(cs_GymnastiqueElite, menus);

    TKindParametres parametres;
    parametres.defaut = [](eChampionnatSports kind, const QString &, const QString &,
                           recEpreuvesParametresCompetitionValues &r) {
        applyParametresDefaut(r, parametresDefautVides(gymnastiqueParametresNom(kind), 0, 0));
    };
    for (const eChampionnatSports kind :
         {cs_GymnastiqueElite, cs_GymnastiqueEliteHomme, cs_GymnastiquePromotionelHomme, cs_GymnastiquePromotionelFemme,
          cs_GymnastiquePromotionelMixte, cs_GymnastiquePromotionelLycee})
        registerKindParametres(kind, parametres);
    // an apparatus's score, in every programme
    for (const eChampionnatSports kind :
         {cs_GymnastiqueElite, cs_GymnastiqueEliteHomme, cs_GymnastiquePromotionelHomme, cs_GymnastiquePromotionelFemme,
          cs_GymnastiquePromotionelMixte, cs_GymnastiquePromotionelLycee})
        registerKindSaisie(kind, {[](const rInscription &r) { return gymnastiqueSaisieNote(r.epreuve.libelle); }});
    // what its grid writes under each round's codes, with the states of its menu
    registerResultatSens(resultatSensTours(
        gymnastiqueCodesTour, {PARTICIPANT_ETAT_ABANDON, PARTICIPANT_ETAT_DISQUALIFIE, PARTICIPANT_ETAT_NON_PARTANT}));
    registerResultatNoms(resultatNomsTours(gymnastiqueCodesTour));
    // what the set-up windows ask of its kinds
    registerGymnastiqueKindSetup();
    registerGymnastiqueKindEquipes();
}

// The main menu of each kind as its classification gives it, before any
// sport's rules are asked (the menus of kinds whose sport has no folder yet).

#include "model/uSportRules.h"

#include <array>

namespace {

const QString kFeuillesNage = QStringLiteral("Feuilles de nage...");
const QString kFeuillesSaisies = QStringLiteral("Feuilles de saisies...");

std::array<TChampionnatKindMenus, CHAMPIONNAT_KIND_COUNT> buildMenus()
{
    std::array<TChampionnatKindMenus, CHAMPIONNAT_KIND_COUNT> m{};
    auto natation = [](TChampionnatKindMenus &k) {
        k.feuillesVisible = true;
        k.feuillesPrevues = true;
        k.feuillesCaption = kFeuillesNage;
    };
    auto athle = [](TChampionnatKindMenus &k) {
        k.feuillesVisible = true;
        k.feuillesPrevues = true;
        k.feuillesCaption = kFeuillesSaisies;
    };
    auto raquette = [](TChampionnatKindMenus &k, bool equipe) {
        k.raquette = true;
        k.equipesVisible = equipe;
        k.equipes = equipe ? eg_Toujours : eg_Aucune;
    };

    TChampionnatKindMenus &cross = m[cs_Cross];
    cross.equipesVisible = true;
    cross.resultatsVisible = true;
    cross.saisieArrivees = true;
    cross.equipes = eg_SelonParametre;
    cross.resultatsPrevus = true;
    m[cs_AthleIndoor].resultatsPrevus = true;
    m[cs_GymnastiqueElite].resultatsPrevus = true;
    m[cs_GymnastiqueElite].feuillesPrevues = true;

    for (eChampionnatSports k : {cs_Natation, cs_NatationCriterium, cs_NatationPromotionnel, cs_NatationElite})
        natation(m[k]);
    for (eChampionnatSports k : {cs_AthleIndoor, cs_AthlePleinAir_CJ, cs_AthlePleinAir_BM})
        athle(m[k]);
    m[cs_AthlePleinAir_CJ].associationsSportives = true;
    m[cs_AthlePleinAir_BM].associationsSportives = true;
    for (eChampionnatSports k : {cs_AthleIndoorTriathlon_CJ, cs_AthleIndoorTriathlon_BM}) {
        athle(m[k]);
        m[k].equipes = eg_SelonParametre;
    }

    m[cs_Escalade].jeunesOfficielsVisible = true;
    m[cs_Escalade].programmePrevisionnelPropre = true;
    m[cs_Vtt_Individuel].programmePrevisionnelPropre = true;
    m[cs_Vtt_Equipe].programmePrevisionnelPropre = true;
    m[cs_Vtt_Equipe].equipesVisible = true;
    m[cs_Vtt_Equipe].equipes = eg_Toujours;

    raquette(m[cs_Raquette_Badminton], false);
    raquette(m[cs_Raquette_TennisTable], false);
    raquette(m[cs_Raquette_Badminton_Equipe], true);
    raquette(m[cs_Raquette_TennisTable_Equipe], true);
    return m;
}

} // namespace

const TChampionnatKindMenus &kindMenus(eChampionnatSports kind)
{
    static const std::array<TChampionnatKindMenus, CHAMPIONNAT_KIND_COUNT> table = buildMenus();
    static const TChampionnatKindMenus none{};
    return int(kind) >= 0 && int(kind) < CHAMPIONNAT_KIND_COUNT ? table[size_t(kind)] : none;
}

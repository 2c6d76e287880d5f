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
        k.calculAffectations = true;
    };
    auto athle = [](TChampionnatKindMenus &k) {
        k.feuillesVisible = true;
        k.feuillesPrevues = true;
        k.feuillesCaption = kFeuillesSaisies;
    };
    auto raquette = [](TChampionnatKindMenus &k, bool equipe) {
        k.poulesEtTableaux = true;
        k.equipesVisible = equipe;
        k.equipes = equipe ? eg_Toujours : eg_Aucune;
    };

    for (int i = 1; i < CHAMPIONNAT_KIND_COUNT; ++i) {
        const auto kind = eChampionnatSports(i);
        TChampionnatKindMenus &k = m[size_t(i)];
        switch (kindFamily(kind)) {
        case kf_Cross:
            k.equipesVisible = true;
            k.resultatsVisible = true;
            k.saisieArrivees = true;
            k.equipes = eg_SelonParametre;
            k.resultatsPrevus = true;
            break;
        case kf_AthleIndoor:
            k.resultatsPrevus = true;
            athle(k);
            break;
        case kf_AthlePleinAir:
            athle(k);
            k.associationsSportives = true;
            break;
        case kf_AthleIndoorTriathlon:
            athle(k);
            k.equipes = eg_SelonParametre;
            break;
        case kf_Natation:
            natation(k);
            break;
        case kf_Gymnastique:
            k.resultatsPrevus = k.feuillesPrevues = kind == cs_GymnastiqueElite;
            break;
        case kf_Escalade:
            k.jeunesOfficielsVisible = true;
            k.programmePrevisionnelPropre = true;
            break;
        case kf_Vtt:
            k.programmePrevisionnelPropre = true;
            if (kind == cs_Vtt_Equipe) {
                k.equipesVisible = true;
                k.equipes = eg_Toujours;
            }
            break;
        case kf_Badminton:
        case kf_TennisTable:
            raquette(k, kind == cs_Raquette_Badminton_Equipe || kind == cs_Raquette_TennisTable_Equipe);
            break;
        case kf_None:
            break;
        }
    }
    return m;
}

} // namespace

const TChampionnatKindMenus &kindMenus(eChampionnatSports kind)
{
    static const std::array<TChampionnatKindMenus, CHAMPIONNAT_KIND_COUNT> table = buildMenus();
    static const TChampionnatKindMenus none{};
    return int(kind) >= 0 && int(kind) < CHAMPIONNAT_KIND_COUNT ? table[size_t(kind)] : none;
}

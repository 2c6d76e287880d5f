/*
 * Holds the fixed list of the outdoor jury's roles and flattens it into the lines to fill in. The
 * sections are built once, on first use, and the lines refer back to them by pointer. The order of
 * the sections and of their keys is the order of the lines.
 */
#include "sports/athletics/rules/rgAthlePleinAirJury.h"

namespace {

// The literals are read as UTF-8 so that accented keys keep their letters.
QStringList keys(std::initializer_list<const char *> utf8)
{
    QStringList out;
    for (const char *k : utf8)
        out << QString::fromUtf8(k);
    return out;
}

} // namespace

const QList<TAthlePleinAirJurySection> &athlePleinAirJurySections()
{
    // two discus roles, each with its own value
    static const QList<TAthlePleinAirJurySection> sections = {
        {QStringLiteral("0"), QStringLiteral("GÉNÉRAL"), QStringLiteral("Général"),
         keys({"DIRECTEUR_RÉUNION", "DIRECTEUR_COMPETITION", "JUGE-ARBITRE_GÉNÉRAL", "JUGE-ARBITRE_COURSES",
               "JUGE-ARBITRE_SAUTS_VERTICAUX", "JUGE-ARBITRE_SAUTS_HORIZONTAUX", "JUGE-ARBITRE_LANCERS",
               "DÉLÉGUE_FÉDÉRAL", "CHAMBRE_D4APPEL_COURSES", "CHAMBRE_D4APPEL_CONCOURS"}),
         false},
        {QStringLiteral("1"), QStringLiteral("COURSES"), QStringLiteral("Courses"),
         keys({"STARTERS", "CHEF_COMMISSAIRE_DE_COURSES", "COMMISSAIRES_DE_COURSES", "CHRONOS", "JUGES_À_L4ARRIVÉE",
               "CAMÉRA_PHOTO_FINISH"}),
         false},
        {QStringLiteral("2"), QStringLiteral("CONCOURS"), QStringLiteral("Concours"),
         keys({"HAUTEUR_N*1", "HAUTEUR_N*2", "LONGUEUR_N*1", "LONGUEUR_N*2", "LONGUEUR_N*3", "TRIPLE-SAUT_N*1",
               "TRIPLE-SAUT_N*2", "PERCHE", "POIDS_N*1", "POIDS_N*2", "DISQUE_N*1", "DISQUE_N*2", "JAVELOT_N*1",
               "JAVELOT_N*2", "MARTEAU"}),
         true},
        {QStringLiteral("4"), QStringLiteral("RESPONSABLES"), QStringLiteral("Responsables"),
         keys({"RESPONSABLE_JURYS_JEUNES", "RESPONSABLES_SÉCURITÉ_STADE", "RESPONSABLE_ENVIRONNEMENT_PROPRETÉ",
               "SPEAKER_ET_ANIMATEUR", "SECRÉTARIAT", "RESPONSABLES_DU_PROTOCOLE", "RESPONSABLE_DES_PANIERS",
               "REPRÉSENTANTS_DU_BUREAU_NATIONAL", "RESPONSABLE_ESTAFETTES", "ESTAFETTES",
               "RESPONSABLE_AFFICHAGE_DES_RÉSULTATS", "AFFICHAGE_DES_RÉSULTATS", "MATÉRIEL"}),
         false},
    };
    return sections;
}

// The lines keep the address of the section passed in: it must outlive them, so a temporary will
// not do.
QList<TAthlePleinAirJuryLigne> athlePleinAirJuryLignes(const TAthlePleinAirJurySection &section)
{
    QList<TAthlePleinAirJuryLigne> lignes;
    for (const QString &key : section.keys) {
        lignes.append({&section, key, false});
        // "PERCHE" is followed by "PERCHE_EXTRA", which turns the 15 field event keys into 30
        // lines.
        if (section.extra)
            lignes.append({&section, key + ATHLE_PLEIN_AIR_JURY_EXTRA, true});
    }
    return lignes;
}

// 10 + 6 + 30 + 13 lines make the 59; the pointers stay valid because the sections are static.
QList<TAthlePleinAirJuryLigne> athlePleinAirJuryLignes()
{
    QList<TAthlePleinAirJuryLigne> lignes;
    for (const TAthlePleinAirJurySection &section : athlePleinAirJurySections())
        lignes += athlePleinAirJuryLignes(section);
    return lignes;
}

#include "sports/athletics/rules/rgAthleSaisie.h"

#include "core/uTools.h"
#include "model/uInscriptionRecord.h"

namespace {

// Two seconds a metre: slower than any runner who finishes; an hour without a distance.
constexpr int ATHLE_CENTIEMES_PAR_METRE = 200;
constexpr qint64 ATHLE_TEMPS_SANS_DISTANCE = qint64(60) * 60 * 100;
// A jump or a throw the group names, its event unknown.
constexpr int ATHLE_SAUT_MAX = 2000;
constexpr int ATHLE_LANCER_MAX = 10000;

} // namespace

TSaisieMarque athleSaisieMarque(const QString &sEpreuve, const QString &sCompetition, const QString &sGroupes)
{
    // the bounds of school athletics, in centimetres: above every record of the age groups
    static const struct {
        const char *token;
        bool hauteur;
        int maximum;
    } concours[] = {
        {"TRIPLE", false, 2000}, {"LONGUEUR", false, 1000}, {"HAUTEUR", true, 300},    {"PERCHE", true, 700},
        {"POIDS", false, 3000},  {"DISQUE", false, 8000},   {"JAVELOT", false, 10000}, {"MARTEAU", false, 9000},
    };
    const QString epreuve = cleanStringToToken(sEpreuve);
    for (const auto &c : concours)
        if (epreuve.contains(QLatin1String(c.token)))
            return c.hauteur ? saisieHauteur(c.maximum, sEpreuve) : saisieDistance(c.maximum, sEpreuve);
    const QString groupe = cleanStringToToken(sGroupes).trimmed();
    if (groupe == QLatin1String("SAUTS") || groupe == QLatin1String("GROUPE IV"))
        return saisieDistance(ATHLE_SAUT_MAX, sEpreuve);
    if (groupe == QLatin1String("LANCERS") || groupe == QLatin1String("GROUPE V"))
        return saisieDistance(ATHLE_LANCER_MAX, sEpreuve);
    int metres = metresLibelle(sEpreuve);
    if (metres <= 0)
        metres = metresLibelle(sCompetition);
    return saisieTemps(tempsCode(metres > 0 ? qint64(metres) * ATHLE_CENTIEMES_PAR_METRE : ATHLE_TEMPS_SANS_DISTANCE),
                       sEpreuve);
}

TSaisieMarque athleSaisieMarqueInscription(const rInscription &r)
{
    return athleSaisieMarque(r.epreuve.libelle, r.competition.libelle, r.groupes);
}

// What each sport registered of its result codes: a value arriving from a file is
// taken only where its grid would write it (a mark within its event's range, a
// place from 1, a state of the sport's).

#include "model/uResultatsSens.h"

#include "model/uInscriptionRecord.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// An entry whose event, by its name, gives the range a mark is checked against.
rInscription inscriptionA(const char *epreuve)
{
    rInscription r;
    r.epreuve.libelle = QString::fromUtf8(epreuve);
    return r;
}

TEST(ResultatsSensTest, EachSportsCodesTakeWhatItsGridsWrite)
{
    const struct {
        eChampionnatSports kind;
        const char *epreuve;
        int code;
        const char *valeur;
        const char *faute; // empty: taken
    } cases[] = {
        // no value, as a grid leaves a cleared cell
        {cs_NatationElite, "50m NL", 12, "", ""},
        {cs_NatationElite, "50m NL", 12, "0", ""},
        {cs_NatationElite, "50m NL", 12, "-9999", ""},
        // marks: digits alone in the store's coding, within the event's range
        {cs_NatationElite, "50m NL", 12, "3852", ""},
        {cs_NatationElite, "50m NL", 12, "100000", ""},
        {cs_NatationElite, "50m NL", 12, "100001", "n'est pas une performance"},
        {cs_NatationElite, "50m NL", 12, "-5", "n'est pas une performance"},
        {cs_NatationElite, "50m NL", 12, "+38", "n'est pas une performance"},
        {cs_NatationElite, "50m NL", 12, "2147483647", "n'est pas une performance"},
        {cs_AthlePleinAir_BM, "50m", 100, "750", ""},
        {cs_AthlePleinAir_BM, "50m", 100, "-5", "n'est pas une performance"},
        {cs_AthlePleinAir_BM, "Longueur", 107, "1001", "n'est pas une performance"},
        {cs_AthlePleinAir_BM, "Longueur", 107, "512", ""},
        {cs_AthleIndoor, "60m", 60, "850", ""},
        {cs_GymnastiqueElite, "Sol", 80, "1450", ""},
        {cs_GymnastiqueElite, "Sol", 80, "-1", "n'est pas une performance"},
        // places from 1
        {cs_NatationElite, "50m NL", 13, "1", ""},
        {cs_NatationElite, "50m NL", 13, "-3", "n'est pas une place"},
        {cs_NatationElite, "50m NL", 13, "999999999", "n'est pas une place"},
        {cs_AthleIndoor, "60m", 52, "12", ""},
        {cs_Cross, "", 3, "250", ""},
        {cs_Cross, "", 5, "-2", "n'est pas une place"},
        // the states each sport knows
        {cs_NatationElite, "50m NL", 14, "8", ""},
        {cs_NatationElite, "50m NL", 14, "99", "n'est pas un état que ce sport connaît"},
        {cs_NatationElite, "50m NL", 14, "-1", "n'est pas un état"},
        {cs_AthlePleinAir_BM, "50m", 103, "99", ""}, // non classé, from its menu
        {cs_AthlePleinAir_BM, "50m", 108, "7", "n'est pas un état"},
        {cs_AthleIndoorTriathlon_BM, "50m", 42, "3", ""},
        {cs_Cross, "", 4, "4", ""}, // hors-concours
        {cs_Cross, "", 4, "6", "n'est pas un état"},
        {cs_GymnastiqueElite, "Sol", 83, "99", "n'est pas un état"},
        // mountain bike: each time in its own coding and range
        {cs_Vtt_Individuel, "", 160, "13000", ""},
        {cs_Vtt_Individuel, "", 160, "300001",
         "n'est pas une performance que la grille de saisie accepte pour la "
         "spéciale"},
        {cs_Vtt_Individuel, "", 171, "1530", ""},
        {cs_Vtt_Individuel, "", 171, "18001", "n'est pas une performance"},
        {cs_Vtt_Equipe, "", 180, "-5", "n'est pas une performance"},
        {cs_Vtt_Individuel, "", 172, "5", ""},
        {cs_Vtt_Individuel, "", 162, "8", "n'est pas un état"},
        // a code whose meaning no sport gave is left to its form's check
        {cs_NatationElite, "50m NL", 11, "-3", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " / " + c.valeur);
        const rInscription r = inscriptionA(c.epreuve);
        const QString faute = resultatSensRefus(c.kind, r, c.code, QString::fromUtf8(c.valeur));
        if (*c.faute == 0)
            EXPECT_TRUE(faute.isEmpty()) << faute.toStdString();
        else
            EXPECT_TRUE(faute.startsWith(QString::fromUtf8(c.faute))) << faute.toStdString();
    }
}

// What the merge question shows of a stored value: what the cell would show.
TEST(ResultatsSensTest, AStoredValueReadsAsItsGridWritesIt)
{
    const struct {
        eChampionnatSports kind;
        const char *epreuve;
        int code;
        const char *valeur;
        const char *texte;
    } cases[] = {
        // times: the digits are HHMMSSCC
        {cs_NatationElite, "50m NL", 12, "4200", "42\"00"},
        {cs_NatationElite, "100m 4 nages", 12, "11356", "1'13\"56"},
        {cs_NatationElite, "50m NL", 22, "9999", "9999"}, // 99 seconds: no grid wrote it
        {cs_AthlePleinAir_BM, "50m", 100, "750", "7\"50"},
        // a distance in centimetres, a score in hundredths
        {cs_AthlePleinAir_BM, "Longueur", 107, "512", "5,12"},
        {cs_GymnastiqueElite, "Sol", 80, "1450", "14.50"},
        // places and states
        {cs_NatationElite, "50m NL", 13, "3", "place 3"},
        {cs_NatationElite, "50m NL", 14, "2", "Disqualifié"},
        {cs_NatationElite, "50m NL", 14, "99", "99"}, // not a swimming state
        // no value, as a cleared cell leaves it, and what is not digits
        {cs_NatationElite, "50m NL", 12, "0", "0"},
        {cs_NatationElite, "50m NL", 13, "-9999", "-9999"},
        {cs_NatationElite, "50m NL", 14, "0", "0"},
        {cs_NatationElite, "50m NL", 12, "", ""},
        {cs_NatationElite, "50m NL", 12, "38.52", "38.52"},
        // a code whose meaning no sport gave
        {cs_NatationElite, "50m NL", 11, "4200", "4200"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " / " + c.valeur);
        const rInscription r = inscriptionA(c.epreuve);
        EXPECT_EQ(resultatSensTexte(c.kind, r, c.code, QString::fromUtf8(c.valeur)), QString::fromUtf8(c.texte));
    }
}

} // namespace

// The texts the racket prints share: association and territory, the
// championship prefix and the places.

#include "core/uSession.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/racket/dmPrintRaquettes.h"
#include "support/CurrentKind.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

using P = TDataModulePrintRaquettes;

// Compares the shared text helpers of the racket prints with tables of expected strings. The
// helpers are static and take an entry or plain numbers, but some also depend on the debug flag of
// the session and on the current championship. Both are globals that the tests change, so TearDown
// puts them back after each test to keep one case from colouring the next.
class PrintRaquettesTextes : public ::testing::Test {
protected:
    void TearDown() override
    {
        igSession.mode_debug = false;
        resetCurrentChampionnat();
    }
    // Only the territory name varies. The code BRE stays filled even when the name is empty, so
    // those cases show that the name decides whether the territory is printed.
    static TInscription inscription(const QString &territoire)
    {
        TInscription i;
        i.data.eleve.association.sigle = QStringLiteral("AS35");
        i.data.eleve.association.nom = QStringLiteral("AS Collège Rennes");
        i.data.eleve.association.ville = QStringLiteral("Rennes");
        i.data.eleve.territoire.sigle = QStringLiteral("BRE");
        i.data.eleve.territoire.nom = territoire;
        return i;
    }
};

TEST_F(PrintRaquettesTextes, AssociationAndTerritory)
{
    // The short form works differently in each helper: with the territory, the association keeps
    // its code and drops its name, while alone it keeps the name and drops the code. The territory
    // text ignores it. Debug mode puts a bracketed placeholder only where the name is empty, as
    // the last row shows.
    const struct {
        const char *territoire;
        bool debug;
        bool bShort;
        const char *associationTerritoire;
        const char *nom;
        const char *territoireTexte;
    } cases[] = {
        {"Bretagne", false, false, "AS35 - AS Collège Rennes - BRE", "AS35 - AS Collège Rennes", "BRE - Bretagne"},
        {"Bretagne", false, true, "AS35 - BRE", "AS Collège Rennes", "BRE - Bretagne"},
        {"", false, false, "AS35 - AS Collège Rennes", "AS35 - AS Collège Rennes", ""},
        {"", true, true, "AS35 - [TERRI]", "AS Collège Rennes", "[TERRITOIRE]"},
        {"Bretagne", true, true, "AS35 - BRE", "AS Collège Rennes", "BRE - Bretagne"},
    };
    for (const auto &c : cases) {
        igSession.mode_debug = c.debug;
        const TInscription i = inscription(QString::fromUtf8(c.territoire));
        const auto trace = ::testing::Message() << c.territoire << " debug " << c.debug << " short " << c.bShort;
        EXPECT_EQ(P::getAssociationAndTerriroire(i, c.bShort), QString::fromUtf8(c.associationTerritoire)) << trace;
        EXPECT_EQ(P::getAssociationNom(i, c.bShort), QString::fromUtf8(c.nom)) << trace;
        EXPECT_EQ(P::getTerritoire(i, c.bShort), QString::fromUtf8(c.territoireTexte)) << trace;
        EXPECT_EQ(P::getAssociationVille(i, c.bShort), QStringLiteral("Rennes")) << trace;
    }
}

TEST_F(PrintRaquettesTextes, ChampionshipPrefixAndPlaces)
{
    // The prefix needs both a racket sport, single or team, and a known type. PROMOTIONNEL also
    // matches with a suffix such as MIXTE or F, whereas ELITE gives nothing for swimming.
    const struct {
        eChampionnatSports kind;
        const char *type;
        const char *prefixe;
    } cases[] = {
        {cs_Raquette_Badminton, "ELITE", "ÉLITE, "},
        {cs_Raquette_TennisTable_Equipe, "ELITE", "ÉLITE, "},
        {cs_Raquette_Badminton_Equipe, "", ""},
        {cs_Raquette_TennisTable, "PROMOTIONNEL", "PROMO, "},
        {cs_Raquette_Badminton, "PROMOTIONNEL MIXTE", "PROMO, "},
        {cs_Raquette_Badminton, "PROMOTIONNEL F", "PROMO, "},
        {cs_Raquette_TennisTable_Equipe, "CRITERIUM", ""},
        {cs_Natation, "ELITE", ""},
        {cs_Cross, "", ""},
    };
    for (const auto &c : cases) {
        // The helper takes no argument and reads the current championship, so each case sets the
        // sport and the type there first.
        setCurrentKind(c.kind);
        igCurrentChampionnat.data.type_sport.value = QString::fromUtf8(c.type);
        EXPECT_EQ(P::getPrefixeChampionnat(), QString::fromUtf8(c.prefixe)) << c.kind << " " << c.type;
    }
    // A second value of 0 or -9999 leaves the place plain. A positive one adds a leading blank and
    // a star, even when it equals the place, as with 3 and 3.
    EXPECT_EQ(P::formatPlaceClassement(4, 0), QStringLiteral("4"));
    EXPECT_EQ(P::formatPlaceClassement(4, 6), QStringLiteral(" 4*"));
    EXPECT_EQ(P::formatPlaceClassement(12, -9999), QStringLiteral("12"));
    EXPECT_EQ(P::formatPlaceClassement(3, 0), QStringLiteral("3"));
    EXPECT_EQ(P::formatPlaceClassement(3, 3), QStringLiteral(" 3*"));
}

} // namespace

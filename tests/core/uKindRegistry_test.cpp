// The kinds of championship and the platform's sports as the sports register
// them: their order, replacement and removal, the neutral answers for a kind
// nobody registered, and the per-kind tables open to any kind.

#include "core/aParametres.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uKindRegistry.h"
#include "core/uKindTable.h"
#include "core/uUtilisateurs.h"
#include "support/SportKinds.h"
#include "support/TestDatabase.h"
#include "support/TestValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

namespace {

// Kind values the tests register for themselves; TearDown removes them, so a test may end with
// them still registered.
constexpr eChampionnatSports kA = eChampionnatSports(950);
constexpr eChampionnatSports kB = eChampionnatSports(951);
// beyond the values looked up by place
constexpr eChampionnatSports kFar = eChampionnatSports(100000);
// kFamilyLow is below kFamilyA, so registering A first and Low second shows whether the list is
// kept by family or by order of arrival.
constexpr eKindFamily kFamilyA = eKindFamily(950);
constexpr eKindFamily kFamilyLow = eKindFamily(940);
// the tests' sport's block of result codes, and codes after it
constexpr int kCode = test_values::kPremierCode;
// The block holds ten codes, both ends included; kCode + 10 is the first one outside it and serves
// in the refusals.
constexpr int kDernierCodeEssai = kCode + 9;

// Builds a description with the facts left at their defaults. The kinds built here carry one
// identical badge, so several can be registered together and share its place; a test about badges
// replaces it.
TKindDescription kindOf(eChampionnatSports kind, eKindFamily family, const char *nom)
{
    TKindDescription d;
    d.kind = kind;
    d.family = family;
    d.nom = QString::fromUtf8(nom);
    d.badge = {12, QStringLiteral("A"), 0x123456};
    return d;
}

// The registry is shared by the whole process, so what one test adds would be seen by the next.
// The clean-up therefore lives here and runs even when an assertion stops a test halfway.
class KindRegistryTest : public TDatabaseTest {
protected:
    void TearDown() override
    {
        // The removals run whether or not the test registered these values, so removing an absent
        // one has to be accepted.
        for (eChampionnatSports k : {kA, kB, kFar})
            unregisterKind(k);
        for (eKindFamily f : {kFamilyA, kFamilyLow})
            unregisterSportPlateforme(f);
        unregisterResultatCodes(QStringLiteral("Essai"));
        // Some tests load sport identifiers into igUtilisateur, which must not reach the next test
        // either.
        resetUtilisateur();
        TDatabaseTest::TearDown();
    }
    // Gives the kind's position in the order of registration, or -1 when it is not registered.
    static int placeOf(eChampionnatSports kind)
    {
        const auto &kinds = registeredKinds();
        const auto it = std::find_if(kinds.begin(), kinds.end(), [kind](const auto &d) { return d.kind == kind; });
        return it == kinds.end() ? -1 : int(it - kinds.begin());
    }
};

TEST_F(KindRegistryTest, EveryNamedKindIsRegisteredOnceWithItsPlatformSport)
{
    // insert().second is false when the value is already in the set, which is how a kind listed
    // twice is caught.
    std::set<int> seen;
    for (const TKindDescription &d : registeredKinds()) {
        EXPECT_TRUE(seen.insert(int(d.kind)).second) << "twice: " << int(d.kind);
        ASSERT_TRUE(sportPlateforme(d.family)) << "no platform sport for kind " << int(d.kind);
        EXPECT_FALSE(d.nom.isEmpty());
    }
    // The loop above checks what is registered; this one checks the other direction, that no kind
    // of programKinds() is left out.
    for (eChampionnatSports k : programKinds())
        EXPECT_TRUE(isKindRegistered(k)) << int(k);
    const auto &sports = registeredSportsPlateforme();
    EXPECT_TRUE(
        std::is_sorted(sports.begin(), sports.end(), [](const auto &a, const auto &b) { return a.family < b.family; }));
}

// The "sports" field of the platform's requests is read by position: each sport's identifier at the place
// it registered, whatever its family's value; a sport without a place sends nothing.
TEST_F(KindRegistryTest, TheSportsFieldKeepsItsPlacesWhateverSportsComeAndGo)
{
    // the program's sports with their default identifiers, as the platform has always received them (a
    // sport added since has its place after them)
    const std::vector<int> historiques{19, 58, 59, 5, 6, 31, 25, 60, 8, 2};
    // The identifiers are loaded again after each change to the sports below, before the list is
    // compared.
    igUtilisateur.loadSportIds();
    const std::vector<int> programme = sportIdList(igUtilisateur.data.sport_identifiants);
    // This must come before std::equal, which reads as many elements of programme as historiques
    // has and would run past the end of a shorter list.
    ASSERT_GE(programme.size(), historiques.size());
    ASSERT_TRUE(std::equal(historiques.begin(), historiques.end(), programme.begin()));

    // a family of a lower value than all and no place: nothing moves, nothing is added
    registerSportPlateforme(
        {kFamilyLow, QStringLiteral("Bas"), QStringLiteral("sport_bas_id"), QStringLiteral("SPORT_BAS_ID"), 77, 0});
    igUtilisateur.loadSportIds();
    EXPECT_EQ(igUtilisateur.data.sport_identifiants.of(kFamilyLow), 77) << "its identifier is read all the same";
    EXPECT_EQ(sportIdList(igUtilisateur.data.sport_identifiants), programme);

    // a place of its own after the others: there and nowhere else
    registerSportPlateforme({kFamilyA, QStringLiteral("Essai"), QStringLiteral("sport_essai_id"),
                             QStringLiteral("SPORT_ESSAI_ID"), 4242, 0, 40});
    igUtilisateur.loadSportIds();
    // The last value of the registration, 40, is the sport's place. The expected list is the
    // former one with a single entry added at its end.
    std::vector<int> withA = programme;
    withA.push_back(4242);
    EXPECT_EQ(sportIdList(igUtilisateur.data.sport_identifiants), withA);
    unregisterSportPlateforme(kFamilyA);
    igUtilisateur.loadSportIds();
    EXPECT_EQ(sportIdList(igUtilisateur.data.sport_identifiants), programme);
}

// A kind, a platform sport, a place in the "sports" field, a badge's place or a result code already
// taken is refused, naming who wanted it and who holds it; the registry stays as it was. Its owner
// registers it again at will.
TEST_F(KindRegistryTest, AValueAlreadyTakenIsRefusedByName)
{
    // These three registrations make Essai the holder of a sport, a kind and a block of codes, so
    // that the cases below can collide with it as well as with the program's own sports.
    registerSportPlateforme({kFamilyA, QStringLiteral("Essai"), QStringLiteral("sport_essai_id"),
                             QStringLiteral("SPORT_ESSAI_ID"), 4242, 0, 40});
    registerKind(kindOf(kA, kFamilyA, "Essai A"));
    registerResultatCodes(QStringLiteral("Essai"), kCode, kDernierCodeEssai);
    // Copied rather than kept as a pointer: the values as they were before the attempts are
    // compared, and registered again, further down.
    const TKindDescription natation = *kindDescription(cs_Natation);

    struct Case {
        const char *name;
        // Held as a function so that the attempt runs inside the try block of the loop and not
        // while the table is being built.
        std::function<void()> registration;
        const char *wanted, *holder; // the names the refusal gives
    };
    // Same as kindOf, with a badge chosen by the case in place of the shared one.
    const auto kindWith = [](eChampionnatSports kind, eKindFamily family, const char *nom, TKindBadge badge) {
        TKindDescription d = kindOf(kind, family, nom);
        d.badge = std::move(badge);
        return d;
    };
    const Case cases[] = {
        {"a kind of another sport", [] { registerKind(kindOf(cs_Natation, kFamilyA, "Intrus")); }, "Intrus",
         "Natation"},
        {"another sport's kind value", [] { registerKind(kindOf(kA, kf_Natation, "Nage")); }, "Nage", "Essai A"},
        {"a family under another name",
         [] {
             // The family value is Natation's own and only the name differs, so a sport is
             // recognised by its family and name together.
             registerSportPlateforme({kf_Natation, QStringLiteral("Plongeon"), QStringLiteral("sport_plongeon_id"),
                                      QStringLiteral("SPORT_PLONGEON_ID"), 1, 0});
         },
         "Plongeon", "Natation"},
        {"a place of the sports field",
         [] {
             // The family is free; the collision is on the last value, place 2 of the field, which
             // Natation holds.
             registerSportPlateforme({kFamilyLow, QStringLiteral("Bas"), QStringLiteral("sport_bas_id"),
                                      QStringLiteral("SPORT_BAS_ID"), 77, 0, 2});
         },
         "Bas", "Natation"},
        {"a badge's place of another look",
         [&] {
             // Takes Natation's index with another text and colour. The index alone is no
             // obstacle: the same place is accepted further down when the whole badge is equal.
             registerKind(kindWith(kB, kFamilyA, "Essai B", {natation.badge.index, QStringLiteral("B"), 0x123}));
         },
         "Essai B", "Natation"},
        {"the error badge's place",
         [&] {
             registerKind(kindWith(kB, kFamilyA, "Essai B", {SPORTS_ERREUR_IMAGE_INDEX, QStringLiteral("B"), 0x123}));
         },
         "Essai B", "inconnus"},
        {"another sport's result codes", [] { registerResultatCodes(QStringLiteral("Intrus"), 30, 35); }, "Intrus",
         "Natation"},
        {"the common codes", [] { registerResultatCodes(QStringLiteral("Intrus"), 9990, 9990); }, "Intrus",
         "codes communs"},
        {"the bib's code", [] { registerResultatCodes(QStringLiteral("Intrus"), 1, 1); }, "Intrus", "codes communs"},
        {"a code of a racket day", [] { registerResultatCodes(QStringLiteral("Intrus"), 20205, 20205); }, "Intrus",
         "Raquettes"},
        {"its own codes under another name",
         [] { registerResultatCodes(QStringLiteral("Intrus"), kCode + 5, kCode + 20); }, "Intrus", "Essai"},
        {"a name of a code outside its block",
         [] {
             // The block is Essai's own and would be accepted by itself. The refusal comes from
             // the name given to kCode + 10, one past the last code, so the message names that
             // code's name as the one refused.
             registerResultatCodes(QStringLiteral("Essai"), kCode, kDernierCodeEssai,
                                   {{kCode + 10, QStringLiteral("ESSAI_DIX")}});
         },
         "ESSAI_DIX", "Essai"},
    };
    // The counter changes when a registration succeeds, so an equal value after the loop shows
    // that the refused calls left no trace.
    const int generation = kindRegistryGeneration();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.registration();
            // Reached only when the registration did not throw.
            ADD_FAILURE() << "accepted";
        } catch (const std::logic_error &e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.wanted))) << e.what();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.holder))) << e.what();
        }
    }
    EXPECT_EQ(kindRegistryGeneration(), generation) << "nothing registered";
    EXPECT_EQ(kindNom(cs_Natation), natation.nom);
    EXPECT_EQ(kindFamily(kA), kFamilyA);
    EXPECT_FALSE(isKindRegistered(kB));
    EXPECT_EQ(sportPlateforme(kf_Natation)->nom, QStringLiteral("Natation"));
    EXPECT_EQ(sportPlateforme(kFamilyLow), nullptr);
    EXPECT_EQ(resultatCodeSport(35), QStringLiteral("Natation"));
    // kCode + 15 was in the refused range kCode + 5 to kCode + 20 but outside Essai's block. An
    // empty owner shows that the free part of a refused range is not taken.
    EXPECT_EQ(resultatCodeSport(kCode + 15), QString());

    // the owners again: the same kind, sport and codes; a badge of the same look shares its place
    EXPECT_NO_THROW(registerKind(natation));
    EXPECT_NO_THROW(registerKind(kindOf(kA, kFamilyA, "Essai A renommé")));
    // The block was first registered without names, and the refused call that carried one added
    // nothing; the name appears only with the next registration.
    EXPECT_EQ(resultatCodeNom(kCode), QString());
    EXPECT_NO_THROW(registerResultatCodes(QStringLiteral("Essai"), kCode, kDernierCodeEssai,
                                          {{kCode, QStringLiteral("ESSAI_ZERO")}}));
    EXPECT_EQ(resultatCodeNom(kCode), QStringLiteral("ESSAI_ZERO"));
    EXPECT_EQ(convertTypeResultatToStr(kCode), QStringLiteral("ESSAI_ZERO"));
    EXPECT_NO_THROW(registerKind(kindWith(kB, kFamilyA, "Essai B", natation.badge)));
    EXPECT_EQ(sportOf(kB).badge.index, natation.badge.index);
    // Removing the block drops both the owner of its codes and their names.
    unregisterResultatCodes(QStringLiteral("Essai"));
    EXPECT_EQ(resultatCodeSport(kCode), QString());
    EXPECT_EQ(resultatCodeNom(kCode), QString());
}

// A sport gives the forms of its own codes only, and giving them again replaces them; a code without one holds a text.
TEST_F(KindRegistryTest, ResultCodeFormsOfItsOwnCodesOnly)
{
    registerResultatCodes(QStringLiteral("Essai"), kCode, kDernierCodeEssai);
    // The first range begins inside the block and runs past its last code, kCode + 9; the second,
    // code 12, lies wholly outside it.
    for (const TResultatForme &ailleurs :
         {TResultatForme{kCode + 5, kCode + 15, rf_Entier}, TResultatForme{12, 12, rf_Texte}}) {
        try {
            // The valid form comes first in the list on purpose: if forms were stored one by one,
            // kCode would already be rf_Entier when the second is refused. The check after the
            // loop expects rf_Texte, so a list is taken whole or not at all.
            registerResultatFormes(QStringLiteral("Essai"), {{kCode, kCode, rf_Entier}, ailleurs});
            ADD_FAILURE() << "accepted " << ailleurs.premier;
        } catch (const std::logic_error &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Essai"))) << e.what();
        }
    }
    EXPECT_EQ(resultatCodeForme(kCode), rf_Texte) << "nothing registered";
    // The refused call asked for rf_Texte here; the code keeps the form it had.
    EXPECT_EQ(resultatCodeForme(12), rf_Entier);

    // The first range is written backwards, from kCode + 4 to kCode, and must cover the same codes
    // as if written forwards: both ends are expected as rf_Entier below.
    registerResultatFormes(QStringLiteral("Essai"),
                           {{kCode + 4, kCode, rf_Entier}, {kCode + 5, kCode + 5, rf_DateHeure}});
    // kCode + 6 is in the block but in neither range, so it falls back to text; 1 and 9899 lie
    // outside the block.
    const std::pair<int, eResultatForme> formes[] = {
        {kCode, rf_Entier},    {kCode + 4, rf_Entier}, {kCode + 5, rf_DateHeure},
        {kCode + 6, rf_Texte}, {1, rf_Entier},         {9899, rf_Texte}};
    for (const auto &[code, forme] : formes)
        EXPECT_EQ(resultatCodeForme(code), forme) << code;
    registerResultatFormes(QStringLiteral("Essai"), {{kCode + 6, kCode + 6, rf_Entier}});
    // The new list does not mention kCode, which loses its rf_Entier: a second call replaces the
    // sport's whole set of forms and does not merge with it.
    EXPECT_EQ(resultatCodeForme(kCode), rf_Texte);
    EXPECT_EQ(resultatCodeForme(kCode + 6), rf_Entier);
    unregisterResultatCodes(QStringLiteral("Essai"));
    EXPECT_EQ(resultatCodeForme(kCode + 6), rf_Texte);
}

// A badge without a place of its own gets the first one no other look holds after the error badge, and
// keeps it while its kind is registered; a second kind of the same look shares it.
TEST_F(KindRegistryTest, ABadgeWithoutAPlaceIsGivenOne)
{
    // Gathers the places in use before the test adds its own, with the error badge's place, which
    // is not to be handed out.
    std::set<int> taken{SPORTS_ERREUR_IMAGE_INDEX};
    for (const TKindDescription &d : registeredKinds())
        taken.insert(d.badge.index);
    TKindDescription a = kindOf(kA, kFamilyA, "Essai A");
    // An index of -1 asks the registry to choose the place.
    a.badge = {-1, QStringLiteral("ESS"), 0xabcdef};
    registerKind(a);
    // The place is read from the registry, since the local description still says -1. Registering
    // it again below therefore asks for a place a second time and must get the same one.
    const int place = sportOf(kA).badge.index;
    EXPECT_GT(place, SPORTS_ERREUR_IMAGE_INDEX);
    EXPECT_FALSE(taken.count(place)) << place;
    registerKind(a);
    EXPECT_EQ(sportOf(kA).badge.index, place) << "registered again, where it was";
    TKindDescription b = kindOf(kB, kFamilyA, "Essai B");
    // The copied badge also carries -1; its text and colour are what make it the same look as
    // kA's.
    b.badge = a.badge;
    registerKind(b);
    EXPECT_EQ(sportOf(kB).badge.index, place) << "one look, one place";
    // kB is already registered and sharing kA's place. Changing its text alone makes a new look,
    // so it has to leave that place, which kA still holds.
    b.badge.text = QStringLiteral("AUTRE");
    registerKind(b);
    EXPECT_NE(sportOf(kB).badge.index, place) << "another look, another place";
}

TEST_F(KindRegistryTest, ASecondRegistrationReplacesInPlaceAndRemovalForgets)
{
    // No platform sport is registered for kFamilyA in this test: registerKind takes a kind whose
    // family is not there yet.
    registerKind(kindOf(kA, kFamilyA, "Premier"));
    registerKind(kindOf(kB, kFamilyA, "Second"));
    const int a = placeOf(kA);
    ASSERT_GE(a, 0);
    // A new kind goes right after the one registered before it.
    EXPECT_EQ(placeOf(kB), a + 1);

    const int generation = kindRegistryGeneration();
    registerKind(kindOf(kA, kFamilyA, "Premier renommé"));
    EXPECT_EQ(placeOf(kA), a) << "classified where it was first registered";
    EXPECT_EQ(kindNom(kA), QStringLiteral("Premier renommé"));
    // A replacement counts as a change too, even though the number of kinds and their order stay
    // the same.
    EXPECT_NE(kindRegistryGeneration(), generation);

    // kB stood right after kA, so this removal shifts its position; the lookup by kind must still
    // find it.
    unregisterKind(kA);
    EXPECT_EQ(placeOf(kA), -1);
    EXPECT_EQ(kindDescription(kB)->nom, QStringLiteral("Second")) << "the others stay found";
}

TEST_F(KindRegistryTest, AKindNobodyRegisteredGetsTheNeutralAnswers)
{
    registerKind(kindOf(kFar, kFamilyA, "Lointain"));
    EXPECT_EQ(kindFamily(kFar), kFamilyA) << "any value a sport gives";
    // No kind, a negative value, a value free in this test, and the neighbour of kFar, which must
    // not be taken for kFar itself.
    for (eChampionnatSports kind : {cs_None, eChampionnatSports(-3), kA, eChampionnatSports(100001)}) {
        EXPECT_FALSE(isKindRegistered(kind)) << int(kind);
        EXPECT_EQ(kindDescription(kind), nullptr);
        // For an unknown kind kindDescription gives a null pointer, while sportOf gives a
        // reference to a neutral description that can be read without a check.
        const TKindDescription &d = sportOf(kind);
        EXPECT_EQ(d.family, kf_None);
        EXPECT_EQ(d.badge.index, SPORTS_ERREUR_IMAGE_INDEX);
        EXPECT_TRUE(d.facts.epreuves);
        EXPECT_FALSE(d.facts.dossard || d.facts.relais || d.facts.points || d.facts.programme);
        EXPECT_EQ(kindNom(kind), QStringLiteral("Type de championnat inconnu"));
    }
    // registering nothing for no kind
    registerKind(kindOf(cs_None, kFamilyA, "Rien"));
    EXPECT_FALSE(isKindRegistered(cs_None));
}

TEST_F(KindRegistryTest, APlatformSportsSettingAndDefaultAreItsOwn)
{
    const TSportPlateforme low{
        kFamilyLow, QStringLiteral("Bas"), QStringLiteral("sport_bas_id"), QStringLiteral("SPORT_BAS_ID"), 77, 0};
    // Registered before the lower family, so that the order expected below cannot come from the
    // order of the calls.
    registerSportPlateforme({kFamilyA, QStringLiteral("Essai"), QStringLiteral("sport_essai_id"),
                             QStringLiteral("SPORT_ESSAI_ID"), 4242, 0});
    registerSportPlateforme(low);
    const auto &sports = registeredSportsPlateforme();
    const auto place = [&](eKindFamily f) {
        return std::find_if(sports.begin(), sports.end(), [f](const auto &s) { return s.family == f; }) -
               sports.begin();
    };
    EXPECT_LT(place(kFamilyLow), place(kFamilyA)) << "by family, whatever the order of registration";

    struct Case {
        const char *key;
        const char *stored; // nullptr: not stored
        int expected;
    };
    // The rows run in order on one database and a stored value stays, so the row without a stored
    // value must come first for its key. Zero and a text that is no number give way to the default
    // 4242, while 4300 replaces it; a key that belongs to no sport gives EMPTY_INT_ID.
    const Case cases[] = {
        {"SPORT_ESSAI_ID", nullptr, 4242}, {"SPORT_ESSAI_ID", "0", 4242}, {"SPORT_ESSAI_ID", "abc", 4242},
        {"SPORT_ESSAI_ID", "4300", 4300},  {"SPORT_BAS_ID", nullptr, 77}, {"SPORT_INCONNU_ID", nullptr, EMPTY_INT_ID},
    };
    for (const Case &c : cases) {
        const QString key = QString::fromLatin1(c.key);
        if (c.stored)
            setParametre(key, QString::fromLatin1(c.stored));
        EXPECT_EQ(getSportIdParametre(key), c.expected) << c.key << " " << (c.stored ? c.stored : "-");
    }
    EXPECT_EQ(sportIdDefault(QStringLiteral("SPORT_BAS_ID")), 77);

    unregisterSportPlateforme(kFamilyLow);
    // The default lives with the registration and goes with it.
    EXPECT_EQ(sportIdDefault(QStringLiteral("SPORT_BAS_ID")), EMPTY_INT_ID);
}

TEST_F(KindRegistryTest, AKindTableHoldsAnyKindAndNoNegativeOne)
{
    TKindTable<int> t;
    // One call gives the same value to several kinds, among them one far above the others.
    t.set({cs_Cross, kA, kFar}, 7);
    // A negative kind is ignored without an error, as the contains check below shows.
    t.set(eChampionnatSports(-1), 9);
    // find gives a pointer that is null for an absent kind; the 0 makes that case a failed
    // comparison instead of a null dereference.
    EXPECT_EQ(t.find(kFar) ? *t.find(kFar) : 0, 7);
    EXPECT_TRUE(t.contains(kA));
    EXPECT_TRUE(t.contains(cs_Cross));
    EXPECT_FALSE(t.contains(eChampionnatSports(-1)));
    EXPECT_FALSE(t.contains(kB));
    t.erase(kA);
    EXPECT_FALSE(t.contains(kA));
    t.clear();
    EXPECT_FALSE(t.contains(kFar));
}

} // namespace

// The composition rules of a team by championship kind and the verdict on
// its members: the faults, the size lines with their exact texts, the
// banner and the refused additions.

#include "setup/uMembresEquipe.h"
#include "sports/mountainbike/rules/uVttKindEquipes.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// A student of association ASC, school E1, competition 1 event 11 day 1.
recMembreComposition m(const QString &numec, int inscription, const QString &genre = QStringLiteral("G"))
{
    // Members built with the defaults agree on association, category, genre, school, competition,
    // event and day, so a test that changes one field creates exactly one kind of mixture.
    recMembreComposition r;
    r.numec = numec;
    r.inscriptionId = inscription;
    r.associationSigle = QStringLiteral("ASC");
    r.categorie = QStringLiteral("BG");
    r.genre = genre;
    r.etablissementNumec = QStringLiteral("E1");
    r.competitionId = 1;
    r.epreuveId = 11;
    r.journeeNumero = 1;
    return r;
}

// Members are numbered from 1, the number serving as both student and entry id: equipe(3) gives
// three distinct students with three distinct entries, and equipe(0) an empty team.
QVector<recMembreComposition> equipe(int membres)
{
    QVector<recMembreComposition> v;
    for (int i = 1; i <= membres; ++i)
        v << m(QString::number(i), i);
    return v;
}

} // namespace

TEST(CompositionRegles, TableByKind)
{
    // A true flag means the team may mix that property; false makes the mixture a fault.
    // Association has no column because the loop expects it to be refused for every kind listed.
    struct Case {
        eChampionnatSports kind;
        bool journee, genre, categorie, competition, etablissement;
    };
    // The flags follow the order of the fields above. Team mountain bike is the one row that
    // refuses several days, and it also refuses several competitions or events, while climbing
    // refuses several competitions and schools but accepts several days.
    const Case cases[] = {
        {cs_AthleIndoor, true, true, true, true, true},
        {cs_AthleIndoorTriathlon_CJ, true, false, false, true, true},
        {cs_AthlePleinAir_BM, true, true, true, true, true},
        {cs_NatationCriterium, true, true, false, true, true},
        {cs_NatationElite, true, true, true, true, true},
        {cs_GymnastiquePromotionelMixte, true, true, false, true, true},
        {cs_GymnastiqueElite, true, false, false, true, true},
        {cs_Escalade, true, true, false, false, false},
        {cs_Vtt_Equipe, false, true, true, false, true},
        {cs_Raquette_Badminton_Equipe, true, true, false, true, true},
        {cs_Raquette_TennisTable_Equipe, true, true, false, true, true},
        {cs_Cross, true, false, false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.kind));
        const recCompositionRegles r = compositionRegles(c.kind);
        EXPECT_EQ(r.multiJournee, c.journee);
        EXPECT_EQ(r.multiGenre, c.genre);
        EXPECT_EQ(r.multiCategorie, c.categorie);
        EXPECT_EQ(r.multiCompetitionEpreuve, c.competition);
        EXPECT_EQ(r.multiEtablissement, c.etablissement);
        EXPECT_FALSE(r.multiAssociation);
    }
}

TEST(CompositionVerdict, SizeLinesByKind)
{
    // The three numbers of a size are the minimum, the maximum and the computed count. Which of
    // them is compared depends on the kind, so several cases give them different values to show
    // which bound was read.
    struct Case {
        const char *name;
        eChampionnatSports kind;
        QVector<recMembreComposition> membres;
        recTailleEquipe taille;
        QStringList problemes;
        QString information;
    };
    // Indoor athletics: 6 students, 7 entries (student 1 in a second event, on the same entry).
    QVector<recMembreComposition> indoor = equipe(6);
    // The seventh record repeats both student 1 and entry 1, with only the event changed to 12.
    // There are still 6 students, which fits the maximum of 6, so the line about 7 shows that
    // records are counted here and not people.
    indoor << m(QStringLiteral("1"), 1);
    indoor[6].epreuveId = 12;
    // The texts are compared character by character, including the double space that some of them
    // have before "du championnat" or inside "par  rapport". Outdoor athletics with {2, 6, 4} and
    // 2 members reaches the minimum of 2 but is still reported, because it is measured against the
    // computed count of 4.
    const Case cases[] = {
        {"indoor: entries over max, student twice",
         cs_AthleIndoor,
         indoor,
         {4, 6, 4},
         {QStringLiteral("Plus d'inscriptions (7) que la valeur de la configuration (6)  du championnat"),
          QStringLiteral("Certains élèves sont inscrit dans plusieurs épreuves !")},
         {}},
        {"outdoor: members below the computed count",
         cs_AthlePleinAir_BM,
         equipe(2),
         {2, 6, 4},
         {QStringLiteral("Moins de membres (2) que la valeur de la configuration (4)  du championnat")},
         {}},
        {"triathlon: members over max",
         cs_AthleIndoorTriathlon_BM,
         equipe(4),
         {2, 3, 2},
         {QStringLiteral("Plus de membres (4) que la valeur de la configuration (3)  du championnat")},
         {}},
        {"elite swimming: below min",
         cs_NatationElite,
         equipe(1),
         {2, 4, 2},
         {QStringLiteral("Moins de membres (1) que la valeur de la configuration (2) du championnat")},
         {}},
        {"team mountain bike bonified with 2: information only",
         cs_Vtt_Equipe,
         equipe(2),
         tailleEquipeVtt(true),
         {},
         QStringLiteral("Vous pouvez encore ajouter des membres (1) par  rapport à la configuration (3) de la "
                        "compétition")},
        {"team mountain bike plain with 3: over max",
         cs_Vtt_Equipe,
         equipe(3),
         tailleEquipeVtt(false),
         {QStringLiteral("Plus de membres (3) que la valeur de la configuration (2) de la compétition")},
         {}},
        {"climbing below min",
         cs_Escalade,
         equipe(2),
         {3, 3, 3},
         {QStringLiteral("Nombre de membres (2) insuffisant par  rapport à la valeur de la configuration (3) du "
                         "championnat")},
         {}},
        {"climbing over min",
         cs_Escalade,
         equipe(4),
         {3, 9, 3},
         {QStringLiteral("Plus de membres (4) que la valeur de la configuration (3) du championnat")},
         {}},
        {"criterium swimming: no size line", cs_NatationCriterium, equipe(9), {1, 1, 1}, {}, {}},
        {"other kinds: over min",
         cs_GymnastiqueElite,
         equipe(5),
         {4, 6, 4},
         {QStringLiteral("Plus de membres (5) que la valeur de la configuration (4) du championnat")},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const recCompositionVerdict v = checkComposition(c.kind, c.membres, c.taille);
        EXPECT_EQ(v.problemes, c.problemes);
        EXPECT_EQ(v.information, c.information);
        EXPECT_TRUE(v.correct); // size lines never make a team incorrect
        // The banner follows the problems alone. An information line leaves it at success, and a
        // size problem turns it to error even though the team stays correct.
        EXPECT_EQ(v.banner, c.problemes.isEmpty() ? cb_Succes : cb_Erreur);
    }
}

TEST(CompositionVerdict, BannersAndFaults)
{
    // Bonified team mountain bike with 2 members: success, then the information line.
    recCompositionVerdict v = checkComposition(cs_Vtt_Equipe, equipe(2), tailleEquipeVtt(true));
    // The information is appended to the success headline after a line break. The bonified size
    // allows 3 members, so a team of 2 has 3 - 2 = 1 place left; the plain size used further down
    // allows 2.
    EXPECT_EQ(v.bannerText, QStringLiteral("EQUIPE CORRECTEMENT COMPOSEE\r\nVous pouvez encore ajouter des membres (1) "
                                           "par  rapport à la configuration (3) de la compétition"));

    // No member: the warning, whatever the size rules.
    v = checkComposition(cs_Escalade, {}, {3, 3, 3});
    EXPECT_EQ(v.banner, cb_Aucun);
    EXPECT_EQ(v.bannerText, QStringLiteral("AUCUN MEMBRE DANS L'EQUIPE"));

    // Climbing across two schools, and two associations: incorrect, in the fixed order, adding refused.
    QVector<recMembreComposition> membres = equipe(3);
    // Three members match the climbing size of 3, so no size line mixes with the faults. The
    // second member brings another school and the third another association.
    membres[1].etablissementNumec = QStringLiteral("E2");
    membres[2].associationSigle = QStringLiteral("ASB");
    v = checkComposition(cs_Escalade, membres, {3, 3, 3});
    EXPECT_FALSE(v.correct);
    EXPECT_TRUE(v.multiAssociations);
    // The faults are joined with a comma after the heading, association before school, whatever
    // the order in which the members introduced them.
    EXPECT_EQ(v.bannerText, QStringLiteral("PROBLEME POSSIBLE DANS LE CALCUL DES RESULTATS PAR EQUIPE : "
                                           "\r\nMulti-Associations, Multi-Etablissements"));
    // The refusal gives one reason only. With both mixtures present, the association is named and
    // the school is left out.
    EXPECT_EQ(refusAjoutMembres(v, cs_Escalade),
              QStringLiteral("Impossible d'ajouter des membres car il y a plusieurs associations sportives dans "
                             "l'équipe !"));
    // With the association shared again, only the school mixture remains, and the refusal moves on
    // to that reason.
    membres[2].associationSigle = QStringLiteral("ASC");
    v = checkComposition(cs_Escalade, membres, {3, 3, 3});
    EXPECT_EQ(refusAjoutMembres(v, cs_Escalade),
              QStringLiteral("Impossible d'ajouter des membres car il y a plusieurs établissements dans l'équipe !"));

    // Team mountain bike on two days: the day is part of the competition key.
    membres = equipe(2);
    // Both members keep competition 1 and event 11, so only the day differs. Two members also fit
    // the plain size, which leaves the key mixture as the single problem.
    membres[1].journeeNumero = 2;
    v = checkComposition(cs_Vtt_Equipe, membres, tailleEquipeVtt(false));
    EXPECT_EQ(v.problemes, QStringList{QStringLiteral("Multi-Competitions/Epreuves/Journées")});
    EXPECT_EQ(refusAjoutMembres(v, cs_Vtt_Equipe),
              QStringLiteral("Impossible d'ajouter des membres car il y a plusieurs compétitions/épreuves/journées "
                             "dans l'équipe !"));

    // Genres and categories where they must be shared; the presence flags.
    membres = {m(QStringLiteral("1"), 1, QStringLiteral("F")), m(QStringLiteral("2"), 2, QStringLiteral("G"))};
    membres[1].categorie = QStringLiteral("MG");
    // Two members are below the minimum of 4, yet no size line is expected: the rule for this kind
    // reports an excess over the minimum, not a shortage.
    v = checkComposition(cs_GymnastiqueElite, membres, {4, 4, 4});
    EXPECT_EQ(v.problemes, (QStringList{QStringLiteral("Multi-Catégories"), QStringLiteral("Multi-Genres")}));
    EXPECT_TRUE(v.filles && v.garcons && v.multiGenres && v.multiCategories);
    // Mixed genres and categories are reported but do not block additions, unlike mixed
    // associations, schools or competition keys.
    EXPECT_TRUE(refusAjoutMembres(v, cs_GymnastiqueElite).isEmpty());

    // Medley relay in an outdoor CJ team.
    v = checkComposition(cs_AthlePleinAir_CJ, equipe(4), {4, 6, 4}, true);
    // The last argument says that the team has such a relay. Four members meet the computed count
    // of 4, so the relay line stands alone.
    EXPECT_EQ(v.problemes, QStringList{QStringLiteral("L'équipe contient un relais Medley !")});
}

TEST(CompositionVerdict, SubChampionshipGenresInOutdoorBM)
{
    // The second member takes the default genre G, which makes the team one girl and one boy.
    QVector<recMembreComposition> mixte = {m(QStringLiteral("1"), 1, QStringLiteral("F")), m(QStringLiteral("2"), 2)};
    QVector<recMembreComposition> deuxAssos = equipe(2);
    deuxAssos[1].associationSigle = QStringLiteral("ASB");
    const QString genres = QStringLiteral("Genres du sous-championnat");
    // The sub-championship record holds a flag saying whether the check applies and the name from
    // which the accepted genres are read. "BF BG" accepts both, "BF" girls only, and "Saut"
    // neither, so any member is refused.
    struct Case {
        const char *name;
        eChampionnatSports kind;
        QVector<recMembreComposition> membres;
        recCompositionSousChampionnat sc;
        QStringList problemes;
        bool correct;
    };
    // The case with two associations fixes the order: the genre problem comes after the mixture
    // faults. The last three cases give a name that would refuse boys, but the check is skipped
    // because there is no member, the flag is false, or the kind is not concerned.
    const Case cases[] = {
        {"both genres accepted", cs_AthlePleinAir_BM, mixte, {true, QStringLiteral("BF BG")}, {}, true},
        {"boys in a girls' sub-championship",
         cs_AthlePleinAir_BM,
         equipe(2),
         {true, QStringLiteral("BF")},
         {genres},
         false},
        {"a name without genre accepts none",
         cs_AthlePleinAir_BM,
         equipe(2),
         {true, QStringLiteral("Saut")},
         {genres},
         false},
        {"after the other problems",
         cs_AthlePleinAir_BM,
         deuxAssos,
         {true, QStringLiteral("MF")},
         {QStringLiteral("Multi-Associations"), genres},
         false},
        {"no member: nothing to refuse", cs_AthlePleinAir_BM, {}, {true, QStringLiteral("BF")}, {}, true},
        {"without sub-championships", cs_AthlePleinAir_BM, equipe(2), {false, QStringLiteral("BF")}, {}, true},
        {"CJ: no genre check", cs_AthlePleinAir_CJ, equipe(4), {true, QStringLiteral("BF")}, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // With a minimum and computed count of 0 and a maximum of 6, none of these teams can
        // produce a size line. Unlike such a line, the genre problem does make the team incorrect.
        const recCompositionVerdict v = checkComposition(c.kind, c.membres, {0, 6, 0}, false, c.sc);
        EXPECT_EQ(v.problemes, c.problemes);
        EXPECT_EQ(v.correct, c.correct);
    }
}

TEST(CompositionVerdict, AKindReadsOnlyWhatItsSportRegistered)
{
    // a value no sport gives
    const auto kind = eChampionnatSports(901);
    // The two members differ in genre, and the next line makes them differ in category, so each
    // neutral rule has something to report.
    QVector<recMembreComposition> membres = {m(QStringLiteral("1"), 1, QStringLiteral("F")), m(QStringLiteral("2"), 2)};
    membres[1].categorie = QStringLiteral("MG");

    // unregistered: the neutral rules, one genre and one category, no more members than the minimum
    recCompositionVerdict v = checkComposition(kind, membres, {1, 4, 1}, true);
    // The mixtures come first, in the order category then genre, and the size line last: 2 members
    // exceed the minimum of 1 although the maximum is 4. The relay argument is true but adds
    // nothing, since this kind has no text registered for it.
    EXPECT_EQ(
        v.problemes,
        (QStringList{QStringLiteral("Multi-Catégories"), QStringLiteral("Multi-Genres"),
                     QStringLiteral("Plus de membres (2) que la valeur de la configuration (1) du championnat")}));
    EXPECT_FALSE(v.correct);

    // The registration lifts each of the three earlier problems: both mixtures are allowed, and
    // the size is checked against the bounds 1 to 4, which 2 members respect. Only the registered
    // relay text is left to report.
    TKindEquipes equipes;
    equipes.composition.multiGenre = equipes.composition.multiCategorie = true;
    equipes.taille = tec_Bornes;
    equipes.inscriptionRefuseeProbleme = QStringLiteral("Relais refusé");
    registerKindEquipes(kind, equipes);
    v = checkComposition(kind, membres, {1, 4, 1}, true);
    // The registration outlives the call that made it, so the kind is put back to an empty record
    // as soon as the verdict is taken and before the expectations.
    registerKindEquipes(kind, {});
    EXPECT_EQ(v.problemes, QStringList{QStringLiteral("Relais refusé")});
    // The registered relay problem is a report only: it does not make the team incorrect.
    EXPECT_TRUE(v.correct);
}

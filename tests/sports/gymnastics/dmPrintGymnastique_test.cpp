// The gymnastics prints: the results of each programme (all-around and
// teams, counted scores in bold, the parts of the upper-secondary
// championship), the judges' entry sheets and the performance list, on the
// shipped templates, read back as rows and as PDF text.

#include "sports/gymnastics/GymnastiquePrints.h"

#include "core/uSession.h"
#include "printing/dmPresse.h"
#include "rules/rgListHeaderInput.h"
#include "rules/uPresse.h"
#include "sports/gymnastics/rules/rgGymnastique.h"
#include "support/SportKinds.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Scores are in hundredths of a point, and 0 means the gymnast has no entry on that apparatus. The
// letters of numec are data too: the first is read as the category and the second as the gender.
struct TAgre {
    const char *numec;
    int sol, saut, trampo, fixe;
};

const QString CONCOURS = u"gymnastique_resultats_concours.fr3"_s;
const QString EQUIPES = u"gymnastique_resultats_equipes.fr3"_s;

TEST_F(GymnastiquePrintsTest, EliteGirlsAllAroundAndTeamsWithTheirCountedScoresInBold)
{
    kind(cs_GymnastiqueElite);
    equipes("AUTO");
    // four benjamines of one association: C abandons the vault
    const struct {
        const char *numec;
        int saut, sol, poutre;
        int etatSaut;
    } g[] = {{"A", 1400, 1300, 1200, 0},
             {"B", 1300, 1200, 1100, 0},
             {"C", 0, 1350, 900, ETAT_ABANDON},
             {"D", 1200, 1100, 0, 0}};
    for (const auto &x : g) {
        // The vault is entered even for C, whose score is 0, because the abandonment state travels
        // on that entry. D's missing beam, by contrast, gets no entry at all.
        note(QLatin1String(x.numec), u"BF"_s, u"SAUT"_s, x.saut, x.etatSaut);
        note(QLatin1String(x.numec), u"BF"_s, u"SOL"_s, x.sol);
        if (x.poutre)
            note(QLatin1String(x.numec), u"BF"_s, u"POUTRE"_s, x.poutre);
    }
    // E has a score only on an apparatus the girls' total does not count
    note(u"E"_s, u"BF"_s, u"BARRE FIXE"_s, 1000);
    const auto r = calcul<TRgGymnastiqueEliteFemmeResultats>();
    // The second argument is the grouping by association. With false, GROUP_X stays empty and the
    // association header stays hidden, as checked below.
    ASSERT_TRUE(dm.prepareResultats(*r, false));

    EXPECT_EQ(dm.modeles(), (QStringList{CONCOURS, EQUIPES}));
    const TLigneGym c = ligne(CONCOURS, u"NOMC PC"_s);
    EXPECT_EQ(c["NOTE_SAUT"], u"ABD"_s);
    EXPECT_EQ(c["NOTE_SOL"], u"13.50"_s);
    EXPECT_EQ(c["CONCOURS"], u"CONCOURS GENERAL - BENJAMINES"_s);
    // The _X fields are keys beside the printed text. The category key begins with a number, and
    // the place key is zero-padded to a fixed width, so that comparing them as text gives the same
    // order as comparing the numbers.
    EXPECT_EQ(c["CONCOURS_X"], u"1_BENJAMINES"_s);
    const TLigneGym e = ligne(CONCOURS, u"NOME PE"_s);
    // E still gets a row, without a place and with a dash for the total. Her 10.00 on the high bar
    // must not leak into either.
    EXPECT_EQ(std::tuple(e["PLACE"], e["TOTAL"], e["TOTAL_X"]), std::tuple(QString(), u"-"_s, u"000000"_s));
    const TLigneGym a = ligne(CONCOURS, u"NOMA PA"_s);
    EXPECT_EQ(std::tuple(a["PLACE"], a["PLACE_X"], a["TOTAL"]), std::tuple(u"1"_s, u"00001"_s, u"39.00"_s));
    EXPECT_TRUE(a["GROUP_X"].isEmpty());
    EXPECT_FALSE(dm.groupHeaderAssosVisible);

    // the team: D's beam is no score, C's vault neither; counted ones bold
    const auto equipe = dm.lignesDe(EQUIPES);
    // Five gymnasts are entered but the team has four rows. This is an ASSERT because equipe[0] is
    // read just after.
    ASSERT_EQ(equipe.size(), 4u);
    EXPECT_EQ(equipe[0]["CONCOURS"], u"EQUIPES - BENJAMINES"_s);
    EXPECT_EQ(equipe[0]["EQUIPE_PLACE"], u"1."_s);
    for (const TLigneGym &l : equipe)
        for (const char *f : {"NOTE_SOL", "NOTE_SAUT", "NOTE_POUTRE"}) {
            const QString champ = QLatin1String(f);
            // Checked in both directions: a field is bold exactly when its _C companion is "1". A
            // companion that is missing or "0" must therefore go with plain text.
            EXPECT_EQ(l.gras.contains(champ), l.champs.value(champ + u"_C"_s) == u"1"_s)
                << l["ELEVE"].toStdString() << f;
        }
    const TLigneGym tc = ligne(EQUIPES, u"NOMC PC"_s);
    EXPECT_EQ(tc["NOTE_SAUT_C"], u"0"_s);
    EXPECT_EQ(tc["NOTE_SOL_C"], u"1"_s);
    EXPECT_FALSE(tc.gras.contains(u"NOTE_SAUT"_s));
    EXPECT_TRUE(tc.gras.contains(u"NOTE_SOL"_s));
    const TLigneGym td = ligne(EQUIPES, u"NOMD PD"_s);
    EXPECT_EQ(td["NOTE_SOL_C"], u"0"_s) << "the fourth floor score does not count";

    const QString text = pdfText();
    EXPECT_TRUE(text.contains(u"CONCOURS GENERAL - BENJAMINES"_s));
    EXPECT_TRUE(text.contains(u"EQUIPES - BENJAMINES"_s));
    EXPECT_TRUE(text.contains(u"ABD"_s));
    // the automatic team reads as its association's first team, not as a code
    EXPECT_TRUE(text.contains(u"ASA - Équipe 1"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"ASA_A1"_s));
}

TEST_F(GymnastiquePrintsTest, AMixedTeamRowShowsEveryApparatusItsTotalCountsAndAddsUp)
{
    kind(cs_GymnastiquePromotionelMixte);
    // The call differs from the first test's by its two numbers. The expected total below counts
    // three scores on each apparatus out of the four members.
    equipes("AUTO", 3, 4);
    // floor, vault, mini-trampoline and one high bar; the team counts three scores of each
    const TAgre g[] = {{"BF1", 1782, 1863, 1377, 0},
                       {"BG1", 1679, 1760, 1274, 1500},
                       {"MF1", 1772, 1853, 1367, 0},
                       {"MG1", 1267, 1348, 1862, 0}};
    for (const auto &x : g) {
        const QString numec = QLatin1String(x.numec);
        for (const auto &[agre, n] : {std::pair{u"SOL"_s, x.sol},
                                      {u"SAUT"_s, x.saut},
                                      {u"MINI TRAMPOLINE"_s, x.trampo},
                                      {u"BARRE FIXE"_s, x.fixe}}) {
            // No entry is made for a 0, so the printed row has to show a dash for that apparatus
            // by itself.
            if (n == 0)
                continue;
            // The competition name ends with the gender letter, so BF1 and MF1 go into "Mixte F"
            // while BG1 and MG1 go into "Mixte G". Members of one team thus come from different
            // competitions.
            rInscription &r = note(numec, u"Mixte "_s + numec.mid(1, 1), agre, n);
            r.eleve.genre.libelle_court = numec.mid(1, 1);
            // note() must already have given the pupil a first category, since the index is not
            // checked.
            r.eleve.categories.defaults[0].libelle = numec.left(1);
        }
    }
    const auto r = calcul<TRgGymnastiquePromoMixteResultats>();
    ASSERT_TRUE(dm.prepareResultats(*r, false));
    // the team total the rule counts: the three best of each apparatus
    int total = 0;
    // Recomputes the team total from the raw scores, without using the rule: floor 5233, vault
    // 5476, mini-trampoline 4606 and high bar 1500 (one score and two zeros) make 16815, printed
    // as 168.15.
    for (int TAgre::*a : {&TAgre::sol, &TAgre::saut, &TAgre::trampo, &TAgre::fixe}) {
        std::vector<int> v;
        for (const auto &x : g)
            v.push_back(x.*a);
        std::sort(v.begin(), v.end(), std::greater<>());
        // The descending sort puts the best three first. Each vector has one value per gymnast, so
        // there are four and index 2 exists.
        total += v[0] + v[1] + v[2];
    }
    const QString text = pdfText(u"mixte"_s);
    EXPECT_TRUE(text.contains(u"Total : "_s + gymnastiqueFormatPerformance(total, {}))) << text.toStdString();
    EXPECT_TRUE(text.contains(u"ASA - Équipe 1"_s));
    // each member's row: his total, then floor, vault, high bar, parallel bars and mini-trampoline
    for (const auto &x : g) {
        const QString numec = QLatin1String(x.numec);
        // Keeps what follows the pupil's name up to the end of that line, so a number printed
        // elsewhere on the page cannot satisfy the check.
        const QString line = text.section(u"NOM"_s + numec + u" P"_s + numec, 1, 1).section(u'\n', 0, 0);
        const QStringList mots = line.split(u' ', Qt::SkipEmptyParts);
        // Only the last six words are compared, because the association's name before them can be
        // of any number of words. For BG1 they are 62.13, 16.79, 17.60, 15.00, a dash and 12.74.
        const QStringList valeurs = mots.mid(mots.size() - 6);
        const auto lu = [](int n) { return n == 0 ? u"-"_s : gymnastiqueFormatPerformance(n, {}); };
        EXPECT_EQ(valeurs, (QStringList{lu(x.sol + x.saut + x.trampo + x.fixe), lu(x.sol), lu(x.saut), lu(x.fixe),
                                        u"-"_s, lu(x.trampo)}))
            << line.toStdString();
    }
    // the scores in bold are those the total counts
    int gras = 0;
    for (const TLigneGym &l : dm.lignesDe(u"gymnastique_promo_mixte_resultats_equipes.fr3"_s))
        for (const QString &f : l.gras)
            gras += int(std::lround(l.champs.value(f).toDouble() * 100));
    EXPECT_EQ(gras, total);
}

TEST_F(GymnastiquePrintsTest, ThePressNamesTheFinalItListsAndReadsTheTeams)
{
    kind(cs_GymnastiqueEliteHomme);
    equipes("AUTO", 3, 4);
    // The final reverses the qualification. G1 leads the vault with 14.99 but is third in the
    // final, while G3 qualifies third and wins with 17.03, so the two rankings cannot be confused.
    for (int i = 1; i <= 3; ++i) {
        rInscription &saut = note(u"G%1"_s.arg(i), u"BG"_s, u"SAUT"_s, 1500 - i);
        saut.tours.serie.place = i;
        saut.tours.finale.place = 4 - i;
        saut.tours.finale.performance = 1700 + i;
        // The floor gets qualification places only. All writes through the saut reference are done
        // before this second note() call, so nothing depends on that reference staying valid.
        note(u"G%1"_s.arg(i), u"BG"_s, u"SOL"_s, 1200 + i).tours.serie.place = 4 - i;
    }
    TPresse presse;
    calcul<TRgGymnastiqueEliteHommeResultats>()->preparePrintPresse(presse);
    TDataModulePresse press;
    ASSERT_TRUE(press.prepare(presse));
    const QString text = pdfText(press.report, u"presse"_s);
    // the vault's block lists its final, and says so; the floor its qualification
    const QString saut = text.section(u"SAUT - Finale"_s, 1, 1).section(u"SOL"_s, 0, 0);
    EXPECT_TRUE(saut.contains(u"17.03"_s)) << text.toStdString();
    EXPECT_FALSE(saut.contains(u"14.99"_s));
    EXPECT_FALSE(text.contains(u"SOL - Finale"_s));
    EXPECT_TRUE(text.contains(u"ASA - Équipe 1"_s));
}

// The same preparation with grouping switched on and teams switched off. The sigle becomes the
// group's key, and the header's text joins the sigle and the full name.
TEST_F(GymnastiquePrintsTest, GroupingByAssociationShowsItsHeaderAndKeysTheRows)
{
    kind(cs_GymnastiqueEliteHomme);
    equipes("NONE");
    association(note(u"A"_s, u"BG"_s, u"SOL"_s, 1300), u"AS1"_s, u"ASA"_s);
    association(note(u"B"_s, u"BG"_s, u"SOL"_s, 1200), u"AS2"_s, u"ASB"_s);
    const auto r = calcul<TRgGymnastiqueEliteHommeResultats>();
    ASSERT_TRUE(dm.prepareResultats(*r, true));
    // no team: only the all-around pages
    EXPECT_EQ(dm.modeles(), (QStringList{u"gymnastique_elite_homme_resultats_concours.fr3"_s}));
    EXPECT_TRUE(dm.groupHeaderAssosVisible);
    const TLigneGym a = ligne(u"gymnastique_elite_homme_resultats_concours.fr3"_s, u"NOMA PA"_s);
    EXPECT_EQ(std::tuple(a["GROUP_X"], a["GROUP"]), std::tuple(u"ASA"_s, u"ASA - Association ASA"_s));
    EXPECT_EQ(a["CONCOURS"], u"CONCOURS GENERAL - BENJAMINS"_s);
    // Only the floor was scored, yet the row must carry the fields of the boys' other apparatus,
    // which this template has and the girls' one does not need.
    EXPECT_TRUE(a.champs.contains(u"NOTE_FIXES"_s) && a.champs.contains(u"NOTE_PARAL"_s));
}

TEST_F(GymnastiquePrintsTest, ThePromotionalPartsOfEachChampionship)
{
    const QString concours = u"gymnastique_promo_%1_resultats_concours.fr3"_s;
    // The trailing underscore keeps this local from hiding the fixture's equipes() function, which
    // is called just below.
    const QString equipes_ = u"gymnastique_promo_%1_resultats_equipes.fr3"_s;
    // upper-secondary: boys then girls all-around, one "LYCÉE" team list
    kind(cs_GymnastiquePromotionelLycee);
    equipes("AUTO");
    note(u"G1"_s, u"CG"_s, u"SOL"_s, 1300);
    note(u"G2"_s, u"CG"_s, u"SOL"_s, 1250);
    note(u"F1"_s, u"CF"_s, u"SOL"_s, 1200);
    note(u"J1"_s, u"JF"_s, u"SOL"_s, 1100);
    {
        const auto r = calcul<TRgGymnastiquePromoHFResultats>();
        ASSERT_TRUE(dm.prepareResultats(*r, false));
    }
    // The letter put into the pattern selects the part: g for boys, f for girls, l for the teams.
    // The order of the list is the order of the printed parts.
    EXPECT_EQ(dm.modeles(), (QStringList{concours.arg(u"g"_s), concours.arg(u"f"_s), equipes_.arg(u"l"_s)}));
    EXPECT_EQ(dm.lignesDe(concours.arg(u"g"_s)).size(), 2u);
    EXPECT_FALSE(dm.lignesDe(equipes_.arg(u"l"_s)).empty());
    const TLigneGym f = ligne(concours.arg(u"f"_s), u"NOMF1 PF1"_s);
    EXPECT_EQ(f["CONCOURS"], u"CONCOURS GENERAL - CADETTES /  JUNIORES"_s);
    // F1 is a cadette and J1 a junior, yet both fall under one heading. The double space belongs
    // to the row's text and has to be kept in these comparisons.
    EXPECT_EQ(ligne(concours.arg(u"f"_s), u"NOMJ1 PJ1"_s)["CONCOURS_X"], u"3_CADETTES /  JUNIORES"_s);
    for (const TLigneGym &l : dm.lignesDe(equipes_.arg(u"l"_s)))
        EXPECT_EQ(l["CONCOURS"], u"EQUIPES - LYCÉE"_s);
    EXPECT_TRUE(pdfText(u"lycee"_s).contains(u"EQUIPES - LYCÉE"_s));

    // a missing girls' template leaves out that part only, with the pattern in its message
    dm.lignes.clear();
    removeTemplate(concours.arg(u"f"_s));
    {
        const auto r = calcul<TRgGymnastiquePromoHFResultats>();
        // Still true: a part whose template cannot be loaded is reported in a message, while the
        // boys and the teams are prepared.
        ASSERT_TRUE(dm.prepareResultats(*r, false));
    }
    EXPECT_EQ(dm.modeles(), (QStringList{concours.arg(u"g"_s), equipes_.arg(u"l"_s)}));
    EXPECT_EQ(dialogs.messages,
              (QStringList{u"Impossible de charger le rapport d'impression.\r\n"
                           "gymnastique_promo_<genre>_resultats_concours.fr3\r\nOpération annulée"_s}));
}

// A category running onto a second sheet: every sheet that holds its rows is headed by the category and the column
// names, its last row never stands alone there, and each association is named whole.
TEST_F(GymnastiquePrintsTest, EverySheetOfACategoryIsHeadedAndNoRowStandsAlone)
{
    kind(cs_GymnastiquePromotionelLycee);
    equipes("NONE");
    const int n = 13;
    for (int i = 1; i <= n; ++i) {
        // The scores run from 18.90 down to 17.70 with no ties. The two-digit numbering gives
        // names of equal length, G01 to G13.
        rInscription &r = note(u"G%1"_s.arg(i, 2, 10, QLatin1Char('0')), u"CG"_s, u"SOL"_s, 1900 - 10 * i);
        r.eleve.association.sigle = u"AS EZ"_s;
        r.eleve.association.nom = u"Association sportive Émile-Zola"_s;
        r.eleve.association.ville = u"Saint-Jacques-de-la-Lande"_s;
    }
    {
        const auto r = calcul<TRgGymnastiquePromoHFResultats>();
        ASSERT_TRUE(dm.prepareResultats(*r, false));
    }
    const auto lignes = dm.lignesDe(u"gymnastique_promo_g_resultats_concours.fr3"_s);
    ASSERT_EQ(lignes.size(), size_t(n));
    EXPECT_EQ(lignes[0]["ASSOCIATION"], u"Association sportive Émile-Zola"_s);
    EXPECT_EQ(lignes[0]["ASSOCIATION_VILLE"], u"Saint-Jacques-de-la-Lande"_s);

    // pdftotext ends each page with a form feed. Skipping empty parts drops the empty piece after
    // the last one.
    const QStringList pages = pdfText(u"categorie"_s).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // A printed row is a place followed by the pupil's name at the start of a line. The multiline
    // option makes the caret match at each line rather than only at the start of the page.
    static const QRegularExpression rangee(u"^ *\\d+ +NOMG\\d+"_s, QRegularExpression::MultilineOption);
    int vues = 0, feuilles = 0;
    for (const QString &page : pages) {
        const int ici = int(page.count(rangee));
        if (ici == 0)
            continue;
        ++feuilles;
        vues += ici;
        EXPECT_TRUE(page.contains(u"CONCOURS GENERAL - CADETS"_s)) << page.toStdString();
        for (const QString &colonne : {u"Place"_s, u"Elève"_s, u"Association"_s, u"Total"_s})
            EXPECT_TRUE(page.contains(colonne)) << colonne.toStdString() << "\n" << page.toStdString();
        EXPECT_GE(ici, 2) << page.toStdString();
        EXPECT_TRUE(page.contains(u"Émile-Zola"_s)) << page.toStdString();
    }
    // The rows counted over the sheets must add up to the thirteen entered, so a row lost or
    // repeated at the page break is caught.
    EXPECT_EQ(vues, n);
    EXPECT_EQ(feuilles, 2); // more rows than a sheet holds
}

TEST_F(GymnastiquePrintsTest, EntrySheetsOnePerGroupInOrderOfPassage)
{
    kind(cs_GymnastiqueElite);
    // Enters a girl on the floor without a score, which is the state of things when judges' sheets
    // are printed. Group 0 and order 0 both mean not assigned.
    const auto entree = [&](const char *numec, int groupe, int ordre, int etat) {
        rInscription &r = note(QLatin1String(numec), u"BF"_s, u"SOL"_s, 0, etat);
        r.tours.serie.serie = groupe;
        r.tours.serie.ordre_de_passage = ordre;
        return &r;
    };
    entree("A2", 1, 2, 0);
    entree("A0", 1, 0, 0);
    entree("A1", 1, 1, 0);
    entree("B1", 2, 1, 0);
    entree("X", 1, 3, ETAT_NON_PARTANT);
    entree("O4", 0, 4, 0); // an order without group
    note(u"V1"_s, u"BF"_s, u"SAUT"_s, 0);
    // Empty identifiers stand for all competitions and all events. Seven entries give six rows,
    // because X is marked as not starting.
    dm.printFeuilleDeSaisie(*m.l, EMPTY_INT_ID, EMPTY_INT_ID, TOUR_SERIE, EMPTY_INT_ID, 0);
    QStringList passages;
    for (const TLigneGym &l : dm.lignes)
        passages << l["COMPET_X"].right(1) + u" "_s + l["PASSAGE"] + u" "_s + l["ELEVE"];
    // the vault has no group: its own sheet; what is not assigned is left blank, no placeholder
    ASSERT_EQ(dm.lignes.size(), 6u);
    EXPECT_TRUE(passages.contains(u"-  NOMV1 PV1"_s));
    // The vault's row is checked apart and then removed, so that the exact order below concerns
    // the floor alone.
    passages.removeAll(u"-  NOMV1 PV1"_s);
    EXPECT_EQ(passages, (QStringList{u"- 4 NOMO4 PO4"_s, u"A A / 1 NOMA1 PA1"_s, u"A A / 2 NOMA2 PA2"_s,
                                     u"A A NOMA0 PA0"_s, u"B B / 1 NOMB1 PB1"_s}));
    const QString text = pdfText(u"feuilles"_s);
    EXPECT_TRUE(QString(text).remove(u' ').contains(u"A/2NOMA2"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Aucun"_s)) << text.toStdString();
    EXPECT_EQ(ligne(u"gymnastique_feuilles_saisie.fr3"_s, u"NOMA1 PA1"_s)["COMPET"],
              u"Compétition BF - SOL - Qualification"_s);
    // The missing order gets a large key, which places A0 after the numbered gymnasts of her group
    // instead of before them.
    EXPECT_EQ(ligne(u"gymnastique_feuilles_saisie.fr3"_s, u"NOMA0 PA0"_s)["PASSAGE_X"], u"99999"_s);

    // one competition and event
    dm.lignes.clear();
    dm.printFeuilleDeSaisie(*m.l, 1, 2, TOUR_SERIE, EMPTY_INT_ID, 0);
    // The floor keeps its five rows: A0, A1, A2, B1 and O4.
    EXPECT_EQ(dm.lignes.size(), 5u);

    // the final of a competition without one lists nobody: said, no blank sheet shown
    dm.lignes.clear();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    dm.printFeuilleDeSaisie(*m.l, 1, 2, TOUR_FINALE, 5, 0);
    EXPECT_TRUE(dm.lignes.empty());
    EXPECT_EQ(dialogs.messages, QStringList{REPORT_NOTHING_TO_PRINT_MESSAGE});
}

TEST_F(GymnastiquePrintsTest, ThePerformanceListGivesAQualificationAndAFinalRow)
{
    kind(cs_GymnastiqueElite);
    rInscription &a = note(u"A"_s, u"BF"_s, u"SOL"_s, 1350);
    a.tours.serie.place = 1;
    a.tours.serie.qualifie = 1;
    a.tours.finale.etat = PARTICIPANT_ETAT_FORFAIT;
    // A place is stored on purpose beside the forfeit. The final's row must print the state in
    // place of the mark and leave the place blank.
    a.tours.finale.place = 2;
    rInscription &b = note(u"B"_s, u"BF"_s, u"SOL"_s, 1200);
    b.tours.serie.place = 2;
    association(b, u"AS9"_s, u"ASA"_s); // same sigle, another association
    note(u"C"_s, u"BF"_s, u"SOL"_s, 0);
    dm.printPerformances(*m.l, EMPTY_INT_ID, EMPTY_INT_ID, true);

    ASSERT_EQ(dm.lignes.size(), 3u) << "no row for an entry without score or state";
    QHash<QString, TLigneGym> par;
    // Indexed by pupil and round, so the checks below do not depend on the order of the rows.
    for (const TLigneGym &l : dm.lignes)
        par.insert(l["ELEVE"] + u" "_s + l["TOUR"], l);
    const TLigneGym serie = par.value(u"NOMA PA SERIE"_s);
    EXPECT_EQ(std::tuple(serie["NOTE"], serie["PLACE"], serie["QUALIF"], serie["TOUR_X"]),
              std::tuple(u"13.50"_s, u"1."_s, u"Q"_s, u"0"_s));
    const TLigneGym finale = par.value(u"NOMA PA FINALE"_s);
    EXPECT_EQ(std::tuple(finale["NOTE"], finale["PLACE"], finale["ETAT"], finale["TOUR_X"]),
              std::tuple(u"Forfait"_s, QString(), u"FO"_s, u"1"_s));
    // The key joins the sigle and the association's code. With the sigle alone, AS1 and AS9 would
    // fall into one group.
    EXPECT_EQ(serie["ASSOS_X"], u"ASA|AS1"_s);
    EXPECT_EQ(par.value(u"NOMB PB SERIE"_s)["ASSOS_X"], u"ASA|AS9"_s);
    EXPECT_TRUE(dm.groupHeaderAssosVisible);
    EXPECT_TRUE(pdfText(u"performances"_s).contains(u"Forfait"_s));
}

} // namespace

// A small climbing event as a team manager reads it: each climber's route,
// speed runs (typed as times are written) and boulder typed in the entry
// window, the points and ranks worked out here by hand from the federation's
// tables (two rope teams tied overall), and compared with the window's rows and
// with the results print as pdftotext reads it.

#include "model/uSportHooks.h"
#include "platform/widgets/VirtualTrees.h"
#include "printing/dmPresse.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uPresse.h"
#include "sports/climbing/dmEscalade.h"
#include "sports/climbing/fEscaladeDisciplines.h"
#include "sports/climbing/fEscaladeInput.h"
#include "sports/climbing/frEscaladePerformances.h"
#include "sports/climbing/rules/rgEscaladeInscriptionsHooks.h"
#include "sports/climbing/rules/rgEscaladeSaisie.h"
#include "sports/climbing/rules/uEscaladeResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/PdfText.h"
#include "support/PrintSteps.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A climber as typed: the route's score, the two speed runs as written, the
// boulder's attempts (section 1, section 2, top).
struct TGrimpeurTape {
    const char *numec;
    const char *voie;
    const char *run1, *run2;
    const char *bloc;
    // what the test reads from them
    int score, meilleur, s1, s2, top;
};

const TGrimpeurTape GRIMPEURS[] = {
    {"A1", "20", "9.13", "9\"80", "111", 20, 913, 1, 1, 1}, {"A2", "15", "11:50", "", "112", 15, 1150, 1, 1, 2},
    {"B1", "25", "9,5", "1000", "112", 25, 950, 1, 1, 2},   {"B2", "25", "12\"", "12.5", "111", 25, 1200, 1, 1, 1},
    {"C1", "30", "10.2", "", "113", 30, 1020, 1, 1, 3},     {"C2", "25", "1234", "", "113", 25, 1234, 1, 1, 3},
    {"D1", "40", "11.00", "", "12", 40, 1100, 1, 2, 0},     {"D2", "30", "13\"00", "", "1/1/5", 30, 1300, 1, 1, 5},
};
const char *const CORDEES[] = {"Alpha", "Bravo", "Charlie", "Delta"};

// The federation's tables.
int pointsBloc(int s1, int s2, int top)
{
    const auto p = [](int a, int max, int base) { return a >= 1 && a <= max ? base - 5 * a : 0; };
    return std::max({p(s1, 6, 35), p(s2, 12, 65), p(top, 20, 105)});
}
int pointsVitesse(int rang)
{
    if (rang <= 5)
        return 210 - 10 * rang;
    if (rang <= 10)
        return 185 - 5 * rang;
    if (rang <= 15)
        return 155 - 2 * rang;
    return std::max(140 - rang, 0);
}
// A place among values, equal values sharing it (1, 1, 3).
template <class T, class Better> int rangParmi(const std::vector<T> &valeurs, const T &v, Better mieux)
{
    return 1 + int(std::count_if(valeurs.begin(), valeurs.end(), [&](const T &o) { return mieux(o, v); }));
}

class EscaladeChampionnatTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TFormEscaladeInput> form;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        // the entries read their climbing texts as the program does
        registerEscaladeRules(sportHooks());
        championnat(cs_Escalade);
        epreuve(1, QStringLiteral("Benjamins"), 1, QStringLiteral("Combiné"));
        paire(1, 1, CAT_B, GENRE_G);
        installShippedReports();
        for (auto [key, value] : {std::pair{"ESCALADE_DIFFICULTE", 1},
                                  {"ESCALADE_VITESSE", 1},
                                  {"ESCALADE_BLOC", 1},
                                  {"ESCALADE_NB_VOIES", 1},
                                  {"ESCALADE_NB_BLOCS", 1}})
            TEpreuvesParametres::updateParametre(S, 1, 1, QLatin1String(key), value);
        for (int c = 0; c < 4; ++c) {
            const int equipe =
                insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QLatin1String(CORDEES[c]), S, CHAMPIONNAT, 1, 1);
            ASSERT_GT(equipe, 0);
            for (int g = 0; g < 2; ++g) {
                const QString numec = QLatin1String(GRIMPEURS[2 * c + g].numec);
                eleve(numec, QStringLiteral("NOM") + numec, QStringLiteral("Prénom"), GENRE_G);
                inscrire(numec, 1, 1, 1, equipe);
            }
        }
        form = TFormBase::createForm<TFormEscaladeInput>();
        form->show();
        form->selectGroupe(1, QStringLiteral("Benjamins"), 1, QStringLiteral("Combiné"), 1);
    }
    void TearDown() override
    {
        closePrintPreviews();
        form.reset();
        sportHooks().clear();
        TInscriptionsTest::TearDown();
    }
    PVirtualNode cordee(const QString &nom) const
    {
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            if (TVirtualStringTree::GetNodeData<recCordeeInput>(n)->cordee.nom == nom)
                return n;
        ADD_FAILURE() << qPrintable(nom);
        return nullptr;
    }
    // Clicks a climber's cell of the performance grid (column 0 or 2), types and presses Enter.
    void taper(int ligne, int colonne, const QString &texte)
    {
        TVirtualStringTree *grille = form->framePerformances->vstListe;
        PVirtualNode n = grille->GetFirst();
        for (int i = 0; i < ligne; ++i)
            n = grille->GetNext(n);
        grille->CancelEditNode();
        grille->OnNodeClick(grille, n, colonne);
        ASSERT_TRUE(grille->IsEditing()) << ligne << " " << colonne;
        QLineEdit *box = nullptr;
        for (QLineEdit *e : grille->viewport()->findChildren<QLineEdit *>())
            if (!e->isHidden())
                box = e;
        ASSERT_TRUE(box);
        box->setText(texte);
        QTest::keyClick(box, Qt::Key_Return);
        grille->CancelEditNode();
    }
    // The grid of each rope team: route 1, speed runs 1 and 2, boulder 1.
    void taperTout()
    {
        for (int c = 0; c < 4; ++c) {
            form->vstListe->SetFocusedNode(cordee(QLatin1String(CORDEES[c])));
            for (int g = 0; g < 2; ++g) {
                const TGrimpeurTape &t = GRIMPEURS[2 * c + g];
                const int colonne = g == 0 ? COL_G1 : COL_G2;
                taper(0, colonne, QLatin1String(t.voie));
                taper(1, colonne, QString::fromUtf8(t.run1));
                if (*t.run2)
                    taper(2, colonne, QString::fromUtf8(t.run2));
                taper(3, colonne, QString::fromUtf8(t.bloc));
            }
        }
        form->vstListe->SetFocusedNode(nullptr);
    }
    struct TCordeeCalculee {
        QString nom;
        int bloc = 0, voie = 0, vitesse = 0, total = 0, rang = 0;
        int temps = 0; // its climbers' best runs added, in hundredths
        int rangBloc = 0, rangVoie = 0, rangVitesse = 0;
    };
    // Each rope team's place in the window.
    void placesDeLaFenetre(const std::vector<TCordeeCalculee> &cordees)
    {
        for (const TCordeeCalculee &k : cordees) {
            const recCordeeInput &r = *TVirtualStringTree::GetNodeData<recCordeeInput>(cordee(k.nom));
            EXPECT_EQ(form->cellText(r, COL_PLACE), QString::number(k.rang)) << qPrintable(k.nom);
        }
    }
    // The results print of the combined event, as pdftotext reads it: each rope team's rank beside its name, then
    // its boulder, lead, speed and total points on the row's own line below. Answers its lines.
    QStringList imprimerCombine(const std::vector<TCordeeCalculee> &cordees)
    {
        ModalScript script({scope(pi_courante),
                            [](QWidget *w) { modalWindow<TFormEscaladeBoxCheck>(w)->btnSelectionner->click(); },
                            layout(mi_Global)});
        form->imprimerResultats();
        EXPECT_EQ(script.remaining(), 0);
        if (!form->dataModule) {
            ADD_FAILURE() << "nothing printed";
            return {};
        }
        const QStringList lignes =
            pdfLines(pdfTextOf(form->dataModule->report.preparedPages(), QStringLiteral("escalade")));
        const qsizetype combine = lignes.indexOf(QStringLiteral("Résultats - Combiné"));
        EXPECT_GE(combine, 0) << lignes.join(QLatin1Char('\n')).toStdString();
        static const QRegularExpression points(QStringLiteral("^\\d+ \\d+ \\d+ \\d+$"));
        for (const TCordeeCalculee &k : cordees) {
            const qsizetype at = lignes.indexOf(QStringLiteral("%1 %2").arg(k.rang).arg(k.nom), combine);
            if (at < 0) {
                ADD_FAILURE() << qPrintable(k.nom) << "\n" << lignes.mid(combine).join(QLatin1Char('\n')).toStdString();
                continue;
            }
            const auto ligne = std::find_if(lignes.begin() + at, lignes.end(),
                                            [](const QString &l) { return points.match(l).hasMatch(); });
            if (ligne == lignes.end()) {
                ADD_FAILURE() << qPrintable(k.nom);
                continue;
            }
            EXPECT_EQ(*ligne, QStringLiteral("%1 %2 %3 %4").arg(k.bloc).arg(k.voie).arg(k.vitesse).arg(k.total))
                << qPrintable(k.nom);
        }
        return lignes;
    }
    // By hand: a climber's speed points from the rank of the best run among every climber; a rope team adds its
    // climbers' points in each discipline and ranks on the total, equal totals sharing the place; in speed alone it
    // ranks on its climbers' best runs added.
    static std::vector<TCordeeCalculee> calculer()
    {
        std::vector<int> meilleurs;
        for (const TGrimpeurTape &t : GRIMPEURS)
            meilleurs.push_back(t.meilleur);
        std::vector<TCordeeCalculee> cordees;
        for (int c = 0; c < 4; ++c) {
            TCordeeCalculee k{QLatin1String(CORDEES[c])};
            for (int g = 0; g < 2; ++g) {
                const TGrimpeurTape &t = GRIMPEURS[2 * c + g];
                k.bloc += pointsBloc(t.s1, t.s2, t.top);
                k.voie += t.score;
                k.vitesse += pointsVitesse(rangParmi(meilleurs, t.meilleur, std::less<int>()));
                k.temps += t.meilleur; // under a minute the clock digits are the hundredths
            }
            k.total = k.bloc + k.voie + k.vitesse;
            cordees.push_back(k);
        }
        const auto rangs = [&](int TCordeeCalculee::*valeur, int TCordeeCalculee::*rang, bool plusGrand) {
            std::vector<int> v;
            for (const TCordeeCalculee &k : cordees)
                v.push_back(k.*valeur);
            for (TCordeeCalculee &k : cordees)
                k.*rang = plusGrand ? rangParmi(v, k.*valeur, std::greater<int>())
                                    : rangParmi(v, k.*valeur, std::less<int>());
        };
        rangs(&TCordeeCalculee::total, &TCordeeCalculee::rang, true);
        rangs(&TCordeeCalculee::bloc, &TCordeeCalculee::rangBloc, true);
        rangs(&TCordeeCalculee::voie, &TCordeeCalculee::rangVoie, true);
        rangs(&TCordeeCalculee::temps, &TCordeeCalculee::rangVitesse, false);
        return cordees;
    }
};

TEST_F(EscaladeChampionnatTest, TypedPerformancesGiveThePointsAndRanksThePrintShows)
{
    ASSERT_TRUE(dialogs.messages.isEmpty());
    taperTout();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    const std::vector<TCordeeCalculee> cordees = calculer();
    // Alpha and Bravo: 590 points each, both first; Charlie third
    EXPECT_EQ(cordees[0].total, cordees[1].total);
    EXPECT_EQ(cordees[1].rang, 1);
    EXPECT_EQ(cordees[2].rang, 3);

    placesDeLaFenetre(cordees);
    const QStringList lignes = imprimerCombine(cordees);
    const QString texte = lignes.join(QLatin1Char('\n'));
    // climbers without bib show none, never "0"
    EXPECT_TRUE(lignes.contains(QStringLiteral("NOMA1 Prénom"))) << texte.toStdString();
    // the speed part shows each run as it was read, never a cleared one
    EXPECT_TRUE(texte.contains(QStringLiteral("9\" 13"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("11\" 50"))) << texte.toStdString();
}

// The press rows of the combined event carry what decides their order: the total, and the ranks in lead, boulders
// and speed it is made of, as worked out by hand.
TEST_F(EscaladeChampionnatTest, ThePressRowsCarryTheTotalAndTheRanksThatMakeIt)
{
    taperTout();
    const std::vector<TCordeeCalculee> cordees = calculer();
    // the speed ranks are not the combined ones: the row needs its own
    EXPECT_TRUE(
        std::any_of(cordees.begin(), cordees.end(), [](const TCordeeCalculee &k) { return k.rangVitesse != k.rang; }));
    TPresse presse;
    presse.config.max_equipe = 10;
    presse_Preparer(presse, nullptr);
    TDataModulePresse module;
    ASSERT_TRUE(module.prepare(presse));
    const QStringList lignes = pdfLines(pdfTextOf(module.report.preparedPages(), QStringLiteral("presse")));
    for (const TCordeeCalculee &k : cordees) {
        const QString attendu = QStringLiteral("%1 pts (diff. %2, bloc %3, vitesse %4)")
                                    .arg(k.total)
                                    .arg(k.rangVoie)
                                    .arg(k.rangBloc)
                                    .arg(k.rangVitesse);
        const auto ligne = std::find_if(lignes.begin(), lignes.end(), [&](const QString &l) {
            return l.startsWith(QStringLiteral("%1 %2 ").arg(k.rang).arg(k.nom));
        });
        ASSERT_NE(ligne, lignes.end()) << qPrintable(k.nom) << "\n" << lignes.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(ligne->endsWith(attendu)) << ligne->toStdString() << "\n  attendu : " << attendu.toStdString();
    }
}

// Texts stored with more boulders and routes than the event runs (it runs one of each): a lowered count, an older
// file. The last rope team's boulders 2 to 5 and routes 2 to 5 would put it first; the ranks and the print take the
// first boulder and route only, as worked out by hand. A speed run corrected, then put back, leaves every stored value
// as it was: the climber's other values and his partner's text are not written again.
TEST_F(EscaladeChampionnatTest, ValuesBeyondTheEventsCountsAreNeitherCountedNorErased)
{
    const auto code = [](enumModeCordee mode, const char *texte, int i) {
        return *texte ? (*parseEscaladeSaisie(mode, QString::fromUtf8(texte)))[size_t(i)] : EMPTY_INT_ID;
    };
    for (int c = 0; c < 4; ++c)
        for (int g = 0; g < 2; ++g) {
            const TGrimpeurTape &t = GRIMPEURS[2 * c + g];
            const bool enPlus = c == 3; // Delta
            QString texte = QStringLiteral("B1:1|%1:2|%2:T|%3;").arg(t.s1).arg(t.s2).arg(t.top);
            for (int b = 2; b <= 5; ++b)
                texte += enPlus ? QStringLiteral("B%1:1|1:2|1:T|1;").arg(b)
                                : QStringLiteral("B%1:1|-9999:2|-9999:T|-9999;").arg(b);
            texte += QStringLiteral("V1|%1;").arg(t.score);
            for (int v = 2; v <= 5; ++v)
                texte += QStringLiteral("V%1|%2;").arg(v).arg(enPlus ? 90 : -9999);
            texte +=
                QStringLiteral("S11|%1;S21|%2;").arg(code(mcp_Vitesse, t.run1, 0)).arg(code(mcp_Vitesse, t.run2, 0));
            resultat(QLatin1String(t.numec), 1, 1, TYPE_RESULTAT_ESCALADE_PERFORMANCES, texte);
        }
    const auto stockees = [] {
        return queryRows(QStringLiteral("SELECT NUMEC_ELEVE, TYPE_RESULTAT, VALEUR_RESULTAT FROM RESULTATS "
                                        "ORDER BY NUMEC_ELEVE, TYPE_RESULTAT"));
    };
    const QStringList avant = stockees();
    form.reset();
    form = TFormBase::createForm<TFormEscaladeInput>();
    form->show();
    form->selectGroupe(1, QStringLiteral("Benjamins"), 1, QStringLiteral("Combiné"), 1);
    // the grid shows what the event runs: route 1, the speed runs, boulder 1
    form->vstListe->SetFocusedNode(cordee(QStringLiteral("Delta")));
    EXPECT_EQ(form->framePerformances->vstListe->TotalCount(), 4);

    const std::vector<TCordeeCalculee> cordees = calculer();
    EXPECT_EQ(cordees[3].rang, 4) << "Delta last on what the event runs";
    placesDeLaFenetre(cordees);

    // D1's first run (11"00) corrected, then put back: his and his partner's boulders and routes beyond the event's
    // stay
    form->vstListe->SetFocusedNode(cordee(QStringLiteral("Delta")));
    taper(1, COL_G1, QStringLiteral("11:01"));
    EXPECT_NE(stockees(), avant);
    taper(1, COL_G1, QStringLiteral("11:00"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stockees(), avant);
    form->vstListe->SetFocusedNode(nullptr);
    placesDeLaFenetre(cordees);

    // the combined results print: each rope team's boulder, lead, speed and total points, on what the event runs
    imprimerCombine(cordees);
}

} // namespace

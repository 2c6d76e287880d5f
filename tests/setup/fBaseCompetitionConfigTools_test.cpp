// The configuration tools windows, through a small subclass: bulk commands
// (cancelled, refused for every row, accepted for some) and the report of a
// swimming pair.

#include "core/aCompetitionsParametres.h"
#include "rules/uEpreuvesParametres.h"
#include "setup/fBaseCompetitionConfigTools.h"
#include "setup/fDefinirCouloirs.h"
#include "setup/fDefinirFinalistes.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "ui/fDisplayMemo.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Accepts the pairs whose competition is listed.
class TConfigTools : public TFormBaseCompetitionConfigTools {
public:
    // Empty at first, so every row is refused until a test lists some identifiers.
    QList<int> acceptees;
    bool canAffecteCompetitions(const rCompetition &row) override { return acceptees.contains(row.identifiant); }
    // Replaces the lane work with one line per call, so that the report shows which rounds were
    // asked for, and in which order.
    void Affections_initialise_couloirs(const rCompetition &, int nTour, QStringList &report, int, int, int) override
    {
        report << QStringLiteral("tour %1").arg(nTour);
    }
};

// The same two pairs, 1/11 and 2/12, are created in the database by meet() and shown in the list
// by rows(). The identifiers must stay the same in both, because the parameters are stored under
// them.
class ConfigToolsTest : public TInscriptionsTest {
protected:
    // Handed to the window by address: the test sees in it what a command loads or reloads.
    TEpreuvesParametres parametres;

    void meet(eChampionnatSports kind)
    {
        championnat(kind);
        epreuve(1, QStringLiteral("BF"), 11, QStringLiteral("50M"));
        epreuve(2, QStringLiteral("MG"), 12, QStringLiteral("80M"));
        parametres.initialiseCurrentChampionnat();
    }
    void rows(TVirtualStringTree *list)
    {
        for (auto [id, nom, epreuve, libelle] : {std::tuple{1, "BF", 11, "50M"}, std::tuple{2, "MG", 12, "80M"}}) {
            rCompetition r;
            r.identifiant = id;
            r.libelle = QLatin1String(nom);
            r.epreuve.id = epreuve;
            r.epreuve.value = QLatin1String(libelle);
            list->AddChild(nullptr, r);
        }
    }
    // Counts the rows of a key over all the pairs, so 1 also proves that the other pair received
    // nothing.
    int stored(const char *key)
    {
        return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM COMPETITIONS_PARAMETRES WHERE CLE = ?"),
                                           -1, {SqlStr(QLatin1String(key))});
    }
};

TEST_F(ConfigToolsTest, BulkCommandsWriteOnlyWhatIsValidatedAndAccepted)
{
    meet(cs_AthlePleinAir_BM);
    auto w = TFormBase::createForm<TConfigTools>();
    rows(w->vstListe);
    // An arbitrary mark, different from the tags passed below, to show whether a command reached
    // the point where it sets its own.
    w->TagAffecteCompetition = 7;
    {
        // The script has to exist before the command is called: the dialog is modal, and the call
        // does not return until something answers it.
        ModalScript script({[](QWidget *d) { modalWindow<TFormDefinirCouloirs>(d)->btnAnnuler->click(); }});
        w->DefinirLesInformationsDeCouloirs(w->vstListe, &parametres, 1);
    }
    EXPECT_EQ(stored("COULOIR_NOMBRE"), 0);
    // Cancelled, the command leaves the tag at 7 instead of setting the 1 it was given.
    EXPECT_EQ(w->TagAffecteCompetition, 7);

    // every row refused: nothing written, the parameters reloaded all the same
    parametres.getCompetition(1, 11);
    // The lookup above put one pair in memory. Without it, the count of 0 expected after the
    // command would prove no reload.
    ASSERT_EQ(parametres.count(), 1);
    {
        ModalScript script({[](QWidget *d) { modalWindow<TFormDefinirFinalistes>(d)->btnValider->click(); }});
        w->DefinirLeNombreDeQualifisEnFinales(w->vstListe, &parametres, 2);
    }
    EXPECT_EQ(stored("QUALIFIES_DEMI"), 0);
    EXPECT_EQ(parametres.count(), 0);
    // The tag takes the command's last argument once the dialog is validated, even though each row
    // was then refused.
    EXPECT_EQ(w->TagAffecteCompetition, 2);

    // the qualifiers validated unchanged in athletics: 8 and 8, for the accepted pair only
    w->acceptees = {2};
    {
        ModalScript script({[](QWidget *d) { modalWindow<TFormDefinirFinalistes>(d)->btnValider->click(); }});
        w->DefinirLeNombreDeQualifisEnFinales(w->vstListe, &parametres, 3);
    }
    EXPECT_EQ(getIntCompetitionParametre(S, 2, 12, QStringLiteral("QUALIFIES_DEMI")), 8);
    EXPECT_EQ(getIntCompetitionParametre(S, 2, 12, QStringLiteral("QUALIFIES_FINALE")), 8);
    // One row in the whole table: pair 1/11, still refused, got none.
    EXPECT_EQ(stored("QUALIFIES_FINALE"), 1);

    // No dialog here, the values come as arguments: mode 2 is stored for the accepted pair, and no
    // distribution row is written with it.
    w->AffecteCompetitionsAffectationsWith(w->vstListe, &parametres, 2, 1, 1, false);
    EXPECT_EQ(getIntCompetitionParametre(S, 2, 12, QStringLiteral("AFFECTATION_MODE")), 2);
    EXPECT_EQ(stored("AFFECTATION_REPARTITION"), 0);
    EXPECT_EQ(parametres.getParametres(2, 12).affectations.decroissant, true);
    EXPECT_EQ(w->TagAffecteCompetition, 3); // the writers leave it
}

TEST_F(ConfigToolsTest, ReportOfASwimmingPair)
{
    championnat(cs_NatationPromotionnel);
    epreuve(1, QStringLiteral("50 m nage libre"), 11, QStringLiteral("Benjamines"));
    parametres.initialiseCurrentChampionnat();
    TEpreuvesParametres::updateParametre(S, 1, 11, QStringLiteral("QUALIFIES_DEMI"), 6);
    TEpreuvesParametres::updateParametre(S, 1, 11, QStringLiteral("QUALIFIES_FINALE"), 4);
    // The two updates above go straight to the database, so the object has to be loaded again
    // before the report can show 6 and 4.
    parametres.initialiseCurrentChampionnat();
    auto w = TFormBase::createForm<TConfigTools>();
    rCompetition r;
    r.identifiant = 1;
    r.libelle = QStringLiteral("50 m nage libre");
    r.epreuve.id = 11;
    r.epreuve.value = QStringLiteral("Benjamines");
    QStringList report;
    w->addAffectationsReport(r, &parametres, report);
    // Stops the test here if the report is too short, since the lines below index it directly.
    ASSERT_GE(report.count(), 5);
    EXPECT_EQ(report[0], QStringLiteral("50 m nage libre / Benjamines") + QString(52, QLatin1Char('*')));
    // In swimming the semi-final qualifiers (6) are worded as final B and the finalists (4) as
    // final A.
    EXPECT_EQ(report[1], "finalistes : finale B : 6, finale A : 4");
    EXPECT_TRUE(report[2].startsWith(QStringLiteral("affectations : ")));
    EXPECT_FALSE(report[2].contains(QStringLiteral("répartition")));
    EXPECT_TRUE(report[3].startsWith(QStringLiteral("lignes : (nb) : ")));
    EXPECT_TRUE(report[3].contains(QStringLiteral(", (premiere) : ")));
    // These lines come from the subclass's override: round 1 first, then round 3, and round 2
    // last.
    EXPECT_EQ(report.mid(4, 3), (QStringList{"tour 1", "tour 3", "tour 2"}));
    // An empty line closes the pair's report.
    EXPECT_EQ(report.last(), QString());

    // the whole list in the viewer, saved under "affectations"
    w->vstListe->AddChild(nullptr, r);
    ModalScript script({[](QWidget *d) {
        auto *memo = modalWindow<TFormDisplayMemo>(d);
        EXPECT_TRUE(memo->proposedSaveFileName().contains(QStringLiteral("affectations")));
        EXPECT_EQ(memo->currentLines().value(1), "finalistes : finale B : 6, finale A : 4");
        memo->setModalResult(mrCancel);
    }});
    w->Affections(w->vstListe, &parametres);
    // Proves that the viewer did open; otherwise the checks inside the script would have been
    // skipped without a failure.
    EXPECT_EQ(script.remaining(), 0);
}

} // namespace

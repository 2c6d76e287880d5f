// The configuration tools windows, through a small subclass: bulk commands
// (cancelled, refused for every row, accepted for some), the report of a
// swimming pair, the athletics tool menu in an indoor triathlon, and the
// athletics event window (caption, lock, line races, value display).

#include "core/aCompetitionsParametres.h"
#include "rules/uEpreuvesParametres.h"
#include "setup/fAthleCompetitionConfigTools.h"
#include "setup/fAthlePleinAirConfigurationCompet.h"
#include "setup/fDefinirCouloirs.h"
#include "setup/fDefinirFinalistes.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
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
    QList<int> acceptees;
    bool canAffecteCompetitions(const rCompetition &row) override { return acceptees.contains(row.identifiant); }
    void Affections_initialise_couloirs(const rCompetition &, int nTour, QStringList &report, int, int, int) override
    {
        report << QStringLiteral("tour %1").arg(nTour);
    }
};

class ConfigToolsTest : public TInscriptionsTest {
protected:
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
    w->TagAffecteCompetition = 7;
    {
        ModalScript script({[](QWidget *d) { modalWindow<TFormDefinirCouloirs>(d)->btnAnnuler->click(); }});
        w->DefinirLesInformationsDeCouloirs(w->vstListe, &parametres, 1);
    }
    EXPECT_EQ(stored("COULOIR_NOMBRE"), 0);
    EXPECT_EQ(w->TagAffecteCompetition, 7);

    // every row refused: nothing written, the parameters reloaded all the same
    parametres.getCompetition(1, 11);
    ASSERT_EQ(parametres.count(), 1);
    {
        ModalScript script({[](QWidget *d) { modalWindow<TFormDefinirFinalistes>(d)->btnValider->click(); }});
        w->DefinirLeNombreDeQualifisEnFinales(w->vstListe, &parametres, 2);
    }
    EXPECT_EQ(stored("QUALIFIES_DEMI"), 0);
    EXPECT_EQ(parametres.count(), 0);
    EXPECT_EQ(w->TagAffecteCompetition, 2);

    // the qualifiers validated unchanged in athletics: 8 and 8, for the accepted pair only
    w->acceptees = {2};
    {
        ModalScript script({[](QWidget *d) { modalWindow<TFormDefinirFinalistes>(d)->btnValider->click(); }});
        w->DefinirLeNombreDeQualifisEnFinales(w->vstListe, &parametres, 3);
    }
    EXPECT_EQ(getIntCompetitionParametre(S, 2, 12, QStringLiteral("QUALIFIES_DEMI")), 8);
    EXPECT_EQ(getIntCompetitionParametre(S, 2, 12, QStringLiteral("QUALIFIES_FINALE")), 8);
    EXPECT_EQ(stored("QUALIFIES_FINALE"), 1);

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
    parametres.initialiseCurrentChampionnat();
    auto w = TFormBase::createForm<TConfigTools>();
    rCompetition r;
    r.identifiant = 1;
    r.libelle = QStringLiteral("50 m nage libre");
    r.epreuve.id = 11;
    r.epreuve.value = QStringLiteral("Benjamines");
    QStringList report;
    w->addAffectationsReport(r, &parametres, report);
    ASSERT_GE(report.count(), 5);
    EXPECT_EQ(report[0], QStringLiteral("50 m nage libre / Benjamines") + QString(52, QLatin1Char('*')));
    EXPECT_EQ(report[1], "finalistes : finale B : 6, finale A : 4");
    EXPECT_TRUE(report[2].startsWith(QStringLiteral("affectations : ")));
    EXPECT_FALSE(report[2].contains(QStringLiteral("répartition")));
    EXPECT_TRUE(report[3].startsWith(QStringLiteral("lignes : (nb) : ")));
    EXPECT_TRUE(report[3].contains(QStringLiteral(", (premiere) : ")));
    EXPECT_EQ(report.mid(4, 3), (QStringList{"tour 1", "tour 3", "tour 2"}));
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
    EXPECT_EQ(script.remaining(), 0);
}

TEST_F(ConfigToolsTest, AthleticsToolMenu)
{
    const struct {
        eChampionnatSports kind;
        bool qualifies;
    } cases[] = {{cs_AthleIndoorTriathlon_BM, false}, {cs_AthleIndoor, true}};
    for (const auto &c : cases) {
        setCurrentKind(c.kind, CHAMPIONNAT, S);
        auto w = TFormBase::createForm<TFormAthleCompetitionConfigTools>();
        for (const char *name : {"G1Finalistes", "G2Finalistes", "G3Finalistes"}) {
            auto *a = w->findChild<QAction *>(QLatin1String(name));
            ASSERT_TRUE(a) << name;
            EXPECT_EQ(a->isVisible(), c.qualifies) << name;
        }
        EXPECT_EQ(w->findChild<QAction *>(QStringLiteral("MnuJury"))->text(), QStringLiteral("Définir le jury..."));
        EXPECT_FALSE(w->iInscriptions);
    }
    bool jury = false;
    setAthlePleinAirJuryDisplay([&jury] { jury = true; });
    auto w = TFormBase::createForm<TFormAthleCompetitionConfigTools>();
    w->findChild<QAction *>(QStringLiteral("MnuJury"))->trigger();
    setAthlePleinAirJuryDisplay(nullptr);
    EXPECT_TRUE(jury);
}

TEST_F(ConfigToolsTest, AthleticsEventWindow)
{
    meet(cs_AthleIndoor);
    auto salle = TFormBase::createForm<TFormAthlePleinAirConfigurationCompet>();
    EXPECT_TRUE(salle->Caption().endsWith(QStringLiteral("d'athlétisme en salle")));

    meet(cs_AthlePleinAir_BM);
    {
        ModalScript script({[](QWidget *d) {
            auto *f = modalWindow<TFormAthlePleinAirConfigurationCompet>(d);
            EXPECT_TRUE(f->Caption().endsWith(QStringLiteral("plein air")));
            EXPECT_FALSE(f->gbxQualifies->isEnabled());
            EXPECT_FALSE(f->gbxRelais->isEnabled());
            f->edtRecord->setValue(0);
            EXPECT_EQ(f->lblRecord->text(), QStringLiteral("Aucun valeur  "));
            f->cbxNbCouloirs->setCurrentIndex(3); // "Nb de participants par série"
            EXPECT_EQ(f->cbxNbCouloirs->currentText(), QStringLiteral("Nb de participants par série"));
            f->edtPremierCouloir->setValue(1);
            f->edtUtilisables->setValue(8);
            f->btnEnregistrer->click();
        }});
        EXPECT_EQ(TFormAthlePleinAirConfigurationCompet::display(1, 11, QStringLiteral("BF / 50M"),
                                                                 QStringLiteral("50M"), QString(), &parametres, true),
                  mrOk);
    }
    EXPECT_EQ(getIntCompetitionParametre(S, 1, 11, QStringLiteral("COULOIR_NOMBRE")), 999);
    EXPECT_EQ(getIntCompetitionParametre(S, 1, 11, QStringLiteral("COULOIR_PREMIER")), 1);
    EXPECT_EQ(getIntCompetitionParametre(S, 1, 11, QStringLiteral("UTILISABLE_COULOIR")), 8);
    // the locked qualifiers are written as they were loaded
    EXPECT_EQ(getIntCompetitionParametre(S, 1, 11, QStringLiteral("QUALIFIES_FINALE")),
              parametres.getCompetition(1, 11)->param_defaut.qualifies.finale);

    // a refused lane configuration keeps the window open and writes nothing more
    ModalScript script({[&](QWidget *d) {
        auto *f = modalWindow<TFormAthlePleinAirConfigurationCompet>(d);
        EXPECT_TRUE(f->gbxQualifies->isEnabled());
        f->cbxNbCouloirs->setCurrentIndex(2);
        f->edtPremierCouloir->setValue(5);
        f->btnEnregistrer->click();
        EXPECT_TRUE(f->isVisible());
        f->btnFermer->click();
    }});
    EXPECT_EQ(TFormAthlePleinAirConfigurationCompet::display(1, 11, QString(), QStringLiteral("50M"), QString(),
                                                             &parametres, false),
              mrCancel);
    EXPECT_EQ(getIntCompetitionParametre(S, 1, 11, QStringLiteral("COULOIR_NOMBRE")), 999);
    EXPECT_EQ(dialogs.messages, QStringList{"Erreur : La configuration des couloirs n'est pas possible !"});
}

} // namespace

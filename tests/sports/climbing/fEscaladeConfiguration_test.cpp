// The climbing configuration windows on a real database: the list's
// settings text, the event window's save, what the championship window
// stores on its save and on any other close, and the jury's rows, edits and
// print.

#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "model/uChampionnatsParametres.h"
#include "printing/frSponsors.h"
#include "printing/frSponsorsDossards.h"
#include "sports/climbing/EscaladePrints.h"
#include "sports/climbing/fEscaladeConfiguration.h"
#include "sports/climbing/rules/uEscaladeParametres.h"
#include "support/JuryEdits.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// Checks the climbing configuration windows against a real database, and serves as base for the
// jury fixture. SetUp enters one championship with one competition, one event and one category
// pair, so the list has exactly one row. The tests work a window through its widgets or handlers,
// then read the parameters back from the database to see what was really stored. Modal windows are
// answered by a ModalScript, which must exist before the call that opens them. The jury fixture
// adds a factory that catches the print module, so that the report can be read back as text.
class EscaladeConfigurationTest : public TInscriptionsTest {
protected:
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_Escalade);
        epreuve(1, QStringLiteral("C1"), 1, QStringLiteral("E1"));
        paire(1, 1, CAT_B, GENRE_G);
    }
    // The fallback "<absent>" tells a key that was never stored from one stored with an empty
    // value.
    QString parametre(const QString &cle)
    {
        return getChampionnatParametre(S, CHAMPIONNAT, cle, QStringLiteral("<absent>"));
    }
    // Gives the event's parameters as "KEY=VALUE" strings. The query sets no order, so callers
    // test the size or look for a string, and do not compare positions.
    QStringList storedPair()
    {
        QStringList out;
        const auto ds = iAccessDB->getQueryDataset(QStringLiteral(
            "SELECT CLE || '=' || VALEUR FROM COMPETITIONS_PARAMETRES WHERE COMPETITIONS_ID = 1 AND EPREUVES_ID = 1"));
        for (const QVariantList r : ds->rows())
            out << r.at(0).toString();
        return out;
    }
};

TEST_F(EscaladeConfigurationTest, TheSettingsTextFollowsTheDisciplinesPresent)
{
    recEpreuvesParametresCompetitionValues v;
    // In order: 4 routes, 3 boulders, 0 for identical speed lanes, the three disciplines on, then
    // the minutes: 9 and 1 for routes, 4 and 1 for boulders, 15 between two speed attempts. These
    // equal the defaults, which the end of the test relies on.
    escaladeParametresOf(v) = {4, 3, 0, {true, true, true}, {9, 1, 4, 1, 15}};
    const QString tout = QStringLiteral("Affectation Aléatoire\n"
                                        "VOIES : nb : 4, réalisation : 9 min, rotation : 1 min\n"
                                        "BLOCS : nb : 3, réalisation : 4 min, rotation : 1 min\n"
                                        "VITESSE : Identiques, temps entre 2 tentatives : 15 min");
    EXPECT_EQ(TFormEscaladeConfiguration::getParametresText(v), tout);
    // Mode 1 is the alphabetical assignment and true makes it descending. The random one above
    // names no direction.
    v.affectations = {1, true};
    escaladeParametresOf(v).vitesse_voies = 1;
    // The flags run boulder, lead, speed, so only the speed line is left.
    escaladeParametresOf(v).type_epreuve = {false, false, true};
    EXPECT_EQ(TFormEscaladeConfiguration::getParametresText(v),
              QStringLiteral("Affectation Alphabétique / Décroissant\n"
                             "VITESSE : Différentes, temps entre 2 tentatives : 15 min"));
    // With no discipline the text is the assignment line alone, without a line break after it.
    escaladeParametresOf(v).type_epreuve = {false, false, false};
    EXPECT_EQ(TFormEscaladeConfiguration::getParametresText(v),
              QStringLiteral("Affectation Alphabétique / Décroissant"));

    // a pair never stored shows the defaults
    auto f = TFormBase::createForm<TFormEscaladeConfiguration>();
    f->fillCompetitions();
    ASSERT_EQ(f->vstListe->TotalCount(), 1);
    const rCompetition &c = *TVirtualStringTree::GetNodeData<rCompetition>(f->vstListe->GetFirst());
    EXPECT_EQ(f->cellText(c, 0), QStringLiteral("C1\nE1"));
    EXPECT_EQ(f->cellText(c, 1), tout);
}

TEST_F(EscaladeConfigurationTest, TheEventWindowWritesEveryKeyWithIdenticalSpeedLanes)
{
    // Two keys are stored beforehand. They give the count of 2 that closing must leave unchanged,
    // and a lane setting of 1 that the save must turn into 0.
    TEpreuvesParametres::updateParametre(S, 1, 1, QStringLiteral("ESCALADE_VITESSE_VOIES"), 1);
    TEpreuvesParametres::updateParametre(S, 1, 1, QStringLiteral("AFFECTATION_MODE"), 2);
    auto f = TFormBase::createForm<TFormEscaladeConfiguration>();
    f->fillCompetitions();
    EXPECT_TRUE(f->cellText(*TVirtualStringTree::GetNodeData<rCompetition>(f->vstListe->GetFirst()), 1)
                    .startsWith(QStringLiteral("Affectation Equilibré\n")));
    // The script is set up first because editParametres returns only once the modal window has
    // closed.
    ModalScript fermer({[](QWidget *w) { modalWindow<TFormEscaladeConfigurationEpreuve>(w)->btnClose->click(); }});
    f->editParametres(f->vstListe->GetFirst());
    EXPECT_EQ(storedPair().size(), 2) << "Fermer writes nothing";

    ModalScript enregistrer({[](QWidget *w) {
        auto *e = modalWindow<TFormEscaladeConfigurationEpreuve>(w);
        EXPECT_EQ(e->lblTitre->text(), QStringLiteral("C1 - E1"));
        // No route count was stored, so the field shows the default.
        EXPECT_EQ(e->UpDownNbVoies->value(), 4);
        EXPECT_EQ(e->cbxTri->count(), 2);
        // Switching boulders off does not drop their settings: the save still writes
        // ESCALADE_NB_BLOCS and both boulder times, beside ESCALADE_BLOC=0.
        e->chkBloc->setChecked(false);
        e->UpDownNbVoies->setValue(2);
        e->UpDownVitesseTentative->setValue(7);
        e->cbxTri->setCurrentIndex(1);
        e->chkDecroissant->setChecked(true);
        e->btnSave->click();
    }});
    f->editParametres(f->vstListe->GetFirst());
    const QStringList stored = storedPair();
    for (const char *e :
         {"AFFECTATION_DECROISSANT=1", "AFFECTATION_MODE=1", "ESCALADE_BLOC=0", "ESCALADE_DIFFICULTE=1",
          "ESCALADE_NB_BLOCS=3", "ESCALADE_NB_VOIES=2", "ESCALADE_TEMPS_BLOC_REALISATION=4",
          "ESCALADE_TEMPS_BLOC_ROTATION=1", "ESCALADE_TEMPS_VITESSE=7", "ESCALADE_TEMPS_VOIE_REALISATION=9",
          "ESCALADE_TEMPS_VOIE_ROTATION=1", "ESCALADE_VITESSE=1", "ESCALADE_VITESSE_VOIES=0"})
        EXPECT_TRUE(stored.contains(QLatin1String(e))) << e;
    // The test does not fill the list again, so the new text shows that the row was refreshed
    // after the save. The boulder line is gone because its discipline is off.
    EXPECT_EQ(f->cellText(*TVirtualStringTree::GetNodeData<rCompetition>(f->vstListe->GetFirst()), 1),
              QStringLiteral("Affectation Alphabétique / Décroissant\n"
                             "VOIES : nb : 2, réalisation : 9 min, rotation : 1 min\n"
                             "VITESSE : Identiques, temps entre 2 tentatives : 7 min"));
}

TEST_F(EscaladeConfigurationTest, OnlyItsSaveStoresTheTeamSizeAndTheLogos)
{
    // The round that only closes comes first. After a save the next window would find 3 members
    // stored, and neither the initial value of 2 nor the absent keys could be checked.
    for (bool bSave : {false, true}) {
        auto f = TFormBase::createForm<TFormEscaladeConfiguration>();
        EXPECT_EQ(f->PageControl->currentIndex(), 0);
        EXPECT_EQ(f->UpDownNbMembres->value(), 2);
        f->UpDownNbMembres->setValue(3);
        f->FrameSponsors->ListBoxLogos->addItem(QStringLiteral("logo.png"));
        f->FrameSponsorsDossards->ListBoxLogos->addItem(QStringLiteral("dossard.png"));
        if (bSave)
            EXPECT_TRUE(f->btnSaveClick());
        else
            f->btnClose->click();
        EXPECT_EQ(parametre(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE), bSave ? u"3"_s : u"<absent>"_s);
        EXPECT_EQ(parametre(QStringLiteral("LOGO_1")), bSave ? u"logo.png"_s : u"<absent>"_s);
        EXPECT_EQ(parametre(QStringLiteral("LOGO_DOSSARDS1")), bSave ? u"dossard.png"_s : u"<absent>"_s);
    }
}

TEST_F(EscaladeConfigurationTest, ARefusedLogoStoresNeitherTheTeamSizeNorTheOtherLogos)
{
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    // The trigger refuses one key only, so the team size and the first logo would be accepted on
    // their own. Finding them absent afterwards shows that the save keeps all of its values or
    // none.
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR CHAMPIONNATS_PARAMETRES BEFORE INSERT AS BEGIN"
                                      " IF (NEW.CLE = 'LOGO_DOSSARDS1') THEN EXCEPTION E_REFUS; END"));
    auto f = TFormBase::createForm<TFormEscaladeConfiguration>();
    f->UpDownNbMembres->setValue(3);
    f->FrameSponsors->ListBoxLogos->addItem(QStringLiteral("logo.png"));
    f->FrameSponsorsDossards->ListBoxLogos->addItem(QStringLiteral("dossard.png"));
    EXPECT_FALSE(f->btnSaveClick());
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("Erreur setChampionnatParametres")))
        << dialogs.messages.last();
    EXPECT_EQ(parametre(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE), u"<absent>"_s);
    EXPECT_EQ(parametre(QStringLiteral("LOGO_1")), u"<absent>"_s);
}

class EscaladeJuryTest : public EscaladeConfigurationTest {
protected:
    std::unique_ptr<TFormEscaladeConfigurationJury> f;
    // Points at the module of the latest print and does not own it; null until the factory has
    // run.
    TEscaladeEnregistre *printed = nullptr;

    void SetUp() override
    {
        EscaladeConfigurationTest::SetUp();
        installShippedReports();
        f = TFormBase::createForm<TFormEscaladeConfigurationJury>();
        f->dataModuleFactory = [this] {
            auto m = std::make_unique<TEscaladeEnregistre>();
            // The address is noted before the module is handed over, since the fixture has no
            // other way to reach it afterwards.
            printed = m.get();
            return m;
        };
    }
    // The printed report's text as pdftotext reads it.
    QString pdfText()
    {
        const QString pdf = testDataFolder() + QStringLiteral("/jury.pdf");
        // EXPECT and not ASSERT: an ASSERT returns without a value, which does not compile in a
        // function that returns a string.
        EXPECT_TRUE(exportPreparedReportToPdf(printed->report.preparedPages(), pdf));
        QProcess p;
        // The last "-" sends the text to standard output, where it is read once the process has
        // ended. The pdftotext program must be on the path.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the jury window and the previews close before
        // the base fixture ends.
        f.reset();
        EscaladePrintsTest::closePreviews();
        EscaladeConfigurationTest::TearDown();
    }
    // Types a value into a row's editor and ends the edit.
    void saisir(int index, const QString &valeur) { saisirJury(*f, index, valeur); }
};

TEST_F(EscaladeJuryTest, ThirteenRowsEachStoredUnderItsKeyAsItsEditEnds)
{
    const std::vector<rEscaladeJury> rows = TFormEscaladeConfigurationJury::juryRows();
    // ASSERT, because the lines below index up to row 12.
    ASSERT_EQ(rows.size(), 13U);
    ASSERT_EQ(f->vstListe->TotalCount(), 13);
    EXPECT_EQ(rows[3].description, QStringLiteral("REPRESENTANT CTN"));
    // This key is spelled differently from its description and from the key of row 4. Stored
    // values are found by the exact key, so its letters must not change.
    EXPECT_EQ(rows[3].key, QStringLiteral("ESCALADE_JURY_REPRESANTANT_CTN"));
    EXPECT_EQ(rows[4].key, QStringLiteral("ESCALADE_JURY_REPRESENTANT_CSN"));
    EXPECT_EQ(rows[12].key, QStringLiteral("ESCALADE_JURY_OUVREURS"));

    saisir(3, QStringLiteral("M. Martin"));
    EXPECT_EQ(parametre(QStringLiteral("ESCALADE_JURY_REPRESANTANT_CTN")), QStringLiteral("M. Martin"));
    // 300 characters are typed and 250 are kept, and the user is told of the limit.
    saisir(12, QString(300, QLatin1Char('o')));
    EXPECT_EQ(parametre(QStringLiteral("ESCALADE_JURY_OUVREURS")), QString(250, QLatin1Char('o')));
    EXPECT_TRUE(dialogs.messages.last().contains(QStringLiteral("250"))) << "the cut is told";

    // a new window reads what was stored
    auto g = TFormBase::createForm<TFormEscaladeConfigurationJury>();
    // Three steps on from the first node lead to row 3, the one edited above.
    EXPECT_EQ(TVirtualStringTree::GetNodeData<rEscaladeJury>(
                  g->vstListe->GetNext(g->vstListe->GetNext(g->vstListe->GetNext(g->vstListe->GetFirst()))))
                  ->valeur,
              QStringLiteral("M. Martin"));
}

TEST_F(EscaladeJuryTest, ThePrintLeavesOutEmptyValues)
{
    f->btnPrint->click();
    ASSERT_TRUE(printed);
    EXPECT_TRUE(printed->lignes.empty());
    // A print without a single value still gives one page.
    EXPECT_EQ(printed->report.preparedPages().pageCount(), 1);
    // The word belongs to the description of row 0, so its absence shows that the label is left
    // out along with the value.
    EXPECT_FALSE(pdfText().contains(QStringLiteral("COMPETITION")));

    saisir(0, QStringLiteral("14/05/2026"));
    saisir(8, QStringLiteral("Mme Durand"));
    f->btnPrint->click();
    ASSERT_EQ(printed->lignes.size(), 2U);
    // The printed label starts with a space, which is part of the expected text.
    EXPECT_EQ(printed->lignes[0]["CLE"], QStringLiteral(" DATE DE LA COMPETITION"));
    EXPECT_EQ(printed->lignes[1]["VALEUR"], QStringLiteral("Mme Durand"));
    const QString texte = pdfText();
    EXPECT_TRUE(texte.contains(QStringLiteral("Mme Durand")));
    EXPECT_FALSE(texte.contains(QStringLiteral("OUVREURS")));
}

} // namespace

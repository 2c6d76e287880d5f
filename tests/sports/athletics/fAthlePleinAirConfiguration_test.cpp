// The outdoor configuration window offscreen on a real database: the
// championship's values read and written, an unknown timing method kept,
// the rounds cycle and its refusal, the parameters column, the "+" filter,
// the lane traces and the records template's export.

#include "sports/athletics/fAthlePleinAirConfiguration.h"

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/aResultats.h"
#include "exchange/uFileChoice.h"
#include "model/uResultats.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/rgListHeaderInput.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Opens the outdoor configuration window on three stored events and checks what it reads, shows
// and writes. Parameters are stored before `open()` is called, because the window takes its values
// when it is created. Tests then act on the widgets or call the list's handlers directly. They
// compare the outcome with the stored parameters through `param()`, or with the list's text
// through `text()`. The events overlap on purpose, two sharing a category and two a discipline, so
// that a filter on one term differs from a filter on both.
class AthlePleinAirConfigurationTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TFormAthlePleinAirConfiguration> form;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_AthlePleinAir_CJ);
        epreuve(1, QStringLiteral("CJG"), 1, QStringLiteral("100M"), QStringLiteral("VITESSE"));
        epreuve(2, QStringLiteral("CJF"), 2, QStringLiteral("Longueur"), QStringLiteral("SAUTS"));
        epreuve(3, QStringLiteral("CJG"), 3, QStringLiteral("Longueur"), QStringLiteral("SAUTS"));
        // Event 2 is paired with girls, events 1 and 3 with boys. The single student registered
        // below gives event 1 its "1 inscrit".
        for (int c : {1, 2, 3})
            paire(c, c, CAT_B, c == 2 ? GENRE_F : GENRE_G);
        eleve(QStringLiteral("E1"), QStringLiteral("NOM1"), QStringLiteral("Léo"), GENRE_G);
        inscrire(QStringLiteral("E1"), 1, 1);
    }
    void TearDown() override
    {
        form.reset();
        TInscriptionsTest::TearDown();
    }
    // Kept out of `SetUp()` so that each test can store its own parameters first.
    void open() { form = TFormBase::createForm<TFormAthlePleinAirConfiguration>(); }
    // The "-" default makes a parameter that was never written visible in a failed comparison.
    QString param(const QString &key) { return getChampionnatParametre(S, CHAMPIONNAT, key, QStringLiteral("-")); }
    // Finds the row by event identifier, whatever the order of the list, and gives null if the
    // event is not listed.
    PVirtualNode node(int competition)
    {
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            if (TVirtualStringTree::GetNodeData<rCompetition>(n)->identifiant == competition)
                return n;
        return nullptr;
    }
    QString text(int competition, int column)
    {
        return form->vstListe->OnGetText(form->vstListe, node(competition), column);
    }
};

TEST_F(AthlePleinAirConfigurationTest, ValuesReadAndWrittenAnUnknownMethodKept)
{
    setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_METHODE_MESURE, QStringLiteral("CHRONO_LASER"));
    setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_RESULTATS_EQUIPE, CHP_PARAM_EQUIPE_FORMEE);
    open();
    // A stored method that the box does not offer leaves it with no selection. Saving in that
    // state must keep the stored text, as checked after `btnSaveClick()`.
    EXPECT_EQ(form->cbxMesure->currentIndex(), -1);
    EXPECT_TRUE(form->rbtnEquipe->isChecked());
    // The test stores none of these three values, so they are what the window shows without its
    // help. The 20 is left untouched and must still be found in the store after saving.
    EXPECT_EQ(form->UpDownBonusJury->value(), 30);
    EXPECT_EQ(form->UpDownCAppelCourses->value(), 20);
    EXPECT_EQ(form->UpDownCAppelConcours->value(), 35);
    ASSERT_EQ(form->vstListe->TotalCount(), 3);

    form->rbtnEquipeAuto->setChecked(true);
    form->UpDownNbParEquipe->setValue(7);
    form->UpDownBonusJury->setValue(12);
    form->UpDownCAppelConcours->setValue(40);
    ASSERT_TRUE(form->btnSaveClick());
    EXPECT_EQ(param(CHP_PARAM_METHODE_MESURE), QStringLiteral("CHRONO_LASER"));
    EXPECT_EQ(param(CHP_PARAM_RESULTATS_EQUIPE), CHP_PARAM_EQUIPE_FORMEE_ET_AUTO);
    EXPECT_EQ(param(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE), QStringLiteral("7"));
    EXPECT_EQ(param(CHP_PARAM_EQUIPE_JURY_BONUS), QStringLiteral("12"));
    EXPECT_EQ(param(CHP_PARAM_PP_CHAMBRE_APPEL), QStringLiteral("20"));
    EXPECT_EQ(param(CHP_PARAM_PP_CHAMBRE_APPEL_2), QStringLiteral("40"));

    // a method chosen is written; "Fermer" writes nothing
    form.reset();
    // The first window is destroyed before this call. Assigning alone would build the new window
    // while the old one still existed.
    open();
    form->cbxMesure->setCurrentIndex(0);
    form->btnClose->click();
    EXPECT_EQ(param(CHP_PARAM_METHODE_MESURE), QStringLiteral("CHRONO_LASER"));
    // `btnClose` closes the window, but `form` still owns the object, so the same choice can be
    // made again and this time saved.
    form->cbxMesure->setCurrentIndex(0);
    ASSERT_TRUE(form->btnSaveClick());
    EXPECT_EQ(param(CHP_PARAM_METHODE_MESURE), CHP_PARAM_METHODE_MESURE_ELECTRIQUE);
}

TEST_F(AthlePleinAirConfigurationTest, RoundsCycleUntilALaterRoundHoldsResults)
{
    setCompetitionParametre(S, 1, 1, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("0"));
    open();
    QStringList modes;
    // Each double click moves the stored value one step and writes it at once. Starting from 0,
    // four clicks give 1, 2, 0 and 1, which covers the wrap-around and leaves the event on 1 for
    // the refusal below.
    for (int i = 0; i < 4; ++i) {
        form->vstListe->OnNodeDblClick(form->vstListe, node(1), 0);
        modes << getCompetitionParametre(S, 1, 1, COMP_PARAM_NOMBRE_TOURS);
    }
    EXPECT_EQ(modes, (QStringList{"1", "2", "0", "1"}));
    EXPECT_TRUE(text(1, 0).startsWith(QStringLiteral("CJG - 100M\r\n")));
    // The second line of the cell must follow the stored value, so it is compared with the shared
    // formatting function called for mode 1.
    EXPECT_EQ(text(1, 0).split(QStringLiteral("\r\n")).value(1),
              competitionNombreTourToStr(1, 0, 0, QStringLiteral("CJG"), QStringLiteral("100M")));

    // A performance in the final now exists for E1, so changing the number of rounds would affect
    // results already entered. The next double click must give the message and leave the value at
    // 1.
    resultat(QStringLiteral("E1"), 1, getCurrentChampionnatResultatEpreuveField(1),
             TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS, 1200);
    dialogs.messages.clear();
    form->vstListe->OnNodeDblClick(form->vstListe, node(1), 0);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Changement du nombre de tour impossible, car il existe des "
                                                           "résultats pour les différents tours !")});
    EXPECT_EQ(getCompetitionParametre(S, 1, 1, COMP_PARAM_NOMBRE_TOURS), QStringLiteral("1"));
}

TEST_F(AthlePleinAirConfigurationTest, ParametersColumnFilterAndLaneTraces)
{
    setCompetitionParametres(S, 1, 1,
                             {{QStringLiteral("COULOIR_NOMBRE"), QStringLiteral("999")},
                              {QStringLiteral("COULOIR_PREMIER"), QStringLiteral("1")},
                              {QStringLiteral("UTILISABLE_COULOIR"), QStringLiteral("8")},
                              {QStringLiteral("RECORDS_VALUE"), QStringLiteral("1080")},
                              {QStringLiteral("CHAMBRE_APPEL"), QStringLiteral("15")}});
    setCompetitionParametres(S, 2, 2, {{QStringLiteral("NOMBRE_PAR_SERIE"), QStringLiteral("12")}});
    open();
    const QStringList course = text(1, 2).split(QStringLiteral("\r\n"));
    // Stops here if the count is wrong, since the checks below index the lines directly.
    ASSERT_EQ(course.size(), 5) << text(1, 2).toStdString();
    EXPECT_TRUE(course[1].startsWith(QStringLiteral("Record : "))) << course[1].toStdString();
    // Only `RECORDS_VALUE` is stored, so the line must not mention a second record.
    EXPECT_FALSE(course[1].contains(QStringLiteral("territoire")));
    // The stored 999 is not shown as a number: the cell gives the 8 usable places followed by a
    // star.
    EXPECT_EQ(course[2], QStringLiteral("Couloirs - nombre : 8* - premier : 1 - utilisés : 8"));
    EXPECT_TRUE(course[3].endsWith(QStringLiteral(", chambre appel : 15 min."))) << course[3].toStdString();
    EXPECT_TRUE(course[4].startsWith(QStringLiteral("Nbre qualifiés : Demi-F : ")));
    EXPECT_EQ(text(2, 2).split(QStringLiteral("\r\n")).value(1), QStringLiteral("Participants par groupe : 12"));
    EXPECT_EQ(text(1, 1), QStringLiteral("1 inscrit"));

    // Terms joined by "+" must all match, in any order, ignoring case and the spaces around the
    // sign. So "longueur+cjg" keeps event 3 alone, and "cjg + 100" keeps event 1.
    const struct {
        const char *filtre;
        QList<int> visibles;
    } filtres[] = {{"longueur+cjg", {3}}, {"LONGUEUR", {2, 3}}, {"l", {2, 3}}, {"", {1, 2, 3}}, {"cjg + 100", {1}}};
    // The filters run one after another on the same window, so a row hidden by one has to come
    // back under the next: event 2 disappears with the first filter and returns with the second.
    for (const auto &f : filtres) {
        form->EditFilter->setText(QString::fromUtf8(f.filtre));
        QList<int> visibles;
        for (int c : {1, 2, 3})
            if (form->vstListe->IsVisible(node(c)))
                visibles << c;
        EXPECT_EQ(visibles, f.visibles) << f.filtre;
    }

    // the trace of a sprint's lanes: serpentine on eight lanes, linear on five; a jump's heats and orders
    const rCompetition &sprint = *TVirtualStringTree::GetNodeData<rCompetition>(node(1));
    // The three calls append to the same list, one line each, so the index in `report` follows the
    // order of the calls.
    QStringList report;
    form->Affections_initialise_couloirs(sprint, TOUR_SERIE, report, 8, 1, 8);
    form->Affections_initialise_couloirs(sprint, TOUR_SERIE, report, 5, 1, 5);
    form->Affections_initialise_couloirs(*TVirtualStringTree::GetNodeData<rCompetition>(node(2)), TOUR_SERIE, report, 8,
                                         1, 8);
    ASSERT_EQ(report.size(), 3) << report.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(report[0].contains(QStringLiteral(" : series_et_couloirs - serpentin : 4;5;3;6;7;8;2;1")))
        << report[0].toStdString();
    // The two spaces after "lineaire" make up for its being one letter shorter than "serpentin",
    // which keeps the colons of the trace aligned.
    EXPECT_TRUE(report[1].contains(QStringLiteral(" : series_et_couloirs - lineaire  : 1;2;3;4;5")))
        << report[1].toStdString();
    EXPECT_TRUE(report[2].contains(QStringLiteral(" : series_et_passage              : 1;2;3;4;5;6;7;8")))
        << report[2].toStdString();
    EXPECT_TRUE(report[0].startsWith(QStringLiteral("configuration : (")));
    // Pins the width of the leading part at 30 characters, on which the alignment of the trace
    // rests.
    EXPECT_EQ(report[0].indexOf(QStringLiteral(" : series")), 30);
}

TEST_F(AthlePleinAirConfigurationTest, RecordsTemplateExportedOrCancelled)
{
    open();
    QString answer;
    // The hook captures `answer` by reference, so assigning to `answer` later changes what the
    // next export receives. Left unset, it plays the user cancelling, and no message may appear.
    fileChoice().save = [&answer](const QString &, const QString &, const QString &) { return answer; };
    form->MnuExporterRecords->trigger();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    answer = QDir(testDataFolder()).filePath(QStringLiteral("minimas.csv"));
    form->MnuExporterRecords->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Export terminé")});
    EXPECT_TRUE(QFile::exists(answer));
    // a folder holds the name: told, no "Export terminé"
    answer = QDir(testDataFolder()).filePath(QStringLiteral("dossier.csv"));
    // Creating a folder under the chosen name makes writing the file fail, without touching any
    // permissions.
    ASSERT_TRUE(QDir().mkpath(answer));
    dialogs.messages.clear();
    form->MnuExporterRecords->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("Le fichier modèle ne peut pas être écrit")));
    // The hook refers to a local variable, so it is removed before the test returns and that
    // variable goes away.
    fileChoice().save = nullptr;
}

} // namespace

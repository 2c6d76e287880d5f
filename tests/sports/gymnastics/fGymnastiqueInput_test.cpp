// The gymnastics windows offscreen on a real database: typing scores and
// groups, the cells' colours, the orders of passage, the prints' questions,
// the all-apparatus dialog, the configuration windows and the commands each
// kind opens.

#include "sports/gymnastics/fGymnastiqueInput.h"
#include "support/GridCheck.h"
#include "support/GridTyping.h"
#include "support/ListHeaderInputForm.h"

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "model/uSportHooks.h"
#include "printing/frSponsors.h"
#include "sports/gymnastics/GymnastiquePrints.h"
#include "sports/gymnastics/fGymnastiqueConfiguration.h"
#include "sports/gymnastics/fInputAllEpreuves.h"
#include "sports/gymnastics/rules/uGymnastiqueResultatCodes.h"
#include "sports/gymnastics/uSportGymnastique.h"
#include "support/ModalScript.h"
#include "support/ScopeStep.h"
#include "support/SportKinds.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/uShellWindows.h"
#include "ui/uSportRegistration.h"
#include "ui/uThemes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

constexpr int COMPET = 1;
// These identifiers hold for the entry window's tests. The printing tests number their events from
// their own list, where event 1 is the vault.
constexpr int SOL = 1;
constexpr int SAUT = 2;

// Sets up a real database and a form reading it. The usual order is open(), which stores the data
// and builds the form, then choose(), which selects a competition and an event. Parameters or
// results the form must read when it is created have to be stored first, and the form built again.
class GymnastiqueInputTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TFormGymnastiqueInput> form;
    // Not owned here: the factory hands the module to the form and this only remembers its
    // address. It is null until a print asks for a module, and each new one replaces it.
    TGymnastiqueEnregistre *module = nullptr;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        installShippedReports();
    }
    void TearDown() override
    {
        // The form goes first, then the previews, and the base class last, so that no window
        // outlives the database under it.
        form.reset();
        closeGymnastiquePreviews();
        TInscriptionsTest::TearDown();
    }
    // G1.. on the floor (and on the vault without score), the form open on the floor.
    void open(const QList<int> &notes, eChampionnatSports kind = cs_GymnastiqueElite)
    {
        championnat(kind);
        epreuve(COMPET, QStringLiteral("Benjamines"), SOL, QStringLiteral("SOL"));
        epreuve(COMPET, QStringLiteral("Benjamines"), SAUT, QStringLiteral("SAUT"));
        for (int i = 0; i < notes.size(); ++i) {
            const QString numec = QStringLiteral("G%1").arg(i + 1);
            eleve(numec, QStringLiteral("Nom%1").arg(i + 1), QStringLiteral("Prénom"), GENRE_F);
            // Each gymnast is entered on both events, which is how the tests see whether an action
            // on the floor also reaches the vault.
            inscrire(numec, COMPET, SOL);
            inscrire(numec, COMPET, SAUT);
            // A note of 0 stores nothing, so the gymnast is entered without a result. stored()
            // then gives a dash rather than "0".
            if (notes[i] > 0)
                resultat(numec, COMPET, SOL, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS, notes[i]);
        }
        form = TFormBase::createForm<TFormGymnastiqueInput>();
        // Replaces the printing module with one that records its rows, so that prints can be
        // examined.
        form->dataModuleFactory = [this] {
            auto m = std::make_unique<TGymnastiqueEnregistre>();
            module = m.get();
            return m;
        };
        form->resize(1100, 600);
    }
    void choose(int epreuveId = SOL)
    {
        // An ASSERT in a helper leaves only the helper. After a failed selection the calling test
        // goes on, and its later checks fail as well.
        ASSERT_TRUE(chooseCompetition(*form, S, COMPET, QStringLiteral("Benjamines"), epreuveId,
                                      epreuveId == SOL ? QStringLiteral("SOL") : QStringLiteral("SAUT")));
    }
    PVirtualNode node(const QString &numec) const { return listHeaderInputNode(*form, numec); }
    // There is no check for a missing gymnast, so numec has to be in the list currently shown.
    rInscriptionInput &row(const QString &numec) const { return *TFormListHeaderInputBase::row(node(numec)); }
    QString text(const QString &numec, int column) const
    {
        // Asks the grid's own text callback, so the test compares what the user reads and not the
        // stored value.
        return form->vstListe->OnGetText(form->vstListe, node(numec), column);
    }
    void type(const QString &numec, int column, const QString &typed)
    {
        // The result of the typing is ignored on purpose, because several callers type values that
        // must be refused and then look at what is left.
        typeInCell(form->vstListe, node(numec), column, typed);
    }
    QString stored(const QString &numec, int code, int epreuveId = SOL)
    {
        const QString where = QStringLiteral(" FROM RESULTATS WHERE NUMEC_ELEVE = ? AND TYPE_RESULTAT = ? AND "
                                             "EPREUVE_ID = ?");
        const SqlParams p{SqlStr(numec), SqlInt(code), SqlInt(epreuveId)};
        // Counting first tells a result that is absent, given as a dash, from one stored as 0.
        // Clearing a score leaves a 0, while deleting finals leaves no row.
        if (iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*)") + where, 0, p) == 0)
            return QStringLiteral("-");
        return iAccessDB->getQueryStrValue(QStringLiteral("SELECT VALEUR_RESULTAT") + where, p);
    }
};

TEST_F(GymnastiqueInputTest, TheWindowOfEachModeAndProgramme)
{
    open({});
    EXPECT_TRUE(form->Caption().endsWith(QStringLiteral(" - Gymnastique - Saisie des performances")));
    // The display mode alone changes the caption and hides the category button. No competition is
    // needed for that.
    form->initDisplayMode(dm_Resultats);
    EXPECT_TRUE(form->Caption().endsWith(QStringLiteral(" - Gymnastique - Edition des résultats")));
    EXPECT_FALSE(form->btnCategories->isVisibleTo(form.get()));
    EXPECT_EQ(form->saisie().selectHeaderIdentifiants.tour.current, TOUR_SERIE);
    EXPECT_EQ(form->vstListe->ColumnText(lhc_Serie), QStringLiteral("Groupe et Passage"));
    EXPECT_EQ(form->btnSerieCouloir->text(), QStringLiteral("Affecter ordre de passage..."));
    EXPECT_EQ(form->lblTeam->text(), QStringLiteral("SANS CLASSEMENT PAR EQUIPES"));
    // Stored before the selection, because the label for the rounds is read after it. The value
    // "1" stands for a qualification followed by a final.
    setCompetitionParametre(S, COMPET, SOL, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("1"));
    choose();
    EXPECT_EQ(form->lblTypeTour->text(), QStringLiteral("QUALIFICATION + FINALE  [5]"));
    // The mixed window is examined without choosing a display mode, so its caption names both
    // input and results.
    auto mixte = TFormBase::createForm<TFormGymnastiquePromoMixteInput>();
    EXPECT_TRUE(mixte->Caption().endsWith(
        QStringLiteral(" - Gymnastique Promotionnelle Mixte - Saisie des performances et édition des résultats")));
    auto hf = TFormBase::createForm<TFormGymnastiquePromoHFInput>();
    hf->initDisplayMode(dm_Input);
    EXPECT_TRUE(hf->Caption().endsWith(
        QStringLiteral(" - Gymnastique Promotionnelle Homme et Femme - Saisie des performances")))
        << hf->Caption().toStdString();
}

TEST_F(GymnastiqueInputTest, TypedScoresAndGroupsAreStoredOrRefused)
{
    open({1500, 1500, 1400, 0});
    choose();
    EXPECT_EQ(text(QStringLiteral("G4"), lhc_Performance), QStringLiteral("-"));
    // The rows run in sequence on one cell, so a refused text shows the value left by the row
    // before it. Digits alone are hundredths, while a point or a comma marks whole points: "1480"
    // is 14.80 and "15,5" is 15.50. Emptying the cell stores 0.
    const struct {
        const char *typed;
        const char *stored;
        const char *shown;
    } scores[] = {{"1480", "1480", "14.80"},   {"", "0", "-"},
                  {"14.50", "1450", "14.50"},  {"-5", "1450", "14.50"},
                  {"100000", "1450", "14.50"}, {"20,01", "1450", "14.50"},
                  {"15,5", "1550", "15.50"},   {"1600", "1600", "16.00"}};
    for (const auto &c : scores) {
        type(QStringLiteral("G4"), lhc_Performance, QLatin1String(c.typed));
        EXPECT_EQ(stored(QStringLiteral("G4"), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS), QLatin1String(c.stored))
            << c.typed;
        EXPECT_EQ(text(QStringLiteral("G4"), lhc_Performance), QLatin1String(c.shown)) << c.typed;
    }
    // 16.00 first, then 15.00 twice, then 14.00
    QList<int> places;
    for (const char *n : {"G4", "G1", "G2", "G3"})
        places << row(QLatin1String(n)).tour.place;
    // The two gymnasts at 15.00 share second place and the next takes fourth, since a tie uses up
    // the places it covers.
    EXPECT_EQ(places, (QList<int>{1, 2, 2, 4}));
    type(QStringLiteral("G4"), lhc_Reference, QStringLiteral("100000"));
    // The reference column refuses a value out of range in the same way, leaving the 0 it had.
    EXPECT_EQ(row(QStringLiteral("G4")).tour.reference, 0);

    // group and order: B12 written to the floor and to the vault
    const struct {
        const char *typed;
        const char *shown;
        const char *groupe;
        const char *ordre;
    } groupes[] = {{"B12", "B/12", "2", "12"},      {"AA12", "B/12", "2", "12"},
                   {"Z/999", "Z/999", "26", "999"}, {"/", "Aucune\r\naffectation", "0", "0"},
                   {"b-12", "B/12", "2", "12"},     {"", "Aucune\r\naffectation", "0", "0"}};
    for (const auto &c : groupes) {
        type(QStringLiteral("G1"), lhc_Serie, QLatin1String(c.typed));
        EXPECT_EQ(text(QStringLiteral("G1"), lhc_Serie), QLatin1String(c.shown)) << c.typed;
        // Typed with the floor selected, the assignment must be found on the vault too, because a
        // gymnast goes round the apparatus with one group.
        for (int epreuveId : {SOL, SAUT}) {
            EXPECT_EQ(stored(QStringLiteral("G1"), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_GROUPE, epreuveId),
                      QLatin1String(c.groupe))
                << c.typed;
            EXPECT_EQ(stored(QStringLiteral("G1"), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ORDRE_PASSAGE, epreuveId),
                      QLatin1String(c.ordre))
                << c.typed;
        }
    }
    // a group or order the cell cannot hold is refused on its row, naming the part; no gymnast's group nor order
    // changes until the correction, G2's alone, on both apparatus
    type(QStringLiteral("G1"), lhc_Serie, QStringLiteral("A1"));
    // Photographs all four gymnasts as displayed text, then group/order on the floor, then on the
    // vault. After the correction G2 reads "C/7|3/7|3/7", C being the third letter.
    const auto etat = [this] {
        TEtatLignes l;
        for (const char *n : {"G1", "G2", "G3", "G4"}) {
            QString &e = l[QLatin1String(n)] = text(QLatin1String(n), lhc_Serie);
            for (int epreuveId : {SOL, SAUT})
                e += u'|' + stored(QLatin1String(n), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_GROUPE, epreuveId) + u'/' +
                     stored(QLatin1String(n), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ORDRE_PASSAGE, epreuveId);
        }
        return l;
    };
    // The refused texts are tried one after another on G2's cell, each with the reason expected.
    // The state must stay equal to the first photograph until C7 is accepted.
    refuseesPuisCorrigee(dialogs, form->vstListe, node(QStringLiteral("G2")), lhc_Serie,
                         {{QStringLiteral("AB/3"), QStringLiteral(": le groupe « AB » n'est pas une lettre de A à Z")},
                          {QStringLiteral("27/1"), QStringLiteral(": le groupe « 27 » dépasse 26")},
                          {QStringLiteral("B/1000"), QStringLiteral(": l'ordre de passage « 1000 » dépasse 999")},
                          {QStringLiteral("B12x"), QStringLiteral(": l'ordre de passage « 12x » n'est pas un nombre")},
                          {QStringLiteral("B/1/2"), QStringLiteral("a 3 parties, 2 attendues")}},
                         QStringLiteral("C7"), etat, QStringLiteral("G2"), QStringLiteral("C/7|3/7|3/7"));
}

// Final scores, which no window types, keep a qualification score from being corrected: the refusal says how to
// clear them, the row menu clears the selected event's after a question, and the score can then be typed.
TEST_F(GymnastiqueInputTest, FinalScoresThatBlockACorrectionAreClearedOnRequest)
{
    open({1500, 1400});
    for (int epreuveId : {SOL, SAUT}) {
        setCompetitionParametre(S, COMPET, epreuveId, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("1"));
        // Only G1 has finals, on both events. This lets the test show that they block G2 as well,
        // and that clearing the floor spares the vault.
        resultat(QStringLiteral("G1"), COMPET, epreuveId, TYPE_RESULTAT_COMMON_QUALIFIE_FINALE, 1);
        resultat(QStringLiteral("G1"), COMPET, epreuveId, TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PERFS, 1700);
        resultat(QStringLiteral("G1"), COMPET, epreuveId, TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PLACE, 1);
    }
    // open() built its form before these parameters and finals were stored, so a new one is
    // created to read them.
    form = TFormBase::createForm<TFormGymnastiqueInput>();
    choose();
    EXPECT_FALSE(form->vstListe->EditNode(node(QStringLiteral("G2")), lhc_Performance));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0],
              QStringLiteral("Impossible de modifier les résultats, car il existe des résultats pour les finales !\r\n"
                             "Les notes des finales ne se saisissent dans aucune fenêtre : pour corriger la "
                             "qualification, supprimez-les d'abord (clic droit sur la liste de la saisie, « Supprimer "
                             "les résultats des finales... »)."));
    // Joins the three stored values of G1's final: qualified, mark and place. Deleted values show
    // as dashes, not as zeros.
    const auto finales = [this](int epreuveId) {
        QStringList v;
        for (int code : {TYPE_RESULTAT_COMMON_QUALIFIE_FINALE, TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PERFS,
                         TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PLACE})
            v << stored(QStringLiteral("G1"), code, epreuveId);
        return v.join(u'|');
    };
    const QString gardees = QStringLiteral("1|1700|1");
    dialogs.messages.clear();
    // The answers are queued before the menu entry is triggered, because the question is asked and
    // answered within the trigger.
    dialogs.answers = {mrNo};
    form->MnuSupprimerFinales->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(
        QStringLiteral("Supprimer les notes, places et états des finales de \"Benjamines - SOL\" ?")));
    EXPECT_EQ(finales(SOL), gardees) << "answered no";

    dialogs.answers = {mrYes};
    form->MnuSupprimerFinales->trigger();
    EXPECT_EQ(finales(SOL), QStringLiteral("-|-|-"));
    EXPECT_EQ(finales(SAUT), gardees) << "only the selected event's finals go";
    EXPECT_EQ(stored(QStringLiteral("G1"), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS), QStringLiteral("1500"));

    dialogs.messages.clear();
    // The same cell refused editing earlier. Now that the floor's finals are gone the typing must
    // succeed, and 15.50 puts G2 ahead of G1's 15.00.
    ASSERT_TRUE(typeInCell(form->vstListe, node(QStringLiteral("G2")), lhc_Performance, QStringLiteral("1550")));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
    EXPECT_EQ(stored(QStringLiteral("G2"), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS), QStringLiteral("1550"));
    EXPECT_EQ(text(QStringLiteral("G2"), lhc_Performance), QStringLiteral("15.50"));
    EXPECT_EQ(row(QStringLiteral("G2")).tour.place, 1);

    // A second request finds nothing to delete, so it informs instead of asking and no answer is
    // queued.
    form->MnuSupprimerFinales->trigger();
    EXPECT_EQ(dialogs.messages.value(0), QStringLiteral("Aucun résultat de finale pour \"Benjamines - SOL\"."));
}

TEST_F(GymnastiqueInputTest, CellColours)
{
    open({1500, 1400, 1300, 1200, 1100, 1000});
    setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_NOMBRE_QUALIFIES, QStringLiteral("5"));
    setCompetitionParametre(S, COMPET, SOL, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("1"));
    form = TFormBase::createForm<TFormGymnastiqueInput>(); // reads the finalists' number
    choose();
    // The results were stored directly, without any typing, so they have no places until this call
    // ranks them. The green cells depend on those places.
    form->saisie().recalculatePlaceByPointsAndPerformances(form->rows());
    // G1 and G2 are given the same group and order on purpose: a duplicate assignment turns both
    // cells red.
    type(QStringLiteral("G1"), lhc_Serie, QStringLiteral("A3"));
    type(QStringLiteral("G2"), lhc_Serie, QStringLiteral("A3"));
    // The state menu acts on the focused row, hence the focus set just before.
    form->vstListe->SetFocusedNode(node(QStringLiteral("G6")));
    form->MenuEtatAction(ETAT_ABANDON);

    const auto fond = [&](const char *numec, int column) {
        return form->cellBackground(row(QLatin1String(numec)), column);
    };
    // Five qualify and five of the six gymnasts keep a place, so G1 to G5 are all green while G6,
    // who abandoned, is red.
    for (const char *n : {"G1", "G2", "G3", "G4", "G5"})
        EXPECT_EQ(fond(n, lhc_Place), greenDarkColor()) << n;
    EXPECT_EQ(fond("G6", lhc_Place), redColor());
    EXPECT_EQ(fond("G6", lhc_Eleve), redColor());
    EXPECT_EQ(fond("G1", lhc_Serie), redColor());
    EXPECT_EQ(fond("G2", lhc_Serie), redColor());
    // An invalid colour means that the cell keeps the grid's own background. G3 has no assignment,
    // so she is not a duplicate of anyone.
    EXPECT_FALSE(fond("G3", lhc_Serie).isValid());
    EXPECT_EQ(row(QStringLiteral("G6")).tour.place, 0) << "a row with a state takes no place";

    // and on screen
    form->show();
    const QImage image = form->vstListe->viewport()->grab().toImage();
    const QRect r = form->vstListe->GetDisplayRect(node(QStringLiteral("G1")), lhc_Serie);
    // Sampled two pixels inside the cell's corner, to keep away from its edge and its text. Either
    // shade of red is accepted, since rows alternate between two.
    const QColor painted(image.pixel(r.left() + 2, r.top() + 2));
    EXPECT_TRUE(painted == redColor() || painted == redOddColor());
    form->hide();
}

TEST_F(GymnastiqueInputTest, OrdersOfPassageAreRefusedWithAFilterOrWithoutCompetition)
{
    open({1500, 1400, 1300});
    // A single space already counts as a filter. The refusal comes before any question, so no
    // modal script is needed for this first click.
    form->editFilter->setText(QStringLiteral(" "));
    form->btnSerieCouloirClick();
    form->editFilter->clear();
    {
        // Here the scope is asked first, and the refusal follows because "current" has no
        // competition to refer to.
        ModalScript script({scope(pi_courante)});
        form->btnSerieCouloirClick();
    }
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0], QStringLiteral("Impossible d'affecter les ordres de passage  !\r\nIl ne doit pas y "
                                                  "avoir de filtre sur les participants."));
    EXPECT_EQ(
        dialogs.messages[1],
        QStringLiteral("Impossible d'affecter les ordres de passage !\r\nVous devez sélectionner une compétition."));
    dialogs.messages.clear();

    choose();
    form->vstListe->SetFocusedNode(node(QStringLiteral("G2")));
    form->MenuEtatAction(ETAT_NON_PARTANT);
    {
        ModalScript script({scope(pi_courante)});
        form->btnSerieCouloirClick();
        EXPECT_EQ(script.remaining(), 0);
    }
    QList<int> orders;
    for (const char *n : {"G1", "G2", "G3"})
        orders << row(QLatin1String(n)).tour.ordre_de_passage;
    // The numbering skips the gymnast who does not start and leaves no gap: G1 gets 1, G2 keeps 0
    // and G3 gets 2.
    EXPECT_EQ(orders, (QList<int>{1, 0, 2}));

    // every competition: the vault list gets its orders too
    {
        ModalScript script({scope(pi_toutes)});
        form->btnSerieCouloirClick();
    }
    // G2's state was set on the floor only, so on the vault she is numbered 2 and G3 comes third.
    EXPECT_EQ(stored(QStringLiteral("G3"), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ORDRE_PASSAGE, SAUT),
              QStringLiteral("3"));
    EXPECT_EQ(form->saisie().selectHeaderIdentifiants.epreuve.id, SOL) << "the selection is put back";
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(GymnastiqueInputTest, PrintsAskTheirScopeOnlyWithACompetition)
{
    open({1500, 1400});
    // no competition: every sheet, no question, whatever was answered before
    igPerimetreAction = pi_courante;
    {
        // This step runs only if a window opens, which is itself the failure. It then cancels the
        // window so that the test ends instead of waiting for an answer.
        ModalScript script({[](QWidget *w) {
            ADD_FAILURE() << "unexpected " << w->metaObject()->className();
            static_cast<TFormBase *>(w)->setModalResult(mrCancel);
        }});
        form->MnuFeuilleSaisieClick();
    }
    ASSERT_TRUE(module);
    EXPECT_EQ(module->lignes.size(), 4u) << "both apparatus of both gymnasts";

    // the ranking print gets the round and the competition chosen
    choose();
    std::tuple<int, int, int> asked{0, 0, 0};
    // Takes the place of the real ranking print and notes the identifiers it would have received.
    // The zeros set beforehand show if it is not called.
    form->printClassement = [&](const TInscriptions &, int c, int e, int t) { asked = {c, e, t}; };
    {
        // Two questions follow each other, the round and then the competition. Answering current
        // then all gives the qualification of every competition, and the reverse gives both rounds
        // of the floor alone.
        ModalScript script({scope(pi_courante), scope(pi_toutes)});
        form->MnuPrintClassementClick();
    }
    EXPECT_EQ(asked, std::tuple(EMPTY_INT_ID, EMPTY_INT_ID, TOUR_SERIE));
    {
        ModalScript script({scope(pi_toutes), scope(pi_courante)});
        form->MnuPrintClassementClick();
    }
    EXPECT_EQ(asked, std::tuple(COMPET, SOL, EMPTY_INT_ID));

    // sheets of the chosen competition only
    {
        ModalScript script({scope(pi_courante)});
        form->MnuFeuilleSaisieClick();
    }
    EXPECT_EQ(module->lignes.size(), 2u);
}

TEST_F(GymnastiqueInputTest, TheAllApparatusScoresComeBackToTheLists)
{
    open({1500, 1400});
    choose();
    QString askedFor;
    // Stands in for the dialog. It fills the same rows, sets 14.80 on the vault and 16.00 on the
    // floor, and returns the changes as the dialog would, so what is tested is how the form stores
    // them.
    form->inputAllEpreuves = [&](const TInscriptions &l, const QString &numec, const QString &label) {
        askedFor = numec + QLatin1Char('|') + label;
        TRgInputAllEpreuves d;
        d.fill(l, numec);
        for (auto &r : d.rows)
            r.performances.updated = r.epreuve.id == SAUT ? 1480 : 1600;
        return d.changed();
    };
    form->vstListe->SetFocusedNode(node(QStringLiteral("G2")));
    form->MnuAllPerfQualificationClick();
    EXPECT_EQ(askedFor, QStringLiteral("G2|Nom2 Prénom"));
    EXPECT_EQ(stored(QStringLiteral("G2"), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS, SAUT), QStringLiteral("1480"));
    // G2 alone has a vault score, so she is first there. The places of an event that is not
    // displayed have to be worked out too.
    EXPECT_EQ(stored(QStringLiteral("G2"), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PLACE, SAUT), QStringLiteral("1"));
    EXPECT_EQ(row(QStringLiteral("G2")).tour.place, 1) << "the list shown again";
    EXPECT_EQ(text(QStringLiteral("G2"), lhc_Performance), QStringLiteral("16.00"));
    // G1 was not typed in, but 16.00 overtakes her 15.00. The displayed list has to be ranked
    // again as a whole.
    EXPECT_EQ(row(QStringLiteral("G1")).tour.place, 2);
}

// ---------------------------------------------------------------- the results print of each programme

struct TGymnaste {
    const char *numec; // "F..." a girl, "G..." a boy
    int categorie;
};

// A programme's championship as the platform gives it, its events (in the
// order their marks are typed) and the print's columns.
struct TProgrammePrint {
    // Also becomes the end of the test's name, so it is limited to letters, digits and
    // underscores.
    const char *nom;
    eChampionnatSports kind;
    const char *type;  // the type written, when it is not the kind's own
    const char *titre; // the title written, when it is not the kind's own
    // The position gives the event its identifier, starting at 1. The vault has to come first,
    // because the final is set up on event 1.
    QStringList agres;
    // The marks' columns from left to right, without the total. It may name apparatus that the
    // programme does not use; those must print a dash.
    QStringList colonnes;
    std::vector<TGymnaste> gymnastes;
};

// GoogleTest finds this function by its name and uses it to show the parameter. Otherwise a
// failure would print the raw bytes of the structure.
void PrintTo(const TProgrammePrint &p, std::ostream *os)
{
    *os << p.nom;
}

// A championship of each programme whose vault runs a final, printed from its
// entry window and read back from the PDF as a judge reads it.
class GymnastiqueResultatsPrintTest : public GymnastiqueInputTest,
                                      public ::testing::WithParamInterface<TProgrammePrint> {
protected:
    static constexpr int VAULT_FINALE_NOTE = 1990; // higher than any qualification score

    // The marks stored, by gymnast and apparatus label: 0 for none, -1 for a state.
    QHash<QString, QHash<QString, int>> marques;

    // Every gymnast scored on every apparatus (one state, two gymnasts tied), the vault's best three
    // scored again in its final. The championship is selected from the database, as the program does.
    void build(const TProgrammePrint &p)
    {
        igUtilisateur.loadSportIds();
        championnat(p.kind);
        // An empty text means keep the kind's own label. If only one of the two is given, the
        // other is filled in from kindLabels(), as both records are written again together.
        if (*p.type || *p.titre) {
            const TKindLabels l = kindLabels(p.kind);
            ASSERT_TRUE(insertOrUpdateTypeSport(CHAMPIONNAT, QString::fromUtf8(*p.type ? p.type : l.type)));
            ASSERT_TRUE(insertOrUpdateChampionnat(CHAMPIONNAT, QString::fromUtf8(*p.titre ? p.titre : l.titre), l.sport,
                                                  CHAMPIONNAT, 1, CHAMPIONNAT));
        }
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(CHAMPIONNAT, S));
        // The kind is deduced from the labels in the database. Checking it here keeps a wrong
        // label from sending the test to another programme's window.
        ASSERT_EQ(convertCurrentChampionnatSportToEnum(), p.kind);
        QSet<int> paires;
        // Category and gender are packed into one number, 31 for instance being category 3 with
        // gender code 1. The set keeps each pair once, however many gymnasts share it.
        for (const TGymnaste &g : p.gymnastes)
            paires.insert(g.categorie * 10 + genre(g));
        for (int e = 0; e < p.agres.size(); ++e) {
            epreuve(COMPET, QStringLiteral("Compétition"), e + 1, p.agres[e]);
            for (int id : paires) {
                // Unpacks the pair: the tens pick a letter from B, M, C and J, and the units
                // decide between F and G. Categories must therefore lie between 1 and 4.
                const QString libelle = QStringLiteral("BMCJ").mid(id / 10 - 1, 1) + (id % 10 == GENRE_F ? u'F' : u'G');
                ASSERT_TRUE(insertOrUpdateGenreCategorie(id, libelle, id % 10, id / 10));
                ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(COMPET, e + 1, id));
            }
        }
        // The parameter is set on event 1, which is the vault in each programme's list. The other
        // events have a qualification only.
        setCompetitionParametre(S, COMPET, 1, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("1"));
        std::vector<std::pair<int, QString>> saut;
        for (int i = 0; i < int(p.gymnastes.size()); ++i) {
            const TGymnaste &g = p.gymnastes[size_t(i)];
            const QString numec = QLatin1String(g.numec);
            eleve(numec, QStringLiteral("Nom") + numec, QStringLiteral("Prénom"), genre(g), {g.categorie});
            const int k = i == 4 ? 0 : i; // the fifth scores as the first: a tie
            for (int e = 0; e < p.agres.size(); ++e) {
                inscrire(numec, COMPET, e + 1);
                // The third gymnast is disqualified on the second apparatus. No mark is stored for
                // her there, and the -1 reminds the test to expect DSQ and to count nothing.
                if (i == 2 && e == 1) {
                    marques[numec][p.agres[e]] = -1;
                    resultat(numec, COMPET, e + 1, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ETAT, ETAT_DISQUALIFIE);
                    continue;
                }
                // Repeatable marks between 9.05 and 19.04, so below the final's 19.90. For the
                // first gymnast they are 905, 1122, 1339, 1556 and 1773; for the fourth on the
                // fifth apparatus, 1167 + 868 wraps round to 35 and gives 940.
                const int n = 905 + (k * 389 + e * 217) % 1000;
                marques[numec][p.agres[e]] = n;
                resultat(numec, COMPET, e + 1, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS, n);
                if (e == 0)
                    saut.push_back({n, numec});
            }
        }
        std::sort(saut.begin(), saut.end(), std::greater<>());
        // The three best vaults of the qualification go to the final, so a programme needs at
        // least three gymnasts with a vault mark. All three get the same final mark, and a total
        // that used it by mistake would stand out.
        for (int f = 0; f < 3; ++f) {
            const QString &numec = saut[size_t(f)].second;
            resultat(numec, COMPET, 1, TYPE_RESULTAT_COMMON_QUALIFIE_FINALE, 1);
            resultat(numec, COMPET, 1, TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PERFS, VAULT_FINALE_NOTE);
            resultat(numec, COMPET, 1, TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PLACE, f + 1);
        }
    }
    static int genre(const TGymnaste &g) { return g.numec[0] == 'F' ? GENRE_F : GENRE_G; }

    // The all-around total the programme's rule counts, from the marks stored: a state counts 0,
    // the final's marks nothing.
    static int totalAttendu(eChampionnatSports kind, const QHash<QString, int> &m)
    {
        // Brings a state, noted -1, and an apparatus without a mark down to the same 0.
        const auto n = [&m](const char *agre) { return std::max(0, m.value(QLatin1String(agre))); };
        const auto meilleurs = [](std::vector<int> v, size_t k) {
            // Pads with zeros when there are fewer marks than are to be counted, so that the range
            // summed below stays inside the vector.
            v.resize(std::max(v.size(), k));
            std::sort(v.begin(), v.end(), std::greater<>());
            return std::accumulate(v.begin(), v.begin() + std::ptrdiff_t(k), 0);
        };
        // Vault and floor are compulsory, and the best two of the other three are added. The first
        // girl's marks give 905 + 1122 + 1773 + 1556 = 5356, leaving out the 1339 on the uneven
        // bars.
        if (kind == cs_GymnastiqueElite)
            return n("SAUT") + n("SOL") + meilleurs({n("BARRES ASYMETRIQUES"), n("POUTRE"), n("MINI TRAMPOLINE")}, 2);
        if (kind == cs_GymnastiqueEliteHomme)
            return n("SAUT") + n("SOL") + meilleurs({n("BARRES PARALLELES"), n("BARRE FIXE"), n("MINI TRAMPOLINE")}, 2);
        std::vector<int> v;
        for (int x : m)
            v.push_back(std::max(0, x));
        // The promotional programmes take the best three marks whatever the apparatus. The same
        // five marks then give 1773 + 1556 + 1339 = 4668.
        return meilleurs(v, 3);
    }

    std::unique_ptr<TFormGymnastiqueInput> fenetre(eChampionnatSports kind)
    {
        // The two elite kinds have windows of their own. The girls', boys' and high-school
        // promotional programmes share the last one.
        if (kind == cs_GymnastiqueEliteHomme)
            return TFormBase::createForm<TFormGymnastiqueEliteHommeInput>();
        if (kind == cs_GymnastiqueElite)
            return TFormBase::createForm<TFormGymnastiqueInput>();
        return TFormBase::createForm<TFormGymnastiquePromoHFInput>();
    }

    static QString pdfText(const TPreparedReport &report)
    {
        const QString pdf = testDataFolder() + QStringLiteral("/resultats.pdf");
        EXPECT_TRUE(exportPreparedReportToPdf(report, pdf));
        QProcess p;
        // The layout option keeps a table row on one text line, which lignesConcours() relies on,
        // and the final dash sends the text to standard output. The pdftotext tool has to be
        // installed, otherwise the wait fails.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

// One gymnast's line as printed: the category heading above it, place, the
// marks of each column and the total.
struct TLigneConcours {
    QString concours;
    int place = 0;
    // The texts exactly as printed, brackets included, since the brackets tell whether the rule
    // counted the mark.
    QStringList notes;
    QString total;
};

QHash<QString, TLigneConcours> lignesConcours(const QString &text, qsizetype nColonnes)
{
    // Matches one whole printed cell: a mark with two decimals, in brackets or not, a dash, or the
    // code of a state.
    static const QRegularExpression valeur(QStringLiteral("^(\\(?\\d*\\.\\d\\d\\)?|-|ABD|DSQ|NP|HC|ABS|D-TNR|FO|NC)$"));
    static const QRegularExpression eleve(QStringLiteral("^\\s*(\\d+)\\s+Nom(\\S+) Prénom \\((\\S+)\\)"));
    QHash<QString, TLigneConcours> out;
    QString concours;
    for (const QString &line : text.split(u'\n')) {
        if (line.trimmed().startsWith(QStringLiteral("CONCOURS GENERAL - ")))
            concours = line.simplified().section(QStringLiteral(" Note entre"), 0, 0);
        const QRegularExpressionMatch m = eleve.match(line);
        if (!m.hasMatch())
            continue;
        QStringList tokens = line.split(u' ', Qt::SkipEmptyParts);
        QStringList valeurs;
        // Reads the row from its right end and stops at the first word that is not a cell, such as
        // the licence in brackets. The width of the names and of the association therefore does
        // not matter.
        while (!tokens.isEmpty() && valeur.match(tokens.last()).hasMatch())
            valeurs.prepend(tokens.takeLast());
        // One cell for each column plus the total. An empty cell would make the count too small
        // and shift the marks, so it is reported here.
        EXPECT_EQ(valeurs.size(), nColonnes + 1) << line.toStdString();
        EXPECT_EQ(m.captured(3), QStringLiteral("L-") + m.captured(2)) << "named by the licence number";
        out.insert(m.captured(2),
                   {concours, m.captured(1).toInt(), valeurs.mid(0, nColonnes), valeurs.value(nColonnes)});
    }
    return out;
}

// Points with their hundredths, as a judge writes them (every mark here is above one point).
QString points(int centiemes)
{
    return QString::asprintf("%d.%02d", centiemes / 100, centiemes % 100);
}

int centiemes(QString s)
{
    s.remove(u'(').remove(u')');
    // Undoes points(), so "(13.39)" gives 1339. A text without a point, such as a dash or DSQ,
    // counts 0. Two decimals are assumed.
    const auto point = s.indexOf(u'.');
    return point < 0 ? 0 : s.left(point).toInt() * 100 + s.mid(point + 1).toInt();
}

// Compares the printed sheet with totals computed from the stored marks. It covers the total, the
// place within the heading, each column's mark, and the promise made to the reader that the marks
// outside brackets add up to the total.
TEST_P(GymnastiqueResultatsPrintTest, EachTotalIsTheSumOfTheMarksTheRuleCountsTheOthersBetweenBrackets)
{
    const TProgrammePrint &p = GetParam();
    build(p);
    // An ASSERT that fails inside build() leaves only build(). Without this line the test would
    // print a half-made championship.
    ASSERT_FALSE(HasFatalFailure());
    auto f = fenetre(p.kind);
    TGymnastiqueEnregistre *m = nullptr;
    f->dataModuleFactory = [&m] {
        auto d = std::make_unique<TGymnastiqueEnregistre>();
        m = d.get();
        return d;
    };
    f->printResultats(false);
    ASSERT_TRUE(m);
    const QHash<QString, TLigneConcours> lignes = lignesConcours(pdfText(m->report.preparedPages()), p.colonnes.size());
    ASSERT_EQ(lignes.size(), qsizetype(p.gymnastes.size()));

    // Totals are collected for each heading before any place is checked, because a place depends
    // on everyone listed under the same heading.
    QHash<QString, std::vector<int>> totauxParConcours;
    for (auto it = lignes.cbegin(); it != lignes.cend(); ++it)
        totauxParConcours[it->concours].push_back(totalAttendu(p.kind, marques.value(it.key())));
    for (auto it = lignes.cbegin(); it != lignes.cend(); ++it) {
        const QString numec = it.key();
        const TLigneConcours &l = it.value();
        SCOPED_TRACE(numec.toStdString());
        const int total = totalAttendu(p.kind, marques.value(numec));
        EXPECT_EQ(l.total, points(total));
        // places per category heading, equal totals sharing one
        const std::vector<int> &totaux = totauxParConcours.value(l.concours);
        // A place is one more than the number of better totals. The first and fifth gymnasts have
        // equal marks, so they must get the same place.
        EXPECT_EQ(l.place, 1 + std::count_if(totaux.begin(), totaux.end(), [total](int t) { return t > total; }));
        // each column the qualification mark stored; a reader adding those not between brackets finds the total
        int somme = 0;
        for (qsizetype c = 0; c < l.notes.size(); ++c) {
            const QString &lu = l.notes[c];
            // A column foreign to the programme has no stored mark, so value() gives 0 and a dash
            // is expected.
            const int stocke = marques.value(numec).value(p.colonnes[c]);
            // The printed brackets are taken as they are at this point. Whether they enclose the
            // right marks is settled by the sum, which would differ from the total otherwise.
            const bool laissee = lu.startsWith(u'(');
            const QString note = points(stocke);
            const QString attendu = stocke < 0 ? u"DSQ"_s : (stocke == 0 ? u"-"_s : note);
            EXPECT_EQ(lu, laissee ? u'(' + attendu + u')' : attendu) << p.colonnes[c].toStdString();
            if (!laissee && stocke > 0)
                somme += centiemes(lu);
        }
        EXPECT_EQ(somme, total);
    }
    // each heading reads its category: the girls' as theirs, the boys' as theirs
    for (auto it = lignes.cbegin(); it != lignes.cend(); ++it) {
        const bool fille = it.key().startsWith(u'F');
        // Cadets and juniors are ranked together but girls and boys apart, so categories 3 and 4
        // share a heading for each gender.
        if (p.kind == cs_GymnastiquePromotionelLycee) {
            EXPECT_EQ(it->concours,
                      fille ? u"CONCOURS GENERAL - CADETTES / JUNIORES"_s : u"CONCOURS GENERAL - CADETS / JUNIORS"_s)
                << it.key().toStdString();
        } else if (p.kind == cs_GymnastiquePromotionelFemme) {
            EXPECT_EQ(it->concours, u"CONCOURS GENERAL - MINIMES FILLES"_s);
        }
    }
}

const QStringList kFilles{u"SAUT"_s, u"SOL"_s, u"BARRES ASYMETRIQUES"_s, u"POUTRE"_s, u"MINI TRAMPOLINE"_s};
const QStringList kGarcons{u"SAUT"_s, u"SOL"_s, u"BARRE FIXE"_s, u"BARRES PARALLELES"_s, u"MINI TRAMPOLINE"_s};
// The promotional sheet has a column for each of the seven apparatus, whoever competes. For the
// high schools, which use three, the other four must show dashes.
const QStringList kPromo{u"SOL"_s,
                         u"SAUT"_s,
                         u"BARRES ASYMETRIQUES"_s,
                         u"POUTRE"_s,
                         u"BARRE FIXE"_s,
                         u"BARRES PARALLELES"_s,
                         u"MINI TRAMPOLINE"_s};

// Runs the same test once for each programme, with the programme's name at the end of the test's
// name. The last case mixes girls and boys of two categories in one competition.
INSTANTIATE_TEST_SUITE_P(
    Programmes, GymnastiqueResultatsPrintTest,
    ::testing::Values(
        TProgrammePrint{"elite_filles",
                        cs_GymnastiqueElite,
                        "",
                        "",
                        kFilles,
                        {u"SOL"_s, u"SAUT"_s, u"BARRES ASYMETRIQUES"_s, u"POUTRE"_s, u"MINI TRAMPOLINE"_s},
                        {{"F1", 1}, {"F2", 1}, {"F3", 1}, {"F4", 1}, {"F5", 1}}},
        TProgrammePrint{"elite_garcons",
                        cs_GymnastiqueEliteHomme,
                        "",
                        "",
                        kGarcons,
                        {u"SOL"_s, u"SAUT"_s, u"BARRE FIXE"_s, u"BARRES PARALLELES"_s, u"MINI TRAMPOLINE"_s},
                        {{"G1", 1}, {"G2", 1}, {"G3", 1}, {"G4", 1}, {"G5", 1}}},
        TProgrammePrint{"promotionnel_filles",
                        cs_GymnastiquePromotionelFemme,
                        "",
                        "",
                        kFilles,
                        kPromo,
                        {{"F1", 2}, {"F2", 2}, {"F3", 2}, {"F4", 2}, {"F5", 2}}},
        TProgrammePrint{"promotionnel_garcons",
                        cs_GymnastiquePromotionelHomme,
                        "",
                        "",
                        kGarcons,
                        kPromo,
                        {{"G1", 1}, {"G2", 1}, {"G3", 1}, {"G4", 1}, {"G5", 1}}},
        // one competition of the four categories; its type names the mixed programme, its title the
        // high-school one, whose window opens
        TProgrammePrint{"lycees",
                        cs_GymnastiquePromotionelLycee,
                        "Promotionnel mixte",
                        "CJ Gym Promo - Lycées",
                        QStringList{u"SAUT"_s, u"SOL"_s, u"MINI TRAMPOLINE"_s},
                        kPromo,
                        {{"F1", 3}, {"G2", 3}, {"F3", 4}, {"G4", 4}, {"F5", 3}, {"G6", 3}}}),
    [](const ::testing::TestParamInfo<TProgrammePrint> &i) { return std::string(i.param.nom); });

// ---------------------------------------------------------------- the all-apparatus dialog

class InputAllEpreuvesTest : public GymnastiqueInputTest {
protected:
    std::unique_ptr<TInscriptions> inscriptions;

    // The six entries of G1 give the dialog's rows 0 to 5: floor at 12.00, vault abandoned, beam,
    // uneven bars, then floor and vault of the second competition. The tests refer to these
    // positions.
    void SetUp() override
    {
        GymnastiqueInputTest::SetUp();
        championnat(cs_GymnastiqueElite);
        // one gymnast on four apparatus of one competition and two of another
        const QStringList agres{QStringLiteral("SOL"), QStringLiteral("SAUT"), QStringLiteral("POUTRE"),
                                QStringLiteral("BARRES ASYMETRIQUES")};
        for (int i = 0; i < agres.size(); ++i) {
            epreuve(1, QStringLiteral("Benjamines"), i + 1, agres[i]);
            if (i < 2)
                epreuve(2, QStringLiteral("Minimes"), i + 1, agres[i]);
        }
        eleve(QStringLiteral("G1"), QStringLiteral("Nom1"), QStringLiteral("Prénom"), GENRE_F);
        eleve(QStringLiteral("G2"), QStringLiteral("Nom2"), QStringLiteral("Prénom"), GENRE_F);
        for (int e = 1; e <= 4; ++e)
            inscrire(QStringLiteral("G1"), 1, e);
        for (int e = 1; e <= 2; ++e)
            inscrire(QStringLiteral("G1"), 2, e);
        inscrire(QStringLiteral("G2"), 1, 3);
        // The beam's final belongs to G2, but it prevents G1's beam score from being changed as
        // well, because the block applies to the event.
        resultat(QStringLiteral("G2"), 1, 3, TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PERFS, 1300); // beam final
        resultat(QStringLiteral("G1"), 1, 2, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ETAT, ETAT_ABANDON);
        resultat(QStringLiteral("G1"), 1, 1, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS, 1200);
        // Loaded last, once the entries and results are in the database for it to read.
        inscriptions = TInscriptions::createForCurrentChampionnat();
    }
    void TearDown() override
    {
        // Released before the base class puts away the database it was loaded from.
        inscriptions.reset();
        GymnastiqueInputTest::TearDown();
    }
    static PVirtualNode nth(TFormInputAllEpreuves &d, int i)
    {
        PVirtualNode n = d.vstListe->GetFirst();
        // Gives null when the list has fewer rows than asked for.
        while (n && i-- > 0)
            n = d.vstListe->GetNext(n);
        return n;
    }
    static void typeIn(TFormInputAllEpreuves &d, int i, const QString &typed)
    {
        ASSERT_TRUE(d.vstListe->EditNode(nth(d, i), 1));
        // The grid hands back a general editing link. The cast reaches the text field behind it,
        // and a null result means that the cell has another kind of editor.
        auto link = std::dynamic_pointer_cast<TPropertyEditLink>(d.vstListe->EditLink());
        ASSERT_TRUE(link && link->edit());
        link->edit()->setText(typed);
        d.vstListe->EndEditNode();
    }
};

TEST_F(InputAllEpreuvesTest, RowsColoursAndWhatFermerHandsBack)
{
    auto d = TFormBase::createForm<TFormInputAllEpreuves>();
    d->fill(*inscriptions, QStringLiteral("G1"), QStringLiteral("Nom1 Prénom"));
    ASSERT_EQ(d->vstListe->TotalCount(), 6);
    EXPECT_EQ(d->lblEleve->text(), QStringLiteral("Nom1 Prénom"));
    const auto rec = [&](int i) { return *TVirtualStringTree::GetNodeData<rInputAllEpreuves>(nth(*d, i)); };
    const auto cell = [&](int i) { return d->vstListe->OnGetText(d->vstListe, nth(*d, i), 1); };
    // order of the entries: floor, vault, beam, bars of the first competition, then the second
    EXPECT_EQ(cell(0), QStringLiteral("12.00"));
    EXPECT_EQ(cell(1), QStringLiteral("Abandon"));
    EXPECT_EQ(d->rowBackground(rec(1)), redColor());
    EXPECT_EQ(d->rowBackground(rec(2)), orangeColor()) << "another gymnast's beam final";
    EXPECT_FALSE(d->rowBackground(rec(3)).isValid());
    // Two different reasons for the same refusal: a state on the row itself, and a final that
    // exists on the event.
    EXPECT_FALSE(d->vstListe->EditNode(nth(*d, 1), 1));
    EXPECT_FALSE(d->vstListe->EditNode(nth(*d, 2), 1));

    typeIn(*d, 3, QStringLiteral("1480"));
    EXPECT_EQ(cell(3), QStringLiteral("14.80"));
    typeIn(*d, 0, QStringLiteral("999"));
    // A score typed and then put back is compared with the original value and is not a change. Row
    // 0 must therefore be absent from the result.
    typeIn(*d, 0, QStringLiteral("1200")); // back to its value
    typeIn(*d, 4, QStringLiteral("-5"));   // refused
    EXPECT_TRUE(d->result().empty()) << "nothing before Fermer";
    // The changes are handed back only by this button. Row 3 alone is left, which is event 4 of
    // the first competition with 1480.
    d->btnCloseClick();
    const auto changes = d->result();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(std::tuple(changes[0].competition.id, changes[0].epreuve.id, changes[0].performances.updated),
              std::tuple(1, 4, 1480));
}

// A refused score and Return: the editor stays on its row, the text selected; the correction typed over it is
// that apparatus's score, no other's.
TEST_F(InputAllEpreuvesTest, AfterARefusedScoreTheEditorStaysOnItsRow)
{
    auto d = TFormBase::createForm<TFormInputAllEpreuves>();
    d->fill(*inscriptions, QStringLiteral("G1"), QStringLiteral("Nom1 Prénom"));
    const auto cell = [&](int i) { return d->vstListe->OnGetText(d->vstListe, nth(*d, i), 1); };
    // The neighbour's text is kept in order to prove that neither the refused value nor the
    // correction ended up in the next row.
    const QString suivante = cell(4);
    ASSERT_TRUE(d->vstListe->EditNode(nth(*d, 3), 1));
    auto link = std::dynamic_pointer_cast<TPropertyEditLink>(d->vstListe->EditLink());
    ASSERT_TRUE(link && link->edit());
    link->edit()->selectAll();
    QTest::keyClicks(link->edit(), QStringLiteral("25,5"));
    QTest::keyClick(link->edit(), Qt::Key_Return);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Valeur refusée : « 25,5 » dépasse 20.00")))
        << dialogs.messages[0].toStdString();
    EXPECT_EQ(d->vstListe->EditingNode(), nth(*d, 3));
    // The refused text stays selected, so the correction typed next replaces it. If it were not
    // selected, the new digits would be added to the old ones.
    EXPECT_EQ(link->edit()->selectedText(), QStringLiteral("25,5"));
    QTest::keyClicks(link->edit(), QStringLiteral("0,25"));
    QTest::keyClick(link->edit(), Qt::Key_Return);
    // An accepted Return moves the editor to the next row. It is closed without being stored, so
    // that row 4 gives no change.
    d->vstListe->CancelEditNode(); // the next row's editor
    EXPECT_EQ(cell(3), QStringLiteral("0.25"));
    EXPECT_EQ(cell(4), suivante);
    d->btnCloseClick();
    const auto changes = d->result();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].performances.updated, 25);
}

// A double click on a cell that cannot be typed in says why; on the others it opens the editor.
TEST_F(InputAllEpreuvesTest, ACellThatCannotBeTypedInSaysWhy)
{
    auto d = TFormBase::createForm<TFormInputAllEpreuves>();
    d->fill(*inscriptions, QStringLiteral("G1"), QStringLiteral("Nom1 Prénom"));
    // One row for each reason: a state, a final on the event, and a free cell, where a null
    // message stands for an editor that opens.
    const struct {
        int ligne;
        const char *message; // its start; none when the editor opens
    } cas[] = {
        {1, "Impossible de saisir une performance car un état pour non participation est renseigné !"},
        {2, "Impossible de modifier les résultats, car il existe des résultats pour les finales !\r\nLes notes des "
            "finales ne se saisissent dans aucune fenêtre"},
        {3, nullptr},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.ligne);
        dialogs.messages.clear();
        d->vstListe->OnNodeDblClick(d->vstListe, nth(*d, c.ligne), 1);
        EXPECT_EQ(d->vstListe->IsEditing(), c.message == nullptr);
        if (c.message) {
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_TRUE(dialogs.messages[0].startsWith(QString::fromUtf8(c.message)))
                << dialogs.messages[0].toStdString();
        } else {
            EXPECT_TRUE(dialogs.messages.isEmpty());
        }
        // Closes the editor opened by the free cell, so that no case begins with one already open.
        d->vstListe->CancelEditNode();
    }
}

TEST_F(InputAllEpreuvesTest, EscapeHandsBackNothingAfterAnEarlierUse)
{
    {
        ModalScript script({[](QWidget *w) {
            auto *d = modalWindow<TFormInputAllEpreuves>(w);
            ASSERT_TRUE(d);
            // Writes into the row's own record instead of typing, because this test is about how
            // the window is closed and not about input.
            d->vstListe->GetNodeData<rInputAllEpreuves>(d->vstListe->GetFirst())->performances.updated = 1480;
            d->btnClose->click();
        }});
        EXPECT_EQ(TFormInputAllEpreuves::display(*inscriptions, QStringLiteral("G1"), QString()).size(), 1u);
    }
    // The second use edits another gymnast and then gives up. Neither this 17.00 nor the 14.80
    // returned by the first use may come out.
    ModalScript script({[](QWidget *w) {
        auto *d = modalWindow<TFormInputAllEpreuves>(w);
        ASSERT_TRUE(d);
        d->vstListe->GetNodeData<rInputAllEpreuves>(d->vstListe->GetFirst())->performances.updated = 1700;
        d->reject(); // what Escape and the title-bar button do
    }});
    EXPECT_TRUE(TFormInputAllEpreuves::display(*inscriptions, QStringLiteral("G2"), QString()).empty());
    // Confirms that the window really opened, since an empty result alone would also come from a
    // dialog that was not shown.
    EXPECT_EQ(script.remaining(), 0);
}

// ---------------------------------------------------------------- configuration

class GymnastiqueConfigurationTest : public TInscriptionsTest {
protected:
    // Gives a dash for a parameter that was not stored, which tells it apart from one saved with
    // an empty value.
    QString param(const QString &key) { return getChampionnatParametre(S, CHAMPIONNAT, key, QStringLiteral("-")); }
};

TEST_F(GymnastiqueConfigurationTest, ABareChampionshipSavesItsDefaults)
{
    championnat(cs_GymnastiqueElite);
    epreuve(COMPET, QStringLiteral("Benjamines"), SOL, QStringLiteral("SOL"));
    epreuve(COMPET, QStringLiteral("Benjamines"), SAUT, QStringLiteral("SAUT"));
    paire(COMPET, SOL, CAT_B, GENRE_F);
    paire(COMPET, SAUT, CAT_B, GENRE_F);
    auto f = TFormBase::createForm<TFormGymnastiqueConfiguration>();
    EXPECT_EQ(std::tuple(f->UpDownNbParEquipeMin->value(), f->UpDownNbParEquipeMax->value()), std::tuple(3, 4));
    EXPECT_TRUE(f->rbtnEquipeNone->isChecked());
    EXPECT_EQ(f->vstListe->TotalCount(), 2);
    // The floor has the lower identifier and was created first, yet the vault heads the list,
    // because sorting goes by the apparatus name.
    EXPECT_EQ(f->vstListe->OnGetText(f->vstListe, f->vstListe->GetFirst(), 0),
              QStringLiteral("Benjamines - SAUT\r\n [1/2]"))
        << "sorted on the apparatus";
    ASSERT_TRUE(f->btnSaveClick());
    // Saving without touching anything writes the defaults that were displayed. The minimum score
    // for the final is not stored for this kind.
    EXPECT_EQ((QStringList{param(CHP_PARAM_NOMBRE_MIN_EQUIPE), param(CHP_PARAM_NOMBRE_MAX_EQUIPE),
                           param(CHP_PARAM_RESULTATS_EQUIPE), param(CHP_PARAM_NOTE_MINIMALE_POUR_FINALE)}),
              (QStringList{"3", "4", "NONE", "-"}));

    // rounds from the list's menu: at once, whatever the window does next
    f->vstListe->SetFocusedNode(f->vstListe->GetFirst());
    // The menu writes to the database straight away. It does not wait for the save button, and the
    // refused save below does not undo it.
    f->MnuFinale->trigger();
    EXPECT_EQ(getCompetitionParametre(S, COMPET, SAUT, COMP_PARAM_NOMBRE_TOURS), QStringLiteral("1"));

    // five and four are refused, the window stays
    f->UpDownNbParEquipeMin->setValue(5);
    f->rbtnAuto->setChecked(true);
    EXPECT_FALSE(f->btnSaveClick());
    EXPECT_EQ(dialogs.messages.value(0),
              QStringLiteral("Le nombre d'élèves MINIMUM par équipe ne peut pas être supérieur au nombre MAXIMUM !"));
    EXPECT_EQ(param(CHP_PARAM_RESULTATS_EQUIPE), QStringLiteral("NONE"));
}

TEST_F(GymnastiqueConfigurationTest, MixedTeamsHaveAtLeastThreeAndFour)
{
    championnat(cs_GymnastiquePromotionelMixte);
    auto f = TFormBase::createForm<TFormGymnastiquePromoMixteConfiguration>();
    // Values below the allowed limits are raised to them by the fields themselves: 1 becomes 3 and
    // 2 becomes 4. No save is needed to see it.
    f->UpDownNbParEquipeMin->setValue(1);
    f->UpDownNbParEquipeMax->setValue(2);
    EXPECT_EQ(std::tuple(f->UpDownNbParEquipeMin->value(), f->UpDownNbParEquipeMax->value()), std::tuple(3, 4));
}

TEST_F(GymnastiqueConfigurationTest, EliteBoysWriteTheirMinimumScore)
{
    championnat(cs_GymnastiqueEliteHomme);
    auto f = TFormBase::createForm<TFormGymnastiqueEliteHommeConfiguration>();
    // The panel is hidden, yet the minimum score is saved: 500 in hundredths, displayed as 5.00.
    EXPECT_FALSE(f->PanelNoteMinimale->isVisibleTo(f.get()));
    EXPECT_EQ(f->LabelNoteFormatee->text(), QStringLiteral("5.00/ 10.00"));
    ASSERT_TRUE(f->btnSaveClick());
    EXPECT_EQ(param(CHP_PARAM_NOTE_MINIMALE_POUR_FINALE), QStringLiteral("500"));
}

// ---------------------------------------------------------------- the commands of each kind

TEST(SportGymnastiqueCommandsTest, EachKindOpensItsWindows)
{
    TSportDispatch dispatch;
    TShellWindows shell;
    TSportHooks hooks;
    TExportResultatsBuilders builders;
    // The registration only groups references to the four tables above, which must stay alive as
    // long as it is used. No database is needed.
    TSportRegistration r{dispatch, shell, hooks, builders};
    registerSportGymnastique(r);
    // Goes through the kinds of all the sports, so it also shows that registering gymnastics adds
    // no command to another sport.
    for (const eChampionnatSports kind : programKinds()) {
        const int k = int(kind);
        const bool gym = kindFamily(kind) == kf_Gymnastique;
        EXPECT_EQ(dispatch.hasAction(kind, cc_Saisie), gym) << k;
        EXPECT_EQ(dispatch.hasAction(kind, cc_Configuration), gym) << k;
        // Two of the commands exist for the elite girls' kind alone. For the other gymnastics
        // kinds they must be absent, not merely inactive.
        EXPECT_EQ(dispatch.hasAction(kind, cc_Feuilles), kind == cs_GymnastiqueElite) << k;
        EXPECT_EQ(dispatch.hasAction(kind, cc_Resultats), kind == cs_GymnastiqueElite) << k;
    }
}

TEST_F(GymnastiqueInputTest, TheEntryGridReadsWhole)
{
    open({1500, 1500, 1400, 0});
    choose();
    ASSERT_GT(form->vstListe->TotalCount(), 0);
    // The size is set before the window is shown, so that the columns are checked at the width of
    // a common laptop screen.
    form->resize(1366, 740);
    form->show();
    EXPECT_EQ(gridReadingFaults(form->vstListe), QStringList());
}

} // namespace

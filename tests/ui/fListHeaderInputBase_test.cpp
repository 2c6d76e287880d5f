// The performance-entry window driven through a small test sport: header
// choices, filter, sort, columns, refusals and typing in the cells.

#include "ui/fListHeaderInputBase.h"

#include "core/aCompetitionsParametres.h"
#include "sports/athletics/rules/rgAthlePleinAirLecture.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "support/GridTyping.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestSaisieSport.h"
#include "ui/cEditors.h"
#include "ui/cOBRIXEditors.h"
#include "ui/uSetupServices.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The chooser's answer and the rows written by open() must carry the same identifiers, or the grid
// would find no entries.
constexpr int COMPET = 1;
constexpr int EPREUVE = 11;

// Answers the competition chooser from the test.
class TChooser : public ISetupServices {
public:
    bool cancel = false;
    int calls = 0;
    rInscriptionIdentifiants answer;
    rInscriptionIdentifiants selectCompetition(const QString &, int, bool, bool,
                                               const rInscriptionIdentifiants &original, TInscriptions *) override
    {
        ++calls;
        // A cancelled choice hands back the selection received, so the window sees no change.
        return cancel ? original : answer;
    }
};

// Each test calls open() to write the data and build the form, then chooseSeries() to fill the
// grid; before that second call the list is empty.
class ListHeaderInputFormTest : public TInscriptionsTest {
protected:
    TChooser chooser;
    std::unique_ptr<TFormListHeaderInputBase> form;
    // Borrowed pointer: the form owns the sport, so it dangles once the form is reset. It stays
    // null in a test that builds its form without open().
    TTestSaisieSport *sport = nullptr;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        setSetupServices(&chooser);
        chooser.answer.structure_numec = S;
        chooser.answer.competition.id = COMPET;
        chooser.answer.competition.nom = QStringLiteral("Benjamins");
        chooser.answer.epreuve.id = EPREUVE;
        chooser.answer.epreuve.nom = QStringLiteral("50m");
    }
    void TearDown() override
    {
        // The form goes first, while the chooser is still registered and before the base
        // tear-down.
        form.reset();
        setSetupServices(nullptr);
        TInscriptionsTest::TearDown();
    }

    // The results are stored under the indoor codes whatever the kind. Passing no sport gives the
    // plain test sport.
    void open(eChampionnatSports kind = cs_AthleIndoor, std::unique_ptr<TTestSaisieSport> s = nullptr)
    {
        championnat(kind);
        epreuve(COMPET, QStringLiteral("Benjamins"), EPREUVE, QStringLiteral("50m"));
        // Times in hundredths for Nom1, Nom2 and Nom3: 1200 is 12"00, and 0 means no performance.
        // The order is deliberately not the ranking.
        const QList<int> perfs{1200, 0, 1000};
        for (int i = 0; i < perfs.size(); ++i) {
            const QString numec = QStringLiteral("E%1").arg(i + 1);
            eleve(numec, QStringLiteral("Nom%1").arg(i + 1), QStringLiteral("Élève"), GENRE_F);
            inscrire(numec, COMPET, EPREUVE);
            resultat(numec, COMPET, EPREUVE, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS, perfs[i]);
        }
        if (!s)
            s = std::make_unique<TTestSaisieSport>();
        // Taken before the move, which leaves `s` empty.
        sport = s.get();
        form = TFormBase::createForm<TFormListHeaderInputBase>(std::move(s));
        form->resize(1000, 600);
    }

    void chooseSeries()
    {
        // The round is set first, so the competition chosen next loads its rows for the heats.
        form->MnuSerieClick(form->MnuSerie);
        form->btnCompetitionsClick();
    }

    // Walks only the nodes the filter leaves visible, in their displayed order, so it serves both
    // the filter and the sort tests.
    QStringList visibleNames() const
    {
        QStringList names;
        TVirtualStringTree *t = form->vstListe;
        for (PVirtualNode n = t->GetFirstVisible(); n; n = t->GetNextVisible(n))
            names << TFormListHeaderInputBase::row(n)->eleve.nom;
        return names;
    }

    // Searches hidden rows as well and returns null when the name is not found.
    PVirtualNode node(const QString &nom) const
    {
        TVirtualStringTree *t = form->vstListe;
        for (PVirtualNode n = t->GetFirst(); n; n = t->GetNext(n))
            if (TFormListHeaderInputBase::row(n)->eleve.nom == nom)
                return n;
        return nullptr;
    }

    // Reads the database itself, not the grid, so it shows what was really written. A dash means
    // no row at all, which differs from a stored 0.
    QString stored(const QString &numec, int code)
    {
        const QString where = QStringLiteral(" FROM RESULTATS WHERE NUMEC_ELEVE = ? AND TYPE_RESULTAT = ?");
        // Counting first separates a missing row from one with an empty value.
        if (iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*)") + where, 0, {SqlStr(numec), SqlInt(code)}) ==
            0)
            return QStringLiteral("-");
        return iAccessDB->getQueryStrValue(QStringLiteral("SELECT VALEUR_RESULTAT") + where,
                                           {SqlStr(numec), SqlInt(code)});
    }

    // `lu`: the text is read; else refused, the edit left open on it, then cancelled
    void type(PVirtualNode n, int column, const QString &text, bool lu = true)
    {
        // The helper's return value tells whether the text was accepted, and the text is printed
        // on failure.
        EXPECT_EQ(typeInCell(form->vstListe, n, column, text), lu) << text.toStdString();
    }
};

TEST_F(ListHeaderInputFormTest, ChoosingACompetitionPicksItsOnlyDayAndFillsTheRound)
{
    open();
    EXPECT_EQ(form->btnCompetitions->text(), QStringLiteral("Sélectionner une compétition"));
    EXPECT_EQ(form->btnJournees->text(), QStringLiteral("Journée"));
    EXPECT_EQ(form->vstListe->TotalCount(), 0);

    chooseSeries();
    // Watches the model from here to the end of the test. In this mode inconsistencies are logged
    // as warnings and do not fail the test. Being a local, it is destroyed before the form.
    QAbstractItemModelTester tester(form->vstListe->treeModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(form->btnCompetitions->text(), QStringLiteral("Benjamins - 50m"));
    EXPECT_EQ(form->btnJournees->text(), QStringLiteral("J1 : 14/05/2025"));
    EXPECT_EQ(form->btnCategories->text(), QStringLiteral("Série"));
    EXPECT_EQ(visibleNames(), (QStringList{QStringLiteral("Nom1"), QStringLiteral("Nom2"), QStringLiteral("Nom3")}));
    // Nom2's stored 0 is displayed as no performance, not as a time.
    EXPECT_EQ(form->vstListe->OnGetText(form->vstListe, node(QStringLiteral("Nom2")), lhc_Performance),
              QStringLiteral("Aucune\r\nperformance"));

    // a cancelled chooser keeps day and list
    chooser.cancel = true;
    form->btnCompetitionsClick();
    // One call from chooseSeries() and one from the cancelled choice.
    EXPECT_EQ(chooser.calls, 2);
    EXPECT_EQ(form->btnJournees->text(), QStringLiteral("J1 : 14/05/2025"));
    EXPECT_EQ(form->vstListe->TotalCount(), 3);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ListHeaderInputFormTest, ARoundTheCompetitionDoesNotRunListsNothing)
{
    open();
    // Written before the choice; the heats still list their three rows and only the final is
    // refused.
    setCompetitionParametre(S, COMPET, EPREUVE, QStringLiteral("NOMBRE_TOURS"), QStringLiteral("0"));
    chooseSeries();
    EXPECT_EQ(form->vstListe->TotalCount(), 3);
    // Changing the round reloads the list at once, without going through the chooser again.
    form->MnuSerieClick(form->MnuFinale);
    EXPECT_EQ(form->vstListe->TotalCount(), 0);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("La compétition n'est pas configurée pour gérer ce TOUR !")});
}

TEST_F(ListHeaderInputFormTest, FilterIgnoresOneCharacterAndClearingShowsAll)
{
    open();
    chooseSeries();
    form->editFilter->setText(QStringLiteral("Nom3"));
    EXPECT_EQ(visibleNames(), QStringList{QStringLiteral("Nom3")});
    // A single character is too short to filter on, so the previous filter stays in force and Nom3
    // remains alone.
    form->editFilter->setText(QStringLiteral("N"));
    EXPECT_EQ(visibleNames(), QStringList{QStringLiteral("Nom3")});
    form->editFilter->setText(QStringLiteral("eleve")); // accents ignored
    // The text matches the first name, so the filter does not look at the family name only.
    EXPECT_EQ(visibleNames().size(), 3);
    form->editFilter->setText(QStringLiteral("Nom1"));
    // Empty text is shorter still than one character, but it removes the filter instead of being
    // ignored.
    form->editFilter->clear();
    EXPECT_EQ(visibleNames().size(), 3);
}

TEST_F(ListHeaderInputFormTest, SortingOnThePlacePutsRowsWithoutPlaceLastBothWays)
{
    open();
    chooseSeries();
    // The lowest time ranks first: 1000 before 1200, and a 0 gets no place.
    sport->recalculatePlaceByPointsAndPerformances(form->rows()); // Nom3 1, Nom1 2, Nom2 none
    form->vstListe->SortTree(lhc_Place, sdAscending);
    EXPECT_EQ(visibleNames(), (QStringList{QStringLiteral("Nom3"), QStringLiteral("Nom1"), QStringLiteral("Nom2")}));
    // Only the placed rows change order; a plain reversal would have put Nom2 on top.
    form->vstListe->SortTree(lhc_Place, sdDescending);
    EXPECT_EQ(visibleNames(), (QStringList{QStringLiteral("Nom1"), QStringLiteral("Nom3"), QStringLiteral("Nom2")}));
}

TEST_F(ListHeaderInputFormTest, ColumnsWithBibs)
{
    open(cs_AthleIndoor);
    const TIntegerArray ratios = form->AutoResizeVstListeColumnsRatios();
    EXPECT_TRUE(form->vstListe->ColumnVisible(lhc_Dossard));
    EXPECT_FALSE(form->vstListe->ColumnVisible(lhc_Equipe));
    // One share for each column in column order, with 0 for the hidden team column.
    EXPECT_EQ(ratios, (TIntegerArray{7, 8, 23, 0, 7, 23, 7, 7, 7, 9}));
    // The form is shown before the widths are read, so that the shares have been turned into
    // pixels.
    form->show();
    EXPECT_GT(form->vstListe->ColumnWidth(lhc_Dossard), 0);
    EXPECT_EQ(form->vstListe->ColumnWidth(lhc_Equipe), 0);
}

// A sport's own columns: two judges' scores by halves, whose sum is the performance the grid ranks.
class TJugesSaisie : public TTestSaisieSport {
public:
    QHash<int, int> notes; // by entry and judge

    // The position in this list is the `nColonne` the other methods receive; in the grid these
    // columns follow the lhc_Count common ones.
    QVector<TColonneSport> colonnesSport() override
    {
        return {{QStringLiteral("Juge 1"), 6}, {QStringLiteral("Juge 2"), 6}};
    }
    QString getTextColonneSport(const rInscriptionInput &row, int nColonne) override
    {
        // The sentinel keeps a score not yet given, shown as blank, apart from a score of 0.
        const int n = notes.value(cle(row, nColonne), EMPTY_INT_ID);
        return n == EMPTY_INT_ID ? QString() : texteSaisieMarque(saisieJuge(), n);
    }
    std::optional<TSaisieMarque> saisieColonneSport(const rInscriptionInput &, int) override { return saisieJuge(); }
    bool editColonneSport(rInscriptionInput &row, int nColonne, int nValeur, const TRows &rows) override
    {
        // The score is stored before the sum so that the sum includes it. A judge who has not
        // scored counts 0: 750 alone gives 750, and 800 from the second judge then gives 1550.
        notes[cle(row, nColonne)] = nValeur;
        row.tour.performance = notes.value(cle(row, 0), 0) + notes.value(cle(row, 1), 0);
        // Writes the new performance and ranks the rows again, which is why the method needs all
        // of them.
        vstListeEdited_UpdatePerformance(row, rows);
        return true;
    }

private:
    // Packs entry and column into one number: entry 12, column 1 gives 121. Keys stay distinct
    // only while there are at most ten columns.
    static int cle(const rInscriptionInput &row, int nColonne) { return row.inscription.identifiant * 10 + nColonne; }
    static TSaisieMarque saisieJuge()
    {
        TSaisieMarque s = saisieNote(1000);
        // Scores are in hundredths, so a step of 50 is half a point: 750 is on the step and 8 is
        // not.
        s.pas = 50;
        return s;
    }
};

TEST_F(ListHeaderInputFormTest, ASportsOwnColumnsAreShownTypedAndWritten)
{
    auto juges = std::make_unique<TJugesSaisie>();
    // Kept to look at the scores after the form has taken ownership; valid as long as the form
    // lives.
    TJugesSaisie *j = juges.get();
    open(cs_AthleIndoor, std::move(juges));
    chooseSeries();
    ASSERT_EQ(form->vstListe->ColumnCount(), lhc_Count + 2);
    EXPECT_EQ(form->vstListe->ColumnText(lhc_Count + 1), QStringLiteral("Juge 2"));
    EXPECT_EQ(form->AutoResizeVstListeColumnsRatios().mid(lhc_Count), (TIntegerArray{6, 6}));

    PVirtualNode n = node(QStringLiteral("Nom2"));
    // With a decimal sign the text is read in points, so 7.5 is kept as 750 and displayed with two
    // decimals.
    type(n, lhc_Count, QStringLiteral("7.5"));
    type(n, lhc_Count + 1, QStringLiteral("8"), false);
    EXPECT_EQ(form->vstListe->OnGetText(form->vstListe, n, lhc_Count), QStringLiteral("7.50"));
    // "8" is the stored coding, 0.08: not on the step, refused and kept out
    EXPECT_EQ(j->notes.size(), 1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Valeur refusée : « 8 » (soit 0.08) n'est pas")))
        << dialogs.messages[0].toStdString();
    // The same score written with its decimal is read as 800 and accepted.
    type(n, lhc_Count + 1, QStringLiteral("8.0"));
    EXPECT_EQ(j->notes.size(), 2);
    // The sum of both judges, 750 + 800, stored under the ordinary performance code.
    EXPECT_EQ(stored(QStringLiteral("E2"), TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS), QStringLiteral("1550"));
    // The test sport ranks the lowest value first, so 1550 comes after Nom3's 1000 and Nom1's
    // 1200.
    EXPECT_EQ(stored(QStringLiteral("E2"), TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PLACE), QStringLiteral("3"));
}

TEST_F(ListHeaderInputFormTest, AChampionshipWithoutBibsHidesTheirColumnAndWidensOthers)
{
    open(cs_GymnastiqueElite);
    const TIntegerArray ratios = form->AutoResizeVstListeColumnsRatios();
    EXPECT_FALSE(form->vstListe->ColumnVisible(lhc_Dossard));
    // Compared with a kind that has bibs, the bib column's 8 shares drop to 0 and five columns go
    // from 7 to 9, while the names and the last column keep theirs.
    EXPECT_EQ(ratios, (TIntegerArray{9, 0, 23, 0, 9, 23, 9, 9, 9, 9}));
}

TEST_F(ListHeaderInputFormTest, TypingStoresNumbersAndRefusesAnythingElse)
{
    open();
    chooseSeries();
    PVirtualNode n = node(QStringLiteral("Nom2"));
    type(n, lhc_Performance, QStringLiteral("abc"), false);
    EXPECT_EQ(TFormListHeaderInputBase::row(n)->tour.performance, 0);
    EXPECT_EQ(stored(QStringLiteral("E2"), TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS), QStringLiteral("0"));
    // No place exists yet, so a refused text does not set off the ranking either.
    EXPECT_EQ(stored(QStringLiteral("E2"), TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PLACE), QStringLiteral("-"));

    // Digits alone are hundredths: 900 is 9"00, ahead of 1000 and 1200.
    type(n, lhc_Performance, QStringLiteral("900"));
    EXPECT_EQ(stored(QStringLiteral("E2"), TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS), QStringLiteral("900"));
    EXPECT_EQ(stored(QStringLiteral("E2"), TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PLACE), QStringLiteral("1"));
    // Typing in Nom2's row also writes the places of the others; Nom1 moves to third.
    EXPECT_EQ(stored(QStringLiteral("E1"), TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PLACE), QStringLiteral("3"));
}

// The typed forms of the event's mark are read; anything else is refused with its message and the row
// and the store keep their value; the hint says how to type, the editor opens on the cell's own text.
TEST_F(ListHeaderInputFormTest, MarksAreReadInTheFormsTheCellWritesOrRefused)
{
    open();
    chooseSeries();
    EXPECT_EQ(form->lblIndication->text(),
              QStringLiteral("Temps : 38\"52, 38.52 ou 3852, 1'05\"30 ou 1:05.30 — de 0\"01 à 1'40\"00"));
    PVirtualNode n = node(QStringLiteral("Nom1"));
    ASSERT_TRUE(form->vstListe->EditNode(n, lhc_Performance));
    // The tree hands out its link through the general interface; the cast reaches the line edit
    // behind it.
    auto link = std::dynamic_pointer_cast<TPropertyEditLink>(form->vstListe->EditLink());
    ASSERT_TRUE(link && link->edit());
    EXPECT_EQ(link->edit()->text(), QStringLiteral("12\"00"));
    EXPECT_EQ(link->edit()->toolTip(), form->lblIndication->text());
    // Closes the editor opened by hand, so the typed cases start from a closed cell.
    form->vstListe->CancelEditNode();

    // The limit is 1'40"00, or 10000 hundredths, so 1'40"01 is refused for a single hundredth.
    // Comma, point and quote all work as the separator, and the final 980 shows that the cell
    // still accepts input after refusals.
    const struct {
        const char *typed;
        int read; // -1: refused
    } cases[] = {{"9\"50", 950}, {"9.6", 960}, {"9,70", 970}, {"1'40\"01", -1}, {"9h50", -1}, {"-9", -1}, {"980", 980}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Read again for each case, since every accepted value becomes the one a later refusal
        // must keep.
        const QString before = stored(QStringLiteral("E1"), TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS);
        const int rowBefore = TFormListHeaderInputBase::row(n)->tour.performance;
        dialogs.messages.clear();
        type(n, lhc_Performance, QString::fromUtf8(c.typed), c.read >= 0);
        if (c.read < 0) {
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_TRUE(dialogs.messages[0].startsWith(
                QStringLiteral("Valeur refusée : « %1 »").arg(QString::fromUtf8(c.typed))));
            EXPECT_EQ(TFormListHeaderInputBase::row(n)->tour.performance, rowBefore);
            EXPECT_EQ(stored(QStringLiteral("E1"), TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS), before);
        } else {
            EXPECT_TRUE(dialogs.messages.isEmpty());
            EXPECT_EQ(TFormListHeaderInputBase::row(n)->tour.performance, c.read);
            EXPECT_EQ(stored(QStringLiteral("E1"), TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS),
                      QString::number(c.read));
        }
    }
}

// A grid of an outdoor kind whose performance cell edits the second mark of the heats alone: the
// change is stored under the kind's code and read back by the kind's load.
class TDeuxiemeMarqueSaisie : public TTestSaisieSport {
public:
    // Replaces the usual codes with those of the outdoor kind's first round, and works on the
    // entry's heat data, where the second mark is kept.
    int vstListeEdited_UpdateValueInscription(enumInputUpdateType t, int nValue, TInscription &e) override
    {
        return vstListeEdited_UpdateValueInscriptionType(t, e.data.tours.serie, athlePleinAirCodesTour(1), nValue);
    }
};

class TDeuxiemeMarqueForm : public TFormListHeaderInputBase {
public:
    using TFormListHeaderInputBase::TFormListHeaderInputBase;
    IVTEditLinkPtr vstListeCreateEditor(PVirtualNode node, int column) override
    {
        // Only the performance cell gets the special editor; the other columns keep the one of the
        // base form.
        if (column != lhc_Performance)
            return TFormListHeaderInputBase::vstListeCreateEditor(node, column);
        auto link = inputMarqueEditLink<TInputPerformance2EditLink>(saisie(), node);
        // A link made here does not pass through the base method, so it needs this set-up before
        // it is returned.
        initEditLink(link.get());
        return link;
    }
};

// Does not use open(), because it needs another form class and two marks stored for the same
// entry.
TEST_F(ListHeaderInputFormTest, AChangeOfTheSecondMarkAloneIsStoredAndReadBack)
{
    championnat(cs_AthlePleinAir_BM);
    epreuve(COMPET, QStringLiteral("Benjamins"), EPREUVE, QStringLiteral("50m"));
    eleve(QStringLiteral("E1"), QStringLiteral("Nom1"), QStringLiteral("Élève"), GENRE_F);
    inscrire(QStringLiteral("E1"), COMPET, EPREUVE);
    // The same codes serve to write the marks here, to store the change and to check it.
    const TCodesTour codes = athlePleinAirCodesTour(1);
    resultat(QStringLiteral("E1"), COMPET, EPREUVE, codes.performance, 800);
    resultat(QStringLiteral("E1"), COMPET, EPREUVE, codes.performance_2, 790);
    form = TFormBase::createForm<TDeuxiemeMarqueForm>(std::make_unique<TDeuxiemeMarqueSaisie>());
    chooseSeries();
    PVirtualNode n = node(QStringLiteral("Nom1"));
    EXPECT_EQ(TFormListHeaderInputBase::row(n)->tour.performance_2, 790) << "read by the kind's load";
    // 7"75 is 775 hundredths, against the 790 loaded before.
    type(n, lhc_Performance, QStringLiteral("7\"75"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
    EXPECT_EQ(TFormListHeaderInputBase::row(n)->tour.performance_2, 775);
    EXPECT_EQ(stored(QStringLiteral("E1"), codes.performance_2), QStringLiteral("775"));
    // The first mark must come through unchanged, in the database as well as after the reload.
    EXPECT_EQ(stored(QStringLiteral("E1"), codes.performance), QStringLiteral("800"));
    // A fresh load from the database, independent of the rows the form holds in memory.
    const auto relues = TInscriptions::createForCurrentChampionnat();
    ASSERT_EQ(relues->count(), 1);
    EXPECT_EQ(relues->item(0)->data.tours.serie.performance_2, 775);
    EXPECT_EQ(relues->item(0)->data.tours.serie.performance, 800);
}

// A state leaves a point only where the kind has points (the indoor kind's "1 pts." below).
TEST_F(ListHeaderInputFormTest, AStateShowsNoPointWhereTheKindHasNone)
{
    open(cs_GymnastiqueElite);
    chooseSeries();
    PVirtualNode n = node(QStringLiteral("Nom1"));
    // The menu action receives only a state, so the row it changes is the focused one.
    form->vstListe->SetFocusedNode(n);
    form->MenuEtatAction(ETAT_ABANDON);
    EXPECT_EQ(TFormListHeaderInputBase::row(n)->tour.etat, ETAT_ABANDON);
    EXPECT_EQ(form->vstListe->OnGetText(form->vstListe, n, lhc_Performance), QStringLiteral("Aucune\r\nperformance"));
}

TEST_F(ListHeaderInputFormTest, APerformanceOfARowWithAStateIsRefusedBeforeTheEditorOpens)
{
    open();
    chooseSeries();
    PVirtualNode n = node(QStringLiteral("Nom1"));
    form->vstListe->SetFocusedNode(n);
    form->MenuEtatAction(ETAT_DISQUALIFIE);
    EXPECT_EQ(TFormListHeaderInputBase::row(n)->tour.etat, ETAT_DISQUALIFIE);
    // The edit is refused when it is requested, so no typed text can be lost; the message is given
    // at that moment.
    EXPECT_FALSE(form->vstListe->EditNode(n, lhc_Performance));
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Impossible de saisir une performance car un état pour non participation est "
                                         "renseigné !")});
    // The state replaces the 12"00 of this row in the cell with the point the indoor kind grants.
    EXPECT_EQ(form->vstListe->OnGetText(form->vstListe, n, lhc_Performance), QStringLiteral("1 pts."));
}

TEST_F(ListHeaderInputFormTest, ADoubleClickOnTheQualifiedColumnTogglesTheMark)
{
    open();
    chooseSeries();
    PVirtualNode n = node(QStringLiteral("Nom1"));
    form->vstListe->SetFocusedNode(n);
    // The handler is called directly with its column, without simulating mouse events.
    form->vstListeNodeDblClick(n, lhc_Qualifie);
    EXPECT_EQ(TFormListHeaderInputBase::row(n)->tour.qualifie, 1);
    // The mark goes to the database at once, under a code common to the kinds.
    EXPECT_EQ(stored(QStringLiteral("E1"), TYPE_RESULTAT_COMMON_QUALIFIE_SERIE), QStringLiteral("1"));
    // The double-click must set the mark without also opening a cell editor.
    EXPECT_FALSE(form->vstListe->IsEditing());
}

} // namespace

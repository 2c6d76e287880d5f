// The young-officials window on a real database: students added once with
// evaluations 0, marks and switches stored as they change (a refusal told
// and undone, a mark that is none refused on its row), deletion, the parameters stored on close and before a print,
// the prints reached, and the workbook read back by an XML reader.

#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "core/uClock.h"
#include "exchange/uFileChoice.h"
#include "model/uChampionnatsParametres.h"
#include "sports/climbing/EscaladePrints.h"
#include "sports/climbing/cEscaladeExcel.h"
#include "sports/climbing/fEscaladeJeunesOfficiels.h"
#include "sports/climbing/rules/uEscaladeChampionnatParametres.h"
#include "support/GridTyping.h"
#include "support/SportKinds.h"
#include "support/SpreadsheetRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using F = TFormEscaladeJeunesOfficiels;

// Each test starts from a new climbing championship with three students and one open window. Tests
// act through the window's own buttons, menus and grid events, then compare two sides: what the
// grid row holds and what the table holds. The two are read separately, so a row changed without
// its write, or a write without its row, shows up.
class EscaladeJeunesOfficielsTest : public TInscriptionsTest {
protected:
    // The window under test. TearDown destroys it before the base fixture takes down what the
    // window works on.
    std::unique_ptr<F> f;
    // Borrowed pointer to the data module made last by the window's factory. The window receives
    // the ownership, so this is good only while the window keeps that module.
    TEscaladeEnregistre *printed = nullptr;
    QStringList modeles;

    // The base fixture goes first and the window last, so the championship, the reports and the
    // students exist when it is built. E1's name carries an apostrophe, an ampersand, angle
    // brackets and quotes, so that messages and the XML export must handle them. E2 is the one
    // student placed in AS2, which lets a mix-up of associations be seen.
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_Escalade);
        installShippedReports();
        eleve(QStringLiteral("E1"), QStringLiteral("D'ARC & <FILS>"), QStringLiteral("Jeanne \"la\""), GENRE_F);
        eleve(QStringLiteral("E2"), QStringLiteral("BERNARD"), QStringLiteral("Paul"), GENRE_G, {CAT_B},
              QStringLiteral("AS2"));
        eleve(QStringLiteral("E3"), QStringLiteral("ARNAUD"), QStringLiteral("Zoé"), GENRE_F);
        f = nouvelle();
    }
    // The file choice is a shared hook, and the workbook test gives it lambdas that capture its
    // own locals by reference. It is emptied here so that no later test can call them.
    void TearDown() override
    {
        f.reset();
        fileChoice() = {};
        EscaladePrintsTest::closePreviews();
        TInscriptionsTest::TearDown();
    }
    // Builds a window whose factory records every data module it makes. The parameters test also
    // calls it for a second window, to read back what the first one stored.
    std::unique_ptr<F> nouvelle()
    {
        auto w = TFormBase::createForm<F>();
        w->dataModuleFactory = [this] {
            auto m = std::make_unique<TEscaladeEnregistre>();
            // The raw pointer is taken before the return moves the module out to the window.
            printed = m.get();
            return m;
        };
        return w;
    }
    // Walks the list from the top and gives null for a student who is not in it. Several callers
    // dereference the node's data at once, so they must ask only for students already added.
    PVirtualNode row(const QString &numec)
    {
        for (PVirtualNode n = f->vstListe->GetFirst(); n; n = f->vstListe->GetNext(n))
            if (TVirtualStringTree::GetNodeData<rEscaladeJeuneOfficiel>(n)->eleve.numec == numec)
                return n;
        return nullptr;
    }
    // What the store holds for a student: practical, theoretical, validation.
    QString stored(const QString &numec)
    {
        // Gives for example 0/12/0 for a theoretical mark of 12 alone. A student without a record
        // gives an empty string, which the deletion test relies on.
        return iAccessDB->getQueryStrValue(
            QStringLiteral("SELECT EVAL_PRATIQUE || '/' || EVAL_THEORIQUE || '/' || VALIDATION"
                           " FROM ESCALADE_JEUNES_OFFICIELS WHERE ELEVE_NUMEC = ?"),
            {numec});
    }
    // The fallback of -1 cannot be mistaken for a real count, so a query without a result is not
    // read as an empty table.
    int count()
    {
        return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM ESCALADE_JEUNES_OFFICIELS"), -1);
    }
    // Types a theoretical mark into the student's cell. The assertion leaves only this helper when
    // it fails; the calling test goes on and its later checks run.
    void note(const QString &numec, const QString &typed)
    {
        ASSERT_TRUE(typeInCell(f->vstListe, row(numec), F::col_Theorique, typed)) << typed.toStdString();
    }
    // From this call on, the database raises an exception on each insert or update of a young
    // official, while reads and deletions still pass. The exception is created first because the
    // trigger's body names it. Its text, refus, is what a test can look for in the message shown
    // to the user.
    void refuserEcritures()
    {
        iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
        iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR ESCALADE_JEUNES_OFFICIELS BEFORE INSERT OR"
                                          " UPDATE AS BEGIN EXCEPTION E_REFUS; END"));
    }
};

TEST_F(EscaladeJeunesOfficielsTest, StudentsAreAddedOnceWithEvaluationsZero)
{
    // Replaces the choice of students by a fixed answer. E1 is in it twice, so three choices must
    // give two rows.
    f->choisirEleves = [] { return QStringList{"E1", "E2", "E1"}; };
    f->btnAdd->click();
    EXPECT_EQ(f->vstListe->TotalCount(), 2);
    EXPECT_EQ(stored(QStringLiteral("E1")), QStringLiteral("0/0/0"));
    const auto &j = *TVirtualStringTree::GetNodeData<rEscaladeJeuneOfficiel>(row(QStringLiteral("E2")));
    EXPECT_EQ(j.association.sigle, QStringLiteral("ASB"));
    EXPECT_EQ(F::cellText(j, F::col_Association), QStringLiteral("Association ASB\nRennes"));

    // already a young official: nothing added, his evaluations kept, the user told
    note(QStringLiteral("E1"), QStringLiteral("12"));
    // One call mixes a student already listed with a new one: the repeat must not stop E3 from
    // being added, so 2 rows become 3. E1's mark of 12 was set just before, because a record
    // written again with zeros would otherwise look the same.
    f->ajouterEleves({QStringLiteral("E1"), QStringLiteral("E3")});
    EXPECT_EQ(f->vstListe->TotalCount(), 3);
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(stored(QStringLiteral("E1")), QStringLiteral("0/12/0"));
    EXPECT_TRUE(dialogs.messages.last().contains(QStringLiteral("D'ARC & <FILS> Jeanne \"la\"")));

    // a refused write adds nothing
    refuserEcritures();
    // This student can still be created, since the trigger is on the young officials' table alone.
    eleve(QStringLiteral("E4"), QStringLiteral("DUPUIS"), QStringLiteral("Léa"), GENRE_F);
    f->ajouterEleves({QStringLiteral("E4")});
    // The count stays at 3, so the refused student is not left in the list as a row without a
    // record.
    EXPECT_EQ(f->vstListe->TotalCount(), 3);
    EXPECT_TRUE(dialogs.messages.last().contains(QStringLiteral("refus"))) << dialogs.messages.last();
}

TEST_F(EscaladeJeunesOfficielsTest, MarksAndSwitchesAreStoredAsTheyChange)
{
    f->ajouterEleves({QStringLiteral("E1")});
    const QString e1 = QStringLiteral("E1");
    // Finds the row again at each call, so the text comes from the row's present data and not from
    // a copy taken earlier.
    const auto texte = [&] {
        return F::cellText(*TVirtualStringTree::GetNodeData<rEscaladeJeuneOfficiel>(row(e1)), F::col_Theorique);
    };
    // Blanks around a mark are ignored, and both 0 and an empty cell store 0 and show no
    // evaluation. The order matters: 0 follows 12 and the empty cell follows 7, so each must
    // replace a mark that is not zero for its check to pass.
    const struct {
        const char *typed;
        const char *stored;
        const char *shown;
    } notes[] = {{"20", "0/20/0", "20 / 20"},
                 {" 12 ", "0/12/0", "12 / 20"},
                 {"0", "0/0/0", "Aucune\névaluation"},
                 {"7", "0/7/0", "7 / 20"},
                 {"", "0/0/0", "Aucune\névaluation"}};
    for (const auto &n : notes) {
        note(e1, QString::fromUtf8(n.typed));
        EXPECT_EQ(stored(e1), QString::fromUtf8(n.stored)) << n.typed;
        EXPECT_EQ(texte(), QString::fromUtf8(n.shown)) << n.typed;
    }
    // Calls the grid's click handler directly with the column. A click flips the switch: practical
    // goes 0, 1, then 0 again on the third click, while validation, set in between, stays at 1.
    f->vstListe->OnNodeClick(f->vstListe, row(e1), F::col_Pratique);
    EXPECT_EQ(stored(e1), QStringLiteral("1/0/0"));
    f->vstListe->OnNodeClick(f->vstListe, row(e1), F::col_Validation);
    EXPECT_EQ(stored(e1), QStringLiteral("1/0/1"));
    f->vstListe->OnNodeClick(f->vstListe, row(e1), F::col_Pratique);
    EXPECT_EQ(stored(e1), QStringLiteral("0/0/1"));

    // a refused write is told and the row shows what is stored
    refuserEcritures();
    // The store holds 0/0/1 here. The click would turn validation to 0 and the typed mark would
    // make the theoretical evaluation 15; both are refused.
    f->vstListe->OnNodeClick(f->vstListe, row(e1), F::col_Validation);
    note(e1, QStringLiteral("15"));
    EXPECT_EQ(stored(e1), QStringLiteral("0/0/1"));
    // Reads the row's own record, not the table: the change made in memory must be undone as well.
    const auto &j = *TVirtualStringTree::GetNodeData<rEscaladeJeuneOfficiel>(row(e1));
    EXPECT_EQ(j.evaluations.validation, 1);
    EXPECT_EQ(j.evaluations.theorique, 0);
    // One message for each refused write. As the count covers the whole test, it also shows that
    // the accepted changes before them said nothing.
    EXPECT_EQ(dialogs.messages.size(), 2);
}

// A mark that is none, or beyond 20, is refused on its row, never stored capped or as no evaluation; the
// correction is that young official's alone.
TEST_F(EscaladeJeunesOfficielsTest, AMarkThatIsNoneIsRefusedOnItsRow)
{
    f->ajouterEleves({QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3")});
    // All three start from the same valid mark, so a refusal or a correction that touched a
    // neighbour's row would change its 11.
    for (const char *numec : {"E1", "E2", "E3"})
        note(QLatin1String(numec), QStringLiteral("11"));
    // Takes a picture of the whole list by student, joining the text shown and the values stored,
    // for example "11 / 20|0/11/0". Comparing such pictures covers the other rows as well as the
    // edited one.
    const auto etat = [this] {
        TEtatLignes l;
        for (PVirtualNode n = f->vstListe->GetFirst(); n; n = f->vstListe->GetNext(n)) {
            const auto &j = *TVirtualStringTree::GetNodeData<rEscaladeJeuneOfficiel>(n);
            l[j.eleve.numec] = F::cellText(j, F::col_Theorique) + QLatin1Char('|') + stored(j.eleve.numec);
        }
        return l;
    };
    // Each refused entry comes with the part of the message that gives its reason. 25 and -3 are
    // whole numbers outside 0 to 20 and get reasons of their own, while 12,5 must be refused and
    // not cut to 12. The last values are the correction and the state E2 alone must reach with it.
    refuseesPuisCorrigee(dialogs, f->vstListe, row(QStringLiteral("E2")), F::col_Theorique,
                         {{QStringLiteral("abc"), QStringLiteral("n'est pas un nombre entier")},
                          {QStringLiteral("25"), QStringLiteral("dépasse 20, le maximum pour l'évaluation théorique")},
                          {QStringLiteral("-3"), QStringLiteral("est négatif")},
                          {QStringLiteral("12,5"), QStringLiteral("n'est pas un nombre entier")}},
                         QStringLiteral("15"), etat, QStringLiteral("E2"), QStringLiteral("15 / 20|0/15/0"));
}

TEST_F(EscaladeJeunesOfficielsTest, DeletionAsksFirst)
{
    f->ajouterEleves({QStringLiteral("E1"), QStringLiteral("E2")});
    f->MnuDelete->trigger(); // no focused row: nothing asked
    EXPECT_TRUE(dialogs.messages.isEmpty());
    f->vstListe->SetFocusedNode(row(QStringLiteral("E2")));
    // The answers are used in order: the first request is refused and both records stay, the
    // second is accepted and E2 goes.
    dialogs.answers = {mrNo, mrYes};
    f->MnuDelete->trigger();
    EXPECT_EQ(count(), 2);
    f->MnuDelete->trigger();
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("Confirmez vous la suppression du jeune officiel \"BERNARD Paul\" ?"));
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(f->vstListe->TotalCount(), 1);
    // An empty string means that no record is left, where a record merely reset would read 0/0/0.
    EXPECT_TRUE(stored(QStringLiteral("E2")).isEmpty());
}

TEST_F(EscaladeJeunesOfficielsTest, ParametersAreStoredOnCloseAndBeforeEachPrint)
{
    // The values shown when the test has set none. The ones typed further down, 45 and 3, differ
    // from them, so a default cannot pass for a stored value.
    EXPECT_EQ(f->UpDownJORotation->value(), 90);
    EXPECT_EQ(f->UpDownJONombre->value(), 2);
    EXPECT_EQ(f->UpDownJORotation->minimum(), 1) << "a slot of 0 minutes cannot be set";
    QStringList labels;
    for (const QLabel *l : f->findChildren<QLabel *>())
        labels << l->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Planification : "))) << labels.join(u'|').toStdString();
    f->ajouterEleves({QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3")});
    // The fallback text tells a parameter that was never stored from one stored empty.
    const auto parametre = [](const QString &cle) {
        return getCurrentChampionnatParametre(cle, QStringLiteral("<absent>"));
    };
    // The two lists share one report model and the planning has its own, so the model's file name
    // shows which kind of print was reached.
    const struct {
        QAction *action;
        const char *modele;
    } prints[] = {{f->MnuPrintAlpha, "escalade_jeunes_officiels.fr3"},
                  {f->MnuPrintAssociation, "escalade_jeunes_officiels.fr3"},
                  {f->Planningdesjeunesoffciels1, "escalade_planning_jeunes_officiels.fr3"}};
    int n = 0;
    for (const auto &p : prints) {
        // The text changes at each turn, Valideur 1 to Valideur 3, so a value stored by an earlier
        // print cannot satisfy the check for this one.
        f->EditValidePar->setText(QStringLiteral("Valideur %1").arg(++n));
        // Cleared so that a pointer left by the previous print cannot pass for this one: the
        // action itself must make the factory run.
        printed = nullptr;
        p.action->trigger();
        EXPECT_EQ(parametre(CHP_PARAM_ESCALADE_JEUNE_OFFICIEL_VALIDE_PAR), QStringLiteral("Valideur %1").arg(n));
        ASSERT_TRUE(printed);
        EXPECT_EQ(QFileInfo(printed->report.fileName()).fileName(), QString::fromUtf8(p.modele));
    }
    // Still the module of the last entry in the table, the planning.
    EXPECT_EQ(printed->report.preparedPages().pageCount(), 1);
    f->EditFonction->setText(QStringLiteral("CTS"));
    f->UpDownJORotation->setValue(45);
    f->UpDownJONombre->setValue(3);
    // Closing with a cancel result stores the parameters too; there is no separate save to press.
    f->done(mrCancel);
    EXPECT_EQ(parametre(CHP_PARAM_ESCALADE_JEUNE_OFFICIEL_VALIDE_FONCTION), QStringLiteral("CTS"));
    EXPECT_EQ(parametre(CHP_PARAM_ESCALADE_JO_JURY_TEMPS_ROTATION), QStringLiteral("45"));
    EXPECT_EQ(parametre(CHP_PARAM_ESCALADE_JO_NB_PAR_JURY), QStringLiteral("3"));
    // A second window shows what was really stored, as it shares no fields with the first.
    const auto g = nouvelle();
    EXPECT_EQ(g->UpDownJONombre->value(), 3);
    EXPECT_EQ(g->EditFonction->text(), QStringLiteral("CTS"));
    EXPECT_EQ(g->vstListe->TotalCount(), 3);
}

TEST_F(EscaladeJeunesOfficielsTest, TheWorkbookFollowsTheDisplayedOrder)
{
    f->ajouterEleves({QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3")});
    // The marks and switches make the three rows differ: E3 has a practical and a mark, E2 a
    // validation, E1 nothing. Exchanged rows or columns would therefore be seen.
    note(QStringLiteral("E3"), QStringLiteral("12"));
    f->vstListe->OnNodeClick(f->vstListe, row(QStringLiteral("E3")), F::col_Pratique);
    f->vstListe->OnNodeClick(f->vstListe, row(QStringLiteral("E2")), F::col_Validation);
    // Sorting by first name gives Jeanne, Paul, Zoé, the exact reverse of the order by family
    // name, so an export sorted by name would fail.
    f->vstListe->SortTree(F::col_Prenom, sdAscending);

    QTemporaryDir dir;
    TFakeClock clock;
    setClock(&clock);
    QString propose;
    // Keeps the path proposed by the window but answers with another one, so the proposed name can
    // be checked while the file goes to the test's own folder.
    fileChoice().save = [&](const QString &, const QString &sFileName, const QString &) {
        propose = sFileName;
        return dir.filePath(QStringLiteral("jo.xls"));
    };
    f->MnuExporter->trigger();
    // The clock is a local of this test, so it is taken out as soon as the export has used it for
    // the file name.
    setClock(nullptr);
    EXPECT_EQ(QFileInfo(propose).fileName(), QStringLiteral("ESCALADE_JEUNES_OFFICIELS_EXPORT_20261105143000.XLS"));
    EXPECT_EQ(QFileInfo(propose).absolutePath(), QDir(GetCommonAppDataDirectoryTempFiles()).absolutePath());
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Export terminé"));
    QFile file(dir.filePath(QStringLiteral("jo.xls")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the line ends are compared as they were written.
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml"));
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    EXPECT_TRUE(bytes.contains("<Author>OBRIX - ARENOV - ESCALADE - JEUNES OFFICIELS</Author>"));
    EXPECT_TRUE(bytes.contains("<Worksheet ss:Name=\"Escalade - Jeune Officiel\">"));
    EXPECT_FALSE(bytes.contains("ExpandedColumnCount"));
    // The reader gives back the decoded text, so E1's name must return with its special characters
    // intact. A mark of 0 is written "0 / 20" here, although the window shows it as no evaluation,
    // and the switches become OUI or NON.
    EXPECT_EQ(
        spreadsheetRows(bytes),
        (QList<QStringList>{
            {"Nom", "Prénom", "Association", "Ville", "Evaluation pratique", "Evaluation théorique", "Validation"},
            {"D'ARC & <FILS>", "Jeanne \"la\"", "Association ASA", "Rennes", "NON", "0 / 20", "NON"},
            {"BERNARD", "Paul", "Association ASB", "Rennes", "NON", "0 / 20", "OUI"},
            {"ARNAUD", "Zoé", "Association ASA", "Rennes", "OUI", "12 / 20", "NON"},
        }));
    // a width for each of the 7 columns, under the attribute spreadsheet programs read
    EXPECT_EQ(bytes.count("<Column ss:Width=\""), 7);

    // a folder that cannot be written: told, and no file
    fileChoice().save = [&](const QString &, const QString &, const QString &) {
        // The subfolder absent is never created, so the file cannot be opened for writing.
        return dir.filePath(QStringLiteral("absent/jo.xls"));
    };
    f->MnuExporter->trigger();
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("Impossible d'écrire le fichier")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("absent/jo.xls"))));
}

} // namespace

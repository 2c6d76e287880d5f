// The students list (filters, cells, commands, picking, the file import),
// the student input window (checks in order, saving) and the student card.

#include "support/ChampionnatTest.h"
#include "support/CurrentKind.h"
#include "support/ModalScript.h"
#include "support/ReferenceData.h"

#include "core/DataModSGBD.h"
#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uTools.h"
#include "support/SportKinds.h"
#include "ui/fAssociations.h"
#include "ui/fDisplayMemo.h"
#include "ui/fEleve.h"
#include "ui/fEleveInput.h"
#include "ui/fEleveListe.h"
#include "ui/fElevePhoto.h"
#include "ui/fGenres.h"
#include "ui/uShellWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Fixture for the list, input and card windows. A test gets the reference rows and a fixed clock,
// then drives a form through its public members, mostly without showing it, and checks the result
// in the tree, in the recorded dialog messages or with SQL. The helpers return plain strings, so
// an expected value can be written as one literal list.
class ElevesWindowsTest : public TChampionnatTest {
protected:
    // The application holds the address of this member from SetUp until TearDown. No test here
    // moves the clock, which is why the expected numbers built from the time are constants.
    TFakeClock clock;
    void SetUp() override
    {
        TChampionnatTest::SetUp();
        insertReferenceData();
        setClock(&clock);
    }
    void TearDown() override
    {
        // The clock belongs to this fixture object, which googletest destroys after the test, so a
        // pointer left in place would dangle.
        setClock(nullptr);
        // shellActions() is shared state. Replacing it drops the file dialog answer installed by
        // fichierChoisi, which would otherwise still answer in the next test.
        shellActions() = TShellActions();
        TChampionnatTest::TearDown();
    }
    // Gives one string per row, its cells joined by "|". A database null is spelled NULL and so
    // stays distinct from an empty text: "E5|LEROY||Inès|NULL" has an empty third cell and a null
    // fifth one. Rows keep the order of the query, so a query returning several needs an ORDER BY.
    static QStringList select(const QString &sql)
    {
        QStringList out;
        auto ds = iAccessDB->getQueryDataset(sql);
        for (const QVariantList r : ds->rows()) {
            QStringList cells;
            for (const QVariant &v : r)
                cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // A students file that the file dialog answers.
    static void fichierChoisi(const char *name, const QByteArray &bytes)
    {
        const QString path = QDir(testDataFolder()).filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes go out unchanged, so a test chooses the encoding itself. The file is closed
        // and flushed when the function returns, before the import opens it.
        file.write(bytes);
        // The path is captured by copy because the function object outlives this call.
        shellActions().getOpenFileName = [path](QWidget *, const QString &, const QString &, const QString &) {
            return path;
        };
    }
    // The structure has to be set before FillData, which loads the rows for it. Tests that need
    // another field set before loading build the form themselves.
    static std::unique_ptr<TFormEleveListe> liste(const QString &structure = QStringLiteral("S0001"))
    {
        auto f = TFormBase::createForm<TFormEleveListe>();
        f->sStructureNumec = structure;
        f->FillData();
        return f;
    }
    // Walks the visible nodes in display order, so comparing its result checks the filter and the
    // sort at once.
    static QStringList visibles(TFormEleveListe &f)
    {
        QStringList out;
        for (PVirtualNode n = f.vstListe->GetFirstVisible(); n; n = f.vstListe->GetNextVisible(n))
            out << TVirtualStringTree::GetNodeData<rEleve>(n)->numec_eleve;
        return out;
    }
    // Searches the tree for a student's number and gives nullptr when no node has it. The tests
    // use the result unchecked, so the number must be one that the list holds.
    static PVirtualNode nodeOf(TFormEleveListe &f, const QString &numec)
    {
        for (PVirtualNode n = f.vstListe->GetFirst(); n; n = f.vstListe->GetNext(n))
            if (TVirtualStringTree::GetNodeData<rEleve>(n)->numec_eleve == numec)
                return n;
        return nullptr;
    }
};

// ---------------------------------------------------------------- list

TEST_F(ElevesWindowsTest, ListFilledSortedByAssociationAndFiltered)
{
    // The "ASCH" filter below finds E2 and E3, the two that close this order.
    auto f = liste();
    // sorted on the association column: acronym and name, then the student
    EXPECT_EQ(visibles(*f), QStringList({"E1", "E4", "E5", "E2", "E3"}));

    // Parts joined by "+" must all match: E1 and E2 are both DUPONT, but "dupont+lycée" leaves E2
    // alone. The second row expects the same with capitals, no accent and blanks around the "+".
    // The rows run in sequence on one window, so they also show that an earlier filter leaves
    // nothing behind.
    const struct {
        const char *filter;
        bool licencies;
        QStringList expected;
    } cases[] = {
        {"dupont+lycée", false, {"E2"}},
        {"DUPONT + LYCEE", false, {"E2"}},
        // a sex word keeps that sex, and must also be found in the texts (a
        // letter alone is no filter: the "+" makes it one)
        {"F+", false, {"E3"}},
        {"+G", false, {"E4", "E2"}},
        {"fille", false, {}},
        {"l501", false, {"E1"}},
        {"ASCH", false, {"E2", "E3"}},
        {"fougeres", false, {"E2", "E3"}},
        {"", true, {"E1", "E4"}},
        {"dupont", true, {"E1"}},
        {"", false, {"E1", "E4", "E5", "E2", "E3"}},
    };
    for (const auto &c : cases) {
        // click() toggles the box, so it is called just when the state has to change.
        if (f->chbxLicencies->isChecked() != c.licencies)
            f->chbxLicencies->click();
        f->EditFilter->setText(QString::fromUtf8(c.filter));
        // Typing starts a 500 ms delay before the list is filtered. The test checks that the timer
        // runs, then calls its handler directly instead of waiting.
        EXPECT_TRUE(f->TimerSearch->isActive()) << c.filter;
        EXPECT_EQ(f->TimerSearch->interval(), 500);
        f->TimerSearchTimer();
        EXPECT_EQ(visibles(*f), c.expected) << c.filter << (c.licencies ? " (licenciés)" : "");
    }

    // one character: nothing happens
    f->EditFilter->setText(QStringLiteral("dupont"));
    f->TimerSearchTimer();
    // Stopped by hand so that the next check means something: a running timer could then come from
    // the letter "d" and from nothing else. The rows stay those of "dupont".
    f->TimerSearch->stop();
    f->EditFilter->setText(QStringLiteral("d"));
    EXPECT_FALSE(f->TimerSearch->isActive());
    EXPECT_EQ(visibles(*f), QStringList({"E1", "E2"}));
}

// Names in reading order, accents and case aside: "BÉNARD" before "BOËDEC",
// "ÇELIK" among the C, by name as within an association.
TEST_F(ElevesWindowsTest, NamesSortInReadingOrder)
{
    // An association of their own keeps the six new students together when the list is sorted by
    // association.
    iAccessDB->execSQL(QStringLiteral("INSERT INTO ASSOCIATIONS VALUES ('AS3', 'AS Zola', 'ASZ', 'Brest')"));
    const struct {
        const char *numec, *nom;
    } eleves[] = {{"R1", "BOËDEC"}, {"R2", "CORRE"},   {"R3", "BÉNARD"},
                  {"R4", "ÇELIK"},  {"R5", "bernard"}, {"R6", "BAUDRY"}};
    for (const auto &e : eleves) {
        iAccessDB->execSQL(QStringLiteral("INSERT INTO ELEVES VALUES (?, ?, '', 'Jo', '2012-03-05', 'ETB1', 'AS3', 1, "
                                          "NULL, ?, 0, NULL)"),
                           {QString::fromLatin1(e.numec), QString::fromUtf8(e.nom), QString::fromLatin1(e.numec)});
        // The list is opened for S0001, and this table is what links a student to a structure.
        iAccessDB->execSQL(QStringLiteral("INSERT INTO STRUCTURES_ELEVES VALUES ('S0001', ?, 1)"),
                           {QString::fromLatin1(e.numec)});
    }
    auto f = liste();
    // Comparing raw character codes would give BAUDRY, BOËDEC, BÉNARD, CORRE, bernard, ÇELIK,
    // since É and Ç come after the plain letters and small letters after capitals. The names were
    // picked so that such a comparison fails here.
    const QStringList lecture{"BAUDRY", "BÉNARD", "bernard", "BOËDEC", "ÇELIK", "CORRE"};
    // The reference students share the list and would mix with these names in the second sort, so
    // just the numbers starting with R are kept. The tree is read again at each call.
    const auto noms = [&] {
        QStringList out;
        for (PVirtualNode n = f->vstListe->GetFirstVisible(); n; n = f->vstListe->GetNextVisible(n))
            if (const rEleve *e = TVirtualStringTree::GetNodeData<rEleve>(n); e->numec_eleve.startsWith(u'R'))
                out << e->nom;
        return out;
    };
    EXPECT_EQ(noms(), lecture) << "within their association, as the list opens";
    // Column 0 holds the names. All six are in one association, so both sorts must give them the
    // same order.
    f->vstListe->SortTree(0, sdAscending);
    EXPECT_EQ(noms(), lecture) << "by the name column";
}

TEST_F(ElevesWindowsTest, FixedSearchTextOfTheCaller)
{
    auto f = TFormBase::createForm<TFormEleveListe>();
    f->sStructureNumec = QStringLiteral("S0001");
    // The caller's text must be in place before FillData. It narrows the rows as soon as they
    // load, with no search timer involved.
    f->sGlobalFilterEleve = QStringLiteral("DUP");
    f->FillData();
    EXPECT_EQ(visibles(*f), QStringList({"E1", "E2"}));
    // The typed text applies on top of the caller's: "DUP" leaves Léa and Hugo, and "hugo" then
    // leaves E2.
    f->EditFilter->setText(QStringLiteral("hugo"));
    f->TimerSearchTimer();
    EXPECT_EQ(visibles(*f), QStringList({"E2"}));
}

TEST_F(ElevesWindowsTest, CellTexts)
{
    auto f = liste();
    // Two-line cells join their lines with "\r\n". The " *" follows records that have no platform
    // number: E5 has a null TESSOR_ELEVE_NUMEC, and the licence created in
    // TemporaryLicenceAndCount, with a null TESSOR_LICENCE_ID, is shown as "E2 *".
    const struct {
        const char *numec;
        int column;
        const char *expected;
    } cases[] = {
        {"E1", 0, "DUPONT Léa\r\nE1"},
        {"E5", 0, "LEROY Inès\r\nE5 *"},
        {"E1", 3, "B\r\nB"},
        {"E2", 4, "Lycée Chateaubriand\r\nFougères"},
        {"E1", 6, "L501"},
        {"E4", 6, "LOC2 *"},
        {"E2", 6, "Aucune\r\nlicence"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(f->vstListe->OnGetText(f->vstListe, nodeOf(*f, c.numec), c.column), QString::fromUtf8(c.expected))
            << c.numec << " / " << c.column;
    // section(…, 0, 0) keeps what stands before the first line break, so the second line of this
    // cell is not checked.
    EXPECT_EQ(f->vstListe->OnGetText(f->vstListe, nodeOf(*f, "E1"), 2).section(QStringLiteral("\r\n"), 0, 0),
              QStringLiteral("05/03/2012"));
}

// A licence of the platform's 17 digits is shown whole in the list, whatever the window's width.
TEST_F(ElevesWindowsTest, ASeventeenDigitLicenceIsNotCut)
{
    iAccessDB->execSQL(QStringLiteral("UPDATE LICENCES SET NUMERO = '98765432109876543' WHERE NUMERO = 'L501'"));
    auto f = liste();
    const QString text = f->vstListe->OnGetText(f->vstListe, nodeOf(*f, "E1"), 6);
    // An assertion that stops the test, because the width computed next is meaningful just for
    // this text.
    ASSERT_EQ(text, QStringLiteral("98765432109876543"));
    // Measured with the list's own font plus the margin on both sides, so the limit follows the
    // fonts of the machine instead of being a fixed number of pixels.
    const int needed = QFontMetrics(f->vstListe->font()).horizontalAdvance(text) + 2 * TVirtualStringTree::TextMargin;
    for (const QSize size : {QSize(1300, 700), QSize(900, 600)}) {
        f->resize(size);
        f->show();
        // The window must be shown and its pending events handled before the column widths reflect
        // the new size.
        QApplication::processEvents();
        EXPECT_GE(f->vstListe->ColumnWidth(6), needed) << size.width();
    }
}

TEST_F(ElevesWindowsTest, TemporaryLicenceAndCount)
{
    auto f = liste();
    // The licence command works on the focused node, so the focus is set before it is called.
    f->vstListe->SetFocusedNode(nodeOf(*f, "E1"));
    f->MnuLicenceClick();
    // takeLast removes the message it reads, so a later check cannot match an old one.
    EXPECT_EQ(dialogs.messages.takeLast(), QStringLiteral("L'élève DUPONT Léa possède déjà une licence !"));

    f->vstListe->SetFocusedNode(nodeOf(*f, "E2"));
    // With the answer No the question is asked but nothing is written, and the student's licence
    // stays null.
    dialogs.answers = {mrNo};
    f->MnuLicenceClick();
    EXPECT_EQ(dialogs.messages.takeLast(),
              QStringLiteral("Confirme-vous la création d'une licence temporaire pour l'élève DUPONT Hugo ?"));
    EXPECT_EQ(select("SELECT FK_LICENCES_ID FROM ELEVES WHERE NUMEC_ELEVE = 'E2'"), QStringList{"NULL"});
    dialogs.answers = {mrYes};
    f->MnuLicenceClick();
    // The temporary licence has no platform id and takes the student's own number, E2, as its
    // licence number.
    EXPECT_EQ(select("SELECT L.ID, L.TESSOR_LICENCE_ID, L.NUMERO FROM ELEVES E JOIN LICENCES L"
                     " ON L.ID = E.FK_LICENCES_ID WHERE E.NUMEC_ELEVE = 'E2'"),
              QStringList{"3|NULL|E2"});
    EXPECT_EQ(f->vstListe->OnGetText(f->vstListe, nodeOf(*f, "E2"), 6), QStringLiteral("E2 *"));

    f->EditFilter->setText(QStringLiteral("dupont"));
    f->TimerSearchTimer();
    // The count follows the filter: the structure has five students, and "dupont" leaves two.
    f->MnuCompterClick();
    EXPECT_EQ(dialogs.messages.takeLast(), QStringLiteral("Il y a 2 élèves dans la liste"));
}

TEST_F(ElevesWindowsTest, EntriesAndTheSelectionList)
{
    // every structure: no creation; Esc empties the caller's selection
    QStringList selection{"E9"};
    // displayListe returns when its window closes, so the checks run from a script prepared
    // beforehand, one step per window.
    ModalScript script({[](QWidget *w) {
        auto *f = modalWindow<TFormEleveListe>(w);
        EXPECT_EQ(f->LblNumec->text(), QStringLiteral("Tous les élèves"));
        EXPECT_FALSE(f->btnAdd->isVisible());
        EXPECT_TRUE(f->btnSelectionner->isVisible());
        EXPECT_TRUE(f->vstListe->ColumnVisible(7));
        EXPECT_EQ(f->vstListe->TotalCount(), 5);
        // a click in the selection column toggles the student
        f->toggleSelection(f->vstListe->GetFirst());
        // The key goes to the focused widget when there is one, as it would from the keyboard, and
        // otherwise to the window.
        QTest::keyClick(f->focusWidget() ? f->focusWidget() : w, Qt::Key_Escape);
    }});
    TFormEleveListe::displayListe(EMPTY_VALUE, true, &selection, mdl_Participant);
    EXPECT_TRUE(selection.isEmpty());

    // "Fermer" keeps it
    selection = QStringList{"E9"};
    ModalScript keep({[](QWidget *w) {
        auto *f = modalWindow<TFormEleveListe>(w);
        EXPECT_EQ(f->LblNumec->text(), QStringLiteral("Elèves de la structure Service départemental - Rennes"));
        EXPECT_TRUE(f->btnAdd->isVisible());
        f->vstListeNodeDblClick(f->vstListe->GetFirst()); // toggles E1 in
        f->Button1->click();
    }});
    TFormEleveListe::displayListe(QStringLiteral("S0001"), true, &selection, mdl_Participant);
    // The caller's E9 stays first and the new pick is added after it.
    EXPECT_EQ(selection, QStringList({"E9", "E1"}));

    // exactly one student: none focused says so and stays
    selection.clear();
    ModalScript alone({[this](QWidget *w) {
        auto *f = modalWindow<TFormEleveListe>(w);
        f->vstListe->SetFocusedNode(nullptr);
        f->btnSelectionnerClick();
        EXPECT_EQ(dialogs.messages.value(0), QStringLiteral("Aucun élève n'est sélectionné !"));
        EXPECT_TRUE(f->isVisible());
        f->vstListe->SetFocusedNode(f->vstListe->GetLast());
        // In this mode a double click chooses the student and closes the window, so the step needs
        // no button to end.
        f->vstListeNodeDblClick(f->vstListe->GetLast());
    }});
    TFormEleveListe::displayListe(QStringLiteral("S0001"), true, &selection, mdl_ParticipantAlone);
    EXPECT_EQ(selection, QStringList{"E3"});

    // unknown structure or association: a message and no window
    TFormEleveListe::displayForStructure(QStringLiteral("S9"));
    TFormEleveListe::displayForAssociation(QStringLiteral("AS9"));
    // mid(1) skips the "Aucun élève" message recorded by the step above.
    EXPECT_EQ(dialogs.messages.mid(1), QStringList({"Aucune structure trouvée avec le numec \"S9\" !",
                                                    "Aucune association trouvée avec le numec \"AS9\" !"}));
}

TEST_F(ElevesWindowsTest, StudentsOfAnAssociationOrASchool)
{
    // Collects a title and a row count per window. The two steps answer the two calls below in the
    // same order.
    QStringList seen;
    ModalScript script({[&](QWidget *w) {
                            auto *f = modalWindow<TFormEleveListe>(w);
                            seen << f->LblNumec->text() << QString::number(f->vstListe->TotalCount());
                            EXPECT_FALSE(f->btnSelectionner->isVisible());
                            f->Button1->click();
                        },
                        [&](QWidget *w) {
                            auto *f = modalWindow<TFormEleveListe>(w);
                            seen << f->LblNumec->text() << QString::number(f->vstListe->TotalCount());
                            f->Button1->click();
                        }});
    TFormEleveListe::displayForAssociation(QStringLiteral("AS2"));
    TFormEleveListe::displayForEtablissement(QStringLiteral("ETB1"), QStringLiteral("Collège - Rennes"));
    EXPECT_EQ(seen, QStringList({"Elèves de l'association ASCH - AS Chateaubriand", "2",
                                 "Elèves de l'établissement Collège - Rennes", "3"}));
}

TEST_F(ElevesWindowsTest, FileImportFromTheList)
{
    // \xE9 is "é" as a single byte, so this file is not UTF-8. A hex escape runs on over any
    // following hex digit; here "n" and "g" end it, but a letter from a to f would need the
    // literal split. The file has no "Numéro AS" column and is still accepted.
    fichierChoisi("import.csv", "Nom;Pr\xE9nom;Date de naissance;Sexe;Code RNE;SIGLE AS;Cat\xE9gorie\r\n"
                                "NOUVEAU;Jean;01/02/2011;H;0350001A;ASAB;M\r\n");
    // Names S0001 as the current structure, which the last query expects to find linked to the new
    // student.
    setCurrentKind(cs_Cross, 1, QStringLiteral("S0001"));
    QString caption;
    QString filter;
    // The capture copies the answer of fichierChoisi before the assignment replaces it. Reading
    // shellActions() inside the body instead would make the function call itself without end.
    shellActions().getOpenFileName = [&, choix = shellActions().getOpenFileName](QWidget *w, const QString &c,
                                                                                 const QString &d, const QString &f) {
        caption = c;
        filter = f;
        return choix(w, c, d, f);
    };
    auto f = TFormBase::createForm<TFormEleveListe>();
    f->sStructureNumec = EMPTY_VALUE; // every student: the new one joins the championship's structure
    f->FillData();
    QStringList shown;
    ModalScript script({[&](QWidget *w) {
        auto *memo = modalWindow<TFormDisplayMemo>(w);
        shown = memo->currentLines();
        EXPECT_EQ(memo->prefixe, QStringLiteral("import_eleve"));
        memo->btnClose->click();
    }});
    dialogs.answers = {mrYes}; // licences
    f->btnImportEleveClick();
    EXPECT_EQ(dialogs.messages.value(0),
              QStringLiteral("Souhaitez-vous créer automatiquement les licences pour les élèves importés ?"));
    // a title the dialog shows whole
    EXPECT_EQ(caption, QStringLiteral("Importer des élèves"));
    EXPECT_EQ(filter, QStringLiteral("Fichiers d'élèves (*.csv *.txt);;Tous les fichiers (*)"));
    // the columns, and what "Sexe" and "Numéro AS" hold, are told before a file is chosen
    EXPECT_TRUE(f->btnImportEleve->toolTip().contains(
        QStringLiteral("Nom;Prénom;Code RNE;SIGLE AS;Numéro AS;Date de naissance;Sexe;Catégorie\n« Sexe » : « F » ")))
        << f->btnImportEleve->toolTip().toStdString();
    EXPECT_EQ(shown.value(1), QStringLiteral("NOUVEAU Jean -> ligne dans le fichier : 2"));
    EXPECT_EQ(f->vstListe->TotalCount(), 6);
    // With inner joins a row comes back just when the link to the structure and the licence were
    // both written.
    EXPECT_EQ(select("SELECT S.FK_STRUCTURES_NUMEC, L.NUMERO FROM ELEVES E JOIN STRUCTURES_ELEVES S"
                     " ON S.FK_ELEVES_NUMEC = E.NUMEC_ELEVE JOIN LICENCES L ON L.ID = E.FK_LICENCES_ID"
                     " WHERE E.NOM = 'NOUVEAU'"),
              QStringList{"S0001|20261105143000002"});
}

// A file whose first line does not name the columns is refused by one message that lists them, before any question
// about it; no log, nothing written, the list as it was.
TEST_F(ElevesWindowsTest, AFileWithOtherColumnsIsRefusedWithTheColumnsExpected)
{
    // Three titles differ from the expected ones and are named in the refusal. "Numéro AS" and
    // "Catégorie" are absent too, yet the message does not list them as missing.
    fichierChoisi("autres.csv", "NOM DE L'ELEVE;PRENOM DE L'ELEVE;NE(E) LE;Sexe;Code RNE;SIGLE AS\r\n"
                                "NOUVEAU;Jean;01/02/2011;H;0350001A;ASAB\r\n");
    setCurrentKind(cs_Cross, 1, QStringLiteral("S0001"));
    auto f = liste();
    const QStringList before = select("SELECT NUMEC_ELEVE FROM ELEVES ORDER BY 1");
    f->btnImportEleveClick();
    // Stops the test unless there is exactly one message, which the at(0) calls below rely on.
    ASSERT_EQ(dialogs.messages.size(), 1) << "the refusal, asked nothing about the licences, and no log";
    EXPECT_TRUE(dialogs.messages.at(0).startsWith(QStringLiteral(
        "Le fichier n'est pas un fichier d'élèves lisible : il y manque les colonnes « Nom », « Prénom », "
        "« Date de naissance ».")))
        << dialogs.messages.at(0).toStdString();
    EXPECT_TRUE(dialogs.messages.at(0).contains(
        QStringLiteral(":\nNom;Prénom;Code RNE;SIGLE AS;Numéro AS;Date de naissance;Sexe;Catégorie\n« Sexe » : « F » "
                       "pour une fille, « G » ou « H » pour un garçon ;")));
    EXPECT_EQ(select("SELECT NUMEC_ELEVE FROM ELEVES ORDER BY 1"), before);
}

// ---------------------------------------------------------------- input

TEST_F(ElevesWindowsTest, InputChecksInOrder)
{
    // A row fills in more than the one before, so the messages show the order of the checks and
    // that the first failure ends them. -1 means no choice for the tags, as 0 does for the
    // category. A name or first name made of blanks counts as missing.
    const struct {
        const char *nom;
        const char *prenom;
        int genre, categorie, etablissement, association;
        const char *expected; // nullptr: valid
    } cases[] = {
        {" ", "", -1, 0, -1, -1, "Le nom est obligatoire !"},
        {"A", " ", -1, 0, -1, -1, "Le prénom est obligatoire !"},
        {"A", "b", -1, 0, -1, -1, "Le genre est obligatoire !"},
        {"A", "b", 1, 0, -1, -1, "La catégorie est obligatoire !"},
        {"A", "b", 1, 2, -1, -1, "L'établissement est obligatoire !"},
        {"A", "b", 1, 2, 1, -1, "L'association est obligatoire !"},
        {"A", "b", 1, 2, 1, 1, nullptr},
    };
    for (const auto &c : cases) {
        auto f = TFormBase::createForm<TFormEleveInput>();
        f->request.sStructureNumec = QStringLiteral("S0001");
        f->request.sEleveNumec = EMPTY_VALUE;
        f->EditNom->setText(QString::fromUtf8(c.nom));
        f->EditPrenom->setText(QString::fromUtf8(c.prenom));
        f->btnGenreTag = c.genre;
        // The category is set by hand, without LoadEleveData, so the record is marked as filled
        // here.
        f->recEleveCategories.loaded = true;
        f->recEleveCategories.defaults[0].id = c.categorie;
        f->btnEtablissementTag = c.etablissement;
        f->btnAssociationTag = c.association;
        dialogs.messages.clear();
        EXPECT_EQ(f->isValidForm(), c.expected == nullptr) << c.expected;
        EXPECT_EQ(dialogs.messages, c.expected ? QStringList{QString::fromUtf8(c.expected)} : QStringList());
    }
}

TEST_F(ElevesWindowsTest, TwoNewStudentsInTheSameSecond)
{
    // The clock stands still, so both students would get the number 20261105143000. The second is
    // expected to become 20261105143000_1.
    for (const char *prenom : {"Paul", "Pierre"}) {
        auto f = TFormBase::createForm<TFormEleveInput>();
        f->request.sStructureNumec = QStringLiteral("S0001");
        f->request.sEleveNumec = EMPTY_VALUE;
        f->EditNom->setText(QStringLiteral("NOUVEAU"));
        f->EditPrenom->setText(QString::fromLatin1(prenom));
        f->dtpDateNaissance->setDate(QDate(2011, 4, 1));
        f->btnGenreTag = 1;
        // Number and tag go together: the number is the value to save, while the tag is what
        // isValidForm looks at.
        f->sEtbNumec = QStringLiteral("ETB1");
        f->btnEtablissementTag = 1;
        f->sAssosNumec = QStringLiteral("AS1");
        f->btnAssociationTag = 1;
        f->recEleveCategories.loaded = true;
        f->recEleveCategories.defaults[0] = rCategorie{2, QStringLiteral("M"), QStringLiteral("Minime")};
        f->btnEnregistrerClick();
        EXPECT_EQ(f->result(), int(mrOk));
    }
    EXPECT_EQ(select("SELECT NUMEC_ELEVE, PRENOM, DATE_NAISSANCE, FK_GENRES_ID, FK_LICENCES_ID, TESSOR_ELEVE_NUMEC,"
                     " FLAG_EDIT, FK_TERRITOIRES_NUMEC FROM ELEVES WHERE NOM = 'NOUVEAU' ORDER BY 1"),
              QStringList({"20261105143000|Paul|2011-04-01|1|NULL|NULL|0|NULL",
                           "20261105143000_1|Pierre|2011-04-01|1|NULL|NULL|0|NULL"}));
    // Both new numbers start with 2026 and no reference student's does, so this counts exactly the
    // two links.
    EXPECT_EQ(select("SELECT COUNT(*) FROM STRUCTURES_ELEVES WHERE FK_ELEVES_NUMEC STARTING WITH '2026'"),
              QStringList{"2"});
    EXPECT_EQ(select("SELECT FK_ELEVES_NUMEC, FK_CATEGORIES_ID FROM ELEVES_CATEGORIES_SPORTS"
                     " WHERE FK_ELEVES_NUMEC STARTING WITH '2026' ORDER BY 1"),
              QStringList({"20261105143000|2", "20261105143000_1|2"}));
}

TEST_F(ElevesWindowsTest, EditingKeepsWhatThePlatformGave)
{
    // E1 comes from the platform: its names are locked, its licence, platform number and territory
    // survive the save, and FLAG_EDIT is 1 afterwards although the test changes no field. E5 was
    // entered locally, so its names can be edited and its flag stays 0.
    const struct {
        const char *numec;
        bool namesEnabled;
        const char *expectedRow;
    } cases[] = {
        {"E1", false, "E1|DUPONT|DUPONT|Léa|1|E1|1|T35"},
        {"E5", true, "E5|LEROY||Inès|NULL|NULL|0|NULL"},
    };
    for (const auto &c : cases) {
        auto f = TFormBase::createForm<TFormEleveInput>();
        f->request.sStructureNumec = QStringLiteral("S0001");
        f->request.sEleveNumec = QString::fromLatin1(c.numec);
        f->LoadEleveData();
        EXPECT_EQ(f->EditNom->isEnabled(), c.namesEnabled) << c.numec;
        EXPECT_EQ(f->EditPrenom->isEnabled(), c.namesEnabled) << c.numec;
        EXPECT_EQ(f->btnGenre->text(), QStringLiteral("Fille (F)"));
        EXPECT_EQ(f->btnCategories->text(), QStringLiteral("B"));
        f->btnEnregistrerClick();
        EXPECT_EQ(f->result(), int(mrOk));
        EXPECT_EQ(select(QStringLiteral("SELECT NUMEC_ELEVE, NOM, NOM_PATRO, PRENOM, FK_LICENCES_ID,"
                                        " TESSOR_ELEVE_NUMEC, FLAG_EDIT, FK_TERRITOIRES_NUMEC FROM ELEVES"
                                        " WHERE NUMEC_ELEVE = '%1'")
                             .arg(QString::fromLatin1(c.numec))),
                  QStringList{QString::fromUtf8(c.expectedRow)});
    }
    // a platform student edited here is drawn in dark red in the list
    auto l = liste();
    // Checks the flag carried by the node, not the colour itself.
    EXPECT_EQ(TVirtualStringTree::GetNodeData<rEleve>(nodeOf(*l, "E1"))->flag_edit, 1);
}

TEST_F(ElevesWindowsTest, ChoosersAndClosing)
{
    auto f = TFormBase::createForm<TFormEleveInput>();
    f->request.sStructureNumec = QStringLiteral("S0001");
    f->request.sEleveNumec = QStringLiteral("E2");
    f->LoadEleveData();
    // a cancelled chooser keeps the choice; a chosen association replaces it
    ModalScript script({[](QWidget *w) { modalWindow<TFormGenres>(w)->btnFermer->click(); },
                        [](QWidget *w) {
                            auto *a = modalWindow<TFormAssociations>(w);
                            a->vstListe->SetFocusedNode(a->vstListe->GetFirst());
                            a->btnSelectionner->click();
                        }});
    f->btnGenreClick();
    EXPECT_EQ(f->btnGenreTag, 1);
    EXPECT_EQ(f->btnGenre->text(), QStringLiteral("Garçon (G)"));
    f->btnAssociationClick();
    EXPECT_EQ(f->sAssosNumec, QStringLiteral("AS1"));
    EXPECT_EQ(f->btnAssociation->text(), QStringLiteral("AS Anne de Bretagne"));

    // The sports are stored with M before B, so the caption "B, M" shows that it does not follow
    // the order of the array.
    f->recEleveCategories.sports[0] = rCategorie{3, QStringLiteral("M"), QString()};
    f->recEleveCategories.sports[1] = rCategorie{1, QStringLiteral("B"), QString()};
    f->setBtnCategorieCaption();
    EXPECT_EQ(f->btnCategories->text(), QStringLiteral("B, M"));

    // The answers are used in order: No for the first click on "Fermer", Yes for the second.
    dialogs.answers = {mrNo, mrYes};
    // Gives a known starting result, so finding mrNone after the No shows that the window was not
    // closed.
    f->setResult(mrNone);
    f->btnFermerClick();
    EXPECT_EQ(f->result(), int(mrNone));
    EXPECT_EQ(f->EditPrenom->text(), QStringLiteral("Hugo"));
    f->btnFermerClick();
    EXPECT_EQ(f->result(), int(mrCancel));
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Souhaitez-vous annuler la saisie ?"));
}

// ---------------------------------------------------------------- card and photo

TEST_F(ElevesWindowsTest, Card)
{
    auto f = TFormBase::createForm<TFormEleve>();
    ASSERT_TRUE(f->loadDataFromNumec(QStringLiteral("S0001"), QStringLiteral("E1")));
    const QStringList texts{f->LabelNumec->text(),         f->LabelNom->text(),         f->LabelPrenom->text(),
                            f->LabelEtablissement->text(), f->LabelVille->text(),       f->LabelDateNaissance->text(),
                            f->LabelCategories->text(),    f->LabelAssociation->text(), f->LabelGenre->text(),
                            f->LabelTerritoire->text()};
    // only default categories: the default labels, a blank line, the same again
    EXPECT_EQ(texts, QStringList({"E1", "DUPONT", "Léa", "Collège Anne de Bretagne", "Rennes", "05/03/2012", "B\n\nB",
                                  "AS Anne de Bretagne (ASAB)", "Fille", "Région Bretagne (T35)"}));
    // Holds as long as the photo folder has no E1.jpg, which is why the photo test deletes the one
    // it writes.
    EXPECT_TRUE(f->ImageEleve->pixmap().isNull());

    // An unknown number gives false and a message. No script is prepared, as no window is expected
    // to open.
    EXPECT_FALSE(TFormEleve::displayFormEleve(QStringLiteral("S0001"), QStringLiteral("ZZ"), true));
    EXPECT_EQ(dialogs.messages, QStringList{"Elève inconnu avec le NUMEC : ZZ"});
}

TEST_F(ElevesWindowsTest, PhotosOnlyFromTheirFolder)
{
    const QString folder = GetCommonAppDataDirectoryElevesPhotos();
    EXPECT_TRUE(folder.startsWith(GetCommonAppDataDirectory()));
    // The number becomes part of a path, so one that could lead out of the folder gets no name:
    // "../E1" would otherwise give a file beside the folder. Empty numbers, separators, a leading
    // dot, a drive and control characters are refused, while the "_1" of a second student in the
    // same second is accepted.
    const struct {
        const char *numec;
        bool named;
    } cases[] = {
        {"E1", true},  {"20261105143000_1", true}, {"", false},         {"../E1", false}, {"a/b", false}, {"..", false},
        {".x", false}, {"c:\\obrix\\x", false},    {"E1\u0001", false},
    };
    for (const auto &c : cases) {
        const QString name = TFormElevePhoto::photoFileName(QString::fromUtf8(c.numec));
        // The folder is joined without adding a separator, so it must already end with one. A
        // refused number gives an empty name.
        EXPECT_EQ(name, c.named ? folder + QString::fromUtf8(c.numec) + QStringLiteral(".jpg") : QString()) << c.numec;
    }
    QDir().mkpath(folder);
    QImage photo(30, 40, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(folder + QStringLiteral("E1.jpg"), "JPG"));
    auto f = TFormBase::createForm<TFormEleve>();
    ASSERT_TRUE(f->loadDataFromNumec(QStringLiteral("S0001"), QStringLiteral("E1")));
    EXPECT_FALSE(f->ImageEleve->pixmap().isNull());
    // E2 has an acceptable number but no file, and the result is an empty picture.
    EXPECT_TRUE(TFormElevePhoto::loadPhoto(QStringLiteral("E2")).isNull());
    QFile::remove(folder + QStringLiteral("E1.jpg"));
}

} // namespace

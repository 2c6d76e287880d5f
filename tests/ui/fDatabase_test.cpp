/*
 * Runs the tool windows of the database, from the settings list to copy and paste, against a test
 * database, mostly by calling their handlers directly. The fixture turns what would leave the
 * test, such as messages, the memo viewer and the request to end the program, into members that
 * the tests then read. It also freezes the clock from which the copies take their names. Tests
 * that choose a file install a chooser in shellActions that returns a local path. User,
 * championship and data folder are shared by the tests, hence the resets on both sides of each
 * one.
 */
#include "support/TestDatabase.h"

#include "core/DataModSGBD.h"
#include "core/aParametres.h"
#include "core/aPurgeDatabase.h"
#include "core/uCheckDatabase.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uMutexTools.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "platform/FbClient.h"
#include "platform/TSlotLock.h"
#include "platform/widgets/StatusBar.h"
#include "ui/fCopieCollerBdd.h"
#include "ui/fDatabase.h"
#include "ui/fExecQuery.h"
#include "ui/fMain.h"
#include "ui/fParametres.h"
#include "ui/fUtilisateur.h"
#include "ui/uShellWindows.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ToolsTest : public TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        setDialogService(&dialogs);
        resetUtilisateur();
        resetCurrentChampionnat();
        // Back to the defaults first, so that no file chooser from another test is left in place,
        // then the hooks of this fixture go in.
        shellActions() = TShellActions();
        // The paste asks the program to end; counting the request keeps the test process running
        // and lets a test check that it came once.
        shellActions().terminate = [this] { ++terminated; };
        setFeedbacksViewer([this](const QString &, const QString &prefix, const QStringList &lines) {
            feedbackPrefix = prefix;
            feedback = lines;
        });
        TFormCopieCollerBdd::now = [] { return QDateTime(QDate(2026, 11, 5), QTime(14, 30, 0)); };
    }
    void TearDown() override
    {
        TFormCopieCollerBdd::now = {};
        setFeedbacksViewer({});
        // The choosers capture locals of the test body, which are gone by now, so they must not
        // outlive this point.
        shellActions() = TShellActions();
        resetCurrentChampionnat();
        resetUtilisateur();
        setDialogService(nullptr);
        TDatabaseTest::TearDown();
        // the copies of a test are not the next test's
        QDir bdd(GetCommonAppDataDirectoryBdd());
        // Two families of files are left behind: copie_* by the copy and the paste, OBRIX.FDB-* by
        // the emptying. With the clock frozen, a copy left here would make the next test's copy
        // fail on its name.
        for (const QString &f : bdd.entryList({QStringLiteral("copie_*"), QStringLiteral("OBRIX.FDB-*")}, QDir::Files))
            bdd.remove(f);
    }
    // The text is appended as it is to the query, so a caller may put a WHERE clause after the
    // table name, as the emptying test does to count log lines.
    static int count(const QString &table)
    {
        return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM ") + table, -1);
    }
    static QStringList bddFiles(const QString &pattern)
    {
        return QDir(GetCommonAppDataDirectoryBdd()).entryList({pattern}, QDir::Files);
    }

    TScriptedDialogService dialogs;
    int terminated = 0;
    QString feedbackPrefix;
    QStringList feedback;
};

// A database file outside the data folder, at a version, with a marker setting.
QString makeDatabase(const QString &folder, const QString &version, const QString &marker)
{
    QString path = QDir(folder).filePath(QStringLiteral("autre.fdb"));
    copyTemplateDatabase(path);
    auto conn = fb::TFbConnection::create(path);
    conn->open();
    {
        // The block ends the transaction object before the connection is closed below; the commit
        // inside is what keeps the two settings.
        fb::TFbTransaction tr(conn);
        // UPDATE OR INSERT with MATCHING replaces the line of that key or adds it, so it does not
        // matter whether the template already holds one.
        tr.execute(
            QStringLiteral("UPDATE OR INSERT INTO APPLICATION (CLE, VALEUR) VALUES ('BDD_VERSION', ?) MATCHING (CLE)"),
            {version});
        tr.execute(QStringLiteral("UPDATE OR INSERT INTO PARAMETRES (CLE, VALEUR) VALUES ('MARQUE', ?) MATCHING (CLE)"),
                   {marker});
        tr.commit();
    }
    conn->close();
    return path;
}

// ---- Settings and user

TEST_F(ToolsTest, SettingsViewerListsTheWorkstationSettings)
{
    setParametre(QStringLiteral("A_CLE"), QStringLiteral("une valeur"));
    setParametre(QStringLiteral("B_CLE"), QString());
    auto form = TFormBase::createForm<TFormParametres>();
    TVirtualStringTree *list = form->vstListe;
    // Compared with the table and not with 2, because the database may hold settings besides those
    // set here.
    EXPECT_EQ(list->RootNodeCount(), count(QStringLiteral("PARAMETRES")));
    QMap<QString, QString> shown;
    for (PVirtualNode n = list->GetFirst(); n; n = list->GetNext(n))
        shown[list->OnGetText(list, n, 0)] = list->OnGetText(list, n, 1);
    EXPECT_EQ(shown.value(QStringLiteral("A_CLE")), QStringLiteral("une valeur"));
    EXPECT_TRUE(shown.contains(QStringLiteral("B_CLE")));
    EXPECT_EQ(form->AutoResizeVstListeColumnsRatios(), (TIntegerArray{40, 60}));
}

TEST_F(ToolsTest, UserProfileWithAnEmptyRole)
{
    igUtilisateur.data.numec = QStringLiteral("U42");
    igUtilisateur.data.nom = QStringLiteral("Martin");
    igUtilisateur.data.prenom = QStringLiteral("Jeanne");
    igUtilisateur.data.email = QStringLiteral("jeanne@exemple.fr");
    // An unnamed role is shown by its position counted from 0, not by its number: role 1 reads
    // "Role 0 vide !" and role 3 "Role 2 vide !".
    igUtilisateur.data.roles = {{1, QString()}, {2, QStringLiteral("Organisateur")}, {3, QString()}};
    auto form = TFormBase::createForm<TFormUtilisateur>();
    EXPECT_EQ(form->lblNumec->text(), QStringLiteral("U42"));
    EXPECT_EQ(form->lblNom->text(), QStringLiteral("Martin"));
    EXPECT_EQ(form->lblPrenom->text(), QStringLiteral("Jeanne"));
    EXPECT_EQ(form->lblEmail->text(), QStringLiteral("jeanne@exemple.fr"));
    ASSERT_EQ(form->lbRoles->count(), 3);
    EXPECT_EQ(form->lbRoles->item(0)->text(), QStringLiteral("Role 0 vide !"));
    EXPECT_EQ(form->lbRoles->item(1)->text(), QStringLiteral("Organisateur"));
    EXPECT_EQ(form->lbRoles->item(2)->text(), QStringLiteral("Role 2 vide !"));
}

// ---- Database window

TEST_F(ToolsTest, DatabaseWindowCountsAndDebugTools)
{
    iAccessDB->execSQL(QStringLiteral("INSERT INTO CGU_UTILISATEURS (UTILISATEUR, VERSION_CGU) VALUES ('a', '1')"));
    iAccessDB->execSQL(QStringLiteral("INSERT INTO CGU_UTILISATEURS (UTILISATEUR, VERSION_CGU) VALUES ('b', '1')"));
    auto form = TFormBase::createForm<TFormDatabase>();
    form->fillData();
    form->show();
    TVirtualStringTree *list = form->vstListe;
    QStringList tables;
    QString cgu;
    for (PVirtualNode n = list->GetFirst(); n; n = list->GetNext(n)) {
        tables << list->OnGetText(list, n, 0);
        if (tables.last() == QStringLiteral("CGU_UTILISATEURS"))
            cgu = list->OnGetText(list, n, 1);
    }
    QStringList complete;
    fillDatabaseTablesList(complete, eftl_Complete);
    // The reference list is sorted by name before comparing, so the window must show its tables in
    // that order and leave none out.
    complete.sort();
    EXPECT_EQ(tables, complete) << "every table of the complete list, by name";
    EXPECT_EQ(cgu, QStringLiteral("2 records"));
    EXPECT_FALSE(form->PanelPath->isVisible());
    EXPECT_FALSE(form->btnActions->isVisible());

    // The path panel and the tools button are for the debug mode, so a second window is built once
    // the flag is set.
    igSession.mode_debug = true;
    auto debug = TFormBase::createForm<TFormDatabase>();
    dialogs.messages.clear();
    debug->show();
    EXPECT_TRUE(debug->PanelPath->isVisible());
    EXPECT_EQ(debug->LabelDataPath->text(), GetCommonAppDataDirectoryBdd());
    EXPECT_TRUE(debug->btnActions->isVisible());
    EXPECT_EQ(debug->btnActions->text(), QStringLiteral("[!Outils sur la base!]"));

    const QStringList lines = TFormDatabase::tableColumnsLines(QStringLiteral("PARAMETRES"));
    EXPECT_EQ(lines, (QStringList{QString(59, QLatin1Char('-')), QStringLiteral("PARAMETRES"),
                                  QString(59, QLatin1Char('.')), QStringLiteral("CLE - VARCHAR(255)"),
                                  QStringLiteral("VALEUR - VARCHAR(1000)"), QString(59, QLatin1Char('-'))}));
    // contains compares whole lines, so ID must be listed by its bare name, while the VARCHAR
    // columns above carry their type and length.
    EXPECT_TRUE(TFormDatabase::tableColumnsLines(QStringLiteral("LOGS")).contains(QStringLiteral("ID")));
}

TEST_F(ToolsTest, EmptyingASatellitePostMakesItCentral)
{
    buildDemoDatabase(5);
    ASSERT_TRUE(
        igCurrentChampionnat.setSelectedChampionnat(demoDatabase().championnatCourant, demoDatabase().structureNumec));
    // The setting is the stored form and the session flag the live one; both are set because
    // emptying has to bring both back.
    setParametre(PARAM_POSTE_SATELLITE, QStringLiteral("1"));
    igSession.poste_satellite = true;
    // The main window is built before the emptying and kept to the end: its status bar must follow
    // the change without being created again.
    auto main = TFormBase::createForm<TFormMain>();
    ASSERT_EQ(main->findChild<TStatusBar *>(QStringLiteral("StatusBar1"))->PanelText(3),
              QStringLiteral("POSTE SATELLITE [PRINCIPAL]"));
    auto form = TFormBase::createForm<TFormDatabase>();

    dialogs.answers = {mrNo};
    // Cleared so that value(0) below is the default button of this question.
    dialogs.defaultButtons.clear();
    form->btnEmptyDatabaseClick();
    EXPECT_EQ(dialogs.defaultButtons.value(0), mbNo) << "Enter answers No";
    EXPECT_GT(count(QStringLiteral("CHAMPIONNATS")), 0);
    // After a No nothing is deleted and no safety copy is made; after the Yes below one copy
    // exists.
    EXPECT_TRUE(bddFiles(QStringLiteral("OBRIX.FDB-EmptyDatabaseClick-*")).isEmpty());

    dialogs.answers = {mrYes};
    form->btnEmptyDatabaseClick();
    EXPECT_EQ(count(QStringLiteral("CHAMPIONNATS")), 0);
    EXPECT_EQ(count(QStringLiteral("ELEVES")), 0);
    EXPECT_EQ(bddFiles(QStringLiteral("OBRIX.FDB-EmptyDatabaseClick-*")).size(), 1);
    EXPECT_EQ(getParametre(PARAM_POSTE_SATELLITE), QStringLiteral("0"));
    EXPECT_FALSE(igSession.poste_satellite);
    EXPECT_EQ(igCurrentChampionnat.data.identifiant, EMPTY_INT_ID);
    EXPECT_EQ(main->findChild<TStatusBar *>(QStringLiteral("StatusBar1"))->PanelText(3),
              QStringLiteral("POSTE CENTRAL [PRINCIPAL]"));
    EXPECT_EQ(main->findChild<TStatusBar *>(QStringLiteral("StatusBar1"))->PanelText(1),
              QStringLiteral("Aucun championnat sélectionné"));
    // The two clicks, one refused and one accepted, leave a single line in the log.
    EXPECT_EQ(
        count(QStringLiteral("LOGS WHERE DESCRIPTION = 'Demande de suppression du contenu de la base de données'")), 1);
}

TEST_F(ToolsTest, FirebirdToolsOutputInTheMemoViewer)
{
    auto form = TFormBase::createForm<TFormDatabase>();
    form->btnGStatClick();
    // An ASSERT because first() and last() below are not valid on an empty list; three lines are
    // the least for the command, some output and the closing word.
    ASSERT_GE(feedback.size(), 3);
    EXPECT_EQ(feedback.first(), QStringLiteral("gstat -h ") + TFormDataModSGBD::getDatabasePathAndFileName());
    EXPECT_EQ(feedback.last(), QStringLiteral("Terminé.")) << feedback.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(feedback.join(QLatin1Char('\n')).contains(QStringLiteral("Database header"), Qt::CaseInsensitive));

    form->btnGFixClick(false);
    EXPECT_TRUE(feedback.first().startsWith(QStringLiteral("gfix -w sync ")));
    EXPECT_EQ(feedback.last(), QStringLiteral("Terminé.")) << feedback.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ToolsTest, SqlConsoleRunsAStatementOnceAndListsRows)
{
    auto form = TFormBase::createForm<TFormExecQuery>();
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("Memo"));
    // a table without a key: a second run would add a second row
    form->Memo1->setPlainText(
        QStringLiteral("INSERT INTO CGU_UTILISATEURS (UTILISATEUR, VERSION_CGU) VALUES ('console', '9')"));
    form->btnExecuteClick();
    EXPECT_EQ(count(QStringLiteral("CGU_UTILISATEURS")), 1);
    EXPECT_EQ(form->Memo1->toPlainText().count(QLatin1Char('\n')), 0) << "a statement lists nothing";

    form->Memo1->setPlainText(QStringLiteral("SELECT UTILISATEUR, VERSION_CGU FROM CGU_UTILISATEURS"));
    form->btnExecuteClick();
    // The rows are added under the statement and each value is preceded by a comma and a space,
    // hence the line starting with a comma.
    EXPECT_EQ(form->Memo1->toPlainText(),
              QStringLiteral("SELECT UTILISATEUR, VERSION_CGU FROM CGU_UTILISATEURS\n, console, 9"));

    form->Memo1->setPlainText(QStringLiteral("SELEKT rien"));
    form->btnExecuteClick();
    // Not cleared since the start, the list also proves that the two valid statements raised no
    // message.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("Erreur TFormExecQuery :")));
}

// ---- Copy and paste of the database

// Shown, the window is tall enough for every line of its explanations.
TEST_F(ToolsTest, CopyPasteWindowShowsItsWholeTexts)
{
    auto form = TFormBase::createForm<TFormCopieCollerBdd>();
    form->show();
    // The layout gives the labels their final size while events are processed; measured earlier,
    // the heights could be wrong.
    QApplication::processEvents();
    for (QLabel *label : {form->LabelCopier, form->LabelColler}) {
        ASSERT_FALSE(label->text().isEmpty());
        // heightForWidth gives the height the wrapped text needs at the width the label really
        // has; the next check makes sure the label is not cut by the window's edge.
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().left(30).toStdString();
        EXPECT_TRUE(form->rect().contains(label->mapTo(form.get(), label->rect().bottomRight())));
    }
    form->close();
}

TEST_F(ToolsTest, CopyKeepsALocalCopyAndRefusesTheSameSecondTwice)
{
    EXPECT_EQ(TFormCopieCollerBdd::copyFileName(TFormCopieCollerBdd::now()),
              QStringLiteral("copie_20261105_143000_OBRIX.FDB"));
    QTemporaryDir outside;
    QString destination = outside.filePath(QStringLiteral("sauvegarde.fdb"));
    QStringList proposed;
    // The chooser captures by reference, so changing destination between two clicks changes the
    // answer of the simulated dialog, and an empty path stands for a cancelled one.
    shellActions().getSaveFileName = [&](QWidget *, const QString &, const QString &name, const QString &) {
        proposed << QFileInfo(name).fileName();
        return destination;
    };
    setParametre(QStringLiteral("MARQUE"), QStringLiteral("originale"));
    auto form = TFormBase::createForm<TFormCopieCollerBdd>();
    form->btnCopierClick();
    EXPECT_EQ(proposed, QStringList{QStringLiteral("copie_20261105_143000_OBRIX.FDB")});
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Copie terminée")});
    EXPECT_EQ(bddFiles(QStringLiteral("copie_*")), QStringList{QStringLiteral("copie_20261105_143000_OBRIX.FDB")});
    // the copy is a usable database (taken consistently from the open one)
    {
        // The check is made on a further copy, so the destination itself is not opened; an empty
        // answer means the file is accepted.
        QTemporaryDir check;
        const QString probe = check.filePath(QStringLiteral("probe.fdb"));
        ASSERT_TRUE(QFile::copy(destination, probe));
        EXPECT_EQ(TFormCopieCollerBdd::checkDatabaseFile(probe), QString());
    }

    dialogs.messages.clear();
    // The clock has not moved, so the local copy would have the same name again. That step comes
    // first and fails, which is why the new destination is not written.
    destination = outside.filePath(QStringLiteral("seconde.fdb"));
    form->btnCopierClick();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(
        QStringLiteral("Une erreur est survenue pendant la sauvegarde de la base de données en local : ")));
    EXPECT_FALSE(QFile::exists(destination));

    // a destination that exists is not overwritten
    TFormCopieCollerBdd::now = [] { return QDateTime(QDate(2026, 11, 5), QTime(14, 30, 1)); };
    // The clock has moved by one second, so the local copy gets a new name, 143001, and passes;
    // the failure now comes from the destination.
    destination = outside.filePath(QStringLiteral("sauvegarde.fdb"));
    const qint64 size = QFileInfo(destination).size();
    dialogs.messages.clear();
    form->btnCopierClick();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral(
        "Une erreur est survenue pendant la copie de la base de données dans le répertoire de destination : ")));
    EXPECT_EQ(QFileInfo(destination).size(), size);

    // cancelled dialog: nothing
    destination.clear();
    dialogs.messages.clear();
    form->btnCopierClick();
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ToolsTest, PasteRefusals)
{
    QTemporaryDir outside;
    setParametre(QStringLiteral("MARQUE"), QStringLiteral("originale"));
    QString chosen;
    int dialogsOpened = 0;
    shellActions().getOpenFileName = [&](QWidget *, const QString &, const QString &, const QString &) {
        ++dialogsOpened;
        return chosen;
    };
    const QString notADatabase = outside.filePath(QStringLiteral("texte.fdb"));
    {
        QFile f(notADatabase);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ceci n'est pas une base de données\n");
    }
    // Version 39 is one above the 38 that the next test pastes with success.
    const QString newer = makeDatabase(outside.path(), QStringLiteral("39"), QStringLiteral("future"));
    auto form = TFormBase::createForm<TFormCopieCollerBdd>();
    const QString refused = QStringLiteral("Le fichier choisi ne peut pas remplacer la base de données : ");
    struct Case {
        const char *name;
        QString file;
        QString start;
    };
    const Case cases[] = {
        {"not a database", notADatabase, refused + QStringLiteral("ce n'est pas une base de données Arenov")},
        {"a newer version", newer, refused + QStringLiteral("La base de données est en version 39")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        chosen = c.file;
        dialogs.messages.clear();
        form->btnCollerClick();
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages.first().startsWith(c.start)) << dialogs.messages.first().toStdString();
    }
    // another instance holds a slot: refused before any choice
    {
        TSlotLock other;
        // Holding slot 3 makes this process look like a second running instance; the counter shows
        // that the refusal comes before the file dialog.
        ASSERT_EQ(other.tryAcquire(mutexSlotPath(3)), TSlotLock::Result::Taken);
        dialogsOpened = 0;
        dialogs.messages.clear();
        form->btnCollerClick();
        EXPECT_EQ(dialogsOpened, 0);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("une autre instance d'Arenov est ouverte")));
    }
    // nothing changed, nothing left behind
    EXPECT_EQ(getParametre(QStringLiteral("MARQUE")), QStringLiteral("originale"));
    EXPECT_FALSE(igSession.rebootApplication);
    EXPECT_EQ(terminated, 0);
    // No safety copy is made for a refused file, and no collage_* or .restauration file may
    // remain.
    EXPECT_TRUE(bddFiles(QStringLiteral("copie_*")).isEmpty());
    EXPECT_TRUE(bddFiles(QStringLiteral("collage_*")).isEmpty());
    EXPECT_TRUE(bddFiles(QStringLiteral("*.restauration")).isEmpty());
}

TEST_F(ToolsTest, PasteReplacesTheDatabaseAndRestarts)
{
    QTemporaryDir outside;
    setParametre(QStringLiteral("MARQUE"), QStringLiteral("originale"));
    QString chosen = makeDatabase(outside.path(), QStringLiteral("38"), QStringLiteral("collée"));
    shellActions().getOpenFileName = [&](QWidget *, const QString &, const QString &, const QString &) {
        return chosen;
    };
    auto form = TFormBase::createForm<TFormCopieCollerBdd>();
    form->btnCollerClick();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Coller terminé.\r\nL'application va redémarrer...")});
    EXPECT_TRUE(igSession.rebootApplication);
    EXPECT_EQ(terminated, 1);
    // Read through the application's own settings, so it must be working on the pasted database
    // before the restart.
    EXPECT_EQ(getParametre(QStringLiteral("MARQUE")), QStringLiteral("collée"));
    EXPECT_TRUE(QFile::exists(chosen)) << "the chosen file stays where it was";
    // the safety copy holds the database that was replaced
    ASSERT_EQ(bddFiles(QStringLiteral("copie_*")), QStringList{QStringLiteral("copie_20261105_143000_OBRIX.FDB")});
    // The safety copy is opened through a connection of its own and still holds "originale", which
    // shows that it was taken before the replacement.
    auto conn =
        fb::TFbConnection::create(GetCommonAppDataDirectoryBdd() + QStringLiteral("copie_20261105_143000_OBRIX.FDB"));
    conn->open();
    {
        fb::TFbTransaction tr(conn, true);
        fb::TFbStatement st(tr, QStringLiteral("SELECT VALEUR FROM PARAMETRES WHERE CLE = 'MARQUE'"));
        st.execute();
        ASSERT_TRUE(st.fetch());
        EXPECT_EQ(st.value(0).toString(), QStringLiteral("originale"));
        st.close();
    }
    conn->close();
    EXPECT_TRUE(bddFiles(QStringLiteral("collage_*")).isEmpty());
}

} // namespace

// The championships window against the stand-in platform: the content
// update and its purge of duplicate entries, the choice of the current
// championship, the local deletion, the summary and the double-click rules.

#include "support/ModalScript.h"
#include "support/StandIn.h"
#include "support/TestHelpers.h"

#include "core/DataModSGBD.h"
#include "core/aChampionnats.h"
#include "core/aStructures.h"
#include "core/aTypeSports.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uUtilisateurs.h"
#include "core/uWaitBox.h"
#include "exchange/dmApiRest.h"
#include "model/uChampionnats.h"
#include "setup/fChampionnats.h"
#include "ui/fInputText.h"
#include "ui/fWaitBox.h"
#include "ui/uShellWindows.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "support/SportKinds.h"
#include <gtest/gtest.h>

namespace {

class ChampionnatsTest : public TWebServiceTest {
protected:
    void SetUp() override
    {
        TWebServiceTest::SetUp();
        // A silent wait box, so that downloads open no window. The held update test puts a real
        // one in its place for its own duration.
        setWaitBox(&box);
        igUtilisateur = TUtilisateur();
        igUtilisateur.data.numec = QStringLiteral("U1");
        igUtilisateur.data.email = QStringLiteral("zoé@exemple.fr");
        igUtilisateur.data.password = QStringLiteral("secret");
        igUtilisateur.data.nom = QStringLiteral("Martin");
        igUtilisateur.data.prenom = QStringLiteral("Zoé");
        igUtilisateur.data.sport_identifiants.set(kf_Natation, 58);
        igUtilisateur.data.sport_identifiants.set(kf_Cross, 19);
        ASSERT_TRUE(insertOrUpdateStructure(QStringLiteral("S1"), QStringLiteral("Service régional"),
                                            QStringLiteral("DEPARTEMENTAL"), QString(), QStringLiteral("94000"),
                                            QStringLiteral("Créteil")));
        // 101 swimming Criterium, 102 cross-country
        ASSERT_TRUE(dataModuleApiRest().sw_GetChampionnat_List(QStringLiteral("S1")));
        // 105: a type no kind knows
        insertOrUpdateTypeSport(9, QStringLiteral("Bidule"));
        // The last argument, 9, is the type inserted just above.
        insertOrUpdateChampionnat(105, QStringLiteral("Championnat étrange"), 58, 1, 1, 9);
        // The list shows the championships linked to its structure: without this link 105 would
        // have no row to focus.
        insertOrUpdateStructureChampionnat(QStringLiteral("S1"), 105);
        // Forgets the request made for the championship list, so that servicesAsked() starts empty
        // in each test.
        standIn().reset();
        form = TFormBase::createForm<TFormChampionnats>();
        form->sStructureNumec = QStringLiteral("S1");
        form->fillData();
    }
    // The window goes first, while the wait box and the user it works with still exist. The global
    // wait box pointer is cleared before the fixture dies, because it points to one of its
    // members.
    void TearDown() override
    {
        form.reset();
        resetCurrentChampionnat();
        setWaitBox(nullptr);
        resetUtilisateur();
        TWebServiceTest::TearDown();
    }
    // Null when the championship is not in the list, which the deletion test uses to see a row
    // disappear.
    PVirtualNode node(int id)
    {
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            if (TVirtualStringTree::GetNodeData<rChampionnat>(n)->identifiant == id)
                return n;
        return nullptr;
    }
    // The identifier must be in the list, as the node is dereferenced unchecked. The row is looked
    // up again at each call, since an update refills the list and a reference kept from before
    // could be stale.
    const rChampionnat &row(int id) { return *TVirtualStringTree::GetNodeData<rChampionnat>(node(id)); }
    void focus(int id) { form->vstListe->SetFocusedNode(node(id)); }
    // Reads the first column of the first row as a number, so it also serves to fetch an
    // identifier. No row at all gives 0.
    int count(const QString &sql) { return queryRows(sql).value(0).toInt(); }
    // Keeps only the last segment of each path, in the order of the requests.
    QStringList servicesAsked()
    {
        QStringList out;
        for (const QJsonValue r : standIn().requests())
            out << r.toObject().value(QStringLiteral("path")).toString().section(QLatin1Char('/'), -1);
        return out;
    }

    TNullWaitBox box;
    std::unique_ptr<TFormChampionnats> form;
};

TEST_F(ChampionnatsTest, AnUpdateBringsTheContentPurgesDuplicatesAndRefills)
{
    EXPECT_EQ(TFormChampionnats::cellText(row(101), TFormChampionnats::COL_DHDI_CONTENT, false),
              QStringLiteral("Aucun"));
    // without the entries first: the content alone, stamped
    focus(101);
    form->updateContent(false);
    // One request: with false, the entries are not asked for, and their column still reads "Aucun"
    // below.
    EXPECT_EQ(servicesAsked(), QStringList{QStringLiteral("sw_get_championnat_content")});
    EXPECT_EQ(row(101).nb_competitions, 2);
    EXPECT_TRUE(TFormChampionnats::cellText(row(101), TFormChampionnats::COL_DHDI_CONTENT, false)
                    .startsWith(QStringLiteral("2 compétitions\r\n")));
    EXPECT_EQ(TFormChampionnats::cellText(row(101), TFormChampionnats::COL_NB_INSCRITS, false),
              QStringLiteral("Aucun"));

    // an entry-day already held under an older platform identifier of the same licence goes
    standIn().reset();
    ASSERT_TRUE(dataModuleApiRest().sw_GetChampionnat_Content(QStringLiteral("S1"), 101, true));
    // Takes one received entry as a model: its licence, day, competition and event, which the
    // duplicate must share to be recognised as one.
    const QStringList first = queryRows(
        QStringLiteral("SELECT I.FK_LICENCES_ID, IJ.FK_JOURNEES_NUMERO, IJ.FK_COMPETITIONS_ID, IJ.FK_EPREUVES_ID"
                       " FROM INSCRIPTIONS I JOIN INSCRIPTIONS_JOURNEES IJ ON IJ.FK_INSCRIPTIONS_ID = I.ID"
                       " WHERE I.TESSOR_INSCRIPTION_ID = 100000"));
    ASSERT_EQ(first.size(), 1);
    const QStringList key = first.at(0).split(QLatin1Char('|'));
    // The same licence under platform identifier 1 instead of 100000.
    iAccessDB->execSQL(QStringLiteral("INSERT INTO INSCRIPTIONS (FK_LICENCES_ID, TESSOR_INSCRIPTION_ID) VALUES (?, 1)"),
                       {key.at(0).toInt()});
    const int older = count(QStringLiteral("SELECT ID FROM INSCRIPTIONS WHERE TESSOR_INSCRIPTION_ID = 1"));
    // The same day, competition and event as the model, attached to the older entry. Only the
    // entry it belongs to tells the two apart.
    iAccessDB->execSQL(
        QStringLiteral("INSERT INTO INSCRIPTIONS_JOURNEES (FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO,"
                       " FK_STRUCTURES_NUMEC, FK_COMPETITIONS_ID, FK_EPREUVES_ID, FLAG_LOCAL, FLAG_ACTIF)"
                       " VALUES (?, ?, 'S1', ?, ?, 0, 1)"),
        {older, key.at(1).toInt(), key.at(2).toInt(), key.at(3).toInt()});
    // The 120 received entry-days plus the duplicate. The update has to bring this back to 120.
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")), 121);

    // Shift and a double-click on the content column: with the entries
    standIn().reset();
    form->nodeDoubleClick(node(101), TFormChampionnats::COL_DHDI_CONTENT, true);
    // The entry list is asked for twice: once for the count, then for the page itself.
    EXPECT_EQ(servicesAsked(),
              (QStringList{"sw_get_championnat_content", "sw_get_inscrit_list", "sw_get_inscrit_list"}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")), 120);
    // The older entry goes along with its day: the purge must not leave an entry without any day
    // behind.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS WHERE TESSOR_INSCRIPTION_ID = 1")), 0);
    EXPECT_EQ(row(101).nb_inscrits, 120);
    EXPECT_EQ(TFormChampionnats::cellText(row(101), TFormChampionnats::COL_NB_INSCRITS, false),
              QStringLiteral("120\r\n inscrits"));
    // Each showing of the wait box was matched by a hiding; a positive count would leave it on
    // screen.
    EXPECT_EQ(box.nShowCount, 0);
    // A double-click on the content column acts on the championship without choosing it, so the
    // window must stay open.
    EXPECT_FALSE(form->closeOnDoubleClick);
}

TEST_F(ChampionnatsTest, SelectMakesCurrentOrTellsWhyNot)
{
    focus(101);
    form->selectionner();
    EXPECT_EQ(igCurrentChampionnat.data.identifiant, 101);
    EXPECT_EQ(igCurrentChampionnat.data.structure.numec, QStringLiteral("S1"));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    focus(105);
    form->selectionner();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Le type du championnat \"Bidule\"n'est pas correct !")});
    // A refused choice leaves the previous championship current.
    EXPECT_EQ(igCurrentChampionnat.data.identifiant, 101);

    // a double-click elsewhere than on the content selects and closes
    form->nodeDoubleClick(node(102), TFormChampionnats::COL_CHAMPIONNAT, false);
    EXPECT_EQ(igCurrentChampionnat.data.identifiant, 102);
    EXPECT_TRUE(form->closeOnDoubleClick);
}

TEST_F(ChampionnatsTest, ADoubleClickOnTheContentOpensTheCompetitions)
{
    QList<QPair<QString, int>> opened;
    const auto saved = shellWindows().competitions;
    // Stands in for the opening of the competitions window and notes what it was asked to open. It
    // captures a local variable by reference, so the saved function must be put back before the
    // test ends.
    shellWindows().competitions = [&](const QString &s, int c) { opened.append({s, c}); };
    form->nodeDoubleClick(node(101), TFormChampionnats::COL_DHDI_CONTENT, false);
    shellWindows().competitions = saved;
    EXPECT_EQ(opened, (QList<QPair<QString, int>>{{QStringLiteral("S1"), 101}}));
    // Without Shift, the same column opens the competitions and downloads nothing.
    EXPECT_TRUE(servicesAsked().isEmpty());
    EXPECT_FALSE(form->closeOnDoubleClick);
}

TEST_F(ChampionnatsTest, DeletionAsksLogsAndRefills)
{
    ASSERT_TRUE(dataModuleApiRest().sw_GetChampionnat_Content(QStringLiteral("S1"), 101, true));
    form->fillData();
    focus(101);
    // The answers are prepared before the call, which asks its question through the dialog
    // service. A "no" must leave the 120 entry-days in place.
    dialogs.answers = {mrNo};
    form->supprimer();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Confirmez-vous la suppression des données locales du "
                                                           "championnat \"Championnat départemental de natation\" ?")});
    EXPECT_EQ(dialogs.defaultButtons, QList<int>{mbNo}) << "Enter answers \"Non\"";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")), 120);

    dialogs.answers = {mrYes};
    form->supprimer();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")), 0);
    // The log is matched on its whole text, so it must name the championship, the user and the
    // identifier set in SetUp.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM LOGS WHERE DESCRIPTION = ?"),
                        {QStringLiteral("Suppression des données locales du championnat \"Championnat départemental "
                                        "de natation\" par Martin Zoé (U1)")}),
              QStringList{QStringLiteral("1")});
    // its structure link went with the rest: the refilled list no longer shows it
    EXPECT_EQ(node(101), nullptr);
    // The other championship of the same structure keeps its link.
    EXPECT_NE(node(102), nullptr);

    // nobody connected: nothing asked
    resetUtilisateur();
    // The confirmations asked earlier are still in the list and would hide whether a new question
    // was put.
    dialogs.messages.clear();
    focus(102);
    form->supprimer();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Un utilisateur doit être connecté !")});
}

TEST_F(ChampionnatsTest, TheSummaryListsTheChampionshipsWithEntries)
{
    QString shown;
    {
        // Nothing should open here. If a dialog does, the script notes it and closes it, so that
        // the test fails instead of waiting for ever.
        ModalScript none({[&](QWidget *w) {
            shown = QStringLiteral("a window");
            qobject_cast<TFormBase *>(w)->setModalResult(mrCancel);
        }});
        form->listeChampionnats();
        // Lets a window that was only queued for opening appear before the check.
        QCoreApplication::processEvents();
        EXPECT_TRUE(shown.isEmpty()) << "no entries anywhere: no dialog";
    }
    ASSERT_TRUE(dataModuleApiRest().sw_GetChampionnat_Content(QStringLiteral("S1"), 101, true));
    form->fillData();
    // Only 101 has received entries, so 102 and 105 are left out of the summary.
    EXPECT_EQ(form->summaryText(), QStringLiteral("Natation(Criterium)"));
    ModalScript copy({[&](QWidget *w) {
        // The dialog's text field holds the same text as summaryText().
        shown = w->findChild<QLineEdit *>()->text();
        qobject_cast<TFormBase *>(w)->setModalResult(mrCancel);
    }});
    form->listeChampionnats();
    EXPECT_EQ(shown, QStringLiteral("Natation(Criterium)"));
}

// "Mettre à jour le contenu du championnat..." against a platform that holds a page of entries: the wait
// box on screen offers "Annuler"; pressed, or the box closed by its title-bar button, the download ends at
// once, without a second try, nothing of it written, and the organiser is told so.
TEST_F(ChampionnatsTest, AHeldUpdateIsCancelledFromTheWaitBox)
{
    // A real wait box is needed here, for its button and its window. It must be freed at the end,
    // and the silent one put back.
    TFormWaitBox *shown = createFormWaitBox();
    const QString page = QStringLiteral("Récupération de la page 1/1");
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "box closed" : "Annuler");
        standIn().reset();
        standIn().pages(QStringLiteral("sw_get_inscrit_list"),
                        {{QStringLiteral("member"), QStringLiteral("inscrits")},
                         {QStringLiteral("generate"), QStringLiteral("inscrits")},
                         {QStringLiteral("count"), 40},
                         {QStringLiteral("held_page"), 1}});
        dialogs.messages.clear();
        // the box serves the queue once as it shows the page's text, then while the page is awaited
        int seen = 0;
        // updateContent() returns only once the download has ended, so the gesture has to come
        // from a timer served while it waits.
        QTimer user;
        // pressed once the stand-in has the page, however long a slow machine takes to send it
        const auto held = [&] { return servicesAsked().count(QStringLiteral("sw_get_inscrit_list")) == 2; };
        QObject::connect(&user, &QTimer::timeout, [&] {
            // The counter comes last in the condition, so it only grows on ticks where the box is
            // visible, shows the page's text, offers the cancellation and the page has been
            // requested. The first such tick is let pass, and the second one acts.
            if (!shown->QWidget::isVisible() || shown->Label1->text() != page || !shown->cancelOffered() || !held() ||
                ++seen < 2)
                return;
            // Stopped before the gesture, so that a later tick cannot make it a second time.
            user.stop();
            EXPECT_TRUE(shown->buttonCancel->isVisible());
            if (closed)
                shown->windowHandle()->close();
            else
                shown->buttonCancel->click();
        });
        user.start(20);
        focus(101);
        form->updateContent(true);
        user.stop();
        // Proves that the gesture was really made, and that the update did not simply end by
        // itself.
        EXPECT_GE(seen, 2);
        QStringList inscrits;
        for (const QString &s : servicesAsked())
            if (s == QLatin1String("sw_get_inscrit_list"))
                inscrits << s;
        EXPECT_EQ(inscrits.size(), 2) << "the count and page 1, not tried again";
        // The competitions come with the content, which is requested before the entries. Finding
        // none shows that a cancelled update keeps nothing, not even the part already received.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM COMPETITIONS")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS")), 0);
        EXPECT_EQ(TFormChampionnats::cellText(row(101), TFormChampionnats::COL_DHDI_CONTENT, false),
                  QStringLiteral("Aucun"));
        EXPECT_EQ(dialogs.messages,
                  QStringList{QStringLiteral("Mise à jour du championnat annulée : rien n'a été modifié dans la base "
                                             "de données, le championnat et ses inscriptions sont tels qu'ils "
                                             "étaient.")});
        EXPECT_FALSE(shown->QWidget::isVisible());
        // The offer must not outlive the download, or the next use of the box would show a button
        // with nothing to cancel.
        EXPECT_FALSE(shown->cancelOffered());
    }
    freeFormWaitBox();
    // Done after the real box is freed, so that the global pointer does not keep pointing to it.
    setWaitBox(&box);
}

} // namespace

// The finish-line frame offscreen: arrivals become rows of the sorted list
// without a reset, and its commands go through their dialogs.

#include "core/aCompetitionsParametres.h"
#include "core/uTools.h"
#include "platform/widgets/VirtualTreeModel.h"
#include "platform/widgets/VirtualTrees.h"
#include "sports/cross/fDuree.h"
#include "sports/cross/frCross.h"
#include "sports/cross/rules/CrossFixture.h"
#include "sports/cross/rules/uCrossResultatCodes.h"
#include "support/ModalScript.h"
#include "ui/fDisplayMemo.h"
#include "ui/fInputInteger.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

class FrameCrossTest : public TCrossTest {
protected:
    std::unique_ptr<TFrameCross> frame;
    int resets = 0;

    void TearDown() override
    {
        frame.reset();
        TCrossTest::TearDown();
    }
    void cadre(const QString &nom, TDateTime start = TDateTime())
    {
        ouvrir(C1, nom);
        frame = std::make_unique<TFrameCross>(*finishers, false);
        frame->initWith(S, CHAMPIONNAT, start, EP, nom, C1);
        for (const auto &f : finishers->list)
            frame->fillFinisher(*f);
        QObject::connect(frame->vstListe->model(), &QAbstractItemModel::modelReset, [this] { ++resets; });
        new QAbstractItemModelTester(frame->vstListe->model(), QAbstractItemModelTester::FailureReportingMode::Warning,
                                     frame.get());
    }
    eAddFinisherStatus scan(const QString &numec)
    {
        clock.now += 1000;
        return frame->addFinisher(entree(numec, C1));
    }
    QString texte(int row, int column) const { return frame->vstListe->model()->index(row, column).data().toString(); }
    QStringList colonne(int column) const
    {
        QStringList l;
        for (int i = 0; i < frame->vstListe->model()->rowCount(); ++i)
            l << texte(i, column);
        return l;
    }
    void focus(int row)
    {
        PVirtualNode node = frame->vstListe->GetFirst();
        for (int i = 0; i < row; ++i)
            node = frame->vstListe->GetNext(node);
        frame->vstListe->SetFocusedNode(node);
    }
};

TEST_F(FrameCrossTest, ArrivalsBecomeRowsWithoutReset)
{
    course(C1, QStringLiteral("Benjamins"));
    for (int i = 1; i <= 3; ++i)
        coureur(QStringLiteral("E%1").arg(i), C1, {CAT_B}, EMPTY_INT_ID, i == 2 ? 0 : 100 + i);
    cadre(QStringLiteral("Benjamins"));
    EXPECT_EQ(frame->lblDebut->text(), QStringLiteral("La compétition n'a pas encore démarré"));
    EXPECT_FALSE(frame->btnStart->isHidden());
    for (int i = 1; i <= 3; ++i)
        ASSERT_EQ(scan(QStringLiteral("E%1").arg(i)), afs_Added);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(colonne(TFrameCross::COL_CLASSEMENT),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(colonne(TFrameCross::COL_DOSSARD),
              (QStringList{QStringLiteral("101"), QStringLiteral("Aucun dossard"), QStringLiteral("103")}));
    EXPECT_EQ(texte(0, TFrameCross::COL_ELEVE), QStringLiteral("NOME1 Prénom\r\nE1"));
    // not started: the time of day
    EXPECT_EQ(texte(0, TFrameCross::COL_TEMPS), QStringLiteral("14:30:01\r\n05/11/2026"));
    EXPECT_EQ(frame->lblNbArrivee->text(), QStringLiteral("Prochain classement : 4"));

    // cancelling the second: the third moves up
    focus(1);
    dialogs.answers = {mrYes};
    frame->supprimerArrivee();
    EXPECT_EQ(colonne(TFrameCross::COL_CLASSEMENT), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(texte(1, TFrameCross::COL_DOSSARD), QStringLiteral("103"));
    EXPECT_EQ(frame->lblNbArrivee->text(), QStringLiteral("Prochain classement : 3"));
}

TEST_F(FrameCrossTest, WaitingRowsGiveWayToTheRelayRow)
{
    course(C1, QStringLiteral("Relais INCLUSIF"));
    const int r = relais(C1, QStringLiteral("Relais A"));
    for (int i = 1; i <= 4; ++i)
        coureur(QStringLiteral("M%1").arg(i), C1, {CAT_B}, r);
    cadre(QStringLiteral("Relais INCLUSIF"));
    for (int i = 1; i <= 3; ++i)
        ASSERT_EQ(scan(QStringLiteral("M%1").arg(i)), afs_Added);
    EXPECT_EQ(colonne(TFrameCross::COL_CLASSEMENT), QStringList(3, QStringLiteral("En attente\r\nmembres")));
    EXPECT_EQ(texte(0, TFrameCross::COL_ELEVE), QStringLiteral("NOMM1 Prénom\r\nRelais : Relais A"));
    ASSERT_EQ(scan(QStringLiteral("M4")), afs_Added);
    EXPECT_EQ(colonne(TFrameCross::COL_CLASSEMENT), (QStringList{QStringLiteral("1")}));
    EXPECT_TRUE(texte(0, TFrameCross::COL_ELEVE).startsWith(QStringLiteral("Relais : Relais A\r\n")));
    EXPECT_EQ(frame->getNbParticipants(), 4);
    EXPECT_EQ(resets, 0);
}

TEST_F(FrameCrossTest, PlaceStartAndDurationThroughTheirDialogs)
{
    course(C1, QStringLiteral("Benjamins"));
    for (int i = 1; i <= 3; ++i)
        coureur(QStringLiteral("E%1").arg(i), C1);
    cadre(QStringLiteral("Benjamins"));
    for (int i = 1; i <= 3; ++i)
        ASSERT_EQ(scan(QStringLiteral("E%1").arg(i)), afs_Added);

    // "Attribuer la place...": the third to the first place, between 1 and 3
    focus(2);
    {
        ModalScript script({[](QWidget *w) {
            auto *f = modalWindow<TFormInputInteger>(w);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->UpDown2->maximum(), 3);
            EXPECT_EQ(f->Label1->text(), QStringLiteral("Nouvelle place : "));
            f->UpDown2->setValue(1);
            f->btnEnregistrer->click();
        }});
        frame->attribuerPlace();
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_EQ(texte(0, TFrameCross::COL_ELEVE), QStringLiteral("NOME3 Prénom\r\nE3"));
    EXPECT_EQ(stocke(QStringLiteral("E1"), C1, TYPE_RESULTAT_CROSS_INT_RANG), QStringLiteral("2"));

    // no duration before the start
    frame->modifierDuree();
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("La compétition n'a pas encore démarré"));

    // "Immédiat": the start is now, stored for the competition
    clock.now += 60000;
    dialogs.answers = {mrYes};
    frame->definirDebut();
    const TDateTime start = getDateTimeCompetitionParametre(S, C1, EP, COMP_PARAM_DATE_DEBUT);
    EXPECT_EQ(start.toDateTime(), QDateTime(QDate(2026, 11, 5), QTime(14, 31, 3)));
    EXPECT_TRUE(frame->btnStart->isHidden());
    EXPECT_EQ(frame->lblDebut->text(), QStringLiteral("Début de la compétition : 05/11/2026 14:31:03"));

    // two minutes into the race, E2's arrival 70 s after the start: it becomes last by time
    clock.now += 120000;
    focus(2);
    ASSERT_EQ(frame->focusedRow()->inscription->eleve.numec_eleve, QStringLiteral("E2"));
    {
        ModalScript script({[](QWidget *w) {
            auto *f = modalWindow<TFormDuree>(w);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->duree(), 0); // arrived before the start
            // each box names what it counts
            EXPECT_EQ(QStringList({f->EditHeures->text(), f->EditMinutes->text(), f->EditSecondes->text()}),
                      QStringList({QStringLiteral("0 h"), QStringLiteral("0 min"), QStringLiteral("0 s")}));
            f->EditMinutes->setValue(1);
            f->EditSecondes->setValue(10);
            f->btnEnregistrer->click();
        }});
        frame->modifierDuree();
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_EQ(stocke(QStringLiteral("E2"), C1, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE),
              QStringLiteral("20261105143213000"));
    EXPECT_EQ(texte(0, TFrameCross::COL_ELEVE), QStringLiteral("NOME2 Prénom\r\nE2"));
    EXPECT_EQ(texte(0, TFrameCross::COL_TEMPS), formatSecondToChrono(70));
}

// A race's duration is typed from its minutes, "12:40" as it is written; one outside the race (none, or
// longer than the time since the start) is refused with what was read, the dialog left open on it and
// nothing stored.
TEST_F(FrameCrossTest, ADurationIsTypedFromItsMinutesAndRefusedOutsideTheRace)
{
    course(C1, QStringLiteral("Benjamins"));
    coureur(QStringLiteral("E1"), C1);
    const QDateTime depart(QDate(2026, 11, 5), QTime(14, 30));
    cadre(QStringLiteral("Benjamins"), TDateTime::fromDateTime(depart));
    ASSERT_EQ(scan(QStringLiteral("E1")), afs_Added);
    const QString arrivee = stocke(QStringLiteral("E1"), C1, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE);
    clock.now += 25 * 60000; // the race started 25 min 1 s ago
    const qint64 ecoule = depart.secsTo(clock.currentDateTime());
    const auto duree = [](qint64 s) {
        return QStringLiteral("%1 h %2 min %3 s").arg(s / 3600).arg((s % 3600) / 60).arg(s % 60);
    };
    const QString tapez = QStringLiteral(". Tapez une durée de 0 h 0 min 1 s à %1, les minutes d'abord (12:40 pour "
                                         "12 min 40 s).")
                              .arg(duree(ecoule));
    focus(0);
    {
        ModalScript script({[&](QWidget *w) {
            auto *f = modalWindow<TFormDuree>(w);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->focusWidget(), f->EditMinutes);
            // "12:40" in the hours would be a 12-hour race
            EXPECT_EQ(f->duree(), 1); // arrived a second after the start
            f->EditHeures->setValue(12);
            f->EditMinutes->setValue(40);
            f->EditSecondes->setValue(0);
            f->btnEnregistrer->click();
            EXPECT_EQ(dialogs.messages.last(),
                      QStringLiteral("Durée refusée : 12 h 40 min 0 s dépasse %1, le temps écoulé depuis le départ de "
                                     "la course")
                              .arg(duree(ecoule)) +
                          tapez);
            EXPECT_TRUE(f->isVisible());
            f->setDuree(0);
            f->btnEnregistrer->click();
            EXPECT_EQ(dialogs.messages.last(),
                      QStringLiteral("Durée refusée : 0 h 0 min 0 s : un coureur arrive après le départ") + tapez);
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(stocke(QStringLiteral("E1"), C1, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE), arrivee);
            // typed as a user does, each key where the focus is
            f->EditMinutes->setFocus();
            f->EditMinutes->selectAll();
            for (const QChar c : QStringLiteral("12:40"))
                QTest::keyClick(f->focusWidget(), c.toLatin1());
            EXPECT_EQ(QStringList({f->EditHeures->text(), f->EditMinutes->text(), f->EditSecondes->text()}),
                      QStringList({QStringLiteral("0 h"), QStringLiteral("12 min"), QStringLiteral("40 s")}));
            f->btnEnregistrer->click();
        }});
        frame->modifierDuree();
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_EQ(stocke(QStringLiteral("E1"), C1, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE),
              depart.addSecs(12 * 60 + 40).toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("000"));
    EXPECT_EQ(texte(0, TFrameCross::COL_TEMPS), formatSecondToChrono(12 * 60 + 40));
}

TEST_F(FrameCrossTest, AStartStillToComeGivesNoDuration)
{
    course(C1, QStringLiteral("Benjamins"));
    coureur(QStringLiteral("E1"), C1);
    cadre(QStringLiteral("Benjamins"), TDateTime::fromDateTime(QDateTime(QDate(2026, 11, 5), QTime(14, 40))));
    ASSERT_EQ(scan(QStringLiteral("E1")), afs_Added);
    focus(0);
    frame->modifierDuree();
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("Le départ de la course, le 05/11/2026 14:40:00, n'est pas encore "
                             "passé : aucune arrivée n'a encore de durée."));
}

TEST_F(FrameCrossTest, ThePlaceCheckListsEachRaceThatFailsIt)
{
    course(C1, QStringLiteral("Benjamins"));
    for (int i = 1; i <= 4; ++i) {
        coureur(QStringLiteral("E%1").arg(i), C1);
        resultat(QStringLiteral("E%1").arg(i), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE,
                 QStringLiteral("20261105143110000"));
        resultat(QStringLiteral("E%1").arg(i), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_RANG, i == 3 ? 2 : i);
    }
    cadre(QStringLiteral("Benjamins"));
    QStringList shown;
    {
        ModalScript script({[&](QWidget *w) {
            auto *f = modalWindow<TFormDisplayMemo>(w);
            ASSERT_TRUE(f);
            shown = f->currentLines();
            f->setModalResult(mrOk);
        }});
        EXPECT_FALSE(checkIncoherences({frame.get()}, true));
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral(
                         "Benjamins :  Les rangs ne sont pas consécutifs (soit identiques, soit il en manque un) !")}));
    frame->recalculerRangs();
    EXPECT_EQ(colonne(TFrameCross::COL_CLASSEMENT),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_TRUE(checkIncoherences({frame.get()}, true));
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Aucun incohérence détectée"));
}

} // namespace

// The athletics configuration tools: the tool menu in an indoor triathlon and
// its jury command, and the athletics event window (caption, lock, line races,
// value display).

#include "core/aCompetitionsParametres.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/fAthleCompetitionConfigTools.h"
#include "sports/athletics/fAthlePleinAirConfigurationCompet.h"
#include "sports/athletics/fAthlePleinAirJury.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "ui/cEditors.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Checks two windows by opening them for a chosen kind of championship and driving their widgets.
// The fixture's `meet()` stores a championship with two events and loads `parametres` from it, and
// that same object is then handed to `display()`. Since a modal call blocks, the clicks and checks
// sit in a `ModalScript` built beforehand, which acts while the window is open. Once the call
// returns, the test reads the stored event parameters back and compares them with what was typed.
class AthleConfigToolsTest : public TInscriptionsTest {
protected:
    TEpreuvesParametres parametres;

    // The load comes last, after the kind and both events are in place, so `parametres` describes
    // the championship just set up. Call it again whenever a test changes kind.
    void meet(eChampionnatSports kind)
    {
        championnat(kind);
        epreuve(1, QStringLiteral("BF"), 11, QStringLiteral("50M"));
        epreuve(2, QStringLiteral("MG"), 12, QStringLiteral("80M"));
        parametres.initialiseCurrentChampionnat();
    }
};

TEST_F(AthleConfigToolsTest, AthleticsToolMenu)
{
    const struct {
        eChampionnatSports kind;
        bool qualifies;
    } cases[] = {{cs_AthleIndoorTriathlon_BM, false}, {cs_AthleIndoor, true}};
    // The three finalist actions must exist for both kinds, as only their visibility changes:
    // hidden for the triathlon, shown for plain indoor athletics.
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
    // the jury command opens the outdoor jury window
    bool jury = false;
    // The step has to close the jury window itself, because `trigger()` does not return while it
    // is open. The kind in force is still the last one of the loop, `cs_AthleIndoor`.
    ModalScript script({[&jury](QWidget *d) {
        jury = modalWindow<TFormAthlePleinAirJury>(d) != nullptr;
        d->close();
    }});
    auto w = TFormBase::createForm<TFormAthleCompetitionConfigTools>();
    w->findChild<QAction *>(QStringLiteral("MnuJury"))->trigger();
    EXPECT_TRUE(jury);
}

TEST_F(AthleConfigToolsTest, AthleticsEventWindow)
{
    meet(cs_AthleIndoor);
    auto salle = TFormBase::createForm<TFormAthlePleinAirConfigurationCompet>();
    EXPECT_TRUE(salle->Caption().endsWith(QStringLiteral("d'athlétisme en salle")));

    meet(cs_AthlePleinAir_BM);
    {
        // The inner block ends this script's life before the second one is built further down.
        ModalScript script({[this](QWidget *d) {
            auto *f = modalWindow<TFormAthlePleinAirConfigurationCompet>(d);
            EXPECT_TRUE(f->Caption().endsWith(QStringLiteral("plein air")));
            EXPECT_FALSE(f->gbxQualifies->isEnabled());
            EXPECT_FALSE(f->gbxRelais->isEnabled());
            // Index 3 stands for a number of participants per heat instead of a lane count. It is
            // stored as 999 in `COULOIR_NOMBRE`, while the 8 goes to `UTILISABLE_COULOIR`.
            f->cbxNbCouloirs->setCurrentIndex(3); // "Nb de participants par série"
            EXPECT_EQ(f->cbxNbCouloirs->currentText(), QStringLiteral("Nb de participants par série"));
            f->edtPremierCouloir->setValue(1);
            f->edtUtilisables->setValue(8);
            // the record and standards are read as the event's grid reads its times, or refused with its message
            EXPECT_EQ(f->edtRecord->toolTip(),
                      QStringLiteral("Temps : 38\"52, 38.52 ou 3852, 1'05\"30 ou 1:05.30 — de 0\"01 à 1'40\"00"));
            // One case per reason to refuse: 60 is no valid number of seconds, the `x` is left
            // over after the digits, and 2'00 is 120 seconds where the limit is 1'40"00, or 100
            // seconds.
            for (const char *refuse : {"1:60", "7'52x", "2'00"}) {
                SCOPED_TRACE(refuse);
                dialogs.messages.clear();
                f->edtRecord->setText(QLatin1String(refuse));
                f->btnEnregistrer->click();
                EXPECT_TRUE(f->isVisible());
                ASSERT_EQ(dialogs.messages.size(), 1);
                EXPECT_TRUE(dialogs.messages[0].startsWith(
                    QStringLiteral("Valeur refusée : « %1 » ").arg(QLatin1String(refuse))))
                    << dialogs.messages[0].toStdString();
                // The refused text stays in the field, selected, so the next keystroke replaces
                // it.
                EXPECT_EQ(f->edtRecord->selectedText(), QLatin1String(refuse));
            }
            // Times are stored in hundredths of a second, so 7.52 must come back as 752. With both
            // fields readable, the same button now closes the window with `mrOk`.
            f->edtRecord->setText(QStringLiteral("7.52"));
            f->edtMinimaNational->setText(QStringLiteral("8\"10"));
            f->btnEnregistrer->click();
        }});
        EXPECT_EQ(TFormAthlePleinAirConfigurationCompet::display(1, 11, QStringLiteral("BF / 50M"),
                                                                 QStringLiteral("50M"), QString(), &parametres, true),
                  mrOk);
    }
    EXPECT_EQ(getIntCompetitionParametre(S, 1, 11, QStringLiteral("COULOIR_NOMBRE")), 999);
    EXPECT_EQ(getIntCompetitionParametre(S, 1, 11, QStringLiteral("COULOIR_PREMIER")), 1);
    EXPECT_EQ(getIntCompetitionParametre(S, 1, 11, QStringLiteral("UTILISABLE_COULOIR")), 8);
    EXPECT_EQ(getIntCompetitionParametre(S, 1, 11, QStringLiteral("RECORDS_VALUE")), 752);
    // the locked qualifiers are written as they were loaded
    EXPECT_EQ(getIntCompetitionParametre(S, 1, 11, QStringLiteral("QUALIFIES_FINALE")),
              parametres.getCompetition(1, 11)->param_defaut.qualifies.finale);

    // a refused lane configuration keeps the window open and writes nothing more
    dialogs.messages.clear();
    ModalScript script({[&](QWidget *d) {
        auto *f = modalWindow<TFormAthlePleinAirConfigurationCompet>(d);
        EXPECT_TRUE(f->gbxQualifies->isEnabled());
        f->cbxNbCouloirs->setCurrentIndex(2);
        f->edtPremierCouloir->setValue(5);
        // This click is refused and leaves the window open, so `btnFermer` must follow or
        // `display()` would not return.
        f->btnEnregistrer->click();
        EXPECT_TRUE(f->isVisible());
        f->btnFermer->click();
    }});
    EXPECT_EQ(TFormAthlePleinAirConfigurationCompet::display(1, 11, QString(), QStringLiteral("50M"), QString(),
                                                             &parametres, false),
              mrCancel);
    // Still the 999 of the first save, which shows that the refused lane choice did not overwrite
    // it.
    EXPECT_EQ(getIntCompetitionParametre(S, 1, 11, QStringLiteral("COULOIR_NOMBRE")), 999);
    EXPECT_EQ(dialogs.messages, QStringList{"Erreur : La configuration des couloirs n'est pas possible !"});
}

} // namespace

// Orienteering, a sport of the tests' own folder (tests/src/sports/orientation/), joined the way every sport
// is: its times typed in its entry window on the common grid place the runners, equal times sharing their
// place; its results print, on a template of its own folder, and the upload text say the same; a time the store refuses
// is shown as an error and kept nowhere.

#include "sports/orientation/dmOrientationClassement.h"
#include "sports/orientation/fOrientationSaisie.h"
#include "sports/orientation/rules/uOrientationInscription.h"
#include "sports/orientation/rules/uOrientationKinds.h"
#include "sports/orientation/rules/uOrientationResultatCodes.h"
#include "sports/orientation/uSportOrientation.h"
#include "support/GridCheck.h"
#include "support/GridTyping.h"
#include "support/ListHeaderInputForm.h"
#include "support/PrintedText.h"
#include "support/ResultatsJson.h"
#include "support/SportsLectures.h"
#include "support/UploadFixture.h"

#include "demo/uDemoSports.h"
#include "model/uInscriptions.h"
#include "ui/uEnvoiResultats.h"
#include "ui/uSportRegistration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

constexpr int COMPET = 1;
constexpr int EPREUVE = 9;

// A runner and the time typed for him (minutes, seconds, hundredths; all 0: none typed).
struct TCoureur {
    const char *numec, *nom;
    int minutes, secondes, centiemes;
    int temps() const { return minutes * 10000 + secondes * 100 + centiemes; } // HHMMSSCC under an hour
    bool chronometre() const { return temps() > 0; }
    QString nomComplet() const { return QLatin1String(nom) + QStringLiteral(" Léa"); }
};

// The place each timed runner takes: one more than the runners strictly faster; 0 for none.
int placeAttendue(const TCoureur &c, const std::vector<TCoureur> &coureurs)
{
    if (!c.chronometre())
        return 0;
    return 1 + int(std::count_if(coureurs.begin(), coureurs.end(),
                                 [&](const TCoureur &o) { return o.chronometre() && o.temps() < c.temps(); }));
}

class OrientationTest : public UploadTest {
protected:
    void SetUp() override
    {
        UploadTest::SetUp();
        installShippedReports();
        registerResultatsUploads(dispatch);
        TSportRegistration r{dispatch, shell, sportHooks(), exportResultatsBuilders(), demos};
        registerSports(r, {registerSportOrientation});
        championnat(cs_Orientation);
        epreuve(COMPET, QStringLiteral("Benjamines"), EPREUVE, QStringLiteral("Circuit jaune"));
        paire(COMPET, EPREUVE, CAT_B, GENRE_F);
    }
    void TearDown() override
    {
        form.reset();
        UploadTest::TearDown();
    }
    // The runners entered, the window open on their race.
    void open(const std::vector<TCoureur> &coureurs)
    {
        for (const TCoureur &c : coureurs) {
            eleve(QLatin1String(c.numec), QLatin1String(c.nom), QStringLiteral("Léa"), GENRE_F);
            inscrire(QLatin1String(c.numec), COMPET, EPREUVE);
        }
        form = TFormBase::createForm<TFormOrientationSaisie>();
        form->resize(1000, 600);
        form->show();
        ASSERT_TRUE(chooseCompetition(*form, S, COMPET, QStringLiteral("Benjamines"), EPREUVE,
                                      QStringLiteral("Circuit jaune")));
    }
    PVirtualNode node(const QString &numec) const { return listHeaderInputNode(*form, numec); }
    const rInscriptionInput &row(const QString &numec) const { return *TFormListHeaderInputBase::row(node(numec)); }
    // Types the text in the runner's time cell, as the user does.
    void type(const QString &numec, const QString &typed)
    {
        EXPECT_TRUE(typeInCell(form->vstListe, node(numec), lhc_Performance, typed)) << numec.toStdString();
    }
    void typeAll(const std::vector<TCoureur> &coureurs)
    {
        for (const TCoureur &c : coureurs)
            if (c.chronometre())
                type(QLatin1String(c.numec), QString::number(c.temps()));
    }
    QString stored(const QString &numec, int code)
    {
        const QString where =
            QStringLiteral(" FROM RESULTATS WHERE NUMEC_ELEVE = ? AND TYPE_RESULTAT = ? AND EPREUVE_ID = ?");
        const SqlParams p{SqlStr(numec), SqlInt(code), SqlInt(EPREUVE)};
        if (iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*)") + where, 0, p) == 0)
            return {};
        return iAccessDB->getQueryStrValue(QStringLiteral("SELECT VALEUR_RESULTAT") + where, p);
    }
    // The results print of the window's race, as a reader finds it.
    QString printed()
    {
        QString text;
        form->printClassement = [&text](const TInscriptions &l, int c, int e) {
            TDataModuleOrientationClassement &m = dataModuleOrientationClassement();
            ASSERT_TRUE(m.prepare(l, c, e));
            ASSERT_TRUE(m.report.prepareReport());
            EXPECT_TRUE(m.report.preparedPages().overflows.isEmpty())
                << m.report.preparedPages().overflows.join(QLatin1Char('\n')).toStdString();
            text = pdfTextOf(m.report.preparedPages(), QStringLiteral("orientation"));
        };
        form->btnPrint->click();
        return text;
    }
    // The upload's individual objects by student, from the one request the platform received.
    QHash<QString, QJsonObject> uploaded()
    {
        EXPECT_TRUE(dispatch.upload(cs_Orientation));
        const auto s = sent();
        EXPECT_EQ(s.size(), 1);
        QHash<QString, QJsonObject> out;
        if (s.size() != 1)
            return out;
        EXPECT_EQ(s[0].first, QStringLiteral("set_resultats_generique"));
        QString individuel;
        for (const auto &f : s[0].second)
            if (f.first == QLatin1String("resultats_individuel"))
                individuel = f.second;
        for (const QJsonValue v : resultatsJsonArray(individuel))
            out.insert(v.toObject().value(QStringLiteral("numec")).toString(), v.toObject());
        return out;
    }

    TSportDispatch dispatch;
    TShellWindows shell;
    TDemoSports demos;
    std::unique_ptr<TFormOrientationSaisie> form;
};

TEST_F(OrientationTest, TypedTimesPlaceTheRunnersInTheWindowThePrintAndTheUpload)
{
    const std::vector<TCoureur> coureurs = {
        {"E1", "BERNARD", 25, 30, 0}, {"E2", "DUBOIS", 19, 8, 50}, {"E3", "MARTIN", 25, 30, 0}, // tied with E1
        {"E4", "PETIT", 30, 15, 7},   {"E5", "ROUX", 0, 0, 0},                                  // not timed
    };
    open(coureurs);
    ASSERT_EQ(size_t(form->vstListe->RootNodeCount()), coureurs.size());
    typeAll(coureurs);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();

    const QString print = printed();
    EXPECT_TRUE(print.contains(QRegularExpression(QStringLiteral("Place\\s+Coureur\\s+Association\\s+Temps"))))
        << "its columns are headed: " << print.toStdString();
    const QHash<QString, QJsonObject> upload = uploaded();
    for (const TCoureur &c : coureurs) {
        SCOPED_TRACE(c.numec);
        const QString numec = QLatin1String(c.numec);
        const int place = placeAttendue(c, coureurs);
        // the window's row and the store
        EXPECT_EQ(row(numec).tour.place, place);
        EXPECT_EQ(row(numec).tour.performance, c.temps());
        EXPECT_EQ(stored(numec, TYPE_RESULTAT_ORIENTATION_PLACE), place ? QString::number(place) : QString());
        EXPECT_EQ(stored(numec, TYPE_RESULTAT_ORIENTATION_TEMPS), c.chronometre() ? QString::number(c.temps()) : "");
        // the print: the place and the time as read
        const QString entry = printedEntry(print, QStringLiteral("Circuit jaune"), c.nomComplet());
        const QString temps = QStringLiteral("%1' %2\" %3")
                                  .arg(c.minutes)
                                  .arg(c.secondes, 2, 10, QLatin1Char('0'))
                                  .arg(c.centiemes, 2, 10, QLatin1Char('0'));
        if (place) {
            EXPECT_TRUE(printedAtPlace(entry, QString::number(place))) << entry.toStdString();
            EXPECT_TRUE(entry.contains(temps)) << entry.toStdString();
        } else {
            EXPECT_TRUE(entry.isEmpty()) << "a runner without time has no line: " << entry.toStdString();
        }
        // the upload: its place and time, nothing for a runner without place
        ASSERT_EQ(upload.contains(numec), place > 0);
        if (!place)
            continue;
        const QJsonObject e = resultatPremiereEpreuve(upload[numec]);
        EXPECT_EQ(e.value(QStringLiteral("rang")).toString(), QString::number(place));
        EXPECT_EQ(e.value(QStringLiteral("valeur")).toString(), QStringLiteral("%1'%2\"%3")
                                                                    .arg(c.minutes)
                                                                    .arg(c.secondes, 2, 10, QLatin1Char('0'))
                                                                    .arg(c.centiemes, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(e.value(QStringLiteral("id")).toString(), QString::number(EPREUVE));
    }
    EXPECT_TRUE(gridReadingFaults(form->vstListe).isEmpty())
        << gridReadingFaults(form->vstListe).join(QLatin1Char('|')).toStdString();
}

TEST_F(OrientationTest, ATimeTheStoreRefusesIsShownAndKeptNowhere)
{
    const std::vector<TCoureur> coureurs = {
        {"E1", "BERNARD", 25, 30, 0}, {"E2", "DUBOIS", 19, 8, 50}, {"E3", "MARTIN", 0, 0, 0}};
    open(coureurs);
    typeAll(coureurs);
    ASSERT_TRUE(dialogs.messages.isEmpty());

    // the store refuses any time of E3: the fastest time typed for him would move every place
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT OR UPDATE AS BEGIN "
                                      "IF (NEW.NUMEC_ELEVE = 'E3' AND NEW.TYPE_RESULTAT = %1) THEN EXCEPTION "
                                      "E_REFUS; END")
                           .arg(TYPE_RESULTAT_ORIENTATION_TEMPS));
    type(QStringLiteral("E3"), QStringLiteral("150000"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Erreur insertOrUpdateResultat : ")))
        << dialogs.messages[0].toStdString();

    const QString print = printed();
    const QHash<QString, QJsonObject> upload = uploaded();
    for (const TCoureur &c : coureurs) {
        SCOPED_TRACE(c.numec);
        const QString numec = QLatin1String(c.numec);
        const int place = placeAttendue(c, coureurs); // as before the refused time
        EXPECT_EQ(row(numec).tour.place, place);
        EXPECT_EQ(row(numec).tour.performance, c.temps());
        const TInscription *inscription = form->saisie().getInscription(row(numec));
        ASSERT_TRUE(inscription);
        EXPECT_EQ(orientationOf(inscription->data).course.performance, c.temps()) << "the entry keeps no refused time";
        EXPECT_EQ(orientationOf(inscription->data).course.place, place);
        EXPECT_EQ(stored(numec, TYPE_RESULTAT_ORIENTATION_PLACE), place ? QString::number(place) : QString());
        EXPECT_EQ(printedAtPlace(printedEntry(print, QStringLiteral("Circuit jaune"), c.nomComplet()),
                                 QString::number(place)),
                  place > 0);
        EXPECT_EQ(upload.contains(numec), place > 0);
    }
    EXPECT_EQ(form->saisie().getText(row(QStringLiteral("E3")), lhc_Performance),
              QStringLiteral("Aucune\r\nperformance"));
}

// The registrar fills its kind's entry command, upload and demonstration championship, and no other kind's.
TEST_F(OrientationTest, ItsRegistrarFillsItsOwnKindOnly)
{
    EXPECT_TRUE(dispatch.hasAction(cs_Orientation, cc_Saisie));
    EXPECT_TRUE(exportResultatsBuilders().contains(cs_Orientation));
    ASSERT_EQ(demos.sports().size(), 1u);
    EXPECT_EQ(demos.sports()[0].nom, QStringLiteral("Course d'orientation"));
    for (eChampionnatSports k : programKinds()) {
        if (k == cs_Orientation)
            continue; // a sport of the program, once its folder is in src/sports/
        EXPECT_FALSE(dispatch.hasAction(k, cc_Saisie)) << int(k);
        EXPECT_FALSE(exportResultatsBuilders().contains(k)) << int(k);
    }
    EXPECT_EQ(convertChampionnatSportToEnum(SPORTS_ORIENTATION_ID_DEFAULT, {}, {}, {}), cs_Orientation);
}

} // namespace

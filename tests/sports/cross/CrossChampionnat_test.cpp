// A small cross-country race as a team manager reads it: the runners cross
// the finish line at the times the test gives, the places, race times and the
// automatic teams' points (two teams tied on points) are worked out here by
// hand, and compared with the results window's rows, the workbook's cells and
// the results print as pdftotext reads it.

#include "core/aChampionnatsParametres.h"
#include "model/uCompetitions.h"
#include "platform/widgets/VirtualTrees.h"
#include "sports/cross/cCrossExcel.h"
#include "sports/cross/dmPrintCrossResultats.h"
#include "sports/cross/fCrossResultats.h"
#include "sports/cross/frCross.h"
#include "sports/cross/rules/CrossFixture.h"
#include "sports/cross/rules/uCrossChampionnatParametres.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/cross/rules/uCrossResultatCodes.h"
#include "sports/cross/rules/uFinishersEquipes.h"
#include "support/ModalScript.h"
#include "support/PdfText.h"
#include "support/SpreadsheetRows.h"
#include "ui/fDisplayMemo.h"

#include <QApplication>

#include <algorithm>

namespace {

// A runner: association, bib, and the milliseconds after the start it
// crosses the line at (none, or a state instead).
struct TCoureurCross {
    const char *numec;
    const char *association;
    int dossard;
    qint64 arrivee; // -1: not arrived
    int etat = 0;
};

const TCoureurCross COUREURS[] = {
    {"A1", "AS1", 11, 750400},
    {"B1", "AS2", 21, 742900},
    {"A2", "AS1", 12, 801000},
    {"B2", "AS2", 22, 805500},
    {"A3", "AS1", 13, 900000},
    {"B3", "AS2", 23, 890200},
    {"X", "AS1", 14, -1, PARTICIPANT_ETAT_ABANDON},
    {"Y", "AS2", 24, -1},
};
constexpr int PAR_EQUIPE = 3, POUR_CALCUL = 2;

// Seconds as the results write a race time: 12'30".
QString tempsCross(qint64 ms)
{
    const qint64 s = ms / 1000;
    return QStringLiteral("%1'%2\"").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

class CrossChampionnatTest : public TCrossTest {
protected:
    std::unique_ptr<TFormCrossResultats> form;
    TDateTime depart;

    void SetUp() override
    {
        TCrossTest::SetUp();
        installShippedReports();
        course(C1, QStringLiteral("Benjamines"));
        for (int genre : {GENRE_G, GENRE_F})
            paire(C1, EP, CAT_B, genre);
        depart = TDateTime::fromDateTime(clock.dateTime);
        TCompetitions::setDateDebutBdd(S, C1, EP, depart);
        setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_CROSS_RESULTATS_EQUIPE, CROSS_EQUIPE_AUTO);
        setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_CROSS_RESULTATS_NB_PAR_EQUIPE, QString::number(PAR_EQUIPE));
        setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_CROSS_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL,
                                QString::number(POUR_CALCUL));
        for (const TCoureurCross &c : COUREURS) {
            const QString numec = QLatin1String(c.numec);
            eleve(numec, QStringLiteral("NOM") + numec, QStringLiteral("Prénom"), GENRE_F, {CAT_B},
                  QLatin1String(c.association));
            inscrire(numec, C1, EP, 1);
            resultat(numec, C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD, c.dossard);
            if (c.etat != 0)
                resultat(numec, C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_ETAT, c.etat);
        }
        // the finish line, the runners in the order they cross it
        ouvrir(C1, QStringLiteral("Benjamines"), depart);
        std::vector<TCoureurCross> arrivees;
        for (const TCoureurCross &c : COUREURS)
            if (c.arrivee >= 0)
                arrivees.push_back(c);
        std::sort(arrivees.begin(), arrivees.end(), [](auto &a, auto &b) { return a.arrivee < b.arrivee; });
        for (const TCoureurCross &c : arrivees) {
            clock.now = c.arrivee;
            ASSERT_EQ(ligne->addFinisher(entree(QLatin1String(c.numec), C1)), afs_Added) << c.numec;
        }
    }
    void TearDown() override
    {
        form.reset();
        TCrossTest::TearDown();
    }
};

TEST_F(CrossChampionnatTest, ArrivalsGiveThePlacesTimesAndTeamPointsEveryOutputShows)
{
    // by hand: places in the order of the arrival times, the race time from the
    // start; a team counts its two best places, the last of them splitting equal points
    QHash<QString, int> place;
    QHash<QString, QString> temps;
    std::vector<TCoureurCross> arrives;
    for (const TCoureurCross &c : COUREURS)
        if (c.arrivee >= 0)
            arrives.push_back(c);
    std::sort(arrives.begin(), arrives.end(), [](auto &a, auto &b) { return a.arrivee < b.arrivee; });
    for (size_t i = 0; i < arrives.size(); ++i) {
        place[QLatin1String(arrives[i].numec)] = int(i) + 1;
        temps[QLatin1String(arrives[i].numec)] = tempsCross(arrives[i].arrivee);
    }
    struct TEquipeCalculee {
        QString sigle;
        QList<int> places; // counted
        int points = 0;
    };
    std::vector<TEquipeCalculee> equipes;
    for (const char *as : {"AS1", "AS2"}) {
        TEquipeCalculee e{
            QLatin1String(as) == QLatin1String("AS1") ? QStringLiteral("ASA") : QStringLiteral("ASB"), {}, 0};
        for (const TCoureurCross &c : arrives)
            if (QLatin1String(c.association) == QLatin1String(as) && e.places.size() < POUR_CALCUL)
                e.places << place[QLatin1String(c.numec)];
        for (int p : e.places)
            e.points += p;
        equipes.push_back(e);
    }
    std::sort(equipes.begin(), equipes.end(), [](auto &a, auto &b) {
        return std::pair(a.points, a.places.last()) < std::pair(b.points, b.places.last());
    });
    // ASA (2 + 3) and ASB (1 + 4): 5 points each, ASA ahead on its second runner
    ASSERT_EQ(equipes[0].points, equipes[1].points);
    EXPECT_EQ(equipes[0].sigle, QStringLiteral("ASA"));

    // the results window: the placed runners by place with their race times,
    // then the one not arrived and the one who gave up
    form = TFormBase::createForm<TFormCrossResultats>();
    ModalScript verification({[](QWidget *w) { static_cast<TFormBase *>(w)->setModalResult(mrOk); }});
    form->show();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    TFrameCross *cadre = form->frames.front();
    ASSERT_EQ(cadre->arrivees.competitionId(), C1);
    const QAbstractItemModel *m = cadre->vstListe->model();
    EXPECT_EQ(cadre->vstListe->ColumnText(TFrameCross::COL_TEMPS), QStringLiteral("Temps"));
    QStringList vus, attendus;
    for (int i = 0; i < m->rowCount(); ++i)
        vus << m->index(i, TFrameCross::COL_CLASSEMENT).data().toString() + QLatin1Char('|') +
                   m->index(i, TFrameCross::COL_TEMPS).data().toString() + QLatin1Char('|') +
                   m->index(i, TFrameCross::COL_ELEVE).data().toString().section(QLatin1Char('\n'), 0, 0).trimmed();
    for (const TCoureurCross &c : arrives)
        attendus << QStringLiteral("%1|%2|NOM%3 Prénom")
                        .arg(place[QLatin1String(c.numec)])
                        .arg(temps[QLatin1String(c.numec)], QLatin1String(c.numec));
    attendus << QStringLiteral("Aucun\r\nrang||NOMY Prénom") << QStringLiteral("Abandon||NOMX Prénom");
    EXPECT_EQ(vus, attendus);

    // the workbook: rank, race time and state of each entry
    auto entrees = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                   INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
    auto courses = TCompetitions::CreateWithParams(S, CHAMPIONNAT, EMPTY_INT_ID);
    const QList<QStringList> classeur =
        spreadsheetRows(crossExcelWorkbook(*entrees, *courses, clock.currentDateTime()));
    ASSERT_EQ(classeur.size(), qsizetype(std::size(COUREURS)) + 1);
    for (const QStringList &r : classeur.mid(1)) {
        const QString numec = r.at(1).mid(3); // "NOM" and the numec
        const QStringList attendu =
            place.contains(numec)         ? QStringList{QString::number(place[numec]), temps[numec], QString()}
            : numec == QLatin1String("X") ? QStringList{QString(), QString(), QStringLiteral("Abandon")}
                                          : QStringList{QString(), QString(), QString()};
        EXPECT_EQ(r.mid(10), attendu) << qPrintable(numec);
    }

    // the print: each runner's line, then the teams with their points
    TdatamodPrintCrossResultats print;
    ASSERT_TRUE(print.prepare(S, CHAMPIONNAT, false, C1));
    print.report.forEachComponent([&](TReportComponent &c) { print.configureReport(c); });
    ASSERT_TRUE(print.report.prepareReport(true));
    const QStringList lignes = pdfLines(pdfTextOf(print.report.preparedPages(), QStringLiteral("cross")));
    const QString texte = lignes.join(QLatin1Char('\n'));
    for (const TCoureurCross &c : arrives) {
        const QString debut = QStringLiteral("%1. %2 NOM%3 Prénom %4 ")
                                  .arg(place[QLatin1String(c.numec)])
                                  .arg(c.dossard)
                                  .arg(QLatin1String(c.numec), temps[QLatin1String(c.numec)]);
        EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(), [&](const QString &l) { return l.startsWith(debut); }))
            << debut.toStdString() << "\n"
            << texte.toStdString();
    }
    const auto ligneDe = [&](const QString &nom) {
        return std::find_if(lignes.begin(), lignes.end(), [&](const QString &l) { return l.contains(nom); });
    };
    // no place and no time for the runner not arrived nor for the one who gave up
    const auto nonArrive = ligneDe(QStringLiteral("24 NOMY Prénom"));
    ASSERT_NE(nonArrive, lignes.end()) << texte.toStdString();
    EXPECT_TRUE(nonArrive->startsWith(QStringLiteral("NC 24 "))) << nonArrive->toStdString();
    EXPECT_FALSE(nonArrive->contains(QLatin1Char('\''))) << nonArrive->toStdString();
    const auto abandon = ligneDe(QStringLiteral("14 NOMX Prénom"));
    ASSERT_NE(abandon, lignes.end()) << texte.toStdString();
    EXPECT_TRUE(abandon->startsWith(QStringLiteral("14 ")) && abandon->endsWith(QStringLiteral(" ABD")))
        << abandon->toStdString();
    EXPECT_FALSE(abandon->contains(QLatin1Char('\''))) << abandon->toStdString();
    // the teams by rank, tied on points: "1 ASA_A… 5 pts", then "2 ASB_A… 5 pts"
    qsizetype avant = -1;
    for (size_t i = 0; i < equipes.size(); ++i) {
        const QRegularExpression equipe(
            QStringLiteral("^%1 %2_A\\d+ %3 pts$").arg(i + 1).arg(equipes[i].sigle).arg(equipes[i].points));
        const qsizetype at = lignes.indexOf(equipe);
        ASSERT_GE(at, 0) << equipe.pattern().toStdString() << "\n" << texte.toStdString();
        EXPECT_GT(at, avant);
        avant = at;
    }
}

} // namespace

// A small team mountain-bike championship as a team manager reads it: the
// times typed in the window, the times that rank (less 5 % a girl) worked out
// here by hand, and the places, ties included, compared with the window's rows
// and with the results print as pdftotext reads it.

#include "core/aInscriptions.h"
#include "model/uSportHooks.h"
#include "platform/widgets/VirtualTrees.h"
#include "sports/mountainbike/VttChoix.h"
#include "sports/mountainbike/VttTemps.h"
#include "sports/mountainbike/dmVttEquipe.h"
#include "sports/mountainbike/fVttEquipeInput.h"
#include "sports/mountainbike/rules/rgVttInscriptionsHooks.h"
#include "support/InscriptionsFixture.h"
#include "support/PdfText.h"
#include "support/PrintSteps.h"
#include "support/SportKinds.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// A team as typed: its members' genders and its time, minutes, seconds and hundredths (mmsscc).
struct TEquipeTapee {
    const char *nom;
    int filles, garcons;
    const char *temps;
};

// Verte has two girls, Rouge and Jaune one each, Bleue none; Rouge and Jaune
// ride the same time, so their reduced times tie.
const TEquipeTapee EQUIPES[] = {
    {"Rouge", 1, 2, "110910"},
    {"Bleue", 0, 3, "110667"},
    {"Verte", 2, 1, "114600"},
    {"Jaune", 1, 2, "110910"},
};

// A time in hundredths as the results write it: "10 min 35 sec 64 ct", "9 min 05 sec 00 ct", seconds and
// hundredths on two digits.
QString texteEquipe(int c)
{
    const auto deux = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return (c >= 6000 ? QStringLiteral("%1 min %2 sec").arg(c / 6000).arg(deux(c / 100 % 60))
                      : QStringLiteral("%1 sec").arg(c / 100 % 60)) +
           QStringLiteral(" %1 ct").arg(deux(c % 100));
}

class VttEquipeChampionnatTest : public TInscriptionsTest {
protected:
    static constexpr int C = 12;
    static constexpr int E = 34;
    std::unique_ptr<TFormVttEquipeInput> form;
    TVttChoix services;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        registerVttRules(sportHooks());
        championnat(cs_Vtt_Equipe);
        epreuve(C, QStringLiteral("Benjamins"), E, QStringLiteral("VTT"));
        paire(C, E, CAT_B, GENRE_G);
        paire(C, E, CAT_B, GENRE_F);
        installShippedReports();
        for (const TEquipeTapee &t : EQUIPES) {
            const int id = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QLatin1String(t.nom), S, CHAMPIONNAT, C, 1);
            ASSERT_GT(id, 0);
            for (int n = 0; n < t.filles + t.garcons; ++n) {
                const QString numec = QLatin1String(t.nom) + QString::number(n + 1);
                eleve(numec, QStringLiteral("NOM") + numec, QStringLiteral("Prénom"), n < t.filles ? GENRE_F : GENRE_G);
                inscrire(numec, C, E, 1, id);
            }
        }
        form = ouvrirFenetreVtt<TFormVttEquipeInput>(services, C, E);
    }
    void TearDown() override
    {
        closePrintPreviews();
        form.reset();
        setSetupServices(nullptr);
        sportHooks().clear();
        TInscriptionsTest::TearDown();
    }
    PVirtualNode row(const QString &equipe) const
    {
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            if (TVirtualStringTree::GetNodeData<recNodeVttEquipe>(n)->equipe_nom == equipe)
                return n;
        ADD_FAILURE() << qPrintable(equipe);
        return nullptr;
    }
    QString text(const QString &equipe, int column) const
    {
        return form->cellText(*TVirtualStringTree::GetNodeData<recNodeVttEquipe>(row(equipe)), column);
    }
};

TEST_F(VttEquipeChampionnatTest, TypedTimesGiveTheReducedTimesAndPlacesThePrintShows)
{
    for (const TEquipeTapee &t : EQUIPES)
        ASSERT_TRUE(form->setCellValue(row(QLatin1String(t.nom)), TFormVttEquipeInput::COL_VTT_PERFORMANCE,
                                       QLatin1String(t.temps)))
            << t.nom;

    // by hand: 5 % less a girl, the hundredths below the remainder dropped; equal
    // times share a place and the next time takes the next place
    QHash<QString, int> realise, retenu, place;
    std::set<int> tempsRetenus;
    for (const TEquipeTapee &t : EQUIPES) {
        realise[QLatin1String(t.nom)] = vttCentiemes(QByteArray(t.temps).toInt());
        retenu[QLatin1String(t.nom)] = realise[QLatin1String(t.nom)] * (100 - 5 * t.filles) / 100;
        tempsRetenus.insert(retenu[QLatin1String(t.nom)]);
    }
    for (const auto &[nom, temps] : retenu.asKeyValueRange())
        place[nom] = int(std::distance(tempsRetenus.begin(), tempsRetenus.find(temps))) + 1;
    // Verte 10' 35" 40, Rouge and Jaune 10' 35" 64 tied second, Bleue 11' 06" 67 third
    EXPECT_EQ(place, (QHash<QString, int>{{"Verte", 1}, {"Rouge", 2}, {"Jaune", 2}, {"Bleue", 3}}));

    for (const TEquipeTapee &t : EQUIPES) {
        const QString nom = QLatin1String(t.nom);
        EXPECT_EQ(text(nom, TFormVttEquipeInput::COL_VTT_PLACE), QString::number(place[nom])) << t.nom;
        EXPECT_EQ(text(nom, TFormVttEquipeInput::COL_VTT_PERFORMANCE),
                  retenu[nom] == realise[nom] ? texteEquipe(realise[nom])
                                              : QStringLiteral("Retenu : ") + texteEquipe(retenu[nom]) +
                                                    QStringLiteral("\r\nRéalisé : ") + texteEquipe(realise[nom]))
            << t.nom;
    }

    ModalScript script({scope(pi_courante), layout(mi_Global)});
    form->mnuImprimerResultats->trigger();
    EXPECT_EQ(script.remaining(), 0);
    ASSERT_TRUE(form->dataModule);
    const QStringList lignes = pdfLines(pdfTextOf(form->dataModule->report.preparedPages(), QStringLiteral("vtt")));
    const QString texte = lignes.join(QLatin1Char('\n'));
    EXPECT_TRUE(texte.contains(QStringLiteral("Temps réalisé"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Temps retenu"))) << texte.toStdString();
    // each team's row: from its name to the next team's, its place and both times
    QList<std::pair<qsizetype, QString>> rangees;
    for (const TEquipeTapee &t : EQUIPES) {
        const auto at = std::find_if(lignes.begin(), lignes.end(),
                                     [&](const QString &l) { return l.startsWith(QLatin1String(t.nom)); });
        ASSERT_NE(at, lignes.end()) << t.nom << "\n" << texte.toStdString();
        rangees.append({at - lignes.begin(), QLatin1String(t.nom)});
    }
    std::sort(rangees.begin(), rangees.end());
    for (qsizetype i = 0; i < rangees.size(); ++i) {
        const QString &nom = rangees.at(i).second;
        const qsizetype fin = i + 1 < rangees.size() ? rangees.at(i + 1).first : lignes.size();
        const QString rangee = lignes.mid(rangees.at(i).first, fin - rangees.at(i).first).join(QLatin1Char(' '));
        EXPECT_TRUE(rangee.contains(QString::number(place[nom]) + QStringLiteral(". "))) << rangee.toStdString();
        EXPECT_TRUE(rangee.contains(texteEquipe(retenu[nom]))) << rangee.toStdString();
        EXPECT_TRUE(rangee.contains(texteEquipe(realise[nom]))) << rangee.toStdString();
        // the rows follow the places
        if (i > 0) {
            EXPECT_LE(place[rangees.at(i - 1).second], place[nom]) << rangee.toStdString();
        }
    }
}

} // namespace

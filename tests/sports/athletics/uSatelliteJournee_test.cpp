// A venue day between a central post and a satellite, as the organiser reads
// it on the central: after each of the satellite's files, the long jump's rows
// in the entry window and its ranking sent to the platform give the places the
// test computes from the merged marks; and a satellite's "Abandon" that drops
// the heats' winner's final gives the central the same final, in its workbook
// and in its upload as in its store.

#include "exchange/uExportResultatsBase.h"
#include "rules/uTourSerieParametres.h"
#include "sports/athletics/cAthlePleinAirExcel.h"
#include "sports/athletics/fAthlePleinAirInput.h"
#include "sports/athletics/uSportAthletisme.h"
#include "support/ResultatsJson.h"
#include "support/SatelliteJournee.h"
#include "support/SpreadsheetRows.h"
#include "support/UploadFixture.h"
#include "ui/uEnvoiResultats.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

#include <QJsonArray>

namespace {

class AthleSatelliteDayTest : public TSatelliteJournee<UploadTest> {
protected:
    TSportDispatch dispatch;
    TShellWindows shell;

    void SetUp() override
    {
        TSatelliteJournee<UploadTest>::SetUp();
        registerResultatsUploads(dispatch);
        TSportRegistration r{dispatch, shell, sportHooks(), exportResultatsBuilders()};
        registerSportAthletisme(r);
    }

    // A distance as the upload writes it (4m80) and as the grid shows it (4,80 m).
    static QString distance(int cm)
    {
        return QStringLiteral("%1m%2").arg(cm / 100).arg(cm % 100, 2, 10, QLatin1Char('0'));
    }
    static QString distanceGrille(int cm)
    {
        return QStringLiteral("%1,%2 m").arg(cm / 100).arg(cm % 100, 2, 10, QLatin1Char('0'));
    }

    // "numec place" of the long jump's rows in the entry window, in the window's order of students.
    static QStringList lignesDeLaFenetre()
    {
        auto form = TFormBase::createForm<TFormAthlePleinAirInput>();
        form->saisie().initInscriptions();
        for (int i = 0; i < form->saisie().iInscriptions->count(); ++i)
            if (form->saisie().iInscriptions->item(i)->data.competition.id == COMPETITION) {
                form->saisie().selectInscription(form->saisie().iInscriptions->item(i)->data, TOUR_SERIE);
                break;
            }
        form->onChangeCompetition();
        QStringList lignes;
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n)) {
            const auto cellule = [&](int colonne) {
                return form->vstListe->OnGetText(form->vstListe, n, colonne).section(QStringLiteral("\r\n"), 0, 0);
            };
            lignes << cellule(apc_Eleve) + QLatin1Char('|') + cellule(apc_Place) + QLatin1Char('|') +
                          cellule(apc_Performance);
        }
        lignes.sort();
        return lignes;
    }
    // The same from the marks the test expects: a state's row names its state and leaves no point, a row without
    // mark nor state has none.
    QStringList lignesAttendues() const
    {
        const std::map<QString, int> places = placesAttendues();
        QStringList lignes;
        for (const TSauteur &s : kSauteurs) {
            const TAttendu &a = attendu.at(QLatin1String(s.numec));
            const int place = places.at(QLatin1String(s.numec));
            lignes << QStringLiteral("%1 %2|%3|%4")
                          .arg(QString::fromUtf8(s.nom), QString::fromUtf8(s.prenom),
                               a.etat != 0 ? QStringLiteral("Non partant")
                               : place > 0 ? QString::number(place)
                                           : QStringLiteral("Aucune"),
                               a.etat != 0    ? QStringLiteral("0 pts")
                               : a.marque > 0 ? distanceGrille(a.marque)
                                              : QStringLiteral("Aucune"));
        }
        lignes.sort();
        return lignes;
    }

    // What the platform gets of the long jump: "numec rank value" of each jumper with a mark or a state.
    QStringList envoi()
    {
        gStandIn->reset();
        EXPECT_TRUE(dispatch.upload(convertCurrentChampionnatSportToEnum())) << FGlobalErrorText.toStdString();
        QStringList out;
        for (const auto &[service, fields] : sent())
            for (const auto &[nom, valeur] : fields)
                if (nom == QLatin1String("resultats_individuel"))
                    for (const QJsonValue v : resultatsJsonArray(valeur)) {
                        const QJsonObject o = v.toObject();
                        const QJsonObject e = resultatPremiereEpreuve(o);
                        if (resultatPremiereCompetition(o).value(QStringLiteral("id")).toString().toInt() ==
                            COMPETITION)
                            out << QStringLiteral("%1 %2 %3")
                                       .arg(o.value(QStringLiteral("numec")).toString(),
                                            e.value(QStringLiteral("rang")).toString(),
                                            e.value(QStringLiteral("valeur")).toString());
                    }
        out.sort();
        return out;
    }
    QStringList envoiAttendu() const
    {
        const std::map<QString, int> places = placesAttendues();
        QStringList out;
        for (const auto &[numec, a] : attendu)
            if (a.etat == PARTICIPANT_ETAT_NON_PARTANT)
                out << numec + QStringLiteral("  NP"); // a state has no rank
            else if (a.marque > 0)
                out << QStringLiteral("%1 %2 %3").arg(numec).arg(places.at(numec)).arg(distance(a.marque));
        out.sort();
        return out;
    }

    void apresImport(int n) override
    {
        SCOPED_TRACE(n);
        EXPECT_EQ(lignesDeLaFenetre(), lignesAttendues());
        EXPECT_EQ(envoi(), envoiAttendu());
    }
};

TEST_F(AthleSatelliteDayTest, TheEntryWindowAndTheUploadShowThePlacesOfTheMergedMarks)
{
    journee();
}

// The heats' winner abandons on the satellite, which drops his final there: the central that reads the file sends
// and writes in its workbook the satellite's final, its one winner.
TEST_F(AthleSatelliteDayTest, ASatellitesAbandonGivesTheCentralTheSameFinalInTheWorkbookAndTheUpload)
{
    const QString file = abandonSurLeSatellite();
    const auto etats = [this](const QString &base) {
        useDatabase(base);
        const auto inscriptions = TInscriptions::createForCurrentChampionnat();
        TTourSerieParametres parametres;
        parametres.initialiseCurrentChampionnat();
        const QByteArray classeur = exportAthleExcelWorkbook(*inscriptions, &parametres, ea_PleinAir,
                                                             QDateTime(QDate(2025, 5, 14), QTime(18, 0)));
        const QStringList envoye = envoi();
        useDatabase(central);
        return std::make_pair(classeur, envoye);
    };
    const auto surLeSatellite = etats(satellite);
    EXPECT_EQ(importer(file, {}), QString());
    const auto surLeCentral = etats(central);
    EXPECT_EQ(sprint(central), sprint(satellite));
    EXPECT_EQ(surLeCentral.first, surLeSatellite.first);
    EXPECT_EQ(surLeCentral.second, surLeSatellite.second);
    // the final in the workbook the organiser reads: its two runners left, by their times (7"78 before 7"92), one
    // winner; the heats' winner without final
    const QList<QStringList> rows = spreadsheetRows(surLeCentral.first);
    ASSERT_FALSE(rows.isEmpty());
    const QStringList entete = rows.front();
    const auto colonne = [&entete](const char *nom) { return entete.indexOf(QLatin1String(nom)); };
    QStringList finale;
    for (const QStringList &row : rows.mid(1))
        if (row.value(colonne("Epr")) == QLatin1String("50M") && row.value(colonne("Tour")) != QLatin1String("1"))
            finale << row.value(colonne("Nom")) + u'|' + row.value(colonne("Rg"));
    EXPECT_EQ(finale, (QStringList{QStringLiteral("MORVAN|1"), QStringLiteral("TANGUY|2")}));
}

} // namespace

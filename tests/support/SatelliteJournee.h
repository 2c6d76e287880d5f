#pragma once
// A venue day of outdoor athletics between a central post and one satellite:
// the central hands the BG long jump over, both posts type corrections through
// the event's grid rules, and the satellite sends its results file three times.
// After each import the central's stored marks, states and places are compared
// with places the fixture computes itself from the marks it expects, and the
// question with the lines it expects. A test adds what it checks after each
// import (apresImport). And a BG 50 m whose heats' winner abandons on the
// satellite, which drops his final there (abandonSurLeSatellite). The fixture
// derives from the base a test needs (TInscriptionsTest or one of its own).

#include "core/aCompetitionsParametres.h"
#include "core/aSatelliteExports.h"
#include "exchange/cSatelliteExport.h"
#include "exchange/cSatelliteImport.h"
#include "exchange/uEchangePostes.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthlePleinAirInput.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportsLectures.h"
#include "support/TestHelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

template <class Base> class TSatelliteJournee : public Base {
protected:
    using Base::CHAMPIONNAT;
    using Base::championnat;
    using Base::databasePath;
    using Base::dialogs;
    using Base::eleve;
    using Base::epreuve;
    using Base::GENRE_G;
    using Base::inscrire;
    using Base::S;
    static constexpr int COMPETITION = 1;
    static constexpr int EPREUVE = 1;
    static constexpr int SPRINT = 2; // the 50 m's competition and event

    struct TSauteur {
        const char *numec, *nom, *prenom;
        int marque; // centimetres, as handed over
    };
    // the long jumpers of the demo's "BG - Longueur"
    static inline const TSauteur kSauteurs[] = {
        {"A1", "BÉNARD", "Jérôme", 475}, {"A2", "ROUXEL", "Hugo", 464},   {"A3", "FAURÉ", "Noé", 451},
        {"A4", "BOËDEC", "Yann", 432},   {"A5", "LE GALL", "Erwan", 409}, {"A6", "LEFÈVRE", "Paul", 392},
        {"A7", "NOËL", "Jean", 378},     {"A8", "KERJEAN", "Loïc", 357},  {"A9", "DUPRÉ", "Théo", 335},
    };

    // What the central should hold of a jumper once merged.
    struct TAttendu {
        int marque = 0;
        int etat = 0;
    };
    std::map<QString, TAttendu> attendu;
    QString central, satellite; // the posts' database files
    QString exportQuand;        // "14/05/2025 à 09:12" of the hand-over

    void SetUp() override
    {
        Base::SetUp();
        registerInscriptionsRules(sportHooks());
        registerSportsRules(sportHooks());
        igEpreuvesParametres.clear();
        championnat(cs_AthlePleinAir_BM);
        epreuve(COMPETITION, QStringLiteral("BG"), EPREUVE, QStringLiteral("Longueur"), QStringLiteral("SAUTS"));
        setCompetitionParametre(S, COMPETITION, EPREUVE, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("0"));
        for (const TSauteur &s : kSauteurs) {
            eleve(QLatin1String(s.numec), QString::fromUtf8(s.nom), QString::fromUtf8(s.prenom), GENRE_G);
            inscrire(QLatin1String(s.numec), COMPETITION, EPREUVE);
        }
        central = databasePath();
        // typed on the central before the hand-over, through the grid: places stored
        for (const TSauteur &s : kSauteurs)
            saisir(s.numec, s.marque);
    }
    void TearDown() override
    {
        useDatabase(central);
        igEpreuvesParametres.clear();
        sportHooks().clear();
        Base::TearDown();
    }

    static void useDatabase(const QString &path)
    {
        delete iAccessDB;
        iAccessDB = new TDB(path);
    }
    static int epreuveField(int epreuve = EPREUVE) { return getCurrentChampionnatResultatEpreuveField(epreuve); }

    // ---- A post types in the event's grid, as its window would

    template <class F>
    void dansLaGrille(const char *numec, const F &action, int competition = COMPETITION, int tour = TOUR_SERIE)
    {
        TRgAthlePleinAirInput grille;
        grille.createPleinAir();
        grille.initInscriptions();
        for (int i = 0; i < grille.iInscriptions->count(); ++i)
            if (grille.iInscriptions->item(i)->data.competition.id == competition) {
                grille.selectInscription(grille.iInscriptions->item(i)->data, tour);
                break;
            }
        grille.CompetitionHaveChanged();
        std::vector<rInscriptionInput> rows = grille.fillRows();
        TRgListHeaderInput::TRows ptrs;
        for (rInscriptionInput &r : rows)
            ptrs.append(&r);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const rInscriptionInput &r) {
            return r.eleve.numec == QLatin1String(numec);
        });
        if (row == rows.end())
            throw std::runtime_error("no row");
        action(grille, ptrs, *row);
    }
    // A mark typed (0: the cell cleared); the long jump's expected when typed on the central.
    void saisir(const char *numec, int marque, int competition = COMPETITION, int tour = TOUR_SERIE)
    {
        dansLaGrille(
            numec,
            [&](TRgAthlePleinAirInput &g, const TRgListHeaderInput::TRows &ptrs, rInscriptionInput &r) {
                EXPECT_TRUE(g.editPerformance(ptrs, r, marque, false)) << numec;
            },
            competition, tour);
        if (iAccessDB->localDB() == central && competition == COMPETITION)
            attendu[QLatin1String(numec)] = {marque, 0};
    }
    void etat(const char *numec, int nEtat, int competition = COMPETITION)
    {
        dansLaGrille(
            numec,
            [&](TRgAthlePleinAirInput &g, const TRgListHeaderInput::TRows &ptrs, rInscriptionInput &r) {
                EXPECT_TRUE(g.setEtat(ptrs, r, nEtat, false)) << numec;
            },
            competition);
        if (iAccessDB->localDB() == central && competition == COMPETITION)
            attendu[QLatin1String(numec)] = {0, nEtat};
    }

    // ---- The exchange

    void handOver()
    {
        const QString folder = QDir(testDataFolder()).filePath(QStringLiteral("journee"));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(exporterBasePourSatellite(folder), QString());
        satellite = QDir(folder).filePath(QStringLiteral("OBRIX.SDB"));
        const QStringList kept =
            QDir(dossierExportsSatellites()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Time);
        ASSERT_FALSE(kept.isEmpty());
        QFile f(QDir(dossierExportsSatellites()).filePath(kept.front()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString date = QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("date")).toString();
        exportQuand = QDateTime::fromString(date, Qt::ISODateWithMs).toString(QStringLiteral("dd/MM/yyyy à HH:mm"));
    }
    QString fichierSatellite(int n)
    {
        useDatabase(satellite);
        const QString file = QDir(testDataFolder()).filePath(QStringLiteral("journee/resultats_%1.xml").arg(n));
        QString error;
        EXPECT_TRUE(TSatelliteResultatsExportXML::writeFile(file, &error)) << error.toStdString();
        useDatabase(central);
        return file;
    }
    // The file read on the central with those answers; the question asked, if any.
    QString importer(const QString &file, QList<int> answers, TSatelliteImportBilan *bilan = nullptr)
    {
        useDatabase(central);
        dialogs.messages.clear();
        dialogs.answers = std::move(answers);
        QString error;
        TSatelliteImportBilan b;
        EXPECT_EQ(TSatelliteResultatsImportXML::importFile(file, &error, &b), TSatelliteResultatsImportXML::sl_Importe)
            << error.toStdString();
        if (bilan)
            *bilan = b;
        EXPECT_LE(dialogs.messages.size(), 1) << dialogs.messages.join(u'|').toStdString();
        return dialogs.messages.value(0);
    }
    QString question(const QStringList &lignes) const
    {
        const int n = int(lignes.size());
        return QStringLiteral("Depuis l'export de ce poste pour le poste satellite (le %1), %2 valeur%3 %4 modifiée%3 "
                              "sur les deux postes, différemment\u00a0:\r\n\r\n")
                   .arg(exportQuand, QString::number(n), n > 1 ? QStringLiteral("s") : QString(),
                        n > 1 ? QStringLiteral("ont été") : QStringLiteral("a été")) +
               lignes.join(QStringLiteral("\r\n")) +
               QStringLiteral("\r\n\r\nGarder les valeurs du poste central ou prendre celles du poste satellite ?");
    }
    static QString ligne(const char *qui, const char *central, const char *satellite)
    {
        return QStringLiteral("• %1 — BG, Longueur, Séries — performance : poste central : %2, poste satellite : %3")
            .arg(QString::fromUtf8(qui), QString::fromUtf8(central), QString::fromUtf8(satellite));
    }

    // ---- What the central holds, against the places computed here

    // "numec mark state place" of each jumper, in the order of the list; no value reads 0.
    QStringList stocke() const
    {
        QStringList out;
        for (const TSauteur &s : kSauteurs) {
            const auto valeur = [&](int code) {
                return queryRows(QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND "
                                                "COMPETITION_ID = ? AND EPREUVE_ID = ? AND TYPE_RESULTAT = ?"),
                                 {QLatin1String(s.numec), COMPETITION, epreuveField(), code})
                    .value(0, QStringLiteral("0"))
                    .toInt();
            };
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(QLatin1String(s.numec))
                       .arg(std::max(valeur(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS), 0))
                       .arg(std::max(valeur(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_ETAT), 0))
                       .arg(std::max(valeur(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PLACE), 0));
        }
        return out;
    }
    // A longer jump ranks first (the points follow the distance), equal jumps share; a jumper with a state
    // (here "Non partant", no point) comes after every jump; a jumper with neither has no place.
    std::map<QString, int> placesAttendues() const
    {
        std::vector<int> marques;
        int sauteurs = 0;
        for (const auto &[numec, a] : attendu)
            if (a.etat == 0 && a.marque > 0) {
                marques.push_back(a.marque);
                ++sauteurs;
            }
        std::sort(marques.begin(), marques.end(), std::greater<int>());
        std::map<QString, int> places;
        for (const auto &[numec, a] : attendu) {
            if (a.etat != 0)
                places[numec] = sauteurs + 1;
            else if (a.marque > 0)
                places[numec] = int(std::find(marques.begin(), marques.end(), a.marque) - marques.begin()) + 1;
            else
                places[numec] = 0;
        }
        return places;
    }
    QStringList attendus() const
    {
        const std::map<QString, int> places = placesAttendues();
        QStringList out;
        for (const TSauteur &s : kSauteurs) {
            const TAttendu &a = attendu.at(QLatin1String(s.numec));
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(QLatin1String(s.numec))
                       .arg(a.marque)
                       .arg(a.etat)
                       .arg(places.at(QLatin1String(s.numec)));
        }
        return out;
    }

    // What a test checks of the central once the nth file is imported (the store's checks are made before).
    virtual void apresImport(int /*n*/) {}

    // The day: each post's corrections between the three files.
    void journee()
    {
        ASSERT_EQ(stocke(), attendus()) << "the central before the hand-over";
        handOver();

        // ---- file 1: a mark changed on the satellite, one on the central, one on both, one cleared on the central
        useDatabase(satellite);
        saisir("A1", 480);
        saisir("A7", 440);
        const QString f1 = fichierSatellite(1);
        saisir("A6", 400);
        saisir("A8", 0);
        saisir("A7", 420);
        TSatelliteImportBilan bilan;
        EXPECT_EQ(importer(f1, {}, &bilan), question({ligne("NOËL Jean", "« 4,20 »", "« 4,40 »")}));
        attendu["A1"] = {480, 0};
        EXPECT_EQ(stocke(), attendus()) << "file 1";
        EXPECT_EQ(bilan.resultats, 1);
        EXPECT_EQ(bilan.correctionsGardees, 2);
        EXPECT_EQ(bilan.conflitsGardes, 1);
        EXPECT_EQ(bilan.toursClasses, 1);
        apresImport(1);

        // ---- file 2: the central sets a mark back to the one it handed over; the satellite changes a mark,
        // clears one and sets a state
        saisir("A1", 475);
        useDatabase(satellite);
        saisir("A3", 455);
        saisir("A9", 0);
        etat("A2", PARTICIPANT_ETAT_NON_PARTANT);
        const QString f2 = fichierSatellite(2);
        EXPECT_EQ(importer(f2, {}, &bilan), QString()) << "only the satellite changed what the file changes";
        attendu["A3"] = {455, 0};
        attendu["A9"] = {0, 0};
        attendu["A2"] = {0, PARTICIPANT_ETAT_NON_PARTANT};
        EXPECT_EQ(stocke(), attendus()) << "file 2: the central's 4,75 m and 4,20 m stay";
        EXPECT_EQ(bilan.resultats, 2);
        EXPECT_EQ(bilan.effacees, 2);
        EXPECT_EQ(bilan.toursClasses, 1);
        apresImport(2);

        // ---- file 3: a mark changed on both posts, the satellite's taken
        saisir("A5", 430);
        useDatabase(satellite);
        saisir("A5", 450);
        const QString f3 = fichierSatellite(3);
        EXPECT_EQ(importer(f3, {mrYes}, &bilan), question({ligne("LE GALL Erwan", "« 4,30 »", "« 4,50 »")}));
        attendu["A5"] = {450, 0};
        EXPECT_EQ(stocke(), attendus()) << "file 3";
        EXPECT_EQ(bilan.conflitsPris, 1);
        EXPECT_EQ(bilan.toursClasses, 1);
        apresImport(3);
    }

    // ---- The BG 50 m: heats of six, a final of three

    static inline const TSauteur kSprinteurs[] = {
        {"B1", "BÉNARD", "Jérôme", 778}, {"B2", "MORVAN", "Gaël", 781}, {"B3", "TANGUY", "Loïc", 790},
        {"B4", "RIOU", "Malo", 802},     {"B5", "GUÉGAN", "Tom", 815},  {"B6", "LE BRIS", "Noé", 826},
    };
    static inline const int kFinale[] = {779, 778, 792}; // B1, B2, B3

    // The 50 m typed on the central, heats and final, then handed over; on the satellite the heats' winner
    // abandons, which drops his final there once agreed; the satellite's file.
    QString abandonSurLeSatellite()
    {
        epreuve(SPRINT, QStringLiteral("BG"), SPRINT, QStringLiteral("50M"), QStringLiteral("VITESSE"));
        setCompetitionParametre(S, SPRINT, SPRINT, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("1"));
        setCompetitionParametre(S, SPRINT, SPRINT, QStringLiteral("QUALIFIES_FINALE"), QStringLiteral("3"));
        igEpreuvesParametres.clear();
        for (const TSauteur &s : kSprinteurs) {
            eleve(QLatin1String(s.numec), QString::fromUtf8(s.nom), QString::fromUtf8(s.prenom), GENRE_G);
            inscrire(QLatin1String(s.numec), SPRINT, SPRINT);
        }
        for (const TSauteur &s : kSprinteurs)
            saisir(s.numec, s.marque, SPRINT);
        for (int i = 0; i < 3; ++i)
            saisir(kSprinteurs[i].numec, kFinale[i], SPRINT, TOUR_FINALE);
        handOver();
        useDatabase(satellite);
        dialogs.answers = {mrYes}; // the removal of his final, agreed
        etat("B1", ETAT_ABANDON, SPRINT);
        EXPECT_TRUE(dialogs.messages.contains(QStringLiteral("Les résultats suivants vont être supprimés :\r\n"
                                                             "Suppression des résultats de BÉNARD Jérôme pour la "
                                                             "FINALE\r\nSouhaitez-vous continuer ?")))
            << dialogs.messages.join(u'|').toStdString();
        return fichierSatellite(4);
    }
    // The 50 m's stored values, on the post given.
    QStringList sprint(const QString &base)
    {
        useDatabase(base);
        const QStringList rows = queryRows(QStringLiteral("SELECT NUMEC_ELEVE, TYPE_RESULTAT, VALEUR_RESULTAT FROM "
                                                          "RESULTATS WHERE COMPETITION_ID = ? ORDER BY 1, 2"),
                                           {SPRINT});
        useDatabase(central);
        return rows;
    }
};

using TSatelliteJourneeTest = TSatelliteJournee<TInscriptionsTest>;

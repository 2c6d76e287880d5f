/*
 * Captures what the climbing report module prints, so that a test can compare it field by field
 * and also read the resulting pages as text. SetUp enters the championship and event, installs the
 * templates and only then reads the parameters, which the tests adjust through disciplines. A test
 * next enters climbers, calls a print method of m and looks at m.lignes, which the module's report
 * hook fills during the print. Rows pile up from one print to the next, so a test that prints
 * twice clears them in between. pdfText exports the pages last prepared, not the recorded rows.
 */
#pragma once
// Climbing prints on a real database: the climbing championship current,
// the shipped templates installed, the event's parameters set by the test,
// and a report module that keeps every row it prints, template by template.

#include "core/uTools.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/dmEscalade.h"
#include "sports/climbing/rules/EscaladeFixture.h"
#include "sports/climbing/rules/rgEscaladeRangs.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/climbing/rules/uEscaladeParametres.h"
#include "support/SportKinds.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QPrintPreviewDialog>
#include <QProcess>

#include <gtest/gtest.h>

// One printed row: its template and its fields.
struct TLigneImprimee {
    QString modele;
    QHash<QString, QString> champs;
    // A field the row does not hold reads as an empty string, so an expectation of empty text
    // cannot tell a blank field from an absent one.
    QString operator[](const char *field) const { return champs.value(QString::fromLatin1(field)); }
};

class TEscaladeEnregistre : public TDataModuleEscalade {
public:
    std::vector<TLigneImprimee> lignes;
    std::vector<TLigneImprimee> lignesDe(const QString &modele) const
    {
        std::vector<TLigneImprimee> out;
        for (const TLigneImprimee &l : lignes)
            if (l.modele == modele)
                out.push_back(l);
        return out;
    }
    // Merges neighbouring rows of one template only: rows X, X, Y give X, Y, but X, Y, X give
    // three entries. The result therefore also shows the printing order and any interleaving.
    QStringList modeles() const
    {
        QStringList out;
        for (const TLigneImprimee &l : lignes)
            if (out.isEmpty() || out.last() != l.modele)
                out << l.modele;
        return out;
    }

protected:
    void reportBeforePrint(TReportComponent &component) override
    {
        // The module's own handling runs first, so the row is recorded with the field values as
        // that handling leaves them.
        TDataModuleEscalade::reportBeforePrint(component);
        if (component.name != QLatin1String("MasterData1"))
            return;
        TLigneImprimee l{QFileInfo(report.fileName()).fileName(), {}};
        for (const QString &f : ClientDataSetData.fields())
            l.champs.insert(f, ClientDataSetData.asString(f));
        lignes.push_back(l);
    }
};

// The text pdftotext reads from the PDF of what the module printed.
inline QString escaladePdfText(TDataModuleEscalade &module)
{
    // The file name is fixed, so each call overwrites the PDF of the call before.
    const QString pdf = testDataFolder() + QStringLiteral("/escalade.pdf");
    EXPECT_TRUE(exportPreparedReportToPdf(module.report.preparedPages(), pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

class EscaladePrintsTest : public TInscriptionsTest, public TEscaladeMemory {
protected:
    TEpreuvesParametres parametres;
    TEscaladeEnregistre m;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_Escalade);
        epreuve(1, QStringLiteral("C1"), 1, QStringLiteral("E1"));
        l->iChampionnat.data = igCurrentChampionnat.data;
        installShippedReports();
        parametres.initialiseCurrentChampionnat();
        disciplines(1, 1, true, true, true, 3, 4);
    }
    void TearDown() override
    {
        closePreviews();
        TInscriptionsTest::TearDown();
    }
    void disciplines(int competition, int epreuve, bool bloc, bool difficulte, bool vitesse, int nbBlocs, int nbVoies)
    {
        // The reference matters: the assignments below must reach the stored parameters, not a
        // copy.
        auto &e = escaladeParametresOf(parametres.getCompetition(competition, epreuve)->parametres);
        e.type_epreuve = {bloc, difficulte, vitesse};
        e.nb_blocs = nbBlocs;
        e.nb_voies = nbVoies;
    }
    // The rope teams of the climbers given, ranked.
    TEscaladeCordeesCompetitions &classees(std::initializer_list<TGrimpeur> grimpeurs)
    {
        TEscaladeCordeesCompetitions &c = cordees(grimpeurs);
        TEscaladeRangs(isEscaladeNonMixte(igCurrentChampionnat), true, escaladeComptesDe(parametres))
            .calculateForAllCompetitions(c, *l);
        return c;
    }

public:
    static void closePreviews()
    {
        // Previews are top-level windows without an owner known here, hence the search through the
        // application's widgets.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(w))
                w->close();
        QApplication::processEvents();
    }

protected:
    QString pdfText() { return escaladePdfText(m); }
};

#pragma once
// The result uploads against the stand-in platform: a connected user, a wait
// box that shows nothing, the program's builders emptied before and after,
// and what the platform received.

#include "core/aLogs.h"
#include "core/uWaitBox.h"
#include "exchange/dmApiRest.h"
#include "exchange/uExportResultats.h"
#include "support/InscriptionsFixture.h"
#include "support/StandIn.h"

#include <QJsonObject>
#include <QSet>

#include <algorithm>

using TFields = QList<QPair<QString, QString>>;

class UploadTest : public TInscriptionsTest {
protected:
    static void SetUpTestSuite()
    {
        testDataFolder();
        if (!gStandIn)
            gStandIn = std::make_unique<TStandIn>();
    }
    static void TearDownTestSuite()
    {
        gStandIn.reset();
        TStandIn::forgetWebService();
    }
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        gStandIn->reset();
        gStandIn->useAsWebService();
        setWaitBox(&box);
        igUtilisateur.data.numec = QStringLiteral("U1");
        igUtilisateur.data.email = QStringLiteral("coord@exemple.fr");
        igUtilisateur.data.password = QStringLiteral("secret");
        exportResultatsBuilders().clear();
        client = std::make_unique<TdataModuleApiRest>();
        client->setTimeout(10000);
    }
    void TearDown() override
    {
        client.reset();
        exportResultatsBuilders().clear();
        setWaitBox(nullptr);
        TStandIn::forgetWebService();
        TInscriptionsTest::TearDown();
    }
    // Each request: its service and its fields without the credentials and environment.
    static QList<QPair<QString, TFields>> sent()
    {
        QList<QPair<QString, TFields>> out;
        for (const QJsonValue r : gStandIn->requests()) {
            TFields fields;
            for (const auto &f : wsFields(r))
                if (f.first != QLatin1String("login") && f.first != QLatin1String("password") &&
                    f.first != QLatin1String("tessor_serveur"))
                    fields << f;
            out.append({r.toObject().value(QStringLiteral("path")).toString().section(QLatin1Char('/'), -1), fields});
        }
        return out;
    }
    // The log lines (lines of the same second come in no set order).
    static QSet<QString> logs()
    {
        QSet<QString> lines;
        for (const recLogLine &l : getLogs())
            lines.insert(l.description);
        return lines;
    }
    static bool logged(const QString &start)
    {
        const auto l = logs();
        return std::any_of(l.begin(), l.end(), [&](const QString &line) { return line.startsWith(start); });
    }
    static QJsonObject echec(const QString &message) { return wsStatus(1, message); }

    static inline std::unique_ptr<TStandIn> gStandIn;
    TNullWaitBox box;
    std::unique_ptr<TdataModuleApiRest> client;
};

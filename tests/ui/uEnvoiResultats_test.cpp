// The main window's result upload of each kind, over the builders the sports
// register: kinds of two sports that share the generic transport are all sent.

#include "support/SportKinds.h"
#include "support/UploadFixture.h"
#include "ui/uEnvoiResultats.h"
#include "ui/uSportRegistration.h"

namespace {

const QString kInd = QStringLiteral(R"([{"numec": "T1"}])");

// A builder giving one request labelled with its sport and kind.
TExportResultatsBuilder oneRequest(const QString &sSport, eChampionnatSports kind)
{
    // Both values are captured by copy because the builder is called after this function has
    // returned. They fill the last two fields of the entry, so that the upload's log line can tell
    // which builder ran.
    return [sSport, kind](const recEnvoiDemande &) {
        return QVector<recEnvoiResultats>{{QStringLiteral("d"), kInd, QString(), sSport, QString::number(int(kind))}};
    };
}

void registerSportA(TSportRegistration &r)
{
    for (eChampionnatSports kind : {cs_NatationCriterium, cs_NatationElite})
        r.exportResultats.set(kind, oneRequest(QStringLiteral("A"), kind));
}

void registerSportB(TSportRegistration &r)
{
    for (eChampionnatSports kind : {cs_Escalade, cs_Vtt_Individuel})
        r.exportResultats.set(kind, oneRequest(QStringLiteral("B"), kind));
}

class EnvoiResultatsTest : public UploadTest {
protected:
    void SetUp() override
    {
        UploadTest::SetUp();
        // The builders are set later, inside the tests, and are still used, so they are looked up
        // when an upload runs and not at this registration.
        registerResultatsUploads(dispatch);
    }
    // What one kind's upload sent, as "sport pour kind" from the log lines.
    QStringList upload(eChampionnatSports kind, bool bExpected)
    {
        // Requests and messages are cleared per call, so what a test reads afterwards belongs to
        // the latest upload alone.
        gStandIn->reset();
        dialogs.messages.clear();
        EXPECT_EQ(dispatch.upload(kind), bExpected) << int(kind);
        QStringList out;
        for (const auto &request : sent())
            EXPECT_EQ(request.first, QStringLiteral("set_resultats_generique"));
        const QSet<QString> lines = logs();
        // The log can still hold lines of earlier calls, so only those absent at the previous call
        // count. With sets, a new line whose text equals an earlier one is left out too. Cutting
        // at the quotes takes the first and second quoted parts: a line with "A" and then "7"
        // gives A pour 7.
        for (const QString &line : lines - FSeen)
            if (line.endsWith(QStringLiteral(" - envoyés avec succès")))
                out << line.section(QLatin1Char('"'), 1, 1) + QStringLiteral(" pour ") +
                           line.section(QLatin1Char('"'), 3, 3);
        // Ties the number of success lines to the number of requests, so a request without a
        // logged success fails here.
        EXPECT_EQ(out.size(), sent().size());
        FSeen = lines;
        return out;
    }

    TSportDispatch dispatch;
    TShellWindows shell;
    TSportHooks hooks;
    QSet<QString> FSeen;
};

TEST_F(EnvoiResultatsTest, KindsOfTwoSportsOnTheGenericTransportAreAllSent)
{
    TSportRegistration r{dispatch, shell, hooks, exportResultatsBuilders()};
    registerSports(r, {registerSportA, registerSportB});
    // The championship is set once, as cs_Escalade; it is the kind passed to upload that chooses
    // the builder for each case below.
    championnat(cs_Escalade);
    const struct {
        eChampionnatSports kind;
        QString sent;
    } cases[] = {
        {cs_NatationCriterium, QStringLiteral("A pour %1").arg(int(cs_NatationCriterium))},
        {cs_NatationElite, QStringLiteral("A pour %1").arg(int(cs_NatationElite))},
        {cs_Escalade, QStringLiteral("B pour %1").arg(int(cs_Escalade))},
        {cs_Vtt_Individuel, QStringLiteral("B pour %1").arg(int(cs_Vtt_Individuel))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(upload(c.kind, true), QStringList{c.sent});
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(EnvoiResultatsTest, AKindWithNothingToSendSaysSoAndFails)
{
    championnat(cs_Escalade);
    // no builder for the kind
    EXPECT_TRUE(upload(cs_NatationPromotionnel, false).isEmpty());
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("L'envoi des résultats n'est pas disponible pour ce type de championnat.")});

    // a builder that gives nothing, or only empty texts
    exportResultatsBuilders().set(cs_NatationPromotionnel,
                                  [](const recEnvoiDemande &) { return QVector<recEnvoiResultats>{}; });
    // This builder does return an entry, but its only result text is an empty JSON array, which
    // counts as nothing to send just like the empty list above.
    exportResultatsBuilders().set(cs_Escalade, [](const recEnvoiDemande &) {
        return QVector<recEnvoiResultats>{{QStringLiteral("d"), QStringLiteral("[]"), QString(), QString(), QString()}};
    });
    for (eChampionnatSports kind : {cs_NatationPromotionnel, cs_Escalade}) {
        EXPECT_TRUE(upload(kind, false).isEmpty());
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Aucun résultat à envoyer pour ce championnat.")});
        EXPECT_TRUE(sent().isEmpty());
    }
}

} // namespace

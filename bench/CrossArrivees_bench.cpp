// The finish line of a cross-country championship of 8,000 entries (30 races,
// 200 relays): 5,000 arrivals recorded one by one, each from its bib to the
// committed row of its race's list showing its place; against the same rows
// written in one prepared transaction. Then the finish-line window opened on
// those 5,000 finishers takes the next runners, half typed with Enter, half
// scanned as key bursts, each to its row placed and the banner shown.
// Last, the upload texts of every race, as an upload makes them (the
// championship's entries and results read once for all races), against the
// raw read of the championship's entries and results. The heap held by the
// finish line (finishers and the lists' rows) and by the window, per 1,000
// entries, is printed beside the heap of the entries themselves. A second
// argument sets the championship's entries (8,000).
#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aResultats.h"
#include "core/uDatamatrixClass.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "demo/uDemoSports.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsHooks.h"
#include "sports/cross/fCross.h"
#include "sports/cross/frCross.h"
#include "sports/cross/rules/rgCrossRules.h"
#include "sports/cross/rules/uCrossDemo.h"
#include "sports/cross/uExportResultatsCross.h"

#include "BenchInscriptionsRaw.h"
#include "BenchSupport.h"
#include "sports/cross/rules/uCrossResultatCodes.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// The bytes the allocator hands out now.
double tasOctets()
{
    return double(mallinfo2().uordblks);
}

double moPourMille(double octets, int inscriptions)
{
    return octets / 1048576.0 * 1000.0 / std::max(1, inscriptions);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int nbArrivees = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;

    TBenchDatabase bench;
    rDemoOptions options;
    demoOptions<rCrossDemoOptions>(options).inscriptions = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 8000;
    registerCrossDemo(demoSports());
    buildDemoDatabase(options);
    const rDemoDatabase &demo = demoDatabase();
    igUtilisateur.loadSportIds();
    igCurrentChampionnat.setSelectedChampionnat(DEMO_CROSS_CHAMPIONNAT, demo.structureNumec);
    registerInscriptionsRules(sportHooks());
    registerCrossSportRules(sportHooks());

    const double tasAvantInscriptions = tasOctets();
    auto inscriptions = TInscriptions::createForCurrentChampionnat();
    const double tasInscriptions = tasOctets() - tasAvantInscriptions;
    auto finishers =
        TFinishers::createWithParams(demo.structureNumec, inscriptions.get(), EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
    // one list per race, as the finish-line window's tabs
    std::map<int, std::unique_ptr<TFrameCross>> frames;
    for (int i = 0; i < inscriptions->count(); ++i) {
        const rInscription &e = inscriptions->item(i)->data;
        auto &frame = frames[e.competition.id];
        if (!frame) {
            frame = std::make_unique<TFrameCross>(*finishers, false);
            frame->initWith(demo.structureNumec, DEMO_CROSS_CHAMPIONNAT, TDateTime(), e.epreuve.id,
                            e.competition.libelle, e.competition.id);
        }
    }

    // the runners' bibs, after the relays' members
    const int premier = std::min(demoOptions<rCrossDemoOptions>(options).relais,
                                 demoOptions<rCrossDemoOptions>(options).inscriptions / 4) *
                        4;
    const int nb = std::min(nbArrivees, demoOptions<rCrossDemoOptions>(options).inscriptions - premier);
    if (nb <= 0)
        return benchEchec("aucun coureur hors relais à faire arriver : donnez plus d'inscriptions");
    std::vector<double> durees;
    durees.reserve(size_t(nb));
    QElapsedTimer t;
    QElapsedTimer total;
    total.start();
    for (int k = 0; k < nb; ++k) {
        t.restart();
        const TInscription *e = finishers->inscriptionByDossard(demoCrossDossard(premier + k));
        TFrameCross *frame = e ? frames[e->data.competition.id].get() : nullptr;
        if (!frame || frame->addFinisher(e->data) != afs_Added || frame->arrivees.rows().back()->cross.rang <= 0) {
            std::printf("Arrivée %d refusée\n", k + 1);
            return 1;
        }
        durees.push_back(msSince(t));
    }
    const double totalArrivees = msSince(total);
    const double tasArrivee = tasOctets() - tasAvantInscriptions - tasInscriptions;

    // raw: the same rows (place, secondary place, arrival, state) in one prepared transaction
    const QString arrivee = QStringLiteral("20241120101500000");
    t.restart();
    {
        TSqlBatch batch(bench.db());
        for (int k = 0; k < nb; ++k) {
            const rInscription &e = finishers->inscriptionByDossard(demoCrossDossard(premier + k))->data;
            const auto put = [&](int code, const QString &v) {
                insertOrUpdateResultat(batch, e.eleve.numec_eleve, demo.structureNumec, e.competition.id, EMPTY_INT_ID,
                                       v, code);
            };
            put(TYPE_RESULTAT_CROSS_INT_RANG, QString::number(k + 1));
            put(TYPE_RESULTAT_CROSS_INT_RANG_SECONDAIRE, QStringLiteral("-9999"));
            put(TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE, arrivee);
            put(TYPE_RESULTAT_CROSS_INT_ETAT, QStringLiteral("0"));
        }
        batch.commit();
    }
    const double brut = msSince(t) / std::max(1, nb);

    std::sort(durees.begin(), durees.end());
    const double mediane = durees[durees.size() / 2];
    const double p99 = durees[std::min(durees.size() - 1, size_t(double(durees.size()) * 0.99))];
    std::printf("%d arrivées enregistrées une à une (%d inscriptions, %zu courses) en %.0f ms\n", nb,
                inscriptions->count(), frames.size(), totalArrivees);
    std::printf("Par arrivée : médiane %.2f ms, 99e centile %.2f ms (objectif <= 20 ms)\n", mediane, p99);
    std::printf("Écriture brute des mêmes lignes en une transaction : %.3f ms par arrivée ; rapports %.1f (médiane) "
                "et %.1f (99e centile)\n",
                brut, mediane / brut, p99 / brut);
    std::printf("Mémoire de la ligne d'arrivée (arrivants et lignes des listes) : %.2f Mo pour 1 000 inscriptions ; "
                "les inscriptions elles-mêmes : %.2f Mo pour 1 000 ; rapport %.2f\n",
                moPourMille(tasArrivee, inscriptions->count()), moPourMille(tasInscriptions, inscriptions->count()),
                tasArrivee / std::max(1.0, tasInscriptions));

    // the window on the same championship, its lists already holding those finishers
    std::vector<int> courses;
    for (const auto &[competition, frame] : frames)
        courses.push_back(competition);
    frames.clear();
    const double tasAvantFenetre = tasOctets();
    auto form = TFormBase::createForm<TFormCross>();
    // runners of every race come in turn: no question about the active tab
    form->cbPrevenir->setChecked(false);
    form->show();
    form->EditDossard->setFocus();
    QApplication::processEvents();
    const auto key = [&](int code, const QString &text) {
        QKeyEvent press(QEvent::KeyPress, code, code == Qt::Key_Shift ? Qt::ShiftModifier : Qt::NoModifier, text);
        QApplication::sendEvent(form->EditDossard, &press);
    };
    const int suivants = demoOptions<rCrossDemoOptions>(options).inscriptions - premier - nb;
    std::vector<double> saisies, scans;
    for (int k = 0; k < suivants; ++k) {
        const int dossard = demoCrossDossard(premier + nb + k);
        const bool scan = k % 2 == 1;
        t.restart();
        if (scan) {
            key(Qt::Key_Shift, QString());
            for (QChar c : EncodeDossardBarCode(QString(), dossard))
                key(int(c.unicode()), QString(c));
        } else {
            form->EditDossard->setText(QString::number(dossard));
        }
        key(Qt::Key_Return, QStringLiteral("\r"));
        const TFrameCross *frame = form->activeFrame();
        if (!frame || frame->arrivees.rows().empty() ||
            form->lblMessage->text() != QStringLiteral("Ajout du dossard %1 correctement éffectué").arg(dossard)) {
            std::printf("Arrivée %d refusée dans la fenêtre : %s\n", k + 1, qPrintable(form->lblMessage->text()));
            return 1;
        }
        (scan ? scans : saisies).push_back(msSince(t));
    }
    const auto centile = [](std::vector<double> &v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[std::min(v.size() - 1, size_t(double(v.size()) * 0.99))];
    };
    const double tasFenetre = tasOctets() - tasAvantFenetre;
    const double p99Saisie = centile(saisies), p99Scan = centile(scans);
    std::printf("Fenêtre (%d arrivants déjà, %d saisies au clavier, %zu scans) : 99e centile %.2f ms au clavier, "
                "%.2f ms au scan (objectif <= 20 ms) ; rapports %.1f et %.1f à l'écriture brute\n",
                form->getNombreTotalParticipants() - suivants, int(saisies.size()), scans.size(), p99Saisie, p99Scan,
                p99Saisie / brut, p99Scan / brut);
    std::printf("Mémoire de la fenêtre (ses inscriptions, arrivants et listes) : %.2f Mo pour 1 000 inscriptions, "
                "rapport %.2f aux inscriptions seules\n",
                moPourMille(tasFenetre, inscriptions->count()), tasFenetre / std::max(1.0, tasInscriptions));
    form.reset();

    // the upload texts of every race, against the raw read of the same entries and results
    const auto meilleur = [&t](const std::function<void()> &mesure) {
        double best = 1e300;
        for (int run = 0; run < 3; ++run) {
            t.restart();
            mesure();
            best = std::min(best, msSince(t));
        }
        return best;
    };
    TRawInscriptions raw;
    const double bestBrut =
        meilleur([&] { raw = rawReadInscriptions(bench.file(), demo.structureNumec, DEMO_CROSS_CHAMPIONNAT); });
    qsizetype taille = 0;
    const double bestTextes = meilleur([&] {
        taille = 0;
        const TExportResultatsEnvoi envoi;
        for (int competition : courses) {
            QString individuel, equipe;
            prepareResultatsCross(competition, individuel, equipe);
            taille += individuel.size() + equipe.size();
        }
    });
    std::printf("Textes d'envoi des %zu courses (%lld caractères) : %.0f ms ; lecture brute des %d inscriptions et %d "
                "résultats : %.0f ms ; rapport %.2f (objectif <= 2)\n",
                courses.size(), static_cast<long long>(taille), bestTextes, raw.inscriptions, raw.resultats, bestBrut,
                bestTextes / bestBrut);
    iAccessDB = nullptr;
    return 0;
}

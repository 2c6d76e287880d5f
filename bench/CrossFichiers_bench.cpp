// The cross-country files and team rankings (at 10,000 entries, or the count given): the chip-timing export of
// 10,000 entries (30 races, 200 relays) beside the same lines written plain,
// its import with places, times, 5 % bad lines and relays beside the same
// result rows written in one prepared transaction, and 10,000 finishers
// ranked into about 1,500 teams ("AUTO", "FORMEE_ET_AUTO") beside a plain
// sort of them.
#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aResultats.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "demo/uDemoSports.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "model/uInscriptions.h"
#include "sports/cross/rules/rgCrossDossardsPuces.h"
#include "sports/cross/rules/uCrossDemo.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/cross/rules/uFinishers.h"
#include "sports/cross/rules/uFinishersEquipes.h"

#include "BenchSupport.h"
#include "sports/cross/rules/uCrossResultatCodes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

namespace {

// The file as the timing system sends it back: places and times, every 20th line spoilt.
QByteArray retour(const QByteArray &exporte, int &nbMauvaises)
{
    QStringList lignes = QString::fromLatin1(exporte).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        // This split keeps empty fields, so positions hold; each line must have at least sixteen
        // fields, since f[15] is written below.
        QStringList f = lignes[i].split(QLatin1Char(';'));
        f[0] = QString::number(i);
        f[15] = QStringLiteral("%1'%2\"").arg(10 + i % 20).arg(i % 60, 2, 10, QLatin1Char('0'));
        // A wrong surname spoils the line while its bib stays: 10,000 lines give 500 bad ones. The
        // count is added to the caller's value, which must start at 0.
        if (i % 20 == 0) {
            f[5] = QStringLiteral("AUTRE");
            ++nbMauvaises;
        }
        lignes[i] = f.join(QLatin1Char(';'));
    }
    return lignes.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

// Times one ranking of the finishers into teams under the given mode (ms), then a plain sort of
// the same finishers (tri). Building the entries and the finishers stays outside both timings.
void equipes(int nbInscriptions, const QString &mode, double &ms, double &tri, int &nbEquipes)
{
    // 10 races of 1,000 runners, 150 associations, half of them in their association's formed team
    auto inscriptions = benchInscriptions(nbInscriptions, [&](rInscription &r, QRandomGenerator &random) {
        r.competition.id = 1 + r.identifiant % 10;
        const int as = int(random.bounded(150));
        r.eleve.association.numec = QStringLiteral("AS%1").arg(as);
        r.eleve.association.sigle = QStringLiteral("S%1").arg(as);
        // Even identifiers fall in races 1, 3, 5, 7 and 9, so those races hold the formed teams.
        // The even-numbered runners of association 42 all share team 100042, whichever of these
        // races they run.
        if (r.identifiant % 2 == 0) {
            r.equipe.id = 100000 + as;
            r.equipe.nom = QStringLiteral("Equipe %1").arg(r.equipe.id);
        }
        // Identifiers within one race are 10 apart, so this division gives them successive places
        // without ties: 23 runs in race 4 at place 3, and 33 in race 4 at place 4.
        crossOf(r).rang = 1 + r.identifiant / 10;
        crossOf(r).date_heure_arrivee = TDateTime::fromDate(QDate(2026, 11, 5));
    });
    // finishers gets a bare pointer to the entries, so inscriptions has to outlive it; declared
    // first, it is destroyed last.
    auto finishers = TFinishers::createWithParams(QStringLiteral("S1"), inscriptions.get(), EMPTY_INT_ID, EMPTY_INT_ID,
                                                  EMPTY_INT_ID);
    QElapsedTimer t;
    t.start();
    TFinishersEquipes e;
    e.initWith(*finishers, mode, 7, 4);
    ms = msSince(t);
    nbEquipes = int(e.equipes.size() + e.non_partantes.size());
    std::vector<const TFinisher *> l;
    for (const auto &f : finishers->list)
        l.push_back(f.get());
    t.restart();
    std::sort(l.begin(), l.end(), [](const TFinisher *a, const TFinisher *b) {
        // Race comes first, then state, place and student number, so with equal states place 9 of
        // race 3 precedes place 1 of race 4. The student number settles equal places.
        const rInscription &x = *a->data.inscription, &y = *b->data.inscription;
        return std::tuple(x.competition.id, crossOf(x).etat, crossOf(x).rang, x.eleve.numec_eleve) <
               std::tuple(y.competition.id, crossOf(y).etat, crossOf(y).rang, y.eleve.numec_eleve);
    });
    tri = msSince(t);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int nbInscriptions = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    TBenchDatabase bench;
    rDemoOptions options;
    demoOptions<rCrossDemoOptions>(options).inscriptions = nbInscriptions;
    registerCrossDemo(demoSports());
    buildDemoDatabase(options);
    const rDemoDatabase &demo = demoDatabase();
    igUtilisateur.loadSportIds();
    igCurrentChampionnat.setSelectedChampionnat(DEMO_CROSS_CHAMPIONNAT, demo.structureNumec);
    {
        // Gives every race a 10:00 start in the database. This comes before competitions is loaded
        // below, so that list reads the new starts.
        auto c = TCompetitions::CreateForChampionnat();
        for (int i = 0; i < c->list.count(); ++i)
            TCompetitions::setDateDebutBdd(demo.structureNumec, c->item(i)->data.identifiant,
                                           c->item(i)->data.epreuve.id,
                                           TDateTime::fromDateTime(QDateTime(QDate(2024, 11, 20), QTime(10, 0))));
    }
    auto inscriptions = TInscriptions::createForCurrentChampionnat();
    auto competitions = TCompetitions::CreateForChampionnat();

    QElapsedTimer t;
    t.start();
    const QByteArray exporte = dossardsPucesExportData(*inscriptions, *competitions);
    const double msExport = msSince(t);
    // plain: the same sixteen fields per entry, joined and encoded
    t.restart();
    QString brut;
    for (int i = 0; i < inscriptions->count(); ++i) {
        const rInscription &e = inscriptions->item(i)->data;
        // Counting from 0, the place is field 0, the surname field 5 and the last empty one field
        // 15, the three that retour() overwrites. No heading is written here, so the printed sizes
        // need not agree.
        brut += QStringList{QString::number(crossOf(e).rang),
                            e.competition.libelle,
                            QString::number(e.competition.id),
                            QString::number(e.epreuve.id),
                            QString::number(e.common.dossard),
                            e.eleve.nom,
                            e.eleve.prenom,
                            QString(),
                            e.eleve.genre.libelle_court,
                            QString(),
                            e.eleve.association.sigle,
                            e.eleve.association.nom,
                            e.eleve.association.ville,
                            e.equipe.nom,
                            e.relais.nom,
                            QString()}
                    .join(QLatin1Char(';')) +
                QStringLiteral("\r\n");
    }
    const QByteArray brutOctets = brut.toLatin1();
    const double msBrutExport = msSince(t);

    int nbMauvaises = 0;
    const QByteArray fichier = retour(exporte, nbMauvaises);
    t.restart();
    // The import must come before the raw write, which takes its places from the same inscriptions
    // object.
    const QStringList feedback = dossardsPucesImportData(fichier, *inscriptions, *competitions);
    const double msImport = msSince(t);
    const qsizetype nbErreurs = feedback.filter(QStringLiteral("[ERROR]")).size();
    const qsizetype nbMaj = feedback.filter(QStringLiteral("-> maj")).size();
    // raw: the rows written, three per entry updated, in one prepared transaction
    t.restart();
    {
        TSqlBatch batch(bench.db());
        for (int i = 0; i < inscriptions->count(); ++i) {
            const rInscription &e = inscriptions->item(i)->data;
            // An entry with no place and state 0 has no result to write; one without a place but
            // with another state still goes in.
            if (crossOf(e).rang <= 0 && crossOf(e).etat == 0)
                continue;
            const auto put = [&](int code, const QString &v) {
                insertOrUpdateResultat(batch, e.eleve.numec_eleve, e.structure.numec, e.competition.id, EMPTY_INT_ID, v,
                                       code);
            };
            put(TYPE_RESULTAT_CROSS_INT_RANG, QString::number(crossOf(e).rang));
            // Time and state are the same for every entry, so the raw rows match the import's in
            // kind, not in value; 9,000 entries make 27,000 writes.
            put(TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE, QStringLiteral("20241120101234000"));
            put(TYPE_RESULTAT_CROSS_INT_ETAT, QStringLiteral("0"));
        }
        batch.commit();
    }
    const double msBrutImport = msSince(t);

    double msAuto = 0, triAuto = 0, msMixte = 0, triMixte = 0;
    int nbAuto = 0, nbMixte = 0;
    equipes(nbInscriptions, CROSS_EQUIPE_AUTO, msAuto, triAuto, nbAuto);
    equipes(nbInscriptions, CROSS_EQUIPE_FORMEE_ET_AUTO, msMixte, triMixte, nbMixte);

    // The floor of 0.001 ms keeps the ratio finite when the plain timing comes out as 0.
    std::printf("Export des dossards pucés : %d inscriptions, %lld octets en %.0f ms (objectif < 2 s) ; "
                "mêmes champs écrits bruts (%lld octets) %.1f ms, rapport %.1f\n",
                inscriptions->count(), qlonglong(exporte.size()), msExport, qlonglong(brutOctets.size()), msBrutExport,
                msExport / std::max(0.001, msBrutExport));
    // One line feed is taken off for the heading, so 10,001 line ends print as 10,000 lines.
    std::printf("Import : %lld lignes dont %d mauvaises (%lld erreurs avec les inscriptions sans dossard, %lld mises à "
                "jour avec les relais) en %.0f ms "
                "(objectif < 5 s) ; écriture préparée brute des mêmes lignes %.0f ms, rapport %.1f\n",
                qlonglong(fichier.count('\n') - 1), nbMauvaises, qlonglong(nbErreurs), qlonglong(nbMaj), msImport,
                msBrutImport, msImport / std::max(0.001, msBrutImport));
    std::printf("Équipes de %d arrivants : AUTO %d équipes en %.1f ms, FORMEE_ET_AUTO %d équipes en %.1f ms "
                "(objectif < 100 ms) ; tri simple %.1f ms, rapports %.1f et %.1f\n",
                nbInscriptions, nbAuto, msAuto, nbMixte, msMixte, triAuto, msAuto / std::max(0.001, triAuto),
                msMixte / std::max(0.001, triMixte));
    // Runs while bench and its database still exist; the locals are destroyed only after the
    // return.
    iAccessDB = nullptr;
    return 0;
}

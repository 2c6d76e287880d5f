// Every points table the program ships, the demonstration ones included, read as the program reads it: in each
// column, a better mark never earns fewer points (a time is shorter or equal on a row of more points, a height or
// a distance greater or equal), and every time is a real one (seconds and hundredths below 60 and 100). A column
// interpolated as plain numbers over minutes-seconds codes breaks both.

#include "rules/uTablesFichier.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace {

// The columns of a table that hold times, by the table's identifier.
using TColonnesTemps = std::function<QList<int>(const QString &identifiant)>;

QList<int> premieres(int n)
{
    QList<int> out;
    for (int c = 0; c < n; ++c)
        out << c;
    return out;
}

// Outdoor athletics: the runs and the relays of each category's columns (Ressources/AthlePleinAir/LISEZMOI.txt).
QList<int> tempsPleinAir(const QString &identifiant)
{
    if (identifiant == QLatin1String("BF") || identifiant == QLatin1String("BG"))
        return {0, 1, 2, 11, 12};
    if (identifiant == QLatin1String("MF") || identifiant == QLatin1String("MG"))
        return {0, 1, 2, 3, 4, 5, 6, 15, 16};
    return {0, 1, 2, 3, 4, 5, 14, 15}; // CJF, CJG
}

QString ressource(const QString &chemin)
{
    return QDir(testSourceDir()).filePath(QStringLiteral("../Ressources/") + chemin);
}

// Hundredths of a second of a minutes-seconds-hundredths code, whatever its digits.
int centiemes(int code)
{
    return (code / 10000) * 6000 + ((code / 100) % 100) * 100 + code % 100;
}

// The faults of one file, one line each ("identifier column points (mark) : fault").
QStringList faults(const QString &fichier, const QStringList &champs, const TColonnesTemps &temps)
{
    QStringList out;
    const TTablesTexte lu = lireTablesFichier(fichier, champs, QStringLiteral("test"));
    if (!lu.erreur.isEmpty() || lu.tables.isEmpty())
        return {QStringLiteral("illisible : ") + lu.erreur};
    for (const TTableTexte &t : lu.tables) {
        const QString id = t.champ(QStringLiteral("identifiant"));
        const QList<int> colonnesTemps = temps(id);
        const int nbColonnes = t.lignes.isEmpty() ? 0 : int(t.lignes.front().temps.size());
        for (int c = 0; c < nbColonnes; ++c) {
            const bool estTemps = colonnesTemps.contains(c);
            int precedente = 0, pointsPrecedents = 0;
            for (const TTableTexte::TLigne &l : t.lignes) {
                const int v = l.temps.value(c).toInt();
                if (v <= 0)
                    continue; // an empty cell gives no points
                const QString ou =
                    QStringLiteral("%1 colonne %2, %3 points (%4)").arg(id).arg(c + 1).arg(l.points).arg(v);
                if (estTemps && (v / 100) % 100 >= 60)
                    out << ou + QStringLiteral(" : pas un temps");
                // a time compared as the time the program reads in it
                if (precedente > 0 && (estTemps ? centiemes(v) < centiemes(precedente) : v > precedente))
                    out << ou + QStringLiteral(" : meilleure que la ligne à %1 points (%2)")
                                    .arg(pointsPrecedents)
                                    .arg(precedente);
                precedente = v;
                pointsPrecedents = l.points;
            }
        }
    }
    return out;
}

TEST(PointsTablesTest, ABetterMarkNeverEarnsFewerPoints)
{
    const QStringList natation = {
        QStringLiteral("libelle"),     QStringLiteral("genre"),       QStringLiteral("values"),
        QStringLiteral("identifiant"), QStringLiteral("secondaires"), QStringLiteral("ordre"),
        QStringLiteral("relais"),      QStringLiteral("print_order"), QStringLiteral("short_lib")};
    const QStringList athle = {QStringLiteral("libelle"), QStringLiteral("values"), QStringLiteral("identifiant"),
                               QStringLiteral("print_order")};
    const auto toutes = [](const QString &) { return premieres(99); };
    const struct {
        const char *fichier;
        const QStringList *champs;
        TColonnesTemps temps;
    } fichiers[] = {
        {"Natation/cotations_natation_criterium.txt", &natation, toutes},
        {"Natation/cotations_natation_elite.txt", &natation, toutes},
        {"Natation/cotations_natation_promotionnel.txt", &natation, toutes},
        {"AthlePleinAir/cotations_athle_plein_air.txt", &athle, tempsPleinAir},
        {"AthlePleinAir/cotations_athle_plein_air_demo.txt", &athle, tempsPleinAir},
        // 50 m, 50 m hurdles, 60 m, 60 m hurdles, 200 m, 1000 m
        {"AthleIndoor/cotations_athle_indoor.txt", &athle, [](const QString &) { return premieres(6); }},
        // 50 m, 50 m hurdles, 1000 m
        {"AthleIndoor/cotations_athle_indoor_triathlon.txt", &athle, [](const QString &) { return premieres(3); }},
        {"AthleIndoor/cotations_athle_indoor_triathlon_demo.txt", &athle, [](const QString &) { return premieres(3); }},
    };
    // the Critérium's "Cadettes 2 - Filles" 200 m freestyle last row is kept as received (its file says so); its
    // other tables hold 43280 there
    const QString telQueRecu =
        QStringLiteral("CF2 colonne 6, 1 points (4328) : meilleure que la ligne à 100 points (20600)");
    for (const auto &f : fichiers) {
        SCOPED_TRACE(f.fichier);
        const QString chemin = ressource(QString::fromUtf8(f.fichier));
        ASSERT_TRUE(QFileInfo::exists(chemin));
        QStringList found = faults(chemin, *f.champs, f.temps);
        found.removeAll(telQueRecu);
        EXPECT_TRUE(found.isEmpty()) << found.mid(0, 12).join(QLatin1Char('\n')).toStdString();
    }
}

// The check finds a column interpolated over minutes-seconds codes as plain numbers: "29808" is no time, and read
// as 3'38"08 it is worse than the 3'01"97 of the row of fewer points.
TEST(PointsTablesTest, ATimeInterpolatedAsAPlainNumberIsFound)
{
    const QString fichier = QDir(testDataFolder()).filePath(QStringLiteral("table_faute.txt"));
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[table]\nlibelle=Benjamines\nvalues=BF\nidentifiant=BF\n"
            "50:25924\n40:29808\n39:30197\n2:53785\n");
    f.close();
    const QStringList found =
        faults(fichier, {QStringLiteral("libelle"), QStringLiteral("values"), QStringLiteral("identifiant")},
               [](const QString &) { return QList<int>{0}; });
    EXPECT_TRUE(found.contains(QStringLiteral("BF colonne 1, 40 points (29808) : pas un temps")))
        << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(
        found.contains(QStringLiteral("BF colonne 1, 39 points (30197) : meilleure que la ligne à 40 points (29808)")))
        << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace

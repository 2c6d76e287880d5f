/*
 * Turns points tables kept as text into structures, and refuses them whole when anything in them
 * is wrong. lireTablesFichier reads and decodes the file, then walks its lines, each one adding to
 * the table opened last. Its failures leave through refusTablesFichier, which builds a fresh
 * result, so tables already parsed are dropped with the local one. valeursTableStore applies the
 * same all-or-nothing rule to a list of integers from the database, with nullopt as its refusal.
 */
#include "rules/uTablesFichier.h"

#include "core/uDebugLog.h"
#include "core/uFileTools.h"

#include <QFile>
#include <QStringDecoder>
#include <QtDebug>

TTablesTexte refusTablesFichier(const QString &sFichier, const QString &sTitre, const QString &raison)
{
    TTablesTexte t;
    // The three texts go in with a single arg call, so a "%1" inside a file name or a reason is
    // not taken for a placeholder.
    t.erreur = QStringLiteral("%1 : le fichier \"%2\" n'est pas utilisable (%3) ; ses cotations valent 1 point")
                   .arg(sTitre, sFichier, raison);
    addDebugMemoLog(t.erreur);
    qWarning().noquote() << t.erreur;
    return t;
}

TTablesTexte lireTablesFichier(const QString &sFichier, const QStringList &champsConnus, const QString &sTitre)
{
    // a sport's tables fill a few tens of kilobytes
    QByteArray data;
    QString readError;
    if (!QFile::exists(sFichier))
        return refusTablesFichier(sFichier, sTitre, QStringLiteral("fichier absent ou illisible"));
    if (!readOutsideFile(sFichier, 4 * 1024 * 1024, &data, &readError))
        return refusTablesFichier(sFichier, sTitre, readError);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(data);
    // The error state is known only once the conversion to QString above has run the decoder, so
    // this test must stay after it.
    if (decoder.hasError())
        return refusTablesFichier(sFichier, sTitre, QStringLiteral("texte qui n'est pas en UTF-8"));

    TTablesTexte result;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Trimming also removes the "\r" of files with Windows line ends, which would otherwise
        // make "[table]" fail the exact comparison below.
        const QString line = lines.at(i).trimmed();
        const auto error = [&](const QString &what) {
            return refusTablesFichier(sFichier, sTitre, QStringLiteral("ligne %1 : %2").arg(i + 1).arg(what));
        };
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line == QLatin1String("[table]")) {
            result.tables.append(TTableTexte());
            continue;
        }
        if (result.tables.isEmpty())
            return error(QStringLiteral("« [table] » attendu"));
        TTableTexte &table = result.tables.last();
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const qsizetype equal = line.indexOf(QLatin1Char('='));
        // The separator that comes first decides: "nom = a:b" is a field, "12 : x=y" a row of
        // points.
        if (equal > 0 && (colon < 0 || equal < colon)) {
            const QString nom = line.left(equal).trimmed();
            if (!champsConnus.contains(nom))
                return error(QStringLiteral("champ inconnu « %1 »").arg(nom));
            // A field given twice in one table keeps its last value.
            table.champs.insert(nom, line.mid(equal + 1).trimmed());
            continue;
        }
        if (colon <= 0)
            return error(QStringLiteral("ni champ, ni ligne de points"));
        bool ok = false;
        const int points = line.left(colon).trimmed().toInt(&ok);
        if (!ok || points < 1 || points > 100)
            return error(QStringLiteral("des points entre 1 et 100 sont attendus"));
        // Strictly decreasing within one table: 12 then 12 is refused, while a new [table] may
        // start again at 100.
        if (!table.lignes.isEmpty() && points >= table.lignes.last().points)
            return error(QStringLiteral("les points doivent décroître d'une ligne à l'autre"));
        table.lignes.append(TTableTexte::TLigne{points, line.mid(colon + 1).split(QLatin1Char(';'))});
    }
    // A file with only blank lines and comments ends here too, with no table and an empty erreur.
    return result;
}

std::optional<std::vector<int>> valeursTableStore(const QString &sIdentifiant, const QString &sValeurs, int nLignes,
                                                  const QString &sTitre)
{
    const QStringList valeurs = sValeurs.split(QLatin1Char(';'));
    std::vector<int> lues;
    for (const QString &v : valeurs) {
        bool ok = false;
        const int n = v.trimmed().toInt(&ok);
        if (!ok)
            break; // the last value too: a table with a hole is no table
        lues.push_back(n);
    }
    // Both tests count: "10;x;30" for 3 rows stops after one integer, and "10;20" is complete but
    // too short. An empty text splits into one empty piece, which is not an integer, so it is
    // refused as well.
    if (lues.size() == size_t(valeurs.size()) && valeurs.size() == nLignes)
        return lues;
    const QString line = sTitre + QStringLiteral(" : la table « %1 » de la base n'est pas utilisable (%2 valeurs, "
                                                 "%3 entiers attendus) ; les cotations livrées restent en vigueur")
                                      .arg(sIdentifiant)
                                      .arg(valeurs.size())
                                      .arg(nLignes);
    addDebugMemoLog(line);
    qWarning().noquote() << line;
    return std::nullopt;
}

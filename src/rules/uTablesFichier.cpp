#include "rules/uTablesFichier.h"

#include "core/uDebugLog.h"

#include <QFile>
#include <QStringDecoder>
#include <QtDebug>

TTablesTexte refusTablesFichier(const QString &sFichier, const QString &sTitre, const QString &raison)
{
    TTablesTexte t;
    t.erreur = QStringLiteral("%1 : le fichier \"%2\" n'est pas utilisable (%3) ; ses cotations valent 1 point")
                   .arg(sTitre, sFichier, raison);
    addDebugMemoLog(t.erreur);
    qWarning().noquote() << t.erreur;
    return t;
}

TTablesTexte lireTablesFichier(const QString &sFichier, const QStringList &champsConnus, const QString &sTitre)
{
    QFile file(sFichier);
    if (!file.open(QIODevice::ReadOnly))
        return refusTablesFichier(sFichier, sTitre, QStringLiteral("fichier absent ou illisible"));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(file.readAll());
    if (decoder.hasError())
        return refusTablesFichier(sFichier, sTitre, QStringLiteral("texte qui n'est pas en UTF-8"));

    TTablesTexte result;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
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
        if (equal > 0 && (colon < 0 || equal < colon)) {
            const QString nom = line.left(equal).trimmed();
            if (!champsConnus.contains(nom))
                return error(QStringLiteral("champ inconnu « %1 »").arg(nom));
            table.champs.insert(nom, line.mid(equal + 1).trimmed());
            continue;
        }
        if (colon <= 0)
            return error(QStringLiteral("ni champ, ni ligne de points"));
        bool ok = false;
        const int points = line.left(colon).trimmed().toInt(&ok);
        if (!ok || points < 1 || points > 100)
            return error(QStringLiteral("des points entre 1 et 100 sont attendus"));
        if (!table.lignes.isEmpty() && points >= table.lignes.last().points)
            return error(QStringLiteral("les points doivent décroître d'une ligne à l'autre"));
        table.lignes.append(TTableTexte::TLigne{points, line.mid(colon + 1).split(QLatin1Char(';'))});
    }
    return result;
}

/*
 * Reads a semicolon-separated file of records and qualifying marks into the parameters of the
 * current championship, and writes a file of the same form from the values in force. Both
 * directions take their columns from RecordsOnly() and getDefaultHeader(), and splitLine() undoes
 * the quoting of csvField(), so a template can be filled in and read back. loadAndImport() and
 * exportEmptyFile() put the dialogs and the handling of exceptions around import() and
 * writeTemplate(), which need only a file name. Values are stored under igCurrentChampionnat,
 * which has to be set before an import.
 */
#include "exchange/cCompetitionImport.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aSatellite.h"
#include "core/uDialogService.h"
#include "core/uFileTools.h"
#include "core/uTools.h"
#include "exchange/uFileChoice.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "platform/TIniFile.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uKindImpressions.h"

#include <QFile>
#include <QMap>

#include <algorithm>

namespace {

const QString kFiltre = QStringLiteral("Fichier d'import (*.csv)");

// A whole number of 0 or more, as the results store encodes performances.
bool isValeurCorrecte(const QString &value)
{
    // std::all_of is true for an empty range, so without this test an empty column would pass as a
    // number.
    if (value.isEmpty())
        return false;
    // Compares with '0' to '9' instead of calling isDigit(), which also takes the digits of other
    // scripts. "0" and "1250" pass; "-5", "12.5" and "1 000" do not.
    return std::all_of(value.begin(), value.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// A name holding the separator or a quote is quoted, so that the import reads it back whole.
QString csvField(const QString &value)
{
    // Most names need no quotes and go out unchanged; a name such as Relais "A";B becomes "Relais
    // ""A"";B".
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('"')))
        return value;
    return QLatin1Char('"') + QString(value).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

// Decides the shape of the file: the header, the number of fields import() expects and the columns
// writeTemplate() adds. A file made under one setting is refused by the header test under the
// other.
bool TCompetitionImport::RecordsOnly()
{
    return currentKindImpressions().importRecordsSeuls;
}

// Serves as the first line of the template and as the exact text import() compares with, so a
// change of one character here makes files already handed out unreadable.
QString TCompetitionImport::getDefaultHeader()
{
    return RecordsOnly() ? QStringLiteral("Compétition;Epreuve;Valeur du record")
                         : QStringLiteral("Compétition;Epreuve;Valeur du record;Minima territoire;Susceptible "
                                          "national;Minima national");
}

QStringList TCompetitionImport::splitLine(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Looks one character ahead: two quotes in a row stand for one in the field and
                // the second is skipped, while a lone quote ends the quoted part.
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // No separator follows the last field, so it is added here. An empty line therefore gives one
    // empty field, and "a;" gives two.
    fields << field;
    return fields;
}

// Runs in stages: the file is read and its header checked before the batch is opened, so those two
// failures write nothing. After that each row is split, matched to a competition and event,
// checked in full and only then stored.
bool TCompetitionImport::import(const QString &fileName, QStringList &feedback)
{
    const bool bRecordsOnly = RecordsOnly();
    const auto competitions = TCompetitions::CreateForChampionnat();
    feedback << QStringLiteral("Championnat : ") + igCurrentChampionnat.data.titre
             << (bRecordsOnly ? QStringLiteral("   - Gestion des Records UNIQUEMENT")
                              : QStringLiteral("   - Gestion des Records et Minimas"))
             << QStringLiteral(" ") << QStringLiteral("Récupération des compétitions du championnat")
             << QStringLiteral("   - Le championnat contient ") + QString::number(competitions->list.count()) +
                    QStringLiteral(" compétitions/épreuves")
             << QStringLiteral(" ") << QStringLiteral("Fichier d'import : ") + fileName << QStringLiteral(" ");

    // a line per competition and event: a megabyte is far more than any championship holds
    QByteArray data;
    QString readError;
    if (!readOutsideFile(fileName, 1024 * 1024, &data, &readError)) {
        feedback << QStringLiteral("ERREUR : ") + readError << QStringLiteral(" ");
        return false;
    }
    // The bytes are decoded as Windows-1252 before any comparison. A file saved as UTF-8 fails on
    // the accents of the header. Lines are cut before quotes are looked at, so a quoted field
    // cannot run over a line break.
    QStringList lines = fromWindows1252(data).split(QLatin1Char('\n'));
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    // the line break that ends the last row opens no further row
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();

    const QString header = getDefaultHeader();
    // split() gives at least one element even for an empty file, so first() is valid here and an
    // empty file ends as a header error.
    if (lines.first() != header) {
        feedback << QStringLiteral("ERREUR : En-têtes de colonne incorrectes")
                 << QStringLiteral("    Attendu : ") + header << QStringLiteral("    Lu      : ") + lines.first()
                 << QStringLiteral(" ");
        return false;
    }
    // Competition and event come first, then one value or four. Value column k goes with kKeys[k -
    // 2] and kLabels[k - 2]: column 2 is the record, column 5 the national mark. The header, this
    // count and both arrays must change together.
    const int nFields = bRecordsOnly ? 3 : 6;
    static const QString kKeys[] = {QStringLiteral("RECORDS_VALUE"), QStringLiteral("MINIMA_TERRITOIRE"),
                                    QStringLiteral("MINIMA_SUCEPTIBLE_NATIONAL"), QStringLiteral("MINIMA_NATIONAL")};
    static const QString kLabels[] = {QStringLiteral("    Record : "), QStringLiteral("    Minima territoire : "),
                                      QStringLiteral("    Minima suceptible national : "),
                                      QStringLiteral("    Minima national : ")};
    bool ok = true;
    TSqlBatch batch(connectedDB());
    // Row 0 is the header, so the number reported is that of the data row: 1 is the line just
    // below the header.
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        const QStringList f = splitLine(line);
        // A wrong number of fields stops the reading, unlike a wrong value, which drops only its
        // own row. A blank line in the middle of the file has one field and stops it too.
        if (f.size() != nFields) {
            feedback << QStringLiteral("ERREUR : Ligne incorrecte (manque des données)")
                     << QStringLiteral("    Lu    : ") + line << QStringLiteral("    Ligne : ") + QString::number(n)
                     << QStringLiteral(" ");
            ok = false;
            break;
        }
        const TCompetition *pair = nullptr;
        // Both names must match exactly, case included. The loop runs to the end, so the last
        // match is the one kept.
        for (int i = 0; i < competitions->list.count(); ++i) {
            const TCompetition *c = competitions->item(i);
            if (c->data.libelle == f.at(0) && c->data.epreuve.value == f.at(1))
                pair = c;
        }
        if (!pair) {
            feedback << QStringLiteral("Compétition/Epreuve : ") + f.at(0) + QLatin1Char('/') + f.at(1)
                     << QStringLiteral("    ERREUR : Compétition/Epreuve inconnue dans le championnat !!")
                     << QStringLiteral("    Lu     : ") + line << QStringLiteral("    Ligne  : ") + QString::number(n)
                     << QStringLiteral(" ");
            continue;
        }
        feedback << QStringLiteral("Compétition/Epreuve : ") + pair->data.libelle + QLatin1Char('/') +
                        pair->data.epreuve.value;
        // a line with one wrong value is left out whole
        bool lineOk = true;
        // Every value is checked before the first is stored, and each wrong one gets its own
        // report line.
        for (int k = 2; k < nFields; ++k)
            if (!isValeurCorrecte(f.at(k))) {
                feedback << QStringLiteral("    ERREUR : Valeur incorrecte : ") + f.at(k);
                lineOk = false;
            }
        if (!lineOk) {
            feedback << QStringLiteral("    Ligne  : ") + QString::number(n) << QStringLiteral(" ");
            ok = false;
            continue;
        }
        for (int k = 2; k < nFields; ++k) {
            feedback << kLabels[k - 2] + f.at(k);
            setCompetitionParametre(batch, igCurrentChampionnat.data.structure.numec, pair->data.identifiant,
                                    pair->data.epreuve.id, kKeys[k - 2], f.at(k));
        }
        feedback << QStringLiteral(" ");
    }
    // Reached after a break as well, which is why the rows accepted before a faulty one are kept.
    // An exception leaves the function before this point.
    batch.commit();
    return ok;
}

// The report is shown whatever happens: import() appends to it as it goes, so after an exception
// the lines gathered so far appear above the error.
bool TCompetitionImport::loadAndImport()
{
    QStringList feedback;
    bool ok = false;
    const QString fileName = chooseOpenFile(QStringLiteral("Import des minimas et records"), kFiltre);
    if (fileName.isEmpty()) {
        feedback << QStringLiteral("Aucun fichier sélectionné, l'import ne peut pas s'effectuer !");
    } else {
        try {
            ok = import(fileName, feedback);
        } catch (const std::exception &e) {
            feedback << QStringLiteral("ERREUR : ") + sqlErrorText(e);
            ok = false;
        }
    }
    displayFeedbacks(QStringLiteral("IMP"), &feedback);
    return ok;
}

// Lists each competition and event with its present values, in sorted order, and saves the text in
// the encoding import() decodes.
bool TCompetitionImport::writeTemplate(const QString &fileName, QString *error, QString *written)
{
    QString name = fileName;
    // The test ignores case: "marks.CSV" is kept and "marks" becomes "marks.csv". The caller
    // learns the final name through written.
    if (!name.toLower().endsWith(QLatin1String(".csv")))
        name += QStringLiteral(".csv");
    const bool bRecordsOnly = RecordsOnly();
    const auto competitions = TCompetitions::CreateForChampionnat();
    // The map does the sorting: iteration follows the lower-cased key made of the competition's
    // sort text, then the event's. When two entries give the same key, the first one is written.
    QMap<QString, const TCompetition *> sorted;
    for (int i = 0; i < competitions->list.count(); ++i) {
        const TCompetition *c = competitions->item(i);
        const QString key =
            (getSortCompetitionString(c->data.libelle) + getSortEpreuveString(c->data.epreuve.value)).toLower();
        if (!sorted.contains(key))
            sorted.insert(key, c);
    }
    TEpreuvesParametres parametres;
    parametres.initialiseCurrentChampionnat();
    QString text = getDefaultHeader() + QStringLiteral("\r\n");
    for (const TCompetition *c : std::as_const(sorted)) {
        const recEpreuvesParametresCompetitionValues &v =
            parametres.getCompetition(c->data.identifiant, c->data.epreuve.id)->parametres;
        text += csvField(c->data.libelle) + QLatin1Char(';') + csvField(c->data.epreuve.value) + QLatin1Char(';') +
                QString::number(v.records.value);
        if (!bRecordsOnly)
            text += QLatin1Char(';') + QString::number(v.minima.territoire) + QLatin1Char(';') +
                    QString::number(v.minima.susceptible_national) + QLatin1Char(';') +
                    QString::number(v.minima.national);
        text += QStringLiteral("\r\n");
    }
    if (!saveFile(name, toWindows1252(text), error))
        return false;
    if (written)
        *written = name;
    return true;
}

bool TCompetitionImport::generateEmptyFile()
{
    exportEmptyFile();
    return true;
}

// A cancelled dialog returns false without a message. A failed save and an exception from the
// database reads both end in an error box.
bool TCompetitionImport::exportEmptyFile()
{
    const QString fileName = chooseSaveFile(QStringLiteral("Fichier modèle des minimas et records"),
                                            QStringLiteral("minimas_records.csv"), kFiltre);
    if (fileName.isEmpty())
        return false;
    QString error;
    try {
        if (writeTemplate(fileName, &error))
            return true;
        MessageDlg(QStringLiteral("Le fichier modèle ne peut pas être écrit : ") + error, mtError, {mbOK});
    } catch (const std::exception &e) {
        MessageDlg(QStringLiteral("Le fichier modèle ne peut pas être écrit : ") + sqlErrorText(e), mtError, {mbOK});
    }
    return false;
}

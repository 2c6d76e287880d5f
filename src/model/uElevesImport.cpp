#include "model/uElevesImport.h"

#include "core/DataModSGBD.h"
#include "core/aEleves.h"
#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uExternalText.h"
#include "core/uTools.h"
#include "platform/TIniFile.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <memory>
#include <utility>

namespace {

const QString kSeparateur = QString(53, QLatin1Char('-'));
constexpr int kProgressLines = 50;

QString quoted(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString field(const QStringList &fields, int column)
{
    return column >= 0 && column < fields.size() ? fields.at(column) : QString();
}

// The key of a student as the database compares him: trimmed names, the date.
QString eleveKey(const QString &nom, const QString &prenom, const QDate &naissance)
{
    return DelphiTrim(nom) + QChar(0x1F) + DelphiTrim(prenom) + QChar(0x1F) + naissance.toString(Qt::ISODate);
}

} // namespace

// What the lines need from the database, read once, and the statements of
// the one transaction, prepared on first use.
struct TElevesImport::TContext {
    QHash<QString, QString> etablissementParRne; // stored code -> numec
    QHash<QString, QString> associationParSigle; // trimmed acronym -> numec
    QHash<QString, int> genreParLibelleCourt;
    QHash<QString, int> categorieParLibelle; // trimmed label -> id
    QHash<QString, QString> eleveParCle;
    QSet<QString> numecs;
    QSet<QString> elevesAvecLicence;

    std::unique_ptr<fb::TFbTransaction> tr;
    QHash<QString, std::shared_ptr<fb::TFbStatement>> statements;

    void load();
    // Runs a write; a database error is shown under the name of the writer
    // the user knows and answers false: the import goes on.
    bool write(const QString &functionName, const QString &sql, const SqlParams &params, QVariant *returned = nullptr);
};

void TElevesImport::TContext::load()
{
    auto ds = iAccessDB->getQueryDataset(QStringLiteral("SELECT NUMEC_ETABLISSEMENT, CODE_RNE FROM ETABLISSEMENTS"));
    for (const QVariantList &row : ds->rows())
        etablissementParRne.insert(row.at(1).toString(), row.at(0).toString());
    ds = iAccessDB->getQueryDataset(QStringLiteral("SELECT NUMEC_ASSOCIATION, SIGLE FROM ASSOCIATIONS"));
    for (const QVariantList &row : ds->rows())
        associationParSigle.insert(DelphiTrim(row.at(1).toString()), row.at(0).toString());
    ds = iAccessDB->getQueryDataset(QStringLiteral("SELECT ID, LIBELLE_COURT FROM GENRES"));
    for (const QVariantList &row : ds->rows())
        genreParLibelleCourt.insert(DelphiTrim(row.at(1).toString()), row.at(0).toInt());
    ds = iAccessDB->getQueryDataset(QStringLiteral("SELECT ID, LIBELLE FROM CATEGORIES"));
    for (const QVariantList &row : ds->rows())
        categorieParLibelle.insert(DelphiTrim(row.at(1).toString()), row.at(0).toInt());
    ds = iAccessDB->getQueryDataset(
        QStringLiteral("SELECT NUMEC_ELEVE, NOM, PRENOM, DATE_NAISSANCE, FK_LICENCES_ID FROM ELEVES"));
    numecs.reserve(ds->recordCount());
    eleveParCle.reserve(ds->recordCount());
    for (const QVariantList &row : ds->rows()) {
        const QString numec = row.at(0).toString();
        numecs.insert(numec);
        eleveParCle.insert(eleveKey(row.at(1).toString(), row.at(2).toString(), row.at(3).toDate()), numec);
        if (row.at(4).toInt() > 0)
            elevesAvecLicence.insert(numec);
    }
}

bool TElevesImport::TContext::write(const QString &functionName, const QString &sql, const SqlParams &params,
                                    QVariant *returned)
{
    try {
        std::shared_ptr<fb::TFbStatement> &st = statements[sql];
        if (!st)
            st = std::make_shared<fb::TFbStatement>(*tr, sql);
        st->execute(params);
        if (returned)
            *returned = st->value(0);
        return true;
    } catch (const std::exception &e) {
        showSqlError(functionName, e);
        return false;
    }
}

// ---------------------------------------------------------------- text

QString TElevesImport::decodeFile(const QByteArray &data)
{
    return decodeWindowsText(data);
}

int TElevesImport::findColumn(const QStringList &header, const QString &key)
{
    const QString token = cleanStringToToken(key);
    for (int i = 0; i < header.size(); ++i)
        if (cleanStringToToken(header.at(i)).contains(token))
            return i;
    return -1;
}

rElevesImportColumns TElevesImport::findColumns(const QStringList &header)
{
    rElevesImportColumns c;
    c.nom = findColumn(header, QStringLiteral("Nom"));
    c.prenom = findColumn(header, QStringLiteral("Prénom"));
    c.codeRne = findColumn(header, QStringLiteral("Code RNE"));
    c.sigleAs = findColumn(header, QStringLiteral("SIGLE AS"));
    c.dateNaissance = findColumn(header, QStringLiteral("Date de naissance"));
    c.sexe = findColumn(header, QStringLiteral("Sexe"));
    c.categorie = findColumn(header, QStringLiteral("Catégorie"));
    return c;
}

QStringList TElevesImport::splitLine(const QString &line)
{
    QStringList fields;
    Split(QLatin1Char(';'), line, fields);
    return fields;
}

bool TElevesImport::isBlankLine(const QString &line)
{
    for (QChar c : line)
        if (c != QLatin1Char(';'))
            return false;
    return true;
}

QString TElevesImport::numecForLine(const QDateTime &when, int nLine)
{
    return when.toString(QStringLiteral("yyyyMMddHHmmss")) + QString::number(nLine).rightJustified(3, QLatin1Char('0'));
}

// ---------------------------------------------------------------- import

QDate TElevesImport::readDateNaissance(const QString &s, const QDate &today)
{
    static const QRegularExpression separated(QStringLiteral("^(\\d{1,2})\\D+(\\d{1,2})\\D+(\\d{4})$"));
    static const QRegularExpression packed(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
    const QString t = s.trimmed();
    QRegularExpressionMatch m = separated.match(t);
    if (!m.hasMatch())
        m = packed.match(t);
    if (!m.hasMatch())
        return {};
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid() || d < QDate(1900, 1, 1) || d > today)
        return {};
    return d;
}

bool TElevesImport::importFile(const QString &fileName, QStringList &log)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // line by line, whatever their ends (CR, LF or CR LF); a line past the
    // limit is skipped to its end, never held whole
    QByteArray kept;
    QByteArray line;
    FTooLong.clear();
    int index = 0;
    bool tooLong = false;
    bool afterCR = false;
    const auto endLine = [&] {
        if (tooLong)
            FTooLong.insert(index);
        else
            kept += line;
        kept += '\n';
        line.clear();
        tooLong = false;
        ++index;
    };
    QByteArray chunk;
    while (!(chunk = f.read(64 * 1024)).isEmpty()) {
        for (const char c : std::as_const(chunk)) {
            if (c == '\n' && afterCR) {
                afterCR = false;
                continue;
            }
            afterCR = c == '\r';
            if (c == '\r' || c == '\n') {
                endLine();
            } else if (!tooLong) {
                line += c;
                if (line.size() > kMaxLineBytes) {
                    tooLong = true;
                    line.clear();
                }
            }
        }
    }
    if (f.error() != QFileDevice::NoError)
        return false;
    if (!line.isEmpty() || tooLong)
        endLine();
    f.close();
    log = importText(decodeFile(kept));
    FTooLong.clear();
    return true;
}

QStringList TElevesImport::importText(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    // a final line break does not start one more line
    if (!lines.isEmpty() && lines.last().isEmpty() && !FTooLong.contains(int(lines.size()) - 1))
        lines.removeLast();
    QStringList log;
    if (lines.size() < 2 || !iAccessDB)
        return log;
    const rElevesImportColumns col = findColumns(splitLine(lines.first()));
    const int total = int(lines.size()) - 1;

    TContext ctx;
    try {
        ctx.load();
        ctx.tr = iAccessDB->startTransaction();
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("importEleves"), e);
        return log;
    }

    for (int i = 1; i < lines.size(); ++i) {
        if (onProgress && i % kProgressLines == 0)
            onProgress(i, total);
        const QString &line = lines.at(i);
        const int nLine = i + 1;
        if (FTooLong.contains(i)) {
            log << kSeparateur;
            log << QStringLiteral("Ligne %1 refusée : plus de %2 caractères, elle n'a pas été lue.")
                       .arg(nLine)
                       .arg(kMaxLineBytes);
            continue;
        }
        if (isBlankLine(line))
            continue;
        const QStringList fields = splitLine(line);
        const QString nom = cleanExternalName(field(fields, col.nom));
        const QString prenom = cleanExternalName(field(fields, col.prenom));
        log << kSeparateur;
        log << nom.left(EXTERNAL_TEXT_MAX) + QLatin1Char(' ') + prenom.left(EXTERNAL_TEXT_MAX) +
                   QStringLiteral(" -> ligne dans le fichier : ") + QString::number(nLine);
        bool erreur = false;

        if (!IsCorrectMandatoryString(nom) || !IsCorrectMandatoryString(prenom)) {
            log << QStringLiteral("  Nom ou Prénom incomplet !");
            erreur = true;
        }
        for (const auto &[libelle, valeur] :
             {std::pair{QStringLiteral("Nom"), nom}, std::pair{QStringLiteral("Prénom"), prenom}})
            if (const QString refus = externalTextRefusal(libelle, valeur); !refus.isEmpty()) {
                log << QStringLiteral("  ") + refus + QStringLiteral(" !");
                erreur = true;
            }

        // school
        const QString codeRne = field(fields, col.codeRne);
        QString etbNumec = ctx.etablissementParRne.value(codeRne);
        bool etbTrouve = ctx.etablissementParRne.contains(codeRne) && !codeRne.isEmpty();
        if (!etbTrouve && bCreerReferences && !DelphiTrim(codeRne).isEmpty()) {
            if (ctx.write(QStringLiteral("insertOrUpdateEtablissement"),
                          QStringLiteral("UPDATE OR INSERT INTO ETABLISSEMENTS (NUMEC_ETABLISSEMENT, NOM, VILLE,"
                                         " CODE_RNE) VALUES (?, ?, ?, ?) MATCHING (NUMEC_ETABLISSEMENT)"),
                          {SqlStr(codeRne), SqlStr(codeRne + QStringLiteral("importé pour élève")), SqlStr(QString()),
                           SqlStr(codeRne)})) {
                etbNumec = codeRne;
                ctx.etablissementParRne.insert(codeRne, etbNumec);
                etbTrouve = true;
            }
        }
        if (etbTrouve) {
            log << QStringLiteral("  Etablissement trouvé avec RNE = ") + quoted(codeRne) +
                       QStringLiteral(" pour Numec = ") + quoted(etbNumec);
        } else {
            log << QStringLiteral("  AUCUN Etablissement trouvé avec RNE = ") + quoted(codeRne);
            erreur = true;
        }

        // association
        const QString sigle = field(fields, col.sigleAs);
        QString assNumec = ctx.associationParSigle.value(DelphiTrim(sigle));
        bool assTrouvee = !assNumec.isEmpty();
        if (!assTrouvee && bCreerReferences && !DelphiTrim(sigle).isEmpty()) {
            if (ctx.write(QStringLiteral("insertOrUpdateAssociation"),
                          QStringLiteral("UPDATE OR INSERT INTO ASSOCIATIONS (NUMEC_ASSOCIATION, NOM, VILLE, SIGLE)"
                                         " VALUES (?, ?, ?, ?) MATCHING (NUMEC_ASSOCIATION)"),
                          {SqlStr(sigle), SqlStr(sigle + QStringLiteral(" importé pour élève")), SqlStr(QString()),
                           SqlStr(sigle)})) {
                assNumec = DelphiTrim(sigle);
                ctx.associationParSigle.insert(assNumec, assNumec);
                assTrouvee = true;
            }
        }
        if (assTrouvee) {
            log << QStringLiteral("  Association TROUVEE avec le sigle = ") + quoted(sigle) +
                       QStringLiteral(", Numec = ") + quoted(assNumec);
        } else {
            log << QStringLiteral("  Aucune association avec le sigle = ") + quoted(sigle) + QStringLiteral(" !");
            erreur = true;
        }

        // birth date
        TDateTime naissance;
        const QString sNaissance = field(fields, col.dateNaissance);
        bool dateValide = col.dateNaissance >= 0 && !DelphiTrim(sNaissance).isEmpty();
        if (dateValide) {
            const QDate d = readDateNaissance(sNaissance, appClock().currentDateTime().date());
            dateValide = d.isValid();
            naissance = TDateTime::fromDate(d);
        }
        if (!dateValide) {
            log << QStringLiteral("  Date de naissance erronée !");
            erreur = true;
        }

        // known student
        const QString cle = eleveKey(nom, prenom, naissance.toDate());
        QString eleveNumec = ctx.eleveParCle.value(cle);
        const bool existant = !eleveNumec.isEmpty();
        log << (existant ? QStringLiteral("  Elève déjà présent en base de données !")
                         : QStringLiteral("  L'élève est un NOUVEL élève"));

        // sex
        const QString sexe = field(fields, col.sexe);
        const QString sexeUp = sexe.toUpper();
        QString libelleCourt;
        if (sexeUp == QLatin1String("H"))
            libelleCourt = QStringLiteral("G");
        else if (sexeUp == QLatin1String("F"))
            libelleCourt = QStringLiteral("F");
        else {
            log << QStringLiteral("  Sexe de l'élève inconnu ") + quoted(sexe);
            erreur = true;
        }
        const int genreId = libelleCourt.isEmpty() ? 0 : ctx.genreParLibelleCourt.value(libelleCourt, 0);
        if (genreId == 0) {
            log << QStringLiteral("  Aucun genre dans la base de données pour ") + quoted(sexe) + QStringLiteral(" !");
            erreur = true;
        }

        if (erreur) {
            log << QStringLiteral("    -> AUCUNE création d'élève dans la base de données de ARENOV !");
            continue;
        }

        // a licence numbered with the numec: made first for a new student,
        // who is then written with it; linked afterwards to a known one
        const auto creerLicence = [&](const QString &numec) -> int {
            QVariant licenceId;
            if (!ctx.write(QStringLiteral("insertOrUpdateLicence"),
                           QStringLiteral("UPDATE OR INSERT INTO LICENCES (NUMERO, TESSOR_LICENCE_ID) VALUES (?, ?)"
                                          " MATCHING (NUMERO) RETURNING ID"),
                           {SqlStr(numec), SqlIntOrNull(EMPTY_INT_ID)}, &licenceId))
                return EMPTY_INT_ID;
            return licenceId.toInt();
        };

        if (!existant) {
            log << QStringLiteral("    -> Création d'un élève dans la base de données de ARENOV");
            eleveNumec = unusedEleveNumec(numecForLine(appClock().currentDateTime(), nLine),
                                          [&ctx](const QString &n) { return ctx.numecs.contains(n); });
            const int licenceId = bCreerLicences ? creerLicence(eleveNumec) : EMPTY_INT_ID;
            if (ctx.write(QStringLiteral("insertOrUpdateEleve"),
                          QStringLiteral("UPDATE OR INSERT INTO ELEVES (NUMEC_ELEVE, NOM, NOM_PATRO, PRENOM,"
                                         " DATE_NAISSANCE, FK_ETABLISSEMENTS_NUMEC, FK_ASSOCIATIONS_NUMEC,"
                                         " FK_GENRES_ID, FK_LICENCES_ID, TESSOR_ELEVE_NUMEC, FLAG_EDIT,"
                                         " FK_TERRITOIRES_NUMEC)"
                                         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) MATCHING (NUMEC_ELEVE)"),
                          {SqlStr(eleveNumec), SqlStr(nom), SqlStr(QString()), SqlStr(prenom), SqlDate(naissance),
                           SqlStrOrNull(etbNumec), SqlStrOrNull(assNumec), SqlInt(genreId), SqlIntOrNull(licenceId),
                           SqlStrOrNull(EMPTY_VALUE), SqlInt(0), SqlStrOrNull(EMPTY_VALUE)}) &&
                isCorrectIdInt(licenceId))
                ctx.elevesAvecLicence.insert(eleveNumec);
            // the numec is taken even when the write failed: a later line never reuses it
            ctx.numecs.insert(eleveNumec);
            ctx.eleveParCle.insert(cle, eleveNumec);
        } else if (bCreerLicences && !ctx.elevesAvecLicence.contains(eleveNumec)) {
            const int licenceId = creerLicence(eleveNumec);
            if (isCorrectIdInt(licenceId) &&
                ctx.write(QStringLiteral("updateEleveLicence"),
                          QStringLiteral("UPDATE ELEVES SET FK_LICENCES_ID = ? WHERE NUMEC_ELEVE = ?"),
                          {SqlIntOrNull(licenceId), SqlStr(eleveNumec)}))
                ctx.elevesAvecLicence.insert(eleveNumec);
        }

        ctx.write(QStringLiteral("insertOrUpdateStructureEleve"),
                  QStringLiteral("UPDATE OR INSERT INTO STRUCTURES_ELEVES (FK_STRUCTURES_NUMEC, FK_ELEVES_NUMEC,"
                                 " FLAG_ACTIF) VALUES (?, ?, 1) MATCHING (FK_STRUCTURES_NUMEC, FK_ELEVES_NUMEC)"),
                  {SqlStr(sStructureNumec), SqlStr(eleveNumec)});

        QStringList libelles;
        Split(QLatin1Char(','), field(fields, col.categorie), libelles);
        for (const QString &libelle : libelles) {
            const int categorieId = ctx.categorieParLibelle.value(DelphiTrim(libelle), 0);
            if (categorieId == 0) {
                log << QStringLiteral("Aucune catégorie trouvée pour ") + quoted(libelle);
                continue;
            }
            log << QStringLiteral("    -> L'élève est rattaché à la catégorie ") + quoted(libelle);
            ctx.write(QStringLiteral("insertOrUpdateEleveCategorieSport"),
                      QStringLiteral("UPDATE OR INSERT INTO ELEVES_CATEGORIES_SPORTS (FK_ELEVES_NUMEC,"
                                     " FK_CATEGORIES_ID, FK_SPORTS_ID) VALUES (?, ?, ?)"
                                     " MATCHING (FK_ELEVES_NUMEC, FK_CATEGORIES_ID, FK_SPORTS_ID)"),
                      {SqlStr(eleveNumec), SqlIntOrNull(categorieId), SqlIntOrNull(EMPTY_INT_ID)});
        }
    }

    try {
        ctx.statements.clear();
        ctx.tr->commit();
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("importEleves"), e);
        log << kSeparateur;
        log << QStringLiteral("  -> L'import n'a pas pu être enregistré : aucun élève n'a été créé ni modifié !");
    }
    if (onProgress)
        onProgress(total, total);
    return log;
}

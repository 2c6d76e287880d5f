#include "model/uElevesImport.h"

#include "core/DataModSGBD.h"
#include "core/aAssociations.h"
#include "core/aCommon.h"
#include "core/aEleves.h"
#include "core/aEtablissements.h"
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

#include <functional>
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

    std::unique_ptr<TSqlBatch> batch;

    void load();
    // Runs a write; a database error is shown under the name of the writer
    // the user knows and answers false: the import goes on.
    bool write(const QString &functionName, const std::function<void()> &writer);
};

void TElevesImport::TContext::load()
{
    recElevesImportReferences refs = getElevesImportReferences();
    etablissementParRne = std::move(refs.etablissementParRne);
    associationParSigle = std::move(refs.associationParSigle);
    genreParLibelleCourt = std::move(refs.genreParLibelleCourt);
    categorieParLibelle = std::move(refs.categorieParLibelle);
    numecs.reserve(refs.eleves.size());
    eleveParCle.reserve(refs.eleves.size());
    for (const recElevesImportReferences::recEleve &e : std::as_const(refs.eleves)) {
        numecs.insert(e.numec);
        eleveParCle.insert(eleveKey(e.nom, e.prenom, e.naissance), e.numec);
        if (e.licenceId > 0)
            elevesAvecLicence.insert(e.numec);
    }
}

bool TElevesImport::TContext::write(const QString &functionName, const std::function<void()> &writer)
{
    try {
        writer();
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
        ctx.batch = std::make_unique<TSqlBatch>(*iAccessDB);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("importEleves"), e);
        return log;
    }

    QDateTime now;
    qint64 nowTick = 0;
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
        // the wall clock read again only once its second has passed: a
        // local-time reading looks up the time zone's file
        const qint64 tick = appClock().tickCount();
        if (!now.isValid() || now.time().msec() + (tick - nowTick) >= 1000) {
            now = appClock().currentDateTime();
            nowTick = tick;
        }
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
            if (ctx.write(QStringLiteral("insertOrUpdateEtablissement"), [&] {
                    insertOrUpdateEtablissement(*ctx.batch, codeRne, codeRne + QStringLiteral("importé pour élève"),
                                                QString(), codeRne);
                })) {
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
            if (ctx.write(QStringLiteral("insertOrUpdateAssociation"), [&] {
                    insertOrUpdateAssociation(*ctx.batch, sigle, sigle + QStringLiteral(" importé pour élève"),
                                              QString(), sigle);
                })) {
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
            const QDate d = readDateNaissance(sNaissance, now.date());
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
            int licenceId = EMPTY_INT_ID;
            if (!ctx.write(QStringLiteral("insertOrUpdateLicence"),
                           [&] { licenceId = insertOrUpdateLicenceNumero(*ctx.batch, numec); }))
                return EMPTY_INT_ID;
            return licenceId;
        };

        if (!existant) {
            log << QStringLiteral("    -> Création d'un élève dans la base de données de ARENOV");
            eleveNumec =
                unusedEleveNumec(numecForLine(now, nLine), [&ctx](const QString &n) { return ctx.numecs.contains(n); });
            const int licenceId = bCreerLicences ? creerLicence(eleveNumec) : EMPTY_INT_ID;
            if (ctx.write(QStringLiteral("insertOrUpdateEleve"),
                          [&] {
                              insertOrUpdateEleve(*ctx.batch, eleveNumec, EMPTY_VALUE, nom, QString(), prenom,
                                                  naissance, licenceId, etbNumec, assNumec, EMPTY_VALUE, genreId, 0);
                          }) &&
                isCorrectIdInt(licenceId))
                ctx.elevesAvecLicence.insert(eleveNumec);
            // the numec is taken even when the write failed: a later line never reuses it
            ctx.numecs.insert(eleveNumec);
            ctx.eleveParCle.insert(cle, eleveNumec);
        } else if (bCreerLicences && !ctx.elevesAvecLicence.contains(eleveNumec)) {
            const int licenceId = creerLicence(eleveNumec);
            if (isCorrectIdInt(licenceId) && ctx.write(QStringLiteral("updateEleveLicence"),
                                                       [&] { updateEleveLicence(*ctx.batch, eleveNumec, licenceId); }))
                ctx.elevesAvecLicence.insert(eleveNumec);
        }

        ctx.write(QStringLiteral("insertOrUpdateStructureEleve"),
                  [&] { insertOrUpdateStructureEleve(*ctx.batch, sStructureNumec, eleveNumec); });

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
                      [&] { insertOrUpdateEleveCategorieSport(*ctx.batch, eleveNumec, categorieId, EMPTY_INT_ID); });
        }
    }

    try {
        ctx.batch->commit();
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("importEleves"), e);
        log << kSeparateur;
        log << QStringLiteral("  -> L'import n'a pas pu être enregistré : aucun élève n'a été créé ni modifié !");
    }
    if (onProgress)
        onProgress(total, total);
    return log;
}

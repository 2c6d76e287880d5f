/*
 * Turns a semicolon-separated list of students into database rows for one structure and answers
 * with a French log. readFile decodes the file and cuts it into lines, verifier judges the first
 * line, and importRead passes the kept lines to importLines; importText brings a text already in
 * memory to the same last two steps. A refusal of the whole content is left in FRefus, while lines
 * that could not be read wait in FRefusees under their index. importLines reads the reference rows
 * once, checks each line against them in memory, and commits its writes as one batch at the end.
 */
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
#include <QStringBuilder>
#include <QStringDecoder>

#include <functional>
#include <memory>
#include <utility>

namespace {

const QString kSeparateur = QString(53, QLatin1Char('-'));
// The progress callback runs once per this many lines, at indexes 50, 100, 150 and so on;
// importLines adds a last call at the end, so a short file still reaches its total.
constexpr int kProgressLines = 50;

QString quoted(const QString &s)
{
    return QLatin1Char('"') % s % QLatin1Char('"');
}

// Both a column the header does not have (-1 from findColumn) and a line with fewer cells than the
// header give an empty string. The checks in importLines rely on this and test for emptiness only,
// never for the column's presence.
QString field(const QStringList &fields, int column)
{
    return column >= 0 && column < fields.size() ? fields.at(column) : QString();
}

// The key of a student as the database compares him: his names as they are
// stored (trimmed, cut to the column), the date. A name longer than the column
// thus finds the student its first import created. The date by its day number: a key, never shown.
QString eleveKey(const QString &nom, const QString &prenom, const QDate &naissance)
{
    // The control character 0x1F between the parts keeps the boundary between surname and first
    // name: without it "AB" with "C" and "A" with "BC" would share one key. TContext::load and
    // importLines must both build the key here, or known students would no longer be found.
    return sqlStoredText(nom) % QChar(0x1F) % sqlStoredText(prenom) % QChar(0x1F) %
           QString::number(naissance.toJulianDay());
}

// The columns of the first line, in the order they are told to the user.
struct TColonneEleves {
    const char16_t *entete;
    // A pointer to member, so that findColumns can store each index with c.*col.champ in one loop
    // instead of naming the fields one by one.
    int rElevesImportColumns::*champ;
    bool obligatoire; // without it no line could create a student
};
// The single source for the column names: the expected header, the search for columns and the
// refusal messages all loop over this table. A new column needs an entry here and an int field in
// rElevesImportColumns.
constexpr TColonneEleves kColonnesEleves[] = {
    {u"Nom", &rElevesImportColumns::nom, true},
    {u"Prénom", &rElevesImportColumns::prenom, true},
    {u"Code RNE", &rElevesImportColumns::codeRne, true},
    {u"SIGLE AS", &rElevesImportColumns::sigleAs, true},
    {u"Numéro AS", &rElevesImportColumns::numeroAs, false},
    {u"Date de naissance", &rElevesImportColumns::dateNaissance, true},
    {u"Sexe", &rElevesImportColumns::sexe, true},
    {u"Catégorie", &rElevesImportColumns::categorie, false},
};

// A header cell as it is compared: accents, case, surrounding and repeated blanks aside.
QString enteteToken(const QString &cell)
{
    QString t = cell;
    // Has to go before the blanks are handled: U+FEFF does not count as white space, so
    // simplified() would leave it and the first column would not be recognised.
    t.remove(QChar(0xFEFF)); // a byte-order mark left by a tool
    return cleanStringToToken(t.simplified());
}

QString listeGuillemets(const QStringList &noms)
{
    QStringList out;
    for (const QString &n : noms)
        out << QStringLiteral("« ") + n + QStringLiteral(" »");
    return out.join(QStringLiteral(", "));
}

// The columns a first line names, with what the coded ones hold: every refusal of the whole file ends with it.
QString elevesColonnesAttendues()
{
    // Built from the table so that the sentence follows it. Two columns are optional at present,
    // "Numéro AS" and "Catégorie", hence the plural form; with a single one the singular is
    // chosen.
    QStringList facultatives;
    for (const TColonneEleves &col : kColonnesEleves)
        if (!col.obligatoire)
            facultatives << QString::fromUtf16(col.entete);
    return QStringLiteral(
               "Sa première ligne doit nommer ces colonnes, séparées par « ; », dans n'importe quel ordre (") +
           listeGuillemets(facultatives) +
           (facultatives.size() > 1 ? QStringLiteral(" peuvent manquer) :\n") : QStringLiteral(" peut manquer) :\n")) +
           TElevesImport::enteteAttendue() + QStringLiteral("\n") + TElevesImport::aideColonnes();
}

// The letters of the sexes as every list shows them (G, F), and the boys' as files often write it (H).
const QString &elevesSexesLus()
{
    static const QString texte = QStringLiteral("« F » pour une fille, « G » ou « H » pour un garçon");
    return texte;
}

// Cuts what comes in pieces into lines at CR, LF or CR LF. A line past the
// limit is dropped as it comes, never held whole: `take` gets nullptr for it.
template <class TLine> class TElevesLineCutter {
public:
    explicit TElevesLineCutter(std::function<void(const TLine *line)> take) : FTake(std::move(take)) {}

    // Can be called with pieces of any size, because the unfinished line and both flags live in
    // the object between calls. Works for bytes as well as for decoded characters, through the
    // paired isCR and isLF overloads.
    template <class TChunk> void feed(const TChunk &chunk)
    {
        for (const auto c : chunk) {
            // The LF of a CR LF pair is swallowed, since its CR has already ended the line. The
            // flag outlives the piece: "a" CR at the end of one read and LF "b" at the start of
            // the next still give two lines, not three.
            if (FAfterCR && isLF(c)) {
                FAfterCR = false;
                continue;
            }
            FAfterCR = isCR(c);
            if (isCR(c) || isLF(c)) {
                endLine();
            } else if (!FTooLong) {
                FLine += c;
                // A line of exactly the limit is kept; one unit more drops it. The unit is a byte
                // for TLine QByteArray and a UTF-16 code unit for QString. Once the flag is set,
                // the rest of the line is skipped without being stored, so memory stays bounded
                // even for a file with no line end.
                if (FLine.size() > TElevesImport::kMaxLineBytes) {
                    FTooLong = true;
                    FLine.clear();
                }
            }
        }
    }
    // the last line, when the file does not end with a line end
    void finish()
    {
        // A text that ends with a line end leaves FLine empty here and adds no extra line. The
        // flag must be tested too, because a line that is too long has had its buffer emptied and
        // would otherwise vanish without being reported.
        if (!FLine.isEmpty() || FTooLong)
            endLine();
    }

private:
    static bool isCR(char c) { return c == '\r'; }
    static bool isCR(QChar c) { return c == QLatin1Char('\r'); }
    static bool isLF(char c) { return c == '\n'; }
    static bool isLF(QChar c) { return c == QLatin1Char('\n'); }

    void endLine()
    {
        // The pointer is good only during the call, as the buffer is cleared right after; the
        // receiver has to copy or decode the line at once.
        FTake(FTooLong ? nullptr : &FLine);
        FLine.clear();
        FTooLong = false;
    }

    std::function<void(const TLine *)> FTake;
    TLine FLine;
    bool FTooLong = false;
    bool FAfterCR = false;
};

} // namespace

// What the lines need from the database, read once, and the statements of
// the one transaction, prepared on first use.
struct TElevesImport::TContext {
    // The maps and sets below are also the memory of the run: importLines adds what it creates to
    // them, so a later line finds a school, association or student made by an earlier one without
    // asking the database again.
    QHash<QString, QString> etablissementParRne; // stored code -> numec
    // trimmed acronym -> the associations that bear it
    QHash<QString, QVector<recElevesImportReferences::recAssociation>> associationsParSigle;
    struct TAssociation {
        QString numec, sigle, nom;
    };
    QHash<QString, TAssociation> associationParNumec; // trimmed number -> the association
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

// Fills the context from one call for the references. Parts of refs are moved out, so the loop
// over the acronyms goes through the member and not through refs. When two students share a key,
// the one read last is the one found.
void TElevesImport::TContext::load()
{
    recElevesImportReferences refs = getElevesImportReferences();
    etablissementParRne = std::move(refs.etablissementParRne);
    associationsParSigle = std::move(refs.associationsParSigle);
    for (auto it = associationsParSigle.cbegin(); it != associationsParSigle.cend(); ++it)
        for (const recElevesImportReferences::recAssociation &a : it.value())
            associationParNumec.insert(DelphiTrim(a.numec), {a.numec, it.key(), a.nom});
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

// Callers use the answer to decide whether to note the new row in the context. Only exceptions
// derived from std::exception are turned into false.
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

QString TElevesImport::enteteAttendue()
{
    QStringList noms;
    for (const TColonneEleves &c : kColonnesEleves)
        noms << QString::fromUtf16(c.entete);
    return noms.join(QLatin1Char(';'));
}

QString TElevesImport::aideColonnes()
{
    return QStringLiteral("« Sexe » : ") + elevesSexesLus() +
           QStringLiteral(" ; « Numéro AS » : le numéro de l'association tel que la plateforme le donne (la liste des "
                          "associations le montre sous son nom), qui la désigne seule quand deux associations ont le "
                          "même sigle.");
}

// Both sides go through enteteToken, so a header cell written "  prénom " matches "Prénom". The
// first match wins, which is unambiguous in an import because headerRefusal has already turned
// away a column named twice.
int TElevesImport::findColumn(const QStringList &header, const QString &key)
{
    const QString token = enteteToken(key);
    for (int i = 0; i < header.size(); ++i)
        if (enteteToken(header.at(i)) == token)
            return i;
    return -1;
}

// An optional column that is missing keeps -1, which field() later reads as an empty cell.
rElevesImportColumns TElevesImport::findColumns(const QStringList &header)
{
    rElevesImportColumns c;
    for (const TColonneEleves &col : kColonnesEleves)
        c.*col.champ = findColumn(header, QString::fromUtf16(col.entete));
    return c;
}

// Empty when the header can be used. A missing optional column is accepted, but any known column
// named more than once is refused, optional or not, since nothing tells which one to read. Columns
// that are not in the table are ignored.
QString TElevesImport::headerRefusal(const QStringList &header)
{
    QStringList manquantes;
    QStringList doubles;
    for (const TColonneEleves &col : kColonnesEleves) {
        const QString nom = QString::fromUtf16(col.entete);
        const QString token = enteteToken(nom);
        const auto n = std::count_if(header.begin(), header.end(),
                                     [&token](const QString &cell) { return enteteToken(cell) == token; });
        if (n == 0 && col.obligatoire)
            manquantes << nom;
        else if (n > 1)
            doubles << nom;
    }
    if (manquantes.isEmpty() && doubles.isEmpty())
        return {};
    QStringList fautes;
    if (!manquantes.isEmpty())
        fautes << (manquantes.size() == 1 ? QStringLiteral("il y manque la colonne ")
                                          : QStringLiteral("il y manque les colonnes ")) +
                      listeGuillemets(manquantes);
    if (!doubles.isEmpty())
        fautes << (doubles.size() == 1 ? QStringLiteral("la colonne ") + listeGuillemets(doubles) +
                                             QStringLiteral(" y est nommée deux fois")
                                       : QStringLiteral("les colonnes ") + listeGuillemets(doubles) +
                                             QStringLiteral(" y sont nommées deux fois"));
    // The first line is quoted back so that the user sees what was read, but a file of another
    // kind may have a very long one; 200 characters keep the message readable.
    constexpr int kMontre = 200;
    QString lue = header.join(QLatin1Char(';'));
    if (lue.size() > kMontre)
        lue = lue.left(kMontre) + QStringLiteral("…");
    return QStringLiteral("Le fichier n'est pas un fichier d'élèves lisible : ") + fautes.join(QStringLiteral(" et ")) +
           QStringLiteral(".\n\n") + elevesColonnesAttendues() + QStringLiteral("\n\nSa première ligne est :\n") + lue +
           QStringLiteral("\n\nAucun élève n'a été importé : corrigez la première ligne du fichier, puis "
                          "importez-le de nouveau.");
}

QStringList TElevesImport::splitLine(const QString &line)
{
    QStringList fields;
    Split(QLatin1Char(';'), line, fields);
    return fields;
}

// A row of separators such as ";;;" counts as blank, as spreadsheets leave them under a table, and
// so does an empty line. A space is content: "; ;" is not blank and goes through the checks of an
// ordinary line.
bool TElevesImport::isBlankLine(const QString &line)
{
    for (QChar c : line)
        if (c != QLatin1Char(';'))
            return false;
    return true;
}

QString TElevesImport::numecForLine(const QDateTime &when, int nLine)
{
    return numecForLine(numecInstant(when), nLine);
}

QString TElevesImport::numecInstant(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString TElevesImport::numecForLine(const QString &sInstant, int nLine)
{
    return sInstant + QString::number(nLine).rightJustified(3, QLatin1Char('0'));
}

// ---------------------------------------------------------------- import

QDate TElevesImport::readDateNaissance(const QString &s, const QDate &today)
{
    // Any run of non-digits separates the parts, so "5-3-2008" and "05 . 03 . 2008" both read as
    // day, month, year. The year needs four digits; "05/03/08" matches neither expression and is
    // refused.
    static const QRegularExpression separated(QStringLiteral("^(\\d{1,2})\\D+(\\d{1,2})\\D+(\\d{4})$"));
    static const QRegularExpression packed(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
    const QString t = s.trimmed();
    // "dd/mm/yyyy" as most files write it, read without the expressions
    const auto chiffres = [&t](qsizetype debut, qsizetype n) {
        int v = 0;
        for (qsizetype i = debut; i < debut + n; ++i) {
            const char16_t c = t.at(i).unicode();
            if (c < u'0' || c > u'9')
                return -1;
            v = v * 10 + (c - u'0');
        }
        return v;
    };
    // A shortcut only: when one of the parts is not made of digits, control falls through to the
    // expressions. "1 /02/2010" has its slashes in the right places but fails here, and is then
    // accepted by the first expression.
    if (t.size() == 10 && t.at(2) == QLatin1Char('/') && t.at(5) == QLatin1Char('/')) {
        const int jour = chiffres(0, 2), mois = chiffres(3, 2), annee = chiffres(6, 4);
        if (jour >= 0 && mois >= 0 && annee >= 0) {
            const QDate d(annee, mois, jour);
            // The shape alone is not enough: 31/02/2010 passes the digits but is no calendar day.
            // A birth date from 1 January 1900 up to today, both included, is accepted; anything
            // else gives an invalid QDate, which the caller takes as an error.
            if (!d.isValid() || d < QDate(1900, 1, 1) || d > today)
                return {};
            return d;
        }
    }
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

// False with FRefus empty means that the file could not be opened or read; false with FRefus
// filled means that its content was refused. In both cases the caller's log is left as it was.
// True says only that the import ran: lines turned down one by one are told in the log.
bool TElevesImport::importFile(const QString &fileName, QStringList &log)
{
    if (!readFile(fileName))
        return false;
    log = importRead();
    return FRefus.isEmpty();
}

// Clears what an earlier file left before opening this one, so that a failure to open cannot leave
// old lines to import. Nothing is written to the database here; a true answer means that
// importRead may follow.
bool TElevesImport::readFile(const QString &fileName)
{
    FRefus.clear();
    FLignes.clear();
    FRefusees.clear();
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QStringList lines;
    QHash<int, QStringList> refusees;
    // the reason on the first line, what to do on the next: the log is read without wrapping
    const auto refuse = [&](const QString &why, const QString &next) {
        // The empty line added in place of the refused one keeps indexes in step with the file.
        // For a refused third line, size() is 2: the key is 2, the text says "Ligne 3", and the
        // next line still lands at index 3. The insertion must come before the addition.
        refusees.insert(int(lines.size()), {QStringLiteral("Ligne %1 refusée : ").arg(lines.size() + 1) + why,
                                            QStringLiteral("  ") + next});
        lines << QString();
    };
    const QString tropLongue =
        QStringLiteral("plus de %1 caractères, elle n'a pas été lue.").arg(TElevesImport::kMaxLineBytes);
    const QString pasUtf8 = QStringLiteral("elle n'est pas en UTF-8 comme le fichier l'annonce, elle n'a pas été lue.");
    const QString corrigez =
        QStringLiteral("Corrigez-la, ou enregistrez tout le fichier en UTF-8, puis importez-le de nouveau.");
    const QString raccourcissez = QStringLiteral("Une ligne d'élève est bien plus courte : vérifiez le fichier.");
    // peek leaves the position at the start, so a file without a byte-order mark loses nothing;
    // when there is one, exactly its length is skipped, two bytes for UTF-16 and three for UTF-8.
    const QByteArray head = f.peek(3);
    const bool utf16le = head.startsWith("\xFF\xFE");
    const bool utf16be = head.startsWith("\xFE\xFF");
    const bool utf8Declared = head.startsWith("\xEF\xBB\xBF");
    if (utf16le || utf16be || utf8Declared)
        f.skip(utf8Declared ? 3 : 2);
    QByteArray chunk;
    if (utf16le || utf16be) {
        // decoded as it comes, then cut: a line end is two bytes there
        QStringDecoder decoder(utf16le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        // The decoder keeps its state between reads, so a character split over two 64 KB pieces is
        // put together again. Bytes it cannot decode come out as U+FFFD, which is why that
        // character marks the line as unreadable.
        TElevesLineCutter<QString> cutter([&](const QString *line) {
            if (!line)
                refuse(tropLongue, raccourcissez);
            else if (line->contains(QChar::ReplacementCharacter))
                refuse(QStringLiteral("elle contient des caractères illisibles, elle n'a pas été lue."), corrigez);
            else
                lines << *line;
        });
        while (!(chunk = f.read(64 * 1024)).isEmpty())
            cutter.feed(QString(decoder.decode(chunk)));
        cutter.finish();
    } else {
        // each line in its own encoding
        TElevesLineCutter<QByteArray> cutter([&](const QByteArray *line) {
            // Here lines are cut on raw bytes before decoding, which UTF-8 allows: the CR and LF
            // bytes never occur inside a longer character. Decoding line by line lets one bad line
            // be refused while the others are kept.
            if (!line)
                return refuse(tropLongue, raccourcissez);
            if (std::optional<QString> text = decodeWindowsLine(*line, utf8Declared))
                lines << *text;
            else
                refuse(pasUtf8, corrigez);
        });
        while (!(chunk = f.read(64 * 1024)).isEmpty())
            cutter.feed(chunk);
        cutter.finish();
    }
    // An empty read ends the loops above both at the end of the file and on a failure; only this
    // test tells them apart. On failure the members stay empty, so half a file is never imported.
    if (f.error() != QFileDevice::NoError)
        return false;
    f.close();
    // To be set before verifier runs, since it looks in FRefusees to tell a refused line from a
    // blank one.
    FRefusees = std::move(refusees);
    FLignes = std::move(lines);
    return verifier(FLignes);
}

// To be called once after each readFile that answered true: importLines needs at least the header
// line, and the lines are released here once used. FRefus is kept, so importFile can still test it
// afterwards.
QStringList TElevesImport::importRead()
{
    QStringList log = FRefus.isEmpty() ? importLines(FLignes) : QStringList();
    FLignes.clear();
    FRefusees.clear();
    return log;
}

// The text is already decoded, so no line can be refused for its encoding or length; FRefusees is
// emptied so that refusals from an earlier file are not applied to these lines. An empty answer
// with FRefus filled means that the content was refused.
QStringList TElevesImport::importText(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    // a final line break does not start one more line
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    FRefus.clear();
    FRefusees.clear();
    if (!verifier(lines))
        return {};
    return importLines(lines);
}

bool TElevesImport::verifier(const QStringList &lines)
{
    FAucunEleve = false;
    // the first line is checked whatever the file's length: it says what the file is
    if (FRefusees.contains(0)) {
        // The first entry is the reason and the last the advice, indented for the log; trimmed()
        // removes that indent for the message.
        FRefus = FRefusees.value(0).first() +
                 QStringLiteral("\nC'est la ligne qui nomme les colonnes : aucun élève n'a été importé.\n") +
                 FRefusees.value(0).last().trimmed() + QStringLiteral("\n\n") + elevesColonnesAttendues();
        return false;
    }
    if (lines.isEmpty() || (lines.size() == 1 && lines.first().trimmed().isEmpty())) {
        FRefus = QStringLiteral("Le fichier est vide : aucun élève n'a été importé.\n\n") + elevesColonnesAttendues();
        return false;
    }
    FRefus = headerRefusal(splitLine(lines.first()));
    if (!FRefus.isEmpty())
        return false;
    // Stops at the first line with something in it. A refused line is held as an empty string and
    // would look blank, so it is looked up as well: a file whose only student line was refused
    // must still reach importLines, which reports it.
    FAucunEleve = true;
    for (int i = 1; i < lines.size() && FAucunEleve; ++i)
        FAucunEleve = isBlankLine(lines.at(i)) && !FRefusees.contains(i);
    return true;
}

// Expects lines that verifier has accepted, with the header first. Each line is judged completely
// before its student is written, and a refused line does not stop those after it. Without a
// database connection the log comes back empty.
QStringList TElevesImport::importLines(const QStringList &lines)
{
    QStringList log;
    if (!iAccessDB)
        return log;
    const QStringList header = splitLine(lines.first());
    if (FAucunEleve) {
        // the log is read without wrapping: what to do on a line of its own
        log << QStringLiteral("Aucun élève n'a été trouvé dans le fichier : il n'a que sa première ligne, qui nomme "
                              "les colonnes.")
            << QStringLiteral("  Ajoutez une ligne par élève sous celle-ci, puis importez-le de nouveau.");
        return log;
    }
    const rElevesImportColumns col = findColumns(header);
    const int total = int(lines.size()) - 1;

    TContext ctx;
    // If the references cannot be read or the batch cannot be made, the import ends before any
    // line is handled.
    try {
        ctx.load();
        ctx.batch = std::make_unique<TSqlBatch>(*iAccessDB);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("importEleves"), e);
        return log;
    }

    QDateTime now;
    QString nowNumec; // the instant as the new students' numecs begin
    qint64 nowTick = 0;
    for (int i = 1; i < lines.size(); ++i) {
        if (onProgress && i % kProgressLines == 0)
            onProgress(i, total);
        const QString &line = lines.at(i);
        const int nLine = i + 1;
        // Must come before the blank test, since the placeholder of a refused line is empty and
        // would be passed over without a word.
        if (FRefusees.contains(i)) {
            log << kSeparateur;
            log << FRefusees.value(i);
            continue;
        }
        if (isBlankLine(line))
            continue;
        const QStringList fields = splitLine(line);
        // the wall clock read again only once its second has passed: a
        // local-time reading looks up the time zone's file
        const qint64 tick = appClock().tickCount();
        // Works in milliseconds. If the clock was read at 700 ms within its second, 250 ticks
        // later gives 950 and the value is kept; 300 ticks later gives 1000 and it is read again.
        // Lines handled within one second share the instant and differ by their line number.
        if (!now.isValid() || now.time().msec() + (tick - nowTick) >= 1000) {
            now = appClock().currentDateTime();
            nowNumec = numecInstant(now);
            nowTick = tick;
        }
        const QString nom = cleanExternalName(field(fields, col.nom));
        const QString prenom = cleanExternalName(field(fields, col.prenom));
        log << kSeparateur;
        log << nom.left(EXTERNAL_TEXT_MAX) % QLatin1Char(' ') % prenom.left(EXTERNAL_TEXT_MAX) %
                   QStringLiteral(" -> ligne dans le fichier : ") % QString::number(nLine);
        // Checks below set this flag and go on, so that the user sees everything wrong with the
        // line in one pass instead of one fault per import.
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
            } else if (const QString long_ = texteTropLongPourLaBase(libelle, valeur, SQL_TEXTE_MAX);
                       !long_.isEmpty()) {
                // cut, it would be another name than the file's
                log << QStringLiteral("  ") + long_ + QStringLiteral(" : raccourcissez-le dans le fichier !");
                erreur = true;
            }

        // school
        const QString codeRne = field(fields, col.codeRne);
        QString etbNumec = ctx.etablissementParRne.value(codeRne);
        // An empty code never counts as found, whatever the map holds under the empty string.
        bool etbTrouve = ctx.etablissementParRne.contains(codeRne) && !codeRne.isEmpty();
        if (!etbTrouve && bCreerReferences && !DelphiTrim(codeRne).isEmpty()) {
            if (ctx.write(QStringLiteral("insertOrUpdateEtablissement"), [&] {
                    insertOrUpdateEtablissement(*ctx.batch, codeRne, codeRne + QStringLiteral("importé pour élève"),
                                                QString(), codeRne);
                })) {
                etbNumec = codeRne;
                // Noted at once so that the next student of the same school finds it instead of
                // creating it again. It is noted only when the write succeeded.
                ctx.etablissementParRne.insert(codeRne, etbNumec);
                etbTrouve = true;
            }
        }
        if (etbTrouve) {
            log << QStringLiteral("  Etablissement trouvé avec RNE = ") % quoted(codeRne) %
                       QStringLiteral(" pour Numec = ") % quoted(etbNumec);
        } else {
            log << QStringLiteral("  AUCUN Etablissement trouvé avec RNE = ") + quoted(codeRne);
            erreur = true;
        }

        // association: by its number when the line gives one, else by its acronym
        const QString sigle = field(fields, col.sigleAs);
        const QString numeroAs = DelphiTrim(field(fields, col.numeroAs));
        QString assNumec;
        if (!numeroAs.isEmpty()) {
            const auto a = ctx.associationParNumec.constFind(numeroAs);
            if (a == ctx.associationParNumec.cend()) {
                log << QStringLiteral("  Aucune association avec le numéro = ") + quoted(numeroAs) +
                           QStringLiteral(" !");
                erreur = true;
            } else if (!DelphiTrim(sigle).isEmpty() && DelphiTrim(sigle) != a->sigle) {
                log << QStringLiteral("  L'association de numéro ") + quoted(numeroAs) +
                           QStringLiteral(" a le sigle ") + quoted(a->sigle) + QStringLiteral(", pas ") +
                           quoted(sigle) + QStringLiteral(" !");
                erreur = true;
            } else {
                assNumec = a->numec;
                log << QStringLiteral("  Association TROUVEE avec le numéro = ") + quoted(numeroAs) +
                           QStringLiteral(", sigle = ") + quoted(a->sigle);
            }
        } else {
            const QVector<recElevesImportReferences::recAssociation> associations =
                ctx.associationsParSigle.value(DelphiTrim(sigle));
            if (associations.size() == 1)
                assNumec = associations.first().numec;
            // Only an acronym that no association bears leads to a creation; one shared by several
            // is left to the message below. The acronym then serves as the number too, and both
            // maps are updated so that later lines find the association either way.
            if (associations.isEmpty() && bCreerReferences && !DelphiTrim(sigle).isEmpty()) {
                const QString nomCree = sigle + QStringLiteral(" importé pour élève");
                if (ctx.write(QStringLiteral("insertOrUpdateAssociation"),
                              [&] { insertOrUpdateAssociation(*ctx.batch, sigle, nomCree, QString(), sigle); })) {
                    assNumec = DelphiTrim(sigle);
                    ctx.associationsParSigle.insert(assNumec, {{assNumec, nomCree}});
                    ctx.associationParNumec.insert(assNumec, {assNumec, assNumec, nomCree});
                }
            }
            if (associations.size() > 1) {
                // which one the student belongs to, the acronym cannot tell
                log << QStringLiteral("  Plusieurs associations ont le sigle = ") + quoted(sigle) +
                           QStringLiteral(" :");
                for (const auto &a : associations)
                    log << QStringLiteral("    ") + quoted(a.nom) + QStringLiteral(", Numec = ") + quoted(a.numec);
                log << QStringLiteral("  Donnez son association par son numéro dans la colonne « Numéro AS » (un "
                                      "de ceux ci-dessus),")
                    << QStringLiteral("  ou créez cet élève par « Nouvelle fiche élève... » !");
                erreur = true;
            } else if (!assNumec.isEmpty()) {
                log << QStringLiteral("  Association TROUVEE avec le sigle = ") % quoted(sigle) %
                           QStringLiteral(", Numec = ") % quoted(assNumec);
            } else {
                log << QStringLiteral("  Aucune association avec le sigle = ") + quoted(sigle) + QStringLiteral(" !");
                erreur = true;
            }
        }

        // birth date
        TDateTime naissance;
        const QString sNaissance = field(fields, col.dateNaissance);
        bool dateValide = col.dateNaissance >= 0 && !DelphiTrim(sNaissance).isEmpty();
        if (dateValide) {
            // Today's date comes from the cached clock reading, so a birth date in the future is
            // refused.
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
        // Students created by earlier lines are in the map too, so the same student on two lines
        // is created once and the second line only completes him. On a line already in error the
        // answer affects nothing but the log.
        QString eleveNumec = ctx.eleveParCle.value(cle);
        const bool existant = !eleveNumec.isEmpty();
        log << (existant ? QStringLiteral("  Elève déjà présent en base de données !")
                         : QStringLiteral("  L'élève est un NOUVEL élève"));

        // sex
        const QString sexe = field(fields, col.sexe);
        const QString sexeUp = sexe.toUpper();
        QString libelleCourt;
        // "G" as every list shows a boy, "H" as files often write him
        if (sexeUp == QLatin1String("H") || sexeUp == QLatin1String("G"))
            libelleCourt = QStringLiteral("G");
        else if (sexeUp == QLatin1String("F"))
            libelleCourt = QStringLiteral("F");
        else {
            log << QStringLiteral("  Sexe de l'élève inconnu ") + quoted(sexe) +
                       QStringLiteral(" : la colonne « Sexe » prend ") + elevesSexesLus() + QStringLiteral(" !");
            erreur = true;
        }
        // 0 stands for no genre. The two messages separate a letter the file should not hold from
        // a valid letter for which the database has no row.
        const int genreId = libelleCourt.isEmpty() ? 0 : ctx.genreParLibelleCourt.value(libelleCourt, 0);
        if (!libelleCourt.isEmpty() && genreId == 0) {
            log << QStringLiteral("  Aucun genre dans la base de données pour ") + quoted(sexe) + QStringLiteral(" !");
            erreur = true;
        }

        // The last point where a line can be refused: from here on a failed write is shown to the
        // user, but the remaining writes of the line are still attempted.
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
            // The numec built from the instant and line number is a proposal; the test covers the
            // numecs read from the database and those given out during this run.
            eleveNumec = unusedEleveNumec(numecForLine(nowNumec, nLine),
                                          [&ctx](const QString &n) { return ctx.numecs.contains(n); });
            const int licenceId = bCreerLicences ? creerLicence(eleveNumec) : EMPTY_INT_ID;
            // The write comes first in the condition, so the student is written even when no
            // licence was made; he is marked as having one only if both succeeded.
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
            // The record of a known student is not rewritten with the file's values; only a
            // missing licence is added. He is marked once the link is written, so after a failure
            // another line for him tries again.
            const int licenceId = creerLicence(eleveNumec);
            if (isCorrectIdInt(licenceId) && ctx.write(QStringLiteral("updateEleveLicence"),
                                                       [&] { updateEleveLicence(*ctx.batch, eleveNumec, licenceId); }))
                ctx.elevesAvecLicence.insert(eleveNumec);
        }

        // Done for new and known students alike: this is how a student already in the database
        // becomes attached to the structure of the import.
        ctx.write(QStringLiteral("insertOrUpdateStructureEleve"),
                  [&] { insertOrUpdateStructureEleve(*ctx.batch, sStructureNumec, eleveNumec); });

        // Several categories may share the cell, separated by commas since semicolons part the
        // columns. For "M, C" the blank before "C" is trimmed before the search. An unknown label
        // is logged and skipped without refusing the student.
        QStringList libelles;
        Split(QLatin1Char(','), field(fields, col.categorie), libelles);
        for (const QString &libelle : libelles) {
            const int categorieId = ctx.categorieParLibelle.value(DelphiTrim(libelle), 0);
            if (categorieId == 0) {
                log << QStringLiteral("Aucune catégorie trouvée pour ") + quoted(libelle);
                continue;
            }
            log << QStringLiteral("    -> L'élève est rattaché à la catégorie ") % quoted(libelle);
            ctx.write(QStringLiteral("insertOrUpdateEleveCategorieSport"),
                      [&] { insertOrUpdateEleveCategorieSport(*ctx.batch, eleveNumec, categorieId, EMPTY_INT_ID); });
        }
    }

    // The lines' writes take effect together here. When the commit fails, the log above still
    // tells of creations, so a closing entry says that none of them was kept.
    try {
        ctx.batch->commit();
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("importEleves"), e);
        log << kSeparateur;
        log << QStringLiteral("  -> L'import n'a pas pu être enregistré : aucun élève n'a été créé ni modifié !");
    }
    // Called whatever the outcome of the commit, so that a progress display always reaches its
    // end.
    if (onProgress)
        onProgress(total, total);
    return log;
}

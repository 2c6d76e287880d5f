/*
 * Builds result texts by appending quoted members and ready-made fragments to a growing QString
 * rather than serialising a JSON tree, so blanks and member order come out as coded. A builder
 * fills a TJsonTexte and returns its text; callers concatenate such fragments and must know which
 * of them end with a comma. User, championship and debug mode come from global state at each call,
 * so they must be set beforehand. A finished text can also be saved to a debug file.
 */
#include "exchange/uExportResultatsBase.h"

#include "core/aEpreuves.h"
#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDebugLog.h"
#include "core/uDisplayValueTools.h"
#include "core/uFileTools.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "platform/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

const QString kEmptyPourDebug = QStringLiteral("EMPTY_POUR_DEBUG_JSON");

// Straight into the text: a race's texts write some hundred thousand members.
void appendBlanks(QString &out, qsizetype n)
{
    // A key wider than its column makes paddedMember ask for a negative count; without this test
    // the resize would cut off text already written.
    if (n > 0)
        out.resize(out.size() + n, QLatin1Char(' '));
}

void appendQuoted(QString &out, const QString &value)
{
    out += QLatin1Char('"');
    out += jsonEscape(value);
    out += QLatin1Char('"');
}

void appendSeparateur(QString &out, eJsonSeparateur sep)
{
    out += sep == js_DeuxPointsBlanc ? QLatin1String(": ") : QLatin1String(":");
}

// Turns the no-value marker into an empty text. A numec of blanks comes back as it is, so callers
// trim before testing and pick their own replacement.
QString connectedNumec()
{
    const QString numec = igUtilisateur.data.numec;
    return isEmptyValue(numec) ? QString() : numec;
}

} // namespace

QString jsonEscape(const QString &value)
{
    // most values need no escaping: the writer would give them back unchanged
    const bool plain = std::all_of(value.cbegin(), value.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        // Any surrogate, even half of a valid pair, sends the whole value through Qt's writer.
        return u >= 0x20 && u != u'"' && u != u'\\' && u != 0x7f && !c.isSurrogate();
    });
    if (plain)
        return value;
    // the escaping of Qt's JSON writer; the array's brackets and quotes are taken off
    const QByteArray doc = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Two characters go at each end: a"b is written as ["a\"b"], 8 bytes, and mid(2, 4) leaves
    // a\"b. Cutting bytes works because brackets and quotes take one byte each in UTF-8.
    return QString::fromUtf8(doc.mid(2, doc.size() - 4));
}

// Every value is written as a quoted string, so numbers are sent as texts too. The comma is the
// default: pass bComma false for the last member before a closing brace.
TJsonTexte &TJsonTexte::member(int nBlanks, const QString &key, const QString &value, bool bComma, eJsonSeparateur sep)
{
    appendBlanks(FText, nBlanks);
    appendQuoted(FText, key);
    appendSeparateur(FText, sep);
    appendQuoted(FText, value);
    if (bComma)
        FText += QLatin1Char(',');
    return *this;
}

TJsonTexte &TJsonTexte::paddedMember(int nBlanks, const QString &key, int nWidth, const QString &value, bool bComma)
{
    appendBlanks(FText, nBlanks);
    const qsizetype debut = FText.size();
    appendQuoted(FText, key);
    // The key "nom" takes 5 characters with its quotes, so a width of 16 adds 11 blanks before the
    // colon. The leading blanks are not counted.
    appendBlanks(FText, nWidth - (FText.size() - debut));
    appendSeparateur(FText, js_DeuxPointsBlanc);
    appendQuoted(FText, value);
    if (bComma)
        FText += QLatin1Char(',');
    return *this;
}

TJsonTexte &TJsonTexte::raw(const QString &text)
{
    FText += text;
    return *this;
}

QString TJsonTableau::text() const
{
    return QLatin1Char('[') + FObjects.join(QLatin1Char(',')) + QLatin1Char(']');
}

bool isJsonResultatVide(const QString &sJson)
{
    const QString s = sJson.trimmed();
    // Only blanks around the text are ignored: "[ ]" with a blank inside does not count as empty.
    return s.isEmpty() || s == QLatin1String("[]");
}

QString exportRang(int nRang)
{
    return nRang <= 0 ? QString() : QString::number(nRang);
}

recResultatHeader resultatHeader()
{
    recResultatHeader h;
    h.structure_numec = igCurrentChampionnat.data.structure.numec;
    h.championnat_id = igCurrentChampionnat.data.identifiant;
    h.coord_numec = connectedNumec();
    if (h.coord_numec.trimmed().isEmpty())
        h.coord_numec = kEmptyPourDebug;
    return h;
}

QString resultatGenreCatForCompetitionEpreuve(int nCompetitionId, int nEpreuveId)
{
    QString s = getGenreCatForCompetitionEpreuve(nCompetitionId, nEpreuveId);
    s.remove(QLatin1Char(' '));
    return s;
}

QString resultatIndividuelInscription(int nInscriptionTessorId, int nFlagLocal)
{
    // An empty piece carries neither member nor comma, so callers can append the result without
    // testing it.
    if (nInscriptionTessorId <= 0 || nFlagLocal != 0)
        return {};
    return TJsonTexte().member(3, QStringLiteral("inscription_id"), QString::number(nInscriptionTessorId)).text();
}

QString resultatIndividuelSousChampionnat(int nSousChampionnatId)
{
    if (nSousChampionnatId <= 0)
        return {};
    return TJsonTexte().member(3, QStringLiteral("sschampionnat_id"), QString::number(nSousChampionnatId)).text();
}

// A platform student normally yields just "numec". With nFlagEdit 1 the "eleve" block follows it,
// and a student without a platform numec gets the block whatever the flag. nEtat shows only in the
// debug member. Each outcome ends with a comma, so another member must follow.
QString resultatJsonEleve(const QString &sTessorNumec, const QString &sNom, const QString &sPrenom,
                          const QString &sGenre, const QString &sEtablissementNumec, const QString &sAssociationNumec,
                          TDateTime dtNaissance, int nFlagEdit, int nEtat)
{
    TJsonTexte t;
    const bool bTessor = !isEmptyValue(sTessorNumec) && !sTessorNumec.trimmed().isEmpty();
    if (bTessor) {
        t.member(3, QStringLiteral("numec"), sTessorNumec);
        if (igSession.mode_debug) {
            QString debug = sNom + QLatin1Char(' ') + sPrenom;
            if (nEtat != 0)
                debug +=
                    QStringLiteral(" - ") + getParticipantEtat(nEtat, true, convertCurrentChampionnatSportToEnum());
            t.member(3, QStringLiteral("debug"), debug);
        }
        if (nFlagEdit != 1)
            return t.text();
    }
    constexpr int kWidth = 16;
    t.raw(QStringLiteral("\"eleve\" : {"))
        .paddedMember(3, QStringLiteral("nom"), kWidth, sNom)
        .paddedMember(3, QStringLiteral("prenom"), kWidth, sPrenom)
        .paddedMember(3, QStringLiteral("genre"), kWidth, sGenre)
        .paddedMember(3, QStringLiteral("date_naissance"), kWidth, dateDisplay(dtNaissance))
        .paddedMember(3, QStringLiteral("numec_etab"), kWidth, sEtablissementNumec)
        .paddedMember(3, QStringLiteral("numec_assos"), kWidth, sAssociationNumec, false)
        .raw(QStringLiteral("},"));
    return t.text();
}

QString resultatJsonEleveWithEleve(const rEleve &eleve, int nEtat)
{
    return resultatJsonEleve(eleve.tessor_eleve_numec, eleve.nom, eleve.prenom, eleve.genre.libelle_court,
                             eleve.etablissement.numec, eleve.association.numec, eleve.date_naissance, eleve.flag_edit,
                             nEtat);
}

QString resultatJSONCoordinatorNumec()
{
    const QString numec = connectedNumec();
    return numec.trimmed().isEmpty() ? QStringLiteral("EMPTY") : numec;
}

// Blanks plus key length come to 16 for each member (1 + 15, 6 + 10, 5 + 11), which aligns the
// keys on the right. The piece ends with a comma.
QString resultatJSONCoordinator(const QString &sEtablissementNumec)
{
    return TJsonTexte()
        .member(1, QStringLiteral("numec_structure"), igCurrentChampionnat.data.structure.numec)
        .member(6, QStringLiteral("numec_etab"), sEtablissementNumec)
        .member(5, QStringLiteral("numec_coord"), resultatJSONCoordinatorNumec())
        .text();
}

namespace {
// "numec_structure" takes exactly 17, so it gets no filling, while "numec_coord" takes 13 and gets
// 4 blanks.
constexpr int kLargeurCleAlignee = 17; // the spaced keys, quotes included
} // namespace

TJsonTexte &resultatMembreAligne(TJsonTexte &t, const QString &key, const QString &value)
{
    return t.paddedMember(3, key, kLargeurCleAlignee, value);
}

TJsonTexte &resultatJSONCoordinatorAligne(TJsonTexte &t, const QString &sEtablissementNumec)
{
    resultatMembreAligne(t, QStringLiteral("numec_structure"), igCurrentChampionnat.data.structure.numec);
    resultatMembreAligne(t, QStringLiteral("numec_etab"), sEtablissementNumec);
    return resultatMembreAligne(t, QStringLiteral("numec_coord"), resultatJSONCoordinatorNumec());
}

QString resultatCompetitionsAligne()
{
    // Filled by hand to the same 17 characters, 14 for the quoted key and 3 blanks; keep it in
    // step with kLargeurCleAlignee.
    return QStringLiteral("   \"competitions\"   : [");
}

// Nests one event inside one competition: "epreuves" opens and closes first, then "equipe" is
// written as a member of the same competition.
QString resultatJSONEquipe_Rang(const TInscription &inscription, int nRang, const QString &sTypeEquipe)
{
    const rInscription &d = inscription.data;
    // The raw number goes into "valeur", while "rang" passes through exportRang: for rank 0 they
    // read "0" and "".
    const QString rang = QString::number(nRang);
    TJsonTexte t;
    t.raw(resultatJSONCoordinator(d.eleve.etablissement.numec))
        .raw(QStringLiteral("    \"competitions\": [{"))
        .member(4, QStringLiteral("id"), QString::number(d.competition.id))
        .member(0, QStringLiteral("type_resultat"), QStringLiteral("R"))
        .member(7, QStringLiteral("valeur"), rang)
        .member(9, QStringLiteral("rang"), exportRang(nRang))
        .member(6, QStringLiteral("journee"), QString::number(d.journee.numero))
        .member(2, QStringLiteral("type_equipe"), sTypeEquipe)
        .raw(QStringLiteral("     \"epreuves\": [{"))
        .member(12, QStringLiteral("id"), QString::number(d.epreuve.id))
        .member(1, QStringLiteral("type_resultat"), QStringLiteral("R"))
        .member(8, QStringLiteral("valeur"), rang)
        .member(10, QStringLiteral("rang"), exportRang(nRang))
        .member(11, QStringLiteral("cat"), resultatGenreCatForCompetitionEpreuve(d.competition.id, d.epreuve.id), true,
                js_DeuxPoints)
        .member(9, QStringLiteral("indiv"), QStringLiteral("0"))
        .member(9, QStringLiteral("equip"), QStringLiteral("1"), false)
        .raw(QStringLiteral("}],"))
        .raw(QStringLiteral("       \"equipe\":  {"))
        .member(0, QStringLiteral("nom"), d.equipe.nom, false, js_DeuxPoints);
    // The name was written without a comma, so the separator is added only when an id follows.
    if (d.equipe.tessor_id > 0)
        t.raw(QStringLiteral(","))
            .member(0, QStringLiteral("id"), QString::number(d.equipe.tessor_id), false, js_DeuxPoints);
    t.raw(QStringLiteral("}}]"));
    return t.text();
}

QString exportTempsTexte(int nTemps)
{
    if (nTemps <= 0)
        return QStringLiteral("0");
    return convertIntegerToDisplayChrono(nTemps, emc_Screen).remove(QLatin1Char(' '));
}

QString exportDistanceTexte(int nValeur)
{
    if (nValeur <= 0)
        return QStringLiteral("0");
    // Asks for the emc_JSON form, where times use emc_Screen; both then lose their blanks.
    return convertIntegerToDisplayHauteur(nValeur, emc_JSON).remove(QLatin1Char(' '));
}

QString resultatJsonEquipe(const QString &sNom, int nTessorId)
{
    TJsonTexte t;
    // The comma after the name depends on the id, so the object never ends on a comma. None
    // follows the closing brace either, unlike the "eleve" block: the caller adds it if needed.
    t.raw(QStringLiteral("\"equipe\": {")).member(0, QStringLiteral("nom"), sNom, nTessorId > 0);
    if (nTessorId > 0)
        t.member(0, QStringLiteral("id"), QString::number(nTessorId), false);
    return t.raw(QStringLiteral("}")).text();
}

// An empty answer is kept as well, so a pair is looked up once. Entries are never refreshed: use a
// new cache when the categories may have changed.
QString TResultatCatCache::get(int nCompetitionId, int nEpreuveId)
{
    const QPair<int, int> key(nCompetitionId, nEpreuveId);
    auto found = FCats.constFind(key);
    if (found == FCats.constEnd())
        found = FCats.insert(key, resultatGenreCatForCompetitionEpreuve(nCompetitionId, nEpreuveId));
    return *found;
}

// Replaces character by character, so "a/b:c" becomes "a_b_c". An empty or blank label and one
// such as ".." get a leading "_", so the result is never empty.
QString exportResultatsLabelFichier(const QString &sLabel)
{
    QString s;
    s.reserve(sLabel.size());
    for (QChar c : sLabel) {
        const bool bad = c.unicode() < 0x20 || c == QLatin1Char('/') || c == QLatin1Char('\\') ||
                         c == QLatin1Char(':') || c == QLatin1Char('*') || c == QLatin1Char('?') ||
                         c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>') ||
                         c == QLatin1Char('|');
        s.append(bad ? QLatin1Char('_') : c);
    }
    // a name of dots alone would name a folder
    if (s.trimmed().isEmpty() || s.count(QLatin1Char('.')) == s.size())
        s = QStringLiteral("_") + s;
    return s;
}

QString exportResultatsSaveToFile(const QString &sLabel, const QString &sJson)
{
    const QString folder = GetCommonAppDataDirectoryLogs() + QStringLiteral("debug/");
    if (!QDir().mkpath(folder))
        return {};
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString fileName = folder + DatetimeToYYYYMMDDHHmmss(TDateTime::fromDateTime(appClock().currentDateTime())) +
                             QLatin1Char('_') + exportResultatsLabelFichier(sLabel) +
                             QStringLiteral("_getJSonExportResultats.txt");
    QString line = sJson;
    // Line breaks in the layout are dropped to keep one line; those inside values were already
    // escaped by jsonEscape and survive as backslash sequences.
    line.remove(QLatin1Char('\r'));
    line.remove(QLatin1Char('\n'));
    QString error;
    // The line end is added after the conversion, as plain bytes. A failure reported by saveFile
    // is logged and gives the caller an empty name.
    if (!saveFile(fileName, toWindows1252(line) + "\r\n", QFile::ReadOwner | QFile::WriteOwner, &error)) {
        logIgnoredError(QStringLiteral("exportResultatsSaveToFile"), error);
        return {};
    }
    return fileName;
}

/*
 * Builds two XML documents from the loaded entries, the competitors and the competitions, and
 * saves each under a name made from the export time. A document is built whole in memory before
 * save touches the disk, so a refused one leaves no file behind. Both share the same head, which
 * leaves the root element open for the caller to fill. The competitions document sorts the entries
 * by meet, then writes one MEET for each run of equal keys.
 */
#include "sports/swimming/cNatationFFNex.h"

#include "core/uTools.h"
#include "model/uAssociations.h"
#include "model/uInscriptions.h"
#include "platform/SaveFile.h"
#include "sports/swimming/rules/uNatationInscription.h"

#include <QDir>
#include <QSet>
#include <QXmlStreamWriter>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString NC = QStringLiteral("NC"); // no contact details are held
const QString CLUB_ID = QStringLiteral("-1");
const QString NATION = QStringLiteral("FRA");

// An entry without a birth date gives an empty text, so the attribute is still written, with
// nothing in it.
QString birthdate(const rInscription &r)
{
    return r.eleve.date_naissance.isNull() ? QString()
                                           : r.eleve.date_naissance.toDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// The head of both files, the root left open.
void writeOrigine(QXmlStreamWriter &xml, const QString &sType)
{
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("FFNEX"));
    xml.writeAttribute(QStringLiteral("type"), sType);
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0.18"));
    xml.writeStartElement(QStringLiteral("ORIGIN"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("ARENOV"));
    xml.writeAttribute(QStringLiteral("version"), GetAppVersionStr());
    xml.writeStartElement(QStringLiteral("CONTACT"));
    for (const char *name : {"name", "zip", "address", "city", "email", "internet", "phone", "fax"})
        xml.writeAttribute(QString::fromLatin1(name), NC);
    // These two ends close CONTACT and ORIGIN only. FFNEX stays open until the caller's
    // writeEndDocument.
    xml.writeEndElement();
    xml.writeEndElement();
}

// Writes attributes only, so it must run just after the SWIMMER element is started and before
// anything is put inside it.
void writeSwimmerIdentity(QXmlStreamWriter &xml, const rInscription &r)
{
    xml.writeAttribute(QStringLiteral("id"), r.eleve.numec_eleve);
    xml.writeAttribute(QStringLiteral("firstname"), r.eleve.prenom);
    xml.writeAttribute(QStringLiteral("lastname"), r.eleve.nom);
    xml.writeAttribute(QStringLiteral("gender"), r.eleve.genre.libelle_court);
    xml.writeAttribute(QStringLiteral("birthdate"), birthdate(r));
}

// The bars keep different meets apart: competition 1 with event 23 gives "1|23|...", competition
// 12 with event 3 gives "12|3|...".
QString meetKey(const rInscription &r)
{
    return QString::number(r.competition.id) + QLatin1Char('|') + QString::number(r.epreuve.id) + QLatin1Char('|') +
           QString::number(r.journee.numero);
}

// The entries must not be empty and must share one meetKey, because the first one names the whole
// meet.
void writeMeet(QXmlStreamWriter &xml, const QString &id, const std::vector<const rInscription *> &entries)
{
    const rInscription &first = *entries.front();
    xml.writeStartElement(QStringLiteral("MEET"));
    xml.writeAttribute(QStringLiteral("id"), id);
    xml.writeAttribute(QStringLiteral("name"), first.competition.libelle + QStringLiteral(" - ") +
                                                   first.epreuve.libelle + QStringLiteral(" - journée : ") +
                                                   QString::number(first.journee.numero));
    xml.writeAttribute(QStringLiteral("city"), QString());
    xml.writeAttribute(QStringLiteral("nation"), NATION);
    xml.writeAttribute(QStringLiteral("typeid"), getCompetitions_Meet_TypeId());
    xml.writeAttribute(QStringLiteral("disciplineid"), getCompetitions_Meet_DisciplineId());
    xml.writeAttribute(QStringLiteral("timingid"), getCompetitions_Meet_TimingId());
    xml.writeAttribute(QStringLiteral("startdate"), QString());
    xml.writeAttribute(QStringLiteral("stopdate"), QString());
    xml.writeStartElement(QStringLiteral("SWIMMERS"));
    for (const rInscription *r : entries) {
        xml.writeStartElement(QStringLiteral("SWIMMER"));
        writeSwimmerIdentity(xml, *r);
        xml.writeAttribute(QStringLiteral("clubid"), CLUB_ID);
        // A relay's swimmers go without this attribute, just as they get no RESULT below.
        if (!r->competition.is_relais)
            xml.writeAttribute(QStringLiteral("disqualificationid"), QString());
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("RESULTS"));
    for (const rInscription *r : entries) {
        // Relay entries are listed as swimmers but have no result of their own, so a relay meet
        // ends with an empty RESULTS element.
        if (r->competition.is_relais)
            continue;
        xml.writeStartElement(QStringLiteral("RESULT"));
        xml.writeAttribute(QStringLiteral("id"), r->eleve.numec_eleve);
        // Heat and lane come from the heats; the finals are not read here.
        xml.writeAttribute(QStringLiteral("heat"), QString::number(natationOf(*r).serie.serie));
        xml.writeAttribute(QStringLiteral("lane"), QString::number(natationOf(*r).serie.ligne));
        xml.writeAttribute(QStringLiteral("raceid"), getCompetitions_Swimmer_RaceId());
        xml.writeAttribute(QStringLiteral("roundid"), getCompetitions_Swimmer_RoundId());
        // the system holds nothing for these yet
        for (const char *name : {"agegroupid", "qualifyingplace", "qualifyingtime", "qualifyingdate", "swimdate",
                                 "swimtime", "place", "points", "reactiontime", "comment", "clubid", "team"})
            xml.writeAttribute(QString::fromLatin1(name), QString());
        xml.writeEndElement();
    }
    // Closes RESULTS, then MEET, so the next meet starts beside this one.
    xml.writeEndElement();
    xml.writeEndElement();
}

rFFNexExport save(const QByteArray &document, const QDateTime &when, const QString &suffix)
{
    rFFNexExport result;
    // The suffix tells the two files of one minute apart: an export at 14:05 ends in
    // "_1405_Competiteurs_FFNEX.xml" or "_1405_Competitions_FFNEX.xml". The path already carries
    // its separator.
    result.fileName = getFFNEXPath() + when.toString(QStringLiteral("yyyyMMdd_HHmm")) + suffix;
    QString error;
    // On failure ok keeps its default, false, and fileName still holds the path that was tried.
    // Callers must go by ok, not by the name.
    if (!saveFile(result.fileName, document, &error)) {
        result.error = QStringLiteral("Export FFNEX impossible : %1").arg(error);
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace

QString getCompetitions_Meet_TypeId()
{
    return QStringLiteral("0");
}

QString getCompetitions_Meet_DisciplineId()
{
    return QStringLiteral("1");
}

QString getCompetitions_Meet_TimingId()
{
    return QStringLiteral("1");
}

QString getCompetitions_Swimmer_RaceId()
{
    return QStringLiteral("1");
}

QString getCompetitions_Swimmer_RoundId()
{
    return QStringLiteral("60");
}

QString getFFNEXPath()
{
    const QString path = GetCommonAppDataDirectoryFFNex();
    // mkpath also creates missing parent folders and accepts one that already exists, so this can
    // run at each export.
    QDir().mkpath(path);
    return path;
}

QString getMeetId(int nCompetitionId, int nEpreuveId, int nJourneeNumero)
{
    // The factors are widened before multiplying: competition 3000 alone gives 3,000,000,000, too
    // large for a 32-bit int. Competition 12, event 34, day 2 gives 12034002.
    return QString::number(qint64(nCompetitionId) * 1000000 + qint64(nEpreuveId) * 1000 + nJourneeNumero);
}

QByteArray ffnexCompetiteursDocument(const TInscriptions &inscriptions)
{
    QByteArray document;
    QXmlStreamWriter xml(&document);
    writeOrigine(xml, QStringLiteral("reference"));
    xml.writeStartElement(QStringLiteral("REFRENCE"));
    xml.writeStartElement(QStringLiteral("CLUBS"));
    // The list owns its associations, which are freed when the function returns; their values have
    // been copied into the document by then.
    std::vector<std::unique_ptr<TAssociation>> associations;
    inscriptions.fillAssociationList(associations);
    for (const auto &a : associations) {
        xml.writeStartElement(QStringLiteral("CLUB"));
        xml.writeAttribute(QStringLiteral("id"), CLUB_ID);
        xml.writeAttribute(QStringLiteral("name"), a->data.nom);
        xml.writeAttribute(QStringLiteral("code"), a->data.numec);
        xml.writeAttribute(QStringLiteral("nation"), NATION);
        xml.writeAttribute(QStringLiteral("typeid"), QStringLiteral("10"));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("SWIMMERS"));
    QSet<QString> written;
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &r = inscriptions.item(i)->data;
        // One line per swimmer, from the first active entry. An inactive entry is skipped before
        // its number is recorded, so a later active entry of the same swimmer is still written.
        if (r.flag_actif != INSCRIPTION_ETAT_ACTIVE || written.contains(r.eleve.numec_eleve))
            continue;
        written.insert(r.eleve.numec_eleve);
        xml.writeStartElement(QStringLiteral("SWIMMER"));
        writeSwimmerIdentity(xml, r);
        xml.writeAttribute(QStringLiteral("nation"), NATION);
        xml.writeAttribute(QStringLiteral("clubid"), CLUB_ID);
        xml.writeEndElement();
    }
    // Closes the elements still open: SWIMMERS, its parent and the root.
    xml.writeEndDocument();
    return document;
}

std::optional<QByteArray> ffnexCompetitionsDocument(const TInscriptions &inscriptions, QString *error)
{
    // one sort groups the entries by meet, in the text order of their keys
    struct Entry {
        QString key;
        const rInscription *r;
    };
    std::vector<Entry> entries;
    // The entries point into the inscriptions without owning them, so the list must stay unchanged
    // until the document is written.
    entries.reserve(size_t(inscriptions.count()));
    for (int i = 0; i < inscriptions.count(); ++i)
        entries.push_back({meetKey(inscriptions.item(i)->data), &inscriptions.item(i)->data});
    // Being stable, the sort keeps the loaded order inside a meet. Keys compare as text, so
    // competition 10 comes before competition 2.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.key < b.key; });

    QByteArray document;
    QXmlStreamWriter xml(&document);
    writeOrigine(xml, QStringLiteral("competition"));
    xml.writeStartElement(QStringLiteral("MEETS"));
    QSet<QString> ids;
    for (size_t begin = 0; begin < entries.size();) {
        size_t end = begin;
        std::vector<const rInscription *> meet;
        // The entry at begin always matches its own key, so each run holds at least one entry:
        // front() is valid and the outer loop moves forward.
        while (end < entries.size() && entries[end].key == entries[begin].key)
            meet.push_back(entries[end++].r);
        const rInscription &first = *meet.front();
        const QString id = getMeetId(first.competition.id, first.epreuve.id, first.journee.numero);
        // Different keys can give one id: competition 1, event 1000, day 1 and competition 2,
        // event 0, day 1 both make 2000001. The whole document is then given up, including the
        // meets already written to memory.
        if (ids.contains(id)) {
            if (error)
                *error = QStringLiteral("Export FFNEX impossible : identifiant de rencontre en double (%1) !").arg(id);
            return std::nullopt;
        }
        ids.insert(id);
        writeMeet(xml, id, meet);
        begin = end;
    }
    xml.writeEndDocument();
    return document;
}

rFFNexExport exportCurrentChampionnatNatationFFNex_Competiteurs(const TInscriptions &inscriptions,
                                                                const QDateTime &when)
{
    return save(ffnexCompetiteursDocument(inscriptions), when, QStringLiteral("_Competiteurs_FFNEX.xml"));
}

rFFNexExport exportCurrentChampionnatNatationFFNex_Competitions(const TInscriptions &inscriptions,
                                                                const QDateTime &when)
{
    rFFNexExport result;
    const std::optional<QByteArray> document = ffnexCompetitionsDocument(inscriptions, &result.error);
    // The message is already in result.error and ok is still false, so nothing is saved.
    if (!document)
        return result;
    return save(*document, when, QStringLiteral("_Competitions_FFNEX.xml"));
}

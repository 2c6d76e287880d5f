/*
 * Gathers what this post holds for the current championship into one XML document, for the central
 * post to take in. generate() checks that a championship is set, asks for the file name and
 * reports errors; writeFile() does the work and can be called with a name alone. The document is
 * built whole in memory under one database snapshot, section after section, and goes to disk only
 * once it is complete. Parameter keys become element names in two of the sections, which is what
 * isXmlElementName() is for.
 */
#include "exchange/cSatelliteExport.h"

#include "core/DataModSGBD.h"
#include "core/aCompetitionsParametres.h"
#include "core/aProgrammesPrevisionnels.h"
#include "core/aResultats.h"
#include "core/aSatellite.h"
#include "core/aToursSeriesParametres.h"
#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uFileTools.h"
#include "exchange/uFileChoice.h"
#include "model/uChampionnats.h"
#include "model/uEleves.h"
#include "platform/InterruptionPoints.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <map>

namespace {

// XML 1.0 takes no other control character.
QString xmlText(const QString &s)
{
    // Control characters are dropped, not replaced: a text with U+0001 between A and B comes out
    // as AB. A parser would reject the whole document for one of them. Escaping of < and & is left
    // to QXmlStreamWriter.
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        if (c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            out.append(c);
    return out;
}

// Writes the leaf elements, while writeFile() opens and closes the enclosing ones through the
// public w. Text values pass through xmlText(); numbers have no need of it. The byte array is held
// by pointer and must outlive the writer.
class TWriter {
public:
    explicit TWriter(QByteArray *document) : w(document) { w.setAutoFormatting(true); }
    void child(const QString &name, const QString &value) { w.writeTextElement(name, xmlText(value)); }
    void child(const QString &name, int value) { w.writeTextElement(name, QString::number(value)); }
    QXmlStreamWriter w;
};

} // namespace

// Tells whether a parameter key can be used as a tag. RECORDS_VALUE passes; 2_TOUR fails on its
// first digit, a key with a space fails on the space, and names starting with xml in any case are
// reserved by the standard. The colon is refused as well, since it would read as a namespace
// prefix.
bool isXmlElementName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1String("xml"), Qt::CaseInsensitive))
        return false;
    const auto start = [](QChar c) { return c.isLetter() || c == QLatin1Char('_'); };
    // A digit, hyphen or dot may follow but not come first, hence the separate test. The empty
    // name was turned away above, so at(0) is valid.
    if (!start(name.at(0)))
        return false;
    return std::all_of(name.begin(), name.end(), [&](QChar c) {
        return start(c) || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.');
    });
}

QString TSatelliteResultatsExportXML::defaultFileName()
{
    return DatetimeToYYYYMMDDHHmmss(TDateTime::fromDateTime(appClock().currentDateTime())) +
           QStringLiteral("_Resultats_Satellite_Arenov.xml");
}

// False covers three outcomes: no championship, a cancelled dialog and a failed export. Only the
// cancelled dialog is silent. *written is set on success alone.
bool TSatelliteResultatsExportXML::generate(QString *written)
{
    // Both EMPTY_INT_ID and 0 stand for no championship.
    if (igCurrentChampionnat.data.identifiant == EMPTY_INT_ID || igCurrentChampionnat.data.identifiant == 0) {
        ShowMessage(QStringLiteral("Aucun championnat n'est configuré sur le poste !"));
        return false;
    }
    const QString fileName = chooseSaveFile(QStringLiteral("Exporter les résultats"), defaultFileName(),
                                            QStringLiteral("Fichier XML (*.xml)"));
    if (fileName.isEmpty())
        return false;
    QString error;
    if (!writeFile(fileName, &error)) {
        MessageDlg(QStringLiteral("Erreur pendant l'export des résultats pour le poste CENTRAL !\r\n") + error, mtError,
                   {mbOK});
        return false;
    }
    if (written)
        *written = fileName;
    return true;
}

// error must point to a string, as the handler writes to it without a test. An exception while
// reading leaves the target file untouched, because nothing is saved before the document is
// finished.
bool TSatelliteResultatsExportXML::writeFile(const QString &fileName, QString *error)
{
    const QString structure = igCurrentChampionnat.data.structure.numec;
    const int championnat = igCurrentChampionnat.data.identifiant;
    QByteArray document;
    try {
        // the file holds one state of the database, whatever another post imports meanwhile
        const TSnapshotRead snapshot(connectedDB());
        TWriter x(&document);
        // x and w are the same writer: w for the nesting, x for the leaves. Every
        // writeStartElement() below needs its writeEndElement(), or the sections that follow end
        // up inside the wrong parent.
        QXmlStreamWriter &w = x.w;
        w.writeStartDocument();
        w.writeStartElement(QStringLiteral("SATELLITE"));

        for (const recProgrammePrevisionnelRow &r : getProgrammesPrevisionnelsRows(structure, championnat)) {
            w.writeStartElement(QStringLiteral("PROGRAMME_PREVISIONNEL"));
            x.child(QStringLiteral("CHAMPIONNAT"), championnat);
            x.child(QStringLiteral("STRUCTURE"), structure);
            x.child(QStringLiteral("COMPETITION"), r.competition_id);
            x.child(QStringLiteral("EPREUVE"), r.epreuve_id);
            x.child(QStringLiteral("JOURNEE"), r.journee_numero);
            x.child(QStringLiteral("TOUR"), r.tour);
            // A series of 0 or less is written as an empty element, so SERIE is present in every
            // row: 3 gives "3", 0 gives an empty text.
            x.child(QStringLiteral("SERIE"), r.serie > 0 ? QString::number(r.serie) : QString());
            x.child(QStringLiteral("HORAIRE"), r.date_heure_debut);
            x.child(QStringLiteral("RANG"), r.rang);
            x.child(QStringLiteral("COMMENTAIRE"), r.commentaire);
            x.child(QStringLiteral("JURY"), r.jury);
            w.writeEndElement();
        }
        for (const recProgramePrevisionnelMoment &m : getPPrevisionnelsMoments(structure, championnat)) {
            w.writeStartElement(QStringLiteral("PROGRAMME_PREVISIONNEL_MOMENTS"));
            x.child(QStringLiteral("ID"), m.id);
            x.child(QStringLiteral("CHAMPIONNAT"), championnat);
            x.child(QStringLiteral("STRUCTURE"), structure);
            x.child(QStringLiteral("RANG"), m.rang);
            x.child(QStringLiteral("ORDRE"), m.ordre);
            x.child(QStringLiteral("DESCRIPTION"), m.description);
            x.child(QStringLiteral("DATE_HEURE_DEBUT"), m.date_heure_debut);
            w.writeEndElement();
        }
        interruptionPoint("export.satellite.programme");

        w.writeStartElement(QStringLiteral("CHAMPIONNAT"));
        x.child(QStringLiteral("IDENTIFIANT"), championnat);
        x.child(QStringLiteral("STRUCTURE"), structure);
        // The key itself is the tag and the value its text. A key that cannot be a tag is left
        // out, as it would make the document malformed.
        for (const auto &[cle, valeur] : getChampionnatParametresNonVides(structure, championnat))
            if (isXmlElementName(cle))
                x.child(cle, valeur);
        w.writeEndElement();

        // one element per competition and event, so that each event keeps its own start
        std::map<std::pair<int, int>, QVector<recCompetitionParametreRow>> competitions;
        // Groups the rows by competition and event, whatever order they come in. Rows (12, 3, A),
        // (12, 5, B) and (12, 3, C) give one element for 12 and 3 holding A and C, and another for
        // 12 and 5 holding B. Parameters of a competition without an event are filed under
        // EMPTY_INT_ID, and empty values are skipped.
        for (const recCompetitionParametreRow &r : getCompetitionParametresRows(structure, championnat))
            if (!r.valeur.isEmpty() && isXmlElementName(r.cle))
                competitions[{r.competition_id, r.sans_epreuve ? EMPTY_INT_ID : r.epreuve_id}].append(r);
        for (const auto &[key, rows] : competitions) {
            w.writeStartElement(QStringLiteral("COMPETITION"));
            x.child(QStringLiteral("IDENTIFIANT"), key.first);
            x.child(QStringLiteral("EPREUVE"), key.second);
            for (const recCompetitionParametreRow &r : rows)
                x.child(r.cle, r.valeur);
            w.writeEndElement();
        }

        // Here the key is written as the text of CLE, not as a tag, so it needs no
        // isXmlElementName() test.
        for (const recTourSerieParametreRow &r : getToursSeriesParametresRows(structure, championnat)) {
            w.writeStartElement(QStringLiteral("TOUR_SERIE"));
            x.child(QStringLiteral("STRUCTURE"), structure);
            x.child(QStringLiteral("CHAMPIONNAT"), championnat);
            x.child(QStringLiteral("COMPETITION"), r.competition_id);
            x.child(QStringLiteral("EPREUVE"), r.epreuve_id);
            x.child(QStringLiteral("JOURNEE"), r.journee_numero);
            x.child(QStringLiteral("TOUR"), r.tour);
            x.child(QStringLiteral("SERIE"), r.serie);
            x.child(QStringLiteral("CLE"), r.cle);
            x.child(QStringLiteral("VALEUR"), r.valeur);
            w.writeEndElement();
        }

        // Keeps the label of each result type, so that convertTypeResultatToStr() runs once per
        // type and not once per result.
        QHash<int, QString> typeNames;
        // Each result is written from within the callback as it is read, without a list of them
        // being built first.
        readSatelliteResultats(structure, championnat, [&](const recSatelliteResultat &r) {
            auto name = typeNames.constFind(r.type_resultat);
            // The iterator is used before the next insertion into typeNames, which could
            // invalidate it. Keep its use inside this call.
            if (name == typeNames.constEnd())
                name = typeNames.insert(r.type_resultat, convertTypeResultatToStr(r.type_resultat));
            w.writeStartElement(QStringLiteral("RESULTAT"));
            x.child(QStringLiteral("NUMEC_ELEVE"), r.numec_eleve);
            x.child(QStringLiteral("STRUCTURE"), r.structure_numec);
            x.child(QStringLiteral("COMPETITION"), r.competition_id);
            x.child(QStringLiteral("EPREUVE"), r.epreuve_id);
            x.child(QStringLiteral("TYPE"), r.type_resultat);
            x.child(QStringLiteral("VALEUR"), r.valeur);
            x.child(QStringLiteral("TYPE_STR"), r.nom + QLatin1Char(' ') + r.prenom + QStringLiteral(" - ") + *name);
            w.writeEndElement();
        });

        const auto locales = getSatelliteInscriptionsLocales(championnat);
        // The outer loop has no step of its own: the inner one moves i past all the rows of the
        // student. Rows A, A, B give one element for rows 0 and 1 and a second for row 2. This
        // relies on a student's rows being next to each other; split rows would open a second
        // ELEVE for him. The inner loop takes at least the row e came from, so i always advances.
        for (qsizetype i = 0; i < locales.size();) {
            const recSatelliteInscriptionLocale &e = locales.at(i);
            w.writeStartElement(QStringLiteral("ELEVE"));
            x.child(QStringLiteral("NUMEC"), e.numec_eleve);
            // A student with a NUMEC_TESSOR is described by that number and his names. Without
            // one, the birth date, sex, category, school, association and structure are added,
            // since there is no such number to find him by.
            if (!e.tessor_eleve_numec.trimmed().isEmpty()) {
                x.child(QStringLiteral("NUMEC_TESSOR"), e.tessor_eleve_numec);
                x.child(QStringLiteral("NOM"), e.nom);
                x.child(QStringLiteral("PRENOM"), e.prenom);
            } else {
                x.child(QStringLiteral("NOM"), e.nom);
                x.child(QStringLiteral("PRENOM"), e.prenom);
                x.child(QStringLiteral("DATE_NAISSANCE"), dateDisplay(e.date_naissance));
                x.child(QStringLiteral("GENRE"), e.genre_id);
                const int categorie = getCategorieForLocalEleve(e.numec_eleve);
                // Any category that is not positive is written as 0, so a reader has one value to
                // test.
                x.child(QStringLiteral("CATEGORIE"), categorie > 0 ? categorie : 0);
                x.child(QStringLiteral("ETABLISSEMENT_NUMEC"), e.etablissement_numec);
                x.child(QStringLiteral("ASSOCIATION_NUMEC"), e.association_numec);
                x.child(QStringLiteral("STRUCTURE_NUMEC"), structure);
            }
            // The licence is taken from the student's first row and written once, ahead of his
            // entries.
            x.child(QStringLiteral("LICENCE_TESSOR_ID"), e.licence_tessor_id);
            x.child(QStringLiteral("LICENCE_NUMERO"), e.licence_numero);
            for (; i < locales.size() && locales.at(i).numec_eleve == e.numec_eleve; ++i) {
                const recSatelliteInscriptionLocale &r = locales.at(i);
                w.writeStartElement(QStringLiteral("INSCRIPTION"));
                x.child(QStringLiteral("INSCRIPTION_TESSOR_ID"), r.inscription_tessor_id);
                x.child(QStringLiteral("STRUCTURE"), r.structure_numec);
                x.child(QStringLiteral("COMPETITION"), r.competition_id);
                x.child(QStringLiteral("JOURNEE"), r.journee_numero);
                x.child(QStringLiteral("EPREUVE"), r.epreuve_id);
                // The test is on the row's own equipe_id, not on equipe_tessor_id: a team whose
                // EQUIPE_TESSOR_ID is 0 still has its name, bonus and sub-championship written.
                // With no team, only the 0 is written, so the presence of EQUIPE_NOM tells the two
                // cases apart.
                if (r.equipe_id != 0) {
                    x.child(QStringLiteral("EQUIPE_TESSOR_ID"), r.equipe_tessor_id);
                    x.child(QStringLiteral("EQUIPE_NOM"), r.equipe_nom);
                    x.child(QStringLiteral("EQUIPE_BONUS"), r.equipe_bonus);
                    x.child(QStringLiteral("EQUIPE_SS_CHP"), r.equipe_sous_championnat_id);
                } else {
                    x.child(QStringLiteral("EQUIPE_TESSOR_ID"), QStringLiteral("0"));
                }
                // Same rule as for the team. SOUS_CHAMPIONNAT belongs to the relay branch and is
                // absent for an entry without a relay.
                if (r.relais_id != 0) {
                    x.child(QStringLiteral("RELAIS_TESSOR_ID"), r.relais_tessor_id);
                    x.child(QStringLiteral("RELAIS_NOM"), r.relais_nom);
                    x.child(QStringLiteral("RELAIS_POSITION"), r.relais_position);
                    x.child(QStringLiteral("SOUS_CHAMPIONNAT"), r.sous_championnat_id);
                } else {
                    x.child(QStringLiteral("RELAIS_TESSOR_ID"), QStringLiteral("0"));
                }
                w.writeEndElement();
            }
            w.writeEndElement();
        }

        // These rows are asked for by structure, without the championship, and each carries its
        // own structure, entry, competition, day and event.
        for (const recSatelliteDesactivation &d : getSatelliteDesactivations(structure)) {
            w.writeStartElement(QStringLiteral("DESACTIVATION"));
            x.child(QStringLiteral("STRUCTURE"), d.structure_numec);
            x.child(QStringLiteral("INSCRIPTION"), d.inscription_id);
            x.child(QStringLiteral("COMPETITION"), d.competition_id);
            x.child(QStringLiteral("JOURNEE"), d.journee_numero);
            x.child(QStringLiteral("EPREUVE"), d.epreuve_id);
            x.child(QStringLiteral("FLAG_ACTIF"), d.flag_actif);
            w.writeEndElement();
        }

        // Closes SATELLITE, the root opened before the first section.
        w.writeEndElement();
        w.writeEndDocument();
    } catch (const std::exception &e) {
        *error = sqlErrorText(e);
        // The half-built document is a local variable and disappears with this return.
        return false;
    }
    // The snapshot ended with the try block, so it is not held open while the disk is written.
    // From here on, saveFile() fills error on failure.
    return saveFile(fileName, document, error);
}

#include "exchange/cSatelliteImport.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aEleves.h"
#include "core/aResultats.h"
#include "core/aSatellite.h"
#include "core/uCheckDatabase.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uExternalText.h"
#include "core/uWaitBox.h"
#include "exchange/uFileChoice.h"
#include "model/uChampionnats.h"

#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

// The texts of an element's direct children, the first of a name counting;
// a handful each, found by a plain scan.
class TChildren {
public:
    QString value(const QString &key) const
    {
        for (const auto &[k, v] : FItems)
            if (k == key)
                return v;
        return {};
    }
    bool contains(const QString &key) const
    {
        return std::any_of(FItems.begin(), FItems.end(), [&](const auto &i) { return i.first == key; });
    }
    void insert(const QString &key, const QString &value)
    {
        if (FItems.isEmpty())
            FItems.reserve(8);
        FItems.append({key, value});
    }

private:
    QVector<QPair<QString, QString>> FItems;
};

// One child of the root: its direct children's texts and, for a student, its entries.
struct TElement {
    QString name;
    TChildren children;
    QVector<TChildren> inscriptions;

    bool has(const QString &key) const { return !children.value(key).isEmpty(); }
    QString text(const QString &key) const { return children.value(key); }
};

class EImport : public std::runtime_error {
public:
    explicit EImport(const QString &m) : std::runtime_error(m.toStdString()), message(m) {}
    QString message;
};

int toInt(const TChildren &map, const QString &key, int def = EMPTY_INT_ID)
{
    bool ok = false;
    const int n = map.value(key).trimmed().toInt(&ok);
    return ok ? n : def;
}

// A value longer than any column is refused with its element, never cut.
QString valueOf(QXmlStreamReader &r, const QString &element)
{
    const qint64 line = r.lineNumber();
    QString text = r.readElementText(QXmlStreamReader::SkipChildElements);
    if (const QString refusal = externalTextRefusal(element, text); !refusal.isEmpty())
        throw EImport(refusal + QStringLiteral(" (ligne %1) : le fichier n'est pas importé.").arg(line));
    return text;
}

void readChildren(QXmlStreamReader &r, TElement &e)
{
    while (r.readNextStartElement()) {
        const QString name = r.name().toString();
        if (e.name == QLatin1String("ELEVE") && name == QLatin1String("INSCRIPTION")) {
            TChildren inscription;
            while (r.readNextStartElement()) {
                const QString key = r.name().toString();
                const QString text = valueOf(r, key);
                if (!inscription.contains(key))
                    inscription.insert(key, text);
            }
            e.inscriptions.append(inscription);
            continue;
        }
        // a label for people reading the file, never read back
        if (name == QLatin1String("TYPE_STR")) {
            r.skipCurrentElement();
            continue;
        }
        QString text = valueOf(r, name);
        if (name == QLatin1String("NOM") || name == QLatin1String("PRENOM"))
            text = cleanExternalName(text);
        if (!e.children.contains(name))
            e.children.insert(name, text);
    }
}

// Limits far above any real file, below what would hold the reader for minutes.
constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;
constexpr qint64 kMaxTagBytes = 4096; // a tag with its attributes; the files written carry none
constexpr qint64 kMaxElements = 4000000;

// The first byte that does not belong to a UTF-8 sequence, -1 when every byte does.
qint64 invalidUtf8At(const uchar *p, qint64 n)
{
    qint64 i = 0;
    while (i < n) {
        const uchar c = p[i];
        int follow = 0;
        uchar min2 = 0x80, max2 = 0xbf;
        if (c < 0x80)
            follow = 0;
        else if (c >= 0xc2 && c <= 0xdf)
            follow = 1;
        else if (c >= 0xe0 && c <= 0xef) {
            follow = 2;
            min2 = c == 0xe0 ? 0xa0 : 0x80;
            max2 = c == 0xed ? 0x9f : 0xbf;
        } else if (c >= 0xf0 && c <= 0xf4) {
            follow = 3;
            min2 = c == 0xf0 ? 0x90 : 0x80;
            max2 = c == 0xf4 ? 0x8f : 0xbf;
        } else
            return i;
        if (i + follow >= n && follow > 0)
            return i;
        for (int k = 1; k <= follow; ++k) {
            const uchar b = p[i + k];
            if (k == 1 ? (b < min2 || b > max2) : (b < 0x80 || b > 0xbf))
                return i;
        }
        i += 1 + follow;
    }
    return -1;
}

int lineAt(const QByteArray &bytes, qint64 offset)
{
    return int(bytes.left(offset).count('\n')) + 1;
}

// Refuses, before the reader sees them, what would hold it for minutes (a tag
// of a million attributes, a file of gigabytes) and bytes that are not in
// the encoding the file declares.
void checkBytes(const QByteArray &bytes)
{
    qint64 tagStart = -1;
    for (qint64 i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '<')
            tagStart = i;
        else if (c == '>')
            tagStart = -1;
        else if (tagStart >= 0 && i - tagStart > kMaxTagBytes)
            throw EImport(QStringLiteral("Le fichier contient un élément démesuré (ligne %1, plus de %2 "
                                         "caractères dans une seule balise) : il n'est pas importé.")
                              .arg(lineAt(bytes, tagStart))
                              .arg(kMaxTagBytes));
    }
    const qint64 declEnd = bytes.startsWith("<?xml") ? bytes.indexOf("?>") : -1;
    const QByteArray decl = declEnd > 0 ? bytes.left(declEnd).toLower() : QByteArray();
    const bool utf8 = !decl.contains("encoding") || decl.contains("utf-8") || decl.contains("utf8");
    if (!utf8)
        return;
    const qint64 bad = invalidUtf8At(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
    if (bad >= 0)
        throw EImport(QStringLiteral("L'encodage du fichier est incorrect : il se déclare en UTF-8 mais contient "
                                     "des caractères d'un autre encodage (ligne %1). Il n'est pas importé.")
                          .arg(lineAt(bytes, bad)));
}

// The root's children; rootName gets the root's name (empty without root).
QVector<TElement> readDocument(const QString &fileName, QString &rootName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EImport(QStringLiteral("Le fichier ne peut pas être lu : ") + f.errorString());
    if (f.size() > kMaxFileBytes)
        throw EImport(QStringLiteral("Le fichier est trop volumineux (%1 Mo, au plus %2 Mo) : il n'est pas importé.")
                          .arg(f.size() / (1024 * 1024))
                          .arg(kMaxFileBytes / (1024 * 1024)));
    const QByteArray bytes = f.readAll();
    checkBytes(bytes);
    IWaitBox &box = waitBox();
    const bool large = bytes.size() > 4 * 1024 * 1024;
    if (large) {
        box.displayWaitingBox(QStringLiteral("Import satellite"), QStringLiteral("Lecture du fichier..."));
        box.setProgress(0, 100);
    }
    const auto hideBox = qScopeGuard([&] {
        if (large)
            box.hideWaitingBox();
    });
    QXmlStreamReader r(bytes);
    QVector<TElement> elements;
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            throw EImport(QStringLiteral("Le fichier contient une déclaration de document, refusée."));
        if (token != QXmlStreamReader::StartElement)
            continue;
        rootName = r.name().toString();
        if (rootName != QLatin1String("SATELLITE"))
            return {};
        while (r.readNextStartElement()) {
            TElement e;
            e.name = r.name().toString();
            readChildren(r, e);
            elements.append(std::move(e));
            if (elements.size() > kMaxElements)
                throw EImport(QStringLiteral("Le fichier contient plus de %1 éléments : il n'est pas importé.")
                                  .arg(kMaxElements));
            if (large && elements.size() % 5000 == 0) {
                box.setProgress(int(r.characterOffset() * 100 / std::max<qint64>(bytes.size(), 1)), 100);
                box.processMessages();
            }
        }
        // what follows the root must still be well formed
        while (!r.atEnd())
            r.readNext();
        break;
    }
    if (rootName.isEmpty())
        return {};
    if (r.hasError())
        throw EImport(
            QStringLiteral("Le fichier XML est illisible (ligne %1) : %2").arg(r.lineNumber()).arg(r.errorString()));
    return elements;
}

TDateTime dateNaissance(const QString &text, const QString &numec)
{
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw EImport(
            QStringLiteral("La date de naissance de l'élève %1 est absente ou incorrecte : \"%2\".").arg(numec, text));
    return TDateTime::fromDate(d);
}

class TImport {
public:
    TImport(QString structure, int championnat) : FStructure(std::move(structure)), FChampionnat(championnat) {}

    // Refuses a file that is not for the current championship, and every wrong value, before any write.
    TSatelliteResultatsImportXML::eLecture check(const QVector<TElement> &elements)
    {
        bool named = false;
        for (const TElement &e : elements) {
            if (e.name == QLatin1String("CHAMPIONNAT")) {
                named = named || e.has(QStringLiteral("IDENTIFIANT"));
                if (e.has(QStringLiteral("IDENTIFIANT"))) {
                    bool ok = false;
                    const int id = e.text(QStringLiteral("IDENTIFIANT")).trimmed().toInt(&ok);
                    if (!ok)
                        throw EImport(QStringLiteral("L'identifiant du championnat n'est pas un nombre : \"%1\".")
                                          .arg(e.text(QStringLiteral("IDENTIFIANT"))));
                    if (id != FChampionnat)
                        return TSatelliteResultatsImportXML::sl_AutreChampionnat;
                }
                if (e.has(QStringLiteral("STRUCTURE")) && e.text(QStringLiteral("STRUCTURE")) != FStructure)
                    return TSatelliteResultatsImportXML::sl_AutreChampionnat;
            } else if (e.name == QLatin1String("ELEVE") && !e.has(QStringLiteral("NUMEC_TESSOR"))) {
                if (!e.has(QStringLiteral("NUMEC")))
                    throw EImport(QStringLiteral("Un élève créé sur le poste satellite n'a pas de numéro."));
                dateNaissance(e.text(QStringLiteral("DATE_NAISSANCE")), e.text(QStringLiteral("NUMEC")));
            }
        }
        // a file without its championship could overwrite any championship's results
        if (!named)
            throw EImport(QStringLiteral("Le fichier ne désigne pas son championnat (élément CHAMPIONNAT et son "
                                         "IDENTIFIANT absents) : il n'est pas importé."));
        checkResultsStudents(elements);
        return TSatelliteResultatsImportXML::sl_Importe;
    }

    void write(TSqlBatch &batch, const QVector<TElement> &elements)
    {
        for (const TElement &e : elements) {
            const auto &c = e.children;
            if (e.name == QLatin1String("COMPETITION")) {
                if (e.has(QStringLiteral("DATE_DEBUT")))
                    setCompetitionParametre(batch, FStructure, toInt(c, QStringLiteral("IDENTIFIANT")),
                                            toInt(c, QStringLiteral("EPREUVE")), QStringLiteral("DATE_DEBUT"),
                                            e.text(QStringLiteral("DATE_DEBUT")));
            } else if (e.name == QLatin1String("DESACTIVATION")) {
                if (!ours(c, QStringLiteral("STRUCTURE"), {}))
                    continue;
                satelliteActivation(batch, FStructure, toInt(c, QStringLiteral("INSCRIPTION")),
                                    toInt(c, QStringLiteral("JOURNEE")), toInt(c, QStringLiteral("COMPETITION")),
                                    toInt(c, QStringLiteral("EPREUVE")), toInt(c, QStringLiteral("FLAG_ACTIF")));
            } else if (e.name == QLatin1String("PROGRAMME_PREVISIONNEL")) {
                if (!ours(c, QStringLiteral("STRUCTURE"), QStringLiteral("CHAMPIONNAT")))
                    continue;
                recProgrammePrevisionnelRow row;
                row.competition_id = toInt(c, QStringLiteral("COMPETITION"));
                row.epreuve_id = toInt(c, QStringLiteral("EPREUVE"));
                row.journee_numero = toInt(c, QStringLiteral("JOURNEE"));
                row.tour = toInt(c, QStringLiteral("TOUR"));
                row.serie = toInt(c, QStringLiteral("SERIE"));
                row.date_heure_debut = e.text(QStringLiteral("HORAIRE"));
                row.rang = toInt(c, QStringLiteral("RANG"));
                row.commentaire = e.text(QStringLiteral("COMMENTAIRE"));
                row.jury = e.text(QStringLiteral("JURY"));
                satelliteProgramme(batch, FStructure, FChampionnat, row, e.has(QStringLiteral("SERIE")));
            } else if (e.name == QLatin1String("PROGRAMME_PREVISIONNEL_MOMENTS")) {
                if (!ours(c, QStringLiteral("STRUCTURE"), QStringLiteral("CHAMPIONNAT")) ||
                    !e.has(QStringLiteral("ID")))
                    continue;
                recProgramePrevisionnelMoment m;
                m.id = e.text(QStringLiteral("ID"));
                m.championnatId = FChampionnat;
                m.structureNumec = FStructure;
                m.description = e.text(QStringLiteral("DESCRIPTION"));
                m.date_heure_debut = e.text(QStringLiteral("DATE_HEURE_DEBUT"));
                m.rang = toInt(c, QStringLiteral("RANG"), 0);
                m.ordre = toInt(c, QStringLiteral("ORDRE"), 0);
                satelliteMoment(batch, m);
            } else if (e.name == QLatin1String("TOUR_SERIE")) {
                if (!ours(c, QStringLiteral("STRUCTURE"), QStringLiteral("CHAMPIONNAT")) ||
                    !e.has(QStringLiteral("CLE")))
                    continue;
                satelliteTourSerie(batch, FStructure, FChampionnat, toInt(c, QStringLiteral("COMPETITION")),
                                   toInt(c, QStringLiteral("EPREUVE")), toInt(c, QStringLiteral("JOURNEE")),
                                   toInt(c, QStringLiteral("TOUR")), toInt(c, QStringLiteral("SERIE")),
                                   e.text(QStringLiteral("CLE")), e.text(QStringLiteral("VALEUR")));
            } else if (e.name == QLatin1String("RESULTAT")) {
                if (!ours(c, QStringLiteral("STRUCTURE"), {}))
                    continue;
                insertOrUpdateResultat(batch, e.text(QStringLiteral("NUMEC_ELEVE")), FStructure,
                                       toInt(c, QStringLiteral("COMPETITION"), 0),
                                       toInt(c, QStringLiteral("EPREUVE"), 0), e.text(QStringLiteral("VALEUR")),
                                       toInt(c, QStringLiteral("TYPE"), 0));
            } else if (e.name == QLatin1String("ELEVE")) {
                writeEleve(batch, e);
            }
        }
    }

private:
    // Every result of this structure is for a student of the structure or one the file creates.
    void checkResultsStudents(const QVector<TElement> &elements) const
    {
        QSet<QString> known;
        for (const TElement &e : elements)
            if (e.name == QLatin1String("ELEVE") && !e.has(QStringLiteral("NUMEC_TESSOR")))
                known.insert(e.text(QStringLiteral("NUMEC")));
        std::optional<QHash<QString, int>> linked;
        for (const TElement &e : elements) {
            if (e.name != QLatin1String("RESULTAT") || !ours(e.children, QStringLiteral("STRUCTURE"), {}))
                continue;
            const QString numec = e.text(QStringLiteral("NUMEC_ELEVE"));
            if (known.contains(numec))
                continue;
            if (!linked)
                linked = getStructureElevesLinks(connectedDB(), FStructure);
            if (!linked->contains(numec))
                throw EImport(QStringLiteral("Le fichier contient un résultat pour l'élève \"%1\", inconnu du "
                                             "championnat courant : il n'est pas importé.")
                                  .arg(numec));
        }
    }

    // A row for another structure, or another championship where it names one, is not ours.
    bool ours(const TChildren &c, const QString &structureKey, const QString &championnatKey) const
    {
        if (c.value(structureKey) != FStructure)
            return false;
        return championnatKey.isEmpty() || c.value(championnatKey).isEmpty() ||
               toInt(c, championnatKey) == FChampionnat;
    }

    void writeEleve(TSqlBatch &batch, const TElement &e)
    {
        const auto &c = e.children;
        const int licence = satelliteLicence(batch, toInt(c, QStringLiteral("LICENCE_TESSOR_ID"), 0),
                                             e.text(QStringLiteral("LICENCE_NUMERO")));
        if (!e.has(QStringLiteral("NUMEC_TESSOR"))) {
            const QString numec = e.text(QStringLiteral("NUMEC"));
            insertOrUpdateEleve(
                batch, numec, EMPTY_VALUE, e.text(QStringLiteral("NOM")), EMPTY_VALUE, e.text(QStringLiteral("PRENOM")),
                dateNaissance(e.text(QStringLiteral("DATE_NAISSANCE")), numec), licence,
                e.text(QStringLiteral("ETABLISSEMENT_NUMEC")), e.text(QStringLiteral("ASSOCIATION_NUMEC")), EMPTY_VALUE,
                toInt(c, QStringLiteral("GENRE")), 0);
            const int categorie = toInt(c, QStringLiteral("CATEGORIE"), 0);
            if (categorie > 0)
                satelliteEleveCategorie(batch, numec, categorie, EMPTY_INT_ID);
            insertOrUpdateStructureEleve(batch, FStructure, numec);
        }
        for (const TChildren &i : e.inscriptions) {
            if (i.value(QStringLiteral("STRUCTURE")) != FStructure)
                continue;
            const int inscription =
                satelliteInscription(batch, toInt(i, QStringLiteral("INSCRIPTION_TESSOR_ID"), 0), licence);
            if (i.value(QStringLiteral("COMPETITION")).isEmpty() || inscription == EMPTY_INT_ID)
                continue;
            const int competition = toInt(i, QStringLiteral("COMPETITION"));
            const int epreuve = toInt(i, QStringLiteral("EPREUVE"));
            int equipe = 0;
            if (const int tessor = toInt(i, QStringLiteral("EQUIPE_TESSOR_ID"), 0); tessor > 0) {
                equipe = satelliteEquipe(batch, tessor, i.value(QStringLiteral("EQUIPE_NOM")), FStructure, FChampionnat,
                                         toInt(i, QStringLiteral("EQUIPE_BONUS"), 0));
                if (!i.value(QStringLiteral("EQUIPE_SS_CHP")).isEmpty() && equipe > 0)
                    satelliteEquipeSousChampionnat(batch, equipe, toInt(i, QStringLiteral("EQUIPE_SS_CHP")));
            }
            int relais = 0;
            if (const int tessor = toInt(i, QStringLiteral("RELAIS_TESSOR_ID"), 0); tessor > 0)
                relais = satelliteRelais(batch, tessor, i.value(QStringLiteral("RELAIS_NOM")), FStructure, FChampionnat,
                                         competition, epreuve);
            satelliteInscriptionJournee(batch, FStructure, inscription, toInt(i, QStringLiteral("JOURNEE")),
                                        competition, epreuve, equipe, relais,
                                        toInt(i, QStringLiteral("RELAIS_POSITION"), 0),
                                        toInt(i, QStringLiteral("SOUS_CHAMPIONNAT"), 0));
        }
    }

    QString FStructure;
    int FChampionnat;
};

} // namespace

TSatelliteResultatsImportXML::eLecture TSatelliteResultatsImportXML::importFile(const QString &fileName, QString *error)
{
    try {
        QString root;
        const QVector<TElement> elements = readDocument(fileName, root);
        if (root != QLatin1String("SATELLITE")) {
            *error = QStringLiteral("Le fichier choisi n'est pas un fichier de résultats de poste satellite !");
            return sl_PasSatellite;
        }
        TImport import(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant);
        if (import.check(elements) == sl_AutreChampionnat) {
            *error = QStringLiteral("Le fichier choisi contient les résultats d'un autre championnat ou d'une autre "
                                    "structure que le championnat courant !");
            return sl_AutreChampionnat;
        }
        TSqlBatch batch(connectedDB());
        import.write(batch, elements);
        batch.commit();
        return sl_Importe;
    } catch (const EImport &e) {
        *error = e.message;
    } catch (const std::exception &e) {
        *error = sqlErrorText(e);
    }
    return sl_Erreur;
}

bool TSatelliteResultatsImportXML::import()
{
    QString backupError;
    if (SaveDB(TFormDataModSGBD::DataModuleDatabaseName(), QStringLiteral("avant_import_donnees"), &backupError)
            .isEmpty()) {
        MessageDlg(backupFailedMessage(backupError), mtError, {mbOK});
        return false;
    }
    const QString fileName = chooseOpenFile(QStringLiteral("Importer les résultats d'un poste satellite"),
                                            QStringLiteral("Fichier XML (*.xml)"));
    if (fileName.isEmpty())
        return false;
    QString error;
    const eLecture lecture = importFile(fileName, &error);
    if (lecture == sl_Importe)
        return true;
    MessageDlg(lecture == sl_Erreur
                   ? QStringLiteral("Erreur pendant la phase d'import des données du poste satellite !\r\n") + error
                   : error,
               lecture == sl_Erreur ? mtError : mtWarning, {mbOK});
    return false;
}

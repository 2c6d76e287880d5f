/*
 * Holds what the prints share: finding and loading templates, filling the header and standard
 * columns, placing sponsor logos, formatting values and opening the preview. A report module first
 * calls loadPrintTemplate, then fills its data sets, then hands its report to displayReport, which
 * prepares the pages and shows them. During preparation the report calls back into the module for
 * its components, where the logos are placed from lists loaded beforehand. The formatters come in
 * two sorts: texts for the page, and keys whose name ends in X, padded so that sorting them as
 * text follows the numbers.
 */
#include "printing/dmTools.h"

#include "core/aChampionnats.h"
#include "core/aChampionnatsParametres.h"
#include "core/uDateTools.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uDisplayValueTools.h"
#include "core/uKindRegistry.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uAssociations.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uEleves.h"
#include "model/uInscriptions.h"
#include "printing/engine/ReportPreview.h"
#include "printing/uImageTools.h"
#include "printing/uSponsors.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uKindImpressions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>

#include <algorithm>
#include <optional>
#include <stdexcept>

// ---------------------------------------------------------------- templates

QString missingTemplateMessage(const QString &sFileName)
{
    // The short form, for callers that do not want to name the file.
    if (sFileName.isEmpty())
        return QStringLiteral("Impossible de charger le rapport d'impression.\r\nOpération annulée");
    return QStringLiteral("Impossible de charger le rapport d'impression.\r\n") + sFileName +
           QStringLiteral("\r\nOpération annulée");
}

namespace {

// In development mode a sport's own template is read in its folder of the source tree, as the shared ones
// are in Reports/; a template shipped inside the program (the tests' sport's) is read from there.
QString sportReportPath(const QString &sFileName)
{
    // An empty result means "not found here", which is also the answer outside development mode. A
    // name holding a slash is refused, so the search stays within the Reports folders.
    if (!igSession.mode_developpement || sFileName.isEmpty() || sFileName.contains(QLatin1Char('/')))
        return {};
    const QDir sports(GetSourceTreeDirectory() + QStringLiteral("src/sports"));
    // Sports are tried in order of folder name and the first match wins, so two sports should not
    // give different templates the same file name.
    for (const QString &sport : sports.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = sports.filePath(sport + QStringLiteral("/Reports/") + sFileName);
        if (QFileInfo(path).isFile())
            return path;
    }
    const QString shipped = QStringLiteral(":/Reports/") + sFileName;
    return QFileInfo(shipped).isFile() ? shipped : QString();
}

} // namespace

// Looks in the common report folder first, then among the sports' templates. It reports a missing
// file to the user itself. sFullPath is written in both cases, so on false it still holds the
// common folder's path and must not be used.
bool isCorrectPrintFilename(const QString &sFileName, QString &sFullPath)
{
    sFullPath = GetCommonAppDataDirectoryReport() + sFileName;
    if (QFileInfo(sFullPath).isFile())
        return true;
    if (const QString sport = sportReportPath(sFileName); !sport.isEmpty()) {
        sFullPath = sport;
        return true;
    }
    MessageDlg(missingTemplateMessage(sFileName), mtError, {mbOK});
    return false;
}

// The file exists by now, so a failure here means its content could not be read; the engine's own
// explanation is shown rather than the "missing" message.
bool loadReportTemplate(TfrxReport &report, const QString &sFullPath)
{
    if (report.loadFromFile(sFullPath))
        return true;
    MessageDlg(report.lastError() + QStringLiteral("\r\nOpération annulée"), mtError, {mbOK});
    return false;
}

void installShippedReportsFrom(const QString &sFolder)
{
    // in development mode the source tree's templates are read where they are
    if (igSession.mode_developpement)
        return;
    const QString target = GetCommonAppDataDirectoryReport();
    const QStringList names = QDir(sFolder).entryList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name);
    // The folder is created only when there is something to copy; if it cannot be created, the
    // copy is given up without a message.
    if (names.isEmpty() || !QDir().mkpath(target))
        return;
    for (const QString &name : names) {
        const QString to = target + name;
        // A template already in place is kept, so one that was edited there survives. It also
        // means that a newer shipped template does not replace an older copy.
        if (QFileInfo::exists(to))
            continue;
        // Files copied out of Qt resources arrive read-only. The owner's write permission is added
        // so that the copy can be edited or replaced later.
        if (QFile::copy(QDir(sFolder).filePath(name), to))
            QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    }
}

void installShippedReports()
{
    installShippedReportsFrom(QStringLiteral(":/Reports/"));
}

// ---------------------------------------------------------------- header

namespace {

// Used twice below: to define the columns, and to recognise extra fields that repeat one of them.
const QStringList HEADER_FIELDS = {QStringLiteral("TITRE_TOP"), QStringLiteral("TITRE_CENTER_TOP"),
                                   QStringLiteral("TITRE_CENTER_BOTTOM"), QStringLiteral("TITRE_BOTTOM"),
                                   QStringLiteral("FOOTER_LINE")};

// One column added to the header by a caller; the value is empty when the text had no "=".
struct THeaderExtra {
    QString name;
    QString value;
};

// "NAME=value;..." split on ";" only; the value runs to the next "=".
QList<THeaderExtra> headerExtras(const QString &sAddFieldsAndValues)
{
    // For example "A=1;B;=3;C=x=y" gives A with "1", B with an empty value, nothing for "=3", and
    // C with "x".
    QList<THeaderExtra> extras;
    if (sAddFieldsAndValues.isEmpty())
        return extras;
    for (const QString &item : sAddFieldsAndValues.split(QLatin1Char(';'))) {
        const QStringList parts = item.split(QLatin1Char('='));
        if (parts.first().isEmpty())
            continue; // no name: nothing to define
        extras.append({parts.first(), parts.size() > 1 ? parts.at(1) : QString()});
    }
    return extras;
}

// A kind may supply a function for this text; one that does not gets an empty suffix. It is
// returned untrimmed, as it is appended straight after the level.
QString timingSuffix()
{
    const auto suffixe = currentKindImpressions().suffixeEnTete;
    return suffixe ? suffixe() : QString();
}

} // namespace

// Redefines the header set, then adds its single row. The columns are defined before anything can
// fail, so the template still finds them when no row is written.
void createAndFillChampionnatHeaderEx(TMemDataset &ds, const QString &sStructureNumec, int nChampionnatId,
                                      const QString &sAddFieldsAndValues, bool bPrintFooter)
{
    const QList<THeaderExtra> extras = headerExtras(sAddFieldsAndValues);
    QVector<TFieldDef> defs{{QStringLiteral("CHAMPIONNAT"), fkString, 100}};
    for (const QString &f : HEADER_FIELDS)
        defs.append({f, fkString, 250});
    // Collects the names already defined. An extra field that repeats one, in whatever case, must
    // not add a second column.
    QStringList names = HEADER_FIELDS;
    names << QStringLiteral("CHAMPIONNAT");
    for (const THeaderExtra &e : extras)
        if (!names.contains(e.name, Qt::CaseInsensitive)) {
            defs.append({e.name, fkString, 250});
            names << e.name;
        }
    ds.setFieldDefs(defs);
    // Without a current championship the user is told and no row is added. The function returns
    // nothing, so callers are not informed and go on with the print.
    if (!igCurrentChampionnat.isCorrectlyFilled()) {
        MessageDlg(QStringLiteral("Impossible de charger le championnat.\r\nOpération annulée"), mtError, {mbOK});
        return;
    }
    const QString suffix = timingSuffix();
    const TChampionnat championnat = TChampionnat::createWithParam(sStructureNumec, nChampionnatId);
    const rChampionnat &c = championnat.data;
    ds.append();
    ds.setValue(QStringLiteral("TITRE_TOP"), c.titre);
    ds.setValue(QStringLiteral("TITRE_CENTER_TOP"), getDateEtLieuChampionnatSiUnique(sStructureNumec, nChampionnatId));
    // a championship without level prints no empty "Niveau :"
    ds.setValue(QStringLiteral("TITRE_CENTER_BOTTOM"),
                c.niveau.value.isEmpty() ? suffix.trimmed() : QStringLiteral("Niveau : ") + c.niveau.value + suffix);
    ds.setValue(QStringLiteral("TITRE_BOTTOM"), QStringLiteral("OBRIX - ") + c.structure.nom);
    ds.setValue(QStringLiteral("FOOTER_LINE"), bPrintFooter ? getParticipantEtats() : QString());
    // Written after the standard texts, so an extra field named TITRE_TOP, for instance, replaces
    // the championship's title.
    for (const THeaderExtra &e : extras)
        ds.setValue(e.name, e.value);
    ds.post();
}

// The usual header, with the line explaining the participants' states at the foot; the two
// functions below differ from it by one argument each.
void createAndFillChampionnatHeader(TMemDataset &ds)
{
    createAndFillChampionnatHeaderEx(ds, igCurrentChampionnat.data.structure.numec,
                                     igCurrentChampionnat.data.identifiant, QString(), true);
}

void createAndFillChampionnatHeaderWithoutFooter(TMemDataset &ds)
{
    createAndFillChampionnatHeaderEx(ds, igCurrentChampionnat.data.structure.numec,
                                     igCurrentChampionnat.data.identifiant, QString(), false);
}

void createAndFillChampionnatHeaderWithFields(TMemDataset &ds, const QString &sFields)
{
    createAndFillChampionnatHeaderEx(ds, igCurrentChampionnat.data.structure.numec,
                                     igCurrentChampionnat.data.identifiant, sFields, true);
}

// ---------------------------------------------------------------- data sets

void initClientDatasetFieldDefs(TMemDataset &ds, const QString &sFieldList, const QString &sIndexFields, int nFieldSize,
                                const QStringList &sPictureFields)
{
    QVector<TFieldDef> defs;
    QStringList names;
    // The column takes the trimmed name, while the picture test below looks at the item as
    // written; trimming earlier would turn " CODE_BARRE" into a picture.
    for (const QString &item : sFieldList.split(QLatin1Char(';'))) {
        const QString name = item.trimmed();
        // a name given twice is one column; lengths compared first, as most names differ there
        if (name.isEmpty() || std::any_of(names.cbegin(), names.cend(), [&](const QString &n) {
                return n.size() == name.size() && n.compare(name, Qt::CaseInsensitive) == 0;
            }))
            continue;
        // only the name written exactly is a picture: " CODE_BARRE" is a text
        const bool picture = item == QLatin1String("CODE_BARRE") || sPictureFields.contains(item);
        // A picture column has no length, hence 0; the text columns share nFieldSize.
        defs.append({name, picture ? fkGraphic : fkString, picture ? 0 : nFieldSize});
        names << name;
    }
    ds.setFieldDefs(defs);
    // Comes after the definitions, because the index refers to columns that must exist by then.
    ds.setIndexFieldNames(sIndexFields);
}

// ---------------------------------------------------------------- standard fields
// (a field the data set lacks is skipped by the set itself)

void fillStandardFields(TMemDataset &ds, const TInscription &inscription, bool bGroupDataByAssociation,
                        bool bConcatCompetitionEpreuve)
{
    const rInscription &d = inscription.data;
    const rAssociation &a = d.eleve.association;
    // Grouping key: left empty when the print is not grouped by association, so the rows fall into
    // one group instead of one per association.
    ds.setValue(QStringLiteral("ASSOCIATION_X"), bGroupDataByAssociation ? a.sigle : QString());
    ds.setValue(QStringLiteral("ASSOCIATION"), a.nom);
    ds.setValue(QStringLiteral("ASSOCIATION_SIGLE"), a.sigle);
    ds.setValue(QStringLiteral("ASSOCIATION_VILLE"), a.ville);
    // The sort text of the competition, not its label, so that competitions print in their
    // sporting order. With the event joined on, the key also changes from one event to the next,
    // and so does a group built on it.
    QString competitionX = getSortCompetitionString(d.competition.libelle);
    if (bConcatCompetitionEpreuve)
        competitionX += getSortEpreuveString(d.epreuve.libelle);
    ds.setValue(QStringLiteral("COMPETITION_X"), competitionX);
    ds.setValue(QStringLiteral("COMPETITION"), d.competition.libelle);
    ds.setValue(QStringLiteral("EPREUVE_X"), getSortEpreuveString(d.epreuve.libelle));
    ds.setValue(QStringLiteral("EPREUVE"), d.epreuve.libelle);
    // Padded to four characters because it is sorted as text; unpadded, day 10 would come before
    // day 2.
    ds.setValue(QStringLiteral("JOURNEE_X"), leadPrefixeIntChar(d.journee.numero, 4));
    ds.setValue(QStringLiteral("JOURNEE"), dateDisplay(d.journee.debut));
    ds.setValue(QStringLiteral("ELEVE"), printEleve(d.eleve.nom, d.eleve.nom_patro, d.eleve.prenom));
    // The categories are worked out only for templates that have the column.
    if (ds.hasField(QStringLiteral("ELEVE_CATEGORIES"))) {
        // the list loads the categories with the entries; a copy leaves the entry as it is
        rEleveCategories categories = d.eleve.categories;
        ds.setValue(QStringLiteral("ELEVE_CATEGORIES"),
                    getEleveCategorieLibelle(d.eleve.numec_eleve, categories, true));
    }
    ds.setValue(QStringLiteral("VILLE"), a.ville);
}

// Moves the result of a relay entry from the student's columns to the relay's. It must run after
// PLACE, PERFORMANCE, QUALIF, POINTS and IS_RECORD have been filled in the current row, and before
// the row is posted. Entries that are not relays are left untouched.
void fillStandardFieldsRelais(TMemDataset &ds, const TInscription &inscription, const TInscriptions &inscriptions)
{
    const rInscription &d = inscription.data;
    if (!d.competition.is_relais)
        return;
    const rAssociation &a = d.eleve.association;
    ds.setValue(QStringLiteral("RELAIS_X"), inscription.getIdentifiantRelais());
    ds.setValue(QStringLiteral("RELAIS"), d.relais.nom);
    // Copies the values already in the row: PLACE "3." becomes RELAIS_PLACE "3.". This has to
    // precede the loop below, which empties the source columns.
    for (const char *f : {"PLACE", "PERFORMANCE", "QUALIF", "POINTS", "IS_RECORD"})
        ds.setValue(QStringLiteral("RELAIS_") + QLatin1String(f), ds.value(QLatin1String(f)));
    ds.setValue(QStringLiteral("RELAIS_ASSOCIATION"), a.nom);
    ds.setValue(QStringLiteral("RELAIS_ASSOCIATION_SIGLE"), a.sigle);
    ds.setValue(QStringLiteral("RELAIS_ASSOCIATION_VILLE"), a.ville);
    ds.setValue(QStringLiteral("RELAIS_MEMBRES"),
                inscriptions.getRelaisMembres(d.relais.id, d.competition.id, d.epreuve.id));
    // Empties the student's columns, so that a relay's row does not print the same result twice,
    // once for the member and once for the team.
    for (const char *f : {"ELEVE", "ELEVE_CATEGORIES", "PLACE", "PERFORMANCE", "POINTS", "ASSOCIATION",
                          "ASSOCIATION_SIGLE", "ASSOCIATION_VILLE", "IS_RECORD", "QUALIF"})
        ds.setValue(QLatin1String(f), QString());
}

// ---------------------------------------------------------------- preview

void FastReportPreviewInFrench(TfrxReport &)
{
    installFrenchTranslation();
}

// Debug mode adds the template's file name, which tells which template a preview came from.
QString previewCaption(const TfrxReport &report)
{
    if (igSession.mode_debug)
        return QStringLiteral("Prévisualisation [") + report.fileName() + QLatin1Char(']');
    return QStringLiteral("Prévisualisation");
}

// pConfig is applied to the components before the pages are prepared; a change made afterwards
// would not show in pages already built. Data sets must be filled before this call.
QPrintPreviewDialog *displayReport(TfrxReport &report, const std::function<void(TReportComponent &)> &pConfig)
{
    if (pConfig)
        report.forEachComponent(pConfig);
    report.prepareReport(true);
    return displayPreparedReport(report);
}

// Expects prepareReport to have run. Returns null when no data row was printed, so callers that
// keep the dialog must test it.
QPrintPreviewDialog *displayPreparedReport(TfrxReport &report)
{
    // pages of titles alone would print blank sheets without a word; a template that could not be
    // read has said so already
    if (report.preparedPages().dataRows == 0) {
        // Without a template the loading error has already been shown, and a second message would
        // only confuse.
        if (report.hasTemplate())
            MessageDlg(REPORT_NOTHING_TO_PRINT_MESSAGE, mtInformation, {mbOK});
        return nullptr;
    }
    FastReportPreviewInFrench(report);
    // The last argument is the template's name without its extension: "dossard_x4.fr3" gives
    // "dossard_x4".
    return showReportPreview(report.preparedPages(), previewCaption(report), nullptr,
                             QFileInfo(report.fileName()).completeBaseName());
}

// ---------------------------------------------------------------- sponsor logos

namespace {

// Both the number of logo parameters read for a championship and the number of logo places that
// getSponsorFilename centres on.
constexpr int SPONSOR_KEYS = 7;

// Reads the numbered parameters and closes the gaps: with only numbers 2 and 5 set, the list holds
// two names, at positions 0 and 1. The position in the list therefore says nothing of the
// parameter's number.
void initLogoList(QStringList &list, const QString &sStructureNumec, int nChampionnatId, const QString &sPrefix,
                  const QString &sFolder)
{
    list.clear();
    for (int n = 1; n <= SPONSOR_KEYS; ++n) {
        const QString name =
            getChampionnatParametre(sStructureNumec, nChampionnatId, sPrefix + QString::number(n), QString());
        if (name.isEmpty())
            continue;
        list.append(name);
        // Done when the list is loaded, before a print, because the print paths below point to the
        // "resized" folder and not to sFolder itself.
        resizeImageSponsor(sFolder, name);
    }
}

// Returns the bare name, not the path, and an empty text when the file is not there; fillPicture
// takes the empty text as "leave the picture alone".
QString existingIn(const QString &sFolder, const QString &sName)
{
    if (sName.isEmpty() || !QFileInfo(QDir(sFolder).filePath(sName)).isFile())
        return {};
    return sName;
}

void fillPicture(TReportComponent &component, const QString &sName, const QString &sFolder)
{
    TReportPicture *picture = component.asPicture();
    if (!picture || sName.isEmpty())
        return;
    // an unreadable copy leaves the template's picture
    picture->loadFromFile(QDir(sFolder).filePath(sName));
}

} // namespace

// Reads LOGO_1 to LOGO_7; the bib version below reads LOGO_DOSSARDS1 to LOGO_DOSSARDS7, from a
// folder of its own.
void initSponsorsFilelist(QStringList &list, const QString &sStructureNumec, int nChampionnatId)
{
    initLogoList(list, sStructureNumec, nChampionnatId, QStringLiteral("LOGO_"),
                 GetCommonAppDataDirectoryReportLogosFor(sStructureNumec, nChampionnatId));
}

void initSponsorsDossardsFilelist(QStringList &list, const QString &sStructureNumec, int nChampionnatId)
{
    initLogoList(list, sStructureNumec, nChampionnatId, QStringLiteral("LOGO_DOSSARDS"),
                 GetCommonAppDataDirectoryReportLogosDossardsFor(sStructureNumec, nChampionnatId));
}

void initCurrentChampionnatSponsors(QStringList &list)
{
    initSponsorsFilelist(list, igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant);
}

void initCurrentChampionnatSponsorsDossards(QStringList &list)
{
    initSponsorsDossardsFilelist(list, igCurrentChampionnat.data.structure.numec,
                                 igCurrentChampionnat.data.identifiant);
}

QString getCurrentChampionnatLogoPathForPrint()
{
    return GetCommonAppDataDirectoryReportLogosFor(igCurrentChampionnat.data.structure.numec,
                                                   igCurrentChampionnat.data.identifiant) +
           QStringLiteral("/resized/");
}

QString getCurrentChampionnatLogoDossardsPathForPrint()
{
    return GetCommonAppDataDirectoryReportLogosDossardsFor(igCurrentChampionnat.data.structure.numec,
                                                           igCurrentChampionnat.data.identifiant) +
           QStringLiteral("/resized/");
}

// Centres the logos among the seven places of the page. With three logos the offset is (7 - 3) / 2
// = 2, so logo3, logo4 and logo5 take them and the other places stay as they are. With four the
// offset is 1, and they fill logo2 to logo5.
QString getSponsorFilename(const QStringList &list, const QString &sPictureName, const QString &sFolder)
{
    if (!sPictureName.contains(QLatin1String("logo")))
        return {};
    const int n = stringToNumber(sPictureName);
    const int count = int(list.size());
    const int offset = (SPONSOR_KEYS - count) / 2;
    // Keeps the index below between 0 and count - 1. With an empty list the offset is 3 and both
    // tests together refuse every number.
    if (n <= offset || n > count + offset)
        return {};
    return existingIn(sFolder, list.at(n - offset - 1));
}

// A sticker shows two logos at most. The names ending in 1 and 2, repeated with the prefixes 1 and
// 2, take the first and the second logo of the list; other names get nothing, and neither does
// logo2 when the list holds one logo.
QString getSponsorDossardsFilename(const QStringList &list, const QString &sPictureName, const QString &sFolder)
{
    int index = -1;
    if (sPictureName == QLatin1String("logo1") || sPictureName == QLatin1String("logo11") ||
        sPictureName == QLatin1String("logo21"))
        index = 0;
    else if (sPictureName == QLatin1String("logo2") || sPictureName == QLatin1String("logo12") ||
             sPictureName == QLatin1String("logo22"))
        index = 1;
    if (index < 0 || index >= list.size())
        return {};
    return existingIn(sFolder, list.at(index));
}

// Finds the logo through the component's name, so the names given to pictures in a template decide
// where logos go. Components that are not pictures are passed over.
void fillSponsorPicture(TReportComponent &component)
{
    if (component.kind() == TReportComponent::ckPicture)
        fillPicture(component, getSponsorsListFilename(component.name), getCurrentChampionnatLogoPathForPrint());
}

void fillSponsorDossardPicture(TReportComponent &component)
{
    if (component.kind() == TReportComponent::ckPicture)
        fillPicture(component, getSponsorsDossardsListFilename(component.name),
                    getCurrentChampionnatLogoDossardsPathForPrint());
}

void setMemoStyle(TReportMemo &memo, const QColor &color, bool bBold, bool bItalic)
{
    memo.font.color = color;
    memo.font.bold = bBold;
    memo.font.italic = bItalic;
}

bool isNameOneOf(const QString &name, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char *n) { return name == QLatin1String(n); });
}

// ---------------------------------------------------------------- formatters

QString printBonusJury()
{
    return QStringLiteral("Bonus Jury");
}

// The dots come on top of the size: "Marathon" cut at 4 gives "Mara...", seven characters. A
// negative size counts as zero.
QString firstChars(const QString &sText, int nSize)
{
    if (sText.size() <= nSize)
        return sText;
    return sText.left(qMax(0, nSize)) + QStringLiteral("...");
}

// The licence number identifies the student when there is one, otherwise the numec does.
QString printEleveIdentifiant(const QString &sNumec, const QString &sLicence)
{
    return sLicence.isEmpty() ? sNumec : sLicence;
}

QString printEleveAndIdentifiant(const QString &sNumec, const QString &sNom, const QString &sPrenom,
                                 const QString &sLicence)
{
    const QString id = printEleveIdentifiant(sNumec, sLicence);
    return id + (id.isEmpty() ? QString() : QStringLiteral(" - ")) + sNom + QLatin1Char(' ') + sPrenom;
}

// The second argument is accepted but not printed, so callers can pass both names without
// choosing.
QString printEleve(const QString &sNom, const QString &, const QString &sPrenom)
{
    return sNom + QLatin1Char(' ') + sPrenom;
}

// When rows are grouped by association the group's heading already names it, so the row keeps only
// the town. Otherwise the text is "sigle - name, town", or with the town on a second line.
QString printAssociationSportive(const QString &sSigle, const QString &sNom, const QString &sVille, bool bGroupByAssos,
                                 bool bLineBreak)
{
    if (bGroupByAssos)
        return sVille;
    QString s = sSigle + QStringLiteral(" - ") + sNom;
    if (!sVille.isEmpty())
        s += (bLineBreak ? QStringLiteral("\r\n") : QStringLiteral(", ")) + sVille;
    return s;
}

// Unlike the function above, it drops the dash when the sigle is empty but writes the comma even
// without a town.
QString printGroupAssociationSportive(const QString &sSigle, const QString &sNom, const QString &sVille)
{
    return (sSigle.isEmpty() ? QString() : sSigle + QStringLiteral(" - ")) + sNom + QStringLiteral(", ") + sVille;
}

QString printRecGroupAssociationSportive(const rAssociation &association)
{
    return printGroupAssociationSportive(association.sigle, association.nom, association.ville);
}

// A sort key: the numec keeps apart two associations that share a sigle.
QString printAssociationSportiveX(const QString &sSigle, const QString &sNumec)
{
    return sSigle + sNumec;
}

QString printEleveVille(const QString &, const QString &sVilleAssociation)
{
    return sVilleAssociation;
}

// A participant with a state has no place to show, even if one is recorded.
QString printPlace(int nPlace, int nEtat)
{
    if (nEtat != 0 || nPlace <= 0)
        return {};
    return QString::number(nPlace) + QLatin1Char('.');
}

// Sort key for places. Zero or less becomes 99999, so those without a place come after the others.
QString printPlaceX(int nPlace)
{
    return nPlace <= 0 ? QStringLiteral("99999") : leadPrefixeIntChar(nPlace, 5);
}

QString printRang(int nRang)
{
    return nRang <= 0 ? QString() : QString::number(nRang);
}

QString printDossard(int nDossard)
{
    return printNullValue(nDossard);
}

QString printNullValue(int nValue)
{
    return nValue <= 0 ? QString() : QString::number(nValue);
}

// Only 0 reads "Aucun"; a negative number would be printed as it is.
QString printPassage(int nPassage)
{
    return nPassage == 0 ? QStringLiteral("Aucun") : QString::number(nPassage);
}

QString printPositivePoints(int nPoints, bool bSuffix)
{
    if (nPoints <= 0)
        return {};
    return QString::number(nPoints) + (bSuffix ? QStringLiteral(" pts") : QString());
}

// Points are printed for a normal result above zero, or whatever their number when the state is
// the accepted one. With nEtatAccepte at 3, an entry in state 3 with no points prints "0 pts",
// while one in state 0 with no points prints nothing.
QString printPoints(int nPoints, int nEtat, int nEtatAccepte, bool bShort)
{
    if (!((nEtat == 0 && nPoints > 0) || nEtat == nEtatAccepte))
        return {};
    return QString::number(nPoints) + (bShort ? QString() : QStringLiteral(" pts"));
}

QString printPerformance(int nPerformance, int nEtat, enumTypePerformance eType)
{
    if (nEtat != 0)
        return {};
    return convertIntegerToDisplayTypePerformance(nPerformance, eType);
}

// Differs from printPerformance in one case: an entry with a state shows that state instead of a
// blank.
QString printPerformanceOrEtat(int nPerformance, int nEtat, enumTypePerformance eType)
{
    if (nEtat != 0)
        return printEtat(nEtat);
    return convertIntegerToDisplayTypePerformance(nPerformance, eType);
}

QString printPerformanceX(int nPerformance, int nEtat, enumSortPerformanceX eSort)
{
    // an entry with a state sorts after every performance
    if (nEtat != 0)
        return eSort == spx_petit_vers_grand ? QStringLiteral("999999999") : QStringLiteral("000000000");
    // When larger marks are better, the complement to 999999999 reverses the order: 1300 gives
    // 999998699, which sorts before 999998749, the key of 1250.
    return leadPrefixeIntChar(eSort == spx_petit_vers_grand ? nPerformance : 999999999 - nPerformance, 9);
}

QString printEtat(int nEtat)
{
    return nEtat == 0 ? QString() : getParticipantEtat(nEtat, true);
}

// The reason is added in brackets only for state 2, and only when one is recorded; other states
// print alone.
QString printEtatEtMotif(int nEtat, int nMotif)
{
    if (nEtat == 0)
        return {};
    QString s = printEtat(nEtat);
    if (nEtat == 2 && nMotif != 0)
        s += QLatin1Char('(') + getNatationEtatMotif(nMotif, true) + QLatin1Char(')');
    return s;
}

QString printEtatX(int nEtat)
{
    return leadPrefixeIntChar(nEtat, 4);
}

QString printTour(int nTour)
{
    return getCurrentChampionnatTour(nTour);
}

QString printTourX(int nTour)
{
    // where final B (round 3) comes before final A (round 2)
    if (currentKindImpressions().finaleBAvantFinaleA) {
        // The two rounds swap keys and nothing else changes. The "else" matters: with two separate
        // tests, a 2 turned into 3 would be turned straight back.
        if (nTour == 2)
            nTour = 3;
        else if (nTour == 3)
            nTour = 2;
    }
    return leadPrefixeIntChar(nTour, 2);
}

// Answers with the texts "1" and "0", as it fills a column. bIsTime tells the comparison whether
// the mark is a time, where lower is better. An entry with a state cannot hold a record.
QString isRecords(int nCompetitionId, int nEpreuveId, int nPerformance, int nEtat, bool bIsTime,
                  TEpreuvesParametres &parametres)
{
    if (nEtat != 0)
        return QStringLiteral("0");
    const int record = parametres.getCompetition(nCompetitionId, nEpreuveId)->parametres.records.value;
    return isBestRecord(nPerformance, record, bIsTime) ? QStringLiteral("1") : QStringLiteral("0");
}

namespace {

// Whether the event's marks are times, as the current championship's kind
// says; a kind no sport registered has no qualifying marks.
std::optional<bool> minimaIsTime(const TEpreuvesParametresCompetition &c)
{
    // Three outcomes: a kind that registered a mark type gives true or false; a kind not
    // registered gives no value, and printMinima then prints nothing; a registered kind without a
    // mark type throws, so the omission shows at once instead of marks being compared the wrong
    // way round.
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    if (const auto typePerformance = kindImpressions(kind).typePerformance)
        return typePerformance(c.groupe) == tp_Chrono;
    if (!isKindRegistered(kind))
        return std::nullopt;
    // a sport whose prints ask for qualifying marks registers its marks' type
    throw std::runtime_error("Classement : isRecords, merci de spécifier le sport !");
}

} // namespace

QString printMinima(int nCompetitionId, int nEpreuveId, int nPerformance, int nEtat, TEpreuvesParametres &parametres)
{
    if (nEtat != 0)
        return {};
    const TEpreuvesParametresCompetition *c = parametres.getCompetition(nCompetitionId, nEpreuveId);
    const std::optional<bool> isTime = minimaIsTime(*c);
    if (!isTime)
        return {};
    // The three thresholds go from territorial to national, and the result names the level
    // reached.
    const auto &m = c->parametres.minima;
    return minimaPerformanceToStr(
        isMinimaPerformance(nPerformance, m.territoire, m.susceptible_national, m.national, *isTime));
}

QString printQualifieAndMinima(int nCompetitionId, int nEpreuveId, int nPerformance, int nEtat, int nMotif,
                               int nQualifie, TEpreuvesParametres &parametres)
{
    QString etat = printEtat(nEtat);
    // The reason goes into the state's text before isQualified receives it, so both reach the page
    // together.
    if (nEtat == 2 && nMotif > 0)
        etat += QLatin1Char('(') + getNatationEtatMotif(nMotif, true) + QLatin1Char(')');
    const QString s = isQualified(nQualifie, etat) + QLatin1Char(' ') +
                      printMinima(nCompetitionId, nEpreuveId, nPerformance, nEtat, parametres);
    // Either half may be empty, and trimming removes the space that joins them. With a state, the
    // qualifying mark is empty.
    return s.trimmed();
}

// ---------------------------------------------------------------- report modules

TReportDataModule::TReportDataModule()
{
    report.registerDataSet(HEADER_DATASET_NAME, &ClientDataSetHeader);
    // The callback holds this module's address, so a module must stay where it was built and not
    // be copied or moved. The call is virtual and happens during preparation, once the derived
    // class is complete, so its override runs.
    report.onBeforePrint = [this](TReportComponent &c) { reportBeforePrint(c); };
    report.onDebugLog = [](const QString &line) { addDebugMemoLog(line); };
}

void TReportDataModule::reportBeforePrint(TReportComponent &component)
{
    // A derived class that overrides this must call it as well to keep the sponsor logos.
    fillSponsorPicture(component);
}

// Finds and loads the template; on false the user has already been told why and the report must
// not be displayed. bNamedMessage chooses whether the message for a missing file gives its name.
bool TReportDataModule::loadPrintTemplate(const QString &sFileName, bool bNamedMessage, bool bRefreshSponsors)
{
    // the template of an earlier print is not this one
    report.clear();
    QString path;
    if (bNamedMessage) {
        if (!isCorrectPrintFilename(sFileName, path))
            return false;
    } else {
        // The same search as isCorrectPrintFilename, common folder then sports, done here so that
        // the message can leave out the file name.
        path = GetCommonAppDataDirectoryReport() + sFileName;
        if (!QFileInfo(path).isFile())
            path = sportReportPath(sFileName);
        if (path.isEmpty()) {
            MessageDlg(missingTemplateMessage(), mtError, {mbOK});
            return false;
        }
    }
    // Done once the template is known to exist and before the report is prepared, since
    // fillSponsorPicture takes the logos from this list. Callers passing false print with the list
    // loaded earlier.
    if (bRefreshSponsors)
        initialiseSponsorsListCurrentChampionnat();
    return loadReportTemplate(report, path);
}

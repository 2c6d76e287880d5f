#pragma once
// What every print shares: the template of a report (found in the report
// folder, read at every print), the championship header data set, the data
// sets defined from ";"-separated field lists, the standard fields of an
// entry, the preview, the sponsor logos of the pictures, and the formatters
// that turn entry values into printed texts and sort keys.
//
// A print follows one recipe: resolve and load the template, refresh the
// sponsor logos, fill the header and the data sets (append, set, post),
// show; the module's before-print handler shows, hides and fills the
// template's objects by name as the rows go by.

#include "core/uConstantes.h"
#include "platform/MemDataset.h"
#include "printing/engine/ReportEngine.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QPrintPreviewDialog;
class TEpreuvesParametres;
class TInscription;
class TInscriptions;
struct rAssociation;

constexpr int FIELD_SIZE = 200;
constexpr bool BOOL_PRINT_NUMEC = false;
enum enumSortPerformanceX { spx_petit_vers_grand = 0, spx_grand_vers_petit = 1 };

// The name under which the header data set is published to the templates.
inline const QString HEADER_DATASET_NAME = QStringLiteral("frxDBDatasetHeader");

// ---- Templates

// The report folder + the template's name; true when the file exists,
// otherwise the error box naming the file.
bool isCorrectPrintFilename(const QString &sFileName, QString &sFullPath);
// The message of a missing template, with the file's name or without.
QString missingTemplateMessage(const QString &sFileName = QString());
// Reads the template into the report; a file that is not a template shows a French error naming it.
bool loadReportTemplate(TfrxReport &report, const QString &sFullPath);
// At start-up: copies every template shipped with the program that the
// data folder's report folder lacks (never one already there).
void installShippedReports();
// The same from another folder (tests).
void installShippedReportsFrom(const QString &sFolder);

// ---- Header

void createAndFillChampionnatHeaderEx(TMemDataset &ds, const QString &sStructureNumec, int nChampionnatId,
                                      const QString &sAddFieldsAndValues, bool bPrintFooter);
void createAndFillChampionnatHeader(TMemDataset &ds);
void createAndFillChampionnatHeaderWithoutFooter(TMemDataset &ds);
// Extra fields: items "NAME=value" separated by ";".
void createAndFillChampionnatHeaderWithFields(TMemDataset &ds, const QString &sFields);

// ---- Data sets and fields

// Text fields of nFieldSize characters from the ";"-separated list (names
// trimmed, empty ones skipped), except "CODE_BARRE" written exactly and the
// names of sPictureFields, which hold pictures; rows sorted on the index
// fields; the set is left empty.
void initClientDatasetFieldDefs(TMemDataset &ds, const QString &sFieldList, const QString &sIndexFields,
                                int nFieldSize = FIELD_SIZE, const QStringList &sPictureFields = {});
// Sets, in the row being written, those of the standard fields the set has.
void fillStandardFields(TMemDataset &ds, const TInscription &inscription, bool bGroupDataByAssociation,
                        bool bConcatCompetitionEpreuve);
// For an entry of a relay competition: the row's values move to the relay fields.
void fillStandardFieldsRelais(TMemDataset &ds, const TInscription &inscription, const TInscriptions &inscriptions);

// ---- Preview

// Qt's French texts for the preview and the print dialogs.
void FastReportPreviewInFrench(TfrxReport &report);
// Calls pConfig for every component of the template, prepares the pages
// afresh and shows them; returns the preview window.
QPrintPreviewDialog *displayReport(TfrxReport &report,
                                   const std::function<void(TReportComponent &)> &pConfig = nullptr);
inline const QString REPORT_NOTHING_TO_PRINT_MESSAGE =
    QStringLiteral("Aucune donnée à imprimer : la sélection ne contient aucune ligne.");
// Shows the pages already prepared (the parts of a composite report); when no data
// row was printed, says there is nothing to print and shows nothing (null).
QPrintPreviewDialog *displayPreparedReport(TfrxReport &report);
// "Prévisualisation", with the template's path in debug mode.
QString previewCaption(const TfrxReport &report);

// ---- Sponsor logos

void initSponsorsFilelist(QStringList &list, const QString &sStructureNumec, int nChampionnatId);
void initSponsorsDossardsFilelist(QStringList &list, const QString &sStructureNumec, int nChampionnatId);
void initCurrentChampionnatSponsors(QStringList &list);
void initCurrentChampionnatSponsorsDossards(QStringList &list);
QString getCurrentChampionnatLogoPathForPrint();
QString getCurrentChampionnatLogoDossardsPathForPrint();
// The logos centred over the seven footer places "logo1" to "logo7".
QString getSponsorFilename(const QStringList &list, const QString &sPictureName, const QString &sFolder);
// "logo1", "logo11", "logo21": the first bib logo; "logo2", "logo12", "logo22": the second.
QString getSponsorDossardsFilename(const QStringList &list, const QString &sPictureName, const QString &sFolder);
// A picture named for a report logo, or a bib logo, gets its print copy; any other component is left alone.
void fillSponsorPicture(TReportComponent &component);
void fillSponsorDossardPicture(TReportComponent &component);

// ---- What the before-print rules set on a component
void setMemoStyle(TReportMemo &memo, const QColor &color, bool bBold, bool bItalic);
// Whether a component's name is one of those.
bool isNameOneOf(const QString &name, std::initializer_list<const char *> names);

// ---- Formatters

QString printBonusJury();
QString firstChars(const QString &sText, int nSize);
QString printEleveIdentifiant(const QString &sNumec, const QString &sLicence);
QString printEleveAndIdentifiant(const QString &sNumec, const QString &sNom, const QString &sPrenom,
                                 const QString &sLicence);
QString printEleve(const QString &sNom, const QString &sNomPatro, const QString &sPrenom);
QString printAssociationSportive(const QString &sSigle, const QString &sNom, const QString &sVille, bool bGroupByAssos,
                                 bool bLineBreak);
QString printGroupAssociationSportive(const QString &sSigle, const QString &sNom, const QString &sVille);
QString printRecGroupAssociationSportive(const rAssociation &association);
QString printAssociationSportiveX(const QString &sSigle, const QString &sNumec);
QString printEleveVille(const QString &sVilleEtablissement, const QString &sVilleAssociation);
QString printPlace(int nPlace, int nEtat);
QString printPlaceX(int nPlace);
QString printRang(int nRang);
QString printDossard(int nDossard);
QString printNullValue(int nValue);
QString printPassage(int nPassage);
QString printPositivePoints(int nPoints, bool bSuffix);
QString printPoints(int nPoints, int nEtat, int nEtatAccepte, bool bShort);
QString printPerformance(int nPerformance, int nEtat, enumTypePerformance eType);
QString printPerformanceOrEtat(int nPerformance, int nEtat, enumTypePerformance eType);
QString printPerformanceX(int nPerformance, int nEtat, enumSortPerformanceX eSort);
QString printEtat(int nEtat);
QString printEtatEtMotif(int nEtat, int nMotif);
QString printEtatX(int nEtat);
QString printTour(int nTour);
QString printTourX(int nTour);
// "1" when the state is 0 and the performance beats the event's record
// (lower is better for a time, higher otherwise), else "0".
QString isRecords(int nCompetitionId, int nEpreuveId, int nPerformance, int nEtat, bool bIsTime,
                  TEpreuvesParametres &parametres);
// The qualifying-mark suffix ("QT", "QN", "SQN"); raises in a kind without marks.
QString printMinima(int nCompetitionId, int nEpreuveId, int nPerformance, int nEtat, TEpreuvesParametres &parametres);
QString printQualifieAndMinima(int nCompetitionId, int nEpreuveId, int nPerformance, int nEtat, int nMotif,
                               int nQualifie, TEpreuvesParametres &parametres);

// ---- The base of report modules

// One report, its header data set published as "frxDBDatasetHeader", the
// before-print handler (by default the report sponsor logos) and the
// debug-log lines of references the data cannot answer.
class TReportDataModule {
public:
    TReportDataModule();
    virtual ~TReportDataModule() = default;
    TReportDataModule(const TReportDataModule &) = delete;
    TReportDataModule &operator=(const TReportDataModule &) = delete;

    TfrxReport report;
    TMemDataset ClientDataSetHeader;

protected:
    virtual void reportBeforePrint(TReportComponent &component);
    // Steps 1 to 3 of a print: the template's path (the message naming the
    // file, or the short one), the sponsor lists when asked, the template read.
    bool loadPrintTemplate(const QString &sFileName, bool bNamedMessage, bool bRefreshSponsors);
};

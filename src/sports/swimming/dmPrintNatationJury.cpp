/*
 * Fills and shows the jury sheet. printJuryEtChronometres loads the template, fills the header,
 * then calls fillData, which writes one row for the jury's roles and one row per stopwatch value
 * before the report is displayed. The data sets are members of a single shared module and are
 * registered with its report, so every print reuses them and replaces what the one before left.
 */
#include "sports/swimming/dmPrintNatationJury.h"

#include "core/aChampionnatsParametres.h"
#include "core/uDateTools.h"
#include "sports/swimming/rules/aNatationJury.h"

namespace {

const QString DATA_FIELDS = QStringLiteral(
    "CHAMPIONNAT;DATE;HEURE_DEBUT;HEURE_FIN;DESIGNATION;LIEU;BASSIN;DIRECTEUR;LIGNES;DELEGUE;JUGE;STARTERS;JUGES;"
    "INSPECTEURS;CHAMBRE;CHRONOMETRAGE;SECRETARIAT;SPEAKERS;FISEC;PROTOCOLE;AFFICHAGE;NAVETTES");
const QString CHRONO_FIELDS = QStringLiteral("CHRONO_X;OFFICIEL;CARTE;TEMPS;FONCTION");

// Print field and jury key.
const QList<QPair<const char *, const char *>> JURY_FIELDS = {
    {"CHAMPIONNAT", "CHAMPIONNAT_TITRE"},
    {"HEURE_DEBUT", "HEURE_DEBUT"},
    {"HEURE_FIN", "HEURE_FIN"},
    {"DESIGNATION", "DESIGNATION_DE_LA_RENCONTRE"},
    {"LIEU", "LIEU_DE_LA_RENCONTRE"},
    {"DIRECTEUR", "DIRECTEUR_DE_REUNION"},
    {"DELEGUE", "DELEGUE_FEDERAL"},
    {"JUGE", "JUGE_ARBITRE_OBRIX"},
    {"STARTERS", "STARTERS"},
    {"JUGES", "JUGES_DE_NAGES"},
    {"INSPECTEURS", "INSPECTEURS_VIRAGES"},
    {"CHAMBRE", "CHAMBRE_D_APPEL"},
    {"CHRONOMETRAGE", "CHRONOMETRAGE_ELECTRIQUE"},
    {"SECRETARIAT", "SECRETARIAT"},
    {"SPEAKERS", "SPEAKERS"},
    {"FISEC", "SELECTIONNEUR_FISEC"},
    {"PROTOCOLE", "PROTOCOLE"},
    {"AFFICHAGE", "AFFICHAGE"},
    {"NAVETTES", "NAVETTES"},
};

} // namespace

TDataModulePrintNatationJury::TDataModulePrintNatationJury()
{
    // The report keeps the address of these members under the names given here; a name changed on
    // one side alone breaks the link with the template.
    report.registerDataSet(QStringLiteral("frxDBDatasetData"), &ClientDataSetData);
    report.registerDataSet(QStringLiteral("frxDBDatasetChrono"), &ClientDataSetChrono);
}

TDataModulePrintNatationJury &DataModulePrintNatationJury()
{
    // Built on the first call and kept until the program ends, so the registered data set
    // addresses stay valid.
    static TDataModulePrintNatationJury module;
    return module;
}

void TDataModulePrintNatationJury::fillData(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference)
{
    const QHash<QString, QString> jury = getChampionnatJuryParametres(sStructureNumec, nChampionnatId, dtReference);
    // Defines the fields again before the row is added; the index is empty because this set holds
    // one row.
    initClientDatasetFieldDefs(ClientDataSetData, DATA_FIELDS, QString(), 250);
    ClientDataSetData.append();
    // A key absent from the hash gives an empty string, so a role nobody holds prints blank.
    for (const auto &[field, key] : JURY_FIELDS)
        ClientDataSetData.setValue(QString::fromLatin1(field), jury.value(QString::fromLatin1(key)));
    ClientDataSetData.setValue(QStringLiteral("DATE"), dateDisplayLong(dtReference));
    // DATE, BASSIN and LIGNES are composed here and so have no pair in JURY_FIELDS. A returned
    // length of 25 gives "Bassin de 25 mètres".
    ClientDataSetData.setValue(
        QStringLiteral("BASSIN"),
        QStringLiteral("Bassin de ") +
            getChampionnatParametre(sStructureNumec, nChampionnatId, CHP_PARAM_LONGUEUR_BASSIN, QStringLiteral("50")) +
            QStringLiteral(" mètres"));
    ClientDataSetData.setValue(
        QStringLiteral("LIGNES"),
        QStringLiteral("Nbre de lignes : ") +
            getChampionnatParametre(sStructureNumec, nChampionnatId, CHP_PARAM_NOMBRE_COULOIRS, QStringLiteral("5")));
    ClientDataSetData.post();

    initClientDatasetFieldDefs(ClientDataSetChrono, CHRONO_FIELDS, QStringLiteral("CHRONO_X"), 200);
    int n = 0;
    for (const QString &value : getChampionnatJuryChronoParametre(sStructureNumec, nChampionnatId, dtReference)) {
        const rJuryChrono r = championnatJuryChronoFromValue(value);
        ClientDataSetChrono.append();
        // The index compares text, so the counter is padded: 2 becomes "00002" and 10 becomes
        // "00010", which keeps them in that order, where "10" would come before "2".
        ClientDataSetChrono.setValue(QStringLiteral("CHRONO_X"),
                                     QString::number(n++).rightJustified(5, QLatin1Char('0')));
        // The club goes in brackets after the name, and the brackets are dropped when there is
        // none.
        ClientDataSetChrono.setValue(QStringLiteral("OFFICIEL"),
                                     r.club.isEmpty() ? r.officiel
                                                      : r.officiel + QStringLiteral(" (") + r.club + QLatin1Char(')'));
        ClientDataSetChrono.setValue(QStringLiteral("CARTE"), r.carte);
        ClientDataSetChrono.setValue(QStringLiteral("TEMPS"), r.chrono);
        ClientDataSetChrono.setValue(QStringLiteral("FONCTION"), r.fonction);
        ClientDataSetChrono.post();
    }
}

bool TDataModulePrintNatationJury::printJuryEtChronometres(const QString &sStructureNumec, int nChampionnatId,
                                                           TDateTime dtReference)
{
    // Loaded before anything is filled, so a failure leaves the rows as they were.
    if (!loadPrintTemplate(NATATION_JURY_PRINT_FILENAME, false, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    fillData(sStructureNumec, nChampionnatId, dtReference);
    displayReport(report);
    return true;
}

/*
 * Turns the results held in a TPresse into rows of ClientDataSetMain and lays them out through the
 * press template. prepare resets the report, loads the template, fills the header and the rows,
 * then builds the pages; print calls it and shows the result. The printed order comes from the
 * data set's index (type, competition, event, place), not from the order in which fillData adds
 * rows. As components come up for printing, reportBeforePrint reads the current row to fit the
 * detail band to its members text.
 */
#include "printing/dmPresse.h"

#include "core/uTools.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uPresse.h"

namespace {

const QString DATA_SET = QStringLiteral("frxDBDatasetData");
const QString TEMPLATE = QStringLiteral("cc_presse.fr3");
constexpr int FIELD_SIZE_PRESSE = 250;

// Place first, then priority, so entries that share a place are ordered by priority. This text
// only sorts; place() gives the one that is printed.
QString placeX(const TPresseItem &item)
{
    return leadPrefixeIntChar(item.place, 3) + leadPrefixeIntChar(item.priorite, 3);
}

// An unclassified entry prints "N.C" but is still sorted by its place number, since placeX ignores
// the flag.
QString place(const TPresseItem &item)
{
    return item.non_classee ? QStringLiteral("N.C") : QString::number(item.place);
}

} // namespace

TDataModulePresse::TDataModulePresse()
{
    report.registerDataSet(DATA_SET, &ClientDataSetMain);
}

int TDataModulePresse::lignesMembres(const QString &sMembres)
{
    const int n = int(sMembres.size());
    // Division rounded up: 0 characters give 0 lines, 95 give 1, 96 give 2. Only the length
    // counts; line breaks inside the text are not looked at.
    return n / nb_char_by_line + (n % nb_char_by_line > 0 ? 1 : 0);
}

void TDataModulePresse::fillData(const TPresse &presse)
{
    initClientDatasetFieldDefs(ClientDataSetMain,
                               QStringLiteral("TYPE;COMPET_X;COMPET;EPREUVE_X;EPREUVE;PLACE_X;PLACE;DESCRIPTION;"
                                              "PERFORMANCE;MEMBRES"),
                               QStringLiteral("TYPE;COMPET_X;EPREUVE_X;PLACE_X"), FIELD_SIZE_PRESSE);
    auto &ds = ClientDataSetMain;
    for (const auto &p : presse.list.individuel) {
        const TPresseItem &item = *p;
        const auto &i = item.inscription;
        ds.append();
        ds.setValue(QStringLiteral("TYPE"), QStringLiteral("1"));
        // When the event has its own sort label, that label replaces the printed one in both
        // COMPET_X and EPREUVE_X, and the competition's suffix is left out of COMPET_X. EPREUVE
        // keeps the normal label either way.
        const bool toSort = !i.epreuve.libelle_to_sort.isEmpty();
        const QString compet = getSortCompetitionString(i.competition.libelle);
        ds.setValue(QStringLiteral("COMPET_X"),
                    toSort ? compet + getSortEpreuveString(i.epreuve.libelle_to_sort)
                           : compet + getSortEpreuveString(i.epreuve.libelle) + i.competition.suffixe);
        ds.setValue(QStringLiteral("COMPET"),
                    i.competition.description.isEmpty()
                        ? i.competition.libelle
                        : i.competition.libelle + QStringLiteral(" - ") + i.competition.description);
        ds.setValue(QStringLiteral("EPREUVE_X"),
                    getSortEpreuveString(toSort ? i.epreuve.libelle_to_sort : i.epreuve.libelle));
        ds.setValue(QStringLiteral("EPREUVE"), i.epreuve.libelle);
        ds.setValue(QStringLiteral("PLACE_X"), placeX(item));
        ds.setValue(QStringLiteral("PLACE"), place(item));
        ds.setValue(QStringLiteral("DESCRIPTION"), item.nom + QLatin1Char(' ') + item.prenom + QStringLiteral(" - ") +
                                                       item.nom_as + QStringLiteral(" - ") + item.ville);
        ds.setValue(QStringLiteral("PERFORMANCE"), item.performance_formatee);
        ds.post();
    }
    // Relays and teams share this layout: a single name without first name, a members text, and
    // sort keys made from the plain labels.
    auto groupe = [&ds](const std::vector<std::unique_ptr<TPresseItem>> &list, const QString &sType) {
        for (const auto &p : list) {
            const TPresseItem &item = *p;
            const auto &i = item.inscription;
            ds.append();
            ds.setValue(QStringLiteral("TYPE"), sType);
            ds.setValue(QStringLiteral("COMPET_X"),
                        i.competition.prefixe + i.competition.libelle + i.competition.suffixe);
            ds.setValue(QStringLiteral("COMPET"), i.competition.libelle);
            ds.setValue(QStringLiteral("EPREUVE_X"), i.epreuve.libelle);
            ds.setValue(QStringLiteral("EPREUVE"), i.epreuve.libelle);
            ds.setValue(QStringLiteral("PLACE_X"), placeX(item));
            ds.setValue(QStringLiteral("PLACE"), place(item));
            ds.setValue(QStringLiteral("DESCRIPTION"),
                        item.nom + QStringLiteral(" - ") + item.nom_as + QStringLiteral(" - ") + item.ville);
            ds.setValue(QStringLiteral("PERFORMANCE"), item.performance_formatee);
            ds.setValue(QStringLiteral("MEMBRES"), item.membres);
            ds.post();
        }
    };
    // Relays take the individuals' type "1" and so are sorted among them by competition and event;
    // teams, as "2", come after both.
    groupe(presse.list.relais, QStringLiteral("1"));
    groupe(presse.list.equipe, QStringLiteral("2"));
}

bool TDataModulePresse::prepare(const TPresse &presse)
{
    // Drops the template and pages of an earlier run, so that one module can print several times.
    report.clear();
    report.preparedPages().clear();
    // a missing template stops here: an empty preview would tell the user nothing
    if (!loadPrintTemplate(TEMPLATE, false, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    fillData(presse);
    return report.prepareReport(true);
}

QPrintPreviewDialog *TDataModulePresse::print(const TPresse &presse)
{
    if (!prepare(presse))
        return nullptr;
    return displayPreparedReport(report);
}

void TDataModulePresse::reportBeforePrint(TReportComponent &component)
{
    TReportDataModule::reportBeforePrint(component);
    const QString membres = ClientDataSetMain.asString(QStringLiteral("MEMBRES"));
    // Worked example: 200 characters make 3 lines, so the members memo is 2.5 * 3 + 0.5 = 8 mm
    // high and the band 3 + 8 = 11 mm. The memo and the band must grow by the same amount, or the
    // members would run over the next row.
    const int lignes = lignesMembres(membres);
    // lengths in millimetres: 0.3 cm, plus the members' lines (2.5 mm each at 5 points) and the memo's margins
    const double membresHauteur = lignes > 0 ? 2.5 * lignes + 0.5 : 0;
    if (component.name == QLatin1String("GroupHeaderEpreuve")) {
        component.visible = !ClientDataSetMain.asString(QStringLiteral("EPREUVE")).isEmpty();
    } else if (component.name == QLatin1String("MasterData")) {
        if (TReportBand *band = component.asBand())
            band->height = 3.0 + membresHauteur;
    } else if (component.name == QLatin1String("MemoMembres") && lignes > 0) {
        if (TReportMemo *memo = component.asMemo())
            memo->rect.setHeight(membresHauteur);
    }
}

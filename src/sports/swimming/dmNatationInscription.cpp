/*
 * Prints the participants from a dataset whose index does the grouping and sorting, so the loop
 * adds the entries in the order they come. The template is loaded first, and a missing one ends
 * the call before the header or the rows are touched. The sort keys are separate fields from the
 * texts printed beside them.
 */
#include "sports/swimming/dmNatationInscription.h"

#include "core/uDateTools.h"
#include "model/uInscriptions.h"

TDataModuleNatationInscription::TDataModuleNatationInscription()
{
    report.registerDataSet(QStringLiteral("frxDBDatasetData"), &ClientDataSetData);
}

TDataModuleNatationInscription &DataModuleNatationInscription()
{
    static TDataModuleNatationInscription module;
    return module;
}

bool TDataModuleNatationInscription::printInscriptions(const QString &, int, const TInscriptions &iInscriptions,
                                                       bool bGroupByEtb)
{
    report.clear();
    if (!loadPrintTemplate(QStringLiteral("natation_participants.fr3"), false, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    TMemDataset &ds = ClientDataSetData;
    // The association's group leads the index, then the day, the event and the name, so a day's
    // events stay together inside their group.
    initClientDatasetFieldDefs(ds,
                               QStringLiteral("ETABLISSEMENT_GRP;ETABLISSEMENT_GRP_TITLE;COMPETITION_ID;"
                                              "COMPETITION_TITLE;JOURNEE_X;JOURNEE;NOM;LICENCE;ETABLISSEMENT;VILLE"),
                               QStringLiteral("ETABLISSEMENT_GRP;JOURNEE_X;COMPETITION_ID;NOM"), 250);
    for (int i = 0; i < iInscriptions.count(); ++i) {
        const rInscription &d = iInscriptions.item(i)->data;
        const rAssociation &a = d.eleve.association;
        ds.append();
        // Without grouping, the rows share one constant key and form a single group. With it, the
        // number after the short name keeps apart two associations that have the same short name,
        // while the groups still follow the short names.
        ds.setValue(QStringLiteral("ETABLISSEMENT_GRP"), bGroupByEtb ? a.sigle + a.numec : QStringLiteral("TOUS"));
        ds.setValue(QStringLiteral("ETABLISSEMENT_GRP_TITLE"),
                    bGroupByEtb ? a.nom + QStringLiteral(" - ") + a.sigle : QString());
        // padded, so that competition 1 event 12 and competition 11 event 2 stay apart
        ds.setValue(QStringLiteral("COMPETITION_ID"), QStringLiteral("%1%2%3")
                                                          .arg(d.competition.id, 5, 10, QLatin1Char('0'))
                                                          .arg(d.epreuve.id, 5, 10, QLatin1Char('0'))
                                                          .arg(d.journee.numero, 3, 10, QLatin1Char('0')));
        ds.setValue(QStringLiteral("COMPETITION_TITLE"),
                    d.competition.libelle + QStringLiteral(" - ") + d.epreuve.libelle);
        // Written year first, so that text order is date order; the readable date goes to JOURNEE.
        ds.setValue(QStringLiteral("JOURNEE_X"), DateToYYYYMMDDSeparator(d.journee.debut, QString()));
        ds.setValue(QStringLiteral("JOURNEE"), QStringLiteral("Journée du ") + dateDisplay(d.journee.debut));
        ds.setValue(QStringLiteral("NOM"), d.eleve.nom + QLatin1Char(' ') + d.eleve.prenom);
        ds.setValue(QStringLiteral("LICENCE"), d.eleve.licence.numero);
        ds.setValue(QStringLiteral("ETABLISSEMENT"), a.nom + QStringLiteral(" - ") + a.sigle);
        ds.setValue(QStringLiteral("VILLE"), a.ville);
        ds.post();
    }
    displayReport(report);
    return true;
}

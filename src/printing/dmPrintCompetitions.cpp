/*
 * Builds the list of a championship's competitions and events, with one row for each of their
 * days. prepare loads the template, fills the header, then walks the competitions and, inside
 * each, its days; printCompetitions shows the report when that succeeds. A start time is worked
 * out for the competition first and may be replaced by the day's own. Each time exists twice, as a
 * sort text and as a display text, and the two must be changed together.
 */
#include "printing/dmPrintCompetitions.h"

#include "core/uDateTools.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "model/uInscriptions.h"
#include "model/uJournees.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uKindImpressions.h"
#include "rules/uProgrammePrevisionnel.h"

namespace {

const QString FIELDS = QStringLiteral("ID;LIBELLE;LIEU;DATE;HEURE;HORAIRE_X;JOURNEE;INSCRITS");

} // namespace

TdatamodPrintCompetititons::TdatamodPrintCompetititons()
{
    report.registerDataSet(QStringLiteral("frxDBDataset1"), &ClientDataSetCompetitions);
}

bool TdatamodPrintCompetititons::prepare(const QString &sStructureNumec, int nChampionnatId,
                                         const TInscriptions *inscriptions,
                                         const TProgrammePrevisionnelHorairesCompetitionEpreuve *horaires)
{
    // Both are stored before the template is loaded, so they hold the last request even when
    // prepare returns false.
    structureNumec = sStructureNumec;
    championnatId = nChampionnatId;
    if (!loadPrintTemplate(COMPETITIONS_PRINT_FILENAME, false, true))
        return false;
    createAndFillChampionnatHeaderEx(ClientDataSetHeader, sStructureNumec, nChampionnatId, QString(), true);
    ClientDataSetCompetitions.setFieldDefs({{QStringLiteral("ID"), fkString, 50},
                                            {QStringLiteral("LIBELLE"), fkString, 250},
                                            {QStringLiteral("LIEU"), fkString, 250},
                                            {QStringLiteral("DATE"), fkString, 50},
                                            {QStringLiteral("HEURE"), fkString, 50},
                                            {QStringLiteral("HORAIRE_X"), fkString, 50},
                                            {QStringLiteral("JOURNEE"), fkString, 50},
                                            {QStringLiteral("INSCRITS"), fkString, 50}});
    // Rows print by start time, then by the competition and event sort text held in ID.
    ClientDataSetCompetitions.setIndexFieldNames(QStringLiteral("HORAIRE_X;ID"));
    ClientDataSetCompetitions.clear();

    // The championship in use already knows its sport; another one is created from its number just
    // to ask for it.
    const eChampionnatSports kind =
        igCurrentChampionnat.data.identifiant == nChampionnatId
            ? igCurrentChampionnat.getChampionnatSport()
            : TChampionnat::createWithParam(sStructureNumec, nChampionnatId).getChampionnatSport();
    const bool seul = kindImpressions(kind).libelleCompetitionSeul;
    auto competitions = TCompetitions::CreateWithParams(sStructureNumec, nChampionnatId, EMPTY_INT_ID);
    for (int i = 0; i < competitions->list.count(); ++i) {
        const rCompetition &c = competitions->item(i)->data;
        const QString suffixe = c.groupes.isEmpty() ? QString() : QStringLiteral(" - ") + c.groupes;
        // With label L, event E and groups G, the row reads "L - G" when the sport's competition
        // label is enough alone, otherwise "L : E - G". Without groups the last part disappears.
        const QString libelle =
            seul ? c.libelle + suffixe : c.libelle + QStringLiteral(" : ") + c.epreuve.value + suffixe;
        // Start time of the whole competition, by priority: the forecast schedule if one was
        // passed and knows this competition and event, then the competition's own start, then
        // none. horaires may be null.
        QString horaireX;
        QString date;
        if (horaires && horaires->existCompetitionHoraire(c.identifiant, c.epreuve.id)) {
            horaireX = horaires->getCompetitionHoraireDateTimeToSort(c.identifiant, c.epreuve.id);
            date = QStringLiteral("Le ") + horaires->getCompetitionHoraire(c.identifiant, c.epreuve.id);
        } else if (!c.date_heure_debut.isNull()) {
            horaireX = dateTimeToSort(c.date_heure_debut);
            // An empty time text leaves out the " à " part, so a start known only by its date
            // prints as "Le " and the date.
            const QString heure = timeDisplay(c.date_heure_debut);
            date = QStringLiteral("Le ") + dateDisplay(c.date_heure_debut) +
                   (heure.isEmpty() ? QString() : QStringLiteral(" à ") + heure);
        } else {
            // A text of nines sorts after keys that start with a smaller digit, which puts
            // competitions without a start time at the end of the list.
            horaireX = QStringLiteral("99999999999999");
            date = QStringLiteral("Sans horaire pour le moment");
        }
        // Rows are added only inside the loop over days, so a competition without any day does not
        // appear in the list.
        auto journees = TJournees::createWithParams(sStructureNumec, c.identifiant, c.epreuve.id);
        for (int j = 0; j < journees->list.count(); ++j) {
            const rJournee &d = journees->item(j)->data;
            // Copies made for each day: a day with its own start replaces them for its row alone,
            // and the next day begins again from the competition's start.
            QString x = horaireX;
            QString dt = date;
            if (!d.horaire.isNull()) {
                x = dateTimeToSort(d.horaire);
                const QString heure = timeDisplay(d.horaire);
                dt = QStringLiteral("Le ") + dateDisplay(d.horaire) +
                     (heure.isEmpty() ? QString() : QStringLiteral(" à ") + heure);
            }
            // A day with no entries shows "-". The relay count is appended to that, so 0 entries
            // and 3 relays give "- (relais : 3)".
            QString inscrits = d.nb_inscrits == 0 ? QStringLiteral("-") : QString::number(d.nb_inscrits);
            if (c.is_relais)
                inscrits += QStringLiteral(" (relais : %1)").arg(c.nb_relais);
            // inscriptions is optional; when given, the state of the event's series goes on a
            // second line of the same cell.
            if (inscriptions)
                inscrits += QStringLiteral("\r\n") + inscriptions->getEtatSerieStr(c.identifiant, c.epreuve.id);
            TMemDataset &ds = ClientDataSetCompetitions;
            ds.append();
            // ID is a sort text, not an identifier: competition then event, ordered by the rules
            // of the championship's sport. Days of one event share it, so it must not be used to
            // find a single row.
            ds.setValue(QStringLiteral("ID"), getSortCompetitionStringWithSport(c.libelle, kind) +
                                                  getSortEpreuveStringWithSport(c.epreuve.value, kind));
            ds.setValue(QStringLiteral("LIBELLE"), libelle);
            ds.setValue(QStringLiteral("HORAIRE_X"), x);
            ds.setValue(QStringLiteral("DATE"), dt);
            ds.setValue(QStringLiteral("JOURNEE"), QStringLiteral("%1 : ").arg(d.numero) + dateDisplay(d.date_debut));
            ds.setValue(QStringLiteral("INSCRITS"), inscrits);
            // a day without place prints no separators alone
            if (d.localisation.id != EMPTY_INT_ID)
                ds.setValue(QStringLiteral("LIEU"), d.localisation.adresse + QStringLiteral(", ") +
                                                        d.localisation.code_postal + QLatin1Char(' ') +
                                                        d.localisation.ville);
            ds.post();
        }
    }
    return true;
}

void TdatamodPrintCompetititons::printCompetitions(const QString &sStructureNumec, int nChampionnatId,
                                                   const TInscriptions *inscriptions,
                                                   const TProgrammePrevisionnelHorairesCompetitionEpreuve *horaires)
{
    // On false the user has already seen the message, so nothing more is shown.
    if (prepare(sStructureNumec, nChampionnatId, inscriptions, horaires))
        displayReport(report);
}

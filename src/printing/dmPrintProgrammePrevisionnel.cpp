/*
 * Turns a planned programme into the flat rows the timetable template prints, then previews the
 * report. prepare reads the call-room defaults, loads the template, fills the header set and
 * writes one row per moment; addTour then adds the rows of the rounds. Moments and rounds share
 * one data set, and their place on paper comes from text sort keys, not from the order of
 * insertion. While the report is being prepared, reportBeforePrint reads the flags of the current
 * row to choose which bands show and how the times are styled.
 */
#include "printing/dmPrintProgrammePrevisionnel.h"

#include "core/uDateTools.h"
#include "core/uDisplayValueTools.h"
#include "core/uSession.h"
#include "core/uZeroPadded.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/rgProgrammePrevisionnelPlanner.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uProgrammePrevisionnel.h"

#include <QSet>

namespace {

// The names ending in _X are sort keys and the two flags DATE_HEURE_FLAG and SERIE_FLAG drive
// styling; the rest is text for the page. A name changed here must change in the setValue calls
// and in the template too.
const QString PROGRAMME_FIELDS = QStringLiteral(
    "MOMENT_X;MOMENT_FLAG;MOMENT_DATE;MOMENT_DESCRIPTION;MOMENT_CMT;DATE_HEURE_X;DATE_HEURE;DATE_HEURE_FLAG;COMPET_X;"
    "COMPET;EPREUVE;RECORDS;JOURNEE;TOUR;COMMENT;SERIE;SERIE_FLAG;ELEVE;ELEVE_ASSOS;COULOIR_X;COULOIR;"
    "PERF_REFRENCE;RELAIS_NOM;RELAIS_ASSOS;RELAIS_MEMBRES");
// The keys are compared as text, which is why the numbers in them are padded with zeros. MOMENT_X
// comes first so that moments and rounds interleave; the other three order the rows inside one
// rank.
const QString PROGRAMME_INDEX = QStringLiteral("MOMENT_X;COMPET_X;DATE_HEURE_X;COULOIR_X");

QString association(const TProgrammePrevisionnelCompetitionSerieParticipant &p)
{
    return p.association.sigle + QStringLiteral(" - ") + p.association.nom + QStringLiteral(", ") + p.association.ville;
}

// The rank that places a round or heat among the moments.
int rangImpression(const TKindProgramme &k, const TProgrammePrevisionnelCompetitionSeries &tour,
                   const TProgrammePrevisionnelCompetitionSerie *serie)
{
    // The rank is taken as it stands here, so a round of rank 0 sorts to the front, unlike in the
    // two cases below.
    if (k.rangTourSeul)
        return tour.rang;
    // Kinds planned heat by heat use the heat's own rank. A round without heats, or a heat not yet
    // ranked, gets 99999 and lands at the end of the timetable.
    if (k.parSerie)
        return serie && serie->rang > 0 ? serie->rang : 99999;
    return tour.rang > 0 ? tour.rang : 99999;
}

} // namespace

TDataModulePrintProgrammePrevisionnel::TDataModulePrintProgrammePrevisionnel()
{
    // The base constructor has already registered the header set; this adds the rows under the
    // name the template's bands refer to.
    report.registerDataSet(QStringLiteral("frxDBDatasetData"), &ClientDataSetData);
}

// Returns false as soon as the template cannot be loaded, before either data set is touched. The
// message has been shown by then, so the caller has nothing to report.
bool TDataModulePrintProgrammePrevisionnel::prepare(TProgrammePrevisionnel &programme, bool bDisplayParticipants)
{
    // Minutes between the call room and the start, for races (1) and field events (2). They are
    // read again at each print, so that they follow the current championship, and addTour falls
    // back on them when an event has no time of its own.
    FChambreAppelCourses = igCurrentChampionnat.getParamValeurPPChambreAppel(1);
    FChambreAppelConcours = igCurrentChampionnat.getParamValeurPPChambreAppel(2);
    if (!loadPrintTemplate(PROGRAMME_PREVISIONNEL_PRINT_FILENAME, true, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    initClientDatasetFieldDefs(ClientDataSetData, PROGRAMME_FIELDS, PROGRAMME_INDEX);

    // Has to come before moments_avant_epreuve is read, just below and again in addTour.
    TProgrammePrevisionnel::initConfiguration(programme.configuration);
    const bool bMomentsAvant = programme.configuration.moments_avant_epreuve == 1;
    // The letter settles who comes first at equal rank. With the setting at 1, moments take A and
    // rounds B, so moments print first; otherwise the letters are swapped. addTour must keep using
    // the opposite letter.
    const QString sepMoment = bMomentsAvant ? QStringLiteral("A") : QStringLiteral("B");
    for (const auto &m : programme.moments) {
        const recProgramePrevisionnelMoment &d = m->data;
        ClientDataSetData.append();
        // Rank, letter, then order within the rank: rank 3, order 1 gives "M00003A00001", which
        // sorts before the rounds of rank 3, "M00003B00000".
        ClientDataSetData.setValue(QStringLiteral("MOMENT_X"),
                                   QStringLiteral("M") + zeroPadded(d.rang, 5) + sepMoment + zeroPadded(d.ordre, 5));
        ClientDataSetData.setValue(QStringLiteral("MOMENT_FLAG"), QStringLiteral("1"));
        // A moment dated at midnight is printed as a plain date, without its time.
        ClientDataSetData.setValue(
            QStringLiteral("MOMENT_DATE"),
            dateTimeDisplay(YYYYMMDDHHmmssToDatetime(d.date_heure_debut)).remove(QStringLiteral(" 00:00:00")));
        ClientDataSetData.setValue(QStringLiteral("MOMENT_DESCRIPTION"), d.description);
        ClientDataSetData.setValue(QStringLiteral("MOMENT_CMT"), d.detail);
        ClientDataSetData.post();
    }

    // Loads the event settings of the current championship ahead of the loop, which asks for each
    // event's call-room time.
    igEpreuvesParametres.initialiseCurrentChampionnat();
    for (const auto &c : programme.competitions) {
        const int nChambreAppel =
            getParamEpreuveValueChambreAppel(c->data.competition.identifiant, c->data.epreuve.identifiant);
        // Rounds that are not active are dropped inside addTour, so they can be passed without a
        // test. The second attempt is the exception: it is passed only for events that have one.
        addTour(programme, c->tours.qualification, nChambreAppel, bDisplayParticipants);
        if (TProgrammePrevisionnel::isProgrammePrevisionnelWithSecondEssai(c->data))
            addTour(programme, c->tours.qualification_second_essai, nChambreAppel, bDisplayParticipants);
        addTour(programme, c->tours.demi, nChambreAppel, bDisplayParticipants);
        addTour(programme, c->tours.finale, nChambreAppel, bDisplayParticipants);
    }
    return true;
}

void TDataModulePrintProgrammePrevisionnel::addTour(TProgrammePrevisionnel &programme,
                                                    const TProgrammePrevisionnelCompetitionSeries &tour,
                                                    int nChambreAppel, bool bDisplayParticipants)
{
    // An inactive round leaves no trace on the timetable, not even a "no heat" row.
    if (!tour.actif)
        return;
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    const TKindProgramme &k = kindProgramme(kind);
    const recPPCompetition &c = tour.data;
    // The opposite letter to the one prepare gives the moments. If both used the same letter, the
    // setting would no longer decide which comes first.
    const QString sepEvent =
        programme.configuration.moments_avant_epreuve == 1 ? QStringLiteral("B") : QStringLiteral("A");
    const QString motSerie = ppMotSerie(kind, c);
    // Any word other than "Série" makes the round a field event. This selects the default
    // call-room time, the wording before the start and the agreement of "Aucun" or "Aucune".
    const bool concours = motSerie != QStringLiteral("Série");

    // The round's own comment wins; without one, the comments of its heats are joined, skipping
    // the empty ones.
    QString comment = tour.commentaire;
    if (comment.isEmpty()) {
        QStringList parts;
        for (const auto &s : tour.series)
            if (!s->commentaire.isEmpty())
                parts << s->commentaire;
        comment = parts.join(QStringLiteral(", "));
    }
    // Kinds planned by heat build the round's name from the competition and event too; the others
    // use the round alone, with the day added unless the kind leaves it out.
    QString sTour;
    if (k.parSerie)
        sTour =
            getCurrentChampionnatTourWithEpreuve(tour.tour.current, c.competition.libelle, c.epreuve.libelle).toUpper();
    else if (k.tourSansJournee)
        sTour = getCurrentChampionnatTour(tour.tour.current).toUpper();
    else
        sTour = getCurrentChampionnatTour(tour.tour.current).toUpper() +
                QStringLiteral(", Journée %1").arg(c.journee.numero);
    // only the kinds whose events have a second attempt plan its round
    if (tour.tour.niveau > 1)
        sTour += QStringLiteral(" - second essai");
    QString sEpreuve = c.epreuve.libelle;
    if (!k.parSerie && !c.competition.groupes.isEmpty())
        sEpreuve += QStringLiteral(" - ") + c.competition.groupes;

    // At least one pass, so that an active round without heats still gets a row saying so; serie
    // is then null and the code below must allow for it.
    const int nPasses = std::max(1, int(tour.series.size()));
    bool bParticipants = bDisplayParticipants;
    for (int i = 0; i < nPasses; ++i) {
        const TProgrammePrevisionnelCompetitionSerie *serie =
            i < int(tour.series.size()) ? tour.series[size_t(i)].get() : nullptr;
        // Stands in for the start when the round has no heat: the calculated time if there is one,
        // else the time entered. A heat uses its own calculated start and does not fall back on
        // this one.
        const TDateTime planned =
            tour.date_heure_debut_calculee.isNull() ? tour.date_heure_debut : tour.date_heure_debut_calculee;
        const TDateTime debut = serie ? serie->date_heure_debut_calculee : planned;
        const QString jury = serie ? serie->jury : QString();
        if (bParticipants && serie && serie->participants.empty())
            bParticipants = false;

        QString sDebut;
        if (!debut.isNull()) {
            if (k.parSerie) {
                sDebut = dateDisplayLong(debut);
                // The event's own time comes first, then the championship's default for field
                // events or races. A start at 14:00 with 20 minutes gives a call at 13:40.
                int nMinutes = nChambreAppel >= 1 ? nChambreAppel
                               : concours         ? FChambreAppelConcours
                                                  : FChambreAppelCourses;
                // Round 2 of a field event prints no call-room time, even when the event has one
                // set; zero makes the next test skip the text.
                if (concours && tour.tour.current == 2)
                    nMinutes = 0;
                if (nMinutes > 0)
                    sDebut += QStringLiteral(" - Chambre d'appel à ") +
                              timeHHmmDisplay(TDateTime::fromDateTime(debut.toDateTime().addSecs(-60 * nMinutes)));
                sDebut += QStringLiteral(" - ") + (concours ? QStringLiteral("Concours") : QStringLiteral("Série")) +
                          QStringLiteral(" à ") + timeHHmmDisplay(debut);
            } else {
                sDebut = dateTimeDisplayLongHHmm(debut);
            }
            // Inside the test on the start: without a start the row carries the "Aucun horaire"
            // text and the jury is not printed.
            if (!jury.isEmpty())
                sDebut += QStringLiteral(" - Jury : ") + jury;
        }
        const int nRang = rangImpression(k, tour, serie);
        const int nNumero = serie ? serie->numero : i + 1;

        // Fills the columns shared by the rows of one heat. It writes to the current record, so it
        // must be called between append and post, once per row, because each participant's row
        // repeats them.
        const auto setCommon = [&] {
            TMemDataset &ds = ClientDataSetData;
            // Rounds have no order within the rank, hence the five zeros after the letter.
            ds.setValue(QStringLiteral("MOMENT_X"),
                        QStringLiteral("M") + zeroPadded(nRang, 5) + sepEvent + QStringLiteral("00000"));
            ds.setValue(QStringLiteral("MOMENT_FLAG"), QStringLiteral("0"));
            // The rank leads, so these groups follow the order of MOMENT_X; then come competition,
            // event, day, round and attempt. Rank 3, competition 12, event 5, day 1, round 2,
            // level 1 gives "00003|125121".
            ds.setValue(QStringLiteral("COMPET_X"),
                        zeroPadded(nRang, 5) + QLatin1Char('|') + QString::number(c.competition.identifiant) +
                            QString::number(c.epreuve.identifiant) + QString::number(c.journee.numero) +
                            QString::number(tour.tour.current) + QString::number(tour.tour.niveau));
            // The heat's number ends the key, so that two heats with the same start stay apart;
            // with no start the key is the number alone, such as "001".
            ds.setValue(QStringLiteral("DATE_HEURE_X"),
                        (debut.isNull() ? QString() : dateTimeDisplayLong(debut)) + zeroPadded(nNumero, 3));
            ds.setValue(QStringLiteral("DATE_HEURE"),
                        debut.isNull() ? QStringLiteral("Aucun horaire pour l'instant") : sDebut);
            // Read back by reportBeforePrint: "0" prints grey and italic, "1" plain, "2" bold. The
            // last is set in debug mode alone, for a heat starting exactly at the time entered for
            // the round.
            QString flag = debut.isNull() ? QStringLiteral("0") : QStringLiteral("1");
            if (!debut.isNull() && igSession.mode_debug && debut == tour.date_heure_debut)
                flag = QStringLiteral("2");
            ds.setValue(QStringLiteral("DATE_HEURE_FLAG"), flag);
            ds.setValue(QStringLiteral("COMPET"), c.competition.libelle);
            ds.setValue(QStringLiteral("EPREUVE"), sEpreuve);
            ds.setValue(QStringLiteral("RECORDS"),
                        c.epreuve.records.isEmpty() ? QString() : QStringLiteral("Record : ") + c.epreuve.records);
            ds.setValue(QStringLiteral("TOUR"), sTour);
            ds.setValue(QStringLiteral("COMMENT"), comment);
            if (serie) {
                ds.setValue(QStringLiteral("SERIE"),
                            motSerie + QStringLiteral(" %1 / %2").arg(serie->numero).arg(tour.series.size()));
                ds.setValue(QStringLiteral("SERIE_FLAG"), QStringLiteral("1"));
            } else {
                ds.setValue(QStringLiteral("SERIE"), QStringLiteral("Aucun") +
                                                         (concours ? QStringLiteral(" ") : QStringLiteral("e ")) +
                                                         motSerie);
                ds.setValue(QStringLiteral("SERIE_FLAG"), QStringLiteral("0"));
            }
        };

        // One row without a name. ELEVE and RELAIS_NOM stay empty, which is what hides the
        // participant band in reportBeforePrint.
        if (!bParticipants || !serie) {
            ClientDataSetData.append();
            setCommon();
            ClientDataSetData.post();
            continue;
        }
        // A relay is listed through its members, so its name comes up several times in a heat. The
        // first member met makes the row and the others are skipped; names are put in capitals so
        // that "Team A" and "TEAM A" count as one.
        QSet<QString> relaisVus;
        for (const auto &p : serie->participants) {
            if (c.competition.is_relais) {
                const QString cle = p->relais_nom.toUpper();
                if (relaisVus.contains(cle))
                    continue;
                relaisVus.insert(cle);
            }
            ClientDataSetData.append();
            setCommon();
            TMemDataset &ds = ClientDataSetData;
            // Sorts by lane, then position in the relay, then name: lane 4, position 2 starts with
            // "004002".
            ds.setValue(QStringLiteral("COULOIR_X"),
                        zeroPadded(p->couloir, 3) + zeroPadded(p->relais_position, 3) + p->nom + p->prenom);
            // Lane 0 means no lane given and is left blank, except for kinds that ask for the lane
            // in all cases.
            if (k.couloirToujours || p->couloir > 0)
                ds.setValue(QStringLiteral("COULOIR"), QString::number(p->couloir) + QLatin1Char('.'));
            if (p->performance_reference > 0)
                ds.setValue(
                    QStringLiteral("PERF_REFRENCE"),
                    convertIntegerToDisplayTypePerformance(p->performance_reference, c.competition.type_performance));
            if (c.competition.is_relais) {
                QStringList membres;
                // Goes through the whole heat again, the current participant included, with the
                // same disregard of case as relaisVus, so the row lists the full team in the
                // heat's order.
                for (const auto &m : serie->participants)
                    if (m->relais_nom.compare(p->relais_nom, Qt::CaseInsensitive) == 0)
                        membres << m->nom + QLatin1Char(' ') + m->prenom + QStringLiteral(" (") + m->sexe +
                                       QLatin1Char(')');
                ds.setValue(QStringLiteral("RELAIS_NOM"), p->relais_nom);
                ds.setValue(QStringLiteral("RELAIS_ASSOS"), association(*p));
                ds.setValue(QStringLiteral("RELAIS_MEMBRES"), membres.join(QStringLiteral(", ")));
            } else {
                ds.setValue(QStringLiteral("ELEVE"), p->nom + QLatin1Char(' ') + p->prenom);
                ds.setValue(QStringLiteral("ELEVE_ASSOS"), association(*p));
            }
            ds.post();
        }
    }
}

void TDataModulePrintProgrammePrevisionnel::print(TProgrammePrevisionnel &programme, bool bDisplayParticipants)
{
    if (prepare(programme, bDisplayParticipants))
        displayReport(report);
}

// Runs for a component while the data set stands on the row being printed, through the callback
// installed by the base constructor.
void TDataModulePrintProgrammePrevisionnel::reportBeforePrint(TReportComponent &component)
{
    const bool moment = ClientDataSetData.asString(QStringLiteral("MOMENT_FLAG")) == QStringLiteral("1");
    if (component.name == QLatin1String("GroupHeaderSerie") || component.name == QLatin1String("GroupHeaderCompet"))
        component.visible = !moment;
    else if (component.name == QLatin1String("GroupHeaderMoment"))
        component.visible = moment;
    else if (component.name == QLatin1String("MasterDataParticipant"))
        component.visible = !moment && (!ClientDataSetData.asString(QStringLiteral("ELEVE")).isEmpty() ||
                                        !ClientDataSetData.asString(QStringLiteral("RELAIS_NOM")).isEmpty());
    else if (component.name == QLatin1String("MemoDateHeure") || component.name == QLatin1String("MemoSerie")) {
        if (TReportMemo *memo = component.asMemo()) {
            const QString flag = ClientDataSetData.asString(component.name == QLatin1String("MemoSerie")
                                                                ? QStringLiteral("SERIE_FLAG")
                                                                : QStringLiteral("DATE_HEURE_FLAG"));
            // Colour, italic and bold are set again for each row, whatever the flag, because the
            // memo is reused and would otherwise keep the style of the row before.
            memo->font.color = flag == QStringLiteral("0") ? QColor(128, 128, 128) : QColor(Qt::black);
            memo->font.italic = flag == QStringLiteral("0");
            memo->font.bold = flag == QStringLiteral("2");
        }
    }
    // The base class puts the sponsor logos in their pictures; without this call they would keep
    // the template's images.
    TReportDataModule::reportBeforePrint(component);
}

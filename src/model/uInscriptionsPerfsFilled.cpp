/*
 * Checks whether the rounds of a competition and event have all their performances, and words the
 * lines that name what is missing. The kind's rules fill one record and a feedback list; the entry
 * list then makes the later rounds depend on the series, adds a line per enabled but incomplete
 * round, and shows or hands back the feedback.
 */
#include "model/uInscriptionsPerfsFilled.h"

#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uInscriptions.h"
#include "model/uSportRules.h"

void perfsFilledInitialise(recCompletelyPerformanceFilled &result)
{
    // Each pair is enable, then complete: a disabled round starts complete, so it raises no
    // warning unless a check enables it.
    result.serie = {true, true};
    result.demi = {false, true};
    result.finale = {false, true};
}

QString perfsFilledEntryLine(const TInscription &inscription, const QString &sTour, bool bShowEquipe)
{
    const rInscription &r = inscription.data;
    QString s;
    if (!sTour.isEmpty())
        s = sTour + QStringLiteral(" : ");
    s += r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom;
    if (r.competition.is_relais)
        s += QStringLiteral(" - relais : ") + r.relais.nom;
    // An entry without a team (id 0 or less) gets no team suffix, even when asked.
    if (bShowEquipe && r.equipe.id > 0) {
        const QString &equipe = kindResultats(igCurrentChampionnat.getChampionnatSport()).equipe;
        s += QStringLiteral(" - ") + (equipe.isEmpty() ? QStringLiteral("équipe") : equipe) + QStringLiteral(" : ") +
             r.equipe.nom;
    }
    return s;
}

QString perfsFilledDayLine(int nNumero, TDateTime dtDebut)
{
    return QStringLiteral("Vérification pour la journée : ") + dateDisplay(dtDebut) + QStringLiteral(" [") +
           QString::number(nNumero) + QLatin1Char(']');
}

recCompletelyPerformanceFilled TInscriptions::isCompletelyPerformanceFilled(int nCompetitionId, int nEpreuveId,
                                                                            bool bDisplayErrors,
                                                                            QStringList *feedbackOut)
{
    recCompletelyPerformanceFilled result;
    // Without a loaded championship the return comes before calculated is set, and feedbackOut is
    // left untouched.
    if (iChampionnat.data.identifiant <= 0)
        return result;
    QStringList feedback;
    if (sportRules(kind()).perfsFilled(*this, nCompetitionId, nEpreuveId, result, feedback)) {
        // Later rounds can't be complete while the series isn't. If they are disabled, as with
        // {false, true} turned into {false, false}, they still add no line below, since
        // incomplete() also needs enable.
        if (!result.serie.complete) {
            result.demi.complete = false;
            result.finale.complete = false;
        }
    } else if (igSession.mode_debug) {
        ShowMessage(QStringLiteral("NOTE DEVELOPPEUR : isCompletelyFilled not implemented !"));
    }
    const auto incomplete = [](const recPerformancesFilledTour &t) { return t.enable && !t.complete; };
    if (incomplete(result.serie))
        feedback << QStringLiteral("SERIE : ACTIVE mais incomplète !");
    if (incomplete(result.demi))
        feedback << QStringLiteral("DEMI (FINALE B) : ACTIVE mais incomplète !");
    if (incomplete(result.finale))
        feedback << QStringLiteral("FINALE (FINALE A) : ACTIVE mais incomplète !");
    // Lines from the kind's check alone don't open the dialog: an enabled round must be
    // incomplete. The caller still receives them through feedbackOut.
    if (bDisplayErrors && !feedback.isEmpty() &&
        (incomplete(result.serie) || incomplete(result.demi) || incomplete(result.finale)))
        displayFeedbacks(QStringLiteral("competition_completely_filled"), &feedback);
    result.calculated = true;
    if (feedbackOut)
        *feedbackOut = feedback;
    return result;
}

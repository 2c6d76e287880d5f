/*
 * Reads, checks and stores the settings of the current championship, and changes a competition's
 * number of rounds. Loading fills gaps with defaults, while saving validates first and then sends
 * the values in a single call. Refusals are shown to the user here, so callers only get true or
 * false. The structure and championship are looked up at each call and so follow a change of
 * current championship.
 */
#include "sports/gymnastics/rules/rgGymnastiqueConfiguration.h"

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "rules/rgCompetitionsParametres.h"
#include "sports/gymnastics/rules/rgGymnastique.h"

#include <QRegularExpression>

#include <stdexcept>

namespace {

QString structure()
{
    return igCurrentChampionnat.data.structure.numec;
}

int championnat()
{
    return igCurrentChampionnat.data.identifiant;
}

} // namespace

int TRgGymnastiqueConfiguration::getParam(const QString &sKey, int nDefault)
{
    bool ok = false;
    // The empty default makes an absent setting fail the conversion, so absent and unreadable
    // values both end in nDefault. Spaces are trimmed: " 4 " reads as 4.
    const int n = getChampionnatParametre(structure(), championnat(), sKey, QString()).trimmed().toInt(&ok);
    return ok ? n : nDefault;
}

rGymnastiqueConfiguration TRgGymnastiqueConfiguration::load()
{
    rGymnastiqueConfiguration c;
    c.nMinParEquipe = getParam(CHP_PARAM_NOMBRE_MIN_EQUIPE, 3);
    c.nMaxParEquipe = getParam(CHP_PARAM_NOMBRE_MAX_EQUIPE, 4);
    c.nNoteMinimale = getParam(CHP_PARAM_NOTE_MINIMALE_POUR_FINALE, 500);
    const QString mode =
        getChampionnatParametre(structure(), championnat(), CHP_PARAM_RESULTATS_EQUIPE, CHP_PARAM_EQUIPE_NONE);
    // An absent mode has already become "NONE" above; only a stored value that matches none of the
    // three falls through to "AUTO".
    c.sTypeEquipe =
        mode == CHP_PARAM_EQUIPE_NONE || mode == CHP_PARAM_EQUIPE_FORMEE_ET_AUTO || mode == CHP_PARAM_EQUIPE_FORMEE
            ? mode
            : CHP_PARAM_EQUIPE_AUTO;
    return c;
}

QString TRgGymnastiqueConfiguration::validate(const rGymnastiqueConfiguration &c)
{
    // Equal sizes are accepted: 3 and 3 pass, a minimum of 4 with a maximum of 3 is refused. Only
    // the first failing check is reported.
    if (c.nMaxParEquipe < c.nMinParEquipe)
        return QStringLiteral("Le nombre d'élèves MINIMUM par équipe ne peut pas être supérieur au nombre MAXIMUM !");
    if (c.nNoteMinimale < 0)
        return QStringLiteral("La note minimale pour la finale doit être un nombre entier de centièmes de point, "
                              "positif ou nul !");
    return {};
}

int TRgGymnastiqueConfiguration::noteMinimaleFromText(const QString &sText)
{
    // Nine digits at most keep the value within an int, 999999999 being the largest. A sign, a
    // point or an empty text does not match: "12.5" gives -1, which validate() then refuses, while
    // "0500" gives 500.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString t = sText.trimmed();
    return digits.match(t).hasMatch() ? t.toInt() : -1;
}

bool TRgGymnastiqueConfiguration::save(const rGymnastiqueConfiguration &c, bool bNoteMinimale)
{
    // The minimum score is checked even when bNoteMinimale is false, so the caller must leave a
    // value of 0 or more in it.
    const QString refusal = validate(c);
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        return false;
    }
    QList<QPair<QString, QString>> values{{CHP_PARAM_NOMBRE_MIN_EQUIPE, QString::number(c.nMinParEquipe)},
                                          {CHP_PARAM_NOMBRE_MAX_EQUIPE, QString::number(c.nMaxParEquipe)},
                                          {CHP_PARAM_RESULTATS_EQUIPE, c.sTypeEquipe}};
    // Without the flag the key is left out of the list, so this call sends no minimum score.
    if (bNoteMinimale)
        values.append({CHP_PARAM_NOTE_MINIMALE_POUR_FINALE, QString::number(c.nNoteMinimale)});
    return setChampionnatParametres(structure(), championnat(), values);
}

bool TRgGymnastiqueConfiguration::setNombreTours(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                                 int nNombreTours)
{
    // The check is limited to this competition and event; finals held elsewhere in the
    // championship do not block the change.
    if (TRgGymnastique::existResultatsForFinale(sStructureNumec, nCompetitionId, nEpreuveId)) {
        ShowMessage(QStringLiteral("Changement du nombre de tour impossible, car il existe des résultats pour la "
                                   "finale !"));
        return false;
    }
    return setCompetitionNombreTours(sStructureNumec, nCompetitionId, nEpreuveId, nNombreTours);
}

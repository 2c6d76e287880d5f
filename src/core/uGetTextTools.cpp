/*
 * Turns plain values (bib, place, pupil, team, placement, performance) into the strings shown in
 * list cells. Zero or a negative number stands for "nothing recorded" and mostly gives an "Aucun"
 * wording instead of a figure. The private helpers word the place, the priority and the points, so
 * that the variants of a cell stay alike. The only outside state read is the session's debug flag,
 * which reveals the place behind a participant's state.
 */
#include "core/uGetTextTools.h"

#include "core/uDisplayValueTools.h"
#include "core/uSession.h"

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString aucunePlace(bool bShort)
{
    return bShort ? QStringLiteral("Aucune") : QStringLiteral("Aucune\r\nplace");
}

QString placeNumber(int place, bool bShort)
{
    return place <= 0 ? aucunePlace(bShort) : QString::number(place);
}

// Carries its own leading line break, so callers append it straight after the place, and no
// priority adds no blank line. Place 3 with priority 2 gives "3", a break, then "(priorité : 2)".
QString prioriteText(int priorite, bool bShort)
{
    if (priorite <= 0)
        return {};
    return CRLF + (bShort ? QStringLiteral("(prio.:%1)") : QStringLiteral("(priorité : %1)")).arg(priorite);
}

QString performanceText(int performance, enumTypePerformance type)
{
    switch (type) {
    case tp_Chrono:
        return convertIntegerToDisplayChrono(performance, emc_Screen);
    case tp_Lancer:
        return convertIntegerToDisplayDistance(performance, emc_Screen);
    case tp_Saut:
        return convertIntegerToDisplayHauteur(performance, emc_Screen);
    }
    // Reached only by a value outside the three cases: the raw number is shown rather than an
    // empty cell.
    return QString::number(performance);
}

QString pointsText(int points)
{
    return QString::number(points) + QStringLiteral(" pts");
}

} // namespace

QString getTextTools_Dossard(int dossard)
{
    return dossard <= 0 ? QStringLiteral("Aucun\r\ndossard") : QString::number(dossard);
}

QString getTextTools_Place(int etat, int place, int priorite, bool bShort, eChampionnatSports kind)
{
    if (etat > 0) {
        QString r = getParticipantEtat(etat, false, kind);
        // The state replaces both place and priority; debug mode adds the hidden place under it,
        // so place 4 shows as "[4]".
        if (igSession.mode_debug && place > 0)
            r += CRLF + QStringLiteral("[%1]").arg(place);
        return r;
    }
    return placeNumber(place, bShort) + prioriteText(priorite, bShort);
}

// One state alone does not hide the place here: both must be positive for the "Aucune" wording,
// and the priority is then dropped too.
QString getTextTools_Place_2(int etat, int etat2, int place, bool bShort, int priorite)
{
    if (etat > 0 && etat2 > 0)
        return aucunePlace(bShort);
    return placeNumber(place, bShort) + prioriteText(priorite, bShort);
}

QString getTextTools_Place_Intermediaire(int etat, int place, int placeIntermediaire, bool bShort, int priorite,
                                         eChampionnatSports kind)
{
    if (etat > 0) {
        QString r = getParticipantEtat(etat, false, kind);
        if (igSession.mode_debug && place > 0)
            r += CRLF + QStringLiteral("[%1/%2]").arg(place).arg(placeIntermediaire);
        return r;
    }
    QString r = placeNumber(place, bShort);
    if (placeIntermediaire > 0)
        r += CRLF +
             (bShort ? QStringLiteral("(int.:%1)") : QStringLiteral("(intermédiaire : %1)")).arg(placeIntermediaire);
    return r + prioriteText(priorite, bShort);
}

QString getTextTools_Eleve(const QString &nom, const QString &prenom, const QString &numec, const QString &licence,
                           bool bSeparated)
{
    const QString r = nom + QLatin1Char(' ') + prenom + CRLF;
    if (bSeparated)
        return r + QStringLiteral("Numec : ") + numec + CRLF + QStringLiteral("Licence : ") + licence;
    // Equal numbers share one label: with 123 for both, the second line is "(Numec et Licence :
    // 123)".
    if (numec != licence)
        return r + QStringLiteral("(Numec : ") + numec + QStringLiteral(", Licence : ") + licence + QLatin1Char(')');
    return r + QStringLiteral("(Numec et Licence : ") + numec + QLatin1Char(')');
}

QString getTextTools_EquipeRelais(const QString &equipe, const QString &relais)
{
    return QStringLiteral("Equipe : ") + equipe + CRLF + QStringLiteral("Relais : ") + relais;
}

QString getTextTools_Equipe(int id, const QString &nom)
{
    if (id <= 0)
        return QStringLiteral("Aucune\r\néquipe");
    return nom.isEmpty() ? QStringLiteral("ID = %1").arg(id) : nom;
}

QString getTextTools_Association(const QString &sigle, const QString &nom, const QString &ville)
{
    Q_UNUSED(ville)
    return nom + CRLF + sigle;
}

QString getPlacement(int first, int second, bool bShort)
{
    // The sum decides whether the cell is empty, so a second number still shows without a first: 3
    // and 2 give "3 / 2", 3 and 0 give "3", 0 and 4 give "0 / 4".
    if (first + second <= 0)
        return bShort ? QStringLiteral("Aucun") : QStringLiteral("Aucun\r\nplacement");
    QString r = QString::number(first);
    if (second > 0)
        r += QStringLiteral(" / ") + QString::number(second);
    return r;
}

QString getTextTools_OrdreDePassage(int ordre, bool bShort)
{
    return getPlacement(ordre, 0, bShort);
}

// The mode picks the numbers that reach getPlacement(); the others are ignored even when set.
// Series 2, lane 5 and order 7 give "2 / 5" with mp_SerieEtCouloir but "7" with mp_OrdreDePassage.
QString getTextTools_Placement(int serie, int couloir, int ordre, const QString &suffixe, enumModePlacement mode)
{
    Q_UNUSED(suffixe)
    switch (mode) {
    case mp_None:
        return QStringLiteral("Aucun\r\nMode");
    case mp_Serie:
        return getPlacement(serie, 0, false);
    case mp_SerieEtPassage:
        return getPlacement(serie, ordre, false);
    case mp_SerieEtCouloir:
        return getPlacement(serie, couloir, false);
    case mp_OrdreDePassage:
        return getPlacement(ordre, 0, false);
    }
    return {};
}

namespace {

QString performanceCell(int performance, enumTypePerformance type, int points, const QString &suffixe,
                        bool bRelaisIncorrect)
{
    // An incorrect relay counts 1 point whatever the caller passed: 12 points become "1 pts" under
    // the "N.C(...)" performance, or "1 pts" alone when there is no performance.
    if (bRelaisIncorrect)
        points = 1;
    // The suffix appears only here, when there is neither a performance nor points.
    if (performance <= 0)
        return points <= 0 ? QStringLiteral("Aucune\r\nperformance") + suffixe : pointsText(points);
    QString r = performanceText(performance, type);
    if (bRelaisIncorrect)
        r = getTextTools_formatRelaisIncorrect(r);
    if (points > 0)
        r += CRLF + pointsText(points);
    return r;
}

} // namespace

QString getTextTools_Performance(int performance, enumTypePerformance type, int points, const QString &suffixe)
{
    return performanceCell(performance, type, points, suffixe, false);
}

QString getTextTools_PerformanceRelais(int performance, enumTypePerformance type, int points, const QString &suffixe,
                                       bool bRelaisIncorrect)
{
    return performanceCell(performance, type, points, suffixe, bRelaisIncorrect);
}

// Only an "s" is ever added, so the noun passed must form its plural that way.
QString getTextTools_Nombre(int nombre, const QString &singulier)
{
    return QString::number(nombre) + QLatin1Char(' ') + singulier + (nombre > 1 ? QStringLiteral("s") : QString());
}

QString getTextTools_formatRelaisIncorrect(const QString &text)
{
    return QStringLiteral("N.C(") + text + QLatin1Char(')');
}

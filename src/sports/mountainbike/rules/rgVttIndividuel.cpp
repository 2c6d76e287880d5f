/*
 * Turns the gates, times and states held in the riders' entries into places: a rider gets a text
 * key per ranking, and the key's rank in the filled list is the place. TPlacesCalcul goes over the
 * riders three times, first to fill the event and intermediate lists, then to read those places
 * and build the global keys from them, last to read the global places. Results stay in the
 * entries. The free functions split, carry, convert and print packed times (mmss, mmsscc) and gate
 * points, partly for that calculation.
 */
#include "sports/mountainbike/rules/rgVttIndividuel.h"

#include "core/uConstantes.h"
#include "core/uDisplayValueTools.h"
#include "core/uTools.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/mountainbike/rules/rgVttClassement.h"
#include "sports/mountainbike/rules/rgVttSelection.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/mountainbike/rules/uVttParametres.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

namespace {

using TPortes = std::array<int, 10>;

TPortes portesOf(const recVttPortes &p)
{
    return {p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7, p.p8, p.p9, p.p10};
}

TPortes portesOf(const recPortes &p)
{
    return {p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7, p.p8, p.p9, p.p10};
}

// A time of minutes, seconds and hundredths (below 0: kept to the second), empty when all are 0. Short units are
// the chrono's, as every sport prints its times (2' 06" 08); long ones words (2 min 06 sec 08 ct). Seconds after
// minutes and hundredths after seconds keep their two digits, so that 19"08 never reads 19"8.
QString vttTemps(int nMinutes, int nSecondes, int nCentiemes, bool bLongUnits)
{
    // Kept before the value is clamped below: a negative value means there are no hundredths to
    // print, while 0 is a real value.
    const bool centiemes = nCentiemes >= 0;
    if (nMinutes <= 0 && nSecondes <= 0 && nCentiemes <= 0)
        return {};
    if (!bLongUnits) {
        // Packed as hours, minutes, seconds and hundredths, two digits a part below the hours: 75
        // min 30 s gives 1000000 + 15 * 10000 + 30 * 100 = 1153000.
        const QString chrono = convertIntegerToDisplayChrono((nMinutes / 60) * 1000000 + (nMinutes % 60) * 10000 +
                                                             nSecondes * 100 + std::max(nCentiemes, 0));
        return centiemes ? chrono : chrono.left(chrono.lastIndexOf(QLatin1Char('"')) + 1);
    }
    if (nMinutes <= 0 && nSecondes <= 0)
        return QString::number(nCentiemes) + QStringLiteral(" ct");
    QString r = nMinutes > 0 ? QString::number(nMinutes) + QStringLiteral(" min ") + leadPrefixeIntChar(nSecondes, 2)
                             : QString::number(nSecondes);
    r += QStringLiteral(" sec");
    if (centiemes)
        r += QLatin1Char(' ') + leadPrefixeIntChar(nCentiemes, 2) + QStringLiteral(" ct");
    return r;
}

// A time split into minutes, seconds and hundredths, its seconds carried.
int carrySecondes(int nMinutes, int nSecondes, int nCentiemes, int nMinuteWeight)
{
    // nMinuteWeight is what one minute is worth in the packed result, and a hundredth of it is
    // what one second is worth: 10000 for mmsscc, 100 for mmss. So 1 min 75 s 20 becomes 2 min 15
    // s 20, packed as 21520. Minutes are not carried into hours.
    nMinutes += nSecondes / 60;
    nSecondes %= 60;
    return nMinutes * nMinuteWeight + nSecondes * (nMinuteWeight / 100) + nCentiemes;
}

const QString SEPARATEUR = QString(49, QLatin1Char('*'));

QString etatStr(int nEtat)
{
    return getParticipantEtatWithDefault(nEtat, QStringLiteral("AUCUN"), false, cs_Vtt_Individuel);
}

QString nomPrenom(const rInscription &r)
{
    return r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom;
}

// Keys are text, so numbers are brought to the same width: unpadded, "950" would sort after
// "20608".
QString key8(int n)
{
    return leadPrefixeIntChar(n, 8);
}

// Packed times cannot be added or subtracted as they stand, a minute being 60 seconds and not 100.
// This gives a plain count of hundredths: 20608 (2 min 06 s 08) becomes 12608.
int hundredths(int nChrono)
{
    return convertResultatMsChronoToMs(nChrono);
}

// State of one calculation. The lists and the best intermediate time are not cleared when run
// starts, so a second run on the same object would mix in the keys of the first.
class TPlacesCalcul {
public:
    TPlacesCalcul(const recEpreuvesParametresCompetitionValues &parametres, QStringList *feedback)
        : p(vttParametresOf(parametres).individuel), FFeedback(feedback)
    {
    }
    // The passes cannot be merged: a place has a meaning once its list is complete, the gap needs
    // the best intermediate time of the whole group, and the global key contains places read in
    // the second pass.
    void run(const QVector<TInscription *> &inscriptions)
    {
        say(QStringLiteral("PREPARATION DES LISTES"));
        for (TInscription *i : inscriptions)
            prepare(i->data);
        say(SEPARATEUR);
        say(SEPARATEUR);
        say(QStringLiteral("RECUPERATION DES PLACES"));
        for (TInscription *i : inscriptions)
            placer(i->data);
        say(SEPARATEUR);
        for (const QString &k : global.keys())
            say(k);
        say(SEPARATEUR);
        for (TInscription *i : inscriptions)
            placeGlobale(i->data);
    }

private:
    const recVttIndividuelParametres &p;
    QStringList *FFeedback;
    TVttClassement speciale, trial, intermediaire, cross, global;
    int FMeilleurIntermediaire = EMPTY_INT_ID;

    // Without a list the line is dropped, though the caller has still built its text.
    void say(const QString &s) const
    {
        if (FFeedback)
            FFeedback->append(s);
    }

    // Clears what an earlier calculation left, so that a rider who no longer qualifies for a
    // ranking loses the old key and place. Typed times, states and the tie priority are kept. The
    // trial points must return to 0 because prepareIntermediaire reads them even when the trial is
    // inactive or the rider has a trial state.
    static void reset(recVttIndividuel &v)
    {
        v.trial.identifiant.clear();
        v.trial.points = 0;
        v.trial.place = EMPTY_INT_ID;
        v.speciale.identifiant.clear();
        v.speciale.place = EMPTY_INT_ID;
        v.cross.identifiant.clear();
        v.cross.place = EMPTY_INT_ID;
        for (recVttPlace *pl : {&v.places.intermediaire, &v.places.global}) {
            pl->identifiant.clear();
            pl->place = EMPTY_INT_ID;
            pl->temps = 0;
        }
    }

    void prepare(rInscription &r)
    {
        recVttIndividuel &v = vttIndividuelOf(r);
        say(SEPARATEUR);
        say(nomPrenom(r));
        reset(v);
        // gates beyond the event's count are left out of every sum
        for (int n = 1; n <= 10; ++n) {
            // A reference into the entry, so the cleaned value replaces the one in memory: a gate
            // not entered becomes 0, as does gate 7 of a trial with six gates.
            int &porte = v.trial.portes.at(n);
            porte = n > p.trial.nombre_de_portes || porte <= 0 ? 0 : porte;
        }
        // A rider with a speciality state gets no key, hence no place. Without a time the key is
        // 99999999, after the real ones; 20608 gives 00020608.
        if (p.speciale.actif && v.speciale.etat == 0) {
            const int perf = v.speciale.performance_en_ct;
            v.speciale.identifiant = perf <= 0 ? key8(IDENTIFIANT_PLACE) : key8(perf);
            speciale.add(v.speciale.identifiant);
            say(QStringLiteral("Speciale (perf) = ") +
                vttIndividuel_GetDisplayPerformance(VTT_PERFORMANCE_CENTIEMES, perf, true));
            say(QStringLiteral("Speciale (id) = ") + v.speciale.identifiant);
        }
        if (p.trial.actif && v.trial.etat == 0) {
            // Small keys rank first but high totals must win, hence the subtraction below: 30
            // points give 99999969, ahead of 99999979 for 20 points.
            const int total = vttIndividuel_GetPerformanceTrial(v, p.trial.nombre_de_portes);
            v.trial.points = total - v.trial.penalite;
            // the trial place follows the gates' total, before the penalty
            v.trial.identifiant = key8(IDENTIFIANT_PLACE - total);
            trial.add(v.trial.identifiant);
            say(QStringLiteral("trial (nb) = ") +
                QString::number(vttIndividuel_NbPerformancesTrial(v, p.trial.nombre_de_portes)));
            say(QStringLiteral("trial (pts) = ") +
                vttIndividuel_GetDisplayPerformance(VTT_PERFORMANCE_POINTS_STR, total, true));
            say(QStringLiteral("trial (id) = ") + v.trial.identifiant);
        }
        if (p.cross.actif && v.cross.etat == 0) {
            // Ranked in seconds: 1230 is 12 * 60 + 30 = 750, key 00000750.
            const int secondes =
                v.cross.performance > 0 ? vttIndividuel_ConvertInputTempsToSeconds(v.cross.performance) : 0;
            v.cross.identifiant = secondes <= 0 ? key8(IDENTIFIANT_PLACE) : key8(secondes);
            cross.add(v.cross.identifiant);
            say(QStringLiteral("cross (perf) = ") +
                vttIndividuel_GetDisplayPerformance(VTT_PERFORMANCE_SECONDES, v.cross.performance, true));
            say(QStringLiteral("cross (id) = ") + v.cross.identifiant);
        }
        // Must follow the trial block, whose points it uses. With both events inactive the
        // intermediate time stays at the 0 set by reset, and the global time rests on the cross
        // alone.
        if (p.speciale.actif || p.trial.actif)
            prepareIntermediaire(r);
    }

    void prepareIntermediaire(rInscription &r)
    {
        recVttIndividuel &v = vttIndividuelOf(r);
        recVttPlace &inter = v.places.intermediaire;
        inter.temps = 0;
        inter.etat = vttIndividuel_getCalculatedState(r, true);
        if (inter.etat != 0) {
            say(QStringLiteral("intermediaire (id) = ") + inter.identifiant);
            return;
        }
        // no speciality time (0 or less) is the marker, which ranks among the digits
        const int perf = v.speciale.performance_en_ct > 0 ? v.speciale.performance_en_ct : EMPTY_INT_ID;
        inter.temps = perf;
        // A trial point takes one second off: 20608 with 30 points becomes 13608, from 2 min 06 s
        // 08 to 1 min 36 s 08. A penalty larger than the gates' total makes the points negative,
        // and the time is then left as it is.
        if (perf > 0 && v.trial.points > 0)
            inter.temps = substractSecondesToMsChrono(perf, v.trial.points);
        inter.identifiant = key8(inter.temps);
        intermediaire.add(inter.identifiant);
        say(QStringLiteral("intermediaire (id) = ") + inter.identifiant);
        // A missing time, or one brought to 0 or below by the points, must not become the best, as
        // the gaps are measured from it.
        if (inter.temps > 0 && (FMeilleurIntermediaire == EMPTY_INT_ID || inter.temps < FMeilleurIntermediaire))
            FMeilleurIntermediaire = inter.temps;
    }

    static int placeIn(const TVttClassement &c, const QString &sKey)
    {
        return sKey.isEmpty() ? EMPTY_INT_ID : c.place(sKey);
    }

    void placer(rInscription &r)
    {
        recVttIndividuel &v = vttIndividuelOf(r);
        say(SEPARATEUR);
        say(nomPrenom(r));
        // The gap needs no place, but cleGlobale uses it together with the cross and intermediate
        // places, so that call has to stay last.
        ecart(v);
        v.speciale.place = placeIn(speciale, v.speciale.identifiant);
        v.trial.place = placeIn(trial, v.trial.identifiant);
        v.places.intermediaire.place = placeIn(intermediaire, v.places.intermediaire.identifiant);
        v.cross.place = placeIn(cross, v.cross.identifiant);
        say(QStringLiteral("speciale (place) ") + v.speciale.identifiant + QStringLiteral("= ") +
            QString::number(v.speciale.place));
        say(QStringLiteral("trial (place) ") + v.trial.identifiant + QStringLiteral("= ") +
            QString::number(v.trial.place));
        say(QStringLiteral("intermédiaire (place) ") + v.places.intermediaire.identifiant + QStringLiteral(" = ") +
            QString::number(v.places.intermediaire.place));
        say(QStringLiteral("intermédiaire (temps) ") + QString::number(v.places.intermediaire.temps));
        say(QStringLiteral("intermédiaire (ecart temps) ") + QString::number(v.cross.ecart_temps));
        say(QStringLiteral("intermédiaire (ecart temps calcul) ") + QString::number(v.cross.ecart_temps_calcul));
        say(QStringLiteral("cross (place) ") + v.cross.identifiant + QStringLiteral("= ") +
            QString::number(v.cross.place));
        cleGlobale(r);
    }

    void ecart(recVttIndividuel &v) const
    {
        const int temps = v.places.intermediaire.temps;
        // With no usable intermediate time there is nothing to compare. The gaps are zeroed here
        // because reset does not touch them.
        if (FMeilleurIntermediaire == EMPTY_INT_ID || temps <= 0) {
            say(QStringLiteral("pas d'écart temps"));
            v.cross.ecart_temps = 0;
            v.cross.ecart_temps_calcul = 0;
            return;
        }
        // Subtracted in hundredths, then packed again: 20608 against a best of 13608 is 12608 -
        // 9608 = 3000, or 30 seconds, where the packed values would give 7000.
        v.cross.ecart_temps = convertResultatMsToMsChrono(hundredths(temps) - hundredths(FMeilleurIntermediaire));
        // A minute is 6000 hundredths, so a limit of 2 minutes is 12000, packed as 20000. A
        // negative setting counts as 0 and brings the capped gap to 0.
        const int plafond = convertResultatMsToMsChrono(std::max(p.cross.minutes_ecarts, 0) * 6000);
        v.cross.ecart_temps_calcul = v.cross.ecart_temps < plafond ? v.cross.ecart_temps : plafond;
    }

    void cleGlobale(rInscription &r)
    {
        recVttIndividuel &v = vttIndividuelOf(r);
        recVttPlace &g = v.places.global;
        g.temps = 0;
        // The cross state counts here too. With a state the rider keeps a time of 0, no key and
        // the empty place set by reset.
        g.etat = vttIndividuel_getCalculatedState(r, false);
        if (g.etat != 0)
            return;
        // Counted in hundredths. A cross of 2530 times 100 is mmsscc and gives 153000; less a gap
        // of 3000, plus an intermediate time of 20608 (12608), it makes 162608, packed as 270608.
        // A gap within the limit therefore cancels out, leaving the cross plus the best
        // intermediate time, and a rider loses just the part above the limit.
        int total = 0;
        if (p.cross.actif)
            total = hundredths(v.cross.performance > 0 ? v.cross.performance * 100 : 0) -
                    hundredths(v.cross.ecart_temps_calcul);
        total += hundredths(v.places.intermediaire.temps);
        g.temps = convertResultatMsToMsChrono(total);
        if (g.temps <= 0)
            return;
        // Numbers of fixed width, by weight, so that text order settles ties step by step: global
        // time, cross time, cross place, intermediate place, tie priority, then surname. A
        // priority of 0 or less becomes 9999 and follows the riders given one. Changing a width
        // would shift the parts behind it and upset the order.
        g.identifiant = key8(g.temps) + key8(v.cross.performance > 0 ? v.cross.performance : IDENTIFIANT_PLACE) +
                        leadPrefixeIntChar(v.cross.place, 4) + leadPrefixeIntChar(v.places.intermediaire.place, 4) +
                        leadPrefixeIntChar(v.exaequo_priorite > 0 ? v.exaequo_priorite : 9999, 4) + r.eleve.nom;
        // a cross not run yet leaves only the intermediate time less the gap: such riders
        // rank after every rider with a cross time (they ranked first), among themselves as before
        if (p.cross.actif && v.cross.performance <= 0)
            g.identifiant.prepend(QLatin1Char('9'));
        global.add(g.identifiant);
    }

    void placeGlobale(rInscription &r)
    {
        recVttPlace &g = vttIndividuelOf(r).places.global;
        // The 0 of an empty key serves the feedback lines, which then show index -1. It does not
        // reach the entry: the place is written for a time above 0, exactly when cleGlobale made a
        // key.
        const int place = g.identifiant.isEmpty() ? 0 : global.place(g.identifiant);
        say(SEPARATEUR);
        say(nomPrenom(r));
        say(QStringLiteral("identifiant            : ") + g.identifiant);
        say(QStringLiteral("slPlaceGlobale.count   : ") + QString::number(global.count()));
        say(QStringLiteral("slPlaceGlobale.IndexOf : ") + QString::number(place - 1));
        if (g.temps > 0)
            g.place = place;
    }
};

} // namespace

QString vttIndividuel_GetDisplayPerformance(int nKind, int nValue, bool bLongUnits)
{
    // EMPTY_INT_ID is negative, so a value not entered shows as blank.
    if (nValue < 0)
        return {};
    switch (nKind) {
    case VTT_PERFORMANCE_POINTS:
        return QString::number(nValue);
    case VTT_PERFORMANCE_POINTS_POSITIF_STR:
        // Zero is the sole difference from VTT_PERFORMANCE_POINTS_STR: blank here, "0 pts." there.
        if (nValue == 0)
            return {};
        [[fallthrough]];
    case VTT_PERFORMANCE_POINTS_STR:
        return QString::number(nValue) + QStringLiteral(" pts.");
    case VTT_PERFORMANCE_SECONDES:
        return vttTemps(nValue / 100, nValue % 100, -1, bLongUnits);
    case VTT_PERFORMANCE_CENTIEMES:
        return vttTemps(nValue / 10000, (nValue % 10000) / 100, nValue % 100, bLongUnits);
    default:
        return {};
    }
}

int vttIndividuel_ValidateSpecialePerformance(int nValue)
{
    if (isEmptyIntValue(nValue))
        return nValue;
    return carrySecondes(nValue / 10000, (nValue % 10000) / 100, nValue % 100, 10000);
}

int vttIndividuel_ValidateCrossCountryPerformance(int nValue)
{
    if (isEmptyIntValue(nValue))
        return nValue;
    // In mmss a minute weighs 100 and there are no hundredths: 1275 becomes 13 * 100 + 15 = 1315.
    return carrySecondes(nValue / 100, nValue % 100, 0, 100);
}

bool vttIndividuel_ValidateCrossCountryPerformanceInCentiemes()
{
    return false;
}

int vttIndividuel_GetPerformanceTrial(const recVttIndividuel &v, int nNbPortes)
{
    const TPortes portes = portesOf(v.trial.portes);
    int total = 0;
    // Stops at the tenth gate even for a larger nNbPortes. A gate not entered is negative and
    // counts as 0 instead of lowering the total.
    for (int n = 0; n < int(portes.size()) && n < nNbPortes; ++n)
        total += std::max(portes[size_t(n)], 0);
    return total;
}

int vttIndividuel_NbPerformancesTrial(const recVttIndividuel &v, int nNbPortes)
{
    const TPortes portes = portesOf(v.trial.portes);
    int nb = 0;
    for (int n = 0; n < int(portes.size()) && n < nNbPortes; ++n)
        nb += portes[size_t(n)] > 0 ? 1 : 0;
    return nb;
}

int vttIndividuel_PortePoints(const recPortes &portes, int nPorte)
{
    return nPorte >= 1 && nPorte <= 10 ? portesOf(portes).at(size_t(nPorte - 1)) : 0;
}

int vttIndividuel_PortePointsEnService(const recVttIndividuelParametres::TTrial &trial, int nPorte)
{
    // A gate number of 0 or less passes this test but gets 0 from vttIndividuel_PortePoints.
    return nPorte <= trial.nombre_de_portes ? std::max(vttIndividuel_PortePoints(trial.points.portes, nPorte), 0) : 0;
}

int vttIndividuel_TrialPointsMaxi(const recVttIndividuelParametres::TTrial &trial)
{
    int total = 0;
    // The ten gates are walked without testing the count, since those beyond it give 0: six gates
    // of 5 points make 30.
    for (int n = 1; n <= 10; ++n)
        total += vttIndividuel_PortePointsEnService(trial, n);
    return total;
}

QString vttIndividuel_GetPortesValuesStr(const recPortes &portes, int nNbPortes)
{
    const TPortes values = portesOf(portes);
    QStringList l;
    // Negative values print as 0 to keep the positions: 5, EMPTY_INT_ID, 3 with three gates gives
    // "5,0,3".
    for (int n = 0; n < int(values.size()) && n < nNbPortes; ++n)
        l << QString::number(std::max(values[size_t(n)], 0));
    return l.join(QLatin1Char(','));
}

int vttIndividuel_ConvertInputTempsToSeconds(int nValue)
{
    if (nValue <= 0)
        return 0;
    // 13015 is 3600 + 30 * 60 + 15 = 5415. A cross time of 7530 works too, as the minutes may run
    // up to 99: 75 * 60 + 30 = 4530.
    return (nValue / 10000) * 3600 + ((nValue / 100) % 100) * 60 + nValue % 100;
}

recVttCouleur vttIndividuel_ColorEpreuve(int nColor)
{
    switch (nColor) {
    case VTT_COLOR_INPUT_LIGTH:
        return {255, 170, 0};
    case VTT_COLOR_INPUT_DARK:
        return {255, 192, 0};
    case VTT_COLOR_GRAY:
        return {192, 192, 192};
    case VTT_COLOR_INPUT_STATE:
        return {255, 127, 127};
    default:
        return {};
    }
}

QString vttIndividuel_enumVttIndividuelTypeEpreuveToStr(enumVttIndividuelTypeEpreuve type)
{
    switch (type) {
    case te_None:
        return QStringLiteral("Aucune");
    case te_All:
        return QStringLiteral("Toutes");
    default:
        return vttIndividuel_TypeEpreuveToStr(type);
    }
}

QString vttIndividuel_TypeEpreuveToStr(enumVttIndividuelTypeEpreuve type)
{
    switch (type) {
    case te_trial:
        return QStringLiteral("Trial");
    case te_speciale:
        return QStringLiteral("Spéciale");
    case te_cross:
        return QStringLiteral("Cross");
    default:
        return {};
    }
}

int vttIndividuel_getCalculatedState(const rInscription &r, bool bIntermediaire)
{
    const recVttIndividuel &v = vttIndividuelOf(r);
    // The first state other than 0 wins, and 0 as the result is what lets the rider be ranked.
    if (v.speciale.etat != 0)
        return v.speciale.etat;
    if (v.trial.etat != 0)
        return v.trial.etat;
    return bIntermediaire ? 0 : v.cross.etat;
}

void vttIndividuel_CalculatePlacesAndPoints(const recEpreuvesParametresCompetitionValues &parametres,
                                            const QVector<TInscription *> &inscriptions, QStringList *feedback)
{
    TPlacesCalcul(parametres, feedback).run(inscriptions);
}

void vttIndividuel_CalculatePlacesAndPoints(int nCompetitionId, int nEpreuveId, TInscriptions &inscriptions,
                                            QStringList *feedback)
{
    // This local set has to live until the calculation ends, because TPlacesCalcul keeps a
    // reference to the parameters.
    TEpreuvesParametres parametres;
    vttParametresInitialise(parametres, inscriptions);
    vttIndividuel_CalculatePlacesAndPoints(parametres.getParametres(nCompetitionId, nEpreuveId),
                                           vttInscriptionsOf(inscriptions, nCompetitionId, nEpreuveId), feedback);
}

void vttIndividuel_DisplayPointsAndIdentifiants(int nCompetitionId, int nEpreuveId, int nInscriptionId,
                                                QStringList &feedback, const TInscriptions &inscriptions)
{
    // Prints what the last calculation left in the entries and computes nothing, so
    // vttIndividuel_CalculatePlacesAndPoints has to run first for current values. The list is
    // emptied even when no rider matches.
    feedback.clear();
    const QString indent = QStringLiteral("           ");
    const QString indentPlace = QStringLiteral("            ");
    for (const TInscription *i : vttInscriptionsOf(inscriptions, nCompetitionId, nEpreuveId)) {
        const rInscription &r = i->data;
        if (nInscriptionId != EMPTY_INT_ID && r.identifiant != nInscriptionId)
            continue;
        const recVttIndividuel &v = vttIndividuelOf(r);
        // The value line comes ready-made, as it is a time for two events and points for the
        // trial. Times appear in packed form, 20608 for 2 min 06 s 08.
        const auto epreuve = [&](const QString &sTitre, const QString &sId, const QString &sValeur, int nPlace,
                                 int nEtat) {
            feedback << sTitre << indent + QStringLiteral("Identifiant  = ") + sId << indent + sValeur
                     << indent + QStringLiteral("Place        = ") + QString::number(nPlace)
                     << indent + QStringLiteral("Etat         = ") + etatStr(nEtat);
        };
        const auto place = [&](const QString &sId, const recVttPlace &pl) {
            feedback << indentPlace + QStringLiteral("Identifiant  :   ") + sId
                     << indentPlace + QStringLiteral("Place        :   ") + QString::number(pl.place);
        };
        feedback << nomPrenom(r);
        epreuve(QStringLiteral("  Spéciale : "), v.speciale.identifiant,
                QStringLiteral("Temps        = ") + QString::number(v.speciale.performance_en_ct), v.speciale.place,
                v.speciale.etat);
        epreuve(QStringLiteral("  Trial  : "), v.trial.identifiant,
                QStringLiteral("Points       = ") + QString::number(v.trial.points), v.trial.place, v.trial.etat);
        feedback << QStringLiteral("Intermédiaire   :") << QStringLiteral("=================");
        place(v.places.intermediaire.identifiant, v.places.intermediaire);
        feedback << indentPlace + QStringLiteral("Etat         :   ") + etatStr(v.places.intermediaire.etat);
        epreuve(QStringLiteral("  Cross  : "), v.cross.identifiant,
                QStringLiteral("Temps        = ") + QString::number(v.cross.performance), v.cross.place, v.cross.etat);
        feedback << QStringLiteral("Global   :") << QStringLiteral("==========");
        place(v.places.global.identifiant, v.places.global);
        feedback << indentPlace + QStringLiteral("Exaequo      :   ") + QString::number(v.exaequo_priorite)
                 << indentPlace + QStringLiteral("Etat         :   ") + etatStr(v.places.global.etat);
    }
}

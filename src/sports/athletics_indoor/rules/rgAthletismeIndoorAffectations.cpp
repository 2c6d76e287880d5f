/*
 * Supplies the indoor-specific steps of the outdoor heat and lane calculator, which keeps the
 * general sequence and calls back into these overrides. The event's label decides which rule
 * applies: the 1000 m and the 200 m have their own lane counts, and the 200 m, 50 m and 60 m their
 * own lane orders, while other events fall through to the outdoor version. The chosen heat and
 * lane are then written to the entry through the setters, under the indoor result code of the
 * round. The calculator's feedback log receives a line when a special count or order is used.
 */
#include "sports/athletics_indoor/rules/rgAthletismeIndoorAffectations.h"

#include "core/aResultats.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"

// Round 1 is the qualification and round 3 the semi-final; every other number, round 2 included,
// gets the final's code. A newly added round would therefore be stored as a final unless it gets
// its own case here and in the lane function below.
int athleIndoorAffectationsCodeSerie(int nTour)
{
    switch (nTour) {
    case 1:
        return TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_SERIE;
    case 3:
        return TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_SERIE;
    default:
        return TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_SERIE;
    }
}

int athleIndoorAffectationsCodeCouloir(int nTour)
{
    switch (nTour) {
    case 1:
        return TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_COULOIR;
    case 3:
        return TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_COULOIR;
    default:
        return TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_COULOIR;
    }
}

TRgAthletismeIndoorAffectations::TRgAthletismeIndoorAffectations(bool bChargeParams)
    : TRgAthletismePleinAirAffectations(bChargeParams)
{
    // the base's constructor cannot reach this class's manager
    createTourManager();
}

bool TRgAthletismeIndoorAffectations::is_1000M_Ex(const QString &sEpreuve)
{
    return TRgAthleIndoor::is_1000M(sEpreuve);
}

bool TRgAthletismeIndoorAffectations::is_200M_Ex(const QString &sEpreuve)
{
    return TRgAthleIndoor::is_200M(sEpreuve);
}

bool TRgAthletismeIndoorAffectations::is_50M_or_60M_Ex(const QString &sEpreuve)
{
    return TRgAthleIndoor::is_50M_or_60M(sEpreuve);
}

// This and the two tests after it read the label from the competition's request, so that label
// must be filled in before any lane count or placement mode is asked for.
bool TRgAthletismeIndoorAffectations::is_1000M(const TRgAthletismePleinAirAffectationsCompetition &iCompet)
{
    return is_1000M_Ex(iCompet.request.epreuve.libelle);
}

bool TRgAthletismeIndoorAffectations::is_200M(const TRgAthletismePleinAirAffectationsCompetition &iCompet)
{
    return is_200M_Ex(iCompet.request.epreuve.libelle);
}

bool TRgAthletismeIndoorAffectations::is_50M_or_60M(const TRgAthletismePleinAirAffectationsCompetition &iCompet)
{
    return is_50M_or_60M_Ex(iCompet.request.epreuve.libelle);
}

// The 1000 m is left out, so its lanes are not drawn in serpentine order. The round is accepted
// only to fit the callers' signature and has no influence.
bool TRgAthletismeIndoorAffectations::isEpreuveSerpentinEx(const QString &sEpreuve, int)
{
    return is_50M_or_60M_Ex(sEpreuve) || is_200M_Ex(sEpreuve);
}

// Assigning here replaces the manager held so far. A subclass with its own rounds has to call its
// own version again from its constructor, because virtual calls made during construction stop at
// the class being built.
void TRgAthletismeIndoorAffectations::createTourManager()
{
    iTourManager = std::make_unique<TTourManager_AthleIndoor>();
}

enumTypePerformance TRgAthletismeIndoorAffectations::getTypePerformance(const QString &sGroupe)
{
    return TRgAthleIndoor::getTypePerformance(sGroupe);
}

void TRgAthletismeIndoorAffectations::setSerie(TInscription &iInscription, int nTour, int nValue)
{
    ecrireTour(iInscription, nTour, nValue, &recInscriptionTourValues::serie, &recInscriptionTourValues::serie,
               athleIndoorAffectationsCodeSerie(nTour));
}

void TRgAthletismeIndoorAffectations::setCouloir(TInscription &iInscription, int nTour, int nValue)
{
    ecrireTour(iInscription, nTour, nValue, &recInscriptionTourValues::couloir, &recInscriptionTourValues::couloir,
               athleIndoorAffectationsCodeCouloir(nTour));
}

// Goes through the virtual setCouloir, so a subclass that redirects the lane also redirects the
// order of passage.
void TRgAthletismeIndoorAffectations::setOrdrePassage(TInscription &iInscription, int nTour, int nValue)
{
    setCouloir(iInscription, nTour, nValue);
}

bool TRgAthletismeIndoorAffectations::isEpreuveSerpentin(TRgAthletismePleinAirAffectationsCompetition &iCompet,
                                                         int nTour)
{
    return isEpreuveSerpentinEx(iCompet.request.epreuve.libelle, nTour);
}

// The record starts with EMPTY_INT_ID as its lane count, which means that no indoor rule has
// applied yet. If it still holds that value after the two special cases, the outdoor calculation
// answers instead, with the arguments unchanged.
recCouloirs TRgAthletismeIndoorAffectations::initialise_series_et_couloirs_nb_couloirs(
    TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour, int nb_series, int nb_couloirs,
    int premier_couloir, int nb_couloirs_utilisables, int nb_participants)
{
    recCouloirs r{EMPTY_INT_ID, premier_couloir, nb_couloirs_utilisables};
    // nb_series is unknown while the base counts the heats
    if (is_1000M(iCompet) && nTour == 2 && nb_series > 0) {
        // Rounds up so that the planned heats hold every finalist: 17 runners in 2 heats give (17
        // + 1) / 2 = 9 places, and 16 runners give 17 / 2 = 8. The test on nb_series above also
        // protects this division from zero.
        r.nb_couloirs = (nb_participants + nb_series - 1) / nb_series;
        addFeedback(QStringLiteral("       ** RG ** : Calcul spécifique du nombre de couloir pour la finale : %1")
                        .arg(r.nb_couloirs));
    } else if (is_200M(iCompet)) {
        // The special setting stands for "as many lanes as are usable" and is replaced by that
        // number here; any other value is taken as the real lane count. In round 2 the configured
        // first lane is then ignored and lanes start at 1.
        r.nb_couloirs = nb_couloirs == NOMBRE_COULOIRS_EGALE_NOMBRE_UTILISES ? nb_couloirs_utilisables : nb_couloirs;
        if (nTour == 2)
            r.premier_couloir = 1;
        addFeedback(QStringLiteral("       ** RG ** :Calcul spécifique du nombre de couloir pour le 200M : %1, premier "
                                   "couloir : %2")
                        .arg(r.nb_couloirs)
                        .arg(r.premier_couloir));
    }
    if (r.nb_couloirs == EMPTY_INT_ID)
        return TRgAthletismePleinAirAffectations::initialise_series_et_couloirs_nb_couloirs(
            iCompet, nTour, nb_series, nb_couloirs, premier_couloir, nb_couloirs_utilisables, nb_participants);
    return r;
}

void TRgAthletismeIndoorAffectations::fillCouloirsOrdre(const QString &sOrdre, int nb_couloirs, int premier_couloir,
                                                        int nb_couloirs_utilisables, QVector<int> &slCouloirs,
                                                        bool bTrace)
{
    // The lanes are filled whether or not the trace is wanted; bTrace only silences the message,
    // which shows the configured order beside the lanes kept.
    const QString gardes = fillCouloirs(slCouloirs, sOrdre, premier_couloir, nb_couloirs_utilisables);
    if (bTrace)
        addFeedback(QStringLiteral("       Configuration de couloirs pour %1 : ").arg(nb_couloirs) + sOrdre +
                    QStringLiteral(", après traitement couloirs : ") + gardes);
}

void TRgAthletismeIndoorAffectations::initialise_series_et_couloirs_serpentin_fill_couloirs(
    const QString &sEpreuve, TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour, int nb_couloirs,
    int premier_couloir, int nb_couloirs_utilisables, QVector<int> &slCouloirs)
{
    // Lanes go from the highest number down, limited to the usable range. With 6 lanes, first lane
    // 3 and 4 usable, the range is 3 to 6 and the list becomes 6, 5, 4, 3. The label parameter is
    // tested rather than iCompet, since the preview calls this without a real competition.
    if (is_200M_Ex(sEpreuve)) {
        addFeedback(QStringLiteral("       ** RG ** : Configuration de couloirs en 200M - Tous les tours"));
        // the first of a heat runs outermost
        slCouloirs.clear();
        for (int c = nb_couloirs; c >= 1; --c)
            if (c >= premier_couloir && c < premier_couloir + nb_couloirs_utilisables)
                slCouloirs.append(c);
        return;
    }
    if (!is_50M_or_60M_Ex(sEpreuve)) {
        TRgAthletismePleinAirAffectations::initialise_series_et_couloirs_serpentin_fill_couloirs(
            sEpreuve, iCompet, nTour, nb_couloirs, premier_couloir, nb_couloirs_utilisables, slCouloirs);
        return;
    }
    addFeedback(QStringLiteral("       ** RG ** : Configuration de couloirs en 50M ou 60M - Tous les tours"));
    QString ordre;
    // The position in the list is the rank within the heat: with 6 lanes the first runner gets
    // lane 4, the second lane 3, the third lane 5. The choice depends on the total lane count, and
    // the usable range is applied afterwards by fillCouloirsOrdre.
    switch (nb_couloirs) {
    case 4:
        ordre = QStringLiteral("3;2;4;1");
        break;
    case 6:
        ordre = QStringLiteral("4;3;5;2;6;1");
        break;
    case 8:
        ordre = QStringLiteral("5;4;6;3;7;2;8;1");
        break;
    case 10:
        ordre = QStringLiteral("6;5;4;7;3;8;2;9;1;10");
        break;
    default:
        addFeedback(QStringLiteral("Aucune configuration serpentin, bascule en mode linéaire"));
        // The empty list is the signal for the linear fallback, so lanes left from an earlier call
        // must be removed before returning.
        slCouloirs.clear();
        return;
    }
    fillCouloirsOrdre(ordre, nb_couloirs, premier_couloir, nb_couloirs_utilisables, slCouloirs);
}

enumModePlacement
TRgAthletismeIndoorAffectations::getModePlacement(TRgAthletismePleinAirAffectationsCompetition &iCompet)
{
    return TRgAthleIndoor::getModePlacement(iCompet.request.groupe);
}

int TRgAthletismeIndoorAffectations::initialiseWithAction_Mode(TRgAthletismePleinAirAffectationsCompetition &iCompet,
                                                               int nTour, int nMode)
{
    // the qualification of the runs keeps its configured mode; every later round goes by performance
    const bool course = is_1000M(iCompet) || is_200M(iCompet) || is_50M_or_60M(iCompet);
    // Jumps and throws go by performance from round 1 on, whatever mode is configured, because
    // they match none of the three run tests.
    if (nTour == 1 && course)
        return nMode;
    return EPREUVE_PARAM_AFFECTATION_MODE_PERFORMANCE;
}

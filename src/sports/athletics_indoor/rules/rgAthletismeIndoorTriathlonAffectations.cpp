/*
 * Adapts the indoor calculator to the triathlon, which has a single round and its own result
 * codes. Heats and lanes are stored in the first round's record whatever round is passed in.
 * Hurdles entries are split by speciality and drawn group by group, while other events follow the
 * inherited drawing in one pass. Both the serpentine and the linear lane steps take their order
 * from one shared table, and an unlisted lane count leads back to plain linear lanes.
 */
#include "sports/athletics_indoor/rules/rgAthletismeIndoorTriathlonAffectations.h"

#include "core/aResultats.h"
#include "model/uInscriptions.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"

namespace {
const QString kTousLesTours = QStringLiteral("       ** RG ** : Configuration de couloirs - Tous les tours");

bool hasHaies(const QString &sEpreuve)
{
    return TRgAthleIndoorTriathlon::is_50M_Haies(sEpreuve);
}
} // namespace

TRgAthletismeIndoorTriathlonAffectations::TRgAthletismeIndoorTriathlonAffectations(bool bChargeParams)
    : TRgAthletismeIndoorAffectations(bChargeParams)
{
    // The indoor constructor has just installed its own round manager; this second call replaces
    // it with the triathlon's, and without it the indoor rounds would stay in use.
    createTourManager();
}

QString TRgAthletismeIndoorTriathlonAffectations::ordreCouloirs(int nb_couloirs)
{
    // Each order starts on the upper of the two middle lanes and alternates outwards: for 8 lanes
    // 5, 4, 6, 3, 7, 2, 8, 1. Callers must test for the empty answer, which means that no order
    // exists for this count.
    switch (nb_couloirs) {
    case 4:
        return QStringLiteral("3;2;4;1");
    case 6:
        return QStringLiteral("4;3;5;2;6;1");
    case 8:
        return QStringLiteral("5;4;6;3;7;2;8;1");
    case 10:
        return QStringLiteral("6;5;7;4;8;3;9;2;10;1");
    default:
        return {};
    }
}

void TRgAthletismeIndoorTriathlonAffectations::createTourManager()
{
    iTourManager = std::make_unique<TTourManager_AthleIndoorTriathlon>();
}

bool TRgAthletismeIndoorTriathlonAffectations::getIdentifiant_Specialite(const TInscription &iInscription)
{
    // Answers true for the hurdles only, the same test that makes initialise_series_et_couloirs
    // split the entries by speciality.
    return hasHaies(iInscription.data.epreuve.libelle);
}

int TRgAthletismeIndoorTriathlonAffectations::getIdentifiantSerieValeurReference(const TInscription &iInscription)
{
    // The seeding value is the reference performance held in the first round's record, not a mark
    // achieved in the round.
    return iInscription.data.tours.serie.perf_epreuve;
}

enumTypePerformance TRgAthletismeIndoorTriathlonAffectations::getTypePerformance(const QString &sGroupe)
{
    return TRgAthleIndoorTriathlon::getTypePerformance(sGroupe);
}

// One round only: every value goes to the first round's record.
void TRgAthletismeIndoorTriathlonAffectations::setSerie(TInscription &iInscription, int, int nValue)
{
    ecrireTour(iInscription, 1, nValue, &recInscriptionTourValues::serie, &recInscriptionTourValues::serie,
               TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_SERIE);
}

void TRgAthletismeIndoorTriathlonAffectations::setCouloir(TInscription &iInscription, int, int nValue)
{
    ecrireTour(iInscription, 1, nValue, &recInscriptionTourValues::couloir, &recInscriptionTourValues::couloir,
               TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_COULOIR);
}

void TRgAthletismeIndoorTriathlonAffectations::setOrdrePassage(TInscription &iInscription, int nTour, int nValue)
{
    // The round is passed on but setCouloir ignores it, so the order of passage also lands in the
    // first round's lane.
    setCouloir(iInscription, nTour, nValue);
}

bool TRgAthletismeIndoorTriathlonAffectations::isEpreuveSerpentin(TRgAthletismePleinAirAffectationsCompetition &iCompet,
                                                                  int)
{
    const QString &e = iCompet.request.epreuve.libelle;
    return hasHaies(e) || TRgAthleIndoorTriathlon::is_50M(e);
}

void TRgAthletismeIndoorTriathlonAffectations::initialise_series_et_couloirs(
    TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour)
{
    if (!hasHaies(iCompet.request.epreuve.libelle)) {
        TRgAthletismeIndoorAffectations::initialise_series_et_couloirs(iCompet, nTour);
        return;
    }
    // each hurdles speciality runs in its own heats, numbered on
    TSpecialites specialites;
    specialites.fill(iCompet.inscriptions_ordered);
    // Each call receives the total returned by the calls before it, so heat numbers do not repeat
    // between specialities. If the first group returns 3, the second is drawn with offset 3.
    // Dropping the sum would restart the numbering for each group and mix runners of different
    // specialities under one heat number.
    int offset = 0;
    for (const auto &s : specialites.list)
        offset += initialise_series_et_couloirs_Ex(iCompet, nTour, s->inscriptions_ordonnees, offset);
}

void TRgAthletismeIndoorTriathlonAffectations::initialise_series_et_couloirs_serpentin_fill_couloirs(
    const QString &sEpreuve, TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour, int nb_couloirs,
    int premier_couloir, int nb_couloirs_utilisables, QVector<int> &slCouloirs)
{
    if (!TRgAthleIndoorTriathlon::is_1000M(sEpreuve) && !TRgAthleIndoorTriathlon::is_200M(sEpreuve) &&
        !TRgAthleIndoorTriathlon::is_50M(sEpreuve)) {
        TRgAthletismeIndoorAffectations::initialise_series_et_couloirs_serpentin_fill_couloirs(
            sEpreuve, iCompet, nTour, nb_couloirs, premier_couloir, nb_couloirs_utilisables, slCouloirs);
        return;
    }
    // Cleared before the order is looked up, because for an unlisted count nothing else touches
    // the list and old lanes would hide the fallback signal.
    slCouloirs.clear();
    const QString ordre = ordreCouloirs(nb_couloirs);
    // no order: the empty list makes the base fall back to linear lanes, and says so
    if (!ordre.isEmpty())
        fillCouloirsOrdre(ordre, nb_couloirs, premier_couloir, nb_couloirs_utilisables, slCouloirs);
    addFeedback(kTousLesTours);
}

void TRgAthletismeIndoorTriathlonAffectations::initialise_series_et_couloirs_lineaire_fill_couloirs(
    const QString &sEpreuve, TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour, int nb_couloirs,
    int premier_couloir, int nb_couloirs_utilisables, QVector<int> &slCouloirs)
{
    // For these two events even the linear mode uses the triathlon's order when the lane count has
    // one; the fill is done without a trace and the method returns at once. With 5 lanes, for
    // example, there is no order, so the message is logged and the general linear filling below
    // takes over. Other events go straight to that filling.
    if (TRgAthleIndoorTriathlon::is_1000M(sEpreuve) || TRgAthleIndoorTriathlon::is_50M(sEpreuve)) {
        const QString ordre = ordreCouloirs(nb_couloirs);
        if (!ordre.isEmpty()) {
            fillCouloirsOrdre(ordre, nb_couloirs, premier_couloir, nb_couloirs_utilisables, slCouloirs, false);
            return;
        }
        addFeedback(kTousLesTours);
    }
    // Names the outdoor class directly, so an override of this step added to the indoor class
    // between them would not be reached from here.
    TRgAthletismePleinAirAffectations::initialise_series_et_couloirs_lineaire_fill_couloirs(
        sEpreuve, iCompet, nTour, nb_couloirs, premier_couloir, nb_couloirs_utilisables, slCouloirs);
}

enumModePlacement
TRgAthletismeIndoorTriathlonAffectations::getModePlacement(TRgAthletismePleinAirAffectationsCompetition &iCompet)
{
    // The placement mode follows the group of the request, whereas the lane rules above follow the
    // event's label; both must describe the same event.
    return TRgAthleIndoorTriathlon::getModePlacement(iCompet.request.groupe);
}

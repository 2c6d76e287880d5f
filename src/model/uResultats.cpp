#include "model/uResultats.h"

#include "core/aCommon.h"
#include "core/uDateTools.h"
#include "core/uDebugLog.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"

#include <memory>
#include <stdexcept>

namespace {

const TResultat *findResultat(const TBusinessObjectList &list, const QString &sEleveNumec,
                              const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nTypeResultat)
{
    const bool withStructure = !sStructureNumec.isEmpty() && sStructureNumec != EMPTY_VALUE;
    for (int i = 0; i < list.count(); ++i) {
        const rResultat &r = list.at<TResultat>(i)->data;
        if (r.type_resultat == nTypeResultat && r.eleve_numec == sEleveNumec &&
            (nCompetitionId == EMPTY_INT_ID || r.competition_id == nCompetitionId) &&
            (nEpreuveId == EMPTY_INT_ID || r.epreuve_id == nEpreuveId) &&
            (!withStructure || r.structure_numec == sStructureNumec))
            return list.at<TResultat>(i);
    }
    return nullptr;
}

int toIntDef(const QString &s, int def)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : def;
}

TDateTime toDateTime(const QString &s)
{
    try {
        return YYYYMMDD_HHMMSSMS_To_Datetime(s);
    } catch (const EConvertError &ex) {
        logIgnoredError(QStringLiteral("TResultats toDateTime"),
                        QStringLiteral("valeur de date illisible, lue comme vide"), ex);
        return TDateTime(); // a damaged value reads as no date
    }
}

// The event under which the kind of that sport keeps its values.
int epreuveFieldFor(eChampionnatSports kind, int nEpreuveId)
{
    return isChampionnatResultatWithEpreuve(kind) ? nEpreuveId : EMPTY_INT_ID;
}

eChampionnatSports kindOf(int nSportId, const QString &sTypeSport, const QString &sModeSport)
{
    return convertChampionnatSportToEnum(nSportId, sTypeSport, sModeSport, QString());
}

// The values of one entry: one code, or every code of a range.
struct TEntryDeleter {
    QString eleve;
    QString structure;
    int competition;
    int epreuve;

    void code(int nType) const { deleteResultat(eleve, structure, competition, epreuve, nType); }
    void codes(std::initializer_list<int> types) const
    {
        for (int t : types)
            code(t);
    }
    void eachCode(int nFirst, int nLast) const
    {
        for (int t = nFirst; t <= nLast; ++t)
            code(t);
    }
    void range(int nMin, int nMax) const
    {
        deleteResultatIntervalle(eleve, structure, competition, epreuve, nMin, nMax);
    }
};

void removeNatationFinales(const TEntryDeleter &d)
{
    d.range(TYPE_RESULTAT_NATATION_INT_FINALE_A_LIGNE, TYPE_RESULTAT_NATATION_INT_FINALE_B_ETAT);
    d.code(TYPE_RESULTAT_NATATION_INT_FINALE_B_ETAT_MOTIF);
}

void removeAthlePleinAirDemiEtFinale(const TEntryDeleter &d)
{
    d.range(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PASSAGE);
    d.range(TYPE_RESULTAT_COMMON_EXAEQUO_FINALE, TYPE_RESULTAT_COMMON_EXAEQUO_DEMI);
}

bool isGymnastiqueSport(int nSportId)
{
    return nSportId > 0 && nSportId == igUtilisateur.data.sport_identifiants.of(kf_Gymnastique);
}

// The results of one entry that belong to its championship kind.
void removeResultatsOfKind(const TEntryDeleter &d, eChampionnatSports kind, int nSportId)
{
    switch (kind) {
    case cs_Cross:
        d.codes({TYPE_RESULTAT_CROSS_INT_RANG, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE, TYPE_RESULTAT_CROSS_INT_ETAT,
                 TYPE_RESULTAT_CROSS_STR_DOSSARD});
        return;
    case cs_Natation:
    case cs_NatationPromotionnel:
    case cs_NatationElite:
        d.eachCode(TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS_2);
        d.codes({TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_2, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_MOTIF_2});
        removeNatationFinales(d);
        d.codes({TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS, TYPE_RESULTAT_NATATION_INT_REFERENCE_PLACE});
        return;
    case cs_NatationCriterium:
        d.eachCode(TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_MOTIF);
        d.codes({TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS, TYPE_RESULTAT_NATATION_INT_REFERENCE_PLACE});
        return;
    case cs_AthleIndoorTriathlon_CJ:
    case cs_AthleIndoorTriathlon_BM:
        d.range(TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PERFS, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_COULOIR);
        return;
    case cs_AthleIndoor:
        d.range(TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_COULOIR);
        d.range(TYPE_RESULTAT_COMMON_EXAEQUO_FINALE, TYPE_RESULTAT_COMMON_EXAEQUO);
        return;
    case cs_AthlePleinAir_CJ:
    case cs_AthlePleinAir_BM:
        d.range(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR_2);
        removeAthlePleinAirDemiEtFinale(d);
        d.code(TYPE_RESULTAT_COMMON_EXAEQUO);
        return;
    case cs_Vtt_Individuel:
        d.range(TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_Z1S1, TYPE_RESULTAT_VTT_INDIVIDUEL_POINTS_REFERENCE);
        return;
    case cs_Vtt_Equipe:
        d.range(TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE, TYPE_RESULTAT_VTT_EQUIPE_PASSAGE);
        // the team bib is a championship-level value
        deleteResultat(d.eleve, resultatStructureChampionnat(d.structure, igCurrentChampionnat.data.identifiant),
                       EMPTY_INT_ID, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD);
        d.codes({TYPE_RESULTAT_COMMON_ETAT, TYPE_RESULTAT_COMMON_EXAEQUO});
        return;
    default:
        if (isGymnastiqueSport(nSportId))
            d.range(TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS, TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_ORDRE_PASSAGE);
        return;
    }
}

// The code of the reference performance of a sport (default platform
// identifiers); 0 for the sports that keep none.
int referenceCodeOf(int nSportId, eChampionnatSports kind)
{
    switch (nSportId) {
    case SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT:
    case SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT:
        return TYPE_RESULTAT_RAQUETTES_PERF_REF;
    case SPORTS_ATHLE_INDOOR_TRIATHLON_ID_DEFAULT:
        return TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_REFERENCE;
    case SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT:
        return TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERF_REF;
    case SPORTS_CROSS_ID_DEFAULT:
    case SPORTS_ESCALADE_ID_DEFAULT:
        return 0;
    case SPORTS_GYMNASTIQUE_ID_DEFAULT:
        return TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERF_REF;
    case SPORTS_NATATION_ID_DEFAULT:
        return TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS;
    case SPORTS_ATHLE_INDOOR_ID_DEFAULT:
        return TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERF_REF;
    case SPORTS_VTT_ID_DEFAULT:
        return kind == cs_Vtt_Equipe ? TYPE_RESULTAT_VTT_EQUIPE_PERF_REFRERENCE
                                     : TYPE_RESULTAT_VTT_INDIVIDUEL_POINTS_REFERENCE;
    default:
        throw std::runtime_error(
            QStringLiteral("Message d'erreur : insertPerformanceReference SPORT inconnu !").toStdString());
    }
}

bool isNumericValue(const QString &s)
{
    return !s.isEmpty() && onlyNumber(s);
}

} // namespace

QString dateTimeToYYYYMMDDHHmmsszzz(TDateTime dt)
{
    return dt.toDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
}

// ---------------------------------------------------------------- creation and load

std::unique_ptr<TResultats> TResultats::createWithParams(const QString &sStructureNumec, int nChampionnatId)
{
    return create<TResultats>([&](TResultats &l) {
        l.request.sStructureNumec = sStructureNumec;
        l.request.nChampionnatId = nChampionnatId;
    });
}

std::unique_ptr<TResultats> TResultats::createSpecificRange(const QString &sStructureNumec, int nChampionnatId,
                                                            int nCompetitionId, int nEpreuveId, int nTypeMin,
                                                            int nTypeMax)
{
    return create<TResultats>([&](TResultats &l) {
        l.request.sStructureNumec = sStructureNumec;
        l.request.nChampionnatId = nChampionnatId;
        l.request.nCompetitionId = nCompetitionId;
        l.request.nEpreuveId = nEpreuveId;
        l.request.nRangeTypeMin = nTypeMin;
        l.request.nRangeTypeMax = nTypeMax;
    });
}

QString TResultats::loadSql()
{
    return resultatsListSelect(request.sStructureNumec, request.nChampionnatId, request.nCompetitionId,
                               request.nEpreuveId, request.nRangeTypeMin, request.nRangeTypeMax)
        .sql;
}

SqlParams TResultats::loadSqlParams()
{
    return resultatsListSelect(request.sStructureNumec, request.nChampionnatId, request.nCompetitionId,
                               request.nEpreuveId, request.nRangeTypeMin, request.nRangeTypeMax)
        .params;
}

void TResultats::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TResultat>();
    item->data.structure_numec = fieldStr(row, QStringLiteral("STRUCTURE_NUMEC"), 250);
    item->data.eleve_numec = fieldStr(row, QStringLiteral("NUMEC_ELEVE"), 250);
    item->data.competition_id = fieldInt(row, QStringLiteral("COMPETITION_ID"));
    item->data.epreuve_id = fieldInt(row, QStringLiteral("EPREUVE_ID"));
    item->data.valeur_resultat = fieldStr(row, QStringLiteral("VALEUR_RESULTAT"), 250);
    item->data.type_resultat = fieldInt(row, QStringLiteral("TYPE_RESULTAT"));
    list.add(std::move(item));
}

// ---------------------------------------------------------------- lookups

QString TResultats::getResultatWith(const TBusinessObjectList &list, const QString &sEleveNumec,
                                    const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                    int nTypeResultat)
{
    const TResultat *r = findResultat(list, sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, nTypeResultat);
    return r ? r->data.valeur_resultat : QString();
}

int TResultats::getIntResultatWith(const TBusinessObjectList &list, const QString &sEleveNumec, int nCompetitionId,
                                   int nEpreuveId, int nTypeResultat)
{
    return toIntDef(getResultatWith(list, sEleveNumec, EMPTY_VALUE, nCompetitionId, nEpreuveId, nTypeResultat), 0);
}

int TResultats::getIntEmptyResultatWith(const TBusinessObjectList &list, const QString &sEleveNumec, int nCompetitionId,
                                        int nEpreuveId, int nTypeResultat)
{
    return toIntDef(getResultatWith(list, sEleveNumec, EMPTY_VALUE, nCompetitionId, nEpreuveId, nTypeResultat),
                    EMPTY_INT_ID);
}

TDateTime TResultats::getDateTimeResultatWith(const TBusinessObjectList &list, const QString &sEleveNumec,
                                              int nCompetitionId, int nEpreuveId, int nTypeResultat)
{
    return toDateTime(getResultatWith(list, sEleveNumec, EMPTY_VALUE, nCompetitionId, nEpreuveId, nTypeResultat));
}

QString TResultats::getResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                int nEpreuveId, int nTypeResultat) const
{
    Q_UNUSED(sStructureNumec);
    return getResultatWith(list, sEleveNumec, EMPTY_VALUE, nCompetitionId, nEpreuveId, nTypeResultat);
}

int TResultats::getIntResultat(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId, int nTypeResultat) const
{
    return getIntResultatWith(list, sEleveNumec, nCompetitionId, nEpreuveId, nTypeResultat);
}

TDateTime TResultats::getDateTimeResultat(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId,
                                          int nTypeResultat) const
{
    return getDateTimeResultatWith(list, sEleveNumec, nCompetitionId, nEpreuveId, nTypeResultat);
}

// ---------------------------------------------------------------- writers

bool TResultats::setStringResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                   int nEpreuveId, int nTypeResultat, const QString &sValue)
{
    return insertOrUpdateResultat(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, sValue, nTypeResultat);
}

bool TResultats::setIntResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                int nEpreuveId, int nTypeResultat, int nValue)
{
    return setStringResultat(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, nTypeResultat,
                             QString::number(nValue));
}

bool TResultats::setDateTimeResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                     int nEpreuveId, int nTypeResultat, TDateTime dtValue)
{
    return setStringResultat(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, nTypeResultat,
                             dateTimeToYYYYMMDDHHmmsszzz(dtValue));
}

// ---------------------------------------------------------------- deleters

bool TResultats::removeResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                int nEpreuveId, int nTypeResultat)
{
    return deleteResultat(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, nTypeResultat);
}

bool TResultats::removeResultatTousEleves(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                          int nTypeResultat)
{
    deleteResultatTousEleves(sStructureNumec, nCompetitionId, nEpreuveId, nTypeResultat);
    return true;
}

bool TResultats::removeResultatIntervalle(const QString &sEleveNumec, const QString &sStructureNumec,
                                          int nCompetitionId, int nEpreuveId, int nTypeResultat1, int nTypeResultat2)
{
    deleteResultatIntervalle(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, nTypeResultat1, nTypeResultat2);
    return true;
}

bool TResultats::removeFullResultatIntervalle(int nTypeResultatMin, int nTypeResultatMax)
{
    deleteFullResultatIntervalle(nTypeResultatMin, nTypeResultatMax);
    return true;
}

bool TResultats::removeResultatLikeStartValue(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                              int nTypeResultat, const QString &sStartValue)
{
    deleteResultatLikeStartValue(sStructureNumec, nCompetitionId, nEpreuveId, nTypeResultat, sStartValue);
    return true;
}

bool TResultats::existResultatsJourneeIntervalle(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                                 int nJourneeNumero, int nTypeResultatMin, int nTypeResultatMax)
{
    return existResultatsJourneeDansIntervalle(sStructureNumec, nCompetitionId, nEpreuveId, nJourneeNumero,
                                               nTypeResultatMin, nTypeResultatMax);
}

bool TResultats::removeResultatsNatationFinaleAetB(const QString &sEleveNumec, const QString &sStructureNumec,
                                                   int nCompetitionId, int nEpreuveId)
{
    if (isEmptyValue(sEleveNumec))
        return false;
    removeNatationFinales({sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId});
    return true;
}

bool TResultats::removeResultatsAthlePleinAirDemiEtFinale(const QString &sEleveNumec, const QString &sStructureNumec,
                                                          int nCompetitionId, int nEpreuveId)
{
    if (isEmptyValue(sEleveNumec))
        return false;
    removeAthlePleinAirDemiEtFinale({sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId});
    return true;
}

bool TResultats::removeResultats(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                 int nEpreuveId, int nSportId, const QString &sTypeSport, const QString &sModeSport)
{
    // one entry's results: the no-text marker would clear other students' ranges
    if (isEmptyValue(sEleveNumec))
        return false;
    const eChampionnatSports kind = kindOf(nSportId, sTypeSport, sModeSport);
    const TEntryDeleter d{sEleveNumec, sStructureNumec, nCompetitionId, epreuveFieldFor(kind, nEpreuveId)};
    removeResultatsOfKind(d, kind, nSportId);
    d.range(TYPE_RESULTAT_COMMON_QUALIFIE_FINALE, TYPE_RESULTAT_COMMON_QUALIFIE);
    return true;
}

// ---------------------------------------------------------------- values of the platform import

namespace {

// Where the platform import stores a value: the event field and the code; code 0: not stored.
struct TImportTarget {
    int epreuve = EMPTY_INT_ID;
    int code = 0;
};

enum eImportValue { iv_Niveau, iv_Performance, iv_Reference };

TImportTarget importTarget(eImportValue what, const QString &sEleveNumec, int nEpreuveId, const QString &sValue,
                           bool bForce, int nSportId, const QString &sTypeSport, const QString &sModeSport)
{
    if (sEleveNumec.isEmpty())
        return {};
    const eChampionnatSports kind = kindOf(nSportId, sTypeSport, sModeSport);
    switch (what) {
    case iv_Niveau:
        if (sValue.isEmpty() && !bForce)
            return {};
        return {epreuveFieldFor(kind, nEpreuveId), TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE};
    case iv_Performance:
        if (!isNumericValue(sValue))
            return {};
        return {epreuveFieldFor(kind, nEpreuveId), TYPE_RESULTAT_COMMON_PERFORMANCE_EPREUVE};
    case iv_Reference:
        if (!isNumericValue(sValue))
            return {};
        return {epreuveFieldFor(kind, nEpreuveId), referenceCodeOf(nSportId, kind)};
    }
    return {};
}

bool insertImportValue(eImportValue what, const QString &sEleveNumec, const QString &sStructureNumec,
                       int nCompetitionId, int nEpreuveId, const QString &sValue, bool bForce, int nSportId,
                       const QString &sTypeSport, const QString &sModeSport)
{
    const TImportTarget t =
        importTarget(what, sEleveNumec, nEpreuveId, sValue, bForce, nSportId, sTypeSport, sModeSport);
    return t.code != 0 &&
           insertOrUpdateResultat(sEleveNumec, sStructureNumec, nCompetitionId, t.epreuve, sValue, t.code);
}

} // namespace

bool TResultats::insertNiveauEpreuve(const QString &sEleveNumec, const QString &sStructureNumec, int nChampionnatId,
                                     int nCompetitionId, int nEpreuveId, const QString &sValue, int nSportId,
                                     const QString &sTypeSport, const QString &sModeSport, bool bForce)
{
    Q_UNUSED(nChampionnatId);
    return insertImportValue(iv_Niveau, sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, sValue, bForce,
                             nSportId, sTypeSport, sModeSport);
}

bool TResultats::insertPerformanceEpreuve(const QString &sEleveNumec, const QString &sStructureNumec,
                                          int nChampionnatId, int nCompetitionId, int nEpreuveId, const QString &sValue,
                                          int nSportId, const QString &sTypeSport, const QString &sModeSport)
{
    Q_UNUSED(nChampionnatId);
    return insertImportValue(iv_Performance, sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, sValue, false,
                             nSportId, sTypeSport, sModeSport);
}

bool TResultats::insertPerformanceReference(const QString &sEleveNumec, const QString &sStructureNumec,
                                            int nChampionnatId, int nCompetitionId, int nEpreuveId,
                                            const QString &sValue, int nSportId, const QString &sTypeSport,
                                            const QString &sModeSport)
{
    Q_UNUSED(nChampionnatId);
    return insertImportValue(iv_Reference, sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, sValue, false,
                             nSportId, sTypeSport, sModeSport);
}

int TResultats::insertImportValues(TSqlBatch &batch, const QString &sEleveNumec, const QString &sStructureNumec,
                                   int nCompetitionId, int nEpreuveId, const QString &sReference,
                                   const QString &sPerformance, const QString &sNiveau, int nSportId,
                                   const QString &sTypeSport, const QString &sModeSport)
{
    if (isEmptyValue(sEleveNumec))
        return 0;
    int stored = 0;
    const QPair<eImportValue, QString> values[] = {
        {iv_Reference, sReference}, {iv_Performance, sPerformance}, {iv_Niveau, sNiveau}};
    for (const auto &[what, value] : values) {
        const TImportTarget t =
            importTarget(what, sEleveNumec, nEpreuveId, value, false, nSportId, sTypeSport, sModeSport);
        if (t.code == 0)
            continue;
        insertOrUpdateResultat(batch, sEleveNumec, sStructureNumec, nCompetitionId, t.epreuve, value, t.code);
        ++stored;
    }
    return stored;
}

// ---------------------------------------------------------------- current championship

bool isCurrentChampionnatResultatWithEpreuve()
{
    return isChampionnatResultatWithEpreuve(igCurrentChampionnat.getChampionnatSport());
}

int getCurrentChampionnatResultatEpreuveField(int nEpreuveId)
{
    return isCurrentChampionnatResultatWithEpreuve() ? nEpreuveId : EMPTY_INT_ID;
}

bool insertOrUpdateResultatCurrentChampionnat(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId,
                                              const QString &sResultat, int nTypeResultat)
{
    return insertOrUpdateResultat(sEleveNumec, igCurrentChampionnat.data.structure.numec, nCompetitionId, nEpreuveId,
                                  sResultat, nTypeResultat);
}

#include "rules/uEpreuvesParametres.h"

#include "core/aChampionnats.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCompetitions.h"
#include "core/aCompetitionsParametres.h"
#include "core/aEpreuves.h"
#include "core/aGroupes.h"
#include "model/uChampionnats.h"
#include "rules/rgCompetitionsParametres.h"

#include <map>
#include <stdexcept>

TEpreuvesParametres igEpreuvesParametres;

namespace {

// The rounds-mode default of athletics events is known from the start of the run.
[[maybe_unused]] const bool kDefaultsInstalled = (installCompetitionParametreDefaults(), true);

using R = recEpreuvesParametresCompetitionValues;

// One stored key and the field it fills: an integer or a Boolean.
struct TParamField {
    const char *key;
    int *(*intField)(R &);
    bool *(*boolField)(R &);
};

#define PARAM_INT(k, f)                                                                                                \
    TParamField                                                                                                        \
    {                                                                                                                  \
        k, [](R &r) { return &r.f; }, nullptr                                                                          \
    }
#define PARAM_BOOL(k, f)                                                                                               \
    TParamField                                                                                                        \
    {                                                                                                                  \
        k, nullptr, [](R &r) { return &r.f; }                                                                          \
    }

// The keys of every kind but the racket sports, in the order they are written.
const std::vector<TParamField> &fieldsCommon()
{
    static const std::vector<TParamField> fields = {
        PARAM_INT("TEMPS_SERIE", temps_pp.entre_serie),
        PARAM_INT("CHAMBRE_APPEL", temps_pp.chambre_appel),
        PARAM_INT("RELAIS_MIN", relais.min),
        PARAM_INT("RELAIS_MAX", relais.max),
        PARAM_INT("COULOIR_NOMBRE", couloir.nombre),
        PARAM_INT("COULOIR_PREMIER", couloir.numero_premier),
        PARAM_INT("UTILISABLE_COULOIR", couloir.utilisables),
        PARAM_INT("QUALIFIES_DEMI", qualifies.demi),
        PARAM_INT("QUALIFIES_FINALE", qualifies.finale),
        PARAM_INT("NOMBRE_PAR_SERIE", affectations.par_serie),
        PARAM_INT("AFFECTATION_MODE", affectations.mode),
        PARAM_INT("AFFECTATION_REPARTITION", affectations.repartition),
        PARAM_BOOL("AFFECTATION_DECROISSANT", affectations.decroissant),
        PARAM_INT("RECORDS_VALUE", records.value),
        PARAM_INT("MINIMA_TERRITOIRE", minima.territoire),
        PARAM_INT("MINIMA_SUCEPTIBLE_NATIONAL", minima.susceptible_national),
        PARAM_INT("MINIMA_NATIONAL", minima.national),
        PARAM_INT("ESCALADE_NB_VOIES", escalade.nb_voies),
        PARAM_INT("ESCALADE_NB_BLOCS", escalade.nb_blocs),
        PARAM_BOOL("ESCALADE_DIFFICULTE", escalade.type_epreuve.difficulte),
        PARAM_BOOL("ESCALADE_BLOC", escalade.type_epreuve.bloc),
        PARAM_BOOL("ESCALADE_VITESSE", escalade.type_epreuve.vitesse),
        PARAM_INT("ESCALADE_TEMPS_VOIE_REALISATION", escalade.temps.voie_realisation),
        PARAM_INT("ESCALADE_TEMPS_VOIE_ROTATION", escalade.temps.voie_rotation),
        PARAM_INT("ESCALADE_TEMPS_BLOC_REALISATION", escalade.temps.bloc_realisation),
        PARAM_INT("ESCALADE_TEMPS_BLOC_ROTATION", escalade.temps.bloc_rotation),
        PARAM_INT("ESCALADE_TEMPS_VITESSE", escalade.temps.vitesse_tentative),
        PARAM_INT("ESCALADE_VITESSE_VOIES", escalade.vitesse_voies),
        PARAM_BOOL("VTT_INDIVIDUEL_TRIAL_ENABLED", vtt.individuel.trial.actif),
        PARAM_INT("VTT_INDIVIDUEL_TRIAL_NB_PORTES", vtt.individuel.trial.nombre_de_portes),
        PARAM_INT("VTT_INDIVIDUEL_TRIAL_POINTS", vtt.individuel.trial.points.total),
        PARAM_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ11", vtt.individuel.trial.points.portes.p1),
        PARAM_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ12", vtt.individuel.trial.points.portes.p2),
        PARAM_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ13", vtt.individuel.trial.points.portes.p3),
        PARAM_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ14", vtt.individuel.trial.points.portes.p4),
        PARAM_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ15", vtt.individuel.trial.points.portes.p5),
        PARAM_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ16", vtt.individuel.trial.points.portes.p6),
        PARAM_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ21", vtt.individuel.trial.points.portes.p7),
        PARAM_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ22", vtt.individuel.trial.points.portes.p8),
        PARAM_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ23", vtt.individuel.trial.points.portes.p9),
        PARAM_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ24", vtt.individuel.trial.points.portes.p10),
        PARAM_BOOL("VTT_INDIVIDUEL_DENIVELE_ENABLED", vtt.individuel.speciale.actif),
        PARAM_BOOL("VTT_INDIVIDUEL_CROSS_ENABLED", vtt.individuel.cross.actif),
        PARAM_INT("VTT_INDIVIDUEL_CROSS_MINUTES_ECART", vtt.individuel.cross.minutes_ecarts),
        PARAM_INT("VTT_EQUIPE_BONNIFIABLE", vtt.equipe.bonifiable),
    };
    return fields;
}

const char *const kRepechage = "EPREUVE_PARAM_RAQUETTE_REPECHAGE";

const std::vector<TParamField> &fieldsRaquettes()
{
    static const std::vector<TParamField> fields = {
        PARAM_INT("RAQUETTE_MODE", raquettes.mode),
        PARAM_INT("RAQUETTE_NB_PAR_POULE", raquettes.nb_participants_par_poule),
        PARAM_INT("RAQUETTE_NB_SORTANTS_POULE", raquettes.nb_sortants_par_poule),
        PARAM_INT("RAQUETTE_POULE_ACCEPTE", raquettes.poule_accepte_participants),
        PARAM_INT("RAQUETTE_NB_SETS_GAGNANTS", raquettes.nb_sets_gagnants),
        PARAM_INT("RAQUETTE_NB_RENCONTRES", raquettes.nb_rencontres),
        PARAM_INT("RAQUETTE_NB_POINTS_SET", raquettes.nb_points_par_set),
        PARAM_INT("RAQUETTE_NB_POINTS_RENCONTRE", raquettes.nb_points_par_rencontre),
        PARAM_INT("RAQUETTE_TABLEAU", raquettes.tableau),
        PARAM_INT(kRepechage, raquettes.repechage),
    };
    return fields;
}

#undef PARAM_INT
#undef PARAM_BOOL

// Every key a stored row may set, the rounds mode included.
const QHash<QString, TParamField> &fieldsByKey()
{
    static const QHash<QString, TParamField> byKey = [] {
        QHash<QString, TParamField> h;
        for (const TParamField &f : fieldsCommon())
            h.insert(QLatin1String(f.key), f);
        for (const TParamField &f : fieldsRaquettes())
            h.insert(QLatin1String(f.key), f);
        h.insert(COMP_PARAM_NOMBRE_TOURS, TParamField{"NOMBRE_TOURS", [](R &r) { return &r.tour.mode; }, nullptr});
        return h;
    }();
    return byKey;
}

void applyCommon(R &r)
{
    r.records.value = 0;
    r.minima.territoire = 0;
    r.minima.susceptible_national = 0;
    r.minima.national = 0;
    r.escalade.nb_voies = 4;
    r.escalade.nb_blocs = 3;
    r.escalade.vitesse_voies = EPREUVE_PARAM_ESCALADE_VITESSE_VOIES_IDENTIQUES;
    r.escalade.type_epreuve = {true, true, true};
    r.escalade.temps.voie_realisation = 9;
    r.escalade.temps.voie_rotation = 1;
    r.escalade.temps.bloc_realisation = 4;
    r.escalade.temps.bloc_rotation = 1;
    r.escalade.temps.vitesse_tentative = 15;
    r.vtt.individuel.trial.actif = true;
    r.vtt.individuel.trial.nombre_de_portes = 5;
    r.vtt.individuel.trial.points.total = 60;
    r.vtt.individuel.trial.points.portes = recPortes();
    r.vtt.individuel.speciale.actif = true;
    r.vtt.individuel.cross.actif = true;
    r.vtt.individuel.cross.minutes_ecarts = 2;
    r.vtt.equipe.bonifiable = 1;
    r.temps_pp.chambre_appel = 0;
}

std::map<eChampionnatSports, TKindParametres> &registeredKindParametres()
{
    static std::map<eChampionnatSports, TKindParametres> parametres;
    return parametres;
}

const std::vector<TParamField> &fieldsOfKind(eChampionnatSports kind)
{
    return kindParametres(kind).raquettes ? fieldsRaquettes() : fieldsCommon();
}

[[noreturn]] void raiseKindWithoutDefaults()
{
    throw std::runtime_error(
        QStringLiteral("Message d'erreur : type de sport non géré dans initialiseParametresDefaut !").toStdString());
}

} // namespace

// ---------------------------------------------------------------- defaults by kind

void applyParametresDefaut(recEpreuvesParametresCompetitionValues &r, const TParametresDefaut &v)
{
    r.identifiant = QString::fromUtf8(v.identifiant);
    r.relais.min = v.relaisMin;
    r.relais.max = v.relaisMax;
    r.couloir.nombre = v.couloirs;
    r.couloir.numero_premier = v.premier;
    r.couloir.utilisables = v.utilisables;
    r.qualifies.demi = v.qualifiesDemi;
    r.qualifies.finale = v.qualifiesFinale;
    r.tour.mode = v.tours;
    r.temps_pp.entre_serie = v.tempsSerie;
    r.temps_pp.chambre_appel = v.chambreAppel;
    r.affectations.par_serie = v.parSerie;
    r.affectations.mode = v.mode;
    r.affectations.repartition = v.repartition;
    r.affectations.decroissant = v.decroissant;
}

TParametresDefaut parametresDefautVides(const char *identifiant, int relaisMin, int relaisMax)
{
    return {identifiant, relaisMin, relaisMax, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false};
}

void registerKindParametres(eChampionnatSports kind, const TKindParametres &parametres)
{
    registeredKindParametres()[kind] = parametres;
}

const TKindParametres &kindParametres(eChampionnatSports kind)
{
    static const TKindParametres none;
    const auto &parametres = registeredKindParametres();
    const auto it = parametres.find(kind);
    return it == parametres.end() ? none : it->second;
}

// ---------------------------------------------------------------- TEpreuvesParametresCompetition

void TEpreuvesParametresCompetition::initialise(const QString &sKey, const QString &sValue)
{
    const auto it = fieldsByKey().constFind(sKey);
    if (it == fieldsByKey().constEnd() || sValue.isEmpty())
        return;
    if (sKey == QLatin1String("RELAIS_MAX") && kindParametres(type_championnat).relaisMaxFixe)
        return;
    bool ok = false;
    const int n = sValue.trimmed().toInt(&ok);
    if (it->boolField)
        *it->boolField(parametres) = ok && n == 1;
    else
        *it->intField(parametres) =
            ok ? n : (sKey == QLatin1String(kRepechage) ? EPREUVE_PARAM_RAQUETTE_REPECHAGE_OUI : 0);
}

// ---------------------------------------------------------------- TEpreuvesParametres

void TEpreuvesParametres::clear()
{
    competitions.clear();
    FRowsSansEpreuve.clear();
    FRowsEpreuve.clear();
    FCompetitionsLib.clear();
    FEpreuvesLib.clear();
    FGroupes.clear();
    FNamesLoaded = false;
    request = {};
}

void TEpreuvesParametres::initialiseCurrentChampionnat()
{
    initialise(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant);
}

void TEpreuvesParametres::initialise(const QString &sStructureNumec, int nChampionnatId)
{
    clear();
    request.structure_numec = sStructureNumec;
    request.championnat_id = nChampionnatId;
    QString sTypeSport;
    if (nChampionnatId == igCurrentChampionnat.data.identifiant) {
        const rChampionnat &c = igCurrentChampionnat.data;
        request.sport.id = c.sport.identifiant;
        request.sport.type_championnat = convertCurrentChampionnatSportToEnum();
        sTypeSport = c.type_sport.value;
    } else {
        request.sport.id = getChampionnatSport(nChampionnatId);
        sTypeSport = getTypeSportChampionnat(nChampionnatId);
        request.sport.type_championnat = convertChampionnatSportToEnum(
            request.sport.id, sTypeSport, getModeSportChampionnat(nChampionnatId), QString());
    }
    request.sport.type_sport = geTypeSportStrToEnum(sTypeSport);

    // the rows of the championship asked for, whichever is current; a row
    // without event is applied to each pair of its competition when the pair
    // is made (an outdoor event needs its label for its defaults)
    const QVector<recCompetitionParametreRow> rows = getCompetitionParametresRows(sStructureNumec, nChampionnatId);
    QVector<QPair<int, int>> pairs;
    for (const recCompetitionParametreRow &r : rows) {
        if (r.sans_epreuve) {
            FRowsSansEpreuve[r.competition_id].append({r.cle, r.valeur});
            continue;
        }
        const QPair<int, int> pair(r.competition_id, r.epreuve_id);
        FRowsEpreuve[pair].append({r.cle, r.valeur});
        if (!pairs.contains(pair))
            pairs.append(pair);
    }
    loadNames();
    for (const QPair<int, int> &pair : pairs)
        getCompetition(pair.first, pair.second);
}

void TEpreuvesParametres::loadNames()
{
    FNamesLoaded = true;
    FCompetitionsLib.insert(getCompetitionsLibelles(request.championnat_id));
    FEpreuvesLib.insert(getEpreuvesLibelles());
    FGroupes = getGroupesEpreuvesSport(request.sport.id);
}

QString TEpreuvesParametres::competitionLib(int nCompetitionId)
{
    const auto it = FCompetitionsLib.constFind(nCompetitionId);
    if (it != FCompetitionsLib.constEnd())
        return *it;
    return FCompetitionsLib[nCompetitionId] = getCompetitionLibelle(nCompetitionId);
}

QString TEpreuvesParametres::epreuveLib(int nEpreuveId)
{
    const auto it = FEpreuvesLib.constFind(nEpreuveId);
    if (it != FEpreuvesLib.constEnd())
        return *it;
    return FEpreuvesLib[nEpreuveId] = getEpreuveLibelle(nEpreuveId);
}

QString TEpreuvesParametres::groupeLib(int nEpreuveId)
{
    if (FNamesLoaded)
        return FGroupes.value(nEpreuveId);
    return getGroupeEpreuveSport(request.sport.id, nEpreuveId);
}

void TEpreuvesParametres::applyStoredRows(TEpreuvesParametresCompetition *item) const
{
    // the competition's rows first: the event's own rows win over them
    for (const auto &kv : FRowsSansEpreuve.value(item->competition_id))
        item->initialise(kv.first, kv.second);
    for (const auto &kv : FRowsEpreuve.value(qMakePair(item->competition_id, item->epreuve_id)))
        item->initialise(kv.first, kv.second);
}

TEpreuvesParametresCompetition *TEpreuvesParametres::getCompetition(int nCompetitionId, int nEpreuveId)
{
    for (const auto &c : competitions)
        if (c->isSame(nCompetitionId, nEpreuveId))
            return c.get();
    auto item = std::make_unique<TEpreuvesParametresCompetition>();
    item->competition_id = nCompetitionId;
    item->epreuve_id = nEpreuveId;
    item->competition_lib = competitionLib(nCompetitionId);
    item->epreuve_lib = epreuveLib(nEpreuveId);
    item->groupe = groupeLib(nEpreuveId);
    item->type_championnat = request.sport.type_championnat;
    initialiseParametresDefaut(item.get());
    copyDefautToCompetition(item.get());
    applyStoredRows(item.get());
    competitions.push_back(std::move(item));
    return competitions.back().get();
}

recEpreuvesParametresCompetitionValues TEpreuvesParametres::getParametres(int nCompetitionId, int nEpreuveId)
{
    return getCompetition(nCompetitionId, nEpreuveId)->parametres;
}

void TEpreuvesParametres::initialiseParametresDefaut(TEpreuvesParametresCompetition *item) const
{
    const eChampionnatSports kind = request.sport.type_championnat;
    const TKindParametres &k = kindParametres(kind);
    if (!k.defaut)
        raiseKindWithoutDefaults();
    R r;
    if (!k.raquettes)
        applyCommon(r);
    k.defaut(kind, item->competition_lib, item->epreuve_lib, r);
    item->param_defaut = r;
}

QStringList TEpreuvesParametres::keysForKind(eChampionnatSports kind)
{
    QStringList keys;
    for (const TParamField &f : fieldsOfKind(kind))
        keys << QLatin1String(f.key);
    return keys;
}

void TEpreuvesParametres::insertOrUpdate(int nCompetitionId, int nEpreuveId)
{
    TEpreuvesParametresCompetition *item = getCompetition(nCompetitionId, nEpreuveId);
    R values = item->parametres; // the field accessors take a modifiable record
    QVector<QPair<QString, QString>> rows;
    for (const TParamField &f : fieldsOfKind(request.sport.type_championnat)) {
        const int n = f.boolField ? (*f.boolField(values) ? 1 : 0) : *f.intField(values);
        rows.append({QLatin1String(f.key), QString::number(n)});
    }
    setCompetitionParametres(request.structure_numec, nCompetitionId, nEpreuveId, rows);
}

void TEpreuvesParametres::updateParametre(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                          const QString &sKey, int nValue)
{
    updateStringParametre(sStructureNumec, nCompetitionId, nEpreuveId, sKey, QString::number(nValue));
}

void TEpreuvesParametres::updateStringParametre(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                                const QString &sKey, const QString &sValue)
{
    setCompetitionParametre(sStructureNumec, nCompetitionId, nEpreuveId, sKey, sValue);
}

QString TEpreuvesParametres::getAffectationModeStr(int nMode)
{
    return getAffectationModeToStr(nMode);
}

QString TEpreuvesParametres::getAffectationSortStr(bool bDecroissant)
{
    return getAffectationSortToStr(bDecroissant);
}

QString TEpreuvesParametres::getEscaladeTypeToStr(const recEscaladeTypeEpreuve &types)
{
    QString s;
    if (types.bloc)
        s += QStringLiteral(" BLOC");
    if (types.difficulte)
        s += QStringLiteral(" DIFFICULTE");
    if (types.vitesse)
        s += QStringLiteral(" VITESSE");
    return s.trimmed();
}

int getParamEpreuveValueChambreAppel(int nCompetitionId, int nEpreuveId)
{
    return igEpreuvesParametres.getCompetition(nCompetitionId, nEpreuveId)->parametres.temps_pp.chambre_appel;
}

// ---------------------------------------------------------------- display texts

namespace {

bool isCurrentChampionnatPerformance()
{
    return kindParametres(igCurrentChampionnat.getChampionnatSport()).performance;
}

// The index of the text among the texts, tested in the order given; 0 when none.
int indexOfText(const QString &sText, std::initializer_list<int> order, QString (*toStr)(int))
{
    for (int i : order)
        if (toStr(i) == sText)
            return i;
    return 0;
}

} // namespace

QString getAffectationModeToStr(int nMode)
{
    switch (nMode) {
    case EPREUVE_PARAM_AFFECTATION_MODE_ALEATOIRE:
        return QStringLiteral("Aléatoire");
    case EPREUVE_PARAM_AFFECTATION_MODE_ALPHABETIQUE:
        return QStringLiteral("Alphabétique");
    case EPREUVE_PARAM_AFFECTATION_MODE_PERFORMANCE:
        return isCurrentChampionnatPerformance() ? QStringLiteral("Performance") : QStringLiteral("Equilibré");
    default:
        return {};
    }
}

QString getAffectationSortToStr(bool bDecroissant)
{
    // the other kinds draw their groups without an order: there is none to name
    if (!isCurrentChampionnatPerformance())
        return {};
    return bDecroissant ? QStringLiteral("du dernier au 1er") : QStringLiteral("du 1er au dernier");
}

QString getAffectationSensToStr(bool bDecroissant)
{
    return bDecroissant ? QStringLiteral("Du dernier au 1er") : QStringLiteral("Du 1er au dernier");
}

QString getAffectationRepartitionToStr(int nMode)
{
    switch (nMode) {
    case EPREUVE_PARAM_AFFECTATION_REPARTITION_EQUILIBRE:
        return QStringLiteral("Equilibrée");
    case EPREUVE_PARAM_AFFECTATION_REPARTITION_NIVEAU:
        return QStringLiteral("Niveau");
    default:
        return {};
    }
}

int getAffectationModeIconIndex(int nMode)
{
    if (nMode == EPREUVE_PARAM_AFFECTATION_MODE_ALEATOIRE)
        return 2;
    return nMode == EPREUVE_PARAM_AFFECTATION_MODE_PERFORMANCE ? 1 : 0;
}

QString getAffectationModeCompetitionToChampionnatParam(int nMode)
{
    switch (nMode) {
    case EPREUVE_PARAM_AFFECTATION_MODE_ALEATOIRE:
        return CHP_PARAM_TRI_COULOIRS_ALEATOIRE;
    case EPREUVE_PARAM_AFFECTATION_MODE_ALPHABETIQUE:
        return CHP_PARAM_TRI_COULOIRS_ALPHABETIQUE;
    case EPREUVE_PARAM_AFFECTATION_MODE_PERFORMANCE:
        return CHP_PARAM_TRI_COULOIRS_EQUILIBRE;
    default:
        return {};
    }
}

int getAffectationModeChampionnatToCompetitionParam(const QString &sValue)
{
    if (sValue == CHP_PARAM_TRI_COULOIRS_ALPHABETIQUE)
        return EPREUVE_PARAM_AFFECTATION_MODE_ALPHABETIQUE;
    if (sValue == CHP_PARAM_TRI_COULOIRS_EQUILIBRE)
        return EPREUVE_PARAM_AFFECTATION_MODE_PERFORMANCE;
    return EPREUVE_PARAM_AFFECTATION_MODE_ALEATOIRE;
}

QString getAffectationSortCompetitionToChampionnatParam(bool bDecroissant)
{
    return bDecroissant ? CHP_PARAM_TRI_ORDRE_DECROISSANT : CHP_PARAM_TRI_ORDRE_CROISSANT;
}

QString getChampionnatTriCouloirWithOrdreTriStr(const QString &sTri, const QString &sOrdre, bool bShort)
{
    Q_UNUSED(bShort);
    const QString sens = getAffectationSortToStr(sOrdre == CHP_PARAM_TRI_ORDRE_DECROISSANT);
    const QString mode = getAffectationModeToStr(getAffectationModeChampionnatToCompetitionParam(sTri));
    return sens.isEmpty() ? mode : mode + QLatin1Char(' ') + sens;
}

QString getChampionnatTriCouloirStr(const QString &sTri, bool bShort)
{
    return getChampionnatTriCouloirWithOrdreTriStr(sTri, QString(), bShort);
}

QString getRaquettesModeToStr(int nMode)
{
    switch (nMode) {
    case EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT:
        return QStringLiteral("Poules + Tableau éliminatoire direct");
    case EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_DOUBLE_ELIMINATION:
        return QStringLiteral("Poules + Tableau double éliminations");
    case EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT:
        return QStringLiteral("Tableau éliminatoire direct");
    case EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION:
        return QStringLiteral("Tableau double éliminations");
    case EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT:
        return QStringLiteral("Poules uniquement");
    default:
        return QStringLiteral("inconnue \"getRaquettesModeToStr\" !");
    }
}

int getRaquettesModeStrToIndex(const QString &sText)
{
    return indexOfText(sText, {4, 0, 1, 2, 3}, getRaquettesModeToStr);
}

QString getRaquettesTableauToStr(int nIndex)
{
    switch (nIndex) {
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_32_PARTICIPANTS:
        return QStringLiteral("32 participants");
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS:
        return QStringLiteral("16 participants");
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS:
        return QStringLiteral(" 8 participants");
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS:
        return QStringLiteral(" 4 participants");
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS:
        return QStringLiteral("64 participants");
    default:
        return {};
    }
}

int getRaquettesTableauStrToIndex(const QString &sText)
{
    return indexOfText(sText, {4, 0, 1, 2, 3}, getRaquettesTableauToStr);
}

QString getRaquettesRepechageToStr(int nValue)
{
    return nValue == EPREUVE_PARAM_RAQUETTE_REPECHAGE_OUI ? QStringLiteral("Avec repéchage")
                                                          : QStringLiteral("Sans repéchage");
}

QString getRaquettesNbSetsToStr(int nIndex)
{
    switch (nIndex) {
    case 0:
        return QStringLiteral("1 set gagnant");
    case 1:
        return QStringLiteral("2 sets gagnants");
    case 2:
        return QStringLiteral("3 sets gagnants");
    case 3:
        return QStringLiteral("4 sets gagnants");
    default:
        return QStringLiteral("inconnue \"getRaquettesNbSetsToStr\" !");
    }
}

QString getRaquettesNbRencontresToStr(int nIndex)
{
    if (nIndex == 0)
        return QStringLiteral("1 rencontre");
    if (nIndex >= 1 && nIndex <= 4)
        return QStringLiteral("%1 rencontres").arg(nIndex + 1);
    return QStringLiteral("inconnue \"getRaquettesNbRencontresToStr\" !");
}

QString getRaquettesPouleAccepteToStr(int nValue)
{
    switch (nValue) {
    case EPREUVE_PARAM_RAQUETTE_POULE_ACCEPTE_MOINS:
        return QStringLiteral("Autorise moins de participants");
    case EPREUVE_PARAM_RAQUETTE_POULE_ACCEPTE_PLUS:
        return QStringLiteral("Accepte plus de participants");
    default:
        return QStringLiteral("inconnue \"getRaquettesPouleAccepteToStr\" !");
    }
}

bool escalade_IsCombine(const recEscaladeTypeEpreuve &types)
{
    return int(types.bloc) + int(types.difficulte) + int(types.vitesse) > 1;
}

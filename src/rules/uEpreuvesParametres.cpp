/*
 * Holds the settings of each (competition, event) pair of a championship, such as rounds, lanes,
 * qualifiers and allocation to heats, and writes them back to the store. Sports register the keys
 * they save and the function giving their defaults, and a table links each stored key to a field
 * of the typed record. Registration has to come before initialise, which reads the stored rows and
 * builds the pairs that have rows of their own; getCompetition builds any other pair when it is
 * first asked for. The last functions turn allocation codes into texts, and into the
 * championship's codes and back.
 */
#include "rules/uEpreuvesParametres.h"

#include "core/aChampionnats.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCompetitions.h"
#include "core/aCompetitionsParametres.h"
#include "core/aEpreuves.h"
#include "core/aGroupes.h"
#include "model/uChampionnats.h"
#include "rules/rgCompetitionsParametres.h"

#include <algorithm>
#include <map>
#include <stdexcept>

TEpreuvesParametres igEpreuvesParametres;

namespace {

// The events' rounds-mode default is known from the start of the run.
[[maybe_unused]] const bool kDefaultsInstalled = (installCompetitionParametreDefaults(), true);

using R = recEpreuvesParametresCompetitionValues;

// The accessor returns the address of the field in the record it is given, so the same one serves
// to read a value for saving and to set it from a stored row.
#define PARAM_INT(k, f) paramInt(k, [](R &r) { return &r.f; })
#define PARAM_BOOL(k, f) paramBool(k, [](R &r) { return &r.f; })

// The keys every kind but those keeping their own alone writes first, in this order.
const TParamFields &fieldsShared()
{
    // The keys are the text found in the stored rows, so their spelling must stay as it is: a row
    // whose key is not in the table is ignored. Their order here is also the order in which
    // insertOrUpdate writes them.
    static const TParamFields fields = {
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
    };
    return fields;
}

// What the sports registered: the keys written with the shared ones, and every key a stored row
// may set (kept in step with the registrations).
struct TRegisteredFields {
    // Each list is recognised by its first key, see registerParametresCommuns.
    std::vector<TParamFields> communs;
    QHash<QString, TParamField> byKey;

    // A key that is already known gets the new accessor: the last registration wins.
    void addByKey(const TParamFields &fields)
    {
        for (const TParamField &f : fields)
            byKey.insert(QLatin1String(f.key), f);
    }
};

// Made at the first use, whenever a sport registers: the shared keys and the rounds mode (read
// from the store, written on its own by the configuration windows) are known from the start.
TRegisteredFields &registeredFields()
{
    static TRegisteredFields registered = [] {
        TRegisteredFields r;
        r.addByKey(fieldsShared());
        r.addByKey({PARAM_INT("NOMBRE_TOURS", tour.mode)});
        return r;
    }();
    return registered;
}

#undef PARAM_INT
#undef PARAM_BOOL

const QHash<QString, TParamField> &fieldsByKey()
{
    return registeredFields().byKey;
}

std::map<eChampionnatSports, TKindParametres> &registeredKindParametres()
{
    // A map keeps its elements in place, so a reference returned by kindParametres stays valid
    // when another kind is registered.
    static std::map<eChampionnatSports, TKindParametres> parametres;
    return parametres;
}

// The keys the kind writes, in their order: the shared ones and those kept with them, then its sport's own.
TParamFields fieldsOfKind(eChampionnatSports kind)
{
    const TKindParametres &k = kindParametres(kind);
    TParamFields fields;
    // A kind that does not take the shared keys writes only its own.
    if (k.communs) {
        fields = fieldsShared();
        for (const TParamFields &communs : registeredFields().communs)
            fields.insert(fields.end(), communs.begin(), communs.end());
    }
    fields.insert(fields.end(), k.champs.begin(), k.champs.end());
    return fields;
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
    // Only the settings carried by TParametresDefaut are set: the records and minima fields keep
    // what the record already held.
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
    // The values are given by position, so they must follow the order in which TParametresDefaut
    // declares its members. Apart from the name and the relay sizes, everything is zero or false.
    return {identifiant, relaisMin, relaisMax, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false};
}

void registerParametresCommuns(const TParamFields &fields)
{
    // An empty list has no first key to be recognised by, and the comparison below reads front()
    // on every list kept.
    if (fields.empty())
        return;
    auto &communs = registeredFields().communs;
    // Registering a list with the same first key again replaces the earlier one in its place, so
    // its keys are not written twice.
    const auto same = [&](const TParamFields &f) { return qstrcmp(f.front().key, fields.front().key) == 0; };
    if (const auto it = std::find_if(communs.begin(), communs.end(), same); it != communs.end())
        *it = fields;
    else
        communs.push_back(fields);
    registeredFields().addByKey(fields);
}

void registerKindParametres(eChampionnatSports kind, const TKindParametres &parametres)
{
    // A second registration of a kind replaces the first. The key table is common to all kinds,
    // however: if two sports use the same key, the accessor registered last reads it for both.
    registeredKindParametres()[kind] = parametres;
    registeredFields().addByKey(parametres.champs);
}

const TKindParametres &kindParametres(eChampionnatSports kind)
{
    // An unregistered kind gets this empty record, so callers need no null test. Its missing
    // default function is what initialiseParametresDefaut checks.
    static const TKindParametres none;
    const auto &parametres = registeredKindParametres();
    const auto it = parametres.find(kind);
    return it == parametres.end() ? none : it->second;
}

// ---------------------------------------------------------------- TEpreuvesParametresCompetition

void TEpreuvesParametresCompetition::initialise(const QString &sKey, const QString &sValue)
{
    // An unknown key or an empty value changes nothing: the setting keeps its default, or the
    // value given by an earlier row.
    const auto it = fieldsByKey().constFind(sKey);
    if (it == fieldsByKey().constEnd() || sValue.isEmpty())
        return;
    // For such a kind the largest relay size comes from the defaults alone, whatever the store
    // holds.
    if (sKey == QLatin1String("RELAIS_MAX") && kindParametres(type_championnat).relaisMaxFixe)
        return;
    bool ok = false;
    // Surrounding spaces are accepted, so " 12 " gives 12. A text such as "abc" gives the field's
    // own fallback for an integer. A yes/no field is true only for the number 1: "0", "2" and
    // "abc" all give false.
    const int n = sValue.trimmed().toInt(&ok);
    if (it->boolField)
        *it->boolField(parametres) = ok && n == 1;
    else
        *it->intField(parametres) = ok ? n : it->siPasNombre;
}

// ---------------------------------------------------------------- TEpreuvesParametres

void TEpreuvesParametres::clear()
{
    // This deletes the pairs, so pointers returned by getCompetition must not be kept across a
    // clear or an initialise.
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
    // The current championship is described by the data already in memory; for another one the
    // sport, type and mode are fetched by its identifier.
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
        // Each pair is listed once, in the order of its first row. A competition that only has
        // rows without event adds no pair here: its pairs are made when asked for.
        if (!pairs.contains(pair))
            pairs.append(pair);
    }
    // The names and all the rows have to be in place before the first pair is made, because
    // getCompetition uses them only once, at creation. A row without event may well come after the
    // rows of the events it applies to.
    loadNames();
    for (const QPair<int, int> &pair : pairs)
        getCompetition(pair.first, pair.second);
}

void TEpreuvesParametres::loadNames()
{
    // From here on FGroupes is taken as complete, and groupeLib no longer asks for an event that
    // is not in it.
    FNamesLoaded = true;
    FCompetitionsLib.insert(getCompetitionsLibelles(request.championnat_id));
    FEpreuvesLib.insert(getEpreuvesLibelles());
    FGroupes = getGroupesEpreuvesSport(request.sport.id);
}

QString TEpreuvesParametres::competitionLib(int nCompetitionId)
{
    // A label that was not loaded in bulk is fetched once and kept, even when it comes back empty.
    // epreuveLib works the same way.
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
    // Before the bulk load the group is fetched at each call and not kept.
    if (FNamesLoaded)
        return FGroupes.value(nEpreuveId);
    return getGroupeEpreuveSport(request.sport.id, nEpreuveId);
}

void TEpreuvesParametres::applyStoredRows(TEpreuvesParametresCompetition *item) const
{
    // the competition's rows first: the event's own rows win over them
    for (const auto &kv : FRowsSansEpreuve.value(item->competition_id))
        item->initialise(kv.first, kv.second);
    // If the competition has COULOIR_NOMBRE at 8 and the event has it at 6, the pair ends with 6.
    // An empty value for the event leaves the 8.
    for (const auto &kv : FRowsEpreuve.value(qMakePair(item->competition_id, item->epreuve_id)))
        item->initialise(kv.first, kv.second);
}

// Returns the pair, made on the first request, and never null. The caller gets the object itself:
// what it changes there is seen by all later readers, but reaches the store only through
// insertOrUpdate.
TEpreuvesParametresCompetition *TEpreuvesParametres::getCompetition(int nCompetitionId, int nEpreuveId)
{
    for (const auto &c : competitions)
        if (c->isSame(nCompetitionId, nEpreuveId))
            return c.get();
    auto item = std::make_unique<TEpreuvesParametresCompetition>();
    item->competition_id = nCompetitionId;
    item->epreuve_id = nEpreuveId;
    // The labels and the kind are set before the defaults and the stored rows: the default
    // function receives both labels, and initialise looks at the kind to decide whether the relay
    // maximum may change.
    item->competition_lib = competitionLib(nCompetitionId);
    item->epreuve_lib = epreuveLib(nEpreuveId);
    item->groupe = groupeLib(nEpreuveId);
    item->type_championnat = request.sport.type_championnat;
    // Raises for a kind without defaults. The pair is not in the list yet at that point, so no
    // half-filled one remains.
    initialiseParametresDefaut(item.get());
    copyDefautToCompetition(item.get());
    applyStoredRows(item.get());
    competitions.push_back(std::move(item));
    return competitions.back().get();
}

recEpreuvesParametresCompetitionValues TEpreuvesParametres::getParametres(int nCompetitionId, int nEpreuveId)
{
    // Gives a copy: changing it does not touch the pair, unlike the pointer from getCompetition.
    return getCompetition(nCompetitionId, nEpreuveId)->parametres;
}

void TEpreuvesParametres::initialiseParametresDefaut(TEpreuvesParametresCompetition *item) const
{
    const eChampionnatSports kind = request.sport.type_championnat;
    const TKindParametres &k = kindParametres(kind);
    if (!k.defaut)
        raiseKindWithoutDefaults();
    // Starts from a fresh record, so a setting that the sport's function does not fill keeps the
    // record's initial value.
    R r;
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

// Saves every key the kind writes, including settings still at their default. Once stored, these
// win over the sport's defaults at the next load, even if the defaults have changed by then.
void TEpreuvesParametres::insertOrUpdate(int nCompetitionId, int nEpreuveId)
{
    TEpreuvesParametresCompetition *item = getCompetition(nCompetitionId, nEpreuveId);
    R values = item->parametres; // the field accessors take a modifiable record
    QVector<QPair<QString, QString>> rows;
    for (const TParamField &f : fieldsOfKind(request.sport.type_championnat)) {
        // Yes/no settings are written as "1" or "0", the form initialise reads back.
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
    // Goes straight to the store: pairs already in memory keep their old value until the
    // parameters are initialised again.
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

int getParamEpreuveValueChambreAppel(int nCompetitionId, int nEpreuveId)
{
    // Answers for the championship that igEpreuvesParametres was last initialised with. A pair it
    // does not hold yet is created, with its stored rows or the sport's defaults.
    return igEpreuvesParametres.getCompetition(nCompetitionId, nEpreuveId)->parametres.temps_pp.chambre_appel;
}

// ---------------------------------------------------------------- display texts

namespace {

bool isCurrentChampionnatPerformance()
{
    // Looks at the kind of the current championship, so the texts below depend on it and not on
    // the championship a set of parameters was loaded for.
    return kindParametres(igCurrentChampionnat.getChampionnatSport()).performance;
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
        // The same code has two names: kinds ranked by performance show "Performance", the others
        // "Equilibré". A code outside the three gives an empty text.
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
    // Always names the order, whatever the kind, unlike getAffectationSortToStr, which is empty
    // for kinds without performance.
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
    // Index 0 serves for the alphabetical mode and for any unknown code.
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
    // Any text other than the alphabetical and balanced codes is read as a random draw, so a
    // caller always gets a usable mode.
    return EPREUVE_PARAM_AFFECTATION_MODE_ALEATOIRE;
}

QString getAffectationSortCompetitionToChampionnatParam(bool bDecroissant)
{
    return bDecroissant ? CHP_PARAM_TRI_ORDRE_DECROISSANT : CHP_PARAM_TRI_ORDRE_CROISSANT;
}

QString getChampionnatTriCouloirWithOrdreTriStr(const QString &sTri, const QString &sOrdre, bool bShort)
{
    // The flag has no effect: short and long requests give the same text.
    Q_UNUSED(bShort);
    // Any order other than the decreasing code counts as increasing.
    const QString sens = getAffectationSortToStr(sOrdre == CHP_PARAM_TRI_ORDRE_DECROISSANT);
    const QString mode = getAffectationModeToStr(getAffectationModeChampionnatToCompetitionParam(sTri));
    // The balanced code with the decreasing order gives "Performance du dernier au 1er" in a
    // championship ranked by performance. In another kind the order is empty, and the test avoids
    // a trailing space: the result is just "Equilibré".
    return sens.isEmpty() ? mode : mode + QLatin1Char(' ') + sens;
}

QString getChampionnatTriCouloirStr(const QString &sTri, bool bShort)
{
    return getChampionnatTriCouloirWithOrdreTriStr(sTri, QString(), bShort);
}

/*
 * Turns a sport identifier, type, mode and title into a championship kind, from which TChampionnat
 * answers its feature switches and parameter defaults. Facts come from the sport registry, and
 * overridable defaults from the TKindChampionnat registered for the kind or its family, so
 * registration has to come before these questions. TChampionnats reads the database rows;
 * setSelectedChampionnat copies one of them into the shared igCurrentChampionnat, moves the
 * selection counter and stores the choice for the next start.
 */
#include "model/uChampionnats.h"

#include "core/aChampionnats.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCommon.h"
#include "core/aGroupes.h"
#include "core/aLogs.h"
#include "core/aParametres.h"
#include "core/uConstantes.h"
#include "core/uKindRegistry.h"
#include "core/uKindTable.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>

// A new rChampionnat has identifier 0, so the lambda writes EMPTY_INT_ID to start with nothing
// selected.
TChampionnat igCurrentChampionnat = [] {
    TChampionnat c;
    c.data.identifiant = EMPTY_INT_ID;
    return c;
}();

namespace {
// A change counter, not an identifier: compare two readings for equality only.
int gSelectionCourante = 0;
} // namespace

int currentChampionnatSelection()
{
    return gSelectionCourante;
}

// The whole record is replaced, so no title, sport or structure of the previous championship
// survives. The identifier is set afterwards because a fresh record holds 0.
void resetCurrentChampionnat()
{
    igCurrentChampionnat.data = rChampionnat();
    igCurrentChampionnat.data.identifiant = EMPTY_INT_ID;
    ++gSelectionCourante;
}

// ---------------------------------------------------------------- classification
// The kinds and how a championship selects them are what the sports registered
// (core/uKindRegistry), in their order.

namespace {

bool kindSelectedByTitre(const TKindDescription &d)
{
    return !d.selection.titre.isEmpty();
}

// Only the championship's title is put in upper case, so the registered fragment has to be in
// upper case to match. An empty title rules out every title-selected kind.
bool titreSelects(const TKindDescription &d, const QString &sTitre)
{
    return sTitre.toUpper().contains(d.selection.titre);
}

const TKindFacts &kindFacts(eChampionnatSports kind)
{
    return sportOf(kind).facts;
}

} // namespace

// Returns the first kind that passes the sport, title, type and mode tests, so a narrow kind has
// to be registered before a broader one of the same sport. If the first requires a title fragment
// and the second has no criteria, a title without the fragment gives the second.
eChampionnatSports convertChampionnatSportToEnumWith(const rSportIds &ids, int S, const QString &sTypeSport,
                                                     const QString &sModeSport, const QString &sTitre)
{
    // an unknown sport (no identifier) is never taken for a sport whose identifier is not loaded
    if (S <= 0)
        return cs_None;
    const eTypeSport T = geTypeSportStrToEnum(sTypeSport);
    const eModeSport M = geModeSportStrToEnum(sModeSport);
    // a sport's kinds come one after the other: its identifier is looked up once
    eKindFamily family = kf_None;
    int familyId = 0;
    for (const TKindDescription &d : registeredKinds()) {
        const TKindSelection &row = d.selection;
        if (d.family != family) {
            family = d.family;
            familyId = ids.of(family);
        }
        if (familyId != S)
            continue;
        if (kindSelectedByTitre(d) && !titreSelects(d, sTitre))
            continue;
        // A mask of 0 accepts every type. Otherwise the bit of T has to be set: a type of value 2
        // gives 1 << 2 = 4, so a mask of 6 (binary 110) accepts it and a mask of 3 (binary 011)
        // skips the kind.
        if (row.types != 0 && (row.types & kindTypeBit(T)) == 0)
            continue;
        // ms_None in the row means that the kind takes any mode, not that the championship must
        // have none.
        if (row.mode != ms_None && row.mode != M)
            continue;
        return d.kind;
    }
    return cs_None;
}

eChampionnatSports convertChampionnatSportToEnum(int nSportId, const QString &sTypeSport, const QString &sModeSport,
                                                 const QString &sTitre)
{
    return convertChampionnatSportToEnumWith(igUtilisateur.data.sport_identifiants, nSportId, sTypeSport, sModeSport,
                                             sTitre);
}

// Passes the title, unlike TChampionnat::getChampionnatSport, so the two can differ for one
// championship when a kind is selected by its title.
eChampionnatSports convertCurrentChampionnatSportToEnum()
{
    const rChampionnat &d = igCurrentChampionnat.data;
    return convertChampionnatSportToEnum(d.sport.identifiant, d.type_sport.value, d.mode_sport.value, d.titre);
}

bool isCorrectChampionnat(int nSportId, const QString &sTypeSport, const QString &sModeSport)
{
    return convertChampionnatSportToEnum(nSportId, sTypeSport, sModeSport, QString()) != cs_None;
}

// ---------------------------------------------------------------- kinds' settings

namespace {

// Built at the first call, so a family can be registered during static initialisation whatever the
// order of the source files.
std::map<eKindFamily, TKindChampionnat> &familyChampionnats()
{
    static std::map<eKindFamily, TKindChampionnat> table;
    return table;
}

} // namespace

void registerKindChampionnat(eChampionnatSports kind, const TKindChampionnat &values)
{
    registeredKindValues<TKindChampionnat>().set(kind, values);
}

void unregisterKindChampionnat(eChampionnatSports kind)
{
    registeredKindValues<TKindChampionnat>().erase(kind);
}

void registerFamilyChampionnat(eKindFamily family, const TKindChampionnat &values)
{
    familyChampionnats().insert_or_assign(family, values);
}

const TKindChampionnat &kindChampionnat(eChampionnatSports kind)
{
    return registeredKindValue<TKindChampionnat>(kind);
}

// ---------------------------------------------------------------- TChampionnat

namespace {

// That championship alone: the whole list counts the entries of every championship.
std::unique_ptr<TChampionnats> championnatSeul(const QString &sStructureNumec, int nChampionnatId)
{
    // Created empty because the filters have to be set before load(), whose query depends on them.
    // An empty structure number switches to the whole list, which is why callers compare both keys
    // on each item again.
    auto championnats = TBusinessClass::createEmpty<TChampionnats>();
    championnats->filtreStructureNumec = sStructureNumec;
    championnats->filtreChampionnatId = nChampionnatId;
    championnats->load();
    return championnats;
}

} // namespace

TChampionnat TChampionnat::createWithParam(const QString &sStructureNumec, int nChampionnatId)
{
    TChampionnat c;
    auto championnats = championnatSeul(sStructureNumec, nChampionnatId);
    for (int i = 0; i < championnats->list.count(); ++i) {
        const rChampionnat &d = championnats->item(i)->data;
        if (d.identifiant == nChampionnatId && d.structure.numec == sStructureNumec)
            c.data = d;
    }
    return c;
}

bool TChampionnat::isCorrectlyFilled() const
{
    return !isEmptyIntValue(data.identifiant);
}

bool TChampionnat::setSelectedChampionnat(int nChampionnatId, const QString &sStructureNumec)
{
    // Moves before the database is read, so the counter also changes when the pair is not found or
    // the read fails. Another TChampionnat leaves it alone.
    if (this == &igCurrentChampionnat)
        ++gSelectionCourante;
    try {
        auto championnats = championnatSeul(sStructureNumec, nChampionnatId);
        // not found: the whole list tells an empty database from a choice that no longer exists
        if (championnats->list.isEmpty())
            championnats = TBusinessClass::create<TChampionnats>();
        // Still empty after the unfiltered read: there is no active pair at all. The stored choice
        // is erased too, so that the next start does not look for it, and this counts as success.
        if (championnats->list.isEmpty()) {
            data.identifiant = EMPTY_INT_ID;
            setParametre(PARAM_LAST_CHAMPIONNAT_SELECTED, QString::number(EMPTY_INT_ID));
            setParametre(PARAM_LAST_STRUCTURE_NUMEC_SELECTED, EMPTY_VALUE);
            addLogs(QStringLiteral("Aucun championnat sélectionné [base vide] !"));
            return true;
        }
        // For a pair that is no longer active, this walks the whole list without a match, and data
        // and the stored choice stay as they were. The result is still true: it reports the read,
        // not the selection.
        for (int i = 0; i < championnats->list.count(); ++i) {
            const rChampionnat &d = championnats->item(i)->data;
            if (d.identifiant != nChampionnatId || d.structure.numec != sStructureNumec)
                continue;
            copyRecord(d, data);
            setParametre(PARAM_LAST_CHAMPIONNAT_SELECTED, QString::number(nChampionnatId));
            setParametre(PARAM_LAST_STRUCTURE_NUMEC_SELECTED, sStructureNumec);
            addLogs(QStringLiteral("Sélection d'un championnat : structure -> ") + sStructureNumec +
                    QStringLiteral(", championnat -> ") + QString::number(nChampionnatId));
        }
        return true;
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("setSelectedChampionnat"), e);
        return false;
    }
}

// The feature switches and settings() start from this answer, worked out afresh at each call, so
// they follow any change of data.
eChampionnatSports TChampionnat::getChampionnatSport() const
{
    return convertChampionnatSportToEnum(data.sport.identifiant, data.type_sport.value, data.mode_sport.value,
                                         QString());
}

int TChampionnat::getSportImageIndex(int nSportId, const QString &sTypeSport, const QString &sModeSport)
{
    return sportOf(convertChampionnatSportToEnum(nSportId, sTypeSport, sModeSport, QString())).badge.index;
}

eTypeSport TChampionnat::typeSport() const
{
    return geTypeSportStrToEnum(data.type_sport.value);
}

eModeSport TChampionnat::modeSport() const
{
    return geModeSportStrToEnum(data.mode_sport.value);
}

// ---- feature switches

bool TChampionnat::isChampionnatWithEpreuves() const
{
    return kindFacts(getChampionnatSport()).epreuves;
}

bool TChampionnat::useDossard() const
{
    return kindFacts(getChampionnatSport()).dossard;
}

bool TChampionnat::useDossard_Championnat() const
{
    // dossardParChampionnat is true by default, so without the first test a sport that has no bibs
    // would answer true.
    return useDossard() && settings().dossardParChampionnat;
}

bool TChampionnat::useDossard_ChampionnatEquipe() const
{
    return settings().dossardEquipe;
}

bool TChampionnat::haveRelaisAccess() const
{
    return kindFacts(getChampionnatSport()).relais;
}

bool TChampionnat::isChampionnatWithRelaisSecondEssai() const
{
    return kindFacts(getChampionnatSport()).relaisSecondEssai;
}

bool TChampionnat::havePoints() const
{
    return kindFacts(getChampionnatSport()).points;
}

bool TChampionnat::haveCotations() const
{
    return havePoints();
}

bool TChampionnat::haveSousChampionnatAccess() const
{
    return kindFacts(getChampionnatSport()).sousChampionnat;
}

bool TChampionnat::haveProgrammePrevisionnel() const
{
    return kindFacts(getChampionnatSport()).programme;
}

bool TChampionnat::isChampionnatWithTerritoire() const
{
    return settings().territoire;
}

// ---- team jury bonus

bool TChampionnat::availablesSpecificBonusValuesInTeamEnabled() const
{
    return settings().bonusJuryEquipe;
}

bool TChampionnat::availablesBonusInTeamEnabled() const
{
    return availablesSpecificBonusValuesInTeamEnabled();
}

QString TChampionnat::availablesBonusInTeamStr(int nFlag) const
{
    if (!availablesBonusInTeamEnabled())
        return {};
    if (nFlag == 1)
        return QStringLiteral("Jury(s) équipe(s) validé(s)");
    if (nFlag == 0)
        return QStringLiteral("Jury(s) équipe(s) non validé(s)");
    return {};
}

void TChampionnat::availablesBonusInTeam(QStringList &list) const
{
    list.clear();
    if (!availablesBonusInTeamEnabled())
        return;
    // Flag 0 comes first, so the index of a text in the list equals its flag.
    list << availablesBonusInTeamStr(0) << availablesBonusInTeamStr(1);
}

// ---- parameters

QString TChampionnat::paramStr(const QString &sKey, const QString &sDefault) const
{
    return getChampionnatParametre(data.structure.numec, data.identifiant, sKey, sDefault);
}

// Tries the values of the kind first; when no kind is selected, those of the sport's family;
// failing that, what kindChampionnat gives for cs_None. The result refers to shared registered
// values, not to a copy.
const TKindChampionnat &TChampionnat::settings() const
{
    const eChampionnatSports kind = getChampionnatSport();
    if (kind == cs_None) {
        // a championship of a known sport whose type selects none of its kinds
        const auto &families = familyChampionnats();
        const auto it = families.find(igUtilisateur.data.sport_identifiants.familyOf(data.sport.identifiant));
        if (it != families.end())
            return it->second;
    }
    return kindChampionnat(kind);
}

// A kind can replace the key through cle, but its default applies in both cases: with an empty cle
// and a defaut of 4, the common key is read and 4 is returned when nothing is stored.
int TChampionnat::param(const TKindParametre &p, const QString &sCommonKey) const
{
    return paramInt(p.cle.isEmpty() ? sCommonKey : p.cle, p.defaut);
}

// The empty default makes a missing value fail the conversion just as a non-numeric one does: " 8
// " gives 8, "8 m" gives nDefault. A stored 0 is a valid number and comes back as 0.
int TChampionnat::paramInt(const QString &sKey, int nDefault) const
{
    bool ok = false;
    const int n = paramStr(sKey, QString()).trimmed().toInt(&ok);
    return ok ? n : nDefault;
}

int TChampionnat::getParamPremierCouloir() const
{
    return paramInt(CHP_PARAM_PREMIER_COULOIR, 1);
}

int TChampionnat::getParamNbCouloirs() const
{
    return paramInt(CHP_PARAM_NOMBRE_COULOIRS, settings().couloirs);
}

int TChampionnat::getParamNbCouloirsUtilisables() const
{
    return paramInt(CHP_PARAM_NOMBRE_COULOIRS_UTILISABLES, settings().couloirs);
}

int TChampionnat::getParamNbQualifies() const
{
    return paramInt(CHP_PARAM_NOMBRE_QUALIFIES, settings().qualifies);
}

int TChampionnat::getParamNbQualifiesEx(const QString &sKey, int nDefault) const
{
    return paramInt(sKey, nDefault);
}

QString TChampionnat::getParamTypeMesure() const
{
    return paramStr(CHP_PARAM_METHODE_MESURE, QStringLiteral("METHODE_MESURE_MANUELLE"));
}

QString TChampionnat::getParamCotationsEpreuve() const
{
    return paramStr(CHP_PARAM_COTATIONS_EPREUVE, QStringLiteral("COTATIONS_EPREUVE_50M"));
}

QString TChampionnat::getParamTriAffectation() const
{
    return paramStr(CHP_PARAM_TRI_COULOIRS, QStringLiteral("TRI_COULOIRS_ALEATOIRE"));
}

QString TChampionnat::getParamTriAffectationOrdre() const
{
    return paramStr(CHP_PARAM_TRI_COULOIRS_ORDRE, QStringLiteral("TRI_ORDRE_CROISSANT"));
}

// Without a key, equipeMax.defaut is ignored: the initial values of TKindChampionnat give 5, taken
// from equipe, when nothing is stored. With a key, that setting and its own default count.
int TChampionnat::getParamNbEleveParEquipeMax() const
{
    const TKindParametre &p = settings().equipeMax;
    // the composition check and the team calculations read one maximum, from the same setting
    return p.cle.isEmpty() ? getParamNbEleveParEquipe() : paramInt(p.cle, p.defaut);
}

// Shares its common key with getParamNbEleveParEquipe but not its default: with the initial
// TKindChampionnat values and nothing stored, this gives 4 and the other 5. A stored 6 gives 6 for
// both.
int TChampionnat::getParamNbEleveParEquipeAuto() const
{
    return param(settings().equipeAuto, CHP_PARAM_RESULTATS_NB_PAR_EQUIPE);
}

int TChampionnat::getParamNbEleveParEquipeAutoPourCalcul() const
{
    return param(settings().equipeAutoCalcul, CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL);
}

int TChampionnat::getParamNbEleveParEquipe() const
{
    return param(settings().equipe, CHP_PARAM_RESULTATS_NB_PAR_EQUIPE);
}

int TChampionnat::getParamNbEleveParEquipePourCalcul() const
{
    return param(settings().equipeCalcul, CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL);
}

// Any nType other than 1 reads the second value. A stored 0 counts as not set: with a default of
// 20, 0 gives 20 and 15 gives 15. The result is therefore 0 only when the kind's default is 0.
int TChampionnat::getParamValeurPPChambreAppel(int nType) const
{
    const int def = nType == 1 ? settings().chambreAppel : settings().chambreAppel2;
    const int n = paramInt(nType == 1 ? CHP_PARAM_PP_CHAMBRE_APPEL : CHP_PARAM_PP_CHAMBRE_APPEL_2, def);
    return n == 0 ? def : n;
}

int TChampionnat::getParamValeurBonusJuryEquipe() const
{
    // A stored 0 gives the default here too, as for the call-room points.
    const int def = settings().bonusJuryDefaut;
    const int n = paramInt(CHP_PARAM_EQUIPE_JURY_BONUS, def);
    return n == 0 ? def : n;
}

QString TChampionnat::getParamTypeEquipe() const
{
    const TKindChampionnat &k = settings();
    return paramStr(k.typeEquipeCle.isEmpty() ? CHP_PARAM_RESULTATS_EQUIPE : k.typeEquipeCle, k.typeEquipeDefaut);
}

int TChampionnat::getParamNoteMinimalePourFinale() const
{
    return paramInt(CHP_PARAM_NOTE_MINIMALE_POUR_FINALE, 500);
}

int TChampionnat::getParamLongueurBassin() const
{
    return paramInt(CHP_PARAM_LONGUEUR_BASSIN, 50);
}

// Asks the kind of igCurrentChampionnat, not of this object, and goes straight to kindChampionnat,
// so values registered for a family are not consulted.
bool TChampionnat::haveParamNbQualifies() const
{
    return kindChampionnat(igCurrentChampionnat.getChampionnatSport()).parametreQualifies;
}

void TChampionnat::setParams(const QString &sKey, const QString &sValue) const
{
    setChampionnatParametre(data.structure.numec, data.identifiant, sKey, sValue);
}

QString TChampionnat::getCompetitionEpreuveGroupe(int nCompetition, int nEpreuve) const
{
    Q_UNUSED(nCompetition);
    return getGroupeEpreuveSport(data.sport.identifiant, nEpreuve);
}

// ---------------------------------------------------------------- TChampionnats

std::unique_ptr<TChampionnats> TChampionnats::createWithParam(const QString &sStructureNumec)
{
    return TBusinessClass::create<TChampionnats>([&](TChampionnats &l) { l.requestStructureNumec = sStructureNumec; });
}

// The list holds structure and championship pairs, so several items can share an identifier; the
// scan runs to the end and the last one wins. The list keeps ownership of the item returned.
TChampionnat *TChampionnats::getItem(int nChampionnatId) const
{
    TChampionnat *found = nullptr;
    for (int i = 0; i < list.count(); ++i)
        if (item(i)->data.identifiant == nChampionnatId)
            found = item(i);
    return found;
}

bool TChampionnats::needDossard() const
{
    const TChampionnat *c = getItem(selectedChampionnat);
    return c && c->useDossard();
}

// loadSql and loadSqlParams test the same condition and call the same builders, so that the values
// match the query text. Change them together.
QString TChampionnats::loadSql()
{
    return filtreStructureNumec.isEmpty() ? championnatsListSelect().sql
                                          : championnatSelect(filtreStructureNumec, filtreChampionnatId).sql;
}

SqlParams TChampionnats::loadSqlParams()
{
    return filtreStructureNumec.isEmpty() ? SqlParams()
                                          : championnatSelect(filtreStructureNumec, filtreChampionnatId).params;
}

void TChampionnats::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TChampionnat>();
    rChampionnat &d = item->data;
    d.identifiant = fieldInt(row, QStringLiteral("ID"));
    d.titre = fieldStr(row, QStringLiteral("LIBELLE"), 250);
    d.sport.identifiant = fieldInt(row, QStringLiteral("FK_SPORTS_ID"));
    d.sport.nom = fieldStr(row, QStringLiteral("SPORTS_LIBELLE"), 50);
    d.mode_sport.id = fieldInt(row, QStringLiteral("FK_MODE_SPORTS_ID"));
    d.mode_sport.value = fieldStr(row, QStringLiteral("MODE_SPORTS_LIBELLE"), 255);
    d.type_sport.id = fieldInt(row, QStringLiteral("FK_TYPE_SPORTS_ID"));
    d.type_sport.value = fieldStr(row, QStringLiteral("TYPE_SPORTS_LIBELLE"), 255);
    d.structure.numec = fieldStr(row, QStringLiteral("FK_STRUCTURES_NUMEC"), 50);
    d.structure.nom = fieldStr(row, QStringLiteral("STRUCTURE_NOM"), 250);
    d.niveau.id = fieldInt(row, QStringLiteral("FK_NIVEAUX_ID"));
    d.niveau.value = fieldStr(row, QStringLiteral("NIVEAUX_LIBELLE"), 255);
    d.nb_competitions = fieldInt(row, QStringLiteral("NB_COMPETITIONS"));
    d.nb_inscrits = fieldInt(row, QStringLiteral("NB_INSCRITS"));
    d.date_heure_dernier_import = fieldDateTime(row, QStringLiteral("DATE_HEURE_DERNIER_IMPORT"));
    list.add(std::move(item));
}

// ---------------------------------------------------------------- start-up

void selectChampionnatAtStartup(const recInitialisation &initialisation)
{
    // A configured championship excludes the fallback: if its pair is not active, the last
    // selection is not tried.
    if (initialisation.championnat_id > 0) {
        igCurrentChampionnat.setSelectedChampionnat(initialisation.championnat_id, initialisation.structure_numec);
        return;
    }
    // single-value reads: a failure answers the defaults (and is logged)
    const int last = getLastChampionnatSelected();
    const QString numec = getLastStructureNumecSelected();
    // setSelectedChampionnat stores EMPTY_INT_ID for an empty database, so that value leaves
    // nothing to restore.
    if (last != EMPTY_INT_ID)
        igCurrentChampionnat.setSelectedChampionnat(last, numec);
}

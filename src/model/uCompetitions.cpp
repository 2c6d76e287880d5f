/*
 * Loads the competitions of a structure and championship, one item for each competition and event
 * pair, and tells whether each is a relay. loadExternalDataForLoading reads start dates and rounds
 * modes in bulk and has to run before loading(), which turns query rows into items and folds
 * further rows of a pair into its item. Rounds modes, groups and the relay test also depend on the
 * current championship or the connected user, so both have to be set before a load.
 */
#include "model/uCompetitions.h"

#include "core/aCommon.h"
#include "core/aCompetitions.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDebugLog.h"
#include "core/uKindRegistry.h"
#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"
#include "model/uInscriptionsLecture.h"

#include <algorithm>
#include <memory>

void TCompetition::assignedToRecord(rCompetition &destination) const
{
    // The destination keeps its own is_completelyPerformancesFilled: it is set aside before the
    // whole record is overwritten, then put back.
    const recCompletelyPerformanceFilled kept = destination.is_completelyPerformancesFilled;
    destination = data;
    destination.is_completelyPerformancesFilled = kept;
}

// ---------------------------------------------------------------- TCompetitions

std::unique_ptr<TCompetitions> TCompetitions::CreateWithParams(const QString &sStructureNumec, int nChampionnatId,
                                                               int nCompetitionId)
{
    return TBusinessClass::create<TCompetitions>([&](TCompetitions &l) {
        l.requestStructureNumec = sStructureNumec;
        l.requestChampionnatId = nChampionnatId;
        l.requestCompetitionId = nCompetitionId;
    });
}

std::unique_ptr<TCompetitions> TCompetitions::CreateForChampionnat()
{
    return CreateWithParams(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant,
                            EMPTY_INT_ID);
}

TCompetition *TCompetitions::getItem(int nCompetitionId, int nEpreuveId) const
{
    TCompetition *found = nullptr;
    for (int i = 0; i < list.count(); ++i)
        if (item(i)->data.identifiant == nCompetitionId && item(i)->data.epreuve.id == nEpreuveId)
            found = item(i);
    return found;
}

QString TCompetitions::getDescription(int nCompetitionId, int nEpreuveId) const
{
    if (const TCompetition *c = getItem(nCompetitionId, nEpreuveId))
        return c->data.libelle;
    // A pair that is not in the list is described by its identifiers: competition 12 with event 3
    // gives "12/3".
    return QString::number(nCompetitionId) + QLatin1Char('/') + QString::number(nEpreuveId);
}

TDateTime TCompetitions::getDateDebut(int nCompetitionId, int nEpreuveId) const
{
    const TCompetition *c = getItem(nCompetitionId, nEpreuveId);
    return c ? c->data.date_heure_debut : TDateTime();
}

void TCompetitions::setDateDebut(int nCompetitionId, int nEpreuveId, TDateTime dt)
{
    // The item changes only if it is loaded; the database write takes place either way, under the
    // structure the list was requested for.
    if (TCompetition *c = getItem(nCompetitionId, nEpreuveId))
        c->data.date_heure_debut = dt;
    setDateDebutBdd(requestStructureNumec, nCompetitionId, nEpreuveId, dt);
}

void TCompetitions::setDateDebutBdd(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, TDateTime dt)
{
    // The text form has to stay the one loading() parses with YYYYMMDDHHmmssToDatetime, which
    // reads an unparsable value as no date.
    setCompetitionParametre(sStructureNumec, nCompetitionId, nEpreuveId, COMP_PARAM_DATE_DEBUT,
                            DatetimeToYYYYMMDDHHmmss(dt));
}

QString TCompetitions::loadSql()
{
    return competitionsListSelect(requestStructureNumec, requestChampionnatId, requestCompetitionId).sql;
}

SqlParams TCompetitions::loadSqlParams()
{
    return competitionsListSelect(requestStructureNumec, requestChampionnatId, requestCompetitionId).params;
}

void TCompetitions::loadExternalDataForLoading()
{
    FDates = TCompetitionParametresIndex();
    FTours = TCompetitionParametresIndex();
    FGroupes.clear();
    // Dates come from the requested structure, rounds modes from the current championship's
    // structure. When the two are the same, one query fetches both keys; otherwise the rounds
    // modes need the second query below.
    const QString sCurrent = igCurrentChampionnat.data.structure.numec;
    const bool bSame = sCurrent == requestStructureNumec;
    const QStringList keys =
        bSame ? QStringList{COMP_PARAM_DATE_DEBUT, COMP_PARAM_NOMBRE_TOURS} : QStringList{COMP_PARAM_DATE_DEBUT};
    // Every row that is not a start date goes to FTours, which is right only while keys holds no
    // third name.
    for (const recCompetitionParametreRow &r : getCompetitionParametresRows(requestStructureNumec, EMPTY_INT_ID, keys))
        (r.cle == COMP_PARAM_DATE_DEBUT ? FDates : FTours).add(r);
    if (!bSame)
        FTours.add(getCompetitionParametresRows(sCurrent, EMPTY_INT_ID, {COMP_PARAM_NOMBRE_TOURS}));
}

void TCompetitions::destroyExternalDataForLoading()
{
    FDates = TCompetitionParametresIndex();
    FTours = TCompetitionParametresIndex();
    FGroupes.clear();
}

namespace {

// A sport whose kinds read no event groups (a race is run by competition) has none to show.
bool sportAvecGroupes(int nSportId)
{
    const std::vector<eChampionnatSports> kinds =
        kindsOfFamily(igUtilisateur.data.sport_identifiants.familyOf(nSportId));
    // any_of gives false for an empty list, so the separate empty test is what lets a sport with
    // no known kind show its groups.
    return kinds.empty() || std::any_of(kinds.begin(), kinds.end(), [](eChampionnatSports kind) {
               return sportLectureOuNeutre(kind).litGroupes();
           });
}

} // namespace

QString TCompetitions::groupesOf(int nSportId, int nEpreuveId)
{
    // FGroupes[nSportId] creates the entry even if no group comes back, so a sport without groups
    // is queried once per load, not once per row. Without database access nothing is stored and
    // the answer is an empty text.
    if (!FGroupes.contains(nSportId) && iAccessDB) {
        QHash<int, QString> &groupes = FGroupes[nSportId];
        for (const auto &[epreuve, nom] : getSportEpreuvesGroupes(nSportId)) {
            // Groups of one event are joined in the order received: "A" then "B" gives "A, B".
            QString &g = groupes[epreuve];
            g = g.isEmpty() ? nom : g + QStringLiteral(", ") + nom;
        }
    }
    return FGroupes.value(nSportId).value(nEpreuveId).left(250);
}

void TCompetitions::loading(const TBusinessDataset &row)
{
    const int nCompetition = fieldInt(row, QStringLiteral("FK_COMPETITIONS_ID"));
    const int nEpreuve = fieldInt(row, QStringLiteral("FK_EPREUVES_ID"));
    const QString sGenreCategorie = QString::number(fieldInt(row, QStringLiteral("FK_CATEGORIES_ID"))) +
                                    QLatin1Char('|') + QString::number(fieldInt(row, QStringLiteral("FK_GENRES_ID")));
    const QString sGenre = fieldStr(row, QStringLiteral("GENRE_LIB"), 20);

    // A later row of a known pair only adds its category and gender: after category 3 with gender
    // 1, then category 4 with gender 1, genre_categorie_ids is "3|1,4|1" and categories.nombre is
    // 2. The other figures, such as nb_inscrits, stay those of the first row and are not added up.
    for (int i = 0; i < list.count(); ++i) {
        rCompetition &d = item(i)->data;
        if (d.identifiant != nCompetition || d.epreuve.id != nEpreuve)
            continue;
        ++d.categories.nombre;
        d.genre_categorie_ids = (d.genre_categorie_ids + QLatin1Char(',') + sGenreCategorie).left(250);
        if (!d.genres_lib.contains(sGenre))
            d.genres_lib = (d.genres_lib + sGenre).left(20);
        return;
    }

    auto c = std::make_unique<TCompetition>();
    rCompetition &d = c->data;
    d.championnatIdentifiant = fieldInt(row, QStringLiteral("FK_CHAMPIONNATS_ID"));
    d.identifiant = nCompetition;
    d.libelle = fieldStr(row, QStringLiteral("NOM"), 250);
    d.sous_championnat.id = fieldInt(row, QStringLiteral("SSCHP_ID"));
    d.sous_championnat.libelle = fieldStr(row, QStringLiteral("SSCHP_NOM"), 50);
    d.epreuve.id = nEpreuve;
    d.epreuve.value = fieldStr(row, QStringLiteral("EP_NOM"), 255);
    const QString sDate = FDates.value(nCompetition, nEpreuve, COMP_PARAM_DATE_DEBUT);
    try {
        d.date_heure_debut = sDate.isEmpty() ? TDateTime() : YYYYMMDDHHmmssToDatetime(sDate);
    } catch (const std::exception &ex) {
        // a stored start that is no date and time reads as none
        logIgnoredError(QStringLiteral("TCompetitions.loading"),
                        QStringLiteral("date de début illisible, lue comme vide"), ex);
        d.date_heure_debut = TDateTime();
    }
    // A stored value comes first; without one, the default is worked out from the competition and
    // event names, which is why libelle and epreuve are filled in above.
    QString sTours = FTours.value(nCompetition, nEpreuve, COMP_PARAM_NOMBRE_TOURS);
    if (sTours.isEmpty()) {
        try {
            sTours = getCompetitionParametreDefaultWithNames(nCompetition, nEpreuve, d.libelle, d.epreuve.value,
                                                             COMP_PARAM_NOMBRE_TOURS);
        } catch (const std::exception &ex) {
            // an event the rules do not classify has no default rounds mode: heats only
            logIgnoredError(QStringLiteral("TCompetitions.loading"),
                            QStringLiteral("épreuve sans nombre de tours par défaut, séries seules"), ex);
            sTours.clear();
        }
    }
    // Empty or non-numeric text converts to 0, so an event without a default ends up with 0 here.
    d.nombre_tour = sTours.trimmed().toInt();
    d.categories.nombre = 1;
    d.nb_journees = fieldInt(row, QStringLiteral("NB_JOURNEES"));
    d.nb_inscrits = fieldInt(row, QStringLiteral("NB_INSCRITS"));
    d.nb_relais = fieldInt(row, QStringLiteral("NB_RELAIS"));
    d.genre_categorie_ids = sGenreCategorie;
    d.structure_numec = requestStructureNumec.left(50);
    const int nSport = fieldInt(row, QStringLiteral("FK_SPORTS_ID"));
    d.groupes = sportAvecGroupes(nSport) ? groupesOf(nSport, nEpreuve) : QString();
    d.genres_lib = sGenre;
    // Has to follow the assignment of groupes, which the relay test reads for sports with event
    // groups.
    d.is_relais = isCompetitionRelais(d.identifiant, d.libelle, d.groupes);
    list.add(std::move(c));
}

// ---------------------------------------------------------------- relays

bool isCompetitionRelais(int nCompetitionId, const QString &sCompetitionLib, const QString &sGroupes)
{
    Q_UNUSED(nCompetitionId);
    // without event groups, a relay competition says so in its label
    if (!sportLectureOuNeutre(igCurrentChampionnat.getChampionnatSport()).litGroupes())
        return sCompetitionLib.toUpper().contains(QLatin1String("RELAIS"));
    // Upper case makes the search ignore case, so a group named "Relais 4x50" counts as a relay.
    // An empty sGroupes gives false.
    return sGroupes.toUpper().contains(QLatin1String("RELAIS"));
}

#include "model/uCompetitions.h"

#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"

#include <memory>

void TCompetition::assignedToRecord(rCompetition &destination) const
{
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
    return QString::number(nCompetitionId) + QLatin1Char('/') + QString::number(nEpreuveId);
}

TDateTime TCompetitions::getDateDebut(int nCompetitionId, int nEpreuveId) const
{
    const TCompetition *c = getItem(nCompetitionId, nEpreuveId);
    return c ? c->data.date_heure_debut : TDateTime();
}

void TCompetitions::setDateDebut(int nCompetitionId, int nEpreuveId, TDateTime dt)
{
    if (TCompetition *c = getItem(nCompetitionId, nEpreuveId))
        c->data.date_heure_debut = dt;
    setDateDebutBdd(requestStructureNumec, nCompetitionId, nEpreuveId, dt);
}

void TCompetitions::setDateDebutBdd(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, TDateTime dt)
{
    setCompetitionParametre(sStructureNumec, nCompetitionId, nEpreuveId, COMP_PARAM_DATE_DEBUT,
                            DatetimeToYYYYMMDDHHmmss(dt));
}

QString TCompetitions::loadSql()
{
    // One row per (competition, event, sex-and-category pair). The
    // sub-championship is one per competition for the structure, so that a
    // competition shared by several does not repeat its pairs.
    QString sql = QStringLiteral(
        "SELECT cegt.fk_competitions_id, c.nom, c.date_heure_debut, c.fk_championnats_id, ch.fk_sports_id,"
        " cegt.fk_epreuves_id, ep.nom AS ep_nom, cegt.fk_genre_categories_id, gc.libelle, gc.fk_categories_id,"
        " gc.fk_genres_id, gr.libelle_court AS genre_lib,"
        " (SELECT COUNT(numero) FROM journees WHERE journees.fk_competitions_id = cegt.fk_competitions_id"
        "    AND journees.fk_epreuves_id = cegt.fk_epreuves_id AND journees.fk_structures_numec = ?) AS nb_journees,"
        " (SELECT COUNT(*) FROM inscriptions_journees ij WHERE ij.fk_competitions_id = cegt.fk_competitions_id"
        "    AND ij.fk_epreuves_id = cegt.fk_epreuves_id AND ij.fk_structures_numec = ? AND ij.flag_actif = 1) AS "
        "nb_inscrits,"
        " (SELECT COUNT(*) FROM relais r WHERE r.competition_id = cegt.fk_competitions_id"
        "    AND r.epreuve_id = cegt.fk_epreuves_id AND r.structure_numec = ?) AS nb_relais,"
        " sc.id AS sschp_id, sc.nom AS sschp_nom"
        " FROM competitions_epreuves_genre_cat cegt"
        " JOIN competitions c ON c.id = cegt.fk_competitions_id"
        " JOIN championnats ch ON ch.id = c.fk_championnats_id"
        " JOIN genre_categories gc ON gc.id = cegt.fk_genre_categories_id"
        " JOIN genres gr ON gr.id = gc.fk_genres_id"
        " JOIN epreuves ep ON ep.id = cegt.fk_epreuves_id"
        " LEFT OUTER JOIN sous_championnats sc ON sc.id = (SELECT MIN(scc.fk_sous_championnats_id)"
        "    FROM sous_championnats_competitions scc WHERE scc.fk_competitions_id = c.id AND scc.fk_structures_numec = "
        "?)");
    if (requestCompetitionId == EMPTY_INT_ID)
        sql +=
            QStringLiteral(" WHERE cegt.fk_competitions_id IN (SELECT fk_competitions_id FROM structures_competitions"
                           "   WHERE fk_structures_numec = ? AND fk_championnats_id = ? AND flag_actif = 1)");
    else
        sql += QStringLiteral(" WHERE cegt.fk_competitions_id = ?");
    sql += QStringLiteral(" ORDER BY c.nom ASC, ep.nom ASC");
    return sql;
}

SqlParams TCompetitions::loadSqlParams()
{
    const QVariant numec = SqlStr(requestStructureNumec);
    SqlParams params{numec, numec, numec, numec};
    if (requestCompetitionId == EMPTY_INT_ID)
        params << numec << SqlInt(requestChampionnatId);
    else
        params << SqlInt(requestCompetitionId);
    return params;
}

void TCompetitions::loadExternalDataForLoading()
{
    FDates = TCompetitionParametresIndex();
    FTours = TCompetitionParametresIndex();
    FGroupes.clear();
    const QString sCurrent = igCurrentChampionnat.data.structure.numec;
    const bool bSame = sCurrent == requestStructureNumec;
    const QStringList keys =
        bSame ? QStringList{COMP_PARAM_DATE_DEBUT, COMP_PARAM_NOMBRE_TOURS} : QStringList{COMP_PARAM_DATE_DEBUT};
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

QString TCompetitions::groupesOf(int nSportId, int nEpreuveId)
{
    if (!FGroupes.contains(nSportId) && iAccessDB) {
        QHash<int, QString> &groupes = FGroupes[nSportId];
        auto ds = iAccessDB->getQueryDataset(
            QStringLiteral("SELECT SEG.FK_EPREUVES_ID, G.NOM FROM SPORTS_EPREUVES_GROUPES SEG"
                           " JOIN GROUPES G ON G.ID = SEG.FK_GROUPES_ID"
                           " WHERE SEG.FK_SPORTS_ID = ?"),
            {SqlInt(nSportId)});
        for (ds->first(); !ds->eof(); ds->next()) {
            QString &g = groupes[ds->value(0).toInt()];
            g = g.isEmpty() ? ds->value(1).toString() : g + QStringLiteral(", ") + ds->value(1).toString();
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
    } catch (...) {
        // a stored start that is no date and time reads as none
        d.date_heure_debut = TDateTime();
    }
    QString sTours = FTours.value(nCompetition, nEpreuve, COMP_PARAM_NOMBRE_TOURS);
    if (sTours.isEmpty()) {
        try {
            sTours = getCompetitionParametreDefaultWithNames(nCompetition, nEpreuve, d.libelle, d.epreuve.value,
                                                             COMP_PARAM_NOMBRE_TOURS);
        } catch (...) {
            // an event the rules do not classify has no default rounds mode: heats only
            sTours.clear();
        }
    }
    d.nombre_tour = sTours.trimmed().toInt();
    d.categories.nombre = 1;
    d.nb_journees = fieldInt(row, QStringLiteral("NB_JOURNEES"));
    d.nb_inscrits = fieldInt(row, QStringLiteral("NB_INSCRITS"));
    d.nb_relais = fieldInt(row, QStringLiteral("NB_RELAIS"));
    d.genre_categorie_ids = sGenreCategorie;
    d.structure_numec = requestStructureNumec.left(50);
    const int nSport = fieldInt(row, QStringLiteral("FK_SPORTS_ID"));
    d.groupes = nSport == igUtilisateur.data.sport_identifiants.cross ? QString() : groupesOf(nSport, nEpreuve);
    d.genres_lib = sGenre;
    d.is_relais = isCompetitionRelais(d.identifiant, d.libelle, d.groupes);
    list.add(std::move(c));
}

// ---------------------------------------------------------------- relays

bool isCompetitionRelais(int nCompetitionId, const QString &sCompetitionLib, const QString &sGroupes)
{
    Q_UNUSED(nCompetitionId);
    if (igCurrentChampionnat.isCross())
        return sCompetitionLib.toUpper().contains(QLatin1String("RELAIS"));
    return sGroupes.toUpper().contains(QLatin1String("RELAIS"));
}

bool isCompetitionRelaisCrossInclusif(const QString &sCompetitionLib)
{
    return sCompetitionLib.toUpper().contains(QLatin1String("INCLUSIF"));
}

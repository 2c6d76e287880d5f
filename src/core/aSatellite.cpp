/*
 * Reads out of the database what a satellite exchange needs (championship parameters, results,
 * local entries, activation states) and writes the same kinds of data back. The readers query
 * connectedDB() and either return a list or hand rows one by one to a callback. The writers run
 * inside a TSqlBatch owned by the caller, mostly as Firebird upserts, so repeating a call with the
 * same key updates its row. Ids flow from one writer to the next: the licence id goes into the
 * entry, then the entry, team and relay ids go into the entry's day row, so they must be called in
 * that order.
 */
#include "core/aSatellite.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aInscriptions.h"
#include "core/uConstantes.h"

namespace {

// Meant to be placed inside an "IN (...)". It brings its own placeholder, so the championship id
// must be bound at the position where this text falls in the whole statement: after the structure
// in readSatelliteResultats, alone in getSatelliteInscriptionsLocales.
const QString kCompetitionsDuChampionnat = QStringLiteral("SELECT ID FROM COMPETITIONS WHERE FK_CHAMPIONNATS_ID = ?");

// The five columns that identify one entry on one day. The order of the placeholders is the order
// of inscriptionJourneeKey, so the two change together. The leading space lets it be appended
// directly to a statement.
const QString kWhereInscriptionJournee = QStringLiteral(" WHERE FK_INSCRIPTIONS_ID = ? AND FK_JOURNEES_NUMERO = ?"
                                                        " AND FK_STRUCTURES_NUMEC = ? AND FK_COMPETITIONS_ID = ?"
                                                        " AND FK_EPREUVES_ID = ?");

// Binds the values of kWhereInscriptionJournee. The INSERT of satelliteInscriptionJournee also
// uses them for its first five columns, so a new order here has to be carried into that column
// list as well.
SqlParams inscriptionJourneeKey(const QString &sStructureNumec, int nInscriptionId, int nJourneeNumero,
                                int nCompetitionId, int nEpreuveId)
{
    return {SqlInt(nInscriptionId), SqlInt(nJourneeNumero), SqlStr(sStructureNumec), SqlInt(nCompetitionId),
            SqlInt(nEpreuveId)};
}

// NULL becomes 0, so a reader of these records sees an absent team, relay or sub-championship as
// 0. positiveOrNull does the reverse on the way in.
int intOf(const QVariant &v)
{
    return v.isNull() ? 0 : v.toInt();
}

// 0 and negative numbers both mean "no link": 12 is bound as 12, 0 and -9999 as NULL. The NULL is
// what lets the COALESCE of satelliteInscriptionJournee keep the stored link.
QVariant positiveOrNull(int n)
{
    return n > 0 ? QVariant(n) : QVariant();
}

} // namespace

// Pairs of key and value, sorted by key so that the same parameters come out in the same order. A
// parameter without a value is left out, so a receiver cannot tell it from one that does not
// exist.
QVector<QPair<QString, QString>> getChampionnatParametresNonVides(const QString &sStructureNumec, int nChampionnatId)
{
    QVector<QPair<QString, QString>> rows;
    const auto ds = connectedDB().getQueryDataset(
        QStringLiteral("SELECT CLE, VALEUR FROM CHAMPIONNATS_PARAMETRES WHERE STRUCTURES_NUMEC = ?"
                       " AND CHAMPIONNATS_ID = ? AND VALEUR IS NOT NULL AND VALEUR <> '' ORDER BY CLE"),
        {SqlStr(sStructureNumec), SqlInt(nChampionnatId)});
    for (const QVariantList r : ds->rows())
        rows.append({r.at(0).toString(), r.at(1).toString()});
    return rows;
}

// Calls row once per stored result of the structure in the championship's competitions. The
// structure is compared exactly, so championship-level values, kept under
// resultatStructureChampionnat(...), do not come out for a plain structure numec. The LEFT JOIN
// keeps a result whose student is not in ELEVES, with empty names. Rows of one student follow each
// other, but their order within the student is not fixed.
void readSatelliteResultats(const QString &sStructureNumec, int nChampionnatId,
                            const std::function<void(const recSatelliteResultat &)> &row)
{
    auto q = connectedDB().getQueryResult(
        QStringLiteral("SELECT R.NUMEC_ELEVE, R.STRUCTURE_NUMEC, R.COMPETITION_ID, R.EPREUVE_ID, R.TYPE_RESULTAT,"
                       " R.VALEUR_RESULTAT, E.NOM, E.PRENOM FROM RESULTATS R"
                       " LEFT JOIN ELEVES E ON E.NUMEC_ELEVE = R.NUMEC_ELEVE"
                       " WHERE R.STRUCTURE_NUMEC = ? AND R.COMPETITION_ID IS NOT NULL AND R.EPREUVE_ID IS NOT NULL"
                       " AND R.TYPE_RESULTAT IS NOT NULL AND R.COMPETITION_ID IN (") +
            kCompetitionsDuChampionnat + QStringLiteral(") ORDER BY R.NUMEC_ELEVE"),
        true, {SqlStr(sStructureNumec), SqlInt(nChampionnatId)});
    // One record serves the whole loop and is overwritten at each row: a callback that keeps data
    // must copy the record, not hold its address.
    recSatelliteResultat r;
    while (!q->eof()) {
        r.numec_eleve = q->value(0).toString();
        r.structure_numec = q->value(1).toString();
        r.competition_id = intOf(q->value(2));
        r.epreuve_id = intOf(q->value(3));
        r.type_resultat = intOf(q->value(4));
        r.valeur = q->value(5).toString();
        r.nom = q->value(6).toString();
        r.prenom = q->value(7).toString();
        row(r);
        q->next();
    }
}

// A lighter form of readSatelliteResultats: no names and no sorting, so the callback must not
// count on a student's rows being together. Rows with a NULL event or code are not filtered out
// here; they arrive with 0.
void readSatelliteValeurs(const QString &sStructureNumec, int nChampionnatId,
                          const std::function<void(const QString &sNumecEleve, int nCompetitionId, int nEpreuveId,
                                                   int nTypeResultat, const QString &sValeur)> &row)
{
    auto q = connectedDB().getQueryResult(
        // joined rather than "IN (...)": the competitions are read once, not for each row
        QStringLiteral("SELECT R.NUMEC_ELEVE, R.COMPETITION_ID, R.EPREUVE_ID, R.TYPE_RESULTAT, R.VALEUR_RESULTAT"
                       " FROM RESULTATS R JOIN COMPETITIONS C ON C.ID = R.COMPETITION_ID"
                       " WHERE R.STRUCTURE_NUMEC = ? AND C.FK_CHAMPIONNATS_ID = ?"),
        true, {SqlStr(sStructureNumec), SqlInt(nChampionnatId)});
    while (!q->eof()) {
        row(q->value(0).toString(), intOf(q->value(1)), intOf(q->value(2)), intOf(q->value(3)), q->value(4).toString());
        q->next();
    }
}

// The entries flagged FLAG_LOCAL = 1 in the championship's competitions, one record per entry and
// day, for whichever structure holds them. The inner joins drop an entry that has no licence or no
// student; the left joins keep one without team or relay, whose fields are then 0 or empty.
// FLAG_ACTIF is not tested, so deactivated local entries are listed too.
QVector<recSatelliteInscriptionLocale> getSatelliteInscriptionsLocales(int nChampionnatId)
{
    QVector<recSatelliteInscriptionLocale> rows;
    const auto ds = connectedDB().getQueryDataset(
        QStringLiteral("SELECT E.NUMEC_ELEVE, E.TESSOR_ELEVE_NUMEC, E.NOM, E.PRENOM, E.DATE_NAISSANCE, E.FK_GENRES_ID,"
                       " E.FK_ETABLISSEMENTS_NUMEC, E.FK_ASSOCIATIONS_NUMEC, L.TESSOR_LICENCE_ID, L.NUMERO,"
                       " I.TESSOR_INSCRIPTION_ID, IJ.FK_STRUCTURES_NUMEC, IJ.FK_COMPETITIONS_ID, IJ.FK_JOURNEES_NUMERO,"
                       " IJ.FK_EPREUVES_ID, IJ.FK_EQUIPES_ID, EQ.TESSOR_EQUIPE_ID, EQ.NOM, EQ.FLAG_BONUS,"
                       " EQ.FK_SOUS_CHAMPIONNATS_ID, IJ.FK_RELAIS_ID, R.TESSOR_RELAIS_ID, R.NOM, IJ.RELAIS_POSITION,"
                       " IJ.FK_SOUS_CHAMPIONNATS_ID"
                       " FROM INSCRIPTIONS_JOURNEES IJ"
                       " JOIN INSCRIPTIONS I ON I.ID = IJ.FK_INSCRIPTIONS_ID"
                       " JOIN ELEVES E ON E.FK_LICENCES_ID = I.FK_LICENCES_ID"
                       " JOIN LICENCES L ON L.ID = I.FK_LICENCES_ID"
                       " LEFT JOIN EQUIPES EQ ON EQ.ID = IJ.FK_EQUIPES_ID"
                       " LEFT JOIN RELAIS R ON R.ID = IJ.FK_RELAIS_ID"
                       " WHERE IJ.FLAG_LOCAL = 1 AND IJ.FK_COMPETITIONS_ID IN (") +
            kCompetitionsDuChampionnat +
            QStringLiteral(") ORDER BY E.NUMEC_ELEVE, IJ.FK_COMPETITIONS_ID, IJ.FK_EPREUVES_ID, IJ.FK_JOURNEES_NUMERO"),
        {SqlInt(nChampionnatId)});
    // Fields are read by position in the SELECT: a column added in the middle shifts all the
    // indexes after it, so add new ones at the end. Two sub-championships are read, the team's
    // (19) and the entry's own (24), which can differ.
    for (const QVariantList v : ds->rows()) {
        recSatelliteInscriptionLocale r;
        r.numec_eleve = v.at(0).toString();
        r.tessor_eleve_numec = v.at(1).toString();
        r.nom = v.at(2).toString();
        r.prenom = v.at(3).toString();
        // A missing birth date gives a default TDateTime instead of one built from an invalid
        // date.
        r.date_naissance = v.at(4).isNull() ? TDateTime() : TDateTime::fromDate(v.at(4).toDate());
        r.genre_id = intOf(v.at(5));
        r.etablissement_numec = v.at(6).toString();
        r.association_numec = v.at(7).toString();
        r.licence_tessor_id = intOf(v.at(8));
        r.licence_numero = v.at(9).toString();
        r.inscription_tessor_id = intOf(v.at(10));
        r.structure_numec = v.at(11).toString();
        r.competition_id = intOf(v.at(12));
        r.journee_numero = intOf(v.at(13));
        r.epreuve_id = intOf(v.at(14));
        r.equipe_id = intOf(v.at(15));
        r.equipe_tessor_id = intOf(v.at(16));
        r.equipe_nom = v.at(17).toString();
        r.equipe_bonus = intOf(v.at(18));
        r.equipe_sous_championnat_id = intOf(v.at(19));
        r.relais_id = intOf(v.at(20));
        r.relais_tessor_id = intOf(v.at(21));
        r.relais_nom = v.at(22).toString();
        r.relais_position = intOf(v.at(23));
        r.sous_championnat_id = intOf(v.at(24));
        rows.append(r);
    }
    return rows;
}

// Lists the rows whose activation was changed (FLAG_ACTIF_UPDATED = 1) with their present
// FLAG_ACTIF, so an entry that was activated again is listed as well as a deactivated one. The
// filter is the structure alone: rows of all its championships come out. Reading does not reset
// the flag, so a second call gives the same rows.
QVector<recSatelliteDesactivation> getSatelliteDesactivations(const QString &sStructureNumec)
{
    QVector<recSatelliteDesactivation> rows;
    const auto ds = connectedDB().getQueryDataset(
        QStringLiteral("SELECT FK_STRUCTURES_NUMEC, FK_INSCRIPTIONS_ID, FK_COMPETITIONS_ID, FK_JOURNEES_NUMERO,"
                       " FK_EPREUVES_ID, FLAG_ACTIF FROM INSCRIPTIONS_JOURNEES"
                       " WHERE FK_STRUCTURES_NUMEC = ? AND FLAG_ACTIF_UPDATED = 1"
                       " ORDER BY FK_INSCRIPTIONS_ID, FK_COMPETITIONS_ID, FK_EPREUVES_ID, FK_JOURNEES_NUMERO"),
        {SqlStr(sStructureNumec)});
    for (const QVariantList v : ds->rows())
        rows.append(
            {v.at(0).toString(), intOf(v.at(1)), intOf(v.at(2)), intOf(v.at(3)), intOf(v.at(4)), intOf(v.at(5))});
    return rows;
}

// Firebird's MATCHING treats NULL as equal to NULL, which is why a round's own row is found again
// when SERIE is NULL. With bWithSerie false, row.serie is ignored. For a round with its own row
// and heats 1 and 2, three rows exist: false rewrites the first, true with serie 2 rewrites only
// the last.
void satelliteProgramme(TSqlBatch &batch, const QString &sStructureNumec, int nChampionnatId,
                        const recProgrammePrevisionnelRow &row, bool bWithSerie)
{
    // a round's own row is the one without heat: matched so, it leaves the heats' rows alone
    batch.exec(QStringLiteral("UPDATE OR INSERT INTO PROGRAMMES_PREVISIONNELS (STRUCTURE_NUMEC, CHAMPIONNAT_ID,"
                              " COMPETITION_ID, EPREUVE_ID, JOURNEE_NUMERO, TOUR, DATE_HEURE_DEBUT, RANG, COMMENTAIRE,"
                              " SERIE, JURY) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) MATCHING (STRUCTURE_NUMEC,"
                              " CHAMPIONNAT_ID, COMPETITION_ID, EPREUVE_ID, JOURNEE_NUMERO, TOUR, SERIE)"),
               {SqlStr(sStructureNumec), SqlInt(nChampionnatId), SqlInt(row.competition_id), SqlInt(row.epreuve_id),
                SqlInt(row.journee_numero), SqlInt(row.tour), SqlStr(row.date_heure_debut), SqlInt(row.rang),
                row.commentaire, bWithSerie ? SqlInt(row.serie) : QVariant(), row.jury});
}

// The structure and championship come from the record itself, not from arguments as in
// satelliteProgramme. The moment's ID is the key within them, so a moment sent again with another
// rank or time moves the existing row instead of adding one.
void satelliteMoment(TSqlBatch &batch, const recProgramePrevisionnelMoment &m)
{
    batch.exec(QStringLiteral("UPDATE OR INSERT INTO PPREVISIONNELS_MOMENTS (STRUCTURE_NUMEC, CHAMPIONNAT_ID, ID, RANG,"
                              " ORDRE, DATE_HEURE_DEBUT, DESCRIPTION, DETAIL) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"
                              " MATCHING (STRUCTURE_NUMEC, CHAMPIONNAT_ID, ID)"),
               {SqlStr(m.structureNumec), SqlInt(m.championnatId), SqlStr(m.id), SqlInt(m.rang), SqlInt(m.ordre),
                SqlStr(m.date_heure_debut), m.description, m.detail});
}

// One value per key and heat. The numeric parts of the key go through SqlIntOrNull and may be
// NULL; since MATCHING takes two NULLs as equal, a parameter set at a wider level is updated on
// the next write, not duplicated.
void satelliteTourSerie(TSqlBatch &batch, const QString &sStructureNumec, int nChampionnatId, int nCompetitionId,
                        int nEpreuveId, int nJourneeNumero, int nTour, int nSerie, const QString &sCle,
                        const QString &sValeur)
{
    batch.exec(QStringLiteral("UPDATE OR INSERT INTO TOURS_SERIES_PARAMETRES (STRUCTURES_NUMEC, CHAMPIONNAT_ID,"
                              " COMPETITIONS_ID, EPREUVES_ID, JOURNEE_NUMERO, TOUR, SERIE_NUMERO, CLE, VALEUR)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) MATCHING (STRUCTURES_NUMEC, CHAMPIONNAT_ID,"
                              " COMPETITIONS_ID, EPREUVES_ID, JOURNEE_NUMERO, TOUR, SERIE_NUMERO, CLE)"),
               {SqlStr(sStructureNumec), SqlIntOrNull(nChampionnatId), SqlIntOrNull(nCompetitionId),
                SqlIntOrNull(nEpreuveId), SqlIntOrNull(nJourneeNumero), SqlIntOrNull(nTour), SqlIntOrNull(nSerie),
                SqlStr(sCle), sValeur});
}

// The event is part of the key, so a value for the whole competition (event NULL) and a value for
// one event live side by side under the same CLE, and writing one leaves the other alone.
void setCompetitionParametre(TSqlBatch &batch, const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                             const QString &sCle, const QString &sValeur)
{
    batch.exec(
        QStringLiteral("UPDATE OR INSERT INTO COMPETITIONS_PARAMETRES (STRUCTURES_NUMEC, COMPETITIONS_ID, CLE,"
                       " VALEUR, EPREUVES_ID) VALUES (?, ?, ?, ?, ?)"
                       " MATCHING (STRUCTURES_NUMEC, COMPETITIONS_ID, CLE, EPREUVES_ID)"),
        {SqlStr(sStructureNumec), SqlInt(nCompetitionId), SqlStr(sCle), SqlStr(sValeur), SqlIntOrNull(nEpreuveId)});
}

// Changes an existing day row only; when the key matches nothing, nothing is written. Deactivating
// also detaches the entry from its team, relay and sub-championship. Activating again does not
// bring those links back: satelliteInscriptionJournee has to set them.
void satelliteActivation(TSqlBatch &batch, const QString &sStructureNumec, int nInscriptionId, int nJourneeNumero,
                         int nCompetitionId, int nEpreuveId, int nFlagActif)
{
    QString sql = QStringLiteral("UPDATE INSCRIPTIONS_JOURNEES SET FLAG_ACTIF = ?");
    if (nFlagActif == INSCRIPTION_ETAT_DESACTIVE)
        sql += QStringLiteral(", FK_EQUIPES_ID = NULL, FK_RELAIS_ID = NULL, FK_SOUS_CHAMPIONNATS_ID = NULL");
    // The flag is bound first because its placeholder, in the SET part, comes before those of the
    // WHERE. The links are cleared with literal NULLs, which add no parameter.
    batch.exec(sql + kWhereInscriptionJournee,
               SqlParams{SqlInt(nFlagActif)} +
                   inscriptionJourneeKey(sStructureNumec, nInscriptionId, nJourneeNumero, nCompetitionId, nEpreuveId));
}

// Returns the local ID of the licence, which satelliteInscription needs. A positive Tessor id
// identifies the licence, and its number is then updated; without one, the number itself is the
// key.
int satelliteLicence(TSqlBatch &batch, int nTessorLicenceId, const QString &sNumero)
{
    QVariant id;
    if (nTessorLicenceId > 0) {
        batch.exec(QStringLiteral("UPDATE OR INSERT INTO LICENCES (NUMERO, TESSOR_LICENCE_ID) VALUES (?, ?)"
                                  " MATCHING (TESSOR_LICENCE_ID)"),
                   {SqlStr(sNumero), SqlInt(nTessorLicenceId)});
        // The upsert returns no ID, so the row is looked up again by the same key in the same
        // batch. MAX gives a single answer if several rows share the key, and NULL if there is
        // none.
        id = batch.value(QStringLiteral("SELECT MAX(ID) FROM LICENCES WHERE TESSOR_LICENCE_ID = ?"),
                         {SqlInt(nTessorLicenceId)});
    } else {
        batch.exec(QStringLiteral("UPDATE OR INSERT INTO LICENCES (NUMERO, TESSOR_LICENCE_ID) VALUES (?, NULL)"
                                  " MATCHING (NUMERO)"),
                   {SqlStr(sNumero)});
        id = batch.value(QStringLiteral("SELECT MAX(ID) FROM LICENCES WHERE NUMERO = ?"), {SqlStr(sNumero)});
    }
    return id.isNull() ? EMPTY_INT_ID : id.toInt();
}

// All three columns are in the key, so the statement only makes sure the link exists. It does not
// replace an earlier category: a student given category 2 and then 3 in the same sport holds both
// rows.
void satelliteEleveCategorie(TSqlBatch &batch, const QString &sEleveNumec, int nCategorieId, int nSportId)
{
    batch.exec(QStringLiteral("UPDATE OR INSERT INTO ELEVES_CATEGORIES_SPORTS (FK_ELEVES_NUMEC, FK_CATEGORIES_ID,"
                              " FK_SPORTS_ID) VALUES (?, ?, ?) MATCHING (FK_ELEVES_NUMEC, FK_CATEGORIES_ID,"
                              " FK_SPORTS_ID)"),
               {SqlStr(sEleveNumec), SqlIntOrNull(nCategorieId), SqlIntOrNull(nSportId)});
}

// nLicenceId is the local ID returned by satelliteLicence, not the Tessor one; it is not checked
// here, so the caller must rule out EMPTY_INT_ID first. With a positive Tessor id the entry is
// found by it and attached to that licence; otherwise the licence is the key, and repeated calls
// for one licence lead to the same entry.
int satelliteInscription(TSqlBatch &batch, int nTessorInscriptionId, int nLicenceId)
{
    QVariant id;
    if (nTessorInscriptionId > 0) {
        batch.exec(QStringLiteral("UPDATE OR INSERT INTO INSCRIPTIONS (FK_LICENCES_ID, TESSOR_INSCRIPTION_ID)"
                                  " VALUES (?, ?) MATCHING (TESSOR_INSCRIPTION_ID)"),
                   {SqlInt(nLicenceId), SqlInt(nTessorInscriptionId)});
        id = batch.value(QStringLiteral("SELECT MAX(ID) FROM INSCRIPTIONS WHERE TESSOR_INSCRIPTION_ID = ?"),
                         {SqlInt(nTessorInscriptionId)});
    } else {
        batch.exec(QStringLiteral("UPDATE OR INSERT INTO INSCRIPTIONS (FK_LICENCES_ID, TESSOR_INSCRIPTION_ID)"
                                  " VALUES (?, NULL) MATCHING (FK_LICENCES_ID)"),
                   {SqlInt(nLicenceId)});
        id = batch.value(QStringLiteral("SELECT MAX(ID) FROM INSCRIPTIONS WHERE FK_LICENCES_ID = ?"),
                         {SqlInt(nLicenceId)});
    }
    return id.isNull() ? EMPTY_INT_ID : id.toInt();
}

// A team is identified by its Tessor id within one structure and championship; its name and bonus
// are updated. There is no other key to fall back on, unlike for licences: two teams both given 0
// would end up as one row, so the caller must supply a distinct id for each.
int satelliteEquipe(TSqlBatch &batch, int nTessorEquipeId, const QString &sNom, const QString &sStructureNumec,
                    int nChampionnatId, int nBonus)
{
    batch.exec(QStringLiteral("UPDATE OR INSERT INTO EQUIPES (NOM, TESSOR_EQUIPE_ID, STRUCTURE_NUMEC, CHAMPIONNAT_ID,"
                              " FLAG_BONUS) VALUES (?, ?, ?, ?, ?)"
                              " MATCHING (TESSOR_EQUIPE_ID, STRUCTURE_NUMEC, CHAMPIONNAT_ID)"),
               {SqlStr(sqlStoredText(sNom)), SqlInt(nTessorEquipeId), SqlStr(sStructureNumec), SqlInt(nChampionnatId),
                SqlInt(nBonus)});
    // MIN picks the lowest ID when several rows share the key, so the answer stays the same if
    // others are added later.
    const QVariant id =
        batch.value(QStringLiteral("SELECT MIN(ID) FROM EQUIPES WHERE TESSOR_EQUIPE_ID = ? AND STRUCTURE_NUMEC = ?"
                                   " AND CHAMPIONNAT_ID = ?"),
                    {SqlInt(nTessorEquipeId), SqlStr(sStructureNumec), SqlInt(nChampionnatId)});
    return id.isNull() ? EMPTY_INT_ID : id.toInt();
}

// nEquipeId is the local ID returned by satelliteEquipe, whose upsert does not touch this column.
// A NULL here clears the team's sub-championship, and an unknown ID changes nothing.
void satelliteEquipeSousChampionnat(TSqlBatch &batch, int nEquipeId, int nSousChampionnatId)
{
    batch.exec(QStringLiteral("UPDATE EQUIPES SET FK_SOUS_CHAMPIONNATS_ID = ? WHERE ID = ?"),
               {SqlIntOrNull(nSousChampionnatId), SqlInt(nEquipeId)});
}

// The competition and event belong to the key, so Tessor relay 7 entered in events 3 and 4 gives
// two rows with two local IDs. Use the ID returned for the event being written.
int satelliteRelais(TSqlBatch &batch, int nTessorRelaisId, const QString &sNom, const QString &sStructureNumec,
                    int nChampionnatId, int nCompetitionId, int nEpreuveId)
{
    batch.exec(QStringLiteral("UPDATE OR INSERT INTO RELAIS (NOM, TESSOR_RELAIS_ID, STRUCTURE_NUMEC, CHAMPIONNAT_ID,"
                              " COMPETITION_ID, EPREUVE_ID) VALUES (?, ?, ?, ?, ?, ?) MATCHING (TESSOR_RELAIS_ID,"
                              " STRUCTURE_NUMEC, CHAMPIONNAT_ID, COMPETITION_ID, EPREUVE_ID)"),
               {SqlStr(sqlStoredText(sNom)), SqlInt(nTessorRelaisId), SqlStr(sStructureNumec), SqlInt(nChampionnatId),
                SqlIntOrNull(nCompetitionId), SqlIntOrNull(nEpreuveId)});
    // Competition and event may have been stored as NULL. "= ?" would never find such a row and
    // the answer would be EMPTY_INT_ID, so the lookup compares with IS NOT DISTINCT FROM, as
    // MATCHING does.
    const QVariant id =
        batch.value(QStringLiteral("SELECT MIN(ID) FROM RELAIS WHERE TESSOR_RELAIS_ID = ? AND STRUCTURE_NUMEC = ?"
                                   " AND CHAMPIONNAT_ID = ? AND COMPETITION_ID IS NOT DISTINCT FROM ?"
                                   " AND EPREUVE_ID IS NOT DISTINCT FROM ?"),
                    {SqlInt(nTessorRelaisId), SqlStr(sStructureNumec), SqlInt(nChampionnatId),
                     SqlIntOrNull(nCompetitionId), SqlIntOrNull(nEpreuveId)});
    return id.isNull() ? EMPTY_INT_ID : id.toInt();
}

// Writes one entry's day with its links, using the local IDs returned by satelliteInscription,
// satelliteEquipe and satelliteRelais. Both branches set FLAG_LOCAL and FLAG_ACTIF to 1, so the
// row is then listed by getSatelliteInscriptionsLocales and a deactivated entry becomes active
// again. An UPDATE OR INSERT would not do, because an existing row must keep the links that are
// not given.
void satelliteInscriptionJournee(TSqlBatch &batch, const QString &sStructureNumec, int nInscriptionId,
                                 int nJourneeNumero, int nCompetitionId, int nEpreuveId, int nEquipeId, int nRelaisId,
                                 int nRelaisPosition, int nSousChampionnatId)
{
    const SqlParams key =
        inscriptionJourneeKey(sStructureNumec, nInscriptionId, nJourneeNumero, nCompetitionId, nEpreuveId);
    const bool exists =
        !batch
             .value(QStringLiteral("SELECT FIRST 1 FLAG_LOCAL FROM INSCRIPTIONS_JOURNEES") + kWhereInscriptionJournee,
                    key)
             .isNull();
    // The order is that of the four link columns in both statements below. On an update, a stored
    // team 12 without relay, given team 0 and relay 5, ends with team 12 and relay 5. A link
    // therefore cannot be removed through this method; satelliteActivation does that when it
    // deactivates.
    const SqlParams links{positiveOrNull(nEquipeId), positiveOrNull(nRelaisId), positiveOrNull(nRelaisPosition),
                          positiveOrNull(nSousChampionnatId)};
    // The INSERT binds the key before the links, following its column list; the UPDATE binds the
    // links first, since its SET comes before the WHERE.
    if (!exists) {
        batch.exec(
            QStringLiteral("INSERT INTO INSCRIPTIONS_JOURNEES (FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO,"
                           " FK_STRUCTURES_NUMEC, FK_COMPETITIONS_ID, FK_EPREUVES_ID, FK_EQUIPES_ID, FK_RELAIS_ID,"
                           " RELAIS_POSITION, FK_SOUS_CHAMPIONNATS_ID, FLAG_LOCAL, FLAG_ACTIF)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 1)"),
            key + links);
        return;
    }
    // a link the file does not give stays as it is here
    batch.exec(QStringLiteral(
                   "UPDATE INSCRIPTIONS_JOURNEES SET FK_EQUIPES_ID = COALESCE(CAST(? AS INTEGER), FK_EQUIPES_ID),"
                   " FK_RELAIS_ID = COALESCE(CAST(? AS INTEGER), FK_RELAIS_ID), RELAIS_POSITION = COALESCE(CAST(? AS "
                   "INTEGER), RELAIS_POSITION),"
                   " FK_SOUS_CHAMPIONNATS_ID = COALESCE(CAST(? AS INTEGER), FK_SOUS_CHAMPIONNATS_ID), FLAG_LOCAL = 1,"
                   " FLAG_ACTIF = 1") +
                   kWhereInscriptionJournee,
               links + key);
}

/*
 * Describes the local database as data and turns that description into Firebird statements.
 * build() lists the tables once, schemaTables() keeps the list for the whole run, and the other
 * functions read it: schemaDdl() writes the statements that create everything, and the isSchema
 * functions tell whether a name belongs to the schema. A table, column or index added in build()
 * therefore reaches both the created database and the name checks. The list order counts, since it
 * sets the order of the statements and the numbers in the index names.
 */
#include "core/uSchema.h"

using namespace Qt::StringLiterals;

namespace {

// build() reads these constants when schemaTables() is first called, so that call must not come
// from the static initialiser of another source file, which could run before they are set.
const QString NUMEC = QStringLiteral("VARCHAR(100)");
const QString TEXTE = QStringLiteral("VARCHAR(255)");
// A value stored in a column of this type is limited to 1000 characters.
const QString VALEUR = QStringLiteral("VARCHAR(1000)");
const QString INT = QStringLiteral("INTEGER");
const QString DATE_T = QStringLiteral("DATE");
const QString TS = QStringLiteral("TIMESTAMP");

// A column accepts NULL unless the third argument says otherwise.
TSchemaColumn c(const char *n, const QString &t, bool notNull = false)
{
    return TSchemaColumn{QString::fromLatin1(n), t, notNull};
}
// This only adds NOT NULL. Uniqueness comes from the primary key or unique index lists of the
// table, so a column made with k() and named in neither may hold repeated values.
TSchemaColumn k(const char *n, const QString &t) // key column
{
    return TSchemaColumn{QString::fromLatin1(n), t, true};
}

// Each entry gives, in order, the table name, its columns, the primary key columns, the unique
// indexes, the plain indexes and the generator. An index is itself a list of columns, hence the
// double braces around even a single one.
QVector<TSchemaTable> build()
{
    QVector<TSchemaTable> t;
    // Settings and log
    t.append({u"APPLICATION"_s, {k("CLE", TEXTE), c("VALEUR", VALEUR)}, {u"CLE"_s}, {}, {}, {}});
    t.append({u"PARAMETRES"_s, {k("CLE", TEXTE), c("VALEUR", VALEUR)}, {u"CLE"_s}, {}, {}, {}});
    // An insert that leaves ID null gets its number from GEN_LOGS, through the trigger written by
    // schemaDdl().
    t.append(
        {u"LOGS"_s, {k("ID", INT), c("DATE_HEURE", TS), c("DESCRIPTION", TEXTE)}, {u"ID"_s}, {}, {}, u"GEN_LOGS"_s});
    // With no key and no unique index, the same user and version can be stored more than once; the
    // index only speeds up the search by user, then version.
    t.append({u"CGU_UTILISATEURS"_s,
              {c("VERSION_CGU", TEXTE), c("UTILISATEUR", TEXTE), c("DATE_HEURE_ACCEPTATION", TS)},
              {},
              {},
              {{u"UTILISATEUR"_s, u"VERSION_CGU"_s}},
              {}});
    // Reference tables
    for (const QString &n : {u"SPORTS"_s, u"MODE_SPORTS"_s, u"TYPE_SPORTS"_s, u"NIVEAUX"_s})
        t.append({n, {k("ID", INT), c("LIBELLE", TEXTE)}, {u"ID"_s}, {}, {}, {}});
    t.append({u"GENRES"_s, {k("ID", INT), c("LIBELLE", TEXTE), c("LIBELLE_COURT", TEXTE)}, {u"ID"_s}, {}, {}, {}});
    t.append({u"CATEGORIES"_s, {k("ID", INT), c("LIBELLE", TEXTE), c("LIBELLE_LONG", TEXTE)}, {u"ID"_s}, {}, {}, {}});
    // The FK_ columns are links by name only: schemaDdl() writes no FOREIGN KEY constraint, so the
    // database neither checks that the target row exists nor removes these rows with it. The code
    // that writes or deletes must keep both sides in step.
    t.append({u"GENRE_CATEGORIES"_s,
              {k("ID", INT), c("LIBELLE", TEXTE), c("FK_CATEGORIES_ID", INT), c("FK_GENRES_ID", INT)},
              {u"ID"_s},
              {},
              {},
              {}});
    t.append({u"EPREUVES"_s, {k("ID", INT), c("NOM", TEXTE)}, {u"ID"_s}, {}, {}, {}});
    t.append({u"GROUPES"_s, {k("ID", INT), c("NOM", TEXTE)}, {u"ID"_s}, {}, {}, {}});
    // A link table has no ID of its own: the unique index over its NOT NULL columns keeps each
    // combination to one row.
    t.append({u"SPORTS_EPREUVES_GROUPES"_s,
              {k("FK_SPORTS_ID", INT), k("FK_EPREUVES_ID", INT), k("FK_GROUPES_ID", INT)},
              {},
              {{u"FK_SPORTS_ID"_s, u"FK_EPREUVES_ID"_s, u"FK_GROUPES_ID"_s}},
              {},
              {}});
    t.append({u"LOCALISATIONS"_s,
              {k("ID", INT), c("ADRESSE", TEXTE), c("CODE_POSTAL", TEXTE), c("VILLE", TEXTE)},
              {u"ID"_s},
              {},
              {},
              {}});
    t.append({u"ETABLISSEMENTS"_s,
              {k("NUMEC_ETABLISSEMENT", NUMEC), c("NOM", TEXTE), c("VILLE", TEXTE), c("CODE_RNE", TEXTE)},
              {u"NUMEC_ETABLISSEMENT"_s},
              {},
              {},
              {}});
    t.append({u"ASSOCIATIONS"_s,
              {k("NUMEC_ASSOCIATION", NUMEC), c("NOM", TEXTE), c("SIGLE", TEXTE), c("VILLE", TEXTE)},
              {u"NUMEC_ASSOCIATION"_s},
              {},
              {},
              {}});
    t.append({u"TERRITOIRES"_s, {k("NUMEC_TERRITOIRE", NUMEC), c("NOM", TEXTE)}, {u"NUMEC_TERRITOIRE"_s}, {}, {}, {}});
    // Structures, championships, competitions and days
    t.append({u"STRUCTURES"_s,
              {k("NUMEC_STRUCTURE", NUMEC), c("NOM", TEXTE), c("TYPE_STRUCTURE", TEXTE), c("ADRESSE", TEXTE),
               c("CODE_POSTAL", TEXTE), c("VILLE", TEXTE), c("DHDI_ELEVES", TS), c("DHDI_CHAMPIONNATS", TS)},
              {u"NUMEC_STRUCTURE"_s},
              {},
              {},
              {}});
    t.append({u"CHAMPIONNATS"_s,
              {k("ID", INT), c("LIBELLE", TEXTE), c("FK_SPORTS_ID", INT), c("FK_MODE_SPORTS_ID", INT),
               c("FK_NIVEAUX_ID", INT), c("FK_TYPE_SPORTS_ID", INT)},
              {u"ID"_s},
              {},
              {},
              {}});
    // The unique index starts with the structure, so it does not help a search by championship
    // alone; the second index serves that one.
    t.append({u"STRUCTURES_CHAMPIONNATS"_s,
              {k("FK_STRUCTURES_NUMEC", NUMEC), k("FK_CHAMPIONNATS_ID", INT), c("FLAG_ACTIF", INT),
               c("DATE_HEURE_DERNIER_IMPORT", TS)},
              {},
              {{u"FK_STRUCTURES_NUMEC"_s, u"FK_CHAMPIONNATS_ID"_s}},
              {{u"FK_CHAMPIONNATS_ID"_s}},
              {}});
    t.append({u"COMPETITIONS"_s,
              {k("ID", INT), c("NOM", TEXTE), c("FK_CHAMPIONNATS_ID", INT), c("DATE_HEURE_DEBUT", TS)},
              {u"ID"_s},
              {},
              {{u"FK_CHAMPIONNATS_ID"_s}},
              {}});
    // The championship is part of the unique index, so the same structure and competition under
    // two championships make two rows, each with its own FLAG_ACTIF.
    t.append({u"STRUCTURES_COMPETITIONS"_s,
              {k("FK_STRUCTURES_NUMEC", NUMEC), k("FK_CHAMPIONNATS_ID", INT), k("FK_COMPETITIONS_ID", INT),
               c("FLAG_ACTIF", INT)},
              {},
              {{u"FK_STRUCTURES_NUMEC"_s, u"FK_CHAMPIONNATS_ID"_s, u"FK_COMPETITIONS_ID"_s}},
              {{u"FK_COMPETITIONS_ID"_s}},
              {}});
    t.append({u"COMPETITIONS_EPREUVES_GENRE_CAT"_s,
              {k("FK_COMPETITIONS_ID", INT), k("FK_EPREUVES_ID", INT), k("FK_GENRE_CATEGORIES_ID", INT)},
              {},
              {{u"FK_COMPETITIONS_ID"_s, u"FK_EPREUVES_ID"_s, u"FK_GENRE_CATEGORIES_ID"_s}},
              {},
              {}});
    // NUMERO is not unique by itself: day 1 can exist for each event, competition and structure,
    // and a search for one day must give all four values. The place and the time may be missing.
    t.append({u"JOURNEES"_s,
              {k("NUMERO", INT), c("DATE_DEBUT", DATE_T), c("DATE_FIN", DATE_T), k("FK_STRUCTURES_NUMEC", NUMEC),
               k("FK_EPREUVES_ID", INT), k("FK_COMPETITIONS_ID", INT), c("FK_LOCALISATIONS_ID", INT), c("HORAIRE", TS)},
              {},
              {{u"NUMERO"_s, u"FK_EPREUVES_ID"_s, u"FK_COMPETITIONS_ID"_s, u"FK_STRUCTURES_NUMEC"_s}},
              {{u"FK_COMPETITIONS_ID"_s, u"FK_EPREUVES_ID"_s}, {u"FK_STRUCTURES_NUMEC"_s}},
              {}});
    t.append({u"SOUS_CHAMPIONNATS"_s, {k("ID", INT), c("NOM", TEXTE)}, {u"ID"_s}, {}, {}, {}});
    t.append({u"STRUCTURES_SOUS_CHAMPIONNATS"_s,
              {k("FK_STRUCTURES_NUMEC", NUMEC), k("FK_CHAMPIONNATS_ID", INT), k("FK_SOUS_CHAMPIONNATS_ID", INT)},
              {},
              {{u"FK_STRUCTURES_NUMEC"_s, u"FK_CHAMPIONNATS_ID"_s, u"FK_SOUS_CHAMPIONNATS_ID"_s}},
              {},
              {}});
    // The unique index leads with FK_SOUS_CHAMPIONNATS_ID, so it also serves a search by that
    // column alone, while a search by competition uses the plain index.
    t.append(
        {u"SOUS_CHAMPIONNATS_COMPETITIONS"_s,
         {k("FK_SOUS_CHAMPIONNATS_ID", INT), k("FK_COMPETITIONS_ID", INT), k("FK_STRUCTURES_NUMEC", NUMEC),
          k("FK_CHAMPIONNATS_ID", INT)},
         {},
         {{u"FK_SOUS_CHAMPIONNATS_ID"_s, u"FK_COMPETITIONS_ID"_s, u"FK_STRUCTURES_NUMEC"_s, u"FK_CHAMPIONNATS_ID"_s}},
         {{u"FK_COMPETITIONS_ID"_s}},
         {}});
    // TYPE_SOUS_CHAMPIONNAT stays out of the unique index: an association has one row, and so one
    // type, per structure and championship.
    t.append({u"CHAMPIONNATS_ASSOCIATIONS"_s,
              {k("FK_STRUCTURES_NUMEC", NUMEC), k("FK_CHAMPIONNATS_ID", INT), k("FK_ASSOCIATIONS_NUMEC", NUMEC),
               c("TYPE_SOUS_CHAMPIONNAT", INT)},
              {},
              {{u"FK_STRUCTURES_NUMEC"_s, u"FK_CHAMPIONNATS_ID"_s, u"FK_ASSOCIATIONS_NUMEC"_s}},
              {},
              {}});
    // Students
    t.append({u"ELEVES"_s,
              {k("NUMEC_ELEVE", NUMEC), c("NOM", TEXTE), c("NOM_PATRO", TEXTE), c("PRENOM", TEXTE),
               c("DATE_NAISSANCE", DATE_T), c("FK_ETABLISSEMENTS_NUMEC", NUMEC), c("FK_ASSOCIATIONS_NUMEC", NUMEC),
               c("FK_GENRES_ID", INT), c("FK_LICENCES_ID", INT), c("TESSOR_ELEVE_NUMEC", NUMEC), c("FLAG_EDIT", INT),
               c("FK_TERRITOIRES_NUMEC", NUMEC)},
              {u"NUMEC_ELEVE"_s},
              {},
              {{u"FK_LICENCES_ID"_s},
               {u"TESSOR_ELEVE_NUMEC"_s},
               {u"FK_ASSOCIATIONS_NUMEC"_s},
               {u"FK_ETABLISSEMENTS_NUMEC"_s}},
              {}});
    // ID is the local number, drawn from the generator, and the one that FK_LICENCES_ID columns
    // are named for. TESSOR_LICENCE_ID is a separate number that may be null, and its index is not
    // unique, so a search by it can return several rows.
    t.append({u"LICENCES"_s,
              {k("ID", INT), c("TESSOR_LICENCE_ID", INT), c("NUMERO", TEXTE)},
              {u"ID"_s},
              {},
              {{u"TESSOR_LICENCE_ID"_s}, {u"NUMERO"_s}},
              u"GEN_LICENCES"_s});
    t.append({u"STRUCTURES_ELEVES"_s,
              {k("FK_STRUCTURES_NUMEC", NUMEC), k("FK_ELEVES_NUMEC", NUMEC), c("FLAG_ACTIF", INT)},
              {},
              {{u"FK_STRUCTURES_NUMEC"_s, u"FK_ELEVES_NUMEC"_s}},
              {{u"FK_ELEVES_NUMEC"_s}},
              {}});
    // Nothing here stops a repeated row, as the index is a plain one: a writer that wants a single
    // category per student and sport has to remove or update the earlier row.
    t.append({u"ELEVES_CATEGORIES_SPORTS"_s,
              {k("FK_ELEVES_NUMEC", NUMEC), c("FK_CATEGORIES_ID", INT), c("FK_SPORTS_ID", INT)},
              {},
              {},
              {{u"FK_ELEVES_NUMEC"_s, u"FK_CATEGORIES_ID"_s, u"FK_SPORTS_ID"_s}},
              {}});
    // Entries, teams and relays
    t.append({u"INSCRIPTIONS"_s,
              {k("ID", INT), c("FK_LICENCES_ID", INT), c("TESSOR_INSCRIPTION_ID", INT)},
              {u"ID"_s},
              {},
              {{u"TESSOR_INSCRIPTION_ID"_s}, {u"FK_LICENCES_ID"_s}},
              u"GEN_INSCRIPTIONS"_s});
    // The team and relay columns are outside the unique index, so an entry has one row, with at
    // most one team and one relay, for a given day, structure, competition and event.
    t.append({u"INSCRIPTIONS_JOURNEES"_s,
              {k("FK_INSCRIPTIONS_ID", INT), k("FK_JOURNEES_NUMERO", INT), k("FK_STRUCTURES_NUMEC", NUMEC),
               k("FK_COMPETITIONS_ID", INT), k("FK_EPREUVES_ID", INT), c("FK_EQUIPES_ID", INT), c("FK_RELAIS_ID", INT),
               c("RELAIS_POSITION", INT), c("FK_SOUS_CHAMPIONNATS_ID", INT), c("FLAG_LOCAL", INT), c("FLAG_ACTIF", INT),
               c("FLAG_ACTIF_UPDATED", INT)},
              {},
              {{u"FK_INSCRIPTIONS_ID"_s, u"FK_JOURNEES_NUMERO"_s, u"FK_STRUCTURES_NUMEC"_s, u"FK_COMPETITIONS_ID"_s,
                u"FK_EPREUVES_ID"_s}},
              {{u"FK_STRUCTURES_NUMEC"_s, u"FK_COMPETITIONS_ID"_s}, {u"FK_EQUIPES_ID"_s}, {u"FK_RELAIS_ID"_s}},
              {}});
    // The links are named STRUCTURE_NUMEC and COMPETITION_ID here, not FK_STRUCTURES_NUMEC and
    // FK_COMPETITIONS_ID as in the tables above; isSchemaColumn() accepts only the spelling of the
    // table asked about.
    t.append({u"EQUIPES"_s,
              {k("ID", INT), c("NOM", TEXTE), c("TESSOR_EQUIPE_ID", INT), c("STRUCTURE_NUMEC", NUMEC),
               c("CHAMPIONNAT_ID", INT), c("COMPETITION_ID", INT), c("FLAG_BONUS", INT), c("VALEUR_BONUS", INT),
               c("FK_SOUS_CHAMPIONNATS_ID", INT)},
              {u"ID"_s},
              {},
              {{u"STRUCTURE_NUMEC"_s, u"CHAMPIONNAT_ID"_s}, {u"TESSOR_EQUIPE_ID"_s}},
              u"GEN_EQUIPES"_s});
    t.append({u"RELAIS"_s,
              {k("ID", INT), c("NOM", TEXTE), c("TESSOR_RELAIS_ID", INT), c("STRUCTURE_NUMEC", NUMEC),
               c("CHAMPIONNAT_ID", INT), c("COMPETITION_ID", INT), c("EPREUVE_ID", INT)},
              {u"ID"_s},
              {},
              {{u"STRUCTURE_NUMEC"_s, u"CHAMPIONNAT_ID"_s}, {u"TESSOR_RELAIS_ID"_s}},
              u"GEN_RELAIS"_s});
    // Results
    t.append({u"RESULTATS"_s,
              {k("NUMEC_ELEVE", NUMEC), k("STRUCTURE_NUMEC", NUMEC), k("COMPETITION_ID", INT), k("EPREUVE_ID", INT),
               k("TYPE_RESULTAT", INT), c("VALEUR_RESULTAT", TEXTE)},
              {},
              {{u"NUMEC_ELEVE"_s, u"STRUCTURE_NUMEC"_s, u"COMPETITION_ID"_s, u"EPREUVE_ID"_s, u"TYPE_RESULTAT"_s}},
              {{u"STRUCTURE_NUMEC"_s, u"COMPETITION_ID"_s}},
              {}});
    // Parameters, provisional programme, jury
    t.append({u"CHAMPIONNATS_PARAMETRES"_s,
              {k("STRUCTURES_NUMEC", NUMEC), k("CHAMPIONNATS_ID", INT), k("CLE", TEXTE), c("VALEUR", VALEUR)},
              {},
              {{u"STRUCTURES_NUMEC"_s, u"CHAMPIONNATS_ID"_s, u"CLE"_s}},
              {},
              {}});
    // Unlike in CHAMPIONNATS_PARAMETRES, EPREUVES_ID may be null and the index is not unique, so
    // the database accepts two rows for the same setting. A search for a null event needs IS NULL,
    // as = never matches it.
    t.append({u"COMPETITIONS_PARAMETRES"_s,
              {k("STRUCTURES_NUMEC", NUMEC), k("COMPETITIONS_ID", INT), k("CLE", TEXTE), c("VALEUR", VALEUR),
               c("EPREUVES_ID", INT)},
              {},
              {},
              {{u"STRUCTURES_NUMEC"_s, u"COMPETITIONS_ID"_s, u"CLE"_s, u"EPREUVES_ID"_s}},
              {}});
    // Only the structure and CLE are required; the competition, event, day and MODE may each be
    // null, with the same care needed in searches.
    t.append(
        {u"JOURNEES_PARAMETRES"_s,
         {k("STRUCTURES_NUMEC", NUMEC), c("COMPETITIONS_ID", INT), c("EPREUVES_ID", INT), c("JOURNEES_NUMERO", INT),
          c("MODE", INT), k("CLE", TEXTE), c("VALEUR", VALEUR)},
         {},
         {},
         {{u"STRUCTURES_NUMEC"_s, u"COMPETITIONS_ID"_s, u"EPREUVES_ID"_s, u"JOURNEES_NUMERO"_s, u"MODE"_s, u"CLE"_s}},
         {}});
    t.append({u"TOURS_SERIES_PARAMETRES"_s,
              {k("STRUCTURES_NUMEC", NUMEC), c("CHAMPIONNAT_ID", INT), c("COMPETITIONS_ID", INT), c("EPREUVES_ID", INT),
               c("JOURNEE_NUMERO", INT), c("TOUR", INT), c("SERIE_NUMERO", INT), k("CLE", TEXTE), c("VALEUR", VALEUR)},
              {},
              {},
              {{u"STRUCTURES_NUMEC"_s, u"CHAMPIONNAT_ID"_s, u"COMPETITIONS_ID"_s, u"EPREUVES_ID"_s, u"JOURNEE_NUMERO"_s,
                u"TOUR"_s, u"SERIE_NUMERO"_s, u"CLE"_s}},
              {}});
    // DATE_HEURE_DEBUT is text here, not a TIMESTAMP: SQL compares and sorts it character by
    // character, so its order in time depends on the format written.
    t.append({u"PROGRAMMES_PREVISIONNELS"_s,
              {c("STRUCTURE_NUMEC", NUMEC), c("CHAMPIONNAT_ID", INT), c("COMPETITION_ID", INT), c("EPREUVE_ID", INT),
               c("JOURNEE_NUMERO", INT), c("TOUR", INT), c("DATE_HEURE_DEBUT", TEXTE), c("RANG", INT),
               c("COMMENTAIRE", VALEUR), c("SERIE", INT), c("JURY", VALEUR)},
              {},
              {},
              {{u"STRUCTURE_NUMEC"_s, u"CHAMPIONNAT_ID"_s, u"COMPETITION_ID"_s, u"EPREUVE_ID"_s, u"JOURNEE_NUMERO"_s,
                u"TOUR"_s}},
              {}});
    // This ID is text and the table names no generator, so the writer must supply it; it need only
    // be unique within one structure and championship.
    t.append({u"PPREVISIONNELS_MOMENTS"_s,
              {k("STRUCTURE_NUMEC", NUMEC), k("CHAMPIONNAT_ID", INT), k("ID", TEXTE), c("RANG", INT), c("ORDRE", INT),
               c("DATE_HEURE_DEBUT", TEXTE), c("DESCRIPTION", VALEUR), c("DETAIL", VALEUR)},
              {},
              {{u"STRUCTURE_NUMEC"_s, u"CHAMPIONNAT_ID"_s, u"ID"_s}},
              {},
              {}});
    // DATE_REFERENCE may be null and the index is plain, so the same CLE can appear for several
    // dates, or more than once for one date.
    t.append({u"CHAMPIONNATS_NATATION_JURY"_s,
              {k("STRUCTURES_NUMEC", NUMEC), k("CHAMPIONNATS_ID", INT), c("DATE_REFERENCE", DATE_T), k("CLE", TEXTE),
               c("VALEUR", VALEUR)},
              {},
              {},
              {{u"STRUCTURES_NUMEC"_s, u"CHAMPIONNATS_ID"_s, u"DATE_REFERENCE"_s, u"CLE"_s}},
              {}});
    // Sport tables
    t.append({u"COTATIONS"_s,
              {k("IDENTIFIANT", TEXTE), c("VALEURS", QStringLiteral("BLOB SUB_TYPE TEXT"))},
              {u"IDENTIFIANT"_s},
              {},
              {},
              {}});
    t.append({u"ESCALADE_JEUNES_OFFICIELS"_s,
              {k("STRUCTURES_NUMEC", NUMEC), k("CHAMPIONNATS_ID", INT), k("ELEVE_NUMEC", NUMEC), c("ELEVE_NOM", TEXTE),
               c("ELEVE_PRENOM", TEXTE), c("SIGLE", TEXTE), c("ASSOCIATION", TEXTE), c("VILLE", TEXTE),
               c("EVAL_PRATIQUE", INT), c("EVAL_THEORIQUE", INT), c("VALIDATION", INT)},
              {},
              {{u"STRUCTURES_NUMEC"_s, u"CHAMPIONNATS_ID"_s, u"ELEVE_NUMEC"_s}},
              {},
              {}});
    return t;
}

} // namespace

const QVector<TSchemaTable> &schemaTables()
{
    // Built at the first call, once even if several threads arrive together, and never changed
    // afterwards, so callers may keep the reference.
    static const QVector<TSchemaTable> tables = build();
    return tables;
}

QVector<TSchemaRow> schemaRows()
{
    // The version is written as text because VALEUR is a VARCHAR column; a reader has to convert
    // it back to a number before comparing.
    return {{u"APPLICATION"_s, {u"CLE"_s, u"VALEUR"_s}, {u"BDD_VERSION"_s, QString::number(BDD_VERSION_COURANTE)}}};
}

QStringList schemaGenerators()
{
    QStringList g;
    for (const TSchemaTable &t : schemaTables())
        if (!t.generator.isEmpty())
            g << t.generator;
    return g;
}

bool isSchemaTable(const QString &name)
{
    // Spaces around the name and its case are ignored, so " eleves " matches ELEVES. An empty name
    // matches nothing.
    for (const TSchemaTable &t : schemaTables())
        if (t.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isSchemaColumn(const QString &table, const QString &column)
{
    for (const TSchemaTable &t : schemaTables()) {
        // The column must belong to the table asked about: NUMERO is found in LICENCES but not in
        // EQUIPES. An unknown table gives false.
        if (t.name.compare(table.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        for (const TSchemaColumn &col : t.columns)
            if (col.name.compare(column.trimmed(), Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

bool isSchemaGenerator(const QString &name)
{
    return schemaGenerators().contains(name.trimmed(), Qt::CaseInsensitive);
}

QString generatorIndexName(const QString &table)
{
    // For LICENCES this gives DX_LICENCES_ID.
    return QStringLiteral("DX_%1_ID").arg(table);
}

QString generatorIndexDdl(const QString &table)
{
    // Firebird reads an index in one direction only, so the ascending index of the primary key
    // does not help MAX(ID); this descending one finds the highest number without reading the
    // whole table.
    return QStringLiteral("CREATE DESCENDING INDEX %1 ON %2 (ID)").arg(generatorIndexName(table), table);
}

QStringList schemaDdl()
{
    QStringList ddl;
    // One counter runs through all the tables and both kinds of index, which keeps the index names
    // distinct: CGU_UTILISATEURS gets IX_1, SPORTS_EPREUVES_GROUPES UX_2, STRUCTURES_CHAMPIONNATS
    // UX_3 and IX_4. An index added in the middle shifts the numbers after it, so code must not
    // rely on a numbered name.
    int n = 0;
    for (const TSchemaTable &t : schemaTables()) {
        QStringList cols;
        for (const TSchemaColumn &col : t.columns) {
            QString def = col.name + QLatin1Char(' ') + col.type;
            if (col.notNull)
                def += QStringLiteral(" NOT NULL");
            cols << def;
        }
        // Firebird accepts only NOT NULL columns in a primary key, so those listed here must be
        // declared with k().
        if (!t.primaryKey.isEmpty())
            cols << QStringLiteral("CONSTRAINT PK_%1 PRIMARY KEY (%2)")
                        .arg(t.name, t.primaryKey.join(QStringLiteral(", ")));
        ddl << QStringLiteral("CREATE TABLE %1 (%2)").arg(t.name, cols.join(QStringLiteral(", ")));
        for (const QStringList &u : t.uniqueIndexes)
            ddl << QStringLiteral("CREATE UNIQUE INDEX UX_%1 ON %2 (%3)")
                       .arg(++n)
                       .arg(t.name, u.join(QStringLiteral(", ")));
        for (const QStringList &i : t.indexes)
            ddl << QStringLiteral("CREATE INDEX IX_%1 ON %2 (%3)").arg(++n).arg(t.name, i.join(QStringLiteral(", ")));
    }
    // Only tables with a generator get these three statements, and they must have a column called
    // ID, which the index and the trigger both name.
    for (const TSchemaTable &t : schemaTables()) {
        if (t.generator.isEmpty())
            continue;
        ddl << generatorIndexDdl(t.name);
        // The generator must come before the trigger, whose body refers to it.
        ddl << QStringLiteral("CREATE GENERATOR %1").arg(t.generator);
        // An ID given by the insert is kept and does not advance the generator, so a writer that
        // supplies its own numbers must keep the generator ahead of them. The body contains
        // semicolons: each entry of the list has to be run as one statement, not joined and split
        // on that character.
        ddl << QStringLiteral("CREATE TRIGGER TBI_%1 FOR %1 ACTIVE BEFORE INSERT POSITION 0 AS BEGIN "
                              "IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(%2, 1); END")
                   .arg(t.name, t.generator);
    }
    return ddl;
}

#include "core/uSchema.h"

namespace {

const QString NUMEC = QStringLiteral("VARCHAR(100)");
const QString TEXTE = QStringLiteral("VARCHAR(255)");
const QString VALEUR = QStringLiteral("VARCHAR(1000)");
const QString INT = QStringLiteral("INTEGER");
const QString DATE_T = QStringLiteral("DATE");
const QString TS = QStringLiteral("TIMESTAMP");

TSchemaColumn c(const QString &n, const QString &t, bool notNull = false)
{
    return TSchemaColumn{n, t, notNull};
}
TSchemaColumn k(const QString &n, const QString &t) // key column
{
    return TSchemaColumn{n, t, true};
}

QVector<TSchemaTable> build()
{
    QVector<TSchemaTable> t;
    // Settings and log
    t.append({"APPLICATION", {k("CLE", TEXTE), c("VALEUR", VALEUR)}, {"CLE"}, {}, {}, {}});
    t.append({"PARAMETRES", {k("CLE", TEXTE), c("VALEUR", VALEUR)}, {"CLE"}, {}, {}, {}});
    t.append({"LOGS", {k("ID", INT), c("DATE_HEURE", TS), c("DESCRIPTION", TEXTE)}, {"ID"}, {}, {}, "GEN_LOGS"});
    t.append({"CGU_UTILISATEURS",
              {c("VERSION_CGU", TEXTE), c("UTILISATEUR", TEXTE), c("DATE_HEURE_ACCEPTATION", TS)},
              {},
              {},
              {{"UTILISATEUR", "VERSION_CGU"}},
              {}});
    // Reference tables
    for (const char *n : {"SPORTS", "MODE_SPORTS", "TYPE_SPORTS", "NIVEAUX"})
        t.append({n, {k("ID", INT), c("LIBELLE", TEXTE)}, {"ID"}, {}, {}, {}});
    t.append({"GENRES", {k("ID", INT), c("LIBELLE", TEXTE), c("LIBELLE_COURT", TEXTE)}, {"ID"}, {}, {}, {}});
    t.append({"CATEGORIES", {k("ID", INT), c("LIBELLE", TEXTE), c("LIBELLE_LONG", TEXTE)}, {"ID"}, {}, {}, {}});
    t.append({"GENRE_CATEGORIES",
              {k("ID", INT), c("LIBELLE", TEXTE), c("FK_CATEGORIES_ID", INT), c("FK_GENRES_ID", INT)},
              {"ID"},
              {},
              {},
              {}});
    t.append({"EPREUVES", {k("ID", INT), c("NOM", TEXTE)}, {"ID"}, {}, {}, {}});
    t.append({"GROUPES", {k("ID", INT), c("NOM", TEXTE)}, {"ID"}, {}, {}, {}});
    t.append({"SPORTS_EPREUVES_GROUPES",
              {k("FK_SPORTS_ID", INT), k("FK_EPREUVES_ID", INT), k("FK_GROUPES_ID", INT)},
              {},
              {{"FK_SPORTS_ID", "FK_EPREUVES_ID", "FK_GROUPES_ID"}},
              {},
              {}});
    t.append({"LOCALISATIONS",
              {k("ID", INT), c("ADRESSE", TEXTE), c("CODE_POSTAL", TEXTE), c("VILLE", TEXTE)},
              {"ID"},
              {},
              {},
              {}});
    t.append({"ETABLISSEMENTS",
              {k("NUMEC_ETABLISSEMENT", NUMEC), c("NOM", TEXTE), c("VILLE", TEXTE), c("CODE_RNE", TEXTE)},
              {"NUMEC_ETABLISSEMENT"},
              {},
              {},
              {}});
    t.append({"ASSOCIATIONS",
              {k("NUMEC_ASSOCIATION", NUMEC), c("NOM", TEXTE), c("SIGLE", TEXTE), c("VILLE", TEXTE)},
              {"NUMEC_ASSOCIATION"},
              {},
              {},
              {}});
    t.append({"TERRITOIRES", {k("NUMEC_TERRITOIRE", NUMEC), c("NOM", TEXTE)}, {"NUMEC_TERRITOIRE"}, {}, {}, {}});
    // Structures, championships, competitions and days
    t.append({"STRUCTURES",
              {k("NUMEC_STRUCTURE", NUMEC), c("NOM", TEXTE), c("TYPE_STRUCTURE", TEXTE), c("ADRESSE", TEXTE),
               c("CODE_POSTAL", TEXTE), c("VILLE", TEXTE), c("DHDI_ELEVES", TS), c("DHDI_CHAMPIONNATS", TS)},
              {"NUMEC_STRUCTURE"},
              {},
              {},
              {}});
    t.append({"CHAMPIONNATS",
              {k("ID", INT), c("LIBELLE", TEXTE), c("FK_SPORTS_ID", INT), c("FK_MODE_SPORTS_ID", INT),
               c("FK_NIVEAUX_ID", INT), c("FK_TYPE_SPORTS_ID", INT)},
              {"ID"},
              {},
              {},
              {}});
    t.append({"STRUCTURES_CHAMPIONNATS",
              {k("FK_STRUCTURES_NUMEC", NUMEC), k("FK_CHAMPIONNATS_ID", INT), c("FLAG_ACTIF", INT),
               c("DATE_HEURE_DERNIER_IMPORT", TS)},
              {},
              {{"FK_STRUCTURES_NUMEC", "FK_CHAMPIONNATS_ID"}},
              {{"FK_CHAMPIONNATS_ID"}},
              {}});
    t.append({"COMPETITIONS",
              {k("ID", INT), c("NOM", TEXTE), c("FK_CHAMPIONNATS_ID", INT), c("DATE_HEURE_DEBUT", TS)},
              {"ID"},
              {},
              {{"FK_CHAMPIONNATS_ID"}},
              {}});
    t.append({"STRUCTURES_COMPETITIONS",
              {k("FK_STRUCTURES_NUMEC", NUMEC), k("FK_CHAMPIONNATS_ID", INT), k("FK_COMPETITIONS_ID", INT),
               c("FLAG_ACTIF", INT)},
              {},
              {{"FK_STRUCTURES_NUMEC", "FK_CHAMPIONNATS_ID", "FK_COMPETITIONS_ID"}},
              {{"FK_COMPETITIONS_ID"}},
              {}});
    t.append({"COMPETITIONS_EPREUVES_GENRE_CAT",
              {k("FK_COMPETITIONS_ID", INT), k("FK_EPREUVES_ID", INT), k("FK_GENRE_CATEGORIES_ID", INT)},
              {},
              {{"FK_COMPETITIONS_ID", "FK_EPREUVES_ID", "FK_GENRE_CATEGORIES_ID"}},
              {},
              {}});
    t.append({"JOURNEES",
              {k("NUMERO", INT), c("DATE_DEBUT", DATE_T), c("DATE_FIN", DATE_T), k("FK_STRUCTURES_NUMEC", NUMEC),
               k("FK_EPREUVES_ID", INT), k("FK_COMPETITIONS_ID", INT), c("FK_LOCALISATIONS_ID", INT), c("HORAIRE", TS)},
              {},
              {{"NUMERO", "FK_EPREUVES_ID", "FK_COMPETITIONS_ID", "FK_STRUCTURES_NUMEC"}},
              {{"FK_COMPETITIONS_ID", "FK_EPREUVES_ID"}, {"FK_STRUCTURES_NUMEC"}},
              {}});
    t.append({"SOUS_CHAMPIONNATS", {k("ID", INT), c("NOM", TEXTE)}, {"ID"}, {}, {}, {}});
    t.append({"STRUCTURES_SOUS_CHAMPIONNATS",
              {k("FK_STRUCTURES_NUMEC", NUMEC), k("FK_CHAMPIONNATS_ID", INT), k("FK_SOUS_CHAMPIONNATS_ID", INT)},
              {},
              {{"FK_STRUCTURES_NUMEC", "FK_CHAMPIONNATS_ID", "FK_SOUS_CHAMPIONNATS_ID"}},
              {},
              {}});
    t.append({"SOUS_CHAMPIONNATS_COMPETITIONS",
              {k("FK_SOUS_CHAMPIONNATS_ID", INT), k("FK_COMPETITIONS_ID", INT), k("FK_STRUCTURES_NUMEC", NUMEC),
               k("FK_CHAMPIONNATS_ID", INT)},
              {},
              {{"FK_SOUS_CHAMPIONNATS_ID", "FK_COMPETITIONS_ID", "FK_STRUCTURES_NUMEC", "FK_CHAMPIONNATS_ID"}},
              {{"FK_COMPETITIONS_ID"}},
              {}});
    t.append({"CHAMPIONNATS_ASSOCIATIONS",
              {k("FK_STRUCTURES_NUMEC", NUMEC), k("FK_CHAMPIONNATS_ID", INT), k("FK_ASSOCIATIONS_NUMEC", NUMEC),
               c("TYPE_SOUS_CHAMPIONNAT", INT)},
              {},
              {{"FK_STRUCTURES_NUMEC", "FK_CHAMPIONNATS_ID", "FK_ASSOCIATIONS_NUMEC"}},
              {},
              {}});
    // Students
    t.append({"ELEVES",
              {k("NUMEC_ELEVE", NUMEC), c("NOM", TEXTE), c("NOM_PATRO", TEXTE), c("PRENOM", TEXTE),
               c("DATE_NAISSANCE", DATE_T), c("FK_ETABLISSEMENTS_NUMEC", NUMEC), c("FK_ASSOCIATIONS_NUMEC", NUMEC),
               c("FK_GENRES_ID", INT), c("FK_LICENCES_ID", INT), c("TESSOR_ELEVE_NUMEC", NUMEC), c("FLAG_EDIT", INT),
               c("FK_TERRITOIRES_NUMEC", NUMEC)},
              {"NUMEC_ELEVE"},
              {},
              {{"FK_LICENCES_ID"}, {"TESSOR_ELEVE_NUMEC"}, {"FK_ASSOCIATIONS_NUMEC"}, {"FK_ETABLISSEMENTS_NUMEC"}},
              {}});
    t.append({"LICENCES",
              {k("ID", INT), c("TESSOR_LICENCE_ID", INT), c("NUMERO", TEXTE)},
              {"ID"},
              {},
              {{"TESSOR_LICENCE_ID"}, {"NUMERO"}},
              "GEN_LICENCES"});
    t.append({"STRUCTURES_ELEVES",
              {k("FK_STRUCTURES_NUMEC", NUMEC), k("FK_ELEVES_NUMEC", NUMEC), c("FLAG_ACTIF", INT)},
              {},
              {{"FK_STRUCTURES_NUMEC", "FK_ELEVES_NUMEC"}},
              {{"FK_ELEVES_NUMEC"}},
              {}});
    t.append({"ELEVES_CATEGORIES_SPORTS",
              {k("FK_ELEVES_NUMEC", NUMEC), c("FK_CATEGORIES_ID", INT), c("FK_SPORTS_ID", INT)},
              {},
              {},
              {{"FK_ELEVES_NUMEC", "FK_CATEGORIES_ID", "FK_SPORTS_ID"}},
              {}});
    // Entries, teams and relays
    t.append({"INSCRIPTIONS",
              {k("ID", INT), c("FK_LICENCES_ID", INT), c("TESSOR_INSCRIPTION_ID", INT)},
              {"ID"},
              {},
              {{"TESSOR_INSCRIPTION_ID"}, {"FK_LICENCES_ID"}},
              "GEN_INSCRIPTIONS"});
    t.append(
        {"INSCRIPTIONS_JOURNEES",
         {k("FK_INSCRIPTIONS_ID", INT), k("FK_JOURNEES_NUMERO", INT), k("FK_STRUCTURES_NUMEC", NUMEC),
          k("FK_COMPETITIONS_ID", INT), k("FK_EPREUVES_ID", INT), c("FK_EQUIPES_ID", INT), c("FK_RELAIS_ID", INT),
          c("RELAIS_POSITION", INT), c("FK_SOUS_CHAMPIONNATS_ID", INT), c("FLAG_LOCAL", INT), c("FLAG_ACTIF", INT),
          c("FLAG_ACTIF_UPDATED", INT)},
         {},
         {{"FK_INSCRIPTIONS_ID", "FK_JOURNEES_NUMERO", "FK_STRUCTURES_NUMEC", "FK_COMPETITIONS_ID", "FK_EPREUVES_ID"}},
         {{"FK_STRUCTURES_NUMEC", "FK_COMPETITIONS_ID"}, {"FK_EQUIPES_ID"}, {"FK_RELAIS_ID"}},
         {}});
    t.append({"EQUIPES",
              {k("ID", INT), c("NOM", TEXTE), c("TESSOR_EQUIPE_ID", INT), c("STRUCTURE_NUMEC", NUMEC),
               c("CHAMPIONNAT_ID", INT), c("COMPETITION_ID", INT), c("FLAG_BONUS", INT), c("VALEUR_BONUS", INT),
               c("FK_SOUS_CHAMPIONNATS_ID", INT)},
              {"ID"},
              {},
              {{"STRUCTURE_NUMEC", "CHAMPIONNAT_ID"}, {"TESSOR_EQUIPE_ID"}},
              "GEN_EQUIPES"});
    t.append({"RELAIS",
              {k("ID", INT), c("NOM", TEXTE), c("TESSOR_RELAIS_ID", INT), c("STRUCTURE_NUMEC", NUMEC),
               c("CHAMPIONNAT_ID", INT), c("COMPETITION_ID", INT), c("EPREUVE_ID", INT)},
              {"ID"},
              {},
              {{"STRUCTURE_NUMEC", "CHAMPIONNAT_ID"}, {"TESSOR_RELAIS_ID"}},
              "GEN_RELAIS"});
    // Results
    t.append({"RESULTATS",
              {k("NUMEC_ELEVE", NUMEC), k("STRUCTURE_NUMEC", NUMEC), k("COMPETITION_ID", INT), k("EPREUVE_ID", INT),
               k("TYPE_RESULTAT", INT), c("VALEUR_RESULTAT", TEXTE)},
              {},
              {{"NUMEC_ELEVE", "STRUCTURE_NUMEC", "COMPETITION_ID", "EPREUVE_ID", "TYPE_RESULTAT"}},
              {{"STRUCTURE_NUMEC", "COMPETITION_ID"}},
              {}});
    // Parameters, provisional programme, jury
    t.append({"CHAMPIONNATS_PARAMETRES",
              {k("STRUCTURES_NUMEC", NUMEC), k("CHAMPIONNATS_ID", INT), k("CLE", TEXTE), c("VALEUR", VALEUR)},
              {},
              {{"STRUCTURES_NUMEC", "CHAMPIONNATS_ID", "CLE"}},
              {},
              {}});
    t.append({"COMPETITIONS_PARAMETRES",
              {k("STRUCTURES_NUMEC", NUMEC), k("COMPETITIONS_ID", INT), k("CLE", TEXTE), c("VALEUR", VALEUR),
               c("EPREUVES_ID", INT)},
              {},
              {},
              {{"STRUCTURES_NUMEC", "COMPETITIONS_ID", "CLE", "EPREUVES_ID"}},
              {}});
    t.append({"JOURNEES_PARAMETRES",
              {k("STRUCTURES_NUMEC", NUMEC), c("COMPETITIONS_ID", INT), c("EPREUVES_ID", INT),
               c("JOURNEES_NUMERO", INT), c("MODE", INT), k("CLE", TEXTE), c("VALEUR", VALEUR)},
              {},
              {},
              {{"STRUCTURES_NUMEC", "COMPETITIONS_ID", "EPREUVES_ID", "JOURNEES_NUMERO", "MODE", "CLE"}},
              {}});
    t.append({"TOURS_SERIES_PARAMETRES",
              {k("STRUCTURES_NUMEC", NUMEC), c("CHAMPIONNAT_ID", INT), c("COMPETITIONS_ID", INT), c("EPREUVES_ID", INT),
               c("JOURNEE_NUMERO", INT), c("TOUR", INT), c("SERIE_NUMERO", INT), k("CLE", TEXTE), c("VALEUR", VALEUR)},
              {},
              {},
              {{"STRUCTURES_NUMEC", "CHAMPIONNAT_ID", "COMPETITIONS_ID", "EPREUVES_ID", "JOURNEE_NUMERO", "TOUR",
                "SERIE_NUMERO", "CLE"}},
              {}});
    t.append({"PROGRAMMES_PREVISIONNELS",
              {c("STRUCTURE_NUMEC", NUMEC), c("CHAMPIONNAT_ID", INT), c("COMPETITION_ID", INT), c("EPREUVE_ID", INT),
               c("JOURNEE_NUMERO", INT), c("TOUR", INT), c("DATE_HEURE_DEBUT", TEXTE), c("RANG", INT),
               c("COMMENTAIRE", VALEUR), c("SERIE", INT), c("JURY", VALEUR)},
              {},
              {},
              {{"STRUCTURE_NUMEC", "CHAMPIONNAT_ID", "COMPETITION_ID", "EPREUVE_ID", "JOURNEE_NUMERO", "TOUR"}},
              {}});
    t.append({"PPREVISIONNELS_MOMENTS",
              {k("STRUCTURE_NUMEC", NUMEC), k("CHAMPIONNAT_ID", INT), k("ID", TEXTE), c("RANG", INT), c("ORDRE", INT),
               c("DATE_HEURE_DEBUT", TEXTE), c("DESCRIPTION", VALEUR), c("DETAIL", VALEUR)},
              {},
              {{"STRUCTURE_NUMEC", "CHAMPIONNAT_ID", "ID"}},
              {},
              {}});
    t.append({"CHAMPIONNATS_NATATION_JURY",
              {k("STRUCTURES_NUMEC", NUMEC), k("CHAMPIONNATS_ID", INT), c("DATE_REFERENCE", DATE_T), k("CLE", TEXTE),
               c("VALEUR", VALEUR)},
              {},
              {},
              {{"STRUCTURES_NUMEC", "CHAMPIONNATS_ID", "DATE_REFERENCE", "CLE"}},
              {}});
    // Sport tables
    t.append({"COTATIONS",
              {k("IDENTIFIANT", TEXTE), c("VALEURS", QStringLiteral("BLOB SUB_TYPE TEXT"))},
              {"IDENTIFIANT"},
              {},
              {},
              {}});
    t.append({"ESCALADE_JEUNES_OFFICIELS",
              {k("STRUCTURES_NUMEC", NUMEC), k("CHAMPIONNATS_ID", INT), k("ELEVE_NUMEC", NUMEC), c("ELEVE_NOM", TEXTE),
               c("ELEVE_PRENOM", TEXTE), c("SIGLE", TEXTE), c("ASSOCIATION", TEXTE), c("VILLE", TEXTE),
               c("EVAL_PRATIQUE", INT), c("EVAL_THEORIQUE", INT), c("VALIDATION", INT)},
              {},
              {{"STRUCTURES_NUMEC", "CHAMPIONNATS_ID", "ELEVE_NUMEC"}},
              {},
              {}});
    return t;
}

} // namespace

const QVector<TSchemaTable> &schemaTables()
{
    static const QVector<TSchemaTable> tables = build();
    return tables;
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
    for (const TSchemaTable &t : schemaTables())
        if (t.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isSchemaColumn(const QString &table, const QString &column)
{
    for (const TSchemaTable &t : schemaTables()) {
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
    return QStringLiteral("DX_%1_ID").arg(table);
}

QString generatorIndexDdl(const QString &table)
{
    return QStringLiteral("CREATE DESCENDING INDEX %1 ON %2 (ID)").arg(generatorIndexName(table), table);
}

QStringList schemaDdl()
{
    QStringList ddl;
    int n = 0;
    for (const TSchemaTable &t : schemaTables()) {
        QStringList cols;
        for (const TSchemaColumn &col : t.columns) {
            QString def = col.name + QLatin1Char(' ') + col.type;
            if (col.notNull)
                def += QStringLiteral(" NOT NULL");
            cols << def;
        }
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
    for (const TSchemaTable &t : schemaTables()) {
        if (t.generator.isEmpty())
            continue;
        ddl << generatorIndexDdl(t.name);
        ddl << QStringLiteral("CREATE GENERATOR %1").arg(t.generator);
        ddl << QStringLiteral("CREATE TRIGGER TBI_%1 FOR %1 ACTIVE BEFORE INSERT POSITION 0 AS BEGIN "
                              "IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(%2, 1); END")
                   .arg(t.name, t.generator);
    }
    return ddl;
}

#pragma once
// A few rows of reference data and students for the window tests: two sexes,
// three categories, two schools, two associations, a territory, the
// structure S0001 and five students of it.

#include "core/DataModSGBD.h"

#include <QString>

inline void insertReferenceData()
{
    const char *rows[] = {
        "INSERT INTO GENRES VALUES (1, 'Garçon', 'G')",
        "INSERT INTO GENRES VALUES (2, 'Fille', 'F')",
        "INSERT INTO CATEGORIES VALUES (1, 'B', 'Benjamin')",
        "INSERT INTO CATEGORIES VALUES (2, 'M', 'Minime')",
        "INSERT INTO CATEGORIES VALUES (3, 'C', 'Cadet')",
        "INSERT INTO ETABLISSEMENTS VALUES ('ETB1', 'Collège Anne de Bretagne', 'Rennes', '0350001A')",
        "INSERT INTO ETABLISSEMENTS VALUES ('ETB2', 'Lycée Chateaubriand', 'Fougères', '0350002B')",
        "INSERT INTO ASSOCIATIONS VALUES ('AS1', 'AS Anne de Bretagne', 'ASAB', 'Rennes')",
        "INSERT INTO ASSOCIATIONS VALUES ('AS2', 'AS Chateaubriand', 'ASCH', 'Fougères')",
        "INSERT INTO TERRITOIRES VALUES ('T35', 'Région Bretagne')",
        "INSERT INTO STRUCTURES (NUMEC_STRUCTURE, NOM, VILLE) VALUES ('S0001', 'Service départemental', 'Rennes')",
        "INSERT INTO LICENCES (ID, TESSOR_LICENCE_ID, NUMERO) VALUES (1, 501, 'L501')",
        "INSERT INTO LICENCES (ID, TESSOR_LICENCE_ID, NUMERO) VALUES (2, NULL, 'LOC2')",
        "SET GENERATOR GEN_LICENCES TO 2",
        // E1 girl licensed (platform), E2 boy without licence, E3 girl at the lycée edited here,
        // E4 boy licensed locally, E5 local girl without platform numec
        ("INSERT INTO ELEVES VALUES ('E1', 'DUPONT', 'DUPONT', 'Léa', '2012-03-05', 'ETB1', 'AS1', 2, 1, 'E1', 0, "
         "'T35')"),
        "INSERT INTO ELEVES VALUES ('E2', 'DUPONT', '', 'Hugo', '2011-07-14', 'ETB2', 'AS2', 1, NULL, 'E2', 0, NULL)",
        "INSERT INTO ELEVES VALUES ('E3', 'MARTIN', '', 'Chloé', '2009-01-20', 'ETB2', 'AS2', 2, NULL, 'E3', 1, NULL)",
        "INSERT INTO ELEVES VALUES ('E4', 'FABRE', '', 'Tom', '2010-10-10', 'ETB1', 'AS1', 1, 2, 'E4', 0, NULL)",
        "INSERT INTO ELEVES VALUES ('E5', 'LEROY', '', 'Inès', '2012-02-02', 'ETB1', 'AS1', 2, NULL, NULL, 0, NULL)",
        "INSERT INTO ELEVES_CATEGORIES_SPORTS VALUES ('E1', 1, NULL)",
        "INSERT INTO ELEVES_CATEGORIES_SPORTS VALUES ('E2', 2, NULL)",
        "INSERT INTO ELEVES_CATEGORIES_SPORTS VALUES ('E3', 3, NULL)",
        "INSERT INTO ELEVES_CATEGORIES_SPORTS VALUES ('E4', 2, NULL)",
        "INSERT INTO ELEVES_CATEGORIES_SPORTS VALUES ('E5', 1, NULL)",
    };
    for (const char *sql : rows)
        iAccessDB->execSQL(QString::fromUtf8(sql));
    for (const char *numec : {"E1", "E2", "E3", "E4", "E5"})
        iAccessDB->execSQL(QStringLiteral("INSERT INTO STRUCTURES_ELEVES VALUES ('S0001', ?, 1)"),
                           {QString::fromLatin1(numec)});
}

#pragma once
// The young officials of a climbing championship as one workbook of the XML
// spreadsheet format.

#include "sports/climbing/rules/aEscaladeJeunesOfficiels.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

// "ESCALADE_JEUNES_OFFICIELS_EXPORT_" + YYYYMMDDHHmmss + ".XLS"
QString escaladeJeunesOfficielsFileName(const QDateTime &now);
// A header row of 7 texts, then one row per young official in the order given.
QByteArray escaladeJeunesOfficielsWorkbook(const std::vector<rEscaladeJeuneOfficiel> &jeunesOfficiels,
                                           const QDateTime &now);
// Asks the file (proposed in the temporary files folder), writes it whole and
// says "Export terminé"; false when cancelled or refused.
bool exportEscaladeJeuneOfficielExcelWithXml(const std::vector<rEscaladeJeuneOfficiel> &jeunesOfficiels);

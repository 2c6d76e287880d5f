#pragma once
// The satellite results file of the current championship: its programme,
// parameters, results, the entries created here and the entries whose active
// flag changed here, for the central post or another satellite.

#include <QString>

class TSatelliteResultatsExportXML {
public:
    // Asks for the file and writes it, its name in *fileName; false (the user
    // told) when no championship is current, on cancel or after an error.
    static bool generate(QString *fileName = nullptr);
    // Writes the file whole (UTF-8), replacing one of that name; on error
    // nothing is left and *error says why.
    static bool writeFile(const QString &fileName, QString *error);
    // The name the file choice proposes: "YYYYMMDDHHmmss_Resultats_Satellite_Arenov.xml".
    static QString defaultFileName();
};

// A text usable as an element name (a parameter key becomes one).
bool isXmlElementName(const QString &name);

#pragma once
// A sheet code read by the 2-D scanner of the mountain-bike entry windows:
// competition (4 digits), event (4), day (1) and event-kind digit (1); what
// follows is ignored.

#include <QString>

constexpr int COMPETITION_LENGTH = 4;
constexpr int EPREUVE_LENGTH = 4;
constexpr int JOURNEE_LENGTH = 1;
constexpr int TOUR_LENGTH = 1;

struct recScanetteData {
    int competition = -9999;
    int epreuve = -9999;
    int journee = -9999;
    int tour = -9999;
    struct {
        QString numec;
    } eleve;
    struct {
        int id = -9999;
    } equipe;
};

// A field that is missing or not a number gives -9999.
recScanetteData decodeScannette(const QString &sScan);

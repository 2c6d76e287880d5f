#pragma once
// The planned programme's overview: one row per competition, event, day and
// discipline present, with its texts; and the key of a new special moment.
// Nothing is written to the database.

#include "core/uDateTime.h"
#include "sports/climbing/rules/uEscaladeJournees.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <vector>

class TEpreuvesParametres;

struct rEscaladeProgPrev {
    struct {
        int id = 0;
        QString nom; // 250
    } competition, epreuve;
    struct {
        int numero = 0;
        TDateTime date_debut;
    } journee;
    enumModeCordee mode_cordee = mcp_Bloc;
};

// The current championship's days, each followed by its disciplines in the
// order boulders, difficulty, speed; by competition, event and day. Database
// errors reach the caller.
std::vector<rEscaladeProgPrev> getEscaladeProgPrevRows(TEpreuvesParametres &parametres);

// "<competition> - <event>", a line break, "Journée <n> - DD/MM/YYYY".
QString escaladeProgPrevDescription(const rEscaladeProgPrev &r);
// "BLOCS", "DIFFICULTÉS" or "VITESSE", as the prints name them.
QString escaladeProgPrevMode(enumModeCordee mode);
// The start time, the shift and the number of moments, on three lines.
QString escaladeProgPrevPassage(const TJourneeParametres &journee);
// "Toutes" for 0, else "Bloc/Voie : <n>".
QString escaladePerimetreStr(int nPerimetre);
// PARAM_ESCALADE_PERIODES_ and the time of `now` as YYYYMMDDHHmmss, or of the
// first second after it that no key of `prises` holds.
QString escaladeNouvelleCleMoment(const QDateTime &now, const QSet<QString> &prises);

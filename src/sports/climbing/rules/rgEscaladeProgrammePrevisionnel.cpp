/*
 * Lists the current championship's days as rows, one for each discipline the event holds, and
 * builds the texts shown for them. The rows come from sorted days joined to the event parameters;
 * the text functions depend on nothing but their arguments. The last function finds a free key for
 * a new moment from a time and the keys already taken.
 */
#include "sports/climbing/rules/rgEscaladeProgrammePrevisionnel.h"

#include "core/aJournees.h"
#include "core/uDateTools.h"
#include "model/uChampionnats.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/rules/uEscaladeParametres.h"

#include <algorithm>
#include <tuple>

std::vector<rEscaladeProgPrev> getEscaladeProgPrevRows(TEpreuvesParametres &parametres)
{
    const rChampionnat &c = igCurrentChampionnat.data;
    QVector<recJourneeEpreuve> jours = getJourneesEpreuvesChampionnat(c.structure.numec, c.identifiant);
    // Names come first for reading order, and the ids after them keep two competitions or events
    // of the same name from mixing their days.
    std::stable_sort(jours.begin(), jours.end(), [](const recJourneeEpreuve &a, const recJourneeEpreuve &b) {
        return std::tie(a.competition_nom, a.competition_id, a.epreuve_nom, a.epreuve_id, a.numero) <
               std::tie(b.competition_nom, b.competition_id, b.epreuve_nom, b.epreuve_id, b.numero);
    });
    std::vector<rEscaladeProgPrev> rows;
    for (const recJourneeEpreuve &j : jours) {
        const recEscaladeTypeEpreuve types =
            escaladeParametresOf(parametres.getParametres(j.competition_id, j.epreuve_id)).type_epreuve;
        rEscaladeProgPrev r;
        r.competition = {j.competition_id, j.competition_nom};
        r.epreuve = {j.epreuve_id, j.epreuve_nom};
        r.journee = {j.numero, j.date_debut};
        // r is filled once per day and copied into rows with a new mode each time. The order of
        // these pairs is the order of the rows, and a day whose event has no discipline adds no
        // row.
        for (const auto &[present, mode] : {std::pair{types.bloc, mcp_Bloc}, std::pair{types.difficulte, mcp_Voie},
                                            std::pair{types.vitesse, mcp_Vitesse}}) {
            if (!present)
                continue;
            r.mode_cordee = mode;
            rows.push_back(r);
        }
    }
    return rows;
}

QString escaladeProgPrevDescription(const rEscaladeProgPrev &r)
{
    return r.competition.nom + QStringLiteral(" - ") + r.epreuve.nom + QStringLiteral("\nJournée ") +
           QString::number(r.journee.numero) + QStringLiteral(" - ") + dateDisplay(r.journee.date_debut);
}

QString escaladeProgPrevMode(enumModeCordee mode)
{
    switch (mode) {
    case mcp_Bloc:
        return QStringLiteral("BLOCS");
    case mcp_Voie:
        return QStringLiteral("DIFFICULTÉS");
    case mcp_Vitesse:
        return QStringLiteral("VITESSE");
    }
    // Reached when the value is none of the three modes.
    return {};
}

QString escaladeProgPrevPassage(const TJourneeParametres &journee)
{
    const auto &p = journee.parametres;
    // Hour and minute are padded to two digits, so 9 and 5 read "09:05".
    return QStringLiteral("Horaire de début : %1:%2\nNb passages avant suivante : %3\nPériodes : %4")
        .arg(p.horaire.debut.heure, 2, 10, QLatin1Char('0'))
        .arg(p.horaire.debut.minute, 2, 10, QLatin1Char('0'))
        .arg(p.nb_decalage_passage_suivante)
        .arg(p.moments.count());
}

QString escaladePerimetreStr(int nPerimetre)
{
    return nPerimetre == 0 ? QStringLiteral("Toutes") : QStringLiteral("Bloc/Voie : ") + QString::number(nPerimetre);
}

QString escaladeNouvelleCleMoment(const QDateTime &now, const QSet<QString> &prises)
{
    // Keys differ by whole seconds, so a taken one is retried a second later: with the seconds 10
    // and 11 taken, the key ends in 12. The loop ends because prises is finite.
    for (QDateTime t = now;; t = t.addSecs(1)) {
        QString cle = PARAM_ESCALADE_PERIODES_ + t.toString(QStringLiteral("yyyyMMddHHmmss"));
        if (!prises.contains(cle))
            return cle;
    }
}

/*
 * Carries out the list commands of the outdoor entry window on the rows it is given. A command
 * first checks the round and the selection, then asks its questions, and only then changes
 * anything, so a refusal leaves rows and store as they were. Heats, lanes and second attempts are
 * changed in the row and stored under one TWriteGroup, while deletions are gathered in a
 * TSuppressionsInscriptions first. The selected header decides whether a row stands for a relay or
 * a pupil.
 */
#include "sports/athletics/rules/rgAthlePleinAirInput.h"

#include "core/uDialogService.h"
#include "model/rgInscriptions.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "rules/rgRelais.h"

void TRgAthlePleinAirInput::initIdentifiantsResultats()
{
    rIdentifiantsResultats = athlePleinAirIdentifiantsResultats();
}

bool TRgAthlePleinAirInput::existResultatsFinale()
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    return TRgAthlePleinAir::existResultatsPourLaFinale(igCurrentChampionnat.data.structure.numec, sel.competition.id,
                                                        sel.epreuve.id);
}

bool TRgAthlePleinAirInput::existResultatsDemi()
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    return TRgAthlePleinAir::existResultatsPourLaDemiFinale(igCurrentChampionnat.data.structure.numec,
                                                            sel.competition.id, sel.epreuve.id);
}

int TRgAthlePleinAirInput::choisirEssai() const
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    // Outside the series, or for an individual event, there is no second attempt to choose, so no
    // question is asked.
    if (sel.tour.current != TOUR_SERIE || !sel.competition.is_relais)
        return 1;
    // The scope dialog is reused with other captions: pi_courante stands for the first attempt and
    // pi_toutes for the second.
    switch (dialogService().choosePerimetre(QStringLiteral("Pour le premier essai"),
                                            QStringLiteral("Pour le second essai"), true)) {
    case pi_courante:
        return 1;
    case pi_toutes:
        return 2;
    default:
        return 0;
    }
}

bool TRgAthlePleinAirInput::supprimerSeriesCouloirs(const TRows &rows)
{
    if (selectHeaderIdentifiants.competition.id <= 0)
        return false;
    const int essai = choisirEssai();
    if (essai == 0)
        return false;
    if (MessageDlg(QStringLiteral("Supprimer les séries, couloirs et groupes du tour affiché ?"), mtConfirmation,
                   {mbYes, mbNo}, mbNo) != mrYes)
        return false;
    // The group is opened after both questions, so a cancelled command starts no write.
    TWriteGroup group(*this, rows);
    for (rInscriptionInput *r : rows) {
        auto &t = r->tour;
        if (essai == 2) {
            t.serie_2 = t.couloir_2 = 0;
            store(*r, iut_Serie_2, 0);
            store(*r, iut_Couloir_2, 0);
        } else {
            // The order of passage is cleared with the first attempt only; the second has just a
            // heat and a lane.
            t.serie = t.couloir = t.ordre_de_passage = 0;
            store(*r, iut_Serie, 0);
            store(*r, iut_Couloir, 0);
            store(*r, iut_OrdrePassage, 0);
        }
    }
    return group.commit();
}

bool TRgAthlePleinAirInput::viderSecondEssaiQualifies(const TRows &rows)
{
    if (!isDeuxEssais())
        return false;
    TWriteGroup group(*this, rows);
    bool any = false;
    for (rInscriptionInput *r : rows) {
        if (!r->tour.qualifieDansLeTourSuivant)
            continue;
        auto &t = r->tour;
        // An empty performance is EMPTY_INT_ID, while state, heat and lane are emptied with 0.
        t.performance_2 = EMPTY_INT_ID;
        t.etat_2 = t.serie_2 = t.couloir_2 = 0;
        store(*r, iut_Etat_2, 0);
        store(*r, iut_Performance_2, EMPTY_INT_ID);
        store(*r, iut_Serie_2, 0);
        store(*r, iut_Couloir_2, 0);
        any = true;
    }
    // commit() stands first so that it runs even when no row qualified; the other way round, the
    // short-circuit would skip it.
    return group.commit() && any;
}

bool TRgAthlePleinAirInput::supprimerInscriptionsSansPerformance(const TRows &rows, const rInscriptionInput *focused)
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    if (sel.tour.current != TOUR_SERIE || !focused || !iInscriptions)
        return false;
    const auto &f = focused->inscription;
    // The focused row gives the competition, event and day for the whole deletion, even when the
    // scope is all the rows.
    TSuppressionsInscriptions suppressions(f.competition.id, f.epreuve.id, f.journee.numero);
    if (!suppressions.demandePerimetre())
        return false;
    const auto ajoute = [&](const rInscriptionInput &r) {
        const auto &t = r.tour;
        const auto &i = r.inscription;
        if (!sel.competition.is_relais) {
            suppressions.ajouteInscription(r.eleve.numec, t.etat, t.performance, t.etat_2, t.performance_2);
            return;
        }
        // A relay's state and marks are held by its row, so its members are added with the relay's
        // values, then the relay itself.
        suppressions.ajouteInscriptions(
            iInscriptions->getRelaisNumecMembres(i.relais.id, i.competition.id, i.epreuve.id), t.etat, t.performance,
            t.etat_2, t.performance_2);
        suppressions.ajouteRelais(i.relais.id);
    };
    if (suppressions.perimetre == pi_courante)
        ajoute(*focused);
    else
        for (const rInscriptionInput *r : rows)
            ajoute(*r);
    return suppressions.supprimeInscriptions(*iInscriptions);
}

QString TRgAthlePleinAirInput::performancesRelais(const rInscriptionInput &row)
{
    // Stored integers are shown unformatted, performance then points: 5230 worth 31 points gives
    // "5230[31]". A member's line has four such values: first attempt, second attempt, semi-final,
    // final.
    const auto valeur = [](int nPerformance, int nPoints) {
        return QString::number(nPerformance) + QLatin1Char('[') + QString::number(nPoints) + QLatin1Char(']');
    };
    QStringList lines;
    for (const TInscription *e : inscriptionsOf(row)) {
        const auto &t = e->data.tours;
        lines << e->data.eleve.nom + QLatin1Char(' ') + e->data.eleve.prenom + QStringLiteral(" : ") +
                     QStringList{
                         valeur(t.serie.performance, t.serie.points), valeur(t.serie.performance_2, t.serie.points_2),
                         valeur(t.demi.performance, t.demi.points), valeur(t.finale.performance, t.finale.points)}
                         .join(QStringLiteral(" - "));
    }
    return lines.join(QStringLiteral("\r\n"));
}

QStringList TRgAthlePleinAirInput::verifierRelais(const rInscriptionInput &row)
{
    if (!selectHeaderIdentifiants.competition.is_relais || !iInscriptions)
        return {};
    const TInscription *e = getInscription(row);
    return e ? TRgRelais::verifier(iInscriptions.get(), e->data) : QStringList();
}

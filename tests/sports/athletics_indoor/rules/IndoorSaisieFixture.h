/*
 * Drives the grid's rule object without its window. Students and events go into the database
 * first, then a round is opened: entries are reloaded, the header selection is filled in by hand
 * and the rows are built from it. Edits go through the same handlers a window would call, and
 * checks compare the rows with the values read back by SQL. Results a test inserts directly must
 * be written before the round is opened, since that is when they are loaded. Row pointers are
 * shared with the handlers and are renewed together with the rows.
 */
#pragma once
// The indoor results grid's rules on a real database: an indoor championship
// with six students of the "CG" points tables, events entered and the grid
// opened on an event, a day and a round as the window would.

#include "core/aCompetitionsParametres.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "rules/rgInscriptionsHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorListHeaderInput.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/SportsLectures.h"

#include <stdexcept>
#include <vector>

class TIndoorSaisieTest : public TInscriptionsTest {
protected:
    TRgAthleIndoorListHeaderInput saisie;
    std::vector<rInscriptionInput> rows;
    // Holds addresses of the elements of rows, so it is valid only until rows is filled again;
    // refill() renews both together.
    TRgListHeaderInput::TRows ptrs;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        // The event parameters are cached in a global, so values from an earlier test could
        // otherwise be served here.
        igEpreuvesParametres.clear();
        registerInscriptionsRules(sportHooks()); // the completeness check
        registerSportsRules(sportHooks());
        registerAthleIndoorCotationsTables(sportHooks());
        championnat(cs_AthleIndoor);
        for (int i = 1; i <= 6; ++i)
            eleve(numec(i), QStringLiteral("NOM%1").arg(i), QStringLiteral("Prénom"), GENRE_G);
    }
    void TearDown() override
    {
        igEpreuvesParametres.clear();
        TInscriptionsTest::TearDown();
    }
    static QString numec(int i) { return QStringLiteral("E%1").arg(i); }
    // Results are stored under the id this returns for a catalogue event, so direct inserts and
    // the stored() query both go through it.
    int ev(int id) const { return getCurrentChampionnatResultatEpreuveField(id); }

    // Competition and event id, group, rounds mode and qualifiers; students 1 to n entered.
    void event(int id, const char *epreuveLib, const char *groupe, int mode, int n, int demi = 4, int finale = 2)
    {
        // One id serves as competition and event number, so event 2 is also competition 2 and
        // several events can coexist in a test.
        epreuve(id, QStringLiteral("CG"), id, QLatin1String(epreuveLib), QLatin1String(groupe));
        setCompetitionParametre(S, id, id, COMP_PARAM_NOMBRE_TOURS, QString::number(mode));
        setCompetitionParametre(S, id, id, QStringLiteral("QUALIFIES_DEMI"), QString::number(demi));
        setCompetitionParametre(S, id, id, QStringLiteral("QUALIFIES_FINALE"), QString::number(finale));
        // At most 6 students can be entered, since SetUp creates no more.
        for (int i = 1; i <= n; ++i)
            inscrire(numec(i), id, id);
    }
    // The grid opened on that event, day 1 and round, the entries read again.
    void open(int id, int tour)
    {
        // The order matters: old entries and cached parameters go first, so that the load below
        // sees what event() and the direct inserts have just written.
        saisie.resetInscriptions();
        igEpreuvesParametres.clear();
        saisie.create();
        saisie.initInscriptions();
        auto &sel = saisie.selectHeaderIdentifiants;
        sel.competition.id = id;
        sel.competition.nom = QStringLiteral("CG");
        sel.competition.category = QStringLiteral("CG");
        sel.epreuve.id = id;
        for (int i = 0; i < saisie.iInscriptions->count(); ++i) {
            rInscription &d = saisie.iInscriptions->item(i)->data;
            // the points tables' category, and the points the load gives under it
            d.competition.categorie = QStringLiteral("CG");
            // Points depend on the category set just above, so they are recomputed after it, for
            // each of the three rounds.
            for (recInscriptionTourValues *t : {&d.tours.serie, &d.tours.demi, &d.tours.finale})
                t->points = TRgAthleIndoorTableCotations::getCotation(d.competition.categorie, d.epreuve.libelle,
                                                                      saisie.sTypeMesure, t->performance);
            // The header takes its group, event name and day from the entries of the opened
            // competition. Without any entry these fields keep their earlier values.
            if (d.competition.id == id) {
                sel.competition.groupes = d.groupes;
                sel.epreuve.nom = d.epreuve.libelle;
                sel.journee.date_debut = d.journee.debut;
            }
        }
        sel.journee.numero = 1;
        sel.tour.mode_tour = igCurrentChampionnat.getParamModeTour(id, id);
        sel.tour.current = tour;
        // Called once the selection is complete, and before the rows are built from it.
        saisie.CompetitionHaveChanged();
        refill();
    }
    void refill()
    {
        rows = saisie.fillData(false);
        // The assignment above replaced the vector, so the old addresses are dropped before the
        // new ones are collected.
        ptrs.clear();
        for (auto &r : rows)
            ptrs.append(&r);
    }
    // Returns a reference into rows, so edits reach the grid's data. It becomes invalid after the
    // next refill. An unknown student throws, which fails the test instead of editing some other
    // row.
    rInscriptionInput &row(int student)
    {
        for (auto &r : rows)
            if (r.eleve.numec == numec(student))
                return r;
        throw std::runtime_error("no row");
    }
    void perf(int student, int value)
    {
        // The value is put in the row before the handler runs, as an editor would do. All the rows
        // are passed too, because one performance can move everyone's place.
        row(student).tour.performance = value;
        saisie.vstListeEdited_UpdatePerformance(row(student), ptrs);
    }
    QString stored(int student, int id, int code)
    {
        // Reads the table itself, so a check does not depend on what the grid keeps in memory.
        const QString v = iAccessDB->getQueryStrValue(
            QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND COMPETITION_ID = ?"
                           " AND EPREUVE_ID = ? AND TYPE_RESULTAT = ?"),
            {SqlStr(numec(student)), SqlInt(id), SqlInt(ev(id)), SqlInt(code)});
        // "-" means that no value is stored, which keeps a deleted result distinct from a stored
        // "0".
        return v.isEmpty() ? QStringLiteral("-") : v;
    }
    // Lists places by student number, not by rank: "3 1 2" means that student 2 is first.
    QString places(int n)
    {
        QStringList out;
        for (int i = 1; i <= n; ++i)
            out << QString::number(row(i).tour.place);
        return out.join(QLatin1Char(' '));
    }
};

/*
 * Takes the rules class given as template parameter through a whole entry session. SetUp stores
 * the championship and its students, event adds a competition with its single event and entries,
 * and open selects it and fills the rows a test then works on. Event must come before open, which
 * reads the group, label and date back from the loaded entries. What the rules wrote is read
 * straight from the RESULTATS table by stored and places.
 */
#pragma once
// A grid's rules of an outdoor round on a real database: a CJ championship
// with six students, events entered and the rules opened on an event, a day
// and a round as the window would.

#include "core/aCompetitionsParametres.h"
#include "model/uResultats.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthlePleinAirListHeaderInput.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <stdexcept>
#include <vector>

template <class TSaisie> class TAthlePleinAirSaisieFixture : public TInscriptionsTest {
protected:
    TSaisie saisie;
    std::vector<rInscriptionInput> rows;
    // Addresses of the elements of rows, so both change together in refill; resizing rows alone
    // would leave these dangling.
    TRgListHeaderInput::TRows ptrs;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        // These parameters are global and outlive a test, hence the clearing both here and in
        // TearDown.
        igEpreuvesParametres.clear();
        championnat(cs_AthlePleinAir_CJ);
        // Creates E1 to E6, so event can enter up to six students.
        for (int i = 1; i <= 6; ++i)
            eleve(numec(i), QStringLiteral("NOM%1").arg(i), QStringLiteral("Prénom"), GENRE_G);
    }
    void TearDown() override
    {
        igEpreuvesParametres.clear();
        TInscriptionsTest::TearDown();
    }
    static QString numec(int i) { return QStringLiteral("E%1").arg(i); }
    int ev(int id) const { return getCurrentChampionnatResultatEpreuveField(id); }

    // Competition and event id, its rounds mode and qualifiers; students 1 to n entered (relay id for each when given).
    void event(int id, const char *epreuveLib, const char *groupe, int mode, int n, QList<int> relais = {})
    {
        epreuve(id, QStringLiteral("CJG"), id, QLatin1String(epreuveLib), QLatin1String(groupe));
        setCompetitionParametre(S, id, id, COMP_PARAM_NOMBRE_TOURS, QString::number(mode));
        setCompetitionParametre(S, id, id, QStringLiteral("QUALIFIES_DEMI"), QStringLiteral("2"));
        setCompetitionParametre(S, id, id, QStringLiteral("QUALIFIES_FINALE"), QStringLiteral("1"));
        // Student i takes relais[i - 1]; a list shorter than n leaves the remaining students
        // without a relay.
        for (int i = 1; i <= n; ++i)
            inscrire(numec(i), id, id, 1, EMPTY_INT_ID, relais.value(i - 1, EMPTY_INT_ID));
    }
    // The grid opened on that event, day 1 and round.
    void open(int id, int tour, bool relais = false, const char *competition = "CJG")
    {
        saisie.resetInscriptions();
        saisie.createPleinAir();
        auto &sel = saisie.selectHeaderIdentifiants;
        sel.competition.id = id;
        sel.competition.nom = QLatin1String(competition);
        sel.competition.is_relais = relais;
        sel.competition.category = QStringLiteral("CJG");
        sel.epreuve.id = id;
        saisie.initInscriptions();
        // Matching on the competition alone is enough because event gives competition and event
        // the same id. Without an entry, these three fields stay as they were.
        for (int i = 0; i < saisie.iInscriptions->count(); ++i) {
            const rInscription &d = saisie.iInscriptions->item(i)->data;
            if (d.competition.id == id) {
                sel.competition.groupes = d.groupes;
                sel.epreuve.nom = d.epreuve.libelle;
                sel.journee.date_debut = d.journee.debut;
            }
        }
        sel.journee.numero = 1;
        sel.tour.current = tour;
        saisie.CompetitionHaveChanged();
        refill();
    }
    void refill()
    {
        rows = saisie.fillRows();
        ptrs.clear();
        for (auto &r : rows)
            ptrs.append(&r);
    }
    // The reference points into rows and is valid only until the next refill or open. A student
    // absent from the grid throws.
    rInscriptionInput &row(int student)
    {
        for (auto &r : rows)
            if (r.eleve.numec == numec(student))
                return r;
        throw std::runtime_error("no row");
    }
    QString stored(int student, int id, int code)
    {
        const QString v = iAccessDB->getQueryStrValue(
            QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND COMPETITION_ID = ?"
                           " AND EPREUVE_ID = ? AND TYPE_RESULTAT = ?"),
            {SqlStr(numec(student)), SqlInt(id), SqlInt(ev(id)), SqlInt(code)});
        // The dash keeps a position for a student without a value: in places, three students with
        // the second unplaced could read "1 - 2", in student order.
        return v.isEmpty() ? QStringLiteral("-") : v;
    }
    QString places(int id, int n)
    {
        QStringList out;
        for (int i = 1; i <= n; ++i)
            out << stored(i, id, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PLACE);
        return out.join(QLatin1Char(' '));
    }
};

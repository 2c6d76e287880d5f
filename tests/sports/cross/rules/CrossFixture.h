/*
 * Gives the cross-country tests a championship with one finish line open at a time. A test first
 * declares its races, relays and runners; ouvrir() then loads the active entries and builds the
 * finishers and the finish line on top of them. arrivee() sends a runner over that line under a
 * fake clock, and the small readers at the end let a test compare the rows with what the database
 * holds. A runner entered after ouvrir() needs the race to be opened again.
 */
#pragma once
// A cross-country championship on a fresh database: races, runners, relays,
// the finish line of one race opened on them, and the values stored.

#include "core/aRelais.h"
#include "core/uClock.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsHooks.h"
#include "sports/cross/rules/rgCrossArrivees.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/SportsLectures.h"

#include <memory>

class TCrossTest : public TInscriptionsTest {
protected:
    static constexpr int EP = 10;                // cross-country's one event
    static constexpr int C1 = 1, C2 = 2, C3 = 3; // the races' competitions
    TFakeClock clock;
    std::unique_ptr<TInscriptions> inscriptions;
    std::unique_ptr<TFinishers> finishers;
    std::unique_ptr<TRgCrossArrivees> ligne;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        // the relays' composition check
        registerInscriptionsRules(sportHooks());
        registerSportsRules(sportHooks());
        setClock(&clock);
        championnat(cs_Cross);
    }
    void TearDown() override
    {
        // The reverse of the order in ouvrir(): the line was built on the finishers, and the
        // finishers on the entries.
        ligne.reset();
        finishers.reset();
        inscriptions.reset();
        // setClock() was given the address of a member, so the clock is taken out before the
        // fixture goes.
        setClock(nullptr);
        sportHooks().clear();
        TInscriptionsTest::TearDown();
    }

    void course(int competition, const QString &nom) { epreuve(competition, nom, EP, QStringLiteral("Cross")); }
    // The id returned is the one coureur() takes as nRelais.
    int relais(int competition, const QString &nom)
    {
        const int id = insertOrUpdateRelais(EMPTY_INT_ID, nom, EMPTY_INT_ID, S, CHAMPIONNAT, competition, EP);
        EXPECT_GT(id, 0);
        return id;
    }
    // A student entered in the race (with a bib when given).
    void coureur(const QString &numec, int competition, std::initializer_list<int> categories = {CAT_B},
                 int nRelais = EMPTY_INT_ID, int dossard = 0, int genre = GENRE_G)
    {
        eleve(numec, QStringLiteral("NOM") + numec, QStringLiteral("Prénom"), genre, categories);
        inscrire(numec, competition, EP, 1, EMPTY_INT_ID, nRelais);
        // With 0, the default, no bib is stored at all.
        if (dossard > 0)
            resultat(numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD, dossard);
    }
    // The finish line of that race on every active entry, as the window opens it.
    void ouvrir(int competition, const QString &nom, TDateTime start = TDateTime(), bool bResultats = false)
    {
        // The old line and finishers go first, because assigning inscriptions destroys the entries
        // they were built on.
        ligne.reset();
        finishers.reset();
        inscriptions = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                       INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
        finishers = TFinishers::createWithParams(S, inscriptions.get(), EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
        ligne = std::make_unique<TRgCrossArrivees>(*finishers, bResultats);
        ligne->initWith(S, CHAMPIONNAT, start, EMPTY_INT_ID, nom, competition);
        for (const auto &f : finishers->list)
            ligne->fillFinisher(*f);
    }
    const rInscription &entree(const QString &numec, int competition) const
    {
        const rInscription *r = inscriptions->getInscriptionDataByNumec(numec, competition);
        EXPECT_TRUE(r) << numec.toStdString();
        return *r;
    }
    // One second later each time.
    eAddFinisherStatus arrivee(const QString &numec, int competition)
    {
        // The clock moves even when the arrival is then refused: after three arrivals and one
        // refusal, the next scan falls on the fifth second.
        clock.now += 1000;
        return ligne->addFinisher(entree(numec, competition));
    }
    // What the database holds; a null text when nothing.
    QString stocke(const QString &numec, int competition, int code) const
    {
        auto r = TResultats::createWithParams(S, CHAMPIONNAT);
        return r->getResultat(numec, S, competition, EMPTY_INT_ID, code);
    }
    QList<int> places() const
    {
        // Places in row order, not sorted, so a repeated or missing place stays visible; a row
        // without a place gives 0.
        QList<int> l;
        for (const auto &r : ligne->rows())
            l << r->cross.rang;
        return l;
    }
    QStringList ordre() const
    {
        QStringList l;
        for (const auto &r : ligne->rows())
            l << r->inscription->eleve.numec_eleve;
        return l;
    }
    const rFinisher *ligneDe(const QString &numec) const
    {
        // A relay row is found only through the member it holds as its inscription. The pointer
        // belongs to the finish line, so fetch it again after a cancellation or a new ouvrir().
        for (const auto &r : ligne->rows())
            if (r->inscription->eleve.numec_eleve == numec)
                return r.get();
        return nullptr;
    }
};

/*
 * Builds the input of the indoor result calculations at two levels. The first fixture fills a list
 * of entries, as a load would, and sets the team settings of the current championship. The second
 * derives from it and skips the entries: it collects participants whose points are already known,
 * registers their associations and teams alongside, and passes everything to the challenge
 * calculation. Participants must therefore be added before the calculation is run. Both levels
 * hand back references to what they added, so a test can adjust one value after the defaults are
 * set.
 */
#pragma once
// Indoor athletics entries built in memory for the current indoor
// championship of a fresh database, with the events of the five groups.

#include "core/aChampionnatsParametres.h"
#include "model/uChampionnatsParametres.h"
#include "model/uSportHooks.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorResultat.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

// The texts are UTF-8 literals that are not owned here; the fixtures convert them when they copy
// them into an entry.
struct TIndoorEpreuve {
    int id;
    const char *libelle, *groupe;
};
// Ids are distinct across the groups, while a group may hold several events: 200M and 1000M share
// GROUPE III, and the four jumps share GROUPE IV.
inline const TIndoorEpreuve M60{1, "60M", "GROUPE I"}, H60{2, "60M Haies", "GROUPE II"}, M200{3, "200M", "GROUPE III"},
    M1000{4, "1000M", "GROUPE III"}, HAUTEUR{5, "Hauteur", "GROUPE IV"}, LONGUEUR{6, "Longueur", "GROUPE IV"},
    TRIPLE{7, "Triple saut", "GROUPE IV"}, PERCHE{8, "Perche", "GROUPE IV"}, POIDS{9, "Poids", "GROUPE V"};

class TIndoorResultatsTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TInscriptions> l = TBusinessClass::createEmpty<TInscriptions>();

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        registerAthleIndoorCotationsTables(sportHooks());
        championnat(cs_AthleIndoor);
    }
    // Writes the three team settings as text into the current championship, so SetUp must have
    // chosen it first. By default a team has up to 6 members, 5 of whom count.
    void mode(const char *sTypeEquipe, int nMax = 6, int nPourCalcul = 5)
    {
        setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_EQUIPE, QString::fromUtf8(sTypeEquipe));
        setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE, QString::number(nMax));
        setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, QString::number(nPourCalcul));
    }
    // An entry with its qualification performance; association "AS1" unless given, team 0 for none.
    rInscription &entry(const QString &numec, const TIndoorEpreuve &e, int performance,
                        const QString &association = QStringLiteral("AS1"), int equipe = 0)
    {
        // The entry lives on the heap and r refers to its data, so r stays usable until the
        // pointer is handed to the list.
        auto i = std::make_unique<TInscription>();
        rInscription &r = i->data;
        // Numbered from the count before the addition: the first entry gets 1, the second 2. The
        // numbers stay unique as long as a test removes nothing.
        r.identifiant = l->count() + 1;
        r.eleve.numec_eleve = numec;
        r.eleve.nom = QStringLiteral("Nom") + numec;
        r.eleve.prenom = QStringLiteral("P") + numec;
        r.eleve.genre.libelle_court = QStringLiteral("G");
        r.eleve.association.numec = association;
        // An empty association leaves the short name, name and town unset too, which gives an
        // entry without any association.
        if (!association.isEmpty()) {
            r.eleve.association.sigle = QStringLiteral("S") + association;
            r.eleve.association.nom = QStringLiteral("Association ") + association;
            r.eleve.association.ville = QStringLiteral("Ville ") + association;
        }
        r.competition.id = 100;
        r.competition.libelle = QStringLiteral("CJG");
        r.epreuve.id = e.id;
        r.epreuve.libelle = QString::fromUtf8(e.libelle);
        r.groupes = QString::fromUtf8(e.groupe);
        r.journee.numero = 1;
        // Team 2 becomes id 2, number 502, "Equipe 2". With 0 the team keeps its default values.
        if (equipe > 0)
            r.equipe = {equipe, 500 + equipe, QStringLiteral("Equipe %1").arg(equipe), 0, {}};
        // The performance goes to the series; the points are not set here.
        r.tours.serie.performance = performance;
        // Ownership passes to the list, and the returned reference points at the stored entry, so
        // later changes by the test reach the calculation.
        return l->list.add(std::move(i))->data;
    }
};

// The challenge entries of one family, in memory, with the points given.
class TIndoorChallengesTest : public TIndoorResultatsTest {
protected:
    // These lists grow with each participant() call and are then read by run(). A new fixture
    // object per test means they start empty.
    TRgAthleIndoorParticipantsList participants;
    TRgCommonResultatAssociations associations;
    TRgCommonResultatEquipes equipes;
    TRgAthleIndoorChallengesList resultats;
    int numero = 1;

    TRgAthleIndoorResultatParticipant &participant(const QString &numec, const TIndoorEpreuve &e, int points,
                                                   const QString &association = QStringLiteral("AS1"), int equipe = 0)
    {
        auto p = std::make_unique<TRgAthleIndoorResultatParticipant>();
        p->participant.numec = numec;
        p->participant.nom = QStringLiteral("Nom") + numec;
        p->participant.prenom = QStringLiteral("P");
        // The same four values are registered with the associations just below, so the participant
        // and the association list describe the same club.
        p->participant.association = {association, QStringLiteral("S") + association, QStringLiteral("Rennes"),
                                      QStringLiteral("Association ") + association};
        // Called for every participant, including those of an association already registered.
        associations.addAssociation({association, QStringLiteral("S") + association, QStringLiteral("Rennes"),
                                     QStringLiteral("Association ") + association});
        if (equipe > 0) {
            p->participant.equipe.id = equipe;
            p->participant.equipe.nom = QStringLiteral("Equipe %1").arg(equipe);
            // The team is registered with the same 500 offset as in the entries: team 3 gives 503.
            equipes.addEquipeValues(equipe, p->participant.equipe.nom, 0, 500 + equipe);
        }
        p->competition.id = 100;
        p->competition.libelle = QStringLiteral("CJG");
        p->competition.epreuve.id = e.id;
        p->competition.epreuve.libelle = QString::fromUtf8(e.libelle);
        p->competition.groupes = QString::fromUtf8(e.groupe);
        p->tours.challenge.points = points;
        // Performance falls as points rise, as with times: 50 points give 950, 40 points give 960.
        // Equal points therefore also mean equal performances unless a test changes one.
        p->tours.challenge.performance = 1000 - points;
        // All three family flags are set whatever the event, so a test that needs a participant
        // left out of a family has to clear one itself.
        p->challenge.saut = p->challenge.lancer = p->challenge.course = true;
        participants.push_back(std::move(p));
        // Refers to the object now held by the list, not to the local pointer, which is empty
        // after the move.
        return *participants.back();
    }
    // Runs the calculation for one family on everything added so far. The result list is not
    // emptied here, so a second run in the same test starts from what the first one left.
    void run(eAthleIndoorChallenge famille, const char *sTypeEquipe, int nMax = 6, int nPourCalcul = 5,
             bool bLogs = false)
    {
        calculateAthleIndoorResultatsChallenge(participants, resultats, associations, equipes, famille,
                                               QString::fromUtf8(sTypeEquipe), nMax, nPourCalcul, bLogs, numero);
    }
};

#pragma once
// What the shared team and relay code asks of a kind: how its teams are
// composed and checked, how its relays are checked, what a member's results
// become when it joins or leaves. Each sport registers its kinds' answers with
// its kinds (rg<Sport>KindTables); a kind without any gets the neutral ones:
// members of one genre and category, a size checked against the minimum, no
// relay rule, no results moved, teams not managed from the participants hub.

#include "core/uChampionnatSports.h"

#include <QString>
#include <QStringList>

#include <functional>

struct rInscription;
struct recRelaisInfos;

// What the members of one team may have in different values.
struct recCompositionRegles {
    bool multiJournee = true;
    bool multiGenre = false;
    bool multiCategorie = false;
    bool multiCompetitionEpreuve = true;
    bool multiAssociation = false;
    bool multiEtablissement = true;
};

struct recTailleEquipe {
    int min = 0;
    int max = 0;
    int calcul = 0;
};

// How a team's size is held against its configuration.
enum eTailleEquipeControle {
    tec_PlusQueMin,         // more members than the minimum
    tec_Bornes,             // below the minimum or above the maximum
    tec_Calcul,             // above the maximum or below the count the ranking takes
    tec_CalculInscriptions, // tec_Calcul, and more entries than the maximum or a student in two events
    tec_Exacte,             // anything but the minimum
    tec_Competition,        // above the competition's maximum; below its minimum is only information
    tec_Aucun
};

// Whether the participants hub manages teams.
enum eEquipesHub {
    eh_Aucune,
    eh_Toujours,
    eh_SelonParametre // when the championship's team type is not "NONE"
};

// What a member's results become when it leaves its team.
enum eResultatsRetrait {
    rr_Aucun,          // nothing kept per team
    rr_ParCompetition, // every result of the competition goes
    rr_ParEpreuve      // the results of the event go
};

// The results a team keeps on its members' entries.
struct recEquipeValeurs {
    int reference = 0;
    int performance = 0;
    int performance_2 = 0;
    int place = 0;
    int etat = 0;
    int exaequo = 0;
    int ordre_de_passage = 0;
};

struct TKindEquipes {
    recCompositionRegles composition;
    eTailleEquipeControle taille = tec_PlusQueMin;
    // The size of the team from its members' competition and event rather than the championship's.
    std::function<recTailleEquipe(int nCompetitionId, int nEpreuveId)> tailleEpreuve;
    // The members list keeps the competition and event chosen in it.
    bool membresParEpreuve = false;
    // A member entry the team may not hold, and the problem it makes.
    std::function<bool(const rInscription &)> inscriptionRefusee;
    QString inscriptionRefuseeProbleme;
    // Whether the members' genres agree with the name of the team's sub-championship.
    std::function<bool(const QString &sSousChampionnat, bool bFilles, bool bGarcons)> genresSousChampionnat;

    eEquipesHub hub = eh_Aucune;
    bool hubCompetition = false; // the teams window opens on the selected competition
    // A sub-championship is given to one entry, never offered for all the student's entries.
    bool sousChampionnatParInscription = false;

    eResultatsRetrait retrait = rr_Aucun;
    // The members share the team's results: one who joins takes them, one who leaves for no team loses them.
    bool resultatsPartages = false;
    // A member of a relay is not one of the team's members: it is reported, not taken out.
    bool relaisHorsEquipe = false;
    // The team's results as its members' entries hold them; none: nothing.
    std::function<recEquipeValeurs(const rInscription &)> valeurs;
    // Writes the team's results the source entry holds as a joining student's (TResultats::duplicateResultats).
    std::function<void(const rInscription &source, const QString &sDestinationNumec)> copieResultats;
};

// How a relay's composition is checked.
enum eRelaisControle {
    rc_Aucun,
    rc_Configure, // the event's relay sizes, then the mixed relays' girls and boys
    rc_Fixe       // the sizes below, the mixed relays' girls and boys, one association; no report lines
};

struct TKindRelais {
    eRelaisControle controle = rc_Aucun;
    int min = 0, max = 0; // rc_Fixe
    // The girls and the boys each of a mixed relay; 0: half the relay's sizes, rounded up.
    int mixteMin = 0, mixteMax = 0;
    // The maximum of a mixed relay, whatever the configuration (0: the configured one).
    int mixteMaxMembres = 0;
    // A relay whose label holds this token holds at least one boy; what the report calls such a relay.
    QString garconRequis;
    QString garconRequisRelais;
    // The categories' counts in the report; the categories over their limit in a relay of that label.
    bool categoriesLignes = false;
    std::function<QStringList(const recRelaisInfos &, const QString &sToken)> categoriesEnTrop;

    // Copying the referent's results to a member who joins its relay.
    struct {
        QString ligne;           // the feedback line, the referent's name follows; empty: no copy
        bool suitEquipe = false; // the member also takes the referent's team and sub-championship
        // writes the source's results as the student's, false when a write failed
        std::function<bool(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                           int nEpreuveField, const rInscription &source)>
            ecrire;
        std::function<void(rInscription &destination, const rInscription &source)> copier;
    } copie;

    // The results that depend on the relay's composition: the rounds after the first.
    struct {
        std::function<bool(const rInscription &)> performances;
        QString suppression; // the warning after a member left an incorrect relay
        QString fermeture;   // the warning when the window of an incorrect relay closes
        // removes them when that window closes; none: the user is only warned
        std::function<bool(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                           int nEpreuveId)>
            retirer;
    } toursSuivants;

    // A member leaving: its relay results in the store (raises on error), then in memory.
    std::function<void(const rInscription &)> effacerResultats;
    std::function<void(rInscription &)> effacerResultatsMemoire;

    // The reference performance the members share: its result code (0: none kept) and its field
    // (none: the heats' reference).
    int referenceCode = 0;
    std::function<int &(rInscription &)> reference;

    // The members' round values are a debugging aid only.
    bool valeursToursDebug = false;
};

// A second registration of a kind replaces the first.
void registerKindEquipes(eChampionnatSports kind, const TKindEquipes &equipes);
void registerKindRelais(eChampionnatSports kind, const TKindRelais &relais);

// The kind's answers, or the neutral ones.
const TKindEquipes &kindEquipes(eChampionnatSports kind);
const TKindRelais &kindRelais(eChampionnatSports kind);

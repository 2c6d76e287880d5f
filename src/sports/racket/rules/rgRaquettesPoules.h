#pragma once
// The pools of one racket day: the distribution of the seeded participants
// in serpentine order, the fixed round-robin schedule of each pool, the pool
// matches read back from the stored match texts, and the pool ranking.

#include "sports/racket/rules/rgRaquettesMatchs.h"
#include "sports/racket/rules/uInscriptionsExpert.h"
#include "sports/racket/rules/uRaquettesInscription.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <map>
#include <memory>
#include <vector>

class TInscriptionsExpertRaquettes;
class TRgRaquetteTableau_Base;

// Case-insensitive order of the sorted lists of this subsystem.
struct TRaquettesKeyLess {
    bool operator()(const QString &a, const QString &b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

// A sorted list of this subsystem: a second object under a key is not added.
using TRaquettesListeTriee = std::map<QString, TInscription *, TRaquettesKeyLess>;

class TRaquettesManagerPouleMatchClassement {
public:
    QString identifiant;
    recPouleMatchClassement data;
    int victoires = 0;

    // "SORT{...|ID:...}, VALEURS{...}": the part before "|" sorts, the rest identifies and shows.
    QString getClassementIdentifiant() const;
    static QString getClassementDifferenceIdentifiant(int nGagnes, int nPerdus);
    static bool isSamePrefixeIdentifiant(const QString &sKey1, const QString &sKey2);
};

struct recRaquettesPouleMatchCote {
    int ordre = 0;
    QString identifiant;
    QString description;
    int victoire = -9999; // 1 won, 0 not won, -9999 not counted yet
    int etat = 0;
    recInscriptionRaquetteMatchSets sets;
};

class TRaquettesManagerPouleMatch {
public:
    int numero = 0;
    int avancement = 0;
    recRaquettesPouleMatchCote p1;
    recRaquettesPouleMatchCote p2;
};

class TRaquettesManagerPoule {
public:
    int numero = 0;
    // By place in the pool on 3 digits: the entry, or its team's representative.
    QMap<QString, TInscription *> participants;
    std::vector<std::unique_ptr<TRaquettesManagerPouleMatch>> matchs;
    // The ranking, by ranking key: what the decided matches count. It gives places once the pool is finished.
    std::map<QString, std::unique_ptr<TRaquettesManagerPouleMatchClassement>, TRaquettesKeyLess> classement;
    // The matches not decided yet, by number, as the last ranking found them.
    QVector<int> restants;

    TRaquettesManagerPouleMatch *getMatch(int nNumero);
    bool containsEquipe(int nEquipeId) const;
    // Every match generated and decided: the pool has its places.
    bool isTerminee() const { return !matchs.empty() && restants.isEmpty(); }
};

// The pre-round: the weakest qualifiers play for the last draw places.
struct recPreTour {
    int nb_poules = 0;
    int nb_sortants_poule = 0;
    int nb_joueurs_tableau = 0;
    int nb_joueurs_places = 0;
    int nb_joueurs_pretour = 0;
};

// Each side's ordre holds its pre-round index.
class TRaquettesManagerPreTourMatch : public TRaquettesManagerPouleMatch {};

class TRaquettesManagerPreTour {
public:
    std::vector<std::unique_ptr<TRaquettesManagerPreTourMatch>> matchs; // in order of first appearance
    QStringList participants;

    void clean();
    TRaquettesManagerPreTourMatch *getMatch(int nNumero);
};

// The round-robin of a pool of 2 to 7 places: codes "first place, second
// place", the k-th code being match k; empty for another size.
QVector<int> raquettesPouleRencontres(bool bBadminton, int nTaille);

class TRaquettesJourneeManager : public TInscriptionsExpertJourneeManager {
public:
    std::vector<std::unique_ptr<TRaquettesManagerPoule>> poules;
    std::unique_ptr<TRaquettesManagerPreTour> pre_tour;
    std::unique_ptr<TRgRaquetteTableau_Base> tableaux;

    // How the day's matches are won, as its event's parameters say (its tree gives it).
    recRaquetteRegleMatch regle;

    TRaquettesJourneeManager();
    ~TRaquettesJourneeManager() override;
    // The entries the last fillRepartitionPoules found on a place already taken.
    QStringList conflits;

    TRaquettesManagerPoule *getPoule(int nNumero);
    // Puts the day's entries into pools by their stored pool and place; a
    // second entry on one place is left out and reported in feedbacks.
    void fillRepartitionPoules(TInscriptionsExpertJournee &journee, QStringList &feedbacks);
    int getPoulesParticipants() const;
    // The seeded participants of the day by competition (8-digit key), each
    // sub-list of "key" entries; the objects are the participants.
    void generateParticipantsListRepartition(const TInscriptionsExpertRaquettes &tree,
                                             TInscriptionsExpertJournee &journee, QStringList &feedbacks,
                                             std::map<QString, TRaquettesListeTriee> &list) const;
    // Distributes and stores pool and place (see TInscriptionsExpertRaquettes).
    bool calculatePoulesRepartition(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee,
                                    QStringList &feedbacks, bool bPartielle);
    // Builds every pool's schedule and stores the six match numbers of every entry of the day.
    bool calculatePoulesRencontres(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee,
                                   QStringList &feedbacks);
    void fillPoulesMatchs(TInscriptionsExpertJournee &journee, QStringList &feedbacks);
    // Each pool match's win and state as its sets count (regle).
    void calculatePoulesMatchsPoints();

    // ---- Ranking
    void calculatePoulesMatchsClassement(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee);
    // The day's pools, their matches and ranking, read again only when what they are made of
    // (the day's entries, their pool data, scores and names, the pools as the last reading
    // left them) has changed since: the prints of a day share one reading.
    void lirePoules(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee);
    // The ranking of calculatePoulesMatchsClassement, computed only when the day's reading changed since the
    // last one (its lines then told again): a placement checks the pools, which ranks them, then ranks them.
    void classePoules(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee);
    // The entry's ranking record; its place (data.classement) 0 while its pool is not finished.
    TRaquettesManagerPouleMatchClassement *getPouleClassementData(const rInscription &inscription);
    // The entry's place in its pool; 0 while the pool is not finished.
    int getPouleClassement(const rInscription &inscription);
    // The pool matches of the day not decided yet, as the last ranking found them, pools and matches by number:
    // "Poule 2 - M3" and, in lignes, "Poule 2 - M3 : NOM Prénom - NOM Prénom".
    QStringList matchsPoulesRestants(QStringList *lignes = nullptr) const;

    bool isChampionnatEquipe() const;

    // ---- Pre-round and draw placement. A stage checks first, then writes the
    // day's values in one transaction: a refusal raises its French text, a
    // refused write answers false (the writer's message shown); either way
    // the day stays as it was. Lines go to the tree's feedbacks.

    // The draw size of a `tableau` parameter: 32, 16, 8, 4, 64, else 0.
    static int getJoueursTableau(int nTableau);
    int getJoueursTableau(TInscriptionsExpertRaquettes &tree, const TInscriptionsExpertJournee &journee) const;
    recPreTour getPreTourConfig(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee);
    // The draw of the stored positions; a second participant on one position,
    // and those past the draw size, stay out with a line naming them.
    void fillTableaux(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee, bool bReload);
    // A new draw of the day as its entries stand in memory, every level computed; null without a draw.
    // The lines naming who stays out go to feedbacks when given.
    static std::unique_ptr<TRgRaquetteTableau_Base>
    nouveauTableau(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee, QStringList *feedbacks);
    // The qualifiers' pre-round indices as the finished pools rank them: each participant of the day ranked in
    // a pool with its index (-9999 past the qualifiers); refused while a pool match is not decided.
    QVector<std::pair<TInscription *, int>> indicesPreTour(TInscriptionsExpertRaquettes &tree,
                                                           TInscriptionsExpertJournee &journee);
    // The qualifiers' pre-round indices, from the finished pools' rankings (refused otherwise, naming the
    // matches that remain).
    bool calculatePreTour(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee);
    // Some pre-round match of the day holds an entered set.
    bool hasPreTourMatchsSaisis(const TInscriptionsExpertJournee &journee) const;
    // The pre-round pairs, strongest against weakest. Pairing again erases the
    // pre-round results: refused while one is entered, unless bConfirme (the user's yes).
    bool calculateMatchPreTour(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee, bool bConfirme);
    void fillMatchPreTour(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee);
    void calculatePreTourMatchsPoints();
    // The draw positions, or the final places of a pools-only day.
    bool calculateTableauIndices(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee);

private:
    TRaquettesManagerPoule *findPoule(int nNumero) const;
    // What the last reading was made of; empty: none.
    QByteArray FLecture;
    // The last reading was a ranking, which told these lines.
    bool FLectureClassee = false;
    QStringList FLignesClassement;

public:
    // The participants: the day's team representatives in team championships, else every entry.
    static QVector<TInscription *> participantsJournee(TInscriptionsExpertJournee &journee);
    // The stored pre-round matches of the day by number: the participant holding each as its first side and as
    // its second (null for a side nobody holds).
    static QMap<int, std::pair<TInscription *, TInscription *>> matchsPreTour(TInscriptionsExpertJournee &journee);
};

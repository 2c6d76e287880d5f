#pragma once
// Elite and Promotionnel swimming results: the individual results per
// competition and event, and the team championship of every sub-championship
// from formed and automatic teams. A team scores its best swim of each
// stroke, its best relay of each kind and its best other swims, plus the
// jury bonus; teams rank on the total, then the relays, then the individual
// swims. Both kinds share this computation; what differs (events, number of
// swims, the relay's second attempt, trace lines) follows the kind. Nothing
// is written to the database; the entries only get their export flag.

#include "core/aEquipes.h"
#include "core/uSortedStringList.h"
#include "sports/swimming/rules/rgNatationPoints.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class TEpreuvesParametres;
class TInscription;
class TInscriptions;
class TRgNatationInscriptionsIndex;
class TRgNatationElitePromoResultats;

enum eNatationResultatsKind { nrk_Elite, nrk_Promotionnel };

// A text list in the order added: key and entry (not owned).
using TNatationInscriptionsListe = QVector<QPair<QString, TInscription *>>;

class TRgNatationElitePromoResultats_IndividuelCompetition {
public:
    bool is_relais = false;
    qint32 tour = 0;
    struct {
        qint32 id = 0;
        QString nom;
    } competition, epreuve;
    TNatationInscriptionsListe participants; // entry sort key, in entry order
    QStringList relais;                      // relay ids in decimal, first seen, once each
};

// The team's entries of one competition and event, for one team competition.
class TRgNatationElitePromoResultats_CompetitionParticipants {
public:
    qint32 competition = 0;
    qint32 epreuve = 0;
    QVector<TInscription *> participants; // not owned
};

// One team competition (a stroke or a relay) of a team.
class TRgNatationElitePromoResultats_Competition {
public:
    TInscription *best = nullptr;
    QVector<TInscription *> participants; // not owned, in the order added
    std::vector<std::unique_ptr<TRgNatationElitePromoResultats_CompetitionParticipants>> participants_par_competitions;

    // More than 3 over all the groups.
    bool maxParticipants() const;
    // No group at all.
    bool minParticipants() const { return participants_par_competitions.empty(); }
};

class TRgNatationElitePromoResultats_Relais {
public:
    qint32 id = 0;
    QString nom;
    qint32 tessor_id = 0;
    qint32 place = 0;
    TNatationInscriptionsListe membres; // in the order added
};

class TRgNatationElitePromoResultats_Equipe {
public:
    qint32 id = 0; // the team's identifier, or the automatic team's number
    QString nom;
    bool is_auto = false; // an automatic team
    qint32 tessor_id = 0; // the platform's team identifier of a formed team
    struct {
        QString numec;
    } etablissement;
    struct {
        QString nom;
        QString ville;
    } association;
    // By stroke and relay (eNatationNage up to nn_Relais4N); the open stays empty in Promotionnel.
    std::array<TRgNatationElitePromoResultats_Competition, 8> competitions;
    TSortedStringList<TInscription *> others{TDuplicates::Accept}; // entry key: the swims not best of their event
    struct {
        QStringList relais;
        QStringList individuel;
    } participants;                                                                                 // numecs, once each
    std::vector<std::pair<QString, std::unique_ptr<TRgNatationElitePromoResultats_Relais>>> relais; // relay key
    TNatationInscriptionsListe membres;                                         // entry sort key: every entry added
    TSortedStringList<TInscription *> all_bests_cotations{TDuplicates::Accept}; // Promotionnel: the stroke bests
    TNatationInscriptionsListe best_cotations;                                  // entry key: the scoring swims in order
    qint32 total = 0;
    qint32 place = 0;
    struct {
        qint32 flag_bonus = 0;
        qint32 points = 0;
        bool championnat = false; // the championship's jury bonus
    } bonus;

    explicit TRgNatationElitePromoResultats_Equipe(TRgNatationElitePromoResultats &resultats) : FResultats(resultats) {}

    void add(TInscription &inscription, QStringList *feedbacks);
    bool isCorrect(QStringList *feedbacks);
    void CheckBestCotations(QStringList *feedbacks);
    // The ranking key; stores the total.
    QString getIdentifiant();
    // 999 minus the points on 3 digits, then the entry's sort key.
    QString getIdentifiantInscription(const TInscription &inscription) const;
    // Competition, event and relay on 6 digits each.
    static QString getIdentifiantRelais(const TInscription &inscription);
    bool isBest(const TInscription *item) const;
    bool isOthers(const TInscription *item) const;
    // "surname first name (F|H)" of each member once, joined by spaces.
    QString getMembresStr() const;

    TRgNatationElitePromoResultats_Competition &competition(eNatationNage n) { return competitions[size_t(n)]; }
    const TRgNatationElitePromoResultats_Competition &competition(eNatationNage n) const
    {
        return competitions[size_t(n)];
    }

private:
    TRgNatationElitePromoResultats &FResultats;
    // Whether the swim has points or a state (the better attempt of a Promotionnel relay).
    bool havePointsOuEtat(const TInscription &inscription) const;
    TRgNatationElitePromoResultats_Relais *relaisOf(const TInscription &inscription);
};

class TRgNatationElitePromoResultats_SousChampionnat {
public:
    qint32 id = 0;
    QString nom;
    struct {
        // "F" or "A" and the team number: the teams in creation order (owned).
        std::vector<std::pair<QString, std::unique_ptr<TRgNatationElitePromoResultats_Equipe>>> calculs;
        TSortedStringList<TRgNatationElitePromoResultats_Equipe *> triees{
            TDuplicates::Accept}; // ranking key, correct teams
        // The incorrect teams, under their name and calculation key.
        TSortedStringList<TRgNatationElitePromoResultats_Equipe *> incorrectes{TDuplicates::Accept};
    } equipes;
    QVector<TInscription *> participants_pour_equipes_auto; // stays empty

    explicit TRgNatationElitePromoResultats_SousChampionnat(TRgNatationElitePromoResultats &resultats)
        : FResultats(resultats)
    {
    }

    void addEquipe(TInscription &inscription, QStringList *feedbacks);
    qint32 addEquipeAuto(TInscription &inscription, qint32 iIndexEquipe, QStringList *feedbacks);
    void checkEquipes(QStringList *feedbacks);

private:
    TRgNatationElitePromoResultats &FResultats;
    TRgNatationElitePromoResultats_Equipe *findEquipe(qint32 nId, bool bAuto) const;
};

class TRgNatationElitePromoResultats {
public:
    std::vector<std::unique_ptr<TRgNatationElitePromoResultats_SousChampionnat>> sous_championnats; // in creation order
    std::vector<std::unique_ptr<TRgNatationElitePromoResultats_IndividuelCompetition>> individuels; // in creation order
    QStringList identifiants_individuels_dans_equipe;                                               // stays empty

    explicit TRgNatationElitePromoResultats(eNatationResultatsKind kind);
    virtual ~TRgNatationElitePromoResultats();
    TRgNatationElitePromoResultats(const TRgNatationElitePromoResultats &) = delete;
    TRgNatationElitePromoResultats &operator=(const TRgNatationElitePromoResultats &) = delete;

    // The individual results, then the teams in the championship's team mode.
    // An event label outside the kind's list raises ENatationCotation.
    void calculateResultats(TInscriptions &iInscriptions, QStringList *feedbacks);
    void calculateResultats_Individuels(TInscriptions &iInscriptions, QStringList *feedbacks);
    void calculateResultats_Equipes(TInscriptions &iInscriptions, const QString &sEquipe, QStringList *feedbacks);

    // The heat state; 99 for a member of a relay that fails its composition check.
    int getEtat(const TInscriptions &iInscriptions, const TInscription &itm, bool bEquipe);
    bool isCorrectItm(const TInscriptions &iInscriptions, const TInscription &itm, bool bEquipe,
                      QStringList *feedbacks);
    // Whether the student's entries (and those of his relay's members) pass the entry-count check.
    static bool isCorrectItmEquipeAuto(const TInscriptions &iInscriptions, const TInscription &itm);
    static bool isCorrectItmEquipeAuto(const TRgNatationInscriptionsIndex &index, const TInscription &itm);
    // Some sub-championship lists an incorrect team.
    bool haveEquipesIncorrectes() const;

    eNatationResultatsKind kind() const { return FKind; }
    bool isElite() const { return FKind == nrk_Elite; }
    int getPoints(int nEtat, int nPoints) const;
    // What a relay swim is worth to its team: the better attempt in Promotionnel.
    int getPointsRelais(const TInscription &inscription) const;
    // Whether the entry's relay is correct; a relay never checked is checked now.
    bool isRelaisCorrect(const TInscription &inscription);
    TRgNatationElitePromoResultats_SousChampionnat *getSousChampionnat(qint32 nId, const QString &sNom);
    // A formed team's bonus, the structure's teams read at once; the championship's jury bonus, read once.
    recEquipeBonus bonusEquipe(const QString &sStructureNumec, int nEquipeId);
    int bonusJury();

private:
    eNatationResultatsKind FKind;
    TInscriptions *FInscriptions = nullptr;
    std::unique_ptr<TEpreuvesParametres> FParametres;
    QHash<QString, bool> FRelaisCorrects; // by competition, event and relay
    QHash<QString, TRgNatationElitePromoResultats_IndividuelCompetition *> FIndividuelsIndex;
    QHash<QString, QHash<int, recEquipeBonus>> FBonusEquipes; // by structure, then team
    std::optional<int> FBonusJury;

    void initialiseParametres();
    bool relaisStatus(const TInscriptions &iInscriptions, const TInscription &itm);
    void equipesAutomatiques(const QVector<TInscription *> &autos, QStringList *feedbacks);
};

// The Elite kind: 100 m strokes, 200 m medley and open, 4 x 50 m relays; ten swims per team.
class TRgNatationEliteResultats : public TRgNatationElitePromoResultats {
public:
    TRgNatationEliteResultats() : TRgNatationElitePromoResultats(nrk_Elite) {}
};

// The Promotionnel kind: 25 m butterfly, 50 m strokes, 100 m medley, 4 x 25 m
// relays with a second attempt; ten swims per team.
class TRgNatationPromotionnelResultats : public TRgNatationElitePromoResultats {
public:
    TRgNatationPromotionnelResultats() : TRgNatationElitePromoResultats(nrk_Promotionnel) {}
};

using TRgNatationEliteResultats_IndividuelCompetition = TRgNatationElitePromoResultats_IndividuelCompetition;
using TRgNatationEliteResultats_SousChampionnat = TRgNatationElitePromoResultats_SousChampionnat;
using TRgNatationEliteResultats_Equipe = TRgNatationElitePromoResultats_Equipe;
using TRgNatationEliteResultats_Competition = TRgNatationElitePromoResultats_Competition;
using TRgNatationEliteResultats_Relais = TRgNatationElitePromoResultats_Relais;
using TRgNatationPromotionnelResultats_IndividuelCompetition = TRgNatationElitePromoResultats_IndividuelCompetition;
using TRgNatationPromotionnelResultats_SousChampionnat = TRgNatationElitePromoResultats_SousChampionnat;
using TRgNatationPromotionnelResultats_Equipe = TRgNatationElitePromoResultats_Equipe;
using TRgNatationPromotionnelResultats_Competition = TRgNatationElitePromoResultats_Competition;
using TRgNatationPromotionnelResultats_CompetitionParticipants = TRgNatationElitePromoResultats_CompetitionParticipants;
using TRgNatationPromotionnelResultats_Relais = TRgNatationElitePromoResultats_Relais;

#pragma once
// The results of an indoor athletics championship: one record per entry that
// ran its qualification, the final places recomputed on the best marks, the
// challenge points, and the team challenges of the runs, jumps and throws.
// Nothing is written to the database; uploads, prints and the press read it.

#include "core/uSortKey.h"
#include "rules/rgCommonResultats.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthleIndoorResultatParticipant.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

class TEpreuvesParametres;
class TInscriptions;
struct rInscription;
class TPresse;

// One team of one challenge, its members held, not owned.
class TRgAthleIndoorResultatChallenge {
public:
    static constexpr int POINTS_NON_VALIDE = -9999; // a formed team that breaks the rules

    struct {
        int id = 0; // the registered team's, or the automatic number
        QString nom;
        int tessor_identifiant = 0; // -9999 for an automatic team
        int bonus = 0;
        bool automatique = false;
        bool classee = false;
    } equipe;
    struct {
        QString numec, nom, sigle, ville;
    } association;
    int place = 0;
    int points_2 = 0;
    eAthleIndoorChallenge challenge = aic_Courses;
    QString identifiant;
    std::vector<TRgAthleIndoorResultatParticipant *> membres_calcul; // also members
    std::vector<TRgAthleIndoorResultatParticipant *> membres_equipe;

    int getTotal() const { return points_2; }
    // The total first (best first), then the 5th to the 1st counted member's points: what ranks.
    QString getIdentifiantRang() const;
    // The same, then the name: the order of the list.
    QString getIdentifiantSort() const;
    // The counted members' points, weakest first: what splits equal totals.
    QVector<int> pointsDepartage() const;
    // Whether that entry (student, competition, event) counts in a valid team.
    bool isMembreCalculs(const TRgAthleIndoorResultatParticipant &participant) const;
};

using TRgAthleIndoorParticipantsList = std::vector<std::unique_ptr<TRgAthleIndoorResultatParticipant>>;
using TRgAthleIndoorChallengesList = std::vector<std::unique_ptr<TRgAthleIndoorResultatChallenge>>;

template <typename T> class TRgAthleIndoorParFamille {
public:
    T courses, sauts, lancers;
    T &of(eAthleIndoorChallenge e) { return e == aic_Sauts ? sauts : e == aic_Lancers ? lancers : courses; }
    const T &of(eAthleIndoorChallenge e) const { return e == aic_Sauts ? sauts : e == aic_Lancers ? lancers : courses; }
};

// The settings of one competition and event that the result prints show.
class TRgAthleIndoorClassementCompetition {
public:
    int competitionId = 0;
    int epreuveId = 0;
    int mode_tour = 0; // the event's number of rounds
    eAthleIndoorChallenge challenge = aic_Courses;
    struct {
        int demi = 0, finale = 0;
    } nbQualifies;
    eSortCotations sort_performance = esc_Asc;
};

class TRgAthleIndoorClassementCompetitions {
public:
    std::vector<std::unique_ptr<TRgAthleIndoorClassementCompetition>> list;
    // The pair's settings, made at its first request; raises for a group outside the five.
    const TRgAthleIndoorClassementCompetition &getCompetition(int nCompetitionId, int nEpreuveId,
                                                              TEpreuvesParametres &parametres, const QString &sGroupe,
                                                              const QString &sEpreuve);
};

// What a family's team computation reads of one entry, kept beside the others.
struct TRgAthleIndoorEntreeLue {
    int eleve = 0;       // the student's number in the family
    int association = 0; // the association's number in the family
    int epreuve = 0;     // the event's number in the family
    int groupe = 0;      // 0 to 4, groups I to V
    int equipe = 0;      // the registered team
    int points = 0;      // the challenge points
    bool disponible = false;
};

// The entries of one family as its team computation reads them: their
// challenge keys and numbers in one compact array rather than in the large
// records. Made while the entries are made, their texts are read while they
// are still in the cache.
class TRgAthleIndoorFamilleLue {
public:
    explicit TRgAthleIndoorFamilleLue(eAthleIndoorChallenge famille) : FFamille(famille) {}

    // Reads the entry, the next of the family's list.
    void add(const TRgAthleIndoorResultatParticipant &p);
    void reserve(size_t n);
    size_t size() const { return FEntrees.size(); }

    const TSortKeys &cles() const { return FCles; }
    const TRgAthleIndoorEntreeLue &entree(size_t i) const { return FEntrees[i]; }
    int nbEleves() const { return int(FEleves.size()); }
    int nbEpreuves() const { return int(FSauts.size()); }
    int nbAssociations() const { return int(FAssociations.size()); }
    // -1 for an association none of the entries belongs to.
    int association(const QString &sNumec) const { return FAssociations.value(sNumec, -1); }
    // 1 to 4 for triple jump, long jump, high jump and pole vault, else 0.
    int saut(int nEpreuve) const { return FSauts[size_t(nEpreuve)]; }

private:
    eAthleIndoorChallenge FFamille;
    TSortKeys FCles{Qt::CaseSensitive};
    std::vector<TRgAthleIndoorEntreeLue> FEntrees;
    QHash<QString, int> FEleves, FAssociations, FEpreuves;
    std::vector<int> FSauts;         // by event number
    std::vector<bool> FDescendantes; // by event number, its order in the challenge key
    QString FTexte;                  // the key being made
};

// An entry's competition and event as one number, to group entries without making a text for each.
inline quint64 athleIndoorPaire(const TRgAthleIndoorResultatParticipant &p)
{
    return quint64(quint32(p.competition.id)) << 32 | quint32(p.competition.epreuve.id);
}

// Whether the group's rounds are groups (jumps and throws, "GROUPE IV" and "GROUPE V") rather than heats.
bool athleIndoor_getLibelleSerieIsGroupe(const QString &sGroupe);

// The team modes of RESULTATS_EQUIPE.
inline const QString ATHLE_INDOOR_EQUIPE_AUTO = QStringLiteral("AUTO");
inline const QString ATHLE_INDOOR_EQUIPE_FORMEE = QStringLiteral("FORMEE");
inline const QString ATHLE_INDOOR_EQUIPE_FORMEE_ET_AUTO = QStringLiteral("FORMEE_ET_AUTO");
inline const QString ATHLE_INDOOR_EQUIPE_NONE = QStringLiteral("NONE");

class TTourManagerBase;

class TRgAthleIndoorResultat {
public:
    TRgAthleIndoorResultat() = default;
    TRgAthleIndoorResultat(const TRgAthleIndoorResultat &) = delete;
    TRgAthleIndoorResultat &operator=(const TRgAthleIndoorResultat &) = delete;

    TRgCommonResultatAssociations associations;
    TRgCommonResultatEquipes equipes;
    TRgAthleIndoorParFamille<TRgAthleIndoorParticipantsList> participants;
    TRgAthleIndoorParFamille<TRgAthleIndoorChallengesList> challenges; // in place order
    QString sTypeEquipe;
    int nNbParticipantsMaxParEquipe = 0;
    int nNbParticipantsParEquipePourCalcul = 0;

    // Raises the group's error for a label outside the five groups. The
    // feedback lines explain each entry's values when a list is given.
    void calculateResultats(const TInscriptions &inscriptions, QStringList *feedbacks = nullptr);
    void recalculerPlacesFinales();
    void preparePrintPresse(TPresse &presse) const;

private:
    // the associations and teams listed, so that each entry does not search the lists
    QSet<QString> FAssociationsVues;
    QSet<int> FEquipesVues;
    // what the final places and the challenges read of each entry, read as it is made
    struct TLues;

    // With who goes on from its series and its semi-final, by the manager when there is one.
    void addParticipant(const TInscription &inscription, const QString &sTypeMesure, TLues &lues,
                        QStringList *feedbacks, TTourManagerBase *manager);
};

// The team challenges of one family: ranks them into `resultats`, marks the
// entries taken (type and family flag) and numbers the automatic teams on
// from `numero_equipe_auto`. With `bLogs` the family's trace file is written.
// `lues`, when given, holds the entries as read in list order; else they are read here.
void calculateAthleIndoorResultatsChallenge(TRgAthleIndoorParticipantsList &participants,
                                            TRgAthleIndoorChallengesList &resultats,
                                            const TRgCommonResultatAssociations &associations,
                                            const TRgCommonResultatEquipes &equipes,
                                            eAthleIndoorChallenge eTypeChallenge, const QString &sTypeEquipe,
                                            int nNbParticipantsMaxParEquipe, int nNbParticipantsParEquipePourCalcul,
                                            bool bLogs, int &numero_equipe_auto,
                                            const TRgAthleIndoorFamilleLue *lues = nullptr);

// The family's trace file in the log folder: "challenges_course.txt", "_saut", "_lancer".
QString athleIndoorChallengesTraceFileName(eAthleIndoorChallenge eTypeChallenge);

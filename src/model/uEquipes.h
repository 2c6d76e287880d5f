#pragma once
// Teams and relays: the two lists read from EQUIPES and RELAIS, and three
// groupings built in memory from a loaded entry list: the teams of each
// competition, event and day with their member entries; the teams of one
// competition and event with their members' names, schools and
// associations; and the entries of each student.
//
// The groupings refer to the entries of the list they were built from,
// which must outlive them.

#include "core/uDateTime.h"
#include "model/uBusinessClass.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

class TInscription;
class TInscriptions;

// ---- Teams

struct rEquipe {
    int identifiant = 0;
    QString nom; // 250
    struct {
        int nombre = 0;
        bool filles = false;
        bool garcons = false;
    } membres;
    int flag_bonus = 0;
    int valeur_bonus = 0;
    struct {
        int nombre = 0;
        QString libelles; // 250
    } competitions;
    struct {
        int nombre = 0;
    } inscriptions;
    struct {
        int id = 0;
        QString nom; // 250
    } competition;
    struct {
        int id = 0;
        QString nom; // 250
    } sous_championnat;
};

class TEquipe : public TBusinessItem {
public:
    rEquipe data;
    // Everything but the competitions and entries counts.
    static void copyRecord(const rEquipe &source, rEquipe &destination);
    void assignedToRecord(rEquipe &destination) const { copyRecord(data, destination); }
    void assignedToNode(rEquipe &node) const { copyRecord(data, node); }
};

class TEquipes : public TBusinessClass {
public:
    struct {
        QString sStructureNumec;
        int nChampionnatId = 0;
        bool bCompetition = true; // false: the records' competition is left empty
    } request;

    // An empty numec, or a championship of 0 or less, does not filter.
    static std::unique_ptr<TEquipes> createWithParams(const QString &sStructureNumec, int nChampionnatId);
    // The same teams, each handed to the sink (a TBusinessRecordSink<rEquipe>) as it is read, without their
    // competition (0 and empty), which the teams window does not show.
    static void readInto(TBusinessNodeSink *sink, const QString &sStructureNumec, int nChampionnatId);
    int count() const { return list.count(); }
    TEquipe *item(int i) const { return list.at<TEquipe>(i); }

protected:
    QString loadSql() override;
    SqlParams loadSqlParams() override;
    void load_start() override { FColumns.clear(); }
    void loading(const TBusinessDataset &row) override;
    // Straight into a TBusinessRecordSink<rEquipe>, one record per team, without items.
    void load(TBusinessNodeSink *tree) override;
    using TBusinessClass::load;

private:
    QVector<int> FColumns; // the query's column positions, resolved on its first row
    // False for a row without identifier.
    bool readRecord(const TBusinessDataset &row, rEquipe &d);
};

// ---- Relays

struct rRelai {
    int identifiant = 0;
    QString nom; // 250
    int tessor_identifiant = 0;
    struct {
        QString structure_numec; // 30
        int championnat_id = 0;
        struct {
            int id = 0;
            QString lib; // 250
        } competition;
        struct {
            int id = 0;
            QString lib; // 250
        } epreuve;
    } inscription;
    int nb_membres = 0;
    int nb_filles = 0;
    int nb_garcons = 0;
    QString categorie;
};

class TRelai : public TBusinessItem {
public:
    rRelai data;
    static void copyRecord(const rRelai &source, rRelai &destination) { destination = source; }
    void assignedToRecord(rRelai &destination) const { copyRecord(data, destination); }
    void assignedToNode(rRelai &node) const { copyRecord(data, node); }
};

class TRelais : public TBusinessClass {
public:
    struct {
        QString sStructureNumec;
        int nChampionnatId = 0;
        int nCompetitionId = 0;
        int nEpreuveId = 0;
    } request;

    // Each filter applies when set (a numec not empty, identifiers above 0).
    // The members are the distinct entries pointing to the relay, any day, any active flag.
    static std::unique_ptr<TRelais> createWithParams(const QString &sStructureNumec, int nChampionnatId,
                                                     int nCompetitionId, int nEpreuveId);
    int count() const { return list.count(); }
    TRelai *item(int i) const { return list.at<TRelai>(i); }

protected:
    QString loadSql() override;
    SqlParams loadSqlParams() override;
    void loading(const TBusinessDataset &row) override;
};

// ---- Teams of each competition, event and day, with their member entries

class TCompetitionEquipeFromInscriptions {
public:
    struct {
        struct {
            int id = 0;
            QString nom;
            int tessor_id = 0;
        } equipe;
        struct {
            QString numec;
        } etablissement;
        int place = 0;
        int points = 0;
        int performance = 0;
        int performance_2 = 0;
    } data;
    QVector<TInscription *> membres; // not owned

    bool isSame(const TInscription &inscription) const;
    void addMembres(TInscription *inscription) { membres.append(inscription); }
};

class TCompetitionEquipesFromInscriptions {
public:
    struct {
        struct {
            QString numec;
        } structure;
        struct {
            int id = 0;
            QString nom;
        } competition;
        struct {
            int id = 0;
            QString nom;
        } epreuve;
        struct {
            int numero = 0;
        } journee;
    } data;
    std::vector<std::unique_ptr<TCompetitionEquipeFromInscriptions>> equipes;

    bool isSame(const TInscription &inscription) const;
    // The first team of the entry's team, appended when absent.
    TCompetitionEquipeFromInscriptions *getEquipe(const TInscription &inscription);
};

class TCompetitionsEquipesFromInscriptions {
public:
    std::vector<std::unique_ptr<TCompetitionEquipesFromInscriptions>> competitions;

    // Every entry with a team (identifier above 0), in list order.
    void initWith(const TInscriptions &inscriptions);
    // The first group of the entry's competition, event and day, appended when absent.
    TCompetitionEquipesFromInscriptions *getCompetition(const TInscription &inscription);
};

// ---- Teams of one competition and event with their members' texts

class TInscriptionsEquipeMembre {
public:
    QString nom;
    QString prenom;
    struct {
        QString nom;
        QString ville;
    } etablissement;
    struct {
        QString sigle;
        QString nom;
        QString ville;
    } association;
};

class TInscriptionsEquipe {
public:
    int id = 0;
    QString nom;
    struct {
        int id = 0;
        QString nom;
    } competition, epreuve;
    struct {
        int numero = 0;
        TDateTime date;
    } journee;
    std::vector<std::unique_ptr<TInscriptionsEquipeMembre>> membres;
    int dossard = 0;
    int ordre_de_passage = 0;
    int performance_reference = 0;
    int performance = 0;
    int performance_2 = 0;
    int place = 0;
    int exaequo = 0;
    int etat = 0;

    // Each a sorted list without duplicates joined by ", ".
    QString getVille() const;
    QString getEtablissement() const;
    QString getMembres() const;
    // The chosen parts of each member's association joined by " - ".
    QString getAssociations(bool bSigle, bool bNom, bool bVille) const;
};

class TInscriptionsEquipes {
public:
    // By the team identifier on 8 digits, in order of first appearance.
    QStringList keys;
    std::vector<std::unique_ptr<TInscriptionsEquipe>> list;

    // The entries with a team of that competition and event (competition -9999: every one).
    static std::unique_ptr<TInscriptionsEquipes> createWith(const TInscriptions &inscriptions, int nCompetitionId,
                                                            int nEpreuveId);
    void addEquipe(const TInscription &inscription);
    TInscriptionsEquipe *getEquipe(int nEquipeId) const;
};

// The first items (all with -9999, else at most the maximum) joined by the separator.
QString getText(const QStringList &list, const QString &sSeparator, int nMaximum);

// ---- The entries of each student

class TRgEleveInscriptions {
public:
    QString numec;
    QString nom;
    QString prenom;
    struct {
        QString sigle;
        QString nom;
        QString ville;
    } association;
    struct {
        QString numec;
        QString nom;
        QString ville;
    } etablissement;
    QString dossard;
    QString genre;
    QVector<TInscription *> inscriptions; // not owned

    // "competition - event" of each entry, joined by ";".
    QString getEpreuvesText() const;
    bool isSameEleve(const TInscription &inscription) const;
};

class TRgElevesInscriptions {
public:
    std::vector<std::unique_ptr<TRgEleveInscriptions>> eleves;

    // The active entries, each in its student's group.
    void dispatchInscriptions(const TInscriptions &inscriptions);
    TRgEleveInscriptions *getEleve(const TInscription &inscription);
};

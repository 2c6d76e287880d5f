#pragma once
// The participants prints of the participants list: the participants of a
// competition, event and day (individuals, teams and relays, optionally one
// part per sports association, in one preview), the association address
// stickers, the rounds of one student, and the students grouped by
// association or by establishment with their events.

#include "printing/dmTools.h"

#include "core/uDateTime.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TInscriptions;
class TInscription;

inline const QString PARTICIPANTS_INDIVIDUEL_PRINT_FILENAME = QStringLiteral("cc_participants.fr3");
inline const QString PARTICIPANTS_INDIVIDUEL_ASSOS_PRINT_FILENAME = QStringLiteral("cc_participants_assos.fr3");
inline const QString PARTICIPANTS_EQUIPE_PRINT_FILENAME = QStringLiteral("cc_participants_equipes.fr3");
inline const QString PARTICIPANTS_RELAIS_PRINT_FILENAME = QStringLiteral("cc_participants_relais.fr3");
inline const QString ASSOCIATIONS_SPORTIVES_PRINT_FILENAME = QStringLiteral("cc_associations_sportives.fr3");
inline const QString PARTICIPATIONS_PRINT_FILENAME = QStringLiteral("cc_participations.fr3");
inline const QString PARTICIPANTS_ASSOCIATION_SPORTIVE_PRINT_FILENAME =
    QStringLiteral("cc_participants_association_sportive.fr3");
inline const QString PARTICIPANTS_ETABLISSEMENT_PRINT_FILENAME = QStringLiteral("cc_participants_etablissement.fr3");

// A team as the team and relay parts show it: its name, and the cities,
// sub-championships and associations of its members (sorted, no duplicates).
class TPrintEquipe {
public:
    int id = EMPTY_INT_ID;
    QString nom;
    QStringList villes;
    QStringList sous_championnats;
    QStringList associations;
    void addDistinct(QStringList &list, const QString &s);
};

class TPrintEquipes {
public:
    // The summary of that team, made empty when there is none.
    TPrintEquipe *getEquipe(int nEquipeId);
    std::vector<std::unique_ptr<TPrintEquipe>> items;
};

class TDataModuleParticipants : public TReportDataModule {
public:
    TDataModuleParticipants();

    TMemDataset ClientDataSetIndividuel; // "frxDBDatasetData"
    TMemDataset ClientDataSetEquipes;    // "frxDBDatasetDataEquipes"
    bool bGroupByAssociation = false;

    // The composite report; -9999 for every competition or event, day 0 for every day.
    void printParticipants(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId, TDateTime dtJournee,
                           bool bSortByDossard, bool bGroupDataByAssociation, bool bIndividuel, bool bEquipe,
                           bool bRelais);
    // The parts: each loads its template and fills its data set, showing nothing. False when the template is missing.
    bool printParticipantsIndividuel(const QString &sTemplate, const std::vector<const TInscription *> &inscriptions,
                                     bool bSortByDossard, bool bGroupDataByAssociation);
    bool printParticipantsEquipe(const std::vector<const TInscription *> &inscriptions, bool bSortByDossard,
                                 bool bGroupDataByAssociation);
    bool printParticipantsRelais(const std::vector<const TInscription *> &inscriptions, bool bSortByDossard,
                                 bool bGroupDataByAssociation);
    // The association stickers, nVides left empty first.
    void printAssociations(const TInscriptions &inscriptions, int nVides);
    void printParticipations(const TInscriptions &inscriptions, const QString &sEleveNumec);
    void printParticipantParAssociationSportive(const TInscriptions &inscriptions, bool bSortByDossard);
    void printParticipantParEtablissement(const TInscriptions &inscriptions, bool bSortByDossard);

    static bool displayDossard();

protected:
    void reportBeforePrint(TReportComponent &component) override;

private:
    void printParticipantsGroupes(const TInscriptions &inscriptions, bool bSortByDossard, bool bParAssociation);
    void fillEquipeDetail(const TInscription &inscription, TPrintEquipes &equipes);
    void fillEquipesAssos(const TInscription &inscription, bool bGroupDataByAssociation);
};

TDataModuleParticipants &dataModuleParticipants();

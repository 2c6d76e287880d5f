#pragma once
// The swim sheets of a round: one per swimmer, one per relay (its first six
// members), printed two per row through "feuille_nage.fr3", in the order of
// the timetable's ranks, then of competition, event, day, heat and lane.

#include "printing/dmTools.h"

#include <QString>

#include <vector>

class TInscriptions;
class TEpreuvesParametres;

// One sheet.
struct TPrintFeuilleNageData {
    QString order;
    QString title;
    QString subtitle;
    QString epreuve;
    QString subepreuve;
    QString serie;
    QString couloir;
    QString association;
    QString equipe;
    QString eleve[6];
    QString eleved[6];
    int performance_reference = 0;
    QString bottom_l;
    QString bottom_r;
    struct {
        int competition = 0;
        int epreuve = 0;
        int journee = 0;
        int tour = 0;
    } data;
};
using TFeuillesNage = std::vector<TPrintFeuilleNageData>;

struct recFeuillesNage {
    TFeuillesNage individuels;
    TFeuillesNage relais;
};

class TDataModuleFeuilleNage : public TReportDataModule {
public:
    TDataModuleFeuilleNage();

    TMemDataset ClientDataSetSort; // one sheet a row, sorted
    TMemDataset ClientDataSetData; // two sheets a row: the "_L" and "_R" fields

    // The sheets of a round (1 heats, 2 final A, 3 final B) and attempt;
    // without a competition or an event, every competition and event.
    static recFeuillesNage feuillesNage(const TInscriptions &inscriptions, int nTour, bool bSecondEssai, int nEpreuveId,
                                        int nCompetitionId, TEpreuvesParametres &parametres);
    // Prints them: false, with its message, when there is nothing to print.
    bool printFeuilleNage(const TInscriptions &inscriptions, int nTour, bool bSecondEssai, int nEpreuveId,
                          int nCompetitionId);
    // The swimmers' sheets then the relays', one preview.
    bool printFeuillesNageIndividuelEtRelais(const TInscriptions &inscriptions, const recFeuillesNage &feuilles);

protected:
    // An odd last sheet leaves the right half of its row blank.
    void reportBeforePrint(TReportComponent &component) override;

private:
    // Loads the template and fills the rows; false, with the missing-template
    // message, when the template is missing (nothing prepared for that part).
    bool prepareFeuillesNage(const TFeuillesNage &feuilles, const QHash<QString, int> &rangs);
    void prepareFeuillesNageCommon(const TFeuillesNage &feuilles, const QHash<QString, int> &rangs);
};

// The program's one module.
TDataModuleFeuilleNage &DataModuleFeuilleNage();

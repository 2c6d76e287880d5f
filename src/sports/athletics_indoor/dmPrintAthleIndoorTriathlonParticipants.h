#pragma once
// The indoor triathlon's venue sheets: the entry sheets (one line per pupil,
// by competition, event and heat or group, with the planned time, the call
// room and the jury of each heat) and the performance sheets (two pupils a
// line, one sheet per family of disciplines).

#include "core/uDateTime.h"
#include "printing/dmTools.h"

#include <QString>

#include <vector>

class TEpreuvesParametres;
class TInscriptions;
struct rInscription;

inline const QString ATHLE_INDOOR_TRIATHLON_PARTICIPANTS_PRINT_FILENAME =
    QStringLiteral("athle_indoor_triathlon_participants.fr3");
inline const QString ATHLE_INDOOR_TRIATHLON_PARTICIPANTS_SAUTS_PERCHE_PRINT_FILENAME =
    QStringLiteral("athle_indoor_triathlon_participants_sauts_perche.fr3");
inline const QString ATHLE_INDOOR_TRIATHLON_PARTICIPANTS_COURSES_PRINT_FILENAME =
    QStringLiteral("athle_indoor_triathlon_participants_courses.fr3");
inline const QString ATHLE_INDOOR_TRIATHLON_FEUILLE_PERFORMANCE_PRINT_FILENAME =
    QStringLiteral("athle_indoor_triathlon_feuille_performance.fr3");

class TDataModulePrintAthleIndoorTriathlonParticipants : public TReportDataModule {
public:
    TDataModulePrintAthleIndoorTriathlonParticipants();

    TMemDataset ClientDataSetData; // "frxDBDatasetData"

    // The championship's call-room lead times in minutes.
    struct {
        int courses = 20;
        int concours = 35;
    } nChambreAppelPP;

    // -9999 for the competition or the event and a null date take every one.
    void printFeuillesSaisie(const TInscriptions &inscriptions, int nCompetitionId, TEpreuvesParametres &parametres,
                             TDateTime dDate, int nTour, int nEpreuveId);
    // Its pages without the preview: horizontal jumps, vertical jumps, throws, runs.
    void prepareFeuillesSaisie(const TInscriptions &inscriptions, int nCompetitionId, TEpreuvesParametres &parametres,
                               TDateTime dDate, int nEpreuveId);

    void printFeuillePerformance(const TInscriptions &inscriptions, TEpreuvesParametres &parametres, int nTour,
                                 TDateTime dDate, int nEpreuveId, int nCompetitionId);
    // Its pages without the preview; false when the template is missing.
    bool prepareFeuillePerformance(const TInscriptions &inscriptions, TDateTime dDate, int nEpreuveId,
                                   int nCompetitionId);

    void initChambreAppel();

private:
    using TListe = std::vector<const rInscription *>;
    bool FClear = true;

    // Each loads its template and fills the data set; false when the template is missing.
    bool printFeuillesSaisieSautEx(const TListe &liste, TEpreuvesParametres &parametres, const QString &sTemplate,
                                   bool bLancer);
    bool printFeuillesSaisieCourse(const TListe &liste, TEpreuvesParametres &parametres);
    void appendFamille(bool bCharge);
    void setHoraireSerie(const rInscription &r);
    void setJury(const rInscription &r);
};

// The program's one module.
TDataModulePrintAthleIndoorTriathlonParticipants &DataModulePrintAthleIndoorTriathlonParticipants();

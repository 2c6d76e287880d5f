#pragma once
// The planned programme of a mountain-bike championship: one item per
// competition, event, day and enabled event kind (one per day for teams), its
// start and end kept as day parameters, and the free moments of the days
// (briefing, lunch...). Read from the database at creation for the current
// championship; only its three writing operations touch the database.

#include "core/uDateTime.h"
#include "core/uSortedStringList.h"
#include "sports/mountainbike/rules/uVttJournees.h"

#include <QString>
#include <QVector>

#include <memory>

struct recEpreuvesParametresCompetitionValues;

struct recVttIndividuelProgrammePrevisionnelHoraires {
    TDateTime date; // a moment's day; 0 for a programme item
    struct {
        int heure = 0;
        int minute = 0;
    } debut, fin;
};

class TVttIndividuelProgrammePrevisionnel_Epreuve {
public:
    struct {
        int id = 0;
        QString nom;
    } competition, epreuve;
    struct {
        int numero = 0;
        TDateTime date_debut;
    } journee;
    enumVttIndividuelTypeEpreuve type_epreuve = te_None; // te_None for a team item
    recVttIndividuelProgrammePrevisionnelHoraires horaires;

    // Day, start, end, day mode, competition then event: the programme's order.
    QString getIdentifiant() const;
    bool isSame(int nCompetitionId, int nEpreuveId, int nJournee, enumVttIndividuelTypeEpreuve type) const;
    // Stores the four times in one transaction; false, nothing stored, after the database's message.
    bool insertOrUpdate() const;
};

class TVttIndividuelProgrammePrevisionnel_Moment {
public:
    QString id; // its row's identifier
    QString description;
    recVttIndividuelProgrammePrevisionnelHoraires horaires;

    QString getIdentifiant() const;
    bool isSame(const QString &sId) const { return id == sId; }
};

struct recOrdreProgrammePrevisionnel {
    int ordre = -9999; // the item's position in the programme from 0; -9999 when none
    recVttIndividuelProgrammePrevisionnelHoraires horaires;
};

class TVttIndividuelProgrammePrevisionnel {
public:
    // Read for the current championship. Database errors reach the caller.
    static std::unique_ptr<TVttIndividuelProgrammePrevisionnel> create();
    virtual ~TVttIndividuelProgrammePrevisionnel() = default;
    TVttIndividuelProgrammePrevisionnel(const TVttIndividuelProgrammePrevisionnel &) = delete;
    TVttIndividuelProgrammePrevisionnel &operator=(const TVttIndividuelProgrammePrevisionnel &) = delete;

    // By key; an item or moment whose key is already there is not added.
    TSortedStringList<std::shared_ptr<TVttIndividuelProgrammePrevisionnel_Epreuve>> epreuves{TDuplicates::Ignore};
    TSortedStringList<std::shared_ptr<TVttIndividuelProgrammePrevisionnel_Moment>> moments{TDuplicates::Ignore};

    void loadProgrammePrevisionnel_Epreuves();
    void loadProgrammePrevisionnel_Moments();
    TVttIndividuelProgrammePrevisionnel_Epreuve *getEpreuve(int nCompetitionId, int nEpreuveId, int nJournee,
                                                            enumVttIndividuelTypeEpreuve type) const;
    // The horaires given are kept when no item matches.
    recOrdreProgrammePrevisionnel getOrdrePP(int nCompetitionId, int nEpreuveId, int nJournee,
                                             enumVttIndividuelTypeEpreuve type,
                                             const recVttIndividuelProgrammePrevisionnelHoraires &horaires = {}) const;
    // A new moment under an identifier of its own; none when its row was not written.
    TVttIndividuelProgrammePrevisionnel_Moment *addMoments(const QString &sDescription, TDateTime dtDate,
                                                           int nDebutHeure, int nDebutMinute, int nFinHeure,
                                                           int nFinMinute);
    // The row of that moment; true when no moment has that identifier, false on a database error.
    bool deleteMoments(const QString &sId);

protected:
    TVttIndividuelProgrammePrevisionnel() = default;
    // The kinds an event's day shows: each enabled one; a team day shows one item.
    virtual QVector<enumVttIndividuelTypeEpreuve> typesEpreuve(const recEpreuvesParametresCompetitionValues &p) const;
    template <class T> static std::unique_ptr<T> load(std::unique_ptr<T> programme)
    {
        programme->loadProgrammePrevisionnel_Epreuves();
        programme->loadProgrammePrevisionnel_Moments();
        return programme;
    }
};

class TVttEquipeProgrammePrevisionnel : public TVttIndividuelProgrammePrevisionnel {
public:
    static std::unique_ptr<TVttEquipeProgrammePrevisionnel> create();

protected:
    TVttEquipeProgrammePrevisionnel() = default;
    QVector<enumVttIndividuelTypeEpreuve> typesEpreuve(const recEpreuvesParametresCompetitionValues &p) const override;
};

// "9:05": the hour without leading zero; sAucun when hour plus minute is 0 or less.
QString vttHoraireText(int nHeure, int nMinute, const QString &sAucun = QString());

// "D:DD/MM/YYYY;S:hhmm;E:hhmm" (no date after "D:" for the zero date).
QString generateMomentHoraires(const recVttIndividuelProgrammePrevisionnelHoraires &horaires);
// Reads the start and end (and the date, when given) of a schedule text;
// what does not read gives 0, the date 0 for a date that does not read.
void fillMomentHoraires(const QString &sDetail, TVttIndividuelProgrammePrevisionnel_Moment &moment);

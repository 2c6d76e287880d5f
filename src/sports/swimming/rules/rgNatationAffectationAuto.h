#pragma once
// The heat and lane of a swimmer (or relay member) entered once the heats
// are drawn: the grid the competition would have with its new number of
// swimmers, minus the slots already held, gives the first free slot. Plain
// and Criterium swimming only; every other kind gets nothing proposed.

#include "core/uDateTime.h"
#include "model/uParticipantsHooks.h"

#include <QMap>
#include <QString>
#include <QStringList>

struct TSportHooks;
class TInscriptions;

class TAffectationAutoManager {
public:
    struct {
        QString eleve_numec;
        struct {
            int id = -9999;
            int is_relais = -9999; // 1 relay competition, 0 individual
        } competition;
        struct {
            int id = -9999;
        } epreuve;
        struct {
            TDateTime date_journee;
        } journee;
    } request;
    // The entries counted (the participants window's list); without them
    // the current championship's active entries of the competition are read.
    const TInscriptions *inscriptions = nullptr;
    QStringList slLogs;

    // -9999 in each value when nothing is proposed; a proposed slot is written.
    recAffectationAuto getAutoAffectation(const QString &sLibelle, bool bParticipantAlreadyAdded);

    // "0002" "0005" "0000": heat, lane and order on four digits each.
    static QString slotKey(int nSerie, int nCouloir, int nOrdre);

private:
    QMap<QString, recAffectationAuto> slAffectations;
    QMap<QString, recAffectationAuto> slAffectations_Disponibles;
    QHash<QString, QString> FSlotsParEleve; // student numec -> key of the slot held

    static bool isAvailableForSport();
    bool badRequest();
    int epreuveField() const;
    void addLogs(const QString &msg) { slLogs << msg; }
    void addDebugLogs(const QString &msg);
    void loadAffectationsBdd();
    int getParticipants(const TInscriptions &l) const;
    bool generateAffectationAndCompare(bool bParticipantAlreadyAdded);
    // The slot a member of the same relay already holds ("" when none).
    QString slotDuRelais() const;
    bool saveAffectationsBdd(const recAffectationAuto &values);
    // Writes the slot and logs it; nothing proposed when the write fails.
    recAffectationAuto ecrire(const recAffectationAuto &v);
};

// The late-entry slot of plain and Criterium swimming, for the participants hub.
void registerNatationAffectationAuto(TSportHooks &hooks);

#pragma once
// The gymnastics prints: the results of each programme (all-around per
// category, then teams, counted scores in bold), the judges' entry sheets
// (one per competition, apparatus and group, in order of passage) and the
// list of recorded performances. Each print redefines and refills its rows;
// a missing template leaves out its own part, with its message.

#include "printing/dmTools.h"

#include <QString>
#include <QStringList>

class TInscriptions;
class TRgGymnastiqueBaseResultats;

class TDataModulePrintGymnastique : public TReportDataModule {
public:
    TDataModulePrintGymnastique();

    TMemDataset ClientDataSetData; // "frxDBDatasetData"
    bool bGroupByAssosSportive = false;

    // The programme of the current championship, from its computed calculator.
    void printResultats(const TRgGymnastiqueBaseResultats &resultats, bool bGroupByAssociation);
    // The same pages without the preview; false when no part was prepared.
    bool prepareResultats(const TRgGymnastiqueBaseResultats &resultats, bool bGroupByAssociation);
    // Competition -9999: every entry. Round 1 qualification, 2 final, 3 semi-final.
    void printFeuilleDeSaisie(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId, int nTour,
                              int nNbQualifies, int nModeTour);
    // Competition -9999: every entry; a qualification and a final row per entry.
    void printPerformances(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId,
                           bool bGroupByAssociation);

    // The score fields whose "_C" twin says whether the score counts for the team.
    static const QStringList NOTE_FIELDS;

protected:
    void reportBeforePrint(TReportComponent &component) override;

private:
    bool FFirstPart = true;
    void startComposite();
    // Loads and lays out one template after the parts before it; false when
    // missing, the message naming sMessageName (the file's name when empty).
    bool preparePart(const QString &sFileName, const QString &sMessageName = QString());
    void fillConcours(const TRgGymnastiqueBaseResultats &r, const QString &sGenreFiltre);
    void fillEquipes(const TRgGymnastiqueBaseResultats &r, bool bLycee);
};

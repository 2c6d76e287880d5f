#pragma once
// The results entry of a Criterium swimming championship: one round (the
// heats), one event of a competition at a time, the Criterium points of each
// time as it is typed, and the Criterium prints, FFNex files, press output and,
// in debug mode, the platform texts of each level. The plain window's print
// menu serves, with the Criterium's own prints in it.

#include "sports/swimming/fNatationResultats.h"
#include "sports/swimming/rules/rgNatationCriteriumCotations.h"

#include <QHash>

#include <memory>
#include <optional>

class TRgNatationCriteriumResultats;

class TFormNatationCriteriumInput : public TFormNatationResultats {
    Q_OBJECT
public:
    explicit TFormNatationCriteriumInput(QWidget *parent = nullptr);

    static void display();

    void exportJSON() override;
    bool displayGenreIcon() override;
    QString getColumnGenreText(const rFeuilleNage &row) override;
    void fillData_ExtraData(rFeuilleNage &row, const TInscription &inscription) override;
    void adaptButtonCaption() override;
    void updateValues_Inscription(int column, const rFeuilleNage &row, TInscription &inscription) override;
    bool recalculatePlacesByPerformance() override { return true; }
    QString vstListeGetText_Performance(const rFeuilleNage &row) override;
    void vstListeEdited_CalculateOtherFields(rFeuilleNage &row) override;

    int getNatationCriteriumRelaisNombreFilles(int nRelaisId, int nCompetitionId, int nEpreuveId) const;
    // The level and stroke of the chosen competition and event; none when
    // nothing is chosen or the labels name no Criterium level or stroke.
    const std::optional<recNatationCriteriumMode> &mode() const { return modeNatation; }

    void printResultatsClick() override;
    void printPerformances(int nCompetitionId, int nEpreuveId, bool bGroupByAssos) override;
    void exportFFNexCompetiteursClick() override;
    int classementTour() override { return -9999; } // one round: no round to choose
    void printCotationsClick();

    QAction *MnuPrintCotations;
    QAction *MnuFFNexCompetitions;

private:
    std::optional<recNatationCriteriumMode> modeNatation;
    QString FModeErreurVue;        // the selection whose label error was shown, so it shows once
    QHash<int, int> FRelaisFilles; // girls of each relay listed, counted once per fill
    // The results of the loaded entries; none when a label does not decode (sErreur says why).
    std::unique_ptr<TRgNatationCriteriumResultats> calculateResultats(QString &sErreur);
    void calculatePoints(rFeuilleNage &row) const;
};

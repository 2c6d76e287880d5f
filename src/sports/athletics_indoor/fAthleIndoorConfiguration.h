#pragma once
// The indoor championship's configuration: the outdoor configuration window
// with the indoor event families, the sprint tables to use, the team sizes
// checked before they are stored, and the rounds of an event from the list's
// menu as well as by a double click.

#include "sports/athletics/fAthlePleinAirConfiguration.h"

class QMenu;

class TFormAthleIndoorConfiguration : public TFormAthlePleinAirConfiguration {
    Q_OBJECT
public:
    explicit TFormAthleIndoorConfiguration(QWidget *parent = nullptr);
    ~TFormAthleIndoorConfiguration() override;

    static void display();

    QComboBox *cbxCotations;
    QMenu *PopupMenuTours;
    QAction *MnuSeries;
    QAction *MnuSeriesFinale;
    QAction *MnuSeriesDemiFinale;

    void FormCreate() override;
    // The rounds, then the summary of the focused event.
    QMenu *menuListe() override { return PopupMenuTours; }
    QString parametresText(const rCompetition &row) override;
    // The rounds of the focused row from the list's menu (0, 1 or 2).
    bool MnuToursClick(int nMode);

    bool canAffecteCompetitions(const rCompetition &row) override;
    bool isGroupe(const rCompetition &row, const recEpreuvesParametresCompetitionValues &parametres) override;
    void PrintCotationClick() override;

protected:
    bool saveAccepted() override;
    QList<QPair<QString, QString>> championnatParametres() override;
    void afterSave() override;
    bool existResultatsDemiOuFinale(const rCompetition &row) override;
    QString refusCycleNombreTours() const override;
    std::unique_ptr<TRgAthletismePleinAirAffectations> createAffectations() override;
    enumModePlacement modePlacement(const rCompetition &row) override;
    bool isSerpentin(const rCompetition &row, int nTour, int nAffectationMode) override;
};

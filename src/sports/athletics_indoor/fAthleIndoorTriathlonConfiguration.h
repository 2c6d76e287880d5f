#pragma once
// The indoor triathlon championship's configuration: the outdoor window's
// settings under the triathlon's own team keys (with the sizes of automatic
// teams), no rounds, the triathlon's groups of events for the bulk settings,
// its points tables, and its own event window.

#include "sports/athletics/fAthlePleinAirConfiguration.h"
#include "sports/athletics/fAthlePleinAirConfigurationCompet.h"

class QSpinBox;

// One event's parameters, without relays, qualifiers or marks.
class TFormAthleIndoorTriathlonConfigurationCompet : public TFormAthlePleinAirConfigurationCompet {
    Q_OBJECT
public:
    explicit TFormAthleIndoorTriathlonConfigurationCompet(QWidget *parent = nullptr);
    void FormCreate() override;
    static int display(int nCompetitionId, int nEpreuveId, TEpreuvesParametres *parametres, const QString &sGroupe,
                       const QString &sEpreuve, const QString &sTitre);
};

class TFormAthleIndoorTriathlonConfiguration : public TFormAthlePleinAirConfiguration {
    Q_OBJECT
public:
    explicit TFormAthleIndoorTriathlonConfiguration(QWidget *parent = nullptr);
    static void display();

    QSpinBox *UpDownNbParEquipeAuto;
    QSpinBox *UpDownNbParEquipeAutoPourCalcul;

    void FormCreate() override;
    QString competitionText(const rCompetition &row) override;
    QString marquesText(const rCompetition &row, const recEpreuvesParametresCompetitionValues &p) override;
    QString qualifiesText(const recEpreuvesParametresCompetitionValues &) override { return {}; }
    // The team mode the radio buttons choose (the triathlon orders them its own way).
    QString modeEquipe() const;
    bool saveAccepted() override;
    QList<QPair<QString, QString>> championnatParametres() override;
    std::unique_ptr<TRgAthletismePleinAirAffectations> createAffectations() override;
    enumModePlacement modePlacement(const rCompetition &row) override;
    void vstListeNodeDblClick(PVirtualNode node, int column) override;

    bool canAffecteCompetitions(const rCompetition &row) override;
    bool isGroupe(const rCompetition &row, const recEpreuvesParametresCompetitionValues &parametres) override;
    void DefinirCouloirs(int nTag) override;
    void DefinirAffectations(int nTag) override;
    void DefinirMembresRelais(int nTag) override;
    void DefinirMembresParGroupe(int nTag) override;
    void PrintCotationClick() override;

private:
    // Every listed event has a triathlon group; else the message, and false.
    bool groupesConnus();
};

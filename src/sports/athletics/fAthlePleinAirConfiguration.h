#pragma once
// The outdoor championship's configuration: timing method, teams, jury
// bonus, call-room lead times, the rounds of each competition and event, the
// per-event settings through the athletics configuration tools, the records
// and qualifying marks, and the sponsor logos.

#include "core/uConstantes.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/fAthleCompetitionConfigTools.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TFrameSponsors;
class TFrameSponsorsDossards;
class TRgAthletismePleinAirAffectations;

class TFormAthlePleinAirConfiguration : public TFormAthleCompetitionConfigTools {
    Q_OBJECT
public:
    explicit TFormAthlePleinAirConfiguration(QWidget *parent = nullptr);
    ~TFormAthlePleinAirConfiguration() override;

    static void display();

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {35, 15, 50}; }

    TEpreuvesParametres parametre_epreuves;
    std::unique_ptr<TRgAthletismePleinAirAffectations> affectation_feedbacks; // made on first need

    QTabWidget *PageControl;
    QComboBox *cbxMesure;
    QRadioButton *rbtnEquipeNone;
    QRadioButton *rbtnAuto;
    QRadioButton *rbtnEquipe;
    QRadioButton *rbtnEquipeAuto;
    QSpinBox *UpDownNbParEquipe;
    QSpinBox *UpDownNbParEquipePourCalcul;
    QSpinBox *UpDownBonusJury;
    QSpinBox *UpDownCAppelCourses;
    QSpinBox *UpDownCAppelConcours;
    QLineEdit *EditFilter;
    TFrameSponsors *FrameSponsors;
    TFrameSponsorsDossards *FrameSponsorsDossards1;
    QPushButton *btnSave;
    QPushButton *btnClose;
    QAction *MnuImporterRecords;
    QAction *MnuExporterRecords;

    void FormCreate() override;
    void fillCompetitions();
    QString cellText(const rCompetition &row, int column);
    // Column 2: assignment, records and marks, lanes or group size, timetable, qualifiers.
    virtual QString parametresText(const rCompetition &row);
    // ---- What a championship of the family words or stores its own way
    // Column 0: competition and event, and what else the kind shows there.
    virtual QString competitionText(const rCompetition &row);
    // The record and marks line of column 2 (empty: no line).
    virtual QString marquesText(const rCompetition &row, const recEpreuvesParametresCompetitionValues &p);
    // The qualifiers line of column 2 (empty: no line).
    virtual QString qualifiesText(const recEpreuvesParametresCompetitionValues &p);
    void filterData();
    // False when refused or when the store refused (told; the window stays open).
    bool btnSaveClick();
    // The rounds of the row's event cycle 0, 1, 2, 0; refused once a later round holds results.
    void cycleNombreTours(PVirtualNode node);
    // The rounds of the row's event set (0, 1 or 2) and stored at once; sRefus when a later round holds results.
    bool setNombreTours(PVirtualNode node, int nMode, const QString &sRefus);
    virtual void vstListeNodeDblClick(PVirtualNode node, int column);
    // The menu of the list's right click.
    virtual QMenu *menuListe() { return PopupMenuListe; }
    void importerRecordsClick();
    void exporterRecordsClick();

    // ---- The family's virtual operations
    bool canAffecteCompetitions(const rCompetition &row) override;
    bool isGroupe(const rCompetition &row, const recEpreuvesParametresCompetitionValues &parametres) override;
    void Affections_initialise_couloirs(const rCompetition &row, int nTour, QStringList &report, int nUtilisables,
                                        int nPremier, int nNbCouloirs) override;
    void DefinirCouloirs(int nTag) override;
    void DefinirFinalistes(int nTag) override;
    void DefinirAffectations(int nTag) override;
    void DefinirMembresRelais(int nTag) override;
    void DefinirMembresParGroupe(int nTag) override;
    void PrintCotationClick() override;
    void AfficherAffectationsClick() override;

    // ---- What the indoor kinds answer apart
    // The values the save checks first; false (told) keeps the window open.
    virtual bool saveAccepted() { return true; }
    // The championship's values the save writes, in one transaction with the logos.
    virtual QList<QPair<QString, QString>> championnatParametres();
    virtual void afterSave() {}
    virtual bool existResultatsDemiOuFinale(const rCompetition &row);
    virtual QString refusCycleNombreTours() const;
    virtual std::unique_ptr<TRgAthletismePleinAirAffectations> createAffectations();
    virtual enumModePlacement modePlacement(const rCompetition &row);
    virtual bool isSerpentin(const rCompetition &row, int nTour, int nAffectationMode);

    // The trace line of one round's lanes.
    static QString traceCouloirs(const QString &sTour, const QString &sMode, const QVector<int> &couloirs);

private:
    QString FMethodeMesure; // as stored: an unknown value stays
};

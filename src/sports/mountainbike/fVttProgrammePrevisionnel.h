#pragma once
// The planned programme of a mountain-bike championship: the start and end
// of every programme item typed in the grid and stored at once, the free
// moments of the days in a second tab, and the programme and input-sheet
// prints. The team window shows one item per day and prints the team sheets.

#include "sports/mountainbike/rules/uVttProgrammePrevisionnel.h"
#include "ui/fListBaseTools.h"

#include <QFrame>

#include <functional>
#include <memory>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TDataModulePrintVttEquipe;
class TDataModuleVttIndividuel;
class TEpreuvesParametres;
class TInscriptions;

// A row of the grid: a copy of its programme item.
using recVttIndividuelProgPrev = TVttIndividuelProgrammePrevisionnel_Epreuve;

struct recVttIndividuelProgPrevMoment {
    QString identifiant;
    QString description;
    recVttIndividuelProgrammePrevisionnelHoraires horaires;
};

class TFormVttIndividuelProgrammePrevisionnel;

class TFrameVttIndividuelProgrammePrevisionnelMoments : public QFrame {
    Q_OBJECT
public:
    enum { COL_DATE = 0, COL_DEBUT, COL_FIN, COL_DESCRIPTION };
    explicit TFrameVttIndividuelProgrammePrevisionnelMoments(QWidget *parent = nullptr);

    TFormVttIndividuelProgrammePrevisionnel *formParent = nullptr;
    TVirtualStringTree *vstListeMoments;
    QLineEdit *EditMoments;
    QDateEdit *DateMoment;
    QSpinBox *UpDownStartH;
    QSpinBox *UpDownStartM;
    QSpinBox *UpDownEndH;
    QSpinBox *UpDownEndM;
    QPushButton *btn15Min;
    QPushButton *btn30Min;
    QPushButton *btnAddMoment;
    QAction *MnuSupprimer;

    void fill();
    // The date picker's zero date: the empty text.
    void setDate(TDateTime date);
    TDateTime date() const;
    void btnAddMomentClick();
    // The end set nMinutes after the start.
    void ajouterMinutes(int nMinutes);
    void MnuSupprimerClick();
    static QString cellText(const recVttIndividuelProgPrevMoment &moment, int column);

private:
    void addRow(const TVttIndividuelProgrammePrevisionnel_Moment &moment);
};

class TFormVttIndividuelProgrammePrevisionnel : public TFormListBaseTools {
    Q_OBJECT
public:
    enum { COL_DESCRIPTION = 0, COL_MODE, COL_DEBUT, COL_FIN };
    explicit TFormVttIndividuelProgrammePrevisionnel(QWidget *parent = nullptr);
    ~TFormVttIndividuelProgrammePrevisionnel() override;

    static void display();

    QPushButton *btnPrint;
    QPushButton *btnClose;
    QTabWidget *PageControl;
    QWidget *tsEpreuves;
    QWidget *tsMoments;
    TVirtualStringTree *vstListe;
    QAction *MnuPrintFeuilleSaisie;
    TFrameVttIndividuelProgrammePrevisionnelMoments *frameMoments = nullptr;
    std::unique_ptr<TVttIndividuelProgrammePrevisionnel> programme_previsionnel;
    // Loaded at the first input sheet, kept until the window closes.
    std::unique_ptr<TInscriptions> iInscriptions;
    std::unique_ptr<TEpreuvesParametres> parametres_epreuves;
    // Each print gets a module of its own (tests record its rows).
    std::function<std::unique_ptr<TDataModuleVttIndividuel>()> dataModuleFactory;
    std::unique_ptr<TDataModuleVttIndividuel> dataModule;

    void FormCreate() override;
    TVirtualStringTree *getCurrentVstListeWhenMultipleOnScreen() override { return vstListe; }
    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {30, 20, 25, 25}; }

    void fillData();
    static QString cellText(const recVttIndividuelProgPrev &row, int column);
    // The hour without leading zero and the minute: 9:05 gives 905.
    static QString editText(const recVttIndividuelProgPrev &row, int column);
    // A time of day as typed: digits alone as hhmm (930, 7 is 0:07), or the hour and the minute written 9:30, 9h30,
    // 9.30, or 9h alone; anything else, or no hour from 0 to 23 and minute from 0 to 59, refused with a message that
    // names the text and says what to type.
    struct THoraireLu {
        bool refuse = false;
        int heure = 0;
        int minute = 0;
        QString message;
    };
    static THoraireLu lireHoraire(const QString &sText);
    // The typed time stored in the row; false, the refusal shown and the row unchanged, when it is none.
    bool setCellValue(PVirtualNode node, int column, const QString &sText);
    // The row's times stored in its programme item.
    void vstListeEdited(PVirtualNode node, int column);
    void MnuPrintFeuilleSaisieClick();
    virtual void printFeuilleSaisie(int nCompetitionId, int nEpreuveId, enumVttIndividuelTypeEpreuve type,
                                    int nJournee);
    virtual void printProgramme();

protected:
    virtual std::unique_ptr<TVttIndividuelProgrammePrevisionnel> createProgrammePrevisionnel();

private:
    bool bHoraireRefuse = false;
};

class TFormVttEquipeProgrammePrevisionnel : public TFormVttIndividuelProgrammePrevisionnel {
    Q_OBJECT
public:
    explicit TFormVttEquipeProgrammePrevisionnel(QWidget *parent = nullptr);
    ~TFormVttEquipeProgrammePrevisionnel() override;

    static void display();

    std::function<std::unique_ptr<TDataModulePrintVttEquipe>()> equipeModuleFactory;
    std::unique_ptr<TDataModulePrintVttEquipe> equipeModule;

    void printFeuilleSaisie(int nCompetitionId, int nEpreuveId, enumVttIndividuelTypeEpreuve type,
                            int nJournee) override;
    void printProgramme() override;

protected:
    std::unique_ptr<TVttIndividuelProgrammePrevisionnel> createProgrammePrevisionnel() override;
};

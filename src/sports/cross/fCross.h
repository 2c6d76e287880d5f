#pragma once
// The finish-line window: one tab per race of the current championship, the
// arrivals taken from the bib scanner, a typed bib or the start of a surname,
// and the race day's prints, files and participants.
//
// Arrivals are recorded in the order they come: a scan that ends while a
// question, the student picker or a wait box is up is kept and recorded once
// the window is free, never taken as an answer.

#include "sports/cross/rules/uFinishers.h"
#include "ui/fBaseDatamatrix.h"

#include <QList>
#include <QString>

#include <memory>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class TCompetitions;
class TFrameCross;

enum eInputType { eit_Dossard = 0, eit_Numec = 1, eit_Input = 2 };

class TFormCross : public TFormBaseDatamatrix {
    Q_OBJECT
public:
    explicit TFormCross(QWidget *parent = nullptr);
    ~TFormCross() override;

    static void display();

    void FormCreate() override;
    virtual bool canFrameAllowDragAndDrop() const { return false; }
    virtual int popupMenuFrameListe() const;
    virtual QString FormCreateWaitingBoxTitle() const { return QStringLiteral("CROSS : Saisie des arrivées"); }

    void AddParticipantWithInputText(const QString &sText, eInputType inputType, int nCompetitionId);
    void addParticipantInTabSheetCompetition(const rInscription *inscription);
    void refreshData(bool bRenumber);
    void FillData(bool bRenumber);
    int getNombreTotalParticipants() const;
    int getActiveCompetitionId() const;
    TFrameCross *activeFrame() const;
    QString activeTabCaption() const;

    // The commands.
    void ajouterSaisie();
    // Warnings and errors stay until the next banner; a success goes after its time.
    void bandeauAvertissement(const QString &sTexte);
    void bandeauErreur(const QString &sTexte);
    void visualiserNonArrivees();
    void participants();
    void imprimerResultats();
    void presse(bool bPrint);
    void exportExcel();
    void dossardsPucesExport();
    void dossardsPucesImport();

    TInscriptions *inscriptions() const { return FInscriptions.get(); }
    TFinishers *finishers() const { return FFinishers.get(); }

    QWidget *pnlSaisie; // the manual entry of an arrival
    QLineEdit *EditDossard;
    QPushButton *btnAjouter;
    QPushButton *btnNonArrivees;
    QCheckBox *cbPrevenir;
    QTabWidget *PageControl;
    QWidget *pnlMessage;
    QLabel *lblMessage;
    QTimer *TimerMessage;
    QLabel *lblTotal;
    QPushButton *btnFermer;
    QPushButton *btnImpressions;
    QPushButton *btnDossardsPuces;
    QPushButton *btnParticipants;
    QList<TFrameCross *> frames;
    // The row of buttons at the foot, after the total.
    QHBoxLayout *layoutBoutons;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Marks the window busy while a command runs; the scans kept meanwhile
    // are recorded when the outermost command ends.
    class TBusy {
    public:
        explicit TBusy(TFormCross &form) : FForm(form) { ++FForm.FBusy; }
        ~TBusy();
        TBusy(const TBusy &) = delete;
        TBusy &operator=(const TBusy &) = delete;

    private:
        TFormCross &FForm;
    };

    void CreateCompetitionTabs();
    void onScanDossard(const QString &sDossard);
    void recordScan(const QString &sDossard);
    void drainScans();
    // The active entry with that bib, the active race's first.
    const rInscription *inscriptionByDossard(int nDossard) const;
    void updateTotal();
    // Runs a command with its button disabled meanwhile.
    void runDisabled(QPushButton *button, const std::function<void()> &command);

    std::unique_ptr<TInscriptions> FInscriptions;
    std::unique_ptr<TCompetitions> FCompetitions;
    std::unique_ptr<TFinishers> FFinishers;
    int FBusy = 0;
    bool FDraining = false;
    QStringList FPendingScans;
};

// The picker of one entry among several: the chosen entry's sort identifier,
// or the no-text marker when the window is closed.
class TFormSelectEleveInList : public TFormListBaseTools {
    Q_OBJECT
public:
    enum { COL_DOSSARD = 0, COL_ELEVE, COL_GENRE, COL_NAISSANCE, COL_COMPETITION, COL_LICENCE };

    explicit TFormSelectEleveInList(const QList<TInscription *> &inscriptions, QWidget *parent = nullptr);
    static QString selectByInscriptions(const QList<TInscription *> &inscriptions);

    TVirtualStringTree *vstListe;
    QPushButton *btnFermer;
    QString resultat;

    static QString dossardText(const rInscription &r);
    static QString eleveText(const rInscription &r);
    static QString competitionText(const rInscription &r);
    static QString licenceText(const rInscription &r);

private:
    void choisir();
    QList<TInscription *> FRows;
};

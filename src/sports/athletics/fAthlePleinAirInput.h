#pragma once
// The outdoor entry window the main window opens: the outdoor results grid
// with its commands (heats and lanes, second attempts, relay check, per-round
// values, participants, wind settings), its prints, the press output, the
// athletics workbook and, in debug mode, the platform's texts as files.

#include "core/uDateTools.h"
#include "sports/athletics/fAthlePleinAirBase.h"
#include "sports/athletics/rules/rgAthlePleinAirInput.h"

#include <functional>

class TInscriptions;
struct TAthlePleinAirPartiesResultats;

class TFormAthlePleinAirInput : public TFormAthlePleinAirBase {
    Q_OBJECT
public:
    explicit TFormAthlePleinAirInput(QWidget *parent = nullptr);
    ~TFormAthlePleinAirInput() override;

    static void display(enumDisplayMode mode);

    TRgAthlePleinAirInput &input() const { return static_cast<TRgAthlePleinAirInput &>(saisie()); }

    enumDisplayMode eDisplayMode = dm_Input;
    QPushButton *btnSerieCouloir;
    QMenu *PopupMenuAffectation;
    QAction *MnuAffecterSeries;
    QAction *MnuSupprimerSeries;
    QPushButton *btnPrint;
    QMenu *PopupMenuPrint;
    QAction *Imprimerlesrsultats1;
    QAction *Impressiondesrsultatsindividuels1;
    QAction *Imprimerlesrsultatsquipes1;
    QAction *MnuPrintClassement;
    QAction *Imprimerlesperformances1;
    QAction *BtnImpressionFeuillesSaisie;
    QAction *btnPrintFeuillePerf;
    QAction *Impressiondestablesdecotations1;
    QAction *MnuVerificationCotations;
    QAction *MnuExportExcel;
    QAction *MnuPresse;
    QAction *MnuExportPresse;
    QPushButton *btnJSON;
    QPushButton *btnVent;
    QPushButton *btnParticipants;
    QAction *MnuSupprimerInscriptions;
    QAction *MnuValues;
    QAction *MnuViderlesdonneesdusecondessaipourlesqualifisautoursuivant1;
    QAction *Vrifierlerelais1;

    void FormCreate() override;
    void initDisplayMode(enumDisplayMode mode);

    // ---- The operations a print or an export ends with
    virtual void print_resultats(bool bGroupByAssociation, const TAthlePleinAirPartiesResultats &parties);
    virtual void print_presse(bool bExcel);
    virtual void export_json();
    virtual void export_excel();
    // The heats and lanes of a round (competition -9999: every one).
    virtual void affectation_serie_et_couloir(int nCompetitionId, int nEpreuveId, int nTour, bool bSecondEssai);

    // ---- Commands
    void MnuAffecterSeriesClick();
    void MnuSupprimerSeriesClick();
    void printResultatsClick(const TAthlePleinAirPartiesResultats &parties);
    void MnuPrintClassementClick();
    void ImprimerlesperformancesClick();
    void BtnImpressionFeuillesSaisieClick();
    void btnPrintFeuillePerfClick();
    void MnuVerificationCotationsClick();
    void MnuExportExcelClick();
    void MnuPresseClick(bool bExcel);
    void btnJSONClick();
    void btnVentClick();
    void btnParticipantsClick();
    void MnuValuesClick();
    void MnuViderSecondEssaiClick();
    void VrifierlerelaisClick();
    void MnuSupprimerInscriptionsClick();

private:
    rInscriptionInput *focusedRow() const;
    // The current-or-all choice when a competition is chosen: competition and
    // event, -9999 for all; false when cancelled.
    bool perimetreCompetition(int &nCompetitionId, int &nEpreuveId, bool &bCourante) const;
    // The sheets' questions: false when no round, or cancelled.
    bool feuillesPerimetre(const QString &sSansTour, int &nCompetitionId, int &nEpreuveId, bool &bSecondEssai);
    void loadInscriptions(const QString &sFirst, const QString &sSecond);
    // Runs a print with btnPrint disabled meanwhile.
    void withPrintDisabled(const std::function<void()> &print);
};

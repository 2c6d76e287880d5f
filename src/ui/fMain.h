#pragma once
// The main window: who is connected, which championship is current, in which
// mode the workstation runs, and the main menu from which every other window
// is opened. The championship commands go through the table by kind of
// championship (uSportDispatch); the window knows no sport.
//
// The menu is built from one table (caption, object name, guard, handler);
// its items and the window's widgets are private and carry the names the
// program gives them, by which tests find them (findChild).
//
// The owners of the connected user, the current championship and the
// satellite flag call adaptStatusBarPanelsAndMenus when they change them; the
// results store tells the window itself whenever its results change
// (core/uResultatsChanges), wherever they were written.

#include "ui/fBase.h"

#include <QHash>
#include <QKeyCombination>

#include <span>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;
class TStatusBar;

class TFormMain : public TFormBase {
    Q_OBJECT
public:
    explicit TFormMain(QWidget *parent = nullptr);
    ~TFormMain() override;

    // whether the local results store held a value at the last refresh
    bool bExistResultats = false;

    void FormCreate() override;
    void adaptStatusBarPanelsAndMenus();
    void VerificationMiseAJour(bool bSilence);
    // True when a championship is current; otherwise says so.
    bool correctChampionnatConfig();
    void StatusBar1Resize();
    void TimerDateTimer();
    // The status bar's hint: panels 0 to 3.
    QString statusBarHint() const;
    // What to do first while no championship is selected, by what the workstation holds.
    static QString premierPasText(bool bSatellite, int nStructures);

signals:
    // The window was closed (its title-bar button, "Quitter"): the program ends.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // ---- The menu table
    enum eMenuEntryKind {
        me_Menu,      // opens a (sub)menu: the entries up to its me_End are in it
        me_End,       // closes the last menu opened
        me_Item,      // a command
        me_Separator, // named when the program refers to it
    };
    // A refusal checked before the command (it tells the user why); true lets the command run.
    using TMenuGuard = bool (*)(TFormMain &);
    using TMenuHandler = void (*)(TFormMain &);
    struct TMenuEntry {
        eMenuEntryKind kind;
        const char *name = nullptr; // object name of the action (and of the menu)
        QString caption = {};
        TMenuGuard guard = nullptr;
        TMenuHandler handler = nullptr; // none: the item does nothing
        QKeyCombination shortcut = {};
        bool debugItem = false; // shown in debug mode only, its caption framed
        bool hidden = false;    // designed invisible
    };
    static std::span<const TMenuEntry> menuTable();
    void buildMenus();
    // The action of that name (a menu's own action for a menu); a name missing from the table is a
    // programming error.
    QAction *item(const char *name) const;
    void refreshChampionnatMenus();

    // ---- Guards
    static bool needsChampionnat(TFormMain &f);
    static bool needsCentralMainInstance(TFormMain &f);
    static bool needsMainInstanceForImport(TFormMain &f);
    static bool needsUser(TFormMain &f);
    static bool needsStructure(TFormMain &f);
    static bool needsStructureForNewEleve(TFormMain &f);
    static bool needsUserThenChampionnat(TFormMain &f);

    // ---- Commands longer than a line of the table
    void MnuConnexionClick();
    void GestiondesstructuresClick();
    void MnuProgrammePrevisionnelClick();
    void MnuListedesEquipesClick();
    void MnuEditionResultatsClick();
    void MnuEnvoyerLesResultatsClick();
    void MnuBddViergeClick();
    // Top band
    void LabelSportLibelleDblClick(Qt::KeyboardModifiers shift);
    void LabelQuickParticipantsEquipesDblClick();

    // ---- Top band, client area, status bar
    QFrame *Panel1;
    QLabel *LabelSportLibelle;
    QLabel *ImageSport;
    QLabel *LabelChampionnatLibelle;
    QLabel *ImagePP;
    QLabel *LabelQuickParticipantsEquipes;
    QFrame *Panel2;
    QFrame *Shape1;
    QLabel *LabelPremierPas; // the next step, while no championship is selected
    QLabel *ImageLogo;
    TStatusBar *StatusBar1;
    QMenuBar *MainMenu;
    QTimer *TimerDate;
    QHash<QByteArray, QAction *> FItems;
};

// The main window of the run (nullptr before and after).
extern TFormMain *FormMain;
// Refreshes the main window when there is one.
void refreshFormMain();

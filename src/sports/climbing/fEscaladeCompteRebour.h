#pragma once
// The large rotation clock of the climbing wall, one for the whole program:
// not modal, always on top; closing it stops the count and only hides it.

#include "sports/climbing/rules/rgEscaladeCompteRebours.h"
#include "ui/fBaseNoResize.h"

#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;

// Plays one sound file without blocking; a missing file or no audio device stays silent.
class IEscaladeSonPlayer {
public:
    virtual ~IEscaladeSonPlayer() = default;
    virtual void play(const QString &sFichier) = 0;
};

// The one-second beat of the clock (a QTimer in the program).
class IEscaladeTickSource {
public:
    virtual ~IEscaladeTickSource() = default;
    virtual void start(std::function<void()> onTick) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// "ressources/sons/" under the data folder.
QString escaladeSonsDirectory();
// The shipped sounds copied there when missing, so that an organiser may replace them.
void installEscaladeSons();
QString escaladeSonFichier(int nMessage); // empty for an unknown message

class TFormEscaladeCompteRebour : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormEscaladeCompteRebour(QWidget *parent = nullptr);
    ~TFormEscaladeCompteRebour() override;

    // Creates the window at the first call, sets both durations and shows it
    // without blocking; a running count goes on.
    static TFormEscaladeCompteRebour *display(int nRotationMinutes, int nIntervalleMinutes);
    static TFormEscaladeCompteRebour *instance();
    static void releaseInstance();

    void FormCreate() override;
    void setPlayer(std::unique_ptr<IEscaladeSonPlayer> player);
    void setTickSource(std::unique_ptr<IEscaladeTickSource> ticks);

    void speakMessage(int nMessage);
    void btnAddClick();
    void TimerCompteRebourTimer();
    bool isRunning() const;
    const TEscaladeCompteRebours &compteur() const { return FCompteur; }

    QTabWidget *PageControl;
    QLabel *LabelTimer;
    QPushButton *btnAdd;
    QSpinBox *EditDuree;
    QSpinBox *EditIntervalle;
    QPushButton *btnClose;

    // Esc and "Fermer" ask before stopping the count, as the title bar's cross does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    TEscaladeCompteRebours FCompteur;
    std::unique_ptr<IEscaladeSonPlayer> FPlayer;
    std::unique_ptr<IEscaladeTickSource> FTicks;
    void setLabelColor(const QColor &color);
    // asked before closing; on Yes the count stops
    bool confirmStop();
    void play(const std::vector<enumEscaladeSon> &sons);
    static QPointer<TFormEscaladeCompteRebour> FInstance;
};

/*
 * Shows a rotation countdown in a single window that stays on top, playing sounds as the counter
 * asks for them. A click starts the counter and a one-second tick source; each tick advances the
 * counter, whose returned sounds are played before the label is redrawn. Durations are read from
 * the configuration page through callbacks. Sound files are copied from the program's resources to
 * a shared directory when the window is created, and played from there. Closing asks for
 * confirmation, stops the ticks and only hides the window.
 */
#include "sports/climbing/fEscaladeCompteRebour.h"

#include "core/uDialogService.h"
#include "core/uTools.h"
#include "ui/uThemes.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSoundEffect>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <map>

// Does not own the form, but falls back to null by itself when the form is destroyed, so the next
// display builds a new one.
QPointer<TFormEscaladeCompteRebour> TFormEscaladeCompteRebour::FInstance;

namespace {

// Used both ways round: text colour on white while stopped, ground colour once the countdown runs.
const QColor kCouleurArret(0x03, 0x46, 0x6B);
const QColor kCouleurIntervalle(0xC0, 0xC0, 0xC0);

// Keeps one effect per file path, because an effect must outlive the call that starts it: playback
// goes on after play returns.
class TSoundEffectPlayer : public IEscaladeSonPlayer {
public:
    void play(const QString &sFichier) override
    {
        // Checked before the cache is touched, so a file that appears later can still be loaded.
        if (!QFileInfo::exists(sFichier))
            return;
        auto &effect = FEffects[sFichier];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(sFichier));
        }
        // without an audio device the effect only reports an error status
        effect->play();
    }

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> FEffects;
};

class TTimerTickSource : public IEscaladeTickSource {
public:
    TTimerTickSource() { FTimer.setInterval(1000); }
    void start(std::function<void()> onTick) override
    {
        // Drops the callback of an earlier start; without this, a second start would run two
        // callbacks per timeout and the countdown would go twice as fast.
        QObject::disconnect(&FTimer, nullptr, nullptr, nullptr);
        QObject::connect(&FTimer, &QTimer::timeout, std::move(onTick));
        FTimer.start();
    }
    void stop() override { FTimer.stop(); }
    bool isActive() const override { return FTimer.isActive(); }

private:
    QTimer FTimer;
};

// The order is the numeric value of the sound messages: message 1 gives "fin_rotation.wav".
// Reordering the names changes which sound is heard.
const char *const kSons[] = {"debut_rotation.wav", "fin_rotation.wav", "derniere_minute.wav"};

} // namespace

// The result ends with a slash since callers append the file name directly; the base directory
// must likewise end with a separator.
QString escaladeSonsDirectory()
{
    return GetCommonAppDataDirectory() + QStringLiteral("ressources/sons/");
}

void installEscaladeSons()
{
    const QString dir = escaladeSonsDirectory();
    if (!QDir().mkpath(dir))
        return;
    for (const char *nom : kSons) {
        const QString to = dir + QLatin1String(nom);
        // A file already in place is kept, so a sound replaced by hand survives.
        if (QFileInfo::exists(to))
            continue;
        // Files copied out of Qt resources come out read-only; owner write access is added so they
        // can be replaced or deleted later.
        if (QFile::copy(QStringLiteral(":/Escalade/sons/") + QLatin1String(nom), to))
            QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    }
}

// A message outside the table, below 0 or above 2, gives an empty name, which speakMessage takes
// as nothing to play.
QString escaladeSonFichier(int nMessage)
{
    if (nMessage < 0 || nMessage >= int(std::size(kSons)))
        return {};
    return escaladeSonsDirectory() + QLatin1String(kSons[nMessage]);
}

// The counter's callbacks read spin boxes that the constructor body creates afterwards, so the
// counter must not call them before the body has run.
TFormEscaladeCompteRebour::TFormEscaladeCompteRebour(QWidget *parent)
    : TFormBaseNoResize(parent),
      FCompteur([this] { return EditDuree->value(); }, [this] { return EditIntervalle->value(); }),
      FPlayer(std::make_unique<TSoundEffectPlayer>()), FTicks(std::make_unique<TTimerTickSource>())
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Compte à rebours"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    auto *pageTimer = new QWidget(PageControl);
    auto *timerLayout = new QVBoxLayout(pageTimer);
    LabelTimer = new QLabel(QStringLiteral("00:00"), pageTimer);
    LabelTimer->setObjectName(QStringLiteral("LabelTimer"));
    LabelTimer->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(96);
    LabelTimer->setFont(font);
    // Needed for the label to paint the ground colour that setLabelColor puts in its palette.
    LabelTimer->setAutoFillBackground(true);
    timerLayout->addWidget(LabelTimer);
    btnAdd = new QPushButton(QStringLiteral("Démarrer le compte à rebours"), pageTimer);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    timerLayout->addWidget(btnAdd);
    PageControl->addTab(pageTimer, QStringLiteral("Compte à rebours"));

    auto *pageConfig = new QWidget(PageControl);
    auto *form = new QFormLayout(pageConfig);
    EditDuree = new QSpinBox(pageConfig);
    EditDuree->setObjectName(QStringLiteral("EditDuree"));
    EditDuree->setRange(1, 999);
    EditDuree->setValue(9);
    form->addRow(QStringLiteral("Durée d'une rotation en minute"), EditDuree);
    EditIntervalle = new QSpinBox(pageConfig);
    EditIntervalle->setObjectName(QStringLiteral("EditIntervalle"));
    // An interval of 0 minutes is accepted, whereas a rotation lasts at least 1.
    EditIntervalle->setRange(0, 999);
    EditIntervalle->setValue(1);
    form->addRow(QStringLiteral("Durée d'un intervalle de rotations en minute"), EditIntervalle);
    PageControl->addTab(pageConfig, QStringLiteral("Configuration"));
    layout->addWidget(PageControl);

    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    addButtonBar(layout, {}, {btnClose});
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { reject(); });
}

TFormEscaladeCompteRebour::~TFormEscaladeCompteRebour() = default;

void TFormEscaladeCompteRebour::FormCreate()
{
    TFormBaseNoResize::FormCreate();
    PageControl->setCurrentIndex(0);
}

TFormEscaladeCompteRebour *TFormEscaladeCompteRebour::instance()
{
    return FInstance.data();
}

// Deleting null is harmless, so this may be called when no window was ever displayed.
void TFormEscaladeCompteRebour::releaseInstance()
{
    delete FInstance.data();
}

TFormEscaladeCompteRebour *TFormEscaladeCompteRebour::display(int nRotationMinutes, int nIntervalleMinutes)
{
    if (!FInstance) {
        installEscaladeSons();
        // Ownership leaves the smart pointer here; from then on the form is freed by
        // releaseInstance or by the quit signal below.
        FInstance = createForm<TFormEscaladeCompteRebour>().release();
        // kept until the program ends
        if (QCoreApplication::instance())
            connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, FInstance.data(),
                    &QObject::deleteLater);
    }
    TFormEscaladeCompteRebour *form = FInstance.data();
    form->LabelTimer->setText(QStringLiteral("00:00"));
    form->setLabelColor(kCouleurArret);
    // The spin box clamps to its range: a rotation of 0 minutes becomes 1, and 1200 becomes 999.
    form->EditDuree->setValue(nRotationMinutes);
    form->EditIntervalle->setValue(nIntervalleMinutes);
    form->show();
    form->raise();
    return form;
}

void TFormEscaladeCompteRebour::setPlayer(std::unique_ptr<IEscaladeSonPlayer> player)
{
    FPlayer = std::move(player);
}

// The old source is stopped first so it no longer ticks into this form. The new one stays idle
// until the start button is clicked.
void TFormEscaladeCompteRebour::setTickSource(std::unique_ptr<IEscaladeTickSource> ticks)
{
    if (FTicks)
        FTicks->stop();
    FTicks = std::move(ticks);
}

void TFormEscaladeCompteRebour::setLabelColor(const QColor &color)
{
    QPalette palette = LabelTimer->palette();
    palette.setColor(QPalette::WindowText, color);
    // white and silver texts need a dark ground
    palette.setColor(QPalette::Window, color == kCouleurArret ? whiteColor() : kCouleurArret);
    LabelTimer->setPalette(palette);
}

void TFormEscaladeCompteRebour::speakMessage(int nMessage)
{
    const QString fichier = escaladeSonFichier(nMessage);
    if (!fichier.isEmpty() && FPlayer)
        FPlayer->play(fichier);
}

// The counter has already moved when this runs, so step and text describe the new state. The label
// is refreshed even when the list of sounds is empty, as the time changes without one.
void TFormEscaladeCompteRebour::play(const std::vector<enumEscaladeSon> &sons)
{
    for (enumEscaladeSon son : sons)
        speakMessage(int(son));
    setLabelColor(FCompteur.step() == TEscaladeCompteRebours::cp_Rotation ? whiteColor() : kCouleurIntervalle);
    LabelTimer->setText(FCompteur.text());
}

// Clicking during a countdown starts it afresh: the counter restarts and the tick source replaces
// its previous callback.
void TFormEscaladeCompteRebour::btnAddClick()
{
    play(FCompteur.start());
    FTicks->start([this] { TimerCompteRebourTimer(); });
}

void TFormEscaladeCompteRebour::TimerCompteRebourTimer()
{
    play(FCompteur.tick());
}

bool TFormEscaladeCompteRebour::isRunning() const
{
    return FTicks && FTicks->isActive();
}

// Any answer but yes, including dismissing the question, leaves the countdown ticking and the
// window open.
bool TFormEscaladeCompteRebour::confirmStop()
{
    if (MessageDlg(QStringLiteral("La fermeture de l'écran stoppera le compte à rebours !\r\n"
                                  "Souhaitez-vous arrêter le compte à rebours ?"),
                   mtWarning, {mbYes, mbNo}) != mrYes)
        return false;
    FTicks->stop();
    return true;
}

// Reached from the close button and the Escape key. The dialog's own reject is not called; hiding
// keeps the instance and its settings.
void TFormEscaladeCompteRebour::reject()
{
    if (confirmStop())
        hide();
}

void TFormEscaladeCompteRebour::closeEvent(QCloseEvent *event)
{
    // the window is kept for the next display: only hidden
    event->ignore();
    // Asks here rather than through the base handler, so the question comes up once per close.
    if (confirmStop())
        hide();
}

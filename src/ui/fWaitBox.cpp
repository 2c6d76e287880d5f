#include "ui/fWaitBox.h"

#include "core/uTools.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

TFormWaitBox *FormWaitBox = nullptr;

namespace {

const QString kCaption = QStringLiteral("<APP_NAME> - <TITLE>");

bool isUserInput(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Drops the user's input to every window but the wait box while it serves
// the queue, and the user's attempts to close a window by its frame; but the
// main window's closing, during a work that can be cancelled, cancels it and
// goes on: the program ends.
class TInputBlocker : public QObject {
public:
    explicit TInputBlocker(TFormWaitBox *box) : FBox(box) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // out of sight, the box leaves the user to the message over the work
        if (!FBox->QWidget::isVisible())
            return false;
        const bool input = isUserInput(event->type());
        const bool userClose = event->type() == QEvent::Close && event->spontaneous();
        if (!input && !userClose)
            return false;
        if (userClose && FBox->cancelOffered() && closesTheProgram(watched)) {
            FBox->cancelWork();
            return false;
        }
        if (watched->isWidgetType())
            return static_cast<QWidget *>(watched)->window() != FBox;
        if (watched->isWindowType())
            return watched != FBox->windowHandle();
        return false;
    }

private:
    static bool closesTheProgram(QObject *watched)
    {
        const QWidget *w = nullptr;
        if (watched->isWidgetType())
            w = static_cast<QWidget *>(watched);
        else if (watched->isWindowType())
            w = QWidget::find(static_cast<QWindow *>(watched)->winId());
        return w && w->isWindow() && w->property(kFermeLeProgramme).toBool();
    }
    TFormWaitBox *FBox;
};

} // namespace

TFormWaitBox::TFormWaitBox(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("<TEXTE TO DISPLAY>"), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Image1 = new QProgressBar(this);
    Image1->setRange(0, 0);
    Image1->setTextVisible(false);
    Image1->setMaximumHeight(12);
    pb = new QProgressBar(this);
    pb->hide();
    buttonCancel = new QPushButton(QStringLiteral("Annuler"), this);
    layout->addWidget(Label1, 1);
    layout->addWidget(Image1);
    layout->addWidget(pb);
    layout->addWidget(buttonCancel, 0, Qt::AlignHCenter);
    resize(420, 170);
    connect(buttonCancel, &QPushButton::clicked, this, [this] { buttonCancelClick(); });
    setWaitBox(this);
}

TFormWaitBox::~TFormWaitBox()
{
    if (&waitBox() == static_cast<IWaitBox *>(this))
        setWaitBox(nullptr);
    if (FormWaitBox == this)
        FormWaitBox = nullptr;
}

void TFormWaitBox::FormCreate()
{
    TFormBaseNoResize::FormCreate();
    buttonCancel->hide();
    nShowCount = 0;
}

QString TFormWaitBox::captionFor(const QString &sTitle)
{
    QString appName = QStringLiteral("Arenov - ") + GetAppVersionStr();
    // a title that already names the program (the start-up's) does not name it twice
    QString title = sTitle;
    if (title.startsWith(appName)) {
        title = title.mid(appName.size());
        while (!title.isEmpty() && QStringLiteral(" ,-").contains(title.front()))
            title.remove(0, 1);
        while (!title.isEmpty() && QStringLiteral(" ,-").contains(title.back()))
            title.chop(1);
        if (title.isEmpty())
            return appName;
    }
    QString caption = kCaption;
    caption.replace(caption.indexOf(APP_NAME_MARKER), APP_NAME_MARKER.size(), appName);
    caption.replace(QStringLiteral("<TITLE>"), title);
    return caption;
}

void TFormWaitBox::displayWaitingBox(const QString &sTitle, const QString &sMessage)
{
    if (!isCreated())
        FormCreate();
    FOriginalMessage = sMessage;
    setWindowTitle(captionFor(sTitle));
    Label1->setText(sMessage);
    buttonCancel->hide();
    buttonCancel->setEnabled(true);
    if (nShowCount == 0) {
        FModalsOver.clear();
        FModalsAtDisplay.clear();
        if (qApp)
            qApp->installEventFilter(this);
    }
    FModalsAtDisplay.append(modalsOver());
    ++nShowCount;
    applyVisibility();
    if (QWidget::isVisible())
        raise();
    processMessages();
}

void TFormWaitBox::updateWaitingBox(const QString &sMessage)
{
    Label1->setText(sMessage);
    processMessages();
}

void TFormWaitBox::hideWaitingBox()
{
    if (!FModalsAtDisplay.isEmpty())
        FModalsAtDisplay.removeLast();
    nShowCount = nShowCount <= 1 ? 0 : nShowCount - 1;
    if (nShowCount == 0) {
        if (qApp)
            qApp->removeEventFilter(this);
        FModalsOver.clear();
        FModalsAtDisplay.clear();
    }
    applyVisibility();
}

void TFormWaitBox::stepAside()
{
    ++FAside;
    applyVisibility();
}

void TFormWaitBox::stepBack()
{
    FAside = FAside > 0 ? FAside - 1 : 0;
    applyVisibility();
}

int TFormWaitBox::modalsOver()
{
    FModalsOver.removeIf([](const QPointer<QWidget> &w) { return w.isNull() || !w->isVisible(); });
    return int(FModalsOver.size());
}

void TFormWaitBox::applyVisibility()
{
    const bool wanted =
        nShowCount > 0 && FAside == 0 && (FModalsAtDisplay.isEmpty() || modalsOver() <= FModalsAtDisplay.last());
    if (wanted && !QWidget::isVisible()) {
        aboveModal();
        show();
        raise();
    } else if (!wanted && QWidget::isVisible()) {
        hide();
    }
}

void TFormWaitBox::aboveModal()
{
    // A modal window blocks the input of every window but itself and its own (its transient children): the box
    // shown above the modal window whose command started the work is made one of them, or its "Annuler", its
    // closing and Esc would never reach it. The modal windows opened during the work put it out of sight instead.
    if (!windowHandle())
        create();
    QWindow *own = windowHandle();
    QWindow *modal = QGuiApplication::modalWindow();
    if (modal == own || (modal && own->isAncestorOf(modal, QWindow::IncludeTransients)))
        modal = nullptr;
    if (own->transientParent() != modal)
        own->setTransientParent(modal);
}

bool TFormWaitBox::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    // Esc is the box's "Annuler" (nothing when the work offers none): never a hidden box over a work going on
    if (key == Qt::Key_Escape) {
        cancelWork();
        return true;
    }
    return TFormBaseNoResize::FormKeyDown(key, shift);
}

bool TFormWaitBox::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // the box's own keys as every window's (its Esc: FormKeyDown)
    if (type != QEvent::Show && type != QEvent::Hide)
        return TFormBaseNoResize::eventFilter(watched, event);
    if (!watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    if (w == this || !w->isWindow())
        return false;
    if (type == QEvent::Show && w->isModal() && nShowCount > 0 && !FModalsOver.contains(w)) {
        // a modal window opened during the work: the user must see it
        FModalsOver.append(w);
        connect(w, &QObject::destroyed, this, &TFormWaitBox::modalDestroyed, Qt::UniqueConnection);
        applyVisibility();
    } else if (type == QEvent::Hide && FModalsOver.contains(w)) {
        applyVisibility();
    }
    return false;
}

void TFormWaitBox::modalDestroyed(QObject *window)
{
    FModalsOver.removeIf([window](const QPointer<QWidget> &w) { return w.isNull() || w.data() == window; });
    applyVisibility();
}

void TFormWaitBox::activateCancelButton()
{
    buttonCancel->show();
    buttonCancel->setEnabled(true);
    processMessages();
}

void TFormWaitBox::setProgress(int position, int maximum)
{
    if (maximum != -1)
        pb->setMaximum(maximum);
    pb->setValue(position);
    pb->show();
}

void TFormWaitBox::processMessages()
{
    if (!QCoreApplication::instance())
        return;
    if (FPumping) {
        // already serving: only what needs no user
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    FPumping = true;
    TInputBlocker blocker(this);
    qApp->installEventFilter(&blocker);
    // the input the window system brought while a loop excluded it (a request's wait) stays in its queue until the
    // dispatcher is woken: the title bar's close, a click on "Annuler", would wait for the next event to come
    if (QAbstractEventDispatcher *dispatcher = QCoreApplication::eventDispatcher())
        dispatcher->wakeUp();
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&blocker);
    FPumping = false;
}

bool TFormWaitBox::cancelOffered() const
{
    return nShowCount > 0 && buttonCancel->isVisibleTo(this) && buttonCancel->isEnabled() &&
           static_cast<bool>(FOnCancelCallback);
}

void TFormWaitBox::cancelWork()
{
    if (cancelOffered())
        buttonCancelClick();
}

void TFormWaitBox::buttonCancelClick()
{
    if (!buttonCancel->isEnabled())
        return;
    buttonCancel->setEnabled(false);
    if (FOnCancelCallback)
        FOnCancelCallback(QStringLiteral("Annulation par l'utilisateur"));
}

void TFormWaitBox::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        // closed by its frame during a work that can be cancelled: as its "Annuler"
        cancelWork();
        event->ignore();
        return;
    }
    TFormBaseNoResize::closeEvent(event);
}

TFormWaitBox *createFormWaitBox()
{
    if (!FormWaitBox)
        FormWaitBox = TFormBase::createForm<TFormWaitBox>().release();
    return FormWaitBox;
}

void freeFormWaitBox()
{
    delete FormWaitBox;
    FormWaitBox = nullptr;
}

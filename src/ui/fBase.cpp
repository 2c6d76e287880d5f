/*
 * Gives windows their shared life cycle, keyboard handling and list helpers. FormCreate runs once,
 * whether from createForm, ShowModal or the first show event, and FCreated guards it; showEvent
 * then does the one-time layout work and calls FormShow at each showing. Key presses arrive
 * through a filter on the whole application, are narrowed to this window's focused control and end
 * in FormKeyDown, which may close the window through setModalResult. The in-place edit helpers
 * share editNodeValidated, which decides whether editing moves on to another cell.
 */
#include "ui/fBase.h"
#include "platform/widgets/MenuPopup.h"

#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"
#include "platform/TextOrder.h"
#include "ui/cEditors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

TFormBase::TFormBase(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("FormBase"));
    // sees every key of the window before the focused control
    qApp->installEventFilter(this);
}

TFormBase::~TFormBase()
{
    // qApp is null once the application object is gone, so a window that outlives it skips the
    // call.
    if (qApp)
        qApp->removeEventFilter(this);
}

QString TFormBase::className() const
{
    // metaObject is virtual, so this names the most derived class that declares Q_OBJECT; a
    // subclass without the macro shows under its parent's name.
    return QString::fromLatin1(metaObject()->className());
}

QString TFormBase::displayModeCaption(const QString &sDesigned, enumDisplayMode mode)
{
    // Any mode other than the two tested, dm_Input included, gets the performance entry text.
    const QString text = mode == dm_FeuillesIndividuels ? QStringLiteral("Feuilles individuelles de performances")
                         : mode == dm_Resultats         ? QStringLiteral("Edition des résultats")
                                                        : QStringLiteral("Saisie des performances");
    QString caption = sDesigned;
    caption.replace(QStringLiteral("<INPUT_MODE>"), text);
    return replaceCaptionMarker(caption, false, QString());
}

QString TFormBase::replaceCaptionMarker(const QString &caption, bool debug, const QString &bddPath)
{
    QString name = QStringLiteral("Arenov - ") + GetAppVersionStr();
    if (debug)
        name += QStringLiteral("[BDD : ") + bddPath + QStringLiteral("]");
    QString result = caption;
    // Without the marker the caption comes back unchanged, and the database path is then left out
    // even in debug mode, since it is part of the replacement name.
    const qsizetype at = result.indexOf(APP_NAME_MARKER);
    if (at >= 0)
        result.replace(at, APP_NAME_MARKER.size(), name);
    return result;
}

int TFormBase::captionRoom(const QString &caption, const QFont &font)
{
    constexpr int TITLE_BAR_BUTTONS = 160; // the icon and the three buttons beside the caption
    QFont bold = font;
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(caption) + TITLE_BAR_BUTTONS;
}

QSize TFormBase::smallestScreenSize(const QList<QSize> &screens)
{
    int width = -1;
    int height = -1;
    bool first = true;
    for (const QSize &s : screens) {
        // Width and height are replaced together, so the result is a real monitor and not a mix of
        // minimums, but it depends on order: 1920x1080, 1280x1024, 2560x1000 ends on 2560x1000, as
        // 1000 is lower than 1024. An empty list gives -1 by -1.
        if (first || s.width() < width || s.height() < height) {
            width = s.width();
            height = s.height();
        }
        first = false;
    }
    return QSize(width, height);
}

void TFormBase::FormCreate()
{
    if (FCreated)
        return;
    FCreated = true;
    addDebugMemo(QStringLiteral("FormCreate : ") + className());
    editNodeValidated = false;
    const bool debug = mode_debug_enabled();
    const QString designed = windowTitle();
    if (debug && !designed.contains(APP_NAME_MARKER))
        ShowMessage(QStringLiteral("DEBUG : caption du form non standard !!!"));
    QString caption = replaceCaptionMarker(designed, debug, igSession.initialisation.bdd_path);
    // Added after the marker is replaced, so in debug mode originalFormCaption also carries the
    // class name.
    if (debug)
        caption += QStringLiteral("[") + className() + QStringLiteral("]");
    setWindowTitle(caption);
    originalFormCaption = caption;
    if (!FormCreateScreenSizeDefault())
        return;
    QList<QSize> sizes;
    for (QScreen *s : QGuiApplication::screens())
        sizes.append(s->geometry().size());
    if (sizes.isEmpty())
        return;
    const QSize kept = smallestScreenSize(sizes);
    // A 1920x1080 monitor gives a window of 1870x980. The floor of 1 keeps the size positive on a
    // tiny screen.
    resize(std::max(1, kept.width() - 50), std::max(1, kept.height() - 100));
}

void TFormBase::FormShow()
{
    addDebugMemo(QStringLiteral("FormShow : ") + className());
}

bool TFormBase::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Escape) {
        // A refused Esc is reported as unused and goes on to the focused control; keyPressEvent
        // then keeps QDialog from closing the window with it.
        if (!CanCancelForm())
            return false;
        setModalResult(mrCancel);
        return true;
    }
    if (key == Qt::Key_Plus && shift.testFlag(Qt::KeypadModifier))
        AddClic(); // the key still reaches the focused control
    return false;
}

int TFormBase::ShowModal()
{
    if (!FCreated)
        FormCreate();
    // exec returns only when the window closes, so handlers running meanwhile see the flag set and
    // setModalResult knows it may close.
    FInShowModal = true;
    const int r = exec();
    FInShowModal = false;
    return r;
}

QHBoxLayout *TFormBase::addButtonBar(QBoxLayout *layout, const QList<QWidget *> &leading,
                                     const QList<QWidget *> &trailing)
{
    auto *buttons = new QHBoxLayout;
    for (QWidget *w : leading)
        buttons->addWidget(w);
    buttons->addStretch();
    for (QWidget *w : trailing)
        buttons->addWidget(w);
    layout->addLayout(buttons);
    return buttons;
}

QPushButton *TFormBase::addCloseButton(QBoxLayout *layout, int result)
{
    auto *button = new QPushButton(QStringLiteral("Fermer"), this);
    addButtonBar(layout, {}, {button});
    connect(button, &QPushButton::clicked, this, [this, result] { setModalResult(result); });
    return button;
}

void TFormBase::setModalResult(int result)
{
    // Before the window is visible, or when it is shown without being modal, the result is only
    // stored.
    if ((FInShowModal || isModal()) && isVisible())
        done(result);
    else
        setResult(result);
}

void TFormBase::reject()
{
    // QDialog also comes here when the title bar's close button is used, so that gives the same
    // mrCancel as Esc.
    done(mrCancel);
}

bool TFormBase::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sits on the application and sees events of all its objects, so anything but a key
    // press on a widget leaves at once. The widget test also makes the cast below valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QDialog::eventFilter(watched, event);
    auto *w = static_cast<QWidget *>(watched);
    if (w->window() != this)
        return false;
    // the key is seen once, at the control that receives it first
    QWidget *first = focusWidget() ? focusWidget() : this;
    if (w != first)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Climbs from the focused control because focus may be on a child inside the tree, such as a
    // cell editor, and not on the tree itself.
    for (QWidget *p = w; p && p != this; p = p->parentWidget()) {
        auto *tree = qobject_cast<TVirtualStringTree *>(p);
        if (!tree)
            continue;
        // an open cell editor keeps its keys (Esc cancels the edit, not the window)
        if (tree->IsEditing())
            return false;
        // in a grid whose cells are typed into, an Esc more than the edit needed does not close the
        // window and lose the user's place: the window closes by its button
        if (key->key() == Qt::Key_Escape && tree->OnCreateEditor)
            return false;
    }
    return FormKeyDown(key->key(), key->modifiers());
}

void TFormBase::keyPressEvent(QKeyEvent *event)
{
    // Esc is the window's own business (FormKeyDown), never a silent reject
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormBase::showEvent(QShowEvent *event)
{
    if (!FCreated)
        FormCreate();
    if (!FShownOnce) {
        FShownOnce = true;
        // Enter belongs to the focused control unless a button is made the default
        for (QPushButton *b : findChildren<QPushButton *>())
            if (!b->isDefault())
                b->setAutoDefault(false);
        // a window of its designed size is no narrower than its caption, which the title bar would cut
        if (!FormCreateScreenSizeDefault() && width() < captionRoom(windowTitle(), font()))
            resize(captionRoom(windowTitle(), font()), height());
        // Comes after the widening above, since it uses the final size. On a free area of
        // 1920x1040 at the origin, an 800x600 window goes to 559, 219. Later showings keep the
        // place the user chose.
        if (!parentWidget() || isWindow()) {
            QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
            if (s) {
                const QRect area = s->availableGeometry();
                move(area.center() - QPoint(width() / 2, height() / 2));
            }
        }
    }
    QDialog::showEvent(event);
    FormShow();
}

// ---- Helpers

int TFormBase::getCurrentChampionat()
{
    return igCurrentChampionnat.data.identifiant;
}

QString TFormBase::getCurrentStructure()
{
    return igCurrentChampionnat.data.structure.numec;
}

bool TFormBase::mode_debug_enabled()
{
    return igSession.mode_debug;
}

void TFormBase::addDebugMemo(const QString &sLog)
{
    addDebugMemoLog(sLog);
}

void TFormBase::displayWaitingBox(const QString &sTitle, const QString &sMessage)
{
    waitBox().displayWaitingBox(sTitle, sMessage);
}

void TFormBase::updateWaitingBox(const QString &sMessage)
{
    waitBox().updateWaitingBox(sMessage);
}

void TFormBase::hideWaitingBox()
{
    waitBox().hideWaitingBox();
}

int TFormBase::CompareInt(int a, int b)
{
    return compareNumberOrder(a, b);
}

int TFormBase::CompareDate(TDateTime a, TDateTime b)
{
    return a.value < b.value ? -1 : (a.value > b.value ? 1 : 0);
}

void TFormBase::copyToClipboard(const QString &sText)
{
    QGuiApplication::clipboard()->setText(sText);
}

bool TFormBase::filterRecordsContainsText(const QString &sChaine, const QString &sSearchText)
{
    // Only the record text loses its accents: "helene" is found in "Hélène", but a search text
    // that still has accents is not. Callers have to strip them beforehand.
    return SupprimeAccents(sChaine).contains(sSearchText, Qt::CaseInsensitive);
}

void TFormBase::showPopupMenuActionOnButton(QObject *sender)
{
    auto *button = qobject_cast<QAbstractButton *>(sender);
    if (!button)
        return;
    addDebugMemo(button->text());
    // The property takes precedence; a push button's own menu is used only when the property holds
    // none.
    auto *menu = qobject_cast<QMenu *>(button->property("DropDownMenu").value<QObject *>());
    if (!menu)
        if (auto *push = qobject_cast<QPushButton *>(button))
            menu = push->menu();
    if (!menu)
        return;
    popupMenuAtButton(menu, button);
}

// ---- List helpers

int TFormBase::GetVisibleIndex(TVirtualStringTree *tree, PVirtualNode node)
{
    if (!tree)
        return -1;
    // No node stands for the last top-level row: 4 in a list of five, -1 in an empty one.
    if (!node)
        return tree->treeModel()->rowCount() - 1;
    return tree->VisibleIndex(node);
}

bool TFormBase::isVstListOddLine(TVirtualStringTree *tree, PVirtualNode node)
{
    // Rows count from 1 here, so index 0 is the first, odd line. The -1 of a missing tree gives a
    // remainder of -1 and is not odd.
    return GetVisibleIndex(tree, node) % 2 == 0;
}

void TFormBase::vstListeAfterItemErase(TVirtualStringTree *tree, QPainter &painter, PVirtualNode node,
                                       const QRect &itemRect)
{
    if (isVstListOddLine(tree, node))
        painter.fillRect(itemRect, QColor::fromRgb(ODD_LINE_COLOR));
}

bool TFormBase::haveFocusedNode(TVirtualStringTree *tree)
{
    if (!tree)
        return false;
    if (tree->FocusedNode())
        return true;
    PVirtualNode first = tree->GetFirstVisible();
    // A lone visible row is focused for the user, so this test can change the tree. With two or
    // more rows none is guessed. Focus is read back in case the tree did not take it.
    if (first && !tree->GetNextVisible(first)) {
        tree->SetFocusedNode(first);
        return tree->FocusedNode() == first;
    }
    return false;
}

void TFormBase::selectNextListeNode(TVirtualStringTree *tree, PVirtualNode node)
{
    if (!tree)
        return;
    PVirtualNode next = tree->GetNextVisible(node);
    if (!next)
        return;
    tree->SetSelected(next, true);
    tree->SetFocusedNode(next);
}

// ---- In-place edit helpers

void TFormBase::initEditLink(TPropertyEditLink *editLink)
{
    if (!editLink)
        return;
    // The link may call back after the window is destroyed; the QPointer is null by then and the
    // call does nothing.
    QPointer<TFormBase> self(this);
    editLink->onValidateEditLink = [self](TPropertyEditLink *sender) {
        if (self)
            self->OnValidateEditLink(sender);
    };
}

void TFormBase::OnValidateEditLink(TPropertyEditLink *)
{
    editNodeValidated = true;
}

void TFormBase::editFirstListNode(TVirtualStringTree *tree, PVirtualNode node, int column)
{
    if (!tree)
        return;
    // Cleared before the editor opens, so the flag speaks only for this edit and not for an
    // earlier one.
    editNodeValidated = false;
    tree->EditNode(node, column);
}

void TFormBase::editNextListeNode(TVirtualStringTree *tree, PVirtualNode node, int column)
{
    // Editing runs down the column only while edits are validated: Enter on one row sets the flag,
    // the next row opens and clears it, and an edit that is not validated leaves it false, ending
    // the run. The last visible row ends it too.
    if (!editNodeValidated || !tree)
        return;
    PVirtualNode next = tree->GetNextVisible(node);
    if (!next)
        return;
    tree->SetSelected(next, true);
    editFirstListNode(tree, next, column);
}

void TFormBase::editColumnListeNode(TVirtualStringTree *tree, PVirtualNode node, int column)
{
    // Same condition as editNextListeNode, but the given node is edited, so a caller can move
    // across the columns of one row.
    if (editNodeValidated)
        editFirstListNode(tree, node, column);
}

void TFormBase::cancelEditListNode(TVirtualStringTree *tree)
{
    if (tree)
        tree->CancelEditNode();
}

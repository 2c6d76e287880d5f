#pragma once
// The base of every window: one creation routine (caption marker, centring,
// sizing to the screen), one keyboard convention (Esc closes, the keypad +
// adds), traces into the debug log, the shared wait box, and helpers for the
// lists and their in-place editors.
//
// Windows are made with createForm<T>(...), which runs FormCreate once the
// whole object exists (a constructor cannot call the overrides).

#include "core/uDateTime.h"
#include "platform/widgets/VirtualTrees.h"

#include <QDialog>
#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

#include <memory>

class QBoxLayout;
class QHBoxLayout;
class QPushButton;
class QWidget;
#include <utility>

class QPainter;
class TPropertyEditLink;

enum enumDisplayMode { dm_Input, dm_FeuillesIndividuels, dm_Resultats };

// The marker of designed captions replaced by the program's name and version.
inline const QString APP_NAME_MARKER = QStringLiteral("<APP_NAME>");
// Light grey of every other list row.
constexpr unsigned int ODD_LINE_COLOR = 0xE5E5E5;

class TFormBase : public QDialog {
    Q_OBJECT
public:
    explicit TFormBase(QWidget *parent = nullptr);
    ~TFormBase() override;

    template <class T, class... Args> static std::unique_ptr<T> createForm(Args &&...args)
    {
        auto form = std::make_unique<T>(std::forward<Args>(args)...);
        form->FormCreate();
        return form;
    }

    // true when the last in-place edit of the window was closed with Enter
    bool editNodeValidated = false;
    // the caption at the end of FormCreate, marker replaced
    QString originalFormCaption;

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }
    // Shows the window modally; answers its modal result (TModalResult).
    int ShowModal();
    // Closes a modal window with that result; a window shown without
    // ShowModal stays open, as the result means nothing to it.
    void setModalResult(int result);
    bool isCreated() const { return FCreated; }

    // ---- Virtual operations
    virtual void AddClic() {}
    virtual bool CanCancelForm() { return true; }
    virtual bool FormCreateScreenSizeDefault() { return true; }

    // ---- Event handlers (overrides call the inherited one first)
    virtual void FormCreate();
    virtual void FormShow();
    // Esc and the keypad +; true when the key was used up.
    virtual bool FormKeyDown(int key, Qt::KeyboardModifiers shift);

    // ---- Helpers
    // The button row at the foot of a window: `leading` on the left, `trailing` on the right.
    static QHBoxLayout *addButtonBar(QBoxLayout *layout, const QList<QWidget *> &leading,
                                     const QList<QWidget *> &trailing);
    // A "Fermer" button alone at the right of the foot, closing with `result`.
    QPushButton *addCloseButton(QBoxLayout *layout, int result);
    // The current championship's identifier and structure NUMEC.
    static int getCurrentChampionat();
    static QString getCurrentStructure();
    static bool mode_debug_enabled();
    static void addDebugMemo(const QString &sLog);
    static void displayWaitingBox(const QString &sTitle, const QString &sMessage);
    static void updateWaitingBox(const QString &sMessage);
    static void hideWaitingBox();
    static int CompareInt(int a, int b);
    static int CompareDate(TDateTime a, TDateTime b); // compared exactly
    static void copyToClipboard(const QString &sText);
    // The text without accents contains the search text (taken as given), any case.
    static bool filterRecordsContainsText(const QString &sChaine, const QString &sSearchText);
    // Click handler of buttons carrying a drop-down menu (their menu(), or the
    // QMenu* held in the "DropDownMenu" property): pops it up under the button.
    void showPopupMenuActionOnButton(QObject *sender);

    // ---- List helpers
    static int GetVisibleIndex(TVirtualStringTree *tree, PVirtualNode node);
    static bool isVstListOddLine(TVirtualStringTree *tree, PVirtualNode node);
    static void vstListeAfterItemErase(TVirtualStringTree *tree, QPainter &painter, PVirtualNode node,
                                       const QRect &itemRect);
    static bool haveFocusedNode(TVirtualStringTree *tree);
    static void selectNextListeNode(TVirtualStringTree *tree, PVirtualNode node);

    // ---- In-place edit helpers
    void initEditLink(TPropertyEditLink *editLink);
    void OnValidateEditLink(TPropertyEditLink *sender);
    void editFirstListNode(TVirtualStringTree *tree, PVirtualNode node, int column);
    void editNextListeNode(TVirtualStringTree *tree, PVirtualNode node, int column);
    void editColumnListeNode(TVirtualStringTree *tree, PVirtualNode node, int column);
    void cancelEditListNode(TVirtualStringTree *tree);

    // The caption with its first marker replaced; the debug suffixes added
    // when asked.
    static QString replaceCaptionMarker(const QString &caption, bool debug, const QString &bddPath);
    // An entry window's designed caption, "<INPUT_MODE>" replaced by the text of the opening mode.
    static QString displayModeCaption(const QString &sDesigned, enumDisplayMode mode);
    // The width a title bar takes to show the caption whole: its text in bold and the buttons beside it.
    static int captionRoom(const QString &caption, const QFont &font);
    // The kept monitor size: the first, replaced by any narrower or lower one.
    static QSize smallestScreenSize(const QList<QSize> &screens);

    // The class name shown in traces and in the debug caption.
    QString className() const;

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool FCreated = false;
    bool FShownOnce = false;
    bool FInShowModal = false;
};

#pragma once
// In-place cell editors of the lists: a single-line edit box over the cell.
// Enter and Tab validate (and tell the window, which may open the next cell's
// editor), Shift+Tab ends the edit where it is, Esc cancels, Up and Down leave
// the cell and move the row; a click elsewhere ends the edit. A typed text the
// editor refuses ends nothing: once its message is read, the box is open again
// on its cell with the text selected, to be corrected or cancelled.
//
// Links are shared: the tree holds the link for the time of the edit, and
// the edit box is released after the current event when the link goes.

#include "core/uConstantes.h"
#include "model/uSaisieMarque.h"
#include "platform/widgets/VirtualTrees.h"

#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QKeyEvent;

// The edit box of a link; its keys go to the link first.
class TEditLinkLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    std::function<bool(QKeyEvent *)> onKeyDown; // true: the key is used up
    std::function<bool(QKeyEvent *)> onKeyUp;
    std::function<void(Qt::FocusReason)> onFocusOut;

protected:
    bool event(QEvent *event) override; // Tab reaches the link before the focus chain
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

class TPropertyEditLink : public IVTEditLink, public std::enable_shared_from_this<TPropertyEditLink> {
public:
    TPropertyEditLink() = default;
    ~TPropertyEditLink() override;

    // Called when Enter or Tab closes the edit (set by the window's initEditLink).
    std::function<void(TPropertyEditLink *)> onValidateEditLink;

    bool BeginEdit() override;
    bool CancelEdit() override;
    bool EndEdit() override; // stores nothing
    bool PrepareEdit(TVirtualStringTree *tree, PVirtualNode node, int column) override;
    QRect GetBounds() const override;
    void ProcessMessage(QEvent *event) override;
    void SetBounds(QRect r) override;

    TEditLinkLineEdit *edit() const { return FEdit; }
    TVirtualStringTree *tree() const { return FTree; }
    PVirtualNode node() const { return FNode; }
    int column() const { return FColumn; }

protected:
    // Whether the typed text may end the edit; a refusal has said why and put the box back on the text.
    virtual bool acceptEdit() { return true; }
    // The box shown again over its cell, focused, its text selected.
    void reopenEdit();
    // Frees the box of a previous edit, makes a hidden one on the tree.
    void createEdit(TVirtualStringTree *tree, PVirtualNode node, int column, const QString &text);
    // The typed text, at most VT_EDIT_MAX_LENGTH characters.
    QString editText() const;
    void hideEdit();
    bool EditKeyDown(QKeyEvent *event);
    bool EditKeyUp(QKeyEvent *event);

    QPointer<TEditLinkLineEdit> FEdit;
    TVirtualStringTree *FTree = nullptr;
    PVirtualNode FNode = nullptr;
    int FColumn = NoColumn;
};

// An editor reduced to reading the cell's value as text and writing back
// the typed text.
class TCommonEditIntLink : public TPropertyEditLink {
public:
    virtual QString getValue() { return QStringLiteral("9999"); }
    virtual void setValue(const QString &) {}
    // A typed text that cannot be stored leaves the node as it was and the
    // edit open on it (the editor beeps): a typo never wipes a value.
    virtual bool isValidValue(const QString &) { return true; }

    bool EndEdit() override; // false when the text is refused
    bool PrepareEdit(TVirtualStringTree *tree, PVirtualNode node, int column) override;

    static QString convertIntToStr(int n);
    // 0 when the text is not a whole number
    static int convertStrToInt(const QString &s);
    // A whole number, with an optional sign, blanks around allowed.
    static bool isIntText(const QString &s);

protected:
    bool acceptEdit() override;
};

// A typed text read in `saisie`; a refusal shows its message (what was typed, why, what to type).
TMarqueLue lireSaisieOuRefuser(const TSaisieMarque &saisie, const QString &sTexte);
// The hint of the expected form as the box's tooltip, and its placeholder once emptied.
void indiquerSaisieMarque(QLineEdit *edit, const TSaisieMarque &saisie);

// A dialog's box for one mark (a time, a distance, a score, points), read as the grids read it: any
// form their cells take, or refused with their message, the box then focused on the text, selected.
class TSaisieMarqueEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TSaisieMarqueEdit(QWidget *parent = nullptr);

    // The mark's nature and range; its hint becomes the box's tooltip and placeholder.
    void setSaisie(const TSaisieMarque &saisie);
    const TSaisieMarque &saisie() const { return FSaisie; }
    // The text of a stored value, as the cell writes it (empty for no value).
    void setMarque(int nValeur);
    // What the text reads as; a refusal has shown its message.
    TMarqueLue lire();

private:
    TSaisieMarque FSaisie;
};

// A dialog's marks, each box read into its value (0 for a box left empty), as its save begins: false at the
// first refusal, its message shown and its box selected, and no value written.
bool lireSaisiesMarques(const QList<std::pair<TSaisieMarqueEdit *, int *>> &boites);

// An editor of one mark (a time, a distance, a score, points, a count): it
// opens on the mark as its cell writes it (4,26, not 426), reads what is typed
// through the shared reading of marks and refuses, with its message, what is
// no such mark or lies outside the event's range: the node keeps its value.
// The window gives `saisie`; the box's tooltip is the hint of the expected form.
class TMarqueEditLink : public TCommonEditIntLink {
public:
    TSaisieMarque saisie;

    QString getValue() override;
    bool isValidValue(const QString &value) override;
    void setValue(const QString &value) override;
    bool PrepareEdit(TVirtualStringTree *tree, PVirtualNode node, int column) override;

protected:
    // The node's mark, and where a mark read goes (marqueVide() when the cell is cleared).
    virtual int marque() = 0;
    virtual void setMarque(int nValeur) = 0;
    virtual int marqueVide() const { return saisie.zeroMarque ? EMPTY_INT_ID : 0; }
};

// A mark editor over a value the window reads and writes (an order, a place, a rank, a score): `lire` gives the
// node's value in the column, `ecrire` takes the value read, `vide` when the cell is cleared (by default 0, or no
// mark where 0 is one).
class TValeurEditLink : public TMarqueEditLink {
public:
    std::function<int(PVirtualNode node, int column)> lire;
    std::function<void(PVirtualNode node, int column, int nValeur)> ecrire;
    std::optional<int> vide;

protected:
    int marque() override { return lire ? lire(node(), column()) : 0; }
    void setMarque(int nValeur) override
    {
        if (ecrire)
            ecrire(node(), column(), nValeur);
    }
    int marqueVide() const override { return vide.value_or(TMarqueEditLink::marqueVide()); }
};

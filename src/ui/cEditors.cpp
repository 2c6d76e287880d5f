/*
 * Runs the edit box laid over a list cell, from the text it opens on to the value written back.
 * createEdit puts a box on the tree's viewport and hooks its keys and focus to the link;
 * EditKeyDown and EditKeyUp turn keys into requests to the tree to end or cancel the edit. In the
 * value editors acceptEdit checks the text before EndEdit stores it, and a refusal keeps the box
 * open. The mark editors plug the shared reading of marks into these steps, and TSaisieMarqueEdit
 * gives dialogs the same reading.
 */
#include "ui/cEditors.h"

#include "core/uDialogService.h"

#include <QApplication>
#include <QKeyEvent>

#include <vector>

// ---------------------------------------------------------------- TEditLinkLineEdit

bool TEditLinkLineEdit::event(QEvent *event)
{
    // left to the widget, Tab would move the focus away and the edit would end
    // without telling the window: what is typed next would go elsewhere
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Ctrl+Tab is declined here, goes through QLineEdit::event to keyPressEvent and is offered
        // to onKeyDown a second time, so a handler that declines a key must have no side effect.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && onKeyDown && onKeyDown(key)) {
            key->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TEditLinkLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (onKeyDown && onKeyDown(event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    // like a system edit box, the box keeps its keys: an arrow with Shift
    // held must not reach the list and move its row
    event->accept();
}

void TEditLinkLineEdit::keyReleaseEvent(QKeyEvent *event)
{
    if (onKeyUp && onKeyUp(event)) {
        event->accept();
        return;
    }
    QLineEdit::keyReleaseEvent(event);
}

void TEditLinkLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (onFocusOut)
        onFocusOut(event->reason());
}

// ---------------------------------------------------------------- TPropertyEditLink

TPropertyEditLink::~TPropertyEditLink()
{
    // never deleted inside one of its own handlers
    if (FEdit) {
        // deleteLater waits for the event loop, so the box is hidden at once. FEdit is a QPointer:
        // it is already null if the viewport, the box's parent, was destroyed first.
        FEdit->hide();
        FEdit->deleteLater();
    }
}

void TPropertyEditLink::createEdit(TVirtualStringTree *tree, PVirtualNode node, int column, const QString &text)
{
    FTree = tree;
    FNode = node;
    FColumn = column;
    if (FEdit) {
        FEdit->hide();
        FEdit->deleteLater();
    }
    FEdit = new TEditLinkLineEdit(tree->viewport());
    FEdit->hide();
    FEdit->setMaxLength(VT_EDIT_MAX_LENGTH);
    FEdit->setText(text);
    // The box's handlers hold the link weakly: a shared pointer stored in the box would keep alive
    // the link whose destructor frees that box. The link must itself be owned by a shared_ptr,
    // else weak stays empty and the keys do nothing.
    const std::weak_ptr<TPropertyEditLink> weak = weak_from_this();
    FEdit->onKeyDown = [weak](QKeyEvent *e) {
        const auto link = weak.lock(); // alive until the handler returns
        return link && link->EditKeyDown(e);
    };
    FEdit->onKeyUp = [weak](QKeyEvent *e) {
        const auto link = weak.lock();
        return link && link->EditKeyUp(e);
    };
    QPointer<TVirtualStringTree> treeGuard(tree);
    FEdit->onFocusOut = [weak, treeGuard](Qt::FocusReason reason) {
        // a click or Tab elsewhere ends the edit; a dialog popping up does not
        if (reason != Qt::MouseFocusReason && reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
            reason != Qt::ShortcutFocusReason)
            return;
        // Queued, so the focus has settled before the edit is ended; with the tree as context, the
        // call is dropped if the tree is destroyed first.
        QMetaObject::invokeMethod(
            treeGuard.data(),
            [weak, treeGuard] {
                // By now the tree may be editing another cell with another link; comparing
                // EditLink() with this one keeps a late call from ending that edit.
                const auto link = weak.lock();
                // a refusal meanwhile (the click on another row ended the edit first) gave the box its focus back
                if (link && treeGuard && treeGuard->EditLink() == link && QApplication::focusWidget() != link->edit())
                    treeGuard->EndEditNode();
            },
            Qt::QueuedConnection);
    };
}

QString TPropertyEditLink::editText() const
{
    return FEdit ? FEdit->text().left(VT_EDIT_MAX_LENGTH) : QString();
}

void TPropertyEditLink::hideEdit()
{
    if (FEdit)
        FEdit->hide();
}

bool TPropertyEditLink::PrepareEdit(TVirtualStringTree *tree, PVirtualNode node, int column)
{
    if (!tree)
        return false;
    const QString text = tree->OnGetText ? tree->OnGetText(tree, node, column) : QString();
    createEdit(tree, node, column, text);
    return true;
}

bool TPropertyEditLink::BeginEdit()
{
    if (!FEdit)
        return false;
    FEdit->show();
    FEdit->setFocus(Qt::OtherFocusReason);
    FEdit->selectAll();
    return true;
}

bool TPropertyEditLink::CancelEdit()
{
    hideEdit();
    return true;
}

bool TPropertyEditLink::EndEdit()
{
    (void)editText();
    if (FTree)
        FTree->InvalidateNode(FNode);
    hideEdit();
    if (FTree)
        FTree->setFocus(Qt::OtherFocusReason);
    return true;
}

QRect TPropertyEditLink::GetBounds() const
{
    return FEdit ? FEdit->geometry() : QRect();
}

// The event is delivered before this returns and passes through the box's own handlers, so a
// forwarded Enter ends the edit just as a typed one does.
void TPropertyEditLink::ProcessMessage(QEvent *event)
{
    if (FEdit && event)
        QCoreApplication::sendEvent(FEdit, event);
}

// A null rectangle leaves the box where it was. QRect counts its right pixel as inside: with a
// left of 200 and a ColumnRight of 300, the right becomes 299 and the box is 100 pixels wide.
void TPropertyEditLink::SetBounds(QRect r)
{
    if (!FEdit || !FTree || r.isNull())
        return;
    // the box runs to the right edge of the column
    r.setRight(FTree->ColumnRight(FColumn) - 1);
    FEdit->setGeometry(r);
}

void TPropertyEditLink::reopenEdit()
{
    if (!FEdit)
        return;
    FEdit->show();
    FEdit->setFocus(Qt::OtherFocusReason);
    FEdit->selectAll();
}

// Returns true when the key is used up, and the box then does not process it. The caller holds a
// shared pointer to the link, so the members stay valid after EndEditNode even if the tree lets
// the link go.
bool TPropertyEditLink::EditKeyDown(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // a refused text is not validated: the window must not move on to the next cell
        if (!acceptEdit())
            return true;
        // The window is told before the edit ends, while the link still has its node, column and
        // box. TCommonEditIntLink calls setValue only in EndEdit, so the node still holds its old
        // value here.
        if (onValidateEditLink)
            onValidateEditLink(this);
        if (FTree)
            FTree->EndEditNode();
        return true;
    case Qt::Key_Tab:
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        if (!acceptEdit())
            return true;
        // Shift+Tab may arrive as Key_Tab with Shift or as Key_Backtab; in both cases the edit
        // ends without onValidateEditLink.
        if (!(event->modifiers() & Qt::ShiftModifier) && onValidateEditLink)
            onValidateEditLink(this);
        if (FTree)
            FTree->EndEditNode();
        return true;
    case Qt::Key_Backtab:
        // No acceptEdit here: the EndEdit of the value editors makes the check itself.
        if (FTree)
            FTree->EndEditNode();
        return true;
    case Qt::Key_Escape:
        return true; // cancelled when the key comes up
    case Qt::Key_Up:
    case Qt::Key_Down:
        // With a modifier the arrow stays with the box. A plain one is posted rather than sent, so
        // the tree handles it after this handler has returned; Qt owns and deletes the posted
        // event.
        if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        // the tree moves its focus, which ends the edit
        if (FTree)
            QCoreApplication::postEvent(FTree, new QKeyEvent(QEvent::KeyPress, event->key(), Qt::NoModifier));
        return true;
    default:
        return false;
    }
}

// Cancelling on the press would hide the box while Esc is still down, and the release would go to
// whatever widget took the focus.
bool TPropertyEditLink::EditKeyUp(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape)
        return false;
    if (FTree)
        FTree->CancelEditNode();
    return true;
}

// ---------------------------------------------------------------- TCommonEditIntLink

bool TCommonEditIntLink::PrepareEdit(TVirtualStringTree *tree, PVirtualNode node, int column)
{
    if (!tree)
        return false;
    // Set before createEdit is called, because getValue() is evaluated first, as its argument, and
    // overrides read the cell through FNode and FColumn.
    FTree = tree;
    FNode = node;
    FColumn = column;
    createEdit(tree, node, column, getValue());
    return true;
}

bool TCommonEditIntLink::acceptEdit()
{
    const QString text = editText();
    // Unchanged text passes without validation, so a stored value outside the range, say 150 in a
    // cell limited to 100, can be opened and left without a message.
    if (text == getValue() || isValidValue(text))
        return true;
    QApplication::beep();
    // the user reads the message, then corrects what he typed where he typed it
    reopenEdit();
    return false;
}

bool TCommonEditIntLink::EndEdit()
{
    // Checked again because Shift+Tab and a click elsewhere come here without passing through
    // EditKeyDown's check. After Enter the text has already been accepted, so a stable validation
    // shows nothing twice.
    if (!acceptEdit())
        return false;
    const QString text = editText();
    // Leaving a cell untouched does not call setValue, so the value is not rewritten from its
    // displayed form.
    if (text != getValue())
        setValue(text);
    if (FTree)
        FTree->InvalidateNode(FNode);
    hideEdit();
    return true;
}

QString TCommonEditIntLink::convertIntToStr(int n)
{
    return QString::number(n);
}

// " 12 " gives 12; "12a" and 3000000000, which overflows an int, both give 0. Use isIntText to
// tell these from a typed 0.
int TCommonEditIntLink::convertStrToInt(const QString &s)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : 0;
}

bool TCommonEditIntLink::isIntText(const QString &s)
{
    bool ok = false;
    s.trimmed().toInt(&ok);
    return ok;
}

// ---------------------------------------------------------------- TMarqueEditLink

QString TMarqueEditLink::getValue()
{
    // The text depends on saisie, so the window must set it before PrepareEdit, which opens the
    // box on this value.
    return FNode ? texteSaisieMarque(saisie, marque()) : QString();
}

TMarqueLue lireSaisieOuRefuser(const TSaisieMarque &saisie, const QString &sTexte)
{
    const TMarqueLue lu = lireSaisieMarque(saisie, sTexte);
    if (lu.refusee)
        ShowSaisieRefusee(lu.message);
    return lu;
}

void indiquerSaisieMarque(QLineEdit *edit, const TSaisieMarque &saisie)
{
    if (!edit)
        return;
    const QString indication = indicationSaisieMarque(saisie);
    edit->setToolTip(indication);
    edit->setPlaceholderText(indication);
}

TSaisieMarqueEdit::TSaisieMarqueEdit(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(VT_EDIT_MAX_LENGTH);
}

// Call it before setMarque, which formats with FSaisie; text already in the box is not rewritten.
void TSaisieMarqueEdit::setSaisie(const TSaisieMarque &saisie)
{
    FSaisie = saisie;
    indiquerSaisieMarque(this, saisie);
}

void TSaisieMarqueEdit::setMarque(int nValeur)
{
    setText(texteSaisieMarque(FSaisie, nValeur));
}

TMarqueLue TSaisieMarqueEdit::lire()
{
    const TMarqueLue lu = lireSaisieOuRefuser(FSaisie, text());
    if (lu.refusee) {
        // corrected where it was typed, never half kept
        setFocus(Qt::OtherFocusReason);
        selectAll();
    }
    return lu;
}

bool lireSaisiesMarques(const QList<std::pair<TSaisieMarqueEdit *, int *>> &boites)
{
    // Values are collected first and written only once every box has been read. If the second of
    // three boxes is refused, the first target keeps its old value and the third box is not read.
    std::vector<int> valeurs;
    for (const auto &[boite, valeur] : boites) {
        const TMarqueLue lu = boite->lire();
        if (lu.refusee)
            return false;
        valeurs.push_back(lu.vide ? 0 : lu.valeur);
    }
    for (size_t i = 0; i < valeurs.size(); ++i)
        *boites[qsizetype(i)].second = valeurs[i];
    return true;
}

// Shows the message as a side effect, so each call on a bad text shows it again; setValue uses the
// silent lireSaisieMarque for its second reading.
bool TMarqueEditLink::isValidValue(const QString &value)
{
    return !lireSaisieOuRefuser(saisie, value).refusee;
}

void TMarqueEditLink::setValue(const QString &value)
{
    if (!FNode)
        return;
    const TMarqueLue lu = lireSaisieMarque(saisie, value);
    if (!lu.refusee)
        setMarque(lu.vide ? marqueVide() : lu.valeur);
}

bool TMarqueEditLink::PrepareEdit(TVirtualStringTree *tree, PVirtualNode node, int column)
{
    if (!TCommonEditIntLink::PrepareEdit(tree, node, column))
        return false;
    // Set on each edit, after the base call, because createEdit has just replaced the box.
    indiquerSaisieMarque(FEdit, saisie);
    return true;
}

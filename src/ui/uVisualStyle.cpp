/*
 * Builds the application's look from the shared colours and three accent shades, then installs it
 * on the QApplication. The colours travel along two paths: a QPalette, used where no style sheet
 * rule applies, and a style sheet whose @ placeholders are replaced by rgb() text. Both paths call
 * the same colour functions, so a shade changed there reaches the two together. A colour swapped
 * in only one of them leaves palette-drawn and sheet-drawn widgets in different shades.
 */
#include "ui/uVisualStyle.h"

#include "ui/uThemes.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

QString styleSheetColor(const QColor &c)
{
    // Each arg() fills the lowest marker left, so the calls must stay in red, green, blue order:
    // QColor(0, 114, 198) gives "rgb(0, 114, 198)". Alpha is dropped.
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

namespace {

// The accent of the style: a strong blue with a darker pressed state.
QColor accent()
{
    return QColor(0, 114, 198);
}
// The accent raised by 28, 26 and 24 on its channels: 0 to 28, 114 to 140, 198 to 222. Only the
// style sheet uses it, as the palette has no hover role.
QColor accentHover()
{
    return QColor(28, 140, 222);
}
// Besides pressed buttons, the sheet paints menu bar, status bar, headers and tooltips with this
// shade, so changing it alters far more than buttons.
QColor accentPressed()
{
    return blueDarkColor();
}

QPalette visualPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, darkWhiteGrayColor());
    p.setColor(QPalette::WindowText, darkGrayColor());
    p.setColor(QPalette::Base, whiteColor());
    p.setColor(QPalette::AlternateBase, veryligthGrayColor());
    p.setColor(QPalette::Text, darkGrayColor());
    p.setColor(QPalette::Button, accent());
    p.setColor(QPalette::ButtonText, whiteColor());
    p.setColor(QPalette::Highlight, accent());
    p.setColor(QPalette::HighlightedText, whiteColor());
    p.setColor(QPalette::ToolTipBase, blueDarkColor());
    p.setColor(QPalette::ToolTipText, whiteColor());
    p.setColor(QPalette::Link, accent());
    p.setColor(QPalette::PlaceholderText, ligthGrayColor());
    // The calls above name no group and so set the disabled group too; these overrides must come
    // after them or they would be overwritten.
    p.setColor(QPalette::Disabled, QPalette::WindowText, ligthGrayColor());
    p.setColor(QPalette::Disabled, QPalette::Text, ligthGrayColor());
    p.setColor(QPalette::Disabled, QPalette::ButtonText, veryligthGrayColor());
    p.setColor(QPalette::Disabled, QPalette::Button, ligthGrayColor());
    return p;
}

} // namespace

QString visualStyleSheet()
{
    // Between rules of equal specificity the later one wins, so their order matters: pressed
    // follows hover because a pressed button is usually hovered as well, and focus follows default
    // so that a focused default button gets the @dark border.
    QString s = QStringLiteral(R"(
QWidget { font-size: 10pt; }
QMainWindow, QDialog { background-color: @window; }
QPushButton, QToolButton {
    background-color: @accent; color: @white; border: none;
    padding: 6px 14px; min-height: 22px;
}
QPushButton:hover, QToolButton:hover { background-color: @hover; }
QPushButton:pressed, QToolButton:pressed, QToolButton:checked { background-color: @pressed; }
QPushButton:default { border: 2px solid @pressed; }
QPushButton:focus { border: 2px solid @dark; }
QPushButton:disabled, QToolButton:disabled { background-color: @grey; color: @pale; }
QLineEdit, QComboBox, QSpinBox, QDateEdit, QTimeEdit, QDateTimeEdit, QPlainTextEdit, QTextEdit {
    background-color: @white; color: @dark; border: 1px solid @grey; padding: 3px;
    selection-background-color: @accent; selection-color: @white;
}
QLineEdit:focus, QComboBox:focus, QSpinBox:focus, QDateEdit:focus, QTimeEdit:focus,
QDateTimeEdit:focus, QPlainTextEdit:focus, QTextEdit:focus { border: 2px solid @accent; }
QComboBox QAbstractItemView { selection-background-color: @accent; selection-color: @white; }
QMenuBar { background-color: @pressed; color: @white; }
QMenuBar::item { background: transparent; padding: 6px 12px; }
QMenuBar::item:selected { background-color: @accent; }
QMenu { background-color: @white; color: @dark; border: 1px solid @grey; }
QMenu::item { padding: 6px 24px; }
QMenu::item:selected { background-color: @accent; color: @white; }
QMenu::item:disabled { color: @grey; }
QStatusBar { background-color: @pressed; color: @white; }
QStatusBar QLabel { color: @white; }
QHeaderView::section {
    background-color: @pressed; color: @white; border: none;
    border-right: 1px solid @accent; padding: 5px;
}
QTableView, QTreeView, QListView {
    background-color: @white; alternate-background-color: @pale; color: @dark;
    border: 1px solid @grey; gridline-color: @pale;
    selection-background-color: @accent; selection-color: @white;
}
QTabWidget::pane { border: 1px solid @grey; }
QTabBar::tab { background-color: @pale; color: @dark; padding: 6px 16px; }
QTabBar::tab:selected { background-color: @accent; color: @white; }
QGroupBox { border: 1px solid @grey; margin-top: 14px; padding-top: 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; color: @pressed; font-weight: bold; }
QProgressBar { border: 1px solid @grey; background-color: @white; text-align: center; color: @dark; }
QProgressBar::chunk { background-color: @accent; }
QToolTip { background-color: @pressed; color: @white; border: none; padding: 4px; }
QCheckBox, QRadioButton { spacing: 6px; }
)");
    // Plain text replacement: the order is free only because no placeholder begins with another's
    // name. An added @accentDark would have to be replaced before @accent. A placeholder without a
    // line here would stay in the sheet as text.
    s.replace(QStringLiteral("@window"), styleSheetColor(darkWhiteGrayColor()));
    s.replace(QStringLiteral("@accent"), styleSheetColor(accent()));
    s.replace(QStringLiteral("@hover"), styleSheetColor(accentHover()));
    s.replace(QStringLiteral("@pressed"), styleSheetColor(accentPressed()));
    s.replace(QStringLiteral("@white"), styleSheetColor(whiteColor()));
    s.replace(QStringLiteral("@dark"), styleSheetColor(darkGrayColor()));
    s.replace(QStringLiteral("@grey"), styleSheetColor(ligthGrayColor()));
    s.replace(QStringLiteral("@pale"), styleSheetColor(veryligthGrayColor()));
    return s;
}

void applyVisualStyle(QApplication &app)
{
    // create() returns null for a style it does not know, and the current style is then kept.
    // setStyle() takes ownership, so nothing is deleted here.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    app.setPalette(visualPalette());
    app.setStyleSheet(visualStyleSheet());
}

/*
 * Builds the release notes as one HTML document and shows it in a text browser. buildLines gets
 * the notes that notesUpToVersion keeps for the running version, and addNotes turns each into an
 * HTML line through the builder for its kind. buildHtml joins those lines, and initHtmlText puts
 * the result in the browser. display opens with the recent notes alone; Button1 rebuilds the text
 * with the older ones added. The builders are static and keep no state, so lines can be made
 * without a window.
 */
#include "ui/fSuiviVersions.h"

#include "core/uDialogService.h"
#include "core/uTools.h"
#include "ui/uSuiviVersionsNotes.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The colours of the notes: version lines, (unused) green, corrections,
// dates and comments, evolutions.
const char *const kDarkBlue = "#004a7f";
const char *const kOrange = "#ff6a00";
const char *const kGrey = "#808080";
const char *const kBlack = "#000000";

// HTML collapses runs of ordinary spaces, so indents are made of non-breaking ones: spaces(3)
// gives "&nbsp;&nbsp;&nbsp;".
QString spaces(int n)
{
    return QStringLiteral("&nbsp;").repeated(n);
}

// The text as HTML, its spaces kept as written.
QString html(const QString &text)
{
    // Escaping must come first: the other way round, the ampersand of each "&nbsp;" would itself
    // be escaped and shown as text. "a < b" becomes "a&nbsp;&lt;&nbsp;b".
    return text.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

// The content goes in as it is, so callers must pass HTML that is already escaped, as html() and
// spaces() return.
QString span(const char *colour, const QString &content, bool bold = false, bool italic = false)
{
    QString style = QStringLiteral("color:%1;").arg(QLatin1String(colour));
    if (bold)
        style += QStringLiteral(" font-weight:bold;");
    if (italic)
        style += QStringLiteral(" font-style:italic;");
    // Both values go in with a single arg call, so a "%1" inside a note's text is left alone;
    // chained calls would take it for a placeholder.
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(style, content);
}

// Appends one line per note, in the order of the list. Only n_Version reads text2; the titles and
// the separator ignore the note's text. There is no default case, so a new kind adds no line until
// it gets a case here.
void addNotes(QStringList &lines, const QList<TVersionNote> &notes)
{
    for (const TVersionNote &n : notes) {
        switch (n.kind) {
        case n_Version:
            lines << TFormSuiviVersion::addNewVersionText(n.text, n.text2);
            break;
        case n_Evolution:
            lines << TFormSuiviVersion::addEvolutionText(n.text);
            break;
        case n_EvolutionSub:
            lines << TFormSuiviVersion::addEvolutionSubText(n.text);
            break;
        case n_SubEvolution:
            lines << TFormSuiviVersion::addSubEvolutionText(n.text);
            break;
        case n_CorrectifTitle:
            lines << TFormSuiviVersion::addCorrectifTitle(false);
            break;
        case n_CorrectifsTitle:
            lines << TFormSuiviVersion::addCorrectifTitle(true);
            break;
        case n_Correctif:
            lines << TFormSuiviVersion::addCorrectifText(n.text);
            break;
        case n_CorrectifSub:
            lines << TFormSuiviVersion::addCorrectifSubText(n.text);
            break;
        case n_CorrectifDetailSub:
            lines << TFormSuiviVersion::addCorrectifDetailSubText(n.text);
            break;
        case n_Comment:
            lines << TFormSuiviVersion::addCommentText(n.text);
            break;
        case n_Separator:
            lines << TFormSuiviVersion::addSeparatorText();
            break;
        }
    }
}

} // namespace

TFormSuiviVersion::TFormSuiviVersion(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Nouveautés des versions"));
    auto *layout = new QVBoxLayout(this);
    RichEdit1 = new QTextBrowser(this);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(RichEdit1, 1);
    Button1 = new QPushButton(QStringLiteral("Voir toutes les évolutions / corrections"), this);
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    addButtonBar(layout, {Button1}, {btnClose});
    resize(900, 640);
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
    // Rebuilds the text in place, and the window stays open; pressing again gives the same full
    // text, since initHtmlText starts from an empty browser.
    connect(Button1, &QPushButton::clicked, this, [this] { initHtmlText(true); });
}

void TFormSuiviVersion::display()
{
    auto form = createForm<TFormSuiviVersion>();
    form->initHtmlText(false);
    form->ShowModal();
}

// Both lists are filtered with the same version string, and the older notes are appended after the
// recent ones, so the start of the text is the same in both modes.
QStringList TFormSuiviVersion::buildLines(bool bSeeAll)
{
    QStringList lines;
    const QString version = GetAppVersionStr();
    addNotes(lines, notesUpToVersion(recentVersionNotes(), version));
    if (bSeeAll)
        addNotes(lines, notesUpToVersion(olderVersionNotes(), version));
    return lines;
}

// The break goes between lines, not after the last: "a" and "b" give "a<br>", a newline, then "b".
// The body's black applies to whatever stands outside a span, such as the lines of
// addSubEvolutionText. An empty list gives an empty body.
QString TFormSuiviVersion::buildHtml(const QStringList &lines)
{
    return QStringLiteral("<html><body style=\"color:%1;\">").arg(QLatin1String(kBlack)) +
           lines.join(QStringLiteral("<br>\n")) + QStringLiteral("</body></html>");
}

void TFormSuiviVersion::initHtmlText(bool bSeeAll)
{
    RichEdit1->clear();
    RichEdit1->setHtml(buildHtml(buildLines(bSeeAll)));
    // Set after the new text is in, so that reading starts at the newest part even if the user had
    // scrolled down before pressing the button.
    RichEdit1->verticalScrollBar()->setValue(0);
}

// Three pieces: the version in bold dark blue, a dash outside the spans and so in the body's
// black, then the date in grey. Version "2.1" reads "Version 2.1 - " followed by the date.
QString TFormSuiviVersion::addNewVersionText(const QString &version, const QString &date)
{
    return span(kDarkBlue, QStringLiteral("Version ") + html(version) + QStringLiteral("&nbsp;"), true) +
           QStringLiteral("-&nbsp;") + span(kGrey, html(date));
}

QString TFormSuiviVersion::addEvolutionText(const QString &text)
{
    return span(kBlack, spaces(3) + QStringLiteral("-&nbsp;") + html(text), true);
}

// The indent of 12 against 3 in addEvolutionText, and the bullet in place of the dash, set this
// line visibly below its parent.
QString TFormSuiviVersion::addEvolutionSubText(const QString &text)
{
    return span(kBlack, spaces(12) + QStringLiteral("\u2022&nbsp;") + html(text));
}

// No span, indent or dash: the line starts at the margin in the body's colour.
QString TFormSuiviVersion::addSubEvolutionText(const QString &text)
{
    return html(text);
}

// The flag only adds the plural: true reads "Correctifs : ", false "Correctif : ".
QString TFormSuiviVersion::addCorrectifTitle(bool bMultiple)
{
    return span(kOrange,
                spaces(4) + QStringLiteral("Correctif") + (bMultiple ? QStringLiteral("s") : QString()) +
                    QStringLiteral("&nbsp;:&nbsp;"),
                true);
}

QString TFormSuiviVersion::addCorrectifText(const QString &text)
{
    // The last two arguments are bold, then italic: corrections are italic only, while their title
    // is bold only.
    return span(kOrange, spaces(4) + QStringLiteral("-&nbsp;") + html(text), false, true);
}

QString TFormSuiviVersion::addCorrectifSubText(const QString &text)
{
    return span(kOrange, spaces(12) + QStringLiteral("\u2022&nbsp;") + html(text) + QStringLiteral("&nbsp;"), false,
                true);
}

// Third level of the corrections: 22 spaces, after 4 for a correction and 12 for its sub-line.
QString TFormSuiviVersion::addCorrectifDetailSubText(const QString &text)
{
    return span(kOrange, spaces(22) + QStringLiteral("\u25E6&nbsp;") + html(text), false, true);
}

QString TFormSuiviVersion::addCommentText(const QString &text)
{
    return span(kGrey, spaces(8) + html(text), false, true);
}

QString TFormSuiviVersion::addSeparatorText()
{
    // A lone non-breaking space gives the blank line some content between its two breaks.
    return QStringLiteral("&nbsp;");
}

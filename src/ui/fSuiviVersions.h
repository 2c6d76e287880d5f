#pragma once
// The version history: the release notes built as rich text, the recent
// versions first, all of them on demand.

#include "ui/fBaseNoResize.h"

#include <QStringList>

class QPushButton;
class QTextBrowser;

class TFormSuiviVersion : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormSuiviVersion(QWidget *parent = nullptr);

    static void display();
    // Rebuilds the text: the recent notes, followed by the older ones when bSeeAll.
    void initHtmlText(bool bSeeAll);
    // The lines of that text, one per note.
    static QStringList buildLines(bool bSeeAll);
    // The document made of those lines.
    static QString buildHtml(const QStringList &lines);

    // ---- Line builders (one line each)
    static QString addNewVersionText(const QString &version, const QString &date);
    static QString addEvolutionText(const QString &text);
    static QString addEvolutionSubText(const QString &text);
    static QString addSubEvolutionText(const QString &text);
    static QString addCorrectifTitle(bool bMultiple);
    static QString addCorrectifText(const QString &text);
    static QString addCorrectifSubText(const QString &text);
    static QString addCorrectifDetailSubText(const QString &text);
    static QString addCommentText(const QString &text);
    static QString addSeparatorText();

    QTextBrowser *RichEdit1;
    QPushButton *btnClose;
    QPushButton *Button1;
};

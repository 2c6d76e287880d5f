#pragma once
// The sponsor logos of the current championship as its configuration
// window shows them: a list of file names, a button that copies a picked
// picture into the championship's logo folder, a menu item that takes a
// line out. Saving writes the names under numbered keys. The report logos
// (footers) and the bib logos differ only by folder and key prefix.

#include <QFrame>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QAction;
class QGroupBox;
class QListWidget;
class QPushButton;

class TFrameSponsorsBase : public QFrame {
    Q_OBJECT
public:
    explicit TFrameSponsorsBase(QWidget *parent = nullptr);

    QGroupBox *GroupBoxLogos;
    QListWidget *ListBoxLogos;
    QPushButton *btnLogo;
    QAction *MnuDelete;

    // Appends the names stored under the keys 1 to 7 (the list is not emptied first).
    void init();
    // Writes the lines under the keys 1, 2 ... and empties the other keys up
    // to 7, all at once; the next print reloads the logos. False on a database error (shown).
    bool save();
    // The keys and values save writes, for a caller that stores them with others in one transaction.
    QList<QPair<QString, QString>> parametres() const;
    void btnLogoClick();
    void MnuDeleteClick();

    // The folder picked files are copied into, and the prefix of the keys.
    virtual QString getDirectory() const = 0;
    virtual QString getPrefixeParametre() const = 0;

    // Asks for a picture file; empty when cancelled. Tests replace it.
    std::function<QString(QWidget *parent, const QString &filter)> pickFile;

    static const QString FILE_FILTER;
};

class TFrameSponsors : public TFrameSponsorsBase {
    Q_OBJECT
public:
    explicit TFrameSponsors(QWidget *parent = nullptr) : TFrameSponsorsBase(parent) {}
    QString getDirectory() const override;
    QString getPrefixeParametre() const override { return QStringLiteral("LOGO_"); }
};

/*
 * Edits a list of logo file names held in a list widget. init fills it from numbered parameters,
 * btnLogoClick copies a picked file and appends its name, MnuDeleteClick takes a line out, and
 * parametres turns the lines back into keys and values, which save stores. The widget is the only
 * state between these steps, so a change of the list reaches the database only once those pairs
 * are stored. Subclasses supply the folder and the key prefix through two virtual methods.
 */
#include "printing/frSponsors.h"

#include "core/aChampionnatsParametres.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "platform/SaveFile.h"
#include "printing/uSponsors.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int LOGO_KEYS = 7; // the keys the prints read

// The picture's bytes replace any file of that name, whole or not at all.
bool copyLogo(const QString &source, const QString &destination)
{
    if (!QFileInfo(source).isFile())
        return false;
    // canonicalFilePath is empty for a file that does not exist, and the source was just found to
    // exist, so a missing destination can't match here. When both are the same file, the copy is
    // skipped and counts as done.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(destination).canonicalFilePath())
        return true; // already there
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    // readAll returns what it got even when reading broke off, so without this test a truncated
    // picture could replace a good one.
    if (in.error() != QFileDevice::NoError)
        return false;
    return saveFile(destination, bytes, nullptr);
}

} // namespace

const QString TFrameSponsorsBase::FILE_FILTER = QStringLiteral(
    "Images (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG);;Images PNG (*.png *.PNG);;Images JPG (*.jpg *.jpeg *.JPG *.JPEG)");

TFrameSponsorsBase::TFrameSponsorsBase(QWidget *parent) : QFrame(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GroupBoxLogos = new QGroupBox(QStringLiteral(" Logos des sponsors : "), this);
    GroupBoxLogos->setObjectName(QStringLiteral("GroupBoxLogos"));
    layout->addWidget(GroupBoxLogos);
    auto *box = new QVBoxLayout(GroupBoxLogos);
    ListBoxLogos = new QListWidget(GroupBoxLogos);
    ListBoxLogos->setObjectName(QStringLiteral("ListBoxLogos"));
    box->addWidget(ListBoxLogos);
    btnLogo = new QPushButton(QStringLiteral("Ajouter un logo de sponsor..."), GroupBoxLogos);
    btnLogo->setObjectName(QStringLiteral("btnLogo"));
    box->addWidget(btnLogo);
    MnuDelete = new QAction(QStringLiteral("Supprimer le sponsor..."), ListBoxLogos);
    MnuDelete->setObjectName(QStringLiteral("MnuDelete"));
    ListBoxLogos->addAction(MnuDelete);
    ListBoxLogos->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(btnLogo, &QPushButton::clicked, this, [this] { btnLogoClick(); });
    connect(MnuDelete, &QAction::triggered, this, [this] { MnuDeleteClick(); });
    pickFile = [](QWidget *p, const QString &filter) {
        return QFileDialog::getOpenFileName(p, QStringLiteral("Logo de sponsor"), QString(), filter);
    };
}

void TFrameSponsorsBase::init()
{
    const QString numec = igCurrentChampionnat.data.structure.numec;
    const int id = igCurrentChampionnat.data.identifiant;
    for (int n = 1; n <= LOGO_KEYS; ++n) {
        // Empty keys are skipped, which closes gaps: with names under 1 and 3 only, the list shows
        // two lines, and the next save writes them under 1 and 2.
        const QString name = getChampionnatParametre(numec, id, getPrefixeParametre() + QString::number(n), QString());
        if (!name.isEmpty())
            ListBoxLogos->addItem(name);
    }
}

QList<QPair<QString, QString>> TFrameSponsorsBase::parametres() const
{
    QList<QPair<QString, QString>> values;
    const int lines = ListBoxLogos->count();
    // The loop runs past the last line so that stale names are overwritten: with 2 lines, keys 1
    // and 2 get names and 3 to 7 get empty strings.
    for (int n = 1; n <= qMax(LOGO_KEYS, lines); ++n)
        values.append(
            {getPrefixeParametre() + QString::number(n), n <= lines ? ListBoxLogos->item(n - 1)->text() : QString()});
    return values;
}

bool TFrameSponsorsBase::save()
{
    const bool ok = setChampionnatParametres(igCurrentChampionnat.data.structure.numec,
                                             igCurrentChampionnat.data.identifiant, parametres());
    // Runs whether or not the write succeeded, since it only makes the next print reload its
    // lists.
    setSponsorsConfigurationHaveBeenSaved();
    return ok;
}

void TFrameSponsorsBase::btnLogoClick()
{
    const QString folder = getDirectory();
    // The folder is made before the dialog opens, so a failure here shows before the user has
    // picked anything.
    if (!QDir().mkpath(folder)) {
        ShowError(QStringLiteral("Impossible de créer le dossier des logos :\r\n") + folder);
        return;
    }
    const QString source = pickFile ? pickFile(this, FILE_FILTER) : QString();
    if (source.isEmpty())
        return;
    const QString name = QFileInfo(source).fileName();
    if (!copyLogo(source, QDir(folder).filePath(name))) {
        ShowError(QStringLiteral("Impossible de copier le logo :\r\n") + source +
                  QStringLiteral("\r\ndans le dossier ") + folder);
        return;
    }
    ListBoxLogos->addItem(name);
}

void TFrameSponsorsBase::MnuDeleteClick()
{
    const int row = ListBoxLogos->currentRow();
    // The current row is -1 when there is none, and an item can stay current without being
    // selected, so both are tested. takeItem gives up ownership of the item, hence the delete. The
    // picture file stays in the folder.
    if (row >= 0 && ListBoxLogos->currentItem() && ListBoxLogos->currentItem()->isSelected())
        delete ListBoxLogos->takeItem(row);
}

QString TFrameSponsors::getDirectory() const
{
    return GetCommonAppDataDirectoryReportLogosFor(igCurrentChampionnat.data.structure.numec,
                                                   igCurrentChampionnat.data.identifiant) +
           QLatin1Char('/');
}

/*
 * Shows one student's picture in a modal window. The numec becomes a file path, the path a
 * picture, and the picture is scaled into a label; a refused numec, an absent file or an
 * unreadable one all end as a window without a picture.
 */
#include "ui/fElevePhoto.h"

#include "core/uDialogService.h"
#include "core/uTools.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

TFormElevePhoto::TFormElevePhoto(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Photo de l'élève"));
    auto *layout = new QVBoxLayout(this);
    ImageEleve = new QLabel(this);
    ImageEleve->setAlignment(Qt::AlignCenter);
    ImageEleve->setMinimumSize(300, 400);
    layout->addWidget(ImageEleve, 1);
    btnFermer = addCloseButton(layout, mrOk);
}

QString TFormElevePhoto::photoFileName(const QString &sNumec)
{
    if (!isPlainFileName(sNumec))
        return {};
    return GetCommonAppDataDirectoryElevesPhotos() + sNumec + QStringLiteral(".jpg");
}

QPixmap TFormElevePhoto::loadPhoto(const QString &sNumec)
{
    const QString file = photoFileName(sNumec);
    if (file.isEmpty() || !QFileInfo::exists(file))
        return {};
    return QPixmap(file, "JPG");
}

void TFormElevePhoto::displayFormElevePhoto(const QString &sNumec)
{
    auto form = createForm<TFormElevePhoto>();
    const QPixmap photo = loadPhoto(sNumec);
    // The target box is twice the label's minimum size, 600 by 800: a 1200 by 1200 photo becomes
    // 600 by 600, and a smaller photo is enlarged.
    if (!photo.isNull())
        form->ImageEleve->setPixmap(
            photo.scaled(form->ImageEleve->minimumSize() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    form->ShowModal();
}

#pragma once
// A student's photo, "<NUMEC>.jpg" in the photos folder of the data folder.

#include "ui/fBaseNoResize.h"

#include <QPixmap>

class QLabel;
class QPushButton;

class TFormElevePhoto : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormElevePhoto(QWidget *parent = nullptr);

    static void displayFormElevePhoto(const QString &sNumec);
    // The photo file of a student; empty for a numec that cannot name a file
    // (it would lead out of the folder).
    static QString photoFileName(const QString &sNumec);
    // The photo, a null picture when there is none or it cannot be read.
    static QPixmap loadPhoto(const QString &sNumec);

    QLabel *ImageEleve;
    QPushButton *btnFermer;
};

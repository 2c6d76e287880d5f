#pragma once
// The bib logos of the current championship (see frSponsors.h).

#include "printing/frSponsors.h"

class TFrameSponsorsDossards : public TFrameSponsorsBase {
    Q_OBJECT
public:
    explicit TFrameSponsorsDossards(QWidget *parent = nullptr) : TFrameSponsorsBase(parent) {}
    QString getDirectory() const override;
    QString getPrefixeParametre() const override { return QStringLiteral("LOGO_DOSSARDS"); }
};

#pragma once
// The cell editor of a jury value (a row rJury of the jury store), shared by
// the jury windows of the sports.

#include "ui/cEditors.h"

class TInputJuryValueEditLink : public TCommonEditIntLink {
public:
    QString getValue() override;
    // Keeps the first JURY_VALEUR_MAX characters.
    void setValue(const QString &s) override;
};

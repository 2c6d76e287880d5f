#include "core/uDatamatrixClass.h"

#include "core/uTools.h"

QString EncodeDossardBarCode(const QString &eleveNumec, int dossard)
{
    Q_UNUSED(eleveNumec)
    return leadPrefixeIntChar(dossard, CODE_BARRE_LENGTH);
}

TDataMatrixHeader::TDataMatrixHeader(TDMType type) : FDMType(type) {}

TDataMatrix::TDataMatrix(TDMType type) : FHeader(std::make_unique<TDataMatrixHeader>(type))
{
    FStatus.isDossard = type == dmDossard;
}

void TDataMatrix::CheckDataMatrix(const QString &scanned)
{
    // Scanners may add blanks, tabs or an end of line: none is part of the code.
    QString work = scanned;
    work.removeIf([](QChar c) { return c.isSpace(); });
    if (!FHeader)
        FHeader = std::make_unique<TDataMatrixHeader>(dmNone);
    FStatus.Error = false;
    FStatus.isDossard = true;
    FStatus.dossardData.dossard = work.left(CODE_BARRE_LENGTH);
    FDataMatrix = scanned;
}

QString TDataMatrix::DataMatrix() const
{
    return FStatus.isDossard ? FStatus.dossardData.dossard : FDataMatrix;
}

#include "core/uDatamatrixClass.h"

#include "core/uTools.h"

#include <algorithm>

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
    // The code is its first ten characters, all digits; what follows is
    // ignored unless it is one more digit: a longer number is another code,
    // whose first ten digits would be some other bib.
    const QString code = work.left(CODE_BARRE_LENGTH);
    const auto chiffre = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const bool bDossard = !code.isEmpty() && std::all_of(code.begin(), code.end(), chiffre) &&
                          !(work.size() > CODE_BARRE_LENGTH && chiffre(work.at(CODE_BARRE_LENGTH)));
    FStatus.Error = !bDossard;
    FStatus.isDossard = bDossard;
    FStatus.dossardData.dossard = bDossard ? code : QString();
    FDataMatrix = scanned;
}

QString TDataMatrix::DataMatrix() const
{
    return FStatus.isDossard ? FStatus.dossardData.dossard : FDataMatrix;
}

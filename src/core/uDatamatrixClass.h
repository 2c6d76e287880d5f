#pragma once
// The text of the bar code printed on bibs and read back by the scanner.

#include <QString>

#include <memory>

constexpr int CODE_BARRE_LENGTH = 10;
constexpr int DM_FORMALISME = 1;

enum TDMType { dmError = -1, dmNone = 0, dmDossard = 1 };

// The bib as printed: its number left-filled with "0" to ten digits.
// The student is not part of the code.
QString EncodeDossardBarCode(const QString &eleveNumec, int dossard);

// Describes the code layout.
class TDataMatrixHeader {
public:
    explicit TDataMatrixHeader(TDMType type);
    QString FId = QStringLiteral("OBX");
    int FSoftware = 1;
    int FVersionFormalisme = DM_FORMALISME;
    TDMType FDMType = dmNone;
};

struct recDataMatrixDossard {
    QString dossard;
};

struct recDataMatrix {
    bool Error = false;
    bool isDossard = false;
    recDataMatrixDossard dossardData;
};

class TDataMatrix {
public:
    explicit TDataMatrix(TDMType type);

    // Decodes a scan: blanks are dropped and the first ten characters are the
    // bib when they are digits and no further digit follows; otherwise Error.
    void CheckDataMatrix(const QString &scanned);

    const recDataMatrix &DMInfo() const { return FStatus; }
    // The bib text for a bib, otherwise the text as received.
    QString DataMatrix() const;
    const TDataMatrixHeader *header() const { return FHeader.get(); }

private:
    std::unique_ptr<TDataMatrixHeader> FHeader;
    recDataMatrix FStatus;
    QString FDataMatrix;
};

#pragma once
// Bib stickers on label sheets: one sticker per student and bib, two per row
// of the sticker data set (left then right), in the order chosen, from the
// first free sticker of the first sheet; with or without a bar code.

#include "printing/dmTools.h"

#include <QImage>
#include <QMap>
#include <QString>

class TInscriptions;

enum enumPrintDossardSort { pds_numero = 0, pds_as = 1, pds_as_etb = 2, pds_comite = 3 };

inline const QString DOSSARDS_PRINT_FILENAME_MODELE_X2 = QStringLiteral("dossard_x2.fr3");
inline const QString DOSSARDS_PRINT_FILENAME_MODELE_X4 = QStringLiteral("dossard_x4.fr3");
inline const QString DOSSARDS_PRINT_FILENAME_MODELE_X6 = QStringLiteral("dossard_x6.fr3");
inline const QString DOSSARDS_PRINT_FILENAME_MODELE_X8 = QStringLiteral("dossard_x8.fr3");
inline const QString DOSSARDS_PRINT_FILENAME_MODELE_X14 = QStringLiteral("dossard_x14.fr3");
// The sticker data set as the templates name it.
inline const QString DOSSARDS_DATASET_NAME = QStringLiteral("frxDBDataset1");
constexpr int DOSSARD_ELEVE_MAX = 25;

// The texts of the order list, by enumPrintDossardSort.
QStringList printDossardSortTexts();
// The template without bar code: ".fr3" becomes "_escalade.fr3".
QString dossardTemplateSansCodeBarre(const QString &sTemplate);

struct TPrintDossard {
    int dossard = 0;
    struct {
        QString numec, nom, prenom, licence;
    } eleve;
    struct {
        QString sigle, nom;
    } association;
    struct {
        QString nom, ville;
    } etablissement;
    struct {
        QString nom, championnat;
    } competition;
};

class TdatamodPrintDossard : public TReportDataModule {
public:
    TdatamodPrintDossard();

    TMemDataset ClientDataSetDossard;
    // The stickers by key, keys compared without regard to case.
    QMap<QString, TPrintDossard> listDossards;

    // Builds the stickers of the entries with a bib, then prints them.
    void printParticipantsDossards(const TInscriptions &inscriptions, const QString &sTemplate, int nIndex,
                                   enumPrintDossardSort eSort, bool bDossardWithoutCab);
    // Prints the stickers already built; nothing without one.
    void printDossards(const QString &sTemplate, int nIndex, enumPrintDossardSort eSort, bool bDossardWithoutCab);

    // The sticker key of a record for an order.
    static QString stickerKey(const TPrintDossard &d, enumPrintDossardSort eSort);
    // The bar code of a bib drawn as a picture (white ground); a null picture when it cannot be drawn.
    static QImage barcodePicture(const QString &sCode);

protected:
    void reportBeforePrint(TReportComponent &component) override;

private:
    void defineStickerDataSet();
    void fillSticker(const TPrintDossard &d, const QString &sSide, bool bDossardWithoutCab);
};

// The one module of the program.
TdatamodPrintDossard &datamodPrintDossard();

/*
 * Prints bib stickers, two to a row, from the entries of a championship. printParticipantsDossards
 * reduces the entries to one TPrintDossard per sticker in listDossards, whose keys decide both the
 * printed order and what counts as a duplicate. printDossards then loads the template and spreads
 * the list over the left and right halves of the rows, after the places to leave empty. During
 * printing, reportBeforePrint sets the barcode texts and hides the logos of empty halves.
 */
#include "printing/dmPrintDossard.h"

#include "core/uDatamatrixClass.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "printing/engine/ReportBarcode.h"
#include "rules/uKindImpressions.h"

#include <QPainter>

#include <stdexcept>
#include <utility>

namespace {

// Field names of one sticker, without side. defineStickerDataSet creates each of them twice, with
// "_L" and "_R", and fillSticker writes them with the same endings.
const QStringList kStickerFields = {QStringLiteral("DOSSARD"),        QStringLiteral("ELEVE"),
                                    QStringLiteral("QRCODE"),         QStringLiteral("QRCODE2"),
                                    QStringLiteral("ASSOCIATION"),    QStringLiteral("ETABLISSEMENT"),
                                    QStringLiteral("SIGLE"),          QStringLiteral("CATEGORIE"),
                                    QStringLiteral("NUMERO_LICENCE"), QStringLiteral("SORT")};

// Zero padding makes text order match number order: 9 becomes "00000009" and sorts before 10,
// "00000010".
QString bibKey(int nDossard)
{
    return QStringLiteral("%1").arg(nDossard, 8, 10, QLatin1Char('0'));
}

// The committee of an association: the digits of its acronym as a number, on 4 digits.
QString comiteKey(const QString &sSigle)
{
    QString digits;
    for (QChar c : sSigle)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    // the number of the digits; a run too long for 4 places keeps its own width
    const QString trimmed = digits.isEmpty() ? QStringLiteral("0") : digits;
    // Leading zeros go first so that the padding starts from the bare number: "AS00075" gives
    // "00075", then "75", then "0075". An acronym without digits gives "0000".
    QString number = trimmed;
    while (number.size() > 1 && number.front() == QLatin1Char('0'))
        number.remove(0, 1);
    return number.rightJustified(4, QLatin1Char('0'));
}

// The category line of a sticker, by championship kind.
QString categorieText(const rInscription &r)
{
    switch (currentKindImpressions().dossards.categorie) {
    case dc_Competition:
        return r.competition.libelle;
    case dc_TitreEtCompetition:
        return igCurrentChampionnat.data.titre + QStringLiteral(" - ") + r.competition.libelle;
    case dc_Titre:
        break;
    }
    // Reached when the kind asks for the title alone. The title is used only if the championship
    // prints it on bibs; otherwise the empty text makes fillSticker leave the category unset.
    if (igCurrentChampionnat.useDossard_Championnat())
        return igCurrentChampionnat.data.titre;
    return QString();
}

} // namespace

QStringList printDossardSortTexts()
{
    // One label for each order that stickerKey can build.
    return {QStringLiteral("Par numéro de dossard"), QStringLiteral("Par association sportive"),
            QStringLiteral("Par association sportive, puis etablissement"), QStringLiteral("Par numéro de comité")};
}

QString dossardTemplateSansCodeBarre(const QString &sTemplate)
{
    // Both "x.fr3" and "x" become "x_escalade.fr3"; the extension is recognised in upper or lower
    // case.
    QString s = sTemplate;
    if (s.endsWith(QLatin1String(".fr3"), Qt::CaseInsensitive))
        s.chop(4);
    return s + QStringLiteral("_escalade.fr3");
}

TdatamodPrintDossard::TdatamodPrintDossard()
{
    report.registerDataSet(DOSSARDS_DATASET_NAME, &ClientDataSetDossard);
}

TdatamodPrintDossard &datamodPrintDossard()
{
    // Created at the first call and shared by all callers, so the sticker list and the report keep
    // their content between prints until they are cleared.
    static TdatamodPrintDossard module;
    return module;
}

QString TdatamodPrintDossard::stickerKey(const TPrintDossard &d, enumPrintDossardSort eSort)
{
    // Every order ends with the bib and the student's number, which settles ties within a group
    // and keeps two students with the same bib apart.
    QString bib = bibKey(d.dossard) + d.eleve.numec;
    switch (eSort) {
    case pds_as:
        return d.association.sigle + bib;
    case pds_as_etb:
        return d.association.sigle + d.etablissement.nom + bib;
    case pds_comite:
        // The committee number leads and the full acronym follows, so associations of one
        // committee stay grouped instead of mixing by bib.
        return comiteKey(d.association.sigle) + d.association.sigle + bib;
    case pds_numero:
        break;
    }
    return bib;
}

QImage TdatamodPrintDossard::barcodePicture(const QString &sCode)
{
    // drawn at a size the stickers shrink, so its modules stay sharp at print resolution
    const QSize size(900, 240);
    const TBarcodeBars bars = code39ExtendedBars(sCode, QSizeF(size));
    // A code that cannot be drawn gives a null image, which fillSticker turns into an error.
    if (!bars.ok)
        return {};
    QImage img(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the white ground must be painted before the bars.
    img.fill(Qt::white);
    QPainter p(&img);
    // Without a pen, each bar keeps its exact width; an outline would widen it and narrow the
    // gaps.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QRectF &r : bars.bars)
        p.drawRect(r);
    return img;
}

void TdatamodPrintDossard::printParticipantsDossards(const TInscriptions &inscriptions, const QString &sTemplate,
                                                     int nIndex, enumPrintDossardSort eSort, bool bDossardWithoutCab)
{
    // The module is shared, so the stickers of the previous print must go first.
    listDossards.clear();
    // the team's name (a climbing rope team) may stand where the licence would
    const bool equipeCommeLicence = currentKindImpressions().dossards.equipeCommeLicence;
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &r = inscriptions.item(i)->data;
        // Bib 0 means that none was given, so the entry gets no sticker.
        if (r.common.dossard == 0)
            continue;
        TPrintDossard d;
        d.dossard = r.common.dossard;
        d.eleve.numec = r.eleve.numec_eleve;
        d.eleve.nom = r.eleve.nom;
        d.eleve.prenom = r.eleve.prenom;
        d.eleve.licence = equipeCommeLicence ? r.equipe.nom : r.eleve.licence.numero;
        d.association.sigle = r.eleve.association.sigle;
        d.association.nom = r.eleve.association.nom;
        d.etablissement.nom = r.eleve.etablissement.nom;
        d.etablissement.ville = r.eleve.etablissement.ville;
        d.competition.nom = categorieText(r);
        d.competition.championnat = igCurrentChampionnat.data.titre;
        // Upper case keeps acronyms that differ only by case in one group. As the first entry
        // found for a key is kept, a student entered in two competitions gets the category text of
        // the first.
        const QString key = stickerKey(d, eSort).toUpper();
        // a student holding the same bib in several entries gets one sticker
        if (!listDossards.contains(key))
            listDossards.insert(key, d);
    }
    printDossards(sTemplate, nIndex, eSort, bDossardWithoutCab);
}

void TdatamodPrintDossard::defineStickerDataSet()
{
    // One record describes a full row of two stickers. QRCODE holds the drawn barcode and is the
    // only graphic field; QRCODE2 holds the same code as text.
    QVector<TFieldDef> defs;
    for (const QString &side : {QStringLiteral("_L"), QStringLiteral("_R")})
        for (const QString &f : kStickerFields) {
            if (f == QLatin1String("QRCODE"))
                defs.append({f + side, fkGraphic, 0});
            else
                defs.append({f + side, fkString, f == QLatin1String("DOSSARD") ? 50 : 100});
        }
    ClientDataSetDossard.setFieldDefs(defs);
}

void TdatamodPrintDossard::fillSticker(const TPrintDossard &d, const QString &sSide, bool bDossardWithoutCab)
{
    TMemDataset &ds = ClientDataSetDossard;
    const QString code = EncodeDossardBarCode(d.eleve.numec, d.dossard);
    ds.setValue(QStringLiteral("DOSSARD") + sSide, QString::number(d.dossard));
    ds.setValue(QStringLiteral("ELEVE") + sSide,
                (d.eleve.prenom + QLatin1Char(' ') + d.eleve.nom).left(DOSSARD_ELEVE_MAX));
    ds.setValue(QStringLiteral("QRCODE2") + sSide, code);
    ds.setValue(QStringLiteral("ASSOCIATION") + sSide, d.association.nom);
    ds.setValue(QStringLiteral("ETABLISSEMENT") + sSide, d.etablissement.ville);
    ds.setValue(QStringLiteral("SIGLE") + sSide, d.association.sigle);
    if (!d.competition.nom.isEmpty())
        ds.setValue(QStringLiteral("CATEGORIE") + sSide, d.competition.nom);
    ds.setValue(QStringLiteral("NUMERO_LICENCE") + sSide, d.eleve.licence);
    ds.setValue(QStringLiteral("SORT") + sSide, QString());
    // The picture is drawn only for templates with a barcode. A failure throws, and printDossards
    // then stops the whole print rather than show a sticker without its code.
    if (!bDossardWithoutCab) {
        const QImage picture = barcodePicture(code);
        if (picture.isNull())
            throw std::runtime_error("code barre impossible : " + code.toStdString());
        ds.setValue(QStringLiteral("QRCODE") + sSide, picture);
    }
}

void TdatamodPrintDossard::printDossards(const QString &sTemplate, int nIndex, enumPrintDossardSort eSort,
                                         bool bDossardWithoutCab)
{
    Q_UNUSED(eSort); // the keys already hold the order
    if (listDossards.isEmpty())
        return;
    const QString name = bDossardWithoutCab ? dossardTemplateSansCodeBarre(sTemplate) : sTemplate;
    report.clear();
    if (!loadPrintTemplate(name, false, true))
        return;
    defineStickerDataSet();
    bool bLeft = true;
    // Only a left sticker appends a row; the right one writes into the row its neighbour opened.
    // side() must therefore come before the values and done(), which posts and changes side, after
    // them.
    const auto side = [&]() {
        if (bLeft)
            ClientDataSetDossard.append();
        return bLeft ? QStringLiteral("_L") : QStringLiteral("_R");
    };
    const auto done = [&]() {
        ClientDataSetDossard.post();
        bLeft = !bLeft;
    };
    try {
        // Skips places already used on a sheet. With nIndex 3, the blanks take both halves of row
        // 1 and the left of row 2, so the first real sticker lands on the right of row 2. A
        // negative number counts as 0.
        for (int i = 0; i < std::max(0, nIndex); ++i) {
            side();
            done();
        }
        for (const TPrintDossard &d : std::as_const(listDossards)) {
            const QString s = side();
            fillSticker(d, s, bDossardWithoutCab);
            done();
        }
    } catch (const std::exception &e) {
        // Leaves before displayReport, so a partly filled set of stickers is not shown.
        ShowError(QStringLiteral("Impression des dossards interrompue : ") + QString::fromUtf8(e.what()));
        return;
    }
    displayReport(report);
}

void TdatamodPrintDossard::reportBeforePrint(TReportComponent &component)
{
    const QString &n = component.name;
    if (TReportBarcode *b = component.asBarcode()) {
        if (n == QLatin1String("BarCode2_L") || n == QLatin1String("BarCode2_R")) {
            // The last two characters of the component's name, "_L" or "_R", choose the field to
            // read. An empty code hides the barcode, as on a skipped place.
            b->text = ClientDataSetDossard.asString(QStringLiteral("QRCODE2") + n.right(2));
            b->visible = !b->text.isEmpty();
        }
        return;
    }
    if (n == QLatin1String("PictureLogoL")) {
        // An empty bib marks a half without sticker: a skipped place, or the right half of the
        // last row when the total is odd. Its logo is hidden so that the label stays blank.
        component.visible = !ClientDataSetDossard.asString(QStringLiteral("DOSSARD_L")).isEmpty();
        return;
    }
    if (n == QLatin1String("PictureLogoR")) {
        component.visible = !ClientDataSetDossard.asString(QStringLiteral("DOSSARD_R")).isEmpty();
        return;
    }
    fillSponsorDossardPicture(component);
}

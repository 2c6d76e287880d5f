#pragma once
// The objects of a report template: pages of bands, bands of objects (memo,
// picture, barcode, line), all named; and the reading of the template file
// (the XML format described in Reports/README.md). Lengths are kept in
// millimetres; the file gives them in centimetres.

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TReportBand;
class TReportMemo;
class TReportPicture;
class TReportBarcode;
class TReportLine;

struct TReportFont {
    QString family = QStringLiteral("DejaVu Sans");
    double size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
};

struct TReportFrame {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
    double width = 0.2; // mm
    QColor color = Qt::black;
    bool any() const { return left || top || right || bottom; }
};

class TReportComponent {
public:
    enum TKind { ckBand, ckMemo, ckPicture, ckBarcode, ckLine };
    virtual ~TReportComponent() = default;
    virtual TKind kind() const = 0;

    QString name;
    bool visible = true;

    // The component as its own kind; none when it is of another kind.
    TReportBand *asBand();
    TReportMemo *asMemo();
    TReportPicture *asPicture();
    TReportBarcode *asBarcode();
    TReportLine *asLine();
};

// An object placed on a band; its rectangle is relative to the band.
class TReportObject : public TReportComponent {
public:
    QRectF rect; // mm
    virtual std::unique_ptr<TReportObject> clone() const = 0;
};

// Text made of literals and references: [set."FIELD"], [Page#], [TotalPages#], [Date], [Time].
class TReportMemo : public TReportObject {
public:
    TKind kind() const override { return ckMemo; }
    std::unique_ptr<TReportObject> clone() const override { return std::make_unique<TReportMemo>(*this); }

    QString text;
    TReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    TReportFrame frame;
    QColor fill; // invalid: transparent
    bool wordWrap = true;
    bool stretch = false; // grows downwards to hold its text
};

// A picture from the template (embedded data or a file beside it), from a
// picture field ([set."FIELD"]), or loaded by the program at print time.
class TReportPicture : public TReportObject {
public:
    TKind kind() const override { return ckPicture; }
    std::unique_ptr<TReportObject> clone() const override { return std::make_unique<TReportPicture>(*this); }

    QImage image;
    QString dataField; // a reference to a picture field; empty when none
    bool keepAspect = true;
    bool center = true;
    // Reads the picture of a file (its format told by its content); on
    // failure the picture keeps what it held and the answer is false.
    bool loadFromFile(const QString &path);
};

// Extended Code 39 of a text (literal or references), without check digit.
class TReportBarcode : public TReportObject {
public:
    TKind kind() const override { return ckBarcode; }
    std::unique_ptr<TReportObject> clone() const override { return std::make_unique<TReportBarcode>(*this); }

    QString text;
    bool showText = true; // the text centred under the bars
    TReportFont font;
    QColor color = Qt::black;
};

// A straight line from the rectangle's top-left to its bottom-right corner.
class TReportLine : public TReportObject {
public:
    TKind kind() const override { return ckLine; }
    std::unique_ptr<TReportObject> clone() const override { return std::make_unique<TReportLine>(*this); }

    double width = 0.2; // mm
    QColor color = Qt::black;
};

enum class TReportBandKind {
    ReportTitle,
    PageHeader,
    PageFooter,
    GroupHeader,
    GroupFooter,
    MasterData,
    Child,
    ReportSummary
};

class TReportBand : public TReportComponent {
public:
    TKind kind() const override { return ckBand; }

    TReportBandKind bandKind = TReportBandKind::MasterData;
    double height = 0;            // mm
    QString dataSet;              // master data: the data set whose rows it prints
    QString condition;            // group header: the expression whose change starts a group
    bool startNewPage = false;    // group header: each group on a new page
    bool printOnFirstPage = true; // page header and footer
    int widows = 1;               // master data: the fewest rows of a group that start a sheet
    QString child;                // the child band printed after this one
    QString group;                // group footer: the name of its group header
    std::vector<std::unique_ptr<TReportObject>> objects;

    // The band's own settings, without its objects.
    std::unique_ptr<TReportBand> cloneSettings() const;
};

struct TReportPage {
    QString name;
    QSizeF size{210, 297}; // mm
    QMarginsF margins{10, 10, 10, 10};
    std::vector<std::unique_ptr<TReportBand>> bands;
    TReportBand *findBand(const QString &name) const;
};

class TReportTemplate {
public:
    QString fileName; // the file read, full path
    std::vector<std::unique_ptr<TReportPage>> pages;

    // Reads a template file; none with a French error text (which names the file and the line).
    static std::unique_ptr<TReportTemplate> load(const QString &fileName, QString *error);
    static std::unique_ptr<TReportTemplate> loadFromData(const QByteArray &xml, const QString &fileName,
                                                         QString *error);

    // The first component of that name (case-insensitive); none when absent.
    TReportComponent *findComponent(const QString &name) const;
    // Every page's bands in order, each band followed by its objects.
    void forEachComponent(const std::function<void(TReportComponent &)> &f) const;
};

/*
 * Builds the tree of pages, bands and objects from a template's XML, and offers lookups and
 * checked casts on that tree. load() reads the bytes and passes them to loadFromData(), which runs
 * a TTemplateReader over them; its methods descend from page to band to object, each taking the
 * attributes of its element before moving on to the content. Lengths are written in centimetres
 * and kept in millimetres. Whatever the reader rejects is thrown as EBadTemplate and turned into
 * an error text in loadFromData(), so a caller gets a whole tree or none.
 */
#include "printing/engine/ReportTemplate.h"

#include <QCache>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPageSize>
#include <QSet>
#include <QXmlStreamReader>

#include <stdexcept>

// Like the four casts below, this trusts kind() and uses static_cast, so a class must report the
// kind that matches its real type. Another kind gives null, which lets a caller test and cast in
// one step.
TReportBand *TReportComponent::asBand()
{
    return kind() == ckBand ? static_cast<TReportBand *>(this) : nullptr;
}

TReportMemo *TReportComponent::asMemo()
{
    return kind() == ckMemo ? static_cast<TReportMemo *>(this) : nullptr;
}

TReportPicture *TReportComponent::asPicture()
{
    return kind() == ckPicture ? static_cast<TReportPicture *>(this) : nullptr;
}

TReportBarcode *TReportComponent::asBarcode()
{
    return kind() == ckBarcode ? static_cast<TReportBarcode *>(this) : nullptr;
}

TReportLine *TReportComponent::asLine()
{
    return kind() == ckLine ? static_cast<TReportLine *>(this) : nullptr;
}

namespace {

// Pictures read from files, kept while the file stays the same: a footer
// logo is asked for on every page.
QImage readPictureFile(const QString &path)
{
    // Holds up to 64 pictures, each counting as one whatever its size in memory.
    static QCache<QString, QImage> cache(64);
    const QFileInfo fi(path);
    if (!fi.isFile())
        return {};
    // Size and modification time are part of the key, so a file that was overwritten misses the
    // cache and is read again. Its old entry stays until newer ones push it out.
    const QString key = fi.absoluteFilePath() + QLatin1Char('|') + QString::number(fi.size()) + QLatin1Char('|') +
                        QString::number(fi.lastModified().toMSecsSinceEpoch());
    if (QImage *hit = cache.object(key))
        return *hit;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true); // a renamed file still reads
    QImage img = reader.read();
    // A failed read is not remembered, so the next request tries the file again.
    if (img.isNull())
        return {};
    // The cache owns the object it is given and may delete it on a later insert; that is why
    // callers receive a QImage by value and never the cached pointer.
    cache.insert(key, new QImage(img));
    return img;
}

} // namespace

// On failure the picture held so far stays in place, so a caller can try a file without losing the
// earlier image.
bool TReportPicture::loadFromFile(const QString &path)
{
    const QImage img = readPictureFile(path);
    if (img.isNull())
        return false;
    image = img;
    return true;
}

// Copies the band's own settings but not its objects; a caller that needs them must add them
// itself. The list is written out by hand, so a setting added to the band has to be added here
// too, or the clone falls back to its default.
std::unique_ptr<TReportBand> TReportBand::cloneSettings() const
{
    auto b = std::make_unique<TReportBand>();
    b->name = name;
    b->visible = visible;
    b->bandKind = bandKind;
    b->height = height;
    b->dataSet = dataSet;
    b->condition = condition;
    b->startNewPage = startNewPage;
    b->printOnFirstPage = printOnFirstPage;
    b->widows = widows;
    b->child = child;
    b->group = group;
    return b;
}

// The first match wins and case is ignored. A band without a name holds an empty one, so an empty
// n finds the first unnamed band; callers should check for an empty reference beforehand.
TReportBand *TReportPage::findBand(const QString &n) const
{
    for (const auto &b : bands)
        if (b->name.compare(n, Qt::CaseInsensitive) == 0)
            return b.get();
    return nullptr;
}

// The walk cannot be stopped early, so the test on found keeps the first match and lets the rest
// pass. As a band is visited before its objects, it wins over an object of the same name inside
// it.
TReportComponent *TReportTemplate::findComponent(const QString &n) const
{
    TReportComponent *found = nullptr;
    forEachComponent([&](TReportComponent &c) {
        if (!found && c.name.compare(n, Qt::CaseInsensitive) == 0)
            found = &c;
    });
    return found;
}

// Goes page by page, each band just before its own objects, in template order. The method is
// const, yet f receives components it may change. It must not add or remove bands or objects,
// since that would invalidate the loops running here.
void TReportTemplate::forEachComponent(const std::function<void(TReportComponent &)> &f) const
{
    for (const auto &p : pages)
        for (const auto &b : p->bands) {
            f(*b);
            for (const auto &o : b->objects)
                f(*o);
        }
}

// ---------------------------------------------------------------- reading

namespace {

// Carries the message as a QString next to the one in runtime_error, so the French accents reach
// the caller without a conversion back.
struct EBadTemplate : std::runtime_error {
    explicit EBadTemplate(const QString &m) : std::runtime_error(m.toStdString()), message(m) {}
    QString message;
};

// Reads one template and is then used up, because the XML stream only moves forward. FDir is the
// template's folder, from which relative picture files are resolved.
class TTemplateReader {
public:
    TTemplateReader(const QByteArray &xml, const QString &fileName) : FXml(xml), FDir(QFileInfo(fileName).path()) {}

    void read(TReportTemplate &t)
    {
        if (!FXml.readNextStartElement())
            fail(QStringLiteral("aucun élément <report>"));
        if (FXml.name() != QLatin1String("report"))
            fail(QStringLiteral("l'élément racine doit être <report>"));
        allow({QStringLiteral("name"), QStringLiteral("version")});
        while (FXml.readNextStartElement()) {
            if (FXml.name() == QLatin1String("page"))
                t.pages.push_back(readPage());
            else
                unknownElement();
        }
        // The loops over child elements end in the same way at a closing tag and at an XML error,
        // so the difference is checked here. It has to come before the test for pages, or a broken
        // file could be reported as one without pages.
        if (FXml.hasError())
            fail(FXml.errorString());
        if (t.pages.empty())
            fail(QStringLiteral("aucune page"));
    }

    // Ends the reading from any depth. The line is where the reader stands at that moment, which
    // may be past the faulty attribute when an element spans several lines. Being noreturn, it
    // lets functions such as boolean() end with a call to it instead of a return value.
    [[noreturn]] void fail(const QString &what)
    {
        throw EBadTemplate(QStringLiteral("ligne %1 : %2").arg(FXml.lineNumber()).arg(what));
    }

private:
    void unknownElement()
    {
        if (FXml.hasError())
            fail(FXml.errorString());
        fail(QStringLiteral("élément inconnu <%1>").arg(FXml.name().toString()));
    }

    // Every attribute of the current element must be one of these.
    void allow(std::initializer_list<QString> names)
    {
        // A misspelt attribute is thus reported at load instead of silently leaving a default in
        // force. A new attribute must be added to the list of its element as well as being read.
        const QSet<QString> ok(names.begin(), names.end());
        for (const QXmlStreamAttribute &a : FXml.attributes())
            if (!ok.contains(a.name().toString()))
                fail(
                    QStringLiteral("attribut inconnu \"%1\" de <%2>").arg(a.name().toString(), FXml.name().toString()));
    }

    bool has(const QString &n) const { return FXml.attributes().hasAttribute(n); }
    // Attributes are available only while the reader stands on the start tag. They must all be
    // taken before the next child or the element's text is read.
    QString str(const QString &n, const QString &def = {}) const
    {
        return has(n) ? FXml.attributes().value(n).toString() : def;
    }

    // Accepts a comma or a point, so "1,5" and "1.5" both give 1.5. An absent attribute gives def,
    // but one that is present and empty is an error, as is a negative number.
    double number(const QString &n, double def)
    {
        if (!has(n))
            return def;
        QString s = str(n).trimmed();
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = s.toDouble(&ok);
        if (!ok || v < 0)
            fail(QStringLiteral("valeur \"%1\" incorrecte pour \"%2\"").arg(str(n), n));
        return v;
    }
    // The default is already in millimetres and is not multiplied: "2.5" in the template gives 25,
    // while an absent attribute gives defMm itself.
    double cm(const QString &n, double defMm) { return has(n) ? number(n, 0) * 10.0 : defMm; }

    // Case and surrounding spaces do not matter, so " Oui " is true. Any other word, or an empty
    // value, fails instead of counting as false.
    bool boolean(const QString &n, bool def)
    {
        if (!has(n))
            return def;
        const QString s = str(n).trimmed().toLower();
        if (s == QLatin1String("true") || s == QLatin1String("1") || s == QLatin1String("oui"))
            return true;
        if (s == QLatin1String("false") || s == QLatin1String("0") || s == QLatin1String("non"))
            return false;
        fail(QStringLiteral("valeur \"%1\" incorrecte pour \"%2\"").arg(str(n), n));
    }

    // Three outcomes besides an error: def when the attribute is absent, an invalid QColor when it
    // is empty or "none", and the colour named otherwise. Each caller decides what the invalid one
    // means; the font and the line turn it into black, the memo's fill keeps it.
    QColor color(const QString &n, const QColor &def)
    {
        if (!has(n))
            return def;
        const QString s = str(n).trimmed();
        if (s.isEmpty() || s == QLatin1String("none"))
            return QColor();
        const QColor c = QColor::fromString(s);
        if (!c.isValid())
            fail(QStringLiteral("couleur \"%1\" incorrecte").arg(s));
        return c;
    }

    std::unique_ptr<TReportPage> readPage()
    {
        allow({QStringLiteral("name"), QStringLiteral("size"), QStringLiteral("orientation"), QStringLiteral("width"),
               QStringLiteral("height"), QStringLiteral("margins")});
        auto p = std::make_unique<TReportPage>();
        p->name = str(QStringLiteral("name"));
        const QString size = str(QStringLiteral("size"), QStringLiteral("A4"));
        QPageSize ps;
        if (size.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0)
            ps = QPageSize(QPageSize::A4);
        else if (size.compare(QLatin1String("A3"), Qt::CaseInsensitive) == 0)
            ps = QPageSize(QPageSize::A3);
        else if (size.compare(QLatin1String("A5"), Qt::CaseInsensitive) == 0)
            ps = QPageSize(QPageSize::A5);
        else
            fail(QStringLiteral("format de page \"%1\" inconnu").arg(size));
        QSizeF mm = ps.size(QPageSize::Millimeter);
        const QString orientation = str(QStringLiteral("orientation"), QStringLiteral("portrait"));
        // The sides are swapped before width and height are applied, so those two refer to the
        // page as it is seen: a landscape A4 with width="20" measures 200 x 210 mm.
        if (orientation == QLatin1String("landscape"))
            mm.transpose();
        else if (orientation != QLatin1String("portrait"))
            fail(QStringLiteral("orientation \"%1\" inconnue").arg(orientation));
        mm.setWidth(cm(QStringLiteral("width"), mm.width()));
        mm.setHeight(cm(QStringLiteral("height"), mm.height()));
        p->size = mm;
        if (has(QStringLiteral("margins"))) {
            // Four lengths in one attribute, so number() cannot read them, but the same rules
            // hold: "1 1,5 1 2" gives 10, 15, 10 and 20 mm. simplified() reduces runs of spaces,
            // which would otherwise yield empty entries. The order is that of QMarginsF: left,
            // top, right, bottom.
            const QStringList m = str(QStringLiteral("margins")).simplified().split(QLatin1Char(' '));
            if (m.size() != 4)
                fail(QStringLiteral("\"margins\" attend quatre longueurs (gauche haut droite bas)"));
            double v[4];
            for (int i = 0; i < 4; ++i) {
                bool ok = false;
                v[i] = QString(m[i]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok) * 10.0;
                if (!ok || v[i] < 0)
                    fail(QStringLiteral("marge \"%1\" incorrecte").arg(m[i]));
            }
            p->margins = QMarginsF(v[0], v[1], v[2], v[3]);
        }
        while (FXml.readNextStartElement()) {
            if (FXml.name() == QLatin1String("band"))
                p->bands.push_back(readBand());
            else
                unknownElement();
        }
        return p;
    }

    std::unique_ptr<TReportBand> readBand()
    {
        allow({QStringLiteral("name"), QStringLiteral("kind"), QStringLiteral("height"), QStringLiteral("dataset"),
               QStringLiteral("condition"), QStringLiteral("new-page"), QStringLiteral("first-page"),
               QStringLiteral("child"), QStringLiteral("group"), QStringLiteral("visible"), QStringLiteral("widows")});
        // The words are compared exactly, including case. Built once and shared by all bands.
        static const QList<QPair<QString, TReportBandKind>> kinds = {
            {QStringLiteral("reportTitle"), TReportBandKind::ReportTitle},
            {QStringLiteral("pageHeader"), TReportBandKind::PageHeader},
            {QStringLiteral("pageFooter"), TReportBandKind::PageFooter},
            {QStringLiteral("groupHeader"), TReportBandKind::GroupHeader},
            {QStringLiteral("groupFooter"), TReportBandKind::GroupFooter},
            {QStringLiteral("masterData"), TReportBandKind::MasterData},
            {QStringLiteral("child"), TReportBandKind::Child},
            {QStringLiteral("reportSummary"), TReportBandKind::ReportSummary}};
        auto b = std::make_unique<TReportBand>();
        b->name = str(QStringLiteral("name"));
        const QString kind = str(QStringLiteral("kind"));
        bool known = false;
        for (const auto &k : kinds)
            if (k.first == kind) {
                b->bandKind = k.second;
                known = true;
            }
        if (!known)
            fail(QStringLiteral("sorte de bande \"%1\" inconnue").arg(kind));
        b->height = cm(QStringLiteral("height"), 0);
        b->dataSet = str(QStringLiteral("dataset"));
        b->condition = str(QStringLiteral("condition"));
        b->startNewPage = boolean(QStringLiteral("new-page"), false);
        b->printOnFirstPage = boolean(QStringLiteral("first-page"), true);
        b->child = str(QStringLiteral("child"));
        b->group = str(QStringLiteral("group"));
        b->visible = boolean(QStringLiteral("visible"), true);
        // Read as a double so that 2.5 is refused instead of being cut to 2. The range is tested
        // first, so the conversion to int only sees values from 1 to 100.
        const double widows = number(QStringLiteral("widows"), 1);
        if (widows < 1 || widows > 100 || widows != int(widows))
            fail(QStringLiteral("\"widows\" de la bande \"%1\" : un nombre entier de 1 à 100").arg(b->name));
        b->widows = int(widows);
        // A data band without rows to follow, or a group header without a text to compare, is
        // refused at load rather than discovered during layout.
        if (b->bandKind == TReportBandKind::MasterData && b->dataSet.isEmpty())
            fail(QStringLiteral("la bande \"%1\" n'a pas de \"dataset\"").arg(b->name));
        if (b->bandKind == TReportBandKind::GroupHeader && b->condition.isEmpty())
            fail(QStringLiteral("la bande \"%1\" n'a pas de \"condition\"").arg(b->name));
        while (FXml.readNextStartElement()) {
            // Only a view of the reader's current name: it must not be used after one of the read
            // methods below has moved the reader on. Objects are appended in the order in which
            // they stand in the template.
            const auto n = FXml.name();
            if (n == QLatin1String("memo"))
                b->objects.push_back(readMemo());
            else if (n == QLatin1String("picture"))
                b->objects.push_back(readPicture());
            else if (n == QLatin1String("barcode"))
                b->objects.push_back(readBarcode());
            else if (n == QLatin1String("line"))
                b->objects.push_back(readLine());
            else
                unknownElement();
        }
        return b;
    }

    // Shared by the four kinds of object, and called before their content is read. A missing
    // length counts as 0.
    void readPlace(TReportObject &o)
    {
        o.name = str(QStringLiteral("name"));
        o.visible = boolean(QStringLiteral("visible"), true);
        o.rect = QRectF(cm(QStringLiteral("left"), 0), cm(QStringLiteral("top"), 0), cm(QStringLiteral("width"), 0),
                        cm(QStringLiteral("height"), 0));
    }

    // Missing attributes keep what f already holds, so the defaults are those of TReportFont. The
    // size is a plain number, not a length in centimetres.
    void readFont(TReportFont &f)
    {
        f.family = str(QStringLiteral("font"), f.family);
        f.size = number(QStringLiteral("size"), f.size);
        // Negative sizes have already been refused by number(), which leaves zero to catch here.
        if (f.size <= 0)
            fail(QStringLiteral("taille de police nulle"));
        f.color = color(QStringLiteral("color"), f.color);
        if (!f.color.isValid())
            f.color = Qt::black;
        // The words add up: "bold italic" sets both flags, and an empty or absent style sets none.
        for (const QString &w : str(QStringLiteral("style")).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (w == QLatin1String("bold"))
                f.bold = true;
            else if (w == QLatin1String("italic"))
                f.italic = true;
            else if (w == QLatin1String("underline"))
                f.underline = true;
            else
                fail(QStringLiteral("style \"%1\" inconnu").arg(w));
        }
    }

    std::unique_ptr<TReportObject> readMemo()
    {
        allow({QStringLiteral("name"), QStringLiteral("visible"), QStringLiteral("left"), QStringLiteral("top"),
               QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("font"), QStringLiteral("size"),
               QStringLiteral("style"), QStringLiteral("color"), QStringLiteral("align"), QStringLiteral("valign"),
               QStringLiteral("frame"), QStringLiteral("frame-width"), QStringLiteral("frame-color"),
               QStringLiteral("fill"), QStringLiteral("wrap"), QStringLiteral("stretch")});
        auto m = std::make_unique<TReportMemo>();
        readPlace(*m);
        readFont(m->font);
        Qt::Alignment h = Qt::AlignLeft;
        const QString align = str(QStringLiteral("align"), QStringLiteral("left"));
        if (align == QLatin1String("center"))
            h = Qt::AlignHCenter;
        else if (align == QLatin1String("right"))
            h = Qt::AlignRight;
        else if (align == QLatin1String("justify"))
            h = Qt::AlignJustify;
        else if (align != QLatin1String("left"))
            fail(QStringLiteral("alignement \"%1\" inconnu").arg(align));
        Qt::Alignment v = Qt::AlignTop;
        const QString valign = str(QStringLiteral("valign"), QStringLiteral("top"));
        if (valign == QLatin1String("center"))
            v = Qt::AlignVCenter;
        else if (valign == QLatin1String("bottom"))
            v = Qt::AlignBottom;
        else if (valign != QLatin1String("top"))
            fail(QStringLiteral("alignement vertical \"%1\" inconnu").arg(valign));
        // One horizontal and one vertical flag are combined; both have a default, so neither
        // direction is left open.
        m->alignment = h | v;
        // Sides add up too: "top bottom" gives two lines. "none" sets nothing and clears nothing,
        // so "none left" still draws the left side.
        for (const QString &w : str(QStringLiteral("frame")).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (w == QLatin1String("all"))
                m->frame.left = m->frame.top = m->frame.right = m->frame.bottom = true;
            else if (w == QLatin1String("left"))
                m->frame.left = true;
            else if (w == QLatin1String("top"))
                m->frame.top = true;
            else if (w == QLatin1String("right"))
                m->frame.right = true;
            else if (w == QLatin1String("bottom"))
                m->frame.bottom = true;
            else if (w != QLatin1String("none"))
                fail(QStringLiteral("côté de cadre \"%1\" inconnu").arg(w));
        }
        m->frame.width = cm(QStringLiteral("frame-width"), m->frame.width);
        m->frame.color = color(QStringLiteral("frame-color"), m->frame.color);
        m->fill = color(QStringLiteral("fill"), QColor());
        m->wordWrap = boolean(QStringLiteral("wrap"), true);
        m->stretch = boolean(QStringLiteral("stretch"), false);
        // Comes last because it moves the reader to the closing tag, where the attributes are
        // gone. The text is kept with its spaces and line breaks, and an element inside it raises
        // an error that the next line reports.
        m->text = FXml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (FXml.hasError())
            fail(FXml.errorString());
        return m;
    }

    std::unique_ptr<TReportObject> readPicture()
    {
        allow({QStringLiteral("name"), QStringLiteral("visible"), QStringLiteral("left"), QStringLiteral("top"),
               QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("file"), QStringLiteral("field"),
               QStringLiteral("keep-aspect"), QStringLiteral("center")});
        auto p = std::make_unique<TReportPicture>();
        readPlace(*p);
        p->dataField = str(QStringLiteral("field"));
        p->keepAspect = boolean(QStringLiteral("keep-aspect"), true);
        p->center = boolean(QStringLiteral("center"), true);
        // A relative name is resolved against the template's folder, not the working directory.
        const QString file = str(QStringLiteral("file"));
        // A picture the template holds but cannot be read leaves the place empty.
        if (!file.isEmpty())
            p->loadFromFile(QFileInfo(file).isAbsolute() ? file : FDir + QLatin1Char('/') + file);
        const QString data = FXml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
        if (FXml.hasError())
            fail(FXml.errorString());
        // Embedded data replaces a picture read from the file attribute. Unlike a missing file,
        // data that cannot be decoded makes the whole template fail.
        if (!data.isEmpty()) {
            const QImage img = QImage::fromData(QByteArray::fromBase64(data.toLatin1()));
            if (img.isNull())
                fail(QStringLiteral("image \"%1\" illisible").arg(p->name));
            p->image = img;
        }
        return p;
    }

    std::unique_ptr<TReportObject> readBarcode()
    {
        allow({QStringLiteral("name"), QStringLiteral("visible"), QStringLiteral("left"), QStringLiteral("top"),
               QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("font"), QStringLiteral("size"),
               QStringLiteral("style"), QStringLiteral("color"), QStringLiteral("show-text")});
        auto b = std::make_unique<TReportBarcode>();
        readPlace(*b);
        readFont(b->font);
        // The one color attribute serves both the caption and the bars. It is copied after
        // readFont(), which has already replaced "none" by black.
        b->color = b->font.color;
        b->showText = boolean(QStringLiteral("show-text"), true);
        b->text = FXml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (FXml.hasError())
            fail(FXml.errorString());
        return b;
    }

    std::unique_ptr<TReportObject> readLine()
    {
        allow({QStringLiteral("name"), QStringLiteral("visible"), QStringLiteral("left"), QStringLiteral("top"),
               QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("line-width"),
               QStringLiteral("color")});
        auto l = std::make_unique<TReportLine>();
        readPlace(*l);
        // The thickness of the stroke, from line-width; the width attribute belongs to the box
        // read by readPlace().
        l->width = cm(QStringLiteral("line-width"), l->width);
        l->color = color(QStringLiteral("color"), l->color);
        if (!l->color.isValid())
            l->color = Qt::black;
        // Moves to the closing tag so that the band's loop finds the next object; anything inside
        // the line element is passed over. An XML error met here ends the outer loops and is
        // reported in read().
        FXml.skipCurrentElement();
        return l;
    }

    QXmlStreamReader FXml;
    QString FDir;
};

} // namespace

// fileName serves for the messages, the template's own path and the folder of relative pictures;
// the XML itself comes from the bytes given. error may be null and is written only on failure,
// when the half-built tree is freed with t.
std::unique_ptr<TReportTemplate> TReportTemplate::loadFromData(const QByteArray &xml, const QString &fileName,
                                                               QString *error)
{
    auto t = std::make_unique<TReportTemplate>();
    t->fileName = fileName;
    TTemplateReader reader(xml, fileName);
    try {
        reader.read(*t);
    } catch (const EBadTemplate &e) {
        if (error)
            *error = QStringLiteral("Modèle d'impression illisible : %1\r\n%2").arg(fileName, e.message);
        return nullptr;
    }
    return t;
}

std::unique_ptr<TReportTemplate> TReportTemplate::load(const QString &fileName, QString *error)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Modèle d'impression illisible : %1\r\n%2").arg(fileName, f.errorString());
        return nullptr;
    }
    // The absolute path makes the stored file name and the picture folder independent of later
    // changes of the working directory.
    return loadFromData(f.readAll(), QFileInfo(fileName).absoluteFilePath(), error);
}

#include "exchange/cSatelliteImport.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aEleves.h"
#include "core/aResultats.h"
#include "core/aSatellite.h"
#include "core/aSatelliteExports.h"
#include "core/uCheckDatabase.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uExternalText.h"
#include "core/uFileTools.h"
#include "core/uGetTextTools.h"
#include "core/uKindRegistry.h"
#include "core/uWaitBox.h"
#include "exchange/uEchangePostes.h"
#include "exchange/uFileChoice.h"
#include "exchange/uSatelliteControle.h"
#include "model/uChampionnats.h"
#include "model/uInscriptionRecord.h"
#include "model/uResultatsSens.h"
#include "platform/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QStringDecoder>
#include <QVector>

#include <expat.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>

namespace {

// The names of the children the import reads: a child's name is taken from
// here rather than allocated for each element of a file of 100,000 rows.
const QString &knownKey(const char *name)
{
    static const QString keys[] = {
        QStringLiteral("NUMEC_ELEVE"),
        QStringLiteral("STRUCTURE"),
        QStringLiteral("COMPETITION"),
        QStringLiteral("EPREUVE"),
        QStringLiteral("TYPE"),
        QStringLiteral("VALEUR"),
        QStringLiteral("IDENTIFIANT"),
        QStringLiteral("CHAMPIONNAT"),
        QStringLiteral("DATE_DEBUT"),
        QStringLiteral("INSCRIPTION"),
        QStringLiteral("JOURNEE"),
        QStringLiteral("FLAG_ACTIF"),
        QStringLiteral("TOUR"),
        QStringLiteral("SERIE"),
        QStringLiteral("HORAIRE"),
        QStringLiteral("RANG"),
        QStringLiteral("COMMENTAIRE"),
        QStringLiteral("JURY"),
        QStringLiteral("ID"),
        QStringLiteral("DESCRIPTION"),
        QStringLiteral("DATE_HEURE_DEBUT"),
        QStringLiteral("ORDRE"),
        QStringLiteral("CLE"),
        QStringLiteral("NUMEC"),
        QStringLiteral("NUMEC_TESSOR"),
        QStringLiteral("NOM"),
        QStringLiteral("PRENOM"),
        QStringLiteral("DATE_NAISSANCE"),
        QStringLiteral("RESULTAT"),
        QStringLiteral("ELEVE"),
        QStringLiteral("DESACTIVATION"),
        QStringLiteral("TOUR_SERIE"),
        QStringLiteral("PROGRAMME_PREVISIONNEL"),
        QStringLiteral("PROGRAMME_PREVISIONNEL_MOMENTS"),
    };
    static const QString none;
    const QLatin1StringView bytes(name); // a name with other than ASCII matches none of them
    for (const QString &k : keys)
        if (k == bytes)
            return k;
    return none;
}

// The texts of an element's direct children, the first of a name counting;
// a handful each, found by a plain scan.
class TChildren {
public:
    QString value(const QString &key) const
    {
        for (const auto &[k, v] : FItems)
            if (k == key)
                return v;
        return {};
    }
    bool contains(const QString &key) const
    {
        return std::any_of(FItems.begin(), FItems.end(), [&](const auto &i) { return i.first == key; });
    }
    void insert(const QString &key, const QString &value)
    {
        if (FItems.isEmpty())
            FItems.reserve(8);
        FItems.append({key, value});
    }
    void clear() { FItems.clear(); }

private:
    QVector<QPair<QString, QString>> FItems;
};

// One child of the root: its direct children's texts and, for a student, its entries.
struct TElement {
    QString name;
    int ligne = 0; // where it starts in the file
    TChildren children;
    QVector<TChildren> inscriptions;

    bool has(const QString &key) const { return !children.value(key).isEmpty(); }
    QString text(const QString &key) const { return children.value(key); }
};

class EImport : public std::runtime_error {
public:
    explicit EImport(const QString &m) : std::runtime_error(m.toStdString()), message(m) {}
    QString message;
};

int toInt(const TChildren &map, const QString &key, int def = EMPTY_INT_ID)
{
    bool ok = false;
    const int n = map.value(key).trimmed().toInt(&ok);
    return ok ? n : def;
}

// Limits far above any real file, below what would hold the reader for minutes.
constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;
constexpr qint64 kMaxTagBytes = 4096; // a tag with its attributes; the files written carry none
constexpr qint64 kMaxElements = 4000000;

EImport tooLongTag(int line)
{
    return EImport(QStringLiteral("Le fichier contient un élément démesuré (ligne %1, plus de %2 "
                                  "caractères dans une seule balise) : il n'est pas importé.")
                       .arg(line)
                       .arg(kMaxTagBytes));
}

EImport notUtf8(int line)
{
    return EImport(QStringLiteral("L'encodage du fichier est incorrect : il se déclare en UTF-8 mais contient "
                                  "des caractères d'un autre encodage (ligne %1). Il n'est pas importé.")
                       .arg(line));
}

// The file as the XML reader gets it, each block checked before it is handed
// on, so that the reader never sees what would hold it for minutes (a tag of
// a million attributes) nor bytes that are not in the encoding the file
// declares. The reading stops at the first such fault; finishChecks() then
// looks at the rest, since a tag too long anywhere is told before a wrong
// encoding, and either before what the reader found.
class TCheckedFile : public QIODevice {
public:
    explicit TCheckedFile(const QString &fileName) : FFile(fileName)
    {
        errno = 0;
        if (!FFile.open(QIODevice::ReadOnly))
            throw EImport(QStringLiteral("Le fichier ne peut pas être lu : ") + systemErrorText(errno));
        if (FFile.size() > kMaxFileBytes)
            throw EImport(QStringLiteral("Le fichier est trop volumineux (%1, au plus %2) : il n'est pas importé.")
                              .arg(megabytesText(FFile.size(), eSizeRounding::Up),
                                   megabytesText(kMaxFileBytes, eSizeRounding::Down)));
        // a declaration longer than a tag may be is refused as one
        const QByteArray head = FFile.peek(2 * kMaxTagBytes);
        const qint64 declEnd = head.startsWith("<?xml") ? head.indexOf("?>") : -1;
        const QByteArray decl = declEnd > 0 ? head.left(declEnd).toLower() : QByteArray();
        FUtf8 = !decl.contains("encoding") || decl.contains("utf-8") || decl.contains("utf8");
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    qint64 fileSize() const { return FFile.size(); }

    // Checks what the reader did not read; throws the fault the file holds, if any.
    void finishChecks()
    {
        char block[64 * 1024];
        qint64 n = 0;
        while (!FTagLine && (n = FFile.read(block, sizeof block)) > 0)
            scan(block, n);
        if (!FTagLine && FFollow > 0 && !FBadLine)
            FBadLine = FLeadLine; // a sequence cut by the end of the file
        if (FTagLine)
            throw tooLongTag(FTagLine);
        if (FUtf8 && FBadLine)
            throw notUtf8(FBadLine);
    }

protected:
    qint64 readData(char *data, qint64 maxlen) override
    {
        if (FTagLine || (FUtf8 && FBadLine))
            return -1;
        const qint64 n = FFile.read(data, maxlen);
        if (n <= 0)
            return n;
        scan(data, n);
        return FTagLine || (FUtf8 && FBadLine) ? -1 : n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    void scan(const char *p, qint64 n)
    {
        for (qint64 i = 0; i < n; ++i) {
            const auto c = uchar(p[i]);
            if (c == '<') {
                FTagStart = FOffset + i;
                FTagStartLine = FLine;
            } else if (c == '>') {
                FTagStart = -1;
            } else if (FTagStart >= 0 && FOffset + i - FTagStart > kMaxTagBytes) {
                FTagLine = FTagStartLine;
                return;
            }
            // an ASCII byte outside a sequence changes nothing of the check: most of a file
            if (FUtf8 && !FBadLine && (c >= 0x80 || FFollow > 0))
                utf8(c);
            if (c == '\n')
                ++FLine;
        }
        FOffset += n;
    }

    // One byte of the UTF-8 check, carried from one block to the next.
    void utf8(uchar c)
    {
        if (FFollow > 0) {
            const bool ok = FSecond ? c >= FMin2 && c <= FMax2 : c >= 0x80 && c <= 0xbf;
            FSecond = false;
            if (!ok)
                FBadLine = FLeadLine;
            --FFollow;
            return;
        }
        FLeadLine = FLine;
        FMin2 = 0x80;
        FMax2 = 0xbf;
        if (c < 0x80)
            return;
        if (c >= 0xc2 && c <= 0xdf) {
            FFollow = 1;
        } else if (c >= 0xe0 && c <= 0xef) {
            FFollow = 2;
            FMin2 = c == 0xe0 ? 0xa0 : 0x80;
            FMax2 = c == 0xed ? 0x9f : 0xbf;
        } else if (c >= 0xf0 && c <= 0xf4) {
            FFollow = 3;
            FMin2 = c == 0xf0 ? 0x90 : 0x80;
            FMax2 = c == 0xf4 ? 0x8f : 0xbf;
        } else {
            FBadLine = FLine;
            return;
        }
        FSecond = true;
    }

    QFile FFile;
    bool FUtf8 = true;
    qint64 FOffset = 0; // of the block being scanned
    int FLine = 1;
    qint64 FTagStart = -1;
    int FTagStartLine = 0;
    int FTagLine = 0; // of a tag too long, 0 while none
    int FFollow = 0;  // continuation bytes still due
    bool FSecond = false;
    uchar FMin2 = 0x80, FMax2 = 0xbf;
    int FLeadLine = 0;
    int FBadLine = 0; // of the first byte not in UTF-8, 0 while none
};

// An element's name as a text, shared with the known names when it is one;
// a name in a namespace comes as "uri\1local" and counts by its local part.
QString nameOf(const char *name)
{
    if (const char *local = std::strrchr(name, '\1'))
        name = local + 1;
    const QString &known = knownKey(name);
    return known.isNull() ? QString::fromUtf8(name) : known;
}

// What the XML reader found wrong, in French; the code for a fault no real file shows.
QString xmlFaute(XML_Error code)
{
    switch (code) {
    case XML_ERROR_NO_MEMORY:
        return QStringLiteral("la mémoire manque pour le lire");
    case XML_ERROR_NO_ELEMENTS:
    case XML_ERROR_UNCLOSED_TOKEN:
    case XML_ERROR_PARTIAL_CHAR:
        return QStringLiteral("il s'arrête au milieu d'un élément, comme un fichier coupé");
    case XML_ERROR_SYNTAX:
    case XML_ERROR_INVALID_TOKEN:
        return QStringLiteral("une balise est mal écrite ou un caractère est interdit à cet endroit");
    case XML_ERROR_TAG_MISMATCH:
        return QStringLiteral("une balise fermante ne correspond pas à la balise ouverte");
    case XML_ERROR_DUPLICATE_ATTRIBUTE:
        return QStringLiteral("un attribut est répété dans une balise");
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
        return QStringLiteral("du contenu suit la fin de l'élément SATELLITE");
    case XML_ERROR_UNDEFINED_ENTITY:
    case XML_ERROR_PARAM_ENTITY_REF:
    case XML_ERROR_RECURSIVE_ENTITY_REF:
    case XML_ERROR_ASYNC_ENTITY:
    case XML_ERROR_BINARY_ENTITY_REF:
    case XML_ERROR_ATTRIBUTE_EXTERNAL_ENTITY_REF:
    case XML_ERROR_EXTERNAL_ENTITY_HANDLING:
    case XML_ERROR_AMPLIFICATION_LIMIT_BREACH:
        return QStringLiteral("une référence « &...; » ne désigne aucun caractère connu");
    case XML_ERROR_BAD_CHAR_REF:
        return QStringLiteral("une référence de caractère « &#...; » désigne un caractère interdit");
    case XML_ERROR_MISPLACED_XML_PI:
    case XML_ERROR_XML_DECL:
    case XML_ERROR_TEXT_DECL:
        return QStringLiteral("la déclaration « <?xml ...?> » est mal écrite ou n'est pas en tête du fichier");
    case XML_ERROR_UNKNOWN_ENCODING:
    case XML_ERROR_INCORRECT_ENCODING:
        return QStringLiteral("l'encodage qu'il déclare est inconnu ou ne correspond pas à son contenu");
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
        return QStringLiteral("une section « <![CDATA[ » n'est pas fermée");
    case XML_ERROR_UNBOUND_PREFIX:
    case XML_ERROR_UNDECLARING_PREFIX:
    case XML_ERROR_RESERVED_PREFIX_XML:
    case XML_ERROR_RESERVED_PREFIX_XMLNS:
    case XML_ERROR_RESERVED_NAMESPACE_URI:
        return QStringLiteral("un préfixe d'espace de noms n'est pas déclaré ou est réservé");
    default:
        return QStringLiteral("sa structure XML est incorrecte (erreur %1)").arg(int(code));
    }
}

// A declared encoding expat does not know itself, when each of its bytes is
// one character: its table of characters, through Qt's decoders.
int XMLCALL singleByteEncoding(void *, const XML_Char *name, XML_Encoding *info)
{
    QStringDecoder decoder(name);
    if (!decoder.isValid())
        return XML_STATUS_ERROR;
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        const QString s = decoder.decode(QByteArrayView(&c, 1));
        decoder.resetState();
        const bool one = s.size() == 1 && !s.at(0).isSurrogate() && s.at(0) != QChar::ReplacementCharacter;
        info->map[b] = one ? s.at(0).unicode() : -1;
    }
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

// Reads the root's children with expat, block by block as the checked file
// gives them: each with its direct children's texts (the text of deeper
// elements left out) and, for a student, its entries. Expat is a C library:
// a fault in a handler stops the parser and is raised once it has returned.
class TSatelliteReader {
public:
    // The root's name; false reads no further.
    std::function<bool(const QString &root)> onRoot;
    // Each child of the root, with the bytes read so far; false reads no further.
    std::function<bool(TElement &e, qint64 offset)> onElement;

    // False when a handler stopped the reading; raises the file's refusal.
    bool read(QIODevice &file)
    {
        const std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> parser(
            XML_ParserCreateNS(nullptr, '\1'), &XML_ParserFree);
        if (!parser)
            throw std::bad_alloc();
        FParser = parser.get();
        XML_SetUserData(FParser, this);
        XML_SetElementHandler(FParser, &TSatelliteReader::started, &TSatelliteReader::ended);
        XML_SetCharacterDataHandler(FParser, &TSatelliteReader::text);
        XML_SetStartDoctypeDeclHandler(FParser, &TSatelliteReader::doctype);
        XML_SetUnknownEncodingHandler(FParser, &singleByteEncoding, nullptr);
        char block[64 * 1024];
        for (bool last = false; !last;) {
            const qint64 n = file.read(block, sizeof block);
            last = n <= 0;
            const XML_Status status = XML_Parse(FParser, block, last ? 0 : int(n), last);
            if (FError)
                std::rethrow_exception(FError);
            if (FStopped)
                return false;
            // before the root, not a satellite file
            if (status == XML_STATUS_ERROR && !FRoot.isEmpty())
                throw EImport(QStringLiteral("Le fichier XML est illisible à la ligne %1, colonne %2 : %3. Il n'est "
                                             "pas importé : exportez-le de nouveau depuis le poste satellite.")
                                  .arg(XML_GetCurrentLineNumber(FParser))
                                  .arg(XML_GetCurrentColumnNumber(FParser) + 1)
                                  .arg(xmlFaute(XML_GetErrorCode(FParser))));
            if (status == XML_STATUS_ERROR)
                return true;
        }
        return true;
    }

private:
    static void XMLCALL started(void *self, const XML_Char *name, const XML_Char **)
    {
        static_cast<TSatelliteReader *>(self)->guarded([&](TSatelliteReader &r) { r.start(name); });
    }
    static void XMLCALL ended(void *self, const XML_Char *)
    {
        static_cast<TSatelliteReader *>(self)->guarded([](TSatelliteReader &r) { r.end(); });
    }
    static void XMLCALL text(void *self, const XML_Char *s, int len)
    {
        auto &r = *static_cast<TSatelliteReader *>(self);
        if (r.FTextDepth > 0 && r.FDepth == r.FTextDepth)
            r.FText.append(s, len);
    }
    static void XMLCALL doctype(void *self, const XML_Char *, const XML_Char *, const XML_Char *, int)
    {
        static_cast<TSatelliteReader *>(self)->guarded([](TSatelliteReader &) {
            throw EImport(QStringLiteral("Le fichier contient une déclaration de document, refusée."));
        });
    }

    template <class F> void guarded(const F &f)
    {
        if (FStopped)
            return;
        try {
            f(*this);
        } catch (...) {
            FError = std::current_exception();
            stop();
        }
    }
    void stop()
    {
        FStopped = true;
        XML_StopParser(FParser, XML_FALSE);
    }

    void start(const char *name)
    {
        ++FDepth;
        if (FDepth == 1) {
            FRoot = nameOf(name);
            if (!onRoot(FRoot))
                stop();
        } else if (FDepth == 2) {
            FElement = TElement();
            FElement.name = nameOf(name);
            FElement.ligne = int(XML_GetCurrentLineNumber(FParser));
        } else if (FDepth == 3) {
            const QString key = nameOf(name);
            if (FElement.name == QLatin1String("ELEVE") && key == QLatin1String("INSCRIPTION"))
                FInscription = true;
            else if (key != QLatin1String("TYPE_STR")) // a label for people reading the file, never read back
                startValue(key);
        } else if (FDepth == 4 && FInscription) {
            startValue(nameOf(name));
        }
    }

    void startValue(const QString &key)
    {
        FKey = key;
        FText.truncate(0); // keeps its buffer for the next value
        FTextDepth = FDepth;
        FLine = qint64(XML_GetCurrentLineNumber(FParser));
    }

    void end()
    {
        if (FDepth == FTextDepth) {
            endValue();
        } else if (FDepth == 3 && FInscription) {
            FElement.inscriptions.append(std::move(FInscriptionChildren));
            FInscriptionChildren = TChildren();
            FInscription = false;
        } else if (FDepth == 2 && !onElement(FElement, qint64(XML_GetCurrentByteIndex(FParser)))) {
            stop();
        }
        --FDepth;
    }

    // A value longer than any column is refused with its element, never cut.
    void endValue()
    {
        FTextDepth = 0;
        QString value = QString::fromUtf8(FText);
        if (const QString refusal = externalTextRefusal(FKey, value); !refusal.isEmpty())
            throw EImport(refusal + QStringLiteral(" (ligne %1) : le fichier n'est pas importé.").arg(FLine));
        TChildren &children = FInscription ? FInscriptionChildren : FElement.children;
        if (!FInscription && (FKey == QLatin1String("NOM") || FKey == QLatin1String("PRENOM")))
            value = cleanExternalName(value);
        if (!children.contains(FKey))
            children.insert(FKey, value);
    }

    XML_Parser FParser = nullptr;
    int FDepth = 0;     // of the element open, the root's 1
    int FTextDepth = 0; // of the element whose text is read, 0 when none
    bool FInscription = false;
    TElement FElement;
    TChildren FInscriptionChildren;
    QString FKey;
    QByteArray FText;
    qint64 FLine = 0;
    QString FRoot;
    bool FStopped = false;
    std::exception_ptr FError;
};

// Reads, checks and parses the file on a thread of its own while the caller
// checks and writes the elements already read: the reading no longer adds its
// time to the database's. The elements come in order, a few hundred at a time, through a
// short queue; the parser never touches the database nor the wait box.
class TParser {
public:
    struct TChunk {
        QVector<TElement> elements;
        int percent = 0; // of the file read once these were
    };

    explicit TParser(const QString &fileName) : FFileName(fileName), FThread([this] { run(); }) {}
    ~TParser()
    {
        {
            const std::lock_guard<std::mutex> lock(FMutex);
            FStop = true;
        }
        FChanged.notify_all();
        FThread.join();
    }
    TParser(const TParser &) = delete;
    TParser &operator=(const TParser &) = delete;

    // The next elements read; false at the end of the file. Rethrows the parse's refusal.
    bool next(TChunk &chunk)
    {
        std::unique_lock<std::mutex> lock(FMutex);
        FChanged.wait(lock, [this] { return !FQueue.empty() || FDone; });
        if (FQueue.empty()) {
            if (FError)
                std::rethrow_exception(FError);
            return false;
        }
        chunk = std::move(FQueue.front());
        FQueue.pop_front();
        FChanged.notify_all();
        return true;
    }
    // The root's name once next() answered false (empty without root).
    QString rootName() const
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        return FRoot;
    }

private:
    static constexpr int kChunk = 500;
    static constexpr std::size_t kQueued = 8;

    void run()
    {
        try {
            parse();
        } catch (...) {
            const std::lock_guard<std::mutex> lock(FMutex);
            FError = std::current_exception();
        }
        {
            const std::lock_guard<std::mutex> lock(FMutex);
            FDone = true;
        }
        FChanged.notify_all();
    }

    // False when the caller has gone.
    bool push(TChunk &chunk)
    {
        std::unique_lock<std::mutex> lock(FMutex);
        FChanged.wait(lock, [this] { return FQueue.size() < kQueued || FStop; });
        if (FStop)
            return false;
        FQueue.push_back(std::move(chunk));
        chunk = TChunk();
        chunk.elements.reserve(kChunk);
        lock.unlock();
        FChanged.notify_all();
        return true;
    }

    // The file's faults come before the reader's.
    void parse()
    {
        TCheckedFile file(FFileName);
        try {
            parse(file);
        } catch (const EImport &) {
            file.finishChecks();
            throw;
        }
        // a caller gone on a fault of its own reads no answer
        if (!stopped())
            file.finishChecks();
    }

    bool stopped() const
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        return FStop;
    }

    // Through a device that hands the parser a block at a time, never the
    // whole file at once.
    void parse(TCheckedFile &file)
    {
        qint64 count = 0;
        TChunk chunk;
        chunk.elements.reserve(kChunk);
        TSatelliteReader reader;
        reader.onRoot = [this](const QString &root) {
            const std::lock_guard<std::mutex> lock(FMutex);
            FRoot = root;
            return root == QLatin1String("SATELLITE");
        };
        reader.onElement = [&](TElement &e, qint64 offset) {
            chunk.elements.append(std::move(e));
            if (++count > kMaxElements)
                throw EImport(QStringLiteral("Le fichier contient plus de %1 éléments : il n'est pas importé.")
                                  .arg(kMaxElements));
            if (chunk.elements.size() < kChunk)
                return true;
            chunk.percent = int(offset * 100 / std::max<qint64>(file.fileSize(), 1));
            return push(chunk);
        };
        if (!reader.read(file))
            return;
        chunk.percent = 100;
        if (!chunk.elements.isEmpty())
            push(chunk);
    }

    const QString FFileName;
    mutable std::mutex FMutex;
    std::condition_variable FChanged;
    std::deque<TChunk> FQueue;
    QString FRoot;
    std::exception_ptr FError;
    bool FDone = false;
    bool FStop = false;
    std::thread FThread; // last: it starts once everything above is made
};

// Hands the root's children, in order, to `take` as they are parsed; rootName
// gets the root's name (empty without root). A file whose root is not
// SATELLITE is not read further.
void streamDocument(const QString &fileName, QString &rootName, const std::function<void(const TElement &)> &take)
{
    IWaitBox &box = waitBox();
    const bool large = QFileInfo(fileName).size() > 4 * 1024 * 1024;
    if (large) {
        box.displayWaitingBox(QStringLiteral("Import satellite"), QStringLiteral("Lecture du fichier..."));
        box.setProgress(0, 100);
    }
    const auto hideBox = qScopeGuard([&] {
        if (large)
            box.hideWaitingBox();
    });
    TParser parser(fileName);
    TParser::TChunk chunk;
    qint64 count = 0;
    while (parser.next(chunk)) {
        for (const TElement &e : std::as_const(chunk.elements))
            take(e);
        const qint64 before = count;
        count += chunk.elements.size();
        if (large && count / 5000 != before / 5000) {
            box.setProgress(chunk.percent, 100);
            box.processMessages();
        }
    }
    rootName = parser.rootName();
}

TDateTime dateNaissance(const QString &text, const QString &numec)
{
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw EImport(
            QStringLiteral("La date de naissance de l'élève %1 est absente ou incorrecte : \"%2\".").arg(numec, text));
    return TDateTime::fromDate(d);
}

// Checks and writes each element as it is read. The first refusal, in the
// order of the file, is kept and stops the writes; the batch is committed
// only once the whole file was read without one, so a file is still taken
// whole or not at all, with the same refusal as when it was checked first.
class TImport {
public:
    TImport(QString structure, int championnat, TSqlBatch &batch)
        : FStructure(std::move(structure)), FChampionnat(championnat), FBatch(batch),
          FKind(igCurrentChampionnat.getChampionnatSport()),
          FControle(FKind, igCurrentChampionnat.data.sport.identifiant, FChampionnat)
    {
    }

    void take(const TElement &e)
    {
        if (FRefused)
            return;
        try {
            check(e);
        } catch (const EImport &ex) {
            refuse(TSatelliteResultatsImportXML::sl_Erreur, ex.message);
        }
        // after a database error only the checks go on: a later refusal still
        // comes first, as when every check ran before the writes
        if (FRefused || FWriteError)
            return;
        try {
            write(e);
        } catch (const EImport &ex) {
            refuse(TSatelliteResultatsImportXML::sl_Erreur, ex.message);
        } catch (const std::exception &) {
            FWriteError = std::current_exception();
        }
    }

    // Once the whole file is read: sl_Importe when the batch may be committed,
    // sl_AutreChampionnat, or an EImport with the refusal.
    TSatelliteResultatsImportXML::eLecture finish() const
    {
        if (FRefused) {
            if (*FRefused == TSatelliteResultatsImportXML::sl_AutreChampionnat)
                return *FRefused;
            throw EImport(FRefusal);
        }
        // a file without its championship could overwrite any championship's results
        if (!FNamed)
            throw EImport(QStringLiteral("Le fichier ne désigne pas son championnat (élément CHAMPIONNAT et son "
                                         "IDENTIFIANT absents) : il n'est pas importé."));
        for (const QString &numec : FResultsStudents)
            if (!FCreated.contains(numec))
                throw EImport(QStringLiteral("Le fichier contient un résultat pour l'élève \"%1\", inconnu du "
                                             "championnat courant : il n'est pas importé.")
                                  .arg(numec));
        if (FWriteError)
            std::rethrow_exception(FWriteError);
        return TSatelliteResultatsImportXML::sl_Importe;
    }

    const TSatelliteImportBilan &bilan() const { return FBilan; }

private:
    void refuse(TSatelliteResultatsImportXML::eLecture lecture, const QString &message = {})
    {
        FRefused = lecture;
        FRefusal = message;
    }

    // Refuses a file that is not for the current championship, and every wrong value.
    void check(const TElement &e)
    {
        if (e.name == QLatin1String("CHAMPIONNAT")) {
            FNamed = FNamed || e.has(QStringLiteral("IDENTIFIANT"));
            if (e.has(QStringLiteral("IDENTIFIANT"))) {
                bool ok = false;
                const int id = e.text(QStringLiteral("IDENTIFIANT")).trimmed().toInt(&ok);
                if (!ok)
                    throw EImport(QStringLiteral("L'identifiant du championnat n'est pas un nombre : \"%1\".")
                                      .arg(e.text(QStringLiteral("IDENTIFIANT"))));
                if (id != FChampionnat)
                    return refuse(TSatelliteResultatsImportXML::sl_AutreChampionnat);
            }
            if (e.has(QStringLiteral("STRUCTURE")) && e.text(QStringLiteral("STRUCTURE")) != FStructure)
                return refuse(TSatelliteResultatsImportXML::sl_AutreChampionnat);
        } else if (e.name == QLatin1String("ELEVE") && !e.has(QStringLiteral("NUMEC_TESSOR"))) {
            if (!e.has(QStringLiteral("NUMEC")))
                throw EImport(QStringLiteral("Un élève créé sur le poste satellite n'a pas de numéro."));
            dateNaissance(e.text(QStringLiteral("DATE_NAISSANCE")), e.text(QStringLiteral("NUMEC")));
            FCreated.insert(e.text(QStringLiteral("NUMEC")));
        } else if (e.name == QLatin1String("RESULTAT") && ours(e.children, QStringLiteral("STRUCTURE"), {})) {
            checkResultStudent(e.text(QStringLiteral("NUMEC_ELEVE")));
            checkValeur(e);
        }
    }

    // Each value as strictly as its grid would take it, and no result given twice with two values: a
    // value the entries would not read as its code asks would be lost on this post without a word.
    void checkValeur(const TElement &e)
    {
        const QString refus = FControle.refus(resultatLu(e));
        if (!refus.isEmpty())
            throw EImport(refus);
    }

    // A RESULTAT element, as both the checks and the merge read it.
    static TSatelliteResultatLu resultatLu(const TElement &e)
    {
        return {e.ligne,
                e.text(QStringLiteral("NUMEC_ELEVE")),
                e.text(QStringLiteral("STRUCTURE")),
                toInt(e.children, QStringLiteral("COMPETITION"), 0),
                toInt(e.children, QStringLiteral("EPREUVE"), 0),
                toInt(e.children, QStringLiteral("TYPE"), 0),
                e.text(QStringLiteral("VALEUR"))};
    }

    // Every result of this structure is for a student of the structure or one
    // the file creates, maybe further on: those are looked at once it is read.
    void checkResultStudent(const QString &numec)
    {
        if (FCreated.contains(numec))
            return;
        if (!FLinked)
            FLinked = getStructureElevesLinks(connectedDB(), FStructure);
        if (!FLinked->contains(numec))
            FResultsStudents.append(numec);
    }

    void write(const TElement &e)
    {
        TSqlBatch &batch = FBatch;
        const auto &c = e.children;
        if (e.name == QLatin1String("RESULTAT")) {
            if (!ours(c, QStringLiteral("STRUCTURE"), {}))
                return;
            fusionne(resultatLu(e));
        } else if (e.name == QLatin1String("CHAMPIONNAT")) {
            const QString id = e.text(EXPORT_SATELLITE_CLE);
            FExport = id.isEmpty() ? std::nullopt : exportSatelliteConnu(id, FStructure, FChampionnat);
        } else if (e.name == QLatin1String("COMPETITION")) {
            if (e.has(QStringLiteral("DATE_DEBUT")))
                setCompetitionParametre(batch, FStructure, toInt(c, QStringLiteral("IDENTIFIANT")),
                                        toInt(c, QStringLiteral("EPREUVE")), QStringLiteral("DATE_DEBUT"),
                                        e.text(QStringLiteral("DATE_DEBUT")));
        } else if (e.name == QLatin1String("DESACTIVATION")) {
            if (!ours(c, QStringLiteral("STRUCTURE"), {}))
                return;
            satelliteActivation(batch, FStructure, toInt(c, QStringLiteral("INSCRIPTION")),
                                toInt(c, QStringLiteral("JOURNEE")), toInt(c, QStringLiteral("COMPETITION")),
                                toInt(c, QStringLiteral("EPREUVE")), toInt(c, QStringLiteral("FLAG_ACTIF")));
        } else if (e.name == QLatin1String("PROGRAMME_PREVISIONNEL")) {
            if (!ours(c, QStringLiteral("STRUCTURE"), QStringLiteral("CHAMPIONNAT")))
                return;
            recProgrammePrevisionnelRow row;
            row.competition_id = toInt(c, QStringLiteral("COMPETITION"));
            row.epreuve_id = toInt(c, QStringLiteral("EPREUVE"));
            row.journee_numero = toInt(c, QStringLiteral("JOURNEE"));
            row.tour = toInt(c, QStringLiteral("TOUR"));
            row.serie = toInt(c, QStringLiteral("SERIE"));
            row.date_heure_debut = e.text(QStringLiteral("HORAIRE"));
            row.rang = toInt(c, QStringLiteral("RANG"));
            row.commentaire = e.text(QStringLiteral("COMMENTAIRE"));
            row.jury = e.text(QStringLiteral("JURY"));
            satelliteProgramme(batch, FStructure, FChampionnat, row, e.has(QStringLiteral("SERIE")));
        } else if (e.name == QLatin1String("PROGRAMME_PREVISIONNEL_MOMENTS")) {
            if (!ours(c, QStringLiteral("STRUCTURE"), QStringLiteral("CHAMPIONNAT")) || !e.has(QStringLiteral("ID")))
                return;
            recProgramePrevisionnelMoment m;
            m.id = e.text(QStringLiteral("ID"));
            m.championnatId = FChampionnat;
            m.structureNumec = FStructure;
            m.description = e.text(QStringLiteral("DESCRIPTION"));
            m.date_heure_debut = e.text(QStringLiteral("DATE_HEURE_DEBUT"));
            m.rang = toInt(c, QStringLiteral("RANG"), 0);
            m.ordre = toInt(c, QStringLiteral("ORDRE"), 0);
            satelliteMoment(batch, m);
        } else if (e.name == QLatin1String("TOUR_SERIE")) {
            if (!ours(c, QStringLiteral("STRUCTURE"), QStringLiteral("CHAMPIONNAT")) || !e.has(QStringLiteral("CLE")))
                return;
            satelliteTourSerie(batch, FStructure, FChampionnat, toInt(c, QStringLiteral("COMPETITION")),
                               toInt(c, QStringLiteral("EPREUVE")), toInt(c, QStringLiteral("JOURNEE")),
                               toInt(c, QStringLiteral("TOUR")), toInt(c, QStringLiteral("SERIE")),
                               e.text(QStringLiteral("CLE")), e.text(QStringLiteral("VALEUR")));
        } else if (e.name == QLatin1String("ELEVE")) {
            writeEleve(batch, e);
        }
    }

    // A value this post would lose to the file's: changed apart on both posts since the export,
    // or any differing value when the export is unknown. Asked once the file is read.
    struct TDivergence {
        TSatelliteResultatLu fichier;
        std::optional<QString> central; // none: this post has no value (cleared here)
    };

    // This post's result values of the championship before the import, read once.
    const QHash<QString, QString> &valeursCentrales()
    {
        if (!FCentral) {
            FCentral.emplace();
            readSatelliteResultats(FStructure, FChampionnat, [this](const recSatelliteResultat &r) {
                FCentral->insert(cleResultatSatellite(r.numec_eleve, r.competition_id, r.epreuve_id, r.type_resultat),
                                 r.valeur);
                if (!r.nom.isEmpty() || !r.prenom.isEmpty())
                    FNoms.insert(r.numec_eleve, r.nom + QLatin1Char(' ') + r.prenom);
            });
        }
        return *FCentral;
    }

    void ecrit(const TSatelliteResultatLu &v)
    {
        insertOrUpdateResultat(FBatch, v.eleve, FStructure, v.competition, v.epreuve, v.valeur, v.type);
        ++FBilan.resultats;
    }

    // Three ways against the export both posts started from: what only the satellite changed is
    // taken, what only this post changed is kept, what both changed apart is asked at the end.
    void fusionne(const TSatelliteResultatLu &v)
    {
        const QString key = cleResultatSatellite(v.eleve, v.competition, v.epreuve, v.type);
        // a later row of the same key decides, as it did when each row was written over the last
        FDivergences.remove(key);
        const QHash<QString, QString> &central = valeursCentrales();
        const auto c = central.constFind(key);
        const bool hasC = c != central.cend();
        if (hasC && *c == v.valeur)
            return;
        if (FExport) {
            const auto b = FExport->valeurs.constFind(key);
            const bool hasB = b != FExport->valeurs.cend();
            if (hasB && *b == v.valeur) {
                ++FBilan.correctionsGardees;
                return;
            }
            if (hasB ? hasC && *c == *b : !hasC)
                return ecrit(v);
        } else if (!hasC) {
            return ecrit(v);
        }
        if (!FListees.contains(key)) {
            FListees.insert(key);
            FOrdre.append(key);
        }
        FDivergences.insert(key, {v, hasC ? std::optional<QString>(*c) : std::nullopt});
    }

    // The labels come from those the checks read once, not a query per line.
    QString ligneDivergence(const TDivergence &d)
    {
        const TSatelliteResultatLu &v = d.fichier;
        const rInscription e = FControle.inscription(v);
        QString quoi = e.competition.libelle;
        if (v.epreuve > 0)
            quoi += QStringLiteral(", ") + e.epreuve.libelle;
        const auto lisible = [&](const QString &valeur) { return resultatSensTexte(FKind, e, v.type, valeur); };
        const QString code = resultatCodeNom(codeSansJournee(v.type));
        quoi += QStringLiteral(" — ") + (code.isEmpty() ? QStringLiteral("code %1").arg(v.type) : code);
        QString qui = FNoms.value(v.eleve);
        if (qui.isEmpty())
            qui = getEleveNomPrenom(v.eleve);
        return QStringLiteral("• ") + (qui.isEmpty() ? v.eleve : qui) + QStringLiteral(" — ") + quoi +
               QStringLiteral(" : poste central ") +
               (d.central ? QStringLiteral("« ") + lisible(*d.central) + QStringLiteral(" »")
                          : QStringLiteral("sans valeur")) +
               QStringLiteral(", poste satellite « ") + lisible(v.valeur) + QStringLiteral(" »");
    }

public:
    // Once the file is read and accepted: asks which of the diverging values stand, this post's by default,
    // and writes the file's when chosen.
    void resoudre()
    {
        if (FDivergences.isEmpty())
            return;
        constexpr int kLignesMax = 500;
        const int n = int(FDivergences.size());
        QStringList lignes;
        for (const QString &key : std::as_const(FOrdre)) {
            const auto d = FDivergences.constFind(key);
            if (d == FDivergences.cend())
                continue;
            if (lignes.size() == kLignesMax) {
                lignes << QStringLiteral("… et %1 de plus.").arg(n - kLignesMax);
                break;
            }
            lignes << ligneDivergence(*d);
        }
        const QString nombre = getTextTools_Nombre(n, QStringLiteral("valeur"));
        QString question;
        QList<TButtonInfo> boutons;
        if (FExport) {
            question =
                QStringLiteral("Depuis l'export de ce poste pour le poste satellite%1, %2 %3 modifiée%4 sur les "
                               "deux postes, différemment\u00a0:\r\n\r\n")
                    .arg(FExport->quand.isValid() ? FExport->quand.toString(QStringLiteral(" (le dd/MM/yyyy à HH:mm)"))
                                                  : QString(),
                         nombre, n > 1 ? QStringLiteral("ont été") : QStringLiteral("a été"),
                         n > 1 ? QStringLiteral("s") : QString()) +
                lignes.join(QStringLiteral("\r\n")) +
                QStringLiteral("\r\n\r\nGarder les valeurs du poste central ou prendre celles du poste "
                               "satellite ?");
            boutons = {ButtonInfo(mbNo, QStringLiteral("Garder celles du poste central")),
                       ButtonInfo(mbYes, QStringLiteral("Prendre celles du poste satellite"))};
        } else {
            question =
                QStringLiteral("Ce fichier ne vient d'aucun export pour un poste satellite que ce poste connaît : "
                               "rien ne dit lesquelles de ses valeurs ont été corrigées ici depuis.\r\n\r\n"
                               "Il remplacerait %1 de ce poste\u00a0:\r\n\r\n")
                    .arg(nombre) +
                lignes.join(QStringLiteral("\r\n")) +
                QStringLiteral("\r\n\r\nRemplacer ces valeurs par celles du fichier ?");
            boutons = {ButtonInfo(mbNo, QStringLiteral("Garder celles du poste central")),
                       ButtonInfo(mbYes, QStringLiteral("Remplacer par celles du fichier"))};
        }
        boutons.first().isDefault = true;
        const bool prendre = dialogService().messageDlg(question, mtConfirmation, boutons) == mrYes;
        for (const TDivergence &d : std::as_const(FDivergences)) {
            if (prendre) {
                ecrit(d.fichier);
                ++FBilan.conflitsPris;
            } else {
                ++FBilan.conflitsGardes;
            }
        }
    }

private:
    // A row for another structure, or another championship where it names one, is not ours.
    bool ours(const TChildren &c, const QString &structureKey, const QString &championnatKey) const
    {
        if (c.value(structureKey) != FStructure)
            return false;
        return championnatKey.isEmpty() || c.value(championnatKey).isEmpty() ||
               toInt(c, championnatKey) == FChampionnat;
    }

    void writeEleve(TSqlBatch &batch, const TElement &e)
    {
        const auto &c = e.children;
        const int licence = satelliteLicence(batch, toInt(c, QStringLiteral("LICENCE_TESSOR_ID"), 0),
                                             e.text(QStringLiteral("LICENCE_NUMERO")));
        if (!e.has(QStringLiteral("NUMEC_TESSOR"))) {
            const QString numec = e.text(QStringLiteral("NUMEC"));
            // a student created here and only gone to the satellite and back, or imported before
            const bool connu = FElevesVus.contains(numec) || existeEleveNumec(numec);
            FElevesVus.insert(numec);
            insertOrUpdateEleve(
                batch, numec, EMPTY_VALUE, e.text(QStringLiteral("NOM")), EMPTY_VALUE, e.text(QStringLiteral("PRENOM")),
                dateNaissance(e.text(QStringLiteral("DATE_NAISSANCE")), numec), licence,
                e.text(QStringLiteral("ETABLISSEMENT_NUMEC")), e.text(QStringLiteral("ASSOCIATION_NUMEC")), EMPTY_VALUE,
                toInt(c, QStringLiteral("GENRE")), 0);
            const int categorie = toInt(c, QStringLiteral("CATEGORIE"), 0);
            if (categorie > 0)
                satelliteEleveCategorie(batch, numec, categorie, EMPTY_INT_ID);
            insertOrUpdateStructureEleve(batch, FStructure, numec);
            ++(connu ? FBilan.elevesConnus : FBilan.eleves);
        }
        for (const TChildren &i : e.inscriptions) {
            if (i.value(QStringLiteral("STRUCTURE")) != FStructure)
                continue;
            const int inscription =
                satelliteInscription(batch, toInt(i, QStringLiteral("INSCRIPTION_TESSOR_ID"), 0), licence);
            if (i.value(QStringLiteral("COMPETITION")).isEmpty() || inscription == EMPTY_INT_ID)
                continue;
            const int competition = toInt(i, QStringLiteral("COMPETITION"));
            const int epreuve = toInt(i, QStringLiteral("EPREUVE"));
            int equipe = 0;
            if (const int tessor = toInt(i, QStringLiteral("EQUIPE_TESSOR_ID"), 0); tessor > 0) {
                equipe = satelliteEquipe(batch, tessor, i.value(QStringLiteral("EQUIPE_NOM")), FStructure, FChampionnat,
                                         toInt(i, QStringLiteral("EQUIPE_BONUS"), 0));
                if (!i.value(QStringLiteral("EQUIPE_SS_CHP")).isEmpty() && equipe > 0)
                    satelliteEquipeSousChampionnat(batch, equipe, toInt(i, QStringLiteral("EQUIPE_SS_CHP")));
            }
            int relais = 0;
            if (const int tessor = toInt(i, QStringLiteral("RELAIS_TESSOR_ID"), 0); tessor > 0)
                relais = satelliteRelais(batch, tessor, i.value(QStringLiteral("RELAIS_NOM")), FStructure, FChampionnat,
                                         competition, epreuve);
            satelliteInscriptionJournee(batch, FStructure, inscription, toInt(i, QStringLiteral("JOURNEE")),
                                        competition, epreuve, equipe, relais,
                                        toInt(i, QStringLiteral("RELAIS_POSITION"), 0),
                                        toInt(i, QStringLiteral("SOUS_CHAMPIONNAT"), 0));
            ++FBilan.inscriptions;
        }
    }

    QString FStructure;
    int FChampionnat;
    TSqlBatch &FBatch;
    const eChampionnatSports FKind;
    TSatelliteControle FControle;
    bool FNamed = false;
    std::optional<TSatelliteResultatsImportXML::eLecture> FRefused;
    QString FRefusal;
    std::exception_ptr FWriteError;
    QSet<QString> FCreated;                     // students the file creates
    std::optional<QHash<QString, int>> FLinked; // the structure's students, read on first need
    QStringList FResultsStudents;               // results' students neither linked nor created yet
    TSatelliteImportBilan FBilan;
    std::optional<TExportSatellite> FExport;         // what this post handed over, when it knows the export
    std::optional<QHash<QString, QString>> FCentral; // this post's values, read on first need
    QHash<QString, QString> FNoms;                   // "NOM Prénom" of the students of those values
    QHash<QString, TDivergence> FDivergences;        // by key
    QStringList FOrdre;                              // their keys in the file's order
    QSet<QString> FListees;                          // the keys FOrdre holds
    QSet<QString> FElevesVus;                        // students created on a post, as the file brings them
};

} // namespace

TSatelliteResultatsImportXML::eLecture TSatelliteResultatsImportXML::importFile(const QString &fileName, QString *error,
                                                                                TSatelliteImportBilan *bilan)
{
    try {
        TSqlBatch batch(connectedDB());
        TImport import(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant, batch);
        QString root;
        streamDocument(fileName, root, [&import](const TElement &e) { import.take(e); });
        if (root != QLatin1String("SATELLITE")) {
            *error = QStringLiteral("Le fichier choisi n'est pas un fichier de résultats de poste satellite !");
            return sl_PasSatellite;
        }
        if (import.finish() == sl_AutreChampionnat) {
            *error = QStringLiteral("Le fichier choisi contient les résultats d'un autre championnat ou d'une autre "
                                    "structure que le championnat courant !");
            return sl_AutreChampionnat;
        }
        import.resoudre();
        batch.commit();
        if (bilan)
            *bilan = import.bilan();
        return sl_Importe;
    } catch (const EImport &e) {
        *error = e.message;
    } catch (const std::exception &e) {
        // the batch is rolled back whole: nothing of the file is written
        *error = resultatsConcurrentsMessage(e, QStringLiteral("aucune donnée de ce fichier n'a été importée"));
        if (error->isEmpty())
            *error = sqlErrorText(e);
    }
    return sl_Erreur;
}

QString TSatelliteResultatsImportXML::bilanMessage(const TSatelliteImportBilan &bilan)
{
    const auto s = [](int n) { return n > 1 ? QStringLiteral("s") : QString(); };
    QString m = QStringLiteral("Import des données du poste satellite terminé :\r\n - ") +
                getTextTools_Nombre(bilan.resultats, QStringLiteral("résultat")) +
                QStringLiteral(" pris du poste satellite");
    if (bilan.conflitsPris > 0)
        m += QStringLiteral(" (dont ") + getTextTools_Nombre(bilan.conflitsPris, QStringLiteral("valeur")) +
             QStringLiteral(" du fichier prise%1 plutôt que celle%1 du poste central)").arg(s(bilan.conflitsPris));
    if (bilan.correctionsGardees > 0)
        m += QStringLiteral("\r\n - ") + getTextTools_Nombre(bilan.correctionsGardees, QStringLiteral("correction")) +
             QStringLiteral(" du poste central gardée%1 (valeur%1 inchangée%1 sur le poste satellite)")
                 .arg(s(bilan.correctionsGardees));
    if (bilan.conflitsGardes > 0)
        m += QStringLiteral("\r\n - ") + getTextTools_Nombre(bilan.conflitsGardes, QStringLiteral("valeur")) +
             QStringLiteral(" du poste central gardée%1 plutôt que celle%1 du fichier").arg(s(bilan.conflitsGardes));
    m += QStringLiteral("\r\n - ") + getTextTools_Nombre(bilan.eleves, QStringLiteral("élève")) +
         QStringLiteral(" créé%1 sur le poste satellite").arg(s(bilan.eleves));
    if (bilan.elevesConnus > 0)
        m += QStringLiteral("\r\n - ") + getTextTools_Nombre(bilan.elevesConnus, QStringLiteral("élève")) +
             QStringLiteral(" déjà présent%1 sur le poste central (créé%1 ici ou déjà importé%1)")
                 .arg(s(bilan.elevesConnus));
    return m + QStringLiteral("\r\n - ") + getTextTools_Nombre(bilan.inscriptions, QStringLiteral("inscription"));
}

bool TSatelliteResultatsImportXML::import(TSatelliteImportBilan *bilan)
{
    QString backupError;
    if (SaveDB(TFormDataModSGBD::DataModuleDatabaseName(), QStringLiteral("avant_import_donnees"), &backupError)
            .isEmpty()) {
        MessageDlg(backupFailedMessage(backupError), mtError, {mbOK});
        return false;
    }
    const QString fileName = chooseOpenFile(QStringLiteral("Importer les résultats d'un poste satellite"),
                                            QStringLiteral("Fichier XML (*.xml)"));
    if (fileName.isEmpty())
        return false;
    QString error;
    const eLecture lecture = importFile(fileName, &error, bilan);
    if (lecture == sl_Importe)
        return true;
    MessageDlg(lecture == sl_Erreur
                   ? QStringLiteral("Erreur pendant la phase d'import des données du poste satellite !\r\n") + error
                   : error,
               lecture == sl_Erreur ? mtError : mtWarning, {mbOK});
    return false;
}

#include "exchange/cSatelliteImport.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aEleves.h"
#include "core/aResultats.h"
#include "core/aSatellite.h"
#include "core/aSatelliteExports.h"
#include "core/uCheckDatabase.h"
#include "core/uConstantes.h"
#include "core/uDebugLog.h"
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
#include "model/uReclassementTours.h"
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
#include <future>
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

// One value of the merge, by its key: none where there is no row.
using TValeur = std::optional<QString>;

TValeur valeurDe(const QHash<QString, QString> &valeurs, const QString &key)
{
    const auto it = valeurs.constFind(key);
    return it == valeurs.cend() ? TValeur() : TValeur(*it);
}

// Checks each element as it is read and keeps what it will write; once the
// whole file is read without refusal, the merge compares it with this post's
// values and the merge base, asks what both posts changed apart with no
// transaction held, then writes in one short transaction that checks the
// values it decided on are still those it read: the file is taken in whole or
// not at all.
class TImport {
public:
    TImport(QString structure, int championnat)
        : FStructure(std::move(structure)), FChampionnat(championnat),
          FKind(igCurrentChampionnat.getChampionnatSport()),
          FControle(FKind, igCurrentChampionnat.data.sport.identifiant, FChampionnat),
          FReclassement(reclassementTours(FKind))
    {
    }

    void take(const TElement &e)
    {
        if (FRefused)
            return;
        try {
            check(e);
            keep(e);
        } catch (const EImport &ex) {
            refuse(TSatelliteResultatsImportXML::sl_Erreur, ex.message);
        }
    }

    // Once the whole file is read: sl_Importe when it may be merged,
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
        return TSatelliteResultatsImportXML::sl_Importe;
    }

    // This post's values, read on an attachment of their own while the file is read: committed values, as any
    // read outside the write; the write checks that those it decides on are still the same.
    void lisValeursCentralesPendantLaLecture()
    {
        FLecteur = std::async(
            std::launch::async, [base = connectedDB().localDB(), structure = FStructure, championnat = FChampionnat] {
                QHash<QString, QString> valeurs;
                TThreadAccessDB db(base);
                readSatelliteValeurs(
                    structure, championnat,
                    [&valeurs](const QString &eleve, int competition, int epreuve, int type, const QString &valeur) {
                        valeurs.insert(cleResultatSatellite(eleve, competition, epreuve, type), valeur);
                    });
                return valeurs;
            });
    }

    // Reads this post's values and the merge base, and decides each value: taken, kept, or to be asked.
    void compare()
    {
        if (!FExportLu)
            lireExport();
        lireValeursCentrales();
        FPrises.clear();
        FDivergences.clear();
        FElevesVus.clear();
        FBilan = {};
        FBilan.fusion = FExportTexte;
        FBilan.classement = FReclassement != nullptr;
        if (FBase)
            compareAvecBase();
        else
            compareSansBase();
    }

    // Asks which of the values changed apart stand, this post's by default; a value answered before keeps its
    // answer while neither post's value changed since.
    void resoudre()
    {
        QVector<const TDivergence *> nouvelles;
        for (const TDivergence &d : std::as_const(FDivergences)) {
            const auto r = FReponses.constFind(d.key);
            if (r == FReponses.cend() || r->central != d.central || r->satellite != d.satellite)
                nouvelles.append(&d);
        }
        if (!nouvelles.isEmpty()) {
            const bool prendre = demande(nouvelles);
            for (const TDivergence *d : std::as_const(nouvelles))
                FReponses.insert(d->key, {d->central, d->satellite, prendre});
            ++FQuestions;
        }
    }

    // The one write: false, nothing written, when a value it decided on changed meanwhile (the merge is then
    // made again). Database errors and a base that cannot be written reach the caller.
    bool ecrire()
    {
        QVector<TResultatTouche> touches;
        // what the next file is merged against, written to a file of its own while the store is written
        const TBaseFusion apres = nouvelleBase();
        std::future<QString> fichierBase;
        QString erreurBase;
        if (FBase)
            fichierBase = std::async(std::launch::async, [id = FExport->identifiant, structure = FStructure,
                                                          championnat = FChampionnat, base = apres, &erreurBase] {
                return ecrireFichierBaseFusion(id, structure, championnat, base, &erreurBase);
            });
        QString generation;
        const auto attendBase = [&] {
            if (fichierBase.valid())
                generation = fichierBase.get();
            return generation;
        };
        // a base written for an import that does not commit is no one's
        auto oubli = qScopeGuard([&] {
            try {
                if (!attendBase().isEmpty())
                    oublierBaseFusion(FExport->identifiant, FStructure, FChampionnat, generation);
            } catch (const std::exception &e) {
                logIgnoredError(QStringLiteral("TImport::ecrire"), QStringLiteral("base de fusion non écrite"), e);
            }
        });
        TWholeTransaction whole(connectedDB());
        // another import of the same export committed since the base was read
        if (FBase && generationBaseFusion(FExport->identifiant, FStructure, FChampionnat) != FBase->generation) {
            FBase.reset();
            FExportLu = false;
            return false;
        }
        {
            TSqlBatch batch(connectedDB());
            for (const TElement &e : std::as_const(FElements))
                write(batch, e);
            for (const TSatelliteResultatLu &v : std::as_const(FHorsChampionnat)) {
                insertOrUpdateResultat(batch, v.eleve, FStructure, v.competition, v.epreuve, v.valeur, v.type);
                ++FBilan.resultats;
            }
            for (const TPrise &p : std::as_const(FPrises))
                if (!ecrit(batch, p, touches))
                    return false;
            for (const TDivergence &d : std::as_const(FDivergences)) {
                if (!FReponses.value(d.key).prendre) {
                    ++FBilan.conflitsGardes;
                    continue;
                }
                if (!ecrit(batch, {d.key, d.fichier, d.centralBrut, d.satelliteBrut}, touches))
                    return false;
                ++FBilan.conflitsPris;
            }
            if (!effaceCalculesSansValeurs(batch, touches, apres.regle))
                return false;
            batch.commit();
        }
        // the places of the rounds whose marks and states changed, as the grids compute them
        if (FReclassement && !touches.isEmpty())
            FBilan.toursClasses = FReclassement->reclasse(touches);
        if (FBase) {
            if (attendBase().isEmpty())
                throw EImport(QStringLiteral("Ce que cet import a décidé ne peut pas être gardé pour le prochain "
                                             "fichier de ce poste satellite : ") +
                              erreurBase + QStringLiteral(". Rien n'a été importé."));
            TSqlBatch batch(connectedDB());
            nommerBaseFusion(batch, FExport->identifiant, FStructure, FChampionnat, generation);
            batch.commit();
        }
        whole.commit();
        oubli.dismiss();
        if (FBase)
            oublierBasesFusion(FExport->identifiant, FStructure, FChampionnat, generation, FBase->generation);
        return true;
    }

    const TSatelliteImportBilan &bilan() const { return FBilan; }

private:
    // A value this post takes from the file: written, or deleted where the satellite cleared it.
    struct TPrise {
        QString key;
        TSatelliteResultatLu fichier; // its student, competition, event and code
        TValeur central;              // as read here
        TValeur satellite;            // as the file has it
    };
    // A value changed apart on both posts, or any differing value over an unknown export.
    struct TDivergence {
        QString key;
        TSatelliteResultatLu fichier;
        TValeur central, satellite; // as the question shows them (none when no value)
        TValeur centralBrut, satelliteBrut;
    };
    struct TReponse {
        TValeur central, satellite;
        bool prendre = false;
    };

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

    // What the write will need: the results by key, the other elements in the file's order.
    void keep(const TElement &e)
    {
        if (e.name == QLatin1String("RESULTAT")) {
            if (!ours(e.children, QStringLiteral("STRUCTURE"), {}))
                return;
            const TSatelliteResultatLu v = resultatLu(e);
            // a value of no competition of the championship (its number missing or unreadable) is no value of its
            // merge: written as the file has it
            if (!FControle.estDuChampionnat(v.competition)) {
                FHorsChampionnat.append(v);
                return;
            }
            // the rounds' places are computed again from the merged marks, never taken
            if (FReclassement && FReclassement->estCalcule(v.type))
                return;
            const QString key = cleResultatSatellite(v.eleve, v.competition, v.epreuve, v.type);
            const auto it = FFichier.find(key);
            if (it == FFichier.end()) {
                FOrdre.append(key);
                FFichier.insert(key, v);
            } else {
                // a later row of the same key decides, as it did when each row was written over the last
                *it = v;
            }
            return;
        }
        if (e.name == QLatin1String("CHAMPIONNAT")) {
            FExportId = e.text(EXPORT_SATELLITE_CLE);
            FExportDate = e.text(EXPORT_SATELLITE_DATE_CLE);
        }
        FElements.append(e);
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

    // ---- The merge

    // The export the file names, and what the imports of it settled; without them every differing value is asked.
    void lireExport()
    {
        FExportLu = true;
        FExport.reset();
        FBase.reset();
        const TExportSatelliteLu lu = lireExportSatellite(FExportId, FExportDate, FStructure, FChampionnat);
        QString raison = lu.raison;
        if (lu.exportSatellite) {
            FExport = lu.exportSatellite;
            FBase = lireBaseFusion(*FExport, FStructure, FChampionnat, &raison);
            if (FBase) {
                // what the grids compute is no value of the merge
                if (FReclassement)
                    for (QHash<QString, QString> *valeurs : {&FBase->envoye, &FBase->regle})
                        valeurs->removeIf(
                            [this](const QHash<QString, QString>::iterator it) { return estCalcule(it.key()); });
            }
        }
        // the export's date as this post kept it, else as the file gives it
        const QDateTime date = FExport ? FExport->quand : QDateTime::fromString(FExportDate, Qt::ISODateWithMs);
        const QString quand = date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy à HH:mm")) : QString();
        if (FBase) {
            FExportTexte = QStringLiteral("Fusion avec l'export de ce poste pour le poste satellite du %1").arg(quand);
            FInconnu.clear();
            return;
        }
        switch (lu.etat) {
        case el_SansIdentifiant:
        case el_Inconnu:
            FInconnu = QStringLiteral("Ce fichier ne vient d'aucun export pour un poste satellite que ce poste "
                                      "connaît");
            break;
        case el_AutreExport:
            FInconnu =
                QStringLiteral("Ce fichier nomme un export de ce poste pour un poste satellite, mais %1").arg(raison);
            break;
        case el_Endommage:
        case el_Connu:
            FInconnu = (quand.isEmpty() ? QStringLiteral("Ce fichier vient d'un export de ce poste pour un poste "
                                                         "satellite")
                                        : QStringLiteral("Ce fichier vient de l'export de ce poste pour le poste "
                                                         "satellite du %1")
                                              .arg(quand)) +
                       QStringLiteral(", mais ") + raison;
            break;
        }
        FExportTexte = FInconnu;
    }

    // This post's values of the championship now, read outside any write: those read while the file was read,
    // then, when the merge is made again, read again.
    void lireValeursCentrales()
    {
        if (FLecteur.valid()) {
            FCentral = FLecteur.get();
        } else {
            FCentral.clear();
            readSatelliteValeurs(
                FStructure, FChampionnat,
                [this](const QString &eleve, int competition, int epreuve, int type, const QString &valeur) {
                    FCentral.insert(cleResultatSatellite(eleve, competition, epreuve, type), valeur);
                });
        }
        // what the grids compute is no value of the merge
        FCalcules.clear();
        if (FReclassement)
            FCentral.removeIf([this](const QHash<QString, QString>::iterator it) {
                if (!estCalcule(it.key()))
                    return false;
                FCalcules.insert(it.key(), it.value());
                return true;
            });
    }

    bool estCalcule(const QString &key) const
    {
        return FReclassement->estCalcule(key.section(QLatin1Char('\x1f'), 3).toInt());
    }

    // No value, as a grid leaves a cleared cell; what 0 stands for is asked once per code.
    bool aucune(int code, const TValeur &v)
    {
        if (!v)
            return true;
        if (*v == QLatin1String("0")) {
            auto zero = FZeroAucun.constFind(code);
            if (zero == FZeroAucun.cend())
                zero = FZeroAucun.insert(code, resultatSansValeur(FKind, code, *v));
            return *zero;
        }
        // a number of the grids' is no value only as -9999; any other text is looked at
        const bool chiffres =
            !v->isEmpty() && v->size() <= 9 && std::all_of(v->begin(), v->end(), [](QChar c) { return c.isDigit(); });
        return !chiffres && resultatSansValeur(FKind, code, *v);
    }
    // Two values alike as the grids read them: a cleared cell is no value.
    bool memes(int code, const TValeur &a, const TValeur &b)
    {
        const bool aucunA = aucune(code, a);
        const bool aucunB = aucune(code, b);
        if (aucunA || aucunB)
            return aucunA == aucunB;
        return *a == *b || a->trimmed() == b->trimmed();
    }
    TValeur montre(int code, const TValeur &v) { return aucune(code, v) ? TValeur() : v; }

    // The student, competition, event and code of a key the file may not hold (a value it no longer has).
    static TSatelliteResultatLu resultatDeCle(const QString &key, const QString &structure)
    {
        const QStringList p = key.split(QLatin1Char('\x1f'));
        return {0, p.value(0), structure, p.value(1).toInt(), p.value(2).toInt(), p.value(3).toInt(), QString()};
    }

    void divergence(const QString &key, const TSatelliteResultatLu &v, const TValeur &c, const TValeur &f)
    {
        FDivergences.append({key, v, montre(v.type, c), montre(v.type, f), c, f});
    }

    // Four ways: what the satellite sent last and what the last import settled, against the file and this post.
    // Only the satellite changed it: taken (cleared where the file no longer has it); only this post: kept; both,
    // apart: asked; neither: left.
    void compareAvecBase()
    {
        QStringList cles = FOrdre;
        // a value the file no longer holds, in the order this post keeps it
        const QHash<QString, QString> *autres[] = {&FBase->envoye, &FBase->regle, &FCentral};
        for (int i = 0; i < 3; ++i)
            for (auto it = autres[i]->cbegin(); it != autres[i]->cend(); ++it)
                if (!FFichier.contains(it.key()) &&
                    std::none_of(autres, autres + i, [&it](const auto *v) { return v->contains(it.key()); }))
                    cles.append(it.key());
        std::sort(cles.begin() + FOrdre.size(), cles.end());
        for (const QString &key : std::as_const(cles)) {
            const auto lu = FFichier.constFind(key);
            const TSatelliteResultatLu v = lu != FFichier.cend() ? *lu : resultatDeCle(key, FStructure);
            const TValeur f = lu != FFichier.cend() ? TValeur(lu->valeur) : TValeur();
            const TValeur s = valeurDe(FBase->envoye, key);
            const TValeur c = valeurDe(FCentral, key);
            const TValeur b = valeurDe(FBase->regle, key);
            const bool satellite = !memes(v.type, f, s);
            const bool central = !memes(v.type, c, b);
            if (!satellite) {
                if (central && !memes(v.type, c, f))
                    ++FBilan.correctionsGardees;
                continue;
            }
            if (memes(v.type, c, f))
                continue;
            if (!central)
                FPrises.append({key, v, c, f});
            else
                divergence(key, v, c, f);
        }
    }

    // Over an export this post does not know: what is new here is taken, what would replace a value is asked.
    void compareSansBase()
    {
        for (const QString &key : std::as_const(FOrdre)) {
            const TSatelliteResultatLu &v = FFichier[key];
            const TValeur f(v.valeur);
            const TValeur c = valeurDe(FCentral, key);
            // a row this post does not have is new here, whatever it holds
            if (c && memes(v.type, c, f))
                continue;
            if (!montre(v.type, c))
                FPrises.append({key, v, c, f});
            else
                divergence(key, v, c, f);
        }
    }

    // What the next file of that export is merged against: the file's values, and this post's once merged.
    TBaseFusion nouvelleBase() const
    {
        TBaseFusion base;
        for (auto it = FFichier.cbegin(); it != FFichier.cend(); ++it)
            base.envoye.insert(it.key(), it->valeur);
        base.regle = FCentral;
        const auto applique = [&base](const QString &key, const TValeur &v) {
            if (v)
                base.regle.insert(key, *v);
            else
                base.regle.remove(key);
        };
        for (const TPrise &p : FPrises)
            applique(p.key, p.satellite);
        for (const TDivergence &d : FDivergences)
            if (FReponses.value(d.key).prendre)
                applique(d.key, d.satelliteBrut);
        return base;
    }

    // A round whose values were all cleared (the satellite dropped its later rounds) keeps nothing its grid
    // computes, as the grid's removal keeps nothing: its place goes too. False when another post changed it.
    bool effaceCalculesSansValeurs(TSqlBatch &batch, const QVector<TResultatTouche> &touches,
                                   const QHash<QString, QString> &valeurs)
    {
        if (!FReclassement || FCalcules.isEmpty())
            return true;
        const auto tourDe = [this](const QString &eleve, int competition, int epreuve, int code) {
            const int tour = FReclassement->tourDuCode(code);
            return tour > 0 ? cleResultatSatellite(eleve, competition, epreuve, -tour) : QString();
        };
        QSet<QString> vides;
        for (const TResultatTouche &t : touches)
            if (QString tour = tourDe(t.eleve, t.competition, t.epreuve, t.code); !tour.isEmpty())
                vides.insert(tour);
        if (vides.isEmpty())
            return true;
        for (auto it = valeurs.cbegin(); it != valeurs.cend(); ++it) {
            const TSatelliteResultatLu v = resultatDeCle(it.key(), FStructure);
            if (montre(v.type, *it))
                vides.remove(tourDe(v.eleve, v.competition, v.epreuve, v.type));
        }
        for (auto it = FCalcules.cbegin(); it != FCalcules.cend(); ++it) {
            const TSatelliteResultatLu v = resultatDeCle(it.key(), FStructure);
            if (!vides.contains(tourDe(v.eleve, v.competition, v.epreuve, v.type)))
                continue;
            if (!remplaceResultatSiInchange(batch, {v.eleve, FStructure, v.competition, v.epreuve, v.type, QString()},
                                            *it, std::nullopt))
                return false;
        }
        return true;
    }

    // Writes the file's value over the one read here; false when another post changed it meanwhile.
    bool ecrit(TSqlBatch &batch, const TPrise &p, QVector<TResultatTouche> &touches)
    {
        const TSatelliteResultatLu &v = p.fichier;
        if (!remplaceResultatSiInchange(batch, {v.eleve, FStructure, v.competition, v.epreuve, v.type, QString()},
                                        p.central, p.satellite))
            return false;
        touches.append({v.eleve, v.competition, v.epreuve, v.type});
        // a value this post held that the satellite no longer has is a clearing
        ++(!montre(v.type, p.satellite) && montre(v.type, p.central) ? FBilan.effacees : FBilan.resultats);
        return true;
    }

    // ---- The question

    // "NOM Prénom — competition, event, round — what" of a value, as its grid names it.
    QString quoi(const TSatelliteResultatLu &v)
    {
        const rInscription e = FControle.inscription(v);
        QStringList ou{e.competition.libelle};
        if (v.epreuve > 0 && !e.epreuve.libelle.isEmpty())
            ou << e.epreuve.libelle;
        const TResultatNom nom = resultatNom(v.type);
        // the round as the grid's round button names it
        if (nom.tour > 0)
            ou << getChampionnatTour(nom.tour, FKind);
        QString valeur = nom.nom;
        if (valeur.isEmpty()) {
            const QString code = resultatCodeNom(codeSansJournee(v.type));
            valeur = QStringLiteral("valeur de code %1").arg(v.type) +
                     (code.isEmpty() ? QString() : QStringLiteral(" (") + code + QLatin1Char(')'));
        }
        const QString qui = getEleveNomPrenom(v.eleve);
        ou.removeAll(QString());
        return (qui.isEmpty() ? v.eleve : qui) + QStringLiteral(" — ") + ou.join(QStringLiteral(", ")) +
               QStringLiteral(" — ") + valeur;
    }

    QString texte(const TSatelliteResultatLu &v, const TValeur &valeur)
    {
        if (!valeur)
            return QStringLiteral("aucune valeur");
        return QStringLiteral("« ") + resultatSensTexte(FKind, FControle.inscription(v), v.type, *valeur) +
               QStringLiteral(" »");
    }

    QString ligneDivergence(const TDivergence &d)
    {
        return QStringLiteral("• ") + quoi(d.fichier) + QStringLiteral(" : poste central : ") +
               texte(d.fichier, d.central) + QStringLiteral(", poste satellite : ") + texte(d.fichier, d.satellite);
    }

    // True: the file's values are taken.
    bool demande(const QVector<const TDivergence *> &divergences)
    {
        constexpr int kLignesMax = 500;
        const int n = int(divergences.size());
        QStringList lignes;
        for (const TDivergence *d : divergences) {
            if (lignes.size() == kLignesMax) {
                lignes << QStringLiteral("… et %1 de plus.").arg(n - kLignesMax);
                break;
            }
            lignes << ligneDivergence(*d);
        }
        const QString nombre = getTextTools_Nombre(n, QStringLiteral("valeur"));
        // the question comes again when this post wrote values while it was open
        const QString pendant =
            FQuestions > 0
                ? QStringLiteral("Pendant la question précédente, ce poste a enregistré d'autres valeurs.\r\n")
                : QString();
        QString question;
        QList<TButtonInfo> boutons;
        if (FBase) {
            question =
                pendant +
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
            question = pendant + FInconnu +
                       QStringLiteral(" : rien ne dit lesquelles de ses valeurs ont été corrigées ici depuis.\r\n\r\n"
                                      "Il remplacerait %1 de ce poste\u00a0:\r\n\r\n")
                           .arg(nombre) +
                       lignes.join(QStringLiteral("\r\n")) +
                       QStringLiteral("\r\n\r\nRemplacer ces valeurs par celles du fichier ?");
            boutons = {ButtonInfo(mbNo, QStringLiteral("Garder celles du poste central")),
                       ButtonInfo(mbYes, QStringLiteral("Remplacer par celles du fichier"))};
        }
        boutons.first().isDefault = true;
        return dialogService().messageDlg(question, mtConfirmation, boutons) == mrYes;
    }

    // ---- The other elements, as the file gives them

    // A row for another structure, or another championship where it names one, is not ours.
    bool ours(const TChildren &c, const QString &structureKey, const QString &championnatKey) const
    {
        if (c.value(structureKey) != FStructure)
            return false;
        return championnatKey.isEmpty() || c.value(championnatKey).isEmpty() ||
               toInt(c, championnatKey) == FChampionnat;
    }

    void write(TSqlBatch &batch, const TElement &e)
    {
        const auto &c = e.children;
        if (e.name == QLatin1String("COMPETITION")) {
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
    const eChampionnatSports FKind;
    TSatelliteControle FControle;
    const IReclassementTours *FReclassement; // none: the kind computes nothing from the marks
    bool FNamed = false;
    std::optional<TSatelliteResultatsImportXML::eLecture> FRefused;
    QString FRefusal;
    QSet<QString> FCreated;                     // students the file creates
    std::optional<QHash<QString, int>> FLinked; // the structure's students, read on first need
    QStringList FResultsStudents;               // results' students neither linked nor created yet
    // what the file brings
    QVector<TElement> FElements;                    // but the results, in its order
    QHash<QString, TSatelliteResultatLu> FFichier;  // its results by key, the computed ones left out
    QStringList FOrdre;                             // their keys in the file's order
    QVector<TSatelliteResultatLu> FHorsChampionnat; // of no competition of the championship
    QString FExportId, FExportDate;
    // the merge
    bool FExportLu = false;
    std::optional<TExportSatellite> FExport;       // what this post handed over, when it knows the export
    std::optional<TBaseFusion> FBase;              // what the imports of it settled; none: every difference asked
    QString FExportTexte;                          // which export the file is merged against, or why none
    QString FInconnu;                              // why the file is merged against none
    std::future<QHash<QString, QString>> FLecteur; // this post's values, read while the file is read
    QHash<QString, QString> FCentral;              // this post's values, read before the question
    QHash<int, bool> FZeroAucun;                   // by code: whether 0 is no value
    QHash<QString, QString> FCalcules;             // this post's values the grids compute, out of the merge
    QVector<TPrise> FPrises;
    QVector<TDivergence> FDivergences;  // in the file's order, then the values it no longer holds
    QHash<QString, TReponse> FReponses; // by key, what the organiser answered
    int FQuestions = 0;
    TSatelliteImportBilan FBilan;
    QSet<QString> FElevesVus; // students created on a post, as the file brings them
};

} // namespace

TSatelliteResultatsImportXML::eLecture TSatelliteResultatsImportXML::importFile(const QString &fileName, QString *error,
                                                                                TSatelliteImportBilan *bilan)
{
    try {
        TImport import(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant);
        QString root;
        import.lisValeursCentralesPendantLaLecture();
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
        // a value this post writes while the question is open is its own change: the merge is made again
        constexpr int kEssais = 5;
        for (int essai = 1;; ++essai) {
            import.compare();
            import.resoudre();
            if (import.ecrire())
                break;
            if (essai == kEssais)
                throw EImport(QStringLiteral("Les résultats de ce championnat changent sans cesse sur ce poste pendant "
                                             "l'import : aucune donnée de ce fichier n'a été importée. Réessayez "
                                             "quand la saisie s'est arrêtée."));
        }
        if (bilan)
            *bilan = import.bilan();
        return sl_Importe;
    } catch (const EImport &e) {
        *error = e.message;
    } catch (const std::exception &e) {
        // the transaction is rolled back whole: nothing of the file is written
        *error = resultatsConcurrentsMessage(e, QStringLiteral("aucune donnée de ce fichier n'a été importée"));
        if (error->isEmpty())
            *error = sqlErrorText(e);
    }
    return sl_Erreur;
}

QString TSatelliteResultatsImportXML::bilanMessage(const TSatelliteImportBilan &bilan)
{
    const auto s = [](int n) { return n > 1 ? QStringLiteral("s") : QString(); };
    QString m = QStringLiteral("Import des données du poste satellite terminé :");
    if (!bilan.fusion.isEmpty())
        m += QStringLiteral("\r\n - ") + bilan.fusion;
    m += QStringLiteral("\r\n - ") + getTextTools_Nombre(bilan.resultats, QStringLiteral("résultat")) +
         QStringLiteral(" pris du poste satellite");
    if (bilan.conflitsPris > 0)
        m += QStringLiteral(" (dont ") + getTextTools_Nombre(bilan.conflitsPris, QStringLiteral("valeur")) +
             QStringLiteral(" du fichier prise%1 plutôt que celle%1 du poste central)").arg(s(bilan.conflitsPris));
    if (bilan.effacees > 0)
        m += QStringLiteral("\r\n - ") + getTextTools_Nombre(bilan.effacees, QStringLiteral("valeur")) +
             QStringLiteral(" effacée%1 comme sur le poste satellite").arg(s(bilan.effacees));
    if (bilan.correctionsGardees > 0)
        m += QStringLiteral("\r\n - ") + getTextTools_Nombre(bilan.correctionsGardees, QStringLiteral("correction")) +
             QStringLiteral(" du poste central gardée%1 (valeur%1 inchangée%1 sur le poste satellite)")
                 .arg(s(bilan.correctionsGardees));
    if (bilan.conflitsGardes > 0)
        m += QStringLiteral("\r\n - ") + getTextTools_Nombre(bilan.conflitsGardes, QStringLiteral("valeur")) +
             QStringLiteral(" du poste central gardée%1 plutôt que celle%1 du fichier").arg(s(bilan.conflitsGardes));
    if (bilan.classement)
        m += QStringLiteral("\r\n - ") + getTextTools_Nombre(bilan.toursClasses, QStringLiteral("tour")) +
             QStringLiteral(" classé%1 à nouveau d'après les performances et les états fusionnés")
                 .arg(s(bilan.toursClasses));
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

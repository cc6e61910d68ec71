// Result layers, layer types and layer lists with their files.
#include "feview/felayer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <istream>
#include <ostream>
#include <string>

#include "geometry/geostream.h"
#include "objlib/strhelp.h"
#include "platform/ui_runtime/files.h"
#include "feview/qxberr.h"

namespace {
[[maybe_unused]] ToolErrInit toolErrUse;
[[maybe_unused]] ViewerErrInit viewerErrUse;

char* copyOrNull(const char* s) { return dupStrOrNull(s); }

// The absolute form of a path, at most limit characters; false otherwise.
bool absolutePath(const std::string& path, int limit, std::string* out)
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(KWXNativePath(path.c_str()), ec);
    if (ec)
        return false;
    *out = p.string();
    return int(out->size()) <= limit;
}

// Directory part of a pattern: up to the last separator, else the first colon.
std::string directoryOf(const std::string& pattern)
{
    size_t slash = pattern.find_last_of("/\\");
    if (slash != std::string::npos)
        return pattern.substr(0, slash + 1);
    size_t colon = pattern.find(':');
    return colon != std::string::npos ? pattern.substr(0, colon + 1) : std::string();
}

int compareLayers(const void* a, const void* b)
{
    const auto* la = *static_cast<Geometric* const*>(a);
    const auto* lb = *static_cast<Geometric* const*>(b);
    return la->number() < lb->number() ? -1 : la->number() > lb->number() ? 1 : 0;
}

// A word of at most size - 1 characters.
bool readWord(std::istream& in, char* buffer, int size)
{
    std::string word;
    in >> std::setw(size - 1) >> word;
    std::snprintf(buffer, size_t(size), "%s", word.c_str());
    return !in.fail();
}

// Adds a single-layer file to a type; the layer is kept when it has data.
void addLayerFile(FEViewLayerType* type, const std::string& path, std::streambuf* cache)
{
    auto* layer = new FEViewLayer(type, path.c_str(), 0, cache);
    if (!layer->hasData() || !type->adopt(layer))
        delete layer;
}
} // namespace

// ---- FEViewLayer --------------------------------------------------------------------

FEVIEW_DEFINE_PERSISTENT(FEViewLayer, FEViewPart, 561)

FEViewLayer::FEViewLayer(const char* p, const char* headerWord, int64_t start, std::streambuf* c)
    : path(copyOrNull(p)), cache(c)
{
    readHead(headerWord, start);
}

FEViewLayer::FEViewLayer(FEViewLayerType* owner, const char* p, int64_t start, std::streambuf* c)
    : path(copyOrNull(p)), cache(c)
{
    setOwner(owner);
    const char* word = nullptr;
    if (owner && owner->owner())
        if (auto* list = owner->owner()->tryCastTo<FEViewLayerList>())
            word = list->headerWord ? list->headerWord : "";
    readHead(word, start);
}

FEViewLayer::FEViewLayer(const FEViewLayer& other)
    : FEViewPart(other), path(copyOrNull(other.path)), dataPosition(other.dataPosition), cache(other.cache),
      cachePosition(other.cachePosition), fileVersion(other.fileVersion)
{
}

FEViewLayer::~FEViewLayer() { freeStrOrNull(path); }

void FEViewLayer::readHead(const char* headerWord, int64_t start)
{
    FEViewObjectDesc::number = -1;
    setName(nullptr);
    dataPosition = cachePosition = -1;
    fileVersion = 0;
    if (!path || !fileExists(path))
        return;
    std::ifstream in(KWXNativePath(path), std::ios::binary);
    if (!in)
        return;
    if (start > 0)
        in.seekg(start);
    char word[100] = {};
    int version = 0;
    readWord(in, word, sizeof word);
    in >> version;
    if (in.fail()) {
        reportReadError(1);
        return;
    }
    fileVersion = version;
    const FEViewLayerList* list = nullptr;
    if (Geometric* t = owner())
        if (Geometric* l = t->owner())
            list = l->tryCastTo<FEViewLayerList>();
    bool ok = !headerWord || std::strcmp(word, headerWord) == 0;
    if (ok && list)
        ok = unsigned(version) >= unsigned(list->minVersion) && unsigned(version) <= unsigned(list->maxVersion);
    if (!ok) {
        reportVersionError(1);
        return;
    }
    int32_t n = 0;
    char text[100];
    if (!readLenientNumber(in, &n) || !readQuotedString(in, text, sizeof text)) {
        reportReadError(1);
        return;
    }
    FEViewObjectDesc::number = n;
    setName(text);
    dataPosition = int64_t(in.tellg());
}

const char* FEViewLayer::label() const
{
    static char buffer[50];
    const FEViewLayerType* type = owner() ? owner()->tryCastTo<FEViewLayerType>() : nullptr;
    if (!type) {
        std::snprintf(buffer, sizeof buffer, "?????");
        return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%.49s", type->nameText());
    size_t used = std::strlen(buffer);
    if (FEViewObjectDesc::number >= 1 && used + 2 < sizeof buffer) {
        char number[16];
        numberDisplayName(FEViewObjectDesc::number, number, sizeof number);
        std::snprintf(buffer + used, sizeof buffer - used, " %s", number);
    }
    return buffer;
}

void FEViewLayer::reportOpenError(int severity) const { toolError(QXBERR_OPEN, severity, label()); }
void FEViewLayer::reportReadError(int severity) const { toolError(QXBERR_READ, severity, label()); }
void FEViewLayer::reportCacheError(int severity) const { toolError(QXBERR_TEMPFILE, severity); }

void FEViewLayer::reportVersionError(int severity) const
{
    double version = 0;
    if (Geometric* t = owner())
        if (Geometric* l = t->owner())
            if (auto* list = l->tryCastTo<FEViewLayerList>())
                version = list->maxVersion * 0.01;
    toolError(QXBERR_VERSION, severity, label(), version);
}

bool FEViewLayer::openData(std::ifstream& in, int mode)
{
    if (!hasData() || !fileExists(path))
        return false;
    in.open(KWXNativePath(path), std::ios::binary);
    if (!in)
        return false;
    if (mode == 1) {
        char word[100];
        int version = 0;
        readWord(in, word, sizeof word);
        in >> version;
    } else {
        in.seekg(dataPosition);
    }
    return !in.fail();
}

bool FEViewLayer::loadFromCache(Geometric* scene)
{
    if (!cache || cachePosition == -1)
        return false;
    if (cache->pubseekpos(cachePosition, std::ios::in) != std::streampos(cachePosition))
        return false;
    FEViewLayerContext context{this, -1};
    if (auto* t = owner() ? owner()->tryCastTo<FEViewLayerType>() : nullptr)
        context.typeNumber = t->number();
    BinaryTransfer transfer;
    scene->readValuesBinary(*cache, &context);
    return binaryOk();
}

bool FEViewLayer::loadFromFile(Geometric* scene)
{
    if (!hasData())
        return false;
    if (!fileExists(path)) {
        reportOpenError(3);
        return false;
    }
    std::ifstream in(KWXNativePath(path), std::ios::binary);
    if (!in) {
        reportOpenError(3);
        return false;
    }
    in.seekg(dataPosition);
    FEViewLayerContext context{this, -1};
    if (auto* t = owner() ? owner()->tryCastTo<FEViewLayerType>() : nullptr)
        context.typeNumber = t->number();
    scene->readValuesText(in, &context);
    if (in.fail()) {
        reportReadError(1);
        return false;
    }
    return true;
}

bool FEViewLayer::loadValues(Geometric* scene)
{
    if (!scene)
        return false;
    if (cache && cachePosition != -1) {
        if (loadFromCache(scene))
            return true;
        reportCacheError(1);
    }
    return loadFromFile(scene);
}

bool FEViewLayer::saveToCache(Geometric* scene)
{
    if (!cache || cachePosition != -1 || !scene)
        return false;
    std::streampos end = cache->pubseekoff(0, std::ios::end, std::ios::out);
    if (end == std::streampos(-1)) {
        reportCacheError(1);
        return false;
    }
    cachePosition = int64_t(end);
    BinaryTransfer transfer;
    scene->writeValuesBinary(*cache);
    if (!binaryOk()) {
        reportCacheError(1);
        cachePosition = -1;
        return false;
    }
    return true;
}

void FEViewLayer::storeText(std::ostream& out) const { storePartText(out, *this); }
void FEViewLayer::storeBinary(std::streambuf& out) const { storePartBinary(out, *this); }
void FEViewLayer::readFromText(std::istream& in)
{
    freeStrOrNull(path);
    path = nullptr;
    cache = nullptr;
    fileVersion = 0;
    dataPosition = cachePosition = 0;
    readPartText(in, nullptr);
}
void FEViewLayer::readFromBinary(std::streambuf& in)
{
    freeStrOrNull(path);
    path = nullptr;
    cache = nullptr;
    fileVersion = 0;
    dataPosition = cachePosition = 0;
    readPartBinary(in);
}

// ---- FEViewLayerPart, FEViewLayerType ----------------------------------------------

OBJLIB_DEFINE_CLASS_RECORD(FEViewLayerPart, FEViewPart, "FEViewLayerPart", 568)
FEVIEW_DEFINE_PERSISTENT(FEViewLayerType, FEViewLayerPart, 562)

FEViewLayerType::FEViewLayerType(FEViewLayerList* owner, int n, const char* text)
{
    setOwner(owner);
    FEViewObjectDesc::number = n;
    setName(text);
}

FEViewLayerType::FEViewLayerType(FEViewLayerList* owner, int n, const char* text, const char* pattern,
                                 std::streambuf* c, bool multi)
    : FEViewLayerType(owner, n, text)
{
    filePattern = copyOrNull(pattern);
    if (!pattern)
        return;
    const std::string pat(pattern, strnlen(pattern, 199));
    const std::string dir = directoryOf(pat);
    DOSFindRecord found{};
    for (int r = DOSFindFirstFile(pat.c_str(), &found); r == 0; r = DOSFindNext(&found)) {
        std::string full;
        if (!absolutePath(dir + found.name, 199, &full))
            continue;
        if (multi)
            scanMultiLayerFile(this, full.c_str(), c, owner ? owner->headerWord : nullptr);
        else
            addLayerFile(this, full, c);
    }
    DOSFindClose(&found);
    sortChildren(compareLayers);
}

FEViewLayerType::FEViewLayerType(const FEViewLayerType& other)
    : FEViewLayerPart(other), filePattern(copyOrNull(other.filePattern))
{
}

FEViewLayerType::~FEViewLayerType() { freeStrOrNull(filePattern); }

void FEViewLayerType::setCache(std::streambuf* c)
{
    for (int i = 0; i < count(); ++i)
        if (auto* l = static_cast<FEViewLayer*>(child(i)->castToChecked(FEViewLayer::classDesc()))) {
            l->cache = c;
            l->cachePosition = -1;
        }
}

FEViewLayer* FEViewLayerType::firstLayerWithData()
{
    for (int i = 0; i < count(); ++i)
        if (auto* l = child(i)->tryCastTo<FEViewLayer>())
            if (l->hasData() && l->number() >= 0)
                return l;
    return nullptr;
}

int FEViewLayerType::layerCount()
{
    int n = 0;
    for (int i = 0; i < count(); ++i)
        if (auto* l = child(i)->tryCastTo<FEViewLayer>())
            n += l->hasData() && l->number() >= 0;
    return n;
}

void FEViewLayerType::storeText(std::ostream& out) const { storePartText(out, *this); }
void FEViewLayerType::storeBinary(std::streambuf& out) const { storePartBinary(out, *this); }
void FEViewLayerType::readFromText(std::istream& in)
{
    freeStrOrNull(filePattern);
    filePattern = nullptr;
    currentIndex = 0;
    readPartText(in, nullptr);
}
void FEViewLayerType::readFromBinary(std::streambuf& in)
{
    freeStrOrNull(filePattern);
    filePattern = nullptr;
    currentIndex = 0;
    readPartBinary(in);
}

// ---- FEViewLayerList ----------------------------------------------------------------

FEVIEW_DEFINE_PERSISTENT(FEViewLayerList, FEViewLayerPart, 563)

FEViewLayerList::FEViewLayerList() = default;

FEViewLayerList::FEViewLayerList(int n, const char* displayText, const char* text, const char* dir,
                                 const char* word, int32_t maxV, int32_t minV, std::streambuf* c,
                                 FEViewLayerHook hook)
    : cache(c), directory(copyOrNull(dir)), headerWord(copyOrNull(word)), display(copyOrNull(displayText)),
      maxVersion(maxV), minVersion(minV), changeHook(hook)
{
    FEViewObjectDesc::number = n;
    setName(text);
    if (changeHook)
        changeHook(nullptr, nullptr);
}

FEViewLayerList::FEViewLayerList(const FEViewLayerList& other)
    : FEViewLayerPart(other), cache(other.cache), directory(copyOrNull(other.directory)),
      headerWord(copyOrNull(other.headerWord)), display(copyOrNull(other.display)), maxVersion(other.maxVersion),
      minVersion(other.minVersion)
{
}

FEViewLayerList::~FEViewLayerList()
{
    if (changeHook)
        changeHook(currentLayer, nullptr);
    freeStrOrNull(directory);
    freeStrOrNull(headerWord);
    freeStrOrNull(display);
}

void FEViewLayerList::setCache(std::streambuf* c)
{
    for (int i = 0; i < count(); ++i)
        if (auto* p = static_cast<FEViewLayerPart*>(child(i)->castToChecked(FEViewLayerPart::classDesc())))
            p->setCache(c);
}

FEViewLayer* FEViewLayerList::firstLayerWithData()
{
    for (int i = 0; i < count(); ++i)
        if (auto* p = child(i)->tryCastTo<FEViewLayerPart>())
            if (FEViewLayer* l = p->firstLayerWithData())
                return l;
    return nullptr;
}

int FEViewLayerList::layerCount()
{
    int n = 0;
    for (int i = 0; i < count(); ++i)
        if (auto* p = child(i)->tryCastTo<FEViewLayerPart>())
            n += p->layerCount();
    return n;
}

FEViewLayerList* FEViewLayerList::addList(int n, const char* displayText, const char* text, const char* dir,
                                          FEViewLayerHook hook)
{
    auto* list = new FEViewLayerList(n, displayText, text, dir ? dir : directory, headerWord, maxVersion,
                                     minVersion, cache, hook ? hook : changeHook);
    if (!adopt(list)) {
        delete list;
        return nullptr;
    }
    return list;
}

FEViewLayerType* FEViewLayerList::addType(int n, const char* text, const char* pattern, bool multi)
{
    if (!pattern || !directory)
        return nullptr;
    const std::string full = std::string(directory) + pattern;
    auto* type = new FEViewLayerType(this, n, text, full.c_str(), cache, multi);
    if (!adopt(type)) {
        delete type;
        return nullptr;
    }
    return type;
}

FEViewLayer* FEViewLayerList::setCurrentLayer(FEViewLayer* layer)
{
    FEViewLayer* previous = currentLayer;
    if (layer == currentLayer)
        return previous;
    if (layer && layer->owner())
        if (auto* type = static_cast<FEViewLayerType*>(layer->owner()->castToChecked(FEViewLayerType::classDesc()))) {
            for (int i = 0; i < type->count(); ++i)
                if (type->child(i) == layer)
                    type->currentIndex = i;
            for (Geometric* o = type->owner(); o; o = o->owner()) {
                auto* list = o->tryCastTo<FEViewLayerList>();
                if (!list)
                    break;
                list->currentLayer = layer;
            }
        }
    currentLayer = layer;
    if (changeHook)
        currentLayer = changeHook(previous, layer);
    return previous;
}

bool FEViewLayerList::loadDefinitions(const char* pattern)
{
    if (!pattern || !directory)
        return false;
    const std::string pat = (std::string(directory) + pattern).substr(0, 260);
    const std::string dir = directoryOf(pat);
    DOSFindRecord found{};
    for (int r = DOSFindFirstFile(pat.c_str(), &found); r == 0; r = DOSFindNext(&found)) {
        std::string full;
        if (!absolutePath(dir + found.name, 260, &full) || !fileExists(full.c_str()))
            continue;
        std::ifstream in(KWXNativePath(full.c_str()), std::ios::binary);
        if (!in)
            continue;
        char word[100];
        int version = 0;
        readWord(in, word, sizeof word);
        in >> version;
        if (in.good())
            readLayerDefinitionEntries(in, this, directory, cache, headerWord);
    }
    DOSFindClose(&found);
    return true;
}

// A layer list's text body: number and name as a part, directory and header
// word quoted, the versions and the type count; nothing in binary.
void FEViewLayerList::storeText(std::ostream& out) const
{
    FEViewPartDesc::storeDescText(out);
    writeQuotedString(out, directory);
    out << '\n';
    writeQuotedString(out, headerWord);
    out << '\n' << maxVersion << ' ' << minVersion << ' ' << 0 << '\n';
}

void FEViewLayerList::storeBinary(std::streambuf&) const {}

void FEViewLayerList::readFromText(std::istream& in)
{
    deleteAll();
    freeStrOrNull(directory);
    freeStrOrNull(headerWord);
    directory = headerWord = nullptr;
    FEViewPartDesc::readDescText(in);
    char text[200];
    if (readQuotedString(in, text, sizeof text))
        directory = dupStrOrNull(text);
    if (readQuotedString(in, text, sizeof text))
        headerWord = dupStrOrNull(text);
    int types = 0;
    in >> maxVersion >> minVersion >> types;
    if (in.fail() || types < 0 || types > 100000)
        return;
    for (int i = 0; i < types; ++i) {
        int32_t n = 0;
        char typeName[100], pattern[200];
        if (!readLenientNumber(in, &n) || !readQuotedString(in, typeName, sizeof typeName)
            || !readQuotedString(in, pattern, sizeof pattern))
            return;
        if (directory)
            addType(n, typeName, pattern, false);
    }
}

void FEViewLayerList::readFromBinary(std::streambuf&) {}

// ---- files --------------------------------------------------------------------------

void scanMultiLayerFile(FEViewLayerType* type, const char* path, std::streambuf* cache, const char* headerWord)
{
    if (!type || !path || !fileExists(path))
        return;
    std::ifstream in(KWXNativePath(path), std::ios::binary);
    if (!in)
        return;
    const std::string word = headerWord ? headerWord : "";
    bool lineStart = true;
    for (;;) {
        const std::streamoff start = in.tellg();
        char chunk[100];
        int n = 0;
        for (int c = in.peek(); n < 99 && c != EOF && c != '\n'; c = in.peek())
            chunk[n++] = char(in.get());
        chunk[n] = 0;
        if (n == 0)
            return;
        if (lineStart && !word.empty() && std::strncmp(chunk, word.c_str(), word.size()) == 0) {
            const std::streamoff after = in.tellg();
            in.close();
            auto* layer = new FEViewLayer(type, path, start, cache);
            if (!layer->hasData() || !type->adopt(layer)) {
                delete layer;
                return;
            }
            in.open(KWXNativePath(path), std::ios::binary);
            in.seekg(after);
            if (!in)
                return;
        }
        const int c = in.peek();
        lineStart = c == '\n';
        if (c == '\n')
            in.get();
    }
}

void readLayerDefinitionEntries(std::istream& in, FEViewLayerList* list, const char* directory,
                                std::streambuf* cache, const char* headerWord)
{
    const std::string dir = directory ? directory : "";
    for (;;) {
        int kind = 0, n = 0;
        char first[200];
        in >> kind;
        if (in.fail() || kind < 0)
            return;
        in >> n;
        if (in.fail() || !readQuotedString(in, first, sizeof first))
            return;
        if (kind == 0) {
            char second[200];
            if (!readQuotedString(in, second, sizeof second))
                return;
            FEViewLayerList* sub = list->addList(n, first, second, nullptr, nullptr);
            if (!sub)
                return;
            readLayerDefinitionEntries(in, sub, directory, cache, headerWord);
            continue;
        }
        auto* type = new FEViewLayerType(list, n, first);
        if (!list->adopt(type)) {
            delete type;
            type = nullptr;
        }
        for (;;) {
            int multi = 0;
            in >> multi;
            if (in.fail() || multi < 0)
                break;
            char file[200];
            if (!readQuotedString(in, file, sizeof file))
                continue;
            std::string full;
            if (!type || dir.size() + std::strlen(file) > 199 || !absolutePath(dir + file, 199, &full))
                continue;
            if (multi)
                scanMultiLayerFile(type, full.c_str(), cache, headerWord);
            else
                addLayerFile(type, full, cache);
        }
        if (in.fail())
            return;
    }
}

// ---- labels ---------------------------------------------------------------------------

int FEViewPart::layerListPath(const Geometric* object, char* buffer, int length, int flags)
{
    if (!buffer || length <= 0)
        return 0;
    buffer[0] = 0;
    if (!object)
        return 0;
    std::string path;
    for (const Geometric* o = object; o; o = o->owner()) {
        const auto* list = const_cast<Geometric*>(o)->tryCastTo<FEViewLayerList>();
        if (!list || !list->display || !*list->display)
            continue;
        std::string item = list->display;
        if ((flags & 1) && list->nameText() && *list->nameText())
            item += std::string(" [") + list->nameText() + "]";
        path = path.empty() ? item : item + ": " + path;
    }
    std::snprintf(buffer, size_t(length), "%s", path.c_str());
    return int(std::strlen(buffer));
}

int FEViewPart::resultSetLabel(const FEViewLayer* layer, char* buffer, int length, int flags)
{
    if (buffer && length > 0)
        buffer[0] = 0;
    if (!buffer || !layer || length <= 0)
        return 0;
    int used = layer->owner() ? layerListPath(layer->owner(), buffer, length, flags) : 0;
    const int n = layer->number();
    if (n <= 0)
        return used;
    const char* sep = used > 0 ? ": " : "";
    const FEViewLayerType* type = nullptr;
    if (layer->owner())
        type = static_cast<FEViewLayerType*>(layer->owner()->castToChecked(FEViewLayerType::classDesc()));
    if (type && type->nameText())
        std::snprintf(buffer + used, size_t(length - used), "%s%s %d", sep, type->nameText(), n);
    else
        std::snprintf(buffer + used, size_t(length - used), "%sErgebnissatz %d", sep, n);
    return int(std::strlen(buffer));
}

// Result layers of an FE view scene: a layer is one set of results in a
// result file (or a shared cache); layers of one kind form a layer type,
// and types and further lists form a tree of layer lists.  Loading a layer
// makes the scene's elements read their values from the layer's data.
//
// Layer file head: a header word, a version, the layer number (plain or
// quoted) and the quoted name; the layer's data begins right after it.  A
// multi-layer file holds one such head at the start of a line per layer.
// A layer definition file lists the types and sub-lists of a result
// directory with the files of each type.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <streambuf>

#include "feview/fepart.h"

class Geometric;
class FEViewLayerType;
class FEViewLayerList;

struct FEViewLayerContext {
    class FEViewLayer* layer;
    int typeNumber; // -1 when the layer has no type
};

class FEViewLayer : public FEViewPart {
    FEVIEW_PERSISTENT(FEViewLayer)
public:
    FEViewLayer() = default;
    // A layer without owner; the header word is checked when given.
    FEViewLayer(const char* path, const char* headerWord, int64_t start, std::streambuf* cache);
    // A layer of the type; the type's list checks header word and versions.
    FEViewLayer(FEViewLayerType* owner, const char* path, int64_t start, std::streambuf* cache);
    FEViewLayer(const FEViewLayer& other);
    ~FEViewLayer() override;

    bool hasData() const { return path && dataPosition != -1; }
    bool loadValues(Geometric* scene);
    bool loadFromFile(Geometric* scene);
    bool loadFromCache(Geometric* scene);
    bool saveToCache(Geometric* scene);
    bool openData(std::ifstream& in, int mode);
    // The layer's name for messages (a buffer shared by all layers).
    const char* label() const;

    void reportOpenError(int severity) const;
    void reportReadError(int severity) const;
    void reportVersionError(int severity) const;
    void reportCacheError(int severity) const;

    char* path = nullptr;
    int64_t dataPosition = -1;
    std::streambuf* cache = nullptr; // not owned
    int64_t cachePosition = -1;
    int32_t fileVersion = 0;

private:
    void readHead(const char* headerWord, int64_t start);
};

class FEViewLayerPart : public FEViewPart {
    OBJLIB_CLASS_RECORD()
public:
    FEViewLayerPart() = default;
    FEViewLayerPart(const FEViewLayerPart& other) : FEViewPart(other) {}

    virtual void setCache(std::streambuf* cache) = 0;
    virtual FEViewLayer* firstLayerWithData() = 0;
    virtual int layerCount() = 0;

    int32_t currentIndex = 0;
};

class FEViewLayerType : public FEViewLayerPart {
    FEVIEW_PERSISTENT(FEViewLayerType)
public:
    FEViewLayerType() = default;
    FEViewLayerType(FEViewLayerList* owner, int number, const char* name);
    // A type whose layers are the files matching the pattern.
    FEViewLayerType(FEViewLayerList* owner, int number, const char* name, const char* pattern,
                    std::streambuf* cache, bool multi);
    FEViewLayerType(const FEViewLayerType& other);
    ~FEViewLayerType() override;

    void setCache(std::streambuf* cache) override;
    FEViewLayer* firstLayerWithData() override;
    int layerCount() override;

    char* filePattern = nullptr;
};

using FEViewLayerHook = FEViewLayer* (*)(FEViewLayer* previous, FEViewLayer* next);

class FEViewLayerList : public FEViewLayerPart {
    FEVIEW_PERSISTENT(FEViewLayerList)
public:
    FEViewLayerList();
    FEViewLayerList(int number, const char* displayText, const char* name, const char* directory,
                    const char* headerWord, int32_t maxVersion, int32_t minVersion, std::streambuf* cache,
                    FEViewLayerHook hook);
    FEViewLayerList(const FEViewLayerList& other);
    ~FEViewLayerList() override;

    const char* displayText() const override { return display; }
    char* getDisplayName(char* buffer, int length) const override
    {
        return Geometric::getDisplayName(buffer, length);
    }
    void setCache(std::streambuf* cache) override;
    FEViewLayer* firstLayerWithData() override;
    int layerCount() override;

    FEViewLayerList* addList(int number, const char* displayText, const char* name, const char* directory,
                             FEViewLayerHook hook);
    FEViewLayerType* addType(int number, const char* name, const char* pattern, bool multi);
    FEViewLayer* setCurrentLayer(FEViewLayer* layer);
    bool loadDefinitions(const char* pattern);

    std::streambuf* cache = nullptr;
    char* directory = nullptr;
    char* headerWord = nullptr;
    char* display = nullptr;
    int32_t maxVersion = 0;
    int32_t minVersion = 0;
    FEViewLayer* currentLayer = nullptr;
    FEViewLayerHook changeHook = nullptr;
};

GEOMETRY_DECLARE_READERS(FEViewLayer)
GEOMETRY_DECLARE_READERS(FEViewLayerType)
GEOMETRY_DECLARE_READERS(FEViewLayerList)

// Adds one layer per layer head of a multi-layer file.
void scanMultiLayerFile(FEViewLayerType* type, const char* path, std::streambuf* cache, const char* headerWord);
// The entries of a definition file into the list (recursive for sub-lists).
void readLayerDefinitionEntries(std::istream& in, FEViewLayerList* list, const char* directory,
                                std::streambuf* cache, const char* headerWord);


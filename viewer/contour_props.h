// contour_props.h - contour surfaces: a palette, and the levels that divide
// the value range of the current result on a view part into coloured bands.
#pragma once

#include <cstdint>

class Geometric;
struct ViewSelectionList;

struct PaletteProps {
    // A null colour table is a programming error (fatal report).
    PaletteProps(int colourCount, const int* colours, int subdivisions);

    const int* colours;
    int32_t colourCount;
    int32_t subdivisions; // intermediate shades between two colours
};

// The user's part of a contour (96 bytes, also its key-file record).
struct ContourSettings {
    float reference = 0;
    float step = 1;
    float levels[20] = {};
    uint32_t flags = 0x4;
    int32_t position = 0;
};
static_assert(sizeof(ContourSettings) == 96, "the record is stored raw");
int Contour_Settings_Size();

enum : uint32_t {
    CONTOUR_ONE_MORE = 0x1,
    CONTOUR_FIXED_REFERENCE = 0x2,
    CONTOUR_CLIP_PEAKS = 0x4,
    CONTOUR_STALE_RANGE = 0x8,
    CONTOUR_EXPLICIT = 0x10,
    CONTOUR_REGENERATE = 0x20,
    CONTOUR_ROUND = 0x40,
    CONTOUR_USER_FLAGS = 0x56,
};

constexpr int CONTOUR_MAX_LEVELS = 20;

class ContourProps {
public:
    ContourProps(const char* title, const PaletteProps* palette, int scaleKind, unsigned flags, int formatKind);
    ContourProps(const ContourProps& other);
    ContourProps& operator=(const ContourProps& other);
    ~ContourProps();

    void setTitle(const char* text);
    int getSettings(ContourSettings* record) const;
    int setSettings(const ContourSettings* record);
    void update(Geometric* part, ViewSelectionList* list);
    void update(Geometric* part);
    void update(ViewSelectionList* list);
    void refresh(bool force);
    void computeLevels();
    // Hands the levels and the palette to the runtime's colour scale.
    void installColourScale() const;
    // A new change stamp.
    void touch();

    // Levels for the palette: (colours - 1) x (subdivisions + 1), one more
    // under flag 0x1, never more than the level list holds.
    static uint32_t levelCountFor(const PaletteProps& palette, unsigned flags);

    char* title = nullptr;
    const char* unitText = nullptr;
    const PaletteProps* palette;
    float valueMin = 0, valueMax = 0;
    float clipMin = 0, clipMax = 0;
    float total = 0;
    float mean = 0;
    float reference = 0;
    float firstLevel = 0;
    float step = 1;
    float levels[CONTOUR_MAX_LEVELS] = {};
    uint32_t levelCount = 0;
    int32_t scaleKind;
    uint32_t flags;
    int32_t position = 0;
    int32_t stamp = 0;
    int32_t formatKind;
    int32_t digits = 3;
    char labelFormat[30] = "% .3G";
    Geometric* valuePart = nullptr;
    ViewSelectionList* resultList = nullptr;

private:
    void computeRange();
    void rebind();
};

// The program's contour palette: 30 colours from red over pale red and pale
// blue to blue (packed 0xRRGGBB), no intermediate shades.  Its 29 levels are
// more than a contour holds; a contour on it has 20.
const PaletteProps* Default_Contour_Palette();

// -1, 0 or 1 for a below, equal to or above b; the order of explicit levels.
int Compare_Floats(const void* a, const void* b);

// The contour sheet "Konturflächen": how a contour divides its range into
// levels (even or one by one, around an automatic or a fixed reference,
// rounded, with or without the peaks), the distance of the levels, and the
// store and load of named settings in the desk key file (key 1001).
#include <cstring>

#include "platform/ui_runtime/colourscale.h"
#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/keyfile.h"
#include "platform/ui_runtime/kwxui.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/numformat_label.h"
#include "viewer/contour_kind_ops.h"
#include "viewer/contour_props.h"
#include "viewer/selection_list.h"
#include "viewer/sheet_controls.h"
#include "viewer/table_keyfile.h"

namespace {

constexpr int kContourKey = 1001;
constexpr int kPageRows = 8;   // level rows shown at a time
constexpr int kLevelCode = 30; // codes of the level fields: 30 + row

// The sheet's centre, the screen's middle on first use, moved with the sheet.
bool g_centreSet = false;
int g_cx = 0, g_cy = 0;

ContourSettings g_storeRecord;
ContourSettings g_loadRecord;

const char kTempName[] = "\n\r\t";
const char kWriteError[] = "Fehler\nbeim Schreiben\nder Kontureigenschaften\n";
const char kReadError[] = "Fehler\nbeim Lesen\nder Kontureigenschaften\n";

struct ContourSheet {
    ContourProps* c;
    int x0 = 0, y0 = 0, ox = 0, oy = 0;
    int even = 1, automatic = 1, round = 0, clip = 1, position = 0;
    double reference = 0, step = 1;
    double rows[CONTOUR_MAX_LEVELS] = {};
    int rowCount = 0, page = 0;
    int evenBox = 0, autoBox = 0, roundBox = 0, clipBox = 0, refField = 0, stepField = 0, list = 0;
    int upButton = 0, downButton = 0;
    int rowFields[CONTOUR_MAX_LEVELS] = {};

    void load()
    {
        even = (c->flags & CONTOUR_EXPLICIT) ? 0 : 1;
        automatic = (c->flags & CONTOUR_FIXED_REFERENCE) ? 0 : 1;
        round = (c->flags & CONTOUR_ROUND) ? 1 : 0;
        clip = (c->flags & CONTOUR_CLIP_PEAKS) ? 1 : 0;
        position = c->position < 0 || c->position > 2 ? 0 : c->position;
        reference = c->reference;
        step = c->step;
        loadRows();
    }
    void loadRows()
    {
        rowCount = int(c->levelCount);
        for (int i = 0; i < CONTOUR_MAX_LEVELS; ++i)
            rows[i] = i < rowCount ? double(c->levels[i]) : 0.0;
    }
    // Levels from the table; levels past its rows take the last row's value.
    void takeRows()
    {
        const int n = int(c->levelCount);
        for (int i = 0; i < n && rowCount > 0; ++i)
            c->levels[i] = float(rows[i < rowCount ? i : rowCount - 1]);
    }
    static int on(bool b) { return b ? 1 : -1; }
    void activities()
    {
        Change_Activity_PS(autoBox, on(even));
        Change_Activity_PS(roundBox, on(even && automatic));
        Change_Activity_PS(clipBox, on(even && automatic));
        Change_Activity_PS(refField, on(even));
        Change_Activity_PS(stepField, on(even));
        Change_Activity_PS(list, on(even));
        const int pages = (rowCount + kPageRows - 1) / kPageRows;
        if (page >= pages)
            page = pages > 0 ? pages - 1 : 0;
        for (int i = 0; i < rowCount; ++i)
            Change_Activity_PS(rowFields[i], i / kPageRows != page ? 0 : on(!even));
        Change_Activity_PS(upButton, pages > 1 ? on(page > 0) : 0);
        Change_Activity_PS(downButton, pages > 1 ? on(page + 1 < pages) : 0);
    }
    void drawRange()
    {
        char text[64];
        std::strncpy(text, formatNumberFormat(c->labelFormat, c->valueMin, 0), sizeof text - 1);
        text[sizeof text - 1] = 0;
        Draw_Text_Box(ox + 51, oy + 74, ox + 120, oy + 91, text, 209, 0xD1, 1, INFO_FG_CI, INFO_BG_CI);
        std::strncpy(text, formatNumberFormat(c->labelFormat, c->valueMax, 0), sizeof text - 1);
        Draw_Text_Box(ox + 166, oy + 74, ox + 235, oy + 91, text, 209, 0xD1, 1, INFO_FG_CI, INFO_BG_CI);
    }
    void drawRowNumbers()
    {
        Draw_Funny_Area_to_PS(4, ox + 130, oy + 122, ox + 150, oy + 122 + kPageRows * 19, 0);
        for (int r = 0; r < kPageRows; ++r) {
            const int i = page * kPageRows + r;
            if (i >= rowCount)
                break;
            char number[16];
            std::snprintf(number, sizeof number, "%2d", i + 1);
            Draw_Funny_Text_to_PS(ox + 132, oy + 139 + r * 19, number, 0, 0);
        }
    }
    void define()
    {
        if (!g_centreSet) {
            g_cx = NPIXEL_X / 2, g_cy = NPIXEL_Y / 2;
            g_centreSet = true;
        }
        x0 = g_cx - 128, y0 = g_cy - 178;
        int x1 = g_cx + 127, y1 = g_cy + 177;
        Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
        ox = x0, oy = y0 - 28;
        load();
        const int buffer = pxBuff(-1);
        Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Konturfl\x84" "chen", 20 + CONTOUR_MAX_LEVELS, 1);
        evenBox = Add_Labelled_Check_Box(ox + 18, oy + 125, 1, 16, &even, "\x84quidistant");
        autoBox = Add_Labelled_Check_Box(ox + 18, oy + 144, 1, 15, &automatic, "automatisch");
        roundBox = Add_Labelled_Check_Box(ox + 18, oy + 163, 1, 7, &round, "runden");
        refField = Add_Float_to_PS(ox + 19, oy + 230, 9, "%9.3f", 1, 8, &reference);
        list = Add_Stringlist_to_PS(ox + 19, oy + 257, 1, 9, 7, 3, 3, &position);
        Fill_Stringlist_of_PS(list, "unten");
        Fill_Stringlist_of_PS(list, "zentr.");
        Fill_Stringlist_of_PS(list, "oben");
        for (int i = 0; i < rowCount; ++i)
            rowFields[i] = Add_Float_to_PS(ox + 159, oy + 127 + (i % kPageRows) * 19, 8, "%8.2f", 1,
                                           kLevelCode + i, &rows[i]);
        upButton = Add_Single_Button_to_PS(ox + 226, oy + 127, 1, 5, "<", nullptr, 0);
        downButton = Add_Single_Button_to_PS(ox + 226, oy + 127 + (kPageRows - 1) * 19, 1, 6, ">", nullptr, 0);
        stepField = Add_Float_to_PS(ox + 143, oy + 298, 9, "%9.3f", 1, 11, &step);
        clipBox = Add_Labelled_Check_Box(ox + 59, oy + 322, 1, 10, &clip, "Spitzen abschneiden");
        Add_Single_Button_to_PS(ox + 19, oy + 355, 1, 4, nullptr, SYMBOLIC_BREAK_RASTER, 0);
        const int copy = Add_Single_Button_to_PS(ox + 77, oy + 355, 1, 1, "Kopieren", nullptr, 0);
        Set_Comment_to_Button_PS(copy, "SPEICHERN / LADEN");
        Add_Help_to_PS(ox + 147, oy + 355, 1, 0, 0, "QXB:ContourSheet");
        Add_Single_Button_to_PS(ox + 211, oy + 355, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
        Set_Windows_Break_Button(4);
        activities();
        Activate_Prop_Sheet();
        Draw_Funny_Area_to_PS(3, ox + 9, oy + 66, ox + 247, oy + 96, 0);
        Draw_Funny_Text_to_PS(ox + 20, oy + 85, "Min:", 0, 0);
        Draw_Funny_Text_to_PS(ox + 135, oy + 85, "Max:", 0, 0);
        Draw_Funny_Area_to_PS(3, ox + 9, oy + 101, ox + 117, oy + 201, 0);
        Draw_Funny_Text_to_PS(ox + 20, oy + 118, "Teilung", 0, 0);
        Draw_Funny_Area_to_PS(3, ox + 9, oy + 207, ox + 117, oy + 286, 0);
        Draw_Funny_Text_to_PS(ox + 20, oy + 223, "Bezugswert", 0, 0);
        Draw_Funny_Area_to_PS(3, ox + 124, oy + 101, ox + 247, oy + 286, 0);
        Draw_Funny_Text_to_PS(ox + 159, oy + 119, "Grenzen", 0, 0);
        Draw_Funny_Area_to_PS(3, ox + 9, oy + 291, ox + 247, oy + 344, 0);
        Draw_Funny_Text_to_PS(ox + 25, oy + 311, "Differenzwert", 0, 0);
        drawRange();
        drawRowNumbers();
        pxBuff(buffer);
        msStCu(ox + 27, oy + 363);
    }
    void close()
    {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        g_cx += dx, g_cy += dy;
        Undefine_Prop_Sheet();
    }
    // The levels again, and the fields that follow them.
    void recompute()
    {
        c->computeLevels();
        reference = c->reference;
        step = c->step;
        loadRows();
        activities();
        Change_Activity_PS(refField, 1);
        Change_Activity_PS(stepField, 1);
        drawRange();
    }
    void setFlag(uint32_t bit, bool set) { c->flags = set ? (c->flags | bit) : (c->flags & ~bit); }
};

// Stores the contour's settings under (1001, name); an old entry of that
// name is kept aside until the new one is complete.
void storeSettings(int keyfile, const char* name, ContourProps* contour)
{
    KWXKeyFileEntry entry;
    bool renamed = false;
    if (KWXKeyFileSearch(keyfile, kContourKey, name, &entry) == 0) {
        if (KWXKeyFileRename(keyfile, kContourKey, name, kTempName) != 0)
            return;
        renamed = true;
    }
    auto fail = [&]() {
        KWXKeyFileDelete(keyfile, kContourKey, name);
        if (renamed)
            KWXKeyFileRename(keyfile, kContourKey, kTempName, name);
        PrintMessage("%s", kWriteError);
    };
    if (KWXKeyFileNew(keyfile, kContourKey, name, &entry) != 0) {
        fail();
        return;
    }
    contour->getSettings(&g_storeRecord);
    if (KWXKeyFileWrite(&entry, &g_storeRecord, sizeof g_storeRecord) != int(sizeof g_storeRecord)) {
        fail();
        return;
    }
    KWXKeyFileDelete(keyfile, kContourKey, kTempName);
    KWXKeyFileFlush(keyfile);
    contour->setTitle(name);
}

// Loads (1001, name) into the contour: 1 when exactly one record was read.
int loadSettings(int keyfile, const char* name, ContourProps* contour)
{
    KWXKeyFileEntry entry;
    g_loadRecord = ContourSettings{};
    if (KWXKeyFileSearch(keyfile, kContourKey, name, &entry) != 0 ||
        KWXKeyFileRead(&entry, &g_loadRecord, sizeof g_loadRecord) != int(sizeof g_loadRecord)) {
        PrintMessage("%s", kReadError);
        return 0;
    }
    contour->setSettings(&g_loadRecord);
    contour->setTitle(name);
    return 1;
}

} // namespace

int Edit_Contour_Props(ContourProps* contour)
{
    if (!contour)
        return 0;
    contour->computeLevels();
    const ContourProps entry(*contour);
    const int32_t entryStamp = contour->stamp;
    ContourSheet s{contour};
    s.define();
    for (;;) {
        const double oldStep = s.step;
        const double oldReference = contour->reference, oldDistance = contour->step;
        const int code = Edit_Prop_Sheet();
        switch (code) {
        case 7:
            s.setFlag(CONTOUR_ROUND, s.round);
            s.recompute();
            break;
        case 8:
        case 11:
            if (!(s.step > 0)) {
                Show_Difference_Value_Error();
                s.step = oldStep;
                Change_Activity_PS(s.stepField, 1);
                break;
            }
            contour->reference = float(s.reference);
            contour->step = float(s.step);
            if (s.automatic && (contour->reference != oldReference || contour->step != oldDistance)) {
                s.setFlag(CONTOUR_FIXED_REFERENCE, true);
                s.automatic = 0;
                Change_Activity_PS(s.clipBox, -1);
                Change_Activity_PS(s.roundBox, -1);
            }
            s.recompute();
            break;
        case 9:
            contour->position = s.position;
            s.recompute();
            break;
        case 10:
            s.setFlag(CONTOUR_CLIP_PEAKS, s.clip);
            s.recompute();
            break;
        case 15:
            s.setFlag(CONTOUR_FIXED_REFERENCE, !s.automatic);
            Change_Activity_PS(s.clipBox, s.automatic ? 1 : -1);
            Change_Activity_PS(s.roundBox, s.automatic ? 1 : -1);
            s.recompute();
            break;
        case 16:
            s.setFlag(CONTOUR_EXPLICIT, !s.even);
            if (s.even) {
                // Even levels are laid again from the reference and step.
                s.setFlag(CONTOUR_REGENERATE, true);
                s.recompute();
            }
            s.activities();
            break;
        case 5:
        case 6:
            s.page += code == 6 ? 1 : -1;
            if (s.page < 0)
                s.page = 0;
            s.activities();
            s.drawRowNumbers();
            break;
        case 2:
            s.takeRows();
            s.close();
            contour->touch();
            return 1;
        case 4:
            s.close();
            *contour = entry;
            contour->stamp = entryStamp;
            return 0;
        case 1: {
            const int keyfile = Open_Desk_KeyFile();
            char name[32] = {};
            const char* program = CurOb_Programname();
            const int action = Edit_CopyAction_of_PS(keyfile, kContourKey, name, program ? program : "");
            if (action == 1) {
                s.takeRows();
                storeSettings(keyfile, name, contour);
            } else if (action == 2 && loadSettings(keyfile, name, contour)) {
                s.close();
                s.define();
            }
            break;
        }
        default:
            if (code < 0) {
                s.close();
                *contour = entry;
                contour->stamp = entryStamp;
                return 0;
            }
            break;
        }
    }
}

// numring.cpp - the number ring: module state of one caller's buffer.
#include "brellib/system/numring.h"

#include <cstring>

#include "platform/ui_runtime/numfmt.h"

namespace {

constexpr int kSlot = 20;

char *g_buffer = nullptr;
int g_slots = 0;
int g_next = 0;

}  // namespace

void Set_Number_Ring(char *buffer, int size) {
    g_buffer = buffer && size >= kSlot ? buffer : nullptr;
    g_slots = g_buffer ? size / kSlot : 0;
    g_next = 0;
}

const char *Format_Ring_Number(double value, int decimals) {
    if (g_slots <= 0) return "****";
    char *slot = g_buffer + kSlot * g_next;
    g_next = (g_next + 1) % g_slots;
    // The runtime's formatter may write one byte more than a slot holds:
    // format aside and take the text only when it fits.
    char text[64];
    if (!formatNumber(value, 818, kSlot, 4, decimals, text) || std::strlen(text) >= kSlot) {
        std::memcpy(slot, "****", 5);
        return slot;
    }
    std::memcpy(slot, text, std::strlen(text) + 1);
    return slot;
}

// numring.h - a ring of 20-byte text slots in a caller's buffer, for the
// numbers that the section editor and the info texts put into one line of
// text: every formatted number takes the next slot, and a text stays valid
// until its slot comes round again.
#pragma once

// The ring: buffer and its size in bytes (size / 20 slots; none when the
// buffer is null or smaller than one slot).  Setting it starts at slot 0.
void Set_Number_Ring(char *buffer, int size);
// value with the given decimals in the next slot; "****" without slots or
// when the text does not fit into a slot.
const char *Format_Ring_Number(double value, int decimals);

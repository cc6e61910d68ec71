// The selection page: the print or screen selection on a scrollable view
// area of a host sheet, as a column of tabs ("ALLES ANZEIGEN" and one per
// entry) over the check boxes of the chosen entry's items.  The check boxes
// edit copies that are taken over into the item states on every redraw, when
// the save/load sheet opens and when the page is removed; a backup lets the
// host cancel.  And the sheet "SPEICHERN / LADEN" that stores a selection
// under a name in a key file or loads one from there.
#pragma once

// mode 0 print, positive screen; the hosts pass y = 10 and margin = 10.
void Add_OutputSelection_to_PS(int area, int mode, int y, int margin, int* y_out);
void Redraw_OutputSelection_in_PS(int area, int* y_out);
// 1 when an event of the area changed something (the page is then redrawn).
int Edit_OutputSelection_in_PS(int area, int* y_out);
void Remove_OutputSelection_from_PS();
void Backup_OutputSelection();
void Restore_OutputSelection();
// 0 when the selection of the mode is not loaded.
int SaveLoad_OutputSelection(int mode);

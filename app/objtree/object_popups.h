// object_popups.h - the popups of the main window that act on model objects.
// Each takes the rectangle of the calling button (for the zoom) and the
// top-left corner of the popup.
#pragma once

// "SONSTIGES": its one button opens the dialog "Objekte bearbeiten".  Answers 1.
int Sonstiges_Popup(int bx0, int by0, int bx1, int by1, int x, int y);
// "AUSGEWÄHLTE OBJEKTE BEARBEITEN": edits, deselects or deletes what the
// selection holds, by kind.
void Edit_Selected_Objects(int bx0, int by0, int bx1, int by1, int x, int y);
// "ERZEUGEN": a new line load, point load or imperfection; 0 when one was
// made, else 1.
int Create_Object_Chooser(int bx0, int by0, int bx1, int by1, int x, int y);

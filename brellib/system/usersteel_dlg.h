// usersteel_dlg.h - the dialog "Benutzerdefinierte Stahlgüten": one slot of
// the user-defined steel grades at a time, edited in place.
#pragma once

// Edits the slots until every active one has a name and values > 0.
void Edit_User_Steel_Grades(void);

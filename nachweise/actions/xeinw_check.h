// xeinw_check.h - consistency checks of the action editor's model written
// into a view area, the classification texts of actions by display code,
// and the warning about the calling program's load-case limit.
#pragma once

inline constexpr int XEINW_FONT_WARNING = 0x11000;  // bold
inline constexpr int XEINW_FONT_MESSAGE = 4096;     // normal
inline constexpr int XEINW_FONT_HINT = 4098;        // small pale

int XEinw_Status_Colour();
int XEinw_Hint_Colour();

// Static buffer, overwritten by the next call; unchanged under display code 5.
const char* Get_Einwirkung_Classification_Text(int category, int action_type);
int Get_XEinw_Lastfall_Info(int id, int* number, char* name, int* type, int* group, int* action_number,
                            char* action_name, char* classification_text);

// Each writes its lines into the view area from *y on, advances *y and
// answers the number of problems found.
int Check_Object_Numbering(int area, int* y);
int Check_Einwirkungen_Without_Lastfaelle(int area, int* y);
int Check_Lastfall_Assignments(int area, int* y);
int Check_Alternative_Groups(int area, int* y);
int Check_Imperfektion_Lastkollektive(int area, int* y);
int Check_Lastfall_Limit(int area, int* y);
int Check_Belastungsstruktur(int area, int* y);
// Message box when the load cases exceed the limit; 1 when it was shown.
int Warn_Lastfall_Limit();

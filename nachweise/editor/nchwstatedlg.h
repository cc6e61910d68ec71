// nchwstatedlg.h - the sheet "Überpüfung des aktuellen Zustandes" that
// lists what is wrong or unusual in the check model.
#pragma once

void Check_State_Dialog();

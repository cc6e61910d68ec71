// nchwsetsheet.h - the sheet of the global check settings.
#pragma once

// Nothing happens while the editor feature flags are 0.
void Edit_Nachweis_Settings();

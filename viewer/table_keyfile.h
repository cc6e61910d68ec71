// Named table settings in key files: storing a table's settings under a
// user's name, and the desk key file of the user's data directory.
#pragma once

class TableProps;

// Key-file keys of the table settings, by the table's flags.
int Table_Settings_Key(unsigned flags);

// Stores the table's settings under (key, name); on success the table's
// title becomes the name.  A failed store keeps the entry that was there and
// shows the write error.  A null table does nothing.
void Store_Table_Settings(int keyfile, int key, const char* name, TableProps* table);

// Loads the settings stored under (key, name) into the table; 1 on success,
// 0 after showing the read error.
int Load_Table_Settings(int keyfile, int key, const char* name, TableProps* table);

// The key file named by the DRAM directory and the program name, opened on
// the first successful call and kept for the run; negative while DRAM is not
// set or the open fails.
int Open_Desk_KeyFile();

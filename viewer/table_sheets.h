// table_sheets.h - the property sheets of result tables: the line-table
// sheet "Linientabelleneigenschaften" for tables along beams and the
// area-table sheet "Tabelleneigenschaften" for all others, each with the
// copy action that stores settings under a name in the desk key file or
// loads them, and the edit operations of the two table kinds.
#pragma once

class TableProps;

// Runs the sheet of the table's kind on it: 1 when confirmed, 0 when
// cancelled (the table then holds its settings of the opening again).
int Edit_Table_Props(TableProps* table);

// The edit operations of table kinds 1 (area) and 2 (line): the sheet on a
// temporary table that takes the record; null when cancelled, else the
// record holding the edited settings (a new own record for the default).
void* Edit_Area_Table_Settings(void* record);
void* Edit_Line_Table_Settings(void* record);

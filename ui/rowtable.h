// rowtable.h - row tables: editable lists of fixed-size rows drawn into one
// view area.  For every row the caller's row routine adds the row's items;
// the table adds delete and duplicate buttons, a row number, an append
// button (a copy of the template row) and optional column buttons whose menu
// sorts the rows by a number column or fills a column with a sequence.  The
// table owns copies of the rows; of a row it knows only the number columns,
// doubles at a byte offset.
//
// Up to 55 tables (slots 0 to 54); every operation does nothing (0, -1 or
// null) for a slot outside the table or a free slot.
//
// Use: create the view area, Create_Row_Table, Set_Row_Table_Template,
// Set_Row_Table_Button for the buttons wanted, Append_Row_Table_Row per
// record; after activating the sheet Clear_View_Area, Draw_Row_Table,
// Show_View_Area.  In the sheet's loop, with the mouse over the table,
// Handle_Row_Table_Mouse and, when it answers nonzero, draw again.  Read the
// rows back with First_/Next_Row_Table_Row; finally Delete_Row_Tables_of_Area
// and Close_View_Area.
#pragma once

constexpr int ROW_TABLE_COUNT = 55;

// The caller's row routine: (mode, area, left x, row top y, row data); mode 1
// adds the row's items.
using Row_Table_Routine = int (*)(int mode, int area, int x, int y, void *row);

struct Row_Table_Row {
  void *data;  // owned copy of row_size bytes
  Row_Table_Row *previous, *next;
};

struct Row_Table_Column {
  char format[36];  // "%14.8f" when none is given
  int x, y;         // button position in content coordinates
  int stored;       // the caller's integer, not used by the table
  int offset;       // byte offset of the column's double in the row
  int sort_flag;    // bit 0 of the flags
  int fill_flag;    // bit 1 of the flags, kept as 2
  Row_Table_Column *next;
};

struct Row_Table_Button {
  int on, dx, dy;
};

struct Row_Table {
  int in_use;
  int area;
  int row_count;
  int row_size;
  int top_y, left_x, right_x;
  int row_height;
  int append_request;
  int max_rows;
  Row_Table_Button delete_button, duplicate_button, append_button, row_number;
  // Requests of the row buttons and the column buttons: the position (from 1)
  // of the row or column whose button was clicked, 0 for none.
  int delete_request, duplicate_request;
  Row_Table_Routine row_routine;
  Row_Table_Column *first_column, *last_column;
  int column_request;
  Row_Table_Row *row_template;
  Row_Table_Row *first_row, *last_row;
  Row_Table_Row *iter;
};

enum Row_Table_Button_Kind : int {
  ROW_TABLE_DELETE = 1,
  ROW_TABLE_DUPLICATE = 2,
  ROW_TABLE_APPEND = 3,
  ROW_TABLE_NUMBER = 4,
};

int Create_Row_Table(int area, int top_y, int left_x, int right_x, int row_height, int row_size,
                     Row_Table_Routine routine);
// The record of a used slot, null otherwise.
Row_Table *Get_Row_Table(int table);
void Set_Row_Table_Button(int table, int kind, int dx, int dy);
void Set_Row_Table_Template(int table, const void *row);
void Set_Row_Table_Max_Rows(int table, int maximum);
void Append_Row_Table_Row(int table, const void *row);
void Add_Row_Table_Column(int table, int x, int y, int stored, int flags, const char *format, int offset);
void Move_Row_Table(int table, int top_y, int left_x);
void Draw_Row_Table(int table);
// 0: the mouse was not over the table (or no button came); 1: something was
// edited or chosen, redraw; 2: a row was deleted, duplicated or appended.
int Handle_Row_Table_Mouse(int table);
void *First_Row_Table_Row(int table);
void *Next_Row_Table_Row(int table);
int Count_Row_Table_Rows(int table);
int Find_Row_Table_Row(int table, const void *row);
void Clear_Row_Table(int table);
void Delete_Row_Table(int table);
void Delete_Row_Tables_of_Area(int area);

// Actions of the column menu (on the table and column whose button was clicked).
void Sort_Row_Table_Column_Ascending(void *unused);
void Sort_Row_Table_Column_Descending(void *unused);
void Fill_Row_Table_Column(void *unused);
// The same on a given table and column (position from 1).  Filling: mode 1
// the whole column, mode 2 the rows first ... last (numbered from 1).
void Sort_Row_Table_Column(int table, int column, int descending);
void Fill_Row_Table_Column_Values(int table, int column, int mode, int first, int last, double start,
                                  double increment);

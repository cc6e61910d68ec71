// Property sheets of the UI runtime: a sheet is a framed screen rectangle
// with a list of items (buttons, logical and alternative buttons, number and
// text fields, string lists, escape areas, scrollable areas with sliders,
// mouse-layout areas, help buttons, connected texts) that the runtime draws
// and edits.  Items are bound to the caller's variables: editing writes the
// new value straight into them.  Edit_Prop_Sheet takes input events until an
// item ends the edit and answers that item's code.
//
// Handles: Define_Prop_Sheet answers a sheet handle (>= 1); every Add_ call
// answers an item handle (>= 1) or -1 when there is no sheet or no room.
// Item positions are screen coordinates.  Activity: 1 active, 0 hidden,
// -1 and -2 shown inactive.
//
// Sheets nest: a sheet defined while another one runs lies on top of it;
// Undefine_Prop_Sheet removes the top sheet and puts the screen under it back.
#pragma once

// Pictures of the runtime's standard buttons.  A raster names its picture;
// the button shows the name as its text unless the caller gives one.
struct PS_Raster {
  const char* name;
  int width, height;
};
extern const PS_Raster* const SYMBOLIC_OK_RASTER;
extern const PS_Raster* const SYMBOLIC_BREAK_RASTER;
extern const PS_Raster* const SYMBOLIC_REMOVE_RASTER;
extern const PS_Raster* const SYMBOLIC_HELP_RASTER;
extern const PS_Raster* const SYMBOLIC_YES_RASTER;
extern const PS_Raster* const SYMBOLIC_NO_RASTER;
extern const PS_Raster* const SYMBOLIC_MORE_RASTER;   // "...": opens a further choice
// Layouts of logical and alternative buttons.
constexpr int CHBOX_BUTTON_LAYOUT = 1;
constexpr int RADIO_BUTTON_LAYOUT = 2;
constexpr int YESNO_BUTTON_LAYOUT = 3;

int Init_Prop_Sheets();
int Exit_Prop_Sheets();

// Colours and looks (menus and sheets share the runtime's style record).
void Set_Menue_Colours(int face, int shadow, int sun, int line, int text, int button);
void Set_Menue_Shadow(int dx, int dy, int colour, int depth);
void Set_Menue_Spaces(int left, int top, int right, int bottom, int spacing);
void Set_Menue_Font(int font);
void Set_Prop_Sheet_Colours(int face, int sun, int line, int button, int button_line, int shadow,
                            int text, int field, int field_line, int list, int list_shadow,
                            int list_text, int title_text, int inactive_text);
void Set_Prop_Sheet_Shadow(int dx, int dy, int colour, int depth);
// The colour of a framed sheet's face: what a sheet paints to clear a part
// of it, so that a hidden item leaves the same face behind.
int Prop_Sheet_Face_Color();
void Set_Prop_Sheet_Screen_Base(int x0, int y0, int x1, int y1);

// Sheets.  frame: 1 draws the frame and title bar; close_box: 1 gives the
// sheet a close box (Esc); max_items: room for items; modal: 1 modal,
// 0 modeless, -2 the full-screen main sheet.  The next sheet after
// Set_NoFrameFlag_to_Next_PropSheet has no frame.
int Define_Prop_Sheet(int x0, int y0, int x1, int y1, int frame, int close_box, const char* title,
                      int max_items, int modal);
void Set_NoFrameFlag_to_Next_PropSheet();
int Activate_Prop_Sheet();   // draws the sheet and its items; writes "sheet: title" to the transcript
int Edit_Prop_Sheet();       // see above; writes "code: N" to the transcript
// Edits the top sheet as a viewer (tables, trees, message boxes): it takes
// the script lines meant for it (a press of one of its items, keys, clicks,
// screenshots, answers); any other line, and a used-up script, end the edit
// with default_code and the line stays for the sheet it belongs to.
int Edit_Prop_Sheet_As_Viewer(int default_code);
int Undefine_Prop_Sheet();
int Current_Prop_Sheet();    // handle of the top sheet, 0 when none
// Moves and shrinks a frame onto the screen base (at least 0..NPIXEL-1); answers 1 when changed.
int Check_Prop_Sheet_Frames(int* x0, int* y0, int* x1, int* y1);
// Registers two variables that hold how far the user moved the sheet since
// it was defined (both 0 here: sheets are not dragged).
void Prop_Sheet_Displacement(int* dx, int* dy);
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);
// Makes the running (or next) Edit_Prop_Sheet answer 0 at once.
void Set_Prop_Sheet_ReturnFlag();
// Number fields take typed values without a closing Enter.
void Set_Prop_Sheet_Edit_Float_Auto_Mode();
// Esc (and the close box of a modal sheet) answers this code.
void Set_Windows_Break_Button(int code);
// A click outside the sheet answers this code.
void Set_ClickOutsideEvent_to_PS(int code);
// A key that no item of the sheet takes (not Tab, F1, Esc or Enter, nor a
// key typed into a field) answers this code; the key stays waiting for
// hitkey/getkey, so the caller reads it.
void Set_Keyboard_Event_to_PS(int code);
// Makes a text button a tab of a register (a row of page tabs): the open
// tab (open 1) is drawn in the sheet's face and joined to the page below
// it, every other tab (open 0) lower and closed at its foot.  Pressed like
// any button.
void Set_Register_Tab_PS(int button, int open);
// A wheel step over the sheet (outside its scrollable areas) ends the edit
// with this code; M_SCROLL has counted the steps.
void Set_Wheel_Event_to_PS(int code);
// Enter answers this code when no OK picture button of the sheet takes it.
void Set_OK_Short_Key_to_PS(int code);
// Draws the runtime's raised sheet box.
void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1);

// Items.
int Add_Single_Button_to_PS(int x, int y, int activity, int code, const char* text,
                            const PS_Raster* picture, int flags);
int Add_Logical_Button_to_PS(int x, int y, int activity, int code, int* flag, const PS_Raster* on,
                             const PS_Raster* off, int layout_on, int layout_off);
int Add_Alternativ_Button_to_PS(int x, int y, int style, int code, int activity, int value,
                                const PS_Raster* picture, int layout, int* variable);
// Number field of width characters shown with the printf format (e.g. "%7.3f").
int Add_Float_to_PS(int x, int y, int width, const char* format, int activity, int code, double* value);
// Slide control over the rectangle, bound to *value within min..max.  The
// user drags or clicks the knob; the edit goes on (no code is answered).
// The identifier is the item's code, so a script selects it with #id and
// sets it with `set #id VALUE`.  *value is clamped into the range at once.
int Add_Slide_Control_to_PS(int x0, int y0, int x1, int y1, int activity, int id, double min,
                            double max, double* value);
// Text field of width characters; capacity is the size of the caller's buffer.
int Add_Text_to_PS(int x, int y, int width, int activity, int code, char* text, int capacity);
// String list: width characters, rows shown, room for capacity entries;
// *position is the chosen entry (from 0).
int Add_Stringlist_to_PS(int x, int y, int activity, int code, int width, int rows, int capacity,
                         int* position);
int Fill_Stringlist_of_PS(int list, const char* text, int colour = -1);   // answers the entry's index
void Truncate_Stringlist_of_PS(int list, int count);
void Resize_Stringlist_of_PS(int list, int capacity);
void Set_Stringlist_Font_of_PS(int list, int font);
void Add_SingleStep_to_Stringlist(int list);
int Stringlist_Count_of_PS(int list);
// A click inside answers the code.
int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int activity, int code);
// The escape area also answers its code when the mouse moves inside it.
void Set_Escape_Area_to_MouseMoveEvent(int area, int flag = 1);
// Help button: pressing it (or F1) shows the help text of the key; the edit goes on.
int Add_Help_to_PS(int x, int y, int activity, int flags, int code, const char* key);
// A text drawn beside a button; clicking it presses the button.
int Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char* text, int font,
                                               int align, int colour, int inactive_colour, int flags);
// Gives a connected text a new text (the old one's place is cleared).
void Set_Connected_Text_of_PS(int item, const char* text);
int Add_Funny_Text_to_Button_of_PS(int button, int x, int y, const char* text, int font, int colour);
void Set_Comment_to_Button_PS(int button, const char* comment);   // hint text, also its script name
void Set_TextStyle_of_Button_PS(int button, int style);
void Reset_Button_Frame(int button);                              // redraws the button raised
void Change_Action_State_PS(int button, const PS_Raster* pressed);  // picture while pressed, null none
void Snap_Colored_Layout_of_Single_Button(int button);            // the button's face from the screen
void Move_Mouse_Cursor_to_Button_of_PS(int item, int dx, int dy);
int Change_Activity_PS(int item, int activity);   // answers the previous activity
int Inquire_Activity_PS(int item);

// Scrollable areas: the runtime calls draw(scroll_x, scroll_y, x0, y0, x1,
// y1, user) whenever the area must be drawn or its scroll position changed.
typedef void (*PS_ScrollFct)(int scroll_x, int scroll_y, int x0, int y0, int x1, int y1, void* user);
int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int frame, int flags, int step_x,
                              int step_y, PS_ScrollFct draw, void* user, int activity);
int Add_VSlider_to_Scrollable_Area(int area, int width, int step, int activity, int flags);
int Add_HSlider_to_Scrollable_Area(int area, int width, int step, int activity, int flags);
void Set_VSlider_Speed(int slider, double speed, double acceleration);
void Set_HSlider_Speed(int slider, double speed, double acceleration);
void Set_Scrollable_Area_PS(int area, int scroll_x, int scroll_y);
void Resize_Origin_of_Scrollable_Area_PS(int area, int content_width, int content_height);
void Inquire_Scrollable_Area_PS(int area, int* scroll_x, int* scroll_y);
void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1, int left, int top, int right,
                                int bottom);
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);
// Notes a fault of what the program lays out inside a scrollable area (an
// item that runs into another or leaves the area) as a "layout:" line of
// the area's sheet, once per sheet and text.
void Report_Scrollable_Area_Layout(int area, const char* what);

// Mouse-layout areas: the mouse pointer takes the shape while over the area.
int Create_SpecMouseLayout_Area_PS(int x0, int y0, int x1, int y1, int cursor, int activity);
void Free_SpecMouseLayout_Area_PS(int handle);

// Clients: parts of the screen that another module draws and edits itself
// (tree views, info panels).  A client belongs to the sheet that is on top
// when it is added; while that sheet is edited, a click that the client
// takes, or a script "press" of a text that no item of the sheet has but the
// client takes, ends Edit_Prop_Sheet with code 0.
struct PS_Client {
  void* self;
  int (*click)(void* self, int x, int y);            // nonzero when taken
  int (*press)(void* self, const char* cp850_text);  // nonzero when taken
};
int Add_Client_to_PS(const PS_Client* client);   // answers a handle, -1 without a sheet
void Remove_Client_from_PS(int handle);
// The rectangle of the face that a client draws, made known to the current
// sheet before it is activated (a client attaches once the sheet is shown):
// the sheet's items keep clear of it as of a panel box, so that a string
// list whose rows would open over it is a drop-down.
void Reserve_Client_Area_of_PS(int x0, int y0, int x1, int y1);
// Nonzero when two labels match as script selectors do: without regard to
// case, line breaks and runs of blanks read as one blank.
int KWXUI_Same_Label(const char* a, const char* b);

// Decoration drawn on the current sheet (relative to nothing: screen coordinates).
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int style);
// Captions drawn between these two calls are one group (a page's labels):
// those in the same font all take the font that the narrowest of them needs
// to end before the next item or edge, so that they look alike.  They are
// drawn at End_Caption_Group, in their order.
void Begin_Caption_Group();
void End_Caption_Group();
// style 1 raised, 2 sunken, 3 etched, 4 sunken field (cleared to the field colour)
void Draw_Funny_Area_to_PS(int style, int x0, int y0, int x1, int y1, int flag);
void Draw_Funny_Line_to_PS(int x0, int y0, int x1, int y1, int style);

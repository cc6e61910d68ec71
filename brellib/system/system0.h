// system0.h - the beam as an ordered, doubly linked list of section nodes.
// Each node is a support point of the beam and the span that starts there;
// the last node is the end node, whose span is never drawn, picked or
// analysed.  View copies of the nodes (one list per drawing view) point to
// their original through `source` and share its section record.
//
// The list is module state (one beam per program run).  Loads refer to a
// section by its 0-based index in this list.
#pragma once

#include "brelcalc/sectdata.h"

struct PickArea;
struct Activity;

struct BeamSection {
    int number;              // 1-based after Renumber_Sections; -1 in a fresh node
    double x;                // start of the span, m
    double length;           // length of the span, m
    SectionData *data;       // owned by an original, shared by its view copies
    float ext_neg_start, ext_pos_start, ext_neg_end, ext_pos_end;  // view copies, m
    int px_x0, px_x1;        // view copies: pixel x of start and end
    int px_y;                // view copies: pixel y of the beam line
    int side_flags;          // view copies: 2 when the band is mirrored
    int view;                // -1 original, else the view index of a copy
    PickArea *span_area;
    PickArea *node_area;
    Activity *span_activity;
    Activity *node_activity;
    int span_mouse;          // mouse-area handles on the main sheet, 0 = none
    int node_mouse;
    BeamSection *prev, *next;
    BeamSection *source;     // view copy: its original
};

// Highest number of drawing views with copy lists of their own.
constexpr int SECTION_VIEW_MAX = 16;

// What the list asks of its neighbours while it changes; every entry may be
// null, and then nothing happens at that step.
struct SectionList_Hooks {
    // support dialog of one node; answers -1 (delete), 0 (cancelled) or 1
    int (*edit_support)(BeamSection *node, const char *title);
    // a node was inserted at / is about to be removed from this index
    void (*section_inserted)(int index);
    void (*section_removed)(int index);
    // the list changed: loads revalidated, rebuild and stale bits, redraw
    void (*sections_changed)(void);
    // a pick area or a mouse handle of a node is let go
    void (*release_node_handles)(BeamSection *node);
    // section editor of one span (several 0) or of all selected spans
    // (several 1); answers 1 accepted, 0 cancelled.  For one span an
    // accepted edit also subdivides the span at the editor's cuts.
    int (*edit_section)(BeamSection *node, const char *title, int several);
    // support dialog for all selected nodes at once; 1, 0 or -1
    int (*edit_several_supports)(BeamSection *node, const char *title);
    // full copy of one span's section record into another one's, with the
    // cached extents recomputed; null: the record is copied here
    void (*copy_section_data)(const BeamSection *from, BeamSection *to);
    // a selection entry leaves the selection list (its kind's count drops)
    void (*remove_activity)(Activity *entry);
    // rebuild and stale bits set, every view redrawn
    void (*mark_changed)(void);
    // every selected line load and point load deleted
    void (*delete_selected_loads)(void);
    // state of the button that edits the selected objects
    void (*update_edit_button_state)(void);
    // The application's part of a node's record.  A new original gets its
    // record (cached extents computed) and then its type-3 support; a split
    // divides the record of `node` into it and `added` and recomputes the
    // extents of both; freeing takes the record with its support.  Null
    // entries are done here on the plain record, without extents.
    void (*init_section_data)(BeamSection *node);
    void (*split_section_data)(BeamSection *node, BeamSection *added);
    void (*free_section_data)(BeamSection *node);
    void (*init_support)(BeamSection *node);
    void (*copy_support)(const BeamSection *from, BeamSection *to);
    void (*free_support_extra)(BeamSection *node);
};
void Set_SectionList_Hooks(const SectionList_Hooks *hooks);

BeamSection *Create_Section_Node(BeamSection *after, BeamSection *source, int view);
BeamSection *Insert_Section_After(BeamSection *after);
void Free_Section_Node(BeamSection *node);
void Free_All_Sections(void);
void Renumber_Sections(void);
BeamSection *Get_Section_By_Index(int index);
int Index_Of_Section(const BeamSection *node);
int Count_Sections(void);
int Walk_Sections(int (*callback)(BeamSection *node, int index, void *user), void *user,
                  int skip_end);
bool Section_Is_Original(const BeamSection *node);
double Section_Abs_X(int index, double offset);
void Subdivide_Section(BeamSection *node, double new_length, const double *positions, int count);
void Split_Section_At(BeamSection *node, double length, double position);
void Copy_Section_Support(const BeamSection *from, BeamSection *to);
void Sections_Changed(void);
void Delete_Section(BeamSection *node);
// Result -1 of the support dialog on a node: an interior node joins its two
// spans, the first and the end node only get a fresh support.
void Delete_Section_Support(BeamSection *node);
// Editing through the dialogs: the answer of the dialog (1 accepted,
// 0 cancelled; the support dialog also -1, delete the support).  The
// selected spans and nodes are those whose selection entry is set, in list
// order.
int Edit_Section(BeamSection *node);
int Edit_Section_Node(BeamSection *node);
int Edit_Selected_Sections(void);
int Edit_Selected_Nodes(void);
// Deletes every selected load, span and support.  The first node and the
// end node are never removed (their support is reset), nor the last span.
void Delete_Selected_Objects(void);

// List state.
BeamSection *Get_First_Section(void);
BeamSection *Get_Last_Section(void);
BeamSection *Get_First_View_Section(int view);
int Get_Section_Count(void);
double Get_Beam_Length(void);
double Get_Beam_Scale(void);
double Get_Pixels_Per_Metre(void);
void Set_Section_Drawing_Width(int width);
// Letter of a node's support: the character 64 + number (A for node 1).
char Support_Letter(const BeamSection *node);
// Fills a property-sheet string list with the support letters of the nodes.
void Fill_Support_Letter_List(int list);

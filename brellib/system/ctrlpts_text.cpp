// ctrlpts_text.cpp - text forms of the control points: the block of the
// component input file (and the older block it replaced), and the two blocks
// of the check input file.
//
// A block is read into a list of its own that replaces the present list only
// when the whole block converted, so a damaged or truncated file leaves the
// points as they were.
#include <cstdio>
#include <cstring>

#include "brellib/system/ctrlpts_internal.h"
#include "brellib/system/system0.h"
#include "kwxlib/kwxtext.h"

namespace {

// Moves control points between the list and text files. Read_CtrlPts_Block picks a reader by the
// keyword it finds, lets it fill a local list, and then swaps that list in together with the
// standard option sets. Write_CtrlPts_Block writes the fields in the order in which read_new_block
// takes them, so the two must change together. Write_Check_CtrlPts_Block is output only and leaves
// out points whose node or section is not found.
bool read_options(FILE *file, int version, int *f) {
    for (int i = 0; i < 15; ++i)
        if (std::fscanf(file, "%d", &f[i]) != 1) return false;
    if (version >= 2) {
        for (int i = 15; i < 18; ++i)
            if (std::fscanf(file, "%d", &f[i]) != 1) return false;
    } else {
        // Below version 2 the file has only 15 options, so the last three get fixed values and the
        // caller still receives all 18.
        f[15] = 0;
        f[16] = 0;
        f[17] = 1;
    }
    return true;
}

bool read_new_block(FILE *file, CtrlPtList &list) {
    for (;;) {
        int kind;
        if (std::fscanf(file, "%d", &kind) != 1) return false;  // no terminating 0
        if (kind == 0) return true;
        ControlPoint *p = CtrlPt_Make(kind);
        if (!p) return false;
        // Appended before its fields are read, so that a failure further down leaves the point in
        // the list, where Read_CtrlPts_Block frees it.
        CtrlPt_Append(list, p);
        if (std::fscanf(file, "%d%d%d%d%d%d%d", &p->number, &p->from_end, &p->colour,
                        &p->export_forces, &p->detail, &p->print_mode, &p->print_flags) != 7)
            return false;
        if (std::fscanf(file, "%lf%lf%lf", &p->s, &p->x, &p->y) != 3) return false;
        char name[256];
        if (Read_Quoted_Text(file, name) < 0) return false;
        if (name[0] && !Set_CtrlPt_Name(p, name)) return false;
    }
}

// Reads n node points, then m section points, then from version 1 on the two standard sets. The
// records grow with the version: a section point has 2 values in version 0, 19 in version 1
// (number, s, from_end, print_mode, 15 options) and 22 from version 2 on.
bool read_old_block(FILE *file, int version, CtrlPtList &list, CtrlPtState &sets) {
    int n, m;
    if (std::fscanf(file, "%d%d", &n, &m) != 2) return false;
    int f[CTRLPT_OPTION_COUNT];
    // The defaults of old files: the standard sets, the section set without
    // the option "lastkombinationsweise".
    int old_node[CTRLPT_OPTION_COUNT], old_section[CTRLPT_OPTION_COUNT];
    std::memcpy(old_node, g_ctrlpt_state.node_set, sizeof old_node);
    std::memcpy(old_section, g_ctrlpt_state.section_set, sizeof old_section);
    old_section[11] = 0;
    for (int i = 0; i < n; ++i) {
        ControlPoint *p = CtrlPt_Make(1);
        if (!p) return false;
        CtrlPt_Append(list, p);
        p->detail = 1;
        p->export_forces = 0;
        p->colour = 2;
        if (std::fscanf(file, "%d", &p->number) != 1) return false;
        if (version >= 1) {
            if (std::fscanf(file, "%d", &p->print_mode) != 1 || !read_options(file, version, f))
                return false;
            p->print_flags = Pack_CtrlPt_Print_Flags(f);
        } else {
            p->print_mode = 1;
            p->print_flags = Pack_CtrlPt_Print_Flags(old_node);
        }
    }
    for (int i = 0; i < m; ++i) {
        ControlPoint *p = CtrlPt_Make(2);
        if (!p) return false;
        CtrlPt_Append(list, p);
        p->detail = 1;
        p->export_forces = 0;
        p->colour = 0;
        if (std::fscanf(file, "%d%lf", &p->number, &p->s) != 2) return false;
        if (version >= 1) {
            if (std::fscanf(file, "%d%d", &p->from_end, &p->print_mode) != 2 ||
                !read_options(file, version, f))
                return false;
            p->print_flags = Pack_CtrlPt_Print_Flags(f);
        } else {
            p->print_mode = 1;
            p->print_flags = Pack_CtrlPt_Print_Flags(old_section);
        }
    }
    if (version >= 1) {
        // The sets go into the caller's copy, so a failure in the second one leaves the module's
        // sets unchanged.
        if (!read_options(file, version, sets.node_set)) return false;
        if (!read_options(file, version, sets.section_set)) return false;
    }
    return true;
}

bool object_exists(const ControlPoint *p) {
    if (p->kind == 1) return Find_CtrlPt_Node(p->number) != nullptr;
    if (p->kind == 2) return Find_CtrlPt_Section(p->number) != nullptr;
    return false;
}

}  // namespace

// With the module off this answers 1 and keeps the list. A file with neither keyword also
// succeeds, but it empties the list, because the fresh list replaces the present one.
int Read_CtrlPts_Block(FILE *file) {
    if (!CtrlPt_Module_On()) return 1;
    if (!file) return 0;
    CtrlPtList list{};
    CtrlPtState sets = g_ctrlpt_state;
    bool ok = true;
    int version = 0;
    if (Find_Section_Keyword("CONTROLPOINTS", file, &version)) {
        ok = read_new_block(file, list);
    } else {
        version = 0;
        if (Find_Section_Keyword("#SPECIALPOINTS", file, &version))
            ok = read_old_block(file, version, list, sets);
    }
    if (!ok || std::ferror(file)) {
        CtrlPt_Free_List(list);
        return 0;
    }
    CtrlPt_Free_List(CtrlPt_List());
    // Copies only head, tail and count: the points now belong to the module list, and the local
    // one must not be freed. The old points have to go first, while the list still refers to them.
    CtrlPt_List() = list;
    g_ctrlpt_state = sets;
    return 1;
}

// Points with a missing node or section are written too. Distances and coordinates keep three
// decimals, so s = 1.23456 comes back as 1.235.
int Write_CtrlPts_Block(FILE *file) {
    if (!CtrlPt_Module_On()) return 1;
    if (!file) return 0;
    std::fprintf(file, "\nCONTROLPOINTS 1\n");
    for (ControlPoint *p = CtrlPt_List().head; p; p = p->next) {
        std::fprintf(file, " %d %d %d %d %d %d %d %d", p->kind, p->number, p->from_end, p->colour,
                     p->export_forces, p->detail, p->print_mode, p->print_flags);
        std::fprintf(file, " %.3f %.3f %.3f", p->s, p->x, p->y);
        std::fprintf(file, " \xAE%s\xAF\n", p->name ? p->name : "");
    }
    // Without this 0 in place of a kind, read_new_block rejects the whole block.
    std::fprintf(file, " 0\n");
    return std::ferror(file) ? 0 : 1;
}

int Write_Check_CtrlPts_Block(FILE *file) {
    if (!file) return 0;
    int n = 0, m = 0;
    for (ControlPoint *p = CtrlPt_List().head; p; p = p->next) {
        // One pass sets the marks that the loops below rely on, so the counts written ahead of the
        // records match them and the section lookups further down find their object.
        p->mark = object_exists(p) ? 1 : 0;
        if (p->mark && p->kind == 1) ++n;
        if (p->mark && p->kind == 2) ++m;
    }
    std::fprintf(file, "\nSPECIALPOINTS\n");
    std::fprintf(file, " %d /\n", n);
    // The last number joins both switches: detail 1 with export_forces 1 gives 3, export alone
    // gives 2.
    for (ControlPoint *p = CtrlPt_List().head; p; p = p->next)
        if (p->mark && p->kind == 1)
            std::fprintf(file, "%5d %d /\n", p->number, p->detail + 2 * p->export_forces);
    std::fprintf(file, " %d /\n", m);
    for (ControlPoint *p = CtrlPt_List().head; p; p = p->next)
        if (p->mark && p->kind == 2)
            std::fprintf(file, "%5d %f %d /\n", p->number,
                         CtrlPt_Limited_Position(p, Find_CtrlPt_Section(p->number)),
                         p->detail + 2 * p->export_forces);
    std::fprintf(file, "\nCONTROLPOINTS\n");
    std::fprintf(file, " 1\n");
    int buffer[CTRLPT_OPTION_COUNT];
    for (int kind = 1; kind <= 2; ++kind) {
        std::fprintf(file, " %d %d\n", kind, kind == 1 ? n : m);
        for (ControlPoint *p = CtrlPt_List().head; p; p = p->next) {
            if (!p->mark || p->kind != kind) continue;
            double x = 0.0;
            if (kind == 2) {
                const BeamSection *s = Find_CtrlPt_Section(p->number);
                // This is a beam coordinate, while the first block has the distance from the
                // section start. For a section at x = 10 with length 5 and s = 1 from the end
                // node, the first block gets 4 and this one 14.
                x = s->x + CtrlPt_Limited_Position(p, s);
            }
            std::fprintf(file, " %d %d %d %d", p->number, p->detail, p->export_forces, p->colour);
            std::fprintf(file, " %.3f\n", x);
            Write_Text_Block(file, p->name ? p->name : "");
            const int *options = CtrlPt_Check_Options(p, buffer);
            std::fprintf(file, " %d", CTRLPT_OPTION_COUNT);
            for (int i = 0; i < CTRLPT_OPTION_COUNT; ++i) std::fprintf(file, " %d", options[i]);
            std::fprintf(file, "\n");
        }
    }
    std::fprintf(file, " 0\n");
    return std::ferror(file) ? 0 : 1;
}

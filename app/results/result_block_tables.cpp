// result_block_tables.cpp - the result-table requests of the output list:
// printable member blocks, their column tables, the titles of their cases
// and the support values of the same case.
#include "app/results/result_block_tables.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/checkrun/checks_not_made.h"
#include "app/checkrun/member_check_run.h"
#include "app/results/result_panels.h"
#include "brellib/loads/loadlabel.h"
#include "viewer/restables.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/model/loadcase.h"

namespace {

constexpr int kAll = -1;
constexpr int kWarping = ~0x10;
constexpr int kWagner = ~0x10000000;

// The option mask of a load-case component (value row 0-46).
int loadCaseOption(int k)
{
    switch (k) {
    case 6: case 13: case 14: case 15: case 32: case 39: case 46:
        return kWarping;
    case 24: case 25:
        return kWagner;
    default:
        return 0;
    }
}

// The option mask of a position of the extreme component set (0-38).
int extremeOption(int k)
{
    switch (k) {
    case 6: case 13: case 14: case 15: case 24: case 31: case 38:
        return kWarping;
    case 16: case 17:
        return kWagner;
    default:
        return 0;
    }
}

// The point-flag masks of the ten check values in block order.
const int kCheckMasks[10] = {0x100, 0x100, 0x2000, 0x200, 0x400, 0x2000, 0x4000, 0x1000, 0x1000, 0x100};
const int kSummaryMasks[5] = {0x2000, 0x4000, 0x1000, 0x1000, 0x100};

struct ColumnTables {
    ColumnTables()
    {
        for (int k = 0; k < 47; ++k)
            loadCase.push_back({kAll, loadCaseOption(k)});
        for (int half = 0; half < 2; ++half)
            for (int k = 0; k < 39; ++k)
                extremes.push_back({kAll, extremeOption(k)});
        collective.assign(extremes.begin(), extremes.begin() + 39);
        level = extremes;
        for (int m : kCheckMasks) {
            collective.push_back({m, 0});
            level.push_back({m, 0});
        }
        for (int m : kSummaryMasks)
            summary.push_back({m, 0});
    }
    std::vector<ResultColumnRule> loadCase, extremes, collective, level, summary;
};

const ColumnTables& tables()
{
    static const ColumnTables t;
    return t;
}

bool imperfectionAction(const Einwirkung* e) { return e && (e->flags & EINWIRKUNG_IMPERFECTIONS); }

// The title of a case by its result kind; false when there is none.
bool caseTitle(char* buffer, int length, int kind, const void* object)
{
    buffer[0] = '\0';
    switch (kind) {
    case 2:
        return Format_Lastfall_Title(buffer, length, static_cast<const Lastfall*>(object), 7) > 0;
    case 60:
        return Format_Einwirkung_Title(buffer, length, static_cast<const Einwirkung*>(object), 7) > 0;
    case 11:
        return Format_Lastkollektiv_Title(buffer, length, static_cast<const Lastkollektiv*>(object), 7) > 0;
    case 7:
        return Format_Extremierung_Title(buffer, length, static_cast<const Extremierung*>(object), 7) > 0;
    case 21:
        return Format_LKGruppe_Title(buffer, length, static_cast<const Lastkollektivgruppe*>(object), 7) > 0;
    case 15: {
        char check[184];
        const int ok = Format_Nachweis_Title(check, sizeof check, static_cast<const Nachweis*>(object), 7);
        std::snprintf(buffer, size_t(length), "Zusammenfassung %s", check);
        return ok > 0;
    }
    case 5:
        std::snprintf(buffer, size_t(length), "%s", "Zusammenfassung");
        return true;
    default:
        return false;
    }
}

bool skippedCase(int kind, const void* object)
{
    if (!object)
        return true;
    if (kind == 2)
        return imperfectionAction(static_cast<const Lastfall*>(object)->einwirkung);
    if (kind == 60)
        return imperfectionAction(static_cast<const Einwirkung*>(object));
    return false;
}

// The request the nested walk fills with the support part.
struct SupportMatch {
    int caseIndex;
    const void* caseObject;
    ResultTableContext* request;
};

// The check whose level a case is (its block's case owner); 0 for the
// load cases, the actions and the summary.
int caseCheck(const ResultBlock* block, int i)
{
    const int kind = block->result_kind;
    if ((kind != 7 && kind != 11 && kind != 15 && kind != 21) || !block->case_owner)
        return 0;
    return block->case_owner[i];
}

// The line that stands in place of the case's results when its check was
// not made, or not made whole (the member run's reason first), or, for the
// summary of all checks, when one of them was not made; false when made.
bool notMadeLine(int kind, int check, char* buffer, int size)
{
    if (kind == 5) {
        const int missing = First_Check_Not_Made(1);
        if (!missing)
            return false;
        std::snprintf(buffer, size_t(size), "Keine Zusammenfassung: Nachweis %d nicht gef\x81hrt", missing);
        return true;
    }
    const char* reason = check ? Check_Not_Made_Reason(1, check) : nullptr;
    if (!reason && check)
        reason = Check_Not_Made_Reason(2, check);
    if (!reason)
        return false;
    Check_Not_Made_Line(reason, buffer, size);
    return true;
}

// Whether a member block holds the case object at the index (its case is
// printed with that block).
struct MemberMatch {
    int caseIndex;
    const void* caseObject;
    bool found;
};

int matchMemberCase(ResultBlock* block, void* data)
{
    auto* m = static_cast<MemberMatch*>(data);
    if (!block || block->object_kind != 1 || m->caseIndex >= block->n_case || !block->case_object
        || block->case_object[m->caseIndex] != m->caseObject)
        return 1;
    m->found = true;
    return 0;
}

// The request of case i of a block: the context with the block's kind, the
// case and its number.
ResultTableContext caseRequest(const ResultTableContext& context, const ResultBlock* block, int i)
{
    ResultTableContext request = context;
    request.kind = block->result_kind;
    request.caseIndex = i;
    request.caseNumber = block->case_number ? block->case_number[i] : i + 1;
    request.blockId = block->id;
    request.planeChecks = Member_Check_Spatial() == 0;
    return request;
}

// The cases of a support block whose check the member run did not make
// (so that no member block holds them): the title, the line and the support
// tables.
void printSupportOnlyCases(ResultBlock* block, ResultTableContext* context)
{
    for (int i = 0; i < block->n_case; ++i) {
        const void* object = block->case_object ? block->case_object[i] : nullptr;
        const int check = caseCheck(block, i);
        if (skippedCase(block->result_kind, object) || !check || !Check_Not_Made_Reason(1, check))
            continue;
        MemberMatch member{i, object, false};
        Iterate_Result_Blocks(matchMemberCase, &member);
        if (member.found)
            continue;
        ResultTableContext request = caseRequest(*context, block, i);
        request.blocks[0] = ResultValueBlock();
        Fill_Result_Value_Block(&request.blocks[1], block, i);
        char title[200], line[300];
        request.title = caseTitle(title, sizeof title, block->result_kind, object) ? title : nullptr;
        notMadeLine(block->result_kind, check, line, int(sizeof line));
        request.notMade = line;
        if (request.callback)
            request.callback(request.output, &request);
    }
}

} // namespace

const ResultColumnRule* Result_Column_Table(int kind, int* count)
{
    const std::vector<ResultColumnRule>* t = nullptr;
    switch (kind) {
    case 2: t = &tables().loadCase; break;
    case 60: t = &tables().extremes; break;
    case 11: t = &tables().collective; break;
    case 7: case 21: case 15: t = &tables().level; break;
    case 5: t = &tables().summary; break;
    default: break;
    }
    if (count)
        *count = t ? int(t->size()) : 0;
    return t ? t->data() : nullptr;
}

int Match_Support_Block_Case(ResultBlock* block, void* data)
{
    auto* m = static_cast<SupportMatch*>(data);
    if (!block || block->object_kind != 2 || m->caseIndex < 0 || m->caseIndex >= block->n_case || !block->case_object
        || block->case_object[m->caseIndex] != m->caseObject)
        return 1;
    Fill_Result_Value_Block(&m->request->blocks[1], block, m->caseIndex);
    return 0;
}

int Print_Block_Result_Tables(ResultBlock* block, void* data)
{
    auto* context = static_cast<ResultTableContext*>(data);
    int count = 0;
    const ResultColumnRule* rules = block ? Result_Column_Table(block->result_kind, &count) : nullptr;
    if (context && block && block->object_kind == 2 && rules)
        printSupportOnlyCases(block, context);
    if (!context || !block || block->object_kind != 1 || !rules)
        return 1;
    // A block with more columns than the table knows, or a table beyond 88
    // columns, prints nothing.
    if (count < block->n_comp || count > 88)
        return 1;
    const int option = Global_Option_Word();
    Merge_Result_Block_Flags(block);
    for (int i = 0; i < block->n_case; ++i) {
        const void* object = block->case_object ? block->case_object[i] : nullptr;
        if (skippedCase(block->result_kind, object))
            continue;
        ResultTableContext request = caseRequest(*context, block, i);
        Fill_Result_Value_Block(&request.blocks[0], block, i);
        request.blocks[1] = ResultValueBlock();
        SupportMatch match{i, object, &request};
        Iterate_Result_Blocks(Match_Support_Block_Case, &match);
        char title[200], line[300];
        request.title = caseTitle(title, sizeof title, block->result_kind, object) ? title : nullptr;
        if (notMadeLine(block->result_kind, caseCheck(block, i), line, int(sizeof line))) {
            request.notMade = line;
            // A summary without every check holds no value of all of them.
            if (block->result_kind == 5)
                request.blocks[0] = request.blocks[1] = ResultValueBlock();
        }
        // Which columns print: by the option word, then by the check flags
        // that some point of the case carries.
        const int caseFlags = block->case_flags && block->n_int > 0 ? block->case_flags[size_t(i) * block->n_int] : 0;
        std::vector<int32_t> enabled(size_t(count), 0);
        int shown = 0;
        for (int j = 0; j < count; ++j) {
            if ((option & ~rules[j].optionMask) != 0)
                enabled[size_t(j)] = rules[j].pointMask == kAll ? kAll : (rules[j].pointMask & caseFlags);
            shown += enabled[size_t(j)] != 0;
        }
        if (!shown)
            continue;
        request.blocks[0].componentMasks = enabled.data();
        if (request.callback)
            request.callback(request.output, &request);
    }
    return 1;
}

int For_Each_Result_Item(ResultTableContext* context)
{
    if (!context)
        return 0;
    return Iterate_Result_Blocks(Print_Block_Result_Tables, context);
}

int Write_Result_Block_Tables(const char* fileName) { return Write_Result_Chapter(fileName, For_Each_Result_Item); }

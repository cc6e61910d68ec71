// Action model: creation and ownership through the kind tables, walks with
// their removal protocol, list accessors, lookups, purge and copy.
#include "kalkextr/model/loadcase.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Kind tables that count what they create and destroy.
std::map<const void*, int> g_destroyed;
int g_created = 0;

void* count_create(void*) { ++g_created; return new int(7); }
void count_destroy(void* d, const KindOps*) { ++g_destroyed[d]; delete static_cast<int*>(d); }
void* load_create(LastfallLast*) { ++g_created; return new int(1); }
void load_destroy(void* d, const LoadTypeOps*) { ++g_destroyed[d]; delete static_cast<int*>(d); }

int g_expanded = 0;
int expand(Lastfall* lf)
{
    ++g_expanded;
    lf->expanded = Create_Einwirkung(1, 2, 1, 900, 900, "x", 1, nullptr);
    Lastfall* part = Add_New_Lastfall(lf->expanded, 99, 901, 901, "t", 1, nullptr, nullptr);
    Add_New_LastfallLast(part, 2, nullptr);
    return 1;
}

const KindOps k_action = {1, count_create, count_destroy, nullptr, nullptr, nullptr};
const KindOps k_group = {2, count_create, count_destroy, nullptr, nullptr, nullptr};
const KindOps k_case = {3, count_create, count_destroy, nullptr, nullptr, expand};
const LoadTypeOps k_load = {2, load_create, load_destroy, nullptr, nullptr};

const KindOps* action_kind(int) { return &k_action; }
const KindOps* group_kind(int) { return &k_group; }
const KindOps* case_kind(int) { return &k_case; }
const LoadTypeOps* load_kind(int k) { return k == 2 ? &k_load : nullptr; }
const Lastfall_Hooks k_hooks = {action_kind, group_kind, case_kind, load_kind};

struct CountingHooks : ::testing::Test {
    void SetUp() override
    {
        g_destroyed.clear();
        g_created = 0;
        g_expanded = 0;
        Set_Lastfall_Default_Hooks(&k_hooks);
    }
    void TearDown() override { Set_Lastfall_Default_Hooks(nullptr); }
    // Every created datum was destroyed exactly once.
    void expect_all_freed_once()
    {
        int total = 0;
        for (auto& [ptr, n] : g_destroyed) {
            EXPECT_EQ(n, 1);
            total += n;
        }
        EXPECT_EQ(total, g_created);
    }
};

// Two actions: 0 (permanent) with load cases 1, 2; 1 with 3, 4, 5; loads in each.
Einwirkungsgruppe* make_set()
{
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    Einwirkung* g = Add_New_Einwirkung(set, 0, 1, 1, 1, 1, "G", 1, nullptr);
    Einwirkung* q = Add_New_Einwirkung(set, 1, 2, 1, 2, 2, "Q", 1, nullptr);
    Lastfallgruppe* grp = Add_New_Lastfallgruppe(q, 30, 0, 1, 1, "A", 2, nullptr, nullptr);
    for (int i = 1; i <= 5; ++i) {
        Einwirkung* owner = i <= 2 ? g : q;
        Lastfall* lf = Add_New_Lastfall(owner, 1, i, 10 + i, "lf", 3, nullptr, i == 5 ? grp : nullptr);
        Add_New_LastfallLast(lf, 2, nullptr);
        Add_New_LastfallLast(lf, 2, nullptr);
    }
    return set;
}

int remove_all(Einwirkung*, int*, void*) { return -1; }
int remove_all_cases(Lastfall*, int*, void*) { return -1; }
int remove_all_loads(LastfallLast*, int*, void*) { return -1; }
int count_loads(LastfallLast*, int*, void* user) { ++*static_cast<int*>(user); return 1; }

}  // namespace

using ActionModel = CountingHooks;

TEST_F(ActionModel, CreationTakesTablesFromTheHooksAndFreeingReleasesEverythingOnce)
{
    Einwirkungsgruppe* set = make_set();
    Einwirkung* q = Get_Einwirkung(set, 1);
    EXPECT_EQ(q->kind_ops, &k_action);
    EXPECT_EQ(q->flags, EINWIRKUNG_HAS_GROUPS);
    EXPECT_EQ(*static_cast<int*>(q->kind_data), 7);
    Lastfall* lf = Get_Einwirkung_Lastfall(q, 0);
    ASSERT_EQ(Prepare_Lastfall(lf), 1);  // an ordinary kind: nothing expanded
    EXPECT_EQ(g_expanded, 0);
    lf->header.type = 0;  // span-wise: the table expands it
    ASSERT_EQ(Prepare_Lastfall(lf), 1);
    EXPECT_EQ(g_expanded, 1);
    ASSERT_TRUE(lf->expanded);
    Free_Einwirkungsgruppe(set);
    expect_all_freed_once();
}

TEST_F(ActionModel, UnknownLoadKindHasNoOperationsAndNoData)
{
    int dummy = 0;
    LastfallLast* ll = Create_LastfallLast(7, &dummy, nullptr);
    ASSERT_TRUE(ll);
    EXPECT_EQ(ll->ops, nullptr);
    EXPECT_EQ(ll->data, nullptr);
    Free_LastfallLast(ll);
    EXPECT_TRUE(g_destroyed.empty());
}

TEST_F(ActionModel, WalksThatRemoveEveryItemFreeItAndItsChildrenOnce)
{
    Einwirkungsgruppe* set = make_set();
    EXPECT_EQ(Walk_Lastfaelle_Ex(set, remove_all_loads, nullptr, 0), -1);
    for (int i = 0; i < Count_Lastfaelle(set); ++i) EXPECT_EQ(Count_LastfallLasten(Get_Lastfall_by_Index(set, i)), 0);
    EXPECT_EQ(Walk_Lastfaelle(set, remove_all_cases, nullptr), -1);
    EXPECT_EQ(Count_Lastfaelle(set), 0);
    EXPECT_EQ(Walk_Lastfallgruppen(set, [](Lastfallgruppe*, int*, void*) { return -1; }, nullptr), -1);
    EXPECT_EQ(Count_Lastfallgruppen(Get_Einwirkung(set, 1)), 0);
    EXPECT_EQ(Walk_Einwirkungen(set, remove_all, nullptr), -1);
    EXPECT_EQ(Count_Einwirkungen(set), 0);
    EXPECT_EQ(Walk_Einwirkungen(set, remove_all, nullptr), 0);  // no callback ran
    Free_Einwirkungsgruppe(set);
    expect_all_freed_once();
}

TEST_F(ActionModel, WalkStopsOnZeroAndFollowsAChangedPosition)
{
    Einwirkungsgruppe* set = make_set();
    int seen = 0;
    auto stop_at_second = [](Lastfall*, int* pos, void* user) {
        ++*static_cast<int*>(user);
        return pos[1] == 1 ? 0 : 1;
    };
    EXPECT_EQ(Walk_Lastfaelle(set, stop_at_second, &seen), 0);
    EXPECT_EQ(seen, 2);
    // Jumping the action position skips the rest of the first action.
    seen = 0;
    auto jump = [](Lastfall*, int* pos, void* user) {
        ++*static_cast<int*>(user);
        if (pos[0] == 0) {
            pos[0] = 1;
            pos[1] = -1;
        }
        return 1;
    };
    EXPECT_EQ(Walk_Lastfaelle(set, jump, &seen), 1);
    EXPECT_EQ(seen, 1 + 3);
    Free_Einwirkungsgruppe(set);
}

TEST_F(ActionModel, LoadWalkOptionsWithoutSpecialActionVisitEveryAction)
{
    Einwirkungsgruppe* set = make_set();
    int n = 0;
    Walk_Lastfaelle_Ex(set, count_loads, &n, 8 | 2);
    EXPECT_EQ(n, 10);  // permanent actions included
    // An expanded load case: option 2 walks the expanded loads instead, with 1 its own too.
    Lastfall* lf = Get_Einwirkung_Lastfall(Get_Einwirkung(set, 1), 0);
    lf->header.type = 0;
    Prepare_Lastfall(lf);
    n = 0;
    Walk_Lastfaelle_Ex(set, count_loads, &n, 2);
    EXPECT_EQ(n, 10 - 2 + 1);
    n = 0;
    Walk_Lastfaelle_Ex(set, count_loads, &n, 2 | 1);
    EXPECT_EQ(n, 11);
    // With a special action, option 8 walks it first and then skips permanent actions.
    set->special = Create_Einwirkung(0, 1, 1, 0, 0, "S", 1, nullptr);
    Add_New_LastfallLast(Add_New_Lastfall(set->special, 98, 1, 1, "S", 3, nullptr, nullptr), 2, nullptr);
    n = 0;
    Walk_Lastfaelle_Ex(set, count_loads, &n, 8);
    EXPECT_EQ(n, 1 + 6);
    n = 0;
    Walk_Lastfaelle_Ex(set, count_loads, &n, 8 | 4);
    EXPECT_EQ(n, 1 + 10);
    Free_Einwirkungsgruppe(set);
    expect_all_freed_once();
}

TEST_F(ActionModel, AccessorBoundsAndRunningIndex)
{
    Einwirkungsgruppe* set = make_set();
    Einwirkung* q = Get_Einwirkung(set, 1);
    Lastfall* extra = Create_Lastfall(1, 9, 9, "n", 3, nullptr, q, nullptr);
    EXPECT_EQ(Insert_Lastfall(q, 4, extra), 0);  // count + 1
    EXPECT_EQ(Insert_Lastfall(q, 3, extra), 1);  // count: appends
    EXPECT_EQ(Get_Einwirkung_Lastfall(q, 3), extra);
    EXPECT_EQ(Swap_Lastfaelle(q, 0, 4), 0);
    EXPECT_EQ(Swap_Lastfaelle(q, 0, 3), 1);
    EXPECT_EQ(Get_Einwirkung_Lastfall(q, 0), extra);
    EXPECT_EQ(Index_of_Lastfall(Get_Einwirkung(set, 0), extra), -1);
    EXPECT_EQ(Get_Lastfall_by_Index(set, 3), Get_Einwirkung_Lastfall(q, 1));
    EXPECT_EQ(Get_Lastfall_by_Index(set, 6), nullptr);
    EXPECT_EQ(Get_Lastfall_by_Index(set, -1), nullptr);
    EXPECT_EQ(Index_of_Lastfall_in_Set(set, extra), 2);
    EXPECT_EQ(Find_Lastfall(set, 4)->header.id, 14);
    EXPECT_EQ(Find_Lastfall_by_ID(set, 12)->header.number, 2);
    EXPECT_EQ(Find_Einwirkung_by_Name(set, "Q"), q);
    EXPECT_EQ(Find_Lastfallgruppe(q, 1)->header.type, 30);
    EXPECT_EQ(Count_Einwirkungen(nullptr), 0);
    EXPECT_EQ(Get_Einwirkung(nullptr, 0), nullptr);
    Add_New_Lastfall(q, 1, 50003, 50003, "imp", 3, nullptr, nullptr);
    EXPECT_EQ(Max_Lastfall_Number(q), 9);
    EXPECT_EQ(Max_Lastfall_Number_in_Set(set), 9);
    q->flags |= EINWIRKUNG_IMPERFECTIONS;
    EXPECT_EQ(Max_Lastfall_ID_in_Set(set), 12);
    EXPECT_EQ(Max_Einwirkung_Number(set), 1);
    Free_Einwirkungsgruppe(set);
    expect_all_freed_once();
}

TEST_F(ActionModel, SuperpositionCodes)
{
    Einwirkung* e = Create_Einwirkung(1, 2, 1, 1, 1, "Q", 1, nullptr);
    Lastfallgruppe* alt = Add_New_Lastfallgruppe(e, 30, 0, 1, 1, "A", 2, nullptr, nullptr);
    Lastfallgruppe* span = Add_New_Lastfallgruppe(e, 0, 0, 2, 2, "S", 2, nullptr, nullptr);
    Lastfallgruppe* add = Add_New_Lastfallgruppe(e, 1, 0, 3, 3, "P", 2, nullptr, alt);
    struct Case {
        int kind;
        Lastfallgruppe* group;
        int expect;
    };
    const Case cases[] = {{1, alt, 56}, {1, span, 0}, {1, add, 1}, {31, nullptr, 31}, {0, nullptr, 0}};
    for (const Case& c : cases) {
        Lastfall* lf = Add_New_Lastfall(e, c.kind, 1, 1, "l", 3, nullptr, c.group);
        EXPECT_EQ(Get_Lastfall_Kind(lf), c.expect);
        EXPECT_EQ(Get_Lastfall_Kind_Ex(lf), c.expect);
    }
    EXPECT_EQ(Get_Lastfall_Kind(nullptr), 1);
    EXPECT_EQ(Get_Lastfallgruppe_Kind(add), 56);
    EXPECT_EQ(Get_Lastfallgruppe_Kind(alt), 1);
    EXPECT_EQ(Get_Lastfallgruppe_Alt(alt), 30);
    EXPECT_EQ(Get_Lastfallgruppe_Alt(add), 1);
    Free_Einwirkung(e);
    expect_all_freed_once();
}

TEST_F(ActionModel, PurgeRemovesEmptyObjectsOnlyWithItsOptions)
{
    Einwirkungsgruppe* set = make_set();
    Einwirkung* lone = Add_New_Einwirkung(set, 1, 2, 1, 0, 0, "lone", 1, nullptr);
    Lastfall* empty = Add_New_Lastfall(lone, 1, 7, 7, "e", 3, nullptr, nullptr);
    LastfallLast* dead = Add_New_LastfallLast(empty, 2, nullptr);
    load_destroy(dead->data, &k_load);  // a load whose data went away
    dead->data = nullptr;
    EXPECT_EQ(Purge_Einwirkungen(set, 0), 3);
    EXPECT_EQ(Count_LastfallLasten(empty), 0);
    EXPECT_EQ(Get_Einwirkung(set, 0), lone);  // sorted by number
    EXPECT_EQ(Purge_Einwirkungen(set, 1 | 2), 2);
    EXPECT_EQ(Find_Einwirkung_by_Name(set, "lone"), nullptr);
    EXPECT_EQ(Purge_Einwirkungen(nullptr, 0), -1);
    Free_Einwirkungsgruppe(set);
    expect_all_freed_once();
}

TEST_F(ActionModel, CopyKeepsStructureAndLeavesOutWhatTheOptionsSay)
{
    Einwirkungsgruppe* set = make_set();
    Lastfall* five = Find_Lastfall(set, 5);
    KWXParamList params;
    Init_KWXParamList(&params);
    Init_Imperfection_Params_N(&params, 2);
    ASSERT_EQ(Set_Lastfall_Params(five, 2, &params), 1);
    Free_KWXParamList(&params);
    Einwirkungsgruppe* copy = Copy_Einwirkungsgruppe(set, nullptr, nullptr, 0);
    ASSERT_TRUE(copy);
    EXPECT_EQ(Count_Lastfaelle(copy), 5);
    Lastfall* c5 = Find_Lastfall(copy, 5);
    ASSERT_TRUE(c5 && c5->gruppe);
    EXPECT_EQ(c5->gruppe->einwirkung, c5->einwirkung);
    EXPECT_EQ(c5->gruppe->header.type, 30);
    EXPECT_EQ(Count_LastfallLasten(c5), 2);
    ASSERT_TRUE(c5->params);
    EXPECT_NE(c5->params, five->params);
    EXPECT_EQ(c5->params->intCount, 7);
    EXPECT_EQ(c5->params->ints[3], 5);
    EXPECT_DOUBLE_EQ(c5->params->doubles[1], 2.5);
    Einwirkungsgruppe* bare = Copy_Einwirkungsgruppe(set, nullptr, nullptr, 2 | 8);
    EXPECT_EQ(Find_Lastfall(bare, 5)->gruppe, nullptr);
    EXPECT_EQ(Count_Lastfallgruppen(Get_Einwirkung(bare, 1)), 0);
    EXPECT_EQ(Count_LastfallLasten(Find_Lastfall(bare, 1)), 0);
    Einwirkungsgruppe* none = Copy_Einwirkungsgruppe(set, nullptr, nullptr, 1);
    EXPECT_EQ(Count_Einwirkungen(none), 0);
    Free_Einwirkungsgruppe(none);
    Free_Einwirkungsgruppe(bare);
    Free_Einwirkungsgruppe(copy);
    Free_Einwirkungsgruppe(set);
    expect_all_freed_once();
}

namespace {

// Target tables of a copy under other hooks, and a data-copy callback.
const KindOps k_other_action = {11, count_create, count_destroy, nullptr, nullptr, nullptr};
const KindOps* other_action_kind(int) { return &k_other_action; }
const Lastfall_Hooks k_other_hooks = {other_action_kind, group_kind, case_kind, load_kind};
int g_copied = 0;
void* copy_action_data(void* data, const KindOps* from, const KindOps* to)
{
    ++g_copied;
    EXPECT_EQ(from, &k_action);
    EXPECT_EQ(to, &k_other_action);
    ++g_created;
    return new int(*static_cast<int*>(data) + 1);
}

}  // namespace

TEST_F(ActionModel, CopyUnderOtherHooksMapsTablesAndRestoresTheHooks)
{
    Einwirkungsgruppe* set = make_set();
    const Lastfall_Hooks* before = Get_Lastfall_Read_Hooks();
    g_copied = 0;
    const Einwirkung_Copy_Callbacks cb = {copy_action_data, nullptr, nullptr, nullptr};
    Einwirkungsgruppe* copy = Copy_Einwirkungsgruppe(set, &k_other_hooks, &cb, 0);
    ASSERT_TRUE(copy);
    EXPECT_EQ(Get_Lastfall_Read_Hooks(), before);
    EXPECT_EQ(g_copied, 2);
    EXPECT_EQ(Get_Einwirkung(copy, 0)->kind_ops, &k_other_action);
    EXPECT_EQ(*static_cast<int*>(Get_Einwirkung(copy, 0)->kind_data), 8);
    // New objects after the copy take their tables from the hooks of before.
    Einwirkung* later = Create_Einwirkung(1, 2, 1, 5, 5, "n", 1, nullptr);
    EXPECT_EQ(later->kind_ops, &k_action);
    Free_Einwirkung(later);
    Free_Einwirkungsgruppe(copy);
    Free_Einwirkungsgruppe(set);
    expect_all_freed_once();
}

TEST_F(ActionModel, LoadWalkStopsAtTheFirstZero)
{
    Einwirkungsgruppe* set = make_set();
    int n = 0;
    auto stop_third = [](LastfallLast*, int*, void* user) { return ++*static_cast<int*>(user) == 3 ? 0 : 1; };
    EXPECT_EQ(Walk_Lastfaelle_Ex(set, stop_third, &n, 0), 0);
    EXPECT_EQ(n, 3);
    Free_Einwirkungsgruppe(set);
}

// nchwsort.cpp - ordering the doubly linked lists of the check editor by
// number with an exchange sort that restarts at the head after every
// exchange (items of equal number are never exchanged with each other).
#include "nachweise/model/nchwsort.h"

#include "nachweise/model/nchwmodel.h"

namespace {

// Exchanges p and q (q after p) in a list given by head and tail.
template <class T>
void exchange(T*& head, T*& tail, T* p, T* q)
{
    if (p->next == q) {
        T* before = p->prev;
        T* after = q->next;
        q->prev = before;
        q->next = p;
        p->prev = q;
        p->next = after;
        if (before) before->next = q; else head = q;
        if (after) after->prev = p; else tail = p;
        return;
    }
    T* pp = p->prev;
    T* pn = p->next;
    T* qp = q->prev;
    T* qn = q->next;
    q->prev = pp;
    q->next = pn;
    p->prev = qp;
    p->next = qn;
    if (pp) pp->next = q; else head = q;
    pn->prev = q;
    qp->next = p;
    if (qn) qn->prev = p; else tail = p;
}

template <class T>
void sort_list(T*& head, T*& tail)
{
    T* p = head;
    while (p && p->next) {
        T* q = p->next;
        while (q && !(q->number < p->number)) q = q->next;
        if (!q) {
            p = p->next;
            continue;
        }
        exchange(head, tail, p, q);
        p = head;
    }
}

}  // namespace

void Sort_Nachweise() { sort_list(Nchw_List_Head(), Nchw_List_Tail()); }

void Sort_Nchw_Extremierungen(NchwNachweis* c)
{
    if (c) sort_list(c->extr_head, c->extr_tail);
}

void Sort_Nchw_Lastkollektive(NchwNachweis* c)
{
    if (c) sort_list(c->lkom_head, c->lkom_tail);
}

void Sort_Nchw_LkomRules(NchwNachweis* c)
{
    if (c) sort_list(c->rule_head, c->rule_tail);
}

void Print_Object_Hook(std::FILE*, int, int, const int*, int, int) {}

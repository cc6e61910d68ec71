// Small action and check models for the tests of the action model, the
// check model and the combination, with load-case results held in memory.
#pragma once
#include "kalkextr/combine/loadcomb.h"
#include "kalkextr/model/loadnchw.h"

#include <map>
#include <vector>

// Load-case results: one matrix per load case, points x components.
struct CaseResults {
    int rows = 1;
    int cols = 1;
    std::map<const Lastfall*, std::vector<double>> values;
    int fetches = 0;

    void set(const Lastfall* lf, std::vector<double> v) { values[lf] = std::move(v); }

    static int deliver(Lastfall* lf, void* user, ResultMatrix* out)
    {
        auto* self = static_cast<CaseResults*>(user);
        auto it = self->values.find(lf);
        if (it == self->values.end()) return 0;
        ++self->fetches;
        *out = ResultMatrix{it->second.data(), self->rows, self->cols, self->cols};
        return 1;
    }
};

// An extremisation request over `cr`, with its own pair and an optional info.
struct PairRequest {
    ExtremierungResultRequest req{};
    explicit PairRequest(CaseResults& cr, ExtrInfo* info = nullptr)
    {
        req.lastfall_result = CaseResults::deliver;
        req.user = &cr;
        req.result = ResultMatrixPair{nullptr, cr.rows, cr.cols, 0, 0, 0};
        req.info = info;
    }
    ~PairRequest() { Free_Combination_Buffer(req.result.data); }
    // Leading value of component k at point p: minimum (sign 0) or maximum (1).
    double value(int p, int k, int sign) const
    {
        const ResultMatrixPair& r = req.result;
        const double* row = r.data + p * r.stride + (sign ? r.max_offset : r.min_offset) + k * r.cols;
        return row[k];
    }
    // Whole associated row of leading component k.
    std::vector<double> row(int p, int k, int sign) const
    {
        const ResultMatrixPair& r = req.result;
        const double* row = r.data + p * r.stride + (sign ? r.max_offset : r.min_offset) + k * r.cols;
        return std::vector<double>(row, row + r.cols);
    }
};

// tsv_search_reference.h - the former evaluation of the plate model and the
// former load-factor search, kept as the reference of the identity test.
#pragma once

#include "kalkextr/tsv/tsv.h"

namespace tsv_reference {

void Prepare(const TSV_Model* model, TSV_PlateTerms* terms);
int Evaluate_Prepared(const double* forces, const double* material, const TSV_Model* model,
                      const TSV_PlateTerms* terms, TSV_Result* result, int* needs_search);
int Evaluate_Load_Factor(const double* forces, const double* material, const TSV_Model* model,
                         TSV_Result* result);

}  // namespace tsv_reference

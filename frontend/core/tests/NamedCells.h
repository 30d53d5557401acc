#pragma once
// Rows of the project tables filled by their columns' names: a fixture names
// the columns it fills once, then gives each row's values in that order, and
// fills the same cells whatever other columns a table has and wherever they
// stand.

#include "core/ProjectColumns.h"

#include <array>
#include <cstddef>

namespace zavik::testing {

// The values of one row, each in the column named at its place in Names.
template <ProjectColumn C, std::size_t N, std::size_t M>
void SetRow(TGridTable* T, int Row, const std::array<C, N>& Names, const long double (&Values)[M]) {
  static_assert(M == N, "give one value for each column the row names");
  for (std::size_t k = 0; k < N; ++k) CellOf(T, Names[k], Row)->SetFloat(Values[k]);
}

// The column of the table's editor grid that shows a named column (the grid
// leaves the hidden columns out); -1 where the column is hidden.
inline int GridColumn(const TGridTable* T, TColumnIndex Name) {
  return T->IndexOfVisibleColumn(T->Columns(Name.Index));
}

}  // namespace zavik::testing

#pragma once
// A table row held by a save record: either a row of the loaded table asset (not owned) or a row read
// back from a stored document (owned). Empty means "no row" and is stored as null. The row is const, so
// copies of a record that share it cannot tell the difference from holding a copy each.
#include <memory>

template <typename Row>
using RowRef = std::shared_ptr<const Row>;

// Points at a row of the loaded asset without owning it; the asset outlives every save document.
template <typename Row>
RowRef<Row> RefToRow(const Row* row) {
    if (!row) return nullptr;
    return RowRef<Row>(std::shared_ptr<const Row>(), row);
}

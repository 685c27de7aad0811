#pragma once

#include <algorithm>
#include <cstddef>

namespace qv {

// Room for `more` elements, grown geometrically all the same: many small additions to a long
// container (one reserve per folder of a recursive load, per drop into a long list) never copy
// it each time.
template <typename Container> void reserveMore(Container& c, size_t more) {
    if (c.capacity() < c.size() + more)
        c.reserve(std::max(c.size() + more, 2 * c.capacity()));
}

} // namespace qv

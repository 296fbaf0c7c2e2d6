#pragma once
// Heap allocations counted at malloc, below operator new, so the engine's,
// the standard library's and ImGui's own are all seen. One counter for every
// benchmark of this program.

namespace bench {

long long Allocations();

}  // namespace bench

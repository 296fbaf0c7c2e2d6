#pragma once
// SQLite's heap blocks come from the engine's block pool. The system's SQLite
// is built without its own cache of small blocks, so without this every
// commit would go to the heap a few times; with it, a commit reuses the
// blocks the one before it gave back.

namespace engine {

// Takes effect only before SQLite is first used; later calls do nothing.
void UsePooledSqliteMemory();

}  // namespace engine

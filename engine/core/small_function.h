/*
 * Erases the callable's type with a static table of three functions: call, move and destroy.
 * storage_ holds either the callable itself or a pointer to its pool block, and ops_ points at the
 * matching table, or is null when empty. Construction, moving and Reset keep the two in step, so
 * storage_ has a meaning only while ops_ is set.
 */
#pragma once
// A move-only callable that keeps what it captures inside itself when that
// fits (a few pointers and weak handles), or in a block from the block pool
// otherwise. Tween callbacks and wait conditions are made every few frames;
// std::function holds no more than two pointers without going to the heap.
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/block_pool.h"

namespace engine {

template <class Signature>
class SmallFunction;

template <class R, class... Args>
class SmallFunction<R(Args...)> {
public:
    static constexpr std::size_t kInlineBytes = 48;

    SmallFunction() = default;
    SmallFunction(std::nullptr_t) {}
    // The first condition keeps this constructor from taking a SmallFunction argument and wrapping
    // it inside another.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, SmallFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    SmallFunction(F&& f)
    {
        using Stored = std::decay_t<F>;
        if constexpr (kFits<Stored>) {
            ::new (storage_) Stored(std::forward<F>(f));
            ops_ = &kInlineOps<Stored>;
        } else {
            void* block = BlockPool::Allocate(sizeof(Stored));
            try {
                ::new (storage_) Stored*(::new (block) Stored(std::forward<F>(f)));
            } catch (...) {
                // The destructor does not run for a failed construction, so the block has to go
                // back to the pool here.
                BlockPool::Release(block, sizeof(Stored));
                throw;
            }
            ops_ = &kPooledOps<Stored>;
        }
    }
    SmallFunction(SmallFunction&& other) noexcept { TakeFrom(other); }
    SmallFunction& operator=(SmallFunction&& other) noexcept
    {
        // Without this test a self-move would destroy the callable it is about to take.
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    SmallFunction& operator=(std::nullptr_t)
    {
        Reset();
        return *this;
    }
    SmallFunction(const SmallFunction&) = delete;
    SmallFunction& operator=(const SmallFunction&) = delete;
    ~SmallFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // Test with operator bool first: an empty function has no table to call through.
    R operator()(Args... args) const { return ops_->call(storage_, std::forward<Args>(args)...); }

private:
    struct Ops {
        R (*call)(void* storage, Args&&... args);
        void (*move)(void* from, void* to) noexcept;
        void (*destroy)(void* storage) noexcept;
    };

    // The move must not throw because the table's move is noexcept. A callable whose move may
    // throw goes to the pool even when small, since there only its pointer moves.
    template <class F>
    static constexpr bool kFits = sizeof(F) <= kInlineBytes && alignof(F) <= alignof(std::max_align_t) &&
                                  std::is_nothrow_move_constructible_v<F>;

    template <class F>
    static F& Inline(void* storage)
    {
        return *std::launder(static_cast<F*>(storage));
    }
    template <class F>
    static F*& Pooled(void* storage)
    {
        return *std::launder(static_cast<F**>(storage));
    }

    template <class F>
    static constexpr Ops kInlineOps{
        [](void* s, Args&&... args) -> R { return std::invoke(Inline<F>(s), std::forward<Args>(args)...); },
        [](void* from, void* to) noexcept {
            ::new (to) F(std::move(Inline<F>(from)));
            // The source is destroyed here, so TakeFrom only has to clear its ops_.
            Inline<F>(from).~F();
        },
        [](void* s) noexcept { Inline<F>(s).~F(); },
    };
    template <class F>
    static constexpr Ops kPooledOps{
        [](void* s, Args&&... args) -> R { return std::invoke(*Pooled<F>(s), std::forward<Args>(args)...); },
        [](void* from, void* to) noexcept { ::new (to) F*(Pooled<F>(from)); },
        [](void* s) noexcept {
            F* f = Pooled<F>(s);
            f->~F();
            BlockPool::Release(f, sizeof(F));
        },
    };

    void TakeFrom(SmallFunction& other) noexcept
    {
        if (!other.ops_) return;
        other.ops_->move(other.storage_, storage_);
        ops_ = std::exchange(other.ops_, nullptr);
    }
    void Reset() noexcept
    {
        // ops_ is cleared before the destroy call, so a captured object's destructor that reaches
        // back here finds an empty function.
        if (ops_) std::exchange(ops_, nullptr)->destroy(storage_);
    }

    alignas(std::max_align_t) mutable unsigned char storage_[kInlineBytes];
    const Ops* ops_ = nullptr;
};

}  // namespace engine

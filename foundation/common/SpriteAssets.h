#pragma once
// The asset catalogue of sprites: sprites are loaded asynchronously and held until released, so a front end
// keeps in memory only the pictures that something shows. Headless a sprite is its catalogue name
// (engine::SpriteCatalogue); the catalogue counts the holders of each name.
//
// A load completes on a later frame (the main-thread queue) and hands its handle to the callback: succeeded for a
// name of the sprite catalogue, failed (with an error in the log) for another. Each succeeded handle holds its
// sprite once until `Release`. Releasing a handle whose load is still running cancels it: the load then completes
// without a holder and without calling back. A callback refers to objects through engine::Ref only. Main thread.
//
// Initialisation reads the sprite catalogue; the first completed load does it when `InitializeAsync` did not.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Common {

class SpriteAssets {
public:
    /// One load of one sprite.
    class Handle {
    public:
        Handle() = default;
        /// The sprite's name; empty for an empty handle.
        const std::string& name() const;
        bool IsValid() const { return state_ != nullptr; }
        explicit operator bool() const { return IsValid(); }
        /// The load has completed (succeeded or failed), or was cancelled by a release.
        bool IsDone() const;
        /// Completed and holding its sprite (until released).
        bool Succeeded() const;
        bool IsReleased() const;
        friend bool operator==(const Handle& a, const Handle& b) { return a.state_ == b.state_; }

    private:
        friend class SpriteAssets;
        struct State;
        explicit Handle(std::shared_ptr<State> state) : state_(std::move(state)) {}
        std::shared_ptr<State> state_;
    };
    using Completed = std::function<void(const Handle&)>;

    /// Starts reading the catalogue and returns at once; completes on a later frame.
    static void InitializeAsync();
    static bool IsInitialized();

    /// Starts loading `name`; `done` (may be empty) runs when it completes.
    static Handle LoadAsync(std::string name, Completed done);
    /// Gives the handle's hold back (or cancels its running load). An empty or released handle does nothing.
    static void Release(const Handle& handle);
    /// How many handles hold the sprite now.
    static int ReferenceCount(std::string_view name);
    /// How many loads have not completed yet.
    static int PendingCount();
};

}  // namespace Common

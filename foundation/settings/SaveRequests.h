#pragma once
// The save request that a record's setter makes after it changed stored state.
//
// The settings manager installs one handler per root record type (it queues that type for the end-of-frame
// write); until then, and after `Reset`, a request does nothing. Main thread only.
//
//     Settings::SaveRequests::Set<Settings::Game::GameSettings>([] { /* queue the progress record */ });
#include <functional>
#include <typeindex>
#include <typeinfo>

namespace Settings {

class SaveRequests {
public:
    using Handler = std::function<void()>;

    /// Installs the handler for record type T (`Settings::Game::GameSettings` or `Settings::AudioSettings`);
    /// an empty handler removes it.
    template <typename T>
    static void Set(Handler handler) {
        SetFor(typeid(T), std::move(handler));
    }
    /// Asks for a save of record type T.
    template <typename T>
    static void Call() {
        CallFor(typeid(T));
    }

    static void SetFor(std::type_index type, Handler handler);
    static void CallFor(std::type_index type);
    /// Removes every handler.
    static void Reset();
};

}  // namespace Settings

#pragma once

#include <QString>
#include <functional>
#include <typeindex>

namespace platform {

class Form;

// One instance per window: created (and loaded) at the first reference, handed out until it is
// unloaded, created afresh at the next reference after that.
class Forms {
  public:
    template <class T>
    static T& get() {
        return static_cast<T&>(getOrCreate(typeid(T), [] { return new T(); }));
    }

    // The instance when it is loaded, else nullptr; never creates.
    template <class T>
    static T* find() {
        return static_cast<T*>(lookup(typeid(T)));
    }

    template <class T>
    static bool isLoaded() {
        return lookup(typeid(T)) != nullptr;
    }

    // The registry forgets a window that is closing; it is deleted later, never under a handler.
    static void forget(Form* form);
    // Hides every window and deletes it later, without its close steps (the program is ending).
    static void discardAll();

  private:
    static Form& getOrCreate(std::type_index type, const std::function<Form*()>& create);
    static Form* lookup(std::type_index type);
};

}  // namespace platform

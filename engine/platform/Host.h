// What the program around the game offers it.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

/// The host's static methods, found by class, name and signature.
class HostBridge {
public:
    struct MethodName {
        std::string className;
        std::string name;
        std::string signature;

        auto operator<=>(const MethodName&) const = default;  // NOLINT(modernize-use-nullptr)
    };

    /// A method without parameters gets an empty text.
    using Method = std::function<void(const std::string& argument)>;

    void define(const MethodName& name, Method method) { methods[name] = std::move(method); }

    /// Null if the host has no such method.
    const Method* find(const MethodName& name) const {
        const auto entry = methods.find(name);
        return entry == methods.end() ? nullptr : &entry->second;
    }

private:
    std::map<MethodName, Method> methods;
};

/// Asks the player to rate the program.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    /// Comes before every `show`.
    virtual void init() {}

    /// Unless forced, the service may decide that this is not the moment.
    virtual void show(bool force) = 0;
};

HostBridge& hostBridge();
ReviewService& reviewService();

}  // namespace engine
